// What a hit causes besides the damage: armour wear, the spawns of a hit, the daily kill quests
// and the quest progress of the killer.
#include <algorithm>

#include "NLib/NPacket.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/records/cltPersonInfo.h"

namespace {

constexpr UI32 kCopyMark = 1u << 16;
constexpr SI32 kDailyCountCap = 30000;
constexpr SI32 kHitRecord = 146;
constexpr SI32 kKillRecord = 3;
constexpr SI32 kSummonKillRecord = 74;
constexpr SI32 kBossQuest = 172;
constexpr SI32 kSoloKillRecords[] = {175, 197};
constexpr const char* kBossQuestKinds[] = {
    "KIND_NEWRIFLE",    "KIND_NEWCATAR",    "KIND_NEWDAEGUM", "KIND_YELLOWSHABEL", "KIND_GREENSHABEL", "KIND_REDSHABEL",
    "KIND_BLUESHABEL", "KIND_DAEGUM", "KIND_CATAR",     "KIND_RIFLE",        "KIND_BLACKBOSS",
};

bool IsSummonCharUnique(SI32 unique) { return unique >= 8500 && unique < 20000; }

// One daily quest's count: raised by the kill, never above the cap; the progress goes to the
// client while the count is short. The once-a-second pass ends a quest whose count is reached.
template <class Quest>
void CountDailyKill(cltCharServer& counter, Quest& quest, SI32 kind, SI32 amount, UI16 type, UI8 mode) {
    if (quest.siShort[0] <= 0 || quest.siShort[0] != kind) return;
    quest.siShort2 = static_cast<SI16>(std::min<SI32>(quest.siShort2 + amount, kDailyCountCap));
    if (quest.siShort2 >= quest.siShort[1]) return;
    sMsgDailyQuestSituation body{};
    body.siSeconds = quest.siValue2[3];
    body.siCount = quest.siShort2;
    body.uiFlag = mode;
    cltMsg msg(type, sizeof body, &body);
    counter.SendNetMsg(msg);
}

}  // namespace

void cltCharServer::OnHit(SI32 attackerId) {
    cltCharCommon* attacker = pclCM ? pclCM->GetValidChar(attackerId) : nullptr;
    if (!attacker || !pclClient) return;
    if (IsSummon())
        WearSummonArmour(1);
    else
        WearArmour(1);

    const SI32 kind = GetKind();
    if (GetLife() > 0) {
        if (kind == pclClient->GetUniqueFromHash("KIND_DRAGONKING")) {
            sCharOrder order;
            order.Set(ORDER_ATTACK, 0, 0, static_cast<SI16>(attackerId), 0, 0);
            const cltPersonInfo* person = GetPersonInfo();
            const SI32 id = MakeChar(pclClient->GetUniqueFromHash("KIND_BOMBDRAGON"), GetMapIndex(), GetX(), GetY(),
                                     nullptr, nullptr, 1, person ? person->clBI.siHomeVillage : 0, &order);
            if (cltCharServer* bomb = id ? pclCM->GetCharServer(id) : nullptr) bomb->dwBirthClock = NowClock();
        }
        if (IsPersonCharUnique(attacker->GetCharUnique()))
            if (cltCharServer* a = pclCM->GetCharServer(attackerId)) a->UpdateTimedRecord(kHitRecord, kind, 1);
        return;
    }

    if ((clStatus.uiFlagWord & kCopyMark) || attacker->GetLife() <= 0) return;
    const bool bySummon = IsSummonCharUnique(attacker->GetCharUnique()) && attacker->IsSummon();
    cltCharServer* counter = nullptr;
    if (IsPersonCharUnique(attacker->GetCharUnique()))
        counter = pclCM->GetCharServer(attackerId);
    else if (bySummon)
        counter = pclCM->GetCharServer(attacker->GetParentCharId());
    if (!counter || !IsPersonId(counter->GetId())) return;
    const SI32 amount = std::max<SI32>(counter->siRewardRate, 1);

    if (cltPersonInfo* person = counter->GetPersonInfo()) {
        CountDailyKill(*counter, person->clDailyQuest, kind, amount, GAMEMSG_RESPONSE_DAILYQUEST_SITUATION, 0);
        CountDailyKill(*counter, person->clDailyQuest2, kind, amount, GAMEMSG_RESPONSE_DAILYQUEST2_SITUATION,
                       person->clDailyQuest2.uiByte);
    }

    if (bySummon) counter->UpdateTimedRecord(kSummonKillRecord, kind, 1);
    counter->UpdateTimedRecord(kKillRecord, kind, amount);
    for (const char* boss : kBossQuestKinds)
        if (kind == pclClient->GetUniqueFromHash(boss)) {
            counter->UpdateTimedRecord(kBossQuest, 1, amount);
            break;
        }
    if (counter->siPartyIndex <= 0)
        for (SI32 record : kSoloKillRecords) counter->UpdateTimedRecord(record, kind, amount);
}
