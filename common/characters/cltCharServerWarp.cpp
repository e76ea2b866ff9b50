// The warp of a server character: the final place, the move to it, the end of a free PVP match of one
// who warps away, and what the client and the new map learn; and the making and removal of the
// server's own characters.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NLog.h"
#include "NLib/NTextMgr.h"
#include "NLib/NotBuilt.h"
#include "NLib/Services.h"
#include "NLib/ServiceArea.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/CharOrders.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/MinisterQueries.h"
#include "common/map/cltGateManager.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/DbMsg1800PostOffice.h"
#include "common/protocol/Msg0000Welcome.h"
#include "common/protocol/Msg7000PersonalShop.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/protocol/Msg8100PVPDuel.h"
#include "common/records/CharMakeInfo.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/PartyQueries.h"
#include "common/services/ServerCore.h"
#include "platform/Random.h"
#include "platform/SystemTime.h"

namespace {

// WarpToMap draws new coordinates for every arrival on map 158, so 27 and 87 serve only as the
// point the search for a free place starts from.
constexpr SI32 kStartMap = 158, kStartX = 27, kStartY = 87;
constexpr SI32 kFreePlaceRange = 30;
constexpr SI32 kNoPlaceText = 2818;
constexpr SI32 kKeepPVPReason = 10000;
constexpr SI32 kFirstPersonlessId = 3000;
constexpr UI32 kVisitIntervalMs = 300000;
constexpr SI16 kAfterWarpFlags = 22;
constexpr SI16 kShopClosedByWarp = -4;
constexpr SI32 kFirstCountedMap = 89, kLastCountedMap = 299;

bool IsVillageIndex(SI32 mapIndex) { return mapIndex >= 1 && mapIndex <= 99; }

// The persons (ids below 3,000) standing on a map.
SI32 PersonsOn(const cltMapManager& maps, SI32 mapIndex) { return maps.CountCharsOnMap(mapIndex); }

}  // namespace

// Carries out the warp waiting in clPendingWarp, so a caller sets that first. The final map and
// place are settled before the character leaves the old map. The result is 0 without a person
// record, map manager or target map, and 1 once the move is complete.
SI32 cltCharServer::WarpToMap(bool notify) {
    cltPersonInfo* person = GetPersonInfo();
    cltMapManager* maps = pclClient ? MainManager<cltMapManager>() : nullptr;
    if (!person || !maps) return 0;
    SI32 mapIndex = clPendingWarp.GetMapIndex();
    SI32 x = clPendingWarp.GetX(), y = clPendingWarp.GetY();
    // a warp that cannot land changes nothing
    cltMapCommon* target = maps->GetMap(mapIndex);
    if (!target) return 0;

    // A character on map 0 has its place kept before SetX and SetY overwrite it. ReviveAtVillage
    // later looks for the nearest village from this point.
    if (GetMapIndex() == 0) siWorldX = GetX(), siWorldY = GetY();
    CloseShopForVillage(mapIndex);
    siTakenBackSummon = -1;

    // Without uiFlag1 the coordinates are only a wish, and the nearest free place within the range
    // replaces them. With it they are taken as given.
    if (!clPendingWarp.uiFlag1) {
        SI32 fx = 0, fy = 0;
        if (target->FindEmptyPosNear(GetKind(), x, y, kFreePlaceRange, fx, fy, true)) {
            x = fx, y = fy;
        } else {
            // The log entry is written before the fallback below, while mapIndex, x and y still
            // name the place that was asked for; the search writes its result to fx and fy. The
            // built-in line is used when the text is missing or cannot be formatted.
            if (MainManager<cltLog>()) {
                char line[512];
                const char* format = GetTxtFromMgr(kNoPlaceText);
                if (!format || !FormatDataText(line, sizeof line, format,
                                               {GetPersonID(), GetName(), mapIndex, x, y}))
                    std::snprintf(line, sizeof line, "no free place person:%d map:%d x:%d y:%d", GetPersonID(),
                                  static_cast<int>(mapIndex), static_cast<int>(x), static_cast<int>(y));
                LogErrorLine("%s", line);
            }
            // From here target may no longer belong to mapIndex, so the map is fetched again by
            // index when pclMap is set.
            mapIndex = kStartMap, x = kStartX, y = kStartY;
        }
    }

    // a full map sends a person to the fullest of its overflow maps that still has room
    const SI32 limit = maps->GetMaxUsers(mapIndex);
    // An instance map with a parent is never swapped for an overflow map, however many stand on
    // it.
    const bool instance = maps->IsInstanceMap(mapIndex) && maps->GetParentMap(mapIndex) > 0;
    if (GetId() >= 1 && GetId() < kFirstPersonlessId && limit > 0 && !instance && PersonsOn(*maps, mapIndex) >= limit) {
        // The map asked for may itself be an overflow map. Starting from its mother lets the
        // sibling maps be considered too.
        const SI32 mother = maps->GetMotherOfClone(mapIndex) > 0 ? maps->GetMotherOfClone(mapIndex) : mapIndex;
        SI32 best = 0, bestCount = -1;
        for (SI32 k = 0; k < MAX_CLONE_MAP; ++k) {
            const SI32 other = maps->GetCloneOf(mother, k);
            if (other <= 0 || other == mapIndex || !maps->GetMap(other)) continue;
            const SI32 n = PersonsOn(*maps, other);
            // The limit of the map asked for also applies to each overflow map, and on equal
            // counts the later one wins. With a limit of 50 and counts of 50, 20, 35 and 35, the
            // first is full, the second is taken, the third replaces it and the fourth ends as the
            // choice.
            if (n < limit && n >= bestCount) best = other, bestCount = n;
        }
        // If no overflow map has room, the person still enters the full map.
        if (best > 0) mapIndex = best;
    }

    // Arrivals on the start map are spread out by chance, whatever place was found above. China
    // uses one of three fixed points; elsewhere x falls in 24 to 30 and y in 68 to 90.
    if (mapIndex == kStartMap) {
        if (pclClient->IsWhereServiceArea(ConstServiceArea_China)) {
            static constexpr SI16 kPlaces[3][2] = {{17, 87}, {37, 87}, {27, 96}};
            const SI32 pick = platform::GameRand() % 3;
            x = kPlaces[pick][0], y = kPlaces[pick][1];
        } else {
            x = 24 + platform::GameRand() % 7;
            y = 68 + platform::GameRand() % 23;
        }
    }

    // The order matters: the character leaves while the map index, pclMap and coordinates still
    // describe the old place, and PlaceOnMap runs only when all of them describe the new one.
    RemoveFromMap();
    person->clBI.siMapIndex = static_cast<SI16>(mapIndex);
    pclMap = maps->GetMap(mapIndex);
    SetX(static_cast<SI16>(x));
    SetY(static_cast<SI16>(y));
    PlaceOnMap();
    if (IsRiding()) RideHorse();
    // Path, move progress and order still refer to the old map; kept, they would have the
    // character walk old steps on the new one.
    clPath = sMovePath{};
    clMoveProgress.Clear();
    OrderStop(GetId(), 0);
    bShopBanner = 0;

    OnMapChange();

    // Reason 10000 lets a warp happen without ending a free match. A character with siPVPPair[0]
    // of 1 or more is left out here as well.
    if (siWarpReason != kKeepPVPReason && siPVPOpponent != 0 && siPVPPair[0] < 1) EndFreePVP(true);

    if (IsPersonCharUnique(GetCharUnique())) BuildLooks(clParam.clPackedChar);
    sCharMakeInfo make;
    if (GetMakeInfo(&make, true, 0)) {
        // the stop just given, whatever the order still running
        make.clOrder.Set(ORDER_STOP, 0, 0, 0, 0, 0);
        cltMsg msg(GAMEMSG_RESPONSE_SETMYCHAR, sizeof make, &make);
        SendNetMsg(msg);
    }
    bReady = 0;
    bEnteredCell = 0;
    (void)notify;  // the server's warp notice does nothing
    // uiFlag2 is read on the next step, so clearing the warp mark must leave the other fields of
    // clPendingWarp standing.
    clPendingWarp.SetWarp(false);

    ReplaceInCell(clPendingWarp.uiFlag2);
    if (siPartyIndex > 0) MainService<cltPartyQueries>().NotifyPartyWarp(siPartyIndex, GetCharUnique(), x, y);
    // This tests the final map, after any fallback or overflow; both ends of the range count.
    if (mapIndex >= kFirstCountedMap && mapIndex <= kLastCountedMap) MainService<cltServerCore>().CountMapEntry();

    if (IsVillageIndex(mapIndex)) {
        cltVillageManager* villages = MainManager<cltVillageManager>();
        if (cltVillageInfo* village = villages ? villages->GetVillage(mapIndex) : nullptr) {
            // Inside a village the world position becomes that of the village itself, and it is
            // saved at once.
            siWorldX = static_cast<SI16>(village->siPosX), siWorldY = static_cast<SI16>(village->siPosY);
            SendPositionSave();
            // one visit per character every 300,000 ms
            const UI32 now = NowClock();
            // The clock moves only when a visit is counted. After a visit counted at 1,000,000, a
            // return at 1,200,000 adds nothing and leaves the clock alone, and one at 1,300,000
            // counts again.
            if (ClockInterval(now, dwVisitClock) >= kVisitIntervalMs) {
                dwVisitClock = now;
                ++village->siVisitorCount;
            }
            SendVillageStructureNotices(mapIndex);
        }
    }

    clStatus.siValue2 = kAfterWarpFlags;

    const SI32 mother = maps->GetParentMap(mapIndex);
    if (pclMap && mother > 0) SendInstanceInfo(*maps, mother);
    return 1;
}

void cltCharServer::SendVillageStructureNotices(SI32) { NotBuilt("cltCharServer::SendVillageStructureNotices"); }

// An open shop may not come into a village whose shops are at the limit: it is closed on the way.
void cltCharServer::CloseShopForVillage(SI32 mapIndex) {
    if (uiPersonalShop[0] != 1 || !IsVillageIndex(mapIndex) || !pclCM) return;
    const cltVillageManager* villages = MainManager<cltVillageManager>();
    SI32 limit = 0;
    // Without a village record or a known shop limit the shop stays open.
    if (!villages || !villages->GetVillage(mapIndex) || !MainService<cltMinisterQueries>().GetShopLimit(limit)) return;
    // With a limit of 20, a village with 19 open shops still admits this one, and one with 20
    // closes it.
    if (pclCM->CountOpenShopsOn(mapIndex) < limit) return;
    uiPersonalShop[0] = 0;
    // The client learns of the closing through the answer to a shop start, carrying the code -4
    // instead of a result it asked for.
    const sShopStartAnswer closed{static_cast<SI16>(GetCharUnique()), kShopClosedByWarp, {}};
    cltMsg msg(GAMEMSG_RESPONSE_STARTPERSONALSHOP, sizeof closed, &closed);
    SendNetMsg(msg);
}

// The instance's list of gates, then its run for the two kinds that keep one.
void cltCharServer::SendInstanceInfo(cltMapManager& maps, SI32 mother) {
    const cltInstanceMapState* state = maps.GetInstanceState(mother);
    if (!state) return;
    // The run information follows only when the gate list was sent.
    if (maps.SendInstanceGates(mother, state->siGateVariant, [&](cltMsg& msg) { SendNetMsg(msg); }) <= 0) return;
    const SI32 kind = maps.GetInstanceKind(mother);
    if (kind != 1 && kind != 2) return;
    SI32 first = 0, second = 0;
    // The counters are looked up through the character's current map, so this must run after the
    // move, as WarpToMap does.
    GetInstanceCounters(first, second);
    // the start record: the newcomer's overlay begins its clock at the time the run has already taken
    sMsgInstanceRunInfo run;
    run.Set(first, second, INSTANCE_STATUS_START, kind);
    // A start time of 0 means there is no elapsed time to work out. Otherwise the unsigned
    // interval is capped so that it fits the signed field.
    if (state->uiStartTime != 0)
        run.siTimeSpent = static_cast<SI32>(std::min<UI32>(ClockInterval(NowClock(), state->uiStartTime), INT32_MAX));
    cltMsg msg(GAMEMSG_RESPONSE_INSTANTDUNGEON_RUNINFO, sizeof run, &run);
    SendNetMsg(msg);
}

// ---- revival ----

namespace {

constexpr SI32 kStartReason = 56, kReviveReason = 200;
// Values of siDeathCause that steer ReviveAtVillage: 9 takes the event map route, 10 the start
// village, and 2 prefers the home village.
constexpr SI32 kEventDeath = 9, kStartDeath = 10, kHomeDeath = 2;
constexpr SI32 kVillageReviveLevel = 10;

}  // namespace

void cltCharServer::WarpToStartVillage() {
    OrderStop(GetId(), 0);
    sWarpInfo warp;
    warp.Set(1, kStartMap, 0, 0, kStartX, kStartY, -1, -1);
    SetWarp(warp, kStartReason);
    WarpToMap(false);
}

// Must come after the warp and after the destination is chosen: it saves the position reached and
// clears siDeathCause, which ReviveAtVillage reads to choose its route.
void cltCharServer::AfterRevival() {
    SendPositionSave();
    SetUpdateSwitch(eUpdateKind::Status, 1, 0);
    SetShopMode(0, nullptr);
    siDeathCause = 0;
    std::memset(szKillerName, 0, sizeof szKillerName);
    bDeathPenaltyDone = bDeathNoticePending = 0;
}

// Revival on the spot is a warp to the character's own map and place, so it passes through the
// same steps and messages as any other. Life is refilled first, because WarpToMap sends its
// messages at once.
void cltCharServer::ReviveInPlace(bool exact) {
    dwDeathClock = NowClock();
    SetLife(clParam.GetMaxLife());
    SetCurrentOrder(ORDER_REVIVE);
    OrderStop(GetId(), 0);
    sWarpInfo warp;
    warp.Set(1, GetMapIndex(), exact ? 1 : 0, 0, GetX(), GetY(), -1, -1);
    SetWarp(warp, kReviveReason);
    WarpToMap(false);
    AfterRevival();
}

void cltCharServer::ReviveAtVillage() {
    cltPersonInfo* person = GetPersonInfo();
    cltMapManager* maps = pclClient ? MainManager<cltMapManager>() : nullptr;
    if (!person || !maps) return;
    dwDeathClock = NowClock();
    const SI32 mapIndex = GetMapIndex();
    // A result of 0 or less means that neither the home village nor the map names a village, and
    // the search below begins.
    SI32 village = siDeathCause == kHomeDeath ? person->clBI.siHomeVillage : maps->GetMapTypeUnique(mapIndex);
    bool done = false;
    if (village <= 0) {
        const SI32 parent = maps->GetParentMap(mapIndex);
        const SI32 mother = parent > 0 ? parent : mapIndex;
        if (maps->IsMapTextNumber(mapIndex)) {
            village = mother;
        } else if (parent > 0 && siDeathCause != kEventDeath) {
            // The warp to the start map happens right here, and done keeps the choices further
            // down from warping a second time.
            sWarpInfo warp;
            warp.Set(1, kStartMap, 0, 0, kStartX, kStartY, -1, -1);
            SetWarp(warp, kStartReason);
            WarpToMap(false);
            done = true;
        } else {
            // the gate leading into the mother map, else the place kept on the world map
            SI32 x = siWorldX, y = siWorldY;
            const cltGateManager* gates = maps->GetGateManager();
            if (mother != 0 && gates) gates->FindGateToMap(mother, x, y);
            const cltVillageManager* villages = MainManager<cltVillageManager>();
            village = villages ? villages->FindNearVillage(x, y) : 0;
        }
    }
    SetLife(clParam.GetMaxLife());
    SetCurrentOrder(ORDER_REVIVE);
    // The cases are tried in order of precedence. A level 9 character with home village 12 still
    // goes to the start village, because the level test comes before the village. From level 10
    // on, a village outside 1 to 99 leads to no warp.
    if (!done && siDeathCause == kEventDeath) {
        ReviveOnEventMap();
    } else if (!done && (siDeathCause == kStartDeath || GetLevel() < kVillageReviveLevel)) {
        WarpToStartVillage();
    } else if (!done && IsVillageIndex(village)) {
        OrderStop(GetId(), 0);
        SetWarpToGate(maps, static_cast<SI16>(village), kReviveReason);
        // WarpToMap acts on whatever clPendingWarp holds, so it runs only if a warp is really
        // pending after the gate lookup.
        if (clPendingWarp.GetWarp()) WarpToMap(false);
    }
    AfterRevival();
}

// The dead of an event map go where its mother map's flags say; the map records keep no such flags,
// so they go to the start village, as when neither flag applies.
void cltCharServer::ReviveOnEventMap() {
    NotBuilt("cltCharServer::ReviveOnEventMap");
    WarpToStartVillage();
}

// ---- the server's own characters ----

SI32 cltCharServer::MakeChar(SI32 kind, SI32 mapIndex, SI32 x, SI32 y, const sCharIdentity* identity,
                             const sCharStatus* status, SI32 level, SI32 village, const sCharOrder* order) {
    cltCharManager* chars = pclClient ? MainManager<cltCharManager>() : nullptr;
    cltMapManager* maps = pclClient ? MainManager<cltMapManager>() : nullptr;
    if (!chars || !maps || kind <= 0 || kind > 0xFFFF || !maps->GetMap(mapIndex) || !maps->IsInMapBounds(mapIndex, x, y))
        return 0;
    const SI32 id = chars->GetIDManager()->FindFreeId(3);
    if (id <= 0) return 0;
    // The record lives only until this method returns, so SetChar must copy what it needs and not
    // keep the pointer.
    auto person = std::make_unique<cltPersonInfo>();
    person->clBI.SetKind(static_cast<UI16>(kind));
    person->clBI.SetMapIndex(static_cast<SI16>(mapIndex));
    person->clBI.SetX(static_cast<SI16>(x));
    person->clBI.SetY(static_cast<SI16>(y));
    // The field is a signed byte, so a village of 200 becomes 0 instead of wrapping; likewise a
    // level of 0 or 40,000 becomes 1.
    person->clBI.siHomeVillage = static_cast<SI8>(village >= 0 && village <= 127 ? village : 0);
    person->clIP.clCommon.siLevel = static_cast<SI16>(level >= 1 && level <= 0x7FFF ? level : 1);
    sCharStatus fresh;
    fresh.Init();
    if (SetChar(id, id, 0, 0, identity, person.get(), status ? status : &fresh) != id) return 0;
    cltCharServer* c = chars->GetCharServer(id);
    if (!c) return 0;
    // The maxima come from the parameters of the finished character, so life and mana can be
    // filled only after SetChar.
    c->SetLife(c->clParam.GetMaxLife());
    c->SetMana(c->clParam.GetMaxMana());
    c->PlaceOnMap();
    if (order) c->PushOrder(*order);
    return id;
}

SI32 cltCharServer::CreateNPC(SI32 kind, SI32 mapIndex, SI32 x, SI32 y) {
    return MakeChar(kind, mapIndex, x, y, nullptr, nullptr, 1, 0, nullptr);
}

// Differs from CreateNPC in the level and in a status that puts the character on SIDE_A.
SI32 cltCharServer::CreateMonster(SI32 kind, SI32 mapIndex, SI32 x, SI32 y, SI32 level) {
    sCharStatus status;
    status.Init();
    status.siValue1 = SIDE_A;
    status.siValue2 = 0;
    return MakeChar(kind, mapIndex, x, y, nullptr, &status, level, 0, nullptr);
}

void cltCharServer::RemoveNPC() {
    RemoveFromMap();
    LeaveCell();
}

// Both values stay 0 outside an instance map. Kind 1 gives the score and the server value; kind 2
// gives what is left to do, so a target count of 30 with a progress of 12 yields 18.
void cltCharServer::GetInstanceCounters(SI32& first, SI32& second) const {
    first = second = 0;
    cltMapManager* maps = pclClient ? MainManager<cltMapManager>() : nullptr;
    const SI32 mother = maps ? maps->GetParentMap(GetMapIndex()) : 0;
    const cltInstanceMapState* state = mother > 0 ? maps->GetInstanceState(mother) : nullptr;
    if (!state) return;
    const SI32 kind = maps->GetInstanceKind(mother);
    if (kind == 1) first = state->siScore, second = MainService<cltServerCore>().GetServerValue();
    else if (kind == 2) first = state->siTargetCount - state->siProgress;
}
