// The gacha: the tables' load and the rare items they name, the top prize's chance by the counter,
// the keys of each kind (ten for kind 4, 13622 before 13602), one draw until the database answers,
// and a full inventory dropping the draw before any roll.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/Services.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg6000Events.h"
#include "common/protocol/Msg6800ItemMall.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltGachaManager.h"
#include "server/requests/GachaRequests.h"
#include "tests/server/requests/support/RequestHarness.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GiftItems.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

// Plays gacha requests through the request harness and checks the raw bytes that leave for the
// database or the player. The fixture writes a prize table, loads it into an installed
// cltGachaManager and registers the prizes and keys as items. A test then puts keys into inventory
// slots, scripts the random numbers and calls Buy. TakeDraw fetches the resulting record and ends
// the waiting state, so that the next Buy is served.
constexpr SI32 kId = 5, kPid = 950;

// Nine lines of the three rows side by side; row r's prizes are 7000 + 100r + line, its first prize
// of rate 100, then seven of 110 and one of 130 (1,000 in all).
std::string GachaTable(SI32 firstRate = 100) {
    std::string t = "<data>\nrow1\t\t\t\trow2\t\t\t\trow3\n";
    for (SI32 line = 0; line < GACHA_ROW_PRIZES; ++line) {
        const SI32 rate = line == 0 ? firstRate : line == 8 ? 130 : 110;
        for (SI32 r = 0; r < GACHA_ROWS; ++r) {
            // Four columns a row: the item, its count, its days of use and its rate. Only the
            // first line has days, 30, which the product list test reads back.
            t += std::to_string(7000 + 100 * r + line) + "\t1\t" + (line == 0 ? "30" : "0") + "\t" + std::to_string(rate);
            t += r + 1 < GACHA_ROWS ? "\t" : "\n";
        }
    }
    return t;
}

class GachaRequest : public requesttest::RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        gacha = server->Install(MainManagerMember<cltGachaManager>(), new cltGachaManager());
        testsupport::WriteTable("ServerData/GachaProductT.txt", GachaTable());
        ASSERT_TRUE(gacha->clTable.Load(cltGachaManager::kBase, 'T', "LoadGachaProductDataFromTxt()"));
        platform::TakeRecordedErrors();
        std::vector<SI32> uniques = {13602, 13603, 13604, 13605, 13622};
        for (SI32 r = 0; r < GACHA_ROWS; ++r)
            for (SI32 i = 0; i < GACHA_ROW_PRIZES; ++i) uniques.push_back(7000 + 100 * r + i);
        for (SI32 u : uniques) testsupport::AddGiftItems(server.get(), {u}, ITEMTYPE_ETC);
        p = &Sender(kId, kPid, "Lucky");
    }
    cltItem& Slot(SI32 s) { return p->character.GetPersonInfo()->clCharItem.clItem[s]; }
    void Keys(SI32 slot, SI16 unique, SI16 count) {
        Slot(slot).siUnique = unique;
        Slot(slot).siItemNum = count;
    }
    void Buy(SI32 kind) { Send(kId, GAMEMSG_REQUEST_GACHA_BUY, BodyBuilder(4).Put(0, kind).bytes); }
    // The last draw sent, after clearing the pending byte as the answer would.
    Bytes TakeDraw() {
        const auto sent = Server().DBOn(0);
        // No database answer arrives in these tests, so a byte left set would make the next Buy be
        // dropped.
        p->character.clAnswers.bLotteryPending = 0;
        server->dbSent.clear();
        return sent.empty() ? Bytes{} : sent.back();
    }

    cltGachaManager* gacha = nullptr;
    servertest::OnlinePerson* p = nullptr;
};

TEST_F(GachaRequest, ATableWhoseRowsDoNotAddUpIsRefusedAndReported) {
    cltGachaTable table;
    // With 101 each row adds up to 1,001 instead of 1,000, and after the refusal the table does
    // not know even its first prize.
    testsupport::WriteTable("ServerData/GachaProductT.txt", GachaTable(101));
    EXPECT_FALSE(table.Load(cltGachaManager::kBase, 'T', "LoadGachaProductDataFromTxt()"));
    EXPECT_FALSE(table.HasItem(7000));
    // a first rate whose sum with the rest passes the largest number
    testsupport::WriteTable("ServerData/GachaProductT.txt", GachaTable(0x7FFFFFFF));
    EXPECT_FALSE(table.Load(cltGachaManager::kBase, 'T', "LoadGachaProductDataFromTxt()"));
    // The fixture writes no Q file, so this failure gets the shorter log line, without the
    // GachaData part that the two tables with wrong sums get.
    EXPECT_FALSE(table.Load(cltGachaManager::kBase, 'Q', "LoadGachaProductDataFromTxt()"));
    const auto lines = LogLines("Config\\MsgBoxError.log");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "[LoadGachaProductDataFromTxt()] LoadError:[ServerData/GachaProductT.txt], GachaData ReadError");
    EXPECT_EQ(lines.back(), "[LoadGachaProductDataFromTxt()] LoadError:[ServerData/GachaProductQ.txt]");
}

// The question covers all three rows: 7208 is 7000 + 100 * 2 + 8, the last prize of row 3. 7009
// lies just past the nine prizes of row 1.
TEST_F(GachaRequest, TheManagerAnswersTheRareItemQuestion) {
    EXPECT_TRUE(MainService<cltGachaQueries>().IsRareItem(7000));
    EXPECT_TRUE(MainService<cltGachaQueries>().IsRareItem(7208));
    EXPECT_FALSE(MainService<cltGachaQueries>().IsRareItem(7009));
    EXPECT_FALSE(MainService<cltGachaQueries>().IsRareItem(0));
}

// Two ways lead to a top prize. With a counter, a roll comes before the row's own, and winning it
// gives 7000, row 1's first prize, although kind 2 draws from row 2. Losing it costs a second
// roll, so that case scripts four numbers, two a roll. Without a counter the row's roll can still
// hit 7100, and that sets the top byte as well.
TEST_F(GachaRequest, TheCounterGivesTheTopPrizeAtMostAHundredInAThousand) {
    Keys(20, 13603, 5);  // kind 2: row 2
    struct Case {
        SI16 counter;
        std::initializer_list<int> rolls;
        SI16 prize;
        UI8 top;
    };
    // 250 counts as 100: a first roll of 99 wins, 100 does not; counter 0 rolls once, on the row
    for (const Case& k : {Case{250, {0, 99}, 7000, 1}, Case{250, {1, 0, 2, 50}, 7102, 0}, Case{0, {0, 99}, 7100, 1},
                          Case{0, {2, 10}, 7101, 0}}) {
        p->character.clAnswers.siLotteryCounter = k.counter;
        ScriptRandom(k.rolls);
        Buy(2);
        const Bytes r = TakeDraw();
        ASSERT_EQ(r.size(), 192u);
        EXPECT_EQ(At<SI16>(r, 96), k.prize) << k.counter;
        EXPECT_EQ(At<UI8>(r, 188), k.top) << k.counter;
        // The record carries the counter as it stands, 250, not the 100 it counts as in the roll.
        EXPECT_EQ(At<UI16>(r, 186), static_cast<UI16>(k.counter));
    }
}

TEST_F(GachaRequest, EachKindTakesItsKeys) {
    Keys(20, 13605, 9);
    ScriptRandom({5, 0});
    Buy(4);
    EXPECT_TRUE(TakeDraw().empty()) << "nine keys of ten";
    Slot(20).siItemNum = 10;
    ScriptRandom({5, 0});
    Buy(4);
    Bytes r = TakeDraw();
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(At<SI16>(r, 12), 13605);
    EXPECT_EQ(At<SI16>(r, 14), 10);
    EXPECT_EQ(At<SI16>(r, 182), 20);
    EXPECT_EQ(At<SI16>(r, 96) / 100, 72) << "row 3";
    Keys(21, 13602, 1);
    ScriptRandom({5, 0});
    Buy(3);
    EXPECT_EQ(At<SI16>(TakeDraw(), 12), 13602);
    // Slot 21 still holds a 13602, so the draw naming slot 22 shows that the kind of key decides,
    // not the order of the slots.
    Keys(22, 13622, 1);
    ScriptRandom({5, 0});
    Buy(3);
    r = TakeDraw();
    EXPECT_EQ(At<SI16>(r, 12), 13622);
    EXPECT_EQ(At<SI16>(r, 182), 22);
    Buy(5);
    EXPECT_TRUE(TakeDraw().empty()) << "kind 5 is the second gacha's";
}

TEST_F(GachaRequest, OneDrawWaitsForItsAnswerAndAFullInventoryRollsNothing) {
    Keys(20, 13604, 3);
    ScriptRandom({5, 0, 5, 0});
    Buy(1);
    Buy(1);
    EXPECT_EQ(Server().DBOn(0).size(), 1u) << "the first still waits";
    TakeDraw();
    for (SI32 s = 15; s <= 34; ++s)
        if (s != 20) Keys(s, 13602, 1);
    ScriptRandom({0, 99});
    Buy(1);
    EXPECT_TRUE(TakeDraw().empty()) << "no free slot";
    Slot(34).siUnique = 0;
    Slot(34).siItemNum = 0;
    // At counter 100 the scripted 0 and 99 win the first roll. Had the dropped draw used them up,
    // this win would not be certain.
    p->character.clAnswers.siLotteryCounter = 100;
    Buy(1);
    const Bytes r = TakeDraw();
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(At<UI8>(r, 188), 1) << "the rolls scripted before the dropped draw are still there";
}

TEST_F(GachaRequest, TheProductListShowsTheFirstRowAndTheCounter) {
    p->character.clAnswers.siLotteryCounter = 42;
    Send(kId, GAMEMSG_REQUEST_GACHA_PRODUCTLIST, {});
    const auto out = p->TakeSent();
    ASSERT_EQ(out.size(), 1u);
    // 5 bytes of header, nine entries of 84 (756) and 4 for the counter make 765; the last entry
    // starts at 5 + 8 * 84 = 677.
    ASSERT_EQ(out[0].size(), 765u);
    EXPECT_EQ(At<SI16>(out[0], 5), 7000);
    EXPECT_EQ(At<UI16>(out[0], 5 + 8), 30) << "its days of use";
    EXPECT_EQ(At<SI16>(out[0], 5 + 8 * 84), 7008);
    EXPECT_EQ(At<UI32>(out[0], 5 + 756), 42u);
}

}  // namespace
