// The expiry passes of a person: services and service items past their end day, buffs past their
// end hour, a mission out of time, summons out of stamina and a chat ban run out. Each asks the
// database manager to end what ran out, once until the person record no longer shows it.
#include <cstring>

#include "NLib/NTimeUtil.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/SkillTotals.h"
#include "common/records/cltHorseManager.h"
#include "NLib/Managers.h"
#include "NLib/Services.h"
#include "common/protocol/DbMsg0000Quest.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/DbMsg5700Expiry.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/cltSkillManager.h"
#include "common/services/ServerCore.h"
#include "platform/SystemTime.h"

namespace {

// Index of the mission's record in the quest array, and also the quest type sent with the state
// that clears it.
constexpr SI32 kMissionType = 41;
constexpr UI32 kStaminaRefillMinutes = 20;
// HorsePass and the feed check share one two-second turn, so a wait of more than 5000 ms comes out
// at the third turn or later.
constexpr UI32 kFeedCheckMs = 5000;
// the foods any horse eats, offered before the one it asks for
constexpr SI32 kAnyFoodItem = 3855, kAnyFoodItem2 = 3850;
// Range of the summon info's stored records that EndSummonBonuses goes through, both ends
// included.
constexpr SI32 kFirstBonusRecord = 3, kLastBonusRecord = 6;
// Runs parallel to the person record's clPremium slots: slot 2 is code 4, and code 3 has no slot.
// The codes also index bServiceItemEndPending, so that array must reach index 6.
constexpr SI32 kServiceItemCodes[5] = {1, 2, 4, 5, 6};
// Once-a-second passes before a state still run out is asked about again.
constexpr UI8 kAskAgainPasses = 60;

struct sService {
    UI8 uiOn;
    SI32 siEndDay;
};

// Services 1..5 of the person record; service 4 runs only with its byte at 1.
sService ServiceOf(const cltBasicInfo& bi, SI32 n) {
    // For service 4 a use byte of 2 counts as off, while for the other services any value but 0
    // counts as on.
    const cltPremiumPair p = bi.GetService(n);
    const UI8 on = n == 4 ? static_cast<UI8>(p.uiUse == 1) : p.uiUse;
    return {on, p.clEndDate.GetDateVary()};
}

// The effect a buff kind shows while it lasts; 0 for none.
SI32 BufEffect(SI32 kind) {
    // Several kinds share one effect, so the effect number can't be turned back into a kind. A
    // kind not listed gives 0, and BufExpiryPass then sends no status.
    switch (kind) {
        case 5: case 9: case 29: case 30: return 5;
        case 7: case 8: return 18;
        case 12: case 19: return 19;
        case 14: return 14;
        case 20: return 20;
    }
    return 0;
}

}  // namespace

// Gives code outside this namespace the same reading of a service that the expiry pass uses, with
// the special case of service 4 included.
sPremiumService PremiumServiceOf(const cltBasicInfo& bi, SI32 n) {
    const sService s = ServiceOf(bi, n);
    return {s.uiOn, s.siEndDay};
}

// Returns true on the pass that must send the request. The first expired pass sets the mark to 1,
// the next 59 raise it to 60 and stay silent, and the one after reaches 61, asks again and starts
// over at 1. As soon as the state is no longer expired the mark drops to 0, so a later expiry is
// asked about at once.
bool cltCharServer::AskOnce(UI8& pending, bool expired) {
    if (!expired) {
        pending = 0;
        return false;
    }
    // the mark counts the passes since the ask: a request the database refused or lost is asked
    // again a minute later, while the record still shows the state
    if (pending != 0 && ++pending <= kAskAgainPasses) return false;
    pending = 1;
    return true;
}

// Changes nothing in the person record itself; it compares end days with the client's game date
// and sends requests. Services 1, 3 and 4 go first, then the five service items, then services 2
// and 5.
void cltCharServer::ServiceExpiryPass() {
    cltPersonInfo* person = GetPersonInfo();
    if (!person || !pclClient) return;
    cltDate date;
    date.MakeFromWord(pclClient->uiGameDate);
    const SI32 today = date.GetDateVary();
    auto service = [&](SI32 n) {
        const sService s = ServiceOf(person->clBI, n);
        // A service still runs on its end day: with end day 100 it is asked about on day 101. The
        // mark is kept per service number, so one service's wait doesn't hold back another.
        if (!AskOnce(bServiceEndPending[n], s.uiOn && s.siEndDay < today)) return;
        sDBRequest_ServiceEnd req;
        InitDBCharRequest(&req, DBMSG_REQUEST_SERVICEEND, GetId());
        req.siPersonID = GetPersonID();
        req.clItem.Init();
        req.siService = n;
        pclClient->SendDBMsg(0, &req, sizeof req);
        // Sits behind AskOnce, so the bonus requests go out with the service request and are
        // repeated with it, not sent every second.
        if (n == 4) EndSummonBonuses(*person);
    };
    for (SI32 n : {1, 3, 4}) service(n);
    for (SI32 i = 0; i < 5; ++i) {
        const cltPremiumPair& item = person->clBI.clPremium[i];
        const SI32 code = kServiceItemCodes[i];
        // Unlike a service, an item is already over on its end day: with end day 100 it is asked
        // about on day 100.
        if (!AskOnce(bServiceItemEndPending[code], item.uiUse && item.clEndDate.GetDateVary() <= today)) continue;
        cltItem empty;
        empty.Init();
        // The item's code stands in the request in place of a real item, which is why an
        // initialised empty one is passed along.
        sDBRequest_UseDateItem req(GetId(), GetPersonID(), empty, 0, static_cast<SI16>(code));
        req.siOne = 0;
        pclClient->SendDBMsg(0, &req, sizeof req);
    }
    for (SI32 n : {2, 5}) service(n);
}

// Matches the summon ids in the stored records to the summons the person owns and sends a request
// for each match, with its slot. An id of 0 is an empty record and must be skipped, or it would
// match owned slots whose id is 0 too. pclClient is used unchecked, so the caller must have tested
// it.
void cltCharServer::EndSummonBonuses(cltPersonInfo& person) {
    cltSummonInfo& summons = person.clSummonInfo;
    for (SI32 b = kFirstBonusRecord; b <= kLastBonusRecord; ++b) {
        const SI32 id = summons.clStored[b].siSummonID;
        if (id == 0) continue;
        for (SI32 i = 0; i < MAX_SUMMON_OWN; ++i) {
            if (summons.clSummon[i].siSummonID != id) continue;
            sDBRequest_SummonBonusEnd req;
            InitDBCharRequest(&req, DBMSG_REQUEST_SUMMONBONUSEND, 0);
            req.siCharID = GetId();
            req.siPersonID = GetPersonID();
            req.siSummonID = id;
            req.siSummonIndex = i;
            pclClient->SendDBMsg(0, &req, sizeof req);
        }
    }
}

// Works in game hours where the service pass works in days. A buff lasts through its end hour:
// with siOverTime 500 it is asked about at hour 501.
void cltCharServer::BufExpiryPass() {
    cltPersonInfo* person = GetPersonInfo();
    if (!person || !pclClient) return;
    cltDate date;
    date.MakeFromWord(pclClient->uiGameDate);
    const SI32 hour = date.GetHourCount();
    const cltBufInfo bufs = person->clBI.clBufInfo;  // the answer removes the entry
    for (SI32 i = 0; i < MAX_BUF_COUNT; ++i) {
        stBuf buf = bufs.m_stBuf[i];
        // The mark belongs to the slot, not to the buff kind, and a slot of kind 0 is empty, which
        // also resets its mark.
        if (!AskOnce(bBufEndPending[i], buf.siKind != 0 && buf.siOverTime < hour)) continue;
        // Changes the local copy that goes into the request; the person record keeps its type.
        buf.siType = 0;
        sDBRequest_DelBuf req(GetPersonID(), i, buf);
        pclClient->SendDBMsg(0, &req, sizeof req);
        // The status is switched off when the request is sent, without waiting for the answer, and
        // again with each repeated ask.
        if (const SI32 effect = BufEffect(buf.siKind)) SendStatus(effect, false, 0, 0, 0);
    }
}

// Counts siMissionValue down by one a call, so the once-a-second caller makes it a count of
// seconds: a value of 3 ends the mission on the third pass, and a value already at 0 ends it on
// the next one.
void cltCharServer::MissionTimeoutPass() {
    cltPersonInfo* person = GetPersonInfo();
    if (!person || !pclClient) return;
    cltPersonQuestInfo& quests = person->clQuestInfo;
    cltQuestRecord& going = quests.clQuest[kMissionType];
    if (quests.clMissionQuestInfo.siUnique <= 0 || going.siCurQuestUnique <= 0) return;
    if (quests.siMissionValue > 0) --quests.siMissionValue;
    if (quests.siMissionValue > 0) return;
    quests.clMissionQuestInfo.Clear();
    quests.siMissionValue = 0;
    // The record is emptied before the requests are built, so both carry the cleared state. It
    // also makes the next pass return early, which is why no AskOnce mark is needed here.
    std::memset(&going, 0, sizeof going);
    const sDBRequest_SetMissionQuest mission(GetPersonID(), quests.clMissionQuestInfo, 0);
    pclClient->SendDBMsg(2, &mission, sizeof mission);
    sDBRequest_SetQuestInfo state;
    state.Init(GetPersonID(), kMissionType, going);
    pclClient->SendDBMsg(2, &state, sizeof state);
    SetUpdateSwitch(eUpdateKind::Quests, 1, 0);
}

// Refills a summon whose stamina, held in siLuk, has run out, at most once in 20 minutes per
// summon. Empty slots and kinds with a fixed stamina are passed over.
void cltCharServer::SummonStaminaPass() {
    cltPersonInfo* person = GetPersonInfo();
    if (!person || !pclClient) return;
    // the clock is read for the first summon out of stamina: most persons have none, every second
    UI32 minute = 0;
    bool clockRead = false;
    for (SI32 i = 0; i < MAX_SUMMON_OWN; ++i) {
        sSummon& s = person->clSummonInfo.clSummon[i];
        if (s.siKind == 0) continue;
        SI32 fixed = 0;
        if (pclClient->pclKindStaminaLookup && pclClient->pclKindStaminaLookup->GetFixedSummonStamina(s.siKind, fixed))
            continue;
        if (s.clIP.clBA.siLuk > 0) continue;
        if (!clockRead) {
            platform::SYSTEMTIME now;
            platform::GetLocalTime(&now);
            minute = cltCommonLogic::SystemTimeToMinutes(now);
            clockRead = true;
        }
        // the summon's last refill minute
        if (minute - static_cast<UI32>(s.siValueF) < kStaminaRefillMinutes) continue;
        s.siValueF = static_cast<SI32>(minute);
        const SI32 level = GetTotalSkillLevel(&person->clCharSkill, SKILL_SUMMON, 0, 0, &person->clCharItem, pclCM, GetId());
        // The new stamina depends on the owner's total summon skill, items included, and on the
        // summon's kind.
        s.clIP.clBA.siLuk = pclClient->GetSummonStamina(level, s.siKind);
        SetUpdateSwitch(eUpdateKind::Summons, 1, 0);
        UpdateSummons(2, i);
    }
}

// A year of 0 means no ban is set. The end time is zeroed before it is copied into the request, so
// the database gets the cleared time, and the next pass stops at the year test.
void cltCharServer::MuteEndPass() {
    platform::SYSTEMTIME& end = clTalk.clMuteEnd;
    if (end.wYear == 0 || !pclClient) return;
    platform::SYSTEMTIME now;
    platform::GetLocalTime(&now);
    if (GetTimeDiff(&end, &now) > 0) return;
    std::memset(&end, 0, sizeof end);
    sDBRequest_MuteEnd req;
    InitDBCharRequest(&req, DBMSG_REQUEST_MUTEEND, 0);
    req.siPersonID = GetPersonID();
    req.clMuteEnd = end;
    pclClient->SendDBMsg(0, &req, sizeof req);
}

// Returns 0 when there is nothing to save, 1 when the horse changed, or the update's own code when
// the premium or a part ended or the horse died. HorsePass turns these into save reasons, so a new
// result needs a branch there too.
SI32 cltCharServer::HorseStep(cltHorse* horse, UI8 flag) {
    cltPersonInfo* person = GetPersonInfo();
    cltHorseManager* horses = pclClient ? MainManager<cltHorseManager>() : nullptr;
    if (!person || !horses || !horse || !IsPersonCharUnique(GetCharUnique()) || horse->siHorseType == 0) return 0;
    cltDate date;
    date.MakeFromWord(pclClient->uiGameDate);
    const SI32 level = GetTotalSkillLevel(&person->clCharSkill, SKILL_HORSETRAINING, 0, 0, &person->clCharItem, pclCM, GetId());
    SI32 training = 0;
    const SI32 r = horses->Update(pclClient, horse, level, date.GetDateVary(), flag != 0, &training);
    // Leaves before the experience is granted: a pass that ends something gives none. Otherwise
    // training of 3 gives 6 experience.
    if (r == HORSE_UPDATE_PREMIUM_END || r == HORSE_UPDATE_PART_END || r >= HORSE_UPDATE_DEAD) return r;
    if (training != 0) AddSkillExp(SKILL_HORSETRAINING, training * 2);
    return r == HORSE_UPDATE_CHANGED ? 1 : 0;
}

void cltCharServer::AutoFeedHorse(UI32 now) {
    cltPersonInfo* person = GetPersonInfo();
    if (!person || !person->clHorseInfo.IsAutoFeed() || ClockInterval(now, dwCheckClock) <= kFeedCheckMs) return;
    // Stamped before the horse and its need are looked at, so a person with no horse or a fed one
    // waits out the interval as well.
    dwCheckClock = now;
    const cltHorse* horse = person->clHorseInfo.GetCurrentHorse();
    if (!horse || horse->siHorseType == 0) return;
    const cltHorseNeed& need = horse->clNeed;
    if (need.siActive == 1 && need.siGivenCount < need.siNeededCount)
        FeedHorse(need.siItemUnique, need.siNeededCount - need.siGivenCount);
}

// Uses one slot per call and ignores the count, so a need of several is met over several checks.
// True means a food was found and its use asked for, not that the horse ate it.
bool cltCharServer::FeedHorse(SI32 unique, SI32 /*count*/) {
    cltPersonInfo* person = GetPersonInfo();
    if (!person) return false;
    for (SI32 food : {kAnyFoodItem, kAnyFoodItem2, unique}) {
        const SI32 slot = food > 0 ? person->clCharItem.FindItemPos(food) : -1;
        if (slot < 0) continue;
        MainService<cltServerCore>().UseItemInSlot(GetId(), slot, food);
        return true;
    }
    return false;
}

// Clears a horse dead of age first and steps the current horse only if none was cleared, so a pass
// saves one horse at most.
void cltCharServer::HorsePass() {
    cltPersonInfo* person = GetPersonInfo();
    if (!person || !pclClient) return;
    cltPersonHorseInfo& info = person->clHorseInfo;
    cltDate date;
    date.MakeFromWord(pclClient->uiGameDate);
    SI32 r = 0;
    // one horse dead of age is cleared a pass
    for (SI32 i = 0; i < MAX_HORSE_PER_PERSON && r == 0; ++i) {
        cltHorse& horse = info.clHorse[i];
        if (horse.siHorseType == 0 || horse.GetAge(date.GetDateVary()) > 0) continue;
        // Emptied before SendHorseSave runs below, so the save carries the empty slot.
        horse.Init();
        // The slot is packed into the result: slot 2 gives HORSE_UPDATE_DEAD + 2, and the
        // subtraction further down brings back 2 as the index to save.
        r = HORSE_UPDATE_DEAD + i;
    }
    const SI16 current = info.siCurrentHorseIndex;
    if (r == 0 && current >= 0 && current < MAX_HORSE_PER_PERSON) r = HorseStep(&info.clHorse[current], 1);
    SI16 index = current, reason = 0;
    if (r == 1) reason = 2;
    else if (r == HORSE_UPDATE_PREMIUM_END) reason = 7;
    else if (r == HORSE_UPDATE_PART_END) reason = 8;
    else if (r >= HORSE_UPDATE_DEAD && r < HORSE_UPDATE_DEAD + MAX_HORSE_PER_PERSON)
        index = static_cast<SI16>(r - HORSE_UPDATE_DEAD), reason = 4;
    // Reason 0 means nothing happened, and both the save and the client update are skipped.
    if (reason == 0 || index < 0 || index >= MAX_HORSE_PER_PERSON) return;
    SendHorseSave(index, info.clHorse[index], reason);
    SetUpdateSwitch(eUpdateKind::Horses, 1, 0);
}
