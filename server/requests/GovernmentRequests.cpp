/*
 * Serves the government: ministry pages, appointments, the Hozo's rate and angels, the ruler's
 * policy hours, and the Hyungzo's police, criminals and prison. A handler finds the sender,
 * compares his post with the one the action needs, and then either answers from the minister
 * manager's data in memory or sends a database request. Many changes are also refused while the
 * government lock is on. The handlers themselves write to that memory only for the appointment
 * day, the rate date and the policy, and only once the request has been sent, so that a repeat is
 * refused before the database answers.
 */
#include "server/requests/GovernmentRequests.h"

#include <cstring>
#include <vector>

#include "NLib/Managers.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/protocol/DbMsg5800Ministry.h"
#include "common/protocol/Msg0100AutoHunt.h"
#include "common/protocol/Msg0400MinistryBodies.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltMinisterMgr.h"
#include "server/core/ServerApi.h"
#include "server/requests/RequestConventions.h"

namespace {

constexpr UI8 kRulerPost = 1;
constexpr SI32 kMinistryListIntervalMs = 1000;
// The session argument for appointments, the rate and the policy; the other requests in these
// handlers use 0.
constexpr SI32 kAppointSession = 4;
constexpr SI32 kLowestHozoRate = 2, kHighestHozoRate = 5;
constexpr SI32 kHozoRateMonths = 12;

// The cast is needed because GetPersonInfo cannot be called on a const character; the post is only
// read.
UI8 PostOf(const cltCharServer& c) { return const_cast<cltCharServer&>(c).GetPersonInfo()->clBI.uiGRank; }
bool IsLocked(const cltServer* s) { return s->uiStateBytes[0] == 1; }

cltMinisterMgr* Ministers(cltServer* s) { return MainManager<cltMinisterMgr>(s); }
// Null when there is no minister manager, so callers test the office alone.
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
// These rows leave post and lock unused, because reading a page asks only for a live sender.
constexpr sMinistryRow kGetRows[] = {
    {GAMEMSG_REQUEST_GETBYUNGZOINFO, MINISTER_BYUNGZO, 0, false}, {GAMEMSG_REQUEST_GETGONGZOINFO, MINISTER_GONGZO, 0, false},
    {GAMEMSG_REQUEST_GETHYUNGZOINFO, MINISTER_HYUNGZO, 0, false}, {GAMEMSG_REQUEST_GETHOZOINFO, MINISTER_HOZO, 0, false},
    {GAMEMSG_REQUEST_GETIZOINFO, MINISTER_IZO, 0, false},         {GAMEMSG_REQUEST_GETYEZOINFO, MINISTER_YEZO, 0, false},
    {GAMEMSG_REQUEST_GETVARDUNINFO, MINISTER_VARDUN, 0, false},
};
// The post numbers must agree with those in MinistryChoice, which decides what an appointed
// minister holds. The IZO page is the one that may still be changed under the lock.
constexpr sMinistryRow kSetRows[] = {
    {GAMEMSG_REQUEST_SETBYUNGZOINFO, MINISTER_BYUNGZO, 5, true}, {GAMEMSG_REQUEST_SETGONGZOINFO, MINISTER_GONGZO, 7, true},
    {GAMEMSG_REQUEST_SETHYUNGZOINFO, MINISTER_HYUNGZO, 6, true}, {GAMEMSG_REQUEST_SETHOZOINFO, MINISTER_HOZO, 3, true},
    {GAMEMSG_REQUEST_SETIZOINFO, MINISTER_IZO, 2, false},         {GAMEMSG_REQUEST_SETYEZOINFO, MINISTER_YEZO, 4, true},
    {GAMEMSG_REQUEST_SETVARDUNINFO, MINISTER_VARDUN, kRulerPost, true},
};

// Taking the array by reference lets the compiler supply its length, so a table can grow without a
// count being kept.
template <size_t N>
const sMinistryRow* FindRow(const sMinistryRow (&rows)[N], UI16 type) {
    for (const sMinistryRow& r : rows)
        if (r.uiType == type) return &r;
    return nullptr;
}

// Serves every ministry page with one handler. The packet type picks the row, and the minister
// object found through it sends its own page.
void DoMsg_GAMEMSG_REQUEST_GETMINISTERINFO(cltServer* server, const UI8* msg, SI32 senderId) {
    const sMinistryRow* row = FindRow(kGetRows, GetPacketType(msg));
    cltMinister* m = row && Ministers(server) && IsLive(server, senderId) ? Ministers(server)->GetMinister(row->siMinistry) : nullptr;
    if (m) m->SendInfo(senderId);
}

// The row decides who may write. The minister object gets the whole message, header included, and
// reads its own fields from it.
void DoMsg_GAMEMSG_REQUEST_SETMINISTERINFO(cltServer* server, const UI8* msg, SI32 senderId) {
    const sMinistryRow* row = FindRow(kSetRows, GetPacketType(msg));
    if (!row || !Holder(server, senderId, row->uiPost) || (row->bLocked && IsLocked(server))) return;
    if (cltMinister* m = Ministers(server) ? Ministers(server)->GetMinister(row->siMinistry) : nullptr) m->SetInfo(msg, senderId);
}

// Post 5 is the one that kSetRows and MinistryChoice give to BYUNGZO.
void DoMsg_GAMEMSG_REQUEST_SETBYUNGZOTEXT(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Holder(server, senderId, 5);
    if (!c || IsLocked(server)) return;
    sDBRequest_SetByungzoText request;
    request.clHead = {DBMSG_REQUEST_SETBYUNGZOTEXT, sizeof request};
    request.clHead.usCharID = static_cast<UI16>(senderId);
    request.siPersonID = c->GetPersonID();
    CopyBodyText(msg, 0, kMinisterTextSize, request.szText, sizeof request.szText);
    // The value lies behind the full text field, so its place does not depend on how long the text
    // is.
    request.siValue = MsgValue<SI32>(msg, kPacketHeaderSize + kMinisterTextSize);
    SendDBRequest(server, 0, &request);
}

// The ministry choice of an appointment: {ministry index, post}; {0, 0} for another value.
struct sChoice {
    SI32 siMinistry;
    UI8 uiPost;
};
// The client's numbers follow neither the posts nor the ministry constants: choice 2 is BYUNGZO
// with post 5, choice 3 is HOZO with post 3. The range test must stay ahead of the table access.
sChoice MinistryChoice(SI32 choice) {
    static constexpr sChoice kChoices[] = {{MINISTER_IZO, 2},     {MINISTER_BYUNGZO, 5}, {MINISTER_HOZO, 3},
                                           {MINISTER_HYUNGZO, 6}, {MINISTER_YEZO, 4},    {MINISTER_GONGZO, 7}};
    return choice >= 1 && choice <= 6 ? kChoices[choice - 1] : sChoice{0, 0};
}

// The comparison stops at the field's size, so a stored name that fills the field without a
// closing zero is still compared within its bounds.
bool IsMinisterName(const cltMinister& m, const char* name) {
    return std::strncmp(m.GetHead().szPersonName, name, kMinisterNameSize) == 0;
}

// The ruler appoints or dismisses a minister; a flag in the message tells which. In both cases the
// name may be neither empty nor his own.
void DoMsg_GAMEMSG_REQUEST_APPOINTMINISTER(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Holder(server, senderId, kRulerPost);
    if (!c) return;
    char name[kMinisterNameSize] = {};
    if (CopyBodyText(msg, offsetof(sSetMinister, szName), kMinisterNameSize, name, sizeof name) == 0) return;
    if (std::strncmp(name, c->GetName(), kMinisterNameSize) == 0) return;
    const sChoice choice = MinistryChoice(MsgValue<SI32>(msg, kPacketHeaderSize));
    cltMinisterMgr* ministers = Ministers(server);
    cltVardun* office = Office(server);
    // Ministry 0 stands for an unknown choice, so no ministry in MinistryChoice may have the index
    // 0.
    const cltMinister* chosen = choice.siMinistry && ministers ? ministers->GetMinister(choice.siMinistry) : nullptr;
    if (!office || !chosen) return;
    const SI32 today = server->clDate.GetDateVary();
    sDBRequest_AppointMinister request;
    request.clHead = {DBMSG_REQUEST_APPOINTMINISTER, sizeof request};
    // The header's character field carries the post here, not the sender's id; the ruler is known
    // by his person id.
    request.clHead.usCharID = choice.uiPost;
    request.siRulerID = c->GetPersonID();
    if (MsgValue<UI8>(msg, kPacketHeaderSize + offsetof(sSetMinister, uiDismiss)) != 0) {
        // A dismissal must name the minister now in office, so an outdated page cannot remove his
        // successor.
        if (!IsMinisterName(*chosen, name)) return;
    } else {
        // One person holds one ministry at most. The loop runs over the indexes from IZO to
        // GONGZO, so the six ministries must lie between these two constants.
        for (SI32 i = MINISTER_IZO; i <= MINISTER_GONGZO; ++i)
            if (const cltMinister* m = ministers->GetMinister(i); m && IsMinisterName(*m, name)) return;
        // The gap is kept for each post separately. With a gap of 7 and a last appointment on day
        // 100, day 106 is refused and day 107 is allowed.
        if (office->siAppointDay[choice.uiPost] + kAppointmentGapDays > today) return;
        std::memcpy(request.szName, name, sizeof request.szName);
        request.siDay = today;
    }
    // The day is noted on sending, so a second appointment to this post is refused before the
    // answer comes. If sending fails the old day stays and the ruler can try again. The branch for
    // dismissals sets no day.
    if (SendDBRequest(server, kAppointSession, &request) && request.siDay) office->siAppointDay[choice.uiPost] = today;
}

// The Hozo sets a rate from 2 to 5, both included, at most once in twelve months.
void DoMsg_GAMEMSG_REQUEST_HOZO_SETBANKRUPTCY(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Holder(server, senderId, 3);
    cltHozo* hozo = Ministers(server) ? Ministers(server)->GetHozo() : nullptr;
    if (!c || !hozo) return;
    cltDate next;
    next.MakeFromWord(hozo->uiRateDate);
    next.AddMonth(kHozoRateMonths);
    const SI32 rate = MsgValue<SI32>(msg, kPacketHeaderSize);
    // The stored date plus twelve months must not lie after today, so the rate can be set again on
    // the same date a year later.
    if (next.IsLaterThan(server->clDate) || rate < kLowestHozoRate || rate > kHighestHozoRate) return;
    const sDBRequest_SetHozoRate request(0, c->GetPersonID(), rate, server->clDate.GetDateVary());
    // Only the date is stored here, which closes the twelve months at once; the new rate itself
    // goes out in the request.
    if (SendDBRequest(server, kAppointSession, &request)) hozo->uiRateDate = server->clDate.GetWord();
}

// Compares calendar days, not 24 hours: a policy set at 23:00 can be set again after midnight.
bool PolicySetToday(const cltVardun& office, const platform::SYSTEMTIME& now) {
    return office.siPolicyDate[0] == now.wYear && office.siPolicyDate[1] == now.wMonth && office.siPolicyDate[2] == now.wDay;
}

// Anyone who resolves as a sender may read the two hours. The flag is 1 only for the ruler on a
// day without a setting yet, the same condition SETVARDUNPOLICY tests again when he sends his
// choice.
void DoMsg_GAMEMSG_REQUEST_GETVARDUNPOLICY(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    const cltVardun* office = Office(server);
    if (!c || !office) return;
    UI8 body[6] = {};
    std::memcpy(body, office->siPolicyHour, sizeof office->siPolicyHour);
    body[kVardunPolicyEditable] = PostOf(*c) == kRulerPost && !PolicySetToday(*office, server->sTime) ? 1 : 0;
    cltMsg answer = SentMsg<GAMEMSG_RESPONSE_VARDUN_POLICY>(body);
    c->SendNetMsg(answer);
}

void DoMsg_GAMEMSG_REQUEST_SETVARDUNPOLICY(cltServer* server, const UI8* msg, SI32 senderId) {
    const sVardunPolicy body = MsgValue<sVardunPolicy>(msg, kPacketHeaderSize);
    cltCharServer* c = Holder(server, senderId, kRulerPost);
    cltVardun* office = Office(server);
    // Each hour must be from 0 to 23. Their order is not tested, so the second may be smaller than
    // the first.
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
    // On a failed send the office keeps its old hours and date, and the ruler may try again the
    // same day.
    if (!SendDBRequest(server, kAppointSession, &request)) return;
    // one setting a day, also before the database answers
    std::memcpy(office->siPolicyHour, request.siHour, sizeof office->siPolicyHour);
    office->siPolicyDate[0] = request.siYear;
    office->siPolicyDate[1] = request.siMonth;
    office->siPolicyDate[2] = request.siDay;
}

// Asks the database for a ministry list, with at least 1000 ms between one sender's requests. A
// negative value is turned away before the interval test is reached.
void DoMsg_GAMEMSG_REQUEST_GETMINISTRYLIST(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    const SI32 value = MsgValue<SI32>(msg, kPacketHeaderSize);
    if (!c || value < 0 || IsRequestTooSoon(*c, kMinistryListIntervalMs) || c->GetPersonID() <= 0) return;
    const sDBRequest_GetMinistryList request(static_cast<UI16>(senderId), c->GetPersonID(), value, kMinistryListValue);
    SendDBRequest(server, 0, &request);
}

// A ministry's list to the sender: a 32-bit 0 and the entries as the database gave them.
void SendList(cltCharServer& c, UI16 type, const UI8* entries, size_t size) {
    // The vector starts out as zeros, which supplies the leading 32-bit 0; the entries begin at
    // byte 4. The size must match the block that entries points to, because it is copied without
    // another test.
    std::vector<UI8> body(4 + size, 0);
    std::memcpy(body.data() + 4, entries, size);
    cltMsg answer(type, static_cast<UI32>(body.size()), body.data());
    c.SendNetMsg(answer);
}

// Asks for a valid character id where IsLive asks for a live one. The list, angel, police and
// criminal handlers start from here.
cltCharServer* ValidSender(cltServer* s, SI32 senderId) {
    const cltCharManager* chars = MainManager<cltCharManager>(s);
    return chars && chars->IsValidCharId(senderId) ? GetRequestSender(s, senderId) : nullptr;
}

// The applicants are shown only to the holder of post 3, and not while the lock is on; the list of
// angels below has neither condition.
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
    // The refresh is only requested here. The answer below goes out at once from the list in
    // memory, so what the database returns can show only in a later request. The record is a bare
    // header without a character id.
    const sDBRequest_Head refresh(DBMSG_REQUEST_GETHYUNGZOCRIMINALLIST, sizeof(sDBRequest_Head));
    SendDBRequest(server, 0, &refresh);
    SendList(*c, GAMEMSG_RESPONSE_HYUNGZO_LIST2, justice->GetCriminalList(),
             HYUNGZO_CRIMINAL_ENTRIES * HYUNGZO_CRIMINAL_ENTRY_SIZE);
}

// ---- the household ministry's angels ----

constexpr UI8 kHozoPost = 3, kHyungzoPost = 6;
constexpr SI32 kAngelSession = 0;

UI8 AngelFlagOf(const cltCharServer& c) { return const_cast<cltCharServer&>(c).GetPersonInfo()->clBI.uiAngel; }

// Gives back a copy. An index outside the list gives an entry of zeros, whose person id of 0 the
// callers then refuse, so they may pass a client's index straight in. Entries lie
// HOZO_ANGEL_ENTRY_SIZE bytes apart in the raw list.
sHozoAngelEntry AngelEntry(const UI8* list, SI32 index) {
    sHozoAngelEntry entry{};
    if (index >= 0 && index < HOZO_ANGEL_ENTRIES) std::memcpy(&entry, list + index * HOZO_ANGEL_ENTRY_SIZE, sizeof entry);
    return entry;
}

// Looks through the whole list without stopping at an empty entry, so gaps do no harm.
bool IsListed(const UI8* list, SI32 personId) {
    for (SI32 i = 0; i < HOZO_ANGEL_ENTRIES; ++i)
        if (AngelEntry(list, i).siPersonID == personId) return true;
    return false;
}

// 429: a person applies to be an angel or withdraws; the Hozo may strike any applicant off.
void DoMsg_GAMEMSG_REQUEST_HOZO_ANGELAPPLY(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = ValidSender(server, senderId);
    const cltHozo* hozo = Ministers(server) ? Ministers(server)->GetHozo() : nullptr;
    const auto body = MsgValue<sHozoAngelApply>(msg, kPacketHeaderSize);
    if (!c || !hozo || body.uiApply > 1) return;
    SI32 person = 0;
    // Applying always concerns the sender himself, whatever the index. Withdrawing does so only
    // with index -1; any other index means striking off an applicant.
    if (body.uiApply == 1 || body.siIndex == -1) {
        person = c->GetPersonID();
        // One comparison refuses both pointless cases: applying while already listed (true and
        // true) and withdrawing while not listed (false and false).
        if ((body.uiApply == 1) == IsListed(hozo->GetAngelApplyerList(), person)) return;
    } else {
        if (PostOf(*c) != kHozoPost || body.siIndex < 0 || body.siIndex >= HOZO_ANGEL_ENTRIES) return;
        person = AngelEntry(hozo->GetAngelApplyerList(), body.siIndex).siPersonID;
    }
    // An empty place in the list has no person id above 0 and ends here.
    if (person <= 0) return;
    const sDBRequest_SetHozoAngelApplyer request(static_cast<UI16>(senderId), person, body.uiApply);
    SendDBRequest(server, kAngelSession, &request);
}

// 431: the Hozo takes an applicant into the angels (list 1) or dismisses an angel (list 0); an
// angel may resign (index -1 of the angel list).
void DoMsg_GAMEMSG_REQUEST_HOZO_SETANGEL(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = ValidSender(server, senderId);
    const cltHozo* hozo = Ministers(server) ? Ministers(server)->GetHozo() : nullptr;
    const auto body = MsgValue<sHozoSetAngel>(msg, kPacketHeaderSize);
    // The lock stops resignations as well as the Hozo's own decisions.
    if (!c || !hozo || IsLocked(server) || body.uiAppoint > 1) return;
    const bool isHozo = PostOf(*c) == kHozoPost;
    SI32 person = 0;
    // A resignation needs the angel flag. A Hozo without it who sends -1 falls through to the next
    // branch, where AngelEntry gives zeros and nothing is sent.
    if (body.siIndex == -1 && body.uiAppoint == 0 && AngelFlagOf(*c) != 0) {
        person = c->GetPersonID();
    } else if (isHozo) {
        // The index counts within the list the action starts from: applicants when taking someone
        // in, angels when dismissing. The client must therefore number the list it was shown.
        const sHozoAngelEntry entry =
            AngelEntry(body.uiAppoint == 1 ? hozo->GetAngelApplyerList() : hozo->GetAngelList(), body.siIndex);
        // An entry without a name or with a siValue1 below 1 counts as empty, even if a person id
        // stands in it.
        if (entry.szName[0] != 0 && entry.siValue1 >= 1) person = entry.siPersonID;
    }
    if (person < 1) return;
    const sDBRequest_SetHozoAngel request(static_cast<UI16>(senderId), person, body.uiAppoint);
    SendDBRequest(server, kAngelSession, &request);
}

// ---- the justice ministry's police, criminals and prison ----

constexpr SI32 kPoliceBadge = 23490, kPoliceBadgeSlot = 11;
constexpr SI32 kPrisonSeal = 23510, kPrisonSealSlot = 12;
constexpr SI32 kLastPrisonableLevel = 99;
constexpr SI32 kLongestPrisonMinutes = 30;

// The slot indexes the item array directly, without a range test, so pass only the constants
// above.
bool Wears(cltCharServer& c, SI32 slot, SI32 unique) { return c.GetPersonInfo()->clCharItem.clItem[slot].siUnique == unique; }

// 437: the Hyungzo names a police officer.
void DoMsg_GAMEMSG_REQUEST_HYUNGZO_SETPOLICE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = ValidSender(server, senderId);
    if (!c || PostOf(*c) != kHyungzoPost || !Ministers(server) || !Ministers(server)->GetHyungzo()) return;
    sDBRequest_SetHyungzoPolice request;
    // An empty name ends the request. The name is not looked up among the players here; it goes on
    // as text.
    if (CopyBodyText(msg, 0, kMinisterNameSize, request.szName, sizeof request.szName) == 0) return;
    request.clHead = {DBMSG_REQUEST_SETHYUNGZOPOLICE, sizeof request};
    request.clHead.usCharID = static_cast<UI16>(senderId);
    // The byte is passed on as sent and is not interpreted here.
    request.uiValue = MsgValue<UI8>(msg, kPacketHeaderSize + offsetof(sHyungzoSetPolice, uiAppoint));
    SendDBRequest(server, kAngelSession, &request);
}

// 441: a police officer wearing his badge puts a name on the criminal list; the Hyungzo takes one off.
void DoMsg_GAMEMSG_REQUEST_HYUNGZO_SETCRIMINAL(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = ValidSender(server, senderId);
    if (!c || !Ministers(server) || !Ministers(server)->GetHyungzo()) return;
    const UI8 add = MsgValue<UI8>(msg, kPacketHeaderSize + offsetof(sHyungzoSetCriminal, uiAdd));
    // Adding needs both the character's pass flag and the badge in slot 11, so an officer who has
    // taken the badge off cannot do it. Taking a name off needs the Hyungzo's post alone.
    const bool allowed = add != 0 ? c->GetPassFlagB() != 0 && Wears(*c, kPoliceBadgeSlot, kPoliceBadge)
                                  : PostOf(*c) == kHyungzoPost;
    if (!allowed) return;
    sDBRequest_SetHyungzoCriminal request;
    // Name and reason must both be filled in, also when a name is taken off the list.
    if (CopyBodyText(msg, 0, kMinisterNameSize, request.szName, sizeof request.szName) == 0 ||
        CopyBodyText(msg, offsetof(sHyungzoSetCriminal, szReason), kCriminalReasonSize, request.szReason,
                     sizeof request.szReason) == 0)
        return;
    request.clHead = {DBMSG_REQUEST_SETHYUNGZOCRIMINAL, sizeof request};
    request.clHead.usCharID = static_cast<UI16>(senderId);
    request.siValue = kCriminalListValue;
    request.uiFlag = add;
    SendDBRequest(server, kAngelSession, &request);
}

// 418: the Hyungzo wearing his seal sends a player online (level 99 or less) to prison for 1 to
// 30 minutes; the database's answer puts him there.
void DoMsg_GAMEMSG_REQUEST_HYUNGZO_PRISON(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Holder(server, senderId, kHyungzoPost);
    cltCharManager* chars = MainManager<cltCharManager>(server);
    // The post alone is not enough: the seal must be in slot 12, and the lock must be off.
    if (!c || !chars || IsLocked(server) || !Wears(*c, kPrisonSealSlot, kPrisonSeal)) return;
    const auto body = MsgValue<sHyungzoPrisonRecord>(msg, kPacketHeaderSize);
    const SI32 minutes = body.siSeconds;  // the client sends minutes there
    sDBRequest_Prison request;
    // The minutes are tested before they are multiplied below, which keeps the seconds between 60
    // and 1800.
    if (minutes < 1 || minutes > kLongestPrisonMinutes ||
        CopyBodyText(msg, offsetof(sHyungzoPrisonRecord, szName), kMinisterNameSize, request.szName, sizeof request.szName) == 0 ||
        CopyBodyText(msg, offsetof(sHyungzoPrisonRecord, szReason), sizeof body.szReason, request.clPrison.szReason,
                     sizeof request.clPrison.szReason) == 0)
        return;
    // The name must lead to a valid character on this server, so a player who is offline cannot be
    // sent to prison.
    const SI32 prisonerId = chars->CharIdFromName(request.szName);
    cltCharServer* prisoner = chars->IsValidCharId(prisonerId) ? chars->GetCharServer(prisonerId) : nullptr;
    if (!prisoner || prisoner->GetPersonID() <= 0 || prisoner->GetLevel() > kLastPrisonableLevel) return;
    request.clHeader.uiSize = sizeof request;
    request.clHeader.uiType = DBMSG_REQUEST_PRISON;
    // This record has its own field for the character id, apart from the header used by the other
    // requests.
    request.usCharID = static_cast<UI16>(senderId);
    request.siDateVary = server->clDate.GetDateVary();
    request.siPersonID = c->GetPersonID();
    // Remaining and total time start out equal: 30 minutes are stored as 1800 seconds in both.
    request.clPrison.siSeconds = request.clPrison.siTotalSeconds = minutes * 60;
    SendDBRequest(server, kAngelSession, &request);
}

#define ROW(type, name, size) {type, "DoMsg_GAMEMSG_REQUEST_" #name, &DoMsg_GAMEMSG_REQUEST_##name, size}
// Like ROW, but the logged name and the handler are given separately, so that many message types
// can share one handler and still be told apart by name.
#define PAGE(type, name, handler, size) {type, "DoMsg_GAMEMSG_REQUEST_" #name, &DoMsg_GAMEMSG_REQUEST_##handler, size}
// The page types listed with GETMINISTERINFO and SETMINISTERINFO must also have a row in kGetRows
// or kSetRows; without one FindRow gives null and the request is dropped silently.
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
    PAGE(GAMEMSG_REQUEST_HOZO_SET1, HOZO_ANGELAPPLY, HOZO_ANGELAPPLY, sizeof(sHozoAngelApply)),
    PAGE(GAMEMSG_REQUEST_HOZO_SET2, HOZO_SETANGEL, HOZO_SETANGEL, 5),
    ROW(GAMEMSG_REQUEST_HYUNGZO_SETPOLICE, HYUNGZO_SETPOLICE, sizeof(sHyungzoSetPolice)),
    ROW(GAMEMSG_REQUEST_HYUNGZO_SETCRIMINAL, HYUNGZO_SETCRIMINAL, sizeof(sHyungzoSetCriminal)),
    ROW(GAMEMSG_REQUEST_HYUNGZO_PRISON, HYUNGZO_PRISON, sizeof(sHyungzoPrisonRecord) - 2),
};
#undef PAGE
#undef ROW

}  // namespace

ServerRequestRows GovernmentRequestRows() { return kRows; }
