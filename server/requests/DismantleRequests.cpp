#include "server/requests/DismantleRequests.h"

#include <algorithm>
#include <cstring>

#include "NLib/Managers.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg5800Dismantle.h"
#include "common/protocol/Msg7300Dismantle.h"
#include "server/core/cltServer.h"
#include "server/requests/RequestConventions.h"

namespace {

constexpr SI32 kListSize = 20;
// The least body of 7317: the client's 92 bytes less the two after the mode byte.
constexpr UI16 kTakeBody = 90;

void DoMsg_GAMEMSG_REQUEST_DISMANTLELIST(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    const SI16 mode = MsgValue<SI16>(msg, kPacketHeaderSize);
    if (mode != DISMANTLE_TARGET_NPC && mode != DISMANTLE_TARGET_ARTIFACT) return;
    const sDBRequest_GetDismantleList request(mode == DISMANTLE_TARGET_NPC ? DBMSG_REQUEST_GETDISMANTLELIST
                                                                          : DBMSG_REQUEST_GETDISMANTLELIST2,
                                              static_cast<UI16>(senderId), c->GetPersonID());
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_TAKEDISMANTLED(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    const auto body = MsgPrefix<sDismantleReceive>(msg, kPacketHeaderSize);
    const UI8 mode = static_cast<UI8>(body.siTarget & 0xFF);
    if (body.clItem.siUnique <= 0 || body.siIndex < 0 || body.siIndex >= kListSize) return;
    if (mode != DISMANTLE_TARGET_NPC && mode != DISMANTLE_TARGET_ARTIFACT) return;
    c->FlushItemChanges();
    c->FlushPendingUpdates();
    const SI32 slot = c->FindItemPlace(body.clItem, 5);
    if (slot < 0) return;
    c->SetSlotValue(slot, static_cast<SI32>(server->CurrentClock));
    const cltItemManager* items = MainManager<cltItemManager>(server);
    const bool count = items && !items->IsObjectItem(body.clItem.siUnique);
    const sDBRequest_TakeDismantled request(mode == DISMANTLE_TARGET_NPC ? DBMSG_REQUEST_TAKETUNED : DBMSG_REQUEST_TAKERESOLVED,
                                            static_cast<UI16>(senderId), body.siIndex, c->GetPersonID(),
                                            static_cast<SI16>(slot), body.clItem, count);
    SendDBRequest(server, 0, &request);
}

const sServerRequestRow kRows[] = {
    {GAMEMSG_REQUEST_DISMANTLELIST, "DoMsg_GAMEMSG_REQUEST_DISMANTLELIST", &DoMsg_GAMEMSG_REQUEST_DISMANTLELIST, sizeof(SI16)},
    {GAMEMSG_REQUEST_TAKEDISMANTLED, "DoMsg_GAMEMSG_REQUEST_TAKEDISMANTLED", &DoMsg_GAMEMSG_REQUEST_TAKEDISMANTLED, kTakeBody},
};

}  // namespace

ServerRequestRows DismantleRequestRows() { return kRows; }
