/*
 * Runs the shops that players open: viewing, opening, stopping, buying, selling, making to order
 * and searching. A trade handler finds the owner by char unique and compares the request with the
 * owner's clShopData, and the first check that fails gives the result code. An open, a purchase or
 * a sale that passes becomes a database request, and a making order goes on to MakeItem. The state
 * shared by the handlers is uiPersonalShop[0], which says whether the shop is open, and
 * clShopData, whose entry counts drop as soon as a purchase or sale is sent.
 */
#include "server/requests/PersonalShopRequests.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/SkillTotals.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltItemPrice.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/DbMsg0300PersonalShop.h"
#include "common/protocol/Msg7000PersonalShop.h"
#include "common/protocol/Msg7000ShopSearch.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltMinisterMgr.h"
#include "server/core/ServerApi.h"
#include "server/requests/MakingRequests.h"
#include "server/requests/RequestConventions.h"
#include "server/requests/SlotGuard.h"

namespace {

// Modes are named from the shop's side: customers sell to a kBuying shop through Sell, buy from a
// kSelling shop through Buy, and work for a kMaking shop through CheckMake.
constexpr UI8 kBuying = 1, kSelling = 2, kMaking = 3;
// Both ends belong to the inventory. A licence or a traded item in a position outside 15 to 79 is
// not accepted.
constexpr SI32 kInvFirst = 15, kInvLast = 79;
constexpr SI32 kMaxTradeCount = 10000;
// The end is exclusive, so the search visits ids 1 to 2999.
constexpr SI32 kSearchFirstId = 1, kSearchEndId = 3000;
constexpr SI16 kLicence = 24010, kMakingLicence = 24065, kSpecialLicence = 24075, kTicket = 24116;
constexpr SI16 kBarredItems[] = {8150, 14300, 14400, 14500};
constexpr SI16 kFourLeaves[] = {2754, 2755};
constexpr SI32 kMakingShopQuest = 124;
// Reasons carried by the stop notice: the owner stopped the shop, or a buying shop was closed
// after a failed sale.
constexpr SI16 kClosedByOwner = 1, kClosedForSale = 3;
constexpr SI32 kLastVillage = 99;
constexpr SI32 kPlaceMode = 5;

// Result codes of the answers 7007, 7011, 7013 and 7017.
enum : SI16 { kDone = 1, kOpenAlready = 0, kNoShop = -1, kBadField = -2, kDiffers = -3, kNothingLeft = -4, kNoMoney = -5, kNoRoom = -6 };

// 7001: the owner, the shop-open byte where the client reads its open flag (as the shop-opened
// answer puts its mode), and the banner.
struct sShopBannerAnswer {
    SI16 siCharUnique;
    SI16 siOpen;
    UI8 uiPad[4];
    cltShopBanner clBanner;
};
VARDUN_WIRE_RECORD(sShopBannerAnswer, 96);
static_assert(offsetof(sShopBannerAnswer, siOpen) == 2 && offsetof(sShopBannerAnswer, clBanner) == kShopBannerSummaryAt);

// 7003: the owner and the shop record.
struct sShopDataAnswer {
    SI16 siCharUnique;
    UI8 uiPad[6];
    sPersonShopData clShop;
};
VARDUN_WIRE_RECORD(sShopDataAnswer, 672);

// 7015: 1, then the search list.
struct sShopSearchAnswer {
    SI16 siOne;
    UI8 uiPad[6];
    sShopSearchList clList;
};
// The list is sent as raw bytes, so these offsets are part of the message. A changed field type or
// order must fail here instead of shifting what the client reads.
static_assert(sizeof(sShopSearchList) == 6520 && offsetof(sShopSearchList, clItem) == 1716 &&
              offsetof(sShopSearchList, siPrice) == 5920 && offsetof(sShopSearchList, siValue6) == 6420);
// 2 bytes of siOne, 6 of padding and 6520 of list make 6528.
static_assert(sizeof(sShopSearchAnswer) == 6528);

// 7017: the maker, the result, the item and its count.
struct sShopMakeAnswer {
    SI16 siCharId;
    SI16 siResult;
    SI32 siItemUnique;
    SI32 siCount;
};
VARDUN_WIRE_RECORD(sShopMakeAnswer, 12);

// The shop-open byte, which only the database's open sets: the special byte a stored record brings
// does not open a shop.
bool IsOpen(const cltCharServer& c) { return c.uiPersonalShop[0] == 1; }

cltCharManager* Chars(cltServer* server) { return MainManager<cltCharManager>(server); }

// The server character a char unique names, when valid.
cltCharServer* ByUnique(cltServer* server, SI32 unique) {
    cltCharManager* chars = Chars(server);
    return chars ? chars->GetCharServer(chars->CharIdFromUnique(unique)) : nullptr;
}

// Tests neither the position nor the person record. Callers check IsInventory first, because some
// positions come straight from a message.
const cltItem& Slot(cltCharServer& c, SI32 pos) { return c.GetPersonInfo()->clCharItem.clItem[pos]; }
bool IsInventory(SI32 pos) { return pos >= kInvFirst && pos <= kInvLast; }
// A purchase or sale needs a price of at least 1, and Sell relies on that when it divides by the
// price. Opening a shop and making to order also accept 0.
bool IsPrice(SI64 price) { return price >= 1 && price <= kMaxShopPrice; }
bool IsCount(SI32 count) { return count >= 1 && count <= kMaxTradeCount; }

template <class T>
void Answer(cltCharServer& to, UI16 type, const T& body) {
    cltMsg msg(type, sizeof body, &body);
    to.SendNetMsg(msg);
}

// The same with the type known when compiled: the pair is kept for the shared table.
template <UI16 Type, class T>
void Answer(cltCharServer& to, const T& body) {
    (void)sSentBodySite<Type, sizeof(T)>::kKept;
    Answer(to, Type, body);
}

void SendStopAround(cltCharServer& owner, SI16 reason) {
    const sShopClosedBody closed{owner.GetCharUnique(), owner.GetPersonID(), reason, {}};
    cltMsg msg = SentMsg<GAMEMSG_RESPONSE_STOPPERSONALSHOP>(closed);
    owner.SendClientMsg(msg, 1);
}

void CloseShop(cltCharServer& owner, SI16 reason) {
    // The mode is reset before the notice goes out, so the notice follows the change it reports.
    owner.SetShopMode(0, nullptr);
    SendStopAround(owner, reason);
}

bool InList(SI32 unique, const SI16* first, const SI16* last) { return std::find(first, last, unique) != last; }

// An item a selling shop may not offer; the untradable mark counts only in the plain form.
bool IsBarred(cltServer* server, const cltItemManager* items, const cltItem& item, bool markCounts) {
    if (items->IsItemInfoAtb(item.siUnique, ITEMINFOATB_NOTTRADE) || item.IsUseDateSet(items)) return true;
    if (InList(item.siUnique, std::begin(kBarredItems), std::end(kBarredItems))) return true;
    // With the switch on, the two listed items are barred except the one the server currently
    // names: if siFourLeafUnique is 2754, then 2755 is refused and 2754 passes.
    if (server->IsCountrySwitch(Switch_FourLeaf) && InList(item.siUnique, std::begin(kFourLeaves), std::end(kFourLeaves)) &&
        item.siUnique != server->siFourLeafUnique)
        return true;
    return markCounts && cltSlotGuard::IsOwnerBound(item);
}

bool VillageFull(cltServer* server, const cltCharServer& c) {
    // The map index doubles as the village number. A map outside 1 to 99, or one without a
    // village, has no limit and never counts as full.
    const SI32 village = c.GetMapIndex();
    const cltVillageManager* villages = MainManager<cltVillageManager>(server);
    if (village < 1 || village > kLastVillage || !villages || !villages->GetVillage(village)) return false;
    const cltMinisterMgr* ministers = MainManager<cltMinisterMgr>(server);
    // Without the minister manager or its hozo no limit is known, and the village counts as not
    // full.
    const cltHozo* hozo = ministers ? ministers->GetHozo() : nullptr;
    // the open shops of a village stand on its map
    return hozo && Chars(server)->CountOpenShopsOn(village) >= hozo->GetShopLimit();
}

// The special form's ticket shop: the ticket becomes the extra item and the second entry the only one.
void MoveTicketOut(sPersonShopData& shop) {
    // The ticket in entry 0 must be saved before entry 1 is copied over it.
    shop.clSignItem = shop.clItem[0];
    shop.siValue3 = shop.siItemValue[0];
    shop.clItem[0] = shop.clItem[1];
    shop.siItemValue[0] = shop.siItemValue[1];
    shop.siPrice[0] = shop.siPrice[1];
    std::memcpy(shop.siRefValue[0], shop.siRefValue[1], sizeof shop.siRefValue[0]);
    // Starts at 1 to keep the entry just moved to 0 and to clear its old copy along with the rest.
    for (SI32 i = 1; i < MAX_SHOP_ITEM; ++i) {
        shop.clItem[i].Init();
        shop.siItemValue[i] = 0;
        shop.siPrice[i] = 0;
        shop.siRefValue[i][0] = shop.siRefValue[i][1] = 0;
    }
}

void RefreshDisplayPrices(const cltItemManager* items, sPersonShopData& shop) {
    for (SI32 i = 0; i < MAX_SHOP_ITEM; ++i) {
        // An empty entry, an item without a price entry or a missing price table gives 0, which
        // also replaces a value left from before.
        const cltItemPriceEntry* entry =
            items && items->pclItemPrice && shop.clItem[i].siUnique > 0 ? items->pclItemPrice->GetEntry(shop.clItem[i].siUnique) : nullptr;
        const SI64 price = entry ? entry->siPrice : 0;
        // The 64-bit price is laid byte by byte over the entry's siRefValue array, hence memcpy
        // instead of an assignment.
        std::memcpy(shop.siRefValue[i], &price, sizeof price);
    }
}

void DoMsg_GAMEMSG_REQUEST_PERSONALSHOP_BANNER(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {false, 0});
    cltCharServer* owner = c ? ByUnique(server, MsgValue<SI16>(msg, kPacketHeaderSize)) : nullptr;
    // A question about a closed shop, or about an owner who is not found, gets no answer.
    if (!owner || owner->uiPersonalShop[0] == 0) return;
    sShopBannerAnswer answer{};
    answer.siCharUnique = static_cast<SI16>(owner->GetCharUnique());
    answer.siOpen = owner->uiPersonalShop[0];
    answer.clBanner = owner->clShopBanner;
    Answer<GAMEMSG_RESPONSE_PERSONALSHOPBANNER>(*c, answer);
}

void DoMsg_GAMEMSG_REQUEST_PERSONALSHOP_DATA(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {false, 0});
    const auto ask = MsgValue<sShopVisitRequest>(msg, kPacketHeaderSize);
    cltCharServer* owner = c ? ByUnique(server, ask.siCharUnique) : nullptr;
    if (!owner) return;
    sPersonShopData& shop = owner->clShopData;
    if (!IsOpen(*owner)) {
        // A closed shop has nothing to show, so its record is rebuilt as an empty shop in the mode
        // asked for. This writes to the owner's own record, which is why it must not run while the
        // shop is open.
        shop.Zero();
        shop.siShopMode = ask.siMode != 0 ? kMaking : kSelling;
        shop.siValue = owner->GetPersonID();
        const cltBasicInfo& basic = owner->GetPersonInfo()->clBI;
        // Leaves the last byte of the name alone; Zero has already cleared it, so the name stays
        // terminated.
        std::memcpy(shop.szName, basic.szAccountID, std::min(sizeof shop.szName - 1, sizeof basic.szAccountID));
    }
    // Refreshed before the copy into the answer, so the viewer gets the current table prices and
    // not those stored with the shop.
    RefreshDisplayPrices(MainManager<cltItemManager>(server), shop);
    sShopDataAnswer answer{};
    answer.siCharUnique = static_cast<SI16>(owner->GetCharUnique());
    answer.clShop = shop;
    Answer<GAMEMSG_RESPONSE_PERSONALSHOPDATA>(*c, answer);
}

// The open's checks in their order: the result code, kDone when the shop may open.
SI16 CheckOpen(cltServer* server, cltCharServer& c, sPersonShopData& shop, bool special, SI16* licence, SI32* licenceCount,
               SI32* licencePos) {
    const cltItemManager* items = MainManager<cltItemManager>(server);
    bool ticket = false;
    *licenceCount = 1;
    if (special && shop.uiTitleFlag == 1) {
        // Looks at entry 1 because a ticket may still sit in entry 0. The test has to come before
        // MoveTicketOut, which shifts entry 1 down.
        if (server->IsCountrySwitch(Switch_FourLeaf) &&
            InList(shop.clItem[1].siUnique, std::begin(kFourLeaves), std::end(kFourLeaves)) &&
            shop.clItem[1].siUnique != server->siFourLeafUnique)
            return kDiffers;
        ticket = shop.clItem[0].siUnique == kTicket;
        // Changes the caller's shop record, so the entry loop below and the later database request
        // both see the shop without the ticket among its entries.
        if (ticket) MoveTicketOut(shop);
        *licence = ticket ? kTicket : kSpecialLicence;
        // The request then names the ticket's position with a count of 0, whereas other licences
        // go with a count of 1.
        if (ticket) *licenceCount = 0;
    } else {
        *licence = shop.siShopMode == kMaking ? kMakingLicence : kLicence;
    }
    if (server->uiShopsAllowed == 0) return kBadField;
    if (IsOpen(c)) return kOpenAlready;
    *licencePos = c.GetPersonInfo()->clCharItem.FindItemPos(*licence);
    // A licence that was not found has a position outside the inventory, so the first test stops
    // before Slot would read it.
    if (!IsInventory(*licencePos) || Slot(c, *licencePos).siItemNum < 1) return kNoShop;
    for (SI32 i = 0; i < MAX_SHOP_ITEM; ++i) {
        const cltItem& entry = shop.clItem[i];
        // An empty entry is skipped before its price is looked at.
        if (entry.siUnique == 0) continue;
        // a price the trades would refuse is refused at the open
        if (shop.siPrice[i] < 0 || shop.siPrice[i] > kMaxShopPrice) return kBadField;
        // Items are tested for selling and buying shops, but not for a making shop or a ticket
        // shop. The owner mark counts only while the special form is switched off.
        if (shop.siShopMode != kMaking && !ticket && items && IsBarred(server, items, entry, !special)) return kDiffers;
    }
    // The open borrows the trade codes: a full village answers kNothingLeft (-4), as a missing
    // licence above answers kNoShop (-1).
    if (VillageFull(server, c)) return kNothingLeft;
    return kDone;
}

void DoMsg_GAMEMSG_REQUEST_PERSONALSHOP_START(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c || c->bSpeaking) return;
    const bool special = server->IsCountrySwitch(Switch_SpecialPersonShop);
    // The message must name the sender's own character; a shop cannot be opened for somebody else.
    if (MsgValue<SI16>(msg, kPacketHeaderSize) != c->GetCharUnique()) return;
    if (special && !Chars(server)->IsLiveCharId(senderId)) return;
    // The shop record starts 8 bytes into the body: 2 for the char unique and 6 of padding.
    sPersonShopData shop = MsgPrefix<sPersonShopData>(msg, kPacketHeaderSize + sizeof(SI16) + 6);
    const cltMapManager* maps = MainManager<cltMapManager>(server);
    // A making shop may open on any map; the other modes need a map marked as a shop area.
    if (shop.siShopMode != kMaking && !(maps && maps->IsPersonalShopArea(c->GetMapIndex()))) return;
    SI16 licence = 0;
    SI32 licenceCount = 1, licencePos = -1;
    // Works on the local copy and may rearrange it, so the shop must be passed on only after this
    // call.
    const SI16 result = CheckOpen(server, *c, shop, special, &licence, &licenceCount, &licencePos);
    if (result != kDone) {
        Answer(*c, GAMEMSG_RESPONSE_STARTPERSONALSHOP, sShopStartAnswer{static_cast<SI16>(c->GetCharUnique()), result, {}});
        return;
    }
    cltItemManager* items = MainManager<cltItemManager>(server);
    // The owner's person id and name are taken from the server's record, replacing whatever the
    // message brought.
    shop.siValue = c->GetPersonID();
    std::memset(shop.szName, 0, sizeof shop.szName);
    const cltBasicInfo& basic = c->GetPersonInfo()->clBI;
    // Copies at most one byte less than the field; the memset above supplies the closing zero.
    std::memcpy(shop.szName, basic.szAccountID, std::min(sizeof shop.szName - 1, sizeof basic.szAccountID));
    sDBRequest_PersonalShopOpen request{};
    request.clHead = sDBRequest_Head(DBMSG_REQUEST_PERSONALSHOPOPEN, sizeof request);
    request.siCharID = senderId;
    request.siPersonID = c->GetPersonID();
    const cltMapCommon* map = maps ? maps->GetMap(c->GetMapIndex()) : nullptr;
    request.siMapTypeUnique = map ? map->GetMapTypeUnique() : 0;
    request.siLicencePos = static_cast<SI16>(licencePos);
    request.siLicenceUnique = licence;
    request.siLicenceCount = licenceCount;
    request.clShop = shop;
    SI16 grade = 0;
    // The licence item for the request is rolled by the item manager. If that fails, the line
    // below builds a plain one, so the request carries a licence of count 1 either way.
    if (items && items->MakeRandItem(licence, &request.clLicence, 0, 0, &grade)) request.clLicence.SetItemNum(1);
    else request.clLicence.InitUnique(licence), request.clLicence.SetItemNum(1);
    // If the request cannot be sent, the statistics, banner, shop record and quest count remain
    // untouched.
    if (!SendDBRequest(server, 0, &request)) return;
    if (items) items->AddItemStatUseNum(licence, 1);
    c->BuildShopBanner(shop);
    // Hands over the shop's contents with a mode of 0: the shop does not count as open until the
    // database has confirmed it.
    c->SetShopMode(0, &shop);
    if (shop.siShopMode == kMaking) c->IncQuestPara(kMakingShopQuest);
}

void DoMsg_GAMEMSG_REQUEST_PERSONALSHOP_STOP(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    // A stop for another character, or for a shop that is not open, is ignored without an answer.
    if (!c || MsgValue<SI16>(msg, kPacketHeaderSize) != c->GetCharUnique() || !IsOpen(*c)) return;
    c->SetShopMode(0, nullptr);
    sPersonShopData& shop = c->clShopData;
    shop.siShopMode = 0;
    // Removes the extra item that MoveTicketOut set aside, so that it does not outlast the ticket
    // shop.
    if (shop.siValue3 > 0 && shop.clSignItem.siUnique > 0) {
        shop.siValue3 = 0;
        shop.clSignItem.Init();
    }
    SendStopAround(*c, kClosedByOwner);
}

// The shop of a trade request: open in the body's mode, which is the one asked, of the owner named.
bool IsShopOfTrade(const cltCharServer& owner, const sPersonalShopTradeMsg& body, UI8 mode) {
    // The owner's person id is compared as well: if the char unique now belongs to somebody else,
    // the request no longer fits and the trade is refused.
    return IsOpen(owner) && owner.clShopData.siShopMode == body.uiShopMode && body.uiShopMode == mode &&
           owner.GetPersonID() == body.siOwnerPersonId;
}

void SendTradeAnswer(cltCharServer& to, UI16 type, SI16 result, const cltItem& item) {
    Answer(to, type, sShopTradeBody{static_cast<SI16>(to.GetId()), result, item.siUnique, item.siItemNum, 0});
}

// A trade of an entry between a customer and a shop: the request type, both sides, which side
// receives the item, the giver's position (the receiver's is found), the entry and the total.
struct sShopTrade {
    UI16 uiType;
    cltCharServer* pclCustomer;
    cltCharServer* pclOwner;
    // True for a purchase from the shop, false for a sale to it; it decides whose inventory must
    // have room.
    bool bToCustomer;
    // The receiver's position starts as -1 and is filled in by SendTrade.
    SI32 siCustomerPos, siOwnerPos;
    SI32 siEntry;
    SI64 siTotal;
};

// The item placed in the receiver's inventory, both sides' pending changes sent, the entry's count
// lowered by the item's and the trade sent to the database; kNoRoom when the receiver has no place.
SI16 SendTrade(cltServer* server, sShopTrade t, const cltItem& item) {
    const cltItemManager* items = MainManager<cltItemManager>(server);
    cltCharServer& receiver = t.bToCustomer ? *t.pclCustomer : *t.pclOwner;
    SI32 to = -1, full = 0;
    cltItem placed;
    // Looks for a place before anything is changed, so kNoRoom leaves both sides and the shop
    // entry as they were.
    if (!receiver.GetPersonInfo()->clCharItem.CanAddInv(items, kPlaceMode, &item, nullptr, &to, &placed, &full, nullptr)) return kNoRoom;
    (t.bToCustomer ? t.siCustomerPos : t.siOwnerPos) = to;
    // What is still pending on either side goes out ahead of the trade, so the trade request
    // follows the changes it builds on.
    for (cltCharServer* side : {t.pclCustomer, t.pclOwner}) side->FlushItemChanges(), side->FlushPendingUpdates();
    cltItem& entry = t.pclOwner->clShopData.clItem[t.siEntry];
    // Lowered when the trade is sent, without waiting for the database: after 4 of 10 are traded,
    // the next request already finds 6. In a selling shop this is what is left to sell, in a
    // buying shop what is still wanted.
    entry.SetItemNum(entry.siItemNum - item.siItemNum);
    const sDBRequest_PersonalShopTrade request(t.uiType, static_cast<UI16>(t.pclCustomer->GetId()), t.pclCustomer->GetPersonID(),
                                               t.pclOwner->GetId(), t.pclOwner->GetPersonID(), static_cast<SI16>(t.siCustomerPos),
                                               static_cast<SI16>(t.siOwnerPos), t.siEntry, t.siTotal, item, item.CanPile(items));
    SendDBRequest(server, 0, &request);
    return kDone;
}

// The sender and the owner of the shop a trade request names; false when either is missing.
bool TradeParties(cltServer* server, const UI8* msg, SI32 senderId, cltCharServer*& sender, cltCharServer*& owner,
                  sPersonalShopTradeMsg& body) {
    sender = PassRequestTests(server, senderId, {});
    // Read before the owner is looked up, because the body carries the owner's char unique.
    body = MsgValue<sPersonalShopTradeMsg>(msg, kPacketHeaderSize);
    owner = sender ? ByUnique(server, body.siOwnerCharId) : nullptr;
    return owner != nullptr;
}

SI16 Buy(cltServer* server, cltCharServer& buyer, cltCharServer& owner, const sPersonalShopTradeMsg& body) {
    if (!IsShopOfTrade(owner, body, kSelling)) return kNoShop;
    const SI32 entry = body.siValue[0];
    if (body.clItem.siUnique <= 0 || !IsCount(body.clItem.siItemNum) || !IsPrice(body.siPrice) || entry < 0 || entry >= MAX_SHOP_ITEM)
        return kBadField;
    sPersonShopData& shop = owner.clShopData;
    const cltItem& offered = shop.clItem[entry];
    // In a selling shop, siItemValue holds the inventory position of the offered item.
    const SI32 pos = shop.siItemValue[entry];
    // The buyer repeats the item and the price it saw. If the offer has changed in the meantime,
    // the purchase ends here rather than at other terms.
    if (!offered.IsSame(&body.clItem, false) || shop.siPrice[entry] != body.siPrice || offered.siItemNum <= 0 || !IsInventory(pos))
        return kDiffers;
    const cltItem& held = Slot(owner, pos);
    // The offer is a copy made at the open; the item itself may have left the owner's slot since,
    // so the slot is compared again.
    if (!held.IsSame(&offered, false) || held.siItemNum <= 0) return kNothingLeft;
    // The smallest of the three counts is traded: 5 offered, 3 still held and 10 asked for give 3.
    // The buyer can therefore receive fewer than asked.
    const SI32 count = std::min({SI32{offered.siItemNum}, SI32{held.siItemNum}, SI32{body.clItem.siItemNum}});
    // Widened to 64 bits before multiplying, since 10000 pieces at a high price would overflow 32
    // bits.
    const SI64 total = SI64{count} * body.siPrice;
    if (total <= 0 || total > buyer.GetPersonInfo()->clIP.siMoney) return kNoMoney;
    // Copied from the owner's slot, not from the message, so the buyer receives the properties of
    // the real item.
    cltItem bought = held;
    bought.SetItemNum(count);
    return SendTrade(server, {DBMSG_REQUEST_PERSONALSHOPBUYITEM, &buyer, &owner, true, -1, pos, entry, total}, bought);
}

void DoMsg_GAMEMSG_REQUEST_PERSONALSHOP_BUYITEM(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer *c = nullptr, *owner = nullptr;
    sPersonalShopTradeMsg body;
    if (!TradeParties(server, msg, senderId, c, owner, body)) return;
    const SI16 result = Buy(server, *c, *owner, body);
    // A successful purchase is not answered here; the handler has only sent it to the database.
    if (result != kDone) SendTradeAnswer(*c, GAMEMSG_RESPONSE_BUYPERSONALSHOP, result, body.clItem);
}

SI16 Sell(cltServer* server, cltCharServer& seller, cltCharServer& owner, const sPersonalShopTradeMsg& body) {
    if (!IsShopOfTrade(owner, body, kBuying)) return kNoShop;
    // The first value is the shop entry, the second the seller's own inventory position.
    const SI32 entry = body.siValue[0], pos = body.siValue[1];
    if (body.clItem.siUnique <= 0 || !IsCount(body.clItem.siItemNum) || !IsPrice(body.siPrice) || entry < 0 || entry >= MAX_SHOP_ITEM ||
        !IsInventory(pos))
        return kBadField;
    const cltItemManager* items = MainManager<cltItemManager>(server);
    sPersonShopData& shop = owner.clShopData;
    const cltItem& wanted = shop.clItem[entry];
    const cltItem& held = Slot(seller, pos);
    // Only the item's unique has to match what the shop wants, so pieces with other properties are
    // accepted. The held item must also be tradable, without a use date and not bound to its
    // owner.
    if (shop.siPrice[entry] != body.siPrice || wanted.siUnique != body.clItem.siUnique || wanted.siItemNum <= 0 || !items ||
        items->IsItemInfoAtb(held.siUnique, ITEMINFOATB_NOTTRADE) || held.IsUseDateSet(items) || held.siUnique != wanted.siUnique ||
        cltSlotGuard::IsOwnerBound(held))
        return kDiffers;
    cltSlotGuard guard(server, seller);
    // A slot that the guard does not report as free is refused, even though the item in it
    // matches.
    if (!guard.IsFree(pos)) return kDiffers;
    if (held.siItemNum <= 0) return kNothingLeft;
    SI32 count = std::min({SI32{held.siItemNum}, SI32{wanted.siItemNum}, SI32{body.clItem.siItemNum}});
    const SI64 money = owner.GetPersonInfo()->clIP.siMoney;
    // Lowers the count to what the owner can pay: with 250 money and a price of 100, an offer of 5
    // becomes 2 for a total of 200. With 50 money it becomes 0 and ends as kNoMoney.
    if (SI64{count} * body.siPrice > money) count = static_cast<SI32>(std::max<SI64>(0, money / body.siPrice));
    const SI64 total = SI64{count} * body.siPrice;
    if (count <= 0 || total <= 0 || total > money) return kNoMoney;
    cltItem sold = held;
    sold.SetItemNum(count);
    return SendTrade(server, {DBMSG_REQUEST_PERSONALSHOPSELLITEM, &seller, &owner, false, pos, -1, entry, total}, sold);
}

void DoMsg_GAMEMSG_REQUEST_PERSONALSHOP_SELLITEM(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer *c = nullptr, *owner = nullptr;
    sPersonalShopTradeMsg body;
    if (!TradeParties(server, msg, senderId, c, owner, body)) return;
    const SI16 result = Sell(server, *c, *owner, body);
    if (result == kDone) return;
    SendTradeAnswer(*c, GAMEMSG_RESPONSE_SELLPERSONALSHOP, result, body.clItem);
    // a buying shop that cannot pay or take what it asks for closes
    if (result == kNoMoney || result == kNoRoom) CloseShop(*owner, kClosedForSale);
}

void DoMsg_GAMEMSG_REQUEST_PERSONALSHOP_SEARCH(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {false, 0});
    const auto ask = MsgValue<sShopSearchRequest>(msg, kPacketHeaderSize);
    // A search needs an item type; 0 or less gets no answer.
    if (!c || ask.siItemType <= 0) return;
    auto answer = std::make_unique<sShopSearchAnswer>();
    // Clears the padding as well, because the whole answer is sent byte for byte.
    std::memset(static_cast<void*>(answer.get()), 0, sizeof *answer);
    answer->siOne = 1;
    SearchPersonalShops(Chars(server), MainManager<cltItemManager>(server), ask, answer->clList);
    Answer<GAMEMSG_RESPONSE_SEARCHPERSONALSHOP>(*c, *answer);
}

// The maker's hand, or luck where the making follows luck.
SI32 MakerAbility(cltServer* server, const cltCharServer& maker) {
    const cltBasicAbility& ability = maker.GetPersonInfo()->clIP.clCommon.clBA;
    // The country switch decides which ability the shop's minimum siValue1 is measured against.
    return server->IsCountrySwitch(Switch_ManufactureInfluenceLuck) ? ability.GetLuk() : ability.GetHnd();
}

// The checks of a making order; 0 when the order is dropped without an answer.
SI16 CheckMake(cltServer* server, cltCharServer& maker, cltCharServer& owner, const sPersonalShopTradeMsg& body) {
    if (!IsShopOfTrade(owner, body, kMaking)) return kNoShop;
    // The first two values repeat the minimum ability and skill the maker was shown. The entry
    // must be 0, since a making shop keeps its one order in clItem[0].
    const SI16 minAbility = body.siValue[0], minSkill = body.siValue[1], entry = body.siValue[2];
    // A price of 0 is allowed here, unlike in a purchase or sale: an order may be made for
    // nothing.
    if (body.clItem.siUnique <= 0 || !IsCount(body.clItem.siItemNum) || body.siPrice < 0 || body.siPrice > kMaxShopPrice || entry != 0 ||
        minAbility < 0 || minSkill < 0)
        return kBadField;
    const sPersonShopData& shop = owner.clShopData;
    const cltItem& ordered = shop.clItem[0];
    // The maker must have seen the current order: a changed item, price or minimum ends the
    // request.
    if (!ordered.IsSame(&body.clItem, false) || shop.siPrice[0] != body.siPrice || shop.siValue1 != minAbility ||
        shop.siValue2 != minSkill || ordered.siItemNum <= 0)
        return kDiffers;
    const SI32 count = std::min<SI32>(ordered.siItemNum, body.clItem.siItemNum);
    if (count <= 0) return kNothingLeft;
    const SI64 total = SI64{count} * body.siPrice;
    // The shop's owner pays the maker, so it is the owner's money that has to cover the total.
    if (total < 0 || total > owner.GetPersonInfo()->clIP.siMoney) return kNoMoney;
    const cltItemManager* items = MainManager<cltItemManager>(server);
    const SI32 skill = items ? body.clItem.GetMakeSkill(items) : 0;
    // An item without a making skill drops the order. The 0 shares its value with kOpenAlready,
    // but the handler reads it as no answer.
    if (skill <= 0) return 0;
    const cltPersonInfo* person = maker.GetPersonInfo();
    const SI32 level = GetTotalSkillLevel(&person->clCharSkill, skill, 0, 0, &person->clCharItem, Chars(server), maker.GetId());
    // In this check kNoRoom (-6) stands for a maker whose skill or ability is below the shop's
    // minimum.
    if (level < shop.siValue2 || MakerAbility(server, maker) < shop.siValue1) return kNoRoom;
    return kDone;
}

void DoMsg_GAMEMSG_REQUEST_PERSONALSHOP_MAKEITEM(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer *c = nullptr, *owner = nullptr;
    sPersonalShopTradeMsg body;
    if (!TradeParties(server, msg, senderId, c, owner, body)) return;
    const SI16 result = CheckMake(server, *c, *owner, body);
    if (result == 0) return;
    if (result != kDone) {
        Answer(*c, GAMEMSG_RESPONSE_MAKEPERSONALSHOP,
               sShopMakeAnswer{static_cast<SI16>(senderId), result, body.clItem.siUnique, body.clItem.siItemNum});
        // A refused maker is put back to state 0, after the answer has told why.
        SetMakingState(*c, 0);
        return;
    }
    // Pending changes of both sides are sent before the making starts, since it concerns the maker
    // and the paying owner.
    c->FlushItemChanges(), c->FlushPendingUpdates();
    owner->FlushItemChanges(), owner->FlushPendingUpdates();
    // The client's fourth value, cut to one byte, serves both as the making state and as the
    // order's uiValue.
    const UI8 state = static_cast<UI8>(body.siValue[3]);
    SetMakingState(*c, state);
    sMakeOrder order;
    order.siItemUnique = body.clItem.siUnique;
    order.siItemNum = body.clItem.siItemNum;
    // The customer of the order is the shop's owner; the person who sent the request does the
    // making.
    order.siCustomerId = static_cast<SI16>(owner->GetCharUnique());
    order.uiValue = state;
    MakeItem(server, *c, order);
}

// The last number in a row covers the fixed record that its handler reads from the body, so the
// two must change together.
const sServerRequestRow kRows[] = {
    {kStatusRequest7000, "DoMsg_GAMEMSG_REQUEST_PERSONALSHOP_BANNER", &DoMsg_GAMEMSG_REQUEST_PERSONALSHOP_BANNER, sizeof(SI16)},
    {kMsgCommand107, "DoMsg_GAMEMSG_REQUEST_PERSONALSHOP_DATA", &DoMsg_GAMEMSG_REQUEST_PERSONALSHOP_DATA, sizeof(sShopVisitRequest)},
    {GAMEMSG_REQUEST_STARTPERSONALSHOP, "DoMsg_GAMEMSG_REQUEST_PERSONALSHOP_START", &DoMsg_GAMEMSG_REQUEST_PERSONALSHOP_START,
     sizeof(sPersonalShopStartMsg)},
    {GAMEMSG_REQUEST_SHOP_CLOSE, "DoMsg_GAMEMSG_REQUEST_PERSONALSHOP_STOP", &DoMsg_GAMEMSG_REQUEST_PERSONALSHOP_STOP, sizeof(SI16)},
    {GAMEMSG_REQUEST_BUYPERSONALSHOP, "DoMsg_GAMEMSG_REQUEST_PERSONALSHOP_BUYITEM", &DoMsg_GAMEMSG_REQUEST_PERSONALSHOP_BUYITEM,
     sizeof(sPersonalShopTradeMsg)},
    {GAMEMSG_REQUEST_SELLPERSONALSHOP, "DoMsg_GAMEMSG_REQUEST_PERSONALSHOP_SELLITEM", &DoMsg_GAMEMSG_REQUEST_PERSONALSHOP_SELLITEM,
     sizeof(sPersonalShopTradeMsg)},
    {GAMEMSG_REQUEST_SEARCHPERSONALSHOP, "DoMsg_GAMEMSG_REQUEST_PERSONALSHOP_SEARCH", &DoMsg_GAMEMSG_REQUEST_PERSONALSHOP_SEARCH,
     sizeof(sShopSearchRequest)},
    {GAMEMSG_REQUEST_MAKEPERSONALSHOP, "DoMsg_GAMEMSG_REQUEST_PERSONALSHOP_MAKEITEM", &DoMsg_GAMEMSG_REQUEST_PERSONALSHOP_MAKEITEM,
     sizeof(sPersonalShopTradeMsg)},
};

}  // namespace

SI32 SearchPersonalShops(const cltCharManager* chars, const cltItemManager* items, const sShopSearchRequest& ask, sShopSearchList& out) {
    out.Zero();
    // The question is echoed before the managers are tested, so even an empty result carries its
    // mode, item type and price.
    out.siHeader[0] = ask.siMode;
    out.siHeader[1] = ask.siItemType;
    std::memcpy(&out.siHeader[2], &ask.siPrice, sizeof ask.siPrice);
    if (!chars || !items) return 0;
    SI32 n = 0;
    // Both loops also stop when the list is full, so characters with low ids are listed first and
    // later matches are left out.
    for (SI32 id = kSearchFirstId; id < kSearchEndId && n < MAX_SHOP_SEARCH; ++id) {
        const cltCharServer* c = chars->GetCharServer(id);
        if (!c || !IsOpen(*c) || c->clShopData.siShopMode != ask.siMode) continue;
        const sPersonShopData& shop = c->clShopData;
        for (SI32 i = 0; i < MAX_SHOP_ITEM && n < MAX_SHOP_SEARCH; ++i) {
            const cltItem& item = shop.clItem[i];
            if (item.siUnique == 0 || item.siItemNum <= 0 || items->GetItemType(item.siUnique) != ask.siItemType) continue;
            const SI64 price = shop.siPrice[i];
            // The asked price is a ceiling for selling shops and a floor for the other modes: with
            // 500 asked, a seller at 600 and a buyer at 400 are both skipped. A price of 0 or less
            // sets no limit.
            if (ask.siPrice > 0 && (ask.siMode == kSelling ? price > ask.siPrice : price < ask.siPrice)) continue;
            CopyName20(out.szName[n], c->GetName());
            out.siValue1[n] = c->GetLevel();
            out.siValue2[n] = static_cast<SI16>(c->GetMapIndex());
            out.siValue3[n] = c->GetX();
            out.siValue4[n] = c->GetY();
            out.clItem[n] = item;
            out.siPrice[n] = price;
            out.siValue5[n] = shop.siValue1;
            out.siValue6[n] = shop.siValue2;
            // The arrays of the list run in parallel, so n moves on only after the whole row is
            // written. A shop with several matching entries takes several rows.
            ++n;
        }
    }
    return n;
}

ServerRequestRows PersonalShopRequestRows() { return kRows; }
