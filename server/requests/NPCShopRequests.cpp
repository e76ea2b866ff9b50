/*
 * Handles a player's dealings with NPCs as chains of early returns. A handler finds the sender's
 * character, reads the message body and compares what the client named with the server's own slot,
 * shop or product record. It then sends one database request, or starts the making or the gift.
 * Most refusals end without an answer; selling and buying send a result code for a few of them.
 * The trades flush pending changes before they look at the inventory, and they raise the money
 * statistics only after the request was sent. The table at the end ties the message types to the
 * handlers.
 */
#include "server/requests/NPCShopRequests.h"

#include <cstring>

#include "NLib/Managers.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltItemPrice.h"
#include "common/items/cltNPCItemList.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/DbMsg0000Person.h"
#include "common/protocol/DbMsg0300ItemUse.h"
#include "common/protocol/Msg5200ManufactureNPC.h"
#include "common/protocol/Msg5200NPCShop.h"
#include "common/protocol/Msg5200NPCTradeBodies.h"
#include "common/protocol/SentBodies.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/records/cltBuyCashItemInfo.h"
#include "common/records/cltPersonInfo.h"
#include "server/core/ServerApi.h"
#include "server/requests/MakingRequests.h"
#include "server/requests/RequestConventions.h"
#include "server/requests/SlotGuard.h"

namespace {

// Sales to an NPC and purchases from one are both booked in the money flow under this kind.
constexpr SI32 kNPCTradeMoneyKind = 9;
// Items of this information attribute only a game master of level 100 or more may sell.
constexpr UI32 kGameMasterSellAtb = 0x800;
constexpr SI32 kGameMasterSellLevel = 100;
// Upper bound of the goods index a buyer sends; valid indexes run from 0 to kGoods - 1.
constexpr SI32 kGoods = MAX_NPCITEMLIST_ITEM;
// The most pieces one purchase may hold at the waiting woman's shop; kShopLimit is the same bound
// for the other shops. A larger order is dropped whole, not cut down to the limit.
constexpr SI32 kWaitingWomanLimit = 1000;
constexpr SI32 kShopLimit = 300;
// This item can be bought only while the server's bElectionStump is set, although it stays in the
// shop's goods.
constexpr SI32 kElectionStump = 24080;
// The one item that gets its use date written at the moment of purchase.
constexpr SI32 kDatedGoods = 7615;
constexpr SI32 kRequestIntervalMs = 1000;
constexpr SI32 kFeeDivisor = 10;
constexpr SI32 kNPCMakeMaxLevel = 30;
constexpr SI32 kBeginnerWeaponReason = 25;
// The person record's byte that the gift answer of reason 25 raises.
constexpr size_t kBeginnerWeaponFlag = 656;

// The statistics take a pointer to a cltMoney, so a plain amount is wrapped here first.
cltMoney Money(SI64 amount) {
    cltMoney m;
    m.Set(amount);
    return m;
}

// The NPC a char unique names: a valid character, or none.
cltCharCommon* NPCOf(cltServer* server, SI32 charUnique) {
    if (charUnique < 1) return nullptr;
    cltCharManager* chars = MainManager<cltCharManager>(server);
    // A missing manager and an unknown unique both give the id 0 here, which the next line turns
    // into no NPC.
    const SI32 id = chars ? chars->CharIdFromUnique(charUnique) : 0;
    return id >= 1 ? chars->GetValidChar(id) : nullptr;
}

// The map type is sent along with a sale; 0 stands for a missing map manager or an unknown map.
SI32 MapTypeOf(cltServer* server, const cltCharCommon& npc) {
    const cltMapManager* maps = MainManager<cltMapManager>(server);
    const cltMapCommon* map = maps ? maps->GetMap(npc.GetMapIndex()) : nullptr;
    return map ? map->GetMapTypeUnique() : 0;
}

// A copy with the count 1, so that two items compare without their counts.
cltItem One(const cltItem& item) {
    cltItem copy = item;
    copy.siItemNum = 1;
    return copy;
}

// The body is the bare 32-bit code. Handlers use this for refusals the player is told about and
// return straight after it.
void SendCode(cltCharServer& c, UI16 type, SI32 code) {
    cltMsg out(type, sizeof code, &code);
    c.SendNetMsg(out);
}

// Runs before a handler reads slots or looks for a free place. Without it the tests would work on
// an inventory that still has changes waiting.
void Flush(cltCharServer& c) {
    c.FlushItemChanges();
    c.FlushPendingUpdates();
}

// The sale is judged by the item in the sender's slot, and the item in the message serves as a
// claim to be compared with it. The refusals that carry a code come before the comparison, so the
// player learns why an item cannot be sold.
void DoMsg_GAMEMSG_REQUEST_SELLNPC(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    const auto body = MsgValue<sMsgNPCTradeOrder>(msg, kPacketHeaderSize);
    cltCharCommon* npc = NPCOf(server, body.siNPCUnique);
    if (!npc) return;
    Flush(*c);
    cltSlotGuard guard(server, *c);
    const SI32 pos = body.siIndex;
    // The position comes from the client, so the guard is asked about it before Item reads the
    // slot.
    if (!guard.IsFree(pos)) return;
    const cltItemManager* items = guard.Items();
    const cltItem& held = guard.Item(pos);
    if (!items || held.siUnique <= 0) return;
    // Pile items are turned away here, before the counts of the slot and the order are looked at.
    if (held.IsPileItem()) return SendCode(*c, GAMEMSG_RESPONSE_SELLNPC, NPCTRADE_SELL_PILEITEM);
    if (items->IsItemInfoAtb(held.siUnique, kGameMasterSellAtb) && c->GetGMLevel() < kGameMasterSellLevel)
        return SendCode(*c, GAMEMSG_RESPONSE_SELLNPC, NPCTRADE_SELL_GMONLY);
    if (cltSlotGuard::IsOwnerBound(held)) return;
    if (items->IsItemInfoAtb(held.siUnique, ITEMINFOATB_NOTSELL)) return SendCode(*c, GAMEMSG_RESPONSE_SELLNPC, NPCTRADE_SELL_NOTSELL);
    // Both sides are set to the count 1, so this comparison is about the item itself. Whether the
    // slot holds the number ordered is a separate question, put to HoldsCount.
    const cltItem named = One(body.clItem);
    const cltItem own = One(held);
    if (!named.IsSame(&own, false) || !guard.HoldsCount(pos, body.clItem.siItemNum)) return;

    // The unit price is worked out on the server and then adjusted by the character's tired rate.
    // The message carries no price of its own.
    const SI64 price = c->ApplyTiredRate(items->GetSystemBuyPrice(body.clItem.siUnique));
    const sDBRequest_SellNPC request(guard.CharId(), guard.PersonId(), static_cast<SI16>(pos), body.clItem, price,
                                     MapTypeOf(server, *npc), npc->GetKind());
    // A request that could not be sent must leave the statistics untouched, so they follow this
    // test.
    if (!SendDBRequest(server, 0, &request)) return;
    const cltMoney total = Money(price * body.clItem.siItemNum);
    server->clSellToNPCMoney.Increase(&total);
    server->clMoneyFlow.Add(kNPCTradeMoneyKind, price);
}

// The shop of an NPC kind among the four shops, none for a kind below 1.
cltNPCItemEntry* ShopOf(cltServer* server, SI32 kind) {
    // A kind below 1 is stopped before the search, so it cannot match a shop entry that has no
    // kind set.
    cltNPCItemList* shops = kind >= 1 ? MainManager<cltNPCItemList>(server) : nullptr;
    return shops ? shops->FindEntry(kind) : nullptr;
}

// The waiting woman's is the first of the shops.
bool IsWaitingWoman(cltServer* server, const cltNPCItemEntry* shop) {
    // The shop is recognised by its address in the manager's table, not by its kind. The pointer
    // must therefore come from ShopOf; a copy of the entry would never match.
    const cltNPCItemList* shops = MainManager<cltNPCItemList>(server);
    return shops && shop == &shops->clEntry[0];
}

// The client names a goods index and the item it believes to be there. The shop's entry decides
// the price, and the item must match it apart from the count, so an order made from an outdated
// list is dropped.
void DoMsg_GAMEMSG_REQUEST_BUYNPC(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    const auto body = MsgValue<sMsgNPCTradeOrder>(msg, kPacketHeaderSize);
    if (body.siIndex < 0 || body.siIndex >= kGoods) return;
    cltCharCommon* npc = NPCOf(server, body.siNPCUnique);
    if (!npc) return;
    const SI32 kind = npc->GetKind();
    const cltNPCItemEntry* shop = ShopOf(server, kind);
    if (!shop || body.clItem.siItemNum < 1) return;
    Flush(*c);
    const cltNPCPreparedItem& goods = shop->clItem[body.siIndex];
    if (goods.clItem.siUnique == kElectionStump && !server->bElectionStump) return;
    // The count is the buyer's choice and the shop's entry has its own, so both are set to 1 for
    // the comparison. An order of 5 pieces still matches the entry this way.
    const cltItem offered = One(goods.clItem);
    const cltItem named = One(body.clItem);
    if (goods.clItem.siUnique <= 0 || !offered.IsSame(&named, false)) return;

    const cltItemManager* items = MainManager<cltItemManager>(server);
    cltItem item = body.clItem;
    const bool pile = item.CanPile(items);
    // An item that cannot pile is bought one at a time, whatever count was asked for. This comes
    // before the limit and the total, which both use the corrected count.
    if (!pile) item.siItemNum = 1;
    if (item.siItemNum > (IsWaitingWoman(server, shop) ? kWaitingWomanLimit : kShopLimit)) return;
    // The limit above keeps the count small before it is multiplied. At a price of 50, an order of
    // 20 pieces makes 1000, and a buyer with 999 gets the no-money code.
    const SI64 total = goods.siPrice * item.siItemNum;
    if (total > c->GetPersonInfo()->clIP.siMoney) return SendCode(*c, GAMEMSG_RESPONSE_BUYNPC, NPCTRADE_BUY_NOMONEY);
    // a use period starts on the day of purchase, by the real calendar as every item date
    if (item.siUnique == kDatedGoods && !item.SetUseDate(server->sTime.wYear, server->sTime.wMonth, server->sTime.wDay))
        return;
    // The place is searched for the item as it will be stored, with its final count and date. When
    // nothing fits, the purchase ends without an answer.
    const SI32 pos = c->FindItemPlace(item, 5);
    if (pos < 0) return;
    // The request carries the unit price and the item's count, while the statistics below take the
    // total.
    const sDBRequest_BuyNPC request(static_cast<UI16>(senderId), c->GetPersonID(), item, pile, goods.siPrice,
                                    static_cast<SI16>(pos), kind);
    if (!SendDBRequest(server, 0, &request)) return;
    const cltMoney paid = Money(total);
    server->clBuyFromNPCMoney.Increase(&paid);
    server->clMoneyFlow.Add(kNPCTradeMoneyKind, total);
}

// Sends the goods of one shop, found by the kind in the message. No NPC has to be named, and the
// sender is tested with bPerson off. A price rate of 0 means no list is sent.
void DoMsg_GAMEMSG_REQUEST_NPCGOODS(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {.bPerson = false});
    if (!c) return;
    const cltItemManager* items = MainManager<cltItemManager>(server);
    if (!items || items->GetNPCPriceRate() == 0) return;
    const cltNPCItemEntry* shop = ShopOf(server, MsgValue<sMsgNPCGoodsRequest>(msg, kPacketHeaderSize).siKind);
    if (!shop) return;
    sMsgNPCGoods answer{};
    answer.siKind = shop->siKind;
    // The goods are copied as raw bytes, so the shop's array and the message's array must have the
    // same size. A change to one of them stops the build here.
    static_assert(sizeof shop->clItem == sizeof answer.clGoods);
    std::memcpy(static_cast<void*>(answer.clGoods), shop->clItem, sizeof answer.clGoods);
    cltMsg out = SentMsg<GAMEMSG_RESPONSE_NPCGOODS>(answer);
    c->SendNetMsg(out);
}

// Nothing is answered here; the handler only passes the sender's ids to the database manager.
void DoMsg_GAMEMSG_REQUEST_RPPOINT(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    const sDBRequest_Pair request(DBMSG_REQUEST_GETRECOMMANDPOINT, senderId, c->GetPersonID());
    SendDBRequest(server, 0, &request);
}

// The client sends a product index and the item it was shown. Item, count and points come from the
// product record, and the purchase goes on only if the shown item is the same one.
void DoMsg_GAMEMSG_REQUEST_RPBUY(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    const auto body = MsgValue<sMsgRPBuy>(msg, kPacketHeaderSize);
    const cltRecommandProductInfo* products = MainManager<cltRecommandProductInfo>(server);
    const cltRecommandProduct* product = products ? products->GetProduct(body.siIndex) : nullptr;
    const cltItemManager* items = MainManager<cltItemManager>(server);
    if (!product || !items) return;
    const SI32 unique = product->siValue[0];
    const cltItemInfo* info = unique >= 1 ? items->GetItemInfo(unique) : nullptr;
    if (!info) return;
    // Rebuilds the item the product stands for: siValue[0] is the item, siValue[1] its count. With
    // the values 500 and 10, the message must name 10 pieces of item 500.
    cltItem shown = info->clItem;
    shown.SetItemNum(product->siValue[1]);
    if (!shown.IsSame(&body.clItem, true)) return;
    Flush(*c);
    const SI32 points = product->siValue[3];
    // A product without a positive point price cannot be bought, so an unfilled record gives
    // nothing away.
    if (points < 1) return;
    const SI32 pos = c->FindItemPlace(body.clItem, 5);
    if (pos < 0) return;
    const sDBRequest_BuyRecommandProduct request(static_cast<UI16>(senderId), c->GetPersonID(), body.clItem,
                                                 body.clItem.CanPile(items), points, static_cast<SI16>(pos));
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_RPLIST(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {.siIntervalMs = kRequestIntervalMs});
    if (!c) return;
    sDBRequest_Pair request(DBMSG_REQUEST_RECOMMANDPERSONLIST, c->GetPersonID(), MsgValue<SI16>(msg, kPacketHeaderSize));
    // The pair is built from the person id and the value in the message, so the sender's character
    // id has to be put into the head separately.
    request.clHead.usCharID = static_cast<UI16>(senderId);
    SendDBRequest(server, 0, &request);
}

// A live sender past the request interval.
cltCharServer* LiveSender(cltServer* server, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    // The interval is tested last, so a dead sender is refused before the request timing is looked
    // at.
    if (!c || c->GetLife() <= 0 || IsRequestTooSoon(*c, kRequestIntervalMs)) return nullptr;
    return c;
}

// The order goes through the common making code with bServiceMake set. This handler settles only
// whether the item is one the NPC makes and whether the sender could pay now.
void DoMsg_GAMEMSG_REQUEST_MANUFACTURENPC(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = LiveSender(server, senderId);
    if (!c) return;
    const SI32 unique = MsgValue<SI32>(msg, kPacketHeaderSize);
    cltItemManager* items = MainManager<cltItemManager>(server);
    if (!IsNPCMakeItem(items, unique)) return;
    const cltItemPriceEntry* price = items->GetItemPrice(unique);
    if (!price) return;
    // A tenth of the item's price, rounded down: a price of 12345 gives a fee of 1234.
    const SI64 fee = price->siPrice / kFeeDivisor;
    if (c->GetPersonInfo()->clIP.siMoney < fee) return;
    sMakeOrder order;
    order.siItemUnique = static_cast<SI16>(unique);
    order.siItemNum = 1;
    order.bServiceMake = 1;
    // the fee goes with the making's own request when it ends, taken only for an item made
    MakeItem(server, *c, order);
}

// The flag byte in the person record marks the weapon as given. It is set only when GiveRandItem
// returns 1, so a gift that failed can be asked for again.
void DoMsg_GAMEMSG_REQUEST_BEGINNERWEAPON(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = LiveSender(server, senderId);
    if (!c) return;
    const SI32 unique = MsgValue<SI32>(msg, kPacketHeaderSize);
    bool listed = false;
    for (SI32 weapon : kBeginnerWeaponUnique) listed = listed || weapon == unique;
    // The flag is reached by its byte offset in the record, so the record must be larger than that
    // offset. Moving fields in cltPersonInfo would silently change which byte is used.
    static_assert(sizeof(cltPersonInfo) > kBeginnerWeaponFlag);
    UI8& flag = reinterpret_cast<UI8*>(c->GetPersonInfo())[kBeginnerWeaponFlag];
    if (!listed || flag != 0) return;
    // raised at once, so that a second request before the database's answer gets nothing
    if (c->GiveRandItem(unique, 1, kBeginnerWeaponReason, 0) == 1) flag = 1;
}

// The names are written by hand and some differ from the handler's own, such as NPCSELLITEMINFO
// for the NPCGOODS handler. The last value matches the body the handler reads, 0 where it reads
// none.
const sServerRequestRow kRows[] = {
    {MSG_NPCTRADE_5200, "DoMsg_GAMEMSG_REQUEST_SELLNPC", &DoMsg_GAMEMSG_REQUEST_SELLNPC, sizeof(sMsgNPCTradeOrder)},
    {MSG_NPCTRADE_5202, "DoMsg_GAMEMSG_REQUEST_BUYNPC", &DoMsg_GAMEMSG_REQUEST_BUYNPC, sizeof(sMsgNPCTradeOrder)},
    {GAMEMSG_REQUEST_NPCGOODS, "DoMsg_GAMEMSG_REQUEST_NPCSELLITEMINFO", &DoMsg_GAMEMSG_REQUEST_NPCGOODS,
     sizeof(sMsgNPCGoodsRequest)},
    {GAMEMSG_REQUEST_RPPOINT, "DoMsg_GAMEMSG_REQUEST_RECOMMANDPOINT", &DoMsg_GAMEMSG_REQUEST_RPPOINT, 0},
    {GAMEMSG_REQUEST_RPBUY, "DoMsg_GAMEMSG_REQUEST_BUYRECOMMANDPRODUCT", &DoMsg_GAMEMSG_REQUEST_RPBUY, sizeof(sMsgRPBuy)},
    {GAMEMSG_REQUEST_RPLIST, "DoMsg_GAMEMSG_REQUEST_RECOMMANDPERSONLIST", &DoMsg_GAMEMSG_REQUEST_RPLIST, sizeof(SI16)},
    {GAMEMSG_REQUEST_MANUFACTURENPC, "DoMsg_GAMEMSG_REQUEST_NPCMAKEITEM", &DoMsg_GAMEMSG_REQUEST_MANUFACTURENPC,
     sizeof(SI32)},
    {GAMEMSG_REQUEST_BEGINNERWEAPON, "DoMsg_GAMEMSG_REQUEST_BEGINNERWEAPON", &DoMsg_GAMEMSG_REQUEST_BEGINNERWEAPON,
     sizeof(SI32)},
};

}  // namespace

// A missing manager, an item below 1 and an unknown item all give false, so the caller may use the
// manager after a true result without testing it again.
bool IsNPCMakeItem(const cltItemManager* items, SI32 unique) {
    const cltItemInfo* info = items && unique >= 1 ? items->GetItemInfo(unique) : nullptr;
    if (!info) return false;
    const SI32 type = items->GetItemType(unique);
    constexpr SI32 kExtraWeaponType = 39;
    // The range relies on the numeric order of the item types from sword to staff; a type placed
    // between them would count as a weapon too. The level bound is inclusive, so level 30 passes
    // and 31 does not.
    const bool weapon = (type >= ITEMTYPE_SWORD && type <= ITEMTYPE_STAFF) || type == kExtraWeaponType;
    return weapon && info->sCondition.siLevel <= kNPCMakeMaxLevel;
}

ServerRequestRows NPCShopRequestRows() { return kRows; }
