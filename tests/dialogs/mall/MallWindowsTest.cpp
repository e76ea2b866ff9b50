// The mall's smaller windows: the buy window's checks and count, the second password, the present
// window and its confirmation, the storage with its button and give-status dialog, and the period
// list.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "NLib/ServiceArea.h"
#include "common/records/ItemTypeNumbers.h"
#include "dialogs/mall/itemmall/BuyWindows.h"
#include "dialogs/mall/itemmall/CNItemMallProductDlg.h"
#include "dialogs/mall/itemmall/ItemMallStorage.h"
#include "dialogs/mall/itemmall/PresentWindows.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CMsgBoxDlg.h"
#include "tests/dialogs/mall/MallFixture.h"

namespace malltest {
namespace {

using testsupport::Bytes;

// Drives the mall's smaller windows the way a player and the server would: the tests open a
// window, pass it button events, message box answers or server responses, then look at its state
// and at the bytes collected in client->sent. The fixtures build on each other: MallWindowsTest
// writes the layouts and registers three items, while PresentTest and StorageTest add helpers for
// a recipient and for stored items. Message contents are checked by offset, where At counts from
// behind a five-byte header and raw data() access adds the 5 itself. The service area has to be
// set before the step that depends on it.
constexpr SI32 kHat = 23000, kDress = 23100, kRing = 23300;

class MallWindowsTest : public MallFixture {
protected:
    // The base fixture comes first because the layouts and items go into what it sets up. The
    // layouts must exist before a test opens a window.
    void SetUp() override {
        MallFixture::SetUp();
        // The list holds pointers because an initializer list cannot hold references. A window
        // newly used in these tests needs its layout added here.
        for (const sMallLayout* l : {&CNBuyWindowDlg::Layout(), &CNBuySecondWindowDlg::Layout(), &CNPresentWindowDlg::Layout(),
                                     &CNPresentInfoWindowDlg::Layout(), &CNItemMallDlg::Layout(),
                                     &CNItemMallManager1Dlg::Layout(), &CNItemMallGiveStatusDlg::Layout(),
                                     &CNItemMallProductDlg::Layout()})
            WriteMallLayout(*l);
        // The type decides the path when an item is taken from the storage: the ring is requested
        // at once, while the hat first asks for status points.
        AddItem(kHat, ITEMTYPE_HAT);
        AddItem(kDress, ITEMTYPE_DRESS);
        AddItem(kRing, ITEMTYPE_RING);
    }
    // Opens the window and forgets what was sent up to then, so a test counts only its own
    // messages. T must be the class that belongs to the index, since the caller names both.
    template <class T>
    T* OpenAs(SI16 index) {
        client->CreateInterface(index, false);
        client->sent.clear();
        return client->GetDialogAs<T>(index);
    }
    // Returns the notices so far and empties the list, so the next call reports only newer ones.
    // Without a notice window there is nothing to empty.
    std::vector<std::string> TakeNotices() {
        auto out = Notices();
        if (Notify()) Notify()->clTexts.clear();
        return out;
    }
    // Opens the buy window for one hat product. The price is for a single piece, and the window's
    // count multiplies it.
    CNBuyWindowDlg* Buy(SI32 key, SI32 price, SI32 balance) {
        auto* d = OpenAs<CNBuyWindowDlg>(DLG_BUYWINDOW);
        d->SetProduct(Product(key, {kHat}, price));
        d->SetBalance(balance, 0, false);
        return d;
    }
};

// Each refusing case breaks one condition: an empty count box, key 0, price 0, or a balance one
// short of the cost. The last case has exactly the cost and passes.
TEST_F(MallWindowsTest, TheBuyChecksRefuseInOrderAndAnEqualBalancePasses) {
    struct Case {
        const char* box;
        SI32 key, price, count, balance;
        const char* notice;  // null: the confirmation is asked
    } cases[] = {
        {"", 5, 100, 1, 1000, "t5945/t5947"},  {"1", 0, 100, 1, 1000, "t5945/t5948"},
        {"1", 5, 0, 1, 1000, "t5945/t5949"},
        {"1", 5, 100, 3, 299, "t5945/t5950"},  {"1", 5, 100, 3, 300, nullptr},
    };
    for (const Case& c : cases) {
        auto* d = Buy(c.key, c.price, c.balance);
        ASSERT_NE(d, nullptr);
        // The count starts at 1, so a case with count 3 takes two steps. At 100 apiece the cost is
        // 300, which refuses 299 and accepts 300.
        for (SI32 i = 1; i < c.count; ++i) d->ChangeCount(1);
        // The box reads "1" even in the cases with count 3. The refusal at 299 therefore shows
        // that the cost follows the count kept by ChangeCount and not this text.
        d->Get<CEditBox>(CNBuyWindowDlg::ID_COUNT)->SetText(c.box);
        if (!*c.box) d->Get<CEditBox>(CNBuyWindowDlg::ID_COUNT)->Clear();
        // Drops notices raised during the preparation, so the comparison below sees just what the
        // click caused.
        TakeNotices();
        d->OnEvent(EVENT_BUTTON_CLICKED, CNBuyWindowDlg::ID_BUY);
        if (c.notice) {
            EXPECT_EQ(TakeNotices(), std::vector<std::string>{c.notice}) << c.notice;
            EXPECT_EQ(BoxOf(d), nullptr);
        } else {
            const CMsgBoxDlg* box = BoxOf(d);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->GetRequest().siKind, 1);
        }
        // Holds for refused and accepted cases alike: the click at most opens the confirmation,
        // and the buy message waits for its answer.
        EXPECT_TRUE(client->sent.empty());
        // Closing the window gives the next case a new one that starts again from count 1.
        client->DestroyInterface(d);
    }
}

TEST_F(MallWindowsTest, TheCountStaysWithinOneToTenAndTheUSAEditionHasNoButtons) {
    auto* d = Buy(5, 100, 5000);
    // Twelve presses from 1 would reach 13, so the last three must have no effect. The total
    // follows the count: 10 times 100 is shown as "1,000".
    for (int i = 0; i < 12; ++i) d->OnEvent(EVENT_BUTTON_CLICKED, CNBuyWindowDlg::ID_PLUS);
    EXPECT_EQ(d->GetCount(), 10);
    EXPECT_EQ(d->TextOf(CNBuyWindowDlg::ID_TOTAL), "1,000");
    for (int i = 0; i < 12; ++i) d->OnEvent(EVENT_BUTTON_CLICKED, CNBuyWindowDlg::ID_MINUS);
    EXPECT_EQ(d->GetCount(), 1);
    client->DestroyInterface(d);
    // The area changes between the two windows, so the second one is built under the USA setting.
    client->uiServiceArea = ConstServiceArea_USA;
    d = Buy(5, 100, 5000);
    EXPECT_FALSE(d->GetControl(CNBuyWindowDlg::ID_PLUS)->IsShown());
    // The event goes straight to the window although the button is hidden, which shows that the
    // handler itself ignores it in this area.
    d->OnEvent(EVENT_BUTTON_CLICKED, CNBuyWindowDlg::ID_PLUS);
    EXPECT_EQ(d->GetCount(), 1);
}

TEST_F(MallWindowsTest, OKSendsTheBuyAndTheChineseEditionAsksTheSecondPassword) {
    auto* d = Buy(5, 100, 1000);
    sItemMallProduct flagged = Product(5, {kHat}, 100);
    flagged.bBuyFlag = 1;
    d->SetProduct(flagged);
    // Raises the count from 1 to 2, the number expected in the message. The flag set on the
    // product travels as the last byte.
    d->ChangeCount(1);
    // Stands for pressing OK in the confirmation, without opening the box first.
    d->RetMsgBox(true, 0, nullptr, 0);
    ASSERT_EQ(client->sent.size(), 1u);
    const auto& m = client->sent[0];
    // Five header bytes and 72 of content. The content has the key at 0, the count at 4, the price
    // at 8, a text at 12, the password at 62 and the flag at 71.
    EXPECT_EQ(m.size(), 77u);
    EXPECT_EQ(At<SI32>(m, 0), 5);
    EXPECT_EQ(At<SI32>(m, 4), 2);
    EXPECT_EQ(At<SI32>(m, 8), 100);
    EXPECT_STREQ(reinterpret_cast<const char*>(m.data() + 5 + 12), "P5");
    EXPECT_EQ(m[5 + 62], 0);  // no second password
    EXPECT_EQ(m[5 + 71], 1);
    EXPECT_TRUE(Gone(DLG_BUYWINDOW));

    // In this area the same OK opens the password window instead of sending. The message list is
    // empty again because Buy opens its window through OpenAs.
    client->uiServiceArea = ConstServiceArea_China;
    d = Buy(7, 100, 1000);
    d->RetMsgBox(true, 0, nullptr, 0);
    EXPECT_TRUE(client->sent.empty());
    EXPECT_NE(client->GetDialog(DLG_BUYWINDOW), nullptr);  // stays open
    auto* second = client->GetDialogAs<CNBuySecondWindowDlg>(DLG_BUYSECONDWINDOW);
    ASSERT_NE(second, nullptr);
    auto* password = second->Get<CEditBox>(CNBuySecondWindowDlg::ID_PASSWORD);
    // Twelve characters go in and eight arrive. The password occupies offsets 62 to 70, so eight
    // characters and the terminating zero end just before the flag at 71.
    password->SetText("123456789012");
    second->OnEvent(EVENT_BUTTON_CLICKED, CNBuySecondWindowDlg::ID_SEND);
    ASSERT_EQ(client->sent.size(), 1u);
    const auto& b = client->sent[0];
    EXPECT_EQ(At<SI32>(b, 0), 7);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data() + 5 + 62)), "12345678");
    EXPECT_EQ(b[5 + 71], 0);
    EXPECT_TRUE(Gone(DLG_BUYSECONDWINDOW));
}

TEST_F(MallWindowsTest, VariantsSkipKeysOfOneOrLessAndTheFirstIsChosen) {
    auto* d = Buy(5, 100, 1000);
    // Four bytes are far less than the full answer, so the window must keep its product 5 instead
    // of reading past the data.
    Dispatch(GAMEMSG_RESPONSE_NEWITEMMALL_PRODUCTINFO, Bytes().Put<SI32>(1));  // cut: nothing
    EXPECT_EQ(d->GetProductKey(), 5);
    sMsgNewItemMallProductInfo info{};
    info.siResult = 1;
    info.clProduct[0] = Product(21, {kHat}, 300);
    // Key 1 counts as no variant even with a price of 999. Its place shows "0", and the third
    // variant stays in the third place with "500" instead of moving up.
    info.clProduct[1] = Product(1, {kHat}, 999);
    info.clProduct[2] = Product(23, {kHat}, 500);
    Dispatch(GAMEMSG_RESPONSE_NEWITEMMALL_PRODUCTINFO, Bytes().Raw(&info, sizeof info));
    // The answer replaces the product the window was opened with: key 5 at 100 becomes key 21 at
    // 300.
    EXPECT_EQ(d->GetProductKey(), 21);
    EXPECT_EQ(d->GetPrice(), 300);
    EXPECT_EQ(d->TextOf(CNBuyWindowDlg::ID_VARIANTPRICE1 + 1), "0");
    EXPECT_EQ(d->TextOf(CNBuyWindowDlg::ID_VARIANTPRICE1 + 2), "500");
}

class PresentTest : public MallWindowsTest {
protected:
    // Opens the present window for product 9. No recipient is confirmed yet, so tests that send
    // call Recipient afterwards.
    CNPresentWindowDlg* Present(SI32 price, SI32 balance, SI32 eventMoney) {
        auto* d = OpenAs<CNPresentWindowDlg>(DLG_PRESENTWINDOW);
        d->SetProduct(Product(9, {kHat}, price), balance, eventMoney);
        return d;
    }
    // Plays the server's answer to a name check, where result 1 confirms the recipient and 0
    // refuses. The kind 2, the name "Ann" and the text "n3" come back later in the present
    // message.
    void Recipient(SI32 result) {
        sMsgNewItemMallCheckName m{};
        m.siResult = result;
        m.uiKind = 2;
        std::strcpy(m.szName, "Ann");
        std::strcpy(m.szText1, "n2");
        std::strcpy(m.szText2, "n3");
        Dispatch(GAMEMSG_RESPONSE_NEWITEMMALL_CHECKNAME, Bytes().Raw(&m, sizeof m));
    }
};

TEST_F(PresentTest, TheRecipientIsAskedAndOnlyAConfirmedOneEnablesSending) {
    auto* d = Present(150, 100, 50);
    // 21 characters are refused without a request, while 20 are still asked for. The name field
    // has 20 bytes, so one of those 20 characters gives way to the terminator and 19 arrive.
    d->Get<CEditBox>(CNPresentWindowDlg::ID_NAMEBOX)->SetText(std::string(21, 'a').c_str());
    d->OnEvent(EVENT_BUTTON_CLICKED, CNPresentWindowDlg::ID_CHECKNAME);
    EXPECT_TRUE(client->sent.empty());
    d->Get<CEditBox>(CNPresentWindowDlg::ID_NAMEBOX)->SetText(std::string(20, 'b').c_str());
    d->OnEvent(EVENT_BUTTON_CLICKED, CNPresentWindowDlg::ID_CHECKNAME);
    ASSERT_EQ(client->sent.size(), 1u);
    // Five header bytes, two for the selection and 20 for the name.
    EXPECT_EQ(client->sent[0].size(), 27u);
    EXPECT_EQ(At<SI16>(client->sent[0], 0), 1);  // the selection + 1
    EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(client->sent[0].data() + 7)), 19u);  // cut, terminated
    Recipient(0);
    EXPECT_FALSE(d->GetControl(CNPresentWindowDlg::ID_SEND)->IsEnabled());
    Recipient(1);
    EXPECT_TRUE(d->GetControl(CNPresentWindowDlg::ID_SEND)->IsEnabled());
    EXPECT_EQ(d->TextOf(CNPresentWindowDlg::ID_RECIPIENT), "Ann");
}

TEST_F(PresentTest, TheJapaneseChannelBoxStartsAtThePlayersOwnChannel) {
    client->uiServiceArea = ConstServiceArea_Japan;
    const struct {
        const char* account;
        SI16 selected;
    } cases[] = {{"ann@RB", 1}, {"ann@LD", 2}, {"ann", 0}, {"ann@CV", 0}};  // channel 5 has no row
    for (const auto& c : cases) {
        SCOPED_TRACE(c.account);
        // The account has to be in place before the window opens, because the channel is already
        // chosen when the test looks at the new window.
        std::snprintf(client->szAccount, sizeof client->szAccount, "%s", c.account);
        auto* d = OpenAs<CNPresentWindowDlg>(DLG_PRESENTWINDOW);
        ASSERT_NE(d, nullptr);
        auto* channel = d->Get<CComboBox>(CNPresentWindowDlg::ID_CHANNEL);
        EXPECT_EQ(channel->GetCount(), 4);
        EXPECT_EQ(channel->m_siSelected, c.selected);
        client->DestroyInterface(d);
    }
}

TEST_F(PresentTest, TheBudgetAddsTheEventMoneyOutsideChina) {
    // The budget is 100 plus 50, so a price of 151 is one too much and 150 is just covered.
    auto* d = Present(151, 100, 50);
    Recipient(1);
    d->OnEvent(EVENT_BUTTON_CLICKED, CNPresentWindowDlg::ID_SEND);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{"t6127/t5950"});
    EXPECT_NE(client->GetDialog(DLG_PRESENTWINDOW), nullptr);
    // Only the price changes on the open window. The recipient confirmed above stays valid, as
    // "Ann" in the final message shows.
    d->SetProduct(Product(9, {kHat}, 150), 100, 50);
    d->Get<CEditBox>(CNPresentWindowDlg::ID_MESSAGE)->SetText("hello");
    d->OnEvent(EVENT_BUTTON_CLICKED, CNPresentWindowDlg::ID_SEND);
    EXPECT_TRUE(Gone(DLG_PRESENTWINDOW));
    auto* info = client->GetDialogAs<CNPresentInfoWindowDlg>(DLG_PRESENTINFOWINDOW);
    ASSERT_NE(info, nullptr);
    EXPECT_STREQ(info->GetPresent().szMessage, "hello");
    // Sending from the present window only swaps it for the confirmation. The request leaves after
    // the second send button.
    EXPECT_TRUE(client->sent.empty());
    info->OnEvent(EVENT_BUTTON_CLICKED, CNPresentInfoWindowDlg::ID_SEND);
    ASSERT_EQ(client->sent.size(), 1u);
    const auto& m = client->sent[0];
    // Five header bytes and 320 of content: the text "n3" at 0, the product key at 20, the message
    // at 32, the kind at 282 and the name at 284.
    EXPECT_EQ(m.size(), 325u);
    EXPECT_STREQ(reinterpret_cast<const char*>(m.data() + 5), "n3");
    EXPECT_EQ(At<SI32>(m, 20), 9);
    EXPECT_STREQ(reinterpret_cast<const char*>(m.data() + 5 + 32), "hello");
    EXPECT_EQ(At<SI16>(m, 282), 2);
    EXPECT_STREQ(reinterpret_cast<const char*>(m.data() + 5 + 284), "Ann");
    EXPECT_TRUE(Gone(DLG_PRESENTINFOWINDOW));
}

TEST_F(PresentTest, ClosingTheConfirmationSendsNothingAndChinaGoesThroughThePassword) {
    auto* d = Present(100, 1000, 0);
    Recipient(1);
    d->OnEvent(EVENT_BUTTON_CLICKED, CNPresentWindowDlg::ID_SEND);
    auto* info = client->GetDialogAs<CNPresentInfoWindowDlg>(DLG_PRESENTINFOWINDOW);
    ASSERT_NE(info, nullptr);
    // Event id 0 closes the confirmation, and the present is dropped without a request.
    info->OnEvent(EVENT_BUTTON_CLICKED, 0);
    EXPECT_TRUE(client->sent.empty());
    client->uiServiceArea = ConstServiceArea_China;
    d = Present(100, 1000, 0);
    Recipient(1);
    d->OnEvent(EVENT_BUTTON_CLICKED, CNPresentWindowDlg::ID_SEND);
    // Send is called directly here. The password window opens in its present mode, which tells it
    // what to send once the password is given.
    client->GetDialogAs<CNPresentInfoWindowDlg>(DLG_PRESENTINFOWINDOW)->Send();
    auto* second = client->GetDialogAs<CNBuySecondWindowDlg>(DLG_BUYSECONDWINDOW);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetMode(), CNBuySecondWindowDlg::MODE_PRESENT);
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(PresentTest, TheLengthTextTurnsToTheWarningColourAbove200) {
    auto* d = Present(100, 1000, 0);
    auto* message = d->Get<CEditBox>(CNPresentWindowDlg::ID_MESSAGE);
    message->SetText(std::string(200, 'x').c_str());
    // The colour is worked out in Action, so it must run after the text changes. 200 characters
    // are still normal and 201 give the warning.
    d->Action();
    EXPECT_NE(d->GetControl(CNPresentWindowDlg::ID_LENGTH)->m_uiTextColor, CNPresentWindowDlg::kLongMessageColour);
    message->SetText(std::string(201, 'x').c_str());
    d->Action();
    EXPECT_EQ(d->GetControl(CNPresentWindowDlg::ID_LENGTH)->m_uiTextColor, CNPresentWindowDlg::kLongMessageColour);
}

class StorageTest : public MallWindowsTest {
protected:
    // Fills the player's storage directly, as a server answer would leave it. The count is the
    // whole storage's total and may exceed the items given, so paging tests can pass an empty
    // list.
    void Store(SI32 count, SI32 page, std::initializer_list<std::pair<SI32, SI32>> items) {
        cltItemMallBox& box = Person().clItemMall;
        box.Init();
        SI32 i = 0;
        for (auto [unique, number] : items) {
            box.clItem[i].InitUnique(unique);
            box.clItem[i].siItemNum = static_cast<SI16>(number);
            // Gives each item a value that differs from its slot: slot 0 gets 100, slot 1 gets
            // 101. A message that mixed up the two would be noticed.
            box.siValue[i] = 100 + i;
            ++i;
        }
        box.siPage[0] = count;
        box.siPage[1] = page;
    }
};

TEST_F(StorageTest, PagesCountEightItemsEach) {
    // Eight items fill one page, the ninth opens a second, and an empty storage still counts as
    // one page.
    for (auto [stored, pages] : {std::pair{8, 1}, {9, 2}, {0, 1}}) {
        Store(stored, 1, {});
        auto* d = OpenAs<CNItemMallManager1Dlg>(DLG_ITEMMALLMANAGER1);
        d->ShowStorage();
        EXPECT_EQ(d->GetPageCount(), pages) << stored;
        EXPECT_EQ(d->GetControl(CNItemMallManager1Dlg::ID_NEXT)->IsEnabled(), pages > 1);
        client->DestroyInterface(d);
    }
}

TEST_F(StorageTest, NextAsksAtMostOnceASecond) {
    Store(20, 1, {});
    auto* d = OpenAs<CNItemMallManager1Dlg>(DLG_ITEMMALLMANAGER1);
    // The clock is set by hand: 999 after the first request is too early, and 1000 is enough.
    // Twenty items make three pages, so page 2 exists.
    client->CurrentClock = 5000;
    d->OnEvent(EVENT_BUTTON_CLICKED, CNItemMallManager1Dlg::ID_NEXT);
    client->CurrentClock = 5999;
    d->OnEvent(EVENT_BUTTON_CLICKED, CNItemMallManager1Dlg::ID_NEXT);
    ASSERT_EQ(SentTypes(), std::vector<UI16>{GAMEMSG_REQUEST_ITEMMALLITEMLIST});
    EXPECT_EQ(At<SI32>(client->sent[0], 0), 2);
    client->CurrentClock = 6000;
    d->OnEvent(EVENT_BUTTON_CLICKED, CNItemMallManager1Dlg::ID_NEXT);
    EXPECT_EQ(client->sent.size(), 2u);
}

TEST_F(StorageTest, TakingMoreThanStoredIsRefusedAndAPlainItemIsSent) {
    Store(2, 1, {{kRing, 3}, {kHat, 1}});
    auto* d = OpenAs<CNItemMallManager1Dlg>(DLG_ITEMMALLMANAGER1);
    d->SelectStorage(0);
    // The ring's stack holds 3, so asking for 5 is refused before a confirmation opens.
    d->Get<CEditBox>(CNItemMallManager1Dlg::ID_COUNT)->SetText("5");
    TakeNotices();
    d->OnEvent(EVENT_BUTTON_CLICKED, CNItemMallManager1Dlg::ID_TAKE);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{"/t3877"});
    EXPECT_EQ(BoxOf(d), nullptr);
    d->Get<CEditBox>(CNItemMallManager1Dlg::ID_COUNT)->SetText("1");
    d->OnEvent(EVENT_BUTTON_CLICKED, CNItemMallManager1Dlg::ID_TAKE);
    const CMsgBoxDlg* box = BoxOf(d);
    ASSERT_NE(box, nullptr);
    // Three 32-bit numbers travel through the box: the item's value, the amount and the slot, here
    // 100, 1 and 0.
    ASSERT_EQ(box->GetDataLength(), 12);
    // a short answer or a slot off the page sends nothing
    UI8 data[12];
    std::memcpy(data, box->GetData(), sizeof data);
    // Eight bytes lack the slot. The next answer is long enough but names slot 8, while a page has
    // slots 0 to 7.
    d->RetMsgBox(true, 0, data, 8);
    const SI32 badSlot[3] = {100, 1, 8};
    d->RetMsgBox(true, 0, reinterpret_cast<UI8*>(const_cast<SI32*>(badSlot)), 12);
    EXPECT_TRUE(client->sent.empty());
    d->RetMsgBox(true, 0, data, 12);
    ASSERT_EQ(client->sent.size(), 1u);
    const auto& m = client->sent[0];
    // Five header bytes and 104 of content. The last twelve bytes, from offset 92, hold the six
    // status values that the hat test checks.
    EXPECT_EQ(m.size(), 109u);
    EXPECT_EQ(At<SI32>(m, 0), 100);
    EXPECT_EQ(At<SI32>(m, 4), 0);
    EXPECT_EQ(At<SI16>(m, 8), kRing);
    EXPECT_EQ(At<SI16>(m, 10), 1);
}

TEST_F(StorageTest, AHatAsksForStatusPointsSentInTheirOrder) {
    Store(1, 1, {{kHat, 1}});
    auto* d = OpenAs<CNItemMallManager1Dlg>(DLG_ITEMMALLMANAGER1);
    // Written by hand in the layout the confirmation carries: value 100, amount 1, slot 0.
    const SI32 data[3] = {100, 1, 0};
    d->RetMsgBox(true, 0, reinterpret_cast<UI8*>(const_cast<SI32*>(data)), 12);
    EXPECT_TRUE(client->sent.empty());
    auto* g = client->GetDialogAs<CNItemMallGiveStatusDlg>(DLG_ITEMMALLGIVESTATUS);
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->IsShown());
    using G = CNItemMallGiveStatusDlg;
    // A press moves five of the ten points, so OK finds five left and asks the player to spend
    // them. Agreeing to that question sends nothing.
    g->OnEvent(EVENT_BUTTON_CLICKED, G::ID_PLUS1 + G::DEX);
    g->OnEvent(EVENT_BUTTON_CLICKED, G::ID_OK);  // points left
    ASSERT_NE(BoxOf(g), nullptr);
    EXPECT_STREQ(BoxOf(g)->GetRequest().szText, "t6110");
    g->RetMsgBox(true, G::kSpendAll, nullptr, 0);
    EXPECT_TRUE(client->sent.empty());
    g->OnEvent(EVENT_BUTTON_CLICKED, G::ID_PLUS1 + G::LUK);
    g->OnEvent(EVENT_BUTTON_CLICKED, G::ID_PLUS1 + G::LUK);  // no points left: nothing
    EXPECT_EQ(g->GetValue(G::DEX), 5);
    EXPECT_EQ(g->GetValue(G::LUK), 5);
    EXPECT_EQ(g->GetBonus(), 0);
    g->OnEvent(EVENT_BUTTON_CLICKED, G::ID_MINUS1 + G::STR);  // none to take back
    EXPECT_EQ(g->GetBonus(), 0);
    // Only this answer sends the request, which carries the hat together with the chosen points.
    g->RetMsgBox(true, G::kConfirm, nullptr, 0);
    ASSERT_EQ(client->sent.size(), 1u);
    const auto& m = client->sent[0];
    EXPECT_EQ(At<SI16>(m, 8), kHat);
    const SI16 expected[6] = {0, 5, 0, 0, 0, 5};  // strength, dexterity, magic, vitality, hand, luck
    // The values are two bytes apart, so dexterity lies at 94 and luck at 102.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(At<SI16>(m, 92 + 2 * i), expected[i]) << i;
}

TEST_F(StorageTest, PlusAndMinusMoveFivePoints) {
    using G = CNItemMallGiveStatusDlg;
    auto* g = OpenAs<G>(DLG_ITEMMALLGIVESTATUS);
    // Ten points last for two presses, and the third changes nothing. Value and bonus together
    // stay at ten, also after Minus.
    for (int i = 0; i < 3; ++i) g->Plus(G::STR);
    EXPECT_EQ(g->GetValue(G::STR), 10);
    EXPECT_EQ(g->GetBonus(), 0);
    g->Minus(G::STR);
    EXPECT_EQ(g->GetValue(G::STR), 5);
    EXPECT_EQ(g->GetBonus(), 5);
}

TEST_F(StorageTest, TheMallButtonBlinksWhileItemsWaitAndOpensTheStorage) {
    Dispatch(GAMEMSG_RESPONSE_ITEMMALLEXISTENCE, Bytes().Put<SI32>(1));
    auto* button = client->GetDialogAs<CNItemMallDlg>(DLG_ITEMMALL);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->IsBlinking());
    std::vector<SI16> frames;
    // The picture changes at each Action while items wait, beginning with frame 1.
    for (int i = 0; i < 3; ++i) {
        button->Action();
        frames.push_back(button->GetControl(CNItemMallDlg::ID_BUTTON)->m_siImageFrame);
    }
    EXPECT_EQ(frames, (std::vector<SI16>{1, 0, 1}));
    EXPECT_EQ(button->m_uiActionInterval, 200u);
    client->sent.clear();
    button->OnEvent(EVENT_BUTTON_CLICKED, CNItemMallDlg::ID_BUTTON);
    // The second click sends no further request, and the storage window is still there afterwards.
    button->OnEvent(EVENT_BUTTON_CLICKED, CNItemMallDlg::ID_BUTTON);
    ASSERT_EQ(SentTypes(), std::vector<UI16>{GAMEMSG_REQUEST_ITEMMALLITEMLIST});
    EXPECT_EQ(At<SI32>(client->sent[0], 0), 1);
    EXPECT_NE(client->GetDialog(DLG_ITEMMALLMANAGER1), nullptr);
    client->SetItemMallFlag(false);  // the frame step's copy
    EXPECT_FALSE(button->IsBlinking());
}

TEST_F(StorageTest, TheChineseEditionBuildsNoMallButton) {
    client->uiServiceArea = ConstServiceArea_China;
    // The flag is still stored for the player in this area. Only the button is left out.
    Dispatch(GAMEMSG_RESPONSE_ITEMMALLEXISTENCE, Bytes().Put<SI32>(1));
    EXPECT_EQ(client->GetDialog(DLG_ITEMMALL), nullptr);
    EXPECT_EQ(Person().clItemMall.uiFlag, 1);
}

TEST_F(MallWindowsTest, ThePeriodListRanksAndPagesTheMallItems) {
    for (SI32 u : {kHat, kDress, kRing}) items->GetItemInfo(u)->uiAtb |= ITEMINFOATB_ITEMMALL;
    // Empties the slots first, so the list can hold nothing but the items put in below.
    for (SI32 slot = 0; slot < 80; ++slot) Person().clCharItem.clItem[slot].Init();
    auto put = [this](SI32 slot, SI32 unique, bool started) {
        cltItem& item = Person().clCharItem.clItem[slot];
        item.InitUnique(unique);
        item.uiDateUseDay = 3;
        // A start date marks the period as running. The commas keep the three assignments under
        // the one condition.
        if (started) item.uiDateYear = 24, item.uiDateMonth = 2, item.uiDateDay = 27;
    };
    put(20, kHat, false);
    put(21, kDress, true);
    put(22, kHat, true);
    put(23, kRing, true);
    put(24, kRing, false);
    put(25, kDress, false);
    put(26, kRing, false);
    Person().clCharItem.clItem[26].uiDateUseDay = 0;  // no period: not listed
    auto* d = OpenAs<CNItemMallProductDlg>(DLG_ITEMMALLPRODUCT);
    std::vector<std::pair<SI32, bool>> order;
    for (const cltItem& item : d->GetItems()) order.push_back({item.siUnique, item.uiDateYear != 0});
    // Running periods come before unstarted ones, and each group goes hat, dress, ring. Slot order
    // does not matter: the hat in slot 22 precedes the dress in slot 21.
    EXPECT_EQ(order, (std::vector<std::pair<SI32, bool>>{
                         {kHat, true}, {kDress, true}, {kRing, true}, {kHat, false}, {kDress, false}, {kRing, false}}));
    // Six items at five rows a page leave one for page 2, so its first row is filled and its
    // second is empty.
    EXPECT_EQ(d->GetPageCount(), 2);
    EXPECT_EQ(d->TextOf(CNItemMallProductDlg::ID_PAGE), "1/2");
    d->OnEvent(EVENT_BUTTON_CLICKED, CNItemMallProductDlg::ID_NEXT);
    EXPECT_EQ(d->GetPage(), 2);
    EXPECT_FALSE(d->TextOf(CNItemMallProductDlg::ID_ROW1).empty());
    EXPECT_TRUE(d->TextOf(CNItemMallProductDlg::ID_ROW1 + 1).empty());
    SI32 y = 0, m = 0, day = 0;
    // Three days from 27 February 2024 pass through the 28th and the leap day to 1 March.
    CNItemMallProductDlg::EndDate(2024, 2, 27, 3, &y, &m, &day);
    EXPECT_EQ((std::vector<SI32>{y, m, day}), (std::vector<SI32>{2024, 3, 1}));
}

}  // namespace
}  // namespace malltest
