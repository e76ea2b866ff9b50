// The private trade's end: stock holdings freed and kept, a horse into a named slot, the refusal,
// values outside their ranges skipped alone, the two inventory requests and their answer.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "NLib/cltGlobalValueTable.h"
#include "NLib/cltManagerSet.h"
#include "common/protocol/DbMsg5000PrivateTrade.h"
#include "common/protocol/Msg5400PrivateTrade.h"
#include "common/systems/cltPrivateTradeManager.h"
#include "tests/server/dbhandlers/DBHandlerFixture.h"

namespace {

using dbtest::Bytes;
using dbtest::Record;

// Feeds hand-built database answers to the server's handlers and checks what they leave behind:
// the two persons' records, the messages queued for them, the requests sent back to the database
// and the open trades. SetUp opens a trade between persons 500 and 600, Trade builds a plain
// answer naming both, and the tests overwrite single fields of it by byte offset before Db
// delivers it. An answer that ends the trade ends it for both sides, so a test that needs offers
// again has to start a new trade.
constexpr SI32 kA = 500, kB = 600;
constexpr SI32 kCharA = 3, kCharB = 4;

class PrivateTradeDB : public dbtest::DBHandlerTest {
protected:
    void SetUp() override {
        DBHandlerTest::SetUp();
        a = &Online(kCharA, kA, "Anna");
        b = &Online(kCharB, kB, "Bert");
        trades = server->Install(MainManagerMember<cltPrivateTradeManager>(), new cltPrivateTradeManager());
        SI16 index = 0, serial = 0;
        // A fatal assertion in SetUp keeps the test body from running, so no test goes on without
        // the open trade.
        ASSERT_TRUE(trades->StartTrade(kA, kB, 0, &index, &serial));
    }
    // The four -1 values at 1212 to 1218 stand for no horse given and no slot named. A later Put
    // on the same offset replaces the earlier value, which is how a test turns one of them on.
    static Record Trade(SI16 result) {
        return Record(DBMSG_RESPONSE_PRIVATETRADE, sizeof(sDBResponse_PrivateTrade)).Put<SI16>(8, result).Put<SI32>(12, kA)
            .Put<UI16>(16, kCharA).Put<SI32>(20, kB).Put<UI16>(24, kCharB).Put<SI16>(1212, -1).Put<SI16>(1214, -1)
            .Put<SI16>(1216, -1).Put<SI16>(1218, -1);
    }
    // An entry takes 16 bytes, with the village at +0 and the amount at +4. Entry 2, for example,
    // is written at bytes 32 and 36, and its other eight bytes stay as they were.
    static void SetHolding(cltStockAccount& s, SI32 i, SI32 village, SI32 amount) {
        std::memcpy(s.uiHoldings + i * 16, &village, 4);
        std::memcpy(s.uiHoldings + i * 16 + 4, &amount, 4);
    }
    static SI32 Amount(const cltStockAccount& s, SI32 village) { return s.GetStockAmount(village); }
    cltPersonInfo& PersonA() { return *a->character.GetPersonInfo(); }
    // Adds one for each matching request. The list is not emptied between the answers of a test,
    // so the count runs from the test's start.
    size_t Requests(UI16 type) {
        size_t n = 0;
        for (const auto& s : server->dbSent) n += GetPacketType(s.bytes.data()) == type;
        return n;
    }
    servertest::OnlinePerson* a = nullptr;
    servertest::OnlinePerson* b = nullptr;
    cltPrivateTradeManager* trades = nullptr;
};

}  // namespace

TEST_F(PrivateTradeDB, StockGivenWholeFreesTheHoldingAndAFullListStaysAsItIs) {
    cltStockAccount& stock = PersonA().clStockAccount;
    for (SI32 i = 0; i < 10; ++i) SetHolding(stock, i, 5 + i, 10);
    // gives all of village 5, receives village 40 with every entry used, and a village 100 is skipped
    Db(Trade(1).Put<SI32>(908, 5).Put<SI32>(912, 0).Put<SI32>(916, 40).Put<SI32>(920, 7).Put<SI32>(940, 100)
           .Put<SI32>(944, 3));
    EXPECT_EQ(Amount(stock, 5), 0);
    // An amount of 0 does not tell a freed entry from one that still names village 5, so entry 0
    // is read as well. Starting from -1 shows that GetHolding wrote the values.
    SI32 village = -1, amount = -1;
    stock.GetHolding(0, village, amount);
    EXPECT_EQ(village, 0);
    EXPECT_EQ(Amount(stock, 40), 0);  // taken before the given stock was freed: no entry was free
    EXPECT_EQ(Amount(stock, 6), 10);
    EXPECT_EQ(Requests(DBMSG_REQUEST_HORSEMADE), 2u);
    EXPECT_EQ(a->character.siItemsAskedFor, kA) << "its answer will be taken";
    EXPECT_EQ(b->character.siItemsAskedFor, kB);
    EXPECT_EQ(trades->FindTradeOfPerson(kA), nullptr);
    EXPECT_EQ(trades->FindTradeOfPerson(kB), nullptr);
    const auto sent = a->TakeSent();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(GetPacketType(sent[0].data()), GAMEMSG_RESPONSE_PRIVATETRADE_END);
    EXPECT_EQ(sent[0].size(), 165u);
    // with a free entry the received stock takes it
    Db(Trade(1).Put<SI32>(916, 40).Put<SI32>(920, 7));
    // The first answer already ended the trade, so the holdings are settled from the record's own
    // values with no trade open. Village 40 finds room because village 5 gave up its entry.
    EXPECT_EQ(Amount(stock, 40), 7);
}

TEST_F(PrivateTradeDB, TheMoneyHandedOverGoesAcrossWithTheSettlementAndARefusalMovesNone) {
    // The limit of 1000 lies above each amount offered below.
    server->Install(&cltManagerSet::pclGlobalValueTable, new cltGlobalValueTable())->Set("GV_PrivateTradeMoneyLimit", 1000);
    PersonA().clIP.siMoney = 500;
    b->character.GetPersonInfo()->clIP.siMoney = 900;
    // the exchange hands 100 and 400 over; A raises its offer to 300 before the answer comes
    const auto offer = [&] {
        SI16 index = 0, serial = 0;
        trades->StartTrade(kA, kB, 0, &index, &serial);
        trades->SetMoney(kA, kB, index, serial, 100);
        trades->SetMoney(kB, kA, index, serial, 400);
        // The kept pair 100 and 400 is what the settlement must use; the 300 set on the next line
        // changes just the current offer.
        trades->FindTrade(index, serial)->KeepSentMoney(100, 400);
        trades->SetMoney(kA, kB, index, serial, 300);
    };
    // The trade from SetUp is ended first so that offer starts one of its own. The refusal below
    // ends that one too, hence the second call of offer.
    trades->EndTrade(kA);
    offer();
    Db(Trade(-2));
    EXPECT_EQ(PersonA().clIP.siMoney, 500);
    offer();
    Db(Trade(1));
    // 500 - 100 + 400 = 800 for A, and 900 - 400 + 100 = 600 for B. Settling by the raised offer
    // of 300 would give 600 and 800 instead.
    EXPECT_EQ(PersonA().clIP.siMoney, 800);
    EXPECT_EQ(b->character.GetPersonInfo()->clIP.siMoney, 600);
    // the clients hear it on the next update pass
    b->TakeSent();
    // B's earlier messages have just been taken out, so a message of type 215 found below comes
    // from this pass.
    b->character.SendUpdatedInfo();
    bool told = false;
    for (const auto& m : b->TakeSent()) told |= GetPacketType(m.data()) == 215;
    EXPECT_TRUE(told);
}

TEST_F(PrivateTradeDB, AHorseIntoANamedSlotKeepsTheCurrentHorse) {
    cltPersonHorseInfo& horses = PersonA().clHorseInfo;
    // Slot 0 is current and holds a horse of another type, so overwriting it or switching the
    // current horse would both show.
    horses.siCurrentHorseIndex = 0;
    horses.clHorse[0].siHorseType = 4;
    cltHorse given;
    given.siHorseType = 7;
    Db(Trade(1).Put(1012, given).Put<SI16>(1214, 1).Put<SI16>(1216, 2));  // B gives; A names slot 2
    EXPECT_EQ(horses.clHorse[2].siHorseType, 7);
    EXPECT_EQ(horses.siCurrentHorseIndex, 0);
    EXPECT_EQ(horses.clHorse[0].siHorseType, 4);
    // a slot of 5 is skipped alone
    Db(Trade(1).Put(1012, given).Put<SI16>(1216, 5));
    EXPECT_EQ(horses.siCurrentHorseIndex, 0);
    EXPECT_EQ(horses.clHorse[0].siHorseType, 4);
}

TEST_F(PrivateTradeDB, ARefusalAnswersBothAndEndsBothTrades) {
    Db(Trade(-2));
    for (servertest::OnlinePerson* p : {a, b}) {
        const auto sent = p->TakeSent();
        ASSERT_EQ(sent.size(), 1u);
        sPrivateTradeEndMsg end{};
        // The body is copied out from behind the header, as a byte buffer gives no alignment for
        // reading the struct in place.
        std::memcpy(&end, sent[0].data() + kPacketHeaderSize, sizeof end);
        EXPECT_EQ(end.siResult, -2);
        EXPECT_EQ(end.siStockInVillage, 0);
    }
    EXPECT_EQ(trades->FindTradeOfPerson(kA), nullptr);
    // Nothing changed hands, so neither inventory is asked for again; a settled trade sends two
    // such requests.
    EXPECT_EQ(Requests(DBMSG_REQUEST_HORSEMADE), 0u);
}

TEST_F(PrivateTradeDB, TheInventoryAnswerReplacesEverySlot) {
    // The handler takes an inventory answer only for a slot that is waiting for one, so the
    // request has to be marked before Db.
    a->character.AskItemsAgain();
    Record r(DBMSG_RESPONSE_GETPERSONITEMS, sizeof(sDBResponse_GetPersonItems), kCharA);
    r.Put<SI32>(8, 1);
    cltItem item;
    item.InitUnique(6000);
    item.SetItemNum(3);
    r.Put(12 + 40 * sizeof(cltItem), item);
    // Slot 20 is filled in memory but empty in the answer. It must end up empty, which a mere
    // merge of the received items would not do.
    PersonA().clCharItem.clItem[20].InitUnique(7000);
    Db(r);
    EXPECT_EQ(PersonA().clCharItem.clItem[40].siUnique, 6000);
    EXPECT_EQ(PersonA().clCharItem.clItem[20].siUnique, 0);
    EXPECT_EQ(a->character.GetUpdateSwitch(3).uiOn, 1);
}

// The answer names no person: a failed one, one nobody in the slot asked for, or one for a person
// who left the character leaves the inventory in memory as it is.
TEST_F(PrivateTradeDB, AnInventoryAnswerThatFailedOrFindsAnotherPersonChangesNothing) {
    const struct {
        const char* what;
        SI32 result;
        bool asked;
        SI32 personNow;
    } cases[] = {{"failed", 0, true, kA}, {"not asked", 1, false, kA}, {"slot taken over", 1, true, 777}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        a->character.siItemsAskedFor = 0;
        // The rounds share one character, so the mark and the person's id are put back before each
        // of them.
        PersonA().clBI.clPerson.siPersonID = kA;
        if (c.asked) a->character.AskItemsAgain();
        // The id changes after the request was marked: the slot then waits for person 500 while
        // 777 sits in it.
        PersonA().clBI.clPerson.siPersonID = c.personNow;
        PersonA().clCharItem.clItem[20].InitUnique(7000);
        // The record carries no items, so accepting it would empty slot 20 and lose the 7000 put
        // there.
        Db(Record(DBMSG_RESPONSE_GETPERSONITEMS, sizeof(sDBResponse_GetPersonItems), kCharA).Put<SI32>(8, c.result));
        EXPECT_EQ(PersonA().clCharItem.clItem[20].siUnique, 7000);
        EXPECT_EQ(a->character.GetUpdateSwitch(3).uiOn, 0);
    }
}

TEST_F(PrivateTradeDB, EachAnswerOneByteShortIsDroppedWithItsLine) {
    for (const auto& c : {std::pair<UI16, UI16>{5008, 1220}, {5859, 6732}}) {
        SCOPED_TRACE(c.first);
        // The result and the person are valid, which leaves the missing last byte as the reason
        // for the drop.
        Record r(c.first, c.second - 1, kCharA);
        r.Put<SI16>(8, 1).Put<SI32>(12, kA);
        DbShort(r, c.second);
        EXPECT_TRUE(a->TakeSent().empty());
    }
    // The short settlement of type 5008 must not have ended the trade opened in SetUp.
    EXPECT_NE(trades->FindTradeOfPerson(kA), nullptr);
}
