/*
 * Loads the weapon and equipment files of a fixture folder into a client item manager and compares
 * the records with a table written by hand. Start chooses the service area, TypedClient supplies
 * the manager, and LoadItemTypeFiles fills the records that GetItemInfo and GetName then read. The
 * first two tests share the table, one for the record fields and one for the hero image codes. The
 * last test looks at unusual cells, and for some of them writes its own dress file and runs just
 * that one loader on a new manager.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/items/cltItemManagerClient.h"
#include "tests/common/items/ItemFolderTestSupport.h"
#include "tests/support/FixtureWriter.h"

using itemtest::ItemFolderTest;
using testsupport::FileForm;
using testsupport::ItemFixtureImageIndex;

namespace {

// Adds nothing to the folder fixture and just gives these tests their own suite name.
class ItemEquipFilesTest : public ItemFolderTest {};

// What one row of each weapon and equipment file becomes. In the fixture rows (all but the sword's)
// every number is its own column number, so a shifted column shows as a wrong number.
struct Expect {
    // A path and not a number: the test turns it into an image index through the fixture's picture
    // list, so the table does not depend on the order of that list.
    const char* picture;
    // The rows below fill these fields by position, so a field added or moved here needs the same
    // change in each row. Neighbouring fields of the same type would otherwise take each other's
    // numbers without an error.
    SI32 unique, type, sound, value1, weight;
    SI32 makeSkill, makeLevel, makeValue1, makeValue2, makeHnd;
    SI32 level, str, dex, mag, useSkill, useSkillLevel, fame;
    UI8 odd, even;
    SI32 durability, useDay, enchantType, enchantLevel;
    // Several columns packed into one word, written in the rows as shifts so that each part can be
    // seen. For the staff, column 18 sits at bit 0, column 19 at bit 11 and column 20 at bit 22.
    UI32 typeValue;
    SI32 production, explain, value2, value3, value4, value5, value6, value9, value11;
    SI32 attackRange, attackType, skillUnique, upgrade, useValue9;
    // Empty for the belt, neck, shoes and ring rows, where the record is expected to have no
    // second name.
    const char* secondName;
    UI32 atb;
};

constexpr UI32 kAtb = 8u | ITEMINFOATB_NOTSELL;  // the flag column and the names column

// clang-format off
const Expect kRows[] = {
    // picture                 unique type sound v1  wt   make skill/level/v1/v2/hnd   lvl str dex mag use/lvl  fame odd even dur useday ench   typeValue                     prod expl v2 v3 v4 v5 v6 v9 v11  range atype skill upg uv9 second
    {"Item\\SWORD\\sword01.bmp", 1000, 1, 7, 100, 30,  5, 5, 500, 20, 12,            10, 25, 0, 0, 16, 3,      0, 1, 1, 952, 0, 1, 2,   15u | 30u << 11,              1, 7001, 5, 10, 0, 0, 1, 0, 1200,  1, 2, 0, 0, 0, "Blade", 8u | ITEMINFOATB_NOTTRADE | ITEMINFOATB_ITEMMALL},
    {"Item\\SPEAR\\spear01.bmp", 1100, 2, 7, 110, 8,   6, 9, 11, 12, 15,             13, 14, 0, 0, 17, 10,     0, 1, 1, 16, 17, 24, 25, 18u | 19u << 11,              20, 23, 26, 28, 0, 0, 1, 0, 7,  1, 3, 0, 0, 0, "Second5", kAtb},
    {"Item\\STAFF\\staff01.bmp", 1200, 6, 18, 40, 8,   8, 9, 11, 12, 15,             13, 0, 0, 14, 21, 10,     0, 1, 1, 16, 17, 25, 26, 18u | 19u << 11 | 20u << 22,  21, 24, 27, 29, 0, 0, 1, 0, 7,  5, 6, 0, 0, 0, "Second5", kAtb},
    {"Item\\AXE\\axe01.bmp",     1300, 3, 12, 50, 8,   7, 9, 11, 12, 15,             13, 14, 0, 0, 19, 10,     0, 1, 1, 16, 17, 25, 26, 18u | 19u << 11,              21, 24, 27, 29, 0, 0, 1, 20, 7, 1, 4, 0, 0, 0, "Second5", kAtb},
    {"Item\\BOW\\bow01.bmp",     1400, 4, 2, 120, 8,   9, 9, 11, 12, 15,             13, 0, 14, 0, 18, 10,     0, 1, 1, 16, 17, 26, 27, 18u | 19u << 11,              22, 25, 28, 30, 0, 0, 1, 21, 7, 20, 7, 0, 0, 0, "Second5", kAtb},
    {"Item\\GUN\\gun01.bmp",     1500, 5, 15, 80, 8,   10, 9, 11, 12, 15,            13, 0, 14, 0, 20, 10,     0, 1, 1, 16, 17, 26, 27, 18u | 19u << 11,              22, 25, 28, 30, 0, 0, 1, 21, 7, 20, 8, 0, 0, 0, "Second5", kAtb},
    {"Item\\ARMOUR\\armour01.bmp", 2000, 8, 3, 20, 7,  3, 8, 9, 10, 13,              11, 12, 0, 0, 0, 0,       0, 1, 1, 14, 15, 24, 25, 16u | 18u << 24,              19, 23, 26, 28, 20, 0, 1, 0, 0, 0, 0, 0, 1, 0, "Second5", kAtb},
    {"Item\\HELMET\\helmet01.bmp", 2100, 7, 6, 10, 7,  4, 8, 9, 10, 13,              11, 12, 0, 0, 0, 0,       0, 1, 1, 14, 15, 24, 25, 18u | 16u << 24,              19, 23, 26, 28, 20, 0, 1, 0, 0, 0, 0, 0, 2, 0, "Second5", kAtb},
    {"Item\\BELT\\belt01.bmp",   2200, 9, 13, 30, 6,   12, 7, 8, 9, 12,              10, 11, 0, 0, 0, 0,       0, 1, 1, 13, 14, 21, 22, 15u,                          16, 0, 23, 25, 17, 0, 1, 0, 0,  0, 0, 0, 0, 0, "", kAtb},
    {"Item\\NECK\\neck01.bmp",   2300, 11, 16, 30, 7,  0, 0, 0, 0, 0,                0, 0, 0, 0, 0, 0,         11, 1, 1, 13, 14, 0, 0,  17u | 15u << 8 | 18u << 16,   20, 24, 0, 25, 21, 0, 19, 0, 0, 0, 0, 23, 0, 0, "", kAtb},
    {"Item\\SHOES\\shoes01.bmp", 2400, 10, 17, 70, 6,  11, 7, 8, 9, 11,              10, 0, 0, 0, 0, 0,        0, 1, 1, 12, 13, 21, 22, 14u | 15u << 10,              16, 0, 23, 25, 17, 0, 1, 0, 0,  0, 0, 0, 0, 0, "", kAtb},
    // the ring's six 4-bit bonuses hold 17..22 as 1..6
    {"Item\\RING\\ring01.bmp",   2500, 12, 3, 7, 8,    0, 0, 0, 0, 0,                12, 0, 0, 0, 0, 0,        0, 1, 1, 14, 15, 29, 30, 1u | 2u << 4 | 3u << 8 | 4u << 12 | 5u << 16 | 6u << 20,
                                                                                                                                                                24, 28, 31, 32, 25, 0, 23, 0, 0, 0, 0, 0, 0, 0, "", kAtb},
    {"Item\\DRESS\\dress01.bmp", 2600, 15, 3, 20, 8,   14, 9, 10, 11, 13,            12, 0, 0, 0, 0, 0,        14, 1, 1, 16, 17, 0, 0,  20u,                          24, 27, 0, 28, 0, 15, 21, 0, 0, 0, 0, 14, 3, 0, "Second5", kAtb},
    {"Item\\HAT\\hat01.bmp",     2700, 14, 3, 20, 8,   32, 9, 10, 11, 13,            12, 0, 0, 0, 0, 0,        14, 1, 1, 16, 17, 28, 29, 20u,                          24, 27, 30, 31, 0, 15, 21, 0, 0, 0, 0, 0, 0, 0, "Second5", kAtb},
    {"Item\\BAG\\bag01.bmp",     2800, 13, 3, 20, 8,   0, 9, 10, 11, 13,             12, 0, 0, 0, 0, 0,        14, 1, 1, 16, 17, 0, 0,  0u,                           22, 25, 0, 26, 0, 15, 1, 0, 0,  0, 0, 0, 0, ITEMTYPE_MINERAL, "Second5", kAtb},
    {"Item\\MANTLE\\mantle01.bmp", 2900, 16, 3, 20, 8, 0, 9, 10, 11, 13,             12, 0, 0, 0, 0, 0,        14, 1, 1, 16, 23, 0, 0,  17u | 19u << 10 | 20u << 16 | 18u << 22,
                                                                                                                                                                24, 28, 0, 29, 25, 15, 1, 0, 0, 0, 0, 0, 0, 0, "Second5", kAtb},
};
// clang-format on

}  // namespace

// Goes through one row for each of the sixteen files. The trace names the unique, so a failed
// comparison tells which file's loader to look at.
TEST_F(ItemEquipFilesTest, EveryLoaderFillsItsRecordFieldByField) {
    // The area decides the language of the names: the names checked at the end of this test end in
    // K, while the English area further down gives plain ones.
    Start(ConstServiceArea_Korea);
    auto m = TypedClient();
    m->LoadItemTypeFiles();
    for (const Expect& e : kRows) {
        SCOPED_TRACE(e.unique);
        const cltItemInfo* i = m->GetItemInfo(e.unique);
        // Stops the test when a record is missing, because the lines after it read through the
        // pointer.
        ASSERT_NE(i, nullptr);
        EXPECT_EQ(i->siType, e.type);
        EXPECT_EQ(i->siImageIndex, ItemFixtureImageIndex(e.picture));
        // Without this, a picture missing from the list could give the same negative index on both
        // sides and the comparison above would still pass.
        EXPECT_GE(ItemFixtureImageIndex(e.picture), 0) << "the row's picture is in the list";
        EXPECT_EQ(i->siSoundType, e.sound);
        EXPECT_EQ(i->siValue1, e.value1);
        EXPECT_EQ(i->siWeight, e.weight);
        EXPECT_EQ(i->sMake.siMakeSkill, e.makeSkill);
        EXPECT_EQ(i->sMake.siMakeSkillLevel, e.makeLevel);
        EXPECT_EQ(i->sMake.siMakeValue1, e.makeValue1);
        EXPECT_EQ(i->sMake.siMakeValue2, e.makeValue2);
        EXPECT_EQ(i->sMake.siNeedHnd, e.makeHnd);
        // Not in the table because it is 0 for all the rows, as are the vit and hnd requirements
        // below. A loader that puts a column into one of these fields is caught here.
        EXPECT_EQ(i->sMake.siNeedMag, 0);
        EXPECT_EQ(i->sCondition.siLevel, e.level);
        EXPECT_EQ(i->sCondition.siStr, e.str);
        EXPECT_EQ(i->sCondition.siDex, e.dex);
        EXPECT_EQ(i->sCondition.siMag, e.mag);
        EXPECT_EQ(i->sCondition.siVit, 0);
        EXPECT_EQ(i->sCondition.siHnd, 0);
        EXPECT_EQ(i->sCondition.siSkillUnique, e.useSkill);
        EXPECT_EQ(i->sCondition.siSkillLevel, e.useSkillLevel);
        EXPECT_EQ(i->sCondition.siFameLevel, e.fame);
        EXPECT_EQ(i->sCondition.bForOddKind, e.odd);
        EXPECT_EQ(i->sCondition.bForEvenKind, e.even);
        // The default item kept inside the record. It must carry the record's own unique and a
        // count of 1.
        const cltItem& d = i->clItem;
        EXPECT_EQ(d.siUnique, e.unique);
        EXPECT_EQ(d.siItemNum, 1);
        EXPECT_EQ(d.GetDurabilityBits(), static_cast<UI32>(e.durability));
        // Compared with the same number as the line before: a default item starts unworn, with its
        // durability at the maximum.
        EXPECT_EQ(d.GetMaxDurabilityBits(), static_cast<UI32>(e.durability));
        EXPECT_EQ(d.uiDateUseDay, e.useDay);
        EXPECT_EQ(d.uiEnchantType, e.enchantType);
        EXPECT_EQ(d.siEnchantLevel, e.enchantLevel);
        // The options and the second type word stay 0 whatever the row holds. The columns packed
        // for a type all go into uiTypeValue.
        EXPECT_EQ(d.uiOptionWord, 0u);
        EXPECT_EQ(d.uiTypeValue, e.typeValue);
        EXPECT_EQ(d.uiTypeValue2, 0u);
        EXPECT_EQ(i->siProductionCount, e.production);
        EXPECT_EQ(i->siExplainTextNum, e.explain);
        EXPECT_EQ(i->siValue2, e.value2);
        EXPECT_EQ(i->siValue3, e.value3);
        EXPECT_EQ(i->siValue4, e.value4);
        EXPECT_EQ(i->siValue5, e.value5);
        EXPECT_EQ(i->siValue6, e.value6);
        EXPECT_EQ(i->siValue9, e.value9);
        EXPECT_EQ(i->siValue11, e.value11);
        EXPECT_EQ(i->siAttackRange, e.attackRange);
        EXPECT_EQ(i->siAttackType, e.attackType);
        EXPECT_EQ(i->siSkillUnique, e.skillUnique);
        EXPECT_EQ(i->siUpgradeSkillType, e.upgrade);
        EXPECT_EQ(i->siUseValue9, e.useValue9);
        EXPECT_STREQ(i->szSecondName, e.secondName);
        EXPECT_EQ(i->uiAtb, e.atb);
        // The same for all sixteen files, so these three are fixed numbers here and not columns of
        // the table.
        EXPECT_EQ(i->bMarket, 1);
        EXPECT_EQ(i->siTarget, 1);
        EXPECT_EQ(i->bEquip, 1);
    }
    // each file's second row is registered too, the sword's empty-named row is not
    SI32 equipment = 0;
    // The list has empty places, so each pointer is tested before use. The weapon and equipment
    // types form one unbroken range from sword to mantle, and two comparisons cover them.
    for (const cltItemInfo* info : m->pclItemInfo)
        if (info && info->siType >= ITEMTYPE_SWORD && info->siType <= ITEMTYPE_MANTLE) ++equipment;
    // Three swords and two rows from each of the other fifteen files make 33. A row that is
    // dropped or registered under a type outside the range changes the sum.
    EXPECT_EQ(equipment, 3 + 2 * 15);
    EXPECT_STREQ(m->GetName(2500), "Ring one K");
    EXPECT_STREQ(m->GetName(2901), "Mantle two K");
}

TEST_F(ItemEquipFilesTest, WeaponsAndThePartsAHeroShowsNameTheirHeroImageCodeInTheThirdColumn) {
    Start(ConstServiceArea_Korea);
    auto m = TypedClient();
    m->LoadItemTypeFiles();
    // every fixture row holds "x" there; belts, necklaces, shoes, rings and bags are not drawn
    for (const Expect& e : kRows) {
        SCOPED_TRACE(e.unique);
        // The first comparison covers types 1 to 8, which are the six weapons, the helmet and the
        // armour. Dress, hat and mantle have higher numbers and are named one by one.
        const bool shown = e.type <= ITEMTYPE_ARMOUR || e.type == ITEMTYPE_DRESS || e.type == ITEMTYPE_HAT ||
                           e.type == ITEMTYPE_MANTLE;
        // The cell holds a value in the other files too, so a null pointer there shows that the
        // loader leaves the column out and not that the cell was empty.
        if (shown) EXPECT_STREQ(m->GetItemHeroCode(e.unique), "x");
        else EXPECT_EQ(m->GetItemHeroCode(e.unique), nullptr);
    }
    // No record has this unique, and the answer is a null pointer as for the parts that are not
    // drawn, so a caller has to test for null in both cases.
    EXPECT_EQ(m->GetItemHeroCode(9999), nullptr);
}

TEST_F(ItemEquipFilesTest, EdgeRowsOfTheWornFiles) {
    Start(ConstServiceArea_English);
    auto m = TypedClient();
    m->LoadItemTypeFiles();
    // a bag's type code is compared with case; a kind column of 0 bars that kind
    ASSERT_NE(m->GetItemInfo(2801), nullptr);
    // The first bag row gives the mineral type in this field, so -1 is what remains when the code
    // in the cell does not match. The bag itself is still registered.
    EXPECT_EQ(m->GetItemInfo(2801)->siUseValue9, -1);
    EXPECT_EQ(m->GetItemInfo(2801)->sCondition.bForOddKind, 0);
    EXPECT_EQ(m->GetItemInfo(2801)->sCondition.bForEvenKind, 0);
    EXPECT_STREQ(m->GetName(2801), "Bag two");
    EXPECT_STREQ(m->GetName(1000), "Iron sword");

    // the neck passes its column 26 on; a long second name keeps 23 bytes; text widths cut cells
    testsupport::WriteTable(
        "Item/Data/ItemTypeDressE.txt",
        "<data>\ntitle\n"
        "2650\tN\tx\tdress01\tA_second_name_of_30_chars!\t0\t\t1\t1\t1\t1\t1\t1\t1\t1\t3000\t0"
        "\tUPGRADESKILLTYPE_MAKE\t\t70\t1\t1\t0\t1\n",
        FileForm::Container);
    // A new manager, so the record comes from the file just written and not from the folder loaded
    // above. Its types are set up before the loader runs.
    cltItemManagerClient fresh(nullptr, PROGRAMMODE_CLIENT);
    fresh.InitItemTypes();
    // Empties the list of reports gathered so far. The exact comparison below would otherwise also
    // see those of the full load.
    Reports();
    fresh.AddDressItem("Item\\Data\\ItemTypeDressE.txt");
    const cltItemInfo* d = fresh.GetItemInfo(2650);
    ASSERT_NE(d, nullptr);
    // the 12-byte column keeps 11 bytes, all of which the record's 24 bytes hold
    EXPECT_EQ(std::string(d->szSecondName).size(), 11u);
    // The name in the cell is turned into a number. The empty skill name beside it gives 0 and
    // does not stop the row from loading.
    EXPECT_EQ(d->siUpgradeSkillType, 1);
    EXPECT_EQ(d->siSkillUnique, 0);            // an empty SKILL_ name
    // 70 is 64 + 6, so the six bits keep 6. The value is cut and the row is still accepted.
    EXPECT_EQ(d->clItem.uiTypeValue, 70u & 0x3Fu);  // 6 bits
    EXPECT_EQ(d->sCondition.bForEvenKind, 0);
    // The cell says 3000, but the field has 11 bits and holds at most 2047: 3000 - 2048 leaves
    // 952.
    EXPECT_EQ(d->clItem.GetDurabilityBits(), 952u);
    // This manager has loaded no item texts, so the name lookup fails. It gives exactly one report
    // with the unique and the text file, and the record stays registered with NULL as its name.
    EXPECT_EQ(Reports(), std::vector<std::string>({"NoItemTextMsg|2650: TextMgr\\ItemTextMgr.txt"}));
    EXPECT_STREQ(d->szName, "NULL");
}
