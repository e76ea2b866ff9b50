/*
 * Handles the requests that bring teachers and pupils together, after tests on level, list
 * membership and ids. Teachers on offer live in the shared cltFatherList, while a pupil's ask
 * waits among the server's pending offers until the teacher answers or its time runs out. The link
 * itself is not changed in memory here: setting a teacher, removing a pupil and recommending a
 * person each end in a database request. Clients name people by person id, so Online finds the
 * character behind it.
 */
#include "server/requests/TeacherRequests.h"

#include <cstring>

#include "NLib/Managers.h"
#include "NLib/ServiceArea.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/map/cltFatherList.h"
#include "common/protocol/DbMsg0000Person.h"
#include "common/protocol/Msg0100Connection.h"
#include "common/protocol/Msg0100Masters.h"
#include "common/protocol/Msg0100Questions.h"
#include "common/protocol/SentBodies.h"
#include "common/records/CharSlotInfo.h"
#include "common/records/cltPersonInfo.h"
#include "server/core/ServerApi.h"
#include "server/requests/PendingOffers.h"
#include "server/requests/RequestConventions.h"

namespace {

constexpr UI32 kBody = kPacketHeaderSize;
// A teacher has at least this level, a pupil less.
constexpr SI32 kTeacherLevel = 20;
constexpr SI32 kPupilListIntervalMs = 1000;
// Values of uiFlag: direct sets the teacher at once, ask goes through a pending offer.
constexpr UI8 kModeDirect = 0, kModeAsk = 1;
// Values of uiZero, read only in ask mode. The pupil sends the first, the teacher the other two.
constexpr UI8 kStepAsk = 0, kStepAccept = 1, kStepDecline = 2;
constexpr size_t kNameSize = 20;

bool IsJapan(const cltServer* s) { return s->IsWhereServiceArea(ConstServiceArea_Japan); }

// Gives null for an id of 0 or below, for a person with no character in the game and when the
// manager is absent, so callers need one null test.
cltCharServer* Online(cltServer* s, SI32 personId) {
    cltCharManager* chars = MainManager<cltCharManager>(s);
    const SI32 id = chars && personId > 0 ? chars->CharIdFromPersonId(personId) : 0;
    return id > 0 ? GetRequestSender(s, id) : nullptr;
}
// Writes no closing zero and leaves the buffer alone for a null name, so the buffer must be zeroed
// first, and size must leave room for the zero where the text is read as a string.
void PutName(char* out, size_t size, const char* name) {
    if (name) std::memcpy(out, name, strnlen(name, size));
}

void DoMsg_GAMEMSG_REQUEST_TEACHERREGISTER(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    cltFatherList* list = MainManager<cltFatherList>(server);
    // Outside Japan a level 19 character is turned away; in Japan this level test does not apply.
    if (!c || !list || (!IsJapan(server) && c->GetLevel() < kTeacherLevel)) return;
    // the client sends its own char unique to join and 0 to leave
    if (MsgValue<SI16>(msg, kBody) == 0) {
        list->Remove(c->GetPersonID());
        return;
    }
    const cltPersonInfo& info = *c->GetPersonInfo();
    char account[kNameSize + 1] = {};
    // At most 19 bytes go into a zeroed 21-byte buffer, so the account ends in a zero even if the
    // stored field is full.
    std::memcpy(account, info.clBI.szAccountID, strnlen(info.clBI.szAccountID, std::min(sizeof info.clBI.szAccountID, kNameSize - 1)));
    char name[kNameSize + 1] = {};
    PutName(name, kNameSize - 1, c->GetName());
    sTwoNames entry;
    entry.Set(senderId, c->GetPersonID(), static_cast<SI16>(c->GetLevel()), info.clIP.siFameLevel,
              info.clBI.uiAngel > 0 ? 1 : 0, account, name);
    SI32 result = 0;
    list->Add(&entry, &result, server->pclCharTable);
}

void DoMsg_GAMEMSG_REQUEST_TEACHERLIST(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    const cltFatherList* list = MainManager<cltFatherList>(server);
    if (!c || !list) return;
    UI8 out[kTeacherListEntries * sizeof(sTwoNames)];
    // The answer carries all kTeacherListEntries places, so its size is fixed and no count goes
    // with it.
    for (SI32 i = 0; i < kTeacherListEntries; ++i) std::memcpy(out + i * sizeof(sTwoNames), list->GetTeacher(i), sizeof(sTwoNames));
    cltMsg answer = SentMsg<GAMEMSG_RESPONSE_TEACHERLIST>(out);
    c->SendNetMsg(answer);
}

// Both ways of taking a teacher end here. pupilId is a character id, and it is not the sender's
// when the teacher accepts. The teacher goes to the database by name, the pupil by person id.
void SetFather(cltServer* server, SI32 pupilId, const cltCharServer& pupil, const cltCharServer& teacher) {
    sDBRequest_SetFather r;
    r.clHead.usCharID = static_cast<UI16>(pupilId);
    r.siPersonID = pupil.GetPersonID();
    PutName(r.szFatherName, sizeof r.szFatherName - 1, teacher.GetName());
    r.siLevel = static_cast<SI16>(pupil.GetLevel());
    SendDBRequest(server, 0, &r);
}

// The sender's role depends on the step. In direct mode and when asking, the sender is the pupil
// and body.siPersonID the teacher; when accepting or declining it is the other way round. Both
// must be in the game, so an answer to a pupil who has left does nothing.
void DoMsg_GAMEMSG_REQUEST_SETTEACHER(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    const cltFatherList* list = MainManager<cltFatherList>(server);
    const sMsgSetTeacher body = MsgValue<sMsgSetTeacher>(msg, kBody);
    cltCharServer* other = Online(server, body.siPersonID);
    if (!c || !list || !other) return;
    const SI32 pupilLimit = IsJapan(server) ? 20 : kTeacherLevel;
    if (body.uiFlag == kModeDirect) {
        if (c->GetLevel() < 20 && list->Contains(body.siPersonID)) SetFather(server, senderId, *c, *other);
        return;
    }
    if (body.uiFlag != kModeAsk) return;
    cltPendingOffers& offers = PendingOffers(server);
    if (body.uiZero == kStepAsk) {
        if (c->GetLevel() >= pupilLimit || !list->Contains(body.siPersonID) || c->GetPersonID() <= 0) return;
        // Four bytes of person id, then the name in 20 bytes; a name that fills all 20 has no
        // closing zero.
        UI8 out[4 + kNameSize] = {};
        const SI32 pupil = c->GetPersonID();
        std::memcpy(out, &pupil, sizeof pupil);
        PutName(reinterpret_cast<char*>(out + 4), kNameSize, c->GetName());
        // The pupil comes first and the teacher second. Both calls of Take below keep that order,
        // or they would not find the offer.
        offers.Offer(pupil, other->GetPersonID(), kOfferTeacher, {}, server->CurrentClock, kCommunityOfferMs);
        cltMsg answer = SentMsg<GAMEMSG_RESPONSE_NOTICEBOX_NAME>(out);
        other->SendNetMsg(answer);
    } else if (body.uiZero == kStepAccept) {
        if (!IsJapan(server) && c->GetLevel() < kTeacherLevel) return;
        // Tested again because the pupil may have reached level 20, or the teacher left the list,
        // since the ask. Coming before Take, a failed test leaves the offer waiting.
        if (other->GetLevel() >= kTeacherLevel || !list->Contains(c->GetPersonID())) return;
        // only the teacher the pupil asked, once
        if (!offers.Take(body.siPersonID, c->GetPersonID(), kOfferTeacher, {}, server->CurrentClock)) return;
        SetFather(server, other->GetId(), *other, *c);
    } else if (body.uiZero == kStepDecline) {
        // Taking the offer is the whole decline: a later accept finds nothing to take.
        offers.Take(body.siPersonID, c->GetPersonID(), kOfferTeacher, {}, server->CurrentClock);
    }
}

void DoMsg_GAMEMSG_REQUEST_PUPILLIST(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {.bPerson = true, .siIntervalMs = kPupilListIntervalMs});
    if (!c) return;
    sDBRequest_GetChildList r;
    r.clHead.usCharID = static_cast<UI16>(senderId);
    r.siPersonID = c->GetPersonID();
    SendDBRequest(server, kTeacherDBSession, &r);
}

void DoMsg_GAMEMSG_REQUEST_REMOVEPUPIL(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    const SI32 pupil = MsgValue<SI32>(msg, kBody);
    // The sender's id must be above 0 before the comparison below, or a sender and a teacher id
    // both at 0 would count as a match.
    if (!c || c->GetPersonID() <= 0 || pupil <= 0) return;
    // a pupil in the game shows whose he is: only his own teacher lets him go
    if (const cltCharServer* p = Online(server, pupil); p && p->GetPersonInfo()->clBI.clTeacher.siPersonID != c->GetPersonID())
        return;
    sDBRequest_DelChild r;
    r.siCharID = senderId;
    r.siChildPersonID = pupil;
    SendDBRequest(server, kTeacherDBSession, &r);
}

void DoMsg_GAMEMSG_REQUEST_RECOMMEND_PERSON(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    const UI8 slot = MsgValue<UI8>(msg, kBody + offsetof(sMsgRecommendPerson, uiSlot));
    // The slot comes from the client and indexes the slot records below, so its range is tested
    // first.
    if (!c || c->GetPersonInfo()->clBI.siIDNum <= 0 || slot >= cltCharServer::kSlotRecordCount) return;
    const sCharSlotInfo* slots = c->GetSlotRecords();
    const SI32 slotPerson = slots ? slots[slot].clBI.clPerson.siPersonID : 0;
    // Zero passes, also when there are no slot records; only a negative id stops the request.
    if (slotPerson < 0) return;
    sDBRequest_RecommendPerson r;
    // CopyBodyText counts from the start of the body, MsgValue from the start of the packet, so
    // kBody is not added here.
    CopyBodyText(msg, offsetof(sMsgRecommendPerson, szName), sizeof r.szName, r.szName, sizeof r.szName);
    r.siIDNum = c->GetPersonInfo()->clBI.siIDNum;
    r.uiSlot = slot;
    r.siSlotPersonID = slotPerson;
    r.siCharID = senderId;
    SendDBRequest(server, 0, &r);
}

#define ROW(type, name, size) {type, "DoMsg_GAMEMSG_REQUEST_" #name, &DoMsg_GAMEMSG_REQUEST_##name, size}
const sServerRequestRow kRows[] = {
    ROW(GAMEMSG_REQUEST_SETTEACHER, SETTEACHER, 6),
    ROW(GAMEMSG_REQUEST_TEACHERREGISTER, TEACHERREGISTER, sizeof(SI16)),
    ROW(GAMEMSG_REQUEST_TEACHERLIST, TEACHERLIST, 0),
    ROW(GAMEMSG_REQUEST_PUPILLIST, PUPILLIST, 0),
    ROW(GAMEMSG_REQUEST_REMOVEPUPIL, REMOVEPUPIL, sizeof(SI32)),
    ROW(GAMEMSG_REQUEST_RECOMMEND_PERSON, RECOMMEND_PERSON, sizeof(sMsgRecommendPerson)),
};
#undef ROW

}  // namespace

ServerRequestRows TeacherRequestRows() { return kRows; }
