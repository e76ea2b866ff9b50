/*
 * Shows any quest by its typed number inside the NPC quest dialog, which serves as the preview.
 * ShowQuest turns the checked radio button into a step and a dialog mode, then ShowQuestText fills
 * in the text and picture, and ShowQuestInfo the reward, requirement and titles. TurnPage moves a
 * page counter and runs the text part again. The preview is looked up by its dialog index at each
 * use and is not owned here. Mode, stage, quest type and pages are written into the shared quest
 * manager, so they outlast a single call.
 */
#include "dialogs/quest/CNQuestViewerDlg.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NString.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/records/cltCharTable.h"
#include "common/records/cltKindInfoSet.h"
#include "common/systems/cltQuestManager.h"
#include "dialogs/quest/CNNewQuestDlg.h"
#include "dialogs/quest/QuestDialogParts.h"
#include "interface/CButton.h"
#include "interface/CCheckBox.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"

using questdialogs::Bind;

namespace {

constexpr char kLayout[] = "NInterface/Data/NQuestViewer/DLG_NQuestViewer.ddf";
constexpr char kEntry[] = "dialog_QuestViewer";
constexpr size_t kTextSize = 1024;
constexpr size_t kPathSize = 260;
constexpr SI32 kPreviewQuestType = 14;
constexpr SI32 kRadioGroup = 1;
enum : SI32 { STEP_OFFERED = 10, STEP_GOING = 20, STEP_MET = 40 };
// Indexes into the quest manager's siPage: one counter for the offered speech, the other for every
// other choice in TurnPage.
enum : SI32 { PAGE_BEGIN = 0, PAGE_CLEAR = 1 };

// The preview's NPCs: the kind's code, or the entry's own name where the edition's names are fixed.
struct sNpcEntry {
    // Null means the entry has no kind, and GetEntryKind then returns 0.
    const char* kind;
    const char* name;  // null: the kind table's display name
};
// The row number is also the entry's place in the combo box, so reordering rows reorders the list.
// A row needs a kind or a name: without a name, Create looks one up through the kind.
constexpr sNpcEntry kNpcRows[CNQuestViewerDlg::kNpcEntries] = {
    {"KIND_COURTLADY", nullptr},
    {"KIND_ROYALGUARD", "\xB3\xBB\xB1\xDD\xC0\xA7"},  // the royal guard
    {"KIND_WAITINGMAN", "\xB3\xBB\xBD\xC3"},          // the waiting man
    {"KIND_WAITINGMAN2", nullptr},
    {"KIND_SCIENTIST", nullptr},
    {nullptr, "\xBF\xAA\xB0\xFC"},  // the interpreter: no kind, no name in the title
};

}  // namespace

CNQuestViewerDlg::CNQuestViewerDlg() = default;

CNQuestViewerDlg::~CNQuestViewerDlg() = default;

CRadioButton* CNQuestViewerDlg::GetRadio(SI16 id) const {
    return id >= ID_FULL_OFFERED && id <= ID_SPEECH_OFFERED ? m_pRadio[id - ID_FULL_OFFERED].get() : nullptr;
}

void CNQuestViewerDlg::Create() {
    // Create works as a toggle: a call on a built dialog deletes it and builds nothing.
    if (m_bBuilt) {
        DeleteDialog();
        return;
    }
    m_bBuilt = true;
    cltCommonLogic* c = ClientLogic();
    CInterfaceFactory factory;
    questdialogs::CreateFromLayout(this, factory, kLayout, kIndex, kEntry,
                                   &questdialogs::ForwardEvent<CNQuestViewerDlg>, 20, 100, 220, 300);
    static const char* const kCaptionNames[] = {"statictext_SmallQuestStatic1", "statictext_SmallQuestStatic2"};
    for (SI16 i = 0; i < 2; ++i) {
        const SI16 id = static_cast<SI16>(ID_CAPTION1 + i);
        m_pCaption[i] = Bind<CStaticText>(this, factory, id, kCaptionNames[i], [id, i](CStaticText& s) {
            s.Create(id, "", nullptr, 0, false, 0, 10, static_cast<SI16>(25 + i * 20), 90, 18, 90, 18);
        });
    }
    for (SI16 i = 0; i < 5; ++i) {
        const SI16 id = static_cast<SI16>(ID_FULL_OFFERED + i);
        // Layout names count from 1 while the index counts from 0, so i = 0 binds
        // "radiobutton_QuestViewer1".
        const std::string name = "radiobutton_QuestViewer" + std::to_string(i + 1);
        m_pRadio[i] = Bind<CRadioButton>(this, factory, id, name.c_str(), [id, i](CRadioButton& r) {
            r.Create(id, "", nullptr, 0, false, 0, 10, static_cast<SI16>(70 + i * 20), 100, 18, 100, 18, kRadioGroup);
        });
    }
    for (SI16 i = 0; i < 4; ++i) {
        const SI16 id = static_cast<SI16>(ID_SHOW + i);
        const std::string name = "button_QuestViewer" + std::to_string(i + 1);
        m_pButton[i] = Bind<CButton>(this, factory, id, name.c_str(), [id, i](CButton& b) {
            // Places the four buttons in two columns and two rows: i = 3 gives x = 10 + 1 * 100 =
            // 110 and y = 180 + 1 * 25 = 205.
            b.Create(id, "", nullptr, 0, false, 0, static_cast<SI16>(10 + (i % 2) * 100),
                     static_cast<SI16>(180 + (i / 2) * 25), 90, 20, 90, 20);
        });
    }
    m_pUnique = Bind<CEditBox>(this, factory, ID_UNIQUE, "editbox_QuestViewer", [](CEditBox& e) {
        e.Create(ID_UNIQUE, nullptr, nullptr, 0, false, 0, 110, 25, 90, 18, 90, 18, false, false);
    });
    m_pOutline = Bind<COutLine>(this, factory, ID_OUTLINE, "outline_QuestViewer", [](COutLine& o) {
        o.Create(ID_OUTLINE, "", nullptr, 0, false, 0, 5, 65, 210, 110, 210, 110);
    });
    m_pNpc = Bind<CComboBox>(this, factory, ID_NPC, "combobox_QuestViewer", [](CComboBox& b) {
        b.Create(ID_NPC, nullptr, 0, false, 0, 110, 45, 100, 18, 100, 18, 100, 0, 0);
    });
    const cltKindInfoSet* kinds = c ? MainManager<cltKindInfoSet>(c) : nullptr;
    for (SI16 i = 0; i < kNpcEntries; ++i) {
        sComboBoxItem item{};
        const sNpcEntry& e = kNpcRows[i];
        const char* name = e.name;
        // The kind table is asked only when the row has no fixed name. If no name is found the
        // item is still added with an empty text, which keeps the list positions equal to the row
        // numbers.
        if (!name) name = kinds && c ? kinds->GetName(c->GetUniqueFromHash(e.kind)) : nullptr;
        CopyStringN(item.szText, name ? name : "", static_cast<SI32>(sizeof item.szText));
        item.siData = i;
        m_pNpc->AddItem(&item);
    }
    // Removes an NPC quest dialog that is already there, so that Preview() later creates a new one
    // instead of reusing one in the middle of a talk.
    if (c)
        if (CDialogBase* preview = DialogHost().GetDialog(DLG_NEWQUEST)) preview->DeleteDialog();
}

SI32 CNQuestViewerDlg::GetEntryKind(SI16 entry) const {
    const cltCommonLogic* c = ClientLogic();
    // Returns 0 without a client, for an index outside the table and for the row with no kind;
    // ShowQuestInfo takes 0 as "no NPC name".
    if (!c || entry < 0 || entry >= kNpcEntries || !kNpcRows[entry].kind) return 0;
    return c->GetUniqueFromHash(kNpcRows[entry].kind);
}

SI32 CNQuestViewerDlg::GetUnique() const {
    const char* text = m_pUnique ? m_pUnique->GetText() : nullptr;
    // Parsing stops at the first character that is not a digit: "12a" gives 12, and an empty or
    // non-numeric text gives 0. Whether such a quest exists is left to the lookup in
    // ShowQuestInfo.
    return text ? static_cast<SI32>(std::strtol(text, nullptr, 10)) : 0;
}

CNNewQuestDlg* CNQuestViewerDlg::Preview() {
    cltCommonLogic* c = ClientLogic();
    if (!c) return nullptr;
    // Creates the dialog only when it is absent, because a second Create on it deletes it. Callers
    // still have to test the result for null.
    if (!DialogHost().GetDialog(DLG_NEWQUEST)) DialogHost().CreateInterface(DLG_NEWQUEST, false);
    return DialogHost().GetDialogAs<CNNewQuestDlg>(DLG_NEWQUEST);
}

void CNQuestViewerDlg::OnEvent(SI32 event, SI32 controlId) {
    // The radio buttons, the number box and the NPC list have no case here: their state is read
    // when a button is pressed, so changing them alone redraws nothing.
    switch (controlId) {
        case 0:
            if (event == EVENT_BUTTON_CLICKED) DeleteDialog();
            return;
        case ID_SHOW: ShowQuest(); return;
        case ID_CLEAR: ClearPreview(); return;
        case ID_NEXT: TurnPage(1); return;
        case ID_PREVIOUS: TurnPage(-1); return;
        default: return;
    }
}

void CNQuestViewerDlg::ShowQuest() {
    cltQuestManager* quests = MainManager<cltQuestManager>();
    CNNewQuestDlg* preview = Preview();
    if (!quests || !preview) return;
    const SI32 unique = GetUnique();
    preview->CDialogBase::Show(true);
    m_bShown = 1;
    preview->GetEdit(CNNewQuestDlg::ID_PICTURE_TEXT)->SetTextTags(false);
    preview->GetEdit(CNNewQuestDlg::ID_TEXT)->SetTextTags(false);
    preview->GetEdit(CNNewQuestDlg::ID_SPEECH)->SetTextTags(true);
    preview->m_bActionTimer = false;  // the quest talk must not overwrite the preview
    // Mode 1 is the full layout and 0 the compact speech. With no radio checked, mode 1 and the
    // offered step stand, the text is skipped, and ShowQuestInfo still runs.
    quests->siDialogMode = 1;
    SI32 step = STEP_OFFERED;
    bool text = true;
    auto checked = [this](SI16 id) { return GetRadio(id)->IsChecked(); };
    // The comma joins both assignments into one branch. With ID_SPEECH_MET checked the mode
    // becomes 0 and the step 40, which leads to frame image 1 below.
    if (checked(ID_SPEECH_MET)) quests->siDialogMode = 0, step = STEP_MET;
    else if (checked(ID_SPEECH_OFFERED)) quests->siDialogMode = 0, step = STEP_OFFERED;
    else if (checked(ID_FULL_OFFERED)) step = STEP_OFFERED;
    else if (checked(ID_FULL_GOING)) step = STEP_GOING;
    else if (checked(ID_FULL_MET)) step = STEP_MET;
    else text = false;
    // Stored before the calls below, so the quest manager already holds the chosen stage when it
    // is asked for texts.
    quests->siCurStage = step;
    if (text) ShowQuestText(unique, step);
    const bool compact = quests->siDialogMode == 0;
    preview->m_siFrameImage = compact ? 1 : 0;
    // The compact layout hides the boxes 4198 to 4202 and leaves the speech box 4203. The loop
    // relies on these ids being consecutive and all edit boxes, since GetEdit's result is not
    // tested.
    if (compact)
        for (SI16 id = CNNewQuestDlg::ID_REQUIREMENT; id <= CNNewQuestDlg::ID_TEXT; ++id) preview->GetEdit(id)->Show(false);
    else
        preview->GetEdit(CNNewQuestDlg::ID_SPEECH)->Show(false);
    ShowQuestInfo(unique, step);
}

void CNQuestViewerDlg::ShowQuestText(SI32 unique, SI32 step) {
    cltQuestManager* quests = MainManager<cltQuestManager>();
    CNNewQuestDlg* preview = Preview();
    if (!quests || !preview) return;
    quests->LoadQuestFiles();
    char text[kTextSize];
    CopyStringN(text, quests->GetQuestText(unique, step), static_cast<SI32>(sizeof text));
    char path[kPathSize] = {};
    SI32 frame = -1;
    const bool picture = quests->GetQuestImage(unique, step, &frame, path);
    // In speech mode the picture is ignored even if one was found. Otherwise a picture moves the
    // text from ID_TEXT to ID_PICTURE_TEXT beside it, and without a picture the text goes to
    // ID_TEXT. The mode must therefore be set before this method is called.
    if (quests->siDialogMode == 0) {
        preview->GetEdit(CNNewQuestDlg::ID_SPEECH)->Show(true);
        preview->SetSpeechText(text);
    } else if (picture) {
        preview->GetEdit(CNNewQuestDlg::ID_TEXT)->Show(false);
        preview->SetImage(0, path, frame);
        preview->GetStatic(CNNewQuestDlg::ID_PICTURE)->Show(true);
        preview->GetStatic(CNNewQuestDlg::ID_PICTURE_FRAME)->Show(true);
        preview->GetEdit(CNNewQuestDlg::ID_PICTURE_TEXT)->Show(true);
        preview->SetPictureQuestText(text);
    } else {
        preview->GetEdit(CNNewQuestDlg::ID_TEXT)->SetText(text);
    }
}

// The step parameter is not used: the reward, requirement and title come from the quest's record,
// whichever step is shown.
void CNQuestViewerDlg::ShowQuestInfo(SI32 unique, SI32) {
    cltCommonLogic* c = ClientLogic();
    cltQuestManager* quests = MainManager<cltQuestManager>();
    CNNewQuestDlg* preview = Preview();
    if (!c || !quests || !preview) return;
    quests->siCurQuestType = kPreviewQuestType;
    m_siKind = GetEntryKind(m_pNpc->m_siSelected);
    const cltQuestInfo* info = quests->GetQuestInfo(unique);
    // With an unknown quest number the quest type and m_siKind are already updated, but the
    // preview's reward, requirement and titles keep their earlier text.
    if (!info) return;
    char text[kTextSize] = {};
    GetQuestRewardText(info->clCommon.clReward, text, static_cast<SI16>(sizeof text));
    preview->SetRewardText(text);
    CopyStringN(text, QuestRequirementText(*info).c_str(), static_cast<SI32>(sizeof text));
    preview->SetRequirementText(text);
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>(c);
    // The title is written only when the chosen entry gives a kind above 0 and that kind has a
    // name; otherwise the earlier title stays. An NPC "A" and a quest "B" give "A - B".
    if (const char* npc = kinds && m_siKind > 0 ? kinds->GetName(m_siKind) : nullptr) {
        char title[kTextSize];
        std::snprintf(title, sizeof title, "%s - %s", npc, info->szTitle);
        preview->SetTitleText(title);
    }
    char status[kTextSize] = {};
    // Asks for the status with the player's own character id, and the result fills the box for the
    // quest title.
    quests->GetQuestStatusText(PLAYER_CHAR_ID, kPreviewQuestType, unique, status, static_cast<SI16>(sizeof status));
    preview->SetQuestTitleText(status);
}

void CNQuestViewerDlg::ClearPreview() {
    cltCommonLogic* c = ClientLogic();
    // Looks the dialog up directly and not through Preview(), so clearing does not create a
    // preview when none is open.
    if (CNNewQuestDlg* preview = c ? DialogHost().GetDialogAs<CNNewQuestDlg>(DLG_NEWQUEST) : nullptr) {
        preview->GetEdit(CNNewQuestDlg::ID_SPEECH)->SetText(" ");
        for (SI16 id = CNNewQuestDlg::ID_REQUIREMENT; id <= CNNewQuestDlg::ID_TEXT; ++id) preview->GetEdit(id)->SetText("");
        preview->SetTitleText("");
        preview->SetImage(0, "", -1);
        preview->GetStatic(CNNewQuestDlg::ID_PICTURE_FRAME)->Show(false);
    }
    // Both counters go back to 0, so the next text is asked for from the first page.
    if (cltQuestManager* quests = MainManager<cltQuestManager>()) quests->siPage[PAGE_BEGIN] = quests->siPage[PAGE_CLEAR] = 0;
}

void CNQuestViewerDlg::TurnPage(SI32 delta) {
    cltQuestManager* quests = MainManager<cltQuestManager>();
    if (!quests) return;
    // Only the offered speech turns the begin counter; with any other radio checked, the clear
    // counter and the met step are used. The dialog mode is not set here, so the text lands in the
    // layout that the last ShowQuest chose.
    const bool begin = GetRadio(ID_SPEECH_OFFERED)->IsChecked();
    // A reference into the quest manager, so the change below is stored there before ShowQuestText
    // asks for the text.
    SI32& page = quests->siPage[begin ? PAGE_BEGIN : PAGE_CLEAR];
    // Page 0 is the lowest: going back from it returns without a redraw, while going forward makes
    // it 1.
    if (delta < 0 && page <= 0) return;
    page += delta;
    const SI32 unique = GetUnique();
    ShowQuestText(unique, begin ? STEP_OFFERED : STEP_MET);
    // The reward and titles are filled again only when paging forward in the met text.
    if (!begin && delta > 0) ShowQuestInfo(unique, STEP_MET);
}
