/*
 * Checks the rules that decide whether a character may use an item, summon, equip, act or warp.
 * The fixture starts the program, installs an item manager when a test needs one, and gives a hero
 * whose level, life and riding state are known. A test then changes one condition at a time on
 * that hero and asks again, so the order of its steps matters: earlier settings stay in force
 * until they are reset. Refusals are checked by reason number where the method gives one, which
 * also shows which rule is looked at first.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "NLib/Managers.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManagerClient.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/records/cltSkillManager.h"
#include "common/records/cltNameValueTable.h"
#include "tests/common/characters/CharTestSupport.h"

using namespace chartest;

namespace {

class CharRulesTest : public CharTest {
protected:
    void TearDown() override {
        CharTest::TearDown();
    }
    // Start has to come first because it provides the main object that the item manager is
    // installed into. The item types are then set up before an item can be added. Errors recorded
    // up to that point are taken out.
    void StartWithItems(SI32 mode) {
        Start(mode);
        items = main->Install(MainManagerMember<cltItemManager>(), new cltItemManagerClient(nullptr, mode));
        items->InitItemTypes();
        platform::TakeRecordedErrors();
    }
    // A usable item of the type.
    cltItemInfo* AddItem(SI32 unique, SI32 type) {
        cltItem item;
        item.InitUnique(unique);
        const SI32 slot = items->AddItemInfo(0, 0, "Item", type, 1, nullptr, nullptr, nullptr, "", "", 1, 0, &item, 0,
                                             0, nullptr, false, 0);
        EXPECT_GT(slot, 0);
        cltItemInfo* info = items->GetItemInfo(unique);
        // The usable flag is added to whatever the item has. A test that wants an unusable item
        // clears uiAtb afterwards. The result is null if the item cannot be found, and callers
        // that chain on it count on the add having worked.
        if (info) info->uiAtb |= ITEMINFOATB_CANUSEITEM;
        return info;
    }
    cltCharCommon* Hero(SI32 level = 30) {
        cltCharCommon* c = Place(60, 100, KIND_HERO);
        // Life must be above 0, since CheckUseItem refuses a dead character with reason 1 before
        // the rule under test is reached.
        c->SetLife(10);
        c->GetPersonInfo()->clIP.clCommon.siLevel = static_cast<SI16>(level);
        c->GetPersonInfo()->clHorseInfo.uiRiding = 0;  // not riding
        return c;
    }
    std::pair<bool, SI32> Use(cltCharCommon* c, SI32 unique) {
        cltItem item;
        item.InitUnique(unique);
        // Starts at -1, so an expected 0 shows that CheckUseItem wrote the reason itself, also
        // when it allows the use.
        SI32 reason = -1;
        const bool ok = c->CheckUseItem(&item, &reason);
        return {ok, reason};
    }

    // Set by StartWithItems and null in tests that call Start alone.
    cltItemManager* items = nullptr;
};

}  // namespace

TEST_F(CharRulesTest, CheckUseItemGivesTheReasonOfEachType) {
    StartWithItems(PROGRAMMODE_CLIENT);
    AddItem(3860, ITEMTYPE_FOOD);
    AddItem(3000, ITEMTYPE_FOOD)->siValue13 = 1;  // needs a horse that is not type 9
    // Three heal effects that differ in their answer for a hero who has not over-eaten: 5 gives
    // reason 15, 6 gives 16 and 12 gives 7.
    AddItem(2000, ITEMTYPE_HEAL)->siHealEffect = 5;
    AddItem(2001, ITEMTYPE_HEAL)->siHealEffect = 6;
    AddItem(2002, ITEMTYPE_HEAL)->siHealEffect = 12;
    AddItem(5500, ITEMTYPE_CRYSTAL);
    AddItem(7860, ITEMTYPE_TICKET);
    AddItem(7865, ITEMTYPE_ETC);
    AddItem(13700, ITEMTYPE_PREMIUM);
    AddItem(13047, ITEMTYPE_EVENTITEM);
    AddItem(13049, ITEMTYPE_EVENTITEM);
    AddItem(24125, ITEMTYPE_QUEST);
    AddItem(8000, ITEMTYPE_SWORD)->uiAtb = 0;  // not usable
    // books teach the skill of their first use value, up to the level of their second (0: no limit)
    cltSkillManager* skills = main->Install(MainManagerMember<cltSkillManager>(), new cltSkillManager());
    // SKILL_MAKESWORD1 is the one skill that gets registered. Book 7003 names SKILL_MAKESPEAR1,
    // which the manager does not know, and is refused with reason 4.
    skills->AddSkill(SKILL_MAKESWORD1, 2, 1, "MAKESWORD1", "sword", 30, 0, 4, 89, 0);
    const SI32 books[][3] = {{7000, SKILL_MAKESWORD1, 0}, {7001, SKILL_MAKESWORD1, 10}, {7002, SKILL_MAKESWORD1, 11},
                             {7003, SKILL_MAKESPEAR1, 0}};
    for (const auto& b : books) {
        cltItemInfo* book = AddItem(b[0], ITEMTYPE_BOOK);
        book->siUseValue1 = b[1];
        book->siUseValue2 = b[2];
    }
    cltCharCommon* hero = Hero();
    hero->GetPersonInfo()->clIP.siSkillBonus = 1;
    // Level 10 lies on the limit of book 7001, which is refused with 6, and one below the limit of
    // book 7002, which is allowed. Book 7000 has limit 0 and is not held back.
    hero->GetPersonInfo()->clCharSkill.clSkill[SKILL_MAKESWORD1].uiLevel = 10;

    // The rows share one unchanged hero. Unique 0 is refused with reason 0, while the unknown 9999
    // gives the same 7 as the unusable sword 8000.
    const struct {
        SI32 unique;
        bool ok;
        SI32 reason;
    } cases[] = {
        {0, false, 0},      {8000, false, 7},   {9999, false, 7},  {3000, false, 8}, {2000, false, 15},
        {2001, false, 16},  {2002, false, 7},   {5500, false, 0},  {7860, true, 0},  {13700, false, 0},
        {13047, true, 0},   {13049, false, 0},  {24125, false, 0}, {3860, true, 0},
        {7000, true, 0},    {7001, false, 6},   {7002, true, 0},   {7003, false, 4},
    };
    for (const auto& c : cases) EXPECT_EQ(Use(hero, c.unique), std::make_pair(c.ok, c.reason)) << c.unique;
    // without skill points a book waits
    hero->GetPersonInfo()->clIP.siSkillBonus = 0;
    EXPECT_EQ(Use(hero, 7000), std::make_pair(false, 2));

    // a running first timed effect refuses 3860; a horse lets 3000 through
    hero->GetPersonInfo()->clBI.clTimeUse.clSlot[1].siInUse = 1;
    EXPECT_EQ(Use(hero, 3860), std::make_pair(false, 14));
    hero->GetPersonInfo()->clHorseInfo.clHorse[0].siHorseType = 3;
    hero->GetPersonInfo()->clHorseInfo.siCurrentHorseIndex = 0;
    // Horse type 3 meets the condition. Before this, the same item was refused with 8 because
    // there was no horse.
    EXPECT_EQ(Use(hero, 3000), std::make_pair(true, 0));
    // over-eaten, the digestive 2000 is allowed
    hero->GetPersonInfo()->clHealthInfo.siHungry = 300;
    // The same item gave reason 15 in the table above; the hunger value of 300 is what changes the
    // answer.
    EXPECT_EQ(Use(hero, 2000), std::make_pair(true, 0));
    // tickets 7860 and 7865 are refused on the listed maps
    for (SI32 map : {108, 158, 103, 96, 95}) {
        hero->GetPersonInfo()->clBI.SetMapIndex(static_cast<SI16>(map));
        EXPECT_EQ(Use(hero, 7860), std::make_pair(false, 17)) << map;
        // 7865 was added as ITEMTYPE_ETC, so the refusal on these maps is not tied to the ticket
        // type.
        EXPECT_EQ(Use(hero, 7865), std::make_pair(false, 17)) << map;
    }
    hero->SetLife(0);
    // The timed effect from above is still in use and would give 14. Reason 1 shows that life is
    // checked before it.
    EXPECT_EQ(Use(hero, 3860), std::make_pair(false, 1));
}

TEST_F(CharRulesTest, ASummonDollNeedsLevelTwentyAndAFreePlace) {
    StartWithItems(PROGRAMMODE_CLIENT);
    // The dog kind is marked as one that can be summoned and the wolf kind is not, which is why
    // doll 6001 ends with reason 7.
    kinds->GetKindInfo(KIND_DOG)->uiAtb = ATB_DEFAULTSUMMON;
    AddItem(6000, ITEMTYPE_DOLL)->siUseValue8 = KIND_DOG;
    AddItem(6001, ITEMTYPE_DOLL)->siUseValue8 = KIND_WOLF;  // not a summon kind
    cltCharCommon* hero = Hero(19);
    // Start values that the method does not give back show that it writes all three results on a
    // refusal too: kind 0, slot -1 and the reason.
    SI32 kind = -5, slot = -5, reason = -5;
    EXPECT_FALSE(hero->CanUseSummonItem(6000, &kind, &slot, &reason));
    EXPECT_EQ(reason, 9);
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(slot, -1);
    // Level 20 is the lowest that is accepted; 19 was refused with reason 9.
    hero->GetPersonInfo()->clIP.clCommon.siLevel = 20;
    EXPECT_TRUE(hero->CanUseSummonItem(6000, &kind, &slot, &reason));
    EXPECT_EQ(kind, KIND_DOG);
    EXPECT_EQ(slot, 0);
    EXPECT_EQ(Use(hero, 6000), std::make_pair(true, 0));
    EXPECT_EQ(Use(hero, 6001), std::make_pair(false, 7));

    // with the summon houses, three summons out: the fourth place is an extra slot
    main->SetCountrySwitch(Switch_SummonHouse, true);
    cltDate today;
    today.Set(10, 3, 4, 0, 0);
    // Extra slots end on a date, so the program's own date has to be set before they are compared
    // with it. The end dates below use the day count of the same date.
    main->uiGameDate = today.GetWord();
    cltSummonInfo& summons = hero->GetPersonInfo()->clSummonInfo;
    // Fills places 0 to 2. The next free place is 3, which needs an extra slot that is still
    // running; without one the reason is 21.
    for (SI32 i = 0; i < 3; ++i) summons.clStored[i].siSummonID = 100 + i;
    EXPECT_FALSE(hero->CanUseSummonItem(6000, &kind, &slot, &reason));
    EXPECT_EQ(reason, 21);
    hero->SetExtraSummonSlot(1, today.GetDateVary());  // ends today: not after it
    EXPECT_FALSE(hero->CanUseSummonItem(6000, &kind, &slot, &reason));
    EXPECT_EQ(reason, 21);
    EXPECT_EQ(slot, -1);
    // The end date must lie after today, so one day more is enough to open place 3.
    hero->SetExtraSummonSlot(1, today.GetDateVary() + 1);
    EXPECT_TRUE(hero->CanUseSummonItem(6000, &kind, &slot, &reason));
    EXPECT_EQ(slot, 3);
    // Now no stored place is free. Reason 20 means full, as opposed to 21, where a place exists
    // but is not open.
    for (SI32 i = 3; i < MAX_SUMMON_STORED; ++i) summons.clStored[i].siSummonID = 100 + i;
    EXPECT_FALSE(hero->CanUseSummonItem(6000, &kind, &slot, &reason));
    EXPECT_EQ(reason, 20);
}

TEST_F(CharRulesTest, TheTopGameMasterWearsClassAndPassItems) {
    StartWithItems(PROGRAMMODE_CLIENT);
    // Items 1001 to 1007 carry the condition codes 1 to 7, so the unique tells the code when a
    // check fails.
    for (SI32 code = 1; code <= 7; ++code) AddItem(1000 + code, ITEMTYPE_SWORD)->sCondition.siReserved = static_cast<SI16>(code);
    cltCharCommon* hero = Hero();
    auto wears = [&](SI32 code) {
        cltItem item;
        item.InitUnique(1000 + code);
        return hero->CanEquipItem(items, 3, &item, 0);
    };
    for (SI32 code = 1; code <= 7; ++code) EXPECT_FALSE(wears(code)) << code;
    hero->SetGMLevel(101);
    // Entry code - 1 belongs to a code. Codes 4 and 6 stay refused even at game master level 101.
    const bool top[] = {true, true, true, false, true, false, true};
    for (SI32 code = 1; code <= 7; ++code) EXPECT_EQ(wears(code), top[code - 1]) << code;
    // The level goes back to 0 first; otherwise code 3 would pass because of the level and not
    // because of the class byte.
    hero->SetGMLevel(0);
    hero->SetClassByte(4);
    EXPECT_TRUE(wears(3));
    EXPECT_FALSE(wears(2));
    hero->SetPassFlagB(1);
    EXPECT_TRUE(wears(7));
    // a hat never goes to position 0, a dress never to 1; outside 0..14 anything goes
    AddItem(1100, ITEMTYPE_HAT);
    cltItem hat;
    hat.InitUnique(1100);
    EXPECT_FALSE(hero->CanEquipItem(items, 0, &hat, 0));
    EXPECT_TRUE(hero->CanEquipItem(items, 15, &hat, 0));
}

TEST_F(CharRulesTest, ActingAndEnteringMapsFollowTheGameMasterLevel) {
    Start(PROGRAMMODE_CLIENT);
    std::vector<std::string> notices;
    // Collects the notices that would be shown, so that their number can be checked.
    core.showNotice = [&](const char* title, const char* text) {
        notices.push_back(std::string(title) + "/" + text);
    };
    cltCharCommon* hero = Hero();
    EXPECT_TRUE(hero->CanAct());
    hero->GetPersonInfo()->clBI.SetMapIndex(329);
    EXPECT_FALSE(hero->CanAct());
    EXPECT_FALSE(hero->CanWarpToMap(329));
    // Level 100 opens map 329 for acting as well as for warping, both of which were refused
    // before.
    hero->SetGMLevel(100);
    EXPECT_TRUE(hero->CanAct());
    EXPECT_TRUE(hero->CanWarpToMap(329));
    // This status stops even a game master from acting. It stays set, yet the warp checks below
    // still succeed, so CanWarpToMap does not depend on it.
    hero->clStatus.siStatus = 32;
    EXPECT_FALSE(hero->CanAct());
    // Three refusals came before this, two from CanAct and one from CanWarpToMap, but a single
    // notice was shown.
    EXPECT_EQ(notices.size(), 1u);  // texts 836 and 6034
    platform::TakeRecordedErrors();

    // an instance map is entered only from an instance map of the same parent (kind 1)
    for (SI32 map : {301, 302, 310, 311}) {
        sMapInfoColumns columns = {};
        // The division gives 301 and 302 the parent 30, and 310 and 311 the parent 31.
        columns.siParent = map / 10;
        columns.siInstanceKind = map == 310 ? 2 : 1;
        MainManager<cltMapManager>(main)->SetMapInfo(map, columns);
    }
    hero->GetPersonInfo()->clBI.SetMapIndex(5);
    EXPECT_TRUE(hero->CanWarpToMap(6));
    EXPECT_FALSE(hero->CanWarpToMap(301));
    hero->GetPersonInfo()->clBI.SetMapIndex(302);
    // 302 and 301 share the parent 30, so this passes, while 311 belongs to 31 and is refused
    // although its kind is 1 as well.
    EXPECT_TRUE(hero->CanWarpToMap(301));
    EXPECT_FALSE(hero->CanWarpToMap(311));
    EXPECT_FALSE(hero->CanWarpToMap(310));  // kind 2 never
}

TEST_F(CharRulesTest, TheServerRefusesWarpsByTheMapInformation) {
    Start(PROGRAMMODE_SERVER);
    // The slot for id 60 is added before Hero places a character in it; the client tests do
    // without this step.
    AddOwnSlot(60);
    cltCharCommon* hero = Hero(30);
    auto map = [&](SI32 index, auto&& set) {
        sMapInfoColumns columns = {};
        // A default level range of 0 to 100 lets the level 30 hero in, so a refusal comes from the
        // one column a map changes. Map 9 raises the minimum to 40.
        columns.siMaxLevel = 100;
        set(columns);
        MainManager<cltMapManager>(main)->SetMapInfo(index, columns);
    };
    map(5, [](sMapInfoColumns& c) { c.siShopArea = 1; });
    map(6, [](sMapInfoColumns&) {});
    map(7, [](sMapInfoColumns& c) { c.siNoWarpIn = 1; });
    map(8, [](sMapInfoColumns& c) { c.siPKField = 1; });
    map(9, [](sMapInfoColumns& c) { c.siMinLevel = 40; });
    map(11, [](sMapInfoColumns& c) { c.siShopArea = 1; });
    hero->GetPersonInfo()->clBI.SetMapIndex(5);
    EXPECT_TRUE(hero->CanWarpToMap(6));
    EXPECT_FALSE(hero->CanWarpToMap(7));
    EXPECT_FALSE(hero->CanWarpToMap(9));   // below the map's level range
    EXPECT_FALSE(hero->CanWarpToMap(12));  // no map information: no level range
    main->uiPKSwitch = 0;
    EXPECT_FALSE(hero->CanWarpToMap(8));
    main->uiPKSwitch = 1;
    EXPECT_TRUE(hero->CanWarpToMap(8));
    // an open personal shop stays within the shop areas
    hero->uiPersonalShop[0] = 1;
    // The same warp was allowed before the shop was opened. Map 6 has no shop area, while 11 has
    // one.
    EXPECT_FALSE(hero->CanWarpToMap(6));
    EXPECT_TRUE(hero->CanWarpToMap(11));
}

TEST_F(CharRulesTest, AWarpLimitDateBeforeTodayRefusesTheFreeWarpOnBothSides) {
    // Client and server must give the same answers. Start is called anew for the second mode, so
    // the date, the slot and the character are set up again in each pass.
    for (SI32 mode : {PROGRAMMODE_SERVER, PROGRAMMODE_CLIENT}) {
        SCOPED_TRACE(mode);
        Start(mode);
        cltDate today;
        today.Set(20, 6, 10, 0, 0);
        main->uiGameDate = today.GetWord();
        // In the server the slot has to exist before Place fills it. The pointer itself comes from
        // the Place call below in both modes.
        cltCharCommon* c = mode == PROGRAMMODE_SERVER ? static_cast<cltCharCommon*>(AddOwnSlot(60)) : nullptr;
        c = Place(60, 100, KIND_HERO);
        c->SetLife(10);
        // Without a flag, and with no item that grants it, a free warp is refused.
        EXPECT_FALSE(c->CanWarpFree(3));
        c->SetFreePortalFlag(1);
        EXPECT_TRUE(c->CanWarpFree(3));
        // A limit one day before today overrides the portal flag. One day after today lets it
        // count again.
        c->SetWarpLimitDate(today.GetDateVary() - 1);
        EXPECT_FALSE(c->CanWarpFree(3));
        c->SetWarpLimitDate(today.GetDateVary() + 1);
        EXPECT_TRUE(c->CanWarpFree(3));
        c->SetFreeWarpFlag(1);  // the free-warp flag goes before the date
        c->SetWarpLimitDate(today.GetDateVary() - 1);
        EXPECT_TRUE(c->CanWarpFree(3));
        // Both flags and the date are cleared, so the last check of the pass rests on the item
        // alone.
        c->SetFreeWarpFlag(0);
        c->SetFreePortalFlag(0);
        c->SetWarpLimitDate(0);
        // the date has a field of its own: a pair counter beside the pair text does not move it
        c->GetPersonInfo()->clBI.siValue656[1] = today.GetDateVary() - 1;
        c->GetPersonInfo()->clBI.siValue656[2] = 5;
        EXPECT_EQ(c->GetWarpLimitDate(), 0);
        // With this item in place 11 the free warp is allowed although both flags are 0.
        c->GetPersonInfo()->clCharItem.clItem[11].siUnique = 23470;
        EXPECT_TRUE(c->CanWarpFree(3));
    }
}

TEST_F(CharRulesTest, TransformItemsMapToTheirKinds) {
    Start(PROGRAMMODE_CLIENT);
    // The kind is looked up by name, so its value has to be in the table before the conversions
    // below can find it.
    ASSERT_TRUE(MainManager<cltNameValueTable>(main)->Add("KIND_NINJAMAN", 77));
    const SI32 ninja = main->GetUniqueFromHash("KIND_NINJAMAN");
    ASSERT_EQ(ninja, 77);
    EXPECT_EQ(cltCharCommon::TransformItemOfKind(ninja), 13615);
    EXPECT_EQ(cltCharCommon::KindOfTransformItem(13615), ninja);
    // A number without a partner gives 0 in either direction.
    EXPECT_EQ(cltCharCommon::KindOfTransformItem(13614), 0);
    EXPECT_EQ(cltCharCommon::TransformItemOfKind(0), 0);
}
