// The server character's summon call, the carrying check of an item put straight into the
// inventory, and the five-by-five number board of the making mini-game.
#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/SkillTotals.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltMapCommon.h"
#include "common/records/CharMakeInfo.h"
#include "common/records/KindConstants.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/cltSkillManager.h"
#include "common/services/ServerCore.h"
#include "platform/SystemTime.h"

namespace {

// Passed to FindEmptyPosNear as the search range around the owner in CallSummon.
constexpr SI32 kSummonRange = 20;
constexpr UI32 kStaminaWaitMinutes = 20;
constexpr UI32 kSummonBlockFlags = 0xe00;
constexpr SI32 kOwnTileMap = 103;
constexpr UI32 kBoardLimitMs = 30000;

}  // namespace

// Returns the id of the called character, or 0 when a check or a step fails. The summon passed in
// must belong to this character, because its place among the owner's entries becomes part of the
// new character's identity.
SI32 cltCharServer::CallSummon(const sSummon& summon) {
    cltPersonInfo* person = GetPersonInfo();
    const cltKindInfoSet* kinds = pclClient ? MainManager<cltKindInfoSet>() : nullptr;
    const SI32 kind = summon.siKind;
    if (!person || !kinds || !pclMap || kind < 0 || kind >= 400) return 0;
    const cltKindInfo* info = Switch(Switch_Summon_Separate) ? kinds->GetSummonKindInfo(kind) : kinds->GetKindInfo(kind);
    if (!info || info->siSummonRank <= 0) return 0;
    SI32 index = -1;
    // An entry matches by address or by a shared siSummonID. An id of 0 matches by address only,
    // otherwise two entries without an id would pass for each other. The loop stops at the first
    // match.
    for (SI32 i = 0; i < MAX_SUMMON_OWN && index < 0; ++i) {
        const sSummon& own = person->clSummonInfo.clSummon[i];
        if (&own == &summon || (summon.siSummonID != 0 && own.siSummonID == summon.siSummonID)) index = i;
    }
    if (index < 0) return 0;

    platform::SYSTEMTIME now;
    platform::GetLocalTime(&now);
    const UI32 minute = cltCommonLogic::SystemTimeToMinutes(now);
    const SI32 stamina = summon.clIP.clBA.GetLuk();
    // With siValueF at 980, minute 999 gives 19 and is still too early, while minute 1000 gives 20
    // and passes.
    const bool rested = minute - static_cast<UI32>(summon.siValueF) >= kStaminaWaitMinutes;
    if (!(stamina > 0 || (!info->IsAtb(ATB_SUMMONSTAMINASTATIC) && rested))) {
        MainService<cltServerCore>().SendServerResponse(0, 0, 0, GetId());
        return 0;
    }

    SI32 x = 0, y = 0;
    if (!pclMap->FindEmptyPosNear(kind, GetX(), GetY(), kSummonRange, x, y, true)) return 0;
    // The search above must succeed even when its result is then replaced by the owner's own tile.
    if ((pclMap->GetBlockFlagsAround(GetX(), GetY()) & kSummonBlockFlags) != 0 || GetMapIndex() == kOwnTileMap)
        x = GetX(), y = GetY();
    sCharIdentity identity;
    // The owner's unique fills the upper 16 bits and the entry index the lower ones: unique 5 with
    // index 2 gives 327682.
    identity.Set(IDENTITY_SUMMON, (GetCharUnique() << 16) | index, GetPersonID());
    const SI32 id = MakeChar(kind, GetMapIndex(), x, y, &identity, nullptr, summon.clIP.siLevel, 0, nullptr);
    cltCharServer* called = id && pclCM ? pclCM->GetCharServer(id) : nullptr;
    cltPersonInfo* record = called ? called->GetPersonInfo() : nullptr;
    if (!record) return 0;

    // This copy replaces the whole clBA, so the stamina below has to be set after it.
    record->clIP.clCommon.clBA = summon.clIP.clBA;
    // Reached with 0 only after the wait, so the summon starts with a fresh stamina worked out
    // from the owner's summon skill and the kind.
    if (stamina == 0) {
        const SI32 level =
            GetTotalSkillLevel(&person->clCharSkill, SKILL_SUMMON, 0, 0, &person->clCharItem, pclCM, GetId());
        record->clIP.clCommon.clBA.SetLuk(pclClient->GetSummonStamina(level, kind));
    }
    called->SetNeedRefresh(1);
    called->SetLife(summon.clIP.siLife);
    called->SetMana(summon.clIP.siMana);
    return id;
}

SI32 cltCharServer::AddItemIfCarryable(const cltItem* item) {
    cltPersonInfo* person = GetPersonInfo();
    const cltItemManager* items = pclClient ? MainManager<cltItemManager>() : nullptr;
    if (!item || !person || !items) return 0;
    // The sum is made in 64 bits so that two large weights can't overflow. Reaching GetMaxWeight()
    // exactly is still allowed.
    const SI64 carried = static_cast<SI64>(item->GetWeight(items, 1)) + person->clCharItem.GetTotalWeight(items);
    if (carried > GetMaxWeight()) return 0;
    return person->clCharItem.AddInv(items, item) ? 1 : 0;
}

// With start true only the state, clock and limit are set and the cells keep their numbers. With
// start false the board is wiped, clock included, and numbered 1 to 25; row 2, column 3 is cell 13
// and gets 14.
void cltCharServer::ResetBoard(bool start) {
    if (start) {
        clBoard.uiState = 1;
        clBoard.dwStartClock = NowClock();
        clBoard.dwLimitMs = kBoardLimitMs;
        return;
    }
    clBoard = sNumberBoard{};
    for (SI32 row = 0; row < 5; ++row)
        for (SI32 column = 0; column < 5; ++column)
            clBoard.clCell[row * 5 + column].siNumber = static_cast<SI16>(row * 5 + column + 1);
}
