/*
 * Applies the database's market answers to the server's memory: the order book, the characters who
 * are online and the item price table. A handler copies its record out of the raw bytes, sorts out
 * the result code and then stores what the database has already decided. Orders arrive as bytes,
 * become a cltTradeOrder in OrderOf and reach the book through StoreOrder, or through
 * StoreChangedOrder when their goods may have gone. Fees are not taken from anyone here: they go
 * back to the database as new requests, while the money-flow counters are raised at once. kRows
 * ties the message types to the handlers, and MarketDBRows hands that table out.
 */
#include "server/dbhandlers/MarketDBHandlers.h"

#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltItemPrice.h"
#include "common/map/cltStrKindSet.h"
#include "common/protocol/DbMsg0000Person.h"
#include "common/protocol/DbMsg1400ItemPrice.h"
#include "common/protocol/DbMsg1400Market.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltMarketManager.h"
#include "common/systems/cltMinisterMgr.h"
#include "common/systems/cltStrInfo.h"
#include "common/systems/cltTradeOrder.h"
#include "server/core/ServerApi.h"
#include "server/core/ServerLog.h"
#include "server/dbhandlers/DBFrame.h"
#include "server/dbhandlers/ItemUseDBHandlers.h"
#include "server/dbhandlers/StockDBHandlers.h"

namespace {

constexpr SI32 kOrderFeeReason = 15;
constexpr SI32 kMoneyFlowStructureFee = 1, kMoneyFlowOrderFee = 6;
constexpr SI32 kRulerOffice = 7;
constexpr SI32 kQuestOrderPlaced = 178, kQuestBought = 176;
constexpr SI64 kUnknownItemPrice = 20;

// Copying avoids reading a cltTradeOrder in place from a byte array, which need not be aligned for
// it. The array must hold at least sizeof(cltTradeOrder) bytes, since no length is passed.
cltTradeOrder OrderOf(const UI8* bytes) {
    cltTradeOrder order;
    std::memcpy(&order, bytes, sizeof order);
    return order;
}
// Slot numbers come out of database records and index arrays directly, so they pass one of these
// three tests before use. Slot 0 is valid in all three; the size itself is already out of range.
bool IsBookSlot(SI32 index) { return index >= 0 && index < cltMarketManager::kBookSize; }
bool IsInvSlot(SI32 slot) { return slot >= 0 && slot < MAX_ITEM_PER_PERSON; }
bool IsAccountSlot(SI32 slot) { return slot >= 0 && slot < MAX_MARKET_ITEM; }

cltMarketManager* Market(cltServer* server) { return MainManager<cltMarketManager>(server); }

// The order into the book, and into its item type's list when stored.
void StoreOrder(cltMarketManager& market, SI32 mode, const cltTradeOrder& order) {
    // The index is touched after the book has accepted the order, so a refused order does not end
    // up in an item list.
    if (market.GetOrderBook() && market.GetOrderBook()->SetOrder(mode, &order)) market.IndexOrder(&order);
}
// The same for an order whose goods may be gone (sold out, taken back): the list of the goods the
// book held in the slot is the one the order leaves.
void StoreChangedOrder(cltMarketManager& market, const cltTradeOrder& order) {
    cltTradeOrderManager* book = market.GetOrderBook();
    // GetOrder points at the book's own slot, the same one the -6 branch of 1405 writes through.
    // SetOrder overwrites it, so the old item number has to be copied out first.
    const cltTradeOrder* before = book ? book->GetOrder(ORDERMODE_SELL, order.siIndex) : nullptr;
    if (!before) return;
    const SI16 unique = before->clItem.siUnique;
    if (!book->SetOrder(ORDERMODE_SELL, &order)) return;
    // The book keeps the order as received, and the changed copy goes to the index alone. If the
    // slot held item 1200 and the answer carries item 0, IndexOrder is still given 1200, the list
    // that has to be brought up to date.
    cltTradeOrder indexed = order;
    indexed.clItem.siUnique = unique;
    market.IndexOrder(&indexed);
}

// A market-account slot takes the order's price and goods (no goods for an order without a price).
void SetAccountSlot(cltCharServer& c, SI32 slot, const cltTradeOrder& order) {
    cltPersonInfo* person = c.GetPersonInfo();
    if (!person || !IsAccountSlot(slot)) return;
    person->clMarketAccount.clPrice[slot].Set(order.siPrice);
    if (order.siPrice != 0)
        person->clMarketAccount.clItem[slot] = order.clItem;
    else
        person->clMarketAccount.clItem[slot] = cltItem{};
    c.SetUpdateSwitch(eUpdateKind::MarketAccount, 1, 0);
}

// 1401: a page of the sell list; empty orders are skipped.
void DoMsg_DBMSG_RESPONSE_GETMANYMARKETORDER(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GetManyMarketOrder>(record);
    cltMarketManager* market = Market(server);
    if (!market || !PassesDBResult(r.siResult, eDBResultTest::NonZero)) return;
    for (const auto& bytes : r.uiOrder) {
        const cltTradeOrder order = OrderOf(bytes);
        // A price of 0 marks an unused entry of the fixed-size page. Storing it would put an empty
        // order into whatever slot its index names.
        if (order.siPrice != 0) StoreOrder(*market, r.siOrderMode, order);
    }
}

// 1403: goods put up for sale; the seller's slot and the order fee, which is asked only of one who
// can pay it.
void DoMsg_DBMSG_RESPONSE_ORDERMARKET(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_OrderMarket>(record);
    const cltTradeOrder order = OrderOf(r.uiOrder);
    // Orders of another kind are dropped before the result is looked at, so their failures are not
    // reported here either.
    if (order.siKind != TRADEORDER_KIND_ITEM || r.siResult == 0) return;
    if (r.siResult != 1) {
        ServerReport(server, "DoMsg_DBMSG_RESPONSE_ORDERMARKET()", "result:%d", static_cast<int>(r.siResult));
        return;
    }
    // The book comes before the character lookup: the goods are on sale even if the seller has
    // left by now.
    if (cltMarketManager* market = Market(server)) StoreOrder(*market, r.siOrderMode, order);
    cltCharServer* c = DBCharOfId(server, r.clHead.usCharID);
    if (!c) return;
    cltPersonInfo* person = c->GetPersonInfo();
    // The char id alone does not prove who is there now, so the person id must match the order's
    // before goods or fee touch this character.
    if (person && c->GetPersonID() == order.siPersonID) {
        if (IsInvSlot(r.siInvSlot)) c->PutItem(r.siInvSlot, r.clInvItem);
        // Three things must hold for the fee: no market premium, a fee above 0 and enough carried
        // money. With a fee of 500 and 499 carried nothing is asked, and the order stays in the
        // book.
        if (!person->uiMarketPremium && r.siFee > 0 && person->clIP.siMoney >= r.siFee) {
            // The amount is negative because the request changes the money by a difference. The
            // character's own money is left alone here, while the ruler's tax and the two counters
            // below are booked without waiting for the answer.
            const sDBRequest_ChangeMoney pay(order.siPersonID, static_cast<SI16>(c->GetId()), kOrderFeeReason, -r.siFee);
            server->SendDBMsg(2, &pay, sizeof pay);
            if (cltMinisterMgr* ministers = MainManager<cltMinisterMgr>(server))
                if (cltMinister* ruler = ministers->GetMinister(kRulerOffice)) ruler->AddTax(r.siFee);
            cltMoney fee;
            fee.Set(r.siFee);
            server->clMarketOrderFeeMoney.Increase(&fee);
            server->clMoneyFlow.Add(kMoneyFlowOrderFee, r.siFee);
        }
    }
    c->SaveQuestCondition(kQuestOrderPlaced);
}

// 1405's price learning: the buyer's goods feed the item's price, saved with 1412.
void LearnPrice(cltServer* server, SI32 unique, SI64 price, SI32 count) {
    cltItemManager* items = MainManager<cltItemManager>(server);
    if (!items || !items->pclItemPrice) return;
    // SetPrice has to run before GetEntry, because the entry saved below must already contain this
    // purchase.
    items->pclItemPrice->SetPrice(unique, price, count, false);
    const cltItemPriceEntry* entry = items->pclItemPrice->GetEntry(unique);
    if (!entry) return;
    // The request carries the 64-bit price as two halves, the low one unsigned. A price of
    // 5000000000 goes out as low 705032704 and high 1, since 4294967296 + 705032704 gives it back.
    const sDBRequest_SetItemPrice save(unique, static_cast<UI32>(entry->siPrice & 0xffffffff),
                                       static_cast<SI32>(entry->siPrice >> 32), entry->fAverage, entry->siWeight,
                                       items->GetName(unique));
    server->SendDBMsg(0, &save, sizeof save);
}

// 1405, result 1: the book, the price, the buyer, then the seller's fee, letter and deposit.
bool SettlePurchase(cltServer* server, const sDBResponse_TradeMarket& r) {
    const cltTradeOrder order = OrderOf(r.uiOrder);
    // An index outside the book stops everything before the first change; the false also keeps the
    // caller from counting a system purchase.
    if (!IsBookSlot(order.siIndex)) {
        ServerLogError(server, "fd3fdff index:%d", order.siIndex);
        return false;
    }
    if (cltMarketManager* market = Market(server)) StoreChangedOrder(*market, order);
    // Without goods or without a price there is nothing to learn, and a zero would distort the
    // item's price.
    if (r.clInvItem.siUnique != 0 && r.siPrice != 0) LearnPrice(server, r.clInvItem.siUnique, r.siPrice, r.siBought);
    // A buyer who has left is skipped, and the seller's side is still settled. Quest progress
    // depends on a valid inventory slot as well as on the buyer being there.
    if (cltCharServer* buyer = DBCharOfPerson(server, r.clHead.usCharID, r.siBuyerPersonID); buyer && buyer->GetPersonInfo()) {
        buyer->SetMoneyFromAnswer(r.siBuyerMoney);
        if (IsInvSlot(r.siInvSlot)) {
            buyer->PutItem(r.siInvSlot, r.clInvItem);
            buyer->UpdateTimedRecord(kQuestBought, r.clInvItem.siUnique, r.siBought);
        }
    }
    // The seller may be offline and this null. The fee request then carries char id 0 with the
    // person id, and the letter is addressed by person id in either case.
    cltCharServer* seller = DBOnlinePerson(server, r.siSellerPersonID);
    if (r.clInvItem.siUnique != 0) {
        cltStrInfo* unit = server->GetStrInfo(r.siVillageUnique, RANKTYPE_MARKET);
        if (!unit) return false;
        const SI64 value = TradeValue(r.siBought, r.siPrice);
        cltFee rate = UnitFee(*unit);
        // 1000 is the base of the rate, so fees are counted per mille. A fee of 0 sends no
        // request, but the letter still goes out and shows it.
        const SI64 fee = rate.CalcFee(value, 1000);
        if (fee != 0) {
            SendChangeStrMoney(server, seller ? seller->GetId() : 0, r.siSellerPersonID, r.siVillageUnique, RANKTYPE_MARKET,
                               kStrMoneyMarketFee, fee);
            server->clMoneyFlow.Add(kMoneyFlowStructureFee, fee);
        }
        sLetterMarketSale letter;
        letter.siItemUnique = r.clInvItem.siUnique;
        letter.siCount = static_cast<SI16>(r.siBought);
        letter.siValue = value;
        letter.siFee = fee;
        server->SendLetterMsg(r.siSellerPersonID, &letter, sizeof letter);
    }
    if (seller && seller->GetPersonInfo()) {
        // The bank balance is replaced by the one in the answer, not added to, so the fee asked
        // for above must not be subtracted here as well.
        seller->GetPersonInfo()->clBankMoney.Set(r.siSellerBank);
        seller->SetUpdateSwitch(eUpdateKind::Bank, 1, 0);
    }
    return true;
}

// 1405: a purchase; one that no online person made counts as the system's.
void DoMsg_DBMSG_RESPONSE_TRADEMARKET(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_TradeMarket>(record);
    if (r.siResult == 0) return;
    if (r.siResult == 1) {
        if (!SettlePurchase(server, r)) return;
    } else if (r.siResult == -6) {
        const cltTradeOrder order = OrderOf(r.uiOrder);
        if (!IsBookSlot(order.siIndex)) {
            ServerLogError(server, "fd3fdee index:%d", order.siIndex);
            return;
        }
        cltMarketManager* market = Market(server);
        // No trade took place on -6; the order stays in the book and its live slot is flagged.
        if (cltTradeOrder* slot = market && market->GetOrderBook() ? market->GetOrderBook()->GetOrder(ORDERMODE_SELL, order.siIndex) : nullptr)
            slot->uiFlag = 1;
    } else if (r.siResult < -6 || r.siResult > -1) {
        // Results -1 to -5 pass without a report. What lands here is anything below -6 or from 2
        // upwards, as 0 and 1 were handled above.
        ServerReport(server, "DoMsg_DBMSG_RESPONSE_TRADEMARKET()", "result:%d", static_cast<int>(r.siResult));
        return;
    }
    if (r.clHead.usCharID != 0) return;
    server->clSystemBuy.clTime = server->sTime;
    ++server->clSystemBuy.siCount;
    // the count times the price's low 32 bits, in 64 bits
    server->clSystemBuy.siTotal = SumMoney(server->clSystemBuy.siTotal,
                                           SI64{r.clGoods.siItemNum} * static_cast<SI32>(r.siPrice & 0xffffffff));
}

// 1407: the whole market account.
void DoMsg_DBMSG_RESPONSE_GETMARKETACCOUNT(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GetMarketAccount>(record);
    if (!PassesDBResult(r.siResult, eDBResultTest::NonZero) || r.siPersonID <= 0) return;
    // An answer with a char id is matched through it, one without through the person id among
    // those online. The next line checks the person id in both cases, so one person's account
    // cannot land on another.
    cltCharServer* c = r.clHead.usCharID != 0 ? DBCharOfId(server, r.clHead.usCharID) : DBOnlinePerson(server, r.siPersonID);
    if (!c || !c->GetPersonInfo() || c->GetPersonID() != r.siPersonID) return;
    c->GetPersonInfo()->clMarketAccount = r.clAccount;
    c->SetUpdateSwitch(eUpdateKind::MarketAccount, 1, 0);
}

// 1409: goods taken back into the inventory.
void DoMsg_DBMSG_RESPONSE_GETITEMFROMMARKET(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GetItemFromMarket>(record);
    if (r.siResult == 0) return;
    if (r.siResult != 1) {
        ServerReport(server, "DoMsg_DBMSG_RESPONSE_GETITEMFROMMARKET()", "result:%d", static_cast<int>(r.siResult));
        return;
    }
    const cltTradeOrder order = OrderOf(r.uiOrder);
    cltCharServer* c = DBCharOfId(server, r.clHead.usCharID);
    if (!c || !IsBookSlot(order.siIndex)) return;
    if (cltMarketManager* market = Market(server)) StoreChangedOrder(*market, order);
    cltPersonInfo* person = c->GetPersonInfo();
    // Everything is checked before the first write, so the account slot and the inventory slot
    // change together or not at all.
    if (!person || c->GetPersonID() != r.siPersonID || !IsAccountSlot(r.siAccountSlot) || !IsInvSlot(r.siInvSlot)) return;
    person->clMarketAccount.clItem[r.siAccountSlot] = r.clAccountItem;
    c->SetUpdateSwitch(eUpdateKind::MarketAccount, 1, 0);
    c->PutItem(r.siInvSlot, r.clInvItem);
}

// 1411: a page of prices; the last page gives every item still without a price 20.
void DoMsg_DBMSG_RESPONSE_MANYITEMPRICE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_ManyItemPrice>(record);
    cltItemManager* items = MainManager<cltItemManager>(server);
    if (!items || !items->pclItemPrice || r.siResult == 0) return;
    cltItemPriceTable& table = *items->pclItemPrice;
    for (SI32 i = 0; i < kItemPricePage; ++i) {
        const SI32 unique = r.siUnique[i];
        // Numbers outside 1 to 29999 are not looked up and become 0, which the next line skips;
        // usable references start at 1.
        const SI32 ref = unique >= 1 && unique < 30000 ? items->GetItemRef(unique) : 0;
        if (ref < 1 || ref >= MAX_ITEMINFO_NUMBER) continue;
        cltItemPriceEntry& e = table.clEntry[ref];
        const double price = r.fPrice[i];
        // Converting a double that does not fit into SI64 is undefined in C++, hence the bounds
        // just under the type's limit of about 9.22e18. NaN fails both comparisons and also gives
        // 0.
        e.siPrice = price > -9.2e18 && price < 9.2e18 ? static_cast<SI64>(price) : 0;
        e.fAverage = price;
        e.siWeight = static_cast<SI16>(r.siCount[i] & 0xffff);
    }
    // -1 marks the last page. Filling gaps earlier would be premature, since a later page may
    // still bring the price.
    if (r.siResult != -1) return;
    // The loop includes its end, so the end is held to the last valid table index: 500 items visit
    // 1 to 500, and a count at or above the table size stops at MAX_ITEMINFO_NUMBER - 1.
    const SI32 last = items->GetItemInfoCount() < MAX_ITEMINFO_NUMBER ? items->GetItemInfoCount() : MAX_ITEMINFO_NUMBER - 1;
    for (SI32 ref = 1; ref <= last; ++ref) {
        cltItemPriceEntry& e = table.clEntry[ref];
        // Both fields must be usable. A stored price of 0.5 became siPrice 0 above with an average
        // of 0.5, so it fails the first test and both fields are set to 20.
        if (e.siPrice > 0 && e.fAverage > 0.001) continue;
        e.siPrice = kUnknownItemPrice;
        e.fAverage = static_cast<double>(kUnknownItemPrice);
    }
}

// Nothing is left to do when the save is answered, because LearnPrice changed the table before it
// sent the request.
void DoMsg_DBMSG_RESPONSE_SETITEMPRICE(cltServer*, const UI8*) {}

// 1415: an order's new price; its owner hears of it and the account slot follows.
void DoMsg_DBMSG_RESPONSE_SETMARKETORDER(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetMarketOrder>(record);
    if (!PassesDBResult(r.siResult, eDBResultTest::NonZero)) return;
    const cltTradeOrder order = OrderOf(r.uiOrder);
    // A new price leaves the goods in place, so the order's own item number names the right list
    // and plain StoreOrder is enough.
    if (cltMarketManager* market = Market(server)) StoreOrder(*market, ORDERMODE_SELL, order);
    sLetterMarketOrder letter;
    letter.siItemUnique = order.clItem.siUnique;
    letter.siCount = order.clItem.siItemNum;
    letter.siPrice = order.siPrice;
    server->SendLetterMsg(order.siPersonID, &letter, sizeof letter);
    // The letter goes out by person id whether or not the owner is online; the account slot in
    // memory exists for an online owner alone.
    if (cltCharServer* c = DBOnlinePerson(server, order.siPersonID)) SetAccountSlot(*c, r.siAccountSlot, order);
}

// 1417: a village's market fee; another result than 1 is reported and stores nothing.
void DoMsg_DBMSG_RESPONSE_SETMARKETFEE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetMarketFee>(record);
    if (r.siResult == 0) return;
    if (r.siResult != 1) {
        ServerReport(server, "vc984j", "fdd:%d", static_cast<int>(r.siResult));
        return;
    }
    // A village without a market unit drops the fee silently.
    if (cltStrInfo* unit = server->GetStrInfo(r.siVillageUnique, RANKTYPE_MARKET)) SetUnitFee(*unit, r.clFee);
}

// The message name is used three times: as the type, as text through # and pasted into the
// handler's name through ##. A handler must therefore be called DoMsg_ plus the exact constant, or
// its row does not compile.
#define MARKET_ROW(Record, type) DBRow<Record>(type, #type, &DoMsg_##type)
// The record type in a row must be the one its handler passes to ReadDBRecord; the compiler does
// not compare the two.
const sServerDBRow kRows[] = {
    MARKET_ROW(sDBResponse_GetManyMarketOrder, DBMSG_RESPONSE_GETMANYMARKETORDER),
    MARKET_ROW(sDBResponse_OrderMarket, DBMSG_RESPONSE_ORDERMARKET),
    MARKET_ROW(sDBResponse_TradeMarket, DBMSG_RESPONSE_TRADEMARKET),
    MARKET_ROW(sDBResponse_GetMarketAccount, DBMSG_RESPONSE_GETMARKETACCOUNT),
    MARKET_ROW(sDBResponse_GetItemFromMarket, DBMSG_RESPONSE_GETITEMFROMMARKET),
    MARKET_ROW(sDBResponse_ManyItemPrice, DBMSG_RESPONSE_MANYITEMPRICE),
    DBRowNoBody(DBMSG_RESPONSE_SETITEMPRICE, "DBMSG_RESPONSE_SETITEMPRICE", &DoMsg_DBMSG_RESPONSE_SETITEMPRICE),
    MARKET_ROW(sDBResponse_SetMarketOrder, DBMSG_RESPONSE_SETMARKETORDER),
    MARKET_ROW(sDBResponse_SetMarketFee, DBMSG_RESPONSE_SETMARKETFEE),
};
#undef MARKET_ROW

}  // namespace

ServerDBRows MarketDBRows() { return kRows; }
