/*
 * Writes the game's tables and small map files to a scratch folder, starts a main object in
 * client, server or editor mode, and checks what cltMapManager makes of them: names and flags,
 * clone groups, loaded maps, free tiles and gates. A test calls Start first, writes its tables,
 * and then calls Maps, because the manager reads the tables while it is being built. Tests that
 * need map objects go on to LoadMap or LoadAllMaps, which also need a type table and a map file.
 * The mode matters throughout, since it decides which tables are read, where reports go and which
 * maps a search covers.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NSectorGrid.h"
#include "NLib/NTextMgr.h"
#include "common/map/cltFieldObjectInfo.h"
#include "common/map/cltGateManager.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltMapServer.h"
#include "common/map/cltVillageManager.h"
#include "common/records/KindConstants.h"
#include "common/records/cltNameValueTable.h"
#include "common/records/cltPersonInfo.h"
#include "platform/Paths.h"
#include "tests/common/map/MapTestSupport.h"
#include "tests/load/SightGrid.h"

namespace {

// The Korean edition reads its tables from the container.
constexpr testsupport::FileForm kForm = testsupport::FileForm::Container;

// Persons by id with their map index and life.
class PersonTable : public cltCharTable {
public:
    // Putting an id a second time replaces the person. A life of 0 makes a dead one.
    void Put(SI32 id, SI32 mapIndex, SI32 life = 10) {
        auto& p = m_person[id];
        p = std::make_unique<cltPersonInfo>();
        p->clBI.SetMapIndex(static_cast<SI16>(mapIndex));
        p->clIP.clCommon.siLife = life;
    }

protected:
    bool IsCharInUse(SI32 id) const override { return m_person.count(id) != 0; }
    // at throws for an id that was never put, so IsCharInUse has to be asked first.
    cltPersonInfo* PersonInfoOf(SI32 id) override { return m_person.at(id).get(); }
    SI32 CharUniqueOf(SI32 id) const override { return id; }

private:
    std::map<SI32, std::unique_ptr<cltPersonInfo>> m_person;
};

// One MapInfo row: index, type, village, parent, min, max, mother, capacity.
struct Row {
    // The defaults describe a map without type, village, parent or clones. Tests fill the fields
    // by position, so their order must not change.
    SI32 index, type = 0, village = 0, parent = 0, minLevel = 0, maxLevel = 0, mother = 0, capacity = 0,
                instance = 0;
};

class MapManagerTest : public maptest::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        dir.MakeDir("Config");  // the server's reports go to Config\MsgBoxError.log
        // The keys serve different readers: 1704 is the ending of a hunting map's name, and 10 to
        // 12 are gate names. Key 99 is left out on purpose for the gate without a name.
        testsupport::WriteTable("TextMgr/TextMgr.txt",
                                "Key\tKorea\n1704\t-Hunt\n252\tGate\n253\tBack\n10\tNorth\n11\tSouth\n12\tWest\n", kForm);
    }
    // The main object of the mode with its texts, names and villages (50 "Oak", 60 "Elm").
    void Start(SI32 mode) {
        MakeMain(mode, ConstServiceArea_Korea);
        CreateNameValueTable(main.get());
        villages = main->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager());
        villages->AddVillage(50, "Oak", 12, 13, 0, 0, false, false);
        villages->AddVillage(60, "Elm", 2, 3, 0, 0, false, false);
        // Person counts on maps go through this table, which belongs to the fixture and not to the
        // main object.
        main->pclCharTable = &persons;
    }
    // The index, an ignored name, 16 cells and the music file make up the 19 columns of the
    // heading. Map names come from the separate text table, keyed by map index, so a row whose
    // index has no text there is skipped by the manager.
    void WriteMapInfo(const std::vector<Row>& rows, const std::string& names) {
        std::string text = "maps\n<data>\n";
        for (SI32 i = 0; i < 19; ++i) text.append("c").append(std::to_string(i)).append(i < 18 ? "\t" : "\n");
        for (const Row& r : rows) {
            // Cells not taken from the row are the same for every map. The -3 is there to show
            // that a negative flag cell reads as false.
            const SI32 cells[16] = {r.type, r.village, r.parent, r.minLevel, r.maxLevel, 1, 0, -3, 1, 1,
                                    r.instance, 0, 1, r.mother, r.capacity, 1};
            text += std::to_string(r.index) + "\tignored";
            for (SI32 c : cells) text.append("\t").append(std::to_string(c));
            text += "\tmusic" + std::to_string(r.index) + ".ogg\n";
        }
        testsupport::WriteTable("Data/MapInfoK.txt", text, kForm);
        testsupport::WriteTable("TextMgr/MapTextMgr.txt", "Key\tKorea\n" + names, kForm);
    }
    // The folder and the file share the name, which is the path built from the folder column of
    // the type table. The map needs no tile sets or tables just to be saved.
    void WriteMapFile(const std::string& name, SI32 w, SI32 h) {
        dir.MakeDir("map/" + name);
        cltMapClient map(0, 0, w, h, 0, 0, nullptr, nullptr, nullptr);
        ASSERT_EQ(map.SaveMap(("map\\" + name + "\\" + name + ".Map").c_str()), 1);
    }
    // Installs a manager that matches the main object's mode and area. The reports of the loading
    // are put aside, so a later TakeReports shows only what the test itself caused.
    cltMapManager* Maps() {
        cltMapManager* m = main->Install(MainManagerMember<cltMapManager>(),
                                         new cltMapManager(main->siProgramMode, main->uiServiceArea, villages));
        reports = maptest::TakeReports();
        return m;
    }

    PersonTable persons;
    cltVillageManager* villages = nullptr;
    std::vector<std::string> reports;
};

}  // namespace

TEST_F(MapManagerTest, MapInformationNamesLevelsAndFlags) {
    Start(PROGRAMMODE_CLIENT);
    WriteMapInfo({{1, 40, 0, 0, 5, 0}, {2, 40, 0, 0, 1, 9}, {3, 41}, {250, 40}, {251, 40}, {4, 40, 50}, {5, 40, 77},
                  {400, 40}},
                 "1\tField\n2\tCave\n250\tNot used\n251\tPlain\n4\tNot used\n5\tNo village\n400\tOutside\n");
    cltMapManager* maps = Maps();
    EXPECT_STREQ(maps->GetMapName(1), "Field");
    // Map 1 has the level range 5 to 0, and the upper limit becomes 100. The range of map 2
    // includes both ends, 1 and 9.
    EXPECT_EQ(maps->GetMaxLevel(1), 100);  // 0 or less
    EXPECT_TRUE(maps->IsLevelInRange(2, 1));
    EXPECT_TRUE(maps->IsLevelInRange(2, 9));
    EXPECT_FALSE(maps->IsLevelInRange(2, 10));
    EXPECT_EQ(maps->GetMapTypeUnique(3), 0);  // no map text: the row is skipped
    // Map 250 is the hunting map of village 50, so an unused text is replaced by the village name
    // and text 1704. Map 251 has a text of its own and keeps it.
    EXPECT_STREQ(maps->GetMapName(250), "Oak-Hunt");
    EXPECT_STREQ(maps->GetMapName(251), "Plain");
    // A village in the row wins over the map text: "Oak" for village 50, whatever the text says.
    EXPECT_STREQ(maps->GetMapName(4), "Oak");
    EXPECT_STREQ(maps->GetMapName(5), "");  // the village has no name: the name is left as it was
    EXPECT_STREQ(maps->GetMapInfo(1)->szMusicFile, "music1.ogg");
    EXPECT_TRUE(maps->IsNoWarpIn(1));
    EXPECT_FALSE(maps->IsJokerNameMap(1));
    EXPECT_FALSE(maps->GetReservedFlag(1));  // a negative cell
    EXPECT_TRUE(maps->IsLandArea(1));
    EXPECT_TRUE(maps->IsPKField(1));
    EXPECT_TRUE(maps->IsPersonalShopArea(1));
    // Row 400 lies past the last index and is dropped, even though it has a text.
    EXPECT_EQ(maps->GetMapInfo(400), nullptr);
    EXPECT_EQ(maps->GetMapName(-1), nullptr);
    EXPECT_TRUE(maps->IsVillageMapIndex(250));
    EXPECT_FALSE(maps->IsVillageMapIndex(249));
    EXPECT_EQ(maps->FindMapByName("Cave"), 2);  // the client: every index
    EXPECT_EQ(maps->FindMapByName("Nowhere"), -1);
    // No gate table was written, and that is the only complaint. The skipped rows are not
    // reported.
    EXPECT_EQ(reports, std::vector<std::string>{"Error|GateInfo Load Error"});

    Start(PROGRAMMODE_MAPEDIT);
    EXPECT_EQ(Maps()->FindMapByName("Cave"), -1);

    testsupport::WriteGameFile("Data/MapInfoK.txt", "", kForm);
    Start(PROGRAMMODE_SERVER);
    EXPECT_EQ(Maps()->FindMapByName("Cave"), -1);  // the server: loaded maps only
    // The old manager is taken out first, so that the next one is built with the table gone from
    // the disk.
    main->Install(MainManagerMember<cltMapManager>(), static_cast<cltMapManager*>(nullptr));
    platform::RemoveFile("Data/MapInfoK.txt");
    Maps();
    // rfind with position 0 tests only the start of the log, so the message must be the very first
    // entry.
    EXPECT_EQ(dir.Read("Config/MsgBoxError.log").rfind("[Not LoadFromFile MapInfo] Error: Data\\MapInfoK.txt \t", 0), 0u);
}

TEST_F(MapManagerTest, ClonesJoinTheirMothersGroupAndTheFullestFreeCloneIsPicked) {
    Start(PROGRAMMODE_SERVER);
    std::vector<Row> rows;
    std::string names;
    auto add = [&](SI32 index, SI32 mother, SI32 capacity = 0) {
        rows.push_back({index, 40, 0, 0, 0, 0, mother, capacity});
        names += std::to_string(index) + "\tm\n";
    };
    add(10, 0, 3);
    add(11, 10);
    // Row 21 names mother 20 before the row of 20 itself has been read, so a group is opened by
    // the first clone and not by the mother.
    add(21, 20);  // another mother claims a group in between
    // Map 11 is the first clone of 10 and these ten follow, 112 to 121. A group holds ten, so 121
    // is left without a mother.
    for (SI32 i = 12; i <= 21; ++i) add(i + 100, 10);  // clones 2..11 of 10: the 11th is refused
    add(20, 0);
    WriteMapInfo(rows, names);
    cltMapManager* maps = Maps();
    // the server logs its reports
    EXPECT_NE(dir.Read("Config/MsgBoxError.log").find("Clone Map Add Error"), std::string::npos);
    EXPECT_TRUE(maps->HasCloneMaps(10));
    EXPECT_TRUE(maps->HasCloneMaps(20));
    // Groups are numbered in the order in which they were opened: mother 10 has 0 and mother 20
    // has 1.
    EXPECT_EQ(maps->GetMapInfo(20)->siCloneGroup, 1);
    EXPECT_EQ(maps->GetCloneOf(10, 0), 11);
    EXPECT_EQ(maps->GetCloneOf(10, 1), 112);
    EXPECT_EQ(maps->GetCloneOf(10, 9), 120);
    EXPECT_EQ(maps->GetMotherOfClone(120), 10);
    EXPECT_EQ(maps->GetMotherOfClone(121), 0);
    EXPECT_EQ(maps->GetMotherOfClone(21), 20);

    // capacity 3: clone 112 holds 2 (the fullest below 3), 11 holds 3 (full), 113 holds 1
    for (SI32 id = 1; id <= 3; ++id) persons.Put(id, 11);
    persons.Put(4, 112);
    persons.Put(5, 112, 0);  // dead persons count on the map, not as living persons
    persons.Put(6, 113);
    persons.Put(3000, 113);  // not a person id
    // Map 112 wins only because its dead person counts: by living persons alone it would stand
    // level with 113.
    EXPECT_EQ(maps->CountCharsOnMap(112), 2);
    EXPECT_EQ(maps->CountMapPersons(112), 1);
    EXPECT_EQ(maps->PickCloneMap(10), 112);
    EXPECT_EQ(maps->PickCloneMap(20), 0);  // capacity 0
    // 11 is itself a clone, and only a mother's index leads to a group.
    EXPECT_EQ(maps->PickCloneMap(11), 0);  // no mother
}

TEST_F(MapManagerTest, LoadAllMapsSkipsVillageMapsPast88AndFindsFreeTiles) {
    Start(PROGRAMMODE_SERVER);
    testsupport::WriteTable("Data/MapTypeInfo.txt", "t\n<data>\nu\tn\tf\n40\tMAPTYPE_FIELD\tField\n", kForm);
    WriteMapFile("Field", 8, 6);
    // Map 2 is past the village limit and map 3 has no type, so both are left out. Map 4 is its
    // own parent with instance kind 2, and map 5 points to it with kind 1.
    WriteMapInfo({{1, 40, 88}, {2, 40, 89}, {3, 0}, {4, 40, 0, 4, 0, 0, 0, 0, 2}, {5, 40, 0, 4, 0, 0, 0, 0, 1}},
                 "1\ta\n2\tb\n3\tc\n4\tShip\n5\tHold\n");
    cltMapManager* maps = Maps();
    // Maps left out by rule are no failure, so the answer is still 1.
    EXPECT_EQ(maps->LoadAllMaps(main.get()), 1);
    ASSERT_NE(maps->GetMap(1), nullptr);
    EXPECT_EQ(maps->GetMap(2), nullptr);
    EXPECT_EQ(maps->GetMap(3), nullptr);
    EXPECT_EQ(maps->GetVillageUnique(1), 88);
    EXPECT_EQ(maps->FindVillageMap(88), 1);
    EXPECT_EQ(maps->FindVillageMap(89), -1);
    EXPECT_STREQ(maps->GetMapName(1), "");  // village 88 has no name
    EXPECT_EQ(maps->FindMapByName("Ship"), 4);
    EXPECT_EQ(maps->FindMapByName("c"), -1);  // not loaded
    // the server's map carries its area-grid section, sized to the map
    auto* server = dynamic_cast<cltMapServer*>(maps->GetMap(1));
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(server->GetAreaGrid(), maps->GetAreaGrid()->GetSection(1));
    EXPECT_EQ(server->GetAreaGrid()->GetSide(), 8);
    // One section for each map index, loaded or not, so the index serves directly as the section
    // number.
    EXPECT_EQ(maps->GetAreaGrid()->GetSectionCount(), 400);
    EXPECT_TRUE(maps->IsPirateShipMap(5));  // an instance whose parent is of kind 2
    EXPECT_TRUE(maps->IsPirateShipMap(4));
    EXPECT_FALSE(maps->IsPirateShipMap(1));
    EXPECT_EQ(maps->GetMap(1)->GetInstanceTimeLimit(), 0);
    // The limit follows the map's own kind 1, not the kind 2 of its parent.
    EXPECT_EQ(maps->GetMap(5)->GetInstanceTimeLimit(), 1800000);

    cltMapCommon* map = maps->GetMap(1);
    SI32 x = -1, y = -1;
    EXPECT_TRUE(maps->FindFreeTileNear(1, 3, 3, x, y));
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 3);
    map->SetCollision(3, 3, BLOCK_NORMAL);
    map->SetCharAt(9, 2, 2);  // a character on the first corner
    // The tile asked for is blocked and (2, 2), the first of the ring around it, is occupied, so
    // the next one in that row is taken.
    EXPECT_TRUE(maps->FindFreeTileNear(1, 3, 3, x, y));
    EXPECT_EQ(x, 3);  // the first of the nearest: top row, then left
    EXPECT_EQ(y, 2);
    // With the whole inner ring under deep water the search moves outwards, and the second ring
    // begins at its top left corner, (1, 1).
    for (SI32 dy = -1; dy <= 1; ++dy)
        for (SI32 dx = -1; dx <= 1; ++dx) map->SetCollision(3 + dx, 3 + dy, BLOCK_DEEPWATER);
    EXPECT_TRUE(maps->FindFreeTileNear(1, 3, 3, x, y));
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 1);
    EXPECT_TRUE(maps->FindFreeTileNear(1, 0, 0, x, y));  // outside tiles never qualify
    EXPECT_EQ(x, 0);
    // Map 2 has a row but was not loaded, and without its tiles there is nothing to search.
    EXPECT_FALSE(maps->FindFreeTileNear(2, 3, 3, x, y));
    EXPECT_TRUE(maps->IsInMapBounds(1, 7, 5));
    EXPECT_FALSE(maps->IsInMapBounds(1, 8, 5));

    EXPECT_TRUE(maps->SetCurrentMap(1));
    EXPECT_EQ(maps->GetCurrentMap(), map);
    EXPECT_FALSE(maps->SetCurrentMap(400));
    maps->DeleteAllMaps();
    EXPECT_EQ(maps->GetMap(1), nullptr);
    // Deleting the maps also resets the current map, which would otherwise point to a map that is
    // gone.
    EXPECT_EQ(maps->GetCurrentMap(), nullptr);
    EXPECT_FALSE(maps->ReloadMapObjects(1));
    EXPECT_FALSE(maps->ReloadMapObjects(400));
}

// The load program places and walks its spread players by its own copy of the server map's cells:
// each tile's cell and each pair of cells in sight as the server's grid of a sample-sized map has them.
TEST_F(MapManagerTest, TheLoadProgramsSightGridIsTheServerMapsAreaGrid) {
    Start(PROGRAMMODE_SERVER);
    testsupport::WriteTable("Data/MapTypeInfo.txt", "t\n<data>\nu\tn\tf\n40\tMAPTYPE_FIELD\tField\n", kForm);
    WriteMapFile("Field", load::SightGrid::kSide, load::SightGrid::kSide);
    WriteMapInfo({{1, 40}}, "1\ta\n");
    cltMapManager* maps = Maps();
    ASSERT_EQ(maps->LoadAllMaps(main.get()), 1);
    auto* server = dynamic_cast<cltMapServer*>(maps->GetMap(1));
    ASSERT_NE(server, nullptr);
    const NSectorGrid* grid = server->GetAreaGrid();
    // Turns cell pointers back into their numbers, because the load program's grid speaks of cells
    // by number.
    std::map<const NSectorCell*, SI32> index;
    for (SI32 i = 0; i < grid->GetCellCount(); ++i) index[grid->GetCell(i)] = i;
    // The loops run one tile past each edge, where the server has no cell and the copy has to
    // answer -1.
    for (SI32 y = -1; y <= load::SightGrid::kSide; ++y)
        for (SI32 x = -1; x <= load::SightGrid::kSide; ++x) {
            const NSectorCell* cell = grid->CellAt(x, y);
            // Stops at the first tile that differs; a shifted grid would otherwise fail on nearly
            // every tile.
            ASSERT_EQ(load::SightGrid::CellOf(x, y), cell ? index.at(cell) : -1) << x << "," << y;
        }
    for (SI32 a = 0; a < grid->GetCellCount(); ++a) {
        const NSectorCell* cell = grid->GetCell(a);
        std::set<SI32> near;
        for (SI32 n = 0; n < cell->siNeighbourCount; ++n) near.insert(index.at(cell->pclNeighbours[n]));
        // Every pair is compared in both directions, so a neighbour the copy adds is found as well
        // as one it leaves out.
        for (SI32 b = 0; b < grid->GetCellCount(); ++b) EXPECT_EQ(load::SightGrid::InSight(a, b), near.count(b) == 1) << a << "," << b;
    }
}

TEST_F(MapManagerTest, GateTables) {
    Start(PROGRAMMODE_SERVER);
    // Gates 3 and 2 both lead from map 1 to map 2 and stand in falling order, to show that
    // searches go by unique and not by row. Gate 4 has no object and gate 5 has a name key without
    // text.
    testsupport::WriteTable("Data/GateInfoK.txt",
                            "g\n<data>\nu\tname\tobj\titem\tnum\tmap\tx\ty\tdest\tdx\tdy\tconfirm\n"
                            "3\t10\t900\t0\t0\t1\t4\t5\t2\t6\t7\t1\n"
                            "2\t11\t901\t0\t0\t1\t8\t9\t2\t1\t1\t0\n"
                            "4\t12\t0\t0\t0\t1\t1\t1\t3\t1\t1\t0\n"
                            "5\t99\t902\t0\t0\t1\t1\t1\t3\t1\t1\t0\n"
                            "800\t10\t903\t0\t0\t1\t1\t1\t3\t1\t1\t0\n", kForm);
    std::vector<Row> rows;
    std::string names;
    for (SI32 m : {30, 40}) {
        rows.push_back({m});
        names += std::to_string(m) + "\tm\n";
        // Both mothers get six clones, one more than the instance gates have room for.
        for (SI32 k = 1; k <= 6; ++k) {
            rows.push_back({m + k, 0, 0, 0, 0, 0, m});
            names += std::to_string(m + k) + "\tc\n";
        }
    }
    WriteMapInfo(rows, names);
    // The first two columns are the variant, counted from 1, and the gate number. Rows two to four
    // each break one of the two; the last leads to map 50, which has no clones.
    testsupport::WriteTable("ServerData/InstantMap/InstantMapGateInfoK.txt",
                            "i\n<data>\nv\tn\tname\tobj\tmap\tx\ty\tdest\tdx\tdy\n"
                            "1\t1\t10\t950\t30\t1\t2\t40\t3\t4\n"
                            "0\t2\t10\t950\t30\t1\t2\t40\t3\t4\n"
                            "6\t3\t10\t950\t30\t1\t2\t40\t3\t4\n"
                            "1\t0\t10\t950\t30\t1\t2\t40\t3\t4\n"
                            "2\t4\t10\t951\t30\t1\t2\t50\t3\t4\n");
    cltMapManager* maps = Maps();
    // The instance gates are read after the map manager exists, because they need its clone groups
    // to make copies for the clones.
    maps->SetInstantGateManager(std::make_unique<cltInstantGateManager>(maps));
    cltGateManager* gates = maps->GetGateManager();
    sGateInfo g;
    // The search goes up through the uniques and steps over empty entries, so from 0 it arrives at
    // gate 2. From 4 on nothing is left.
    ASSERT_TRUE(gates->GetNextGate(0, &g));
    EXPECT_EQ(g.siUnique, 2);
    EXPECT_STREQ(g.szName, "South");
    EXPECT_EQ(gates->GetGate(4)->siObjectUnique, 0);  // read, but the entry stays empty
    EXPECT_EQ(gates->GetGate(5)->siObjectUnique, 0);  // no name text
    SI32 x = 0, y = 0;
    ASSERT_TRUE(gates->FindGateToMap(2, x, y));
    EXPECT_EQ(x, 8);  // the lower unique
    ASSERT_TRUE(gates->GetArrivalOfMap(2, x, y));
    EXPECT_EQ(x, 1);
    ASSERT_TRUE(gates->FindGateByMaps(1, 2, &g));
    EXPECT_EQ(g.siUnique, 2);
    EXPECT_FALSE(gates->FindGateByMaps(2, 1, &g));
    // A failed search clears the output: g still held gate 2 with its object 901 before the call.
    EXPECT_EQ(g.siObjectUnique, 0);
    EXPECT_EQ(gates->IsAskConfirm(3), 1);
    EXPECT_EQ(gates->IsAskConfirm(2), 0);
    EXPECT_FALSE(gates->GetNextGate(4, &g));
    EXPECT_FALSE(gates->SetGate(nullptr));
    sGateInfo fresh{};
    fresh.Set(7, "X", 5, 0, 0, 1, 1, 1, 1, 1, 1, 0);
    EXPECT_TRUE(gates->SetGate(&fresh));
    // Here false tells that the entry was already taken, not that the gate was refused. Only the
    // null above stores nothing.
    EXPECT_FALSE(gates->SetGate(&fresh));  // overwritten

    const cltInstantGateManager* instant = maps->GetInstantGateManager();
    // The highest variant in the table counts even though its row was refused.
    EXPECT_EQ(instant->GetMaxVariant(), 6);
    // The unique is 10,000 plus the gate number, and the variant index is one less than in the
    // table: gate 1 of variant 1 is found under 10001 and 0.
    EXPECT_EQ(instant->GetEntryByUnique(10001, 0)->siObjectUnique, 950);
    EXPECT_EQ(instant->GetEntryByUnique(10000, 0)->siObjectUnique, 0);  // gate number 0 is skipped
    for (SI32 v = 0; v < MAX_INSTANTGATE_VARIANT; ++v) {
        EXPECT_EQ(instant->GetEntryByUnique(10002, v)->siObjectUnique, 0);  // variant 0 refused
        EXPECT_EQ(instant->GetEntryByUnique(10003, v)->siObjectUnique, 0);  // variant 6 refused
    }
    // clone k of both groups: unique gate + 10,800 + 800 k; clone 5 would be 14,801
    for (SI32 k = 0; k < 5; ++k) {
        const sInstantGateInfo* c = instant->GetEntryByUnique(10801 + 800 * k, 0);
        ASSERT_NE(c, nullptr);
        // Both ends move together: clone k of map 30 leads to clone k of map 40, so a party stays
        // within its own set of maps.
        EXPECT_EQ(c->siMapIndex, 31 + k);
        EXPECT_EQ(c->siDestMapIndex, 41 + k);
    }
    EXPECT_EQ(instant->GetEntryByUnique(14801, 0), nullptr);
    EXPECT_EQ(instant->GetEntryByUnique(10804, 1)->siObjectUnique, 0);  // its destination has no clones
    // The gate between the mothers themselves is kept; only its copies for the clones are missing.
    EXPECT_EQ(instant->GetEntryByUnique(10004, 1)->siObjectUnique, 951);
    sInstantGateInfo found[8];
    EXPECT_EQ(instant->CollectGates(30, 0, found, 8), 1);
    EXPECT_EQ(instant->CollectGates(31, 0, found, 8), 1);
    EXPECT_EQ(instant->CollectGates(30, 1, found, 8), 1);
    EXPECT_EQ(instant->CollectGates(0, 0, found, 8), 0);
    EXPECT_EQ(instant->CollectGates(30, 5, found, 8), 0);
    // 4,800 is 6 * 800, one block of gates for the mother and five for clones, so this index is
    // the first outside.
    EXPECT_EQ(instant->GetEntry(4800, 0), nullptr);

    // the client reads no instance gates
    Start(PROGRAMMODE_CLIENT);
    // The entry exists but is empty. The table is still on the disk, so the mode alone makes the
    // difference.
    cltInstantGateManager none(Maps());
    EXPECT_EQ(none.GetEntryByUnique(10000, 0)->siObjectUnique, 0);
}

TEST_F(MapManagerTest, LoadMapPutsTheGatesOnTheMapAndBuildsCollision) {
    Start(PROGRAMMODE_CLIENT);
    testsupport::WriteTable("Data/FieldObjectTypeInfo.txt",
                            "t\n<data>\nu\tname\tv\tatb\tparent\n12\tFO_GATE\t0\tFOATB_GATE\tNULL\n", kForm);
    testsupport::WriteTable("Data/FieldObjectSetInfo.txt",
                            "s\n<data>\nu\ttype\tx\tname\tmode\tlevel\tc6\tarchive\n900\tFO_GATE\t0\tDoor\t1\t1\t0\t\n", kForm);
    // The door covers 2 by 2 tiles. Anchored at (4, 5) it takes in 3..4 by 4..5, which is why (3,
    // 4) is asked about below.
    dir.Write("FieldObject/Door/Door.txt", "Door\n\nTileXsize\n2 2 0 0 0 0 1 1\n");
    // Installed after its tables are written and before the map is loaded, since putting a gate on
    // the map needs the size of its object.
    main->Install(MainManagerMember<cltFieldObjectInfo>(), new cltFieldObjectInfo(PROGRAMMODE_CLIENT));
    testsupport::WriteTable("Data/GateInfoK.txt",
                            "g\n<data>\nu\tname\tobj\titem\tnum\tmap\tx\ty\tdest\tdx\tdy\tconfirm\n"
                            "3\t10\t900\t0\t0\t7\t4\t5\t2\t6\t7\t1\n", kForm);
    testsupport::WriteTable("Data/MapTypeInfo.txt",
                            "t\n<data>\nu\tn\tf\n40\tMAPTYPE_FIELD\tField\n41\tMAPTYPE_GONE\tGone\n", kForm);
    WriteMapFile("Field", 10, 10);
    WriteMapInfo({{7, 40}}, "7\tField\n");
    cltMapManager* maps = Maps();
    ASSERT_TRUE(maps->LoadMap(main.get(), 40, 7, 0));
    cltMapCommon* map = maps->GetMap(7);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->GetFieldObjectAt(4, 5), 900);
    EXPECT_TRUE(map->IsFieldObjectAnchor(4, 5));
    EXPECT_EQ(map->GetFieldObjectValue(3, 4), 3);  // the gate unique, on every covered tile
    // The saved map held no collision, so both bits come from the load. The gate has to be placed
    // before the rebuild, or this tile would come out as plain land like (8, 8).
    EXPECT_EQ(map->GetCollisionWord(3, 4), BLOCK_NORMAL | BLOCK_LAND);
    EXPECT_EQ(map->GetCollisionWord(8, 8), BLOCK_LAND);
    // loading again tolerates the gate already standing there
    ASSERT_TRUE(maps->LoadMapByIndex(main.get(), 7, 0));
    // The map is fetched again because the second load put a new one in its place.
    EXPECT_EQ(maps->GetMap(7)->GetFieldObjectAt(3, 4), 900);
    EXPECT_EQ(maps->LoadMapByIndex(main.get(), 8, 0), 0);  // no map type

    EXPECT_FALSE(maps->LoadMap(main.get(), 41, 8, 0));
    // Type 41 is known but its map file is not there, which is reported with the path. Type 42 has
    // no row at all and fails without a report.
    EXPECT_EQ(maptest::TakeReports(), std::vector<std::string>{"f9nnf|f9j2f:map\\Gone\\Gone.Map"});
    EXPECT_FALSE(maps->LoadMap(main.get(), 42, 8, 0));
    EXPECT_TRUE(maptest::TakeReports().empty());
    EXPECT_EQ(maps->GetMap(8), nullptr);
}
