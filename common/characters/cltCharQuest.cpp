// The character's side of the quests: whether the clear condition of a quest is met by the
// character's state and the progress the quest system records, which quest of a type comes next,
// whether a quest is cleared, and the removal of the items a delivery quest asks for.
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/items/QuestQueries.h"
#include "common/items/SkillTotals.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg7200Making.h"
#include "common/records/PSkillInfoOps.h"
#include "common/records/PersonLists.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"

namespace {

// Answers quest questions from the person record behind pclCI, and gives an empty result, false, 0
// or -1 when there is no such record. IsQuestClearCond is the centre: it takes a copy of the
// recorded progress from GetQuestProgress, tests the character's present state by condition kind,
// and then falls back on the progress for the kinds in the two lists. GetNextQuest and
// IsQuestCleared work on the cleared mask of a quest type, where bit i stands for the quest at
// index i. Quest types are checked before they index the record.
const cltItemManager* Items() { return pclClient ? MainManager<cltItemManager>() : nullptr; }

// One quest for each bit of the 32-bit cleared mask, so it cannot grow without a wider mask.
constexpr SI32 MAX_QUEST_PER_TYPE = 32;
// Upper bound for GetNextQuest: a quest whose order is this number or more is not picked.
constexpr SI32 QUEST_ORDER_LIMIT = 1000000;
constexpr SI32 SUMMON_ENTRIES = 3;
constexpr size_t SUMMON_VALUE_OFFSET = 62;
constexpr SI32 BAG_FIRST = 15;
constexpr SI32 BAG_LAST = 79;

bool IsQuestType(SI32 type) { return type >= 0 && type < MAX_QUEST_TYPE; }

// The 16-bit value a summon entry keeps at its byte 62.
SI16 SummonValue(const sSummon& s) {
    SI16 v = 0;
    // Copied byte by byte, so the read does not depend on the alignment of the entry or on a
    // declared field at that place.
    std::memcpy(&v, reinterpret_cast<const UI8*>(&s) + SUMMON_VALUE_OFFSET, sizeof v);
    return v;
}
bool IsSummonKindNumber(SI32 kind) { return kind >= 1 && kind <= 399; }

bool InList(SI32 kind, std::initializer_list<SI32> list) {
    for (SI32 k : list)
        if (k == kind) return true;
    return false;
}
// Both ends belong to the range.
bool InRange(SI32 kind, SI32 first, SI32 last) { return kind >= first && kind <= last; }

// The condition kinds tested against exact progress, and those whose count must be reached.
bool IsExactProgressKind(SI32 k) {
    // Kind 119 is the one number here that also has a state test in IsQuestClearCond; the others
    // are decided by the recorded progress and the few shortcuts beside it.
    return InList(k, {5,   8,   11,  16,  17,  19,  21,  23,  24,  25,  26,  28,  29,  30,  32,  33,  34,  35,  37,
                      38,  39,  41,  42,  44,  45,  48,  49,  50,  52,  61,  64,  65,  66,  67,  68,  70,  73,  75,
                      82,  84,  85,  86,  90,  91,  92,  117, 129, 131, 132, 133, 135, 137, 138, 140, 141, 142, 144,
                      145, 158, 160, 164, 165, 166, 169, 170, 177, 178, 179, 189, 192, 194, 195, 196}) ||
           InRange(k, 94, 105) || InRange(k, 107, 115) || InRange(k, 119, 126) || InRange(k, 147, 156);
}
bool IsCountReachedKind(SI32 k) {
    // No number stands in both lists, so the order in which the two are asked does not matter.
    return InList(k, {3,   4,   47,  56,  63,  74,  76,  78,  87,  89,  93,  118, 130, 143, 146,
                      157, 161, 172, 173, 175, 176, 180, 182, 183, 184, 187, 188, 191, 197});
}

}  // namespace

cltQuestProgress cltCharCommon::GetQuestProgress(SI32 questType) const {
    cltQuestProgress out;
    if (!pclCI || !IsQuestType(questType)) return out;
    // the type's record: the cleared mask, the current quest and its state, then the progress
    const SI16* v = pclCI->clQuestInfo.clQuest[questType].siValue;
    out.siKind = v[1];
    out.siParam = v[2];
    out.siCount = v[3];
    return out;
}

bool cltCharCommon::HasStockAccount() const {
    if (!pclCI) return false;
    // an entry counts when its village is not 0
    for (SI32 i = 0; i < cltStockAccount::kHoldings; ++i) {
        SI32 village = 0, shares = 0;
        pclCI->clStockAccount.GetHolding(i, village, shares);
        if (village != 0) return true;
    }
    return false;
}

// The worn and carried items go into the total along with the learned skills, so equipment can
// help to meet a condition.
SI32 cltCharCommon::QuestSkillTotal(SI32 skill) const {
    if (!pclCI) return 0;
    return GetTotalSkillLevel(&pclCI->clCharSkill, skill, 0, 0, &pclCI->clCharItem, pclCM, siID);
}

// Works in two stages. A state test that holds returns true; one that fails breaks out to the
// progress stage. Apart from 119, the kinds with a state test are in neither progress list, so for
// them a failed test ends in false. A new kind needs either a case here or a place in a list, or
// it can never be met.
bool cltCharCommon::IsQuestClearCond(SI32 questType, const cltQuestClearCond* cond) {
    if (!IsQuestType(questType) || !cond || !pclCI) return false;
    const cltPersonInfo& p = *pclCI;
    const cltQuestProgress got = GetQuestProgress(questType);
    const cltQuestProgress* progress = &got;
    const SI32 kind = cond->siKind;
    const SI32 param = cond->siParam;
    const SI32 count = cond->siCount;
    const bool sameKind = progress->siKind == kind;
    // One skill that reaches the need is enough; the levels are not added up.
    auto anySkill = [&](std::initializer_list<SI32> skills, SI32 need) {
        for (SI32 s : skills)
            if (QuestSkillTotal(s) >= need) return true;
        return false;
    };
    auto summon = [&](SI32 i) { return p.clSummonInfo.GetSummon(i); };
    auto anySummon = [&](auto test) {
        for (SI32 i = 0; i < SUMMON_ENTRIES; ++i)
            if (const sSummon* s = summon(i); s && test(*s)) return true;
        return false;
    };

    // the tests of the character's state
    switch (kind) {
        case 116: return true;
        case 1: if (p.clIP.clCommon.siBonus == 0) return true; break;  // the ability points spent
        case 57:
            // The test is turned round: it holds when no summon has both a kind and a value other
            // than 0, so a person without summons passes.
            if (!anySummon([](const sSummon& s) { return s.siKind != 0 && SummonValue(s) != 0; })) return true;
            break;
        case 18: if (p.clIP.siSkillBonus == 0) return true; break;  // the skill points spent
        case 12: if (p.clIP.siMoney >= count) return true; break;
        case 13: if (GetBankMoney() >= count) return true; break;
        case 14: if (progress->siCount > 0) return true; break;
        case 15:
            // Either slot will do, if its item is at full durability; an empty slot is passed
            // over.
            for (SI32 pos : {2, 8}) {
                const cltItem& w = p.clCharItem.clItem[pos];
                if (w.siUnique != 0 && static_cast<SI32>(w.GetDurabilityBits()) >= w.GetMaxDurability(Items()))
                    return true;
            }
            break;
        case 6: if (GetLevel() >= count) return true; break;
        case 46: if (p.clIP.siFameLevel >= count) return true; break;
        case 7: if (GetLife() >= clParam.GetMaxLife()) return true; break;
        case 31: if (HasStockAccount()) return true; break;
        case 43: {
            // the friends in the person's list (a slot counts by its person id)
            const cltFriendList* friends = GetFriendList();
            if (friends && friends->Count() >= count) return true;
            break;
        }
        case 36: if (p.clHorseInfo.HasAnyHorse()) return true; break;
        case 40: if (summon(0) && summon(0)->siKind != 0) return true; break;
        case 127:
        case 128: {
            // The two kinds share one test and differ in the state they look for: 1 for 127 and 3
            // for 128.
            const UI8 state = kind == 127 ? 1 : 3;
            if (anySummon([&](const sSummon& s) { return IsSummonKindNumber(s.siKind) && s.uiValueA == state; }))
                return true;
            break;
        }
        case 51: if (summon(0) && summon(1) && summon(0)->siKind != 0 && summon(1)->siKind != 0) return true; break;
        case 106: {
            const cltKindInfoSet* kinds = pclClient ? MainManager<cltKindInfoSet>() : nullptr;
            if (anySummon([&](const sSummon& s) {
                    // Without pclClient or for a kind number outside 1 to 399 the lookup gives
                    // null, and the summon does not count.
                    const cltKindInfo* k = kinds && IsSummonKindNumber(s.siKind) ? kinds->GetKindInfo(s.siKind) : nullptr;
                    return k && s.uiValueA == 1 && k->siSummonRank >= param;
                }))
                return true;
            break;
        }
        case 9: if (QuestSkillTotal(param) >= count) return true; break;
        case 22: if (anySkill({16, 17, 19, 18, 20, 21}, count)) return true; break;
        case 10:
            // A param of 0 is refused, since empty slots hold 0 and would match it.
            for (SI32 pos = 0; pos < MAX_SHAPE_ITEM; ++pos)
                if (param != 0 && p.clCharItem.clItem[pos].siUnique == param) return true;
            break;
        // The param is a slot number here, so it is checked against the size of the item list
        // before it is used.
        case 55: if (param >= 0 && param < MAX_ITEM_PER_PERSON && p.clCharItem.clItem[param].siUnique != 0) return true; break;
        case 54:
            for (SI32 pos = 33; pos <= 56; ++pos)
                if (p.clCharItem.clItem[pos].siUnique != 0) return true;
            break;
        case 83: if (GetLevel() >= 20 || p.clBI.clRecommender.siPersonID > 0) return true; break;
        case 134: if (p.clBI.szText216[0] != 0) return true; break;
        case 136: if (p.clBI.clGuild.uiStatus > 0) return true; break;
        case 139: if (siPartyIndex > 0) return true; break;
        // When the map test fails, the kind can still be met by exact progress below.
        case 119: if (GetMapNumber200() > 0) return true; break;
        case 72: {
            const cltHorse* h = p.clHorseInfo.GetCurrentHorse();
            if (h && h->GetRealSpeed() >= count) return true;
            break;
        }
        case 2:
        case 88: if (p.clCharItem.GetItemNum(param) >= count) return true; break;
        // This kind and 71 return the answer of their query directly, so the progress stage is not
        // reached.
        case 20: return MainService<cltQuestQueries>().CheckQuestRecord(siID, param);
        case 71: return IsQuestCleared(param);
        case 27:
            if (IsServerFlag() || GetHeadChatCategory() == 4) return true;
            break;
        case 159: if (p.clQuestInfo.GetLetterPair() > 0) return true; break;
        case 162: if (anySkill({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 27, 54, 32, 55}, count)) return true; break;
        case 163:
            // a mask with bit 31 set reads as negative and does not count
            for (SI32 t : {2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13})
                if (p.clQuestInfo.clQuest[t].siValue1 > 0) return true;
            break;
        case 167: {
            const cltBasicAbility& total = clParam.clTotalBA;
            // The switch decides which pair of fields params 8 and 9 read, since hit and evasion
            // are kept apart for the two sets of rules.
            const bool rate = Switch(Switch_HealthAddChange);
            SI32 v = 0;
            switch (param) {
                case 1: v = total.siStr; break;
                case 2: v = total.siDex; break;
                case 3: v = total.siMag; break;
                case 4: v = total.siVit; break;
                case 5: v = total.siHnd; break;
                case 6: v = total.siLuk; break;
                case 7: v = clParam.siMoveSpeed; break;
                case 8: v = rate ? clParam.siHitRate : clParam.siHit; break;         // the hit value
                case 9: v = rate ? clParam.siDodgeRate : clParam.siEvasion; break;   // the evasion value
                default: return false;
            }
            if (v >= count) return true;
            break;
        }
        // The level needed comes from param here, while the similar kind 22 takes it from count.
        case 168: if (anySkill({16, 17, 21, 19, 18, 20}, param)) return true; break;
        case 174:
            if (sameKind) {
                // The need rises with the level and stops at 100: level 50 needs 50, level 160
                // would need 105 and needs 100. One of the four organs has to reach it.
                const SI32 need = GetLevel() / 2 + 25 < 100 ? GetLevel() / 2 + 25 : 100;
                for (SI32 organ = 1; organ <= 4; ++organ)
                    if (p.clHealthInfo.GetOrgan(organ) >= need) return true;
            }
            break;
        case 181:
        case 186: {
            // The bag is searched if the recorded progress is of this same kind; otherwise the
            // condition fails whatever the bag holds.
            if (!sameKind) break;
            const cltItemManager* items = Items();
            SI32 n = 0;
            for (SI32 pos = BAG_FIRST; pos <= BAG_LAST; ++pos) {
                const cltItem& it = p.clCharItem.clItem[pos];
                // An empty slot or a missing item manager gives type 0, which the next line skips.
                const SI32 type = items && it.siUnique != 0 ? items->GetItemType(it.siUnique) : 0;
                if (type < 1 || type > 6) continue;
                // the class value is the rare grade, the flag the first type byte
                if (kind == 181 && it.GetRareGrade() == param) ++n;
                // Kind 186 adds the number in the stack, while 181 counts each matching slot once:
                // a stack of 5 is worth 5 here and 1 there.
                if (kind == 186 && it.GetTypeByte(0) != 0) n += it.siItemNum;
            }
            if (n >= count) return true;
            break;
        }
        case 185:
            if (sameKind && Items() && Items()->TestQuestItems(siID, param, count)) return true;
            break;
        case 171: if (sameKind && (p.siValue25 > 0 || p.clBI.siValue180 > 0)) return true; break;
        case 190:
            if (sameKind &&
                anySummon([](const sSummon& s) { return IsSummonKindNumber(s.siKind) && s.uiValueA == 1 && SummonValue(s) <= 0; }))
                return true;
            break;
        case 193: {
            static constexpr SI32 kRows[3][6] = {
                {36, 39, 42, 45, 48, 51}, {37, 40, 43, 46, 49, 52}, {38, 41, 44, 47, 50, 53}};
            // The param picks a row, 1 to 3, so it is checked before it becomes the index; param 2
            // reads the row that starts with 37.
            if (!sameKind || param < 1 || param > 3) break;
            for (SI32 skill : kRows[param - 1])
                if (GetSkillLevel(&p.clCharSkill, skill) >= count) return true;
            break;
        }
        default: break;
    }

    // the progress the quest system recorded
    if (IsExactProgressKind(kind)) {
        // These five kinds have a shortcut through the character's state and are met without
        // matching progress; the others go straight to the comparison.
        if (kind == 52 && IsSystemAccount()) return true;
        if (kind == 33 && p.clBI.siHomeVillage > 0) return true;
        if (kind == 19 && progress->siParam == 108 && GetLevel() > 10) return true;
        if (kind == 35 && p.clBI.uiValue349 != 0) return true;
        if (kind == 189 && p.clBI.clRecommender.siPersonID > 0) return true;
        // Both numbers must be equal, so with a count of 5 a progress of 4 fails and so does 6.
        return progress->siParam == param && progress->siCount == count;
    }
    // Here more than enough also passes, 6 for a count of 5, but the progress must be of the same
    // kind.
    if (IsCountReachedKind(kind)) return sameKind && progress->siCount >= count;
    return false;
}

// Picks the uncleared quest with the lowest order above 0, or -1 if there is none. With orders 30,
// 10 and 20 and the second quest cleared, the result is index 2.
SI32 cltCharCommon::GetNextQuest(SI32 questType) const {
    if (!IsQuestType(questType) || !pclCI) return -1;
    cltQuestQueries& quests = MainService<cltQuestQueries>();
    // Made unsigned so that bit 31 is an ordinary bit of the mask.
    const UI32 cleared = static_cast<UI32>(pclCI->clQuestInfo.clQuest[questType].siValue1);
    SI32 best = -1;
    SI32 bestOrder = QUEST_ORDER_LIMIT;
    for (SI32 i = 0; i < MAX_QUEST_PER_TYPE; ++i) {
        if (cleared & (1u << i)) continue;
        const SI32 order = quests.GetQuestOrder(questType, i);
        // An order of 0 or less keeps a quest out of the choice. The comparison is strict, so of
        // two quests with the same order the lower index wins.
        if (order > 0 && order < bestOrder) {
            bestOrder = order;
            best = i;
        }
    }
    return best;
}

// A quest number that FindQuest does not know counts as not cleared.
bool cltCharCommon::IsQuestCleared(SI32 questUnique) const {
    SI32 type = -1, index = -1;
    if (!pclCI || !MainService<cltQuestQueries>().FindQuest(questUnique, type, index)) return false;
    // The index is checked before the shift, because shifting a 32-bit value by 32 or more, or by
    // a negative number, is undefined. Index 3 tests the mask value 8.
    if (!IsQuestType(type) || index < 0 || index >= MAX_QUEST_PER_TYPE) return false;
    return (static_cast<UI32>(pclCI->clQuestInfo.clQuest[type].siValue1) & (1u << index)) != 0;
}

