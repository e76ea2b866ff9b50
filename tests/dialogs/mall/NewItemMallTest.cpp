// The new item mall window: its opening requests and toggle, the English edition's limits, a page of
// products as answer 6822 gives it, tooltips, the try-on list and preview, tabs, the buy and present
// rules and the balances.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "NLib/CountrySwitches.h"
#include "NLib/ServiceArea.h"
#include "client/cltClient.h"
#include "common/characters/cltHeroImage.h"
#include "common/records/ItemTypeNumbers.h"
#include "interface/CButton.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "tests/dialogs/mall/MallFixture.h"

namespace malltest {
namespace {

using testsupport::Bytes;
using Mall = CNNewItemMallDlg;

// Item numbers the tests put into products. kHatDress is the hat half of a two-part product and
// kHatDress + 1, 23011, its dress half; both must be in a product for it to cover hat and dress
// together.
constexpr SI32 kHat = 23000, kDress = 23100, kMantle = 23200, kHatDress = 23010, kHorse = 5540;

class NewItemMallTest : public MallFixture {
protected:
    // Each number gets its item type before any window opens, because the type decides the place
    // an item takes when tried on: the tests find hats at preview place 11 and dresses at 12.
    void SetUp() override {
        MallFixture::SetUp();
        AddItem(kHat, ITEMTYPE_HAT);
        AddItem(kDress, ITEMTYPE_DRESS);
        AddItem(kMantle, ITEMTYPE_MANTLE);
        AddItem(kHatDress + 1, ITEMTYPE_DRESS);
        AddItem(kHatDress, ITEMTYPE_HAT);
        AddItem(kHorse, ITEMTYPE_ANIMAL);
    }
    // The open window with its opening requests taken.
    Mall* Opened() {
        // The product list and balance requests sent on opening are dropped here, so sent[0] in a
        // test is the first request its own clicks caused.
        Mall* d = Open();
        client->sent.clear();
        return d;
    }
    // Answer 6822 with the products in the first slots.
    void Page(SI32 page, SI32 pages, std::vector<sItemMallProduct> products, SI32 result = 1) {
        // The message is static and keeps its bytes between calls, so it is zeroed and its
        // products are initialised anew each time; otherwise a shorter page would still carry
        // products of the page before. The list must not be longer than clProduct, since the copy
        // loop has no bound of its own.
        static sMsgNewItemMallProductList m;
        std::memset(static_cast<void*>(&m), 0, sizeof m);
        for (sItemMallProduct& p : m.clProduct) p.Init();
        m.siResult = result;
        m.siPage = page;
        m.siPageCount = pages;
        for (size_t i = 0; i < products.size(); ++i) m.clProduct[i] = products[i];
        Dispatch(GAMEMSG_RESPONSE_NEWITEMMALL_PRODUCTLIST, Bytes().Raw(&m, sizeof m));
    }
    // Buttons and pictures reach the dialog as different events: buy, present, page and mode
    // controls go through Click, while tabs, product frames and item pictures go through Press.
    // Both call OnEvent directly, so a disabled or hidden control still gets its event.
    static void Click(Mall* d, SI16 id) { d->OnEvent(EVENT_BUTTON_CLICKED, id); }
    static void Press(Mall* d, SI16 id) { d->OnEvent(EVENT_IMAGESTATIC_LBUTTONDOWN, id); }
    static SI16 Frame(Mall* d, SI16 id) { return d->GetControl(id)->m_siImageFrame; }
    static std::string Text(Mall* d, SI16 id) { return d->GetControl(id)->GetText(); }
    // Collects the first column from top to bottom, so a comparison checks the order of the rows
    // as well as their names.
    std::vector<std::string> Rows(Mall* d) {
        std::vector<std::string> out;
        auto* list = d->Get<CListBox>(Mall::ID_TRYLIST);
        for (SI16 r = 0; r < list->GetRowCount(); ++r) out.emplace_back(list->GetText(r, 0));
        return out;
    }
    // The switch picks between two rules for new players: with limit false the mall itself stays
    // hidden, with limit true it opens and the buy and present buttons refuse.
    void English(bool limit) {
        client->uiServiceArea = ConstServiceArea_English;
        client->SetCountrySwitch(Switch_GlobalItemMall_Limit, limit);
    }
    // The person's start time some days before the server's now.
    void StartedDaysAgo(SI32 days) {
        // The clock is fixed at 20 March 2010 and the days are taken off the day of the month
        // alone, without borrowing from the month. Ten days ago gives 10 March; days has to stay
        // between 0 and 19, as 20 would give day 0.
        platform::SYSTEMTIME now = {};
        now.wYear = 2010, now.wMonth = 3, now.wDay = 20, now.wHour = 12;
        client->serverTime = now;
        platform::SYSTEMTIME start = now;
        start.wDay = static_cast<UI16>(start.wDay - days);
        client->Whole().clPersonStartTime = start;
        // The start time goes in together with its flag, so the client holds it as known.
        client->Whole().bPersonStartTimeSet = true;
    }
    // Offsets count from the end of the 5-byte header: main category at 0, sub category at 4, the
    // code text at 8 and the page at 12, which makes 5 + 16 = 21 bytes. A wrong type ends this
    // helper at once, before the other fields are read, but the calling test runs on.
    void ListRequestIs(const std::vector<UI8>& m, SI32 main, SI32 sub, const char* code, SI32 page) {
        ASSERT_EQ(GetPacketType(m.data()), GAMEMSG_REQUEST_NEWITEMMALL_PRODUCTLIST);
        EXPECT_EQ(m.size(), 21u);
        EXPECT_EQ(At<SI32>(m, 0), main);
        EXPECT_EQ(At<SI32>(m, 4), sub);
        EXPECT_STREQ(reinterpret_cast<const char*>(m.data() + kPacketHeaderSize + 8), code);
        EXPECT_EQ(At<SI32>(m, 12), page);
    }
};

TEST_F(NewItemMallTest, OpeningAsksForTheNewProductsAndTheBalancesAndASecondCreateClosesItAndItsWindows) {
    Mall* d = Open();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(SentTypes(), (std::vector<UI16>{GAMEMSG_REQUEST_NEWITEMMALL_PRODUCTLIST, GAMEMSG_REQUEST_NEWITEMMALL_MYCASH}));
    ListRequestIs(client->sent[0], 0, 0, "N", 1);
    // The balance request is a bare header with no body.
    EXPECT_EQ(client->sent[1].size(), 5u);
    EXPECT_TRUE(d->m_bActionTimer);
    EXPECT_EQ(d->m_uiActionInterval, 1000u);
    EXPECT_FALSE(d->GetControl(Mall::ID_FORWARD)->IsShown());
    EXPECT_FALSE(d->GetControl(Mall::ID_GETITEM)->IsShown());  // outside the Chinese edition

    // The four windows that belong to the mall get simple panels as their classes, so they can be
    // open here without their own layouts or data. Checking that each one exists first gives the
    // later null checks their meaning: the window was closed, not simply never opened.
    for (SI16 index : {SI16{DLG_BUYWINDOW}, SI16{DLG_PRESENTWINDOW}, SI16{DLG_NEWITEMMALLINFO}, SI16{DLG_PRESENTINFOWINDOW}}) {
        DialogClasses().Set(index, {[]() -> CDialogBase* { return new testsupport::RecordingPanel(0); }, nullptr, nullptr});
        client->CreateInterface(index, false);
        ASSERT_NE(client->GetDialog(index), nullptr);
    }
    // Creating the mall while it is open closes it. ProcessDeletes runs before the lookups so that
    // deletions still pending are carried out by then.
    client->CreateInterface(Mall::kIndex, false);
    MainManager<CInterfaceMgr>(client)->ProcessDeletes();
    for (SI16 index : {SI16{Mall::kIndex}, SI16{DLG_BUYWINDOW}, SI16{DLG_PRESENTWINDOW}, SI16{DLG_NEWITEMMALLINFO},
                       SI16{DLG_PRESENTINFOWINDOW}})
        EXPECT_EQ(client->GetDialog(index), nullptr) << index;
}

// English edition with the limit switch off: a new player's mall stays hidden with a notice.
TEST_F(NewItemMallTest, TheEnglishEditionShowsTheMallFromLevel30AfterTheFirstWeek) {
    // Each refused case breaks one rule alone: level 50 after 3 days fails on time, level 29 after
    // 10 days fails on level. The third case sits exactly on the level bound, so 30 itself must
    // pass.
    struct sCase {
        SI32 daysAgo, level;
        bool shown;
        const char* notice;
    } cases[] = {{3, 50, false, "t5614/t8386"}, {10, 29, false, "t5614/t8387"}, {10, 30, true, nullptr}};
    for (const sCase& c : cases) {
        English(false);
        StartedDaysAgo(c.daysAgo);
        SetLevel(c.level);
        // The notice window may not exist before the first notice, hence the null check; texts of
        // the round before are cleared so that each case sees its own.
        if (Notify()) Notify()->clTexts.clear();
        Mall* d = Open();
        // A refused player still gets a dialog object, it is just not shown, so the pointer alone
        // does not tell whether the mall is visible.
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->m_bShow, c.shown) << c.daysAgo << " " << c.level;
        EXPECT_EQ(Notices(), c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
        // The window has to go before the next round, because opening it a second time would close
        // it instead.
        client->DestroyInterface(d);
    }
}

TEST_F(NewItemMallTest, APageShowsPricesEmptySlotsAndTwoDigitPageNumbers) {
    Mall* d = Opened();
    sItemMallProduct a = Product(11, {kHat}, 1234567), b = Product(12, {kDress}, 5), c = Product(13, {kMantle}, 1000);
    // Page 12 of 12 has two different digits, so tens and units cannot be mixed up unnoticed, and
    // it is the last page, where the next arrow must be off.
    Page(12, 12, {a, b, c});
    EXPECT_EQ(Text(d, Mall::ID_PRICE1), "1,234,567");
    EXPECT_EQ(Text(d, Mall::ID_PRICE1 + 1), "5");
    EXPECT_EQ(Text(d, Mall::ID_PRICE1 + 2), "1,000");
    // Three products leave slots 3 to 5 of the page empty: no price text and picture frame 0.
    for (SI16 i = 3; i < 6; ++i) {
        EXPECT_EQ(Text(d, Mall::ID_PRICE1 + i), "");
        EXPECT_EQ(Frame(d, Mall::ID_SHOWITEM1 + i), 0);
    }
    EXPECT_EQ(d->GetProduct(2).siProductKey, 13);
    // Product key 0 marks an empty slot.
    EXPECT_EQ(d->GetProduct(3).siProductKey, 0);
    // The two pairs of digit controls run in opposite order. For the page count ID_MAXPAGE holds
    // the tens and ID_MAXPAGE1 the units; for the current page ID_CURPAGE1 holds the tens and
    // ID_CURPAGE the units. So 12 is read as frames 1, 2 and then 1, 2 with the ids swapped.
    EXPECT_EQ(Frame(d, Mall::ID_MAXPAGE), 1);
    EXPECT_EQ(Frame(d, Mall::ID_MAXPAGE1), 2);
    EXPECT_EQ(Frame(d, Mall::ID_CURPAGE1), 1);
    EXPECT_EQ(Frame(d, Mall::ID_CURPAGE), 2);
    EXPECT_TRUE(d->GetControl(Mall::ID_PREV)->IsEnabled());
    EXPECT_FALSE(d->GetControl(Mall::ID_NEXT)->IsEnabled());

    // next on the last page asks for that page again
    Click(d, Mall::ID_NEXT);
    ASSERT_EQ(client->sent.size(), 1u);
    ListRequestIs(client->sent[0], 0, 0, "N", 12);
    // The prices are emptied as soon as the request goes out, before any answer has come.
    EXPECT_EQ(Text(d, Mall::ID_PRICE1), "");

    // one page: both arrows off and one digit each
    Page(1, 1, {a});
    EXPECT_FALSE(d->GetControl(Mall::ID_PREV)->IsEnabled());
    EXPECT_FALSE(d->GetControl(Mall::ID_NEXT)->IsEnabled());
    EXPECT_FALSE(d->GetControl(Mall::ID_MAXPAGE1)->IsShown());
    // A count of one digit goes into ID_MAXPAGE, the control that holds the tens of a longer
    // count, and the other one is hidden.
    EXPECT_EQ(Frame(d, Mall::ID_MAXPAGE), 1);

    // a failed answer changes nothing
    Page(3, 5, {b}, 0);
    EXPECT_EQ(d->GetCurPage(), 1);
    EXPECT_EQ(d->GetProduct(0).siProductKey, 11);
}

TEST_F(NewItemMallTest, TooltipsTurnLineBreaksIntoReturnsAndFindTheMark) {
    // A line break in either case becomes a return and a space, so "a<br>b" gives "a\r b". The
    // mark, also in either case, is reported but stays in the text. Tags that merely begin like a
    // break, such as <b> and <bx>, are left alone.
    struct sCase {
        const char* explain;
        const char* tip;
        bool marked;
    } cases[] = {
        {"a<br>b<BR>c", "a\r b\r c", false},
        {"<C>gold<b>", "<C>gold<b>", true},
        {"x<c>", "x<c>", true},
        {"<bx>", "<bx>", false},
    };
    for (const sCase& c : cases) {
        char out[513];
        // The flag starts as the opposite of the expected value, so MakeToolTip has to write it
        // for both results and cannot pass by leaving it untouched.
        bool marked = !c.marked;
        Mall::MakeToolTip(c.explain, out, sizeof out, &marked);
        EXPECT_STREQ(out, c.tip) << c.explain;
        EXPECT_EQ(marked, c.marked) << c.explain;
    }
}

TEST_F(NewItemMallTest, TheTryOnListReplacesCoveredRowsAndASecondClickUndresses) {
    Mall* d = Opened();
    Page(1, 1, {Product(1, {kHat}), Product(2, {kDress}), Product(3, {kHatDress, kHatDress + 1}), Product(4, {kHorse})});
    // A product is tried on by pressing its frame or its item picture; the test uses one of each.
    Press(d, Mall::ID_FRAME1);
    Press(d, Mall::ID_SHOWITEM1 + 1);
    EXPECT_EQ(Rows(d), (std::vector<std::string>{"P1", "P2"}));
    EXPECT_EQ(d->GetPreviewUnique(11), kHat);
    EXPECT_EQ(d->GetPreviewUnique(12), kDress);
    EXPECT_TRUE(d->GetControl(Mall::ID_ROWBUY1 + 1)->IsShown());
    EXPECT_FALSE(d->GetControl(Mall::ID_ROWBUY1 + 2)->IsShown());
    // The frame highlight follows the product pressed last, not what is worn: P1 is still in the
    // list but its frame is back to 0.
    EXPECT_EQ(Frame(d, Mall::ID_FRAME1 + 1), 1);
    EXPECT_EQ(Frame(d, Mall::ID_FRAME1), 0);

    // P3 takes places 11 and 12, which P1 and P2 hold, so both rows go and one row replaces them.
    // The try-on list counts products, not items: two items give one entry.
    Press(d, Mall::ID_FRAME1 + 2);  // hat and dress in one
    EXPECT_EQ(Rows(d), (std::vector<std::string>{"P3"}));
    EXPECT_EQ(d->GetTryList().size(), 1u);
    EXPECT_EQ(d->GetPreviewUnique(11), kHatDress);
    EXPECT_EQ(d->GetPreviewUnique(12), kHatDress + 1);

    // Taking P3 off empties both places; P1 and P2, which it had replaced, do not come back.
    Press(d, Mall::ID_FRAME1 + 2);  // the same product again
    EXPECT_TRUE(Rows(d).empty());
    EXPECT_EQ(d->GetPreviewUnique(11), 0);
    EXPECT_EQ(d->GetPreviewUnique(12), 0);
    EXPECT_FALSE(d->IsWorn(Mall::TRY_HATDRESS));
    EXPECT_FALSE(d->GetControl(Mall::ID_ROWBUY1)->IsShown());

    // Riding changes the preview's action from 7 to 17, and removing the horse has to bring back
    // 7. The remove button of the row is a second way to undress, beside pressing the product
    // again.
    Press(d, Mall::ID_FRAME1 + 3);  // a horse
    EXPECT_TRUE(d->IsRiding());
    EXPECT_EQ(d->GetPreviewAction(), 17);
    EXPECT_EQ(Mall::HorseOfUnique(kHorse), 7);
    Click(d, Mall::ID_ROWREMOVE1);
    EXPECT_FALSE(d->IsRiding());
    EXPECT_EQ(d->GetPreviewAction(), 7);
    EXPECT_TRUE(Rows(d).empty());
}

// An item for one sex only is not tried on by the other: nothing is dressed.
TEST_F(NewItemMallTest, TheSexFlagsRefuseTheOtherKinds) {
    // The flags name the kinds that may wear the item, by whether the kind number is odd or even.
    // With odd = 1 and even = 0, kinds 2 and 8 are refused and kind 1 is dressed; with both set,
    // kind 5 is dressed as well.
    struct sCase {
        UI8 odd, even;
        SI32 kind;
        bool dressed;
    } cases[] = {{1, 0, 2, false}, {1, 0, 8, false}, {1, 0, 1, true}, {0, 1, 3, false},
                 {0, 1, 7, false}, {0, 1, 4, true}, {1, 1, 5, true}};
    for (const sCase& c : cases) {
        // The flags are written into the shared item record, so each round sets both of them and
        // nothing carries over from the case before.
        cltItemInfo* info = items->GetItemInfo(kHat);
        info->sCondition.bForOddKind = c.odd;
        info->sCondition.bForEvenKind = c.even;
        Person().clBI.SetKind(static_cast<UI16>(c.kind));
        Mall* d = Opened();
        Page(1, 1, {Product(1, {kHat})});
        Press(d, Mall::ID_FRAME1);
        // A refusal leaves no trace in the preview or in the list. The flags are cast to int
        // because a UI8 would be printed as a character.
        EXPECT_EQ(d->GetPreviewUnique(11), c.dressed ? kHat : 0) << int(c.odd) << int(c.even) << " " << c.kind;
        EXPECT_EQ(Rows(d).size(), c.dressed ? 1u : 0u);
        client->DestroyInterface(d);
    }
}

TEST_F(NewItemMallTest, TheMasterKindIsDressedAsTheFirstHero) {
    // The number of the master kind is looked up by name, so it must be in the table, here as 50,
    // before the window builds its preview. The person keeps kind 50 while the preview figure gets
    // kind 1.
    MainManager<cltNameValueTable>(client)->Add("KIND_VARDUNMASTER", 50);
    Person().clBI.SetKind(50);
    Mall* d = Opened();
    ASSERT_NE(d->GetPreview(), nullptr);
    EXPECT_EQ(d->GetPreview()->siKind, 1);
}

TEST_F(NewItemMallTest, ThePreviewAdvancesOnlyInTheWideModesAndAtHalfSpeedAt40Frames) {
    Mall* d = Opened();
    // Counts the DrawFront calls until the preview reaches frame 1, or gives 0 if 20 calls did not
    // move it. The frame state is a reference into the dialog and is reset on every run, so the
    // four measurements do not add up.
    auto ticksToAdvance = [&](SI32 mode, SI32 frameDelay) {
        client->siScreenMode = mode;
        client->siFrameDelay = frameDelay;
        Mall::sPreviewFrame& f = d->PreviewFrame();
        f = {0, 0, 3, 8};
        for (SI32 n = 1; n <= 20; ++n) {
            d->DrawFront(0, 0);
            if (f.siFrame == 1) return n;
        }
        return 0;
    };
    // A delay of 50 needs 3 draws for a step. A delay of 25 means 1000 / 25 = 40 frames a second,
    // twice as many draws in the same time, so a step takes 6 and the figure keeps its speed.
    EXPECT_EQ(ticksToAdvance(2, 50), 3);
    EXPECT_EQ(ticksToAdvance(4, 25), 6);
    EXPECT_EQ(ticksToAdvance(1, 50), 0);
    EXPECT_EQ(ticksToAdvance(3, 50), 0);
}

TEST_F(NewItemMallTest, TabsChooseCategoriesAndFrames) {
    Mall* d = Opened();
    Click(d, Mall::ID_SPECIAL);  // shows the tabs and opens main tab 4
    EXPECT_TRUE(d->GetControl(Mall::ID_MAIN1 + 3)->IsShown());
    EXPECT_FALSE(d->GetControl(Mall::ID_MAIN1 + 4)->IsShown());
    ASSERT_EQ(client->sent.size(), 1u);
    // Categories are built from the tab: the fourth main tab is 40 and its first sub tab 41. Code
    // "A" goes with category lists, while the new and popular lists send "N" and "P" with both
    // categories 0.
    ListRequestIs(client->sent[0], 40, 41, "A", 1);
    client->sent.clear();

    Press(d, Mall::ID_MAIN1 + 2);
    EXPECT_EQ(d->GetMainCategory(), 30);
    EXPECT_EQ(d->GetSubCategory(), 31);
    // Among the frames checked here the chosen tab has the even one and the others the odd one:
    // main tab 3 shows 4 while tab 1 shows 1, and the sub tabs change from 20 and 23 to 21 and 22
    // when the second is chosen.
    EXPECT_EQ(Frame(d, Mall::ID_MAIN1 + 2), 4);
    EXPECT_EQ(Frame(d, Mall::ID_MAIN1), 1);
    EXPECT_EQ(Frame(d, Mall::ID_SUB1), 20);
    EXPECT_EQ(Frame(d, Mall::ID_SUB1 + 1), 23);
    EXPECT_TRUE(d->GetControl(Mall::ID_SUB1 + 1)->IsShown());
    EXPECT_FALSE(d->GetControl(Mall::ID_SUB1 + 2)->IsShown());
    Press(d, Mall::ID_SUB1 + 1);
    EXPECT_EQ(d->GetSubCategory(), 32);
    EXPECT_EQ(Frame(d, Mall::ID_SUB1), 21);
    EXPECT_EQ(Frame(d, Mall::ID_SUB1 + 1), 22);
    // Pressing the main tab asked for 30/31 at once and the sub tab then asked for 30/32, so two
    // requests are there and the second is checked.
    ASSERT_EQ(client->sent.size(), 2u);
    ListRequestIs(client->sent[1], 30, 32, "A", 1);
    client->sent.clear();

    Click(d, Mall::ID_POPULAR);
    EXPECT_FALSE(d->GetControl(Mall::ID_MAIN1)->IsShown());
    ListRequestIs(client->sent.at(0), 0, 0, "P", 1);

    // the Chinese edition's fifth tab
    client->uiServiceArea = ConstServiceArea_China;
    Click(d, Mall::ID_SPECIAL);
    EXPECT_TRUE(d->GetControl(Mall::ID_MAIN1 + 4)->IsShown());
    Press(d, Mall::ID_MAIN1 + 4);
    // The fifth tab does not follow the count by tens: it is category 60, not 50, and it has no
    // sub tabs to show.
    EXPECT_EQ(d->GetMainCategory(), 60);
    EXPECT_EQ(d->GetSubCategory(), 61);
    EXPECT_FALSE(d->GetControl(Mall::ID_SUB1)->IsShown());
}

TEST_F(NewItemMallTest, TheEnglishLimitOnBuyingAndPresenting) {
    // The product carries two needed levels and 45 is the one that counts: level 40 meets 20 and
    // is still refused, and level 10 is also told 45.
    sItemMallProduct p = Product(1, {kHat});
    p.siNeedLevel[0] = 20;
    p.siNeedLevel[1] = 45;
    struct sCase {
        SI32 daysAgo, level;
        // Level 99 after 2 days shows that the first week refuses by itself, whatever the level;
        // the other two cases are past that week and fail on level.
        const char* notice;
    } cases[] = {{2, 99, "t5614/t8891"}, {9, 40, "t5614/from 45"}, {9, 10, "t5614/from 45"}};
    English(true);
    for (const sCase& c : cases) {
        StartedDaysAgo(c.daysAgo);
        SetLevel(c.level);
        Mall* d = Opened();
        Page(1, 1, {p});
        for (SI16 id : {Mall::ID_BUY1, Mall::ID_PRESENT1}) {
            if (Notify()) Notify()->clTexts.clear();
            Click(d, id);
            EXPECT_EQ(Notices(), std::vector<std::string>{c.notice}) << c.daysAgo << " " << c.level;
        }
        // A refused click stops at the notice and sends nothing to the server.
        EXPECT_TRUE(client->sent.empty());
        client->DestroyInterface(d);
    }
    // no level on the product: 30 at level 29 and below
    StartedDaysAgo(9);
    SetLevel(29);
    Mall* d = Opened();
    Page(1, 1, {Product(2, {kHat})});
    if (Notify()) Notify()->clTexts.clear();
    Click(d, Mall::ID_BUY1);
    EXPECT_EQ(Notices(), std::vector<std::string>{"t5614/from 30"});
}

TEST_F(NewItemMallTest, BuyAndPresentRefusals) {
    Mall* d = Opened();
    // The coin product costs 500 silver coins; the other belongs to a group, which means it has
    // variants to choose from.
    sItemMallProduct coin = Product(1, {kHat}, 500);
    coin.bSilverCoin = 1;
    sItemMallProduct group = Product(2, {kDress}, 10);
    group.siGroupKey = 2;
    Page(1, 1, {coin, group});
    // Notices and sent messages are cleared before each click, so what is checked afterwards
    // belongs to that click alone.
    auto clicked = [&](SI16 id) {
        if (Notify()) Notify()->clTexts.clear();
        client->sent.clear();
        Click(d, id);
        return Notices();
    };
    // the Chinese edition: too few silver coins
    client->uiServiceArea = ConstServiceArea_China;
    // The second balance is the one that pays for silver coin products: 1000 in the first does not
    // help when the second is 499, one short of the price.
    d->SetBalance(1000, 499);
    EXPECT_EQ(clicked(Mall::ID_BUY1), std::vector<std::string>{"t4314/t7548"});
    // With 500 the price is covered, so the refusal that follows comes from the rule on presents
    // and not from the balance.
    d->SetBalance(1000, 500);
    EXPECT_EQ(clicked(Mall::ID_PRESENT1), std::vector<std::string>{"t6071/t10055"});  // silver coins: no present
    // presents only in the Korean, Chinese, Japanese and USA editions
    for (UI32 area : {UI32{ConstServiceArea_English}, UI32{ConstServiceArea_Taiwan}, UI32{ConstServiceArea_Europe}}) {
        client->uiServiceArea = area;
        // The second product is used because it costs no silver coins; its refusal therefore comes
        // from the edition. These notices have an empty title, hence the leading slash.
        EXPECT_EQ(clicked(Mall::ID_PRESENT1 + 1), std::vector<std::string>{"/t6063"}) << area;
    }
    // an empty slot, then a product with variants asks for them
    client->uiServiceArea = ConstServiceArea_Korea;
    EXPECT_EQ(clicked(Mall::ID_BUY1 + 2), std::vector<std::string>{"/t6077"});
    // No notice appears, since this is not a refusal: buying and presenting both first ask the
    // server for the product's details.
    EXPECT_TRUE(clicked(Mall::ID_BUY1 + 1).empty());
    ASSERT_EQ(SentTypes(), std::vector<UI16>{GAMEMSG_REQUEST_NEWITEMMALL_PRODUCTINFO});
    EXPECT_EQ(At<SI32>(client->sent[0], 0), 2);
    EXPECT_TRUE(clicked(Mall::ID_PRESENT1 + 1).empty());
    EXPECT_EQ(SentTypes(), std::vector<UI16>{GAMEMSG_REQUEST_NEWITEMMALL_PRODUCTINFO});
}

TEST_F(NewItemMallTest, BalancesKeepANegativeValueAndAreAskedOncePerActivation) {
    client->uiServiceArea = ConstServiceArea_China;
    Mall* d = Opened();
    // The answer holds the result, the balance and the event money, in that order.
    Dispatch(GAMEMSG_RESPONSE_NEWITEMMALL_MYCASH, Bytes().Put<SI32>(1).Put<SI32>(12345).Put<SI32>(67));
    EXPECT_EQ(Text(d, Mall::ID_QCOINTEXT), "12,345");
    EXPECT_EQ(Text(d, Mall::ID_EVENTMONEY), "67");
    // The two values are judged separately: -1 leaves the balance at 12345 while the event money
    // of the same answer is still taken.
    Dispatch(GAMEMSG_RESPONSE_NEWITEMMALL_MYCASH, Bytes().Put<SI32>(1).Put<SI32>(-1).Put<SI32>(70));
    EXPECT_EQ(d->GetBalance(), 12345);
    EXPECT_EQ(d->GetEventMoney(), 70);
    Dispatch(GAMEMSG_RESPONSE_NEWITEMMALL_MYCASH, Bytes().Put<SI32>(0).Put<SI32>(5).Put<SI32>(5));
    EXPECT_EQ(d->GetBalance(), 12345);

    client->Whole().bActive = true;
    // The first Action after the client becomes active asks for the balances and the second does
    // not. The Action run while inactive lets the window notice the change, so the next activation
    // asks once more, giving two requests in all.
    d->Action();
    d->Action();
    EXPECT_EQ(SentTypes(), std::vector<UI16>{GAMEMSG_REQUEST_NEWITEMMALL_MYCASH});
    client->Whole().bActive = false;
    d->Action();
    client->Whole().bActive = true;
    d->Action();
    EXPECT_EQ(SentTypes(), (std::vector<UI16>{GAMEMSG_REQUEST_NEWITEMMALL_MYCASH, GAMEMSG_REQUEST_NEWITEMMALL_MYCASH}));
}

TEST_F(NewItemMallTest, TheStorageButtonOpensTheStorageOnce) {
    // The edition is set before opening, as the storage button is expected to be visible in the
    // window right away.
    client->uiServiceArea = ConstServiceArea_China;
    Mall* d = Opened();
    EXPECT_TRUE(d->GetControl(Mall::ID_GETITEM)->IsShown());
    DialogClasses().Set(DLG_ITEMMALLMANAGER1, {[]() -> CDialogBase* { return new testsupport::RecordingPanel(0); }, nullptr, nullptr});
    Click(d, Mall::ID_GETITEM);
    // The storage window is already open at the second click, so no further list request goes out.
    Click(d, Mall::ID_GETITEM);
    ASSERT_EQ(SentTypes(), std::vector<UI16>{GAMEMSG_REQUEST_ITEMMALLITEMLIST});
    EXPECT_EQ(At<SI32>(client->sent[0], 0), 1);
}

}  // namespace
}  // namespace malltest
