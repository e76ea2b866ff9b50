// The daily-quest answers: taking a quest with its fee, ending it with its reward and guild points,
// the progress answers, the ending messages' layouts and short records.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "NLib/ServiceArea.h"
#include "common/protocol/DbMsg0000CharSaves.h"
#include "common/protocol/DbMsg0300Items.h"
#include "common/protocol/DbMsg5100DailyQuest.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltDailyQuestBoards.h"
#include "tests/server/dbhandlers/DBHandlerFixture.h"
#include "tests/support/GiftItems.h"

namespace {

using dbtest::Bytes;
using dbtest::Record;
using dbtest::Types;

// The ending and save answers name the person at 12 and the character at 16, the add answers at 16
// and 20, so the two ids differ here to make a swap show.
constexpr SI32 kPerson = 500, kChar = 3, kGuild = 77;
constexpr SI16 kRewardItem = 6000, kQuestItem = 6001;

class DailyQuestDB : public dbtest::DBHandlerTest {
protected:
    // The base set-up makes the server that the items and the online person are added to, so it
    // runs first. Both pointers taken at the end lead into the online person's own record, so a
    // test can set a field before an answer and read it after.
    void SetUp() override {
        DBHandlerTest::SetUp();
        items = testsupport::AddGiftItems(server.get(), {kRewardItem, kQuestItem, 13321});
        // Ties the quest item to skill row 5. The third ending names this item at offset 22, and
        // its experience is then looked for in clSkill[5].
        items->GetItemInfo(kQuestItem)->sMake.siMakeSkill = 5;
        p = &Online(kChar, kPerson, "Anna");
        person = p->character.GetPersonInfo();
    }
    // Membership is just a non-zero guild unique in the person's record. No guild manager or guild
    // object is set up for these tests.
    void Member() { person->clBI.clGuild.siGuildUnique = kGuild; }
    // An ending answer: success, the slot and item, the money, the experience and the mode byte.
    static Record End(UI16 type, bool success, SI16 slot, SI64 money, SI64 exp, UI8 mode = 0) {
        // The third ending carries the quest's own item at 22, which moves the slot to 24, the
        // reward to 28 and the fields after it further on. The first and second endings share one
        // layout.
        const bool third = type == DBMSG_RESPONSE_DAILYQUEST3_END;
        Record r(type, third ? sizeof(sDBResponse_DailyQuest3End) : sizeof(sDBResponse_DailyQuestEnd));
        // Two separate flags: offset 8 is the database's result, fixed to 1 here, and offset 20
        // tells whether the quest succeeded. A test of a refused request overwrites offset 8
        // afterwards.
        r.Put<SI32>(8, 1).Put<SI32>(12, kPerson).Put<SI32>(16, kChar).Put<UI8>(20, success ? 1 : 0);
        const cltItem item = dbtest::Item(kRewardItem, 3);
        if (third) {
            r.Put<SI16>(22, kQuestItem).Put<SI16>(24, slot).Put<cltItem>(28, item).Put<SI16>(112, 9);
            r.Put<SI64>(120, money).Put<SI64>(128, exp).Put<UI8>(136, mode);
        } else {
            // The reward item of 3 pieces is written even when money is given, so a test can see
            // which of the two the handler follows. The 9 at 108 has no meaning of its own; it
            // returns at body offset 18 of the game message.
            r.Put<SI16>(22, slot).Put<cltItem>(24, item).Put<SI16>(108, 9).Put<SI64>(112, money).Put<SI64>(120, exp);
            r.Put<UI8>(128, mode);
        }
        return r;
    }
    // The guild-point requests asked: (points, reason) each.
    std::vector<std::pair<SI32, SI32>> GuildAsks() const {
        std::vector<std::pair<SI32, SI32>> out;
        for (const auto& s : server->dbSent) {
            // Other requests may have been sent for the same ending, so they are passed over and
            // not counted as a failure.
            if (GetPacketType(s.bytes.data()) != DBMSG_REQUEST_GUILD_ADDPOINT) continue;
            sDBRequest_GuildAddPoint r;
            std::memcpy(&r, s.bytes.data(), sizeof r);
            // These checks sit in the helper so that any test comparing the points also proves
            // whom they were asked for and that the request belongs to no session.
            EXPECT_EQ(r.siGuildUnique, kGuild);
            EXPECT_EQ(r.siPersonID, kPerson);
            EXPECT_EQ(s.session, 0);
            out.push_back({r.siValue[0], r.siValue[1]});
        }
        return out;
    }
    size_t SecondItemsGiven() const {
        size_t n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& s : server->dbSent) n += GetPacketType(s.bytes.data()) == DBMSG_REQUEST_INPUTITEMTOPERSON;
        return n;
    }
    // Takes the messages waiting for the client and returns the first of the type among them. The
    // others taken are lost, so a test that needs two kinds of message from one answer can't call
    // this twice.
    Bytes Last(UI16 type) {
        for (auto& m : p->TakeSent())
            if (GetPacketType(m.data()) == type) return m;
        // An empty result means no such message came. Callers check the size before reading with
        // At, which does no bounds check.
        return {};
    }
    template <class T>
    static T At(const Bytes& msg, size_t bodyOffset) {
        // Copied out byte by byte since a body field after the header need not be aligned for its
        // type. The offset counts from the body, not from the start of the message.
        T v;
        std::memcpy(&v, msg.data() + kPacketHeaderSize + bodyOffset, sizeof v);
        return v;
    }

    cltItemManager* items = nullptr;
    servertest::OnlinePerson* p = nullptr;
    cltPersonInfo* person = nullptr;
};

// One point for each full 100 experience, asked with reason 14: 99 / 100 is 0 and sends no
// request, 250 / 100 is 2. With the same 250, the Japanese area and a person without a guild get
// nothing.
TEST_F(DailyQuestDB, TheFirstQuestsGuildPointsAreAHundredthOfTheExperience) {
    const struct {
        UI32 area;
        bool member;
        SI64 exp;
        std::vector<std::pair<SI32, SI32>> asks;
        SI32 points;
    } cases[] = {
        {ConstServiceArea_Korea, true, 99, {}, 0},
        {ConstServiceArea_Korea, true, 250, {{2, 14}}, 2},
        {ConstServiceArea_Japan, true, 250, {}, 0},
        {ConstServiceArea_Korea, false, 250, {}, 0},
    };
    for (const auto& c : cases) {
        server->dbSent.clear();
        server->uiServiceArea = c.area;
        person->clBI.clGuild.siGuildUnique = c.member ? kGuild : 0;
        // Set again on each turn, since the ending before has cleared it and the check for 0 below
        // would otherwise prove nothing.
        person->clDailyQuest.siShort[0] = 40;
        Db(End(DBMSG_RESPONSE_DAILYQUEST_END, true, 20, 0, c.exp));
        EXPECT_EQ(GuildAsks(), c.asks) << c.exp << " area " << c.area;
        const Bytes m = Last(GAMEMSG_RESPONSE_DAILYQUEST_END);
        // The first ending's body is 120 bytes, without the mode byte and its padding, which make
        // the other two 128.
        ASSERT_EQ(m.size(), kPacketHeaderSize + 120u);
        // The points shown to the client are 0 in the cases where no request was sent, so the
        // message and the request agree.
        EXPECT_EQ(At<SI32>(m, 116), c.points);
        EXPECT_EQ(At<SI32>(m, 112), c.exp);
        EXPECT_EQ(person->clDailyQuest.siShort[0], 0) << "the record is cleared";
    }
    // All four endings count, also those that gave no guild points.
    EXPECT_EQ(server->clServerStatistics.siFirstDailyQuestDone, 4);
    EXPECT_EQ(person->clCharItem.clItem[20].siUnique, kRewardItem);
}

// The second quest divides by 130 and uses reason 18, so 260 gives 2 points. In mode 1 a member
// gets the second item along with points, while a person without a guild gets it even at 129,
// where a member gets none.
TEST_F(DailyQuestDB, TheSecondQuestInModeOneGivesTheSecondItemByGuild) {
    Member();
    Db(End(DBMSG_RESPONSE_DAILYQUEST2_END, true, 20, 0, 129, 1));
    EXPECT_TRUE(GuildAsks().empty()) << "129 / 130 is 0";
    EXPECT_EQ(SecondItemsGiven(), 0u);
    server->dbSent.clear();
    Db(End(DBMSG_RESPONSE_DAILYQUEST2_END, true, 20, 0, 260, 1));
    EXPECT_EQ(GuildAsks(), (std::vector<std::pair<SI32, SI32>>{{2, 18}}));
    EXPECT_EQ(SecondItemsGiven(), 1u);
    // With the guild gone, the same 129 that gave a member nothing now brings the second item, so
    // the check on points applies to members alone.
    person->clBI.clGuild.siGuildUnique = 0;
    server->dbSent.clear();
    Db(End(DBMSG_RESPONSE_DAILYQUEST2_END, true, 20, 0, 129, 1));
    EXPECT_EQ(SecondItemsGiven(), 1u) << "without a guild";
    EXPECT_TRUE(GuildAsks().empty());
    Member();
    server->dbSent.clear();
    // Mode 0 takes away the second item but leaves the guild points.
    Db(End(DBMSG_RESPONSE_DAILYQUEST2_END, true, 20, 0, 260, 0));
    EXPECT_EQ(GuildAsks().size(), 1u);
    EXPECT_EQ(SecondItemsGiven(), 0u) << "mode 0";
}

TEST_F(DailyQuestDB, TheThirdQuestDoublesItsPointsInModeOneAndGivesSkillExperience) {
    Member();
    // The starting value is kept because the test checks the gain and not what a new person's
    // skill begins with.
    const SI32 before = person->clCharSkill.clSkill[5].siSkillExp;
    // An experience of 10 is worth 2 points, doubled to 4 in mode 1. The same 10 is added to the
    // skill of the quest's item.
    Db(End(DBMSG_RESPONSE_DAILYQUEST3_END, true, 20, 0, 10, 1));
    EXPECT_EQ(GuildAsks(), (std::vector<std::pair<SI32, SI32>>{{4, 18}}));
    EXPECT_EQ(SecondItemsGiven(), 1u);
    EXPECT_EQ(person->clCharSkill.clSkill[5].siSkillExp, before + 10);
    const Bytes m = Last(GAMEMSG_RESPONSE_DAILYQUEST3_END);
    ASSERT_EQ(m.size(), kPacketHeaderSize + 128u);
    EXPECT_EQ(At<SI32>(m, 116), 4);
    // The third ending has its mode at 120 and its points at 116, the reverse of the second.
    EXPECT_EQ(m[kPacketHeaderSize + 120], 1);
    server->dbSent.clear();
    Db(End(DBMSG_RESPONSE_DAILYQUEST3_END, true, 20, 0, 10, 0));
    EXPECT_EQ(GuildAsks(), (std::vector<std::pair<SI32, SI32>>{{2, 18}})) << "not doubled in mode 0";
}

TEST_F(DailyQuestDB, AMoneyRewardPlacesNoItemAndABadSlotNothing) {
    person->clIP.siMoney = 1000;
    // The record holds both 500 money and the reward item for slot 20. Money wins: 1000 becomes
    // 1500 and the slot stays empty.
    Db(End(DBMSG_RESPONSE_DAILYQUEST_END, true, 20, 500, 0));
    EXPECT_EQ(person->clIP.siMoney, 1500);
    EXPECT_EQ(person->clCharItem.clItem[20].siUnique, 0);
    // Slot 80 lies outside the inventory. The item must not be written there, yet the client is
    // still answered with the slot and the item as the record had them.
    Db(End(DBMSG_RESPONSE_DAILYQUEST2_END, true, 80, 0, 0));
    const Bytes m = Last(GAMEMSG_RESPONSE_DAILYQUEST2_END);
    ASSERT_FALSE(m.empty());
    EXPECT_EQ(At<SI16>(m, 16), 80) << "the message still carries the slot";
    EXPECT_EQ(At<SI16>(m, 20), kRewardItem);
    // The whole inventory is searched, so placing the item in some other slot would fail as well.
    for (const cltItem& item : person->clCharItem.clItem) EXPECT_NE(item.siUnique, kRewardItem);
}

TEST_F(DailyQuestDB, AFailedEndingClearsTheRecordAndSendsTheExperienceWithZeros) {
    person->clIP.clCommon.siExp = 4321;
    person->clDailyQuest2.siShort[0] = 40;
    p->character.bDailyQuestPending[1] = 1;
    // The request itself went through (8 is 1) but the quest failed (20 is 0). The money,
    // experience and mode in the record are filled in to show that a failure ignores them.
    Db(End(DBMSG_RESPONSE_DAILYQUEST2_END, false, 20, 500, 99, 1));
    EXPECT_EQ(person->clDailyQuest2.siShort[0], 0);
    EXPECT_EQ(p->character.bDailyQuestPending[1], 0) << "the clock may ask again";
    const Bytes m = Last(GAMEMSG_RESPONSE_DAILYQUEST2_END);
    ASSERT_EQ(m.size(), kPacketHeaderSize + 128u);
    // Comparing the whole body proves that the item, points and mode are 0 too. The one field set
    // is the person's present experience at 8.
    Bytes expected(128, 0);
    const SI64 exp = 4321;
    std::memcpy(expected.data() + 8, &exp, 8);
    EXPECT_EQ(dbtest::BodyOf(m), expected);
    EXPECT_EQ(person->clIP.siMoney, 0);
}

// An end the database refused changes nothing and sends nothing; the quest stays and its clock may
// ask again.
TEST_F(DailyQuestDB, ARefusedEndingKeepsTheQuestAndLetsTheClockAskAgain) {
    for (const UI16 type : {DBMSG_RESPONSE_DAILYQUEST_END, DBMSG_RESPONSE_DAILYQUEST2_END, DBMSG_RESPONSE_DAILYQUEST3_END}) {
        // The pending flags are indexed 0, 1, 2 for the three quests, while the quests' records
        // are separate members, so the type is turned into an index here.
        const SI32 n = type == DBMSG_RESPONSE_DAILYQUEST_END ? 0 : type == DBMSG_RESPONSE_DAILYQUEST2_END ? 1 : 2;
        // Reads the quest's target. The third quest keeps it in siLead[0], the other two in
        // siShort[0].
        auto target = [&]() -> SI32 {
            return n == 0 ? person->clDailyQuest.siShort[0] : n == 1 ? person->clDailyQuest2.siShort[0]
                                                                     : person->clDailyQuest3.siLead[0];
        };
        if (n == 0) person->clDailyQuest.siShort[0] = 40;
        else if (n == 1) person->clDailyQuest2.siShort[0] = 40;
        else person->clDailyQuest3.siLead[0] = 40;
        p->character.bDailyQuestPending[n] = 1;
        // The success byte at 20 stays 1 and only the result at 8 becomes 0, so the handler has to
        // look at the result before it gives any reward.
        Db(End(type, true, 20, 500, 99).Put<SI32>(8, 0));
        EXPECT_EQ(target(), 40) << type;
        EXPECT_EQ(p->character.bDailyQuestPending[n], 0) << type;
        EXPECT_TRUE(p->TakeSent().empty()) << type;
        EXPECT_EQ(person->clIP.siMoney, 0) << type;
    }
}

TEST_F(DailyQuestDB, TheSecondAndThirdEndingsLayTheirModeAndPointsApart) {
    Member();
    person->clIP.clCommon.siExp = 0;
    Db(End(DBMSG_RESPONSE_DAILYQUEST2_END, true, 21, 0, 260, 1));
    // Read back after the ending, so the expected body doesn't depend on how the person's
    // experience is worked out.
    const SI64 expNow = person->clIP.clCommon.siExp;
    const cltItem item = dbtest::Item(kRewardItem, 3);
    // Both endings share the layout up to the experience gained at 112. After that one keeps the
    // mode at 116 and the points at 120, the other the reverse, so the two positions are
    // parameters.
    auto golden = [&](SI32 gained, SI32 points, size_t modeAt, size_t pointsAt) {
        Bytes b(128, 0);
        b[0] = 1;
        std::memcpy(b.data() + 8, &expNow, 8);
        const SI16 slot = 21, value = 9;
        std::memcpy(b.data() + 16, &slot, 2);
        std::memcpy(b.data() + 18, &value, 2);
        std::memcpy(b.data() + 20, &item, sizeof item);
        std::memcpy(b.data() + 112, &gained, 4);
        b[modeAt] = 1;
        std::memcpy(b.data() + pointsAt, &points, 4);
        return b;
    };
    EXPECT_EQ(dbtest::BodyOf(Last(GAMEMSG_RESPONSE_DAILYQUEST2_END)), golden(260, 2, 116, 120));
    Db(End(DBMSG_RESPONSE_DAILYQUEST3_END, true, 21, 0, 10, 1));
    // The experience at 8 is still the value read before this ending: the 10 gained goes to the
    // skill and not to the person.
    EXPECT_EQ(dbtest::BodyOf(Last(GAMEMSG_RESPONSE_DAILYQUEST3_END)), golden(10, 4, 120, 116));
}

TEST_F(DailyQuestDB, TakingAQuestFillsTheRecordAndAddsTheFeeEvenForAPersonGone) {
    Record r(DBMSG_RESPONSE_DAILYQUEST2_ADD, sizeof(sDBResponse_DailyQuest2Add));
    r.Put<SI32>(8, 1).Put<SI32>(12, 4).Put<SI32>(16, kPerson).Put<SI32>(20, kChar).Put<UI16>(24, 40).Put<UI16>(26, 10);
    r.Put<UI16>(28, kRewardItem).Put<UI16>(30, 2).Put<SI64>(32, 700).Put<SI32>(40, 11).Put<SI64>(48, 300);
    r.Put<SI32>(56, 12).Put<SI32>(60, 1800).Put<SI64>(64, 9000).Put<UI8>(92, 1).Put<UI8>(93, 1);
    // Values left from an earlier quest, so that the count set to 0 and the flag cleared are seen
    // to change.
    person->clDailyQuest2.siShort2 = 7;
    p->character.bDailyQuestPending[1] = 1;
    Db(r);
    const sDailyQuest2Info& q = person->clDailyQuest2;
    EXPECT_EQ(q.siShort[0], 40);
    EXPECT_EQ(q.siShort[1], 10);
    EXPECT_EQ(q.siShort[2], kRewardItem);
    EXPECT_EQ(q.siShort[3], 2);
    EXPECT_EQ(q.siValue[2], 11);
    EXPECT_EQ(q.siValue2[2], 12);
    EXPECT_EQ(q.siValue2[3], 1800);
    EXPECT_EQ(q.siShort2, 0) << "the count starts at 0";
    EXPECT_EQ(q.siLast, 1);
    EXPECT_EQ(q.uiByte, 1);
    EXPECT_EQ(p->character.bDailyQuestPending[1], 0);
    EXPECT_EQ(person->clIP.siMoney, 9000);
    // The fee is the 300 at offset 48; the 700 at 32 is another field and must not be added.
    EXPECT_EQ(server->clDailyQuestFeeMoney.itMoney, 300);
    const Bytes m = Last(GAMEMSG_RESPONSE_DAILYQUEST2_SELECT);
    ASSERT_EQ(m.size(), kPacketHeaderSize + 64u);
    EXPECT_EQ(At<SI64>(m, 56), 9000);

    // the person left: the fee still counts
    r.Put<SI32>(20, kChar + 1);
    // No online character has this id now, so nothing is written to a person, but the server's
    // total still grows from 300 to 600.
    Db(r);
    EXPECT_EQ(server->clDailyQuestFeeMoney.itMoney, 600);
    r.Put<SI32>(8, 0);
    Db(r);
    EXPECT_EQ(server->clDailyQuestFeeMoney.itMoney, 600) << "only on result 1";
}

// The boards' draws fixed: any kind or item asked for, one reward each.
class TakenPicks : public cltDailyQuestPicks {
public:
    // The hunt kinds to be reported as outside this server's area; empty at first, so any kind is
    // served.
    std::set<SI32> outside;
    bool PickHuntKind(SI32& kind, SI32& level) override {
        // A kind of 0 asks for a draw and gets 77. A kind already given is kept, so a board entry
        // made for 40 stays 40.
        if (kind == 0) kind = 77;
        level = 40;
        return true;
    }
    bool IsKindOutsideArea(SI32 kind) override { return outside.count(kind) > 0; }
    bool PickHuntReward(SI32, SI32& unique) override {
        unique = 5100;
        return true;
    }
    bool PickMakeItem(SI32& unique, SI32& count) override {
        if (unique == 0) unique = 300;
        count = 4;
        return true;
    }
    bool GetMakingValue(SI32 unique, SI32& value) override {
        // Any item but 0 is worth 10; for 0 the call fails.
        value = 10;
        return unique != 0;
    }
    bool PickMakeReward(SI32 count, SI32 v, SI32& unique, SI32& rewardCount, SI64& value) override {
        unique = 7000;
        rewardCount = count;
        // Widened before multiplying, so the product is made in 64 bits. A count of 4 at a value
        // of 10 gives 40.
        value = static_cast<SI64>(count) * v;
        return true;
    }
};

TEST_F(DailyQuestDB, TakingFromABoardReplacesTheOfferTaken) {
    TakenPicks picks;
    // The picks are reached through a global pointer, so they must be set before the boards make
    // their first offers.
    cltDailyQuestPicks::Set(&picks);
    auto* hunt = server->Install(MainManagerMember<cltDailyQuestBoard>(), new cltDailyQuestBoard());
    auto* make = server->Install(MainManagerMember<cltDailyQuest2Board>(), new cltDailyQuest2Board());
    ASSERT_TRUE(hunt->Make(4, 40));
    ASSERT_TRUE(make->Make(6, 300));
    // Changed after the offers were made, so that a clock of 55555 on an entry proves it was made
    // anew.
    server->CurrentClock = 55555;
    // Copies, not references: the board replaces its entry later and the old serial is needed for
    // comparison.
    const sDailyQuestBoardEntry h = hunt->GetEntry(4);
    const sDailyQuest2BoardEntry m = make->GetEntry(6);

    Record second(DBMSG_RESPONSE_DAILYQUEST2_ADD, sizeof(sDBResponse_DailyQuest2Add));
    second.Put<SI32>(8, 1).Put<SI32>(12, 4).Put<SI32>(16, kPerson).Put<SI32>(20, kChar + 1);  // the person gone
    // The record repeats the offer as the board holds it. The person is away, which shows that the
    // board is renewed without him.
    second.Put<UI16>(24, h.siKind).Put<UI16>(26, h.siCount).Put<UI16>(28, h.siRewardUnique).Put<SI32>(60, h.siTimeLimit);
    picks.outside = {40};
    Db(second);
    EXPECT_EQ(hunt->GetEntry(4).siSerial, h.siSerial) << "a kind not served here leaves the board";
    picks.outside.clear();
    Db(second);
    EXPECT_GT(hunt->GetEntry(4).siSerial, h.siSerial);
    EXPECT_EQ(hunt->GetClock(4), 55555u);

    Record third(DBMSG_RESPONSE_DAILYQUEST3_ADD, sizeof(sDBResponse_DailyQuest3Add));
    third.Put<SI32>(8, 1).Put<SI32>(12, 6).Put<SI32>(16, kPerson).Put<SI32>(20, kChar);
    third.Put<SI16>(24, m.siItem).Put<SI16>(26, m.siCount).Put<SI16>(28, m.siRewardUnique).Put<SI16>(30, m.siRewardCount);
    third.Put<SI32>(32, m.siRewardValue);
    Db(third);
    EXPECT_GT(make->GetEntry(6).siSerial, m.siSerial);
    EXPECT_EQ(person->clDailyQuest3.siLead[0], m.siItem);
    // The same quest refused, now for place 7. That entry's serial must stay as it was.
    third.Put<SI32>(8, 0).Put<SI32>(12, 7);
    const SI16 serial = make->GetEntry(7).siSerial;
    Db(third);
    EXPECT_EQ(make->GetEntry(7).siSerial, serial) << "only a quest taken";
    // The picks live on this test's stack, so the global pointer must be cleared before they go,
    // or a later test would use a dead object.
    cltDailyQuestPicks::Set(nullptr);
}

TEST_F(DailyQuestDB, AProgressAnswerSetsTheCountAndSecondsAndShowsThem) {
    person->clDailyQuest3.siLead[0] = kQuestItem;
    Record r(DBMSG_RESPONSE_DAILYQUEST3_SAVE, sizeof(sDBResponse_DailyQuestSave));
    // The count of 6 is at 20 and the seconds, 120, at 24. The message to the client has them the
    // other way round, seconds first.
    r.Put<SI32>(8, 1).Put<SI32>(12, kPerson).Put<SI32>(16, kChar).Put<SI16>(20, 6).Put<SI32>(24, 120).Put<UI8>(28, 1);
    Db(r);
    EXPECT_EQ(person->clDailyQuest3.siShort2, 6);
    EXPECT_EQ(person->clDailyQuest3.siValue2[3], 120);
    EXPECT_EQ(person->clDailyQuest3.uiByte, 1);
    const Bytes m = Last(GAMEMSG_RESPONSE_DAILYQUEST3_SITUATION);
    ASSERT_EQ(m.size(), kPacketHeaderSize + 12u);
    EXPECT_EQ(At<SI32>(m, 0), 120);
    EXPECT_EQ(At<SI32>(m, 4), 6);
    EXPECT_EQ(m[kPacketHeaderSize + 8], 1);
}

TEST_F(DailyQuestDB, EveryAnswerOneByteShortIsDropped) {
    // The least sizes are written as numbers, so a change to a record's layout shows here. The
    // first quest's ending and save are one byte shorter than the second's, which end in an extra
    // byte.
    const struct {
        UI16 type;
        size_t full;
    } cases[] = {{DBMSG_RESPONSE_DAILYQUEST_ADD, 96},   {DBMSG_RESPONSE_DAILYQUEST_END, 128},
                 {DBMSG_RESPONSE_DAILYQUEST_SAVE, 28},  {DBMSG_RESPONSE_DAILYQUEST2_ADD, 94},
                 {DBMSG_RESPONSE_DAILYQUEST2_END, 129}, {DBMSG_RESPONSE_DAILYQUEST2_SAVE, 29},
                 {DBMSG_RESPONSE_DAILYQUEST3_ADD, 86},  {DBMSG_RESPONSE_DAILYQUEST3_END, 137},
                 {DBMSG_RESPONSE_DAILYQUEST3_SAVE, 29}};
    for (const auto& c : cases) {
        Record r(c.type, c.full - 1);
        // The result and ids are filled in so that a handler reached by mistake would have
        // something to act on. The shortest record has 27 bytes, and the last field written ends
        // at 24.
        r.Put<SI32>(8, 1).Put<SI32>(12, kPerson).Put<SI32>(16, kPerson).Put<SI32>(20, kChar);
        DbShort(r, c.full);
    }
    EXPECT_TRUE(p->TakeSent().empty());
    EXPECT_EQ(server->clDailyQuestFeeMoney.itMoney, 0);
}

}  // namespace
