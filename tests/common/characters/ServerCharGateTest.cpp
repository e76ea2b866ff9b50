// Village entrances, gates and transformation of the server character.
#include <gtest/gtest.h>

#include "common/map/cltFieldObjectInfo.h"
#include "common/map/cltGateManager.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/records/cltPersonInfo.h"
#include "tests/common/characters/CharTestSupport.h"

namespace {

using namespace chartest;

// The object numbers match the rows that SetUp writes to the field object table. A tile holds one
// of these numbers plus a value saying which gate or village it leads to.
constexpr SI32 kGateObject = 900, kEntranceObject = 901;
constexpr SI32 kGate = 3, kPaidGate = 4, kHighGate = 5, kEntryGate = 1;
// The fee is an item's number and not an amount; how many are taken is given separately in the
// gate, 2 for the paid gate.
constexpr SI32 kFee = 5370;

// Fixture with a small world of gates around the test map. A test puts an object on a tile, calls
// UseGate with that tile, and reads the pending warp or the new position.
class ServerCharGateTest : public CharTest {
protected:
    void SetUp() override {
        CharTest::SetUp();
        // The tables are written before cltFieldObjectInfo is made. The set rows refer to the
        // types by name, so the names in both tables have to agree.
        testsupport::WriteTable("Data/FieldObjectTypeInfo.txt",
                                "t\n<data>\nu\tname\tv\tatb\tparent\n12\tFO_GATE\t0\tFOATB_GATE\tNULL\n"
                                "1\tFO_VILLAGE\t0\tFOATB_VILLAGE\tNULL\n");
        testsupport::WriteTable("Data/FieldObjectSetInfo.txt",
                                "s\n<data>\nu\ttype\tx\tname\tmode\tlevel\tc6\tarchive\n"
                                "900\tFO_GATE\t0\tDoor\t1\t1\t0\t\n901\tFO_VILLAGE\t0\tDoor\t1\t1\t0\t\n");
        dir.Write("FieldObject/Door/Door.txt", "Door\n\nTileXsize\n1 1 0 0 0 0 1 1\n");
        Start(PROGRAMMODE_SERVER);
        main->Install(MainManagerMember<cltFieldObjectInfo>(), new cltFieldObjectInfo(PROGRAMMODE_SERVER));
        villages = main->Install(MainManagerMember<cltVillageManager>(), new GodVillages);
        maps = MainManager<cltMapManager>(main.get());
        sMapInfoColumns cols = {};
        cols.siMinLevel = 1;
        cols.siMaxLevel = 100;
        maps->SetMapInfo(kMapIndex, cols);
        cltGateManager* gates = maps->GetGateManager();
        sGateInfo gate;
        // The arguments run: gate number, name, object, fee item and count, source map and tile,
        // then destination map and tile. The same record is refilled for the next gate after
        // SetGate.
        gate.Set(kGate, "free", kGateObject, 0, 0, kMapIndex, 4, 4, 8, 30, 31, 0);
        gates->SetGate(&gate);
        gate.Set(kPaidGate, "paid", kGateObject, kFee, 2, kMapIndex, 5, 5, kMapIndex, 32, 33, 0);
        gates->SetGate(&gate);
        gate.Set(kHighGate, "high", kGateObject, 0, 0, kMapIndex, 6, 6, 7, 1, 1, 0);
        gates->SetGate(&gate);
        maps->SetMapInfo(8, cols);
        // Changed only after the test map and map 8 have taken the range 1 to 100, so map 7 alone
        // asks for level 50 and refuses the default person of level 30.
        cols.siMinLevel = 50;
        maps->SetMapInfo(7, cols);
        // the lowest gate into the test map is its entry gate
        gate.Set(kEntryGate, "entry", kGateObject, 0, 0, 9, 1, 1, kMapIndex, 20, 21, 0);
        gates->SetGate(&gate);
        map->siVillageUnique = 3;  // the test map is village 3's
        platform::TakeRecordedErrors();
    }
    // The value's meaning depends on the object: a gate number for a gate, a village number for an
    // entrance, where 0 is no village.
    void PutObject(SI32 x, SI32 y, SI32 object, SI32 value) {
        map->SetFieldObjectUnique(x, y, object);
        map->SetFieldObjectValue(x, y, value);
    }
    cltCharServer* Person(SI32 level = 30, SI32 x = 10, SI32 y = 10) {
        // May be called again in the same test: the slot is added once and the character is merely
        // placed anew, with its life, level and flags reset.
        cltCharServer* p = Server(7) ? Server(7) : AddOwnSlot(7);
        Place(7, 7, KIND_HERO, x, y, nullptr, 0, 70);
        p->GetPersonInfo()->clIP.clCommon.siLevel = static_cast<SI16>(level);
        p->SetLife(100);
        // UseGate does nothing unless this flag bit is set, so a test that leaves it out would see
        // each gate refused.
        p->clStatus.siValue2 = 4;
        p->PlaceOnMap();
        return p;
    }
    cltMapManager* maps = nullptr;
    GodVillages* villages = nullptr;
};

TEST_F(ServerCharGateTest, AGateSetsUpItsWarpFromTheTile) {
    PutObject(4, 4, kGateObject, kGate);
    PutObject(6, 6, kGateObject, kHighGate);
    cltCharServer* p = Person();
    p->clStatus.siValue2 = 0;
    p->UseGate(4, 4);
    EXPECT_FALSE(p->clPendingWarp.GetWarp()) << "without flag bit 4";

    p->clStatus.siValue2 = 4;
    p->UseGate(6, 6);
    EXPECT_FALSE(p->clPendingWarp.GetWarp()) << "below the destination's level";
    p->UseGate(9, 9);
    EXPECT_FALSE(p->clPendingWarp.GetWarp()) << "no object";

    p->UseGate(4, 4);
    EXPECT_TRUE(HasWarp(p, 8, 30, 31, 40));
    EXPECT_EQ(p->clPendingWarp.GetValueA(), 4) << "the tile is the source";
    // 22 is the earlier 4 with bits 2 and 16 added: the change marks that a warp has been
    // accepted.
    EXPECT_EQ(p->clStatus.siValue2, 22);
    EXPECT_EQ(p->GetX(), 10) << "carried out later, near the tile";
}

TEST_F(ServerCharGateTest, APaidGateTakesItsFeeOrNothing) {
    PutObject(5, 5, kGateObject, kPaidGate);
    cltCharServer* p = Person();
    cltItem& slot = p->GetPersonInfo()->clCharItem.clItem[20];
    slot.siUnique = kFee;
    slot.siItemNum = 1;
    p->UseGate(5, 5);
    // The fee is 2 and the slot holds 1. A refusal must leave no trace, so the item count, the
    // warp and the flags are all checked.
    EXPECT_EQ(slot.siItemNum, 1) << "one short: nothing taken";
    EXPECT_FALSE(p->clPendingWarp.GetWarp());
    EXPECT_EQ(p->clStatus.siValue2, 4);

    slot.siItemNum = 3;
    p->UseGate(5, 5);
    // 3 less the fee of 2. This gate leads back into the same map, so the move shows in the
    // position.
    EXPECT_EQ(slot.siItemNum, 1);
    EXPECT_EQ(p->GetX(), 32) << "carried out at once";
    EXPECT_EQ(p->GetY(), 33);
    EXPECT_EQ(p->clStatus.siValue2, 22);
}

// A paid gate into an instance map asks for its fee before it claims the instance: one short, the
// instance stays free for those who can pay.
TEST_F(ServerCharGateTest, APaidGateIntoAnInstanceClaimsItOnlyWithTheFee) {
    constexpr SI32 kInstanceGate = 6, kInstanceMap = 8;
    // Map 8 becomes an instance whose parent is the test map; the lookup returns a const record,
    // hence the cast.
    sMapInfo* into = const_cast<sMapInfo*>(maps->GetMapInfo(kInstanceMap));
    into->siInstanceKind = 4;  // held by the map itself
    into->siParentMap = kMapIndex;
    sGateInfo gate;
    gate.Set(kInstanceGate, "paid instance", kGateObject, kFee, 2, kMapIndex, 7, 7, kInstanceMap, 30, 31, 0);
    maps->GetGateManager()->SetGate(&gate);
    PutObject(7, 7, kGateObject, kInstanceGate);
    cltCharServer* p = Person();
    cltItem& slot = p->GetPersonInfo()->clCharItem.clItem[20];
    slot.siUnique = kFee;
    slot.siItemNum = 1;
    p->UseGate(7, 7);
    // The claim is kept on the parent map and not on the instance, with the instance's map number
    // as the key: 0 is free, 8 is taken.
    EXPECT_EQ(map->clInstance.siOwnerKey, 0) << "one short: not claimed";
    EXPECT_EQ(slot.siItemNum, 1);
    // Exactly the fee, so the slot is emptied and its item number falls back to 0.
    slot.siItemNum = 2;
    p->UseGate(7, 7);
    EXPECT_EQ(map->clInstance.siOwnerKey, kInstanceMap);
    EXPECT_EQ(slot.siUnique, 0) << "the fee taken";
}

TEST_F(ServerCharGateTest, AVillageEntranceBarredByAnEnemyGuardian) {
    PutObject(12, 12, kEntranceObject, 3);
    PutObject(13, 13, kEntranceObject, 0);
    cltCharServer* p = Person();
    p->UseGate(13, 13);
    EXPECT_FALSE(p->clPendingWarp.GetWarp()) << "an entrance of no village";

    // the guardian: an enemy that lives bars the way
    Place(8500, 8500, KIND_WOLF, 30, 30);
    cltCharServer* god = Server(8500);
    villages->godVillage = 3, villages->godId = 8500;
    for (SI32 k : {KIND_HERO, KIND_WOLF}) {
        kinds->GetKindInfo(k)->uiAtb |= ATB_ATTACK;
        kinds->GetKindInfo(k)->clCharAniManager.Add(ANITYPE_ATTACK, 0, nullptr, 0, 4, 2, 0, 0, 0, 0, 0, 0, 0);
    }
    p = Person();
    Place(8500, 8500, KIND_WOLF, 30, 30);
    // Life and sides are set after both are placed again, so that the placing cannot undo them.
    god->SetLife(100);
    god->clStatus.siValue1 = SIDE_B;
    p->clStatus.siValue1 = SIDE_A;
    p->UseGate(12, 12);
    EXPECT_FALSE(p->clPendingWarp.GetWarp()) << "a live enemy guardian";
    // The sides stay opposed and only the life changes, so the way opens because the guardian is
    // dead.
    god->SetLife(0);
    p->UseGate(12, 12);
    EXPECT_TRUE(HasWarp(p, kMapIndex, 20, 21, 30)) << "the village map's entry gate";
    EXPECT_EQ(p->clStatus.siValue2, 22);

    // the prison bit keeps the character out
    p->ClearWarp();
    p->clStatus.siValue2 = 4;
    // The guardian is still dead, so the prison bit is the one thing left that can refuse.
    p->clStatus.siStatus |= 32;
    p->UseGate(12, 12);
    EXPECT_FALSE(p->clPendingWarp.GetWarp());
}

TEST_F(ServerCharGateTest, TransformingReplacesTheCharacterWhereItStands) {
    // A tile other than the default (10, 10), so a replacement put back at the usual place would
    // be noticed.
    cltCharServer* p = Person(30, 14, 15);
    OwnClient& client = Client(7);
    p->clTransform.Add(3);
    EXPECT_TRUE(p->SetTransform(3));
    EXPECT_EQ(p->uiDisguise, 1);
    EXPECT_EQ(p->uiDisguiseKind, 3);
    EXPECT_EQ(p->GetX(), 14);
    EXPECT_EQ(p->GetY(), 15);
    EXPECT_EQ(p->GetNeedRefresh(), 1);
    const std::vector<UI16> types = client.Types();
    ASSERT_FALSE(types.empty());
    // The transform message has to come last, after those that the replacement itself sends to the
    // client.
    EXPECT_EQ(types.back(), GAMEMSG_RESPONSE_TRANSFORM_INFO);
    EXPECT_EQ(client.All().back().size(), 89u);

    client.clear();
    // Form 0 turns the character back, and the client then gets no transform message at all.
    EXPECT_TRUE(p->SetTransform(0));
    EXPECT_EQ(p->uiDisguise, 0);
    for (UI16 type : client.Types()) EXPECT_NE(type, GAMEMSG_RESPONSE_TRANSFORM_INFO);
}

}  // namespace
