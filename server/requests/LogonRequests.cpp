/*
 * Takes a connection from logon to the choice of a person. A logon request is passed on to the
 * front server, whose answer puts the account number on the waiting character and asks the
 * database for the person list. That number opens the rest: selecting, making and deleting a
 * person are refused while it is 0. Apart from the ready mark and the data file check, the client
 * handlers act for a character still of the waiting kind. Requests about persons go to the
 * database on kPersonDBSession, with the sender's id in the head.
 */
#include "server/requests/LogonRequests.h"

#include <cstring>
#include <memory>

#include "NLib/NString.h"
#include "NLib/CWordFilter.h"
#include "NLib/Managers.h"
#include "NLib/cltDataFileCheckList.h"
#include "NLib/NSession.h"
#include "NLib/ServiceArea.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/DbMsg0000Person.h"
#include "common/protocol/FrontMsg.h"
#include "common/protocol/Msg0000Welcome.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/records/cltPersonInfo.h"
#include "platform/CodePage.h"
#include "NLib/CountrySwitches.h"
#include "platform/Random.h"
#include "server/core/ServerApi.h"
#include "server/requests/RequestConventions.h"

namespace {

constexpr SI32 kWaitingKind = 9;
constexpr SI32 kLogonKinds = 3;
// Together with the 8 bytes of the head this makes the 17184 bytes of the request.
constexpr size_t kMakePersonSize = 17176;
constexpr size_t kMaxNameWork = 128;
constexpr SI32 kNameField = 20;
constexpr UI16 kFirstHeroKind = 1;
constexpr UI16 kLastHeroKind = 8;
constexpr UI32 kStatusNoLeave = 32;  // the second status word's bit that holds the character in the game
constexpr SI32 kDataFileCheckMax = 80;  // the most records one message holds
constexpr SI32 kDataFileCloseCount = 5;

// The person record as the make request carries it: the person record's first bytes.
struct sDBRequest_MakePerson {
    sDBRequest_Head clHead;
    UI8 uiPerson[kMakePersonSize];
};
VARDUN_WIRE_RECORD(sDBRequest_MakePerson, 17184);

// The account number the front server confirmed for the connection; 0 before.
SI32 AccountOf(const cltCharServer& c) { return c.GetPersonInfo() ? c.GetPersonInfo()->clBI.siIDNum : 0; }

// The buffer is zeroed first, so without a session the address is empty, and no leftover bytes
// follow a short one into a message.
void CopyAddress(char (&out)[kNetAddressSize], const cltCharServer& c) {
    std::memset(out, 0, sizeof out);
    if (const NSession* s = c.GetSession()) CopyStringN(out, s->GetIP(), sizeof out);
}

// The account's waiting character of a sender: valid, still of kind 9.
cltCharServer* WaitingSender(cltServer* server, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    return c && c->GetKind() == kWaitingKind ? c : nullptr;
}

// The clients connected now, waiting ones included.
SI32 ConnectedUsers(cltServer* server) {
    const cltCharManager* cm = MainManager<cltCharManager>(server);
    SI32 count = 0;
    // Walks the character slots from 1 up and counts those with a session. A missing manager ends
    // the loop at once and gives 0.
    for (SI32 id = 1; cm && id < MAX_PERSON_NUMBER; ++id)
        if (const cltCharServer* c = cm->GetCharServer(id); c && c->GetSession()) ++count;
    return count;
}

// The sender of a logon: a waiting character, and a player only while the server is not above its
// user limit. The logon's kind is counted once it passes.
cltCharServer* LogonSender(cltServer* server, SI32 senderId, UI8 kind) {
    cltCharServer* c = WaitingSender(server, senderId);
    // The limit itself is still allowed: with a limit of 100, a count of 100 passes and 101 is
    // refused. A sender with a GM level skips the count, and so the walk over the slots.
    if (!c || (c->GetGMLevel() == 0 && ConnectedUsers(server) > server->siUserLimit)) return nullptr;
    // The test keeps the index inside the three counters in use. A kind of 3 or more is left
    // uncounted, but its logon goes on.
    if (kind < kLogonKinds) ++server->siLogonCount[kind];
    return c;
}

// A front message of a size and type, the sender id and the account number in place.
void StartFrontMsg(UI8* out, UI16 size, UI16 type, SI32 senderId, UI32 account) {
    std::memset(out, 0, size);
    SetPacketSize(out, size);
    SetPacketType(out, type);
    const UI16 sender = static_cast<UI16>(senderId);
    std::memcpy(out + SERVERLOGIN_SENDER, &sender, sizeof sender);
    std::memcpy(out + SERVERLOGIN_ACCOUNT_NUMBER, &account, sizeof account);
}

// Logs on with account and password. The account number in the first four body bytes is passed
// along as the client's claim; the character gets its number from the front server's answer.
void DoMsg_GAMEMSG_REQUEST_LOGIN(cltServer* server, const UI8* msg, SI32 senderId) {
    const UI8 kind = MsgValue<UI8>(msg, kPacketHeaderSize + offsetof(sRequest_GameLogIn, uiInterface));
    cltCharServer* c = LogonSender(server, senderId, kind);
    if (!c) return;
    UI8 out[SERVERLOGIN_SIZE];
    StartFrontMsg(out, SERVERLOGIN_SIZE, FRONTMSG_REQUEST_SERVERLOGIN, senderId, MsgValue<UI32>(msg, kPacketHeaderSize));
    CopyBodyText(msg, offsetof(sRequest_GameLogIn, szAccount), 20, reinterpret_cast<char*>(out + SERVERLOGIN_ACCOUNT), 20);
    CopyBodyText(msg, offsetof(sRequest_GameLogIn, szPassword), 20, reinterpret_cast<char*>(out + SERVERLOGIN_PASSWORD), 20);
    std::memcpy(out + SERVERLOGIN_TEXT, server->szFrontText, sizeof server->szFrontText);
    char address[kNetAddressSize];
    CopyAddress(address, *c);
    std::memcpy(out + SERVERLOGIN_ADDRESS, address, sizeof address);
    server->SendFrontMsg(out);
    // The buffer held the password, so it is wiped once the message is handed over and no copy
    // stays behind on the stack.
    WipeBytes(out, sizeof out);
}

void DoMsg_GAMEMSG_REQUEST_LOGINBYKEY(cltServer* server, const UI8* msg, SI32 senderId) {
    if (!LogonSender(server, senderId, MsgValue<UI8>(msg, kPacketHeaderSize + offsetof(sRequest_LogInByKey, uiKind))))
        return;
    // The key alone takes 2048 bytes, so this message is built on the heap, unlike the other two
    // logons.
    auto out = std::make_unique<UI8[]>(LOGINBYKEY_SIZE);
    StartFrontMsg(out.get(), LOGINBYKEY_SIZE, FRONTMSG_REQUEST_SERVERLOGINBYKEY, senderId,
                  MsgValue<UI32>(msg, kPacketHeaderSize));
    CopyBodyText(msg, offsetof(sRequest_LogInByKey, szKey), 2048, reinterpret_cast<char*>(out.get() + LOGINBYKEY_KEY), 2048);
    CopyBodyText(msg, offsetof(sRequest_LogInByKey, szText), 20, reinterpret_cast<char*>(out.get() + LOGINBYKEY_TEXT), 20);
    std::memcpy(out.get() + LOGINBYKEY_VALUE, &server->uiFrontKeyValue, sizeof server->uiFrontKeyValue);
    server->SendFrontMsg(out.get());
    // Wiped before the pointer frees it, or the key would stay readable in released memory.
    WipeBytes(out.get(), LOGINBYKEY_SIZE);
}

void DoMsg_GAMEMSG_REQUEST_LOGINBYACCOUNT(cltServer* server, const UI8* msg, SI32 senderId) {
    if (!LogonSender(server, senderId,
                     MsgValue<UI8>(msg, kPacketHeaderSize + offsetof(sRequest_LogInByAccount, uiKind))))
        return;
    UI8 out[LOGINBYACCOUNT_SIZE];
    StartFrontMsg(out, LOGINBYACCOUNT_SIZE, FRONTMSG_REQUEST_SERVERLOGINBYACCOUNT, senderId,
                  MsgValue<UI32>(msg, kPacketHeaderSize));
    char* account = reinterpret_cast<char*>(out + LOGINBYACCOUNT_ACCOUNT);
    CopyBodyText(msg, offsetof(sRequest_LogInByAccount, szAccount), 30, account, 30);
    // The account is cut at its first underscore and the rest of the field zeroed: "name_ab"
    // becomes "name", with the 26 bytes from the underscore on cleared. The tail must be cleared,
    // not just ended, because the whole field is sent.
    if (char* cut = std::strchr(account, '_')) std::memset(cut, 0, 30 - static_cast<size_t>(cut - account));
    CopyBodyText(msg, offsetof(sRequest_LogInByAccount, szText), 40, reinterpret_cast<char*>(out + LOGINBYACCOUNT_TEXT), 40);
    server->SendFrontMsg(out);
    WipeBytes(out, sizeof out);
}

// Asks the database for the full record of the person in a list slot. The slot must lie in
// 0..kListSlots - 1 and the account be confirmed; a character in battle, held in the game by
// kStatusNoLeave or without life is refused.
void DoMsg_GAMEMSG_REQUEST_SELECTCHAR(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = WaitingSender(server, senderId);
    const SI32 slot = MsgValue<SI32>(msg, kPacketHeaderSize);
    if (!c || slot < 0 || slot >= kListSlots || AccountOf(*c) <= 0 || c->IsInBattle() ||
        (c->clStatus.uiFlagWord & kStatusNoLeave) || c->GetLife() <= 0)
        return;
    const NSession* s = c->GetSession();
    // The request carries the client's address, so a session that has none, or an empty one, is
    // refused here instead of being sent with a blank field.
    if (!s || !s->GetIP() || !s->GetIP()[0]) return;
    sDBRequest_PersonTotalInfoGetByIDNum r{};
    r.clHead = sDBRequest_Head(DBMSG_REQUEST_PERSONTOTALINFOGETBYIDNUM, sizeof r);
    r.clHead.usCharID = static_cast<UI16>(senderId);
    r.siIDNum = AccountOf(*c);
    r.siSlot = slot;
    CopyAddress(r.szIP, *c);
    r.bTiredSystem = c->bTiredSystem;
    r.dwPlayingTime = c->dwPlayingTime;
    SendDBRequest(server, kPersonDBSession, &r);
}

// The name of a make request as the area accepts it: its bad words masked, then its alphabet.
bool AcceptsName(cltServer* server, const char* requested) {
    char name[kMaxNameWork] = {};
    std::strncpy(name, requested, sizeof name - 1);
    if (const CWordFilter* filter = MainManager<CWordFilter>(server)) filter->Filter(name);
    return IsValidCharName(name, server->uiServiceArea);
}

// A new person is built from the defaults: only its name, its hero kind (1..8) and its home village
// (none or a village that exists) come from the request; whatever else the client put into the
// record (its abilities, game-master mode, post, angel byte) is not taken.
void DoMsg_GAMEMSG_REQUEST_MAKENEWCHAR(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = WaitingSender(server, senderId);
    if (!c || AccountOf(*c) <= 0) return;
    char name[kNameField] = {};
    CopyBodyText(msg, offsetof(cltBasicInfo, clPerson) + offsetof(sPersonIdName, szName), kNameField, name, sizeof name);
    const UI16 kind = MsgValue<UI16>(msg, kPacketHeaderSize + offsetof(cltBasicInfo, uiKind));
    const SI8 village = MsgValue<SI8>(msg, kPacketHeaderSize + offsetof(cltBasicInfo, siHomeVillage));
    if (!AcceptsName(server, name) || kind < kFirstHeroKind || kind > kLastHeroKind) return;
    if (village != 0 && !GetFlag100(server, village)) return;
    auto person = std::make_unique<cltPersonInfo>();
    cltPIPInfo& ip = person->clIP;
    ip.Init();
    // The seven abilities start at 5, which the life and mana formulas below build on.
    ip.clCommon.clBA.Set(5, 5, 5, 5, 5, 5, 5);
    ip.clCommon.siLevel = 1;
    ip.clCommon.siBonus = 5;
    ip.clCommon.siLife = 20;
    ip.clCommon.siMana = 20;
    // With the switch on, life and mana follow from the abilities, so this must come after they
    // and the level are set. At level 1 with 5 in each, life is 5 * 1601 * 5 / 1000 = 40 and mana
    // 5 * 801 * 5 / 1000 = 20. Dividing last matters, as integer division earlier would lose most
    // of the value.
    if (server->IsCountrySwitch(Switch_HealthAddChange)) {
        const SI32 level = ip.clCommon.siLevel;
        ip.clCommon.siLife = static_cast<SI16>(ip.clCommon.clBA.siVit * (level + 1600) * 5 / 1000);
        ip.clCommon.siMana = static_cast<SI16>(ip.clCommon.clBA.siMag * (level + 800) * 5 / 1000);
    }
    // The account's number and name are taken from the waiting character, not from the message, so
    // a client cannot make a person for another account.
    const cltBasicInfo& own = c->GetPersonInfo()->clBI;
    cltBasicInfo& bi = person->clBI;
    bi.siIDNum = own.siIDNum;
    std::memcpy(bi.szAccountID, own.szAccountID, sizeof bi.szAccountID);
    bi.szAccountID[sizeof bi.szAccountID - 1] = 0;
    bi.uiValue25 = own.uiValue25;
    bi.SetKind(kind);
    bi.siHomeVillage = village;
    bi.SetName(name);
    // A new person starts on map 158 at a drawn place: x is 24..30 and y is 68..90.
    bi.SetMapIndex(158);
    bi.SetX(static_cast<SI16>(24 + platform::GameRand() % 7));
    bi.SetY(static_cast<SI16>(68 + platform::GameRand() % 23));
    auto r = std::make_unique<sDBRequest_MakePerson>();
    r->clHead = sDBRequest_Head(DBMSG_REQUEST_MAKEPERSON, sizeof *r);
    r->clHead.usCharID = static_cast<UI16>(senderId);
    // Copies the first kMakePersonSize bytes of the record as they lie in memory. The layout of
    // that part is therefore the wire layout, and moving or adding a member there changes what the
    // database reads.
    std::memcpy(r->uiPerson, person.get(), sizeof r->uiPerson);
    SendDBRequest(server, kPersonDBSession, r.get());
}

// The slot of a delete request when the account owns a person there; -1 otherwise.
SI32 OwnedSlot(const cltCharServer& c, const UI8* msg) {
    const SI8 slot = MsgValue<SI8>(msg, kPacketHeaderSize);
    if (slot < 0 || slot >= kListSlots || AccountOf(c) <= 0 || !c.GetSlotRecords()) return -1;
    return c.GetSlotRecords()[slot].clBI.clPerson.GetPersonID() != 0 ? slot : -1;
}

// Fills the part that both delete requests share. The slot must come from OwnedSlot, as the slot
// records are indexed here without another test. The size is passed in because the reserved delete
// embeds this record and its head must give the size of the whole. The text starts at body offset
// 1, right after the slot byte.
void FillDel(sDBRequest_DelPerson& r, UI16 type, size_t size, const cltCharServer& c, SI32 senderId, SI32 slot,
             const UI8* msg) {
    r.clHead = sDBRequest_Head(type, static_cast<UI16>(size));
    r.clHead.usCharID = static_cast<UI16>(senderId);
    r.siIDNum = AccountOf(c);
    r.siSlot = slot;
    r.siPersonID = c.GetSlotRecords()[slot].clBI.clPerson.GetPersonID();
    CopyBodyText(msg, 1, sizeof r.szText, r.szText, sizeof r.szText);
    CopyAddress(r.szIP, c);
}

void DoMsg_GAMEMSG_REQUEST_DELUSERCHAR(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = WaitingSender(server, senderId);
    const SI32 slot = c ? OwnedSlot(*c, msg) : -1;
    if (slot < 0) return;
    sDBRequest_DelPerson r{};
    FillDel(r, DBMSG_REQUEST_DELPERSON, sizeof r, *c, senderId, slot, msg);
    SendDBRequest(server, kPersonDBSession, &r);
}

// Asks for a delete by reservation: the same fields as the plain delete, followed by the server's
// time and the mode the client chose.
void DoMsg_GAMEMSG_REQUEST_PREDELUSERCHAR(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = WaitingSender(server, senderId);
    const SI32 slot = c ? OwnedSlot(*c, msg) : -1;
    if (slot < 0) return;
    sDBRequest_PreDelPerson r{};
    FillDel(r.clDel, DBMSG_REQUEST_PREDELPERSON, sizeof r, *c, senderId, slot, msg);
    r.stTime = server->sTime;
    r.uiMode = MsgValue<UI16>(msg, kPacketHeaderSize + offsetof(sDeleteCharReserveRequest, siMode));
    SendDBRequest(server, kPersonDBSession, &r);
}

void DoMsg_GAMEMSG_REQUEST_CLIENTREADY(cltServer* server, const UI8*, SI32 senderId) {
    if (cltCharServer* c = GetRequestSender(server, senderId)) c->bReady = 1;
}

// A client whose data files differ from the server's (another count, a changed file, or a list
// the message cannot hold) is closed a few steps later.
void DoMsg_GAMEMSG_REQUEST_CHECKDATAFILES(cltServer* server, const UI8* msg, SI32 senderId) {
    // Without a list of its own, or with an empty one, the server has nothing to compare with and
    // lets the client pass.
    const cltDataFileCheckList* own = MainManager<cltDataFileCheckList>(server);
    if (!own || own->GetCount() == 0) return;
    const SI32 count = MsgValue<SI32>(msg, kPacketHeaderSize);
    const UI32 body = GetPacketSize(msg) - kPacketHeaderSize;
    // The count comes from the client, so it is bounded before an entry is read: it must equal the
    // server's, lie in 0..80, and its entries must fit the body. Three entries, for instance, need
    // 4 + 3 * sizeof(sDataFileCheck) bytes. The test for a negative count must stand before the
    // cast to unsigned.
    bool same = count == own->GetCount() && count >= 0 && count <= kDataFileCheckMax &&
                4 + static_cast<UI32>(count) * sizeof(sDataFileCheck) <= body;
    // The entries are copied out instead of being read in place, so their alignment in the message
    // does not matter. The first one that differs ends the loop.
    for (SI32 i = 0; same && i < count; ++i) {
        sDataFileCheck entry;
        std::memcpy(&entry, msg + kPacketHeaderSize + 4 + static_cast<size_t>(i) * sizeof entry, sizeof entry);
        same = own->Compare(entry);
    }
    if (same) return;
    if (cltCharServer* c = GetRequestSender(server, senderId)) c->OrderKick(kDataFileCloseCount);
}

// 1001: an accepted account becomes the waiting character's, whose list is asked for. A sender
// that no longer waits (it left, or its slot went to another connection that holds a person) is
// not given the account.
void DoMsg_FRONTMSG_RESPONSE_SERVERLOGIN(cltServer* server, const UI8* msg) {
    UI16 sender = 0;
    SI32 result = 0, account = 0;
    std::memcpy(&sender, msg + SERVERLOGIN_ANSWER_SENDER, sizeof sender);
    std::memcpy(&result, msg + SERVERLOGIN_ANSWER_RESULT, sizeof result);
    std::memcpy(&account, msg + SERVERLOGIN_ANSWER_ACCOUNT, sizeof account);
    cltCharServer* c = WaitingSender(server, sender);
    // A result of 1 is the one that accepts. A character that already has a person id is refused
    // too, so a late answer cannot change the account under it.
    if (!c || result != 1 || account <= 0 || !c->GetPersonInfo() || c->GetPersonID() > 0) return;
    // From here on AccountOf gives a number above 0, which the select, make and delete handlers
    // wait for.
    c->GetPersonInfo()->clBI.siIDNum = account;
    sDBRequest_PersonListInfoGet r(DBMSG_REQUEST_PERSONLISTINFOGET, account);
    r.clHead.usCharID = sender;
    SendDBRequest(server, kPersonDBSession, &r);
}

// Takes two answers of the front server that need no action, so that they still have a row in the
// table.
void DoMsg_FRONTMSG_IGNORED(cltServer*, const UI8*) {}

const sServerRequestRow kRows[] = {
    {GAMEMSG_REQUEST_GAMELOGIN, "DoMsg_GAMEMSG_REQUEST_LOGIN", &DoMsg_GAMEMSG_REQUEST_LOGIN, sizeof(sRequest_GameLogIn)},
    {GAMEMSG_REQUEST_SELECTCHAR, "DoMsg_GAMEMSG_REQUEST_SELECTCHAR", &DoMsg_GAMEMSG_REQUEST_SELECTCHAR, 4},
    {GAMEMSG_REQUEST_MAKECHAR, "DoMsg_GAMEMSG_REQUEST_MAKENEWCHAR", &DoMsg_GAMEMSG_REQUEST_MAKENEWCHAR, kMakeCharBody},
    {GAMEMSG_REQUEST_DELETECHAR, "DoMsg_GAMEMSG_REQUEST_DELUSERCHAR", &DoMsg_GAMEMSG_REQUEST_DELUSERCHAR,
     sizeof(sDeleteCharRequest)},
    {GAMEMSG_REQUEST_DELETECHAR_RESERVE, "DoMsg_GAMEMSG_REQUEST_PREDELUSERCHAR", &DoMsg_GAMEMSG_REQUEST_PREDELUSERCHAR,
     sizeof(sDeleteCharReserveRequest)},
    {GAMEMSG_REQUEST_CLIENTREADY, "DoMsg_GAMEMSG_REQUEST_CLIENTREADY", &DoMsg_GAMEMSG_REQUEST_CLIENTREADY, 0},
    {GAMEMSG_REQUEST_LOGINBYKEY, "DoMsg_GAMEMSG_REQUEST_LOGINBYKEY", &DoMsg_GAMEMSG_REQUEST_LOGINBYKEY, kLogInByKeyBody},
    {GAMEMSG_REQUEST_LOGINBYACCOUNT, "DoMsg_GAMEMSG_REQUEST_LOGINBYACCOUNT", &DoMsg_GAMEMSG_REQUEST_LOGINBYACCOUNT,
     kLogInByAccountBody},
    {GAMEMSG_REQUEST_DATAFILE_CHECKLIST, "DoMsg_GAMEMSG_REQUEST_CHECKDATAFILES", &DoMsg_GAMEMSG_REQUEST_CHECKDATAFILES, 4},
};

// The answer's size counts from the start of the packet while a row gives the body, so the header
// is taken off.
const sServerDBRow kFrontRows[] = {
    {FRONTMSG_RESPONSE_SERVERLOGIN, "DoMsg_FRONTMSG_RESPONSE_SERVERLOGIN", &DoMsg_FRONTMSG_RESPONSE_SERVERLOGIN,
     SERVERLOGIN_ANSWER_SIZE - kPacketHeaderSize},
    {FRONTMSG_RESPONSE_SERVER1008, "DoMsg_FRONTMSG_RESPONSE_SERVER1008", &DoMsg_FRONTMSG_IGNORED, 0},
    {FRONTMSG_RESPONSE_SERVER1009, "DoMsg_FRONTMSG_RESPONSE_SERVER1009", &DoMsg_FRONTMSG_IGNORED, 0},
};

// Tells whether a character may stand in a name of the area. The areas are tested in order and the
// first with a bit set decides, so with the bits of Korea and Japan both set the Korean rule
// holds. An area that matches none refuses every character. Spaces and punctuation are in none of
// the alphabets.
bool InAlphabet(char16_t ch, UI32 area) {
    const bool digitOrLatin = (ch >= u'0' && ch <= u'9') || (ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z');
    if (area & ConstServiceArea_Korea) return digitOrLatin || (ch >= 0xAC00 && ch <= 0xD7A3);
    // The range from 0x4E00 holds the unified Chinese characters, simplified and traditional
    // alike, so these areas can share one rule.
    if (area & (ConstServiceArea_China | ConstServiceArea_Taiwan | ConstServiceArea_QZTChina))
        return digitOrLatin || (ch >= 0x4E00 && ch <= 0x9FFF);
    // Beside the Chinese characters come hiragana and katakana (0x3040..0x30FF), the radicals
    // (0x2E80..0x2FDF) and half-width katakana (0xFF66..0xFF9F).
    if (area & ConstServiceArea_Japan)
        return digitOrLatin || (ch >= 0x3040 && ch <= 0x30FF) || (ch >= 0x2E80 && ch <= 0x2FDF) ||
               (ch >= 0x4E00 && ch <= 0x9FFF) || (ch >= 0xFF66 && ch <= 0xFF9F);
    if (area & (ConstServiceArea_English | ConstServiceArea_USA | ConstServiceArea_Europe)) return digitOrLatin;
    return false;
}

}  // namespace

// The name is converted to UTF-16 first, so a character of two bytes is judged as one and not byte
// by byte. A character that needs a surrogate pair is refused in each area, as no range reaches
// 0xD800..0xDFFF. A null name is refused.
bool IsValidCharName(const char* name, UI32 serviceArea) {
    if (!name) return false;
    for (char16_t ch : platform::AnsiToUtf16(name))
        if (!InAlphabet(ch, serviceArea)) return false;
    return true;
}

ServerRequestRows LogonRequestRows() { return kRows; }
// The front server's answers have a table of their own, apart from the clients' requests, as their
// handlers take no sender id and read it from the message.
ServerDBRows LogonFrontRows() { return kFrontRows; }
