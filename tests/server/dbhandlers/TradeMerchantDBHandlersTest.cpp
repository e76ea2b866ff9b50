// The trade merchant answers: a merchant set with or without the Izo ministry, a purchase whose
// seller left, the horse sale, the foreign merchant's values, unknown kinds and slots outside the 80.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "common/protocol/DbMsg5400TradeMerchant.h"
#include "common/protocol/Msg5300TradeMerchantBodies.h"
#include "common/records/HorseRecord.h"
#include "common/systems/cltMinisterMgr.h"
#include "NLib/Managers.h"
#include "common/records/cltNameValueTable.h"
#include "tests/common/protocol/SharedLayouts.h"
#include "tests/server/dbhandlers/DBHandlerFixture.h"

namespace {

using dbtest::Bytes;
using dbtest::Record;
using dbtest::Item;

// Feeds hand-built database answer records to a test server and checks what each one leaves
// behind: the merchant entry, the server's running totals, the seller's character, the packets
// sent and the log. Set and Bought build complete answers by byte offset, and a test changes a
// single field by a further Put at the same offset. An answer reaches the seller only when both
// character id and person id match someone online, so several tests put that person online first.
constexpr SI32 kSeller = 500, kSellerChar = 3;
constexpr SI32 kMerchantKind = 40;
constexpr const char* kLog = "Config/TradeMerchant.log";

class TradeMerchantDB : public dbtest::DBHandlerTest {
protected:
    void SetUp() override {
        DBHandlerTest::SetUp();
        // Answers name a merchant by kind, not by index. Entry 2 is the one given kind 40, so a
        // handler that simply took the first entry would fail these tests.
        server->clTradeMerchantNPCMgr.clMerchant[2].siKind = kMerchantKind;
    }
    cltTradeMerchantNPC& Merchant() { return server->clTradeMerchantNPCMgr.clMerchant[2]; }
    // A successful set answer: result at 8, kind at 12, purse at 16, item at 24, price at 32. The
    // tax rate is not among these fields; the server supplies it.
    static Record Set(SI32 kind) {
        return Record(DBMSG_RESPONSE_TRADEMERCHANTSET, sizeof(sDBResponse_TradeMerchantSet)).Put<SI32>(8, 1)
            .Put<SI32>(12, kind).Put<SI64>(16, 100000000).Put<SI16>(24, 6000).Put<SI64>(32, 250);
    }
    // Offsets 112 and 120 hold the price and the tax, 128 the seller's new money and 136 the
    // merchant's new purse. The last two are final balances that replace the old ones, not amounts
    // to add.
    static Record Bought(SI32 result, SI16 slot, SI32 personId = kSeller, SI32 kind = kMerchantKind) {
        return Record(DBMSG_RESPONSE_TRADEMERCHANTBUYITEMFROMPERSON, sizeof(sDBResponse_TradeMerchantBuyItemFromPerson))
            .Put<SI32>(8, result).Put<SI32>(12, kSellerChar).Put<SI32>(16, personId).Put<SI32>(20, kind).Put<SI16>(24, slot)
            .Put(28, Item(6000, 2)).Put<SI64>(112, 1000).Put<SI64>(120, 50).Put<SI64>(128, 7000).Put<SI64>(136, 99000);
    }
    // What the log file holds, by line.
    std::vector<std::string> Log() { return LogLines(kLog); }
};

}  // namespace

TEST_F(TradeMerchantDB, AMerchantSetTakesTheIzoRateOrFive) {
    Db(Set(kMerchantKind));
    EXPECT_EQ(Merchant().uiSet, 1);
    EXPECT_EQ(Merchant().siItemUnique, 6000);
    EXPECT_EQ(Merchant().siPrice, 250);
    EXPECT_EQ(Merchant().siPurse, 100000000);
    // No minister manager is installed yet, so the rate falls back to 5.
    EXPECT_EQ(Merchant().siTaxRate, 5);
    auto* ministers = server->Install(MainManagerMember<cltMinisterMgr>(), new cltMinisterMgr());
    ministers->GetIzo()->clInfo.siTaxRate = 8;
    // The same answer is sent again, which shows that the rate is looked up at each set.
    Db(Set(kMerchantKind));
    EXPECT_EQ(Merchant().siTaxRate, 8);
}

TEST_F(TradeMerchantDB, AnUnknownKindIsLoggedAndChangesNothing) {
    Db(Set(41));
    Db(Bought(1, 20, kSeller, 41));
    // The log is compared whole, so wording, spelling and order all count: one line for each
    // answer.
    EXPECT_EQ(Log(), (std::vector<std::string>{
                         "DoMsg_DBMSG_RESPONSE_TRADEMERCHANTSET pTradeMerchatnNPC == NULL, pclMsg->siTradeMerchantKind = 41",
                         "DoMsg_DBMSG_RESPONSE_TRADEMERCHANTBUYITEMFROMPERSON pTradeMerchatnNPC == NULL, "
                         "pclMsg->siTradeMerchantKind = 41"}));
    EXPECT_EQ(Merchant().uiSet, 0);
    EXPECT_EQ(server->clServerStatistics.siMerchantItemCount, 0);
}

TEST_F(TradeMerchantDB, ASaleWhoseSellerLeftStillUpdatesPurseStatisticsAndTax) {
    auto* ministers = server->Install(MainManagerMember<cltMinisterMgr>(), new cltMinisterMgr());
    servertest::OnlinePerson& seller = Online(kSellerChar, kSeller);
    // Person 501 is not the one online under character 3, who is 500. The seller's part is
    // skipped, but the sale has still happened and must be booked.
    Db(Bought(1, 20, kSeller + 1));
    EXPECT_EQ(Merchant().siPurse, 99000);
    EXPECT_EQ(server->clServerStatistics.siMerchantItemCount, 1);
    EXPECT_EQ(server->clServerStatistics.siMerchantItemPrice, 1000);
    EXPECT_EQ(server->clServerStatistics.siMerchantItemTax, 50);
    // The same tax of 50 is booked in three places: the statistics, the Vardun ministry and the
    // merchant tax money.
    EXPECT_EQ(ministers->GetVardun()->GetTax(), 50);
    EXPECT_EQ(server->clMerchantTaxMoney.itMoney, 50);
    // TakeSent also empties the record of sent packets, so the next call sees only what the second
    // sale sends.
    EXPECT_TRUE(seller.TakeSent().empty());
    Db(Bought(1, 20));
    EXPECT_EQ(seller.character.GetPersonInfo()->clIP.siMoney, 7000);
    const auto sent = seller.TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), kPacketHeaderSize + sizeof(sMsgTradeMerchantSold));
    // a refusal changes nothing and logs nothing; another result logs
    Db(Bought(2, 20));
    Db(Bought(3, 20));
    EXPECT_EQ(Log(), std::vector<std::string>{"DoMsg_DBMSG_RESPONSE_TRADEMERCHANTBUYITEMFROMPERSON siResult = 3"});
    // Only the two answers with result 1 count; results 2 and 3 add nothing.
    EXPECT_EQ(server->clServerStatistics.siMerchantItemCount, 2);
    // a price the totals cannot hold keeps them at the end of their range
    Db(Bought(1, 20).Put<SI64>(112, std::numeric_limits<SI64>::max()));
    // The total already stands at 2000 from two sales, so adding the largest SI64 would overflow;
    // it is held at the maximum instead.
    EXPECT_EQ(server->clServerStatistics.siMerchantItemPrice, std::numeric_limits<SI64>::max());
}

// Valid slots run from 0 to 79, so 80 is the first one outside. The slot sits at 24 in the
// merchant answers but at 52 in the cash item answer.
TEST_F(TradeMerchantDB, SlotEightyEndsTheSlotAnswersBeforeAnyChange) {
    servertest::OnlinePerson& seller = Online(kSellerChar, kSeller);
    Db(Bought(1, 80));
    // Result 3 with slot 20 would write a log line, so the empty log below proves that the slot is
    // checked first.
    Db(Bought(3, 80));  // before the result is even logged
    Db(Record(DBMSG_RESPONSE_BUYCASHITEM, sizeof(sDBResponse_BuyCashItem)).Put<SI32>(8, 1).Put<SI32>(12, kSellerChar)
           .Put<SI32>(16, kSeller).Put<SI16>(52, 80).Put(56, Item(6000, 1)));
    Db(Record(DBMSG_RESPONSE_TRADEMERCHANTBUYITEM, sizeof(sDBResponse_TradeMerchantBuyItem)).Put<SI32>(8, 3)
           .Put<SI32>(12, kSellerChar).Put<SI32>(16, kSeller).Put<SI16>(24, 80));
    EXPECT_EQ(server->clServerStatistics.siMerchantItemCount, 0);
    EXPECT_EQ(Merchant().siPurse, 0);
    EXPECT_TRUE(Log().empty());
    EXPECT_TRUE(seller.TakeSent().empty());
    // in range the bought-back item is put in and told
    Db(Record(DBMSG_RESPONSE_BUYCASHITEM, sizeof(sDBResponse_BuyCashItem)).Put<SI32>(8, 1).Put<SI32>(12, kSellerChar)
           .Put<SI32>(16, kSeller).Put<SI16>(52, 30).Put(56, Item(6000, 1)));
    EXPECT_EQ(seller.character.GetPersonInfo()->clCharItem.clItem[30].siUnique, 6000);
    EXPECT_EQ(seller.TakeSent().size(), 1u);
}

TEST_F(TradeMerchantDB, ThePottersSaleNamesTheItemTheSlotHeldBeforeItsNewContent) {
    constexpr SI32 kPotter = 61;
    // The potter is recognised through this name in the value table, so the kind must be
    // registered before the answer arrives.
    MainManager<cltNameValueTable>(server.get())->Add("KIND_MERCHANTPOTTER", kPotter);
    servertest::OnlinePerson& seller = Online(kSellerChar, kSeller);
    cltItem held;
    held.siUnique = 7100;
    held.siItemNum = 1;
    // The slot must be filled beforehand: the handler has to read the old item before overwriting
    // the slot, or there would be nothing left to name.
    seller.character.GetPersonInfo()->clCharItem.clItem[20] = held;
    // the whole piece sold: the slot's content now is empty
    Db(Record(DBMSG_RESPONSE_TRADEMERCHANTBUYITEM, sizeof(sDBResponse_TradeMerchantBuyItem)).Put<SI32>(8, 1)
           .Put<SI32>(12, kSellerChar).Put<SI32>(16, kSeller).Put<SI32>(20, kPotter).Put<SI16>(24, 20).Put<UI16>(26, 1)
           .Put<SI64>(120, 400).Put<SI64>(128, 0x100000001LL));
    EXPECT_EQ(seller.character.GetPersonInfo()->clCharItem.clItem[20].siUnique, 0);
    const auto sent = seller.TakeSent();
    // An ASSERT, because sent[0] is read below and must exist.
    ASSERT_EQ(dbtest::Types(sent), std::vector<UI16>{GAMEMSG_RESPONSE_TRADEMERCHANTPOTTERSELL});
    sharedlayouts::sPotterSold want;
    want.siKind = kPotter;
    EXPECT_EQ(dbtest::BodyOf(sent[0]), sharedlayouts::PotterSold(want));
}

TEST_F(TradeMerchantDB, AHorseSaleClearsTheSoldHorseAndCountsOnlyARealOne) {
    servertest::OnlinePerson& seller = Online(kSellerChar, kSeller);
    cltPersonHorseInfo& horses = seller.character.GetPersonInfo()->clHorseInfo;
    // The sale record sets no horse index; the horse removed is the current one, here entry 1.
    horses.siCurrentHorseIndex = 1;
    horses.clHorse[0].siHorseType = 3;
    horses.clHorse[1].siHorseType = 2;
    const Record sale = Record(DBMSG_RESPONSE_TRADEMERCHANTBUYHORSEFROMPERSON, sizeof(sDBResponse_TradeMerchantBuyHorseFromPerson))
                            .Put<SI32>(8, 1).Put<SI32>(12, kSellerChar).Put<SI32>(16, kSeller).Put<SI64>(32, 800).Put<SI64>(40, 4000);
    Db(sale);
    EXPECT_EQ(horses.clHorse[1].siHorseType, 0);
    EXPECT_EQ(horses.clHorse[0].siHorseType, 3);  // another horse stays
    EXPECT_EQ(server->siHorsesSoldSincePrice, 1);
    EXPECT_EQ(server->clServerStatistics.siMerchantHorseCount, 1);
    EXPECT_EQ(server->clServerStatistics.siMerchantHorsePrice, 800);
    EXPECT_EQ(seller.character.GetPersonInfo()->clIP.siMoney, 4000);
    EXPECT_EQ(seller.character.GetUpdateSwitch(12).uiOn, 1);
    // Each call drains the sent packets, so the two checks below see one sale each.
    auto types = [&] {
        std::vector<UI16> out;
        for (const Bytes& m : seller.TakeSent()) out.push_back(GetPacketType(m.data()));
        return out;
    };
    EXPECT_EQ(types(), std::vector<UI16>{GAMEMSG_RESPONSE_TRADEMERCHANTHORSESELL});
    Db(sale);  // the current entry is already empty: no count, still answered
    EXPECT_EQ(server->siHorsesSoldSincePrice, 1);
    // The two counters differ: the statistics count each successful answer, while
    // siHorsesSoldSincePrice rises only when a horse was really there.
    EXPECT_EQ(server->clServerStatistics.siMerchantHorseCount, 2);
    EXPECT_EQ(types(), std::vector<UI16>{GAMEMSG_RESPONSE_TRADEMERCHANTHORSESELL});
}

TEST_F(TradeMerchantDB, TheForeignMerchantsValuesFallToZeroOnAnotherResult) {
    // Result 1 must come first, so that there are nonzero values for result 0 to clear. The second
    // round carries the same numbers, so the zeros come from the result and not from the record.
    for (const SI32 result : {1, 0}) {
        Db(Record(DBMSG_RESPONSE_GETFOREIGNMERCHANTNOWMONEY, 24).Put<SI32>(8, result).Put<SI64>(16, 123));
        Db(Record(DBMSG_RESPONSE_GETFOREIGNMERCHANTBUYLIMIT, 32).Put<SI32>(8, result).Put<SI64>(16, 44).Put<SI64>(24, 55));
        EXPECT_EQ(server->clForeignMerchantNowMoney, result ? 123 : 0);
        EXPECT_EQ(server->clForeignMerchantBuyLimit, result ? 44 : 0);
        EXPECT_EQ(server->clForeignMerchantBuyLimit2, result ? 55 : 0);
    }
}

TEST_F(TradeMerchantDB, EachAnswerOneByteShortIsDroppedWithItsLine) {
    const struct {
        // Each size is the whole length the dispatcher expects for that type.
        UI16 type, size;
    } cases[] = {{5405, 144}, {5407, 40}, {5409, 144}, {5413, 48}, {5415, 136}, {5419, 24}, {5423, 32}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Record r(c.type, c.size - 1);
        // Even the shortest record, 23 bytes, has room for these fields, which end at 16. They
        // make the answer look successful and name a known merchant, so a set answer that slipped
        // through would show in uiSet.
        r.Put<SI32>(8, 1).Put<SI32>(12, kMerchantKind);
        DbShort(r, c.size);
    }
    EXPECT_EQ(Merchant().uiSet, 0);
    EXPECT_TRUE(Log().empty());
}
