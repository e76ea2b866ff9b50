// The summon merchant and the kept items and summons: what each shows, the price and the sale of the
// summon priced, the kept lists of answer 2033, and the confirmations and requests of taking back.
#include <cstring>

#include "client/net/ClientHandlers.h"
#include "common/items/cltItemManagerClient.h"
#include "common/protocol/Msg2000SavedItems.h"
#include "common/protocol/Msg7100ShamanRequests.h"
#include "common/protocol/Msg7100Summon.h"
#include "dialogs/quest/summon/CNSaveItemListDlg.h"
#include "dialogs/quest/summon/CNTradeMerchantHorse2Dlg.h"
#include "handlers/HuntHandlers.h"
#include "handlers/SummonHandlers.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "tests/dialogs/quest/QuestFixture.h"
#include "tests/support/MsgBuilder.h"

namespace {

using namespace questtest;
using testsupport::MsgBuilder;

// Answer 2033 (its header clashes with the summon block's in one unit).
constexpr UI16 kSaveItemListAnswer = 2033;

// The grades belong to these tests: SetUp writes 6, 5 and 9 into the rank of the three kinds.
constexpr SI32 kGrade6 = kOther, kGrade5 = kRudolph, kUnsellable = kRoyalGuard;
// Cut to 16 bits it would become 0x5678, so a narrowed id shows up in every comparison with this
// one.
constexpr SI32 kSummonId = 0x12345678;  // does not fit in 16 bits
// Both uniques are registered, 700 with type 1 and 701 with type 39. The kept list shows the first
// and leaves out the second.
constexpr SI32 kKnown = 700, kUnknownType = 701, kUnknownTypeNumber = 39;
// The three byte strings are compared as they stand with the merchant's message box. None of them
// is in the text table that SetUp loads.
constexpr char kNoSummon[] = "\xbc\xd2\xc8\xaf\xbc\xf6\xb0\xa1 \xbe\xf8\xbd\xc0\xb4\xcf\xb4\xd9";
constexpr char kNoneOut[] = "\xbc\xd2\xc8\xaf\xb5\xc8 \xbc\xd2\xc8\xaf\xbc\xf6\xb0\xa1 \xbe\xf8\xbd\xc0\xb4\xcf\xb4\xd9";
constexpr char kBringGrade6[] =
    "6\xb4\xdc\xb0\xe8 \xc0\xcc\xbb\xf3 \xbc\xd2\xc8\xaf\xbc\xf6\xb8\xa6 \xb0\xa1\xc1\xf6\xb0\xed \xbf\xc0\xbc\xbc\xbf\xe4";

class SummonMerchantTest : public QuestDialogFixture {
protected:
    void SetUp() override {
        QuestDialogFixture::SetUp();
        g_clTextMgr.Init();
        // The formats with %I64d take 64-bit prices and fees. R1, R12 and R? are reason texts:
        // reason 12 must show R12, and a reason without a text of its own, such as 99, shows R?.
        const std::string bytes = testsupport::TableBytes(
            "5059\tPrice %I64d\n5060\tSold\n5089\t[%s]\n5090\t S\n5091\t D\n5092\t M\n5093\t V\n5094\t L\n"
            "1644\t%d.%d.%d\n5564\tItems\n7222\tSummons\n5566\tTake back\n5567\t%s x%d for %I64d\n7225\tFee %I64d\n"
            "2609\tR1\n7505\tR12\n3372\tR?\n");
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(bytes.data(), bytes.size(), 1));
        RecordingBox::shown.clear();
        DialogClasses().Set(DLG_MSGBOX0, {[]() -> CDialogBase* { return new RecordingBox(); }, nullptr, nullptr});
        kinds->GetKindInfo(kGrade6)->siSummonRank = 6;
        kinds->GetKindInfo(kGrade5)->siSummonRank = 5;
        kinds->GetKindInfo(kUnsellable)->siSummonRank = 9;
        // Its rank of 9 is well above the 6 required, so this value alone keeps the kind from
        // being sold.
        kinds->GetKindInfo(kUnsellable)->siMoreEtcValue[0] = 1;
        items = client->Install(MainManagerMember<cltItemManager>(), new cltItemManagerClient(nullptr, PROGRAMMODE_CLIENT));
        items->InitItemTypes();
        for (auto [unique, type] : {std::pair{kKnown, 1}, {kUnknownType, kUnknownTypeNumber}}) {
            cltItem item;
            item.InitUnique(static_cast<SI16>(unique));
            items->AddItemInfo(0, 0, "Axe", type, 1, nullptr, nullptr, nullptr, "", "", 1, 0, &item, 0, 0, nullptr,
                               false, 0);
        }
        WriteSummonMerchantLayout();
        WriteSaveItemListLayout();
        // The handler families are shared by the whole program, so they are emptied before
        // registering here and again in TearDown. Both sets of rows must be registered before the
        // client's table is filled, or the answers given to Dispatch would find no handler.
        ClientHandlerFamilies().Clear();
        ClientHandlerFamilies().Register(SummonHandlerRows());
        ClientHandlerFamilies().Register(HuntHandlerRows());
        FillClientHandlerTable(client.get());
        client->sent.clear();
    }
    void TearDown() override {
        ClientHandlerFamilies().Clear();
        QuestDialogFixture::TearDown();
    }
    // Puts a summon straight into the player's record. Status 1 means it is out; the cases use 0
    // and 3 for one that is not. The name carries the slot, so Pet1 in the details tells which
    // slot was chosen even when several summons share an id.
    sSummon& Summon(SI32 slot, SI32 kind, UI8 status = 1, SI32 id = kSummonId) {
        sSummon& s = Person().clSummonInfo.clSummon[slot];
        s.siKind = static_cast<SI16>(kind);
        s.uiValueA = status;
        s.siSummonID = id;
        s.clIP.siLife = 10;
        s.clIP.siLevel = 12;
        std::snprintf(s.szName, sizeof s.szName, "Pet%d", slot);
        return s;
    }
    // Feeds a built message to the client as if it had arrived, so the answer runs through the
    // registered handlers and not through a direct call on the dialog.
    void Dispatch(const MsgBuilder& m) {
        const std::vector<UI8> bytes = m.Bytes();
        client->InBufferMessageOperation(bytes.data(), 1);
    }
    // CreateInterface toggles: a second call while the dialog is open closes it. Call this only
    // when the dialog is closed.
    template <class D>
    D* Open() {
        client->CreateInterface(D::kIndex, false);
        return client->GetDialogAs<D>(D::kIndex);
    }
    cltItemManager* items = nullptr;
};

TEST_F(SummonMerchantTest, OpeningShowsTheFirstSummonOutThatMaySellOrSaysWhyNot) {
    struct Case {
        const char* name;
        std::vector<std::pair<SI32, UI8>> summons;  // kind and status of slots 0..
        const char* message;                        // null: the price is asked
        bool sellEnabled;
    };
    // The two messages about having none to sell leave the sell button enabled; only a summon of
    // too low a grade disables it. In the last case slot 0 has the right grade but is not out, so
    // slot 1 must be taken.
    const Case cases[] = {
        {"none at all", {}, kNoSummon, true},
        {"none out", {{kGrade6, 0}, {kGrade6, 3}}, kNoneOut, true},
        {"only unsellable out", {{kUnsellable, 1}}, kNoneOut, true},
        {"grade 5", {{kGrade5, 1}}, kBringGrade6, false},
        {"grade 6 after one not out", {{kGrade6, 0}, {kGrade6, 1}}, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The player's record outlives the dialog, so the summons of the case before have to go
        // first.
        Person().clSummonInfo.Clear();
        client->sent.clear();
        for (size_t i = 0; i < c.summons.size(); ++i) Summon(static_cast<SI32>(i), c.summons[i].first, c.summons[i].second);
        auto* d = Open<CNTradeMerchantHorse2Dlg>();
        ASSERT_NE(d, nullptr);
        const auto asked = SentMessages(GAMEMSG_REQUEST_SUMMONTRADE_PRICE);
        if (c.message) {
            EXPECT_STREQ(d->GetMessageBox()->GetText(), c.message);
            EXPECT_TRUE(asked.empty());
        } else {
            ASSERT_EQ(asked.size(), 1u);
            // Five leading bytes and the 4-byte summon id.
            ASSERT_EQ(asked[0].size(), 9u);
            SI32 id = 0;
            std::memcpy(&id, asked[0].data() + 5, 4);
            EXPECT_EQ(id, kSummonId);
            EXPECT_TRUE(d->GetSummonPicture()->m_bShow);
            // Picture frames count from zero and kinds from one.
            EXPECT_EQ(d->GetSummonPicture()->m_siImageFrame, kGrade6 - 1);
            EXPECT_STREQ(d->GetDetailsBox()->GetText(), "[Pet1] S0 D0 M0 V0 L12");
        }
        EXPECT_EQ(d->GetSellButton()->IsEnabled(), c.sellEnabled);
        client->CreateInterface(CNTradeMerchantHorse2Dlg::kIndex, false);  // toggles
        // The toggle alone does not remove the dialog; it is gone once the pending deletes have
        // run. Without this step the next case could meet the old one.
        MainManager<CInterfaceMgr>(client.get())->ProcessDeletes();
        EXPECT_EQ(client->GetDialog(CNTradeMerchantHorse2Dlg::kIndex), nullptr);
    }
}

TEST_F(SummonMerchantTest, APriceAboveThirtyTwoBitsIsShownAndTheSummonPricedIsSoldForIt) {
    // Slot 0 holds a summon with another id that is not out. The slot shown is therefore 1, which
    // cannot be mistaken for an id.
    Summon(0, kGrade6, 0, 5);
    Summon(1, kGrade6, 1, kSummonId);
    auto* d = Open<CNTradeMerchantHorse2Dlg>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetSummon(), 1);  // the slot shown, until the price comes
    constexpr SI64 kPrice = 5'000'000'000LL;
    Person().clIP.siMoney = 0;
    // Sends the price answer: the echoed summon id, a zero word, then the price in full 64 bits.
    // Once it arrives, GetSummon gives the id and no longer the slot.
    const auto quote = [&](SI32 echoed, SI64 price) {
        Dispatch(MsgBuilder(GAMEMSG_RESPONSE_SUMMONTRADE_PRICE).I32(echoed).I32(0).I64(price));
    };
    quote(kSummonId, kPrice);
    EXPECT_EQ(d->GetPrice(), kPrice);
    EXPECT_EQ(d->GetSummon(), kSummonId);
    EXPECT_STREQ(d->GetMessageBox()->GetText(), "Price 5000000000");
    d->Sell();  // beyond the money limit: asks nothing
    EXPECT_TRUE(RecordingBox::shown.empty());

    // An echo naming no summon of the player's (0 would find a free record) sells nothing.
    for (SI32 echoed : {0, kSummonId + 1}) {
        SCOPED_TRACE(echoed);
        // With no money held this price is within the limit, so only the id can stop the sale. The
        // confirmation is called directly, which shows that the id is checked there too and not
        // just before asking.
        quote(echoed, 100'000'000);
        d->RetMsgBox(true, 0, nullptr, 0);
        EXPECT_TRUE(SentMessages(GAMEMSG_REQUEST_SUMMONTRADE_SELL).empty());
    }

    quote(kSummonId, 100'000'000);
    d->OnEvent(1, CNTradeMerchantHorse2Dlg::ID_SELL);
    ASSERT_EQ(RecordingBox::shown.size(), 1u);
    EXPECT_NE(RecordingBox::shown[0].find("100000000"), std::string::npos);
    // Declining sends nothing but keeps the price and the summon, so the acceptance that follows
    // can still sell.
    d->RetMsgBox(false, 0, nullptr, 0);
    EXPECT_TRUE(SentMessages(GAMEMSG_REQUEST_SUMMONTRADE_SELL).empty());
    d->RetMsgBox(true, 0, nullptr, 0);
    const auto sold = SentMessages(GAMEMSG_REQUEST_SUMMONTRADE_SELL);
    ASSERT_EQ(sold.size(), 1u);
    // Five leading bytes and a body of 24.
    ASSERT_EQ(sold[0].size(), 29u);
    sRequest_SummonSell body{};
    std::memcpy(&body, sold[0].data() + 5, sizeof body);
    EXPECT_EQ(body.siCharUnique, me->GetCharUnique());
    EXPECT_EQ(body.siSummonID, kSummonId);
    // The grade is the rank of the summon's kind, set to 6 in SetUp, and not its level of 12.
    EXPECT_EQ(body.siGrade, 6);
    EXPECT_EQ(body.siPrice, 100'000'000);

    // The answer names the player and the summon just sold. It must clear everything shown and set
    // the summon back to -1, so that a further confirmation has nothing to sell.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_SUMMONTRADE_SELL).I16(static_cast<SI16>(me->GetCharUnique())).I16(0)
                 .I32(kSummonId).I64(0).I64(7));
    EXPECT_STREQ(d->GetMessageBox()->GetText(), "Sold");
    EXPECT_STREQ(d->GetDetailsBox()->GetText(), "");
    EXPECT_FALSE(d->GetSummonPicture()->m_bShow);
    EXPECT_EQ(d->GetPrice(), 0);
    EXPECT_EQ(d->GetSummon(), -1);
}

TEST_F(SummonMerchantTest, TheSaleAsksOnlyWhileTheMoneyStaysWithinTheLimit) {
    Summon(0, kGrade6);
    auto* d = Open<CNTradeMerchantHorse2Dlg>();
    ASSERT_NE(d, nullptr);
    Person().clIP.siMoney = 2'000'000'000;
    // The limit works out at 2,100,000,000: 2,000,000,000 held plus 100,000,000 is just allowed,
    // and one more is not. A price of 0 means there is nothing to ask about, however much room is
    // left.
    for (auto [price, asks] : {std::pair<SI64, bool>{100'000'001, false}, {100'000'000, true}, {0, false}}) {
        SCOPED_TRACE(price);
        RecordingBox::shown.clear();
        d->SetPrice(kSummonId, price);
        d->Sell();
        EXPECT_EQ(RecordingBox::shown.size(), asks ? 1u : 0u);
    }
}

// A 2033 body: items at 8, summons at 6,248.
std::vector<UI8> KeptBody(const std::vector<sSavedItem>& kept, const std::vector<sSavedSummon>& summons) {
    // The body starts as zeros, so entries not given here read as unused: no item unique and no
    // summon id.
    std::vector<UI8> body(kSaveItemListBody, 0);
    for (size_t i = 0; i < kept.size(); ++i) std::memcpy(&body[kSavedItemsAt + i * sizeof(sSavedItem)], &kept[i], sizeof kept[i]);
    for (size_t i = 0; i < summons.size(); ++i)
        std::memcpy(&body[kSavedSummonsAt + i * sizeof(sSavedSummon)], &summons[i], sizeof summons[i]);
    return body;
}
sSavedItem Kept(SI32 unique, SI16 count, SI64 fee) {
    sSavedItem e{};
    e.siFee = fee;
    e.clItem.siUnique = static_cast<SI16>(unique);
    e.clItem.siItemNum = count;
    // The packed date holds the first number in the low bits, the second from bit 8 and the third
    // from bit 12: 7 + 768 + 102,400 = 103,175, shown as 7.3.25.
    e.clDate.uiPacked = 7u | (3u << 8) | (25u << 12);
    return e;
}
sSavedSummon KeptSummon(SI32 id, SI16 reason, const char* name) {
    sSavedSummon e{};
    // The entry number differs from the summon id, 43 for id 3, so a request that mixed them up
    // would be noticed. The date stays zero and shows as 0.0.0.
    e.siEntry = 40 + id;
    e.siReason = reason;
    e.clSummon.siSummonID = id;
    std::snprintf(e.clSummon.szName, sizeof e.clSummon.szName, "%s", name);
    return e;
}

class KeptItemsTest : public SummonMerchantTest {
protected:
    // The dialog is opened before the answer is dispatched, so the answer has an open window to
    // fill.
    CNSaveItemListDlg* OpenWith(const std::vector<UI8>& body) {
        auto* d = Open<CNSaveItemListDlg>();
        MsgBuilder m(kSaveItemListAnswer);
        for (UI8 b : body) m.U8(b);
        Dispatch(m);
        return d;
    }
    // Both lists have three columns: date, name, and then the count of an item or the reason for a
    // summon.
    static std::vector<std::string> Row(const CListBox* list, SI16 row) {
        return {list->GetText(row, 0), list->GetText(row, 1), list->GetText(row, 2)};
    }
};

TEST_F(KeptItemsTest, TheAnswerListsKnownItemsAndUsedSummonsPackedAndACutBodyFillsNothing) {
    // Of the three items one has the unlisted type and one is empty, so the third moves up to row
    // 0. Of the summons the one with id 0 is dropped although it has a name and a reason.
    auto* d = OpenWith(KeptBody({Kept(kUnknownType, 1, 5), Kept(0, 0, 0), Kept(kKnown, 4, 9)},
                                {KeptSummon(0, 1, "Gone"), KeptSummon(3, 12, "Tiger"), KeptSummon(4, 99, "Cat")}));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetItemCount(), 1);
    EXPECT_EQ(d->GetSummonCount(), 2);
    ASSERT_EQ(d->GetList()->GetRowCount(), 1);
    EXPECT_EQ(Row(d->GetList(), 0), (std::vector<std::string>{"7.3.25", "Axe", "4"}));
    d->OnEvent(1, CNSaveItemListDlg::ID_SUMMONS);
    ASSERT_EQ(d->GetList()->GetRowCount(), 2);
    EXPECT_EQ(Row(d->GetList(), 0), (std::vector<std::string>{"0.0.0", "Tiger", "R12"}));
    EXPECT_EQ(Row(d->GetList(), 1)[2], "R?");
    EXPECT_STREQ(d->GetExplain()->GetStoredText(), "Summons");

    std::vector<UI8> cut = KeptBody({Kept(kKnown, 4, 9)}, {});
    // One byte short is enough for the whole body to be refused, although its item is good. The
    // lists of the first answer must go as well, so the item count falls from 1 to 0.
    cut.resize(cut.size() - 1);
    MsgBuilder m(kSaveItemListAnswer);
    for (UI8 b : cut) m.U8(b);
    Dispatch(m);
    EXPECT_EQ(d->GetItemCount(), 0);
    EXPECT_EQ(d->GetList()->GetRowCount(), 0);
}

TEST_F(KeptItemsTest, TheSummonButtonsFollowSwitch73) {
    for (bool on : {false, true}) {
        // The switch is set before opening, and each round closes its dialog, so both values are
        // tested on a new one.
        client->SetCountrySwitch(Switch_SaveHorseToHouse, on);
        auto* d = Open<CNSaveItemListDlg>();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->GetButton(CNSaveItemListDlg::ID_ITEMS)->m_bShow, on);
        EXPECT_EQ(d->GetButton(CNSaveItemListDlg::ID_SUMMONS)->m_bShow, on);
        client->CreateInterface(CNSaveItemListDlg::kIndex, false);
        MainManager<CInterfaceMgr>(client.get())->ProcessDeletes();
        EXPECT_EQ(client->GetDialog(CNSaveItemListDlg::kIndex), nullptr);
    }
}

TEST_F(KeptItemsTest, TakingBackAsksWhenTheMoneyCoversTheFeeAndSendsTheEntry) {
    auto* d = OpenWith(KeptBody({Kept(kKnown, 4, 900)}, {KeptSummon(3, 1, "Tiger")}));
    ASSERT_NE(d, nullptr);
    d->TakeBack();  // nothing selected
    EXPECT_TRUE(RecordingBox::shown.empty());
    d->GetList()->SetSelectIndex(0);
    // The row is set in the list first, then the list's event lets the dialog take it up as its
    // selection.
    d->OnEvent(24, CNSaveItemListDlg::ID_LIST);
    // The fee is 900: 899 asks nothing, and exactly 900 is enough.
    Person().clIP.siMoney = 899;
    d->TakeBack();
    EXPECT_TRUE(RecordingBox::shown.empty());
    Person().clIP.siMoney = 900;
    d->TakeBack();
    EXPECT_EQ(RecordingBox::shown, std::vector<std::string>{"Take back|Axe x4 for 900"});
    // The second argument tells the confirmations apart: 0 takes back the item, 1 further down the
    // summon.
    d->RetMsgBox(true, 0, nullptr, 0);
    const auto item = SentMessages(GAMEMSG_REQUEST_TAKESAVEDITEM);
    ASSERT_EQ(item.size(), 1u);
    ASSERT_EQ(item[0].size(), 93u);
    sRequest_TakeSavedItem takeItem{};
    std::memcpy(&takeItem, item[0].data() + 5, sizeof takeItem);
    EXPECT_EQ(takeItem.siEntry, 900);  // the entry's first 32 bits: the fee's low half
    EXPECT_EQ(takeItem.clItem.siUnique, kKnown);
    EXPECT_EQ(takeItem.clItem.siItemNum, 4);

    d->OnEvent(1, CNSaveItemListDlg::ID_SUMMONS);
    d->GetList()->SetSelectIndex(0);
    d->OnEvent(24, CNSaveItemListDlg::ID_LIST);
    items->clStatistic.siNPCPriceRate = 150;  // 150 × 0.01 × 20,000 = 30,000
    RecordingBox::shown.clear();
    // A summon's fee does not come from its entry but from the price rate, and again one less than
    // the fee asks nothing.
    Person().clIP.siMoney = 29'999;
    d->TakeBack();
    EXPECT_TRUE(RecordingBox::shown.empty());
    Person().clIP.siMoney = 30'000;
    d->TakeBack();
    EXPECT_EQ(RecordingBox::shown, std::vector<std::string>{"Take back|Fee 30000"});
    d->RetMsgBox(true, 1, nullptr, 0);
    const auto summon = SentMessages(GAMEMSG_REQUEST_TAKESAVEDSUMMON);
    ASSERT_EQ(summon.size(), 1u);
    // Five leading bytes and a body of 104, against 88 for an item.
    ASSERT_EQ(summon[0].size(), 109u);
    sRequest_TakeSavedSummon takeSummon{};
    std::memcpy(&takeSummon, summon[0].data() + 5, sizeof takeSummon);
    EXPECT_EQ(takeSummon.siEntry, 43);
    EXPECT_EQ(takeSummon.clSummon.siSummonID, 3);
    EXPECT_STREQ(takeSummon.clSummon.szName, "Tiger");
}

// The fee comes to 200 for each point of the rate, so 33 gives 6,600. As 0.01 has no exact binary
// form, a product a hair too low would be cut to 6,599; the odd rates 33, 7 and 1 guard against
// that.
TEST(KeptSummonFee, IsThePriceRateOfTwentyThousandCutToAWholeNumber) {
    for (auto [rate, fee] : {std::pair<SI32, SI64>{100, 20'000}, {0, 0}, {33, 6'600}, {7, 1'400}, {1, 200}})
        EXPECT_EQ(CNSaveItemListDlg::SummonFee(rate), fee) << rate;
}

}  // namespace
