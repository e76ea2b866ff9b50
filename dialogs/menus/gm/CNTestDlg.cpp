/*
 * Builds a test window whose two buttons switch between two child pages. One page changes the
 * interface font and the character size of a sample edit box; the other shows numbered sample
 * lines in a chat view. CNTestDlg owns both pages, which start hidden, and its callback hides one
 * before it shows the other. Create on a window that already exists deletes it, so repeated calls
 * work as a toggle.
 */
#include "dialogs/menus/gm/CNTestDlg.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "client/ClientUtil.h"
#include "client/faces/MenusHost.h"
#include "dialogs/menus/bars/MenuWindowSupport.h"
#include "interface/CButton.h"
#include "interface/CChatEdit.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "platform/CodePage.h"

namespace {

constexpr char kFrameSprite[] = "NInterface/Interface/Interface_20X20_00_109.Spr";
constexpr char kComboSprite[] = "NInterface/Common/Common_4X17_00_103.Spr";
// the bitmap-font faces (Korean code page)
constexpr const char* kFaceNames[CNTestFontDlg::kFaces] = {
    "\xC0\xB8\xB6\xE4" "9", "\xC0\xB8\xB6\xE4" "10", "\xC1\xA4" "9", "\xC1\xA4" "10", "\xB9\xCE" "9",
    "\xB9\xCE" "10", "\xB0\xA1\xC0\xBB" "9", "\xB0\xA1\xC0\xBB" "10", "\xB0\xB3\xBC\xBA" "9",
    "\xB0\xB3\xBC\xBA" "10", "\xB3\xD7\xB8\xF0\xB5\xFC\xC1\xF6" "12", "\xB5\xB5\xB4\xE3" "9",
    "\xB5\xD5\xB1\xD9\xB5\xFC\xC1\xF6" "12", "\xB8\xF0\xB8\xAE\xBD\xBA" "9", "\xB8\xF0\xBE\xC6" "12",
    "\xB9\xCC\xB7\xCE" "12", "\xB9\xCE" "12b", "\xBB\xE7\xB0\xA2" "12", "\xBC\xD2\xBC\xB3" "12", "\xC1\xA4" "12b",
    "\xC5\xB0\xB4\xD9\xB8\xAE" "9", "\xC5\xBB\xC7\xC7" "12", "\xC5\xE4\xB8\xAE" "9", "\xC5\xE4\xB8\xAE" "10"};
constexpr char kFontButton[] = "1\xB9\xF8";
constexpr char kTextButton[] = "2\xB9\xF8";
// A printf format that takes one integer, the line number. A change to its conversions must be
// matched in the snprintf call in CNTestTextDlg::Create.
constexpr char kSampleLine[] =
    "%d: asdf\xA4\xA1\xA4\xA4\xA4\xA7\xA4\xA9\xA4\xB1\xA4\xB2\xA4\xB5\xA4\xB7\xA4\xB8\xA4\xBA\xA4\xBC\xA4\xBD\xA4\xBE"
    "\xA4\xBF\xA4\xC1\xA4\xC3\xA4\xC5\xA4\xC7\xA4\xCB";

void AddItem(CComboBox& combo, const char* text, SI32 data) {
    sComboBoxItem item = {};
    platform::CopyText(item.szText, sizeof item.szText, text);
    item.siData = data;
    combo.AddItem(&item);
}

// Offers 0 and the sizes 6 to 15, which makes 11 rows, or 12 with -1. Each value is also stored as
// row data, so OnControl reads a number and need not parse the text.
void MakeSizeList(CComboBox& combo, SI16 id, SI16 y, bool withMinusOne) {
    combo.Create(id, kComboSprite, 0, false, 0, 20, y, 50, 17, 50, 187, 170, 0, 0);
    combo.m_siFontHeight = 14;
    AddItem(combo, "0", 0);
    for (SI32 n = 6; n <= 15; ++n) AddItem(combo, std::to_string(n).c_str(), n);
    if (withMinusOne) AddItem(combo, "-1", -1);
}

}  // namespace

// ---- CNTestFontDlg ----

CNTestFontDlg::CNTestFontDlg() = default;
CNTestFontDlg::~CNTestFontDlg() = default;

void CNTestFontDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    // Recovers the page from the dialog pointer; a dialog of another type is ignored.
    if (auto* self = dynamic_cast<CNTestFontDlg*>(dialog)) self->OnControl(event, controlId);
}

// The page is a child of the given parent and ends its creation hidden, until CNTestDlg shows it.
void CNTestFontDlg::Create(CDialogController* parent) {
    CreateDialog(kId, DIALOG_KIND_CHILD, parent, &Callback, "", "", 0, false, 0, 30, 80, 400, 250, false, false, true,
                 0);
    m_pSample = std::make_unique<CEditBox>(this);
    m_pSample->Create(ID_SAMPLE, "", nullptr, 0, false, 0, 170, 20, 250, 200, 250, 200, true, false, 14, 512, 0, 3, 3);
    m_pSample->m_siFontHeight = 14;
    m_pSample->SetDrawScrollBar(true);
    m_pSample->SetText("\r\n");
    m_pWidths = std::make_unique<CComboBox>(this);
    MakeSizeList(*m_pWidths, ID_WIDTH, 80, false);
    m_pHeights = std::make_unique<CComboBox>(this);
    // Only the height list gets the extra -1 row.
    MakeSizeList(*m_pHeights, ID_HEIGHT, 50, true);
    m_pFaces = std::make_unique<CComboBox>(this);
    m_pFaces->Create(ID_FACE, kComboSprite, 0, false, 0, 20, 20, 148, 17, 148, 187, 170, 0, 0);
    m_pFaces->m_siFontHeight = 14;
    // The data is the index in the table, but OnControl works with the row's text, because that
    // text also names the font file.
    for (SI32 i = 0; i < kFaces; ++i) AddItem(*m_pFaces, kFaceNames[i], i);
    Show(false);
}

// The event code is ignored, so each event from one of the three lists applies that list's current
// selection. Any other control id yields no list and ends at the check below.
void CNTestFontDlg::OnControl(SI32, SI32 controlId) {
    CComboBox* list = controlId == ID_FACE ? m_pFaces.get() : controlId == ID_HEIGHT ? m_pHeights.get()
                                                         : controlId == ID_WIDTH    ? m_pWidths.get()
                                                                                    : nullptr;
    if (!list || list->m_siSelected < 0) return;
    if (controlId == ID_FACE) {
        const char* face = list->GetItemText(list->m_siSelected);
        if (!face) return;
        sInterfaceFont font = {};
        // A face named "Sample9" gives "Font/Sample9.ttf". At most 127 characters and the
        // terminator are written.
        std::snprintf(font.szFileName, 128, "Font/%s.ttf", face);
        MenusHost().ChangeInterfaceFont(&font, face);
    } else if (controlId == ID_HEIGHT) {
        m_pSample->m_siFontHeight = static_cast<SI16>(list->GetItemData(list->m_siSelected));
    } else {
        m_pSample->m_siFontWidth = static_cast<SI16>(list->GetItemData(list->m_siSelected));
    }
    // Runs after each of the three changes so that the sample is drawn again with the new setting.
    m_pSample->Refresh();
}

// ---- CNTestTextDlg ----

CNTestTextDlg::CNTestTextDlg() = default;
CNTestTextDlg::~CNTestTextDlg() = default;

void CNTestTextDlg::Create(CDialogController* parent) {
    // No callback is passed, so this page handles no control events of its own.
    CreateDialog(kId, DIALOG_KIND_CHILD, parent, nullptr, "", "", 0, false, 0, 30, 80, 400, 250, false, false, true, 0);
    m_pView = std::make_unique<CChatEdit>(this);
    m_pView->Create(ID_VIEW, "", nullptr, 0, false, 0, 170, 20, 100, 250, 100, 250, 14, false, 3, 3, -1, -1, 0, 0);
    m_pView->m_bBorder = true;
    m_pView->m_bBackground = true;
    // Each line begins with its own index, the first with "0: asdf", which makes the order of the
    // lines visible.
    for (SI32 i = 0; i < kLines; ++i) {
        sChatEditData line;
        std::snprintf(line.szText, sizeof line.szText, kSampleLine, static_cast<int>(i));
        m_pView->AddLine(&line);
    }
    Show(false);
}

// ---- CNTestDlg ----

CNTestDlg::CNTestDlg() = default;
CNTestDlg::~CNTestDlg() = default;

void CNTestDlg::Create() {
    // The second call ends here, after the deletion; it takes another call to build the window
    // again.
    if (m_bCreated) {
        DeleteDialog();
        return;
    }
    CreateDialog(kIndex, DIALOG_KIND_TOP, nullptr, &OnControl, "TestDlg", kFrameSprite, 9, true, 9, 300, 100, 500, 500,
                 true, true, true, 1);
    m_pFontButton = std::make_unique<CButton>(this);
    m_pFontButton->Create(ID_FONT_PAGE, kFontButton, nullptr, 0, false, 0, 30, 30, 120, 50, 120, 50);
    m_pTextButton = std::make_unique<CButton>(this);
    m_pTextButton->Create(ID_TEXT_PAGE, kTextButton, nullptr, 0, false, 0, 200, 30, 120, 50, 120, 50);
    // The pages come after CreateDialog because they take this window as their parent. Both hide
    // themselves when created, so neither is seen until a button is pressed.
    m_pFontPage = std::make_unique<CNTestFontDlg>();
    m_pFontPage->Create(this);
    m_pTextPage = std::make_unique<CNTestTextDlg>();
    m_pTextPage->Create(this);
}

void CNTestDlg::OnControl(CDialogController* dialog, SI32, SI32 controlId, CControllerObj*) {
    auto* self = dynamic_cast<CNTestDlg*>(dialog);
    if (!self) return;
    // Id 0 deletes the window rather than hiding it, so the next Create builds it anew.
    if (controlId == 0) {
        self->DeleteDialog();
    } else if (controlId == ID_FONT_PAGE) {
        // Both pages lie at the same position with the same size, so the other one is hidden
        // first.
        self->m_pTextPage->Show(false);
        self->m_pFontPage->Show(true);
    } else if (controlId == ID_TEXT_PAGE) {
        self->m_pFontPage->Show(false);
        self->m_pTextPage->Show(true);
    }
}
