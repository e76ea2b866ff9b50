#include "server/requests/StructureInfoRequests.h"

#include <cstring>

#include "NLib/Managers.h"
#include "common/characters/cltCharServer.h"
#include "common/protocol/DbMsg5300StructureIncome.h"
#include "common/protocol/Msg1100CityHallFunds.h"
#include "common/protocol/Msg1100CityHallPages.h"
#include "common/protocol/Msg1100VillageBodies.h"
#include "common/protocol/Msg1900HuntPostMarkets.h"
#include "common/protocol/Msg5100StructureBodies.h"
#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltHuntManager.h"
#include "server/core/cltServer.h"
#include "server/requests/RequestConventions.h"
#include "server/requests/VillagePostRequests.h"

namespace {

constexpr SI32 kHuntRankType = 6;
constexpr SI32 kCityHallRankType = 1;
constexpr SI32 kStrChiefSession = 2;
constexpr SI32 kTopVillageIntervalMs = 1000;

void DoMsg_GAMEMSG_REQUEST_STRINFO(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    if (!c || MsgValue<SI32>(msg, kPacketHeaderSize + 4) != kHuntRankType) return;
    const cltHuntManager* hunts = MainManager<cltHuntManager>(server);
    const SI32 rate = hunts ? hunts->siValue : 0;
    cltMsg answer(GAMEMSG_RESPONSE_HUNT_INFO, sizeof rate, &rate);
    c->SendNetMsg(answer);
}

void DoMsg_GAMEMSG_REQUEST_SETSTRTAX(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    const SI32 village = c ? RequestSenderVillage(server, *c) : 0;
    if (!c || village < 1 || !IsVillageChief(server, c->GetPersonID(), village)) return;
    const sStrPayTax body = MsgValue<sStrPayTax>(msg, kPacketHeaderSize);
    const sDBRequest_SetStrTax request(static_cast<UI16>(senderId), village, body.siStrKind,
                                       static_cast<UI16>(server->clDate.uiYear), body.siMoney);
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_CITYHALLSTRINFO(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    const SI32 village = c ? RequestSenderVillage(server, *c) : 0;
    cltCityHallUnit* hall = RequestVillageHall(server, village);
    if (!c || !hall) return;
    UI8 body[8 + sizeof hall->Record().uiDividends] = {};
    const SI32 head[2] = {kCityHallRankType, village};
    std::memcpy(body, head, sizeof head);
    std::memcpy(body + sizeof head, hall->Record().uiDividends, sizeof hall->Record().uiDividends);
    cltMsg answer(GAMEMSG_RESPONSE_CITYHALLCHIEFINFO, sizeof body, body);
    c->SendNetMsg(answer);
}

void DoMsg_GAMEMSG_REQUEST_GETSTRCHIEFINFO(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    const sBytePair rank = MsgValue<sBytePair>(msg, kPacketHeaderSize);
    if (!c || rank.GetSecond() == 0) return;
    const sDBRequest_GetStrChiefInfo request(static_cast<UI16>(senderId), c->GetPersonID(), rank);
    SendDBRequest(server, kStrChiefSession, &request);
}

void DoMsg_GAMEMSG_REQUEST_TOPVILLAGE(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    if (!c || (senderId != 0 && IsRequestTooSoon(*c, kTopVillageIntervalMs))) return;
    SI32 best = 1;
    SI32 bestValue = 0;
    for (SI32 v = 1; v <= 99; ++v) {
        cltCityHallUnit* hall = RequestVillageHall(server, v);
        if (hall && hall->Record().siTopValue > bestValue) {
            best = v;
            bestValue = hall->Record().siTopValue;
        }
    }
    cltMsg answer(GAMEMSG_RESPONSE_STRREPAIRDONE, sizeof best, &best);
    c->SendNetMsg(answer);
}

const sServerRequestRow kRows[] = {
    {GAMEMSG_REQUEST_STRINFO, "DoMsg_GAMEMSG_REQUEST_STRINFO", &DoMsg_GAMEMSG_REQUEST_STRINFO, 8},
    {GAMEMSG_REQUEST_SETSTRTAX, "DoMsg_GAMEMSG_REQUEST_SETSTRTAX", &DoMsg_GAMEMSG_REQUEST_SETSTRTAX, sizeof(sStrPayTax)},
    {GAMEMSG_REQUEST_CITYHALLSTRINFO, "DoMsg_GAMEMSG_REQUEST_CITYHALLSTRINFO", &DoMsg_GAMEMSG_REQUEST_CITYHALLSTRINFO, 0},
    {GAMEMSG_REQUEST_GETSTRCHIEFINFO, "DoMsg_GAMEMSG_REQUEST_GETSTRCHIEFINFO", &DoMsg_GAMEMSG_REQUEST_GETSTRCHIEFINFO,
     sizeof(sBytePair)},
    {GAMEMSG_REQUEST_TOPVILLAGE, "DoMsg_GAMEMSG_REQUEST_TOPVILLAGE", &DoMsg_GAMEMSG_REQUEST_TOPVILLAGE, 0},
};

}  // namespace

ServerRequestRows StructureInfoRequestRows() { return kRows; }
