/*
 * Keeps a table indexed directly by attack-type number, in which an empty name marks an unused
 * entry. Build sends the constant rows through Add, which refuses a number already in use, so a
 * second Build needs a Clear before it. The getters for name, group, bullet and attributes go
 * through Existing, which does the range and empty checks in one place. Target flags live in an
 * array of their own beside the entries and are read and written without regard to the name.
 */
#include "common/records/cltAttackTypeInfo.h"

#include <cstring>

#include "NLib/NLog.h"
#include "platform/CodePage.h"

namespace {

// The fields stand in the order of Add's parameters. The rows are plain braced lists, so two
// integers swapped in a row would still compile.
struct sAttackTypeRow {
    SI32 number;
    const char* name;
    SI32 bullet;
    // Uses the ATTACKTYPE_TARGET_ values 1, 2 and 4 from the header.
    UI32 targetFlags;
    SI32 group;
    // A set of bits tested with IsAtb. The bow's 18 is 16 + 2, so 18 & ATTACKTYPE_ATB_RANGED is 2
    // and the bow counts as ranged; the sword's 16 & 2 is 0.
    UI32 atb;
};

// In the game's own order (the second staff comes after the snow).
constexpr sAttackTypeRow kRows[] = {
    {1, "ATTACKTYPE_HAND", 0, 1, 1, 16},
    {2, "ATTACKTYPE_SWORD", 0, 1, 1, 16},
    {3, "ATTACKTYPE_SPEAR", 0, 1, 1, 16},
    {4, "ATTACKTYPE_AXE", 0, 1, 1, 16},
    {5, "ATTACKTYPE_STAFF", 0, 1, 1, 16},
    {7, "ATTACKTYPE_BOW", 1, 2, 1, 18},
    {8, "ATTACKTYPE_GUN", 2, 2, 1, 18},
    {9, "ATTACKTYPE_CAKE", 3, 2, 1, 2},
    {10, "ATTACKTYPE_EGG", 4, 2, 1, 2},
    {11, "ATTACKTYPE_CANNON", 5, 2, 1, 2},
    {12, "ATTACKTYPE_SHELL", 6, 2, 1, 2},
    {13, "ATTACKTYPE_CATFISH", 7, 2, 1, 2},
    {14, "ATTACKTYPE_LADYBUGFAN", 8, 2, 1, 2},
    {15, "ATTACKTYPE_SNOW", 9, 2, 1, 2},
    {6, "ATTACKTYPE_STAFF1", 10, 2, 1, 0},
    {16, "ATTACKTYPE_SELFBOMB", 0, 1, 1, 16},
    {17, "ATTACKTYPE_MADOGHOSTFIRE", 11, 2, 1, 2},
    {18, "ATTACKTYPE_JAPANHEADER", 12, 2, 1, 2},
    {19, "ATTACKTYPE_TOHANG", 13, 2, 1, 2},
    {20, "ATTACKTYPE_MAGIC", 0, 2, 1, 16},
    {21, "ATTACKTYPE_POISONSTATUS", 0, 2, 1, 0},
    {22, "ATTACKTYPE_SKULLBATFIRE", 14, 2, 1, 2},
    {23, "ATTACKTYPE_FIREGOBLIN", 15, 2, 1, 2},
    {24, "ATTACKTYPE_CASTLECANNON", 16, 4, 1, 2},
    {25, "ATTACKTYPE_POISON", 25, 2, 1, 18},
    {26, "ATTACKTYPE_ICE", 26, 2, 1, 18},
    {27, "ATTACKTYPE_KNIFE", 18, 2, 1, 2},
    {28, "ATTACKTYPE_GREENFIRE", 19, 2, 1, 2},
    {29, "ATTACKTYPE_BLACKINK", 20, 2, 1, 2},
    {30, "ATTACKTYPE_BOOMERANG", 28, 2, 1, 2},
    {31, "ATTACKTYPE_WINDBLADE", 21, 2, 1, 2},
    {32, "ATTACKTYPE_SHELLFISHBOMB", 22, 2, 1, 2},
    {33, "ATTACKTYPE_TREEMON", 29, 2, 1, 18},
    {34, "ATTACKTYPE_VINE", 30, 2, 1, 18},
    {35, "ATTACKTYPE_GHOSTFIRE", 31, 2, 1, 2},
    {36, "ATTACKTYPE_SIMTORYONG", 32, 2, 1, 18},
    {37, "ATTACKTYPE_KINGCUTTLEFISH", 33, 2, 1, 18},
    {38, "ATTACKTYPE_CRANE", 34, 2, 1, 2},
    {39, "ATTACKTYPE_MONKEY", 36, 2, 1, 2},
    {40, "ATTACKTYPE_CURSEDEFENSE", 0, 2, 1, 18},
    {41, "ATTACKTYPE_CURSEMOVESPEED", 36, 2, 1, 18},
    {42, "ATTACKTYPE_BUTCHER", 39, 2, 1, 2},
    {43, "ATTACKTYPE_STONEOLDMAN", 40, 2, 1, 18},
    {44, "ATTACKTYPE_KINGCRAB", 43, 2, 1, 18},
    {45, "ATTACKTYPE_FIREARROW", 44, 2, 1, 18},
    {46, "ATTACKTYPE_LOBSTER", 45, 2, 1, 2},
    {47, "ATTACKTYPE_DEADMESSENGER", 46, 2, 1, 18},
    {48, "ATTACKTYPE_MASKMONK", 47, 2, 1, 18},
    {49, "ATTACKTYPE_PERSONCANNON", 48, 2, 1, 18},
    {50, "ATTACKTYPE_CANNON_MAGIC", 49, 2, 1, 18},
    {51, "ATTACKTYPE_HEROSWORD", 0, 1, 1, 16},
    {52, "ATTACKTYPE_STAFF2", 52, 2, 1, 0},
    {53, "ATTACKTYPE_BOW1", 50, 2, 1, 18},
    {54, "ATTACKTYPE_GUN1", 51, 2, 1, 18},
    {55, "ATTACKTYPE_FOAM", 53, 2, 1, 18},
    {56, "ATTACKTYPE_FIREBALL", 54, 2, 1, 18},
    {57, "ATTACKTYPE_MORTAL", 55, 1, 1, 16},
    {58, "ATTACKTYPE_WATERARROW", 56, 2, 1, 18},
    {59, "ATTACKTYPE_STAFFWIND", 58, 2, 1, 18},
    {60, "ATTACKTYPE_FLYVINE", 59, 2, 1, 18},
    {61, "ATTACKTYPE_MAGICFIRESTATUS", 0, 2, 1, 0},
    {62, "ATTACKTYPE_MAGICFIREBURN", 0, 2, 1, 18},
    {63, "ATTACKTYPE_SKELLFISH", 61, 2, 1, 18},
    {64, "ATTACKTYPE_FROZEN", 62, 2, 1, 18},
    {65, "ATTACKTYPE_ICESTONE", 63, 2, 1, 18},
    {66, "ATTACKTYPE_NEW_STAFF2", 68, 2, 1, 0},
    {67, "ATTACKTYPE_NEW_BOW1", 66, 2, 1, 18},
    {68, "ATTACKTYPE_NEW_GUN1", 67, 2, 1, 18},
    {69, "ATTACKTYPE_ENERGYARROW", 70, 2, 1, 18},
    {70, "ATTACKTYPE_SPEAR_MANA", 71, 2, 1, 18},
    {71, "ATTACKTYPE_BLACKBOSS", 73, 2, 1, 18},
    {72, "ATTACKTYPE_OCTOPUS", 74, 2, 1, 18},
    {73, "ATTACKTYPE_OTOHIME", 75, 2, 1, 18},
    {74, "ATTACKTYPE_BLACKSPIDER", 76, 2, 1, 18},
    {75, "ATTACKTYPE_EVILEYE", 77, 2, 1, 18},
    {76, "ATTACKTYPE_FROZENSORCERER", 80, 2, 1, 18},
    {77, "ATTACKTYPE_CANNONMOL", 89, 2, 1, 18},
    {78, "ATTACKTYPE_PRIEST", 94, 2, 1, 18},
    {79, "ATTACKTYPE_MINEGIRL", 98, 2, 1, 18},
    {80, "ATTACKTYPE_GREENTURTLE", 99, 2, 1, 18},
    {81, "ATTACKTYPE_MAGICALRACCOON", 100, 2, 2, 18},
    {82, "ATTACKTYPE_MAMARACCOON", 101, 4, 1, 18},
    {83, "ATTACKTYPE_RACCOONTOWER", 102, 2, 2, 18},
    {84, "ATTACKTYPE_CHICKENBIG", 103, 2, 2, 18},
    {85, "ATTACKTYPE_MOONBLADE", 104, 2, 1, 18},
    {86, "ATTACKTYPE_EMPERORARCHER", 105, 2, 1, 18},
    {87, "ATTACKTYPE_NINJAMAN", 106, 2, 1, 18},
    {88, "ATTACKTYPE_PIRATEARCHER", 107, 2, 1, 18},
    {89, "ATTACKTYPE_EMPERORMASTER", 111, 2, 1, 18},
    {90, "ATTACKTYPE_GREATWALLSOLDIER", 112, 2, 1, 18},
    {91, "ATTACKTYPE_GREATWALLMAGICIAN", 113, 2, 1, 18},
    {92, "ATTACKTYPE_CATRANGE", 114, 2, 1, 18},
    {93, "ATTACKTYPE_GREATWALLSPIDER", 116, 2, 1, 18},
    {94, "ATTACKTYPE_BEARTANG", 118, 2, 1, 18},
    {95, "ATTACKTYPE_SUPERBEARTANG", 120, 2, 1, 18},
    {96, "ATTACKTYPE_HALLOWEENGHOST", 122, 2, 1, 18},
    {97, "ATTACKTYPE_CHRISTMASRANGE", 125, 2, 1, 18},
    {98, "ATTACKTYPE_GREATWALLASURA", 127, 2, 1, 18},
};
// A new row needs kBuiltCount raised as well, and its number must stay below MAX_ATTACKTYPE_NUMBER
// or Add turns it away. The check covers the number of rows, not whether their numbers are
// distinct.
static_assert(sizeof kRows / sizeof kRows[0] == cltAttackTypeInfo::kBuiltCount);

// Copies the number column into one contiguous array at compile time, since BuildOrder hands out a
// plain SI32 pointer and the rows mix numbers with other fields. The index is the row's position,
// not the type: index 14 holds 6 and index 15 holds 16.
struct sOrder {
    SI32 number[cltAttackTypeInfo::kBuiltCount];
    // The array is value-initialised first because a constexpr constructor had to initialise its
    // members before C++20.
    constexpr sOrder() : number() {
        for (SI32 i = 0; i < cltAttackTypeInfo::kBuiltCount; ++i) number[i] = kRows[i].number;
    }
};
constexpr sOrder kOrder;

}  // namespace

// Points to static storage with kBuiltCount numbers and no end marker; the caller neither frees it
// nor reads past that count.
const SI32* cltAttackTypeInfo::BuildOrder() { return kOrder.number; }

void cltAttackTypeInfo::Build() {
    // Results of Add are not looked at. Entries already named stay as they are and get reported
    // one by one.
    for (const sAttackTypeRow& r : kRows) Add(r.number, r.name, r.bullet, r.targetFlags, r.group, r.atb);
}

SI32 cltAttackTypeInfo::Add(SI32 number, const char* name, SI32 bulletKind, UI32 targetFlags, SI32 group,
                            UI32 atb) {
    // An empty name is refused because the entry would still look unused. These refusals return
    // before the report below. Number 0 is accepted, though no built row uses it.
    if (number < 0 || number >= MAX_ATTACKTYPE_NUMBER || !name || !name[0]) return 0;
    // Tested before anything is written, so a duplicate number leaves the first entry and its
    // target flags intact.
    if (m_entry[number].szName[0]) {
        ReportError("fd08724", "D983:%d", number);
        return 0;
    }
    Entry& e = m_entry[number];
    platform::CopyText(e.szName, kNameSize, name);
    e.siBulletKind = bulletKind;
    e.siGroup = group;
    e.uiAtb = atb;
    m_targetFlags[number] = targetFlags;
    return 1;
}

// Unlike Add, this replaces a used entry without a report.
bool cltAttackTypeInfo::Set(SI32 number, const char* name, SI32 bulletKind, UI32 atb) {
    if (number < 0 || number >= MAX_ATTACKTYPE_NUMBER) return false;
    Entry& e = m_entry[number];
    platform::CopyText(e.szName, kNameSize, name ? name : "");
    // Looks at the stored name, so the text has to be copied first. With an empty name the bullet
    // kind and attributes are forced to 0, whatever was passed.
    e.siBulletKind = e.szName[0] ? bulletKind : 0;
    // There is no group parameter, so an earlier group is dropped. The target flags are not
    // touched here; SetTargetFlags changes those.
    e.siGroup = 0;
    e.uiAtb = e.szName[0] ? atb : 0;
    return true;
}

void cltAttackTypeInfo::Clear() {
    std::memset(m_entry, 0, sizeof m_entry);
    // Needed besides the entries, because GetTargetFlags does not check the name and would go on
    // returning old flags.
    std::memset(m_targetFlags, 0, sizeof m_targetFlags);
}

bool cltAttackTypeInfo::SetTargetFlags(SI32 attackType, UI32 flags) {
    if (attackType < 0 || attackType >= MAX_ATTACKTYPE_NUMBER) return false;
    m_targetFlags[attackType] = flags;
    return true;
}

bool cltAttackTypeInfo::IsEmpty() const { return GetCount() == 0; }

// Checks every entry, since used numbers need not be contiguous. After Build on a cleared table
// the answer is 98, with entry 0 empty.
SI32 cltAttackTypeInfo::GetCount() const {
    SI32 count = 0;
    for (const Entry& e : m_entry)
        if (e.szName[0]) ++count;
    return count;
}

SI32 cltAttackTypeInfo::Find(const char* name) const {
    // Without this test an empty text would equal the name of the first unused entry and return
    // its number.
    if (!name || !name[0]) return -1;
    for (SI32 n = 0; n < MAX_ATTACKTYPE_NUMBER; ++n)
        if (std::strcmp(m_entry[n].szName, name) == 0) return n;
    return -1;
}

const cltAttackTypeInfo::Entry* cltAttackTypeInfo::Existing(SI32 attackType) const {
    // The range test must come before the indexing, as callers pass their numbers through
    // unchecked.
    if (attackType < 0 || attackType >= MAX_ATTACKTYPE_NUMBER) return nullptr;
    const Entry& e = m_entry[attackType];
    return e.szName[0] ? &e : nullptr;
}

SI32 cltAttackTypeInfo::GetBulletKind(SI32 attackType) const {
    // Type 0 is shut out here even if Set or Add has named it. An answer of 0 is also what a named
    // type without a bullet gives, such as the sword.
    const Entry* e = attackType > 0 ? Existing(attackType) : nullptr;
    return e ? e->siBulletKind : 0;
}

bool cltAttackTypeInfo::IsAtb(SI32 attackType, UI32 bits) const {
    const Entry* e = Existing(attackType);
    // One shared bit is enough, and a mask of 0 is false for every type.
    return e && (e->uiAtb & bits) != 0;
}

// Null means no entry. The pointer leads into the table, so a later Set or Clear changes the text
// behind it.
const char* cltAttackTypeInfo::GetName(SI32 attackType) const {
    const Entry* e = Existing(attackType);
    return e ? e->szName : nullptr;
}

SI32 cltAttackTypeInfo::GetGroup(SI32 attackType) const {
    const Entry* e = Existing(attackType);
    // Built rows carry group 1 or 2; 0 comes from a missing entry or one written by Set.
    return e ? e->siGroup : 0;
}
