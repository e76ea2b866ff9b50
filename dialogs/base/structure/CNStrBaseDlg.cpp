/*
 * Runs the common frame of the structure windows: it builds the layout, attaches the manager, and
 * switches between two rows of tabs with a page behind each tab that has one. Create comes first,
 * then the tabs are added, and SelectTab shows the result, since new buttons start hidden. Clicks
 * arrive through Callback at the virtual NotifyEvent, which leads to ShowTab or SetTabRow. The
 * shown row and the selected tab are the shared state that decides which page is hidden, shown,
 * updated or asked for text.
 */
#include "dialogs/base/structure/CNStrBaseDlg.h"

#include <cstdio>

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/map/cltStrKindSet.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltStrManager.h"
#include "dialogs/base/structure/CNStrTabDlg.h"
#include "dialogs/base/structure/StrPageParts.h"
#include "graphics/CGraphics.h"
#include "graphics/CGraphicsDevice.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "platform/Clock.h"

namespace {

constexpr const char* kTabSprite24 = "ninterface/button/buttona_4x24_00_103.spr";
constexpr const char* kTabSprite16 = "ninterface/button/buttona_4x16_00_103.spr";
constexpr SI32 kTabRowY24 = 100;
constexpr UI32 kTabTextColor = InterfaceRGB(20, 20, 20);
constexpr SI16 kTabFontWeight = 400;
constexpr SI16 kShownTabFontWeight = 700;
constexpr SI32 kChiefRowText = 3900;
constexpr SI32 kUserRowText = 3901;
constexpr SI32 kCentredFormat = 37;
constexpr SI32 kNotChiefText = 1547;
constexpr SI32 kPostOfficeChiefText = 7550;
constexpr SI32 kStateOneText = 5198;
constexpr SI32 kStateThreeText = 5163;
constexpr SI32 kPortraitX = 12;
constexpr SI32 kPortraitY = 25;

}  // namespace

// Defined here because the header only forward-declares the control and page types, and the
// unique_ptr members need them complete.
CNStrBaseDlg::CNStrBaseDlg() = default;

CNStrBaseDlg::~CNStrBaseDlg() {
    m_bActionTimer = false;
    // The link is cleared only while it still points here; another window may have attached to the
    // same manager since, and its link must stay.
    if (m_pclManager && m_pclManager->pclWindow == this) m_pclManager->SetWindow(nullptr);
    m_pclManager = nullptr;
    // Pages go first, while the tab buttons and the other controls of their frame still exist.
    for (auto& row : m_pPages)
        for (auto& page : row) page.reset();
    for (auto& row : m_pTabButtons)
        for (auto& button : row) button.reset();
    m_pUnminimize.reset();
    m_pMinimize.reset();
    m_pChief.reset();
    m_pClose.reset();
    m_pPortrait.reset();
    m_pExplain.reset();
}

void CNStrBaseDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control) {
    // The call is virtual, so a derived main sees each event before the frame does.
    if (auto* self = dynamic_cast<CNStrBaseDlg*>(dialog)) self->NotifyEvent(event, controlId, control);
}

bool CNStrBaseDlg::Create(SI16 index, cltStrManager* manager, SI32 portraitFrame) {
    m_siPortraitFrame = portraitFrame;
    m_siChiefRowShown = 0;
    SetTabStyle(1, 1);
    if (m_bCreated) {
        DeleteDialog();
        return false;
    }
    CInterfaceFactory factory;
    if (!factory.LoadFile(kLayoutFile)) return false;
    const SI32 entry = factory.FindEntry(kDialogName);
    // The entry is changed before CreateDialog builds the window from it.
    if (sDdfEntry* dialog = factory.GetEntry(entry)) dialog->bClosable = true;
    if (!factory.CreateDialog(this, index, kDialogName, &Callback, false)) return false;

    m_pExplain = std::make_unique<CEditBox>(this);
    m_pPortrait = std::make_unique<CImageStatic>(this);
    m_pClose = std::make_unique<CButton>(this);
    m_pChief = std::make_unique<CButton>(this);
    m_pMinimize = std::make_unique<CButton>(this);
    m_pUnminimize = std::make_unique<CButton>(this);
    factory.CreateController(m_pExplain.get(), ID_EXPLAIN, "editbox_explain", 0);
    factory.CreateController(m_pPortrait.get(), ID_PORTRAIT, "imagestatic_portrait", 0);
    factory.CreateController(m_pClose.get(), ID_CLOSE, "button_close", 0);
    factory.CreateController(m_pChief.get(), ID_CHIEF, "button_chief", 0);
    factory.CreateController(m_pMinimize.get(), ID_MINIMIZE, "button_minimize", 0);
    factory.CreateController(m_pUnminimize.get(), ID_UNMINIMIZE, "button_unminimize", 0);

    // The right edge depends on the width the layout gave the window, so this has to follow
    // CreateDialog. A width of 400 would put it at 392.
    m_clPageArea = {kPageAreaLeft, kPageAreaTop, m_siWidth - 8, kPageAreaBottom};
    m_pUnminimize->Show(false);
    m_pMinimize->Show(false);

    if (manager) {
        m_pclManager = manager;
        // The window is attached before OnOpenDlg, so the manager already has one while it opens.
        // The tabs do not exist yet at this point, so ShowDefaultExplain must not rely on them.
        manager->SetWindow(this);
        manager->OnOpenDlg(static_cast<SI16>(index));
        // the manager found the village the player stands in: the main's own text
        if (manager->siOpenVillage >= 1) ShowDefaultExplain();
    }
    return true;
}

void CNStrBaseDlg::SetTabStyle(SI32 style, SI32 row) {
    m_siTabStyle = style;
    m_siTabRow = row;
    // Both rows share this running position. A main that wants its chief tabs to start at the left
    // as well calls SetTabStyle again between the two rows.
    m_siNextTabX = kTabStartX;
    if (style == 1) {
        m_siTabHeight = 24;
        m_siTabRowY = kTabRowY24;
    } else {
        m_siTabHeight = 16;
        // Row 1 gives y 96 and row 2 gives y 112.
        m_siTabRowY = (row + 5) * 16;
    }
}

void CNStrBaseDlg::AddUserTab(SI32 n, const char* title, SI32 width, CNStrTabDlg* page, const char* layout,
                              const char* name) {
    AddTab(0, n, title, width, page, layout, name);
}

void CNStrBaseDlg::AddChiefTab(SI32 n, const char* title, SI32 width, CNStrTabDlg* page, const char* layout,
                               const char* name) {
    AddTab(1, n, title, width, page, layout, name);
}

void CNStrBaseDlg::AddTab(SI32 chief, SI32 n, const char* title, SI32 width, CNStrTabDlg* page, const char* layout,
                          const char* name) {
    // Ownership is taken before any check, so the early return frees the page.
    std::unique_ptr<CNStrTabDlg> owned(page);
    if (n < 0 || n >= kTabs || m_pTabButtons[chief][n] || m_pPages[chief][n]) return;
    auto button = std::make_unique<CButton>(this);
    const SI16 w = ToSI16(width), h = ToSI16(m_siTabHeight);
    button->Create(static_cast<SI16>((chief ? ID_CHIEF_TAB : ID_USER_TAB) + n), title ? title : "",
                   m_siTabStyle == 1 ? kTabSprite24 : kTabSprite16, 0, true, 3, ToSI16(m_siNextTabX),
                   ToSI16(m_siTabRowY), w, h, w, h);
    button->Show(false);
    m_pTabButtons[chief][n] = std::move(button);
    // With widths 60 and 80 the first two tabs stand at x 5 and 65, and the next one starts at
    // 145. A refused tab takes up no room.
    m_siNextTabX += width;
    if (!owned) return;
    // The page is stored before it is built, so GetPage already finds it during CreatePage.
    m_pPages[chief][n] = std::move(owned);
    m_pPages[chief][n]->CreatePage(n, this, layout, name, chief);
}

CButton* CNStrBaseDlg::GetTabButton(SI32 n, SI32 chief) const {
    return n >= 0 && n < kTabs ? m_pTabButtons[chief ? 1 : 0][n].get() : nullptr;
}

CNStrTabDlg* CNStrBaseDlg::GetPage(SI32 n, SI32 chief) const {
    return n >= 0 && n < kTabs ? m_pPages[chief ? 1 : 0][n].get() : nullptr;
}

void CNStrBaseDlg::SelectTab(SI32) { SetTabRow(0); }

// Works on the shown row only, so it must run before m_siChiefRowShown changes.
void CNStrBaseDlg::ResetTabButtons() {
    const SI32 row = m_siChiefRowShown ? 1 : 0;
    for (SI32 i = 0; i < kTabs; ++i) {
        if (CNStrTabDlg* page = m_pPages[row][i].get()) page->Hide();
        if (CButton* button = m_pTabButtons[row][i].get()) {
            button->m_uiTextColor = kTabTextColor;
            button->m_siFontWeight = kTabFontWeight;
            button->Refresh();
        }
    }
}

void CNStrBaseDlg::ShowTabButtons(bool show) {
    const SI32 row = m_siChiefRowShown ? 1 : 0;
    for (auto& button : m_pTabButtons[row])
        if (button) button->Show(show);
}

void CNStrBaseDlg::ShowTab(SI32 n) {
    ResetTabButtons();
    const SI32 row = m_siChiefRowShown ? 1 : 0;
    // A page found here also proves that n is within 0..9, which the direct index into the buttons
    // needs. For a tab without a page nothing is shown or marked, and GetShownPage then gives
    // null.
    if (CNStrTabDlg* page = GetPage(n, row)) {
        page->Show();
        if (CButton* button = m_pTabButtons[row][n].get()) {
            button->m_uiTextColor = 0;
            button->m_siFontWeight = kShownTabFontWeight;
            button->Refresh();
        }
    }
    m_siSelectedTab = n;
}

void CNStrBaseDlg::SetTabRow(SI32 chief) {
    // The old row is reset and hidden before the flag flips; afterwards these helpers would reach
    // only the new row, and the old page and buttons would stay on screen.
    ResetTabButtons();
    ShowTabButtons(false);
    m_siChiefRowShown = chief ? 1 : 0;
    ShowTabButtons(true);
    ShowTab(0);
    if (m_pChief) m_pChief->SetText(GetTxtFromMgr(m_siChiefRowShown ? kChiefRowText : kUserRowText), kCentredFormat);
    // Comes last, so a city hall text replaces whatever showing the page put into the explain box.
    ShowCityHallState(m_siChiefRowShown);
}

void CNStrBaseDlg::ShowCityHallState(SI32 chief) {
    auto* hall = MainManager<cltCityHallManager>();
    if (!hall) return;
    const SI32 village = m_pclManager ? m_pclManager->siOpenVillage : hall->siOpenVillage;
    const SI32 state = hall->GetState(village);
    // State 1 is announced on both rows, state 3 on the chief row only; in other states the
    // explain text stays as it is.
    if (state == 1) {
        SetExplainText(GetTxtFromMgr(kStateOneText));
    } else if (state == 3 && chief) {
        char text[512] = {};
        FormatDataText(text, sizeof text, GetTxtFromMgr(kStateThreeText), {1});
        SetExplainText(text);
    }
}

void CNStrBaseDlg::DisableTab(SI32 n, SI32 chief) {
    if (CButton* button = GetTabButton(n, chief)) button->Enable(false);
}

void CNStrBaseDlg::NotifyEvent(SI32 event, SI32 controlId, CControllerObj*) {
    const SI32 row = m_siChiefRowShown ? 1 : 0;
    // Only the shown row is compared, so the ids of the hidden row lead nowhere.
    for (SI32 i = 0; i < kTabs; ++i) {
        CButton* button = m_pTabButtons[row][i].get();
        if (button && button->m_siId == controlId && event == EVENT_BUTTON_CLICKED) {
            ShowTab(i);
            return;
        }
    }
    if (event != EVENT_BUTTON_CLICKED) return;
    if (controlId == 0 || controlId == ID_CLOSE) {
        DeleteDialog();
        return;
    }
    if (controlId != ID_CHIEF) return;
    if (m_pclManager) {
        const SI32 rank = m_pclManager->siRankType;
        // At the city hall anyone but the chief gets a text and the row stays. At the post office
        // the chief gets a text and the row still changes.
        if (rank == RANKTYPE_CITYHALL && !strpages::IsChief(m_pclManager)) {
            SetExplainText(GetTxtFromMgr(kNotChiefText));
            return;
        }
        if (rank == RANKTYPE_POSTOFFICE && strpages::IsChief(m_pclManager))
            SetExplainText(GetTxtFromMgr(kPostOfficeChiefText));
    }
    SetTabRow(m_siChiefRowShown ? 0 : 1);
}

void CNStrBaseDlg::Action() {
    ++m_siActionCounter;
    // Server results are handled before the pages run, so a page that updates on the same
    // every-third count, as CNStrInfoDlg does, reads the state they leave.
    if (m_siActionCounter % 3 == 0 && m_pclManager) m_pclManager->ServerRtnValOperate();
    const SI32 row = m_siChiefRowShown ? 1 : 0;
    for (auto& page : m_pPages[row])
        if (page && page->m_bCreated && page->IsShown()) page->Action();
}

void CNStrBaseDlg::DrawBack(SI16 x, SI16 y) {
    const SI32 left = x + m_siX, top = y + m_siY;
    // The page area is relative to the window's corner: for a corner at (100, 100) the box starts
    // at (107, 246).
    g_GraphicsDevice.DrawBox(left + m_clPageArea.left, top + m_clPageArea.top, left + m_clPageArea.right,
                             top + m_clPageArea.bottom, g_GraphicsDevice.MakeRGB(115, 130, 175));
    // A frame outside 0..5 falls back to the first, so the sprite is not asked for a frame past
    // kPortraitFrames.
    if (m_siPortraitFrame < 0 || m_siPortraitFrame >= kPortraitFrames) m_siPortraitFrame = 0;
    if (CSprFile* portrait = pclClient ? pclClient->GetGlobalSpr(kPortraitImage) : nullptr)
        g_Graphics.PutSpr(portrait, left + kPortraitX, top + kPortraitY, m_siPortraitFrame, false);
}

void CNStrBaseDlg::SetExplainText(const char* text) {
    if (m_pExplain) m_pExplain->SetText(text ? text : "");
    if (m_pclManager) m_pclManager->uiExplainTime = platform::GetMilliseconds();
}

void CNStrBaseDlg::SetTitle(const char* text) {
    // The qualified name is needed because this class's one-argument SetTitle hides the base's
    // version.
    CDialogController::SetTitle(text, kDialogTitleColor, kDialogTitleFontHeight, 0, 0);
}

const char* CNStrBaseDlg::GetPageControlText(SI32 control) {
    CNStrTabDlg* page = GetShownPage();
    return page ? page->GetControlText(control) : nullptr;
}
