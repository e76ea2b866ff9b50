// The server character's remaining usable items: skill books, summon dolls, tickets, event items,
// the monster calls and the quest master's call.
#include <algorithm>
#include <iterator>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/characters/cltIDManager.h"
#include "common/items/cltItemInfo.h"
#include "common/items/SkillTotals.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltMapCommon.h"
#include "common/protocol/DbMsg0100Buf.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/DbMsg0300ItemUseRequests.h"
#include "common/records/CharMakeInfo.h"
#include "common/records/KindConstants.h"
#include "common/records/RandomPicks.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "common/characters/cltCharParam.h"
#include "common/records/cltSkillManager.h"
#include "common/services/EventTimeQueries.h"
#include "common/services/ServerCore.h"
#include "platform/Random.h"

namespace {

SI32 Rand() { return platform::GameRand(); }

constexpr SI32 kQuestUseItem = 47;
constexpr SI32 kDollSummonAction = 1;
constexpr SI32 kDollName = 449;
constexpr SI32 kFailingDoll = 12000;
constexpr SI32 kMaxCharsForCall = 10000;
constexpr SI32 kCallRange = 10;
constexpr SI32 kExpReason = 1024;
constexpr SI32 kQuestMasterTarget = 12;
constexpr SI32 kQuestMasterTries = 10;
constexpr SI16 kNoUseFlag = 0;

// A level band of the monster call: {weight, lowest level, highest level, 0}.
struct sLevelBand {
    SI32 siWeight, siLow, siHigh, siZero;
};
constexpr sLevelBand kChristmasBands[] = {{10, 0, 10, 0},    {39, 10, 40, 0},   {29, 40, 100, 0}, {5, 100, 150, 0},
                                          {5, 150, 160, 0},  {1, 160, 170, 0},  {10, 170, 180, 0}, {1, 180, 190, 0}};
constexpr sLevelBand kDefaultBands[] = {{10, 0, 10, 0},   {48, 10, 40, 0},  {29, 40, 100, 0}, {5, 100, 150, 0},
                                        {5, 150, 160, 0}, {1, 160, 170, 0}, {1, 170, 180, 0}, {1, 180, 190, 0}};

bool NoCallMap(SI32 map) { return map == 108 || map == 158 || map == 103; }

// The crowd's level of a roll 0..99: bands of three up to level 23, then 91..97.
SI32 CrowdLevel(SI32 r) {
    if (r < 69) return r / 3 + 1;
    static constexpr SI32 kUpTo[] = {73, 78, 83, 87, 91, 95, 99};
    for (SI32 i = 0; i < 7; ++i)
        if (r <= kUpTo[i]) return 91 + i;
    return 0;
}

// The monster kinds of the server's area whose level passes the test.
template <class Test>
std::vector<SI32> MonsterKinds(Test passes) {
    std::vector<SI32> out;
    const cltKindInfoSet* kinds = pclClient ? MainManager<cltKindInfoSet>() : nullptr;
    if (!kinds) return out;
    for (SI32 k = 0; k < 400; ++k) {
        const cltKindInfo* info = kinds->IsValidKind(k) ? kinds->GetKindInfo(k) : nullptr;
        if (info && info->IsAtb(ATB_MONSTER) && info->IsServiceAreaAtb(pclClient->uiServiceArea) && passes(info->siBaseLevel))
            out.push_back(k);
    }
    return out;
}

}  // namespace

bool cltCharServer::UseSkillBook(const cltItemInfo& info, const cltItem& book) {
    const cltSkillManager* skills = pclClient ? MainManager<cltSkillManager>() : nullptr;
    // a book teaches the skill of its first use value (its skill unique is 0)
    const SI32 skill = info.siUseValue1;
    sDBRequest_SkillBook request;
    request.clHead.usCharID = static_cast<UI16>(GetId());
    request.siPersonID = GetPersonID();
    request.uiSkillUnique = static_cast<UI8>(skill);
    request.uiOne = 1;
    request.uiSkillType = static_cast<UI8>(skills ? skills->GetSkillType(skill) : 0);
    request.bKindNotAllowed = Switch(Switch_ManufactureRevitalize) ? (skills && skills->IsSkillKindOK(skill) ? 0 : 1) : 1;
    request.clBook = book;
    if (pclClient) pclClient->SendDBMsg(0, &request, sizeof request);
    return CloseUse(book);
}

bool cltCharServer::UseDoll(const cltItem& doll) {
    if (uiSummonLock) return false;
    if (doll.siUnique == kFailingDoll && Rand() % 100 > 59) return CloseUse(doll);
    SI32 kind = 0, index = -1, reason = 0;
    if (!CanUseSummonItem(doll.siUnique, &kind, &index, &reason) || kind < 1 || kind > 399) return false;
    const cltKindInfoSet* kinds = pclClient ? MainManager<cltKindInfoSet>() : nullptr;
    const cltKindInfo* info = kinds ? kinds->GetKindInfo(kind) : nullptr;
    cltPersonInfo* person = GetPersonInfo();
    if (!info || !person) return false;
    const bool outOrHouse = Switch(Switch_SummonHouse) || GetSummonCharId() != 0;
    cltPIPInfoCommon ip;
    ip.clBA.Set(info->clBA.siStr, info->clBA.siDex, info->clBA.siVit, info->clBA.siMag, info->clBA.siHnd, 0, info->clBA.siWis);
    const SI32 level = GetTotalSkillLevel(&person->clCharSkill, SKILL_SUMMON, 0, 0, &person->clCharItem, pclCM, GetId());
    ip.clBA.SetLuk(pclClient->GetSummonStamina(level, kind));
    ip.siLevel = 1;
    FreshKindLifeMana(*info, ip);
    sSummon record;
    record.Set(0, static_cast<SI16>(kind), GetTxtFromMgr(kDollName), outOrHouse ? 2 : 1, 2, 0, 0, 0, 0, &ip, nullptr);
    SendSummonSave(kDollSummonAction, static_cast<UI8>(index), record);
    uiSummonLock = 1;
    return CloseUse(doll);
}

void cltCharServer::FreshKindLifeMana(const cltKindInfo& kind, cltPIPInfoCommon& ip) {
    cltPIPInfo whole;
    whole.clCommon = ip;
    cltHealthInfo health;
    cltCharParam param;
    param.Init(pclClient ? MainManager<cltItemManager>() : nullptr, &whole, &health, &kind);
    // the kind's own totals, computed by the server's rules with no character
    param.Calc(nullptr, 0, 0, nullptr, nullptr, &health, nullptr, nullptr, 0, 0, PROGRAMMODE_SERVER, true, false);
    ip.siLife = param.GetMaxLife();
    ip.siMana = param.GetMaxMana();
}

bool cltCharServer::UseEventItem(const cltItem& item, SI32 slot) {
    const SI32 unique = item.siUnique;
    sBoxDraw d[2];
    auto singleBox = [&](SI32 made, SI32 count, SI32 period) {
        d[0] = {made, count, period};
        return OpenBox(item, slot, d, true, -1);
    };
    switch (unique) {
        case 13047: return UseBuffItem(item, slot, 21 + Rand() % 5, 5, 24, {}, 0, false, false, kNoUseFlag);
        case 13048: return UseBuffItem(item, slot, 29, 20, 24, {}, 0, false, false, kNoUseFlag);
        case 13044: return UseBuffItem(item, slot, 28, 20, 24, {28}, 0, false, false, kNoUseFlag);
        case 13045: return UseBuffItem(item, slot, 28, 10, 24, {28}, 0, false, false, kNoUseFlag);
        case 13046: return UseBuffItem(item, slot, 28, 5, 24, {28}, 0, false, false, kNoUseFlag);
        case 13002: {
            static constexpr sValueWeight kRows[] = {{24094, 10}, {24075, 10}, {2765, 1},  {18161, 1}, {23581, 1}, {2756, 1},
                                                     {3897, 8},   {13048, 8},  {7865, 15}, {3915, 25}, {2575, 10}, {2595, 10}};
            const SI32 made = PickByWeight(kRows, static_cast<SI32>(std::size(kRows)), 100);
            const SI32 count = made == 3915 || made == 7865 ? 3 : 1;
            const SI32 period = made == 18161 || made == 23581 ? 7 : made == 24094 ? 1 : 0;
            const bool result = singleBox(made, count, period);
            CountItemQuest(kQuestUseItem, unique, item.siItemNum);
            return result;
        }
        case 13005: {
            static constexpr SI32 kUniques[] = {5350, 5355, 5360, 5365, 5370, 2710, 24020, 2735, 2685, 2680};
            static constexpr SI32 kUpTo[] = {9, 23, 43, 57, 69, 79, 87, 93, 97, 99};
            const SI32 made = PickRandomValue(kUniques, 10);
            const SI32 r = Rand() % 100;
            SI32 count = 1;
            while (count < 10 && r > kUpTo[count - 1]) ++count;
            return singleBox(made, count, 0);
        }
        case 13015:
        case 13021: {
            const SI32 r = Rand() % 100;
            static constexpr SI32 kUpTo[] = {4, 14, 24, 29, 44, 59, 64, 69, 89, 99};
            const SI32 made15[] = {5600, 3890, 3895, 24094, 2730, 7860, 24040, 5400, 24000, 2705};
            SI32 i = 0;
            while (r > kUpTo[i]) ++i;
            SI32 made = made15[i];
            if (unique == 13021 && made == 3890) made = 3899;
            if (unique == 13021 && made == 3895) made = 3901;
            return singleBox(made, 1, 0);
        }
        case 13025:
            if (!MakeSpecialQuest()) MainService<cltServerCore>().SendServerResponse(0, 0, 0, GetId());
            return CloseUse(item);
        case 13028: {
            const SI32 r = Rand() % 100;
            SI32 made = 0, period = 0;
            if (Switch(Switch_RaccoonGoldeggChange)) {
                made = r == 0 ? 5600 : r == 1 ? 23090 : r <= 7 ? 2720 : r <= 14 ? 2715 : r <= 56 ? 24075 : 24047;
                period = r == 1 ? 7 : 0;
            } else {
                made = r <= 1 ? 5600 : r == 2 ? 5370 : r <= 7 ? 5365 : r <= 11 ? 5360 : r <= 15 ? 5350 : r <= 19 ? 5355
                     : r <= 59 ? 24075 : 24047;
            }
            return singleBox(made, 1, period);
        }
        case 13042: {
            const SI32 mapType = pclMap ? pclMap->GetMapTypeUnique() : 0;
            if (mapType < 1 || !pclCM) return false;
            static constexpr SI16 kEffects[] = {3, 5, 6, 7};
            const sMsgFirework body{kEffects[Rand() % 4], static_cast<SI16>(GetX()), static_cast<SI16>(GetY())};
            cltMsg msg(GAMEMSG_RESPONSE_FEASTEFFECT, sizeof body, &body);
            pclCM->SendMsgToMapTypeChars(msg, mapType);
            return CloseUse(item);
        }
        case 13043: return UseLongBuff(item, slot);
        case 13050: {
            if (!Switch(Switch_HalloweenEvent) || !IsEventTimeAtLocalTime("HalloweenEvent")) return false;
            if (Rand() % 2 == 0) {
                IncreaseExp(10000 + Rand() % 40001, kExpReason);
            } else {
                const SI32 amount = 1000 + Rand() % 4001;
                const cltSkillManager* skills = pclClient ? MainManager<cltSkillManager>() : nullptr;
                std::vector<SI32> candidates;
                for (SI32 s = 1; skills && s < MAX_SKILL_NUMBER; ++s) {
                    const SI32 group = skills->GetSkillInfo(s) ? skills->GetSkillType(s) : 0;
                    if (group >= 1 && group <= 8) candidates.push_back(s);
                }
                if (!candidates.empty()) AddSkillExp(candidates[Rand() % candidates.size()], amount);
            }
            return CloseUse(item);
        }
        default: return CloseUse(item);
    }
}

bool cltCharServer::UseLongBuff(const cltItem& item, SI32 slot) {
    cltPersonInfo* person = GetPersonInfo();
    if (!person || bBufRequestPending) return false;
    static constexpr sValueWeight kKinds[] = {{21, 19}, {22, 19}, {23, 19}, {24, 19}, {25, 19}, {26, 5}};
    const SI32 kind = PickByWeight(kKinds, static_cast<SI32>(std::size(kKinds)), 100);
    cltBufInfo& buffs = person->clBI.clBufInfo;
    cltDate today;
    today.MakeFromWord(pclClient ? pclClient->uiGameDate : 0);
    SI32 index = -1, end = today.GetHourCount() + 24;
    if (buffs.IsHave(kind) && (index = buffs.FindIndex(kind)) >= 0) {
        // the new buff runs on from where the old one would have ended
        const stBuf old = buffs.m_stBuf[index];
        end = old.siOverTime + 24;
        if (pclClient) {
            const sDBRequest_DelBuf ended(GetPersonID(), index, old);
            pclClient->SendDBMsg(0, &ended, sizeof ended);
        }
    } else {
        index = buffs.FindFree(kind);
    }
    if (index < 0) return false;
    stBuf buf{};
    buf.Set(static_cast<SI16>(kind), static_cast<SI16>(kind == 26 ? 100 : 30), end, 0);
    SendItemBuf(item, slot, index, buf, kNoUseFlag);
    return false;
}

SI32 cltCharServer::CallMonsterNear(SI32 kind) {
    SI32 x = 0, y = 0;
    if (!pclMap || !pclMap->FindEmptyPosNear(kind, GetX(), GetY(), kCallRange, x, y, true)) return 0;
    return MakeChar(kind, GetMapIndex(), x, y, nullptr, nullptr, 1, 0, nullptr);
}

bool cltCharServer::UseEtcItem(const cltItem& item, SI32 slot) {
    const SI32 unique = item.siUnique;
    if (unique == 7860 || unique == 7865) {
        const cltIDManager* ids = pclCM ? pclCM->GetIDManager() : nullptr;
        if (!ids || ids->GetActiveNum() > kMaxCharsForCall || NoCallMap(GetMapIndex())) return false;
        if (unique == 7860) {
            const bool christmas = IsEventTimeAtLocalTime("ChristmasEvent");
            const sLevelBand* band = christmas ? PickEntryByWeight(kChristmasBands, 8, 100) : PickEntryByWeight(kDefaultBands, 8, 100);
            if (!band) return false;
            const std::vector<SI32> kinds = MonsterKinds([&](SI32 level) { return level > band->siLow && level <= band->siHigh; });
            if (kinds.empty()) return false;
            // a call that makes no monster takes nothing
            return CallMonsterNear(kinds[Rand() % kinds.size()]) != 0 ? CloseUse(item) : false;
        }
        const SI32 level = CrowdLevel(Rand() % 100);
        const std::vector<SI32> kinds = MonsterKinds([&](SI32 l) { return l == level; });
        if (kinds.empty()) return false;
        const SI32 kind = kinds[Rand() % kinds.size()];
        const SI32 tries = Rand() % 5 + 1;
        SI32 made = 0;
        for (SI32 i = 0; i < tries; ++i) {
            cltCharServer* monster = pclCM->GetCharServer(CallMonsterNear(kind));
            if (!monster) continue;
            monster->bCalledByItem = 1;
            ++made;
        }
        return made > 0 ? CloseUse(item) : false;
    }
    if (unique == 7975) {
        cltItemManager* items = pclClient ? MainManager<cltItemManager>() : nullptr;
        const SI32 made = items ? items->GetRandItemSource() : 0;
        if (made <= 0) return false;
        items->AddItemStatBookBox(made, 1);
        const sBoxDraw d[2] = {{made, 1, 0}, {}};
        return OpenBox(item, slot, d, true, -1);
    }
    (void)slot;
    return CloseUse(item);
}

bool cltCharServer::UseQuestItem(const cltItem& item) {
    if (item.siUnique != 24125) return CloseUse(item);
    const SI32 master = pclClient ? pclClient->GetUniqueFromHash("KIND_QUESTEMPERORMASTER") : 0;
    const cltKindInfoSet* kinds = pclClient ? MainManager<cltKindInfoSet>() : nullptr;
    if (master <= 0 || !kinds || !kinds->IsValidKind(master) || GetMapIndex() < 0 || GetMapIndex() >= 400 || !pclCM)
        return false;
    for (SI32 i = 0; i < kQuestMasterTries; ++i) {
        cltCharServer* called = pclCM->GetCharServer(CallMonsterNear(master));
        if (!called) continue;
        called->clItemTarget = {kQuestMasterTarget, GetPersonID(), GetCharUnique()};
        called->dwBirthClock = NowClock();
        return CloseUse(item);
    }
    return false;
}
