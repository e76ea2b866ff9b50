/*
 * Answers a person's requests to leave, whisper, read a head message, warp, list skill masters and
 * set refusal flags. kRows ties a message type to its handler, which finds the sender with
 * GetRequestSender, reads the body behind the packet header, checks it and then acts; many failed
 * checks end without an answer. The home warp differs in that it ends in a database request. The
 * functions after the table are shared with the chat line, and clTalk.dwChatClock holds the time
 * that paces a speaker.
 */
#include "server/requests/PersonRequests.h"

#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NString.h"
#include "common/characters/CharOrders.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/SkillTotals.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltGateManager.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg0100Connection.h"
#include "common/protocol/Msg0100LowLevelWarp.h"
#include "common/protocol/Msg0100Masters.h"
#include "common/protocol/Msg0100NoticeAnswers.h"
#include "common/protocol/Msg0100Person.h"
#include "common/protocol/Msg0100PersonRequests.h"
#include "common/protocol/Msg0100WhisperAnswer.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/cltSkillManager.h"
#include "common/systems/cltSkillMasterList.h"
#include "server/core/ServerApi.h"
#include "platform/CodePage.h"
#include "server/requests/RequestConventions.h"

namespace {

constexpr SI32 kGameMasterModeAt = 192;  // the person record's game-master mode byte
// Highest character id a whisper is delivered to; the range is 1 to 2999, both ends included.
constexpr SI32 kLastPersonId = 2999;
constexpr SI32 kFreeWarpLevel = 30;
constexpr SI32 kBeginnerMap = 108;
constexpr SI32 kBeginnerMapLevel = 10;
constexpr SI32 kGameMasterMap = 329;
constexpr SI32 kLastVillageMap = 88;
constexpr SI32 kFreeWarpVillageReason = 2300;
constexpr SI32 kFreeWarpReason = 2200;
constexpr SI32 kWarpTicket = 24000;
// A bit mask, tested with &: while the bit is set, the character can neither leave the game nor
// use the free warp.
constexpr SI32 kNoWarpStatus = 32;

cltCharManager* Chars(cltServer* server) { return MainManager<cltCharManager>(server); }

template <class Body>
void Answer(cltCharCommon& to, UI16 type, const Body& body, UI32 size = sizeof(Body)) {
    // The size may be smaller than the body, so that a list answer can send its filled entries
    // without the empty rest.
    cltMsg msg(type, size, &body);
    to.SendNetMsg(msg);
}

// The same with the type known when compiled: the pair is kept for the shared table.
template <UI16 Type, class Body>
void Answer(cltCharCommon& to, const Body& body) {
    (void)sSentBodySite<Type, sizeof(Body)>::kKept;
    Answer(to, Type, body);
}

// ---- leaving ----

bool MayLeave(cltCharServer& c) {
    return !c.IsInBattle() && !(c.clStatus.uiFlagWord & kNoWarpStatus) && c.GetLife() > 0;
}

// Exit and logout share this path and differ only in the type of the answer. A person who may not
// leave now (in battle, under the status bit, or without life) gets no answer, and bBoardFlag1
// stays as it was.
void Leave(cltServer* server, SI32 senderId, UI16 answer) {
    cltCharServer* c = GetRequestSender(server, senderId);
    if (!c || !MayLeave(*c)) return;
    c->bBoardFlag1 = 1;
    cltMsg msg(answer, 0);
    c->SendNetMsg(msg);
}

void DoMsg_GAMEMSG_REQUEST_EXITGAME(cltServer* server, const UI8*, SI32 senderId) {
    Leave(server, senderId, GAMEMSG_RESPONSE_GAME_READY);
}
void DoMsg_GAMEMSG_REQUEST_LOGOUT(cltServer* server, const UI8*, SI32 senderId) {
    Leave(server, senderId, GAMEMSG_RESPONSE_GAMESERVER_LEAVE);
}

// ---- whispers ----

void DoMsg_GAMEMSG_REQUEST_WHISPER(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    if (!c || !c->GetPersonInfo() || IsChatTooSoon(server, *c)) return;
    // Taken once from the sender: it lets the whisper pass the partner's refusal and is also
    // written into the delivered record.
    const bool gameMaster = IsGameMasterMode(*c);
    const UI16 unique = MsgValue<UI16>(msg, kPacketHeaderSize + offsetof(sWhisperBody, uiCharUnique));
    char name[20], text[256];
    CopyBodyText(msg, offsetof(sWhisperBody, szName), sizeof name, name, sizeof name);
    CopyBodyText(msg, offsetof(sWhisperBody, szText), sizeof text, text, sizeof text);
    cltCharManager* cm = Chars(server);
    const SI32 id = cm->CharIdFromUnique(unique);
    // The char unique and the name must both be known to the server. Otherwise the speaker gets
    // result -2 with the name "NULL" and the unique that was asked for.
    if (!cm->IsValidCharId(id) || cm->CharIdFromName(name) <= 0) {
        SendWhisperResult(*c, -2, "NULL", unique);
        return;
    }
    if (id < 1 || id > kLastPersonId) return;
    cltCharServer* to = cm->GetCharServer(id);
    // A refused whisper is dropped without telling the speaker; a speaker in game-master mode gets
    // through the refusal.
    if (!to || (to->clTalk.bWhisperChatReject && !gameMaster)) return;
    sMsgChat chat;
    MakeWhisperRecord(chat, *c, gameMaster, text);
    cltMsg out(GAMEMSG_RESPONSE_CHAT, chat.GetBodySize(), &chat);
    to->SendNetMsg(out);
    // Stamped after the delivery, so a whisper that was refused or found nobody does not start the
    // wait that IsChatTooSoon measures.
    c->clTalk.dwChatClock = server->CurrentClock;
    CountWhisper(server);
}

// The person an open whisper names: by character id, else by person id, else by name.
cltCharCommon* OpenWhisperPartner(cltCharManager& cm, const sWhisperRequest& r, const char* name) {
    // A value of 0 or less means that the request does not name the person this way, and the next
    // key is tried. The name comes last and only if it is not empty.
    SI32 id = r.siCharUnique > 0 ? r.siCharUnique : 0;
    if (id <= 0) id = cm.CharIdFromPersonId(r.siPersonID);
    if (id <= 0 && name[0]) id = cm.CharIdFromName(name);
    cltCharCommon* p = cm.GetValidChar(id);
    // A partner without a person record counts as not found, because the caller reads the account
    // id from that record without another test.
    return p && p->GetPersonInfo() ? p : nullptr;
}

void DoMsg_GAMEMSG_REQUEST_OPENWHISPER(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    if (!c || IsChatTooSoon(server, *c)) return;
    sWhisperRequest r{};
    // Copies just the fixed part in front of the name. The name and the text are fetched
    // separately by CopyBodyText, as the table asks for no more than the bytes before szName.
    std::memcpy(&r, msg + kPacketHeaderSize, offsetof(sWhisperRequest, szName));
    char name[20], text[256];
    CopyBodyText(msg, offsetof(sWhisperRequest, szName), sizeof name, name, sizeof name);
    CopyBodyText(msg, offsetof(sWhisperRequest, szText), sizeof text, text, sizeof text);
    sOpenWhisperAnswer a{};
    const cltCharCommon* p = OpenWhisperPartner(*Chars(server), r, name);
    // A partner whose level is outside 1 to 100 is treated like one that was not found.
    if (p && p->GetLevel() >= 1 && p->GetLevel() <= 100) {
        a.uiGameMaster = IsGameMasterMode(*p) ? 1 : 0;
        a.siCharId = static_cast<SI16>(p->GetId());
        a.siLevel = p->GetLevel();
        CopyName20(a.szName, p->GetName());
        CopyStringN(a.szAccountID, p->GetPersonInfo()->clBI.szAccountID, sizeof a.szAccountID);
        CopyStringN(a.szText, text, sizeof a.szText);
    } else {
        // The asker gets an answer here too: the fields stay zero from the initializer, and the
        // two names carry fixed placeholder texts.
        CopyName20(a.szName, "NONAME");
        CopyName20(a.szAccountID, "NONMAE");
    }
    Answer<GAMEMSG_RESPONSE_WHISPER>(*c, a);
}

void DoMsg_GAMEMSG_REQUEST_WHISPERCALL(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    if (!c) return;
    cltCharManager* cm = Chars(server);
    const SI32 calledId = MsgValue<SI16>(msg, kPacketHeaderSize + offsetof(sMsgWhisperAnswer, siPartner));
    const UI8 flag = MsgValue<UI8>(msg, kPacketHeaderSize + offsetof(sMsgWhisperAnswer, uiAnswer));
    cltCharCommon* called = cm->GetValidChar(calledId);
    if (!called) return;
    sWhisperCallAnswer a{};
    a.uiCaller = static_cast<UI16>(senderId);
    // The answer goes to the called person, not to the sender. With a flag of 0 it carries the
    // sender's name; with another flag it carries the called person's own name, while uiCaller
    // still holds the sender's id.
    CopyName20(a.szName, flag ? called->GetName() : c->GetName());
    a.uiFlag = flag;
    Answer<GAMEMSG_RESPONSE_WHISPER_REQUEST>(*called, a);
}

void DoMsg_GAMEMSG_REQUEST_HEADMSG(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    if (!c || IsChatTooSoon(server, *c)) return;
    cltCharManager* cm = Chars(server);
    const UI16 unique = MsgValue<UI16>(msg, kPacketHeaderSize);
    const cltCharServer* of = cm->GetCharServer(cm->CharIdFromUnique(unique));
    // No answer is sent when the person is gone, has no head message or has it hidden.
    if (!of || !of->clTalk.bHeadMsg || of->clTalk.bHeadMsgHidden) return;
    cltMsg out = HeadMsgAnswer(unique, of->clTalk.szHeadMsg);
    c->SendNetMsg(out);
}

// ---- warps ----

void DoMsg_GAMEMSG_REQUEST_FREEWARP(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharManager* cm = Chars(server);
    cltCharServer* c = GetRequestSender(server, senderId);
    // Level 30 may still use the free warp; level 31 may not.
    if (!c || !cm->IsLiveCharId(senderId) || c->GetLevel() > kFreeWarpLevel) return;
    cltMapManager* maps = MainManager<cltMapManager>(server);
    const SI32 map = MsgValue<SI32>(msg, kPacketHeaderSize);
    // The range is tested before GetMap, so the number from the message is never used as a map
    // index outside 1 to MAX_MAPINFO_NUMBER - 1.
    if (!maps || map < 1 || map >= MAX_MAPINFO_NUMBER || !maps->GetMap(map)) return;
    if (c->clStatus.siStatus & kNoWarpStatus) return;
    // The game-master map can be left this way only by a character of game-master level 100 or
    // more.
    if (c->GetMapIndex() == kGameMasterMap && c->GetGMLevel() < kGameMasterLevel) return;
    const cltGateManager* gates = maps->GetGateManager();
    SI32 x = -1, y = -1, reason = kFreeWarpReason;
    // Maps 1 to 88 are villages: they need a known village and an arrival point, but no level.
    // Other maps test the level range, and map 108 also has its own cap, so a level 11 character
    // is refused there even if the range would admit it.
    if (map <= kLastVillageMap) {
        const cltVillageManager* villages = MainManager<cltVillageManager>(server);
        const SI32 village = maps->GetVillageUnique(map);
        if (!villages || !villages->GetVillage(village)) return;
        if (!gates || !gates->GetArrivalOfMap(map, x, y) || x < 0 || y < 0) return;
        reason = kFreeWarpVillageReason;
    } else {
        if (!maps->IsLevelInRange(map, c->GetLevel())) return;
        if (map == kBeginnerMap && c->GetLevel() > kBeginnerMapLevel) return;
        if (!gates || !gates->GetArrivalOfMap(map, x, y)) return;
    }
    // the gate table's point must lie on the map (the warp record keeps 10 bits of each)
    if (!maps->IsInMapBounds(map, x, y)) return;
    // The character is stopped only after the checks have passed; a refused warp leaves its
    // movement alone.
    OrderStop(senderId, 0);
    sWarpInfo warp;
    warp.Set(1, map, 0, 1, x, y, -1, -1);
    c->SetWarp(warp, reason);
}

void DoMsg_GAMEMSG_REQUEST_WARPHOMEVILLAGE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharManager* cm = Chars(server);
    cltCharServer* c = GetRequestSender(server, senderId);
    if (!c || !c->GetPersonInfo() || !cm->IsLiveCharId(senderId) || !c->CanAct()) return;
    const SI32 village = MsgValue<SI32>(msg, kPacketHeaderSize);
    const SI32 home = c->GetPersonInfo()->clBI.siHomeVillage;
    // The village in the message must equal the home village of the person record, so the request
    // can confirm the destination but not choose it.
    if (village < 1 || village >= MAX_VILLAGE_NUMBER || home < 1 || village != home) return;
    const SI32 slot = c->GetPersonInfo()->clCharItem.FindItemPos(kWarpTicket);
    // A negative position means that the person carries no warp ticket.
    if (slot < 0) return;
    if (cltItemManager* items = MainManager<cltItemManager>(server)) items->AddItemStatUseNum(kWarpTicket, 1);
    sDBRequest_WarpVillage r{};
    r.clHead = sDBRequest_Head(DBMSG_REQUEST_WARPVILLAGE, sizeof r);
    // Set after the head is assigned as a whole; set earlier, it would be overwritten by that
    // assignment.
    r.clHead.usCharID = static_cast<UI16>(senderId);
    r.siPersonID = c->GetPersonID();
    r.siSlot = static_cast<SI16>(slot);
    r.siItemUnique = kWarpTicket;
    // Neither the ticket nor the person moves in this handler: the request tells the database
    // which slot, item and count to use and which village to warp to.
    r.siCount = 1;
    r.siVillage = static_cast<SI16>(village);
    SendDBRequest(server, 0, &r);
}

// ---- skill masters ----

void DoMsg_GAMEMSG_REQUEST_SKILLMASTERLIST(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    if (!c) return;
    const SI32 skill = MsgValue<SI16>(msg, kPacketHeaderSize);
    if (skill < 0 || skill >= MAX_SKILLMASTER_SKILL) return;
    // Counts a question about a valid skill number, even if no master is found and no answer
    // follows.
    ++server->clTalkCounts.siSkillMasterAsked;
    const cltSkillMasterList* list = MainManager<cltSkillMasterList>(server);
    const cltSkillManager* skills = MainManager<cltSkillManager>(server);
    const cltSkillMasterBlock* block = list ? list->GetBlock(skill) : nullptr;
    if (!block) return;
    // The lowest listed level a master needs to be shown. Without the skill manager the bar is 0.
    const SI32 least = skills ? skills->GetSkillType(skill) : 0;
    cltCharManager* cm = Chars(server);
    struct {
        sSkillMasterAnswerHead head;
        sMasterEntry entry[kMasterListEntries];
    } a{};
    a.head.siSkill = static_cast<SI16>(skill);
    for (const sSkillMasterEntry& e : block->clEntry) {
        const cltCharCommon* m = cm->GetValidChar(e.siCharId);
        // An entry is skipped if its character is not valid now, has no person record or is below
        // the bar, and also once the answer is full.
        if (!m || !m->GetPersonInfo() || e.siLevel < least || a.head.siCount >= kMasterListEntries) continue;
        const cltPersonInfo& p = *m->GetPersonInfo();
        sMasterEntry& out = a.entry[a.head.siCount++];
        out.siCharUnique = e.siCharId;
        CopyName20(out.szName, m->GetName());
        CopyStringN(out.szText, p.clBI.szAccountID, sizeof out.szText);
        // The bar above uses the level stored in the list, while the level sent is worked out here
        // from the person's skills and items, so the two can differ.
        out.siSkillLevel = static_cast<SI16>(GetTotalSkillLevel(&p.clCharSkill, skill, 0, 0, &p.clCharItem));
        out.siValueA = static_cast<SI16>(m->clParam.clTotalBA.siHnd);
        out.siValueB = static_cast<SI16>(m->clParam.clTotalBA.siLuk);
        out.siMapIndex = p.clBI.siHomeVillage;
        out.siPersonID = p.clBI.clPerson.siPersonID;
    }
    // With no master to show, the asker gets no answer rather than an empty list.
    if (a.head.siCount == 0) return;
    // Sends the head and the filled entries alone: with 3 masters, the head plus three times
    // sizeof(sMasterEntry).
    Answer(*c, GAMEMSG_RESPONSE_MASTERLIST, a, sizeof a.head + a.head.siCount * sizeof(sMasterEntry));
}

// ---- refusal flags ----

template <UI8 cltCharServer::sTalkState::*Flag>
void SetRefusal(cltServer* server, const UI8* msg, SI32 senderId) {
    // The template argument picks the flag when compiled, which gives the table a separate handler
    // for each flag. The byte is stored as it came; the whisper treats a value other than 0 as a
    // refusal.
    if (cltCharServer* c = GetRequestSender(server, senderId)) c->clTalk.*Flag = MsgValue<UI8>(msg, kPacketHeaderSize);
}

// The last number in a row matches the bytes its handler reads at fixed places, such as 4 for the
// map of the free warp. Where text follows, it stops before the text, whose length may vary. Raise
// it together with the handler if the handler reads further.
const sServerRequestRow kRows[] = {
    {GAMEMSG_REQUEST_EXIT, "DoMsg_GAMEMSG_REQUEST_EXITGAME", &DoMsg_GAMEMSG_REQUEST_EXITGAME, 0},
    {GAMEMSG_REQUEST_GAMESERVER_LEAVE, "DoMsg_GAMEMSG_REQUEST_LOGOUT", &DoMsg_GAMEMSG_REQUEST_LOGOUT, 0},
    {GAMEMSG_REQUEST_WHISPER, "DoMsg_GAMEMSG_REQUEST_WHISPER", &DoMsg_GAMEMSG_REQUEST_WHISPER,
     offsetof(sWhisperBody, szText)},
    {GAMEMSG_REQUEST_HIDE_HEADCHAT, "DoMsg_GAMEMSG_REQUEST_HEADMSG", &DoMsg_GAMEMSG_REQUEST_HEADMSG, 2},
    {GAMEMSG_REQUEST_OPENWHISPER, "DoMsg_GAMEMSG_REQUEST_OPENWHISPER", &DoMsg_GAMEMSG_REQUEST_OPENWHISPER,
     offsetof(sWhisperRequest, szName)},
    {GAMEMSG_REQUEST_WHISPERANSWER, "DoMsg_GAMEMSG_REQUEST_WHISPERCALL", &DoMsg_GAMEMSG_REQUEST_WHISPERCALL,
     offsetof(sMsgWhisperAnswer, uiAnswer) + 1},
    {GAMEMSG_REQUEST_FREEWARP, "DoMsg_GAMEMSG_REQUEST_FREEWARP", &DoMsg_GAMEMSG_REQUEST_FREEWARP, 4},
    {GAMEMSG_REQUEST_MASTERLIST, "DoMsg_GAMEMSG_REQUEST_SKILLMASTERLIST", &DoMsg_GAMEMSG_REQUEST_SKILLMASTERLIST, 2},
    {GAMEMSG_REQUEST_VILLAGEWARP, "DoMsg_GAMEMSG_REQUEST_WARPHOMEVILLAGE", &DoMsg_GAMEMSG_REQUEST_WARPHOMEVILLAGE, 4},
    {GAMEMSG_REQUEST_REFUSE_WHISPER, "DoMsg_GAMEMSG_REQUEST_WHISPERREJECT",
     &SetRefusal<&cltCharServer::sTalkState::bWhisperChatReject>, 1},
    {GAMEMSG_REQUEST_REFUSE_TRADE, "DoMsg_GAMEMSG_REQUEST_PRIVATETRADEREJECT",
     &SetRefusal<&cltCharServer::sTalkState::bPrivateTradeReject>, 1},
    {GAMEMSG_REQUEST_REFUSE_PARTY, "DoMsg_GAMEMSG_REQUEST_PARTYINVITEREJECT",
     &SetRefusal<&cltCharServer::sTalkState::bPartyInviteReject>, 1},
    {GAMEMSG_REQUEST_REFUSE_FRIEND, "DoMsg_GAMEMSG_REQUEST_FRIENDADDREJECT",
     &SetRefusal<&cltCharServer::sTalkState::bFriendAddReject>, 1},
};

}  // namespace

ServerRequestRows PersonRequestRows() { return kRows; }

bool IsGameMasterMode(const cltCharCommon& c) {
    const cltPersonInfo* p = c.GetPersonInfo();
    // The mode byte is read by its raw offset in the record, so moving the fields before it would
    // make this test read something else. The value must be exactly 1, and the level is required
    // as well.
    return c.GetGMLevel() >= kGameMasterLevel && p && reinterpret_cast<const UI8*>(p)[kGameMasterModeAt] == 1;
}

bool IsChatTooSoon(const cltServer* server, const cltCharServer& c) {
    // A clock of 0 means that nothing was delivered yet, so the first line passes. After a line at
    // 1000, a request at 1399 is too soon and one at 1400 passes.
    return c.clTalk.dwChatClock != 0 && ClockInterval(server->CurrentClock, c.clTalk.dwChatClock) < kChatIntervalMs;
}

void MakeWhisperRecord(sMsgChat& chat, const cltCharCommon& speaker, bool gameMaster, const char* text) {
    // One byte more than the text limit, for the closing zero that CutText writes.
    char cut[kDeliveredTextMax + 1];
    CutText(cut, sizeof cut, text, kDeliveredTextMax);
    char name[20];
    CopyName20(name, speaker.GetName());
    chat.Set(speaker.GetCharUnique(), name, cut, 2);
    chat.siValue[0] = gameMaster ? 1 : 0;
    chat.siValue[2] = speaker.GetLevel();
}

void SendWhisperResult(cltCharCommon& to, SI16 result, const char* name, SI32 value) {
    sMsgWhisperResult r{};
    r.siResult = result;
    CopyStringN(r.szName, name, 20);
    r.siPartner = value;
    cltMsg msg = SentMsg<GAMEMSG_RESPONSE_WHISPER_RESULT>(r);
    to.SendNetMsg(msg);
}

void CutText(char* out, size_t size, const char* text, size_t maxBytes) {
    if (!out || size == 0) return;
    const size_t length = text ? std::strlen(text) : 0;
    // The limit is the smaller of maxBytes and size - 1, which leaves room for the closing zero.
    // If a double-byte character straddles the limit, the cut falls before it: with a limit of 5
    // and such a character in bytes 5 and 6, 4 bytes are kept.
    size_t n = platform::SafeCutLength(text, length, maxBytes < size - 1 ? maxBytes : size - 1);
    // Skips the copy when nothing is kept, which also covers a null text; out still ends up as an
    // empty string.
    if (n) std::memcpy(out, text, n);
    out[n] = 0;
}

cltMsg HeadMsgAnswer(SI32 charUnique, const char* text) {
    sHeadMsgAnswer a{};
    a.uiCharUnique = static_cast<UI16>(charUnique);
    CutText(a.szText, sizeof a.szText, text, kHeadMsgMax);
    // The length counts the closing zero and is taken after the cut, so it fits the text really
    // sent. The text "hi" gives a length of 3 and a message size of 8.
    a.siLength = static_cast<SI16>(std::strlen(a.szText) + 1);
    return cltMsg(GAMEMSG_RESPONSE_HEADCHAT, static_cast<UI32>(a.siLength) + 5, &a);
}

void CountWhisper(cltServer* server) { ++server->clTalkCounts.siWhisper; }
