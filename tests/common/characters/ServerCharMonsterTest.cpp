// The timed step of monsters: the life limit of event monsters and the copies of breeding ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "common/protocol/DbMsg0000CharSaves.h"
#include "common/protocol/Msg0100Connection.h"
#include "common/protocol/Msg0200CharState.h"
#include "common/protocol/Msg7200Making.h"
#include "tests/common/characters/CharTestSupport.h"

namespace {

using namespace chartest;

// Fixture for monsters in a server-mode program. Its tests move the fake clock by hand and call
// the timed step directly, so a limit can be checked on the exact millisecond.
class ServerCharMonsterTest : public CharTest {
protected:
    void SetUp() override {
        CharTest::SetUp();
        Start(PROGRAMMODE_SERVER);
        // The two event kinds are looked up by name, so tying the names to KIND_DOG and KIND_BOMB
        // gives these ordinary kinds the life limits that the first test expects.
        main->hashValues["KIND_TURKEY"] = KIND_DOG;
        main->hashValues["KIND_KOINOBORYBLUE"] = KIND_BOMB;
        // The clock starts well above zero because a monster's set-up can stamp a time 25,000 ms
        // in the past, which would wrap round in an unsigned clock near zero.
        main->CurrentClock = 1000000;
    }
    // The id serves as slot and unique number alike. Life is set after placing, and placing the
    // same id again gives the next loop pass a living monster.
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
    } cases[] = {{KIND_JOKER, 30000}, {KIND_DOG, 10800000}, {KIND_BOMB, 3000000}};
    for (const Case& c : cases) {
        cltCharServer* m = Monster(8500, c.kind);
        m->dwBirthClock = main->CurrentClock;
        SentAround& around = Watch(8500);
        const UI32 born = main->CurrentClock;
        // One millisecond short of the limit, for example an age of 29,999 for the joker, must
        // leave the life at 100. The limit itself already kills.
        main->CurrentClock = born + c.limit - 1;
        m->MonsterStep();
        EXPECT_EQ(m->GetLife(), 100) << c.kind;
        main->CurrentClock = born + c.limit;
        m->MonsterStep();
        EXPECT_EQ(m->GetLife(), 0) << c.kind;
        // A single message covers both steps, so the step before the limit sent nothing around.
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
    // Runs one step at a given time with one scripted random draw and returns whether a new id
    // appeared among 8501 to 8509. The count is kept between calls, so each call reports its own
    // copy and not an earlier one.
    auto step = [&](UI32 at, int draw) {
        main->CurrentClock = at;
        platform::ScriptGameRand({draw});
        m->MonsterStep();
        // A step that ends before drawing would leave its number behind, so the script is emptied
        // before the next call.
        platform::ClearGameRandScript();
        SI32 n = 0;
        for (SI32 id = 8501; id < 8510; ++id) n += cm->IsValidCharId(id) ? 1 : 0;
        const bool made = n > copies;
        copies = n;
        return made;
    };
    // The wait is 45,000 ms plus the draw. With the spawn clock 25,000 ms back, 20,028 ms make
    // 45,028, one short of 45,029 for a draw of 29.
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
    // The copy is now 179,971 ms old and carries the breeding bit, so neither time nor the bit
    // explains why no third copy takes id 8503.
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
    // The upper 16 bits hold the owner's unique number 7 and the lower 16 the summon's index 1.
    // The 70 matches the person id the owner was placed with.
    identity.Set(IDENTITY_SUMMON, (7 << 16) | 1, 70);
    struct Case {
        SI32 x;
        // With the owner at x 10, 21 is eleven tiles away and still walked, while 22 is twelve and
        // leads to a direct placement.
        bool placed;
    } cases[] = {{21, false}, {22, true}};
    for (const Case& c : cases) {
        Place(8800, 8800, KIND_DOG, c.x, 10, &identity);
        cltCharServer* s = Server(8800);
        s->SetLife(100);
        s->PlaceOnMap();
        // The tie has to hold from both sides: the summon's identity names the owner, and the
        // owner holds the summon's unique number.
        owner->SetChildSummonUnique(8800);
        platform::ScriptGameRand({1, 1});  // the goal is the owner's own tile
        s->FollowOwner();
        platform::ClearGameRandScript();
        // Distance is the larger of the two axis differences, so a diagonal step counts as one
        // tile.
        const SI32 d = std::max(std::abs(s->GetX() - 10), std::abs(s->GetY() - 10));
        if (c.placed) {
            EXPECT_LE(d, 2) << c.x;
        } else {
            // Walking just reserves a move order towards the owner's tile. The position itself has
            // not changed when FollowOwner returns.
            EXPECT_EQ(s->GetX(), c.x) << "it walks";
            EXPECT_EQ(s->clReservedOrder.uiKind, ORDER_MOVE) << c.x;
            EXPECT_EQ(OrderPlaceX(s->clReservedOrder.siPlace), 10);
        }
    }
    // the index the owner took back stays where it is
    Place(8800, 8800, KIND_DOG, 22, 10, &identity);
    // This is the twelve-tile distance that led to a placement above. The taken-back index equals
    // the index in the identity, and that alone keeps the summon in place.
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
    // The identity names owner 7, but until the owner holds unique 8500 the summon answers for
    // itself.
    EXPECT_EQ(dog->GetOwnerOrSelf(), dog) << "the owner does not hold it out";
    owner->SetChildSummonUnique(8500);
    EXPECT_EQ(dog->GetOwnerOrSelf(), owner);
    cltCharServer* wolf = Monster(8501, KIND_WOLF);
    EXPECT_EQ(wolf->GetOwnerOrSelf(), wolf);
}

namespace {

using namespace chartest;

// An owner at (10, 10) with its summon (index 1, unique 8800) beside it.
class ServerCharSummonTest : public CharTest {
protected:
    void SetUp() override {
        CharTest::SetUp();
        Start(PROGRAMMODE_SERVER);
        main->CurrentClock = 1000000;
        owner = AddOwnSlot(7);
        Place(7, 7, KIND_HERO, 10, 10, nullptr, 0, 70);
        owner->SetLife(100);
        owner->PlaceOnMap();
        sCharIdentity identity;
        identity.Set(IDENTITY_SUMMON, (7 << 16) | 1, 70);
        Place(8800, 8800, KIND_DOG, 11, 10, &identity);
        summon = Server(8800);
        summon->SetLife(100);
        summon->PlaceOnMap();
        owner->SetChildSummonUnique(8800);
        // The record's position is the index from the summon's identity. Kind and life repeat
        // those of the placed character, so both views of the summon agree.
        sSummon& record = Summons().clSummon[1];
        record.siKind = KIND_DOG;
        record.clIP.siLife = 100;
    }
    cltSummonInfo& Summons() { return owner->GetPersonInfo()->clSummonInfo; }
    cltItem& Slot(SI32 slot) { return owner->GetPersonInfo()->clCharItem.clItem[slot]; }
    // The item is set up first and its count written afterwards. Calling it again on a slot
    // restocks it.
    void Carry(SI32 slot, SI32 unique, SI32 count) {
        Slot(slot).InitUnique(unique);
        Slot(slot).SetItemNum(count);
    }
    // A summon's stamina is stored in the siLuk field of its basic abilities. The reference lets
    // tests set it as well as read it.
    SI32& Stamina() { return summon->GetPersonInfo()->clIP.clCommon.clBA.siLuk; }

    cltCharServer* owner = nullptr;
    cltCharServer* summon = nullptr;
};

TEST_F(ServerCharSummonTest, ASummonDrinksItsOwnersPotionBelowTheChosenShare) {
    RecordGifts({2675, 2680});
    // The preferred potion 2675 lies in the later slot, which shows that the choice goes by item
    // and not by slot order.
    Carry(20, 2680, 3);
    Carry(21, 2675, 2);
    summon->clParam.siMaxLife = summon->clParam.siClassicMaxLife = 1000;
    const SI32 max = summon->clParam.GetMaxLife();
    struct Case {
        UI8 on;
        SI16 level;
        UI32 frame;
        SI32 percent;
        bool drinks;
    } cases[] = {
        {1, 2, 0, 69, true},    {1, 1, 0, 69, false}, {1, 0, 18, 29, true}, {0, 2, 0, 10, false},
        {1, 2, 6, 10, false},   // not its turn
        {1, 3, 0, 10, false},   // no such setting
    };
    for (const Case& c : cases) {
        Carry(21, 2675, 2);
        Summons().uiAutoHeal = c.on;
        Summons().siAutoHealLevel = c.level;
        main->uiFrame = c.frame;
        // The product is formed in 64 bits before the division, so a large maximum cannot
        // overflow. A maximum of 1,000 at 69 percent gives 690.
        summon->SetLife(static_cast<SI32>(static_cast<SI64>(max) * c.percent / 100));
        OwnClient& client = Client(7);
        client.clear();
        summon->SummonPotionStep();
        EXPECT_EQ(Slot(21).siItemNum, c.drinks ? 1 : 2) << c.percent << " level " << c.level;
        EXPECT_EQ(Slot(20).siItemNum, 3) << "the first potion goes first";
        const std::vector<UI16> told = client.Types();
        EXPECT_EQ(std::count(told.begin(), told.end(), kMsgPersonItemChange), c.drinks ? 1 : 0);
    }
    // without the first potion the second is drunk; with neither nothing happens
    Slot(21).Init();
    Summons().uiAutoHeal = 1;
    Summons().siAutoHealLevel = 2;
    summon->SetLife(1);
    main->uiFrame = 0;
    summon->SummonPotionStep();
    EXPECT_EQ(Slot(20).siItemNum, 2);
    Slot(20).Init();
    summon->SummonPotionStep();
    EXPECT_EQ(summon->GetLife(), 1);
}

TEST_F(ServerCharSummonTest, ASummonTiresAwayFromRestAndRestsWhenSpent) {
    RecordGifts({});
    kinds->GetKindInfo(KIND_DOG)->siEtcValue8 = 20;  // 10 - 20 / 5 = 6 a pass
    // With a loss of 6 a pass, 16 goes to 10, then 4, and the third loss stops at 0 instead of -2.
    Stamina() = 16;
    main->uiFrame = summon->uiStaminaFrame + 1200;
    summon->SummonStaminaStep();
    EXPECT_EQ(Stamina(), 16) << "1,200 frames are not yet more";
    main->uiFrame += 1;
    summon->SummonStaminaStep();
    EXPECT_EQ(Stamina(), 10);
    EXPECT_EQ(owner->GetUpdateSwitch(13).uiOn, 1);

    // with buff 7 the owner's summon keeps its stamina
    owner->GetPersonInfo()->clBI.clBufInfo.SetBuf(0, 7, 1, 0, 0);
    main->uiFrame += 1201;
    summon->SummonStaminaStep();
    EXPECT_EQ(Stamina(), 10);
    owner->GetPersonInfo()->clBI.clBufInfo.Init();
    main->uiFrame += 1201;
    summon->SummonStaminaStep();
    // The pass skipped under the buff is not made up later: one loss of 6 takes 10 to 4.
    EXPECT_EQ(Stamina(), 4);
    EXPECT_TRUE(DBOfType(DBMSG_REQUEST_SETSUMMON).empty()) << "no rest yet";

    OwnClient& client = Client(7);
    client.clear();
    main->uiFrame += 1201;
    summon->SummonStaminaStep();
    EXPECT_EQ(Stamina(), 0) << "a loss above what is left empties it";
    EXPECT_GT(Summons().clSummon[1].siValueF, 0) << "the rest starts";
    const auto saves = DBOfType(DBMSG_REQUEST_SETSUMMON);
    ASSERT_EQ(saves.size(), 2u) << "the update, then the resting copy";
    sDBRequest_SetSummon rest;
    std::memcpy(&rest, saves[1].data(), sizeof rest);
    EXPECT_EQ(rest.siAction, 6);
    EXPECT_EQ(rest.clSummon.uiValueA, 2);
    EXPECT_EQ(client.Types(), (std::vector<UI16>{GAMEMSG_RESPONSE_SERVER_TIME}));
    EXPECT_EQ(client.All()[0].size(), 21u);
}

TEST_F(ServerCharSummonTest, ASummonInAttackModeJoinsItsOwnersTarget) {
    Place(8801, 8801, KIND_WOLF, 12, 12);
    Server(8801)->SetLife(100);
    owner->clAttackTarget.siKind = 8801;
    owner->clParam.siMoveSpeed = 3;
    for (UI8 mode : {UI8{2}, UI8{1}}) {
        Summons().clSummon[1].uiValueB = mode;
        // The order is emptied before each mode, so an attack order found afterwards comes from
        // this call.
        summon->clReservedOrder = {};
        summon->FollowOwner();
        EXPECT_EQ(summon->clReservedOrder.uiKind == ORDER_ATTACK, mode == 1) << int(mode);
    }
    EXPECT_EQ(summon->clParam.siMoveSpeed, 3) << "the owner's slowed speed is the summon's";
}

}  // namespace
