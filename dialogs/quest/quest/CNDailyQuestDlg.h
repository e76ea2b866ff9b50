#pragma once
// The daily quest (152), the window of the KIND_DAILYQUEST NPC: the hunting tasks the server offers,
// starting one for its fee, giving the running one up, and the list asked for again after a result.
#include <array>
#include <memory>

#include "common/records/DialogIndexQuest.h"
#include "client/dialogtable/NoticeFaces.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "interface/CDialogController.h"

class CButton;
class CControllerObj;
class CEditBox;
class CListBox;
class CListView;

class CNDailyQuestDlg : public CDialogBase, public cltDailyQuestAnswerFace {
public:
    static constexpr SI16 kIndex = DLG_DAILYQUEST;
    enum : SI16 {
        ID_PORTRAIT = 4214,
        ID_REWARD_PICTURE = 4215,
        ID_CAPTION1 = 4216,
        ID_CAPTION4 = 4219,
        ID_REFRESH = 4220,
        ID_START = 4221,
        ID_STOP = 4222,
        ID_EXPLAIN = 4223,
        ID_FEE = 4224,
        ID_MONSTER = 4225,
        ID_MONSTER_NUM = 4226,
        ID_TIME = 4227,
        ID_REWARD_ITEM = 4228,
        ID_REWARD_NUM = 4229,
        ID_REWARD_EXP = 4230,
        ID_LIST = 4231,
        ID_OUTLINE = 4232,
    };
    enum : SI32 { REWARD_ITEM = 0, REWARD_MONEY = 1 };
    static constexpr UI32 kRefreshInterval = 5000;
    static constexpr SI32 kControls = 19;

    CNDailyQuestDlg();
    ~CNDailyQuestDlg() override;
    // A second call deletes the dialog.
    void Create() override;
    void Action() override;
    void OnEvent(SI32 event, SI32 controlId);
    // The notice box's reward question: its answer is the reward mode.
    void AnswerGiveUp(SI32 answer) override { Open(answer); }

    // The reward mode taken, the first list asked for and the refresh timer started.
    void Open(SI32 rewardMode);
    // The list emptied and asked for again.
    void RequestList();
    // 6235's list: as many whole entries as the bytes hold, the rest empty.
    void SetQuestList(const UI8* list, UI32 size);
    void ShowCurrentQuest();
    void ShowResult(bool success);

    // Seconds as the list shows them: up to 60 text 1254 with the seconds, above it 1253 with
    // minutes and seconds or 1252 with whole minutes.
    static bool FormatTime(char* out, size_t size, SI32 seconds);

    SI32 GetSelected() const { return m_siSelected; }
    SI32 GetRewardMode() const { return m_siRewardMode; }
    bool IsFirstOpen() const { return m_bFirstOpen; }
    bool IsWaitingRefresh() const { return m_bWaitRefresh; }
    CListBox* GetList() const;
    CEditBox* GetEditBox(SI16 id) const;
    CButton* GetButton(SI16 id) const;
    CListView* GetRewardPicture() const;
    CControllerObj* GetControl(SI16 id) const;

private:
    void BuildList();
    void Select(SI32 entry);
    void Start();
    void Stop();
    bool HasTask() const;

    bool m_bBuilt = false;
    std::array<sDailyQuestEntry, MAX_DAILYQUEST_ENTRY> m_pQuestList = {};
    SI32 m_siSelected = -1;  // the chosen entry's index in the list, -1 none
    bool m_bFirstOpen = false;
    bool m_bWaitRefresh = false;
    SI16 m_siWaitTicks = 0;
    SI32 m_siRewardMode = REWARD_ITEM;
    std::unique_ptr<CControllerObj> m_pControls[kControls];
};
