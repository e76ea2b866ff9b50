// The weapon and worn-equipment files: one column table per layout for the shared binder.
// The third column of the weapons and of the worn parts a hero shows (helmet, hat, armour, dress,
// mantle) names the item's part code in the composed hero image.
#include <iterator>

#include "common/items/cltItemFileBinder.h"
#include "common/items/cltItemManager.h"

namespace {

// ---- sword ----
constexpr cltItemColumn kSwordColumns[] = {
    ItemInt(IFLD_UNIQUE),          ItemText(IFLD_NAME, 60),      ItemText(IFLD_HEROCODE, 12),
    ItemText(IFLD_IMAGE, 24),      ItemText(IFLD_SECONDNAME, 12), ItemInt(IFLD_FLAG8),
    ItemInt(IFLD_VALUE1),          ItemInt(IFLD_VALUE11),        ItemInt(IFLD_WEIGHT),
    ItemInt(IFLD_MAKELEVEL),       ItemInt(IFLD_USESKILLLEVEL),  ItemInt(IFLD_MAKEVALUE1),
    ItemInt(IFLD_MAKEVALUE2),      ItemInt(IFLD_LEVEL),          ItemInt(IFLD_STR),
    ItemInt(IFLD_MAKEHND),         ItemInt(IFLD_DURABILITY),     ItemInt(IFLD_USEDAY),
    ItemBits(0, 0, 11),            ItemBits(0, 11, 11),          ItemInt(IFLD_PRODUCTION),
    ItemText(IFLD_MATERIAL, 128),  ItemText(IFLD_TOOL, 128),     ItemInt(IFLD_EXPLAIN),
    ItemInt(IFLD_ENCHANTTYPE),     ItemInt(IFLD_ENCHANTLEVEL),   ItemInt(IFLD_VALUE2),
    ItemText(IFLD_ATBTEXT, 256),   ItemInt(IFLD_VALUE3),         ItemInt(IFLD_MARKET),
};
// The count is checked while compiling, so a column added or dropped without changing the 30 stops
// the build. Only the number is checked: two entries that change places still compile, and their
// values would then land in each other's fields. The order of the entries has to follow the order
// of the columns in the file.
static_assert(std::size(kSwordColumns) == 30);
// These fields have no column in the table and are the same for every sword. The use skill 16 has
// to agree with the sword's entry in kSkills of ExplainBuilder::Section, because that list, not
// this field, picks the skill whose name the explanation shows.
constexpr cltItemFixedValue kSwordFixed[] = {
    {IFLD_MAKESKILL, 5}, {IFLD_USESKILL, 16}, {IFLD_SOUND, 7}, {IFLD_ATTACKRANGE, 1}, {IFLD_ATTACKTYPE, 2},
};
// The layout joins the name of the Add method, the item type, its code word, the kind of default
// record, the columns and the fixed values. Both arrays have static storage, so the layout can
// refer to them for the whole run of the program.
constexpr cltItemFileLayout kSword = {"AddSwordItem", ITEMTYPE_SWORD, "SWORD", cltItemDefault::Equip,
                                      kSwordColumns, kSwordFixed};


// ---- spear, staff, axe: the sword's layout without value 1, each with a column of its own ----
constexpr cltItemColumn kSpearColumns[] = {
    ItemInt(IFLD_UNIQUE),          ItemText(IFLD_NAME, 60),      ItemText(IFLD_HEROCODE, 20),
    ItemText(IFLD_IMAGE, 20),      ItemText(IFLD_SECONDNAME, 12), ItemInt(IFLD_FLAG8),
    ItemInt(IFLD_VALUE11),         ItemInt(IFLD_WEIGHT),         ItemInt(IFLD_MAKELEVEL),
    ItemInt(IFLD_USESKILLLEVEL),   ItemInt(IFLD_MAKEVALUE1),     ItemInt(IFLD_MAKEVALUE2),
    ItemInt(IFLD_LEVEL),           ItemInt(IFLD_STR),            ItemInt(IFLD_MAKEHND),
    ItemInt(IFLD_DURABILITY),      ItemInt(IFLD_USEDAY),         ItemBits(0, 0, 11),
    ItemBits(0, 11, 11),           ItemInt(IFLD_PRODUCTION),     ItemText(IFLD_MATERIAL, 128),
    ItemText(IFLD_TOOL, 128),      ItemInt(IFLD_EXPLAIN),        ItemInt(IFLD_ENCHANTTYPE),
    ItemInt(IFLD_ENCHANTLEVEL),    ItemInt(IFLD_VALUE2),         ItemText(IFLD_ATBTEXT, 256),
    ItemInt(IFLD_VALUE3),          ItemInt(IFLD_MARKET),
};
// One fewer than the sword, because value 1 has no column here and comes from kSpearFixed. The
// widths differ as well: hero code and image are 20 and 20 here, 12 and 24 for the sword, so an
// entry copied between tables may need another width.
static_assert(std::size(kSpearColumns) == 29);
// Value 1 is set here because the table does not read it. The sword is the other way round: value
// 1 is its seventh column and is absent from its fixed values. A field should have one source,
// either a column or an entry in this list.
constexpr cltItemFixedValue kSpearFixed[] = {
    {IFLD_MAKESKILL, 6}, {IFLD_USESKILL, 17}, {IFLD_VALUE1, 110}, {IFLD_SOUND, 7},
    {IFLD_ATTACKRANGE, 1}, {IFLD_ATTACKTYPE, 3},
};
constexpr cltItemFileLayout kSpear = {"AddSpearItem", ITEMTYPE_SPEAR, "SPEAR", cltItemDefault::Equip,
                                      kSpearColumns, kSpearFixed};

// A packed column gives a word, a first bit and a width. The first two fill bits 0 to 10 and 11 to
// 21, each holding at most 2047. The third, which only the staff has among the weapons, fills bits
// 22 to 31 with at most 1023, and ExplainBuilder::Weapon prints just those bits as text 3530. The
// ability requirement is MAG, where spear and axe have STR.
constexpr cltItemColumn kStaffColumns[] = {
    ItemInt(IFLD_UNIQUE),          ItemText(IFLD_NAME, 60),      ItemText(IFLD_HEROCODE, 24),
    ItemText(IFLD_IMAGE, 24),      ItemText(IFLD_SECONDNAME, 24), ItemInt(IFLD_FLAG8),
    ItemInt(IFLD_VALUE11),         ItemInt(IFLD_WEIGHT),         ItemInt(IFLD_MAKELEVEL),
    ItemInt(IFLD_USESKILLLEVEL),   ItemInt(IFLD_MAKEVALUE1),     ItemInt(IFLD_MAKEVALUE2),
    ItemInt(IFLD_LEVEL),           ItemInt(IFLD_MAG),            ItemInt(IFLD_MAKEHND),
    ItemInt(IFLD_DURABILITY),      ItemInt(IFLD_USEDAY),         ItemBits(0, 0, 11),
    ItemBits(0, 11, 11),           ItemBits(0, 22, 10),          ItemInt(IFLD_PRODUCTION),
    ItemText(IFLD_MATERIAL, 128),  ItemText(IFLD_TOOL, 128),     ItemInt(IFLD_EXPLAIN),
    ItemInt(IFLD_ENCHANTTYPE),     ItemInt(IFLD_ENCHANTLEVEL),   ItemInt(IFLD_VALUE2),
    ItemText(IFLD_ATBTEXT, 256),   ItemInt(IFLD_VALUE3),         ItemInt(IFLD_MARKET),
};
// The same total as the sword by a different sum: value 1 has gone and the third packed column has
// come in. Since the counts are equal, this check would not notice if the two tables were
// exchanged.
static_assert(std::size(kStaffColumns) == 30);
// The attack range is 5, against 1 for sword, spear and axe. Use skill 21 matches the last entry
// of kSkills in ExplainBuilder::Section.
constexpr cltItemFixedValue kStaffFixed[] = {
    {IFLD_MAKESKILL, 8}, {IFLD_USESKILL, 21}, {IFLD_VALUE1, 40}, {IFLD_SOUND, 18},
    {IFLD_ATTACKRANGE, 5}, {IFLD_ATTACKTYPE, 6},
};
constexpr cltItemFileLayout kStaff = {"AddStaffItem", ITEMTYPE_STAFF, "STAFF", cltItemDefault::Equip,
                                      kStaffColumns, kStaffFixed};

// The order is the spear's up to the two packed columns. Value 9 then stands before production and
// moves every later column one place on, so material is column 22 here and column 21 for the
// spear.
constexpr cltItemColumn kAxeColumns[] = {
    ItemInt(IFLD_UNIQUE),          ItemText(IFLD_NAME, 60),      ItemText(IFLD_HEROCODE, 60),
    ItemText(IFLD_IMAGE, 20),      ItemText(IFLD_SECONDNAME, 60), ItemInt(IFLD_FLAG8),
    ItemInt(IFLD_VALUE11),         ItemInt(IFLD_WEIGHT),         ItemInt(IFLD_MAKELEVEL),
    ItemInt(IFLD_USESKILLLEVEL),   ItemInt(IFLD_MAKEVALUE1),     ItemInt(IFLD_MAKEVALUE2),
    ItemInt(IFLD_LEVEL),           ItemInt(IFLD_STR),            ItemInt(IFLD_MAKEHND),
    ItemInt(IFLD_DURABILITY),      ItemInt(IFLD_USEDAY),         ItemBits(0, 0, 11),
    ItemBits(0, 11, 11),           ItemInt(IFLD_VALUE9),         ItemInt(IFLD_PRODUCTION),
    ItemText(IFLD_MATERIAL, 128),  ItemText(IFLD_TOOL, 128),     ItemInt(IFLD_EXPLAIN),
    ItemInt(IFLD_ENCHANTTYPE),     ItemInt(IFLD_ENCHANTLEVEL),   ItemInt(IFLD_VALUE2),
    ItemText(IFLD_ATBTEXT, 256),   ItemInt(IFLD_VALUE3),         ItemInt(IFLD_MARKET),
};
static_assert(std::size(kAxeColumns) == 30);
// Use skill 19 goes with the axe and 18 with the bow. The skill numbers do not rise with the item
// types, which is why ExplainBuilder::Section looks them up in a list instead of adding an offset
// to the type.
constexpr cltItemFixedValue kAxeFixed[] = {
    {IFLD_MAKESKILL, 7}, {IFLD_USESKILL, 19}, {IFLD_VALUE1, 50}, {IFLD_SOUND, 12},
    {IFLD_ATTACKRANGE, 1}, {IFLD_ATTACKTYPE, 4},
};
constexpr cltItemFileLayout kAxe = {"AddAxeItem", ITEMTYPE_AXE, "AXE", cltItemDefault::Equip, kAxeColumns,
                                    kAxeFixed};

// ---- bow and gun: one layout, the attack range from a column ----
constexpr cltItemColumn kRangedColumns[] = {
    ItemInt(IFLD_UNIQUE),          ItemText(IFLD_NAME, 60),      ItemText(IFLD_HEROCODE, 12),
    ItemText(IFLD_IMAGE, 20),      ItemText(IFLD_SECONDNAME, 12), ItemInt(IFLD_FLAG8),
    ItemInt(IFLD_VALUE11),         ItemInt(IFLD_WEIGHT),         ItemInt(IFLD_MAKELEVEL),
    ItemInt(IFLD_USESKILLLEVEL),   ItemInt(IFLD_MAKEVALUE1),     ItemInt(IFLD_MAKEVALUE2),
    ItemInt(IFLD_LEVEL),           ItemInt(IFLD_DEX),            ItemInt(IFLD_MAKEHND),
    ItemInt(IFLD_DURABILITY),      ItemInt(IFLD_USEDAY),         ItemBits(0, 0, 11),
    ItemBits(0, 11, 11),           ItemInt(IFLD_ATTACKRANGE),    ItemInt(IFLD_VALUE9),
    ItemInt(IFLD_PRODUCTION),      ItemText(IFLD_MATERIAL, 128), ItemText(IFLD_TOOL, 128),
    ItemInt(IFLD_EXPLAIN),         ItemInt(IFLD_ENCHANTTYPE),    ItemInt(IFLD_ENCHANTLEVEL),
    ItemInt(IFLD_VALUE2),          ItemText(IFLD_ATBTEXT, 256),  ItemInt(IFLD_VALUE3),
    ItemInt(IFLD_MARKET),
};
// The spear's 29 plus attack range and value 9, with DEX in the place of STR. Bow and gun both
// depend on this count, so a column added for one of them has to be present in the file of the
// other too.
static_assert(std::size(kRangedColumns) == 31);
// No attack range stands here, unlike in the fixed values of the four weapons above, because
// column 20 supplies it for each item separately.
constexpr cltItemFixedValue kBowFixed[] = {
    {IFLD_MAKESKILL, 9}, {IFLD_USESKILL, 18}, {IFLD_VALUE1, 120}, {IFLD_SOUND, 2}, {IFLD_ATTACKTYPE, 7},
};
constexpr cltItemFileLayout kBow = {"AddBowItem", ITEMTYPE_BOW, "BOW", cltItemDefault::Equip, kRangedColumns,
                                    kBowFixed};
// The gun differs from the bow only in these values and in its layout's names and type. Attack
// type 8 is its own; the six weapon layouts use 2, 3, 4, 6, 7 and 8, with no number used twice.
constexpr cltItemFixedValue kGunFixed[] = {
    {IFLD_MAKESKILL, 10}, {IFLD_USESKILL, 20}, {IFLD_VALUE1, 80}, {IFLD_SOUND, 15}, {IFLD_ATTACKTYPE, 8},
};
constexpr cltItemFileLayout kGun = {"AddGunItem", ITEMTYPE_GUN, "GUN", cltItemDefault::Equip, kRangedColumns,
                                    kGunFixed};

// ---- armour and helmet: the same columns, skill bonus and armour class swapped ----
constexpr cltItemColumn kArmourColumns[] = {
    ItemInt(IFLD_UNIQUE),          ItemText(IFLD_NAME, 60),      ItemText(IFLD_HEROCODE, 12),
    ItemText(IFLD_IMAGE, 24),      ItemText(IFLD_SECONDNAME, 12), ItemInt(IFLD_FLAG8),
    ItemInt(IFLD_WEIGHT),          ItemInt(IFLD_MAKELEVEL),      ItemInt(IFLD_MAKEVALUE1),
    ItemInt(IFLD_MAKEVALUE2),      ItemInt(IFLD_LEVEL),          ItemInt(IFLD_STR),
    ItemInt(IFLD_MAKEHND),         ItemInt(IFLD_DURABILITY),     ItemInt(IFLD_USEDAY),
    ItemBits(0, 0, 12),            ItemText(IFLD_UPGRADESKILL, 64), ItemBits(0, 24, 6),
    ItemInt(IFLD_PRODUCTION),      ItemInt(IFLD_VALUE4),         ItemText(IFLD_MATERIAL, 128),
    ItemText(IFLD_TOOL, 128),      ItemInt(IFLD_EXPLAIN),        ItemInt(IFLD_ENCHANTTYPE),
    ItemInt(IFLD_ENCHANTLEVEL),    ItemInt(IFLD_VALUE2),         ItemText(IFLD_ATBTEXT, 256),
    ItemInt(IFLD_VALUE3),          ItemInt(IFLD_MARKET),
};
// Column 16 fills bits 0 to 11, at most 4095, and column 18 fills bits 24 to 29, at most 63.
// ExplainBuilder::Section reads the same places: Bit(0, 12) for text 3556 and Byte(31) & 0x3F for
// the bonus. A changed position or width here has to be changed there as well.
static_assert(std::size(kArmourColumns) == 29);
// There is no use skill among these values, and the explanation asks for the armour's condition
// without a skill. Make skill 3 belongs to armour alone in these tables; the helmet has 4.
constexpr cltItemFixedValue kArmourFixed[] = {{IFLD_MAKESKILL, 3}, {IFLD_VALUE1, 20}, {IFLD_SOUND, 3}};
constexpr cltItemFileLayout kArmour = {"AddArmourItem", ITEMTYPE_ARMOUR, "ARMOUR", cltItemDefault::Equip,
                                       kArmourColumns, kArmourFixed};

// Columns 16 and 18 hold the opposite of the armour's. A helmet row with 5 and 40 there stores 5
// in bits 24 to 29 and 40 in bits 0 to 11. Read through the armour's table, the same row would
// give a bonus of 40 and a class of 5, and nothing would fail, since both numbers fit.
constexpr cltItemColumn kHelmetColumns[] = {
    ItemInt(IFLD_UNIQUE),          ItemText(IFLD_NAME, 60),      ItemText(IFLD_HEROCODE, 12),
    ItemText(IFLD_IMAGE, 24),      ItemText(IFLD_SECONDNAME, 12), ItemInt(IFLD_FLAG8),
    ItemInt(IFLD_WEIGHT),          ItemInt(IFLD_MAKELEVEL),      ItemInt(IFLD_MAKEVALUE1),
    ItemInt(IFLD_MAKEVALUE2),      ItemInt(IFLD_LEVEL),          ItemInt(IFLD_STR),
    ItemInt(IFLD_MAKEHND),         ItemInt(IFLD_DURABILITY),     ItemInt(IFLD_USEDAY),
    ItemBits(0, 24, 6),            ItemText(IFLD_UPGRADESKILL, 64), ItemBits(0, 0, 12),
    ItemInt(IFLD_PRODUCTION),      ItemInt(IFLD_VALUE4),         ItemText(IFLD_MATERIAL, 128),
    ItemText(IFLD_TOOL, 128),      ItemInt(IFLD_EXPLAIN),        ItemInt(IFLD_ENCHANTTYPE),
    ItemInt(IFLD_ENCHANTLEVEL),    ItemInt(IFLD_VALUE2),         ItemText(IFLD_ATBTEXT, 256),
    ItemInt(IFLD_VALUE3),          ItemInt(IFLD_MARKET),
};
// The same count as the armour, so the check cannot tell the two tables apart; only the table
// named in each layout does.
static_assert(std::size(kHelmetColumns) == 29);
constexpr cltItemFixedValue kHelmetFixed[] = {{IFLD_MAKESKILL, 4}, {IFLD_VALUE1, 10}, {IFLD_SOUND, 6}};
constexpr cltItemFileLayout kHelmet = {"AddHelmetItem", ITEMTYPE_HELMET, "HELMET", cltItemDefault::Equip,
                                       kHelmetColumns, kHelmetFixed};

// ---- belt and shoes ----
constexpr cltItemColumn kBeltColumns[] = {
    ItemInt(IFLD_UNIQUE),          ItemText(IFLD_NAME, 60),      ItemSkipText(24),
    ItemText(IFLD_IMAGE, 24),      ItemInt(IFLD_FLAG8),          ItemInt(IFLD_WEIGHT),
    ItemInt(IFLD_MAKELEVEL),       ItemInt(IFLD_MAKEVALUE1),     ItemInt(IFLD_MAKEVALUE2),
    ItemInt(IFLD_LEVEL),           ItemInt(IFLD_STR),            ItemInt(IFLD_MAKEHND),
    ItemInt(IFLD_DURABILITY),      ItemInt(IFLD_USEDAY),         ItemBits(0, 0, 12),
    ItemInt(IFLD_PRODUCTION),      ItemInt(IFLD_VALUE4),         ItemText(IFLD_MATERIAL, 128),
    ItemText(IFLD_TOOL, 128),      ItemSkip(),                   ItemInt(IFLD_ENCHANTTYPE),
    ItemInt(IFLD_ENCHANTLEVEL),    ItemInt(IFLD_VALUE2),         ItemText(IFLD_ATBTEXT, 256),
    ItemInt(IFLD_VALUE3),          ItemInt(IFLD_MARKET),
};
// The third column is passed over, so a belt gets no hero code, and there is no second name
// column. A skipped column still counts among the 26, because it holds the place of a value in the
// file; removing the entry would move everything after it.
static_assert(std::size(kBeltColumns) == 26);
// The explanation handles belts in the same case as helmets and armour, yet this table packs only
// bits 0 to 11. The bonus lines there depend on bits 24 to 29 being non-zero.
constexpr cltItemFixedValue kBeltFixed[] = {{IFLD_MAKESKILL, 12}, {IFLD_VALUE1, 30}, {IFLD_SOUND, 13}};
constexpr cltItemFileLayout kBelt = {"AddBeltItem", ITEMTYPE_BELT, "BELT", cltItemDefault::Equip,
                                     kBeltColumns, kBeltFixed};

// Against the belt, STR is gone and a second packed column has come in. The two values fill bits 0
// to 9, at most 1023, and bits 10 to 15, at most 63, and the explanation prints both in the single
// text 3568.
constexpr cltItemColumn kShoesColumns[] = {
    ItemInt(IFLD_UNIQUE),          ItemText(IFLD_NAME, 60),      ItemSkipText(24),
    ItemText(IFLD_IMAGE, 24),      ItemInt(IFLD_FLAG8),          ItemInt(IFLD_WEIGHT),
    ItemInt(IFLD_MAKELEVEL),       ItemInt(IFLD_MAKEVALUE1),     ItemInt(IFLD_MAKEVALUE2),
    ItemInt(IFLD_LEVEL),           ItemInt(IFLD_MAKEHND),        ItemInt(IFLD_DURABILITY),
    ItemInt(IFLD_USEDAY),          ItemBits(0, 0, 10),           ItemBits(0, 10, 6),
    ItemInt(IFLD_PRODUCTION),      ItemInt(IFLD_VALUE4),         ItemText(IFLD_MATERIAL, 128),
    ItemText(IFLD_TOOL, 128),      ItemSkip(),                   ItemInt(IFLD_ENCHANTTYPE),
    ItemInt(IFLD_ENCHANTLEVEL),    ItemInt(IFLD_VALUE2),         ItemText(IFLD_ATBTEXT, 256),
    ItemInt(IFLD_VALUE3),          ItemInt(IFLD_MARKET),
};
// Still 26, like the belt, since one column went and one came. The columns from make hand to the
// first packed value nevertheless stand one place earlier than in the belt's table.
static_assert(std::size(kShoesColumns) == 26);
constexpr cltItemFixedValue kShoesFixed[] = {{IFLD_MAKESKILL, 11}, {IFLD_VALUE1, 70}, {IFLD_SOUND, 17}};
constexpr cltItemFileLayout kShoes = {"AddShoesItem", ITEMTYPE_SHOES, "SHOES", cltItemDefault::Equip,
                                      kShoesColumns, kShoesFixed};

// ---- neck: only a fame requirement; three record bytes; no enchant ----
constexpr cltItemColumn kNeckColumns[] = {
    ItemInt(IFLD_UNIQUE),          ItemText(IFLD_NAME, 60),      ItemSkipText(24),
    ItemText(IFLD_IMAGE, 24),      ItemInt(IFLD_FLAG8),          ItemText(IFLD_ATBTEXT, 256),
    ItemInt(IFLD_WEIGHT),          ItemSkip(),                   ItemSkip(),
    ItemSkip(),                    ItemInt(IFLD_FAMELEVEL),      ItemSkip(),
    ItemInt(IFLD_DURABILITY),      ItemInt(IFLD_USEDAY),         ItemBits(0, 8, 8),
    ItemText(IFLD_SKILLNAME, 128), ItemBits(0, 0, 8),            ItemBits(0, 16, 8),
    ItemInt(IFLD_VALUE6),          ItemInt(IFLD_PRODUCTION),     ItemInt(IFLD_VALUE4),
    ItemText(IFLD_MATERIAL, 128),  ItemText(IFLD_TOOL, 128),     ItemInt(IFLD_EXPLAIN),
    ItemInt(IFLD_VALUE3),          ItemInt(IFLD_LASTVALUE),      ItemInt(IFLD_MARKET),
};
// The packed bytes are not in bit order: column 15 fills bits 8 to 15, column 17 bits 0 to 7 and
// column 18 bits 16 to 23. The one after the skill name is the byte that ExplainBuilder::Section
// reads as Byte(28) and shows as the skill bonus.
static_assert(std::size(kNeckColumns) == 27);
// No make skill is set, and the table has no column for one. GetMakeInfoText writes its skill and
// success rate lines only when both make skill and make skill level are non-zero.
constexpr cltItemFixedValue kNeckFixed[] = {{IFLD_VALUE1, 30}, {IFLD_SOUND, 16}};
constexpr cltItemFileLayout kNeck = {"AddNeckItem", ITEMTYPE_NECK, "NECK", cltItemDefault::Values3,
                                     kNeckColumns, kNeckFixed};

// ---- ring: six 4-bit ability bonuses ----
constexpr cltItemColumn kRingColumns[] = {
    ItemInt(IFLD_UNIQUE),          ItemText(IFLD_NAME, 60),      ItemSkipText(24),
    ItemText(IFLD_IMAGE, 24),      ItemInt(IFLD_FLAG8),          ItemText(IFLD_ATBTEXT, 256),
    ItemInt(IFLD_VALUE1),          ItemInt(IFLD_WEIGHT),         ItemSkip(),
    ItemSkip(),                    ItemSkip(),                   ItemInt(IFLD_LEVEL),
    ItemSkip(),                    ItemInt(IFLD_DURABILITY),     ItemInt(IFLD_USEDAY),
    ItemSkip(),                    ItemBits(0, 0, 4),            ItemBits(0, 4, 4),
    ItemBits(0, 8, 4),             ItemBits(0, 12, 4),           ItemBits(0, 16, 4),
    ItemBits(0, 20, 4),            ItemInt(IFLD_VALUE6),         ItemInt(IFLD_PRODUCTION),
    ItemInt(IFLD_VALUE4),          ItemText(IFLD_MATERIAL, 128), ItemText(IFLD_TOOL, 128),
    ItemInt(IFLD_EXPLAIN),         ItemInt(IFLD_ENCHANTTYPE),    ItemInt(IFLD_ENCHANTLEVEL),
    ItemInt(IFLD_VALUE2),          ItemInt(IFLD_VALUE3),         ItemInt(IFLD_MARKET),
};
// Columns 17 to 22 fill bits 0 to 23 in steps of four, so each bonus is at most 15. A row with 3
// in column 17 and 2 in column 18 gives 3 + 2 * 16 = 35 in the word. ExplainBuilder::Section
// prints the six in the same order and leaves out those that are 0.
static_assert(std::size(kRingColumns) == 33);
// Value 1 is missing here on purpose of the table: column 7 reads it, as only the sword's table
// does besides.
constexpr cltItemFixedValue kRingFixed[] = {{IFLD_SOUND, 3}};
constexpr cltItemFileLayout kRing = {"AddRingItem", ITEMTYPE_RING, "RING", cltItemDefault::Equip,
                                     kRingColumns, kRingFixed};

// ---- dress and hat: the four-word constructor; the hat adds the enchant columns ----
constexpr cltItemColumn kDressColumns[] = {
    ItemInt(IFLD_UNIQUE),           ItemText(IFLD_NAME, 60),       ItemText(IFLD_HEROCODE, 12),
    ItemText(IFLD_IMAGE, 24),       ItemText(IFLD_SECONDNAME, 12), ItemInt(IFLD_FLAG8),
    ItemText(IFLD_ATBTEXT, 256),    ItemInt(IFLD_WEIGHT),          ItemInt(IFLD_MAKELEVEL),
    ItemInt(IFLD_MAKEVALUE1),       ItemInt(IFLD_MAKEVALUE2),      ItemInt(IFLD_LEVEL),
    ItemInt(IFLD_MAKEHND),          ItemInt(IFLD_FAMELEVEL),       ItemInt(IFLD_VALUE5),
    ItemInt(IFLD_DURABILITY),       ItemInt(IFLD_USEDAY),          ItemText(IFLD_UPGRADESKILL, 128),
    ItemText(IFLD_SKILLNAME, 128),  ItemBits(0, 0, 6),             ItemInt(IFLD_VALUE6),
    ItemInt(IFLD_ODDKIND),          ItemInt(IFLD_EVENKIND),        ItemInt(IFLD_PRODUCTION),
    ItemText(IFLD_MATERIAL, 128),   ItemText(IFLD_TOOL, 128),      ItemInt(IFLD_EXPLAIN),
    ItemInt(IFLD_VALUE3),           ItemInt(IFLD_MARKET),
};
// Of the first word only bits 0 to 5 come from a packed column, the skill bonus with at most 63.
// The explanation reads the bytes from 29 on separately, and these begin at bit 8, clear of the
// bonus.
static_assert(std::size(kDressColumns) == 29);
constexpr cltItemFixedValue kDressFixed[] = {{IFLD_MAKESKILL, 14}, {IFLD_VALUE1, 20}, {IFLD_SOUND, 3}};
// The default is Equip4 where the other enchantable layouts use Equip. The explanation of dress
// and hat reads bytes 32 to 34, which lie beyond the first four bytes of the type's data that
// begin at byte 28.
constexpr cltItemFileLayout kDress = {"AddDressItem", ITEMTYPE_DRESS, "DRESS", cltItemDefault::Equip4,
                                      kDressColumns, kDressFixed};

// The first 27 columns are the dress's. Enchant type, enchant level and value 2 then come before
// value 3, so a change to the common part has to be made in both tables.
constexpr cltItemColumn kHatColumns[] = {
    ItemInt(IFLD_UNIQUE),           ItemText(IFLD_NAME, 60),       ItemText(IFLD_HEROCODE, 12),
    ItemText(IFLD_IMAGE, 24),       ItemText(IFLD_SECONDNAME, 12), ItemInt(IFLD_FLAG8),
    ItemText(IFLD_ATBTEXT, 256),    ItemInt(IFLD_WEIGHT),          ItemInt(IFLD_MAKELEVEL),
    ItemInt(IFLD_MAKEVALUE1),       ItemInt(IFLD_MAKEVALUE2),      ItemInt(IFLD_LEVEL),
    ItemInt(IFLD_MAKEHND),          ItemInt(IFLD_FAMELEVEL),       ItemInt(IFLD_VALUE5),
    ItemInt(IFLD_DURABILITY),       ItemInt(IFLD_USEDAY),          ItemText(IFLD_UPGRADESKILL, 128),
    ItemText(IFLD_SKILLNAME, 128),  ItemBits(0, 0, 6),             ItemInt(IFLD_VALUE6),
    ItemInt(IFLD_ODDKIND),          ItemInt(IFLD_EVENKIND),        ItemInt(IFLD_PRODUCTION),
    ItemText(IFLD_MATERIAL, 128),   ItemText(IFLD_TOOL, 128),      ItemInt(IFLD_EXPLAIN),
    ItemInt(IFLD_ENCHANTTYPE),      ItemInt(IFLD_ENCHANTLEVEL),    ItemInt(IFLD_VALUE2),
    ItemInt(IFLD_VALUE3),           ItemInt(IFLD_MARKET),
};
// The dress's 29 plus those three columns.
static_assert(std::size(kHatColumns) == 32);
// Only the make skill separates this list from the dress's: 32 here, 14 there.
constexpr cltItemFixedValue kHatFixed[] = {{IFLD_MAKESKILL, 32}, {IFLD_VALUE1, 20}, {IFLD_SOUND, 3}};
constexpr cltItemFileLayout kHat = {"AddHatItem", ITEMTYPE_HAT, "HAT", cltItemDefault::Equip4, kHatColumns,
                                    kHatFixed};

// ---- bag: the type it holds, by code ----
constexpr cltItemColumn kBagColumns[] = {
    ItemInt(IFLD_UNIQUE),           ItemText(IFLD_NAME, 60),       ItemSkipText(12),
    ItemText(IFLD_IMAGE, 24),       ItemText(IFLD_SECONDNAME, 12), ItemInt(IFLD_FLAG8),
    ItemText(IFLD_ATBTEXT, 256),    ItemInt(IFLD_WEIGHT),          ItemInt(IFLD_MAKELEVEL),
    ItemInt(IFLD_MAKEVALUE1),       ItemInt(IFLD_MAKEVALUE2),      ItemInt(IFLD_LEVEL),
    ItemInt(IFLD_MAKEHND),          ItemInt(IFLD_FAMELEVEL),       ItemInt(IFLD_VALUE5),
    ItemInt(IFLD_DURABILITY),       ItemInt(IFLD_USEDAY),          ItemText(IFLD_TYPECODE, 64),
    ItemSkip(),                     ItemInt(IFLD_ODDKIND),         ItemInt(IFLD_EVENKIND),
    ItemInt(IFLD_PRODUCTION),       ItemText(IFLD_MATERIAL, 128),  ItemText(IFLD_TOOL, 128),
    ItemInt(IFLD_EXPLAIN),          ItemInt(IFLD_VALUE3),          ItemInt(IFLD_MARKET),
};
// Up to the use days the bag follows the dress, except that the hero code column is passed over.
// Column 18 then holds the type code as text and column 19 is skipped, so there is no packed
// column in this table.
static_assert(std::size(kBagColumns) == 27);
constexpr cltItemFixedValue kBagFixed[] = {{IFLD_VALUE1, 20}, {IFLD_SOUND, 3}};
constexpr cltItemFileLayout kBag = {"AddBagItem", ITEMTYPE_BAG, "BAG", cltItemDefault::Values3, kBagColumns,
                                    kBagFixed};

// ---- mantle: wide texts, four packed values, no enchant ----
constexpr cltItemColumn kMantleColumns[] = {
    ItemInt(IFLD_UNIQUE),           ItemText(IFLD_NAME, 128),       ItemText(IFLD_HEROCODE, 128),
    ItemText(IFLD_IMAGE, 128),      ItemText(IFLD_SECONDNAME, 128), ItemInt(IFLD_FLAG8),
    ItemText(IFLD_ATBTEXT, 256),    ItemInt(IFLD_WEIGHT),           ItemInt(IFLD_MAKELEVEL),
    ItemInt(IFLD_MAKEVALUE1),       ItemInt(IFLD_MAKEVALUE2),       ItemInt(IFLD_LEVEL),
    ItemInt(IFLD_MAKEHND),          ItemInt(IFLD_FAMELEVEL),        ItemInt(IFLD_VALUE5),
    ItemInt(IFLD_DURABILITY),       ItemBits(0, 0, 10),             ItemBits(0, 22, 6),
    ItemBits(0, 10, 6),             ItemBits(0, 16, 6),             ItemInt(IFLD_ODDKIND),
    ItemInt(IFLD_EVENKIND),         ItemInt(IFLD_USEDAY),           ItemInt(IFLD_PRODUCTION),
    ItemInt(IFLD_VALUE4),           ItemText(IFLD_MATERIAL, 128),   ItemText(IFLD_TOOL, 128),
    ItemInt(IFLD_EXPLAIN),          ItemInt(IFLD_VALUE3),           ItemInt(IFLD_MARKET),
};
// The four values fill bits 0 to 9, 22 to 27, 10 to 15 and 16 to 21, in that column order. They do
// not overlap and leave bits 28 to 31 free. ExplainBuilder::Section prints them in the same order,
// reading the last as Byte(30) & 0x3F. Use days stand after the two kind columns here, not next to
// durability.
static_assert(std::size(kMantleColumns) == 30);
// As with neck, ring and bag, no make skill is given.
constexpr cltItemFixedValue kMantleFixed[] = {{IFLD_VALUE1, 20}, {IFLD_SOUND, 3}};
constexpr cltItemFileLayout kMantle = {"AddMantleItem", ITEMTYPE_MANTLE, "MANTLE", cltItemDefault::Equip,
                                       kMantleColumns, kMantleFixed};

}  // namespace

// Each of these methods adds nothing but the choice of layout; reading and storing are left to
// LoadItemTypeFile. They return nothing, so the caller gets no result from them. A new type needs
// a table, a count check, a layout and a method here.
void cltItemManager::AddSwordItem(const char* fileName) { LoadItemTypeFile(fileName, kSword); }
void cltItemManager::AddSpearItem(const char* fileName) { LoadItemTypeFile(fileName, kSpear); }
void cltItemManager::AddStaffItem(const char* fileName) { LoadItemTypeFile(fileName, kStaff); }
void cltItemManager::AddAxeItem(const char* fileName) { LoadItemTypeFile(fileName, kAxe); }
// Bow and gun go through the same columns and differ in the layout passed, so exchanging kBow and
// kGun would still read both files but give the items the wrong type and skills.
void cltItemManager::AddBowItem(const char* fileName) { LoadItemTypeFile(fileName, kBow); }
void cltItemManager::AddGunItem(const char* fileName) { LoadItemTypeFile(fileName, kGun); }
void cltItemManager::AddArmourItem(const char* fileName) { LoadItemTypeFile(fileName, kArmour); }
void cltItemManager::AddHelmetItem(const char* fileName) { LoadItemTypeFile(fileName, kHelmet); }
void cltItemManager::AddBeltItem(const char* fileName) { LoadItemTypeFile(fileName, kBelt); }
void cltItemManager::AddNeckItem(const char* fileName) { LoadItemTypeFile(fileName, kNeck); }
void cltItemManager::AddShoesItem(const char* fileName) { LoadItemTypeFile(fileName, kShoes); }
void cltItemManager::AddRingItem(const char* fileName) { LoadItemTypeFile(fileName, kRing); }
void cltItemManager::AddDressItem(const char* fileName) { LoadItemTypeFile(fileName, kDress); }
void cltItemManager::AddHatItem(const char* fileName) { LoadItemTypeFile(fileName, kHat); }
void cltItemManager::AddBagItem(const char* fileName) { LoadItemTypeFile(fileName, kBag); }
// The file name is handed on as it came, without a check for null or for an empty name at this
// level.
void cltItemManager::AddMantleItem(const char* fileName) { LoadItemTypeFile(fileName, kMantle); }
