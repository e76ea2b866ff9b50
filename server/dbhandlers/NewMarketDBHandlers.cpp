/*
 * Handles the database's answers for the new market, along with a few others such as a person's
 * notice and the dungeon board. Listing, buying and taking back goods put the record's item into
 * the character's slot; the price answers keep the server's second price table current; the
 * settlement turns each sale into a bank deposit request, a tax request and a letter. Several
 * handlers send new requests, so one trade can run through more than one answer: the deposit asked
 * for by the settlement comes back as a deposit change, which updates the bank and the person.
 */
#include "server/dbhandlers/NewMarketDBHandlers.h"

#include <cstring>
#include <memory>

#include "NLib/Managers.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltItemPrice.h"
#include "common/map/cltStrKindSet.h"
#include "common/protocol/DbMsg0000Person.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/DbMsg1300StockTrade.h"
#include "common/protocol/DbMsg1400Market.h"
#include "common/protocol/DbMsg9000NewMarket.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltBankManager.h"
#include "common/systems/cltMarketManager.h"
#include "common/systems/cltMinisterMgr.h"
#include "common/systems/cltStrInfo.h"
#include "server/core/ServerApi.h"
#include "server/dbhandlers/DBFrame.h"
#include "server/dbhandlers/ItemUseDBHandlers.h"
#include "server/dbhandlers/StockDBHandlers.h"

namespace {

// Passed to PutItem with a bought item, along with the slot notice.
constexpr SI32 kNewMarketBuyOption = 39;
// Stands in for a price that is not known, so that a table entry written here does not end with a
// price of 0.
constexpr SI64 kUnknownPrice = 20;
// Goes with the money change request for the listing fee.
constexpr SI32 kListingFeeReason = 34;
constexpr SI32 kRulerOffice = 7;

// Slots come from database records and are used as indexes, so they pass through here first.
bool IsInvSlot(SI32 slot) { return slot >= 0 && slot < MAX_ITEM_PER_PERSON; }
// Null without an item manager, and the table pointer itself may be null, so callers test the
// result.
cltItemPriceTable* NewMarketPrices(cltServer* server) {
    cltItemManager* items = MainManager<cltItemManager>(server);
    return items ? items->pclItemPrice2 : nullptr;
}
// An unknown price (0 or less, or a double not above 0.001) counts as 20.
void MendUnknownPrice(cltItemPriceEntry& e) {
    // The two fields are mended apart from each other: a price of 15 with an average of 0 becomes
    // 15 and 20.0.
    if (e.siPrice <= 0) e.siPrice = kUnknownPrice;
    if (e.fAverage <= 0.001) e.fAverage = static_cast<double>(kUnknownPrice);
}

// 8913: a person's notice to every connected character.
void DoMsg_DBMSG_RESPONSE_PERSONNOTICE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_PersonNotice>(record);
    cltCharServer* c = DBCharOfPerson(server, r.clHead.usCharID, r.siPersonID);
    cltCharManager* cm = MainManager<cltCharManager>(server);
    // The notice carries the person's name, which is read from the character, so it is dropped if
    // that person has left.
    if (!c || !cm) return;
    cltGameMsgResponse_PersonNotice body{r.uiValue, {}};
    // The body starts zeroed and the copy stops one byte short, so the name is always ended by a
    // zero.
    std::strncpy(body.szName, c->GetName(), sizeof body.szName - 1);
    cltMsg msg = SentMsg<GAMEMSG_RESPONSE_EVENTNOTICE>(body);
    cm->SendMsgToAllChars(msg);
}

// 8927: the instant-dungeon board.
void DoMsg_DBMSG_RESPONSE_INSTANTDUNGEONBOARD(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_InstantDungeonBoard>(record);
    cltCharServer* c = DBCharOfId(server, r.clHead.usCharID);
    if (!c) return;
    cltGameMsgResponse_InstantDungeonBoard body{};
    for (SI32 i = 0; i < kDungeonBoardEntries; ++i) body.clEntry[i] = r.clEntry[i];
    // The record holds a wider number; only 16 bits go to the client.
    body.siValueA = static_cast<SI16>(r.siValueA);
    body.siValueB = r.siValueB;
    SendAnswer<GAMEMSG_RESPONSE_INSTANTDUNGEON_HOFLIST>(*c, body);
}

// 9054: what the system purchases have spent; any other result starts again from 0.
void DoMsg_DBMSG_RESPONSE_GETSYSTEMBUYMONEY(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GetSystemBuyMoney>(record);
    // Replaces the total instead of adding to it.
    server->siSystemBuyMoney = r.siResult == 1 ? r.siMoney : 0;
}

// 9091: the account to its person, on this server only.
void DoMsg_DBMSG_RESPONSE_NEWMARKETACCOUNT(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_NewMarketAccount>(record);
    cltCharServer* c = DBCharOfPerson(server, r.clHead.usCharID, r.siPersonID);
    // An answer that carries another server's number is ignored even if the character is found.
    if (r.siResult != 1 || !c || r.siServerUnique != server->ServerUnique) return;
    SendAnswer<GAMEMSG_RESPONSE_NEWMARKET_INFO>(*c, r.uiAccount);
}

// 9095's price step: an unknown price is asked to be 20, the answer's new price taken.
void TakeNewPrice(cltServer* server, const sDBResponse_NewMarketBuy& r) {
    // Works in this order: ask the database to replace an unknown old price, store the new price
    // from the answer, then pass the purchase itself to SetItemPrice2. The first step must look at
    // the old price before it is overwritten.
    cltItemManager* items = MainManager<cltItemManager>(server);
    cltItemPriceTable* prices = NewMarketPrices(server);
    const SI16 unique = r.clInvItem.siUnique;
    if (!items || !prices || unique == 0 || r.siPrice <= 0) return;
    const SI32 ref = items->GetItemRef(unique);
    // Entry 0 is not a normal item here, so a reference must lie from 1 to MAX_ITEMINFO_NUMBER - 1
    // before it is used as an index.
    if (ref <= 0 || ref >= MAX_ITEMINFO_NUMBER) return;
    cltItemPriceEntry& e = prices->clEntry[ref];
    if (e.siPrice <= 0)
        if (const cltItemPriceEntry* known = prices->GetEntry(unique)) {
            // Item number and weight are taken from the known entry, so that the request changes
            // the price alone.
            const sDBRequest_SetNewMarketPrice ask(known->siUnique, kUnknownPrice, known->siWeight);
            server->SendDBMsg(2, &ask, sizeof ask);
        }
    double price;
    // The record carries the bits of a double in an integer field, so they are copied and not
    // converted.
    std::memcpy(&price, r.uiNewPrice, sizeof price);
    // The cast is defined only for values that fit in SI64, whose top is about 9.22e18. Anything
    // larger, negative or not a number becomes 0, which the next line turns into 20; 1234.9
    // becomes 1234.
    e.siPrice = price > 0 && price < 9.2e18 ? static_cast<SI64>(price) : 0;
    MendUnknownPrice(e);
    items->SetItemPrice2(unique, r.siPrice, r.siBought, false);
}

// 9095: a purchase in the new market.
void DoMsg_DBMSG_RESPONSE_NEWMARKETBUY(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_NewMarketBuy>(record);
    cltCharServer* c = DBCharOfId(server, r.clHead.usCharID);
    // The person id is compared as well, since the character id may by now belong to somebody
    // else.
    if (!c || !c->GetPersonInfo() || r.siResult != 1 || c->GetPersonID() != r.siPersonID) return;
    // The price and the money are taken over before the slot is tested, so an unusable slot costs
    // only the item step.
    TakeNewPrice(server, r);
    c->SetMoneyFromAnswer(r.siMoney);
    if (!IsInvSlot(r.siInvSlot)) return;
    // A copy, because some of its bytes may be cleared below.
    cltItem item = r.clInvItem;
    c->PutItem(r.siInvSlot, item, eRecordNotice::Slot, kNewMarketBuyOption);
    // goods of a type without attribute bit 0 lose the values a sale may not carry on
    cltItemManager* items = MainManager<cltItemManager>(server);
    UI8 bytes[sizeof item];
    std::memcpy(bytes, &item, sizeof item);
    // The values are reached by byte offset, so this depends on the layout of cltItem: a change to
    // its fields must be matched here. Byte 7 is left as it is.
    const bool carried = bytes[4] || bytes[5] || bytes[6] || bytes[8] || bytes[9];
    // The item stays as it came when the manager is missing, when its type has attribute bit 0
    // set, or when the bytes are already 0, which also saves a needless write to the database.
    if (!items || (items->GetItemAtb(item.siUnique) & 1) || !carried) return;
    bytes[4] = bytes[5] = bytes[6] = bytes[8] = bytes[9] = 0;
    std::memcpy(&item, bytes, sizeof item);
    // The character was already told of the item above, so this second put is silent.
    c->PutItem(r.siInvSlot, item, eRecordNotice::Silent);
    // Without this save the database would keep the old bytes and the two copies would differ.
    const sDBRequest_SetItem save(static_cast<UI16>(c->GetId()), r.siPersonID, r.siInvSlot, item);
    server->SendDBMsg(0, &save, sizeof save);
}

// 9097: goods taken back; the account is asked for again.
void DoMsg_DBMSG_RESPONSE_NEWMARKETGETITEM(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_NewMarketGetItem>(record);
    cltCharServer* c = DBCharOfId(server, r.clHead.usCharID);
    if (!c || !c->GetPersonInfo() || r.siResult != 1 || c->GetPersonID() != r.siPersonID) return;
    // A bad slot skips only the item; the account is still asked for.
    if (IsInvSlot(r.siInvSlot)) c->PutItem(r.siInvSlot, r.clInvItem);
    sDBRequest_Pair again(DBMSG_REQUEST_NEWMARKETACCOUNT, r.siPersonID, server->ServerUnique);
    // The character id goes along so that the answer can find its way back to this character.
    again.clHead.usCharID = static_cast<UI16>(c->GetId());
    server->SendDBMsg(2, &again, sizeof again);
}

// 9099: a page of an item's orders with its current price.
void DoMsg_DBMSG_RESPONSE_NEWMARKETITEMLIST(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_NewMarketItemList>(record);
    cltCharServer* c = DBCharOfId(server, r.clHead.usCharID);
    // Only 1 and -1 are answered; any other value is dropped without a reply.
    if (!c || (r.siPage != 1 && r.siPage != -1)) return;
    SI64 price = 0;
    cltItemManager* items = MainManager<cltItemManager>(server);
    cltItemPriceTable* prices = NewMarketPrices(server);
    if (items && prices && r.siItemUnique >= 1) {
        // Item numbers from 30000 up have no reference of their own and share entry 0. Below that
        // a reference must be found and in range, or the price sent stays 0.
        const SI32 ref = r.siItemUnique >= 30000 ? 0 : items->GetItemRef(r.siItemUnique);
        if (r.siItemUnique >= 30000 || (ref > 0 && ref < MAX_ITEMINFO_NUMBER)) price = prices->clEntry[ref].siPrice;
    }
    // Built on the heap, which keeps the order page off the stack.
    auto body = std::make_unique<cltGameMsgResponse_NewMarketItemList>();
    body->siKind = r.uiKind;
    // For -1 the page value sent is 1, whatever the record says.
    body->siPageValue = r.siPage == -1 ? SI16{1} : static_cast<SI16>(r.uiPageValue);
    body->siPrice = price;
    std::memcpy(body->uiOrder, r.uiOrder, sizeof body->uiOrder);
    SendAnswer<GAMEMSG_RESPONSE_NEWMARKET_ITEMLIST>(*c, *body);
}

// 9101: the new market's fee.
void DoMsg_DBMSG_RESPONSE_SETNEWMARKETFEE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetNewMarketFee>(record);
    if (r.siResult != 1) return;
    cltStrInfo* unit = server->GetStrInfo(r.siVillageUnique, RANKTYPE_NEWMARKET);
    // No new-market unit in that village means there is nowhere to keep the fee, so the answer is
    // dropped.
    if (!unit) return;
    SetUnitFee(*unit, r.clFee);
    // Cleared only after the fee has been set in the unit.
    if (cltNewMarketManager* manager = MainManager<cltNewMarketManager>(server)) manager->uiFlag3[0] = 0;
}

// 9107: a sale's proceeds deposited: the village bank's totals and the person's deposit.
void DoMsg_DBMSG_RESPONSE_BANKDEPOSITCHANGE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_BankDepositChange>(record);
    if (r.siResult != 1) return;
    if (r.siVillageUnique > 0)
        if (auto* bank = dynamic_cast<cltBankUnit*>(server->ReturnZeroStub2(r.siVillageUnique, RANKTYPE_BANK))) {
            bank->Bank()->clMoney[1].Set(r.siBankSecond);
            bank->Bank()->clMoney[0].Set(r.siBankMoney);
        }
    // Apart from the bank above: the village's totals change even when the person is offline, and
    // the person's deposit changes even without a bank unit here.
    if (cltCharServer* c = DBOnlinePerson(server, r.siPersonID); c && c->GetPersonInfo()) {
        c->GetPersonInfo()->clBankMoney.Set(r.siDeposit);
        // Marks the bank data as changed, after the new deposit is in place.
        c->SetUpdateSwitch(eUpdateKind::Bank, 1, 0);
    }
}

// 9109: a page of the new market's prices.
void DoMsg_DBMSG_RESPONSE_NEWMARKETITEMPRICE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_NewMarketItemPrice>(record);
    cltItemManager* items = MainManager<cltItemManager>(server);
    cltItemPriceTable* prices = NewMarketPrices(server);
    if (r.siResult != 1 || !items || !prices) return;
    for (SI32 i = 0; i < kNewMarketPricePage; ++i) {
        const SI32 unique = r.siUnique[i];
        // Numbers outside 1 to 29999 give reference 0 and are skipped below, so empty places on
        // the page do no harm and entry 0 is never written here.
        const SI32 ref = unique >= 1 && unique < 30000 ? items->GetItemRef(unique) : 0;
        if (ref <= 0 || ref >= MAX_ITEMINFO_NUMBER) continue;
        cltItemPriceEntry& e = prices->clEntry[ref];
        const float price = r.fPrice[i];
        // The same guard as for a purchase's price, here for a float: the cast runs only on values
        // that fit, and the rest become 0 and are then mended to 20.
        e.siPrice = price > 0 && price < 9.2e18f ? static_cast<SI64>(price) : 0;
        e.fAverage = price;
        // Only the low 16 bits of the count are kept.
        e.siWeight = static_cast<SI16>(r.siCount[i] & 0xffff);
        MendUnknownPrice(e);
    }
}

// 9114: each sale's letter to its seller.
void DoMsg_DBMSG_RESPONSE_NEWMARKETNOTICE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_NewMarketNotice>(record);
    if (r.siResult != 1) return;
    for (const auto& e : r.clEntry) {
        // An empty entry is skipped and does not end the list.
        if (e.siPersonID <= 0) continue;
        // Made new for each entry, so nothing is carried over from the letter before.
        sLetterMarketOrder letter;
        letter.siItemUnique = e.siItemUnique;
        letter.siCount = e.siCount;
        letter.siPrice = e.siPrice;
        letter.uiNewMarket = 1;
        server->SendLetterMsg(e.siPersonID, &letter, sizeof letter);
    }
}

// 9093: goods put up for sale; the listing fee only from one who can pay it, half to the ruler's
// office and half to the server's total.
void DoMsg_DBMSG_RESPONSE_NEWMARKETORDER(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_NewMarketOrder>(record);
    cltCharServer* c = DBCharOfId(server, r.clHead.usCharID);
    if (!c || !c->GetPersonInfo() || r.siResult != 1 || c->GetPersonID() != r.siPersonID) return;
    // The slot is updated before the fee is looked at, so the goods count as listed even when no
    // fee is taken.
    if (IsInvSlot(r.siInvSlot)) c->PutItem(r.siInvSlot, r.clInvItem);
    // A person with less than the fee pays nothing at all, not a part of it: with 90 in hand and a
    // fee of 100, the 90 stays.
    if (r.siFee <= 0 || c->GetPersonInfo()->clIP.siMoney < r.siFee) return;
    c->TakeMoney(r.siFee);
    // The database is sent the change, a negative amount, and not the new balance.
    const sDBRequest_ChangeMoney pay(r.siPersonID, static_cast<SI16>(c->GetId()), kListingFeeReason, -r.siFee);
    server->SendDBMsg(2, &pay, sizeof pay);
    // Whole-number division: a fee of 101 gives 50 to each side.
    const SI64 half = r.siFee / 2;
    if (cltMinisterMgr* ministers = MainManager<cltMinisterMgr>(server))
        if (cltMinister* ruler = ministers->GetMinister(kRulerOffice)) ruler->AddTax(half);
    cltMoney part;
    part.Set(half);
    server->clNewMarketListingMoney.Increase(&part);
}

// 9103: the settlement of what sold: the proceeds into the seller's bank, the structure's tax and the
// seller's letter. A village without a new-market unit takes no tax; the settlement goes on.
void DoMsg_DBMSG_RESPONSE_NEWMARKETSOLD(cltServer* server, const UI8* record) {
    // Each sale is settled on its own and needs nobody online: the bank and tax requests use the
    // person id, and the letter goes by it too.
    const auto r = ReadDBRecord<sDBResponse_NewMarketSold>(record);
    if (r.siResult != 1) return;
    cltCharManager* cm = MainManager<cltCharManager>(server);
    for (const auto& sale : r.clSale) {
        if (sale.siPersonID <= 0) continue;
        const SI32 id = cm ? cm->CharIdFromPersonId(sale.siPersonID) : 0;
        // 0 when the seller has no character here; the requests are sent all the same.
        const SI32 charId = DBCharOfId(server, id) ? id : 0;
        if (sale.siItemUnique <= 0) continue;
        // The full proceeds are deposited. The tax below is a request of its own and is not taken
        // off this amount.
        if (sale.siProceeds > 0) {
            const sDBRequest_BankDepositChange deposit(charId, sale.siPersonID, sale.siProceeds);
            server->SendDBMsg(0, &deposit, sizeof deposit);
        }
        // Stays 0 without a unit or with a rate that gives nothing, and the letter then shows a
        // fee of 0.
        SI64 tax = 0;
        if (cltStrInfo* unit = server->GetStrInfo(sale.siVillageUnique, RANKTYPE_NEWMARKET)) {
            cltFee rate = UnitFee(*unit);
            tax = rate.CalcFee(sale.siProceeds, 1000);
            if (tax > 0)
                SendChangeStrMoney(server, charId, sale.siPersonID, sale.siVillageUnique, RANKTYPE_NEWMARKET,
                                   kStrMoneyNewMarketTax, tax);
        }
        sLetterMarketSale letter;
        letter.siItemUnique = sale.siItemUnique;
        letter.siCount = static_cast<SI16>(sale.siCount);
        letter.siValue = sale.siProceeds;
        letter.siFee = tax;
        // The same letter type serves other sales, so this flag marks the sale as one of the new
        // market.
        letter.uiNewMarket = 1;
        server->SendLetterMsg(sale.siPersonID, &letter, sizeof letter);
    }
}

// Gives a message type that needs no action a row in the table, so that it has a handler like the
// rest.
void DoMsg_NOTHING(cltServer*, const UI8*) {}

// Builds the row's name and the handler's name from the message type, so a handler must be called
// DoMsg_ followed by exactly that type. Rows that do not follow this are written out in full.
#define NEWMARKET_ROW(Record, type) DBRow<Record>(type, #type, &DoMsg_##type)
// Each record struct must be the one its handler reads. The macro checks the handler's name, but
// not this match.
const sServerDBRow kRows[] = {
    NEWMARKET_ROW(sDBResponse_PersonNotice, DBMSG_RESPONSE_PERSONNOTICE),
    NEWMARKET_ROW(sDBResponse_InstantDungeonBoard, DBMSG_RESPONSE_INSTANTDUNGEONBOARD),
    NEWMARKET_ROW(sDBResponse_GetSystemBuyMoney, DBMSG_RESPONSE_GETSYSTEMBUYMONEY),
    NEWMARKET_ROW(sDBResponse_NewMarketAccount, DBMSG_RESPONSE_NEWMARKETACCOUNT),
    NEWMARKET_ROW(sDBResponse_NewMarketOrder, DBMSG_RESPONSE_NEWMARKETORDER),
    NEWMARKET_ROW(sDBResponse_NewMarketBuy, DBMSG_RESPONSE_NEWMARKETBUY),
    NEWMARKET_ROW(sDBResponse_NewMarketGetItem, DBMSG_RESPONSE_NEWMARKETGETITEM),
    NEWMARKET_ROW(sDBResponse_NewMarketItemList, DBMSG_RESPONSE_NEWMARKETITEMLIST),
    NEWMARKET_ROW(sDBResponse_SetNewMarketFee, DBMSG_RESPONSE_SETNEWMARKETFEE),
    NEWMARKET_ROW(sDBResponse_NewMarketSold, DBMSG_RESPONSE_NEWMARKETSOLD),
    DBRowNoBody(DBMSG_RESPONSE_9105, "DBMSG_RESPONSE_9105", &DoMsg_NOTHING),
    NEWMARKET_ROW(sDBResponse_BankDepositChange, DBMSG_RESPONSE_BANKDEPOSITCHANGE),
    NEWMARKET_ROW(sDBResponse_NewMarketItemPrice, DBMSG_RESPONSE_NEWMARKETITEMPRICE),
    NEWMARKET_ROW(sDBResponse_NewMarketNotice, DBMSG_RESPONSE_NEWMARKETNOTICE),
};
#undef NEWMARKET_ROW

}  // namespace

// Hands out the whole table, which has static storage and so outlives its users.
ServerDBRows NewMarketDBRows() { return kRows; }
