#pragma once
// What the dialog action pump takes from the dialogs whose actions it sends: each face is implemented
// by the dialog class named at it (the stand-in until that class is built); the core reaches it
// through cltClient::GetDialogFace. The queues hold the records of client/DialogActionPump.h. Where
// the clicks or the commands call the same dialog, its face holds their operations too. The chat
// window is in client/CommandFaces.h.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "client/dialogtable/MakingFaces.h"
#include "common/records/cltItem.h"
#include "client/requests/DialogActionPump.h"
#include "interface/CDialogController.h"

// CNPartyDlg (30): pending party chat lines and the members.
class cltPartyFace {
public:
    virtual ~cltPartyFace() = default;
    // The oldest line, cut to size - 1 bytes; false when none is pending.
    virtual bool PopChat(char* text, size_t size) = 0;
    // Whether a slot holds the char unique, and whether it does while the player is in a party.
    virtual bool IsPartyMember(SI32 charUnique) const = 0;
    virtual bool IsMember(SI32 charUnique) const = 0;
    // Whether the player is in a party.
    virtual bool IsInParty() const = 0;
    // The dialog drawn as its icon at the screen's right edge, or restored.
    virtual void Minimize(bool minimise) = 0;
    virtual bool IsMinimized() const = 0;
};

// CNHouseUserInfoBaseDlg (185): records of kHouseActionSize bytes.
class cltHouseFace {
public:
    virtual ~cltHouseFace() = default;
    virtual bool PopRequest(void* record) = 0;
};

// CNNPCTrade1Dlg (104): records of kNPCTradeActionSize bytes, and the NPC the clicks tell it of.
class cltNPCTrade1Face {
public:
    virtual ~cltNPCTrade1Face() = default;
    virtual bool PopRequest(void* record) = 0;
    virtual void OpenForNPC(SI32 charUnique) = 0;
};

// CNPrivateTradeDlg (116) and CNPrivateRepairDlg (121).
class cltPrivateTradeFace {
public:
    virtual ~cltPrivateTradeFace() = default;
    virtual bool PopPendingRequest(sPrivateTradeAction* action) = 0;
};

// CNNewEnchantOtherDlg (206): its queue and the partner of the deal.
class cltEnchantOtherFace {
public:
    virtual ~cltEnchantOtherFace() = default;
    virtual bool TakeQueued(sPrivateTradeAction* action) = 0;
    virtual SI32 GetPartnerId() const = 0;
    // The deal's start (answer 5401 in mode 1) and the server's answers; the neutral bodies serve
    // the doubles.
    virtual void Open(SI32 /*partnerUnique*/, SI16 /*tradeIndex*/, SI16 /*tradeKey*/, SI32 /*partnerLevel*/,
                      const char* /*partnerName*/, const char* /*accountId*/) {}
    virtual void SetOriginal(const cltItem& /*item*/) {}
    virtual void SetMaterial(const cltItem& /*item*/) {}
    virtual void SetElements(const cltItem (& /*elements*/)[3]) {}
    virtual void EnableStart(bool /*enable*/) {}
    virtual void SetFee(SI64 /*amount*/) {}
    virtual void QueueCancel() {}
};

// CNForeignMerchantNormal2Dlg (60): its queue, and the NPC the clicks tell it of.
class cltForeignMerchantFace {
public:
    virtual ~cltForeignMerchantFace() = default;
    virtual bool TakeQueuedCommand(sMerchantAction* action) = 0;
    virtual void SetNPC(SI32 charUnique) = 0;
};

// CNNewInventoryDlg (197, 238 to 240): each its own queue; what the F1 to F5 commands do with a
// slot: equip an equipment item (OnDoubleClick), use anything else.
class cltNewInventoryFace {
public:
    virtual ~cltNewInventoryFace() = default;
    virtual bool PopOperation(sItemAction* action) = 0;
    virtual void UseItem(SI32 slot) = 0;
    virtual void OnDoubleClick(SI32 slot) = 0;
    virtual bool IsEquipItem(SI32 unique) const = 0;
    // A drag from one of the four windows ended over no dialog (the main window takes it).
    virtual void DropOutside(const cltItem& item, SI32 slot) = 0;
    // What the making window takes of the main inventory window (197): the making selection it
    // keeps, its add operations (inventory slots 15 to 78), the in-use mark of a cell, the redraw of
    // its cells, its queue and its making button.
    virtual sMakingSelection* GetMakingSelection() = 0;
    virtual void AddMaterial(SI32 slot) = 0;
    virtual void AddTool(SI32 slot) = 0;
    virtual void AddEnchantItem(SI32 slot) = 0;
    virtual void AddEnchantMaterial(SI32 slot) = 0;
    virtual void AddElement(SI32 slot) = 0;
    virtual void SetCellFlag(SI32 slot, UI8 flag) = 0;
    virtual void RefreshCells() = 0;
    virtual bool PushOperation(const sItemAction& action) = 0;
    virtual void EnableMakeButton() = 0;
    // The key bindings: opened and refreshed, or all four windows hidden.
    virtual void Open() = 0;
    virtual void HideAllWindows() = 0;
};

// CNCharStatusEquipDlg (198): the equipment page's queue, its summon selector and its key action.
class cltCharStatusEquipFace {
public:
    virtual ~cltCharStatusEquipFace() = default;
    virtual bool PopRequest(sItemAction* action) = 0;
    // -1 the player's own equipment, 0 to 2 a summon's.
    virtual SI16 GetSummonSelector() const = 0;
    virtual void KeyAction() = 0;
    // An inventory's drop of a page item: the move, and the wearing of a filled inventory slot's item.
    virtual void MoveItem(SI32 from, SI32 to) = 0;
    virtual void ExchangeItem(SI32 from, SI32 to) = 0;
    // Show starts on the person tab and reloads; Hide goes back to it.
    virtual void ShowPage() = 0;
    virtual void HidePage() = 0;
};

// CNDestroyItemDlg (342): the item to confirm.
class cltDestroyItemFace {
public:
    virtual ~cltDestroyItemFace() = default;
    virtual void SetItem(SI32 position, const UI8 (&item)[sItemAction::kItemSize]) = 0;
};
