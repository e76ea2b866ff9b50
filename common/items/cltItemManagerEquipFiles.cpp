// The weapon and worn-equipment files: one column table per layout for the shared binder.
#include "common/items/cltItemFileBinder.h"
#include "common/items/cltItemManager.h"

namespace {

// ---- sword ----
constexpr cltItemColumn kSwordColumns[] = {
    ItemInt(IFLD_UNIQUE),          ItemText(IFLD_NAME, 60),      ItemSkipText(12),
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
constexpr cltItemFixedValue kSwordFixed[] = {
    {IFLD_MAKESKILL, 5}, {IFLD_USESKILL, 16}, {IFLD_SOUND, 7}, {IFLD_ATTACKRANGE, 1}, {IFLD_ATTACKTYPE, 2},
};
constexpr cltItemFileLayout kSword = {"AddSwordItem", ITEMTYPE_SWORD, "SWORD", cltItemDefault::Equip,
                                      kSwordColumns, kSwordFixed};

}  // namespace

void cltItemManager::AddSwordItem(const char* fileName) { LoadItemTypeFile(fileName, kSword); }
