/*
 * Serves the requests that start and end a transformation and that use the items for
 * transformation or riding time. A start sets the transformation meter running, changes the
 * character and arms its timer. An end reads the same meter and timer back, reports the time used
 * and undoes the change. The item requests alter no meter here; they pass the held item and its
 * seconds to the database server. A request that fails a check is dropped without an answer,
 * except an end that comes too early, which gets a failure message.
 */
#include "server/requests/TransformRequests.h"

#include "NLib/Managers.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/protocol/DbMsg0300ItemUseRequests.h"
#include "common/protocol/DbMsg6400TimeMeter.h"
#include "common/protocol/Msg6800CharChange.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/protocol/SentBodies.h"
#include "common/records/KindConstants.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "server/core/ServerApi.h"
#include "server/requests/HeldItems.h"
#include "server/requests/RequestConventions.h"

namespace {

// These numbers select the meter in the person's time record and also go out as the service kind
// or type in the database requests, so both uses change together.
constexpr SI32 kTransformMeter = 1, kRideMeter = 2;
// The server character's fourth timer is the transformation's: it runs only while transformed.
constexpr SI32 kTransformTimer = 3;
constexpr SI32 kMaxKind = 399;
// 12000 seconds are 3 hours and 20 minutes.
constexpr SI32 kRideTimeItem = 13631, kRideTimeSeconds = 12000;
// China and Japan: every area outside this mask.
constexpr UI32 kShortTimeAreas = 249;

// Null for a kind outside 0 to 399 or without a kind set. The kind can come straight from a client
// message, so the range is tested before the lookup.
const cltKindInfo* KindRecord(cltServer* server, SI32 kind) {
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>(server);
    return kinds && kind >= 0 && kind <= kMaxKind ? kinds->GetKindInfo(kind) : nullptr;
}
bool IsLive(cltServer* server, SI32 id) {
    const cltCharManager* cm = MainManager<cltCharManager>(server);
    return cm && cm->IsLiveCharId(id);
}

void DoMsg_GAMEMSG_REQUEST_TRANSFORM(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    const SI32 kind = MsgValue<SI32>(msg, kPacketHeaderSize);
    if (!c || !KindRecord(server, kind) || !IsLive(server, senderId) || c->uiDisguise == 1) return;
    // The cast to 16 bits loses nothing, because KindRecord has already limited the kind to 399.
    if (!c->clTransform.Has(static_cast<SI16>(kind)) || c->GetAttackType() == 1 || !c->HasKindWeapon(kind)) return;
    cltTimeUseInfo& meters = c->GetPersonInfo()->clBI.clTimeUse;
    // Start changes the meter, so it stands last: time must be left and the meter idle before it
    // is called, and if it refuses, the character has not been touched yet.
    if (meters.GetValue(kTransformMeter) <= 0 || meters.IsRunning(kTransformMeter) || !meters.Start(kTransformMeter)) return;
    c->SetTransform(static_cast<SI16>(kind));
    sIntervalTimer& timer = c->clTimer[kTransformTimer];
    timer.uiEnabled = 1;
    // The end request measures the timer's interval from this stamp.
    timer.uiLastStamp = server->CurrentClock;
    sDBRequest_TransformStart request;
    InitDBCharRequest(&request, DBMSG_REQUEST_TRANSFORMSTART, senderId);
    request.siPersonID = c->GetPersonID();
    // The kind is read back from the character, so SetTransform has to run before the request is
    // filled.
    request.siKind = static_cast<SI16>(c->uiDisguiseKind);
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_TRANSFORM_END(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    // The kind in the message only has to name a record; it is not compared with the current one.
    // The kind reported further down is the character's own.
    if (!c || !KindRecord(server, MsgValue<SI32>(msg, kPacketHeaderSize)) || !IsLive(server, senderId) || c->uiDisguise != 1)
        return;
    cltTimeUseInfo& meters = c->GetPersonInfo()->clBI.clTimeUse;
    cltTimeUseSlot* slot = meters.GetSlot(kTransformMeter);
    if (!slot) return;
    sIntervalTimer& timer = c->clTimer[kTransformTimer];
    // Too early an end leaves the meter running and the character transformed. A timer that is not
    // enabled does not hold the end back.
    if (timer.uiEnabled && !timer.CheckAndStamp(server->CurrentClock, false)) {
        (void)sSentBodySite<GAMEMSG_RESPONSE_TRANSFORM_FAIL, 0>::kKept;
        cltMsg answer(GAMEMSG_RESPONSE_TRANSFORM_FAIL, 0);
        c->SendNetMsg(answer);
        return;
    }
    // Without a start tick and without used time there is nothing to report, and only the change
    // back is done.
    if (slot->uiStartTick != 0 || slot->siInUse > 0) {
        sDBRequest_TimeMeterUse use;
        InitDBCharRequest(&use, DBMSG_REQUEST_TIMEMETERUSE, senderId);
        use.siPersonID = c->GetPersonID();
        use.siType = kTransformMeter;
        use.siUsed = slot->siInUse;
        use.uiEnded = 1;
        SendDBRequest(server, 0, &use);
        // The same used time goes out a second time, now booked to the kind. Both requests copy it
        // from the slot before Stop touches the meter.
        sDBRequest_TransformTime time;
        InitDBCharRequest(&time, DBMSG_REQUEST_TRANSFORMTIME, senderId);
        time.siPersonID = c->GetPersonID();
        time.siKind = static_cast<SI16>(c->uiDisguiseKind);
        time.siUsed = slot->siInUse;
        SendDBRequest(server, 0, &time);
        meters.Stop(kTransformMeter);
    }
    // This comes after the request above has copied uiDisguiseKind from the character.
    c->SetTransform(0);
}

// The seconds a time item of the transformation meter grants; 0 for another item.
SI32 MeterItemSeconds(cltServer* server, SI32 unique) {
    // Outside the mask the larger figures apply: item 5410 grants 86400 seconds (one day) instead
    // of 43200 (half a day), and 5412 grants 30 days instead of 4.
    const bool shortTimes = !server->IsWhereServiceArea(kShortTimeAreas);
    switch (unique) {
        case 5410: return shortTimes ? 86400 : 43200;
        case 5411: return shortTimes ? 604800 : 172800;
        case 5412: return shortTimes ? 2592000 : 345600;
    }
    return 0;
}
// The seconds a kind's transformation item grants with it.
SI32 KindItemSeconds(SI32 unique) {
    // The two results are 3 hours and 10 days. For other items the 0 is passed on as it is, not
    // taken as a refusal.
    switch (unique) {
        case 13612: case 13613: return 10800;
        case 13615: case 13616: case 13623: case 13624: case 13626: case 13627: case 13632: case 13633: return 864000;
    }
    return 0;
}

// Neither removes the item nor adds the time itself; the request carries the item, its slot (in
// siValue) and the seconds.
void SendMeterTime(cltServer* server, SI32 senderId, const cltCharServer& c, SI32 meter, SI32 seconds, const sHeldItem& held) {
    sDBRequest_SetTimedService request;
    request.clHead.usCharID = static_cast<UI16>(senderId);
    request.siPersonID = c.GetPersonID();
    request.siServiceKind = static_cast<SI16>(meter);
    request.siDuration = seconds;
    request.clItem = held.clItem;
    request.siValue = held.siSlot;
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_TRANSFORM_USEITEM(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    const SI32 unique = MsgValue<SI32>(msg, kPacketHeaderSize);
    sHeldItem held;
    if (!c || !HoldsInTotal(*c->GetPersonInfo(), unique, 1, &held)) return;
    // Items of pure time are settled first, since they belong to no kind and would fail the kind
    // checks below.
    if (const SI32 seconds = MeterItemSeconds(server, unique)) return SendMeterTime(server, senderId, *c, kTransformMeter, seconds, held);
    const SI32 kind = cltCharCommon::KindOfTransformItem(unique);
    const cltKindInfo* info = kind >= 1 ? KindRecord(server, kind) : nullptr;
    if (!info || !info->IsAtb(ATB_TRANSFORM)) return;
    const SI32 seconds = KindItemSeconds(unique);
    // A kind already learnt is not taught again; its item then only buys time.
    if (c->clTransform.Has(static_cast<SI16>(kind))) return SendMeterTime(server, senderId, *c, kTransformMeter, seconds, held);
    sDBRequest_UseTransformItem request;
    InitDBCharRequest(&request, DBMSG_REQUEST_USETRANSFORMITEM, senderId);
    request.siPersonID = c->GetPersonID();
    request.siKind = static_cast<SI16>(kind);
    request.clItem = held.clItem;
    request.siItemPos = held.siSlot;
    request.siOne = 1;
    request.siSeconds = seconds;
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_TIMESLOT2_USEITEM(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    const SI32 unique = MsgValue<SI32>(msg, kPacketHeaderSize);
    sHeldItem held;
    if (!c || unique != kRideTimeItem || !HoldsInTotal(*c->GetPersonInfo(), unique, 1, &held)) return;
    SendMeterTime(server, senderId, *c, kRideMeter, kRideTimeSeconds, held);
}

// Each handler reads one SI32 from the body, hence the size of 4.
const sServerRequestRow kRows[] = {
    {GAMEMSG_REQUEST_TRANSFORM, "DoMsg_GAMEMSG_REQUEST_TRANSFORM", &DoMsg_GAMEMSG_REQUEST_TRANSFORM, 4},
    {GAMEMSG_REQUEST_TRANSFORM_END, "DoMsg_GAMEMSG_REQUEST_TRANSFORM_END", &DoMsg_GAMEMSG_REQUEST_TRANSFORM_END, 4},
    {GAMEMSG_REQUEST_TRANSFORM_USEITEM, "DoMsg_GAMEMSG_REQUEST_TRANSFORM_USEITEM", &DoMsg_GAMEMSG_REQUEST_TRANSFORM_USEITEM, 4},
    {GAMEMSG_REQUEST_HORSE_OIL, "DoMsg_GAMEMSG_REQUEST_TIMESLOT2_USEITEM", &DoMsg_GAMEMSG_REQUEST_TIMESLOT2_USEITEM, 4},
};

}  // namespace

ServerRequestRows TransformRequestRows() { return kRows; }
