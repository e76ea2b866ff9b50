// A rented house's store room and stables: the database delay, stacks and free slots, a house on
// offer, horses in and out without overwriting one, building stables, giving the house up and the
// dismantling level.
#include <gtest/gtest.h>

#include <cstring>

#include "NLib/Managers.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg1500House.h"
#include "common/protocol/DbMsg2000RealEstateMarket.h"
#include "common/protocol/Msg1500House.h"
#include "common/protocol/Msg1500HouseBodies.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltHouseManager.h"
#include "common/systems/cltOrderMarkets.h"
#include "tests/server/requests/support/RequestHarness.h"
#include "tests/common/protocol/SharedLayouts.h"
#include "tests/support/GiftItems.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

// Both kId and kHouse must fit in one byte, because the golden bytes of the stable test write each
// as a single low byte followed by zeros. The person goes there as 0xF5, 1, which is 245 + 256 =
// 501.
constexpr SI32 kId = 5, kPerson = 501, kHouse = 3;
constexpr SI16 kHerb = 5000, kCharm = 5001, kSword = 6000;

// The tests write the house's storage and the renter's record directly, send one client request
// and then look at what was queued for the database. No database answer is sent here, so an
// expected request shows that a check passed, not that an item or horse has moved.
class HouseStorageRequest : public requesttest::RequestTest {
protected:
    void SetUp() override {
        // The base set-up has to come first, since the lines after it already use its server.
        RequestTest::SetUp();
        items = testsupport::AddGiftItems(server.get(), {kHerb, kCharm});
        testsupport::AddGiftItems(server.get(), {kSword}, ITEMTYPE_SWORD);
        // The charm differs from the herb by this mark, which is what the test of the house on
        // offer relies on.
        items->GetItemInfo(kCharm)->uiAtb |= ITEMINFOATB_NOTTRADE;
        items->clStatistic.siNPCPriceRate = 120;
        houses = server->Install(MainManagerMember<cltHouseManager>(), new cltHouseManager(cm, PROGRAMMODE_SERVER, 5, ""));
        houses->MakeUnit(kMapType);
        sPersonIdName me;
        me.Set(kPerson, "Renter");
        cltRentContract contract;
        // The giving-up test and the rent answer both expect this same 30000, so the fee goes out
        // unscaled although the price rate above is 120.
        contract.siRentFee = 30000;
        contract.siRentPeriod = 1;
        // The unit must have been made before this, as the owner is set through GetHouseUnit.
        houses->GetHouseUnit(kMapType)->SetHouseOwner(kHouse, &me, &contract);
        p = &Sender(kId, kPerson, "Renter");
        // Well above a stable's price of 120000, so a refused building request can't be put down
        // to missing money.
        Person().clIP.siMoney = 1000000;
        Person().clIP.clCommon.siLevel = 50;
        Person().clHorseInfo.uiRiding = 0;  // on foot
    }
    cltPersonInfo& Person() { return *p->character.GetPersonInfo(); }
    // Returns the live storage, so a write through it is what the next request finds.
    cltHouseStorage& Storage() { return houses->GetHouse(kMapType, kHouse)->clStorage; }
    static cltItem Item(SI16 unique, SI16 count) {
        cltItem item;
        item.InitUnique(unique);
        // The count is set after InitUnique, so it doesn't matter what that call leaves in it.
        item.siItemNum = count;
        return item;
    }
    // Counts and empties the list in one go. Some tests call it just to forget earlier requests.
    // DBOn doesn't clear, so packets whose bytes are to be checked have to be read before this is
    // called.
    size_t DBCount() {
        const size_t n = Server().dbSent.size();
        Server().dbSent.clear();
        return n;
    }
    // Serves both directions: the slot is the inventory's for 1514 and the store room's for 1515.
    // The item takes the last 84 bytes, 20 + 84 = 104.
    Bytes Move(SI32 slot, const cltItem& item) {
        return BodyBuilder(104).Put<SI32>(4, slot).Put<SI32>(12, kMapType).Put<SI32>(16, kHouse).Put(20, item).bytes;
    }
    Bytes Place(SI32 house = kHouse) { return BodyBuilder(8).Put<SI32>(0, kMapType).Put<SI32>(4, house).bytes; }
    // The flag says that the stable is built and the type says which horse stands in it. Type 0
    // therefore gives a built but empty stable.
    void Stable(SI32 place, SI16 horseType) {
        Storage().uiHorseFlag[place] = 1;
        Storage().clHorse[place].siHorseType = horseType;
    }

    cltItemManager* items = nullptr;
    cltHouseManager* houses = nullptr;
    servertest::OnlinePerson* p = nullptr;
};

TEST_F(HouseStorageRequest, ItemsMoveOnlyWhileTheDatabaseAnswersWithinThreeSeconds) {
    Person().clCharItem.clItem[15] = Item(kHerb, 10);
    Storage().clItem[0] = Item(kHerb, 10);
    // One millisecond over the limit. Both moves would be valid otherwise, 5 out of 10 herbs on
    // either side, so the delay alone stops them.
    server->siDBDelay = 3001;
    Send(kId, MSG_HOUSE_1514, Move(15, Item(kHerb, 5)));
    Send(kId, MSG_HOUSE_1515, Move(0, Item(kHerb, 5)));
    EXPECT_EQ(DBCount(), 0u);
    // Exactly 3000 still passes, so the limit is inclusive.
    server->siDBDelay = 3000;
    Send(kId, MSG_HOUSE_1514, Move(15, Item(kHerb, 5)));
    Send(kId, MSG_HOUSE_1515, Move(0, Item(kHerb, 5)));
    const auto sent = Server().DBOn(0);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(GetPacketType(sent[0].data()), DBMSG_REQUEST_HOUSE_PUTITEM);
    EXPECT_EQ(sent[0].size(), 116u);
    EXPECT_EQ(At<SI16>(sent[0], 24), 0);  // onto the stack
    EXPECT_EQ(sent[0][112], 1);
    EXPECT_EQ(GetPacketType(sent[1].data()), DBMSG_REQUEST_HOUSE_TAKEITEM);
    EXPECT_EQ(At<SI32>(sent[1], 20), kPerson);
    // neither beyond the counts held
    Send(kId, MSG_HOUSE_1514, Move(15, Item(kHerb, 11)));
    // 11 asked of the 10 in the slot. The count below stays at the two requests already read,
    // because DBOn left them in the list.
    Send(kId, MSG_HOUSE_1515, Move(0, Item(kHerb, 11)));
    EXPECT_EQ(DBCount(), 2u);  // the two above only
}

TEST_F(HouseStorageRequest, AFullStackTakesAnEmptySlotAndAFullRoomRefuses) {
    Person().clCharItem.clItem[15] = Item(kHerb, 5);
    // 9996 + 5 = 10001, one more than a stack of 10000 holds. The put isn't cut to the 4 that
    // would fit; the whole count goes to the next free slot, 1.
    Storage().clItem[0] = Item(kHerb, 9996);
    Send(kId, MSG_HOUSE_1514, Move(15, Item(kHerb, 5)));
    auto sent = Server().DBOn(0);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(At<SI16>(sent[0], 24), 1);
    // Clears the first put so that the zero at the end speaks for the second one alone.
    DBCount();
    // Swords in all slots leave no free place. The herb stack is then put back into slot 0, so the
    // room has a matching stack which is too full and nothing else to use.
    for (cltItem& slot : Storage().clItem) slot = Item(kSword, 1);
    Storage().clItem[0] = Item(kHerb, 9996);
    Send(kId, MSG_HOUSE_1514, Move(15, Item(kHerb, 5)));
    EXPECT_EQ(DBCount(), 0u);
}

TEST_F(HouseStorageRequest, AHouseOnOfferTakesOnlyTradableItems) {
    // The market is installed in this test alone; it is where the house's offer is kept.
    auto* market = server->Install(MainManagerMember<cltRealEstateMarketManager>(),
                                   new cltRealEstateMarketManager(cm, PROGRAMMODE_SERVER, 11, ""));
    cltRealEstateOrder order{};
    order.siIndex = 1;
    order.siPersonID = kPerson;
    // Village and house have to match the ones in the request, or the order would be for some
    // other house.
    order.siVillage = kMapType;
    order.siHouseIndex = kHouse;
    ASSERT_TRUE(market->AddOrder(&order));
    // Same count, neighbouring slots, same request: the trade mark is what separates the refused
    // item from the accepted one.
    Person().clCharItem.clItem[15] = Item(kCharm, 1);
    Person().clCharItem.clItem[16] = Item(kHerb, 1);
    Send(kId, MSG_HOUSE_1514, Move(15, Item(kCharm, 1)));
    EXPECT_EQ(DBCount(), 0u);
    Send(kId, MSG_HOUSE_1514, Move(16, Item(kHerb, 1)));
    EXPECT_EQ(DBCount(), 1u);
}

TEST_F(HouseStorageRequest, AHorseGoesIntoAFreeBuiltStableNeverOverAnother) {
    Person().clHorseInfo.clHorse[0].siHorseType = 2;
    Person().clHorseInfo.siCurrentHorseIndex = 0;
    const Bytes body = BodyBuilder(14).Put<SI32>(0, kMapType).Put<SI32>(4, kHouse).Put<SI16>(10, 2).Put<UI16>(12, 1).bytes;
    // Stables 0 and 1 are built and taken. The others were not built, and the refusal shows that
    // they don't count as free.
    Stable(0, 4);
    Stable(1, 7);
    Send(kId, GAMEMSG_REQUEST_HOUSE_PUTHORSE, body);  // every built stable holds a horse
    EXPECT_EQ(DBCount(), 0u);
    // Empties stable 1 but leaves it built, so it is the one place left, and the golden bytes end
    // with it.
    Stable(1, 0);
    Send(kId, GAMEMSG_REQUEST_HOUSE_PUTHORSE, body);
    const auto sent = Server().DBOn(0);
    ASSERT_EQ(sent.size(), 1u);
    // size 28, type 1528, 6 zero, char 5, person 501, village 7, house 3, horse 0, place 1
    const Bytes golden = {28, 0, 0, 0xF8, 0x05, 0, 0, 0, kId, 0, 0, 0, 0xF5, 1, 0, 0,
                          kMapType, 0, 0, 0, kHouse, 0, 0, 0, 0, 0, 1, 0};
    // The whole packet is compared, so a change in the padding or the field order fails here too.
    EXPECT_EQ(sent[0], golden);
    DBCount();
    // riding, another type, or with something in the horse's bags
    Person().clCharItem.clItem[40] = Item(kHerb, 1);
    // The same body went through just before; the item in slot 40, in the horse's section, is what
    // stops it now.
    Send(kId, GAMEMSG_REQUEST_HOUSE_PUTHORSE, body);
    EXPECT_EQ(DBCount(), 0u);
}

TEST_F(HouseStorageRequest, TakingAHorseOutNeedsAnEmptyPlaceInTheList) {
    Stable(2, 4);
    // A non-zero type in each entry of the rider's own list leaves no place for the horse coming
    // out.
    for (cltHorse& h : Person().clHorseInfo.clHorse) h.siHorseType = 1;
    const Bytes body = BodyBuilder(12).Put<SI32>(0, kMapType).Put<SI32>(4, kHouse).Put<SI16>(8, 2).Put<SI16>(10, 4).bytes;
    Send(kId, GAMEMSG_REQUEST_HOUSE_TAKEHORSE, body);
    EXPECT_EQ(DBCount(), 0u);
    // Type 0 frees entry 3. The request then names stable 2 as the source and entry 3 as the
    // target.
    Person().clHorseInfo.clHorse[3].siHorseType = 0;
    Send(kId, GAMEMSG_REQUEST_HOUSE_TAKEHORSE, body);
    const auto sent = Server().DBOn(0);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(At<SI16>(sent[0], 24), 2);
    EXPECT_EQ(At<SI16>(sent[0], 26), 3);
}

TEST_F(HouseStorageRequest, OnlyTheRenterBuildsAStableOnceAtItsPrice) {
    // Returns the requests gathered so far, not just the new ones. The two refusals must come
    // first and leave the list empty for the size of 1 at the end to hold.
    const auto build = [&](SI32 id, SI16 place) {
        Send(id, GAMEMSG_REQUEST_HOUSE_BUILDSTABLE, BodyBuilder(10).Put<SI32>(0, kMapType).Put<SI32>(4, kHouse).Put<SI16>(8, place).bytes);
        return Server().DBOn(0);
    };
    // The stranger gets the same money as the renter, so the refusal rests on who rents the house.
    Sender(6, 601, "Stranger").character.GetPersonInfo()->clIP.siMoney = 1000000;
    EXPECT_TRUE(build(6, 1).empty());
    // Marks stable 1 as built, which makes the next request a second building of the same place.
    Storage().uiHorseFlag[1] = 1;
    EXPECT_TRUE(build(kId, 1).empty());
    const auto sent = build(kId, 2);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 40u);
    EXPECT_EQ(At<SI64>(sent[0], 24), 120000);
    EXPECT_EQ(At<SI16>(sent[0], 32), 2);
}

TEST_F(HouseStorageRequest, AHouseIsGivenUpOnlyEmpty) {
    const auto giveUp = [&] {
        Send(kId, GAMEMSG_REQUEST_HOUSE_RECALL_OK, Place());
        return DBCount();
    };
    // A single item far down the room is enough to hold the house, so looking at the first slots
    // wouldn't do.
    Storage().clItem[29] = Item(kHerb, 1);
    EXPECT_EQ(giveUp(), 0u);
    Storage().clItem[29] = cltItem{};
    Stable(4, 3);
    EXPECT_EQ(giveUp(), 0u);
    // Just the horse goes; the stable keeps its built flag. A built but empty stable doesn't stop
    // the renter from leaving.
    Storage().clHorse[4].siHorseType = 0;
    // Sent without the helper, whose count would clear the packet that is read below.
    Send(kId, GAMEMSG_REQUEST_HOUSE_RECALL_OK, Place());
    const auto sent = Server().DBOn(0);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(At<SI32>(sent[0], 12), 3);
    EXPECT_EQ(At<SI64>(sent[0], 24), 30000);
    EXPECT_STREQ(reinterpret_cast<const char*>(sent[0].data() + 32), "Renter");
}

TEST_F(HouseStorageRequest, DismantlingAToughItemNeedsLevelAbove100) {
    Storage().uiFlag = 1;
    cltItem sword = Item(kSword, 1);
    // This makes the sword the tough item of the test's name. It is set before the copy into slot
    // 6 and into the body, so both carry the same value.
    sword.SetMaxDurabilityBits(401);
    Storage().clItem[6] = sword;
    const Bytes body = BodyBuilder(96).Put<SI32>(0, kMapType).Put<SI32>(4, kHouse).Put<SI16>(8, 6).Put(12, sword).bytes;
    // 100 is refused and 101 accepted, so the level has to be above 100 and not just reach it.
    Person().clIP.clCommon.siLevel = 100;
    Send(kId, GAMEMSG_REQUEST_HOUSE_DISMANTLE, body);
    EXPECT_EQ(DBCount(), 0u);
    Person().clIP.clCommon.siLevel = 101;
    Send(kId, GAMEMSG_REQUEST_HOUSE_DISMANTLE, body);
    const auto sent = Server().DBOn(0);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 892u);
    EXPECT_EQ(At<SI16>(sent[0], 26), kSword);
    EXPECT_EQ(At<SI16>(sent[0], 28), -1);
}

TEST_F(HouseStorageRequest, TheRenterSeesTheRoomAndTheRent) {
    Storage().clItem[1] = Item(kHerb, 7);
    Send(kId, GAMEMSG_REQUEST_HOUSE_ENTER, Place());
    Send(kId, GAMEMSG_REQUEST_HOUSE_RECALL, Place());
    Send(kId, GAMEMSG_REQUEST_HOUSE_ENTER, Place(4));  // not his
    // These answers go to the client, hence TakeSent. Three requests give two packets, as house 4
    // isn't rented by the sender and gets no answer.
    const auto sent = p->TakeSent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].size(), 3041u);
    // The items start at 13, after the 5 header bytes and 8 more. Slot 1 lies one item of 84 bytes
    // further on.
    EXPECT_EQ(At<SI16>(sent[0], 13 + 84), kHerb);
    EXPECT_EQ(GetPacketType(sent[1].data()), GAMEMSG_RESPONSE_HOUSE_RENTFEE);
    EXPECT_EQ(Bytes(sent[1].begin() + kPacketHeaderSize, sent[1].end()), sharedlayouts::RentFee(30000));
}

}  // namespace
