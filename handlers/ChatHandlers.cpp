/*
 * Turns the server's chat and notice messages into what the player sees: chat window lines,
 * balloons over heads, whisper talks, notice windows and web pages. The table at the end ties each
 * message number to its handler, and ChatHandlerRows hands that table out. Handlers read the body
 * through MsgView at fixed byte offsets, copy texts into local buffers, fill a numbered text where
 * one is needed and pass the result to the client or a dialog. They keep no state of their own;
 * what lasts sits in the client, its managers and its dialogs.
 */
#include "handlers/ChatHandlers.h"

#include <cstdio>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NClientSettings.h"
#include "NLib/NLog.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/cltClient.h"
#include "client/dialogtable/NoticeFaces.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltScreenMsg.h"
#include "common/protocol/Msg0100Connection.h"
#include "common/protocol/Msg0100Person.h"
#include "common/protocol/MsgView.h"
#include "common/records/cltKindInfoSet.h"
#include "dialogs/entry/notices/CNEventNoticeDlg.h"
#include "dialogs/menus/notices/CNNoticeBoxDlg.h"
#include "dialogs/social/chat/CNChatDlg.h"
#include "dialogs/social/chat/CNResidentsDlg.h"
#include "dialogs/social/party/CNPartyDlg.h"
#include "handlers/HandlerDialogs.h"
#include "platform/UrlOpener.h"
#include "common/characters/cltScreenMsg.h"

namespace {

// The values of a chat message's kind field. Party and guild take theirs from the protocol's
// constants, the others are fixed here. Kinds 1 and 8, and a kind not listed, reach the default
// branch of OnChat and are treated as open talk with a balloon.
enum : SI16 {
    CHATKIND_BALLOON_PLAIN = 1,
    CHATKIND_WHISPER = 2,
    CHATKIND_VILLAGE = 5,
    CHATKIND_ITEM = 8,
    CHATKIND_PARTY = CHAT_KIND_PARTY,
    CHATKIND_GUILD = CHAT_KIND_GUILD_NOTICE,
};
// The chat window's own numbering of lines, not that of the message: a village message has kind 5
// but adds a line of kind 1.
enum : SI32 { CHATLINE_NORMAL = 0, CHATLINE_VILLAGE = 1, CHATLINE_GUILD = 2, CHATLINE_PARTY = 3 };
constexpr SI32 kMaxNameLength = 19;
constexpr SI32 kEatTextNumber = 1321;  // the eating announcement stays out of the chat window
// Just the first 10 bytes are compared, so the announcement is known by its beginning, whatever
// follows it.
constexpr size_t kEatPrefixBytes = 10;
// The highest text number a message of kind 8 may name for its balloon. With 0 or 6000 the balloon
// keeps the text that was sent.
constexpr SI32 kLastBalloonText = 5999;

void PlaySound(cltClient* client, const char* name) { client->PlaySoundEffect(client->GetUniqueFromHash(name), 0, 0); }

cltCharClient* CharOfUnique(cltClient* client, SI32 unique) {
    // The server names a character by its unique, while the manager looks characters up by their
    // local id, hence the two steps. Callers must expect null, for the manager may be missing or
    // the character not present on this client.
    auto* chars = MainManager<cltCharManager>(client);
    return chars ? chars->GetCharClient(chars->CharIdFromUnique(unique)) : nullptr;
}

// The main chat window (195) adds a line of its kind.
void AddChatLine(cltClient* client, const char* name, const char* text, bool gm, SI32 kind) {
    // Without a chat window the line is dropped; nothing is held back for later.
    if (auto* chat = client->GetDialogAs<CNChatDlg>(DLG_CHAT)) chat->AddChat(name, text, gm, kind);
}

bool StartsWithEatText(const char* text) {
    // A text shorter than the prefix ends the comparison at its own zero, so it is not read past
    // its end. When text 1321 is missing nothing matches and the line is shown as usual.
    const char* eat = GetTxtFromMgr(kEatTextNumber);
    return eat && std::strncmp(text, eat, kEatPrefixBytes) == 0;
}

// A chat line: the speaker's name and then the text share one 256-byte area. A name length
// outside 0..19 (a negative one would index before the area) drops the line.
void OnChat(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    // The length tells where the name stops and the text begins. With length 4 and an area of
    // "AnnaHello", the name becomes "Anna" and the text starts at byte 4 with "Hello".
    const SI16 nameLength = body.Get<SI16>(offsetof(sMsgChat, siNameLength));
    if (nameLength < 0 || nameLength > kMaxNameLength) return;
    const SI32 unique = body.Get<SI16>(offsetof(sMsgChat, siCharId));
    const SI16 kind = body.Get<SI16>(offsetof(sMsgChat, siKind));
    // One flag with two uses: for a whisper it is handed to ReceiveWhisper, for open talk it marks
    // the chat line as a game master's.
    const UI8 special = body.Get<UI8>(8);
    const SI32 textNumber = body.Get<SI32>(12);
    const SI32 level = body.Get<SI32>(16);
    char area[CHAT_TEXT_AREA] = {};
    // Takes the smaller of the area's size and what follows the 20 fixed bytes: a body of 29 bytes
    // copies 9. The rest of the area stays zero, which ends a short text.
    body.Copy(offsetof(sMsgChat, szText), area, std::min<UI32>(CHAT_TEXT_AREA, body.Size() > 20 ? body.Size() - 20 : 0));
    // A message that fills the whole area brings no end of its own, so the last byte is given up
    // for one.
    area[CHAT_TEXT_AREA - 1] = 0;
    char name[kMaxNameLength + 1] = {};
    std::memcpy(name, area, static_cast<size_t>(nameLength));
    const char* text = area + nameLength;

    // Whisper, village, guild and party lines are finished inside the switch and raise no balloon.
    // What leaves it goes on to the chat window and the speaker's head.
    switch (kind) {
        case CHATKIND_WHISPER:
            client->ReceiveWhisper(special != 0, unique, name, text, level, nullptr);
            return;
        case CHATKIND_VILLAGE:
            // Village talk goes to two places, the residents window if there is one and the chat
            // window.
            if (auto* residents = client->GetDialogAs<CNResidentsDlg>(DLG_RESIDENTS)) residents->AddChat(name, text);
            AddChatLine(client, name, text, false, CHATLINE_VILLAGE);
            return;
        case CHATKIND_GUILD:
            AddChatLine(client, name, text, false, CHATLINE_GUILD);
            return;
        case CHATKIND_PARTY:
            // Party talk counts only while the party dialog lists the player as a member. A line
            // that arrives after the player has left is dropped from both windows.
            if (auto* party = client->GetDialogAs<CNPartyDlg>(DLG_PARTY); party && party->IsMember(client->siMyCharUnique)) {
                party->AddChatLine(name, text);
                AddChatLine(client, name, text, false, CHATLINE_PARTY);
            }
            return;
        default:
            break;
    }
    // The eating announcement is kept out of the window only; it still goes on to the balloon
    // below. The line is added before the speaker is looked up, so talk from a character this
    // client does not hold is still readable.
    if (!StartsWithEatText(text)) AddChatLine(client, name, text, special != 0, CHATLINE_NORMAL);
    cltCharClient* speaker = CharOfUnique(client, unique);
    if (!speaker) return;
    if (kind == CHATKIND_BALLOON_PLAIN) {
        client->SetCharBalloon(speaker, text, false, 0);
        return;
    }
    // Only the balloon gets the numbered text. The chat window has already taken the line as it
    // was sent.
    if (kind == CHATKIND_ITEM && textNumber >= 1 && textNumber <= kLastBalloonText) text = GetTxtFromMgr(textNumber);
    client->SetCharBalloon(speaker, text, false, 2);
}

void OnWhisper(cltClient* client, const UI8* msg) {
    if (client->IsWatchMode()) return;
    const MsgView body(msg);
    sMsgWhisperHead head{};
    if (!body.Read(0, &head)) return;
    char name[sizeof head.szName + 1], second[sizeof head.szSecondName + 1], text[256];
    // Each buffer is one byte longer than its field, so a name that fills its field completely
    // still gets an end.
    body.Text(8, sizeof head.szName, name, sizeof name);
    body.Text(28, sizeof head.szSecondName, second, sizeof second);
    body.Text(sizeof head, sizeof text, text, sizeof text);
    // A partner below 1 means there is nobody to open a talk with, so the player gets notice 900
    // instead and the whisper's text is not shown.
    if (head.siPartner >= 1) client->ReceiveWhisper(head.uiReply != 0, head.siPartner, name, text, head.siLevel, second);
    else ShowNotifyText(*client, 900, GetTxtFromMgr(901));
}

void OnWhisperResult(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    sMsgWhisperResult r{};
    if (!body.Read(0, &r)) return;
    char name[sizeof r.szName + 1];
    body.Text(2, sizeof r.szName, name, sizeof name);
    SI32 textNumber = 0;
    // Failure is the preset sound; only result 1 replaces it.
    const char* sound = "SOUND_EFFECT_FAILURE";
    switch (r.siResult) {
        case 1:
            textNumber = 902;
            sound = "SOUND_EFFECT_SUCCESS";
            break;
        case -1:
            textNumber = 903;
            break;
        case 0:
            textNumber = 904;
            break;
        case -2:
            // This result is told by the client's whisper code itself, so it returns before the
            // chat line and the sound.
            client->WhisperPartnerGone(r.siPartner);
            return;
        default:
            // An unknown result is reported and then dropped, because there is no text number for
            // it.
            ReportError("fdsf83jf", "fds83jf:%d", r.siResult);
            return;
    }
    char text[256];
    // The sound below does not depend on this: it is played even when the line could not be made.
    if (FormatDataText(text, sizeof text, GetTxtFromMgr(textNumber), {static_cast<const char*>(name)}))
        client->PostChatLine(text);
    PlaySound(client, sound);
}

// A shut-down notice sends the client back to the front server; any other is shown with its
// sender and time.
void OnAdminNotice(cltClient* client, const UI8* msg) {
    // Played before the body is read, so the player hears it for a shut-down notice too.
    PlaySound(client, "SOUND_EFFECT_NOTICEADMIN");
    sMsgAdminNotice n{};
    const MsgView body(msg);
    if (!body.Read(0, &n)) return;
    if (n.siShutDown) {
        // The state changes before the box is opened. The notice's address and time are not used
        // on this path.
        client->clUserState.exchange(cltClient::USERSTATE_FRONT_CONNECTING);
        OpenNoticeBox(client, 2);
        return;
    }
    char address[64];
    body.Text(0, sizeof n.szAddress, address, sizeof address);
    // The operator's own address is replaced by text 834 and so is not shown to the player. An
    // empty operator address is ruled out first, otherwise a notice with an empty sender would
    // match it.
    if (!client->strOperatorAddress.empty() && client->strOperatorAddress == address)
        CopyStringN(address, GetTxtFromMgr(834), sizeof address);
    char text[1024];
    const platform::SYSTEMTIME& t = n.clSendTime;
    if (!FormatDataText(text, sizeof text, GetTxtFromMgr(835),
                        {static_cast<const char*>(address), SI32{t.wYear}, SI32{t.wMonth}, SI32{t.wDay}, SI32{t.wHour},
                         SI32{t.wMinute}, SI32{t.wSecond}}))
        return;
    ShowPrint(client, DLG_ERRORPRINT1, GetTxtFromMgr(836), text);
}

void OnOpenWebPage(cltClient*, const UI8* msg) {
    char address[1024];
    MsgView(msg).Text(0, sizeof address, address, sizeof address);
    // An empty address is dropped without a log entry; one that is filled but is no web address is
    // logged below.
    if (!address[0]) return;
    // only web addresses: the server's text never starts a program or opens a file
    if (!platform::IsWebUrl(address)) {
        cltClientMsgReports::Log("OpenWebPage", "not a web address: dropped");
        return;
    }
    platform::GetUrlOpener().Open(address);
}

// A named line: "[name]text" over the heads; the name's length must fit its 20-byte area.
// A named line over the game screen is yellow (0x00BBGGRR).
constexpr UI32 kNamedLineYellow = 0xFFFF;

void OnNamedLine(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    // The text follows the name without a gap, so this length also sets where the text starts.
    // With length 3, "BobHi" is shown as "[Bob]Hi".
    const SI32 length = body.Get<SI32>(4);
    if (length < 0 || length > kMaxNameLength) return;
    char name[kMaxNameLength + 1] = {};
    body.Copy(kNamedLineTextAt, name, static_cast<UI32>(length));
    char text[100];
    body.Text(kNamedLineTextAt + static_cast<UI32>(length), sizeof text - 1, text, sizeof text);
    char line[256];
    // The longest line is 19 bytes of name, 99 of text and two brackets, 120 in all, so 256 bytes
    // never cut it.
    std::snprintf(line, sizeof line, "[%s]%s", name, text);
    if (cltScreenMsg* head = MainManager<cltScreenMsg>(client)) head->SetMsg(line, nullptr, kNamedLineYellow, 0);
    // the chat window takes it too when asked, once the status bar is up
    if (body.Get<UI8>(8) == 0 || !client->GetDialog(DLG_STATUSBAR)) return;
    if (auto* chat = client->GetDialogAs<CNChatDlg>(DLG_CHAT)) chat->AddNotice(name, text);
}

void OnNotice1618(cltClient* client, const UI8* msg) {
    // Only the value 0 brings up the notice; any other value is ignored without a sign.
    if (MsgView(msg).Get<SI16>(0) == 0) ShowNotifyText(*client, 1618, GetTxtFromMgr(7202));
}
void OnNotice830(cltClient* client, const UI8*) { ShowNotifyText(*client, 830, GetTxtFromMgr(831)); }
void OnNotice832(cltClient* client, const UI8*) { ShowNotifyText(*client, 832, GetTxtFromMgr(833)); }
void OnNotice6862(cltClient* client, const UI8* msg) {
    // Value 1 picks text 6865, every other value 6866.
    ShowNotifyText(*client, 6862, GetTxtFromMgr(MsgView(msg).Get<SI32>(0) == 1 ? 6865 : 6866));
}


// The information window (150) with a title and a text.
void ShowErrorPrint(cltClient* client, SI32 titleText, const char* text) {
    ShowPrint(client, DLG_ERRORPRINT, GetTxtFromMgr(titleText), text);
}

void OnInfoPrint(cltClient* client, const UI8* msg) {
    if (client->IsWatchMode()) return;
    const MsgView body(msg);
    char a[33], b[21], c[21], d[256], text[1024];
    // Four texts lie back to back at 0, 32, 52 and 72. The last one runs to the end of the
    // message, which is why the row below asks for 72 bytes and no more.
    body.Text(0, 32, a, sizeof a);
    body.Text(32, 20, b, sizeof b);
    body.Text(52, 20, c, sizeof c);
    body.Text(72, sizeof d - 1, d, sizeof d);
    if (FormatDataText(text, sizeof text, GetTxtFromMgr(888),
                       {static_cast<const char*>(a), static_cast<const char*>(b), static_cast<const char*>(c),
                        static_cast<const char*>(d)}))
        ShowErrorPrint(client, 887, text);
}

void OnEventNotice(cltClient* client, const UI8* msg) {
    PlaySound(client, "SOUND_EFFECT_EVENTNOTICE");
    const MsgView body(msg);
    char title[33], text[1024];
    body.Text(0, 32, title, sizeof title);
    body.Text(32, sizeof text - 1, text, sizeof text);
    // the dialog may overwrite the name buffer it is given
    char name[32] = {};
    CopyStringN(name, title, sizeof name);
    if (auto* notice = client->OpenDialogAs<CNEventNoticeDlg>(DLG_EVENTNOTICE)) notice->Show(name, sizeof name, text);
}

// A line over a speaker's head only, unless the player turned head chat off.
void OnHeadChat(cltClient* client, const UI8* msg) {
    // The setting is true when the player does not want these lines, the reverse of what its name
    // suggests.
    if (g_clClientSettings.bHeadChatNotice) return;
    const MsgView body(msg);
    cltCharClient* speaker = CharOfUnique(client, body.Get<SI16>(0));
    if (!speaker) return;
    char text[CHAT_TEXT_AREA];
    body.Text(4, sizeof text - 1, text, sizeof text);
    client->SetCharBalloon(speaker, text, true, 1);
}

// The answer to a whisper request: accepted opens the talk, else the partner's window (or a
// notice) says it was refused.
void OnWhisperRequest(cltClient* client, const UI8* msg) {
    if (client->IsWatchMode()) return;
    const MsgView body(msg);
    const SI32 partner = body.Get<SI16>(0);
    char name[21];
    body.Text(8, 20, name, sizeof name);
    // Accepted: the player's client now asks for the talk with the partner's number alone, and the
    // name read above is not needed.
    if (body.Get<UI8>(28)) {
        client->SendWhisperRequestToID(partner, nullptr);
        return;
    }
    char text[255];
    if (!FormatDataText(text, sizeof text, GetTxtFromMgr(5747), {static_cast<const char*>(name)})) return;
    // The call tells whether the partner's window took the line. If it did not, the same text is
    // shown as notice 5753, so the refusal is not lost.
    if (!client->AddWhisperPartnerLine(partner, text)) ShowNotifyText(*client, 5753, text);
}

void OnKindNotice(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    const auto* kinds = MainManager<cltKindInfoSet>(client);
    const char* name = kinds ? kinds->GetName(body.Get<SI16>(0)) : nullptr;
    // A missing table, an unknown kind and a kind without a name all end here, so no line with a
    // gap in it is posted.
    if (!name || !name[0]) return;
    char text[256];
    if (FormatDataText(text, sizeof text, GetTxtFromMgr(914), {name, body.Get<SI32>(4)})) client->PostChatLine(text);
}

void OnEventLine(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    char text[256];
    if (FormatDataText(text, sizeof text, GetTxtFromMgr(3286), {body.Get<SI32>(0), body.Get<SI32>(4)}))
        if (cltScreenMsg* head = MainManager<cltScreenMsg>(client)) head->SetTextH(text);
}

void OnNoticeBoxName(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    char name[21];
    body.Text(4, 20, name, sizeof name);
    // The requester's number and name are put into the box before notice 14 is opened; the other
    // way round the notice would come up without them.
    if (auto* box = client->OpenDialogAs<CNNoticeBoxDlg>(DLG_NOTICEBOX)) box->SetRequester(body.Get<SI32>(0), name);
    OpenNoticeBox(client, 14);
}

void OnMemberAchievement(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    char name[21];
    body.Text(0, 20, name, sizeof name);
    // The numbers go on untouched, three of 32 bits and one of 16; their meaning is the chat
    // window's affair. Without that window the notice is dropped.
    if (auto* chat = client->GetDialogAs<CNChatDlg>(DLG_CHAT))
        chat->AddLevelNotice(name, body.Get<SI32>(20), body.Get<SI32>(24), body.Get<SI32>(28), body.Get<UI16>(32));
}

// The last number of a row is where the fixed part of the body ends: OnWhisperRequest reads a byte
// at 28, so its row says 29. Texts of open length come after it and are not counted. Whoever moves
// an offset in a handler must change its row too.
constexpr sClientHandlerRow kRows[] = {
    {GAMEMSG_RESPONSE_NAMED_LINE, "GAMEMSG_RESPONSE_NAMED_LINE", &OnNamedLine, kNamedLineTextAt},
    {GAMEMSG_RESPONSE_ADMIN_NOTICE, "GAMEMSG_RESPONSE_ADMIN_NOTICE", &OnAdminNotice, sizeof(sMsgAdminNotice)},
    {GAMEMSG_RESPONSE_CHAT, "GAMEMSG_RESPONSE_CHAT", &OnChat, offsetof(sMsgChat, szText)},
    {GAMEMSG_RESPONSE_WHISPER_RESULT, "GAMEMSG_RESPONSE_WHISPER_RESULT", &OnWhisperResult, sizeof(sMsgWhisperResult)},
    {GAMEMSG_RESPONSE_WHISPER, "GAMEMSG_RESPONSE_WHISPER", &OnWhisper, sizeof(sMsgWhisperHead)},
    {GAMEMSG_RESPONSE_HORSEFULL, "GAMEMSG_RESPONSE_HORSEFULL", &OnNotice1618, 2},
    {GAMEMSG_RESPONSE_NOTICE_830, "GAMEMSG_RESPONSE_NOTICE_830", &OnNotice830, 0},
    {GAMEMSG_RESPONSE_NOTICE_832, "GAMEMSG_RESPONSE_NOTICE_832", &OnNotice832, 0},
    {GAMEMSG_RESPONSE_OPEN_WEBPAGE, "GAMEMSG_RESPONSE_OPEN_WEBPAGE", &OnOpenWebPage, 0},
    {GAMEMSG_RESPONSE_NOTICE_6862, "GAMEMSG_RESPONSE_NOTICE_6862", &OnNotice6862, 4},
    {GAMEMSG_RESPONSE_INFO_PRINT, "GAMEMSG_RESPONSE_INFO_PRINT", &OnInfoPrint, 72},
    {GAMEMSG_RESPONSE_EVENT_NOTICE, "GAMEMSG_RESPONSE_EVENT_NOTICE", &OnEventNotice, 32},
    {GAMEMSG_RESPONSE_HEADCHAT, "GAMEMSG_RESPONSE_HEADCHAT", &OnHeadChat, 4},
    {GAMEMSG_RESPONSE_WHISPER_REQUEST, "GAMEMSG_RESPONSE_WHISPER_REQUEST", &OnWhisperRequest, 29},
    {GAMEMSG_RESPONSE_KIND_NOTICE, "GAMEMSG_RESPONSE_KIND_NOTICE", &OnKindNotice, 8},
    {GAMEMSG_RESPONSE_EVENT_LINE, "GAMEMSG_RESPONSE_EVENT_LINE", &OnEventLine, 8},
    {GAMEMSG_RESPONSE_NOTICEBOX_NAME, "GAMEMSG_RESPONSE_NOTICEBOX_NAME", &OnNoticeBoxName, 24},
    {GAMEMSG_RESPONSE_MEMBER_ACHIEVEMENT, "GAMEMSG_RESPONSE_MEMBER_ACHIEVEMENT", &OnMemberAchievement, 34},
};

}  // namespace

ClientHandlerRows ChatHandlerRows() { return kRows; }
