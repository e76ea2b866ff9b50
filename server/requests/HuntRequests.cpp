/*
 * Checks the requests clients make about a village's hunting ground and about the instant
 * dungeons. The village requests pass through Visitor, and those that change monster lines or the
 * doll stock also through Chief, so the later checks can rely on the sender's place and post. The
 * handlers read the hunting part but leave its lines and stock untouched: what should change goes
 * out as a database request. Entering the ground and asking for the dungeon status are served at
 * once from the server's own state. A request that fails a check is dropped without an answer.
 */
#include "server/requests/HuntRequests.h"

#include <algorithm>
#include <cstring>

#include "NLib/Managers.h"
#include "common/characters/CharOrders.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltGateManager.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/DbMsg1700Hunt.h"
#include "common/protocol/DbMsg2700Guild.h"
#include "common/protocol/DbMsg9000NewMarket.h"
#include "common/protocol/Msg1900HuntRequests.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/protocol/SentBodies.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltGuildManager.h"
#include "common/systems/cltHuntManager.h"
#include "server/core/ServerApi.h"
#include "server/requests/RequestConventions.h"
#include "server/requests/VillagePostRequests.h"

namespace {

constexpr SI32 kRankHunt = 6;
// Limits of a single line: 0 to 30 monsters, of level 1 to 100. All lines together are held to
// kHuntLineTotal, so two full lines (30 + 30 = 60) already use it up.
constexpr SI32 kMaxLineCount = 30, kMaxLevel = 100;
// The last inventory slot a doll may be put into the stock from, itself included.
constexpr SI32 kLastDollSlot = 79;
constexpr SI32 kTakeSection = 1;
constexpr SI32 kInstantDungeonMap = 320;
// Only for this instance kind does DungeonGuild read the map's owner key as a guild's key.
constexpr SI32 kGuildInstanceKind = 1;
// The length of a run, 30 minutes in milliseconds; the status answer works out the time left from
// it.
constexpr UI32 kInstantDungeonRunMs = 1800000;

cltHuntManager* Hunts(cltServer* server) { return MainManager<cltHuntManager>(server); }

// A live sender standing in the village the request names.
cltCharServer* Visitor(cltServer* server, SI32 senderId, SI32 village) {
    const cltCharManager* chars = MainManager<cltCharManager>(server);
    if (!chars || !chars->IsLiveCharId(senderId)) return nullptr;
    cltCharServer* c = GetRequestSender(server, senderId);
    // The village number comes from the client, so it must lie in 0 to 99 and also equal the
    // village the server itself finds for the sender.
    if (!c || village < 0 || village >= 100 || RequestSenderVillage(server, *c) != village) return nullptr;
    return c;
}

// The village's hunting-ground chief with a person, in his village.
cltCharServer* Chief(cltServer* server, SI32 senderId, SI32 village) {
    cltCharServer* c = Visitor(server, senderId, village);
    // The person must be there before the rank is read from its record below.
    if (!c || !HasPerson(*c)) return nullptr;
    const cltSimpleRank& post = c->GetPersonInfo()->clCharRank;
    // Both the rank type and the village must match: the chief of village 3 gets null here when he
    // stands in village 5 and names it.
    return post.uiRankType == kRankHunt && post.uiVillageUnique == village ? c : nullptr;
}

// Null when there is no hunt manager or the village has no unit. A result that is not null
// therefore also proves that Hunts(server) is not null.
cltHuntPart* PartOf(cltServer* server, SI32 village) {
    cltHuntManager* hunts = Hunts(server);
    cltHuntUnit* unit = hunts ? hunts->GetHuntUnit(village) : nullptr;
    return unit ? unit->Hunt() : nullptr;
}

bool IsDoll(cltServer* server, SI32 unique) {
    const cltItemManager* items = MainManager<cltItemManager>(server);
    // Numbers below 1 are turned away before the item table is asked.
    return unique >= 1 && items && (items->GetItemAtb(unique) & ITEMATB_DOLL) != 0;
}

// Open to any live visitor of the village, chief or not. The character is warped directly, without
// a database request.
void DoMsg_GAMEMSG_REQUEST_HUNT_ENTER(cltServer* server, const UI8* msg, SI32 senderId) {
    const SI32 village = MsgValue<SI16>(msg, kPacketHeaderSize);
    cltCharServer* c = Visitor(server, senderId, village);
    cltHuntManager* hunts = Hunts(server);
    cltHuntUnit* unit = hunts ? hunts->GetHuntUnit(village) : nullptr;
    if (!c || !unit || !hunts->CanOpen(village)) return;
    ++server->clServerStatistics.siHuntVisits;
    ++unit->Hunt()->siValue[0];
    ++unit->Hunt()->siValue[1];
    OrderStop(senderId, 0);
    // the arrival is the point of the gate that leads onto the hunting map
    cltMapManager* maps = MainManager<cltMapManager>(server);
    const cltGateManager* gates = maps ? maps->GetGateManager() : nullptr;
    // Each village has its own hunting map, numbered from the offset: village 3 has map
    // HUNT_MAP_OFFSET + 3.
    const SI32 map = HUNT_MAP_OFFSET + village;
    if (!gates || !maps->GetMap(map)) return;
    sGateInfo gate;
    // The walk goes on from the number after the gate just found, so gaps between gate numbers do
    // no harm: after gate 12 it asks from 13 on.
    for (SI32 at = 0; gates->GetNextGate(at, &gate); at = gate.siUnique + 1) {
        // Only gates 1 to 199 that lead to this map count, and the first one found decides the
        // arrival point.
        if (gate.siDestMapIndex != map || gate.siUnique < 1 || gate.siUnique > 199) continue;
        sWarpInfo warp;
        warp.Set(1, map, 0, 0, gate.siDestX, gate.siDestY, -1, -1);
        c->SetWarp(warp, kHuntEnterReason);
        return;
    }
}

// Sets the count and level of one monster kind. The stock must hold at least as many dolls of that
// kind as monsters are asked for: a line of 10 needs 10 dolls.
void DoMsg_GAMEMSG_REQUEST_HUNT_SETMONSTER(cltServer* server, const UI8* msg, SI32 senderId) {
    const sHuntSetMonster body = MsgPrefix<sHuntSetMonster>(msg, kPacketHeaderSize);
    cltCharServer* c = Chief(server, senderId, body.siVillageUnique);
    if (!c || body.siNumber < 0 || body.siNumber > kMaxLineCount || body.siLevel < 1 || body.siLevel > kMaxLevel) return;
    cltHuntPart* part = PartOf(server, body.siVillageUnique);
    if (!part || body.siKind <= 0) return;
    // PartOf has already shown that the manager exists. A kind without a doll (a number not above
    // 0) matches no stock entry and is refused below.
    const SI32 doll = Hunts(server)->World().GetDollUnique(body.siKind);
    const sHuntDoll* stock = nullptr;
    for (const sHuntDoll& d : part->clDoll)
        if (doll > 0 && d.siItemUnique == doll) {
            stock = &d;
            break;
        }
    if (!stock || stock->siCount < body.siNumber) return;
    // the line of this kind (the last one), else the first empty line
    SI32 line = -1;
    for (SI32 i = 0; i < MAX_HUNT_ENTRIES; ++i)
        if (part->clMonster[i].siKind == body.siKind) line = i;
    // Skipped when the kind already has a line, and it ends at the first empty one; with all lines
    // taken by other kinds the request is dropped.
    for (SI32 i = 0; i < MAX_HUNT_ENTRIES && line < 0; ++i)
        if (part->clMonster[i].siKind <= 0) line = i;
    if (line < 0) return;
    // The new count replaces the kind's old one, so only the other kinds' lines are added to it.
    // With others of 25 and 20, a count of 15 makes 60 and passes, while 16 makes 61 and is
    // refused.
    SI32 total = body.siNumber;
    for (const sHuntMonster& m : part->clMonster)
        if (m.siKind > 0 && m.siKind != body.siKind) total += m.siCount;
    if (total > kHuntLineTotal) return;
    sDBRequest_HuntSetMonster r;
    r.clHead.Init(DBMSG_REQUEST_SETHUNTMONSTER, sizeof r, c->GetPersonID(), senderId);
    r.siVillage = body.siVillageUnique;
    r.siLine = static_cast<SI16>(line);
    r.siKind = static_cast<SI16>(body.siKind);
    r.siCount = body.siNumber;
    r.siLevel = body.siLevel;
    SendDBRequest(server, 0, &r);
}

void DoMsg_GAMEMSG_REQUEST_HUNT_REMOVEMONSTER(cltServer* server, const UI8* msg, SI32 senderId) {
    const sHuntDelMonster body = MsgPrefix<sHuntDelMonster>(msg, kPacketHeaderSize);
    cltCharServer* c = Chief(server, senderId, body.siVillageUnique);
    const cltHuntPart* part = c ? PartOf(server, body.siVillageUnique) : nullptr;
    // The entry is a line index, not a monster kind; its range is tested before it is used to
    // index the lines, and an empty line cannot be removed.
    if (!part || body.siEntry < 0 || body.siEntry >= MAX_HUNT_ENTRIES || part->clMonster[body.siEntry].siKind <= 0) return;
    sDBRequest_HuntRemoveMonster r;
    r.clHead.Init(DBMSG_REQUEST_DELHUNTMONSTER, sizeof r, c->GetPersonID(), senderId);
    r.siVillage = body.siVillageUnique;
    r.siLine = body.siEntry;
    SendDBRequest(server, 0, &r);
}

// Shared by both directions, with type telling which. For a put, from is an inventory slot and to
// a stock entry; for a take it is the other way round. The count is passed apart from the body
// because a put may have cut it.
void SendDollMove(cltServer* server, cltCharServer& c, UI16 type, const sHuntMoveItem& body, SI32 from, SI32 to, SI32 count) {
    sDBRequest_HuntMoveDolls r;
    r.clHead.Init(type, sizeof r, c.GetPersonID(), c.GetId());
    r.siFrom = static_cast<SI16>(from);
    r.siTo = static_cast<SI16>(to);
    r.siVillage = body.siVillageUnique;
    r.siDollUnique = static_cast<SI16>(body.siItemUnique);
    r.siCount = static_cast<SI16>(count);
    SendDBRequest(server, 0, &r);
}

void DoMsg_GAMEMSG_REQUEST_HUNT_PUTDOLL(cltServer* server, const UI8* msg, SI32 senderId) {
    const sHuntMoveItem body = MsgPrefix<sHuntMoveItem>(msg, kPacketHeaderSize);
    cltCharServer* c = Chief(server, senderId, body.siVillageUnique);
    // The slot range must be settled here, since the slot indexes the person's items below.
    if (!c || body.siSlot < PERSONITEM_INV0 || body.siSlot > kLastDollSlot || !IsDoll(server, body.siItemUnique)) return;
    if (body.siAmount < 1 || body.siAmount > MAX_HUNT_DOLLS) return;
    // The server's own copy of the slot decides: it must hold the named doll in at least the asked
    // amount.
    const cltItem& held = c->GetPersonInfo()->clCharItem.clItem[body.siSlot];
    if (held.siUnique != body.siItemUnique || held.siItemNum < body.siAmount) return;
    const cltHuntPart* part = PartOf(server, body.siVillageUnique);
    if (!part) return;
    SI32 entry = -1, count = body.siAmount;
    for (SI32 i = 0; i < MAX_HUNT_ENTRIES && entry < 0; ++i)
        if (part->clDoll[i].siItemUnique == body.siItemUnique) entry = i;
    if (entry >= 0) {
        // the entry fills up to its limit
        count = std::min(count, MAX_HUNT_DOLLS - part->clDoll[entry].siCount);
        if (count < 1) return;
    } else {
        // A doll not yet in stock opens the first empty entry. No cut is needed, as the amount was
        // already held to MAX_HUNT_DOLLS.
        for (SI32 i = 0; i < MAX_HUNT_ENTRIES && entry < 0; ++i)
            if (part->clDoll[i].siItemUnique == 0) entry = i;
        if (entry < 0) return;
    }
    SendDollMove(server, *c, DBMSG_REQUEST_HUNTSTORAGEINPUT, body, body.siSlot, entry, count);
}

void DoMsg_GAMEMSG_REQUEST_HUNT_TAKEDOLL(cltServer* server, const UI8* msg, SI32 senderId) {
    const sHuntMoveItem body = MsgPrefix<sHuntMoveItem>(msg, kPacketHeaderSize);
    cltCharServer* visitor = Visitor(server, senderId, body.siVillageUnique);
    if (!visitor || !HasPerson(*visitor)) return;
    // Pending changes are flushed before the stock and the free place are looked at. The sender is
    // then fetched again through Chief instead of being kept from before the flush.
    visitor->FlushItemChanges();
    visitor->FlushPendingUpdates();
    cltCharServer* c = Chief(server, senderId, body.siVillageUnique);
    if (!c || body.siSlot < 0 || body.siSlot >= MAX_HUNT_ENTRIES || !IsDoll(server, body.siItemUnique)) return;
    if (body.siAmount < 1 || body.siAmount > MAX_HUNT_DOLLS) return;
    const cltHuntPart* part = PartOf(server, body.siVillageUnique);
    if (!part || part->clDoll[body.siSlot].siItemUnique != body.siItemUnique ||
        part->clDoll[body.siSlot].siCount < body.siAmount)
        return;
    // A trial item with just the number and count, used to ask where the dolls would fit; a
    // negative place means there is no room.
    cltItem dolls;
    dolls.Init();
    dolls.siUnique = static_cast<SI16>(body.siItemUnique);
    dolls.siItemNum = body.siAmount;
    const SI32 place = c->FindItemPlace(dolls, kTakeSection);
    if (place < 0) return;
    SendDollMove(server, *c, DBMSG_REQUEST_HUNTSTORAGEOUTPUT, body, body.siSlot, place, body.siAmount);
}

void DoMsg_GAMEMSG_REQUEST_INSTANTDUNGEON_BOARD(cltServer* server, const UI8* msg, SI32 senderId) {
    if (!GetRequestSender(server, senderId)) return;
    const sDBRequest_InstantDungeonBoard r(static_cast<UI16>(senderId), MsgValue<SI32>(msg, kPacketHeaderSize));
    SendDBRequest(server, 0, &r);
}

void DoMsg_GAMEMSG_REQUEST_INSTANTDUNGEON_GROUPBOARD(cltServer* server, const UI8* msg, SI32 senderId) {
    if (!GetRequestSender(server, senderId)) return;
    sDBRequest_YearRanking r;
    r.clHeader.uiSize = sizeof r;
    r.clHeader.uiType = DBMSG_REQUEST_YEARRANKING;
    // This field carries the sender's character id. The body is read as one byte, a skipped byte
    // and a 16-bit value, which makes the 4 bytes given in kRows.
    r.siZero = static_cast<SI16>(senderId);
    r.siOne = 1;
    r.uiYear = MsgValue<UI8>(msg, kPacketHeaderSize);
    r.siValue = MsgValue<SI16>(msg, kPacketHeaderSize + 2);
    SendDBRequest(server, 0, &r);
}

// The guild holding an instant-dungeon map, null when the map is not a guild's or the guild is gone.
const cltGuild* DungeonGuild(cltServer* server, const cltMapManager& maps, SI32 mapIndex) {
    const cltMapCommon* map = maps.GetMap(mapIndex);
    cltGuildManager* guilds = MainManager<cltGuildManager>(server);
    if (!map || !guilds || maps.GetInstanceKind(mapIndex) != kGuildInstanceKind) return nullptr;
    return guilds->GetGuild(map->clInstance.siOwnerKey);
}

void DoMsg_GAMEMSG_REQUEST_INSTANTDUNGEON_STATUS(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    const cltMapManager* maps = MainManager<cltMapManager>(server);
    if (!c || !maps || !maps->GetMap(kInstantDungeonMap)) return;
    // Zeroed and sent whole, so entries without a guild go out as zeros and the answer keeps one
    // size.
    sInstantDungeonStatus entries[kInstantDungeonStatusEntries] = {};
    SI32 filled = 0;
    auto add = [&](SI32 mapIndex) {
        const cltGuild* guild = DungeonGuild(server, *maps, mapIndex);
        if (!guild || filled >= kInstantDungeonStatusEntries) return;
        // The map is known to exist here, because DungeonGuild returns a guild only after finding
        // it.
        const cltInstanceMapState& run = maps->GetMap(mapIndex)->clInstance;
        sInstantDungeonStatus& e = entries[filled++];
        // Copies at most one byte less than the target holds, so the zeroed last byte still ends
        // the name.
        std::strncpy(e.szGuildName, guild->szName, std::min(sizeof guild->szName, sizeof e.szGuildName - 1));
        e.siMark = guild->siMark;
        // Time left is start plus run length minus now: a run begun at 100000 and seen at 700000
        // has 1200000 ms, or 20 minutes, left.
        e.uiTimeMs = run.uiStartTime + kInstantDungeonRunMs - server->CurrentClock;
        e.siScore = run.siScore;
    };
    add(kInstantDungeonMap);
    // the dungeon's copies, each held by its own guild
    if (maps->HasCloneMaps(kInstantDungeonMap))
        for (SI32 k = 0; k < MAX_CLONE_MAP; ++k)
            if (const SI32 copy = maps->GetCloneOf(kInstantDungeonMap, k); copy > 0) add(copy);
    cltMsg answer = SentMsg<GAMEMSG_RESPONSE_INSTANTDUNGEON_STATUS>(entries);
    c->SendNetMsg(answer);
}

// Builds a row from the message type, the handler's name as text, its address and the body size
// after the header. Type and handler are given apart because their names can differ, as for
// HUNT_DELMONSTER.
#define ROW(type, name, size) {type, "DoMsg_GAMEMSG_REQUEST_" #name, &DoMsg_GAMEMSG_REQUEST_##name, size}
const sServerRequestRow kRows[] = {
    ROW(GAMEMSG_REQUEST_HUNT_ENTER, HUNT_ENTER, sizeof(SI16)),
    ROW(GAMEMSG_REQUEST_HUNT_SETMONSTER, HUNT_SETMONSTER, sizeof(sHuntSetMonster)),
    ROW(GAMEMSG_REQUEST_HUNT_DELMONSTER, HUNT_REMOVEMONSTER, 6),
    ROW(GAMEMSG_REQUEST_HUNT_ITEMIN, HUNT_PUTDOLL, sizeof(sHuntMoveItem)),
    ROW(GAMEMSG_REQUEST_HUNT_ITEMOUT, HUNT_TAKEDOLL, sizeof(sHuntMoveItem)),
    ROW(GAMEMSG_REQUEST_INSTANTDUNGEON_HALLOFFAME, INSTANTDUNGEON_BOARD, sizeof(SI32)),
    ROW(GAMEMSG_REQUEST_INSTANTDUNGEON_RANKING, INSTANTDUNGEON_GROUPBOARD, 4),
    ROW(GAMEMSG_REQUEST_INSTANTDUNGEON_STATUS, INSTANTDUNGEON_STATUS, 0),
};
#undef ROW

}  // namespace

ServerRequestRows HuntRequestRows() { return kRows; }
