// The recommendation merchant's window: what opening asks, the list pages and their entries, the goods
// and when they can be bought, and the purchase sent from the question's answer.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "NLib/ServiceArea.h"
#include "common/records/DialogIndexCore.h"
#include "handlers/TradeHandlers.h"
#include "common/protocol/Msg5200NPCTradeBodies.h"
#include "common/records/cltBuyCashItemInfo.h"
#include "dialogs/trade/merchants/CNRPBaseDlg.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "tests/dialogs/trade/merchants/MerchantsLayouts.h"
#include "tests/dialogs/trade/merchants/QuestionBox.h"
#include "tests/dialogs/trade/npc/NPCTradeFixture.h"
#include "tests/support/FakeQuestManager.h"

namespace npctradetest {
namespace {

// Registered under its name in SetUp. A going quest must carry this value to be reported, and the
// portrait frame is one less, 30.
constexpr SI32 KIND_RECOMMENDER = 31;
constexpr SI32 kPotion = 2100;
constexpr SI32 kHelmet = 2200;

using merchantstest::QuestionBox;

// Opens the window over a small goods table and a recording message box, so that questions can be
// read and answered by hand.
class RecommendTest : public NPCTradeFixture {
protected:
    void SetUp() override {
        NPCTradeFixture::SetUp();
        // Replaces the class for dialog 0 before any window opens; the purchase question then
        // lands in a QuestionBox that keeps the request and its data.
        DialogClasses().Set(DLG_MSGBOX0, {&merchantstest::MakeQuestionBox, nullptr, nullptr});
        merchantstest::WriteRPLayouts();
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        // Appends one line with the same text in all five language columns, so the results do not
        // depend on the language.
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        for (int key : {6241, 3413, 4008, 6243, 1928, 5951}) text(key, "t" + std::to_string(key));
        // These three are format strings, unlike the plain texts above. With the potion row they
        // give "500 pt", " +3" and "500 for Item?", so the order of the placeholders matters:
        // price first, then name.
        text(6335, "%d pt");
        text(6336, " +%d");
        text(6332, "%d for %s?");
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        MainManager<cltNameValueTable>(client)->Add("KIND_RECOMMENDER", KIND_RECOMMENDER);
        AddItem(kPotion, ITEMTYPE_HEAL);
        AddItem(kHelmet, ITEMTYPE_HELMET);
        // goods: a potion pack at 500 points with a bonus, a free helmet, an item nobody knows
        client->uiServiceArea = ConstServiceArea_Korea;
        // The columns are item, count, bonus and price. The service area has to be set before the
        // load, since the file for Korea is the one written here. Item 9999 is never added to the
        // item table but still takes a row in the list.
        testsupport::WriteTable("Data\\RecommandProductK.txt",
                                "<data>\na\tb\tc\td\n2100\t20000\t3\t500\n2200\t1\t0\t0\n9999\t1\t0\t10\n",
                                testsupport::FileForm::Container);
        auto* goods = client->Install(MainManagerMember<cltRecommandProductInfo>(), new cltRecommandProductInfo());
        // A failed assertion in SetUp stops the test body from running, so no test goes on with an
        // empty goods table.
        ASSERT_TRUE(goods->LoadRecommandProductInfo());
        client->sent.clear();
    }
    CNRPBaseDlg* Window() { return Dlg<CNRPBaseDlg>(CNRPBaseDlg::kIndex); }
    // Reads the first 16-bit field after the header; the message must hold at least seven bytes.
    static SI16 Page(const std::vector<UI8>& message) {
        SI16 page;
        std::memcpy(&page, message.data() + kPacketHeaderSize, sizeof page);
        return page;
    }
    // Sets the row before raising the event, because the handler works from the row selected at
    // that moment and then decides whether the buy button is on.
    void SelectGoods(CNRPMerchantDlg* page, SI16 row) {
        page->GetList()->SetSelectIndex(row);
        page->OnEvent(EVENT_LISTBOX_SELECTION, CNRPMerchantDlg::ID_LIST);
    }
};

// Checks the messages sent by opening alone. The fake answers for quest 1 of kind 82 and no other,
// so the report appears only if the window asks for exactly that pair.
TEST_F(RecommendTest, OpeningAsksForThePointsAndTheFirstPageAndReportsAGoingVisitQuest) {
    testsupport::InstallFakeQuestManager(*client)->isQuestGoing = [](SI32 id, SI32 kind, cltQuestGoing* going) {
        if (id != 1 || kind != 82) return false;
        *going = {4, 12, KIND_RECOMMENDER, 1};
        return true;
    };
    CNRPBaseDlg* d = Window();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(SentTypes(), (std::vector<UI16>{5210, 5214, 5210, 5702}));
    // A bare header with no body, while the page request adds one 16-bit number.
    EXPECT_EQ(client->sent[0].size(), 5u);
    EXPECT_EQ(client->sent[1].size(), 7u);
    EXPECT_EQ(Page(client->sent[1]), 1);
    // Written out byte by byte, low byte first: length 15, a zero byte, then 0x1646, which is type
    // 5702. Five 16-bit values follow: 4, 12, 82, 31 and 1, where 82 is the kind asked for and the
    // others come from the quest.
    const std::vector<UI8> quest = {15, 0, 0, 0x46, 0x16, 4, 0, 12, 0, 82, 0, KIND_RECOMMENDER, 0, 1, 0};
    EXPECT_EQ(client->sent[3], quest);
    EXPECT_STREQ(d->GetExplanation()->GetText(), "t6241");
    EXPECT_EQ(d->GetPortrait()->m_siImageFrame, KIND_RECOMMENDER - 1);
    EXPECT_TRUE(d->GetListPage()->IsShown());
    EXPECT_FALSE(d->GetMerchantPage()->IsShown());

    d->OnEvent(EVENT_BUTTON_CLICKED, CNRPBaseDlg::ID_MERCHANT);
    EXPECT_FALSE(d->GetListPage()->IsShown());
    EXPECT_TRUE(d->GetMerchantPage()->IsShown());

    // the factory's second call closes the window
    client->CreateInterface(CNRPBaseDlg::kIndex, false);
    // The window is only removed when the deletes are processed, so the lookup has to follow.
    MainManager<CInterfaceMgr>(client)->ProcessDeletes();
    EXPECT_EQ(client->GetDialog(CNRPBaseDlg::kIndex), nullptr);
}

// Here the fake reports a going quest for any question, but with 32 as its target instead of 31.
// The three opening requests still go out and 5702 does not.
TEST_F(RecommendTest, AQuestOfAnotherKindIsNotReported) {
    testsupport::InstallFakeQuestManager(*client)->isQuestGoing = [](SI32, SI32, cltQuestGoing* going) {
        *going = {4, 12, KIND_RECOMMENDER + 1, 1};
        return true;
    };
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(SentTypes(), (std::vector<UI16>{5210, 5214, 5210}));
}

TEST_F(RecommendTest, PagesStayWithinOneToAHundredAndAskAgainAtEitherEnd) {
    CNRPListDlg* list = Window()->GetListPage();
    client->sent.clear();
    // The first step presses "previous" on page 1: the page stays at 1, yet a request for page 1
    // is still sent.
    struct {
        SI16 button;
        SI16 page;
    } const steps[] = {{CNRPListDlg::ID_PREVIOUS, 1}, {CNRPListDlg::ID_NEXT, 2}, {CNRPListDlg::ID_PREVIOUS, 1}};
    for (const auto& step : steps) {
        list->OnEvent(EVENT_BUTTON_CLICKED, step.button);
        const std::vector<UI8> sent = TakeSent(5214);
        ASSERT_EQ(sent.size(), 7u);
        EXPECT_EQ(Page(sent), step.page);
        EXPECT_STREQ(list->GetPageText()->GetText(), std::to_string(step.page).c_str());
    }
    // Starting from page 1, 120 steps would reach 121 without the upper limit. The page stops at
    // 100, and the last request carries 100 as well.
    for (int i = 0; i < 120; ++i) list->OnEvent(EVENT_BUTTON_CLICKED, CNRPListDlg::ID_NEXT);
    EXPECT_EQ(list->GetPage(), 100);
    EXPECT_EQ(Page(client->sent.back()), 100);
}

// Passes a raw answer body through ReadRecommendList and into the window. The body starts zeroed,
// so unused entries have empty names and add no rows.
TEST_F(RecommendTest, TheListAnswerFillsTheNamedEntriesWithValuesOfAtLeastOne) {
    CNRPBaseDlg* d = Window();
    UI8 body[kRPListBody] = {};
    // The unnamed entry is dropped even though its value is 9, while 0 and -3 are both raised to
    // 1. Later entries move up: "Beta" is third in the body and second in the list.
    const std::pair<const char*, SI16> entries[] = {{"Alpha", 7}, {"", 9}, {"Beta", 0}, {"Gamma", -3}};
    for (size_t i = 0; i < std::size(entries); ++i) {
        sMsgRPListEntry e{};
        // Copies at most one byte less than the field; as the entry was zeroed, the name stays
        // terminated.
        std::strncpy(e.szName, entries[i].first, sizeof e.szName - 1);
        e.siValue = entries[i].second;
        std::memcpy(body + kRPListOffset + i * sizeof e, &e, sizeof e);
    }
    // a name of all 20 bytes is cut there
    std::memset(body + kRPListOffset + 4 * sizeof(sMsgRPListEntry), 'x', 20);
    cltMsg msg(GAMEMSG_RESPONSE_RPLIST, sizeof body, body);
    sMsgRPListEntry read[kRPListEntries] = {};
    // The name that fills its field has no terminator in the message, so the reader must cut it to
    // make room for one. Its value was left at 0 and is shown as 1.
    const SI32 count = ReadRecommendList(msg.Bytes(), read);
    d->SetList(read, count);

    CListBox* list = d->GetListPage()->GetList();
    ASSERT_EQ(list->GetRowCount(), 4);
    const char* const expected[][2] = {{"Alpha", "7"}, {"Beta", "1"}, {"Gamma", "1"}, {"xxxxxxxxxxxxxxxxxxx", "1"}};
    for (SI16 r = 0; r < 4; ++r) {
        EXPECT_STREQ(list->GetText(r, 0), expected[r][0]) << r;
        EXPECT_STREQ(list->GetText(r, 1), expected[r][1]) << r;
    }

    d->SetPoints(1234);
    EXPECT_EQ(d->GetPoints(), 1234);
    EXPECT_STREQ(d->GetPointsBox()->GetText(), " 1234 ");
}

// A row shows the price in one column and the name, count and bonus in the other. The helmet's
// bonus of 0 adds no text, so its row ends at "(1)" and not "+0".
TEST_F(RecommendTest, GoodsAreListedAndCanBeBoughtOnlyBelowThePoints) {
    CNRPBaseDlg* d = Window();
    CNRPMerchantDlg* page = d->GetMerchantPage();
    ASSERT_EQ(page->GetList()->GetRowCount(), 3);
    EXPECT_STREQ(page->GetList()->GetText(0, 0), "500 pt");
    EXPECT_STREQ(page->GetList()->GetText(0, 1), "Item (20000) +3");
    EXPECT_STREQ(page->GetList()->GetText(1, 1), "Item (1)");
    // Nothing is selected yet, so there is nothing to buy.
    EXPECT_FALSE(page->GetBuy()->IsEnabled());

    // The price must be strictly below the points: 500 can be bought with 501 but not with 500.
    // The helmet is refused at 9999 points because its price is 0, not because the points are
    // short.
    struct {
        SI32 points;
        SI16 row;
        bool buyable;
    } const cases[] = {
        {501, 0, true},    // below the points
        {500, 0, false},   // equal points cannot buy
        {100, 0, false},   // too few
        {9999, 1, false},  // a price of 0 is never sold
    };
    for (const auto& c : cases) {
        // The points are set before the selection, so the button is judged against the new amount.
        d->SetPoints(c.points);
        SelectGoods(page, c.row);
        EXPECT_EQ(page->GetBuy()->IsEnabled(), c.buyable) << c.points << " row " << c.row;
    }
}

// The purchase travels inside the question: the click packs the goods into the message box data,
// and the window sends what comes back with the answer. Nothing is sent at the click itself.
TEST_F(RecommendTest, BuyingAsksWithTheGoodsAndTheAnswerSendsThemWithTheCountHeld) {
    CNRPBaseDlg* d = Window();
    CNRPMerchantDlg* page = d->GetMerchantPage();
    d->SetPoints(1000);
    SelectGoods(page, 0);
    client->sent.clear();
    page->OnEvent(EVENT_BUTTON_CLICKED, CNRPMerchantDlg::ID_BUY);
    auto* box = dynamic_cast<QuestionBox*>(client->GetDialog(DLG_MSGBOX0));
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->clRequest.szTitle, "t5951");
    EXPECT_STREQ(box->clRequest.szText, "500 for Item?");
    // The owner is the outer window, not the goods page that was clicked, so the answer has to go
    // to the window's RetMsgBox.
    EXPECT_EQ(box->clRequest.pOwner, d);
    ASSERT_EQ(box->clData.size(), sizeof(sMsgRPBuy));
    EXPECT_TRUE(client->sent.empty());

    // A refusal returns the same data and must still send nothing; only the confirmation below
    // does.
    d->RetMsgBox(false, 0, box->clData.data(), static_cast<SI16>(box->clData.size()));
    EXPECT_TRUE(client->sent.empty());
    d->RetMsgBox(true, 0, box->clData.data(), static_cast<SI16>(box->clData.size()));
    const std::vector<UI8> sent = TakeSent(5212);
    ASSERT_EQ(sent.size(), 93u);
    sMsgRPBuy buy;
    std::memcpy(static_cast<void*>(&buy), sent.data() + kPacketHeaderSize, sizeof buy);
    EXPECT_EQ(buy.siIndex, 0);
    EXPECT_EQ(buy.clItem.siUnique, kPotion);
    // The list still shows the table's count of 20000, so the limit applies to the item that is
    // sent and not to the text.
    EXPECT_EQ(buy.clItem.siItemNum, 10000);  // the table's 20,000 held to the most

    // an index outside the goods in the answer sends nothing
    buy.siIndex = 16;
    // Reuses the valid purchase with only its index changed, so the index must be what stops it.
    // The answer's data is checked again here, not just when the question is asked.
    d->RetMsgBox(true, 0, reinterpret_cast<UI8*>(&buy), sizeof buy);
    EXPECT_TRUE(client->sent.empty());
}

}  // namespace
}  // namespace npctradetest
