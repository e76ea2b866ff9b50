/*
 * Turns the text of named constants into their numbers. CreateNameValueTable makes the table and
 * installs it in the main object, RegisterFixedNames fills it from the lists here, and Find or
 * FindValueAddress answer from it. Names of bits go to AtbNameTable objects instead. Adding and
 * looking up share one test of the name, so a name refused on the way in is not searched for
 * later. One counter moves with each change to a cltNameValueTable, and readers compare it to
 * learn that kept answers are stale.
 */
#include "common/records/cltNameValueTable.h"

#include "NLib/Managers.h"
#include "NLib/cltCommonLogic.h"

#include <atomic>
#include <cstring>
#include <iterator>

#include "NLib/AtbNameTable.h"
#include "NLib/NLog.h"
#include "common/records/KindConstants.h"

namespace {

// A name the table can hold: not empty and shorter than its key slot.
bool IsStorableName(const char* name) {
    // The comparison is strict to leave room for the closing zero byte: with kKeySize 64, 63
    // characters pass and 64 do not. The null test must come before strlen.
    return name && name[0] && std::strlen(name) < static_cast<size_t>(cltNameValueTable::kKeySize);
}

struct NamedValue {
    const char* name;
    SI32 value;
};

// Unsigned, so that a constant with the top bit set, such as 0x80000000, can stand in a braced
// list; for an SI32 that would be a narrowing error.
struct NamedBits {
    const char* name;
    UI32 value;
};

// The # operator takes the argument's spelling unexpanded, so the registered text is the
// identifier itself. Renaming a constant also renames what Find answers to.
#define NAMED(x) {#x, x}

constexpr NamedValue kAniTypes[] = {
    NAMED(ANITYPE_ATTACK), NAMED(ANITYPE_DYING), NAMED(ANITYPE_HEAL), NAMED(ANITYPE_MOVE),
    NAMED(ANITYPE_WAIT0), NAMED(ANITYPE_WAIT1), NAMED(ANITYPE_EXP), NAMED(ANITYPE_HIT),
    NAMED(ANITYPE_MAGIC), NAMED(ANITYPE_FISH), NAMED(ANITYPE_FARM), NAMED(ANITYPE_ATTACKSHADOW),
    NAMED(ANITYPE_ATTACK1), NAMED(ANITYPE_ATTACK2), NAMED(ANITYPE_MAGICSHADOW),
    NAMED(ANITYPE_DYINGSHADOW), NAMED(ANITYPE_MOVESHADOW), NAMED(ANITYPE_WAIT0SHADOW),
    NAMED(ANITYPE_WAIT1SHADOW), NAMED(ANITYPE_HITSHADOW), NAMED(ANITYPE_MINE),
    NAMED(ANITYPE_ATTACKSHADOW1), NAMED(ANITYPE_SITDOWN), NAMED(ANITYPE_CRY), NAMED(ANITYPE_VERYCRY),
    NAMED(ANITYPE_PLAY), NAMED(ANITYPE_SMILE), NAMED(ANITYPE_SURPRISE), NAMED(ANITYPE_ANGRY),
    NAMED(ANITYPE_CATANGRY), NAMED(ANITYPE_GOOD), NAMED(ANITYPE_SIT), NAMED(ANITYPE_HAND),
    NAMED(ANITYPE_FEATHER), NAMED(ANITYPE_SLEEP), NAMED(ANITYPE_EAT), NAMED(ANITYPE_EMIT),
    NAMED(ANITYPE_ROUDOLPHCRY), NAMED(ANITYPE_ROUDOLPHDANCE), NAMED(ANITYPE_ROUDOLPHSMILE),
    NAMED(ANITYPE_ROUDOLPHSUPRISE),
};

constexpr NamedValue kTransparentModes[] = {
    NAMED(TRANSPARENT_MODE_NORMAL), NAMED(TRANSPARENT_MODE_OLDTRANS), NAMED(TRANSPARENT_MODE_HALFTRANS),
    NAMED(TRANSPARENT_MODE_SCREEN), NAMED(TRANSPARENT_MODE_MULTIPLY), NAMED(TRANSPARENT_MODE_ADD),
    NAMED(TRANSPARENT_MODE_ALPHA),
};

constexpr NamedValue kDefenceAtbs[] = {
    NAMED(DEFENCEATB_HUMAN), NAMED(DEFENCEATB_SWORD), NAMED(DEFENCEATB_ARMOUR),
    NAMED(DEFENCEATB_HORSE), NAMED(DEFENCEATB_STONE),
};

// The USA bit has no name in this list.
constexpr NamedValue kServiceAreaConsts[] = {
    {"ConstServiceArea_Korea", 1}, {"ConstServiceArea_China", 2},  {"ConstServiceArea_Taiwan", 16},
    {"ConstServiceArea_Japan", 4}, {"ConstServiceArea_English", 8}, {"ConstServiceArea_QZTChina", 64},
    {"ConstServiceArea_EUROPE", 128},
};

constexpr NamedValue kMapIndices[] = {
    NAMED(MAPINDEX_MAINFIELD), NAMED(MAPINDEX_BEGINNER1), NAMED(MAPINDEX_PALACE),
    NAMED(MAPINDEX_MASTERWORLD),
};

constexpr NamedBits kKindAtbs[] = {
    NAMED(ATB_MOVE), NAMED(ATB_HERO), NAMED(ATB_ATTACK), NAMED(ATB_SUMMONSTAMINASTATIC),
    NAMED(ATB_WEAKENEMYNOATTACK), NAMED(ATB_FISH), NAMED(ATB_NOJJIM), NAMED(ATB_DAILYQUEST2),
    NAMED(ATB_HORSE), NAMED(ATB_SYSTEMNPC), NAMED(ATB_SELFBOMB), NAMED(ATB_WAITSELFBOMB),
    NAMED(ATB_NONPCLIST), NAMED(ATB_COWORK), NAMED(ATB_MONSTER), NAMED(ATB_GOD),
    NAMED(ATB_DEFAULTGOD), NAMED(ATB_DEFAULTCASTLE), NAMED(ATB_DAILYQUEST), NAMED(ATB_WARMONSTER),
    NAMED(ATB_EVENTXBOX), NAMED(ATB_CLONE), NAMED(ATB_DEFAULTSUMMON), NAMED(ATB_HIREABLE),
    NAMED(ATB_BOSS), NAMED(ATB_FARM), NAMED(ATB_DAMAGELIMIT), NAMED(ATB_MINE),
    NAMED(ATB_NOHEALTHBAR), NAMED(ATB_NOICE), NAMED(ATB_TRANSFORM), NAMED(ATB_EVENT),
};
// The 32 names fill the table exactly. Adding or removing one stops the build until kMaxNames
// matches again.
static_assert(std::size(kKindAtbs) == AtbNameTable::kMaxNames);

constexpr NamedBits kServiceAreaAtbs[] = {
    NAMED(SERVICEAREA_ATB_KOREA),   NAMED(SERVICEAREA_ATB_CHINA), NAMED(SERVICEAREA_ATB_JAPAN),
    NAMED(SERVICEAREA_ATB_ENGLISH), NAMED(SERVICEAREA_ATB_TAIWAN), NAMED(SERVICEAREA_ATB_USA),
    NAMED(SERVICEAREA_ATB_QZTCHINA), NAMED(SERVICEAREA_ATB_EUROPE),
};

constexpr NamedBits kBlocks[] = {
    NAMED(BLOCK_NONE),   NAMED(BLOCK_DEEPWATER), NAMED(BLOCK_SHALLOWWATER), NAMED(BLOCK_NORMAL),
    NAMED(BLOCK_LAND),   NAMED(BLOCK_CUSTOM),    NAMED(BLOCK_EVENT1),       NAMED(BLOCK_EVENT2),
    NAMED(BLOCK_EVENT3), NAMED(BLOCK_EVENT4),    NAMED(BLOCK_EVENT5),       NAMED(BLOCK_EVENT6),
    NAMED(BLOCK_EVENT7),
};

#undef NAMED

template <size_t N>
void AddAll(cltNameValueTable& table, const NamedValue (&list)[N]) {
    for (const NamedValue& n : list) table.Add(n.name, n.value);
}

template <size_t N>
void AddAll(AtbNameTable& table, const NamedBits (&list)[N]) {
    for (const NamedBits& n : list) table.Add(n.name, n.value);
}

// Shared by all cltNameValueTable objects. Relaxed order loses no step of the count, but it does
// not order the tables' contents between threads.
std::atomic<UI32> g_changes{0};

void NoteChange() { g_changes.fetch_add(1, std::memory_order_relaxed); }

}  // namespace

UI32 NameValueChanges() { return g_changes.load(std::memory_order_relaxed); }

cltNameValueTable::cltNameValueTable() {
    m_table.Build(kBucketCount, kEntryCount, kKeySize);
    // A new table can get the address of a freed one, so a reader comparing pointers alone would
    // miss the exchange.
    NoteChange();
}

cltNameValueTable::~cltNameValueTable() { NoteChange(); }

bool cltNameValueTable::Find(const char* name, SI32* value) const {
    if (!IsStorableName(name)) return false;
    return m_table.Find(name, value);
}

bool cltNameValueTable::Add(const char* name, SI32 value) {
    // Tested apart from the length, so that null and empty names are refused silently and the
    // report below has a real string for %s.
    if (!name || !name[0]) return false;
    if (!IsStorableName(name)) {
        ReportError("cltNameValueTable", "name too long:%s", name);
        return false;
    }
    // The count moves only after a successful insert; a refused name leaves the readers' answers
    // valid.
    if (!m_table.Insert(name, value)) return false;
    NoteChange();
    return true;
}

const SI32* cltNameValueTable::FindValueAddress(const char* name) const {
    if (!IsStorableName(name)) return nullptr;
    return m_table.FindValue(name);
}

// Adds 41 + 7 + 5 + 7 + 4 = 64 names out of the 5,000 entries.
void RegisterFixedNames(cltNameValueTable& table) {
    AddAll(table, kAniTypes);
    AddAll(table, kTransparentModes);
    AddAll(table, kDefenceAtbs);
    AddAll(table, kServiceAreaConsts);
    AddAll(table, kMapIndices);
}

void RegisterKindAtbNames(AtbNameTable& table) { AddAll(table, kKindAtbs); }
void RegisterServiceAreaAtbNames(AtbNameTable& table) { AddAll(table, kServiceAreaAtbs); }
void RegisterBlockNames(AtbNameTable& table) { AddAll(table, kBlocks); }

cltNameValueTable* CreateNameValueTable(cltCommonLogic* main) {
    if (!main) return nullptr;
    cltNameValueTable* table = main->Install(MainManagerMember<cltNameValueTable>(), new cltNameValueTable());
    // A second pointer to the table Install returned, not a second owner.
    main->pclNameValueLookup = table;
    return table;
}
