// Equipment totals: what a character's worn items add to its abilities, damage, armour and the
// crystal bonuses; the summon equipment test; the option values and free room of a person's slots;
// and the upgrade rules of a single item.
#include <algorithm>

#include "NLib/Managers.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/items/ItemManagerRules.h"
#include "common/items/cltItemManager.h"
#include "common/records/RecordServices.h"
#include "common/records/SummonInfo.h"
#include "common/records/cltCharTable.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPItemInfo.h"
#include "platform/Random.h"

namespace {

// Every position below 13 except the two weapon positions and the first bag.
constexpr SI32 kWornPositions[] = {eHelmet, eArmor, eNecklace, eRing1, eRing2, eBelt, eShoes, eCloak, eHat, eDress};

// How the answers of several items become one total: not at all, added up, or the largest one
// kept.
enum class Combine { None, Sum, Highest };

// Codes 1 to 6, 39 and 46 add up over the items; 42 to 45, 47 to 58, 63 to 66 and 78 keep the best
// item only. 46 lies between two "highest" ranges but is a sum, so the ranges must not be merged.
// Any other code, such as 59, gives None.
Combine CombineOf(SI32 code) {
    switch (code) {
        case 1: case 2: case 3: case 4: case 5: case 6: case 39: case 46: return Combine::Sum;
        case 63: case 64: case 65: case 66: case 78: return Combine::Highest;
        default: break;
    }
    if ((code >= 42 && code <= 45) || (code >= 47 && code <= 58)) return Combine::Highest;
    return Combine::None;
}

// The item accessor of a bonus code; `running` is its out-value.
SI32 AskItem(const cltItemManager* m, const cltItem& item, SI32 code, SI32& running) {
    // Codes without an accessor of their own are asked as crystal bonuses. Of the "highest" codes
    // only 63 and 64 have one, so 42 to 45, 47 to 58, 65, 66 and 78 take the default.
    switch (code) {
        case 1: return item.GetEquipStr(m, running);
        case 2: return item.GetEquipDex(m, running);
        case 3: return item.GetEquipMag(m, running);
        case 4: return item.GetEquipVit(m, running);
        case 5: return item.GetEquipLuk(m, running);
        case 6: return item.GetEquipHnd(m, running);
        case 39: return item.GetEquipWis(m, running);
        case 46: return item.GetArmourAC(m, running);
        case 63: return item.GetMinDamage(m, running);
        case 64: return item.GetMaxDamage(m, running);
        default: return item.GetCrystalOnlyBonus(code, running);
    }
}

// Weapon positions come in from the caller; this test stands before their use as an index, and any
// other value means that no weapon counts.
bool IsWeaponPosition(SI32 pos) { return pos == eWeapon1 || pos == eWeapon2; }

// The bound for a person's whole slot array. The worn-equipment methods use the smaller view of
// MAX_SHAPE_ITEM instead.
bool InSlots(SI32 pos) { return pos >= 0 && pos < MAX_ITEM_PER_PERSON; }

// the client reports a bad enchant and sums its player's active weapon; the editor holds no player
bool IsClient() { return pclClient && pclClient->siProgramMode == PROGRAMMODE_CLIENT; }

}  // namespace

// Looks at the item's period only. It says nothing about whether the slot holds an item or whether
// the character may wear it.
bool cltItemManager::IsUsable(const cltItem& item) const { return IsPeriodValid(this, &item); }

// The reason that CheckCondition gives is dropped here; callers learn only yes or no.
bool cltItemManager::IsWearable(const cltItem& item, cltCharTable* chars, SI32 charId) const {
    SI32 reason = 0;
    return CheckCondition(this, item.siUnique, chars, charId, &reason);
}

// The test for an item comes first, so an empty slot never reaches the period and condition
// checks.
bool cltItemManager::Counts(const cltItem& item, cltCharTable* chars, SI32 charId) const {
    return item.siUnique > 0 && IsUsable(item) && IsWearable(item, chars, charId);
}

// Gives two results: the combined answers as return value, and in side the largest running value
// met, not their sum. side is only ever raised, so the caller must start it, usually at 0. Null
// equipment or a code without a combination returns 0 and leaves side alone.
SI32 cltItemManager::GetEquipTotal(const cltItem* equipment, SI32 weaponPos, cltCharTable* chars, SI32 charId,
                                   SI32 code, SI32& side) const {
    const Combine combine = CombineOf(code);
    if (!equipment || combine == Combine::None) return 0;

    SI32 total = 0, candidate = 0, running = 0;
    auto take = [&](const cltItem& item) {
        const SI32 answer = AskItem(this, item, code, running);
        if (combine == Combine::Sum)
            total += answer;
        else
            candidate = answer;
        // For a "highest" code, answers of 5, 9 and 7 leave a total of 9, with 7 still in
        // candidate. For a sum the candidate stays 0, so this step only lifts a total that has
        // fallen below zero back to 0.
        if (candidate > total) {
            total = candidate;
            candidate = 0;
        }
        // A running value not taken carries into the next item.
        if (running > side) {
            side = running;
            running = 0;
        }
    };
    for (SI32 pos : kWornPositions)
        if (Counts(equipment[pos], chars, charId)) take(equipment[pos]);

    // Clears what the worn items left behind, such as the 7 above, so that the weapon starts
    // fresh.
    running = 0;
    candidate = 0;
    // At most one weapon is counted, the one at weaponPos; an item in the other hand adds nothing.
    if (IsWeaponPosition(weaponPos) && Counts(equipment[weaponPos], chars, charId)) take(equipment[weaponPos]);
    total = std::max(total, candidate);
    side = std::max(side, running);
    return total;
}

// Adds both results of GetEquipTotal: a total of 30 with a side value of 5 gives 35.
SI32 cltItemManager::GetTotalWithSide(const cltItem* equipment, SI32 weaponPos, cltCharTable* chars, SI32 charId,
                                      SI32 code) const {
    SI32 side = 0;
    const SI32 total = GetEquipTotal(equipment, weaponPos, chars, charId, code, side);
    return total + side;
}

// Runs the same full pass for its second result and drops the total. A code that CombineOf does
// not know gives 0.
SI32 cltItemManager::GetSideOnly(const cltItem* equipment, SI32 weaponPos, cltCharTable* chars, SI32 charId,
                                 SI32 code) const {
    SI32 side = 0;
    GetEquipTotal(equipment, weaponPos, chars, charId, code, side);
    return side;
}

// A looser sum than GetEquipTotal: it adds every code, even those that otherwise keep the highest,
// and asks neither for the wearing conditions nor for a filled slot. The running value starts at 0
// for each item and is thrown away, so nothing carries over.
SI32 cltItemManager::SumEquipAbility(const cltItem* equipment, SI32 weaponPos, SI32 code) const {
    if (!equipment) return 0;
    SI32 sum = 0;
    auto add = [&](const cltItem& item) {
        if (!IsUsable(item)) return;
        SI32 dropped = 0;
        sum += AskItem(this, item, code, dropped);
    };
    for (SI32 pos : kWornPositions) add(equipment[pos]);
    if (IsWeaponPosition(weaponPos)) add(equipment[weaponPos]);
    return sum;
}

// Only the hat and the dress have a part in this value, and an item past its period is left out.
// Wearing conditions are not asked.
SI32 cltItemManager::GetTotalSecondArmourValue(const cltItem* equipment) const {
    if (!equipment) return 0;
    SI32 sum = 0;
    for (SI32 pos : {eHat, eDress})
        if (equipment[pos].siUnique > 0 && IsUsable(equipment[pos])) sum += equipment[pos].GetSecondArmourValue(this);
    return sum;
}

// Hat, dress and rings are not among the positions summed here. A piece must be within its period
// and meet the character's conditions; failing either, it adds nothing.
SI32 cltItemManager::GetTotalAC(const cltItem* equipment, cltCharTable* chars, SI32 charId) const {
    if (!equipment) return 0;
    SI32 sum = 0;
    for (SI32 pos : {eHelmet, eArmor, eShoes, eBelt, eCloak}) {
        const cltItem& item = equipment[pos];
        if (IsUsable(item) && IsWearable(item, chars, charId)) sum += item.GetAC(this);
    }
    return sum;
}

// The same five positions as GetTotalAC, without the wearing conditions. It needs no character,
// and it can count a piece that GetTotalAC leaves out.
SI32 cltItemManager::GetTotalACAny(const cltItem* equipment) const {
    if (!equipment) return 0;
    SI32 sum = 0;
    for (SI32 pos : {eHelmet, eArmor, eShoes, eBelt, eCloak})
        if (IsUsable(equipment[pos])) sum += equipment[pos].GetAC(this);
    return sum;
}

// Unlike GetTotalAC this also counts both rings, and it pairs the helmet with the hat and the
// armour with the dress.
SI32 cltItemManager::GetTotalEnchantAC(const cltItem* equipment, cltCharTable* chars, SI32 charId) const {
    if (!equipment) return 0;
    const bool report = IsClient();
    SI32 sum = 0;
    // The hat's and the dress's value always counts; the helmet's and the armour's with it when they
    // are usable or wearable. (The element sum asks "usable" only.)
    for (auto [outer, inner] : {std::pair{eHelmet, eHat}, std::pair{eArmor, eDress}}) {
        // With 3 on the helmet and 2 on the hat the pair gives 5; when the helmet does not count,
        // the hat's 2 remains.
        const cltItem& piece = equipment[outer];
        const SI32 h = piece.GetEnchantAC(this, report);
        const SI32 innerValue = equipment[inner].GetEnchantAC(this, report);
        if ((IsUsable(piece) || IsWearable(piece, chars, charId)) && h != 0)
            sum += h + innerValue;
        else
            sum += innerValue;
    }
    // These pieces have no partner and must pass both tests, the period and the wearing
    // conditions.
    for (SI32 pos : {eShoes, eBelt, eCloak, eRing1, eRing2}) {
        const cltItem& item = equipment[pos];
        if (IsUsable(item) && IsWearable(item, chars, charId)) sum += item.GetEnchantAC(this, report);
    }
    return sum;
}

// Follows the pairs and positions of GetTotalEnchantAC but asks each item for one element. No
// character is passed, so the period is the only test on a piece.
SI32 cltItemManager::GetTotalElementAC(const cltItem* equipment, SI32 element) const {
    if (!equipment) return 0;
    const bool report = IsClient();
    SI32 sum = 0;
    for (auto [outer, inner] : {std::pair{eHelmet, eHat}, std::pair{eArmor, eDress}}) {
        const cltItem& piece = equipment[outer];
        const SI32 h = piece.GetEnchantAC(this, report, element);
        const SI32 innerValue = equipment[inner].GetEnchantAC(this, report, element);
        if (IsUsable(piece) && h != 0)
            sum += h + innerValue;
        else
            sum += innerValue;
    }
    for (SI32 pos : {eShoes, eBelt, eCloak, eRing1, eRing2})
        if (IsUsable(equipment[pos])) sum += equipment[pos].GetEnchantAC(this, report, element);
    return sum;
}

// The rings count in every program, the weapon only in the client. The same equipment can
// therefore give a lower sum elsewhere, and the two results should not be compared.
SI32 cltItemManager::GetTotalWeaponEnchantLevel(const cltItem* equipment, SI32 element, cltCharTable* chars) const {
    if (!equipment) return 0;
    const bool client = IsClient();
    SI32 sum = 0;
    for (SI32 pos : {eRing1, eRing2})
        if (IsUsable(equipment[pos])) sum += equipment[pos].GetEnchantWeaponLevel(this, client, element);
    if (client) {
        // The weapon position is that of the client's own player, whoever owns the equipment
        // passed in. Without a character table the first weapon position is used.
        const SI32 weaponPos = chars ? static_cast<SI32>(chars->GetActiveWeaponPos(PLAYER_CHAR_ID)) : SI32{eWeapon1};
        if (IsWeaponPosition(weaponPos) && IsUsable(equipment[weaponPos]))
            sum += equipment[weaponPos].GetEnchantWeaponLevel(this, client, element);
    }
    return sum;
}

// Answers the minimum or maximum damage of one worn position, with the stricter tests chosen by
// the flags; the period is tested in every case. A failed test gives 0, which the caller cannot
// tell from a damage of 0. chars and charId matter only with needWearable.
SI32 cltItemManager::DamageAt(const cltItem* equipment, SI32 pos, bool maximum, bool needPresent, bool needWearable,
                              cltCharTable* chars, SI32 charId) const {
    if (!equipment || pos < 0 || pos >= MAX_SHAPE_ITEM) return 0;
    const cltItem& item = equipment[pos];
    if (needPresent && item.siUnique <= 0) return 0;
    if (!IsUsable(item)) return 0;
    if (needWearable && !IsWearable(item, chars, charId)) return 0;
    SI32 dropped = 0;
    return maximum ? item.GetMaxDamage(this, dropped) : item.GetMinDamage(this, dropped);
}

// A weapon is effective when it is present, of a weapon type, within its period, wearable, and has
// a maximum or a minimum damage above 0; one of the two is enough.
bool cltItemManager::IsWeaponEffective(const cltItem* equipment, SI32 slot, cltCharTable* chars, SI32 charId) const {
    if (!equipment || slot < 0 || slot >= MAX_SHAPE_ITEM) return false;
    const cltItem& item = equipment[slot];
    if (item.siUnique <= 0 || !IsWeaponType(GetItemType(item.siUnique))) return false;
    if (!IsUsable(item) || !IsWearable(item, chars, charId)) return false;
    SI32 dropped = 0;
    return item.GetMaxDamage(this, dropped) > 0 || item.GetMinDamage(this, dropped) > 0;
}

// Asks only for a weapon in the slot. Period and wearing conditions are not looked at, so an
// expired weapon still answers its minimum damage here, while DamageAt gives 0 for it.
SI32 cltItemManager::GetSlotMinAttack(const cltItem* equipment, SI32 slot) const {
    if (!equipment || slot < 0 || slot >= MAX_SHAPE_ITEM) return 0;
    const cltItem& item = equipment[slot];
    if (item.siUnique <= 0 || !IsWeaponType(GetItemType(item.siUnique))) return 0;
    SI32 dropped = 0;
    return item.GetMinDamage(this, dropped);
}

// Tests run from the cheap to the detailed: the summon and its record, its character, its kind,
// the level for the item type, and last the general item condition. The early refusals return
// false without writing to reason, so the caller should set it before the call.
bool cltItemManager::CanSummonEquip(cltCharTable* chars, SI32 personCharId, SI32 itemUnique, const sSummon* summon,
                                    const cltItem* /*item*/, SI32* reason) const {
    if (!summon || !reason || summon->uiValueA != 1) return false;
    const cltItemInfo* info = GetItemInfo(itemUnique);
    if (!info) return false;

    // The summon is found through its owner's character id and must itself be a valid character in
    // the table.
    const SI32 summonCharId = MainService<cltRecordServices>().GetSummonCharId(personCharId);
    if (!chars || !chars->IsValidCharId(summonCharId)) return false;

    const cltKindInfoSet* kinds = pclClient ? MainManager<cltKindInfoSet>() : nullptr;
    if (!kinds) return false;
    const bool separate = Switch(Switch_Summon_Separate);
    // With separate summon forms the form of the kind (slot 400 + kind) decides.
    const cltKindInfo* kind = separate ? kinds->GetSummonKindInfo(summon->siKind) : kinds->GetKindInfo(summon->siKind);
    if (!kind) return false;
    const SI32 weaponClass = GetSummonEquipClass(*kind);
    // Class 0 refuses every item, armour included, not just weapons.
    if (weaponClass == 0) return false;

    const SI32 needLevel = info->sCondition.siLevel;
    switch (info->siType) {
        case ITEMTYPE_SWORD:
        case ITEMTYPE_SPEAR:
        case ITEMTYPE_AXE:
        case ITEMTYPE_BOW:
        case ITEMTYPE_GUN:
        case ITEMTYPE_STAFF: {
            // Relies on the order of the type constants: sword, spear and axe must not lie above
            // ITEMTYPE_AXE, and bow, gun and staff must. The first three need class 1, the others
            // class 2.
            const SI32 needClass = info->siType <= ITEMTYPE_AXE ? 1 : 2;
            if (weaponClass != needClass) {
                *reason = SUMMONEQUIP_WRONGWEAPON;
                return false;
            }
            // Weapons are measured against siValueD and armour pieces against siValueE, so a
            // summon can be ready for one and not the other. An equal level passes: an item of
            // level 20 fits a value of 20.
            if (needLevel > summon->siValueD) {
                *reason = SUMMONEQUIP_LEVEL;
                return false;
            }
            break;
        }
        case ITEMTYPE_HELMET:
        case ITEMTYPE_ARMOUR:
        case ITEMTYPE_BELT:
        case ITEMTYPE_SHOES:
        case ITEMTYPE_MANTLE:
            if (needLevel > summon->siValueE) {
                *reason = SUMMONEQUIP_LEVEL;
                return false;
            }
            break;
        // Other item types have no level limit of their own here and go straight to the general
        // condition below.
        default: break;
    }

    const cltBasicAbility& own = summon->clIP.clBA;
    // Strength, dexterity and magic are copied because they go through CalcSummonAbility before
    // the check; vitality and hnd are taken from the summon as they stand.
    SI32 str = own.siStr, dex = own.siDex, mag = own.siMag;
    MainService<cltRecordServices>().CalcSummonAbility(*summon, *kind, str, dex, mag);
    // A summon has no skills and no fame: a requirement of either is not met.
    return CheckItemCondition(&info->sCondition, summon->siKind, summon->clIP.siLevel, str, dex, mag, own.siVit,
                              own.siHnd, 0, 0, reason);
}

// CanSummonEquip reads the answer as 0 for no equipment, 1 for sword, spear and axe, and 2 for
// bow, gun and staff.
SI32 cltItemManager::GetSummonEquipClass(const cltKindInfo& kind) {
    // The 16-bit etc value 6 of the kind's etc table.
    return kind.siEtcValue6;
}

// Accepts grades 0 and 2 only, since grade 1 is the end of the path that UpgradeToRare follows. A
// maximum durability of 200 still passes and 201 does not. An item whose record has a positive
// siValue4 is refused, as in UpgradeArmour.
bool cltItemManager::CanUpgradeToRare(const cltItem* item) const {
    if (!item || item->siUnique <= 0 || item->GetType(this) <= 0) return false;
    const cltItemType* type = GetItemTypeInfo(item->GetType(this));
    if (!type || !type->IsAtb(ITEMATB_OBJECT)) return false;
    if (item->GetMaxDurabilityBits() > 200) return false;
    if (item->IsUseDateUnset(this)) return false;
    if (item->GetRareGrade() != 0 && item->GetRareGrade() != 2) return false;
    const cltItemInfo* info = GetItemInfo(item->siUnique);
    return info && info->siValue4 <= 0;
}

// Moves an item one step along the grades 0, 2, 1, so reaching grade 1 from 0 takes two successful
// calls. False means either a refusal or a lost draw, and in both cases the item is unchanged.
// Each success also refills the durability to the maximum in the item's record.
bool cltItemManager::UpgradeToRare(cltItem* item, bool force, SI32 rareKind) {
    if (!CanUpgradeToRare(item)) return false;
    const cltItemInfo* info = GetItemInfo(item->siUnique);
    if (!info) return false;
    const UI32 maximum = info->clItem.GetMaxDurabilityBits();
    switch (item->GetRareGrade()) {
        case 0:
            // One chance in 7. With force the draw is skipped altogether, so no random number is
            // used up.
            if (!force && platform::GameRand() % 7 != 0) return false;
            item->SetMaxDurabilityBits(maximum);
            item->SetDurabilityBits(maximum);
            item->SetRareGrade(2);
            return true;
        case 2:
            // The second step is harder, one chance in 10; both steps won at the first try come to
            // 1 in 70.
            if (!force && platform::GameRand() % 10 != 0) return false;
            item->SetMaxDurabilityBits(maximum);
            item->SetDurabilityBits(maximum);
            MakeRareItem(item, rareKind);  // whatever it answers
            // Set after MakeRareItem, so the grade ends as 1 whatever that call did to it.
            item->SetRareGrade(1);
            return true;
        default: return false;
    }
}

// Works on a copy: the caller's item stays as it is and the changed one is written to result.
// result is filled before the later tests, so it may hold a worn-down copy even when the answer is
// false; take it over only on true.
bool cltItemManager::UpgradeArmour(cltItem item, SI32* text, SI32* value, cltItem* result, SI32* reason) const {
    const cltItemInfo* info = GetItemInfo(item.siUnique);
    if (!info || info->siValue4 > 0 || !text || !value || !result || !reason) return false;
    const cltItemType* type = GetItemTypeInfo(info->siType);
    if (!type || !type->IsAtb(ITEMATB_OBJECT)) {
        *reason = 0;
        return false;
    }
    *result = item;
    // The attempt costs 40 durability, paid before the outcome is known. An item that this brings
    // to 0 cannot be upgraded.
    result->DecreaseDurability(this, 40);
    if (result->GetDurabilityBits() == 0) {
        *reason = 0;
        return false;
    }
    *value = 10;
    // Every listed type gets its text number, but only helmet, armour, belt, shoes, hat and dress
    // go on to the armour value. The weapon types answer false with the text set and reason
    // untouched.
    switch (info->siType) {
        case ITEMTYPE_SWORD: *text = 8845; return false;
        case ITEMTYPE_SPEAR: *text = 8835; return false;
        case ITEMTYPE_AXE: *text = 8830; return false;
        case ITEMTYPE_BOW: *text = 8840; return false;
        case ITEMTYPE_GUN: *text = 8855; return false;
        case ITEMTYPE_STAFF: *text = 8850; return false;
        case ITEMTYPE_HELMET: *text = 8590; break;
        case ITEMTYPE_ARMOUR: *text = 8580; break;
        case ITEMTYPE_BELT: *text = 8875; break;
        case ITEMTYPE_SHOES: *text = 8620; break;
        case ITEMTYPE_HAT: *text = 8610; break;
        case ITEMTYPE_DRESS: *text = 8600; break;
        default: return false;
    }
    const SI32 ac = result->GetAC(this);
    // The limit is tested before the raise and against twice the value in the item's record. With
    // a record value of 10, an item at 20 still goes to 24, and one at 21 is refused with reason
    // 3.
    if (ac > 2 * info->clItem.GetAC(this)) {
        *reason = 3;
        return false;
    }
    result->SetAC(this, ac + 4);
    return true;
}

// --- A person's item slots ---

SI32 cltPItemInfo::GetOptionKindValue(const cltItemManager* manager, SI32 pos, SI32 kind, SI64 typeAtb) const {
    if (!manager || !InSlots(pos)) return 0;
    const cltItem& item = clItem[pos];
    // typeAtb is a mask: one shared bit with the item's attributes is enough. An empty slot gives
    // 0 before the attributes are asked.
    if (item.siUnique == 0 || (manager->GetItemAtb(item.siUnique) & typeAtb) == 0) return 0;
    SI32 sum = 0;
    // An item has two options, and both count when they are of the same kind: values 3 and 4 give
    // 7.
    for (SI32 which = 0; which < 2; ++which)
        if (item.GetOptionKind(which) == kind) sum += item.GetOptionValue(which);
    return sum;
}

// Each of these three methods ties one option kind to one attribute bit: 4 to 0x80, 5 to 0x100 and
// 6 to 0x2000. The same option on an item without that bit gives 0.
SI32 cltPItemInfo::GetOptionKind4Value(const cltItemManager* manager, SI32 pos) const {
    return GetOptionKindValue(manager, pos, 4, 0x80);
}

SI32 cltPItemInfo::GetOptionKind5Value(const cltItemManager* manager, SI32 pos) const {
    return GetOptionKindValue(manager, pos, 5, 0x100);
}

SI32 cltPItemInfo::GetOptionKind6Value(const cltItemManager* manager, SI32 pos) const {
    return GetOptionKindValue(manager, pos, 6, 0x2000);
}

// Each section ends one slot before the next begins, so this depends on the order of the
// PERSONITEM constants; section 5 spans the other four. An unknown section is false even for a
// count of 0, while a known one is then true.
bool cltPItemInfo::HasEmptySlots(SI32 section, SI32 count) const {
    SI32 first = 0, last = 0;
    switch (section) {
        case 1: first = PERSONITEM_INV0, last = PERSONITEM_HORSE0 - 1; break;
        case 2: first = PERSONITEM_HORSE0, last = PERSONITEM_BAG0 - 1; break;
        case 3: first = PERSONITEM_BAG0, last = PERSONITEM_BAG_SUB0 - 1; break;
        case 4: first = PERSONITEM_BAG_SUB0, last = PERSONITEM_LAST - 1; break;
        case 5: first = PERSONITEM_INV0, last = PERSONITEM_LAST - 1; break;
        default: return false;
    }
    SI32 empty = 0;
    // A slot is empty only when both its unique and its number are 0; one left with a number still
    // counts as taken.
    for (SI32 p = first; p <= last; ++p)
        if (clItem[p].siUnique == 0 && clItem[p].siItemNum == 0) ++empty;
    return empty >= count;
}

// The answer is negative: false means a crystal with a value in type byte 2 or 3. A null manager,
// a position out of range and any item that is not a crystal all give true, so true does not prove
// that a crystal is there.
bool cltPItemInfo::IsNotAbilityCrystalAt(const cltItemManager* manager, SI32 pos) const {
    if (!manager || !InSlots(pos)) return true;
    const cltItem& item = clItem[pos];
    if (manager->GetItemType(item.siUnique) != ITEMTYPE_CRYSTAL) return true;
    return item.GetTypeByte(2) == 0 && item.GetTypeByte(3) == 0;
}
