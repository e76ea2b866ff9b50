// The timed step of monsters: the life limit of event monsters and the copies of breeding ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "common/protocol/Msg0200CharState.h"
#include "tests/common/characters/CharTestSupport.h"

namespace {

using namespace chartest;

class ServerCharMonsterTest : public CharTest {
protected:
    void SetUp() override {
        CharTest::SetUp();
        Start(PROGRAMMODE_SERVER);
        main->hashValues["KIND_TURKEY"] = KIND_DOG;
        main->CurrentClock = 1000000;
    }
    cltCharServer* Monster(SI32 id, SI32 kind) {
        Place(id, id, kind, 10, 10);
        cltCharServer* m = Server(id);
        m->SetLife(100);
        return m;
    }
};

TEST_F(ServerCharMonsterTest, EventMonstersLiveTheirKindsTime) {
    struct Case {
        SI32 kind;
        UI32 limit;
    } cases[] = {{KIND_JOKER, 30000}, {KIND_DOG, 10800000}};
    for (const Case& c : cases) {
        cltCharServer* m = Monster(8500, c.kind);
        m->dwBirthClock = main->CurrentClock;
        SentAround& around = Watch(8500);
        const UI32 born = main->CurrentClock;
        main->CurrentClock = born + c.limit - 1;
        m->MonsterStep();
        EXPECT_EQ(m->GetLife(), 100) << c.kind;
        main->CurrentClock = born + c.limit;
        m->MonsterStep();
        EXPECT_EQ(m->GetLife(), 0) << c.kind;
        ASSERT_EQ(around.Types(), (std::vector<UI16>{GAMEMSG_RESPONSE_CHAR_LIFE})) << c.kind;
        EXPECT_EQ(around[0].bytes.size(), 25u);
        EXPECT_EQ(around[0].bytes[kPacketHeaderSize + msg252::kReason], 3);
        main->CurrentClock = 1000000;
    }
}

TEST_F(ServerCharMonsterTest, ABreedingMonsterCopiesItselfNoSoonerThanItsWait) {
    cltCharServer* m = Monster(8500, KIND_WOLF);  // its set-up stamps the spawn clock 25,000 ms back
    m->clStatus.siStatus |= 1 << 21;
    const UI32 setUp = main->CurrentClock;
    SI32 copies = 0;
    auto step = [&](UI32 at, int draw) {
        main->CurrentClock = at;
        platform::ScriptGameRand({draw});
        m->MonsterStep();
        platform::ClearGameRandScript();
        SI32 n = 0;
        for (SI32 id = 8501; id < 8510; ++id) n += cm->IsValidCharId(id) ? 1 : 0;
        const bool made = n > copies;
        copies = n;
        return made;
    };
    EXPECT_FALSE(step(setUp + 20028, 29));
    EXPECT_TRUE(step(setUp + 20029, 29));
    cltCharServer* copy = Server(8501);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetKind(), KIND_WOLF);
    EXPECT_EQ(copy->dwBirthClock, setUp + 20029);
    EXPECT_NE(copy->clStatus.uiFlagWord & (1u << 16), 0u);
    EXPECT_FALSE(step(setUp + 20029 + 44999, 0)) << "45,000 ms from the last copy";
    EXPECT_TRUE(step(setUp + 20029 + 45000, 0));
    // a copy never breeds
    copy->clStatus.siStatus |= 1 << 21;
    main->CurrentClock = setUp + 200000;
    copy->MonsterStep();
    EXPECT_FALSE(cm->IsValidCharId(8503));
}

TEST_F(ServerCharMonsterTest, ASummonWalksToItsOwnerUpToElevenTilesAndIsPlacedBeyond) {
    cltCharServer* owner = AddOwnSlot(7);
    Place(7, 7, KIND_HERO, 10, 10, nullptr, 0, 70);
    owner->SetLife(100);
    owner->PlaceOnMap();
    sCharIdentity identity;
    identity.Set(IDENTITY_SUMMON, (7 << 16) | 1, 70);
    struct Case {
        SI32 x;
        bool placed;
    } cases[] = {{21, false}, {22, true}};
    for (const Case& c : cases) {
        Place(8800, 8800, KIND_DOG, c.x, 10, &identity);
        cltCharServer* s = Server(8800);
        s->SetLife(100);
        s->PlaceOnMap();
        owner->SetChildSummonUnique(8800);
        platform::ScriptGameRand({1, 1});  // the goal is the owner's own tile
        s->FollowOwner();
        platform::ClearGameRandScript();
        const SI32 d = std::max(std::abs(s->GetX() - 10), std::abs(s->GetY() - 10));
        if (c.placed) {
            EXPECT_LE(d, 2) << c.x;
        } else {
            EXPECT_EQ(s->GetX(), c.x) << "it walks";
            EXPECT_EQ(s->clReservedOrder.uiKind, ORDER_MOVE) << c.x;
            EXPECT_EQ(OrderPlaceX(s->clReservedOrder.siPlace), 10);
        }
    }
    // the index the owner took back stays where it is
    Place(8800, 8800, KIND_DOG, 22, 10, &identity);
    owner->siTakenBackSummon = 1;
    Server(8800)->FollowOwner();
    EXPECT_EQ(Server(8800)->GetX(), 22);
}

}  // namespace

TEST_F(ServerCharMonsterTest, ASummonActsThroughItsOwner) {
    cltCharServer* owner = AddOwnSlot(7);
    Place(7, 7, KIND_HERO, 10, 10, nullptr, 0, 70);
    sCharIdentity summon;
    summon.Set(IDENTITY_SUMMON, 7 << 16, 70);
    Place(8500, 8500, KIND_DOG, 12, 12, &summon);
    cltCharServer* dog = Server(8500);
    EXPECT_EQ(dog->GetOwnerOrSelf(), dog) << "the owner does not hold it out";
    owner->SetChildSummonUnique(8500);
    EXPECT_EQ(dog->GetOwnerOrSelf(), owner);
    cltCharServer* wolf = Monster(8501, KIND_WOLF);
    EXPECT_EQ(wolf->GetOwnerOrSelf(), wolf);
}
