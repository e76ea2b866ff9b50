// The character actions: orders for the character and its summon, hits and shots with the server's
// own reach, map, power and hit values, the two revivals and poses.
#include <gtest/gtest.h>

#include "NLib/Managers.h"
#include "common/combat/cltBulletManager.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/Msg0100NoticeAnswers.h"
#include "common/protocol/Msg0100PersonRequests.h"
#include "common/protocol/Msg0200Char.h"
#include "common/protocol/Msg7200Making.h"
#include "common/protocol/DbMsg0000Quest.h"
#include "common/records/cltAttackTypeInfo.h"
#include "tests/server/requests/support/TalkHarness.h"
#include "tests/support/GiftItems.h"
#include "tests/support/GoingQuests.h"

namespace {

using requesttest::BodyBuilder;
using requesttest::Bytes;

constexpr SI32 kBow = 7;

// One call of HitOperation as the server made it. The defaulted comparison goes field by field, so
// a new field takes part in it at once.
struct Hit {
    SI32 attacker, type, power, range, target, hitRate;
    bool operator==(const Hit&) const = default;
};

// Stands in for the combat step: a hit that passes the request's checks is written down and
// reported as done, but nobody loses life. The target's state therefore changes only where a test
// changes it.
class HitServer : public requesttest::RequestServer {
public:
    bool HitOperation(SI32 attackerId, const sAttackInfo* attack, SI16 range, sDamageInfo* target, cltMapCommon*) override {
        // The damage record carries the target's id in siKind and the hit rate in siValue1; the
        // order here must follow the fields of Hit.
        hits.push_back({attackerId, attack->siAttackType, attack->siPower, range, target->siKind, target->siValue1});
        return true;
    }
    std::vector<Hit> hits;
};

struct Shot {
    SI32 kind, shooter, power;
    bool operator==(const Shot&) const = default;
};

// Notes each bullet instead of letting it fly, so a test sees the kind, shooter and power the
// server settled on. The other arguments are dropped, and the return value 1 is the same for every
// shot.
class RecordingBullets : public cltBulletManager {
public:
    RecordingBullets() : cltBulletManager(PROGRAMMODE_SERVER) {}
    SI32 SetBullet(cltMapCommon*, SI32 bulletKind, SI32 shooterId, SI32 power, SI32, SI32, SI32, SI32, const sDamageInfo&,
                   SI32, SI32) override {
        shots.push_back({bulletKind, shooterId, power});
        return 1;
    }
    std::vector<Shot> shots;
};

// Gives the tests summons, positions, weapons and request bodies. The bodies carry power values
// far from those set with Arm(), so a value taken from the client would show up in the recorded
// hits and shots.
class ActionRequest : public requesttest::TalkTest {
protected:
    std::unique_ptr<servertest::RecordingServer> MakeServer() override { return std::make_unique<HitServer>(); }
    // The cast holds only because MakeServer() above builds a HitServer; the two must be changed
    // together.
    HitServer& Hits() { return static_cast<HitServer&>(*server); }

    // A summon of the owner in a person slot.
    servertest::OnlinePerson& Summon(SI32 id, servertest::OnlinePerson& owner) {
        // The summon starts as an ordinary online person and is then given a summon's identity.
        // The link goes both ways: the identity names the owner's char unique and person ID, and
        // the owner keeps the summon's id. Orders need the owner's side, as the summon order test
        // shows by setting it to 0.
        servertest::OnlinePerson& s = Person(id, "Pet");
        sCharIdentity who;
        who.uiIdentity = IDENTITY_SUMMON;
        who.siOwnerCharUnique = static_cast<SI16>(owner.character.GetId());
        who.siOwnerPersonID = owner.character.GetPersonID();
        s.character.SetCharInfo(id, id, 0, 0, 1, map, &who, s.character.GetPersonInfo(), nullptr);
        owner.character.SetChildSummonUnique(id);
        return s;
    }
    // Writes the position straight into the person's record, with no move order and no walking
    // time.
    static void Place(servertest::OnlinePerson& p, SI16 x, SI16 y, SI16 mapIndex = kMapIndex) {
        p.character.GetPersonInfo()->clBI.SetX(x);
        p.character.GetPersonInfo()->clBI.SetY(y);
        p.character.GetPersonInfo()->clBI.SetMapIndex(mapIndex);
    }
    // Minimum and maximum are the same, so the damage has one possible outcome and can be compared
    // exactly. Both pairs of damage fields are filled, so the result does not depend on which pair
    // is read.
    static void Arm(servertest::OnlinePerson& p, SI32 type, SI32 range, SI32 damage) {
        cltCharParam& a = p.character.clParam;
        a.siAttackType = type;
        a.siAttackRange = range;
        a.siMinDamage = a.siMaxDamage = static_cast<SI16>(damage);
        a.siClassicMinDamage = a.siClassicMaxDamage = damage;
    }
    // The place packs two halves, 11 in the low word and 12 in the high one, and is expected to
    // reach the reserved order unchanged.
    Bytes Order(UI8 kind, SI16 targetUnique = 0) {
        return BodyBuilder(24).Put<UI8>(0, kind).Put<SI32>(4, 0x000C000B).Put<SI16>(8, targetUnique).bytes;
    }
    // Claims a power of 10000, which must not appear in the recorded hit.
    Bytes HitBody(SI32 attacker, SI32 target) {
        return BodyBuilder(28).Put<SI32>(0, attacker).Put<SI32>(4, target).Put<SI32>(16, 10000).bytes;
    }
    // Magic 0 makes it a plain shot. The claimed power of 500 must give way to the shooter's own
    // damage.
    Bytes ShotBody(SI32 shooter, SI32 target, SI32 magic = 0, SI16 power = 500) {
        return BodyBuilder(sizeof(sBulletBody)).Put<SI32>(0, shooter).Put<SI16>(4, 3).Put<SI32>(8, magic)
            .Put<SI16>(12, power).Put<SI32>(32, target).bytes;
    }
};

TEST_F(ActionRequest, SummonOrdersBecomePlainOrdersOfTheSummon) {
    servertest::OnlinePerson& owner = Person(5, "Owner");
    servertest::OnlinePerson& pet = Summon(9, owner);
    Person(7, "Foe");
    struct Case {
        UI8 kind, given;
    } cases[] = {{6, ORDER_ATTACK}, {14, ORDER_MAGIC}, {16, ORDER_MOVE}};
    // Magic 30 with target class 1 is what lets the magic order of the second case through.
    pet.character.SetCurrentMagic(30, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.kind});
        pet.character.clReservedOrder.Init();
        Send(5, GAMEMSG_REQUEST_ORDER, Order(c.kind, 7));
        EXPECT_EQ(pet.character.clReservedOrder.uiKind, c.given);
        EXPECT_EQ(pet.character.clReservedOrder.siTarget, 7);  // the char unique as an id
        EXPECT_EQ(pet.character.clReservedOrder.siPlace, 0x000C000B);
    }
    // a summon's magic order needs a magic cast at a target
    for (UI8 targetClass : {UI8{2}, UI8{1}}) {
        // Each round breaks one condition: first a magic is chosen but has target class 2, then
        // the class is right but no magic is chosen.
        pet.character.SetCurrentMagic(targetClass == 2 ? 30 : 0, targetClass);
        pet.character.clReservedOrder.Init();
        Send(5, GAMEMSG_REQUEST_ORDER, Order(14, 7));
        EXPECT_EQ(pet.character.clReservedOrder.uiKind, ORDER_WAIT);
    }
    // without a summon the summon orders are dropped; the own character is not ordered either
    owner.character.SetChildSummonUnique(0);
    // Reset first, so a summon order that fell through to the owner would show as something other
    // than ORDER_WAIT.
    owner.character.clReservedOrder.Init();
    Send(5, GAMEMSG_REQUEST_ORDER, Order(6, 7));
    EXPECT_EQ(owner.character.clReservedOrder.uiKind, ORDER_WAIT);
}

TEST_F(ActionRequest, OwnOrdersAreTheClientsKindsOnlyAndTheDeadGiveNone) {
    servertest::OnlinePerson& p = Person(5, "Walker");
    for (UI8 kind : std::vector<UI8>{ORDER_MOVE, ORDER_ATTACK, ORDER_SIT, ORDER_FISH}) {
        p.character.clReservedOrder.Init();
        Send(5, GAMEMSG_REQUEST_ORDER, Order(kind));
        EXPECT_EQ(p.character.clReservedOrder.uiKind, kind);
    }
    // These kinds are not for a client to give, and 200 stands for a number outside the accepted
    // ones. A refused order leaves the reserved order as Init() left it.
    for (UI8 kind : std::vector<UI8>{ORDER_REVIVE, ORDER_DEAD, ORDER_DYING, ORDER_ACTION, 200}) {
        p.character.clReservedOrder.Init();
        Send(5, GAMEMSG_REQUEST_ORDER, Order(kind));
        EXPECT_EQ(p.character.clReservedOrder.uiKind, ORDER_WAIT) << int{kind};
    }
    p.character.SetLife(0);
    // A move was accepted at the top of the test, so only the lost life can be the reason now.
    Send(5, GAMEMSG_REQUEST_ORDER, Order(ORDER_MOVE));
    EXPECT_EQ(p.character.clReservedOrder.uiKind, ORDER_WAIT);
}

TEST_F(ActionRequest, AHitIsTheSendersOrItsSummonsOnTheSameMapWithinReach) {
    servertest::OnlinePerson& owner = Person(5, "Owner");
    servertest::OnlinePerson& pet = Summon(9, owner);
    Person(6, "Other");
    servertest::OnlinePerson& foe = Person(7, "Foe");
    Arm(owner, 2, 2, 40);
    Arm(pet, 3, 1, 20);
    // The summon stands one step from the foe and has a reach of 1, while the owner needs its full
    // reach of 2. Both hits are thus at the very edge of what is allowed.
    Place(pet, 11, 10);
    Place(foe, 12, 10);
    Send(5, GAMEMSG_REQUEST_HIT, HitBody(5, 7));
    // Sent at the same clock time as the owner's hit and still accepted: the wait between hits is
    // kept for each attacker, not for each sender.
    Send(5, GAMEMSG_REQUEST_HIT, HitBody(9, 7));
    Send(5, GAMEMSG_REQUEST_HIT, HitBody(6, 7));  // neither the sender nor its summon
    ASSERT_EQ(Hits().hits.size(), 2u);
    EXPECT_EQ(Hits().hits[0].attacker, 5);
    EXPECT_EQ(Hits().hits[0].type, 2);
    EXPECT_EQ(Hits().hits[0].power, 40);  // the attacker's own damage, not the client's
    EXPECT_EQ(Hits().hits[0].range, 2);
    EXPECT_EQ(Hits().hits[0].hitRate, owner.character.clParam.GetHitRate(&foe.character, false));
    EXPECT_EQ(Hits().hits[1].attacker, 9);
    EXPECT_EQ(Hits().hits[1].power, 20);

    // reach + 1 away, or on another map: refused; within 200 ms of the last: dropped
    Hits().hits.clear();
    Place(foe, 13, 10);
    // The full wait has passed, so the distance of 3 against a reach of 2 is what refuses the hit.
    Advance(200);
    Send(5, GAMEMSG_REQUEST_HIT, HitBody(5, 7));
    Place(foe, 12, 10, 1);
    Advance(200);
    Send(5, GAMEMSG_REQUEST_HIT, HitBody(5, 7));
    Place(foe, 12, 10);
    // The last hit that landed is 599 ms back, yet this one is dropped as too early. A refused
    // attempt therefore starts the wait again, and the time is noted before reach and map are
    // checked.
    Advance(199);
    Send(5, GAMEMSG_REQUEST_HIT, HitBody(5, 7));
    EXPECT_TRUE(Hits().hits.empty());
    Advance(200);
    foe.character.SetLife(0);
    Send(5, GAMEMSG_REQUEST_HIT, HitBody(5, 7));
    EXPECT_TRUE(Hits().hits.empty());
}

TEST_F(ActionRequest, APlainShotAtAnAdjacentTargetLosesAThirdOfItsPowerButKeepsOne) {
    auto* types = server->Install(MainManagerMember<cltAttackTypeInfo>(), new cltAttackTypeInfo());
    types->Set(kBow, "BOW", 3, ATTACKTYPE_ATB_RANGED);
    auto* bullets = server->Install(MainManagerMember<cltBulletManager>(), new RecordingBullets());
    auto& shots = static_cast<RecordingBullets*>(bullets)->shots;
    servertest::OnlinePerson& archer = Person(5, "Archer");
    servertest::OnlinePerson& foe = Person(7, "Foe");
    struct Case {
        // At x 11 the foe is adjacent and 15 loses 5, leaving 10; at x 12 it keeps all 15. Damage
        // 1 holds the lower bound: the shot still has a power of 1.
        SI32 damage, x, power;
    } cases[] = {{1, 11, 1}, {15, 11, 10}, {15, 12, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.damage << " at x " << c.x);
        shots.clear();
        Arm(archer, kBow, 5, c.damage);
        Place(foe, static_cast<SI16>(c.x), 10);
        // Each round needs the full wait since the shot before it, or the shot would be dropped
        // for time.
        Advance(200);
        Send(5, GAMEMSG_REQUEST_BULLET, ShotBody(5, 7));
        EXPECT_EQ(shots, (std::vector<Shot>{{3, 5, c.power}}));
    }
    // a summon's ranged type too
    servertest::OnlinePerson& pet = Summon(9, archer);
    Arm(pet, kBow, 5, 15);
    // The summon is adjacent to the foe while its owner at x 10 is three steps away, so the
    // reduced power of 10 shows that the distance is measured from the shooter.
    Place(pet, 12, 10);
    Place(foe, 13, 10);
    shots.clear();
    Send(5, GAMEMSG_REQUEST_BULLET, ShotBody(9, 7));
    EXPECT_EQ(shots, (std::vector<Shot>{{3, 9, 10}}));
    // a magic shot of a magic the shooter has not chosen, and a target out of reach, are dropped
    Place(foe, 11, 10);
    shots.clear();
    Advance(200);
    // The foe is back within reach and the wait is over, which leaves the magic 31 as the only
    // reason to drop the shot.
    Send(5, GAMEMSG_REQUEST_BULLET, ShotBody(5, 7, 31));
    // Six steps from the archer at x 10, one more than its reach of 5.
    Place(foe, 16, 10);
    Advance(200);
    Send(5, GAMEMSG_REQUEST_BULLET, ShotBody(5, 7));
    EXPECT_TRUE(shots.empty());
    (void)foe;
}

// Starts with a dead character holding the revival item in two slots, 16 and 20, and another item
// between them. Which slot loses a piece tells which one the server picked.
class Revival : public ActionRequest {
protected:
    void SetUp() override {
        ActionRequest::SetUp();
        items = testsupport::AddGiftItems(server.get(), {kRevive, kOther});
        // The heal effect is what makes kRevive a revival item here; kOther goes without it.
        items->GetItemInfo(kRevive)->siHealEffect = 12;
        p = &Sender(5, 505, "Fallen", {{16, kRevive, 2}, {20, kRevive, 1}, {17, kOther, 1}});
        p->character.SetLife(0);
    }
    Bytes Body(SI16 mode) { return BodyBuilder(6).Put<SI16>(0, 5).Put<SI16>(2, 1).Put<SI16>(4, mode).bytes; }
    // The revival the last requests gave, read from the warp it left ("" for none), then forgotten.
    std::string Revived() {
        cltCharServer& c = p->character;
        std::string out;
        if (c.siWarpReason == 200) out = c.clPendingWarp.uiFlag1 ? "in place exactly" : "in place";
        else if (c.siWarpReason == 56 && c.clPendingWarp.uiMapIndex == 158) out = "start village";
        // Only the reason is cleared. The pending warp keeps its old values, but they are not read
        // again until a new revival sets a reason.
        c.siWarpReason = 0;
        return out;
    }
    static constexpr SI16 kRevive = 5100, kOther = 5101;
    cltItemManager* items = nullptr;
    servertest::OnlinePerson* p = nullptr;
};

TEST_F(Revival, TheFirstRevivalItemIsUsedInPlace) {
    Send(5, GAMEMSG_REQUEST_REVIVE_ITEM, Body(1));
    const cltPItemInfo& inv = p->character.GetPersonInfo()->clCharItem;
    // Slot 16 goes from 2 to 1 and slot 20 keeps its piece: the lowest slot is used, one piece at
    // a time.
    EXPECT_EQ(inv.clItem[16].siItemNum, 1);
    EXPECT_EQ(inv.clItem[20].siItemNum, 1);
    const std::vector<Bytes> slot = Received(*p, 7210);
    ASSERT_EQ(slot.size(), 1u);
    EXPECT_EQ(slot[0].size(), 109u);
    EXPECT_EQ(Revived(), "in place");
    // a living character is not revived
    p->character.SetLife(1);
    // Neither request does anything for the living, and the item request does not use up a piece
    // either.
    Send(5, GAMEMSG_REQUEST_REVIVE_ITEM, Body(1));
    Send(5, GAMEMSG_REQUEST_REVIVE, Body(1));
    EXPECT_EQ(Revived(), "");
    EXPECT_EQ(inv.clItem[16].siItemNum, 1);
}

TEST_F(Revival, OnAMapWithAMotherMapTheDeadGoToTheBeginnersMapEvenWithItems) {
    sMapInfoColumns c{};
    c.siMapType = kMapType;
    // The parent entry is what turns the revival in place into a warp; the map type is repeated
    // because the whole row is handed over.
    c.siParent = 3;
    MainManager<cltMapManager>(server.get())->SetMapInfo(kMapIndex, c);
    Send(5, GAMEMSG_REQUEST_REVIVE_ITEM, Body(1));
    const sWarpInfo& w = p->character.clPendingWarp;
    EXPECT_TRUE(w.GetWarp());
    EXPECT_EQ(w.uiMapIndex, 158u);
    EXPECT_EQ(w.uiX, 27u);
    EXPECT_EQ(w.uiY, 87u);
    EXPECT_EQ(p->character.siWarpReason, 56);
    // The item count is untouched, since the warp is not paid for.
    EXPECT_EQ(p->character.GetPersonInfo()->clCharItem.clItem[16].siItemNum, 2);
}

TEST_F(Revival, WithoutItemsTheChoiceRevivesInPlaceOrAtTheVillage) {
    for (SI32 slot : {16, 20}) p->character.GetPersonInfo()->clCharItem.clItem[slot].Init();
    Send(5, GAMEMSG_REQUEST_REVIVE_ITEM, Body(2));
    EXPECT_EQ(Revived(), "in place exactly");
    // The revival before gave life back, and the living are refused, so the character has to die
    // again before each request.
    p->character.SetLife(0);
    Send(5, GAMEMSG_REQUEST_REVIVE_ITEM, Body(1));
    EXPECT_EQ(Revived(), "start village");  // below level 10
    p->character.SetLife(0);
    Send(5, GAMEMSG_REQUEST_REVIVE, Body(1));
    EXPECT_EQ(Revived(), "start village");
    // at most one revival at a village a second
    p->character.SetLife(0);
    // One millisecond short of the second. The wait runs from the plain request: the village
    // revival by the item request came at the same clock time and did not hold the plain one back.
    Advance(999);
    Send(5, GAMEMSG_REQUEST_REVIVE, Body(1));
    EXPECT_EQ(Revived(), "");
}

TEST_F(ActionRequest, APoseIsOneOfItsCodesAndASittingOrderOrAStand) {
    servertest::OnlinePerson& p = Person(5, "Poser");
    testsupport::GoingQuests quests;
    quests.Take(5, *p.character.GetPersonInfo(), 6, 144);
    auto pose = [&](UI8 flag, SI32 code) {
        Send(5, GAMEMSG_REQUEST_POSE, BodyBuilder(8).Put<UI8>(0, flag).Put<SI32>(4, code).bytes);
    };
    pose(1, 16);
    EXPECT_EQ(p.character.GetDirection(), 16);
    EXPECT_EQ(p.character.clReservedOrder.uiKind, ORDER_SIT);
    EXPECT_EQ(p.character.clReservedOrder.siPlace, 16) << "sitting, facing the pose's direction";
    // the sitting quest is met, and saved
    EXPECT_EQ(testsupport::GoingQuests::Count(*p.character.GetPersonInfo(), 6), 1);
    // One request in all: sitting down raises the quest's count and saves it in the same step.
    EXPECT_EQ(Server().DBOfType(DBMSG_REQUEST_SETQUESTINFO).size(), 1u);
    // Code 2 is not a pose, so the direction of the last accepted one stays.
    pose(1, 2);
    EXPECT_EQ(p.character.GetDirection(), 16);
    pose(0, 0);
    EXPECT_EQ(p.character.clReservedOrder.uiKind, ORDER_STAND) << "flag 0 stands up";
    reinterpret_cast<UI8*>(p.character.GetPersonInfo())[192] = 4;
    pose(1, 64);
    EXPECT_EQ(p.character.GetDirection(), 16);
}

}  // namespace
