/*
 * Runs three paid draws: a buff lottery, a monster look draw and a prize draw. The lottery draws,
 * answers and grants in a single request. The other two take two steps: a start stores the result
 * on the character without charging, and a later accept must name that same result before it is
 * granted, paid and cleared, while a cancel just clears it. Prices come from tables indexed by the
 * item manager's price rate. Buffs, their removal and money all go out as requests, so the
 * person's record is not changed directly by the code here.
 */
#include "server/requests/DrawRequests.h"

#include <cstring>
#include <vector>

#include "NLib/Managers.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0000Person.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/DbMsg9000PVPLeague.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/protocol/Msg8100BoxBodies.h"
#include "common/protocol/Msg8100BoxRequests.h"
#include "common/protocol/SentBodies.h"
#include "common/records/RandomPicks.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/EventTimeQueries.h"
#include "platform/Random.h"
#include "server/core/ServerApi.h"
#include "server/requests/RequestConventions.h"
#include "server/requests/VillagePostRequests.h"

namespace {

// The look is an ordinary buff whose power holds the kind shown, which is why WornKind reads a
// power and the draws pass a kind as one.
constexpr SI16 kLookBuf = 30;
// The lottery and the prize draw find the buff they gave earlier by these types and replace it, so
// the two values must stay distinct.
constexpr SI16 kLotteryBufType = 1, kMonsterBufType = 0, kPrizeBufType = 2;
constexpr SI32 kBufHours = 24;
constexpr SI16 kLotteryMoneyReason = 30, kDrawMoneyReason = 32;
constexpr SI32 kLotteryMoneyKind = 15, kMonsterMoneyKind = 17, kPrizeMoneyKind = 18;
// The item shares the value column of the lottery table with the buff kinds, so its number must
// never equal one of them.
constexpr SI32 kLotteryItem = 13002, kLotteryItemReason = 43, kMonsterItemReason = 40, kPrizeItemReason = 46;
constexpr SI32 kLotteryNoticeReason = 6, kMonsterNoticeReason = 5;
constexpr SI32 kManyPrize = 3770;
constexpr SI16 kGameMasterLevel = 100;
constexpr SI32 kItemBelow = 10001;  // a claimed value from here on is an item
constexpr char kChristmas[] = "ChristmasEvent";

// The bound is exclusive: an index equal to it belongs to the next band.
struct sBand {
    SI32 siBelow;
    SI64 siCost;
};
// An index of 99 costs 100,000, 100 already costs 200,000, and from 3000 on the top cost applies.
constexpr sBand kMonsterCosts[] = {{100, 100000}, {300, 200000}, {700, 500000}, {1000, 1000000}, {2000, 1500000},
                                   {3000, 2000000}};
constexpr SI64 kMonsterTopCost = 3000000;
constexpr sBand kPrizeCosts[] = {{100, 500000},     {300, 1000000},    {700, 1500000},    {1000, 2000000},
                                 {1450, 2500000},   {1750, 3000000},   {2050, 3500000},   {2350, 4000000},
                                 {3000, 4500000},   {4000, 5000000},   {5500, 7500000},   {8500, 12000000},
                                 {14500, 20000000}, {25500, 38000000}, {33500, 50000000}};
constexpr SI64 kPrizeTopCost = 70000000;

// N is deduced from the array, so tables of any length fit. Bounds must rise, since the first one
// above the index decides: in the prize table 700 is not below 700 and falls to the band of 1000,
// which costs 2,000,000.
template <size_t N>
SI64 CostOf(const sBand (&bands)[N], SI64 top, SI32 index) {
    for (const sBand& b : bands)
        if (index < b.siBelow) return b.siCost;
    return top;
}

// ---- the tables ----

struct sLotteryRow {
    // A weight of 0 leaves the row out of the draw; this keeps the Christmas item away outside the
    // event.
    SI32 siKind;  // a buff kind, or the Christmas item
    SI32 siWeight, siChristmasWeight;
};
// The weights need not add up to a round number, as they are scaled at the draw: the plain column
// sums to 5500 and the Christmas column to 5100.
constexpr sLotteryRow kLottery[] = {{1, 860, 780},   {2, 860, 780},  {4, 350, 380},  {5, 550, 500},  {6, 710, 750},
                                    {7, 150, 150},   {8, 200, 200},  {9, 150, 80},   {10, 700, 620}, {12, 70, 60},
                                    {13, 300, 250},  {20, 600, 500}, {kLotteryItem, 0, 50}};

SI16 BufPower(SI32 kind) {
    // Used by the lottery and by the buffs of the prize draw; kinds not named here carry power 0.
    if (kind == 1 || kind == 2 || kind == 6) return 20;
    return kind == 4 ? 50 : 0;
}

struct sMonsterRow {
    const char* pszName;
    // Counts for the monster draw only; the prize draw gives each look the same weight.
    SI32 siWeight;
};
// Names are turned into kinds at run time, and one that does not resolve to a positive number
// drops out of both draws.
constexpr sMonsterRow kMonsters[] = {
    {"KIND_RACCOON", 500},    {"KIND_RABBIT", 500},     {"KIND_MUSHROOM", 500},  {"KIND_RAT", 500},
    {"KIND_MONKEYSON", 500},  {"KIND_RACCOONDOG", 500}, {"KIND_TURTLE", 500},    {"KIND_CATFISH", 400},
    {"KIND_LADYBUG", 400},    {"KIND_BLUEFLY", 400},    {"KIND_GARGOYLE", 400},  {"KIND_MARIONETTE", 400},
    {"KIND_WEREWOLF", 400},   {"KIND_DEVILOUS", 400},   {"KIND_GANGSI", 400},    {"KIND_EVILEYE", 400},
    {"KIND_FRUITBROS", 400},  {"KIND_HARPY", 500},      {"KIND_WILDCAT", 500},   {"KIND_GOLDBEETLE", 200},
    {"KIND_MANDRAGORA", 200}, {"KIND_FROZENQUEEN", 200}, {"KIND_OTOHIME", 200},  {"KIND_CERBERUS", 200}};
// An index into kMonsters, where KIND_FRUITBROS stands at 16; a row added or removed before it
// must move this number as well.
constexpr size_t kFireStarAfter = 16;  // the prize draw puts KIND_FIRESTAR before KIND_FRUITBROS

constexpr SI32 kPrizeItems[][2] = {{5350, 1}, {5365, 1}, {5360, 1}, {5355, 1}, {kManyPrize, 160}};
constexpr SI32 kPrizeBufs[] = {13, 1, 2, 4, 5, 10, 12, 7, 8, 9, 6};
// With all names resolved the prize table weighs 25 * 20 for looks, 164 for items and 11 * 30 for
// buffs, 994 in all, so kManyPrize comes up 160 times in 994.
constexpr SI32 kPrizeMonsterWeight = 20, kPrizeBufWeight = 30;
constexpr SI16 kPrizeMonster = 1, kPrizeItem = 2, kPrizeBuf = 3;

struct sCandidate {
    SI32 siValue;
    SI32 siWeight;
    // Tells apart values from different number ranges: a look, an item and a buff may carry the
    // same number.
    SI16 siPrizeKind;
};

// The weighted draw: r = rand() mod total, the first entry whose running sum passes r.
SI32 DrawIndex(const std::vector<sCandidate>& list) {
    SI32 total = 0;
    for (const sCandidate& c : list) total += c.siWeight;
    // Covers an empty list and keeps the remainder below from dividing by zero; callers take -1 as
    // no draw.
    if (total <= 0) return -1;
    const SI32 r = platform::GameRand() % total;
    SI32 sum = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        // With weights 20, 20 and 1 the total is 41; r = 25 is not below 20 but is below 40, so
        // index 1 is drawn.
        sum += list[i].siWeight;
        if (r < sum) return static_cast<SI32>(i);
    }
    return -1;
}

SI32 KindOf(cltServer* server, const char* name) { return server->GetUniqueFromHash(name); }

// The kind the person wears by its look buff; 0 without one.
SI32 WornKind(const cltBufInfo& bufs) { return bufs.IsHave(kLookBuf) ? bufs.GetPower(kLookBuf) : 0; }

std::vector<sCandidate> MonsterCandidates(cltServer* server, SI32 worn) {
    std::vector<sCandidate> out;
    for (const sMonsterRow& m : kMonsters) {
        const SI32 kind = KindOf(server, m.pszName);
        // The look already worn cannot be drawn again. A worn value of 0 shuts nothing out,
        // because only positive kinds get this far.
        if (kind > 0 && kind != worn) out.push_back({kind, m.siWeight, kPrizeMonster});
    }
    return out;
}

// The prize draw's table in its order; positions 0..24 are looks, 25..29 items, then buffs.
std::vector<sCandidate> PrizeTable(cltServer* server) {
    // The table is rebuilt for each request, and an accept looks up the position stored at the
    // start. Its contents must therefore not depend on the person or on chance, or the stored
    // position would point at another prize.
    std::vector<sCandidate> out;
    for (size_t i = 0; i < std::size(kMonsters); ++i) {
        if (i == kFireStarAfter)
            if (const SI32 star = KindOf(server, "KIND_FIRESTAR"); star > 0) out.push_back({star, kPrizeMonsterWeight, kPrizeMonster});
        if (const SI32 kind = KindOf(server, kMonsters[i].pszName); kind > 0)
            out.push_back({kind, kPrizeMonsterWeight, kPrizeMonster});
    }
    // The items' own weights are used here, while looks and buffs share one weight per group.
    for (const auto& item : kPrizeItems) out.push_back({item[0], item[1], kPrizeItem});
    for (SI32 buf : kPrizeBufs) out.push_back({buf, kPrizeBufWeight, kPrizeBuf});
    return out;
}

// ---- what a claim does ----

SI32 PriceIndex(cltServer* server) {
    const cltItemManager* items = MainManager<cltItemManager>(server);
    // Without an item manager the index is 0, which falls into the cheapest band.
    return items ? items->GetNPCPriceRate() : 0;
}
bool AtHome(cltServer* server, cltCharServer& c) {
    const SI32 home = c.GetPersonInfo()->clBI.siHomeVillage;
    // A person without a home village never counts as at home, even if the sender's village were
    // also 0.
    return home > 0 && RequestSenderVillage(server, c) == home;
}

// Ends the buff held at an entry; false when the entry holds none.
bool EndBufAt(cltServer* server, cltCharServer& c, SI32 entry) {
    const cltBufInfo& bufs = c.GetPersonInfo()->clBI.clBufInfo;
    // The negative entry must be tested first, since a failed search is passed straight in and
    // would otherwise index the array.
    if (entry < 0 || bufs.m_stBuf[entry].siKind == 0) return false;
    // Only asks for the removal, handing over the buff as it stands now; the entry still looks
    // occupied to code that runs right after.
    const sDBRequest_DelBuf end(c.GetPersonID(), entry, bufs.m_stBuf[entry]);
    SendDBRequest(server, 0, &end);
    return true;
}

// The entry of the person's buff of a type, ended first; else a free entry for the kind; -1 none.
SI32 TakeBufEntry(cltServer* server, cltCharServer& c, SI32 type, SI32 kind) {
    const cltBufInfo& bufs = c.GetPersonInfo()->clBI.clBufInfo;
    const SI32 old = bufs.FindIndexByType(type);
    // The old entry is reused directly: its removal has merely been asked for, so a search for a
    // free one could pass it over.
    return EndBufAt(server, c, old) ? old : bufs.FindFree(kind);
}

void GiveBuf(cltServer* server, cltCharServer& c, SI32 entry, SI32 kind, SI32 power, SI32 type) {
    if (entry < 0) return;
    stBuf buf{};
    // The end is counted in whole hours of the server's date: given at hour count 1000, the buff
    // is set to 1024.
    buf.Set(static_cast<SI16>(kind), static_cast<SI16>(power), server->clDate.GetHourCount() + kBufHours,
            static_cast<SI16>(type));
    c.RequestBuf(entry, buf, nullptr);
}

void Charge(cltServer* server, cltCharServer& c, SI16 reason, SI64 change, SI32 moneyKind) {
    // The change is signed, so callers pass the cost negated; the same signed amount goes into the
    // server's money count. The purse is not tested here, and callers must have compared it with
    // the cost.
    const sDBRequest_ChangeMoney pay(c.GetPersonID(), static_cast<SI16>(c.GetId()), reason, change);
    SendDBRequest(server, 0, &pay);
    server->AddMoneyCount(moneyKind, change);
}

// The prize to everyone, unless the winner is a game master.
void AnnounceWin(cltServer* server, cltCharServer& c, SI32 unique, SI32 count, SI32 reason) {
    if (c.GetGMLevel() >= kGameMasterLevel) return;
    cltItemManager* items = MainManager<cltItemManager>(server);
    cltCharManager* chars = MainManager<cltCharManager>(server);
    cltItemGiveRecord notice;
    SI16 grade = 0;
    // The item shown in the notice is made afresh from its unique and is not the very one the
    // winner received, so any rolled properties need not agree.
    if (!items || !chars || !items->MakeRandItem(unique, &notice.clItem, 0, 0, &grade)) return;
    notice.clItem.SetItemNum(static_cast<SI16>(count));
    std::strncpy(notice.szName, c.GetName(), sizeof notice.szName - 1);
    notice.siPersonID = c.GetPersonID();
    notice.siReason = reason;
    cltMsg msg = SentMsg<GAMEMSG_RESPONSE_MAKE_RARENOTICE>(notice);
    chars->SendMsgToAllChars(msg);
}

bool IsKnownItem(cltServer* server, SI32 unique) {
    const cltItemManager* items = MainManager<cltItemManager>(server);
    // A missing manager counts as an unknown item, so the claim is refused; IsValidKind answers in
    // the same way.
    return items && items->GetItemRef(unique) > 0;
}
bool IsValidKind(cltServer* server, SI32 kind) {
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>(server);
    return kinds && kinds->IsValidKind(kind);
}

cltCharServer* Drawer(cltServer* server, SI32 senderId) { return PassRequestTests(server, senderId, {}); }

// ---- the buff lottery ----

void DoMsg_GAMEMSG_REQUEST_BUFFLOTTERY(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Drawer(server, senderId);
    if (!c) return;
    const sMsgBuffRouletteRequest body = MsgPrefix<sMsgBuffRouletteRequest>(msg, kPacketHeaderSize);
    // the price is the server's, whatever the client put beside it
    const SI64 cost = BuffLotteryCost(PriceIndex(server), AtHome(server, *c));
    const SI64 purse = c->GetPersonInfo()->clIP.siMoney;
    SI32 drawn = 0;
    // Only mode 0 draws. Any other mode is stored and echoed with a value of 0, and costs nothing.
    if (body.uiMode == 0) {
        if (cost > purse) return;
        const bool christmas = IsEventTimeAtLocalTime(kChristmas);
        const cltBufInfo& bufs = c->GetPersonInfo()->clBI.clBufInfo;
        std::vector<sValueWeight> candidates;
        SI32 sum = 0;
        for (const sLotteryRow& row : kLottery) {
            const SI32 w = christmas ? row.siChristmasWeight : row.siWeight;
            // Buffs the person already has are skipped, so the lottery does not offer a duplicate;
            // the item is exempt because it is no buff kind.
            if (w <= 0 || (row.siKind != kLotteryItem && bufs.IsHave(row.siKind))) continue;
            candidates.push_back({row.siKind, w});
            sum += w;
        }
        // With every weighted buff already held there is nothing to draw, and the division by the
        // sum below must not be reached.
        if (candidates.empty() || sum <= 0) return;
        // Weights are scaled to thousandths, rounded down: 860 of 5500 becomes 156. With all plain
        // rows present the results add up to 996 and not 1000.
        for (sValueWeight& v : candidates) v.siWeight = v.siWeight * 1000 / sum;
        drawn = PickByWeight(candidates.data(), static_cast<SI32>(candidates.size()), 1000);
        // A pick of 0 means that no entry was chosen, which the rounding loss makes possible; any
        // candidate is then taken with equal chance, regardless of weight.
        if (drawn == 0) drawn = candidates[platform::GameRand() % candidates.size()].siValue;
    }
    c->uiBuffLotteryMode = body.uiMode;
    sMsgBuffRoulette answer{};
    answer.uiResult = body.uiMode;
    answer.siCharUnique = c->GetCharUnique();
    answer.siValue = drawn;
    cltMsg out = SentMsg<GAMEMSG_RESPONSE_BUFFROULETTE>(answer);
    c->SendClientMsg(out, 1);
    // The answer has gone out by now, and the other modes are finished; what follows is the grant
    // for mode 0.
    if (body.uiMode != 0) return;
    if (body.siResult < 0 || !HasPerson(*c) || c->IsBufRequestPending()) return;
    if (drawn == kLotteryItem) {
        // The item is handed over first and anything but a result of 1 ends the claim, so nothing
        // is charged or announced for an item that was not given.
        if (!IsKnownItem(server, kLotteryItem) || c->GiveRandItem(kLotteryItem, 1, kLotteryItemReason, 0) != 1) return;
        Charge(server, *c, kLotteryMoneyReason, -cost, kLotteryMoneyKind);
        AnnounceWin(server, *c, kLotteryItem, 1, kLotteryNoticeReason);
        return;
    }
    const SI32 entry = TakeBufEntry(server, *c, kLotteryBufType, body.siResult);
    // Leaves before the charge, so a person without a buff entry to use does not pay.
    if (entry < 0) return;
    Charge(server, *c, kLotteryMoneyReason, -cost, kLotteryMoneyKind);
    GiveBuf(server, *c, entry, drawn, BufPower(drawn), kLotteryBufType);
}

// ---- the monster and the prize draw ----

void SendMonsterDraw(cltCharServer& c, UI8 step, SI32 kind, const std::vector<sCandidate>& list) {
    sMsgCharRoulette answer{};
    answer.siCharUnique = static_cast<SI16>(c.GetCharUnique());
    answer.uiKind = step;
    answer.uiValue = static_cast<UI16>(kind);
    // Entries beyond the message's fixed array are cut off, and the count covers just those
    // written; an empty list gives a count of 0, as the stop answers use.
    for (size_t i = 0; i < list.size() && i < MAX_CHARROULETTE_ENTRY; ++i) {
        answer.siEntry[i] = static_cast<SI16>(list[i].siValue);
        ++answer.uiCount;
    }
    cltMsg out = SentMsg<GAMEMSG_RESPONSE_CHARROULETTE>(answer);
    c.SendClientMsg(out, 1);
}

void DoMsg_GAMEMSG_REQUEST_MONSTERDRAW(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Drawer(server, senderId);
    if (!c) return;
    const sMsgCharRouletteRequest body = MsgPrefix<sMsgCharRouletteRequest>(msg, kPacketHeaderSize);
    if (body.uiMode == ROULETTE_REQUEST_START) {
        // one draw until it is claimed or given up
        if (c->siMonsterDrawn != 0) return;
        const std::vector<sCandidate> list = MonsterCandidates(server, WornKind(c->GetPersonInfo()->clBI.clBufInfo));
        // An index into this very list, which leaves out the worn look. That is why the kind
        // itself is stored below and not the index, which could mean another look once the person
        // changes.
        const SI32 at = DrawIndex(list);
        if (at < 0) return;
        c->siMonsterDrawn = static_cast<SI16>(list[at].siValue);
        SendMonsterDraw(*c, ROULETTE_START, c->siMonsterDrawn, list);
    } else if (body.uiMode == ROULETTE_REQUEST_CANCEL) {
        // Clearing the stored kind is what allows a new start; nothing has been charged yet, so
        // there is nothing to pay back.
        c->siMonsterDrawn = 0;
        SendMonsterDraw(*c, ROULETTE_STOP, 0, {});
    } else if (body.uiMode == ROULETTE_REQUEST_ACCEPT) {
        const SI32 kind = c->siMonsterDrawn;
        // The stored kind decides and the client has to name the same one. On a mismatch the
        // client is told to stop, but the stored draw stays and can still be accepted or
        // cancelled.
        if (kind == 0 || body.siResult != kind) {
            SendMonsterDraw(*c, ROULETTE_STOP, 0, {});
            return;
        }
        // Waits for an earlier buff request to finish; the draw stays stored, so the accept can be
        // sent again.
        if (c->IsBufRequestPending()) return;
        // The price is worked out at the accept, so a changed price rate or village since the
        // start counts.
        const SI64 cost = MonsterDrawCost(PriceIndex(server), c->GetPersonInfo()->clBI.siHomeVillage <= 0,
                                          AtHome(server, *c));
        if (c->GetPersonInfo()->clIP.siMoney < cost) return;
        const bool item = kind >= kItemBelow;
        if (item ? !IsKnownItem(server, kind) : !IsValidKind(server, kind)) return;
        // the look worn goes, found by its kind: the draw's own type 0 is also that of other buffs
        const SI32 look = c->GetPersonInfo()->clBI.clBufInfo.FindIndex(kLookBuf);
        const bool lookEnded = EndBufAt(server, *c, look);
        if (item) {
            if (c->GiveRandItem(kind, 1, kMonsterItemReason, 0) != 1) return;
        } else {
            // The entry of the ended look is reused, as the record may still show it occupied; a
            // free one is searched for only if no look was worn.
            const SI32 entry = lookEnded ? look : c->GetPersonInfo()->clBI.clBufInfo.FindFree(kLookBuf);
            GiveBuf(server, *c, entry, kLookBuf, kind, kMonsterBufType);
        }
        Charge(server, *c, kDrawMoneyReason, -cost, kMonsterMoneyKind);
        // Cleared once the grant and the charge are sent: a repeated accept finds 0 and gets just
        // the stop answer.
        c->siMonsterDrawn = 0;
        SendMonsterDraw(*c, ROULETTE_STOP, 0, {});
        if (item) AnnounceWin(server, *c, kind, 1, kMonsterNoticeReason);
    }
}

void SendPrizeDraw(cltCharServer& c, UI8 step, SI32 entry, SI16 prizeKind, const std::vector<sCandidate>& list) {
    sMsgNewYearRoulette answer{};
    answer.siCharUnique = static_cast<SI16>(c.GetCharUnique());
    answer.uiKind = step;
    answer.siValue = static_cast<SI16>(entry);
    for (size_t i = 0; i < list.size() && i < MAX_NEWYEARROULETTE_ENTRY; ++i) {
        answer.siEntry[i] = static_cast<SI16>(list[i].siValue);
        ++answer.siCount;
    }
    // Sent beside the value so that the client can tell a look, an item and a buff apart; the stop
    // answers carry 0.
    answer.uiSecondValue = static_cast<UI16>(prizeKind);
    cltMsg out = SentMsg<GAMEMSG_RESPONSE_NEWYEARROULETTE>(answer);
    c.SendClientMsg(out, 1);
}

void DoMsg_GAMEMSG_REQUEST_PRIZEDRAW(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Drawer(server, senderId);
    if (!c) return;
    const sMsgNewYearRouletteRequest body = MsgPrefix<sMsgNewYearRouletteRequest>(msg, kPacketHeaderSize);
    const std::vector<sCandidate> table = PrizeTable(server);
    if (body.uiMode == ROULETTE_REQUEST_START) {
        if (c->siPrizeDrawnAt != 0) return;
        const SI32 at = DrawIndex(table);
        if (at < 0) return;
        // Stored one higher than the position, because 0 means that no draw is open and position 0
        // is a valid prize.
        c->siPrizeDrawnAt = static_cast<SI16>(at + 1);
        SendPrizeDraw(*c, ROULETTE_START, table[at].siValue, table[at].siPrizeKind, table);
        return;
    }
    if (body.uiMode == ROULETTE_REQUEST_CANCEL) {
        c->siPrizeDrawnAt = 0;
        SendPrizeDraw(*c, ROULETTE_STOP, 0, 0, {});
        return;
    }
    if (body.uiMode != ROULETTE_REQUEST_ACCEPT) return;
    // Undoes the shift by one: with no open draw this becomes -1 and is caught by the next test.
    const SI32 at = c->siPrizeDrawnAt - 1;
    // The range is tested before the table is indexed. The client names the value and not the
    // position, since the value is what the start answer sent.
    if (at < 0 || at >= static_cast<SI32>(table.size()) || body.siResult != table[at].siValue) {
        SendPrizeDraw(*c, ROULETTE_STOP, 0, 0, {});
        return;
    }
    if (c->IsBufRequestPending()) return;
    const SI64 cost = PrizeDrawCost(PriceIndex(server));
    if (c->GetPersonInfo()->clIP.siMoney < cost) return;
    // the prize is the drawn position's, whatever kind the client names
    const sCandidate prize = table[at];
    if (prize.siPrizeKind == kPrizeItem) {
        if (!IsKnownItem(server, prize.siValue)) return;
        // kManyPrize comes in a count of 1 to 4, the other items singly.
        const SI32 count = prize.siValue == kManyPrize ? 1 + platform::GameRand() % 4 : 1;
        if (c->GiveRandItem(prize.siValue, count, kPrizeItemReason, 0) != 1) return;
    } else {
        if (prize.siPrizeKind == kPrizeMonster && !IsValidKind(server, prize.siValue)) return;
        // A look becomes the look buff with the monster kind as its power, while a buff keeps its
        // own kind and takes its power from BufPower: buff 4 gets 50.
        const SI32 kind = prize.siPrizeKind == kPrizeMonster ? kLookBuf : prize.siValue;
        const SI32 entry = TakeBufEntry(server, *c, kPrizeBufType, kind);
        GiveBuf(server, *c, entry, kind, prize.siPrizeKind == kPrizeMonster ? prize.siValue : BufPower(kind), kPrizeBufType);
    }
    Charge(server, *c, kDrawMoneyReason, -cost, kPrizeMoneyKind);
    // Reopens the draw for a new start, and keeps a second accept from claiming the same prize.
    c->siPrizeDrawnAt = 0;
    SendPrizeDraw(*c, ROULETTE_STOP, 0, 0, {});
}

// Builds the logged name and the function pointer from one word, so both always agree. The message
// id is passed apart because its name differs from the handler's.
#define ROW(type, name, size) {type, "DoMsg_GAMEMSG_REQUEST_" #name, &DoMsg_GAMEMSG_REQUEST_##name, size}
const sServerRequestRow kRows[] = {
    ROW(GAMEMSG_REQUEST_BUFFROULETTE, BUFFLOTTERY, 1),
    ROW(GAMEMSG_REQUEST_CHARROULETTE, MONSTERDRAW, 1),
    ROW(GAMEMSG_REQUEST_NEWYEARROULETTE, PRIZEDRAW, 1),
};
#undef ROW

}  // namespace

SI64 MonsterDrawCost(SI32 priceIndex, bool homeless, bool atHome) {
    const SI64 cost = CostOf(kMonsterCosts, kMonsterTopCost, priceIndex);
    // The surcharge is half the cost, and multiplying before dividing keeps it exact in whole
    // numbers: an index of 250 costs 200,000, 300,000 for the homeless and 140,000 at home.
    if (homeless) return cost * 3 / 2;
    return atHome ? cost * 7 / 10 : cost;
}

SI64 PrizeDrawCost(SI32 priceIndex) { return CostOf(kPrizeCosts, kPrizeTopCost, priceIndex); }

SI64 BuffLotteryCost(SI32 priceIndex, bool atHome) {
    // The lottery shares the price bands of the prize draw, so a change to that table moves both;
    // only the lottery takes the home reduction, from 500,000 to 350,000 in the first band.
    const SI64 cost = PrizeDrawCost(priceIndex);
    return atHome ? cost * 7 / 10 : cost;
}

ServerRequestRows DrawRequestRows() { return kRows; }
