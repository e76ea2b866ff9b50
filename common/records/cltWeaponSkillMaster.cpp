/*
 * Keeps one mastery bonus per weapon type and tells whether a level has earned it, how much it
 * gives and how it is worded. Load turns the two names of a file row into numbers and stores the
 * row through Set. The queries start from an item type or a use skill, convert it to the table's
 * own numbering and compare the level with the entry's master level. Both text methods check the
 * entry before they call WriteText, which checks nothing itself.
 */
#include "common/records/cltWeaponSkillMaster.h"

#include <cstring>

#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/NTextTable.h"
#include "NLib/cltCommonLogic.h"
#include "common/records/FixedText.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/records/cltSkillManager.h"
#include "platform/ErrorSink.h"

namespace {

// Names as the data file spells them (the weapon names lack the second 'A').
constexpr const char* kMasterWeaponNames[MAX_MASTERWEAPON_TYPE + 1] = {
    nullptr,
    "SKILLMSTER_WEAPONTYPE_SWORD",
    "SKILLMSTER_WEAPONTYPE_SPEAR",
    "SKILLMSTER_WEAPONTYPE_BOW",
    "SKILLMSTER_WEAPONTYPE_AXE",
    "SKILLMSTER_WEAPONTYPE_GUN",
    "SKILLMSTER_WEAPONTYPE_STAFF",
};

// A name's position is its SKILLMASTER_ number, so the order must match the enum. Raising the
// maximum without adding a name would leave a null at the end for IndexOfName to compare.
constexpr const char* kMasterAbilityNames[MAX_SKILLMASTER_ABILITY + 1] = {
    nullptr,
    "SKILLMASTER_PHYSICALATTACK",
    "SKILLMASTER_PHYSICALDEFENSE",
    "SKILLMASTER_PHYSICALDODGE",
    "SKILLMASTER_PHYSICALHIT",
    "SKILLMASTER_MAGICALATTACK",
    "SKILLMASTER_MAGICALDEFENSE",
    "SKILLMASTER_MAGICALDODGE",
    "SKILLMASTER_MAGICALHIT",
    "SKILLMASTER_STR",
    "SKILLMASTER_HAND",
    "SKILLMASTER_DEX",
    "SKILLMASTER_MAG",
    "SKILLMASTER_WIS",
    "SKILLMASTER_VIT",
    "SKILLMASTER_LUCK",
    "SKILLMASTER_CRITICAL",
    "SKILLMASTER_ATTACKRANGE",
    "SKILLMASTER_ATTACKINTERVAL",
};

// The search starts at 1 because slot 0 is null and strcmp needs a string; that frees 0 to mean
// "not found".
template <size_t N>
SI32 IndexOfName(const char* const (&names)[N], const char* name) {
    if (!name) return 0;
    for (size_t i = 1; i < N; ++i)
        if (std::strcmp(names[i], name) == 0) return static_cast<SI32>(i);
    return 0;
}

}  // namespace

SI32 GetUseWeaponSkill(SI32 itemType) {
    switch (itemType) {
        case ITEMTYPE_SWORD: return SKILL_USESWORD1;
        case ITEMTYPE_SPEAR: return SKILL_USESPEAR1;
        case ITEMTYPE_AXE: return SKILL_USEAXE1;
        case ITEMTYPE_BOW: return SKILL_USEBOW1;
        case ITEMTYPE_GUN: return SKILL_USEGUN1;
        case ITEMTYPE_STAFF: return SKILL_USESTAFF1;
        default: return 0;
    }
}

SI32 GetMasterTypeOfUseSkill(SI32 useSkill) {
    switch (useSkill) {
        case SKILL_USESWORD1: return MASTERWEAPON_SWORD;
        case SKILL_USESPEAR1: return MASTERWEAPON_SPEAR;
        case SKILL_USEBOW1: return MASTERWEAPON_BOW;
        case SKILL_USEAXE1: return MASTERWEAPON_AXE;
        case SKILL_USEGUN1: return MASTERWEAPON_GUN;
        case SKILL_USESTAFF1: return MASTERWEAPON_STAFF;
        default: return MASTERWEAPON_NONE;
    }
}

SI32 GetMasterWeaponTypeFromName(const char* name) { return IndexOfName(kMasterWeaponNames, name); }
SI32 GetMasterAbilityFromName(const char* name) { return IndexOfName(kMasterAbilityNames, name); }

// Must agree with going through the use skill. An axe is item type 3 and use skill 19, and both
// ways give master type 4; a bow is 4 and 18, and both give 3.
SI32 cltWeaponSkillMaster::GetMasterTypeOfItemType(SI32 itemType) {
    switch (itemType) {
        case ITEMTYPE_SWORD: return MASTERWEAPON_SWORD;
        case ITEMTYPE_SPEAR: return MASTERWEAPON_SPEAR;
        case ITEMTYPE_AXE: return MASTERWEAPON_AXE;
        case ITEMTYPE_BOW: return MASTERWEAPON_BOW;
        case ITEMTYPE_GUN: return MASTERWEAPON_GUN;
        case ITEMTYPE_STAFF: return MASTERWEAPON_STAFF;
        default: return MASTERWEAPON_NONE;
    }
}

// Load does not call this, so on a repeated load a weapon type the file no longer names keeps its
// entry.
void cltWeaponSkillMaster::Clear() {
    for (auto& e : m_entries) e = cltWeaponSkillMasterEntry{};
}

// Refusing type 0 keeps entry 0 empty, which is what GetEntry(0) returns. A later row for the same
// type replaces the earlier one.
void cltWeaponSkillMaster::Set(SI32 type, SI16 level, SI16 ability, SI32 value) {
    if (type < 1 || type > MAX_MASTERWEAPON_TYPE) return;
    m_entries[type].siMasterLevel = level;
    m_entries[type].siAbility = ability;
    m_entries[type].siValue = value;
}

const cltWeaponSkillMasterEntry* cltWeaponSkillMaster::GetEntry(SI32 type) const {
    if (type < 0 || type > MAX_MASTERWEAPON_TYPE) return nullptr;
    return &m_entries[type];
}

bool cltWeaponSkillMaster::Load() {
    TextTableReader table;
    const bool container = pclClient && pclClient->IsWhereServiceArea(255);
    if (!(container ? table.LoadNCRFile(kFileName) : table.LoadFile(kFileName))) {
        // a box would stop the server, which has no one to read it
        if (!pclClient || pclClient->siProgramMode != PROGRAMMODE_SERVER)
            platform::ShowError("Error", "WeaponSkillMaster Load Error");
        return false;
    }

    char weaponName[64] = {};
    char abilityName[64] = {};
    SI32 level = 0;
    SI32 value = 0;
    const TextTableColumn columns[] = {
        {TEXTTABLE_TEXT, weaponName, sizeof weaponName},
        {TEXTTABLE_TEXT, abilityName, sizeof abilityName},
        {TEXTTABLE_INT32, &level, 4},
        {TEXTTABLE_INT32, &value, 4},
        {TEXTTABLE_END, nullptr, 0},
    };
    table.SetColumns(columns);
    while (!table.IsEnd()) {
        if (!table.ReadRow()) continue;
        const SI32 type = GetMasterWeaponTypeFromName(weaponName);
        // An unknown weapon name gives 0 and its row is skipped, while an unknown ability name is
        // stored as 0, which the text methods refuse.
        if (type < 1 || type > MAX_MASTERWEAPON_TYPE) continue;
        Set(type, static_cast<SI16>(level), static_cast<SI16>(GetMasterAbilityFromName(abilityName)), value);
    }
    return true;
}

SI32 cltWeaponSkillMaster::GetReachedMasterType(SI32 itemType, SI32 level) const {
    if (level <= 0) return MASTERWEAPON_NONE;
    const SI32 type = GetMasterTypeOfItemType(itemType);
    if (type == MASTERWEAPON_NONE) return MASTERWEAPON_NONE;
    const cltWeaponSkillMasterEntry& e = m_entries[type];
    // An unfilled entry has master level 0, which any positive level would reach, hence the
    // IsEmpty test. With a master level of 30 for axes, item type 3 gives 0 at level 29 and 4 at
    // level 30.
    if (e.IsEmpty() || level < e.siMasterLevel) return MASTERWEAPON_NONE;
    return type;
}

// No IsEmpty test is needed here: an unfilled entry has the value 0, the same answer as no bonus.
SI32 cltWeaponSkillMaster::GetMasterValue(SI32 itemType, SI32 level, SI32 ability) const {
    const SI32 type = GetMasterTypeOfItemType(itemType);
    if (type == MASTERWEAPON_NONE) return 0;
    const cltWeaponSkillMasterEntry& e = m_entries[type];
    if (level < e.siMasterLevel || e.siAbility != ability) return 0;
    return e.siValue;
}

// Fills "#emblem#" and "#ability#" of the template for the entry of a master type whose ability the
// caller has checked, and copies the result out.
bool cltWeaponSkillMaster::WriteText(SI32 masterType, const char* tmpl, char* buffer, SI32 size) const {
    const cltWeaponSkillMasterEntry& e = m_entries[masterType];
    Text256 emblem;
    // Type 4 reads text 9805 + 4 - 1 = 9808. The emblem, ability and information texts adjoin, so
    // a number out of range would fetch a wrong text: ability 0 would read 9810, the staff emblem.
    emblem.Copy(GetTxtFromMgr(TEXT_MASTER_EMBLEM_FIRST + masterType - 1));
    Text256 ability;
    ability.Copy(GetTxtFromMgr(TEXT_MASTER_ABILITY_FIRST + e.siAbility - 1));
    // The value goes in before the ability text is placed in the template, so a "#value#" in the
    // template itself is not filled.
    ability.Replace("#value#", IntToText(e.siValue));

    Text512 text;
    text.Copy(tmpl);
    text.Replace("#emblem#", emblem.Get());
    text.Replace("#ability#", ability.Get());
    CopyStringN(buffer, text.Get(), size);
    return true;
}

// On false the buffer is left as it was, so the caller must not show it without checking the
// result.
bool cltWeaponSkillMaster::GetMasterText(SI32 itemType, SI32 level, char* buffer, SI32 size) const {
    if (level <= 0 || !buffer || size <= 0) return false;
    const SI32 type = GetMasterTypeOfItemType(itemType);
    if (type < 1 || type > MAX_MASTERWEAPON_TYPE) return false;
    const cltWeaponSkillMasterEntry& e = m_entries[type];
    if (e.IsEmpty() || level < e.siMasterLevel) return false;
    if (e.siAbility < 1 || e.siAbility > MAX_SKILLMASTER_ABILITY) return false;
    return WriteText(type, "#emblem# : #ability#", buffer, size);
}

bool cltWeaponSkillMaster::GetMasterInfoText(SI32 useSkill, SI32 level, char* buffer, SI32 size) const {
    if (level <= 0 || !buffer || size <= 0) return false;
    const SI32 type = GetMasterTypeOfUseSkill(useSkill);
    if (type < 1 || type > MAX_MASTERWEAPON_TYPE) return false;
    const cltWeaponSkillMasterEntry& e = m_entries[type];
    // An exact match, unlike GetMasterText: with a master level of 30, levels 29 and 31 both give
    // false. An unfilled entry fails too, since its 0 never equals a positive level.
    if (level != e.siMasterLevel) return false;
    if (e.siAbility < 1 || e.siAbility > MAX_SKILLMASTER_ABILITY) return false;
    Text512 tmpl;
    tmpl.Copy(GetTxtFromMgr(TEXT_MASTER_INFO));
    // Only the level is filled here; WriteText replaces the other two marks.
    tmpl.Replace("#skilllevel#", IntToText(e.siMasterLevel));
    return WriteText(type, tmpl.Get(), buffer, size);
}
