#pragma once
// Recording stand-ins for the dialogs of the dialog layer that the mouse picking and the clicks on
// the world open or talk to, until their own classes exist: each keeps what it was asked and does
// the least its callers rely on. Every other index the clicks open is a plain recording dialog.
#include <memory>
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "client/DialogStandIns.h"
#include "interface/CDialogController.h"

class cltClient;
class cltDialogClasses;

// Dialog indexes the world input uses.
enum : SI16 {
    DLG_NOTIFYMSG = 16,
    DLG_NQUEST = 37,
    DLG_FARMING = 45,
    DLG_FISHING = 57,
    DLG_FOREIGN_MERCHANT = 60,
    DLG_TRADE_MERCHANT = 62,
    DLG_NEWQUEST = 89,
    DLG_NPCMENU = 101,
    DLG_NPCTRADE1 = 104,
    DLG_MINING = 130,
    DLG_CHARMENU = 137,
    DLG_NOTICEBOX = 192,
    DLG_CHARLIST = 219,
    DLG_MOFUMOFU_LIST = 276,
};

// Registers the stand-ins, and a plain stand-in for every other index the world input opens.
void RegisterWorldDialogClasses(cltDialogClasses& classes);

// Any dialog the clicks open: the client's plain stand-in, built once, counting its Creates.
class cltWorldStandInDlg : public cltStandInDlg {
public:
    using cltStandInDlg::cltStandInDlg;
};

// CNCharListDlg (219): the persons under the mouse.
class cltCharListStandIn : public cltWorldStandInDlg {
public:
    struct sEntry {
        SI32 siId;
        SI32 siKind;
        SI32 siValue;
        std::string strName;
    };
    static constexpr SI32 kMaxEntries = 7;
    static constexpr SI16 kHeight = 170;
    static constexpr SI16 kWidth = 120;
    cltCharListStandIn() : cltWorldStandInDlg(DLG_CHARLIST, kWidth, kHeight) {}
    void Clear() { clEntries.clear(); }
    // An eighth entry is ignored.
    void AddEntry(SI32 id, SI32 kind, SI32 value, const char* name);
    void Fill(bool askNames) {
        ++siFillCalls;
        bAskedNames = askNames;
    }
    // Shown, the list is in use: the picking adds nobody then.
    bool IsBusy() const { return IsShown(); }
    std::vector<sEntry> clEntries;
    SI32 siFillCalls = 0;
    bool bAskedNames = false;
};

// CNCharMenuDlg (137): the person menu.
class cltCharMenuStandIn : public cltWorldStandInDlg {
public:
    cltCharMenuStandIn() : cltWorldStandInDlg(DLG_CHARMENU) {}
    void Open(SI32 id, SI32 charUnique, SI32 x, SI32 y, bool restricted);
    struct sOpen {
        SI32 siId, siCharUnique, siX, siY;
        bool bRestricted;
    };
    std::vector<sOpen> clOpens;
};

// CNNotifyMsgDlg (16): notices, and the answers of the boxes it owns (the confirming gate and the
// Santa gate).
class cltNotifyMsgStandIn : public cltWorldStandInDlg {
public:
    cltNotifyMsgStandIn() : cltWorldStandInDlg(DLG_NOTIFYMSG) {}
    // The notice: the text under the title.
    void ShowText(const char* title, const char* text);
    // Message 0 answered yes with 16 bytes {order, x, y, target} pushes that order and clears the
    // client's pending order; 20 answered yes sends request 8168; 10 does nothing.
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    struct sText {
        std::string title, text;
    };
    std::vector<sText> clTexts;
};

// CNNoticeBoxDlg (192): the notice or confirm box of a kind.
class cltNoticeBoxStandIn : public cltWorldStandInDlg {
public:
    cltNoticeBoxStandIn() : cltWorldStandInDlg(DLG_NOTICEBOX) {}
    void Open(SI32 kind) { clKinds.push_back(kind); }
    std::vector<SI32> clKinds;
};

// CNMiningDlg (130), CNFarmingDlg (45), CNFishingDlg (57): the work count and the stop-confirmed
// byte the in-game pass reads, and the answer to the stop-gathering question (message 1).
class cltGatheringStandIn : public cltWorldStandInDlg {
public:
    explicit cltGatheringStandIn(SI16 index) : cltWorldStandInDlg(index) {}
    // Yes: stop confirmed, the player's current order and the client's pending order become 2; yes or
    // no: the client's stop-gathering question byte is cleared.
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    // The mining dialog's tile; with country switch 113 off the stop-confirmed byte is cleared.
    void SetMineTile(SI32 x, SI32 y);
    SI32 siWorkCount = 0;  // 16-bit in the mining dialog
    UI8 uiStopConfirmed = 0;
    SI32 siTileX = -1;
    SI32 siTileY = -1;
};

// CNNewQuestDlg (89): the NPC quest dialog. Its Create returns at once once built.
class cltNewQuestStandIn : public cltWorldStandInDlg {
public:
    cltNewQuestStandIn() : cltWorldStandInDlg(DLG_NEWQUEST) {}
    void OpenForNPC(SI32 kind) { clOpenedFor.push_back(kind); }
    SI16 siPage = 3;
    std::vector<SI32> clOpenedFor;
};

// CNQuestDlg (37): Close hides it.
class cltQuestStandIn : public cltWorldStandInDlg {
public:
    cltQuestStandIn() : cltWorldStandInDlg(DLG_NQUEST) {}
    void Close() {
        ++siCloseCalls;
        Show(false);
    }
    SI32 siCloseCalls = 0;
};

// The dialogs told about the clicked NPC: SetNPC (60), OpenForNPC (62 with the character id, 104
// with the char unique), Open (101 with the kind, the char unique and three texts).
class cltNPCDialogStandIn : public cltWorldStandInDlg {
public:
    explicit cltNPCDialogStandIn(SI16 index) : cltWorldStandInDlg(index) {}
    void SetNPC(SI32 charUnique) { clValues.push_back(charUnique); }
    void OpenForNPC(SI32 value) { clValues.push_back(value); }
    void Open(SI32 kind, SI32 charUnique, const char* text1, const char* text2, const char* greeting);
    std::vector<SI32> clValues;
    std::vector<std::string> clTexts;
};

// CNMofuMofuListDlg (276): its first button.
class cltMofuMofuListStandIn : public cltWorldStandInDlg {
public:
    cltMofuMofuListStandIn();
    ~cltMofuMofuListStandIn() override;
    CControllerObj* GetFirstButton() const { return m_pButton.get(); }

private:
    std::unique_ptr<CControllerObj> m_pButton;
};

// ---- The client's dialog table as the world input uses it ----
// The dialog of the index; null when it is not built.
CDialogBase* GetWorldDialog(cltClient* client, SI16 index);
// cltClient::CreateInterface(index, false).
void OpenWorldDialog(cltClient* client, SI16 index);
// Deletes the dialog and empties its slot (cltClient::DestroyInterface).
void DestroyWorldDialog(cltClient* client, SI16 index);
// A message box through cltClient::PushMsgBox.
struct sMsgBox;
void PushWorldMsgBox(cltClient* client, const sMsgBox* box, const UI8* data, SI32 length);

// The oldest queued mouse event; false when none waits.
struct sMouseEvent;
bool PopWorldMouseEvent(cltClient* client, sMouseEvent* event);

template <class T>
T* GetWorldDialogAs(cltClient* client, SI16 index) {
    return dynamic_cast<T*>(GetWorldDialog(client, index));
}
