// The consumable, material, tool and other item files over the item fixture folder.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/items/cltDiseaseManager.h"
#include "common/items/cltItemFileBinder.h"
#include "common/items/cltItemManagerClient.h"
#include "common/items/cltScrollWords.h"
#include "tests/common/items/ItemFolderTestSupport.h"
#include "tests/support/FixtureWriter.h"

using itemtest::ItemFolderTest;
using testsupport::FileForm;
using testsupport::ItemFixtureImageIndex;

namespace {

// Runs the item manager's file loaders over fixture tables and compares the loaded records with
// rows written out by hand. The loader table supplies the calls, an area letter picks the files,
// and the expected rows go one by one through a field-by-field check. Later tests replace single
// files to reach bad words and changed column layouts, look up the scroll words directly, and run
// the whole start-up. The folder tests call Start with a service area before they create a
// manager. Problems met while loading come back as strings from Reports, which hands over just
// those gathered since it was last called.
class ItemOtherFilesTest : public ItemFolderTest {};

using Loader = std::function<void(cltItemManager&, const char* file)>;

// Ties one call to the two strings a test needs about it, so a single table can drive both the
// normal loads and the check of error reports.
struct FileLoader {
    // Goes between "ItemType" and the area letter in the file name. It need not equal the folder
    // word passed to the loader: "CompositionMaterial" names the file while the call passes
    // "CompositionManterial".
    const char* word;
    // The name expected in front of "()|LoadError" in a report. Tree and Cloth both carry AddItem
    // here, so their reports differ only in the file name.
    const char* loader;
    // Hides the differing signatures: some loaders take just the file, others also a folder word
    // and an item type.
    Loader load;
};

// Every loader of these files, with the folder and type words the start-up passes.
const std::vector<FileLoader>& Loaders() {
    // Built once, on the first call, and shared by the tests. The order counts, because the
    // unreadable-file test expects one report per entry in exactly this sequence. A new loader
    // needs an entry here and its rows in ExpectedRows, or the item count no longer agrees.
    static const std::vector<FileLoader> loaders = {
        {"Heal", "AddHealItem", [](cltItemManager& m, const char* f) { m.AddHealItem(f); }},
        {"Food", "AddFoodItem", [](cltItemManager& m, const char* f) { m.AddFoodItem(f); }},
        {"Book", "AddBookItem", [](cltItemManager& m, const char* f) { m.AddBookItem(f); }},
        {"Mineral", "AddMineral", [](cltItemManager& m, const char* f) { m.AddMineral(f); }},
        {"Animal", "AddAnimalItem", [](cltItemManager& m, const char* f) { m.AddAnimalItem(f); }},
        {"Tree", "AddItem", [](cltItemManager& m, const char* f) { m.AddItem(f, "Tree", ITEMTYPE_TREE); }},
        {"Paper", "AddPaperItem", [](cltItemManager& m, const char* f) { m.AddPaperItem(f); }},
        {"Cloth", "AddItem", [](cltItemManager& m, const char* f) { m.AddItem(f, "Cloth", ITEMTYPE_CLOTH); }},
        {"Etc", "AddEtcItem", [](cltItemManager& m, const char* f) { m.AddEtcItem(f, "Etc", ITEMTYPE_ETC); }},
        {"Scroll", "AddScrollItem", [](cltItemManager& m, const char* f) { m.AddScrollItem(f); }},
        {"Iron", "AddIronItem", [](cltItemManager& m, const char* f) { m.AddIronItem(f); }},
        {"Dish", "AddDishItem", [](cltItemManager& m, const char* f) { m.AddDishItem(f); }},
        {"Doll", "AddDollItem", [](cltItemManager& m, const char* f) { m.AddDollItem(f); }},
        {"Ticket", "AddTicketItem", [](cltItemManager& m, const char* f) { m.AddTicketItem(f); }},
        {"SeaFood", "AddSeaFoodItem", [](cltItemManager& m, const char* f) { m.AddSeaFoodItem(f); }},
        {"FishingRod", "AddFishingRodItem", [](cltItemManager& m, const char* f) { m.AddFishingRodItem(f); }},
        {"Quest", "AddQuestItem", [](cltItemManager& m, const char* f) { m.AddQuestItem(f); }},
        {"Crystal", "AddCrystalItem", [](cltItemManager& m, const char* f) { m.AddCrystalItem(f); }},
        {"CompositionMaterial", "AddCompositionManterial",
         [](cltItemManager& m, const char* f) { m.AddCompositionManterial(f, "CompositionManterial", ITEMTYPE_COMPOSITIONMATERIAL); }},
        {"Eventitem", "AddEventitem", [](cltItemManager& m, const char* f) { m.AddEventitem(f, "Eventitem", ITEMTYPE_EVENTITEM); }},
        {"Box", "AddBox", [](cltItemManager& m, const char* f) { m.AddBox(f, "Box", ITEMTYPE_BOX); }},
        {"Premium", "AddPremium", [](cltItemManager& m, const char* f) { m.AddPremium(f, "Premium", ITEMTYPE_PREMIUM); }},
    };
    return loaders;
}

// Builds the path with the game's backslashes: "Heal" and 'K' give Item\Data\ItemTypeHealK.txt.
std::string GameFile(const std::string& word, char letter) {
    return "Item\\Data\\ItemType" + word + std::string(1, letter) + ".txt";
}

// Every loader fills the same manager, so uniques must not clash between files. The temporary path
// string lives until the load call returns, which keeps its c_str() valid for that long.
void LoadAll(cltItemManager& m, char letter) {
    for (const FileLoader& l : Loaders()) l.load(m, GameFile(l.word, letter).c_str());
}

// Expected making requirements, filled by position. {1} sets just the skill and leaves the rest 0,
// while {54, 5, 300, 10} leaves only hnd at 0.
struct Make {
    SI32 skill = 0, level = 0, value1 = 0, value2 = 0, hnd = 0;
};
// Expected conditions for using the item, also by position. Note the order: mag and vit come
// before hnd, so the book's {0, 11, 12, 14, 15, 13, 16, 0} means mag 14, vit 15 and hnd 13.
struct Condition {
    SI32 level = 0, str = 0, dex = 0, mag = 0, vit = 0, hnd = 0, skill = 0, skillLevel = 0;
    // Compared with siReserved. Being 16 bits wide, it can only hold what is left of a larger
    // number: 70000 would become 70000 - 65536 = 4464.
    SI16 unread = 0;
};

// One fixture row as its record must read; the per-type fields are checked by `more`.
struct Expected {
    // The name without the area's suffix, which the test appends. The rows below are positional
    // initialisers, so a field added in the middle shifts the values after it; add new ones just
    // before `more` or give every row its value.
    const char* name;
    SI32 unique;
    SI32 type;
    // Full picture path, turned into an index through the fixture's image list when the row is
    // checked.
    const char* image;
    SI32 weight;
    SI32 sound;
    // The complete attribute word. It is compared for equality, so an extra bit fails the row just
    // as a missing one does.
    UI32 atb;
    Make make;
    Condition condition;
    UI16 useDays = 0;
    // Both durability halves packed into one word; build it with Durability() rather than by hand.
    UI32 durabilityWord = 0;
    SI32 value1 = 0;
    SI32 value3 = 0;
    UI8 market = 0;
    SI32 explain = 0;
    // The default is 1, not 0, so a row that stops early still expects a production count of one.
    SI32 production = 1;
    SI32 attackRange = 0;
    SI32 attackType = 0;
    SI32 attackInterval = 0;
    // Also 1 by default. Only Anvil and Broken rod expect 0, which is why their rows are written
    // out this far.
    UI8 equip = 1;
    const char* material = "";
    // Left empty when the common fields say everything; CheckRow tests for that before calling it.
    std::function<void(const cltItemInfo&)> more = nullptr;
};

// Puts the low 11 bits of d into bits 0-10 and again into bits 11-21. Durability(100) is 100 + 100
// * 2048 = 204900. Values from 2048 up wrap: 3000 & 0x7FF is 952, so the paper row really expects
// 952 in both halves.
constexpr UI32 Durability(UI32 d) { return (d & 0x7FF) | (d & 0x7FF) << 11; }

// One entry for every item the fixture files should register, whichever area is loaded. The size
// of this list is itself the expected item count, so a row added to a fixture file must be added
// here too.
std::vector<Expected> ExpectedRows() {
    return {
        {"Herb", 5000, ITEMTYPE_HEAL, "Item\\HEAL\\herb01.bmp", 2, 21, 0x4 | 0x8 | ITEMINFOATB_NOTTRADE,
         {1, 10, 300, 5, 8}, {}, 0, 0, 90, 5, 1, 7100, 3, 0, 0, 0, 1, "6100(2)",
         [](const cltItemInfo& i) {
             EXPECT_EQ(i.siTarget, 1);
             EXPECT_EQ(i.siValue19, 100);
             EXPECT_EQ(i.siValue20, 20);
             EXPECT_STREQ(i.szDiseaseCode, "DISEASE_COLD");
             // Negative numbers must keep their sign on the way from the text column to the
             // record.
             EXPECT_EQ(i.siValue15, -15);
             EXPECT_EQ(i.siHealEffect, 1);
             EXPECT_STREQ(i.GetToolText(), "6200(1)");
         }},
        {"Tonic", 5010, ITEMTYPE_HEAL, "Item\\HEAL\\herb02.bmp", 1, 5, 0x4, {1}, {}, 0, 0, 90, 0, 0, 0, 1, 0, 0, 0, 1, "",
         [](const cltItemInfo& i) {
             EXPECT_EQ(i.siTarget, 2);
             EXPECT_EQ(i.siHealEffect, 33);
             // An empty disease column must leave an empty string; the start-up test relies on
             // this item staying unbound.
             EXPECT_EQ(i.szDiseaseCode[0], 0);
         }},
        // an effect word in the wrong case is no effect
        {"Salve", 5020, ITEMTYPE_HEAL, "Item\\HEAL\\herb03.bmp", 1, 5, 0x4, {1}, {}, 0, 0, 90, 0, 0, 0, 1, 0, 0, 0, 1, "",
         [](const cltItemInfo& i) { EXPECT_EQ(i.siHealEffect, 0); }},
        {"Bread", 5100, ITEMTYPE_FOOD, "Item\\FOOD\\food01.bmp", 3, 4, 0x4 | ITEMINFOATB_ITEMMALL, {2, 5, 400, 10, 6},
         {}, 0, 0, 44, 8, 1, 7101, 2, 0, 0, 0, 1, "6100(3)",
         [](const cltItemInfo& i) {
             EXPECT_EQ(i.siValue12, 30);
             EXPECT_EQ(i.siValue13, 0);
             EXPECT_EQ(i.siValue15, 5);
             // Negative values stay negative here, unlike siValue13, which the next row shows
             // being held at 0.
             EXPECT_EQ(i.siValue16, -5);
             EXPECT_EQ(i.siValue17, 15);
             EXPECT_EQ(i.siValue18, -25);
         }},
        // horse food below 0 is stored as 0
        {"Hay", 5110, ITEMTYPE_FOOD, "Item\\FOOD\\food02.bmp", 9, 4, 0x4 | 0x8, {2}, {}, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1,
         "", [](const cltItemInfo& i) {
             EXPECT_EQ(i.siValue12, 10);
             EXPECT_EQ(i.siValue13, 0);
         }},
        // without the revitalised-manufacture switch: no level column
        {"Primer", 5200, ITEMTYPE_BOOK, "Item\\BOOK\\book01.bmp", 1, 1, 0x4 | ITEMINFOATB_NOTSELL, {5, 20, 200, 7, 16},
         {0, 11, 12, 14, 15, 13, 16, 0}, 0, 0, 60, 0, 1, 7102, 1, 0, 0, 0, 1, "6200(1)",
         [](const cltItemInfo& i) {
             EXPECT_EQ(i.siUseValue1, 5);
             EXPECT_EQ(i.siUseValue2, 30);
         }},
        {"Wolf doll", 5300, ITEMTYPE_DOLL, "Item\\DOLL\\doll01.bmp", 1, 4, 0x4 | ITEMINFOATB_RARE_SUMMONDOLL,
         {0, 0, 1000, 0, 0}, {}, 0, 0, 0, 2, 1, 7103, 1, 0, 0, 0, 1, "",
         [](const cltItemInfo& i) { EXPECT_EQ(i.siUseValue8, 42); }},
        {"Trout", 5400, ITEMTYPE_SEAFOOD, "Item\\SEAFOOD\\fish01.bmp", 2, 4, 0x4, {}, {0, 0, 0, 0, 0, 0, 23, 4}, 0, 0, 12,
         0, 1, 7104, 1, 0, 0, 0, 1, "",
         [](const cltItemInfo& i) {
             EXPECT_EQ(i.siValue12, 25);
             EXPECT_EQ(i.siValue13, 0);
             EXPECT_EQ(i.bValue14, 1);
             EXPECT_EQ(i.siValue15, 1);
             // The same 4 as the row's skillLevel condition.
             EXPECT_EQ(i.siValue18, 4);
         }},
        {"Staff scroll", 5500, ITEMTYPE_SCROLL, "Item\\SCROLL\\scroll01.bmp", 1, 1, 0, {}, {}, 0, 0, 0, 0, 1, 7105, 1,
         0, 0, 0, 1, "",
         [](const cltItemInfo& i) {
             // The target mask, here the single bit 1 << 12. The function code follows in
             // siUseValue4, and 9 is the code of SCROLL_FUNCTION_MAKESKILLUPSTAFF in the word test
             // below.
             EXPECT_EQ(i.siUseValue3, 4096);
             EXPECT_EQ(i.siUseValue4, 9);
             EXPECT_EQ(i.siUseValue5, 5);
             EXPECT_EQ(i.siUseValue6, 3);
             EXPECT_EQ(i.siUseValue7, 50);
         }},
        {"Sword scroll", 5510, ITEMTYPE_SCROLL, "Item\\SCROLL\\scroll02.bmp", 1, 1, 0, {}, {}, 0, 0, 0, 0, 0, 0, 1, 0,
         0, 0, 1, "",
         [](const cltItemInfo& i) {
             EXPECT_EQ(i.siUseValue3, 1);
             // Code 10 belongs to SCROLL_FUNCTION_MAKESKILLUPSWORD, one after the staff's 9.
             EXPECT_EQ(i.siUseValue4, 10);
         }},
        {"Warp ticket", 14400, ITEMTYPE_TICKET, "Item\\TICKET\\ticket01.bmp", 1, 19, 0x4, {}, {}, 0, 0, 0, 0, 1, 7106},
        {"Entry ticket", 14401, ITEMTYPE_TICKET, "Item\\TICKET\\ticket02.bmp", 1, 19, ITEMINFOATB_NOTTRADE, {}, {}},
        // the unread condition value keeps the low 16 bits of its column
        {"Iron ore", 6000, ITEMTYPE_MINERAL, "Item\\MINERAL\\ore01.bmp", 5, 14, 0x8 | ITEMINFOATB_WENNYOLDMAN_MATERIAL,
         {}, {0, 0, 0, 0, 0, 0, 0, 0, 4464}, 0, 0, 0, 20, 1, 7107},
        {"Hide", 6050, ITEMTYPE_ANIMAL, "Item\\ANIMAL\\hide01.bmp", 2, 0, 0x4, {}, {15, 0, 0, 0, 0, 0, 0, 0, 3}, 0, 0, 0,
         0, 1},
        {"Log", 6100, ITEMTYPE_TREE, "Item\\Tree\\log01.bmp", 4, 14, 0, {}, {}, 0, 0, 0, 0, 1, 7108},
        {"Silk", 6150, ITEMTYPE_CLOTH, "Item\\Cloth\\silk01.bmp", 1, 14, ITEMINFOATB_NOTTRADE, {}, {}, 0, 0, 0, 3, 0, 0,
         2, 0, 0, 0, 1, "6100(1)"},
        {"Scroll paper", 6200, ITEMTYPE_PAPER, "Item\\PAPER\\paper01.bmp", 1, 14, 0, {54, 15, 250, 12, 4}, {}, 30,
         Durability(3000), 0, 0, 1, 0, 2, 0, 0, 0, 1, "6100(1)"},
        {"Bowl", 6450, ITEMTYPE_DISH, "Item\\DISH\\dish01.bmp", 2, 20, 0, {54, 5, 100, 5, 2}, {}, 0, Durability(100)},
        {"Lantern", 6300, ITEMTYPE_ETC, "Item\\Etc\\etc01.bmp", 2, 14, 0x4 | ITEMINFOATB_FIRSTACTION, {54, 5, 300, 10},
         {0, 0, 0, 0, 0, 0, 0, 0, 7}, 15, 0, 0, 0, 1, 7109},
        {"Stone", 6310, ITEMTYPE_ETC, "Item\\Etc\\etc02.bmp", 1, 14, 0, {}, {}},
        {"Essence", 6800, ITEMTYPE_COMPOSITIONMATERIAL, "Item\\CompositionManterial\\comp01.bmp", 1, 14, 0, {55, 1, 100},
         {}},
        {"Lucky bag", 6850, ITEMTYPE_EVENTITEM, "Item\\Eventitem\\event01.bmp", 1, 14, 0x4, {}, {}, 7},
        {"Gift box", 6900, ITEMTYPE_BOX, "Item\\Box\\box01.bmp", 1, 14, 0x4 | ITEMINFOATB_NOTTRADE, {}, {}},
        {"Premium pass", 6950, ITEMTYPE_PREMIUM, "Item\\Premium\\premium01.bmp", 0, 14, 0x4 | ITEMINFOATB_ITEMMALL, {},
         {}, 30},
        // farming and mining tools; 70000 in 11 bits is 368
        {"Hoe", 6400, ITEMTYPE_IRON, "Item\\IRON\\iron01.bmp", 5, 7, 0x1 | 0x2, {27, 20, 300, 10, 6}, {}, 0,
         Durability(70000), 0, 0, 1, 7110, 1, 1, 1, 2000, 1, "6000(2)",
         [](const cltItemInfo& i) { EXPECT_STREQ(i.szSecondName, "Tool"); }},
        {"Pick", 6410, ITEMTYPE_IRON, "Item\\IRON\\iron02.bmp", 5, 7, 0x2, {27, 20, 300, 10, 6}, {}, 0, Durability(500),
         0, 0, 0, 0, 1, 1, 1, 2000, 1},
        {"Anvil", 6420, ITEMTYPE_IRON, "Item\\IRON\\iron03.bmp", 9, 7, 0, {27}, {}, 0, Durability(100), 0, 0, 0, 0, 1, 1,
         1, 2000, 0},
        {"Rod", 6500, ITEMTYPE_FISHINGROD, "Item\\FISHINGROD\\rod01.bmp", 3, 7, 0x8, {54, 10, 200, 8, 4}, {}, 0,
         Durability(800), 0, 0, 1, 0, 1, 1, 1, 2000, 1, "6100(1)",
         [](const cltItemInfo& i) {
             EXPECT_EQ(i.siUseValue10, 5);
             EXPECT_STREQ(i.szSecondName, "Bamboo");
         }},
        {"Broken rod", 6510, ITEMTYPE_FISHINGROD, "Item\\FISHINGROD\\rod01.bmp", 3, 7, 0, {54}, {}, 0, Durability(10),
         0, 0, 0, 0, 1, 1, 1, 2000, 0},
        // the row's own picture folder
        {"Old letter", 6600, ITEMTYPE_QUEST, "Item\\ETC\\letter01.bmp", 1, 14, ITEMINFOATB_NOTTRADE | ITEMINFOATB_NOTSELL,
         {}, {}, 0, 0, 0, 0, 0, 7111},
        {"Power crystal", 6700, ITEMTYPE_CRYSTAL, "Item\\CRYSTAL\\crystal01.bmp", 1, 14, ITEMINFOATB_CRYSTAL_REMOVE,
         {55, 10, 500, 20}, {30}, 0, 0, 0, 0, 1, 7112, 1, 0, 0, 0, 1, "",
         [](const cltItemInfo& i) {
             // One line per random option, in the order kind, min, max, rate. The position
             // matters: option 0 must hold kind 3, so the options may not be sorted or packed by
             // the loader.
             const SI32 want[6][4] = {{3, 5, 4464, 30}, {1, 1, 10, 20}, {2, 2, 20, 10},
                                      {4, 3, 30, 5},    {5, 4, 40, 4},  {6, 5, 50, 1}};
             for (SI32 o = 0; o < 6; ++o) {
                 // The option's index is streamed into the message, since all six share these four
                 // lines.
                 EXPECT_EQ(i.clRandomOption[o].siKind, want[o][0]) << o;
                 EXPECT_EQ(i.clRandomOption[o].siMin, want[o][1]) << o;
                 EXPECT_EQ(i.clRandomOption[o].siMax, want[o][2]) << o;
                 EXPECT_EQ(i.clRandomOption[o].siRate, want[o][3]) << o;
             }
         }},
    };
}

// Takes the full name separately because it depends on the area, while the rest of the row does
// not.
void CheckRow(const cltItemManager& m, const Expected& e, const std::string& name) {
    SCOPED_TRACE(e.name);
    const cltItemInfo* i = m.GetItemInfo(e.unique);
    // A failed assert leaves only this function, so the caller goes on to the next row and one
    // missing item does not hide the others.
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->siType, e.type);
    EXPECT_EQ(std::string(i->szName), name);
    // Checks the table's own path first. A failure here points at the expected path, not at the
    // loaded record.
    EXPECT_GE(ItemFixtureImageIndex(e.image), 0);
    EXPECT_EQ(i->siImageIndex, ItemFixtureImageIndex(e.image));
    EXPECT_EQ(i->siWeight, e.weight);
    EXPECT_EQ(i->siSoundType, e.sound);
    EXPECT_EQ(i->uiAtb, e.atb);
    EXPECT_EQ(i->sMake.siMakeSkill, e.make.skill);
    EXPECT_EQ(i->sMake.siMakeSkillLevel, e.make.level);
    EXPECT_EQ(i->sMake.siMakeValue1, e.make.value1);
    EXPECT_EQ(i->sMake.siMakeValue2, e.make.value2);
    EXPECT_EQ(i->sMake.siNeedHnd, e.make.hnd);
    // There is no field for this in Make: none of these loaders may set it, so it is held at 0 for
    // every row.
    EXPECT_EQ(i->sMake.siNeedMag, 0);
    EXPECT_EQ(i->sCondition.siLevel, e.condition.level);
    EXPECT_EQ(i->sCondition.siStr, e.condition.str);
    EXPECT_EQ(i->sCondition.siDex, e.condition.dex);
    EXPECT_EQ(i->sCondition.siMag, e.condition.mag);
    EXPECT_EQ(i->sCondition.siVit, e.condition.vit);
    EXPECT_EQ(i->sCondition.siHnd, e.condition.hnd);
    EXPECT_EQ(i->sCondition.siSkillUnique, e.condition.skill);
    EXPECT_EQ(i->sCondition.siSkillLevel, e.condition.skillLevel);
    // Both kinds must be allowed for every row, including those whose files say nothing about it.
    EXPECT_EQ(i->sCondition.bForOddKind, 1);
    EXPECT_EQ(i->sCondition.bForEvenKind, 1);
    EXPECT_EQ(i->sCondition.siReserved, e.condition.unread);
    EXPECT_EQ(i->sCondition.siFameLevel, 0);
    // The record carries a ready-made item: its own unique, a count of one, and use days and
    // durability from the row. The option, type and enchant parts must start at zero.
    EXPECT_EQ(i->clItem.siUnique, e.unique);
    EXPECT_EQ(i->clItem.siItemNum, 1);
    EXPECT_EQ(i->clItem.uiDateUseDay, e.useDays);
    EXPECT_EQ(i->clItem.uiDurabilityWord, e.durabilityWord);
    EXPECT_EQ(i->clItem.uiOptionWord, 0u);
    EXPECT_EQ(i->clItem.uiTypeValue, 0u);
    EXPECT_EQ(i->clItem.uiEnchantType, 0);
    EXPECT_EQ(i->siValue1, e.value1);
    EXPECT_EQ(i->siValue2, 0);
    EXPECT_EQ(i->siValue3, e.value3);
    EXPECT_EQ(i->bMarket, e.market);
    EXPECT_EQ(i->siExplainTextNum, e.explain);
    EXPECT_EQ(i->siProductionCount, e.production);
    EXPECT_EQ(i->siAttackRange, e.attackRange);
    EXPECT_EQ(i->siAttackType, e.attackType);
    // The attack interval is kept in this numbered field; the tool rows expect 2000 and the others
    // 0.
    EXPECT_EQ(i->siValue11, e.attackInterval);
    EXPECT_EQ(i->bEquip, e.equip);
    // Only the raw text is compared. Loading one file does not need the items named in it; the
    // split into uniques and counts is checked in the start-up test.
    EXPECT_STREQ(i->GetMaterialText(), e.material);
    if (e.more) e.more(*i);
}

}  // namespace

TEST_F(ItemOtherFilesTest, EveryLoaderRegistersItsRowsFieldByFieldForKoreaAndEnglish) {
    struct Area {
        UI32 area;
        char letter;
        // Korean fixture names end in " K" and English ones have no suffix, which proves that the
        // file of the right area was read.
        const char* suffix;
    };
    // Both areas must give identical records apart from the name, so they share one list of rows.
    // Each pass gets a fresh manager, otherwise the second would meet uniques already registered.
    for (const Area& a : {Area{ConstServiceArea_Korea, 'K', " K"}, Area{ConstServiceArea_English, 'E', ""}}) {
        SCOPED_TRACE(a.letter);
        Start(a.area);
        auto m = TypedClient();
        LoadAll(*m, a.letter);
        // Checked before the rows, so a load problem shows as its own message ahead of the field
        // differences it causes.
        EXPECT_EQ(Reports(), std::vector<std::string>{});
        const std::vector<Expected> rows = ExpectedRows();
        EXPECT_EQ(m->GetItemInfoCount(), static_cast<SI32>(rows.size()));  // the empty-named heal row is skipped
        for (const Expected& e : rows) CheckRow(*m, e, std::string(e.name) + a.suffix);
        // The count alone would not tell which row was left out, so the skipped unique is looked
        // up as well.
        EXPECT_EQ(m->GetItemInfo(5030), nullptr);
        // the tickets that can be used are named by unique
        EXPECT_TRUE(m->IsItemInfoAtb(14400, ITEMINFOATB_CANUSEITEM));
        EXPECT_FALSE(m->IsItemInfoAtb(14401, ITEMINFOATB_CANUSEITEM));
    }
}

// The letter X leads to files that cannot be read. Each loader must then report exactly once,
// under its own name, and register nothing, for example
// "AddHealItem()|LoadError:[Item\Data\ItemTypeHealX.txt]".
TEST_F(ItemOtherFilesTest, UnreadableFilesAreReportedUnderEachLoadersName) {
    Start(ConstServiceArea_Korea);
    auto m = TypedClient();
    LoadAll(*m, 'X');
    std::vector<std::string> expected;
    for (const FileLoader& l : Loaders())
        expected.push_back(std::string(l.loader) + "()|LoadError:[" + GameFile(l.word, 'X') + "]");
    EXPECT_EQ(Reports(), expected);
    EXPECT_EQ(m->GetItemInfoCount(), 0);
}

TEST_F(ItemOtherFilesTest, UnknownHealTargetsAndScrollWordsAreReported) {
    Start(ConstServiceArea_English);
    auto m = TypedClient();
    // Replaces the English heal file with one row whose target word, "summon", is unknown while
    // its effect word is valid.
    testsupport::WriteTable("Item/Data/ItemTypeHealE.txt",
                            "<data>\ntitle\n"
                            "5000\tHerb\tx\therb01\t0\t\t1\t0\t0\t0\t0\tsummon\t0\t0\t\t0\tHEALEFT_UNFREEZE\t1\n",
                            FileForm::Container);
    m->AddHealItem("Item\\Data\\ItemTypeHealE.txt");
    // The report ends with the offending word. Reading it here also empties the list, so the
    // scroll check below sees only its own messages.
    EXPECT_EQ(Reports(), std::vector<std::string>{"fd3fdf|vcdfdf:summon"});
    ASSERT_NE(m->GetItemInfo(5000), nullptr);
    // An unknown target does not drop the row: the item is registered, with 1 as its target, and
    // the columns after the bad word are still read.
    EXPECT_EQ(m->GetItemInfo(5000)->siTarget, 1);
    EXPECT_EQ(m->GetItemInfo(5000)->siHealEffect, 2);
    EXPECT_EQ(m->GetItemInfo(5000)->siSoundType, 22);

    // Three rows for three cases: a bad target with a good function, a good target with a bad
    // function, and both bad. The bad words include plain lower-case spellings, since matching is
    // case sensitive.
    testsupport::WriteTable("Item/Data/ItemTypeScrollE.txt",
                            "<data>\ntitle\n"
                            "5500\tA\tx\ts\t0\t\t1\t0\t0\t0\tbelt\tSCROLL_FUNCTION_MAKESKILLUPSWORD\t1\n"
                            "5510\tB\tx\ts\t0\t\t1\t0\t0\t0\tBELT\tSCROLL_FUNCTION_NONE\t1\n"
                            "5100\tC\tx\ts\t0\t\t1\t0\t0\t0\tFAR\tscroll_function_ice\t1\n",
                            FileForm::Container);
    m->AddScrollItem("Item\\Data\\ItemTypeScrollE.txt");
    // the function word is looked at before the target word
    EXPECT_EQ(Reports(), (std::vector<std::string>{"fsd93jf|fd3fef:belt", "312fsd93jf|fd3fef:SCROLL_FUNCTION_NONE",
                                                    "312fsd93jf|fd3fef:scroll_function_ice", "fsd93jf|fd3fef:FAR"}));
    // A bad word zeroes its own field and leaves the other alone: "belt" gives mask 0 but the
    // function code is still 10, and in the next row "BELT" gives 32 beside function 0.
    EXPECT_EQ(m->GetItemInfo(5500)->siUseValue3, 0);
    EXPECT_EQ(m->GetItemInfo(5500)->siUseValue4, 10);
    EXPECT_EQ(m->GetItemInfo(5510)->siUseValue3, 32);
    EXPECT_EQ(m->GetItemInfo(5510)->siUseValue4, 0);
    EXPECT_EQ(m->GetItemInfo(5100)->siUseValue3, 0);
    EXPECT_EQ(m->GetItemInfo(5100)->siUseValue4, 0);
}

TEST_F(ItemOtherFilesTest, TheBookLayoutFollowsTheRevitalisedManufactureSwitch) {
    Start(ConstServiceArea_Korea);
    // the fixture file in the layout without the level column, read with the switch on
    main->SetCountrySwitch(7, true);
    auto m = TypedClient();
    m->AddBookItem("Item\\Data\\ItemTypeBookK.txt");
    // With the switch on, the loader expects one more column, so everything from the level on is
    // read one place too early.
    const cltItemInfo* misread = m->GetItemInfo(5200);
    ASSERT_NE(misread, nullptr);
    EXPECT_EQ(misread->sCondition.siLevel, 11);   // the strength column taken as the level
    EXPECT_EQ(misread->sCondition.siStr, 12);
    EXPECT_EQ(misread->bMarket, 0);               // column 25 is missing in this file

    // The same book with the level column added: 40 stands after the skill 16, followed by
    // strength 11 and, last of that group, vitality 15. The final 1 is column 25, the market flag.
    testsupport::WriteTable("Item/Data/ItemTypeBookK.txt",
                            "<data>\ntitle\n"
                            "5200\tPrimer\tx\tbook01\t0\t\t1\t5\t30\t16\t40\t11\t12\t13\t14\t15\t200\t7\t20\t1\t\t\t0\t0\t1\n",
                            FileForm::Container);
    // A new manager, because the first one already holds item 5200 from the misread file.
    auto withLevel = TypedClient();
    withLevel->AddBookItem("Item\\Data\\ItemTypeBookK.txt");
    const cltItemInfo* b = withLevel->GetItemInfo(5200);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->sCondition.siLevel, 40);
    EXPECT_EQ(b->sCondition.siStr, 11);
    EXPECT_EQ(b->sCondition.siVit, 15);
    EXPECT_EQ(b->sMake.siMakeSkillLevel, 20);
    EXPECT_EQ(b->bMarket, 1);
    EXPECT_EQ(b->uiAtb, ITEMINFOATB_CANUSEITEM);
    // Covers both loads, so it also shows that reading the wrong layout gives no report at all;
    // only the values reveal it.
    EXPECT_TRUE(Reports().empty());
}

TEST_F(ItemOtherFilesTest, TheSharedLayoutsTakeTheFolderAndTypeTheyAreGiven) {
    Start(ConstServiceArea_Korea);
    auto m = TypedClient();
    // the tree file read as cloth and the etc file as a box: the type and folder follow the call
    m->AddItem("Item\\Data\\ItemTypeTreeK.txt", "Cloth", ITEMTYPE_CLOTH);
    // The etc file has the layout AddBox reads. Here the folder word stays "Etc" while the type
    // changes, so the picture is still found.
    m->AddBox("Item\\Data\\ItemTypeEtcK.txt", "Etc", ITEMTYPE_BOX);
    EXPECT_EQ(m->GetItemType(6100), ITEMTYPE_CLOTH);
    // A picture that cannot be found gives index 0, and the item is registered all the same.
    EXPECT_EQ(m->GetItemInfo(6100)->siImageIndex, 0);   // no Item\Cloth\log01.bmp in the list
    EXPECT_EQ(m->GetItemType(6300), ITEMTYPE_BOX);
    EXPECT_EQ(m->GetItemInfo(6300)->siImageIndex, ItemFixtureImageIndex("Item\\Etc\\etc01.bmp"));
}

TEST(ScrollWords, TablesAreExactAndCaseSensitive) {
    struct Case {
        const char* word;
        // Each word goes through both lookups, so a function word must also give target 0 and a
        // target word function 0. That keeps the two vocabularies apart.
        SI32 function, target;
    };
    // Targets are single bits: ALLSHOES is 1 << 6 and USEWEAPONUPDRESS 1 << 16, which no longer
    // fits in 16 bits. An unknown word, an empty one and a null pointer must all give 0 from both
    // lookups.
    const Case cases[] = {
        {"SCROLL_FUNCTION_UPHITRATE", 1, 0},
        {"SCROLL_FUNCTION_MAKESKILLUPSTAFF", 9, 0},
        {"SCROLL_FUNCTION_MAKESKILLUPSWORD", 10, 0},
        {"SCROLL_FUNCTION_MAKESKILLUPNECK", 19, 0},
        {"SCROLL_FUNCTION_UPMAXDURABILITY", 21, 0},
        {"SCROLL_FUNCTION_USESKILLUP_STAFF", 27, 0},
        {"SCROLL_UNIQUE_FUNCTION_USESKILLUP_WEAPON", 28, 0},
        {"DURABLE", 0, 1},
        {"ALLSHOES", 0, 64},
        {"UPARMOUR", 0, 16384},
        {"SKILLUPDRESS", 0, 32768},
        {"USEWEAPONUPDRESS", 0, 65536},
        {"belt", 0, 0},
        {"", 0, 0},
        {nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetScrollFunctionCode(c.word), c.function) << (c.word ? c.word : "null");
        EXPECT_EQ(GetScrollTargetMask(c.word), c.target) << (c.word ? c.word : "null");
    }
}

TEST_F(ItemOtherFilesTest, TheStartUpReadsTheseFilesParsesTheirListsAndBindsCuringItems) {
    Start(ConstServiceArea_Korea);
    cltItemManager* m = CreateItemManager(main.get(), nullptr);
    m->Init();
    // Only load errors fail the test here; other reports from the full start-up are let through.
    for (const std::string& r : Reports()) EXPECT_EQ(r.find("LoadError"), std::string::npos) << r;
    for (const Expected& e : ExpectedRows()) {
        // Presence is asserted because later lines read these records through the pointer. Every
        // item must also have an entry in both price lookups.
        ASSERT_NE(m->GetItemInfo(e.unique), nullptr) << e.name;
        EXPECT_NE(m->GetItemPrice(e.unique), nullptr) << e.name;
        EXPECT_NE(m->GetItemPrice2(e.unique), nullptr) << e.name;
    }
    const cltItemInfo* herb = m->GetItemInfo(5000);
    // Init has split the list texts by now: "6100(2)" became unique 6100 with number 2, and the
    // tool text "6200(1)" became tool 6200.
    EXPECT_EQ(herb->clMaterial[0].siUnique, 6100);
    EXPECT_EQ(herb->clMaterial[0].siNum, 2);
    EXPECT_EQ(herb->siToolUnique[0], 6200);
    EXPECT_EQ(m->GetItemInfo(6400)->clMaterial[0].siUnique, 6000);

    cltDiseaseManager diseases;
    // Binding is a separate step that works on loaded items, so it has to follow Init. The results
    // below are checked after both calls.
    m->SetDiseaseByName(&diseases);
    m->SetDiseaseByCode(&diseases);
    EXPECT_EQ(m->GetItemInfo(5000)->siDiseaseUnique, 700);
    EXPECT_EQ(m->GetItemInfo(5020)->siDiseaseUnique, 1100);
    // Tonic has no disease code, so it must stay at 0 after both passes.
    EXPECT_EQ(m->GetItemInfo(5010)->siDiseaseUnique, 0);
}
