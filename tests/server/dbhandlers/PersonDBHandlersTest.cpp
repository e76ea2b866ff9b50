// The answers about one person: abilities and skills, money and rewards, buffs, horses, the horse
// price and the community link; each checks its person, changes the record and tells the client.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "NLib/NMD5.h"
#include "NLib/NString.h"
#include "NLib/NotBuilt.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0000Person.h"
#include "common/protocol/DbMsg0000PersonAnswers.h"
#include "common/protocol/DbMsg0100Gifts.h"
#include "common/protocol/DbMsg1800PostOffice.h"
#include "common/protocol/DbMsg5100Letters.h"
#include "common/protocol/DbMsg5500Friends.h"
#include "common/protocol/Msg0100Connection.h"
#include "common/protocol/Msg0200PersonRecord.h"
#include "common/protocol/Msg0200Char.h"
#include "common/protocol/Msg0300ItemNotices.h"
#include "common/protocol/Msg7200Making.h"
#include "common/protocol/Msg7600CountryAnswers.h"
#include "common/records/cltPersonInfo.h"
#include "platform/Random.h"
#include "tests/server/dbhandlers/DBHandlerFixture.h"
#include "tests/support/FakeEventQueries.h"
#include "tests/common/protocol/SharedLayouts.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GiftItems.h"
#include "common/systems/cltServerRewardTables.h"

namespace {

using dbtest::Bytes;
using dbtest::Record;

// Feeds hand-built database answers to the server one at a time and checks the three places where
// a handler can leave a mark: the online person's record, the messages to clients and the new
// requests to the database. A test writes a record field by field at byte offsets, passes it to
// Db, then reads the record through Info() or Hero(), the client messages through TakeSent and the
// requests through server->dbSent. TakeSent empties its list, while dbSent grows until a test
// clears it, so the order of reads and clears decides what a later check sees. Refused answers
// mostly come first, and the silence after them is checked before the good answer is sent.
constexpr SI32 kPersonId = 500;
// The slot the person stands in, a number apart from the person id. Some answers name the slot,
// some the person id and many both, so the two values differ to make a mix-up show. Further people
// in these tests take slots 4 and 5 with ids 600 and 700.
constexpr SI32 kCharId = 3;

// Puts one person online before each test and gives short ways to that person's character and
// record. The helpers rely on SetUp having run.
class PersonDB : public dbtest::DBHandlerTest {
protected:
    // Online belongs to the base fixture, so the base SetUp must run before it is called.
    void SetUp() override {
        DBHandlerTest::SetUp();
        // Kept as a pointer while tests call Online again for a second or third person and then go
        // on using this one. Online must therefore leave earlier people where they are.
        person = &Online(kCharId, kPersonId);
        // Level 30 is part of later expectations: the 150 points after an ability reset and the
        // 6000 money of the special quest. Changing it here changes those numbers.
        Info().clIP.clCommon.siLevel = 30;
    }
    cltCharServer& Hero() { return person->character; }
    // Returns the live record, not a copy, so tests both prepare it and read the handler's changes
    // through it.
    cltPersonInfo& Info() { return *Hero().GetPersonInfo(); }
    // Takes the person's messages as it lists them, so a second call shows just what came in
    // between. A test that needs sizes or bodies as well must call TakeSent itself and keep the
    // result.
    std::vector<UI16> SentTypes() {
        std::vector<UI16> out;
        for (const Bytes& m : person->TakeSent()) out.push_back(GetPacketType(m.data()));
        return out;
    }
    // Reads the requests without removing them. The positions match those in server->dbSent, so an
    // index found in this list can be used to fetch the request's bytes.
    std::vector<UI16> DBTypes() {
        std::vector<UI16> out;
        for (const auto& m : server->dbSent) out.push_back(GetPacketType(m.bytes.data()));
        return out;
    }
    // Sets the kind first and the count after it, giving a complete item to put into a record.
    static cltItem Item(SI16 unique, SI16 count) {
        cltItem item;
        item.InitUnique(unique);
        item.SetItemNum(count);
        return item;
    }
    // Builds the answer shared by both skill-level-up types. Offsets count from the packet's first
    // byte, header included, so the first field stands at 8. The 7 at offset 20 is the new number
    // of skill points; an item is expected in the inventory when the reason at 24 is 2 and the
    // slot at 26 is within range.
    static Record SkillUp(UI16 type, UI8 skill, UI8 level, SI16 reason = 0, SI16 slot = 0, SI32 personId = kPersonId) {
        return Record(type, sizeof(sDBResponse_SkillLevelUp), kCharId).Put<SI32>(8, 1).Put<SI32>(12, personId)
            .Put<UI8>(16, skill).Put<UI8>(17, level).Put<SI16>(20, 7).Put<SI16>(24, reason).Put<SI16>(26, slot)
            .Put(28, Item(5000, 1));
    }

    // Borrowed from the fixture and never deleted here; null until SetUp has run.
    servertest::OnlinePerson* person = nullptr;
};

// ---- abilities, skills and the Kindbloom quest ----

TEST_F(PersonDB, AnAbilityResetGivesTheLevelsPointsAndSendsThePersonToTheBeginnersMap) {
    // Seven different values, none of them 5, so an ability that the reset skips or swaps cannot
    // pass by chance.
    Info().clIP.clCommon.clBA.Set(40, 30, 20, 10, 9, 8, 7);
    // Carries the slot as 16 bits at 12, the item at 24, the item's inventory slot at 108 and the
    // person id at 112. Both slot and id must fit the same person.
    const auto reset = [](SI32 personId) {
        return Record(DBMSG_RESPONSE_INITSTATUS, sizeof(sDBResponse_InitStatus)).Put<SI32>(8, 1)
            .Put<UI16>(12, kCharId).Put<SI16>(20, 2).Put(24, Item(24030, 1)).Put<SI16>(108, 20).Put<SI32>(112, personId);
    };
    // The character slot is right and the id is off by one, so the refusal can come from nothing
    // but the id check.
    Db(reset(kPersonId + 1));  // another person in the slot: nothing
    EXPECT_EQ(Info().clIP.clCommon.clBA.siStr, 40);
    Db(reset(kPersonId));
    const cltBasicAbility& ba = Info().clIP.clCommon.clBA;
    EXPECT_EQ((std::vector<SI32>{ba.siStr, ba.siDex, ba.siVit, ba.siMag, ba.siHnd, ba.siLuk, ba.siWis}),
              std::vector<SI32>(7, 5));
    // The seven abilities fall back to 5 and the points to spend are set to 150 for level 30; the
    // earlier 40, 30, 20 and so on do not enter into it.
    EXPECT_EQ(Info().clIP.clCommon.siBonus, 150);
    // The handler leaves the move as a pending warp on the character, so the test reads the target
    // map and the reason from there instead of looking for a changed position.
    EXPECT_TRUE(Hero().clPendingWarp.GetWarp());
    EXPECT_EQ(Hero().clPendingWarp.GetMapIndex(), 158);
    EXPECT_EQ(Hero().siWarpReason, 1900);
    EXPECT_EQ(Info().clCharItem.clItem[20].siUnique, 24030);
    // Covers both answers, since nothing was taken in between: the refused one sent no message and
    // the good one sent just the item change.
    EXPECT_EQ(SentTypes(), std::vector<UI16>{kMsgPersonItemChange});
}

// The level is stored whether it rises or falls, but quest progress is reported for a rise alone.
// Three answer types run through the same rule.
TEST_F(PersonDB, ASkillRaisedAdvancesTheEventQuestOnlyWhenItsTotalGrows) {
    server->SetCountrySwitch(Switch_Server_Event, true);
    // Stands in for the event system; the hook set below notes the arguments of each progress
    // call.
    testsupport::FakeServerEventQueries events;
    std::vector<std::vector<SI32>> progress;
    events.addEventQuestProgress = [&](SI32 type, SI32 value, SI32 amount) { progress.push_back({type, value, amount}); };
    // Starts at 3 so that the first answer, with level 2, is a drop.
    Info().clCharSkill.clSkill[5].uiLevel = 3;
    Db(SkillUp(DBMSG_RESPONSE_SKILLLEVELUP, 5, 2));  // lowered
    EXPECT_EQ(Info().clCharSkill.clSkill[5].uiLevel, 2);
    EXPECT_EQ(Info().clIP.siSkillBonus, 7);
    EXPECT_TRUE(progress.empty());
    Db(SkillUp(DBMSG_RESPONSE_SKILLLEVELUP2, 5, 3));  // raised by one (203 is the same answer)
    // The level goes from 2 to 3, so one call is noted with the amount 1. The drop before it left
    // no entry.
    EXPECT_EQ(progress, (std::vector<std::vector<SI32>>{{12, 3, 1}}));
    // The plain set-level answer has no points or item, yet raising 3 to 4 must report progress
    // too, which makes two calls in total.
    Db(Record(DBMSG_RESPONSE_SETSKILLLEVEL, sizeof(sDBResponse_SetSkillLevel), kCharId).Put<SI32>(8, 1)
           .Put<SI32>(12, kPersonId).Put<UI8>(16, 5).Put<UI8>(17, 4));
    EXPECT_EQ(Info().clCharSkill.clSkill[5].uiLevel, 4);
    EXPECT_EQ(progress.size(), 2u);
}

TEST_F(PersonDB, ASkillOrSlotOutOfRangeChangesNothingOrKeepsTheItems) {
    // Read before the bad answers. The level-up record carries 7 points, so a handler that stored
    // them before checking the skill would be caught.
    const SI16 points = Info().clIP.siSkillBonus;
    // Reason 2 and slot 20 are a pair that works further down, which leaves the skill number 120
    // as the one thing wrong.
    Db(SkillUp(DBMSG_RESPONSE_SKILLLEVELUP, 120, 9, 2, 20));
    Db(Record(DBMSG_RESPONSE_SETSKILLLEVEL, sizeof(sDBResponse_SetSkillLevel), kCharId).Put<SI32>(8, 1)
           .Put<SI32>(12, kPersonId).Put<UI8>(16, 120).Put<UI8>(17, 4));
    EXPECT_EQ(Info().clIP.siSkillBonus, points);
    EXPECT_TRUE(person->TakeSent().empty());
    // a book's slot outside the 80: the level stands, the items stay
    Db(SkillUp(DBMSG_RESPONSE_SKILLLEVELUP, 6, 2, 2, 80));
    EXPECT_EQ(Info().clCharSkill.clSkill[6].uiLevel, 2);
    EXPECT_TRUE(person->TakeSent().empty());
    // The same skill and reason with slot 20: now the item is placed and the client hears of it.
    // The slots of the eighty run from 0 to 79, so the 80 used before is the first one outside.
    Db(SkillUp(DBMSG_RESPONSE_SKILLLEVELUP, 6, 3, 2, 20));
    EXPECT_EQ(Info().clCharItem.clItem[20].siUnique, 5000);
    EXPECT_EQ(SentTypes(), std::vector<UI16>{kMsgPersonItemChange});
}

TEST_F(PersonDB, ABoughtSkillAndARefusal) {
    // Person id and result have changed places compared with the level-up answer: the id is at 8,
    // the result at 12. The 777 at 24 is the new balance, not a price, and the item at 40 goes to
    // the inventory slot at 124.
    const auto buy = [](SI32 result, UI8 skill, SI16 slot) {
        return Record(DBMSG_RESPONSE_BUYSKILL, sizeof(sDBResponse_BuySkill), kCharId).Put<SI32>(8, kPersonId)
            .Put<SI32>(12, result).Put<UI8>(16, skill).Put<UI8>(17, 1).Put<SI16>(18, 4).Put<SI64>(24, 777)
            .Put(40, Item(5000, 2)).Put<SI16>(124, slot);
    };
    // Set by hand, as if a purchase were waiting for this answer. The flag has to fall on a
    // refusal and on a bad skill as well; otherwise the person would stay marked as waiting.
    Hero().bSkillPurchasePending = 1;
    Db(buy(0, 9, 20));  // refused: only the flag
    EXPECT_EQ(Hero().bSkillPurchasePending, 0);
    EXPECT_EQ(Info().clIP.siMoney, 0);
    EXPECT_TRUE(person->TakeSent().empty());
    Hero().bSkillPurchasePending = 1;
    Db(buy(1, 0, 20));  // skill 0 is none: nothing but the end of the wait
    EXPECT_EQ(Info().clIP.siMoney, 0);
    EXPECT_EQ(Hero().bSkillPurchasePending, 0);
    // Slot 14 lies inside the eighty but is still refused for a bought item, while 20 is accepted,
    // so the allowed range has a lower bound as well. Level and money are stored all the same, and
    // the client still gets its one message.
    Db(buy(1, 9, 14));  // slot 14: the rest stands, the items stay
    EXPECT_EQ(Info().clCharSkill.clSkill[9].uiLevel, 1);
    EXPECT_EQ(Info().clIP.siMoney, 777);
    EXPECT_EQ(Info().clCharItem.clItem[14].siUnique, 0);
    const auto sent = person->TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 105u);
    Db(buy(1, 9, 20));
    EXPECT_EQ(Info().clCharItem.clItem[20].siUnique, 5000);
    // told as the item put into the inventory, byte for byte as the client reads it
    cltItem bought{};
    bought.siUnique = 5000;
    bought.siItemNum = 2;
    // Put at offset 40 again replaces the item that buy has just written there, so the rest of the
    // record stays as before and only the item differs.
    Db(buy(1, 9, 20).Put(40, bought));
    const auto told = person->TakeSent();
    ASSERT_FALSE(told.empty());
    // The list holds the messages of the last two purchases, because nothing was taken after the
    // one before. back() picks the message of the latest.
    EXPECT_EQ(GetPacketType(told.back().data()), GAMEMSG_RESPONSE_ITEM_INTOINVENTORY);
    // The arguments follow the record above: result 1, skill 9, level 1, item 5000, two pieces,
    // slot 20.
    EXPECT_EQ(dbtest::BodyOf(told.back()), sharedlayouts::SkillBought(1, 9, 1, 5000, 2, 20));
}

// Tries pairs of counts around the border. The sum alone does not decide: 1 and 1 or 2 and 0 lead
// to a draw, but 0 and 2 do not, and neither do 3 and 0. The reply keeps the donate type even
// where a draw was tried; the next test prepares a skill and the rolls and gets a quest start
// instead.
TEST_F(PersonDB, TheKindbloomCountsDecideTheDraw) {
    const struct {
        SI32 first, second, answer;
    } cases[] = {{1, 1, 1}, {2, 0, 1}, {0, 2, 0}, {3, 0, 0}};
    for (const auto& c : cases) {
        Db(Record(DBMSG_RESPONSE_RANDOMQUESTCHECK, sizeof(sDBResponse_RandomQuestCheck)).Put<SI32>(8, kPersonId)
               .Put<SI32>(12, 21).Put<SI32>(16, c.first).Put<SI32>(20, c.second));
        const auto sent = person->TakeSent();
        // ASSERT rather than EXPECT, since the lines below read sent[0] and must not run on an
        // empty list.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(GetPacketType(sent[0].data()), GAMEMSG_RESPONSE_KINDBLOOM_DONATE);
        SI32 value = -1;
        std::memcpy(&value, sent[0].data() + kPacketHeaderSize, sizeof value);
        EXPECT_EQ(value, c.answer) << c.first << " " << c.second;  // 1: a draw was tried
    }
}

TEST_F(PersonDB, AKindbloomQuestDrawnIsSentWhole) {
    // The drawn quest builds on this level: skill 3 stands at 4, so the quest asks for level 5,
    // one above it.
    Info().clCharSkill.clSkill[3].uiLevel = 4;
    // Must be set before the answer is handled, as the draw takes its rolls while Db runs.
    platform::ScriptGameRand({250, 0, 0});  // the skill maker: skill 3 to level 5
    Db(Record(DBMSG_RESPONSE_RANDOMQUESTCHECK, sizeof(sDBResponse_RandomQuestCheck)).Put<SI32>(8, kPersonId)
           .Put<SI32>(12, 21).Put<SI32>(16, 1).Put<SI32>(20, 1));
    // Cleared before the first ASSERT, which would leave the test on failure and let unused rolls
    // reach a later one.
    platform::ClearGameRandScript();
    const auto sent = person->TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(GetPacketType(sent[0].data()), GAMEMSG_RESPONSE_KINDBLOOM_QUESTSTART);
    // Checked before the copies below, which read up to byte 21 of the message.
    ASSERT_EQ(sent[0].size(), 117u);
    SI32 first = 0, second = 0;
    std::memcpy(&first, sent[0].data() + 13, sizeof first);
    std::memcpy(&second, sent[0].data() + 17, sizeof second);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 5);
}

// ---- money and rewards ----

TEST_F(PersonDB, MovedMoneySetsBothAndAZeroAmountIsSilent) {
    servertest::OnlinePerson& other = Online(4, 600);
    // Carries the new balances of both people, 100 at 16 and 900 at 32, as finished values. The
    // amount at 48 is what the clients are told and is not added to anything.
    const auto move = [](SI64 amount) {
        return Record(DBMSG_RESPONSE_MOVEMONEY, sizeof(sDBResponse_MoveMoney)).Put<SI32>(8, 1).Put<SI32>(12, kPersonId)
            .Put<SI64>(16, 100).Put<SI32>(24, 600).Put<SI64>(32, 900).Put<SI64>(48, amount);
    };
    // With amount 0 the two balances are still taken over; just the messages fall away.
    Db(move(0));
    EXPECT_EQ(Info().clIP.siMoney, 100);
    EXPECT_EQ(other.character.GetPersonInfo()->clIP.siMoney, 900);
    EXPECT_TRUE(person->TakeSent().empty());
    EXPECT_TRUE(other.TakeSent().empty());
    Db(move(50));
    const auto sent = other.TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    sMsgPaidService body;
    std::memcpy(&body, sent[0].data() + kPacketHeaderSize, sizeof body);
    EXPECT_EQ(body.siAmount, 50);
    EXPECT_EQ(body.siReason, 1);
    EXPECT_EQ(person->TakeSent().size(), 1u);

    // an amount beyond the money cap (the lowest one cannot even be negated) is refused whole
    Info().clIP.siMoney = 7;
    // The first value is the lowest 64-bit number, whose negation overflows, so the range check
    // must compare against both limits instead of negating the amount. The other two lie one step
    // outside the cap on either side. The balance of 7 differs from the record's 100, so a write
    // before the check would show.
    for (SI64 amount : {std::numeric_limits<SI64>::min(), -cltMoney::kMaxMoney - 1, cltMoney::kMaxMoney + 1}) {
        Db(move(amount));
        EXPECT_EQ(Info().clIP.siMoney, 7) << amount;
        EXPECT_TRUE(person->TakeSent().empty()) << amount;
        EXPECT_TRUE(other.TakeSent().empty()) << amount;
    }
    // Exactly the cap, below zero, is still accepted: the limits themselves belong to the range,
    // and the balance goes from 7 back to 100.
    Db(move(-cltMoney::kMaxMoney));
    EXPECT_EQ(Info().clIP.siMoney, 100);
}

// The teacher, id 900, is not online, so the whole reward has to go through the database, as three
// requests in a fixed order.
TEST_F(PersonDB, TheTeachersRewardInJapan) {
    server->uiServiceArea = ConstServiceArea_Japan;
    // The pupil's uiValue1 picks the row: 15 gives 1000 money and 15 fame, 19 gives 200 money and
    // 5 fame.
    const struct {
        UI8 v;
        SI64 money;
        SI32 fame;
    } cases[] = {{15, 1000, 15}, {19, 200, 5}};
    for (const auto& c : cases) {
        Info().clBI.clTeacher.uiValue1 = c.v;
        // The checks below use the fixed indexes 0 to 2, so requests of the previous case must be
        // gone.
        server->dbSent.clear();
        Db(Record(DBMSG_RESPONSE_TEACHERREWARD, sizeof(sDBResponse_TeacherReward)).Put<SI32>(8, 1)
               .Put<SI32>(12, kCharId).Put<SI32>(16, 900).Put<UI8>(20, 1).Put<SI16>(22, 1));
        // the letter kept for the offline teacher, its money, and its fame
        ASSERT_EQ(DBTypes(), (std::vector<UI16>{DBMSG_REQUEST_PUSHLETTER, DBMSG_REQUEST_CHANGEMONEY,
                                                DBMSG_REQUEST_INCREASEFAMEEXP}));
        sLetterTeacherReward letter;
        // In a push-letter request the letter itself begins at byte 12. The later tests that open
        // a kept letter use the same offset.
        std::memcpy(&letter, server->dbSent[0].bytes.data() + 12, sizeof letter);
        EXPECT_EQ(letter.siMoney, c.money);
        EXPECT_EQ(letter.siFame, c.fame);
        SI64 money = 0;
        // The money must match the amount named in the letter, or the teacher would read one sum
        // and receive another. The amount is a 64-bit value at 16; the fame in the next request is
        // a 32-bit value at the same offset.
        std::memcpy(&money, server->dbSent[1].bytes.data() + 16, sizeof money);
        EXPECT_EQ(money, c.money);
        SI32 fame = 0;
        std::memcpy(&fame, server->dbSent[2].bytes.data() + 16, sizeof fame);
        EXPECT_EQ(fame, c.fame);
    }
}

// No item types are installed in this test, so what is seen is the letter alone. Level 40 does
// bring an item in the next test, where the gift items exist.
TEST_F(PersonDB, TheRecommendersLetterIsKeptOfflineOnlyAboveLevelFifty) {
    const auto reward = [](SI32 level) {
        return Record(DBMSG_RESPONSE_RECOMMENDREWARD, sizeof(sDBResponse_RecommendReward)).Put<SI32>(8, kCharId)
            .Put<SI32>(12, kPersonId).Put<SI32>(16, 1).Put<SI32>(40, 901).Put<SI32>(48, level);
    };
    Db(reward(40));
    EXPECT_TRUE(server->dbSent.empty());
    Db(reward(60));
    EXPECT_EQ(DBTypes(), std::vector<UI16>{DBMSG_REQUEST_PUSHLETTER});
}

TEST_F(PersonDB, TheRecommenderGetsAnItemByPostForTheLevelsOfTheTableOutsideChina) {
    cltItemManager* items = server->Install(MainManagerMember<cltItemManager>(), new cltItemManager());
    // Done before the items are added, because AddItemInfo is told the type of each item.
    items->InitItemTypes();
    for (SI32 unique : {5350, 5355, 5360, 5365, 5370}) {
        cltItem item;
        item.InitUnique(static_cast<SI16>(unique));
        cltItemMakeInfo make = {};
        cltItemConditionInfo condition = {};
        // A positive result means that the item was added. Stopping here keeps a failed set-up
        // from showing up later as a gift that was never posted.
        ASSERT_GT(items->AddItemInfo(0, 0, "Gift", ITEMTYPE_BOX, 1, &make, &condition, nullptr, "", "", 1, 0, &item, 0,
                                     0, nullptr, false, 0),
                  0);
    }
    const auto reward = [](SI32 level, SI32 personId = kPersonId) {
        return Record(DBMSG_RESPONSE_RECOMMENDREWARD, sizeof(sDBResponse_RecommendReward)).Put<SI32>(8, kCharId)
            .Put<SI32>(12, personId).Put<SI32>(16, 1).Text(20, "Rookie").Put<SI32>(40, 901).Put<SI32>(48, level);
    };
    // The roll chooses from the list of the level. For 20, 30 and 40 the rolls 2, 3 and 0 land on
    // 5350 plus five times the roll, but at level 50 the roll 1 gives 5370 and not 5355, so that
    // level has a list of its own. The count grows with the level: 3, 6, 9, 10.
    const struct {
        SI32 level, roll, unique, count;
    } cases[] = {{20, 2, 5360, 3}, {30, 3, 5365, 6}, {40, 0, 5350, 9}, {50, 1, 5370, 10}};
    for (const auto& c : cases) {
        server->dbSent.clear();
        platform::ScriptGameRand({c.roll});
        Db(reward(c.level));
        platform::ClearGameRandScript();
        std::vector<UI16> types = DBTypes();
        // the post, then letter 61 kept for the offline recommender (and letter 58 above 50)
        ASSERT_EQ(types.back(), DBMSG_REQUEST_PUSHLETTER) << c.level;
        // Counted from the end, so that another request before these two would not disturb the
        // check. The post has to come directly before its letter.
        ASSERT_EQ(types[types.size() - 2], DBMSG_REQUEST_SYSTEMPOST_SENDITEM) << c.level;
        sDBRequest_PostOfficeSendItem post;
        // The post structure includes the packet header and is copied from byte 0, unlike the
        // letter below, which is copied from byte 12.
        std::memcpy(&post, server->dbSent[types.size() - 2].bytes.data(), sizeof post);
        EXPECT_EQ(post.siPersonID, 901);
        EXPECT_EQ(post.siCode, 21);
        EXPECT_EQ(post.clItem.siUnique, c.unique) << c.level;
        EXPECT_EQ(post.clItem.siItemNum, c.count) << c.level;
        sLetterRecommenderItem letter;
        std::memcpy(&letter, server->dbSent.back().bytes.data() + 12, sizeof letter);
        EXPECT_EQ(letter.uiKind, 61);
        EXPECT_STREQ(letter.szName, "Rookie");
        EXPECT_EQ(std::vector<SI32>({letter.siLevel, letter.siUnique, letter.siCount}),
                  std::vector<SI32>({c.level, c.unique, c.count}));
    }
    // another person in the slot, another level or the Chinese edition: no item
    server->dbSent.clear();
    // Level 20 paid a gift above, so the id off by one is what stops it here.
    Db(reward(20, kPersonId + 1));
    // 45 lies between two levels of the table: there is no rounding to 40 or 50, and it is too low
    // for the letter above fifty.
    Db(reward(45));
    server->uiServiceArea = ConstServiceArea_China;
    Db(reward(20));
    EXPECT_TRUE(server->dbSent.empty());
}

TEST_F(PersonDB, ATeacherSetForAPupilWhileOnlineWithLettersAndFriends) {
    servertest::OnlinePerson& teacher = Online(4, 600, "Master");
    // The account name is not part of the answer. The handler takes it from the teacher's own
    // record, which is why a teacher who is not online cannot be set.
    CopyStringN(teacher.character.GetPersonInfo()->clBI.szAccountID, "master-acc", MAX_ACCOUNT_ID);
    // The result is at 8, the pupil's slot and id at 12 and 16, the new teacher at 20 and the
    // former one at 48, where 0 means there was none. The bytes 7 and 2 are expected again in the
    // link's uiValue1 and uiValue2.
    const auto set = [](SI32 result, SI32 teacherId, SI32 former) {
        return Record(DBMSG_RESPONSE_SETTEACHER, sizeof(sDBResponse_SetTeacher)).Put<SI32>(8, result)
            .Put<SI32>(12, kCharId).Put<SI32>(16, kPersonId).Put<SI32>(20, teacherId).Put<UI8>(24, 7)
            .Text(26, "Master").Put<SI32>(48, former).Put<UI8>(52, 2);
    };
    Db(set(-2, 600, 0));   // a refusal
    Db(set(1, 700, 0));    // the teacher is not online
    EXPECT_EQ(Info().clBI.clTeacher.siPersonID, 0);
    EXPECT_TRUE(person->TakeSent().empty());
    EXPECT_TRUE(server->dbSent.empty());
    Db(set(1, 600, 900));
    // Refers to the live record, so the checks below see what the handler has stored.
    const cltTeacherLink& link = Info().clBI.clTeacher;
    EXPECT_EQ(link.siPersonID, 600);
    EXPECT_STREQ(link.szName, "Master");
    EXPECT_STREQ(link.szText, "master-acc");
    EXPECT_EQ(link.uiValue1, 7);
    EXPECT_EQ(link.uiValue2, 2);
    const auto sent = person->TakeSent();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(GetPacketType(sent[0].data()), GAMEMSG_RESPONSE_PERSON_FATHER);
    sMsgPersonFather record;
    std::memcpy(&record, sent[0].data() + kPacketHeaderSize, sizeof record);
    EXPECT_EQ(record.clTeacher.siPersonID, 600);
    EXPECT_STREQ(record.szText, "master-acc");
    // the former teacher's letter kept (byte 0), the new one's delivered (byte 1), both friendships
    std::vector<UI16> types = DBTypes();
    // One request for each direction of the friendship.
    EXPECT_EQ(std::count(types.begin(), types.end(), DBMSG_REQUEST_FRIENDADD), 2);
    // The former teacher 900 is offline and gets the one letter that is kept. The new teacher is
    // online, so that letter goes straight out as a message and must not appear here as well.
    ASSERT_EQ(std::count(types.begin(), types.end(), DBMSG_REQUEST_PUSHLETTER), 1);
    // An index into types is also an index into server->dbSent, because DBTypes lists the requests
    // in order.
    const auto kept = std::find(types.begin(), types.end(), DBMSG_REQUEST_PUSHLETTER) - types.begin();
    sLetterPupil former;
    std::memcpy(&former, server->dbSent[kept].bytes.data() + 12, sizeof former);
    EXPECT_EQ(former.uiNew, 0);
    EXPECT_STREQ(former.szName, "Someone");
    const auto told = teacher.TakeSent();
    // The teacher may receive other messages too, so the letter is looked for anywhere in the
    // list.
    EXPECT_TRUE(std::any_of(told.begin(), told.end(),
                            [](const Bytes& m) { return GetPacketType(m.data()) == GAMEMSG_RESPONSE_LETTER; }));
    const auto friendAt = std::find(types.begin(), types.end(), DBMSG_REQUEST_FRIENDADD) - types.begin();
    sDBRequest_FriendAdd add;
    std::memcpy(&add, server->dbSent[friendAt].bytes.data(), sizeof add);
    // The first of the two requests has the pupil as the person and the teacher, id 600 in slot 4,
    // as the asker.
    EXPECT_EQ(std::vector<SI32>({add.siPersonID, add.siCharID, add.siAskerPersonID, add.siAskerCharID}),
              std::vector<SI32>({kPersonId, kCharId, 600, 4}));
    // the same teacher again in Japan: no letter to it and no friends
    server->dbSent.clear();
    teacher.TakeSent();
    server->uiServiceArea = ConstServiceArea_Japan;
    Db(set(1, 600, 0));
    EXPECT_TRUE(server->dbSent.empty());
    EXPECT_TRUE(teacher.TakeSent().empty());
}

TEST_F(PersonDB, APupilLetGoLosesItsTeacherAndTheTeacherHearsTheResult) {
    servertest::OnlinePerson& pupil = Online(4, 600, "Pupil");
    // The link runs from pupil to teacher: it is the pupil's record that names the teacher, so
    // this is the field that letting go has to clear.
    pupil.character.GetPersonInfo()->clBI.clTeacher.siPersonID = kPersonId;
    // The slot at 12 is the teacher's and the id at 16 is the pupil's, so the handler has to find
    // two different people from one answer.
    const auto let = [](SI32 result) {
        return Record(DBMSG_RESPONSE_DELPUPIL, sizeof(sDBResponse_DelPupil)).Put<SI32>(8, result)
            .Put<SI32>(12, kCharId).Put<SI32>(16, 600);
    };
    const auto resultOf = [](const Bytes& m) {
        SI32 v = 0;
        std::memcpy(&v, m.data() + kPacketHeaderSize, sizeof v);
        return v;
    };
    // On a failure the teacher is still told the result, -1, but the link stays and the database
    // is asked nothing.
    Db(let(-1));
    auto sent = person->TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(GetPacketType(sent[0].data()), GAMEMSG_RESPONSE_NOTICE_6862);
    EXPECT_EQ(resultOf(sent[0]), -1);
    EXPECT_EQ(pupil.character.GetPersonInfo()->clBI.clTeacher.siPersonID, kPersonId);
    EXPECT_TRUE(server->dbSent.empty());
    Db(let(1));
    EXPECT_EQ(pupil.character.GetPersonInfo()->clBI.clTeacher.siPersonID, 0);
    const auto told = pupil.TakeSent();
    std::vector<UI16> types;
    for (const Bytes& m : told) types.push_back(GetPacketType(m.data()));
    // The order counts: the cleared teacher record goes out first, the letter after it.
    EXPECT_EQ(types, (std::vector<UI16>{GAMEMSG_RESPONSE_PERSON_FATHER, GAMEMSG_RESPONSE_LETTER}));
    sent = person->TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(resultOf(sent[0]), 1);
    ASSERT_EQ(server->dbSent.size(), 1u);
    // With one pupil fewer the teacher's list is asked for again, on the session kept for teacher
    // requests.
    EXPECT_EQ(GetPacketType(server->dbSent[0].bytes.data()), DBMSG_REQUEST_GETCHILDLIST);
    EXPECT_EQ(server->dbSent[0].session, kTeacherDBSession);
}

TEST_F(PersonDB, APairCountsOnBothSidesAndEachHearsTheOthersName) {
    servertest::OnlinePerson& second = Online(4, 600, "Second");
    // The names in the answer differ on purpose from the name the second person is online with,
    // \"Second\", so the checks show that the clients are told the names from the record.
    Db(Record(DBMSG_RESPONSE_PAIRRESULT, sizeof(sDBResponse_PairResult)).Put<SI32>(8, 1).Put<SI32>(12, kCharId)
           .Text(16, "forever").Put<SI32>(36, 4).Text(40, "FirstName").Text(60, "SecondName"));
    const cltBasicInfo& bi = Info().clBI;
    // The two sides count in different places: the first person in siValue656[1], the second in
    // siValue656[2].
    EXPECT_EQ(bi.siValue656[1], 1);
    EXPECT_STREQ(bi.szText668, "forever");
    EXPECT_EQ(second.character.GetPersonInfo()->clBI.siValue656[2], 1);
    // Checks the size with EXPECT, since a lambda that returns a value cannot use ASSERT, and then
    // copies the body from behind the header.
    const auto body = [](const Bytes& m) {
        EXPECT_EQ(m.size(), 57u);
        sMsgPairResult b;
        std::memcpy(&b, m.data() + kPacketHeaderSize, sizeof b);
        return b;
    };
    const auto toFirst = person->TakeSent();
    ASSERT_EQ(toFirst.size(), 1u);
    // uiFirst tells the client which side it is on: 1 for the first person, 0 for the second. Each
    // side's own count is then checked in the field that belongs to it.
    EXPECT_EQ(body(toFirst[0]).uiFirst, 1);
    EXPECT_STREQ(body(toFirst[0]).szName, "SecondName");
    EXPECT_EQ(body(toFirst[0]).siFirstCount, 1);
    EXPECT_STREQ(body(toFirst[0]).szText, "forever");
    const auto toSecond = second.TakeSent();
    ASSERT_EQ(toSecond.size(), 1u);
    EXPECT_EQ(body(toSecond[0]).uiFirst, 0);
    EXPECT_STREQ(body(toSecond[0]).szName, "FirstName");
    EXPECT_EQ(body(toSecond[0]).siSecondCount, 1);
}

TEST_F(PersonDB, TheAnnouncedGiftStopsTheAsksTellsEveryoneAndPostsTheItemThroughTheTiredRate) {
    // The gift has to exist as an item before it can be announced and posted.
    testsupport::AddGiftItems(server.get(), {15900});
    servertest::OnlinePerson& other = Online(4, 600, "Other");
    const auto announce = [](SI32 result, SI32 charId) {
        return Record(DBMSG_RESPONSE_ANNOUNCEGIFT, sizeof(sDBResponse_AnnounceGift)).Put<SI32>(8, result).Put<SI32>(12, charId);
    };
    // A failed result, then a good result for slot 0. Neither may set the flag, tell the others or
    // post anything.
    Db(announce(0, kCharId));
    Db(announce(1, 0));
    EXPECT_EQ(Hero().clAnswers.bTeacherRewardGiven, 0);
    EXPECT_TRUE(server->dbSent.empty());
    EXPECT_TRUE(other.TakeSent().empty());
    // The tired state scales the count: at 0 the one piece stays 1, at 1 it becomes 0. With 0
    // pieces nothing is posted, but the notice still goes out and shows the count 0.
    const struct {
        UI8 tired;
        SI16 count;
        bool posted;
    } cases[] = {{0, 1, true}, {1, 0, false}};
    for (const auto& c : cases) {
        // Put back for each case, so the check below shows that this answer set the flag and not
        // the one before.
        Hero().clAnswers.bTeacherRewardGiven = 0;
        Hero().uiTiredState = c.tired;
        server->dbSent.clear();
        Db(announce(1, kCharId));
        EXPECT_EQ(Hero().clAnswers.bTeacherRewardGiven, 1);
        // Dropped unread; the test looks at what another person hears.
        person->TakeSent();
        const auto heard = other.TakeSent();
        ASSERT_EQ(heard.size(), 1u);
        ASSERT_EQ(heard[0].size(), 129u);
        EXPECT_EQ(GetPacketType(heard[0].data()), GAMEMSG_RESPONSE_RAREITEM_NOTICE);
        sMsgRareItemNotice notice;
        std::memcpy(&notice, heard[0].data() + kPacketHeaderSize, sizeof notice);
        EXPECT_EQ(notice.clItem.siUnique, 15900);
        EXPECT_EQ(notice.clItem.siItemNum, c.count);
        EXPECT_STREQ(notice.szName, Hero().GetName());
        EXPECT_EQ(DBTypes(), c.posted ? std::vector<UI16>{DBMSG_REQUEST_SYSTEMPOST_SENDITEM} : std::vector<UI16>{})
            << int(c.tired);
        if (!c.posted) continue;
        sDBRequest_PostOfficeSendItem post;
        std::memcpy(&post, server->dbSent[0].bytes.data(), sizeof post);
        EXPECT_EQ(post.siPersonID, kPersonId);
        EXPECT_EQ(post.clItem.siItemNum, 1);
    }
}

TEST_F(PersonDB, ThePersonsBytesAndAWarRankRecordWithItsMark) {
    const auto bytes = [](SI32 personId) {
        return Record(DBMSG_RESPONSE_SETPERSONBYTES, sizeof(sDBResponse_SetPersonBytes)).Put<SI32>(8, 1)
            .Put<SI32>(12, personId).Put<UI16>(16, kCharId).Put<UI8>(18, 4).Put<UI8>(19, 1);
    };
    // The slot is right and the id is not, so the rank byte has to stay 0.
    Db(bytes(kPersonId + 1));
    EXPECT_EQ(Info().clBI.uiGRank, 0);
    Db(bytes(kPersonId));
    EXPECT_EQ(Info().clBI.uiGRank, 4);
    EXPECT_EQ(Info().clBI.uiAngel, 1);
    // a war-rank record: entries of 32 bytes from 12 (flag, person id); the first ranked one online
    const auto rank = [](UI16 type, SI32 index, SI32 flag) {
        return Record(type, sizeof(sDBResponse_GetWarRankInfo)).Put<SI32>(8, index).Put<SI32>(12, 1)
            .Put<SI32>(16, 777).Put<SI32>(44, flag).Put<SI32>(48, kPersonId);
    };
    Db(rank(DBMSG_RESPONSE_GETWARRANKINFO, 15, 1));  // no such record
    Db(rank(DBMSG_RESPONSE_GETWARRANKINFO, 3, 0));   // listed but not ranked
    EXPECT_EQ(Info().clBI.uiValue215, 0);
    // A record that ranks nobody online is still kept: entry 0 holds 777, while this person's flag
    // of 0 makes Ranks answer false and leaves the mark alone.
    EXPECT_EQ(server->clWarRank[3].clEntry[0].siPersonID, 777);
    EXPECT_FALSE(server->clWarRank[3].Ranks(kPersonId));
    Db(rank(DBMSG_RESPONSE_GETWARRANKINFO2, 3, 1));
    EXPECT_TRUE(server->clWarRank[3].Ranks(kPersonId));
    // The mark is the index of the record, 3. Entry 777 is ranked as well but is not online, so
    // the search has to go on to the second entry.
    EXPECT_EQ(Info().clBI.uiValue215, 3);
    EXPECT_EQ(Hero().GetUpdateSwitch(0).uiOn, 1);
}

TEST_F(PersonDB, AGiftTakenFillsItsSlotAndAsksForTheListAgainButNotOutsideTheEighty) {
    // The slot is at 416, the item at 420 and the new balance at 504, whose eight bytes end the
    // record at 512.
    const auto take = [](SI16 slot) {
        return Record(DBMSG_RESPONSE_TAKEGIFT, 512).Put<SI32>(8, 1).Put<SI32>(12, kPersonId).Put<UI16>(16, kCharId)
            .Put<SI16>(416, slot).Put(420, Item(5000, 3)).Put<SI64>(504, 1234);
    };
    // A bad slot refuses the whole answer, money included. A bought skill behaves differently:
    // there the level and the money stand and the item alone is left out.
    Db(take(80));
    EXPECT_EQ(Info().clIP.siMoney, 0);
    EXPECT_TRUE(person->TakeSent().empty());
    EXPECT_TRUE(server->dbSent.empty());
    Db(take(20));
    EXPECT_EQ(Info().clCharItem.clItem[20].siItemNum, 3);
    EXPECT_EQ(Info().clIP.siMoney, 1234);
    const auto sent = person->TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 493u);
    EXPECT_EQ(DBTypes(), std::vector<UI16>{DBMSG_REQUEST_GIFTLIST});
}

// ---- buffs, horses and values ----

TEST_F(PersonDB, ABuffOutsideTheTwelveOrAFailedRemovalChangesNothing) {
    // Places kind 12 into position 0. IsHave asks by kind, while the removal answer names the
    // position, so the two numbers must not be confused.
    Info().clBI.clBufInfo.SetBuf(0, 12, 5, 0, 100);
    // Success is 0 in this answer, not 1. Positions 12 and -1 lie just outside 0 to 11 and come
    // with a good result; the third record has the valid position 0 but the failed result -1.
    for (const Record& r : {Record(DBMSG_RESPONSE_DELBUF, 20).Put<SI32>(8, 0).Put<SI32>(12, kPersonId).Put<SI32>(16, 12),
                            Record(DBMSG_RESPONSE_DELBUF, 20).Put<SI32>(8, 0).Put<SI32>(12, kPersonId).Put<SI32>(16, -1),
                            Record(DBMSG_RESPONSE_DELBUF, 20).Put<SI32>(8, -1).Put<SI32>(12, kPersonId).Put<SI32>(16, 0)})
        Db(r);
    EXPECT_TRUE(Info().clBI.clBufInfo.IsHave(12));
    EXPECT_TRUE(person->TakeSent().empty());
    Db(Record(DBMSG_RESPONSE_DELBUF, 20).Put<SI32>(8, 0).Put<SI32>(12, kPersonId).Put<SI32>(16, 0));
    EXPECT_FALSE(Info().clBI.clBufInfo.IsHave(12));
    EXPECT_EQ(SentTypes(), (std::vector<UI16>{GAMEMSG_RESPONSE_DELETEBUF}));
}

TEST_F(PersonDB, AFailedHorsePriceIsLoggedAndChangesNothing) {
    // Values unlike those in the records, so that any write by the failed answer would show.
    server->clCurrentHorsePrice = 40;
    server->siHorsePriceChanges = 3;
    Db(Record(DBMSG_RESPONSE_GETCURRENTHORSEPRICE, 24).Put<SI32>(8, 0).Put<SI32>(12, 1).Put<SI64>(16, 99));
    EXPECT_EQ(server->clCurrentHorsePrice, 40);
    EXPECT_FALSE(server->bHorsePriceValid);
    EXPECT_EQ(servertest::LogLines("Config/CurrentHorsePrice.log"),
              std::vector<std::string>{"DoMsg_DBMSG_RESPONSE_GETCURRENTHORSEPRICE pclMsg->siResult = 0"});
    // Reading the price takes over the new value but leaves the number of changes at 3; the set
    // answer below puts that number back to 0.
    Db(Record(DBMSG_RESPONSE_GETCURRENTHORSEPRICE, 24).Put<SI32>(8, 1).Put<SI32>(12, 1).Put<SI64>(16, 99));
    EXPECT_EQ(server->clCurrentHorsePrice, 99);
    EXPECT_EQ(server->siHorsePriceChanges, 3);
    Db(Record(DBMSG_RESPONSE_SETCURRENTHORSEPRICE, 24).Put<SI32>(8, 1).Put<SI32>(12, 1).Put<SI64>(16, 120));
    EXPECT_EQ(server->siHorsePriceChanges, 0);
}

TEST_F(PersonDB, RidingAMissingHorseSendsNothing) {
    const auto ride = Record(DBMSG_RESPONSE_RIDEHORSE, 24).Put<SI32>(8, 1).Put<SI32>(12, kCharId)
                          .Put<SI32>(16, kPersonId).Put<SI16>(20, 2).Put<UI8>(22, 1);
    // Two ways of having no horse: a current index of 5, and index 0 with horse type 0. Neither
    // may reach the client, even though the answer itself reports success.
    Info().clHorseInfo.siCurrentHorseIndex = 5;
    Db(ride);
    Info().clHorseInfo.siCurrentHorseIndex = 0;
    Info().clHorseInfo.clHorse[0].siHorseType = 0;
    Db(ride);
    EXPECT_TRUE(person->TakeSent().empty());
    // a neighbour in the same cell sees the rider's looks with the horse
    servertest::OnlinePerson& neighbour = Online(4, 600);
    // Both must stand in a cell, or the neighbour would not be told about the rider.
    ASSERT_EQ(Hero().EnterCell(), 1);
    ASSERT_EQ(neighbour.character.EnterCell(), 1);
    // Throws away what entering the cells has sent, so that the list below holds the ride alone.
    neighbour.TakeSent();
    Info().clHorseInfo.clHorse[0].siHorseType = 3;
    Db(ride);
    EXPECT_EQ(Info().clHorseInfo.uiRiding, 1);
    EXPECT_EQ(SentTypes(), std::vector<UI16>{GAMEMSG_RESPONSE_RIDEHORSE});
    std::vector<UI16> seen;
    for (const auto& m : neighbour.TakeSent()) seen.push_back(GetPacketType(m.data()));
    EXPECT_EQ(seen, std::vector<UI16>{GAMEMSG_RESPONSE_CHAR_EQUIPLOOK});
}

TEST_F(PersonDB, AHorseTakenAwayDismountsOnlyForItsReason) {
    Info().clHorseInfo.uiRiding = 1;
    const auto removed = [](SI16 reason) {
        return Record(DBMSG_RESPONSE_HORSEREMOVED, 24).Put<SI32>(8, 1).Put<SI32>(12, kCharId).Put<SI32>(16, kPersonId)
            .Put<SI16>(20, reason);
    };
    // Reason 3 and reason 4 differ in nothing else, so the reason by itself decides whether the
    // rider gets down.
    Db(removed(3));
    EXPECT_EQ(Info().clHorseInfo.uiRiding, 1);
    Db(removed(4));
    EXPECT_EQ(Info().clHorseInfo.uiRiding, 0);
    EXPECT_EQ(Hero().siNeedRefresh, 1);
}

TEST_F(PersonDB, AGroupValueIsToldToTheOthersWhoShareItNeverToThePerson) {
    servertest::OnlinePerson& same = Online(4, 600);
    servertest::OnlinePerson& other = Online(5, 700);
    // One neighbour already has the value 9 that the person is about to get, the other has 8. The
    // handler must compare with the new value, not with the one the person had before.
    same.character.GetPersonInfo()->clBI.siValue40[4] = 9;
    other.character.GetPersonInfo()->clBI.siValue40[4] = 8;
    Db(Record(DBMSG_RESPONSE_SETGROUPVALUE, 20).Put<SI32>(8, 0).Put<SI32>(12, kPersonId).Put<SI32>(16, 9));
    EXPECT_EQ(Info().clBI.siValue40[4], 9);
    EXPECT_TRUE(person->TakeSent().empty());
    EXPECT_TRUE(other.TakeSent().empty());
    const auto sent = same.TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    SI32 id = 0;
    std::memcpy(&id, sent[0].data() + kPacketHeaderSize, sizeof id);
    // The others are told the slot number, not the person id.
    EXPECT_EQ(id, kCharId);
    // This answer also counts 0 as success: with -1 the value stays 9 although the record carries
    // 8.
    Db(Record(DBMSG_RESPONSE_SETGROUPVALUE, 20).Put<SI32>(8, -1).Put<SI32>(12, kPersonId).Put<SI32>(16, 8));
    EXPECT_EQ(Info().clBI.siValue40[4], 9);
}

TEST_F(PersonDB, ThePersonsTextIsKeptAndTold) {
    // The answer names the person by slot alone. The text starts at 20 in the record and at 22
    // behind the header in the client's message, so the two layouts cannot be copied as one block.
    Db(Record(DBMSG_RESPONSE_SETPERSONTEXT, 148).Put<SI32>(8, 1).Put<SI32>(12, kCharId).Text(20, "hello"));
    EXPECT_STREQ(Info().clBI.szText216, "hello");
    const auto sent = person->TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 155u);
    EXPECT_STREQ(reinterpret_cast<const char*>(sent[0].data() + kPacketHeaderSize + 22), "hello");
}

TEST_F(PersonDB, TheCommunityLinkDigestsTheEncodedText) {
    Db(Record(DBMSG_RESPONSE_COMMUNITYLINK, 40, kCharId).Put<SI32>(8, kPersonId).Put<SI32>(12, 1)
           .Text(16, "a b@c!").Put<UI8>(36, 1));
    const auto sent = person->TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 521u);
    char want[MD5_STRING_SIZE];
    // The digest is made over the encoded form: the space becomes a plus, the exclamation mark
    // becomes %21 and the at sign stays. Hashing the raw text, or encoding the at sign too, would
    // give a different string.
    MakeMD5String("a+b@c%21", want, 8);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + kPacketHeaderSize)), want);
}

// ---- counters, lists and the event checks ----

TEST_F(PersonDB, TheSpecialQuestPaysItsMoneyWithoutAnItemAndNeedsItsFlagAndCount) {
    // The manager is installed for its price rate and holds no items, so no reward item can be
    // picked and the money is paid instead.
    cltItemManager* items = server->Install(MainManagerMember<cltItemManager>(), new cltItemManager());
    items->clStatistic.siNPCPriceRate = 4;
    Info().clIP.siMoney = 70;
    const auto reward = [](UI8 flag, SI32 count) {
        return Record(DBMSG_RESPONSE_SPECIALQUESTREWARD, sizeof(sDBResponse_SpecialQuestReward)).Put<SI32>(8, kPersonId)
            .Put<UI8>(16, flag).Put<SI32>(20, count);
    };
    // A count without the flag, then the flag without a count: both are needed.
    Db(reward(0, 3));
    Db(reward(1, 0));
    EXPECT_EQ(Info().clQuestInfo.siValue1, 0);
    EXPECT_TRUE(person->TakeSent().empty());
    Db(reward(1, 3));
    EXPECT_EQ(Info().clQuestInfo.siValue1, 3);
    // level 30 x rate 4 x 50, asked of the database with reason 28; no reward item is chosen
    ASSERT_EQ(DBTypes(), std::vector<UI16>{DBMSG_REQUEST_CHANGEMONEY});
    SI64 asked = 0;
    SI16 reason = 0;
    // In a change-money request the reason is a 16-bit value at 14, directly before the 64-bit
    // amount at 16.
    std::memcpy(&asked, server->dbSent[0].bytes.data() + 16, sizeof asked);
    std::memcpy(&reason, server->dbSent[0].bytes.data() + 14, sizeof reason);
    EXPECT_EQ(asked, 6000);
    EXPECT_EQ(reason, 28);
    const auto sent = person->TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 29u);
    sMsgSpecialQuestReward body;
    std::memcpy(&body, sent[0].data() + kPacketHeaderSize, sizeof body);
    EXPECT_EQ(body.siCount, 3);
    EXPECT_EQ(body.siReward, 6000);
    EXPECT_EQ(body.siMoney, 70);  // the money changes when the database answers
}

TEST_F(PersonDB, ACounterOutsideTheFifteenOrNotStoredChangesNothing) {
    const auto counter = [](SI32 stored, SI32 index) {
        return Record(DBMSG_RESPONSE_SETCOUNTER, sizeof(sDBResponse_SetCounter)).Put<SI32>(8, kPersonId)
            .Put<SI32>(12, stored).Put<SI32>(16, index).Put<SI32>(20, 44);
    };
    // The counters run from 0 to 14, so 15 and -1 are the nearest indexes outside. The third
    // record has a valid index but says that the value was not stored.
    Db(counter(1, 15));
    Db(counter(1, -1));
    Db(counter(0, 14));
    EXPECT_EQ(Info().clBlock68.siValue[14], 0);
    EXPECT_TRUE(person->TakeSent().empty());
    Db(counter(1, 14));
    EXPECT_EQ(Info().clBlock68.siValue[14], 44);
    const auto sent = person->TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 13u);
}

TEST_F(PersonDB, TheDailyRewardCountWalksFromItsDayOfTheWeeks) {
    // rewards on days 0 and 3 of the 28
    server->clDailyReward[0].siItemUnique = 5000;
    server->clDailyReward[3].siItemUnique = 5000;
    const auto check = [](SI32 days, SI32 taken) {
        return Record(DBMSG_RESPONSE_EVENTCHECK, sizeof(sDBResponse_EventCheck), kCharId).Put<SI32>(8, kPersonId)
            .Put<UI16>(12, kCharId).Put<SI32>(16, 1).Put<SI32>(20, days).Put<SI32>(24, taken).Put<UI8>(28, 3);
    };
    // The day is taken modulo 28: 29 becomes day 1, where days 1 and 2 are empty before the reward
    // on 3, so two are skipped. Flag 5 is expected when the rewards taken equal the reward days
    // reached, flag 6 when one is still open. On 29 the days 3 and 28 have passed with one reward
    // taken, which gives flags 0 and 1.
    const struct {
        SI32 days, taken;
        SI16 skipped;
        UI8 flag5, flag6;
    } cases[] = {
        {28, 2, 0, 1, 0},  // day 28 is day 0 of the table: a reward, nothing skipped; days 3 and 28 had one
        {1, 0, 2, 1, 0},   // from day 1 two empty days to day 3; no reward day yet
        {29, 1, 2, 0, 1},  // two reward days up to 29, one taken
        {4, 1, 0, 1, 0},   // no filled day after 3 before the end of the table
    };
    for (const auto& c : cases) {
        Db(check(c.days, c.taken));
        const auto sent = person->TakeSent();
        ASSERT_EQ(sent.size(), 1u);
        ASSERT_EQ(sent[0].size(), 11u);
        sMsgEventDays body;
        std::memcpy(&body, sent[0].data() + kPacketHeaderSize, sizeof body);
        EXPECT_EQ(body.siDays, c.days);
        EXPECT_EQ(body.siSkipped, c.skipped) << c.days;
        EXPECT_EQ(body.uiKind, 3);
        EXPECT_EQ(Info().clBI.uiOption[5], c.flag5) << c.days;
        EXPECT_EQ(Info().clBI.uiOption[6], c.flag6) << c.days;
        EXPECT_EQ(Info().clBI.siValue788, c.days);
    }
    // Refused before anything is stored: the day count still holds 4 from the last case.
    Db(check(-1, 0));  // a negative count: nothing
    EXPECT_EQ(Info().clBI.siValue788, 4);
    EXPECT_TRUE(person->TakeSent().empty());
}

// The day's check gives a marked person the gift of the event day, to be taken within a day; the
// daily rewards' answer gives the reward of the day the count has reached, within 30 days.
TEST_F(PersonDB, TheEventDayAndTheDailyRewardGiveTheirGifts) {
    testsupport::AddGiftItems(server.get(), {2756, 5000});
    // Picks the gift requests out of the list and skips the others, since the attendance request
    // is sent along with them.
    const auto gifts = [&] {
        std::vector<sDBRequest_GiveGift> out;
        for (const auto& m : server->dbSent) {
            if (GetPacketType(m.bytes.data()) != DBMSG_REQUEST_GIVEGIFT) continue;
            out.emplace_back();
            // The cast to void* states that the structure is filled byte by byte on purpose;
            // compilers may warn about such a copy into a class type.
            std::memcpy(static_cast<void*>(&out.back()), m.bytes.data(), sizeof out.back());
        }
        return out;
    };
    // The gift needs both the mark and the value 0. A value of 1 or a person without the mark gets
    // none, but the option is set and the attendance is sent in all three cases.
    const struct {
        SI32 value;
        bool marked;
        bool gift;
    } cases[] = {{0, true, true}, {1, true, false}, {0, false, false}};
    for (const auto& c : cases) {
        server->dbSent.clear();
        Info().clBI.uiValue196[2] = c.marked ? 1 : 0;
        // Put back to 0 in each case, so that the 1 checked below comes from this answer.
        Info().clBI.uiOption[2] = 0;
        Db(Record(DBMSG_RESPONSE_EVENTCHECK, sizeof(sDBResponse_EventCheck), kCharId).Put<SI32>(8, kPersonId)
               .Put<UI16>(12, kCharId).Put<SI32>(16, 1).Put<SI32>(20, c.value).Put<UI8>(28, 2));
        const auto given = gifts();
        ASSERT_EQ(given.size(), c.gift ? 1u : 0u) << c.value << c.marked;
        EXPECT_EQ(Info().clBI.uiOption[2], 1);
        EXPECT_EQ(DBTypes().back(), DBMSG_REQUEST_ATTEND);
        if (!c.gift) continue;
        EXPECT_EQ(given[0].siPersonID, kPersonId);
        EXPECT_EQ(given[0].clGift.clItem.siUnique, 2756);
        EXPECT_EQ(given[0].clGift.clItem.siItemNum, 1);
    }
    // the count at 31 is day 3 of the table's weeks
    server->clDailyReward[3] = {5000, 4};
    // The reward answer has no day in it. The handler works from the count kept in the record, and
    // 31 modulo 28 gives day 3, whose entry holds four pieces of 5000.
    Info().clBI.siValue788 = 31;
    server->dbSent.clear();
    Db(Record(DBMSG_RESPONSE_EVENTREWARD, sizeof(sDBResponse_EventReward)).Put<SI32>(8, kPersonId)
           .Put<UI16>(12, kCharId).Put<SI32>(16, 1).Put<UI8>(20, 3));
    const auto given = gifts();
    ASSERT_EQ(given.size(), 1u);
    EXPECT_EQ(given[0].clGift.clItem.siUnique, 5000);
    EXPECT_EQ(given[0].clGift.clItem.siItemNum, 4);
    EXPECT_EQ(Info().clBI.uiOption[3], 1);
    EXPECT_EQ(Info().clBI.uiOption[5], 1);
}

TEST_F(PersonDB, AnEventRewardMarksItsKindAndTheFirstKindAsksForThePeriodAgain) {
    const auto reward = [](SI32 result, UI8 kind) {
        return Record(DBMSG_RESPONSE_EVENTREWARD, sizeof(sDBResponse_EventReward)).Put<SI32>(8, kPersonId)
            .Put<UI16>(12, kCharId).Put<SI32>(16, result).Put<UI8>(20, kind);
    };
    // A refused result with a valid kind, then a good result with kind 7, which is outside the
    // kinds; neither sets a mark.
    Db(reward(0, 2));
    Db(reward(1, 7));
    EXPECT_EQ(Info().clBI.uiOption[2], 0);
    Db(reward(1, 2));
    EXPECT_EQ(Info().clBI.uiOption[2], 1);
    EXPECT_TRUE(server->dbSent.empty());
    // Kind 1 sets its own mark and also sends a new event check for kind 3, read below as 16 bits
    // at byte 22. Kind 2 asked for nothing.
    Db(reward(1, 1));
    EXPECT_EQ(Info().clBI.uiOption[1], 1);
    ASSERT_EQ(DBTypes(), std::vector<UI16>{DBMSG_REQUEST_EVENTCHECK});
    SI16 kind = 0;
    std::memcpy(&kind, server->dbSent[0].bytes.data() + 22, sizeof kind);
    EXPECT_EQ(kind, 3);
}

TEST_F(PersonDB, ValuesAndListsGoToThePerson) {
    // Two answers where 0 is success: the first is stored and told, the second fails with -1 and
    // changes nothing. The list answers below use 1 for success.
    Db(Record(DBMSG_RESPONSE_SETVALUEBYTE, 20).Put<SI32>(8, 0).Put<SI32>(12, kPersonId).Put<UI8>(16, 6));
    Db(Record(DBMSG_RESPONSE_SETGROUPBYTE, 20).Put<SI32>(8, -1).Put<SI32>(12, kPersonId).Put<UI8>(16, 2));
    EXPECT_EQ(Info().clBI.uiValue349, 6);
    EXPECT_EQ(Info().clBI.uiShowCountry, 0);
    Db(Record(DBMSG_RESPONSE_GIFTLIST, sizeof(sDBResponse_GiftList)).Put<SI32>(8, 1).Put<SI32>(12, kPersonId + 1)
           .Put<UI16>(16, kCharId));  // another person
    Db(Record(DBMSG_RESPONSE_GIFTLIST, sizeof(sDBResponse_GiftList)).Put<SI32>(8, 1).Put<SI32>(12, kPersonId)
           .Put<UI16>(16, kCharId).Put<SI32>(24, 77));
    Db(Record(DBMSG_RESPONSE_PUPILLIST, sizeof(sDBResponse_PupilList)).Put<SI32>(8, 1).Put<SI32>(12, kCharId));
    const auto sent = person->TakeSent();
    // Five answers went in and three messages come out, in the order of the answers. The failed
    // byte and the list for another person's id are the silent ones.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(GetPacketType(sent[0].data()), GAMEMSG_RESPONSE_SOUNDOPTION);
    EXPECT_EQ(sent[0].size(), 6u);
    EXPECT_EQ(sent[1].size(), 7845u);
    SI32 index = 0;
    std::memcpy(&index, sent[1].data() + kPacketHeaderSize, sizeof index);
    // The 77 at offset 24 of the answer stands at the start of the client's message.
    EXPECT_EQ(index, 77);
    EXPECT_EQ(sent[2].size(), 489u);
}

TEST_F(PersonDB, AForwardedTextTravelsBehindAShortHeadOnlyToAnOnlinePerson) {
    // The sender is at 8 and 12, the person meant to get the text at 16. Whether that target is
    // online decides if anything is sent.
    const auto forward = [](SI32 target) {
        return Record(DBMSG_RESPONSE_FORWARDTEXT, sizeof(sDBResponse_ForwardText)).Put<SI32>(8, kPersonId)
            .Put<SI32>(12, kCharId).Put<SI32>(16, target).Text(20, "word");
    };
    Db(forward(kPersonId + 1));
    EXPECT_TRUE(server->dbSent.empty());
    Db(forward(kPersonId));
    ASSERT_EQ(server->dbSent.size(), 1u);
    const auto& out = server->dbSent[0].bytes;
    ASSERT_EQ(out.size(), 133u);
    EXPECT_EQ(GetPacketType(out.data()), DBMSG_REQUEST_FORWARDTEXT);
    // The text follows the packet header directly; the ids of the answer are not passed on.
    EXPECT_STREQ(reinterpret_cast<const char*>(out.data() + kPacketHeaderSize), "word");
}

TEST_F(PersonDB, EachAnswerCutByOneByteIsDroppedWithItsLine) {
    // Pairs each answer type with the full size of its record. Several types share one structure,
    // such as sDBResponse_Result, and still need a line each, because the length is tested for
    // each type. A new answer of this group belongs here too.
    const std::pair<UI16, size_t> types[] = {
        {DBMSG_RESPONSE_INITSTATUS, sizeof(sDBResponse_InitStatus)},
        {DBMSG_RESPONSE_SKILLLEVELUP, sizeof(sDBResponse_SkillLevelUp)},
        {DBMSG_RESPONSE_SKILLLEVELUP2, sizeof(sDBResponse_SkillLevelUp)},
        {DBMSG_RESPONSE_SETSKILLLEVEL, sizeof(sDBResponse_SetSkillLevel)},
        {DBMSG_RESPONSE_BUYSKILL, sizeof(sDBResponse_BuySkill)},
        {DBMSG_RESPONSE_RANDOMQUESTCHECK, sizeof(sDBResponse_RandomQuestCheck)},
        {DBMSG_RESPONSE_CHANGEMONEY, sizeof(sDBResponse_ChangeMoney)},
        {DBMSG_RESPONSE_MOVEMONEY, sizeof(sDBResponse_MoveMoney)},
        {DBMSG_RESPONSE_TEACHERREWARD, sizeof(sDBResponse_TeacherReward)},
        {DBMSG_RESPONSE_RECOMMENDREWARD, sizeof(sDBResponse_RecommendReward)},
        {DBMSG_RESPONSE_INCREASEEXP, sizeof(sDBResponse_Result)},
        {DBMSG_RESPONSE_INCREASEFAMEEXP, sizeof(sDBResponse_Result)},
        {DBMSG_RESPONSE_ADDBUF, sizeof(sDBResponse_AddBuf)},
        {DBMSG_RESPONSE_DELBUF, sizeof(sDBResponse_DelBuf)},
        {DBMSG_RESPONSE_RIDEHORSE, sizeof(sDBResponse_RideHorse)},
        {DBMSG_RESPONSE_SETHORSENAME, sizeof(sDBResponse_SetHorseName)},
        {DBMSG_RESPONSE_SETCURRENTHORSEPRICE, sizeof(sDBResponse_HorsePrice)},
        {DBMSG_RESPONSE_GETCURRENTHORSEPRICE, sizeof(sDBResponse_HorsePrice)},
        {DBMSG_RESPONSE_COMMUNITYLINK, sizeof(sDBResponse_CommunityLink)},
        {DBMSG_RESPONSE_HORSEREMOVED, sizeof(sDBResponse_HorseRemoved)},
        {DBMSG_RESPONSE_SETPERSONTEXT, sizeof(sDBResponse_SetPersonText)},
        {DBMSG_RESPONSE_SETVALUE5211, sizeof(sDBResponse_SetValue5211)},
        {DBMSG_RESPONSE_SETVALUE7616, sizeof(sDBResponse_SetValue7616)},
        {DBMSG_RESPONSE_STAMPCLOCK, sizeof(sDBResponse_StampClock)},
        {DBMSG_RESPONSE_SETGROUPVALUE, sizeof(sDBResponse_SetGroupValue)},
        {DBMSG_RESPONSE_TAKEGIFT, sizeof(sDBResponse_TakeGift)},
        {DBMSG_RESPONSE_SETABILITY, sizeof(sDBResponse_Result)},
        {DBMSG_RESPONSE_SETPLAYTIME, sizeof(sDBResponse_Result)},
        {DBMSG_RESPONSE_SETNAMING, sizeof(sDBResponse_Result)},
        {DBMSG_RESPONSE_WORDPUZZLE, sizeof(sDBResponse_Result)},
        {DBMSG_RESPONSE_SETVALUE77, sizeof(sDBResponse_Result)},
        {DBMSG_RESPONSE_SETVALUE104, sizeof(sDBResponse_Result)},
        {DBMSG_RESPONSE_GIVEGIFT, sizeof(sDBResponse_Result)},
        {DBMSG_RESPONSE_SETABILITY2, sizeof(sDBResponse_Result)},
        {DBMSG_RESPONSE_WORDPUZZLE2, sizeof(sDBResponse_Result)},
        {DBMSG_RESPONSE_STOCKINFO, sizeof(sDBResponse_StockInfo)},
        {DBMSG_RESPONSE_SPECIALQUESTREWARD, sizeof(sDBResponse_SpecialQuestReward)},
        {DBMSG_RESPONSE_SETCOUNTER, sizeof(sDBResponse_SetCounter)},
        {DBMSG_RESPONSE_SETPAIRVALUE, sizeof(sDBResponse_SetPairValue)},
        {DBMSG_RESPONSE_TEACHERINFO, sizeof(sDBResponse_TeacherInfo)},
        {DBMSG_RESPONSE_PUPILLIST, sizeof(sDBResponse_PupilList)},
        {DBMSG_RESPONSE_SETGROUPBYTE, sizeof(sDBResponse_SetPersonByte)},
        {DBMSG_RESPONSE_SETVALUEBYTE, sizeof(sDBResponse_SetPersonByte)},
        {DBMSG_RESPONSE_GIFTLIST, sizeof(sDBResponse_GiftList)},
        {DBMSG_RESPONSE_EVENTCHECK, sizeof(sDBResponse_EventCheck)},
        {DBMSG_RESPONSE_EVENTREWARD, sizeof(sDBResponse_EventReward)},
        {DBMSG_RESPONSE_FORWARDTEXT, sizeof(sDBResponse_ForwardText)},
        {DBMSG_RESPONSE_SETTEACHER, sizeof(sDBResponse_SetTeacher)},
        {DBMSG_RESPONSE_DELPUPIL, sizeof(sDBResponse_DelPupil)},
        {DBMSG_RESPONSE_PAIRRESULT, sizeof(sDBResponse_PairResult)},
        {DBMSG_RESPONSE_ANNOUNCEGIFT, sizeof(sDBResponse_AnnounceGift)},
        {DBMSG_RESPONSE_SETPERSONBYTES, sizeof(sDBResponse_SetPersonBytes)},
        {DBMSG_RESPONSE_GETWARRANKINFO, sizeof(sDBResponse_GetWarRankInfo)},
        {DBMSG_RESPONSE_GETWARRANKINFO2, sizeof(sDBResponse_GetWarRankInfo)},
    };
    for (const auto& [type, size] : types) {
        // a whole record of ones would pass every check that a cut one must not reach
        Record cut(type, size - 1, kCharId);
        // Counted anew for each type, so that exactly one more line is asked for: none would mean
        // a silent drop, two a handler that went on after the length check.
        const size_t before = servertest::LogLines().size();
        Db(cut);
        EXPECT_EQ(servertest::LogLines().size(), before + 1) << type;
    }
    // Looked at once after the whole table: not one of the cut records may have reached the client
    // or the database.
    EXPECT_TRUE(person->TakeSent().empty());
    EXPECT_TRUE(server->dbSent.empty());
}

}  // namespace
