#pragma once
// What the mouse picking and the clicks on the world ask of the dialogs they open: each face is
// implemented by the dialog class named at it (the stand-in until that class is built); the core
// reaches it through cltClient::GetDialogFace. The notify box is in client/NoticeFaces.h, the
// merchant and the NPC trade dialog the clicks tell of an NPC in client/ActionPumpFaces.h.
#include "NLib/NDataTypes.h"
#include "interface/CDialogController.h"

class cltClient;

// CNCharListDlg (219): the persons under the mouse.
class cltCharListFace {
public:
    virtual ~cltCharListFace() = default;
    virtual void Clear() = 0;
    // An eighth entry is ignored.
    virtual void AddEntry(SI32 id, SI32 kind, SI32 value, const char* name) = 0;
    virtual void Fill(bool askNames) = 0;
    // In use (shown): the picking adds nobody then.
    virtual bool IsBusy() const = 0;
};

// CNCharMenuDlg (137): the person menu.
class cltCharMenuFace {
public:
    virtual ~cltCharMenuFace() = default;
    // shopOpen: the target keeps a personal shop open.
    virtual void Open(SI32 id, SI32 charUnique, SI32 x, SI32 y, bool shopOpen) = 0;
};

// CNNoticeBoxDlg (192): the notice or confirm box of a kind. The values a kind sends back are set
// before Open; the body text and the auto-close after it (Open switches the auto-close off).
class cltNoticeBoxFace {
public:
    virtual ~cltNoticeBoxFace() = default;
    virtual void Open(SI32 kind) = 0;
    // Null is ignored.
    virtual void SetText(const char* text) = 0;
    virtual void SetAutoClose(SI32 seconds) = 0;
    // The paid warp (kind 17).
    virtual void SetWarpFee(SI32 mapIndex, SI32 fee) = 0;
    // The server event's question (kind 28).
    virtual void SetReplyData(UI8 mode, SI32 a, SI32 b, SI32 c) = 0;
    // The player whose request kind 32 answers.
    virtual void SetTargetId(SI32 id) = 0;
};

// CNFarmingDlg (45), CNFishingDlg (57) and CNMiningDlg (130): the work count and the stop-confirmed
// flag the in-game pass reads. The core makes the dialog the owner of its stop-gathering question.
class cltGatheringFace {
public:
    virtual ~cltGatheringFace() = default;
    virtual SI32 GetWorkCount() const = 0;  // 16-bit in the mining dialog
    virtual bool IsStopConfirmed() const = 0;
};

// CNMiningDlg (130): the tile the player mines.
class cltMiningFace : public cltGatheringFace {
public:
    virtual void SetMineTile(SI32 x, SI32 y) = 0;
};

// CNQuestDlg (37).
class cltQuestFace {
public:
    virtual ~cltQuestFace() = default;
    virtual void Close() = 0;
};

// CNNewQuestDlg (89): the NPC quest dialog.
class cltNewQuestFace {
public:
    virtual ~cltNewQuestFace() = default;
    // 0 accept, 2 finish, 3 restore; the action button enabled or not.
    virtual void SetButtonMode(SI16 mode, bool enable) = 0;
    virtual void OpenForNPC(SI32 kind) = 0;
    // The Christmas quest (24, 25 or 26) the reindeer NPC talks about when none is going.
    virtual void SetChristmasQuestType(SI32 type) = 0;
};

// CNTradeMerchantDlg (62): the trader clicked, by character id.
class cltTradeMerchantFace {
public:
    virtual ~cltTradeMerchantFace() = default;
    virtual void OpenForNPC(SI32 id) = 0;
};

// CNNPCMenuDlg (101): the investment NPC's menu.
class cltNPCMenuFace {
public:
    virtual ~cltNPCMenuFace() = default;
    virtual void Open(SI32 kind, SI32 charUnique, const char* text1, const char* text2, const char* greeting) = 0;
};

// CNMofuMofuListDlg (276).
class cltMofuMofuListFace {
public:
    virtual ~cltMofuMofuListFace() = default;
    virtual CControllerObj* GetFirstButton() const = 0;
};

// ---- The client's dialog table as the world input uses it ----
// The dialog of the index; null when it is not built.
CDialogBase* GetWorldDialog(cltClient* client, SI16 index);
// cltClient::CreateInterface(index, false).
void OpenWorldDialog(cltClient* client, SI16 index);
// Deletes the dialog and empties its slot (cltClient::DestroyInterface).
void DestroyWorldDialog(cltClient* client, SI16 index);
