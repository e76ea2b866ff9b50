// The city hall's money pages: capital and stock, base money and donations.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "common/map/cltMapClient.h"
#include "common/protocol/Msg1100CityHallFunds.h"
#include "common/protocol/Msg1100VillageBodies.h"
#include "dialogs/government/cityhall/CNCityhallFundDlgs.h"
#include "tests/dialogs/government/CityHallFixture.h"

namespace governmenttest {
namespace {

class CityHallFunds : public CityHall {
protected:
    void SetUp() override {
        CityHall::SetUp();
        // The switch is set before a test opens the window, so the donation page is there when the
        // pages are made.
        client->SetCountrySwitch(Switch_DonateDlg, true);
        // Rank 1 makes the person the chief; the tests change it to 5 to be refused.
        Person().clCharRank.Set(RANKTYPE_CITYHALL, 1);
    }
    template <class Page>
    Page* Tab(SI32 n, SI32 chief) {
        // Gives null when the page is missing or of another class, which the tests check before
        // using it.
        return dynamic_cast<Page*>(Window()->GetPage(n, chief));
    }
    CNCityhallCapitalDlg* Capital() { return Tab<CNCityhallCapitalDlg>(CNCityhallDlg::CHIEF_CAPITAL, 1); }
    CNCityhallSetBaseMoneyDlg* BaseMoney() { return Tab<CNCityhallSetBaseMoneyDlg>(CNCityhallDlg::CHIEF_BASEMONEY, 1); }
    CNCityhallDonateDlg* Donate() { return Tab<CNCityhallDonateDlg>(CNCityhallDlg::USER_DONATE, 0); }
    static void Press(CNStrTabDlg* page, SI32 map, SI32 event = EVENT_BUTTON_CLICKED) {
        ASSERT_NE(page, nullptr);
        // Calls the page's callback directly with the control id behind the map number, so no
        // mouse input or drawing is involved.
        page->m_pCallback(page, event, page->GetMappedId(map), nullptr);
    }
    static void Put(CNStrTabDlg* page, SI32 map, const char* text) { page->SetControlText(map, text); }
    std::string MapText(const CNStrTabDlg* page, SI32 map) const {
        const char* t = page->GetControlText(map);
        return t ? t : "<none>";
    }
    // Whatever a page sent, and the frame's explanation, after one action; both cleared first.
    void Expect(const std::string& explain, const std::vector<std::vector<UI8>>& sent, int line) {
        // The caller passes its own line, since a failure would otherwise point only into this
        // helper.
        EXPECT_EQ(Explain(Window()), explain) << line;
        EXPECT_EQ(client->sent, sent) << line;
        // Emptying after the checks lets the next step start clean. Before its first step a test
        // has to empty the explanation itself, because Open clears only the messages.
        ClearSent();
        Window()->SetExplainText("");
    }
};

TEST_F(CityHallFunds, TheCapitalTabIssuesStockFromFiveThousandAndFillsTheFundUpToFiveBillion) {
    Open();
    CNCityhallCapitalDlg* page = Capital();
    ASSERT_NE(page, nullptr);
    Window()->SetExplainText("");
    // 4999 is one below the smallest stock amount and is refused with t6007; 5000 is the first
    // amount that goes out.
    Put(page, CNCityhallCapitalDlg::MAP_STOCKMONEY, "4999");
    Press(page, CNCityhallCapitalDlg::MAP_REQUESTSTOCK);
    Expect("t6007", {}, __LINE__);
    Put(page, CNCityhallCapitalDlg::MAP_STOCKMONEY, "5000");
    Press(page, CNCityhallCapitalDlg::MAP_REQUESTSTOCK, EVENT_BUTTON_CLICKED + 100);  // not a click: nothing
    Expect("", {}, __LINE__);
    Press(page, CNCityhallCapitalDlg::MAP_REQUESTSTOCK);
    ASSERT_EQ(client->sent.size(), 1u);
    // 21 bytes are a body of 4 + 4 + 8 and 5 bytes in front of it.
    EXPECT_EQ(client->sent[0].size(), 21u);
    Expect("", {MsgBuilder(GAMEMSG_REQUEST_STOCKBID).I32(1).I32(0).I64(5000).Bytes()}, __LINE__);
    // A sent amount is taken out of the field, so a second press does not repeat the order.
    EXPECT_EQ(MapText(page, CNCityhallCapitalDlg::MAP_STOCKMONEY), "");

    // Zero, a negative number and an empty field share one refusal. The upper limit itself is
    // accepted and one more is not. Both lie past the 32-bit range, so the amount must stay 64
    // bits wide from the field to the message.
    const struct {
        const char* typed;
        const char* explain;
        bool sent;
    } fund[] = {{"0", "t1512", false}, {"-5", "t1512", false}, {"", "t1512", false},
                {"5000000001", "t1513", false}, {"5000000000", "", true}};
    for (const auto& c : fund) {
        Put(page, CNCityhallCapitalDlg::MAP_MONEY, c.typed);
        Press(page, CNCityhallCapitalDlg::MAP_TOCAPITAL);
        // The expected message has a fixed amount because only the last row is sent; another
        // accepted row would need its own.
        Expect(c.explain,
               c.sent ? std::vector<std::vector<UI8>>{MsgBuilder(GAMEMSG_REQUEST_CAPITALFUND).I64(5000000000LL).Bytes()}
                      : std::vector<std::vector<UI8>>{},
               __LINE__);
    }

    // a player on a map of no village, and a player who is not the chief
    maps->SetMap(8, new cltMapClient(8, -1, 20, 20, 0, 0, nullptr, nullptr, nullptr));
    Person().clBI.SetMapIndex(8);
    // The stock field was emptied by the order above, yet the refusal is t6006 and not t6007, so
    // the village is checked before the amount.
    Press(page, CNCityhallCapitalDlg::MAP_REQUESTSTOCK);
    Expect("t6006", {}, __LINE__);
    Person().clCharRank.Set(RANKTYPE_CITYHALL, 5);
    // The person still stands on map 8, and the refusal is the one about rank.
    Press(page, CNCityhallCapitalDlg::MAP_TOCAPITAL);
    Expect("t1547", {}, __LINE__);
}

TEST_F(CityHallFunds, TheCapitalSwitchLeavesOnlyTheFundPart) {
    for (bool on : {false, true}) {
        // The switch is set before Open, so the page of this pass is made under it. When it is on,
        // the six stock controls are hidden and the fund field stays.
        client->SetCountrySwitch(Switch_AddCapitalRemove, on);
        Open();
        CNCityhallCapitalDlg* page = Capital();
        ASSERT_NE(page, nullptr);
        for (SI32 n : {CNCityhallCapitalDlg::MAP_STOCKMONEY, CNCityhallCapitalDlg::MAP_REQUESTSTOCK,
                       CNCityhallCapitalDlg::MAP_STATIC1, CNCityhallCapitalDlg::MAP_STATIC2,
                       CNCityhallCapitalDlg::MAP_STATIC5, CNCityhallCapitalDlg::MAP_OUTLINE})
            EXPECT_EQ(page->GetMapped(n)->IsShown(), !on) << n;
        EXPECT_TRUE(page->GetMapped(CNCityhallCapitalDlg::MAP_MONEY)->IsShown());
        client->CreateInterface(CNCityhallDlg::kIndex, false);
        EndPass();
    }
}

TEST_F(CityHallFunds, TheBaseMoneyListShowsTheTenSlotsOnceAndSendsThePickedRankType) {
    Open();
    CNCityhallSetBaseMoneyDlg* page = BaseMoney();
    ASSERT_NE(page, nullptr);
    auto* list = dynamic_cast<CListBox*>(page->GetMapped(CNCityhallSetBaseMoneyDlg::MAP_LIST));
    ASSERT_NE(list, nullptr);
    // The rows are read after an Action pass, which is what fills the list.
    page->Action();
    // the kinds of sites 0..2 and empty sites 4..9; site 3's unique is no kind of the table
    std::vector<std::string> numbers = {"1", "2", "3"}, names;
    // Number 4 is left out because site 3 gets no row. Rows 0 to 2 are sites 0 to 2, and from row
    // 3 on a row stands for the site one higher: row 3 is site 4, shown as 5.
    for (int n = 5; n <= 10; ++n) numbers.push_back(std::to_string(n));
    EXPECT_EQ(Column0(list), numbers);
    for (SI16 r = 0; r < list->GetRowCount(); ++r) names.push_back(list->GetText(r, 1));
    EXPECT_EQ(names[3], "t1619");
    // Row 7 shows number 9, again one row earlier than its number suggests because of the missing
    // site.
    EXPECT_EQ(names[9 - 1 - 1], "t1619");
    // built once: a later change shows only in a new window
    villages->GetVillage(1)->clStrSlots.Remove(1);
    page->Action();
    // Filling the list again on the second Action would give eighteen rows.
    EXPECT_EQ(list->GetRowCount(), 9);

    Window()->SetExplainText("");
    Put(page, CNCityhallSetBaseMoneyDlg::MAP_AMOUNT, "500");
    // The amount is valid but no row is picked, so the refusal is about the rank type.
    Press(page, CNCityhallSetBaseMoneyDlg::MAP_SETMONEY);
    Expect("t5992", {}, __LINE__);
    SelectRow(list, 3);  // an empty site carries no rank type
    // SelectRow moves only the list's index; the page learns of the choice from this event.
    Press(page, CNCityhallSetBaseMoneyDlg::MAP_LIST, EVENT_LISTBOX_SELECTION);
    Press(page, CNCityhallSetBaseMoneyDlg::MAP_SETMONEY);
    Expect("t5992", {}, __LINE__);
    // Row 1 is site 1, which the fixture gave kGuild, so the order below must carry
    // RANKTYPE_GUILD.
    SelectRow(list, 1);
    Press(page, CNCityhallSetBaseMoneyDlg::MAP_LIST, EVENT_LISTBOX_SELECTION);
    Put(page, CNCityhallSetBaseMoneyDlg::MAP_AMOUNT, "0");
    Press(page, CNCityhallSetBaseMoneyDlg::MAP_SETMONEY);
    Expect("t5991", {}, __LINE__);
    // Seven billion does not fit 32 bits, so a narrowed amount would show in the message.
    Put(page, CNCityhallSetBaseMoneyDlg::MAP_AMOUNT, "7000000000");
    Press(page, CNCityhallSetBaseMoneyDlg::MAP_SETMONEY);
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0].size(), 21u);
    Expect("", {MsgBuilder(GAMEMSG_REQUEST_SETBASEMONEY).I32(RANKTYPE_GUILD).I32(0).I64(7000000000LL).Bytes()},
           __LINE__);
    EXPECT_EQ(MapText(page, CNCityhallSetBaseMoneyDlg::MAP_AMOUNT), "");
}

TEST_F(CityHallFunds, TheDonorsArePagedAndTheEndsSendNothing) {
    // Open would drop the request this test looks for, so the window is created directly. The loop
    // searches all messages, since other pages may send theirs too.
    client->CreateInterface(CNCityhallDlg::kIndex, false);
    bool asked = false;
    for (const auto& m : client->sent)
        asked |= m == MsgBuilder(GAMEMSG_REQUEST_DONATIONLIST).I32(1).I32(1).Bytes();
    EXPECT_TRUE(asked);
    ClearSent();
    CNCityhallDonateDlg* page = Donate();
    ASSERT_NE(page, nullptr);
    Press(page, CNCityhallDonateDlg::MAP_PREV);
    EXPECT_EQ(page->GetPage(), 1);
    EXPECT_TRUE(client->sent.empty());

    // page 2 of 3 through the handler: rows 11 to 20, an amount of 0 is no row
    MsgBuilder answer(GAMEMSG_RESPONSE_DONATIONLIST);
    // Ten entries of name, day number and amount. The last has amount 0 and must not become a row,
    // which leaves nine.
    for (int i = 0; i < 10; ++i) answer.Text(("Donor" + std::to_string(i)).c_str(), 20).I32(360 * 3 + 30 + 4).I64(i == 9 ? 0 : 1000000 + i);
    // The number after the entries is the page count. The answer carries no page number, so the
    // same bytes can serve for page 1 and page 2.
    answer.I32(3);
    Press(page, CNCityhallDonateDlg::MAP_NEXT);  // one page known so far
    EXPECT_TRUE(client->sent.empty());
    // The first answer only teaches the page that there are three pages. Without it the next press
    // would send nothing, as just shown.
    Dispatch(answer);
    Press(page, CNCityhallDonateDlg::MAP_NEXT);
    ASSERT_EQ(client->sent, std::vector<std::vector<UI8>>{MsgBuilder(GAMEMSG_REQUEST_DONATIONLIST).I32(1).I32(2).Bytes()});
    EXPECT_EQ(client->sent[0].size(), 13u);
    ClearSent();
    Dispatch(answer);
    auto* list = dynamic_cast<CListBox*>(page->GetMapped(CNCityhallDonateDlg::MAP_LIST));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetRowCount(), 9);
    // Numbering runs on across pages of ten: page 2 starts at (2 - 1) * 10 + 1 = 11, and its ninth
    // row is 19.
    EXPECT_EQ(std::string(list->GetText(0, 0)), "11");
    EXPECT_EQ(std::string(list->GetText(8, 0)), "19");
    EXPECT_EQ(std::string(list->GetText(0, 1)), "Donor0");
    // The day number is 1114, counted in years of 360 days and months of 30. 1114 / 360 gives year
    // 3 with 34 left, 34 / 30 gives 1 and so month 2, and the 4 left over give day 5.
    EXPECT_EQ(std::string(list->GetText(0, 2)), "3/2/5");
    EXPECT_EQ(std::string(list->GetText(1, 3)), "1,000,001");
    EXPECT_EQ(MapText(page, CNCityhallDonateDlg::MAP_PAGE), "2/3");
    EXPECT_EQ(page->GetPageCount(), 3);

    Press(page, CNCityhallDonateDlg::MAP_NEXT);
    // The request for page 3 is dropped, so the press after it is seen to send nothing.
    ClearSent();
    Press(page, CNCityhallDonateDlg::MAP_NEXT);
    EXPECT_EQ(page->GetPage(), 3);
    EXPECT_TRUE(client->sent.empty());
    // a page count of 0 leaves the page at 0
    page->SetDonorList(nullptr, 0);
    Press(page, CNCityhallDonateDlg::MAP_NEXT);
    EXPECT_EQ(page->GetPage(), 0);
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(CityHallFunds, ADonationIsAskedAndSentFromOneHundredThousand) {
    Open();
    CNCityhallDonateDlg* page = Donate();
    ASSERT_NE(page, nullptr);
    Put(page, CNCityhallDonateDlg::MAP_AMOUNT, "99999");
    // The box opens even for an amount that is too small; the limit of 100,000 is applied when the
    // box is answered.
    Press(page, CNCityhallDonateDlg::MAP_DONATE);
    const CMsgBoxDlg* box = ShownBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetRequest().siMsgNumber, CNCityhallDonateDlg::kBoxNumber);
    EXPECT_EQ(std::string(box->GetRequest().szTitle), "t10164");
    EXPECT_EQ(std::string(box->GetRequest().szText), "99999 to ");
    Window()->RetMsgBox(true, CNCityhallDonateDlg::kBoxNumber, nullptr, 0);
    EXPECT_EQ(Notices(), std::vector<std::string>{"t10164/t10158"});
    EXPECT_TRUE(client->sent.empty());
    ClearSent();
    Put(page, CNCityhallDonateDlg::MAP_AMOUNT, "100000");
    // Donate is not pressed again and the answer brings no data, so the amount must be read from
    // the field at the moment of the answer.
    Window()->RetMsgBox(true, CNCityhallDonateDlg::kBoxNumber, nullptr, 0);
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0].size(), 21u);
    EXPECT_EQ(client->sent[0], MsgBuilder(GAMEMSG_REQUEST_DONATE).I32(1).I32(0).I64(100000).Bytes());
    ClearSent();
    // Declining shows a notice and sends nothing, although the person could still afford to be
    // asked again.
    Window()->RetMsgBox(false, CNCityhallDonateDlg::kBoxNumber, nullptr, 0);
    EXPECT_EQ(Notices(), std::vector<std::string>{"t3890/t10161"});
    EXPECT_TRUE(client->sent.empty());
}

}  // namespace
}  // namespace governmenttest
