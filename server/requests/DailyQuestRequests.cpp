/*
 * Serves three kinds of daily quest: listing a board, taking a quest, showing the running one and
 * giving it up. Each handler first finds the sender's character and ends without an answer when a
 * test fails. Taking a quest finds the asked entry on the server's own board by number and serial,
 * takes the quest's terms from there and sends them to the database as an add request. Hunting and
 * making quests pass through PayForQuest before that request; fee quests carry their fee inside
 * it. The row table at the end ties message types to handlers.
 */
#include "server/requests/DailyQuestRequests.h"

#include <algorithm>
#include <cstring>

#include "NLib/Managers.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltItemPrice.h"
#include "common/protocol/DbMsg0000Person.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/DbMsg1100Money.h"
#include "common/protocol/DbMsg5100DailyQuest.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltDailyQuestBoards.h"
#include "platform/Random.h"
#include "server/core/ServerApi.h"
#include "server/requests/RequestConventions.h"
#include "server/requests/VillagePostRequests.h"

namespace {

// The three kinds: 0 the fee board, 1 the hunting board, 2 the making board.
constexpr SI32 kFeeKind = 0, kHuntKind = 1, kMakeKind = 2;
constexpr SI32 kFeeShareMoneyKind = 1;
// Indexed by kind. PayForQuest runs for kinds 1 and 2, so the 0 in front only keeps the index
// aligned.
constexpr SI16 kTicketReason[3] = {0, 8, 9};
constexpr SI16 kFeeShareReason = 36;
// Last item position, inclusive, from which PayForQuest accepts a ticket; the first is
// PERSONITEM_INV0.
constexpr SI32 kLastTicketSlot = 78;
constexpr SI32 kMaxRewardCount = 60;
// Hunting money grows by a tenth of the base sum for each level above this one: level 85 gets the
// base once, level 95 twice.
constexpr SI32 kLevelBase = 75;
// Reward items whose count is drawn, 3 to 10.
constexpr SI16 kDrawnCountItems[] = {5380, 6140, 7175};

// The argument stays 32 bits wide, so a large unique is compared whole and cannot match a table
// entry by losing its upper bits.
bool IsDrawnCountItem(SI32 unique) {
    return std::find(std::begin(kDrawnCountItems), std::end(kDrawnCountItems), unique) != std::end(kDrawnCountItems);
}

// The running quest's first 16 bits: above 0 while one runs.
bool HasRunningQuest(cltCharServer& c, SI32 n) {
    // The record is raw bytes whose layout depends on the kind, so the lead is copied out instead
    // of read through a cast pointer. The record must not be null; Taker tests that first.
    SI16 lead = 0;
    std::memcpy(&lead, c.DailyQuestRecord(n), sizeof lead);
    return lead > 0;
}

// A sender with a person; with running, only one whose quest of the kind runs (or, false, none).
cltCharServer* Taker(cltServer* server, SI32 senderId, SI32 n, bool running) {
    // The order of the tests matters: HasRunningQuest dereferences the character and reads its
    // record, so both null tests come before it. Selecting passes false, which keeps a person to
    // one running quest of each kind; situation and giving up pass true.
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c || !c->DailyQuestRecord(n) || HasRunningQuest(*c, n) != running) return nullptr;
    return c;
}

// Gives 0 when the item manager, its price table or the item's entry is missing, so callers need
// only one test for an item without a price.
SI64 PriceOf(cltServer* server, SI32 unique) {
    const cltItemManager* items = MainManager<cltItemManager>(server);
    const cltItemPriceEntry* e = items && items->pclItemPrice ? items->pclItemPrice->GetEntry(unique) : nullptr;
    return e ? e->siPrice : 0;
}

// ---- the fee board ----

// A board's whole list, as stored, to the sender.
template <class Board>
void SendBoard(cltServer* server, SI32 senderId, UI16 answerType, size_t (Board::*copy)(void*) const) {
    // The board type and its copy method are parameters because the fee and making boards name
    // that method differently. The buffer is exactly kListBytes long, and the copy method must
    // fill no more than that.
    cltCharServer* c = PassRequestTests(server, senderId, {});
    const Board* board = MainManager<Board>(server);
    if (!c || !board) return;
    UI8 body[Board::kListBytes];
    (board->*copy)(body);
    cltMsg answer(answerType, sizeof body, body);
    c->SendNetMsg(answer);
}

void DoMsg_GAMEMSG_REQUEST_DAILYQUEST_LIST(cltServer* server, const UI8*, SI32 senderId) {
    SendBoard(server, senderId, GAMEMSG_RESPONSE_DAILYQUEST_LIST, &cltFeeDailyQuestBoard::CopyAll);
}

// Compares the terms of two entries, leaving out slot and serial, which the lookup has already
// used. A request made from an outdated list is refused when any of these terms differs.
bool SameQuest(const sFeeDailyQuestEntry& a, const sFeeDailyQuestEntry& b) {
    return a.siKind == b.siKind && a.siCount == b.siCount && a.siItemUnique == b.siItemUnique &&
           a.siItemCount == b.siItemCount && a.siItemValue == b.siItemValue && a.siMoney == b.siMoney &&
           a.siFee == b.siFee && a.siTimeLimit == b.siTimeLimit && a.siZero44 == b.siZero44;
}

void DoMsg_GAMEMSG_REQUEST_DAILYQUEST_SELECT(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Taker(server, senderId, kFeeKind, false);
    cltFeeDailyQuestBoard* board = MainManager<cltFeeDailyQuestBoard>(server);
    if (!c || !board) return;
    const sFeeDailyQuestEntry asked = MsgPrefix<sFeeDailyQuestEntry>(msg, kPacketHeaderSize);
    // This value follows the entry in the message and goes into the database request as it came.
    const SI32 value = MsgValue<SI32>(msg, kPacketHeaderSize + sizeof(sFeeDailyQuestEntry));
    SI32 index = -1;
    const sFeeDailyQuestEntry* entry = board->Find(asked.siSlot, asked.siSerial, &index);
    if (!entry || entry->siKind == 0 || !SameQuest(*entry, asked)) return;
    // The fee is only compared with the money here; the amount itself travels in the add request.
    if (entry->siFee > c->GetPersonInfo()->clIP.siMoney) return;
    // Find returns a pointer, so the terms are copied before Take works on the board; the request
    // below then does not depend on what Take leaves in that entry.
    const sFeeDailyQuestEntry taken = *entry;
    board->Take(index, taken.siKind, taken.siCount, taken.siItemUnique, taken.siItemCount, taken.siItemValue,
                taken.siMoney, taken.siFee, taken.siTimeLimit, server->CurrentClock);

    sDBRequest_DailyQuestAdd r{};
    InitDBCharRequest(&r, DBMSG_REQUEST_DAILYQUEST_ADD, index);
    r.siPersonID = c->GetPersonID();
    r.siCharID = senderId;
    r.siMonsterKind = taken.siKind;
    r.siMonsterNum = taken.siCount;
    r.siRewardItemUnique = taken.siItemUnique;
    r.siRewardItemNum = taken.siItemCount;
    // Copied as bytes over the full size of the source, so the request must keep that much room
    // starting at siRewardValue1. The same holds for siFeeLow below.
    std::memcpy(&r.siRewardValue1, &taken.siItemValue, sizeof taken.siItemValue);
    r.siQuestValue = taken.siMoney;
    std::memcpy(&r.siFeeLow, &taken.siFee, sizeof taken.siFee);
    r.siSeconds = r.siSeconds2 = taken.siTimeLimit;
    r.siVillage = RequestSenderVillage(server, *c);
    r.siOne = 1;
    // Five percent in whole numbers, rounded down: a fee of 1000 gives 50, a fee of 19 gives 0.
    r.siFeeShare = taken.siFee * 5 / 100;
    r.siValue = value;
    // The money count and the statistics grow only after the request has been sent, so a failed
    // send is not counted.
    if (!SendDBRequest(server, 0, &r)) return;
    server->AddMoneyCount(kFeeShareMoneyKind, r.siFeeShare);
    ++server->clServerStatistics.siDailyQuestsTaken;
}

// ---- the running quest and giving it up, every kind ----

void SendSituation(cltServer* server, SI32 senderId, SI32 n, UI16 answerType) {
    cltCharServer* c = Taker(server, senderId, n, true);
    if (!c) return;
    // The record's size differs by kind, so size and record must be picked with the same n.
    cltMsg answer(answerType, kDailyQuestRecordSize[n], c->DailyQuestRecord(n));
    c->SendNetMsg(answer);
}

void GiveUp(cltServer* server, SI32 senderId, SI32 n) {
    cltCharServer* c = Taker(server, senderId, n, true);
    // one end request waits for its answer at a time
    if (!c || c->bDailyQuestPending[n]) return;
    c->GiveUpDailyQuest(n);
}

void DoMsg_GAMEMSG_REQUEST_DAILYQUEST_SITUATION(cltServer* s, const UI8*, SI32 id) {
    SendSituation(s, id, kFeeKind, GAMEMSG_RESPONSE_DAILYQUEST_INFO);
}
void DoMsg_GAMEMSG_REQUEST_DAILYQUEST2_SITUATION(cltServer* s, const UI8*, SI32 id) {
    SendSituation(s, id, kHuntKind, GAMEMSG_RESPONSE_DAILYQUEST2_INFO);
}
void DoMsg_GAMEMSG_REQUEST_DAILYQUEST3_SITUATION(cltServer* s, const UI8*, SI32 id) {
    SendSituation(s, id, kMakeKind, GAMEMSG_RESPONSE_DAILYQUEST3_INFO);
}
void DoMsg_GAMEMSG_REQUEST_DAILYQUEST_END(cltServer* s, const UI8*, SI32 id) { GiveUp(s, id, kFeeKind); }
void DoMsg_GAMEMSG_REQUEST_DAILYQUEST2_END(cltServer* s, const UI8*, SI32 id) { GiveUp(s, id, kHuntKind); }
void DoMsg_GAMEMSG_REQUEST_DAILYQUEST3_END(cltServer* s, const UI8*, SI32 id) { GiveUp(s, id, kMakeKind); }

// ---- the hunting and the making board ----

// The hunting board's entry as the taker at the level sees it: money by the level, the reward item's
// count by its price, and a hundredth of the money as experience. Entries without a kind or whose
// reward item has no price stay as stored.
void ScaleForLevel(cltServer* server, sDailyQuestBoardEntry& e, SI32 level) {
    // Works on the caller's copy, and once only: siLevel goes in as a factor and comes out as the
    // money, so a second call would scale the money again. Example: count 50, level 80, taker at
    // level 100, item price 1000. 50 * 80 * 130 / 100 is 5200, times 2.5 is 13000 money; the item
    // count is 52000 / 10000, cut to 5, and the experience is 130.
    if (e.siKind == 0) return;
    const SI64 price = PriceOf(server, e.siRewardUnique);
    // Also keeps the division by the price below from dividing by zero.
    if (price <= 0) return;
    // The float tenth is slightly above 0.1, so a product that should be whole, such as 13000, is
    // not cut down to one less.
    const long double m = static_cast<long double>(level - kLevelBase) * static_cast<long double>(0.1f);
    SI64 money = static_cast<SI64>(e.siCount) * e.siLevel * 130 / 100;
    money = static_cast<SI64>(money * m);
    if (IsDrawnCountItem(e.siRewardUnique)) {
        // Drawn anew at each call, so a list and a later selection can differ; the select handler
        // deals with that.
        e.siRewardCount = static_cast<SI16>(platform::GameRand() % 8 + 3);
    } else {
        // Clamped to 1 to 60 before narrowing, so a costly item still gives one and the result
        // fits 16 bits.
        e.siRewardCount = static_cast<SI16>(std::clamp<SI64>(money * 4 / (price * 10), 1, kMaxRewardCount));
    }
    e.siLevel = static_cast<SI32>(money);
    e.siZero48 = static_cast<SI32>(money / 100);
}

void DoMsg_GAMEMSG_REQUEST_DAILYQUEST2_LIST(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    const cltDailyQuestBoard* board = MainManager<cltDailyQuestBoard>(server);
    if (!c || !board) return;
    sDailyQuestBoardEntry list[cltDailyQuestBoard::kEntries];
    // The list is a local copy, so scaling it for this taker leaves the board as it is for others.
    board->GetList(list);
    for (sDailyQuestBoardEntry& e : list) ScaleForLevel(server, e, c->GetLevel());
    cltMsg answer = SentMsg<GAMEMSG_RESPONSE_DAILYQUEST2_LIST>(list);
    c->SendNetMsg(answer);
}

// Making quests are sent as stored, with no scaling by level, so the select handler can use the
// board's entry directly.
void DoMsg_GAMEMSG_REQUEST_DAILYQUEST3_LIST(cltServer* server, const UI8*, SI32 senderId) {
    SendBoard(server, senderId, GAMEMSG_RESPONSE_DAILYQUEST3_LIST, &cltDailyQuest2Board::GetList);
}

// What taking a hunting or making quest costs and uses, before its record goes: the ticket when one
// is held, and the fee share, charged to the taker and paid to the village he stands in. The fee
// share; -1 when the quest cannot be taken. A double quest asks for the ticket.
SI64 PayForQuest(cltServer* server, cltCharServer& c, SI32 n, bool doubled, SI32 village) {
    // A tenth of the hunting ticket's price, for both kinds: a price of 500 gives 50, a price of 5
    // gives 0. All the refusals come before the first request below, so a refused quest uses no
    // ticket and no money.
    const SI64 feeShare = static_cast<SI64>(static_cast<double>(PriceOf(server, kDailyQuest2Ticket)) * 0.1);
    if (PriceOf(server, kDailyQuest2Ticket) <= 0 || feeShare > c.GetPersonInfo()->clIP.siMoney) return -1;
    const SI16 ticket = n == kHuntKind ? kDailyQuest2Ticket : kDailyQuest3Ticket;
    const cltPItemInfo& items = c.GetPersonInfo()->clCharItem;
    const SI32 pos = items.FindItemPos(ticket);
    const bool hasTicket = pos >= PERSONITEM_INV0 && pos <= kLastTicketSlot && items.clItem[pos].siItemNum > 0;
    if (doubled && !hasTicket) return -1;
    if (hasTicket) {
        // A copy with the count set to 1, so the request names one ticket and not the whole stack.
        // The character's own items are not changed here.
        cltItem used = items.clItem[pos];
        used.siItemNum = 1;
        const sDBRequest_UseItem use(static_cast<UI16>(c.GetId()), c.GetPersonID(), static_cast<SI16>(pos), used,
                                     kTicketReason[n]);
        SendDBRequest(server, 0, &use);
    }
    if (feeShare > 0) {
        // Charging is a negative change of money. It is left out for a share of 0, while the
        // village's message below goes out even then.
        const sDBRequest_ChangeMoney pay(c.GetPersonID(), static_cast<SI16>(c.GetId()), kFeeShareReason, -feeShare);
        SendDBRequest(server, 0, &pay);
    }
    sMsgCharValue share;
    share.Init(1, 0, village, feeShare);
    SendDBRequest(server, 0, &share);
    return feeShare;
}

// The closing part shared by the hunting and making add requests. Both time fields start at the
// same limit, and the rest of the tail is zero.
sDailyQuestTakeTail TakeTail(SI32 seconds, SI32 village, SI64 feeShare, SI32 rewardMode, bool doubled) {
    sDailyQuestTakeTail t{};
    t.siSeconds = t.siSeconds2 = seconds;
    t.siVillage = village;
    t.siOne = 1;
    t.siFeeShare = feeShare;
    t.siRewardMode = rewardMode;
    t.siDouble = doubled ? 1 : 0;
    return t;
}

void DoMsg_GAMEMSG_REQUEST_DAILYQUEST2_SELECT(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Taker(server, senderId, kHuntKind, false);
    cltDailyQuestBoard* board = MainManager<cltDailyQuestBoard>(server);
    if (!c || !board) return;
    const sDailyQuest2Accept body = MsgPrefix<sDailyQuest2Accept>(msg, kPacketHeaderSize);
    // Number and serial lie inside a byte field of the offer, so they are copied out by offset:
    // bytes 0 and 2 here, bytes 1 and 3 in the making offer.
    SI16 number = 0, serial = 0;
    std::memcpy(&number, body.clOffer.uiServer0, sizeof number);
    std::memcpy(&serial, body.clOffer.uiServer0 + 2, sizeof serial);
    SI32 index = -1;
    const sDailyQuestBoardEntry* found = board->Find(number, serial, &index);
    // uiHidden chooses the quest's size: 0 is single, 1 is double, and anything higher is refused.
    if (!found || found->siKind == 0 || body.clOffer.uiHidden > 1) return;
    // the quest as the list showed it to this taker; a drawn count the list gave is kept
    sDailyQuestBoardEntry q = *found;
    ScaleForLevel(server, q, c->GetLevel());
    // ScaleForLevel has just drawn a new count, which may not be the one the taker saw. The
    // offer's count replaces it when it lies within 3 to 10; otherwise the new draw stays.
    if (IsDrawnCountItem(q.siRewardUnique) && body.clOffer.uiRewardItemNum >= 3 && body.clOffer.uiRewardItemNum <= 10)
        q.siRewardCount = static_cast<SI16>(body.clOffer.uiRewardItemNum);
    const bool doubled = body.clOffer.uiHidden == 1;
    const SI32 village = RequestSenderVillage(server, *c);
    const SI64 feeShare = PayForQuest(server, *c, kHuntKind, doubled, village);
    // Nothing after this point may refuse the quest, since the ticket and fee requests have
    // already been sent.
    if (feeShare < 0) return;
    const SI32 twice = doubled ? 2 : 1;
    sDBRequest_DailyQuest2Add r{};
    InitDBCharRequest(&r, DBMSG_REQUEST_DAILYQUEST2_ADD, index);
    r.siPersonID = c->GetPersonID();
    r.siCharID = senderId;
    r.siMonsterKind = q.siKind;
    // Doubling applies to work and reward alike: 50 to hunt for 5 items and 13000 money becomes
    // 100 for 10 items and 26000.
    r.siMonsterNum = static_cast<SI16>(q.siCount * twice);
    r.siRewardItemUnique = q.siRewardUnique;
    r.siRewardItemNum = static_cast<SI16>(q.siRewardCount * twice);
    r.siValue16 = q.siValueA;
    r.siValue20 = q.siValueB;
    // After scaling, siLevel holds the reward money, not a level.
    r.siRewardMoney = q.siLevel * twice;
    r.siValue32 = q.siZero32;
    r.siValue36 = q.siZero36;
    r.clTail = TakeTail(q.siTimeLimit, village, feeShare, body.siRewardMode, doubled);
    SendDBRequest(server, 0, &r);
}

void DoMsg_GAMEMSG_REQUEST_DAILYQUEST3_SELECT(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Taker(server, senderId, kMakeKind, false);
    cltDailyQuest2Board* board = MainManager<cltDailyQuest2Board>(server);
    if (!c || !board) return;
    const sDailyQuest3Accept body = MsgPrefix<sDailyQuest3Accept>(msg, kPacketHeaderSize);
    SI16 number = 0, serial = 0;
    std::memcpy(&number, body.clOffer.uiServer1 + 1, sizeof number);
    std::memcpy(&serial, body.clOffer.uiServer1 + 3, sizeof serial);
    SI32 index = -1;
    const sDailyQuest2BoardEntry* found = board->Find(number, serial, &index);
    if (!found || found->siItem == 0 || body.clOffer.uiHidden > 1) return;
    const sDailyQuest2BoardEntry q = *found;
    const bool doubled = body.clOffer.uiHidden == 1;
    const SI32 village = RequestSenderVillage(server, *c);
    const SI64 feeShare = PayForQuest(server, *c, kMakeKind, doubled, village);
    if (feeShare < 0) return;
    sDBRequest_DailyQuest3Add r{};
    InitDBCharRequest(&r, DBMSG_REQUEST_DAILYQUEST3_ADD, index);
    r.siPersonID = c->GetPersonID();
    r.siCharID = senderId;
    r.siItemUnique = q.siItem;
    // Unlike in the hunting quest, doubling does not raise the work: the count asked becomes 1
    // whatever the board says, while reward count and experience double. A count of 5 with rewards
    // 2 and 300 becomes 1 with 4 and 600.
    r.siItemNum = doubled ? 1 : q.siCount;
    r.siRewardItemUnique = q.siRewardUnique;
    r.siRewardItemNum = static_cast<SI16>(q.siRewardCount * (doubled ? 2 : 1));
    r.siRewardExp = q.siRewardValue * (doubled ? 2 : 1);
    r.siValue24 = q.siZero24;
    r.siValue28 = q.siZero28;
    r.clTail = TakeTail(q.siTimeLimit, village, feeShare, body.siRewardMode, doubled);
    SendDBRequest(server, 0, &r);
}

// Type and name are separate arguments because they can differ: the GIVEUP types are served by
// handlers named END. The size is 0 for requests whose handler reads nothing from the message.
#define ROW(type, name, size) {type, "DoMsg_GAMEMSG_REQUEST_" #name, &DoMsg_GAMEMSG_REQUEST_##name, size}
const sServerRequestRow kRows[] = {
    ROW(GAMEMSG_REQUEST_DAILYQUEST_LIST, DAILYQUEST_LIST, 0),
    ROW(GAMEMSG_REQUEST_DAILYQUEST_SELECT, DAILYQUEST_SELECT, sizeof(sFeeDailyQuestEntry)),
    ROW(GAMEMSG_REQUEST_DAILYQUEST_SITUATION, DAILYQUEST_SITUATION, 0),
    ROW(GAMEMSG_REQUEST_DAILYQUEST_GIVEUP, DAILYQUEST_END, 0),
    ROW(GAMEMSG_REQUEST_DAILYQUEST2_LIST, DAILYQUEST2_LIST, 0),
    ROW(GAMEMSG_REQUEST_DAILYQUEST2_SELECT, DAILYQUEST2_SELECT, sizeof(sDailyQuest2Offer)),
    ROW(GAMEMSG_REQUEST_DAILYQUEST2_SITUATION, DAILYQUEST2_SITUATION, 0),
    ROW(GAMEMSG_REQUEST_DAILYQUEST2_GIVEUP, DAILYQUEST2_END, 0),
    ROW(GAMEMSG_REQUEST_DAILYQUEST3_LIST, DAILYQUEST3_LIST, 0),
    ROW(GAMEMSG_REQUEST_DAILYQUEST3_SELECT, DAILYQUEST3_SELECT, sizeof(sDailyQuest3Offer)),
    ROW(GAMEMSG_REQUEST_DAILYQUEST3_SITUATION, DAILYQUEST3_SITUATION, 0),
    ROW(GAMEMSG_REQUEST_DAILYQUEST3_GIVEUP, DAILYQUEST3_END, 0),
};
#undef ROW

}  // namespace

// The table has static storage, so its rows stay valid for as long as the server runs.
ServerRequestRows DailyQuestRequestRows() { return kRows; }
