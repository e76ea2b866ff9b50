// The files of heal items, food, seafood, books, dolls, tickets and scrolls: one column table per
// layout for the shared binder.
#include <cstring>
#include <iterator>

#include "NLib/NLog.h"
#include "NLib/cltCommonLogic.h"
#include "common/items/cltItemFileBinder.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltScrollWords.h"

namespace {


// One word of a scroll cell and the number stored for it. Find answers 0 for a word it does not
// know, so no entry may carry the value 0.
struct WordValue {
    const char* word;
    SI32 value;
};

// These are plain codes, not bits, and a row holds one of them in siUseValue4. The numbering has a
// gap: 19 is followed by 21, so a code cannot be used as an index into this table.
constexpr WordValue kScrollFunctions[] = {
    {"SCROLL_FUNCTION_UPHITRATE", 1},
    {"SCROLL_FUNCTION_REDUCEDAMAGE", 2},
    {"SCROLL_FUNCTION_UPCRITICAL", 3},
    {"SCROLL_FUNCTION_POISON", 4},
    {"SCROLL_FUNCTION_ICE", 5},
    {"SCROLL_FUNCTION_DRAIN", 6},
    {"SCROLL_FUNCTION_MAKESKILLUPAXE", 7},
    {"SCROLL_FUNCTION_MAKESKILLUPSPEAR", 8},
    {"SCROLL_FUNCTION_MAKESKILLUPSTAFF", 9},
    {"SCROLL_FUNCTION_MAKESKILLUPSWORD", 10},
    {"SCROLL_FUNCTION_MAKESKILLUPBOW", 11},
    {"SCROLL_FUNCTION_MAKESKILLUPGUN", 12},
    {"SCROLL_FUNCTION_MAKESKILLUPARMOUR", 13},
    {"SCROLL_FUNCTION_MAKESKILLUPHELMET", 14},
    {"SCROLL_FUNCTION_MAKESKILLUPDRESS", 15},
    {"SCROLL_FUNCTION_MAKESKILLUPHAT", 16},
    {"SCROLL_FUNCTION_MAKESKILLUPSHOES", 17},
    {"SCROLL_FUNCTION_MAKESKILLUPBELT", 18},
    {"SCROLL_FUNCTION_MAKESKILLUPNECK", 19},
    {"SCROLL_FUNCTION_UPMAXDURABILITY", 21},
    {"SCROLL_FUNCTION_USESKILLUP_SWORD", 22},
    {"SCROLL_FUNCTION_USESKILLUP_SPEAR", 23},
    {"SCROLL_FUNCTION_USESKILLUP_AXE", 24},
    {"SCROLL_FUNCTION_USESKILLUP_BOW", 25},
    {"SCROLL_FUNCTION_USESKILLUP_GUN", 26},
    {"SCROLL_FUNCTION_USESKILLUP_STAFF", 27},
    {"SCROLL_UNIQUE_FUNCTION_USESKILLUP_WEAPON", 28},
};

// Each value is a single bit, so a target can be tested with a mask. The bits are not contiguous
// (4 is followed by 32), and the last one, 65536, needs a field wider than 16 bits.
constexpr WordValue kScrollTargets[] = {
    {"DURABLE", 1},       {"ALLWEAPON", 2},     {"ALLARMOUR", 4},        {"BELT", 32},
    {"ALLSHOES", 64},     {"NEARWEAPON", 4096}, {"FARWEAPON", 8192},     {"UPARMOUR", 16384},
    {"SKILLUPDRESS", 32768}, {"USEWEAPONUPDRESS", 65536},
};

// Walks the table from its start and compares whole words with regard to case, so "belt" does not
// match "BELT". A null word and an unknown word both give 0. The array is taken by reference so
// that its length N comes from the table itself, and a new entry needs no count changed.
template <size_t N>
SI32 Find(const WordValue (&table)[N], const char* word) {
    if (!word) return 0;
    for (const WordValue& w : table)
        if (std::strcmp(w.word, word) == 0) return w.value;
    return 0;
}

// ---- heal ----
constexpr cltItemColumn kHealColumns[] = {
    ItemInt(IFLD_UNIQUE),         ItemText(IFLD_NAME, 60),        ItemSkipText(24),
    ItemText(IFLD_IMAGE, 24),     ItemInt(IFLD_FLAG8),            ItemText(IFLD_ATBTEXT, 128),
    ItemInt(IFLD_WEIGHT),         ItemInt(IFLD_MAKELEVEL),        ItemInt(IFLD_MAKEVALUE1),
    ItemInt(IFLD_MAKEVALUE2),     ItemInt(IFLD_MAKEHND),          ItemText(IFLD_HEALTARGET, 32),
    ItemInt(IFLD_VALUE19),        ItemInt(IFLD_VALUE20),          ItemText(IFLD_DISEASECODE, 64),
    ItemInt(IFLD_VALUE15),        ItemText(IFLD_HEALEFFECT, 64),  ItemInt(IFLD_PRODUCTION),
    ItemText(IFLD_MATERIAL, 128), ItemText(IFLD_TOOL, 128),       ItemInt(IFLD_EXPLAIN),
    ItemInt(IFLD_VALUE3),         ItemInt(IFLD_MARKET),
};
// the sound type follows the heal effect
constexpr cltItemFixedValue kHealFixed[] = {{IFLD_MAKESKILL, 1}, {IFLD_VALUE1, 90}};
// A layout ties together the adder's name, the item type and its word, the column table, the
// values that are the same for each row, and the item attribute bits. In all layouts here the
// fixed values go to fields that the columns leave out; for heal items these are the make skill
// and value 1.
constexpr cltItemFileLayout kHeal = {"AddHealItem", ITEMTYPE_HEAL, "HEAL", cltItemDefault::Unique,
                                     kHealColumns, kHealFixed, ITEMINFOATB_CANUSEITEM};

// ---- food ----
constexpr cltItemColumn kFoodColumns[] = {
    ItemInt(IFLD_UNIQUE),         ItemText(IFLD_NAME, 60),    ItemSkipText(24),
    ItemText(IFLD_IMAGE, 24),     ItemInt(IFLD_FLAG8),        ItemInt(IFLD_VALUE1),
    ItemText(IFLD_ATBTEXT, 128),  ItemInt(IFLD_WEIGHT),       ItemInt(IFLD_MAKELEVEL),
    ItemInt(IFLD_MAKEVALUE1),     ItemInt(IFLD_MAKEVALUE2),   ItemInt(IFLD_MAKEHND),
    ItemInt(IFLD_VALUE12),        ItemInt(IFLD_VALUE13),      ItemInt(IFLD_VALUE15),
    ItemInt(IFLD_VALUE16),        ItemInt(IFLD_VALUE17),      ItemInt(IFLD_VALUE18),
    ItemInt(IFLD_PRODUCTION),     ItemText(IFLD_MATERIAL, 128), ItemText(IFLD_TOOL, 128),
    ItemInt(IFLD_EXPLAIN),        ItemInt(IFLD_VALUE3),       ItemInt(IFLD_MARKET),
};
// Value 1 is missing here although heal items fix it at 90: the food file has a column of its own
// for it.
constexpr cltItemFixedValue kFoodFixed[] = {{IFLD_MAKESKILL, 2}, {IFLD_SOUND, 4}};
// The attribute bit is given for the whole type, so no food row has to ask for it. Tickets do this
// row by row instead.
constexpr cltItemFileLayout kFood = {"AddFoodItem", ITEMTYPE_FOOD, "FOOD", cltItemDefault::Unique,
                                     kFoodColumns, kFoodFixed, ITEMINFOATB_CANUSEITEM};

// ---- seafood ----
constexpr cltItemColumn kSeaFoodColumns[] = {
    ItemInt(IFLD_UNIQUE),         ItemText(IFLD_NAME, 60),     ItemSkipText(24),
    ItemText(IFLD_IMAGE, 24),     ItemInt(IFLD_FLAG8),         ItemInt(IFLD_VALUE1),
    ItemInt(IFLD_WEIGHT),         ItemInt(IFLD_USESKILLLEVEL), ItemSkip(),
    ItemSkip(),                   ItemSkip(),                  ItemInt(IFLD_VALUE12),
    ItemInt(IFLD_VALUE13),        ItemInt(IFLD_VALUE14),       ItemInt(IFLD_VALUE15),
    ItemInt(IFLD_VALUE16),        ItemInt(IFLD_VALUE17),       ItemInt(IFLD_VALUE18),
    ItemInt(IFLD_PRODUCTION),     ItemText(IFLD_MATERIAL, 128), ItemText(IFLD_TOOL, 128),
    ItemInt(IFLD_EXPLAIN),        ItemInt(IFLD_VALUE3),        ItemInt(IFLD_MARKET),
};
// Seafood fixes a use skill where food fixes a make skill. To match, the cell after the weight
// fills the use skill level, and the three cells that hold make values in the food file are
// skipped.
constexpr cltItemFixedValue kSeaFoodFixed[] = {{IFLD_USESKILL, 23}, {IFLD_SOUND, 4}};
// The food columns cannot stand in for these: seafood has no attribute text after value 1, and it
// has a value 14 between 13 and 15.
constexpr cltItemFileLayout kSeaFood = {"AddSeaFoodItem", ITEMTYPE_SEAFOOD, "SEAFOOD", cltItemDefault::Unique,
                                        kSeaFoodColumns, kSeaFoodFixed, ITEMINFOATB_CANUSEITEM};

// ---- book: the revitalised-manufacture layout has a required-level column the other lacks ----
constexpr cltItemColumn kBookLevelColumns[] = {
    ItemInt(IFLD_UNIQUE),         ItemText(IFLD_NAME, 60),   ItemSkipText(24),
    ItemText(IFLD_IMAGE, 24),     ItemInt(IFLD_FLAG8),       ItemText(IFLD_ATBTEXT, 256),
    ItemInt(IFLD_WEIGHT),         ItemInt(IFLD_MAKESKILL, IFLD_USEVALUE1), ItemInt(IFLD_USEVALUE2),
    ItemInt(IFLD_MAKEHND, IFLD_USESKILL), ItemInt(IFLD_LEVEL), ItemInt(IFLD_STR),
    ItemInt(IFLD_DEX),            ItemInt(IFLD_HND),         ItemInt(IFLD_MAG),
    ItemInt(IFLD_VIT),            ItemInt(IFLD_MAKEVALUE1),  ItemInt(IFLD_MAKEVALUE2),
    ItemInt(IFLD_MAKELEVEL),      ItemInt(IFLD_PRODUCTION),  ItemText(IFLD_MATERIAL, 128),
    ItemText(IFLD_TOOL, 128),     ItemInt(IFLD_EXPLAIN),     ItemInt(IFLD_VALUE3),
    ItemInt(IFLD_MARKET),
};
// The same columns as kBookLevelColumns without IFLD_LEVEL before IFLD_STR. Everything from the
// strength on sits one place earlier, so reading this layout with the other table would take the
// strength cell as the level. Two cells name a second field: the make skill goes with use value 1,
// and the make hnd with the use skill.
constexpr cltItemColumn kBookColumns[] = {
    ItemInt(IFLD_UNIQUE),         ItemText(IFLD_NAME, 60),   ItemSkipText(24),
    ItemText(IFLD_IMAGE, 24),     ItemInt(IFLD_FLAG8),       ItemText(IFLD_ATBTEXT, 256),
    ItemInt(IFLD_WEIGHT),         ItemInt(IFLD_MAKESKILL, IFLD_USEVALUE1), ItemInt(IFLD_USEVALUE2),
    ItemInt(IFLD_MAKEHND, IFLD_USESKILL), ItemInt(IFLD_STR),
    ItemInt(IFLD_DEX),            ItemInt(IFLD_HND),         ItemInt(IFLD_MAG),
    ItemInt(IFLD_VIT),            ItemInt(IFLD_MAKEVALUE1),  ItemInt(IFLD_MAKEVALUE2),
    ItemInt(IFLD_MAKELEVEL),      ItemInt(IFLD_PRODUCTION),  ItemText(IFLD_MATERIAL, 128),
    ItemText(IFLD_TOOL, 128),     ItemInt(IFLD_EXPLAIN),     ItemInt(IFLD_VALUE3),
    ItemInt(IFLD_MARKET),
};
// Stops the build when a column is added to or dropped from one table alone. A change common to
// both layouts has to be made in both tables and in both counts, which must stay one apart.
static_assert(std::size(kBookLevelColumns) == 25 && std::size(kBookColumns) == 24);
// Shared by both book layouts. The columns fill a use skill but no level for it, so the level is
// set to 0 here.
constexpr cltItemFixedValue kBookFixed[] = {{IFLD_VALUE1, 60}, {IFLD_SOUND, 1}, {IFLD_USESKILLLEVEL, 0}};
// Carries the same adder name, type and word as kBook; only the column table differs, which lets
// AddBookItem pick either one for the same item type.
constexpr cltItemFileLayout kBookLevel = {"AddBookItem", ITEMTYPE_BOOK, "BOOK", cltItemDefault::Unique,
                                          kBookLevelColumns, kBookFixed, ITEMINFOATB_CANUSEITEM};
constexpr cltItemFileLayout kBook = {"AddBookItem", ITEMTYPE_BOOK, "BOOK", cltItemDefault::Unique,
                                     kBookColumns, kBookFixed, ITEMINFOATB_CANUSEITEM};

// ---- doll ----
constexpr cltItemColumn kDollColumns[] = {
    ItemInt(IFLD_UNIQUE),        ItemText(IFLD_NAME, 60),      ItemSkipText(24),
    ItemText(IFLD_IMAGE, 24),    ItemInt(IFLD_FLAG8),          ItemText(IFLD_ATBTEXT, 128),
    ItemInt(IFLD_WEIGHT),        ItemInt(IFLD_USEVALUE8),      ItemInt(IFLD_PRODUCTION),
    ItemText(IFLD_MATERIAL, 128), ItemText(IFLD_TOOL, 128),    ItemInt(IFLD_VALUE3),
    ItemInt(IFLD_EXPLAIN),       ItemInt(IFLD_MARKET),
};
// The doll columns hold no make values, so make value 1 is the same 1000 for each doll. Note also
// that value 3 comes before the explanation in the doll table, the reverse of the other tables
// here.
constexpr cltItemFixedValue kDollFixed[] = {{IFLD_MAKEVALUE1, 1000}, {IFLD_SOUND, 4}};
constexpr cltItemFileLayout kDoll = {"AddDollItem", ITEMTYPE_DOLL, "DOLL", cltItemDefault::Unique,
                                     kDollColumns, kDollFixed, ITEMINFOATB_CANUSEITEM};

// ---- ticket: three tickets are used from the inventory ----
constexpr cltItemColumn kTicketColumns[] = {
    ItemInt(IFLD_UNIQUE),       ItemText(IFLD_NAME, 60),     ItemSkipText(24),
    ItemText(IFLD_IMAGE, 24),   ItemInt(IFLD_FLAG8),         ItemText(IFLD_ATBTEXT, 128),
    ItemInt(IFLD_WEIGHT),       ItemInt(IFLD_EXPLAIN),       ItemInt(IFLD_VALUE3),
    ItemInt(IFLD_MARKET),
};
// Tickets have no production, material or tool columns; the production value therefore comes from
// here.
constexpr cltItemFixedValue kTicketFixed[] = {{IFLD_SOUND, 19}, {IFLD_PRODUCTION, 1}};
// The attribute bits are 0 because not every ticket can be used; the function at the end of the
// layout grants the bit for single rows.
constexpr cltItemFileLayout kTicket = {
    "AddTicketItem", ITEMTYPE_TICKET, "TICKET", cltItemDefault::Unique, kTicketColumns, kTicketFixed, 0,
    [](cltItemManager&, cltItemInfo& info, const cltItemFileRow&) {
        // The choice rests on the unique, so that field must already be filled from the row when
        // this runs. The bit is added with an or, which keeps attributes set earlier: 14300 gains
        // the use bit, 14301 stays as it was.
        const SI32 unique = info.GetUnique();
        if (unique == 14300 || unique == 14400 || unique == 14500) info.uiAtb |= ITEMINFOATB_CANUSEITEM;
    }};

// ---- scroll ----
constexpr cltItemColumn kScrollColumns[] = {
    ItemInt(IFLD_UNIQUE),        ItemText(IFLD_NAME, 60),     ItemSkipText(24),
    ItemText(IFLD_IMAGE, 24),    ItemInt(IFLD_FLAG8),         ItemText(IFLD_ATBTEXT, 256),
    ItemInt(IFLD_WEIGHT),        ItemSkip(),                  ItemSkip(),
    ItemSkip(),                  ItemText(IFLD_WORD1, 128),   ItemText(IFLD_WORD2, 128),
    ItemInt(IFLD_USEVALUE5),     ItemInt(IFLD_USEVALUE7),     ItemInt(IFLD_USEVALUE6),
    ItemSkip(),                  ItemSkip(),                  ItemInt(IFLD_PRODUCTION),
    ItemText(IFLD_MATERIAL, 128), ItemText(IFLD_TOOL, 128),   ItemInt(IFLD_EXPLAIN),
    ItemInt(IFLD_VALUE3),        ItemInt(IFLD_MARKET),
};
constexpr cltItemFixedValue kScrollFixed[] = {{IFLD_SOUND, 1}};
// The two word columns are not stored as numbers by the column table. The function below reads
// them back from the row as text and turns them into use values 3 and 4; the bits stay 0, so a
// scroll gets no use attribute here.
constexpr cltItemFileLayout kScroll = {
    "AddScrollItem", ITEMTYPE_SCROLL, "SCROLL", cltItemDefault::Unique, kScrollColumns, kScrollFixed, 0,
    [](cltItemManager&, cltItemInfo& info, const cltItemFileRow& row) {
        // the function word first, then the target word; each unknown word is reported
        const char* function = row.Text(IFLD_WORD2);
        // The function is in WORD2 and the target in WORD1, so the order of the columns is the
        // reverse of the order of work. "SCROLL_FUNCTION_ICE" gives 5.
        info.siUseValue4 = GetScrollFunctionCode(function);
        // Reporting does not reject the row: this function returns nothing, and the scroll keeps
        // the code 0.
        if (info.siUseValue4 == 0) ReportError("312fsd93jf", "fd3fef:%s", function);
        const char* target = row.Text(IFLD_WORD1);
        // The whole cell must be one word: "ALLWEAPON" gives 2, while a cell with two target words
        // matches no entry and gives 0.
        info.siUseValue3 = GetScrollTargetMask(target);
        if (info.siUseValue3 == 0) ReportError("fsd93jf", "fd3fef:%s", target);
    }};

}  // namespace

// Defined outside the unnamed namespace so that other files can reach the table. The scroll layout
// above already calls it, which is why its declaration has to come from an included header.
SI32 GetScrollFunctionCode(const char* word) { return Find(kScrollFunctions, word); }
SI32 GetScrollTargetMask(const char* word) { return Find(kScrollTargets, word); }

// The adders hold no parsing of their own; each passes its file and a constant layout to the
// shared loader. A new column is therefore a change to a table, not to a function.
void cltItemManager::AddHealItem(const char* fileName) { LoadItemTypeFile(fileName, kHeal); }
void cltItemManager::AddFoodItem(const char* fileName) { LoadItemTypeFile(fileName, kFood); }
void cltItemManager::AddSeaFoodItem(const char* fileName) { LoadItemTypeFile(fileName, kSeaFood); }

// The file has to match the state of the switch at the time of the call: 25 columns when it is on,
// 24 when it is off.
void cltItemManager::AddBookItem(const char* fileName) {
    // asked once per load: the two layouts are not interchangeable
    const bool withLevel = Switch(Switch_ManufactureRevitalize);
    LoadItemTypeFile(fileName, withLevel ? kBookLevel : kBook);
}

void cltItemManager::AddDollItem(const char* fileName) { LoadItemTypeFile(fileName, kDoll); }
void cltItemManager::AddTicketItem(const char* fileName) { LoadItemTypeFile(fileName, kTicket); }
void cltItemManager::AddScrollItem(const char* fileName) { LoadItemTypeFile(fileName, kScroll); }
