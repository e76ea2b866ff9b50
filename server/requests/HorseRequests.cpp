#include "server/requests/HorseRequests.h"

#include "common/characters/cltCharServer.h"
#include "common/protocol/DbMsg0000CharSaves.h"
#include "common/protocol/DbMsg6400TimeMeter.h"
#include "common/protocol/Msg0200Char.h"
#include "common/protocol/Msg0200CharStatus.h"
#include "common/records/cltPersonInfo.h"
#include "server/core/cltServer.h"
#include "server/requests/RequestConventions.h"

namespace {

constexpr SI16 kReleased = 3, kChosen = 2;
constexpr SI16 kMeteredHorse = 17;
constexpr SI32 kRideMeter = 2;
constexpr SI32 kHorseUpdate = 12;

void DoMsg_GAMEMSG_REQUEST_SETSTATUS(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    const auto body = MsgPrefix<sMsgOptionRecord>(msg, kPacketHeaderSize);
    if (!c || body.siKind != OPTION_AUTOFOOD) return;
    c->GetPersonInfo()->clHorseInfo.uiReserved = body.uiState;
    sDBRequest_SetHorseOption request;
    InitDBCharRequest(&request, DBMSG_REQUEST_SETHORSEOPTION, senderId);
    request.siPersonID = c->GetPersonID();
    request.uiOption = body.uiState;
    SendDBRequest(server, 0, &request);
    struct {
        SI32 siCharID;
        sMsgOptionRecord clStatus;
    } answer{};
    answer.siCharID = senderId;
    answer.clStatus.siKind = OPTION_AUTOFOOD;
    answer.clStatus.uiState = body.uiState;
    cltMsg out(GAMEMSG_RESPONSE_CHAR_EFFECT, sizeof answer, &answer);
    c->SendNetMsg(out);
}

void DoMsg_GAMEMSG_REQUEST_HORSE_FREE(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    cltPersonInfo& person = *c->GetPersonInfo();
    cltPersonHorseInfo& horses = person.clHorseInfo;
    const SI16 index = horses.siCurrentHorseIndex;
    const cltHorse* horse = horses.GetCurrentHorse();
    if (!horse || horse->siHorseType <= 0 || c->IsRiding()) return;
    c->FlushItemChanges();
    c->FlushPendingUpdates();
    if (person.clCharItem.HasItemInSection2()) return;
    horses.DeleteHorse(index);
    ++server->siHorseFreeCount;
    c->SendHorseSave(index, horses.clHorse[index], kReleased);
    c->SetUpdateSwitch(kHorseUpdate, 1, 0);
    const SI16 unique = static_cast<SI16>(c->GetCharUnique());
    cltMsg out(GAMEMSG_RESPONSE_HORSE_REMOVE, sizeof unique, &unique);
    c->SendClientMsg(out, 1);
}

void DoMsg_GAMEMSG_REQUEST_HORSE_SELECT(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    cltPersonInfo& person = *c->GetPersonInfo();
    cltPersonHorseInfo& horses = person.clHorseInfo;
    const SI16 index = MsgValue<SI16>(msg, kPacketHeaderSize);
    const cltHorse* chosen = horses.GetHorseEntry(index);
    if (!chosen || chosen->siHorseType <= 0) horses.uiFlag = 0;
    if (chosen) horses.siCurrentHorseIndex = index;
    c->SetNeedRefresh(1);
    // an index outside the list names no horse: nothing to save
    if (chosen) c->SendHorseSave(horses.siCurrentHorseIndex, *chosen, kChosen);
    c->SendMsg7218(horses.siCurrentHorseIndex);
    const cltHorse* current = horses.GetCurrentHorse();
    if (c->IsRiding() && current) {
        if (current->siHorseType != kMeteredHorse || person.clBI.clTimeUse.GetValue(kRideMeter) > 0) {
            c->SendEquipLook();
        } else {
            c->UnrideHorse();
            sDBRequest_RideHorse request;
            InitDBCharRequest(&request, DBMSG_REQUEST_RIDEHORSE, senderId);
            request.siPersonID = c->GetPersonID();
            request.siHorseIndex = horses.siCurrentHorseIndex;
            SendDBRequest(server, 0, &request);
        }
    }
    sMsgHorseChange answer;
    ZeroRecord(&answer);
    answer.siHorseIndex = index;
    if (current) answer.clHorse = *current;
    answer.siCharUnique = static_cast<SI16>(c->GetCharUnique());
    cltMsg out(GAMEMSG_RESPONSE_HORSE_CHANGE, kHorseChangeBody, &answer);
    c->SendNetMsg(out);
}

const sServerRequestRow kRows[] = {
    {GAMEMSG_REQUEST_SETOPTION, "DoMsg_GAMEMSG_REQUEST_SETSTATUS", &DoMsg_GAMEMSG_REQUEST_SETSTATUS, 5},
    {GAMEMSG_REQUEST_HORSEFREE, "DoMsg_GAMEMSG_REQUEST_HORSE_FREE", &DoMsg_GAMEMSG_REQUEST_HORSE_FREE, 0},
    {GAMEMSG_REQUEST_CHANGEHORSE, "DoMsg_GAMEMSG_REQUEST_HORSE_SELECT", &DoMsg_GAMEMSG_REQUEST_HORSE_SELECT, 2},
};

}  // namespace

ServerRequestRows HorseRequestRows() { return kRows; }
