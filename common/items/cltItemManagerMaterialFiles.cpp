// The files of minerals, animals, trees and cloth, paper, etc items, iron, dishes, fishing rods,
// quest items, crystals, composition materials, event items, boxes and premium items: one column
// table per layout for the shared binder.
#include <iterator>

#include "common/items/cltItemFileBinder.h"
#include "common/items/cltItemManager.h"

namespace {

// The 16-bit value of the use conditions that the use test does not read.
void KeepConditionValue(cltItemInfo& info, const cltItemFileRow& row) {
    // Needs a layout with an IFLD_EXTRA2 column that holds this value, as the mineral, animal and
    // etc layouts have. Iron also reads IFLD_EXTRA2 but uses it as a mining mark, so it must not
    // call this. The value is narrowed to 16 bits.
    info.sCondition.siReserved = static_cast<SI16>(row.Int(IFLD_EXTRA2));
}

// ---- mineral and animal ----
constexpr cltItemColumn kMineralColumns[] = {
    ItemInt(IFLD_UNIQUE),        ItemText(IFLD_NAME, 60),     ItemSkipText(12),
    ItemText(IFLD_IMAGE, 24),    ItemInt(IFLD_FLAG8),         ItemText(IFLD_ATBTEXT, 256),
    ItemInt(IFLD_WEIGHT),        ItemInt(IFLD_EXTRA2),        ItemInt(IFLD_PRODUCTION),
    ItemText(IFLD_MATERIAL, 128), ItemText(IFLD_TOOL, 128),   ItemInt(IFLD_EXPLAIN),
    ItemInt(IFLD_VALUE3),        ItemInt(IFLD_MARKET),
};
// Fixed values supply fields for which the layout has no column. If such a column is ever added to
// a file, its entry here has to be reconsidered.
constexpr cltItemFixedValue kMineralFixed[] = {{IFLD_SOUND, 14}};
// The entries are, in order, the loader's name, item type, folder, default rule, columns, fixed
// values, attribute bits and a finishing step that gets the item and its row. The step is a lambda
// without captures, which lets the whole layout be a compile-time constant.
constexpr cltItemFileLayout kMineral = {
    "AddMineral", ITEMTYPE_MINERAL, "MINERAL", cltItemDefault::Unique, kMineralColumns, kMineralFixed, 0,
    [](cltItemManager&, cltItemInfo& info, const cltItemFileRow& row) { KeepConditionValue(info, row); }};

// Animals use the mineral columns, so a change to that table alters how both files are read. Only
// the fixed values and the attribute bits set them apart; the level is 15 for every animal because
// the file has no column for it.
constexpr cltItemFixedValue kAnimalFixed[] = {{IFLD_SOUND, 0}, {IFLD_LEVEL, 15}};
// Here the can-use bit belongs to the layout and so covers every row, whereas FinishEtc decides it
// row by row.
constexpr cltItemFileLayout kAnimal = {
    "AddAnimalItem", ITEMTYPE_ANIMAL, "ANIMAL", cltItemDefault::Unique, kMineralColumns, kAnimalFixed,
    ITEMINFOATB_CANUSEITEM,
    [](cltItemManager&, cltItemInfo& info, const cltItemFileRow& row) { KeepConditionValue(info, row); }};

// ---- tree and cloth ----
constexpr cltItemColumn kPlainColumns[] = {
    ItemInt(IFLD_UNIQUE),        ItemText(IFLD_NAME, 60),    ItemSkipText(12),
    ItemText(IFLD_IMAGE, 24),    ItemInt(IFLD_FLAG8),        ItemText(IFLD_ATBTEXT, 256),
    ItemInt(IFLD_WEIGHT),        ItemInt(IFLD_PRODUCTION),   ItemText(IFLD_MATERIAL, 128),
    ItemText(IFLD_TOOL, 128),    ItemInt(IFLD_EXPLAIN),      ItemInt(IFLD_VALUE3),
    ItemInt(IFLD_MARKET),
};
// These columns are the mineral ones without IFLD_EXTRA2, which is why this layout has no
// finishing step to keep that value.
constexpr cltItemFixedValue kPlainFixed[] = {{IFLD_SOUND, 14}};
// The attribute bits and the finishing step are left out and take their defaults. The type and
// folder given here are for trees, but AddItem also passes on those of its caller.
constexpr cltItemFileLayout kPlain = {"AddItem", ITEMTYPE_TREE, "Tree", cltItemDefault::Unique,
                                      kPlainColumns, kPlainFixed};

// ---- paper and dish: tools with durability ----
constexpr cltItemColumn kPaperColumns[] = {
    ItemInt(IFLD_UNIQUE),        ItemText(IFLD_NAME, 60),    ItemSkipText(12),
    ItemText(IFLD_IMAGE, 24),    ItemInt(IFLD_FLAG8),        ItemInt(IFLD_WEIGHT),
    ItemInt(IFLD_MAKELEVEL),     ItemSkip(),                 ItemInt(IFLD_MAKEVALUE1),
    ItemInt(IFLD_MAKEVALUE2),    ItemInt(IFLD_MAKEHND),      ItemInt(IFLD_DURABILITY),
    ItemInt(IFLD_USEDAY),        ItemInt(IFLD_PRODUCTION),   ItemText(IFLD_MATERIAL, 128),
    ItemText(IFLD_TOOL, 128),    ItemSkip(),                 ItemInt(IFLD_VALUE3),
    ItemInt(IFLD_MARKET),
};
// The file gives a make level but no make skill, so the skill is fixed at 54 for every row.
constexpr cltItemFixedValue kPaperFixed[] = {{IFLD_MAKESKILL, 54}, {IFLD_SOUND, 14}};
constexpr cltItemFileLayout kPaper = {"AddPaperItem", ITEMTYPE_PAPER, "PAPER", cltItemDefault::Values2,
                                      kPaperColumns, kPaperFixed};
// Dishes share the paper columns and make skill; the sound, 20 against 14, is the only fixed value
// that differs. A column added for one of the two files would shift the other.
constexpr cltItemFixedValue kDishFixed[] = {{IFLD_MAKESKILL, 54}, {IFLD_SOUND, 20}};
constexpr cltItemFileLayout kDish = {"AddDishItem", ITEMTYPE_DISH, "DISH", cltItemDefault::Values2,
                                     kPaperColumns, kDishFixed};

// ---- etc, composition material, event item, box and premium share one layout ----
constexpr cltItemColumn kEtcColumns[] = {
    ItemInt(IFLD_UNIQUE),        ItemText(IFLD_NAME, 60),    ItemSkipText(12),
    ItemText(IFLD_IMAGE, 24),    ItemInt(IFLD_FLAG8),        ItemText(IFLD_ATBTEXT, 256),
    ItemInt(IFLD_MAKESKILL),     ItemInt(IFLD_MAKELEVEL),    ItemInt(IFLD_MAKEVALUE1),
    ItemInt(IFLD_MAKEVALUE2),    ItemInt(IFLD_EXTRA1),       ItemInt(IFLD_WEIGHT),
    ItemInt(IFLD_EXTRA2),        ItemInt(IFLD_PRODUCTION),   ItemText(IFLD_MATERIAL, 128),
    ItemText(IFLD_TOOL, 128),    ItemInt(IFLD_EXPLAIN),      ItemInt(IFLD_USEDAY),
    ItemInt(IFLD_VALUE3),        ItemInt(IFLD_MARKET),
};
// Make skill is a column in this layout, so only the sound has to be fixed, and it is the same for
// all five item types.
constexpr cltItemFixedValue kEtcFixed[] = {{IFLD_SOUND, 14}};
void FinishEtc(cltItemManager&, cltItemInfo& info, const cltItemFileRow& row) {
    // Any value but zero, negative ones included, marks the item as usable. The bit is only added,
    // so a zero doesn't clear one that is already set.
    if (row.Int(IFLD_EXTRA1) != 0) info.uiAtb |= ITEMINFOATB_CANUSEITEM;
    KeepConditionValue(info, row);
}
// Builds the five layouts so that they can differ only in loader name, type and folder. The
// columns, fixed values and FinishEtc are shared, so a change to any of them reaches all five
// files. The layout keeps pointers to the two names, so pass string literals.
constexpr cltItemFileLayout EtcLayout(const char* loader, SI32 type, const char* folder) {
    return {loader, type, folder, cltItemDefault::UseDay, kEtcColumns, kEtcFixed, 0, FinishEtc};
}
constexpr cltItemFileLayout kEtc = EtcLayout("AddEtcItem", ITEMTYPE_ETC, "Etc");
constexpr cltItemFileLayout kComposition =
    EtcLayout("AddCompositionManterial", ITEMTYPE_COMPOSITIONMATERIAL, "CompositionManterial");
constexpr cltItemFileLayout kEventitem = EtcLayout("AddEventitem", ITEMTYPE_EVENTITEM, "Eventitem");
constexpr cltItemFileLayout kBox = EtcLayout("AddBox", ITEMTYPE_BOX, "Box");
constexpr cltItemFileLayout kPremium = EtcLayout("AddPremium", ITEMTYPE_PREMIUM, "Premium");

// ---- iron: farming and mining tools ----
constexpr cltItemColumn kIronColumns[] = {
    ItemInt(IFLD_UNIQUE),        ItemText(IFLD_NAME, 60),    ItemSkipText(12),
    ItemText(IFLD_IMAGE, 24),    ItemText(IFLD_SECONDNAME, 12), ItemInt(IFLD_FLAG8),
    ItemInt(IFLD_WEIGHT),        ItemInt(IFLD_EXTRA1),       ItemInt(IFLD_EXTRA2),
    ItemInt(IFLD_MAKELEVEL),     ItemSkip(),                 ItemInt(IFLD_MAKEVALUE1),
    ItemInt(IFLD_MAKEVALUE2),    ItemInt(IFLD_MAKEHND),      ItemInt(IFLD_DURABILITY),
    ItemInt(IFLD_USEDAY),        ItemInt(IFLD_PRODUCTION),   ItemText(IFLD_MATERIAL, 128),
    ItemText(IFLD_TOOL, 128),    ItemInt(IFLD_EXPLAIN),      ItemInt(IFLD_VALUE3),
    ItemInt(IFLD_MARKET),
};
// The iron columns hold none of these five fields, so all iron tools get the same make skill,
// sound, attack range, attack type and IFLD_VALUE11.
constexpr cltItemFixedValue kIronFixed[] = {{IFLD_MAKESKILL, 27}, {IFLD_SOUND, 7},      {IFLD_ATTACKRANGE, 1},
                                            {IFLD_ATTACKTYPE, 1}, {IFLD_VALUE11, 2000}};
// The two marks are separate bits, so one tool can serve for both and then carries 0x3. They go
// into the same uiAtb field that holds ITEMINFOATB_CANUSEITEM for other item types.
constexpr UI32 kFarmingTool = 0x1;  // asked of the tool in hand by farming
constexpr UI32 kMiningTool = 0x2;   // and by mining
constexpr cltItemFileLayout kIron = {
    "AddIronItem", ITEMTYPE_IRON, "IRON", cltItemDefault::Values2, kIronColumns, kIronFixed, 0,
    [](cltItemManager&, cltItemInfo& info, const cltItemFileRow& row) {
        // In this layout the two extra columns are yes/no marks for farming and mining, not the
        // use mark and condition value they are in the etc layout.
        const bool farming = row.Int(IFLD_EXTRA1) != 0;
        const bool mining = row.Int(IFLD_EXTRA2) != 0;
        // An iron item can be equipped only if it has at least one of the two uses. A row with 0
        // and 1 becomes equippable and gets 0x2; a row with 0 and 0 is not equippable and gets
        // neither bit.
        info.bEquip = (farming || mining) ? 1 : 0;
        if (farming) info.uiAtb |= kFarmingTool;
        if (mining) info.uiAtb |= kMiningTool;
    }};

// ---- fishing rod ----
constexpr cltItemColumn kFishingRodColumns[] = {
    ItemInt(IFLD_UNIQUE),        ItemText(IFLD_NAME, 60),    ItemSkipText(12),
    ItemText(IFLD_IMAGE, 24),    ItemText(IFLD_SECONDNAME, 12), ItemInt(IFLD_FLAG8),
    ItemInt(IFLD_USEVALUE10),    ItemInt(IFLD_EXTRA1),       ItemInt(IFLD_WEIGHT),
    ItemInt(IFLD_MAKELEVEL),     ItemSkip(),                 ItemInt(IFLD_MAKEVALUE1),
    ItemInt(IFLD_MAKEVALUE2),    ItemInt(IFLD_MAKEHND),      ItemInt(IFLD_DURABILITY),
    ItemInt(IFLD_USEDAY),        ItemInt(IFLD_PRODUCTION),   ItemText(IFLD_MATERIAL, 128),
    ItemText(IFLD_TOOL, 128),    ItemSkip(),                 ItemInt(IFLD_VALUE3),
    ItemInt(IFLD_MARKET),
};
// The same as the iron values except for the make skill, 54 instead of 27.
constexpr cltItemFixedValue kFishingRodFixed[] = {{IFLD_MAKESKILL, 54}, {IFLD_SOUND, 7},      {IFLD_ATTACKRANGE, 1},
                                                  {IFLD_ATTACKTYPE, 1}, {IFLD_VALUE11, 2000}};
constexpr cltItemFileLayout kFishingRod = {
    "AddFishingRodItem", ITEMTYPE_FISHINGROD, "FISHINGROD", cltItemDefault::Values2, kFishingRodColumns,
    kFishingRodFixed, 0,
    [](cltItemManager&, cltItemInfo& info, const cltItemFileRow& row) {
        // Only a positive value makes the rod equippable: 1 gives 1, while 0 and -1 give 0. Iron
        // differs in accepting any value but zero. No tool bits are added here.
        info.bEquip = row.Int(IFLD_EXTRA1) > 0 ? 1 : 0;
    }};

// ---- quest: each row names its picture folder ----
constexpr cltItemColumn kQuestColumns[] = {
    ItemInt(IFLD_UNIQUE),        ItemText(IFLD_NAME, 60),    ItemText(IFLD_FOLDER, 24),
    ItemSkipText(12),            ItemText(IFLD_IMAGE, 24),   ItemSkip(),
    ItemInt(IFLD_MAKESKILL),     ItemInt(IFLD_MAKELEVEL),    ItemInt(IFLD_MAKEVALUE1),
    ItemInt(IFLD_MAKEVALUE2),    ItemSkip(),                 ItemInt(IFLD_WEIGHT),
    ItemInt(IFLD_PRODUCTION),    ItemText(IFLD_MATERIAL, 128), ItemText(IFLD_TOOL, 128),
    ItemInt(IFLD_EXPLAIN),       ItemText(IFLD_ATBTEXT, 256), ItemInt(IFLD_VALUE3),
    ItemInt(IFLD_MARKET),
};
// Make skill comes from a column, so only the sound is fixed. Two column places differ from the
// etc layout and must not be aligned with it: where IFLD_FLAG8 would stand the value is skipped,
// and IFLD_ATBTEXT comes after IFLD_EXPLAIN.
constexpr cltItemFixedValue kQuestFixed[] = {{IFLD_SOUND, 14}};
constexpr cltItemFileLayout kQuest = {"AddQuestItem", ITEMTYPE_QUEST, "", cltItemDefault::Unique,
                                      kQuestColumns, kQuestFixed};

// ---- crystal: the only file with random options ----
constexpr cltItemColumn kCrystalColumns[] = {
    ItemInt(IFLD_UNIQUE),        ItemText(IFLD_NAME, 60),    ItemSkipText(12),
    ItemText(IFLD_IMAGE, 24),    ItemInt(IFLD_FLAG8),        ItemText(IFLD_ATBTEXT, 256),
    ItemInt(IFLD_MAKESKILL),     ItemInt(IFLD_MAKELEVEL),    ItemInt(IFLD_MAKEVALUE1),
    ItemInt(IFLD_MAKEVALUE2),    ItemInt(IFLD_WEIGHT),       ItemInt(IFLD_PRODUCTION),
    ItemText(IFLD_MATERIAL, 128), ItemText(IFLD_TOOL, 128),  ItemInt(IFLD_EXPLAIN),
    ItemInt(IFLD_VALUE3),        ItemInt(IFLD_LEVEL),
    ItemOption(0, 0), ItemOption(0, 1), ItemOption(0, 2), ItemOption(0, 3),
    ItemOption(1, 0), ItemOption(1, 1), ItemOption(1, 2), ItemOption(1, 3),
    ItemOption(2, 0), ItemOption(2, 1), ItemOption(2, 2), ItemOption(2, 3),
    ItemOption(3, 0), ItemOption(3, 1), ItemOption(3, 2), ItemOption(3, 3),
    ItemOption(4, 0), ItemOption(4, 1), ItemOption(4, 2), ItemOption(4, 3),
    ItemOption(5, 0), ItemOption(5, 1), ItemOption(5, 2), ItemOption(5, 3),
    ItemInt(IFLD_MARKET),
};
// 17 columns, then 6 options of 4 values each, then the market column: 17 + 24 + 1 = 42. This
// stops the build if an entry is lost or doubled, but it can't notice two entries that changed
// places.
static_assert(std::size(kCrystalColumns) == 42);
// Unlike for animals, the level is a column here, so it isn't fixed.
constexpr cltItemFixedValue kCrystalFixed[] = {{IFLD_SOUND, 14}};
// No finishing step is needed, since the option values are described by the ItemOption columns
// themselves.
constexpr cltItemFileLayout kCrystal = {"AddCrystalItem", ITEMTYPE_CRYSTAL, "CRYSTAL", cltItemDefault::Unique,
                                        kCrystalColumns, kCrystalFixed};

}  // namespace

// The loaders below only pair a file with its layout; the reading is done by LoadItemTypeFile.
// Those that take just a file name rely on the type and folder in the layout.
void cltItemManager::AddMineral(const char* fileName) { LoadItemTypeFile(fileName, kMineral); }
void cltItemManager::AddAnimalItem(const char* fileName) { LoadItemTypeFile(fileName, kAnimal); }
// One layout serves trees and cloth alike, so the caller must pass the folder and type that belong
// to the file.
void cltItemManager::AddItem(const char* fileName, const char* folder, SI32 type) {
    LoadItemTypeFile(fileName, kPlain, folder, type);
}
void cltItemManager::AddPaperItem(const char* fileName) { LoadItemTypeFile(fileName, kPaper); }
// As with AddItem, the caller's folder and type go along with the layout, which itself carries
// "Etc" and ITEMTYPE_ETC.
void cltItemManager::AddEtcItem(const char* fileName, const char* folder, SI32 type) {
    LoadItemTypeFile(fileName, kEtc, folder, type);
}
void cltItemManager::AddIronItem(const char* fileName) { LoadItemTypeFile(fileName, kIron); }
void cltItemManager::AddDishItem(const char* fileName) { LoadItemTypeFile(fileName, kDish); }
void cltItemManager::AddFishingRodItem(const char* fileName) { LoadItemTypeFile(fileName, kFishingRod); }
void cltItemManager::AddQuestItem(const char* fileName) { LoadItemTypeFile(fileName, kQuest); }
void cltItemManager::AddCrystalItem(const char* fileName) { LoadItemTypeFile(fileName, kCrystal); }
// Reads the same columns as AddEtcItem. The separate layout differs in its loader name, folder and
// type.
void cltItemManager::AddCompositionManterial(const char* fileName, const char* folder, SI32 type) {
    LoadItemTypeFile(fileName, kComposition, folder, type);
}
void cltItemManager::AddEventitem(const char* fileName, const char* folder, SI32 type) {
    LoadItemTypeFile(fileName, kEventitem, folder, type);
}
void cltItemManager::AddBox(const char* fileName, const char* folder, SI32 type) {
    LoadItemTypeFile(fileName, kBox, folder, type);
}
// As for the other etc-like loaders, a premium row with a nonzero IFLD_EXTRA1 becomes usable
// through FinishEtc.
void cltItemManager::AddPremium(const char* fileName, const char* folder, SI32 type) {
    LoadItemTypeFile(fileName, kPremium, folder, type);
}
