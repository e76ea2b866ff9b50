// A person's time meters (transformation and riding): their use once a second, the sync rate of the
// transformation kind, and the timed saves and shows of both.
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NString.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg6400TimeMeter.h"
#include "common/protocol/Msg0200Char.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/records/cltPersonInfo.h"

namespace {

constexpr SI16 kTransformMeter = 1, kRideMeter = 2;
constexpr SI32 kFullRate = 100;
constexpr SI32 kFullRateEffect = 20;
// 8005: the reward item, the kind and the name within 113 bytes.
constexpr UI32 kTransformNoticeBody = 108;

// Units used but not yet saved keep a meter active even when its start tick is 0.
bool IsActive(const cltTimeUseSlot& m) { return m.uiStartTick != 0 || m.siInUse > 0; }

}  // namespace

SI32 cltCharServer::TransformRate(SI16 kind) const { return static_cast<SI32>(clTransform.Rate(kind)); }

// pclClient is not tested here. Both callers, TimeMeterPass and SaveTimeMeters, return early
// without it, and a new caller must do the same.
void cltCharServer::SendMeterUse(SI16 type, SI32 used, bool ended) {
    sDBRequest_TimeMeterUse use;
    InitDBCharRequest(&use, DBMSG_REQUEST_TIMEMETERUSE, GetId());
    use.siPersonID = GetPersonID();
    use.siType = type;
    use.siUsed = used;
    use.uiEnded = ended ? 1 : 0;
    pclClient->SendDBMsg(0, &use, sizeof use);
}

// The kind is read from the current disguise, so this has to be sent before the disguise changes.
void cltCharServer::SendTransformUse(SI32 used) {
    sDBRequest_TransformTime time;
    InitDBCharRequest(&time, DBMSG_REQUEST_TRANSFORMTIME, GetId());
    time.siPersonID = GetPersonID();
    time.siKind = static_cast<SI16>(uiDisguiseKind);
    time.siUsed = used;
    pclClient->SendDBMsg(0, &time, sizeof time);
}

void cltCharServer::SendTransformInfo() {
    cltMsg msg(GAMEMSG_RESPONSE_TRANSFORM_INFO, sizeof clTransform, &clTransform);
    SendNetMsg(msg);
}

// Charges whole seconds to each active meter, moves the units from siRemain to siInUse, and ends a
// meter that has run out. Saving in between is left to SaveTimeMeters.
void cltCharServer::TimeMeterPass(UI32 now) {
    cltPersonInfo* person = GetPersonInfo();
    if (!person || !pclClient) return;
    const SI32 rate = person->clBI.siValue652;  // units a second, the same for every meter
    for (cltTimeUseSlot& m : person->clBI.clTimeUse.clSlot) {
        if (!IsActive(m)) continue;
        const UI32 elapsed = ClockInterval(now, m.uiStartTick);
        // the part of a second not charged yet carries over to the next pass
        m.uiStartTick = now - elapsed % 1000;
        // For 2300 ms at a rate of 3 the charge is 2 * 3 = 6. If only 4 units remain it is cut to
        // 4, so siRemain does not go below 0.
        SI64 w = static_cast<SI64>(elapsed / 1000) * rate;
        if (w > m.siRemain) w = m.siRemain;
        if (w < 0) w = 0;
        if (w > 0) m.siRemain -= static_cast<SI32>(w), m.siInUse += static_cast<SI32>(w);
        if (m.siRemain <= 0) {
            m.siRemain = 0;
            // The last save carries the units used since the previous one. Clearing siInUse and
            // the start tick afterwards makes the meter inactive, so it is not ended again on the
            // next pass.
            SendMeterUse(m.siSlot, m.siInUse, true);
            if (uiDisguise) SendTransformUse(m.siInUse);
            m.siInUse = 0;
            m.uiStartTick = 0;
        }
        if (m.siSlot == kTransformMeter) TransformMeterStep(static_cast<SI32>(w), m.siRemain);
        else if (m.siSlot == kRideMeter && m.siRemain < 1) {
            UnrideHorse();
            sDBRequest_RideHorse ride;
            InitDBCharRequest(&ride, DBMSG_REQUEST_RIDEHORSE, GetId());
            ride.siPersonID = GetPersonID();
            ride.siHorseIndex = person->clHorseInfo.siCurrentHorseIndex;
            pclClient->SendDBMsg(0, &ride, sizeof ride);
        }
    }
}

// The rate is read before and after the time is added, so going from 99 to 100 is announced once,
// and staying at 100 is not. The status effect, in contrast, is sent on each pass at full rate.
// The transformation is ended last, after its time has been credited.
void cltCharServer::TransformMeterStep(SI32 used, SI32 remaining) {
    const SI16 kind = static_cast<SI16>(uiDisguiseKind);
    const SI32 before = TransformRate(kind);
    clTransform.AddTime(kind, used);
    const SI32 after = TransformRate(kind);
    if (after == kFullRate && before < kFullRate) AnnounceFullRate(kind);
    if (after != before) SendTransformInfo();
    if (after == kFullRate) SendStatus(kFullRateEffect, true, 0, 0, 0);
    if (remaining < 1) SetTransform(0);
}

// Builds one reward item for show and sends it with the kind and name to all characters; nothing
// is put into an inventory here. A kind without an item is skipped silently.
void cltCharServer::AnnounceFullRate(SI16 kind) {
    const SI32 unique = TransformItemOfKind(kind);
    cltItemManager* items = MainManager<cltItemManager>();
    cltItem item;
    SI16 grade = 0;
    if (unique <= 0 || !items || !pclCM || !items->MakeRandItem(unique, &item, 0, 0, &grade)) return;
    item.SetItemNum(1);
    UI8 body[kTransformNoticeBody] = {};
    std::memcpy(body, &item, sizeof item);
    std::memcpy(body + kTransformNoticeKindAt, &kind, sizeof kind);
    CopyStringN(reinterpret_cast<char*>(body + kTransformNoticeNameAt), GetName(), 20);
    cltMsg msg(GAMEMSG_RESPONSE_TRANSFORM_NOTICE, sizeof body, body);
    pclCM->SendMsgToAllChars(msg);
}

void cltCharServer::SaveTimeMeters() {
    cltPersonInfo* person = GetPersonInfo();
    if (!person || !pclClient) return;
    for (cltTimeUseSlot& m : person->clBI.clTimeUse.clSlot) {
        if (!IsActive(m)) continue;
        if (m.siInUse > 0) {
            SendMeterUse(m.siSlot, m.siInUse, m.siRemain < 1);
            if (m.siSlot == kTransformMeter && uiDisguise) SendTransformUse(m.siInUse);
        }
        // Clearing the saved units makes the next save send only new use. The start tick and
        // remaining units stay, so a started meter keeps running.
        m.siInUse = 0;
    }
}

void cltCharServer::SendTimeMeters() {
    cltPersonInfo* person = GetPersonInfo();
    if (!person) return;
    for (const cltTimeUseSlot& m : person->clBI.clTimeUse.clSlot) {
        // Inactive meters are left out, so the client hears nothing about them from this call.
        if (!IsActive(m)) continue;
        sMsgPersonSlot body;
        body.Set(&m);
        cltMsg msg(GAMEMSG_RESPONSE_PERSONSLOT, sizeof body, &body);
        SendNetMsg(msg);
    }
}

void cltCharServer::SendTransformRate() {
    if (uiDisguise == 1) SendTransformInfo();
}
