/*
 * Builds the skill table from the constant rows below and the limit file, then answers lookups on
 * it. Init clears everything, registers types and skills, and only then reads the limit file,
 * because its rows are matched to registered codes and written into level records that AddSkill
 * has allocated. The sixty mixed skills are not written out as rows but derived once from the
 * weapon pairs; both registration and the file-name lookup use that one list, so their numbers
 * agree. A mixed skill takes its learning values from the fight skill it copies, which the level
 * queries reach through its parent number. Lookups answer null, 0 or false for a skill that is not
 * registered.
 */
#include "common/records/cltSkillManager.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "NLib/NString.h"
#include "NLib/NotBuilt.h"
#include "NLib/NTextMgr.h"
#include "NLib/NTextTable.h"
#include "NLib/cltCommonLogic.h"
#include "common/records/FixedText.h"
#include "common/records/SkillLevelUpExp.h"
#include "platform/ErrorSink.h"

namespace {

struct SkillTypeRow {
    SI32 number;
    const char* code;
    // Number of a text, not the text itself: it is looked up when RegisterSkills runs, so the text
    // manager must be filled by then.
    SI32 nameText;
    SI32 flag;
};

constexpr SkillTypeRow kSkillTypes[] = {
    {SKILLTYPE_WEAR, "SKILLTYPE_WEAR", 2843, 1},
    {SKILLTYPE_MAKEWEAPON, "SKILLTYPE_MAKEWEAPON", 2844, 1},
    {SKILLTYPE_ACCESSARY, "SKILLTYPE_ACCESSARY", 2845, 1},
    {SKILLTYPE_USEWEAPON, "SKILLTYPE_USEWEAPON", 2846, 1},
    {SKILLTYPE_MAKETOOL, "SKILLTYPE_MAKETOOL", 2847, 1},
    {SKILLTYPE_SEA, "SKILLTYPE_SEA", 2848, 1},
    {SKILLTYPE_HARVEST, "SKILLTYPE_HARVEST", 2849, 1},
    {SKILLTYPE_ETC, "SKILLTYPE_ETC", 2850, 1},
    {SKILLTYPE_FIGHT, "SKILLTYPE_FIGHT", 5138, 0},
};

struct SkillRow {
    SI32 unique;
    const char* code;
    // A SKILLTYPE_ number, written as a bare figure in the rows: 9 is SKILLTYPE_FIGHT.
    SI32 type;
    SI32 flags;
    SI32 maxLevel;
    // Skill number of the first-tier fight skill on a second-tier row (37 names 36), 0 on the
    // other rows. Mixed skills do not inherit it; their parent is the copied skill itself.
    SI32 parent;
    SI32 icon;
    SI32 nameText;
    SI32 explanation;
    // Not 0 binds the skill to a weapon; unless the type is SKILLTYPE_USEWEAPON, AddSkill then
    // allocates its level records.
    SI32 weapon;
};

// Registered in this order; the artifact skill comes last and only under its country switch.
constexpr SkillRow kSkills[] = {
    {SKILL_MAKEMED, "MAKEMED", 7, 1, 30, 0, 0, 2851, 85, 0},
    {SKILL_MAKEFOOD, "MAKEFOOD", 7, 1, 30, 0, 1, 2842, 86, 0},
    {SKILL_MAKEARMOUR1, "MAKEARMOUR1", 1, 1, 30, 0, 2, 2852, 87, 0},
    {SKILL_MAKEHELMET1, "MAKEHELMET1", 1, 1, 30, 0, 3, 2853, 88, 0},
    {SKILL_MAKESWORD1, "MAKESWORD1", 2, 1, 30, 0, 4, 2854, 89, 0},
    {SKILL_MAKESPEAR1, "MAKESPEAR1", 2, 1, 30, 0, 5, 2855, 90, 0},
    {SKILL_MAKEAXE1, "MAKEAXE1", 2, 1, 30, 0, 6, 2856, 91, 0},
    {SKILL_MAKESTAFF1, "MAKESTAFF1", 2, 1, 30, 0, 7, 2857, 92, 0},
    {SKILL_MAKEBOW1, "MAKEBOW1", 2, 1, 30, 0, 8, 2858, 93, 0},
    {SKILL_MAKEGUN1, "MAKEGUN1", 2, 1, 30, 0, 9, 2859, 94, 0},
    {SKILL_MAKESHOES1, "MAKESHOES", 3, 1, 30, 0, 10, 2861, 95, 0},
    {SKILL_MAKEBELT1, "MAKEBELT1", 3, 1, 30, 0, 11, 2862, 96, 0},
    {SKILL_USESWORD1, "USESWORD1", 4, 0, 30, 0, 15, 2865, 100, SKILLWEAPON_SWORD},
    {SKILL_USESPEAR1, "USESPEAR1", 4, 0, 30, 0, 16, 2866, 101, SKILLWEAPON_SPEAR},
    {SKILL_USEBOW1, "USEBOW1", 4, 0, 30, 0, 17, 2869, 102, SKILLWEAPON_BOW},
    {SKILL_USEAXE1, "USEAXE1", 4, 0, 30, 0, 18, 2867, 103, SKILLWEAPON_AXE},
    {SKILL_USEGUN1, "USEGUN1", 4, 0, 30, 0, 19, 2870, 104, SKILLWEAPON_GUN},
    {SKILL_USESTAFF1, "USESTAFF1", 4, 0, 30, 0, 20, 2868, 105, SKILLWEAPON_STAFF},
    {SKILL_SUMMON, "SUMMON", 8, 1, 30, 0, 21, 2878, 117, 0},
    {SKILL_FISH, "FISH", 6, 1, 20, 0, 22, 2881, 107, 0},
    {SKILL_HORSETRAINING, "HORSETRAINING1", 8, 1, 30, 0, 25, 2876, 110, 0},
    {SKILL_MAKEIRON1, "MAKEIRON1", 5, 1, 30, 0, 26, 2871, 111, 0},
    {SKILL_CAPTURE, "CAPTURE", 8, 1, 30, 0, 30, 2877, 114, 0},
    {SKILL_FARM, "FARM", 7, 1, 30, 0, 33, 2883, 119, 0},
    {SKILL_MINE, "MINE", 7, 1, 30, 0, 33, 2884, 120, 0},
    {SKILL_SWORD_INCDR, "SWORD_INCDR", 9, 0, 5, 0, 15, 5132, 5145, SKILLWEAPON_SWORD},
    {SKILL_SWORD_INCVIT, "SWORD_INCVIT", 9, 0, 5, 36, 15, 5131, 5144, SKILLWEAPON_SWORD},
    {SKILL_SPEAR_INCAC, "SPEAR_INCAC", 9, 0, 5, 0, 16, 5133, 5146, SKILLWEAPON_SPEAR},
    {SKILL_SPEAR_DOUBLEAT, "SPEAR_DOUBLEAT", 9, 0, 5, 39, 16, 5136, 5149, SKILLWEAPON_SPEAR},
    {SKILL_AXE_DECGAP, "AXE_DECGAP", 9, 0, 5, 0, 18, 5134, 5147, SKILLWEAPON_AXE},
    {SKILL_AXE_INDURE, "AXE_INDURE", 9, 0, 5, 42, 18, 5199, 5203, SKILLWEAPON_AXE},
    {SKILL_BOW_DRAIN, "BOW_DRAIN", 9, 0, 5, 0, 17, 5126, 5139, SKILLWEAPON_BOW},
    {SKILL_BOW_INCRANGE, "BOW_INCRANGE", 9, 0, 5, 45, 17, 5130, 5143, SKILLWEAPON_BOW},
    {SKILL_GUN_INCPHYAR, "GUN_INCPHYAR", 9, 0, 5, 0, 19, 5200, 5204, SKILLWEAPON_GUN},
    {SKILL_GUN_DECMAGDELAY, "GUN_DECMAGDELAY", 9, 0, 5, 48, 19, 5137, 5150, SKILLWEAPON_GUN},
    {SKILL_STAFF_INCMAG, "STAFF_INCMAG", 9, 0, 5, 0, 20, 5135, 5148, SKILLWEAPON_STAFF},
    {SKILL_STAFF_DECUSEMANA, "STAFF_DECUSEMANA", 9, 0, 5, 51, 20, 5201, 5205, SKILLWEAPON_STAFF},
    {SKILL_MAKETOOL1, "MAKETOOL1", 5, 1, 30, 0, 27, 5774, 121, 0},
};
// Kept apart from kSkills so that the registering loop needs no special case for the switch.
constexpr SkillRow kArtifactSkill = {SKILL_ARTIFACT, "ARTFACT", 8, 1, 30, 0, 35, 8225, 8226, 0};

// The weapons in the order of the mixed-skill blocks, each with its pair of fight skills.
struct MixedWeapon {
    const char* name;
    SI32 weapon;
    SI32 first;
    SI32 second;
};
// The row order decides the mixed skills' numbers, and person records index their entries by skill
// number. Moving a row would make stored levels belong to other skills. The order differs from the
// SKILLWEAPON_ values: staff is 4 there but stands last here.
constexpr MixedWeapon kMixedWeapons[] = {
    {"SWORD", SKILLWEAPON_SWORD, SKILL_SWORD_INCDR, SKILL_SWORD_INCVIT},
    {"SPEAR", SKILLWEAPON_SPEAR, SKILL_SPEAR_INCAC, SKILL_SPEAR_DOUBLEAT},
    {"AXE", SKILLWEAPON_AXE, SKILL_AXE_DECGAP, SKILL_AXE_INDURE},
    {"BOW", SKILLWEAPON_BOW, SKILL_BOW_DRAIN, SKILL_BOW_INCRANGE},
    {"GUN", SKILLWEAPON_GUN, SKILL_GUN_INCPHYAR, SKILL_GUN_DECMAGDELAY},
    {"STAFF", SKILLWEAPON_STAFF, SKILL_STAFF_INCMAG, SKILL_STAFF_DECUSEMANA},
};
// Must equal the number of rows above: the array in MixedSkillList is sized from this constant,
// while its loops run over the rows.
constexpr SI32 kMixedWeaponCount = 6;
// The 10 is two tiers times the five other weapons, so 6 * 10 = 60 fills 56..115 exactly. A
// seventh weapon would need 7 * 2 * 6 = 84 numbers, so the factor has to change along with the
// count.
static_assert(SKILL_MIXED_LAST - SKILL_MIXED_FIRST + 1 == kMixedWeaponCount * 10);

// Searches the constant rows, not a manager, so it works before anything is registered and finds
// the artifact skill whatever its switch says.
const SkillRow* FindSkillRow(SI32 unique) {
    for (const SkillRow& r : kSkills)
        if (r.unique == unique) return &r;
    return unique == kArtifactSkill.unique ? &kArtifactSkill : nullptr;
}

// One mixed skill: the own weapon, the copied fight skill and its tier flag.
struct MixedSkill {
    SI32 unique;
    // This pointer and the next one lead into the constant tables above, which live as long as the
    // program; nothing here owns them.
    const MixedWeapon* own;
    const SkillRow* copied;
    SI32 flags;
    char code[SKILL_TEXT_SIZE];
};

// The sixty mixed skills: per own weapon the first-tier skills of the five others, then their
// second-tier skills, the others taken in block order.
struct MixedSkillList {
    MixedSkill skills[kMixedWeaponCount * 10];
    // Numbers follow from the loop order. Own weapon sword gives 56..60 for the first skills of
    // spear, axe, bow, gun and staff, then 61..65 for their second skills; own weapon spear starts
    // at 66 with the sword's first skill. So 56 is SWORD_SPEAR_INCAC and 61 is
    // SWORD_SPEAR_DOUBLEAT.
    MixedSkillList() {
        SI32 n = 0;
        for (const MixedWeapon& own : kMixedWeapons) {
            for (SI32 tier = 0; tier < 2; ++tier) {
                for (const MixedWeapon& other : kMixedWeapons) {
                    // Comparing addresses works because both loops take references into the same
                    // array. Without the skip there would be 6 * 2 * 6 = 72 entries for an array
                    // of 60.
                    if (&other == &own) continue;
                    MixedSkill& m = skills[n];
                    m.unique = SKILL_MIXED_FIRST + n;
                    m.own = &own;
                    m.copied = FindSkillRow(tier == 0 ? other.first : other.second);
                    m.flags = tier == 0 ? SKILLATB_MIXED_FIRST : SKILLATB_MIXED_SECOND;
                    // The result of FindSkillRow is used unchecked: every skill named in
                    // kMixedWeapons must have a row in kSkills.
                    std::snprintf(m.code, sizeof m.code, "%s_%s", own.name, m.copied->code);
                    ++n;
                }
            }
        }
    }
};

// Built on the first call and then shared, so every manager and every name lookup sees the same
// numbers and codes.
const MixedSkillList& MixedSkills() {
    static const MixedSkillList list;
    return list;
}

// Data-file names that are not "SKILL_" and a registered code.
struct NamedSkill {
    const char* name;
    SI32 unique;
};
constexpr NamedSkill kFileNames[] = {
    {"SKILL_MAKEMED", SKILL_MAKEMED},
    {"SKILL_MAKEFOOD", SKILL_MAKEFOOD},
    {"SKILL_MAKEARMOUR1", SKILL_MAKEARMOUR1},
    {"SKILL_MAKEHELMET1", SKILL_MAKEHELMET1},
    {"SKILL_MAKESWORD1", SKILL_MAKESWORD1},
    {"SKILL_MAKESPEAR1", SKILL_MAKESPEAR1},
    {"SKILL_MAKEAXE1", SKILL_MAKEAXE1},
    {"SKILL_MAKESTAFF1", SKILL_MAKESTAFF1},
    {"SKILL_MAKEBOW1", SKILL_MAKEBOW1},
    {"SKILL_MAKEGUN1", SKILL_MAKEGUN1},
    {"SKILL_MAKESHOES1", SKILL_MAKESHOES1},
    {"SKILL_MAKEBELT1", SKILL_MAKEBELT1},
    {"SKILL_MAKEDRESS1", SKILL_MAKEDRESS1},
    {"SKILL_USESWORD1", SKILL_USESWORD1},
    {"SKILL_USESPEAR1", SKILL_USESPEAR1},
    {"SKILL_USEBOW1", SKILL_USEBOW1},
    {"SKILL_USEAXE1", SKILL_USEAXE1},
    {"SKILL_USEGUN1", SKILL_USEGUN1},
    {"SKILL_USESTAFF1", SKILL_USESTAFF1},
    {"SKILL_SUMMON", SKILL_SUMMON},
    {"SKILL_FISH", SKILL_FISH},
    {"SKILL_HORSETRAINING", SKILL_HORSETRAINING},
    {"SKILL_MAKEIRON1", SKILL_MAKEIRON1},
    {"SKILL_CAPTURE", SKILL_CAPTURE},
    {"SKILL_MAKEHAT1", SKILL_MAKEHAT1},
    {"SKILL_FARM", SKILL_FARM},
    {"SKILL_MINE", SKILL_MINE},
    {"SKILL_SWORD_INCDR", SKILL_SWORD_INCDR},
    {"SKILL_SWORD_INCVIT", SKILL_SWORD_INCVIT},
    {"SKILL_SWORD_INCMAGAT", SKILL_SWORD_INCMAGAT},
    {"SKILL_SPEAR_INCAC", SKILL_SPEAR_INCAC},
    {"SKILL_SPEAR_DOUBLEAT", SKILL_SPEAR_DOUBLEAT},
    {"SKILL_SPEAR_INCMAGAT", SKILL_SPEAR_INCMAGAT},
    {"SKILL_AXE_DECGAP", SKILL_AXE_DECGAP},
    {"SKILL_AXE_INDURE", SKILL_AXE_INDURE},
    {"SKILL_AXE_INCCRI", SKILL_AXE_INCCRI},
    {"SKILL_BOW_DRAIN", SKILL_BOW_DRAIN},
    {"SKILL_BOW_INCRANGE", SKILL_BOW_INCRANGE},
    {"SKILL_BOW_INCMAGAT", SKILL_BOW_INCMAGAT},
    {"SKILL_GUN_INCPHYAR", SKILL_GUN_INCPHYAR},
    {"SKILL_GUN_DECMAGDELAY", SKILL_GUN_DECMAGDELAY},
    {"SKILL_GUN_INCWEAAT", SKILL_GUN_INCWEAAT},
    {"SKILL_STAFF_INCMAG", SKILL_STAFF_INCMAG},
    {"SKILL_STAFF_DECUSEMANA", SKILL_STAFF_DECUSEMANA},
    {"SKILL_STAFF_INCMAGAT", SKILL_STAFF_INCMAGAT},
    {"SKILL_MAKETOOL1", SKILL_MAKETOOL1},
    {"SKILL_ARTIFACT", SKILL_ARTIFACT},
    {"ALL_MAKESKILL_UNIQUE", ALL_MAKESKILL_UNIQUE},
    {"ALL_WEAPONSKILL_UNIQUE", ALL_WEAPONSKILL_UNIQUE},
    {"ALL_PRODUCTSKILL_UNIQUE", ALL_PRODUCTSKILL_UNIQUE},
    {"ALL_ALLSKILL_UNIQUE", ALL_ALLSKILL_UNIQUE},
};

// Leaves out slot 0, which means "no skill", and also the group numbers 121..124, so a group
// passed to a skill lookup finds nothing.
bool InRange(SI32 skill) { return skill >= 1 && skill < MAX_SKILL_NUMBER; }

}  // namespace

// Needs no manager, so a number returned here is no proof of a registered skill: SKILL_MAKEDRESS1
// gives 14, for which GetSkillInfo has nothing. The match is exact and case-sensitive.
SI32 GetSkillUniqueFromName(const char* name) {
    if (!name || !*name) return 0;
    for (const NamedSkill& n : kFileNames)
        if (std::strcmp(n.name, name) == 0) return n.unique;
    // Mixed codes are stored without the prefix, so the comparison starts after its six
    // characters: SKILL_SWORD_SPEAR_INCAC is compared as SWORD_SPEAR_INCAC and gives 56.
    if (std::strncmp(name, "SKILL_", 6) == 0)
        for (const MixedSkill& m : MixedSkills().skills)
            if (std::strcmp(m.code, name + 6) == 0) return m.unique;
    return 0;
}

const cltWeaponSkillInfo* cltSkillInfo::GetLevelRecord(SI32 level) const {
    if (!pclWeaponSkillInfo || level < 1 || level > siMaxSkillLevel) return nullptr;
    // Levels count from 1 and the array from 0: level 3 is element 2. The array has
    // siMaxSkillLevel elements, so that field must not grow after AddSkill.
    return &pclWeaponSkillInfo[level - 1];
}

// The writing twin, through which LoadSkillLimitInfo fills the records; GetSkillInfo hands out
// const pointers, so its callers get the read-only one.
cltWeaponSkillInfo* cltSkillInfo::GetLevelRecord(SI32 level) {
    if (!pclWeaponSkillInfo || level < 1 || level > siMaxSkillLevel) return nullptr;
    return &pclWeaponSkillInfo[level - 1];
}

cltSkillManager::~cltSkillManager() { Clear(); }

// Frees every type, skill and level record, so pointers obtained earlier from GetSkillInfo,
// GetSkillTypeInfo or GetLevelRecord dangle after this or after another Init.
void cltSkillManager::Clear() {
    for (auto& s : m_skills) s.reset();
    for (auto& t : m_types) t.reset();
    clWeaponSkillMaster.Clear();
}

bool cltSkillManager::Init() {
    Clear();
    bool ok = clWeaponSkillMaster.Load();
    RegisterSkills();
    // The loader stands left of && so that it runs even when an earlier file failed; with ok
    // first, one failure would skip the remaining files.
    ok = LoadSkillLevelUpExp() && ok;
    ok = LoadSkillLimitInfo() && ok;
    return ok;
}

// Takes the first free slot and returns it, or 0 when slots 1..14 are full. The slot is not the
// type number, and a number already present is not refused, so a repeated call adds a second
// entry.
SI32 cltSkillManager::AddSkillType(SI32 number, const char* code, const char* name, SI32 flag) {
    for (SI32 slot = 1; slot < MAX_SKILLTYPE_NUMBER; ++slot) {
        if (m_types[slot]) continue;
        auto type = std::make_unique<cltSkillTypeInfo>();
        type->siSkillType = number;
        CopyStringN(type->szCode, code, SKILL_TEXT_SIZE);
        CopyStringN(type->szName, name ? name : "NoSkillTypeName", SKILL_TEXT_SIZE);
        type->siFlag = flag;
        m_types[slot] = std::move(type);
        return slot;
    }
    return 0;
}

// Turns a type number into a slot, which is what GetSkillTypeInfo expects. With duplicates the
// lowest slot wins.
SI32 cltSkillManager::FindSkillTypeSlot(SI32 number) const {
    for (SI32 slot = 1; slot < MAX_SKILLTYPE_NUMBER; ++slot)
        if (m_types[slot] && m_types[slot]->siSkillType == number) return slot;
    return 0;
}

SI32 cltSkillManager::FindSkillTypeSlotByCode(const char* code) const {
    if (!code) return 0;
    for (SI32 slot = 1; slot < MAX_SKILLTYPE_NUMBER; ++slot)
        if (m_types[slot] && std::strcmp(m_types[slot]->szCode, code) == 0) return slot;
    return 0;
}

const cltSkillTypeInfo* cltSkillManager::GetSkillTypeInfo(SI32 slot) const {
    if (slot < 1 || slot >= MAX_SKILLTYPE_NUMBER) return nullptr;
    return m_types[slot].get();
}

SI32 cltSkillManager::AddSkill(SI32 unique, SI32 type, SI32 flags, const char* code, const char* name,
                               SI32 maxLevel, SI32 parent, SI32 icon, SI32 explanation, SI32 weapon) {
    // The first registration of a number stands; a later one changes nothing and returns 0.
    if (!InRange(unique) || m_skills[unique]) return 0;
    auto info = std::make_unique<cltSkillInfo>();
    info->siUnique = unique;
    info->siParentRef = parent;
    info->siSkillType = type;
    info->siWeaponType = weapon;
    info->siMaxSkillLevel = maxLevel;
    info->siSkillAtb = flags;
    info->siBitmapIndex = icon;
    CopyStringN(info->szName, name ? name : "NoNameSkill", SKILL_TEXT_SIZE);
    CopyStringN(info->szCode, code ? code : "NOCodeSkill", SKILL_TEXT_SIZE);
    info->siExplainUnique = explanation;
    // Use skills have a weapon but are the yardstick for the others' conditions, so they get no
    // records. Mixed skills do get five of their own, though the mixed-skill queries read the
    // parent's.
    if (weapon != 0 && type != SKILLTYPE_USEWEAPON && maxLevel > 0) {
        info->pclWeaponSkillInfo = std::make_unique<cltWeaponSkillInfo[]>(static_cast<size_t>(maxLevel));
    }
    m_skills[unique] = std::move(info);
    return unique;
}

// Expects empty tables, as Init leaves them: the nine types then land in slots 1..9, equal to
// their numbers. Run again without Clear, the skills would be refused but the types would take
// further slots.
void cltSkillManager::RegisterSkills() {
    for (const SkillTypeRow& t : kSkillTypes) AddSkillType(t.number, t.code, GetTxtFromMgr(t.nameText), t.flag);

    auto add = [this](const SkillRow& r) {
        AddSkill(r.unique, r.type, r.flags, r.code, GetTxtFromMgr(r.nameText), r.maxLevel, r.parent, r.icon,
                 r.explanation, r.weapon);
    };
    for (const SkillRow& r : kSkills) add(r);
    // With the switch off slot 55 stays empty and GetSkillInfo(55) is null, although the file name
    // SKILL_ARTIFACT still resolves to 55.
    if (Switch(Switch_Artifact)) add(kArtifactSkill);

    for (const MixedSkill& m : MixedSkills().skills) {
        const SkillRow& c = *m.copied;
        // Name, icon and explanation are the copied skill's, the weapon is the learner's own.
        // Skill 56 gets parent 39 and icon 16 from the spear row, but weapon SKILLWEAPON_SWORD.
        AddSkill(m.unique, SKILLTYPE_FIGHT, m.flags, m.code, GetTxtFromMgr(c.nameText), MAX_WEAPONSKILL_LEVEL,
                 c.unique, c.icon, c.explanation, m.own->weapon);
    }
}

bool cltSkillManager::LoadSkillLimitInfo() {
    TextTableReader table;
    // Without a main object the plain LoadFile path is taken, and a failure there does show the
    // box.
    const bool container = pclClient && pclClient->IsWhereServiceArea(255);
    if (!(container ? table.LoadNCRFile(kLimitFileName) : table.LoadFile(kLimitFileName))) {
        // a box would stop the server, which has no one to read it
        if (!pclClient || pclClient->siProgramMode != PROGRAMMODE_SERVER)
            platform::ShowError("Error", "SkillLimitInfoLoad Error");
        return false;
    }

    char code[36] = {};
    char otherCode[36] = {};
    SI32 level = 0, requiredLevel = 0, weaponLevel = 0, otherLevel = 0, points = 0, money = 0;
    SI32 value = 0, mixedAllowed = 0, mixedLevel = 0, mixedWeaponLevel = 0, mixedItem = 0, mixedCount = 0;
    // The entries hold the addresses of the locals above, in the file's column order. ReadRow
    // delivers each row into those same variables, so a row's values must be copied out before the
    // next read.
    const TextTableColumn columns[] = {
        {TEXTTABLE_TEXT, code, sizeof code},
        {TEXTTABLE_INT32, &level, 4},
        {TEXTTABLE_INT32, &requiredLevel, 4},
        {TEXTTABLE_INT32, &weaponLevel, 4},
        {TEXTTABLE_TEXT, otherCode, sizeof otherCode},
        {TEXTTABLE_INT32, &otherLevel, 4},
        {TEXTTABLE_INT32, &points, 4},
        {TEXTTABLE_INT32, &money, 4},
        {TEXTTABLE_INT32, &value, 4},
        {TEXTTABLE_INT32, &mixedAllowed, 4},
        {TEXTTABLE_INT32, &mixedLevel, 4},
        {TEXTTABLE_INT32, &mixedWeaponLevel, 4},
        {TEXTTABLE_INT32, &mixedItem, 4},
        {TEXTTABLE_INT32, &mixedCount, 4},
        {TEXTTABLE_END, nullptr, 0},
    };
    table.SetColumns(columns);
    while (!table.IsEnd()) {
        if (!table.ReadRow()) continue;
        if (!code[0]) continue;
        // Codes are compared in their registered form, without the SKILL_ prefix; a row with an
        // unknown code is passed over without an error. A number found here always has a filled
        // slot, which is why m_skills[skill] is used unchecked below.
        const SI32 skill = FindSkillByCode(code);
        if (skill == 0) continue;
        cltWeaponSkillInfo* record = m_skills[skill]->GetLevelRecord(level);
        // Null for skills without records, such as the making and use skills, and for levels
        // beyond the maximum; such rows are ignored. When two rows name the same skill and level,
        // the later one overwrites the earlier.
        if (!record) continue;
        // Also marks the record as read: CanLearnFightSkill refuses a record whose number is not
        // the skill's own.
        record->siSkillUnique = skill;
        record->siRequiredLevel = requiredLevel;
        record->siRequiredWeaponLevel = weaponLevel;
        record->siOtherSkill = FindSkillByCode(otherCode);
        record->siOtherSkillLevel = otherLevel;
        record->siSkillPoint = points;
        record->siMoney = money;
        // From here on the columns are read as 32 bits and kept as 16, so file values must stay
        // within -32768..32767; 40000 would be stored as -25536.
        record->siValue = static_cast<SI16>(value);
        record->siMixedAllowed = static_cast<SI16>(mixedAllowed);
        record->siMixedRequiredLevel = static_cast<SI16>(mixedLevel);
        record->siMixedWeaponLevel = static_cast<SI16>(mixedWeaponLevel);
        record->siMixedItem = static_cast<SI16>(mixedItem);
        record->siMixedItemCount = static_cast<SI16>(mixedCount);
    }
    return true;
}

// The range and registration check behind most queries here. The pointer stays the manager's and
// is valid until the next Clear.
const cltSkillInfo* cltSkillManager::GetSkillInfo(SI32 skill) const {
    return InRange(skill) ? m_skills[skill].get() : nullptr;
}

SI32 cltSkillManager::FindSkillByCode(const char* code) const {
    if (!code) return 0;
    for (SI32 i = 1; i < MAX_SKILL_NUMBER; ++i)
        if (m_skills[i] && std::strcmp(m_skills[i]->szCode, code) == 0) return i;
    return 0;
}

// A mixed skill shares its display name with the skill it copies. The search runs upward and fight
// skills have the lower numbers, so the name of 39 gives 39 and not 56.
SI32 cltSkillManager::FindSkillByName(const char* name) const {
    if (!name) return 0;
    for (SI32 i = 1; i < MAX_SKILL_NUMBER; ++i)
        if (m_skills[i] && std::strcmp(m_skills[i]->szName, name) == 0) return i;
    return 0;
}

SI32 cltSkillManager::GetSkillType(SI32 skill) const {
    const cltSkillInfo* info = GetSkillInfo(skill);
    return info ? info->siSkillType : 0;
}

// The limit for levels bought with points: 30 for most rows, 20 for SKILL_FISH, 5 for fight and
// mixed skills. Experience levels have one common limit, returned by GetMaxSkillLevel.
SI32 cltSkillManager::GetMaxBaseLevel(SI32 skill) const {
    const cltSkillInfo* info = GetSkillInfo(skill);
    return info ? info->siMaxSkillLevel : 0;
}

SI32 cltSkillManager::GetMaxSkillLevel() { return MAX_SKILL_EXP_LEVEL; }

SI32 cltSkillManager::GetParentSkill(SI32 skill) const {
    const cltSkillInfo* info = GetSkillInfo(skill);
    return info ? info->siParentRef : 0;
}

bool cltSkillManager::GetSkillName(SI32 skill, std::span<char> buffer) const {
    const cltSkillInfo* info = GetSkillInfo(skill);
    if (!info || buffer.empty()) return false;
    // The smaller of the two sizes is passed, so neither the destination nor the 64-byte source is
    // overrun.
    CopyStringN(buffer.data(), info->szName, static_cast<SI32>(std::min<size_t>(buffer.size(), SKILL_TEXT_SIZE)));
    return true;
}

SI32 cltSkillManager::GetUseSkillOfWeaponType(SI32 weapon) {
    switch (weapon) {
        case SKILLWEAPON_SWORD: return SKILL_USESWORD1;
        case SKILLWEAPON_SPEAR: return SKILL_USESPEAR1;
        case SKILLWEAPON_AXE: return SKILL_USEAXE1;
        case SKILLWEAPON_STAFF: return SKILL_USESTAFF1;
        case SKILLWEAPON_BOW: return SKILL_USEBOW1;
        case SKILLWEAPON_GUN: return SKILL_USEGUN1;
        default: return 0;
    }
}

// Medicine and food are registered under SKILLTYPE_HARVEST together with farming and mining, so
// they are admitted by number; admitting the whole type would let those two in as well.
bool cltSkillManager::IsSkillKindOK(SI32 skill) const {
    const cltSkillInfo* info = GetSkillInfo(skill);
    if (!info) return false;
    if (skill == SKILL_MAKEMED || skill == SKILL_MAKEFOOD) return true;
    switch (info->siSkillType) {
        case SKILLTYPE_WEAR:
        case SKILLTYPE_MAKEWEAPON:
        case SKILLTYPE_ACCESSARY:
        case SKILLTYPE_MAKETOOL: return true;
        default: return false;
    }
}

const cltSkillInfo* cltSkillManager::GetLevelSource(SI32 skill) const {
    const cltSkillInfo* info = GetSkillInfo(skill);
    // Goes up one step, and only for mixed skills. Skill 61 leads to 40, whose own parent is 39;
    // following parents further would read the first-tier skill's values instead.
    if (info && (info->siSkillAtb & SKILLATB_MIXED)) info = GetSkillInfo(info->siParentRef);
    return info;
}

// For mixed skill 56 at level 2 this returns the value in skill 39's second record. 0 stands for a
// bad level, a skill that is no fight skill and a record never filled alike.
SI32 cltSkillManager::GetWeaponSkillValue(SI32 skill, SI32 level) const {
    if (level < 1 || level > MAX_WEAPONSKILL_LEVEL) return 0;
    const cltSkillInfo* source = GetLevelSource(skill);
    if (!source || source->siSkillType != SKILLTYPE_FIGHT) return 0;
    const cltWeaponSkillInfo* record = source->GetLevelRecord(level);
    return record ? record->siValue : 0;
}

// The output is written only on success. A record that no file row filled still counts as success
// and gives 0 points.
bool cltSkillManager::GetSkillPointCost(SI32 skill, SI32 level, SI32* points) const {
    if (!points || level < 1 || level > MAX_WEAPONSKILL_LEVEL) return false;
    const cltSkillInfo* source = GetLevelSource(skill);
    if (!source || source->siSkillType != SKILLTYPE_FIGHT) return false;
    const cltWeaponSkillInfo* record = source->GetLevelRecord(level);
    if (!record) return false;
    *points = record->siSkillPoint;
    return true;
}

bool cltSkillManager::GetLearnConditionText(SI32 skill, SI32 level, std::span<char> buffer) const {
    if (buffer.empty() || level < 1 || level > MAX_WEAPONSKILL_LEVEL) return false;
    const cltSkillInfo* info = GetSkillInfo(skill);
    if (!info) return false;
    // Taken from the skill itself, not from its parent: the text for mixed skill 56 names the
    // sword's use skill, as CanLearnMixedSkill requires. A skill without a weapon gives 0 here and
    // ends in false.
    const SI32 useSkill = GetUseSkillOfWeaponType(info->siWeaponType);
    char useName[SKILL_TEXT_SIZE] = {};
    if (!InRange(useSkill) || !GetSkillName(useSkill, useName)) return false;

    const bool mixed = (info->siSkillAtb & SKILLATB_MIXED) != 0;
    const cltSkillInfo* source = mixed ? GetSkillInfo(info->siParentRef) : info;
    const cltWeaponSkillInfo* record = source ? source->GetLevelRecord(level) : nullptr;
    if (!record) return false;

    Text256 text;
    text.Copy(GetTxtFromMgr(TEXT_SKILL_COND_LEVEL));
    // Mixed and fight conditions sit side by side in the same record; the flag picks the pair that
    // the matching CanLearn method tests.
    text.Replace("#level#", IntToText(mixed ? record->siMixedRequiredLevel : record->siRequiredLevel));

    Text256 weaponLine;
    weaponLine.Copy(GetTxtFromMgr(TEXT_SKILL_COND_WEAPON));
    weaponLine.Replace("#skillname#", useName);
    weaponLine.Replace("#skilllevel#",
                       IntToText(mixed ? record->siMixedWeaponLevel : record->siRequiredWeaponLevel));
    text.Append("\r\n");
    text.Append(weaponLine.Get());

    char otherName[SKILL_TEXT_SIZE] = {};
    // GetSkillName fails for other skill 0, which leaves the line out. Mixed skills never show it,
    // since CanLearnMixedSkill does not test the other skill.
    if (!mixed && GetSkillName(record->siOtherSkill, otherName)) {
        Text256 otherLine;
        otherLine.Copy(GetTxtFromMgr(TEXT_SKILL_COND_OTHERSKILL));
        otherLine.Replace("#skillname#", otherName);
        otherLine.Replace("#skilllevel#", IntToText(record->siOtherSkillLevel));
        text.Append("\r\n");
        text.Append(otherLine.Get());
    }
    CopyStringN(buffer.data(), text.Get(), static_cast<SI32>(std::min<size_t>(buffer.size(), 256)));
    return true;
}

bool cltSkillManager::HasBonusMark(SI32 skill) const {
    const cltSkillInfo* info = GetSkillInfo(skill);
    return info && std::strncmp(info->szCode, "SKILL_MAKE", 10) == 0;
}

bool cltSkillManager::GetSkillLevelUpText(SI32, SI32, char*, SI32) const {
    NotBuilt("cltSkillManager::GetSkillLevelUpText");
    return false;
}
