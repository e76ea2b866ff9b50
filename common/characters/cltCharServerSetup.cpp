// The server character's life between set-ups: construction, the reset of every set-up, its first
// action, the pass step, and the small operations on its clocks, warp and connection.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NSectorGrid.h"
#include "NLib/NSession.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/CharOrders.h"
#include "common/characters/CharServerCast.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/characters/cltRentList.h"
#include "common/items/DBRequests.h"
#include "common/map/cltGateManager.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/DbMsg5000Startup.h"
#include "common/protocol/DbMsg5100Letters.h"
#include "common/protocol/Msg0000Welcome.h"
#include "common/records/CharSlotInfo.h"
#include "common/records/PersonLists.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/ServerCore.h"
#include "platform/Random.h"

namespace {

// Carries a server character from one set-up to the next. Init puts the state of the last set-up
// back, FirstActionStep then enters the character once into the sector grid of its map, and
// PassStep sends updates and decides whether it must be moved off its map. Warps are not carried
// out here: the methods hand them to SetWarp, and IsWarpReady judges the one pending. Nearly
// everything leans on pclClient, for without it the clock reads 0 and the map manager is not
// looked up.
constexpr SI32 kGateLimit = 200;
constexpr SI32 kGateMapLimit = 100;
// In the village war an enemy on a village map whose god stands is put out onto the world map
// near the village.
constexpr SI32 kWarPlaceRange = 20;
constexpr SI32 kWarWarpReason = 300;
constexpr SI32 kWorldMapIndex = 0;
// Instance dungeon maps, each entered through the gate of its index + 220.
constexpr SI32 kInstanceDungeonFirst = 180, kInstanceDungeonLast = 194;
// Map 180 gives gate 400 and map 194 gives gate 414. These lie above kGateLimit, so PassStep asks
// for them directly by GetGate, while the search in SetWarpToGate turns such gates down.
constexpr SI32 kInstanceGateOffset = 220;
constexpr SI32 kInstanceLeaveReason = 56;

// The server side of the character table: its slots hold server characters.
cltCharCommon* MakeServerChar() { return new (std::nothrow) cltCharServer(); }
// The comma expression calls InstallSide for its effect while statics are initialised and then
// yields true; the bool is just something for the call to hang on.
const bool kSideInstalled =
    (cltCharManager::InstallSide(true, {&MakeServerChar, &cltCharServer::MakeChar, &cltCharServer::CreateNPC, &cltCharServer::CreateMonster}), true);

}  // namespace

// Named by the library's link options, so that every program linking the side installs it.
extern "C" const int vardun_characters_server_side = kSideInstalled ? 1 : 0;

// Answers null outside the server program and for an id that is not valid, so callers such as
// ApplyCurse must test the result. The mode is checked before the cast because AsCharServer is
// only right for objects made by MakeServerChar.
cltCharServer* cltCharManager::GetCharServer(SI32 id) const {
    // a table of another program holds no server character
    if (GetProgramMode() != PROGRAMMODE_SERVER || !IsValidCharId(id)) return nullptr;
    return AsCharServer(GetChar(id));
}

cltCharServer::cltCharServer() {
    for (SI32 i = 0; i < kTimerCount; ++i) clTimer[i].uiInterval = kTimerIntervals[i];
    // Timer 3 is not switched on here, and Init passes over it as well, so its switch and stamp
    // are untouched by a new set-up.
    for (SI32 i = 0; i < kTimerCount; ++i)
        if (i != 3) clTimer[i].uiEnabled = 1;
}

cltCharServer::~cltCharServer() {
    // the cell keeps a pointer to its users
    LeaveCell();
}

// Without a client time stands at 0, a value that dwLastMsgClock and dwLastHitClock also use for
// "nothing yet".
UI32 cltCharServer::NowClock() const { return pclClient ? pclClient->CurrentClock : 0; }

// The client and the character's unique must be in place before this runs: the clock, the game
// date and the frame come from pclClient, and the unique decides whether slot records are made.
void cltCharServer::Init() {
    const UI32 now = NowClock();
    // Zero means that no message has come yet; CheckSilence leaves the character alone until
    // another value stands here.
    dwLastMsgClock = 0;
    dwCheckClock = 0;
    siSpawnGroup = -1;
    clPendingWarp.Init();
    siWarpReason = 0;
    bRenewCoderKey = 0;
    clStep = {};
    clTalk = {};
    clAnswers = {};
    siCloneMapSummon = -1;
    std::fill(std::begin(siGuildDisplay), std::end(siGuildDisplay), 0);
    uiMakingState = uiEnchantWindow = 0;
    siKeptMagic = 0;
    std::fill(std::begin(uiTradeServerSlot), std::end(uiTradeServerSlot), UI8{0});
    uiTradeServerBusy = 0;
    dwSaveClock = 0;
    dwVisitClock = now;
    dwBirthClock = 0;
    bReady = 0;
    bEnteredCell = 0;
    for (sUpdateSwitch& u : clUpdateSwitch) u.Clear();
    bDeathPenaltyDone = bDeathNoticePending = 0;
    ClearLastingStatus();
    dwDeathClock = 0;
    siDyingCount = 0;
    // the fifth and sixth recovery clocks run across set-ups
    for (SI32 i = 0; i < 7; ++i)
        if (i != 4 && i != 5) dwPassClock[i] = now;
    for (SI32 i = 0; i < 3; ++i) dwPassClock2[i] = now, bDailyQuestPending[i] = 0;
    for (SI32 i = 0; i < kTimerCount; ++i)
        if (i != 3) {
            clTimer[i].uiEnabled = 1;
            clTimer[i].uiLastStamp = now;
        }
    bShopBanner = 0;
    szShopBanner[0] = '\0';
    clShopData.Zero();
    clShopBanner = cltShopBanner();
    uiShopSecondState = 0;
    siAIMode = siAIValue = siDeathCause = 0;
    bMovedByOrder = bHold = bStay = 0;
    siSpawnArea = -1;
    siSpawnAreaX = siSpawnAreaY = 0;
    std::memset(szKillerName, 0, sizeof szKillerName);
    std::memset(bServiceEndPending, 0, sizeof bServiceEndPending);
    siItemsAskedFor = 0;
    std::memset(bServiceItemEndPending, 0, sizeof bServiceItemEndPending);
    std::memset(bBufEndPending, 0, sizeof bBufEndPending);
    bAIFlag = 0;
    dwPlayClock = now;
    dwSessionPlaySeconds = 0;
    uiLoginDate = pclClient ? pclClient->uiGameDate : 0;
    siLoginValue = 0;
    dwBonusClock = 0;
    dwThrottleClock = 0;
    bBufRequestPending = 0;
    bVotePending = bSpeaking = 0;
    uiQuestErrorLines = 0;
    dwQuestReportClock = 0;
    uiQuestReports = 0;
    uiBuffLotteryMode = 0;
    siMonsterDrawn = siPrizeDrawnAt = 0;
    std::memset(szSpeechTitle, 0, sizeof szSpeechTitle);
    std::memset(szSpeechText, 0, sizeof szSpeechText);
    std::memset(uiFarmBlock, 0, sizeof uiFarmBlock);
    // Set back by 25000, so that this much time already seems to have passed. The unsigned value
    // may wrap without harm to a plain difference: with now at 10000 it holds 4294952296, and now
    // minus that is still 25000.
    dwSpawnClock = now - 25000;
    siPendingTargetId = 0;
    siRewardRate = 0;
    ClearItemTables();
    bKickPending = 0, siKickCountdown = 0;
    dwEventClock = dwEventClock2 = dwCountdownClock = now;
    siCountdown = 0;
    bTimedState = 0, dwTimedStart = dwTimedDuration = 0, clTimedRecord = {};
    std::memset(bTimedStep, 0, sizeof bTimedStep);
    siShownValue = siShownValueSent = 0;
    clLastSaved = {};
    bBoardFlag1 = 0, siLogoutValue1 = siLogoutValue2 = 0, siFrontAccount = 0;
    siPVPBet = 0, bPVPBetSettled = 0, bClosed = 0;
    pclFriendInfo.reset();
    // Made once, for persons only, and kept with its contents through later set-ups. The nothrow
    // form leaves the pointer null when memory runs out, so its users have to test it.
    if (IsPersonCharUnique(GetCharUnique()) && !pclSlotRecords)
        pclSlotRecords.reset(new (std::nothrow) sCharSlotInfo[kSlotRecordCount]);
    siFishBait = 0, bAutoFish = 0, dwFishClock = 0;
    siFarmItem = siMineItem = 0, bAutoFarm = bAutoMine = 0;
    dwFarmClock = dwMineClock = 0, siFarmCount = siMineCount = 0;
    // The list is reused when there is one and made otherwise, so pclEventData is never null after
    // Init.
    if (pclEventData) pclEventData->Clear();
    else pclEventData = std::make_unique<cltRentList>();
    siMakeLogValue1 = siMakeLogValue2 = 0;
    uiStaminaFrame = pclClient ? pclClient->uiFrame : 0;
}

// An interval of exactly kSilenceMs is still allowed. Once it is exceeded the answer is true on
// every call, also when no session is left to disconnect.
bool cltCharServer::CheckSilence() {
    if (!IsPersonCharUnique(GetCharUnique()) || dwLastMsgClock == 0) return false;
    if (ClockInterval(NowClock(), dwLastMsgClock) <= kSilenceMs) return false;
    if (NSession* session = GetSession()) session->Disconnect();
    return true;
}

// The warp's two values are the tile it starts from. Distance is the larger of the two axes, so 3
// tiles across and 4 down count as 4, not 7.
bool cltCharServer::IsWarpReady() {
    if (!clPendingWarp.GetWarp()) return false;
    const SI32 sx = clPendingWarp.GetValueA(), sy = clPendingWarp.GetValueB();
    // Both at -1 mean that no starting tile is asked for, and the warp may go from anywhere.
    if (sx == -1 && sy == -1) return true;
    const SI32 dx = std::abs(GetX() - sx), dy = std::abs(GetY() - sy);
    return (dx > dy ? dx : dy) <= kWarpReadyTiles;
}

// Only a call that passes restarts the clock, so refused calls do not lengthen the wait. With ms
// 1000 and a pass at 5000, a call at 5600 is refused and one at 6000 passes. An ms of 0 or less
// passes at once and restarts the clock too.
bool cltCharServer::IsThrottled(SI32 ms) {
    const UI32 now = NowClock();
    if (ms > 0 && ClockInterval(now, dwThrottleClock) < static_cast<UI32>(ms)) return true;
    dwThrottleClock = now;
    return false;
}

// Sends a live character to the far side of the first gate that leads to mapIndex. When the index
// is outside 0 to 99 or no gate leads there, nothing happens and the caller is not told.
void cltCharServer::SetWarpToGate(cltMapManager* maps, SI16 mapIndex, SI32 reason) {
    if (!maps || !pclCM || !pclCM->IsLiveCharId(GetId())) return;
    if (mapIndex < 0 || mapIndex >= kGateMapLimit) return;
    const cltGateManager* gates = maps->GetGateManager();
    if (!gates) return;
    sGateInfo gate;
    // The search goes on from one past the gate just read; starting again at the same unique would
    // find the same gate forever.
    for (SI32 at = 0; gates->GetNextGate(at, &gate); at = gate.siUnique + 1) {
        if (gate.siDestMapIndex != mapIndex) continue;
        if (gate.siUnique < 0 || gate.siUnique >= kGateLimit) return;
        OrderStop(GetId(), 0);
        sWarpInfo warp;
        warp.Set(1, mapIndex, 0, 0, gate.siDestX, gate.siDestY, -1, -1);
        SetWarp(warp, reason);
        return;
    }
}

void cltCharServer::RenewCoderKey() {
    // The request is used up before the session is looked for, so one made without a connection is
    // dropped and not kept for later.
    if (!bRenewCoderKey) return;
    bRenewCoderKey = 0;
    NSession* session = GetSession();
    if (!session) return;
    // the keys make no secret of the link; they only keep its two ends in step
    UI8 body[8] = {};
    const SI32 unique = GetCharUnique();
    const UI8 keyA = static_cast<UI8>(platform::GameRand());
    const UI8 keyB = static_cast<UI8>(platform::GameRand());
    const SI16 server = static_cast<SI16>(MainService<cltServerCore>().GetServerValue());
    // The body is packed by hand: the unique in bytes 0 to 3, the two keys in 4 and 5, the server
    // value in 6 and 7. The session's coder must be given the same pair that the message carries.
    std::memcpy(body, &unique, 4);
    body[4] = keyA;
    body[5] = keyB;
    std::memcpy(body + 6, &server, 2);
    session->GetCoderA().SetKey(keyA, keyB);
    cltMsg msg(GAMEMSG_RESPONSE_GAMELOGIN, sizeof body, body);
    SendNetMsg(msg);
}

void cltCharServer::SetLastHitClock() { clStep.dwLastHitClock = NowClock(); }

// A hit locks the character in battle for 20 seconds, and only on a map marked bPKField. Map 158
// and maps 195 to 199 never lock, and a map without information counts as free.
bool cltCharServer::IsInBattle() const {
    constexpr UI32 kBattleLockMs = 20000;
    constexpr SI32 kBattleLockFree = 32;  // the status word's bit that frees a character from the lock
    // A stamp of 0 is tested first, or a character never hit would count as hit at time 0 during
    // the first 20 seconds of the clock.
    if (clStep.dwLastHitClock == 0 || NowClock() - clStep.dwLastHitClock > kBattleLockMs) return false;
    if (clStatus.siStatus & kBattleLockFree) return false;
    const SI32 map = GetMapIndex();
    if (map == 158 || (map >= 195 && map <= 199)) return false;
    const cltMapManager* maps = pclClient ? MainManager<cltMapManager>() : nullptr;
    const sMapInfo* info = maps ? maps->GetMapInfo(map) : nullptr;
    return info && info->bPKField;
}

void cltCharServer::SetShopBanner(UI8 on, const char* text) {
    bShopBanner = on;
    // The whole buffer is zeroed and at most its size less one is copied, so the text stays
    // terminated however long it is. A null text leaves the banner empty.
    std::memset(szShopBanner, 0, sizeof szShopBanner);
    if (text) std::strncpy(szShopBanner, text, sizeof szShopBanner - 1);
}

// The record is applied after the mode, so a record given with mode 0 still sets the second state
// from its title flag. Without a record clShopData stays as it was.
void cltCharServer::SetShopMode(UI8 mode, const sPersonShopData* record) {
    uiPersonalShop[0] = mode;
    if (mode == 0) uiPersonalShop[1] = uiShopSecondState = 0;
    if (record) {
        clShopData.Set(record);
        uiPersonalShop[1] = uiShopSecondState = record->uiTitleFlag;
    }
}

// ---- the cell ----

NSectorGrid* cltCharServer::MapGrid() {
    // Each step needs the one before it. A missing client, manager or area ends in null, on which
    // EnterCell and ReplaceInCell do nothing.
    cltMapManager* maps = pclClient ? MainManager<cltMapManager>() : nullptr;
    NAreaGrid* area = maps ? maps->GetAreaGrid() : nullptr;
    NSectorGrid* grid = area ? area->GetSection(GetMapIndex()) : nullptr;
    // a character moved to another map first leaves the old map's grid
    if (grid && pclSectorGrid && pclSectorGrid != grid) LeaveCell();
    return grid;
}

// Answers 1 even when the map has no grid, so the result does not prove that a cell was entered.
SI32 cltCharServer::EnterCell() {
    if (NSectorGrid* grid = MapGrid()) grid->Move(GetX(), GetY(), this, nullptr);
    return 1;
}

void cltCharServer::ReplaceInCell(UI32 option) {
    if (NSectorGrid* grid = MapGrid()) grid->Place(GetX(), GetY(), this, &option);
}

// Through the grid, so that the characters around learn that this one left.
void cltCharServer::LeaveCell() {
    // The grid's way is open only while the cell belongs to the grid on record. Otherwise just the
    // cell's own pointer is removed, and without a cell nothing is done, which lets the destructor
    // call this at any time.
    if (pclSectorGrid && pclSectorCell && pclSectorCell->GetGrid() == pclSectorGrid)
        pclSectorGrid->Leave(this);
    else if (pclSectorCell)
        pclSectorCell->RemoveUser(this);
}

// Runs its work once for each set-up, since Init clears bEnteredCell. A connected character waits
// for bReady, so its client is not shown the world too early; one without a session enters at once
// and asks for no letters.
void cltCharServer::FirstActionStep() {
    const bool connected = GetSession() != nullptr;
    if (connected && !bReady) return;
    if (bEnteredCell) return;
    bEnteredCell = 1;
    EnterCell();
    if (!connected) return;
    sDBRequest_Value letters(DBMSG_REQUEST_GETLETTER, GetPersonID());
    SendDBMessage(0, &letters);
    if (pclClient && pclClient->IsWhereServiceArea(ConstServiceArea_Japan)) {
        sDBRequest_GetAccountLetter account(static_cast<UI16>(GetId()));
        if (const cltPersonInfo* person = GetPersonInfo())
            std::memcpy(account.szAccount, person->clBI.szAccountID, sizeof account.szAccount);
        // The copy fills the whole field and may bring no terminator with it, so the last byte is
        // forced to zero.
        account.szAccount[sizeof account.szAccount - 1] = '\0';
        SendDBMessage(0, &account);
    }
}

bool cltCharServer::PassStep() {
    SendUpdatedInfo();
    // a warp already pending is carried out first
    if (clPendingWarp.GetWarp()) return true;
    cltMapManager* maps = pclClient ? MainManager<cltMapManager>() : nullptr;
    if (!maps) return true;
    const SI32 mapIndex = GetMapIndex();
    // The war comes first and may set a warp itself, which is why the next test looks at the
    // pending warp again and does not replace it.
    if (cltVillageManager::IsWarTime()) PutOutOfEnemyVillage(maps);
    if (!clPendingWarp.GetWarp() && IsPersonId(GetId()) && mapIndex >= kInstanceDungeonFirst &&
        mapIndex <= kInstanceDungeonLast && !MainService<cltServerCore>().HoldsInstanceSlot(GetId(), mapIndex)) {
        // a person whose instance is not running here goes back to the dungeon's entrance
        const cltGateManager* gates = maps->GetGateManager();
        // The target is the gate's own place, not its destination, which leads into the dungeon. A
        // gate whose siObjectUnique is 0 counts as absent, and the person stays.
        const sGateInfo* gate = gates ? gates->GetGate(mapIndex + kInstanceGateOffset) : nullptr;
        if (gate && gate->siObjectUnique != 0) {
            sWarpInfo warp;
            warp.Set(1, gate->siMapIndex, 0, 0, gate->siX, gate->siY, -1, -1);
            SetWarp(warp, kInstanceLeaveReason);
        }
    }
    return true;
}

// Acts only on a map whose type is a village, 1 up to MAX_VILLAGE_NUMBER less one, that is at war
// with the person's home village.
void cltCharServer::PutOutOfEnemyVillage(cltMapManager* maps) {
    cltVillageManager* villages = MainManager<cltVillageManager>();
    const cltPersonInfo* person = GetPersonInfo();
    // a village's map has the village's unique as its map type
    const SI32 village = pclMap ? pclMap->GetMapTypeUnique() : 0;
    if (!villages || !person || village < 1 || village >= MAX_VILLAGE_NUMBER) return;
    if (!villages->IsWarBetween(village, person->clBI.siHomeVillage)) return;
    // GetGodChar fills in the id of the village's god. Once that character is no longer live,
    // enemies may stay on the map.
    SI32 god = 0;
    if (!villages->GetGodChar(village, god) || !pclCM || !pclCM->IsLiveCharId(god)) return;
    const cltVillageInfo* info = villages->GetVillage(village);
    const cltMapCommon* world = maps->GetMap(kWorldMapIndex);
    // With no empty tile within 20 of the village no warp is set, and the next PassStep in war
    // time tries again.
    SI32 x = 0, y = 0;
    if (!info || !world || !world->FindEmptyPosNear(GetKind(), info->siPosX, info->siPosY, kWarPlaceRange, x, y, true))
        return;
    sWarpInfo warp;
    warp.Set(1, kWorldMapIndex, 0, 0, x, y, -1, -1);
    SetWarp(warp, kWarWarpReason);
}
