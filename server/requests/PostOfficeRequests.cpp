/*
 * Handles the post office, saved goods and market board requests of players. Each row of kRows
 * ties a message type to a handler, which tests the sender, the village, the goods and the money,
 * and simply returns when a test fails. A request that passes goes to the database as a filled
 * record; the character's own money and items are only read here, never changed. Item posts and
 * the taking of items work through a slot guard, the others on the character directly. Fees are
 * also booked with AddMoneyCount, under a kind number for each sort of fee.
 */
#include "server/requests/PostOfficeRequests.h"

#include <cstring>
#include <optional>
#include <string>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NTimeUtil.h"
#include "NLib/Services.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/GachaQueries.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltItemPrice.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/DbMsg0000Person.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/DbMsg1100Money.h"
#include "common/protocol/DbMsg1800PostOffice.h"
#include "common/protocol/Msg1900HuntPostMarkets.h"
#include "common/protocol/Msg2000PostOfficeRequests.h"
#include "common/protocol/Msg2000SavedItems.h"
#include "common/protocol/Msg5100StructureBodies.h"
#include "common/protocol/SentBodies.h"
#include "common/records/PersonLists.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltGuildManager.h"
#include "common/systems/cltRankManager.h"
#include "common/systems/cltStrInfo.h"
#include "platform/CodePage.h"
#include "server/core/ServerApi.h"
#include "server/requests/PersonRequests.h"
#include "server/requests/RequestConventions.h"
#include "server/requests/SlotGuard.h"
#include "server/requests/VillagePostRequests.h"

namespace {

// Upper end of the range IsPostVillage accepts. It is not the bound for home villages, which is
// kLastHomeVillage.
constexpr SI32 kLastVillage = 99;
// Bounds the pieces one receiver gets. It also keeps the count within the 16-bit siCount of the
// database record.
constexpr SI32 kMaxPostCount = 10000;
// The window number put into both messages that change the player's post box: the clear and the
// removal of one entry.
constexpr SI32 kPostBoxWindow = 10;
// Goes into the high 16 bits of the value that tells the client which entry to remove.
constexpr SI32 kRemovedTextKind = 2;
constexpr UI32 kRecvListIntervalMs = 2000;
constexpr SI64 kGroupTextFee = 500;
constexpr SI32 kFriendEntries = 20;
constexpr SI32 kLastHomeVillage = 100;
// An expired item of this rare grade is still refused for posting, but is not handed over for
// removal.
constexpr SI32 kRareGradeKept = 5;
constexpr SI16 kFourLeafA = 2754, kFourLeafB = 2755;
constexpr SI16 kExpiredReason = 1;
// Upper bound for both the money and the item rate. Rates are applied per thousand by PerMille,
// not per hundred.
constexpr SI32 kMaxFeeRate = 100;
// Bounds the text fee and the further flat fee alike; 0 is allowed, so a village can make them
// free.
constexpr SI64 kMaxFlatFee = 10000;
constexpr SI32 kLastBoardMap = 88;
constexpr SI16 kBoardMoneyReason = 31;
constexpr SI32 kBoardRows = MAX_MARKET_PRICE_RECORD;
// Days are indexed 0 to 6 in pclDailyPrice, so this must not grow past the length of that array.
constexpr SI32 kBoardDays = 7;
// the money recorders' kinds
constexpr SI32 kPostKindSingle = 1, kPostKindGroup = 10, kSavedKind = 2, kBoardKind = 16;

// The part read from uiKindPart is the post office one because the info was asked for with that
// rank type; the two must stay in step. The pointer leads into the server's own data and is null
// for a village without such info, so callers test it before reading a fee.
const cltPostOfficePart* PostOffice(cltServer* server, SI32 village) {
    const cltStrInfo* info = server->GetStrInfo(village, RANKTYPE_POSTOFFICE);
    return info ? &info->uiKindPart.clPostOffice : nullptr;
}

// A fee rule applied to an amount per thousand, on a copy (the rule's rate is raised in place).
SI64 PerMille(const cltFee& rule, SI64 amount) {
    cltFee copy = rule;
    return copy.CalcFee(amount, 1000);
}

SI64 MoneyOf(const cltCharServer& c) { return c.GetPersonInfo()->clIP.siMoney; }
// Database heads carry the character id in 16 bits, hence the narrowing.
UI16 CharIdOf(const cltCharServer& c) { return static_cast<UI16>(c.GetId()); }

// The name at a body offset: 20 bytes with the last forced to 0 (and, when asked, the spaces at
// both ends cut).
std::string ReceiverName(const UI8* msg, UI32 at, bool trim) {
    char name[kPostNameSize] = {};
    CopyBodyText(msg, at, kPostNameSize, name, sizeof name);
    std::string out(name);
    if (!trim) return out;
    // With trim, "  Ann " has its first letter at 2 and its last at 4, so 3 characters are kept:
    // "Ann". A name of spaces alone becomes empty, as find_first_not_of then finds nothing and the
    // subtraction below would have no valid start.
    const size_t first = out.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

bool IsSelf(const cltCharServer& c, const std::string& name) {
    // strnlen stops at MAX_PLAYER_NAME, so an own name that fills its buffer without a closing 0
    // is not read past its end.
    const char* own = c.GetPersonInfo()->clBI.GetName();
    return IsOwnName(name, std::string_view(own, strnlen(own, MAX_PLAYER_NAME)));
}

bool IsPostVillage(SI32 village) { return village >= 1 && village <= kLastVillage; }

// Fills the part shared by the item, money and text posts. The size must be that of the whole
// record sent, not of this head, which is why callers pass sizeof r.
sPostSenderHead SenderHead(const cltCharServer& c, SI32 village, UI16 type, UI16 size) {
    sPostSenderHead h{};
    h.clHead = sDBRequest_Head(type, size);
    h.clHead.usCharID = CharIdOf(c);
    h.siGMFlag = IsGameMasterMode(c) ? 1 : 0;
    h.siVillage = village;
    h.siSenderPersonID = c.GetPersonID();
    return h;
}

// ---- the item checks of a single and a group post ----

struct sPostItem {
    cltItem clItem;  // the slot's item
    // Set for a not-for-trade item that passed as a rare gacha item. ItemPostFee then charges
    // nothing, and the database record is marked with siFree.
    bool bRare = false;
};

// The slot's item may be posted: range, count, unique, the not-for-trade rule (a rare gacha item
// travels free), the mark of an item that stays with its owner, the shop and the trade server, and
// an expired item (handed to the database for removal unless switch 6 keeps it, and refused).
std::optional<sPostItem> CheckPostItem(cltServer* server, const cltSlotGuard& guard, SI32 pos, SI32 unique, SI32 count,
                                       SI32 needed) {
    // The needed count is separate from count: a single post passes the same number twice, while a
    // group post passes 1 here and tests the total itself once it knows the number of receivers.
    if (pos < 15 || pos > 79 || count < 1 || count > kMaxPostCount) return std::nullopt;
    const cltItem& held = guard.Item(pos);
    // The unique sent by the client must match what lies in the slot now, so a request made before
    // the slot changed does not post some other item.
    if (held.siUnique <= 0 || held.siUnique != unique || held.GetItemNum() < needed) return std::nullopt;
    const cltItemManager* items = guard.Items();
    sPostItem out{held, false};
    // The two branches exclude each other: a rare item let through here is not put to the date
    // test of the else branch. That test refuses an object only when year, month and day are all
    // set.
    if (items && items->IsItemInfoAtb(held.siUnique, ITEMINFOATB_NOTTRADE)) {
        if (!MainService<cltGachaQueries>().IsRareItem(held.siUnique)) return std::nullopt;
        out.bRare = true;
    } else if (held.IsObject(items) && held.uiDateYear && held.uiDateMonth && held.uiDateDay) {
        return std::nullopt;
    }
    // These locks are tested before the expiry below, so an item held by a shop or a trade is
    // refused without being sent for removal.
    if (cltSlotGuard::IsOwnerBound(held) || guard.IsShopHeld(pos) || guard.IsTradeLocked(pos)) return std::nullopt;
    SI32 days = 0;
    // Only a negative remainder counts as expired; at 0 days left the item can still be posted.
    // Items with uiDateUseDay of 0 skip the test.
    if (held.uiDateUseDay > 0 && server->GetItemRemainDays(&held, days) && days < 0) {
        if (!server->IsCountrySwitch(Switch_DateOverItemNoDestroy) && held.GetRareGrade() != kRareGradeKept) {
            const sDBRequest_UseItem expired(guard.CharId(), guard.PersonId(), static_cast<SI16>(pos), held, kExpiredReason);
            SendDBRequest(server, 0, &expired);
        }
        // Reached by every expired item, whether or not its removal was asked for just above.
        return std::nullopt;
    }
    return out;
}

// The fee of one receiver's post: none for a rare item, else the item fee on its current price per
// piece; none when the item has no price.
std::optional<SI64> ItemPostFee(cltServer* server, const cltPostOfficePart& office, const sPostItem& item, SI32 count) {
    // A fee of 0 and no fee at all differ: 0 lets the post go ahead free, while nullopt makes the
    // caller drop the request.
    if (item.bRare) return 0;
    cltItemManager* items = MainManager<cltItemManager>(server);
    const cltItemPriceEntry* price = items ? items->GetItemPrice(item.clItem.siUnique) : nullptr;
    if (!price) return std::nullopt;
    // The fee is worked out for one piece and then multiplied, so any rounding in it happens per
    // piece: a piece fee of 3 gives 30 for 10 pieces. Working on the total price could give
    // another sum.
    return PerMille(office.clItemFee, price->siPrice) * count;
}

// Asks the database to move the goods; the slot itself is left as it is. The caller has already
// run CheckPostItem, which is what keeps pos within 15 to 79 and count within 10000, so both casts
// to 16 bits lose nothing.
void SendItemPost(cltServer* server, const cltSlotGuard& guard, SI32 village, const std::string& to, SI32 pos,
                  const sPostItem& item, SI32 count, SI64 fee, SI32 kind) {
    sDBRequest_PostOffice_SendItem r;
    r.clFrom = SenderHead(guard.Sender(), village, DBMSG_REQUEST_POSTOFFICE_SENDITEM, sizeof r);
    CopyPostText(r.szReceiver, sizeof r.szReceiver, to.c_str(), to.size());
    r.siPos = static_cast<SI16>(pos);
    r.siItemUnique = item.clItem.siUnique;
    r.siCount = static_cast<SI16>(count);
    r.clDate = server->clDate;
    r.siFee = fee;
    r.siFree = item.bRare ? 1 : 0;
    // The fee is counted only when the request could be sent, so a failed send does not swell the
    // totals.
    if (SendDBRequest(server, 0, &r)) server->AddMoneyCount(kind, fee);
}

// Serves single and group texts. They differ in where the text starts: behind one name for a
// single post, behind all the name places for a group, whether those places are filled or not.
void SendTextPost(cltServer* server, const cltCharServer& c, SI32 village, const std::string& to, const UI8* msg,
                  UI32 textAt, SI64 fee, SI32 kind) {
    sDBRequest_PostOffice_SendMsg r;
    r.clFrom = SenderHead(c, village, DBMSG_REQUEST_POSTOFFICE_SENDMSG, sizeof r);
    CopyPostText(r.szReceiver, sizeof r.szReceiver, to.c_str(), to.size());
    CopyBodyText(msg, textAt, kPostTextSize, r.szText, sizeof r.szText);
    r.clDate = server->clDate;
    r.siFee = fee;
    if (SendDBRequest(server, 0, &r)) server->AddMoneyCount(kind, fee);
}

// The names of a group body, in order up to the first empty one.
std::vector<std::string> GroupNames(const UI8* msg) {
    std::vector<std::string> names;
    for (SI32 i = 0; i < kPostGroupNames; ++i) {
        std::string name = ReceiverName(msg, static_cast<UI32>(i * kPostNameSize), false);
        // An empty place ends the list, so names behind a gap are ignored: "A", "", "B" gives only
        // "A". Names are not trimmed here, so one made of spaces counts as filled.
        if (name.empty()) break;
        names.push_back(std::move(name));
    }
    return names;
}

// ---- posting ----

// An item post's sender: standing in a village, not busy, its pending changes flushed.
struct sItemPostSender {
    // At least 1 once ItemPostSender has returned a value.
    SI32 village;
    cltSlotGuard guard;
};
// Common start of the single and the group item post. The village test comes before the guard is
// taken, so a sender outside a village is turned away without that work. An empty result means the
// handler has nothing more to do.
std::optional<sItemPostSender> ItemPostSender(cltServer* server, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    const SI32 village = c ? RequestSenderVillage(server, *c) : 0;
    if (village < 1) return std::nullopt;
    auto guard = GuardSender(server, senderId);
    if (!guard) return std::nullopt;
    return sItemPostSender{village, *guard};
}

void DoMsg_GAMEMSG_REQUEST_POSTOFFICE_SENDITEM(cltServer* server, const UI8* msg, SI32 senderId) {
    auto start = ItemPostSender(server, senderId);
    if (!start) return;
    // This pointer and the guard pointer below lead into start, so start has to live until the
    // handler ends.
    cltCharServer* c = &start->guard.Sender();
    const SI32 village = start->village;
    cltSlotGuard* guard = &start->guard;
    // Trimmed here, unlike the names of the money, text and group posts. The name and the item
    // fields are both read from the same body.
    const std::string to = ReceiverName(msg, 0, true);
    if (IsSelf(*c, to)) return;
    const auto body = MsgValue<sPostSendItem>(msg, kPacketHeaderSize);
    const auto item = CheckPostItem(server, *guard, body.siPos, body.siUnique, body.siCount, body.siCount);
    if (!item) return;
    const cltPostOfficePart* office = PostOffice(server, village);
    if (!office) return;
    const auto fee = ItemPostFee(server, *office, *item, body.siCount);
    // The goods are taken from the slot and only the fee from the purse, so the fee alone is
    // compared with the money.
    if (!fee || MoneyOf(*c) < *fee) return;
    SendItemPost(server, *guard, village, to, body.siPos, *item, body.siCount, *fee, kPostKindSingle);
}

// Posts money from the purse: the amount and the fee both come out of it, and both are tested
// before anything is sent.
void DoMsg_GAMEMSG_REQUEST_POSTOFFICE_SENDMONEY(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    const SI32 village = RequestSenderVillage(server, *c);
    const std::string to = ReceiverName(msg, 0, false);
    if (!IsPostVillage(village) || IsSelf(*c, to)) return;
    const SI64 amount = MsgValue<sPostSendMoney>(msg, kPacketHeaderSize).siMoney;
    // The upper limit is a global value read at each request, so a changed setting applies to the
    // next post.
    if (amount <= 0 || amount > server->GetGlobalValue("GV_PostOfficeMoneyLimit") || MoneyOf(*c) < amount) return;
    const cltPostOfficePart* office = PostOffice(server, village);
    if (!office) return;
    const SI64 fee = PerMille(office->clMoneyFee, amount);
    // The line above the office lookup has shown that the amount is covered, so this difference is
    // not negative, and no sum of amount and fee is formed that could overflow. With 10000 in hand
    // and 9900 to send, 100 is left, and a fee of 198 is refused.
    if (MoneyOf(*c) - amount < fee) return;
    sDBRequest_PostOffice_SendMoney r;
    r.clFrom = SenderHead(*c, village, DBMSG_REQUEST_POSTOFFICE_SENDMONEY, sizeof r);
    CopyPostText(r.szReceiver, sizeof r.szReceiver, to.c_str(), to.size());
    r.siMoney = amount;
    r.clDate = server->clDate;
    r.siFee = fee;
    if (SendDBRequest(server, 0, &r)) server->AddMoneyCount(kPostKindSingle, fee);
}

// The text fee is the village's flat siMsgFee, whatever the length of the text; the rates of the
// office play no part.
void DoMsg_GAMEMSG_REQUEST_POSTOFFICE_SENDMSG(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    const SI32 village = RequestSenderVillage(server, *c);
    const std::string to = ReceiverName(msg, 0, false);
    if (!IsPostVillage(village) || IsSelf(*c, to)) return;
    const cltPostOfficePart* office = PostOffice(server, village);
    if (!office || MoneyOf(*c) < office->siMsgFee) return;
    SendTextPost(server, *c, village, to, msg, kPostNameSize, office->siMsgFee, kPostKindGroup);
}

// Sends one database request per receiver, each with the full count and its own fee. The totals
// are tested first for the whole list, so the loop has no need to test goods or money again.
void DoMsg_GAMEMSG_REQUEST_POSTOFFICE_GROUPITEM(cltServer* server, const UI8* msg, SI32 senderId) {
    auto start = ItemPostSender(server, senderId);
    if (!start) return;
    cltCharServer* c = &start->guard.Sender();
    const SI32 village = start->village;
    cltSlotGuard* guard = &start->guard;
    const auto body = MsgValue<sPostGroupItem>(msg, kPacketHeaderSize);
    const auto item = CheckPostItem(server, *guard, body.siPos, body.siUnique, body.siCount, 1);
    if (!item) return;
    const std::vector<std::string> names = GroupNames(msg);
    // Three pieces each for four names need 12 in the slot. The product is formed in 64 bits. The
    // player's own name is counted here although the loop skips it, so the test may ask for more
    // than is sent, never less. With no names it passes and nothing is sent.
    if (SI64{body.siCount} * static_cast<SI64>(names.size()) > item->clItem.GetItemNum()) return;
    const cltPostOfficePart* office = PostOffice(server, village);
    if (!office) return;
    // This is the fee for one receiver; the test below multiplies it by the number of names.
    const auto fee = ItemPostFee(server, *office, *item, body.siCount);
    // every receiver's fee is paid: the test covers them all
    if (!fee || MoneyOf(*c) < *fee * static_cast<SI64>(names.size())) return;
    for (const std::string& to : names)
        if (!IsSelf(*c, to)) SendItemPost(server, *guard, village, to, body.siPos, *item, body.siCount, *fee, kPostKindGroup);
}

void DoMsg_GAMEMSG_REQUEST_POSTOFFICE_GROUPMSG(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    const SI32 village = RequestSenderVillage(server, *c);
    if (!IsPostVillage(village) || !PostOffice(server, village) || MoneyOf(*c) < kGroupTextFee) return;
    for (const std::string& to : GroupNames(msg))
        SendTextPost(server, *c, village, to, msg, kPostGroupNames * kPostNameSize, kGroupTextFee, kPostKindGroup);
}

// ---- the post box ----

void SendValues(cltServer* server, UI16 type, UI16 size, const cltCharServer& c, std::initializer_list<SI32> values) {
    // The size is given apart from the values, as the record's length is fixed by its type: one
    // value goes with 12 bytes, four with 24, and the text removal sends two in 24. The loop does
    // not test the room in siValue, so a caller must not pass more values than it holds.
    sDBRequest_PostOfficeValues r(type, size, CharIdOf(c));
    SI32 i = 0;
    for (SI32 v : values) r.siValue[i++] = v;
    SendDBRequest(server, 0, &r);
}

// The length sent is that of the body's type, so the type chosen by the caller is part of the
// message format. A bare number therefore has to be given as the right integer type.
template <class Body>
void SendOwn(cltCharServer& c, UI16 type, const Body& body) {
    cltMsg out(type, sizeof body, &body);
    c.SendNetMsg(out);
}

// The same with the type known when compiled: the pair is kept for the shared table.
template <UI16 Type, class Body>
void SendOwn(cltCharServer& c, const Body& body) {
    (void)sSentBodySite<Type, sizeof(Body)>::kKept;
    SendOwn(c, Type, body);
}

// Refreshes the post box in two steps: the client's window is cleared at once, then the database
// is asked for the entries.
void DoMsg_GAMEMSG_REQUEST_POSTOFFICE_RECVLIST(cltServer* server, const UI8* msg, SI32 senderId) {
    (void)msg;
    cltCharServer* c = PassRequestTests(server, senderId, {});
    // Sender id 0 is exempt from the two-second interval between requests.
    if (!c || (senderId != 0 && IsRequestTooSoon(*c, kRecvListIntervalMs))) return;
    // Sent ahead of the village test, so the box is emptied even where no list can be fetched.
    // SI32 makes the body four bytes long.
    SendOwn<GAMEMSG_RESPONSE_POSTBOXCLEAR>(*c, SI32{kPostBoxWindow});
    const SI32 village = RequestSenderVillage(server, *c);
    if (!IsPostVillage(village)) return;
    // Items, money and texts are three separate requests with the same two values, village and
    // person.
    for (UI16 type : {DBMSG_REQUEST_POSTOFFICE_RECVITEMLIST, DBMSG_REQUEST_POSTOFFICE_RECVMONEYLIST,
                      DBMSG_REQUEST_POSTOFFICE_RECVMSGLIST})
        SendValues(server, type, 16, *c, {village, c->GetPersonID()});
}

// Takes a posted item into the inventory. The item in the body serves to find a slot and the pile
// flag; the database request names the entry by its id and does not carry the item.
void DoMsg_GAMEMSG_REQUEST_POSTOFFICE_GETITEM(cltServer* server, const UI8* msg, SI32 senderId) {
    auto guard = GuardSender(server, senderId);
    if (!guard) return;
    const auto body = MsgValue<sPostGetItem>(msg, kPacketHeaderSize);
    if (body.clItem.siUnique <= 0) return;
    // of the four-leaf pair only the current one may change hands
    const bool fourLeaf = body.clItem.siUnique == kFourLeafA || body.clItem.siUnique == kFourLeafB;
    // With the switch on and 2754 as the current item, 2755 stays in the box. With the switch off
    // both can be taken.
    if (fourLeaf && server->IsCountrySwitch(Switch_FourLeaf) && body.clItem.siUnique != server->GetFourLeafUnique()) return;
    // A negative slot means there is no place for the item; the request ends here and the entry is
    // left in the box.
    const SI32 slot = guard->Sender().FindItemPlace(body.clItem, 5);
    if (slot < 0) return;
    // The order of these values is the record's layout: person, entry, slot, and 1 if the item can
    // be piled.
    SendValues(server, DBMSG_REQUEST_POSTOFFICE_GETITEM, 24, guard->Sender(),
               {guard->PersonId(), body.siId, slot, body.clItem.CanPile(guard->Items()) ? 1 : 0});
}

void DoMsg_GAMEMSG_REQUEST_POSTOFFICE_GETMONEY(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (c) SendValues(server, DBMSG_REQUEST_POSTOFFICE_GETMONEY, 16, *c, {c->GetPersonID(), MsgValue<SI32>(msg, kPacketHeaderSize)});
}

// Asks the database to remove a text and tells the client in the same step, without waiting for an
// answer.
void DoMsg_GAMEMSG_REQUEST_POSTOFFICE_DELMSG(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    const SI32 entry = MsgValue<SI32>(msg, kPacketHeaderSize);
    SendValues(server, DBMSG_REQUEST_POSTOFFICE_DELMSG, 24, *c, {c->GetPersonID(), entry});
    // The client's value packs the entry into the low 16 bits and the kind into the high ones:
    // entry 5 becomes 0x20005.
    SendOwn(*c, GAMEMSG_RESPONSE_POSTBOXREMOVE,
            sMsgPostBoxRemove{kPostBoxWindow, static_cast<SI32>((entry & 0xFFFF) | (kRemovedTextKind << 16))});
}

void DoMsg_GAMEMSG_REQUEST_POSTOFFICE_RECORD(cltServer* server, const UI8* msg, SI32 senderId) {
    (void)msg;
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (c) SendValues(server, DBMSG_REQUEST_POSTOFFICE_RECORD, 12, *c, {c->GetPersonID()});
}

// A character without a friend record counts as having none. Places with a person id of 0 or less
// are empty and are not counted, so the list may have gaps.
SI32 CountFriends(const cltCharServer& c) {
    SI32 n = 0;
    if (c.pclFriendInfo)
        for (SI32 i = 0; i < kFriendEntries; ++i) n += c.pclFriendInfo->clFriend[i].siPersonID > 0 ? 1 : 0;
    return n;
}

// Fetches the names for a group post. The 16-bit choice in the body picks the source: 0 friends, 1
// guild, 2 home village; another choice is dropped. Each case sets the request type together with
// the one value that type needs, so a new case must set both.
void DoMsg_GAMEMSG_REQUEST_POSTOFFICE_GROUPLIST(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c || RequestSenderVillage(server, *c) < 1) return;
    const cltBasicInfo& bi = c->GetPersonInfo()->clBI;
    UI16 type = 0;
    SI32 value = 0;
    switch (MsgValue<SI16>(msg, kPacketHeaderSize)) {
        case 0:
            // Without a friend there is nothing to list, so the database is not asked.
            if (CountFriends(*c) < 1) return;
            type = DBMSG_REQUEST_POSTOFFICE_FRIENDLIST, value = c->GetPersonID();
            break;
        case 1: {
            cltGuildManager* guilds = MainManager<cltGuildManager>(server);
            // Membership alone is not enough: the guild must also be known to the guild manager.
            if (!bi.clGuild.IsMember() || !guilds || !guilds->GetGuild(bi.clGuild.siGuildUnique)) return;
            type = DBMSG_REQUEST_POSTOFFICE_GUILDLIST, value = bi.clGuild.siGuildUnique;
            break;
        }
        case 2:
            if (bi.siHomeVillage < 1 || bi.siHomeVillage > kLastHomeVillage) return;
            type = DBMSG_REQUEST_POSTOFFICE_VILLAGELIST, value = bi.siHomeVillage;
            break;
        default:
            return;
    }
    // Built by hand because uiReserved in the head is set to 1, which SendValues does not do. The
    // 12 bytes hold the head and a single value.
    sDBRequest_PostOfficeValues r(type, 12, CharIdOf(*c));
    r.clHead.uiReserved = 1;
    r.siValue[0] = value;
    SendDBRequest(server, 0, &r);
}

void DoMsg_GAMEMSG_REQUEST_POSTOFFICE_CHECKNAME(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c || RequestSenderVillage(server, *c) < 1) return;
    const std::string name = ReceiverName(msg, 0, false);
    // The player's own name is dropped without an answer, as it cannot be a receiver.
    if (IsSelf(*c, name)) return;
    const sDBRequest_PostOffice_CheckName r(CharIdOf(*c), name.c_str());
    server->SendDBMsg(0, &r, sizeof r);
}

// ---- fees, kept goods and the market board ----

void DoMsg_GAMEMSG_REQUEST_POSTOFFICE_SETFEE(cltServer* server, const UI8* msg, SI32 senderId) {
    // Sets the fees of the village the sender stands in. The village comes from the character's
    // position and not from the body, so a holder can change only the office of the place they are
    // at.
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    const SI32 village = RequestSenderVillage(server, *c);
    if (village < 1) return;
    const cltRankManager* ranks = MainManager<cltRankManager>(server);
    sBytePair chief;
    // The rank is looked up by the pair of kind and village, so holding the post office rank of
    // another village does not count.
    chief.Set(RANKTYPE_POSTOFFICE, village);
    if (!ranks || !ranks->IsHolder(c->GetPersonID(), &chief)) return;
    const auto body = MsgValue<sPostFeeInfo>(msg, kPacketHeaderSize);
    // sPostFeeInfo has no named field for this second flat fee, which lies where the record has
    // its uiPad. It is read by offset, so a change to the record's layout must keep this place.
    const SI64 further = MsgValue<SI64>(msg, kPacketHeaderSize + offsetof(sPostFeeInfo, uiPad));
    const auto rateOk = [](const cltFee& f) { return f.GetFeeRate() >= 1 && f.GetFeeRate() <= kMaxFeeRate; };
    const auto flatOk = [](SI64 v) { return v >= 0 && v <= kMaxFlatFee; };
    // All four values must be in range or none is stored. Rates run from 1 to 100, so a rate of 0
    // is refused, while the flat fees may be 0.
    if (!rateOk(body.clMoneyFee) || !rateOk(body.clItemFee) || !flatOk(body.siMsgFee) || !flatOk(further)) return;
    sDBRequest_PostOffice_SetFee r{};
    r.clHead = sDBRequest_Head(DBMSG_REQUEST_POSTOFFICE_SETFEE, sizeof r);
    r.clHead.usCharID = CharIdOf(*c);
    r.siPersonID = c->GetPersonID();
    r.siVillage = village;
    r.clMoneyFee.Copy(&body.clMoneyFee);
    r.clItemFee.Copy(&body.clItemFee);
    r.siMsgFee = body.siMsgFee;
    r.siFurtherFee = further;
    SendDBRequest(server, 0, &r);
}

// The result points into the character's own list and is good only while that list is unchanged.
// Places without an item are passed over even if their entry number matches.
const cltCharServer::sSavedItem* FindSavedItem(const cltCharServer& c, SI16 entry) {
    for (const cltCharServer::sSavedItem& s : c.clSavedItem)
        if (s.siEntry == entry && s.clItem.siUnique > 0) return &s;
    return nullptr;
}

// Takes a kept item back for a fee. The client sends only the entry number; item, count and price
// come from the server's side.
void DoMsg_GAMEMSG_REQUEST_SAVEDITEM_GETITEM(cltServer* server, const UI8* msg, SI32 senderId) {
    auto guard = GuardSender(server, senderId);
    if (!guard) return;
    const SI16 entry = MsgValue<SI16>(msg, kPacketHeaderSize);
    // the database's listed item is the one placed and charged
    const cltCharServer::sSavedItem* saved = FindSavedItem(guard->Sender(), entry);
    cltItemManager* items = MainManager<cltItemManager>(server);
    // An item that was not listed for this character, or whose unique has no item info, ends the
    // request.
    if (!saved || !items || !items->GetItemInfo(saved->clItem.siUnique)) return;
    const SI32 slot = guard->Sender().FindItemPlace(saved->clItem, 5);
    if (slot < 0) return;
    const cltItemPriceEntry* price = items->pclItemPrice ? items->pclItemPrice->GetEntry(saved->clItem.siUnique) : nullptr;
    // A missing price makes the return free, whereas ItemPostFee refuses a post in that case.
    // uiPostNoFee waives the fee for priced items too.
    const SI64 fee = server->uiPostNoFee || !price ? 0 : SavedItemFee(price->siPrice, saved->clItem.GetItemNum());
    if (MoneyOf(guard->Sender()) < fee) return;
    sDBRequest_SavedItem_GetItem r{};
    r.clHead = sDBRequest_Head(DBMSG_REQUEST_SAVEDITEM_GETITEM, sizeof r);
    r.clHead.usCharID = guard->CharId();
    r.siPersonID = guard->PersonId();
    r.siEntry = entry;
    r.siPos = static_cast<SI16>(slot);
    r.uiPile = saved->clItem.CanPile(items) ? 1 : 0;
    r.siFee = fee;
    if (SendDBRequest(server, 0, &r)) server->AddMoneyCount(kSavedKind, fee);
}

void DoMsg_GAMEMSG_REQUEST_SAVEDITEM_GETHORSE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    // The body holds two 16-bit numbers, the entry at 0 and this one at 4, which must be above 0.
    // That makes the 6 bytes given in the row table.
    if (!c || MsgValue<SI16>(msg, kPacketHeaderSize + 4) <= 0) return;
    const cltPersonHorseInfo& horses = c->GetPersonInfo()->clHorseInfo;
    // Becomes the first place whose horse type is 0. The loop stops as soon as one is found, and
    // -1 afterwards means all places are taken.
    SI32 place = -1;
    for (SI32 i = 0; i < MAX_HORSE_PER_PERSON && place < 0; ++i)
        if (horses.clHorse[i].siHorseType == 0) place = i;
    if (place < 0) return;
    const cltItemManager* items = MainManager<cltItemManager>(server);
    sDBRequest_SavedItem_GetHorse r{};
    r.clHead = sDBRequest_Head(DBMSG_REQUEST_SAVEDITEM_GETHORSE, sizeof r);
    r.clHead.usCharID = CharIdOf(*c);
    r.siPersonID = c->GetPersonID();
    r.siEntry = MsgValue<SI16>(msg, kPacketHeaderSize);
    r.siHorsePlace = place;
    // Without an item manager the rate counts as 0 instead of ending the request.
    r.siFee = SavedHorseFee(items ? items->GetNPCPriceRate() : 0);
    if (SendDBRequest(server, 0, &r)) server->AddMoneyCount(kSavedKind, r.siFee);
}

void DoMsg_GAMEMSG_REQUEST_SAVEDITEM_LIST(cltServer* server, const UI8* msg, SI32 senderId) {
    (void)msg;
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (c) SendValues(server, DBMSG_REQUEST_SAVEDITEM_LIST, 12, *c, {c->GetPersonID()});
}

// The rows of the market board: kinds 1 and 2 over the item infos of a type, kind 3 over the
// recorded days of one item.
SI32 BoardRows(cltItemManager& items, const sMsgMarketConditionsRequest& body, sMsgMarketConditions& out) {
    // The caller must pass a zeroed out record: kind 1 never writes siChange, and kind 2 writes it
    // only for items with an announced price. A result of 0 tells the caller that there is nothing
    // to show.
    SI32 n = 0;
    if (body.siMode == 3) {
        if (body.siItemUnique == 0) return 0;
        // Holds the price of the row written last, which is the older day, as the loop runs from
        // the oldest day to the newest. -1 means no row yet.
        SI64 later = -1;
        // The index counts days back from stDailyPriceDate, so 6 is the oldest and 0 that date
        // itself. Each day adds at most one row, which bounds this kind to 7 rows.
        for (SI32 d = kBoardDays - 1; d >= 0; --d) {
            const auto& day = items.pclDailyPrice[d];
            if (!day) continue;
            // A day's list ends at its first null entry, unlike the item infos below, where null
            // entries are skipped.
            for (SI32 i = 0; i < MAX_ITEMINFO_NUMBER && day[i]; ++i) {
                if (day[i]->siUnique != body.siItemUnique) continue;
                sMarketPriceRecord& row = out.clRecord[n];
                row.siItemUnique = body.siItemUnique;
                row.siPrice = day[i]->siPrice;
                // Prices of 100, 120 and 90 from old to new give changes of 0, 20 and -30. A day
                // without the item is left out, so the next change spans the gap.
                row.siChange = later < 0 ? 0 : day[i]->siPrice - later;
                later = day[i]->siPrice;
                SubDaysFromTime(&items.stDailyPriceDate, d, &out.clDate[n]);
                ++n;
                break;
            }
        }
        return n;
    }
    // The board has room for kBoardRows items; further items of the type are left off, in the
    // order of the info table.
    for (SI32 i = 0; i < MAX_ITEMINFO_NUMBER && n < kBoardRows; ++i) {
        const cltItemInfo* info = items.pclItemInfo[i];
        if (!info || info->GetUnique() <= 0 || items.GetItemType(info->GetUnique()) != body.siItemType) continue;
        const cltItemPriceEntry* price = items.GetItemPrice(info->GetUnique());
        sMarketPriceRecord& row = out.clRecord[n++];
        row.siItemUnique = static_cast<SI16>(info->GetUnique());
        // An item without a price still gets a row, with 0.
        row.siPrice = price ? price->siPrice : 0;
        // A price of 130 against an announced 100 shows 30. Without an announced price the change
        // stays 0.
        if (body.siMode == 2 && price && price->siAnnouncedPrice > 0) row.siChange = price->siPrice - price->siAnnouncedPrice;
    }
    return n;
}

// Shows the market board of an NPC for a fee. The NPC is traced from its unique to its character,
// its map and the map's village, which decides who shares in the fee.
void DoMsg_GAMEMSG_REQUEST_MARKETCONDITIONS(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    const auto body = MsgValue<sMsgMarketConditionsRequest>(msg, kPacketHeaderSize);
    cltCharManager* chars = MainManager<cltCharManager>(server);
    const SI32 npcId = body.siNPCCharId >= 1 && chars ? chars->CharIdFromUnique(body.siNPCCharId) : 0;
    // An id of 1 or more can only come from the lookup above, so chars is not null when it is used
    // here.
    cltCharCommon* npc = npcId >= 1 ? chars->GetValidChar(npcId) : nullptr;
    if (!npc) return;
    const cltMapManager* maps = MainManager<cltMapManager>(server);
    const cltMapCommon* npcMap = maps ? maps->GetMap(npc->GetMapIndex()) : nullptr;
    // An NPC without a map record counts as village 0, which passes the range test below but gets
    // no village share.
    const SI32 npcVillage = npcMap ? npcMap->GetMapTypeUnique() : 0;
    if (npcVillage < 0 || npcVillage > kLastBoardMap) return;
    // Tested before the fee is formed, as the mode is a factor of it: 0 would cost nothing and a
    // negative mode would give a negative fee.
    if (body.siMode < 1 || body.siMode > 3) return;
    cltItemManager* items = MainManager<cltItemManager>(server);
    if (!items) return;
    // At a price rate of 100, mode 2 costs 100 * 50 * 2 = 10000. The product is formed in 64 bits.
    const SI64 fee = SI64{items->GetNPCPriceRate()} * 50 * body.siMode;
    if (MoneyOf(*c) < fee) return;
    sMsgMarketConditions out{};
    // The rows are gathered before the money is taken, so an empty board costs nothing.
    if (BoardRows(*items, body, out) == 0) return;
    // The charge is a money change with a negative amount. The board is sent further down without
    // waiting for the database's answer.
    const sDBRequest_ChangeMoney take(c->GetPersonID(), static_cast<SI16>(c->GetId()), kBoardMoneyReason, -fee);
    server->SendDBMsg(0, &take, sizeof take);
    server->AddMoneyCount(kBoardKind, fee);
    const sMarketFeeSplit split = SplitMarketFee(fee);
    cltMoney toTreasury;
    toTreasury.Set(split.siTreasury);
    server->clTreasury.Increase(&toTreasury);
    // Village 0 has no share sent, while the treasury's part above is booked either way.
    if (IsPostVillage(npcVillage)) {
        sMsgCharValue share;
        share.Init(1, 0, npcVillage, split.siVillage);
        SendDBRequest(server, 0, &share);
    }
    SendOwn<GAMEMSG_RESPONSE_MARKETCONDITIONS>(*c, out);
}

// Takes message 2022 in the table and does nothing with it.
void DoMsg_NoEffect(cltServer*, const UI8*, SI32) {}

// The last value of a row is the size of the body its handler works on, 0 where the body is
// ignored; it has to follow any change in what the handler reads. Type and handler names do not
// match throughout: the GETMSG type runs the removal of a text, and GROUPMEMBER runs the name
// check.
const sServerRequestRow kRows[] = {
    {GAMEMSG_REQUEST_POSTOFFICE_SENDITEM, "DoMsg_GAMEMSG_REQUEST_POSTOFFICE_SENDITEM", &DoMsg_GAMEMSG_REQUEST_POSTOFFICE_SENDITEM,
     sizeof(sPostSendItem)},
    {GAMEMSG_REQUEST_POSTOFFICE_SENDMONEY, "DoMsg_GAMEMSG_REQUEST_POSTOFFICE_SENDMONEY",
     &DoMsg_GAMEMSG_REQUEST_POSTOFFICE_SENDMONEY, sizeof(sPostSendMoney)},
    {GAMEMSG_REQUEST_POSTOFFICE_SENDMSG, "DoMsg_GAMEMSG_REQUEST_POSTOFFICE_SENDMSG", &DoMsg_GAMEMSG_REQUEST_POSTOFFICE_SENDMSG,
     kPostNameSize + kPostTextSize},
    {GAMEMSG_REQUEST_POSTOFFICE_RECVLIST, "DoMsg_GAMEMSG_REQUEST_POSTOFFICE_RECVLIST", &DoMsg_GAMEMSG_REQUEST_POSTOFFICE_RECVLIST, 0},
    {GAMEMSG_REQUEST_POSTOFFICE_GETITEM, "DoMsg_GAMEMSG_REQUEST_POSTOFFICE_GETITEM", &DoMsg_GAMEMSG_REQUEST_POSTOFFICE_GETITEM,
     sizeof(sPostGetItem)},
    {GAMEMSG_REQUEST_POSTOFFICE_GETMONEY, "DoMsg_GAMEMSG_REQUEST_POSTOFFICE_GETMONEY",
     &DoMsg_GAMEMSG_REQUEST_POSTOFFICE_GETMONEY, 4},
    {GAMEMSG_REQUEST_POSTOFFICE_GETMSG, "DoMsg_GAMEMSG_REQUEST_POSTOFFICE_DELMSG", &DoMsg_GAMEMSG_REQUEST_POSTOFFICE_DELMSG, 4},
    {GAMEMSG_REQUEST_POSTOFFICE_SETFEE, "DoMsg_GAMEMSG_REQUEST_POSTOFFICE_SETFEE", &DoMsg_GAMEMSG_REQUEST_POSTOFFICE_SETFEE,
     sizeof(sPostFeeInfo)},
    {GAMEMSG_REQUEST_POSTOFFICE_RECORDLIST, "DoMsg_GAMEMSG_REQUEST_POSTOFFICE_RECORD", &DoMsg_GAMEMSG_REQUEST_POSTOFFICE_RECORD,
     0},
    {GAMEMSG_REQUEST_POSTOFFICE_GROUPITEM, "DoMsg_GAMEMSG_REQUEST_POSTOFFICE_GROUPSENDITEM",
     &DoMsg_GAMEMSG_REQUEST_POSTOFFICE_GROUPITEM, sizeof(sPostGroupItem)},
    {2022, "DoMsg_GAMEMSG_REQUEST_POSTOFFICE_2022", &DoMsg_NoEffect, 0},
    {GAMEMSG_REQUEST_POSTOFFICE_GROUPMSG, "DoMsg_GAMEMSG_REQUEST_POSTOFFICE_GROUPSENDMSG",
     &DoMsg_GAMEMSG_REQUEST_POSTOFFICE_GROUPMSG, kPostGroupNames * kPostNameSize + kPostTextSize},
    {GAMEMSG_REQUEST_POSTOFFICE_GROUPLIST, "DoMsg_GAMEMSG_REQUEST_POSTOFFICE_GROUPLIST",
     &DoMsg_GAMEMSG_REQUEST_POSTOFFICE_GROUPLIST, 2},
    {GAMEMSG_REQUEST_POSTOFFICE_GROUPMEMBER, "DoMsg_GAMEMSG_REQUEST_POSTOFFICE_CHECKNAME",
     &DoMsg_GAMEMSG_REQUEST_POSTOFFICE_CHECKNAME, kPostNameSize},
    {GAMEMSG_REQUEST_TAKESAVEDITEM, "DoMsg_GAMEMSG_REQUEST_SAVEDITEM_GETITEM", &DoMsg_GAMEMSG_REQUEST_SAVEDITEM_GETITEM, 2},
    {GAMEMSG_REQUEST_TAKESAVEDSUMMON, "DoMsg_GAMEMSG_REQUEST_SAVEDITEM_GETHORSE", &DoMsg_GAMEMSG_REQUEST_SAVEDITEM_GETHORSE, 6},
    {GAMEMSG_REQUEST_SAVEDITEM_LIST, "DoMsg_GAMEMSG_REQUEST_SAVEDITEM_LIST", &DoMsg_GAMEMSG_REQUEST_SAVEDITEM_LIST, 0},
    {GAMEMSG_REQUEST_MARKETCONDITIONS, "DoMsg_GAMEMSG_REQUEST_MARKETCONDITIONS", &DoMsg_GAMEMSG_REQUEST_MARKETCONDITIONS,
     sizeof(sMsgMarketConditionsRequest)},
};

}  // namespace

// Letter case is ignored, so a player cannot post to their own name by writing it in other
// capitals.
bool IsOwnName(std::string_view receiver, std::string_view own) { return platform::EqualNoCaseText(receiver, own); }

// The second part is what the first leaves over, not a division of its own, so the two add up to
// the fee whatever the rounding: 1999 gives 99 and 1900.
sMarketFeeSplit SplitMarketFee(SI64 fee) { return {fee / 20, fee - fee / 20}; }

// kRows has static storage, so the rows stay valid for the whole run.
ServerRequestRows PostOfficeRequestRows() { return kRows; }
