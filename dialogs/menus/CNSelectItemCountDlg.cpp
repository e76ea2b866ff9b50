/*
 * Asks the player for a count and turns it into one split or drop of an item stack. Create builds
 * the controls, Open fixes slot, mode and total, and the callback leads clicks and Enter to
 * Submit, which checks the typed count against that total. Split and Drop then look the player's
 * state up again and send the request, or Drop hands the item to the destroy-item window. With the
 * click-and-drop switch on, SetSlot has to come before Open; with it off, Open takes the slot the
 * inventory windows share as held.
 */
#include "dialogs/menus/CNSelectItemCountDlg.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/MenusHost.h"
#include "client/dialogtable/ActionPumpFaces.h"
#include "common/characters/cltCharClient.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/Msg0300Inventory.h"
#include "common/protocol/Msg0300Items.h"
#include "dialogs/menus/CNNewInventoryDlg.h"
#include "dialogs/menus/InventoryCommon.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CInterfaceMgr.h"
#include "interface/InterfaceScreen.h"
#include "interface/CStaticText.h"
#include "platform/TextCanvas.h"
#include "common/records/DialogIndexQuest.h"

using namespace inventory;

namespace {

constexpr char kLayout[] = "NInterface/Data/nnewinventorydlg/DLG_NSelectItemCount.ddf";
constexpr char kDialogEntry[] = "dialog_selectitemcount";
enum : SI32 {
    TEXT_SPLIT = 6424,
    TEXT_DROP = 6425,
    TEXT_OFF_MAP = 1056,
    TEXT_BLOCKED = 1057,
};
constexpr UI32 kBlockedTile = 6;
constexpr SI32 kMaxCount = 10000;

// The first empty slot of 15 to 78 whose section the player has.
SI32 FreeSlot() {
    // Slots 15 to 34 need no horse or bag. With no horse but a bag in 10, the search goes from 34
    // straight on to 55.
    for (SI32 slot = 15; slot <= 78; ++slot) {
        if (slot >= 35 && slot <= 54 && !HasHorse()) continue;
        if (slot >= 55 && slot <= 66 && !HasBag(10)) continue;
        if (slot >= 67 && slot <= 78 && !HasBag(13)) continue;
        const cltItem* item = PersonItem(slot);
        if (item && item->siUnique == 0) return slot;
    }
    // Split takes -1 as no room and sends nothing.
    return -1;
}

void HeadText(SI32 text) {
    MenusHost().PostNotice(GetTxtFromMgr(text));
}

}  // namespace

CNSelectItemCountDlg::CNSelectItemCountDlg() = default;

CNSelectItemCountDlg::~CNSelectItemCountDlg() {
    m_pTotalLabel.reset();
    m_pQuestion.reset();
    m_pTotal.reset();
    m_pInput.reset();
    m_pSubmit.reset();
    m_pCancel.reset();
}

// The cast drops events whose dialog is null or of another class.
void CNSelectItemCountDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNSelectItemCountDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNSelectItemCountDlg::Create() {
    if (m_bCreated) return;
    m_pTotalLabel = std::make_unique<CStaticText>(this);
    m_pTotal = std::make_unique<CEditBox>(this);
    m_pQuestion = std::make_unique<CStaticText>(this);
    m_pInput = std::make_unique<CEditBox>(this);
    m_pSubmit = std::make_unique<CButton>(this);
    m_pCancel = std::make_unique<CButton>(this);
    CInterfaceFactory factory;
    bool built = false;
    if (factory.LoadFile(kLayout) && factory.GetEntry(factory.FindEntry(kDialogEntry)))
        built = factory.CreateDialog(this, kIndex, kDialogEntry, &Callback, false);
    // Without the layout file or its entry the dialog is still created, from the fixed values
    // here.
    if (!built)
        CDialogBase::CreateDialog(kIndex, DIALOG_KIND_TOP, nullptr, &Callback, "", "", 0, true, 9, 0, 0, 160, 110, true,
                                  true, true, 0);
    // A control that can't be created leaves its holder null, which is why the other methods test
    // these pointers before use.
    auto bind = [&factory](auto& holder, SI16 id, const char* name) {
        if (!factory.CreateController(holder.get(), id, name, 0)) holder.reset();
    };
    bind(m_pTotalLabel, ID_TOTAL_LABEL, "statictext_total");
    bind(m_pTotal, ID_TOTAL, "editbox_total");
    bind(m_pQuestion, ID_QUESTION, "statictext_input");
    bind(m_pInput, ID_INPUT, "editbox_input");
    bind(m_pSubmit, ID_SUBMIT, "button_submit");
    bind(m_pCancel, ID_CANCEL, "button_cancel");
    if (m_pInput) m_pInput->SetDigitsOnly(true);
}

void CNSelectItemCountDlg::Open(SI16 mode) {
    m_siMode = mode == MODE_DROP ? MODE_DROP : MODE_SPLIT;
    if (!Switch(Switch_ClickAndDrop)) {
        // Taking the held slot over also clears it, so the inventory windows no longer count the
        // item as held while the count is asked for.
        m_siSlot = CNNewInventoryDlg::GetHeldSlot();
        CNNewInventoryDlg::SetHeldSlot(-1);
    }
    const cltItem* item = PersonItem(m_siSlot);
    // This is the upper limit Submit checks against. With no item it is 0, so no count passes.
    m_siTotal = item ? item->siItemNum : 0;
    char text[16];
    // A split starts at 0, which Submit refuses, so a number has to be typed. A drop starts at the
    // whole stack, so Enter alone drops it all.
    std::snprintf(text, sizeof text, "%d", static_cast<int>(m_siMode == MODE_SPLIT ? 0 : m_siTotal));
    if (m_pInput) m_pInput->SetText(text);
    std::snprintf(text, sizeof text, "%d", static_cast<int>(m_siTotal));
    if (m_pTotal) m_pTotal->SetText(text);

    cltCommonLogic* c = ClientLogic();
    const SI32 screenW = c ? c->GetScreenXSize() : 800, screenH = c ? DialogHost().GetScreenYSize() : 600;
    SI32 x = 0, y = 0;
    if (m_siMode == MODE_SPLIT) {
        // the cursor as the dialogs are placed
        GetInterfaceCursor(x, y);
        x += kInterfaceOffsetX;
        y += kInterfaceOffsetY;
        // A window that would cross the right or bottom edge flips to the other side of the
        // cursor: at x 700, width 160 and screen 800, 860 is too far and x becomes 540.
        if (x + m_siWidth > screenW) x -= m_siWidth;
        if (y + m_siHeight > screenH) y -= m_siHeight;
    } else {
        // A drop ignores the cursor and opens 40 right of the centre: width 160 on a screen of 800
        // gives x 360.
        x = (screenW - m_siWidth) / 2 + 40;
        y = (screenH - m_siHeight) / 2;
    }
    SetRect(static_cast<SI16>(x), static_cast<SI16>(y), m_siWidth, m_siHeight);
    if (m_pQuestion) m_pQuestion->SetText(GetTxtFromMgr(m_siMode == MODE_SPLIT ? TEXT_SPLIT : TEXT_DROP), platform::DT_LEFT);
    const cltItemManager* items = Items();
    const char* name = item && items ? items->GetName(item->siUnique) : nullptr;
    SetTitle(name ? name : "", m_uiTitleColor, 13, 0, 0);
    Show(true);
}

void CNSelectItemCountDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == ID_CANCEL && event == EVENT_BUTTON_CLICKED) {
        Close();
        return;
    }
    if ((controlId == ID_SUBMIT && event == EVENT_BUTTON_CLICKED) || (controlId == ID_INPUT && event == EVENT_EDITBOX_ENTER))
        Submit();
}

void CNSelectItemCountDlg::Submit() {
    if (m_bClosing) return;
    const char* text = m_pInput ? m_pInput->GetText() : nullptr;
    char* end = nullptr;
    const long value = text && *text ? std::strtol(text, &end, 10) : 0;
    // Empty text leaves end null and "12a" leaves it on the letter, so neither is a number. With a
    // total of 20, "20" passes while "0" and "21" do not.
    const bool number = end && *end == 0;
    if (number && value > 0 && value <= m_siTotal) {
        if (m_siMode == MODE_SPLIT) Split(static_cast<SI32>(value));
        else Drop(static_cast<SI32>(value));
    }
    // A refused count closes the window too, without a notice.
    Close();
}

// The count may equal the whole stack. Nothing is changed locally; only the request goes out.
void CNSelectItemCountDlg::Split(SI32 count) {
    const SI32 target = FreeSlot();
    cltCommonLogic* c = ClientLogic();
    if (target < 0 || !c) return;
    sSplitItemBody body = {};
    body.siSource = static_cast<SI16>(m_siSlot);
    body.siTarget = static_cast<SI16>(target);
    body.siCount = count;
    cltMsg msg(MSG_SPLIT_ITEM, sizeof body, &body);
    c->SendMsg(msg);
}

void CNSelectItemCountDlg::Drop(SI32 count) {
    cltCommonLogic* c = ClientLogic();
    const cltCharClient* me = Player();
    const cltItem* live = PersonItem(m_siSlot);
    if (!c || !me || !live) return;
    const cltMapManager* maps = MainManager<cltMapManager>(c);
    const cltMapCommon* map = maps ? maps->GetCurrentMap() : nullptr;
    const SI32 x = me->GetX(), y = me->GetY();
    // a tile off the map has no collision to read: the drop stops there
    if (!map || !map->IsInMap(x, y)) {
        HeadText(TEXT_OFF_MAP);
        return;
    }
    if (map->GetCollision(x, y, kBlockedTile)) {
        HeadText(TEXT_BLOCKED);
        return;
    }
    sDropItemBody body = {};
    body.siSlot = m_siSlot;
    body.clItem = *live;
    // The count is set on the copy in the message, so the player's own item stays as it is. A
    // count of 12000 would go out as 10000.
    body.clItem.SetItemNum(count > kMaxCount ? kMaxCount : count);
    // With this switch on no drop request is sent from here, even if the destroy window doesn't
    // open.
    if (c->IsCountrySwitch(Switch_DestroyDropItem)) {
        if (auto* destroy = DialogHost().OpenDialogFace<cltDestroyItemFace>(DLG_DESTROYITEM)) {
            UI8 bytes[sItemAction::kItemSize];
            std::memcpy(bytes, &body.clItem, sizeof bytes);
            destroy->SetItem(m_siSlot, bytes);
        }
        return;
    }
    cltMsg msg(MSG_DROP, sizeof body, &body);
    c->SendMsg(msg);
}

void CNSelectItemCountDlg::Close() {
    // Set before the delete, so a further Submit on this dialog returns at once and can't send a
    // second request.
    m_bClosing = true;
    DeleteDialog();
}
