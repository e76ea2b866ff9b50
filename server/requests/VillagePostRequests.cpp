/*
 * Handles the requests about a village's posts and its residents: candidacies, appointments and
 * resignations on one side, applications, admissions and removals on the other. The handlers check
 * the sender against the rank, village and city hall records in memory and then send a request to
 * the database server; they change none of those posts or resident lists themselves. Post requests
 * name their village in the message, while most residency requests take it from the map the sender
 * is on. The three functions at the end are visible outside, and short helpers at the top wrap
 * them for the handlers.
 */
#include "server/requests/VillagePostRequests.h"

#include <algorithm>
#include <cstring>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NotBuilt.h"
#include "common/characters/cltCharServer.h"
#include "common/items/QuestQueries.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/DbMsg1100VillageAnswers.h"
#include "common/protocol/DbMsg5100Letters.h"
#include "common/protocol/Msg1100CityHall.h"
#include "common/protocol/Msg1100VillageBodies.h"
#include "common/protocol/Msg1300StockRequests.h"
#include "common/protocol/Msg8100ElixirRequests.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltMinisterMgr.h"
#include "common/systems/cltRankManager.h"
#include "server/core/ServerApi.h"
#include "server/requests/RequestConventions.h"

namespace {

constexpr SI32 kChiefRank = 1;
constexpr SI32 kGuildRank = 17;
constexpr SI32 kTutorialVillage = 1;
constexpr SI32 kChiefMinLevel = 35;
constexpr SI32 kPostMinLevel = 30;
constexpr SI32 kLastRankInfoType = 18;
constexpr SI32 kCandidateLimit = 49;  // the table holds 50, the 50th is never filled
// The two limits bound what is accepted from the minister's setting; the lower one is also the
// default.
constexpr SI32 kResidentLimitLow = 100;
constexpr SI32 kResidentLimitHigh = 150;
constexpr SI32 kApplyVillageQuest = 33;  // the quests' clear condition APPLYVILLAGE
constexpr SI32 kTutorialLevelBelow = 40;
constexpr UI8 kLockedHallState = 3;
constexpr UI8 kRefusedResignation = 4;
constexpr SI16 kResidencyLetter = 79;

// Leaves out 0, which is what SenderVillage gives when the sender's map is not found, so that case
// is dropped by the same test.
bool IsVillage(SI32 v) { return v >= 1 && v <= 99; }

// The lowest level of a candidate for the rank type; 0 outside the rank table.
SI32 CandidateMinLevel(SI32 rankType) {
    // Rank type 1 needs level 35, and types 2 to 18 need level 30. The 0 for other types means
    // there is no such post, not that every level will do.
    if (rankType == kChiefRank) return kChiefMinLevel;
    return rankType >= 2 && rankType <= kLastRankInfoType ? kPostMinLevel : 0;
}

cltRankManager* Ranks(cltServer* s) { return MainManager<cltRankManager>(s); }

// The person holds the post named by the key as it was sent.
bool HoldsRank(cltServer* s, SI32 personId, const sBytePair& rank) {
    const cltRankManager* ranks = Ranks(s);
    const sRankInfo* info = ranks ? ranks->GetRank(rank.GetFirst(), rank.GetSecond()) : nullptr;
    // The test for a positive id keeps a person id of 0 from matching a post whose person field is
    // 0.
    return info && personId > 0 && info->clPerson.siPersonID == personId;
}

bool IsChief(cltServer* s, SI32 personId, SI32 village) { return IsVillageChief(s, personId, village); }

// Gives 0 when there is no rank manager or no record of the post.
SI32 ChiefOf(cltServer* s, SI32 village) {
    const cltRankManager* ranks = Ranks(s);
    const sRankInfo* info = ranks ? ranks->GetRank(kChiefRank, village) : nullptr;
    return info ? info->clPerson.siPersonID : 0;
}

cltCityHallUnit* Hall(cltServer* s, SI32 village) { return RequestVillageHall(s, village); }

SI32 SenderVillage(cltServer* s, const cltCharServer& c) { return RequestSenderVillage(s, c); }

SI32 ResidentLimit(cltServer* s) {
    const cltMinisterMgr* ministers = MainManager<cltMinisterMgr>(s);
    const cltHozo* hozo = ministers ? ministers->GetHozo() : nullptr;
    const SI32 limit = hozo ? hozo->GetResidentLimit() : 0;
    // A value outside the range is replaced, not clamped: 120 stays 120, but 99 and 151 both
    // become 100, as does a missing setting.
    return limit >= kResidentLimitLow && limit <= kResidentLimitHigh ? limit : kResidentLimitLow;
}

// The village's city hall counts more residents than the limit allows.
bool IsVillageFull(cltServer* s, SI32 village) {
    const cltCityHallUnit* hall = Hall(s, village);
    // With a limit of 100, a count of 100 is not yet full and 101 is. A village without a city
    // hall record counts as not full. The cast is needed because Record is called through a const
    // pointer; the record is only read.
    return hall && const_cast<cltCityHallUnit*>(hall)->Record().siResidentNum > ResidentLimit(s);
}

// The person record's flag byte that lets a person stand in the tutorial village: the record names
// no such field yet, so every person counts as having it.
bool HasTutorialCandidacyFlag(const cltPersonInfo&) {
    NotBuilt("cltPersonInfo tutorial candidacy flag field (missing)");
    return true;
}

// With the switch off, village 1 follows the same rules as the others.
bool IsTutorialVillage(cltServer* s, SI32 village) {
    return village == kTutorialVillage && s->IsCountrySwitch(Switch_TutorialVillage);
}

UI16 CharIdOf(SI32 senderId) { return static_cast<UI16>(senderId); }

cltCharServer* PersonSender(cltServer* s, SI32 senderId) { return PassRequestTests(s, senderId, {}); }

// The first byte of the body is the rank type, the second the village.
sBytePair RankKey(const UI8* msg) {
    sBytePair rank;
    rank.Set(MsgValue<SI8>(msg, kPacketHeaderSize), MsgValue<SI8>(msg, kPacketHeaderSize + 1));
    return rank;
}

// Who may see and clear a rank type's candidates: the village host for the chief post, the chief
// for the others.
bool MayManageCandidates(cltServer* s, SI32 personId, const sBytePair& rank) {
    // The key's second part is the village, so the chief must be the chief of that very village.
    if (rank.GetFirst() != kChiefRank) return IsChief(s, personId, rank.GetSecond());
    const cltVillageManager* villages = MainManager<cltVillageManager>(s);
    return villages && villages->IsVillageHost(rank.GetSecond(), personId);
}

void DoMsg_GAMEMSG_REQUEST_BERANK(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PersonSender(server, senderId);
    const sAppointRank body = MsgValue<sAppointRank>(msg, kPacketHeaderSize);
    const SI32 village = body.clRank.GetSecond();
    // The chief's post is not given out by this request; a chief fills only the other posts.
    if (!c || !IsVillage(village) || body.clRank.GetFirst() == kChiefRank) return;
    if (!IsChief(server, c->GetPersonID(), village) || body.clPerson.siPersonID == 0) return;
    const cltCityHallUnit* hall = Hall(server, village);
    // The slot goes out unsigned, so it starts at -1 and a lookup that leaves it unset is dropped.
    SI32 slot = -1;
    if (!hall || !hall->FindCandidate(body.clRank.GetFirst(), body.clPerson.siPersonID, &slot) || slot < 0) return;
    const sDBRequest_BeRank request(CharIdOf(senderId), body.clPerson.siPersonID, static_cast<UI32>(slot), body.clRank);
    SendDBRequest(server, 0, &request);
}

// A candidacy passes the rules in turn: the village, the tutorial village's own limits, the level,
// the room on the list, and last that the person holds no post yet.
void DoMsg_GAMEMSG_REQUEST_CANDIDATE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PersonSender(server, senderId);
    const sBytePair rank = RankKey(msg);
    const SI32 type = rank.GetFirst();
    const SI32 village = rank.GetSecond();
    if (!c || !IsVillage(village)) return;
    if (IsTutorialVillage(server, village) && (type != kGuildRank || !HasTutorialCandidacyFlag(*c->GetPersonInfo())))
        return;
    const SI32 minLevel = CandidateMinLevel(type);
    // The 0 needs a test of its own, since no ordinary level lies below it and an unknown rank
    // type would pass the comparison.
    if (minLevel == 0 || c->GetLevel() < minLevel) return;
    const cltCityHallUnit* hall = Hall(server, village);
    SI32 slot = -1;
    // A second candidacy for the same post is dropped. The list takes a candidate while it counts
    // 48 and refuses the next one at 49.
    if (!hall || hall->FindCandidate(type, c->GetPersonID(), &slot) || hall->GetCandidateCount(type) >= kCandidateLimit)
        return;
    if (c->GetPersonInfo()->clCharRank.GetRankType() != 0) return;
    // Both values fit a byte by now: the type is 1 to 18 and the village 1 to 99. The constructor
    // takes no character id, so the next line sets it.
    sDBRequest_Candidate request(c->GetPersonID(), static_cast<UI8>(type), static_cast<UI8>(village));
    request.clHead.usCharID = CharIdOf(senderId);
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_CANCELCANDIDATE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PersonSender(server, senderId);
    // The village is only checked for its range; the request below names the person alone.
    if (!c || !IsVillage(MsgValue<SI32>(msg, kPacketHeaderSize))) return;
    const sDBRequest_CancelCandidate request(CharIdOf(senderId), c->GetPersonID());
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_GETCANDIDATELIST(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PersonSender(server, senderId);
    const sBytePair rank = RankKey(msg);
    if (!c || !IsVillage(rank.GetSecond()) || !MayManageCandidates(server, c->GetPersonID(), rank)) return;
    const cltCityHallUnit* hall = Hall(server, rank.GetSecond());
    // Each candidate goes out as a message of its own, with no closing message. An empty list,
    // like a missing city hall, therefore gives no answer at all.
    for (SI32 slot = 0; hall && slot < kCandidatesPerRank; ++slot) {
        const sPersonIdName* entry = hall->GetCandidate(rank.GetFirst(), slot);
        if (!entry || entry->siPersonID <= 0) continue;
        sMsgStructureChief out{};
        // In this answer the field carries the candidate's slot; the village travels in the rank
        // key copied below.
        out.siVillageUnique = slot;
        std::memcpy(&out.uiKind, &rank, sizeof rank);
        out.clChief = *entry;
        cltMsg answer = SentMsg<GAMEMSG_RESPONSE_STRUCTURECHIEF>(out);
        c->SendNetMsg(answer);
    }
}

void DoMsg_GAMEMSG_REQUEST_DELCANDIDATE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PersonSender(server, senderId);
    const sBytePair rank = RankKey(msg);
    if (!c || !IsVillage(rank.GetSecond()) || !MayManageCandidates(server, c->GetPersonID(), rank)) return;
    // The request names no person: it covers the whole list of the post.
    const sDBRequest_DelCandidate request(CharIdOf(senderId), rank);
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_RESIGN(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PersonSender(server, senderId);
    const sBytePair rank = RankKey(msg);
    const SI32 village = rank.GetSecond();
    if (!c || !IsVillage(village)) return;
    cltCityHallUnit* hall = Hall(server, village);
    // This test comes before the one for holding the post, so a sender who names the chief's post
    // of a hall in this state gets the notice whether or not the post is theirs.
    if (hall && rank.GetFirst() == kChiefRank && hall->Record().uiSuccessionState == kLockedHallState) {
        sMsgVillageNotice out{village, kLockedHallState, kRefusedResignation};
        UI8 body[8] = {};
        // Only the notice's own kVillageNoticeBody bytes are copied, and what is left of the
        // buffer stays zero.
        std::memcpy(body, &out, kVillageNoticeBody);
        cltMsg answer = SentMsg<GAMEMSG_RESPONSE_VILLAGENOTICE>(body);
        c->SendNetMsg(answer);
        return;
    }
    // A person can give up only the exact post named, type and village together.
    if (!HoldsRank(server, c->GetPersonID(), rank)) return;
    const sDBRequest_Resign request(CharIdOf(senderId), c->GetPersonID(), rank);
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_VILLAGEINFO(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    const SI32 village = c ? SenderVillage(server, *c) : 0;
    cltVillageManager* villages = MainManager<cltVillageManager>(server);
    cltVillageInfo* info = villages && IsVillage(village) ? villages->GetVillage(village) : nullptr;
    if (!info) return;
    // The stock record is sent as it lies in memory, so the village number is written into its
    // first bytes beforehand. This changes the shared record, but with the same value for a
    // village each time.
    std::memcpy(info->uiStockRecord, &village, sizeof village);
    cltMsg answer = SentMsg<GAMEMSG_RESPONSE_VILLAGESTOCKINFO>(info->uiStockRecord);
    c->SendNetMsg(answer);
}

// The residency application to a village (the sender's, or the letter's): the tutorial path, the
// letter to the chief, then the application. False when a check dropped it.
void ApplyResident(cltServer* server, cltCharServer& c, SI32 senderId, SI32 village, const UI8* letterText) {
    const SI32 personId = c.GetPersonID();
    const bool tutorial = IsTutorialVillage(server, village);
    // The tutorial village takes applications however many residents it has.
    if (!tutorial && IsVillageFull(server, village)) return;
    // While the quest is going, the tutorial village asks for residency outright instead of filing
    // an application. The letter and the application below are skipped then.
    if (tutorial && MainService<cltQuestQueries>().IsQuestGoing(senderId, kApplyVillageQuest, nullptr)) {
        // Only a person without a home village and below level 40 is taken in. The quest step
        // after this block counts even when no request was sent.
        if (c.GetPersonInfo()->clBI.siHomeVillage <= 0 && c.GetLevel() < kTutorialLevelBelow) {
            const sDBRequest_Residency request(DBMSG_REQUEST_BERESIDENT, CharIdOf(senderId), personId, kTutorialVillage,
                                               server->clDate.GetWord(), kTutorialVillage);
            SendDBRequest(server, 0, &request);
        }
        c.IncQuestPara(kApplyVillageQuest);
        return;
    }
    // Without a chief the letter is left out, but the application still goes to the database
    // server.
    if (letterText) {
        if (const SI32 chief = ChiefOf(server, village); chief > 0) {
            // The letter is 44 bytes: its number and its length as two 16-bit values, 20 bytes of
            // text from offset 4, then the applicant's name from offset 24. That leaves 20 bytes
            // for the name, so MAX_PLAYER_NAME must not exceed 20.
            UI8 letter[44] = {};
            const SI16 head[2] = {kResidencyLetter, sizeof letter};
            std::memcpy(letter, head, sizeof head);
            std::memcpy(letter + 4, letterText, 20);
            // strnlen bounds the copy for a name without an end mark; a shorter name is followed
            // by the buffer's zeros.
            if (const char* name = c.GetName()) std::memcpy(letter + 24, name, strnlen(name, MAX_PLAYER_NAME));
            server->SendLetterMsg(chief, letter, sizeof letter);
        }
    }
    // The last argument tells whether the application came with a letter, even if there was no
    // chief to receive it.
    const sDBRequest_Residency request(DBMSG_REQUEST_APPLYRESIDENT, CharIdOf(senderId), personId, village,
                                       server->clDate.GetWord(), letterText ? 1 : 0);
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_APPLYRESIDENT(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = PersonSender(server, senderId);
    const SI32 village = c ? SenderVillage(server, *c) : 0;
    // The null text marks an application made on the spot, without a letter.
    if (c && IsVillage(village)) ApplyResident(server, *c, senderId, village, nullptr);
}

void DoMsg_GAMEMSG_REQUEST_APPLYRESIDENTBYLETTER(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PersonSender(server, senderId);
    const SI32 village = MsgValue<SI32>(msg, kPacketHeaderSize);
    // ApplyResident copies 20 bytes of text whatever its length, so the buffer must have that size
    // and start as zeros.
    UI8 text[20] = {};
    const UI32 size = GetPacketSize(msg);
    const UI32 at = kPacketHeaderSize + 4;
    // The comparison comes first because the subtraction is unsigned. A body of 14 bytes holds 4
    // for the village and 10 of text; the other 10 stay zero.
    if (size > at) std::memcpy(text, msg + at, std::min<UI32>(sizeof text, size - at));
    if (c && IsVillage(village)) ApplyResident(server, *c, senderId, village, text);
}

void DoMsg_GAMEMSG_REQUEST_CANCELRESIDENT(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PersonSender(server, senderId);
    const SI32 village = c ? SenderVillage(server, *c) : 0;
    const sVillagePerson body = MsgValue<sVillagePerson>(msg, kPacketHeaderSize);
    if (!c || !IsVillage(village)) return;
    // Residents may remove themselves, and the chief may remove others. Both work only for the
    // village whose map the sender is on.
    if (body.siPersonID != c->GetPersonID() && !IsChief(server, c->GetPersonID(), village)) return;
    const sDBRequest_CancelResident request(CharIdOf(senderId), body.siPersonID, village);
    SendDBRequest(server, 0, &request);
}

bool IsApplicant(const cltCityHallUnit& hall, SI32 personId) {
    // Free entries of the list have the person id 0, so an id of 0 in the message must not match
    // them.
    return personId != 0 && std::any_of(std::begin(hall.clApplicant), std::end(hall.clApplicant),
                                        [&](const sCityHallApplicant& a) { return a.clPerson.siPersonID == personId; });
}

// The chief admits an applicant. The village must have room and must not be at war at this moment,
// whatever held when the application was made.
void DoMsg_GAMEMSG_REQUEST_BERESIDENT(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PersonSender(server, senderId);
    const SI32 village = c ? SenderVillage(server, *c) : 0;
    const sVillagePerson body = MsgValue<sVillagePerson>(msg, kPacketHeaderSize);
    if (!c || !IsVillage(village) || !IsChief(server, c->GetPersonID(), village)) return;
    if (IsVillageFull(server, village)) return;
    const cltVillageManager* villages = MainManager<cltVillageManager>(server);
    if (villages && villages->IsAtWar(village)) return;
    // only a person who applied to this village becomes its resident
    const cltCityHallUnit* hall = Hall(server, village);
    if (!hall || !IsApplicant(*hall, body.siPersonID)) return;
    const sDBRequest_Residency request(DBMSG_REQUEST_BERESIDENT, CharIdOf(senderId), body.siPersonID, village,
                                       server->clDate.GetWord(), 0);
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_RESIDENTAPPLYERLIST(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    const SI32 village = c ? SenderVillage(server, *c) : 0;
    // The village needs no test of its own here, since the lookup gives null for a number outside
    // 1 to 99.
    const cltCityHallUnit* hall = Hall(server, village);
    if (!c || !hall) return;
    // Sized for a full list; only the filled part is sent.
    std::vector<UI8> body(kListHeadSize + sizeof(sResidentApplicant) * kCityHallListSize, 0);
    SI32 count = 0;
    for (const sCityHallApplicant& a : hall->clApplicant) {
        if (a.clPerson.siPersonID == 0) continue;
        // Free entries are skipped and the rest moved together: applicants in entries 0 and 5 go
        // out as 0 and 1 with a count of 2. The copy takes the front of the stored entry, so that
        // must keep the layout of sResidentApplicant.
        std::memcpy(body.data() + kListHeadSize + sizeof(sResidentApplicant) * count, &a, sizeof(sResidentApplicant));
        ++count;
    }
    // The count lies at offset 4 of the list's head, and the bytes before it stay zero.
    std::memcpy(body.data() + 4, &count, sizeof count);
    cltMsg answer(GAMEMSG_RESPONSE_RESIDENTAPPLYLIST, kListHeadSize + sizeof(sResidentApplicant) * count, body.data());
    c->SendNetMsg(answer);
}

void DoMsg_GAMEMSG_REQUEST_RESIDENTLIST(cltServer* server, const UI8* msg, SI32 senderId) {
    if (!GetRequestSender(server, senderId)) return;
    const sResidentListRequest body = MsgValue<sResidentListRequest>(msg, kPacketHeaderSize);
    // The list is not built here; the village and the sort order go on to the database server as
    // received.
    const sDBRequest_GetResidentList request(CharIdOf(senderId), body.siVillage, body.siOrder);
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_RESIDENTINFO(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    const SI32 village = c ? SenderVillage(server, *c) : 0;
    if (!c || !IsVillage(village)) return;
    sDBRequest_GetResidentInfo request(CharIdOf(senderId), village);
    // The name starts after the first four bytes of the body. Those are not read, because the
    // village comes from the sender's map.
    CopyBodyText(msg, 4, MAX_PLAYER_NAME, request.szName, sizeof request.szName);
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_SETRESIDENTVALUE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PersonSender(server, senderId);
    const SI32 village = c ? SenderVillage(server, *c) : 0;
    // the resident values are the chief's to set
    if (!c || !IsVillage(village) || !IsChief(server, c->GetPersonID(), village)) return;
    const sResidentScoreRequest body = MsgValue<sResidentScoreRequest>(msg, kPacketHeaderSize);
    // The village is the one the sender was just tested for as chief, not one taken from the
    // message. This request is not given the sender's character id.
    const sDBRequest_SetResidentValue request(village, body.siPersonID, body.siScore);
    SendDBRequest(server, 0, &request);
}

// Builds the handler's name and its text from one word, so the two cannot drift apart. The message
// type is given separately because it is often named differently.
#define ROW(type, name, size) {type, "DoMsg_GAMEMSG_REQUEST_" #name, &DoMsg_GAMEMSG_REQUEST_##name, size}
// The last value of a row is the size of the body; it is 0 for the handlers that ignore the
// message. The 24 of the letter are 4 bytes of village and 20 of text.
const sServerRequestRow kRows[] = {
    ROW(GAMEMSG_REQUEST_APPOINTRANK, BERANK, sizeof(sAppointRank)),
    ROW(GAMEMSG_REQUEST_RANKAPPLY, CANDIDATE, sizeof(sBytePair)),
    ROW(GAMEMSG_REQUEST_RANKAPPLYCANCEL, CANCELCANDIDATE, sizeof(SI32)),
    ROW(GAMEMSG_REQUEST_CANDIDATELIST, GETCANDIDATELIST, sizeof(sBytePair)),
    ROW(GAMEMSG_REQUEST_CLEARCANDIDATES, DELCANDIDATE, sizeof(sBytePair)),
    ROW(GAMEMSG_REQUEST_RESIGNCHIEF, RESIGN, sizeof(sBytePair)),
    ROW(GAMEMSG_REQUEST_VILLAGESTOCKINFO, VILLAGEINFO, 0),
    ROW(GAMEMSG_REQUEST_RESIDENTAPPLY, APPLYRESIDENT, 0),
    ROW(GAMEMSG_REQUEST_APPLYRESIDENTBYLETTER, APPLYRESIDENTBYLETTER, 24),
    ROW(GAMEMSG_REQUEST_REMOVERESIDENT, CANCELRESIDENT, sizeof(sVillagePerson)),
    ROW(GAMEMSG_REQUEST_ADMITRESIDENT, BERESIDENT, sizeof(sVillagePerson)),
    ROW(GAMEMSG_REQUEST_RESIDENTAPPLYLIST, RESIDENTAPPLYERLIST, 0),
    ROW(GAMEMSG_REQUEST_RESIDENTLIST, RESIDENTLIST, sizeof(sResidentListRequest)),
    ROW(GAMEMSG_REQUEST_RESIDENTINFO, RESIDENTINFO, sizeof(sResidentInfoRequest)),
    ROW(GAMEMSG_REQUEST_RESIDENTSCORE, SETRESIDENTVALUE, sizeof(sResidentScoreRequest)),
};
#undef ROW

}  // namespace

ServerRequestRows VillagePostRequestRows() { return kRows; }

// The map's type number serves as the village number, and 0 stands for a missing map. The result
// is not limited to villages, so callers test the range or leave that to the city hall lookup.
SI32 RequestSenderVillage(cltServer* server, const cltCharServer& sender) {
    const cltMapManager* maps = MainManager<cltMapManager>(server);
    const cltMapCommon* map = maps ? maps->GetMap(sender.GetMapIndex()) : nullptr;
    return map ? map->GetMapTypeUnique() : 0;
}

// Tests the range itself, so a caller may pass an unchecked number and has to handle only null.
cltCityHallUnit* RequestVillageHall(cltServer* server, SI32 village) {
    cltCityHallManager* halls = MainManager<cltCityHallManager>(server);
    return halls && IsVillage(village) ? halls->GetCityHallUnit(village) : nullptr;
}

// The chief is the holder of rank type 1 under the village's number, so this is false for a person
// id of 0 and when the post has no record.
bool IsVillageChief(cltServer* server, SI32 personId, SI32 village) {
    sBytePair chief;
    chief.Set(kChiefRank, village);
    return HoldsRank(server, personId, chief);
}
