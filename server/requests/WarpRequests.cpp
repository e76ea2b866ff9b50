/*
 * Checks each warp request a client sends and, if it passes, stores a sWarpInfo on the sender's
 * character with a reason code. Paid warps run from a handler through the ticket or price test to
 * SendOff, and the gates run through GateSender to SetGateWarp. SendOff and SetGateWarp only store
 * the warp. The map and server-gate handlers then call WarpToMap themselves, while the others
 * leave the stored warp on the character. A refused request simply returns, with no answer sent
 * from here. Tests come before SendOff, because it already shows the effect and counts the quest.
 */
#include "server/requests/WarpRequests.h"

#include <cstring>

#include "NLib/Managers.h"
#include "NLib/Services.h"
#include "common/characters/CharOrders.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltGateManager.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/DbMsg0000Person.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/Msg0100NoticeAnswers.h"
#include "common/protocol/Msg0200CharState.h"
#include "common/protocol/Msg5800Party.h"
#include "common/protocol/Msg6800FriendWarp.h"
#include "common/protocol/Msg7000ShopSearch.h"
#include "common/protocol/Msg8100ServerEvent.h"
#include "common/protocol/SentBodies.h"
#include "common/records/PersonLists.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltBlackWarManager.h"
#include "server/core/ServerApi.h"
#include "server/requests/HeldItems.h"
#include "server/requests/RequestConventions.h"

namespace {

constexpr SI32 kWarpTicket = 24000;
// Maps from 1 to this index are treated as village maps by the map warp, which refuses one whose
// village does not exist.
constexpr SI32 kLastVillageMap = 88;
constexpr SI32 kLastMap = MAX_MAPINFO_NUMBER - 1;
// Reason codes handed to SetWarp with the destination; a warp to a map with a village carries this
// one, other paid warps kMapReason.
constexpr SI32 kVillageReason = 2300;
constexpr SI32 kMapReason = 2200;
constexpr SI32 kEventGateReason = 1024;
constexpr SI32 kServerGateReason = 905;
constexpr SI32 kBlackArmyGateReason = 56;
constexpr SI32 kNearQuestCondition = 38;     // a paid warp to a map below 100
constexpr SI32 kFarQuestCondition = 39;      // to any other map
constexpr SI32 kFriendQuestCondition = 114;  // the warp to a friend, besides
constexpr SI16 kWarpMoneyReason = 27;
constexpr SI32 kWarpMoneyKind = 7;
constexpr SI16 kTicketUseReason = 3;
constexpr SI32 kBeginnerMap = 108;
// The highest level that may still warp to a person standing on kBeginnerMap: level 10 passes,
// level 11 is refused.
constexpr SI32 kBeginnerMapLevel = 10;
constexpr SI32 kServerGateMap = 356;
constexpr SI32 kServerGateX = 20, kServerGateY = 20;

cltCharManager* Chars(cltServer* server) { return MainManager<cltCharManager>(server); }

// A map index whose map is loaded: its map manager.
cltMapManager* LoadedMap(cltServer* server, SI32 map, SI32 first) {
    cltMapManager* maps = MainManager<cltMapManager>(server);
    // The range is tested before GetMap, so a map index taken from a message does not reach the
    // lookup unchecked. The caller chooses the lowest index: the map warp starts at 1, the
    // position and person warps at 0.
    return maps && map >= first && map <= kLastMap && maps->GetMap(map) ? maps : nullptr;
}

// A map 1..88 whose village exists.
bool IsVillageMap(cltServer* server, const cltMapManager& maps, SI32 map) {
    const cltVillageManager* villages = MainManager<cltVillageManager>(server);
    // The village is looked up by the unique stored for the map, not by the map index. A true
    // result also proves that the village manager exists, which the map warp relies on.
    return map >= 1 && map <= kLastVillageMap && villages && villages->GetVillage(maps.GetVillageUnique(map));
}

// The village's warp point, the arrival of the gates leading to its map; both 0 or more.
bool VillageWarpPoint(const cltMapManager& maps, SI32 map, SI32& x, SI32& y) {
    const cltGateManager* gates = maps.GetGateManager();
    // Callers start x and y at -1, so coordinates that were left unset fail here as well.
    return gates && gates->GetArrivalOfMap(map, x, y) && x >= 0 && y >= 0;
}

// The ticket test of the ticket-paid warps: a ticket's slot unless free, and no shop that offers
// all the seller's tickets.
bool PassesTicketTest(const cltCharServer& c, bool free, SI32& slot) {
    // slot is filled in even when the test fails or the warp is free, and is then possibly -1; use
    // it only after a true result with free false. A free warp skips the need for a ticket but not
    // the shop test. With 5 tickets held, an open shop offering 5 in one entry refuses the warp,
    // while one offering 4 leaves a ticket to spend.
    const cltPItemInfo& items = c.GetPersonInfo()->clCharItem;
    const SI32 count = items.GetItemNum(kWarpTicket);
    slot = items.FindItemPos(kWarpTicket);
    if (!free && (count <= 0 || slot < 0)) return false;
    if (!c.IsShopOpen()) return true;
    for (const cltItem& offered : c.clShopData.clItem)
        if (offered.siUnique == kWarpTicket && offered.siItemNum >= count) return false;
    return true;
}

// One ticket from its slot, told to the database and counted.
void SpendTicket(cltServer* server, cltCharServer& c, SI32 slot) {
    // The slot must come from a passed PassesTicketTest that was not free, since a free warp may
    // leave it at -1. The use is described as a single ticket, however many lie in the slot.
    sHeldItem ticket{};
    ticket.siSlot = static_cast<SI16>(slot);
    ticket.clItem.siUnique = kWarpTicket;
    ticket.clItem.siItemNum = 1;
    SendHeldItemUse(server, c, ticket, kTicketUseReason, false);
}

// The common ending of the paid warps: the sender stops, those around see the warp, the quest
// counts it and the warp waits for the character's next step.
void SendOff(cltCharServer& c, SI32 senderId, SI32 map, SI32 x, SI32 y, SI32 reason) {
    // Finish the tests before calling this, as nothing here is undone later. The warp is only
    // stored: a caller that wants it carried out at once must call WarpToMap afterwards, as the
    // map warp does.
    OrderStop(senderId, 0);
    const SI16 id = static_cast<SI16>(senderId);
    cltMsg effect = SentMsg<GAMEMSG_RESPONSE_CHAR_SMOKE>(id);
    c.SendClientMsg(effect, 1);
    c.IncQuestPara(map < 100 ? kNearQuestCondition : kFarQuestCondition);
    sWarpInfo warp;
    warp.Set(1, map, 0, 1, x, y, -1, -1);
    c.SetWarp(warp, reason);
}

// The gates' counterpart of SendOff: it neither stops the character nor shows the smoke, and it
// counts no quest. It also passes 0 where SendOff passes 1 as the fourth value of Set, and lets
// the caller choose the third.
void SetGateWarp(cltCharServer& c, SI32 map, SI32 flag1, SI32 x, SI32 y, SI32 reason) {
    sWarpInfo warp;
    warp.Set(1, map, flag1, 0, x, y, -1, -1);
    c.SetWarp(warp, reason);
}

// A live sender with a person record.
cltCharServer* LiveSender(cltServer* server, SI32 senderId) {
    // The handlers use GetPersonInfo() without testing it again, so the record has to be checked
    // here.
    cltCharServer* c = GetRequestSender(server, senderId);
    return c && c->GetPersonInfo() && Chars(server)->IsLiveCharId(senderId) ? c : nullptr;
}

// The lowest money price the server takes for a map warp: the rule the client shows its players.
SI64 LeastWarpPrice(cltServer* server, const cltCharServer& c) {
    const cltItemManager* items = MainManager<cltItemManager>(server);
    return cltCharCommon::GetPaidWarpCost(c.GetLevel(), items ? items->GetNPCPriceRate() : 0);
}

// Price 0 in the message asks for the ticket warp and a positive price for the money warp. Payment
// is taken only after WarpToMap reports 1, so a warp that did not happen costs neither ticket nor
// money.
void DoMsg_GAMEMSG_REQUEST_WARP_MAP(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = LiveSender(server, senderId);
    const SI32 map = MsgValue<SI32>(msg, kPacketHeaderSize + offsetof(sMsgPaidWarp, siMapIndex));
    cltMapManager* maps = LoadedMap(server, map, 1);
    // The tests on c come first because the later ones call through it; maps is null for an index
    // out of range or a map that is not loaded.
    if (!c || !maps || !c->CanAct() || !c->CanWarpToMap(map)) return;
    const bool free = c->CanWarpFree(map);
    const bool village = map <= kLastVillageMap;
    if (village) {
        const cltVillageManager* villages = MainManager<cltVillageManager>(server);
        if (!IsVillageMap(server, *maps, map)) return;
        // villages needs no null test of its own, because IsVillageMap has just found the same
        // manager. A player whose home village is at war with the destination village is turned
        // away.
        if (villages->IsWarBetween(c->GetPersonInfo()->clBI.siHomeVillage, maps->GetVillageUnique(map))) return;
    }
    const SI64 price = MsgValue<SI64>(msg, kPacketHeaderSize + offsetof(sMsgPaidWarp, siFee));
    // The price is later sent to the database as -price, so a negative one would add money; it
    // would also slip past both payment tests below, which handle only zero and above.
    if (price < 0) return;
    // Stays -1 for a money warp, which does not look for a ticket.
    SI32 slot = -1;
    if (price == 0 && !PassesTicketTest(*c, free, slot)) return;
    // the client's price is only a claim: the server's own is the least it takes
    if (price > 0 && (price < LeastWarpPrice(server, *c) || c->GetPersonInfo()->clIP.siMoney < price)) return;

    // The arrival depends on the destination. A village uses its warp point unchanged. Another map
    // with uiFlag 1 uses the arrival point on that map, and with any other flag the point
    // FindGateToMap gives, with index 0 stored instead of the map. Both of these move by 2 on each
    // axis, so a point (30, 40) becomes (32, 42).
    SI32 x = -1, y = -1, to = map, reason = kMapReason;
    const cltGateManager* gates = maps->GetGateManager();
    const UI8 inside = MsgValue<UI8>(msg, kPacketHeaderSize + offsetof(sMsgPaidWarp, uiFlag));
    if (village) {
        if (!VillageWarpPoint(*maps, map, x, y)) return;
        reason = kVillageReason;
    } else if (inside == 1) {
        if (!gates || !gates->GetArrivalOfMap(map, x, y)) return;
        x += 2, y += 2;
    } else {
        if (!gates || !gates->FindGateToMap(map, x, y)) return;
        to = 0, x += 2, y += 2;
    }
    SendOff(*c, senderId, to, x, y, reason);
    if (c->WarpToMap(false) != 1) return;
    if (price == 0) {
        // With the free right and price 0 nothing is taken. A player who has the right but sent a
        // positive price still pays that price.
        if (!free) SpendTicket(server, *c, slot);
    } else if (c->GetPersonID() != 0) {
        // The amount is signed, so taking 500 is sent as -500. The record's siMoney is not touched
        // here, and the server's money count grows only if the request could be sent.
        const sDBRequest_ChangeMoney take(c->GetPersonID(), static_cast<SI16>(senderId), kWarpMoneyReason, -price);
        if (SendDBRequest(server, 0, &take)) server->AddMoneyCount(kWarpMoneyKind, price);
    }
}

// The ticket-paid warp to a place another request named: the ticket test, the reason by the map's
// village and the send-off; the ticket goes at once.
void TicketWarp(cltServer* server, cltCharServer& c, SI32 senderId, const cltMapManager& maps, SI32 map, SI32 x, SI32 y,
                bool toFriend) {
    // Unlike the map warp, a map from 1 to 88 without a village is not refused here: it goes out
    // with kMapReason.
    const bool free = c.CanWarpFree(map);
    SI32 slot = -1;
    if (!PassesTicketTest(c, free, slot)) return;
    SI32 reason = kMapReason;
    if (IsVillageMap(server, maps, map)) {
        // The village's warp point is only required to exist; vx and vy are dropped and the
        // character still arrives at x, y.
        SI32 vx = -1, vy = -1;
        if (!VillageWarpPoint(maps, map, vx, vy)) return;
        reason = kVillageReason;
    }
    SendOff(c, senderId, map, x, y, reason);
    // Counted in addition to the near or far condition from SendOff. The flag is also true for a
    // guild mate, since both relations come through the friend handler.
    if (toFriend) c.IncQuestPara(kFriendQuestCondition);
    if (!free) SpendTicket(server, c, slot);
}

// The client names the exact cell, so it has to lie inside the bounds of a loaded map before
// anything else is asked.
void DoMsg_GAMEMSG_REQUEST_WARP_POSITION(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = LiveSender(server, senderId);
    const sWarpToPositionRequest r = MsgPrefix<sWarpToPositionRequest>(msg, kPacketHeaderSize);
    cltMapManager* maps = LoadedMap(server, r.siMapIndex, 0);
    if (!c || !maps || !maps->IsInMapBounds(r.siMapIndex, r.siX, r.siY)) return;
    if (!c->CanAct() || !c->CanWarpToMap(r.siMapIndex)) return;
    TicketWarp(server, *c, senderId, *maps, r.siMapIndex, r.siX, r.siY, false);
}

// The target's place for the warps to a person: loaded, on the map, reachable by the sender.
cltMapManager* TargetPlace(cltServer* server, cltCharServer& c, SI32 targetId, SI32& map, SI32& x, SI32& y) {
    // map, x and y are written before the later tests, so they mean something to the caller only
    // when the result is not null.
    cltCharCommon* target = Chars(server)->GetValidChar(targetId);
    if (!target) return nullptr;
    map = target->GetMapIndex(), x = target->GetX(), y = target->GetY();
    cltMapManager* maps = LoadedMap(server, map, 0);
    if (!maps || !maps->IsInMapBounds(map, x, y)) return nullptr;
    if (!c.CanAct() || !c.CanWarpToMap(map) || !c.CanWarpToChar(targetId)) return nullptr;
    return maps;
}

// Ids of 0 or less are refused on both sides, so an unused entry in the friend list cannot match.
bool IsFriend(const cltCharServer& c, SI32 personId) {
    if (!c.pclFriendInfo || personId <= 0) return false;
    for (const sPersonIdName& f : c.pclFriendInfo->clFriend)
        if (f.siPersonID > 0 && f.siPersonID == personId) return true;
    return false;
}

// Membership is tested on both sides before the guild numbers are compared, so two players without
// a guild do not count as mates through equal numbers.
bool IsGuildMate(const cltCharServer& c, const cltCharCommon& target) {
    const sPersonGuildInfo& mine = c.GetPersonInfo()->clBI.clGuild;
    const cltPersonInfo* theirs = target.GetPersonInfo();
    return theirs && mine.IsMember() && theirs->clBI.clGuild.IsMember() &&
           mine.siGuildUnique == theirs->clBI.clGuild.siGuildUnique;
}

void DoMsg_GAMEMSG_REQUEST_WARP_FRIEND(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = LiveSender(server, senderId);
    if (!c) return;
    const sWarpToPerson r = MsgPrefix<sWarpToPerson>(msg, kPacketHeaderSize);
    cltCharManager* cm = Chars(server);
    // The message carries a person id, while the character tables go by character id. A result
    // below 1 means there is no character to warp to, and the request ends.
    const SI32 targetId = cm->CharIdFromPersonId(r.siPersonId);
    const cltCharCommon* target = targetId >= 1 ? cm->GetValidChar(targetId) : nullptr;
    if (!target) return;
    // only the two relations the lists hold warp
    if (r.siMode == kWarpToPersonFriend) {
        if (!IsFriend(*c, r.siPersonId)) return;
    } else if (r.siMode != kWarpToPersonGuild || !IsGuildMate(*c, *target)) {
        return;
    }
    SI32 map = 0, x = 0, y = 0;
    const cltMapManager* maps = TargetPlace(server, *c, targetId, map, x, y);
    if (maps) TicketWarp(server, *c, senderId, *maps, map, x, y, true);
}

void DoMsg_GAMEMSG_REQUEST_WARP_PERSON(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = LiveSender(server, senderId);
    if (!c) return;
    // The buffer is one byte longer than the longest name and zeroed, which leaves room for the
    // terminator.
    char name[MAX_PLAYER_NAME + 1] = {};
    CopyBodyText(msg, 0, MAX_PLAYER_NAME, name, sizeof name);
    const SI32 targetId = Chars(server)->CharIdFromName(name);
    if (targetId < 1 || targetId == senderId) return;
    SI32 map = 0, x = 0, y = 0;
    const cltMapManager* maps = TargetPlace(server, *c, targetId, map, x, y);
    if (!maps || (map == kBeginnerMap && c->GetLevel() > kBeginnerMapLevel)) return;
    TicketWarp(server, *c, senderId, *maps, map, x, y, false);
}

// ---- the free gates ----

struct sLevelGate {
    SI32 siBelowLevel, siMap, siX, siY;
};
// Ordered by rising level limit, because the first row whose limit lies above the player's level
// wins. Level 19 goes to map 361, level 20 to 362, and level 80 or more falls through to the last
// row, whose limit is the largest SI32.
constexpr sLevelGate kEventGates[] = {
    {20, 361, 65, 58}, {40, 362, 42, 82}, {60, 363, 61, 69}, {80, 364, 83, 19}, {0x7FFFFFFF, 365, 63, 58},
};

void DoMsg_GAMEMSG_REQUEST_WARP_EVENTGATE(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = GateSender(server, senderId, "KIND_EVENTGATE");
    if (!c) return;
    for (const sLevelGate& g : kEventGates) {
        if (c->GetLevel() >= g.siBelowLevel) continue;
        SetGateWarp(*c, g.siMap, 0, g.siX, g.siY, kEventGateReason);
        return;
    }
}

void DoMsg_GAMEMSG_REQUEST_WARP_SERVERGATE(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = GateSender(server, senderId, "KIND_SERVERGATE", "KIND_ROBIGATE");
    if (!c) return;
    SetGateWarp(*c, kServerGateMap, 1, kServerGateX, kServerGateY, kServerGateReason);
    // Unlike the event gate, this warp is carried out at once, and the database is told
    // afterwards.
    c->WarpToMap(false);
    const sDBRequest_ServerGateWarp note(static_cast<UI16>(senderId), c->GetPersonID());
    SendDBRequest(server, 0, &note);
}

void DoMsg_GAMEMSG_REQUEST_BLACKARMY_WARP(cltServer* server, const UI8* msg, SI32 senderId) {
    cltBlackWarManager* war = MainManager<cltBlackWarManager>(server);
    // c becomes null when there is no war manager or no war running, so the test of c below also
    // guards the use of war. With a null gate kind, GateSender asks for no gate character nearby.
    cltCharServer* c = war && war->IsBlackWarRunning() ? GateSender(server, senderId, nullptr) : nullptr;
    const SI32 number = MsgValue<SI32>(msg, kPacketHeaderSize);
    const cltMapManager* maps = MainManager<cltMapManager>(server);
    if (!c || !maps || !maps->GetGateManager() || !war->IsWarGate(number)) return;
    const sGateInfo* gate = maps->GetGateManager()->GetGate(number);
    if (!gate || !gate->siObjectUnique) return;
    // The player arrives at the gate's own map and position, taken from the gate table and not
    // from the message.
    SetGateWarp(*c, gate->siMapIndex, 0, gate->siX, gate->siY, kBlackArmyGateReason);
}

// Each row ties a message to its handler, and the last value matches the body that handler reads,
// 0 where it reads none. Message and handler names differ in places: WARPTOPERSON goes to the
// friend and guild warp, WARPTOPARTYMEMBER to the warp by character name.
const sServerRequestRow kRows[] = {
    {GAMEMSG_REQUEST_PAID_WARP, "DoMsg_GAMEMSG_REQUEST_WARP_MAP", &DoMsg_GAMEMSG_REQUEST_WARP_MAP, 17},
    {GAMEMSG_REQUEST_WARPTOPOSITION, "DoMsg_GAMEMSG_REQUEST_WARP_POSITION", &DoMsg_GAMEMSG_REQUEST_WARP_POSITION,
     sizeof(sWarpToPositionRequest)},
    {GAMEMSG_REQUEST_WARPTOPERSON, "DoMsg_GAMEMSG_REQUEST_WARP_FRIEND", &DoMsg_GAMEMSG_REQUEST_WARP_FRIEND, 6},
    {GAMEMSG_REQUEST_WARPTOPARTYMEMBER, "DoMsg_GAMEMSG_REQUEST_WARP_PERSON", &DoMsg_GAMEMSG_REQUEST_WARP_PERSON,
     MAX_PLAYER_NAME},
    {GAMEMSG_REQUEST_EVENTGATE, "DoMsg_GAMEMSG_REQUEST_WARP_EVENTGATE", &DoMsg_GAMEMSG_REQUEST_WARP_EVENTGATE, 0},
    {GAMEMSG_REQUEST_SERVERGATE, "DoMsg_GAMEMSG_REQUEST_WARP_SERVERGATE", &DoMsg_GAMEMSG_REQUEST_WARP_SERVERGATE, 0},
    {GAMEMSG_REQUEST_CONFIRM_VALUE, "DoMsg_GAMEMSG_REQUEST_BLACKARMY_WARP", &DoMsg_GAMEMSG_REQUEST_BLACKARMY_WARP,
     sizeof(SI32)},
};

}  // namespace

// Without a gate kind the state tests alone decide. Otherwise the character ids are scanned from 1
// until one of a wanted kind is found on the sender's map, the sender himself excluded.
cltCharServer* GateSender(cltServer* server, SI32 senderId, const char* gateKind, const char* otherKind) {
    cltCharServer* c = LiveSender(server, senderId);
    if (!c || c->IsInBattle() || !c->CanAct()) return nullptr;
    if (!gateKind) return c;
    const SI32 kind = server->GetUniqueFromHash(gateKind);
    const SI32 other = otherKind ? server->GetUniqueFromHash(otherKind) : 0;
    const cltCharManager* cm = Chars(server);
    for (SI32 id = 1; id < MAX_CHAR_NUMBER; ++id) {
        const cltCharCommon* gate = cm->GetValidChar(id);
        if (!gate || id == senderId || gate->GetMapIndex() != c->GetMapIndex()) continue;
        const SI32 k = gate->GetKind();
        // A missing second kind is stored as 0, so k > 0 keeps a character of kind 0 from matching
        // it.
        if (k > 0 && (k == kind || k == other)) return c;
    }
    return nullptr;
}

ServerRequestRows WarpRequestRows() { return kRows; }
