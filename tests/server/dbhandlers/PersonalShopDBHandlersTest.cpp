// The personal shop's answers: the opening, a refused trade giving its count back, a trade that
// empties the shop and closes it, and a trade whose customer left.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "common/characters/CharRecords.h"
#include "common/protocol/DbMsg0300ItemUse.h"
#include "common/protocol/DbMsg0300PersonalShop.h"
#include "common/protocol/Msg7000PersonalShop.h"
#include "common/protocol/Msg7200Making.h"
#include "tests/common/protocol/SharedLayouts.h"
#include "tests/server/dbhandlers/DBHandlerFixture.h"

namespace {

using dbtest::Bytes;
using dbtest::Record;
using dbtest::Item;
using dbtest::Types;

// Records name a person by id (500, 600) and by character slot (3, 4). The slot alone is not
// enough: a trade for id 601 in slot 4 must not touch customer 600.
constexpr SI32 kOwner = 500, kCustomer = 600;
constexpr SI32 kOwnerChar = 3, kCustomerChar = 4;

// Each test starts with the owner's shop already open, so the trade tests can send their answer at
// once, while the tests of the opening first set uiPersonalShop[0] back to 0.
class PersonalShopDB : public dbtest::DBHandlerTest {
protected:
    void SetUp() override {
        DBHandlerTest::SetUp();
        owner = &Online(kOwnerChar, kOwner, "Owner");
        customer = &Online(kCustomerChar, kCustomer, "Customer");
        owner->character.uiPersonalShop[0] = 1;
        owner->character.clShopData.siShopMode = 1;
        // Both characters must be in the cell, because the banner and the stop message go to those
        // around the owner and the tests read them from the customer.
        owner->character.EnterCell();
        customer->character.EnterCell();
    }
    // Builds the database's answer to a purchase. The customer's side is slot 20, item 6000 and
    // money 111; the owner's side is slot 21, item 6100 and money 222. Different values on each
    // side make a mix-up of the two visible. Entry and count name the shop entry traded and how
    // many pieces. A test can chain further Put calls to overwrite fields.
    static Record Trade(UI16 type, SI32 result, SI16 entry, SI32 count, SI32 customerId = kCustomer) {
        return Record(type, sizeof(sDBResponse_PersonShopTrade)).Put<SI32>(8, result).Put<SI16>(12, kCustomerChar)
            .Put<SI32>(16, customerId).Put<SI16>(20, kOwnerChar).Put<SI32>(24, kOwner).Put<SI16>(28, 20).Put<SI16>(30, 21)
            .Put(32, Item(6000, 3)).Put(116, Item(6100, 1)).Put<SI64>(200, 111).Put<SI64>(208, 222).Put<SI16>(224, entry)
            .Put<SI32>(228, count);
    }
    sPersonShopData& Shop() { return owner->character.clShopData; }
    servertest::OnlinePerson* owner = nullptr;
    servertest::OnlinePerson* customer = nullptr;
};

}  // namespace

TEST_F(PersonalShopDB, ARefusedPurchaseGivesItsCountBackToTheEntry) {
    Shop().clItem[2] = Item(6000, 4);
    // Result 0 is the refusal. The entry holds 4 and the refused count is 3, so it must end at 4 +
    // 3 = 7.
    Db(Trade(DBMSG_RESPONSE_BUYPERSONSHOP, 0, 2, 3));
    EXPECT_EQ(Shop().clItem[2].siItemNum, 7);
    const auto sent = customer->TakeSent();
    // The types are asserted, not just expected, since the copies below read from sent[0] and
    // would run outside an empty list.
    ASSERT_EQ(Types(sent), (std::vector<UI16>{GAMEMSG_RESPONSE_BUYPERSONALSHOP, GAMEMSG_RESPONSE_PERSONALSHOPUPDATE}));
    SI16 done = -1;
    SI32 count = 0;
    std::memcpy(&done, sent[0].data() + kPacketHeaderSize + 2, 2);
    std::memcpy(&count, sent[0].data() + kPacketHeaderSize + 8, 4);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(count, 3);
    // 701 is the 5-byte packet header and the 696-byte update body, so a refused customer also
    // gets the whole shop record, with the count given back.
    EXPECT_EQ(sent[1].size(), 701u);
    EXPECT_EQ(customer->character.GetPersonInfo()->clCharItem.clItem[20].siUnique, 0);  // no slot changed
    EXPECT_TRUE(owner->TakeSent().empty());
}

TEST_F(PersonalShopDB, TheTradeThatEmptiesTheShopClosesItForEveryoneAround) {
    Shop().clItem[1] = Item(6000, 1);
    // A granted answer does not lower the entry's count. If it took 1 from the 1 held here, the
    // shop would be empty and would close too early.
    Db(Trade(DBMSG_RESPONSE_BUYPERSONSHOP, 1, 1, 1));  // the shop still holds one: stays open
    EXPECT_EQ(Shop().siShopMode, 1);
    EXPECT_EQ(customer->character.GetPersonInfo()->clIP.siMoney, 111);
    // Both queues are drained so that the lists compared below hold the second trade's messages
    // alone.
    owner->TakeSent();
    customer->TakeSent();
    // The count is set to 0 by hand, as the answer itself leaves it alone; the next granted trade
    // then finds no goods and closes the shop.
    Shop().clItem[1].SetItemNum(0);
    Db(Trade(DBMSG_RESPONSE_BUYPERSONSHOP, 1, 1, 1));
    EXPECT_EQ(Shop().siShopMode, 0);
    const auto got = customer->TakeSent();
    EXPECT_EQ(Types(got), (std::vector<UI16>{kMsgPersonItemChange, GAMEMSG_RESPONSE_BUYPERSONALSHOP,
                                             GAMEMSG_RESPONSE_PERSONALSHOPUPDATE, GAMEMSG_RESPONSE_STOPPERSONALSHOP}));
    ASSERT_EQ(got.back().size(), 17u);
    SI16 reason = 0;
    std::memcpy(&reason, got.back().data() + kPacketHeaderSize + 8, 2);
    EXPECT_EQ(reason, 2);
    // The owner gets the same messages as the customer except the purchase answer, which goes to
    // the buyer only.
    EXPECT_EQ(Types(owner->TakeSent()), (std::vector<UI16>{kMsgPersonItemChange, GAMEMSG_RESPONSE_PERSONALSHOPUPDATE,
                                                           GAMEMSG_RESPONSE_STOPPERSONALSHOP}));
}

TEST_F(PersonalShopDB, ATradeWhoseCustomerLeftStillUpdatesTheOwner) {
    owner->character.clShopKeptItem = Item(7000, 1);
    owner->character.siShopKeptPos = 30;
    // The id is 601 while slot 4 belongs to 600, which stands for a customer who left and whose
    // slot was taken by another person. The owner's half must still be applied, and the newcomer's
    // money must stay 0.
    Db(Trade(DBMSG_RESPONSE_BUYPERSONSHOP, 1, 0, 1, kCustomer + 1));
    EXPECT_EQ(owner->character.GetPersonInfo()->clCharItem.clItem[21].siUnique, 6100);
    EXPECT_EQ(owner->character.GetPersonInfo()->clIP.siMoney, 222);
    EXPECT_EQ(Shop().siShopMode, 0);  // nothing left: closed
    EXPECT_EQ(customer->character.GetPersonInfo()->clIP.siMoney, 0);
    size_t uses = 0;
    // The comparison is worked out before the addition, so each matching request adds 1.
    for (const auto& s : server->dbSent) uses += GetPacketType(s.bytes.data()) == DBMSG_REQUEST_USEITEM;
    EXPECT_EQ(uses, 1u);  // the owner's kept item used up
}

TEST_F(PersonalShopDB, OpeningTakesTheTicketPaysTheVillageAndShowsTheShop) {
    owner->character.uiPersonalShop[0] = 0;
    Db(Record(DBMSG_RESPONSE_OPENPERSONSHOP, sizeof(sDBResponse_OpenPersonShop)).Put<SI32>(8, 1).Put<SI32>(12, kOwnerChar)
           .Put<SI32>(16, kOwner).Put<SI32>(20, 12).Put<SI16>(24, 20).Put(28, Item(8000, 2)));
    // The item in the answer replaces what the slot holds: slot 20 was empty and now has the 2
    // pieces the record carries.
    EXPECT_EQ(owner->character.GetPersonInfo()->clCharItem.clItem[20].siItemNum, 2);
    EXPECT_EQ(Types(owner->TakeSent()), (std::vector<UI16>{kMsgPersonItemChange, GAMEMSG_RESPONSE_STARTPERSONALSHOP,
                                                           GAMEMSG_RESPONSE_PERSONALSHOPBANNER}));
    const auto around = customer->TakeSent();
    ASSERT_EQ(Types(around), std::vector<UI16>{GAMEMSG_RESPONSE_PERSONALSHOPBANNER});
    EXPECT_EQ(around[0].size(), 101u);
    size_t profit = 0;
    for (const auto& s : server->dbSent) profit += GetPacketType(s.bytes.data()) == DBMSG_REQUEST_CHANGECITYHALLPROFIT;
    EXPECT_EQ(profit, 1u);
}

TEST_F(PersonalShopDB, TheOpenedBannerAndATradesUpdateHaveTheClientsBytes) {
    sPersonShopData listed;
    listed.siShopMode = 2;
    listed.clItem[0].siUnique = 5010;
    listed.clItem[0].siItemNum = 2;
    // The price needs more than 32 bits.
    listed.siPrice[0] = 0x0000000100000200LL;
    listed.siValue1 = 11;
    listed.siValue2 = 12;
    std::strcpy(listed.szTitle, "Sale");
    listed.uiTitleFlag = 1;
    // The list has to be set before the answer arrives, because the opening record carries no
    // title, mode or minimum values and the banner takes them from here.
    owner->character.SetShopList(&listed);
    owner->character.uiPersonalShop[0] = 0;
    Db(Record(DBMSG_RESPONSE_OPENPERSONSHOP, sizeof(sDBResponse_OpenPersonShop)).Put<SI32>(8, 1).Put<SI32>(12, kOwnerChar)
           .Put<SI32>(16, kOwner).Put<SI32>(20, 12).Put<SI16>(24, 20).Put(28, Item(8000, 2)));
    const auto around = customer->TakeSent();
    ASSERT_EQ(around.size(), 1u);
    sharedlayouts::sBanner want;
    want.siUnique = static_cast<SI16>(owner->character.GetCharUnique());
    want.siOpen = 1;  // the mode byte at 2: the client's open flag
    want.uiMode = 2;
    want.siMinAbility = 11, want.siMinSkill = 12, want.pszTitle = "Sale", want.uiTitleFlag = 1;
    // The whole body is compared with the shared layout, so a moved or resized field fails even if
    // its value is right.
    EXPECT_EQ(dbtest::BodyOf(around[0]), sharedlayouts::ShopBanner(want));

    // a purchase: the customer's update carries the unique, count, money and its asked flag
    Shop().clItem[1] = Item(6000, 4);
    // The two halves at 216 and 220 read as one little-endian 64-bit number, 0x100000200. Money
    // cut to 32 bits would arrive as 0x200.
    Db(Trade(DBMSG_RESPONSE_BUYPERSONSHOP, 1, 1, 3).Put<SI32>(216, 0x200).Put<SI32>(220, 1));
    std::vector<UI8> update;
    for (const auto& m : customer->TakeSent())
        if (GetPacketType(m.data()) == GAMEMSG_RESPONSE_PERSONALSHOPUPDATE) update = dbtest::BodyOf(m);
    // If no update came, the vector is still empty; stopping here keeps the ranges below inside
    // it.
    ASSERT_EQ(update.size(), 696u);
    sharedlayouts::sShopUpdate tail;
    tail.siOwner = kOwnerChar, tail.siUnique = 6000, tail.siCount = 3, tail.siMoney = 0x100000200LL, tail.siAsked = 1;
    const auto wantTail = sharedlayouts::ShopUpdate(tail);
    // the shop record between is the owner's; the head and the trade's fields are the fixture's
    EXPECT_EQ(std::vector<UI8>(update.begin(), update.begin() + 8), std::vector<UI8>(wantTail.begin(), wantTail.begin() + 8));
    // The first 8 bytes and the last 24 (672 to 696) are compared; the 664 bytes between them are
    // the shop record.
    EXPECT_EQ(std::vector<UI8>(update.begin() + 672, update.end()), std::vector<UI8>(wantTail.begin() + 672, wantTail.end()));
}

TEST_F(PersonalShopDB, EachAnswerOneByteShortIsDroppedWithItsLine) {
    const struct {
        UI16 type, size;
    } cases[] = {{338, 112}, {340, 232}, {342, 232}};
    // Result 1 and the owner's slot are filled in, so the missing byte is what keeps the answer
    // from being carried out. The size 232 ends with the 4-byte count at 228, and 112 with the
    // 84-byte item at 28.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Record r(c.type, c.size - 1);
        r.Put<SI32>(8, 1).Put<SI32>(12, kOwnerChar);
        DbShort(r, c.size);
        EXPECT_TRUE(owner->TakeSent().empty());
    }
}
