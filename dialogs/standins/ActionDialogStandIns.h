#pragma once
// Stand-ins for the dialogs whose queued actions the dialog action pump takes and for the dialogs the
// accelerator commands and the chat input talk to, until their families' classes replace them: each
// implements its face, keeps what it is asked and does the least its callers rely on; the queues
// hold the records the real dialogs will push.
#include <deque>
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "client/dialogtable/ActionPumpFaces.h"
#include "client/dialogtable/CommandFaces.h"
#include "client/requests/DialogActionPump.h"
#include "client/requests/RecordQueues.h"
#include "dialogs/standins/DialogStandIns.h"
#include "dialogs/standins/WorldDialogStandIns.h"

// Registers the stand-ins below, and plain ones for the other dialogs the commands open or test.
void RegisterActionDialogClasses(cltStandInClasses& classes);

// CNPartyDlg (30): pending party chat lines and six member slots.
class cltPartyActionStandIn : public cltStandInDlg, public cltPartyFace {
public:
    cltPartyActionStandIn() : cltStandInDlg(30) {}
    void QueueChatLine(const char* line) { clLines.emplace_back(line ? line : ""); }
    // The oldest line, cut to size - 1 bytes; false when none is pending.
    bool PopChatLine(char* text, size_t size) override;
    bool IsMember(SI32 charUnique) const override;
    SI32 siMember[6] = {};
    std::deque<std::string> clLines;
};

// CNChatDlg (195): the chat window's actions, its input line and the megaphone question.
class cltChatActionStandIn : public cltStandInDlg, public cltChatFace {
public:
    cltChatActionStandIn() : cltStandInDlg(195) {}
    SI32 QueueRequest(SI16 code, const char* text);
    bool PopRequest(sChatAction* action) override { return clQueue.Pop(action); }
    bool HasOpenInputLine() const override { return bInputLineOpen; }
    void CloseInputLine() override {
        bInputLineOpen = false;
        ++siCloseCalls;
    }
    void SecondKeyAction() override { ++siSecondKeyCalls; }
    // The megaphone line waits for the player's confirmation.
    void AskMegaphone(const char* text) override { clMegaphoneTexts.emplace_back(text ? text : ""); }
    cltActionQueue<sChatAction> clQueue;
    bool bInputLineOpen = false;
    SI32 siCloseCalls = 0;
    SI32 siSecondKeyCalls = 0;
    std::vector<std::string> clMegaphoneTexts;
};

// CNNewInventoryDlg (197, 238 to 240): each its own queue, and the quick use of a slot.
class cltInventoryActionStandIn : public cltInventoryStandIn, public cltNewInventoryFace {
public:
    using cltInventoryStandIn::cltInventoryStandIn;
    SI32 QueueOperation(const sItemAction& action) { return clQueue.Push(action); }
    bool PopOperation(sItemAction* action) override { return clQueue.Pop(action); }
    void UseSlotItem(SI32 slot) override { clQuickUses.push_back(slot); }
    cltActionQueue<sItemAction> clQueue;
    std::vector<SI32> clQuickUses;
};

// CNCharStatusEquipDlg (198): the equipment page's queue, its summon selector and its key action.
class cltEquipActionStandIn : public cltStandInDlg, public cltCharStatusEquipFace {
public:
    cltEquipActionStandIn() : cltStandInDlg(198) {}
    SI32 QueueRequest(const sItemAction& action) { return clQueue.Push(action); }
    bool PopRequest(sItemAction* action) override { return clQueue.Pop(action); }
    SI16 GetSummonSelector() const override { return siSummonSelector; }
    void KeyAction() override { ++siKeyActions; }
    cltActionQueue<sItemAction> clQueue;
    SI16 siSummonSelector = -1;  // -1 the player's own equipment, 0 to 2 a summon's
    SI32 siKeyActions = 0;
};

// CNHouseUserInfoBaseDlg (185).
class cltHouseActionStandIn : public cltStandInDlg, public cltHouseFace {
public:
    cltHouseActionStandIn() : cltStandInDlg(185) {}
    bool PopRequest(void* record) override { return clQueue.Pop(record); }
    CRecordQueue120 clQueue;
};

// CNNPCTrade1Dlg (104): the NPC the clicks tell it of, and its queue.
class cltNPCTradeActionStandIn : public cltNPCDialogStandIn, public cltNPCTrade1Face {
public:
    cltNPCTradeActionStandIn() : cltNPCDialogStandIn(DLG_NPCTRADE1) {}
    bool PopRequest(void* record) override { return clQueue.Pop(record); }
    void OpenForNPC(SI32 charUnique) override { cltNPCDialogStandIn::OpenForNPC(charUnique); }
    CRecordQueue96 clQueue;
};

// CNPrivateTradeDlg (116) and CNPrivateRepairDlg (121).
class cltPrivateTradeActionStandIn : public cltStandInDlg, public cltPrivateTradeFace {
public:
    explicit cltPrivateTradeActionStandIn(SI16 index) : cltStandInDlg(index) {}
    SI32 QueueRequest(const sPrivateTradeAction& action) { return clQueue.Push(action); }
    bool PopPendingRequest(sPrivateTradeAction* action) override { return clQueue.Pop(action); }
    cltActionQueue<sPrivateTradeAction> clQueue;
};

// CNNewEnchantOtherDlg (206): only the deal's opening (5000) is queued.
class cltEnchantOtherActionStandIn : public cltStandInDlg, public cltEnchantOtherFace {
public:
    cltEnchantOtherActionStandIn() : cltStandInDlg(206) {}
    SI32 QueueRequest(const sPrivateTradeAction& action) { return clQueue.Push(action); }
    bool TakeQueued(sPrivateTradeAction* action) override { return clQueue.Pop(action); }
    SI32 GetPartnerId() const override { return siPartnerId; }
    cltActionQueue<sPrivateTradeAction> clQueue;
    SI32 siPartnerId = 0;
};

// CNForeignMerchantNormal2Dlg (60): the NPC the clicks tell it of, and its queue.
class cltMerchantActionStandIn : public cltNPCDialogStandIn, public cltForeignMerchantFace {
public:
    cltMerchantActionStandIn() : cltNPCDialogStandIn(DLG_FOREIGN_MERCHANT) {}
    SI32 QueueCommand(const sMerchantAction& action) { return clQueue.Push(action); }
    bool TakeQueuedCommand(sMerchantAction* action) override { return clQueue.Pop(action); }
    void SetNPC(SI32 charUnique) override { cltNPCDialogStandIn::SetNPC(charUnique); }
    cltActionQueue<sMerchantAction> clQueue;
};

// CNMagicInfoDlg (27): the quick slot chosen by Ctrl and a digit.
class cltMagicInfoStandIn : public cltStandInDlg, public cltMagicInfoFace {
public:
    cltMagicInfoStandIn() : cltStandInDlg(27) {}
    void SelectQuickSlot(SI32 slot) override { clQuickSlots.push_back(slot); }
    std::vector<SI32> clQuickSlots;
};

// CNCharStatusDlg (92): the page it shows.
class cltCharStatusStandIn : public cltStandInDlg, public cltCharStatusFace {
public:
    cltCharStatusStandIn() : cltStandInDlg(92) {}
    void ShowPage(SI32 page) override { clPages.push_back(page); }
    std::vector<SI32> clPages;
};

// CNMiniMapDlg (138): its size mode.
class cltMiniMapStandIn : public cltStandInDlg, public cltMiniMapFace {
public:
    cltMiniMapStandIn() : cltStandInDlg(138) {}
    void SwitchSizeMode() override { ++siSizeSwitches; }
    SI32 siSizeSwitches = 0;
};

// CNMyKeyDlg (355): the key binding of Alt+1 to Alt+5.
class cltMyKeyStandIn : public cltStandInDlg, public cltMyKeyFace {
public:
    cltMyKeyStandIn() : cltStandInDlg(355) {}
    void RunKeyBinding(UI16 commandId) override { clCommands.push_back(commandId); }
    std::vector<UI16> clCommands;
};

// CNHintDlg (124): a help topic by name.
class cltHintStandIn : public cltStandInDlg, public cltHintFace {
public:
    cltHintStandIn() : cltStandInDlg(124) {}
    void ShowTopic(const char* topic) override { clTopics.emplace_back(topic ? topic : ""); }
    std::vector<std::string> clTopics;
};

// CNDestroyItemDlg (342): the item to confirm.
class cltDestroyItemStandIn : public cltStandInDlg, public cltDestroyItemFace {
public:
    cltDestroyItemStandIn() : cltStandInDlg(342) {}
    void SetItem(SI32 position, const UI8 (&item)[sItemAction::kItemSize]) override;
    SI32 siPosition = -1;
    UI8 uiItem[84] = {};
};
