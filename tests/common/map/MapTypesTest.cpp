/*
 * Checks map types, structure kinds, village building sites and wars between villages, with small
 * tables written into a temporary game folder. The classes under test take no edition or switch as
 * an argument; they depend on the current main object. The tests of types, kinds and sites
 * therefore choose an edition first and construct or build afterwards. Many expected numbers, such
 * as start positions and prices, appear in no table here: they are values built into the classes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "NLib/Managers.h"
#include "common/map/cltMapTypeManager.h"
#include "common/map/cltStrKindSet.h"
#include "common/map/cltVillageManager.h"
#include "common/map/cltVillageStrSlots.h"
#include "common/records/cltNameValueTable.h"
#include "tests/common/map/MapTestSupport.h"

namespace {

class MapTypesTest : public maptest::MapTest {
protected:
    // Replaces the main object, so switches set and managers installed on the former one are gone.
    // Call it before setting either, and before constructing a manager that should see the new
    // edition.
    void Edition(UI32 area) {
        MakeMain(PROGRAMMODE_SERVER, area);
        CreateNameValueTable(main.get());
    }
    void WriteTypes() {
        // Each odd row serves an expectation: 200 is out of range, the second 24 is a duplicate, 0
        // ends the table and 41 stands behind that end.
        testsupport::WriteTable("Data/MapTypeInfo.txt",
                                "types\n<data>\nunique\tname\tfile\n"
                                "13\tMAPTYPE_HUNT01\tHunt01\n"
                                "24\tMAPTYPE_VILLAGE01\tVillage01\n"
                                "200\tMAPTYPE_TOOBIG\tBig\n"
                                "24\tMAPTYPE_AGAIN\tAgain\n"
                                "40\tMAPTYPE_FIELD\tField\n"
                                "0\tMAPTYPE_END\tEnd\n"
                                "41\tMAPTYPE_AFTER\tAfter\n",
                                testsupport::FileForm::Container);  // every edition reads the container
    }
};

}  // namespace

TEST_F(MapTypesTest, TheTableEndsAtUniqueZeroAndTheBuiltInValuesFollowTheEdition) {
    WriteTypes();
    struct Case {
        UI32 area;
        SI32 startX, gateX, gateY, site7X;
    };
    // Korea comes last on purpose: its main object stays in place after the loop, and the manager
    // constructed below is filled under it.
    for (const Case& c : {Case{ConstServiceArea_China, 26, 26, 8, 48}, Case{ConstServiceArea_Japan, 26, 26, 8, 49},
                          Case{ConstServiceArea_Korea, 25, 25, 7, 49}}) {
        Edition(c.area);
        // No load call follows the construction, so the table must already be written and the
        // edition chosen at this point.
        cltMapTypeManager types;
        const sMapTypeInfo* v = types.GetInfo(24);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->siStartX, c.startX) << c.area;
        EXPECT_EQ(v->siStartY, 13);
        EXPECT_EQ(v->siGateX, c.gateX);
        EXPECT_EQ(v->siGateY, c.gateY);
        EXPECT_EQ(v->sStructSite[7].siX, c.site7X);
        EXPECT_EQ(v->sStructSite[3].siX, 24);
        EXPECT_EQ(v->sStructSite[3].siY, 40);
        EXPECT_EQ(v->siVillageKind, 1);
        EXPECT_EQ(v->siPrice, 10000000);
        EXPECT_EQ(v->siNeedLevel, 2);
    }
    cltMapTypeManager types;
    EXPECT_STREQ(types.GetName(24), "Village01");  // a later row for a taken unique is ignored
    EXPECT_EQ(types.GetName(0), nullptr);
    EXPECT_EQ(types.GetName(200), nullptr);
    EXPECT_EQ(types.GetName(41), nullptr);
    EXPECT_STREQ(types.GetName(40), "Field");
    // A refused row leaves no hash behind either: its name gives 0, while the accepted
    // MAPTYPE_FIELD gives its unique, 40.
    EXPECT_EQ(main->GetUniqueFromHash("MAPTYPE_TOOBIG"), 0);
    EXPECT_EQ(main->GetUniqueFromHash("MAPTYPE_FIELD"), 40);
    // type 13 is set twice, the second line stands; sites zero; types missing from the file stay missing
    EXPECT_EQ(types.GetInfo(13)->siStartX, 6);
    EXPECT_EQ(types.GetInfo(13)->siGateY, 15);
    EXPECT_EQ(types.GetInfo(13)->bHunt, 1);
    EXPECT_EQ(types.GetInfo(13)->sStructSite[0].siX, 0);
    EXPECT_EQ(types.GetInfo(25), nullptr);

    // Adding never overwrites: 40 is taken and 200 is out of range, while the free 50 below is
    // accepted.
    EXPECT_FALSE(types.AddMapType(40, {}));
    EXPECT_FALSE(types.AddMapType(200, {}));
    sMapTypeValues values;
    values.pszName = "Made";
    values.siStartX = 3;
    EXPECT_TRUE(types.AddMapType(50, values));
    EXPECT_STREQ(types.GetName(50), "Made");
    // A null name in an update means "keep the present one": type 50 stays "Made" while its start
    // moves from 3 to 4.
    values.pszName = nullptr;
    values.siStartX = 4;
    EXPECT_TRUE(types.UpdateMapType(50, values));
    EXPECT_STREQ(types.GetName(50), "Made");
    EXPECT_EQ(types.GetInfo(50)->siStartX, 4);
    EXPECT_FALSE(types.UpdateMapType(51, values));
}

TEST_F(MapTypesTest, VillageTypesReadTheirSeasonsOverExistingTypes) {
    WriteTypes();
    Edition(ConstServiceArea_Korea);
    testsupport::WriteTable("Data/MapTypeInfo_Village.txt",
                            "v\n<data>\nname\tatb\tsx\tsy\tgx\tgy\tprice\tlevel\n"
                            "MAPTYPE_FIELD\tMAPTYPE_ATB_VILLAGE_AUTUMN|MAPTYPE_ATB_HUNT\t1\t2\t3\t4\t-5\t6\n"
                            "MAPTYPE_NONE\tMAPTYPE_ATB_VILLAGE_SPRING\t1\t2\t3\t4\t5\t6\n",
                            testsupport::FileForm::Container);
    // The types must exist before the village rows are read, because those rows carry a name
    // instead of a unique. MAPTYPE_FIELD leads to type 40, whereas MAPTYPE_NONE matches no row of
    // the type table and the load has to get past it.
    cltMapTypeManager types;
    types.LoadVillageTypes();
    const sMapTypeInfo* f = types.GetInfo(40);
    // The attribute column joins two flags with a bar, and both take effect: autumn gives season
    // 2, the other sets bHunt. The negative price is kept as written.
    EXPECT_EQ(f->siSeason, 2);
    EXPECT_EQ(f->bHunt, 1);
    EXPECT_EQ(f->siGateY, 4);
    EXPECT_EQ(f->siPrice, -5);
    EXPECT_EQ(f->siNeedLevel, 6);
    EXPECT_STREQ(f->szName, "Field");
}

TEST_F(MapTypesTest, StructureKindsByEditionAndSwitches) {
    Edition(ConstServiceArea_Japan);
    cltStrKindSet kinds;
    kinds.Build();
    // Index 0 is a valid answer, so callers must test for -1 to detect a missing kind.
    EXPECT_EQ(kinds.FindIndex(1), 0);
    EXPECT_EQ(kinds.FindIndex(80), -1);
    EXPECT_EQ(kinds.FindIndex(40), 4);
    EXPECT_EQ(kinds.GetInfo(3), nullptr);
    EXPECT_EQ(kinds.FindInfo(1)->clFirst.siCount, 8);
    EXPECT_TRUE(kinds.IsMainTile(1, 2, 7));
    EXPECT_FALSE(kinds.IsMainTile(1, 7, 6));  // not the flagged entry
    EXPECT_EQ(kinds.FindInfo(110)->siBuildable, 0);  // the summon market needs its switch
    EXPECT_EQ(kinds.FindInfo(10)->siBuildable, 1);
    EXPECT_EQ(kinds.FindInfo(180)->siExtra, 3000);
    EXPECT_EQ(kinds.FindInfo(180)->clFirst.clEntry[0].siSetUnique, 9340);
    EXPECT_EQ(kinds.FindRankType(60), RANKTYPE_HUNT);
    EXPECT_EQ(kinds.FindRankType(61), 0);
    EXPECT_EQ(kinds.FindUniqueByRankType(RANKTYPE_GUILD), 170);
    EXPECT_EQ(kinds.FindIndexByRankType(12), -1);
    EXPECT_GT(kinds.FindInfo(70)->clSecond.siCount, 0);

    Edition(ConstServiceArea_China);
    // Switches belong to the main object, so they are set after Edition has replaced it and before
    // Build reads them.
    main->SetCountrySwitch(Switch_Summon_Market, true);
    main->SetCountrySwitch(Switch_BasicStructureSet, true);
    kinds.Build();
    // The same set was built for Japan with 8 entries here. A count of 1 shows that Build starts
    // over instead of appending.
    EXPECT_EQ(kinds.FindInfo(1)->clFirst.siCount, 1);
    EXPECT_EQ(kinds.FindInfo(1)->clFirst.clEntry[0].siSetUnique, 7251);
    EXPECT_EQ(kinds.FindInfo(110)->siBuildable, 1);
    EXPECT_EQ(kinds.FindInfo(10)->siBuildable, 0);
    EXPECT_EQ(kinds.FindInfo(110)->clFirst.siCount, 5);

    // names come from the texts; a list holds 15 entries
    char name[20];
    EXPECT_TRUE(kinds.GetNameByRankType(RANKTYPE_BANK, name, sizeof name));
    EXPECT_STREQ(name, "NULL");  // no text file here
    // Without texts several kinds share the name "NULL", the bank among them, so a search by name
    // can't tell them apart and answers with the city hall.
    EXPECT_EQ(kinds.FindRankTypeByName("NULL"), RANKTYPE_CITYHALL);
    EXPECT_FALSE(kinds.GetNameByRankType(12, name, sizeof name));
    EXPECT_FALSE(kinds.GetNameByRankType(RANKTYPE_BANK, name, -1));
    cltStrPlacementList list;
    for (SI32 i = 0; i < 16; ++i) list.Add(i, i, 1, 0);
    EXPECT_EQ(list.siCount, 15);
    maptest::TakeReports();
}

TEST_F(MapTypesTest, VillageStructureSites) {
    Edition(ConstServiceArea_Korea);
    // The sites get rank types from the kind set installed in the main object, so it has to be
    // installed and built before the first Add.
    main->Install(MainManagerMember<cltStrKindSet>(), new cltStrKindSet())->Build();
    cltVillageStrSlots sites;
    sites.Init();
    EXPECT_TRUE(sites.Add(60, 3));
    EXPECT_TRUE(sites.HasRankType(RANKTYPE_HUNT));
    EXPECT_FALSE(sites.Add(60, 4));  // one structure on one site
    EXPECT_FALSE(sites.Add(70, 3));  // the site is built on
    // Structure 70 is still unplaced and nothing stands on site 10; the refusal comes from the
    // site number being out of range.
    EXPECT_FALSE(sites.Add(70, 10));
    SI32 x = -1, y = -1;
    EXPECT_TRUE(sites.GetSitePos(60, x, y));
    EXPECT_EQ(x, 24);
    EXPECT_EQ(y, 40);
    // Resetting both shows that a failed lookup leaves the caller's variables untouched, so the
    // result must be checked before they are used.
    x = y = -1;
    EXPECT_FALSE(sites.GetSitePos(70, x, y));
    EXPECT_EQ(x, -1);

    // an unknown unique has rank type 0
    EXPECT_TRUE(sites.Add(61, 5));
    EXPECT_EQ(sites.siRankTypeFlag[0], 1);
    // removing clears the rank type's flag even with another site of that type; Set rebuilds them
    sites.siStr[6] = 60;
    // The direct write to site 6 went around Add, which refuses a second 60. Remove takes a site
    // number, not a structure, and fails on an empty site or a negative number.
    EXPECT_TRUE(sites.Remove(3));
    EXPECT_FALSE(sites.HasRankType(RANKTYPE_HUNT));
    EXPECT_FALSE(sites.Remove(3));
    EXPECT_FALSE(sites.Remove(-1));
    cltVillageStrSlots copy;
    // The source's hunt flag is cleared by now, yet the copy has it: Set derives the flags from
    // the structures, here the 60 on site 6.
    copy.Set(sites);
    EXPECT_TRUE(copy.HasRankType(RANKTYPE_HUNT));
    EXPECT_EQ(copy.FindSlot(60), 6);
    EXPECT_EQ(copy.GetStr(10), 0);
    EXPECT_FALSE(copy.IsUsed(3));
    EXPECT_EQ(copy.Clear().GetStr(6), 0);
}

TEST_F(MapTypesTest, VillagesAtWar) {
    cltVillageManager villages;
    villages.AddVillage(3, "Ash", 10, 20, 0, 0, false, false);
    // This points at the stored village, not at a copy: the war target written through it below is
    // seen by the manager, even though another village is added in between.
    cltVillageInfo* a = villages.GetVillage(3);
    villages.AddVillage(4, "Birch", 30, 40, 0, 0, false, false);
    EXPECT_EQ(villages.AddVillage(100, "No", 0, 0, 0, 0, false, false), 0);
    EXPECT_EQ(villages.GetVillage(100), nullptr);
    EXPECT_STREQ(villages.GetName(4), "Birch");
    EXPECT_EQ(villages.GetName(5), nullptr);
    EXPECT_FALSE(villages.IsWarBetween(3, 4));
    a->siWarTarget = 4;
    EXPECT_TRUE(villages.IsWarBetween(3, 4));
    EXPECT_TRUE(villages.IsWarBetween(4, 3));  // either one's target is the other
    EXPECT_FALSE(villages.IsWarBetween(3, 5));
    // IsWarBetween looks at the targets alone, but IsAtWar also needs the war switch of the main
    // object, so village 3 with its target set isn't at war yet.
    EXPECT_FALSE(villages.IsAtWar(3));
    main->uiWarSwitch = 1;
    EXPECT_TRUE(villages.IsAtWar(3));
    EXPECT_TRUE(villages.IsAtWar(4));  // another's war target
    EXPECT_FALSE(villages.IsAtWar(5));
}
