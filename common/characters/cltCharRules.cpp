// The rules by which a character may use or wear an item, summon from a doll, act, warp for free, warp
// onto a map or follow another character. The client asks them before it sends a request and the
// server before it carries one out; both run the same rules, branching on the program mode.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltSlotList.h"
#include "common/items/ItemManagerRules.h"
#include "common/items/QuestQueries.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltVillageManager.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/records/KindConstants.h"
#include "common/records/PSkillInfoOps.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/cltSkillManager.h"
#include "common/services/ClientCore.h"
#include "common/services/EventTimeQueries.h"
#include "common/services/GuildQueries.h"
#include "common/services/VillageQueries.h"

namespace {

// the use rules by program: the server asks its managers and refuses in silence, the client reads its own copies
bool IsServerMode() { return pclClient && pclClient->siProgramMode == PROGRAMMODE_SERVER; }
// Null until the client core exists, so callers test the result before they use it.
cltItemManager* Items() { return pclClient ? MainManager<cltItemManager>() : nullptr; }

// Gives 0 without a client core. Callers treat 0 as no kind and must not let it match an empty
// entry.
SI32 HashOf(const char* name) { return pclClient ? pclClient->GetUniqueFromHash(name) : 0; }
// Turns the packed game date into a day number, so that it can be compared directly with the
// stored end and limit days.
SI32 Today() {
    cltDate date;
    date.MakeFromWord(pclClient ? pclClient->uiGameDate : 0);
    return date.GetDateVary();
}

// Without a map manager no map refuses a warp and none is an instance.
const cltMapManager* Maps() { return pclClient ? MainManager<cltMapManager>() : nullptr; }
bool IsInstance(SI32 map) { return Maps() && Maps()->IsInstanceMap(map); }
// Without a map manager a map counts as its own parent, so two maps then share a parent only when
// they are the same map.
SI32 ParentOf(SI32 map) { return Maps() ? Maps()->GetParentMap(map) : map; }
bool LevelInRange(SI32 map, SI32 level) { return !Maps() || Maps()->IsLevelInRange(map, level); }

// A bit mask for the status word, to be tested with a bitwise and, since other bits may be set
// beside it.
constexpr SI32 STATUS_CANNOT_FIGHT = 32;
constexpr SI32 MAP_GM_ONLY = 329;
// This level is a threshold, compared with less-than, while the top level below is matched exactly
// when equipment is checked.
constexpr SI32 GM_LEVEL_MASTER = 100;
constexpr SI32 GM_LEVEL_TOP = 101;

// The server event manager's event maps.
bool IsServerEventMap(SI32 map) { return map >= 361 && map <= 365; }

// Callers that need just the yes or no may pass null for the reason.
void SetReason(SI32* reason, SI32 v) {
    if (reason) *reason = v;
}

// The horse record's counter that horse items and parts wait on: read as the horse's premium value.
SI32 HorseCounter(const cltHorse* horse) { return horse ? horse->siShownValue : 0; }

}  // namespace

// ---- the person record's fields of these rules ----
// The class byte is the government post. The record leaves the others unnamed: the free-warp and
// free-portal flags are bytes 2 and 3 of the four after the 16-bit value at 180, the
// extra-summon-slot flag the second of the three bytes after the first service entry, the extra
// slot's end date the first of the three 32-bit values at byte 656 (the other two are the pair
// counters) and the warp-limit date the first 32-bit value at 800.

UI8 cltCharCommon::GetClassByte() const { return pclCI ? pclCI->clBI.uiGRank : 0; }
// Without a person record these getters return 0, which the rules below read as no right, no post
// and no date.
UI8 cltCharCommon::GetFreeWarpFlag() const { return pclCI ? pclCI->clBI.uiValue182[2] : 0; }
UI8 cltCharCommon::GetFreePortalFlag() const { return pclCI ? pclCI->clBI.uiValue182[3] : 0; }
SI32 cltCharCommon::GetWarpLimitDate() const { return pclCI ? pclCI->clBI.siValue800[0] : 0; }
UI8 cltCharCommon::GetExtraSummonSlotFlag() const { return pclCI ? pclCI->clBI.uiValue196[1] : 0; }
SI32 cltCharCommon::GetExtraSummonSlotEnd() const { return pclCI ? pclCI->clBI.siValue656[0] : 0; }
// Like the other setters here, this drops the value when there is no person record.
void cltCharCommon::SetClassByte(UI8 v) {
    if (pclCI) pclCI->clBI.uiGRank = v;
}
void cltCharCommon::SetFreeWarpFlag(UI8 v) {
    if (pclCI) pclCI->clBI.uiValue182[2] = v;
}
void cltCharCommon::SetFreePortalFlag(UI8 v) {
    if (pclCI) pclCI->clBI.uiValue182[3] = v;
}
void cltCharCommon::SetWarpLimitDate(SI32 day) {
    if (pclCI) pclCI->clBI.siValue800[0] = day;
}
// Flag and end day are written together because the summon rule opens the extra places only when
// the flag is set and the day still lies ahead.
void cltCharCommon::SetExtraSummonSlot(UI8 flag, SI32 endDay) {
    if (!pclCI) return;
    pclCI->clBI.uiValue196[1] = flag;
    pclCI->clBI.siValue656[0] = endDay;
}

// ---- item use ----

bool cltCharCommon::CheckUseItem(const cltItem* item, SI32* reason) {
    // Cleared first, because several cases below refuse without a code; a false result with reason
    // 0 is therefore a valid answer.
    SetReason(reason, 0);
    if (!item || item->siUnique == 0 || !pclCI) return false;
    if (GetLife() <= 0) {
        SetReason(reason, 1);
        return false;
    }
    cltItemManager* items = Items();
    const SI32 unique = item->siUnique;
    const cltItemInfo* info = items ? items->GetItemInfo(unique) : nullptr;
    // An unknown item and an item without the usable attribute give the same code, 7.
    if (!info || !(info->uiAtb & ITEMINFOATB_CANUSEITEM)) {
        SetReason(reason, 7);
        return false;
    }
    // Stores the code and returns false, so that a case can refuse in a single return statement.
    auto refuse = [&](SI32 code) {
        SetReason(reason, code);
        return false;
    };
    // The detailed code from the condition check stays in r and is dropped; the caller sees 3 for
    // any failed condition.
    auto condition = [&] {
        SI32 r = 0;
        return CheckCondition(items, unique, pclCM, siID, &r) ? true : refuse(3);
    };
    cltPersonInfo& person = *pclCI;
    const cltBufInfo& buffs = person.clBI.clBufInfo;
    const cltTimeUseInfo& timed = person.clBI.clTimeUse;
    const cltHorse* horse = person.clHorseInfo.GetCurrentHorse();
    // A current horse record may exist with type 0, which counts as having no horse.
    const bool hasHorse = horse && horse->siHorseType > 0;

    switch (info->siType) {
        case ITEMTYPE_FOOD:
        case ITEMTYPE_SEAFOOD: {
            // These items are told apart by their number and skip the horse rule; what blocks them
            // is a running timed use or a buff that cannot be added.
            if (unique == 3860 || unique == 3865 || unique == 3870) {
                if (timed.IsRunning(1)) return refuse(14);
            } else if (unique == 3875 || unique == 3880) {
                if (timed.IsRunning(2) || !buffs.CanAdd(4)) return refuse(14);
            } else if (unique == 3903) {
                if (timed.IsRunning(2) || !buffs.CanAdd(18)) return refuse(14);
            } else {
                // Rule 1 takes any horse except type 9, rule 2 type 9 alone, rule 3 any horse. A
                // type 9 horse thus passes rules 2 and 3 and is refused by rule 1 with code 8.
                switch (info->siValue13) {  // the item's horse rule
                    case 1:
                        if (!hasHorse || horse->siHorseType == 9) return refuse(8);
                        break;
                    case 2:
                        // No separate test for type 0 is needed, since 0 already differs from 9.
                        if (!horse || horse->siHorseType != 9) return refuse(8);
                        break;
                    case 3:
                        if (!hasHorse) return refuse(8);
                        break;
                    default:
                        // Reached only when the horse rule is none of 1 to 3. The direction found
                        // is discarded; what counts is whether there is water at all.
                        if (info->bValue14) {  // the tile flag: water around the character
                            SI32 dir = 0;
                            if (!FindWaterDirAround(GetX(), GetY(), &dir)) return refuse(12);
                        }
                        break;
                }
            }
            // Tested last, so the codes 14, 8 and 12 take precedence over the general code 3.
            return condition();
        }
        case ITEMTYPE_HEAL: {
            const SI32 effect = info->siHealEffect;
            // For these four effects the effect number is also the buff number, so an item is
            // refused while its own buff is active.
            if ((effect == 3 || effect == 4 || effect == 8 || effect == 10) && buffs.IsHave(effect)) return refuse(14);
            if (effect == 5) {
                const SI32 hunger = clHealth.GetHungryStatus(GetLevel());
                if (hunger != 1 && hunger != 2 && hunger != 4) return refuse(15);
            }
            if (effect == 6) {
                // The array is needed just for the call; the result tells whether there is a
                // disease to cure.
                SI16 uniques[MAX_HEALTH_ORGAN] = {};
                if (!clHealth.GetDiseaseUniques(uniques)) return refuse(16);
            }
            if (effect == 12) return refuse(7);
            // Without a horse the counter reads 0, so this refusal needs a current horse whose
            // counter is still above 0.
            if ((unique == 2740 || unique == 2742) && HorseCounter(horse) > 0) return refuse(24);
            return true;
        }
        case ITEMTYPE_BOOK: {
            // the book's first use value is the skill it teaches, its second the level it teaches up to
            const SI32 skill = info->siUseValue1;
            const cltSkillManager* skills = pclClient ? MainManager<cltSkillManager>() : nullptr;
            // The waiver replaces the skill bonus requirement alone; the condition and both level
            // limits below still apply.
            const bool waived = Switch(Switch_ManufactureRevitalize) && skills && skills->IsSkillKindOK(skill);
            if (person.clIP.siSkillBonus <= 0 && !waived) return refuse(2);
            if (!condition()) return false;
            // Without a skill manager the maximum is 0, so a skill level of 0 or more is refused
            // with code 4.
            const SI32 maximum = skills ? skills->GetMaxBaseLevel(skill) : 0;
            const SI32 level = GetSkillLevel(&person.clCharSkill, skill);
            if (level >= maximum) return refuse(4);
            // With a second use value of 30, a character at skill level 29 may read the book and
            // one at 30 is refused with code 6. A value of 0 sets no such limit.
            if (info->siUseValue2 > 0 && level >= info->siUseValue2) return refuse(6);
            return true;
        }
        case ITEMTYPE_CRYSTAL:
        case ITEMTYPE_COMPOSITIONMATERIAL:
            return false;
        case ITEMTYPE_DOLL: {
            // Kind and slot are thrown away here because this is just a test; the summon rule sets
            // the reason itself.
            SI32 kind = 0, slot = -1;
            return CanUseSummonItem(unique, &kind, &slot, reason);
        }
        case ITEMTYPE_ANIMAL:
            // With the switch off, owning one horse is enough to refuse, without a code. With it
            // on, the search for an empty slot below sets the limit.
            if (!Switch(Switch_Can5Horse) && person.clHorseInfo.HasAnyHorse()) return false;
            if (person.clHorseInfo.uiRiding == 1) return refuse(19);  // riding
            if (cltSlotList::FindEmptySlot(person.clHorseInfo) < 0) return refuse(18);
            return condition();
        case ITEMTYPE_TICKET:
        case ITEMTYPE_ETC: {
            const SI32 map = GetMapIndex();
            const bool noTicketMap = map == 108 || map == 158 || map == 103 || map == 96 || map == 95;
            if ((unique == 7860 || unique == 7865) && noTicketMap) return refuse(17);
            return true;
        }
        case ITEMTYPE_PREMIUM: {
            // These parts go onto the horse being ridden, so the character must be riding and have
            // a current horse; otherwise the refusal carries no code.
            if (person.clHorseInfo.uiRiding != 1 || !hasHorse) return false;
            if (horse->HasPartItem(unique)) return refuse(22);
            if (HorseCounter(horse) > 0) return refuse(24);
            // Parts 13635 to 13637 fit horse type 17 alone, and 13638 to 13640 fit every other
            // type. Part numbers outside both ranges are not bound to a type.
            if (unique >= 13635 && unique <= 13637 && horse->siHorseType != 17) return refuse(23);
            if (unique >= 13638 && unique <= 13640 && horse->siHorseType == 17) return refuse(23);
            return true;
        }
        case ITEMTYPE_EVENTITEM:
            switch (unique) {
                case 13002: case 13005: case 13015: case 13021: case 13025: case 13028: case 13042: case 13043:
                case 13329: case 13046: case 13047:
                    return true;
                case 13044:
                    return !buffs.CanAdd(28);
                case 13045:
                    return !buffs.IsHave(28);
                case 13048:
                    return !buffs.IsHave(29);
                case 13050:
                    // Both the switch and the event's local time window must allow it.
                    return Switch(Switch_HalloweenEvent) &&
                           IsEventTimeAtLocalTime("HalloweenEvent");
                default:
                    return false;
            }
        case ITEMTYPE_QUEST: {
            // Other quest items pass at once; this one depends on the state of quest 175.
            if (unique != 24125) return true;
            const SI32 master = HashOf("KIND_QUESTEMPERORMASTER");
            if (master == 0) return false;
            cltQuestGoing quest;
            // The query fills the quest record, and the value in it must equal the hash of the
            // master kind. The hash was tested for 0 above, so an unset value cannot match it.
            if (!MainService<cltQuestQueries>().IsQuestGoing(siID, 175, &quest) || quest.siItemUnique != master)
                return refuse(3);
            return true;
        }
        default:
            return true;
    }
}

// Tests whether a doll can be summoned and finds the place for it. Kind and slot are reset to 0
// and -1 first and filled only on success, and each of the pointers may be null. Nothing is
// reserved here, so the place found holds just as long as the summon record stays unchanged.
bool cltCharCommon::CanUseSummonItem(SI32 itemUnique, SI32* kind, SI32* slot, SI32* reason) {
    if (kind) *kind = 0;
    if (slot) *slot = -1;
    SetReason(reason, 0);
    if (!pclCI) return false;
    // the lock is the server's summon steps' own
    if (uiSummonLock) return false;
    if (GetLevel() < 20) {
        SetReason(reason, 9);
        return false;
    }
    const cltItemManager* items = Items();
    const cltItemInfo* info = items ? items->GetItemInfo(itemUnique) : nullptr;
    // An unknown item gives -1, which the range test below rejects before the kind table is read.
    const SI32 doll = info ? info->siUseValue8 : -1;
    const cltKindInfoSet* kinds = pclClient ? MainManager<cltKindInfoSet>() : nullptr;
    const cltKindInfo* dollKind = doll >= 0 && doll < MAX_KINDINFO_NUMBER && kinds ? kinds->GetKindInfo(doll) : nullptr;
    if (!dollKind || !dollKind->IsAtb(ATB_DEFAULTSUMMON)) {
        SetReason(reason, 7);
        return false;
    }
    // A group value above 0 ties the doll to characters of the same group; 0 leaves it open to
    // all.
    if (dollKind->siGroupValue > 0 && (!pclKindInfo || pclKindInfo->siGroupValue != dollKind->siGroupValue)) {
        SetReason(reason, 13);
        return false;
    }
    SI32 place = -1;
    // The switch selects between two different searches, each with its own code when nothing is
    // free: 20 with the switch on, 11 with it off.
    if (Switch(Switch_SummonHouse)) {
        if (!pclCI->clSummonInfo.FindEmptyPlace(&place)) {
            SetReason(reason, 20);
            return false;
        }
        // places 3 to 6 are the extra slots, rented until their end date
        if (place >= 3 && !(GetExtraSummonSlotFlag() && GetExtraSummonSlotEnd() > Today())) {
            // The end day itself no longer counts: with an end day of 1000 the place is open on
            // day 999 and refused on day 1000.
            SetReason(reason, 21);
            return false;
        }
    } else if (!pclCI->clSummonInfo.FindEmpty(&place)) {
        SetReason(reason, 11);
        return false;
    }
    if (kind) *kind = doll;
    if (slot) *slot = place;
    return true;
}

// Two gates decide for positions 0 to 14: the general item condition, then a requirement code that
// asks for a GM level, a government post or a pass flag. The refusal gives no reason to the
// caller.
bool cltCharCommon::CanEquipItem(const cltItemManager* items, SI32 pos, const cltItem* item, SI32 extra) {
    (void)extra;
    if (GetParentCharId() != 0) return true;  // a summon may wear anything
    if (!item || !items) return false;
    const SI32 type = items->GetItemType(item->siUnique);
    // A hat is refused at position 0 and a dress at position 1, before any condition is looked at.
    if (pos == 0 && type == ITEMTYPE_HAT) return false;
    if (pos == 1 && type == ITEMTYPE_DRESS) return false;
    // Other positions skip both the condition and the requirement code.
    if (pos < 0 || pos > 14) return true;
    SI32 r = 0;
    if (!CheckCondition(items, item->siUnique, pclCM, siID, &r)) return false;
    const cltItemInfo* info = items->GetItemInfo(item->siUnique);
    // the requirement code: the condition record's value that the use test does not read
    const SI32 code = info ? info->sCondition.siReserved : 0;
    const SI32 gm = siGMLevel;
    const UI8 cls = GetClassByte();
    // The top GM level passes these codes without the post or flag, and code 1 through its own
    // case. Codes 4 and 6 still want exactly levels 2 and 3.
    if (gm == GM_LEVEL_TOP && (code == 2 || code == 3 || code == 5 || code == 7)) return true;
    switch (code) {
        case 1: return gm == 1 || gm == GM_LEVEL_TOP;
        case 2: return cls == 1;
        case 3: return cls >= 2 && cls <= 7;
        case 4: return gm == 2;
        case 5: return GetPassFlagA() != 0;
        case 6: return gm == 3;
        case 7: return GetPassFlagB() != 0;
        // Code 0, which a missing item record also gives, and unlisted codes ask for nothing more.
        default: return true;
    }
}

// ---- acting and warping ----

bool cltCharCommon::CanAct() {
    // the server refuses in silence and keeps the action timer; the client tells its player why
    if (IsServerMode()) {
        // Tested before the timer, so a character barred by its status never reaches the timer
        // check.
        if (clStatus.siStatus & STATUS_CANNOT_FIGHT) return false;
        if (clActionTimer.uiEnabled && !clActionTimer.CheckAndStamp(pclClient->CurrentClock, true)) return false;
    } else if (clStatus.siStatus & STATUS_CANNOT_FIGHT) {
        MainService<cltClientCore>().ShowText(GetTxtFromMgr(836), GetTxtFromMgr(6034));
        return false;
    }
    // Applies on both sides: below GM level 100 nobody acts on the reserved map.
    return !(siGMLevel < GM_LEVEL_MASTER && GetMapIndex() == MAP_GM_ONLY);
}

// Goes through the grounds for a free warp one by one, and the first that holds wins. The
// free-warp flag stands before the date test and so ignores it; each later ground is subject to
// it. The home village's towers come last because they may need a query.
bool cltCharCommon::CanWarpFree(SI32 village) {
    if (!pclCI) return false;
    if (GetFreeWarpFlag()) return true;
    // a warp-limit date that lies before today refuses (the server's sense, on both sides)
    const SI32 limit = GetWarpLimitDate();
    // A date of 0 means no limit. With a limit of 500, day 500 still passes and day 501 is
    // refused.
    if (limit > 0 && limit < Today()) return false;

    const cltItem* items = pclCI->clCharItem.clItem;
    const SI32 slot11 = items[11].siUnique;
    const SI32 slot12 = items[12].siUnique;
    const UI8 cls = GetClassByte();
    const cltBufInfo& buffs = pclCI->clBI.clBufInfo;
    // Each pass flag, like each post below, counts only together with its own item in the matching
    // slot.
    if (GetPassFlagB() && slot11 == 23490) return true;
    if (GetPassFlagA() && slot11 == 23485) return true;
    if (cls == 1 && (slot12 == 23500 || slot12 == 23505)) return true;
    if (cls >= 2 && cls <= 7 && slot12 == 23510) return true;
    // Both buffs must be active at once; one alone gives nothing.
    if (buffs.IsHave(7) && buffs.IsHave(8)) return true;
    if (GetFreePortalFlag() || uiPortalFlag) return true;
    if (GetHeldTransformItem() > 0 && GetCurrentOrder() == ORDER_SIT && village == 158) return true;
    if (village == 158 && MainService<cltQuestQueries>().IsQuestGoing(siID, 94, nullptr)) {
        // This makes the method more than a plain query: a pass on quest 94 is also reported. When
        // an earlier ground already holds, the report is not made.
        ReportQuestCondition(94);
        return true;
    }
    if (slot11 == 23470) return true;

    // What follows is a right of the character's home village alone.
    if (pclCI->clBI.siHomeVillage != village) return false;
    SI32 towers[MAX_VILLAGE_TOWER] = {};
    // The server asks for the towers of the village and refuses if that fails; the client uses the
    // copy kept in this character.
    if (IsServerMode()) {
        if (!MainService<cltVillageQueries>().GetVillageTowers(village, towers)) return false;
    } else {
        for (SI32 i = 0; i < MAX_VILLAGE_TOWER; ++i) towers[i] = siVillageTower[i];
    }
    const SI32 kadomach = HashOf("KIND_KADOMACH");
    const SI32 returnTower = HashOf("KIND_RETURNTOWER");
    // Empty entries are skipped because a name hash can be 0 too, and would otherwise match them.
    for (SI32 kind : towers)
        if (kind != 0 && (kind == kadomach || kind == returnTower)) return true;
    return false;
}

// Checks the target map alone and changes nothing. The client applies just the GM rule and the
// instance rules; the tests in between run on the server.
bool cltCharCommon::CanWarpToMap(SI32 mapIndex) {
    if (siGMLevel < GM_LEVEL_MASTER && mapIndex == MAP_GM_ONLY) return false;
    const SI32 here = GetMapIndex();
    if (IsServerMode()) {
        if (Switch(Switch_Server_Event) && IsServerEventMap(mapIndex)) return false;
        const cltMapManager* maps = Maps();
        if (maps && maps->IsNoWarpIn(mapIndex)) return false;
        // Level 10 may still enter this map, level 11 may not.
        if (mapIndex == 108 && GetLevel() > 10) return false;
        if (pclClient->uiPKSwitch != 1 && maps && maps->IsPKField(mapIndex)) return false;
        if (!LevelInRange(mapIndex, GetLevel())) return false;
        // While the first shop entry is set, a character in a shop area may move to another shop
        // area but not out of them.
        if (uiPersonalShop[0] && maps && maps->IsPersonalShopArea(here) && !maps->IsPersonalShopArea(mapIndex))
            return false;
    }
    if (!IsInstance(mapIndex)) return true;
    // An instance can be entered only from within an instance, never from an ordinary map.
    if (!IsInstance(here)) return false;
    // The map manager needs no null test here, since a map counts as an instance only when the
    // manager exists.
    const SI32 kind = Maps()->GetInstanceKind(mapIndex);
    // Kind 1 needs the same parent map on both sides. Kinds 2 and 4 are closed even from another
    // instance, and the remaining kinds accept a character from any instance.
    if (kind == 1) return ParentOf(mapIndex) == ParentOf(here);
    return kind != 2 && kind != 4;
}

// Answers on the server alone; on the client the result is always false. The live test must stay
// ahead of the lookup, because the target is used without a null test afterwards.
bool cltCharCommon::CanWarpToChar(SI32 targetId) {
    if (!IsServerMode() || !pclCM || !pclCM->IsLiveCharId(targetId)) return false;
    cltCharCommon* target = pclCM->GetChar(targetId);
    const cltPersonInfo* mine = GetPersonInfo();
    const cltPersonInfo* theirs = target->GetPersonInfo();
    if (!mine || !theirs) return false;
    const SI32 map = target->GetMapIndex();
    // On a match map the two guilds must belong to the same match.
    if (IsMatchMap(map)) {
        const SI32 theirGuild = theirs->clBI.clGuild.siGuildUnique;
        const SI32 myGuild = mine->clBI.clGuild.siGuildUnique;
        if (!MainService<cltGuildQueries>().IsInSameMatch(theirGuild, myGuild)) return false;
    }
    const cltVillageManager* villages = pclClient ? MainManager<cltVillageManager>() : nullptr;
    // Home villages at war with each other block the warp only while the world war runs.
    if (MainService<cltVillageQueries>().IsWorldWar() && villages &&
        villages->IsWarBetween(mine->clBI.siHomeVillage, theirs->clBI.siHomeVillage))
        return false;
    // Stricter than the map rule: whatever the instance kind, both characters must be in instances
    // of the same parent map.
    if (IsInstance(map) && (!IsInstance(GetMapIndex()) || ParentOf(map) != ParentOf(GetMapIndex()))) return false;
    return LevelInRange(map, GetLevel());
}

// ---- kinds and transformations ----

bool cltCharCommon::HasKindWeapon(SI32 kind) const {
    // Compares the attack type of the given kind with the one this character has now. A kind
    // outside the table, or one whose attack type is in neither group below, gives false.
    const cltKindInfoSet* kinds = pclClient ? MainManager<cltKindInfoSet>() : nullptr;
    const cltKindInfo* info = kind >= 0 && kind < MAX_KINDINFO_NUMBER && kinds ? kinds->GetKindInfo(kind) : nullptr;
    if (!info) return false;
    const SI32 cls = info->GetAttackType();
    const SI32 type = GetAttackType();
    if (cls == 2) return type >= 2 && type <= 4;
    if (cls == 85 || cls == 87 || cls == 92 || cls == 96 || cls == 97)
        return (type >= 5 && type <= 8) || type == 68;
    return false;
}

// The level must be at least 100, and the disguise and one of the four attack types must be
// present as well.
bool cltCharCommon::IsStaffDisguise() const {
    const SI32 type = GetAttackType();
    return HasDisguise() && GetLevel() > 99 && (type == 5 || type == 6 || type == 52 || type == 66);
}

// Returns the transform item lying at the lowest inventory position among those that suit the
// character's kind, or 0 if none is held.
SI32 cltCharCommon::GetHeldTransformItem() const {
    if (!pclCI) return 0;
    // One row for each of the kinds 5 to 8, in that order; the range test below keeps the row
    // index within 0 to 3.
    static constexpr SI32 kCandidates[4][3] = {
        {13610, 13617, 13629}, {13611, 13619, 13628}, {13608, 13618, 13629}, {13609, 13620, 13628}};
    const SI32 kind = GetKind();
    if (kind < 5 || kind > 8) return 0;
    SI32 best = 0;
    SI32 bestPos = -1;
    for (SI32 unique : kCandidates[kind - 5]) {
        const SI32 pos = pclCI->clCharItem.GetItemPos(unique);
        // For kind 5 with item 13610 at position 9, 13617 at position 4 and 13629 absent, 13610 is
        // taken first, 13617 replaces it because 4 is below 9, and the absent item is skipped.
        if (pos >= 0 && (bestPos < 0 || pos < bestPos)) {
            best = unique;
            bestPos = pos;
        }
    }
    return best;
}

namespace {

// The table built from these pairs is read in both directions, so a kind name and an item should
// each occur once; a search stops at the first match.
struct TransformPair {
    const char* kindName;
    SI32 item;
};
constexpr TransformPair kTransforms[] = {
    {TRANSFORM_COUPLE_KIND_NAME1, 13612}, {TRANSFORM_COUPLE_KIND_NAME2, 13613}, {"KIND_NINJAMAN", 13615},
    {"KIND_NINJAGIRL", 13616},   {"KIND_CATRANGE", 13623},  {"KIND_CATMELEE", 13624},
    {"KIND_HALLOWEENPUMPKIN", 13626}, {"KIND_HALLOWEENGHOST", 13627}, {"KIND_CHRISTMASRANGE", 13632},
    {"KIND_CHRISTMASMELEE", 13633},
};

}  // namespace

// Kinds of 0 or less are turned away first, so that a name hash of 0 cannot match them.
SI32 cltCharCommon::TransformItemOfKind(SI32 kind) {
    if (kind <= 0) return 0;
    for (const TransformPair& t : kTransforms)
        if (HashOf(t.kindName) == kind) return t.item;
    return 0;
}

// The cost grows with the square of half the level, scaled by the rate in percent. At level 50 and
// rate 10, x is about 25 and its square about 625, so a is 62, b is 1250 and the cost is 62.
SI32 cltCharCommon::GetPaidWarpCost(SI32 level, SI32 rate) {
    // the constants are single precision, the arithmetic extended
    const long double x = static_cast<long double>(level) * static_cast<long double>(0.1f) *
                          static_cast<long double>(5.0f);
    const long double a = std::trunc(x * x * (static_cast<long double>(rate) * static_cast<long double>(0.01f)));
    const long double b = 2.0L * std::trunc(x * x);
    // The second amount caps the first at about twice the square: at level 50 a rate of 300 would
    // give about 1875 but costs 1250.
    const long double cost = std::min(a, b);
    // The cost never falls below 1: at level 1 the square is about 0.25, both amounts truncate to
    // 0 at rate 100, and 1 is charged.
    return cost <= 1.0L ? 1 : static_cast<SI32>(cost);
}

// The reverse of the lookup by kind; an item that is not in the table gives 0.
SI32 cltCharCommon::KindOfTransformItem(SI32 item) {
    for (const TransformPair& t : kTransforms)
        if (t.item == item) return HashOf(t.kindName);
    return 0;
}
