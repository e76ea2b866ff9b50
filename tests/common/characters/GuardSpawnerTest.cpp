/*
 * Tests how guard groups are configured, filled, given a leader, called to help and refilled. The
 * spawner gets a callback that notes each request in made and places a real server character, so a
 * test can compare the request with the group's slots and the character's spawn fields. A test
 * calls StartServer, configures a group, and scripts the random values before a call that draws.
 * Values are used up in order, so a script has to follow the draws slot by slot, and a slot left
 * empty takes fewer of them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "NLib/Managers.h"
#include "common/characters/CharOrders.h"
#include "common/characters/cltGuardSpawner.h"
#include "common/protocol/Msg0200Char.h"
#include "tests/common/characters/CharTestSupport.h"

using namespace chartest;

namespace {

// The arguments of one creation request; the status passed along is not kept.
struct Made {
    SI32 kind, map, level, x, y;
};

class GuardSpawnerTest : public CharTest {
protected:
    void StartServer() {
        Start(PROGRAMMODE_SERVER);
        for (SI32 k : {KIND_HERO, KIND_WOLF, KIND_DOG}) {
            cltKindInfo* kind = kinds->GetKindInfo(k);
            kind->uiAtb |= ATB_ATTACK | ATB_MOVE;
            kind->clCharAniManager.Add(ANITYPE_ATTACK, 0, nullptr, 0, 4, 2, 0, 0, 0, 0, 0, 0, 0);
        }
        // The callback has to place the character before it returns the id, because the spawner
        // stores the id in the group's slot and writes the spawn fields of that character.
        guards = main->Install(MainManagerMember<cltGuardSpawner>(),
                               new cltGuardSpawner([this](SI32 kind, SI32 mapIndex, SI32 level, SI32 x, SI32 y,
                                                          const sCharStatus&) {
                                   made.push_back({kind, mapIndex, level, x, y});
                                   // Ids follow the order of creation, not the slots: an empty
                                   // slot uses none, so the member in slot 4 can have the fourth
                                   // id, 8503.
                                   const SI32 id = nextId++;
                                   cltCharCommon* c = Place(id, id, kind, x, y);
                                   c->SetLife(50);
                                   // Puts guards on the side opposed to the hero of the CallHelp
                                   // test, who is on SIDE_A.
                                   c->clStatus.siValue1 = SIDE_B;
                                   return id;
                               }));
    }
    // Group 1: a wolf of weight 30 and a dog of weight 10 around (20, 20), spread 3.
    void ConfigureWolvesAndDogs(SI32 spread = 3) {
        // A kind of 0 marks an unused choice. The two weights add up to 40, the number by which
        // the first draw of a slot is reduced.
        const SI32 kindList[5] = {KIND_WOLF, KIND_DOG, 0, 0, 0};
        const SI32 levels[5] = {10, 20, 0, 0, 0};
        const SI32 weights[5] = {30, 10, 0, 0, 0};
        ASSERT_TRUE(guards->Configure(1, kMapIndex, 20, 20, spread, kindList, levels, weights));
    }

    cltGuardSpawner* guards = nullptr;
    std::vector<Made> made;
    SI32 nextId = 8500;
};

}  // namespace

TEST_F(GuardSpawnerTest, ConfigurationOnceAndTheUsableChoices) {
    StartServer();
    EXPECT_FALSE(guards->IsConfigured(1));
    EXPECT_EQ(guards->GetRecipe(1).siMapIndex, -1);
    EXPECT_EQ(guards->GetRecipe(1).siSpread, -1);
    ConfigureWolvesAndDogs();
    EXPECT_TRUE(guards->IsConfigured(1));
    const SI32 none[5] = {};
    // A configured group keeps its first recipe; a second call is refused whatever it holds.
    EXPECT_FALSE(guards->Configure(1, 6, 0, 0, 0, none, none, none)) << "configured already";
    EXPECT_TRUE(guards->Configure(0, 6, 0, 0, 0, none, none, none));
    EXPECT_FALSE(guards->IsConfigured(0)) << "group 0 is never used";
    // Group numbers end at 99, so 100 is refused, while group 0 is accepted but still counts as
    // not configured.
    EXPECT_FALSE(guards->Configure(100, 6, 0, 0, 0, none, none, none));
    EXPECT_TRUE(cltGuardSpawner::IsChoiceUsable(guards->GetRecipe(1).clChoice, 1));
    EXPECT_FALSE(cltGuardSpawner::IsChoiceUsable(guards->GetRecipe(1).clChoice, 2));
    // There are five choices, 0 to 4, so index 5 is out of range; index 2 above is in range but
    // has no kind.
    EXPECT_FALSE(cltGuardSpawner::IsChoiceUsable(guards->GetRecipe(1).clChoice, 5));
}

TEST_F(GuardSpawnerTest, TheWeightedPickTheOffsetsAndTheLeaderDraw) {
    StartServer();
    ConfigureWolvesAndDogs();
    // per slot: r (mod 40), x offset, y offset (mod 3); then the leader draw
    platform::ScriptGameRand({5, 1, 2,    // r 5: both weights exceed it, the smaller (the dog's 10) wins
                              10, 4, 0,   // r 10: only the wolf's 30 exceeds it
                              29, 0, 0,   // r 29: the wolf
                              30,         // r 30: no weight exceeds it: the slot stays empty, no tile drawn
                              49, 2, 5,   // r 9: the dog
                              7});        // the leader: 7 mod 4 members = the fourth
    guards->Spawn(1);
    ASSERT_EQ(made.size(), 4u);
    EXPECT_EQ(made[0].kind, KIND_DOG);
    EXPECT_EQ(made[0].level, 20);
    // The centre 20 plus 1 mod 3 gives 21, and for y 20 plus 2 mod 3 gives 22. Offsets only add,
    // so members stand at the centre or beyond it.
    EXPECT_EQ(made[0].x, 21);
    EXPECT_EQ(made[0].y, 22);
    EXPECT_EQ(made[1].kind, KIND_WOLF);
    EXPECT_EQ(made[1].x, 21);  // 4 mod 3
    EXPECT_EQ(made[2].kind, KIND_WOLF);
    EXPECT_EQ(made[3].kind, KIND_DOG);
    const cltGuardMembers& m = guards->GetMembers(1);
    EXPECT_EQ(m.siMember[0], 8500);
    // The fourth slot stays 0 and later members do not move up, so a slot number remains valid for
    // the life of the group.
    EXPECT_EQ(m.siMember[3], 0);
    EXPECT_EQ(m.siMember[4], 8503);
    EXPECT_EQ(Server(8503)->siSpawnVillage, 1);
    EXPECT_EQ(Server(8503)->siSpawnSlot, 4);
    guards->ChooseLeader(1);
    EXPECT_EQ(guards->GetLeader(1), 8503);
    EXPECT_EQ(Server(8503)->siSpawnLeader, 1);
    guards->ChooseLeader(1);  // a leader is set: nothing is drawn
    EXPECT_EQ(guards->GetLeader(1), 8503);

    // ties keep the earlier choice, and a spread of 0 adds nothing but still draws
    made.clear();
    const SI32 kindList[5] = {KIND_WOLF, KIND_DOG, 0, 0, 0}, levels[5] = {5, 5, 0, 0, 0},
               weights[5] = {10, 10, 0, 0, 0};
    ASSERT_TRUE(guards->Configure(2, kMapIndex, 30, 30, 0, kindList, levels, weights));
    // Five slots of three values. A 3 is below both weights of 10, and the wolf wins the tie as
    // the first choice. The offsets of 7 are drawn and dropped because the spread is 0.
    platform::ScriptGameRand({3, 7, 7, 3, 7, 7, 3, 7, 7, 3, 7, 7, 3, 7, 7});
    guards->Spawn(2);
    ASSERT_EQ(made.size(), 5u);
    EXPECT_EQ(made[0].kind, KIND_WOLF);
    EXPECT_EQ(made[0].x, 30);
    EXPECT_EQ(made[0].y, 30);
}

TEST_F(GuardSpawnerTest, ADeadLeaderIsReplacedOnRelease) {
    StartServer();
    ConfigureWolvesAndDogs(1);
    // With a spread of 1 an offset is 0 whatever is drawn, so all five wolves stand at (20, 20).
    // The last 0 makes the member of slot 0 the leader.
    platform::ScriptGameRand({10, 0, 0, 10, 0, 0, 10, 0, 0, 10, 0, 0, 10, 0, 0, 0});
    guards->Spawn(1);
    guards->ChooseLeader(1);
    ASSERT_EQ(guards->GetLeader(1), 8500);
    platform::ScriptGameRand({6});  // 6 mod the four left: the third of them (slot 3)
    guards->Release(1, 0, true);
    EXPECT_EQ(guards->GetMembers(1).siMember[0], 0);
    EXPECT_EQ(guards->GetLeader(1), 8503);
    // The character still exists after the release; only its tie to the group is cut.
    EXPECT_EQ(Server(8500)->siSpawnVillage, 0);
    EXPECT_EQ(Server(8503)->siSpawnLeader, 1);
    // a slot without a character, or out of range, changes nothing
    guards->Release(1, 0, true);
    // Slots run from 0 to 4, so 5 names none.
    guards->Release(1, 5, true);
    guards->Release(0, 1, true);
    EXPECT_EQ(guards->GetLeader(1), 8503);
    EXPECT_EQ(guards->GetLeader(0), 0);
}

TEST_F(GuardSpawnerTest, CallHelpOrdersTheMembersAndAnnouncesIt) {
    StartServer();
    ConfigureWolvesAndDogs(1);
    // A 35 exceeds no weight and leaves its slot empty without drawing a tile, so the last three
    // slots take one value each.
    platform::ScriptGameRand({10, 0, 0, 10, 0, 0, 35, 35, 35});
    guards->Spawn(1);  // two wolves; slots 2 to 4 stay empty
    ASSERT_EQ(guards->GetMembers(1).siMember[1], 8501);
    ASSERT_EQ(guards->GetMembers(1).siMember[2], 0);
    cltCharServer* hero = AddOwnSlot(7);
    Place(7, 7, KIND_HERO, 21, 21);
    hero->SetLife(50);
    hero->clStatus.siValue1 = SIDE_A;
    SI32 target = -1;
    // The target is taken from a member that is attacking, and none is yet.
    EXPECT_FALSE(guards->GetAttackTarget(&target, 1, 1));
    // These start to record after the spawn, so they hold only what the call for help sends.
    SentAround firstSent(Server(8500)), secondSent(Server(8501));

    // the first wolf attacks already; the other is called
    Server(8500)->SetCurrentOrder(ORDER_ATTACK);
    Server(8500)->SetAttackTarget(7, false);
    EXPECT_TRUE(guards->GetAttackTarget(&target, 1, 1));
    EXPECT_EQ(target, 7);
    EXPECT_FALSE(guards->GetAttackTarget(&target, 1, 0)) << "not enabled";
    // The result is 0 although the second wolf was called, and it is 0 again below where nobody
    // is; check the orders and messages, not the result.
    EXPECT_EQ(guards->CallHelp(7, 1), 0);
    cltCharServer* second = Server(8501);
    EXPECT_EQ(second->clReservedOrder.uiKind, ORDER_ATTACK);
    EXPECT_EQ(second->clReservedOrder.siTarget, 7);
    ASSERT_EQ(secondSent.size(), 1u);
    EXPECT_TRUE(secondSent[0].nearby);
    sOrder notice;
    // The order follows the five bytes of the packet header.
    std::memcpy(&notice, secondSent[0].bytes.data() + 5, sizeof notice);
    EXPECT_EQ(GetPacketType(secondSent[0].bytes.data()), GAMEMSG_RESPONSE_ORDER);
    EXPECT_EQ(notice.siCharUnique, 8501);
    EXPECT_EQ(notice.clOrder.uiKind, ORDER_ATTACK);
    EXPECT_TRUE(firstSent.empty()) << "already attacking";
    // only a live person id is helped against
    EXPECT_EQ(guards->CallHelp(8501, 1), 0);
    EXPECT_EQ(secondSent.size(), 1u);
}

TEST_F(GuardSpawnerTest, RespawnAllRefillsOnlyAnEmptyGroup) {
    StartServer();
    ConfigureWolvesAndDogs(1);
    // One wolf in slot 0 and four empty slots. The final 0 is for the leader, whom RespawnAll
    // chooses as well.
    platform::ScriptGameRand({10, 0, 0, 35, 35, 35, 35, 0});
    guards->RespawnAll();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(guards->GetLeader(1), 8500);
    guards->RespawnAll();  // a member lives: nothing
    EXPECT_EQ(made.size(), 1u);
    platform::ScriptGameRand({0});
    // Releases the only member, which leaves the group empty and so due for a refill.
    guards->Release(1, 0, true);
    guards->SetNoRespawn(1, true);
    guards->RespawnAll();
    EXPECT_EQ(made.size(), 1u) << "kept from being refilled";
    // Lifting the block is enough for the next RespawnAll to fill the group; it needs no new
    // configuration.
    guards->SetNoRespawn(1, false);
    platform::ScriptGameRand({10, 0, 0, 35, 35, 35, 35, 0});
    guards->RespawnAll();
    EXPECT_EQ(made.size(), 2u);
}
