// A person's log-out and the close of a server character: the character leaves every list, its
// friends and its PVP opponent are told, what is not yet saved goes to the database manager, and the
// account's log-out records go out before the character is deleted.
#include <cstdio>
#include <cstring>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NSession.h"
#include "NLib/NString.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/CharOrders.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltGateManager.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/DbMsg0000CharSaves.h"
#include "common/protocol/DbMsg1800PostOffice.h"
#include "common/protocol/DbMsg2400Feast.h"
#include "common/protocol/DbMsg6400TimeMeter.h"
#include "common/protocol/Msg6200Friends.h"
#include "common/protocol/Msg8100PVPDuel.h"
#include "common/records/KindConstants.h"
#include "common/records/PersonLists.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/ServerCore.h"
#include "platform/SystemTime.h"

namespace {

// The place a dead person is sent to when no village with an arrival point is found.
constexpr SI32 kReturnMap = 158, kReturnX = 27, kReturnY = 87;
constexpr SI32 kPVPPrizeItem = 2781;
constexpr SI32 kPVPPrizeReason = 48;
constexpr SI32 kPVPClearCondition = 194;
constexpr SI32 kGameLogPVP = 54, kGameLogPVPLogout = 4;
// Home villages from 1 to 88 get a resident's play time saved; 0 stands for no home.
constexpr SI32 kMaxResidentVillage = 88;
constexpr UI8 kOrderKind10 = 10;
constexpr SI32 kMaxMapIndex = 400;
// Close drops the connection for a link value in this list; with any other value the connection is
// left open.
constexpr SI32 kAccountClasses[5] = {0, 2, 4, 8, 10};
constexpr SI16 kTransformMeter = 1;
// Has to stay equal to the "no room" answer of GiveRandItem, since EndFreePVP compares the two.
constexpr SI32 kGiveNoRoom = 2;

// The event mark of the person record: the byte before the 16-character text of the basic info.
UI8& EventMark(cltPersonInfo& person) { return person.clBI.uiValue196[2]; }

}  // namespace

// The order is the point here: pending items first, then the summon, the lists and the friends,
// then the quests and the person's own saves. The character itself still exists at the end; Close
// deletes it. Without a client or a person record nothing is done.
void cltCharServer::Logout(UI8 flag) {
    cltPersonInfo* person = GetPersonInfo();
    if (!pclClient || !person) return;
    cltServerCore& core = MainService<cltServerCore>();
    const SI32 personId = GetPersonID();
    // Close clears the mark and counts it down before calling here, so the same person is not
    // taken off the count twice.
    if (EventMark(*person)) core.AddEventMarked(-1);

    FlushItemChanges();
    FlushPendingUpdates();
    // Runs while the summon's character still exists; it is deleted just below.
    UpdateSummons(2, 3);
    const SI32 summonId = GetSummonCharId();
    if (summonId && pclCM) {
        // The summon leaves its map cell before it is deleted, so the cell does not keep the id of
        // a character that is gone.
        if (cltCharCommon* summon = pclCM->GetChar(summonId)) summon->LeaveCell();
        pclCM->DeleteChar(summonId);
    }
    CheckDatedItems();
    // a monster's empty person id would match every free entry of those lists
    const bool isPerson = IsPersonCharUnique(GetCharUnique()) && personId > 0;
    // Needs the party index, so it has to come before the index is cleared on the next line.
    if (isPerson) core.LeaveServerLists(GetId(), personId, siPartyIndex);
    siPartyIndex = 0;

    if (pclFriendInfo && pclCM) {
        for (const sPersonIdName& entry : pclFriendInfo->clFriend) {
            if (entry.siPersonID < 1) continue;
            // A friend who is not found among this server's characters is skipped without a
            // message.
            const SI32 friendId = pclCM->CharIdFromPersonId(entry.siPersonID);
            cltCharCommon* other = friendId ? pclCM->GetChar(friendId) : nullptr;
            if (!other) continue;
            cltMsg msg(GAMEMSG_RESPONSE_FRIENDLOGOUT, sizeof personId, &personId);
            other->SendNetMsg(msg);
        }
    }

    // The three daily quest saves share this request and differ in type and tail. tailSize must
    // fit uiTail, as the copy does not check it.
    auto dailyQuest = [&](UI16 type, SI32 count, SI32 seconds, const void* tail, size_t tailSize) {
        sDBRequest_DailyQuestSave req;
        InitDBCharRequest(&req, type, 0);
        req.siPersonID = personId;
        req.siCharID = GetId();
        req.siCount = static_cast<SI16>(count);
        req.siSecondsLeft = seconds;
        std::memcpy(req.uiTail, tail, tailSize);
        pclClient->SendDBMsg(0, &req, sizeof req);
    };
    const sDailyQuestInfo& q1 = person->clDailyQuest;
    // A quest whose number is 0 is not running and is not saved. The tail here is the two-byte
    // number.
    if (q1.siShort[0] > 0) dailyQuest(DBMSG_REQUEST_DAILYQUEST1SAVE, q1.siShort2, q1.siValue2[3], &q1.siShort[0], 2);
    const sDailyQuest2Info& q2 = person->clDailyQuest2;
    if (q2.siShort[0] > 0) {
        // The number sits at offset 2, behind the byte and a zero: byte 7 and number 300 give 07
        // 00 2C 01 on a little-endian machine.
        UI8 tail[4] = {q2.uiByte, 0, 0, 0};
        std::memcpy(tail + 2, &q2.siShort[0], 2);
        dailyQuest(DBMSG_REQUEST_DAILYQUEST2SAVE, q2.siShort2, q2.siValue2[3], tail, sizeof tail);
    }
    const sDailyQuest3Info& q3 = person->clDailyQuest3;
    if (q3.siLead[0] > 0) dailyQuest(DBMSG_REQUEST_DAILYQUEST3SAVE, q3.siShort2, q3.siValue2[3], &q3.uiByte, 1);

    // The match has to end while this character can still be found by its id, as EndFreePVP
    // fetches both sides from the manager.
    if (pclCM && pclCM->IsValidCharId(GetId()) && siPVPOpponent > 0) EndPVPOnLogout();
    core.SaveAllQuests(personId, person->clQuestInfo);
    LeaveCell();
    // the person's saves run whenever a person is loaded: a warp clears bReady until the client
    // confirms it, and what the person did before the warp must not be lost
    if (person->clBI.siIDNum != 0 && personId > 0) LogoutSaves(flag);
    // only persons are in the login hashes: a monster's name may be a person's too
    if (isPerson) core.RemoveLoginHashes(person->clBI.GetName(), personId);
}

// Relies on Logout having checked the client and the person record; neither is tested again here.
void cltCharServer::LogoutSaves(UI8 flag) {
    cltPersonInfo& person = *GetPersonInfo();
    const SI32 personId = GetPersonID();
    SendPrisonSave(person.clNameValue);
    SendHealthSave(person);
    SendLevelInfo(0, 0);
    SaveSkillExp();
    SendEquipSave();
    CalcPlayTime();
    const SI32 home = person.clBI.siHomeVillage;
    if (home >= 1 && home <= kMaxResidentVillage) {
        sDBRequest_SetResidentPlayTime req;
        InitDBCharRequest(&req, DBMSG_REQUEST_SETRESIDENTPLAYTIME, 0);
        req.siPersonID = personId;
        req.siSeconds = ResidentPlaySeconds(person);
        req.siVillage = home;
        pclClient->SendDBMsg(0, &req, sizeof req);
    }
    SendPositionSave();
    const SI32 mapIndex = person.clBI.siMapIndex, x = person.clBI.siX, y = person.clBI.siY;
    cltMapManager* maps = MainManager<cltMapManager>();
    // The index is tested before GetMap, and an unknown map ends the condition below before its
    // bounds are asked.
    const bool known = mapIndex >= 0 && mapIndex < kMaxMapIndex && maps && maps->GetMap(mapIndex);
    if (!known || !maps->IsInMapBounds(mapIndex, x, y)) {
        // This only leaves a trace: the position has already been sent, and the log-out goes on.
        LogErrorLine("InvalidArea:Close() map:%d x:%d y:%d life:%d", mapIndex, x, y,
                     static_cast<int>(person.clIP.clCommon.siLife));
    }
    // The person's log-out request closes the row of saves, so the meters are sent ahead of it.
    SaveUsedTimeMeters();
    sDBRequest_PersonLogout req;
    InitDBCharRequest(&req, DBMSG_REQUEST_PERSONLOGOUT, GetId());
    req.siPersonID = personId;
    // Without a session the address stays as InitDBCharRequest left it.
    if (const NSession* session = GetSession()) CopyStringN(req.szAddress, session->GetAddressText(), sizeof req.szAddress);
    req.uiFlag = flag ? 1 : 0;
    pclClient->SendDBMsg(0, &req, sizeof req);
}

// The used counts stay: the meters go on counting from them if the person is kept.
void cltCharServer::SaveUsedTimeMeters() {
    for (const cltTimeUseSlot& meter : GetPersonInfo()->clBI.clTimeUse.clSlot) {
        if (meter.siInUse <= 0) continue;
        SendMeterUse(meter.siSlot, meter.siInUse, false);
        // The transform meter needs a second request while a disguise is worn; the general one
        // above is sent as well.
        if (meter.siSlot == kTransformMeter && uiDisguise) SendTransformUse(meter.siInUse);
    }
}

void cltCharServer::EndPVPOnLogout() { EndFreePVP(false); }

// The one who leaves a free match loses it: on a warp both sides' states end and both sides are
// told, on a log-out only the winner stays to be told.
void cltCharServer::EndFreePVP(bool onWarp) {
    // A summon has no match of its own here: its owner is the one who loses.
    const SI32 loserId = IsSummon() ? GetParentCharId() : GetId();
    cltCharServer* loser = pclCM->GetCharServer(loserId);
    // The winner is found through the loser's opponent field, so it must be fetched before the
    // next line clears the field, which is the same one when this character is the loser.
    cltCharServer* winner = loser ? pclCM->GetCharServer(loser->siPVPOpponent) : nullptr;
    siPVPOpponent = 0;
    // If one side is already gone there is nobody to reward or tell; only the own field has been
    // cleared.
    if (!loser || !winner) return;
    // Both fields are cleared before prizes and messages, so a log-out of the winner later finds
    // no match to end.
    loser->siPVPOpponent = 0;
    winner->siPVPOpponent = 0;
    // The prize needs two bets on different sides and a winner not yet settled: bets 1 and 2 pay,
    // 1 and 1 or 1 and 0 do not.
    if (pclClient->IsCountrySwitch(Switch_ValenTineWar) && winner->siPVPBet != 0 && loser->siPVPBet != 0 &&
        winner->siPVPBet != loser->siPVPBet && !winner->bPVPBetSettled) {
        const SI32 given = winner->GiveRandItem(kPVPPrizeItem, 1, kPVPPrizeReason, 0);
        // without room the prize goes by post; any other failure loses it
        if (given == kGiveNoRoom) winner->PostItem(kPVPPrizeItem, 1, kPVPPrizeReason);
        // The bet is reported as done when the prize was given or posted; after a failure no such
        // request is sent.
        if (given == 1 || given == kGiveNoRoom) {
            sDBRequest_PVPBetPrize req;
            InitDBCharRequest(&req, DBMSG_REQUEST_PVPBETPRIZE, 0);
            req.siPersonID = winner->GetPersonID();
            req.uiDone = 1;
            pclClient->SendDBMsg(4, &req, sizeof req);
        }
    }
    winner->EndAllStatus();
    if (onWarp) loser->EndAllStatus();
    // The body carries the receiver's own unique next to the result, so that it is clear whose win
    // or loss it is.
    auto tell = [](cltCharServer* around, SI32 result) {
        sMsgPVPDuel body;
        body.siKind = PVPDUEL_RESULT;
        body.siValue1 = result;
        body.siValue2 = around->GetCharUnique();
        cltMsg msg(GAMEMSG_RESPONSE_PVP_DUEL, sizeof body, &body);
        around->SendClientMsg(msg, 1);
    };
    tell(winner, PVPDUEL_WIN);
    if (onWarp) tell(loser, PVPDUEL_LOSE);
    winner->UpdateTimedRecord(kPVPClearCondition, 0, 1);
    if (!onWarp) MainService<cltServerCore>().SendGameLog(kGameLogPVP, kGameLogPVPLogout);
    if (cltLog* log = MainManager<cltLog>()) {
        platform::SYSTEMTIME now;
        platform::GetLocalTime(&now);
        char path[64];
        // The date in the name gives one log file for each day; month and day are padded to two
        // digits.
        std::snprintf(path, sizeof path, "Config\\PVPLog_%04d%02d%02d.log", now.wYear, now.wMonth, now.wDay);
        log->Write(path, " %s \tWINOPERSON : \t[%s]\t \t LOSEPERSON2 : \t[%s]\t Time",
                   onWarp ? "PVPEND_WARP" : "PVPEND_LOGOUT", winner->GetName(), loser->GetName());
    }
}

// Chooses where a dead person will stand at the next log-in and writes it into the person record;
// the character is not moved on its map. Close calls this before Logout, so the saves there
// already work with the new place.
void cltCharServer::ReturnToVillage() {
    cltPersonInfo& person = *GetPersonInfo();
    cltMapManager* maps = MainManager<cltMapManager>();
    const cltVillageManager* villages = MainManager<cltVillageManager>();
    const SI32 mapIndex = GetMapIndex();
    // Death cause 2 leads to the home village, any other to the village the map itself belongs to.
    // 0 or less starts the search below.
    SI32 village = siDeathCause == 2 ? person.clBI.siHomeVillage : (maps ? maps->GetMapTypeUnique(mapIndex) : 0);
    if (village <= 0 && maps) {
        SI32 mother = maps->GetParentMap(mapIndex);
        // A map without a parent counts as its own mother map.
        if (mother == 0) mother = mapIndex;
        if (maps->IsMapTextNumber(mapIndex)) {
            village = mother;
        } else {
            // the gate leading into the mother map, else the place kept on the world map
            SI32 x = siWorldX, y = siWorldY;
            const cltGateManager* gates = maps->GetGateManager();
            // x and y already hold the place on the world map, so they serve as the fallback when
            // no gate is found.
            if (mother != 0 && gates) gates->FindGateToMap(mother, x, y);
            village = villages ? villages->FindNearVillage(x, y) : 0;
        }
    }
    SI32 x = 0, y = 0;
    const cltGateManager* gates = maps ? maps->GetGateManager() : nullptr;
    // The village number is also its map index, so it is used only if that map has an arrival
    // point.
    if (village > 0 && gates && gates->GetArrivalOfMap(village, x, y)) {
        person.clBI.siMapIndex = static_cast<SI16>(village);
    } else {
        person.clBI.siMapIndex = kReturnMap;
        x = kReturnX, y = kReturnY;
    }
    person.clBI.siX = static_cast<SI16>(x);
    person.clBI.siY = static_cast<SI16>(y);
    // After the death penalty the person comes back with full life, and the level info is sent so
    // that this life is saved too.
    if (bDeathPenaltyDone) {
        person.clIP.clCommon.siLife = clParam.GetMaxLife();
        SendLevelInfo(0, 0);
    }
    SendPositionSave();
}

// Reads the person record without a test, so the caller has to make sure that there is one.
void cltCharServer::SendAccountLogout() {
    const cltPersonInfo& person = *GetPersonInfo();
    sDBRequest_AccountLogout req;
    InitDBCharRequest(&req, DBMSG_REQUEST_ACCOUNTLOGOUT, 0);
    req.siServerUnique = MainService<cltServerCore>().GetServerValue();
    CopyStringN(req.szGameCode, "K_VARDUN", sizeof req.szGameCode);
    CopyStringN(req.szAccountID, person.clBI.szAccountID, sizeof req.szAccountID);
    CopyStringN(req.szName, person.clBI.GetName(), sizeof req.szName);
    req.siLoginDate[0] = static_cast<SI32>(uiLoginDate);
    req.siLogoutDate[0] = static_cast<SI32>(pclClient->uiGameDate);
    if (const NSession* session = GetSession()) CopyStringN(req.szAddress, session->GetAddressText(), sizeof req.szAddress);
    CopyStringN(req.szText, person.clBI.szText199, sizeof req.szText);
    req.siLoginValue = siLoginValue;
    req.siLevel = person.clIP.clCommon.siLevel;
    // Playing time is in seconds and the division drops the rest: 3599 seconds are 59 minutes.
    req.siPlayMinutes = static_cast<SI32>(dwPlayingTime / 60);
    req.siMoney = person.clIP.siMoney;
    req.uiByte = person.clBI.uiValue215;
    pclClient->SendDBMsg(2, &req, sizeof req);
}

// The last call for a character: it settles the counts, sends a dead person to a village, reports
// the account's log-out, then runs Logout and deletes the object.
void cltCharServer::Close() {
    if (bClosed || !pclClient) return;
    // Set before any work, so a second call, even one made while this one runs, returns at once.
    bClosed = 1;
    cltServerCore& core = MainService<cltServerCore>();
    cltPersonInfo* person = GetPersonInfo();
    if (person && EventMark(*person)) {
        // Cleared together with the count, so that Logout below finds no mark and does not count
        // it down again.
        EventMark(*person) = 0;
        core.AddEventMarked(-1);
    }
    // A hero without bBoardFlag1 is counted as dropped and hands flag 0 to Logout; everyone else
    // gets 1.
    const bool dropped = !bBoardFlag1 && IsAtb(ATB_HERO);
    core.CountLogout(!dropped);
    const UI8 flag = dropped ? 0 : 1;
    const UI8 order = clCurrentOrder.uiKind;
    // Must run before the log-out saves, or the place of death would be saved as the position.
    if (person && (order == ORDER_DYING || order == ORDER_DEAD || order == kOrderKind10)) ReturnToVillage();
    if (person && pclClient->IsWhereServiceArea(ConstServiceArea_Korea)) SendAccountLogout();
    // Joins two signed 32-bit halves: 1 and 0 give 4294967296. The inner casts to UI32 keep a
    // negative low half from filling the upper bits with ones.
    const SI64 logoutValue = static_cast<SI64>((static_cast<UI64>(static_cast<UI32>(siLogoutValue2)) << 32) |
                                               static_cast<UI32>(siLogoutValue1));
    if (logoutValue > 0) {
        sDBRequest_LogoutValue req;
        InitDBCharRequest(&req, DBMSG_REQUEST_LOGOUTVALUE, 0);
        req.siPersonID = GetPersonID();
        req.siValue = logoutValue;
        pclClient->SendDBMsg(0, &req, sizeof req);
    }
    // This block needs a front account and a link value of 0 or more; it resets both at its end,
    // so it cannot run twice for one link.
    if (siFrontAccount > 0 && siLinkValue >= 0 && person) {
        const char* account = person->clBI.szAccountID;
        if (cltLog* log = MainManager<cltLog>())
            log->Write("Config\\TiredSystemLog.log",
                       "[ cltCharServer::Close()] szAccountID : %s - bTiredSystem : %d  - siPlayTimeMinute:%d  "
                       ",dwPlayingTime:%d",
                       account, static_cast<int>(bTiredSystem), static_cast<int>(dwPlayingTime / 60),
                       static_cast<int>(dwPlayingTime));
        sFrontMsg_Logout msg;
        // Zeroed first, because the record is sent as raw bytes and the texts need not fill their
        // fields.
        ZeroRecord(&msg);
        msg.clHeader.uiSize = sizeof msg;
        msg.clHeader.uiType = FRONTMSG_REQUEST_LOGOUT;
        std::memcpy(msg.uiAccount, &siFrontAccount, 4);
        CopyStringN(msg.szAccountID, account, sizeof msg.szAccountID);
        // -1 tells that playing time is not limited for this account; otherwise the full minutes
        // are sent.
        const SI32 minutes = bTiredSystem ? static_cast<SI32>(dwPlayingTime / 60) : -1;
        std::memcpy(msg.uiMinutes, &minutes, 4);
        core.SendFrontMsg(&msg);
        for (SI32 accountClass : kAccountClasses)
            if (accountClass == siLinkValue) core.DropConnection(siLinkValue);
        // Reset after the loop above has used it.
        siLinkValue = -2;
        siFrontAccount = 0;
    }
    // Logout still needs the character in the manager for the match and the messages, so the
    // deletion comes last; no member may be used after it.
    Logout(flag);
    if (pclCM) pclCM->DeleteChar(GetId());
}
