// The client's two links: building them, binding their users, the front server's address and
// the per-pass steps of each link.
#include <cctype>
#include <cstring>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NNCRFile.h"
#include "NLib/NNetThread.h"
#include "NLib/NStartupFiles.h"
#include "NLib/NTextMgr.h"
#include "client/cltClient.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/protocol/Msg7300WarResult.h"
#include "platform/CodePage.h"
#include "platform/Paths.h"
#include "platform/Socket.h"

namespace {

// The login's status texts of the front link.
constexpr SI32 kConnectedText = 926;
constexpr SI32 kSilentText = 938;      // the front server does not answer
constexpr SI32 kServerIPText = 939;    // ServerIP.dat cannot be read
constexpr SI32 kLostLinkText = 5728;   // the link was lost

// A word the network library can connect to: a dotted IPv4 address, or a host name (it resolves a
// word that begins with a letter).
bool IsServerAddressWord(const char* word) {
    if (std::isalpha(static_cast<unsigned char>(word[0]))) {
        for (const char* p = word; *p; ++p)
            if (!std::isalnum(static_cast<unsigned char>(*p)) && *p != '-' && *p != '.') return false;
        return true;
    }
    uint32_t addr = 0;
    return platform::ParseDottedV4(word, &addr);
}

// The local address of a connected session as dotted text, kept with the session.
void KeepLocalAddress(NSession* session) {
    char text[cltClient::kAddressTextSize] = {};
    if (session->GetLocalAddressText(text, sizeof text)) session->SetAddressText(text);
}

// The item manager's request of a person's name or record.
bool SendPersonRequest(cltClient& client, UI16 type, SI32 personId) {
    UI8 request[PERSON_REQUEST_SIZE];
    BuildPersonRequest(request, type, personId);
    return client.SendBytes(type, request + kPacketHeaderSize, PERSON_REQUEST_SIZE - kPacketHeaderSize);
}
}  // namespace

void cltClient::InitNetwork() {
    if (!NetStartup()) {
        ReportError("void cltClient::InitNetwork()", "f8j3:%d", -1);
        return;
    }
    StopNetLinks();
    m_clNetPool = BuildSessionSet<cltCharClient>(kLinkCount, kLinkRingSize, kLinkRingSize, false, false);
}

bool cltClient::RequestPersonName(SI32 personId) {
    return m_clNetPool.GetCount() == kLinkCount && SendPersonRequest(*this, GAMEMSG_REQUEST_PERSONNAME, personId);
}

bool cltClient::RequestPersonRecord(SI32 personId) {
    return m_clNetPool.GetCount() == kLinkCount && SendPersonRequest(*this, GAMEMSG_REQUEST_PERSONRECORD, personId);
}

void cltClient::SetupMyChars() {
    if (!MainManager<cltCharManager>(this)) return;
    // an id gets no object when the pool has fewer users
    for (SI32 id = 1; id <= kLinkCount; ++id)
        if (auto* character = dynamic_cast<cltCharCommon*>(m_clNetPool.GetUser(id - 1)))
            MainManager<cltCharManager>(this)->SetForeignChar(id, character);
}

NSessionUser* cltClient::GetMyCharBinding(SI32 id) const {
    return MainManager<cltCharManager>(this) && id >= 1 && id <= kLinkCount ? MainManager<cltCharManager>(this)->GetChar(id) : nullptr;
}

void cltClient::StartNetLinks() {
    if (m_clNetPool.GetCount() != kLinkCount) return;
    m_pclGameSession = m_clNetPool.GetSession(kGameLinkIndex);
    m_pclFrontSession = m_clNetPool.GetSession(kFrontLinkIndex);
    if (!m_pclNetThread) m_pclNetThread = std::make_unique<NClientNetThread>();
    if (!m_pclNetThread->IsRunning()) m_pclNetThread->Start(&m_clNetPool);
}

void cltClient::StopNetLinks() {
    // The thread walks the pool, so it goes first.
    m_pclNetThread.reset();
    m_pclGameSession = nullptr;
    m_pclFrontSession = nullptr;
    m_clNetPool.Release();
}

bool cltClient::ReadServerIP(char* host, size_t hostSize, char* copy, size_t copySize) const {
    char word[kServerIPWordMax + 1] = {};
    if (!ReadServerIPWord(word, sizeof word) || !IsServerAddressWord(word)) return false;
    if (host && hostSize) platform::CopyText(host, hostSize, word);
    if (copy && copySize) platform::CopyText(copy, copySize, word);
    return true;
}

void cltClient::NetPass() { NetworkPass(); }

void cltClient::NetworkPass() {
    if (!MainManager<cltCharManager>(this) || !m_pclGameSession || !m_pclFrontSession) return;
    m_clNetPool.Update();
    if (clUserState <= USERSTATE_GAME_CONNECTED) FrontLinkPass();
    if (clUserState > USERSTATE_WORLD_LIST) GameLinkPass();
}

bool cltClient::FrontLinkPass() {
    NSession* front = m_pclFrontSession;
    if (!front) return true;
    if (front->GetState() == SESSION_STATE_NONE) {
        const UI32 state = clUserState;
        if (state >= USERSTATE_FRONT_CONNECTED && state <= USERSTATE_GAME_CONNECTING) {
            clUserState = USERSTATE_NONE;  // the link was lost
            // past the login dialog the player is led back to it; on it the login stops and says so
            // (after a refusal the front server may close: its answer stays on the dialog)
            const SI32 gameState = GetGameState();
            if (gameState >= GAMESTATE_WORLD_LIST_OPEN && gameState <= GAMESTATE_CHAR_SELECT) ReturnToLogin();
            else if (gameState == GAMESTATE_LOGIN && siLoginInProgress) StopLogin(kLostLinkText);
        } else if (state == USERSTATE_FRONT_CONNECTING && CurrentClock - uiLastFrontConnectTry > kFrontRetryMs) {
            uiLastFrontConnectTry = CurrentClock;
            char host[kServerIPWordMax + 1];
            char copy[kServerIPWordMax + 1];
            if (!ReadServerIP(host, sizeof host, copy, sizeof copy)) {
                // trying again each second would not mend the file: the player's next submit does
                StopLogin(kServerIPText);
            } else if (m_clNetPool.Connect(kFrontLinkIndex, host, uiFrontServerPort, nullptr) == front) {
                ShowLoginStatus(kConnectedText);
                KeepLocalAddress(front);
                uiFrontCoderReady = 0;
                uiLastFrontAnswer = CurrentClock;
                clUserState = USERSTATE_FRONT_CONNECTED;
            } else {
                ShowLoginStatus(kSilentText);
            }
        }
        return true;
    }
    if (front->GetState() == SESSION_STATE_ESTABLISHED) {
        NRecvBuffer* in = front->GetRecvBuffer();
        if (const UI8* msg = in->GetMsg()) {
            uiLastFrontAnswer = CurrentClock;
            OnFrontMsg(msg);
            in->PopMsg();
        }
        if (clUserState >= USERSTATE_GAME_CONNECTED) front->Disconnect();
    }
    // a front server that took the link and then says nothing, on the way to the world list
    if (IsLoginOnItsWay() && CurrentClock - uiLastFrontAnswer > uiFrontAnswerWaitMs) StopLogin(kSilentText);
    return true;
}

bool cltClient::GameLinkPass() {
    NSession* game = m_pclGameSession;
    if (!game) return true;
    szGameServerIP[kGameServerIPSize - 1] = 0;  // filled by the world choice; at most 15 characters
    if (game->GetState() == SESSION_STATE_NONE && clUserState == USERSTATE_GAME_CONNECTING &&
        m_clNetPool.Connect(kGameLinkIndex, szGameServerIP, uiGameServerPort, nullptr) == game) {
        KeepLocalAddress(game);
        clUserState = USERSTATE_GAME_CONNECTED;
        uiGameCoderReady = 0;
    }
    // before the game, a lost link leads back to the login dialog rather than to the notice
    if (LostLinkBeforeGame()) {
        ReturnToLogin();
        return true;
    }
    if (game->GetState() == SESSION_STATE_NONE && clUserState >= USERSTATE_GAME_LOGON && !uiLostLinkNoticeShown &&
        siGameState != GAMESTATE_LOGIN) {
        ShowNotice(GetTxtFromMgr(5727), GetTxtFromMgr(5728), true);
        OpenExitConfirmDlg();
        uiLostLinkNoticeShown = 1;
    }
    return HandleGameMessages();
}
