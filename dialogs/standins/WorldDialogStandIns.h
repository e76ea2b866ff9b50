#pragma once
// Stand-ins for the dialogs that the mouse picking and the clicks on the world open or talk to, until
// their own classes exist: each implements its face with the neutral answer and does the least its
// callers rely on. Every other index the clicks open is a plain stand-in.
#include <memory>
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "client/dialogtable/DialogIndex.h"
#include "client/dialogtable/NoticeFaces.h"
#include "client/input/WorldInputFaces.h"
#include "common/services/QuestDialogView.h"
#include "dialogs/standins/DialogStandIns.h"
#include "interface/CDialogController.h"

// Registers the stand-ins, and a plain stand-in for every other index the world input opens.
void RegisterWorldDialogClasses(cltStandInClasses& classes);

// CNQuestSelectItemDlg (286): the reward-item selection; it keeps the reward it was handed.
class cltSelectRewardStandIn : public cltStandInDlg, public cltSelectRewardView {
public:
    static constexpr SI16 kIndex = DLG_QUESTSELECTITEM;
    cltSelectRewardStandIn() : cltStandInDlg(kIndex) {}
    void SetReward(const cltQuestReward& reward, SI32 questType, SI32 questUnique) override;
    bool bRewardSet = false;
    SI32 siQuestType = 0;
    SI32 siQuestUnique = 0;
    UI8 uiChooseItem = 0;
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
