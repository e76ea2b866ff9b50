// The acu trade window: its pages and tabs, the rate and refreshes, the buy list's order and the
// bytes of the sell, buy, withdraw and passport requests with their refusals.
#include <cstring>
#include <tuple>

#include "common/items/cltItemManagerClient.h"
#include "common/protocol/Msg7400WorldMoney.h"
#include "common/systems/cltWorldMoneyMarket.h"
#include "dialogs/quest/trade/CNAcuTradeDlgs.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "tests/dialogs/quest/AcuTradeLayouts.h"
#include "tests/dialogs/quest/QuestFixture.h"
#include "common/records/DialogIndexCore.h"

namespace questtest {
namespace {

using Bytes = std::vector<UI8>;

// The header of a message of the type and body size (check byte 0), then the body's bytes.
Bytes Message(UI16 type, Bytes body) {
    // The size counts the five header bytes as well as the body, and both size and type go low
    // byte first. Message(7511, {}) is therefore 05 00 00 57 1D.
    const UI16 size = static_cast<UI16>(5 + body.size());
    Bytes out{static_cast<UI8>(size), static_cast<UI8>(size >> 8), 0, static_cast<UI8>(type), static_cast<UI8>(type >> 8)};
    out.insert(out.end(), body.begin(), body.end());
    return out;
}
// Appends the value as eight bytes, lowest first, so 33 becomes 21 followed by seven zero bytes.
// The cast to unsigned keeps the shift free of sign extension for negative values.
void Put64(Bytes& out, SI64 v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<UI8>(static_cast<uint64_t>(v) >> (8 * i)));
}

// Sets up a player who passes the checks for selling, so that a test changes just the value whose
// refusal it wants to see. Tests call Open, drive the pages through OnEvent and RetMsgBox, then
// compare the sent bytes, the notices and the recorded boxes.
class AcuTradeTest : public QuestDialogFixture {
protected:
    void SetUp() override {
        QuestDialogFixture::SetUp();
        // The message box is replaced by a recording one, so a question never waits for an answer;
        // tests answer it themselves through RetMsgBox.
        DialogClasses().Set(DLG_MSGBOX0, {[]() -> CDialogBase* { return new RecordingBox(); }, nullptr, nullptr});
        // The records are static and outlive a test, so leftovers of an earlier test would show up
        // in the comparisons without this.
        RecordingBox::shown.clear();
        RecordingBox::lastData.clear();
        WriteAcuTradeLayouts();
        g_clTextMgr.Init();
        // Three texts need real content: the suffix behind the rate, the fee question with its
        // #fee# mark and the date format. The rest read as n and their number, so an expected
        // notice such as n6261|n6262 names the two texts it is made of.
        std::string table = "611\t$\n6197\tFee #fee#?\n1644\t%d/%d/%d\n";
        for (int n : {1868, 1898, 6146, 6175, 6196, 6198, 6199, 6261, 6262, 6357, 5614, 8839, 836, 8822, 8823,
                      8821, 8835, 8838, 8840})
            table += std::to_string(n) + "\tn" + std::to_string(n) + "\n";
        const std::string bytes = testsupport::TableBytes(table);
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(bytes.data(), bytes.size(), 1));
        // The withdraw list shows item names, so unique 5010 has to resolve to Lamp here.
        auto* items = client->Install(MainManagerMember<cltItemManager>(), new cltItemManagerClient(nullptr, PROGRAMMODE_CLIENT));
        items->InitItemTypes();
        cltItem item;
        item.InitUnique(5010);
        items->AddItemInfo(0, 0, "Lamp", 18, 1, nullptr, nullptr, nullptr, "", "", 1, 0, &item, 0, 0, nullptr, false, 0);
        // The defaults are 20 acu, 1,000 money and a bank account that is not zero. The refusal
        // cases below are worked out against these numbers.
        Acu().siWorldMoney = 20;
        Person().clIP.siMoney = 1'000;
        Person().clBankAccount.siSecond = 77;
    }
    cltWorldMoneyAccount& Acu() { return Person().clWorldMoney; }
    // Clears the sent messages before the window is created, not after, so that the requests made
    // during creation can be checked. A test that wants only later messages clears them again.
    CNAcuTradeParentDlg* Open() {
        client->sent.clear();
        client->CreateInterface(CNAcuTradeParentDlg::kIndex, false);
        window = client->GetDialogAs<CNAcuTradeParentDlg>(CNAcuTradeParentDlg::kIndex);
        EXPECT_NE(window, nullptr);
        return window;
    }
    // Raises the change event by hand after setting the text, because the page's reactions, such
    // as the total or the enabled issue button, hang on that event.
    void Type(cltAcuTradePage* page, SI16 id, const char* text) {
        page->Control<CEditBox>(id)->SetText(text);
        page->OnEvent(EVENT_EDITBOX_CHANGE, id);
    }
    // A missing control and a control without text both give an empty string, so an expected empty
    // text does not prove that the control exists.
    static std::string Text(CControllerObj* control) {
        const char* t = control ? control->GetText() : nullptr;
        return t ? t : "";
    }
    void ClearNotices() {
        if (RecordingNotify* n = Notify()) n->clShown.clear();
    }
    // The passport is the person record's cross-server order record, as the log-in fills it.
    void SetPassport(const char* name, SI32 issue, SI32 expiry) {
        // Value-initialised, so bytes that Set leaves alone are zero when the whole record is
        // copied.
        cltTradeServerOrderInfo passport{};
        passport.Set(name, issue, expiry);
        // The two types are different and the copy is raw bytes; if their sizes drift apart, this
        // stops the build instead of letting the copy overrun or fall short.
        static_assert(sizeof passport == sizeof Person().clWorldMarketOrder);
        std::memcpy(static_cast<void*>(&Person().clWorldMarketOrder), &passport, sizeof passport);
    }

    // Null until Open has run, and replaced by each call of it.
    CNAcuTradeParentDlg* window = nullptr;
};

TEST_F(AcuTradeTest, CreateBuildsTheFourPagesShowsSellAndAsksForTheOrders) {
    // Set before opening, because the window fills the box while it is created; five digits also
    // show the comma grouping.
    Acu().siWorldMoney = 12'345;
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(window->GetSellPage() && window->GetBuyPage() && window->GetWithdrawPage() && window->GetPassportPage());
    EXPECT_TRUE(window->GetSellPage()->m_bShow);
    EXPECT_FALSE(window->GetBuyPage()->m_bShow || window->GetWithdrawPage()->m_bShow || window->GetPassportPage()->m_bShow);
    EXPECT_EQ(Text(window->Control<CEditBox>(CNAcuTradeParentDlg::ID_NOTICE)), "n6146");
    // the withdraw page asks for the saved acu as it is built, the window then for the orders
    EXPECT_EQ(client->sent, (std::vector<Bytes>{Message(7511, {}), Message(7403, {})}));
    // No rate has arrived yet, so the box is empty rather than showing 0.
    EXPECT_EQ(Text(window->Control<CEditBox>(CNAcuTradeParentDlg::ID_RATE)), "");
    EXPECT_EQ(Text(window->Control<CEditBox>(CNAcuTradeParentDlg::ID_HAVE)), "12,345");

    window->OnEvent(EVENT_BUTTON_CLICKED, CNAcuTradeParentDlg::ID_TAB_PASSPORT);
    EXPECT_TRUE(window->GetPassportPage()->m_bShow);
    EXPECT_FALSE(window->GetSellPage()->m_bShow);
    // Counts through the tab ids, which have to be consecutive. Checking all four also proves that
    // the sell tab lost its highlight when the passport tab gained it.
    for (SI16 id = CNAcuTradeParentDlg::ID_TAB_SELL; id <= CNAcuTradeParentDlg::ID_TAB_PASSPORT; ++id) {
        const CButton* tab = window->Control<CButton>(id);
        const bool current = id == CNAcuTradeParentDlg::ID_TAB_PASSPORT;
        EXPECT_EQ(tab->m_uiTextColor, current ? InterfaceRGB(50, 60, 85) : InterfaceRGB(140, 150, 180)) << id;
        EXPECT_EQ(tab->m_siFontWeight, current ? 700 : 400) << id;
    }
}

TEST_F(AcuTradeTest, RatesRefreshesAndTheBoxesReachTheirPages) {
    ASSERT_NE(Open(), nullptr);
    // The rate is grouped by commas and followed by text 611, which gives 1,500$.
    window->Refresh(1'500);
    EXPECT_EQ(Text(window->Control<CEditBox>(CNAcuTradeParentDlg::ID_RATE)), "1,500$");
    // a negative rate keeps the rate shown, the acu held follows the person
    Acu().siWorldMoney = 4'000;
    window->Refresh(-1);
    EXPECT_EQ(Text(window->Control<CEditBox>(CNAcuTradeParentDlg::ID_RATE)), "1,500$");
    EXPECT_EQ(Text(window->Control<CEditBox>(CNAcuTradeParentDlg::ID_HAVE)), "4,000");

    client->sent.clear();
    window->OnEvent(EVENT_BUTTON_CLICKED, CNAcuTradeParentDlg::ID_REFRESH);
    // A refresh asks for the orders first and the saved acu second, the reverse of the order at
    // creation.
    EXPECT_EQ(client->sent, (std::vector<Bytes>{Message(7403, {}), Message(7511, {})}));

    client->sent.clear();
    // Answers to the pages' boxes arrive at the parent window, which tells them apart by the id.
    // Three accepted answers lead to two messages here, the sale and the passport extension.
    sWorldMoneySellMsg data{3, 33};
    window->RetMsgBox(true, 0, reinterpret_cast<UI8*>(&data), sizeof data);
    window->RetMsgBox(true, 1, nullptr, 0);
    window->RetMsgBox(true, 2, nullptr, 0);
    ASSERT_EQ(client->sent.size(), 2u);
    // Bytes 3 and 4 of the header hold the type, low byte first: ED and 1C give 7405.
    EXPECT_EQ(client->sent[0][3] | client->sent[0][4] << 8, 7405);
    EXPECT_EQ(client->sent[1], Message(7552, {}));
}

// Two pages of the answer: page 0 holds amounts 5, (empty), 3 and 5 by sellers 1, 2 and 3; page 2
// an amount of 3 by seller 4.
TEST_F(AcuTradeTest, TheBuyListSortsByAmountKeepingTableOrderAndSkippingEmptyOrders) {
    // Builds a full-size answer body: offers from the start, the page number at its own offset and
    // zeros elsewhere. The zeros matter, as an order with no amount counts as empty and is
    // skipped.
    auto page = [](SI32 number, std::vector<sWorldMoneyOffer> offers) {
        Bytes body(kWorldMoneyListBody, 0);
        std::memcpy(body.data(), offers.data(), offers.size() * sizeof(sWorldMoneyOffer));
        std::memcpy(body.data() + kWorldMoneyListPage, &number, sizeof number);
        return body;
    };
    // Each offer starts with its amount, price and seller. Page 1 is left out, so the list must
    // also get past a whole page of empty orders.
    const Bytes first = page(0, {{5, 100, 1, 0}, {0, 0, 0, 0}, {3, 90, 2, 0}, {5, 80, 3, 0}});
    const Bytes third = page(2, {{3, 70, 4, 0}});
    // Stored before the window opens, so the list is already filled when it is first read.
    for (const Bytes* body : {&first, &third})
        ASSERT_TRUE(StoreWorldMoneyOfferPage(client->pclWorldMoneyOffers.get(), body->data(),
                                             static_cast<UI32>(body->size()), nullptr));
    ASSERT_NE(Open(), nullptr);
    CNAcuTradeBuyDlg* buy = window->GetBuyPage();
    CListBox* list = buy->Control<CListBox>(CNAcuTradeBuyDlg::ID_LIST);
    ASSERT_EQ(list->GetRowCount(), 4);
    // Rows go by rising amount, and equal amounts keep their table order. The order number counts
    // through the pages: the first offer of page 2 is 100, which makes 50 orders to a page.
    const struct {
        const char* amount;
        const char* price;
        SI32 order;
    } rows[] = {{"3", "90", 2}, {"3", "70", 100}, {"5", "100", 0}, {"5", "80", 3}};
    for (SI16 r = 0; r < 4; ++r) {
        EXPECT_STREQ(list->GetText(r, 0), rows[r].amount) << r;
        EXPECT_STREQ(list->GetText(r, 1), rows[r].price) << r;
        EXPECT_EQ(buy->GetOrderIndex(r), rows[r].order) << r;
    }

    client->sent.clear();
    // With no row selected the click gives a notice and no request.
    buy->OnEvent(EVENT_BUTTON_CLICKED, CNAcuTradeBuyDlg::ID_BUY);
    EXPECT_EQ(Notices(), std::vector<std::string>{"n1898|n1868"});
    list->SetSelectIndex(1);
    Type(buy, CNAcuTradeBuyDlg::ID_AMOUNT, "0");
    buy->OnEvent(EVENT_BUTTON_CLICKED, CNAcuTradeBuyDlg::ID_BUY);
    EXPECT_TRUE(client->sent.empty());
    // An amount of 0 sends nothing either, and the focus moves to the amount box.
    EXPECT_EQ(buy->m_pFocusController, buy->Control<CControllerObj>(CNAcuTradeBuyDlg::ID_AMOUNT));
    // Two out of the three on offer: an order may be bought in part.
    Type(buy, CNAcuTradeBuyDlg::ID_AMOUNT, "2");
    buy->OnEvent(EVENT_BUTTON_CLICKED, CNAcuTradeBuyDlg::ID_BUY);
    // The first eight bytes carry order 100, the table position behind row 1, and not the row
    // number. Sending the row would buy another seller's order once sorting has moved the rows.
    Bytes body{100, 0, 0, 0, 0, 0, 0, 0};
    Put64(body, 2);
    EXPECT_EQ(client->sent, std::vector<Bytes>{Message(7407, body)});
}

TEST_F(AcuTradeTest, SellingAsksWithTheFeeAndSendsTheConfirmedBytes) {
    ASSERT_NE(Open(), nullptr);
    CNAcuTradeSellDlg* sell = window->GetSellPage();
    Type(sell, CNAcuTradeSellDlg::ID_ACU, "3");
    Type(sell, CNAcuTradeSellDlg::ID_UNIT, "33");
    // The total follows from the change events alone, 3 x 33 = 99, before the sell button is
    // pressed.
    EXPECT_EQ(Text(sell->Control<CEditBox>(CNAcuTradeSellDlg::ID_TOTAL)), "99");
    sell->OnEvent(EVENT_BUTTON_CLICKED, CNAcuTradeSellDlg::ID_SELL);
    // 3 x 33 / 100 truncates to no fee
    EXPECT_EQ(RecordingBox::shown, std::vector<std::string>{"n6196|Fee 0?"});
    // The box carries the amount and the unit price as two 64-bit values, 8 + 8 bytes, and hands
    // them back with the answer.
    ASSERT_EQ(RecordingBox::lastData.size(), 16u);

    client->sent.clear();
    // The sale is sent from the data the box returns, not from the edit boxes, so the player gets
    // what was confirmed.
    window->RetMsgBox(true, CNAcuTradeSellDlg::MSG_SELL, RecordingBox::lastData.data(),
                      static_cast<SI16>(RecordingBox::lastData.size()));
    Bytes body;
    Put64(body, 3);
    Put64(body, 33);
    EXPECT_EQ(client->sent, std::vector<Bytes>{Message(7405, body)});
    client->sent.clear();
    // One byte short of the 16 expected: the answer is dropped although it was accepted.
    window->RetMsgBox(true, CNAcuTradeSellDlg::MSG_SELL, RecordingBox::lastData.data(), 15);
    EXPECT_TRUE(client->sent.empty());

    // Each case breaks one condition and keeps the others. With 20 acu at 600 the fee is 12,000 /
    // 100 = 120, above the 100 held. In the last case the product is about 2 x 10^19, past the
    // signed 64-bit limit of about 9.2 x 10^18, and it is refused with the same notice as missing
    // money.
    struct Case {
        const char* amount;
        const char* unit;
        SI64 money;
        SI32 account;
        const char* notice;
    } cases[] = {
        {"21", "10", 1'000, 77, "n6261|n6262"},  // above the acu held
        {"20", "600", 100, 77, "n6198|n6199"},   // money below the fee of 120
        {"20", "10", 1'000, 0, "n6357|n6175"},   // no bank account
        {"20", "999999999999999999", 1'000, 77, "n6198|n6199"},  // a product beyond 64 bits
    };
    for (const Case& c : cases) {
        // Without this the notices of earlier cases would pile up and the comparison with a single
        // one would fail.
        ClearNotices();
        Person().clIP.siMoney = c.money;
        Person().clBankAccount.siSecond = c.account;
        Type(sell, CNAcuTradeSellDlg::ID_ACU, c.amount);
        Type(sell, CNAcuTradeSellDlg::ID_UNIT, c.unit);
        sell->OnEvent(EVENT_BUTTON_CLICKED, CNAcuTradeSellDlg::ID_SELL);
        EXPECT_EQ(Notices(), std::vector<std::string>{c.notice}) << c.amount << " " << c.unit;
    }
    // The one box is from the valid sale above; a refused sale never gets as far as the question.
    EXPECT_EQ(RecordingBox::shown.size(), 1u);
}

TEST_F(AcuTradeTest, CancellingNeedsAListedAmountAndPrice) {
    ASSERT_NE(Open(), nullptr);
    CNAcuTradeSellDlg* sell = window->GetSellPage();
    // The first element spells out the tuple type and the braced ones after it take that type
    // over, so it cannot be shortened like them.
    for (auto [amount, price, sends] : {std::tuple{5, 0, false}, {0, 7, false}, {5, 7, true}}) {
        client->sent.clear();
        Acu().siTradeValue1 = amount;
        Acu().siTradeValue2 = price;
        sell->OnEvent(EVENT_BUTTON_CLICKED, CNAcuTradeSellDlg::ID_CANCEL);
        EXPECT_EQ(client->sent, sends ? std::vector<Bytes>{Message(7409, {})} : std::vector<Bytes>{}) << amount << " " << price;
    }
    // The price is still 7 from the last round of the loop, which is what the price box is
    // expected to show.
    Acu().siTradeValue1 = 1'200;
    window->Refresh(0);
    EXPECT_EQ(Text(sell->Control<CEditBox>(CNAcuTradeSellDlg::ID_LISTED)), "1,200");
    EXPECT_EQ(Text(sell->Control<CEditBox>(CNAcuTradeSellDlg::ID_PRICE)), "7");
}

TEST_F(AcuTradeTest, WithdrawingSendsUpToTheSavedAcuAndListsEveryNonEmptySale) {
    ASSERT_NE(Open(), nullptr);
    // The call below passes a pointer and no count, so the array has to have the full
    // kAcuTradeRecords entries, zeroed where unused.
    sAcuTradeRecord records[kAcuTradeRecords] = {};
    records[0].siItemUnique = 5010;
    records[0].siAcu = 1'500;
    records[0].uiYear = 7;
    records[0].uiMonth = 3;
    records[0].uiDay = 9;
    records[4].uiDay = 2;  // a date byte alone still makes a row
    window->SetWithdrawInfo(40, reinterpret_cast<const UI8*>(records));
    CNAcuTradeWithdrawDlg* page = window->GetWithdrawPage();
    EXPECT_EQ(Text(page->Control<CEditBox>(CNAcuTradeWithdrawDlg::ID_SAVED)), "40");
    CListBox* list = page->Control<CListBox>(CNAcuTradeWithdrawDlg::ID_LIST);
    // Records 0 and 4 make rows 0 and 1; the empty ones between them leave no gap.
    ASSERT_EQ(list->GetRowCount(), 2);
    // The year byte counts from 2000, so 7 is shown as 2007. Month and day are printed as stored,
    // which is why the second row reads 2000/0/2.
    EXPECT_STREQ(list->GetText(0, 0), "2007/3/9");
    EXPECT_STREQ(list->GetText(0, 1), "Lamp");
    EXPECT_STREQ(list->GetText(0, 2), "1,500");
    EXPECT_STREQ(list->GetText(1, 0), "2000/0/2");
    // a later answer without records keeps the list
    window->SetWithdrawInfo(41, nullptr);
    EXPECT_EQ(list->GetRowCount(), 2);

    // The saved amount is now 41 from the second answer: 42 is too much, 0 is nothing, and the
    // full 41 may be withdrawn.
    for (auto [typed, sends] : {std::pair{"42", false}, {"0", false}, {"41", true}}) {
        client->sent.clear();
        Type(page, CNAcuTradeWithdrawDlg::ID_AMOUNT, typed);
        page->OnEvent(EVENT_BUTTON_CLICKED, CNAcuTradeWithdrawDlg::ID_WITHDRAW);
        Bytes body;
        Put64(body, 41);
        EXPECT_EQ(client->sent, sends ? std::vector<Bytes>{Message(7513, body)} : std::vector<Bytes>{}) << typed;
    }
}

TEST_F(AcuTradeTest, APassportNameIsLatinLettersAndDigitsOnly) {
    const struct {
        const char* name;
        // States whether the issue button should be enabled. The refused names cover an empty
        // text, a space, a byte outside ASCII and an underscore.
        bool valid;
    } cases[] = {{"Hero42", true}, {"", false}, {"He ro", false}, {"Hero\xE9", false}, {"Hero_", false}};
    ASSERT_NE(Open(), nullptr);
    CNAcuTradePassportDlg* page = window->GetPassportPage();
    CButton* issue = page->Control<CButton>(CNAcuTradePassportDlg::ID_ISSUE);
    // The name box starts empty, so issuing is off before the first change event.
    EXPECT_FALSE(issue->IsEnabled());
    for (const auto& c : cases) {
        Type(page, CNAcuTradePassportDlg::ID_NAME, c.name);
        EXPECT_EQ(issue->IsEnabled(), c.valid) << c.name;
    }
}

TEST_F(AcuTradeTest, IssuingAndExtendingThePassport) {
    ASSERT_NE(Open(), nullptr);
    CNAcuTradePassportDlg* page = window->GetPassportPage();
    Type(page, CNAcuTradePassportDlg::ID_NAME, "Hero");
    client->sent.clear();
    // Issuing takes 5 acu: with 4 the click gives the notice, with 5 it sends the request.
    Acu().siWorldMoney = 4;
    page->OnEvent(EVENT_BUTTON_CLICKED, CNAcuTradePassportDlg::ID_ISSUE);
    Acu().siWorldMoney = 5;
    page->OnEvent(EVENT_BUTTON_CLICKED, CNAcuTradePassportDlg::ID_ISSUE);
    // The name travels in a fixed field of 20 bytes, filled up with zeros after its four letters.
    Bytes body{'H', 'e', 'r', 'o'};
    body.resize(20, 0);
    EXPECT_EQ(client->sent, std::vector<Bytes>{Message(7550, body)});
    EXPECT_EQ(Notices(), std::vector<std::string>{"n6261|n6262"});

    // without a passport there is nothing to extend
    ClearNotices();
    page->OnEvent(EVENT_BUTTON_CLICKED, CNAcuTradePassportDlg::ID_EXTEND);
    EXPECT_EQ(Notices(), std::vector<std::string>{"n8838|n8840"});

    // Days are counted in years of 360 and months of 30, so this passport is issued on day 754 and
    // expires on day 1,080.
    SetPassport("Hero", 2 * 360 + 30 + 4, 3 * 360);
    ClearNotices();
    client->sent.clear();
    // A valid passport blocks a second issue, whatever acu is held.
    page->OnEvent(EVENT_BUTTON_CLICKED, CNAcuTradePassportDlg::ID_ISSUE);
    // Extending takes 3 acu: 2 gives the notice, and 3 below opens the question.
    Acu().siWorldMoney = 2;
    page->OnEvent(EVENT_BUTTON_CLICKED, CNAcuTradePassportDlg::ID_EXTEND);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"n5614|n8839", "n6261|n6262"}));
    Acu().siWorldMoney = 3;
    page->OnEvent(EVENT_BUTTON_CLICKED, CNAcuTradePassportDlg::ID_EXTEND);
    EXPECT_EQ(RecordingBox::shown, std::vector<std::string>{"n8821|n8835"});
    // The question alone sends nothing; the request waits for the answer.
    EXPECT_TRUE(client->sent.empty());
    // A refused answer must stay silent, so the single message expected afterwards comes from the
    // accepted one.
    window->RetMsgBox(false, CNAcuTradePassportDlg::MSG_EXTEND, nullptr, 0);
    window->RetMsgBox(true, CNAcuTradePassportDlg::MSG_EXTEND, nullptr, 0);
    EXPECT_EQ(client->sent, std::vector<Bytes>{Message(7552, {})});
}

TEST_F(AcuTradeTest, APassportShowsItsNameServerAndDays) {
    ASSERT_NE(Open(), nullptr);
    CNAcuTradePassportDlg* page = window->GetPassportPage();
    client->siServerNumber = 1;
    // not valid: the texts stay as they were
    SetPassport("Ghost", 0, 400);
    // Refresh makes the pages read the person record again; -1 does so without a new rate.
    window->Refresh(-1);
    EXPECT_EQ(Text(page->Control<CEditBox>(CNAcuTradePassportDlg::ID_NAME)), "");
    SetPassport("Hero", 2 * 360 + 30 + 4, 3 * 360);
    // The server number stays 1 in both rounds, so the change of name comes from the service area
    // alone.
    for (auto [area, server] : {std::pair{ConstServiceArea_English, "GLOBAL"}, {ConstServiceArea_Japan, "ENARET"}}) {
        client->uiServiceArea = area;
        window->Refresh(-1);
        EXPECT_EQ(Text(page->Control<CStaticText>(CNAcuTradePassportDlg::ID_SERVER)), server);
    }
    EXPECT_EQ(Text(page->Control<CEditBox>(CNAcuTradePassportDlg::ID_NAME)), "Hero");
    // Day 754 is 2 x 360 with 34 left, and 34 is one month and 4 days. Month and day are shown
    // counting from 1 and the year is not, which gives 2/2/5.
    EXPECT_EQ(Text(page->Control<CStaticText>(CNAcuTradePassportDlg::ID_DAY)), "2/2/5");
    // Day 1,080 is exactly 3 x 360, so month and day are both at their first value.
    EXPECT_EQ(Text(page->Control<CStaticText>(CNAcuTradePassportDlg::ID_PERIOD)), "3/1/1");
    // Matches the 5 acu that issuing demands in the test before.
    EXPECT_EQ(Text(page->Control<CStaticText>(CNAcuTradePassportDlg::ID_ISSUE_ACU)), "5");
}

}  // namespace
}  // namespace questtest
