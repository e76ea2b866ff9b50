/*
 * Checks how rows of the item data files become item records. Start writes the fixture folder and
 * builds the main object for a service area, TypedClient supplies a manager whose types and image
 * names are ready, and a loader then fills records that are compared field by field. A small
 * layout defined here exercises the column kinds without relying on a real file's columns. Reports
 * empties the error record as it reads it, so each call shows only what happened since the
 * previous one.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "common/items/cltItemFileBinder.h"
#include "common/items/cltItemManagerClient.h"
#include "common/items/cltItemManagerServer.h"
#include "tests/common/items/ItemFolderTestSupport.h"
#include "tests/support/FixtureWriter.h"

using itemtest::ItemFolderTest;
using testsupport::FileForm;
using testsupport::ItemFixtureImageIndex;

namespace {

class ItemFileBinderTest : public ItemFolderTest {};

// A small layout of its own: every kind of column the binder knows.
constexpr cltItemColumn kProbeColumns[] = {
    ItemInt(IFLD_UNIQUE),       ItemText(IFLD_NAME, 8),         ItemText(IFLD_IMAGE, 24),
    ItemText(IFLD_FOLDER, 16),  ItemInt(IFLD_MAKEHND, IFLD_USESKILL), ItemBits(0, 4, 4),
    ItemBits(1, 0, 16),         ItemOption(0, 0),               ItemOption(0, 1),
    ItemOption(0, 2),           ItemOption(0, 3),               ItemInt(IFLD_ODDKIND),
    ItemInt(IFLD_VALUE13),      ItemInt(IFLD_VALUE14),          ItemText(IFLD_TYPECODE, 64),
    ItemText(IFLD_HEALEFFECT, 64), ItemText(IFLD_HEALTARGET, 32), ItemText(IFLD_DISEASECODE, 64),
    ItemText(IFLD_SKILLNAME, 128), ItemInt(IFLD_VALUE6),
};
// Values given to each record without a cell in the file. The sound 9 does not survive in the
// probe: the heal effect column sets its own sound, 22 or 5 in the two rows below.
constexpr cltItemFixedValue kProbeFixed[] = {{IFLD_SOUND, 9}, {IFLD_PRODUCTION, 1}, {IFLD_LEVEL, 15}};
// Counts the runs of the layout's finishing step. That step is a plain function with no access to
// the test object, so the counter lives at namespace scope and the test sets it to 0 before
// loading.
SI32 g_finished = 0;
// The layout carries the name, type, picture folder, defaults, columns, fixed values, attribute
// bits (0x4) and a finishing step that can read the row's cells again.
constexpr cltItemFileLayout kProbe = {
    "AddProbe", ITEMTYPE_HEAL, "HEAL", cltItemDefault::Equip4, kProbeColumns, kProbeFixed, 0x4,
    [](cltItemManager&, cltItemInfo& info, const cltItemFileRow& row) {
        ++g_finished;
        // Reads the cell by its field, so a result of 77 + 1 = 78 shows that the step receives the
        // row's own values.
        info.siUseValue10 = row.Int(IFLD_MAKEHND) + 1;
    }};

}  // namespace

TEST_F(ItemFileBinderTest, SwordRowsBecomeRecordsFieldByField) {
    Start(ConstServiceArea_Korea);
    auto m = TypedClient();
    m->AddSwordItem("Item\\Data\\ItemTypeSwordK.txt");
    // the empty-named row is skipped; the row without an item text is reported and kept
    EXPECT_EQ(m->GetItemInfoCount(), 3);
    // A skipped row leaves no record behind, and it is not reported either: the single report
    // below belongs to 1030.
    EXPECT_EQ(m->GetItemInfo(1020), nullptr);
    EXPECT_EQ(Reports(), std::vector<std::string>({"NoItemTextMsg|1030: TextMgr\\ItemTextMgr.txt"}));

    const cltItemInfo* i = m->GetItemInfo(1000);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->siType, ITEMTYPE_SWORD);
    EXPECT_STREQ(i->szName, "\xC3\xB6\xB0\xCB");  // the Korea column, in the Korea code page
    EXPECT_STREQ(i->szSecondName, "Blade");
    // The expected index is looked up by path in the fixture's own list, so the test holds when
    // pictures are added or reordered there.
    EXPECT_EQ(i->siImageIndex, ItemFixtureImageIndex("Item\\SWORD\\sword01.bmp"));
    EXPECT_EQ(i->siValue1, 100);
    EXPECT_EQ(i->siValue11, 1200);
    EXPECT_EQ(i->siWeight, 30);
    EXPECT_EQ(i->sMake.siMakeSkill, 5);
    EXPECT_EQ(i->sMake.siMakeSkillLevel, 5);
    EXPECT_EQ(i->sMake.siMakeValue1, 500);
    EXPECT_EQ(i->sMake.siMakeValue2, 20);
    EXPECT_EQ(i->sMake.siNeedHnd, 12);
    EXPECT_EQ(i->sMake.siNeedMag, 0);
    EXPECT_EQ(i->sCondition.siLevel, 10);
    EXPECT_EQ(i->sCondition.siStr, 25);
    EXPECT_EQ(i->sCondition.siDex, 0);
    EXPECT_EQ(i->sCondition.siSkillUnique, 16);
    EXPECT_EQ(i->sCondition.siSkillLevel, 3);
    EXPECT_EQ(i->sCondition.bForOddKind, 1);
    EXPECT_EQ(i->sCondition.bForEvenKind, 1);
    // durability 3000 in 11 bits is 952, as both durability and maximum
    EXPECT_EQ(i->clItem.siUnique, 1000);
    EXPECT_EQ(i->clItem.siItemNum, 1);
    // The 11-bit field keeps the value modulo 2048: 3000 - 2048 = 952.
    EXPECT_EQ(i->clItem.GetDurabilityBits(), 952u);
    EXPECT_EQ(i->clItem.GetMaxDurabilityBits(), 952u);
    EXPECT_EQ(i->clItem.uiOptionWord, 0u);
    EXPECT_EQ(i->clItem.GetTypeBits(0, 11), 15u);
    EXPECT_EQ(i->clItem.GetTypeBits(11, 11), 30u);
    EXPECT_EQ(i->clItem.uiEnchantType, 1);
    EXPECT_EQ(i->clItem.siEnchantLevel, 2);
    EXPECT_EQ(i->siProductionCount, 1);
    EXPECT_STREQ(i->GetMaterialText(), "1100(2)+1010(1)");
    EXPECT_STREQ(i->GetToolText(), "2500(1)");
    EXPECT_EQ(i->siExplainTextNum, 7001);
    EXPECT_EQ(i->siValue2, 5);
    EXPECT_EQ(i->siValue3, 10);
    EXPECT_EQ(i->bMarket, 1);
    EXPECT_EQ(i->siSoundType, 7);
    EXPECT_EQ(i->siAttackRange, 1);
    EXPECT_EQ(i->siAttackType, 2);
    // Flags from different sources are combined into one word, so the plain number 8 must survive
    // next to the two named bits.
    EXPECT_EQ(i->uiAtb, 8u | ITEMINFOATB_NOTTRADE | ITEMINFOATB_ITEMMALL);

    const cltItemInfo* steel = m->GetItemInfo(1010);
    ASSERT_NE(steel, nullptr);
    EXPECT_STREQ(steel->szName, "Steel sword K");
    EXPECT_EQ(steel->szSecondName[0], 0);
    EXPECT_EQ(steel->clItem.uiDateUseDay, 30);
    EXPECT_EQ(steel->uiAtb, 0u);
    EXPECT_EQ(steel->bMarket, 0);
    // a picture missing from the image list is picture 0
    EXPECT_STREQ(m->GetItemInfo(1030)->szName, "NULL");
    EXPECT_EQ(m->GetItemInfo(1030)->siImageIndex, 0);
}

TEST_F(ItemFileBinderTest, EnglishReadsItsOwnColumnAndFile) {
    Start(ConstServiceArea_English);
    auto m = TypedClient();
    m->AddSwordItem("Item\\Data\\ItemTypeSwordE.txt");
    ASSERT_NE(m->GetItemInfo(1000), nullptr);
    // The uniques are the same as in the Korea file; only the column the names come from changes
    // with the area.
    EXPECT_STREQ(m->GetItemInfo(1000)->szName, "Iron sword");
    EXPECT_STREQ(m->GetItemInfo(1010)->szName, "Steel sword");
    EXPECT_STREQ(m->GetItemTypeInfo(ITEMTYPE_SWORD)->szName, "Sword");
}

TEST_F(ItemFileBinderTest, UnreadableFilesAreReportedUnderTheLoaderName) {
    Start(ConstServiceArea_Korea);
    auto m = TypedClient();
    m->AddSwordItem("Item\\Data\\ItemTypeSwordX.txt");
    EXPECT_EQ(Reports(), std::vector<std::string>({"AddSwordItem()|LoadError:[Item\\Data\\ItemTypeSwordX.txt]"}));
    // a plain table where the area reads containers is no container either
    testsupport::WriteTableFromFixture("Item/Data/ItemTypeSwordK.txt", "items/folder/Sword/data.txt", FileForm::Plain);
    // The file has just been overwritten in plain form under the same name. It exists and its rows
    // are sound, but an area that expects containers reports it with the same error as a missing
    // file.
    m->AddSwordItem("Item\\Data\\ItemTypeSwordK.txt");
    EXPECT_EQ(Reports(), std::vector<std::string>({"AddSwordItem()|LoadError:[Item\\Data\\ItemTypeSwordK.txt]"}));
    // Neither failed load left a record behind.
    EXPECT_EQ(m->GetItemInfoCount(), 0);
}

TEST_F(ItemFileBinderTest, WithoutAServiceAreaTheTablesArePlain) {
    // Area 0 goes with plain files. The options write the tables in that form and only for the
    // letter K.
    Start(0, {FileForm::Plain, "K"});
    auto m = TypedClient();
    m->AddSwordItem("Item\\Data\\ItemTypeSwordK.txt");
    EXPECT_EQ(m->GetItemInfoCount(), 3);
}

TEST_F(ItemFileBinderTest, EveryColumnKindReachesItsField) {
    Start(ConstServiceArea_English);
    auto m = TypedClient();
    // Three rows follow the title line. The first fills all 20 columns, the second stops after 17
    // cells, and the third has an empty name and must be skipped.
    testsupport::WriteTable("Item/Data/Probe.txt",
                            "<data>\ntitle\n"
                            "1000\tLongerThanEight\tsword02\tSWORD\t77\t21\t70000\t3\t5\t70000\t30\t0\t-4\t2\tMINERAL"
                            "\tHEALEFT_UNFREEZE\tSUMMON\tDISEASE_COLD\tSKILL_MAKESWORD1\t0\n"
                            "1010\tx\tsword02\t\t5\t0\t0\t0\t0\t0\t0\t1\t3\t0\tMineral\thealeft_fame\tsummon\n"
                            "1020\t\n",
                            FileForm::Container);
    g_finished = 0;
    m->LoadItemTypeFile("Item\\Data\\Probe.txt", kProbe);
    // The finishing step ran for the two stored rows and not for the skipped one.
    EXPECT_EQ(g_finished, 2);
    // Only the unknown heal target is reported. The wrongly cased type code and heal word of the
    // same row are passed over without a report and leave their fallback values.
    EXPECT_EQ(Reports(), std::vector<std::string>({"fd3fdf|vcdfdf:summon"}));

    const cltItemInfo* a = m->GetItemInfo(1000);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->siType, ITEMTYPE_HEAL);
    // the folder of the row replaces the layout's
    EXPECT_EQ(a->siImageIndex, ItemFixtureImageIndex("Item\\SWORD\\sword02.bmp"));
    // one cell, two fields
    EXPECT_EQ(a->sMake.siNeedHnd, 77);
    EXPECT_EQ(a->sCondition.siSkillUnique, 77);
    EXPECT_EQ(a->siUseValue10, 78);
    // 21 in 4 bits at bit 4; 70000 in 16 bits of the second word
    EXPECT_EQ(a->clItem.uiTypeValue, 5u << 4);
    // The second 16-bit case: 70000 - 65536 = 4464, with the upper half of the word left at zero.
    EXPECT_EQ(a->clItem.uiTypeValue2, 70000u & 0xFFFFu);
    EXPECT_EQ(a->clRandomOption[0].siKind, 3);
    EXPECT_EQ(a->clRandomOption[0].siMin, 5);
    EXPECT_EQ(a->clRandomOption[0].siMax, 4464);  // 70000 as 16 bits
    EXPECT_EQ(a->clRandomOption[0].siRate, 30);
    EXPECT_EQ(a->sCondition.bForOddKind, 0);
    // The file has a column for the odd kind only; the even kind keeps its default of 1.
    EXPECT_EQ(a->sCondition.bForEvenKind, 1);
    EXPECT_EQ(a->sCondition.siLevel, 15);  // fixed
    EXPECT_EQ(a->siValue13, 0);            // never below 0
    // The cell holds 2, and the flag stores it as 1.
    EXPECT_EQ(a->bValue14, 1);
    EXPECT_EQ(a->siUseValue9, ITEMTYPE_MINERAL);
    EXPECT_EQ(a->siHealEffect, 2);
    // The sound that belongs to the heal word replaces the fixed value 9 of the layout.
    EXPECT_EQ(a->siSoundType, 22);
    EXPECT_EQ(a->siTarget, 2);
    EXPECT_STREQ(a->szDiseaseCode, "DISEASE_COLD");
    EXPECT_EQ(a->siSkillUnique, 5);
    EXPECT_EQ(a->siValue6, 0);  // a column gives 0 in place of the default 1
    EXPECT_EQ(a->siProductionCount, 1);
    EXPECT_EQ(a->uiAtb, 0x4u);

    const cltItemInfo* b = m->GetItemInfo(1010);
    ASSERT_NE(b, nullptr);
    // an empty folder cell is still the row's folder
    EXPECT_EQ(b->siImageIndex, 0);
    EXPECT_EQ(b->siValue13, 3);
    EXPECT_EQ(b->siUseValue9, -1);     // codes are compared with case
    EXPECT_EQ(b->siHealEffect, 0);     // so are heal words
    EXPECT_EQ(b->siSoundType, 5);
    // The unknown word "summon" gives target 1, while "SUMMON" gave 2 in the first row.
    EXPECT_EQ(b->siTarget, 1);
    EXPECT_EQ(b->siSkillUnique, 0);    // a short row zeroes the rest
    EXPECT_EQ(b->siValue6, 0);
    EXPECT_EQ(m->GetItemInfo(1020), nullptr);
}

TEST(ItemFileWords, TablesAreExactAndCaseSensitive) {
    struct Case {
        const char* word;
        SI32 upgrade, heal, sound;
    };
    // Each word goes through all three tables, so a word of one table also has to give the
    // fallback of the others: 0 for the upgrade type and the heal effect, 5 for the sound. ADDEXP
    // shows that a known heal effect may still use the fallback sound.
    const Case cases[] = {
        {"UPGRADESKILLTYPE_MAKE", 1, 0, 5},
        {"UPGRADESKILLTYPE_USEWEAPON", 2, 0, 5},
        {"UPGRADESKILLTYPE_MAKENUSEWEAPON", 3, 0, 5},
        {"upgradeskilltype_make", 0, 0, 5},
        {"HEALEFT_NOFIRSTATTACK", 0, 1, 21},
        {"HEALEFT_UNFREEZE", 0, 2, 22},
        {"HEALEFT_ADDEXP", 0, 23, 5},
        {"HEALEFT_KINDBLOOM", 0, 25, 5},
        {"HEALEFT_SPECIALAMPUL", 0, 33, 5},
        {"healeft_fame", 0, 0, 5},
        {"", 0, 0, 5},
        {nullptr, 0, 0, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetUpgradeSkillType(c.word), c.upgrade) << (c.word ? c.word : "null");
        EXPECT_EQ(GetHealEffectCode(c.word), c.heal) << (c.word ? c.word : "null");
        EXPECT_EQ(GetHealEffectSoundType(c.word), c.sound) << (c.word ? c.word : "null");
    }
}

TEST_F(ItemFileBinderTest, TheServerFormStoresPictureZero) {
    Start(ConstServiceArea_Korea);
    cltItemManagerServer m(PROGRAMMODE_SERVER);
    m.InitItemTypes();
    // Throws away whatever setting up the types reported.
    Reports();
    m.AddSwordItem("Item\\Data\\ItemTypeSwordK.txt");
    ASSERT_NE(m.GetItemInfo(1000), nullptr);
    // The client form finds a listed picture for this very row, so the 0 comes from the server
    // form and not from the file.
    EXPECT_EQ(m.GetItemInfo(1000)->siImageIndex, 0);
}

TEST_F(ItemFileBinderTest, TheFixtureFolderHoldsEveryFile) {
    // The letters select which language files are written. J is not among them, so its absence
    // below shows that only the requested ones are made.
    Start(ConstServiceArea_Korea, {FileForm::Container, "KEC"});
    for (const char* word : testsupport::kItemTypeWords)
        for (char letter : std::string("KEC"))
            EXPECT_TRUE(dir.Exists(testsupport::ItemTypeFilePath(word, letter))) << word << letter;
    EXPECT_FALSE(dir.Exists(testsupport::ItemTypeFilePath("Sword", 'J')));
    for (const char* f : {"TextMgr/TextMgr.txt", "TextMgr/ItemTextMgr.txt", "Item/ItemImageList.txt",
                          "Item/ItemImageBigList.txt", "Item/Data/SetItemInfo.txt", "Item/Data/SetItemStepInfo.txt"})
        EXPECT_TRUE(dir.Exists(f)) << f;
    const std::string list = dir.Read("Item/ItemImageList.txt");
    // The first picture must start directly after the six header lines, because the list loader
    // counts positions from there.
    EXPECT_EQ(list.find("Item\\SWORD\\sword01.bmp\r\n"), std::string("Item image list\r\n\r\n\r\n\r\n\r\n\r\n").size());
    EXPECT_NE(list.find("\r\nNULL\r\n"), std::string::npos);
    EXPECT_EQ(dir.Read("Item/SWORD/sword01.bmp"), testsupport::ItemFixtureBmp());
    EXPECT_EQ(testsupport::ItemFixtureBmp().size(), 70u);
    // The broken picture must be shorter than the whole one, so that a load of it runs out of
    // bytes and is refused.
    EXPECT_LT(dir.Read(testsupport::kItemFixtureTruncatedBmpPath).size(), 70u);
}
