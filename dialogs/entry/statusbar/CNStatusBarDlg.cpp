/*
 * Builds the strip at the bottom of the game screen and handles the clicks on it. Create lays out
 * the menu button, the status text and the prompt button once, on a bar cut down to the client's
 * view. DrawBack paints the scrolling prompt held by g_PromptMgr. Clicks arrive through the static
 * Callback in OnEvent, which opens the prompt's link and, for the menu button, toggles the status
 * menu. The time of the last click is kept in function statics, so one gap covers all three
 * controls.
 */
#include "dialogs/entry/statusbar/CNStatusBarDlg.h"

#include <algorithm>
#include <cstring>

#include "NLib/NClientSettings.h"
#include "NLib/ServiceArea.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/EntryHost.h"
#include "dialogs/entry/statusbar/CNStatusMenuDlg.h"
#include "dialogs/entry/statusbar/StatusHomePages.h"
#include "graphics/CWebPageDlg.h"
#include "graphics/PromptTicker.h"
#include "interface/CButton.h"
#include "interface/CStaticText.h"
#include "platform/CodePage.h"

namespace {

constexpr const char* kMenuSprite = "NInterface\\Button\\BUTTON_114x23_00_000.SPR";
constexpr SI16 kPromptX = 115;
constexpr SI16 kTextWidth = 115;
constexpr const char* kFullFrame = "NInterface/Interface/Interface_1024x50_Statusbar.SPR";
constexpr const char* kWindowedFrame = "NInterface/Interface/Interface_960x50_Statusbar.SPR";
constexpr UI32 kWhite = InterfaceRGB(255, 255, 255);
constexpr UI32 kFormatCentreLine = 33;
constexpr UI32 kLargeFontAreas = ConstServiceArea_English | ConstServiceArea_QZTChina | ConstServiceArea_Europe;

bool FullScreen() { return g_clClientSettings.bFullScreen; }

}  // namespace

UI32& CNStatusBarDlg::LastClick() {
    static UI32 last = 0;
    return last;
}

// Tells a first click from a later one. LastClick starts at 0, so without this flag a first click
// at clock 400 would seem to follow another by 400 ms and be dropped.
bool& CNStatusBarDlg::HasClicked() {
    static bool clicked = false;
    return clicked;
}

CNStatusBarDlg::CNStatusBarDlg() = default;

// Defined here because the header only forward-declares CButton and CStaticText, and unique_ptr
// needs the full type to delete them.
CNStatusBarDlg::~CNStatusBarDlg() {
    m_pPrompt.reset();
    m_pText.reset();
    m_pMenu.reset();
}

void CNStatusBarDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control) {
    if (auto* self = dynamic_cast<CNStatusBarDlg*>(dialog)) self->OnEvent(event, controlId, control);
}

void CNStatusBarDlg::Create() {
    if (m_bCreated) return;
    cltCommonLogic* client = ClientLogic();
    SI32 originX = 0, originY = 0;
    if (client) EntryHost().GetMapViewOrigin(&originX, &originY);
    const SI32 screenHeight = client ? DialogHost().GetScreenYSize() : 600;
    const bool full = FullScreen();
    // the bar runs across the large screen's view; on a narrower view it takes the view's width, so
    // that the status text at its right end stays in sight
    const SI16 partWidth = full ? kFullWidth : kWindowedWidth;
    SI16 width = partWidth;
    if (client) width = static_cast<SI16>(std::min<SI32>(width, client->GetScreenXSize() - kClientViewMarginX));
    CreateDialog(kIndex, DIALOG_KIND_TOP, nullptr, &Callback, "", full ? kFullFrame : kWindowedFrame, 0, true, 3,
                 static_cast<SI16>(originX + 80), static_cast<SI16>(screenHeight - kHeight), width, kHeight, false,
                 true, false, 0);

    m_pMenu = std::make_unique<CButton>(this);
    m_pMenu->Create(ID_MENU, "", kMenuSprite, 0, false, 0, 1, 1, 114, 23, 114, 23);

    m_pText = std::make_unique<CStaticText>(this);
    const bool large = client && client->IsWhereServiceArea(kLargeFontAreas);
    m_pText->m_siFontHeight = large ? 12 : 11;
    m_pText->SetFontName("Tahoma");
    m_pText->m_uiTextColor = kWhite;
    m_pText->m_uiTextFormat = kFormatCentreLine;
    // as far from the bar's right end as on the wide bar
    const SI16 textX = static_cast<SI16>((full ? 905 : 845) - (partWidth - width));
    // A windowed bar cut from 960 to 800 moves the text from 845 to 845 - 160 = 685; 685 + 115
    // then ends exactly at the bar's edge.
    m_pText->Create(ID_TEXT, "", "", 0, false, 0, textX, 7, kTextWidth, 18, kTextWidth, 18);

    m_pPrompt = std::make_unique<CButton>(this);
    // the prompt's area runs to the bar's right edge: 909 wide on the full-screen bar, narrower on the
    // windowed one, whose window ends there
    const SI16 promptWidth = static_cast<SI16>(width - kPromptX);
    m_pPrompt->Create(ID_PROMPT, "", "", 0, false, 0, kPromptX, 0, promptWidth, kHeight, promptWidth, kHeight);

    SetTopMost(true);
    m_bActionTimer = true;
}

void CNStatusBarDlg::SetText(const char* text) {
    if (!text) return;
    platform::CopyText(m_szText, sizeof m_szText, text);
    if (m_pText) m_pText->SetText(m_szText, static_cast<SI32>(kFormatCentreLine));
}

bool CNStatusBarDlg::IsLinkSet() const {
    return m_pPrompt && m_pMouseOverController == m_pPrompt.get() && g_PromptMgr.HasLink();
}

void CNStatusBarDlg::DrawBack(SI16 x, SI16 y) {
    if (g_PromptMgr.GetCount() <= 0) return;
    cltCommonLogic* client = ClientLogic();
    const SI32 mode = client ? DialogHost().GetScreenMode() : 1;
    const SI32 screenHeight = client ? DialogHost().GetScreenYSize() : 600;
    // In modes 2 and 4 the prompt follows the screen's bottom, 583 below y at a height of 600;
    // otherwise the offset is a fixed 622.
    if (mode == 2 || mode == 4) g_PromptMgr.Draw(x + 165, y + screenHeight - 17);
    else g_PromptMgr.Draw(x + 195, y + 622);
}

void CNStatusBarDlg::OnEvent(SI32 event, SI32 controlId, CControllerObj*) {
    if (event != 0) return;
    if (controlId != ID_MENU && controlId != ID_TEXT && controlId != ID_PROMPT) return;
    cltCommonLogic* client = ClientLogic();
    const UI32 now = client ? client->CurrentClock : 0;
    // Unsigned subtraction keeps the gap right when the clock wraps. A dropped click leaves
    // LastClick alone: after a click at 5000, one at 5600 is ignored and one at 6000 is handled.
    if (HasClicked() && now - LastClick() < kClickGap) return;
    HasClicked() = true;
    LastClick() = now;

    // Runs for each of the three controls, before the menu is looked at, and passes on only http
    // and https links.
    if (g_PromptMgr.HasLink() && IsStatusWebAddress(g_PromptMgr.GetLink()))
        g_WebPageDlg.Open(g_PromptMgr.GetLink(), kPageWidth, kPageHeight, CWebPageDlg::CALLER_DEFAULT, nullptr);

    if (controlId != ID_MENU || !client) return;
    auto* menu = dynamic_cast<CNStatusMenuDlg*>(DialogHost().GetDialog(CNStatusMenuDlg::kIndex));
    // ShowMenu(false) also closes the two button menus, which a plain Show(false) on this dialog
    // would leave open.
    if (menu) menu->ShowMenu(!menu->IsShown());
}
