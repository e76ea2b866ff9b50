// The private trade window: its start, its queue through the action pump, the answers that change
// either side, the accept rules on the frame clock, the offer rows and the end of the trade.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "client/cltClient.h"
#include "client/requests/DialogActionPump.h"
#include "common/protocol/Msg5400PrivateTrade.h"
#include "common/records/ItemTypeNumbers.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "tests/dialogs/trade/private/PrivateTradeFixture.h"

namespace {

using privatetradetest::PrivateTradeFixture;
using testsupport::Bytes;

constexpr SI32 kMe = 1;  // any owner but the partner is the player's own side
constexpr SI16 kSword = 5010;
constexpr SI16 kShield = 5020;

// Every test starts with a running trade against kPartner, opened by SetUp. The answers are handed
// straight to the window's handlers, while requests are read either from its queue or, through
// PumpOnce, as the message the client sent.
class TradeWindowTest : public PrivateTradeFixture {
protected:
    void SetUp() override {
        PrivateTradeFixture::SetUp();
        AddItem(kSword, ITEMTYPE_SWORD);
        AddItem(kShield, ITEMTYPE_ARMOUR);
        w = OpenTrade();
        ASSERT_NE(w, nullptr);
        // Errors recorded while the window was being opened are taken away here, so they do not
        // carry over into the test body.
        platform::TakeRecordedErrors();
    }
    bool AcceptEnabled() { return w->GetAcceptButton()->IsEnabled(); }
    // Sets the frame clock the window compares its waiting times with. Moving it changes nothing
    // by itself: the button state follows in the next Action, and a click handler reads the new
    // time when it runs.
    void At(UI32 ms) { client->CurrentClock = ms; }
    // One pass of the pump: the record it sent, empty when none.
    std::vector<UI8> PumpOnce() {
        // The sent list is emptied before and after the pass, so the result belongs to this pass
        // alone. Only the first message is returned.
        client->sent.clear();
        RunDialogActionPump(client.get());
        std::vector<UI8> out = client->sent.empty() ? std::vector<UI8>{} : client->sent.front();
        client->sent.clear();
        return out;
    }
    static cltItem Item(SI16 unique, SI16 count) {
        cltItem item;
        item.InitUnique(unique);
        item.SetItemNum(count);
        return item;
    }
    // Builds the item answer: owner in 4 bytes, index in 2, two bytes of filling, then the raw
    // item record. The filling puts the record at byte 8.
    static Bytes ItemBody(SI32 owner, SI16 index, const cltItem& item) {
        return Bytes().Put(owner).Put(index).Zero(2).Raw(&item, sizeof item);
    }
    static Bytes HorseBody(SI32 owner, SI16 index, const char* name) {
        cltHorse horse;
        horse.siHorseType = 3;
        // The name has to be shorter than szName, since strncpy writes no terminator when the text
        // fills the field.
        std::strncpy(horse.szName, name, sizeof horse.szName);
        return Bytes().Put(owner).Put(index).Zero(2).Raw(&horse, sizeof horse);
    }
    // The member pointer lets one helper feed any of the answer handlers, with the exact body
    // length so that the handlers can judge a body that is too short.
    void Offer(void (CNPrivateTradeDlg::*answer)(const UI8*, size_t), const Bytes& body) {
        (w->*answer)(body.v.data(), body.v.size());
    }
    // Hides the base version and empties the notice texts after reading them, so each call returns
    // just what was raised since the one before. Without a notice window there is nothing to
    // empty.
    std::vector<std::string> Notices() {
        std::vector<std::string> out = ActionFixture::Notices();
        if (auto* n = Notify()) n->clTexts.clear();
        return out;
    }

    CNPrivateTradeDlg* w = nullptr;
};

TEST_F(TradeWindowTest, StartTradeSetsTheTitleTheLabelsAndTheLimitsText) {
    EXPECT_STREQ(w->m_szTitle, "Bob (30)");
    EXPECT_EQ(w->GetPartner(), kPartner);
    EXPECT_EQ(w->GetTradeIndex(), 3);
    EXPECT_EQ(w->GetTradeKey(), 9);
    EXPECT_STREQ(w->GetPartnerName(), "Bob");
    EXPECT_TRUE(w->IsOpen());
    // The limits text fills the money limit in twice, which needs every occurrence of its token
    // replaced and not just the first.
    EXPECT_STREQ(w->GetNoticeBox()->GetText(), "money 100,000,000, stock 5000, again 100,000,000");
    EXPECT_STREQ(dynamic_cast<CStaticText*>(w->GetController(CNPrivateTradeDlg::ID_LABEL_PARTNER))->GetText(), "t2330");
    EXPECT_STREQ(w->GetExplainBox(CNPrivateTradeDlg::SIDE_OWN)->GetText(), " ");
    EXPECT_FALSE(w->GetController(CNPrivateTradeDlg::ID_PAGE4)->IsShown());
    EXPECT_FALSE(w->GetController(CNPrivateTradeDlg::ID_COMMUNITY)->IsShown());  // country switch 90 off
}

TEST_F(TradeWindowTest, AnInvalidStartLeavesTheWindowAndAMissingAccountIdOnlyNamesIt) {
    // SetUp has already started a trade, so the window is destroyed and created afresh to have one
    // without a partner. The old pointer is dead after that, which is why w is fetched again.
    client->DestroyInterface(w);
    client->CreateInterface(CNPrivateTradeDlg::kIndex, false);
    w = Window();
    // Each of these three starts breaks one condition: partner 0, trade index 0, then watch mode.
    // After all three the partner is still 0 and the title still the default one.
    w->StartTrade(0, 30, "Bob", "bob@x", 3, 9);
    w->StartTrade(kPartner, 30, "Bob", "bob@x", 0, 9);
    client->bWatchMode = true;
    w->StartTrade(kPartner, 30, "Bob", "bob@x", 3, 9);
    client->bWatchMode = false;
    EXPECT_EQ(w->GetPartner(), 0);
    EXPECT_STREQ(w->m_szTitle, "Trade");

    // An empty account id stops the start halfway: the title already names the partner, but the
    // trade index stays 0 and the window does not count as open.
    w->StartTrade(kPartner, 30, "Bob", "", 3, 9);
    EXPECT_STREQ(w->m_szTitle, "Bob (30)");
    EXPECT_EQ(w->GetTradeIndex(), 0);
    EXPECT_FALSE(w->IsOpen());
}

TEST_F(TradeWindowTest, QueuedRecordsBecomeTheirRequestsThroughThePump) {
    const cltItem sword = Item(kSword, 3);
    Person().clHorseInfo.siCurrentHorseIndex = 1;
    Person().clHorseInfo.clHorse[1].siHorseType = 2;
    // The 8 bytes each of the nine bodies begins with: the partner, then the trade index 3 and the
    // key 9 that the trade was started with.
    auto head = [] { return Bytes().Put(SI32{kPartner}).Put(SI16{3}).Put(SI16{9}); };
    struct Case {
        const char* name;
        std::function<void()> queue;
        UI16 type;
        Bytes body;
    };
    const std::vector<Case> cases = {
        {"end", [this] { w->QueueCancel(); }, 5404, head()},
        {"item", [&] { w->QueueAddItem(20, sword, 2); }, 5406,
         head().Put(SI16{20}).Zero(2).Raw(&sword, sizeof sword).Put(SI32{2})},
        {"remove",
         [this] {
             // A removal needs a selected row, so an item is first put on the own side at index 4.
             // It is the only row, hence row 0, yet the request has to carry the item's index 4
             // and not the row number.
             Offer(&CNPrivateTradeDlg::OnItemSet, ItemBody(kMe, 4, Item(kSword, 1)));
             w->GetList(CNPrivateTradeDlg::SIDE_OWN)->SetSelectIndex(0);
             w->QueueRemove();
         },
         5408, head().Put(SI16{CNPrivateTradeDlg::ENTRY_ITEM}).Put(SI16{4})},
        {"money", [this] { w->QueueMoney("1,234"); }, 5412, head().Put(SI64{1234})},
        {"stock", [this] { w->QueueStock(5, 70); }, 5414, head().Put(SI32{5}).Put(SI32{70})},
        {"house", [this] { w->QueueHouse(6, 2); }, 5416, head().Put(SI32{6}).Put(SI32{2})},
        {"horse", [this] { w->QueueHorse(1); }, 5418, head().Put(SI16{1}).Zero(2)},
        {"accept", [this] { w->QueueAccept(); }, 5420, head().Put(SI16{0}).Zero(2)},
        {"withdraw", [this] { w->QueueCancelAccept(); }, 5422, head()},
    };
    // All nine records are queued before the pump runs once. The second loop therefore also proves
    // that they leave in the order they came and that one pass takes one record; a tenth pass
    // finds nothing.
    for (const Case& c : cases) c.queue();
    for (const Case& c : cases) EXPECT_EQ(PumpOnce(), testsupport::Message(c.type, c.body)) << c.name;
    EXPECT_TRUE(PumpOnce().empty());
}

TEST_F(TradeWindowTest, TheQueueHoldsThirtyRecordsAndDropsTheThirtyFirst) {
    // The limit is 30 records. The 31st call is dropped without disturbing those already waiting,
    // so exactly 30 messages come out afterwards.
    for (int i = 0; i < 31; ++i) w->QueueCancel();
    EXPECT_EQ(w->GetQueuedCount(), 30);
    int sent = 0;
    while (!PumpOnce().empty()) ++sent;
    EXPECT_EQ(sent, 30);
    w->QueueCancel();  // the nodes are free again
    EXPECT_EQ(w->GetQueuedCount(), 1);
}

TEST_F(TradeWindowTest, AnswersChangeTheOwnersSide) {
    // The body is built per owner, so the same answer can be aimed at either side; changed tells
    // whether a side now holds what the answer carried.
    struct Case {
        const char* name;
        void (CNPrivateTradeDlg::*answer)(const UI8*, size_t);
        Bytes (*body)(SI32 owner);
        bool (*changed)(const cltPrivateTradeSide& side);
    };
    const Case cases[] = {
        {"item", &CNPrivateTradeDlg::OnItemSet, [](SI32 o) { return ItemBody(o, 2, Item(kSword, 4)); },
         [](const cltPrivateTradeSide& s) { return s.clItem[2].siUnique == kSword && s.clItem[2].siItemNum == 4; }},
        {"money", &CNPrivateTradeDlg::OnMoneySet, [](SI32 o) { return Bytes().Put(o).Zero(4).Put(SI64{777}); },
         [](const cltPrivateTradeSide& s) { return s.siMoney == 777; }},
        {"house", &CNPrivateTradeDlg::OnHouseSet,
         [](SI32 o) { return Bytes().Put(o).Put(SI32{6}).Put(SI32{2}).Zero(4).Put(SI64{900}).Zero(8); },
         [](const cltPrivateTradeSide& s) {
             SI64 fee = 0;
             // The contract is held as raw bytes with the fee in its first eight, so it is copied
             // out rather than read through a cast pointer.
             std::memcpy(&fee, s.uiHouseContract, sizeof fee);
             return s.siHouseVillage == 6 && s.siHouseUnit == 2 && fee == 900;
         }},
        {"stock", &CNPrivateTradeDlg::OnStockSet, [](SI32 o) { return Bytes().Put(o).Put(SI32{5}).Put(SI32{70}); },
         [](const cltPrivateTradeSide& s) { return s.siStockVillage == 5 && s.siStockAmount == 70; }},
        {"horse", &CNPrivateTradeDlg::OnHorseSet, [](SI32 o) { return HorseBody(o, 2, "Swift"); },
         [](const cltPrivateTradeSide& s) { return s.siHorseIndex == 2 && std::string(reinterpret_cast<const char*>(s.uiHorse) + 2) == "Swift"; }},
    };
    for (const Case& c : cases) {
        // The partner's id selects the partner side and any other owner the player's own, so each
        // answer is run once for each.
        for (SI32 owner : {kPartner, kMe}) {
            SCOPED_TRACE(testing::Message() << c.name << " " << owner);
            const SI32 side = owner == kPartner ? CNPrivateTradeDlg::SIDE_PARTNER : CNPrivateTradeDlg::SIDE_OWN;
            w->Side(0).Reset();
            w->Side(1).Reset();
            // The other list may still show the row of an earlier pass, since only the sides are
            // reset here. Its count is therefore noted before the answer and compared after it,
            // not expected to be zero.
            const SI16 otherRows = w->GetList(1 - side)->GetRowCount();
            Offer(c.answer, c.body(owner));
            EXPECT_TRUE(c.changed(w->Side(side)));
            // The same check on the opposite side catches an answer that lands on both sides or on
            // the wrong one.
            EXPECT_FALSE(c.changed(w->Side(1 - side)));
            EXPECT_EQ(w->GetList(side)->GetRowCount(), 1);  // refilled from the side
            EXPECT_EQ(w->GetList(1 - side)->GetRowCount(), otherRows);
        }
    }
}

TEST_F(TradeWindowTest, RemovalsAndClearsEmptyTheirEntry) {
    // Money, two items and a horse make four rows, so every kind of entry removed below really was
    // there.
    Offer(&CNPrivateTradeDlg::OnMoneySet, Bytes().Put(SI32{kPartner}).Zero(4).Put(SI64{500}));
    Offer(&CNPrivateTradeDlg::OnItemSet, ItemBody(kPartner, 1, Item(kSword, 1)));
    Offer(&CNPrivateTradeDlg::OnItemSet, ItemBody(kPartner, 3, Item(kShield, 1)));
    Offer(&CNPrivateTradeDlg::OnHorseSet, HorseBody(kPartner, 0, "Swift"));
    EXPECT_EQ(w->GetList(CNPrivateTradeDlg::SIDE_PARTNER)->GetRowCount(), 4);
    // The first number after the owner is the kind of entry, the second its position: kind 0
    // clears the money, kind 1 the item at the given index, and kind 4 the horse. The second item
    // goes by the separate clearing answer instead, which carries only an index.
    Offer(&CNPrivateTradeDlg::OnEntryRemoved, Bytes().Put(SI32{kPartner}).Put(SI16{0}).Put(SI16{0}));
    Offer(&CNPrivateTradeDlg::OnEntryRemoved, Bytes().Put(SI32{kPartner}).Put(SI16{1}).Put(SI16{1}));
    Offer(&CNPrivateTradeDlg::OnItemCleared, Bytes().Put(SI32{kPartner}).Put(SI16{3}).Zero(2));
    Offer(&CNPrivateTradeDlg::OnEntryRemoved, Bytes().Put(SI32{kPartner}).Put(SI16{4}).Put(SI16{0}));
    const cltPrivateTradeSide& s = w->Side(CNPrivateTradeDlg::SIDE_PARTNER);
    EXPECT_EQ(s.siMoney, 0);
    EXPECT_EQ(s.clItem[1].siUnique, 0);
    EXPECT_EQ(s.clItem[3].siUnique, 0);
    // No horse is marked by -1, because 0 is a valid horse index.
    EXPECT_EQ(s.siHorseIndex, -1);
    EXPECT_EQ(w->GetList(CNPrivateTradeDlg::SIDE_PARTNER)->GetRowCount(), 0);
    // a body cut short, or stock of a village without a name, changes nothing
    Offer(&CNPrivateTradeDlg::OnMoneySet, Bytes().Put(SI32{kPartner}).Zero(4).Put(SI32{5}));
    Offer(&CNPrivateTradeDlg::OnStockSet, Bytes().Put(SI32{kPartner}).Put(SI32{77}).Put(SI32{10}));
    EXPECT_EQ(s.siMoney, 0);
    EXPECT_EQ(s.siStockVillage, 0);
}

TEST_F(TradeWindowTest, AChangeDisablesAcceptUntilMoreThan3000MsHavePassed) {
    At(10000);
    w->Action();
    EXPECT_TRUE(AcceptEnabled());
    Offer(&CNPrivateTradeDlg::OnStockSet, Bytes().Put(SI32{kPartner}).Put(SI32{77}).Put(SI32{10}));
    EXPECT_TRUE(AcceptEnabled());  // stock of a village without a name is no change
    // The change is stamped with the clock value 10000 and disables the button at once, without
    // waiting for the next Action.
    Offer(&CNPrivateTradeDlg::OnMoneySet, Bytes().Put(SI32{kPartner}).Zero(4).Put(SI64{5}));
    EXPECT_FALSE(AcceptEnabled());
    // 13000 - 10000 is exactly 3000, which is not yet more than the wait, so the button stays off;
    // one millisecond later, at 13001, the next Action turns it on.
    At(13000);
    w->Action();
    EXPECT_FALSE(AcceptEnabled());
    At(13001);
    w->Action();
    EXPECT_TRUE(AcceptEnabled());
}

TEST_F(TradeWindowTest, AnOwnClickNeeds1000MsSinceTheLastChangeAndAnAcceptHoldsUntilWithdrawn) {
    At(20000);
    Offer(&CNPrivateTradeDlg::OnMoneySet, Bytes().Put(SI32{kMe}).Zero(4).Put(SI64{5}));
    // 20999 - 20000 = 999 ms is too soon and the click is dropped without a record. At 21000 the
    // 1000 ms are reached and it counts, unlike the 3000 ms of the button, which have to be
    // exceeded.
    At(20999);
    w->OnEvent(EVENT_BUTTON_CLICKED, CNPrivateTradeDlg::ID_ACCEPT, nullptr);
    EXPECT_EQ(w->GetQueuedCount(), 0);
    At(21000);
    // The handler is called directly and applies its own 1000 ms rule. The 3000 ms that keep the
    // button disabled are not part of that check.
    w->OnEvent(EVENT_BUTTON_CLICKED, CNPrivateTradeDlg::ID_ACCEPT, nullptr);
    ASSERT_EQ(w->GetQueuedCount(), 1);
    sPrivateTradeAction a;
    ASSERT_TRUE(w->PopPendingRequest(&a));
    EXPECT_EQ(a.siCode, 5050);

    // The answers, not the click, put the window into the accepted state: the click only queued a
    // record, and the button's text changes here.
    w->OnAccepted();
    EXPECT_EQ(w->GetAcceptCounter(), 1);
    EXPECT_STREQ(w->GetAcceptButton()->GetText(), "t3902");
    w->OnPartnerAccepted();
    EXPECT_EQ(w->GetAcceptCounter(), 2);
    // 70 seconds after the last change the waiting time is long over, so what keeps the button off
    // is the standing accept alone.
    At(90000);
    w->Action();
    EXPECT_FALSE(AcceptEnabled());  // still accepted
    w->OnEvent(EVENT_BUTTON_CLICKED, CNPrivateTradeDlg::ID_ACCEPT, nullptr);
    ASSERT_TRUE(w->PopPendingRequest(&a));
    EXPECT_EQ(a.siCode, 5055);  // a click while accepted withdraws

    // The partner taking back the accept also ends the player's own accepted state, and as the
    // wait has run out the button is usable again at once.
    w->OnPartnerAcceptCancelled();
    EXPECT_FALSE(w->IsAccepted());
    EXPECT_TRUE(AcceptEnabled());
    EXPECT_STREQ(w->GetAcceptButton()->GetText(), "t3412");
    w->OnAcceptCancelled();
    // The counter goes up with every accept and every withdrawal, from 2 to 4 over the two
    // cancels. It counts events and must not be read as the number of accepts standing.
    EXPECT_EQ(w->GetAcceptCounter(), 4);
    EXPECT_FALSE(AcceptEnabled());
    EXPECT_STREQ(w->GetStatusLine()->GetText(), "t3897");
}

TEST_F(TradeWindowTest, RemovingARowNamesItsEntryAndTheMoneyRowIsRefused) {
    Offer(&CNPrivateTradeDlg::OnMoneySet, Bytes().Put(SI32{kMe}).Zero(4).Put(SI64{500}));
    Offer(&CNPrivateTradeDlg::OnItemSet, ItemBody(kMe, 0, Item(kSword, 1)));
    Offer(&CNPrivateTradeDlg::OnItemSet, ItemBody(kMe, 1, Item(kShield, 2)));
    Offer(&CNPrivateTradeDlg::OnHorseSet, HorseBody(kMe, 0, "Swift"));
    CListBox* own = w->GetList(CNPrivateTradeDlg::SIDE_OWN);
    // The rows are the money, the two items in index order, then the horse. Row numbers and item
    // indexes therefore differ: row 2 is the shield at index 1.
    ASSERT_EQ(own->GetRowCount(), 4);
    EXPECT_STREQ(own->GetText(0, 0), "500 gold");
    EXPECT_STREQ(own->GetText(3, 0), "Swift");

    own->SetSelectIndex(2);
    w->OnEvent(EVENT_BUTTON_CLICKED, CNPrivateTradeDlg::ID_REMOVE, nullptr);
    sPrivateTradeAction a;
    ASSERT_TRUE(w->PopPendingRequest(&a));
    EXPECT_EQ(a.siCode, 5002);
    EXPECT_EQ(a.siPosition, CNPrivateTradeDlg::ENTRY_ITEM);
    // For an item, siValueE carries its index on the side, here 1, although row 2 was selected.
    EXPECT_EQ(a.siValueE, 1);
    EXPECT_EQ(own->GetRowCount(), 0);  // refilled by the answer

    // The click emptied the list but not the side, so this answer brings all the rows back and row
    // 0 is the money again.
    Offer(&CNPrivateTradeDlg::OnHorseSet, HorseBody(kMe, 0, "Swift"));
    own->SetSelectIndex(0);
    w->OnEvent(EVENT_BUTTON_CLICKED, CNPrivateTradeDlg::ID_REMOVE, nullptr);
    // The money row queues nothing and raises a notice instead.
    EXPECT_FALSE(w->PopPendingRequest(&a));
    EXPECT_EQ(Notices(), std::vector<std::string>{"t2350/t2351"});
}

TEST_F(TradeWindowTest, MoneyIsReadWithoutCommasAndHeldToTheLimit) {
    struct Case {
        const char* text;
        SI64 queued;  // 0: nothing
        std::vector<std::string> notices;
    };
    // The limit itself, 100,000,000, still goes through, and one more is refused with a notice.
    // Zero, an empty text and a negative number are dropped silently.
    const Case cases[] = {
        {"1,234", 1234, {"t2359/t2360"}},
        {"0", 0, {}},
        {"", 0, {}},
        {"-5", 0, {}},
        {"100,000,000", 100000000, {"t2359/t2360"}},
        {"100,000,001", 0, {"t2358/at most 100000000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        w->QueueMoney(c.text);
        sPrivateTradeAction a;
        if (c.queued) {
            ASSERT_TRUE(w->PopPendingRequest(&a));
            SI64 money = 0;
            // The 64-bit amount is read from byte 16 of the record by copying its bytes, which
            // works whatever fields the record declares there.
            std::memcpy(&money, reinterpret_cast<const UI8*>(&a) + 16, sizeof money);
            EXPECT_EQ(money, c.queued);
        }
        // After a valid amount this second pop shows that one call queues one record; after a
        // refused one it shows that nothing was queued.
        EXPECT_FALSE(w->PopPendingRequest(&a));
        EXPECT_EQ(Notices(), c.notices);
    }
}

TEST_F(TradeWindowTest, AnAcceptWithAHorseOfferedAndItsBagsFilledIsRefused) {
    Offer(&CNPrivateTradeDlg::OnHorseSet, HorseBody(kMe, 0, "Swift"));
    // Slot 54 stands for the bags that come with the horse: while an item lies there the horse
    // cannot be given away, and the accept is refused with a notice.
    Person().clCharItem.clItem[54].InitUnique(kSword);
    w->QueueAccept();
    sPrivateTradeAction a;
    EXPECT_FALSE(w->PopPendingRequest(&a));
    EXPECT_EQ(Notices(), std::vector<std::string>{"t2132/t2133"});
    Person().clCharItem.clItem[54].Init();
    // With the slot emptied the same call succeeds, although the horse was set at this very clock
    // value. The 1000 ms rule belongs to the button's handler and not to QueueAccept.
    w->QueueAccept();
    EXPECT_TRUE(w->PopPendingRequest(&a));
}

TEST_F(TradeWindowTest, TheWindowsButtonsShowHelpAskForThePageOrEndTheTrade) {
    for (auto [button, text] : {std::pair{CNPrivateTradeDlg::ID_HELP, "t2322"}, {CNPrivateTradeDlg::ID_HELP_ACCEPT, "t2326"},
                                {CNPrivateTradeDlg::ID_HELP_REMOVE, "t2324"}}) {
        w->OnEvent(EVENT_BUTTON_CLICKED, button, nullptr);
        EXPECT_STREQ(w->GetNoticeBox()->GetText(), text);
    }
    // The request for the partner's page is sent at once and does not pass through the trade
    // queue, so TakeSent sees it without a run of the pump.
    w->OnEvent(EVENT_BUTTON_CLICKED, CNPrivateTradeDlg::ID_COMMUNITY, nullptr);
    EXPECT_EQ(TakeSent(), (std::vector<std::vector<UI8>>{testsupport::Message(6003, Bytes().Put(SI32{kPartner}).Zero(20))}));
    w->OnEvent(EVENT_BUTTON_CLICKED, 0, nullptr);  // the close button only asks for the end
    sPrivateTradeAction a;
    ASSERT_TRUE(w->PopPendingRequest(&a));
    EXPECT_EQ(a.siCode, 5000);
    // The window has to outlive the end of the pass, because a trade ends only with the server's
    // answer; until then the click has merely queued code 5000.
    EndPass();
    EXPECT_EQ(Window(), w);
}

TEST_F(TradeWindowTest, ASelectedRowIsExplainedInItsSidesBox) {
    Offer(&CNPrivateTradeDlg::OnMoneySet, Bytes().Put(SI32{kPartner}).Zero(4).Put(SI64{1234567}));
    Offer(&CNPrivateTradeDlg::OnStockSet, Bytes().Put(SI32{kPartner}).Put(SI32{6}).Put(SI32{70}));
    CListBox* partner = w->GetList(CNPrivateTradeDlg::SIDE_PARTNER);
    ASSERT_EQ(partner->GetRowCount(), 2);
    // The row's colour depends on the amount, so it is compared with the colour the client gives
    // for the same sum.
    EXPECT_EQ(partner->GetItem(0, 0)->clrText[0], cltClient::GetColorByMoney(1234567));
    partner->SetSelectIndex(0);
    w->OnEvent(EVENT_LISTBOX_SELECTION, CNPrivateTradeDlg::ID_PARTNER_LIST, nullptr);
    EXPECT_STREQ(w->GetExplainBox(CNPrivateTradeDlg::SIDE_PARTNER)->GetText(), "1,234,567 gold");
    partner->SetSelectIndex(1);
    w->OnEvent(EVENT_LISTBOX_SELECTION, CNPrivateTradeDlg::ID_PARTNER_LIST, nullptr);
    EXPECT_STREQ(w->GetExplainBox(CNPrivateTradeDlg::SIDE_PARTNER)->GetText(), "Gull: 70");
    // Only the box of the list that was clicked changes; the own side keeps the single blank it
    // was started with.
    EXPECT_STREQ(w->GetExplainBox(CNPrivateTradeDlg::SIDE_OWN)->GetText(), " ");
}

// The 5426 body: result, stock received and given, houses received and given, horse slot and record.
Bytes EndBody(SI16 result, SI16 horseSlot) {
    cltHorse horse;
    horse.siHorseType = 4;
    std::memcpy(horse.szName, "Gift", 5);
    // The runs of zeros keep the record's alignment: the contract with its 64-bit fee starts at
    // byte 32, the house given at 48 and the horse record at 60. A field added or dropped here
    // moves everything behind it.
    return Bytes()
        .Put(result)
        .Zero(2)
        .Put(SI32{5})   // stock received in village 5
        .Put(SI32{50})  // now held
        .Put(SI32{8})   // stock given from village 8
        .Put(SI32{0})   // nothing left
        .Put(SI32{6})   // house received in village 6
        .Put(SI32{2})
        .Zero(4)
        .Put(SI64{900})
        .Put(SI32{3})
        .Zero(4)
        .Put(SI32{9})  // house given in village 9
        .Put(SI32{1})
        .Put(horseSlot)
        .Zero(2)
        .Raw(&horse, sizeof horse);
}

// Gives the player what EndBody takes away, namely stock in village 8 and a house in village 9,
// plus stock in village 4 that no answer mentions and a current horse in slot 0. Entries 2 and up
// stay free for stock received.
class TradeDoneTest : public TradeWindowTest {
protected:
    void SetUp() override {
        TradeWindowTest::SetUp();
        SetHolding(0, 8, 30);
        SetHolding(1, 4, 10);
        cltRentContract contract;
        ASSERT_TRUE(Person().clRentHouse.Set(1, 9, 1, &contract));
        Person().clHorseInfo.siCurrentHorseIndex = 0;
        Person().clHorseInfo.clHorse[0].siHorseType = 1;
    }
    void SetHolding(SI32 i, SI32 village, SI32 amount) {
        // Holdings are raw entries of 16 bytes with the village in the first four and the amount
        // in the next four, so entry 1 starts at byte 16.
        std::memcpy(Person().clStockAccount.uiHoldings + 16 * i, &village, 4);
        std::memcpy(Person().clStockAccount.uiHoldings + 16 * i + 4, &amount, 4);
    }
    std::pair<SI32, SI32> Holding(SI32 i) {
        SI32 v = 0, a = 0;
        Person().clStockAccount.GetHolding(i, v, a);
        return {v, a};
    }
    void Done(const Bytes& body) {
        w->OnTradeDone(body.v.data(), body.v.size());
        // The window is removed at the end of the pass, not inside OnTradeDone. After this call w
        // may point to a window that is gone, so the tests ask Window() instead.
        EndPass();
    }
};

TEST_F(TradeDoneTest, TheExchangeChangesStockHousesAndHorseAndTheWindowGoes) {
    // Slot 2 is copied beforehand to prove that the received record really replaced what was in
    // it.
    const cltHorse before = Person().clHorseInfo.clHorse[2];
    Done(EndBody(1, 2));
    EXPECT_EQ(Holding(0), std::make_pair(0, 0));    // given away: cleared below 1
    EXPECT_EQ(Holding(1), std::make_pair(4, 10));   // untouched
    EXPECT_EQ(Holding(2), std::make_pair(5, 50));   // the first free entry
    EXPECT_EQ(Person().clRentHouse.Find(9, 1, 1), nullptr);
    const cltRentHouse* got = Person().clRentHouse.Find(6, 1, 2);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->clContract.siRentFee, 900);
    // The received horse goes into the slot the answer names, and that slot becomes the current
    // one.
    EXPECT_EQ(Person().clHorseInfo.siCurrentHorseIndex, 2);
    EXPECT_EQ(Person().clHorseInfo.clHorse[2].siHorseType, 4);
    EXPECT_STREQ(Person().clHorseInfo.clHorse[2].szName, "Gift");
    EXPECT_NE(std::memcmp(&before, &Person().clHorseInfo.clHorse[2], sizeof before), 0);
    EXPECT_EQ(Window(), nullptr);
}

TEST_F(TradeDoneTest, StockReceivedGoesIntoTheVillagesOwnEntry) {
    // Village 5 already has an entry holding 20. The answer's 50 is the new total and not an
    // addition, so the entry ends at 50 and not 70.
    SetHolding(3, 5, 20);
    Done(EndBody(1, -1));
    EXPECT_EQ(Holding(3), std::make_pair(5, 50));
    // Entry 2 is free and comes first, yet it stays empty: an entry of the same village is
    // preferred to a free one.
    EXPECT_EQ(Holding(2), std::make_pair(0, 0));
    EXPECT_EQ(Person().clHorseInfo.siCurrentHorseIndex, 0);  // no horse change
}

TEST_F(TradeDoneTest, AHorseSlotOutsideTheFiveKeepsTheCurrentHorseWhichTakesTheRecord) {
    const struct {
        SI16 current;
        bool written;
    } kCases[] = {{3, true}, {0, true}, {-1, false}, {5, false}};
    // The answer names slot 7, while valid slots run from 0 to 4. With current slot 3 or 0 the
    // record is written there; with -1 or 5 there is no valid slot at all and it is dropped.
    for (const auto& c : kCases) {
        // Done closes the window on each pass, so every pass after the first needs a new trade.
        if (!Window()) w = OpenTrade();
        ASSERT_NE(w, nullptr);
        Person().clHorseInfo.siCurrentHorseIndex = c.current;
        const cltPersonHorseInfo before = Person().clHorseInfo;
        Done(EndBody(1, 7));
        cltPersonHorseInfo& after = Person().clHorseInfo;
        EXPECT_EQ(after.siCurrentHorseIndex, c.current);
        if (c.written) {
            EXPECT_STREQ(after.clHorse[c.current].szName, "Gift") << c.current;
            // The one slot that was allowed to change is put back from the copy, so the comparison
            // below covers all the other horses and the current index.
            after.clHorse[c.current] = before.clHorse[c.current];
        }
        EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0) << "no other horse changes: " << c.current;
        EXPECT_EQ(Window(), nullptr);
    }
}

TEST_F(TradeDoneTest, AResultOtherThanOneChangesNothingAndStillCloses) {
    // The whole person record is compared byte by byte, so a change to stock, houses or horses
    // would show even though the body is otherwise a complete exchange.
    const cltPersonInfo before = Person();
    Done(EndBody(0, 2));
    EXPECT_EQ(std::memcmp(&before, &Person(), sizeof before), 0);
    EXPECT_EQ(Window(), nullptr);
}

TEST_F(TradeDoneTest, TheCancelClosesTheWindowWithBothAcceptsStanding) {
    // Two standing accepts must not hold the window open: the cancel closes it from any state of
    // the accept.
    w->OnAccepted();
    w->OnPartnerAccepted();
    w->OnTradeCancelled();
    EndPass();
    EXPECT_EQ(Window(), nullptr);
}

}  // namespace
