/*
 * Serves the requests by which players change their settings, ask for lists of other players,
 * stamp their attendance and reach someone else. Every handler starts from Sender, so a person
 * record is present before it is read. Settings, attendance, head marks and home page queries go
 * to the database as small records, while the two lists and the village invitation are built from
 * the characters now on the server. The attendance bytes are only read here: they decide whether a
 * request may be sent, and no handler in these rows sets them.
 */
#include "server/requests/SettingRequests.h"

#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NString.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg0100Masters.h"
#include "common/protocol/Msg0100Person.h"
#include "common/protocol/Msg0100PersonRequests.h"
#include "common/protocol/Msg7600Country.h"
#include "common/protocol/Msg7600CountryAnswers.h"
#include "common/protocol/Msg7900EventQuest.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "server/core/ServerApi.h"
#include "server/requests/PersonRequests.h"
#include "server/requests/RequestConventions.h"

namespace {

// Bounds the character ids that both list loops pass to GetValidChar.
constexpr SI32 kLastPersonId = 2999;
constexpr SI32 kLastNoticeChannel = 6;
// Levels below this are listed: 19 is in, 20 is out.
constexpr SI32 kNewcomerLevel = 20;
constexpr SI32 kNewcomerEntries = 20;
// The invited player must be above this level, so 20 is the first that is accepted.
constexpr SI32 kVillageInviteLevel = 19;
constexpr SI32 kKeptHomePageMode = 2;
// Database sessions for the head mark's setting and the home page query; the other requests here
// go out on session 0.
constexpr SI32 kHeadMarkSession = 4;
constexpr SI32 kHomePageSession = 2;
constexpr SI32 kLastHeadMark = 2;
// The attendance bytes of the person record's option block.
enum : SI32 { ATTENDED_TODAY = 1, REWARD_TAKEN = 3, ATTENDANCE_OPEN = 4, ATTENDANCE_STATE = 5, REWARD_DUE = 6 };
// The client's byte must equal the kind its handler expects. The same number then goes to the
// database, where it tells a stamp from a reward in an otherwise equal record.
constexpr UI8 kAttendKind = 1, kRewardKind = 3;

cltCharManager* Chars(cltServer* server) { return MainManager<cltCharManager>(server); }

cltCharServer* Sender(cltServer* server, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    return c && c->GetPersonInfo() ? c : nullptr;
}

// The type alone tells the database which setting is meant; the value is always sent as 32 bits,
// so one-byte flags are widened.
void SendSetting(cltServer* server, UI16 type, const cltCharServer& c, SI32 value) {
    sDBRequest_PersonSetting r(type, c.GetPersonID(), value);
    r.clHead.usCharID = static_cast<UI16>(c.GetId());
    SendDBRequest(server, 0, &r);
}

void DoMsg_GAMEMSG_REQUEST_SETNOTICECHANNEL(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId);
    if (!c || !HasPerson(*c)) return;
    const SI32 channel = MsgValue<SI16>(msg, kPacketHeaderSize);
    // A channel outside 0 to 6 is ignored and the former one stays. The value is kept on the
    // character and not sent to the database.
    if (channel >= 0 && channel <= kLastNoticeChannel) c->siChannel = static_cast<SI16>(channel);
}

void DoMsg_GAMEMSG_REQUEST_SETCOUNTRY(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId);
    if (!c) return;
    const SI32 code = MsgValue<SI32>(msg, kPacketHeaderSize + offsetof(sMsgSetCountry, siCountryCode));
    const UI8 show = MsgValue<UI8>(msg, kPacketHeaderSize + offsetof(sMsgSetCountry, siShow));
    cltBasicInfo& bi = c->GetPersonInfo()->clBI;
    bi.siCountryCode = code;
    bi.uiShowCountry = show;
    // The held record has already taken both values. A code of -1 therefore changes what the
    // server shows now, but nothing is stored.
    if (code == -1) return;
    SendSetting(server, DBMSG_REQUEST_SETCOUNTRY, *c, code);
    SendSetting(server, DBMSG_REQUEST_SETSHOWCOUNTRY, *c, show);
}

void DoMsg_GAMEMSG_REQUEST_SETSHOWCOUNTRY(cltServer* server, const UI8* msg, SI32 senderId) {
    // The flag goes to the database only; the held record is not changed here.
    if (cltCharServer* c = Sender(server, senderId))
        SendSetting(server, DBMSG_REQUEST_SETSHOWCOUNTRY, *c, MsgValue<UI8>(msg, kPacketHeaderSize));
}

void DoMsg_GAMEMSG_REQUEST_SETSHOWHOMEPAGE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId);
    if (!c) return;
    // In this mode the client's choice is not sent on; the held value is cleared instead.
    if (c->clTalk.siCharMode == kKeptHomePageMode) {
        c->GetPersonInfo()->clBI.uiValue349 = 0;
        return;
    }
    SendSetting(server, DBMSG_REQUEST_SETSHOWHOMEPAGE, *c, MsgValue<UI8>(msg, kPacketHeaderSize));
}

void DoMsg_GAMEMSG_REQUEST_USERLISTBYCOUNTRY(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId);
    const SI32 code = MsgValue<SI32>(msg, kPacketHeaderSize);
    // Negative codes are refused, so persons whose code is -1 cannot be listed as a group.
    if (!c || code < 0) return;
    cltCharManager* cm = Chars(server);
    const cltVillageManager* villages = MainManager<cltVillageManager>(server);
    const bool gameMaster = c->GetGMLevel() >= kGameMasterLevel;
    sMsgUserListByCountry list{};
    SI32 n = 0;
    // Ids are walked upward until the list is full, so when more persons match than it can hold,
    // those with the highest ids are left out.
    for (SI32 id = 1; id <= kLastPersonId && n < kUserListEntries; ++id) {
        if (id == senderId) continue;
        const cltCharCommon* p = cm->GetValidChar(id);
        const cltPersonInfo* info = p ? p->GetPersonInfo() : nullptr;
        // Someone who does not show the country is passed over, unless a game master asks.
        if (!info || info->clBI.siCountryCode != code || (info->clBI.uiShowCountry != 1 && !gameMaster)) continue;
        list.siPersonId[n] = info->clBI.clPerson.siPersonID;
        CopyName20(list.szName[n], p->GetName());
        list.siLevel[n] = p->GetLevel();
        const char* village = villages ? villages->GetName(info->clBI.siHomeVillage) : nullptr;
        CopyStringN(list.szText[n], village, sizeof list.szText[n]);
        ++n;
    }
    // No match means no answer at all, unlike the newcomer list, which is sent even when empty.
    if (n == 0) return;
    cltMsg out = SentMsg<GAMEMSG_RESPONSE_USERLISTBYCOUNTRY>(list);
    c->SendNetMsg(out);
}

void DoMsg_GAMEMSG_REQUEST_ADDCOUNT(cltServer* server, const UI8*, SI32 senderId) {
    if (Sender(server, senderId)) ++server->clTalkCounts.siAdd;
}

void DoMsg_GAMEMSG_REQUEST_LOWLEVELLIST(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId);
    if (!c) return;
    cltCharManager* cm = Chars(server);
    sLowLevelEntry entries[kNewcomerEntries]{};
    // The answer has a fixed size of 20 entries, so those that stay unused carry this name.
    for (sLowLevelEntry& e : entries) CopyName20(e.szName, "NOPERSONNAME");
    SI32 n = 0;
    for (SI32 id = 1; id <= kLastPersonId && n < kNewcomerEntries; ++id) {
        const cltCharCommon* p = cm->GetValidChar(id);
        // The sender is told apart by the character's unique, so nobody finds himself in the list.
        if (!p || !p->GetPersonInfo() || p->GetLevel() >= kNewcomerLevel || p->GetCharUnique() == c->GetCharUnique())
            continue;
        // A low level is not enough: the character's unique must also stand in the server's
        // siBeginner table. The count is tested again here because entries are added inside this
        // loop.
        for (SI32 i = 0; i < kNewcomerEntries && n < kNewcomerEntries; ++i) {
            if (server->siBeginner[i] != p->GetCharUnique()) continue;
            sLowLevelEntry& e = entries[n++];
            e.siPersonID = p->GetPersonID();
            CopyName20(e.szName, p->GetName());
            e.siLevel = static_cast<SI16>(p->GetLevel());
            CopyStringN(e.szAccountID, p->GetPersonInfo()->clBI.szAccountID, sizeof e.szAccountID);
        }
    }
    static_assert(sizeof entries == kLowLevelListBody);
    cltMsg out = SentMsg<GAMEMSG_RESPONSE_LOWLEVELLIST>(entries);
    c->SendNetMsg(out);
}

// ---- attendance ----

void SendAttend(cltServer* server, const cltCharServer& c, UI8 kind) {
    sDBRequest_Attend r{};
    // The head has to state the record's full size, since SendDBRequest takes the length to send
    // from it.
    r.clHead = sDBRequest_Head(DBMSG_REQUEST_ATTEND, sizeof r);
    r.clHead.usCharID = static_cast<UI16>(c.GetId());
    r.siPersonID = c.GetPersonID();
    r.siCharId = static_cast<SI16>(c.GetId());
    // The day comes from the server's clock; the client's message supplies only the kind, so it
    // cannot choose the date.
    r.uiYear = server->sTime.wYear;
    r.uiMonth = static_cast<UI8>(server->sTime.wMonth);
    r.uiDay = static_cast<UI8>(server->sTime.wDay);
    r.uiKind = kind;
    SendDBRequest(server, 0, &r);
}

void DoMsg_GAMEMSG_REQUEST_ATTEND(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId);
    if (!c || MsgValue<UI8>(msg, kPacketHeaderSize) != kAttendKind) return;
    const UI8* option = c->GetPersonInfo()->clBI.uiOption;
    // A stamp needs both the open and the state byte to be other than 0, and today's byte not yet
    // 1.
    if (option[ATTENDED_TODAY] == 1 || option[ATTENDANCE_STATE] == 0 || option[ATTENDANCE_OPEN] == 0) return;
    SendAttend(server, *c, kAttendKind);
}

// The reward of an index 0..99 makes an item: a known item unique, the entry's count when it piles.
bool MakesAttendReward(cltServer* server, SI32 index) {
    if (index < 0 || index >= cltServer::kAttendRewardCount) return false;
    const cltServer::sAttendReward& r = server->clAttendReward[index];
    const cltItemManager* items = MainManager<cltItemManager>(server);
    // The count matters only for an item that piles: such an entry with a count of 0 makes
    // nothing, while a single item passes with any count.
    return r.siItemUnique > 0 && items && items->GetItemInfo(r.siItemUnique) &&
           (!items->CanPile(r.siItemUnique) || r.siCount > 0);
}

void DoMsg_GAMEMSG_REQUEST_ATTENDREWARD(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId);
    if (!c || MsgValue<UI8>(msg, kPacketHeaderSize) != kRewardKind) return;
    const cltBasicInfo& bi = c->GetPersonInfo()->clBI;
    if (bi.uiOption[REWARD_TAKEN] == 1 || bi.uiOption[REWARD_DUE] == 0) return;
    // Tested before sending, so an index without a usable reward does not reach the database as a
    // reward request.
    if (!MakesAttendReward(server, bi.siValue788)) return;
    SendAttend(server, *c, kRewardKind);
}

// ---- head mark ----

void DoMsg_GAMEMSG_REQUEST_HEADMARK_INFO(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId);
    if (!c) return;
    sDBRequest_HeadMarkGet r{};
    r.clHead = sDBRequest_Head(DBMSG_REQUEST_PERSONVALUE9078, sizeof r);
    r.clHead.usCharID = static_cast<UI16>(senderId);
    r.siPersonID = c->GetPersonID();
    SendDBRequest(server, 0, &r);
}

void DoMsg_GAMEMSG_REQUEST_HEADMARK_SET(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId);
    if (!c) return;
    const SI32 kind = MsgValue<SI16>(msg, kPacketHeaderSize);
    sDBRequest_HeadMarkSet r{};
    r.clHead = sDBRequest_Head(DBMSG_REQUEST_HEADMARKSET, sizeof r);
    r.clHead.usCharID = static_cast<UI16>(senderId);
    r.siPersonID = c->GetPersonID();
    // A kind outside 0 to 2 is not dropped: the request still goes out, with its kind and time
    // left at their starting values.
    if (kind >= 0 && kind <= kLastHeadMark) {
        r.siKind = kind;
        r.clTime = server->sTime;
    }
    SendDBRequest(server, kHeadMarkSession, &r);
}

// ---- reaching other players ----

void DoMsg_GAMEMSG_REQUEST_PERSONHOMEPAGE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId);
    if (!c || !HasPerson(*c)) return;
    sDBRequest_HomePageKeyByName r{};
    r.clHead = sDBRequest_Head(DBMSG_REQUEST_HOMEPAGEKEYBYNAME, sizeof r);
    r.clHead.usCharID = static_cast<UI16>(c->GetCharUnique());
    r.siPersonID = c->GetPersonID();
    const SI32 unique = MsgValue<SI32>(msg, kPacketHeaderSize);
    // A unique of 0 asks by name, which follows the 4-byte unique in the body. The least body is
    // only those 4 bytes, so the name may be missing and is then an empty text. Any other unique
    // must belong to a character on the server with a person id, and that id is sent instead of a
    // name.
    if (unique == 0) {
        CopyBodyText(msg, 4, sizeof r.szName, r.szName, sizeof r.szName);
    } else {
        cltCharManager* cm = Chars(server);
        const cltCharCommon* p = cm->GetValidChar(cm->CharIdFromUnique(unique));
        if (!p || p->GetPersonID() < 1) return;
        r.siAskedPersonID = p->GetPersonID();
    }
    SendDBRequest(server, kHomePageSession, &r);
}

void DoMsg_GAMEMSG_REQUEST_VILLAGEINVITE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId);
    if (!c) return;
    char name[20];
    // The name is cut at 19 characters or at the message's end, which is why this handler's row
    // can state a least body of 0.
    CopyBodyText(msg, 0, sizeof name, name, sizeof name);
    cltCharManager* cm = Chars(server);
    const SI32 personId = cm->PersonIdFromName(name);
    cltCharServer* to = personId > 0 ? cm->GetCharServer(cm->CharIdFromPersonId(personId)) : nullptr;
    // Only a player on the server without a home village can be invited, from level 20 up. A
    // refusal is not reported to the sender.
    if (!to || !to->GetPersonInfo() || to->GetPersonInfo()->clBI.siHomeVillage >= 1 ||
        to->GetLevel() <= kVillageInviteLevel)
        return;
    sVillageInviteAnswer a{};
    CopyName20(a.szName, c->GetName());
    a.siVillage = c->GetPersonInfo()->clBI.siHomeVillage;
    cltMsg out = SentMsg<GAMEMSG_RESPONSE_VILLAGEINVITE>(a);
    to->SendNetMsg(out);
}

// The last value is the least body: 5 for the country is its 4-byte code and the show byte, and 0
// marks handlers that ignore the message or accept a missing text.
const sServerRequestRow kRows[] = {
    {GAMEMSG_REQUEST_SUBTITLE, "DoMsg_GAMEMSG_REQUEST_SETNOTICECHANNEL", &DoMsg_GAMEMSG_REQUEST_SETNOTICECHANNEL, 2},
    {GAMEMSG_REQUEST_SETCOUNTRY, "DoMsg_GAMEMSG_REQUEST_SETCOUNTRY", &DoMsg_GAMEMSG_REQUEST_SETCOUNTRY, 5},
    {GAMEMSG_REQUEST_SHOWCOUNTRY, "DoMsg_GAMEMSG_REQUEST_SETSHOWCOUNTRY", &DoMsg_GAMEMSG_REQUEST_SETSHOWCOUNTRY, 1},
    {GAMEMSG_REQUEST_PUCHIKOMI, "DoMsg_GAMEMSG_REQUEST_SETSHOWHOMEPAGE", &DoMsg_GAMEMSG_REQUEST_SETSHOWHOMEPAGE, 1},
    {GAMEMSG_REQUEST_USERLISTBYCOUNTRY, "DoMsg_GAMEMSG_REQUEST_USERLISTBYCOUNTRY",
     &DoMsg_GAMEMSG_REQUEST_USERLISTBYCOUNTRY, 4},
    {GAMEMSG_REQUEST_ADDCOUNT, "DoMsg_GAMEMSG_REQUEST_ADDCOUNT", &DoMsg_GAMEMSG_REQUEST_ADDCOUNT, 0},
    {GAMEMSG_REQUEST_LOWLEVELLIST, "DoMsg_GAMEMSG_REQUEST_LOWLEVELLIST", &DoMsg_GAMEMSG_REQUEST_LOWLEVELLIST, 0},
    {GAMEMSG_REQUEST_ATTENDANCE_STAMP, "DoMsg_GAMEMSG_REQUEST_ATTEND", &DoMsg_GAMEMSG_REQUEST_ATTEND, 1},
    {GAMEMSG_REQUEST_ATTENDANCE_REWARD, "DoMsg_GAMEMSG_REQUEST_ATTENDREWARD", &DoMsg_GAMEMSG_REQUEST_ATTENDREWARD, 1},
    {GAMEMSG_REQUEST_HEADMARK_INFO, "DoMsg_GAMEMSG_REQUEST_HEADMARK_INFO", &DoMsg_GAMEMSG_REQUEST_HEADMARK_INFO, 0},
    {GAMEMSG_REQUEST_HEADMARK_SET, "DoMsg_GAMEMSG_REQUEST_HEADMARK_SET", &DoMsg_GAMEMSG_REQUEST_HEADMARK_SET, 2},
    {GAMEMSG_REQUEST_PERSONHOMEPAGE, "DoMsg_GAMEMSG_REQUEST_PERSONHOMEPAGE", &DoMsg_GAMEMSG_REQUEST_PERSONHOMEPAGE, 4},
    {GAMEMSG_REQUEST_INVITERESIDENT, "DoMsg_GAMEMSG_REQUEST_VILLAGEINVITE", &DoMsg_GAMEMSG_REQUEST_VILLAGEINVITE, 0},
};

}  // namespace

ServerRequestRows SettingRequestRows() { return kRows; }
