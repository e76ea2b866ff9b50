// The game-state machine: from the login dialog through the world list, the game-server logon and
// the character select into the game, one step a pass.
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NLog.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "client/dialogtable/EntryDialogs.h"
#include "client/net/FrontProtocol.h"
#include "client/frame/MainWindow.h"
#include "client/dialogtable/ClientToolWindows.h"
#include "client/cltClient.h"
#include "common/protocol/FrontMsg.h"
#include "graphics/CSoundManager.h"
#include "graphics/CursorManager.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"

namespace {

// Carries the client from the login dialog to play: Action runs one step of the current game state
// a pass, and a state set in one pass is acted on in the next. clUserState is the shared mark of
// how far the links have come: LoginStep sets it to connecting, then sends its requests one by one
// as it reaches connected, login ok and answered. The login flags keep one submit from being sent
// twice. ReturnToLogin and StopLogin take the road back by closing links and clearing those marks.
constexpr UI32 kFrontResetSleepMs = 200;
// The panels of the game screen that entering the game shows: the status bar, the menu bar, 194,
// the chat window, the premium status panel and the buff panel.
constexpr SI32 kGamePanels[] = {13, 193, 194, 195, 277, 279};
// The login status after a link lost on the way into the game: the game server closed the link.
constexpr SI32 kLostLinkText = 5728;

}  // namespace

// Takes ownership of the given dialogs; null falls back to MakeEntryDialogs. Action and the login
// methods use m_pclEntryDialogs without a null test, so it must be set before the first pass.
void cltClient::SetEntryDialogs(std::unique_ptr<cltEntryDialogs> dialogs) {
    m_pclEntryDialogs = dialogs ? std::move(dialogs) : MakeEntryDialogs(*this);
}

// The game state is read afresh after the step, so the notice and the login screen below follow
// the state this pass has just set, not the one it began with.
void cltClient::Action() {
    // 1. the oldest queued sound effect; the cursor's frames move on
    SoundStep();
    StepToolWindows(this, CurrentClock);
    if (MainManager<CCursorManager>(this)) MainManager<CCursorManager>(this)->Step();
    StepLeaveReturn(CurrentClock);

    // 2. the step of the game state
    cltEntryDialogs& dialogs = *m_pclEntryDialogs;
    const bool clientMode = siProgramMode == PROGRAMMODE_CLIENT;
    switch (GetGameState()) {
        case GAMESTATE_LOGIN_START:
            if (ResetLogin()) SetGameState(GAMESTATE_LOGIN);
            break;
        case GAMESTATE_LOGIN: {
            const SI32 answer = LoginStep();
            // An answer of 0 changes no state, so LoginStep runs again on the next pass.
            if (answer == 1) SetGameState(GAMESTATE_WORLD_LIST_OPEN);
            else if (answer == -1) SetGameState(GAMESTATE_EXIT);
            break;
        }
        case GAMESTATE_WORLD_LIST_OPEN:
            // Outside client mode there is no list to show and the state passes straight through.
            // In client mode it waits here until the list has an entry, the interface switch is on
            // and the list window exists but is not yet shown.
            if (!clientMode) {
                SetGameState(GAMESTATE_WORLD_LIST);
            } else if (clWorldList.GetCount() > 0 && g_clClientSettings.bInterfaceSwitch &&
                       dialogs.WorldListExists() && !dialogs.IsWorldListShown()) {
                dialogs.ShowWorldList();
                dialogs.OpenOpeningBanner();
                SetGameState(GAMESTATE_WORLD_LIST);
            }
            break;
        case GAMESTATE_WORLD_LIST:
            // No result is read from the window: its being gone or hidden is what moves the game
            // on.
            if (!dialogs.WorldListExists() || !dialogs.IsWorldListShown()) SetGameState(GAMESTATE_GAME_CONNECT);
            break;
        case GAMESTATE_GAME_CONNECT:
            if (clientMode) {
                clUserState = USERSTATE_GAME_CONNECTING;
                uiInterfaceSwitchCopy = g_clClientSettings.bInterfaceSwitch ? 1 : 0;
            }
            SetGameState(GAMESTATE_GAME_LOGON);
            break;
        case GAMESTATE_GAME_LOGON:
            if (GameLogon() == 1) SetGameState(GAMESTATE_CHAR_LIST);
            break;
        case GAMESTATE_CHAR_LIST: {
            bool filled = true;
            // Slot i must hold index i: slot 0 holds 0, slot 1 holds 1. One slot that does not
            // match yet keeps the state waiting for the list.
            for (SI32 i = 0; i < MAX_CHAR_SLOT; ++i) filled &= clCharListInfo[i].GetSlotIndex() == i;
            if (filled && !dialogs.CharSelectExists()) {
                dialogs.CreateCharSelect();
                SetGameState(GAMESTATE_CHAR_SELECT);
            }
            break;
        }
        case GAMESTATE_CHAR_SELECT:
            // Either the window is gone or its enter mark is taken; the mark is not asked for once
            // the window no longer exists.
            if (!dialogs.CharSelectExists() || dialogs.TakeCharSelectEnter()) {
                EnterGame();
                SetGameState(GAMESTATE_IN_GAME);
            }
            break;
        case GAMESTATE_IN_GAME:
            CallGameStep();
            break;
        case GAMESTATE_EXIT:
            // destroying the window frees this object: nothing may follow
            if (platform::Window* window = pclWindow) {
                DestroyMainWindow(*window);
                // A break would lead on to parts 3 and 4, which read members of this object.
                return;
            }
            break;
        default:
            break;
    }

    // 3. the hourly play-time notice of the Korean edition
    if (uiServiceArea == ConstServiceArea_Korea && GetGameState() == GAMESTATE_IN_GAME &&
        CurrentClock - uiPlayTimeStamp >= kPlayTimeIntervalMs) {
        // The stamp takes the present time, not the time the notice was due, so the next one comes
        // a full interval after this pass.
        uiPlayTimeStamp = CurrentClock;
        StartPlayTimeNotice(1);  // in game lower down, clear of the panels at the top
    }

    // 4. before the game, the login screen
    const SI32 state = GetGameState();
    // The test relies on the order of the state numbers: a state placed between these two also
    // draws the login screen.
    if (state >= GAMESTATE_LOGIN_START && state <= GAMESTATE_CHAR_SELECT) DrawLoginScreen();
}

// With siLoginInProgress cleared, LoginStep submits at once if an account and password are still
// held. A caller that wants the player to type them again must wipe them first.
bool cltClient::ResetLogin() {
    siLoginInProgress = 0;
    WipeChargePassword();
    m_pclEntryDialogs->ShowLogin();
    uiLoginSubmitted = 0;
    ShowLoginStatus(1036);
    return true;
}

// Returns 1 to go on, 0 to stay and -1 to leave the program. A submit ends its pass early; the
// requests that follow it are sent over later passes.
SI32 cltClient::LoginStep() {
    if (siProgramMode != PROGRAMMODE_CLIENT) return 1;
    cltEntryDialogs& dialogs = *m_pclEntryDialogs;

    // 1. submit again without asking when the client still holds what to submit
    const bool publisherSubmits = siQuillmartJPMode || uiRolbaneMode || uiWebLoginMode;
    SI32 result;
    // siLoginInProgress limits the automatic submit to the first pass; without it the held login
    // would be submitted again on each pass. Afterwards the dialog's own result counts.
    if (!siLoginInProgress && (publisherSubmits || (szAccount[0] && szPassword[0]))) result = 1;
    else result = dialogs.TakeLoginResult();

    // 2. a submit
    if (result == 1) {
        const UI32 now = platform::GetMilliseconds();
        // A second submit too soon after the last is refused and shows the whole seconds gone by,
        // the division cutting the rest: 2700 ms gives 2.
        if (siLoginInProgress && now - uiLastSubmitTime < kResubmitWaitMs) {
            char text[256];
            FormatDataText(text, sizeof text, GetTxtFromMgr(1037), {static_cast<SI32>((now - uiLastSubmitTime) / 1000)});
            ShowLoginStatusText(text);
            return 0;
        }
        siLoginInProgress = 1;
        uiLastSubmitTime = now;
        const UI32 net = clUserState;
        // A front link that is up or on its way is closed before a new one is asked for; the sleep
        // holds up this pass for 200 ms.
        if (net == USERSTATE_FRONT_CONNECTING || net == USERSTATE_FRONT_CONNECTED) {
            if (m_pclFrontSession) m_pclFrontSession->Disconnect();
            platform::SleepMs(kFrontResetSleepMs);
        }
        dialogs.GetLoginAccount(szAccount);
        dialogs.GetLoginPassword(szPassword);
        // The last byte of both fields is forced to zero, so they end as strings whatever length
        // the dialog wrote.
        szAccount[kAccountSize - 1] = 0;
        szPassword[kPasswordSize - 1] = 0;
        // The first mode that is set wins, so USARolbane goes before Rolbane when both are on. The
        // boxes are overwritten after szAccount and szPassword were read, so the name is shown but
        // not held as the account.
        const char* mode = siQuillmartJPMode ? "QuillmartJP"
                           : uiUSARolbaneMode ? "USARolbane"
                           : uiRolbaneMode    ? "Rolbane"
                           : uiWebLoginMode   ? "WebLogin"
                                              : nullptr;
        if (mode) {
            dialogs.SetLoginAccountBox(mode);
            dialogs.SetLoginPasswordBox("password");
        }
        uiLoginSubmitted = 1;
        // The sent flags are cleared before the state changes, so this submit can send its three
        // requests again.
        uiLoginSent = uiRequest2Sent = uiRequest3Sent = 0;
        clUserState = USERSTATE_FRONT_CONNECTING;
        if (MainManager<cltLog>(this)) MainManager<cltLog>(this)->Write("Config\\ErrorLog.log", " clUserState.SetState(USERSTATE_FRONT_CONNECTING) ");
        return 0;
    }
    // 3. leave
    if (result == 2) return -1;
    // 4.
    if (result == 3 && !dialogs.IsLoginShown()) ShowLoginStatus(1038);

    // 5. each request once per submit, as the front server answers
    if (uiLoginSubmitted) {
        // A connected link is not enough: the coder must be ready too. The flag is set before
        // sending, so a later pass in the same state does not repeat the request.
        if (!uiLoginSent && clUserState == USERSTATE_FRONT_CONNECTED && uiFrontCoderReady) {
            uiLoginSent = 1;
            // Web login sends no request here and just shows the status.
            if (siQuillmartJPMode == 1) {
                sRequest_QuillmartJP_LogIn body = {};
                GetMacAddressText(body.szMacAddress, sizeof body.szMacAddress);
                cltMsg msg(FRONTMSG_REQUEST_QUILLMARTJP_LOGIN, sizeof body, &body);
                SendFrontMsg(msg);
                if (MainManager<cltLog>(this)) MainManager<cltLog>(this)->Write("Config\\ErrorLog.log", " SendFrontMsg(sRequest_QuillmartJP_LogIn) ");
            } else if (!uiWebLoginMode) {
                SendLoginRequest();
            }
            ShowLoginStatus(1039);
        }
        if (!uiRequest2Sent && clUserState == USERSTATE_LOGIN_OK) {
            uiRequest2Sent = 1;
            cltMsg msg(FRONTMSG_REQUEST_LOGIN_NEXT, 0);
            SendFrontMsg(msg);
            ShowLoginStatus(1040);
        }
        // The last request ends the login without waiting for its answer, which is why
        // GAMESTATE_WORLD_LIST_OPEN waits for a filled list.
        if (!uiRequest3Sent && clUserState == USERSTATE_FRONT_ANSWERED) {
            uiRequest3Sent = 1;
            cltMsg msg(FRONTMSG_REQUEST_WORLDLIST, 0);
            SendFrontMsg(msg);
            dialogs.HideLogin();
            return 1;
        }
    }
    return 0;
}

bool cltClient::LostLinkBeforeGame() const {
    // the front link's pass answers its own loss; from the logon on, the game link carries the road
    const SI32 state = GetGameState();
    // The user state must have reached connected, so a link still being set up does not count as
    // lost.
    return state >= GAMESTATE_GAME_LOGON && state <= GAMESTATE_CHAR_SELECT &&
           clUserState.load() >= USERSTATE_GAME_CONNECTED && !IsGameLinkUp();
}

// Sets GAMESTATE_LOGIN directly: ResetLogin has run here already, and a pass through
// GAMESTATE_LOGIN_START would replace the status text.
void cltClient::ReturnToLogin() {
    if (m_pclFrontSession) m_pclFrontSession->Disconnect();
    if (m_pclGameSession) m_pclGameSession->Disconnect();
    clUserState = USERSTATE_NONE;
    m_pclEntryDialogs->CloseRoadDialogs();
    // the player types the login again: nothing held submits on its own
    WipeSavedLogin();
    siLoginInProgress = 0;
    ResetLogin();
    // Must follow ResetLogin, which sets a status of its own.
    ShowLoginStatus(kLostLinkText);
    SetGameState(GAMESTATE_LOGIN);
}

// Shows those panels that exist and are hidden; with the interface switch off it leaves them
// alone.
void cltClient::EnterGame() {
    if (!g_clClientSettings.bInterfaceSwitch) return;
    cltEntryDialogs& dialogs = *m_pclEntryDialogs;
    for (SI32 index : kGamePanels)
        if (dialogs.PanelExists(index) && !dialogs.IsPanelShown(index)) dialogs.ShowPanel(index);
}

void cltClient::ShowLoginStatus(SI32 textNumber) { ShowLoginStatusText(GetTxtFromMgr(textNumber)); }

void cltClient::ShowLoginStatusText(const char* text) { m_pclEntryDialogs->SetLoginStatus(text); }

bool cltClient::IsPublisherLoginOn() const {
    return siQuillmartJPMode || uiUSARolbaneMode || uiRolbaneMode || uiWebLoginMode;
}

// A publisher mode needs no typed login; otherwise both fields must be non-empty.
bool cltClient::HoldsLoginCredentials() const { return IsPublisherLoginOn() || (szAccount[0] && szPassword[0]); }

bool cltClient::IsLoginOnItsWay() const {
    // One read into a local lets both bounds judge the same value.
    const UI32 state = clUserState;
    return GetGameState() == GAMESTATE_LOGIN && siLoginInProgress && state >= USERSTATE_FRONT_CONNECTED &&
           state <= USERSTATE_FRONT_ANSWERED;
}

// Leaves the game state as it is. Clearing siLoginInProgress also lifts the resubmit wait, so the
// player can try again at once, with the account put back in its box.
void cltClient::StopLogin(SI32 textNumber) {
    if (m_pclFrontSession) m_pclFrontSession->Disconnect();
    clUserState = USERSTATE_NONE;
    siLoginInProgress = 0;
    uiLoginSubmitted = 0;
    // without the password nothing submits again until the player does
    WipePassword();
    m_pclEntryDialogs->SetLoginAccountBox(szAccount);
    ShowLoginStatus(textNumber);
}

void cltClient::SetChosenWorld(const sWorldInfo& world) {
    // The record's fields may be full to the last byte with no ending zero; the extra zeroed byte
    // here ends the copy.
    char ip[sizeof world.szIP + 1] = {};
    std::memcpy(ip, world.szIP, sizeof world.szIP);
    platform::CopyText(szGameServerIP, sizeof szGameServerIP, ip);
    uiGameServerPort = world.uiPort;
    char name[sizeof world.szName + 1] = {};
    std::memcpy(name, world.szName, sizeof world.szName);
    platform::CopyText(szSelectedWorldName, sizeof szSelectedWorldName, name);
    clSelectedWorld = world;
}
