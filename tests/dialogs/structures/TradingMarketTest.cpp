// What the three order markets share: the chief's fee-rate tab, the fee beside a typed price and
// the buy lists' cheapest-first order with each market's bound.
#include <gtest/gtest.h>

#include "common/protocol/Msg2100HorseMarket.h"
#include "common/protocol/Msg2200RealEstateMarket.h"
#include "common/protocol/Msg2300SummonMarket.h"
#include "tests/dialogs/structures/OrderMarketsFixture.h"

namespace structurestest {
namespace {

// Puts the horse, real-estate and summon markets through the same checks, so a difference between
// them shows up as a table value or an expected list. The first two tests loop over kMarkets: each
// pass opens one market's window, types into a page, reads back the sent packet or the labels, and
// closes the window before the next pass. The other two check the cheapest-first order, first on
// CheapestFirst alone, then through the rows of each buy page after the managers' lists are filled
// by hand.
class TradingMarketTest : public OrderMarketsFixture {
protected:
    // The window of a market built; its manager.
    CNStrBaseDlg* OpenMarket(SI16 index) {
        // The dynamic_cast gives null when the window is absent or is no CNStrBaseDlg, so callers
        // assert on the result before using it.
        client->CreateInterface(index, false);
        return dynamic_cast<CNStrBaseDlg*>(client->GetDialog(index));
    }
    // An index that is neither the horse nor the real-estate market falls through to the summon
    // manager, so a fourth market would need its own branch here.
    cltStrManager* ManagerOf(SI16 index) {
        if (index == CNHorseMarketDlg::kIndex) return horse;
        if (index == CNRealEstateMarketDlg::kIndex) return estate;
        return summon;
    }
};

struct sMarketCase {
    SI16 index;
    SI32 rankType;
    UI16 feeRequest;
    SI32 rateMap, feeMap, priceMap;
    const char* fee;  // of 100,000 at 3.7%
};
// The fee is 100,000 * 37 / 1000 = 3,700 in each row; the real-estate window alone is expected to
// write it with a thousands separator.
const sMarketCase kMarkets[] = {
    {CNHorseMarketDlg::kIndex, RANKTYPE_HORSEMARKET, GAMEMSG_REQUEST_HORSEMARKET_SETFEE, CNHorseMarketUserDlg::MAP_FEERATE,
     CNHorseMarketUserDlg::MAP_REALFEE,
     CNHorseMarketUserDlg::MAP_SELLPRICE, "3700"},
    {CNRealEstateMarketDlg::kIndex, RANKTYPE_REALESTATEMARKET, GAMEMSG_REQUEST_REALESTATE_SETFEE,
     CNRealEstateMarketUserDlg::MAP_FEERATE, CNRealEstateMarketUserDlg::MAP_REALFEE, CNRealEstateMarketUserDlg::MAP_SELLPRICE, "3,700"},
    {CNSummonMarketDlg::kIndex, RANKTYPE_SUMMONMARKET, GAMEMSG_REQUEST_SUMMONMARKET_SETFEE,
     CNSummonMarketUserDlg::MAP_FEERATE, CNSummonMarketUserDlg::MAP_REALFEE, CNSummonMarketUserDlg::MAP_SELLPRICE, "3700"},
};

TEST_F(TradingMarketTest, TheChiefSetsTheRateOncePerClickInEveryMarket) {
    for (const sMarketCase& c : kMarkets) {
        CNStrBaseDlg* w = OpenMarket(c.index);
        ASSERT_NE(w, nullptr) << c.index;
        auto* chief = dynamic_cast<CNBankChiefDlg*>(w->GetPage(0, 1));
        ASSERT_NE(chief, nullptr) << c.index;
        // Being chief of the bank is not enough, although the page class is the bank's: the rank
        // has to be the market's own.
        MakeChief(RANKTYPE_BANK);  // another structure's chief
        Type(chief, CNBankChiefDlg::MAP_FEERATE, "3.7");
        Click(chief, CNBankChiefDlg::MAP_SETFEERATE);
        EXPECT_EQ(Explain(w), "t1440");
        MakeChief(c.rankType);
        // Cleared before the refused 0.9, so the single packet counted below also proves that the
        // refused rate sent nothing.
        ClearSent();
        Type(chief, CNBankChiefDlg::MAP_FEERATE, "0.9");
        Click(chief, CNBankChiefDlg::MAP_SETFEERATE);
        EXPECT_EQ(Explain(w), "t1439");
        Type(chief, CNBankChiefDlg::MAP_FEERATE, "3.7");
        Click(chief, CNBankChiefDlg::MAP_SETFEERATE);
        // the other events of the button (a double click) send nothing more
        Click(chief, CNBankChiefDlg::MAP_SETFEERATE, EVENT_BUTTON_CLICKED + 1);
        const auto sent = SentOf(c.feeRequest);
        // The size checks are fatal because the copy below would read past the end of a missing or
        // short packet.
        ASSERT_EQ(sent.size(), 1u) << c.index;
        ASSERT_EQ(sent[0].size(), 29u);
        cltFee fee;
        std::memcpy(&fee, sent[0].data() + kPacketHeaderSize, sizeof fee);
        // The rate travels in tenths of a percent, so a typed 3.7 becomes 37.
        EXPECT_EQ(fee.siFeeRate, 37);
        // The OR is zero only if all three fields are zero.
        EXPECT_EQ(fee.siMinFee | fee.siMaxFee | fee.siReserved, 0);
        w->DeleteDialog();
        // Runs the deletion that DeleteDialog asked for, so the next market starts without this
        // window.
        MainManager<CInterfaceMgr>(client)->ProcessDeletes();
    }
}

TEST_F(TradingMarketTest, TheSellTabsShowTheRateAndTheFeeOfTheTypedPrice) {
    for (const sMarketCase& c : kMarkets) {
        SetFee(ManagerOf(c.index), 37);
        CNStrBaseDlg* w = OpenMarket(c.index);
        ASSERT_NE(w, nullptr);
        CNStrTabDlg* sell = w->GetPage(0, 0);
        Type(sell, c.priceMap, "100000");
        // The labels are read only after Action has run on the typed price.
        sell->Action();
        EXPECT_EQ(Text(sell, c.rateMap), "3.7%") << c.index;
        EXPECT_EQ(Text(sell, c.feeMap), c.fee) << c.index;
        w->DeleteDialog();
        MainManager<CInterfaceMgr>(client)->ProcessDeletes();
    }
}

TEST_F(TradingMarketTest, CheapestFirstWithTheLaterOfEqualPricesAndTheBound) {
    const SI64 prices[] = {300, 100, 100, 900};
    // The two 100s sit at positions 1 and 2, and the later comes first, giving 2, 1, 0, 3. A bound
    // of 0 means no bound, as even 900 stays.
    EXPECT_EQ(tradingmarket::CheapestFirst(4, [&](SI32 i) { return prices[i]; }, 0), (std::vector<SI32>{2, 1, 0, 3}));
    const SI64 dear[] = {5000000001LL, 100, 5000000000LL};
    // The bound is inclusive: 5,000,000,000 stays and 5,000,000,001 is dropped. Both exceed 32
    // bits, so a narrowed comparison would fail here.
    EXPECT_EQ(tradingmarket::CheapestFirst(3, [&](SI32 i) { return dear[i]; }, 5000000000LL),
              (std::vector<SI32>{1, 2}));
    EXPECT_TRUE(tradingmarket::CheapestFirst(0, [&](SI32 i) { return prices[i]; }, 0).empty());
}

// The same four prices, and one above every bound, in each buy list.
TEST_F(TradingMarketTest, EveryBuyListRunsCheapestFirstWithinItsMarketsBound) {
    LoadKinds();
    const SI64 prices[] = {300, 100, 100, 900, 60000000000LL};
    for (SI32 i = 0; i < 5; ++i) {
        auto& h = horse->clList[i];
        h.siValue[0] = 10 + i;
        h.siValue[1] = 99;
        // The price is 64 bits wide and fills eight bytes from siValue[2] on, hence the memcpy in
        // place of an assignment.
        std::memcpy(&h.siValue[2], &prices[i], 8);
        h.clHorse.siHorseType = 1;
        auto& e = estate->clList[i];
        e.siValue[0] = 10 + i;
        e.siValue[1] = 99;
        std::memcpy(&e.siValue[2], &prices[i], 8);
        e.siValue[5] = 1;
        // Summon orders are raw bytes: seller at offset 4, price at 8, kind at 28.
        UI8* s = summon->uiList[i];
        const SI32 seller = 99;
        const SI16 kind = kWolf;
        std::memcpy(s + 4, &seller, 4);
        std::memcpy(s + 8, &prices[i], 8);
        std::memcpy(s + 24 + 4, &kind, 2);
    }
    horse->siListCount = estate->siListCount = summon->siListCount = 5;

    auto* horseBuy = PageOf<CNHorseMarketBuyDlg>(Open<CNHorseMarketDlg>(), 1);
    ASSERT_NE(horseBuy, nullptr);
    horseBuy->RefreshOrderList();
    // The row keys are positions in the manager's list, not the 10 + i values stored in the
    // orders. Position 4, at 60,000,000,000, is over the bound and gets no row.
    EXPECT_EQ(RowKeys(dynamic_cast<CListBox*>(horseBuy->GetMapped(CNHorseMarketBuyDlg::MAP_LIST))),
              (std::vector<SI32>{2, 1, 0, 3}));

    auto* houseBuy = PageOf<CNRealEstateMarketBuyDlg>(Open<CNRealEstateMarketDlg>(), 1);
    ASSERT_NE(houseBuy, nullptr);
    houseBuy->RefreshOrderList();
    // Position 4 stays here as the last row: the price the other two lists drop is within what
    // this market shows.
    EXPECT_EQ(RowKeys(dynamic_cast<CListBox*>(houseBuy->GetMapped(CNRealEstateMarketBuyDlg::MAP_LIST))),
              (std::vector<SI32>{2, 1, 0, 3, 4}));

    auto* summonBuy = PageOf<CNSummonMarketBuyDlg>(Open<CNSummonMarketDlg>(), 1);
    ASSERT_NE(summonBuy, nullptr);
    summonBuy->RefreshOrderList();
    EXPECT_EQ(RowKeys(dynamic_cast<CListBox*>(summonBuy->GetMapped(CNSummonMarketBuyDlg::MAP_LIST))),
              (std::vector<SI32>{2, 1, 0, 3}));
}

}  // namespace
}  // namespace structurestest
