/*
 * Builds the help browser and moves a choice through it in two steps, from a file row to its
 * topics and from a topic to its help text. Create and ShowHint both reach Build, which makes the
 * controls and then loads and sorts the file list. ShowHint resolves its key through SelectFile
 * and passes it to LoadHint, which refills the topics; OnControl calls LoadHint too when a file
 * row is picked. The arrays m_files and m_topics hold the parsed entries, and list rows and combo
 * items carry indexes into them. Build must run first, since the loading methods use the control
 * pointers unchecked.
 */
#include "dialogs/menus/hint/CNHintDlg.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "NLib/NLog.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "client/DialogClient.h"
#include "dialogs/menus/bars/MenuWindowSupport.h"
#include "interface/CButton.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "interface/ListRows.h"
#include "platform/CodePage.h"
#include "platform/Paths.h"

namespace {

constexpr char kLayout[] = "NInterface/Data/NHint/DLG_NHint.ddf";
constexpr char kPicture[] = "NInterface/Image/Image_256x286_00_000.SPR";
constexpr SI32 kTextFont = 1858, kTextFilesTitle = 3439, kTextFirstTitle = 3313;
constexpr SI32 kFormatLeft = 32, kFormatCentred = 37;
constexpr UI32 kWideEditions = ConstServiceArea_English | ConstServiceArea_QZTChina | ConstServiceArea_Europe;
// 1u << 20 is 1,048,576 bytes, the size limit ReadFile passes on for both kinds of hint file.
constexpr size_t kMaxFileBytes = 1u << 20;

// Makes a control owned by the returned pointer. The factory gets the first try, by id and layout
// name; make runs only when that reports failure, and creates the control at fixed coordinates
// instead.
template <class T, class Make>
std::unique_ptr<T> Bind(CDialogController* dialog, CInterfaceFactory& factory, SI16 id, const char* name, Make make) {
    auto control = std::make_unique<T>(dialog);
    if (!factory.CreateController(control.get(), id, name, 0)) make(*control);
    return control;
}

// Yields 0 when there is no client logic or the area has no letter. Callers then leave their path
// empty, which ReadFile refuses, so this case ends in the same error report as an unreadable file.
char Letter() {
    const cltCommonLogic* c = ClientLogic();
    return c ? hintfiles::LanguageLetter(c->uiServiceArea) : 0;
}

bool ReadFile(const std::string& path, std::vector<uint8_t>& bytes) {
    return !path.empty() && platform::ReadWholeFile(path, bytes, kMaxFileBytes);
}

}  // namespace

CNHintDlg::CNHintDlg() = default;
// Defaulted here and not in the header, where the control classes are only forward-declared:
// unique_ptr needs the complete types to delete them.
CNHintDlg::~CNHintDlg() = default;

void CNHintDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNHintDlg*>(dialog)) self->OnControl(event, controlId);
}

void CNHintDlg::Create() {
    if (m_bCreated) {
        DeleteDialog();
        return;
    }
    Build();
}

// The hard-coded CreateDialog runs if either the layout file or its dialog entry fails. Both
// routes register the same Callback and index, so the rest of the method need not know which one
// was taken.
void CNHintDlg::Build() {
    CInterfaceFactory factory;
    if (!(factory.LoadFile(kLayout) && factory.CreateDialog(this, kIndex, "dialog_NHint", &Callback, true)))
        CreateDialog(kIndex, DIALOG_KIND_TOP, nullptr, &Callback, "", "", 0, true, 9, 100, 100, 560, 420, true, true,
                     true, 0);
    m_pTitle = Bind<CStaticText>(this, factory, ID_TITLE, "statictext_NHint2", [](CStaticText& s) {
        s.Create(ID_TITLE, "", nullptr, 0, false, 0, 260, 30, 280, 20, 280, 20);
    });
    m_pPicture = Bind<CStaticText>(this, factory, ID_PICTURE, "statictext_NHint3", [](CStaticText& s) {
        s.Create(ID_PICTURE, "", nullptr, 0, false, 0, 260, 55, 256, 100, 256, 100);
    });
    m_pTopics = Bind<CComboBox>(this, factory, ID_TOPICS, "combobox_NHint", [](CComboBox& c) {
        c.Create(ID_TOPICS, nullptr, 0, false, 0, 260, 160, 280, 17, 280, 17, 150, 0, 0);
    });
    m_pFiles = Bind<CListBox>(this, factory, ID_FILES, "listbox_NHint", [](CListBox& l) {
        l.Create(ID_FILES, nullptr, 0, false, 0, 10, 30, 240, 370, 240, 370, false, false, true, false, 18, false, 0);
    });
    m_pText = Bind<CEditBox>(this, factory, ID_TEXT, "editbox_NHint", [](CEditBox& e) {
        e.Create(ID_TEXT, "", nullptr, 0, false, 0, 260, 185, 280, 215, 280, 215, true, true);
    });
    m_pClose = Bind<CButton>(this, factory, ID_CLOSE, "button_NHint", [](CButton& b) {
        b.Create(ID_CLOSE, "", nullptr, 0, false, 0, 470, 400, 70, 20, 70, 20);
    });
    // Picture, title font and column heading are set after Bind, so they apply whether a control
    // came from the layout or from the fallback.
    platform::CopyText(m_pPicture->m_szImageFile, sizeof m_pPicture->m_szImageFile, kPicture);
    m_pPicture->m_siImageFrame = 0;
    m_pTitle->SetFontName(GetTxtFromMgr(kTextFont));
    m_pTitle->m_siFontHeight = 12;
    m_pTitle->m_siFontWeight = 700;
    m_pFiles->SetColumn(0, 240, GetTxtFromMgr(kTextFilesTitle));
    m_pFiles->m_uiTextFormat = kFormatLeft;
    m_pFiles->Refresh();
    LoadFileList();
    const cltCommonLogic* c = ClientLogic();
    // A bit test, so one matching edition bit is enough. The text box is emptied before its buffer
    // is resized, and this happens before ShowHint goes on to LoadHint, which fills it.
    if (c && (c->uiServiceArea & kWideEditions) != 0) {
        m_pText->Clear();
        m_pText->SetBufferSize(kWideTextBuffer);
    }
}

// Korea, for example, gives filelistK.txt. On a failed read it returns before touching m_files or
// the list box, so both keep what they had. Sorting has to precede the row loop, because rows
// store positions in the sorted array.
void CNHintDlg::LoadFileList() {
    const char letter = Letter();
    std::vector<uint8_t> bytes;
    std::string path;
    if (letter) path = std::string("hintdlg\\NHintDlg\\filelist") + letter + ".txt";
    if (!ReadFile(path, bytes)) {
        ReportError("fileError", "%s", "not HintDlgList");
        return;
    }
    hintfiles::ReadFileList(reinterpret_cast<const char*>(bytes.data()), bytes.size(), m_files);
    hintfiles::SortFileList(m_files);
    m_pFiles->Clear();
    for (SI32 i = 0; i < hintfiles::kMaxEntries; ++i) {
        if (!m_files[i].szName[0]) continue;
        sListBoxItem row;
        row.SetText(0, m_files[i].szName);
        // Unnamed entries get no row, so row number and entry index can differ: with names in
        // entries 0 and 2, row 1 carries 2. OnControl reads this value back to find the file.
        row.siData[0] = i;
        m_pFiles->AddItem(&row);
    }
    m_pFiles->m_uiTextFormat = kFormatLeft;
    m_pFiles->Refresh();
}

// Unlike Create, this does not close an open window; it builds one only if needed. The key is
// copied, cut to 255 bytes, because SelectFile may overwrite it. A null pointer becomes an empty
// key, which is not the same as the text "NULL".
void CNHintDlg::ShowHint(const char* key) {
    if (!m_bCreated) Build();
    char copy[kKeySize] = {};
    platform::CopyText(copy, sizeof copy, key ? key : "");
    SelectFile(copy, sizeof copy);
    LoadHint(copy);
}

// Reacts only to the literal text "NULL" and leaves other keys alone. It relies on LoadFileList
// having sorted m_files, since entry 0 supplies the replacement.
void CNHintDlg::SelectFile(char* key, size_t capacity) {
    if (!key || std::strcmp(key, "NULL") != 0) return;
    SetTitle(GetTxtFromMgr(kTextFirstTitle), kDialogTitleColor, 13, 0, 0);
    platform::CopyText(key, capacity, m_files[0].szKey);
}

// Key "basic" with letter E reads basicE.txt. If the file cannot be read, the earlier topics and
// text stay as they are.
void CNHintDlg::LoadHint(const char* key) {
    if (!key || std::strcmp(key, "NULL") == 0) return;
    const char letter = Letter();
    std::string path;
    if (letter) path = std::string("hintdlg\\NHintDlg\\") + key + letter + ".txt";
    std::vector<uint8_t> bytes;
    if (!ReadFile(path, bytes)) {
        ReportError("fileError", "%s", "not NHintDlg");
        return;
    }
    hintfiles::ReadTopics(reinterpret_cast<const char*>(bytes.data()), bytes.size(), m_topics);
    // emptied here too, so that showing a hint on an open browser does not list the topics twice
    m_pTopics->Clear();
    for (SI32 i = 0; i < hintfiles::kMaxEntries; ++i) {
        if (!m_topics[i].szTitle[0]) continue;
        sComboBoxItem item = {};
        platform::CopyText(item.szText, sizeof item.szText, m_topics[i].szTitle);
        item.siData = i;
        m_pTopics->AddItem(&item);
    }
    m_pTopics->SetCurSel(0, true);
    // The first topic's text is set directly, without relying on a selection event. The key is a
    // decimal number stored as text; if no help text is found for it, the box keeps its contents.
    if (const char* text = GetHelpTxtFromMgr(std::atoi(m_topics[0].szKey))) m_pText->SetText(text);
}

// Compares whole titles byte for byte; with duplicate titles the lowest index wins, so the later
// one's text cannot be reached this way.
SI32 CNHintDlg::FindTitle(const char* text) const {
    if (!text || !text[0]) return -1;
    for (SI32 i = 0; i < hintfiles::kMaxEntries; ++i)
        if (m_topics[i].szTitle[0] && std::strcmp(m_topics[i].szTitle, text) == 0) return i;
    return -1;
}

void CNHintDlg::ShowTopicText(SI32 index) {
    if (index < 0 || index >= hintfiles::kMaxEntries) return;
    if (const char* text = GetHelpTxtFromMgr(std::atoi(m_topics[index].szKey))) m_pText->SetText(text);
}

void CNHintDlg::OnControl(SI32 event, SI32 controlId) {
    switch (controlId) {
        case ID_TOPICS: {
            if (event != EVENT_COMBOBOX_SELECTION_CHANGED || m_pTopics->m_siSelected < 0) return;
            const char* text = m_pTopics->GetItemText(m_pTopics->m_siSelected);
            if (!text) return;
            m_pTitle->SetText(text, kFormatCentred);
            const SI32 index = FindTitle(text);
            if (index >= 0) ShowTopicText(index);
            return;
        }
        case ID_FILES: {
            if (event != EVENT_LISTBOX_SELECTION) return;
            SI16 row = -1, column = -1;
            m_pFiles->GetSelectedIndex(&row, &column);
            if (row < 0) return;
            // The stored entry index, not the row number, selects the file; it is range-checked
            // before it indexes m_files.
            const SI32 entry = m_pFiles->GetItemData(row, 0);
            if (entry < 0 || entry >= hintfiles::kMaxEntries) return;
            m_pTopics->Clear();
            LoadHint(m_files[entry].szKey);
            // Written after LoadHint, so the file's name is what remains even if selecting the
            // first topic there changed the title.
            m_pTitle->SetText(m_files[entry].szName, kFormatCentred);
            return;
        }
        case ID_CLOSE:
            if (event == EVENT_BUTTON_CLICKED) DeleteDialog();
            return;
        // Control id 0 closes the window whatever the event is.
        case 0: DeleteDialog(); return;
        default: return;
    }
}
