// The reward list's request, rows and claim (slots kept by row), and the stock exchange's choices,
// order and answer.
#include <gtest/gtest.h>

#include <cstring>

#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg1300StockMarket.h"
#include "common/protocol/Msg7600CountryAnswers.h"
#include "dialogs/mall/events/RewardDialogs.h"
#include "handlers/CountryHandlers.h"
#include "handlers/StockHandlers.h"
#include "interface/CButton.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "tests/dialogs/mall/MallFixture.h"

namespace {

using malltest::MallFixture;

// Adds to the mall fixture what both windows need: their layouts and texts, answers that travel
// the client's own message path, and a person with shares. A test thus covers the handler and the
// window together.
class RewardDialogsTest : public MallFixture {
protected:
    void SetUp() override {
        MallFixture::SetUp();
        // Layouts and texts must be in place before a window is opened. The texts keep their
        // format marks, so the tests see the order in which the dialogs fill them in.
        malltest::WriteMallLayout(CNSystemRewardListDlg::Layout(), {{CNSystemRewardListDlg::ID_LIST, {10, 100, 400, 60}}});
        malltest::WriteMallLayout(CNExchangeStockDlg::Layout());
        LoadTextTable({{7612, "t7612"}, {10170, "%s|%s|%s|%s"}, {10171, "%s x%d"}, {10172, " +%I64d"},
                       {10277, "t10277"}, {10290, "#village# sold #amount#"}, {7549, "t7549"}, {10288, "Bank"}});
        AddItem(5000, 1);
    }
    // Enters the handler rows into the client's table and passes the message in as received data.
    // The table keeps pointers to the rows, so they must outlive the client's use of them; types
    // beyond the table's end are skipped, since they would index past it.
    void Deliver(ClientHandlerRows rows, UI16 type, const testsupport::Bytes& body) {
        for (const sClientHandlerRow& row : rows)
            if (row.uiType < kClientMsgTypeCount) client->pHandler[row.uiType] = &row;
        const std::vector<UI8> bytes = testsupport::Message(type, body);
        client->InBufferMessageOperation(bytes.data(), 1);
    }
    // A unique of 0 makes a reward of money alone, with item count 0; any other unique gives three
    // of that item. The dates are fixed, so the rows can be compared as text.
    static sGiveItemInfo Reward(SI32 index, SI32 unique, SI64 money, const char* text) {
        sGiveItemInfo r;
        r.Init();
        r.siIndex = index;
        r.clGiveTime.wYear = 2026;
        r.clGiveTime.wMonth = 3;
        r.clGiveTime.wDay = 4;
        r.clLimitTime.wYear = 2027;
        r.clLimitTime.wMonth = 11;
        r.clLimitTime.wDay = 9;
        if (unique) r.clItem.InitUnique(unique);
        r.clItem.siItemNum = unique ? 3 : 0;
        r.siMoney = money;
        std::snprintf(r.szText, sizeof r.szText, "%s", text);
        return r;
    }
    // The answer is always the whole array of kSlots entries, with unnamed slots left in their
    // initial empty state. That is how a test makes gaps; slot numbers must be below kSlots.
    void Answer(const std::vector<std::pair<SI32, sGiveItemInfo>>& entries) {
        sGiveItemInfo list[CNSystemRewardListDlg::kSlots];
        for (sGiveItemInfo& r : list) r.Init();
        for (const auto& [slot, r] : entries) list[slot] = r;
        Deliver(CountryHandlerRows(), GAMEMSG_RESPONSE_SYSTEMREWARDLIST, testsupport::Bytes().Raw(list, sizeof list));
    }
    bool RefreshEnabled(CNSystemRewardListDlg* d) { return d->GetControl(CNSystemRewardListDlg::ID_REFRESH)->IsEnabled(); }
    // Sets the row in the list and then hands the dialog the selection event, as its reaction to a
    // choice runs in OnEvent.
    void Choose(CNSystemRewardListDlg* d, SI16 row) {
        d->GetList()->SetSelectIndex(row);
        d->OnEvent(EVENT_LISTBOX_SELECTION, CNSystemRewardListDlg::ID_LIST);
    }
    // A holding is a run of raw bytes with the village number in the first four and the share
    // count in the next four; memcpy writes them whatever the alignment.
    void Hold(SI32 holding, SI32 village, SI32 shares) {
        std::memcpy(Person().clStockAccount.uiHoldings + holding * cltStockAccount::kHoldingSize, &village, 4);
        std::memcpy(Person().clStockAccount.uiHoldings + holding * cltStockAccount::kHoldingSize + 4, &shares, 4);
    }
};

TEST_F(RewardDialogsTest, CreateAsksForTheListAndRefreshWaitsForIt) {
    auto* d = Open<CNSystemRewardListDlg>();
    ASSERT_NE(d, nullptr);
    // The request written out: total size 9, the type 0x1E82 with its low byte first, then four
    // zero bytes of body.
    EXPECT_EQ(Sent(GAMEMSG_REQUEST_SYSTEMREWARDLIST),
              (std::vector<std::vector<UI8>>{{9, 0, 0, 0x82, 0x1E, 0, 0, 0, 0}}));
    EXPECT_FALSE(RefreshEnabled(d));
    EXPECT_EQ(d->TextOf(CNSystemRewardListDlg::ID_EXPLAIN), "t7612");

    // Even an empty list counts as the answer and makes refresh available again; the next refresh
    // blocks it until another answer comes.
    Answer({});
    EXPECT_TRUE(RefreshEnabled(d));
    EXPECT_EQ(d->GetList()->GetRowCount(), 0);
    d->OnEvent(EVENT_BUTTON_CLICKED, CNSystemRewardListDlg::ID_REFRESH);
    EXPECT_FALSE(RefreshEnabled(d));
    EXPECT_EQ(Sent(GAMEMSG_REQUEST_SYSTEMREWARDLIST).size(), 2u);
    d->OnEvent(EVENT_BUTTON_CLICKED, CNSystemRewardListDlg::ID_RECEIVE);  // no row: nothing claimed
    EXPECT_TRUE(Sent(GAMEMSG_REQUEST_RECEIVESYSTEMREWARD).empty());
}

// A gap in the list, then a shorter list: each row claims the reward of its own slot, never a stale
// or neighbouring one.
TEST_F(RewardDialogsTest, RowsKeepTheirSlotsAcrossGapsAndShorterLists) {
    auto* d = Open<CNSystemRewardListDlg>();
    const sGiveItemInfo first = Reward(11, 5000, 0, "first"), fourth = Reward(44, 0, 900, "fourth");
    Answer({{0, first}, {3, fourth}});
    CListBox* list = d->GetList();
    ASSERT_EQ(list->GetRowCount(), 2);
    // The first column shows the slot number plus one, not the row number, so slot 3 in row 1
    // reads "4".
    EXPECT_STREQ(list->GetItem(0, 0)->szText[0], "1");
    EXPECT_STREQ(list->GetItem(1, 0)->szText[0], "4");
    EXPECT_STREQ(list->GetItem(1, 0)->szText[1], "fourth");
    EXPECT_STREQ(list->GetItem(1, 0)->szText[2], "2026-03-04");
    EXPECT_STREQ(list->GetItem(1, 0)->szText[3], "2027-11-09");

    // Row 1 stands for slot 3, and its claim must carry reward 44. Taking the row as the slot
    // would send the empty slot 1.
    Choose(d, 1);
    d->OnEvent(EVENT_BUTTON_CLICKED, CNSystemRewardListDlg::ID_RECEIVE);
    auto claims = Sent(GAMEMSG_REQUEST_RECEIVESYSTEMREWARD);
    ASSERT_EQ(claims.size(), 1u);
    // 0x018D is 397, the total size: 5 bytes of header and 392 for the reward, which is sent back
    // whole and not just by its index.
    std::vector<UI8> golden = {0x8D, 0x01, 0, 0x84, 0x1E};
    golden.resize(397);
    std::memcpy(golden.data() + 5, &fourth, sizeof fourth);
    EXPECT_EQ(claims[0], golden);

    // The new list has slot 5 alone. Slots 0 and 3 must be emptied by it, and row 0 now means slot
    // 5, so the claim begins with index 66 and not the old 11.
    Answer({{5, Reward(66, 0, 1, "sixth")}});
    ASSERT_EQ(list->GetRowCount(), 1);
    EXPECT_TRUE(d->GetSlot(0).IsEmpty());
    EXPECT_TRUE(d->GetSlot(3).IsEmpty());
    Choose(d, 0);
    d->OnEvent(EVENT_BUTTON_CLICKED, CNSystemRewardListDlg::ID_RECEIVE);
    claims = Sent(GAMEMSG_REQUEST_RECEIVESYSTEMREWARD);
    ASSERT_EQ(claims.size(), 2u);
    EXPECT_EQ(MallFixture::At<SI32>(claims[1], 0), 66);
}

TEST_F(RewardDialogsTest, DetailsShowTheItemLineThenTheMoneyLine) {
    auto* d = Open<CNSystemRewardListDlg>();
    Answer({{2, Reward(1, 5000, 1234567, "event")}});
    Choose(d, 0);
    // Item and money are formatted separately, "Item x3" and " +1234567", and joined into the
    // second field of the text between the event's name and the two dates.
    EXPECT_EQ(d->TextOf(CNSystemRewardListDlg::ID_EXPLAIN), "event|Item x3 +1234567|2026-03-04|2027-11-09");
}

TEST_F(RewardDialogsTest, AListForAClosedWindowIsDropped) {
    Answer({{0, Reward(1, 5000, 0, "x")}});  // no window: nothing to fill, nothing fails
    auto* d = Open<CNSystemRewardListDlg>();
    // The list that came early was not kept for later: the window starts without rows and waits
    // for an answer to its own request.
    EXPECT_EQ(d->GetList()->GetRowCount(), 0);
}

TEST_F(RewardDialogsTest, WithoutHoldingsTheListsStayEmptyAndNothingIsSent) {
    auto* d = Open<CNExchangeStockDlg>();
    ASSERT_NE(d, nullptr);
    // The bank choice does not depend on what the person holds, while villages and amounts do.
    EXPECT_EQ(d->Get<CComboBox>(CNExchangeStockDlg::ID_BANK)->GetCount(), 1);
    EXPECT_EQ(d->Get<CComboBox>(CNExchangeStockDlg::ID_VILLAGE)->GetCount(), 0);
    EXPECT_EQ(d->Get<CComboBox>(CNExchangeStockDlg::ID_SELLAMOUNT)->GetCount(), 0);
    d->OnEvent(EVENT_BUTTON_CLICKED, CNExchangeStockDlg::ID_EXCHANGE);
    EXPECT_TRUE(Sent(GAMEMSG_REQUEST_STOCKEXCHANGE).empty());
}

TEST_F(RewardDialogsTest, AnAmountUpToTheHoldingIsOrderedAndOneMoreIsNot) {
    // Villages and holdings are set up before the window opens, because it fills its choices and
    // picks the first village while being created.
    auto* villages = client->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager());
    villages->AddVillage(3, "North", 0, 0, 0, 0, false, false);
    villages->AddVillage(5, "South", 0, 0, 0, 0, false, false);
    Hold(0, 3, 500);
    // Holding 1 is left empty between the two, so the second row of the village box must lead to
    // holding 2 and village 5, not to the gap.
    Hold(2, 5, 1000);
    auto* d = Open<CNExchangeStockDlg>();
    auto* password = d->Get<CEditBox>(CNExchangeStockDlg::ID_PASSWORD);
    EXPECT_EQ(d->GetVillageUnique(), 3);
    EXPECT_EQ(d->TextOf(CNExchangeStockDlg::ID_STOCKAMOUNT), "500");
    EXPECT_EQ(d->Get<CComboBox>(CNExchangeStockDlg::ID_SELLAMOUNT)->GetCount(), 10);
    EXPECT_EQ(password->GetCapacity(), 20);  // 19 characters
    EXPECT_NE(password->GetStyle() & EDITBOX_STYLE_PASSWORD, 0);

    // Passing true lets the dialog hear of the change, and its village and share count follow. The
    // amounts below are set with false, which is enough because the order reads the chosen amount
    // at the click.
    d->Get<CComboBox>(CNExchangeStockDlg::ID_VILLAGE)->SetCurSel(1, true);
    EXPECT_EQ(d->GetVillageUnique(), 5);
    EXPECT_EQ(d->TextOf(CNExchangeStockDlg::ID_STOCKAMOUNT), "1000");
    d->Get<CComboBox>(CNExchangeStockDlg::ID_VILLAGE)->SetCurSel(0, true);

    d->Get<CEditBox>(CNExchangeStockDlg::ID_ACCOUNT)->SetText("12345");
    password->SetText("secret");
    // The amounts go up by hundreds from 100, so index 5 is 600 and index 4 is 500, exactly the
    // holding.
    d->Get<CComboBox>(CNExchangeStockDlg::ID_SELLAMOUNT)->SetCurSel(5, false);  // 600 of 500
    d->OnEvent(EVENT_BUTTON_CLICKED, CNExchangeStockDlg::ID_EXCHANGE);
    EXPECT_TRUE(Sent(GAMEMSG_REQUEST_STOCKEXCHANGE).empty());
    EXPECT_TRUE(Notices().empty());

    d->Get<CComboBox>(CNExchangeStockDlg::ID_SELLAMOUNT)->SetCurSel(4, false);  // 500
    d->OnEvent(EVENT_BUTTON_CLICKED, CNExchangeStockDlg::ID_EXCHANGE);
    const auto orders = Sent(GAMEMSG_REQUEST_STOCKEXCHANGE);
    ASSERT_EQ(orders.size(), 1u);
    // The order is 57 bytes: the header, village 3 at byte 5, the amount 0x01F4 = 500 at byte 9,
    // the account at 17 and the password at 37. The two texts have 20 bytes each, and the rest of
    // each must be zero.
    std::vector<UI8> golden = {57, 0, 0, 0x2C, 0x05, 3, 0, 0, 0, 0xF4, 0x01, 0, 0, 0, 0, 0, 0};
    golden.resize(57);
    std::memcpy(golden.data() + 17, "12345", 5);
    std::memcpy(golden.data() + 37, "secret", 6);
    EXPECT_EQ(orders[0], golden);
    EXPECT_EQ(client->GetDialog(CNExchangeStockDlg::kIndex), d);  // stays open
    EXPECT_STREQ(password->GetText(), "");                      // without the password
}

TEST_F(RewardDialogsTest, TheExchangeAnswerShowsTheSaleOrTheRefusal) {
    auto* villages = client->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager());
    villages->AddVillage(3, "North", 0, 0, 0, 0, false, false);
    Hold(0, 3, 500);
    auto* d = Open<CNExchangeStockDlg>();
    // The answer carries the result, the village, the shares sold and the shares left. The last
    // value, 300, replaces the 500 shown before.
    Deliver(StockHandlerRows(), GAMEMSG_RESPONSE_STOCKEXCHANGE,
            testsupport::Bytes().Put(SI32{1}).Put(SI32{3}).Put(SI32{200}).Put(SI32{300}));
    EXPECT_EQ(d->TextOf(CNExchangeStockDlg::ID_STOCKAMOUNT), "300");
    // a result whose low byte is 1 is no success
    Deliver(StockHandlerRows(), GAMEMSG_RESPONSE_STOCKEXCHANGE,
            testsupport::Bytes().Put(SI32{257}).Put(SI32{3}).Put(SI32{200}).Put(SI32{100}));
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t10277/North sold 200", "t10277/t7549"}));
    EXPECT_EQ(d->TextOf(CNExchangeStockDlg::ID_STOCKAMOUNT), "300");
}

}  // namespace
