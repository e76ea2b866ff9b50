// The quest guidance: the menu-bar hint's place and blinking frame by the going quest's condition,
// the guide arrow's frames and blink, and the tile the arrow points at.
#include <gtest/gtest.h>

#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "common/map/cltGateManager.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltStrKindSet.h"
#include "common/map/cltVillageManager.h"
#include "common/systems/cltQuestManager.h"
#include "tests/common/characters/CharTestSupport.h"

namespace {

using chartest::KIND_DOG;
constexpr SI32 kType = 14;  // the dialog's current type until an NPC is talked to

class QuestGuideTest : public chartest::CharTest {
protected:
    void SetUp() override {
        chartest::CharTest::SetUp();
        m_saved = g_clClientSettings;
        g_clClientSettings.bLargeScreen = true;
    }
    void TearDown() override {
        g_clClientSettings = m_saved;
        chartest::CharTest::TearDown();
    }
    // The player on the map, his going quest of the type at the stage with the condition.
    void Start(SI32 mapIndex, SI16 stage, SI16 kind, SI16 para1) {
        chartest::CharTest::Start(PROGRAMMODE_CLIENT);
        quests = main->Install(MainManagerMember<cltQuestManager>(), new cltQuestManager(PROGRAMMODE_CLIENT, 0));
        AddOwnSlot(1);
        me = Place(1, 1, chartest::KIND_HERO, 10, 10, nullptr, 0, 0, mapIndex);
        ASSERT_NE(me, nullptr);
        cltQuestRecord& row = me->GetPersonInfo()->clQuestInfo.clQuest[kType];
        row.siCurQuestUnique = 300;
        row.siValue[0] = stage;
        row.siValue[1] = kind;
        row.siValue[2] = para1;
    }
    void AddGate(SI32 unique, SI32 from, SI32 to, SI32 x, SI32 y) {
        sGateInfo gate{};
        gate.Set(unique, "gate", 1, 0, 0, from, x, y, to, 1, 1, 0);
        MainManager<cltMapManager>(main.get())->GetGateManager()->SetGate(&gate);
    }

    cltQuestManager* quests = nullptr;
    cltCharCommon* me = nullptr;

private:
    sClientSettings m_saved;
};

// The frame's quest target: the player's going quest of the go-to-map condition, its map the first
// parameter.
TEST_F(QuestGuideTest, TheQuestTargetIsTheGoingGoToMapQuest) {
    Start(0, 20, 1, 0);
    cltQuestTarget target;
    EXPECT_FALSE(quests->GetQuestTarget(&target));  // the type-14 row's quest is not loaded
    cltPersonQuestInfo& info = me->GetPersonInfo()->clQuestInfo;
    info.clQuest[0].siCurQuestUnique = 77;  // the special quest, held in the person record
    info.clSpecialQuestInfo.clClearCond.siKind = 19;
    info.clSpecialQuestInfo.clClearCond.siPara1 = 108;
    info.clSpecialQuestInfo.clClearCond.siPara2 = 5;
    ASSERT_TRUE(quests->GetQuestTarget(&target));
    EXPECT_EQ(target.siMapIndex, 108);
    const SI16 want[4] = {0, 77, 108, 5};
    for (SI32 i = 0; i < 4; ++i) EXPECT_EQ(target.siValue[i], want[i]) << i;
    info.clSpecialQuestInfo.clClearCond.siKind = 3;
    EXPECT_FALSE(quests->GetQuestTarget(&target));
}

TEST_F(QuestGuideTest, TheHintSitsOnTheMenuBarByTheConditionAndBlinks) {
    core.menuBarX = 100;
    core.menuBarY = 500;
    struct Case {
        SI16 kind;
        SI32 offset;  // -1: no hint
    };
    for (const Case& c : {Case{1, 40}, Case{5, 40}, Case{7, 280}, Case{24, 370}, Case{2, -1}, Case{3, -1}}) {
        SCOPED_TRACE(c.kind);
        Start(0, 20, c.kind, 0);
        SI32 x = 0, y = 0, frame = 0;
        ASSERT_EQ(quests->GetQuestHintPlace(400, x, y, frame), c.offset >= 0);
        if (c.offset < 0) continue;
        EXPECT_EQ(x, 100 + c.offset);
        EXPECT_EQ(y, 500 - 91);
        EXPECT_EQ(frame, 0);
        quests->GetQuestHintPlace(600, x, y, frame);
        EXPECT_EQ(frame, 1);
    }

    // high on the screen the hint goes below the bar with the other two frames
    core.menuBarY = 100;
    Start(0, 20, 1, 0);
    SI32 x = 0, y = 0, frame = 0;
    ASSERT_TRUE(quests->GetQuestHintPlace(600, x, y, frame));
    EXPECT_EQ(y, 125);
    EXPECT_EQ(frame, 3);

    // the target dialog open, another stage, or the start-up byte clear: none
    core.shownDialogs = {92};
    EXPECT_FALSE(quests->GetQuestHintPlace(600, x, y, frame));
    core.shownDialogs.clear();
    g_clClientSettings.bLargeScreen = false;
    EXPECT_FALSE(quests->GetQuestHintPlace(600, x, y, frame));
    g_clClientSettings.bLargeScreen = true;
    Start(0, 10, 1, 0);
    EXPECT_FALSE(quests->GetQuestHintPlace(600, x, y, frame));
}

TEST_F(QuestGuideTest, TheArrowTakesItsDirectionsFrameAndABlinkBitAboveTheHead) {
    const SI32 bases[][2] = {{1, 2}, {4, 6}, {5, 4}, {16, 10}, {20, 8}, {64, 14}, {80, 12}, {65, 0}, {0, 0}};
    for (const auto& [direction, base] : bases) EXPECT_EQ(QuestArrowFrameBase(direction), base) << direction;

    Start(0, 20, 6, 0);
    SI32 px = 0, py = 0, frame = 0;
    quests->StepQuestArrow(200, 300, 16, 100, px, py, frame);
    EXPECT_EQ(px, 165);
    EXPECT_EQ(py, 140);
    EXPECT_EQ(frame, 10);
    quests->StepQuestArrow(200, 300, 16, 301, px, py, frame);
    EXPECT_EQ(frame, 11);  // more than 300 ms since the last flip
    quests->StepQuestArrow(200, 300, 16, 601, px, py, frame);
    EXPECT_EQ(frame, 11);  // exactly 300 ms: not yet
    quests->StepQuestArrow(200, 300, 16, 602, px, py, frame);
    EXPECT_EQ(frame, 10);
}

TEST_F(QuestGuideTest, TheArrowPointsAtTheQuestsPlaceOnItsMap) {
    // the level quest on the world map: the gate to map 108
    Start(0, 20, 6, 0);
    AddGate(3, 0, 50, 70, 70);
    AddGate(4, 0, 108, 30, 40);
    SI32 x = 0, y = 0;
    ASSERT_TRUE(quests->GetQuestGuideTarget(x, y));
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 40);
    // on another map, or before the quest is taken: no arrow
    Start(5, 20, 6, 0);
    AddGate(4, 0, 108, 30, 40);
    EXPECT_FALSE(quests->GetQuestGuideTarget(x, y));
    Start(0, 10, 6, 0);
    AddGate(4, 0, 108, 30, 40);
    EXPECT_FALSE(quests->GetQuestGuideTarget(x, y));

    // the quest giver on the beginners' map: the first character of its kind
    Start(158, 20, 20, KIND_DOG);
    EXPECT_FALSE(quests->GetQuestGuideTarget(x, y));
    AddOwnSlot(2);
    ASSERT_NE(Place(2, 2, KIND_DOG, 20, 25, nullptr, 0, 0, 158), nullptr);
    ASSERT_TRUE(quests->GetQuestGuideTarget(x, y));
    EXPECT_EQ(x, 20);
    EXPECT_EQ(y, 25);

    // the bank, market and post-office quests: in front of that structure's site on a village map
    struct Case {
        SI16 condition;
        SI16 unique, site;  // the structure built on the site
        SI32 x, y;          // 0, 0: no arrow
    } cases[] = {{13, 10, 1, 39, 55}, {23, 40, 3, 27, 43}, {48, 70, 9, 12, 55}, {13, 70, 1, 0, 0}};
    for (const Case& c : cases) {
        Start(5, 20, c.condition, 0);
        main->Install(MainManagerMember<cltStrKindSet>(), new cltStrKindSet())->Build();
        auto* villages = main->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager());
        villages->AddVillage(3, "Vil", 20, 15, 0, 0, false, false);
        villages->GetVillage(3)->clStrSlots.siStr[c.site] = c.unique;
        x = y = 0;
        villages->AddVillage(4, "Other", 30, 15, 0, 0, false, false);  // shares the map's layout number
        villages->GetVillage(4)->clStrSlots.siStr[5] = c.unique;
        sMapInfo* info = const_cast<sMapInfo*>(MainManager<cltMapManager>(main.get())->GetMapInfo(5));
        info->siMapTypeUnique = 4;
        EXPECT_FALSE(quests->GetQuestGuideTarget(x, y)) << c.condition;  // not a village map yet
        info->siVillageUnique = 3;
        EXPECT_EQ(quests->GetQuestGuideTarget(x, y), c.x != 0) << c.condition;
        EXPECT_EQ(x, c.x) << c.condition;
        EXPECT_EQ(y, c.y) << c.condition;
    }
    // on the world map no record keeps the structures' places: no arrow
    Start(0, 20, 13, 0);
    EXPECT_FALSE(quests->GetQuestGuideTarget(x, y));
}

// A go-to-map quest on the world map: the gate the maps behind it are guided by, a gate straight to
// the map, or the place of the map's village.
TEST_F(QuestGuideTest, OnTheWorldMapTheGoToMapArrowFindsTheGateOrTheVillage) {
    struct Case {
        SI16 target;
        SI32 x, y;  // 0, 0: no arrow
    } cases[] = {{61, 30, 40}, {60, 30, 40}, {70, 50, 55}, {62, 20, 15}, {63, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        Start(0, 20, 19, c.target);
        auto* villages = main->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager());
        villages->AddVillage(3, "Vil", 20, 15, 0, 0, false, false);
        auto* maps = MainManager<cltMapManager>(main.get());
        auto info = [maps](SI32 m) { return const_cast<sMapInfo*>(maps->GetMapInfo(m)); };
        AddGate(4, 0, 60, 30, 40);  // the main field's gate to the area of maps 60 and 61
        AddGate(5, 60, 61, 5, 5);
        AddGate(6, 0, 70, 50, 55);
        info(60)->siParentMap = info(61)->siParentMap = 60;
        info(62)->siVillageUnique = 3;  // a village with no gate of its own
        SI32 x = 0, y = 0;
        EXPECT_EQ(quests->GetQuestGuideTarget(x, y), c.x != 0);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
}

}  // namespace
