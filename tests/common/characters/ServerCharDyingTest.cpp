// Dying and dead, the magic decision, claims, the call for help and the battle lock of the server
// character.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "common/characters/CharOrders.h"
#include "common/protocol/Msg0200CharState.h"
#include "common/protocol/Msg7100Summon.h"
#include "common/records/KindConstants.h"
#include "common/records/SummonInfo.h"
#include "common/map/cltVillageManager.h"
#include "tests/common/characters/CharTestSupport.h"
#include "tests/support/FakeVillageQueries.h"

namespace {

using namespace chartest;

// Drives the steps of a server character one call at a time, with no game loop behind them: a test
// places characters by id, calls a step such as OnHitBy, RetaliateStep or DeadStep, then reads the
// fields it left and the messages it sent. The state of a hit lies on both sides, in the monster's
// claim and pending hit and in the person's claim, so most tests look at both characters.
class ServerCharDyingTest : public CharTest {
protected:
    void SetUp() override {
        CharTest::SetUp();
        Start(PROGRAMMODE_SERVER);
        // The clock stands still unless a test moves it, so timed checks such as the 20001 of the
        // battle lock are exact.
        main->CurrentClock = 100000;
    }
    // Calling this again with the same id reuses the slot and places the person anew, which the
    // case loops count on. The person id is ten times the character id, so 7 becomes 70. Level and
    // life are written after Place.
    cltCharServer* Person(SI32 id, SI32 level, SI32 x = 10, SI32 y = 10) {
        cltCharServer* p = Server(id) ? Server(id) : AddOwnSlot(id);
        Place(id, id, KIND_HERO, x, y, nullptr, 0, id * 10);
        p->GetPersonInfo()->clIP.clCommon.siLevel = static_cast<SI16>(level);
        p->SetLife(100);
        return p;
    }
    // Placing the same id again gives the next case a new monster. An order or pending hit kept
    // from the case before would spoil the checks that expect none.
    cltCharServer* Monster(SI32 id, SI32 kind = KIND_WOLF, SI32 x = 12, SI32 y = 12) {
        Place(id, id, kind, x, y);
        cltCharServer* m = Server(id);
        m->SetLife(100);
        m->SetCurrentOrder(ORDER_WAIT);
        return m;
    }
    // Type and size are checked on the whole message, header included; the record starts behind
    // the header and is copied out because it need not be aligned there.
    static sMsgCharClaim Claim(const SentAround::Msg& m) {
        sMsgCharClaim c;
        EXPECT_EQ(GetPacketType(m.bytes.data()), GAMEMSG_RESPONSE_CHAR_CLAIM);
        EXPECT_EQ(m.bytes.size(), 9u);
        std::memcpy(&c, m.bytes.data() + kPacketHeaderSize, sizeof c);
        return c;
    }
};

TEST_F(ServerCharDyingTest, TheDyingStepEndsAfterItsCount) {
    // Both settings run on the same id, so the count is set to 0 by hand before each.
    for (bool shortDying : {true, false}) {
        main->SetCountrySwitch(Switch_DyingDelay, shortDying);
        cltCharServer* m = Monster(8500);
        m->siDyingCount = 0;
        SI32 calls = 0;
        while (!m->DyingStep() && calls < 100) ++calls;
        // The loop counts the steps that returned false, so the ending step is added: 17 + 1 = 18
        // with the switch on, 50 + 1 = 51 with it off. The limit of 100 keeps a step that never
        // ends from hanging the test.
        EXPECT_EQ(calls + 1, shortDying ? 18 : 51);
        EXPECT_EQ(m->siDyingCount, 0);
    }
}

// A claim is a pair of links: the monster's siClaimer holds the person and the person's siClaimant
// holds the monster. A person has room for one monster, so the hit on 8501 must also undo the link
// in 8500.
TEST_F(ServerCharDyingTest, APersonHittingASecondMonsterReleasesTheFirst) {
    cltCharServer* p = Person(7, 10);
    cltCharServer* first = Monster(8500);
    cltCharServer* second = Monster(8501, KIND_WOLF, 14, 14);
    first->OnHitBy(7);
    EXPECT_EQ(first->clClaim.siClaimer, 7);
    EXPECT_EQ(p->clClaim.siClaimant, 8500);
    // The hit is stored beside the claim; RetaliateStep reads it later to find whom to answer.
    EXPECT_EQ(first->clPendingHit.siFlag, 1);
    EXPECT_EQ(first->clPendingHit.siId, 7);

    // Watching starts after the first hit, so the one message counted below comes from the second.
    SentAround& aroundFirst = Watch(8500);
    second->OnHitBy(7);
    ASSERT_EQ(aroundFirst.size(), 1u);
    const sMsgCharClaim released = Claim(aroundFirst[0]);
    EXPECT_EQ(released.siCharUnique, 8500);
    // A claimer of 0 in the message tells those around that the monster is free again.
    EXPECT_EQ(released.siClaimer, 0);
    EXPECT_EQ(first->clClaim.siClaimer, 0);
    EXPECT_EQ(second->clClaim.siClaimer, 7);
    EXPECT_EQ(p->clClaim.siClaimant, 8501);

    // another person cannot take a claimed monster
    Person(8, 10, 11, 11);
    second->OnHitBy(8);
    EXPECT_EQ(second->clClaim.siClaimer, 7);
}

TEST_F(ServerCharDyingTest, AnAttackerAboveLevel30DrawsAHelper) {
    // The attributes are assigned, not added, so the dog has just these two: one keeps it from
    // being claimed, the other makes its kind help each other.
    kinds->GetKindInfo(KIND_DOG)->uiAtb = ATB_NOJJIM | ATB_COWORK;
    struct Case {
        SI32 level;
        // The limit is tested from both sides: level 30 draws nobody, level 31 does.
        bool helped;
    } cases[] = {{30, false}, {31, true}};
    // Each case has its own attacker, 7 then 8, so a helper's target cannot be mistaken for one
    // left from the case before.
    SI32 id = 7;
    for (const Case& c : cases) {
        Person(id, c.level);
        cltCharServer* hit = Monster(8600, KIND_DOG);
        cltCharServer* helper = Monster(8601, KIND_DOG, 16, 16);
        // The hit dog stands at (12, 12). The helper is 4 tiles off on each axis, this one 18, too
        // far to be called.
        cltCharServer* far = Monster(8602, KIND_DOG, 30, 30);
        hit->OnHitBy(static_cast<SI16>(id));
        EXPECT_EQ(hit->clClaim.siClaimer, 0) << "a kind that is never claimed";
        EXPECT_EQ(helper->clReservedOrder.uiKind == ORDER_ATTACK, c.helped) << c.level;
        if (c.helped) { EXPECT_EQ(helper->clReservedOrder.siTarget, id); }
        EXPECT_NE(far->clReservedOrder.uiKind, ORDER_ATTACK);
        ++id;
    }
}

TEST_F(ServerCharDyingTest, AHitByNoLiveCharacterChangesNothing) {
    cltCharServer* m = Monster(8500);
    // A live person of level 50 stands near but is none of the attackers below, so the monster
    // must not pick on him instead.
    Person(7, 50);
    Monster(8501)->SetLife(0);
    // The ids are zero, a negative one, a character that is placed but has no life, and one that
    // was never placed.
    for (SI16 attacker : {SI16{0}, SI16{-1}, SI16{8501}, SI16{9999}}) {
        m->OnHitBy(attacker);
        EXPECT_EQ(m->clPendingHit.siFlag, 0) << attacker;
        EXPECT_EQ(m->clClaim.siClaimer, 0) << attacker;
    }
}

TEST_F(ServerCharDyingTest, TheBattleLockHoldsOnlyOnBattleMaps) {
    cltMapManager* maps = MainManager<cltMapManager>(main.get());
    sMapInfoColumns cols = {};
    cols.siMapType = 1;
    cols.siPKField = 1;
    // Both maps get the same columns, so the different answer for 158 comes from its index and not
    // from its type.
    for (SI32 m : {kMapIndex, 158}) maps->SetMapInfo(m, cols);
    cltCharServer* p = Person(7, 10);
    p->SetLastHitClock();
    EXPECT_TRUE(p->IsInBattle());
    // Only the map index changes here; the clock of the last hit stays as it was.
    p->GetPersonInfo()->clBI.siMapIndex = 158;
    EXPECT_FALSE(p->IsInBattle()) << "the start village right after a hit";
    // Back on the battle map, elapsed time is the one thing left that can end the lock.
    p->GetPersonInfo()->clBI.siMapIndex = kMapIndex;
    main->CurrentClock += 20001;
    EXPECT_FALSE(p->IsInBattle());
}

TEST_F(ServerCharDyingTest, ASummonDecidesOnMagicLessOftenThanAMonster) {
    kinds->GetKindInfo(KIND_DOG)->siMagicKind = 39;  // the heal: its step stamps its clock when it runs
    sCharIdentity summon;
    // The upper 16 bits carry the owner's character id and the lower ones the place in the owner's
    // summon list, here owner 7 and place 0.
    summon.Set(IDENTITY_SUMMON, 7 << 16, 70);
    struct Case {
        bool summon;
        int draw;
        bool runs;
    } cases[] = {{true, 1, false}, {true, 2, false}, {true, 5, true}, {false, 1, false}, {false, 2, true}};
    for (const Case& c : cases) {
        Place(8700, 8700, KIND_DOG, 12, 12, c.summon ? &summon : nullptr);
        cltCharServer* m = Server(8700);
        // Cleared before each case, so a clock other than 0 afterwards proves that the heal ran in
        // this one.
        m->dwHealerClock = 0;
        platform::ScriptGameRand({c.draw});
        m->TryMonsterAction();
        EXPECT_EQ(m->dwHealerClock != 0, c.runs) << c.summon << " " << c.draw;
    }
    // persons never decide
    cltCharServer* p = Person(7, 10);
    platform::ScriptGameRand({0});
    EXPECT_FALSE(p->TryMonsterAction());
}

TEST_F(ServerCharDyingTest, ADeadSummonIsMarkedDeadInItsOwnersList) {
    cltCharServer* owner = Person(7, 40);
    // The owner's client must be listening before DeadStep, which sends the messages checked
    // below.
    OwnClient own(owner);
    sSummon* record = owner->GetPersonInfo()->clSummonInfo.GetSummon(1);
    ASSERT_NE(record, nullptr);
    record->Set(55, KIND_DOG, "Rex", 1, 2, 0, 0, 0, 0, nullptr, nullptr);
    sCharIdentity identity;
    identity.Set(IDENTITY_SUMMON, (7 << 16) | 1, 70);
    // The identity names owner 7 and list place 1, the record filled above; this is how the dead
    // summon leads back to its entry.
    Place(8800, 8800, KIND_DOG, 12, 12, &identity);
    // The owner also holds the summon's unique id. DeadStep has to clear it, or the owner would
    // still point at a dead character.
    owner->SetChildSummonUnique(8800);
    cltCharServer* s = Server(8800);
    ASSERT_EQ(s->GetParentCharId(), 7);
    s->SetLife(0);
    s->DeadStep();
    EXPECT_EQ(record->uiValueA, 3);
    EXPECT_EQ(record->clIP.siLife, 0);
    EXPECT_EQ(owner->GetChildSummonUnique(), 0);
    std::vector<UI16> types = own.Types();
    // The order counts: the updated summon record goes out first, then the pair message.
    EXPECT_EQ(types, (std::vector<UI16>{GAMEMSG_RESPONSE_SUMMONUPDATE, GAMEMSG_RESPONSE_CHAR_PAIR2}));
    EXPECT_EQ(own.All()[0].size(), 101u);
    EXPECT_EQ(own.All()[1].size(), 11u);
}

// A pull by a direction code moves one tile onto an open one; a blocked tile or an unknown code
// moves nothing (the code reported), and the answer is always 1.
TEST_F(ServerCharDyingTest, APullMovesOneTileByItsDirectionCode) {
    const struct {
        SI32 direction, dx, dy;
    } cases[] = {{1, 0, 1}, {4, -1, 0}, {5, -1, 1}, {16, 0, -1}, {20, -1, -1}, {64, 1, 0}, {65, 1, 1}, {80, 1, -1}, {3, 0, 0}};
    // The kind's block type feeds the mask that tiles are tested against. Without it the blocked
    // tile at the end would stop nobody.
    kinds->GetKindInfo(KIND_HERO)->siBlock = BLOCK_NORMAL;
    cltCharServer* p = Person(7, 10);
    ASSERT_NE(p->GetBlockMask() & BLOCK_NORMAL, 0u) << "kept off open ground";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction);
        // Each case starts from (10, 10) again, as the pull before has moved the person.
        p->MoveToTile(10, 10);
        EXPECT_EQ(p->CharPull(c.direction), 1);
        EXPECT_EQ(p->GetX(), 10 + c.dx);
        EXPECT_EQ(p->GetY(), 10 + c.dy);
    }
    p->MoveToTile(10, 10);
    map->SetCollision(10, 11, BLOCK_NORMAL);
    EXPECT_EQ(p->CharPull(1), 1);
    EXPECT_EQ(p->GetY(), 10) << "a blocked tile";
}

// The free tile beside the character is the first of the eight from the upper left; the nearest
// within 4 is the closest open one, the first of equal distance.
TEST_F(ServerCharDyingTest, TheFreeTilesAroundTheCharacter) {
    kinds->GetKindInfo(KIND_HERO)->siBlock = BLOCK_NORMAL;
    cltCharServer* p = Person(7, 10);
    ASSERT_NE(p->GetBlockMask() & BLOCK_NORMAL, 0u) << "kept off open ground";
    SI32 x = 0, y = 0;
    ASSERT_TRUE(p->FindFreeTileNext(x, y));
    EXPECT_EQ(std::pair(x, y), std::pair(9, 9));
    // Closes the ring of eight and leaves the centre open, which parts the two searches: one looks
    // at neighbours alone, the other also takes the character's own tile.
    for (SI32 dy = -1; dy <= 1; ++dy)
        for (SI32 dx = -1; dx <= 1; ++dx)
            if (dx != 0 || dy != 0) map->SetCollision(10 + dx, 10 + dy, BLOCK_NORMAL);
    EXPECT_FALSE(p->FindFreeTileNext(x, y));
    ASSERT_TRUE(p->FindNearestFreeTile(x, y));
    EXPECT_EQ(std::pair(x, y), std::pair(10, 10)) << "its own tile, at distance 0";
    map->SetCollision(10, 10, BLOCK_NORMAL);
    ASSERT_TRUE(p->FindNearestFreeTile(x, y));
    // The distance is squared: two tiles up gives 0 + 2 * 2 = 4. (8, 10), (12, 10) and (10, 12)
    // are as far, and the upper row wins.
    EXPECT_EQ(std::pair(x, y), std::pair(10, 8)) << "distance 4: (10, 8) comes first of the four";
}

}  // namespace

TEST_F(ServerCharDyingTest, AHitMonsterTurnsOnItsAttacker) {
    for (SI32 k : {KIND_HERO, KIND_WOLF}) {
        kinds->GetKindInfo(k)->uiAtb |= ATB_ATTACK | ATB_MOVE;
        kinds->GetKindInfo(k)->clCharAniManager.Add(ANITYPE_ATTACK, 0, nullptr, 0, 4, 2, 0, 0, 0, 0, 0, 0, 0);
    }
    // Each prepare runs between the hit and the answer, so the hit is stored by a healthy monster
    // and the change must be noticed by RetaliateStep itself. A null prepare changes nothing.
    struct Case {
        const char* what;
        void (*prepare)(cltCharServer* monster);
        bool retaliates;
    } cases[] = {
        {"a plain monster", nullptr, true},
        {"a dead one", [](cltCharServer* m) { m->SetLife(0); }, false},
        {"one at a person already", [](cltCharServer* m) { m->clAttackTarget.siKind = 8; }, false},
        {"one in its dying", [](cltCharServer* m) { m->uiBusy = 1; }, false},
    };
    for (const Case& c : cases) {
        cltCharServer* p = Person(7, 10);
        // Attacker and monster are put on different sides.
        p->clStatus.siValue1 = SIDE_A;
        cltCharServer* m = Monster(8500);
        m->clStatus.siValue1 = SIDE_B;
        m->OnHitBy(7);
        if (c.prepare) c.prepare(m);
        m->RetaliateStep();
        EXPECT_EQ(m->clReservedOrder.uiKind == ORDER_ATTACK && m->clReservedOrder.siTarget == 7, c.retaliates) << c.what;
        // An answered hit is used up, while one that was not answered stays pending.
        EXPECT_EQ(m->clPendingHit.siFlag == 0, c.retaliates) << c.what;
    }
    // an attacker gone meanwhile is not answered
    cltCharServer* m = Monster(8500);
    m->OnHitBy(7);
    // Person 7 is alive when the hit is stored and dead when it is answered, so the attacker has
    // to be looked up again at the answer.
    Server(7)->SetLife(0);
    m->RetaliateStep();
    EXPECT_NE(m->clReservedOrder.uiKind, ORDER_ATTACK);
}

// A claim ends in two ways: too many frames since the hit, or a claimer whose own link names
// another monster. The hit comes at frame 1000, so the claim still holds at 1140 and ends at 1141.
TEST_F(ServerCharDyingTest, TheStatusStepEndsAStaleClaim) {
    struct Case {
        const char* what;
        UI32 frames;
        bool claimerTurned;
        bool released;
    } cases[] = {{"140 frames on", 140, false, false},
                 {"141 frames on", 141, false, true},
                 {"a claimer at another monster", 1, true, true}};
    for (const Case& c : cases) {
        main->uiFrame = 1000;
        cltCharServer* p = Person(7, 10);
        cltCharServer* m = Monster(8500);
        m->OnHitBy(7);
        ASSERT_EQ(m->clClaim.siClaimer, 7) << c.what;
        // One frame on, age cannot be the cause; the person's link to 8501 alone breaks the claim.
        if (c.claimerTurned) p->clClaim.siClaimant = 8501;
        main->uiFrame += c.frames;
        SentAround& around = Watch(8500);
        m->StatusStep();
        EXPECT_EQ(m->clClaim.siClaimer == 0, c.released) << c.what;
        EXPECT_EQ(around.size(), c.released ? 1u : 0u) << c.what;
        // The person's link is checked just where it still named this monster. In the turned case
        // it belongs to 8501.
        if (c.released && !c.claimerTurned) { EXPECT_EQ(p->clClaim.siClaimant, 0) << c.what; }
    }
}

TEST_F(ServerCharDyingTest, AFallenGuardianLeavesItsVillage) {
    auto* villages = main->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager);
    villages->AddVillage(3, "Three", 5, 5, 0, 0, false, false);
    testsupport::FakeVillageQueries queries;
    std::vector<std::pair<SI32, bool>> ended;
    queries.endGuardian = [&](SI32 village, bool castle) { ended.push_back({village, castle}); };
    for (UI8 identity : {UI8{1}, UI8{2}}) {
        sCharIdentity guardian;
        guardian.Set(identity, 0);
        Place(8500, 8500, KIND_DOG, 12, 12, &guardian);
        // The home village is what ties the guardian to village 3.
        Server(8500)->GetPersonInfo()->clBI.siHomeVillage = 3;
        cltVillageInfo* info = villages->GetVillage(3);
        // Both posts hold the same id, so clearing the right one must rest on the guardian's
        // identity: 1 for the castle post, 2 for the other.
        info->siCastleId = info->siGodId = 8500;
        // The clock differs per case, 200001 and 200002, so each death clock shows which death
        // wrote it.
        main->CurrentClock = 200000 + identity;
        Server(8500)->DeadStep();
        const bool castle = identity == 1;
        EXPECT_EQ(castle ? info->siCastleId : info->siGodId, 0);
        EXPECT_EQ(castle ? info->siGodId : info->siCastleId, 8500) << "the other guardian stands";
        EXPECT_EQ(castle ? info->uiCastleDeathClock : info->uiGodDeathClock, 200000u + identity);
    }
    EXPECT_EQ(ended, (std::vector<std::pair<SI32, bool>>{{3, true}, {3, false}}));
}
