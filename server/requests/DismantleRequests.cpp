/*
 * Turns items a player gives up into other items and hands the stored results back on request.
 * Three message handlers are registered in one table: the list and take handlers check the message
 * and pass a request to the database, while the dismantle handler sends the work to one of two
 * paths by target. The NPC path checks the item named by the client against the server's own slot,
 * rolls the results, counts them in the statistics and may add tickets before sending them off.
 * The artifact path lets the item manager work out the results. Nothing is put into the inventory
 * here; the outcome travels in the database request.
 */
#include "server/requests/DismantleRequests.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NStatistics.h"
#include "common/characters/cltCharServer.h"
#include "common/items/GachaQueries.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg5800Dismantle.h"
#include "common/protocol/Msg7300Dismantle.h"
#include "common/services/EventTimeQueries.h"
#include "server/core/ServerApi.h"
#include "platform/Random.h"
#include "server/requests/RequestConventions.h"
#include "server/requests/SlotGuard.h"

namespace {

constexpr SI32 kListSize = 20;
// The least body of 7317: the client's 92 bytes less the two after the mode byte.
constexpr UI16 kTakeBody = 90;

void DoMsg_GAMEMSG_REQUEST_DISMANTLELIST(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    const SI16 mode = MsgValue<SI16>(msg, kPacketHeaderSize);
    if (mode != DISMANTLE_TARGET_NPC && mode != DISMANTLE_TARGET_ARTIFACT) return;
    // Both modes share one request layout and differ only in the message id, so the mode must be
    // tested before this choice: here every value but the NPC one would mean the second list.
    const sDBRequest_GetDismantleList request(mode == DISMANTLE_TARGET_NPC ? DBMSG_REQUEST_GETDISMANTLELIST
                                                                          : DBMSG_REQUEST_GETDISMANTLELIST2,
                                              static_cast<UI16>(senderId), c->GetPersonID());
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_TAKEDISMANTLED(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    const auto body = MsgPrefix<sDismantleReceive>(msg, kPacketHeaderSize);
    // The least body accepted ends at the mode byte, so only the low byte of siTarget can be
    // relied on.
    const UI8 mode = static_cast<UI8>(body.siTarget & 0xFF);
    if (body.clItem.siUnique <= 0 || body.siIndex < 0 || body.siIndex >= kListSize) return;
    if (mode != DISMANTLE_TARGET_NPC && mode != DISMANTLE_TARGET_ARTIFACT) return;
    // Outstanding item changes are pushed out before a place is looked for, so that the search
    // does not choose a slot from an outdated inventory.
    c->FlushItemChanges();
    c->FlushPendingUpdates();
    const SI32 slot = c->FindItemPlace(body.clItem, 5);
    if (slot < 0) return;
    // The chosen slot is stamped with the current clock before the request leaves, as the item
    // itself does not arrive within this handler.
    c->SetSlotValue(slot, static_cast<SI32>(server->CurrentClock));
    const cltItemManager* items = MainManager<cltItemManager>(server);
    // True for items that are not object items; without an item manager it stays false and the
    // request still goes out.
    const bool count = items && !items->IsObjectItem(body.clItem.siUnique);
    const sDBRequest_TakeDismantled request(mode == DISMANTLE_TARGET_NPC ? DBMSG_REQUEST_TAKETUNED : DBMSG_REQUEST_TAKERESOLVED,
                                            static_cast<UI16>(senderId), body.siIndex, c->GetPersonID(),
                                            static_cast<SI16>(slot), body.clItem, count);
    SendDBRequest(server, 0, &request);
}

constexpr SI32 kMaxCount = 10000;
// Both ends are included: slots 15 to 78 can be the source of a tuning.
constexpr SI32 kFirstTuneSlot = 15, kLastTuneSlot = 78;
constexpr SI32 kDungeonTicket = 24107, kBlackArmyTicket = 24084;
// The least body of 7313: the slot, the item and the mode.
constexpr UI16 kDismantleBody = 90;

// One result made of a unique with its count kept by the item's rule (0..10,000).
void FixedResult(cltItemManager* items, SI32 unique, SI32 count, cltItem* out) {
    SI16 grade = 0;
    // When the item cannot be made the place is left as it was, so callers see a failed result as
    // an unfilled one.
    if (items->MakeRandItem(unique, out, 0, 0, &grade)) out->SetItemNum(count);
}

// One band of a roll of 100: below the bound, the unique with a fixed count or, with a maximum,
// rand() % maximum + 1 of it.
struct sTuneBand {
    // Bounds are exclusive and must rise through a table, ending at 100 so that each roll finds a
    // band.
    SI32 siBelow;
    SI32 siUnique;
    SI32 siCount;
    SI32 siMaxCount;
};
// The chances are the gaps between bounds: a roll of 12 is not below 5 but below 20, so it gives
// one 13604, a band 15 rolls wide.
constexpr sTuneBand kKind10[] = {{5, 13604, 2, 0},  {20, 13604, 1, 0}, {30, 13603, 2, 0},
                                 {50, 13603, 1, 0}, {70, 13602, 2, 0}, {100, 13602, 1, 0}};
constexpr sTuneBand kKind11[] = {{45, 3916, 1, 0}, {50, 13040, 1, 0}, {70, 2010, 0, 5}, {90, 2016, 0, 5}, {100, 3875, 1, 0}};
constexpr sTuneBand kKind12[] = {{55, 3917, 1, 0}, {65, 13041, 1, 0}, {80, 5010, 0, 5}, {95, 5075, 0, 3}, {100, 3875, 1, 0}};

void BandResult(cltItemManager* items, std::span<const sTuneBand> bands, cltItem* out) {
    const SI32 r = platform::GameRand() % 100;
    // The first band whose bound passes the roll wins. For kind 11 a roll of 60 passes 45 and 50
    // and stops at 70, giving 2010 with a second roll for a count of 1 to 5; bands with a fixed
    // count make no second roll.
    for (const sTuneBand& b : bands)
        if (r < b.siBelow)
            return FixedResult(items, b.siUnique, b.siMaxCount > 0 ? platform::GameRand() % b.siMaxCount + 1 : b.siCount, out);
}

// The results of a dismantling kind; false for kind 8 (nothing to give, the request ends).
bool TuneResults(cltItemManager* items, SI32 kind, SI32 percent, SI32 unique, cltItem* results) {
    switch (kind) {
    case 1: case 2: case 3: case 4:
        // The only kinds that may fill several places, and the only ones that use the percent
        // here; the kinds below write to the first place alone.
        items->GetDismantleResults(percent, unique, results, kDismantleItems);
        break;
    case 5: FixedResult(items, 13301, 1, &results[0]); break;
    case 6: FixedResult(items, items->GetRandomTuneItem(), 1, &results[0]); break;
    case 7: FixedResult(items, 3750, 100, &results[0]); break;
    // Leaving with false stops Tune before it touches the statistics, unlike an unknown kind,
    // which returns true with nothing filled in.
    case 8: return false;
    case 9: {
        static constexpr SI32 kOld[] = {6140, 5380, 7175};
        // One of the three uniques with equal weight, then a separate roll for a count of 1 to
        // 100.
        const SI32 pick = kOld[platform::GameRand() % 3];
        FixedResult(items, pick, platform::GameRand() % 100 + 1, &results[0]);
        break;
    }
    case 10: BandResult(items, kKind10, &results[0]); break;
    case 11: BandResult(items, kKind11, &results[0]); break;
    case 12: BandResult(items, kKind12, &results[0]); break;
    default: break;
    }
    return true;
}

void CountTune(cltServer* server, cltItemManager* items, SI32 unique, const char* column, SI32 count) {
    // The statistics are optional: without their manager the dismantling goes on uncounted. The
    // name is written again with each count, so the row can be read without the item table.
    if (NStatistics* statistics = MainManager<NStatistics>(server)) {
        statistics->AddValue("Item", unique, column, count);
        statistics->SetValue("Item", unique, "Name", items->GetName(unique));
    }
}

// A ticket into the first empty result place, if any.
void AddTicket(cltItemManager* items, cltItem* results, SI32 unique) {
    // With every place taken no ticket is given, and a rolled result is never overwritten.
    for (SI32 i = 0; i < kDismantleItems; ++i)
        if (results[i].siUnique <= 0) return FixedResult(items, unique, 1, &results[i]);
}

// The black-army ticket's rule: A = the making skill level the source needs less 10, p the percent.
bool GivesBlackArmyTicket(SI32 needLevel, SI32 p) {
    const SI32 a = needLevel - 10;
    // With a positive percent the whole division asks for a to be at least p. A needed level of 60
    // gives a = 50: percent 40 yields 50 / 40 = 1 and passes, percent 60 yields 0 and fails. A
    // needed level of 10 or less never passes.
    if (a < 1 || !(p <= 0 || a / p >= 1)) return false;
    const SI32 hundredths = p / 100;
    return hundredths == 0 || static_cast<double>(a) / hundredths > 1.0;
}

}  // namespace

// Stands outside the unnamed namespace because the header offers it to other code; Tune uses it
// for the same rule. The event answer depends on the local time, so it should be asked afresh for
// each check and not kept.
cltItem::sDismantleAsk DismantleAskOf(const cltItem& item) {
    cltItem::sDismantleAsk ask;
    ask.bGachaRare = MainService<cltGachaQueries>().IsRareItem(item.siUnique);
    ask.bChuseokOpen = IsEventTimeAtLocalTime("Chuseok_Monster_Appear");
    return ask;
}

namespace {

void Tune(cltServer* server, cltCharServer& c, const sDismantleItem& body) {
    cltSlotGuard guard(server, c);
    const SI32 slot = body.siPos;
    if (slot < kFirstTuneSlot || slot > kLastTuneSlot || !guard.IsFree(slot)) return;
    // The results are worked out from this copy of the server's item, not from the one in the
    // message.
    const cltItem source = guard.Item(slot);
    cltItemManager* items = MainManager<cltItemManager>(server);
    if (!items || source.siUnique <= 0 || body.clItem.siUnique != source.siUnique || !source.CanDismantle(items, DismantleAskOf(source)))
        return;
    cltItem named = body.clItem;
    // The client's count is replaced by the server's before comparing, so a differing count alone
    // does not refuse the request while other differences found by IsSame do.
    named.siItemNum = source.siItemNum;
    if (!named.IsSame(&source, false)) return;
    guard.Flush();
    sDBRequest_TuneItem request;
    SI16 percent = 0;
    const SI32 kind = items->GetDismantleResult(&source, &percent);
    // This must come before the counting below, since a kind with nothing to give ends the request
    // without a trace in the statistics.
    if (!TuneResults(items, kind, percent, source.siUnique, request.clResult)) return;
    bool any = false;
    for (cltItem& r : request.clResult) {
        if (r.siUnique <= 0) continue;
        // The count is brought into 1..10,000 before it is counted, so the statistics and the
        // database request carry the same number.
        r.SetItemNum(std::clamp<SI32>(r.siItemNum, 1, kMaxCount));
        items->AddItemStatFromTuneNum(r.siUnique, r.siItemNum);
        CountTune(server, items, r.siUnique, "FromTuneNum", r.siItemNum);
        any = true;
    }
    items->AddItemStatTuneNum(source.siUnique, source.siItemNum);
    CountTune(server, items, source.siUnique, "TuneNum", source.siItemNum);
    // The source has been counted by now even if no result could be made; only the request and the
    // tickets are dropped.
    if (!any) return;
    const cltItemInfo* info = items->GetItemInfo(source.siUnique);
    // The chance in percent is the item's level plus 10: level 30 wins on rolls 0 to 39, and from
    // level 90 on each roll wins. Tickets are added after the counting loop, so they do not appear
    // in FromTuneNum.
    if (server->IsCountrySwitch(Switch_InstanceDungeonTicket) && info &&
        platform::GameRand() % 100 < info->sCondition.siLevel + 10)
        AddTicket(items, request.clResult, kDungeonTicket);
    if (server->IsCountrySwitch(Switch_BlackArmyTicket) && info && GivesBlackArmyTicket(info->sMake.siMakeSkillLevel, percent))
        AddTicket(items, request.clResult, kBlackArmyTicket);
    // Runs after the tickets so that they get their flag too: 1 marks a filled place whose item
    // cannot be piled.
    for (SI32 i = 0; i < kDismantleItems; ++i)
        request.bObject[i] = request.clResult[i].siUnique > 0 && !request.clResult[i].CanPile(items) ? 1 : 0;
    // The head carries the size of the whole request, so it is built from this very type and not
    // from a part of it.
    request.clHead = sDBRequest_Head(DBMSG_REQUEST_TUNEITEM, sizeof request);
    request.clHead.usCharID = guard.CharId();
    request.uiPersonID = static_cast<UI32>(guard.PersonId());
    request.siItemPos = static_cast<SI16>(slot);
    request.clItem = source;
    request.clItem.SetItemNum(1);
    request.siKind = static_cast<SI16>(kind);
    request.siPercent = percent;
    SendDBRequest(server, 0, &request);
}

void Resolve(cltServer* server, cltCharServer& c, const sDismantleItem& body) {
    const cltItemManager* items = MainManager<cltItemManager>(server);
    sDBRequest_ResolveItem request;
    // A source that cannot be resolved ends here without a request or an answer to the client.
    if (!items || !items->ResolveItem(body.clItem, request.clResult, kDismantleItems2)) return;
    request.clHead = sDBRequest_Head(DBMSG_REQUEST_RESOLVEITEM, sizeof request);
    request.clHead.usCharID = static_cast<UI16>(c.GetId());
    request.uiPersonID = static_cast<UI32>(c.GetPersonID());
    request.siItemPos = static_cast<SI16>(body.siPos & 0xFFFF);
    request.clItem = body.clItem;
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_DISMANTLEITEM(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    // An open shop blocks dismantling only; the list and take handlers do not test for it.
    if (!c || c->IsShopOpen()) return;
    const auto body = MsgPrefix<sDismantleItem>(msg, kPacketHeaderSize);
    if (body.siTarget == DISMANTLE_TARGET_NPC) Tune(server, *c, body);
    else if (body.siTarget == DISMANTLE_TARGET_ARTIFACT) Resolve(server, *c, body);
}

// The last column is the least body length for the message. It has to cover the fields a handler
// relies on, so a handler that starts to read further needs a larger value here.
const sServerRequestRow kRows[] = {
    {GAMEMSG_REQUEST_DISMANTLEITEM, "DoMsg_GAMEMSG_REQUEST_DISMANTLEITEM", &DoMsg_GAMEMSG_REQUEST_DISMANTLEITEM, kDismantleBody},
    {GAMEMSG_REQUEST_DISMANTLELIST, "DoMsg_GAMEMSG_REQUEST_DISMANTLELIST", &DoMsg_GAMEMSG_REQUEST_DISMANTLELIST, sizeof(SI16)},
    {GAMEMSG_REQUEST_TAKEDISMANTLED, "DoMsg_GAMEMSG_REQUEST_TAKEDISMANTLED", &DoMsg_GAMEMSG_REQUEST_TAKEDISMANTLED, kTakeBody},
};

}  // namespace

ServerRequestRows DismantleRequestRows() { return kRows; }
