/*
 * Answers questions about villages and their structures and passes some changes on to the
 * database. Some handlers reply at once from the server's memory, others check the sender and send
 * a database request, and a group handled by DoMsg_RecordOnly makes its checks and sends nothing.
 * Requests that need a structure's record describe in an sRecordAsk where village and rank type
 * stand and who may ask; AskedRecord reads them and NeededRecord applies the checks. A failed
 * check ends the request without an answer.
 */
#include "server/requests/StructureInfoRequests.h"

#include <cstddef>
#include <cstring>

#include "NLib/Managers.h"
#include "common/characters/cltCharServer.h"
#include "common/map/cltStrKindSet.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/DbMsg5300StructureIncome.h"
#include "common/protocol/Msg1100CityHallFunds.h"
#include "common/protocol/Msg1100CityHallPages.h"
#include "common/protocol/Msg1100Village.h"
#include "common/protocol/Msg1100VillageBodies.h"
#include "common/protocol/Msg1900HuntPostMarkets.h"
#include "common/protocol/Msg1900HuntRequests.h"
#include "common/protocol/Msg5100StructureBodies.h"
#include "common/protocol/Msg5100VillagePage.h"
#include "common/protocol/SentBodies.h"
#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltHuntManager.h"
#include "common/systems/cltRankManager.h"
#include "common/systems/cltStrInfo.h"
#include "server/core/ServerApi.h"
#include "server/requests/RequestConventions.h"
#include "server/requests/VillagePostRequests.h"

namespace {

constexpr SI32 kHuntRankType = 6;
constexpr SI32 kCityHallRankType = 1;
constexpr SI32 kStrChiefSession = 2;
constexpr SI32 kTopVillageIntervalMs = 1000;

void DoMsg_GAMEMSG_REQUEST_STRINFO(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    // Only the second number of the body is read, and any rank type but the hunt's gets no answer.
    if (!c || MsgValue<SI32>(msg, kPacketHeaderSize + 4) != kHuntRankType) return;
    const cltHuntManager* hunts = MainManager<cltHuntManager>(server);
    // Without a hunt manager the client still gets an answer, with a rate of 0.
    const SI32 rate = hunts ? hunts->siValue : 0;
    cltMsg answer = SentMsg<GAMEMSG_RESPONSE_HUNT_INFO>(rate);
    c->SendNetMsg(answer);
}

void DoMsg_GAMEMSG_REQUEST_SETSTRTAX(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    // Stays 0 without a sender, so that one test below covers a missing sender, no village and a
    // sender who is not the chief.
    const SI32 village = c ? RequestSenderVillage(server, *c) : 0;
    if (!c || village < 1 || !IsVillageChief(server, c->GetPersonID(), village)) return;
    const sStrPayTax body = MsgValue<sStrPayTax>(msg, kPacketHeaderSize);
    // Village and year come from the server; the client's body supplies only the structure kind
    // and the money.
    const sDBRequest_SetStrTax request(static_cast<UI16>(senderId), village, body.siStrKind,
                                       static_cast<UI16>(server->clDate.uiYear), body.siMoney);
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_CITYHALLSTRINFO(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    const SI32 village = c ? RequestSenderVillage(server, *c) : 0;
    cltCityHallUnit* hall = RequestVillageHall(server, village);
    if (!c || !hall) return;
    // Eight bytes of head, then the dividends: rank type at 0, village at 4, dividends from 8.
    // Copying the parts into a byte array keeps padding out of the message.
    UI8 body[8 + sizeof hall->Record().uiDividends] = {};
    const SI32 head[2] = {kCityHallRankType, village};
    std::memcpy(body, head, sizeof head);
    std::memcpy(body + sizeof head, hall->Record().uiDividends, sizeof hall->Record().uiDividends);
    cltMsg answer = SentMsg<GAMEMSG_RESPONSE_CITYHALLCHIEFINFO>(body);
    c->SendNetMsg(answer);
}

void DoMsg_GAMEMSG_REQUEST_GETSTRCHIEFINFO(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    const sBytePair rank = MsgValue<sBytePair>(msg, kPacketHeaderSize);
    // A pair whose second byte is 0 is dropped before it costs a database request.
    if (!c || rank.GetSecond() == 0) return;
    const sDBRequest_GetStrChiefInfo request(static_cast<UI16>(senderId), c->GetPersonID(), rank);
    SendDBRequest(server, kStrChiefSession, &request);
}

void DoMsg_GAMEMSG_REQUEST_TOPVILLAGE(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    // One answer per second for each sender, as the loop below visits all the villages; sender 0
    // is exempt.
    if (!c || (senderId != 0 && IsRequestTooSoon(*c, kTopVillageIntervalMs))) return;
    // If no village has a value above 0, the answer is village 1. The strict comparison leaves a
    // tie to the lower number: if 3 and 7 share the highest value, 3 wins.
    SI32 best = 1;
    SI32 bestValue = 0;
    for (SI32 v = 1; v <= 99; ++v) {
        cltCityHallUnit* hall = RequestVillageHall(server, v);
        if (hall && hall->Record().siTopValue > bestValue) {
            best = v;
            bestValue = hall->Record().siTopValue;
        }
    }
    cltMsg answer = SentMsg<GAMEMSG_RESPONSE_STRREPAIRDONE>(best);
    c->SendNetMsg(answer);
}

// ---- the requests that need the structure's record ----

constexpr SI32 kLastRankType = 18;
// The same number as kCityHallRankType: rank 1 of a village is both the city hall's record and the
// chief's post.
constexpr SI32 kChiefRankType = 1;
constexpr SI32 kStrSlots = 10;
constexpr size_t kPageTextMax = 255;

// Whose post NeededRecord looks up: none, the village's rank 1, or the rank type that was asked
// for.
enum class eAsker : UI8 { kAnyone, kChief, kHolder };

// The structure's record after the checks all these requests make: a live sender, a village 1..99
// with its village record, a rank type 1..18, and the chief of the village or the holder of the
// structure's post where the act is theirs. Null when a check fails or the village keeps no record.
const cltStrInfo* NeededRecord(cltServer* s, const cltCharServer& c, SI32 village, SI32 rankType, eAsker who) {
    const cltVillageManager* villages = MainManager<cltVillageManager>(s);
    // The range is tested before the number, which may come from the client, reaches the village
    // manager.
    if (village < 1 || village > 99 || !villages || !villages->GetVillage(village)) return nullptr;
    if (rankType < 1 || rankType > kLastRankType) return nullptr;
    if (who != eAsker::kAnyone) {
        const cltRankManager* ranks = MainManager<cltRankManager>(s);
        // For rank type 7 in village 12, kChief looks up post 1 of village 12 and kHolder post 7
        // of village 12.
        const sRankInfo* post = ranks ? ranks->GetRank(who == eAsker::kChief ? kChiefRankType : rankType, village) : nullptr;
        // A person number of 0 or less is refused outright, so that a sender without one cannot
        // match a post that holds 0.
        if (!post || c.GetPersonID() <= 0 || post->clPerson.siPersonID != c.GetPersonID()) return nullptr;
    }
    return s->GetStrInfo(village, rankType);
}

// Where the body names no village, the one the sender stands in; the city hall where it names no
// rank type.
struct sRecordAsk {
    // Picks the row in kSilentAsks; asks that a handler passes directly leave it 0. The two
    // offsets below count bytes from the start of the body, after the packet header.
    UI16 uiType;
    SI32 siVillageAt;  // -1: the sender's village
    SI32 siRankAt;     // -1: the city hall
    eAsker eWho;
};

// These change a village or its money, and the database keeps no record of that change, or their
// values (the guardian's mode, the repair's payment) name nothing a record holds: after the checks
// nothing is sent, with the record or without it.
constexpr sRecordAsk kSilentAsks[] = {
    {GAMEMSG_REQUEST_SETGOD, -1, -1, eAsker::kChief},
    {GAMEMSG_REQUEST_SETCASTLE, -1, -1, eAsker::kChief},
    {GAMEMSG_REQUEST_STARTVILLAGEEVENT, -1, -1, eAsker::kChief},
    {GAMEMSG_REQUEST_SETVILLAGEMARK, -1, -1, eAsker::kChief},
    {GAMEMSG_REQUEST_CHANGEHUNTMAP, -1, -1, eAsker::kChief},
    {GAMEMSG_REQUEST_GIVEMONEYTORESIDENTS, -1, -1, eAsker::kChief},
    {GAMEMSG_REQUEST_PAYTAX, -1, 4, eAsker::kHolder},
    {GAMEMSG_REQUEST_DECLAREWAR, -1, -1, eAsker::kChief},
    {GAMEMSG_REQUEST_CANCELWAR, -1, -1, eAsker::kChief},
    {GAMEMSG_REQUEST_STRUCTUREMESSAGE, 0, 4, eAsker::kHolder},
    {GAMEMSG_REQUEST_REPAIRSTRUCTURE, -1, 0, eAsker::kHolder},
};

// Offsets 0 and 4 read the village from body bytes 0 to 3 and the rank type from bytes 4 to 7; -1
// and -1 give the sender's village and rank type 1. Each value read takes 4 bytes, so the body
// size in kRows has to reach at least 4 past the largest offset.
const cltStrInfo* AskedRecord(cltServer* s, const UI8* msg, const cltCharServer& c, const sRecordAsk& ask) {
    const SI32 village = ask.siVillageAt < 0 ? RequestSenderVillage(s, c)
                                             : MsgValue<SI32>(msg, kPacketHeaderSize + static_cast<UI32>(ask.siVillageAt));
    const SI32 rankType = ask.siRankAt < 0 ? kCityHallRankType
                                           : MsgValue<SI32>(msg, kPacketHeaderSize + static_cast<UI32>(ask.siRankAt));
    return NeededRecord(s, c, village, rankType, ask.eWho);
}

// Serves every type listed in kSilentAsks, finding the row by the packet's type. The record is
// discarded on purpose, hence the cast to void.
void DoMsg_RecordOnly(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    if (!c) return;
    for (const sRecordAsk& ask : kSilentAsks)
        if (ask.uiType == GetPacketType(msg)) (void)AskedRecord(server, msg, *c, ask);
}

// Sends the body's bytes as they lie in memory, so T must be plain data without pointers. Arrays
// arrive by reference and keep their size: a char[256] goes out as 256 bytes.
template <class T>
void AnswerBody(cltCharServer& c, UI16 type, const T& body) {
    cltMsg answer(type, sizeof body, &body);
    c.SendNetMsg(answer);
}

// The same with the type known when compiled: the pair is kept for the shared table.
template <UI16 Type, class T>
void AnswerBody(cltCharServer& c, const T& body) {
    (void)sSentBodySite<Type, sizeof(T)>::kKept;
    // Three arguments select the overload above, so this does not call itself.
    AnswerBody(c, Type, body);
}

// The info book's village page: {village, rank type}, open to anybody.
constexpr sRecordAsk kVillagePageAsk = {0, 0, 4, eAsker::kAnyone};

// The text of a record, ended within the client's 255 characters.
void CopyPageText(const cltStrInfo& info, char* out) {
    // Writes no end mark: out must be a zeroed buffer of at least 256 bytes, whose last byte then
    // closes a text of 255. Longer text is cut there.
    std::memcpy(out, info.szText, strnlen(info.szText, kPageTextMax));
}

// 1146: the chief takes a building of his village down; the database's answer clears the slot.
void DoMsg_GAMEMSG_REQUEST_DESTROYSTRUCTURE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    const SI32 village = c ? RequestSenderVillage(server, *c) : 0;
    // Called for its checks alone; the record is not used. It also means that a village without a
    // city hall record cannot take anything down.
    if (!c || !NeededRecord(server, *c, village, kCityHallRankType, eAsker::kChief)) return;
    const SI32 slot = MsgValue<SI32>(msg, kPacketHeaderSize);
    // Manager and village need no null test, as NeededRecord has just found both.
    const cltVillageInfo* info = MainManager<cltVillageManager>(server)->GetVillage(village);
    const cltStrKindSet* kinds = MainManager<cltStrKindSet>(server);
    if (slot < 0 || slot >= kStrSlots || !kinds) return;
    // The client names only a slot; what stands in it is read from the server's village, so a
    // wrong kind cannot be sent along.
    const cltStrKindInfo* kind = kinds->FindInfo(info->clStrSlots.GetStr(slot));
    if (!kind || kind->siBuildable == 0) return;  // the city hall and the fixed buildings stay
    // Kind and rank type travel with the slot number, so the request tells which building was
    // meant and not just where it stood.
    sDBRequest_DestroyStructure request;
    request.siVillage = village;
    request.siSlot = slot;
    request.siStrKind = kind->siUnique;
    request.siRankType = kind->siRankType;
    request.siDays = server->clDate.GetDateVary();
    SendDBRequest(server, 0, &request);
}

// 1148: the city hall's notice of a village for the strip over the map.
void DoMsg_GAMEMSG_REQUEST_VILLAGENOTICE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    const cltStrInfo* info = c ? AskedRecord(server, msg, *c, {0, 0, -1, eAsker::kAnyone}) : nullptr;
    if (!info) return;
    // The same four bytes AskedRecord read at offset 0, so the number is already known to be
    // within 1 to 99.
    const SI32 village = MsgValue<SI32>(msg, kPacketHeaderSize);
    // A fixed body of 4 + 256 bytes, zeroed so that the text is ended and the rest of the buffer
    // carries no stray memory.
    struct {
        SI32 siVillage;
        char szText[256];
    } body = {village, {}};
    CopyPageText(*info, body.szText);
    AnswerBody<GAMEMSG_RESPONSE_VILLAGENOTICETEXT>(*c, body);
}

// 5102: the structure's keyed list (its years' taxes) for the client's copy.
void DoMsg_GAMEMSG_REQUEST_STRINFODETAIL(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    // The village is the sender's own and only the rank type is read from the body, at offset 4.
    const cltStrInfo* info = c ? AskedRecord(server, msg, *c, {0, -1, 4, eAsker::kAnyone}) : nullptr;
    if (!info) return;
    // Asks the same way as AskedRecord did, so the answer names the village the record belongs to.
    const SI32 village = RequestSenderVillage(server, *c);
    // The copy below takes everything from siKeyedCount up to szText as one block. Moving, adding
    // or resizing a field between them changes the message, and this stops the build when the
    // length no longer fits.
    static_assert(offsetof(cltStrInfo, szText) - offsetof(cltStrInfo, siKeyedCount) == kStrRecordSize);
    UI8 body[kStrRecordOffset + kStrRecordSize] = {};
    // Goes to the front of the body; the record follows at kStrRecordOffset, and any bytes left
    // between them stay 0.
    const SI32 head[4] = {1, village, info->siStrType, 0};
    std::memcpy(body, head, sizeof head);
    std::memcpy(body + kStrRecordOffset, &info->siKeyedCount, kStrRecordSize);
    AnswerBody<GAMEMSG_RESPONSE_STRRECORD>(*c, body);
}

// 5121: the structure's page text for the info book.
void DoMsg_GAMEMSG_REQUEST_GETSTRMESSAGE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    const cltStrInfo* info = c ? AskedRecord(server, msg, *c, kVillagePageAsk) : nullptr;
    if (!info) return;
    // Zeroed because CopyPageText relies on it; the whole array is sent, however short the text.
    char text[256] = {};
    CopyPageText(*info, text);
    AnswerBody<GAMEMSG_RESPONSE_VILLAGEPAGETEXT>(*c, text);
}

// 5127: the whole record with the village's chief and its running meeting, for the info book.
void DoMsg_GAMEMSG_REQUEST_STRDETAILINFO(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    const cltStrInfo* info = c ? AskedRecord(server, msg, *c, kVillagePageAsk) : nullptr;
    if (!info) return;
    const auto ask = MsgValue<sMsgVillageInfoRequest>(msg, kPacketHeaderSize);
    const cltRankManager* ranks = MainManager<cltRankManager>(server);
    // A missing chief or city hall does not hold back the page: the record still goes out, with 0
    // in that place.
    const sRankInfo* chief = ranks ? ranks->GetRank(kChiefRankType, ask.siVillage) : nullptr;
    const cltCityHallUnit* hall = RequestVillageHall(server, ask.siVillage);
    // The record is embedded whole, so any change to cltStrInfo changes this message as well.
    struct {
        SI32 siVillage;
        SI32 siKind;
        cltStrInfo clInfo;
        SI32 siChief;
        SI32 siMeeting;
    } body = {ask.siVillage, ask.siKind, *info, chief ? chief->clPerson.siPersonID : 0,
              hall ? hall->clMeeting.siStatus : 0};
    // Pins the total size and the place of the chief behind the record, where a changed record
    // would shift both.
    static_assert(sizeof body == kVillageDetailBody && offsetof(decltype(body), siChief) == kVillageDetailChief);
    AnswerBody<GAMEMSG_RESPONSE_VILLAGEDETAIL>(*c, body);
}

// The last value of a row is the body's size, 0 where the handler reads none. A type given to
// DoMsg_RecordOnly needs its row in kSilentAsks too, otherwise the loop there finds nothing and no
// check is made.
const sServerRequestRow kRows[] = {
    {GAMEMSG_REQUEST_STRINFO, "DoMsg_GAMEMSG_REQUEST_STRINFO", &DoMsg_GAMEMSG_REQUEST_STRINFO, 8},
    {GAMEMSG_REQUEST_SETSTRTAX, "DoMsg_GAMEMSG_REQUEST_SETSTRTAX", &DoMsg_GAMEMSG_REQUEST_SETSTRTAX, sizeof(sStrPayTax)},
    {GAMEMSG_REQUEST_CITYHALLSTRINFO, "DoMsg_GAMEMSG_REQUEST_CITYHALLSTRINFO", &DoMsg_GAMEMSG_REQUEST_CITYHALLSTRINFO, 0},
    {GAMEMSG_REQUEST_GETSTRCHIEFINFO, "DoMsg_GAMEMSG_REQUEST_GETSTRCHIEFINFO", &DoMsg_GAMEMSG_REQUEST_GETSTRCHIEFINFO,
     sizeof(sBytePair)},
    {GAMEMSG_REQUEST_TOPVILLAGE, "DoMsg_GAMEMSG_REQUEST_TOPVILLAGE", &DoMsg_GAMEMSG_REQUEST_TOPVILLAGE, 0},
    {GAMEMSG_REQUEST_DESTROYSTRUCTURE, "DoMsg_GAMEMSG_REQUEST_DESTROYSTRUCTURE", &DoMsg_GAMEMSG_REQUEST_DESTROYSTRUCTURE,
     sizeof(SI32)},
    {GAMEMSG_REQUEST_VILLAGENOTICE, "DoMsg_GAMEMSG_REQUEST_VILLAGENOTICE", &DoMsg_GAMEMSG_REQUEST_VILLAGENOTICE, sizeof(SI32)},
    {GAMEMSG_REQUEST_STRINFODETAIL, "DoMsg_GAMEMSG_REQUEST_STRINFODETAIL", &DoMsg_GAMEMSG_REQUEST_STRINFODETAIL, 8},
    {GAMEMSG_REQUEST_VILLAGEINFO, "DoMsg_GAMEMSG_REQUEST_GETSTRMESSAGE", &DoMsg_GAMEMSG_REQUEST_GETSTRMESSAGE,
     sizeof(sMsgVillageInfoRequest)},
    {GAMEMSG_REQUEST_VILLAGEDETAIL, "DoMsg_GAMEMSG_REQUEST_STRDETAILINFO", &DoMsg_GAMEMSG_REQUEST_STRDETAILINFO,
     sizeof(sMsgVillageInfoRequest)},
    {GAMEMSG_REQUEST_SETGOD, "DoMsg_GAMEMSG_REQUEST_SETVILLAGEGOD", &DoMsg_RecordOnly, 8},
    {GAMEMSG_REQUEST_SETCASTLE, "DoMsg_GAMEMSG_REQUEST_SETVILLAGEFORTRESS", &DoMsg_RecordOnly, 2},
    {GAMEMSG_REQUEST_STARTVILLAGEEVENT, "DoMsg_GAMEMSG_REQUEST_STARTVILLAGEEVENT", &DoMsg_RecordOnly, 4},
    {GAMEMSG_REQUEST_SETVILLAGEMARK, "DoMsg_GAMEMSG_REQUEST_CITYHALLEVENT", &DoMsg_RecordOnly, 4},
    {GAMEMSG_REQUEST_CHANGEHUNTMAP, "DoMsg_GAMEMSG_REQUEST_CHANGEVILLAGEMAP", &DoMsg_RecordOnly, 5},
    {GAMEMSG_REQUEST_GIVEMONEYTORESIDENTS, "DoMsg_GAMEMSG_REQUEST_GIVEMONEYTORESIDENTS", &DoMsg_RecordOnly, 8},
    {GAMEMSG_REQUEST_PAYTAX, "DoMsg_GAMEMSG_REQUEST_PAYTAX", &DoMsg_RecordOnly, sizeof(sStrPayTax)},
    {GAMEMSG_REQUEST_DECLAREWAR, "DoMsg_GAMEMSG_REQUEST_DECLAREWAR", &DoMsg_RecordOnly, sizeof(sMsgDeclareWarRequest)},
    {GAMEMSG_REQUEST_CANCELWAR, "DoMsg_GAMEMSG_REQUEST_CANCELWAR", &DoMsg_RecordOnly, 4},
    {GAMEMSG_REQUEST_STRUCTUREMESSAGE, "DoMsg_GAMEMSG_REQUEST_SETSTRMESSAGE", &DoMsg_RecordOnly, 8},
    {GAMEMSG_REQUEST_REPAIRSTRUCTURE, "DoMsg_GAMEMSG_REQUEST_REPAIRSTRUCTURE", &DoMsg_RecordOnly, 9},
};

}  // namespace

ServerRequestRows StructureInfoRequestRows() { return kRows; }
