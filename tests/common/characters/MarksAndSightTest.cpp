// The small tables the client builds while it is created and the characters read: the rank marks
// of TextMgr\NPCMgr<letter>.txt, the sight tree that clears the fog, and the horse-place queries.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "NLib/ServiceArea.h"
#include "common/characters/RankMarkTable.h"
#include "common/characters/SightTree.h"
#include "common/characters/cltSlotList.h"
#include "common/map/cltMapClient.h"
#include "common/records/HorseRecord.h"
#include "platform/ErrorSink.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

namespace {

using testsupport::FileForm;

// Gives each test its own temporary game folder. Config is created up front because the sight
// tree's log is expected inside it.
class MarksAndSight : public ::testing::Test {
protected:
    void SetUp() override {
        // These tests cause load errors on purpose; they are recorded for checking and need no
        // echo.
        platform::SetErrorEcho(false);
        dir.MakeDir("Config");
    }
    void TearDown() override { platform::TakeRecordedErrors(); }

    // Row i holds the number i, the title T followed by i, and the group i + 1, so a row read into
    // the wrong place shows in both title and group.
    static std::string MarkRows(int rows) {
        std::string text = "<data>\nnumber\ttitle\tgroup\n";
        for (int i = 0; i < rows; ++i) text += std::to_string(i) + "\tT" + std::to_string(i) + "\t" + std::to_string(i + 1) + "\n";
        return text;
    }

    testsupport::TempGameFolder dir;
};

TEST_F(MarksAndSight, TheMarksComeFromTheAreasContainerAndStopAtOneHundred) {
    testsupport::TestMainObject main(PROGRAMMODE_CLIENT, ConstServiceArea_QZTChina);
    // One character more than the 63 that fit beside the closing zero.
    const std::string longTitle(64, 'L');
    std::string text = MarkRows(120);
    // The tabs on both sides keep the search from matching T10 or T100.
    text.replace(text.find("\tT1\t"), 4, "\t" + longTitle + "\t");
    testsupport::WriteTable("TextMgr\\NPCMgrC.txt", text, FileForm::Container);
    LoadNpcMgr();
    // This pointer is used again after the second load, so a load has to refill the same table in
    // place.
    const sRankMarkEntry* marks = RankMarkTable().clRankMark;
    EXPECT_STREQ(marks[0].szText, "T0");
    EXPECT_EQ(marks[0].siGroup, 1);
    EXPECT_EQ(std::string(marks[1].szText), longTitle.substr(0, 63));  // the zero takes the last byte
    EXPECT_EQ(marks[1].siGroup, 2);
    EXPECT_STREQ(marks[99].szText, "T99");
    EXPECT_EQ(marks[99].siGroup, 100);
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());

    // the plain file of the same name is not read in a known area
    testsupport::WriteTable("TextMgr\\NPCMgrC.txt", MarkRows(3));
    LoadNpcMgr();
    // A failed load also empties the table; the marks of the earlier load do not stay.
    EXPECT_STREQ(marks[0].szText, "");
    const auto errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].caption, "LoadNpcMgr()");
    EXPECT_EQ(errors[0].text, "LoadError:[TextMgr\\NPCMgrC.txt]");
}

TEST_F(MarksAndSight, WithoutATableTheMarksAreEmptyAndTheLoadIsReported) {
    testsupport::TestMainObject main(PROGRAMMODE_CLIENT, ConstServiceArea_Korea);
    testsupport::WriteTable("TextMgr\\NPCMgrK.txt", MarkRows(2), FileForm::Container);
    LoadNpcMgr();
    // A good load comes first, so the empty marks checked below can only come from the failed
    // loads.
    ASSERT_STREQ(RankMarkTable().clRankMark[1].szText, "T1");
    struct Case {
        UI32 area;
        const char* report;
    } cases[] = {
        {ConstServiceArea_Europe, "LoadError:[TextMgr\\NPCMgrG.txt]"},
        {0, "LoadError:[]"},  // no area: no file name
    };
    for (const Case& c : cases) {
        main.uiServiceArea = c.area;
        LoadNpcMgr();
        for (const sRankMarkEntry& mark : RankMarkTable().clRankMark) {
            EXPECT_STREQ(mark.szText, "");
            EXPECT_EQ(mark.siGroup, 0);
        }
        const auto errors = platform::TakeRecordedErrors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].text, c.report);
    }
}

// Prepares a built tree and an open map of 30 by 30 tiles with all fog unseen, so a visible tile
// must have been cleared by a walk.
class SightWalk : public MarksAndSight {
protected:
    void SetUp() override {
        MarksAndSight::SetUp();
        main = std::make_unique<testsupport::TestMainObject>(PROGRAMMODE_CLIENT);
        tree = std::make_unique<cltSightTree>();
        tree->Build(PROGRAMMODE_CLIENT);
        map = std::make_unique<cltMapClient>(1, 1, 30, 30, 0, 0, nullptr, nullptr, nullptr);
        for (SI32 y = 0; y < 30; ++y)
            for (SI32 x = 0; x < 30; ++x) map->SetFog(x, y, FOG_UNSEEN);
    }
    bool Visible(SI32 x, SI32 y) const { return map->GetFog(x, y) == FOG_VISIBLE; }

    // Members are destroyed in reverse order, so the main object outlives the tree and the map.
    std::unique_ptr<testsupport::TestMainObject> main;
    std::unique_ptr<cltSightTree> tree;
    std::unique_ptr<cltMapClient> map;
};

TEST_F(SightWalk, TheTreeReachesTheRingAndAnOpenWalkClearsEveryNode) {
    EXPECT_EQ(tree->GetRingCount(), 48);
    for (auto [x, y] : {std::pair{6, 0}, {0, -6}, {4, 4}}) EXPECT_GE(tree->FindRing(x, y), 0) << x << "," << y;
    // The ring is rounded: 4,4 lies on it, while 5,5 is outside and stays in the fog in the walk
    // below.
    EXPECT_LT(tree->FindRing(5, 5), 0);
    ASSERT_EQ(tree->GetNodeCount(), 145);
    EXPECT_EQ(tree->GetNode(0).siX, 0);
    EXPECT_EQ(tree->GetNode(0).siY, 0);
    SI32 widest = 0;
    for (SI32 i = 0; i < tree->GetNodeCount(); ++i) widest = std::max(widest, tree->GetNode(i).siChildCount);
    EXPECT_EQ(widest, 8);
    // every ring point is a node
    for (SI32 i = 0; i < tree->GetRingCount(); ++i) EXPECT_GE(tree->FindNode(tree->GetRing(i).siX, tree->GetRing(i).siY), 0);

    // Walk returns visits, not tiles. With 145 nodes and 353 visits, some nodes are reached along
    // more than one path.
    EXPECT_EQ(tree->Walk(map.get(), 0, 15, 15), 353);
    for (SI32 i = 0; i < tree->GetNodeCount(); ++i) EXPECT_TRUE(Visible(15 + tree->GetNode(i).siX, 15 + tree->GetNode(i).siY));
    EXPECT_FALSE(Visible(15 + 5, 15 + 5));
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
}

TEST_F(SightWalk, ABlockingTileBesideTheCharacterHidesTheTilesBehindIt) {
    // Bit 8 blocks sight one step to the right. The wall tile is cleared before the walk stops, so
    // it is seen, while the tiles from 2,0 outwards and the three at the ring's edge stay hidden.
    map->SetCollision(16, 15, 8);
    tree->Walk(map.get(), 0, 15, 15);
    EXPECT_TRUE(Visible(16, 15));  // the wall itself is seen
    for (auto [dx, dy] : {std::pair{2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, -1}, {6, 0}, {6, 1}})
        EXPECT_FALSE(Visible(15 + dx, 15 + dy)) << dx << "," << dy;
    EXPECT_TRUE(Visible(15 + 5, 15 + 2));  // other rays go on
    // another collision bit does not block sight
    map->ClearCollision(16, 15, 8);
    map->SetCollision(16, 15, 2);
    tree->Walk(map.get(), 0, 15, 15);
    // This tile is at offset 4,0, which the first walk left hidden, so only the second walk can
    // have cleared it.
    EXPECT_TRUE(Visible(19, 15));
}

TEST_F(SightWalk, AtTheMapsCornerOnlyTilesOnTheMapAreCleared) {
    const SI32 visits = tree->Walk(map.get(), 0, 0, 0);
    EXPECT_LT(visits, 353);
    SI32 cleared = 0, onMap = 0;
    for (SI32 y = 0; y < 30; ++y)
        for (SI32 x = 0; x < 30; ++x) cleared += Visible(x, y);
    // The walk starts at 0,0, so a node is on the map exactly when neither offset is negative; the
    // far edges are out of reach.
    for (SI32 i = 0; i < tree->GetNodeCount(); ++i) onMap += tree->GetNode(i).siX >= 0 && tree->GetNode(i).siY >= 0;
    EXPECT_EQ(cleared, onMap);
    EXPECT_TRUE(Visible(6, 0));
    EXPECT_TRUE(Visible(0, 6));
}

TEST_F(SightWalk, OnlyTheServerWritesTheNodesToTheLog) {
    // The fixture has already built a tree in client mode, and that must leave no log behind.
    EXPECT_FALSE(dir.Exists("Config/FogNode.log"));  // the client's build above
    testsupport::TestMainObject server(PROGRAMMODE_SERVER);
    cltSightTree logged;
    logged.Build(PROGRAMMODE_SERVER);
    ASSERT_TRUE(dir.Exists("Config/FogNode.log"));
    const std::string log = dir.Read("Config/FogNode.log");
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 145);
    // Searching backwards from position 0 can match only at the start, so this tests how the log
    // begins.
    EXPECT_EQ(log.rfind(" 0. (X: 0 Y: 0), (Child: ", 0), 0u) << log.substr(0, 80);
    // a second build keeps the tree
    logged.Build(PROGRAMMODE_SERVER);
    EXPECT_EQ(logged.GetNodeCount(), 145);
    const std::string again = dir.Read("Config/FogNode.log");
    // Still one line for each node: the second build has not appended another 145.
    EXPECT_EQ(std::count(again.begin(), again.end(), '\n'), 145);
}

TEST_F(MarksAndSight, HorsePlacesAndWhatIsLeftOfAHorsesNeed) {
    testsupport::TestMainObject main(PROGRAMMODE_CLIENT);
    cltPersonHorseInfo horses;
    // A type other than 0 marks place 0 as taken, so the next free place can only be 1, and only
    // with the switch on.
    horses.clHorse[0].siHorseType = 3;
    main.SetCountrySwitch(Switch_Can5Horse, false);
    EXPECT_EQ(cltSlotList::FindEmptySlot(horses), -1);  // places 1 to 4 stay closed
    main.SetCountrySwitch(Switch_Can5Horse, true);
    EXPECT_EQ(cltSlotList::FindEmptySlot(horses), 1);
    // Indexes 5 and -1 lie outside the places and answer false.
    for (auto [index, used] : {std::pair{0, true}, {1, false}, {5, false}, {-1, false}})
        EXPECT_EQ(cltSlotList::IsSlotUsed(horses, index), used) << index;

    cltHorse& horse = horses.clHorse[0];
    struct Case {
        SI16 state, total, used;
        bool answer;
    } cases[] = {{1, 5, 2, true}, {1, 5, 5, false}, {1, 5, 7, false}, {0, 5, 2, false}};
    for (const Case& c : cases) {
        horse.clNeed.siActive = c.state;
        horse.clNeed.siItemUnique = 1234;
        horse.clNeed.siNeededCount = c.total;
        horse.clNeed.siGivenCount = c.used;
        // The -7 shows whether the outputs were touched. For 5 needed and 2 given they become 1234
        // and 3; when the need is inactive, met or exceeded, as with 7 given, both keep -7.
        SI32 value = -7, remaining = -7;
        EXPECT_EQ(cltSlotList::GetHorseRecordRemaining(&horse, &value, &remaining), c.answer);
        EXPECT_EQ(value, c.answer ? 1234 : -7);
        EXPECT_EQ(remaining, c.answer ? c.total - c.used : -7);
    }
    EXPECT_FALSE(cltSlotList::GetHorseRecordRemaining(nullptr, nullptr, nullptr));
}

}  // namespace
