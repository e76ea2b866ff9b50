/*
 * Builds the table of magic kinds in two stages and answers questions about it. RegisterNames ties
 * each kind number to a code name and a type; Load then reads one text file per weapon group, and
 * LoadRows uses the code in each row to find the kind whose record it fills. The names must
 * therefore be registered before anything is loaded, or no row finds its place. Names and records
 * are separate arrays with the same index: the type comes from the name entry, while costs, damage
 * and display name come from the record.
 */
#include "common/combat/cltMagicKindInfo.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "NLib/Managers.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/NTextTable.h"
#include "NLib/ServiceArea.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "platform/ErrorSink.h"

namespace {

// A null code marks a gap that RegisterNames leaves for the staff lists to fill.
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
// RegisterNames reads row kind - 1 for kinds 1..59, so a lost or extra row would shift the kinds
// after it or read past the end.
static_assert(sizeof kFirstNames / sizeof kFirstNames[0] == 59);

// Kinds 16..19 with Switch_HealthAddChange on, and off.
const sFixedName kStaffOn[] = {
    {"MAGIC_STAFF_POISON", 9}, {"MAGIC_STAFF_ICE", 10}, {"MAGIC_STAFF_WHIRLPOOL", 5}, {"MAGIC_STAFF_FLAME", 6}};
// Both lists hold the same four codes in another order, so the switch changes which kind a code
// means: kind 16 is MAGIC_STAFF_POISON of type 9 with it on and MAGIC_STAFF_WHIRLPOOL of type 5
// with it off. Data rows follow, since they are placed by code.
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
// Ties the words to the kind range: 114 - 59 is 55 words, and word 0 belongs to kind 60.
static_assert(sizeof kMonsterWords / sizeof kMonsterWords[0] == MAGIC_KIND_LAST - 59);

// Indexed by group number and used as part of the data file's name, so the order must match the
// groups of kMagicGroups.
const char* const kGroupWords[MAGIC_GROUP_COUNT] = {"Sword", "Spear", "Axe", "Staff", "Bow", "Gun", "Mon"};
constexpr SI32 kFirstOrganText = 5194;  // ORG1..ORG4: texts 5194..5197

// Entry 0 exists in both arrays but is not a kind, so lookups by kind refuse it.
bool IsKind(SI32 kind) { return kind >= 1 && kind <= MAGIC_KIND_LAST; }

}  // namespace

// A failed allocation leaves the pointer null instead of throwing, which is why the name methods
// test it. The trailing () zeroes the entries, so one that was not registered has an empty code
// and type 0.
cltMagicKindInfo::cltMagicKindInfo() : m_pclNames(new (std::nothrow) sMagicNameEntry[MAX_MAGIC_KIND]()) {
    std::memset(m_clRecord, 0, sizeof m_clRecord);
}

void cltMagicKindInfo::SetName(SI32 entry, const char* code, SI32 type) {
    if (!m_pclNames || entry < 0 || entry >= MAX_MAGIC_KIND) return;
    CopyStringN(m_pclNames[entry].szCode, code, sizeof m_pclNames[entry].szCode);
    m_pclNames[entry].siType = type;
}

// The switch is read once, here. If it changes later, the staff kinds keep the order they were
// given until this runs again, and records already loaded would then stand under the old order.
void cltMagicKindInfo::RegisterNames() {
    for (SI32 kind = 1; kind <= 59; ++kind) {
        const sFixedName& n = kFirstNames[kind - 1];
        if (n.code) SetName(kind, n.code, n.type);
    }
    const bool on = Switch(Switch_HealthAddChange);
    const sFixedName* staff = on ? kStaffOn : kStaffOff;
    for (SI32 i = 0; i < 4; ++i) SetName(16 + i, staff[i].code, staff[i].type);
    for (SI32 kind = 60; kind <= MAGIC_KIND_LAST; ++kind) {
        char code[64];
        std::snprintf(code, sizeof code, "MAGIC_MON_%s", kMonsterWords[kind - 60]);
        // The pools of the manager count on this offset: kind 112 takes word 52, becomes
        // MAGIC_MON_DROPGREATWALLASURA and gets type 92, and the last kind, 114, gets type 94.
        SetName(kind, code, kind - 20);
    }
}

// The comparison is exact, upper and lower case included. Codes differ from kind to kind, while
// types do not: three of the weapon poisons share type 9, so a type cannot be turned back into a
// kind.
SI32 cltMagicKindInfo::FindKindByCode(const char* code) const {
    if (!code || !m_pclNames) return -1;
    for (SI32 kind = 1; kind <= MAGIC_KIND_LAST; ++kind)
        if (std::strcmp(m_pclNames[kind].szCode, code) == 0) return kind;
    return -1;
}

// The -1 for a bad kind can go straight to the manager's PoolOfType, which has no pool for it, so
// a cast of such a kind fails there.
SI32 cltMagicKindInfo::GetValue(SI32 kind) const {
    if (!IsKind(kind) || !m_pclNames) return -1;
    return m_pclNames[kind].siType;
}

bool cltMagicKindInfo::GetGroupRange(SI32 group, SI32* first, SI32* last) {
    if (group < 0 || group >= MAGIC_GROUP_COUNT) return false;
    if (first) *first = kMagicGroups[group].siFirst;
    if (last) *last = kMagicGroups[group].siLast;
    return true;
}

// Searches the display names that came from the data files, not the registered codes, so it finds
// nothing useful before Load. The group narrows the search, since the same name may stand in more
// than one group; the lowest kind wins.
SI32 cltMagicKindInfo::FindKindInGroup(const char* name, SI32 group) const {
    SI32 first = 0, last = 0;
    if (!name || !GetGroupRange(group, &first, &last)) return -1;
    for (SI32 kind = first; kind <= last; ++kind)
        if (std::strncmp(m_clRecord[kind].szName, name, sizeof m_clRecord[kind].szName) == 0) return kind;
    return -1;
}

bool cltMagicKindInfo::IsUsableWeapon(SI32 charId, SI32 kind, SI32 attackType) const {
    cltCharManager* chars = pclClient ? MainManager<cltCharManager>() : nullptr;
    const cltCharCommon* c = chars ? chars->GetChar(charId) : nullptr;
    // no character at the id counts as a non-person
    const SI32 unique = c ? c->GetCharUnique() : 0;
    // The test is on the character's unique number, not on charId. Everyone outside 1..2999 passes
    // without a look at the weapon.
    if (unique < 1 || unique > 2999) return true;
    // Each weapon group accepts its own attack types: a staff kind, group 3, passes with 5, 6, 52
    // or 66 and fails with 7, which belongs to the bow. The monster group and kinds without a
    // group reach the default.
    switch (GetMagicGroup(kind)) {
        case 0: return attackType == 2;
        case 1: return attackType == 3;
        case 2: return attackType == 4;
        case 3: return attackType == 5 || attackType == 6 || attackType == 52 || attackType == 66;
        case 4: return attackType == 7 || attackType == 53 || attackType == 67;
        case 5: return attackType == 8 || attackType == 54 || attackType == 68;
        default: return true;
    }
}

void cltMagicKindInfo::GetFileName(UI32 serviceArea, SI32 group, char* out, SI32 size) {
    if (!out || size < 1) return;
    // Cleared first, so that a group outside the range leaves an empty name and not the caller's
    // old text.
    out[0] = 0;
    if (group < 0 || group >= MAGIC_GROUP_COUNT) return;
    const char* word = kGroupWords[group];
    const char* letter = nullptr;
    switch (serviceArea) {
        case ConstServiceArea_Korea: letter = "K"; break;
        case ConstServiceArea_China:
        case ConstServiceArea_QZTChina: letter = "C"; break;
        case ConstServiceArea_Japan: letter = "J"; break;
        case ConstServiceArea_English: letter = "E"; break;
        case ConstServiceArea_Taiwan: letter = "T"; break;
        case ConstServiceArea_USA: letter = "U"; break;
        case ConstServiceArea_Europe: letter = "G"; break;
        default: break;
    }
    // Korea and areas without a letter get the leading "./", the others do not. For group 0, Korea
    // gives ./Magic/Magic_SwordK.txt, Japan gives Magic/Magic_SwordJ.txt, and an area not listed
    // above gives ./Magic/Magic_Sword.txt.
    if (serviceArea == ConstServiceArea_Korea || !letter)
        std::snprintf(out, static_cast<size_t>(size), "./Magic/Magic_%s%s.txt", word, letter ? letter : "");
    else
        std::snprintf(out, static_cast<size_t>(size), "Magic/Magic_%s%s.txt", word, letter);
}

void cltMagicKindInfo::Load() {
    const UI32 area = pclClient ? pclClient->uiServiceArea : 0;
    for (SI32 group = 0; group < MAGIC_GROUP_COUNT; ++group) {
        char fileName[64];
        GetFileName(area, group, fileName, sizeof fileName);
        // one unreadable file costs only its own group: the others are intact
        // a box would stop the server, which has no one to read it
        if (!LoadFile(fileName) && !(pclClient && pclClient->siProgramMode == PROGRAMMODE_SERVER))
            platform::ShowError("Error", "MagicData Load Error");
    }
}

bool cltMagicKindInfo::LoadFile(const char* fileName) {
    TextTableReader table;
    // The edition decides which of the reader's two loaders opens the file; the rows are then
    // handled in the same way.
    const bool container = pclClient && pclClient->IsWhereServiceArea(255);
    if (!(container ? table.LoadNCRFile(fileName) : table.LoadFile(fileName))) return false;
    LoadRows(table, fileName);
    return true;
}

void cltMagicKindInfo::LoadRows(TextTableReader& table, const char* fileName) {
    char code[64] = {}, name[64] = {}, organ[64] = {};
    SI32 v[22] = {};
    TextTableColumn columns[23];
    // Column i writes to v[i], which keeps the indexes below equal to the file's columns counted
    // from 0. Columns 0, 1 and 19 are then pointed at text buffers, so v[0], v[1] and v[19] stay
    // unused, and entry 22 closes the list.
    for (SI32 i = 0; i < 22; ++i) columns[i] = {TEXTTABLE_INT32, &v[i], 4};
    columns[0] = {TEXTTABLE_TEXT, code, sizeof code};
    columns[1] = {TEXTTABLE_TEXT, name, sizeof name};
    columns[19] = {TEXTTABLE_TEXT, organ, sizeof organ};
    columns[22] = {TEXTTABLE_END, nullptr, 0};
    table.SetColumns(columns);
    // the server shows no box for an unknown organ: no one reads it
    const bool server = pclClient && pclClient->siProgramMode == PROGRAMMODE_SERVER;
    while (!table.IsEnd()) {
        if (!table.ReadRow() || !code[0]) continue;
        const SI32 kind = FindKindByCode(code);
        // A code that is not registered is passed over without a report and is not counted.
        if (kind < 0) continue;
        cltMagicKindRecord& r = m_clRecord[kind];
        // The whole record is cleared because an unknown organ cell writes neither siOrgan nor
        // szOrganName; both then stay zero. A second row with the same code replaces the first one
        // completely.
        std::memset(&r, 0, sizeof r);
        CopyStringN(r.szCode, code, sizeof r.szCode);
        CopyStringN(r.szName, name, sizeof r.szName);
        // The cells are read as 32 bits, but some fields are narrower: a flag, rate, level or
        // organ damage must fit 16 bits and the category 8, or the cast changes the value.
        r.siListFlag = static_cast<SI16>(v[2]);
        r.uiCategory = static_cast<UI8>(v[3]);
        r.siDelay = v[4];
        r.siMana = v[5];
        r.siColumn7 = v[6];
        r.siStepCount = v[7];
        r.siColumn9 = v[8];
        r.siMinDamage = v[9];
        r.siMaxDamage = v[10];
        r.siHitInterval = v[11];
        r.siRange = v[12];
        r.siColumn14 = v[13];
        r.siDuration = v[14];
        r.siFramesPerStep = v[15];
        r.siManaRate = static_cast<SI16>(v[16]);
        r.siDamageRate = static_cast<SI16>(v[17]);
        r.siMinSkillLevel = static_cast<SI16>(v[18]);
        r.siOrganDamage = static_cast<SI16>(v[20]);
        r.siExplainText = v[21];
        // Accepts exactly ORG1 to ORG4; the test of organ[4] turns away longer text such as ORG12.
        // ORG3 gives n = 3 and the name from text 5194 + 3 - 1 = 5196.
        const SI32 n = (std::strncmp(organ, "ORG", 3) == 0 && organ[3] >= '1' && organ[3] <= '4' && !organ[4])
                           ? organ[3] - '0'
                           : 0;
        if (n) {
            r.siOrgan = static_cast<SI16>(n);
            CopyStringN(r.szOrganName, GetTxtFromMgr(kFirstOrganText + n - 1), sizeof r.szOrganName);
        } else if (!server) {
            platform::ShowError(organ, fileName);
        }
        // Counts rows stored, not different kinds: a repeated code counts twice, a row with a bad
        // organ cell still counts, and another Load adds to the same total.
        ++siLoadedCount;
    }
}

const cltMagicKindRecord* cltMagicKindInfo::GetRecord(SI32 kind) const {
    // Points into the table itself, so a later load or SetRecord changes what the caller sees.
    // Entry 0 is allowed here, though SetRecord refuses it; the manager's use log walks from 0.
    return kind >= 0 && kind < MAX_MAGIC_KIND ? &m_clRecord[kind] : nullptr;
}

bool cltMagicKindInfo::SetRecord(SI32 kind, const cltMagicKindRecord& record) {
    if (!IsKind(kind)) return false;
    // Only the record is replaced. FindKindByCode and GetValue go on using the registered name
    // entry, whatever code the new record carries.
    m_clRecord[kind] = record;
    return true;
}
