/*
 * Keeps the state of the option boxes and carries their changes into the settings record, the
 * sound device, the start-up files and, in game, to the server. Toggle reloads the boxes from the
 * record; OnCheck and OnSubtitle write a change back at once, so there is no apply step. A refusal
 * changed outside the game waits in the record until SendOptionsToServer passes it on. Whether the
 * window is shown is also held in the record, not in the object.
 */
#include "client/dialogtable/OptionsWindow.h"

#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NPacket.h"
#include "NLib/NStartupFiles.h"
#include "NLib/NTextMgr.h"
#include "client/net/ClientHandlers.h"
#include "client/dialogtable/CommandFaces.h"
#include "client/dialogtable/NoticeWindows.h"
#include "client/StartUp.h"
#include "client/cltClient.h"
#include "client/net/TypedRequests.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/Msg0100Person.h"
#include "common/protocol/Msg0200Char.h"
#include "graphics/CSoundDevice.h"
#include "graphics/CSoundManager.h"
#include "common/records/DialogIndexEntry.h"

COptionsWindow g_OptionsWindow;

namespace {

// In the order of the subtitle box's items: the index here is the selection OnSubtitle takes and
// the settings store.
constexpr SI32 kSubtitleTexts[2] = {2387, 2388};
constexpr SI32 kModeNoticeTitle = 5162;
constexpr SI32 kModeNoticeText = 2392;
constexpr SI32 kPlayTimeText = 2204;

// False for a null client too, so callers that have tested this may use the pointer without a
// check of their own.
bool InGame(const cltClient* client) { return client && client->GetGameState() == GAMESTATE_IN_GAME; }

cltCharCommon* Player(const cltClient* client) {
    return client && MainManager<cltCharManager>(client) ? MainManager<cltCharManager>(client)->GetChar(1) : nullptr;
}

// The body is a single byte, 0 or 1.
void SendByte(cltClient* client, UI16 type, bool value) {
    client->SendBody(type, static_cast<UI8>(value ? 1 : 0));
}

CSoundDevice* Sound(const cltClient* client) {
    return client && MainManager<CSoundManager>(client) ? MainManager<CSoundManager>(client)->GetDevice() : nullptr;
}

// Music on: enabled, and in game the map's music starts; off: the music stops.
void ApplyMusic(cltClient* client, bool on) {
    // The device is switched before any music is started, so that the map's music meets a device
    // already enabled.
    CSoundDevice* sound = Sound(client);
    if (sound) sound->EnableMusic(on);
    if (!on) {
        if (sound) sound->StopMusic();
        return;
    }
    if (InGame(client) && MainManager<cltMapManager>(client)) client->PlayBackgroundMusic(MainManager<cltMapManager>(client)->GetCurrentMapIndex());
}

}  // namespace

void COptionsWindow::Create(void*, void*) {
    m_bCreated = true;
    for (SI32 i = 0; i < 2; ++i) strSubtitleItems[i] = GetTxtFromMgr(kSubtitleTexts[i]);
    m_disabled[OPTION_FIX_WINDOWS] = true;  // disabled in the window's resource
    g_clClientSettings.bOptionsWindowShown = false;
}

// Looks the box up without adding it: a control that was never set, such as the quiz box before a
// click, counts as unchecked.
bool COptionsWindow::IsChecked(SI32 control) const {
    auto it = m_checked.find(control);
    return it != m_checked.end() && it->second;
}

void COptionsWindow::SetFromSettings() {
    const sClientSettings& s = g_clClientSettings;
    m_checked[OPTION_EFFECTS] = s.bEffectSound;
    m_checked[OPTION_MUSIC] = s.bBackgroundMusic;
    m_checked[OPTION_MINIMAP] = s.bMiniMapShown;
    m_checked[OPTION_USER_MENU] = s.bUserMenuShown;
    m_checked[OPTION_REFUSE_WHISPER] = s.bRefuseWhisper;
    m_checked[OPTION_REFUSE_TRADE] = s.bRefuseTrade;
    m_checked[OPTION_REFUSE_LUXURY] = s.bRefuseLuxuryNotice;
    m_checked[OPTION_REFUSE_PARTY] = s.bRefuseParty;
    m_checked[OPTION_REFUSE_FRIEND] = s.bRefuseFriend;
    m_checked[OPTION_REFUSE_SUMMON_EVOLVE] = s.bRefuseSummonEvolveNotice;
    m_checked[OPTION_REFUSE_ADS] = s.bHeadChatNotice;  // the file's number 12
    m_checked[OPTION_REFUSE_MINIGAME] = s.bRefuseMiniGame;
    // The box is the inverse of the record's value; OnCheck turns it round again when it stores
    // it.
    m_checked[OPTION_WINDOWED] = !s.bInterfaceSwitchCopy;
    m_checked[OPTION_FULL_SCREEN] = s.bFullScreenChoice;
    m_checked[OPTION_FIX_WINDOWS] = s.bFixWindows;
    siSubtitleSelection = s.siSubtitleMode;
}

void COptionsWindow::Toggle() {
    // Done on closing as well as on opening, so the boxes match the record after either.
    SetFromSettings();
    sClientSettings& s = g_clClientSettings;
    if (s.bOptionsWindowShown) {
        s.bOptionsWindowShown = false;
        return;
    }
    cltClient* client = ClientObject();
    // Player gives null for a null client, so the client is dereferenced only when it exists.
    // Without a character the window still opens, only the play time is not asked for.
    if (cltCharCommon* player = Player(client))
        SendRequest<GAMEMSG_REQUEST_PLAYTIME, SI16>(*client, player->GetCharUnique());
    s.bOptionsWindowShown = true;
}

void COptionsWindow::Close() { g_clClientSettings.bOptionsWindowShown = false; }

void COptionsWindow::ShowModeNotice() {
    // The text goes in as an argument, not as the format, so a percent sign in it is shown as it
    // stands.
    g_NoticeWindows.ShowNotice(true, GetTxtFromMgr(kModeNoticeTitle), "%s", GetTxtFromMgr(kModeNoticeText));
}

void COptionsWindow::OnCheck(SI32 control, bool checked) {
    // A disabled box changes nothing: neither its own state nor the record, and no message is
    // sent.
    if (!IsEnabled(control)) return;
    m_checked[control] = checked;
    sClientSettings& s = g_clClientSettings;
    cltClient* client = ClientObject();
    // Only the whisper, trade, party and friend refusals are sent to the server. Outside the game
    // they change the record alone, and SendOptionsToServer reads them from there.
    const bool inGame = InGame(client);
    switch (control) {
        case OPTION_EFFECTS:
            s.bEffectSound = checked;
            if (CSoundDevice* sound = Sound(client)) sound->EnableEffects(checked);
            break;
        case OPTION_MUSIC:
            s.bBackgroundMusic = checked;
            ApplyMusic(client, checked);
            break;
        case OPTION_MINIMAP: s.bMiniMapShown = checked; break;
        case OPTION_USER_MENU: s.bUserMenuShown = checked; break;
        case OPTION_REFUSE_WHISPER:
            s.bRefuseWhisper = checked;
            if (inGame) SendByte(client, GAMEMSG_REQUEST_REFUSE_WHISPER, checked);
            break;
        case OPTION_REFUSE_TRADE:
            s.bRefuseTrade = checked;
            if (inGame) SendByte(client, GAMEMSG_REQUEST_REFUSE_TRADE, checked);
            break;
        case OPTION_REFUSE_LUXURY: s.bRefuseLuxuryNotice = checked; break;
        case OPTION_REFUSE_PARTY:
            s.bRefuseParty = checked;
            if (inGame) SendByte(client, GAMEMSG_REQUEST_REFUSE_PARTY, checked);
            break;
        case OPTION_REFUSE_FRIEND:
            s.bRefuseFriend = checked;
            if (inGame) SendByte(client, GAMEMSG_REQUEST_REFUSE_FRIEND, checked);
            break;
        case OPTION_REFUSE_SUMMON_EVOLVE: s.bRefuseSummonEvolveNotice = checked; break;
        case OPTION_REFUSE_ADS: s.bHeadChatNotice = checked; break;
        case OPTION_REFUSE_MINIGAME: s.bRefuseMiniGame = checked; break;
        case OPTION_WINDOWED:
            s.bInterfaceSwitchCopy = !checked;
            ShowModeNotice();
            break;
        case OPTION_FULL_SCREEN: {
            s.bFullScreenChoice = checked;
            // Full screen excludes windowed mode: that box is unchecked and locked, and the
            // record's copy is set to match an unchecked box. Leaving full screen only unlocks the
            // box; it stays unchecked until the player clicks it.
            if (checked) {
                m_checked[OPTION_WINDOWED] = false;
                m_disabled[OPTION_WINDOWED] = true;
                s.bInterfaceSwitchCopy = true;
            } else {
                // Erased rather than set to false, because IsEnabled asks only whether the control
                // has an entry.
                m_disabled.erase(OPTION_WINDOWED);
            }
            ShowModeNotice();
            const sStartupValues& v = g_clStartupValues;
            // The other three values are handed back as read at start-up; only the full-screen
            // value comes from the box.
            WriteGameMode(v.siProgramMode, v.siScreenMode, checked ? 1 : 0, v.siRunMode);
            WriteFullScreen(checked ? 1 : 0);
            break;
        }
        case OPTION_FIX_WINDOWS: s.bFixWindows = checked; break;
        default: break;  // the screen-size buttons and the quiz and ship boxes do nothing
    }
}

void COptionsWindow::OnSubtitle(SI32 selection) {
    // Anything outside -1 to 1 is dropped before the box, the record or the server sees it, which
    // also keeps the casts to SI16 lossless.
    if (selection < -1 || selection > 1) return;
    siSubtitleSelection = selection;
    g_clClientSettings.siSubtitleMode = static_cast<SI16>(selection);
    cltClient* client = ClientObject();
    if (InGame(client)) SendRequest<GAMEMSG_REQUEST_SUBTITLE, SI16>(*client, static_cast<SI16>(selection));
}

void ToggleOptionsWindow() { g_OptionsWindow.Toggle(); }

void SendOptionsToServer() {
    cltClient* client = ClientObject();
    if (!InGame(client)) return;
    // The face is asked for only when the dialog exists. That dialog then does the whole job, and
    // the return keeps the flags from being sent a second time from here.
    if (auto* options = client->GetDialog(DLG_SOUNDONOFF) ? client->GetDialogFace<cltSoundOnOffFace>(DLG_SOUNDONOFF) : nullptr) {
        options->SendOptionsToServer();
        return;
    }
    const sClientSettings& s = g_clClientSettings;
    // Comes before the test for the character, so the music follows the settings even when there
    // is none yet.
    ApplyMusic(client, s.bBackgroundMusic);
    if (!Player(client)) return;
    SendByte(client, GAMEMSG_REQUEST_REFUSE_WHISPER, s.bRefuseWhisper);
    SendByte(client, GAMEMSG_REQUEST_REFUSE_TRADE, s.bRefuseTrade);
    SendByte(client, GAMEMSG_REQUEST_REFUSE_PARTY, s.bRefuseParty);
    SendByte(client, GAMEMSG_REQUEST_REFUSE_FRIEND, s.bRefuseFriend);
}

void ShowPlayTime(SI32 seconds) {
    char text[256];
    // Each unit is the remainder within the next larger one; months have no upper limit. 2,775,845
    // seconds give 1 month (2,678,400 seconds are 31 days), 32 % 31 = 1 day, 771 % 24 = 3 hours,
    // 46,264 % 60 = 4 minutes and 5 seconds.
    FormatDataText(text, sizeof text, GetTxtFromMgr(kPlayTimeText),
                   {seconds / 2678400, seconds / 86400 % 31, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60});
    g_OptionsWindow.strPlayTime = text;
}
