/*
 * Checks the clients' item mall requests and sends them to the mall's database session in the
 * record that fits the server's service area. Most handlers start with LimitedSender, which also
 * refuses a character whose earlier mall request is still unanswered; SendPending then sets that
 * flag for the new one. Prices and stored items come from the server's own state, with the client
 * giving only keys, counts and texts. Buying and giving share FillPurchase, and the editions
 * differ in the record type and a few added fields. Thank-you letters are the exception: they go
 * straight to the giver or to the giver's account.
 */
#include "server/requests/ItemMallRequests.h"

#include <algorithm>
#include <cstring>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/NSession.h"
#include "NLib/ServiceArea.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg5100Letters.h"
#include "common/protocol/DbMsg5700ItemMall.h"
#include "common/protocol/Msg6800ItemMall.h"
#include "common/protocol/Msg6800Present.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/records/cltPersonInfo.h"
#include "platform/CodePage.h"
#include "server/core/ServerApi.h"
#include "server/requests/RequestConventions.h"

namespace {

// The least time between two requests of one character, for the handlers that ask
// IsRequestTooSoon.
constexpr SI32 kIntervalMs = 1000;
constexpr SI16 kGameMasterLevel = 100;
constexpr SI32 kAdultAge = 18;
constexpr SI32 kGlobalLeastLevel = 30;
constexpr SI32 kUSAGiftLevel = 30;
constexpr SI32 kPlaceMode = 5;
// The most pieces one taken item may be made with.
constexpr SI32 kMostCount = 10000;
// Byte offsets into cltItem, so they hold only as long as its layout stays the same. Each one is
// read and written at the same place, so the order of the list does not affect the copy.
constexpr SI32 kOptionBytes[6] = {29, 30, 32, 31, 33, 34};  // where the six option values go

UI16 Unique16(const cltCharServer& c) { return static_cast<UI16>(c.GetCharUnique()); }
bool IsEdition(const cltServer* server, UI32 area) { return server->uiServiceArea == area; }
bool MallOpenFor(const cltServer* server, const cltCharServer& c) {
    // While the mall is closed, characters of game master level 100 or above can still use it.
    return server->uiItemMallOpen != 0 || c.GetGMLevel() >= kGameMasterLevel;
}
// Set through SendPending. While it stands, a further request of the pending kind is refused, so
// one character has one of them under way at a time.
bool IsPending(const cltCharServer& c) { return c.clAnswers.bMallRequest != 0; }

// The tests of the requests that go through the server-wide limiter: a refusal leaves no pending
// flag behind (nothing would clear it).
cltCharServer* LimitedSender(cltServer* server, SI32 senderId) {
    // After a result that is not null the callers may read the person record without testing it
    // again.
    cltCharServer* c = GetRequestSender(server, senderId);
    if (!c || !c->CheckGlobalRate()) return nullptr;
    if (!MallOpenFor(server, *c) || !HasPerson(*c) || IsPending(*c)) return nullptr;
    return c;
}

// A mall request on session 4 that the answer completes: the pending flag set while it is away.
bool SendPending(cltServer* server, cltCharServer& c, const void* record) {
    return SendDBRequest(server, kMallDBSession, record, &c.clAnswers.bMallRequest);
}

// Fills a fixed field from text that may lack its end mark. size is the room of the source, so no
// more than that is read, and the result always ends in a zero. Twelve letters from a 20-byte
// source into an 8-byte field give 7 letters and the zero; a null text gives an empty field.
template <size_t N>
void CopyField(char (&out)[N], const char* text, size_t size) {
    std::memset(out, 0, N);
    if (text) std::memcpy(out, text, std::min(N - 1, strnlen(text, std::min(N, size))));
}

// Reads the person record without a test, so callers must have passed HasPerson first.
const char* AccountOf(const cltCharServer& c) { return c.GetPersonInfo()->clBI.szAccountID; }
const char* AddressOf(const cltCharServer& c) {
    const NSession* session = c.GetSession();
    // Without a session or an address the field is sent empty, not null.
    return session && session->GetIP() ? session->GetIP() : "";
}

void DoMsg_GAMEMSG_REQUEST_ITEMMALL_EXISTENCE(cltServer* server, const UI8* msg, SI32 senderId) {
    (void)msg;
    cltCharServer* c = GetRequestSender(server, senderId);
    if (!c || !HasPerson(*c) || !MallOpenFor(server, *c)) return;
    sDBRequest_ItemMall_Existence r;
    r.clHead.usCharID = static_cast<UI16>(senderId);
    r.siPersonID = c->GetPersonID();
    SendDBRequest(server, kMallDBSession, &r);
}

bool IsLiveSender(cltServer* server, SI32 senderId) {
    const cltCharManager* cm = MainManager<cltCharManager>(server);
    // Without a character manager nobody counts as live.
    return cm && cm->IsLiveCharId(senderId);
}

void DoMsg_GAMEMSG_REQUEST_ITEMMALL_ITEMLIST(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = IsLiveSender(server, senderId) ? GetRequestSender(server, senderId) : nullptr;
    if (!c || !HasPerson(*c)) return;
    sDBRequest_ItemMall_ItemList r;
    r.clHead.usCharID = static_cast<UI16>(senderId);
    r.siPersonID = c->GetPersonID();
    // A negative start from the client is raised to 0: -5 asks for the list from its beginning.
    r.siStart = std::max(0, MsgValue<sItemMallNumberRequest>(msg, kPacketHeaderSize).siValue);
    SendDBRequest(server, kMallDBSession, &r);
    // Opening the list also asks for the account's letters. That request goes to database session
    // 0, not to the mall's session.
    sDBRequest_GetAccountLetter letters(static_cast<UI16>(senderId));
    CopyField(letters.szAccount, AccountOf(*c), sizeof letters.szAccount);
    server->SendDBMsg(0, &letters, sizeof letters);
}

// Picks the message type for taking an item out of the storage. Europe shares the English type,
// and an area without a case of its own gets the general one.
UI16 GetItemType(const cltServer* server) {
    switch (server->uiServiceArea) {
        case ConstServiceArea_Korea: return DBMSG_REQUEST_ITEMMALLGETITEM_KOREA;
        case ConstServiceArea_China: return DBMSG_REQUEST_ITEMMALLGETITEM_CHINA;
        case ConstServiceArea_English:
        case ConstServiceArea_Europe: return DBMSG_REQUEST_ITEMMALLGETITEM_ENGLISH;
        case ConstServiceArea_Taiwan: return DBMSG_REQUEST_ITEMMALLGETITEM_TAIWAN;
        case ConstServiceArea_USA: return DBMSG_REQUEST_ITEMMALLGETITEM_USA;
        case ConstServiceArea_QZTChina: return DBMSG_REQUEST_ITEMMALLGETITEM_QZT;
        default: return DBMSG_REQUEST_ITEMMALLGETITEM;
    }
}

// A countable item: known, without a use period, and of no object type.
bool IsCountItem(const cltItemManager& items, SI32 unique) {
    // Only such items may be taken several at a time; any other must be taken with a count of
    // exactly 1.
    const cltItemInfo* info = items.GetItemInfo(unique);
    return info && info->clItem.uiDateUseDay == 0 && !items.IsObjectItem(unique);
}

// The item taken is made from what the storage page holds, never from what the request names: the
// request gives only the count.
void DoMsg_GAMEMSG_REQUEST_ITEMMALL_GETITEM(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = IsLiveSender(server, senderId) ? GetRequestSender(server, senderId) : nullptr;
    cltItemManager* items = MainManager<cltItemManager>(server);
    if (!c || !items || IsRequestTooSoon(*c, kIntervalMs)) return;
    if (!MallOpenFor(server, *c) || !HasPerson(*c) || IsPending(*c)) return;
    const auto body = MsgValue<sItemMallTakeRequest>(msg, kPacketHeaderSize);
    cltPersonInfo& person = *c->GetPersonInfo();
    cltItem stored{};
    // The slot is tested before it indexes the page. With a slot out of range, stored stays empty
    // and the request ends at the checks below.
    if (body.siSlot >= 0 && body.siSlot < kMallBoxItems) stored = person.clItemMall.clItem[body.siSlot];
    const SI32 count = body.clItem.siItemNum;
    if (count <= 0 || body.clItem.siUnique <= 0 || body.siEntry < 0 || body.siSlot < 0 || body.siSlot >= kMallBoxItems) return;
    // The page must hold an item and at least the asked count: with 5 stored, a request for 6 is
    // dropped, not cut to 5.
    if (stored.siUnique <= 0 || stored.siItemNum < count) return;
    if (!IsCountItem(*items, stored.siUnique) && count != 1) return;
    const cltItemInfo* info = items->GetItemInfo(stored.siUnique);
    if (!info) return;
    // In the Korean edition an item with level condition 1 is given out only when the server's age
    // class is 18 or more.
    if (IsEdition(server, ConstServiceArea_Korea) && info->sCondition.siLevel == 1 && server->siAgeClass < kAdultAge) return;
    // Two limits apply together in the English edition with this switch on: the item's own level
    // and a floor of 30. A level 25 character is refused an item of level 10, and a level 35
    // character one of level 40.
    if (IsEdition(server, ConstServiceArea_English) && server->IsCountrySwitch(Switch_GlobalItemMall_Limit) &&
        (info->sCondition.siLevel > c->GetLevel() || c->GetLevel() < kGlobalLeastLevel))
        return;
    // The stored item with the asked count serves to look for room; without a place nothing is
    // made or sent.
    cltItem wanted = stored;
    wanted.siItemNum = static_cast<SI16>(count);
    const SI32 slot = c->FindItemPlace(wanted, kPlaceMode);
    if (slot < 0) return;
    cltItem made{};
    SI16 grade = 0;
    // The item is made anew from the stored number and its use days, so other properties of the
    // stored one are not carried over by themselves. The options of clothes are copied further
    // down.
    if (!items->MakeRandItem(stored.siUnique, &made, 0, 0, &grade, 0, 0, 0, 0, 0, stored.uiDateUseDay)) return;
    // Pending changes of the character go out before the request for the new item does.
    c->FlushItemChanges();
    c->FlushPendingUpdates();
    made.siItemNum = static_cast<SI16>(std::clamp(count, 0, kMostCount));
    const SI32 type = items->GetItemType(made.siUnique);
    const UI8* from = reinterpret_cast<const UI8*>(&stored);
    // Options are taken over only for hats and dresses, and only if at least one of the six is
    // set. Otherwise the bytes stay as MakeRandItem left them.
    const bool optioned = std::any_of(std::begin(kOptionBytes), std::end(kOptionBytes), [&](SI32 at) { return from[at] != 0; });
    if ((type == ITEMTYPE_HAT || type == ITEMTYPE_DRESS) && optioned)
        for (SI32 at : kOptionBytes) reinterpret_cast<UI8*>(&made)[at] = from[at];
    sDBRequest_ItemMall_GetItem r;
    // The head is rebuilt because its type depends on the edition; the character id has to be set
    // after that, or it would be lost.
    r.clHead = sDBRequest_Head(GetItemType(server), sizeof r);
    r.clHead.usCharID = static_cast<UI16>(senderId);
    r.siPersonID = c->GetPersonID();
    r.uiSlot = static_cast<UI16>(slot);
    r.siKey = body.siEntry;
    r.clItem = made;
    // Tells the receiver of the record whether the made item is one of the object types.
    r.uiObject = made.IsObject(items) ? 1 : 0;
    SendPending(server, *c, &r);
}

// Both ends of a range belong to it, so {61, 61} accepts just 61.
bool InRanges(SI32 v, std::initializer_list<std::pair<SI32, SI32>> ranges) {
    for (const auto& [lo, hi] : ranges)
        if (v >= lo && v <= hi) return true;
    return false;
}

void DoMsg_GAMEMSG_REQUEST_ITEMMALL_PRODUCTLIST(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = LimitedSender(server, senderId);
    if (!c) return;
    const auto body = MsgValue<sNewItemMallListRequest>(msg, kPacketHeaderSize);
    // Three characters are copied and the fourth stays zero, so the string comparisons in
    // TakeProductListGroups end even if the client's field is full.
    char category[4] = {};
    std::memcpy(category, body.szListCode, sizeof category - 1);
    // Kept in local variables because TakeProductListGroups may set both to 0; the record must
    // carry the values it leaves, not the client's.
    SI32 group = body.siMainCategory, subGroup = body.siSubCategory;
    if (category[0] == 0 || body.siPage < 1 || !TakeProductListGroups(category, group, subGroup)) return;
    sDBRequest_ItemMall_ProductList r;
    r.clHead.usCharID = Unique16(*c);
    r.siPersonID = c->GetPersonID();
    r.siGroup = group;
    r.siSubGroup = subGroup;
    std::memcpy(r.szCategory, category, sizeof r.szCategory);
    r.siPage = body.siPage;
    // The adult mark is 1 only in the Korean edition with an age class of 18 or more; in other
    // editions it is 0.
    r.siAdult = IsEdition(server, ConstServiceArea_Korea) && server->siAgeClass >= kAdultAge ? 1 : 0;
    SendPending(server, *c, &r);
}

void DoMsg_GAMEMSG_REQUEST_ITEMMALL_PRODUCTINFO(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = LimitedSender(server, senderId);
    if (!c) return;
    sDBRequest_ItemMall_ProductInfo r;
    r.clHead.usCharID = Unique16(*c);
    r.siPersonID = c->GetPersonID();
    r.siKey = MsgValue<sNewItemMallGroupRequest>(msg, kPacketHeaderSize).siGroupKey;
    SendPending(server, *c, &r);
}

void DoMsg_GAMEMSG_REQUEST_ITEMMALL_CASHINFO(cltServer* server, const UI8* msg, SI32 senderId) {
    (void)msg;
    cltCharServer* c = GetRequestSender(server, senderId);
    // Held back by the character's own interval instead of the server-wide limiter, and sent
    // without the pending flag, so a balance can be asked for while a purchase is still
    // unanswered.
    if (!c || IsRequestTooSoon(*c, kIntervalMs) || !MallOpenFor(server, *c) || !HasPerson(*c)) return;
    // The type that remains for any area without a case below.
    UI16 type = DBMSG_REQUEST_BILLINGREFRESH_JAPAN;
    SI32 extra = 0;
    // Only the USA and QZT records carry the extra value. The first takes it from the character's
    // billing value, the second from the server's.
    bool withExtra = false;
    switch (server->uiServiceArea) {
        case ConstServiceArea_Korea: type = DBMSG_REQUEST_ITEMMALLCASHINFO_KOREA; break;
        case ConstServiceArea_China: type = DBMSG_REQUEST_BILLINGREFRESH_CHINA; break;
        case ConstServiceArea_English:
        case ConstServiceArea_Taiwan:
        case ConstServiceArea_Europe: type = DBMSG_REQUEST_BILLINGREFRESH_ENGLISH; break;
        case ConstServiceArea_USA: type = DBMSG_REQUEST_BILLINGREFRESH_USA, withExtra = true, extra = c->clAnswers.siBillingValue; break;
        case ConstServiceArea_QZTChina: type = DBMSG_REQUEST_BILLINGREFRESH_QZT, withExtra = true, extra = server->siBillingValue; break;
        default: break;
    }
    sDBRequest_BillingRefresh r(type, withExtra);
    r.usCharID = Unique16(*c);
    r.siPersonID = c->GetPersonID();
    CopyField(r.szAccount, AccountOf(*c), sizeof r.szAccount);
    r.siExtra = extra;
    SendDBRequest(server, kMallDBSession, &r);
}

// The fields every purchase form shares, the product's listed price in place of the client's.
template <class Record>
void FillPurchase(Record& r, const cltCharServer& c, SI32 key, SI32 price, SI32 count, const char* name) {
    // Works for any record with these field names, so each edition's form gets the same content.
    // The caller must have made sure of the person record, which AccountOf reads.
    r.siPersonID = c.GetPersonID();
    r.siKey = key;
    CopyField(r.szAccount, AccountOf(c), kMallTextSize);
    r.siPrice = price;
    r.siCount = count;
    CopyField(r.szAddress, AddressOf(c), kMallAddressSize);
    CopyField(r.szProductName, name, kMallProductNameSize);
}

void DoMsg_GAMEMSG_REQUEST_ITEMMALL_BUYITEM(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = LimitedSender(server, senderId);
    if (!c) return;
    const auto body = MsgValue<sNewItemMallBuyRequest>(msg, kPacketHeaderSize);
    // The client's price only has to be positive; it is not used any further.
    if (body.siProductKey < 1 || body.siPrice < 1 || body.siCount < 1) return;
    // The price comes from what the server has listed for this character. If the client sends 1
    // for a product listed at 500, then 500 goes into the record; a product without a listed price
    // cannot be bought.
    const SI32 price = c->ListedMallPrice(body.siProductKey);
    if (price < 1) return;
    const char* name = body.szName;
    if (IsEdition(server, ConstServiceArea_China)) {
        // This form carries the character's number in a field of its own and adds the second
        // password.
        sDBRequest_ItemMall_Buyitem_China r;
        r.siCharUnique = c->GetCharUnique();
        FillPurchase(r, *c, body.siProductKey, price, body.siCount, name);
        CopyField(r.szSecret, body.szSecondPassword, sizeof body.szSecondPassword);
        SendPending(server, *c, &r);
    } else if (IsEdition(server, ConstServiceArea_USA)) {
        // This form repeats the product name and adds the character's billing value.
        sDBRequest_ItemMall_Buyitem_USA r;
        r.clHead.usCharID = Unique16(*c);
        FillPurchase(r, *c, body.siProductKey, price, body.siCount, name);
        CopyField(r.szProductName2, name, kMallProductNameSize);
        r.siBilling = c->clAnswers.siBillingValue;
        SendPending(server, *c, &r);
    } else if (IsEdition(server, ConstServiceArea_QZTChina)) {
        // This form adds the character's name and the server's billing value.
        sDBRequest_ItemMall_Buyitem_QZT r;
        r.clHead.usCharID = Unique16(*c);
        FillPurchase(r, *c, body.siProductKey, price, body.siCount, name);
        CopyField(r.szName, c->GetName(), kMallTextSize);
        r.siInitValue = server->siBillingValue;
        SendPending(server, *c, &r);
    } else {
        // The remaining editions share one record layout and differ only in the message type. An
        // area named in neither test keeps the type the record starts with.
        sDBRequest_ItemMall_Buyitem r;
        if (IsEdition(server, ConstServiceArea_Korea)) r.clHead.clHeader.uiType = DBMSG_REQUEST_ITEMMALL_BUYITEM_KOREA;
        if (server->IsWhereServiceArea(ConstServiceArea_English | ConstServiceArea_Taiwan | ConstServiceArea_Europe))
            r.clHead.clHeader.uiType = DBMSG_REQUEST_ITEMMALL_BUYITEM_ENGLISH;
        r.clHead.usCharID = Unique16(*c);
        FillPurchase(r, *c, body.siProductKey, price, body.siCount, name);
        SendPending(server, *c, &r);
    }
}

// The fields of a present past the purchase's.
template <class Record>
void FillPresent(Record& r, const sNewItemMallPresentRequest& body) {
    // The third recipient name is the one that counts as the receiver, which is why the gift
    // handler insists on it; the first goes along as a text.
    CopyField(r.szReceiver, body.szRecipient3, sizeof body.szRecipient3);
    CopyField(r.szMessage, body.szMessage, sizeof body.szMessage);
    r.siServer = body.siChannel;
    CopyField(r.szReceiverText, body.szRecipient1, sizeof body.szRecipient1);
    r.siValue = body.siImageUnique;
}

void DoMsg_GAMEMSG_REQUEST_ITEMMALL_GIFTITEM(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = LimitedSender(server, senderId);
    if (!c) return;
    const auto body = MsgValue<sNewItemMallPresentRequest>(msg, kPacketHeaderSize);
    if (body.siProductKey < 1 || body.siPrice < 1 || body.siCount < 1 || body.szRecipient3[0] == 0) return;
    const SI32 price = c->ListedMallPrice(body.siProductKey);
    if (price < 1) return;
    const char* name = body.szName;
    if (IsEdition(server, ConstServiceArea_USA)) {
        // In this edition gifts can be sent only from level 30 on.
        if (c->GetLevel() < kUSAGiftLevel) return;
        char receiver[kMallTextSize] = {};
        CopyField(receiver, body.szRecipient3, sizeof body.szRecipient3);
        char own[kMallTextSize] = {};
        CopyField(own, AccountOf(*c), kMallTextSize);
        // Nobody can give to their own account. Both names are first cut to the same size, and
        // ASCII case is ignored, so "Abc" and "abc" count as one.
        if (platform::EqualNoCaseAscii(receiver, own)) return;
        sDBRequest_ItemMall_Giftitem_USA r;
        r.clHead.usCharID = Unique16(*c);
        FillPurchase(r, *c, body.siProductKey, price, body.siCount, name);
        FillPresent(r, body);
        CopyField(r.szProductName2, name, kMallProductNameSize);
        r.siBilling = c->clAnswers.siBillingValue;
        SendPending(server, *c, &r);
        // Ends here because this record is not built on the common one below.
        return;
    }
    // Filled once for all other editions: two of them embed it in a larger record, the rest send
    // it as it is.
    sDBRequest_ItemMall_Giftitem base;
    base.clHead.usCharID = Unique16(*c);
    FillPurchase(base, *c, body.siProductKey, price, body.siCount, name);
    FillPresent(base, body);
    if (IsEdition(server, ConstServiceArea_China)) {
        sDBRequest_ItemMall_Giftitem_China r;
        r.clBase = base;
        // Copying base also brought its head along, with the type and size of the smaller record.
        // The head must therefore be rebuilt after the copy, and the character id set once more.
        r.clBase.clHead = sDBRequest_Head(DBMSG_REQUEST_ITEMMALL_GIFTITEM_CHINA, sizeof r);
        r.clBase.clHead.usCharID = Unique16(*c);
        CopyField(r.szSecret, body.szSecondPassword, sizeof body.szSecondPassword);
        SendPending(server, *c, &r);
    } else if (IsEdition(server, ConstServiceArea_QZTChina)) {
        sDBRequest_ItemMall_Giftitem_QZT r;
        r.clBase = base;
        // As for China, the head copied with base is replaced to match the larger record.
        r.clBase.clHead = sDBRequest_Head(DBMSG_REQUEST_ITEMMALL_GIFTITEM_QZT, sizeof r);
        r.clBase.clHead.usCharID = Unique16(*c);
        CopyField(r.szName, c->GetName(), kMallTextSize);
        r.siInitValue = server->siBillingValue;
        SendPending(server, *c, &r);
    } else {
        // Only the type changes here, since the record sent is base itself.
        if (IsEdition(server, ConstServiceArea_Korea)) base.clHead.clHeader.uiType = DBMSG_REQUEST_ITEMMALL_GIFTITEM_KOREA;
        if (server->IsWhereServiceArea(ConstServiceArea_English | ConstServiceArea_Taiwan | ConstServiceArea_Europe))
            base.clHead.clHeader.uiType = DBMSG_REQUEST_ITEMMALL_GIFTITEM_ENGLISH;
        SendPending(server, *c, &base);
    }
}

void DoMsg_GAMEMSG_REQUEST_ITEMMALL_CHECKRECEIVER(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = LimitedSender(server, senderId);
    if (!c) return;
    const auto body = MsgValue<sNewItemMallCheckNameRequest>(msg, kPacketHeaderSize);
    // An empty name is not worth a database request.
    if (body.szName[0] == 0) return;
    sDBRequest_ItemMall_CheckReceiver r;
    r.clHead.usCharID = Unique16(*c);
    r.siPersonID = c->GetPersonID();
    // The name is looked for on the server the client chose, not necessarily on this one.
    r.uiServer = static_cast<UI16>(body.siChannel);
    CopyField(r.szName, body.szName, sizeof body.szName);
    SendPending(server, *c, &r);
}

void DoMsg_GAMEMSG_REQUEST_ITEMMALL_THANKSLETTER(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    if (!c || IsRequestTooSoon(*c, kIntervalMs)) return;
    const auto body = MsgValue<sMsgPresentAnswer>(msg, kPacketHeaderSize);
    sLetterItemMallThanks letter;
    letter.siServerUnique = server->ServerUnique;
    CopyField(letter.szName, c->GetName(), kMallTextSize);
    CopyField(letter.szMessage, body.szNote, sizeof body.szNote);
    char giver[kMallTextSize] = {};
    CopyField(giver, body.szReceiver, sizeof body.szReceiver);
    const cltCharManager* cm = MainManager<cltCharManager>(server);
    // The giver is searched among this server's characters only if the gift names this server and
    // a name is given. In every other case the id is 0 and the letter goes by account.
    const SI32 giverId = body.siKind == server->ServerUnique && cm && giver[0] ? cm->CharIdFromName(giver) : 0;
    cltCharServer* online = giverId > 0 ? GetRequestSender(server, giverId) : nullptr;
    // Letters travel in an area of fixed size. It is zeroed first so the bytes behind this letter
    // are defined, and the letter type must not grow beyond kAccountLetterWireSize.
    UI8 area[kAccountLetterWireSize] = {};
    std::memcpy(area, &letter, sizeof letter);
    // A giver who is found here gets the letter directly and the account path is skipped, so it is
    // not delivered twice.
    if (online) {
        online->SendAccountLetter(area);
        return;
    }
    // The second name in the answer is taken as the giver's account.
    char account[kMallTextSize] = {};
    CopyField(account, body.szSecondName, sizeof body.szSecondName);
    server->SendAccountLetter(account, area);
}

// Each row pairs a message type with its handler and the size of the body it reads; the two
// handlers that ignore msg have 0.
const sServerRequestRow kRows[] = {
    {GAMEMSG_REQUEST_ITEMMALLEXISTENCE, "DoMsg_GAMEMSG_REQUEST_ITEMMALL_EXISTENCE", &DoMsg_GAMEMSG_REQUEST_ITEMMALL_EXISTENCE, 0},
    {GAMEMSG_REQUEST_ITEMMALLITEMLIST, "DoMsg_GAMEMSG_REQUEST_ITEMMALL_ITEMLIST", &DoMsg_GAMEMSG_REQUEST_ITEMMALL_ITEMLIST,
     sizeof(sItemMallNumberRequest)},
    {GAMEMSG_REQUEST_ITEMMALLGETITEM, "DoMsg_GAMEMSG_REQUEST_ITEMMALL_GETITEM", &DoMsg_GAMEMSG_REQUEST_ITEMMALL_GETITEM,
     sizeof(sItemMallTakeRequest)},
    {GAMEMSG_REQUEST_NEWITEMMALL_PRODUCTLIST, "DoMsg_GAMEMSG_REQUEST_ITEMMALL_PRODUCTLIST",
     &DoMsg_GAMEMSG_REQUEST_ITEMMALL_PRODUCTLIST, sizeof(sNewItemMallListRequest)},
    {GAMEMSG_REQUEST_NEWITEMMALL_PRODUCTINFO, "DoMsg_GAMEMSG_REQUEST_ITEMMALL_PRODUCTINFO",
     &DoMsg_GAMEMSG_REQUEST_ITEMMALL_PRODUCTINFO, sizeof(sNewItemMallGroupRequest)},
    {GAMEMSG_REQUEST_NEWITEMMALL_MYCASH, "DoMsg_GAMEMSG_REQUEST_ITEMMALL_CASHINFO", &DoMsg_GAMEMSG_REQUEST_ITEMMALL_CASHINFO, 0},
    {GAMEMSG_REQUEST_NEWITEMMALL_BUY, "DoMsg_GAMEMSG_REQUEST_ITEMMALL_BUYITEM", &DoMsg_GAMEMSG_REQUEST_ITEMMALL_BUYITEM,
     sizeof(sNewItemMallBuyRequest)},
    {GAMEMSG_REQUEST_NEWITEMMALL_PRESENT, "DoMsg_GAMEMSG_REQUEST_ITEMMALL_GIFTITEM", &DoMsg_GAMEMSG_REQUEST_ITEMMALL_GIFTITEM,
     sizeof(sNewItemMallPresentRequest)},
    {GAMEMSG_REQUEST_NEWITEMMALL_CHECKNAME, "DoMsg_GAMEMSG_REQUEST_ITEMMALL_CHECKRECEIVER",
     &DoMsg_GAMEMSG_REQUEST_ITEMMALL_CHECKRECEIVER, sizeof(sNewItemMallCheckNameRequest)},
    {GAMEMSG_REQUEST_PRESENT_ANSWER, "DoMsg_GAMEMSG_REQUEST_ITEMMALL_THANKSLETTER", &DoMsg_GAMEMSG_REQUEST_ITEMMALL_THANKSLETTER,
     sizeof(sMsgPresentAnswer)},
};

}  // namespace

// Decides whether a product list may be asked for with this category and these groups. The groups
// are changed only for the categories that have none; on a false result they stay as they were.
bool TakeProductListGroups(const char* category, SI32& group, SI32& subGroup) {
    if (!category) return false;
    if (std::strcmp(category, "A") == 0) {
        // Groups are the tens from 10 to 60. Group 20 with subgroup 24 passes, while subgroup 25
        // lies in no range and fails.
        const bool groupOk = group % 10 == 0 && group >= 10 && group <= 60;
        return groupOk && InRanges(subGroup, {{11, 15}, {21, 24}, {31, 34}, {41, 44}, {51, 53}, {61, 61}});
    }
    if (std::strcmp(category, "N") == 0 || std::strcmp(category, "P") == 0 || std::strcmp(category, "S") == 0) {
        // These categories have no groups, so whatever the client sent is replaced: 20 and 24
        // become 0 and 0.
        group = subGroup = 0;
        return true;
    }
    return false;
}

ServerRequestRows ItemMallRequestRows() { return kRows; }
