// The stock exchange window: its tabs and default text, the public subscription, the trading page's
// refusals and orders, the best orders of an answer, the offering page and the chief's fee rate.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <algorithm>
#include <array>

#include "NLib/cltGlobalValueTable.h"
#include "client/net/ClientHandlers.h"
#include "common/protocol/Msg1300StockRequests.h"
#include "common/systems/cltStockManager.h"
#include "dialogs/structures/stock/CNStockDlg.h"
#include "dialogs/structures/stock/CNStockPages.h"
#include "handlers/StockHandlers.h"
#include "handlers/VillageHandlers.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CComboBox.h"
#include "interface/CListBox.h"
#include "platform/Clock.h"
#include "platform/ErrorSink.h"
#include "tests/dialogs/structures/StructuresFixture.h"
#include "tests/support/FakeQuestQueries.h"
#include "tests/support/MsgBuilder.h"
#include "common/records/DialogIndexCore.h"

namespace structurestest {
namespace {

using testsupport::MsgBuilder;

// Stands in for the link address source so that message 1321 has known bytes: the two strings go
// out as the two 20-byte texts of the order.
CNStockPublicSubscriptionDlg::sLinkAddress FakeLink() { return {"00AABBCCDDEE", "10.1.2.3"}; }

// The helpers write the player's records directly and then drive the window, so a test sets up
// accounts, holdings and orders first and afterwards checks what is shown and what is sent.
class StockTest : public StructuresFixture {
protected:
    void SetUp() override {
        // The base must run first: it creates the client, the village manager and the villages Oak
        // (1) and Elm (5) that the lines below build on.
        StructuresFixture::SetUp();
        // Builds a new table from its header, so the keys needed here are listed again even where
        // the base has written them. The formatted texts use short patterns that make the
        // filled-in values easy to compare.
        WriteTexts({850, 1214, 1287, 1439, 1440, 1473, 1476, 1478, 1480, 1481, 1482, 1484, 1485, 1489, 1490, 1491, 1492,
                    1494, 1496, 1497, 1498, 1499, 1593, 1659, 1660, 1661, 1662, 3442, 3443, 3444, 3445, 3446, 3447,
                    3448, 3452, 3453, 3900, 3901, 5401, 5994, 5999, 6008, 6009, 6723, 6724, 7113, 7557},
                   {{1488, "%s%s:%I64d:%d"},
                    {1493, "most %d"},
                    {1495, "short %I64d"},
                    {1500, "%s %d"},
                    {1501, "sell #village# #amount# #money#"},
                    {1502, "buy #village# #amount# #money#"},
                    {1594, "%d shares"},
                    {1644, "%d.%d.%d"},
                    {5399, "buy #village# #amount# #price#"},
                    {5400, "sell #village# #amount# #price#"},
                    {6015, "%d/%d/%d"}});
        // With Oak 1 and Elm 5 the order by unique is Oak, Ash, Elm, Bay, while the order by name
        // is Ash, Bay, Elm, Oak. A list in the wrong order therefore shows up in the comparisons.
        villages->AddVillage(3, "Ash", 14, 10, 0, 0, false, false);
        villages->AddVillage(7, "Bay", 16, 10, 0, 0, false, false);
        stock = client->Install(MainManagerMember<cltStockManager>(),
                                new cltStockManager(cm, PROGRAMMODE_CLIENT, RANKTYPE_STOCK, ""));
        auto* values = new cltGlobalValueTable();
        client->Install(MainManagerMember<cltGlobalValueTable>(), values);
        // This is the ceiling for the price box of the trading page: a typed 9999999 is cut to
        // 5,000,000 when the box reports a change.
        values->Set("GV_StockTradeMoneyLimit", 5000000);
        // Both families are registered before the client's handler table is filled, so that
        // Dispatch can deliver stock and village answers.
        ClientHandlerFamilies().Register(StockHandlerRows());
        ClientHandlerFamilies().Register(VillageHandlerRows());
        FillClientHandlerTable(client.get());
        WriteStockLayouts();
        CNStockPublicSubscriptionDlg::SetLinkAddressSource(&FakeLink);
        // A fixed start time lets the tests step to the exact millisecond at which a wait ends.
        platform::SetFakeClock(100000);
    }
    void TearDown() override {
        // The address source and the fake clock are set through static or free functions and not
        // on the client, so they would outlast this test if they were not reset here.
        CNStockPublicSubscriptionDlg::SetLinkAddressSource(nullptr);
        platform::ClearFakeClock();
        StructuresFixture::TearDown();
    }
    CNStockDlg* Open() {
        // Creating the window while it is open closes it, so call this only when no stock window
        // is up.
        client->CreateInterface(CNStockDlg::kIndex, false);
        return Window();
    }
    // Looked up anew at each call, because the window can be closed and opened again within a
    // test. The result is null once the window is gone.
    CNStockDlg* Window() { return dynamic_cast<CNStockDlg*>(client->GetDialog(CNStockDlg::kIndex)); }
    // This and the other page getters use Window() without a check, so the window must be open.
    CNStockUserDlg* User() { return Window()->GetUserPage(); }
    CNStockUser2Dlg* Offering() { return Window()->GetOfferingPage(); }
    CNStockPublicSubscriptionDlg* Public() { return dynamic_cast<CNStockPublicSubscriptionDlg*>(Window()->GetPage(3, 0)); }
    CNStockChiefDlg* Chief() { return dynamic_cast<CNStockChiefDlg*>(Window()->GetPage(0, 1)); }
    void Dispatch(const MsgBuilder& m) {
        // Keeps the built bytes in a local so that the pointer handed to the client stays valid
        // for the whole call.
        const std::vector<UI8> bytes = m.Bytes();
        client->InBufferMessageOperation(bytes.data(), 1);
    }
    // Gives null when the mapped control is missing or is no combo box; Items then returns an
    // empty list.
    static CComboBox* Combo(CNStrTabDlg* page, SI32 map) { return dynamic_cast<CComboBox*>(page->GetMapped(map)); }
    static CListBox* List(CNStrTabDlg* page, SI32 map) { return dynamic_cast<CListBox*>(page->GetMapped(map)); }
    static std::vector<std::string> Items(const CComboBox* combo) {
        std::vector<std::string> out;
        for (SI16 i = 0; combo && i < combo->GetCount(); ++i) out.emplace_back(combo->GetItemText(i));
        return out;
    }
    static std::vector<std::string> Rows(const CListBox* list, SI16 column = 0) {
        std::vector<std::string> out;
        // The row loop ends at once for a null list, so a missing control compares like an empty
        // one.
        for (SI16 r = 0; list && r < list->GetRowCount(); ++r) out.emplace_back(list->GetText(r, column));
        return out;
    }
    // Selects by text, or clears the selection when the text is null. By default the page is not
    // notified, which keeps village requests out of the sent messages; pass true to test those
    // requests.
    static void Choose(CNStrTabDlg* page, SI32 map, const char* text, bool notify = false) {
        CComboBox* combo = Combo(page, map);
        // A failed assertion leaves only this helper, and the calling test goes on.
        ASSERT_NE(combo, nullptr);
        combo->SetCurSel(text ? combo->FindItem(text) : -1, notify);
    }
    void SetAccount(SI32 number, SI64 balance) {
        // Number 0 stands for having no account: the refusal cases use it to get t1490.
        Person().clBankAccount.Set(1, number);
        Person().clBankMoney.Set(balance);
    }
    void SetHolding(SI32 i, SI32 village, SI32 shares, SI32 allowance = 0, UI8 bought = 0) {
        // Writes one holding as raw bytes: village at 0, shares at 4, allowance at 8 and the
        // bought flag at 12. Other holdings keep their contents, so tests call Init on the account
        // first.
        UI8* h = Person().clStockAccount.uiHoldings + i * cltStockAccount::kHoldingSize;
        std::memcpy(h, &village, 4);
        std::memcpy(h + 4, &shares, 4);
        std::memcpy(h + 8, &allowance, 4);
        h[12] = bought;
    }
    void SetOrderSlot(SI32 i, SI32 mode, SI32 village, SI32 amount, SI64 price) {
        cltTradeOrder order;
        order.SetStockOrder(0, price, amount, 0, village);
        // The slot takes the mode in its first four bytes and the order from byte 8. Mode 1 is
        // shown as a sale and mode 2 as a purchase. Bytes 4 to 7 are left as they were.
        UI8* slot = reinterpret_cast<UI8*>(&Person().clStockOrder[i]);
        std::memcpy(slot, &mode, 4);
        std::memcpy(slot + 8, &order, sizeof order);
    }
    // Returns the message only if exactly one was sent, otherwise nothing. Comparing the result
    // with expected bytes thus also checks that no second message went out.
    std::vector<UI8> Sent() const { return client->sent.size() == 1 ? client->sent[0] : std::vector<UI8>{}; }

    cltStockManager* stock = nullptr;
};

// Opens the window with country switch 1 off and on, then hands it message box answers directly to
// see which page sends what.
TEST_F(StockTest, TheWindowHasItsTabsItsTextAndPassesEachQuestionToItsPage) {
    for (bool switchOn : {false, true}) {
        SCOPED_TRACE(switchOn);
        client->SetCountrySwitch(1, switchOn);
        CNStockDlg* w = Open();
        ASSERT_NE(w, nullptr);
        std::vector<SI32> xs;
        for (SI32 n = 0; n < 4; ++n) {
            // With the switch on, the second tab of the first row has neither a button nor a page.
            if (switchOn && n == 1) {
                EXPECT_EQ(w->GetTabButton(1, 0), nullptr);
                EXPECT_EQ(w->GetPage(1, 0), nullptr);
                continue;
            }
            ASSERT_NE(w->GetTabButton(n, 0), nullptr) << n;
            EXPECT_EQ(w->GetTabButton(n, 0)->m_siWidth, 65);
            xs.push_back(w->GetTabButton(n, 0)->m_siX);
        }
        // Tabs are 65 wide and start at 5, giving 5, 70, 135 and 200. With one tab left out the
        // later ones move up, so there is no gap at 70.
        EXPECT_EQ(xs, switchOn ? (std::vector<SI32>{5, 70, 135}) : (std::vector<SI32>{5, 70, 135, 200}));
        for (SI32 n = 0; n < 4; ++n) {
            ASSERT_NE(w->GetPage(n, 1), nullptr) << n;
            EXPECT_EQ(w->GetTabButton(n, 1)->m_siWidth, 65);
        }
        EXPECT_EQ(Explain(w), "t1499");
        EXPECT_EQ(w->m_uiActionInterval, 200u);
        // The second call closes the window, and ProcessDeletes carries out the removal. Both are
        // needed before the next round can open it under the other switch.
        client->CreateInterface(CNStockDlg::kIndex, false);
        MainManager<CInterfaceMgr>(client)->ProcessDeletes();
        ASSERT_EQ(Window(), nullptr);
    }
    client->SetCountrySwitch(1, false);
    Open();
    SetAccount(3, 1000000);
    Person().clStockAccount.Init();
    SetHolding(0, 5, 10);
    // The 20 bytes an order's message box carries: four leading bytes, the price at 4, the amount
    // at 12 and the village at 16. The 64-bit price is not on an 8-byte boundary, hence the
    // memcpy.
    UI8 q[20] = {1, 0, 0, 0};
    const SI64 price = 100;
    const SI32 amount = 2, village = 5;
    std::memcpy(q + 4, &price, 8);
    std::memcpy(q + 12, &amount, 4);
    std::memcpy(q + 16, &village, 4);
    Choose(Offering(), CNStockUser2Dlg::MAP_BUYER_TYPE, "t5999");
    const struct {
        SI16 number;
        SI16 length;
        UI16 type;  // 0: nothing
    } kCases[] = {{0, 20, 1305}, {1, 20, 1304}, {10, 20, 1318}, {0, 19, 0}, {10, 19, 0}, {2, 20, 0}, {-1, 20, 0}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.number);
        ClearSent();
        Window()->RetMsgBox(true, c.number, q, c.length);
        if (c.type == 0) EXPECT_TRUE(client->sent.empty());
        else EXPECT_EQ(SentTypes(), std::vector<UI16>{c.type});
    }
}

TEST_F(StockTest, TheChiefSetsTheExchangeFeeRate) {
    Open();
    // The rank is given for the stock exchange in village 1, where the player stands.
    MakeChief(RANKTYPE_STOCK);
    Type(Chief(), CNBankChiefDlg::MAP_FEERATE, "2.5");
    ClearSent();
    Click(Chief(), CNBankChiefDlg::MAP_SETFEERATE);
    // The rate travels in tenths of a percent point as typed, so "2.5" becomes 25. The size is 5
    // bytes of header, 4 of rate and 20 zero bytes, 29 in all.
    EXPECT_EQ(Sent(), MsgBuilder(1316).I32(25).Zeros(20).Bytes());
    EXPECT_EQ(Sent().size(), 29u);
}

// Follows the subscription page from its first request through the list of villages to the order
// and the wait before a second order.
TEST_F(StockTest, TheSubscriptionListsOpenVillagesInUniqueOrderOnceAndOrdersWithTheLinkAddress) {
    testsupport::FakeQuestQueries quests;
    std::vector<SI32> asked;
    // Records the quest kinds asked about and answers that none is going on. Showing the tab has
    // to ask for kind 149.
    quests.isQuestGoing = [&asked](SI32, SI32 kind, cltQuestGoing*) {
        asked.push_back(kind);
        return false;
    };
    Open();
    // The subscription request is the last one sent on opening; the offering page's 1306 and 1320
    // come just before it.
    EXPECT_EQ(client->sent.back(), MsgBuilder(1322).I32(0).Bytes());
    EXPECT_EQ(client->sent.back().size(), 9u);
    Window()->ShowTab(3);
    EXPECT_NE(std::find(asked.begin(), asked.end(), 149), asked.end());

    MsgBuilder list(1323);
    // One 32-byte entry for each of 100 villages. The state is 1 for villages 1, 3 and 7, 2 for
    // village 5 and 0 elsewhere. Only state 1 may be listed, so Elm stays out.
    for (SI32 v = 0; v < 100; ++v) list.I32(v).Zeros(12).I64(0).I32(v == 7 || v == 3 || v == 1 || v == 5 ? (v == 5 ? 2 : 1) : 0).Zeros(4);
    // The same list arrives twice, so the second one has to replace the entries and not add to
    // them.
    for (int twice = 0; twice < 2; ++twice) {
        Dispatch(list);
        Public()->Action();
        EXPECT_EQ(Items(Combo(Public(), CNStockPublicSubscriptionDlg::MAP_VILLAGES)),
                  (std::vector<std::string>{"Oak", "Ash", "Bay"}));
    }

    Choose(Public(), CNStockPublicSubscriptionDlg::MAP_VILLAGES, "Ash");
    // The player has no account yet, so this click is refused with a text and the failure sound.
    ClearSent();
    Click(Public(), CNStockPublicSubscriptionDlg::MAP_ORDER);
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(Explain(Window()), "t7557");
    EXPECT_EQ(client->sounds, std::vector<SI32>{kFailureSound});

    // An account number is enough for the order; the balance may be zero.
    SetAccount(3, 0);
    Click(Public(), CNStockPublicSubscriptionDlg::MAP_ORDER, 1);  // not a click
    EXPECT_TRUE(client->sent.empty());
    Click(Public(), CNStockPublicSubscriptionDlg::MAP_ORDER);
    EXPECT_EQ(Sent(), MsgBuilder(1321).I32(3).Text("00AABBCCDDEE", 20).Text("10.1.2.3", 20).Bytes());
    // 5 bytes of header, 4 for the village and two texts of 20 bytes make 49.
    EXPECT_EQ(Sent().size(), 49u);
    CControllerObj* order = Public()->GetMapped(CNStockPublicSubscriptionDlg::MAP_ORDER);
    EXPECT_FALSE(order->IsEnabled());
    // The button stays off for 5000 ms after an order: at 4999 it is still off, and one more
    // millisecond turns it on.
    platform::AdvanceFakeClock(4999);
    Public()->Action();
    // Click notifies the page directly and does not ask whether the control is enabled, so the
    // page itself has to turn this order down.
    Click(Public(), CNStockPublicSubscriptionDlg::MAP_ORDER);
    EXPECT_EQ(client->sent.size(), 1u);
    EXPECT_FALSE(order->IsEnabled());
    platform::AdvanceFakeClock(1);
    Public()->Action();
    EXPECT_TRUE(order->IsEnabled());
    Click(Public(), CNStockPublicSubscriptionDlg::MAP_ORDER);
    EXPECT_EQ(client->sent.size(), 2u);
}

// Runs each refusal with a state that passes the other checks for that case, so the explain text
// tells which check stopped the order.
TEST_F(StockTest, BuyingAndSellingRefuseInOrder) {
    Open();
    // In "short", 10 shares at 1,000 cost 10000, and a balance of 9500 leaves 500 missing. "sell,
    // too many" holds 2000 shares so that 1001 gets past the holdings check and meets the limit of
    // 1000. Sales run with a balance of 0, since only buying needs money.
    const struct {
        const char* name;
        bool sell;
        SI32 orders;
        SI32 account;
        SI64 balance;
        const char* village;
        const char* amount;
        const char* price;
        SI32 held;
        const char* explain;
    } kCases[] = {
        {"five orders", false, 5, 3, 100, "Elm", "1", "1", 0, "t1489"},
        {"no account", false, 0, 0, 100, "Elm", "1", "1", 0, "t1490"},
        {"no balance", false, 0, 3, 0, "Elm", "1", "1", 0, "t7113"},
        {"no village", false, 0, 3, 100, nullptr, "1", "1", 0, "t1491"},
        {"no amount", false, 0, 3, 100, "Elm", "0", "1", 0, "t1492"},
        {"too many", false, 0, 3, 100000000, "Elm", "1001", "1", 0, "most 1000"},
        {"no price", false, 0, 3, 100, "Elm", "1", "0", 0, "t1494"},
        {"short", false, 0, 3, 9500, "Elm", "10", "1,000", 0, "short 500"},
        {"sell, nothing held", true, 0, 3, 0, "Elm", "1", "1", 0, "t1497"},
        {"sell, five orders", true, 5, 3, 0, "Elm", "1", "1", 20, "t1496"},
        {"sell, no account", true, 0, 0, 0, "Elm", "1", "1", 20, "t1490"},
        {"sell, no village", true, 0, 3, 0, nullptr, "1", "1", 20, "t1491"},
        {"sell, no amount", true, 0, 3, 0, "Elm", "0", "1", 20, "t1492"},
        {"sell, more than held", true, 0, 3, 0, "Elm", "21", "1", 20, "t1498"},
        {"sell, too many", true, 0, 3, 0, "Elm", "1001", "1", 2000, "most 1000"},
        {"sell, no price", true, 0, 3, 0, "Elm", "1", "", 20, "t1494"},
        {"sell, none of that village", true, 0, 3, 0, "Oak", "1", "1", 20, "t1497"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // Clears the slots that a five-order case has filled, which would otherwise refuse the
        // following cases too.
        std::memset(Person().clStockOrder, 0, sizeof Person().clStockOrder);
        for (SI32 i = 0; i < c.orders; ++i) SetOrderSlot(i, 1, 5, 1, 10);
        SetAccount(c.account, c.balance);
        Person().clStockAccount.Init();
        // The holding sits in the third slot, so the page has to search past empty slots to find
        // it.
        if (c.held) SetHolding(2, 5, c.held);
        Choose(User(), CNStockUserDlg::MAP_VILLAGE, c.village);
        Type(User(), CNStockUserDlg::MAP_AMOUNT, c.amount);
        Type(User(), CNStockUserDlg::MAP_PRICE, c.price);
        // A marker text, so that a refusal left over from the previous case cannot pass for the
        // new one.
        Window()->SetExplainText("before");
        ClearSent();
        Click(User(), c.sell ? CNStockUserDlg::MAP_SELL : CNStockUserDlg::MAP_BUY);
        EXPECT_EQ(Explain(Window()), c.explain);
        EXPECT_TRUE(client->sent.empty());
        EXPECT_EQ(ShownBox(), nullptr);
    }
}

// Takes a purchase and a sale from the typed values through the confirmation box to the sent
// message, then checks the village request and the cancel button.
TEST_F(StockTest, ConfirmedOrdersGoOutAsShareOrders) {
    Open();
    // Covers the purchase of 10 shares at 1,000, which costs 10000.
    SetAccount(3, 100000);
    Person().clStockAccount.Init();
    SetHolding(0, 5, 20);
    Choose(User(), CNStockUserDlg::MAP_VILLAGE, "Elm");
    Type(User(), CNStockUserDlg::MAP_AMOUNT, "10");
    Type(User(), CNStockUserDlg::MAP_PRICE, "1,000,000");
    // Typing only sets the text; the change event makes the page read the number back, limit it
    // and write it with separators.
    Click(User(), CNStockUserDlg::MAP_PRICE, EVENT_EDITBOX_CHANGE);
    EXPECT_EQ(Text(User(), CNStockUserDlg::MAP_PRICE), "1,000,000");
    Type(User(), CNStockUserDlg::MAP_PRICE, "9999999");
    Click(User(), CNStockUserDlg::MAP_PRICE, EVENT_EDITBOX_CHANGE);
    // 9999999 is above the limit of 5000000 and is replaced by it.
    EXPECT_EQ(Text(User(), CNStockUserDlg::MAP_PRICE), "5,000,000");
    Type(User(), CNStockUserDlg::MAP_PRICE, "1,000");

    for (bool sell : {false, true}) {
        SCOPED_TRACE(sell);
        ClearSent();
        // a double click's further events ask nothing
        Click(User(), sell ? CNStockUserDlg::MAP_SELL : CNStockUserDlg::MAP_BUY, 1);
        // Event 1 is not the click event, so no box may appear.
        EXPECT_EQ(ShownBox(), nullptr);
        Click(User(), sell ? CNStockUserDlg::MAP_SELL : CNStockUserDlg::MAP_BUY);
        ASSERT_NE(ShownBox(), nullptr);
        EXPECT_EQ(ShownBox()->GetRequest().pOwner, static_cast<CDialogController*>(Window()));
        // The box number is what RetMsgBox later uses to tell a purchase (0) from a sale (1).
        EXPECT_EQ(ShownBox()->GetRequest().siMsgNumber, sell ? 1 : 0);
        EXPECT_STREQ(ShownBox()->GetRequest().szTitle, sell ? "t5401" : "t850");
        EXPECT_STREQ(ShownBox()->GetRequest().szText, sell ? "sell Elm 10 1,000" : "buy Elm 10 1,000");
        ASSERT_EQ(ShownBox()->GetDataLength(), 20);
        // Copied before the box is destroyed, because the data is read through a pointer that the
        // box handed out.
        std::vector<UI8> data(ShownBox()->GetData(), ShownBox()->GetData() + 20);
        client->DestroyInterface(client->GetDialog(DLG_MSGBOX0));
        EXPECT_TRUE(client->sent.empty());
        // An answer of no must send nothing, even with complete data.
        Window()->RetMsgBox(false, sell ? 1 : 0, data.data(), 20);
        EXPECT_TRUE(client->sent.empty());
        Window()->RetMsgBox(true, sell ? 1 : 0, data.data(), 20);
        // Both directions carry the same order and differ only in the message type. Price 1000,
        // amount 10 and village 5 sit in a body of 120 bytes, which with the header of 5 gives
        // 125.
        const std::vector<UI8> want =
            MsgBuilder(sell ? 1304 : 1305).I16(0).I16(1).I32(0).I64(1000).I32(10).I32(0).I32(0).Zeros(84).I32(5).Zeros(4).Bytes();
        EXPECT_EQ(Sent(), want);
        EXPECT_EQ(Sent().size(), 125u);
    }
    ClearSent();
    // This time the page is notified, and choosing a village asks for its orders.
    Choose(User(), CNStockUserDlg::MAP_VILLAGE, "Ash", true);
    EXPECT_EQ(Sent(), MsgBuilder(1300).I16(3).Bytes());
    EXPECT_EQ(Sent().size(), 7u);
    // Message 1302 has no body, so its 5 bytes are the header alone.
    Click(User(), CNStockUserDlg::MAP_CANCEL);
    EXPECT_EQ(client->sent.back(), MsgBuilder(1302).Bytes());
    EXPECT_EQ(client->sent.back().size(), 5u);
}

TEST_F(StockTest, OnlyKnownVillagesAreAskedForAndTheTutorialVillageCanBeLeftOut) {
    Open();
    CComboBox* combo = Combo(User(), CNStockUserDlg::MAP_VILLAGE);
    // Villages are listed by name here, unlike on the subscription page, which goes by unique.
    EXPECT_EQ(Items(combo), (std::vector<std::string>{"Ash", "Bay", "Elm", "Oak"}));
    sComboBoxItem unknown{};
    // No village is called Nil, so choosing it must not lead to a request.
    unknown.Set(0, "Nil");
    combo->AddItem(&unknown);
    ClearSent();
    Choose(User(), CNStockUserDlg::MAP_VILLAGE, "Nil", true);
    EXPECT_TRUE(client->sent.empty());
    // The window has to be gone before the switch changes, since Open would otherwise close it
    // instead of building a new list.
    client->CreateInterface(CNStockDlg::kIndex, false);
    MainManager<CInterfaceMgr>(client)->ProcessDeletes();
    client->SetCountrySwitch(98, true);
    Open();
    // Switch 98 removes Oak, the village with unique 1.
    EXPECT_EQ(Items(Combo(User(), CNStockUserDlg::MAP_VILLAGE)), (std::vector<std::string>{"Ash", "Bay", "Elm"}));
}

TEST_F(StockTest, TheBestOrdersHoldingsAndOrdersShowAndABadSlotIsReportedOnce) {
    Person().clStockAccount.Init();
    SetHolding(0, 5, 12);
    // Village -2 marks a bad holding, and the second order slot is spoiled in the same way.
    // Neither may show as a row, and each must be reported.
    SetHolding(1, -2, 4);
    SetHolding(3, 1, 7);
    SetOrderSlot(0, 1, 5, 3, 1500);
    SetOrderSlot(1, 2, -2, 1, 1);
    SetOrderSlot(2, 2, 1, 4, 2000);
    Open();
    std::vector<std::string> reports;
    // Collects what opening the window has reported. The second collection below adds what came
    // later, so the final comparison sees both phases in order.
    for (const auto& e : platform::TakeRecordedErrors()) reports.push_back(e.caption + " " + e.text);
    // The answer holds eight sell orders, eight buy orders and then the two average prices. Unused
    // places are filled with zero orders.
    MsgBuilder tables(1301);
    auto order = [&tables](SI32 village, SI64 price, SI32 amount) {
        cltTradeOrder o;
        o.SetStockOrder(0, price, amount, 0, village);
        tables.Raw(&o, sizeof o);
    };
    order(5, 1500, 3);
    order(42, 10, 1);  // no such village
    for (int i = 2; i < 8; ++i) order(0, 0, 0);
    order(1, 900, 8);
    for (int i = 1; i < 8; ++i) order(0, 0, 0);
    tables.I64(1500).I64(900);
    Dispatch(tables);
    // Several refreshes in a row, to show that the bad slots are not reported again.
    for (int tick = 0; tick < 4; ++tick) User()->Refresh();
    EXPECT_EQ(Rows(List(User(), CNStockUserDlg::MAP_BEST_SELLS)), std::vector<std::string>{"Elm:1500:3"});
    EXPECT_EQ(Rows(List(User(), CNStockUserDlg::MAP_BEST_BUYS)), std::vector<std::string>{"Oak:900:8"});
    EXPECT_EQ(Text(User(), CNStockUserDlg::MAP_AVERAGE_SELL), "1500 won");
    EXPECT_EQ(Text(User(), CNStockUserDlg::MAP_AVERAGE_BUY), "900 won");
    EXPECT_EQ(Rows(List(User(), CNStockUserDlg::MAP_HOLDINGS)), (std::vector<std::string>{"Elm 12", "Oak 7"}));
    // The purchase from slot 2 comes before the sale from slot 0, so the rows do not follow the
    // slot order.
    EXPECT_EQ(Rows(List(User(), CNStockUserDlg::MAP_ORDERS)),
              (std::vector<std::string>{"buy Oak 4 2,000", "sell Elm 3 1,500"}));
    for (const auto& e : platform::TakeRecordedErrors()) reports.push_back(e.caption + " " + e.text);
    // a bad slot is reported once per window, not at every refresh
    EXPECT_EQ(reports, (std::vector<std::string>{"fds09f82j fdo9873:-2", "fds2309f82j fdfdo9873:-2"}));
}

// Packs a game date into the word used both for the client's current date and for the start date
// of an offering.
UI32 DateWord(SI32 y, SI32 mo, SI32 d, SI32 h = 0) {
    cltDate date;
    date.Set(y, mo, d, h, 0);
    return date.GetWord();
}

// 1307 with the offerings (village, offered, left, price, start date) given.
MsgBuilder OfferingList(std::initializer_list<std::array<SI64, 5>> rows) {
    MsgBuilder m(1307);
    // The row count takes two bytes and is followed by six zero bytes before the first row.
    m.U16(static_cast<UI16>(rows.size())).Zeros(6);
    // Each row takes 32 bytes. Only the price is sent with 64 bits; the other values are narrowed
    // to 32.
    for (const auto& r : rows)
        m.I32(static_cast<SI32>(r[0])).I32(1).I32(static_cast<SI32>(r[1])).I32(static_cast<SI32>(r[2])).I64(r[3])
            .I32(static_cast<SI32>(r[4])).Zeros(4);
    return m;
}

// Goes through the list of offerings, the two buying periods, the bidders and the return of the
// wait text.
TEST_F(StockTest, TheOfferingPageListsOpenOfferingsAndShowsEachBuyerTypesWindow) {
    client->uiGameDate = DateWord(3, 12, 30);
    Open();
    ASSERT_GE(client->sent.size(), 2u);
    // The last message belongs to the subscription page, so the offering page's two requests are
    // the pair before it.
    const std::vector<std::vector<UI8>> built(client->sent.end() - 3, client->sent.end() - 1);
    EXPECT_EQ(built, (std::vector<std::vector<UI8>>{MsgBuilder(1306).Bytes(), MsgBuilder(1320).Bytes()}));
    EXPECT_EQ(Items(Combo(Offering(), CNStockUser2Dlg::MAP_BUYER_TYPE)), (std::vector<std::string>{"t5999", "t1214"}));
    // Ash has no shares left and is dropped. Elm with 400 left and Bay with 50 stay and are listed
    // by name.
    Dispatch(OfferingList({{5, 1000, 400, 250, DateWord(3, 10, 5)}, {3, 1000, 0, 250, DateWord(3, 10, 5)},
                           {7, 50, 50, 10, DateWord(3, 10, 5)}}));
    // The arrived list reaches the combo box through the page's Action, so it has to run before
    // the items are read.
    Offering()->Action();
    EXPECT_EQ(Items(Combo(Offering(), CNStockUser2Dlg::MAP_VILLAGE)), (std::vector<std::string>{"Bay", "Elm"}));
    ClearSent();
    Choose(Offering(), CNStockUser2Dlg::MAP_VILLAGE, "Elm", true);
    EXPECT_EQ(Sent(), MsgBuilder(1113).I32(5).Bytes());
    EXPECT_EQ(Sent().size(), 9u);

    Person().clStockAccount.Init();
    // The allowance of 30 is the limit for buyer type t5999, while t1214 may buy up to the 400
    // shares left.
    SetHolding(4, 5, 10, 30);
    CControllerObj* buy = Offering()->GetMapped(CNStockUser2Dlg::MAP_BUY);
    // The offering starts on 5.10 of year 3. Type t5999 can buy for three months, so on 30.12 five
    // days of 30-day months remain, and on 5.1 its period is over. Type t1214 then has three
    // months, shown as 3/0/0, and on 5.3 the last month shows as 0/30/0.
    const struct {
        UI32 now;
        const char* type;
        const char* left;  // "": closed
        const char* limit;
    } kCases[] = {
        {DateWord(3, 12, 30), "t5999", "0/5/0", "30"},
        {DateWord(3, 12, 30), "t1214", "", ""},
        {DateWord(4, 1, 5), "t5999", "", ""},
        {DateWord(4, 1, 5), "t1214", "3/0/0", "400"},
        {DateWord(4, 3, 5), "t1214", "0/30/0", "400"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.left);
        client->uiGameDate = c.now;
        Choose(Offering(), CNStockUser2Dlg::MAP_BUYER_TYPE, c.type);
        Offering()->Action();
        EXPECT_EQ(Text(Offering(), CNStockUser2Dlg::MAP_START_DAY), "3.10.5");
        EXPECT_EQ(Text(Offering(), CNStockUser2Dlg::MAP_TIME_LEFT), c.left);
        EXPECT_EQ(Text(Offering(), CNStockUser2Dlg::MAP_LIMIT), c.limit);
        // Outside the buyer type's period the price, limit and time are emptied and the button is
        // off, but the start day stays visible.
        EXPECT_EQ(Text(Offering(), CNStockUser2Dlg::MAP_PRICE), *c.left ? "250" : "");
        EXPECT_EQ(buy->IsEnabled(), *c.left != 0);
    }

    // the bidders once they arrive
    MsgBuilder bidders(1114);
    // After the village come entries of 28 bytes: a number, a 20-byte name and the shares. Bob has
    // 0 shares and must not be listed.
    bidders.I32(5).I32(11).Text("Ann", 20).I32(3).I32(12).Text("Bob", 20).I32(0);
    // Fills the body up to 2804 bytes, which is the village and room for 100 entries.
    bidders.Zeros(2804 - 4 - 2 * 28);
    Dispatch(bidders);
    Offering()->Action();
    EXPECT_EQ(Rows(List(Offering(), CNStockUser2Dlg::MAP_BIDDERS)), std::vector<std::string>{"Ann"});
    EXPECT_EQ(Rows(List(Offering(), CNStockUser2Dlg::MAP_BIDDERS), 1), std::vector<std::string>{"3 shares"});

    // the wait text once the explain box has been quiet for six seconds
    Window()->SetExplainText("before");
    // At exactly 6000 ms the old text still stands; the wait text needs one millisecond more.
    platform::AdvanceFakeClock(6000);
    Offering()->Action();
    EXPECT_EQ(Explain(Window()), "before");
    platform::AdvanceFakeClock(1);
    Offering()->Action();
    EXPECT_EQ(Explain(Window()), "t1476");
}

TEST_F(StockTest, AnOfferingPurchaseIsRefusedOrAskedAndSentOnOk) {
    client->uiGameDate = DateWord(3, 12, 30);
    Open();
    Dispatch(OfferingList({{5, 1000, 400, 250, DateWord(3, 10, 5)}}));
    // Fills the combo box from the list, so Nil has to be added after this call.
    Offering()->Action();
    CComboBox* villages = Combo(Offering(), CNStockUser2Dlg::MAP_VILLAGE);
    sComboBoxItem unknown{};
    unknown.Set(0, "Nil");
    villages->AddItem(&unknown);
    Person().clStockAccount.Init();
    SetHolding(0, 5, 10, 30);
    // Each refused case spoils one thing: 31 shares exceed the limit of 30, 20 exceed an offer of
    // 10, and Nil is no village. A player who has already bought gets t6009 without the failure
    // sound. The last case passes and opens the box.
    const struct {
        const char* village;
        const char* price;
        const char* amount;
        const char* limit;
        const char* offered;
        UI8 bought;
        const char* explain;  // null: asked
        bool sound;
    } kCases[] = {
        {"Elm", "0", "1", "30", "1000", 0, "t1478", true},
        {"Elm", "250", "0", "30", "1000", 0, "t1480", true},
        {"Elm", "250", "31", "30", "1000", 0, "t6008", true},
        {"Elm", "250", "20", "30", "10", 0, "t1481", true},
        {"Nil", "250", "20", "30", "1000", 0, "t1482", true},
        {"Elm", "250", "20", "30", "1000", 1, "t6009", false},
        {"Elm", "250", "20", "30", "1000", 0, nullptr, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.explain ? c.explain : "asked");
        Choose(Offering(), CNStockUser2Dlg::MAP_VILLAGE, c.village);
        // The values are typed over what the page has shown. Action is not called in the loop, so
        // they stay until the click.
        Type(Offering(), CNStockUser2Dlg::MAP_PRICE, c.price);
        Type(Offering(), CNStockUser2Dlg::MAP_AMOUNT, c.amount);
        Type(Offering(), CNStockUser2Dlg::MAP_LIMIT, c.limit);
        Type(Offering(), CNStockUser2Dlg::MAP_OFFERED, c.offered);
        // Byte 12 of the first holding is its bought flag.
        Person().clStockAccount.uiHoldings[12] = c.bought;
        Window()->SetExplainText("before");
        client->sounds.clear();
        ClearSent();
        Click(Offering(), CNStockUser2Dlg::MAP_BUY);
        EXPECT_TRUE(client->sent.empty());
        EXPECT_EQ(Explain(Window()), c.explain ? c.explain : "before");
        EXPECT_EQ(client->sounds.size(), c.sound ? 1u : 0u);
        EXPECT_EQ(ShownBox() != nullptr, c.explain == nullptr);
    }
    ASSERT_NE(ShownBox(), nullptr);
    // without a holding of the village the player has not bought in its offering, whatever the
    // flag of another holding
    Person().clStockAccount.Init();
    SetHolding(0, 3, 10, 30, 1);
    // Removes the box of the last case, so that the one found below must come from the new click.
    // The typed values are still those of that case.
    client->DestroyInterface(client->GetDialog(DLG_MSGBOX0));
    Click(Offering(), CNStockUser2Dlg::MAP_BUY);
    ASSERT_NE(ShownBox(), nullptr);
    EXPECT_EQ(ShownBox()->GetRequest().siMsgNumber, 10);
    EXPECT_STREQ(ShownBox()->GetRequest().szTitle, "t1485");
    ASSERT_EQ(ShownBox()->GetDataLength(), 20);
    std::vector<UI8> data(ShownBox()->GetData(), ShownBox()->GetData() + 20);
    Window()->RetMsgBox(false, 10, data.data(), 20);
    EXPECT_TRUE(client->sent.empty());
    Window()->RetMsgBox(true, 10, data.data(), 20);
    // Village 5, 20 shares and a price of 250 fill a body of 24 bytes, and the header brings it to
    // 29.
    EXPECT_EQ(Sent(), MsgBuilder(1318).I16(0).Zeros(2).I32(5).I32(20).Zeros(4).I64(250).Bytes());
    EXPECT_EQ(Sent().size(), 29u);
    // Sending the purchase empties the amount box.
    EXPECT_EQ(Text(Offering(), CNStockUser2Dlg::MAP_AMOUNT), "");
}

}  // namespace
}  // namespace structurestest
