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

// What the quest manager gives a quest dialog, kept one "call(arguments)" line each.
class cltQuestDialogRecorder : public cltQuestDialogView {
public:
    void SetQuestTitle(const char* text) override;
    void SetNpcName(const char* text) override;
    void SetPrerequisiteText(const char* text) override;
    void SetQuestText(const char* text, bool wide) override;
    void ShowImagePanel(bool show) override;
    void SetImage(SI32 control, const char* file, SI32 frame) override;
    void SetRewardText(const char* text) override;
    void SetProgressText(const char* text) override;
    void EnableButtons(bool accept, bool going, bool complete) override;
    void ShowButtonSet(SI32 set) override;
    void DisableNextButton() override;
    bool IsButtonMode() const override { return bButtonMode; }
    SI32 GetSelectedQuestType() const override { return siSelectedType; }

    std::vector<std::string> clCalls;
    bool bButtonMode = false;
    SI32 siSelectedType = 0;
};

// CNNewQuestDlg (89): the NPC quest dialog. Its Create returns at once once built.
class cltNewQuestStandIn : public cltStandInDlg, public cltNewQuestFace, public cltQuestDialogRecorder {
public:
    cltNewQuestStandIn() : cltStandInDlg(DLG_NEWQUEST) {}
    void SetPage(SI16) override {}
    void OpenForNPC(SI32) override {}
};

// CNQuestDlg (37): Close hides it.
class cltQuestStandIn : public cltStandInDlg, public cltQuestFace, public cltQuestDialogRecorder {
public:
    cltQuestStandIn() : cltStandInDlg(DLG_QUEST) {}
    void Close() override { Show(false); }
};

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
