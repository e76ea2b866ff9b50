// The inventory windows' item operations: picking up and putting down, dragging and dropping, the
// equip, use and drop questions, and the hand-off to the making window.
#include <cstring>
#include <string>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "NLib/NotBuilt.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/dialogtable/MakingFaces.h"
#include "client/dialogtable/MallFaces.h"
#include "client/dialogtable/QuestFaces.h"
#include "common/characters/cltCharClient.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg0300Inventory.h"
#include "common/protocol/Msg5700Quest.h"
#include "common/protocol/Msg6800Service.h"
#include "common/records/cltPItemInfo.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltQuestManager.h"
#include "dialogs/menus/CNNewInventoryDlg.h"
#include "dialogs/menus/present/CNTreasureBoxDlg.h"
#include "dialogs/menus/CNSelectItemCountDlg.h"
#include "dialogs/menus/InventoryCommon.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListView.h"
#include "platform/UiMsg.h"
#include "common/records/DialogIndexEntry.h"
#include "common/records/DialogIndexMall.h"
#include "common/records/DialogIndexQuest.h"
#include "common/records/DialogIndexTrade.h"

using namespace inventory;

namespace {

// Refuse passes its title on as a number and looks up its text, while the message boxes take both
// title and text already looked up.
enum : SI32 {
    TEXT_SHOP_TITLE = 1891,
    TEXT_SHOP_OPEN = 10038,
    TEXT_BAG_TITLE = 1165,
    TEXT_BAG_FULL = 1166,
    TEXT_BAG_SELF_TITLE = 1167,
    TEXT_BAG_SELF = 1168,
    TEXT_SEALED_TITLE = 5662,
    TEXT_SEALED = 5663,
    TEXT_KIND_TITLE = 6023,
    TEXT_KIND = 6024,
    TEXT_USE_TITLE = 1143,
    TEXT_USE_ASK = 1142,
    TEXT_UNSEAL_TITLE = 5661,
    TEXT_UNSEAL_ASK = 5660,
    TEXT_DROP_TITLE = 5261,
    TEXT_DROP_ASK = 5262,
    TEXT_DROP_ACTIVE = 5899,
    TEXT_DROP_NAMED = 8571,
    TEXT_NEED_TITLE = 5614,
    TEXT_NEED = 6634,
    TEXT_STUMP = 8797,
    TEXT_STORAGE_TITLE = 512,
    TEXT_STORAGE_RUNNING = 8769,
    TEXT_SERVICE_TITLE = 7863,
    TEXT_SERVICE_FOREVER = 7865,
    TEXT_SERVICE_RUNNING = 7864,
    TEXT_SPECIAL_ASK = 6919,
    TEXT_MAKING_TITLE = 5927,
    TEXT_NOT_ENCHANTABLE = 5928,
    TEXT_NO_ENCHANT_ITEM = 5929,
    TEXT_SAME_SLOT = 5930,
    TEXT_OTHER_UNIQUE = 5931,
    TEXT_WRONG_ELEMENT = 5932,
    TEXT_ELEMENT_TITLE = 7940,
    TEXT_ELEMENT_LIMIT = 7949,
};
// Indexed by the kind of AskSpecialUse less one, so kind 3 takes the title 7914.
constexpr SI32 kSpecialTitles[4] = {4381, 10157, 7914, 8785};
// The number goes out with a message box and comes back in RetMsgBox, where it selects the action.
// MSGBOX_SPECIAL_INFO has no case there, because that box tells something and asks nothing.
enum : SI16 { MSGBOX_USE = 1, MSGBOX_DROP = 2, MSGBOX_UNSEAL = 3, MSGBOX_SPECIAL = 4, MSGBOX_SPECIAL_INFO = 5 };
// Counted in months of 30 days with month and day from zero: 255 * 360 + 11 * 30 + 29 = 92159.
// AskSpecialUse compares end dates with it.
constexpr SI32 kPermanentDate = 92159;  // year 255, month 12, day 30
// An item of this type is used only after a question, see UseItem.
constexpr SI32 kTypeAsk = 19;
// An item of this type put on a filled cell is applied to the item there instead of changing
// places with it, see PutDown.
constexpr SI32 kTypeApply = 37;
constexpr SI32 kEnchantQuest = 91;
constexpr SI32 kSelectSound = 1;

// The main window's index is tested by itself; the horse and bag windows are taken as one run of
// numbers, so a new index placed inside that run would count as an inventory window too.
bool IsInventoryIndex(SI32 id) {
    return id == CNNewInventoryDlg::kMainIndex || (id >= CNNewInventoryDlg::kHorseIndex && id <= CNNewInventoryDlg::kBag2Index);
}

// Null when the window is not there, and also when the dialog under that index is of another
// class.
CNNewInventoryDlg* Window(SI16 index) {
    cltCommonLogic* c = ClientLogic();
    return c ? dynamic_cast<CNNewInventoryDlg*>(DialogHost().GetDialog(index)) : nullptr;
}

// An empty cell or a missing item manager gives 0, which lies outside the type ranges tested
// below, since those start at 1.
SI32 TypeOf(const cltItem& item) {
    const cltItemManager* items = Items();
    return items && item.siUnique != 0 ? items->GetItemType(item.siUnique) : 0;
}

// Bit 0 of the item's attributes. Items with it are handled as single pieces: they are not split,
// and dropping them asks at once instead of opening the count input.
bool IsObjectItem(const cltItem& item) {
    const cltItemManager* items = Items();
    return items && (items->GetItemAtb(item.siUnique) & 1) != 0;
}

CInterfaceMgr* Mgr() {
    cltCommonLogic* c = ClientLogic();
    return c ? MainManager<CInterfaceMgr>(c) : nullptr;
}

void ReleaseHold() {
    if (CInterfaceMgr* mgr = Mgr()) mgr->ReleaseImageCapture();
}

// Reuses the count input if it is already there. The caller still has to call Open with a mode,
// and in the drag style SetSlot before that, as no slot is held then.
CNSelectItemCountDlg* OpenCountInput() {
    cltCommonLogic* c = ClientLogic();
    if (!c) return nullptr;
    if (!DialogHost().GetDialog(CNSelectItemCountDlg::kIndex)) DialogHost().CreateInterface(CNSelectItemCountDlg::kIndex, false);
    return dynamic_cast<CNSelectItemCountDlg*>(DialogHost().GetDialog(CNSelectItemCountDlg::kIndex));
}

cltMakingWindowFace* Making() {
    cltCommonLogic* c = ClientLogic();
    return c ? DialogHost().GetDialogFace<cltMakingWindowFace>(DLG_NEWMAKEITEM) : nullptr;
}

// A value of 0 or more means that a summon is selected in the equipment window, so equipment slots
// then refer to the summon. The answer is -1 when that window is closed.
SI16 EquipSelector() {
    cltCommonLogic* c = ClientLogic();
    const auto* equip = c ? DialogHost().GetDialogFace<cltCharStatusEquipFace>(DLG_CHARSTATUSEQUIP) : nullptr;
    return equip ? equip->GetSummonSelector() : -1;
}

// The pile test belongs to an item, so a temporary one is made from the number.
bool IsPile(SI32 unique) {
    cltItem item;
    item.InitUnique(unique);
    return item.IsPileItem();
}

}  // namespace

// ---- the queue ----

bool CNNewInventoryDlg::PopOperation(sItemAction* action) {
    // Actions leave in the order they came in. On an empty queue the caller's action stays
    // untouched.
    if (!action || m_Queue.empty()) return false;
    *action = m_Queue.front();
    m_Queue.pop_front();
    return true;
}

// The meaning of the values depends on the code. Use, drop and unseal put the slot in value; moves
// and exchanges pack both slots into it; an apply also needs value8 for the target slot and
// value12 for the held item's unique.
void CNNewInventoryDlg::Queue(SI16 code, SI32 value, const cltItem* item, SI32 value8, SI32 value12) {
    sItemAction a = {};
    a.siCode = code;
    a.siValue = value;
    a.siValue8 = value8;
    a.siValue12 = value12;
    // The item is copied as bytes, so the queued action keeps the state at the time of the request
    // even if the cell changes before it is popped. Without an item the bytes stay zero.
    if (item) std::memcpy(a.uiItem, item, sItemAction::kItemSize);
    m_Queue.push_back(a);
}

// For actions that arrive ready made; they share the queue, and so the order, with those built by
// Queue.
bool CNNewInventoryDlg::PushOperation(const sItemAction& action) {
    m_Queue.push_back(action);
    return true;
}

// ---- the events ----

void CNNewInventoryDlg::OnEvent(SI32 event, SI32 controlId, bool handedOn) {
    if (controlId != ID_LIST) {
        OnButton(event, controlId);
        return;
    }
    OnListEvent(event, handedOn);
}

// Succeeds only when the dialog under the cursor is an inventory window and a control of it is
// hit. The control is set to null first, so a caller finds no old pointer after a failure.
CNNewInventoryDlg* CNNewInventoryDlg::InventoryAtCursor(CControllerObj** control) const {
    if (control) *control = nullptr;
    CInterfaceMgr* mgr = Mgr();
    CDialogController* dialog = nullptr;
    CControllerObj* under = nullptr;
    if (!mgr || !mgr->DialogAtCursor(&dialog, &under)) return nullptr;
    auto* window = dynamic_cast<CNNewInventoryDlg*>(dialog);
    if (!window || !under) return nullptr;
    if (control) *control = under;
    return window;
}

void CNNewInventoryDlg::OnListEvent(SI32 event, bool handedOn) {
    // one press or release is handled once: by the inventory window under the cursor when that is
    // another one, else here
    if (!handedOn) {
        CControllerObj* under = nullptr;
        CNNewInventoryDlg* other = InventoryAtCursor(&under);
        if (other && other != this && under && under->m_siId == ID_LIST) {
            // Passing true stops the other window from looking again, so an event is handed on at
            // most once.
            other->OnListEvent(event, true);
            return;
        }
    }
    // Two styles share these events. Without the switch, a press and release on one cell pick the
    // item up and the next press puts it down. With it, a release starts a drag, whose end comes
    // back through OnDrop.
    const bool drag = Switch(Switch_ClickAndDrop);
    switch (event) {
        case EVENT_LISTVIEW_LBUTTONDOWN:
            if (!drag) ClickPress();
            return;
        case EVENT_LISTVIEW_LBUTTONUP:
            if (drag) DragRelease();
            else ClickRelease();
            return;
        case EVENT_LISTVIEW_RBUTTONDOWN:
            // The right press gives up a held item: selection, held slot and cursor image go
            // together, since a later press tests both the slot and the image.
            if (GetHeldSlot() < 0) return;
            if (m_pList) m_pList->ClearSelection();
            SetHeldSlot(-1);
            ReleaseHold();
            return;
        case EVENT_LISTVIEW_RBUTTONUP: {
            const SI32 slot = m_pList ? m_pList->GetHitIndex() : -1;
            if (slot < 0 || GetCopy(slot).siUnique == 0) return;
            // A sealed item cannot be used yet, so the same click offers to unseal it instead.
            if (GetCopy(slot).IsNotEnchanted(Items())) AskUnseal(slot);
            else UseItem(slot);
            return;
        }
        case EVENT_LISTVIEW_DBCLICKED:
            // The first click of the pair may already have put the item's image on the cursor, so
            // that is taken off before the item is equipped.
            ReleaseHold();
            OnDoubleClick(m_pList ? m_pList->GetSelectedIndex() : -1);
            return;
        default: return;
    }
}

// First half of the click style. With nothing held, the press notes the cell and ClickRelease
// decides whether the item is picked up; with an item on the cursor, the press puts it down.
void CNNewInventoryDlg::ClickPress() {
    const cltCharClient* me = Player();
    // While a personal shop is open no item may be picked up or put down by clicking.
    if (me && (me->uiPersonalShop[0] == 1 || me->uiPersonalShop[1] == 1)) {
        Refuse(TEXT_SHOP_TITLE, TEXT_SHOP_OPEN);
        return;
    }
    cltCommonLogic* c = ClientLogic();
    // A count input left from an earlier click is closed before the held slot can change.
    if (c && DialogHost().GetDialog(CNSelectItemCountDlg::kIndex)) DialogHost().GetDialog(CNSelectItemCountDlg::kIndex)->DeleteDialog();
    if (GetHeldSlot() < 0) {
        const SI32 slot = m_pList ? m_pList->GetHitIndex() : -1;
        SetHeldSlot(static_cast<SI16>(slot));
        // Noted apart from the held slot, so that ClickRelease can tell whether the button came up
        // over the same cell. Over no cell both become -1.
        m_siPressedSlot = static_cast<SI16>(slot);
        return;
    }
    CInterfaceMgr* mgr = Mgr();
    // A slot can be held without an image, as after a Ctrl click that opened the count input. Such
    // a press puts nothing down, and its release clears the slot.
    if (mgr && mgr->IsImageCapture()) PutDown();
}

// Completes a pick-up if the button comes up over the cell it went down on. Pressed on 30 and
// released on 31, the hold ends; released on 30, slot 30 stays held and its image follows the
// cursor.
void CNNewInventoryDlg::ClickRelease() {
    const SI32 slot = m_pList ? m_pList->GetHitIndex() : -1;
    const bool onPressed = slot >= 0 && slot == m_siPressedSlot;
    // Cleared at once, so the release after a put-down press finds -1, counts as not on the
    // pressed cell and ends the hold.
    m_siPressedSlot = -1;
    if (!onPressed || GetCopy(slot).siUnique == 0) {
        SetHeldSlot(-1);
        return;
    }
    SetHeldSlot(static_cast<SI16>(slot));
    const cltItem& item = GetCopy(slot);
    cltCommonLogic* c = ClientLogic();
    // With Ctrl held a countable item goes to the count input for splitting. The slot stays held,
    // but no image is captured.
    if (c && ClientCore()->IsKeyHeld(platform::VK_CONTROL) && !IsObjectItem(item)) {
        if (CNSelectItemCountDlg* count = OpenCountInput()) count->Open(CNSelectItemCountDlg::MODE_SPLIT);
        return;
    }
    cltItemManager* items = Items();
    SI32 image = 0, frame = 0;
    if (!items || !items->GetItemGImgNum(item.siUnique, image, frame)) return;
    items->PlayItemSound(item.siUnique, kSelectSound);
    if (CInterfaceMgr* mgr = Mgr()) mgr->SetImageCapture(static_cast<SI16>(image), static_cast<SI16>(frame));
}

// Second press of the click style. It works out from the dialog and control under the cursor what
// is meant: a drop on the ground, a cell or equipment slot as target, or a part of the making
// window.
void CNNewInventoryDlg::PutDown() {
    const SI16 held = GetHeldSlot();
    CInterfaceMgr* mgr = Mgr();
    cltCommonLogic* c = ClientLogic();
    if (!mgr || !c || held < 0) return;
    CDialogController* dialog = nullptr;
    CControllerObj* control = nullptr;
    if (!mgr->DialogAtCursor(&dialog, &control)) {
        SI32 x = 0, y = 0;
        // Outside the client area the press means nothing and the item stays held. Valid positions
        // run from 0 to the size less one.
        const bool overClient = ClientCore()->GetCursorPos(x, y) && x >= 0 && y >= 0 && x < c->GetScreenXSize() &&
                                y < DialogHost().GetScreenYSize();
        if (!overClient) return;
        const cltItem& item = GetCopy(held);
        // There is no amount to choose for an object item, nor for a single piece when the switch
        // for destroying dropped items is on, so these go straight to the question. Others enter a
        // count first.
        if (IsObjectItem(item) || (Switch(Switch_DestroyDropItem) && item.siItemNum <= 1)) {
            AskDrop(held);
        } else if (CNSelectItemCountDlg* count = OpenCountInput()) {
            count->Open(CNSelectItemCountDlg::MODE_DROP);
        }
        if (m_pList) m_pList->ClearSelection();
        SetHeldSlot(-1);
        ReleaseHold();
        return;
    }
    if (!control) return;

    // At most one of the two gets a value. If neither does, the press just ends the hold.
    SI32 target = -1, part = -1;
    auto* window = dynamic_cast<CNNewInventoryDlg*>(dialog);
    const SI16 id = control->m_siId;
    const cltPersonInfo* person = Person();
    if (window && id == ID_LIST) {
        target = window->GetList() ? window->GetList()->GetHitIndex() : -1;
    } else if (window && id >= ID_HORSE_TARGET && id <= ID_BAG2_TARGET) {
        // Indexed by the distance from ID_HORSE_TARGET, so the three control ids must stay
        // consecutive and in this order.
        static constexpr SI32 kSection[3] = {INVSECTION_HORSE, INVSECTION_BAG1, INVSECTION_BAG2};
        const bool open = id == ID_HORSE_TARGET ? HasHorse() : HasBag(id == ID_BAG1_TARGET ? 10 : 13);
        SI32 pos = -1;
        // CanAddInv looks for a place in that section and reports it in pos. Without room, a horse
        // or the bag, target stays -1 and nothing is moved.
        if (open && person &&
            person->clCharItem.CanAddInv(Items(), kSection[id - ID_HORSE_TARGET], &GetCopy(held), nullptr, &pos, nullptr,
                                         nullptr, nullptr))
            target = pos;
    } else if (!window && id >= 29 && id <= 42) {
        // These controls stand for equipment slots 0 to 13 in order, so control 34 is slot 5.
        target = id - 29;
    } else if (!window) {
        // The making window's fields become the part numbers of HandToMaking: material, tool, item
        // to enchant, enchanting material and element.
        switch (id) {
            case 71: part = 1; break;
            case 72: part = 2; break;
            case 76: part = 3; break;
            case 77: part = 4; break;
            case 78: part = 5; break;
            default: break;
        }
    }
    // A summon left from an earlier action must not turn this move into one for its equipment, so
    // the value is reset and read again only for an equipment target.
    m_siSummonTarget = -1;
    if (target >= 0 && target < kEquipSlots && HasDialog(DLG_CHARSTATUSEQUIP)) m_siSummonTarget = EquipSelector();

    if (target >= 0) {
        const SI32 type = TypeOf(GetCopy(held));
        // slot 25 is a cell of the main section here; only the equip slot's answer 25 means none
        const bool pointed = target >= kEquipSlots || ((target == 2 || target == 8) && type >= 1 && type <= 5) ||
                             ((target == 4 || target == 5) && type == 12) || type == kTypeApply;
        const SI32 effective = pointed ? target : GetEquipSlot(held);
        if (pointed || effective != kNoEquipSlot) {
            if (m_siSummonTarget >= 0) {
                // For a summon the slot pointed at is used as it is. Whether it is free is checked
                // in DropMove against the summon's equipment, since GetCopy shows the person's.
                PutHeldItem(target);
            } else if (GetCopy(effective).siUnique == 0) {
                PutHeldItem(effective);
            } else if (type == kTypeApply) {
                // The action carries the item being changed, not the held one: value is the held
                // slot, value8 the target slot and value12 the held item's unique. An item is not
                // applied to itself.
                if (effective != held)
                    Queue(ITEMACTION_APPLY, held, &GetCopy(effective), effective, GetCopy(held).siUnique);
            } else {
                SwapHeldItem(effective);
            }
        }
    } else if (part > 0) {
        HandToMaking(part);
    }
    // Reached whether or not something was moved, so a refused move also takes the item off the
    // cursor.
    if (m_pList) m_pList->ClearSelection();
    SetHeldSlot(-1);
    ReleaseHold();
}

// In the drag style the release over a filled cell either opens the split input, with Ctrl, or
// starts the drag.
void CNNewInventoryDlg::DragRelease() {
    const SI32 slot = m_pList ? m_pList->GetHitIndex() : -1;
    if (slot < 0 || GetCopy(slot).siUnique == 0) return;
    cltCommonLogic* c = ClientLogic();
    if (c && ClientCore()->IsKeyHeld(platform::VK_CONTROL)) {
        if (IsObjectItem(GetCopy(slot))) return;
        if (CNSelectItemCountDlg* count = OpenCountInput()) {
            // No slot is held in this style, so the count input is told which one is meant.
            count->SetSlot(slot);
            count->Open(CNSelectItemCountDlg::MODE_SPLIT);
        }
        return;
    }
    // The drag is given the address of the window's copy, so the copy is brought up to date first.
    if (IsItemChanged()) Refresh();
    if (CInterfaceMgr* mgr = Mgr()) mgr->StartDrag(&GetCopy(slot), m_siDialogId, ID_LIST, slot, 0, 0, 0);
}

// The result says whether the drag was dealt with, not whether something moved: dropping on the
// source cell also gives true. False means that the kind, the source window or the place is not
// one handled here.
bool CNNewInventoryDlg::OnDrop(sDragItem* drag) {
    if (!drag || drag->siKind != DRAGITEM_KIND_ITEM || !m_pList) return false;
    const SI32 target = m_pList->GetHitIndex();
    if (target < 0) return false;
    const SI32 source = drag->siSourceSlot;
    if (IsInventoryIndex(drag->siSourceDialogId)) {
        if (source == target) return true;
        // A filled target changes places with the source, an empty one just receives it.
        if (GetCopy(target).siUnique != 0) DropSwap(source, target);
        else DropMove(source, target);
        return true;
    }
    if (drag->siSourceDialogId == DLG_CHARSTATUSEQUIP) {
        m_siSummonTarget = EquipSelector();
        // the equipment window's own move and exchange
        cltCommonLogic* c = ClientLogic();
        auto* equip = c ? DialogHost().GetDialogFace<cltCharStatusEquipFace>(DLG_CHARSTATUSEQUIP) : nullptr;
        if (!equip) return true;
        // With a summon selected the equipment window's move is used even onto a filled cell;
        // without one a filled cell means an exchange. The two calls take their slots in opposite
        // order: source first for the move, inventory cell first for the exchange.
        if (m_siSummonTarget >= 0 || GetCopy(target).siUnique == 0) equip->MoveItem(drag->siSourceSlot, target);
        else equip->ExchangeItem(target, drag->siSourceSlot);
        return true;
    }
    return false;
}

void CNNewInventoryDlg::DropOutside(const cltItem& item, SI32 slot) {
    // The cell may have changed during the drag. The drop goes on only if it still holds the same
    // item.
    if (slot < 0 || slot >= kSlots || !GetCopy(slot).IsSame(&item, true)) return;
    if (IsObjectItem(item)) {
        AskDrop(slot);
        return;
    }
    if (CNSelectItemCountDlg* count = OpenCountInput()) {
        count->SetSlot(slot);
        count->Open(CNSelectItemCountDlg::MODE_DROP);
    }
}

// ---- equipping and moving ----

SI32 CNNewInventoryDlg::GetEquipSlot(SI32 slot) const {
    const cltItem& item = GetCopy(slot);
    const SI32 type = TypeOf(item);
    // An item already in the preferred slot does not count as an obstacle to itself, else it would
    // be sent to the second slot of the pair.
    const bool taken2 = GetCopy(2).siUnique != 0 && slot != 2;
    const bool taken5 = GetCopy(5).siUnique != 0 && slot != 5;
    if (type == 7) return 0;
    if (type == 8) return 1;
    // These share slots 2 and 8, with 2 first: a type 3 item goes to 8 once 2 is filled. As pile
    // items are caught here, the types in the switch below matter only for items that do not pile.
    if ((type >= 1 && type <= 6) || type == 30 || item.siUnique == 10090 || item.siUnique == 10100 || item.IsPileItem())
        return taken2 ? 8 : 2;
    switch (type) {
        case 11: return 3;
        case 12: return taken5 ? 4 : 5;
        case 9: return 6;
        case 10: return 7;
        case 16: return 9;
        // The two bag slots, with 10 first. When both are filled the answer is 13, so the second
        // bag is the one exchanged.
        case 13: return GetCopy(10).siUnique != 0 ? 13 : 10;
        case 14: return 11;
        case 15: return 12;
        default: return kNoEquipSlot;
    }
}

// A summon has one fixed slot per type, without the second choices of GetEquipSlot: types 1 to 6
// always take 2 and pile items 8. Types 11 to 15 get no slot unless the item piles.
SI32 CNNewInventoryDlg::GetSummonEquipSlot(SI32 slot) const {
    const cltItem& item = GetCopy(slot);
    const SI32 type = TypeOf(item);
    if (type >= 1 && type <= 6) return 2;
    switch (type) {
        case 7: return 0;
        case 8: return 1;
        case 9: return 6;
        case 10: return 7;
        case 16: return 9;
        default: return item.IsPileItem() ? 8 : kNoEquipSlot;
    }
}

// Judges by the item number, without a cell. The set is not that of GetEquipSlot: types 13, 16 and
// 30 have a slot there but do not count here by type, while 39 counts here.
bool CNNewInventoryDlg::IsEquipItem(SI32 unique) const {
    if (IsPile(unique) || unique == 10090 || unique == 10100 || unique == 17100 || unique == 17150) return true;
    const cltItemManager* items = Items();
    const SI32 type = items ? items->GetItemType(unique) : 0;
    return (type >= 1 && type <= 12) || type == 14 || type == 15 || type == 39;
}

// The bag in slot 10 owns cells 55 to 66 and the bag in 13 owns 67 to 78. A bag may not go into
// its own cells, nor be moved while one of them is filled. Other sources pass. On false the player
// has already been told.
bool CNNewInventoryDlg::CheckBagMove(SI32 from, SI32 target) const {
    SI32 first = 0, last = -1;
    if (from == 10) first = 55, last = 66;
    else if (from == 13) first = 67, last = 78;
    else return true;
    // Tested before the contents, so moving bag 10 to cell 60 gives the notice about the bag
    // itself even when it is filled.
    if (target >= first && target <= last) {
        Refuse(TEXT_BAG_SELF_TITLE, TEXT_BAG_SELF);
        return false;
    }
    for (SI32 slot = first; slot <= last; ++slot)
        if (GetCopy(slot).siUnique != 0) {
            Refuse(TEXT_BAG_TITLE, TEXT_BAG_FULL);
            return false;
        }
    return true;
}

// With nothing held the slot is -1, which DropMove turns away in its range check.
void CNNewInventoryDlg::PutHeldItem(SI32 target) { DropMove(GetHeldSlot(), target); }

// Queues a move after the checks that can be made on the client. The window's copy is not changed
// here; the request waits in the queue for PopOperation.
void CNNewInventoryDlg::DropMove(SI32 from, SI32 target) {
    if (from < 0 || from >= kSlots || target < 0 || target >= kSlots) return;
    if (!CheckBagMove(from, target)) return;
    const cltItem* there = &GetCopy(target);
    const cltPersonInfo* person = Person();
    // With a summon selected, equipment targets are looked up in the summon's list. If there is no
    // such list the slot counts as free.
    if (m_siSummonTarget >= 0 && target < kEquipSlots && person) {
        const cltItemList15* equip = person->clSummonInfo.GetEquipItems(m_siSummonTarget);
        there = equip ? &equip->clItem[target] : nullptr;
    }
    cltItemManager* items = Items();
    // A filled target is accepted only if its item can pile; otherwise the move ends without a
    // notice.
    if (there && there->siUnique != 0 && !there->CanPile(items)) return;
    const cltItem& item = GetCopy(from);
    // Only wearing an item has these conditions: it must be unsealed and fit the character's kind.
    // A sealed item can still be moved between ordinary cells.
    if (target < kEquipSlots) {
        if (item.IsNotEnchanted(items)) {
            Refuse(TEXT_SEALED_TITLE, TEXT_SEALED);
            return;
        }
        const cltCharClient* me = Player();
        if (items && items->GetItemInfo(item.siUnique) && me && !item.CanUseByKind(items, me->GetKind())) {
            Refuse(TEXT_KIND_TITLE, TEXT_KIND);
            return;
        }
    }
    if (items) items->PlayItemSound(item.siUnique, kSelectSound);
    // Both slots travel in one value, the source in the low 16 bits and the target above: from 30
    // to 2 gives 30 + 2 * 65536 = 131102.
    Queue(ITEMACTION_EQUIP, (from & 0xFFFF) | (target << 16), &item);
}

// The exchange for a held item, used when the target is filled. The slots are packed as in
// DropMove, but the action code is another.
void CNNewInventoryDlg::SwapHeldItem(SI32 target) {
    const SI32 from = GetHeldSlot();
    if (from < 0 || target < 0 || target >= kSlots) return;
    if (!CheckBagMove(from, target)) return;
    cltItemManager* items = Items();
    const cltItem& item = GetCopy(from);
    // The held item is the one that ends up in the equipment slot, so its seal is the one checked.
    if (target < kEquipSlots && item.IsNotEnchanted(items)) {
        Refuse(TEXT_SEALED_TITLE, TEXT_SEALED);
        return;
    }
    if (items) items->PlayItemSound(item.siUnique, kSelectSound);
    Queue(ITEMACTION_USEINPLACE, (from & 0xFFFF) | (target << 16), &item);
}

void CNNewInventoryDlg::DropSwap(SI32 from, SI32 target) {
    if (from < 0 || from >= kSlots || target < 0 || target >= kSlots) return;
    if (!CheckBagMove(from, target)) return;
    cltItemManager* items = Items();
    // Here the source can be an equipment slot. The target's item would then be put on in return,
    // so it is that item which must be unsealed.
    if (from < kEquipSlots && GetCopy(target).IsNotEnchanted(items)) {
        Refuse(TEXT_SEALED_TITLE, TEXT_SEALED);
        return;
    }
    const cltItem& item = GetCopy(from);
    if (items) items->PlayItemSound(item.siUnique, kSelectSound);
    Queue(ITEMACTION_USEINPLACE, (from & 0xFFFF) | (target << 16), &item);
}

// Equips the item in the cell. The slot is held for the length of the call because PutHeldItem and
// SwapHeldItem take their source from it, and is let go at the end.
void CNNewInventoryDlg::OnDoubleClick(SI32 slot) {
    if (slot < 0) {
        SetHeldSlot(-1);
        return;
    }
    SetHeldSlot(static_cast<SI16>(slot));
    m_siSummonTarget = HasDialog(DLG_CHARSTATUSEQUIP) ? EquipSelector() : -1;
    // While the personal shop window is open a double click equips nothing.
    if (!HasDialog(DLG_PERSONALSHOPNEW)) {
        const SI32 t = GetEquipSlot(slot);
        if (t != kNoEquipSlot) {
            // An item must have a slot for the person before the summon's slot is asked for. The
            // person's equipment is not looked at in this branch; DropMove checks the summon's.
            if (m_siSummonTarget >= 0) {
                const SI32 t2 = GetSummonEquipSlot(slot);
                if (t2 != kNoEquipSlot) PutHeldItem(t2);
            } else if (GetCopy(t).siUnique == 0) {
                PutHeldItem(t);
            } else if (TypeOf(GetCopy(slot)) != kTypeApply) {
                SwapHeldItem(t);
            }
        }
    }
    if (m_pList) m_pList->ClearSelection();
    SetHeldSlot(-1);
}

// ---- using ----

void CNNewInventoryDlg::UseItem(SI32 slot) {
    if (slot < 0 || slot >= kSlots || GetCopy(slot).siUnique == 0) return;
    const cltItem& item = GetCopy(slot);
    if (TypeOf(item) == kTypeAsk) {
        cltCommonLogic* c = ClientLogic();
        if (c) {
            // Two bytes of slot followed by the item record. RetMsgBox reads the same layout, so
            // the two have to change together.
            UI8 data[2 + sItemAction::kItemSize];
            const SI16 s = static_cast<SI16>(slot);
            std::memcpy(data, &s, 2);
            std::memcpy(data + 2, &item, sItemAction::kItemSize);
            sMsgBox box = {};
            box.Set(this, GetTxtFromMgr(TEXT_USE_TITLE), GetTxtFromMgr(TEXT_USE_ASK), 1, MSGBOX_USE);
            DialogHost().PushMsgBox(&box, data, sizeof data);
        }
    } else {
        UseSpecial(slot, item.siUnique);
    }
    SetHeldSlot(-1);
}

// Chooses by item number what a use means: opening a window, asking a question or, for numbers
// without a branch of their own, queueing the plain use.
void CNNewInventoryDlg::UseSpecial(SI32 slot, SI32 unique) {
    cltCommonLogic* c = ClientLogic();
    if (!c) return;
    const cltItem& item = GetCopy(slot);
    auto in = [unique](std::initializer_list<SI32> list) {
        for (SI32 u : list)
            if (u == unique) return true;
        return false;
    };
    // The gaps in the ranges matter. 13325 and 13340 have their own branches below, while 13334
    // and 13339 fall through to the plain use at the end.
    const bool treasure = in({7975, 13002, 13005, 13015, 13021, 13028, 13341, 13342}) ||
                          (unique >= 13300 && unique <= 13324) || (unique >= 13326 && unique <= 13333) ||
                          (unique >= 13335 && unique <= 13338);
    // Creates a window only if it is missing, so using the item again does not make a second one.
    auto open = [](SI16 index) {
        if (!DialogHost().GetDialog(index)) DialogHost().CreateInterface(index, false);
    };
    const cltCharClient* me = Player();
    // Worked out once for the branches that depend on it; without a player character it counts as
    // not met.
    const bool needMet = me && me->CheckItemNeed(1, 5);
    if (treasure) {
        // a box starts only while the window is free; its use goes into the main window's queue
        open(DLG_TREASUREBOX);
        if (auto* box = dynamic_cast<CNTreasureBoxDlg*>(DialogHost().GetDialog(DLG_TREASUREBOX)); box && box->IsFree())
            box->Start(slot, &item, kMainIndex);
    } else if (unique == 13325) {
        if (auto* box = DialogHost().OpenDialogFace<cltBigItemBoxFace>(DLG_OPENBIGITEMBOX)) box->SetBox(static_cast<SI16>(slot), item);
    } else if (unique == 13340) {
        // A select box still open from an earlier use is destroyed first, so the new one does not
        // carry over its state.
        if (CDialogBase* box = DialogHost().GetDialog(DLG_NEWSELECTBOX)) DialogHost().DestroyInterface(box);
        if (auto* box = DialogHost().OpenDialogFace<cltNewSelectBoxFace>(DLG_NEWSELECTBOX)) box->Open(static_cast<SI16>(unique));
    } else if (in({13602, 13603, 13604, 13605, 13622})) {
        // The older window opens without a condition; the newer one requires the need to be met
        // and otherwise gives a notice.
        if (!Switch(Switch_Gacha_Reform)) open(DLG_GACHA);
        else if (needMet) open(DLG_GACHANEW);
        else Refuse(TEXT_NEED_TITLE, TEXT_NEED);
    } else if (unique == 13630) {
        if (needMet) open(DLG_GACHA2);
        else Refuse(TEXT_NEED_TITLE, TEXT_NEED);
    } else if (unique == 13634) {
        if (Switch(Switch_Elixir)) {
            open(DLG_ELIXIRUSE);
            if (auto* use = DialogHost().GetDialogFace<cltElixirUseFace>(DLG_ELIXIRUSE)) use->SetElixirItem(unique);
        }
    } else if (unique == 24080) {
        // no message gives the client the campaign flag that allows the stump
        NotBuilt("cltClient election flag field (missing)");
        Refuse(TEXT_NEED_TITLE, TEXT_STUMP);
    } else if (in({24094, 24096, 24097, 24098, 24102})) {
        // The last argument is the kind, which picks the question's title; kind 1 also checks for
        // a service that is already running.
        AskSpecialUse(unique, 1);
    } else if (unique == 24099) {
        AskSpecialUse(unique, 2);
    } else if (in({24111, 24112, 24113})) {
        AskSpecialUse(unique, 3);
    } else if (unique == 24114) {
        if (!DialogHost().IsDialogShown(DLG_CHANGENAME)) open(DLG_CHANGENAME);
    } else if (unique == 24117) {
        // the storage service's value, kept last in the basic record: while it is set the server
        // drops the use
        const cltPersonInfo* person = Person();
        if (person && person->clBI.siValue820 > 0) Refuse(TEXT_STORAGE_TITLE, TEXT_STORAGE_RUNNING);
        else AskSpecialUse(unique, 4);
    } else {
        Queue(ITEMACTION_USE, slot, &item);
    }
}

// Asks before a special item is used. Unlike the other questions it carries just the item number
// and no slot, and a yes is sent to the server directly instead of being queued.
void CNNewInventoryDlg::AskSpecialUse(SI32 unique, SI32 kind) {
    cltCommonLogic* c = ClientLogic();
    const cltPersonInfo* person = Person();
    // The kind is used as an index into the four titles, so values outside 1 to 4 must stop here.
    if (!c || kind < 1 || kind > 4) return;
    UI8 data[4];
    std::memcpy(data, &unique, 4);
    sMsgBox box = {};
    if (kind == 1 && person && person->clBI.clPremium0.uiUse == 1) {
        const SI32 end = person->clBI.clPremium0.clEndDate.GetDateVary();
        // An end date equal to the permanent one shows the text for an unlimited service, an
        // earlier one the text for a running service. A later value falls through to the normal
        // question.
        if (end <= kPermanentDate) {
            box.Set(this, GetTxtFromMgr(TEXT_SERVICE_TITLE),
                    GetTxtFromMgr(end == kPermanentDate ? TEXT_SERVICE_FOREVER : TEXT_SERVICE_RUNNING), 0,
                    MSGBOX_SPECIAL_INFO);
            DialogHost().PushMsgBox(&box, data, sizeof data);
            return;
        }
    }
    const cltItemManager* items = Items();
    const char* name = items ? items->GetName(unique) : nullptr;
    char text[256] = {};
    FormatDataText(text, sizeof text, GetTxtFromMgr(TEXT_SPECIAL_ASK), {name ? name : ""});
    box.Set(this, GetTxtFromMgr(kSpecialTitles[kind - 1]), text, 1, MSGBOX_SPECIAL);
    DialogHost().PushMsgBox(&box, data, sizeof data);
}

// The slot takes four bytes here, against two in the use and drop questions; RetMsgBox reads this
// box accordingly.
void CNNewInventoryDlg::AskUnseal(SI32 slot) {
    cltCommonLogic* c = ClientLogic();
    if (!c || slot < 0 || slot >= kSlots || !GetCopy(slot).IsNotEnchanted(Items())) return;
    UI8 data[4 + sItemAction::kItemSize];
    std::memcpy(data, &slot, 4);
    std::memcpy(data + 4, &GetCopy(slot), sItemAction::kItemSize);
    sMsgBox box = {};
    box.Set(this, GetTxtFromMgr(TEXT_UNSEAL_TITLE), GetTxtFromMgr(TEXT_UNSEAL_ASK), 1, MSGBOX_UNSEAL);
    DialogHost().PushMsgBox(&box, data, sizeof data);
}

// Puts the drop question. Slot and item travel with the box, so the held slot can be let go before
// the answer comes.
void CNNewInventoryDlg::AskDrop(SI32 slot) {
    cltCommonLogic* c = ClientLogic();
    if (!c || slot < 0 || slot >= kSlots) return;
    const cltItem& item = GetCopy(slot);
    cltItemManager* items = Items();
    std::string text;
    if (Switch(Switch_DestroyDropItem)) {
        text = GetTxtFromMgr(TEXT_DROP_NAMED);
        const char* name = items ? items->GetName(item.siUnique) : nullptr;
        // Without a name or an amount the text is shown with its marks left in place.
        if (item.siUnique > 0 && item.siItemNum > 0 && name) {
            auto replace = [&text](const std::string& tag, const std::string& value) {
                // Replaces the first occurrence; a text without the mark stays as it is.
                if (const size_t at = text.find(tag); at != std::string::npos) text.replace(at, tag.size(), value);
            };
            replace("#itemname#", name);
            replace("#num#", std::to_string(item.siItemNum));
        }
    } else {
        // An item that has been unsealed gets a wording of its own.
        text = GetTxtFromMgr(item.IsEnchanted(items) ? TEXT_DROP_ACTIVE : TEXT_DROP_ASK);
    }
    UI8 data[2 + sItemAction::kItemSize];
    const SI16 s = static_cast<SI16>(slot);
    std::memcpy(data, &s, 2);
    std::memcpy(data + 2, &item, sItemAction::kItemSize);
    sMsgBox box = {};
    box.Set(this, GetTxtFromMgr(TEXT_DROP_TITLE), text.c_str(), 1, MSGBOX_DROP);
    DialogHost().PushMsgBox(&box, data, sizeof data);
    SetHeldSlot(-1);
}

// Receives the answers to the boxes above. A no, or an answer without data, changes nothing.
void CNNewInventoryDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    if (!ok || !data || dataLength < 1) return;
    // Reads slot and item from a box's data. It fails if the data is too short, the slot is out of
    // range or the cell has become empty since the question.
    auto slotItem = [&](size_t slotSize, SI32& slot, cltItem& item) {
        if (static_cast<size_t>(dataLength) < slotSize + sItemAction::kItemSize) return false;
        SI32 s = 0;
        if (slotSize == 2) {
            SI16 s16 = 0;
            std::memcpy(&s16, data, 2);
            s = s16;
        } else {
            std::memcpy(&s, data, 4);
        }
        if (s < 0 || s >= kSlots || GetCopy(s).siUnique == 0) return false;
        slot = s;
        // The item comes from the box and not from the cell, so the queued action names what the
        // player was asked about.
        std::memcpy(static_cast<void*>(&item), data + slotSize, sItemAction::kItemSize);
        return true;
    };
    SI32 slot = -1;
    cltItem item;
    switch (msgNumber) {
        case MSGBOX_USE:
            if (slotItem(2, slot, item)) Queue(ITEMACTION_USE, slot, &item);
            return;
        case MSGBOX_DROP:
            if (slotItem(2, slot, item)) {
                Queue(ITEMACTION_DROP, slot, &item);
                SetHeldSlot(-1);
            }
            return;
        case MSGBOX_UNSEAL:
            if (slotItem(4, slot, item)) Queue(ITEMACTION_UNSEAL, slot, &item);
            return;
        // Just the item number is needed, so this goes out as a message at once and does not pass
        // through the queue.
        case MSGBOX_SPECIAL: {
            if (dataLength < 4) return;
            SI32 unique = 0;
            std::memcpy(&unique, data, 4);
            if (unique <= 0) return;
            sSpecialServiceBody body = {};
            body.siUnique = unique;
            DialogHost().SendBody(MSG_SPECIAL_SERVICE, body);
            return;
        }
        default: return;
    }
}

// ---- the making selection ----

bool CNNewInventoryDlg::IsEnchantableType(SI32 type) { return (type >= 1 && type <= 10) || type == 39; }

// Checks the held item against the field it was put on and passes it to the matching Add method.
// Some checks give a notice here; those in the Add methods end silently.
void CNNewInventoryDlg::HandToMaking(SI32 part) {
    const SI16 held = GetHeldSlot();
    if (held < 0) return;
    const cltItem& item = GetCopy(held);
    const SI32 type = TypeOf(item);
    const sMakingSelection& s = MakingSelection();
    switch (part) {
        // Nothing is checked here; AddMaterial turns away unsuitable types itself.
        case 1: AddMaterial(held); return;
        case 2:
            if (item.IsNotEnchanted(Items())) Refuse(TEXT_SEALED_TITLE, TEXT_SEALED);
            else AddTool(held);
            return;
        case 3:
            if (!IsEnchantableType(type)) Refuse(TEXT_MAKING_TITLE, TEXT_NOT_ENCHANTABLE);
            else AddEnchantItem(held);
            return;
        case 4:
            // Slot 0 stands for nothing chosen. That works because the Add methods refuse
            // equipment slots, so 0 is never a real choice.
            if (s.siEnchantItemSlot == 0) Refuse(TEXT_MAKING_TITLE, TEXT_NO_ENCHANT_ITEM);
            else if (held == s.siEnchantItemSlot) Refuse(TEXT_MAKING_TITLE, TEXT_SAME_SLOT);
            else if (!IsEnchantableType(type)) Refuse(TEXT_MAKING_TITLE, TEXT_NOT_ENCHANTABLE);
            else if (item.siUnique != s.clEnchantItem.siUnique) Refuse(TEXT_MAKING_TITLE, TEXT_OTHER_UNIQUE);
            else AddEnchantMaterial(held);
            return;
        case 5: {
            if (s.siEnchantItemSlot == 0) {
                Refuse(TEXT_MAKING_TITLE, TEXT_NO_ENCHANT_ITEM);
                return;
            }
            const cltItem& enchant = GetCopy(s.siEnchantItemSlot);
            // Read from the cell as it is now, not from the copy kept in the selection.
            const SI32 element = static_cast<SI32>(enchant.uiEnchantType);
            // With an element already on the item this is a notice and not a refusal: the making
            // window's element buttons are limited and the item is still added.
            if (item.siUnique == 5413 && element > 0) {
                Refuse(TEXT_ELEMENT_TITLE, TEXT_ELEMENT_LIMIT);
                if (cltMakingWindowFace* making = Making()) making->LimitElementButtons(element);
                AddElement(held);
                return;
            }
            const SI32 u = item.siUnique;
            // These four fit whatever the element. The four below each belong to a pair: element 3
            // accepts 5355 but refuses 5350. If the chosen cell is now empty, each of them is
            // accepted.
            bool allowed = u == 5370 || u == 5400 || u == 13606 || u == 13607;
            const bool none = enchant.siUnique == 0;
            if ((none || element == 1 || element == 2) && u == 5350) allowed = true;
            if ((none || element == 3 || element == 4) && u == 5355) allowed = true;
            if ((none || element == 5 || element == 6) && u == 5360) allowed = true;
            if ((none || element == 7 || element == 8) && u == 5365) allowed = true;
            if (!allowed) Refuse(TEXT_MAKING_TITLE, TEXT_WRONG_ELEMENT);
            else AddElement(held);
            return;
        }
        default: return;
    }
}

// Tells the server which cell fills a field. Materials come first in the index and tools follow
// them, see AddTool.
void CNNewInventoryDlg::SendMakingSlot(SI32 index, SI32 slot) {
    sMakingSlotBody body = {};
    body.siIndex = index;
    body.siSlot = slot;
    DialogHost().SendBody(MSG_MAKING_SLOT, body);
}

void CNNewInventoryDlg::MarkInUse(SI32 slot) { SetCellFlag(slot, 1); }

void CNNewInventoryDlg::SetCellFlag(SI32 slot, UI8 flag) {
    // the cell may show in another of the four windows
    for (SI16 index : {kMainIndex, kHorseIndex, kBag1Index, kBag2Index}) {
        CNNewInventoryDlg* w = Window(index);
        if (!w || !w->m_pList) continue;
        // Slots are numbered across the windows and each window shows one run of them, so the flag
        // is set only where the slot lies in the window's run.
        if (slot >= w->GetFirstSlot() && slot < w->GetFirstSlot() + w->GetCellCount())
            w->m_pList->SetItemFlag(slot, flag);
    }
}

// Hands the whole selection to the making window again. While that window is closed nothing
// happens, and the selection itself is kept.
void CNNewInventoryDlg::ShowMaking() const {
    cltMakingWindowFace* making = Making();
    if (!making) return;
    const sMakingSelection& s = MakingSelection();
    making->SetMaterials(s.clMaterial);
    making->SetTools(s.clTool);
    making->SetOriginal(s.clEnchantItem);
    making->SetMaterial(s.clEnchantMaterial);
    making->SetElements(s.clElement);
}

// Puts a cell into the first free material field. Equipment slots are refused, which also keeps 0
// usable as the mark of a free field.
void CNNewInventoryDlg::AddMaterial(SI32 slot) {
    if (slot < kEquipSlots || slot >= kSlots) return;
    const cltItem& item = GetCopy(slot);
    const SI32 type = TypeOf(item);
    // These three types are tools and belong to AddTool.
    if (type == 27 || type == 28 || type == 29) return;
    sMakingSelection& s = MakingSelection();
    SI32 free = -1;
    for (SI32 n = 0; n < sMakingSelection::kMaterialCount; ++n) {
        // The same item number may not fill two fields. The loop runs on after finding a free one,
        // because the duplicate may sit in a later field.
        if (s.siMaterialPos[n] != 0 && s.clMaterial[n].siUnique == item.siUnique) return;
        if (free < 0 && s.siMaterialPos[n] == 0) free = n;
    }
    // With the fields full the item is left out without a notice.
    if (free < 0) return;
    s.clMaterial[free] = item;
    s.siMaterialPos[free] = s.siCharMaterial[free] = slot;
    SendMakingSlot(free, slot);
    if (cltMakingWindowFace* making = Making()) making->SetMaterials(s.clMaterial);
    MarkInUse(slot);
}

// The counterpart of AddMaterial: it takes types 27 to 29 and nothing else, with the same rules
// for duplicates and full fields.
void CNNewInventoryDlg::AddTool(SI32 slot) {
    if (slot < kEquipSlots || slot >= kSlots) return;
    const cltItem& item = GetCopy(slot);
    const SI32 type = TypeOf(item);
    // The seal is checked in the person's record as well, because the window's copy can lag behind
    // it.
    const cltItem* live = PersonItem(slot);
    if ((type != 27 && type != 28 && type != 29) || (live && live->IsNotEnchanted(Items()))) return;
    sMakingSelection& s = MakingSelection();
    SI32 free = -1;
    for (SI32 n = 0; n < sMakingSelection::kToolCount; ++n) {
        if (s.siToolPos[n] != 0 && s.clTool[n].siUnique == item.siUnique) return;
        if (free < 0 && s.siToolPos[n] == 0) free = n;
    }
    if (free < 0) return;
    s.clTool[free] = item;
    s.siToolPos[free] = s.siCharTool[free] = slot;
    // Tool indexes start after the last material index, so the server can tell the two apart.
    SendMakingSlot(sMakingSelection::kMaterialCount + free, slot);
    if (cltMakingWindowFace* making = Making()) making->SetTools(s.clTool);
    MarkInUse(slot);
}

// There is one such field, so a new choice replaces the old one. The cell already chosen as
// material is refused, since one item cannot be both.
void CNNewInventoryDlg::AddEnchantItem(SI32 slot) {
    if (slot < kEquipSlots || slot >= kSlots) return;
    sMakingSelection& s = MakingSelection();
    if (slot == s.siEnchantMaterialSlot) return;
    s.clEnchantItem = GetCopy(slot);
    s.siEnchantItemSlot = static_cast<SI16>(slot);
    if (cltMakingWindowFace* making = Making()) making->SetOriginal(s.clEnchantItem);
    MarkInUse(slot);
}

void CNNewInventoryDlg::AddEnchantMaterial(SI32 slot) {
    if (slot < kEquipSlots || slot >= kSlots) return;
    sMakingSelection& s = MakingSelection();
    if (slot == s.siEnchantItemSlot) return;
    s.clEnchantMaterial = GetCopy(slot);
    s.siEnchantMaterialSlot = static_cast<SI16>(slot);
    if (cltMakingWindowFace* making = Making()) making->SetMaterial(s.clEnchantMaterial);
    // Choosing the material can count towards a quest; QuestProgress sends nothing unless that
    // quest is running and wants this item.
    QuestProgress(kEnchantQuest, s.clEnchantMaterial.siUnique);
    MarkInUse(slot);
}

// Fills the first free element field under the rules of AddMaterial, but the choice is not
// reported through SendMakingSlot.
void CNNewInventoryDlg::AddElement(SI32 slot) {
    if (slot < kEquipSlots || slot >= kSlots) return;
    const cltItem& item = GetCopy(slot);
    sMakingSelection& s = MakingSelection();
    SI32 free = -1;
    for (SI32 n = 0; n < sMakingSelection::kElementCount; ++n) {
        if (s.siElementSlot[n] != 0 && s.clElement[n].siUnique == item.siUnique) return;
        if (free < 0 && s.siElementSlot[n] == 0) free = n;
    }
    if (free < 0) return;
    s.clElement[free] = item;
    s.siElementSlot[free] = static_cast<SI16>(slot);
    if (cltMakingWindowFace* making = Making()) making->SetElements(s.clElement);
    MarkInUse(slot);
}

// Reports progress only if a quest of this kind is running and its first parameter is the given
// item number. An empty item, with number 0, is never reported.
void CNNewInventoryDlg::QuestProgress(SI32 clearKind, SI32 unique) {
    cltCommonLogic* c = ClientLogic();
    cltQuestManager* quests = c ? MainManager<cltQuestManager>(c) : nullptr;
    cltQuestGoing going;
    if (!quests || unique == 0 || !quests->IsQuestGoing(kPlayerId, clearKind, &going) || going.siPara1 != unique) return;
    sMsgQuestProgress body = {};
    body.siQuestType = static_cast<SI16>(going.siQuestType);
    body.siQuestUnique = static_cast<SI16>(going.siQuestUnique);
    body.siKind = static_cast<SI16>(clearKind);
    body.siParam1 = static_cast<SI16>(going.siPara1);
    body.siParam2 = static_cast<SI16>(going.siPara2);
    DialogHost().SendRequest<GAMEMSG_REQUEST_QUEST_PROGRESS>(body);
}

// Brings the selection in line with the cells after the inventory has changed, so the making
// window does not go on showing items that have left their cell.
void CNNewInventoryDlg::SyncMakingSelection() {
    sMakingSelection& s = MakingSelection();
    bool changed = false;
    // Compares one entry with its cell. Another item or an empty cell clears the entry; a
    // different amount is taken over, so 5 pieces become 3 when the cell now holds 3. Entries
    // without a slot or an item are skipped.
    auto sync = [this, &changed](cltItem& entry, SI32 slot) {
        if (slot <= 0 || entry.siUnique == 0) return;
        const cltItem& now = GetCopy(slot);
        if (now.siUnique != entry.siUnique) {
            entry.Init();
            changed = true;
        } else if (now.siItemNum != entry.siItemNum) {
            entry.siItemNum = now.siItemNum;
            changed = true;
        }
    };
    for (SI32 n = 0; n < sMakingSelection::kMaterialCount; ++n) {
        sync(s.clMaterial[n], s.siMaterialPos[n]);
        // An emptied entry must give back its position too, or AddMaterial would go on treating
        // the field as taken. The same holds for the groups below.
        if (s.clMaterial[n].siUnique == 0) s.siMaterialPos[n] = s.siCharMaterial[n] = 0;
    }
    for (SI32 n = 0; n < sMakingSelection::kToolCount; ++n) {
        sync(s.clTool[n], s.siToolPos[n]);
        if (s.clTool[n].siUnique == 0) s.siToolPos[n] = s.siCharTool[n] = 0;
    }
    for (SI32 n = 0; n < sMakingSelection::kElementCount; ++n) {
        sync(s.clElement[n], s.siElementSlot[n]);
        if (s.clElement[n].siUnique == 0) s.siElementSlot[n] = 0;
    }
    sync(s.clEnchantItem, s.siEnchantItemSlot);
    if (s.clEnchantItem.siUnique == 0) s.siEnchantItemSlot = 0;
    sync(s.clEnchantMaterial, s.siEnchantMaterialSlot);
    if (s.clEnchantMaterial.siUnique == 0) s.siEnchantMaterialSlot = 0;
    // The window is refreshed once after the last entry, and only if something differed.
    if (changed) ShowMaking();
}
