// The start-up road of the server's main object: the periodic check and the two steps of requests
// that load the database manager's data (their answers are the database-response families').
#include <cstring>

#include "NLib/Managers.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/DbMsg1400MarketUpkeep.h"
#include "common/protocol/DbMsg2400Feast.h"
#include "common/protocol/DbMsg2700Guild.h"
#include "common/protocol/DbMsg5000Startup.h"
#include "common/systems/cltGuildManager.h"
#include "common/systems/cltMinisterMgr.h"
#include "server/core/ServerLinks.h"
#include "server/core/cltServer.h"

namespace {

constexpr SI32 kFirstVillage = 1;
// Both ends are included in the loops below. The number must stay within a UI8, as the candidate
// request carries it in one.
constexpr SI32 kLastVillage = 99;
constexpr SI32 kNewUserSession = 4;
constexpr SI32 kServerHourSession = 2;

}  // namespace

// Made to be called again and again: each call does what the links and the answers allow by then,
// and returns without waiting. The two sent flags let each step go out once from here.
void cltServer::StartupCheck() {
    if (!m_core->m_links) return;
    const bool up = m_core->m_links->clDB.IsConnected(0);
    // Only the change from down to up sends these, so they go again after session 0 was lost and
    // came back, while steps 1 and 2 are not repeated.
    if (up && !m_core->m_dbWasConnected) SendPreliminaryRequests();
    m_core->m_dbWasConnected = up;
    if (!m_core->m_step1Sent && m_core->m_links->IsReadyForStartup()) SendDBStartRequests();
    if (!m_core->m_step1Sent || m_core->m_step2Sent) return;
    // A single entry still below 1 holds step 2 back until a later call finds them all there.
    for (SI16 step : siDBInitCompleteStep)
        if (step < 1) return;
    SendDBStartRequests2();
}

// Uses m_links without a test, so the caller must have made sure of it, as StartupCheck does. What
// has already been received is not asked for again, which matters on a reconnect.
void cltServer::SendPreliminaryRequests() {
    cltDBManagerLink& db = m_core->m_links->clDB;
    auto plain = [&](UI16 type) {
        const sDBRequest_Head request(type, sizeof request);
        db.SendMsg(&request);
    };
    if (bMapTypeReceived != 1) plain(DBMSG_REQUEST_GETMAPTYPEINFO);
    if (bGameDateReceived != 1) {
        plain(DBMSG_REQUEST_GAMEDATESTEP);
        plain(DBMSG_REQUEST_GETGAMEDATE);
    }
}

void cltServer::SendDBStartRequests() {
    if (!m_core->m_links) return;
    // Set before anything is sent, so StartupCheck does not start the step a second time.
    m_core->m_step1Sent = true;
    cltDBManagerLink& db = m_core->m_links->clDB;
    const sDBRequest_DBStartInfo info;
    db.SendMsg(&info);
    for (SI32 v = kFirstVillage; v <= kLastVillage; ++v) {
        if (!GetFlag100(this, v)) continue;
        // All of a village's requests in this step share one session, while the villages are
        // spread over the sessions: with five of them, village 7 goes on session 2 and village 10
        // on session 0.
        const SI32 session = v % cltDBManagerLink::kSessions;
        auto send = [&](const auto& request) { db.SendMsgOn(session, &request); };
        auto value = [&](UI16 type) { send(sDBRequest_Value(type, v)); };
        value(DBMSG_REQUEST_GETSTRUCTUREINFO);
        value(DBMSG_REQUEST_GETHOUSEAPPLYERLIST);
        for (SI32 rankType : kStartupStrRankTypes) send(sDBRequest_Pair(DBMSG_REQUEST_GETSTRINFO, v, rankType));
        value(DBMSG_REQUEST_MANYLANDUNIT);
        value(DBMSG_REQUEST_MANYMINEUNIT);
        value(DBMSG_REQUEST_LANDAPPLYERLIST);
        value(DBMSG_REQUEST_MINEAPPLYERLIST);
        value(DBMSG_REQUEST_GENERALMEETINGINFO);
        value(DBMSG_REQUEST_INVESTLIST);
        // One request for each candidate rank; the header's size and type are filled in by hand
        // here.
        for (SI32 rank = 0; rank < kStartupCandidateRanks; ++rank) {
            sDBRequest_ManyCandidateInfo request{};
            request.clHeader.uiSize = sizeof request;
            request.clHeader.uiType = DBMSG_REQUEST_MANYCANDIDATEINFO;
            request.uiRankType = static_cast<UI8>(rank);
            request.uiVillage = static_cast<UI8>(v);
            send(request);
        }
        value(DBMSG_REQUEST_GETRESIDENTAPPLYERLIST);
        value(DBMSG_REQUEST_GETVILLAGEINFO);
        value(DBMSG_REQUEST_GETSTOCKOFFERINGINFO);
    }
    // The completion requests carry the step's number, 1, and are sent after all the loads. A load
    // added to this step belongs above them, or the step could be reported complete without it.
    for (SI32 i = 0; i < kDBInitCompleteCount; ++i) {
        const sDBRequest_DBInitComplete complete(i, 1);
        db.SendMsg(&complete);
    }
    siDBInitStep = 1;
}

// Sent once step 1 is complete. The order is the same: the flag first, then the loads, then the
// completion requests.
void cltServer::SendDBStartRequests2() {
    if (!m_core->m_links) return;
    m_core->m_step2Sent = true;
    cltDBManagerLink& db = m_core->m_links->clDB;
    auto send = [&](const auto& request) { db.SendMsg(&request); };
    auto plain = [&](UI16 type) { send(sDBRequest_Head(type, sizeof(sDBRequest_Head))); };
    auto value = [&](UI16 type, SI32 v) { send(sDBRequest_Value(type, v)); };
    // Asks for a list in pieces, each request naming its first entry and the page size: a page of
    // 100 and an end of 250 give 0, 100 and 200. The page must be above zero, or the loop would
    // not end.
    auto pages = [&](UI16 type, SI32 page, SI32 end) {
        for (SI32 first = 0; first < end; first += page) send(sDBRequest_Pair(type, first, page));
    };
    for (SI32 v = kFirstVillage; v <= kLastVillage; ++v) {
        if (!GetFlag100(this, v)) continue;
        const sDBRequest_Value houses(DBMSG_REQUEST_MANYHOUSEUNIT, v);
        // The same choice of session as in step 1, so a village keeps its session across both
        // steps.
        db.SendMsgOn(v % cltDBManagerLink::kSessions, &houses);
    }
    sDBRequest_Guild_GetGuildInfo guilds;
    guilds.clHeader.uiSize = sizeof guilds;
    guilds.clHeader.uiType = DBMSG_REQUEST_GUILD_GETGUILDINFO;
    send(guilds);
    for (SI32 i = 0; i < kGuildWarReserveLists; ++i) value(DBMSG_REQUEST_GUILDWAR_RESERVELIST, i);
    if (m_core->m_guildDungeon) m_core->m_guildDungeon->LoadFromDB();
    plain(DBMSG_REQUEST_MANYRANK);
    plain(DBMSG_REQUEST_STOCKBIDVILLAGELIST);
    // Unlike the house loop above, this one asks for every number from 1 to 99 without testing the
    // village's flag.
    for (SI32 v = kFirstVillage; v <= kLastVillage; ++v) value(DBMSG_REQUEST_STOCKBIDDERLIST, v);
    pages(DBMSG_REQUEST_STOCKORDERLIST, kStockOrderPage, kStockOrderEnd);
    pages(DBMSG_REQUEST_MARKETORDERLIST, kMarketOrderPage, kMarketOrderEnd);
    for (UI16 type : {DBMSG_REQUEST_HORSEMARKETORDERLIST, DBMSG_REQUEST_REALESTATEMARKETORDERLIST,
                      DBMSG_REQUEST_SUMMONMARKETORDERLIST, DBMSG_REQUEST_SUMMONHEROMARKETORDERLIST,
                      DBMSG_REQUEST_ITEMPRICELIST, DBMSG_REQUEST_STOCKPRICELIST})
        plain(type);
    pages(DBMSG_REQUEST_WORLDMONEY_TRADELIST, kWorldMoneyPage, kWorldMoneyEnd);
    RequestMinistries();
    sPacketHeader statistics{};
    statistics.uiSize = sizeof statistics;
    statistics.uiType = DBMSG_REQUEST_INITSTATISTICS;
    send(statistics);
    for (SI32 i = 0; i < kWarRankInfoCount; ++i) value(DBMSG_REQUEST_GETWARRANKINFO, i);
    send(sDBRequest_DatedList(DBMSG_REQUEST_MOFUMOFUEVENT_RESERVELIST, sTime));
    // Two requests, for the current game year and the one before: a uiYear of 12 asks for 12 and
    // then 11.
    for (SI32 back = 0; back <= 1; ++back) {
        sDBRequest_YearRanking ranking;
        ranking.clHeader.uiSize = sizeof ranking;
        ranking.clHeader.uiType = DBMSG_REQUEST_YEARRANKING;
        ranking.siOne = 1;
        ranking.uiYear = static_cast<UI8>(clDate.uiYear - back);
        ranking.siValue = 1;
        send(ranking);
    }
    plain(DBMSG_REQUEST_EMPIREINFO);
    sDBRequest_PartyHall_ReserveList reservations;
    reservations.clHeader.uiSize = sizeof reservations;
    reservations.clHeader.uiType = DBMSG_REQUEST_PARTYHALL_RESERVELIST;
    reservations.clTime = sTime;
    send(reservations);
    plain(DBMSG_REQUEST_PARTYHALL_DECORATIONLIST);
    plain(DBMSG_REQUEST_FOREIGNMERCHANT_BUYLIMIT);
    plain(DBMSG_REQUEST_FOREIGNMERCHANT_NOWMONEY);
    plain(DBMSG_REQUEST_SYSTEMBUYMONEY);
    const sDBRequest_NewUserNum users(kNewUserNumStartupKind, sTime);
    SendDBMsg(kNewUserSession, &users, sizeof users);
    if (IsCountrySwitch(Switch_NewMarket)) {
        sDBRequest_ServerHour hour{};
        hour.clHeader.uiSize = sizeof hour;
        hour.clHeader.uiType = DBMSG_REQUEST_SERVER_HOUR;
        // memcpy converts nothing, so the clock's 16-bit fields are first widened into an array of
        // SI32.
        const SI32 time[4] = {sTime.wYear, sTime.wMonth, sTime.wDay, sTime.wHour};
        std::memcpy(hour.siTime, time, sizeof time);
        SendDBMsg(kServerHourSession, &hour, sizeof hour);
    }
    // Last again, now with step number 2, so that they follow every load above.
    for (SI32 i = 0; i < kDBInitCompleteCount; ++i) send(sDBRequest_DBInitComplete(i, 2));
    siDBInitStep = 2;
}

// Without a minister manager nothing is requested, and the rest of step 2 goes on.
void cltServer::RequestMinistries() {
    if (cltMinisterMgr* ministers = MainManager<cltMinisterMgr>(this)) ministers->InitializeDB();
}
