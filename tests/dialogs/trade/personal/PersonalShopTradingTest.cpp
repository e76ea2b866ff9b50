// The personal shop's set-up and trades: the checks of each registration, the cancel that moves
// entries up, the start with its refusals and its request, the stop, and a visitor's three trades
// with their records, their limits and the mini home request.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/records/DialogIndexMenus.h"
#include "common/characters/cltCharClient.h"
#include "common/items/cltItemInfo.h"
#include "common/protocol/Msg7000PersonalShop.h"
#include "tests/dialogs/trade/personal/PersonalShopFixture.h"

namespace {

using pshoptest::ShopDlg;
using pshoptest::PersonalShopFixture;
using testsupport::Bytes;

class PersonalShopTradingTest : public PersonalShopFixture {
protected:
    void SetUp() override {
        PersonalShopFixture::SetUp();
        // Drops the errors recorded during set-up, so that they are not taken for errors of the
        // test itself.
        platform::TakeRecordedErrors();
    }
    // The buy order's item chosen by its type and name.
    void ChooseBuyItem(SI32 type, const char* name) {
        // The type goes first and with true, so that the dialog reacts and offers the names of
        // that type; the name is then looked up in the refreshed list. If no row carries the type,
        // the earlier choice stays.
        CComboBox* types = w->Get<CComboBox>(ShopDlg::ID_ITEM_TYPE);
        for (SI16 row = 0; row < types->GetCount(); ++row)
            if (types->GetItemData(row) == type) types->SetCurSel(row, true);
        CComboBox* names = w->Get<CComboBox>(ShopDlg::ID_ITEM_NAME);
        names->SetCurSel(names->FindItem(name), false);
    }
    // Types count and price and presses on to the dialog's registration. The name hides the
    // fixture's Register for item types, so within this class a call means this one. Since Type
    // raises no event, the typed price limit does not interfere.
    bool Register(const std::string& count, const std::string& price) {
        Type(ShopDlg::ID_AMOUNT, count);
        Type(ShopDlg::ID_PRICE, price);
        return w->RegisterOrTrade();
    }
    // The apple made of one potion each, named as given.
    void MakeApplesFromPotions(const char* name) {
        cltItemInfo* apple = items->GetItemInfo(kApple);
        // One potion per apple makes the greatest number of apples equal to the potions held,
        // which gives the tests a plain figure to check.
        apple->clMaterial[0] = {kPotion, 1};
        std::strncpy(apple->szName, name, sizeof apple->szName - 1);
    }
    void SelectMakeItem(SI16 row) { w->Get<CComboBox>(ShopDlg::ID_MAKE_ITEM)->SetCurSel(row, false); }
    // An expected trade request: the owner, mode and person, the item with a count, the price and the
    // four tail values.
    std::vector<UI8> TradeBody(SI32 mode, cltItem item, SI32 count, SI64 price, SI16 a, SI16 b, SI16 c, SI16 d) {
        // The item comes by value, so setting the count here leaves the shop's record or the
        // inventory alone. The zero byte and the four zero bytes are padding: the person number
        // starts at offset 4, the 84-byte item ends at 92 and the 64-bit price starts at 96. With
        // the tail the body is 112 bytes, and 117 with the 5-byte header.
        item.SetItemNum(count);
        return Bytes()
            .Put<SI16>(kOwnerUnique)
            .Put<UI8>(static_cast<UI8>(mode))
            .Put<UI8>(0)
            .Put<SI32>(kOwnerPerson)
            .Raw(&item, sizeof item)
            .Zero(4)
            .Put<SI64>(price)
            .Put<SI16>(a)
            .Put<SI16>(b)
            .Put<SI16>(c)
            .Put<SI16>(d)
            .v;
    }
};

// One attempt and its outcome. ok stands for three things at once: the return value, the absence
// of the failure sound, and an entry in the record.
struct sRegisterCase {
    const char* count;
    const char* price;
    bool ok;
    const char* message;
};

TEST_F(PersonalShopTradingTest, ABuyOrderTakesTheLimitsAndRefusesOneMore) {
    Open();
    OwnShop(1);
    // The first row sits exactly on both limits and passes; the next two exceed one limit each and
    // get it back in the message. An empty count and a count of zero are told apart: t2210 against
    // t1688.
    const sRegisterCase cases[] = {
        {"10000", "100000000000", true, "buy Potion 10000 100,000,000,000"},
        {"10001", "5", false, "t2211 10000"},
        {"5", "100000000001", false, "t2213 100000000000"},
        {"5", "0", false, "t2212"},
        {"0", "5", false, "t1688"},
        {"", "5", false, "t2210"},
    };
    for (const sRegisterCase& c : cases) {
        SCOPED_TRACE(std::string(c.count) + " at " + c.price);
        // Without clearing, the potion accepted in the first row would make the later ones fail as
        // a second order for the same item.
        w->Record().ClearItems();
        client->sounds.clear();
        ChooseBuyItem(ITEMTYPE_HEAL, "Potion");
        EXPECT_EQ(Register(c.count, c.price), c.ok);
        EXPECT_EQ(Message(), c.message);
        EXPECT_EQ(Failed(), !c.ok);
        EXPECT_EQ(w->Record().clItem[0].siUnique, c.ok ? kPotion : 0);
    }
    // The last row was refused after a clear, so no price may have been left behind.
    EXPECT_EQ(w->Record().siPrice[0], 0);
    // a second order for the same item, and a sixth entry
    ChooseBuyItem(ITEMTYPE_HEAL, "Potion");
    ASSERT_TRUE(Register("3", "7"));
    EXPECT_FALSE(Register("3", "7"));
    EXPECT_EQ(Message(), "t2214");
    // The potion in entry 0 and four swords fill the five entries. The apple is a new item, so the
    // refusal is for lack of room and not for a repeated order.
    for (SI32 i = 1; i < 5; ++i) Entry(i, kSword, 1, 1);
    ChooseBuyItem(ITEMTYPE_FOOD, "Apple");
    EXPECT_FALSE(Register("3", "7"));
    EXPECT_EQ(Message(), "t2216");
    // no item chosen: the failure sound and an empty line
    w->Get<CComboBox>(ShopDlg::ID_ITEM_NAME)->SetCurSel(-1, false);
    EXPECT_FALSE(Register("3", "7"));
    EXPECT_EQ(Message(), "");
}

TEST_F(PersonalShopTradingTest, ASellEntryComesFromTheSelectedSlotAtMostItsCount) {
    Put(15, kPotion, 10000);
    Put(16, kApple, 3);
    Open();
    OwnShop(2);
    SelectInventory(15);
    // Selecting a slot puts its whole count into the amount box.
    EXPECT_STREQ(w->Get<CEditBox>(ShopDlg::ID_AMOUNT)->GetText(), "10000");
    EXPECT_FALSE(Register("10", "0"));
    EXPECT_EQ(Message(), "t2212");
    // Both values are the greatest allowed, and the slot holds exactly that many.
    EXPECT_TRUE(Register("10000", "100000000000"));
    EXPECT_EQ(Message(), "sell Potion 10000 100,000,000,000");
    // The entry remembers slot 15. That is how the next attempt, with another count and price, is
    // still known to offer the same slot.
    EXPECT_EQ(w->Record().siItemValue[0], 15);
    EXPECT_TRUE(w->IsRecordChanged());
    EXPECT_FALSE(Register("1", "5"));  // the slot is taken
    EXPECT_EQ(Message(), "t2214");
    SelectInventory(16);
    // Four are asked of a slot that holds three; the sale is refused, not cut down to three.
    EXPECT_FALSE(Register("4", "5"));
    EXPECT_EQ(Message(), "t2217");
    // The shop text still names the potion after the apple was refused.
    EXPECT_NE(std::string(w->Get<CEditBox>(ShopDlg::ID_EXPLAIN)->GetText()).find("Potion"), std::string::npos);
}

TEST_F(PersonalShopTradingTest, AMakeEntryTakesPriceZeroKeepsA64BitPriceAndNeverReadsItsComboText) {
    Put(15, kPotion, 7);
    MakeApplesFromPotions("Hi-Apple");
    Open();
    OwnShop(3);
    CComboBox* combo = w->Get<CComboBox>(ShopDlg::ID_MAKE_ITEM);
    ASSERT_EQ(combo->GetCount(), 1);
    // Seven potions at one per apple allow seven; the number in brackets is part of the row's
    // text, not of the item's name.
    EXPECT_STREQ(combo->GetItemText(0), "Hi-Apple (7)");
    SelectMakeItem(0);
    Type(ShopDlg::ID_HAND, "2000");
    Type(ShopDlg::ID_SKILL, "100");
    // One more than the potions allow is refused, with the greatest number in the message.
    EXPECT_FALSE(Register("8", "1"));
    EXPECT_EQ(Message(), "t2221 7");
    // A make entry may cost nothing, whereas a sell entry at price 0 is refused with t2212.
    EXPECT_TRUE(Register("7", "0"));
    EXPECT_EQ(Message(), "make Hi-Apple 7 0 2000 100");
    EXPECT_EQ(w->Record().clItem[0].siUnique, kApple);

    w->Record().ClearItems();
    // 100 skill points were accepted above; 101 is the first value refused.
    Type(ShopDlg::ID_SKILL, "101");
    EXPECT_FALSE(Register("1", "5"));
    EXPECT_EQ(Message(), "t2227 100");
    Type(ShopDlg::ID_SKILL, "3");
    // 3000000000 is above 2147483647, so a price that passed through a signed 32-bit value on its
    // way would come out as -1294967296.
    ASSERT_TRUE(Register("2", "3000000000"));
    EXPECT_EQ(w->Record().siPrice[0], 3000000000LL);
    EXPECT_EQ(w->Record().siValue1, 2000);
    EXPECT_EQ(w->Record().siValue2, 3);

    // started, the request carries the whole price and the points
    Put(16, ShopDlg::kShopTicket, 1);
    // StartShop only asks; the request goes out when RetMsgBox brings the answer true. Clearing
    // the sent messages in between makes sure the one checked comes from that answer.
    w->StartShop();
    ASSERT_EQ(Box() ? Box()->siShown : 0, 1);
    client->sent.clear();
    w->RetMsgBox(true, 0, nullptr, 0);
    const auto sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    // 5 bytes of header and 672 of body. The shop record starts 8 bytes into the body; within it
    // the prices are at 464 and the two point values at 544 and 546.
    ASSERT_EQ(sent[0].size(), 677u);
    const std::vector<UI8> body = Body(sent[0]);
    SI64 price = 0;
    SI16 hand = 0, skill = 0;
    std::memcpy(&price, body.data() + 8 + 464, 8);
    std::memcpy(&hand, body.data() + 8 + 544, 2);
    std::memcpy(&skill, body.data() + 8 + 546, 2);
    EXPECT_EQ(price, 3000000000LL);
    EXPECT_EQ(hand, 2000);
    EXPECT_EQ(skill, 3);
}

TEST_F(PersonalShopTradingTest, ASecondSpecialItemIsRefusedAndTheItemCountsOne) {
    Put(20, ShopDlg::kSealedPremiumTicket, 1);
    cltItem& sword = Put(21, kSword, 1);
    sword.uiDateYear = 26;
    sword.uiDateMonth = 1;
    sword.uiDateDay = 2;
    cltItem& second = Put(22, kSword, 1);
    // Copies item, count and date, so slot 22 holds a second activated sword. It would be accepted
    // as the first one was, and what stops it is that the special shop already has its item.
    second = sword;
    Open(true);
    OwnShop(2);
    w->Get<CComboBox>(ShopDlg::ID_KIND)->SetCurSel(ShopDlg::KIND_SPECIAL, true);
    // Choosing the kind puts the ticket in entry 0, so the weapon goes to entry 1.
    ASSERT_EQ(w->Record().clItem[0].siUnique, ShopDlg::kSealedPremiumTicket);
    SelectInventory(21);
    EXPECT_TRUE(Register("1", "900"));
    EXPECT_EQ(Message(), "sell Sword 1 900");
    EXPECT_EQ(w->Record().clItem[1].siItemNum, 1);
    SelectInventory(22);
    EXPECT_FALSE(Register("1", "900"));
    EXPECT_EQ(Message(), "t8186");
    // the cancel button takes the special item off
    w->OnEvent(EVENT_BUTTON_CLICKED, ShopDlg::ID_CANCEL);
    EXPECT_EQ(w->Record().clItem[1].siUnique, 0);
    EXPECT_EQ(w->Record().clItem[0].siUnique, ShopDlg::kSealedPremiumTicket);
}

TEST_F(PersonalShopTradingTest, CancellingTheLastOfThreeKeepsTheOthersAndTheFirstMovesThemUp) {
    Open();
    OwnShop(2);
    auto fill = [this] {
        w->Record().ClearItems();
        Entry(0, kPotion, 1, 10);
        Entry(1, kApple, 2, 20);
        Entry(2, kSword, 3, 30);
        // The slots 15 to 17 give each entry a third value to follow, besides item and price.
        for (SI16 i = 0; i < 3; ++i) w->Record().siItemValue[i] = static_cast<SI16>(15 + i);
    };
    fill();
    // With the last entry gone there is nothing to move up, so the two before it must stay as they
    // are.
    ASSERT_TRUE(w->CancelEntry(2));
    EXPECT_EQ(Message(), "t2230");
    EXPECT_EQ(w->Record().clItem[0].siUnique, kPotion);
    EXPECT_EQ(w->Record().clItem[1].siUnique, kApple);
    EXPECT_EQ(w->Record().clItem[2].siUnique, 0);
    fill();
    // Item, price and slot have to move together: the apple brings 20 and 16 to entry 0, the sword
    // brings 30 to entry 1, and entry 2 is emptied, price included. A price left behind would
    // attach itself to the next item put there.
    ASSERT_TRUE(w->CancelEntry(0));
    EXPECT_EQ(w->Record().clItem[0].siUnique, kApple);
    EXPECT_EQ(w->Record().siPrice[0], 20);
    EXPECT_EQ(w->Record().siItemValue[0], 16);
    EXPECT_EQ(w->Record().clItem[1].siUnique, kSword);
    EXPECT_EQ(w->Record().siPrice[1], 30);
    EXPECT_EQ(w->Record().clItem[2].siUnique, 0);
    EXPECT_EQ(w->Record().siPrice[2], 0);
    // Moving entries up must not disturb the rest of the record, such as the mode.
    EXPECT_EQ(w->Record().siShopMode, 2);
    // The entries are numbered 0 to 4, so 5 is refused with a message.
    EXPECT_FALSE(w->CancelEntry(5));
    EXPECT_EQ(Message(), "t2229");
}

TEST_F(PersonalShopTradingTest, AStartIsRefusedOffShopMapsDuringACampaignAndBeyondTheMoney) {
    Put(16, ShopDlg::kShopTicket, 1);
    client->CreateInterface(DLG_NOTIFYMSG, false);  // the notify window the start button looks for
    Open();
    // off a shop map
    OwnShop(2);
    Entry(0, kPotion, 1, 10);
    SetShopArea(false);
    Click(ShopDlg::ID_START);
    // A notice reads as title and text joined by a slash. The null box shows that the map is
    // checked before the question is asked.
    EXPECT_EQ(Notices(), std::vector<std::string>{"t512/t8282"});
    EXPECT_EQ(Box(), nullptr);
    SetShopArea(true);

    // a buy shop whose orders cost more than the money
    Notify()->clTexts.clear();
    OwnShop(1);
    // 1000 times 1001 is 1001000, just above the player's 1000000.
    Entry(0, kPotion, 1000, 1001);
    Click(ShopDlg::ID_START);
    EXPECT_EQ(Notices(), std::vector<std::string>{"t6083/t6084"});
    EXPECT_EQ(Box(), nullptr);
    // Half of the greatest 64-bit value times 10000 cannot be held. Were the product allowed to
    // wrap, it might come out small or negative and pass as affordable.
    Entry(0, kPotion, 10000, INT64_MAX / 2);  // the product overflows: never affordable
    Notify()->clTexts.clear();
    Click(ShopDlg::ID_START);
    EXPECT_EQ(Notices(), std::vector<std::string>{"t6083/t6084"});

    // during an election campaign
    Notify()->clTexts.clear();
    // 10 times 1000 is well within the money, so this start gets as far as the question.
    Entry(0, kPotion, 10, 1000);
    Click(ShopDlg::ID_START);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(BoxText(), "t2244/t2243 1");
    // The campaign begins between question and answer. The answer must check again, since the
    // state seen when the button was clicked may no longer hold; the dialog stays open and nothing
    // is sent.
    me->clState.uiElectionSpeech = 1;
    w->RetMsgBox(true, 0, nullptr, 0);
    EXPECT_EQ(Notices(), std::vector<std::string>{"t836/t8278"});
    EXPECT_TRUE(client->sent.empty());
    EXPECT_NE(client->GetDialog(ShopDlg::kIndex), nullptr);

    // a good start: 7006 and the dialog goes; the buy shop's orders are the character's to watch,
    // none left of an earlier shop
    me->clState.uiElectionSpeech = 0;
    // A leftover order in entry 3, which the new shop does not use. Copying just the used entries
    // would keep it, and the character would go on watching for it.
    me->clShopData.clItem[3].InitUnique(kPotion);
    me->clShopData.siPrice[3] = 99;
    // The question was not asked again; the dialog accepts a second answer after the refused one.
    w->RetMsgBox(true, 0, nullptr, 0);
    const auto sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 677u);
    EXPECT_EQ(GetPacketType(sent[0].data()), 7006);
    SI16 owner = 0;
    // The body begins with the owner's char unique.
    std::memcpy(&owner, sent[0].data() + kPacketHeaderSize, 2);
    EXPECT_EQ(owner, kMyUnique);
    EXPECT_EQ(me->siShopCheckPending, 1);
    EXPECT_EQ(me->clShopData.clItem[0].siUnique, kPotion);
    EXPECT_EQ(me->clShopData.siPrice[0], 1000);
    EXPECT_EQ(me->clShopData.clItem[3].siUnique, 0);
    EXPECT_EQ(me->clShopData.siPrice[3], 0);
    MainManager<CInterfaceMgr>(client)->ProcessDeletes();
    EXPECT_EQ(client->GetDialog(ShopDlg::kIndex), nullptr);
}

TEST_F(PersonalShopTradingTest, WithoutATicketOrATitleAStartIsRefused) {
    Open(true);
    OwnShop(2);
    Entry(0, kPotion, 1, 10);
    Click(ShopDlg::ID_START);
    // A normal shop needs its ticket too; this refusal goes to the message line, and the question
    // is not asked.
    EXPECT_EQ(Message(), "t2245 1");
    EXPECT_EQ(Box(), nullptr);
    // premium: its own ticket, then a title
    w->Get<CComboBox>(ShopDlg::ID_KIND)->SetCurSel(ShopDlg::KIND_PREMIUM, true);
    // The entry is written again after the change of kind, so the start does not depend on what
    // that change does to the record.
    Entry(0, kPotion, 1, 10);
    Click(ShopDlg::ID_START);
    // The lack of a premium ticket is told in a notice. With the ticket in place the next refusal
    // is the empty title, so the ticket is checked before the title.
    EXPECT_EQ(Notices(), std::vector<std::string>{"t6083/t6617"});
    Put(16, ShopDlg::kPremiumTicket, 1);
    Click(ShopDlg::ID_START);
    EXPECT_EQ(Message(), "t6639");
    Type(ShopDlg::ID_TITLE, "Fine goods");
    Click(ShopDlg::ID_START);
    EXPECT_EQ(BoxText(), "t2244/t2243 1");
    w->RetMsgBox(true, 0, nullptr, 0);
    const auto sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    const std::vector<UI8> body = Body(sent[0]);
    // The title starts at 548 in the record and the premium flag follows at 569, 21 bytes on: room
    // for 20 characters and the closing zero.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(body.data() + 8 + 548)), "Fine goods");
    EXPECT_EQ(body[8 + 569], 1);  // the premium flag travels
}

TEST_F(PersonalShopTradingTest, StopSendsTheOwnersCharUniqueAndClosesTheDialog) {
    Open();
    OwnShop(2, true);
    // Set by hand although this is a sell shop, so the check does not depend on a start having set
    // it. Stopping has to clear both the flag and the watched orders.
    me->siShopCheckPending = 1;  // a buy shop's orders were watched
    me->clShopData.clItem[2].InitUnique(kPotion);
    Click(ShopDlg::ID_STOP);
    EXPECT_EQ(me->siShopCheckPending, 0) << "the stopped shop's money is no longer watched";
    EXPECT_EQ(me->clShopData.clItem[2].siUnique, 0);
    const auto sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    // 5 bytes of header and the 2-byte char unique.
    EXPECT_EQ(sent[0].size(), 7u);
    EXPECT_EQ(GetPacketType(sent[0].data()), 7008);
    EXPECT_EQ(Body(sent[0]), Bytes().Put<SI16>(kMyUnique).v);
    MainManager<CInterfaceMgr>(client)->ProcessDeletes();
    EXPECT_EQ(client->GetDialog(ShopDlg::kIndex), nullptr);
}

TEST_F(PersonalShopTradingTest, AVisitorBuysAtMostWhatTheEntryHoldsAndNeverAnOverflowingCost) {
    Open();
    VisitShop(2);
    // Entry 3 is the only one filled, so it shows as row 0; the request must carry 3, the entry,
    // and not the row.
    Entry(3, kApple, 4, 250);
    w->SetRecord(w->Record());
    w->Action();
    SelectRow(0);
    EXPECT_STREQ(w->Get<CEditBox>(ShopDlg::ID_AMOUNT)->GetText(), "4");
    // The entry holds 4, so 9 is cut down to 4 instead of being refused, and the request carries
    // the 4.
    Type(ShopDlg::ID_AMOUNT, "9");
    ASSERT_TRUE(w->RegisterOrTrade());
    auto sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 117u);
    EXPECT_EQ(GetPacketType(sent[0].data()), 7010);
    EXPECT_EQ(Body(sent[0]), TradeBody(2, w->Record().clItem[3], 4, 250, 3, 0, 0, 0));
    EXPECT_EQ(Message(), "");

    // more than the money, and a price whose product leaves 64 bits
    Type(ShopDlg::ID_AMOUNT, "4");
    // 4 times 300000 is 1200000, above the player's 1000000. The price is changed in the record
    // after the row was selected, so the trade must read it from there.
    w->Record().siPrice[3] = 300000;
    EXPECT_FALSE(w->RegisterOrTrade());
    EXPECT_EQ(Message(), "t2236");
    w->Record().siPrice[3] = INT64_MAX / 3;
    // With the greatest possible money a plain comparison could not refuse; one piece is
    // affordable, but four times a third of the 64-bit maximum overflows, and that alone must stop
    // the trade.
    Person().clIP.siMoney = INT64_MAX;
    EXPECT_FALSE(w->RegisterOrTrade());
    EXPECT_EQ(Message(), "t2236");
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(PersonalShopTradingTest, AVisitorSellsAtMostWhatTheEntryWants) {
    Put(17, kPotion, 50);
    Open();
    VisitShop(1);
    Entry(1, kPotion, 12, 70);
    // No showcase row is chosen: the entry is found from the item in the selected slot.
    SelectInventory(17);
    EXPECT_STREQ(w->Get<CEditBox>(ShopDlg::ID_AMOUNT)->GetText(), "50");
    ASSERT_TRUE(w->RegisterOrTrade());
    auto sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 117u);
    EXPECT_EQ(GetPacketType(sent[0].data()), 7012);
    // The slot holds 50 but the shop wants 12, so 12 are offered. The tail carries entry 1 and
    // inventory slot 17.
    EXPECT_EQ(Body(sent[0]), TradeBody(1, Person().clCharItem.clItem[17], 12, 70, 1, 17, 0, 0));
    // an item the shop does not buy
    Put(18, kApple, 1);
    // The new apple must reach the inventory view before its slot is selected.
    w->Action();
    SelectInventory(18);
    EXPECT_FALSE(w->RegisterOrTrade());
    EXPECT_EQ(Message(), "t2235");
}

TEST_F(PersonalShopTradingTest, AVisitorOrdersFromTheFirstEntryWithThePoints) {
    Open();
    VisitShop(3);
    Entry(0, kApple, 5, 40);
    // For a make shop the first two tail values are these points, where the other trades send the
    // entry and the slot.
    w->Record().siValue1 = 12;
    w->Record().siValue2 = 34;
    w->SetRecord(w->Record());
    w->Action();
    SelectRow(0);
    // 20000 is cut down to the 5 the entry offers. Zero is not raised to one; it is refused with
    // its own message.
    Type(ShopDlg::ID_AMOUNT, "20000");
    ASSERT_TRUE(w->RegisterOrTrade());
    auto sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 117u);
    EXPECT_EQ(GetPacketType(sent[0].data()), 7016);
    EXPECT_EQ(Body(sent[0]), TradeBody(3, w->Record().clItem[0], 5, 40, 12, 34, 0, 0));
    Type(ShopDlg::ID_AMOUNT, "0");
    EXPECT_FALSE(w->RegisterOrTrade());
    EXPECT_EQ(Message(), "t2240");
}

TEST_F(PersonalShopTradingTest, TheMiniHomeButtonAsksForTheOwnersPage) {
    client->SetCountrySwitch(Switch_Puchikomi, true);
    Open();
    VisitShop(2);
    Click(ShopDlg::ID_MINIHOME);
    auto sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 29u);
    EXPECT_EQ(GetPacketType(sent[0].data()), 6003);
    // The char unique travels here as 32 bits, unlike the 16 bits of the shop messages. Twenty
    // zero bytes follow, which makes 24 bytes of body and 29 in all.
    EXPECT_EQ(Body(sent[0]), Bytes().Put<SI32>(kOwnerUnique).Zero(20).v);
}

// A plain TEST, as the record and the start message need neither client nor dialog.
TEST(PersonalShopRecord, TextsThatFillTheirFieldsAreCopiedWithoutReadingPastThem) {
    // every byte set, up to the end of the allocation, so a read past a field's end is caught
    auto raw = std::make_unique<UI8[]>(sizeof(sPersonShopData));
    std::memset(raw.get(), 'A', sizeof(sPersonShopData));
    sPersonShopData source;
    // A second, typed copy that can be changed later, while the heap block stays as filled for the
    // call to Set.
    std::memcpy(static_cast<void*>(&source), raw.get(), sizeof source);
    auto* full = reinterpret_cast<const sPersonShopData*>(raw.get());
    sPersonalShopStartMsg start;
    start.Set(5, *full);
    sPersonShopData sent;
    // The message holds the record as raw bytes, so it is copied into a typed object before its
    // fields are read.
    std::memcpy(static_cast<void*>(&sent), start.uiShop, sizeof sent);
    // The name keeps 19 characters and a closing zero in its 20 bytes; the title keeps 20 before
    // its zero.
    EXPECT_EQ(std::string(sent.szName, 19), std::string(19, 'A'));
    EXPECT_EQ(sent.szName[19], 0);
    EXPECT_EQ(std::string(sent.szTitle), std::string(20, 'A'));
    char text[SHOP_TEXT_SIZE] = {};
    char title[MAX_SHOP_TITLE] = {};
    source.uiTitleFlag = 1;
    // The source title has no closing zero of its own, so GetText must stop at the field's size
    // and end the output itself.
    source.GetText(nullptr, text, title);
    EXPECT_EQ(std::string(title), std::string(20, 'A'));
}

}  // namespace
