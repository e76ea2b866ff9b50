// The item record's operations that need the item manager: stacking, the packed accessors checked
// by item type, bonuses, wear, the use period, names and the trade-merchant rule.
#include <cstring>

#include "NLib/NDataTextFormat.h"
#include "NLib/NLog.h"
#include "NLib/NTextMgr.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/items/ItemServices.h"
#include "common/items/cltItemManager.h"
#include "common/records/RecordServices.h"
#include "common/records/cltItem.h"
#include "platform/CodePage.h"

namespace {

constexpr SI32 ITEMTYPE_EXTRA1 = 39;  // accepted beside the weapons; no type is registered there
constexpr SI32 ITEMTYPE_EXTRA2 = 40;

// Both bounds are included. The type tests below use it on ITEMTYPE constants, so they depend on
// the numeric order of those constants: a new type placed inside a range joins that family.
bool In(SI32 v, SI32 lo, SI32 hi) { return v >= lo && v <= hi; }

// Turns a missing manager into the same null as an unknown item, so callers need one test for
// both.
const cltItemInfo* InfoOf(const cltItemManager* m, SI32 unique) {
    return m ? m->GetItemInfo(unique) : nullptr;
}

SI32 TypeOf(const cltItemManager* m, SI32 unique) { return m ? m->GetItemType(unique) : 0; }

// A missing manager or an unregistered type counts as not having the attribute.
bool TypeHasAtb(const cltItemManager* m, SI32 type, SI64 mask) {
    const cltItemType* t = m ? m->GetItemTypeInfo(type) : nullptr;
    return t && t->IsAtb(mask);
}

bool IsWeaponLike(SI32 type) {
    return In(type, ITEMTYPE_SWORD, ITEMTYPE_STAFF) || type == ITEMTYPE_EXTRA1 || type == ITEMTYPE_EXTRA2;
}
bool TakesDurability(SI32 type) {
    return In(type, ITEMTYPE_SWORD, ITEMTYPE_MANTLE) || In(type, ITEMTYPE_PAPER, ITEMTYPE_FISHINGROD) ||
           type == ITEMTYPE_EXTRA1 || type == ITEMTYPE_EXTRA2;
}
bool TakesDamage(SI32 type) { return IsWeaponLike(type) || type == ITEMTYPE_RING; }
bool IsHeavyArmour(SI32 type) { return In(type, ITEMTYPE_HELMET, ITEMTYPE_BELT); }
bool IsLightArmour(SI32 type) { return type == ITEMTYPE_SHOES || type == ITEMTYPE_BAG || type == ITEMTYPE_MANTLE; }
// The neck and bag types lie inside the helmet to mantle range and have to be taken out by name.
bool TakesArmourEnchant(SI32 type) {
    return In(type, ITEMTYPE_HELMET, ITEMTYPE_MANTLE) && type != ITEMTYPE_NECK && type != ITEMTYPE_BAG;
}
// Narrower than TakesDamage: of the two extra types it accepts ITEMTYPE_EXTRA1 alone.
bool TakesWeaponEnchant(SI32 type) {
    return In(type, ITEMTYPE_SWORD, ITEMTYPE_STAFF) || type == ITEMTYPE_RING || type == ITEMTYPE_EXTRA1;
}
bool IsHatOrDress(SI32 type) { return type == ITEMTYPE_HAT || type == ITEMTYPE_DRESS; }

void ReportType(const char* caption, SI32 unique, SI32 type) {
    ReportError(caption, "unique:%d type:%d", unique, type);
}

// The armour bonus of an enchant level 1..10.
SI32 EnchantArmourBonus(SI32 level) {
    // Indexed by the level itself, with slot 0 as filler: level 5 gives 15. The range test keeps
    // other levels from reading outside the table and gives them 0.
    static const SI32 kBonus[11] = {0, 5, 6, 8, 11, 15, 20, 26, 33, 41, 50};
    return In(level, 1, 10) ? kBonus[level] : 0;
}

// Skill -> the option kinds that raise it.
struct OptionSkillRow {
    SI32 skill;
    SI32 kindA;
    SI32 kindB;
};
// Kind 28 stands in six rows, so one such option raises skills 16 to 21 together, while kinds 22
// to 27 raise one of them each.
constexpr OptionSkillRow kOptionSkills[] = {
    {7, 7, 0},   {6, 8, 0},   {5, 10, 0},  {8, 9, 0},   {9, 11, 0},  {10, 12, 0}, {3, 13, 0},
    {4, 14, 0},  {14, 15, 0}, {32, 16, 0}, {11, 17, 0}, {12, 18, 0}, {16, 28, 22}, {17, 28, 23},
    {19, 28, 24}, {18, 28, 25}, {20, 28, 26}, {21, 28, 27}, {55, 29, 0},
};

struct SkillCrystalRow {
    SI32 skill;
    SI32 code;
};
// Looked up by exact number. Skill 16 finds code 33, not code 60 of its group 122; the group codes
// are found when the group number itself is asked for.
constexpr SkillCrystalRow kSkillCrystals[] = {
    {22, 13}, {34, 14}, {35, 15}, {23, 16}, {2, 17},  {31, 18}, {26, 19}, {27, 20},  {54, 21},  {1, 22},  {5, 23},
    {6, 24},  {7, 25},  {8, 26},  {9, 27},  {10, 28}, {3, 29},  {4, 30},  {11, 31},  {12, 32},  {16, 33}, {17, 34},
    {19, 35}, {21, 36}, {18, 37}, {20, 38}, {55, 67}, {121, 59}, {122, 60}, {123, 61}, {124, 62},
};

// Group numbers share the number space of skills and stand in an item's siSkillUnique in place of
// a single skill. They must stay consecutive, as IsSkillGroup tests them as a range.
constexpr SI32 SKILLGROUP_MAKE = 121;
constexpr SI32 SKILLGROUP_WEAPON = 122;
constexpr SI32 SKILLGROUP_PRODUCT = 123;
constexpr SI32 SKILLGROUP_ALL = 124;

bool IsSkillGroup(SI32 s) { return In(s, SKILLGROUP_MAKE, SKILLGROUP_ALL); }

// Membership is not a plain range: skill 32 belongs to the make group beside 3 to 14, and 54 and
// 55 count among all skills beside 1 to 35.
bool IsInSkillGroup(SI32 group, SI32 skill) {
    switch (group) {
        case SKILLGROUP_MAKE: return In(skill, 3, 14) || skill == 32;
        case SKILLGROUP_WEAPON: return In(skill, 16, 21);
        case SKILLGROUP_PRODUCT:
            switch (skill) {
                case 1: case 2: case 23: case 26: case 27: case 34: case 35: case 54: case 55: return true;
                default: return false;
            }
        case SKILLGROUP_ALL: return In(skill, 1, 35) || skill == 54 || skill == 55;
        default: return false;
    }
}

// Appends text within a buffer of `size` bytes, never splitting a double-byte character.
void AppendText(char* buffer, SI32 size, const char* text) {
    if (!buffer || size <= 0 || !text) return;
    const size_t len = std::strlen(buffer);
    // Appends when at least one byte besides the terminator is free. With size 10 and 9 characters
    // present, nothing is added and the text stays as it is.
    if (len + 1 < static_cast<size_t>(size)) platform::CopyText(buffer + len, static_cast<size_t>(size) - len, text);
}

// A text by number filled with one number; a text that does not fit the number is shown as it stands.
void FormatNumberText(char* out, size_t outSize, SI32 textNum, SI32 value) {
    const char* format = GetTxtFromMgr(textNum);
    if (!FormatDataText(out, outSize, format, {value})) platform::CopyText(out, outSize, format);
}

// Values that stand for a state instead of an amount. DecreaseDurability must test for them before
// subtracting, or 1001 would be worn down like a normal durability.
constexpr bool IsDurabilityMarkOfNoWear(UI32 d) { return d == 1001 || d == 1002; }

}  // namespace

// --- Stacking ---

bool cltItem::CanPile(const cltItemManager* manager) const {
    // A pile is one record with a count, so an item that carries data of its own, such as a use
    // period, can't join one.
    if (uiDateUseDay != 0) return false;
    const cltItemInfo* info = InfoOf(manager, siUnique);
    if (!info) return false;
    const SI32 type = info->siType;
    if (type == 0 || TypeHasAtb(manager, type, ITEMATB_OBJECT)) return false;
    // A crystal piles while both of these type bytes are 0; once either is set, merging would lose
    // that crystal's own values.
    if (type == ITEMTYPE_CRYSTAL && (GetTypeByte(2) != 0 || GetTypeByte(3) != 0)) return false;
    return true;
}

bool cltItem::IsObject(const cltItemManager* manager) const {
    // More than the opposite of CanPile: an empty or unknown item can't pile either, yet it is no
    // object.
    return siUnique >= 1 && InfoOf(manager, siUnique) && !CanPile(manager);
}

bool cltItem::AddTo(const cltItemManager* manager, const cltItem* item) {
    if (!item) return false;
    // An empty record takes over every byte of the other, count and dates included, without the
    // pile tests. That is how an object that can't pile gets into an empty place.
    if (siUnique == 0) {
        std::memcpy(static_cast<void*>(this), item, sizeof *this);
        return true;
    }
    // The source is const and keeps its count, so taking the moved number out of it is left to the
    // caller.
    if (siUnique != item->siUnique || siItemNum >= MAX_ITEM_PILE_NUMBER || !CanPile(manager)) return false;
    // A sum past the limit is refused whole rather than cut: the rest would vanish.
    if (item->siItemNum < 0 || siItemNum + item->siItemNum > MAX_ITEM_PILE_NUMBER) return false;
    Increase(item->siItemNum);
    return true;
}

// --- Durability, damage, armour class ---

SI32 cltItem::SetDurability(const cltItemManager* manager, SI32 value) {
    if (siUnique == 0) return 0;
    const SI32 type = TypeOf(manager, siUnique);
    if (!TakesDurability(type)) {
        ReportError("SetDurability()", "fd182:%d", type);
        return 0;
    }
    // The field is read back after writing, so the caller gets what the packed record holds and
    // not simply the value passed in. The other setters here do the same.
    SetDurabilityBits(static_cast<UI32>(value));
    return static_cast<SI32>(GetDurabilityBits());
}

SI32 cltItem::GetMaxDurability(const cltItemManager* manager) const {
    if (siUnique == 0) return 0;
    const SI32 type = TypeOf(manager, siUnique);
    // Crystals may be read here, although SetMaxDurability refuses them.
    if (!TakesDurability(type) && type != ITEMTYPE_CRYSTAL) {
        ReportError("GetMaxDurability()", "fd182:%d", type);
        return 0;
    }
    return static_cast<SI32>(GetMaxDurabilityBits());
}

SI32 cltItem::SetMaxDurability(const cltItemManager* manager, SI32 value) {
    if (siUnique == 0) return 0;
    const SI32 type = TypeOf(manager, siUnique);
    if (!TakesDurability(type)) {
        ReportError("SetMaxDurability()", "fd182:%d", type);
        return 0;
    }
    SetMaxDurabilityBits(static_cast<UI32>(value));
    return static_cast<SI32>(GetMaxDurabilityBits());
}

SI32 cltItem::SetMinDamage(const cltItemManager* manager, SI32 value) {
    if (siUnique == 0) return 0;
    const SI32 type = TypeOf(manager, siUnique);
    if (!TakesDamage(type)) {
        ReportType("SetMinDamage()", siUnique, type);
        return 0;
    }
    // Minimum damage takes bits 0 to 10 and maximum damage bits 11 to 21, so each goes up to 2047.
    // A staff keeps its magic bonus right above, from bit 22.
    SetTypeBits(0, 11, static_cast<UI32>(value));
    return static_cast<SI32>(GetTypeBits(0, 11));
}

SI32 cltItem::SetMaxDamage(const cltItemManager* manager, SI32 value) {
    if (siUnique == 0) return 0;
    const SI32 type = TypeOf(manager, siUnique);
    if (!TakesDamage(type)) {
        ReportType("SetMaxDamage()", siUnique, type);
        return 0;
    }
    SetTypeBits(11, 11, static_cast<UI32>(value));
    return static_cast<SI32>(GetTypeBits(11, 11));
}

// Armour class is 12 bits wide on heavy armour and 10 on light. The width must follow the type,
// because shoes keep speed and mantles keep dexterity from bit 10 on.
SI32 cltItem::GetAC(const cltItemManager* manager) const {
    if (siUnique == 0) return 0;
    const SI32 type = TypeOf(manager, siUnique);
    if (IsHeavyArmour(type)) return static_cast<SI32>(GetTypeBits(0, 12));
    if (IsLightArmour(type)) return static_cast<SI32>(GetTypeBits(0, 10));
    ReportType("GetAC()", siUnique, type);
    return 0;
}

SI32 cltItem::SetAC(const cltItemManager* manager, SI32 value) {
    if (siUnique == 0) return 0;
    const SI32 type = TypeOf(manager, siUnique);
    SI32 width;
    if (IsHeavyArmour(type)) {
        width = 12;
    } else if (IsLightArmour(type)) {
        width = 10;
    } else {
        // Hats and dresses have no armour class and are turned away quietly; other unfit types are
        // reported.
        if (!IsHatOrDress(type)) ReportType("SetAC()", siUnique, type);
        return 0;
    }
    SetTypeBits(0, width, static_cast<UI32>(value));
    return static_cast<SI32>(GetTypeBits(0, width));
}

// Returns the item's own damage and adds the crystal's share to bonus. As bonus is added to, the
// caller must give it a starting value and can sum over several items.
SI32 cltItem::GetMinDamage(const cltItemManager* manager, SI32& bonus) const {
    if (siUnique == 0 || !IsWeaponLike(TypeOf(manager, siUnique))) return 0;
    // The general damage ability counts here and again in GetMaxDamage, so it raises both ends of
    // the range.
    if (HasCrystalSlot())
        bonus += GetCrystalAbilityValue(CRYSTALABILITY_MINDAMAGE) + GetCrystalAbilityValue(CRYSTALABILITY_DAMAGE);
    return static_cast<SI32>(GetTypeBits(0, 11));
}

SI32 cltItem::GetMaxDamage(const cltItemManager* manager, SI32& bonus) const {
    if (siUnique == 0 || !IsWeaponLike(TypeOf(manager, siUnique))) return 0;
    if (HasCrystalSlot())
        bonus += GetCrystalAbilityValue(CRYSTALABILITY_MAXDAMAGE) + GetCrystalAbilityValue(CRYSTALABILITY_DAMAGE);
    return static_cast<SI32>(GetTypeBits(11, 11));
}

// Unlike GetAC it returns 0 for unfit types without a report, so it can be called over mixed
// equipment. The crystal's armour class is added to bonus and is not part of the result.
SI32 cltItem::GetArmourAC(const cltItemManager* manager, SI32& bonus) const {
    if (siUnique == 0) return 0;
    const SI32 type = TypeOf(manager, siUnique);
    SI32 ac;
    if (IsHeavyArmour(type)) ac = static_cast<SI32>(GetTypeBits(0, 12));
    else if (IsLightArmour(type)) ac = static_cast<SI32>(GetTypeBits(0, 10));
    else return 0;
    if (HasCrystalSlot()) bonus += GetCrystalAbilityValue(CRYSTALABILITY_AC);
    return ac;
}

SI32 cltItem::GetSecondArmourValue(const cltItemManager* manager) const {
    if (siUnique == 0 || !IsHeavyArmour(TypeOf(manager, siUnique))) return 0;
    // Heavy armour holds this value in bits 12 to 23, directly above its 12-bit armour class.
    return static_cast<SI32>(GetTypeBits(12, 12));
}

SI32 cltItem::GetSpeed(const cltItemManager* manager) const {
    if (siUnique == 0) return 0;
    const SI32 type = TypeOf(manager, siUnique);
    if (type != ITEMTYPE_SHOES) {
        ReportError("fdsmv8jfd", "fmcvijsd:%d", type);
        return 0;
    }
    // Six bits directly above the 10-bit armour class of shoes, so the range is 0 to 63.
    return static_cast<SI32>(GetTypeBits(10, 6));
}

SI32 cltItem::GetEnchantType(const cltItemManager* manager) const {
    if (siUnique == 0) return 0;
    const SI32 type = TypeOf(manager, siUnique);
    if (!In(type, ITEMTYPE_SWORD, ITEMTYPE_SHOES) && type != ITEMTYPE_EXTRA1 && type != ITEMTYPE_EXTRA2) return 0;
    return uiEnchantType;
}

SI32 cltItem::GetWeaponEnchantLevel(const cltItemManager* manager) const {
    if (siUnique == 0) return 0;
    const SI32 type = TypeOf(manager, siUnique);
    // Odd enchant types belong to weapons and even ones to armour; the enchant methods below
    // follow the same split.
    if (!TakesDamage(type) || (uiEnchantType % 2) == 0) return 0;
    return siEnchantLevel;
}

SI32 cltItem::GetEnchantAC(const cltItemManager* manager, bool report) const {
    if (siUnique == 0) return 0;
    const SI32 type = TypeOf(manager, siUnique);
    if (!TakesArmourEnchant(type)) {
        if (report) ReportType("GetEnchantAC()", siUnique, type);
        return 0;
    }
    // Gives the plain level, while the overload with an element gives the armour bonus from the
    // table. An armour enchant of level 5 is 5 here and 15 there.
    return (uiEnchantType % 2) == 0 ? siEnchantLevel : 0;
}

SI32 cltItem::GetEnchantAC(const cltItemManager* manager, bool report, SI32 element) const {
    if (siUnique == 0) return 0;
    const SI32 type = TypeOf(manager, siUnique);
    if (!TakesArmourEnchant(type)) {
        if (report) ReportType("GetEnchantAC()", siUnique, type);
        return 0;
    }
    // The element must be even, not 0, and the item's own. An item with enchant type 2 at level 5
    // gives 15 for element 2 and 0 for element 4.
    if (element == 0 || (element % 2) != 0 || element != uiEnchantType) return 0;
    return EnchantArmourBonus(siEnchantLevel);
}

SI32 cltItem::GetEnchantWeaponLevel(const cltItemManager* manager, bool report, SI32 element) const {
    if (siUnique == 0) return 0;
    const SI32 type = TypeOf(manager, siUnique);
    if (!TakesWeaponEnchant(type)) {
        if (report) ReportType("GetEnchantAC()", siUnique, type);
        return 0;
    }
    // The weapon side of the rule: the element must be odd and the item's own, and the result is
    // the level itself, not a table value.
    if (element == 0 || (element % 2) == 0 || element != uiEnchantType) return 0;
    return siEnchantLevel;
}

// --- Ability bonuses ---

namespace {

// The order of these values indexes kRingBit and kHatByte, so a change here must be made in both
// tables.
enum class Ability { Str, Dex, Mag, Vit, Luk, Hnd };

SI32 OwnAbilityBonus(const cltItem& it, SI32 type, Ability a) {
    switch (type) {
        case ITEMTYPE_RING: {
            // Start bits of 4-bit fields, so each bonus is 0 to 15. Vitality lies before magic in
            // the record but after it in the enum, hence 12 before 8.
            static const SI32 kRingBit[] = {0, 4, 12, 8, 16, 20};
            return static_cast<SI32>(it.GetTypeBits(kRingBit[static_cast<int>(a)], 4));
        }
        case ITEMTYPE_HAT:
        case ITEMTYPE_DRESS: {
            // bytes 29 str, 30 dex, 31 vit, 32 mag, 33 hnd, 34 luk
            static const SI32 kHatByte[] = {1, 2, 4, 3, 6, 5};
            // Mag is index 2 and so reads type byte 4.
            return it.GetTypeByte(kHatByte[static_cast<int>(a)]);
        }
        case ITEMTYPE_MANTLE:
            // A mantle packs three 6-bit bonuses above its 10-bit armour class: dexterity from bit
            // 10, vitality from 16 and strength from 22.
            if (a == Ability::Str) return static_cast<SI32>(it.GetTypeBits(22, 6));
            if (a == Ability::Dex) return static_cast<SI32>(it.GetTypeBits(10, 6));
            if (a == Ability::Vit) return static_cast<SI32>(it.GetTypeBits(16, 6));
            return 0;
        case ITEMTYPE_STAFF: return a == Ability::Mag ? static_cast<SI32>(it.GetTypeBits(22, 10)) : 0;
        default: return 0;
    }
}

// The item's own bonus is returned and the crystal's is stored in crystal. It is assigned, not
// added, and left unchanged when the item is empty or has no slot, so the caller should set it
// beforehand.
SI32 EquipAbility(const cltItem& it, const cltItemManager* m, Ability a, SI32 code, SI32& crystal) {
    if (it.siUnique == 0) return 0;
    if (it.HasCrystalSlot()) crystal = it.GetCrystalAbilityValue(code);
    return OwnAbilityBonus(it, TypeOf(m, it.siUnique), a);
}

}  // namespace

SI32 cltItem::GetEquipStr(const cltItemManager* m, SI32& crystal) const {
    return EquipAbility(*this, m, Ability::Str, CRYSTALABILITY_STR, crystal);
}
SI32 cltItem::GetEquipDex(const cltItemManager* m, SI32& crystal) const {
    return EquipAbility(*this, m, Ability::Dex, CRYSTALABILITY_DEX, crystal);
}
SI32 cltItem::GetEquipMag(const cltItemManager* m, SI32& crystal) const {
    return EquipAbility(*this, m, Ability::Mag, CRYSTALABILITY_MAG, crystal);
}
SI32 cltItem::GetEquipVit(const cltItemManager* m, SI32& crystal) const {
    return EquipAbility(*this, m, Ability::Vit, CRYSTALABILITY_VIT, crystal);
}
SI32 cltItem::GetEquipLuk(const cltItemManager* m, SI32& crystal) const {
    return EquipAbility(*this, m, Ability::Luk, CRYSTALABILITY_LUK, crystal);
}
SI32 cltItem::GetEquipHnd(const cltItemManager* m, SI32& crystal) const {
    return EquipAbility(*this, m, Ability::Hnd, CRYSTALABILITY_HND, crystal);
}
// No item type has a wisdom bonus of its own, so the result is 0 and any value comes through
// crystal.
SI32 cltItem::GetEquipWis(const cltItemManager*, SI32& crystal) const {
    if (siUnique != 0 && HasCrystalSlot()) crystal = GetCrystalAbilityValue(CRYSTALABILITY_WIS);
    return 0;
}

// The bonus is added to out and the return value is 0 in every case, so a caller has to look at
// out. Code 46 is left out of the accepted ranges.
SI32 cltItem::GetCrystalOnlyBonus(SI32 code, SI32& out) const {
    const bool known = In(code, 41, 45) || In(code, 47, 58) || code == 65 || code == 66 || code == 78;
    if (!known || siUnique == 0 || !HasCrystalSlot()) return 0;
    out += GetCrystalAbilityValue(code);
    // Code 41 counts towards both 65 and 66. If the item has 3 for code 41 and 2 for code 65,
    // asking for 65 adds 5.
    if (code == 65 || code == 66) out += GetCrystalAbilityValue(41);
    return 0;
}

// --- Skill bonuses ---

SI32 cltItem::GetSkillCrystalCode(SI32 skill) {
    for (const SkillCrystalRow& r : kSkillCrystals)
        if (r.skill == skill) return r.code;
    return 0;
}

SI32 cltItem::GetOptionSkillBonus(const cltItemManager* manager, SI32 skill) const {
    if (!InfoOf(manager, siUnique)) return 0;
    // Each skill has one row, so the first match settles the result; a skill without a row gives
    // 0.
    for (const OptionSkillRow& r : kOptionSkills) {
        if (r.skill != skill) continue;
        SI32 sum = 0;
        for (SI32 which = 0; which < 2; ++which) {
            const SI32 kind = GetOptionKind(which);
            // Each option is divided before the sum, so fractions are lost one by one: two fitting
            // options of 15 give 1 + 1 = 2, not 3.
            if (kind == r.kindA || kind == r.kindB) sum += GetOptionValue(which) / 10;
        }
        return sum;
    }
    return 0;
}

// Sums up to three sources: the random options, the crystal if asked for, and the bonus of the
// skill or skill group named in the item information.
SI32 cltItem::GetSkillBonus(const cltItemManager* manager, SI32 skill, bool withCrystal) const {
    if (siUnique == 0) return 0;
    const cltItemInfo* info = InfoOf(manager, siUnique);
    if (!info) return 0;
    SI32 sum = GetOptionSkillBonus(manager, skill);
    if (withCrystal && HasCrystalSlot()) {
        const SI32 code = GetSkillCrystalCode(skill);
        if (code != 0) sum += GetCrystalAbilityValue(code);
    }
    const SI32 named = info->siSkillUnique;
    const SI32 type = info->siType;
    // The item names this very skill. Where the amount is stored depends on the type, and types
    // not listed add nothing. The sum is returned as it is, even when negative.
    if (named == skill) {
        if (IsHeavyArmour(type)) sum += GetTypeByte(3) & 0x3F;
        else if (type == ITEMTYPE_NECK) sum += GetTypeByte(0);
        else if (IsHatOrDress(type)) sum += static_cast<SI32>(GetTypeBits(0, 6));
        return sum;
    }
    // The item names another single skill or none, so options and crystal are all there is, and a
    // negative sum becomes 0.
    if (!IsSkillGroup(named)) return sum < 0 ? 0 : sum;
    // A group bonus reaches each member skill through neck items, hats and dresses. Heavy armour
    // adds its own bonus only on an exact match above.
    if (IsInSkillGroup(named, skill)) {
        if (type == ITEMTYPE_NECK) sum += GetTypeByte(0);
        else if (IsHatOrDress(type)) sum += static_cast<SI32>(GetTypeBits(0, 6));
    } else if (named == SKILLGROUP_MAKE && sum < 0) {
        sum = 0;
    }
    return sum;
}

// --- Wear and repair ---

bool cltItem::DecreaseDurability(const cltItemManager* manager, SI32 amount) {
    // True means the record was changed, which includes being destroyed; false means there was
    // nothing to wear.
    const cltItemInfo* info = InfoOf(manager, siUnique);
    if (!info) return false;
    const cltItemType* type = manager->GetItemTypeInfo(info->siType);
    if (type && !type->IsAtb(ITEMATB_OBJECT)) return false;

    const cltItem& def = info->clItem;
    // A maximum of 0 marks durability not yet filled in. The item starts full from the default
    // item's maximum; without this step it would count as worn out at once.
    if (GetMaxDurabilityBits() == 0) {
        SetMaxDurabilityBits(def.GetMaxDurabilityBits());
        SetDurabilityBits(def.GetMaxDurabilityBits());
    }
    const UI32 cur = GetDurabilityBits();
    if (IsDurabilityMarkOfNoWear(cur)) return false;
    if (static_cast<SI32>(cur) >= amount) {
        const UI32 defCur = def.GetDurabilityBits();
        // The default item doesn't wear, so this one takes over the mark and later calls stop at
        // the test above.
        if (IsDurabilityMarkOfNoWear(defCur)) {
            SetMaxDurabilityBits(defCur);
            SetDurabilityBits(defCur);
            return true;
        }
        // Something must remain: from 10, an amount of 9 leaves 1, while an amount of 10 falls
        // through and destroys the item.
        if (static_cast<SI32>(cur) - amount > 0) {
            SetDurabilityBits(cur - static_cast<UI32>(amount));
            return true;
        }
    }
    Init();  // worn out: the item is destroyed
    return true;
}

bool cltItem::ReduceMaxDurability(const cltItemManager* manager, SI32 amount) {
    if (!IsSealingType(manager)) return false;
    const SI32 cur = static_cast<SI32>(GetDurabilityBits());
    const SI32 max = static_cast<SI32>(GetMaxDurabilityBits());
    // Accepts worn items only, and the new maximum must stay above 0. At 40 of 100 with an amount
    // of 10 both values become 90: the item is full again at the price of a lower maximum.
    if (cur >= max || max - amount <= 0) return false;
    SetMaxDurabilityBits(static_cast<UI32>(max - amount));
    SetDurabilityBits(static_cast<UI32>(max - amount));
    return true;
}

// --- Use period ---

bool cltItem::IsUseDateUnset(const cltItemManager* manager) const {
    const cltItemInfo* info = InfoOf(manager, siUnique);
    if (!info) return false;
    const SI32 type = info->siType;
    if (type != 0 && !TypeHasAtb(manager, type, ITEMATB_OBJECT)) return false;
    if (type == ITEMTYPE_CRYSTAL) return false;
    // With the switch on, items of level 1 to 29 don't count as waiting for a date, even if theirs
    // is empty.
    if (Switch(Switch_NotScailed) && In(info->sCondition.siLevel, 1, 29)) return false;
    return uiDateYear == 0 && uiDateMonth == 0 && uiDateDay == 0;
}

bool cltItem::IsUseDateSet(const cltItemManager* manager) const {
    const cltItemInfo* info = InfoOf(manager, siUnique);
    if (!info) return false;
    const SI32 type = info->siType;
    if (type != 0 && !TypeHasAtb(manager, type, ITEMATB_OBJECT)) return false;
    // All three parts must be filled, while IsUseDateUnset wants all three at 0. A partly filled
    // date fails both tests, so neither can replace the other by negation.
    return uiDateYear != 0 && uiDateMonth != 0 && uiDateDay != 0;
}

bool cltItem::CanExtendPeriod(const cltItemManager* manager) const {
    const cltItemInfo* info = InfoOf(manager, siUnique);
    if (!info || uiDateUseDay == 0) return false;
    // The switch replaces the rule instead of widening it: on, the type decides whatever the
    // grade; off, grade 5 decides whatever the type.
    if (Switch(Switch_UseDayPlusRevitalize)) return In(info->siType, ITEMTYPE_SWORD, ITEMTYPE_SHOES);
    return GetRareGrade() == 5;
}

// --- Trade merchant ---

bool cltItem::CanSellToTradeMerchant(const cltItemManager* manager) const {
    // The refusals come first and any one ends the test. After them a single accepting rule is
    // enough, and an item that meets none is refused, so a new refusal has to stand before the
    // first return true.
    const cltItemInfo* info = InfoOf(manager, siUnique);
    if (!info) return false;
    const SI32 level = info->sCondition.siLevel;
    const SI32 type = info->siType;
    if (level <= 20 && Switch(Switch_WENNYDISASSEMBLELEVEL)) return false;

    const bool mall = (info->uiAtb & ITEMINFOATB_ITEMMALL) != 0;
    if (mall) {
        if (Switch(Switch_ItemmallNotDisassemble)) return false;
    } else {
        // These type and trade limits hold for ordinary items; mall items skip them and meet their
        // own switch instead.
        if (type == ITEMTYPE_NECK || type == ITEMTYPE_RING || type == ITEMTYPE_MANTLE) return false;
        if (info->uiAtb & ITEMINFOATB_NOTTRADE) return false;
    }
    // Asked once and used twice: it spares a mall item the clothing refusal below and later
    // accepts the item by itself.
    const bool rare = MainService<cltRecordServices>().IsRareGachaItem(siUnique);
    if (mall && !rare && Switch(Switch_WENNYDISASSEMBLEAvata) &&
        (type == ITEMTYPE_HAT || type == ITEMTYPE_DRESS || type == ITEMTYPE_MANTLE))
        return false;

    switch (siUnique) {
        case 13600:
        case 13601:
        case 17160: return false;
        case 13047:
        case 13048:
        case 23114:
        case 23496:
            // Outside the event these items are refused. During it they go on to the rules below
            // and are not accepted by this alone.
            if (!MainService<cltRecordServices>().IsEventTimeNow("Chuseok_Monster_Appear")) return false;
            break;
        default: break;
    }
    if (type == ITEMTYPE_CRYSTAL || GetMark() == 1) return false;

    // The level range overlaps the refusal at the top: with both switches on, level 20 is already
    // refused there, while an object of level 21 to 29 that gets this far is accepted.
    if (TypeHasAtb(manager, type, ITEMATB_OBJECT) && Switch(Switch_NotScailed) && In(level, 1, 29)) return true;
    if (IsUseDateSet(manager)) return true;
    if (mall && !CanPile(manager)) return true;
    if (rare) return true;
    // A fixed run of items accepted whatever their type or date, with 13015 left out of it.
    if (In(siUnique, 13006, 13020) && siUnique != 13015) return true;
    return false;
}

// --- Names ---

SI32 cltItem::GetType(const cltItemManager* manager) const { return TypeOf(manager, siUnique); }

const char* cltItem::GetName(const cltItemManager* manager) const {
    const cltItemInfo* info = InfoOf(manager, siUnique);
    return info ? info->GetName() : nullptr;
}

bool cltItem::GetFullName(const cltItemManager* manager, char* buffer, SI32 size) const {
    const char* name = GetName(manager);
    if (!name) return false;
    // A known item gives true even without a buffer, so the call can test whether a name exists.
    if (!buffer || size <= 0) return true;
    platform::CopyText(buffer, static_cast<size_t>(size), name);
    SI32 suffix = 0;
    // Grades without a case, such as 3 and 4, get the bare name here, whereas GetNameWithNum gives
    // them suffix 716.
    switch (GetRareGrade()) {
        case 1: suffix = 715; break;
        case 2: suffix = 714; break;
        case 5: suffix = 716; break;
        case 6: suffix = 10200; break;
        default: break;
    }
    if (suffix) AppendText(buffer, size, GetTxtFromMgr(suffix));
    return true;
}

bool cltItem::GetNameWithNum(const cltItemManager* manager, char* buffer, SI32 size) const {
    // Refuses sizes with bit 15 set, such as 32768 to 65535; a negative 16-bit size that was
    // widened has that bit too.
    if (size & 0x8000) return false;
    const char* name = GetName(manager);
    if (!name || !buffer || size <= 0) return false;
    platform::CopyText(buffer, static_cast<size_t>(size), name);
    const SI32 grade = GetRareGrade();
    SI32 suffix = 0;
    if (grade == 1) suffix = 715;
    else if (grade == 2) suffix = 714;
    else if (grade == 6) suffix = 10200;
    else if (grade != 0) suffix = 716;
    if (suffix) AppendText(buffer, size, GetTxtFromMgr(suffix));
    char count[256];
    // The count is formatted apart and then appended, so in a short buffer the name and suffix
    // take their space first.
    FormatNumberText(count, sizeof count, 717, siItemNum);
    AppendText(buffer, size, count);
    return true;
}

// --- Information shortcuts ---

SI32 cltItem::GetImageIndex(const cltItemManager* manager) const {
    const cltItemInfo* info = InfoOf(manager, siUnique);
    return info ? info->siImageIndex : 0;
}

SI32 cltItem::GetWeight(const cltItemManager* manager, SI32 total) const {
    const cltItemInfo* info = InfoOf(manager, siUnique);
    if (!info) return 0;
    // Only a total of exactly 1 asks for the whole pile: a weight of 25 with 4 items gives 100.
    // Other values give the weight of one item.
    return total == 1 ? info->siWeight * siItemNum : info->siWeight;
}

SI32 cltItem::GetMakeSkill(const cltItemManager* manager) const {
    const cltItemInfo* info = InfoOf(manager, siUnique);
    return info ? info->sMake.siMakeSkill : 0;
}

SI32 cltItem::GetRequiredLevel(const cltItemManager* manager) const {
    const cltItemInfo* info = InfoOf(manager, siUnique);
    return info ? info->sCondition.siLevel : 0;
}

const char* cltItem::GetSecondName(const cltItemManager* manager) const {
    const cltItemInfo* info = InfoOf(manager, siUnique);
    return info ? info->GetSecondName() : nullptr;
}

SI32 cltItem::GetDiseaseUnique(const cltItemManager* manager) const {
    const cltItemInfo* info = InfoOf(manager, siUnique);
    return info ? info->siDiseaseUnique : 0;
}

SI32 cltItem::GetUseValue(const cltItemManager* manager, SI32 number) const {
    const cltItemInfo* info = InfoOf(manager, siUnique);
    if (!info) return 0;
    // Numbers start at 1. An unknown number gives 0, the same as an unknown item or a value that
    // is 0.
    switch (number) {
        case 1: return info->siUseValue1;
        case 2: return info->siUseValue2;
        case 3: return info->siUseValue3;
        case 4: return info->siUseValue4;
        case 5: return info->siUseValue5;
        case 6: return info->siUseValue6;
        case 7: return info->siUseValue7;
        case 8: return info->siUseValue8;
        case 9: return info->siUseValue9;
        case 10: return info->siUseValue10;
        default: return 0;
    }
}

// --- Other tests ---

bool cltItem::IsType(const cltItemManager* manager, SI32 type) const {
    const SI32 own = TypeOf(manager, siUnique);
    if (own == type) return true;
    // A mismatch on a filled record is reported, so this suits places that expect the type; use
    // GetType to find out quietly.
    if (siUnique != 0) ReportType("cltItem0", siUnique, own);
    return false;
}

bool cltItem::IsSealingType(const cltItemManager* manager) const {
    return TypeHasAtb(manager, TypeOf(manager, siUnique), ITEMATB_SEALING);
}

bool cltItem::IsWeapon(const cltItemManager* manager) const {
    // Stricter than IsWeaponLike: the two extra types are not weapons here.
    return In(TypeOf(manager, siUnique), ITEMTYPE_SWORD, ITEMTYPE_STAFF);
}

bool cltItem::CanUseByKind(const cltItemManager* manager, SI32 kind) const {
    // Pile items are open to every kind, so the limits below concern objects.
    if (IsPileItem()) return true;
    const cltItemInfo* info = InfoOf(manager, siUnique);
    if (!info || !TypeHasAtb(manager, info->siType, ITEMATB_OBJECT)) return false;
    // East is tested first and decides if both flags are set. It admits kinds 0, 5 and 6, West
    // admits 0, 7 and 8, and an object with neither flag is open to all kinds.
    if (info->uiAtb & CANUSEITEM_TYPE_EAST) return kind == 0 || kind == 5 || kind == 6;
    if (info->uiAtb & CANUSEITEM_TYPE_WEST) return kind == 0 || kind == 7 || kind == 8;
    return true;
}
