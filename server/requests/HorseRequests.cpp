/*
 * Handles six client requests about a person's horses and offers them as one table of rows. Each
 * handler finds the sender's character and works on the horse list in his person record. Choosing
 * and releasing change the list in memory first and save the horse afterwards, while mounting only
 * sends the database a ride request. One horse type ties riding to a time meter: mounting starts
 * it, and getting off reports the time used before stopping it.
 */
#include "server/requests/HorseRequests.h"

#include <cstddef>

#include "common/characters/cltCharServer.h"
#include "common/protocol/DbMsg0000CharSaves.h"
#include "common/protocol/DbMsg0000Person.h"
#include "common/protocol/DbMsg6400TimeMeter.h"
#include "common/protocol/Msg0200Char.h"
#include "common/protocol/Msg0200CharStatus.h"
#include "common/protocol/Msg5500Horse.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "server/core/ServerApi.h"
#include "server/requests/RequestConventions.h"

namespace {

// The last argument of SendHorseSave: 3 after a release, 2 after a choice.
constexpr SI16 kReleased = 3, kChosen = 2;
// Riding a horse of this type needs time left on meter 2; other types ignore the meter.
constexpr SI16 kMeteredHorse = 17;
constexpr SI32 kRideMeter = 2;

// Shared by mounting (riding 1) and by both ways of dismounting (riding 0). The index is sent as
// given, so its range is the caller's concern.
void SendRideState(cltServer* server, const cltCharServer& c, SI32 senderId, SI16 index, UI8 riding) {
    sDBRequest_RideHorse request;
    InitDBCharRequest(&request, DBMSG_REQUEST_RIDEHORSE, senderId);
    request.siPersonID = c.GetPersonID();
    request.siHorseIndex = index;
    request.uiRiding = riding;
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_SETSTATUS(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    const auto body = MsgPrefix<sMsgOptionRecord>(msg, kPacketHeaderSize);
    // Only the auto-feed kind is handled; another kind is dropped without an answer.
    if (!c || body.siKind != OPTION_AUTOFOOD) return;
    // The same byte goes to memory, the database and the answer, so the three agree.
    c->GetPersonInfo()->clHorseInfo.uiAutoFeed = body.uiState;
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
    cltMsg out = SentMsg<GAMEMSG_RESPONSE_CHAR_EFFECT>(answer);
    c->SendNetMsg(out);
}

void DoMsg_GAMEMSG_REQUEST_HORSE_FREE(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    cltPersonInfo& person = *c->GetPersonInfo();
    cltPersonHorseInfo& horses = person.clHorseInfo;
    // Kept before the deletion, so that deleting and saving name the same slot whatever happens to
    // the current index.
    const SI16 index = horses.siCurrentHorseIndex;
    const cltHorse* horse = horses.GetCurrentHorse();
    if (!horse || horse->siHorseType <= 0 || c->IsRiding()) return;
    // Pending changes go out before the item test and the deletion, so they are not left waiting
    // behind the horse's release.
    c->FlushItemChanges();
    c->FlushPendingUpdates();
    // Items left in section 2 block the release.
    if (person.clCharItem.HasItemInSection2()) return;
    horses.DeleteHorse(index);
    ++server->siHorseFreeCount;
    // Reads the slot after DeleteHorse, so the save holds what the deletion left there.
    c->SendHorseSave(index, horses.clHorse[index], kReleased);
    c->SetUpdateSwitch(eUpdateKind::Horses, 1, 0);
    const SI16 unique = static_cast<SI16>(c->GetCharUnique());
    cltMsg out = SentMsg<GAMEMSG_RESPONSE_HORSE_REMOVE>(unique);
    c->SendClientMsg(out, 1);
}

void DoMsg_GAMEMSG_REQUEST_HORSE_SELECT(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    cltPersonInfo& person = *c->GetPersonInfo();
    cltPersonHorseInfo& horses = person.clHorseInfo;
    const SI16 index = MsgValue<SI16>(msg, kPacketHeaderSize);
    const cltHorse* chosen = horses.GetHorseEntry(index);
    // An empty entry or a bad index ends the ride, but only an entry inside the list becomes
    // current. A bad index therefore leaves the current horse as it was.
    if (!chosen || chosen->siHorseType <= 0) horses.uiRiding = 0;
    if (chosen) horses.siCurrentHorseIndex = index;
    c->SetNeedRefresh(1);
    // an index outside the list names no horse: nothing to save
    if (chosen) c->SendHorseSave(horses.siCurrentHorseIndex, *chosen, kChosen);
    c->SendMsg7218(horses.siCurrentHorseIndex);
    const cltHorse* current = horses.GetCurrentHorse();
    if (c->IsRiding() && current) {
        // Someone still riding after the change keeps the ride unless the new horse is type 17
        // with no time left. With a meter value of 0 he is dismounted and the database is told;
        // with 1 his looks are sent.
        if (current->siHorseType != kMeteredHorse || person.clBI.clTimeUse.GetValue(kRideMeter) > 0) {
            c->SendLooks();
        } else {
            c->UnrideHorse();
            SendRideState(server, *c, senderId, horses.siCurrentHorseIndex, 0);
        }
    }
    sMsgHorseChange answer;
    // Without a current horse the answer's horse record stays all zero.
    ZeroRecord(&answer);
    answer.siHorseIndex = index;
    if (current) answer.clHorse = *current;
    answer.siCharUnique = static_cast<SI16>(c->GetCharUnique());
    cltMsg out(GAMEMSG_RESPONSE_HORSE_CHANGE, kHorseChangeBody, &answer);
    c->SendNetMsg(out);
}

// The metered horse rides only while its meter has time, and the meter starts with the ride.
void DoMsg_GAMEMSG_REQUEST_HORSE_RIDE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    cltPersonInfo& person = *c->GetPersonInfo();
    cltPersonHorseInfo& horses = person.clHorseInfo;
    const SI32 asked = MsgValue<SI32>(msg, kPacketHeaderSize);
    const cltHorse* current = horses.GetCurrentHorse();
    // The range is tested on the full 32 bits before narrowing: 65536 cast to SI16 would become 0
    // and pass as the first horse.
    const cltHorse* chosen = asked >= 0 && asked < MAX_HORSE_PER_PERSON ? horses.GetHorseEntry(static_cast<SI16>(asked)) : nullptr;
    if (!current || !chosen || chosen->siHorseType <= 0 || c->HasDisguise()) return;
    cltTimeUseInfo& meters = person.clBI.clTimeUse;
    // The value is tested first, so an empty meter is never started; a failed Start also refuses
    // the ride.
    if (current->siHorseType == kMeteredHorse && (meters.GetValue(kRideMeter) <= 0 || !meters.Start(kRideMeter))) return;
    // Nothing here marks the person as riding; only the request goes out.
    SendRideState(server, *c, senderId, static_cast<SI16>(asked), 1);
}

// Getting off a metered horse saves the time the ride used and stops its meter.
void DoMsg_GAMEMSG_REQUEST_HORSE_GETOFF(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    // UnrideHorse acts inside this condition, so the order matters: a disguised person is refused
    // before it runs, and when it returns false nothing is sent.
    if (!c || !c->GetPersonInfo() || c->HasDisguise() || !c->UnrideHorse() || !HasPerson(*c)) return;
    cltPersonInfo& person = *c->GetPersonInfo();
    const cltHorse* current = person.clHorseInfo.GetCurrentHorse();
    cltTimeUseInfo& meters = person.clBI.clTimeUse;
    if (current && current->siHorseType == kMeteredHorse && meters.IsRunning(kRideMeter)) {
        // The time used is read and sent while the meter still runs, before Stop ends it.
        c->SendMeterUse(kRideMeter, meters.GetSlot(kRideMeter)->siInUse, true);
        meters.Stop(kRideMeter);
    }
    SendRideState(server, *c, senderId, MsgValue<SI16>(msg, kPacketHeaderSize), 0);
}

// The index is the database's to check.
void DoMsg_GAMEMSG_REQUEST_HORSE_RENAME(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    sDBRequest_SetHorseName request;
    // A copy result of 0 drops the request, so no rename reaches the database.
    if (CopyBodyText(msg, offsetof(sMsgHorseName, szName), sizeof request.szName, request.szName, sizeof request.szName) == 0)
        return;
    request.siCharID = senderId;
    request.siPersonID = c->GetPersonID();
    request.siIndex = MsgValue<SI16>(msg, kPacketHeaderSize);
    SendDBRequest(server, 0, &request);
}

// The last number matches what the handler reads from the body: 2 for an SI16 index, 4 for an SI32
// index, 0 for the release, which reads nothing. Change both together.
const sServerRequestRow kRows[] = {
    {GAMEMSG_REQUEST_SETOPTION, "DoMsg_GAMEMSG_REQUEST_SETSTATUS", &DoMsg_GAMEMSG_REQUEST_SETSTATUS, 5},
    {GAMEMSG_REQUEST_HORSEFREE, "DoMsg_GAMEMSG_REQUEST_HORSE_FREE", &DoMsg_GAMEMSG_REQUEST_HORSE_FREE, 0},
    {GAMEMSG_REQUEST_CHANGEHORSE, "DoMsg_GAMEMSG_REQUEST_HORSE_SELECT", &DoMsg_GAMEMSG_REQUEST_HORSE_SELECT, 2},
    {GAMEMSG_REQUEST_RIDEHORSE, "DoMsg_GAMEMSG_REQUEST_HORSE_RIDE", &DoMsg_GAMEMSG_REQUEST_HORSE_RIDE, 4},
    {GAMEMSG_REQUEST_UNRIDEHORSE, "DoMsg_GAMEMSG_REQUEST_HORSE_GETOFF", &DoMsg_GAMEMSG_REQUEST_HORSE_GETOFF, 2},
    {GAMEMSG_REQUEST_CHANGEHORSENAME, "DoMsg_GAMEMSG_REQUEST_HORSE_RENAME", &DoMsg_GAMEMSG_REQUEST_HORSE_RENAME,
     sizeof(sMsgHorseName)},
};

}  // namespace

ServerRequestRows HorseRequestRows() { return kRows; }
