// The clocks of a person's three daily quests: the time limit in 30-second steps, the progress shown
// to the client, and the end request with the reward once the count is reached.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "NLib/cltCommonLogic.h"
#include "NLib/Services.h"
#include "common/characters/cltCharServer.h"
#include "common/protocol/DbMsg5100DailyQuest.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/ServerCore.h"

namespace {

// The two step constants describe the same span, one for the clock and one for the stored seconds,
// and must be changed together.
constexpr UI32 kQuestStepMs = 30000;
constexpr SI32 kQuestStepSeconds = 30;
constexpr SI32 kSecondItem = 13321;
constexpr SI32 kNoRoomNotice = 1600;
constexpr SI32 kQuestMoneyCategory = 1;
// Indexed by the quest number 0 to 2, like the message types in SendDailyQuestProgress.
constexpr UI16 kEndTypes[3] = {DBMSG_REQUEST_DAILYQUEST_END, DBMSG_REQUEST_DAILYQUEST2_END, DBMSG_REQUEST_DAILYQUEST3_END};

// Records of different types are read through one untyped pointer, so values are copied bytewise,
// which needs no alignment. The caller must name the exact stored type.
template <class T>
T Field(const void* record, size_t at) {
    T v;
    std::memcpy(&v, static_cast<const UI8*>(record) + at, sizeof v);
    return v;
}
// The size of T decides how many bytes are overwritten, so callers spell the type out: the count
// is written as SI16 and the seconds as SI32.
template <class T>
void SetField(void* record, size_t at, T v) {
    std::memcpy(static_cast<UI8*>(record) + at, &v, sizeof v);
}

// The fields of one quest's record; the three records share the offsets past 16.
struct sQuestFields {
    SI32 siTarget, siNeeded, siRewardUnique, siRewardCount;
    SI64 siMoney;  // none for the third quest
    SI32 siExtra;
    SI32 siMoneySwitch;
    UI8 uiMode;
};

// The record must not be null. Fields that a quest lacks stay zero: the money of the third and the
// mode of the first.
sQuestFields ReadQuest(const void* q, SI32 n) {
    sQuestFields f{};
    if (n < 2) {
        f.siTarget = Field<SI16>(q, 0), f.siNeeded = Field<SI16>(q, 2);
        f.siRewardUnique = Field<SI16>(q, 4), f.siRewardCount = Field<SI16>(q, 6);
        f.siMoney = Field<SI64>(q, 8);
    } else {
        // The third record keeps target and needed count in 32 bits, which moves its reward to
        // offset 8 and the reward count to 12.
        f.siTarget = Field<SI32>(q, 0), f.siNeeded = Field<SI32>(q, 4);
        f.siRewardUnique = Field<SI16>(q, 8), f.siRewardCount = Field<SI32>(q, 12);
    }
    f.siExtra = Field<SI32>(q, 16);
    f.siMoneySwitch = Field<SI32>(q, 44);
    f.uiMode = n > 0 ? Field<UI8>(q, kDailyQuestFlagAt) : 0;
    return f;
}

// The reward: an item of the reward unique and count, nothing else set.
cltItem RewardItem(const sQuestFields& f) {
    cltItem item;
    item.Init();
    item.siUnique = static_cast<SI16>(f.siRewardUnique);
    item.SetItemNum(f.siRewardCount * 100 / 100);
    return item;
}

}  // namespace

// The pointer leads into the person's own record, so SetField through it changes the live quest.
// It is null without a person or for a number outside 0 to 2.
void* cltCharServer::DailyQuestRecord(SI32 n) {
    cltPersonInfo* person = GetPersonInfo();
    if (!person) return nullptr;
    if (n == 0) return &person->clDailyQuest;
    if (n == 1) return &person->clDailyQuest2;
    if (n == 2) return &person->clDailyQuest3;
    return nullptr;
}

void cltCharServer::DailyQuestPass(SI32 n, UI32 now) {
    void* q = DailyQuestRecord(n);
    if (!q || !pclClient) return;
    const sQuestFields f = ReadQuest(q, n);
    // an end request asked of the database is not repeated while its answer is due
    if (f.siTarget <= 0 || bDailyQuestPending[n]) return;
    // The third quest in mode 1 has no time limit, so its count is checked on every pass.
    const bool untimed = n == 2 && f.uiMode == 1;
    const bool step = !untimed && ClockInterval(now, dwPassClock2[n]) >= kQuestStepMs;
    if (step) {
        // The clock restarts at the present time, so a late pass still takes off just 30 seconds.
        dwPassClock2[n] = now;
        SI32 seconds = Field<SI32>(q, kDailyQuestSecondsAt) - kQuestStepSeconds;
        // The time is tested before the count, so a step that brings 30 seconds down to 0 ends the
        // quest as failed.
        if (seconds <= 0) {
            SetField<SI32>(q, kDailyQuestSecondsAt, 0);
            SendDailyQuestEnd(n, false, 0, nullptr);
            return;
        }
        SetField<SI32>(q, kDailyQuestSecondsAt, seconds);
        // The second quest checks and reports its count on passes where no step is due. The first,
        // and the third when timed, do so only on a step.
        if (n == 1) return;
    } else if (n != 1 && !untimed) {
        return;
    }
    if (Field<SI16>(q, kDailyQuestCountAt) >= f.siNeeded) DailyQuestReward(n);
    else SendDailyQuestProgress(n);
}

// The count is not looked at here, so the caller decides that the quest is done. The pending test
// is needed because DailyQuestReward has none.
void cltCharServer::EndDailyQuestByKill(SI32 n) {
    if (n < 0 || n > 1 || bDailyQuestPending[n]) return;
    DailyQuestReward(n, true);
}

void cltCharServer::DailyQuestReward(SI32 n, bool byKill) {
    const sQuestFields f = ReadQuest(DailyQuestRecord(n), n);
    const cltItem item = RewardItem(f);
    // With the money switch set no slot is searched, and -1 is sent in its place. The third quest
    // takes this path only in mode 0.
    if (f.siMoneySwitch != 0 && (n != 2 || f.uiMode == 0)) {
        const SI64 money = n < 2 ? f.siMoney * 100 / 100 : 0;
        SendDailyQuestEnd(n, true, -1, &item, money);
        if (n == 0) MainService<cltServerCore>().AddMoneyCount(kQuestMoneyCategory, money);
        return;
    }
    const bool twoItems = !byKill && n > 0 && f.uiMode == 1;
    if (twoItems) {
        cltItem second;
        second.Init();
        // The second item serves only to test for room; the end request carries just the first
        // item.
        second.siUnique = kSecondItem;
        second.SetItemNum(1);
        if (!CanTakeTwoItems(item, second)) {
            RefuseDailyQuestReward(n);
            return;
        }
    }
    // A kill, the third quest and a two-item reward search all sections; otherwise only the person
    // section is searched.
    const SI32 section = byKill || n == 2 || twoItems ? INVSECTION_ALL : INVSECTION_PERSON;
    const SI32 slot = FindItemPlace(item, section);
    if (slot >= 0) SendDailyQuestEnd(n, true, static_cast<SI16>(slot), &item, n < 2 ? f.siMoney : 0);
    else if (!twoItems) RefuseDailyQuestReward(n);
}

// Nothing is marked pending, so a later pass asks for the reward again.
void cltCharServer::RefuseDailyQuestReward(SI32 n) {
    MainService<cltServerCore>().SendServerResponse(kNoRoomNotice, 0, 0, GetId());
    SendDailyQuestProgress(n);
}

void cltCharServer::SendDailyQuestEnd(SI32 n, bool success, SI16 slot, const cltItem* item, SI64 money) {
    const void* q = DailyQuestRecord(n);
    const sQuestFields f = ReadQuest(q, n);
    cltItem reward;
    reward.Init();
    if (item) reward = *item;
    // A failed quest sends a money switch of 0, whatever its record says.
    const SI32 moneySwitch = success ? f.siMoneySwitch : 0;
    if (n == 2) {
        sDBRequest_DailyQuest3End req;
        InitDBCharRequest(&req, kEndTypes[n], 0);
        req.siPersonID = GetPersonID();
        req.siCharID = GetId();
        req.uiSuccess = success ? 1 : 0;
        req.siQuestUnique = static_cast<SI16>(f.siTarget);
        req.siSlot = slot;
        req.clItem = reward;
        req.uiOne = 1;
        req.siMoneySwitch = moneySwitch;
        req.uiMode = f.uiMode;
        pclClient->SendDBMsg(0, &req, sizeof req);
    } else {
        sDBRequest_DailyQuestEnd req;
        InitDBCharRequest(&req, kEndTypes[n], 0);
        req.siPersonID = GetPersonID();
        req.siCharID = GetId();
        req.uiSuccess = success ? 1 : 0;
        req.siSlot = slot;
        req.clItem = reward;
        req.uiOne = 1;
        req.siMoney = money;
        req.siMoneySwitch = moneySwitch;
        // The same field carries the extra value for the first quest, on success only, and the
        // mode for the second.
        req.siLast = n == 0 ? (success ? f.siExtra : 0) : f.uiMode;
        pclClient->SendDBMsg(0, &req, sizeof req);
    }
    // From here on no further end request goes out for this quest while the flag is set.
    bDailyQuestPending[n] = 1;
}

void cltCharServer::SendDailyQuestProgress(SI32 n) {
    const void* q = DailyQuestRecord(n);
    const SI32 seconds = Field<SI32>(q, kDailyQuestSecondsAt);
    const SI16 count = Field<SI16>(q, kDailyQuestCountAt);
    const UI8 mode = n > 0 ? Field<UI8>(q, kDailyQuestFlagAt) : 0;
    static constexpr UI16 kTypes[3] = {GAMEMSG_RESPONSE_DAILYQUEST_SITUATION, GAMEMSG_RESPONSE_DAILYQUEST2_SITUATION,
                                       GAMEMSG_RESPONSE_DAILYQUEST3_SITUATION};
    // Starting from zeros gives the unused tail bytes a fixed value: one byte in the 8-byte body,
    // three in the 12-byte one.
    UI8 body[12] = {};
    std::memcpy(body, &seconds, 4);
    size_t size = 8;
    if (n == 2) {
        // The third quest's count is stored in 16 bits but sent in 32, which moves its mode from
        // byte 6 to byte 8.
        const SI32 wide = count;
        std::memcpy(body + 4, &wide, 4);
        body[8] = mode;
        size = 12;
    } else {
        std::memcpy(body + 4, &count, 2);
        body[6] = mode;
    }
    cltMsg msg(kTypes[n], static_cast<UI16>(size), body);
    SendNetMsg(msg);
}

void cltCharServer::CountMadeForItemQuest(SI32 unique, SI32 count, SI32 rareGrade) {
    constexpr SI32 kItemQuest = 2;
    void* q = DailyQuestRecord(kItemQuest);
    if (!q || !pclClient) return;
    const sQuestFields f = ReadQuest(q, kItemQuest);
    if (f.siTarget <= 0 || unique != f.siTarget) return;
    // In mode 1 only items made with rare grade 5 are counted.
    const bool rareOnly = f.uiMode == 1;
    SI32 done = Field<SI16>(q, kDailyQuestCountAt);
    if (!rareOnly || rareGrade == 5) {
        // A negative count adds nothing, and the sum stops at the 16-bit limit: 32760 plus 10 is
        // stored as 32767.
        done = std::min<SI32>(done + std::max<SI32>(count, 0), INT16_MAX);
        SetField<SI16>(q, kDailyQuestCountAt, static_cast<SI16>(done));
    }
    if (done < f.siNeeded) {
        // A mode 1 quest is untimed, so DailyQuestPass already reports it on every pass.
        if (!rareOnly) SendDailyQuestProgress(kItemQuest);
        return;
    }
    // a reward already asked for is not asked again before its answer
    if (bDailyQuestPending[kItemQuest]) return;
    const cltItem item = RewardItem(f);
    const SI32 slot = FindItemPlace(item, INVSECTION_ALL);
    // Without a free slot the stored count stays, so DailyQuestPass can ask for the reward later.
    if (slot >= 0) SendDailyQuestEnd(kItemQuest, true, static_cast<SI16>(slot), &item);
    else SendDailyQuestProgress(kItemQuest);
}
