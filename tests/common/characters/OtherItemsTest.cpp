// The remaining items: the failing doll, a doll's summon request, the monster calls (their maps,
// the crowd's levels and a call that makes nothing), the long buff that runs on from its old end,
// the tickets, a skill book's request, the event ticket's book and horse food.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/items/cltBookBox.h"
#include "common/items/cltItemInfo.h"
#include "common/records/cltHorseManager.h"
#include "common/records/cltSkillManager.h"
#include "common/protocol/DbMsg0000CharSaves.h"
#include "common/protocol/DbMsg0100Buf.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/DbMsg0300ItemUseRequests.h"
#include "platform/Random.h"
#include "tests/common/characters/CharTestSupport.h"

using namespace chartest;

namespace {

constexpr SI32 kPersonId = 100;
constexpr SI32 kDoll = 12000;
using Bytes = std::vector<UI8>;

// Fixture for a server with one hero of level 30 who uses items through UseItem. Its results are
// read from the database requests sent, from the characters placed on the map and from the hero's
// own records. Random draws are scripted, so the order of the numbers in a script is the order in
// which the item code draws them.
class OtherItemsTest : public CharTest {
protected:
    void SetUp() override {
        CharTest::SetUp();
        Start(PROGRAMMODE_SERVER);
        RecordGifts({});
        items = testsupport::AddGiftItems(main.get(), {kDoll}, ITEMTYPE_DOLL);
        testsupport::AddGiftItems(main.get(), {7860, 7865}, ITEMTYPE_ETC);
        testsupport::AddGiftItems(main.get(), {14300, 14000}, ITEMTYPE_TICKET);
        testsupport::AddGiftItems(main.get(), {13043}, ITEMTYPE_EVENTITEM);
        // The items added above serve several tests, so they are all marked usable here; items a
        // test adds itself must get the same flag there.
        for (SI32 u : {kDoll, 7860, 7865, 14300, 14000, 13043}) items->GetItemInfo(u)->uiAtb |= ITEMINFOATB_CANUSEITEM;
        // The doll's eighth use value names the kind it summons, which is why the request in
        // ADollAsksForItsSummonOnceAtATime carries KIND_DOG.
        items->GetItemInfo(kDoll)->siUseValue8 = KIND_DOG;
        kinds->GetKindInfo(KIND_DOG)->uiAtb |= ATB_DEFAULTSUMMON;
        kinds->GetKindInfo(KIND_DOG)->clBA = {10, 10, 10, 10, 10, 0, 10};
        main->uiServiceArea = ConstServiceArea_Korea;
        for (SI32 k : {KIND_WOLF, KIND_JOKER}) {
            kinds->GetKindInfo(k)->uiAtb |= ATB_MONSTER;
            kinds->GetKindInfo(k)->uiServiceAreaAtb = ConstServiceArea_Korea;
        }
        // The levels decide which monster a call can find: the wolf at 7 fits the band 1 to 10,
        // the joker at 95 a high crowd roll, and levels such as 1 have no monster.
        kinds->GetKindInfo(KIND_WOLF)->siBaseLevel = 7;
        kinds->GetKindInfo(KIND_JOKER)->siBaseLevel = 95;
        main->CurrentClock = 50000;
        AddOwnSlot(1);
        Place(1, 1, KIND_HERO, 10, 10, nullptr, 0, kPersonId);
        hero = Server(1);
        hero->SetLife(100);
        hero->GetPersonInfo()->clIP.clCommon.siLevel = 30;
        platform::TakeRecordedErrors();
    }
    // The kinds of the characters on the map other than the hero.
    std::vector<SI32> Called() const {
        std::vector<SI32> out;
        // An id of 0 ends the active list. The bCalledByItem test keeps out characters that were
        // placed by other means, and the kinds come out in the order of that list.
        for (SI32 i = 0; cm->GetActiveId(i); ++i)
            if (const cltCharServer* c = cm->GetCharServer(cm->GetActiveId(i)); c && c != hero && c->bCalledByItem)
                out.push_back(c->GetKind());
        return out;
    }

    cltItemManager* items = nullptr;
    cltCharServer* hero = nullptr;
};

}  // namespace

// Runs through the rolls 0 to 99 once each, so the count of failures is the exact percentage and
// not a sample.
TEST_F(OtherItemsTest, TheFailingDollIsUsedUpWithoutASummonFortyTimesInAHundred) {
    SI32 withoutSummon = 0;
    for (int r = 0; r < 100; ++r) {
        // A sent request leaves the lock at 1, and a locked hero cannot use another doll. Without
        // this reset the rolls after the first success would be refused.
        hero->uiSummonLock = 0;
        const size_t asked = DBOfType(DBMSG_REQUEST_SETSUMMON).size();
        platform::ScriptGameRand({r});
        // True on a failing roll as well: the doll is spent whether or not a summon is asked for.
        EXPECT_TRUE(hero->UseItem(OneItem(kDoll), 20));
        withoutSummon += DBOfType(DBMSG_REQUEST_SETSUMMON).size() == asked ? 1 : 0;
    }
    EXPECT_EQ(withoutSummon, 40);
}

TEST_F(OtherItemsTest, ADollAsksForItsSummonOnceAtATime) {
    platform::ScriptGameRand({0});
    EXPECT_TRUE(hero->UseItem(OneItem(kDoll), 20));
    const auto sent = DBOfType(DBMSG_REQUEST_SETSUMMON);
    ASSERT_EQ(sent.size(), 1u);
    sDBRequest_SetSummon r{};
    // The recorded message is raw bytes, so it is copied over a local request of the same layout
    // before its fields are read.
    std::memcpy(static_cast<void*>(&r), sent[0].data(), sizeof r);
    EXPECT_EQ(r.uiIndex, 0);
    EXPECT_EQ(r.clSummon.siKind, KIND_DOG);
    EXPECT_EQ(r.clSummon.uiValueA, 1);  // no summon out
    EXPECT_EQ(r.clSummon.uiValueB, 2);
    EXPECT_GT(r.clSummon.clIP.clBA.siLuk, 0);  // the summon stamina
    // The lock is set when the request goes out. No answer arrives in this test, so the second
    // doll is refused and the number of requests stays at 1.
    EXPECT_EQ(hero->uiSummonLock, 1);
    platform::ScriptGameRand({0});
    EXPECT_FALSE(hero->UseItem(OneItem(kDoll), 20));  // the first is unanswered
    EXPECT_EQ(DBOfType(DBMSG_REQUEST_SETSUMMON).size(), 1u);
}

// Item 7865 calls a crowd and draws a level, a kind and a number of attempts; item 7860 draws a
// level band and a kind. The attempts are the roll plus one: a roll of 0 makes one wolf, a roll of
// 1 makes two jokers.
TEST_F(OtherItemsTest, MonsterCallsKeepOffTheirMapsAndSpendNothingWhenNoneIsMade) {
    struct Case {
        const char* name;
        SI32 unique;
        std::vector<int> rolls;  // crowd: level, kind, attempts
        std::vector<SI32> called;
    };
    const Case cases[] = {
        {"a crowd roll of 20 is level 7", 7865, {20, 0, 0}, {KIND_WOLF}},
        {"a crowd roll of 90 is level 95", 7865, {90, 0, 1}, {KIND_JOKER, KIND_JOKER}},
        {"no monster of level 1", 7865, {0, 0, 0}, {}},
        // the default bands: a draw of 0 is levels 1..10
        {"a call within a band", 7860, {0, 0}, {KIND_WOLF}},
        {"a band without a monster", 7860, {20, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Monsters called by the case before are removed and the hero's calls forgotten, so that
        // Called lists the present case alone.
        cm->DeleteNonPersonsOnMap(kMapIndex);
        hero->clCalls.clear();
        platform::ScriptGameRand(c.rolls);
        // The use succeeds exactly when a monster was made, so a call that finds no monster of its
        // level does not spend the item.
        EXPECT_EQ(hero->UseItem(OneItem(c.unique), 20), !c.called.empty());
        EXPECT_EQ(Called(), c.called);
    }
    // Map 108 is one where the crowd call is refused. The rolls are those of the first case, which
    // made a wolf on the hero's usual map.
    hero->GetPersonInfo()->clBI.SetMapIndex(108);
    platform::ScriptGameRand({20, 0, 0});
    EXPECT_FALSE(hero->UseItem(OneItem(7865), 20));
}

TEST_F(OtherItemsTest, TheLongBuffRunsOnFromTheOldEnd) {
    cltBufInfo& buffs = hero->GetPersonInfo()->clBI.clBufInfo;
    // The running buff sits at position 3 with kind 21, power 30 and end 5000. The scripted roll
    // picks kind 21 too, so the item meets a buff of its own kind.
    buffs.SetBuf(3, 21, 30, 0, 5000);
    platform::ScriptGameRand({0});  // kind 21
    // False although the requests are sent: the item is not used up by this call.
    EXPECT_FALSE(hero->UseItem(OneItem(13043), 20));
    // The old buff is ended and a new one asked for in the same use. The new one keeps position 3
    // and ends at 5000 + 24 = 5024, counted from the old end, so the time left is not lost.
    const auto ended = DBOfType(DBMSG_REQUEST_DELBUF);
    const auto added = DBOfType(DBMSG_REQUEST_ADDBUF);
    ASSERT_EQ(ended.size(), 1u);
    ASSERT_EQ(added.size(), 1u);
    // The constructor's arguments are fillers; the copy below overwrites the whole object.
    sDBRequest_AddBuf r(0, 0, stBuf{});
    std::memcpy(static_cast<void*>(&r), added[0].data(), sizeof r);
    EXPECT_EQ((std::vector<SI32>{r.siIndex, r.clBuf.siKind, r.clBuf.siPower, r.clBuf.siOverTime, r.siValue1}),
              (std::vector<SI32>{3, 21, 30, 5024, 0}));
    platform::ScriptGameRand({0});
    EXPECT_FALSE(hero->UseItem(OneItem(13043), 20));  // the first request is unanswered
    EXPECT_EQ(DBOfType(DBMSG_REQUEST_ADDBUF).size(), 1u);
}

TEST_F(OtherItemsTest, EveryTicketIsUsed) {
    for (SI32 ticket : {14300, 14000}) EXPECT_TRUE(hero->UseItem(OneItem(ticket), 20));
}

TEST_F(OtherItemsTest, ASkillBookAsksForTheSkillOfItsFirstUseValue) {
    cltSkillManager* skills = main->Install(MainManagerMember<cltSkillManager>(), new cltSkillManager());
    // The two skills differ in type, weapon making against other, and the request's
    // bKindNotAllowed depends on that type.
    skills->AddSkill(SKILL_MAKESWORD1, SKILLTYPE_MAKEWEAPON, 1, "MAKESWORD1", "sword", 30, 0, 4, 89, 0);
    skills->AddSkill(SKILL_SUMMON, SKILLTYPE_ETC, 1, "SUMMON", "summon", 30, 0, 4, 89, 0);
    constexpr SI32 kSwordBook = 7000, kSummonBook = 7001;
    testsupport::AddGiftItems(main.get(), {kSwordBook, kSummonBook}, ITEMTYPE_BOOK);
    // The first use value links a book to its skill, so each book needs one that the skill manager
    // knows.
    items->GetItemInfo(kSwordBook)->siUseValue1 = SKILL_MAKESWORD1;
    items->GetItemInfo(kSummonBook)->siUseValue1 = SKILL_SUMMON;
    for (SI32 u : {kSwordBook, kSummonBook}) {
        items->GetItemInfo(u)->uiAtb |= ITEMINFOATB_CANUSEITEM;
        items->GetItemInfo(u)->siSkillUnique = 0;
    }
    hero->GetPersonInfo()->clIP.siSkillBonus = 1;
    // The switch clears the not-allowed mark for the weapon skill: 1 with it off, 0 with it on.
    // For the summon skill the mark stays 1 even with the switch on. The request is sent in all
    // three cases.
    const struct {
        SI32 book;
        bool kindSwitch;
        SI32 skill, type, notAllowed;
    } cases[] = {
        {kSwordBook, false, SKILL_MAKESWORD1, SKILLTYPE_MAKEWEAPON, 1},
        {kSwordBook, true, SKILL_MAKESWORD1, SKILLTYPE_MAKEWEAPON, 0},
        {kSummonBook, true, SKILL_SUMMON, SKILLTYPE_ETC, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.book);
        main->SetCountrySwitch(Switch_ManufactureRevitalize, c.kindSwitch);
        // Requests pile up over the cases, so the case expects one more than before and reads the
        // last one.
        const size_t before = DBOfType(DBMSG_REQUEST_SKILLBOOK).size();
        EXPECT_TRUE(hero->UseItem(OneItem(c.book), 20));
        const auto sent = DBOfType(DBMSG_REQUEST_SKILLBOOK);
        ASSERT_EQ(sent.size(), before + 1);
        sDBRequest_SkillBook r;
        std::memcpy(static_cast<void*>(&r), sent.back().data(), sizeof r);
        EXPECT_EQ((std::vector<SI32>{r.uiSkillUnique, r.uiOne, r.uiSkillType, r.bKindNotAllowed, r.clBook.siUnique}),
                  (std::vector<SI32>{c.skill, 1, c.type, c.notAllowed, c.book}));
    }
}

TEST_F(OtherItemsTest, TheEventTicketOpensIntoTheBookBoxsBookAndCountsIt) {
    constexpr SI32 kBook = 7310;
    testsupport::AddGiftItems(main.get(), {7975}, ITEMTYPE_ETC);
    testsupport::AddGiftItems(main.get(), {kBook}, ITEMTYPE_BOOK);
    items->GetItemInfo(7975)->uiAtb |= ITEMINFOATB_CANUSEITEM;
    // Without a book box the ticket has nothing to open into: it is kept and no request goes out.
    EXPECT_FALSE(hero->UseItem(OneItem(7975), 20));  // no book box
    EXPECT_TRUE(DBOfType(DBMSG_REQUEST_OPENBOXITEM).empty());

    auto* box = main->Install(MainManagerMember<cltBookBox>(), new cltBookBox());
    // All the group chances are 100 and the first group holds one book, also at 100, so the
    // outcome is certain and no random script is needed.
    box->siGroupChance[0] = box->siGroupChance[1] = box->siGroupChance[2] = 100;
    box->siBookUnique[0][0] = kBook;
    box->siBookChance[0][0] = 100;
    box->siBookNum = 1;
    EXPECT_FALSE(hero->UseItem(OneItem(7975), 20));  // the answer takes the ticket
    const auto sent = DBOfType(DBMSG_REQUEST_OPENBOXITEM);
    ASSERT_EQ(sent.size(), 1u);
    sDBRequest_OpenBoxItem r(0, 0, cltItem{});
    std::memcpy(static_cast<void*>(&r), sent[0].data(), sizeof r);
    // One request names both the ticket to take and the single book to give.
    EXPECT_EQ(std::vector<SI32>({r.clUsed.siUnique, r.clItem1.siUnique, r.clItem1.siItemNum}),
              std::vector<SI32>({7975, kBook, 1}));
    constexpr SI32 kBookBoxColumn = 13;
    // The count rises when the request is made, as no answer arrives in this test.
    EXPECT_EQ(items->clStatistic.siItemStatistic[kBookBoxColumn][items->GetItemRef(kBook)], 1);
}

TEST_F(OtherItemsTest, HorseFoodGoesToTheCurrentHorseThatAsksForIt) {
    constexpr SI32 kHay = 3000, kOats = 3005;
    testsupport::AddGiftItems(main.get(), {kHay, kOats}, ITEMTYPE_FOOD);
    items->GetItemInfo(kHay)->siValue13 = 1;
    items->GetItemInfo(kOats)->siValue13 = 3;
    for (SI32 u : {kHay, kOats}) items->GetItemInfo(u)->uiAtb |= ITEMINFOATB_CANUSEITEM;
    main->Install(MainManagerMember<cltHorseManager>(), new cltHorseManager());
    cltPersonHorseInfo& horses = hero->GetPersonInfo()->clHorseInfo;
    // Horse 1 is the current one, so the need set below on clHorse[1] is the one the food is
    // checked against.
    horses.siCurrentHorseIndex = 1;
    cltHorse& horse = horses.clHorse[1];
    horse.siHorseType = 2;
    horse.clNeed.siActive = 1;
    horse.clNeed.siItemUnique = kHay;
    horse.clNeed.siNeededCount = 3;

    // Oats are usable food as well, but the horse asks for hay, so they are refused and nothing is
    // saved.
    EXPECT_FALSE(hero->UseItem(OneItem(kOats), 20));  // not what it asks for
    EXPECT_TRUE(DBOfType(DBMSG_REQUEST_SETHORSE).empty());
    EXPECT_TRUE(hero->UseItem(OneItem(kHay), 20));
    // One use gives one piece towards the 3 asked for, and the new count is already in the saved
    // horse.
    EXPECT_EQ(horse.clNeed.siGivenCount, 1);
    const auto saved = DBOfType(DBMSG_REQUEST_SETHORSE);
    ASSERT_EQ(saved.size(), 1u);
    sDBRequest_SetHorse save;
    std::memcpy(static_cast<void*>(&save), saved[0].data(), sizeof save);
    EXPECT_EQ(std::vector<SI32>({save.siReason, save.siHorseIndex, save.clHorse.clNeed.siGivenCount}),
              std::vector<SI32>({2, 1, 1}));
    EXPECT_EQ(hero->GetUpdateSwitch(12).uiOn, 1);

    // a horse of type 9 eats nothing, and without a horse there is nobody to feed
    horse.siHorseType = 9;
    EXPECT_FALSE(hero->UseItem(OneItem(kHay), 20));
    horses.siCurrentHorseIndex = -1;
    EXPECT_FALSE(hero->UseItem(OneItem(kHay), 20));
    // Neither refusal above touched the count or sent another save, so both values are still those
    // of the one successful feeding.
    EXPECT_EQ(horse.clNeed.siGivenCount, 1);
    EXPECT_EQ(DBOfType(DBMSG_REQUEST_SETHORSE).size(), 1u);
}
