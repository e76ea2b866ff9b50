/*
 * Builds the menu bar near the bottom edge of the screen and turns its five buttons into actions
 * on other windows. Create fills the bar from the kButtons table and starts a timer, and Action
 * then pulls a bar that lies close to its resting place exactly onto it. Clicks run from Callback
 * to OnEvent. The item mall button can take a detour through a message box, whose answer comes
 * back later in RetMsgBox.
 */
#include "dialogs/menus/bars/CNMenuBarDlg.h"

#include <cstdio>
#include <cstdlib>

#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/MenusHost.h"
#include "client/dialogtable/ActionPumpFaces.h"
#include "common/characters/cltCharClient.h"
#include "dialogs/menus/CNNewInventoryDlg.h"
#include "dialogs/menus/bars/MenuWindowSupport.h"
#include "interface/CButton.h"
#include "interface/CInterfaceMgr.h"
#include "common/records/DialogIndexEntry.h"

using namespace menuwindows;

namespace {

constexpr char kFrameSprite[] = "NInterface/Interface/INTERFACE_616X26_00_000.SPR";
constexpr char kButtonSprite[] = "NInterface/Button/BUTTON_111x20_00_000.SPR";
constexpr SI16 kButtonWidth = 111;
constexpr SI16 kButtonHeight = 20;
constexpr SI16 kButtonY = 3;
constexpr SI16 kLabelHeight = 11;
constexpr char kKoreanFace[] = "Harrowvale";
constexpr SI16 kKoreanLabelHeight = 15;
constexpr SI32 kLabelSize = 128;  // 127 characters and the terminator

// One row per button: the id reported on a click, the place on the bar, the first sprite frame,
// the text number of the label, and a tooltip that may be null.
struct sBarButton {
    SI16 id;
    SI16 x;
    SI16 frame;
    SI32 label;
    const char* tooltip;
};
// The x values step by 113, the button width of 111 plus a gap of 2, and the frames step by 4. The
// array size is kButtonCount, so a new button needs that constant raised as well.
constexpr sBarButton kButtons[CNMenuBarDlg::kButtonCount] = {
    {CNMenuBarDlg::ID_STATUS, 25, 0, 8331, "Alt+A"},   {CNMenuBarDlg::ID_EQUIP, 138, 4, 8332, "Alt+E"},
    {CNMenuBarDlg::ID_INVENTORY, 251, 8, 8333, "Alt+I"}, {CNMenuBarDlg::ID_INFOBOOK, 364, 12, 8334, nullptr},
    {CNMenuBarDlg::ID_ITEMMALL, 477, 16, 8335, nullptr},
};

constexpr SI32 kMallQuestCondition = 153;
constexpr SI16 kQuestionGMLevel = 90;
constexpr SI32 kQuestionTitle = 4314;
constexpr SI32 kQuestionText = 7547;

}  // namespace

// Its own id from the start: in screen mode 1 the bar is never built, and its hiding by the start-up
// pass must not write a place under another dialog's id.
CNMenuBarDlg::CNMenuBarDlg() { m_siDialogId = kIndex; }

CNMenuBarDlg::~CNMenuBarDlg() {
    for (auto& button : m_pButtons) button.reset();
}

void CNMenuBarDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNMenuBarDlg*>(dialog)) self->OnEvent(event, controlId);
}

// Read afresh by Action, so after a switch between full screen and window the bar is measured
// against the new home position.
SI16 CNMenuBarDlg::HomeX() { return DialogHost().IsFullScreen() ? 456 : 424; }

void CNMenuBarDlg::Create() {
    if (m_bCreated) return;
    // In other screen modes Create returns before anything is built, m_bCreated stays false, and
    // Action does nothing.
    cltCommonLogic* client = ClientLogic();
    // only the wider screens have the bar
    if (!client || (DialogHost().GetScreenMode() != 2 && DialogHost().GetScreenMode() != 4)) return;
    const SI16 y = static_cast<SI16>(DialogHost().GetScreenYSize() - kHeight - kBottomGap);
    CreateDialog(kIndex, DIALOG_KIND_TOP, nullptr, &Callback, "", kFrameSprite, 0, true, 3, HomeX(), y, kWidth,
                 kHeight, true, true, false, 1);
    const bool korea = client->uiServiceArea == ConstServiceArea_Korea;
    for (SI32 i = 0; i < kButtonCount; ++i) {
        const sBarButton& b = kButtons[i];
        // Starts zeroed, so a missing text gives an empty label; a longer text is cut to 127 bytes
        // and still terminated.
        char label[kLabelSize] = {};
        if (const char* text = GetTxtFromMgr(b.label)) std::snprintf(label, sizeof label, "%s", text);
        auto button = std::make_unique<CButton>(this);
        button->m_siFontHeight = korea ? kKoreanLabelHeight : kLabelHeight;
        if (korea) button->SetFontName(kKoreanFace);
        button->Create(b.id, label, kButtonSprite, b.frame, false, 0, b.x, kButtonY, kButtonWidth, kButtonHeight,
                       kButtonWidth, kButtonHeight);
        if (b.tooltip) button->SetToolTip(b.tooltip);
        m_pButtons[i] = std::move(button);
    }
    m_bActionTimer = true;
    m_uiActionInterval = kActionMs;
}

CButton* CNMenuBarDlg::GetButton(SI16 id) const {
    // Each entry is tested for null first, because the slots are empty until Create has run.
    for (const auto& button : m_pButtons)
        if (button && button->m_siId == id) return button.get();
    return nullptr;
}

void CNMenuBarDlg::Action() {
    cltCommonLogic* client = ClientLogic();
    if (!client || !m_bCreated) return;
    const SI32 lineY = DialogHost().GetScreenYSize() - m_siHeight - kBottomGap;
    // Height decides first: a bar farther than kSnapDistance from the bottom line is left alone,
    // its x included. A bar exactly at that distance still snaps.
    if (std::abs(m_siY - lineY) > kSnapDistance) return;
    m_siY = static_cast<SI16>(lineY);
    const SI16 homeX = HomeX();
    // Strictly less here, so a bar exactly kSnapHomeDistance from home keeps its x. It then sits
    // on the bottom line at the place it was moved to.
    if (std::abs(m_siX - homeX) < kSnapHomeDistance) m_siX = homeX;
}

void CNMenuBarDlg::OnEvent(SI32 event, SI32 controlId) {
    cltCommonLogic* client = ClientLogic();
    if (event != 0 || !client) return;
    switch (controlId) {
        case ID_STATUS: MenusHost().ToggleCharStatusDialog(); break;
        case ID_EQUIP: {
            if (!DialogHost().GetDialog(DLG_CHARSTATUSEQUIP)) DialogHost().CreateInterface(DLG_CHARSTATUSEQUIP, true);
            // Looked up again because the line before may just have created it. The cast to the
            // face also covers a lookup that found nothing.
            CDialogBase* dialog = DialogHost().GetDialog(DLG_CHARSTATUSEQUIP);
            if (auto* equip = dynamic_cast<cltCharStatusEquipFace*>(dialog)) {
                if (dialog->IsShown()) equip->HidePage();
                else equip->ShowPage();
            }
            break;
        }
        case ID_INVENTORY: {
            // This window is not created on demand: if it does not exist, the click only makes its
            // sound. If it is shown, HideAll is called, otherwise Open.
            auto* inventory = dynamic_cast<CNNewInventoryDlg*>(DialogHost().GetDialog(DLG_NEWINVENTORY0));
            if (inventory && inventory->IsShown()) CNNewInventoryDlg::HideAll();
            else if (inventory) inventory->Open();
            break;
        }
        // the standing book: hidden, not deleted, when all windows close
        case ID_INFOBOOK: DialogHost().CreateInterface(DLG_INFOPARENT0, true); break;
        case ID_ITEMMALL: OnItemMallButton(*client); break;
        default: return;
    }
    // Reached for each of the five buttons, even when its action had nothing to do; an unknown id
    // returns earlier and stays silent.
    PlayMenuClick(*client);
}

void CNMenuBarDlg::OnItemMallButton(cltCommonLogic& client) {
    cltCharClient* me = OwnChar(&client);
    // Reported before the checks on area and grade, so the click counts for the quest even when
    // the mall does not open.
    if (me) me->ReportQuestCondition(kMallQuestCondition);
    if (client.uiServiceArea != ConstServiceArea_China) {
        RunItemMallStep();
        return;
    }
    // In the China service area a player below grade 90 gets the help call and nothing more; from
    // 90 up the question is asked first, and the mall step waits for the answer.
    if (!me || me->GetGMLevel() < kQuestionGMLevel) {
        DialogHost().ShowHelp("NULL");
        return;
    }
    sMsgBox box{};
    box.Set(this, GetTxtFromMgr(kQuestionTitle), GetTxtFromMgr(kQuestionText), 1, kMallQuestion);
    DialogHost().PushMsgBox(&box, nullptr, 0);
}

void CNMenuBarDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8*, SI16) {
    cltCommonLogic* client = ClientLogic();
    // The number tells this question from other boxes sent to the same dialog. Refusing does
    // nothing, and the client is fetched again because the answer comes in a later call.
    if (ok && msgNumber == kMallQuestion && client) RunItemMallStep();
}
