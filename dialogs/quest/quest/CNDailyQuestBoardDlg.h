#pragma once
// The second and third daily quests (314, 326): the NPC's board of timed quests for a fee, hunting
// monsters or making items. Both take the reward kind first (the notice box asks it in China), then
// list the server's offers sorted by name, describe and accept the chosen one (sometimes as the
// hidden quest, 317), show the running quest, give it up, and ask for a new list after a success.
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "common/records/DialogIndexQuest.h"
#include "client/dialogtable/NoticeFaces.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "interface/CDialogController.h"

class CButton;
class CControllerObj;
class CEditBox;
class CListBox;
class CListView;
class CNHiddenQuestDlg;

// What a board reads of one offer.
struct sDailyQuestOfferView {
    SI32 siTarget = 0;  // the monster kind or the item to make; 0 or less: an empty slot
    SI32 siNum = 0;
    SI32 siRewardItem = 0;
    SI32 siRewardNum = 0;
    SI32 siRewardExp = 0;
    SI64 siRewardMoney = 0;
    SI64 siFee = 0;
    SI32 siSeconds = 0;
};

// What the player's running quest of the kind holds.
struct sDailyQuestRunning {
    SI32 siTarget = 0;  // above 0 while a quest runs
    SI32 siNeeded = 0;
    SI32 siDone = 0;
    SI32 siRewardItem = 0;
    SI32 siRewardNum = 0;
    SI32 siRewardExp = 0;
    SI32 siSeconds = 0;
    bool bHidden = false;
};

// What differs between the two boards.
struct sDailyQuestBoardKind {
    SI16 siIndex;
    const char* pszLayout;
    const char* pszEntry;
    SI16 siIdShift;  // the controls' ids above the second kind's
    UI16 uiListRequest;
    UI16 uiAcceptRequest;
    UI16 uiGiveUpRequest;
    SI32 siLevelNeeded;  // 0: none
    SI32 siNoticeKind;
    SI32 siFirstDescription;  // ten texts from here
    SI32 siCountText;
    SI32 siFailText;
    SI32 siIdleText;
    SI32 siFirstText;
    SI32 siPortraitName;  // the text naming the NPC's kind
    SI32 siTicketItem;
    SI32 siTicketText;
    SI32 siNameColumnTitle;
    SI16 siNameColumnWidth;
    SI32 siCountColumnTitle;
    SI16 siCountColumnWidth;
    const SI32* pDraws;  // the hidden quest's draws, in order
    SI32 siDrawCount;
};

class CNDailyQuestBoardDlg : public CDialogBase, public cltDailyQuestAnswerFace {
public:
    // The second kind's ids; the third kind's are 106 higher.
    enum : SI16 {
        ID_PORTRAIT = 202,
        ID_EXPLAIN = 203,
        ID_REWARD_PICTURE = 205,
        ID_REWARD_ITEM = 210,
        ID_REWARD_EXP = 211,
        ID_REWARD_AMOUNT = 212,
        ID_GUILD_POINT = 213,
        ID_TARGET_PICTURE = 216,
        ID_QUEST_ITEM = 221,
        ID_TARGET_NAME = 222,
        ID_TARGET_NUM = 223,
        ID_LIMIT_TIME = 224,
        ID_LIST = 226,
        ID_REFRESH = 227,
        ID_START = 228,
        ID_STOP = 229,
    };
    enum : SI32 { REWARD_ITEM = 0, REWARD_MONEY = 1 };
    static constexpr SI32 kControls = 28;
    static constexpr UI32 kRefreshInterval = 5000;

    explicit CNDailyQuestBoardDlg(const sDailyQuestBoardKind& kind);
    ~CNDailyQuestBoardDlg() override;
    // A second call deletes the dialog.
    void Create() override;
    void Action() override;
    void OnEvent(SI32 event, SI32 controlId);
    // The notice box's reward question: 0 item, 1 money.
    void AnswerGiveUp(SI32 answer) override { SetRewardMode(answer); }

    // The mode kept, the first list asked for and the refresh timer started.
    void SetRewardMode(SI32 mode);
    // The list emptied and asked for again.
    void RequestOffers();
    // A whole list answer; a shorter one changes nothing.
    void SetOfferList(const UI8* body, UI32 size);
    void ShowMyQuest();
    void ShowQuestResult(bool success);

    SI32 GetSelected() const { return m_siSelected; }
    SI32 GetRewardMode() const { return m_siRewardMode; }
    bool IsChoosingReward() const { return m_bChooseReward; }
    bool IsRefreshPending() const { return m_bRefreshPending; }
    // Controls by the second kind's ids.
    CControllerObj* GetControl(SI16 id) const;
    CEditBox* GetEditBox(SI16 id) const;
    CButton* GetButton(SI16 id) const;
    CListBox* GetList() const;
    CListView* GetListView(SI16 id) const;

protected:
    virtual SI32 OfferCount() const = 0;
    virtual UI32 ListBytes() const = 0;
    virtual sDailyQuestOfferView Offer(SI32 index) const = 0;
    virtual void CopyOffers(const UI8* body) = 0;
    virtual void ClearOffers() = 0;
    virtual sDailyQuestRunning Running() const = 0;
    // The monster's or the item's name; null without one.
    virtual const char* TargetName(SI32 target) const = 0;
    virtual bool IsGrey(const sDailyQuestOfferView& offer) const = 0;
    virtual void ShowTargetPicture(const sDailyQuestOfferView& offer) = 0;
    virtual SI32 GuildPoints(SI32 exp) const = 0;
    // The "money" tag of the description and the money mode's reward.
    virtual SI64 DescriptionMoney(const sDailyQuestOfferView& offer) const = 0;
    virtual SI64 RewardMoney(const sDailyQuestOfferView& offer) const = 0;
    virtual SI32 RunningText(const sDailyQuestRunning& running) const = 0;
    // The kind's own refusal before the fee (notice shown); false refuses.
    virtual bool KindAllows(const sDailyQuestOfferView& offer) = 0;
    virtual void SendAccept(SI32 index) = 0;
    virtual void OpenHidden(SI32 index) = 0;
    void SendRequest(UI16 type, const void* body, UI32 size) const;
    // The hidden quest's dialog, built when missing.
    CNHiddenQuestDlg* HiddenDialog() const;

    const sDailyQuestBoardKind& m_kind;

private:
    void FillOfferList();
    void Select(SI32 index);
    void Start();
    void GiveUp();
    bool HasQuest() const { return Running().siTarget > 0; }
    bool DrawsHidden() const;

    bool m_bBuilt = false;
    SI32 m_siSelected = -1;  // the chosen offer's index, -1 none
    bool m_bChooseReward = false;
    bool m_bRefreshPending = false;
    SI16 m_siRefreshTicks = 0;
    SI32 m_siRewardMode = REWARD_ITEM;
    std::unique_ptr<CControllerObj> m_pControls[kControls];
};

// Hands the chosen offer and the whole list to the hidden quest.
void HandOffer(CNHiddenQuestDlg& hidden, SI16 index, const sDailyQuest2Offer* offers);
void HandOffer(CNHiddenQuestDlg& hidden, SI16 index, const sDailyQuest3Offer* offers);

// A board over its own offer records.
template <class OfferRecord, SI32 Count>
class CNDailyQuestOffersDlg : public CNDailyQuestBoardDlg {
public:
    explicit CNDailyQuestOffersDlg(const sDailyQuestBoardKind& kind) : CNDailyQuestBoardDlg(kind), m_offers(Count) {}
    const OfferRecord& GetOffer(SI32 index) const { return m_offers[index]; }

protected:
    SI32 OfferCount() const override { return Count; }
    UI32 ListBytes() const override { return Count * sizeof(OfferRecord); }
    void CopyOffers(const UI8* body) override { std::memcpy(m_offers.data(), body, Count * sizeof(OfferRecord)); }
    void ClearOffers() override { std::fill(m_offers.begin(), m_offers.end(), OfferRecord{}); }
    void SendAccept(SI32 index) override {
        sDailyQuestAccept<OfferRecord> body{};
        body.clOffer = m_offers[index];
        body.siRewardMode = GetRewardMode();
        body.siIndex = static_cast<SI16>(index);
        SendRequest(m_kind.uiAcceptRequest, &body, sizeof body);
    }
    void OpenHidden(SI32 index) override {
        if (CNHiddenQuestDlg* hidden = HiddenDialog()) HandOffer(*hidden, static_cast<SI16>(index), m_offers.data());
    }

    std::vector<OfferRecord> m_offers;
};

class CNDailyQuest2Dlg : public CNDailyQuestOffersDlg<sDailyQuest2Offer, MAX_DAILYQUEST2_OFFER> {
public:
    static constexpr SI16 kIndex = DLG_DAILYQUEST2;
    static constexpr SI32 kLevelNeeded = 90;
    CNDailyQuest2Dlg();

protected:
    sDailyQuestOfferView Offer(SI32 index) const override;
    sDailyQuestRunning Running() const override;
    const char* TargetName(SI32 target) const override;
    bool IsGrey(const sDailyQuestOfferView& offer) const override;
    void ShowTargetPicture(const sDailyQuestOfferView& offer) override;
    SI32 GuildPoints(SI32 exp) const override { return exp / 130; }
    SI64 DescriptionMoney(const sDailyQuestOfferView& offer) const override { return offer.siRewardMoney; }
    SI64 RewardMoney(const sDailyQuestOfferView& offer) const override { return offer.siRewardMoney; }
    SI32 RunningText(const sDailyQuestRunning&) const override { return 1876; }
    bool KindAllows(const sDailyQuestOfferView&) override { return true; }
};

class CNDailyQuest3Dlg : public CNDailyQuestOffersDlg<sDailyQuest3Offer, MAX_DAILYQUEST3_OFFER> {
public:
    static constexpr SI16 kIndex = DLG_DAILYQUEST3;
    static constexpr SI32 kSkillNeeded = 40;
    CNDailyQuest3Dlg();

protected:
    sDailyQuestOfferView Offer(SI32 index) const override;
    sDailyQuestRunning Running() const override;
    const char* TargetName(SI32 target) const override;
    bool IsGrey(const sDailyQuestOfferView& offer) const override;
    void ShowTargetPicture(const sDailyQuestOfferView& offer) override;
    SI32 GuildPoints(SI32 exp) const override { return exp * 25 / 100; }
    SI64 DescriptionMoney(const sDailyQuestOfferView& offer) const override { return offer.siRewardNum; }
    SI64 RewardMoney(const sDailyQuestOfferView&) const override { return 0; }
    SI32 RunningText(const sDailyQuestRunning& running) const override { return running.bHidden ? 8535 : 8214; }
    bool KindAllows(const sDailyQuestOfferView& offer) override;

private:
    // The player's level in the item's making skill (base and experience level); -1 for an item
    // that names no making skill.
    SI32 MakingLevel(SI32 item, SI32* required) const;
};
