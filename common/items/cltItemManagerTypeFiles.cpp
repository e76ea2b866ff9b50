// The item-type data files of each service area, in their order of loading.
#include <cstdio>

#include "NLib/cltCommonLogic.h"
#include "common/items/cltItemManager.h"

namespace {

// One data file: the word that goes into its name and the loader that reads it. The loaders differ
// in their parameters, so each is wrapped in a lambda without captures, which converts to a plain
// function pointer and lets the tables be constexpr.
struct TypeFile {
    const char* word;
    void (*load)(cltItemManager& m, const char* fileName);
    bool lowerCaseFolder = false;  // the crystal file alone lies under "item\data"
};

// The Korea order; the other areas take a part of it or move the crystal file last.
constexpr TypeFile kTypeFiles[] = {
    {"Sword", [](cltItemManager& m, const char* f) { m.AddSwordItem(f); }},
    {"Spear", [](cltItemManager& m, const char* f) { m.AddSpearItem(f); }},
    {"Staff", [](cltItemManager& m, const char* f) { m.AddStaffItem(f); }},
    {"Axe", [](cltItemManager& m, const char* f) { m.AddAxeItem(f); }},
    {"Bow", [](cltItemManager& m, const char* f) { m.AddBowItem(f); }},
    {"Gun", [](cltItemManager& m, const char* f) { m.AddGunItem(f); }},
    {"Armour", [](cltItemManager& m, const char* f) { m.AddArmourItem(f); }},
    {"Helmet", [](cltItemManager& m, const char* f) { m.AddHelmetItem(f); }},
    {"Belt", [](cltItemManager& m, const char* f) { m.AddBeltItem(f); }},
    {"Neck", [](cltItemManager& m, const char* f) { m.AddNeckItem(f); }},
    {"Shoes", [](cltItemManager& m, const char* f) { m.AddShoesItem(f); }},
    {"Heal", [](cltItemManager& m, const char* f) { m.AddHealItem(f); }},
    {"Food", [](cltItemManager& m, const char* f) { m.AddFoodItem(f); }},
    {"Book", [](cltItemManager& m, const char* f) { m.AddBookItem(f); }},
    {"Mineral", [](cltItemManager& m, const char* f) { m.AddMineral(f); }},
    {"Animal", [](cltItemManager& m, const char* f) { m.AddAnimalItem(f); }},
    {"Tree", [](cltItemManager& m, const char* f) { m.AddItem(f, "Tree", ITEMTYPE_TREE); }},
    {"Paper", [](cltItemManager& m, const char* f) { m.AddPaperItem(f); }},
    {"Cloth", [](cltItemManager& m, const char* f) { m.AddItem(f, "Cloth", ITEMTYPE_CLOTH); }},
    {"Ring", [](cltItemManager& m, const char* f) { m.AddRingItem(f); }},
    {"Etc", [](cltItemManager& m, const char* f) { m.AddEtcItem(f, "Etc", ITEMTYPE_ETC); }},
    {"Scroll", [](cltItemManager& m, const char* f) { m.AddScrollItem(f); }},
    {"Dress", [](cltItemManager& m, const char* f) { m.AddDressItem(f); }},
    {"Iron", [](cltItemManager& m, const char* f) { m.AddIronItem(f); }},
    {"Dish", [](cltItemManager& m, const char* f) { m.AddDishItem(f); }},
    {"Doll", [](cltItemManager& m, const char* f) { m.AddDollItem(f); }},
    {"Hat", [](cltItemManager& m, const char* f) { m.AddHatItem(f); }},
    {"Ticket", [](cltItemManager& m, const char* f) { m.AddTicketItem(f); }},
    {"Bag", [](cltItemManager& m, const char* f) { m.AddBagItem(f); }},
    {"SeaFood", [](cltItemManager& m, const char* f) { m.AddSeaFoodItem(f); }},
    {"FishingRod", [](cltItemManager& m, const char* f) { m.AddFishingRodItem(f); }},
    {"Mantle", [](cltItemManager& m, const char* f) { m.AddMantleItem(f); }},
    {"Quest", [](cltItemManager& m, const char* f) { m.AddQuestItem(f); }},
};
// Kept out of both tables because its place in the order depends on the service area.
constexpr TypeFile kCrystalFile = {"Crystal", [](cltItemManager& m, const char* f) { m.AddCrystalItem(f); }, true};
// Read after the main table. In the first entry the word that forms the file name and the label
// given to the loader are spelled differently; they are separate strings, and changing the word
// changes which file is opened.
constexpr TypeFile kLateFiles[] = {
    {"CompositionMaterial",
     [](cltItemManager& m, const char* f) { m.AddCompositionManterial(f, "CompositionManterial", ITEMTYPE_COMPOSITIONMATERIAL); }},
    {"Eventitem", [](cltItemManager& m, const char* f) { m.AddEventitem(f, "Eventitem", ITEMTYPE_EVENTITEM); }},
    {"Box", [](cltItemManager& m, const char* f) { m.AddBox(f, "Box", ITEMTYPE_BOX); }},
    {"Premium", [](cltItemManager& m, const char* f) { m.AddPremium(f, "Premium", ITEMTYPE_PREMIUM); }},
};

// Builds the path from folder, word and area letter: "Sword" with letter X gives
// Item\Data\ItemTypeSwordX.txt. The longest word in the tables gives a path of 42 characters, well
// within the buffer.
void LoadTypeFile(cltItemManager& m, const TypeFile& file, char letter) {
    char name[128];
    if (file.lowerCaseFolder)
        std::snprintf(name, sizeof name, "item\\data\\ItemType%s%c.txt", file.word, letter);
    else
        std::snprintf(name, sizeof name, "Item\\Data\\ItemType%s%c.txt", file.word, letter);
    file.load(m, name);
}

}  // namespace

// Needs pclClient for the service area. Without it, or when the area has no letter, no file is
// read and the manager keeps the types it has.
void cltItemManager::LoadItemTypeFiles() {
    if (!pclClient) return;
    const char letter = GetServiceAreaLetter(pclClient->uiServiceArea);
    if (!letter) return;
    // China stops after the first part; Japan, Taiwan and the USA read the crystal file last.
    enum { Full, CrystalLast, FirstPart } order = Full;
    // Looked at in the CrystalLast order alone. Japan and Taiwan leave it true; the USA reads the
    // crystal file when Switch_Artifact is on.
    bool crystal = true;
    switch (pclClient->uiServiceArea) {
        case ConstServiceArea_China: order = FirstPart; break;
        case ConstServiceArea_Japan:
        case ConstServiceArea_Taiwan: order = CrystalLast; break;
        case ConstServiceArea_USA:
            order = CrystalLast;
            crystal = Switch(Switch_Artifact);
            break;
        default: break;
    }
    // Every area with a letter reads this whole table, in array order, so moving an entry changes
    // the load order everywhere.
    for (const TypeFile& f : kTypeFiles) LoadTypeFile(*this, f, letter);
    // Leaves before the crystal file and the late files, so this order reads neither.
    if (order == FirstPart) return;
    // Areas not named in the switch keep the Full order and read the crystal file here, between
    // the two tables.
    if (order == Full) LoadTypeFile(*this, kCrystalFile, letter);
    for (const TypeFile& f : kLateFiles) LoadTypeFile(*this, f, letter);
    // At most one of the two crystal calls runs, because order holds a single value; the file is
    // not loaded twice.
    if (order == CrystalLast && crystal) LoadTypeFile(*this, kCrystalFile, letter);
}
