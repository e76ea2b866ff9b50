// Item boxes: the big item box's grade by key and its tables, the rare grade's log line, the days of
// a dated prize, the request to the database with the key and the new item, and the slots' own box
// and key; the amber box's recorded rolls and the take of a rolled prize only.
#include <gtest/gtest.h>

#include <cstring>

#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/DbMsg9000ServerEvent.h"
#include "common/protocol/Msg8100BoxBodies.h"
#include "common/protocol/Msg8100BoxRequests.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/records/cltPersonInfo.h"
#include "server/core/cltNewSelectBoxMgr.h"
#include "server/requests/BoxRequests.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"
#include "tests/server/requests/support/RequestHarness.h"
#include "tests/support/GiftItems.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

constexpr SI32 kId = 5;
constexpr SI16 kBox = 8112, kKey = 8113;
constexpr char kLog[] = "Config\\BigItemBoxGet.Txt";

// The two forms of the table differ in the weight of 2756, 9 against 10, yet both must total 100.
// If 2756 were missing, weight2756 would stay 0 and the check would fail.
TEST(BoxTables, GradeOneTotalsAHundredEitherWay) {
    for (bool artifact : {true, false}) {
        const auto table = BigBoxGradeOne(artifact);
        EXPECT_EQ(WeightTotal(table), 100) << artifact;
        SI32 weight2756 = 0;
        for (const sBoxPrize& e : table)
            if (e.siUnique == 2756) weight2756 = e.siWeight;
        EXPECT_EQ(weight2756, artifact ? 9 : 10);
    }
}

TEST(BoxTables, TheDrawTakesTheRangeHoldingItFirstEntryFirst) {
    // The zero weight in the second entry ends the table, so the 30 behind it is neither counted
    // nor drawn. The first entry holds the draws 0 to 4; 5 is already past the total, and -1 is
    // below the range.
    const sBoxPrize table[] = {{5, 1, 1, 0}, {0, 2, 1, 0}, {30, 3, 1, 0}};
    EXPECT_EQ(WeightTotal(table), 5) << "the total stops at the first zero weight";
    EXPECT_EQ(DrawWeighted(table, 0)->siUnique, 1);
    EXPECT_EQ(DrawWeighted(table, 4)->siUnique, 1);
    EXPECT_EQ(DrawWeighted(table, 5), nullptr);
    EXPECT_EQ(DrawWeighted(table, -1), nullptr);
}

class BoxRequest : public requesttest::RequestTest {
protected:
    void SetUp() override {
        // The base set-up must come first, because the items are added to the server and the
        // person is then made on it.
        RequestTest::SetUp();
        items = testsupport::AddGiftItems(server.get(), {kBox, kKey, 13621, 24082, 3895, 5350, 2756, 2710}, ITEMTYPE_ETC);
        testsupport::AddGiftItems(server.get(), {15900}, ITEMTYPE_SWORD);
        // Each triple is slot, item and count: one box in slot 20 and two keys in slot 21, the
        // slots Open uses by default.
        p = &Sender(kId, 501, "Lucky", {{20, kBox, 1}, {21, kKey, 2}});
        p->character.SetLife(100);
    }
    // A reference into the person's own record, so what a test writes here is what the server
    // finds when it checks a request.
    cltItem& Slot(SI32 slot) { return p->character.GetPersonInfo()->clCharItem.clItem[slot]; }
    // Copies the items now in the named slots into the body, so the client's claim agrees with the
    // server's slots. A test of a false claim has to build its body itself.
    void Open(SI16 boxSlot = 20, SI16 keySlot = 21) {
        Send(kId, GAMEMSG_REQUEST_OPENBIGITEMBOX,
             BodyBuilder(176).Put<SI16>(0, boxSlot).Put(4, Slot(boxSlot)).Put<SI16>(88, keySlot).Put(92, Slot(keySlot)).bytes);
    }
    cltItemManager* items = nullptr;
    servertest::OnlinePerson* p = nullptr;
};

TEST_F(BoxRequest, AGradeOneDrawIsLoggedAndAsksForTheBoxKeyAndPrize) {
    // One open uses two numbers, the first for the grade and the second for the prize in that
    // grade's table. 4 is the last number of grade 1, as 0 to 4 are its five.
    ScriptRandom({4, 0});  // within the key's first 5 of 100: grade 1; then 5350
    Open();
    const auto sent = Server().DBOn(0);
    ASSERT_EQ(sent.size(), 1u);
    const Bytes& r = sent[0];
    ASSERT_EQ(r.size(), 368u);
    EXPECT_EQ(GetPacketType(r.data()), DBMSG_REQUEST_OPENBOXITEM);
    EXPECT_EQ(At<UI16>(r, 6), 0);
    EXPECT_EQ(At<UI32>(r, 8), 501u);
    EXPECT_EQ(At<SI16>(r, 12), 20);
    EXPECT_EQ(At<SI16>(r, 16), kBox);
    EXPECT_EQ(At<SI16>(r, 100), 21);
    EXPECT_EQ(At<SI16>(r, 104), kKey);
    // The place for the prize is chosen before the database is asked and must lie within 15 to 78.
    const SI16 slot = At<SI16>(r, 188);
    EXPECT_GE(slot, 15);
    EXPECT_LE(slot, 78);
    EXPECT_EQ(At<SI16>(r, 192), 5350);
    EXPECT_EQ(At<SI16>(r, 194), 1);
    EXPECT_EQ(At<SI16>(r, 280), 0) << "no second item";
    // The flag is compared with the item manager's own answer, so the check holds whichever way
    // 5350 is defined.
    EXPECT_EQ(r[276], items->IsObjectItem(5350) ? 1 : 0);
    EXPECT_EQ(LogLines(kLog), std::vector<std::string>{"RareItem(Grade:1) Get User : \t[Lucky]\t / RareItem Unique, Num : "
                                                       "\t[5350]\t[1] / Use Key Unique : \t[8113]"});
    // The chosen slot is already marked on the character although no database answer has come in
    // this test.
    EXPECT_NE(p->character.GetSlotValue(slot), 0);
}

TEST_F(BoxRequest, GradesTwoAndThreeWriteNoLine) {
    // 5 is the first number past grade 1, and 35 falls in grade 3. The pairs are (5, 20) and (35,
    // 0), one for each open.
    ScriptRandom({5, 20, 35, 0});  // grade 2 then 24082; grade 3 then 24082
    Open();
    Open();
    const auto sent = Server().DBOn(0);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(At<SI16>(sent[0], 192), 24082);
    EXPECT_EQ(At<SI16>(sent[1], 192), 24082);
    EXPECT_TRUE(LogLines(kLog).empty());
}

TEST_F(BoxRequest, ThePrize15900ComesWithThirtyDays) {
    // 0 gives grade 1 again, and 74 falls in the range of 15900 in that grade's table.
    ScriptRandom({0, 74});
    Open();
    const auto sent = Server().DBOn(0);
    ASSERT_EQ(sent.size(), 1u);
    cltItem prize;
    // Copied out of the byte buffer so that the fields can be read by name without regard to
    // alignment.
    std::memcpy(&prize, sent[0].data() + 192, sizeof prize);
    EXPECT_EQ(prize.siUnique, 15900);
    EXPECT_EQ(prize.uiDateUseDay, 30);
    // The prize carries its length in days only; the year of a fixed date stays 0.
    EXPECT_EQ(prize.uiDateYear, 0);
}

TEST_F(BoxRequest, TheBoxAndKeyMustBeTheSlotsOwn) {
    Slot(22).InitUnique(kKey);
    Slot(22).SetItemNum(1);
    // the client names the key as the box
    Send(kId, GAMEMSG_REQUEST_OPENBIGITEMBOX,
         BodyBuilder(176).Put<SI16>(0, 20).Put(4, Slot(21)).Put<SI16>(88, 21).Put(92, Slot(21)).bytes);
    // One slot cannot serve as box and key at once, even though the items sent do match it.
    Open(20, 20);
    Open(20, 80);
    Slot(22).InitUnique(kBox);  // a key of no grade table
    Open(21, 22);
    // One check covers the four requests: if any of them had been let through, a message would be
    // waiting here.
    EXPECT_TRUE(Server().DBOn(0).empty());
}

// The request is sent in a four-byte body and must lead to nothing, neither a database message nor
// an answer to the client.
TEST_F(BoxRequest, TheNewYearRequestChangesNothing) {
    Send(kId, GAMEMSG_REQUEST_NEWYEARGIFT, BodyBuilder(4).bytes);
    EXPECT_TRUE(Server().DBOn(0).empty());
    EXPECT_TRUE(p->TakeSent().empty());
}

class AmberBox : public BoxRequest {
protected:
    void SetUp() override {
        BoxRequest::SetUp();
        testsupport::AddGiftItems(server.get(), {kAmber, 13607, 2730}, ITEMTYPE_ETC);
        // Three amber boxes lie in slot 25, apart from the box and key of the base fixture. The
        // take below must name this slot and use up one of the three.
        Slot(25).InitUnique(kAmber);
        Slot(25).SetItemNum(3);
    }
    void Roll(SI16 place, SI32 box = kAmber) {
        Send(kId, GAMEMSG_REQUEST_AMBERBOX_SELECT_ITEM, BodyBuilder(8).Put<SI16>(0, place).Put<SI32>(4, box).bytes);
    }
    // The client repeats the box, the place, the count and the prize of its roll. Each is a
    // parameter so that a test can falsify one and leave the others true.
    void Take(UI8 place, SI16 count, SI16 unique, SI32 box = kAmber) {
        Send(kId, GAMEMSG_REQUEST_AMBERBOX_GET,
             BodyBuilder(10).Put<SI32>(0, box).Put<UI8>(4, place).Put<SI16>(6, count).Put<SI16>(8, unique).bytes);
    }
    static constexpr SI32 kAmber = 13334;
};

TEST_F(AmberBox, ARollIsDrawnAndRecorded) {
    // A roll uses two numbers, one for the entry and one added to its least count: 0 picks 13607,
    // and 5 + 2 makes 7.
    ScriptRandom({0, 2, 999, 3});  // 13607 with 5 + 2; then the last entry 13627
    Roll(1);
    Roll(3);
    Roll(0, 13335);
    const auto sent = Server().DBOn(0);
    // Three rolls leave one request. The second draws 13627, which is not among the items these
    // fixtures add, and the third names 13335, a box the person does not hold.
    ASSERT_EQ(sent.size(), 1u);
    const Bytes& r = sent[0];
    ASSERT_EQ(r.size(), 32u);
    EXPECT_EQ(GetPacketType(r.data()), DBMSG_REQUEST_AMBERBOX_ROLL);
    // The bytes between the header and the person id must be 0.
    EXPECT_EQ(Bytes(r.begin() + 5, r.begin() + 12), Bytes(7, 0));
    EXPECT_EQ(At<UI32>(r, 12), 501u);
    EXPECT_EQ(At<UI32>(r, 16), static_cast<UI32>(kId));
    EXPECT_EQ(r[20], 1);
    EXPECT_EQ(At<SI16>(r, 22), 7);
    EXPECT_EQ(At<SI16>(r, 24), 13607);
    EXPECT_EQ(At<SI32>(r, 28), kAmber);
    // The roll is also kept on the character under its place, here 1, and a later take is held
    // against it.
    EXPECT_EQ(p->character.clAmberRoll[1].siUnique, 13607);
    for (SI32 box : {13334, 13339}) {
        SI32 total = 0;
        for (const sAmberPrize& e : AmberBoxTable(box)) total += e.siWeight;
        // With a total of 1000, a draw from 0 to 999 always falls on an entry; 999, used above,
        // reaches the last.
        EXPECT_EQ(total, 1000) << box;
        EXPECT_EQ(AmberBoxTable(box).size(), 48u);
    }
}

TEST_F(AmberBox, ATakeGivesOnlyTheRolledPrize) {
    ScriptRandom({0, 2});
    Roll(1);
    // Clears away the roll's own request, so that what is counted from here on comes from takes.
    Server().dbSent.clear();
    Take(0, 7, 13607);     // another place
    Take(1, 8, 13607);     // another count
    Take(1, 7, 2730);      // another prize
    // The next two counts, 0 and 10001, differ from the rolled 7 as well, and the last refused
    // take names another box than the one rolled.
    Take(1, 0, 13607);
    Take(1, 10001, 13607);
    Take(1, 7, 13607, 13339);
    EXPECT_TRUE(Server().DBOn(0).empty());
    // The refused takes have not used up the roll: the true one still goes through after them.
    Take(1, 7, 13607);
    const auto sent = Server().DBOn(0);
    ASSERT_EQ(sent.size(), 1u);
    const Bytes& r = sent[0];
    ASSERT_EQ(r.size(), 196u);
    EXPECT_EQ(GetPacketType(r.data()), DBMSG_REQUEST_AMBERBOX_TAKE);
    EXPECT_EQ(r[16], 1);
    EXPECT_EQ(At<SI16>(r, 18), 25);
    EXPECT_EQ(At<SI16>(r, 20), kAmber);
    // One box is taken from slot 25 although three lie there.
    EXPECT_EQ(At<SI16>(r, 22), 1) << "one box";
    EXPECT_EQ(At<SI16>(r, 108), 13607);
    EXPECT_EQ(At<SI16>(r, 110), 7);
    // The same take again adds nothing. The list was not cleared, so the size of 1 is still the
    // first take's request.
    Take(1, 7, 13607);
    EXPECT_EQ(Server().DBOn(0).size(), 1u) << "a roll is taken once";
}

TEST(NewSelectBoxTable, ReadsRowsByListAndPicksByWeight) {
    testsupport::TempGameFolder dir;
    dir.MakeDir("ServerData");
    testsupport::TestMainObject main;
    // The area is set before Load because it chooses the file to read: the one written here serves
    // Korea, and none is there for Europe.
    main.uiServiceArea = ConstServiceArea_Korea;
    // The columns are list, item, count, weight, days and value. List 3 has the weights 600 and
    // 400, so draws 0 to 599 give 5350 and 600 to 999 give 2756.
    testsupport::WriteTable("ServerData\\NewSelectBoxItemListK.txt",
                            "<data>\nSELECTINDEX_00\tunique\tcount\tweight\tdays\tvalue\n"
                            "3\t5350\t2\t600\t0\t11\n3\t2756\t1\t400\t7\t12\n13\t2710\t1\t1000\t0\t0\n",
                            testsupport::FileForm::Container);
    cltNewSelectBoxMgr table;
    ASSERT_TRUE(table.Load());
    SI16 uniques[cltNewSelectBoxMgr::kEntries] = {};
    ASSERT_TRUE(table.GetUniques(3, uniques));
    EXPECT_EQ(uniques[0], 5350);
    EXPECT_EQ(uniques[1], 2756);
    // Places past the list's last row read 0.
    EXPECT_EQ(uniques[2], 0);
    // The file does hold a row for list 13, so the refusal is for the list's number and not for
    // want of rows.
    EXPECT_FALSE(table.GetUniques(13, uniques)) << "no list 13";
    ASSERT_NE(table.Pick(3, 999), nullptr);
    EXPECT_EQ(table.Pick(3, 599)->siUnique, 5350);
    EXPECT_EQ(table.Pick(3, 600)->siValue, 12);
    EXPECT_EQ(table.Pick(3, 999)->siDays, 7);
    // List 4 has no rows, which Pick answers with null.
    EXPECT_EQ(table.Pick(4, 0), nullptr) << "an empty list";
    main.uiServiceArea = ConstServiceArea_Europe;
    EXPECT_FALSE(table.Load());
    // A failed load leaves no old rows behind: the same list and a draw of 0 would have given 5350
    // before.
    EXPECT_EQ(table.Pick(3, 0), nullptr);
}

class NewSelectBox : public BoxRequest {
protected:
    void SetUp() override {
        BoxRequest::SetUp();
        testsupport::AddGiftItems(server.get(), {kSelectBox});
        Slot(22).InitUnique(kSelectBox);
        Slot(22).SetItemNum(3);
        // The table is filled by hand, so no file is needed. The fields run as in the file without
        // the list: item, count, weight, days, value.
        server->pclNewSelectBoxMgr = std::make_unique<cltNewSelectBoxMgr>();
        server->pclNewSelectBoxMgr->Add(2, {5350, 4, 300, 0, 77});
        server->pclNewSelectBoxMgr->Add(2, {15900, 1, 700, 3, 78});
        // Throws away whatever was sent during set-up, so the tests see only the answers to their
        // own requests.
        p->TakeSent();
    }
    // Hides the Open of the base fixture, which sends the big box's request. Here it asks for a
    // list to be shown, and Take, with the same body under another type, asks for the prize.
    void Open(SI16 list, SI16 box = kSelectBox) {
        Send(kId, GAMEMSG_REQUEST_NEWSELECTBOX_SELECT, BodyBuilder(4).Put<SI16>(0, box).Put<SI16>(2, list).bytes);
    }
    void Take(SI16 list, SI16 box = kSelectBox) {
        Send(kId, GAMEMSG_REQUEST_NEWSELECTBOX_OPEN, BodyBuilder(4).Put<SI16>(0, box).Put<SI16>(2, list).bytes);
    }
    static constexpr SI16 kSelectBox = 13340;
};

TEST_F(NewSelectBox, OpeningShowsTheListAndTakingDrawsFromIt) {
    Open(2);
    const auto sent = p->TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    const Bytes& m = sent[0];
    // golden: 33 bytes, the box, the list and its twelve uniques
    ASSERT_EQ(m.size(), 33u);
    EXPECT_EQ(GetPacketType(m.data()), GAMEMSG_RESPONSE_NEWSELECTBOX_LIST);
    EXPECT_EQ(At<SI16>(m, 5), kSelectBox);
    EXPECT_EQ(At<SI16>(m, 7), 2);
    EXPECT_EQ(At<SI16>(m, 9), 5350);
    EXPECT_EQ(At<SI16>(m, 11), 15900);
    // The list has two entries, so the third of its twelve places is 0.
    EXPECT_EQ(At<SI16>(m, 13), 0);

    ScriptRandom({1299});  // 299 of 1,000: the first entry
    // The number is reduced by the total weight of 1,000, and 299 is the last draw of the first
    // entry's 0 to 299; the 300 used further down is the first of the second.
    Take(2);
    const auto db = Server().DBOn(0);
    ASSERT_EQ(db.size(), 1u);
    const Bytes& r = db[0];
    // golden: 196 bytes, the person, the character, the list, the box (count 1) and its slot, the
    // item with its count and slot, the stack flag and the entry's value
    ASSERT_EQ(r.size(), 196u);
    EXPECT_EQ(GetPacketType(r.data()), DBMSG_REQUEST_NEWSELECTBOX_TAKE);
    EXPECT_EQ(At<UI32>(r, 8), 501u);
    EXPECT_EQ(At<SI16>(r, 12), kId);
    EXPECT_EQ(At<SI16>(r, 14), 2);
    EXPECT_EQ(At<SI16>(r, 16), kSelectBox);
    EXPECT_EQ(At<SI16>(r, 18), 1);
    EXPECT_EQ(At<SI16>(r, 100), 22);
    EXPECT_EQ(At<SI16>(r, 104), 5350);
    EXPECT_EQ(At<SI16>(r, 106), 4);
    EXPECT_GE(At<SI16>(r, 188), 15);
    // The stack flag is 1 for 5350 and 0 for 15900 in the second take below.
    EXPECT_EQ(r[190], 1);
    EXPECT_EQ(At<SI32>(r, 192), 77);

    Server().dbSent.clear();
    ScriptRandom({300});  // the second entry: its own days
    // No new Open comes before this take: the list shown earlier still counts as opened.
    Take(2);
    ASSERT_EQ(Server().DBOn(0).size(), 1u);
    EXPECT_EQ(At<SI16>(Server().DBOn(0)[0], 104), 15900);
    // The entry's days travel inside the item, 8 bytes from its start.
    EXPECT_EQ(At<UI16>(Server().DBOn(0)[0], 104 + 8), 3);
    EXPECT_EQ(Server().DBOn(0)[0][190], 0);
}

TEST_F(NewSelectBox, BadOpensAndTakesAreRefused) {
    Open(13);
    Open(0);
    Open(2, 13341);
    EXPECT_TRUE(p->TakeSent().empty());
    // The three opens above were refused, and a refused open does not count as opened.
    Take(2);  // nothing opened
    Open(2);
    Take(3);  // another list than the one opened
    Take(2, 13341);
    EXPECT_TRUE(Server().DBOn(0).empty());
    // Removes the list shown by the good Open(2), which would otherwise spoil the last check.
    p->TakeSent();
    Slot(22) = cltItem{};
    // List 2 is still the opened one, so only the missing box can stop this take.
    Take(2);  // the box gone
    EXPECT_TRUE(Server().DBOn(0).empty());
    Open(2);
    EXPECT_TRUE(p->TakeSent().empty()) << "no box held";
}

}  // namespace
