/*
 * Turns the server's messages about the timed server event, duels, the PVP league and mutes into
 * dialog updates, notices and changes to the player's character. The table at the end ties a
 * message number to its handler and a body size, and EventHandlerRows hands that table out. A
 * handler reads its fields through MsgView and looks up managers, characters and dialogs through
 * the client on every call, so no state is kept here between messages. What must last goes to the
 * event managers, the characters or the dialogs. Duel state builds up over several messages: the
 * countdown and start set clocks, opponent and marker on a character, and the result clears them.
 */
#include "handlers/EventHandlers.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "NLib/NTimeUtil.h"
#include "client/TradeDialogRoutines.h"
#include "client/cltClient.h"
#include "client/dialogtable/CommandFaces.h"
#include "client/dialogtable/NoticeFaces.h"
#include "client/input/WorldInputFaces.h"
#include "client/net/TypedRequests.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltScreenMsg.h"
#include "common/logic/StandInManagers.h"
#include "common/protocol/Msg8100EventTime.h"
#include "common/protocol/Msg8100PVPDuel.h"
#include "common/protocol/Msg8100ServerEvent.h"
#include "common/protocol/Msg8100ServerEventBodies.h"
#include "common/protocol/MsgView.h"
#include "common/systems/cltEventTimeManager.h"
#include "interface/CInterfaceMgr.h"
#include "platform/CodePage.h"
#include "dialogs/entry/options/CNSoundOnOffDlg.h"
#include "dialogs/mall/events/CNPVPLeagueDlg.h"
#include "dialogs/menus/notices/CNNoticeBoxDlg.h"
#include "dialogs/quest/events/CNServerEventBonusDlg.h"
#include "dialogs/quest/events/CNServerEventIndunInfoDlg.h"
#include "dialogs/quest/events/CNServerEventQuestDlg.h"
#include "dialogs/quest/events/CNServerEventRankDlg.h"
#include "handlers/HandlerDialogs.h"
#include "common/records/DialogIndexQuest.h"
#include "client/frame/ClientFrame.h"

namespace {

constexpr SI32 kDuelRequestBox = 32;
constexpr SI32 kDuelRequestSeconds = 10;
constexpr SI32 kDuelNoticeTitle = 428;
constexpr UI32 kDuelHeadColour = 0xFFFF;
constexpr SI32 kDuelDoorValue = 11;  // the countdown's first value that also sets the league state
constexpr SI32 kClearedFeast = 5;
constexpr SI64 kTicksPerMinute = 600000000;  // 100-ns units
// The limit counts the terminator, so the joined names take at most 2047 characters.
constexpr size_t kMuteListText = 2048;

// The rank lists' offsets in the rank record.
constexpr UI32 kServerRankAt = 0;
// The offsets leave 160 bytes for each server list: 0 to 159 for the first and 160 to 319 for the
// daily one. A list that grows past that would run into the next, so the offsets must move with
// the sizes.
constexpr UI32 kDailyRankAt = 160;
constexpr UI32 kPersonalRankAt = 320;

cltCharManager* Chars(cltClient* client) { return MainManager<cltCharManager>(client); }
// Null while there is no character manager. Callers test the result, since messages can come
// before the player's character exists.
cltCharClient* Me(cltClient* client) {
    cltCharManager* cm = Chars(client);
    return cm ? cm->GetCharClient(PLAYER_CHAR_ID) : nullptr;
}
// The character of a char unique on this client (the own unique meaning id 1); null when absent.
cltCharClient* Resolve(cltClient* client, SI32 unique) {
    cltCharManager* cm = Chars(client);
    if (!cm) return nullptr;
    // The own unique is mapped straight to PLAYER_CHAR_ID; only other characters are searched by
    // unique.
    const SI32 id = client->IsMyId(unique) ? PLAYER_CHAR_ID : cm->CharIdFromUnique(unique);
    // The id is checked before the lookup, so an unknown unique gives null and not some other
    // character.
    if (id < 1 || !cm->IsValidCharId(id)) return nullptr;
    return cm->GetCharClient(id);
}

// Server-event messages wait until the player has entered the game.
bool BeforeGame(cltClient* client) { return client->GetDialog(DLG_SELECTCHAR) != nullptr; }

void PlaySound(cltClient* client, const char* name) { client->PlaySoundEffect(client->GetUniqueFromHash(name), 0, 0); }

// A text number with its tokens replaced in turn.
std::string Filled(SI32 textNumber, std::initializer_list<std::pair<const char*, std::string>> tokens) {
    // The replacement writes into the text it is given, so the text manager's string is copied to
    // a local buffer first and stays unchanged for its next use.
    char text[kTokenTextSize] = {};
    platform::CopyText(text, sizeof text, GetTxtFromMgr(textNumber));
    for (const auto& [token, value] : tokens) ReplaceAllTokens(text, token, value.c_str());
    return text;
}

// ---- the server event ----

// 8101: while the event runs the rank dialog takes the record with the servers' names and the step
// is kept; while its reward runs the step is 0 and the event manager keeps the record.
void OnRankInfo(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltEventTimeManager* events = MainManager<cltEventTimeManager>(client);
    if (!events) return;
    platform::SYSTEMTIME now{};
    // The event periods are compared with the server's time, so the local clock plays no part in
    // which branch runs.
    client->GetServerTime(&now);
    cltServerEventRankInfo info;
    body.Read(0, &info);
    cltServerEventManager* manager = MainManager<cltServerEventManager>(client);
    if (events->IsEventTime("server_event", &now)) {
        // Only the running event waits for the game to be entered, because it opens a dialog. The
        // reward branch just stores the record and may run earlier.
        if (BeforeGame(client)) return;
        // The loop goes through pointers to the two arrays inside the local record, so the names
        // are written into the copy that the dialog receives below. Each name is looked up from
        // the entry's edition number and replaces whatever text the message had.
        for (auto* list : {info.clServerRank, info.clServerDailyRank})
            for (SI32 i = 0; i < SERVEREVENT_SERVER_ENTRIES; ++i)
                platform::CopyText(list[i].szName, sizeof list[i].szName, client->GetKindTextByArea(list[i].siEdition));
        if (auto* rank = client->OpenDialogAs<CNServerEventRankDlg>(DLG_SERVEREVENTRANK))
            rank->SetRankInfo(info);
        if (manager) manager->SetState(body.Get<UI16>(msg8101::kStep));
    } else if (events->IsEventTime("server_event_reward", &now)) {
        if (!manager) return;
        // Step 0 takes the place of the step kept while the event ran; the step in this message is
        // not read here.
        manager->SetState(0);
        manager->SetRankInfo(info);
    }
}

// 8102, 8103, 8104: one list into the rank dialog's record, the names as they came.
void RankList(cltClient* client, const UI8* msg, UI32 offset, UI32 size) {
    // The body is handed on with the size given by the caller. That size is the same constant as
    // in the handler's row of kRows, so the two must change together.
    if (auto* rank = client->OpenDialogAs<CNServerEventRankDlg>(DLG_SERVEREVENTRANK))
        rank->SetRankList(offset, MsgView(msg).Body(), size);
}
void OnServerRank(cltClient* client, const UI8* msg) {
    RankList(client, msg, kServerRankAt, SERVEREVENT_SERVER_RANK_SIZE);
}
void OnServerDailyRank(cltClient* client, const UI8* msg) {
    RankList(client, msg, kDailyRankAt, SERVEREVENT_SERVER_RANK_SIZE);
}
void OnPersonalRank(cltClient* client, const UI8* msg) {
    RankList(client, msg, kPersonalRankAt, SERVEREVENT_PERSONAL_RANK_SIZE);
}

// 8106.
void OnBonus(cltClient* client, const UI8* msg) {
    if (BeforeGame(client)) return;
    SI16 numbers[msg8106::kNumbers] = {};
    MsgView(msg).Copy(0, numbers, sizeof numbers);
    if (auto* bonus = client->OpenDialogAs<CNServerEventBonusDlg>(DLG_SERVEREVENTBONUS)) bonus->ShowNumbers(numbers);
}

// 8108: a count of words outside 0..15 leaves the dialog as it was.
void OnQuestInfo(cltClient* client, const UI8* msg) {
    if (BeforeGame(client)) return;
    const MsgView body(msg);
    auto* quest = client->OpenDialogAs<CNServerEventQuestDlg>(DLG_SERVEREVENTQUEST);
    const SI16 count = body.Get<SI16>(msg8108::kWordCount);
    // The count is tested before anything is filled because SetQuest receives it together with the
    // raw word data.
    if (!quest || count < 0 || count > msg8108::kMaxWords) return;
    sServerEventQuestRecord record{};
    body.Read(0, &record);
    // The words are not copied here: the dialog gets a pointer into the message and the number of
    // bytes that follow kWords, which is the bound for its reading.
    quest->SetQuest(record, count, body.Get<SI32>(msg8108::kReached), body.Body() + msg8108::kWords,
                    body.Size() - msg8108::kWords);
}

// 8109: without the quest dialog the client asks for the quest again.
void OnQuestProgress(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    // The progress in this message is dropped when there is no window to show it. OnQuestInfo
    // opens the window and sets the reached value as well, so the answer to the request makes up
    // for it.
    if (!client->GetDialog(DLG_SERVEREVENTQUEST)) {
        cltCharClient* me = Me(client);
        if (!me) return;
        const UI8 zero = 0;
        cltMsg ask = RequestMsg<GAMEMSG_REQUEST_SERVEREVENT_QUESTINFO>(zero);
        me->SendNetMsg(ask);
        return;
    }
    if (auto* quest = client->GetDialogAs<CNServerEventQuestDlg>(DLG_SERVEREVENTQUEST))
        quest->SetProgress(body.Get<SI32>(msg8109::kMinutes), body.Get<SI32>(msg8109::kReached));
}

// 8110: a word found, the quest given up or cleared; only while the quest dialog exists.
void OnQuestState(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    const SI16 state = body.Get<SI16>(msg8110::kState);
    // Without the quest window nothing happens at all, not even the clearing effect.
    if (state < 1 || state > msg8110::kCleared || !client->GetDialog(DLG_SERVEREVENTQUEST)) return;
    // Clearing is handled first because it needs neither the quest's words nor the bonus window;
    // it closes the one and must not open the other.
    if (state == msg8110::kCleared) {
        client->CloseDialog(DLG_SERVEREVENTQUEST);
        if (cltScreenObjects* screen = client->GetScreenObjects()) screen->clFeastEffects.Start(kClearedFeast);
        return;
    }
    // The range check above lets through any value from 1 to kCleared. Those without a meaning
    // here stop before the bonus window is opened.
    if (state != msg8110::kFound && state != msg8110::kGivenUp) return;
    auto* quest = client->GetDialogAs<CNServerEventQuestDlg>(DLG_SERVEREVENTQUEST);
    if (!quest) return;
    auto* bonus = client->OpenDialogAs<CNServerEventBonusDlg>(DLG_SERVEREVENTBONUS);
    // Giving up shows a message and plays a sound but leaves the quest window open; only clearing
    // closes it in this handler.
    if (state == msg8110::kGivenUp) {
        if (bonus) bonus->ShowMessage(GetTxtFromMgr(8514));
        PlaySound(client, "SOUND_EFFECT_DAILYQUEST_GIVEUP");
        return;
    }
    const UI16 index = body.Get<UI16>(msg8110::kWord);
    const char* word = quest->GetWord(index);
    char text[kTokenTextSize] = {};
    platform::CopyText(text, sizeof text, GetTxtFromMgr(8513));
    // When the word is missing or empty, the token goes together with its brackets and the space
    // after it, so no empty "[] " is left. A text such as "[#word#] found" then reads "found".
    if (word && *word) ReplaceAllTokens(text, "#word#", word);
    else ReplaceAllTokens(text, "[#word#] ", "");
    if (bonus) bonus->ShowMessage(text);
    PlaySound(client, "SOUND_EFFECT_BGM_GAME_START");
    quest->MarkWord(index);
}

// 8112: the stage kept as 0..3 and the four lines filled.
void OnIndunInfo(cltClient* client, const UI8* msg) {
    sMsgServerEventIndunInfo info{};
    // A body may end before the struct does, as the row's size reaches only to uiReserved28. The
    // copy takes no more than what arrived, and the rest stays zero from the initialisation.
    MsgView(msg).Copy(0, &info, std::min<UI32>(MsgView(msg).Size(), sizeof info));
    auto* dialog = client->OpenDialogAs<CNServerEventIndunInfoDlg>(DLG_SERVEREVENTINDUNINFO);
    if (!dialog) return;
    // The values 1 to 4 become 0 to 3, so 3 gives stage 2. Anything else, such as 0 or 9, falls
    // back to stage 0.
    const SI32 stage = info.siServerValue >= 1 && info.siServerValue <= 4 ? info.siServerValue - 1 : 0;
    // The time left is divided by 1000 with the remainder dropped: 125900 is shown as 125.
    const std::string time =
        Filled(8543, {{"#remaintime#", std::to_string(static_cast<UI32>(info.siTimeLeft) / 1000u)}});
    const std::string monsters = Filled(8544, {{"#remainmonster#", std::to_string(info.siMonstersLeft)}});
    const std::string score = Filled(8545, {{"#score#", std::to_string(info.GetScore64())}});
    const std::string indun = Filled(8546, {{"#indunscore#", std::to_string(info.siScore)}});
    // These pointers lead into the four strings above, which must live until SetInfo has returned.
    const char* const lines[4] = {time.c_str(), monsters.c_str(), score.c_str(), indun.c_str()};
    dialog->SetInfo(stage, info.siWave, lines);
}

// Takes a message that needs no action. Its rows state size 0 because the body is not read.
void OnIgnored(cltClient*, const UI8*) {}

// 8125: the named event's use flag.
void OnEventEnable(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltEventTimeManager* events = MainManager<cltEventTimeManager>(client);
    if (!events) return;
    char name[sEventTimeInfo::kNameSize] = {};
    body.Text(0, sizeof name, name, sizeof name);
    // A name that the manager does not find changes nothing; no entry is added for it.
    if (sEventTimeInfo* event = events->GetEvent(name)) event->uiUse = body.Get<UI8>(offsetof(sMsgEventEnable, uiUse));
}

// ---- duels ----

void DuelRequest(cltClient* client, const sMsgPVPDuel& duel) {
    cltCharClient* requester = Resolve(client, duel.siValue1);
    // If the requester is not present on this client, the request is dropped without an answer.
    if (!requester || !Me(client)) return;
    // The refusal setting is read from the options dialog itself. While that dialog does not
    // exist, the request counts as not refused and the box is shown.
    const auto* options = client->GetDialogAs<CNSoundOnOffDlg>(DLG_SOUNDONOFF);
    if (options && options->IsDuelRefused()) {
        // The refusal goes out at once with the requester's unique, and the player sees no box.
        sMsgPVPStep answer{};
        answer.siStep = PVPDUEL_REFUSE;
        answer.siValue = duel.siValue1;
        SendRequest<GAMEMSG_REQUEST_PVP_STEP>(*client, answer);
        return;
    }
    auto* box = client->OpenDialogAs<CNNoticeBoxDlg>(DLG_NOTICEBOX);
    if (!box) return;
    // The name field may be filled to its last byte with no terminator. The buffer is one byte
    // longer and zeroed, so the copied name always ends.
    char name[sizeof duel.szName + 1] = {};
    std::memcpy(name, duel.szName, sizeof duel.szName);
    box->Open(kDuelRequestBox);
    // The box carries the requester's unique, the same value that the refusal above sends back.
    box->SetTargetId(duel.siValue1);
    box->SetText(Filled(9570, {{"#requestname#", name}}).c_str());
    box->SetAutoClose(kDuelRequestSeconds);
}

// Kind 3: the own character's result, or another character's duel over.
void DuelResult(cltClient* client, const sMsgPVPDuel& duel) {
    cltCharClient* c = Resolve(client, duel.siValue2);
    if (!c) return;
    // For another character only the opponent is cleared; the result flags, clocks and marker
    // below are touched just for the player's own character.
    if (c != Me(client)) {
        c->siPVPOpponent = 0;
        return;
    }
    // The index into uiPVPResult is 0 for a win, 1 for a loss and 2 for a draw. Any other result
    // returns before a field is changed, so the opponent and the wait clock stay as they were.
    SI32 flag = 0;
    switch (duel.siValue1) {
        case PVPDUEL_WIN: flag = 0; break;
        case PVPDUEL_LOSE: flag = 1; break;
        case PVPDUEL_DRAW: flag = 2; break;
        default: return;
    }
    c->clState.uiPVPResult[flag] = 1;
    c->siPVPOpponent = 0;
    // Ends what the countdown messages set up: the wait clock and the marker are cleared, and the
    // result clock starts from the current time.
    c->clState.uiPVPWaitClock = 0;
    c->SetPVPMarker(0);
    c->clState.uiPVPResultClock = client->CurrentClock;
}

// 8139, by kind.
void OnDuel(cltClient* client, const UI8* msg) {
    sMsgPVPDuel duel;
    const MsgView body(msg);
    // Only a request uses the name, so the row's size stops before szName. The copy is held to
    // both the body and the struct.
    body.Copy(0, &duel, std::min<UI32>(body.Size(), sizeof duel));
    switch (duel.siKind) {
        case PVPDUEL_REQUEST: DuelRequest(client, duel); break;
        case PVPDUEL_START:
            // siValue2 names the character that starts and siValue1 the opponent, so this can also
            // set the state of another character in view.
            if (cltCharClient* c = Resolve(client, duel.siValue2)) {
                c->clState.uiPVPCountdown = 0;
                c->clState.uiPVPStartClock = client->CurrentClock;
                // The opponent is kept in 16 bits, the low half of the value: 0x00010005 is stored
                // as 5.
                c->siPVPOpponent = static_cast<SI16>(duel.siValue1 & 0xFFFF);
                c->SetNeedRefresh(1);
            }
            break;
        case 2: ShowNotifyText(*client, kDuelNoticeTitle, GetTxtFromMgr(9571)); break;
        case PVPDUEL_RESULT: DuelResult(client, duel); break;
        case PVPDUEL_COUNTDOWN:
            // Every countdown message sets the wait clock anew and raises the countdown flag,
            // which the start message lowers again. The marker is set only at the value
            // kDuelDoorValue, from the low 16 bits of siValue2.
            if (cltCharClient* me = Me(client)) {
                me->clState.uiPVPWaitClock = client->CurrentClock;
                me->clState.uiPVPCountdown = 1;
                if (duel.siValue1 == kDuelDoorValue) me->SetPVPMarker(static_cast<SI16>(duel.siValue2 & 0xFFFF));
            }
            break;
        case 8: ShowNotifyText(*client, kDuelNoticeTitle, GetTxtFromMgr(9576)); break;
        case 9:
            // This kind is shown as a screen message, while kinds 2, 8 and 10 raise a notice.
            if (cltScreenMsg* head = MainManager<cltScreenMsg>(client)) head->SetMsg(GetTxtFromMgr(9663), nullptr, kDuelHeadColour, 0);
            break;
        case 10: ShowNotifyText(*client, 9581, GetTxtFromMgr(9727)); break;
        default: break;
    }
}

// ---- the PVP league ----

void OnPVPLeagueInfo(cltClient* client, const UI8* msg) {
    sPVPLeagueInfo info;
    cltCharClient* me = Me(client);
    // The league info is replaced only when the whole record could be read; otherwise the
    // character keeps the old one.
    if (me && MsgView(msg).Read(0, &info)) me->SetPVPLeagueInfo(info);
}

void OnPVPLeagueGrade(cltClient* client, const UI8* msg) {
    // The raw grade value is stored. It becomes the displayed grade only in OnPVPLeagueDialog,
    // through PVPLeagueGradeShown.
    if (cltCharClient* me = Me(client)) me->SetPVPGrade(MsgView(msg).Get<UI16>(0));
}

// The name may fill its field without a terminator, so the length search is bounded by the field's
// size.
std::string EntryName(const sPVPLeagueEntry& e) { return std::string(e.szName, strnlen(e.szName, sizeof e.szName)); }
std::string Counts(SI32 wins, SI32 draws, SI32 losses) {
    // Three numbers of up to 11 characters, two slashes and the terminator need 36 bytes, so 48
    // always suffice. The order is wins, draws, losses, as in 12/3/5.
    char text[48];
    std::snprintf(text, sizeof text, "%d/%d/%d", wins, draws, losses);
    return text;
}
const char* ResultText(SI8 result) {
    switch (result) {
        case 1: return GetTxtFromMgr(6487);
        case 2: return GetTxtFromMgr(6488);
        case 3: return GetTxtFromMgr(9603);
        default: return "";
    }
}

// 8142: the lines and both lists, while the dialog and the player's own character exist.
void OnPVPLeagueDialog(cltClient* client, const UI8* msg) {
    auto* dialog = client->GetDialogAs<CNPVPLeagueDlg>(DLG_PVPLEAGUE);
    cltCharClient* me = Me(client);
    if (!dialog || !me) return;
    sMsgPVPLeagueDialog d;
    MsgView(msg).Read(0, &d);
    // PVPLeagueWinRate takes the losses before the draws, unlike the order in the text and in
    // Counts. Swapped arguments would compile and still give the same sum, so the order is easy to
    // miss.
    const std::string score =
        Filled(9604, {{"#win#", std::to_string(d.siWins)},
                      {"#draw#", std::to_string(d.siDraws)},
                      {"#lose#", std::to_string(d.siLosses)},
                      {"#pov#", std::to_string(PVPLeagueWinRate(d.siWins, d.siLosses, d.siDraws))}});
    // The grade comes from the player's character, where OnPVPLeagueGrade put it, and only the
    // group from this message.
    const std::string grade = Filled(9605, {{"#grade#", std::to_string(PVPLeagueGradeShown(me->GetPVPGrade()))},
                                            {"#group#", std::to_string(d.siGroup)}});
    dialog->SetLines(score.c_str(), grade.c_str());
    // Builds one row of five columns for either list; only the last column differs and is passed
    // in. The strings are held in locals because AddRow receives bare pointers to them.
    auto row = [dialog](SI32 list, const sPVPLeagueEntry& e, const std::string& last) {
        const std::string name = EntryName(e), number = std::to_string(e.siNumber),
                          shown = std::to_string(PVPLeagueGradeShown(e.siGrade)),
                          counts = Counts(e.siWins, e.siDraws, e.siLosses);
        const char* const columns[5] = {name.c_str(), number.c_str(), shown.c_str(), counts.c_str(), last.c_str()};
        dialog->AddRow(list, columns);
    };
    // An entry whose number is 0 or less is an empty place and gets no row. List 0 ends with the
    // result text, list 1 with the win rate.
    for (const sPVPLeagueEntry& e : d.clLatest)
        if (e.siNumber > 0) row(0, e, ResultText(e.siResult));
    for (const sPVPLeagueEntry& e : d.clTop)
        if (e.siNumber > 0) row(1, e, std::to_string(PVPLeagueWinRate(e.siWins, e.siLosses, e.siDraws)));
}

// ---- mutes ----

// 8164: the GM is told the name and the minutes; the muted player keeps the end and is told.
void OnMute(cltClient* client, const UI8* msg) {
    cltCharClient* me = Me(client);
    if (!me) return;
    sMsgMute mute;
    const MsgView body(msg);
    body.Copy(0, &mute, msg8164::kSize);
    char name[sizeof mute.szName + 1] = {};
    std::memcpy(name, mute.szName, sizeof mute.szName);
    platform::SYSTEMTIME now{};
    client->GetServerTime(&now);
    // The difference is in 100-ns units and the division drops the remainder: 90 seconds are
    // 900000000 units and give 1 minute. For a cancelled mute the number is worked out too, but
    // its texts do not show it.
    const std::string minutes = std::to_string(GetTimeDiff(&mute.clEnd, &now) / kTicksPerMinute);
    if (mute.uiToGM == 1) {
        char text[kTokenTextSize] = {};
        // An end with year 0 means that the mute is cancelled. That text has no minute token, so
        // the second replacement below finds nothing in it.
        platform::CopyText(text, sizeof text,
                           mute.clEnd.wYear != 0 ? "#charname# is mute during #minute# minutes." : "#charname# is canceled mute ");
        ReplaceAllTokens(text, "#charname#", name);
        ReplaceAllTokens(text, "#minute#", minutes.c_str());
        ShowNotify(client, "MUTE", text);
        // The GM's copy stops here; going on would put the other player's mute on the GM's own
        // character.
        return;
    }
    // The end is stored for a cancelled mute as well, so that the zero date replaces the earlier
    // end.
    me->SetMuteEnd(mute.clEnd);
    if (mute.clEnd.wYear != 0) ShowNotifyText(*client, 5614, Filled(9626, {{"#minute#", minutes}}).c_str());
    else ShowNotifyText(*client, 5614, GetTxtFromMgr(9627));
}

// 8165: the stated count is held to 0..100 names and to the body.
void OnMuteList(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    const SI32 count = body.Count(body.Get<SI16>(offsetof(sMsgMuteList, siCount)), 0, sizeof sMsgMuteList::szName[0],
                                  MUTELIST_NAMES);
    std::string text;
    for (SI32 i = 0; i < count; ++i) {
        char name[sizeof sMsgMuteList::szName[0] + 1] = {};
        body.Text(static_cast<UI32>(i) * sizeof sMsgMuteList::szName[0], sizeof sMsgMuteList::szName[0], name,
                  sizeof name);
        const std::string line = std::string(name) + "\r\n";
        // A name is added whole or not at all. The first line that would bring the text to 2048
        // characters ends the list, and the names after it are left out.
        if (text.size() + line.size() >= kMuteListText) break;
        text += line;
    }
    // the notice window owns the box, as it owns the other boxes the core raises
    if (!client->GetDialog(DLG_NOTIFYMSG)) client->CreateInterface(DLG_NOTIFYMSG, false);
    // Looked up after the possible creation above, since the box needs an owner; if the window
    // still does not exist, no box is raised.
    CDialogBase* owner = client->GetDialog(DLG_NOTIFYMSG);
    if (!owner) return;
    sMsgBox box{};
    box.Set(owner, "MUTELIST", text.c_str(), 0, 0);
    client->PushMsgBox(&box, nullptr, 0);
}

// The last column is a body size. For 8112 and 8139 it stops at the first field that may be
// absent, and those handlers limit their copies to suit. A handler that reads further into the
// body needs a larger size here.
constexpr sClientHandlerRow kRows[] = {
    {GAMEMSG_RESPONSE_SERVEREVENT_RANKINFO, "GAMEMSG_RESPONSE_SERVEREVENT_RANKINFO", &OnRankInfo, msg8101::kSize},
    {GAMEMSG_RESPONSE_SERVEREVENT_SERVERRANK, "GAMEMSG_RESPONSE_SERVEREVENT_SERVERRANK", &OnServerRank,
     SERVEREVENT_SERVER_RANK_SIZE},
    {GAMEMSG_RESPONSE_SERVEREVENT_SERVERDAILYRANK, "GAMEMSG_RESPONSE_SERVEREVENT_SERVERDAILYRANK", &OnServerDailyRank,
     SERVEREVENT_SERVER_RANK_SIZE},
    {GAMEMSG_RESPONSE_SERVEREVENT_PERSONALRANK, "GAMEMSG_RESPONSE_SERVEREVENT_PERSONALRANK", &OnPersonalRank,
     SERVEREVENT_PERSONAL_RANK_SIZE},
    {GAMEMSG_RESPONSE_SERVEREVENT_BONUS, "GAMEMSG_RESPONSE_SERVEREVENT_BONUS", &OnBonus, msg8106::kSize},
    {GAMEMSG_RESPONSE_SERVEREVENT_QUESTINFO, "GAMEMSG_RESPONSE_SERVEREVENT_QUESTINFO", &OnQuestInfo, msg8108::kSize},
    {GAMEMSG_RESPONSE_SERVEREVENT_QUESTPROGRESS, "GAMEMSG_RESPONSE_SERVEREVENT_QUESTPROGRESS", &OnQuestProgress,
     msg8109::kSize},
    {GAMEMSG_RESPONSE_SERVEREVENT_QUESTSTATE, "GAMEMSG_RESPONSE_SERVEREVENT_QUESTSTATE", &OnQuestState, msg8110::kSize},
    {GAMEMSG_RESPONSE_SERVEREVENT_INDUNINFO, "GAMEMSG_RESPONSE_SERVEREVENT_INDUNINFO", &OnIndunInfo,
     offsetof(sMsgServerEventIndunInfo, uiReserved28)},
    {GAMEMSG_RESPONSE_IGNORED8114, "GAMEMSG_RESPONSE_IGNORED8114", &OnIgnored, 0},
    {GAMEMSG_RESPONSE_IGNORED8116, "GAMEMSG_RESPONSE_IGNORED8116", &OnIgnored, 0},
    {GAMEMSG_RESPONSE_EVENTENABLE, "GAMEMSG_RESPONSE_EVENTENABLE", &OnEventEnable, sizeof(sMsgEventEnable)},
    {GAMEMSG_RESPONSE_PVP_DUEL, "GAMEMSG_RESPONSE_PVP_DUEL", &OnDuel, offsetof(sMsgPVPDuel, szName)},
    {GAMEMSG_RESPONSE_PVPLEAGUE_INFO, "GAMEMSG_RESPONSE_PVPLEAGUE_INFO", &OnPVPLeagueInfo, sizeof(sPVPLeagueInfo)},
    {GAMEMSG_RESPONSE_PVPLEAGUE_DIALOG, "GAMEMSG_RESPONSE_PVPLEAGUE_DIALOG", &OnPVPLeagueDialog,
     sizeof(sMsgPVPLeagueDialog)},
    {GAMEMSG_RESPONSE_PVPLEAGUE_GRADE, "GAMEMSG_RESPONSE_PVPLEAGUE_GRADE", &OnPVPLeagueGrade, 2},
    {GAMEMSG_RESPONSE_MUTE, "GAMEMSG_RESPONSE_MUTE", &OnMute, msg8164::kSize},
    {GAMEMSG_RESPONSE_MUTELIST, "GAMEMSG_RESPONSE_MUTELIST", &OnMuteList, sizeof(sMsgMuteList)},
};

}  // namespace

// The sum and the product are formed in 64 bits, so large counts cannot overflow. With 7 wins, 2
// losses and 1 draw, 700 / 10 gives 70. The cap matters when a negative count shrinks the sum: 10
// wins and -5 losses would give 200 and are shown as 100.
SI32 PVPLeagueWinRate(SI32 wins, SI32 losses, SI32 draws) {
    const SI64 sum = static_cast<SI64>(wins) + losses + draws;
    if (wins <= 0 || sum <= 0) return 0;
    return static_cast<SI32>(std::min<SI64>(100, static_cast<SI64>(wins) * 100 / sum));
}

// Only the multiples of 5 from 5 to 45 are grades: 30 gives (50 - 30) / 5 = 4, while 32 and 50
// give 0.
SI32 PVPLeagueGradeShown(SI32 value) {
    if (value < 5 || value > 45 || value % 5 != 0) return 0;
    return (50 - value) / 5;
}

// The table has static storage, so the rows remain valid after the call.
ClientHandlerRows EventHandlerRows() { return kRows; }
