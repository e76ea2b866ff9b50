// Small requests of the client to the game server: whispers, the quest-condition report, the ride
// key, the throttled request 7618 and hiding the horse balloons.
#include <cstring>

#include "NLib/CWordFilter.h"
#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "client/dialogtable/EntryDialogs.h"
#include "client/cltClient.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/logic/StandInManagers.h"
#include "common/protocol/Msg0100Person.h"
#include "common/protocol/Msg5500Horse.h"
#include "common/protocol/Msg5700Quest.h"
#include "common/protocol/Msg7600Country.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "platform/CodePage.h"

namespace {

// Builds small requests from the state of the player's character and hands them to SendMsg,
// sending nothing when a check fails. The three whisper methods meet in SendWhisper and differ in
// which target they fill: person, character or name. The quest and horse methods first look up the
// player's records through the character manager, which may be absent.
constexpr SI32 kUnfilteredWhisperLevel = 100;
constexpr SI32 kWhisperNoticeTitle = 1853;
constexpr SI32 kWhisperNoticeText = 1854;
constexpr SI32 kQuestReportKind = 8;
constexpr UI32 k7618IntervalMs = 1000;

// A text cut on a character boundary into a zero-padded field.
template <size_t N>
void CopyField(char (&field)[N], const char* text) {
    // Zeroing the whole field first keeps old bytes from following the text into the message; a
    // null text leaves the field empty.
    std::memset(field, 0, N);
    if (text) platform::CopyText(field, N, text);
}

}  // namespace

// ---- Whispers ----

namespace {

// The text masked for a player below level 100; false (nothing to send) when no word list is loaded.
bool CheckWhisperText(cltClient& client, char* text) {
    // Without a character the level is unknown and the text goes through the filter like that of a
    // low-level player.
    const cltCharCommon* me = MainManager<cltCharManager>(&client) ? MainManager<cltCharManager>(&client)->GetChar(PLAYER_CHAR_ID) : nullptr;
    if (me && me->GetLevel() >= kUnfilteredWhisperLevel) return true;
    // Filter works on the buffer it is given, so the caller must pass the copy that will be sent.
    if (MainManager<CWordFilter>(&client) && MainManager<CWordFilter>(&client)->Filter(text)) return true;
    client.GetEntryDialogs().ShowNotifyText(GetTxtFromMgr(kWhisperNoticeTitle), GetTxtFromMgr(kWhisperNoticeText));
    return false;
}

// Callers fill one target and leave the others at 0 or null. Returns false when the text was
// refused and nothing was sent.
bool SendWhisper(cltClient& client, SI32 personId, SI32 charUnique, const char* name, const char* text) {
    sWhisperRequest request;
    std::memset(&request, 0, sizeof request);
    request.siPersonID = personId;
    request.siCharUnique = static_cast<SI16>(charUnique);
    CopyField(request.szName, name);
    CopyField(request.szText, text);
    // The check runs on the copy in the request, after it was cut to the field, so the masked text
    // is what goes out. An empty text skips the check and is still sent.
    if (text && text[0] && !CheckWhisperText(client, request.szText)) return false;
    cltMsg msg = RequestMsg<GAMEMSG_REQUEST_OPENWHISPER>(request);
    client.SendMsg(msg);
    return true;
}

}  // namespace

bool cltClient::SendWhisperRequest(SI32 personId, const char* text) {
    if (personId < 1) return false;
    return SendWhisper(*this, personId, 0, nullptr, text);
}

bool cltClient::SendWhisperRequestToID(SI32 charUnique, const char* text) {
    if (charUnique <= 0) return false;
    // An empty text is sent before the test for the player's own number, so that test stops just
    // whispers with text.
    if (!text || !text[0]) return SendWhisper(*this, 0, charUnique, nullptr, nullptr);
    const cltCharCommon* me = MainManager<cltCharManager>(this) ? MainManager<cltCharManager>(this)->GetChar(PLAYER_CHAR_ID) : nullptr;
    if (me && me->GetCharUnique() == charUnique) return false;
    return SendWhisper(*this, 0, charUnique, nullptr, text);
}

bool cltClient::SendWhisperRequestToName(const char* name, const char* text) {
    if (!name || !name[0]) return false;
    return SendWhisper(*this, 0, 0, name, text);
}

// ---- The quest report, the ride key, request 7618 ----

SI32 cltClient::SendQuestConditionReport() {
    const cltPersonInfo* person = MainManager<cltCharManager>(this) ? MainManager<cltCharManager>(this)->GetPersonInfo(PLAYER_CHAR_ID) : nullptr;
    cltQuestManager* quests = MainManager<cltQuestManager>(this);
    cltQuestGoing going;
    if (!person || !quests || !quests->IsQuestGoing(PLAYER_CHAR_ID, kQuestReportKind, &going)) return 0;
    const sMsgQuestProgress report{static_cast<SI16>(going.siQuestType), static_cast<SI16>(going.siQuestUnique),
                                   kQuestReportKind, static_cast<SI16>(going.siPara1),
                                   static_cast<SI16>(going.siPara2)};
    cltMsg msg = RequestMsg<GAMEMSG_REQUEST_QUEST_PROGRESS>(report);
    SendMsg(msg);
    return 0;
}

void cltClient::ToggleRideHorse() {
    cltCharCommon* me = MainManager<cltCharManager>(this) ? MainManager<cltCharManager>(this)->GetChar(PLAYER_CHAR_ID) : nullptr;
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    if (!person) return;
    const cltPersonHorseInfo& horses = person->clHorseInfo;
    const SI32 index = horses.siCurrentHorseIndex;
    // The index is checked before it is used on clHorse; outside the range there is no current
    // horse and the key does nothing.
    if (index < 0 || index >= MAX_HORSE_PER_PERSON) return;
    UI16 type = 0;
    // Riding is asked first, so the player can dismount whatever the horse's record says. Mounting
    // needs a horse type above 0; otherwise type stays 0 and nothing is sent.
    if (me->IsRiding()) type = GAMEMSG_REQUEST_UNRIDEHORSE;
    else if (horses.clHorse[index].siHorseType > 0) type = GAMEMSG_REQUEST_RIDEHORSE;
    if (type == 0) return;
    cltMsg msg(type, sizeof index, &index);
    SendMsg(msg);
}

void cltClient::SendThrottled7618(SI16 value) {
    // bSent7618 lets the first request through whatever the clock shows. A gap of exactly 1000 ms
    // is still refused, 1001 passes; a refused value is dropped, not kept for later.
    if (bSent7618 && CurrentClock - uiLast7618Time <= k7618IntervalMs) return;
    cltMsg msg = RequestMsg<GAMEMSG_REQUEST_CHARSIGN>(value);
    SendMsg(msg);
    bSent7618 = true;
    uiLast7618Time = CurrentClock;
}

// Does nothing unless the current horse has a type above 0. The manager is used again without a
// test because a found character proves it exists.
void cltClient::HideHorseBalloons() {
    cltCharClient* me = MainManager<cltCharManager>(this) ? MainManager<cltCharManager>(this)->GetCharClient(PLAYER_CHAR_ID) : nullptr;
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    if (!person) return;
    const cltHorse* horse = person->clHorseInfo.GetCurrentHorse();
    if (!horse || horse->siHorseType <= 0) return;
    // the horse while it is not ridden stands on the map as a character of its own
    if (me->siLedHorse > 0)
        if (cltCharClient* mount = MainManager<cltCharManager>(this)->GetCharClient(me->siLedHorse)) mount->clHeadChat.Hide();
    me->clHeadChat.Hide();
}
