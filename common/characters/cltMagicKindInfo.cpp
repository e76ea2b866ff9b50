/*
 * Joins constant tables into the name entries and answers lookups by kind, code or weapon group.
 * RegisterNames fills the entries through SetName, and FindKindByCode and GetValue read them, so
 * it has to run before those two are of use. Group and skill answers come straight from a constant
 * range table, which is why they are static and need no registration. The data rows are a separate
 * array that starts zeroed and changes through SetRecord. The kind itself is the index into both
 * arrays, so entry 0 exists but is not a valid kind.
 */
#include "common/characters/cltMagicKindInfo.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "NLib/NString.h"
#include "NLib/cltCommonLogic.h"

namespace {

// A null code marks a kind whose name is chosen at run time; RegisterNames passes over it.
struct sFixedName {
    const char* code;
    SI32 type;
};

// Kinds 1..59; the staff kinds 16..19 come from one of the two lists below.
const sFixedName kFirstNames[] = {
    {"MAGIC_SWORD_STRIKING", 33},     {"MAGIC_SWORD_AURABLADE", 31},  {"MAGIC_SWORD_POISON", 9},
    {"MAGIC_SWORD_SWORDBOMB", 27},    {"MAGIC_SPEAR_DEATHBLOW", 34},  {"MAGIC_SPEAR_POISON", 9},
    {"MAGIC_SPEAR_CURSECRITICAL", 20}, {"MAGIC_SPEAR_UPPERDRAGON", 29}, {"MAGIC_AXE_HITPOINT", 35},
    {"MAGIC_AXE_POISON", 9},          {"MAGIC_AXE_DRAIN", 11},        {"MAGIC_AXE_METEOR", 14},
    {"MAGIC_STAFF_FIREBALL", 1},      {"MAGIC_STAFF_BIGWIND", 2},     {"MAGIC_STAFF_THUNDER", 3},
    {nullptr, 0},                     {nullptr, 0},                   {nullptr, 0},
    {nullptr, 0},                     {"MAGIC_STAFF_QUICKMANA", 38},  {"MAGIC_STAFF_GAIN", 39},
    {"MAGIC_BOW_HITPOINT", 35},       {"MAGIC_BOW_TRIPLEDEATH", 32},  {"MAGIC_BOW_ICE", 10},
    {"MAGIC_BOW_TRIMETEOR", 25},      {"MAGIC_GUN_WIDEVISION", 36},   {"MAGIC_GUN_CANNON", 37},
    {"MAGIC_GUN_ICE", 10},            {"MAGIC_GUN_PALMWIND", 30},     {"MAGIC_MON_FIREBALL", 1},
    {"MAGIC_MON_BIGWIND", 2},         {"MAGIC_MON_LIGHTINGFIST", 12}, {"MAGIC_MON_THUNDER", 3},
    {"MAGIC_MON_THUNDER1", 4},        {"MAGIC_MON_WHIRLPOOL", 5},     {"MAGIC_MON_FLAME", 6},
    {"MAGIC_MON_POISONFLAME", 13},    {"MAGIC_MON_ROCKSLIDE", 7},     {"MAGIC_MON_HEAL", 8},
    {"MAGIC_MON_POISON", 9},          {"MAGIC_MON_ICE", 10},          {"MAGIC_MON_METEOR", 14},
    {"MAGIC_MON_DRAIN", 11},          {"MAGIC_MON_DROPMONEY", 15},    {"MAGIC_MON_BLACKINK", 16},
    {"MAGIC_MON_DROPSNOWMAN", 17},    {"MAGIC_MON_DROPFORK", 18},     {"MAGIC_MON_CURSEATTACK", 19},
    {"MAGIC_MON_CURSECRITICAL", 20},  {"MAGIC_MON_CURSEDEFENSE", 21}, {"MAGIC_MON_CURSEMOVESPEED", 22},
    {"MAGIC_MON_THROWKNIFE", 23},     {"MAGIC_MON_LASERBEAM", 24},    {"MAGIC_MON_TRIMETEOR", 25},
    {"MAGIC_MON_FIREGROUND", 26},     {"MAGIC_MON_SWORDBOMB", 27},    {"MAGIC_MON_FREEZEEXPLOSION", 28},
    {"MAGIC_MON_UPPERDRAGON", 29},    {"MAGIC_MON_PALMWIND", 30},
};
// The table is indexed by kind - 1, so a row added or dropped would shift every later kind. The
// four null rows hold the places of 16..19.
static_assert(sizeof kFirstNames / sizeof kFirstNames[0] == 59);

// Kinds 16..19 with Switch_HealthAddChange on, and off.
const sFixedName kStaffOn[] = {
    {"MAGIC_STAFF_POISON", 9}, {"MAGIC_STAFF_ICE", 10}, {"MAGIC_STAFF_WHIRLPOOL", 5}, {"MAGIC_STAFF_FLAME", 6}};
// The same four pairs in another order: kind 16 is POISON with type 9 in the list above and
// WHIRLPOOL with type 5 in this one.
const sFixedName kStaffOff[] = {
    {"MAGIC_STAFF_WHIRLPOOL", 5}, {"MAGIC_STAFF_FLAME", 6}, {"MAGIC_STAFF_POISON", 9}, {"MAGIC_STAFF_ICE", 10}};

// Kinds 60..114: MAGIC_MON_ and the word; the type is the kind less 20.
const char* const kMonsterWords[] = {
    "SUMMONDRAGON",    "FIREBURN",       "SKELLGHOST",        "SWORDMETEOR",      "FROZEN",
    "TWINSPEAR",       "FIREWHIRLWIND",  "NORTHWIND",         "FIRESTORM",        "EARTHQUAKE",
    "SPEAR_DRAGON",    "GARGOYLE",       "CERBERUS",          "FROZENSORCERER",   "MARIONETTE",
    "FROKEN",          "ICEHOUND",       "FROZENGOLEM",       "FROZENKNIGHT",     "FROZENQUEEN",
    "GOTPA",           "NINJAPANDA",     "RACCOONDOG",        "BOSSMONKEY",       "TOADPOISON",
    "BLOODBAT",        "WEREWOLF",       "PRIEST",            "DEVILOUS",         "GANGSI",
    "DRACULA",         "HARPY",          "MANDRAGORA",        "GIRAFFE",          "PAPAGOBLIN",
    "PIRATESOLDIER",   "PIRATEARCHER",   "BLACKBOSS",         "EMPERORCAVALRY",   "EMPERORMASTER",
    "GREATWALLSOLDIER", "GREATWALLMAGICIAN", "EMPERORWARRIOR", "GREATWALLSPIDER", "GREATWALLTWINHEAD",
    "BEARTANG",        "SUPERBEARTANG",  "SFROZENGOLEM",      "SFROZENQUEEN",     "CATPET",
    "COSMOSRABBIT",    "RUDOLPHPET",     "DROPGREATWALLASURA", "AMBERSAURUS",     "ROLLINGSTEGO",
};
// One word for each kind from 60 to the last: 114 - 59 = 55.
static_assert(sizeof kMonsterWords / sizeof kMonsterWords[0] == MAGIC_KIND_LAST - 59);

struct sGroupRange {
    SI32 first;
    SI32 last;
    SI32 skill;
};
// The ranges join without gap or overlap, so a valid kind falls in exactly one group. The skills
// do not follow the group order (axe 19, bow 18), so they are listed rather than computed.
const sGroupRange kGroups[MAGIC_GROUP_COUNT] = {
    {1, 4, 16}, {5, 8, 17}, {9, 12, 19}, {13, 21, 21}, {22, 25, 18}, {26, 29, 20}, {30, MAGIC_KIND_LAST, 0}};

bool IsKind(SI32 kind) { return kind >= 1 && kind <= MAGIC_KIND_LAST; }

}  // namespace

// The trailing () zeroes the entries. When the allocation fails the pointer stays null, and the
// methods that use the names test for it.
cltMagicKindInfo::cltMagicKindInfo() : m_pclNames(new (std::nothrow) sMagicNameEntry[MAX_MAGIC_KIND]()) {
    std::memset(m_clRecord, 0, sizeof m_clRecord);
}

void cltMagicKindInfo::SetName(SI32 entry, const char* code, SI32 type) {
    if (!m_pclNames || entry < 0 || entry >= MAX_MAGIC_KIND) return;
    CopyStringN(m_pclNames[entry].szCode, code, sizeof m_pclNames[entry].szCode);
    m_pclNames[entry].siType = type;
}

void cltMagicKindInfo::RegisterNames() {
    for (SI32 kind = 1; kind <= 59; ++kind) {
        const sFixedName& n = kFirstNames[kind - 1];
        if (n.code) SetName(kind, n.code, n.type);
    }
    // The switch is read at each call, so a later change of it reaches the names only when
    // RegisterNames runs again.
    const bool on = Switch(Switch_HealthAddChange);
    const sFixedName* staff = on ? kStaffOn : kStaffOff;
    for (SI32 i = 0; i < 4; ++i) SetName(16 + i, staff[i].code, staff[i].type);
    for (SI32 kind = 60; kind <= MAGIC_KIND_LAST; ++kind) {
        char code[64];
        // Kind 60 takes word 0 and becomes MAGIC_MON_SUMMONDRAGON with type 40; kind 114 takes
        // word 54 and type 94.
        std::snprintf(code, sizeof code, "MAGIC_MON_%s", kMonsterWords[kind - 60]);
        SetName(kind, code, kind - 20);
    }
}

SI32 cltMagicKindInfo::FindKindByCode(const char* code) const {
    if (!code || !m_pclNames) return -1;
    // A linear search with an exact, case-sensitive match; the lowest kind wins.
    for (SI32 kind = 1; kind <= MAGIC_KIND_LAST; ++kind)
        if (std::strcmp(m_pclNames[kind].szCode, code) == 0) return kind;
    return -1;
}

SI32 cltMagicKindInfo::GetValue(SI32 kind) const {
    if (!IsKind(kind) || !m_pclNames) return -1;
    // Kinds share types: 3, 6 and 10 all answer 9, so a type does not lead back to one kind.
    return m_pclNames[kind].siType;
}

SI32 cltMagicKindInfo::GetMagicGroup(SI32 kind) {
    for (SI32 g = 0; g < MAGIC_GROUP_COUNT; ++g)
        if (kind >= kGroups[g].first && kind <= kGroups[g].last) return g;
    return -1;
}

bool cltMagicKindInfo::GetGroupRange(SI32 group, SI32* first, SI32* last) {
    if (group < 0 || group >= MAGIC_GROUP_COUNT) return false;
    // Either pointer may be null when the caller wants one end only; after a false answer both are
    // untouched.
    if (first) *first = kGroups[group].first;
    if (last) *last = kGroups[group].last;
    return true;
}

SI32 cltMagicKindInfo::GetEffectNumber(SI32 kind) {
    const SI32 group = GetMagicGroup(kind);
    // 0 is a real answer here (monster magic), so only a negative value means an unknown kind.
    return group < 0 ? -1 : kGroups[group].skill;
}

const cltMagicKindRecord* cltMagicKindInfo::GetRecord(SI32 kind) const {
    // The pointer leads into this object: it lives as long as the object and shows later SetRecord
    // changes.
    return kind >= 0 && kind < MAX_MAGIC_KIND ? &m_clRecord[kind] : nullptr;
}

bool cltMagicKindInfo::SetRecord(SI32 kind, const cltMagicKindRecord& record) {
    // Kind 0 is refused although GetRecord answers it, so row 0 keeps its zeroes.
    if (!IsKind(kind)) return false;
    m_clRecord[kind] = record;
    return true;
}
