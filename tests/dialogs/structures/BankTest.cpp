// The bank window: its tabs and default text, the account page's figures and requests, its two
// questions answered through the window, the information page and the chief's fee rate.
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <string>
#include <vector>

#include "common/protocol/Msg1200Bank.h"
#include "dialogs/structures/bank/CNBankDlg.h"
#include "dialogs/structures/bank/CNBankPages.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "tests/dialogs/structures/StructuresFixture.h"
#include "tests/support/MsgBuilder.h"
#include "common/records/DialogIndexCore.h"

namespace structurestest {
namespace {

using testsupport::MsgBuilder;

// Drives the bank window against a bank record, a player and a village that the tests fill in
// directly, and checks the texts shown and the bytes the client would send. Buttons on the pages
// either send a request, write a refusal into the window's explain text or raise a question box,
// whose answer comes back through the window's RetMsgBox. Opening the window already sends two
// requests, so a test that looks at later traffic calls ClearSent first or counts those two in.
class BankTest : public StructuresFixture {
protected:
    CNBankDlg* Open() {
        client->CreateInterface(CNBankDlg::kIndex, false);
        return Window();
    }
    CNBankDlg* Window() { return dynamic_cast<CNBankDlg*>(client->GetDialog(CNBankDlg::kIndex)); }
    // The page getters go through Window() without a null check, so Open must have succeeded
    // before they are used.
    CNBankUserDlg* User() { return Window()->GetUserPage(); }
    // The first argument of GetPage is the tab, the second the set: 0 for the user's tabs, 1 for
    // the chief's.
    CNBankInfoDlg* Info() { return dynamic_cast<CNBankInfoDlg*>(Window()->GetPage(1, 0)); }
    CNBankChiefDlg* Chief() { return dynamic_cast<CNBankChiefDlg*>(Window()->GetPage(0, 1)); }
    cltBankPart& Part() { return bank->clOpenStrInfo.uiKindPart.clBank; }
    // The account is a pair of village and number, shown with the number first: village 5 and
    // number 7 read "7-5".
    void SetAccount(SI32 village, SI32 number, SI64 balance) {
        Person().clBankAccount.Set(village, number);
        Person().clBankMoney.Set(balance);
    }
};

TEST_F(BankTest, OpeningBuildsTwoUserTabsAndFourChiefTabsAndAsksForTheBank) {
    CNBankDlg* w = Open();
    ASSERT_NE(w, nullptr);
    for (SI32 n = 0; n < 2; ++n) {
        ASSERT_NE(w->GetTabButton(n, 0), nullptr);
        // The two user tabs start at 5 and 85; the four chief tabs are narrower and start at 5,
        // 65, 125 and 185.
        EXPECT_EQ(w->GetTabButton(n, 0)->m_siX, 5 + 80 * n);
        EXPECT_EQ(w->GetTabButton(n, 0)->m_siWidth, 80);
    }
    EXPECT_EQ(w->GetTabButton(2, 0), nullptr);
    for (SI32 n = 0; n < 4; ++n) {
        ASSERT_NE(w->GetPage(n, 1), nullptr) << n;
        EXPECT_EQ(w->GetTabButton(n, 1)->m_siX, 5 + 60 * n);
        EXPECT_EQ(w->GetTabButton(n, 1)->m_siWidth, 60);
    }
    EXPECT_EQ(Explain(w), "t1452");
    EXPECT_TRUE(User()->IsShown());
    EXPECT_EQ(w->m_uiActionInterval, 200u);
    EXPECT_TRUE(w->m_bActionTimer);
    EXPECT_EQ(bank->siOpenVillage, 1);
    EXPECT_EQ(SentTypes(), (std::vector<UI16>{5100, 5129}));
    // the same request closes it
    client->CreateInterface(CNBankDlg::kIndex, false);
    // The window goes away when the deletes are processed, and the bank must then hold no pointer
    // to it, or later code would reach a deleted dialog.
    MainManager<CInterfaceMgr>(client)->ProcessDeletes();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(bank->pclWindow, nullptr);
}

TEST_F(BankTest, TheAccountPageShowsTheAccountTheMoneyAndTheRate) {
    // The rate is kept in tenths of a per cent, so 25 is shown as 2.5%.
    Part().clFee.siFeeRate = 25;
    Person().clIP.siMoney = 1234567;
    Open();
    User()->Refresh();
    EXPECT_EQ(Text(User(), CNBankUserDlg::MAP_VILLAGE), "t1466");
    EXPECT_EQ(Text(User(), CNBankUserDlg::MAP_ACCOUNT), "t1287");
    EXPECT_EQ(Text(User(), CNBankUserDlg::MAP_BALANCE), "0");
    EXPECT_EQ(Text(User(), CNBankUserDlg::MAP_MONEY), "1,234,567 won");
    EXPECT_EQ(Text(User(), CNBankUserDlg::MAP_FEERATE), "2.5%");

    SetAccount(5, 7, 12345);
    User()->Refresh();
    EXPECT_EQ(Text(User(), CNBankUserDlg::MAP_VILLAGE), "Elm");
    EXPECT_EQ(Text(User(), CNBankUserDlg::MAP_ACCOUNT), "7-5");
    EXPECT_EQ(Text(User(), CNBankUserDlg::MAP_BALANCE), "12,345 won");
    // an account of a negative village changes no box
    SetAccount(-1, 9, 99);
    // The carried money changes together with the account to show that Refresh leaves the whole
    // page alone: the box still reads 1,234,567 won, not 5.
    Person().clIP.siMoney = 5;
    User()->Refresh();
    EXPECT_EQ(Text(User(), CNBankUserDlg::MAP_ACCOUNT), "7-5");
    EXPECT_EQ(Text(User(), CNBankUserDlg::MAP_MONEY), "1,234,567 won");

    // where the bank belongs to every village, a bank without durability opens no account
    CControllerObj* create = User()->GetMapped(CNBankUserDlg::MAP_CREATE);
    client->SetCountrySwitch(78, true);
    // The account is cleared first, so the durability alone decides between the two states of the
    // button: disabled at 0, enabled at 1.
    SetAccount(0, 0, 0);
    bank->clOpenStrInfo.siDura = 0;
    User()->Refresh();
    EXPECT_FALSE(create->IsEnabled());
    bank->clOpenStrInfo.siDura = 1;
    User()->Refresh();
    EXPECT_TRUE(create->IsEnabled());
}

TEST_F(BankTest, TheTypedAmountIsReadFromTenDigitsAndItsFeeIsExact) {
    // Rate 11 is 1.1 per cent, and 23000 * 11 / 1000 is exactly 253. A fee that came out a
    // fraction too low and was then cut would show 252.
    Part().clFee.siFeeRate = 11;
    Open();
    Type(User(), CNBankUserDlg::MAP_AMOUNT, "23000");
    User()->Action();
    EXPECT_EQ(Text(User(), CNBankUserDlg::MAP_AMOUNT_UNIT), "23,000 won");
    EXPECT_EQ(Text(User(), CNBankUserDlg::MAP_FEE), "253 won");
    // the shown record keeps the server's rate
    EXPECT_EQ(Part().clFee.siFeeRate, 11);

    // Eleven digits are typed and the last one is dropped, which leaves 1,234,567,890.
    Type(User(), CNBankUserDlg::MAP_AMOUNT, "12345678901");
    User()->Action();
    EXPECT_EQ(Text(User(), CNBankUserDlg::MAP_AMOUNT_UNIT), "1,234,567,890 won");
}

TEST_F(BankTest, EachAccountButtonSendsItsRequestOrExplainsWhyNot) {
    // One row per click: the state before it, the typed amount, and either the bytes sent or the
    // refusal text. A null explain means the text set before the click must survive.
    const struct {
        const char* name;
        SI32 button;
        SI64 money, balance;
        bool account;
        const char* typed;
        std::vector<UI8> sent;  // empty: nothing
        // The amounts sit on the limits: with 500 carried, 501 is refused, while taking out 900 of
        // 900 is allowed. Putting in everything sends 0 as the amount instead of the 500 carried,
        // and an empty amount field counts as nothing when taking out.
        const char* explain;
    } kCases[] = {
        {"all in", CNBankUserDlg::MAP_INPUT_ALL, 500, 0, true, "", MsgBuilder(1203).I64(0).Bytes(), nullptr},
        {"all in, no money", CNBankUserDlg::MAP_INPUT_ALL, 0, 0, true, "", {}, "t1453"},
        {"in", CNBankUserDlg::MAP_INPUT, 500, 0, true, "300", MsgBuilder(1202).I64(300).Bytes(), nullptr},
        {"in, more than carried", CNBankUserDlg::MAP_INPUT, 500, 0, true, "501", {}, "t1454"},
        {"in, nothing", CNBankUserDlg::MAP_INPUT, 500, 0, true, "0", {}, "t1455"},
        {"out", CNBankUserDlg::MAP_OUTPUT, 0, 900, true, "900", MsgBuilder(1204).I64(900).Bytes(), nullptr},
        {"out, more than kept", CNBankUserDlg::MAP_OUTPUT, 0, 900, true, "901", {}, "t1456"},
        {"out, nothing", CNBankUserDlg::MAP_OUTPUT, 0, 900, true, "", {}, "t1457"},
        {"all out, nothing kept", CNBankUserDlg::MAP_OUTPUT_ALL, 0, 0, true, "", {}, "t1457"},
        {"open", CNBankUserDlg::MAP_CREATE, 0, 0, false, "", MsgBuilder(1200).I32(1).Bytes(), nullptr},
        {"open, has one", CNBankUserDlg::MAP_CREATE, 0, 0, true, "", {}, "t1458"},
        {"close, has none", CNBankUserDlg::MAP_DELETE, 0, 0, false, "", {}, "t1461"},
    };
    Open();
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        Person().clIP.siMoney = c.money;
        // The village stays 1 in both cases; number 0 is what makes the player have no account.
        SetAccount(1, c.account ? 3 : 0, c.balance);
        Type(User(), CNBankUserDlg::MAP_AMOUNT, c.typed);
        Window()->SetExplainText("before");
        ClearSent();
        // a double click's further events send nothing
        Click(User(), c.button, 1);
        EXPECT_TRUE(client->sent.empty());
        Click(User(), c.button);
        if (c.sent.empty()) EXPECT_TRUE(client->sent.empty());
        else EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{c.sent});
        EXPECT_EQ(Explain(Window()), c.explain ? c.explain : "before");
    }
    // The clicks that would raise a question, taking out a balance above zero and closing an
    // existing account, are left out of the table, so no box may be up here.
    EXPECT_EQ(ShownBox(), nullptr);
}

TEST_F(BankTest, TheTwoQuestionsAreAnsweredThroughTheWindow) {
    SetAccount(1, 3, 4200);
    Open();
    Click(User(), CNBankUserDlg::MAP_OUTPUT_ALL);
    ASSERT_NE(ShownBox(), nullptr);
    // The owner is the window and not the page, which is why the answers further down are given to
    // the window.
    EXPECT_EQ(ShownBox()->GetRequest().pOwner, static_cast<CDialogController*>(Window()));
    EXPECT_EQ(ShownBox()->GetRequest().siMsgNumber, CNBankUserDlg::MSG_WITHDRAW_ALL);
    EXPECT_STREQ(ShownBox()->GetRequest().szTitle, "t5595");
    ASSERT_EQ(ShownBox()->GetDataLength(), 8);
    // The box carries its data as raw bytes. They hold the balance at the time of the question, so
    // the answer needs no second look at the account.
    SI64 carried = 0;
    std::memcpy(&carried, ShownBox()->GetData(), 8);
    EXPECT_EQ(carried, 4200);
    // The first box is taken down so that the checks after the next click read the second
    // question.
    client->DestroyInterface(client->GetDialog(DLG_MSGBOX0));
    Click(User(), CNBankUserDlg::MAP_DELETE);
    ASSERT_NE(ShownBox(), nullptr);
    EXPECT_EQ(ShownBox()->GetRequest().siMsgNumber, CNBankUserDlg::MSG_CLOSE_ACCOUNT);
    EXPECT_STREQ(ShownBox()->GetRequest().szTitle, "t1460");
    ASSERT_EQ(ShownBox()->GetDataLength(), 4);
    EXPECT_TRUE(client->sent.size() == 2u);  // the opening requests only

    UI8 id[4] = {1, 0, 0, 0};
    UI8 amount[8] = {};
    const SI64 value = 4200;
    std::memcpy(amount, &value, 8);
    // Number 0 needs four bytes and number 1 needs eight. An answer one byte short, a null pointer
    // with a good length, a no and an unknown number must all send nothing.
    const struct {
        bool ok;
        SI16 number;
        UI8* data;
        SI16 length;
        std::vector<UI8> sent;
    } kCases[] = {
        {true, 0, id, 4, MsgBuilder(1201).I32(1).Bytes()},
        {true, 1, amount, 8, MsgBuilder(1205).I64(4200).Bytes()},
        {false, 0, id, 4, {}},
        {false, 1, amount, 8, {}},
        {true, 0, id, 3, {}},  // the bytes each box needs
        {true, 1, amount, 7, {}},
        {true, 1, nullptr, 8, {}},
        {true, 2, amount, 8, {}},  // not the bank's
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.number) + " " + std::to_string(c.length));
        ClearSent();
        Window()->RetMsgBox(c.ok, c.number, c.data, c.length);
        if (c.sent.empty()) EXPECT_TRUE(client->sent.empty());
        else EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{c.sent});
    }
}

TEST_F(BankTest, TheInformationPageShowsTheFiguresTheNewChiefAndTheTaxListOnce) {
    cltStrInfo& info = bank->clOpenStrInfo;
    info.siDura = 7531;
    // The profit is the bank's money less the deposits: 10,000 - 12,000 gives -2,000 won, so the
    // figure has to keep its sign.
    info.clMoney.Set(10000);
    Part().clMoney[0].Set(12000);
    // Key 3 is stored before key 4, but the list shows key 4 in its first row. The third column
    // comes from clMoneyB, whose second value would be cut if it passed through 32 bits.
    info.siKeyedCount = 2;
    info.clKeyed[0].uiKey = 3;
    info.clKeyed[0].clMoneyA.Set(100);
    info.clKeyed[0].clMoneyB.Set(150);
    info.clKeyed[1].uiKey = 4;
    info.clKeyed[1].clMoneyA.Set(100);
    info.clKeyed[1].clMoneyB.Set(5000000000LL);  // past 32 bits
    Open();
    // The flag tells the page to read the chief again. Refresh lowers it afterwards, and person 0
    // shows t1287 in place of a name.
    bank->uiFlag[0] = 1;
    villages->GetVillage(1)->clStrHead[RANKTYPE_BANK].siPersonID = 0;
    Info()->Refresh();
    EXPECT_EQ(Text(Info(), CNBankInfoDlg::MAP_DURA), "7,531/10,000");
    EXPECT_EQ(Text(Info(), CNBankInfoDlg::MAP_CHIEF), "t1287");
    EXPECT_EQ(bank->uiFlag[0], 0);
    EXPECT_EQ(Text(Info(), CNBankInfoDlg::MAP_MONEY), "10,000 won");
    EXPECT_EQ(Text(Info(), CNBankInfoDlg::MAP_DEPOSITS), "12,000 won");
    EXPECT_EQ(Text(Info(), CNBankInfoDlg::MAP_PROFIT), "-2,000 won");
    auto* list = dynamic_cast<CListBox*>(Info()->GetMapped(CNBankInfoDlg::MAP_TAXLIST));
    ASSERT_EQ(list->GetRowCount(), 2);
    EXPECT_STREQ(list->GetItem(0, 0)->szText[0], "4");
    EXPECT_STREQ(list->GetItem(0, 0)->szText[2], "5,000,000,000 won");
    EXPECT_STREQ(list->GetItem(0, 0)->szText[3], "0");
    EXPECT_STREQ(list->GetItem(1, 0)->szText[0], "3");
    EXPECT_STREQ(list->GetItem(1, 0)->szText[3], "0");

    // a new chief shows once the flag is up; the tax list is not built again
    std::strcpy(villages->GetVillage(1)->clStrHead[RANKTYPE_BANK].szName, "Boss");
    villages->GetVillage(1)->clStrHead[RANKTYPE_BANK].siPersonID = 9;
    // The count drops to one so that a rebuilt list would show it; the list must keep its two
    // rows.
    info.siKeyedCount = 1;
    Info()->Refresh();
    EXPECT_EQ(Text(Info(), CNBankInfoDlg::MAP_CHIEF), "t1287");
    bank->uiFlag[0] = 1;
    Info()->Refresh();
    EXPECT_EQ(Text(Info(), CNBankInfoDlg::MAP_CHIEF), "Boss");
    EXPECT_EQ(list->GetRowCount(), 2);
}

TEST_F(BankTest, TheChiefSetsARateOfOneToTenPerCentInTenths) {
    Open();
    // The player is not yet chief: the click is refused with t1440, and the count of two is still
    // that of the opening requests.
    Click(Chief(), CNBankChiefDlg::MAP_SETFEERATE);
    EXPECT_EQ(Explain(Window()), "t1440");
    EXPECT_EQ(client->sent.size(), 2u);
    MakeChief();
    const struct {
        const char* typed;
        // Typed per cents become tenths and are cut, not rounded: 2.59 gives 25. The accepted
        // range is 10 to 100, so 0.9 (9) and 10.1 (101) are refused, as are an empty field and a
        // negative number.
        SI32 rate;  // 0: refused
    } kCases[] = {{"2.5", 25}, {"10", 100}, {"1", 10}, {"2.59", 25}, {"0.9", 0}, {"10.1", 0}, {"", 0}, {"-3", 0}};
    // Where the comma is the decimal sign, a conversion that follows the locale stops at the point
    // and reads "2.5" as 2, which would send 20 instead of 25.
    for (const char* locale : {"C", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
        // decimal-comma locales where the machine has them
        if (!std::setlocale(LC_ALL, locale)) continue;
        for (const auto& c : kCases) {
            SCOPED_TRACE(std::string(locale) + " " + c.typed);
            Type(Chief(), CNBankChiefDlg::MAP_FEERATE, c.typed);
            Window()->SetExplainText("before");
            ClearSent();
            Click(Chief(), CNBankChiefDlg::MAP_SETFEERATE, 1);
            EXPECT_TRUE(client->sent.empty());
            Click(Chief(), CNBankChiefDlg::MAP_SETFEERATE);
            if (c.rate == 0) {
                EXPECT_EQ(Explain(Window()), "t1439");
                EXPECT_TRUE(client->sent.empty());
            } else {
                // The request holds the rate as a 32-bit number followed by twenty zero bytes.
                EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{MsgBuilder(1207).I32(c.rate).Zeros(20).Bytes()});
            }
        }
    }
    // The locale belongs to the whole process, so it is put back for the tests that run after this
    // one.
    std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace structurestest
