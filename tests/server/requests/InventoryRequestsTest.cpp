// The inventory requests: moves and exchanges with their slot rules and stack limits, splits,
// items thrown away, drops onto the ground and pick-ups, and the ground list that the database's
// drop answer fills.
#include <gtest/gtest.h>

#include <algorithm>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/DbMsg0300Items.h"
#include "common/protocol/Msg0300Inventory.h"
#include "common/protocol/Msg0300Items.h"
#include "common/protocol/Msg7200Making.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/records/cltPersonInfo.h"
#include "server/core/cltItemDropManager.h"
#include "tests/server/requests/support/RequestHarness.h"
#include "tests/support/GiftItems.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

constexpr SI32 kId = 5;
constexpr SI32 kPerson = 501;
constexpr SI16 kArrow = 7850;
constexpr SI16 kHerb = 5000;
// A sword made with Put carries no date and counts as sealed. Tests that need it in equipment set
// the date fields first.
constexpr SI16 kSword = 6000;
constexpr SI16 kBag = 6100;
constexpr SI16 kBound = 5010;   // an item of ITEMINFOATB_NOTTRADE
// Kept by its number: it is added like the herb, without the untradable mark, so its refusal can't
// come from that mark.
constexpr SI16 kKept = 14400;

// Tests write slots directly, send a request and look at the database request it causes. An
// accepted move leaves the inventory as it was, since no database answer follows: after the
// exchange of 15 and 16, slot 16 still holds the herbs that slot 17 is then stacked on. Later
// steps of a test count on this.
class InventoryRequest : public requesttest::RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        items = testsupport::AddGiftItems(server.get(), {kArrow, kHerb, kBound, kKept});
        testsupport::AddGiftItems(server.get(), {kSword}, ITEMTYPE_SWORD);
        testsupport::AddGiftItems(server.get(), {kBag}, ITEMTYPE_BAG);
        items->GetItemInfo(kBound)->uiAtb |= ITEMINFOATB_NOTTRADE;
        p = &Sender(kId, kPerson, "Mover");
    }
    cltItem& Slot(SI32 slot) { return p->character.GetPersonInfo()->clCharItem.clItem[slot]; }
    // Init comes first so that dates, marks and durability of an earlier item don't live on.
    // Special fields must therefore be set after Put. Unique 0 with count 0 empties the slot.
    void Put(SI32 slot, SI16 unique, SI16 count) {
        Slot(slot).Init();
        Slot(slot).siUnique = unique;
        Slot(slot).siItemNum = count;
    }
    // The database requests sent since the last call.
    std::vector<Bytes> TakeDB() {
        // The bytes are copied out before the list is cleared, so the result stays valid through
        // later requests.
        std::vector<Bytes> out;
        for (const auto& s : Server().dbSent) out.push_back(s.bytes);
        Server().dbSent.clear();
        return out;
    }
    void Move(UI16 type, UI16 from, UI16 to) { Send(kId, type, BodyBuilder(4).Put<UI16>(0, from).Put<UI16>(2, to).bytes); }
    // The slot and then a whole item, 4 + 84 = 88 bytes. The item is the client's idea of the
    // slot, which the server compares with its own.
    Bytes ItemBody(SI32 slot, const cltItem& item, size_t size = 88) {
        return BodyBuilder(size).Put<SI32>(0, slot).Put(4, item).bytes;
    }
    // The count of the moving item of a lone 304, -1 when none (or more) went.
    SI32 MovedCount() {
        const auto db = TakeDB();
        if (db.size() != 1 || GetPacketType(db[0].data()) != DBMSG_REQUEST_MOVEITEM) return -1;
        // The moving item's count is the one after any cut, so it can be smaller than what the
        // source slot holds.
        return At<cltItem>(db[0], 16).siItemNum;
    }
    // An entry names an inventory slot and, apart from that, an item. With unique 0 it still names
    // the slot but holds nothing, a difference that moves and drops treat in opposite ways.
    void OpenSellingShop(SI32 entry, SI32 slot, SI16 unique) {
        p->character.uiPersonalShop[0] = 1;
        p->character.clShopData.siShopMode = 2;
        p->character.clShopData.siItemValue[entry] = static_cast<SI16>(slot);
        p->character.clShopData.clItem[entry].siUnique = unique;
    }

    cltItemManager* items = nullptr;
    servertest::OnlinePerson* p = nullptr;
};

TEST_F(InventoryRequest, AMoveGoesOnlyOntoAnEmptySlotOrTheSameStackAndAnExchangeSwaps) {
    Put(15, kSword, 1);
    Put(16, kHerb, 3);
    // The sword can't be moved onto herbs. The very same pair goes through as an exchange, so the
    // message type decides.
    Move(GAMEMSG_REQUEST_MOVEITEM, 15, 16);
    EXPECT_TRUE(TakeDB().empty());
    Move(GAMEMSG_REQUEST_EXCHANGEITEM, 15, 16);
    const auto db = TakeDB();
    ASSERT_EQ(db.size(), 1u);
    // golden: 188 bytes, the two slots and their items, no stack flag for a sword
    const Bytes& r = db[0];
    // 16 bytes up to the first item, 84 for it, the stack flag at 100, the second slot at 102 and
    // its item from 104: 104 + 84 = 188.
    ASSERT_EQ(r.size(), 188u);
    EXPECT_EQ(GetPacketType(r.data()), DBMSG_REQUEST_MOVEITEM);
    EXPECT_EQ(At<UI16>(r, 6), kId);
    EXPECT_EQ(At<SI32>(r, 8), kPerson);
    EXPECT_EQ(At<SI16>(r, 12), 15);
    EXPECT_EQ(At<SI16>(r, 16), kSword);
    EXPECT_EQ(r[100], 0);
    EXPECT_EQ(At<SI16>(r, 102), 16);
    EXPECT_EQ(At<SI16>(r, 104), kHerb);
    EXPECT_EQ(At<SI16>(r, 106), 3);
    // onto the same stack: the flag is set
    Put(17, kHerb, 2);
    Move(GAMEMSG_REQUEST_MOVEITEM, 17, 16);
    const auto merge = TakeDB();
    ASSERT_EQ(merge.size(), 1u);
    EXPECT_EQ(merge[0][100], 1);
}

TEST_F(InventoryRequest, StackLimitsCutTheMoveAndLeaveTheRest) {
    // Each case gives both slots, the service and the count expected in the request, with -1 for
    // no request. The rest stays behind: 1200 arrows with the service move 1000 and leave 200, and
    // 5001 herbs onto 5000 move 5000 and leave 1.
    struct Case {
        const char* what;
        SI16 unique, fromCount, toUnique, toCount;
        UI16 to;
        bool ammoService;
        SI32 moved;
    } cases[] = {
        {"arrows into an empty weapon slot", kArrow, 800, 0, 0, 2, false, 500},
        {"with the ammunition service", kArrow, 800, 0, 0, 2, true, 800},
        {"past the service's 1,000", kArrow, 1200, 0, 0, 2, true, 1000},
        {"arrows into the inventory", kArrow, 800, 0, 0, 20, false, 800},
        {"a merge to 10,001", kHerb, 5001, kHerb, 5000, 20, false, 5000},
        {"a merge to 10,000", kHerb, 5000, kHerb, 5000, 20, false, 5000},
        {"a full stack takes nothing", kHerb, 10, kHerb, 10000, 20, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both slots are written anew each time, so the cases don't depend on their order.
        Put(15, c.unique, c.fromCount);
        Put(c.to, c.toUnique, c.toCount);
        // Turns the ammunition service on or off, which raises the weapon slot's limit for arrows
        // from 500 to 1,000. It has to be set in both directions, or it would carry over to the
        // next case.
        p->character.GetPersonInfo()->clBI.clPremium[3].uiUse = c.ammoService ? 1 : 0;
        Move(GAMEMSG_REQUEST_MOVEITEM, 15, c.to);
        EXPECT_EQ(MovedCount(), c.moved);
        // Empties the target, as the next case may use another slot and the weapon slot would
        // otherwise keep its arrows.
        Put(c.to, 0, 0);
    }
}

TEST_F(InventoryRequest, SlotRulesRefuseMovesAndExchangesBothWays) {
    Put(15, kSword, 1);
    Slot(15).uiDateYear = 10, Slot(15).uiDateMonth = 1, Slot(15).uiDateDay = 1;  // unsealed
    // Refused means that no database request went out. Reading the list also clears it, so each
    // check stands alone.
    const auto refused = [&](UI16 type, UI16 from, UI16 to) {
        Move(type, from, to);
        return TakeDB().empty();
    };
    // the bag's section needs the bag, and the bag does not come off while its section holds anything
    EXPECT_TRUE(refused(GAMEMSG_REQUEST_MOVEITEM, 15, 55));
    Put(10, kBag, 1);
    EXPECT_FALSE(refused(GAMEMSG_REQUEST_MOVEITEM, 15, 55));
    // One herb in the bag's section is enough to keep the bag on.
    Put(60, kHerb, 1);
    EXPECT_TRUE(refused(GAMEMSG_REQUEST_MOVEITEM, 10, 20));
    // another bag may take the worn one's place, the section staying under it; the worn bag
    // given as the source of the exchange is refused as its move is
    Put(20, kBag, 1);
    Slot(20).uiDateYear = 10, Slot(20).uiDateMonth = 1, Slot(20).uiDateDay = 1;
    // The order of the slots matters: from the new bag to the worn one passes, from the worn bag
    // to the new one doesn't, though the swap would be the same.
    EXPECT_FALSE(refused(GAMEMSG_REQUEST_EXCHANGEITEM, 20, 10));
    EXPECT_TRUE(refused(GAMEMSG_REQUEST_EXCHANGEITEM, 10, 20));
    // Clears the target and the section. The bag then comes off, which shows that the section's
    // content was what held it.
    Put(20, 0, 0);
    Put(60, 0, 0);
    EXPECT_FALSE(refused(GAMEMSG_REQUEST_MOVEITEM, 10, 20));
    // the horse's section needs a horse
    EXPECT_TRUE(refused(GAMEMSG_REQUEST_MOVEITEM, 15, 40));
    // a sealed sword stays out of equipment
    Put(18, kSword, 1);
    EXPECT_TRUE(refused(GAMEMSG_REQUEST_MOVEITEM, 18, 2));
    // a herb into the weapon slot, also as the other half of an exchange
    Put(16, kHerb, 1);
    // Copies the whole item with its date, so slot 2 holds an unsealed sword. Put would have made
    // a sealed one.
    Slot(2) = Slot(15);
    EXPECT_TRUE(refused(GAMEMSG_REQUEST_MOVEITEM, 16, 3));
    // The sword may go to 16, but the herb would come into the weapon slot, so the exchange fails
    // on its second half.
    EXPECT_TRUE(refused(GAMEMSG_REQUEST_EXCHANGEITEM, 2, 16));
    // The accepted swap of two unsealed swords is the measure for what follows: the lock and the
    // busy state are each added to this same request and taken away again.
    EXPECT_FALSE(refused(GAMEMSG_REQUEST_EXCHANGEITEM, 15, 2));
    // a trade-server lock on either slot
    p->character.SetTradeServerSlot(2, 1);
    // The lock lies on the target slot, not on the slot the request starts from.
    EXPECT_TRUE(refused(GAMEMSG_REQUEST_EXCHANGEITEM, 15, 2));
    p->character.SetTradeServerSlot(2, 0);
    // the busy state
    p->character.uiMakingState = 1;
    EXPECT_TRUE(refused(GAMEMSG_REQUEST_EXCHANGEITEM, 15, 2));
    p->character.uiMakingState = 0;
    // a shop entry holds its slot only while it holds an item
    OpenSellingShop(0, 15, 0);
    // Entry 0 names slot 15 but holds no item, so the sword may still be moved.
    EXPECT_FALSE(refused(GAMEMSG_REQUEST_MOVEITEM, 15, 21));
    p->character.clShopData.clItem[0].siUnique = kSword;
    // With an item in the entry the slot is held, here as the source and in the next request as
    // the target.
    EXPECT_TRUE(refused(GAMEMSG_REQUEST_MOVEITEM, 15, 21));
    EXPECT_TRUE(refused(GAMEMSG_REQUEST_EXCHANGEITEM, 21, 15));
}

TEST_F(InventoryRequest, ASplitTakesOneUpToLessThanTheStackOntoAnEmptyInventorySlot) {
    // With 10 herbs the split can be 1 to 9. Taking all 10 would be a move and is refused here.
    Put(15, kHerb, 10);
    Put(16, kHerb, 1);
    struct Case {
        const char* what;
        UI16 to;
        SI32 count;
        SI32 moved;
    } cases[] = {
        {"a part", 20, 4, 4},        {"the whole stack", 20, 10, -1}, {"over the count", 20, 11, -1},
        {"none", 20, 0, -1},         {"a negative count", 20, -3, -1}, {"into a filled slot", 16, 2, -1},
        {"into equipment", 14, 2, -1}, {"outside the slots", 80, 2, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The count travels as a signed 32-bit number, so 0 and -3 reach the server as they are
        // and have to be refused there.
        Send(kId, MSG_SPLIT_ITEM, BodyBuilder(8).Put<UI16>(0, 15).Put<UI16>(2, c.to).Put<SI32>(4, c.count).bytes);
        EXPECT_EQ(MovedCount(), c.moved);
    }
}

TEST_F(InventoryRequest, ThrowingAwayChecksTheItemTheKeptUniquesAndTheTradeMark) {
    Put(15, kHerb, 5);
    cltItem named = Slot(15);
    // Names 2 of the 5 herbs. The server accepts this copy although its count differs from the
    // slot's, so a part of a stack can be thrown away.
    named.siItemNum = 2;
    // another item named: the slot's real item goes back
    cltItem wrong = named;
    // One differing word makes it another item for the server, even with the right slot and
    // unique. This keeps an outdated client from destroying something that has since changed.
    wrong.uiDurabilityWord = 7;
    Send(kId, GAMEMSG_REQUEST_DESTROYITEM, ItemBody(15, wrong));
    EXPECT_TRUE(TakeDB().empty());
    const auto sent = p->TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(GetPacketType(sent[0].data()), kMsgPersonItemChange);
    EXPECT_EQ(sent[0].size(), 109u);
    // The item starts 12 bytes into the body with its count 2 further on. The 5 is what the slot
    // really holds, not the 2 that was named.
    EXPECT_EQ(At<SI16>(sent[0], 5 + 12 + 2), 5);
    Send(kId, GAMEMSG_REQUEST_DESTROYITEM, ItemBody(15, named));
    auto db = TakeDB();
    ASSERT_EQ(db.size(), 1u);
    EXPECT_EQ(db[0].size(), 104u);
    EXPECT_EQ(GetPacketType(db[0].data()), DBMSG_REQUEST_USEITEM);
    EXPECT_EQ(At<SI16>(db[0], 100), 5);
    // the kept uniques never, the untradable only under switch 126
    Put(16, kKept, 1);
    Send(kId, GAMEMSG_REQUEST_DESTROYITEM, ItemBody(16, Slot(16)));
    // The kept item is tried with the switch off and on, because the switch lifts the ban on
    // untradable items but not this one.
    server->SetCountrySwitch(Switch_DestroyDropItem, true);
    Send(kId, GAMEMSG_REQUEST_DESTROYITEM, ItemBody(16, Slot(16)));
    EXPECT_TRUE(TakeDB().empty());
    // Back to off, so that the untradable item is first seen refused and then, with nothing else
    // changed, accepted.
    server->SetCountrySwitch(Switch_DestroyDropItem, false);
    Put(17, kBound, 1);
    Send(kId, GAMEMSG_REQUEST_DESTROYITEM, ItemBody(17, Slot(17)));
    EXPECT_TRUE(TakeDB().empty());
    server->SetCountrySwitch(Switch_DestroyDropItem, true);
    Send(kId, GAMEMSG_REQUEST_DESTROYITEM, ItemBody(17, Slot(17)));
    EXPECT_EQ(TakeDB().size(), 1u);
}

TEST_F(InventoryRequest, ADropFromAnyShopEntrySlotIsRefusedEvenWhenTheEntryIsEmpty) {
    Put(15, kHerb, 5);
    // The entry names slot 15 but is empty. A move would pass here; a drop is refused, being the
    // stricter of the two.
    OpenSellingShop(2, 15, 0);
    Send(kId, GAMEMSG_REQUEST_DROPITEM, ItemBody(15, Slot(15)));
    EXPECT_TRUE(TakeDB().empty());
    // Closing the shop is enough: the entry still names slot 15, but no longer counts.
    p->character.uiPersonalShop[0] = 0;
    Send(kId, GAMEMSG_REQUEST_DROPITEM, ItemBody(15, Slot(15)));
    const auto db = TakeDB();
    ASSERT_EQ(db.size(), 1u);
    // golden: 108 bytes, the item and the sender's own tile
    ASSERT_EQ(db[0].size(), 108u);
    EXPECT_EQ(GetPacketType(db[0].data()), DBMSG_REQUEST_DROPITEM);
    EXPECT_EQ(At<SI16>(db[0], 12), 15);
    EXPECT_EQ(At<SI16>(db[0], 16), kHerb);
    // Map 0 and tile 10, 10. The client's body has just a slot and an item, so the place comes
    // from the server's own position for the sender.
    EXPECT_EQ(At<SI16>(db[0], 100), 0);
    EXPECT_EQ(At<SI16>(db[0], 102), 10);
    EXPECT_EQ(At<SI16>(db[0], 104), 10);
    // another item named: the slot's real item goes back
    cltItem other = Slot(15);
    // The use date is part of the comparison as well, not only the unique and the count.
    other.uiDateUseDay = 3;
    // Throws away earlier packets so that the single answer checked below belongs to this request.
    p->TakeSent();
    Send(kId, GAMEMSG_REQUEST_DROPITEM, ItemBody(15, other));
    EXPECT_TRUE(TakeDB().empty());
    const auto sent = p->TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(GetPacketType(sent[0].data()), kMsgPersonItemChange);
    // untradable and owner-bound items stay
    Put(16, kBound, 1);
    Send(kId, GAMEMSG_REQUEST_DROPITEM, ItemBody(16, Slot(16)));
    Put(17, kHerb, 1);
    // The mark binds this one herb to its owner; herbs as such can be dropped, as shown above.
    Slot(17).SetMark(1);
    Send(kId, GAMEMSG_REQUEST_DROPITEM, ItemBody(17, Slot(17)));
    EXPECT_TRUE(TakeDB().empty());
}

class GroundItems : public InventoryRequest {
protected:
    void SetUp() override {
        InventoryRequest::SetUp();
        // The character has to be in a cell to receive what is announced around him. The packets
        // this causes are then thrown away, so tests count their own announcements alone.
        p->character.EnterCell();
        p->TakeSent();
    }
    // Returns the database request, or empty bytes when none or more than one went out. The sender
    // stands on tile 10, 10 of map 0, from which the distances in these tests are measured.
    Bytes PickUp(SI16 unique, SI16 id, SI16 x, SI16 y) {
        Send(kId, GAMEMSG_REQUEST_PICKUPITEM,
             BodyBuilder(10).Put<SI16>(0, unique).Put<SI16>(2, id).Put<SI16>(4, 0).Put<SI16>(6, x).Put<SI16>(8, y).bytes);
        const auto db = TakeDB();
        return db.size() == 1 ? db[0] : Bytes{};
    }
    cltItem Herbs(SI16 count) {
        cltItem item;
        item.InitUnique(kHerb);
        item.siItemNum = count;
        return item;
    }
};

TEST_F(GroundItems, TwoDropsOnOneTileLieOnTwoTilesAndAreBothAnnounced) {
    // Both are laid at 12, 12 with different counts and values. The first gets the tile, the
    // second must look for another.
    const SI32 first = server->AddGroundItem(0, 12, 12, Herbs(3), 777);
    const SI32 second = server->AddGroundItem(0, 12, 12, Herbs(4), 778);
    EXPECT_EQ(server->ItemDrops().GetCount(), 2);
    const sGroundItem* a = server->ItemDrops().Get(first);
    const sGroundItem* b = server->ItemDrops().Get(second);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->siX, 12);
    EXPECT_EQ(a->siY, 12);
    EXPECT_TRUE(b->siX != 12 || b->siY != 12);
    EXPECT_LE(std::abs(b->siX - 12), 1);
    const auto sent = p->TakeSent();
    ASSERT_EQ(sent.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(GetPacketType(sent[i].data()), GAMEMSG_RESPONSE_MAP_OBJECT);
        ASSERT_EQ(sent[i].size(), 17u);
        EXPECT_EQ(At<SI16>(sent[i], 5 + 8), kHerb);
        EXPECT_EQ(At<SI16>(sent[i], 5 + 10), i == 0 ? first : second);
    }
    // What is announced is the tile that was found, not the one asked for; otherwise the client
    // would draw both items in one place.
    EXPECT_EQ(At<SI16>(sent[1], 5 + 2), b->siX);
    // both can be picked up
    Put(15, 0, 0);
    // The pick-up has to name the tile where the second one really lies, hence its own
    // coordinates.
    EXPECT_FALSE(PickUp(kHerb, static_cast<SI16>(second), b->siX, b->siY).empty());
    EXPECT_FALSE(PickUp(kHerb, static_cast<SI16>(first), 12, 12).empty());
    // The list is empty although no database answer has come: an item leaves the ground with the
    // request, so a second picker can't ask for it meanwhile.
    EXPECT_EQ(server->ItemDrops().GetCount(), 0);
}

TEST_F(GroundItems, APickUpNeedsTheItemWhereItLiesAndThePickerNearIt) {
    // Two tiles from the sender is still near enough. The item at 13, 13, three tiles off both
    // ways, is not.
    const SI32 id = server->AddGroundItem(0, 12, 10, Herbs(3), 777);
    EXPECT_TRUE(PickUp(kHerb, static_cast<SI16>(id), 12, 11).empty());    // not where it lies
    EXPECT_TRUE(PickUp(kSword, static_cast<SI16>(id), 12, 10).empty());   // another unique
    EXPECT_TRUE(PickUp(kHerb, -1, 13, 10).empty());
    const SI32 far = server->AddGroundItem(0, 13, 13, Herbs(2), 777);     // three tiles away
    EXPECT_TRUE(PickUp(kHerb, static_cast<SI16>(far), 13, 13).empty());
    p->TakeSent();
    // Right place, unique and id at last. That this works also shows that the refused tries left
    // the item lying.
    const Bytes r = PickUp(kHerb, static_cast<SI16>(id), 12, 10);
    // golden: 112 bytes, the slot found, from the ground, piling, the item and the dropper's value
    ASSERT_EQ(r.size(), 112u);
    EXPECT_EQ(GetPacketType(r.data()), DBMSG_REQUEST_INPUTITEMTOPERSON);
    EXPECT_EQ(At<SI16>(r, 12), 15);
    // Together with the next byte this tells the database where the item comes from and that it
    // may pile onto a stack.
    EXPECT_EQ(At<SI16>(r, 14), 3);
    EXPECT_EQ(r[16], 1);
    EXPECT_EQ(At<SI16>(r, 20), kHerb);
    EXPECT_EQ(At<SI16>(r, 22), 3);
    EXPECT_EQ(At<SI32>(r, 104), 777);
    EXPECT_EQ(r[108], 0);
    EXPECT_EQ(server->ItemDrops().Get(id), nullptr);
    // Slot 15 is marked while the request is under way, before the herbs are in it.
    EXPECT_NE(p->character.GetSlotValue(15), 0);
    // the tile's removal is announced
    const auto sent = p->TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    // Unique 0 in the same map object message tells the clients that the tile is empty again.
    EXPECT_EQ(At<SI16>(sent[0], 5 + 8), 0);
    EXPECT_EQ(map->GetTileItem(12, 10)->uiDropId, 0);
}

TEST_F(GroundItems, AMonstersDropLiesOnTheFreeTileNearestItsFallAndNothingEmptyOrOffTheMapIsLaid) {
    const SI32 first = server->PlaceGroundItem(0, 12, 12, Herbs(2), 0);
    const SI32 second = server->PlaceGroundItem(0, 12, 12, Herbs(1), 0);  // the tile is taken: beside it
    const sGroundItem* a = server->ItemDrops().Get(first);
    const sGroundItem* b = server->ItemDrops().Get(second);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->siX, 12);
    EXPECT_EQ(a->siY, 12);
    EXPECT_TRUE(b->siX != 12 || b->siY != 12);
    // The larger of the two distances, so a diagonal neighbour counts as 1, and both axes are
    // checked.
    EXPECT_LE(std::max(std::abs(b->siX - 12), std::abs(b->siY - 12)), 1);
    EXPECT_EQ(a->siValue, 0) << "nobody dropped it";
    EXPECT_EQ(p->TakeSent().size(), 2u);
    // A count of 0, an item without a unique and an unknown map all return 0. Map 900 is refused
    // here, whereas AddGroundItem lists an item for it.
    EXPECT_EQ(server->PlaceGroundItem(0, 5, 5, Herbs(0), 0), 0);
    EXPECT_EQ(server->PlaceGroundItem(0, 5, 5, cltItem{}, 0), 0);
    EXPECT_EQ(server->PlaceGroundItem(900, 1, 1, Herbs(1), 0), 0);  // no such map
    // The refused calls leave neither a list entry nor, as checked next, an announcement.
    EXPECT_EQ(server->ItemDrops().GetCount(), 2);
    EXPECT_TRUE(p->TakeSent().empty());
}

TEST_F(GroundItems, AFullListRefusesTheDropBeforeTheDatabaseTakesTheItem) {
    // Fills the list up to its limit on a map without a grid, so no search for free tiles gets in
    // the way.
    for (SI32 i = 0; i < cltItemDropManager::kMaxGroundItems; ++i)
        ASSERT_NE(server->AddGroundItem(900, 1, 1, Herbs(1), 0), 0);  // a map without grid: listed only
    EXPECT_EQ(server->AddGroundItem(0, 5, 5, Herbs(1), 0), 0);
    Put(15, kHerb, 5);
    // The refusal has to come before the database request. If it came after, the item would be
    // gone from the inventory with no place on the ground.
    Send(kId, GAMEMSG_REQUEST_DROPITEM, ItemBody(15, Slot(15)));
    EXPECT_TRUE(TakeDB().empty());
}

TEST_F(GroundItems, MapsFrom400OnListTheItemWithoutATileMark) {
    // The item is in the list, which is what is checked for map 400. The same call on map 0 also
    // marks the tile with the drop's id and unique.
    const SI32 id = server->AddGroundItem(400, 3, 3, Herbs(1), 0);
    EXPECT_NE(server->ItemDrops().Get(id), nullptr);
    const SI32 here = server->AddGroundItem(0, 3, 3, Herbs(1), 0);
    EXPECT_EQ(map->GetTileItem(3, 3)->uiDropId, here);
    EXPECT_EQ(map->GetTileItem(3, 3)->uiItemUnique, kHerb);
}

}  // namespace
