// What a hit causes besides the damage: armour wear, the spawns of a hit, the daily kill quests
// and the quest progress of the killer.
#include <algorithm>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltVillageManager.h"
#include "common/records/cltKindInfoSet.h"
#include "common/services/EventTimeQueries.h"
#include "common/services/ServerCore.h"
#include "common/services/ServerEventQueries.h"
#include "common/services/VillageQueries.h"
#include "platform/Random.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/records/cltPersonInfo.h"

namespace {

constexpr UI32 kCopyMark = 1u << 16;
// The count is stored in a 16-bit field, so the cap keeps it below 32767: a count of 29999 raised
// by 5 is stored as 30000.
constexpr SI32 kDailyCountCap = 30000;
constexpr SI32 kHitRecord = 146;
constexpr SI32 kKillRecord = 3;
constexpr SI32 kSummonKillRecord = 74;
constexpr SI32 kBossQuest = 172;
constexpr SI32 kSoloKillRecords[] = {175, 197};
constexpr SI32 kDropReason = 1;
// the server-event quest's kill conditions: by kind, by the victim's level, and the kind's second count
constexpr SI32 kEventKillKind = 2, kEventKillLevel = 1, kEventKillKindAgain = 3;
constexpr const char* kBossQuestKinds[] = {
    "KIND_NEWRIFLE",    "KIND_NEWCATAR",    "KIND_NEWDAEGUM", "KIND_YELLOWSHABEL", "KIND_GREENSHABEL", "KIND_REDSHABEL",
    "KIND_BLUESHABEL", "KIND_DAEGUM", "KIND_CATAR",     "KIND_RIFLE",        "KIND_BLACKBOSS",
};

// The range is half-open: 8500 and 19999 belong to it, 20000 does not.
bool IsSummonCharUnique(SI32 unique) { return unique >= 8500 && unique < 20000; }

// One daily quest's count: raised by the kill, never above the cap; the progress goes to the
// client while the count is short, and the kill that reaches it ends the quest with its reward.
template <class Quest>
void CountDailyKill(cltCharServer& counter, SI32 n, Quest& quest, SI32 kind, SI32 amount, UI16 type, UI8 mode) {
    // siShort[0] is the kind to kill, siShort[1] the number needed and siShort2 the count so far.
    // A kind of 0 or less means there is nothing to count.
    if (quest.siShort[0] <= 0 || quest.siShort[0] != kind) return;
    quest.siShort2 = static_cast<SI16>(std::min<SI32>(quest.siShort2 + amount, kDailyCountCap));
    // An amount above 1 can step over the goal, hence the >=: at 9 of 10, an amount of 3 gives 12
    // and ends the quest. The return then skips the progress message.
    if (quest.siShort2 >= quest.siShort[1]) {
        counter.EndDailyQuestByKill(n);
        return;
    }
    sMsgDailyQuestSituation body{};
    body.siSeconds = quest.siValue2[3];
    body.siCount = quest.siShort2;
    body.uiFlag = mode;
    cltMsg msg(type, sizeof body, &body);
    counter.SendNetMsg(msg);
}

constexpr UI8 kCastleIdentity = 1, kGodIdentity = 2, kEventMonsterIdentity = 5;
constexpr SI32 kGuardCallChance = 3, kGuardCallRolls = 10;
constexpr const char* kSeasonalKinds[] = {"KIND_YETI", "KIND_SNOWELF", "KIND_MARIONETTE_SANTA", "KIND_WILDCAT_SANTA",
                                          "KIND_TONGUEGIRL", "KIND_SNOWMAN"};

}  // namespace

// Replaces a seasonal variant by its base kind in place: the unique of "KIND_YETI_2" becomes that
// of "KIND_YETI". Any other kind stays as it is, and so does a variant whose base name resolves to
// 0 or less.
void cltCharServer::NormalizeKind(SI32& kind) {
    if (!pclClient || kind <= 0) return;
    for (const char* base : kSeasonalKinds) {
        const std::string name = base;
        for (const char* suffix : {"_1", "_2"})
            if (kind == pclClient->GetUniqueFromHash((name + suffix).c_str())) {
                const SI32 baseKind = pclClient->GetUniqueFromHash(base);
                if (baseKind > 0) kind = baseKind;
                return;
            }
    }
}

// A struck village guard puts its village under attack and, three times in ten, calls a character
// of the village's castle kind onto the attacker.
void cltCharServer::GuardStruck(SI32 attackerId) {
    const UI8 identity = clIdentity.uiIdentity;
    if (identity != kCastleIdentity && identity != kGodIdentity) return;
    const cltPersonInfo* own = GetPersonInfo();
    // A guard without person info gets village -1, which the range check below turns away.
    const SI32 village = own ? own->clBI.siHomeVillage : -1;
    if (village < 0 || village >= MAX_VILLAGE_NUMBER) return;
    // The mark is set before the roll, so a hit that calls nobody still puts the village under
    // attack.
    if (cltVillageManager* villages = MainManager<cltVillageManager>())
        if (cltVillageInfo* info = villages->GetVillage(village)) info->bUnderAttack = true;
    if (platform::GameRand() % kGuardCallRolls >= kGuardCallChance) return;
    const SI32 kind = MainService<cltVillageQueries>().GetGuardianKind(village, true);
    if (kind <= 0) return;
    sCharOrder order;
    order.Set(ORDER_ATTACK, 0, 0, static_cast<SI16>(attackerId), 0, 0);
    const SI32 id = MakeChar(kind, GetMapIndex(), GetX(), GetY(), nullptr, nullptr, 1, village, &order);
    cltCharServer* made = id && pclCM ? pclCM->GetCharServer(id) : nullptr;
    if (!made) return;
    // The maxima are read from clParam, so the parameters must be computed before life and mana
    // are filled from them.
    made->UpdateParam();
    made->SetLife(made->clParam.GetMaxLife());
    made->SetMana(made->clParam.GetMaxMana());
    made->dwBirthClock = NowClock();
}

// A live victim's kind may drop an item to its attacker; every drop is counted.
void cltCharServer::DropOnHit(SI32 kind, SI32 attackerId) {
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>();
    const cltKindInfo* info = kinds ? kinds->GetKindInfo(kind) : nullptr;
    SI32 unique = 0, count = 0;
    if (!info || !PickDropOnHit(info->clDropOnHit.data(), static_cast<SI32>(info->clDropOnHit.size()), &unique, &count))
        return;
    cltItemManager* items = MainManager<cltItemManager>();
    if (!items) return;
    // Counted before the attacker is looked up, so the statistic includes drops that nobody
    // receives.
    items->AddItemStatMonNum(unique, count);
    cltCharServer* attacker = pclCM->GetCharServer(attackerId);
    if (attacker && unique < MAX_ITEM_UNIQUE && items->GetItemInfo(unique))
        attacker->GiveRandItem(unique, count, kDropReason, 0);
}

// The victim's remaining life splits the work: above 0 come the drop and the hit record, otherwise
// the kill's quests and records. Wear, the guard's alarm and the event attacker list come before
// the split, so a killing hit causes them too.
void cltCharServer::OnHit(SI32 attackerId) {
    // A non-null attacker also proves that pclCM is set, which the code below relies on.
    cltCharCommon* attacker = pclCM ? pclCM->GetValidChar(attackerId) : nullptr;
    if (!attacker || !pclClient) return;
    if (IsSummon())
        WearSummonArmour(1);
    else
        WearArmour(1);
    GuardStruck(attackerId);
    if (clIdentity.uiIdentity == kEventMonsterIdentity) MainService<cltServerCore>().AddEventAttacker(attackerId);

    const SI32 kind = GetKind();
    if (GetLife() > 0) {
        DropOnHit(kind, attackerId);
        // Each hit this kind survives makes a bomb dragon at its position, with the attacker as
        // its target.
        if (kind == pclClient->GetUniqueFromHash("KIND_DRAGONKING")) {
            sCharOrder order;
            order.Set(ORDER_ATTACK, 0, 0, static_cast<SI16>(attackerId), 0, 0);
            const cltPersonInfo* person = GetPersonInfo();
            const SI32 id = MakeChar(pclClient->GetUniqueFromHash("KIND_BOMBDRAGON"), GetMapIndex(), GetX(), GetY(),
                                     nullptr, nullptr, 1, person ? person->clBI.siHomeVillage : 0, &order);
            if (cltCharServer* bomb = id ? pclCM->GetCharServer(id) : nullptr) bomb->dwBirthClock = NowClock();
        }
        // Hits are recorded for person attackers alone and count 1 whatever the reward rate; a
        // summon's hits are not passed to its parent, unlike its kills below.
        if (IsPersonCharUnique(attacker->GetCharUnique()))
            if (cltCharServer* a = pclCM->GetCharServer(attackerId)) a->UpdateTimedRecord(kHitRecord, kind, 1);
        return;
    }

    // A victim with the copy mark, or an attacker who is dead by now, yields no kill progress at
    // all.
    if ((clStatus.uiFlagWord & kCopyMark) || attacker->GetLife() <= 0) return;
    const bool bySummon = IsSummonCharUnique(attacker->GetCharUnique()) && attacker->IsSummon();
    // The one who gets the credit: the person who struck, or the parent of the summon that did.
    // The id check below drops a parent that is not a person.
    cltCharServer* counter = nullptr;
    if (IsPersonCharUnique(attacker->GetCharUnique()))
        counter = pclCM->GetCharServer(attackerId);
    else if (bySummon)
        counter = pclCM->GetCharServer(attacker->GetParentCharId());
    if (!counter || !IsPersonId(counter->GetId())) return;
    // A rate of 0 or less still counts one kill; a rate of 3 counts three.
    const SI32 amount = std::max<SI32>(counter->siRewardRate, 1);

    // Both daily quests compare against the victim's own kind, not the normalized one, and one
    // kill can advance both.
    if (cltPersonInfo* person = counter->GetPersonInfo()) {
        CountDailyKill(*counter, 0, person->clDailyQuest, kind, amount, GAMEMSG_RESPONSE_DAILYQUEST_SITUATION, 0);
        CountDailyKill(*counter, 1, person->clDailyQuest2, kind, amount, GAMEMSG_RESPONSE_DAILYQUEST2_SITUATION,
                       person->clDailyQuest2.uiByte);
    }

    if (bySummon) counter->UpdateTimedRecord(kSummonKillRecord, kind, 1);
    // the seasonal monsters count as their base kind while the winter event runs
    SI32 counted = kind;
    if (IsEventTimeAtLocalTime("ChristmasEvent")) NormalizeKind(counted);
    counter->UpdateTimedRecord(kKillRecord, counted, amount);
    for (const char* boss : kBossQuestKinds)
        if (counted == pclClient->GetUniqueFromHash(boss)) {
            // The record's key is 1 rather than the boss kind, so all listed bosses feed one
            // count. The break keeps a kill from counting twice should two names resolve to the
            // same kind.
            counter->UpdateTimedRecord(kBossQuest, 1, amount);
            break;
        }
    if (counter->siPartyIndex <= 0)
        for (SI32 record : kSoloKillRecords) counter->UpdateTimedRecord(record, counted, amount);
    // One kill is reported under three conditions: a level 50 victim with amount 2 adds 2 for
    // level 50, and 2 for its kind under each of the two kind conditions.
    if (Switch(Switch_Server_Event)) {
        cltServerEventQueries& events = MainService<cltServerEventQueries>();
        events.AddEventQuestProgress(kEventKillKind, counted, amount);
        events.AddEventQuestProgress(kEventKillLevel, GetLevel(), amount);
        events.AddEventQuestProgress(kEventKillKindAgain, counted, amount);
    }
}
