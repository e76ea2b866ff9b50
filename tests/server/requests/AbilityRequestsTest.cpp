// The growth requests: the bonus points' rules (hand capped by the level unless switch 103, one
// point bought back per request with the item taken at once, totals no placing gives cut the link),
// the skill decrease's free levels and its children, and the fight skill's single pending purchase
// and its item-paid skills of another weapon.
#include <gtest/gtest.h>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "common/protocol/DbMsg0000Abilities.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/Msg0200SkillRequests.h"
#include "common/protocol/Msg0200UseBonus.h"
#include "common/records/cltSkillManager.h"
#include "tests/server/requests/support/MarketHarness.h"
#include "tests/support/GiftItems.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

constexpr SI32 kId = 5;
constexpr SI32 kPlain = 5, kChild = 6, kFight = 30, kOtherWeapon = 31, kSwordUse = 16, kSpearUse = 17;
constexpr SI16 kMixedItem = 4400;

// Sets up one level-10 person, a small skill table and a price index; each helper sends one growth
// request and returns what the server asked of the database. The tests look at the state between a
// request and its answer, so what an answer would change has to be put in by hand.
class AbilityRequest : public requesttest::MarketTest {
protected:
    void SetUp() override {
        MarketTest::SetUp();
        testsupport::AddGiftItems(server.get(), {24035, 24040, kMixedItem});
        p = &Person(kId, 501, 10);
        skills = server->Install(MainManagerMember<cltSkillManager>(), new cltSkillManager());
        skills->AddSkill(kPlain, SKILLTYPE_WEAR, 0, "P", "P", 20, 0, 0, 0, 0);
        skills->AddSkill(kChild, SKILLTYPE_WEAR, 0, "C", "C", 20, kPlain, 0, 0, 0);
        skills->AddSkill(kSwordUse, SKILLTYPE_USEWEAPON, 0, "U", "U", 20, 0, 0, 0, SKILLWEAPON_SWORD);
        skills->AddSkill(kSpearUse, SKILLTYPE_USEWEAPON, 0, "U2", "U2", 20, 0, 0, 0, SKILLWEAPON_SPEAR);
        skills->AddSkill(kFight, SKILLTYPE_FIGHT, 0, "F", "F", 5, 0, 0, 0, SKILLWEAPON_SWORD);
        // A spear skill that names kFight, a sword skill, where kChild names kPlain; with
        // SKILLATB_MIXED_FIRST it is the case paid by item.
        skills->AddSkill(kOtherWeapon, SKILLTYPE_FIGHT, SKILLATB_MIXED_FIRST, "M", "M", 5, kFight, 0, 0, SKILLWEAPON_SPEAR);
        // Only kFight's first level gets a price here. The purchase of kOtherWeapon is still
        // expected to ask for two of kMixedItem, so these item fields serve both skills.
        cltWeaponSkillInfo& first = *skills->GetSkillInfo(kFight)->pclWeaponSkillInfo.get();
        first.siSkillUnique = kFight;
        first.siSkillPoint = 2;
        first.siMoney = 100;
        first.siMixedAllowed = 1;
        first.siMixedItem = kMixedItem;
        first.siMixedItemCount = 2;
        items = MainManager<cltItemManager>(server.get());
        // The index multiplies the base price: 100 * 100 gives the 10000 that the purchase and
        // price tests expect.
        items->clStatistic.siNPCPriceRate = 100;
    }
    cltPIPInfoCommon& IP() { return Info(*p).clIP.clCommon; }
    // The abilities of a consistent level-10 person (85 in all).
    void Abilities(SI32 str, SI32 dex, SI32 hnd, SI16 bonus) {
        // Hand is the fifth value, which is why the tests read it four SI32 after the first
        // ability in the packet.
        IP().clBA.Set(str, dex, 0, 0, hnd, 0, 0);
        IP().siBonus = bonus;
        // An ASSERT in a helper leaves only the helper: with a wrong sum the test is marked failed
        // but still runs on.
        ASSERT_EQ(str + dex + hnd + bonus, 85);
    }
    // The sign of the amount picks the direction: positive places bonus points (code 4 is hand),
    // negative buys points back, with codes of its own such as 1116 for dexterity.
    std::vector<Bytes> UseBonus(SI32 code, SI16 amount) {
        Send(kId, GAMEMSG_REQUEST_USEBONUS, BodyBuilder(8).Put<SI32>(0, code).Put<SI16>(4, amount).bytes);
        return TakeDB();
    }
    // Overwrites the slot instead of adding to it, so a second call on the same slot replaces the
    // old count.
    void Give(SI32 slot, SI16 unique, SI16 count) {
        cltItem& it = Info(*p).clCharItem.clItem[slot];
        it.Init();
        it.InitUnique(unique);
        it.siItemNum = count;
    }
    // The skill's number is also its slot. Level 0 leaves the entry in place but counts as not
    // learned.
    void Learn(SI32 skill, UI8 level) {
        Info(*p).clCharSkill.clSkill[skill].uiSkillUnique = static_cast<UI8>(skill);
        Info(*p).clCharSkill.clSkill[skill].uiLevel = level;
    }
    // Flag 0 asks for the free decrease by one level, flag 2 for the decrease of all levels paid
    // with items.
    std::vector<Bytes> Decrease(SI32 skill, SI16 flag) {
        Send(kId, GAMEMSG_REQUEST_DECREASESKILL, BodyBuilder(4).Put<SI16>(0, static_cast<SI16>(skill)).Put<SI16>(2, flag).bytes);
        return TakeDB();
    }
    // Moves the clock on by a second first, so no two purchases of a test fall on the same moment.
    std::vector<Bytes> SkillUp(SI32 skill) {
        Advance(1000);
        Send(kId, GAMEMSG_REQUEST_WEAPONSKILLUP, BodyBuilder(8).Put<SI32>(0, skill).Put<SI32>(4, 1).bytes);
        return TakeDB();
    }
    servertest::OnlinePerson* p = nullptr;
    cltSkillManager* skills = nullptr;
    cltItemManager* items = nullptr;
};

TEST_F(AbilityRequest, HandStaysWithinTwiceTheLevelUnlessTheReformSwitchIsOn) {
    Abilities(64, 0, 18, 3);
    EXPECT_TRUE(UseBonus(4, 3).empty());  // 18 + 3 > 20
    // 17 + 3 is exactly twice level 10, so the limit itself is still allowed.
    Abilities(65, 0, 17, 3);
    const auto db = UseBonus(4, 3);
    ASSERT_EQ(db.size(), 1u);
    ASSERT_EQ(db[0].size(), sizeof(sDBRequest_SetAbility));
    EXPECT_EQ(GetPacketType(db[0].data()), DBMSG_REQUEST_SETABILITY);
    EXPECT_EQ(At<SI32>(db[0], 12 + 4 * 4), 20);  // hnd
    // The bonus left over, 3 - 3, follows the seven abilities: 12 + 7 * 4 = 40.
    EXPECT_EQ(At<SI16>(db[0], 40), 0);
    EXPECT_EQ(p->character.GetUpdateSwitch(1).uiOn, 1);
    server->SetCountrySwitch(Switch_CharStatusReform, true);
    // The same figures that were refused at the top of the test, so the switch alone makes the
    // difference.
    Abilities(64, 0, 18, 3);
    EXPECT_EQ(UseBonus(4, 3).size(), 1u);
    // An amount of zero is refused even with the cap lifted.
    EXPECT_TRUE(UseBonus(4, 0).empty());
}

TEST_F(AbilityRequest, BuyingBackLowersOnePointWhateverTheAmountAndTakesTheItemAtOnce) {
    Abilities(70, 10, 0, 5);
    Give(20, 24035, 1);
    const auto db = UseBonus(1116, -5);
    ASSERT_EQ(db.size(), 2u);
    EXPECT_EQ(GetPacketType(db[0].data()), DBMSG_REQUEST_USEITEM);
    EXPECT_EQ(At<SI16>(db[0], 16 + 2), 1);
    EXPECT_EQ(At<SI16>(db[0], 100), 3);
    EXPECT_EQ(IP().clBA.siDex, 9);
    EXPECT_EQ(IP().siBonus, 6);
    // Point and item have already changed in memory here, with no database answer in between. That
    // is what makes the next request fail for want of an item.
    EXPECT_EQ(Info(*p).clCharItem.clItem[20].siItemNum, 0);
    EXPECT_TRUE(UseBonus(1116, -1).empty());  // the one item bought one point
    // With a fresh item in the slot, the refusal below can only come from the ability asked for.
    Give(20, 24035, 1);
    EXPECT_TRUE(UseBonus(1121, -1).empty());  // wisdom is not bought back
}

// (the cut itself is the session's Disconnect, which a socketless test session cannot show)
TEST_F(AbilityRequest, TotalsThatNoPlacingGivesChangeNothing) {
    // Set directly, because Abilities() would fail on a sum other than 85.
    IP().clBA.Set(70, 10, 0, 0, 0, 0, 0);
    IP().siBonus = 9;  // 89, not 85
    EXPECT_TRUE(UseBonus(0, 1).empty());
    EXPECT_EQ(IP().clBA.siStr, 70);
    EXPECT_EQ(IP().siBonus, 9);
    EXPECT_EQ(p->character.GetUpdateSwitch(1).uiOn, 0);
}

TEST_F(AbilityRequest, AFreeDecreaseIsForLevels10And30Only) {
    Learn(kPlain, 3);
    for (SI16 level : {10, 30, 11}) {
        // The loop ends on level 11, so the decrease after it has no free level to fall back on
        // and must be paid.
        Info(*p).clIP.clCommon.siLevel = level;
        const auto db = Decrease(kPlain, 0);
        if (level == 11) {
            EXPECT_TRUE(db.empty());
            continue;
        }
        ASSERT_EQ(db.size(), 1u) << level;
        EXPECT_EQ(At<SI16>(db[0], 24), 1);
        EXPECT_EQ(At<SI16>(db[0], 26), 0);
        EXPECT_EQ(db[0][17], 1);  // one level
        EXPECT_EQ(At<SI16>(db[0], 28), 0);  // no item
    }
    // all levels for as many items
    Give(20, 24040, 3);
    // Still three levels to give back: the two free requests above were sent to the database but
    // did not lower the level in memory.
    const auto db = Decrease(kPlain, 2);
    ASSERT_EQ(db.size(), 1u);
    EXPECT_EQ(At<SI16>(db[0], 24), 3);
    EXPECT_EQ(db[0][17], 3);
    EXPECT_EQ(At<SI16>(db[0], 28 + 2), 3);
}

TEST_F(AbilityRequest, AParentKeepsItsFirstLevelWhileAChildHasOne) {
    Info(*p).clIP.clCommon.siLevel = 10;
    Learn(kPlain, 1);
    Learn(kChild, 1);
    EXPECT_TRUE(Decrease(kPlain, 0).empty());
    // With two levels one can go, since the first one stays for the child.
    Learn(kPlain, 2);
    const auto db = Decrease(kPlain, 0);
    ASSERT_EQ(db.size(), 1u);
    Learn(kChild, 0);
    Learn(kPlain, 1);
    const auto listed = Decrease(kPlain, 0);
    ASSERT_EQ(listed.size(), 1u);
    // Once the child is at level 0 the parent may lose its last level, and the request then names
    // the child too.
    EXPECT_EQ(listed[0][19], kChild);
}

TEST_F(AbilityRequest, OneFightSkillPurchaseWaitsForItsAnswer) {
    Info(*p).clIP.siSkillBonus = 10;
    Info(*p).clIP.siMoney = 1000000;
    const auto db = SkillUp(kFight);
    ASSERT_EQ(db.size(), 1u);
    EXPECT_EQ(GetPacketType(db[0].data()), DBMSG_REQUEST_BUYSKILL);
    EXPECT_EQ(At<SI64>(db[0], 16), 10000);  // 100 at an index of 100
    // The inventory slot of the item paid with; -1 means that money pays.
    EXPECT_EQ(At<SI16>(db[0], 108), -1);
    EXPECT_EQ(p->character.bSkillPurchasePending, 1);
    EXPECT_TRUE(SkillUp(kFight).empty());
    // Clears the pending mark by hand, so that being one short of the price of 10000 is the only
    // reason left for the refusal.
    p->character.bSkillPurchasePending = 0;
    Info(*p).clIP.siMoney = 9999;
    EXPECT_TRUE(SkillUp(kFight).empty());
}

TEST_F(AbilityRequest, ASkillOfAnotherWeaponIsPaidWithItsItemNotWithMoney) {
    Info(*p).clIP.siSkillBonus = 10;
    Info(*p).clIP.siMoney = 0;
    Give(25, kMixedItem, 1);
    EXPECT_TRUE(SkillUp(kOtherWeapon).empty());  // two needed
    Give(25, kMixedItem, 2);
    const auto db = SkillUp(kOtherWeapon);
    ASSERT_EQ(db.size(), 1u);
    EXPECT_EQ(At<SI64>(db[0], 16), 0);
    EXPECT_EQ(At<SI16>(db[0], 108), 25);
    EXPECT_EQ(At<SI16>(db[0], 24), kMixedItem);
    EXPECT_EQ(At<SI16>(db[0], 26), 2);
}

TEST_F(AbilityRequest, ThePriceIsTheLevelsBasePriceAtThePriceIndex) {
    Send(kId, GAMEMSG_REQUEST_WEAPONSKILLPRICE, BodyBuilder(8).Put<SI32>(0, kFight).Put<SI32>(4, 1).bytes);
    const auto answer = Received(*p, GAMEMSG_RESPONSE_WEAPONSKILLPRICE);
    ASSERT_EQ(answer.size(), 1u);
    // The price is the last field: eight bytes from offset 13 end at 21.
    ASSERT_EQ(answer[0].size(), 21u);
    EXPECT_EQ(At<SI64>(answer[0], 13), 10000);
}

}  // namespace
