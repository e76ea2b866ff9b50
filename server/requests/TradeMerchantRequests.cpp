/*
 * Checks what players ask of three sorts of merchant, answers price questions directly and turns
 * accepted sales into database requests. A handler is reached through kRows, resolves the sender,
 * reads its body from behind the packet header and returns without an answer at the first failed
 * test. The sale handlers take no item or horse and pay no money themselves; they describe the
 * deal to the database and book item payouts in the money flow. Quote and sale share a price
 * helper, SellableHorse for horses and PotterPrice for rare items. StartTradeMerchants must run
 * before TradeMerchantDayStep, which passes over records without a kind.
 */
#include "server/requests/TradeMerchantRequests.h"

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltItemPrice.h"
#include "common/protocol/DbMsg5400TradeMerchant.h"
#include "common/protocol/Msg5300TradeMerchantBodies.h"
#include "common/protocol/SentBodies.h"
#include "common/records/HorseRecord.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/cltTradeMerchantNPC.h"
#include "common/systems/cltMinisterMgr.h"
#include "platform/SystemTime.h"
#include "server/core/ServerApi.h"
#include "server/requests/RequestConventions.h"
#include "server/requests/SlotGuard.h"

namespace {

constexpr SI32 kFirstHour = 18, kEndHour = 21;
// Both ends are valid slots. The trade merchants take items from 15 to 79, while the potter's
// handlers start at kPotterFirst and share the same last slot.
constexpr SI32 kInvFirst = 15, kInvLast = 79;
constexpr SI32 kPotterFirst = 1;
constexpr SI64 kLeastHorseStatus = 9000;
// The money flow kind under which both the trade merchant's payout and the potter's are booked, so
// the two add up in one total.
constexpr SI32 kPayoutKind = 12;
constexpr UI8 kRiding = 1;
constexpr SI64 kMerchantPurse = 100000000;

// Sends the bytes of body exactly as they lie in memory, with sizeof as the length. T must
// therefore be a flat record with the layout the client expects; a pointer or a container would
// send its own bytes instead of its contents.
template <class T>
void Answer(cltCharServer& to, UI16 type, const T& body) {
    cltMsg msg(type, sizeof body, &body);
    to.SendNetMsg(msg);
}

// The same with the type known when compiled: the pair is kept for the shared table.
template <UI16 Type, class T>
void Answer(cltCharServer& to, const T& body) {
    (void)sSentBodySite<Type, sizeof(T)>::kKept;
    // Type is a UI16 value here, so this picks the three-argument overload above and does not call
    // itself.
    Answer(to, Type, body);
}

// The open merchant of the kind, during its hours.
const cltTradeMerchantNPC* OpenMerchant(cltServer* server, SI32 kind) {
    const cltTradeMerchantNPC* merchant = server->clTradeMerchantNPCMgr.FindByKind(kind);
    // The tests run from left to right, so the clock is read only for a merchant that exists and
    // has terms set. Outside the hours the result is null, the same as for an unknown kind, and
    // callers need a single test.
    return merchant && merchant->uiSet != 0 && IsTradeMerchantHour(server) ? merchant : nullptr;
}

void DoMsg_GAMEMSG_REQUEST_TRADEMERCHANT_INFO(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {false, 0});
    const auto body = MsgValue<sMsgTradeMerchantRequest>(msg, kPacketHeaderSize);
    cltCharManager* chars = MainManager<cltCharManager>(server);
    if (!c || !chars || body.siCharUnique < 1 || body.siKind <= 0) return;
    // The client names both a character and a kind. The kind is believed only if the character
    // with that unique exists and is of that kind, so terms cannot be asked for through an
    // unrelated character.
    const cltCharCommon* npc = chars->GetValidChar(chars->CharIdFromUnique(body.siCharUnique));
    if (!npc || npc->GetKind() != body.siKind || !server->clTradeMerchantNPCMgr.FindByKind(body.siKind)) return;
    if (const cltTradeMerchantNPC* merchant = OpenMerchant(server, body.siKind))
        Answer<GAMEMSG_RESPONSE_TRADEMERCHANTINFO>(*c, *merchant);
}

void DoMsg_GAMEMSG_REQUEST_TRADEMERCHANT_SELLITEM(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    const auto body = MsgValue<sMsgTradeMerchantSell>(msg, kPacketHeaderSize);
    if (!c || body.siMerchantValue < 1 || !server->clTradeMerchantNPCMgr.FindByKind(body.siMerchantValue)) return;
    const cltTradeMerchantNPC* merchant = OpenMerchant(server, body.siMerchantValue);
    if (!merchant) return;
    // the tired seller gets less; the merchant's own price stays
    const SI64 price = c->ApplyTiredRate(merchant->siPrice);
    if (merchant->siPurse < price) return;
    if (body.siSlot < kInvFirst || body.siSlot > kInvLast) return;
    cltSlotGuard guard(server, *c);
    // The range test above has to come before this access, since the slot number comes straight
    // from the client.
    const cltItem& held = guard.Item(body.siSlot);
    // The client sends a copy of the item it believes it is selling. It must equal the item in the
    // slot, which catches a slot whose content changed meanwhile, and it must be the one item this
    // merchant buys. Items that can pile are refused. After this test the copy and the held item
    // are interchangeable, so the request may carry body.clItem.
    if (!guard.IsFree(body.siSlot) || held.siUnique < 1 || !held.IsSame(&body.clItem, true) || cltSlotGuard::IsOwnerBound(body.clItem) ||
        body.clItem.siUnique != merchant->siItemUnique || body.clItem.CanPile(guard.Items()))
        return;
    const cltMinisterMgr* ministers = MainManager<cltMinisterMgr>(server);
    const cltIzo* izo = ministers ? ministers->GetIzo() : nullptr;
    if (!izo) return;
    // The division comes first, so the tax counts whole hundreds of the price. At a price of 1,234
    // and a rate of 5 the tax is 5 * 12 = 60 and the seller gets 1,174; a price below 100 is not
    // taxed at all.
    const SI64 tax = izo->GetMerchantTaxRate() * (price / 100);
    sDBRequest_TradeMerchantBuyItemFromPerson request{};
    request.clHead = sDBRequest_Head(DBMSG_REQUEST_TRADEMERCHANTBUYITEMFROMPERSON, sizeof request);
    request.siCharID = senderId;
    request.siPersonID = c->GetPersonID();
    request.siMerchantKind = body.siMerchantValue;
    request.siItemPos = body.siSlot;
    request.clItem = body.clItem;
    // Payout and tax travel separately and add up to the price that was tested against the purse.
    request.siMoney = price - tax;
    request.siTax = tax;
    // The payout is booked only when the request was sent, otherwise the total would count money
    // that no one was asked to pay.
    if (SendDBRequest(server, 0, &request)) server->clMoneyFlow.Add(kPayoutKind, price - tax);
}

// The horse a person may sell: current, of a type, not ridden, strong enough, with a price. The
// price, 0 when none.
SI64 SellableHorse(cltServer* server, cltCharServer& c, const cltHorse** out) {
    cltPersonInfo* person = c.GetPersonInfo();
    const cltHorse* horse = person->clHorseInfo.GetCurrentHorse();
    // The null test on the horse must stay ahead of the type and riding tests. A ridden horse is
    // refused, so the player has to dismount before a quote as well as before a sale.
    if (!c.HasHorse() || !horse || horse->siHorseType < 1 || person->clHorseInfo.uiRiding == kRiding) return 0;
    // A sum of 8,999 is refused and 9,000 passes. The server's current horse price must be
    // positive too, as every horse price is derived from it.
    if (HorseStatusSum(*horse) < kLeastHorseStatus || server->clCurrentHorsePrice <= 0) return 0;
    *out = horse;
    // This can still be 0, for a type above 9, although the horse has already been handed out.
    // Callers must therefore decide by the price and touch the horse only when the price is
    // positive.
    return HorseMerchantPrice(horse->siHorseType, server->clCurrentHorsePrice);
}

void DoMsg_GAMEMSG_REQUEST_TRADEMERCHANT_HORSEPRICE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    const SI32 kind = MsgValue<SI32>(msg, kPacketHeaderSize);
    const SI32 horseMerchant = server->GetUniqueFromHash("KIND_MERCHANTHORSE");
    // The test for a positive hash result keeps a failed lookup from matching a client that sends
    // kind 0.
    if (!c || horseMerchant <= 0 || kind != horseMerchant) return;
    const cltHorse* horse = nullptr;
    const SI64 price = SellableHorse(server, *c, &horse);
    if (price <= 0) return;
    sMsgHorsePrice answer{};
    answer.siHorseType = horse->siHorseType;
    answer.siValue = price;
    Answer<GAMEMSG_RESPONSE_TRADEMERCHANTHORSEINFO>(*c, answer);
}

void DoMsg_GAMEMSG_REQUEST_TRADEMERCHANT_SELLHORSE(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    // The sale has a condition the quote lacks: section 2 of the character's items must be empty.
    // A player can thus be quoted a price and still be refused until it is cleared.
    if (!c || c->GetPersonInfo()->clCharItem.HasItemInSection2()) return;
    const cltHorse* horse = nullptr;
    // The price is worked out again at the sale instead of being taken from the client, so a
    // change in the server's horse price since the quote takes effect.
    const SI64 price = SellableHorse(server, *c, &horse);
    if (price <= 0) return;
    sDBRequest_TradeMerchantBuyHorseFromPerson request{};
    request.clHead = sDBRequest_Head(DBMSG_REQUEST_TRADEMERCHANTBUYHORSEFROMPERSON, sizeof request);
    request.siCharID = senderId;
    request.siPersonID = c->GetPersonID();
    request.siMerchantKind = server->GetUniqueFromHash("KIND_MERCHANTHORSE");
    // The index tells the database which of the person's horses is meant; it belongs to the same
    // current horse that SellableHorse has just priced.
    request.siHorseIndex = c->GetPersonInfo()->clHorseInfo.siCurrentHorseIndex;
    request.siPrice = price;
    SendDBRequest(server, 0, &request);
}

// The potter's price of the slot's item of rare grade 1 or 2 with a price entry; 0 otherwise.
SI64 PotterPrice(cltServer* server, const cltItem& item, bool sale) {
    const SI32 grade = item.GetRareGrade();
    cltItemManager* items = MainManager<cltItemManager>(server);
    // An empty slot has a unique below 1 and gets no lookup, which leads to a price of 0 just like
    // an item without a price entry.
    const cltItemPriceEntry* entry = items && item.siUnique > 0 ? items->GetItemPrice(item.siUnique) : nullptr;
    if (!entry || (grade != 1 && grade != 2)) return 0;
    // With an entry price of 1,000, grade 1 gives 10,000 and grade 2 gives 5,000.
    SI64 price = entry->siPrice * (grade == 1 ? 10 : 5);
    // Only a grade 2 item on sale, with the country switch off, is cut to three fifths: 5,000 / 5
    // * 3 = 3,000. Dividing first drops a remainder below 5, though a grade 2 price is a multiple
    // of 5 and loses nothing.
    if (sale && grade == 2 && !server->IsCountrySwitch(Switch_SellToForeignMerchant)) price = price / 5 * 3;
    return price;
}

void DoMsg_GAMEMSG_REQUEST_TRADEMERCHANT_POTTERPRICE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    const auto body = MsgValue<sMsgPotterRequest>(msg, kPacketHeaderSize);
    if (!c || body.siSlot < kPotterFirst || body.siSlot > kInvLast) return;
    const cltItem& item = c->GetPersonInfo()->clCharItem.clItem[body.siSlot];
    const SI64 price = PotterPrice(server, item, false);
    if (price <= 0) return;
    sMsgPotterPrice answer{};
    answer.siKind = server->GetUniqueFromHash("KIND_MERCHANTPOTTER");
    answer.siItemUnique = item.siUnique;
    answer.siPrice = price;
    Answer<GAMEMSG_RESPONSE_TRADEMERCHANTPOTTERINFO>(*c, answer);
}

void DoMsg_GAMEMSG_REQUEST_TRADEMERCHANT_SELLPOTTER(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    const auto body = MsgValue<sMsgPotterRequest>(msg, kPacketHeaderSize);
    if (!c || body.siSlot < kPotterFirst || body.siSlot > kInvLast) return;
    cltSlotGuard guard(server, *c);
    const cltItem& item = guard.Item(body.siSlot);
    // The slot must not be in use elsewhere and the item must not be bound to its owner. The quote
    // above skips both tests, since it takes nothing away.
    if (!guard.IsFree(body.siSlot) || cltSlotGuard::IsOwnerBound(item)) return;
    const SI64 price = PotterPrice(server, item, true);
    if (price <= 0) return;
    sDBRequest_TradeMerchantBuyItem request{};
    request.clHead = sDBRequest_Head(DBMSG_REQUEST_TRADEMERCHANTBUYITEM, sizeof request);
    request.siCharID = senderId;
    request.siPersonID = c->GetPersonID();
    request.siMerchantKind = body.siKind;
    request.siItemPos = body.siSlot;
    // The item is copied from the slot, not from the client, whose message supplies just the slot
    // and the kind.
    request.clItem = item;
    request.siPrice = price;
    if (SendDBRequest(server, 0, &request)) server->clMoneyFlow.Add(kPayoutKind, price);
}

// Each row ties a message type to its handler's name, the handler and the size of the body it
// reads. That size must follow the type given to MsgValue in the handler; the horse sale reads no
// body and has 0.
const sServerRequestRow kRows[] = {
    {GAMEMSG_REQUEST_TRADEMERCHANTINFO, "DoMsg_GAMEMSG_REQUEST_TRADEMERCHANT_INFO", &DoMsg_GAMEMSG_REQUEST_TRADEMERCHANT_INFO,
     sizeof(sMsgTradeMerchantRequest)},
    {GAMEMSG_REQUEST_TRADEMERCHANTSELL, "DoMsg_GAMEMSG_REQUEST_TRADEMERCHANT_SELLITEM", &DoMsg_GAMEMSG_REQUEST_TRADEMERCHANT_SELLITEM,
     sizeof(sMsgTradeMerchantSell)},
    {GAMEMSG_REQUEST_TRADEMERCHANTHORSEINFO, "DoMsg_GAMEMSG_REQUEST_TRADEMERCHANT_HORSEPRICE",
     &DoMsg_GAMEMSG_REQUEST_TRADEMERCHANT_HORSEPRICE, sizeof(SI32)},
    {GAMEMSG_REQUEST_TRADEMERCHANTHORSESELL, "DoMsg_GAMEMSG_REQUEST_TRADEMERCHANT_SELLHORSE",
     &DoMsg_GAMEMSG_REQUEST_TRADEMERCHANT_SELLHORSE, 0},
    {GAMEMSG_REQUEST_TRADEMERCHANTPOTTERINFO, "DoMsg_GAMEMSG_REQUEST_TRADEMERCHANT_POTTERPRICE",
     &DoMsg_GAMEMSG_REQUEST_TRADEMERCHANT_POTTERPRICE, sizeof(sMsgPotterRequest)},
    {GAMEMSG_REQUEST_TRADEMERCHANTPOTTERSELL, "DoMsg_GAMEMSG_REQUEST_TRADEMERCHANT_SELLPOTTER",
     &DoMsg_GAMEMSG_REQUEST_TRADEMERCHANT_SELLPOTTER, sizeof(sMsgPotterRequest)},
};

}  // namespace

bool IsTradeMerchantHour(cltServer* server) {
    // The time is written into the server's shared sTime, so calling this also refreshes the clock
    // that other code reads from there.
    platform::GetLocalTime(&server->sTime);
    return server->sTime.wHour >= kFirstHour && server->sTime.wHour < kEndHour;
}

SI64 HorseMerchantPrice(SI32 horseType, SI64 horsePrice) {
    if (horseType == 1) return horsePrice;
    // Multiplying before dividing keeps the tenths: a price of 1,005 gives 13,065 / 10 = 1,306,
    // with the fraction cut off.
    if (horseType == 2) return horsePrice * 13 / 10;
    if (horseType == 3) return horsePrice * 16 / 10;
    if (horseType >= 4 && horseType <= 8) return horsePrice * 19 / 10;
    if (horseType == 9) return horsePrice * 22 / 10;
    return 0;
}

SI64 HorseStatusSum(const cltHorse& horse) {
    // The first term is widened, which makes the whole sum run in 64 bits from left to right.
    return SI64{horse.siStr} + horse.siDex + horse.siMag + horse.siSpeed + horse.siShownValue;
}

void StartTradeMerchants(cltServer* server) {
    cltTradeMerchantNPC& first = server->clTradeMerchantNPCMgr.clMerchant[0];
    // A record that already has a kind is left alone, so a second call changes nothing.
    if (first.siKind <= 0) first.siKind = server->GetUniqueFromHash("KIND_JAPANTRADER");
}

void TradeMerchantDayStep(cltServer* server, SI32 today, const TradeMerchantChoice& choose) {
    cltTradeMerchantNPCMgr& table = server->clTradeMerchantNPCMgr;
    const bool newDay = today != table.siTermsDay;
    // The day is stored before the loop, so further calls with the same day ask again only for
    // merchants whose purse is spent.
    table.siTermsDay = today;
    for (const cltTradeMerchantNPC& m : table.clMerchant) {
        if (m.siKind <= 0) continue;
        // For a positive price, a quotient of 0 means the purse is smaller than one price, as with
        // 900 / 1,000. The price test comes first and keeps the division from running on 0.
        const bool spent = m.uiSet != 0 && (m.siPrice <= 0 || m.siPurse / m.siPrice == 0);
        if (!newDay && !spent) continue;
        sDBRequest_TradeMerchantSet request{};
        request.clHead = sDBRequest_Head(DBMSG_REQUEST_TRADEMERCHANTSET, sizeof request);
        request.siMerchantKind = m.siKind;
        request.siPurse = kMerchantPurse;
        SI32 unique = 0;
        SI64 amount = 0;
        // An empty function is caught here, as calling one would throw. When no item is chosen
        // nothing is sent, and the merchant keeps its present terms.
        if (!choose || !choose(m.siKind, &unique, &amount)) continue;
        request.siItemUnique = unique;
        request.siAmount = amount;
        SendDBRequest(server, 0, &request);
    }
}

ServerRequestRows TradeMerchantRequestRows() { return kRows; }
