#include "server/requests/GovernmentRequests.h"

#include <cstring>
#include <vector>

#include "NLib/Managers.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/protocol/DbMsg5800Ministry.h"
#include "common/protocol/Msg0400MinistryBodies.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltMinisterMgr.h"
#include "server/core/cltServer.h"
#include "server/requests/RequestConventions.h"

namespace {

constexpr UI8 kRulerPost = 1;
constexpr SI32 kMinistryListIntervalMs = 1000;
constexpr SI32 kAppointSession = 4;
constexpr SI32 kLowestHozoRate = 2, kHighestHozoRate = 5;
constexpr SI32 kHozoRateMonths = 12;

UI8 PostOf(const cltCharServer& c) { return const_cast<cltCharServer&>(c).GetPersonInfo()->clBI.uiValue30[0]; }
bool IsLocked(const cltServer* s) { return s->uiStateBytes[0] == 1; }

cltMinisterMgr* Ministers(cltServer* s) { return MainManager<cltMinisterMgr>(s); }
cltVardun* Office(cltServer* s) { return Ministers(s) ? Ministers(s)->GetVardun() : nullptr; }

bool IsLive(cltServer* s, SI32 senderId) {
    const cltCharManager* chars = MainManager<cltCharManager>(s);
    return chars && chars->IsLiveCharId(senderId);
}

// The valid sender holding the post, with a person id above 0.
cltCharServer* Holder(cltServer* s, SI32 senderId, UI8 post) {
    cltCharServer* c = GetRequestSender(s, senderId);
    return c && c->GetPersonID() > 0 && PostOf(*c) == post ? c : nullptr;
}

// A ministry's page: by request type, the ministry index and, for the set requests, the post that
// may change it and whether the government lock holds it.
struct sMinistryRow {
    UI16 uiType;
    SI32 siMinistry;
    UI8 uiPost;
    bool bLocked;
};
constexpr sMinistryRow kGetRows[] = {
    {GAMEMSG_REQUEST_GETBYUNGZOINFO, MINISTER_BYUNGZO, 0, false}, {GAMEMSG_REQUEST_GETGONGZOINFO, MINISTER_GONGZO, 0, false},
    {GAMEMSG_REQUEST_GETHYUNGZOINFO, MINISTER_HYUNGZO, 0, false}, {GAMEMSG_REQUEST_GETHOZOINFO, MINISTER_HOZO, 0, false},
    {GAMEMSG_REQUEST_GETIZOINFO, MINISTER_IZO, 0, false},         {GAMEMSG_REQUEST_GETYEZOINFO, MINISTER_YEZO, 0, false},
    {GAMEMSG_REQUEST_GETVARDUNINFO, MINISTER_VARDUN, 0, false},
};
constexpr sMinistryRow kSetRows[] = {
    {GAMEMSG_REQUEST_SETBYUNGZOINFO, MINISTER_BYUNGZO, 5, true}, {GAMEMSG_REQUEST_SETGONGZOINFO, MINISTER_GONGZO, 7, true},
    {GAMEMSG_REQUEST_SETHYUNGZOINFO, MINISTER_HYUNGZO, 6, true}, {GAMEMSG_REQUEST_SETHOZOINFO, MINISTER_HOZO, 3, true},
    {GAMEMSG_REQUEST_SETIZOINFO, MINISTER_IZO, 2, false},         {GAMEMSG_REQUEST_SETYEZOINFO, MINISTER_YEZO, 4, true},
    {GAMEMSG_REQUEST_SETVARDUNINFO, MINISTER_VARDUN, kRulerPost, true},
};

template <size_t N>
const sMinistryRow* FindRow(const sMinistryRow (&rows)[N], UI16 type) {
    for (const sMinistryRow& r : rows)
        if (r.uiType == type) return &r;
    return nullptr;
}

void DoMsg_GAMEMSG_REQUEST_GETMINISTERINFO(cltServer* server, const UI8* msg, SI32 senderId) {
    const sMinistryRow* row = FindRow(kGetRows, GetPacketType(msg));
    cltMinister* m = row && Ministers(server) && IsLive(server, senderId) ? Ministers(server)->GetMinister(row->siMinistry) : nullptr;
    if (m) m->SendInfo(senderId);
}

void DoMsg_GAMEMSG_REQUEST_SETMINISTERINFO(cltServer* server, const UI8* msg, SI32 senderId) {
    const sMinistryRow* row = FindRow(kSetRows, GetPacketType(msg));
    if (!row || !Holder(server, senderId, row->uiPost) || (row->bLocked && IsLocked(server))) return;
    if (cltMinister* m = Ministers(server) ? Ministers(server)->GetMinister(row->siMinistry) : nullptr) m->SetInfo(msg, senderId);
}

void DoMsg_GAMEMSG_REQUEST_SETBYUNGZOTEXT(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Holder(server, senderId, 5);
    if (!c || IsLocked(server)) return;
    sDBRequest_SetByungzoText request;
    request.clHead = {DBMSG_REQUEST_SETBYUNGZOTEXT, sizeof request};
    request.clHead.usCharID = static_cast<UI16>(senderId);
    request.siPersonID = c->GetPersonID();
    CopyBodyText(msg, 0, kMinisterTextSize, request.szText, sizeof request.szText);
    request.siValue = MsgValue<SI32>(msg, kPacketHeaderSize + kMinisterTextSize);
    SendDBRequest(server, 0, &request);
}

// The ministry choice of an appointment: {ministry index, post}; {0, 0} for another value.
struct sChoice {
    SI32 siMinistry;
    UI8 uiPost;
};
sChoice MinistryChoice(SI32 choice) {
    static constexpr sChoice kChoices[] = {{MINISTER_IZO, 2},     {MINISTER_BYUNGZO, 5}, {MINISTER_HOZO, 3},
                                           {MINISTER_HYUNGZO, 6}, {MINISTER_YEZO, 4},    {MINISTER_GONGZO, 7}};
    return choice >= 1 && choice <= 6 ? kChoices[choice - 1] : sChoice{0, 0};
}

bool IsMinisterName(const cltMinister& m, const char* name) {
    return std::strncmp(m.GetHead().szPersonName, name, kMinisterNameSize) == 0;
}

void DoMsg_GAMEMSG_REQUEST_APPOINTMINISTER(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Holder(server, senderId, kRulerPost);
    if (!c) return;
    char name[kMinisterNameSize] = {};
    if (CopyBodyText(msg, offsetof(sSetMinister, szName), kMinisterNameSize, name, sizeof name) == 0) return;
    if (std::strncmp(name, c->GetName(), kMinisterNameSize) == 0) return;
    const sChoice choice = MinistryChoice(MsgValue<SI32>(msg, kPacketHeaderSize));
    cltMinisterMgr* ministers = Ministers(server);
    cltVardun* office = Office(server);
    const cltMinister* chosen = choice.siMinistry && ministers ? ministers->GetMinister(choice.siMinistry) : nullptr;
    if (!office || !chosen) return;
    const SI32 today = server->clDate.GetDateVary();
    sDBRequest_AppointMinister request;
    request.clHead = {DBMSG_REQUEST_APPOINTMINISTER, sizeof request};
    request.clHead.usCharID = choice.uiPost;
    request.siRulerID = c->GetPersonID();
    if (MsgValue<UI8>(msg, kPacketHeaderSize + offsetof(sSetMinister, uiDismiss)) != 0) {
        if (!IsMinisterName(*chosen, name)) return;
    } else {
        for (SI32 i = MINISTER_IZO; i <= MINISTER_GONGZO; ++i)
            if (const cltMinister* m = ministers->GetMinister(i); m && IsMinisterName(*m, name)) return;
        if (office->siAppointDay[choice.uiPost] + kAppointmentGapDays > today) return;
        std::memcpy(request.szName, name, sizeof request.szName);
        request.siDay = today;
    }
    if (SendDBRequest(server, kAppointSession, &request) && request.siDay) office->siAppointDay[choice.uiPost] = today;
}

void DoMsg_GAMEMSG_REQUEST_HOZO_SETBANKRUPTCY(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Holder(server, senderId, 3);
    cltHozo* hozo = Ministers(server) ? Ministers(server)->GetHozo() : nullptr;
    if (!c || !hozo) return;
    cltDate next;
    next.MakeFromWord(hozo->uiRateDate);
    next.AddMonth(kHozoRateMonths);
    const SI32 rate = MsgValue<SI32>(msg, kPacketHeaderSize);
    if (next.IsLaterThan(server->clDate) || rate < kLowestHozoRate || rate > kHighestHozoRate) return;
    const sDBRequest_SetHozoRate request(0, c->GetPersonID(), rate, server->clDate.GetDateVary());
    if (SendDBRequest(server, kAppointSession, &request)) hozo->uiRateDate = server->clDate.GetWord();
}

bool PolicySetToday(const cltVardun& office, const platform::SYSTEMTIME& now) {
    return office.siPolicyDate[0] == now.wYear && office.siPolicyDate[1] == now.wMonth && office.siPolicyDate[2] == now.wDay;
}

void DoMsg_GAMEMSG_REQUEST_GETVARDUNPOLICY(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    const cltVardun* office = Office(server);
    if (!c || !office) return;
    UI8 body[6] = {};
    std::memcpy(body, office->siPolicyHour, sizeof office->siPolicyHour);
    body[kVardunPolicyEditable] = PostOf(*c) == kRulerPost && !PolicySetToday(*office, server->sTime) ? 1 : 0;
    cltMsg answer(GAMEMSG_RESPONSE_VARDUN_POLICY, sizeof body, body);
    c->SendNetMsg(answer);
}

void DoMsg_GAMEMSG_REQUEST_SETVARDUNPOLICY(cltServer* server, const UI8* msg, SI32 senderId) {
    const sVardunPolicy body = MsgValue<sVardunPolicy>(msg, kPacketHeaderSize);
    cltCharServer* c = Holder(server, senderId, kRulerPost);
    cltVardun* office = Office(server);
    if (!c || !office || body.siFirstHour < 0 || body.siFirstHour > 23 || body.siSecondHour < 0 || body.siSecondHour > 23)
        return;
    if (PolicySetToday(*office, server->sTime)) return;
    sDBRequest_SetVardunPolicy request;
    request.clHead = {DBMSG_REQUEST_SETVARDUNPOLICY, sizeof request};
    request.siPersonID = c->GetPersonID();
    request.siHour[0] = body.siFirstHour;
    request.siHour[1] = body.siSecondHour;
    request.siYear = static_cast<SI16>(server->sTime.wYear);
    request.siMonth = static_cast<SI16>(server->sTime.wMonth);
    request.siDay = static_cast<SI16>(server->sTime.wDay);
    if (!SendDBRequest(server, kAppointSession, &request)) return;
    // one setting a day, also before the database answers
    std::memcpy(office->siPolicyHour, request.siHour, sizeof office->siPolicyHour);
    office->siPolicyDate[0] = request.siYear;
    office->siPolicyDate[1] = request.siMonth;
    office->siPolicyDate[2] = request.siDay;
}

void DoMsg_GAMEMSG_REQUEST_GETMINISTRYLIST(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    const SI32 value = MsgValue<SI32>(msg, kPacketHeaderSize);
    if (!c || value < 0 || IsRequestTooSoon(*c, kMinistryListIntervalMs) || c->GetPersonID() <= 0) return;
    const sDBRequest_GetMinistryList request(static_cast<UI16>(senderId), c->GetPersonID(), value, kMinistryListValue);
    SendDBRequest(server, 0, &request);
}

// A ministry's list to the sender: a 32-bit 0 and the entries as the database gave them.
void SendList(cltCharServer& c, UI16 type, const UI8* entries, size_t size) {
    std::vector<UI8> body(4 + size, 0);
    std::memcpy(body.data() + 4, entries, size);
    cltMsg answer(type, static_cast<UI32>(body.size()), body.data());
    c.SendNetMsg(answer);
}

cltCharServer* ValidSender(cltServer* s, SI32 senderId) {
    const cltCharManager* chars = MainManager<cltCharManager>(s);
    return chars && chars->IsValidCharId(senderId) ? GetRequestSender(s, senderId) : nullptr;
}

void DoMsg_GAMEMSG_REQUEST_HOZO_GETANGELAPPLYERLIST(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = ValidSender(server, senderId);
    const cltHozo* hozo = Ministers(server) ? Ministers(server)->GetHozo() : nullptr;
    if (!c || !hozo || PostOf(*c) != 3 || IsLocked(server)) return;
    SendList(*c, GAMEMSG_RESPONSE_HOZO_LIST1, hozo->GetAngelApplyerList(), HOZO_ANGEL_ENTRIES * HOZO_ANGEL_ENTRY_SIZE);
}

void DoMsg_GAMEMSG_REQUEST_HOZO_GETANGELLIST(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = ValidSender(server, senderId);
    const cltHozo* hozo = Ministers(server) ? Ministers(server)->GetHozo() : nullptr;
    if (c && hozo) SendList(*c, GAMEMSG_RESPONSE_HOZO_LIST2, hozo->GetAngelList(), HOZO_ANGEL_ENTRIES * HOZO_ANGEL_ENTRY_SIZE);
}

void DoMsg_GAMEMSG_REQUEST_HYUNGZO_GETPOLICELIST(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = ValidSender(server, senderId);
    const cltHyungzo* justice = Ministers(server) ? Ministers(server)->GetHyungzo() : nullptr;
    if (c && justice)
        SendList(*c, GAMEMSG_RESPONSE_HYUNGZO_LIST1, justice->GetPoliceList(), HYUNGZO_POLICE_ENTRIES * HYUNGZO_POLICE_ENTRY_SIZE);
}

void DoMsg_GAMEMSG_REQUEST_HYUNGZO_GETCRIMINALLIST(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = ValidSender(server, senderId);
    const cltHyungzo* justice = Ministers(server) ? Ministers(server)->GetHyungzo() : nullptr;
    if (!c || !justice) return;
    const sDBRequest_Head refresh(DBMSG_REQUEST_GETHYUNGZOCRIMINALLIST, sizeof(sDBRequest_Head));
    SendDBRequest(server, 0, &refresh);
    SendList(*c, GAMEMSG_RESPONSE_HYUNGZO_LIST2, justice->GetCriminalList(),
             HYUNGZO_CRIMINAL_ENTRIES * HYUNGZO_CRIMINAL_ENTRY_SIZE);
}

#define ROW(type, name, size) {type, "DoMsg_GAMEMSG_REQUEST_" #name, &DoMsg_GAMEMSG_REQUEST_##name, size}
#define PAGE(type, name, handler, size) {type, "DoMsg_GAMEMSG_REQUEST_" #name, &DoMsg_GAMEMSG_REQUEST_##handler, size}
const sServerRequestRow kRows[] = {
    PAGE(GAMEMSG_REQUEST_GETBYUNGZOINFO, GETBYUNGZOINFO, GETMINISTERINFO, 0),
    PAGE(GAMEMSG_REQUEST_GETGONGZOINFO, GETGONGZOINFO, GETMINISTERINFO, 0),
    PAGE(GAMEMSG_REQUEST_GETHYUNGZOINFO, GETHYUNGZOINFO, GETMINISTERINFO, 0),
    PAGE(GAMEMSG_REQUEST_GETHOZOINFO, GETHOZOINFO, GETMINISTERINFO, 0),
    PAGE(GAMEMSG_REQUEST_GETIZOINFO, GETIZOINFO, GETMINISTERINFO, 0),
    PAGE(GAMEMSG_REQUEST_GETYEZOINFO, GETYEZOINFO, GETMINISTERINFO, 0),
    PAGE(GAMEMSG_REQUEST_GETVARDUNINFO, GETVARDUNINFO, GETMINISTERINFO, 0),
    PAGE(GAMEMSG_REQUEST_SETBYUNGZOINFO, SETBYUNGZOINFO, SETMINISTERINFO, 0),
    PAGE(GAMEMSG_REQUEST_SETGONGZOINFO, SETGONGZOINFO, SETMINISTERINFO, 0),
    PAGE(GAMEMSG_REQUEST_SETHYUNGZOINFO, SETHYUNGZOINFO, SETMINISTERINFO, 0),
    PAGE(GAMEMSG_REQUEST_SETHOZOINFO, SETHOZOINFO, SETMINISTERINFO, 0),
    PAGE(GAMEMSG_REQUEST_SETIZOINFO, SETIZOINFO, SETMINISTERINFO, 0),
    PAGE(GAMEMSG_REQUEST_SETYEZOINFO, SETYEZOINFO, SETMINISTERINFO, 0),
    PAGE(GAMEMSG_REQUEST_SETVARDUNINFO, SETVARDUNINFO, SETMINISTERINFO, 0),
    PAGE(GAMEMSG_REQUEST_SETBYUNGZOINFO2, SETBYUNGZOTEXT, SETBYUNGZOTEXT, 1),
    PAGE(GAMEMSG_REQUEST_SETMINISTER, APPOINTMINISTER, APPOINTMINISTER, sizeof(sSetMinister) - 3),
    ROW(GAMEMSG_REQUEST_HOZO_SETBANKRUPTCY, HOZO_SETBANKRUPTCY, sizeof(SI32)),
    ROW(GAMEMSG_REQUEST_GETVARDUNPOLICY, GETVARDUNPOLICY, 0),
    ROW(GAMEMSG_REQUEST_SETVARDUNPOLICY, SETVARDUNPOLICY, sizeof(sVardunPolicy)),
    ROW(GAMEMSG_REQUEST_GETMINISTRYLIST, GETMINISTRYLIST, sizeof(SI32)),
    PAGE(GAMEMSG_REQUEST_HOZO_LIST1, HOZO_GETANGELAPPLYERLIST, HOZO_GETANGELAPPLYERLIST, 0),
    PAGE(GAMEMSG_REQUEST_HOZO_LIST2, HOZO_GETANGELLIST, HOZO_GETANGELLIST, 0),
    PAGE(GAMEMSG_REQUEST_HYUNGZO_LIST1, HYUNGZO_GETPOLICELIST, HYUNGZO_GETPOLICELIST, 0),
    PAGE(GAMEMSG_REQUEST_HYUNGZO_LIST2, HYUNGZO_GETCRIMINALLIST, HYUNGZO_GETCRIMINALLIST, 0),
};
#undef PAGE
#undef ROW

}  // namespace

ServerRequestRows GovernmentRequestRows() { return kRows; }
