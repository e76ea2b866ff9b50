// The new market's answers and its neighbours: the spent money reset, a purchase's unknown price and
// its slot, lists, notices, the listing fee, the settlement of sales (an unknown unit taxing nothing
// and stopping nothing); the league's result, idle grade loss, page and grade; short records.
#include <gtest/gtest.h>

#include "common/characters/CharRecords.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltItemPrice.h"
#include "common/systems/cltMarketManager.h"
#include "common/systems/cltMinisterMgr.h"
#include "common/systems/cltPVPLeagueManager.h"
#include "server/dbhandlers/StockDBHandlers.h"
#include "tests/server/dbhandlers/StructureDBFixture.h"
#include "tests/support/GiftItems.h"

namespace {

using dbtest::Bytes;
using dbtest::Item;
using dbtest::Record;

constexpr SI16 kCap = 6001;

// Holds a server with a single new-market unit, in kVillage, and the managers that the answers
// write to. The tests feed database answers through Db and then check the character, the messages
// queued for the database (Sent) and the messages for the client (TakeSent). No unit is made in
// kOther, and the settlement test depends on that.
class NewMarketDB : public dbtest::StructureDBTest {
protected:
    void SetUp() override {
        StructureDBTest::SetUp();
        items = testsupport::AddGiftItems(server.get(), {kCap}, 11);
        // The purchase test reads the pclItemPrice2 entry of kCap, so the item and the price
        // tables must both exist before an answer arrives.
        items->CreatePriceTables();
        newMarket = server->Install(MainManagerMember<cltNewMarketManager>(),
                                    new cltNewMarketManager(cm, PROGRAMMODE_SERVER, RANKTYPE_NEWMARKET, ""));
        newMarket->MakeUnit(kVillage);
        cltFee fee;
        // The rate counts in thousandths, and 5 is charged as 10: the settlement test expects 1 %
        // of the proceeds.
        fee.siFeeRate = 5;
        SetUnitFee(*newMarket->GetStrUnit(kVillage), fee);
        ministers = server->Install(MainManagerMember<cltMinisterMgr>(), new cltMinisterMgr());
    }
    // A purchase answer for person 500 at character 4, with the money left at 16, the slot at 40
    // and two pieces of kCap at 44. The price is a double at 148, an offset that is not a multiple
    // of eight, so its bytes are copied in.
    static Record Buy(SI16 slot, double newPrice) {
        Record r = Record(9095, 160, 4).Put<SI32>(8, 1).Put<SI32>(12, 500).Put<SI64>(16, 3000).Put<SI64>(32, 70)
                       .Put<SI16>(40, slot).Put(44, Item(kCap, 2)).Put<SI32>(144, 2);
        std::memcpy(r.bytes.data() + 148, &newPrice, sizeof newPrice);
        return r;
    }
    static Record Listed(SI64 fee, SI16 slot = 12) {
        return Record(9093, 224, 4).Put<SI32>(8, 1).Put<SI32>(108, 500).Put<SI16>(128, slot).Put(132, Item(kCap, 1)).Put<SI64>(216, fee);
    }
    // Fills row i of a settlement; rows are 24 bytes long and start at 16, so row 3 begins at 88.
    // The record is taken by value and a changed copy is returned, so a caller that does not
    // assign the result loses the row.
    static Record Sale(Record r, SI32 i, SI32 person, SI64 proceeds, SI32 village) {
        const size_t at = 16 + 24 * static_cast<size_t>(i);
        return r.Put<SI32>(at, person).Put<SI16>(at + 4, kCap).Put<SI64>(at + 8, proceeds).Put<SI32>(at + 16, 1).Put<SI32>(at + 20, village);
    }
    // Letters kept for offline persons: person, kind, and the two 64-bit values of a kind-6 letter.
    struct Letter {
        SI32 person;
        UI16 kind;
        SI64 value, fee;
        bool operator==(const Letter&) const = default;
    };
    // Reads the letters out of the queued 5100 messages. The person stands at 8 and the letter
    // itself starts at 12, which puts its two values at 20 and 28. The order of sending is kept,
    // so a test can compare the whole list.
    std::vector<Letter> KeptLetters() const {
        std::vector<Letter> out;
        for (const Bytes& b : Sent(5100)) out.push_back({At<SI32>(b, 8), At<UI16>(b, 12), At<SI64>(b, 12 + 8), At<SI64>(b, 12 + 16)});
        return out;
    }
    cltItemManager* items = nullptr;
    cltNewMarketManager* newMarket = nullptr;
    cltMinisterMgr* ministers = nullptr;
};

TEST_F(NewMarketDB, TheSpentMoneyIsTakenOnlyFromResultOne) {
    server->siSystemBuyMoney = 77;
    Db(Record(9054, 24).Put<SI32>(8, 1).Put<SI64>(16, 500));
    EXPECT_EQ(server->siSystemBuyMoney, 500);
    // The message still carries 500, but with result 0 the amount is ignored and the counter goes
    // to 0 instead of keeping its former value.
    Db(Record(9054, 24).Put<SI32>(8, 0).Put<SI64>(16, 500));
    EXPECT_EQ(server->siSystemBuyMoney, 0);
}

TEST_F(NewMarketDB, APurchaseOfAnUnknownPriceAsksFor20AndTheSlotTakesTheGoods) {
    servertest::OnlinePerson& p = Online(4, 500);
    // A price of 0.0 means the database knows none, so the server asks with 20 and its own price
    // entry is at least 20 afterwards. The purchase itself is carried out all the same.
    Db(Buy(20, 0.0));
    const auto ask = Sent(9111);
    ASSERT_EQ(ask.size(), 1u);
    EXPECT_EQ(server->dbSent.front().session, 2);
    EXPECT_EQ(At<SI16>(ask[0], 6), kCap);
    EXPECT_EQ(At<SI64>(ask[0], 8), 20);
    EXPECT_GE(items->pclItemPrice2->GetEntry(kCap)->siPrice, 20);
    EXPECT_EQ(p.character.GetPersonInfo()->clIP.siMoney, 3000);
    EXPECT_EQ(p.character.GetPersonInfo()->clCharItem.clItem[20].siUnique, kCap);
    const auto sent = p.TakeSent();
    ASSERT_EQ(dbtest::Types(sent), (std::vector<UI16>{7210}));

    // a known price is not asked again; slot 80 changes no slot and sends nothing
    server->dbSent.clear();
    // The queue was emptied just before, because Sent would otherwise still find the first price
    // request. The money is set even though slot 80 takes no goods.
    Db(Buy(80, 300.9));
    EXPECT_TRUE(Sent(9111).empty());
    EXPECT_EQ(p.character.GetPersonInfo()->clIP.siMoney, 3000);
    EXPECT_TRUE(p.TakeSent().empty());
    // The single 9090 message expected below is counted over this answer and the purchase before
    // it, since the queue is not emptied between them.
    Db(Record(9097, 104, 4).Put<SI32>(8, 1).Put<SI32>(12, 500).Put<SI16>(16, 80).Put(20, Item(kCap, 1)));
    EXPECT_TRUE(p.TakeSent().empty());
    EXPECT_EQ(Sent(9090).size(), 1u);  // the account is still asked for
}

TEST_F(NewMarketDB, ListsGoOnlyForPagesAndNoticesOnlyToPersons) {
    servertest::OnlinePerson& p = Online(4, 500);
    // The byte at 8 is left at zero, so no page goes out although the record holds a row with
    // kCap.
    Db(Record(9099, 5640, 4).Put<SI32>(12, 2).Put<SI32>(16, kCap));
    EXPECT_TRUE(p.TakeSent().empty());
    Db(Record(9099, 5640, 4).Put<UI8>(8, 3).Put<SI32>(12, -1).Put<SI32>(16, kCap).Put<UI16>(20, 9));
    const auto sent = p.TakeSent();
    ASSERT_EQ(dbtest::Types(sent), (std::vector<UI16>{8200}));
    EXPECT_EQ(sent[0].size(), 5u + 5616u);
    EXPECT_EQ(At<SI16>(sent[0], 5 + 2), 1);  // the last page

    // The record has room for 1000 rows of 24 bytes after its 16-byte head. Filling the first, a
    // middle and the last row shows that the whole range is read and that rows without a person
    // write no letter. Persons 700, 1200 and 1699 are offline, so their letters go to the
    // database.
    Record notice = Record(9114, 24016).Put<SI32>(8, 1);
    for (SI32 i : {0, 500, 999}) notice.Put<SI32>(16 + 24 * i, 700 + i).Put<SI16>(16 + 24 * i + 4, kCap);
    Db(notice);
    EXPECT_EQ(KeptLetters().size(), 3u);
}

TEST_F(NewMarketDB, TheListingFeeIsTakenOnlyWhenItCanBePaidAndSplitInHalves) {
    servertest::OnlinePerson& p = Online(4, 500);
    p.character.GetPersonInfo()->clIP.siMoney = 999;
    // One coin is missing, so the fee is left out completely: no part payment and no 46 message.
    // The goods are still put into slot 12.
    Db(Listed(1000));
    EXPECT_EQ(p.character.GetPersonInfo()->clIP.siMoney, 999);
    EXPECT_TRUE(Sent(46).empty());
    EXPECT_EQ(p.character.GetPersonInfo()->clCharItem.clItem[12].siUnique, kCap);

    p.character.GetPersonInfo()->clIP.siMoney = 1000;
    Db(Listed(1000, 80));  // no slot, the fee still taken
    EXPECT_EQ(p.character.GetPersonInfo()->clIP.siMoney, 0);
    const auto pay = Sent(46);
    ASSERT_EQ(pay.size(), 1u);
    EXPECT_EQ(At<SI16>(pay[0], 14), 34);
    EXPECT_EQ(At<SI64>(pay[0], 16), -1000);
    EXPECT_EQ(ministers->GetMinister(7)->GetTax(), 500);
    EXPECT_EQ(server->clNewMarketListingMoney.itMoney, 500);
    p.character.GetPersonInfo()->clIP.siMoney = 1;
    // Half of 1 is 0 in whole numbers, so neither the minister's tax nor the listing money grows,
    // and both stay at the 500 of the listing before.
    Db(Listed(1));
    EXPECT_EQ(ministers->GetMinister(7)->GetTax(), 500);
    EXPECT_EQ(server->clNewMarketListingMoney.itMoney, 500);
}

TEST_F(NewMarketDB, TheSettlementDepositsTaxesAndWritesToEachSellerAnUnknownUnitTaxingNothing) {
    Record sold = Record(9103, 2416).Put<SI32>(8, 1);
    sold = Sale(sold, 0, 701, 10000, kVillage);  // rate 5 counts as 10: tax 100
    sold = Sale(sold, 1, 702, 5000, kOther);     // no new-market unit in village 7
    // Proceeds of 0 still produce a letter, but no deposit and no tax. This row and the one before
    // it must not end the loop, or person 704 would get nothing.
    sold = Sale(sold, 2, 703, 0, kVillage);      // nothing to deposit or tax
    sold = Sale(sold, 3, 704, 2000, kVillage);
    Db(sold);
    std::vector<SI32> deposits;
    for (const Bytes& b : Sent(9106)) deposits.push_back(At<SI32>(b, 12));
    EXPECT_EQ(deposits, (std::vector<SI32>{701, 702, 704}));
    const auto taxes = Sent(5312);
    ASSERT_EQ(taxes.size(), 2u);
    EXPECT_EQ(At<SI32>(taxes[0], 16), RANKTYPE_NEWMARKET);
    EXPECT_EQ(At<SI32>(taxes[0], 20), 301);
    EXPECT_EQ(At<SI64>(taxes[0], 24), 100);
    EXPECT_EQ(At<SI64>(taxes[1], 24), 20);
    // The first value is the full proceeds, not the sum after tax: 10000 with a tax of 100, and
    // 2000 with a tax of 20. The letters follow the order of the rows.
    EXPECT_EQ(KeptLetters(), (std::vector<Letter>{{701, 6, 10000, 100}, {702, 6, 5000, 0}, {703, 6, 0, 0}, {704, 6, 2000, 20}}));
}

TEST_F(NewMarketDB, EachAnswerShortByOneByteIsDropped) {
    // Each record carries 1 at offset 8, so a handler that read it despite its length would take
    // it for a success and could act on it.
    for (auto [type, size] : std::vector<std::pair<UI16, size_t>>{
             {8913, 16}, {8927, 544}, {9054, 24}, {9091, 1176}, {9093, 224}, {9095, 160}, {9097, 104}, {9099, 5640},
             {9101, 48}, {9103, 2416}, {9107, 56}, {9109, 912}, {9114, 24016},
             {9067, 36}, {9069, 52}, {9071, 572}, {9077, 32}})
        DbShort(Record(type, size - 1).Put<SI32>(8, 1), size);
    EXPECT_TRUE(server->dbSent.empty());
}

class LeagueDB : public dbtest::StructureDBTest {
protected:
    // The league record starts at 12 and holds its last match date from offset 24 on, laid out
    // like a SYSTEMTIME. The weekday lies between month and day, which is why the day is at 30 and
    // not at 28.
    static Record Info(SI32 person, UI16 grade, UI16 year, UI16 month, UI16 day) {
        return Record(9069, 52).Put<SI32>(8, person).Put<UI16>(12 + 14, grade).Put<UI16>(12 + 24, year)
            .Put<UI16>(12 + 26, month).Put<UI16>(12 + 30, day);
    }
    // Returns whole queue entries instead of just their bytes, because the idle test also checks
    // the session of the request.
    std::vector<servertest::RecordingServer::Sent> Grades() const {
        std::vector<servertest::RecordingServer::Sent> out;
        for (const auto& s : server->dbSent)
            if (GetPacketType(s.bytes.data()) == 9076) out.push_back(s);
        return out;
    }
};

TEST_F(LeagueDB, AnIdlePlayerAboveGrade5FallsFiveGradesAfterThreeDays) {
    servertest::OnlinePerson& p = Online(4, 500);
    // The clock stands at noon on 10 March 2026. A last match on the 8th is too recent, while one
    // on the 7th is three days back and leads to grade 6 - 5 = 1.
    server->sTime = {2026, 3, 0, 10, 12, 0, 0, 0};
    struct Case {
        UI16 grade, year, month, day;
        bool asks;
    } cases[] = {
        {6, 2026, 3, 8, false},  // two days back
        {5, 2026, 3, 1, false},  // grade 5
        {6, 0, 0, 0, false},     // no last match
        {6, 2026, 3, 7, true},
    };
    for (const Case& c : cases) {
        server->dbSent.clear();
        Db(Info(500, c.grade, c.year, c.month, c.day));
        const auto sent = p.TakeSent();
        ASSERT_EQ(dbtest::Types(sent), (std::vector<UI16>{8140})) << c.day;
        EXPECT_EQ(At<UI16>(sent[0], 5 + 30), c.day);  // the client gets the record as sent
        const auto asked = Grades();
        ASSERT_EQ(asked.size(), c.asks ? 1u : 0u) << c.day;
        if (!c.asks) continue;
        EXPECT_EQ(asked[0].session, 4);
        EXPECT_EQ(At<SI32>(asked[0].bytes, 12), 1);
        // The client was sent day 7 as it came from the database. Only the server's copy moves to
        // today, so the two differ on purpose after the fall.
        EXPECT_EQ(p.character.GetPVPLeagueInfo()->clLastResult.wDay, 10);  // today stamped in the server's copy
    }
}

TEST_F(LeagueDB, AResultGoesToTheManagerWithTheLoserFirstAndStampsBothPlayers) {
    server->Install(MainManagerMember<cltPVPLeagueManager>(), new cltPVPLeagueManager());
    servertest::OnlinePerson& a = Online(4, 500);
    servertest::OnlinePerson& b = Online(5, 600);
    // Person 600, second in the record, is the loser: only that loss streak grows, while both
    // players get the date. The date starts at 20, so its day is at 26.
    Db(Record(9067, 36).Put<SI32>(8, 500).Put<SI32>(12, 600).Put<SI32>(16, 2).Put<UI16>(20, 2026).Put<UI16>(26, 9));
    EXPECT_EQ(a.character.GetPVPLeagueInfo()->clLastResult.wDay, 9);
    EXPECT_EQ(b.character.GetPVPLeagueInfo()->clLastResult.wDay, 9);
    EXPECT_EQ(b.character.GetPVPLeagueInfo()->uiLossStreak, 1);
    EXPECT_EQ(a.character.GetPVPLeagueInfo()->uiLossStreak, 0);
}

TEST_F(LeagueDB, ThePageGoesToTheCharacterThatHoldsThePersonAndAGradeIsStored) {
    servertest::OnlinePerson& p = Online(4, 500);
    Db(Record(9071, 572).Put<SI32>(8, 999).Put<SI32>(12, 4));  // another person
    EXPECT_TRUE(p.TakeSent().empty());
    // A person number of 0 is accepted for character 4, whereas 999 was refused because that
    // character holds person 500.
    Db(Record(9071, 572).Put<SI32>(8, 0).Put<SI32>(12, 4).Put<SI32>(16, 7));
    auto sent = p.TakeSent();
    ASSERT_EQ(dbtest::Types(sent), (std::vector<UI16>{8142}));
    EXPECT_EQ(sent[0].size(), 5u + 556u);
    // No character number is given here, so the player is found by the person number at 8.
    Db(Record(9077, 32).Put<SI32>(8, 500).Put<UI16>(12, 8).Put<UI16>(16 + 6, 3));
    EXPECT_EQ(p.character.GetPVPGrade(), 8);
    EXPECT_EQ(p.character.GetPVPLeagueInfo()->clLastResult.wDay, 3);
    sent = p.TakeSent();
    ASSERT_EQ(dbtest::Types(sent), (std::vector<UI16>{8146}));
    EXPECT_EQ(At<SI16>(sent[0], 5), 8);
}

}  // namespace
