/*
 * Turns the server's quest and event messages into windows, head lines and changes to character
 * data. The table at the end pairs each message with its handler and a body size. Handlers with a
 * struct body copy it into a zeroed struct and return without effect when that read fails. Wording
 * comes from numbered entries of the text manager, with names and counts filled in, and goes to a
 * notify box, a dialog or the screen's head line. The mission and naming handlers also write to
 * the character or its person record; where they show a notice as well, the write comes first, so
 * the data is kept even if nothing can be shown.
 */
#include "handlers/QuestEventHandlers.h"

#include <cstdio>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "client/cltClient.h"
#include "client/input/WorldInputFaces.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltScreenMsg.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg7900EventQuest.h"
#include "common/protocol/Msg8100EventTime.h"
#include "common/protocol/MsgView.h"
#include "common/records/FixedText.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltNamingQuestManager.h"
#include "common/systems/cltQuestManager.h"
#include "dialogs/mall/events/SmallEventDialogs.h"
#include "dialogs/menus/notices/CNNoticeBoxDlg.h"
#include "dialogs/quest/quest/CNQuestNoticeDlg.h"
#include "handlers/HandlerDialogs.h"

namespace {

// Yellow with red in the lowest byte: red and green are both 0xFF and blue is 0.
constexpr UI32 kEventYellow = 0xFFFF;
// Passed to ClearConditionText as a constant, because the quest start handler takes only the
// condition and the reward from its message.
constexpr SI32 kKindbloomQuestType = 21;
constexpr SI32 kMissionBox = 31;
// The one siUnique value for which OnMissionQuestStart opens the box; with other values it only
// stores the quest.
constexpr SI32 kMissionQuestOffered = 1;
constexpr SI32 kConditionHunt = 3;
constexpr SI32 kConditionItem = 4;

// Without a screen message manager the line is dropped silently, so callers need no check of their
// own.
void HeadLine(cltClient* client, const char* text) {
    if (cltScreenMsg* head = MainManager<cltScreenMsg>(client)) head->SetMsg(text, nullptr, kEventYellow, 0);
}

CNQuestNoticeDlg* QuestNotice(cltClient* client) { return client->OpenDialogAs<CNQuestNoticeDlg>(DLG_QUESTNOTICE); }

// Null when there is no character manager; callers must test the result before use.
cltCharClient* OwnChar(cltClient* client) {
    auto* chars = MainManager<cltCharManager>(client);
    return chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
}

// Messages name a character by its unique number, while the manager works with local ids. The id
// is checked before the lookup, so a character this client does not hold gives null.
cltCharClient* CharOfUnique(cltClient* client, SI32 unique) {
    auto* chars = MainManager<cltCharManager>(client);
    if (!chars) return nullptr;
    const SI32 id = chars->CharIdFromUnique(unique);
    return chars->IsValidCharId(id) ? chars->GetCharClient(id) : nullptr;
}

// The result doubles as an index into the three texts: 0 gives 7141, 1 gives 7159 and 2 gives
// 7160. The range check guards the array; for another result the box still opens, with an empty
// text.
void OnKindbloomDonate(cltClient* client, const UI8* msg) {
    const SI32 result = MsgView(msg).Get<SI32>(0);
    const SI32 texts[] = {7141, 7159, 7160};
    ShowNotifyText(*client, 223, result >= 0 && result <= 2 ? GetTxtFromMgr(texts[result]) : "");
}

// Taking the array by reference keeps sizeof out at 256; a plain pointer would give the pointer's
// size. On failure the text becomes empty, so callers can format it without a check.
void RewardText(const cltQuestReward& reward, char (&out)[256]) {
    if (!GetQuestRewardText(reward, out, static_cast<SI16>(sizeof out))) out[0] = 0;
}

// A quest type's clear condition for the player as text; false when none.
bool ClearConditionText(cltClient* client, SI32 questType, const cltQuestClearCondition& cond, char* out, SI16 size) {
    cltQuestManager* quests = MainManager<cltQuestManager>(client);
    cltCharManager* chars = MainManager<cltCharManager>(client);
    cltCharCommon* own = chars && chars->IsValidCharId(PLAYER_CHAR_ID) ? chars->GetChar(PLAYER_CHAR_ID) : nullptr;
    if (!quests || !own) return false;
    // MakeStatusText wants a whole quest record, so a cleared temporary one carries just the
    // condition. The player's stored quests are not touched.
    cltQuestCommonInfo record;
    record.Clear();
    record.clClearCond = cond;
    // Emptied beforehand so that the test for an empty text below is meaningful even if nothing
    // gets written.
    out[0] = 0;
    return quests->MakeStatusText(own, questType, record, out, size) && out[0] != 0;
}

void OnKindbloomQuestStart(cltClient* client, const UI8* msg) {
    sMsgKindbloomQuestStart m{};
    if (!MsgView(msg).Read(0, &m)) return;
    char cond[256];
    // No notice appears without a condition text. A missing reward text does not stop it:
    // RewardText then leaves an empty string for the second placeholder.
    if (!ClearConditionText(client, kKindbloomQuestType, m.clCond, cond, sizeof cond)) return;
    char reward[256];
    RewardText(m.clReward, reward);
    char text[512];
    if (FormatDataText(text, sizeof text, GetTxtFromMgr(7143), {cond, reward})) ShowNotifyText(*client, 7142, text);
}

void OnKindbloomQuestReward(cltClient* client, const UI8* msg) {
    cltQuestReward m{};
    if (!MsgView(msg).Read(0, &m)) return;
    char reward[256];
    RewardText(m, reward);
    char text[512];
    if (FormatDataText(text, sizeof text, GetTxtFromMgr(7149), {reward})) ShowNotifyText(*client, 10152, text);
}

// siKind picks the window and siValue its variant. Kind 3 and kinds outside 1 to 6 do nothing.
void OnAuctionEvent(cltClient* client, const UI8* msg) {
    sMsgAuctionEvent m{};
    if (!MsgView(msg).Read(0, &m)) return;
    switch (m.siKind) {
        case 1: OpenNoticeBox(client, 18); break;
        case 2:
            // the window opens for any value; only 1 to 6 name a result
            if (auto* result = client->OpenDialogAs<CNAuctionEventDlg>(CNAuctionEventDlg::kIndex))
                if (m.siValue >= 1 && m.siValue <= 6) result->SetResult(m.siValue - 1);
            break;
        case 4:
            if (m.siValue == 1 || m.siValue == 2) OpenNoticeBox(client, 20);
            break;
        case 5: OpenNoticeBox(client, 23); break;
        case 6:
            // The values 1 to 3 map to the notice boxes 25 to 27, so value 2 opens box 26. Other
            // values are dropped before they can select an unrelated box.
            if (m.siValue >= 1 && m.siValue <= 3) OpenNoticeBox(client, 24 + m.siValue);
            break;
        default: break;
    }
}

// A place's line: its name in text 7680, then the pair its index selects (none for an index outside
// the eleven pairs).
void RaccoonPlace(cltClient* client, const sMsgRaccoonEvent& m, SI32 place, bool skipEmpty) {
    // One byte more than the 32-byte field, so a name that fills the field still has room for its
    // terminator.
    char name[33];
    MsgView(reinterpret_cast<const UI8*>(m.szPlace[place]), 32).Text(0, 32, name, sizeof name);
    if (skipEmpty && !name[0]) return;
    Text512 line;
    line.Copy(GetTxtFromMgr(7680));
    line.Replace("#areaname#", name);
    std::string text = line.Get();
    const SI32 index = m.siPointIndex[place];
    // Several places can share a pair, since each holds only an index into siPoint. With index 2
    // and the pair 40 and 75, "(40, 75)" is added after the finished line. The buffer suffices
    // even for two 11-character numbers, which need 26 characters plus the terminator.
    if (index >= 0 && index < MAX_RACCOON_POINT) {
        char pair[32];
        std::snprintf(pair, sizeof pair, "(%d, %d)", m.siPoint[index][0], m.siPoint[index][1]);
        text += pair;
    }
    HeadLine(client, text.c_str());
}

void OnRaccoonEvent(cltClient* client, const UI8* msg) {
    sMsgRaccoonEvent m{};
    if (!MsgView(msg).Read(0, &m)) return;
    switch (m.siNoticeKind) {
        case 0:
        case 1:
            // Both kinds walk the same two places, each as its own head line. Kind 1 leaves out a
            // place without a name, while kind 0 prints its line anyway.
            for (SI32 place = 0; place < 2; ++place) RaccoonPlace(client, m, place, m.siNoticeKind == 1);
            break;
        case 2: {
            char name[21];
            MsgView(reinterpret_cast<const UI8*>(m.szName), 20).Text(0, 20, name, sizeof name);
            Text512 line;
            line.Copy(GetTxtFromMgr(10194));
            line.Replace("#user#", name);
            HeadLine(client, line.Get());
            break;
        }
        case 3: {
            char text[256];
            MsgView(reinterpret_cast<const UI8*>(m.szText), sizeof m.szText).Text(0, sizeof m.szText, text, sizeof text);
            HeadLine(client, text);
            break;
        }
        case 4: HeadLine(client, GetTxtFromMgr(7682)); break;
        default: break;
    }
}

void OnNewYearOpen(cltClient* client, const UI8*) { client->OpenDialog(DLG_NEWYEAR); }

void OnMissionQuestStart(cltClient* client, const UI8* msg) {
    sMsgMissionQuestStart m{};
    auto* chars = MainManager<cltCharManager>(client);
    // The player must be known before the body is read, because the quest is stored in the
    // player's person record.
    if (!chars || !chars->IsValidCharId(PLAYER_CHAR_ID) || !MsgView(msg).Read(0, &m)) return;
    cltCharClient* who = chars->GetCharClient(PLAYER_CHAR_ID);
    cltPersonInfo* person = who ? who->GetPersonInfo() : nullptr;
    if (!person) return;
    // Stored whatever the siUnique value, ahead of the test below, so the record follows the
    // server even when no box opens.
    person->clQuestInfo.clMissionQuestInfo = m.clQuest;
    person->clQuestInfo.siMissionValue = m.siMissionValue;
    if (m.clQuest.siUnique != kMissionQuestOffered) return;
    const cltQuestClearCondition& cond = m.clQuest.clClearCond;
    // For both condition kinds siPara2 is the amount and siPara1 says what to hunt or collect. A
    // hunt with siPara1 12 and siPara2 30 puts the name of kind 12 and "30" into text 8875. An
    // unknown name is replaced by an empty string.
    const std::string count = std::to_string(cond.siPara2);
    Text512 text;
    if (cond.siKind == kConditionHunt) {
        const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>(client);
        const char* name = kinds ? kinds->GetName(cond.siPara1) : nullptr;
        text.Copy(GetTxtFromMgr(8875));
        text.Replace("#monname#", name ? name : "");
        text.Replace("#num#", count.c_str());
    } else if (cond.siKind == kConditionItem) {
        const cltItemManager* items = MainManager<cltItemManager>(client);
        const char* name = items ? items->GetName(cond.siPara1) : nullptr;
        text.Copy(GetTxtFromMgr(8876));
        text.Replace("#itemname#", name ? name : "");
        text.Replace("#num#", count.c_str());
    }
    // The box is opened with its number first; the second call fetches the dialog itself so that
    // the composed text can be set on it last.
    OpenNoticeBox(client, kMissionBox);
    if (auto* box = client->OpenDialogAs<CNNoticeBoxDlg>(DLG_NOTICEBOX)) box->SetText(text.Get());
}

void OnEventNotice(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    // The body starts with a four-byte kind, and only kind 1 is shown. The notice text follows at
    // offset 4.
    if (body.Get<SI32>(0) != 1) return;
    char notice[256];
    body.Text(4, body.Size(), notice, sizeof notice);
    char text[512];
    if (FormatDataText(text, sizeof text, GetTxtFromMgr(7709), {notice})) HeadLine(client, text);
}

// A naming type outside the fifteen is ignored.
void OnNamingSuccess(cltClient* client, const UI8* msg) {
    sMsgNamingSuccess m{};
    // siType indexes siNamingLevel below, so it has to be in range before anything is written.
    if (!MsgView(msg).Read(0, &m) || m.siType < 0 || m.siType >= MAX_NAMINGQUEST_TYPE) return;
    // The new level is kept even when the naming manager has no record for it; in that case just
    // the notice with the title is left out.
    if (cltCharClient* me = OwnChar(client)) me->siNamingLevel[m.siType] = m.siLevel;
    const cltNamingQuestManager* naming = MainManager<cltNamingQuestManager>(client);
    const cltNamingLevelRecord* level = naming ? naming->GetLevelInfo(m.siType, m.siLevel) : nullptr;
    if (!level) return;
    char title[NAMINGQUEST_TEXT_SIZE + 1];
    MsgView(reinterpret_cast<const UI8*>(level->szTitle), NAMINGQUEST_TEXT_SIZE)
        .Text(0, NAMINGQUEST_TEXT_SIZE, title, sizeof title);
    char text[512];
    if (FormatDataText(text, sizeof text, GetTxtFromMgr(10153), {title})) ShowNotifyText(*client, 10152, text);
}

void OnSetNaming(cltClient* client, const UI8* msg) {
    sMsgSetNaming m{};
    if (!MsgView(msg).Read(0, &m)) return;
    // The message can concern any character this client holds, not only the player. Nothing is
    // stored when the unique number is not found.
    cltCharClient* who = CharOfUnique(client, m.siCharUnique);
    if (!who) return;
    who->siSelectedNamingType = m.siType;
    who->siSelectedNamingLevel = m.siLevel;
}

// An event monster's notice: where it appeared (with the tile for levels 100 to 102), or that it is gone.
void OnQuestNotice(cltClient* client, const UI8* msg) {
    sMsgEventQuestNotice m{};
    auto* chars = MainManager<cltCharManager>(client);
    cltCharClient* me = chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
    // The player's character is required up front because its level decides the form of a monster
    // notice.
    if (!me || !MsgView(msg).Read(0, &m)) return;
    if (m.siNoticeKind == EVENT_QUESTNOTICE_HALLOWEEN) {
        if (CNQuestNoticeDlg* notice = QuestNotice(client))
            notice->SetNoticeText(m.siKind, GetTxtFromMgr(8878), GetTxtFromMgr(8879));
        return;
    }
    if (m.siNoticeKind != EVENT_QUESTNOTICE_MONSTER) return;
    CNQuestNoticeDlg* notice = QuestNotice(client);
    if (!notice) return;
    const SI32 level = me->GetLevel();
    // At level 101 the player gets the map name with the x and y tile; at 99 or 103 just the map
    // notice. Both forms use the same dialog.
    if (level < 100 || level > 102) {
        notice->SetMapNotice(m.siKind, m.siMapIndex);
        return;
    }
    const char* mapName = client->GetMapDisplayName(m.siMapIndex);
    Text512 text;
    text.Copy(GetTxtFromMgr(9577));
    text.Replace("#map#", mapName ? mapName : "");
    text.Replace("#x#", std::to_string(m.siX).c_str());
    text.Replace("#y#", std::to_string(m.siY).c_str());
    notice->SetNoticeWithPortrait(m.siKind, GetTxtFromMgr(8867), text.Get());
}

// Each row holds the message, its name as text, the handler and a body size. The event notice
// lists only its leading 4 bytes because its text varies in length, and the new-year row lists 0
// because its handler ignores the body. A handler that starts reading more of its message needs
// its size changed here too.
constexpr sClientHandlerRow kRows[] = {
    {GAMEMSG_RESPONSE_NAMINGQUEST_SUCCESS, "GAMEMSG_RESPONSE_NAMINGQUEST_SUCCESS", &OnNamingSuccess,
     sizeof(sMsgNamingSuccess)},
    {GAMEMSG_RESPONSE_NAMINGQUEST_SETNAMING, "GAMEMSG_RESPONSE_NAMINGQUEST_SETNAMING", &OnSetNaming, sizeof(sMsgSetNaming)},
    {GAMEMSG_RESPONSE_KINDBLOOM_DONATE, "GAMEMSG_RESPONSE_KINDBLOOM_DONATE", &OnKindbloomDonate, 4},
    {GAMEMSG_RESPONSE_KINDBLOOM_QUESTSTART, "GAMEMSG_RESPONSE_KINDBLOOM_QUESTSTART", &OnKindbloomQuestStart,
     sizeof(sMsgKindbloomQuestStart)},
    {GAMEMSG_RESPONSE_KINDBLOOM_QUESTREWARD, "GAMEMSG_RESPONSE_KINDBLOOM_QUESTREWARD", &OnKindbloomQuestReward,
     sizeof(cltQuestReward)},
    {GAMEMSG_RESPONSE_AUCTIONEVENT, "GAMEMSG_RESPONSE_AUCTIONEVENT", &OnAuctionEvent, sizeof(sMsgAuctionEvent)},
    {GAMEMSG_RESPONSE_RACCOONEVENT, "GAMEMSG_RESPONSE_RACCOONEVENT", &OnRaccoonEvent, sizeof(sMsgRaccoonEvent)},
    {GAMEMSG_RESPONSE_NEWYEAR_OPEN, "GAMEMSG_RESPONSE_NEWYEAR_OPEN", &OnNewYearOpen, 0},
    {GAMEMSG_RESPONSE_MISSIONQUEST_START, "GAMEMSG_RESPONSE_MISSIONQUEST_START", &OnMissionQuestStart,
     sizeof(sMsgMissionQuestStart)},
    {GAMEMSG_RESPONSE_EVENTNOTICE, "GAMEMSG_RESPONSE_EVENTNOTICE", &OnEventNotice, 4},
    {GAMEMSG_RESPONSE_QUESTNOTICE, "GAMEMSG_RESPONSE_QUESTNOTICE", &OnQuestNotice, sizeof(sMsgEventQuestNotice)},
};

}  // namespace

// kRows has static storage, so the rows remain valid after the return.
ClientHandlerRows QuestEventHandlerRows() { return kRows; }
