/*
 * Checks what a character does in one action step: walking, blocking, farming, mining, fishing,
 * casting, idling, sitting and riding, in client and server mode and once in map edit mode.
 * StartMode sets up the mode, the dog kind and a counting path finder, then Dog or Place puts
 * characters on the map. An order goes into the character's reserved order, and Frame moves the
 * shared clock and frame counter before CharOrder takes the order and performs a step. Other tests
 * set the clock or the current order by hand and call a step such as MoveStep or FishStep
 * directly, so that nothing else runs. The clock, the scripted random numbers and the fakes decide
 * the results, which makes the expected numbers exact.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NSession.h"
#include "common/characters/CharOrders.h"
#include "common/characters/cltCharClient.h"
#include "common/combat/cltMagicManager.h"
#include "common/items/DirectionCodes.h"
#include "common/items/cltItemManagerClient.h"
#include "common/map/AStarPathFinder.h"
#include "common/protocol/Msg7200Making.h"
#include "common/records/cltSkillManager.h"
#include "tests/common/characters/CharTestSupport.h"
#include "tests/support/FakeQuestQueries.h"
#include "tests/support/FakeServerCore.h"
#include "tests/support/FakeVillageQueries.h"

using namespace chartest;

namespace {

// A path finder that counts the searches of the map it serves and can answer a path of its own.
class SpyFinder : public AStarPathFinder {
public:
    explicit SpyFinder(cltMapCommon* map) : AStarPathFinder(map) {}
    // A non-empty answer is handed out as it stands, without a look at the map, so a test can give
    // a path the real search would not find. With an empty answer the real search runs. Both ways
    // are counted, so calls tells how often the character asked, not how often a path was found.
    bool FindPath(bool straight, SI32 startX, SI32 startY, SI32 goalX, SI32 goalY, sAStarPos* path,
                  SI32& count) override {
        ++calls;
        lastStraight = straight;
        if (!answer.empty()) {
            count = static_cast<SI32>(answer.size());
            for (SI32 i = 0; i < count; ++i) path[i] = answer[i];
            return true;
        }
        return AStarPathFinder::FindPath(straight, startX, startY, goalX, goalY, path, count);
    }
    SI32 calls = 0;
    bool lastStraight = false;
    // Stays in force for each later search until a test empties it.
    std::vector<sAStarPos> answer;  // far end first
};

// The fixture of these tests. It keeps a bare pointer to the finder the map owns and a sector user
// that plays the watching player.
class ActionStepTest : public CharTest {
protected:
    // The debug sink can hold a reference to a test's local vector, which is gone by now, so it is
    // removed first. The player is a member of this fixture, so its cell must drop it before the
    // base class tears down the rest.
    void TearDown() override {
        platform::SetDebugSink(nullptr);
        if (player.pclSectorCell) player.pclSectorCell->RemoveUser(&player);
        CharTest::TearDown();
    }
    // Can be called several times in one test to change the mode. Each call starts the clock and
    // the frame counter at 0 again, and characters have to be placed anew afterwards.
    void StartMode(SI32 mode) {
        Start(mode);
        kinds->GetKindInfo(KIND_DOG)->uiAtb = ATB_MOVE | ATB_FARM | ATB_MINE | ATB_FISH;
        kinds->GetKindInfo(KIND_DOG)->siBlock = BLOCK_NORMAL;
        auto spyFinder = std::make_unique<SpyFinder>(map);
        // The raw pointer is taken before the move hands the finder to the map. It is good only
        // while the map keeps that finder, so spy must not be used after SetPathFinder(nullptr).
        spy = spyFinder.get();
        map->SetPathFinder(std::move(spyFinder));
        main->CurrentClock = 0;
        main->uiFrame = 0;
    }
    // ASSERT_EQ needs a function that returns void. When it fails it leaves this helper alone, and
    // the test that called it runs on with the failure recorded.
    static void AddAni(cltKindInfo* kind, SI32 type, SI32 frames, SI32 stepLimit, SI32 delay = 1) {
        ASSERT_EQ(kind->clCharAniManager.Add(type, 0, nullptr, 0, frames, stepLimit, delay, 0, 0, 0, 0, 0, 0), 1);
    }
    // A live dog with a fixed movement speed.
    cltCharCommon* Dog(SI32 id, SI32 x, SI32 y, SI32 speed = 10, const sCharIdentity* identity = nullptr,
                       SI32 charUnique = 0) {
        // A charUnique of 0 means that the id serves as the unique number too.
        cltCharCommon* c = Place(id, charUnique ? charUnique : id, KIND_DOG, x, y, identity);
        c->SetLife(50);
        c->clParam.SetFixedSpeed(speed);
        c->UpdateParam();
        // Written again after UpdateParam, so that the test's speed stands whatever the
        // calculation made of it. The step arithmetic in the tests depends on this exact number.
        c->clParam.siMoveSpeed = speed;
        c->PlaceOnMap();
        // a player stands by, so that the server's monsters stay awake
        if (main->siProgramMode == PROGRAMMODE_SERVER && !player.pclSectorCell) {
            // The character enters its cell first, as the player joins that same cell. One player
            // is enough: once it has a cell, later dogs skip this block.
            c->EnterCell();
            if (c->pclSectorCell) c->pclSectorCell->AddUser(&player);
        }
        return c;
    }
    // One action step: the clock runs on and, in the server, the frame comes round to the character.
    void Frame(cltCharCommon* c, UI32 ms) {
        main->CurrentClock += ms;
        // The server's frame number keeps the remainder of the id when divided by 6 and differs at
        // each call. For id 8600 the first calls give 8606 and 8612.
        if (main->siProgramMode == PROGRAMMODE_SERVER) main->uiFrame = static_cast<UI32>(c->GetId()) + 6 * ++steps;
        else ++main->uiFrame;
        // The last message is dated to the present, so that by the clock the character has not
        // been silent for any time. In client mode the cast gives null and nothing is set.
        if (auto* s = dynamic_cast<cltCharServer*>(c)) s->dwLastMsgClock = main->CurrentClock;
        c->CharOrder();
    }
    static bool Has(const cltCharServer* c, const std::string& call) {
        for (const auto& line : c->clCalls)
            if (line == call) return true;
        return false;
    }

    // Has a session, so it counts as a real player, and drops whatever the sector sends to it.
    struct Player : NSectorUser {
        bool HasSession() const override { return true; }
        void SendSectorMsg(const void*) override {}
    } player;
    SpyFinder* spy = nullptr;
    UI32 steps = 0;
};

}  // namespace

// The gain is speed x milliseconds / 50, here 10 x 50 / 50 = 10 points a frame, and a tile takes
// 100. Progress climbs to 40; at 50 the character changes to the next tile and the count goes on
// from -50 up to 0. The sign thus tells whether the middle of the step is still ahead.
TEST_F(ActionStepTest, ATileTakesTenClientFramesAtSpeedTenAndChangesAtTheMiddle) {
    StartMode(PROGRAMMODE_CLIENT);
    cltCharCommon* c = Dog(60, 10, 10);
    ASSERT_EQ(map->GetCollisionWord(11, 10), 0);
    ASSERT_EQ(OrderMove(60, 15, 10, 0), 1);
    const SI32 progress[] = {10, 20, 30, 40, -50, -40, -30, -20, -10, 0};
    for (SI32 f = 0; f < 10; ++f) {
        Frame(c, 50);
        EXPECT_EQ(c->GetMoveProgress(), progress[f]) << "frame " << f + 1;
        const SI32 tile = f < 4 ? 10 : 11;
        EXPECT_EQ(c->GetX(), tile) << "frame " << f + 1;
        // The two checks together show that the map's mark moves with the character in the same
        // frame: one of the two tiles holds id 60 and the other is empty, with no frame where both
        // or neither do.
        EXPECT_EQ(map->GetCharAt(tile, 10), 60) << "frame " << f + 1;
        EXPECT_EQ(map->GetCharAt(tile == 10 ? 11 : 10, 10), 0) << "frame " << f + 1;
        // busy in the middle of the step: a new order waits for the tile
        EXPECT_EQ(c->uiBusy, f < 9 ? 1 : 0) << "frame " << f + 1;
        if (f == 2) OrderMove(60, 10, 14, 0);
        // ORDER_WAIT is the kind of an empty reservation. The new order is given just above at
        // index 2, so the check in that same pass already sees ORDER_MOVE.
        if (f < 9) {
            EXPECT_EQ(c->clReservedOrder.uiKind, f >= 2 ? ORDER_MOVE : ORDER_WAIT);
        }
    }
    EXPECT_EQ(c->GetDirection(), DIRECTION_EAST);
    Frame(c, 50);  // the waiting order is taken with the tile done
    EXPECT_EQ(c->siMoveGoalX, 10);
    EXPECT_EQ(c->siMoveGoalY, 14);
}

TEST_F(ActionStepTest, TheGainIsCappedByModeAndItsCarryStartsTheNextStep) {
    // speed 60 over 100 ms: 120 points, the step ends at once and 20 start the next
    StartMode(PROGRAMMODE_CLIENT);
    cltCharCommon* c = Dog(60, 10, 10, 60);
    c->SetMoveGoal(20, 10);
    // The clock is set by hand and MoveStep called directly, so no order handling touches the
    // progress in between.
    main->CurrentClock = 100;
    // MoveStep answers 2 when the character came onto a new tile, 0 while it is still on its way
    // and 1 when there is nothing to walk.
    EXPECT_EQ(c->MoveStep(false), 2);
    EXPECT_EQ(c->GetX(), 11);
    EXPECT_EQ(c->clMoveProgress.siProgress, 0);
    EXPECT_EQ(c->clMoveProgress.siOverflow, 20);
    EXPECT_EQ(c->MoveStep(false), 0);  // no time passed: the carry alone
    // The 20 points left over from 120 - 100 move from the carry into the progress, and the carry
    // is emptied so that they count once.
    EXPECT_EQ(c->clMoveProgress.siProgress, 20);
    EXPECT_EQ(c->clMoveProgress.siOverflow, 0);

    // 500 ms at speed 5: 100 ms count in the client, 350 ms elsewhere
    const struct {
        SI32 mode;
        SI32 progress;
    } cases[] = {{PROGRAMMODE_CLIENT, 10}, {PROGRAMMODE_SERVER, 35}, {PROGRAMMODE_MAPEDIT, 35}};
    // The capped times give 5 x 100 / 50 = 10 and 5 x 350 / 50 = 35 points. Without a cap 500 ms
    // would give 50 and reach the middle of the tile, so both results also stay below the change
    // of sign.
    for (const auto& k : cases) {
        StartMode(k.mode);
        cltCharCommon* d = Dog(k.mode == PROGRAMMODE_SERVER ? 8600 : 60, 10, 10, 5);
        d->SetMoveGoal(20, 10);
        main->CurrentClock = 500;
        d->MoveStep(false);
        EXPECT_EQ(d->GetMoveProgress(), k.progress) << "mode " << k.mode;
    }
}

TEST_F(ActionStepTest, TheServerMarksTheNewTile) {
    StartMode(PROGRAMMODE_SERVER);
    cltCharServer* s = static_cast<cltCharServer*>(Dog(8600, 10, 10, 20));
    s->SetMoveGoal(20, 10);
    // The longest time that counts outside the client: 20 x 350 / 50 = 140 points, enough for one
    // whole tile in a single step.
    main->CurrentClock = 350;
    EXPECT_EQ(s->MoveStep(false), 2);  // 140 points: the tile changes and 40 wait in the carry
    EXPECT_EQ(s->GetX(), 11);
    EXPECT_EQ(s->GetUpdateSwitch(0).uiOn, 1);
    ASSERT_NE(s->pclSectorGrid, nullptr);
    // The sector cell has to follow the tile. The check compares with the cell the grid gives for
    // the new place (11, 10), not with the one the dog entered when it was placed.
    EXPECT_EQ(s->pclSectorCell, s->pclSectorGrid->CellAt(11, 10));
}

TEST_F(ActionStepTest, ALongWalkSearchesOncePerTenTilesAndEndsWithAnAutomaticStop) {
    StartMode(PROGRAMMODE_CLIENT);
    cltCharCommon* c = Dog(60, 5, 10);
    ASSERT_EQ(OrderMove(60, 30, 10, 0), 1);
    SI32 frames = 0;
    // The tile alone would end the loop too early, as X becomes 30 in the middle of the last step;
    // the progress must be back at 0 as well. The limit of 400 keeps a walk that never arrives
    // from hanging the test.
    while (!(c->GetX() == 30 && c->GetMoveProgress() == 0) && frames < 400) {
        Frame(c, 50);
        ++frames;
    }
    // From x 5 to x 30 are 25 tiles at ten frames each.
    EXPECT_EQ(frames, 250);
    EXPECT_EQ(c->GetY(), 10);
    // The 25 tiles are searched in stretches of 10, 10 and 5.
    EXPECT_EQ(spy->calls, 3);
    EXPECT_FALSE(spy->lastStraight);
    // The end of the walk shows in the reservation first. The move is still the current order
    // here, and the next frame takes the stop and leaves the character waiting.
    EXPECT_EQ(c->clReservedOrder.uiKind, ORDER_STOP);
    EXPECT_TRUE(c->clReservedOrder.IsAuto());
    Frame(c, 50);
    EXPECT_EQ(c->GetCurrentOrder(), ORDER_WAIT);
    EXPECT_EQ(map->GetCharAt(30, 10), 60);

    // a straight move asks for the straight line
    ASSERT_EQ(OrderStraightMove(60, 32, 10, 0), 1);
    Frame(c, 50);
    EXPECT_TRUE(spy->lastStraight);
}

TEST_F(ActionStepTest, AMoveWithNothingToWalkEndsAtOnce) {
    StartMode(PROGRAMMODE_CLIENT);
    cltCharCommon* c = Dog(60, 10, 10);
    // the goal is the character's own tile
    ASSERT_EQ(OrderMove(60, 10, 10, 0), 1);
    Frame(c, 50);
    // Even a goal under the character's feet costs one search, and its empty result ends the move.
    EXPECT_EQ(spy->calls, 1);
    EXPECT_EQ(c->clReservedOrder.uiKind, ORDER_STOP);
    EXPECT_EQ(c->GetMoveProgress(), 0);

    // a first point that is not next to the character
    spy->answer = {{14, 10}, {13, 10}};
    // The answer is stored far end first, so the point to walk first is its last entry, (13, 10).
    // That is three tiles from the character at (10, 10), and the step gives up with 1 instead of
    // jumping there.
    c->SetMoveGoal(14, 10);
    EXPECT_EQ(c->MoveStep(false), 1);
    EXPECT_EQ(c->GetX(), 10);

    // no path finder, or a kind that does not move
    map->SetPathFinder(nullptr);
    c->SetMoveGoal(14, 10);
    EXPECT_EQ(c->MoveStep(false), 1);
    // Without ATB_MOVE the kind cannot walk, although the goal and the tile are the same sort as
    // for the dog.
    kinds->GetKindInfo(KIND_WOLF)->uiAtb = 0;
    cltCharCommon* still = Place(61, 61, KIND_WOLF);
    still->SetMoveGoal(14, 10);
    EXPECT_EQ(still->MoveStep(false), 1);

    // the goal is clamped to the map
    c->SetMoveGoal(-5, 99);
    // The map has 40 x 40 tiles, so its coordinates run from 0 to 39: -5 becomes 0 and 99 becomes
    // 39.
    EXPECT_EQ(c->siMoveGoalX, 0);
    EXPECT_EQ(c->siMoveGoalY, 39);
}

TEST_F(ActionStepTest, ATileBlockedAtTheMiddleOfTheStepKeepsTheCharacterAndSearchesAgain) {
    StartMode(PROGRAMMODE_CLIENT);
    cltCharCommon* c = Dog(60, 10, 10);
    ASSERT_EQ(OrderMove(60, 15, 10, 0), 1);
    for (SI32 f = 0; f < 4; ++f) Frame(c, 50);
    ASSERT_EQ(c->GetMoveProgress(), 40);
    // Blocked while the path already leads over the tile and the progress stands at 40, one frame
    // before the change. BLOCK_NORMAL is the bit StartMode gave the dog, so this tile stops it.
    map->SetCollision(11, 10, BLOCK_NORMAL);
    Frame(c, 50);
    EXPECT_EQ(c->GetX(), 10);
    EXPECT_EQ(map->GetCharAt(10, 10), 60);
    EXPECT_EQ(c->GetMoveProgress(), 0);
    // The refused step throws the old path away and returns to progress 0 on the old tile. The new
    // search belongs to the next frame, so the count of searches is still 1 here.
    EXPECT_EQ(c->clPath.siCount, 0);
    EXPECT_EQ(spy->calls, 1);
    Frame(c, 50);  // around the blocked tile
    EXPECT_EQ(spy->calls, 2);
    EXPECT_GT(c->GetMoveProgress(), 0);
    // With (11, 10) closed, the way east has to leave row 10 with its first tile.
    EXPECT_NE(c->siNextTileY, 10);
}

TEST_F(ActionStepTest, TheWorldBlockingSwitchesSetTheEventBitsOfTheMask) {
    StartMode(PROGRAMMODE_CLIENT);
    kinds->GetKindInfo(KIND_WOLF)->uiAtb = ATB_EVENTXBOX;
    cltCharCommon* dog = Dog(60, 10, 10);
    cltCharCommon* xbox = Place(61, 61, KIND_WOLF, 12, 12);
    const UI32 bits[7] = {BLOCK_EVENT1, BLOCK_EVENT2, BLOCK_EVENT3, BLOCK_EVENT4,
                          BLOCK_EVENT5, BLOCK_EVENT6, BLOCK_EVENT7};
    // Comparing through these bits alone leaves out the kind's own blocking and the solid mark,
    // which are in the mask as well.
    const UI32 events = 0x0FC0 | BLOCK_EVENT7;
    for (SI32 i = 0; i < 7; ++i) {
        // The switches are cleared at each pass so that one alone is on, and a bit in the mask can
        // come from no other.
        for (UI8& s : main->uiWorldBlockSwitch) s = 0;
        main->uiWorldBlockSwitch[i] = 1;
        for (cltCharCommon* c : {dog, xbox}) {
            c->clStatus.uiFlagWord = 0;
            EXPECT_TRUE(c->UpdateBlockMask());
            const UI32 want = (i == 1 && c == xbox) ? 0 : bits[i];  // the 2nd spares ATB_EVENTXBOX kinds
            EXPECT_EQ(c->GetBlockMask() & events, want) << "switch " << i + 1;
            // Bit i of the flag word lifts switch i + 1 for this character alone. The switch stays
            // on, and the mask still loses its event bit.
            c->clStatus.uiFlagWord = 1u << i;  // the character's exemption
            c->UpdateBlockMask();
            EXPECT_EQ(c->GetBlockMask() & events, 0u) << "switch " << i + 1;
        }
    }
    // a switch that is not 1 opens its area again; the kind's own bits stay
    main->uiWorldBlockSwitch[6] = 2;
    dog->clStatus.uiFlagWord = 0;
    dog->UpdateBlockMask();
    EXPECT_EQ(dog->GetBlockMask(), BLOCK_NORMAL | CHAR_SOLID_BIT);
    // the client never warps
    map->SetCollision(10, 10, BLOCK_EVENT3);
    // The dog stands on a tile of the area this switch closes. In the server that calls for a warp
    // with a stop order, so the empty reservation shows that the client does neither.
    main->uiWorldBlockSwitch[2] = 1;
    dog->UpdateBlockMask();
    EXPECT_EQ(dog->clReservedOrder.uiKind, ORDER_WAIT);
}

TEST_F(ActionStepTest, TheServerWarpsACharacterThatANewlyClosedAreaHolds) {
    StartMode(PROGRAMMODE_SERVER);
    cltCharServer* inside = static_cast<cltCharServer*>(Dog(8600, 10, 10));
    cltCharServer* outside = static_cast<cltCharServer*>(Dog(8601, 14, 10));
    map->SetCollision(10, 10, BLOCK_EVENT4);
    map->SetCollision(14, 10, BLOCK_SOLIDCHAR);  // a mark like the one a solid character leaves
    main->uiWorldBlockSwitch[3] = 1;
    // The tiles and the switch must be set before this call, as the server compares each
    // character's tile with the bits that are new in its mask.
    cm->UpdateAllBlockMasks();
    EXPECT_TRUE(HasWarp(inside, 5, 10, 10, 20));
    EXPECT_EQ(inside->clReservedOrder.uiKind, ORDER_STOP);
    EXPECT_TRUE(inside->clReservedOrder.IsAuto());
    // The solid mark blocks the tile too, but it did not come with the switch, so it moves nobody.
    EXPECT_FALSE(outside->clPendingWarp.GetWarp());
    // the bit was set already: nothing new
    inside->ClearWarp();
    inside->UpdateBlockMask();
    EXPECT_FALSE(inside->clPendingWarp.GetWarp());
}

TEST_F(ActionStepTest, FarmingWalksToTheTileChecksThenWorks) {
    StartMode(PROGRAMMODE_SERVER);
    AddAni(kinds->GetKindInfo(KIND_DOG), ANITYPE_FARM, 2, 1);
    map->GetTileLayer(0)->SetField3(13, 10, TILESET_FARMLAND);
    sCharIdentity summon;
    summon.uiIdentity = IDENTITY_SUMMON;  // the check passes for summons without skill or tool
    cltCharServer* c = static_cast<cltCharServer*>(Dog(8600, 10, 10, 20, &summon));
    main->CurrentClock = 1000;
    // Any value but 0 will do: it shows that the order itself resets the timer.
    c->dwFarmClock = 77;
    ASSERT_EQ(OrderFarm(8600, 13, 10, 0), 1);
    Frame(c, 300);
    EXPECT_EQ(c->GetCurrentOrder(), ORDER_FARM);
    EXPECT_EQ(c->dwFarmClock, 0u);  // a new target restarts the work timer
    EXPECT_EQ(c->GetAttackPhase(), 3);  // not on the tile: walking
    SI32 frames = 1;
    // At speed 20 a frame of 300 ms gives 120 points, more than one tile, so the three tiles take
    // a few frames. The loop ends when the work timer starts and gives up after 30 frames.
    while (c->dwFarmClock == 0 && frames < 30) {
        Frame(c, 300);
        ++frames;
    }
    EXPECT_EQ(c->GetX(), 13);
    EXPECT_EQ(c->GetY(), 10);
    EXPECT_NE(c->dwFarmClock, 0u);  // the swing's first try started the timer
    EXPECT_EQ(c->uiBusy, 0);

    // a failed check keeps the order without work
    map->GetTileLayer(0)->SetField3(13, 10, 0);
    for (SI32 f = 0; f < 3; ++f) Frame(c, 300);
    // Cleared by hand, so that a start of the timer in the FarmStep below would show.
    c->dwFarmClock = 0;
    EXPECT_FALSE(c->FarmStep());
    EXPECT_EQ(c->GetCurrentOrder(), ORDER_FARM);
    // The phase tells what the work step did: 3 while it walks to the tile, 2 when it works, as in
    // the mining test, and 1 when the check failed.
    EXPECT_EQ(c->GetAttackPhase(), 1);
    EXPECT_EQ(c->dwFarmClock, 0u);
}

TEST_F(ActionStepTest, MiningWithinTwoTilesWorksWithoutWalking) {
    StartMode(PROGRAMMODE_CLIENT);
    AddAni(kinds->GetKindInfo(KIND_DOG), ANITYPE_MINE, 2, 1);
    map->SetFieldObjectUnique(12, 12, 77);
    map->SetFieldObjectUnique(20, 20, 78);
    testsupport::FakeVillageQueries villages;
    villages.hasMine = [](SI32 mine) { return mine == 77; };
    cltCharCommon* c = Dog(60, 10, 10);
    SI32 reason = -1;
    EXPECT_FALSE(c->CanMineAt(20, 20, &reason));  // a field object the mine list does not know
    // This tile holds no field object, and the next one lies off the map. Both fail with reason 0,
    // like the unknown object above.
    EXPECT_FALSE(c->CanMineAt(11, 11, &reason));
    EXPECT_FALSE(c->CanMineAt(40, 10, &reason));
    EXPECT_EQ(reason, 0);
    ASSERT_EQ(OrderMine(60, 12, 12, 0), 1);
    Frame(c, 50);
    EXPECT_EQ(c->GetCurrentOrder(), ORDER_MINE);
    // From (10, 10) to (12, 12) are two tiles, counted with diagonals, so work begins in the first
    // frame and the path finder is not asked.
    EXPECT_EQ(c->GetAttackPhase(), 2);
    EXPECT_EQ(spy->calls, 0);
    for (SI32 f = 0; f < 4; ++f) Frame(c, 50);
    EXPECT_EQ(c->GetX(), 10);
    EXPECT_EQ(c->siAnimation, ANITYPE_MINE);
    // three tiles away it walks
    cltCharCommon* far = Dog(61, 15, 12);
    // The distance from (15, 12) is three tiles, one too many for working from where it stands.
    far->SetMineTarget(12, 12);
    EXPECT_TRUE(far->MineStep());
    EXPECT_EQ(far->GetAttackPhase(), 3);
    // targets are clamped to the map
    far->SetMineTarget(-3, 100);
    EXPECT_EQ(far->siMoveTarget[2], 0);
    EXPECT_EQ(far->siMoveTarget[3], 39);
}

TEST_F(ActionStepTest, TheServersWorkChecksGiveTheirReasons) {
    StartMode(PROGRAMMODE_SERVER);
    auto* items = main->Install(MainManagerMember<cltItemManager>(), new cltItemManagerClient(nullptr, PROGRAMMODE_SERVER));
    items->InitItemTypes();
    // ASSERT_GT leaves only this lambda when it fails. The attribute is set through the manager's
    // own record afterwards, so the item must have been added first.
    auto addTool = [&](SI32 unique, UI32 atb) {
        cltItem item;
        item.InitUnique(unique);
        ASSERT_GT(items->AddItemInfo(0, 0, "Tool", ITEMTYPE_AXE, 1, nullptr, nullptr, nullptr, "", "", 1, 0, &item, 0, 0,
                                     nullptr, false, 0),
                  0);
        items->GetItemInfo(unique)->uiAtb = atb;
    };
    addTool(3100, 1);  // a farming tool
    addTool(3105, 2);  // a mining tool
    platform::TakeRecordedErrors();
    map->GetTileLayer(0)->SetField3(11, 10, TILESET_FARMLAND);
    kinds->GetKindInfo(KIND_HERO)->uiAtb |= ATB_FARM;
    AddOwnSlot(100);
    cltCharCommon* p = Place(100, 100, KIND_HERO);
    cltPersonInfo* person = p->GetPersonInfo();
    SI32 quest = 0;
    testsupport::FakeQuestQueries quests;
    // The fakes read quest, days and dated by reference, so the assignments further down change
    // their answers without setting new ones.
    quests.isQuestGoing = [&](SI32, SI32 kind, cltQuestGoing*) { return kind == quest; };
    SI32 days = 0;
    bool dated = false;
    testsupport::FakeServerCore server;
    server.getItemRemainDays = [&](const cltItem&, SI32& d) {
        d = days;
        return dated;
    };
    // Gives the answer and the reason as a pair, so that one comparison covers both. The reason
    // starts at -1, which shows whether the check wrote it.
    auto farm = [&] {
        SI32 reason = -1;
        const bool ok = p->CanFarmAt(11, 10, &reason);
        return std::make_pair(ok, reason);
    };
    EXPECT_EQ(farm(), std::make_pair(false, 1));  // no skill and no quest
    quest = 157;
    EXPECT_EQ(farm(), std::make_pair(false, 2));  // no tool in the active weapon slot
    // Slot 2 is the bag place that the active weapon slot points to; the mining checks below turn
    // that pointer away and back.
    person->clCharItem.clItem[2].InitUnique(3105);
    EXPECT_EQ(farm(), std::make_pair(false, 2));  // a mining tool does not farm
    person->clCharItem.clItem[2].InitUnique(3100);
    EXPECT_EQ(farm(), std::make_pair(true, 0));
    dated = true;
    days = -1;
    EXPECT_EQ(farm(), std::make_pair(false, 0));  // expired: no reason
    days = 0;
    quest = 0;
    // The quest was just switched off, so the skill alone has to pass the first check. The tool is
    // still dated, and 0 days left is not yet expired; a negative number is.
    person->clCharSkill.clSkill[SKILL_FARM].uiLevel = 1;
    EXPECT_EQ(farm(), std::make_pair(true, 0));
    // the server's mining has no tile test; quest 143 stands in for the skill
    SI32 reason = -1;
    EXPECT_FALSE(p->CanMineAt(30, 30, &reason));
    EXPECT_EQ(reason, 1);
    quest = 143;
    // The tool stays in the bag, but the weapon slot no longer points to it. The check goes by the
    // slot, not by what the person carries.
    p->siEquipSlot[0] = 80;
    EXPECT_FALSE(p->CanMineAt(30, 30, &reason));
    EXPECT_EQ(reason, 2);
    p->siEquipSlot[0] = 2;
    person->clCharItem.clItem[2].InitUnique(3105);
    EXPECT_TRUE(p->CanMineAt(30, 30, &reason));
    // a farm order that fails its check is dropped when it is taken
    quest = 0;
    person->clCharSkill.clSkill[SKILL_FARM].uiLevel = 0;
    p->SetLife(10);
    ASSERT_EQ(OrderFarm(100, 11, 10, 0), 1);
    p->TakeReservedOrder();
    EXPECT_NE(p->GetCurrentOrder(), ORDER_FARM);
    // The reservation is used up although the order was refused, so the same order is not tried
    // again at the next step.
    EXPECT_EQ(p->clReservedOrder.uiKind, ORDER_WAIT);
}

TEST_F(ActionStepTest, FishingInTheClientAndForTheServersPersons) {
    StartMode(PROGRAMMODE_CLIENT);
    cltCharCommon* c = Dog(60, 10, 10);
    EXPECT_TRUE(c->FishStep());
    EXPECT_EQ(c->siAnimation, ANITYPE_FISH);

    StartMode(PROGRAMMODE_SERVER);
    testsupport::FakeServerCore core;
    core.fish = {{7000, 4, 0}};  // bites, catches nothing
    testsupport::FakeQuestQueries quests;
    quests.isQuestGoing = [](SI32, SI32 kind, cltQuestGoing*) { return kind == 161; };
    cltCharServer* p = AddOwnSlot(100);
    Place(100, 100, KIND_HERO);
    p->SetLife(10);
    p->GetPersonInfo()->clBI.SetMapIndex(0);  // fish bite on the world map only
    main->CurrentClock = 1000;
    p->siFishBait = 5000;
    EXPECT_TRUE(p->FishStep());  // the first call starts the catch timer
    EXPECT_EQ(p->dwFishClock, 1000u);
    // One millisecond short of the 100000 that must pass since the timer started at 1000. No try
    // is made and the bait stays; the single millisecond added below makes the try due.
    main->CurrentClock += 99999;
    EXPECT_TRUE(p->FishStep());
    EXPECT_TRUE(core.fishLevels.empty());
    EXPECT_EQ(p->siFishBait, 5000);
    main->CurrentClock += 1;
    EXPECT_TRUE(p->FishStep());
    // a try at level 10 through the quest; its decision without automatic fishing stops the fishing
    EXPECT_EQ(core.fishLevels, std::vector<SI32>{10});
    EXPECT_EQ(p->siFishBait, 0);
    EXPECT_EQ(p->clReservedOrder.uiKind, ORDER_STAND);
    EXPECT_FALSE(p->clReservedOrder.IsAuto());
}

TEST_F(ActionStepTest, AFishingSummonStandsWithoutItsOwnerAndTakesItsOwnersBait) {
    StartMode(PROGRAMMODE_SERVER);
    cltCharServer* owner = AddOwnSlot(100);
    Place(100, 100, KIND_HERO, 10, 10, nullptr, 8600, 77);
    owner->SetLife(10);
    sCharIdentity identity;
    // The owner's id 100 goes into the high 16 bits. The number 77 is the same one the owner was
    // placed with, which ties the two together.
    identity.Set(IDENTITY_SUMMON, 100 << 16, 77);
    cltCharServer* summon = static_cast<cltCharServer*>(Dog(8600, 11, 10, 10, &identity));
    summon->SetCurrentOrder(ORDER_FISH);
    testsupport::FakeServerCore core;
    core.fish = {{7000, 0, 0}};
    if (summon->GetPersonInfo()) summon->GetPersonInfo()->clBI.SetMapIndex(0);
    main->CurrentClock = 1000;

    // The summon's own order is ORDER_FISH throughout; the owner's order is what stops it here.
    owner->SetCurrentOrder(ORDER_WAIT);
    EXPECT_FALSE(summon->FishStep());
    EXPECT_EQ(summon->clReservedOrder.uiKind, ORDER_STAND);
    EXPECT_FALSE(summon->clReservedOrder.IsAuto());  // the step gives auto flag 0
    // Emptied so that the stand order from the first part is not left over for the steps that
    // follow.
    summon->clReservedOrder.Init();

    NSession session;
    session.CreateBuffers(1024, 100000, false, false);
    session.SetState(SESSION_STATE_ESTABLISHED);
    owner->SetSession(&session);
    owner->SetCurrentOrder(ORDER_FISH);
    cltItem& bait = owner->GetPersonInfo()->clCharItem.clItem[20];
    bait.InitUnique(5000);
    // Two pieces cover three cases in turn: one is left, the last is taken and the slot cleared,
    // and none is left so the step fails.
    bait.siItemNum = 2;
    owner->siFishBait = 5000;
    EXPECT_TRUE(summon->FishStep());  // starts the timer
    EXPECT_EQ(bait.siItemNum, 2);
    main->CurrentClock += 100000;
    EXPECT_TRUE(summon->FishStep());
    EXPECT_EQ(bait.siItemNum, 1);
    EXPECT_FALSE(owner->GetItemChanges().HasEntries());  // the owner's changes went out first
    const UI8* block = nullptr;
    UI32 length = 0;
    ASSERT_TRUE(session.GetSendBuffer()->GetSendBlock(&block, &length));
    // 5 bytes of packet header and 104 bytes of body, which is why the body is read from block +
    // 5.
    ASSERT_EQ(length, 109u);
    EXPECT_EQ(GetPacketType(block), kMsgPersonItemChange);
    sPersonItemChange change;
    ASSERT_TRUE(change.FromBody(block + 5, 104));
    EXPECT_EQ(change.siPos, 20);
    EXPECT_EQ(change.clItem.siUnique, 5000);
    EXPECT_EQ(change.clItem.siItemNum, 1);
    session.GetSendBuffer()->Consume(length);

    // the last piece: flushed once more, the slot is cleared
    main->CurrentClock += 100000;
    EXPECT_TRUE(summon->FishStep());
    EXPECT_FALSE(owner->GetItemChanges().HasEntries());
    EXPECT_EQ(bait.siUnique, 0);
    // no bait left: the step fails
    main->CurrentClock += 100000;
    EXPECT_FALSE(summon->FishStep());
    // The session is a local variable and ends with this test, while the owner is still held by
    // the fixture, so the owner must let go of it first.
    owner->SetSession(nullptr);
}

TEST_F(ActionStepTest, WaterIsFoundAroundATileAndTheNearestSpotInRowOrder) {
    StartMode(PROGRAMMODE_SERVER);
    cltCharCommon* c = Dog(8600, 20, 20);
    SI32 dir = -1;
    EXPECT_FALSE(c->FindWaterDirAround(10, 10, &dir));  // dry all around
    EXPECT_EQ(dir, 0);
    EXPECT_TRUE(c->FindWaterDirAround(0, 0, &dir));  // off the map counts as water
    EXPECT_NE(dir, 0);
    // Two tiles east of (10, 10), so the search looks further than the neighbouring tiles.
    map->SetCollision(12, 10, BLOCK_SHALLOWWATER);
    EXPECT_TRUE(c->FindWaterDirAround(10, 10, &dir));
    EXPECT_EQ(dir, DIRECTION_EAST);

    SI32 x = -1, y = -1;
    EXPECT_FALSE(c->FindFishingSpotNear(&x, &y));
    // two waters whose nearest spots lie one tile from the character; the earlier row wins
    map->SetCollision(23, 18, BLOCK_DEEPWATER);
    map->SetCollision(17, 22, BLOCK_DEEPWATER);
    // The spot for the water at (23, 18) is (21, 19) and the one for (17, 22) is (19, 21). Both
    // touch the character's tile (20, 20) at a corner, so distance does not decide and row 19
    // comes before row 21.
    EXPECT_TRUE(c->FindFishingSpotNear(&x, &y));
    EXPECT_EQ(x, 21);
    EXPECT_EQ(y, 19);
    // at the map's edge the water off the map is found, but the spot stays on the map
    c->MoveToTile(0, 30);
    // Row 29 is looked at first. Its tile at x -1 is off the map and cannot be stood on, so x 0 is
    // taken, which has the outside water beside it.
    EXPECT_TRUE(c->FindFishingSpotNear(&x, &y));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 29);
}

TEST_F(ActionStepTest, TheMagicIsAppliedOnceAtTheHitFrameAndTheCastKeepsTheCharacterBusy) {
    for (SI32 mode : {PROGRAMMODE_CLIENT, PROGRAMMODE_SERVER}) {
        StartMode(mode);
        const bool server = mode == PROGRAMMODE_SERVER;
        AddAni(kinds->GetKindInfo(KIND_DOG), ANITYPE_MAGIC, 4, 2);
        // two dogs of opposed sides that may fight, within the magic's range
        AddAni(kinds->GetKindInfo(KIND_DOG), ANITYPE_ATTACK, 4, 2);
        kinds->GetKindInfo(KIND_DOG)->uiAtb |= ATB_ATTACK;
        auto* magics = main->Install(MainManagerMember<cltMagicManager>(), new cltMagicManager(main->siProgramMode));
        cltMagicKindRecord fire = {};
        fire.uiCategory = 1;
        fire.siMana = 30;
        fire.siRange = 5;
        ASSERT_TRUE(magics->SetMagicKind(13, fire));
        const SI32 casterId = server ? 8600 : 60;
        cltCharCommon* caster = Dog(casterId, 10, 10);
        caster->SetMana(100);
        caster->clParam.siAttackType = 5;  // a staff for the staff magic
        caster->clStatus.siValue1 = SIDE_A;
        // Four tiles from the caster, inside the range of 5 set above.
        Dog(casterId + 1, 14, 10)->clStatus.siValue1 = SIDE_B;
        ASSERT_TRUE(OrderMagic(casterId, casterId + 1, 13, 0));
        const SI32 busy[] = {1, 1, 1, 0};
        // The magic appears in the second of the four animation frames and the count stays at 1
        // afterwards, so it is not applied again while the swing runs out. The caster is busy up
        // to the third frame and free with the last.
        for (SI32 f = 0; f < 4; ++f) {
            Frame(caster, 50);
            EXPECT_EQ(caster->uiBusy, busy[f]) << "frame " << f + 1;
            EXPECT_EQ(magics->GetActiveCount(1), f >= 1 ? 1 : 0) << "frame " << f + 1;
            if (f >= 1) {
                // The stop is reserved as soon as the magic is applied. Without it the order would
                // go on into a second cast after this cycle.
                EXPECT_EQ(caster->clReservedOrder.uiKind, ORDER_STOP) << "frame " << f + 1;
            }
        }
        ASSERT_EQ(magics->GetActiveCount(1), 1);  // MAGIC_STAFF_FIREBALL's type
        const cltMagic& cast = *magics->GetFirstActive(1);
        EXPECT_EQ(cast.GetInfo().siKind, 13);
        EXPECT_EQ(cast.GetInfo().siSize, 20);
        EXPECT_EQ(cast.GetInfo().siCasterUnique, casterId);
        EXPECT_EQ(cast.GetInfo().siTargetUnique, casterId + 1);
        EXPECT_EQ(cast.GetInfo().siValue, server ? 30 : 0);
        EXPECT_EQ(cast.GetMap(), map);
        // The server alone takes the mana: 100 - 30 = 70. The client's cast leaves it untouched.
        EXPECT_EQ(caster->GetMana(), server ? 70 : 100);
        Frame(caster, 50);  // the pushed stop is taken with the cycle ended
        EXPECT_EQ(caster->GetCurrentOrder(), ORDER_WAIT);
    }
}

TEST_F(ActionStepTest, ASelfMagicGoesToTheMagicStateAndKind115CastsNothing) {
    StartMode(PROGRAMMODE_CLIENT);
    auto* magics = main->Install(MainManagerMember<cltMagicManager>(), new cltMagicManager(main->siProgramMode));
    cltMagicKindRecord bless = {};
    bless.uiCategory = MAGIC_CATEGORY_SELF;
    bless.siDelay = 100;
    magics->SetMagicKind(21, bless);  // MAGIC_STAFF_GAIN: its value 39 changes the parameters
    magics->SetMagicKind(20, bless);  // MAGIC_STAFF_QUICKMANA: value 38
    cltCharCommon* c = Dog(60, 10, 10);
    c->clParam.siMagicDelayRate = 30;
    c->clParam.siAttackType = 5;  // a staff: the staff blessings suit it
    const SI32 calcs = c->clParam.siCalcCount;
    // The current order is written by hand, so CastMagic is tried without the checks that come
    // with taking an order.
    c->clCurrentOrder.Set(ORDER_MAGIC, 0, 0, 60, 20, 0);
    c->CastMagic();
    EXPECT_EQ(c->clBless.clUnit[0].siKind, 20);
    EXPECT_EQ(c->clBless.clUnit[0].siLeftDelay, 70);  // shortened by the 30 percent
    // Kind 20 leaves the parameters alone, while kind 21 below has them calculated once more. The
    // two blessings fill the units in the order they are cast.
    EXPECT_EQ(c->clParam.siCalcCount, calcs);
    c->clCurrentOrder.Set(ORDER_MAGIC, 0, 0, 60, 21, 0);
    c->CastMagic();
    EXPECT_EQ(c->clBless.clUnit[1].siKind, 21);
    EXPECT_EQ(c->clParam.siCalcCount, calcs + 1);
    // A blessing lives in the character's state and puts no magic of its type into the manager.
    EXPECT_EQ(magics->GetActiveCount(38) + magics->GetActiveCount(39), 0);

    // the taken order names the caster as its target
    ASSERT_TRUE(OrderMagic(60, 60, 21, 0));
    c->TakeReservedOrder();
    EXPECT_EQ(c->GetCurrentOrder(), ORDER_MAGIC);
    EXPECT_EQ(c->clCurrentOrder.siTarget, 60);

    Dog(61, 12, 10);
    c->clCurrentOrder.Set(ORDER_MAGIC, 0, 0, 61, 115, 0);
    c->CastMagic();
    for (SI32 type = 1; type <= 94; ++type) EXPECT_EQ(magics->GetActiveCount(type), 0) << type;
    // Without this the order written by hand above would still be ORDER_MAGIC, and the last check
    // would fail whatever the take did.
    c->clCurrentOrder.Init();
    // The order is accepted into the reservation; it is refused later, when it is taken.
    ASSERT_TRUE(OrderMagic(60, 61, 115, 0));
    c->TakeReservedOrder();
    EXPECT_NE(c->GetCurrentOrder(), ORDER_MAGIC);
}

TEST_F(ActionStepTest, TheServersCastStrainsAPersonsOrganAndMarksItsTables) {
    StartMode(PROGRAMMODE_SERVER);
    auto* magics = main->Install(MainManagerMember<cltMagicManager>(), new cltMagicManager(main->siProgramMode));
    cltMagicKindRecord fire = {};
    fire.uiCategory = 1;
    fire.siMana = 10;
    fire.siOrgan = 2;
    fire.siOrganDamage = 5;
    cltCharServer* p = AddOwnSlot(100);
    Place(100, 100, KIND_HERO);
    p->SetLife(10);
    p->SetMana(50);
    p->GetPersonInfo()->clIP.clCommon.siLevel = 40;
    p->GetPersonInfo()->clCharSkill.clSkill[21].uiLevel = 7;  // the staff group's skill
    // a staff-bearing person and a dog of the opposed side within the magic's range
    fire.siRange = 5;
    magics->SetMagicKind(13, fire);
    for (SI32 k : {KIND_HERO, KIND_DOG}) {
        kinds->GetKindInfo(k)->uiAtb |= ATB_ATTACK;
        AddAni(kinds->GetKindInfo(k), ANITYPE_ATTACK, 4, 2);
    }
    p->clParam.siAttackType = 5;
    p->clStatus.siValue1 = SIDE_A;
    Dog(8601, 14, 10)->clStatus.siValue1 = SIDE_B;
    p->clCurrentOrder.Set(ORDER_MAGIC, 0, 0, 8601, 13, 0);
    platform::ScriptGameRand({0});  // no resistance
    p->CastMagic();
    // the cast is given the staff group's skill level
    ASSERT_EQ(magics->GetActiveCount(1), 1);
    EXPECT_EQ(magics->GetFirstActive(1)->GetSkillLevel(), 7);
    // 50 - 10 = 40, while the organ loses siOrganDamage and goes from 0 to -5. The switches
    // checked below are on after this one cast.
    EXPECT_EQ(p->GetMana(), 40);
    EXPECT_EQ(p->siAvailableMana, 0);
    EXPECT_EQ(p->GetUpdateSwitch(0).uiOn, 1);
    EXPECT_EQ(p->GetUpdateSwitch(10).uiOn, 1);
    EXPECT_EQ(p->GetPersonInfo()->clHealthInfo.GetOrgan(2), -5);
}

TEST_F(ActionStepTest, TheClientIdleStepWaitsSpeaksAndFollows) {
    StartMode(PROGRAMMODE_CLIENT);
    cltKindInfo* dogKind = kinds->GetKindInfo(KIND_DOG);
    AddAni(dogKind, ANITYPE_WAIT0, 2, 1);
    AddAni(dogKind, ANITYPE_WAIT1, 2, 1);
    auto* c = static_cast<cltCharClient*>(Dog(60, 10, 10));
    c->GetPersonInfo()->clHorseInfo.uiRiding = 0;
    ASSERT_EQ(c->siStepValue[2], ANITYPE_WAIT0);
    // a cycle ends every second step; r = 0 asks for more than 3,000 ms, r = 6 for more than 9,000
    const struct {
        UI32 clock;
        int r;
        SI16 after;
    } cases[] = {{3000, 0, ANITYPE_WAIT0}, {3001, 0, ANITYPE_WAIT1}, {3002, 0, ANITYPE_WAIT0},
                 {12001, 6, ANITYPE_WAIT0}, {12002, 6, ANITYPE_WAIT1}};
    // The animation has two frames, hence two calls for each case. At 3001 the wait passes 3000
    // ms, the other animation plays for one cycle and the clock is stamped. Returning at 3002 does
    // not stamp it again: 12001 - 3001 = 9000 is not yet more than 9000, and 12002 gives 9001.
    for (const auto& k : cases) {
        main->CurrentClock = k.clock;
        platform::ScriptGameRand({k.r});
        EXPECT_EQ(c->ClientWaitStep(), 1);
        EXPECT_EQ(c->ClientWaitStep(), 1);
        EXPECT_EQ(c->siStepValue[2], k.after) << "clock " << k.clock;
        // Drops what a case left unread, so that the next one starts with its own number.
        platform::ClearGameRandScript();
    }
    EXPECT_EQ(c->uiWaitClock, 12002u);
    EXPECT_EQ(c->uiBusy, 0);

    // speech on the frame of the id: general lines off the kind's map, its map's lines on it
    CDrawChatSurface chatSurface;
    ASSERT_NE(chatSurface.GetSurface(), nullptr);
    core.pclChatSurface = &chatSurface;
    dogKind->AddChatLine("Woof");
    main->uiFrame = 461;
    c->ClientWaitStep();
    EXPECT_FALSE(c->clHeadChat.IsVisible());
    main->uiFrame = 460;
    c->ClientWaitStep();
    EXPECT_TRUE(c->clHeadChat.IsVisible());
    EXPECT_TRUE(c->clHeadChat.IsFixed());
    EXPECT_EQ(c->clHeadChat.GetKind(), 0);
    // The balloon's width stands for its text here: the longer line of the map makes it wider, and
    // the general line brings the old width back.
    const SI32 general = c->clHeadChat.GetWidth();
    dogKind->AddMapChatLine(2, 5, "At home on map five");
    c->ClientWaitStep();
    const SI32 home = c->clHeadChat.GetWidth();
    EXPECT_GT(home, general);
    dogKind->pclMapChat->siMapIndex = 7;
    c->ClientWaitStep();
    EXPECT_EQ(c->clHeadChat.GetWidth(), general);
    // The surface is a local of this test and the core holds only its address, so the address is
    // taken back as soon as the speech is checked.
    core.pclChatSurface = nullptr;
    platform::TakeRecordedErrors();  // the balloon sprites this fixture does not ship
    main->uiFrame = 0;

    // a follower three tiles from its leader moves beside it
    Dog(61, 13, 11);
    c->siLeaderId = 61;
    platform::ScriptGameRand({0, 2});
    c->ClientWaitStep();
    EXPECT_EQ(c->clReservedOrder.uiKind, ORDER_MOVE);
    EXPECT_TRUE(c->clReservedOrder.IsAuto());
    // The goal is (14, 10), a tile touching the leader's at (13, 11), not the leader's own, which
    // is occupied.
    EXPECT_EQ(c->clReservedOrder.siPlace, PackOrderPlace(14, 10));
    c->clReservedOrder.Init();
    // From (10, 10) the leader is now two tiles away, near enough that the follower stays.
    cm->GetChar(61)->MoveToTile(12, 12);
    c->ClientWaitStep();
    EXPECT_EQ(c->clReservedOrder.uiKind, ORDER_WAIT);
}

TEST_F(ActionStepTest, SittingAndOneShotActionsEndWithTheirCycle) {
    StartMode(PROGRAMMODE_CLIENT);
    cltKindInfo* dogKind = kinds->GetKindInfo(KIND_DOG);
    AddAni(dogKind, ANITYPE_SMILE, 3, 0);
    AddAni(dogKind, ANITYPE_SITDOWN, 2, 0);
    cltCharCommon* c = Dog(60, 10, 10);
    std::vector<std::string> lines;
    // The sink refers to the local vector, so it must not outlive this test; TearDown removes it.
    platform::SetDebugSink([&](const char* text) { lines.emplace_back(text); });
    ASSERT_EQ(OrderAction(60, ANITYPE_SMILE, 0), 1);
    Frame(c, 50);
    EXPECT_EQ(c->GetCurrentOrder(), ORDER_ACTION);
    EXPECT_EQ(c->clReservedOrder.uiKind, ORDER_WAIT);
    Frame(c, 50);  // the last frame: the stop follows
    EXPECT_EQ(c->clReservedOrder.uiKind, ORDER_STOP);
    // One text for each step, which also shows that each frame moved the animation on by one.
    EXPECT_EQ(lines, (std::vector<std::string>{"clAniInfo.GetAniStep() = 1\n", "clAniInfo.GetAniStep() = 2\n"}));

    // Set by hand, so that the 0 below can only come from the end of the sitting cycle.
    c->uiBusy = 1;
    EXPECT_FALSE(c->SitStep(ANITYPE_SITDOWN));
    EXPECT_TRUE(c->SitStep(ANITYPE_SITDOWN));
    EXPECT_EQ(c->uiBusy, 0);
    EXPECT_EQ(c->siAnimation, ANITYPE_SITDOWN);
}

TEST_F(ActionStepTest, RidingNeedsAHorseAndNoDisguiseAndMoveToTileStaysOnTheMap) {
    StartMode(PROGRAMMODE_CLIENT);
    cltCharCommon* c = Dog(60, 10, 10);
    cltPersonHorseInfo& horses = c->GetPersonInfo()->clHorseInfo;
    horses.uiRiding = 0;
    horses.clHorse[1].siHorseType = 3;
    const struct {
        SI16 index;
        UI8 disguise;
        bool ride;
    } cases[] = {{1, 0, true}, {0, 0, false}, {5, 0, false}, {-1, 0, false}, {1, 1, false}};
    // Slot 1 is the only one given a horse here. The cases with 0, 5 and -1 find none, and the
    // last one has the horse but is refused for the disguise.
    for (const auto& k : cases) {
        horses.siCurrentHorseIndex = k.index;
        horses.uiRiding = 0;
        c->uiDisguise = k.disguise;
        c->uiDisguiseKind = KIND_WOLF;
        EXPECT_EQ(c->RideHorse(), k.ride) << "index " << k.index << " disguise " << int(k.disguise);
        EXPECT_EQ(horses.uiRiding, k.ride ? 1 : 0);
    }
    c->uiDisguise = 0;
    EXPECT_FALSE(c->UnrideHorse());  // not mounted
    // Mounted again by hand, so that the disguise is the one thing left that can refuse the
    // dismount.
    horses.uiRiding = 1;
    c->uiDisguise = 1;
    EXPECT_FALSE(c->UnrideHorse());
    c->uiDisguise = 0;
    EXPECT_TRUE(c->UnrideHorse());
    EXPECT_EQ(horses.uiRiding, 0);

    // One column past the last, 39. The move is refused as a whole: the place stays and so does
    // the mark on the old tile.
    EXPECT_EQ(c->MoveToTile(40, 3), 0);
    EXPECT_EQ(c->GetX(), 10);
    EXPECT_EQ(map->GetCharAt(10, 10), 60);
    c->MoveToTile(3, 4);
    EXPECT_EQ(c->GetX(), 3);
    EXPECT_EQ(c->GetY(), 4);
    EXPECT_EQ(map->GetCharAt(3, 4), 60);
    // The old tile has to be freed, or the map would go on showing the character where it no
    // longer stands.
    EXPECT_EQ(map->GetCharAt(10, 10), 0);
    EXPECT_TRUE(c->IsBlockedAt(-1, 0));
    EXPECT_FALSE(c->IsBlockedAt(5, 5));
    map->SetCollision(5, 5, BLOCK_DEEPWATER);
    // Deep water is not in the dog's own mask, so it does not block here; with the bit passed in,
    // the same tile does.
    EXPECT_FALSE(c->IsBlockedAt(5, 5));
    EXPECT_TRUE(c->IsBlockedAtMask(5, 5, BLOCK_DEEPWATER));
}
