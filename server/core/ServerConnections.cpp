// What one address may hold of the client pool: the listener refuses an address's connections over
// the settings' limit, and a connection that has not logged in by the settings' wait is closed, so
// that idle sockets cannot keep every slot until the silence rule frees them. Each kind of event is
// logged once an episode.
#include "NLib/Managers.h"
#include "NLib/NNetThread.h"
#include "NLib/NSession.h"
#include "NLib/NSessionPool.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/records/cltPersonInfo.h"
#include "platform/Socket.h"
#include "server/core/ServerLog.h"
#include "server/core/cltServer.h"

namespace {

// An episode ends after this long without an event of its kind.
constexpr UI32 kEpisodeQuietMs = 60000;

std::string AddressText(UI32 addr) {
    char text[32];
    platform::FormatDottedV4(addr, text, sizeof text);
    return text;
}

}  // namespace

bool cltServer::sCoreState::sEpisode::Begins(UI32 now) {
    const bool begins = !bOn || now - uiLast >= kEpisodeQuietMs;
    bOn = true;
    uiLast = now;
    return begins;
}

void cltServer::LogAddressRefusals() {
    const NListener* listener = ClientListener();
    if (!listener) return;
    const UI32 refusals = listener->GetAddressRefusals();
    if (refusals == m_core->m_refusalsSeen) return;
    m_core->m_refusalsSeen = refusals;
    if (!m_core->m_refusals.Begins(CurrentClock)) return;
    ServerLogError(this, "Connections: %s holds %d connections, the most one address may hold: its further ones are refused "
                         "(one line until a quiet minute)",
                   AddressText(listener->GetLastRefusedAddress()).c_str(), static_cast<int>(m_core->m_settings.siAddressLimit));
}

bool cltServer::IsLogInOverdue(SI32 id) {
    if (m_core->m_loggedIn[id]) return false;
    const cltCharManager* cm = MainManager<cltCharManager>(this);
    const cltCharServer* c = cm ? cm->GetCharServer(id) : nullptr;
    // the log-in has come once the front server gave the connection its account (or a person is in)
    const cltPersonInfo* person = c ? c->GetPersonInfo() : nullptr;
    if (person && (person->clBI.siIDNum > 0 || c->GetPersonID() > 0)) {
        m_core->m_loggedIn[id] = true;
        return false;
    }
    const UI32 waited = CurrentClock - m_core->m_greetedClock[id];
    if (waited < m_core->m_settings.uiLogInWaitMs) return false;
    if (m_core->m_lateLogIns.Begins(CurrentClock)) {
        const NSession* s = GetUserPool() ? GetUserPool()->GetSession(id - 1) : nullptr;
        ServerLogError(this, "Connections: a connection from %s had not logged in after %u ms and is closed (one line until a "
                             "quiet minute)",
                       s ? s->GetIP() : "?", static_cast<unsigned>(m_core->m_settings.uiLogInWaitMs));
    }
    return true;
}
