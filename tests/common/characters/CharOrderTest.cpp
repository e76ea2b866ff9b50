#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NSectorGrid.h"
#include "common/characters/CharOrders.h"
#include "common/combat/cltMagicManager.h"
#include "common/protocol/Msg0200Char.h"
#include "common/records/cltOrderBuffer.h"
#include "tests/common/characters/CharTestSupport.h"

using namespace chartest;

namespace {

class CharOrderTest : public CharTest {
protected:
    void TearDown() override {
        CharTest::TearDown();
    }
    // A live character of the kind at the id (client ids 3..449; char unique 100 is a person).
    cltCharCommon* Live(SI32 id, SI32 charUnique, SI32 kind, SI32 life = 50) {
        cltCharCommon* c = Place(id, charUnique, kind);
        c->SetLife(life);
        c->clParam.siMaxLife = 100;
        return c;
    }
    // Two characters that may fight: kinds with the attack attribute and animation, opposed sides.
    void MakeFoes(cltCharCommon* a, cltCharCommon* b) {
        for (const cltCharCommon* c : {a, b}) {
            cltKindInfo* kind = kinds->GetKindInfo(c->GetKind());
            kind->uiAtb |= ATB_ATTACK;
            kind->clCharAniManager.Add(ANITYPE_ATTACK, 0, nullptr, 0, 4, 2, 0, 0, 0, 0, 0, 0, 0);
        }
        a->clStatus.siValue1 = SIDE_A;
        b->clStatus.siValue1 = SIDE_B;
    }
};

// A user of a sector cell that has a session.
struct SessionUser : NSectorUser {
    bool HasSession() const override { return true; }
    void SendSectorMsg(const void*) override {}
};

sOrder NoticeOf(const SentAround::Msg& m) {
    sOrder o;
    EXPECT_EQ(m.bytes.size(), static_cast<size_t>(ORDER_MSG_SIZE));
    if (m.bytes.size() == static_cast<size_t>(ORDER_MSG_SIZE)) std::memcpy(&o, m.bytes.data() + 5, sizeof o);
    return o;
}

}  // namespace

TEST_F(CharOrderTest, AnAutomaticOrderNeverReplacesThePlayersOrder) {
    Start(PROGRAMMODE_CLIENT);
    cltCharCommon* hero = Live(60, 100, KIND_HERO);
    EXPECT_EQ(OrderMove(60, 12, 13, 0), 1);
    EXPECT_EQ(OrderStop(60, 1), 0);  // the player's move waits
    EXPECT_EQ(hero->clReservedOrder.uiKind, ORDER_MOVE);
    hero->clReservedOrder.Init();
    EXPECT_EQ(OrderStop(60, 1), 1);
    EXPECT_EQ(OrderStand(60, 1), 1);  // an automatic order replaces an automatic one
    EXPECT_EQ(OrderMove(60, 2, 3, 0), 1);
    EXPECT_EQ(hero->clReservedOrder.uiKind, ORDER_MOVE);
    EXPECT_EQ(hero->clReservedOrder.siPlace, PackOrderPlace(2, 3));
    // nothing for an id that is not live
    hero->SetLife(0);
    EXPECT_EQ(OrderStop(60, 0), 0);
    EXPECT_EQ(OrderStop(61, 0), 0);
    EXPECT_EQ(OrderAttack(61, 60, 0), 1);  // these answer 1 all the same
}

TEST_F(CharOrderTest, TheReservedOrderIsTakenWhenTheKindAllowsIt) {
    Start(PROGRAMMODE_CLIENT);
    kinds->GetKindInfo(KIND_DOG)->uiAtb = ATB_MOVE;
    struct Case {
        const char* what;
        SI32 kind;       // of the character
        SI32 status;     // status flag word
        UI8 busy;
        UI8 order;       // reserved
        UI8 current;     // after the step
        UI8 reserved;    // after the step
    };
    const Case cases[] = {
        {"a move is taken", KIND_HERO, 0, 0, ORDER_MOVE, ORDER_MOVE, ORDER_WAIT},
        {"a busy character keeps it", KIND_HERO, 0, 1, ORDER_MOVE, ORDER_WAIT, ORDER_MOVE},
        {"status bit 2 keeps a move", KIND_HERO, 2, 0, ORDER_MOVE, ORDER_WAIT, ORDER_MOVE},
        {"status bit 512 keeps a move", KIND_HERO, 512, 0, ORDER_MOVE, ORDER_WAIT, ORDER_MOVE},
        {"status bit 2 takes a stop", KIND_HERO, 2, 0, ORDER_STOP, ORDER_WAIT, ORDER_WAIT},
        {"status bit 512 takes a stand", KIND_HERO, 512, 0, ORDER_STAND, ORDER_WAIT, ORDER_WAIT},
        {"no ATB_MOVE drops a move", KIND_WOLF, 0, 0, ORDER_MOVE, ORDER_WAIT, ORDER_WAIT},
        {"no ATB_FISH keeps a fish order", KIND_DOG, 0, 0, ORDER_FISH, ORDER_WAIT, ORDER_FISH},
        {"an unknown kind is dropped", KIND_HERO, 0, 0, 16, ORDER_WAIT, ORDER_WAIT},
        {"a sit is taken", KIND_HERO, 0, 0, ORDER_SIT, ORDER_SIT, ORDER_WAIT},
        {"a revive ends as a wait", KIND_HERO, 0, 1, ORDER_REVIVE, ORDER_WAIT, ORDER_WAIT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cltCharCommon* ch = Live(60, 100, c.kind);
        ch->clStatus.siStatus = c.status;
        ch->uiBusy = c.busy;
        sCharOrder order;
        order.Set(c.order, 0, PackOrderPlace(12, 13), 0, 0, 0);
        ASSERT_EQ(ch->PushOrder(order), 1);
        EXPECT_EQ(ch->CharOrder(), 1);
        EXPECT_EQ(ch->GetCurrentOrder(), c.current);
        EXPECT_EQ(ch->clReservedOrder.uiKind, c.reserved);
        cm->DeleteChar(60);
    }
    // the busy character takes its move once the tile step is done
    cltCharCommon* hero = Live(60, 100, KIND_HERO);
    hero->uiBusy = 1;
    OrderMove(60, 12, 13, 0);
    hero->CharOrder();
    EXPECT_EQ(hero->GetCurrentOrder(), ORDER_WAIT);
    hero->uiBusy = 0;
    hero->CharOrder();
    EXPECT_EQ(hero->GetCurrentOrder(), ORDER_MOVE);
    EXPECT_EQ(hero->siMoveGoalX, 12);
    EXPECT_EQ(hero->siMoveGoalY, 13);
    EXPECT_EQ(hero->siMoveMapIndex, 5);
    // the least move step stands on its goal at once: an automatic stop, then a wait
    hero->SetX(12);
    hero->SetY(13);
    hero->CharOrder();
    EXPECT_EQ(hero->clReservedOrder.uiKind, ORDER_STOP);
    EXPECT_EQ(hero->clReservedOrder.uiAutoFlag, 1);
    hero->CharOrder();
    EXPECT_EQ(hero->GetCurrentOrder(), ORDER_WAIT);
}

TEST_F(CharOrderTest, LifeZeroTurnsIntoDyingAndTheDeadAreDeleted) {
    Start(PROGRAMMODE_CLIENT);
    cltCharCommon* wolf = Live(60, 9000, KIND_WOLF);
    OrderMove(60, 1, 1, 0);
    wolf->SetLife(0);
    cm->ActionAll();
    EXPECT_EQ(wolf->GetCurrentOrder(), ORDER_DYING);
    EXPECT_TRUE(cm->IsValidCharId(60));
    wolf->SetCurrentOrder(ORDER_DEAD);
    cm->ActionAll();
    EXPECT_FALSE(cm->IsValidCharId(60));
}

TEST_F(CharOrderTest, AnUnknownCurrentOrderIsReportedEveryStep) {
    Start(PROGRAMMODE_CLIENT);
    cltCharCommon* wolf = Live(60, 9000, KIND_WOLF);
    TakeReports();  // the client's set-up: the test wolf has no animation to measure
    wolf->SetCurrentOrder(6);
    EXPECT_EQ(wolf->CharOrder(), 1);
    EXPECT_EQ(wolf->CharOrder(), 1);
    EXPECT_EQ(TakeReports(), (std::vector<std::string>{"CharOrder|No Order kind:2  order:6",
                                                       "CharOrder|No Order kind:2  order:6"}));
    EXPECT_EQ(wolf->GetCurrentOrder(), 6);
}

TEST_F(CharOrderTest, APendingLifeGainNeverLiftsLifeAboveTheMaximum) {
    Start(PROGRAMMODE_CLIENT);
    ASSERT_EQ(cm->GetLifeStep(), 5);
    cltCharCommon* owner = Live(60, 100, KIND_HERO);
    owner->SetChildSummonUnique(9000);
    sCharIdentity who;
    who.uiIdentity = IDENTITY_SUMMON;
    who.siOwnerCharUnique = 100;
    who.siOwnerPersonID = owner->GetPersonID();
    Place(61, 9000, KIND_DOG, 11, 10, &who);
    cltCharCommon* dog = cm->GetChar(61);
    dog->SetLife(90);
    dog->clParam.siMaxLife = 100;  // both rule sets' maximum, kept: no parameter refresh in these steps
    dog->clParam.siClassicMaxLife = 100;
    dog->SetNeedRefresh(0);
    dog->siPendingLifeGain = 12;
    const SI32 lives[] = {95, 100, 100};
    const SI32 left[] = {7, 2, 0};
    for (SI32 i = 0; i < 3; ++i) {
        dog->CharOrder();
        EXPECT_EQ(dog->GetLife(), lives[i]) << i;
        EXPECT_EQ(dog->siPendingLifeGain, left[i]) << i;
        // the summon's life is mirrored into its owner's summon record
        EXPECT_EQ(owner->GetPersonInfo()->clSummonInfo.GetSummon(0)->clIP.siLife, lives[i]) << i;
    }
}

TEST_F(CharOrderTest, TheParametersAreRefreshedOnTheIntervalOrOnRequest) {
    Start(PROGRAMMODE_CLIENT);
    cltCharCommon* wolf = Live(60, 9000, KIND_WOLF);
    const SI32 before = wolf->clParam.siCalcCount;
    main->CurrentClock = 400;
    wolf->CharOrder();
    EXPECT_EQ(wolf->clParam.siCalcCount, before);
    main->CurrentClock = 501;
    wolf->CharOrder();
    EXPECT_EQ(wolf->clParam.siCalcCount, before + 1);
    wolf->SetNeedRefresh(1);
    wolf->CharOrder();
    EXPECT_EQ(wolf->clParam.siCalcCount, before + 2);
    EXPECT_EQ(wolf->GetNeedRefresh(), 0);
}

TEST_F(CharOrderTest, AMagicOrderCarriesTheTargetsId) {
    Start(PROGRAMMODE_CLIENT);
    auto* magics = main->Install(MainManagerMember<cltMagicManager>(), new cltMagicManager(main->siProgramMode));
    cltMagicKindRecord fire = {};
    magics->SetMagicKind(2, fire);
    cltCharCommon* hero = Live(60, 100, KIND_HERO);
    MakeFoes(hero, Live(61, 9000, KIND_WOLF, 30));
    hero->clParam.siAttackType = 2;  // a sword for the sword magic (kind 2)
    ASSERT_TRUE(OrderMagic(60, 61, 2, 0));
    EXPECT_EQ(hero->clReservedOrder.uiKind, ORDER_MAGIC);
    EXPECT_EQ(hero->clReservedOrder.siTarget, 61);  // the id, not the char unique 9000
    EXPECT_EQ(hero->clReservedOrder.siValueA, 2);
    hero->CharOrder();
    EXPECT_EQ(hero->GetCurrentOrder(), ORDER_MAGIC);
    EXPECT_EQ(hero->clCurrentOrder.siTarget, 61);
    // a target that is not live empties the reserved slot
    OrderMove(60, 3, 3, 0);
    cm->GetChar(61)->SetLife(0);
    EXPECT_TRUE(OrderMagic(60, 61, 2, 0));
    EXPECT_EQ(hero->clReservedOrder.uiKind, ORDER_WAIT);
    EXPECT_FALSE(OrderMagic(62, 60, 2, 0));
}

TEST_F(CharOrderTest, TheServerStepsEachCharacterOnOneFrameInSix) {
    Start(PROGRAMMODE_SERVER);
    cltCharServer* seven = AddOwnSlot(7);
    cltCharServer* six = AddOwnSlot(6);
    Place(7, 7, KIND_HERO);
    Place(6, 6, KIND_HERO);
    seven->SetLife(10);
    six->SetLife(10);
    std::vector<UI32> framesOf7, framesOf6;
    for (UI32 frame = 0; frame < 14; ++frame) {
        main->uiFrame = frame;
        const SI32 a = seven->siStepCount, b = six->siStepCount;
        seven->CharOrder();
        six->CharOrder();
        if (seven->siStepCount != a) framesOf7.push_back(frame);
        if (six->siStepCount != b) framesOf6.push_back(frame);
    }
    EXPECT_EQ(framesOf7, (std::vector<UI32>{1, 7, 13}));
    EXPECT_EQ(framesOf6, (std::vector<UI32>{0, 6, 12}));
    EXPECT_EQ(seven->siStepCount, 18);  // the action turn's step count grows by 6
    EXPECT_EQ(cm->GetIDManager()->GetAwakeNum(), 2);  // persons are always awake
}

TEST_F(CharOrderTest, AMonsterWithNoUserNearbySleeps) {
    Start(PROGRAMMODE_SERVER);
    NAreaGrid sectors;
    ASSERT_TRUE(sectors.Create(1, 100, 100, 10, 10, 0, 0, 4));
    NSectorCell cell(nullptr, &sectors, 0);
    cell.pclNeighbours[0] = &cell;
    cell.siNeighbourCount = 1;
    Place(8500, 8500, KIND_WOLF);
    cltCharServer* wolf = Server(8500);
    ASSERT_NE(wolf, nullptr);
    wolf->SetLife(10);
    ASSERT_TRUE(cell.AddUser(wolf));
    main->uiFrame = 4;  // 8500 mod 6
    SessionUser player;

    wolf->CharOrder();  // nobody around: no step
    EXPECT_EQ(wolf->siStepCount, 0);
    EXPECT_EQ(cm->GetIDManager()->GetAwakeNum(), 0);
    ASSERT_TRUE(cell.AddUser(&player));
    wolf->CharOrder();
    EXPECT_EQ(wolf->siStepCount, 6);
    EXPECT_EQ(wolf->siAwake, 1);
    EXPECT_EQ(cm->GetIDManager()->GetAwakeNum(), 1);
    cell.RemoveUser(&player);
    wolf->CharOrder();
    EXPECT_EQ(wolf->siStepCount, 6);
    EXPECT_EQ(wolf->siAwake, 0);
    EXPECT_EQ(cm->GetIDManager()->GetAwakeNum(), 0);
    // marker 2 and dead monsters stay awake whatever the sector holds
    wolf->siSpecialMarker = 2;
    wolf->CharOrder();
    EXPECT_EQ(wolf->siStepCount, 12);
    EXPECT_EQ(cm->GetIDManager()->GetAwakeNum(), 1);
    cell.RemoveUser(wolf);
}

// The frame passes a monster asleep in its cell without its step while nothing its sleep rested on
// changes: after each change below, the frame's answer equals the step's own (the old frame stepped
// every character on its frame), and a change of its set-up or its cell drops the frame's note at once.
TEST_F(CharOrderTest, TheFramePassesASleepingMonsterAsItsStepWould) {
    Start(PROGRAMMODE_SERVER);
    NAreaGrid sectors;
    ASSERT_TRUE(sectors.Create(1, 100, 100, 10, 10, 0, 0, 8));
    NSectorCell home(nullptr, &sectors, 0), other(nullptr, &sectors, 1);
    for (NSectorCell* c : {&home, &other}) {
        c->pclNeighbours[0] = c;
        c->siNeighbourCount = 1;
    }
    SessionUser player;
    struct Case {
        const char* change;
        std::function<void(cltCharServer&)> apply;
        bool noteKept;
    };
    const Case cases[] = {
        {"nothing", [](cltCharServer&) {}, true},
        {"a player comes near", [&](cltCharServer&) { home.AddUser(&player); }, true},
        // every write of its life drops the note: the frame, which no longer reads the life, steps it
        {"its life ends", [](cltCharServer& w) { w.SetLife(0); }, false},
        {"a blow takes its life", [](cltCharServer& w) { w.DecreaseLife(50); }, false},
        {"a blow leaves it alive", [](cltCharServer& w) { w.DecreaseLife(3); }, false},
        {"it is healed", [](cltCharServer& w) { w.IncreaseLife(5); }, false},
        {"its parameters are computed again", [](cltCharServer& w) { w.UpdateParam(); }, false},
        {"it moves to another cell", [&](cltCharServer& w) { home.RemoveUser(&w); other.AddUser(&w); }, false},
        {"it leaves its cell", [&](cltCharServer& w) { home.RemoveUser(&w); }, false},
        {"it is set up again as a summon",
         [&](cltCharServer&) {
             sCharIdentity summon;
             summon.uiIdentity = IDENTITY_SUMMON;
             Place(8500, 8500, KIND_WOLF, 10, 10, &summon);
         },
         false},
    };
    struct After {
        SI32 steps, awake, order, awakeNum;
        bool operator==(const After&) const = default;
    };
    // the monster falls asleep on frame 4 (8500 mod 6), takes the change, and meets frame 10
    auto run = [&](const Case& c, bool byFrame, bool* noted) {
        Place(8500, 8500, KIND_WOLF);
        cltCharServer* wolf = Server(8500);
        wolf->LeaveCell();  // a step may have put it into its map's grid
        wolf->SetLife(10);
        EXPECT_TRUE(home.AddUser(wolf)) << c.change;
        main->uiFrame = 4;
        byFrame ? cm->ActionAll() : wolf->CharOrder();
        EXPECT_EQ(wolf->siAwake, 0) << c.change;
        if (byFrame) {
            EXPECT_TRUE(cm->IsNotedDozing(8500)) << c.change;
        }
        const SI32 before = wolf->siStepCount;
        c.apply(*wolf);
        *noted = cm->IsNotedDozing(8500);
        main->uiFrame = 10;
        byFrame ? cm->ActionAll() : wolf->CharOrder();
        After after{wolf->siStepCount - before, wolf->siAwake, wolf->GetCurrentOrder(),
                    cm->GetIDManager()->GetAwakeNum()};
        home.RemoveUser(&player);
        wolf->LeaveCell();
        wolf->SetCurrentOrder(ORDER_WAIT);
        if (wolf->siAwake) {
            wolf->siAwake = 0;
            cm->GetIDManager()->DecAwakeNum();
        }
        return after;
    };
    for (const Case& c : cases) {
        bool noted = false, ignored = false;
        const After byStep = run(c, false, &ignored);
        const After byFrame = run(c, true, &noted);
        EXPECT_TRUE(byFrame == byStep) << c.change << ": steps " << byFrame.steps << "/" << byStep.steps << " awake "
                                       << byFrame.awake << "/" << byStep.awake << " order " << byFrame.order << "/"
                                       << byStep.order;
        EXPECT_EQ(noted, c.noteKept) << c.change;
    }
    // a deleted monster's note goes with it
    Place(8500, 8500, KIND_WOLF);
    cltCharServer* wolf = Server(8500);
    wolf->LeaveCell();
    wolf->SetLife(10);
    ASSERT_TRUE(home.AddUser(wolf));
    main->uiFrame = 4;
    cm->ActionAll();
    ASSERT_TRUE(cm->IsNotedDozing(8500));
    EXPECT_TRUE(cm->DeleteChar(8500));
    EXPECT_FALSE(cm->IsNotedDozing(8500));
    wolf->LeaveCell();
}

TEST_F(CharOrderTest, TheServerAnnouncesTakenOrdersWithCharUniques) {
    Start(PROGRAMMODE_SERVER);
    kinds->GetKindInfo(KIND_WOLF)->uiAtb = ATB_MOVE;
    main->uiFrame = 8500 % 6;
    Place(8500, 8500, KIND_WOLF);
    Place(8501, 9100, KIND_WOLF);  // a char unique apart from its id
    cltCharServer* wolf = Server(8500);
    ASSERT_NE(wolf, nullptr);
    wolf->SetLife(10);
    cm->GetChar(8501)->SetLife(10);
    MakeFoes(wolf, cm->GetChar(8501));
    SentAround sent(wolf, true);
    OrderMove(8500, 4, 5, 0);
    wolf->CharOrder();
    OrderAttack(8500, 8501, 0);
    wolf->CharOrder();
    ASSERT_EQ(sent.size(), 2u);
    sOrder move = NoticeOf(sent[0]);
    EXPECT_EQ(move.siCharUnique, 8500);
    EXPECT_EQ(move.clOrder.uiKind, ORDER_MOVE);
    EXPECT_EQ(move.clOrder.siPlace, PackOrderPlace(4, 5));
    EXPECT_TRUE(sent[0].nearby);
    sOrder attack = NoticeOf(sent[1]);
    EXPECT_EQ(attack.clOrder.uiKind, ORDER_ATTACK);
    EXPECT_EQ(attack.clOrder.siTarget, 9100);
    EXPECT_EQ(wolf->clCurrentOrder.siTarget, 8501);  // the character itself works with the id
    EXPECT_EQ(wolf->GetAttackPhase(), 2);  // on its target's tile: the first swing starts at once
    EXPECT_EQ(wolf->clAttackTarget.siKind, 8501);

    // a stop after an attack on the monster turns into the counter-attack
    wolf->SetRecordedAttacker(8501);
    OrderStop(8500, 0);
    wolf->CharOrder();
    EXPECT_EQ(wolf->GetCurrentOrder(), ORDER_ATTACK);
    EXPECT_EQ(wolf->clCurrentOrder.siTarget, 8501);
    EXPECT_FALSE(wolf->HasRecordedAttacker());
}
