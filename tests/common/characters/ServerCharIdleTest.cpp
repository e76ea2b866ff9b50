// The idle decisions of the server's monsters and summons: who is attacked, the wander, the follow
// of the group's leader and the working summons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "common/characters/CharOrders.h"
#include "common/characters/cltGuardSpawner.h"
#include "common/protocol/Msg0200CharState.h"
#include "common/records/KindConstants.h"
#include "tests/common/characters/CharTestSupport.h"
#include "tests/support/FakeVillageQueries.h"

namespace {

using namespace chartest;

// The decision is (draw + id) mod 25, so id 8501 would turn a draw of 20 into decision 21.
// Monsters whose draw matters therefore get 8500 plus a multiple of 25, or have their draw
// corrected as in the group test.
constexpr SI32 kMonster = 8500;  // 8,500 mod 25 is 0: a draw of d gives decision d

// Person and Monster put two opposed sides on the test map, Idle scripts the random numbers and
// runs one IdleStep, and Attacks and ExpectMove read the outcome from clReservedOrder. A decision
// is looked for there, not in the current order, so a test that runs several decisions on one
// character has to clear the reserved order wherever a leftover could pass for a new result.
class ServerCharIdleTest : public CharTest {
protected:
    void SetUp() override {
        CharTest::SetUp();
        Start(PROGRAMMODE_SERVER);
        main->CurrentClock = 100000;
        for (SI32 k : {KIND_HERO, KIND_WOLF, KIND_DOG, KIND_BOMB}) {
            // The flags are added with OR, so a kind keeps the attributes it already has. Tests
            // change these same kind records further, and a test that needs an exact set of flags
            // must assign it.
            cltKindInfo* kind = kinds->GetKindInfo(k);
            kind->uiAtb |= ATB_ATTACK | ATB_MOVE;
            kind->clCharAniManager.Add(ANITYPE_ATTACK, 0, nullptr, 0, 4, 2, 0, 0, 0, 0, 0, 0, 0);
        }
    }
    // A person of the side the monsters fight, set up afresh in its slot.
    cltCharServer* Person(SI32 id, SI32 level, SI32 x, SI32 y) {
        // A slot is added the first time an id is used; a later call with the same id sets the
        // existing slot up again.
        cltCharServer* p = Server(id);
        if (!p) p = AddOwnSlot(id);
        // The person id is ten times the slot id, so slot 7 holds person 70 and a mix-up of the
        // two ids shows in a test.
        Place(id, id, KIND_HERO, x, y, nullptr, 0, id * 10);
        p->GetPersonInfo()->clIP.clCommon.siLevel = static_cast<SI16>(level);
        p->SetLife(100);
        p->clStatus.siValue1 = SIDE_A;
        p->PlaceOnMap();
        return p;
    }
    // Place comes before Server because no slot is added by hand here, unlike in Person. SIDE_B
    // sets the monster against the persons of SIDE_A, and a slot used before starts again with
    // life 100 and a waiting order.
    cltCharServer* Monster(SI32 id, SI32 kind, SI32 x, SI32 y) {
        Place(id, id, kind, x, y);
        cltCharServer* m = Server(id);
        m->SetLife(100);
        m->clStatus.siValue1 = SIDE_B;
        m->SetCurrentOrder(ORDER_WAIT);
        m->PlaceOnMap();
        return m;
    }
    // The idle decision of the draw.
    SI32 Idle(cltCharServer* c, SI32 draw, std::vector<int> more = {}) {
        // The draw goes in front because the decision takes the first random number; the numbers
        // in more are left for what the decision then does. Idle(wolf, 0, {0, 20}) scripts 0, 0,
        // 20: decision 0, then the two offsets of a wander.
        more.insert(more.begin(), draw);
        platform::ScriptGameRand(more);
        return c->IdleStep();
    }
    static bool Attacks(const cltCharServer* c, SI32 target) {
        return c->clReservedOrder.uiKind == ORDER_ATTACK && c->clReservedOrder.siTarget == target;
    }
    // The goal is packed into the one field siPlace, so both coordinates are unpacked before they
    // are compared. The order is a parameter because farming and mining carry their tile the same
    // way.
    static void ExpectMove(const cltCharServer* c, UI8 order, SI32 x, SI32 y) {
        EXPECT_EQ(c->clReservedOrder.uiKind, order);
        EXPECT_EQ(OrderPlaceX(c->clReservedOrder.siPlace), x);
        EXPECT_EQ(OrderPlaceY(c->clReservedOrder.siPlace), y);
    }
};

TEST_F(ServerCharIdleTest, APersonTakesNoDecisionAndASelfBombEndsItselfWaitingOrStriking) {
    cltCharServer* p = Person(7, 30, 10, 10);
    EXPECT_EQ(Idle(p, 0), 0);
    EXPECT_EQ(p->clReservedOrder.uiKind, ORDER_WAIT);

    kinds->GetKindInfo(KIND_BOMB)->uiAtb |= ATB_WAITSELFBOMB;
    // idle with the waiting kind, or at the swing's end of an attack of type 16 (self-destruct)
    for (const bool idle : {true, false}) {
        // Two ids and two rows of the map keep the second monster clear of the first one's slot,
        // tile and watched messages.
        const SI32 id = idle ? kMonster : kMonster + 1;
        cltCharServer* bomb = Monster(id, idle ? KIND_BOMB : KIND_WOLF, 20, 20 + (idle ? 0 : 2));
        SentAround& around = Watch(id);
        if (idle) {
            // IdleStep is called directly, with no draw scripted for it: the waiting bomb does not
            // depend on the decision drawn.
            EXPECT_EQ(bomb->IdleStep(), 1);
        } else {
            bomb->clParam.siAttackType = 16;
            bomb->SetAttackTarget(7, false);
            // The step equal to its limit puts the animation at the end of the swing, and
            // uiStrikeDone at 0 says that this swing has not struck yet.
            bomb->clAni.siAniStep = bomb->clAni.siStepLimit = 2;
            bomb->uiStrikeDone = 0;
            bomb->Strike();
        }
        EXPECT_EQ(bomb->GetLife(), 0) << idle;
        ASSERT_EQ(around.Types(), (std::vector<UI16>{GAMEMSG_RESPONSE_CHAR_LIFE})) << idle;
        const std::vector<UI8>& m = around[0].bytes;
        ASSERT_EQ(m.size(), kPacketHeaderSize + msg252::kSize + 4u) << idle;
        SI16 unique = 0;
        std::memcpy(&unique, m.data() + kPacketHeaderSize + msg252::kCharUnique, 2);
        EXPECT_EQ(unique, id) << idle;
        // After the two bytes of the id the rest of the message is zero, the life told to the
        // others included.
        EXPECT_TRUE(std::all_of(m.begin() + kPacketHeaderSize + 2, m.end(), [](UI8 b) { return b == 0; })) << idle;
    }
}

TEST_F(ServerCharIdleTest, AMonsterLooksForATargetWithinItsKindsRange) {
    kinds->GetKindInfo(KIND_WOLF)->siSearchRange = 3;
    cltCharServer* wolf = Monster(kMonster, KIND_WOLF, 20, 20);
    // The person is 3 tiles off in x and 3 in y, the corner of the range. It is found, so the
    // range is a square and not a circle, whose radius would have to be above 4.
    Person(7, 30, 23, 17);
    Idle(wolf, 1);  // the heal decision looks for nobody
    EXPECT_FALSE(Attacks(wolf, 7));
    Idle(wolf, 0);
    EXPECT_TRUE(Attacks(wolf, 7));

    // one tile further is out of sight; a kind without a range looks only as a guard or war monster
    cltCharServer* far = Monster(kMonster + 1, KIND_WOLF, 27, 17);
    // From x 27 to x 23 is 4 tiles, one more than the range of 3.
    EXPECT_FALSE(far->FindTarget(3));
    kinds->GetKindInfo(KIND_DOG)->siSearchRange = 0;
    // The person stands one tile away diagonally, so distance is not what keeps the dog from
    // attacking. The id 8525 leaves remainder 0, which keeps the draw of 0 at decision 0.
    cltCharServer* dog = Monster(kMonster + 25, KIND_DOG, 22, 18);
    Idle(dog, 0, {5, 5});
    EXPECT_FALSE(Attacks(dog, 7));
}

TEST_F(ServerCharIdleTest, TheSparedTargets) {
    testsupport::FakeVillageQueries villages;
    const SI32 doll = 6;  // KIND_DOG stands for the doll in the name table below
    main->hashValues["KIND_HINADOLL"] = doll;
    // The doll stands in village 3 alone, so the row with home village 4 shows that the village is
    // checked and not just the doll's kind.
    villages.hasEventStatue = [&](SI32 village, SI32 kind) { return village == 3 && kind == doll; };
    // One row per rule: atb is added to the wolf's kind, mode becomes the wolf's siAIMode, and
    // prepare, where given, changes the person after it has been set up.
    struct Case {
        const char* what;
        SI32 level;
        UI32 atb;
        SI16 mode;
        void (*prepare)(cltCharServer*);
        bool attacked;
    } cases[] = {
        {"a plain person", 10, 0, 0, nullptr, true},
        {"a weak person and a kind that spares the weak", 19, ATB_WEAKENEMYNOATTACK, 0, nullptr, false},
        {"level 20 is no longer weak", 20, ATB_WEAKENEMYNOATTACK, 0, nullptr, true},
        {"a group member spares the weak", 19, 0, cltCharServer::kGroupMemberMode, nullptr, false},
        {"a farmer, by a group member", 40, 0, cltCharServer::kGroupMemberMode,
         [](cltCharServer* p) { p->SetCurrentOrder(ORDER_FARM); }, false},
        {"a farmer, by any other", 40, 0, 0, [](cltCharServer* p) { p->SetCurrentOrder(ORDER_FARM); }, true},
        {"a resident of a village with the doll", 40, 0, 0,
         [](cltCharServer* p) { p->GetPersonInfo()->clBI.siHomeVillage = 3; }, false},
        {"a resident of another village", 40, 0, 0,
         [](cltCharServer* p) { p->GetPersonInfo()->clBI.siHomeVillage = 4; }, true},
        {"the no-first-attack state", 40, 0, 0, [](cltCharServer* p) { p->bNoFirstAttack = 1; }, false},
        {"buff 9", 40, 0, 0, [](cltCharServer* p) { p->GetPersonInfo()->clBI.clBufInfo.SetBuf(0, 9, 10, 0, 0); }, false},
        {"buff 8", 40, 0, 0, [](cltCharServer* p) { p->GetPersonInfo()->clBI.clBufInfo.SetBuf(0, 8, 10, 0, 0); }, true},
        {"an open shop, by a group member", 40, 0, cltCharServer::kGroupMemberMode,
         [](cltCharServer* p) { p->uiPersonalShop[0] = 1; }, false},
        {"an open shop, by any other", 40, 0, 0, [](cltCharServer* p) { p->uiPersonalShop[0] = 1; }, true},
        {"both shop flags", 40, 0, 0, [](cltCharServer* p) { p->uiPersonalShop[0] = p->uiPersonalShop[1] = 1; }, false},
    };
    SI32 id = 7;
    for (const Case& c : cases) {
        // The flags are assigned, not added, so that the sparing flag of one row does not reach
        // the next.
        kinds->GetKindInfo(KIND_WOLF)->uiAtb = ATB_ATTACK | ATB_MOVE | c.atb;
        cltCharServer* wolf = Monster(kMonster, KIND_WOLF, 20, 20);
        wolf->siAIMode = c.mode;
        cltCharServer* p = Person(id, c.level, 21, 21);
        if (c.prepare) c.prepare(p);
        EXPECT_EQ(wolf->FindTarget(2), c.attacked) << c.what;
        // The id is new in each row, so an attack order left on the wolf from an earlier row
        // cannot count as an attack on this person.
        EXPECT_EQ(Attacks(wolf, id), c.attacked) << c.what;
        // Off the map, this person cannot be found in place of the next one, who stands on the
        // same tile. The fresh id does the same for shop flags, buffs and states set by prepare.
        p->RemoveFromMap();
        ++id;
    }
}

TEST_F(ServerCharIdleTest, TheScanTakesTheFirstCandidateRowByRow) {
    kinds->GetKindInfo(KIND_WOLF)->uiAtb |= ATB_WEAKENEMYNOATTACK;
    cltCharServer* wolf = Monster(kMonster, KIND_WOLF, 20, 20);
    Person(7, 5, 19, 18);   // the first row, but spared
    Person(8, 40, 22, 19);  // the second row
    Person(9, 40, 18, 19);  // the second row, further left: first
    // The scan of range 2 starts at (18, 18) and goes along each row. Persons 8 and 9 are both two
    // tiles away in x and one in y, so distance does not decide between them, and 9 was added
    // last, so neither does the order of ids.
    EXPECT_TRUE(wolf->FindTarget(2));
    EXPECT_TRUE(Attacks(wolf, 9));
}

TEST_F(ServerCharIdleTest, TheWanderNeedsItsStatusAndWalksBackToItsArea) {
    cltCharServer* wolf = Monster(kMonster, KIND_WOLF, 20, 20);
    platform::ScriptGameRand({0, 20});
    EXPECT_FALSE(wolf->Wander()) << "no status bit 1";
    wolf->clStatus.siStatus |= 1;
    platform::ScriptGameRand({0, 20});
    EXPECT_TRUE(wolf->Wander());
    // A wander goes to the position plus 10 minus the draw: x is 20 + 10 - 0 = 30 and y is 20 + 10
    // - 20 = 10.
    ExpectMove(wolf, ORDER_STRAIGHTMOVE, 30, 10);
    platform::ScriptGameRand({0, 0});
    // With a draw of 0 the goal's x is 35 + 10 = 45, past the map's edge, while y would be 30 and
    // still inside it.
    wolf->SetX(35);
    EXPECT_FALSE(wolf->Wander()) << "off the 40-tile map";

    // the server finds no monster inside its area: back to the area's point
    wolf->SetX(20);
    wolf->siSpawnArea = 2;
    wolf->siSpawnAreaX = 5, wolf->siSpawnAreaY = 6;
    EXPECT_TRUE(wolf->Wander());
    // The way back is an ORDER_MOVE to the point itself, not the ORDER_STRAIGHTMOVE of a wander.
    ExpectMove(wolf, ORDER_MOVE, 5, 6);

    // a spawned member that stays does not wander at decision 0, a held one stops there too
    wolf->siSpawnArea = -1;
    wolf->siAIMode = cltCharServer::kGroupMemberMode;
    wolf->bStay = wolf->bHold = 1;
    // The walk back to (5, 6) is still reserved; without this the check for a waiting order would
    // see it.
    wolf->clReservedOrder.Init();
    Idle(wolf, 0, {0, 20});
    EXPECT_EQ(wolf->clReservedOrder.uiKind, ORDER_WAIT);
    // bStay remains 1, so it was bHold that stopped the wander above.
    wolf->bHold = 0;
    Idle(wolf, 0, {0, 20});  // no group: it wanders
    ExpectMove(wolf, ORDER_STRAIGHTMOVE, 30, 10);
}

TEST_F(ServerCharIdleTest, AFollowerFarAwayIsWarpedBesideItsLeader) {
    cltCharServer* leader = Monster(kMonster + 1, KIND_WOLF, 10, 10);
    struct Case {
        SI32 x;
        bool warped, walks;
    } cases[] = {{19, true, false}, {17, false, true}, {14, false, true}, {13, false, false}};
    // The leader is at x 10. At 19 the follower is warped, at 17 and 14 it walks, and at 13 it is
    // near enough to stay where it is.
    for (const Case& c : cases) {
        cltCharServer* follower = Monster(kMonster, KIND_WOLF, c.x, 10);
        follower->clReservedOrder.Init();
        // The goal is the leader's position plus 1 minus the draw: 10 + 1 - 0 = 11 and 10 + 1 - 2
        // = 9.
        platform::ScriptGameRand({0, 2});  // the goal (11, 9)
        EXPECT_EQ(follower->FollowLeader(leader->GetId()), c.warped || c.walks) << c.x;
        if (c.warped) {
            // The warp is held to within 5 tiles of the goal, not to the goal's own tile; the map
            // must then know the follower at its new place.
            EXPECT_LE(std::abs(follower->GetX() - 11), 5) << c.x;
            EXPECT_LE(std::abs(follower->GetY() - 9), 5) << c.x;
            EXPECT_EQ(map->GetCharAt(follower->GetX(), follower->GetY()), follower->GetId());
        } else {
            EXPECT_EQ(follower->GetX(), c.x);
        }
        if (c.walks) { ExpectMove(follower, ORDER_MOVE, 11, 9); }
        else if (!c.warped) { EXPECT_EQ(follower->clReservedOrder.uiKind, ORDER_WAIT) << c.x; }
        follower->RemoveFromMap();
    }
    // At x 17 the follower would walk, so the refusals below come from the leader: one without
    // life, then the id 0.
    cltCharServer* follower = Monster(kMonster, KIND_WOLF, 17, 10);
    leader->SetLife(0);
    EXPECT_FALSE(follower->FollowLeader(leader->GetId()));
    EXPECT_FALSE(follower->FollowLeader(0));
}

TEST_F(ServerCharIdleTest, AGroupMemberFollowsItsLeaderAndTheLeaderCallsTheGroup) {
    // The spawner makes its monsters through this callback. Ids go up by 25, so every guard keeps
    // remainder 0 and its draw is its decision.
    auto* guards = main->Install(MainManagerMember<cltGuardSpawner>(), new cltGuardSpawner([this](SI32 kind, SI32, SI32, SI32 x, SI32 y, const sCharStatus&) {
        static SI32 next = kMonster;
        const SI32 id = next;
        next += 25;
        Monster(id, kind, x, y);
        return id;
    }));
    const SI32 kindList[5] = {KIND_WOLF, 0, 0, 0, 0};
    const SI32 levels[5] = {10, 0, 0, 0, 0};
    const SI32 weights[5] = {10, 0, 0, 0, 0};
    ASSERT_TRUE(guards->Configure(1, kMapIndex, 10, 10, 0, kindList, levels, weights));
    platform::ScriptGameRand(std::vector<int>(15, 0));
    guards->Spawn(1);
    platform::ScriptGameRand({1});
    guards->ChooseLeader(1);
    const cltGuardMembers& members = guards->GetMembers(1);
    const SI32 leaderId = members.siLeader;
    ASSERT_NE(leaderId, 0);
    cltCharServer* leader = Server(leaderId);
    // The leader may be either of the first two members, so the other one is taken as the
    // follower.
    cltCharServer* member = Server(members.siMember[0] == leaderId ? members.siMember[1] : members.siMember[0]);
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->siAIMode, cltCharServer::kGroupMemberMode);

    // decision 20: a member away from its leader walks back
    member->RemoveFromMap();
    member->SetX(15);
    member->PlaceOnMap();
    // The draw that gives decision 20 for any id: 8501 would need 20 + 24 = 44, and 8501 + 44 =
    // 8545 leaves 20. The ids spawned here leave 0, so the draw is 20.
    const SI32 draw = 20 + (25 - member->GetId() % 25) % 25;
    // Draws of 1 and 1 cancel the plus 1 of the goal, which is then the leader's own tile.
    Idle(member, draw, {1, 1});
    ExpectMove(member, ORDER_MOVE, leader->GetX(), leader->GetY());
    member->bHold = 1;
    member->clReservedOrder.Init();
    Idle(member, draw, {1, 1});
    EXPECT_EQ(member->clReservedOrder.uiKind, ORDER_WAIT) << "held";

    // the leader's decision 20 calls the others to a member's target
    cltCharServer* p = Person(7, 40, 12, 12);
    member->SetCurrentOrder(ORDER_ATTACK);
    // The id of the member's target is kept in siKind of clAttackTarget; together with the attack
    // order it is what the leader finds.
    member->clAttackTarget.siKind = static_cast<SI16>(p->GetId());
    Idle(leader, 20 + (25 - leader->GetId() % 25) % 25);
    EXPECT_TRUE(Attacks(leader, 7));
}

TEST_F(ServerCharIdleTest, AWorkingSummonJoinsItsOwnersWork) {
    kinds->GetKindInfo(KIND_DOG)->uiAtb |= ATB_FARM | ATB_MINE;
    cltCharServer* owner = Person(7, 40, 10, 10);
    sCharIdentity identity;
    // The high half of the second value is the owner's slot, 7, and 70 is the owner's person id.
    // SetChildSummonUnique below makes the link in the other direction.
    identity.Set(IDENTITY_SUMMON, 7 << 16, 70);
    Place(kMonster, kMonster, KIND_DOG, 12, 12, &identity);
    cltCharServer* dog = Server(kMonster);
    dog->SetLife(100);
    owner->SetChildSummonUnique(kMonster);
    struct Case {
        UI8 ownerOrder;
        UI8 summonOrder;
    } cases[] = {{ORDER_WAIT, ORDER_WAIT}, {ORDER_FARM, ORDER_FARM}, {ORDER_MINE, ORDER_MINE}};
    for (const Case& c : cases) {
        owner->SetCurrentOrder(c.ownerOrder);
        dog->clReservedOrder.Init();
        Idle(dog, 10);
        EXPECT_EQ(dog->clReservedOrder.uiKind, c.summonOrder) << int{c.ownerOrder};
        // The summon is sent to its owner's tile, (10, 10), not to its own at (12, 12).
        if (c.summonOrder != ORDER_WAIT) ExpectMove(dog, c.summonOrder, 10, 10);
    }
    // a summon of a kind that does not work stays
    kinds->GetKindInfo(KIND_DOG)->uiAtb &= ~static_cast<UI32>(ATB_FARM | ATB_MINE);
    Place(kMonster, kMonster, KIND_DOG, 12, 12, &identity);
    dog->clReservedOrder.Init();
    Idle(dog, 10);
    EXPECT_EQ(dog->clReservedOrder.uiKind, ORDER_WAIT);
}

}  // namespace
