// The draw games: the lottery's candidates and the server's price, the monster draw without the
// worn look, the costs by price index and home village, one draw until the claim, a claim of
// another entry, the prize draw's many-item count, and the notice a game master does not send.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NameValueLookup.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0000Person.h"
#include "common/protocol/DbMsg0100Buf.h"
#include "common/protocol/DbMsg0300Items.h"
#include "common/protocol/DbMsg9000PVPLeague.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/protocol/Msg8100BoxBodies.h"
#include "common/protocol/Msg8100BoxRequests.h"
#include "common/records/cltPersonInfo.h"
#include "server/requests/DrawRequests.h"
#include "tests/server/requests/support/RequestHarness.h"
#include "tests/support/FakeEventQueries.h"
#include "tests/support/GiftItems.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

constexpr SI32 kId = 5, kOtherId = 6, kPid = 900;
constexpr SI32 kPrizeItemUnique = 20001;  // a draw entry past 10,000 is an item

// Two looks resolve (the fixture's kinds 1 and 9) and the last name of the monster draw is an item.
class DrawNames : public cltNameValueLookup {
public:
    // The answer points into the map itself, so it holds only until values is replaced. An unknown
    // name gives null, and with the default map just two names resolve, which keeps the number of
    // possible looks small enough to predict.
    const SI32* FindValueAddress(const char* name) const override {
        const auto it = values.find(name);
        return it == values.end() ? nullptr : &it->second;
    }
    std::map<std::string, SI32> values{{"KIND_RACCOON", 1}, {"KIND_RABBIT", 9}};
};

class DrawRequest : public requesttest::RequestTest {
protected:
    // The name table and the items must be in place before a draw, because both draw games build
    // their entries from them. The four item numbers cover the plain prizes, the Christmas item
    // and the monster draw's item prize.
    void SetUp() override {
        RequestTest::SetUp();
        server->pclNameValueLookup = &names;
        items = testsupport::AddGiftItems(server.get(), {3770, 5350, 13002, kPrizeItemUnique}, ITEMTYPE_ETC);
        // The price index for the tests that send requests: at 150 the lottery and the prize draw
        // cost 1,000,000 and the monster draw 300,000 for a player without a home village.
        items->clStatistic.siNPCPriceRate = 150;
        p = &Sender(kId, kPid, "Drawer");
        // Enough for every draw in a test, so no refusal here comes from a lack of money.
        p->character.GetPersonInfo()->clIP.siMoney = 100000000;
        p->character.EnterCell();
        other = &Sender(kOtherId, kPid + 1, "Other");
        other->character.EnterCell();
    }
    cltBufInfo& Bufs() { return p->character.GetPersonInfo()->clBI.clBufInfo; }
    // The mode is at byte 0 and the claimed entry, two bytes wide, at byte 2. A start leaves the
    // result at 0; only a claim names an entry.
    void Monster(UI8 mode, SI16 result = 0) {
        Send(kId, GAMEMSG_REQUEST_CHARROULETTE, BodyBuilder(4).Put(0, mode).Put(2, result).bytes);
    }
    // As for the monster draw, with the kind of prize the client claims at byte 4. One test sends
    // a wrong kind to show that the server does not go by it.
    void Prize(UI8 mode, SI16 result = 0, SI16 kind = 0) {
        Send(kId, GAMEMSG_REQUEST_NEWYEARROULETTE, BodyBuilder(6).Put(0, mode).Put(2, result).Put(4, kind).bytes);
    }
    // Copies the matching messages and leaves dbSent as it is, so counts add up over the whole
    // test. A test that draws twice finds both results here.
    std::vector<Bytes> DBOfType(UI16 type) {
        std::vector<Bytes> out;
        for (const auto& s : server->dbSent)
            if (GetPacketType(s.bytes.data()) == type) out.push_back(s.bytes);
        return out;
    }
    // Takes everything the player was sent and reads the last packet, past its header. With
    // nothing sent the check fails, but a zeroed answer is returned, so the test goes on without
    // reading from an empty list.
    sMsgCharRoulette LastMonsterAnswer() {
        const auto out = p->TakeSent();
        EXPECT_FALSE(out.empty());
        sMsgCharRoulette a{};
        if (!out.empty()) std::memcpy(&a, out.back().data() + kPacketHeaderSize, sizeof a);
        return a;
    }

    // The server holds a plain pointer to this table, so a test may change values in place and the
    // next draw sees the change.
    DrawNames names;
    cltItemManager* items = nullptr;
    servertest::OnlinePerson* p = nullptr;
    servertest::OnlinePerson* other = nullptr;
};

// At index 150 the base price of the monster draw is 200,000: the first flag raises it to 300,000
// and the second lowers it to 140,000, seven tenths. Index 99 costs 100,000, so a part of a
// hundred is not simply dropped.
TEST(DrawCosts, ByPriceIndexAndHomeVillage) {
    EXPECT_EQ(MonsterDrawCost(150, true, false), 300000);
    EXPECT_EQ(MonsterDrawCost(150, false, true), 140000);
    EXPECT_EQ(MonsterDrawCost(150, false, false), 200000);
    EXPECT_EQ(MonsterDrawCost(99, false, false), 100000);
    EXPECT_EQ(MonsterDrawCost(3000, false, false), 3000000);
    // The two neighbouring indexes pin the step: 33,499 still costs 50,000,000 and 33,500 already
    // 70,000,000.
    EXPECT_EQ(PrizeDrawCost(33499), 50000000);
    EXPECT_EQ(PrizeDrawCost(33500), 70000000);
    EXPECT_EQ(BuffLotteryCost(150, true), 700000);
}

// Each of the twelve entries holds a different buff the lottery could give, so no candidate is
// left. The request must then end before the charge: neither an answer nor a database message.
TEST_F(DrawRequest, TheLotteryDrawsNothingWithEveryBuffActive) {
    for (SI32 i = 0; i < 12; ++i) {
        static constexpr SI16 kAll[] = {1, 2, 4, 5, 6, 7, 8, 9, 10, 12, 13, 20};
        Bufs().SetBuf(i, kAll[i], 1, 1, 999999);
    }
    Send(kId, GAMEMSG_REQUEST_BUFFROULETTE, BodyBuilder(16).Put<SI64>(8, -1).bytes);
    EXPECT_TRUE(p->TakeSent().empty());
    EXPECT_TRUE(server->dbSent.empty());
}

TEST_F(DrawRequest, TheLotteryChargesTheServersPrice) {
    // The scripted 0 picks the first candidate, which makes the drawn buff predictable.
    ScriptRandom({0});
    Send(kId, GAMEMSG_REQUEST_BUFFROULETTE, BodyBuilder(16).Put<SI64>(8, -1).bytes);
    const auto out = p->TakeSent();
    ASSERT_EQ(out.size(), 1u);
    // Five bytes of header and twelve of body; the drawn entry is the last four bytes, at body
    // offset 8.
    EXPECT_EQ(out[0].size(), 17u);
    EXPECT_EQ(At<SI32>(out[0], 5 + 8), 1) << "the first candidate";
    const auto pay = DBOfType(DBMSG_REQUEST_CHANGEMONEY);
    ASSERT_EQ(pay.size(), 1u);
    EXPECT_EQ(At<SI64>(pay[0], 16), -1000000) << "price index 150, not the client's -1";
    EXPECT_EQ(At<SI16>(pay[0], 14), 30);
    const auto buf = DBOfType(DBMSG_REQUEST_ADDBUF);
    ASSERT_EQ(buf.size(), 1u);
    EXPECT_EQ(At<SI16>(buf[0], 16), 1);
    EXPECT_EQ(At<SI16>(buf[0], 18), 20);
}

TEST_F(DrawRequest, AtChristmasTheLotteryGivesItsItemAndTellsEveryone) {
    // With all twelve buffs active the event's item is the one thing left to draw. Without the
    // event the same setup draws nothing.
    static constexpr SI16 kAll[] = {1, 2, 4, 5, 6, 7, 8, 9, 10, 12, 13, 20};
    for (SI32 i = 0; i < 12; ++i) Bufs().SetBuf(i, kAll[i], 1, 1, 999999);
    testsupport::FakeEventTimeQueries events;
    // True for this one name only, so no other event can add a candidate or change the price.
    events.isEventTime = [](const char* name) { return std::string(name) == "ChristmasEvent"; };
    ScriptRandom({0});
    Send(kId, GAMEMSG_REQUEST_BUFFROULETTE, BodyBuilder(16).Put<SI64>(8, -1).bytes);
    const auto out = p->TakeSent();
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(At<SI32>(out[0], 5 + 8), 13002) << "the only candidate left";
    const auto given = DBOfType(DBMSG_REQUEST_INPUTITEMTOPERSON);
    ASSERT_EQ(given.size(), 1u);
    EXPECT_EQ(At<SI16>(given[0], 20), 13002);
    EXPECT_EQ(At<SI16>(given[0], 22), 1);
    const auto pay = DBOfType(DBMSG_REQUEST_CHANGEMONEY);
    ASSERT_EQ(pay.size(), 1u);
    EXPECT_EQ(At<SI64>(pay[0], 16), -1000000);
    // An item prize goes out as an item message alone; a buff message as well would mean the entry
    // was handled as both kinds.
    EXPECT_TRUE(DBOfType(DBMSG_REQUEST_ADDBUF).empty());
    size_t notices = 0;
    // Counts by type, since the other player may also get packets that have nothing to do with the
    // win.
    for (const Bytes& m : other->TakeSent())
        if (GetPacketType(m.data()) == GAMEMSG_RESPONSE_MAKE_RARENOTICE) ++notices;
    EXPECT_EQ(notices, 1u);
}

TEST_F(DrawRequest, TheMonsterDrawLeavesOutTheWornLookAndTheClaimTakesTheDrawnKind) {
    Bufs().SetBuf(0, 26, 100, 0, 999999);  // another buff of the look's type, first
    Bufs().SetBuf(1, 30, 1, 0, 999999);    // wears kind 1
    Monster(ROULETTE_REQUEST_START);
    sMsgCharRoulette a = LastMonsterAnswer();
    // Of the two looks that resolve, kind 1 is worn and left out, so 9 is the only entry and the
    // draw needs no scripted number.
    ASSERT_EQ(a.uiCount, 1u);
    EXPECT_EQ(a.siEntry[0], 9);
    EXPECT_EQ(a.uiValue, 9u);
    Monster(ROULETTE_REQUEST_START);
    EXPECT_TRUE(p->TakeSent().empty()) << "a second draw before the claim";
    // A claim must name the kind the server drew. Kind 1 is answered with a stop, costs nothing
    // and leaves the drawn 9 waiting, so the right claim below still works.
    Monster(ROULETTE_REQUEST_ACCEPT, 1);
    a = LastMonsterAnswer();
    EXPECT_EQ(a.uiKind, ROULETTE_STOP);
    EXPECT_EQ(p->character.siMonsterDrawn, 9) << "kept after a claim of another kind";
    EXPECT_TRUE(server->dbSent.empty());
    Monster(ROULETTE_REQUEST_ACCEPT, 9);
    // The price is taken at the claim and not at the start: the database had received nothing
    // until now.
    const auto pay = DBOfType(DBMSG_REQUEST_CHANGEMONEY);
    ASSERT_EQ(pay.size(), 1u);
    EXPECT_EQ(At<SI64>(pay[0], 16), -300000) << "no home village";
    const auto ended = DBOfType(DBMSG_REQUEST_DELBUF);
    ASSERT_EQ(ended.size(), 1u) << "only the old look ends";
    // Entry 1 held the old look. Entry 0, the other buff of the same type, must stay, so the
    // search has to match the kind 30 and not just the type.
    EXPECT_EQ(At<SI32>(ended[0], 12), 1);
    EXPECT_EQ(At<SI16>(ended[0], 16), 30);
    const auto buf = DBOfType(DBMSG_REQUEST_ADDBUF);
    ASSERT_EQ(buf.size(), 1u);
    EXPECT_EQ(At<SI32>(buf[0], 12), 1) << "the new look takes the old one's entry";
    EXPECT_EQ(At<SI16>(buf[0], 16), 30);
    EXPECT_EQ(At<SI16>(buf[0], 18), 9);
    // Back to 0, which lets the player start the next draw.
    EXPECT_EQ(p->character.siMonsterDrawn, 0);
}

TEST_F(DrawRequest, ThePrizeDrawOffersTheWornLookAndGivesTheDrawnPrize) {
    Bufs().SetBuf(0, 30, 1, 2, 999999);
    // two looks (20 each), four items of 1, 3770 of 160, then the buffs: 50 falls on 3770
    ScriptRandom({50, 3});
    Prize(ROULETTE_REQUEST_START);
    const auto out = p->TakeSent();
    ASSERT_EQ(out.size(), 1u);
    sMsgNewYearRoulette a{};
    std::memcpy(&a, out[0].data() + kPacketHeaderSize, sizeof a);
    EXPECT_EQ(a.siEntry[0], 1) << "the worn look is offered";
    // The looks cover 0 to 39, the four single items 40 to 43 and 3770 covers 44 to 203, so the
    // scripted 50 lands on it.
    EXPECT_EQ(a.siValue, 3770);
    EXPECT_EQ(a.uiSecondValue, 2u);
    Prize(ROULETTE_REQUEST_ACCEPT, 3770, 3);  // the client names a buff
    const auto given = DBOfType(DBMSG_REQUEST_INPUTITEMTOPERSON);
    ASSERT_EQ(given.size(), 1u);
    // The server gives what it drew: the kind 3 in the claim turns the prize into neither a buff
    // nor anything else.
    EXPECT_EQ(At<SI16>(given[0], 20), 3770);
    EXPECT_EQ(At<SI16>(given[0], 22), 4) << "1 + 3 mod 4";
    EXPECT_TRUE(DBOfType(DBMSG_REQUEST_ADDBUF).empty());
    EXPECT_EQ(At<SI64>(DBOfType(DBMSG_REQUEST_CHANGEMONEY).at(0), 16), -1000000);
}

TEST_F(DrawRequest, AGameMasterWinsWithoutANoticeToOthers) {
    // The single name left resolves to an item, so both rounds have one possible result. The
    // number is above 10,000 and is therefore given as an item.
    names.values = {{"KIND_CERBERUS", kPrizeItemUnique}};
    for (SI16 gm : {0, 100}) {
        p->character.SetGMLevel(gm);
        // Empties the other player's packets, so that each round counts only its own notice.
        other->TakeSent();
        Monster(ROULETTE_REQUEST_START);
        // Besides giving the prize, the claim clears the drawn entry; the second round could not
        // start without it.
        Monster(ROULETTE_REQUEST_ACCEPT, kPrizeItemUnique);
        size_t notices = 0;
        for (const Bytes& m : other->TakeSent())
            if (GetPacketType(m.data()) == GAMEMSG_RESPONSE_MAKE_RARENOTICE) ++notices;
        EXPECT_EQ(notices, gm == 0 ? 1u : 0u) << gm;
    }
    // The database messages were not cleared between the rounds, so this is one prize from each.
    EXPECT_EQ(DBOfType(DBMSG_REQUEST_INPUTITEMTOPERSON).size(), 2u) << "both got the prize";
}

}  // namespace
