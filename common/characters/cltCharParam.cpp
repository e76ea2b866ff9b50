// The character parameters: set-up, the common part of Calc (the ability layers, the attack
// information, the movement speed), the queries and the steps both rule sets share.
#include "common/characters/cltCharParam.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/LevelTables.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/items/ItemManagerRules.h"
#include "common/items/SkillTotals.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltSetItemStepInfo.h"
#include "common/protocol/Msg0200Char.h"
#include "common/records/HorseRecord.h"
#include "common/records/KindConstants.h"
#include "common/records/PSkillInfoOps.h"
#include "common/records/cltHorseManager.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/cltSkillManager.h"
#include "common/records/cltWeaponSkillMaster.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/services/GuildQueries.h"
#include "common/services/NamingQuestQueries.h"
#include "common/services/VillageQueries.h"

namespace {

SI32 MainMode() { return pclClient ? pclClient->siProgramMode : 0; }
// Gives 0 for an unknown name or without a main object, so callers must rule out 0 before they
// compare it with a kind.
SI32 Lookup(const char* name) { return pclClient ? pclClient->GetUniqueFromHash(name) : 0; }

// Points into the person's own record, so later changes to the buffs show through; null if the
// character has no record.
const cltBufInfo* BuffsOf(const cltCharCommon* c) {
    const cltPersonInfo* p = c ? c->GetPersonInfo() : nullptr;
    return p ? &p->clBI.clBufInfo : nullptr;
}
bool HasBuf(const cltBufInfo* b, SI32 kind) { return b && b->IsHave(kind); }
SI32 BufPower(const cltBufInfo* b, SI32 kind) { return b && b->IsHave(kind) ? b->GetPower(kind) : 0; }

// Today's day count from the main object's game date.
SI32 Today() {
    cltDate d;
    d.MakeFromWord(pclClient ? pclClient->uiGameDate : 0);
    return d.GetDateVary();
}

// |a - b| on the 32-bit wrapping clocks.
SI32 ClockDistance(UI32 a, UI32 b) {
    // The difference is taken unsigned and then read as signed, which stays right across a wrap: a
    // = 5 and b = 0xFFFFFFFB are 10 apart. INT32_MIN has no positive counterpart and is answered
    // with INT32_MAX.
    const SI32 d = static_cast<SI32>(a - b);
    return d == INT32_MIN ? INT32_MAX : std::abs(d);
}

void AddPart(cltBasicAbility& to, const cltBasicAbility& v) {
    to.siStr += v.siStr;
    to.siDex += v.siDex;
    to.siVit += v.siVit;
    to.siMag += v.siMag;
    to.siHnd += v.siHnd;
    to.siLuk += v.siLuk;
    to.siWis += v.siWis;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Set-up

void cltCharParam::ClearDerived() {
    // Replaces the whole object with a fresh one and puts back what must survive: five pointers,
    // the health state and rates, and nine ability layers. A new field that is to outlive this
    // call must be saved above the assignment and restored below it.
    cltPIPInfo* ip = pclIP;
    cltKindAttackDisplay* display = pclAttackDisplay;
    const cltKindInfo* kind = pclKindInfo;
    cltPersonInfo* person = pclPerson;
    cltItemManager* items = pclItemManager;
    const cltHealth health = clHealth;
    // The order here must match the indexes used for restoring: keep[4], for example, goes back
    // into clSetItemBA.
    const cltBasicAbility keep[] = {clBaseBA, clHorseBA, clGuildBA, clHealthBA, clSetItemBA,
                                    clWeaponMasterBA, clBuffBA, clElixirBA, clEventBA};
    SI32 rates[6];
    std::memcpy(rates, siHealthRate, sizeof rates);
    *this = cltCharParam();
    pclIP = ip;
    pclAttackDisplay = display;
    pclKindInfo = kind;
    pclPerson = person;
    pclItemManager = items;
    clHealth = health;
    std::memcpy(siHealthRate, rates, sizeof rates);
    clBaseBA = keep[0];
    clHorseBA = keep[1];
    clGuildBA = keep[2];
    clHealthBA = keep[3];
    clSetItemBA = keep[4];
    clWeaponMasterBA = keep[5];
    clBuffBA = keep[6];
    clElixirBA = keep[7];
    clEventBA = keep[8];
}

void cltCharParam::Init(cltItemManager* items, cltPIPInfo* ip, cltHealthInfo* health, const cltKindInfo* kind) {
    // The pointers and the health state are set before ClearDerived, which carries them over.
    // pclPerson is not among the arguments and keeps its value.
    pclItemManager = items;
    pclIP = ip;
    pclKindInfo = kind;
    pclAttackDisplay = kind ? &kind->clAttackDisplay : nullptr;
    clHealth.Init(health);
    // every derived value, the stamps, EquipBA, TotalBA, the disguise layer and rate, the flag and
    // the packed record go back to their start; the other layers stay
    ClearDerived();
}

void cltCharParam::Clear() {
    *this = cltCharParam();
    Init(nullptr, nullptr, nullptr, nullptr);
}

// ---------------------------------------------------------------------------------------------------
// Calc, the common part

SI32 cltCharParam::Calc(cltCharCommon* character, SI32 personId, SI16 weaponSlot, const cltItem* equipment,
                        const cltPersonHorseInfo* horses, cltHealthInfo* health, const cltPSkillInfo* skills,
                        const sCharIdentity* identity, SI16 summonWeaponLevel, SI16 summonArmourLevel,
                        SI32 programMode, bool notPerson, bool /*reserved*/) {
    // Works out all parameters from the person's record, the equipment and the effects, and gives
    // 0 if it could not start. The layers come first, then their total, the attack information,
    // and the figures of the rule set in force. The counter also counts calls that end early.
    ++siCalcCount;
    // 1. the client's own hero waits for all of its data
    if (MainMode() == PROGRAMMODE_CLIENT && character && pclClient->IsMyId(character->GetCharUnique()) &&
        !pclClient->IsMyCharDataComplete())
        return 0;
    // 2.
    if (!pclIP) return 0;

    // Starts zeroed, so bW stays false unless the conditions below set it.
    CalcArgs a{};
    a.pclChar = character;
    a.siPersonID = personId;
    a.siWeaponSlot = weaponSlot;
    a.pclEquip = equipment;
    a.pclHorses = horses;
    a.pclHealth = health;
    a.pclSkills = skills;
    a.pclIdentity = identity;
    a.siSummonWeaponLevel = summonWeaponLevel;
    a.siSummonArmourLevel = summonArmourLevel;
    a.siMode = programMode;
    a.bNotPerson = notPerson;
    a.pclChars = character ? character->GetCharManager() : nullptr;
    a.siCharId = character ? character->GetId() : 0;
    a.siLevel = pclIP->GetLevel();
    const bool weaponSlotOk = weaponSlot == eWeapon1 || weaponSlot == eWeapon2;
    // Setting this flag only for one of the two weapon slots with equipment and skills present
    // lets SetWeaponMasterBA index the equipment without further tests.
    a.bW0 = equipment && skills && weaponSlotOk;
    if (a.bW0 && character) {
        const SI32 mode = MainMode();
        const SI32 id = character->GetId();
        // the weapon's skill counts for the server's persons and the client's own player
        a.bW = (mode == PROGRAMMODE_SERVER && IsPersonId(id)) || (mode == PROGRAMMODE_CLIENT && id == PLAYER_CHAR_ID);
    }

    // 3. the health step (the server character sends the change through table entry 10)
    if (programMode == PROGRAMMODE_SERVER && !notPerson && personId != 0 && health &&
        clHealth.Action(a.siLevel, pclClient ? static_cast<SI32>(pclClient->CurrentClock) : 0) &&
        character)
        character->SetUpdateSwitch(eUpdateKind::Health, 1, 0);

    // 4.-9.
    clBaseBA = pclIP->clCommon.clBA;
    // The order of these builders matters. The health layer is a percentage of record, equipment,
    // horse and disguise, and the weapon master layer of the same plus the guild, so those layers
    // must be ready first.
    SetEquipBA(a);
    SetDisguiseBA(character);
    SetHorseBA(horses);
    const cltBasicAbility& ip = pclIP->clCommon.clBA;
    auto sum4 = [&](SI32 cltBasicAbility::*f) { return ip.*f + clEquipBA.*f + clHorseBA.*f + clDisguiseBA.*f; };
    // Under the rate rules health also acts on hand, luck and wisdom; otherwise their sums are 0
    // and the layer adds nothing to them. Vitality is left out in both cases.
    const bool rates = Switch(Switch_HealthAddChange);
    const SI32 healthSums[6] = {sum4(&cltBasicAbility::siStr), sum4(&cltBasicAbility::siDex),
                                sum4(&cltBasicAbility::siMag), rates ? sum4(&cltBasicAbility::siHnd) : 0,
                                rates ? sum4(&cltBasicAbility::siLuk) : 0, rates ? sum4(&cltBasicAbility::siWis) : 0};
    SetHealthBA(health, healthSums);
    SetGuildBA(character);
    SetSetItemBA(character);
    // Only these five parts feed the weapon master percentage. Health, set, buff, elixir and event
    // bonuses are added to the total later and are not raised by it.
    cltBasicAbility masterSums = ip;
    AddPart(masterSums, clGuildBA);
    AddPart(masterSums, clEquipBA);
    AddPart(masterSums, clHorseBA);
    AddPart(masterSums, clDisguiseBA);
    SetWeaponMasterBA(a, masterSums);
    SetBuffBA(character);
    SetElixirBA(character);
    SetEventBA(character);

    // 10. the total of the eleven layers; luck only under the rate rules or for a person
    const SI32 keptLuck = clTotalBA.siLuk;
    cltBasicAbility total = clBaseBA;
    for (const cltBasicAbility* layer : {&clEquipBA, &clHorseBA, &clGuildBA, &clHealthBA, &clSetItemBA,
                                         &clWeaponMasterBA, &clBuffBA, &clElixirBA, &clEventBA, &clDisguiseBA})
        AddPart(total, *layer);
    // Outside the rate rules a character that is not a person keeps the luck of the total before
    // this calculation.
    if (!rates && notPerson) total.siLuk = keptLuck;
    clTotalBA = total;

    // 11. the identity's strength value scales the vitality
    if (identity) {
        // siSummonIndex serves as the factor here. With a vitality of 50 and a factor of 3,
        // identities 1 and 3 get 50 * 3 * 2 = 300. Identity 2 gets 50 * 3 * 1.6 = 240, or 300 if
        // its kind has ATB_GOD. The product is taken in 64 bits.
        const SI64 s = identity->siSummonIndex;
        SI64 vit = clTotalBA.siVit;
        switch (identity->uiIdentity) {
            case 1:
            case 3: vit = vit * s * 2; break;
            case 2:
                if (pclKindInfo && pclKindInfo->IsAtb(ATB_GOD)) vit = vit * s * 2;
                else vit = static_cast<SI64>(static_cast<double>(vit) * static_cast<double>(s) * 1.6);
                break;
            default: break;
        }
        clTotalBA.siVit = static_cast<SI32>(vit);
        // Writes into the record itself: with a vitality of 240 the stored life may be at most
        // 960. Lower values are left as they are.
        if (identity->uiIdentity == 2 && !rates && pclIP->clCommon.siLife > 4 * clTotalBA.siVit)
            pclIP->clCommon.siLife = 4 * clTotalBA.siVit;
    }

    // 12.-15.
    uiCalculated = 1;
    // Must come before the calculations, because WeaponMasterValue reads the weapon type that is
    // set here.
    SetAttackInfo(character, weaponSlot, equipment);
    bool expired = false;
    if (rates) {
        // expired is handed to the damage and defence calculations to report that a timed bonus
        // has ended; the classic set returns the same news as its result.
        CalcDamage(a, expired);
        CalcMagicDamage(a);
        CalcAccuracy(a);
        CalcMagicAccuracy(a);
        CalcDefence(a, expired);
        CalcMagicDefence(a);
        CalcDodge(a);
        CalcMagicDodge(a);
        CalcMaxLife(a);
        CalcMaxMana(a);
        CalcMaxWeight(a);
        CalcCritical(a);
        CalcMoveSpeed(a);
    } else {
        expired = CalcClassic(a);
    }

    // 16. the client learns the bonuses that are left
    if (expired && character) {
        // the mode is the caller's: only a server character has a client to tell
        if (auto* server = ServerSide(character)) {
            // Defence goes before attack in the message. Both are sent even if only one has ended,
            // and the ended one is 0 by then.
            sMsgCharTimedBonus body{static_cast<SI16>(character->GetCharUnique()),
                                    static_cast<SI16>(siTimedDefenceBonus), static_cast<SI16>(siTimedAttackBonus)};
            cltMsg msg(GAMEMSG_RESPONSE_CHAR_PAIR, sizeof body, &body);
            server->SendNetMsg(msg);
        }
    }
    return 1;
}

// ---------------------------------------------------------------------------------------------------
// The layer builders

void cltCharParam::SetEquipBA(const CalcArgs& a) {
    // Cleared before the tests, so a character without equipment gets zeros and not the values of
    // an earlier call.
    clEquipBA = cltBasicAbility();
    const cltItem* e = a.pclEquip;
    const cltItemManager* m = pclItemManager;
    if (!e || !m) return;
    const SI32 w = a.siWeaponSlot;
    // With this switch on, the sums are taken without the character table and wisdom gets nothing.
    // Otherwise the item manager also receives the table and the id.
    if (Switch(Switch_StatusBug)) {
        clEquipBA.Set(m->SumEquipStr(e, w), m->SumEquipDex(e, w), m->SumEquipVit(e, w), m->SumEquipMag(e, w),
                      m->SumEquipHnd(e, w), m->SumEquipLuk(e, w), 0);
        return;
    }
    cltCharTable* c = a.pclChars;
    const SI32 id = a.siCharId;
    clEquipBA.Set(m->GetTotalStr(e, w, c, id), m->GetTotalDex(e, w, c, id), m->GetTotalVit(e, w, c, id),
                  m->GetTotalMag(e, w, c, id), m->GetTotalHnd(e, w, c, id), m->GetTotalLuk(e, w, c, id),
                  m->GetTotalWis(e, w, c, id));
}

bool cltCharParam::IsDisguiseEventKind(SI32 kind) const {
    // Lookup answers 0 for a name it does not know, so kind 0 is turned away first; it would
    // otherwise match such a name.
    if (kind == 0) return false;
    static constexpr const char* kNames[] = {"KIND_NINJAMAN",         "KIND_NINJAGIRL",       "KIND_CATMELEE",
                                             "KIND_CATRANGE",         "KIND_HALLOWEENPUMPKIN", "KIND_HALLOWEENGHOST",
                                             "KIND_CHRISTMASMELEE",   "KIND_CHRISTMASRANGE"};
    for (const char* name : kNames)
        if (Lookup(name) == kind) return true;
    return false;
}

SI32 cltCharParam::DisguiseEventArmour(const cltCharCommon* character) const {
    if (!character || !character->HasDisguise() || !IsDisguiseEventKind(character->uiDisguiseKind)) return 0;
    // Integer steps: a rate of 0 gives 80, 51 gives 25 * 80 / 100 + 80 = 100, and 100 gives 120.
    // SetDisguiseBA uses the same formula for siDisguiseArmour, so change both together.
    return (siDisguiseRate / 2) * 80 / 100 + 80;
}

void cltCharParam::SetDisguiseBA(const cltCharCommon* character) {
    if (!character || !pclClient || !MainManager<cltKindInfoSet>()) return;
    const cltKindInfo* disguise = MainManager<cltKindInfoSet>()->GetKindInfo(character->uiDisguiseKind);
    // The layer is cleared only after the kind has been found; the returns up to here leave it
    // unchanged.
    if (!disguise) return;
    clDisguiseBA = cltBasicAbility();
    if (character->uiDisguise != 1) return;
    const cltKindAbility& k = disguise->clBA;
    clDisguiseBA.Set(k.siStr, k.siDex, k.siVit, k.siMag, k.siHnd, k.siLuk, k.siWis);
    siDisguiseRate = static_cast<SI32>(character->clTransform.Rate(static_cast<SI16>(character->uiDisguiseKind)));
    const SI32 r = siDisguiseRate;
    // Half the rate is the percentage added: a dexterity of 40 becomes 60 at rate 100, and 50 at
    // rate 50. Hand and luck take no percentage but a flat bonus from rate 100 on.
    clDisguiseBA.siDex += clDisguiseBA.siDex * (r / 2) / 100;
    clDisguiseBA.siStr += clDisguiseBA.siStr * (r / 2) / 100;
    clDisguiseBA.siVit += clDisguiseBA.siVit * (r / 2) / 100;
    // With a staff, magic also gains a fifth of the rate, which is 20 at rate 100.
    clDisguiseBA.siMag += clDisguiseBA.siMag * (r / 2) / 100 + (siWeaponType == ITEMTYPE_STAFF ? r / 5 : 0);
    const bool eventKind = IsDisguiseEventKind(character->uiDisguiseKind);
    if (eventKind) siDisguiseArmour = (r / 2) * 80 / 100 + 80;
    if (r >= 100) {
        const SI32 extra = eventKind ? 15 : 10;
        clDisguiseBA.siHnd += extra;
        clDisguiseBA.siLuk += extra;
    }
}

// Adds to the horse layer and does not set it, so a part counts on top of the premium bonus, and
// the same part in two places counts twice.
void cltCharParam::AddHorsePartBonus(SI32 itemUnique) {
    switch (itemUnique) {
        case 13635:
        case 13638: clHorseBA.siDex += 30; break;
        case 13636:
        case 13639: clHorseBA.siStr += 30; break;
        case 13637:
        case 13640: clHorseBA.siMag += 30; break;
        default: break;
    }
}

void cltCharParam::SetHorseBA(const cltPersonHorseInfo* horses) {
    clHorseBA = cltBasicAbility();
    if (!horses || horses->uiRiding != 1) return;
    const cltHorse* h = horses->GetCurrentHorse();
    if (!h) return;
    // The horse's values are stored a hundred times larger than they count: 2550 gives 25.
    clHorseBA.siStr = h->siStr / 100;
    clHorseBA.siDex = h->siDex / 100;
    clHorseBA.siMag = h->siMag / 100;
    const SI32 mode = MainMode();
    // the horse's timed bonuses are the game programs' (the map editor's characters ride none)
    if (mode != PROGRAMMODE_SERVER && mode != PROGRAMMODE_CLIENT) return;
    const cltHorseManager* horseManager = MainManager<cltHorseManager>();
    const SI32 today = Today();
    // The end day must lie after today, so on the end day itself the bonus is already gone. The
    // server treats the parts below in the same way.
    if (h->siPremiumYears > 0 && horseManager && horseManager->GetPremiumEndDay(h) > today) {
        clHorseBA.siStr += 10;
        clHorseBA.siDex += 10;
        clHorseBA.siMag += 10;
    }
    if (h->siPartsInUse <= 0) return;
    // The part numbers start at 1 and include MAX_HORSE_PARTS.
    for (SI32 n = 1; n <= MAX_HORSE_PARTS; ++n) {
        // the client takes any part with an end date; the server compares it with today
        const bool running = mode == PROGRAMMODE_SERVER
                                 ? horseManager && horseManager->GetPartEndDay(h, n) > today
                                 : h->GetPartDate(n) && h->GetPartDate(n)->GetWord() != 0;
        if (running) AddHorsePartBonus(h->GetPartItem(n));
    }
}

void cltCharParam::SetHealthBA(const cltHealthInfo* health, const SI32 (&sums)[6]) {
    clHealthBA = cltBasicAbility();
    if (!health) {
        for (SI32& r : siHealthRate) r = 0;
        return;
    }
    // Health points stand around 100: 120 points give a rate of +20 and 80 points give -20, so a
    // sum of 150 gains or loses 30. The cast comes before the subtraction so that the result can
    // be negative.
    for (SI32& r : siHealthRate) r = static_cast<SI32>(health->uiHealthPoint) - 100;
    // vit never changes with health; the sums come from a received record, so the product is
    // taken in 64 bits and kept within SI32
    const auto part = [&](SI32 n) {
        const SI64 v = static_cast<SI64>(sums[n]) * siHealthRate[n] / 100;
        return static_cast<SI32>(std::clamp<SI64>(v, INT32_MIN, INT32_MAX));
    };
    clHealthBA.siStr = part(0);
    clHealthBA.siDex = part(1);
    clHealthBA.siMag = part(2);
    clHealthBA.siHnd = part(3);
    clHealthBA.siLuk = part(4);
    clHealthBA.siWis = part(5);
}

void cltCharParam::SetGuildBA(const cltCharCommon* character) {
    clGuildBA = cltBasicAbility();
    // the guild's status is known to the server only
    if (MainMode() != PROGRAMMODE_SERVER || !character || !character->GetPersonInfo()) return;
    const sPersonGuildInfo& guild = character->GetPersonInfo()->clBI.clGuild;
    if (!guild.IsMember()) return;
    // Zeroed beforehand; if the guild's status cannot be had, the layer stays at zero.
    SI32 status[GUILD_STATUS_VALUES] = {};
    if (!MainService<cltGuildQueries>().GetGuildStatus(guild.siGuildUnique, status)) return;
    // the guild's status values in slot order; wisdom takes none
    clGuildBA.Set(status[0], status[1], status[2], status[3], status[4], status[5], 0);
}

// Value of one ability code for one of the two worn sets, with slot 1 or 2. A first entry of 0
// means that no set is worn, and then the second pair is not looked at either.
SI32 cltCharParam::SetItemValue(const cltCharCommon* character, SI32 code, SI32 slot) const {
    if (!character || !Switch(Switch_Set_Item_Add) || character->siSetItem[0] == 0) return 0;
    const cltSetItemStepInfo* steps = pclItemManager ? pclItemManager->pclSetItemStepInfo : nullptr;
    if (!steps) return 0;
    const cltCharSetItemState worn{{{character->siSetItem[0], character->siSetItem[1]},
                                    {character->siSetItem[2], character->siSetItem[3]}}};
    return steps->GetValue(worn, code, slot);
}

SI32 cltCharParam::SetItemValue(const cltCharCommon* character, SI32 code) const {
    return SetItemValue(character, code, 1) + SetItemValue(character, code, 2);
}

void cltCharParam::SetSetItemBA(const cltCharCommon* character) {
    clSetItemBA = cltBasicAbility();
    const SI32 mode = MainMode();
    // the set bonus is the game programs' (the map editor's characters wear none)
    if ((mode != PROGRAMMODE_SERVER && mode != PROGRAMMODE_CLIENT) || !character ||
        !IsPersonCharUnique(character->GetCharUnique()))
        return;
    if (Switch(Switch_Set_Item_Add)) {
        if (character->siSetItem[0] == 0) return;
        // Codes 2 to 8 follow the argument order of Set: strength, dexterity, vitality, magic,
        // hand, luck, wisdom.
        clSetItemBA.Set(SetItemValue(character, 2), SetItemValue(character, 3), SetItemValue(character, 4),
                        SetItemValue(character, 5), SetItemValue(character, 6), SetItemValue(character, 7),
                        SetItemValue(character, 8));
    } else if (character->siSetItem[0] == 1) {
        // Without the switch only set number 1 counts, with a flat 10 on the first four abilities.
        clSetItemBA.Set(10, 10, 10, 10, 0, 0, 0);
    }
}

void cltCharParam::SetWeaponMasterBA(const CalcArgs& a, const cltBasicAbility& sums) {
    clWeaponMasterBA = cltBasicAbility();
    if (!a.bW0 || !pclItemManager || !pclClient || !MainManager<cltSkillManager>()) return;
    const SI32 type = pclItemManager->GetItemType(a.pclEquip[a.siWeaponSlot].siUnique);
    // A weapon type without a skill in the range 1 to 119 has no mastery, so the layer stays
    // empty.
    const SI32 use = GetUseWeaponSkill(type);
    if (use < 1 || use > 119) return;
    const SI32 level = GetSkillExpLevel(a.pclSkills, use);
    const cltWeaponSkillMaster& master = MainManager<cltSkillManager>()->clWeaponSkillMaster;
    struct Code {
        SI32 code;
        SI32 cltBasicAbility::*field;
    };
    // Each code is tied to the member it acts on, so one loop reads the sum and writes the bonus
    // of the same ability. With a strength sum of 200 and a master value of 5, the bonus is 200 *
    // 5 / 100 = 10.
    static constexpr Code kCodes[] = {{SKILLMASTER_STR, &cltBasicAbility::siStr},
                                      {SKILLMASTER_HAND, &cltBasicAbility::siHnd},
                                      {SKILLMASTER_DEX, &cltBasicAbility::siDex},
                                      {SKILLMASTER_MAG, &cltBasicAbility::siMag},
                                      {SKILLMASTER_WIS, &cltBasicAbility::siWis},
                                      {SKILLMASTER_VIT, &cltBasicAbility::siVit},
                                      {SKILLMASTER_LUCK, &cltBasicAbility::siLuk}};
    for (const Code& c : kCodes) {
        const SI32 p = master.GetMasterValue(type, level, c.code);
        if (p != 0) clWeaponMasterBA.*c.field = sums.*c.field * p / 100;
    }
}

void cltCharParam::SetBuffBA(const cltCharCommon* character) {
    // Returns before the clearing, so for anyone but a person the layer keeps what it had.
    if (!character || !IsPersonCharUnique(character->GetCharUnique())) return;
    clBuffBA = cltBasicAbility();
    const cltBufInfo* b = BuffsOf(character);
    if (!b) return;
    if (b->IsHave(21)) clBuffBA.siStr = b->GetPower(21);
    if (b->IsHave(22)) clBuffBA.siDex = b->GetPower(22);
    if (b->IsHave(23)) clBuffBA.siMag = b->GetPower(23);
    if (b->IsHave(24)) clBuffBA.siVit = b->GetPower(24);
    if (b->IsHave(25)) clBuffBA.siHnd = b->GetPower(25);
    // Buff 28 lifts all five values together. They are set again through BufPower, which counts an
    // absent buff as 0: buff 21 with power 10 and buff 28 with power 5 give strength 15 and the
    // other four 5.
    if (b->IsHave(28)) {
        const SI32 all = b->GetPower(28);
        clBuffBA.siStr = BufPower(b, 21) + all;
        clBuffBA.siDex = BufPower(b, 22) + all;
        clBuffBA.siMag = BufPower(b, 23) + all;
        clBuffBA.siVit = BufPower(b, 24) + all;
        clBuffBA.siHnd = BufPower(b, 25) + all;
    }
}

void cltCharParam::SetElixirBA(const cltCharCommon* character) {
    if (!Switch(Switch_Elixir) || !character || !IsPersonCharUnique(character->GetCharUnique())) return;
    clElixirBA = cltBasicAbility();
    const cltElixirInfo* e = character->pclElixir.get();
    if (!e) return;
    // The elixir's life value goes into the vitality place, and luck gets nothing.
    clElixirBA.Set(e->siStr, e->siDex, e->siLife, e->siMag, e->siHnd, 0, e->siWis);
}

void cltCharParam::SetEventBA(const cltCharCommon* character) {
    // Unlike the buff and elixir layers, this one is cleared before any test, so the bonus
    // vanishes as soon as the statue or the kind name can no longer be found.
    clEventBA = cltBasicAbility();
    if (!character) return;
    const SI32 doll = Lookup("KIND_HINADOLL");
    if (doll == 0) return;
    bool found = false;
    const SI32 mode = MainMode();
    // the server asks the village for its statue; the client reads the event kinds it was sent
    if (mode == PROGRAMMODE_SERVER) {
        const cltPersonInfo* p = character->GetPersonInfo();
        const SI32 village = p ? p->clBI.siHomeVillage : 0;
        found = IsPersonCharUnique(character->GetCharUnique()) && village > 0 &&
                MainService<cltVillageQueries>().HasEventStatue(village, doll);
    } else if (mode == PROGRAMMODE_CLIENT) {
        for (SI32 k : character->siEventKind) found = found || k == doll;
    }
    // set, not added: several matches still give 5
    if (found) clEventBA.Set(5, 5, 5, 5, 5, 0, 5);
}

// ---------------------------------------------------------------------------------------------------
// Attack information

void cltCharParam::SetAttackInfo(const cltCharCommon* character, SI16 weaponSlot, const cltItem* equipment) {
    // Four sources are tried in a fixed order: the weapon, the packed record's item, the disguise
    // and the kind. The first that applies ends the search. Values a source does not set keep what
    // they had.
    const cltItemManager* m = pclItemManager;
    // A1. the weapon's own
    if (equipment && m && weaponSlot >= 0 && weaponSlot < MAX_SHAPE_ITEM) {
        const cltItemInfo* info = m->GetItemInfo(equipment[weaponSlot].siUnique);
        // An item without an attack type does not count as a weapon, and the search goes on to the
        // next source.
        if (info && info->siAttackType != 0) {
            siAttackType = info->siAttackType;
            siAttackRange = info->siAttackRange;
            // A disguise at rate 100 or more adds one to the range of attack types 7 and 8. It
            // needs the rate that SetDisguiseBA has set earlier in the same Calc.
            if (character && character->uiDisguise == 1 && siDisguiseRate >= 100 &&
                (siAttackType == 7 || siAttackType == 8))
                ++siAttackRange;
            // With less than 2 mana these three attack types fall back to type 5 at range 1. The
            // interval and the weapon type still come from the weapon.
            if ((siAttackType == 6 || siAttackType == 52 || siAttackType == 66) && pclIP &&
                pclIP->clCommon.siMana < 2) {
                siAttackType = 5;
                siAttackRange = 1;
            }
            siAttackInterval = info->siValue11;
            siWeaponType = equipment[weaponSlot].GetType(m);
            return;
        }
    }
    // A2. the item of the packed record
    const SI32 packedItem = clPackedChar.clEntry[3].siValue;
    // A packed item ends the search even if the item manager does not know it; the attack values
    // then stay as they were.
    if (packedItem != 0) {
        const cltItemInfo* info = m && packedItem > 0 && packedItem < MAX_ITEM_UNIQUE ? m->GetItemInfo(packedItem) : nullptr;
        if (info) {
            siAttackType = info->siAttackType;
            siAttackRange = info->siAttackRange;
            siAttackInterval = info->siValue11;
            siWeaponType = info->siType;
        }
        return;
    }
    // A3. the disguise kind's attack type
    if (character && character->uiDisguise == 1) {
        const cltKindInfo* looks = character->GetKindInfo();
        // A disguise replaces the type only; range and interval are not touched.
        if (looks) siAttackType = looks->GetAttackType();
        siWeaponType = 0;
        return;
    }
    // A4. the kind's
    if (pclKindInfo) {
        siAttackType = pclKindInfo->GetAttackType();
        siAttackRange = pclKindInfo->GetAttackRange();
        siAttackInterval = pclKindInfo->GetAttackInterval();
    }
    siWeaponType = 0;
}

// ---------------------------------------------------------------------------------------------------
// Movement speed (both rule sets)

void cltCharParam::CalcMoveSpeedCommon(const CalcArgs& a) {
    // Finds the speed in order of priority: a fixed speed, then the horse, then the character on
    // foot. The kind's speed and the shoes' are stored separately and added up as the speed on the
    // ground.
    siKindSpeed = pclKindInfo ? pclKindInfo->GetMoveSpeed() : 0;
    siEquipSpeed = 0;
    // Shoes count only if the item in that slot really is a pair of shoes and its period still
    // runs. Unless Switch_StatusBug is on, the character must also meet the item's conditions.
    if (a.pclEquip && pclItemManager && pclItemManager->GetItemType(a.pclEquip[eShoes].siUnique) == ITEMTYPE_SHOES &&
        ItemCounts(a, eShoes, !Switch(Switch_StatusBug)))
        siEquipSpeed = a.pclEquip[eShoes].GetSpeed(pclItemManager);
    const SI32 ground = siKindSpeed + siEquipSpeed;
    const cltBufInfo* b = BuffsOf(a.pclChar);
    const bool fast = a.pclChar && (HasBuf(b, 14) || HasBuf(b, 19));
    const bool quick = a.pclChar && HasBuf(b, 31);

    if (siFixedSpeed != 0) {
        siMoveSpeed = siFixedSpeed;
    } else if (a.pclHorses && a.pclHorses->uiRiding == 1) {
        const cltHorse* h = a.pclHorses->GetCurrentHorse();
        // Buffs 14 and 19 set the speed to 20, whatever horse or shoes would give.
        if (fast) siMoveSpeed = 20;
        else if (h) {
            const SI32 horseSpeed = h->GetRealSpeed();
            if (quick) siMoveSpeed = ground < 15 && horseSpeed < 15 ? 15 : horseSpeed;
            else siMoveSpeed = horseSpeed;
        }
    } else if (a.pclChar) {
        if (fast) siMoveSpeed = 20;
        else if (quick) siMoveSpeed = ground > 15 ? ground : 15;
        else siMoveSpeed = ground;
    } else {
        siMoveSpeed = ground;
    }

    SI32 skill = 0, buff = 0;
    // Without a character the stamina is 10. With one it changes only if an owner with a person
    // record is found.
    if (!a.pclChar) siSummonStamina = 10;
    else if (SummonOwnerBonus(a, 0, skill, buff))
        siSummonStamina = pclClient->GetSummonStamina(skill, a.pclChar->GetKind());
}

// ---------------------------------------------------------------------------------------------------
// Shared steps

SI32 cltCharParam::WeaponTypeSkill(SI32 weaponType, const SI32 (&table)[6]) {
    // The table has one entry for each weapon type in order, starting at type 1, hence the index
    // of type - 1. The test keeps other types from reading outside it.
    return weaponType >= ITEMTYPE_SWORD && weaponType <= ITEMTYPE_STAFF ? table[weaponType - 1] : 0;
}

SI32 cltCharParam::TotalSkillLevel(const CalcArgs& a, SI32 skill) const {
    return GetTotalSkillLevelOver(a.pclSkills, skill, a.pclEquip, a.pclChars, a.siCharId);
}

SI32 cltCharParam::WeaponSkillBonus(const CalcArgs& a, SI32 skill) const {
    if (skill <= 0 || !a.pclSkills || !pclClient || !MainManager<cltSkillManager>()) return 0;
    return MainManager<cltSkillManager>()->GetWeaponSkillValue(skill, TotalSkillLevel(a, skill));
}

SI32 cltCharParam::FramesSinceCritical() const {
    // The distance works across a wrap of the frame counter, like the clocks.
    return ClockDistance(pclClient ? pclClient->uiFrame : 0, static_cast<UI32>(siCriticalFrame));
}

// Goes by siWeaponType, so it is right only after SetAttackInfo has run for the present weapon. It
// answers 0 without skills or for a weapon type that has no skill.
SI32 cltCharParam::WeaponMasterValue(const CalcArgs& a, SI32 code) const {
    if (!a.pclSkills || !pclClient || !MainManager<cltSkillManager>()) return 0;
    const SI32 use = GetUseWeaponSkill(siWeaponType);
    if (use < 1 || use > 119) return 0;
    return MainManager<cltSkillManager>()->clWeaponSkillMaster.GetMasterValue(siWeaponType,
                                                                          GetSkillExpLevel(a.pclSkills, use), code);
}

SI32 cltCharParam::CriticalOfSkillLevel(SI32 e) {
    // Three straight pieces that meet at their ends: level 20 gives 160 by the first and by the
    // second formula, level 30 gives 210 by the second and the third. Change one and the
    // neighbours must follow.
    if (e <= 20) return 8 * e;
    if (e <= 30) return 5 * e + 60;
    return 2 * e + 150;
}

SI32 cltCharParam::CriticalSkillOfAttackType(SI32 attackType) {
    switch (attackType) {
        case 2: return SKILL_USESWORD1;
        case 3: return SKILL_USESPEAR1;
        case 4: return SKILL_USEAXE1;
        case 5: case 6: case 52: case 66: return SKILL_USESTAFF1;
        case 7: case 53: case 67: return SKILL_USEBOW1;
        case 8: case 54: case 68: return SKILL_USEGUN1;
        default: return 0;
    }
}

namespace {
// The kinds of the village event statues.
bool IsEventStatueKind(SI32 kind) {
    if (kind == 0) return false;
    // VillageStatuePercent holds the same six names for the server. Keep both lists alike, or the
    // two sides count different statues.
    static constexpr const char* kNames[] = {"KIND_CHRISTMASTREE", "KIND_KADOMACH",      "KIND_NEWYEARTREE",
                                             "KIND_HINADOLL",      "KIND_CHRISTMASTREE1", "KIND_ROULETTESTATUE"};
    for (const char* name : kNames)
        if (Lookup(name) == kind) return true;
    return false;
}

// Ten for each of the character's event-kind words naming an event statue kind (the client's view).
SI32 EventWordsPercent(const cltCharCommon& c) {
    SI32 e = 0;
    for (SI32 k : c.siEventKind)
        if (IsEventStatueKind(k)) e += 10;
    return e;
}

// Ten once when the home village's structure unit has an event statue (the server's view).
SI32 VillageStatuePercent(const cltCharCommon& c) {
    const cltPersonInfo* p = c.GetPersonInfo();
    const SI32 village = p ? p->clBI.siHomeVillage : 0;
    if (village <= 0) return 0;
    static constexpr const char* kNames[] = {"KIND_CHRISTMASTREE", "KIND_KADOMACH",      "KIND_NEWYEARTREE",
                                             "KIND_HINADOLL",      "KIND_CHRISTMASTREE1", "KIND_ROULETTESTATUE"};
    for (const char* name : kNames) {
        const SI32 kind = Lookup(name);
        if (kind != 0 && MainService<cltVillageQueries>().HasEventStatue(village, kind)) return 10;
    }
    return 0;
}

void TakeLargerPower(const cltBufInfo* b, SI32& e, std::initializer_list<SI32> kinds) {
    // e comes in with the percent gathered so far, and a power at least as large replaces it
    // instead of being added: 20 and a power of 30 give 30, 20 and a power of 15 stay 20. What the
    // caller adds before this call can thus be swallowed, and what it adds afterwards cannot.
    for (SI32 k : kinds)
        if (HasBuf(b, k) && b->GetPower(k) >= e) e = b->GetPower(k);
}
}  // namespace

SI32 cltCharParam::AttackEventPercent(const cltCharCommon& c, SI32 mode) const {
    const cltBufInfo* b = BuffsOf(&c);
    SI32 e = 0;
    // the mode is the caller's: the client counts the buffs by its own list
    if (mode == PROGRAMMODE_CLIENT) {
        if (HasBuf(b, 8)) e += 20;
        if (HasBuf(b, 9)) e += 20;
        TakeLargerPower(b, e, {1, 15, 29});
        // the client counts buff 14 twice and never buff 19
        if (HasBuf(b, 14)) e += 10;
        if (HasBuf(b, 14)) e += 10;
        if (HasBuf(b, 31)) e += 10;
        e += EventWordsPercent(c);
    } else {
        // The order counts because TakeLargerPower stands in the middle. Buffs 8 and 14 give 30
        // before it; a buff 1 with power 50 lifts that to 50, and the second helping of buff 14
        // makes 60.
        if (HasBuf(b, 8)) e += 20;
        if (HasBuf(b, 14)) e += 10;
        if (HasBuf(b, 19)) e += 10;
        if (HasBuf(b, 9)) e += 20;
        TakeLargerPower(b, e, {1, 15, 29});
        if (HasBuf(b, 14)) e += 10;
        if (HasBuf(b, 19)) e += 10;
        if (HasBuf(b, 31)) e += 10;
        e += VillageStatuePercent(c);
    }
    return e;
}

SI32 cltCharParam::DefenceEventPercent(const cltCharCommon& c, SI32 mode, bool rateRules) const {
    const cltBufInfo* b = BuffsOf(&c);
    SI32 e = 0;
    if (HasBuf(b, 9)) e += 20;
    if (HasBuf(b, 8)) e += 20;
    // The rule set decides on which side of TakeLargerPower buff 31 is added. With buff 2 at power
    // 30, the rate rules give 30, as the 10 is swallowed, and the classic rules give 30 + 10 = 40.
    if (rateRules && HasBuf(b, 31)) e += 10;
    TakeLargerPower(b, e, {2, 16, 29});
    if (!rateRules && HasBuf(b, 31)) e += 10;
    // the client reads the event words it was sent, the server the village's statue
    e += mode == PROGRAMMODE_CLIENT ? EventWordsPercent(c) : VillageStatuePercent(c);
    return e;
}

bool cltCharParam::QuestPercent(const cltCharCommon& c, bool attack, SI32& percent) const {
    const cltPersonInfo* p = c.GetPersonInfo();
    if (!p) return false;
    // The record names no field for the naming title it bears (type and level): the pair after the
    // option bytes of the basic part holds it.
    const SI32 type = p->clBI.clPair.siFirst;
    const SI32 level = p->clBI.clPair.siSecond;
    // Without a title the percent is set to 0. The other two failures leave the caller's value
    // alone, so the caller should give it a start value.
    if (level < 1) {
        percent = 0;
        return false;
    }
    cltNamingLevelInfo info;
    if (!MainService<cltNamingQuestQueries>().GetLevelInfo(type, level, &info)) return false;
    percent = attack ? info.siAttackPercent : info.siDefencePercent;
    return true;
}

bool cltCharParam::SummonOwnerBonus(const CalcArgs& a, SI32 floorWithBuff7, SI32& skillLevel, SI32& buffPercent) const {
    // Both results are 0 whenever the answer is false. True means that the owner was found and has
    // a person record.
    skillLevel = buffPercent = 0;
    if (!a.pclChar || !a.pclChars) return false;
    const SI32 ownerId = a.pclChar->GetParentCharId();
    if (!a.pclChars->IsValidCharId(ownerId)) return false;
    cltCharManager* cm = a.pclChar->GetCharManager();
    const cltCharCommon* owner = cm ? cm->GetChar(ownerId) : nullptr;
    const cltPersonInfo* person = owner ? owner->GetPersonInfo() : nullptr;
    if (!person) return false;
    // The summon's own skills only decide whether the level is read at all; the level itself comes
    // from the owner's skills and items.
    if (a.pclSkills)
        skillLevel = GetTotalSkillLevelOver(&person->clCharSkill, SKILL_SUMMON, person->clCharItem.clItem, a.pclChars,
                                            ownerId);
    const cltBufInfo* b = &person->clBI.clBufInfo;
    // Buff 6 gives the base, buff 7 raises it to at least the caller's floor, and buff 29 replaces
    // it if it is as large or larger. With a floor of 20 and buff 6 at 15, buff 7 makes it 20; a
    // buff 29 of 30 then makes it 30.
    SI32 u = BufPower(b, 6);
    if (HasBuf(b, 7) && u <= floorWithBuff7) u = floorWithBuff7;
    if (HasBuf(b, 29) && b->GetPower(29) >= u) u = b->GetPower(29);
    buffPercent = u;
    return true;
}

bool cltCharParam::ExpireTimedBonus(SI32 mode, SI32& bonus, SI32& start) const {
    // the server's clock ends a timed bonus and tells the client
    if (mode != PROGRAMMODE_SERVER || bonus == 0 || !pclClient) return false;
    // A bonus that has run exactly the full time still holds. Once ended it is 0, so the next call
    // returns at the first test and the news is reported only once.
    if (ClockDistance(pclClient->CurrentClock, static_cast<UI32>(start)) <= CHARPARAM_TIMED_BONUS_MS) return false;
    bonus = 0;
    start = 0;
    return true;
}

// The crystal codes the parameters read. The item data names the armour class (46) and the damage
// codes; the other options of the parameters follow the order of the crystal ability texts (42
// accuracy, 43 magic accuracy, 44 dodge, 45 magic dodge, 47 magic defence, 48 life, 49 mana, 50
// weight), 65 and 66 are the magic damage percents and 78 the critical value.
SI32 cltCharParam::EquipOption(const CalcArgs& a, SI32 code, SI32& side) const {
    side = 0;
    if (!a.pclEquip || !pclItemManager) return 0;
    return pclItemManager->GetEquipTotal(a.pclEquip, a.siWeaponSlot, a.pclChars, a.siCharId, code, side);
}

SI32 cltCharParam::EquipOptionSide(const CalcArgs& a, SI32 code) const {
    SI32 side = 0;
    EquipOption(a, code, side);
    return side;
}

bool cltCharParam::ItemCounts(const CalcArgs& a, SI32 pos, bool wear) const {
    if (!a.pclEquip || !pclItemManager || pos < 0 || pos >= MAX_SHAPE_ITEM) return false;
    const cltItem& item = a.pclEquip[pos];
    // An empty slot or an item whose period is over does not count. The wearer's conditions are
    // tested only if wear is set.
    if (item.siUnique <= 0 || !IsPeriodValid(pclItemManager, &item)) return false;
    SI32 reason = 0;
    return !wear || CheckCondition(pclItemManager, item.siUnique, a.pclChars, a.siCharId, &reason);
}

bool cltCharParam::CannotWear(const CalcArgs& a, SI32 pos) const {
    if (!a.pclChar || !a.pclEquip || pos < 0 || pos >= MAX_SHAPE_ITEM) return false;
    const cltItem& item = a.pclEquip[pos];
    // An empty slot answers false, since there is nothing in it that could not be worn.
    return item.siUnique != 0 && !a.pclChar->CanEquipItem(pclItemManager, pos, &item, 0);
}

bool cltCharParam::RidesHorseType18(const cltCharCommon* character, const cltPersonHorseInfo* horses) const {
    if (!character || !IsPersonId(character->GetId()) || !horses || horses->uiRiding != 1) return false;
    const cltHorse* h = horses->GetCurrentHorse();
    return h && h->siHorseType == 18;
}

void cltCharParam::LowerLife(const CalcArgs& a, SI32 maximum) {
    const SI32 kind = a.pclChar ? a.pclChar->GetKind() : 0;
    // Only lowers the stored life, and only if equipment was given; kind 9 is left alone.
    // LowerMana has no equipment condition. Both rely on Calc having checked pclIP.
    if (a.pclEquip && kind != 9 && pclIP->clCommon.siLife > maximum) pclIP->clCommon.siLife = maximum;
}

void cltCharParam::LowerMana(const CalcArgs& a, SI32 maximum) {
    const SI32 kind = a.pclChar ? a.pclChar->GetKind() : 0;
    if (kind != 9 && pclIP->clCommon.siMana > maximum) pclIP->clCommon.siMana = maximum;
}

// ---------------------------------------------------------------------------------------------------
// Queries

namespace {
bool RateRules() { return Switch(Switch_HealthAddChange); }
SI32 LevelOf(const cltCharParam& p) { return p.pclIP ? p.pclIP->GetLevel() : 0; }
SI32 OtherLevel(const cltCharParam& own, const cltCharCommon* other) {
    // Without an opponent the own level is used, so the level difference in the rates becomes 0.
    if (!other) return LevelOf(own);
    return other->clParam.pclIP ? other->clParam.pclIP->GetLevel() : other->GetLevel();
}
SI32 Clamp(SI64 v, SI32 low, SI32 high) { return static_cast<SI32>(v < low ? low : v > high ? high : v); }
}  // namespace

SI32 cltCharParam::GetMaxLife() const { return RateRules() ? siMaxLife : siClassicMaxLife; }
SI32 cltCharParam::GetMaxMana() const { return RateRules() ? siMaxMana : siClassicMaxMana; }

SI32 cltCharParam::GetMaxWeight() const {
    if (RateRules()) return siMaxWeight;
    return LevelOf(*this) * 1000;
}

SI32 cltCharParam::GetRandomDamage() const {
    const bool rates = RateRules();
    const SI32 minimum = rates ? siMinDamage : siClassicMinDamage;
    const SI32 maximum = rates ? siMaxDamage : siClassicMaxDamage;
    // The pick comes from the frame counter, so all calls within one frame give the same damage.
    // With 10 to 19 the spread is 9, and frame 123 gives 10 + 123 % 10 = 13. A maximum not above
    // the minimum gives the minimum.
    const SI64 spread = maximum > minimum ? static_cast<SI64>(maximum) - minimum : 0;
    const UI32 frame = pclClient ? pclClient->uiFrame : 0;
    return static_cast<SI32>(minimum + static_cast<SI64>(frame % static_cast<UI64>(spread + 1)));
}

SI32 cltCharParam::GetBasePower() const {
    if (!pclIP) return 0;
    // Uses the abilities of the record alone, without any layer: 30, 20, 40 and 10 give 50.
    const cltBasicAbility& b = pclIP->clCommon.clBA;
    return (b.siStr + b.siDex + b.siVit + b.siMag) / 2;
}

SI32 cltCharParam::GetEnchantAttack(SI32 element) const {
    if (!pclItemManager || !pclPerson) return 0;
    cltCharTable* chars = pclClient ? MainManager<cltCharManager>() : nullptr;
    return pclItemManager->GetTotalWeaponEnchantLevel(pclPerson->clCharItem.clItem, element, chars);
}

SI32 cltCharParam::GetLevelDefenceBonus(SI32 level) {
    // Each band starts where the one below ends, so the bonus does not drop as the level rises:
    // level 50 gives (2 + 4) / 2 = 3 and 51 also 3, level 90 gives 21 / 2 = 10 and 91 gives 22 / 2
    // = 11.
    if (level > 90) return (level - 69) / 2;
    if (level > 70) return ((level - 70) / 2 + 11) / 2;
    if (level > 60) return ((level - 60) / 3 + 8) / 2;
    if (level > 50) return ((level - 50) / 4 + 6) / 2;
    if (level > 40) return ((level - 40) / 5 + 4) / 2;
    return level / 20;
}

SI64 cltCharParam::GetLevelExp() const {
    const SI32 level = LevelOf(*this);
    return level >= 0 && level < MAX_LEVEL_ROWS ? GetLevelThreshold(level) : 0;
}

SI64 cltCharParam::GetPrevLevelExp() const {
    const SI32 level = LevelOf(*this);
    // Reads the row below the level, so here level 0 is excluded and MAX_LEVEL_ROWS itself is
    // allowed, unlike in GetLevelExp.
    return level >= 1 && level <= MAX_LEVEL_ROWS ? GetLevelThreshold(level - 1) : 0;
}

// Repeats what the last GetHitRate call stored. Under the rate rules that is the last physical
// rate in ten-thousandths; under the classic rules it is the last of either sort in percent.
SI32 cltCharParam::GetLastHitRate() const { return RateRules() ? siHitRate : siClassicHitRate; }

SI32 cltCharParam::GetDefenceRate(const cltCharCommon* attacker, bool magic) {
    // At equal levels the factor is 50, and 50 * 200 / 10000 leaves the quotient as it is. A
    // defence of 300 gives 300 * 10000 / 1000 = 3000; ten levels above the attacker make it 3600.
    // The result is kept within 1000 to 9000 and also stored.
    const SI64 a = static_cast<SI64>(LevelOf(*this)) - OtherLevel(*this, attacker) + 50;
    const SI64 d = magic ? siMagDefence : siDefence;
    const SI64 quotient = d + 700 != 0 ? d * 10000 / (d + 700) : 0;
    const SI32 rate = Clamp(a * quotient * 200 / 10000, 1000, 9000);
    (magic ? siMagDefenceRate : siDefenceRate) = rate;
    return rate;
}

SI32 cltCharParam::GetDefenceRateShown(bool magic) const {
    // The same curve without an opponent, which equals the rate against one of the same level;
    // nothing is stored.
    const SI64 d = magic ? siMagDefence : siDefence;
    return Clamp(d + 700 != 0 ? d * 10000 / (d + 700) : 0, 1000, 9000);
}

SI32 cltCharParam::GetHitRate(const cltCharCommon* target, bool magic) {
    if (RateRules()) {
        // Each level of difference is worth 50 ten-thousandths. An accuracy of 200 gives 200 * 6 +
        // 7000 = 8200, and ten levels above the target 8200 * 10500 / 10000 = 8610. The cap is
        // 10000; there is no lower limit.
        const SI64 c = (static_cast<SI64>(LevelOf(*this)) - OtherLevel(*this, target)) * 50;
        (magic ? siMagHitLevelTerm : siHitLevelTerm) = static_cast<SI32>(c);
        const SI64 accuracy = magic ? siMagAccuracy : siAccuracy;
        SI64 v = (accuracy * 6 + 7000) * (c + 10000) / 10000;
        if (v > 10000) v = 10000;
        (magic ? siMagHitRate : siHitRate) = static_cast<SI32>(v);
        return static_cast<SI32>(v);
    }
    // The classic chance is in percent. A hit of 100 against an evasion of 200 gives 12000 / 300 =
    // 40. Below 60 the equipment's hit is added, but only up to 60: 15 makes it 55, 30 makes it
    // 60. Magic gets a flat 30 instead, and both stop at 100.
    const SI64 h = siHit;
    const SI64 v = target ? target->clParam.siEvasion : 0;
    SI64 chance = (h + v != 0 ? h * 120 / (h + v) : 0) + siExtraHit / 10;
    if (magic) {
        chance += 30;
    } else if (chance < 60) {
        chance += siEquipHit;
        if (chance > 60) chance = 60;
    }
    if (chance > 100) chance = 100;
    siClassicHitRate = static_cast<SI32>(chance);
    return siClassicHitRate;
}

SI32 cltCharParam::GetHitRateShown(bool magic) {
    // Without a level difference, so the stored level term is set to 0. An accuracy of 200 shows
    // 8200, and a magic accuracy of 200 shows 1450 * 6 = 8700. This also overwrites the stored hit
    // rate that GetLastHitRate reads for the physical case.
    SI64 v = magic ? (static_cast<SI64>(siMagAccuracy) + 1250) * 60000 / 10000
                   : (static_cast<SI64>(siAccuracy) * 60000 + 70000000) / 10000;
    if (v > 10000) v = 10000;
    (magic ? siMagHitLevelTerm : siHitLevelTerm) = 0;
    (magic ? siMagHitRate : siHitRate) = static_cast<SI32>(v);
    return static_cast<SI32>(v);
}

SI32 cltCharParam::GetDodgeRate(const cltCharCommon* attacker, bool magic) {
    const SI64 a = (static_cast<SI64>(LevelOf(*this)) - OtherLevel(*this, attacker)) * 50;
    (magic ? siMagDodgeLevelTerm : siDodgeLevelTerm) = static_cast<SI32>(a);
    // At equal levels a dodge of 300 gives 300 * 6 = 1800 and a magic dodge of 300 gives 2100; ten
    // levels above the attacker 1800 becomes 1890. No more than 5000, half of all attacks, can be
    // reached.
    SI64 r = magic ? (a + 10000) * siMagDodge * 7 / 10000 : (a + 10000) * siDodge * 6 / 10000;
    if (r > 5000) r = 5000;
    (magic ? siMagDodgeRate : siDodgeRate) = static_cast<SI32>(r);
    return static_cast<SI32>(r);
}

SI32 cltCharParam::GetDodgeRateShown(bool magic) {
    // The dodge rate at equal levels with the same cap. Only the level term is reset; the stored
    // rate of the last real attack stays.
    SI64 r = magic ? static_cast<SI64>(siMagDodge) * 70000 / 10000 : static_cast<SI64>(siDodge) * 60000 / 10000;
    if (r > 5000) r = 5000;
    (magic ? siMagDodgeLevelTerm : siDodgeLevelTerm) = 0;
    return static_cast<SI32>(r);
}
