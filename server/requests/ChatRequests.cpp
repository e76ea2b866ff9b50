/*
 * Takes one chat request from a client and turns it into messages to other characters, a database
 * request or an order to the speaker's summon. The handler at the end cuts and filters the line,
 * drops it if it comes too soon, under a blocking status or under a mute, and packs the rest into
 * an sLine that the helpers read. A line that begins with a slash goes to SlashCommand, the others
 * to ChatByKind. Both return a bool, and only true moves the speaker's chat clock, so a new branch
 * has to choose its return value with that in mind.
 */
#include "server/requests/ChatRequests.h"

#include <cctype>
#include <cstring>

#include "NLib/CWordFilter.h"
#include "NLib/Managers.h"
#include "NLib/NString.h"
#include "common/characters/CharOrders.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg0100Connection.h"
#include "common/protocol/Msg0100Notice.h"
#include "common/protocol/Msg0100Person.h"
#include "common/protocol/Msg0100PersonRequests.h"
#include "common/protocol/Msg5800Party.h"
#include "common/protocol/Msg8100ServerEventBodies.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltPartyManager.h"
#include "server/core/ServerApi.h"
#include "server/requests/PersonRequests.h"
#include "server/requests/RequestConventions.h"

namespace {

// From this game-master level up to kGameMasterLevel, even slash lines are filtered.
constexpr SI32 kFilteredGameMasterLevel = 90;

// The kinds that the code treats in a way of its own. A number without a case in ChatByKind falls
// to its default branch and is sent on unchanged as ordinary chat; CHAT_ITEM goes that way too and
// is named only for the mute test in the handler.
enum : SI32 {
    CHAT_MAP_NOTICE = 3,
    CHAT_HEAD = 4,
    CHAT_VILLAGE = 5,
    CHAT_ITEM = 8,
    CHAT_RESIDENT_NOTICE = 9,
    CHAT_PARTY = 10,
    CHAT_RULER = 11,
    CHAT_MEGAPHONE = 12,
    CHAT_GUILD = 13,
};
constexpr SI32 kChiefPost = 1;
constexpr SI32 kRulerPost = 1;
constexpr SI32 kBigMegaphone = 24047;
constexpr SI32 kMegaphone = 24045;
// A single bit of clStatus.siStatus, tested with &, so the other status bits do not matter. While
// it is set the line is dropped without an answer.
constexpr SI32 kNoChatStatus = 32;

cltCharManager* Chars(cltServer* server) { return MainManager<cltCharManager>(server); }

// What the helpers need to know of one line. It holds a reference to the speaker and a pointer
// into the handler's local buffer, so it must not be kept after the handler returns.
struct sLine {
    cltServer* server;
    cltCharServer& speaker;
    bool gameMaster;
    SI32 kind;
    SI32 extra;
    const char* text;
};

// The record every plain chat kind sends: the speaker's char unique, name, game-master flag and at
// most 100 characters of the line.
cltMsg ChatMsg(const sLine& l, SI32 kind, SI32 extra = 0) {
    char cut[kDeliveredTextMax + 1], name[20];
    CutText(cut, sizeof cut, l.text, kDeliveredTextMax);
    CopyName20(name, l.speaker.GetName());
    sMsgChat chat;
    chat.Set(l.speaker.GetCharUnique(), name, cut, static_cast<SI16>(kind));
    chat.siValue[0] = l.gameMaster ? 1 : 0;
    // Zero for village and guild chat; only the default branch passes on the number the client
    // sent.
    chat.siValue[1] = extra;
    return cltMsg(GAMEMSG_RESPONSE_CHAT, chat.GetBodySize(), &chat);
}

void SendNotice(cltCharCommon& to, const char* title, const char* text) {
    sChatNoticeInfo notice;
    notice.Set(title, text, true);
    cltMsg msg(GAMEMSG_RESPONSE_NAMED_LINE, notice.BodySize(), notice.Body());
    to.SendNetMsg(msg);
}

// The words of a slash line: the second, cut to 19 characters, and where the text after it and one
// blank begins.
const char* ReadSlashName(const char* line, char (&name)[20]) {
    // For "/t Bob hi there" this skips "/t" and the blanks, copies "Bob" and returns "hi there".
    // The casts to unsigned char are needed because isspace is undefined for negative values,
    // which the bytes of double-byte names can be.
    const char* p = line;
    while (*p && !std::isspace(static_cast<unsigned char>(*p))) ++p;
    while (*p && std::isspace(static_cast<unsigned char>(*p))) ++p;
    const char* start = p;
    while (*p && !std::isspace(static_cast<unsigned char>(*p))) ++p;
    // A longer word is cut in name, but p has already passed the whole word, so its tail does not
    // slip into the text.
    const size_t n = static_cast<size_t>(p - start) < sizeof name - 1 ? static_cast<size_t>(p - start) : sizeof name - 1;
    std::memcpy(name, start, n);
    name[n] = 0;
    // Just one blank is skipped, so further blanks belong to the text. At the end of the line p
    // stays on the terminator and the text is empty.
    if (*p) ++p;
    return p;
}

// "/t name text": a whisper by name.
bool WhisperByName(const sLine& l) {
    char name[20];
    const char* text = ReadSlashName(l.text, name);
    cltCharManager* cm = Chars(l.server);
    cltCharServer* to = cm->GetCharServer(cm->CharIdFromName(name));
    // An empty name, as from "/t " alone, counts as nobody found. The speaker gets -1 with the
    // name that was tried, and the attempt is counted like a delivered whisper.
    if (!to || !name[0]) {
        SendWhisperResult(l.speaker, -1, name, 0);
        CountWhisper(l.server);
        return false;
    }
    // Somebody who rejects whispers is still reached by a game master. Others get no result
    // message, and the attempt is not counted.
    if (to->clTalk.bWhisperChatReject && !l.gameMaster) return false;
    sMsgChat chat;
    MakeWhisperRecord(chat, l.speaker, l.gameMaster, text);
    chat.siValue[2] = 0;
    cltMsg msg(GAMEMSG_RESPONSE_CHAT, chat.GetBodySize(), &chat);
    to->SendNetMsg(msg);
    SendWhisperResult(l.speaker, 1, name, 0);
    CountWhisper(l.server);
    return true;
}

// "/p name": a party invitation by name.
void PartyInviteByName(const sLine& l) {
    cltPartyManager* parties = MainManager<cltPartyManager>(l.server);
    const SI32 party = l.speaker.siPartyIndex;
    const bool join = party > 0;
    // Someone already in a party may invite only as its leader; without a party (index 0 or below)
    // the test is skipped and the invitation is for a new one.
    if (join && (!parties || !parties->IsLeader(l.speaker.GetPersonID(), party))) return;
    char name[20];
    ReadSlashName(l.text, name);
    cltCharManager* cm = Chars(l.server);
    const SI32 id = cm->CharIdFromName(name);
    cltCharServer* to = cm->GetCharServer(id);
    // The invited one must be online, take invitations, have no party yet and be somebody other
    // than the speaker. None of these refusals is reported back.
    if (!to || !cm->IsValidCharId(id) || to->clTalk.bPartyInviteReject || to->siPartyIndex > 0 || to == &l.speaker)
        return;
    const char* own = l.speaker.GetName();
    if (!own || !own[0]) return;
    sPartyInviteAnswer a{};
    CopyName20(a.szName, own);
    a.siPersonID = l.speaker.GetPersonID();
    a.siPartyIndex = party;
    // One record serves both messages: joining a standing party sends the whole of it, a new party
    // only its first kPartyInviteBody bytes.
    cltMsg msg(join ? GAMEMSG_RESPONSE_PARTY_JOININVITE : GAMEMSG_RESPONSE_PARTY_INVITE,
               join ? sizeof a : kPartyInviteBody, &a);
    to->SendNetMsg(msg);
}

// A slash line; true when the line was delivered.
bool SlashCommand(const sLine& l) {
    const char* t = l.text;
    // t[1] is at worst the terminator, since the line starts with a slash, and t[2] is read only
    // after a letter was found in t[1]. "/T Bob hi" whispers, while "/table" has no blank in third
    // place and falls through to the game-master branch.
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(t[1])));
    if (letter == 't' && t[2] == ' ') return WhisperByName(l);
    if (letter == 'p' && t[2] == ' ') {
        PartyInviteByName(l);
        // An invitation leaves the chat clock alone, whether it was sent or not.
        return false;
    }
    // the GM commands are for game masters alone
    if (l.speaker.GetGMLevel() < kGameMasterLevel || l.server->DoGMCommand(l.speaker.GetId(), t) == 0)
        SendNotice(l.speaker, "FAIL", "Master Order Error");
    return false;
}

void Megaphone(const sLine& l) {
    cltPersonInfo* p = l.speaker.GetPersonInfo();
    // The big one is used first when the speaker carries both.
    const SI32 unique = p->clCharItem.GetItemNum(kBigMegaphone) > 0 ? kBigMegaphone : kMegaphone;
    const SI32 slot = p->clCharItem.FindItemPos(unique);
    if (slot < 0 || p->clCharItem.GetItemNum(unique) <= 0) return;
    if (cltItemManager* items = MainManager<cltItemManager>(l.server)) items->AddItemStatUseNum(unique, 1);
    sDBRequest_Megaphone r{};
    r.clHead = sDBRequest_Head(DBMSG_REQUEST_MEGAPHONE, sizeof r);
    r.clHead.usCharID = static_cast<UI16>(l.speaker.GetId());
    r.siPersonID = l.speaker.GetPersonID();
    r.siSlot = static_cast<SI16>(slot);
    // The item is copied whole from its slot and its number set to 1, so the request speaks of one
    // piece even if the slot holds a stack. The bag itself is not changed here.
    r.clItem = p->clCharItem.clItem[slot];
    r.clItem.siItemNum = 1;
    r.uiBig = unique == kBigMegaphone ? 1 : 0;
    CopyStringN(r.szText, l.text, sizeof r.szText);
    SendDBRequest(l.server, 0, &r);
}

void SetHeadMessage(const sLine& l) {
    if (l.speaker.IsShopOpen()) return;
    l.speaker.clTalk.bHeadMsg = 1;
    CutText(l.speaker.clTalk.szHeadMsg, sizeof l.speaker.clTalk.szHeadMsg, l.text, kHeadMsgMax);
    // The answer is built from the stored, already cut text, so what others see agrees with what
    // the speaker's record holds.
    cltMsg msg = HeadMsgAnswer(l.speaker.GetCharUnique(), l.speaker.clTalk.szHeadMsg);
    l.speaker.SendClientMsg(msg, 1);
}

// A command of the summon chat table that the line holds makes the summon act.
void SummonListens(const sLine& l) {
    cltCharManager* cm = Chars(l.server);
    cltCharCommon* summon = cm->GetValidChar(l.speaker.GetSummonCharId());
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>(l.server);
    if (!summon || !kinds) return;
    const SI32 action = kinds->FindSummonChatCommand(l.text, summon->GetKind(), summon->GetLevel());
    const cltKindInfo* info = summon->GetKindInfo();
    // The action must be one the summon's kind has an animation for; zero or less means the line
    // held no command.
    if (action <= 0 || !info || info->clCharAniManager.GetAniIndex(action) < 0) return;
    // A summon in the middle of an action is left to finish it.
    if (summon->GetCurrentOrder() == ORDER_ACTION) return;
    OrderAction(summon->GetId(), action, 0);
}

// Ordinary chat by its kind; true when the line went out.
bool ChatByKind(const sLine& l) {
    // Relies on the handler having checked that the speaker has a person record.
    cltCharManager* cm = Chars(l.server);
    cltPersonInfo& p = *l.speaker.GetPersonInfo();
    const cltSimpleRank& post = p.clCharRank;
    switch (l.kind) {
        case CHAT_MAP_NOTICE:
        case CHAT_RESIDENT_NOTICE: {
            if (post.uiRankType != kChiefPost) return false;
            // The village comes from the chief's post, not from his home village or where he
            // stands.
            const SI32 village = post.uiVillageUnique;
            if (l.kind == CHAT_MAP_NOTICE) l.server->SendNoticeMsg(village, 0, 0, l.text);
            else l.server->SendNoticeMsg(-1, village, 0, l.text);
            return true;
        }
        case CHAT_HEAD:
            // SetHeadMessage makes the same test but returns nothing, so it is repeated here to
            // give the right result for the chat clock.
            if (l.speaker.IsShopOpen()) return false;
            SetHeadMessage(l);
            return true;
        case CHAT_VILLAGE: {
            if (p.clBI.siHomeVillage <= 0) return false;
            cltMsg msg = ChatMsg(l, CHAT_VILLAGE);
            cm->SendMsgToVillageResidents(msg, p.clBI.siHomeVillage);
            return true;
        }
        case CHAT_PARTY: {
            cltPartyManager* parties = MainManager<cltPartyManager>(l.server);
            cltParty* party = parties && l.speaker.siPartyIndex > 0 ? parties->GetParty(l.speaker.siPartyIndex) : nullptr;
            if (!party) return false;
            char cut[kDeliveredTextMax + 1], name[20];
            CutText(cut, sizeof cut, l.text, kDeliveredTextMax);
            CopyName20(name, l.speaker.GetName());
            party->SendChat(l.speaker.GetCharUnique(), name, cut);
            return true;
        }
        case CHAT_RULER: {
            if (p.clBI.uiGRank != kRulerPost) return false;
            sChatNoticeInfo notice;
            notice.Set(l.speaker.GetName(), l.text, true);
            cltMsg msg(GAMEMSG_RESPONSE_NAMED_LINE, notice.BodySize(), notice.Body());
            cm->SendMsgToAllChars(msg);
            return true;
        }
        case CHAT_MEGAPHONE:
            Megaphone(l);
            // False even when the request was sent, so a megaphone does not move the chat clock.
            return false;
        case CHAT_GUILD: {
            const sPersonGuildInfo& g = p.clBI.clGuild;
            if (g.uiStatus == 0 || g.uiStatus == GUILDSTATUS_NONE || g.uiGrade == 0) return false;
            cltMsg msg = ChatMsg(l, CHAT_GUILD);
            cm->SendMsgToGuild(msg, g.siGuildUnique, g.szGuildName);
            return true;
        }
        default: {
            // An ordinary line takes down the speaker's head message before it is sent.
            l.speaker.clTalk.bHeadMsg = 0;
            l.speaker.clTalk.szHeadMsg[0] = 0;
            cltMsg msg = ChatMsg(l, l.kind, l.extra);
            l.speaker.SendClientMsg(msg, 1);
            SummonListens(l);
            ++l.server->clTalkCounts.siChat;
            return true;
        }
    }
}

// Only the year is looked at: a zero year means no mute, and the end is not compared with the
// present time here.
bool IsMuted(const cltCharServer& c) { return c.clTalk.clMuteEnd.wYear > 0; }

void SendMuteState(cltCharServer& c) {
    sMsgMute m;
    CopyName20(m.szName, c.GetName());
    m.clEnd = c.clTalk.clMuteEnd;
    cltMsg msg = SentMsg<GAMEMSG_RESPONSE_MUTE>(m);
    c.SendNetMsg(msg);
}

void DoMsg_GAMEMSG_REQUEST_CHAT(cltServer* server, const UI8* msg, SI32 senderId) {
    // the whole field, then cut to 255 bytes without halving a double-byte character
    char field[CHAT_REQUEST_TEXT_SIZE + 1], line[kChatLineMax + 1];
    CopyBodyText(msg, offsetof(sChatRequest, szText), sizeof field, field, sizeof field);
    CutText(line, sizeof line, field, kChatLineMax);
    cltCharServer* c = GetRequestSender(server, senderId);
    if (!c || !c->GetPersonInfo() || !line[0]) return;
    const bool slash = line[0] == '/';
    // slash lines pass unfiltered, a player's being filtered by the client already, but for those of
    // the game masters below level 100
    const SI32 gm = c->GetGMLevel();
    // A plain line is filtered for everybody. A slash line is left alone at level 89, filtered at
    // 90 and left alone again from kGameMasterLevel up.
    if (!(slash && (gm < kFilteredGameMasterLevel || gm >= kGameMasterLevel)))
        if (const CWordFilter* filter = MainManager<CWordFilter>(server)) filter->Filter(line);
    if (IsChatTooSoon(server, *c) || (c->clStatus.siStatus & kNoChatStatus)) return;
    const SI32 kind = MsgValue<UI16>(msg, kPacketHeaderSize + offsetof(sChatRequest, uiMode));
    // a muted speaker is told of the mute and heard by nobody
    if (IsMuted(*c)) {
        // A muted speaker's CHAT_ITEM line is dropped silently, without the mute message.
        if (kind != CHAT_ITEM) SendMuteState(*c);
        return;
    }
    const sLine l{server, *c, IsGameMasterMode(*c), kind,
                  MsgValue<SI32>(msg, kPacketHeaderSize + offsetof(sChatRequest, siExtra)), line};
    // A refused line leaves the clock as it was.
    if (slash ? SlashCommand(l) : ChatByKind(l)) c->clTalk.dwChatClock = server->CurrentClock;
}

const sServerRequestRow kRows[] = {
    {kMsgChat, "DoMsg_GAMEMSG_REQUEST_CHAT", &DoMsg_GAMEMSG_REQUEST_CHAT, offsetof(sChatRequest, szText)},
};

}  // namespace

ServerRequestRows ChatRequestRows() { return kRows; }
