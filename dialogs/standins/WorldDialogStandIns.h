#pragma once
// Stand-ins for the dialogs that the mouse picking and the clicks on the world open or talk to, until
// their own classes exist: each implements its face, keeps what it was asked and does the least its
// callers rely on. Every other index the clicks open is a plain stand-in.
#include <memory>
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "client/dialogtable/NoticeFaces.h"
#include "client/input/WorldInputFaces.h"
#include "dialogs/standins/DialogStandIns.h"
#include "interface/CDialogController.h"

// Registers the stand-ins, and a plain stand-in for every other index the world input opens.
void RegisterWorldDialogClasses(cltStandInClasses& classes);

// Any dialog the clicks open: the client's plain stand-in, built once, counting its Creates.
class cltWorldStandInDlg : public cltStandInDlg {
public:
    using cltStandInDlg::cltStandInDlg;
};

// CNCharListDlg (219): the persons under the mouse.
class cltCharListStandIn : public cltWorldStandInDlg, public cltCharListFace {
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
    void Clear() override { clEntries.clear(); }
    // An eighth entry is ignored.
    void AddEntry(SI32 id, SI32 kind, SI32 value, const char* name) override;
    void Fill(bool askNames) override {
        ++siFillCalls;
        bAskedNames = askNames;
    }
    // Shown, the list is in use: the picking adds nobody then.
    bool IsBusy() const override { return IsShown(); }
    std::vector<sEntry> clEntries;
    SI32 siFillCalls = 0;
    bool bAskedNames = false;
};

// CNCharMenuDlg (137): the person menu.
class cltCharMenuStandIn : public cltWorldStandInDlg, public cltCharMenuFace {
public:
    cltCharMenuStandIn() : cltWorldStandInDlg(DLG_CHARMENU) {}
    void Open(SI32 id, SI32 charUnique, SI32 x, SI32 y, bool restricted) override;
    struct sOpen {
        SI32 siId, siCharUnique, siX, siY;
        bool bRestricted;
    };
    std::vector<sOpen> clOpens;
};

// CNNotifyMsgDlg (16): notices, and the answers of the boxes it owns (the confirming gate and the
// Santa gate).
class cltNotifyMsgStandIn : public cltWorldStandInDlg, public cltNotifyMsgFace {
public:
    cltNotifyMsgStandIn() : cltWorldStandInDlg(DLG_NOTIFYMSG) {}
    // The notice: the text under the title.
    void ShowText(const char* title, const char* text) override;
    // Message 0 answered yes with 16 bytes {order, x, y, target} pushes that order and clears the
    // client's pending order; 20 answered yes sends request 8168; 10 does nothing.
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    struct sText {
        std::string title, text;
    };
    std::vector<sText> clTexts;
};

// CNNoticeBoxDlg (192): the notice or confirm box of a kind.
class cltNoticeBoxStandIn : public cltWorldStandInDlg, public cltNoticeBoxFace {
public:
    cltNoticeBoxStandIn() : cltWorldStandInDlg(DLG_NOTICEBOX) {}
    void Open(SI32 kind) override { clKinds.push_back(kind); }
    std::vector<SI32> clKinds;
};

// CNMiningDlg (130), CNFarmingDlg (45), CNFishingDlg (57): the work count and the stop-confirmed
// byte the in-game pass reads, and the answer to the stop-gathering question (message 1).
class cltGatheringStandIn : public cltWorldStandInDlg, public cltMiningFace {
public:
    explicit cltGatheringStandIn(SI16 index) : cltWorldStandInDlg(index) {}
    // Yes: stop confirmed, the player's current order and the client's pending order become 2; yes or
    // no: the client's stop-gathering question byte is cleared.
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    // The mining dialog's tile; with country switch 113 off the stop-confirmed byte is cleared.
    void SetMineTile(SI32 x, SI32 y) override;
    SI32 GetWorkCount() const override { return siWorkCount; }
    bool IsStopConfirmed() const override { return uiStopConfirmed != 0; }
    SI32 siWorkCount = 0;  // 16-bit in the mining dialog
    UI8 uiStopConfirmed = 0;
    SI32 siTileX = -1;
    SI32 siTileY = -1;
};

// CNNewQuestDlg (89): the NPC quest dialog. Its Create returns at once once built.
class cltNewQuestStandIn : public cltWorldStandInDlg, public cltNewQuestFace {
public:
    cltNewQuestStandIn() : cltWorldStandInDlg(DLG_NEWQUEST) {}
    void SetPage(SI16 page) override { siPage = page; }
    void OpenForNPC(SI32 kind) override { clOpenedFor.push_back(kind); }
    SI16 siPage = 3;
    std::vector<SI32> clOpenedFor;
};

// CNQuestDlg (37): Close hides it.
class cltQuestStandIn : public cltWorldStandInDlg, public cltQuestFace {
public:
    cltQuestStandIn() : cltWorldStandInDlg(DLG_NQUEST) {}
    void Close() override {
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

// CNTradeMerchantDlg (62).
class cltTradeMerchantStandIn : public cltNPCDialogStandIn, public cltTradeMerchantFace {
public:
    cltTradeMerchantStandIn() : cltNPCDialogStandIn(DLG_TRADE_MERCHANT) {}
    void OpenForNPC(SI32 id) override { cltNPCDialogStandIn::OpenForNPC(id); }
};

// CNNPCMenuDlg (101).
class cltNPCMenuStandIn : public cltNPCDialogStandIn, public cltNPCMenuFace {
public:
    cltNPCMenuStandIn() : cltNPCDialogStandIn(DLG_NPCMENU) {}
    void Open(SI32 kind, SI32 charUnique, const char* text1, const char* text2, const char* greeting) override {
        cltNPCDialogStandIn::Open(kind, charUnique, text1, text2, greeting);
    }
};

// CNMofuMofuListDlg (276): its first button.
class cltMofuMofuListStandIn : public cltWorldStandInDlg, public cltMofuMofuListFace {
public:
    cltMofuMofuListStandIn();
    ~cltMofuMofuListStandIn() override;
    CControllerObj* GetFirstButton() const override { return m_pButton.get(); }

private:
    std::unique_ptr<CControllerObj> m_pButton;
};

