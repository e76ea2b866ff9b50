#pragma once
// Stand-ins for the dialogs that the mouse picking and the clicks on the world open or talk to, until
// their own classes exist: each implements its face with the neutral answer and does the least its
// callers rely on (the gathering dialogs answer their message boxes). Every other
// index the clicks open is a plain stand-in.
#include <memory>

#include "NLib/NDataTypes.h"
#include "client/dialogtable/NoticeFaces.h"
#include "client/input/WorldInputFaces.h"
#include "dialogs/standins/DialogStandIns.h"
#include "interface/CDialogController.h"

// Registers the stand-ins, and a plain stand-in for every other index the world input opens.
void RegisterWorldDialogClasses(cltStandInClasses& classes);

// CNCharListDlg (219): the persons under the mouse. The panel lists nobody.
class cltCharListStandIn : public cltStandInDlg, public cltCharListFace {
public:
    static constexpr SI16 kHeight = 170;
    static constexpr SI16 kWidth = 120;
    cltCharListStandIn() : cltStandInDlg(DLG_CHARLIST, kWidth, kHeight) {}
    void Clear() override {}
    void AddEntry(SI32, SI32, SI32, const char*) override {}
    void Fill(bool) override {}
    // Shown, the list is in use: the picking adds nobody then.
    bool IsBusy() const override { return IsShown(); }
};

// CNCharMenuDlg (137): the person menu; opening shows it.
class cltCharMenuStandIn : public cltStandInDlg, public cltCharMenuFace {
public:
    cltCharMenuStandIn() : cltStandInDlg(DLG_CHARMENU) {}
    void Open(SI32, SI32, SI32, SI32, bool) override { Show(true); }
};

// CNMiningDlg (130), CNFarmingDlg (45), CNFishingDlg (57): no work is counted; the stop-confirmed
// flag the in-game pass reads comes from the answer to the stop-gathering question (message 1).
class cltGatheringStandIn : public cltStandInDlg, public cltMiningFace {
public:
    explicit cltGatheringStandIn(SI16 index) : cltStandInDlg(index) {}
    // Yes: stop confirmed, the player's current order and the client's pending order become 2; yes or
    // no: the client's stop-gathering question byte is cleared.
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    // The mining dialog's tile; with country switch 113 off the stop-confirmed flag is cleared.
    void SetMineTile(SI32 x, SI32 y) override;
    SI32 GetWorkCount() const override { return 0; }
    bool IsStopConfirmed() const override { return m_bStopConfirmed; }

private:
    bool m_bStopConfirmed = false;
};

// CNNewQuestDlg (89): the NPC quest dialog. Its Create returns at once once built.
class cltNewQuestStandIn : public cltStandInDlg, public cltNewQuestFace {
public:
    cltNewQuestStandIn() : cltStandInDlg(DLG_NEWQUEST) {}
    void SetPage(SI16) override {}
    void OpenForNPC(SI32) override {}
};

// CNQuestDlg (37): Close hides it.
class cltQuestStandIn : public cltStandInDlg, public cltQuestFace {
public:
    cltQuestStandIn() : cltStandInDlg(DLG_NQUEST) {}
    void Close() override { Show(false); }
};

// CNMofuMofuListDlg (276): its first button.
class cltMofuMofuListStandIn : public cltStandInDlg, public cltMofuMofuListFace {
public:
    cltMofuMofuListStandIn();
    ~cltMofuMofuListStandIn() override;
    CControllerObj* GetFirstButton() const override { return m_pButton.get(); }

private:
    std::unique_ptr<CControllerObj> m_pButton;
};
