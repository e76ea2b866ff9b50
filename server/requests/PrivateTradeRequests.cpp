/*
 * Runs trades between two persons, from the question through the offers to the exchange or repair,
 * and renews house rents. The trade handlers copy the body out of the packet, find the sender and
 * the partner, and work on a session that the private trade manager keeps under an index and a
 * serial. A change to an offer withdraws both acceptances and moves a change counter on, so that
 * an accept counts only for the terms it was given for. When the second acceptance arrives, the
 * same request goes on: a session in trade mode is tested again and sent to the database as one
 * request, any other session becomes a repair. The table of rows near the end ties each message to
 * its handler and body size.
 */
#include "server/requests/PrivateTradeRequests.h"

#include <cstring>
#include <optional>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/characters/cltSlotList.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/DbMsg5000PrivateTrade.h"
#include "common/protocol/Msg1100VillageBodies.h"
#include "common/protocol/Msg5000RealEstate.h"
#include "common/protocol/Msg5400PrivateTrade.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltHouseManager.h"
#include "common/systems/cltPrivateTradeManager.h"
#include "server/core/ServerApi.h"
#include "server/requests/RepairRequests.h"
#include "server/requests/RequestConventions.h"
#include "server/requests/SlotGuard.h"
#include "server/requests/VillagePostRequests.h"

namespace {

// Least levels. Asking and starting need level 3 of both persons, a horse offer level 15 of both,
// and a house offer level 20 of both.
constexpr SI32 kTradeLevel = 3;
constexpr SI32 kHorseLevel = 15;
constexpr SI32 kHouseLevel = 20;
// Both ends are included: slots 15 and 79 can be offered, 14 and 80 cannot. The later tests before
// an exchange or repair look only at the lower end.
constexpr SI32 kFirstTradeSlot = 15;
constexpr SI32 kLastTradeSlot = 79;
constexpr SI32 kHouseUnitKind = 1;
// The one succession state of a city hall that stops an offer of its village's stock.
constexpr UI8 kLockedHallState = 1;
constexpr SI32 kNeverTradedUniques[] = {8150, 14300, 14400, 14500};
constexpr SI32 kRentMoneyKind = 1;

// May be null, so callers test it. Where IsTradeSession has just returned true the manager is
// known to exist, and the handlers use it without a further test.
cltPrivateTradeManager* Trades(cltServer* server) { return MainManager<cltPrivateTradeManager>(server); }
// Dereferences the record without a test. The character must first have come through TradeSender,
// PassRequestTests or Parties, which see to it that the record is there.
cltPersonInfo& Person(cltCharServer& c) { return *c.GetPersonInfo(); }
SI32 LevelOf(cltCharServer& c) { return Person(c).clIP.GetLevel(); }
SI64 MoneyOf(cltCharServer& c) { return Person(c).clIP.siMoney; }

// The body's bytes go out as they lie in memory, so Body has to be a flat struct laid out as the
// receiver reads it; a pointer or string object inside would send an address instead of its
// content.
template <class Body>
void SendTo(cltCharServer& to, UI16 type, const Body& body) {
    cltMsg msg(type, sizeof body, &body);
    to.SendNetMsg(msg);
}

// The same with the type known when compiled: the pair is kept for the shared table.
template <UI16 Type, class Body>
void SendTo(cltCharServer& to, const Body& body) {
    (void)sSentBodySite<Type, sizeof(Body)>::kKept;
    SendTo(to, Type, body);
}
// For notices whose message type says everything; the body is only a default-made flag struct.
template <UI16 Type>
void SendFlag(cltCharServer& to) {
    SendTo<Type>(to, sPrivateTradeFlagMsg{});
}

// The sender and the partner named by char unique, both persons; none when either is missing.
struct sParties {
    cltCharServer* me;
    cltCharServer* other;
    // The trade manager is asked by person ID, and the order of the two IDs tells it whose side is
    // meant: GetMoney(me, other) gives the sender's money, GetMoney(other, me) the partner's.
    SI32 mePerson;
    SI32 otherPerson;
};
std::optional<sParties> Parties(cltServer* server, cltCharServer& me, SI32 otherUnique) {
    if (me.GetPersonID() < 1 || otherUnique < 1) return std::nullopt;
    cltCharManager* chars = MainManager<cltCharManager>(server);
    // The packet names the partner by char unique, while characters are looked up by char ID, so
    // the unique is turned into an ID first. An ID of 0 means nobody was found and skips the
    // lookup.
    const SI32 otherId = chars ? chars->CharIdFromUnique(otherUnique) : 0;
    cltCharServer* other = otherId >= 1 ? GetRequestSender(server, otherId) : nullptr;
    // The partner's person record is tested here because the helpers reading level, money and name
    // take it without a test.
    if (!other || !other->GetPersonInfo() || other->GetPersonID() < 1) return std::nullopt;
    return sParties{&me, other, me.GetPersonID(), other->GetPersonID()};
}

// The sender with a person record and a char unique.
cltCharServer* TradeSender(cltServer* server, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    return c && c->GetCharUnique() >= 1 ? c : nullptr;
}

// 5418 and 5420 carry 10 bytes: the head and one 16-bit value.
sPrivateTradeShortReq ReadShort(const UI8* msg) {
    sPrivateTradeShortReq r{};
    // Read field by field: if the compiler pads the struct beyond 10 bytes, reading it whole would
    // run past the end of the body.
    r.clHead = MsgValue<sPrivateTradeSessionHead>(msg, kPacketHeaderSize);
    r.siValue = MsgValue<SI16>(msg, kPacketHeaderSize + offsetof(sPrivateTradeShortReq, siValue));
    return r;
}

// StartTrade hands out both parts and requests bring them back. FindTrade takes the pair, so an
// index alone does not name a session.
struct sSession {
    SI32 siIndex;
    SI16 siSerial;
};

// Both acceptances withdrawn and the counter advanced; the two notices go out even without a
// session. The change requests tell the partner first, the exchange's failures the sender.
void ClearAcceptances(cltServer* server, const sParties& p, sSession s, bool senderFirst) {
    if (senderFirst) SendFlag<GAMEMSG_RESPONSE_PRIVATETRADE_CANCELACCEPT_ME>(*p.me);
    SendFlag<GAMEMSG_RESPONSE_PRIVATETRADE_CANCELACCEPT_OTHER>(*p.other);
    if (!senderFirst) SendFlag<GAMEMSG_RESPONSE_PRIVATETRADE_CANCELACCEPT_ME>(*p.me);
    cltPrivateTradeManager* trades = Trades(server);
    if (!trades) return;
    // Each call takes back one side's acceptance, so it is made twice with the person IDs swapped.
    trades->CancelAccept(p.mePerson, p.otherPerson, s.siIndex, s.siSerial);
    trades->CancelAccept(p.otherPerson, p.mePerson, s.siIndex, s.siSerial);
    // Makes accepts already under way stale. If a client saw counter 4 and an item is then added,
    // its accept still carries 4, no longer matches, and is dropped by the ACCEPT handler.
    trades->IncreaseChangeCount(p.mePerson, p.otherPerson, s.siIndex, s.siSerial);
}
void ResetStep(cltServer* server, const sParties& p, sSession s) { ClearAcceptances(server, p, s, false); }
// Serves the failed tests of acceptance, exchange and repair, and also a person's own request to
// withdraw acceptance.
void ResetAccept(cltServer* server, const sParties& p, sSession s) { ClearAcceptances(server, p, s, true); }

void SendEnd(cltCharServer& to) { SendTo<GAMEMSG_RESPONSE_PRIVATETRADE_CANCEL>(to, SI32{0}); }
// Ends the trade for good, where ClearAcceptances leaves it open for another try. Both persons are
// told even when the manager is missing or no longer knows the session.
void EndTrade(cltServer* server, const sParties& p, sSession s) {
    if (cltPrivateTradeManager* trades = Trades(server)) trades->CancelTrade(p.mePerson, p.otherPerson, s.siIndex, s.siSerial);
    SendEnd(*p.me);
    SendEnd(*p.other);
}

// The session in trade mode (a repair takes no offers but its one item).
bool IsTradeSession(cltServer* server, sSession s) {
    cltPrivateTradeManager* trades = Trades(server);
    const cltPrivateTradeNode* node = trades ? trades->FindTrade(s.siIndex, s.siSerial) : nullptr;
    return node && node->GetMode() == PRIVATETRADE_MODE_TRADE;
}

// The owner's side changed: the same answer to both windows.
template <class Body>
void SendToBoth(const sParties& p, UI16 type, const Body& body) {
    SendTo(*p.me, type, body);
    SendTo(*p.other, type, body);
}

// The same with the type known when compiled: the pair is kept for the shared table.
template <UI16 Type, class Body>
void SendToBoth(const sParties& p, const Body& body) {
    (void)sSentBodySite<Type, sizeof(Body)>::kKept;
    SendToBoth(p, Type, body);
}

// Name and account both go into the ask and start messages, so a person lacking either is turned
// away before one is built.
bool HasNameAndAccount(cltCharServer& c) {
    const cltBasicInfo& bi = Person(c).clBI;
    return bi.GetName()[0] != '\0' && bi.szAccountID[0] != '\0';
}

// A name or account field of a person, bounded by the field.
void CopyField(char* out, size_t size, const char* field, size_t fieldSize) {
    // Leaves room for the closing zero and never reads past the field, which may lack a zero of
    // its own. A 20-byte field copied into 21 bytes can give all 20 characters; into 20 bytes it
    // gives at most 19. The output size must be at least 1.
    const size_t n = strnlen(field, fieldSize < size ? fieldSize : size - 1);
    std::memcpy(out, field, n);
    out[n] = '\0';
}

// Msg must have szName and szAccountId as arrays, since sizeof gives their room. Both must exist
// even for callers passing withAccount false, which leaves the account as the caller set it.
template <class Msg>
void FillIdentity(Msg& m, cltCharServer& c, bool withAccount) {
    const cltBasicInfo& bi = Person(c).clBI;
    CopyField(m.szName, sizeof m.szName, bi.GetName(), MAX_PLAYER_NAME);
    if (withAccount) CopyField(m.szAccountId, sizeof m.szAccountId, bi.szAccountID, sizeof bi.szAccountID);
}

// A use period counts as started only when year, month and day are all set; a zero in any of them
// leaves the item undated.
bool IsDated(const cltItemManager* items, const cltItem& item) {
    return item.IsObject(items) && item.uiDateYear && item.uiDateMonth && item.uiDateDay;
}

// What no trade may carry: the not-for-trade attribute, a started use period, the kept uniques and
// the mark of an item that never leaves its owner.
bool IsTradable(const cltItemManager* items, const cltItem& item) {
    // Without the item manager nothing can be judged, so the item is refused. The null test stands
    // first because the two tests after it use the manager.
    if (!items || items->IsItemInfoAtb(item.siUnique, ITEMINFOATB_NOTTRADE) || IsDated(items, item)) return false;
    for (SI32 u : kNeverTradedUniques)
        if (item.siUnique == u) return false;
    return !cltSlotGuard::IsOwnerBound(item);
}

// An offered slot still lies in its owner's inventory as offered: a free slot (no shop, no trade
// server), the same item, at least the offered count, not marked to stay.
bool OfferStillHeld(cltServer* server, cltCharServer& owner, const cltItem& offered, SI32 pos) {
    cltSlotGuard guard(server, owner);
    // The slot number is tested first, so the guard is not asked about a slot below the tradable
    // range.
    if (pos < kFirstTradeSlot || !guard.IsFree(pos) || guard.IsBusy()) return false;
    const cltItem& held = guard.Item(pos);
    // The count is asked for apart from the likeness, because a pile may be offered in part: with
    // 10 offered out of 50, the slot has to hold 10, not exactly the offered number.
    return offered.IsSame(&held, false) && guard.HoldsCount(pos, offered.GetItemNum()) &&
           !cltSlotGuard::IsOwnerBound(held);
}

// Can be null, so the horse offer and the repair's end message test the result before using it.
const cltHorse* CurrentHorse(cltCharServer& c) { return Person(c).clHorseInfo.GetCurrentHorse(); }

// The place a horse that comes in takes: only the first without the five-horse switch.
SI16 FreeHorsePlace(cltCharServer& c) { return static_cast<SI16>(cltSlotList::FindEmptySlot(Person(c).clHorseInfo)); }

cltHouseManager* Houses(cltServer* server) { return MainManager<cltHouseManager>(server); }

// ---- ask, open and cancel ----

void DoMsg_GAMEMSG_REQUEST_PRIVATETRADE_ASK(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = TradeSender(server, senderId);
    if (!c) return;
    const auto body = MsgValue<sPrivateTradeAskMsg>(msg, kPacketHeaderSize);
    const auto p = Parties(server, *c, body.siCharUnique);
    if (!p) return;
    // Taken as unsigned so that a negative value cannot pass as a low code: -1 becomes 65535 and
    // falls to the upper limit tested below.
    const UI16 code = static_cast<UI16>(body.siValue);
    sPrivateTradeAskNotice out{};
    out.siCharUnique = c->GetCharUnique();
    out.siCode = static_cast<SI16>(code);
    // The same message also carries the answer to an earlier question. An answer is passed on with
    // the sender's name only, and before the level and reject tests, so it also reaches a person
    // who takes no trade questions.
    if (code >= PRIVATETRADE_ASK_REFUSED && code <= PRIVATETRADE_ASK_ENCHANT_BUSY) {
        FillIdentity(out, *c, false);
        SendTo<GAMEMSG_RESPONSE_PRIVATETRADE_ASK>(*p->other, out);
        return;
    }
    if (LevelOf(*c) < kTradeLevel || LevelOf(*p->other) < kTradeLevel) return;
    if (!HasNameAndAccount(*c) || !HasNameAndAccount(*p->other)) return;
    // From here on the message is a question. The partner's reject setting and any code that is
    // neither answer nor question drop it without a word to the sender.
    if (p->other->clTalk.bPrivateTradeReject || code > PRIVATETRADE_ASK_ENCHANT) return;
    out.siLevel = static_cast<SI16>(LevelOf(*c));
    FillIdentity(out, *c, true);
    SendTo<GAMEMSG_RESPONSE_PRIVATETRADE_ASK>(*p->other, out);
}

// Describes the partner, not the receiver of the message. The index and serial in it are what the
// client needs for the head of its later requests.
sPrivateTradeStartMsg StartMsg(cltCharServer& partner, SI16 index, SI16 serial, SI16 mode) {
    sPrivateTradeStartMsg m{};
    m.siPartner = partner.GetCharUnique();
    m.siTradeIndex = index;
    m.siTradeKey = serial;
    m.siMode = mode;
    m.siLevel = static_cast<SI16>(LevelOf(partner));
    FillIdentity(m, partner, true);
    return m;
}

void DoMsg_GAMEMSG_REQUEST_PRIVATETRADE_START(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = TradeSender(server, senderId);
    if (!c) return;
    const auto body = MsgValue<sPrivateTradeAskMsg>(msg, kPacketHeaderSize);
    const auto p = Parties(server, *c, body.siCharUnique);
    // Starting is a request of its own, so the question's tests are made again; a level, a name or
    // the partner's reject setting need not be as it was when the question was sent.
    if (!p || p->other->clTalk.bPrivateTradeReject) return;
    if (LevelOf(*c) < kTradeLevel || LevelOf(*p->other) < kTradeLevel) return;
    if (!HasNameAndAccount(*c) || !HasNameAndAccount(*p->other)) return;
    const SI16 mode = body.siValue;
    // The value field that carries a code in the question carries the session's mode here, and
    // only these two modes open a session.
    if (mode != PRIVATETRADE_MODE_TRADE && mode != PRIVATETRADE_MODE_ENCHANT) return;
    cltPrivateTradeManager* trades = Trades(server);
    SI16 index = 0, serial = 0;
    // Index and serial hold a session only when StartTrade succeeds. On failure nothing is sent to
    // either person.
    if (!trades || !trades->StartTrade(p->mePerson, p->otherPerson, mode, &index, &serial)) return;
    // Sent crosswise: each person receives the other's name, account and level, with the same
    // index and serial.
    SendTo<GAMEMSG_RESPONSE_PRIVATETRADE>(*c, StartMsg(*p->other, index, serial, mode));
    SendTo<GAMEMSG_RESPONSE_PRIVATETRADE>(*p->other, StartMsg(*c, index, serial, mode));
}

void DoMsg_GAMEMSG_REQUEST_PRIVATETRADE_CANCEL(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = TradeSender(server, senderId);
    const auto head = MsgValue<sPrivateTradeSessionHead>(msg, kPacketHeaderSize);
    if (!c || head.siOtherUnique < 1) return;
    cltPrivateTradeManager* trades = Trades(server);
    cltCharManager* chars = MainManager<cltCharManager>(server);
    const SI32 otherId = chars ? chars->CharIdFromUnique(head.siOtherUnique) : 0;
    cltCharServer* other = otherId >= 1 ? GetRequestSender(server, otherId) : nullptr;
    // The partner is looked up here without Parties, which gives nothing for an absent partner.
    // The sender must still be able to leave: his session is ended by his own person ID alone, and
    // only he is told.
    if (!other) {
        if (trades) trades->CancelTradeOfPerson(c->GetPersonID(), head.siIndex, head.siSerial);
        SendEnd(*c);
        return;
    }
    if (other->GetPersonID() < 1) return;
    if (trades) trades->CancelTrade(c->GetPersonID(), other->GetPersonID(), head.siIndex, head.siSerial);
    SendEnd(*c);
    SendEnd(*other);
}

// ---- the offers ----

// The sender and partner of a change request whose session head passes: partner named, index 1
// or more, serial not negative.
struct sChange {
    cltCharServer* c;
    sSession s;
};
std::optional<sChange> ChangeSender(cltServer* server, SI32 senderId, const sPrivateTradeSessionHead& head) {
    cltCharServer* c = TradeSender(server, senderId);
    // Index 0 is no session, but serial 0 is valid. The partner is only known to be named at this
    // point; the handlers look him up with Parties after their own cheaper tests.
    if (!c || head.siOtherUnique < 1 || head.siIndex < 1 || head.siSerial < 0) return std::nullopt;
    return sChange{c, {head.siIndex, head.siSerial}};
}

void DoMsg_GAMEMSG_REQUEST_PRIVATETRADE_ADDITEM(cltServer* server, const UI8* msg, SI32 senderId) {
    const auto body = MsgValue<sPrivateTradeAddItemReq>(msg, kPacketHeaderSize);
    const auto ch = ChangeSender(server, senderId, body.clHead);
    if (!ch || body.siCount < 1 || body.siPos < kFirstTradeSlot || body.siPos > kLastTradeSlot) return;
    if (ch->c->IsTradeServerSlot(body.siPos)) return;
    const auto p = Parties(server, *ch->c, body.clHead.siOtherUnique);
    if (!p) return;
    // Comes before the item itself is tested, so even an item refused below has already withdrawn
    // both acceptances.
    ResetStep(server, *p, ch->s);
    cltSlotGuard guard(server, *ch->c);
    const cltItem& held = guard.Item(body.siPos);
    if (held.siUnique <= 0 || held.GetItemNum() < body.siCount || guard.IsShopHeld(body.siPos)) return;
    // The item sent by the client is only compared with the one in the slot. What enters the
    // session is a copy of the server's record, so a client cannot offer an item it made up.
    if (!body.clItem.IsSame(&held, false) || !IsTradable(guard.Items(), held)) return;
    // the server's own record travels, at the offered count
    cltItem offered = held;
    // A pile may be offered in part: 30 out of 50 travels as the same item with count 30, and the
    // slot itself is not touched yet. An item that cannot pile goes only with count 1.
    if (held.CanPile(guard.Items())) {
        offered.SetItemNum(body.siCount);
    } else {
        if (body.siCount != 1) return;
        offered.SetItemNum(1);
    }
    // Also proves that the manager exists, which the next line relies on.
    if (!IsTradeSession(server, ch->s)) return;
    const SI16 slot = Trades(server)->AddItem(p->mePerson, p->otherPerson, ch->s.siIndex, ch->s.siSerial, offered, body.siPos);
    // A negative slot means the session did not take the item. Otherwise it is the item's place in
    // the offer, which both windows are told.
    if (slot < 0) return;
    sPrivateTradeItemSetMsg out{};
    out.siOwner = ch->c->GetCharUnique();
    out.siIndex = slot;
    out.clItem = offered;
    // One message serves both windows; the owner's char unique in it tells each client whose side
    // changed.
    SendToBoth<GAMEMSG_RESPONSE_PRIVATETRADE_ADDITEM>(*p, out);
}

void DoMsg_GAMEMSG_REQUEST_PRIVATETRADE_DELLIST(cltServer* server, const UI8* msg, SI32 senderId) {
    const auto body = MsgValue<sPrivateTradeDelListReq>(msg, kPacketHeaderSize);
    const auto ch = ChangeSender(server, senderId, body.clHead);
    if (!ch || body.siKind < 0 || body.siKind > 4) return;
    const auto p = Parties(server, *ch->c, body.clHead.siOtherUnique);
    if (!p) return;
    ResetStep(server, *p, ch->s);
    cltPrivateTradeManager* trades = Trades(server);
    // A refusal sends no further message, but the notices of the withdrawn acceptances have
    // already gone out.
    if (!trades || !trades->RemoveEntry(p->mePerson, p->otherPerson, body.siKind, body.siSlot, ch->s.siIndex, ch->s.siSerial))
        return;
    SendToBoth(*p, GAMEMSG_RESPONSE_PRIVATETRADE_DELLIST,
               sPrivateTradeEntryMsg{ch->c->GetCharUnique(), body.siKind, body.siSlot});
}

void DoMsg_GAMEMSG_REQUEST_PRIVATETRADE_DELITEM(cltServer* server, const UI8* msg, SI32 senderId) {
    const auto body = MsgValue<sPrivateTradeDelItemReq>(msg, kPacketHeaderSize);
    const auto ch = ChangeSender(server, senderId, body.clHead);
    if (!ch || body.siSlot < 0 || body.siSlot >= MAX_PRIVATETRADE_ITEM) return;
    const auto p = Parties(server, *ch->c, body.clHead.siOtherUnique);
    if (!p) return;
    ResetStep(server, *p, ch->s);
    cltPrivateTradeManager* trades = Trades(server);
    cltItem inSlot;
    if (!trades || !trades->GetItem(p->mePerson, p->otherPerson, body.siSlot, ch->s.siIndex, ch->s.siSerial, &inSlot)) return;
    // The client must name the item it sees in the slot. If the offer has changed since, the item
    // differs and the newer one is not taken out by mistake.
    if (!inSlot.IsSame(&body.clItem, true)) return;
    if (!trades->RemoveItem(p->mePerson, p->otherPerson, ch->s.siIndex, ch->s.siSerial, body.siSlot)) return;
    // The second field is the slot and the third is 0, while the answer to DELLIST has the kind
    // second and the slot third.
    SendToBoth(*p, GAMEMSG_RESPONSE_PRIVATETRADE_DELITEM, sPrivateTradeEntryMsg{ch->c->GetCharUnique(), body.siSlot, 0});
}

void DoMsg_GAMEMSG_REQUEST_PRIVATETRADE_SETPRICE(cltServer* server, const UI8* msg, SI32 senderId) {
    const auto body = MsgValue<sPrivateTradeMoneyReq>(msg, kPacketHeaderSize);
    const auto ch = ChangeSender(server, senderId, body.clHead);
    if (!ch || body.siMoney < 1 || body.siMoney > server->GetGlobalValue("GV_PrivateTradeMoneyLimit")) return;
    // Nothing is taken here, the person merely has to own the sum now. He may spend it before both
    // accept, so exchange and repair ask HasEnoughMoney again.
    if (MoneyOf(*ch->c) < body.siMoney) return;
    const auto p = Parties(server, *ch->c, body.clHead.siOtherUnique);
    if (!p) return;
    // No trade mode is asked for, unlike with stock, house and horse, because the repair takes its
    // fee from the same money.
    ResetStep(server, *p, ch->s);
    cltPrivateTradeManager* trades = Trades(server);
    if (!trades || !trades->SetMoney(p->mePerson, p->otherPerson, ch->s.siIndex, ch->s.siSerial, body.siMoney)) return;
    sPrivateTradeMoneyMsg out{};
    out.siOwner = ch->c->GetCharUnique();
    out.siMoney = body.siMoney;
    SendToBoth<GAMEMSG_RESPONSE_PRIVATETRADE_ADDPRICE>(*p, out);
}

// The city hall of a village whose stock is offered: present, and not locked (1171 otherwise).
bool StockVillageOpen(cltServer* server, cltCharServer& c, SI32 village) {
    const cltStrInfo* hall = server->GetStrInfo(village, RANKTYPE_CITYHALL);
    // A village without a city hall is refused with no notice; only a locked hall is explained to
    // the person.
    if (!hall) return false;
    if (hall->CityHall()->uiSuccessionState != kLockedHallState) return true;
    // The message carries all 8 bytes; those beyond the copied notice stay zero.
    UI8 body[8] = {};
    const sMsgVillageNotice notice{village, 1, 2};
    std::memcpy(body, &notice, kVillageNoticeBody);
    cltMsg out = SentMsg<GAMEMSG_RESPONSE_VILLAGENOTICE>(body);
    c.SendNetMsg(out);
    return false;
}

void DoMsg_GAMEMSG_REQUEST_PRIVATETRADE_SETSTOCK(cltServer* server, const UI8* msg, SI32 senderId) {
    const auto body = MsgValue<sPrivateTradePairReq>(msg, kPacketHeaderSize);
    const auto ch = ChangeSender(server, senderId, body.clHead);
    if (!ch || body.siVillage < 1 || body.siValue < 1) return;
    const cltVillageManager* villages = MainManager<cltVillageManager>(server);  // the village must exist
    if (!villages || !villages->GetVillage(body.siVillage)) return;
    if (body.siValue > server->GetGlobalValue("GV_PrivateTradeStockLimit")) return;
    const auto p = Parties(server, *ch->c, body.clHead.siOtherUnique);
    // Mode, holdings and city hall are all tested before the reset, so an offer that fails here
    // leaves the acceptances standing, unlike a refused item.
    if (!p || !IsTradeSession(server, ch->s)) return;
    if (Person(*ch->c).clStockAccount.GetStockAmount(body.siVillage) < body.siValue) return;
    if (!StockVillageOpen(server, *ch->c, body.siVillage)) return;
    ResetStep(server, *p, ch->s);
    if (!Trades(server)->SetStock(p->mePerson, p->otherPerson, ch->s.siIndex, ch->s.siSerial, body.siVillage, body.siValue))
        return;
    SendToBoth(*p, GAMEMSG_RESPONSE_PRIVATETRADE_ADDSTOCK,
               sPrivateTradeStockMsg{ch->c->GetCharUnique(), body.siVillage, body.siValue});
}

// The storage is part of the house record, so one horse of a kind that SETHORSE refuses, say kind
// 12, keeps the whole house from being offered.
bool StorageHoldsUntradableHorse(const cltHouseRecord& house) {
    for (const cltHorse& h : house.clStorage.clHorse)
        if (IsUntradableHorseKind(h.siHorseType)) return true;
    return false;
}

void DoMsg_GAMEMSG_REQUEST_PRIVATETRADE_SETHOUSE(cltServer* server, const UI8* msg, SI32 senderId) {
    const auto body = MsgValue<sPrivateTradePairReq>(msg, kPacketHeaderSize);
    const auto ch = ChangeSender(server, senderId, body.clHead);
    if (!ch || LevelOf(*ch->c) < kHouseLevel) return;
    cltHouseManager* houses = Houses(server);
    // The house must stand in the sender's name with the house manager and also in his own rent
    // list; the list entry supplies the contract shown to both. The siValue of the shared pair
    // body is the house index here and a stock amount in SETSTOCK.
    if (!houses || !houses->IsHouseOwner(body.siVillage, ch->c->GetPersonID(), body.siValue)) return;
    const cltRentHouse* entry = Person(*ch->c).clRentHouse.Find(body.siVillage, kHouseUnitKind, body.siValue);
    if (!entry) return;
    const auto p = Parties(server, *ch->c, body.clHead.siOtherUnique);
    if (!p || LevelOf(*p->other) < kHouseLevel || !IsTradeSession(server, ch->s)) return;
    const cltHouseRecord* house = houses->GetHouse(body.siVillage, body.siValue);
    if (!house || StorageHoldsUntradableHorse(*house)) return;
    ResetStep(server, *p, ch->s);
    if (!Trades(server)->SetHouse(p->mePerson, p->otherPerson, ch->s.siIndex, ch->s.siSerial, body.siVillage, body.siValue))
        return;
    sPrivateTradeHouseMsg out{};
    out.siOwner = ch->c->GetCharUnique();
    out.siVillage = body.siVillage;
    out.siHouseIndex = body.siValue;
    out.clContract = entry->clContract;
    SendToBoth<GAMEMSG_RESPONSE_PRIVATETRADE_ADDHOUSE>(*p, out);
}

void DoMsg_GAMEMSG_REQUEST_PRIVATETRADE_SETHORSE(cltServer* server, const UI8* msg, SI32 senderId) {
    const auto body = ReadShort(msg);
    const auto ch = ChangeSender(server, senderId, body.clHead);
    if (!ch || body.siValue < 0 || body.siValue >= MAX_HORSE_PER_PERSON) return;
    const cltHorse* horse = CurrentHorse(*ch->c);
    // Only the current horse can go: the index sent must be the one in use, so a client still
    // showing another horse is refused.
    if (!horse || Person(*ch->c).clHorseInfo.siCurrentHorseIndex != body.siValue) return;
    if (IsUntradableHorseKind(horse->siHorseType)) return;
    const auto p = Parties(server, *ch->c, body.clHead.siOtherUnique);
    if (!p || LevelOf(*ch->c) < kHorseLevel || LevelOf(*p->other) < kHorseLevel || !IsTradeSession(server, ch->s)) return;
    ResetStep(server, *p, ch->s);
    if (!Trades(server)->SetHorse(p->mePerson, p->otherPerson, ch->s.siIndex, ch->s.siSerial, body.siValue, horse)) return;
    sPrivateTradeHorseMsg out{};
    out.siOwner = ch->c->GetCharUnique();
    out.siHorseIndex = body.siValue;
    // Copies the raw record, so uiHorse must not be larger than cltHorse or the copy reads past
    // the horse.
    std::memcpy(out.uiHorse, horse, sizeof out.uiHorse);
    SendToBoth<GAMEMSG_RESPONSE_PRIVATETRADE_ADDHORSE>(*p, out);
}

void DoMsg_GAMEMSG_REQUEST_PRIVATETRADE_CANCELACCEPT(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = TradeSender(server, senderId);
    const auto head = MsgValue<sPrivateTradeSessionHead>(msg, kPacketHeaderSize);
    if (!c) return;
    const auto p = Parties(server, *c, head.siOtherUnique);
    if (p) ResetAccept(server, *p, {head.siIndex, head.siSerial});
}

// ---- acceptance and the exchange ----

// The names of two horses, each bounded by its field.
bool SameHorseName(const cltHorse& a, const cltHorse& b) {
    return std::strncmp(a.szName, b.szName, sizeof a.szName) == 0;
}

// Side A is the person whose accept completed the pair, B his partner, whichever of them began the
// trade. Everything is tested again because offers are not taken from their owners when made. Most
// failures withdraw the acceptances and keep the session, so the two can mend the offer and accept
// again.
void SendExchange(cltServer* server, const sParties& p, sSession s) {
    cltPrivateTradeManager* trades = Trades(server);
    const cltItemManager* items = MainManager<cltItemManager>(server);
    sDBRequest_PrivateTrade r;
    if (!trades->GetSideItems(p.mePerson, p.otherPerson, s.siIndex, s.siSerial, r.clItemA, r.clItemB, r.siPosA, r.siPosB))
        return;
    // room: each set placed whole in the receiver's inventory
    SI32 targetA[MAX_PRIVATETRADE_ITEM] = {}, targetB[MAX_PRIVATETRADE_ITEM] = {};
    // What A gives must fit at B and the other way round. The whole set is placed together, since
    // items that each fit alone may not all fit; the places found go into the request.
    if (!Person(*p.other).clCharItem.CanAddInvAll(items, r.clItemA, MAX_PRIVATETRADE_ITEM, targetA) ||
        !Person(*p.me).clCharItem.CanAddInvAll(items, r.clItemB, MAX_PRIVATETRADE_ITEM, targetB))
        return ResetAccept(server, p, s);
    for (SI32 i = 0; i < MAX_PRIVATETRADE_ITEM; ++i) {
        r.siTargetPosA[i] = static_cast<SI16>(targetA[i]);
        r.siTargetPosB[i] = static_cast<SI16>(targetB[i]);
        // Empty offer slots get 0; the test of the item number stands first so that CanPile is not
        // asked about an empty one.
        r.uiPileA[i] = r.clItemA[i].siUnique > 0 && r.clItemA[i].CanPile(items) ? 1 : 0;
        r.uiPileB[i] = r.clItemB[i].siUnique > 0 && r.clItemB[i].CanPile(items) ? 1 : 0;
    }
    const SI32 idA = p.me->GetId(), idB = p.other->GetId();
    if (!trades->HasEnoughStock(p.mePerson, p.otherPerson, s.siIndex, s.siSerial, idA, idB)) return ResetAccept(server, p, s);
    trades->GetStock(p.mePerson, p.otherPerson, s.siIndex, s.siSerial, &r.siStockVillageA, &r.siStockAmountA,
                     &r.siStockVillageB, &r.siStockAmountB);
    trades->GetHouse(p.mePerson, p.otherPerson, s.siIndex, s.siSerial, &r.siHouseVillageA, &r.siHouseIndexA,
                     &r.siHouseVillageB, &r.siHouseIndexB);
    cltHouseManager* houses = Houses(server);
    // A village of 0 or less means that side offers no house, which passes even without a house
    // manager. Otherwise the giver must still own that house.
    const auto holds = [&](SI32 village, SI32 index, SI32 person) {
        return village <= 0 || (houses && houses->IsHouseOwner(village, person, index));
    };
    if (!holds(r.siHouseVillageA, r.siHouseIndexA, p.mePerson) || !holds(r.siHouseVillageB, r.siHouseIndexB, p.otherPerson))
        return ResetAccept(server, p, s);
    trades->GetHorseIndex(p.mePerson, p.otherPerson, s.siIndex, s.siSerial, &r.siHorseA, &r.siHorseB);
    if (!trades->IsHorseUnchanged(p.mePerson, p.otherPerson, s.siIndex, s.siSerial, idA, idB))
        return ResetAccept(server, p, s);
    // -1 stands for no horse coming in; a place is looked for only when the other side gives one.
    r.siHorseTargetA = r.siHorseTargetB = -1;
    if (r.siHorseA >= 0) {
        // The receiver's own horse is still in its place at this moment, so one he gives in the
        // same trade frees no room for the one coming in.
        r.siHorseTargetA = FreeHorsePlace(*p.other);
        // The giver of a horse must have nothing in section 2 of his inventory, or the acceptances
        // are withdrawn.
        if (Person(*p.me).clCharItem.HasItemInSection2() || r.siHorseTargetA < 0) return ResetAccept(server, p, s);
    }
    if (r.siHorseB >= 0) {
        r.siHorseTargetB = FreeHorsePlace(*p.me);
        if (Person(*p.other).clCharItem.HasItemInSection2() || r.siHorseTargetB < 0) return ResetAccept(server, p, s);
    }
    // The names are compared only when both sides give a horse, as CurrentHorse may be null
    // otherwise. Equal names end the trade for both instead of merely withdrawing the acceptances.
    if (r.siHorseA >= 0 && r.siHorseB >= 0 && SameHorseName(*CurrentHorse(*p.me), *CurrentHorse(*p.other)))
        return EndTrade(server, p, s);
    if (!trades->HasEnoughMoney(p.mePerson, p.otherPerson, s.siIndex, s.siSerial, MoneyOf(*p.me), MoneyOf(*p.other)))
        return ResetAccept(server, p, s);
    for (SI32 i = 0; i < MAX_PRIVATETRADE_ITEM; ++i) {
        if (r.clItemA[i].siUnique > 0 && r.siPosA[i] < kFirstTradeSlot) return;
        if (r.clItemB[i].siUnique > 0 && r.siPosB[i] < kFirstTradeSlot) return;
    }
    // Between offer and acceptance an owner can still move or use up an item, so each offered slot
    // is compared with the inventory once more.
    for (SI32 i = 0; i < MAX_PRIVATETRADE_ITEM; ++i) {
        if ((r.clItemA[i].siUnique > 0 && !OfferStillHeld(server, *p.me, r.clItemA[i], r.siPosA[i])) ||
            (r.clItemB[i].siUnique > 0 && !OfferStillHeld(server, *p.other, r.clItemB[i], r.siPosB[i])))
            return ResetAccept(server, p, s);
    }
    // Stands after the last test that can refuse and ahead of the request to the database.
    cltSlotGuard(server, *p.me).Flush();
    cltSlotGuard(server, *p.other).Flush();
    r.siPersonA = p.mePerson;
    r.siCharUniqueA = static_cast<SI16>(p.me->GetCharUnique());
    r.siMoneyA = trades->GetMoney(p.mePerson, p.otherPerson, s.siIndex, s.siSerial);
    r.siPersonB = p.otherPerson;
    r.siCharUniqueB = static_cast<SI16>(p.other->GetCharUnique());
    r.siMoneyB = trades->GetMoney(p.otherPerson, p.mePerson, s.siIndex, s.siSerial);
    // If the request does not go out, no sent money is noted in the session.
    if (!SendDBRequest(server, 0, &r)) return;
    // the answer carries no money: the persons here follow what went, kept by the first person's side
    if (cltPrivateTradeNode* node = trades->FindTrade(s.siIndex, s.siSerial)) {
        // The session orders its sides in its own way, while A is whoever accepted last. If person
        // 10 is the first side and 20 accepts last, A is 20, so B's money is kept first and A's
        // second.
        const bool meFirst = node->Info().GetFirstSide().siPersonID == p.mePerson;
        node->KeepSentMoney(meFirst ? r.siMoneyA : r.siMoneyB, meFirst ? r.siMoneyB : r.siMoneyA);
    }
}

// The repair: one item of either side, repaired by the other person for its side's money.
void SendRepair(cltServer* server, const sParties& p, sSession s) {
    cltPrivateTradeManager* trades = Trades(server);
    if (!trades->HasEnoughMoney(p.mePerson, p.otherPerson, s.siIndex, s.siSerial, MoneyOf(*p.me), MoneyOf(*p.other)))
        return ResetAccept(server, p, s);
    cltItem itemsA[MAX_PRIVATETRADE_ITEM], itemsB[MAX_PRIVATETRADE_ITEM];
    SI16 posA[MAX_PRIVATETRADE_ITEM] = {}, posB[MAX_PRIVATETRADE_ITEM] = {};
    trades->GetSideItems(p.mePerson, p.otherPerson, s.siIndex, s.siSerial, itemsA, itemsB, posA, posB);
    const cltItemManager* items = MainManager<cltItemManager>(server);
    // Filled by walk with the one item to repair; an owner still null after both walks means that
    // nothing was offered.
    struct {
        cltCharServer* owner = nullptr;
        cltCharServer* repairer = nullptr;
        cltItem item;
        SI32 pos = 0;
        SI64 fee = 0;
    } found;
    // Shared by both walks, so the limit of one item holds for the two sides together: one item on
    // each side brings it to 2 and stops the repair.
    SI32 offered = 0;
    const auto walk = [&](cltCharServer* owner, cltCharServer* repairer, const cltItem* side, const SI16* pos, SI32 ownerPerson,
                          SI32 otherPerson) {
        for (SI32 i = 0; i < MAX_PRIVATETRADE_ITEM; ++i) {
            if (side[i].siUnique <= 0) continue;
            cltSlotGuard guard(server, *owner);
            // The item must still lie in its owner's slot as offered and be of a sealing type. A
            // failure here stops the repair without a notice to either person.
            if (pos[i] < kFirstTradeSlot || !side[i].IsSame(&guard.Item(pos[i]), false) || !side[i].IsSealingType(items))
                return false;
            if (++offered > 1) return false;
            // The owner's ID comes first, so the fee is the money on the side of the item's owner,
            // not the repairer's.
            found = {owner, repairer, side[i], pos[i], trades->GetMoney(ownerPerson, otherPerson, s.siIndex, s.siSerial)};
        }
        return true;
    };
    if (!walk(p.me, p.other, itemsA, posA, p.mePerson, p.otherPerson)) return;
    if (!walk(p.other, p.me, itemsB, posB, p.otherPerson, p.mePerson)) return;
    if (!found.owner) return;
    bool wrongItem = false;
    if (!RepairItem(server, found.repairer->GetId(), found.owner->GetId(), found.pos, found.item, found.fee, &wrongItem))
        return;
    // The repair is complete at this point, so both windows are closed at once. The horse slot is
    // -1 because no horse changed hands; the current horse is sent along if there is one.
    for (cltCharServer* to : {p.me, p.other}) {
        sPrivateTradeEndMsg end{};
        end.siResult = 1;
        end.siHorseSlot = -1;
        if (const cltHorse* horse = CurrentHorse(*to)) std::memcpy(end.uiHorse, horse, sizeof end.uiHorse);
        SendTo<GAMEMSG_RESPONSE_PRIVATETRADE_END>(*to, end);
    }
    // The session is ended here for each person, whereas a successful SendExchange leaves it open
    // after sending its request.
    trades->EndTrade(p.mePerson);
    trades->EndTrade(p.otherPerson);
}

void DoMsg_GAMEMSG_REQUEST_PRIVATETRADE_ACCEPT(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = TradeSender(server, senderId);
    const auto body = ReadShort(msg);
    if (!c) return;
    const auto p = Parties(server, *c, body.clHead.siOtherUnique);
    if (!p) return;
    const sSession s{body.clHead.siIndex, body.clHead.siSerial};
    cltPrivateTradeManager* trades = Trades(server);
    if (!trades) return;
    // A false answer does more than refuse the accept: it ends the trade for both persons.
    if (!trades->IsAcceptTimeOver(p->mePerson, p->otherPerson, s.siIndex, s.siSerial)) return EndTrade(server, *p, s);
    // The accept must carry the counter of the offer it was given for; one sent before the latest
    // change is dropped, and the person has to accept again.
    if (!trades->IsSameChangeCount(p->mePerson, p->otherPerson, s.siIndex, s.siSerial, body.siValue)) return;
    SI32 villageA = 0, amountA = 0, villageB = 0, amountB = 0;
    if (!trades->GetStock(p->mePerson, p->otherPerson, s.siIndex, s.siSerial, &villageA, &amountA, &villageB, &amountB))
        return ResetAccept(server, *p, s);
    // With this switch on, stock of village 1 cannot change hands, whichever side offers it.
    if (server->IsCountrySwitch(Switch_TutorialVillage) && (villageA == 1 || villageB == 1)) return ResetAccept(server, *p, s);
    // Only the stock the sender would receive is tested; the partner's own accept tests the other
    // side, since A and B are then swapped. The hall is looked up first because StockVillageOpen
    // also refuses a missing hall, which must not stop an accept.
    if (villageB > 0 && server->GetStrInfo(villageB, RANKTYPE_CITYHALL) && !StockVillageOpen(server, *c, villageB)) return;
    SendFlag<GAMEMSG_RESPONSE_PRIVATETRADE_ACCEPT>(*c);
    SendFlag<GAMEMSG_RESPONSE_PRIVATETRADE_OTHERACCEPT>(*p->other);
    trades->Accept(p->mePerson, p->otherPerson, s.siIndex, s.siSerial);
    // An accept moves the counter too, so the partner's accept has to carry the value as it stands
    // after this one.
    trades->IncreaseChangeCount(p->mePerson, p->otherPerson, s.siIndex, s.siSerial);
    // The first accept stops here. The second carries on in the same request, which makes its
    // sender side A.
    if (!trades->IsBothAccepted(p->mePerson, p->otherPerson, s.siIndex, s.siSerial)) return;
    const cltPrivateTradeNode* node = trades->FindTrade(s.siIndex, s.siSerial);
    if (!node) return;
    if (node->GetMode() == PRIVATETRADE_MODE_TRADE)
        SendExchange(server, *p, s);
    else
        SendRepair(server, *p, s);
}

// ---- the rent renewal ----

void DoMsg_GAMEMSG_REQUEST_HOUSEUNIT_EXTENDCONTRACT(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    const auto body = MsgValue<sHouseExtendContractReq>(msg, kPacketHeaderSize);
    // The village comes from the server's own knowledge of the sender, not from the body, so a
    // renewal cannot name another village.
    const SI32 village = RequestSenderVillage(server, *c);
    if (village < 1 || body.siUnitKind != kHouseUnitKind) return;
    cltHouseManager* houses = Houses(server);
    if (!houses || !houses->IsHouseOwner(village, c->GetPersonID(), body.siHouseIndex)) return;
    cltHouseUnit* unit = houses->GetHouseUnit(village);
    if (!unit) return;
    const cltRentContract& terms = unit->House()->clContract;
    // The client sends back the terms it was shown. If it saw a fee of 500 and the village now
    // asks 600, the renewal is dropped rather than made at either price.
    if (body.clContract.siRentFee != terms.siRentFee || body.clContract.siRentPeriod != terms.siRentPeriod) return;
    cltRentContract renewed = body.clContract;
    // Fee and period have just been matched; the date is the server's, whatever date the client
    // sent.
    renewed.clDate = server->clDate;
    const sDBRequest_ExtendRentContract r(static_cast<UI16>(c->GetId()), c->GetPersonID(), village, kHouseUnitKind,
                                          body.siHouseIndex, renewed);
    SendDBRequest(server, 0, &r);
    server->AddMoneyCount(kRentMoneyKind, renewed.siRentFee);
}

// Each size must cover what its handler reads from the body. The two short requests give kBodySize
// instead of sizeof, because their struct may be padded beyond the 10 bytes sent.
const sServerRequestRow kRows[] = {
    {GAMEMSG_REQUEST_PRIVATETRADE, "DoMsg_GAMEMSG_REQUEST_PRIVATETRADE_START", &DoMsg_GAMEMSG_REQUEST_PRIVATETRADE_START,
     sizeof(sPrivateTradeAskMsg)},
    {GAMEMSG_REQUEST_PRIVATETRADE_ASK, "DoMsg_GAMEMSG_REQUEST_PRIVATETRADE_ASK", &DoMsg_GAMEMSG_REQUEST_PRIVATETRADE_ASK,
     sizeof(sPrivateTradeAskMsg)},
    {GAMEMSG_REQUEST_PRIVATETRADE_CANCEL, "DoMsg_GAMEMSG_REQUEST_PRIVATETRADE_CANCEL",
     &DoMsg_GAMEMSG_REQUEST_PRIVATETRADE_CANCEL, sizeof(sPrivateTradeSessionHead)},
    {GAMEMSG_REQUEST_PRIVATETRADE_ADDITEM, "DoMsg_GAMEMSG_REQUEST_PRIVATETRADE_ADDITEM",
     &DoMsg_GAMEMSG_REQUEST_PRIVATETRADE_ADDITEM, sizeof(sPrivateTradeAddItemReq)},
    {GAMEMSG_REQUEST_PRIVATETRADE_DELLIST, "DoMsg_GAMEMSG_REQUEST_PRIVATETRADE_DELLIST",
     &DoMsg_GAMEMSG_REQUEST_PRIVATETRADE_DELLIST, sizeof(sPrivateTradeDelListReq)},
    {GAMEMSG_REQUEST_PRIVATETRADE_DELITEM, "DoMsg_GAMEMSG_REQUEST_PRIVATETRADE_DELITEM",
     &DoMsg_GAMEMSG_REQUEST_PRIVATETRADE_DELITEM, sizeof(sPrivateTradeDelItemReq)},
    {GAMEMSG_REQUEST_PRIVATETRADE_SETPRICE, "DoMsg_GAMEMSG_REQUEST_PRIVATETRADE_SETPRICE",
     &DoMsg_GAMEMSG_REQUEST_PRIVATETRADE_SETPRICE, sizeof(sPrivateTradeMoneyReq)},
    {GAMEMSG_REQUEST_PRIVATETRADE_SETSTOCK, "DoMsg_GAMEMSG_REQUEST_PRIVATETRADE_SETSTOCK",
     &DoMsg_GAMEMSG_REQUEST_PRIVATETRADE_SETSTOCK, sizeof(sPrivateTradePairReq)},
    {GAMEMSG_REQUEST_PRIVATETRADE_SETHOUSE, "DoMsg_GAMEMSG_REQUEST_PRIVATETRADE_SETHOUSE",
     &DoMsg_GAMEMSG_REQUEST_PRIVATETRADE_SETHOUSE, sizeof(sPrivateTradePairReq)},
    {GAMEMSG_REQUEST_PRIVATETRADE_SETHORSE, "DoMsg_GAMEMSG_REQUEST_PRIVATETRADE_SETHORSE",
     &DoMsg_GAMEMSG_REQUEST_PRIVATETRADE_SETHORSE, sPrivateTradeShortReq::kBodySize},
    {GAMEMSG_REQUEST_PRIVATETRADE_ACCEPT, "DoMsg_GAMEMSG_REQUEST_PRIVATETRADE_ACCEPT",
     &DoMsg_GAMEMSG_REQUEST_PRIVATETRADE_ACCEPT, sPrivateTradeShortReq::kBodySize},
    {GAMEMSG_REQUEST_PRIVATETRADE_CANCELACCEPT, "DoMsg_GAMEMSG_REQUEST_PRIVATETRADE_CANCELACCEPT",
     &DoMsg_GAMEMSG_REQUEST_PRIVATETRADE_CANCELACCEPT, sizeof(sPrivateTradeSessionHead)},
    {MSG_HOUSE_RENT, "DoMsg_GAMEMSG_REQUEST_HOUSEUNIT_EXTENDCONTRACT", &DoMsg_GAMEMSG_REQUEST_HOUSEUNIT_EXTENDCONTRACT,
     sizeof(sHouseExtendContractReq)},
};

}  // namespace

// Refuses kinds 6, 9 and 12 to 19 with both ends included, so 11 and 20 can be traded. It decides
// both for a horse offered directly and for horses stored in an offered house.
bool IsUntradableHorseKind(SI32 kind) { return kind == 6 || kind == 9 || (kind >= 12 && kind <= 19); }

// The table has static lifetime, so its rows stay valid for as long as the program runs.
ServerRequestRows PrivateTradeRequestRows() { return kRows; }
