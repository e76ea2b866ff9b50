/*
 * Carries one TCP connection through its life: connect or attach, establish, move bytes through a
 * receive ring and a send ring, close. An outgoing link uses SetAddress and then TryConnect, which
 * is polled until it succeeds; Attach binds a socket to a free session, and Establish posts the
 * first receive and registers for events. From then on HandleEvents and StartSend move the bytes,
 * with m_recvOp and m_sendOp recording what is in progress. m_lock guards this state, and
 * m_ioGeneration, raised at each reset, tells events of the present connection from those of an
 * earlier one.
 */
#include "NLib/NSession.h"

#include <cctype>
#include <cstring>

#include "NLib/MainObjectFwd.h"
#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NPacket.h"
#include "NLib/NSessionBatch.h"
#include "platform/Clock.h"

namespace {

// Copies at most maxChars characters and ends the text with a zero; a null src gives an empty
// text. dstSize must be at least 1, and src must not overlap dst.
void CopyCut(char* dst, size_t dstSize, const char* src, size_t maxChars) {
    size_t n = src ? std::strlen(src) : 0;
    if (n > maxChars) n = maxChars;
    if (n >= dstSize) n = dstSize - 1;
    if (n) std::memcpy(dst, src, n);
    dst[n] = 0;
}

}  // namespace

// ---- session user ----

void NSessionUser::SetSession(NSession* session) {
    // Messages still held for the user are flushed while m_session is the old session; after the
    // assignment they would go to the new one.
    if (pclSendBatch) pclSendBatch->FlushUser(this);
    const bool had = m_session != nullptr;
    m_session = session;
    // The cell's list holds users, not sessions, so replacing one session by another leaves it
    // valid; only gaining or losing a session needs a refresh.
    if (pclSectorCell && had != (session != nullptr)) pclSectorCell->RefreshSessionUsers();
}

NSendBuffer* NSessionUser::GetSendBuffer() const { return m_session ? m_session->GetSendBuffer() : nullptr; }
NRecvBuffer* NSessionUser::GetRecvBuffer() const { return m_session ? m_session->GetRecvBuffer() : nullptr; }

// Without a session, or before its buffers exist, the message is dropped silently.
void NSessionUser::SendSectorMsg(const void* msg) {
    NSendBuffer* ring = GetSendBuffer();
    if (ring && !ring->Write(msg)) OnSendRingFull(msg);
}

// A peer too slow to drain its ring loses the link. In any other state than established nothing is
// closed and the result is false.
bool NSessionUser::OnSendRingFull(const void*) {
    return m_session && m_session->GetState() == SESSION_STATE_ESTABLISHED && m_session->Disconnect();
}

// ---- session ----

NSession::NSession() = default;

NSession::~NSession() {
    // Closing here can still call the state observer, so the observer must remain usable while
    // sessions are destroyed.
    std::lock_guard lock(m_lock);
    CloseSocket();
}

void NSession::CreateBuffers(UI32 recvSize, UI32 sendSize, bool byteOrder, bool encode) {
    std::lock_guard lock(m_lock);
    m_recv = std::make_unique<NRecvBuffer>();
    m_recv->Create(recvSize, byteOrder);
    m_send = std::make_unique<NSendBuffer>();
    m_send->Create(&m_coderB, sendSize, byteOrder, encode);
    // Blocks recorded earlier point into the buffers just replaced and have to be forgotten.
    ResetIo();
}

bool NSession::SetAddress(const char* host, UI16 port) {
    std::lock_guard lock(m_lock);
    // A connect in progress keeps its address: the new host and port are ignored, yet the call
    // reports success.
    if (m_connecting) return true;
    // A session in use is closed instead of redirected, and the caller has to call again once it
    // is free.
    if (m_state != SESSION_STATE_NONE) {
        CloseSocket();
        return false;
    }
    CopyCut(m_peerText, sizeof m_peerText, host, kTextSize - 1);
    CopyCut(m_addressText, sizeof m_addressText, m_peerText, kTextSize - 1);
    m_port = port;
    m_peer = platform::SockAddrV4{};
    m_peer.family = platform::kFamilyIPv4;
    m_peer.port = platform::HostToNet16(port);
    // Only a text that starts with a letter is a name; anything else must be a dotted address.
    const bool name = std::isalpha(static_cast<unsigned char>(m_addressText[0])) != 0;
    uint32_t addr = 0;
    if (name ? !platform::ResolveHostV4(m_addressText, &addr) : !platform::ParseDottedV4(m_addressText, &addr))
        return false;
    m_peer.addr = addr;
    return true;
}

bool NSession::TryConnect() {
    std::lock_guard lock(m_lock);
    const UI32 now = platform::GetMilliseconds();
    // The signed difference survives the wrap of the millisecond tick: now 5 and a close at
    // 4294967291 give 10. Testing both sides of zero also covers a close time slightly ahead of
    // now.
    const SI32 sinceClose = static_cast<SI32>(now - m_lastCloseTime.load());
    if (sinceClose < static_cast<SI32>(kReconnectGapMs) && sinceClose > -static_cast<SI32>(kReconnectGapMs))
        return false;
    if (m_socket == platform::kNoSocket) {
        platform::SocketHandle s = platform::CreateTcpSocket();
        if (s == platform::kNoSocket) return false;
        m_socket = s;
    }
    // Runs once per attempt; later polls find m_connecting set and keep the first start time, so
    // the limit below covers the whole attempt.
    if (!m_connecting) {
        platform::SetBlocking(m_socket, false);
        m_connectStart = now;
        m_connecting = true;
    }
    if (now - m_connectStart > kConnectGiveUpMs) {
        // The close stamps m_lastCloseTime, so the next attempt waits out the reconnect gap. A
        // free session stays free, because SetState refuses to turn it into a closing one.
        CloseSocket();
        return false;
    }
    switch (platform::ConnectStep(m_socket, m_peer)) {
    case platform::ConnectStatus::Pending:
        return false;
    case platform::ConnectStatus::Failed:
        CloseSocket();
        return false;
    case platform::ConnectStatus::Connected:
        break;
    }
    // Success leaves m_state as it was; moving the session on is Attach's work.
    platform::SetBlocking(m_socket, true);
    m_connecting = false;
    return true;
}

bool NSession::Attach(platform::SocketHandle socket, const platform::SockAddrV4& peer) {
    std::lock_guard lock(m_lock);
    m_attachTime = platform::GetMilliseconds();
    // When refused, the session has not taken the socket, which remains the caller's to close.
    if (m_state != SESSION_STATE_NONE) return false;
    m_socket = socket;
    // Messages are whole when they are written: holding back a short one for coalescing only
    // waits for the peer's delayed acknowledgement.
    platform::SetNoDelay(socket);
    m_peer = peer;
    char dotted[kTextSize];
    platform::FormatDottedV4(peer.addr, dotted, sizeof dotted);
    // A dotted IPv4 address has at most 15 characters (four times three digits and three dots), so
    // the limit of 19 cuts nothing.
    CopyCut(m_addressText, sizeof m_addressText, dotted, 19);
    CopyCut(m_peerText, sizeof m_peerText, m_addressText, kTextSize - 1);
    if (m_recv) m_recv->Reset();
    if (m_send) m_send->Reset();
    ResetIo();
    // Stored last, because other threads read the state without the lock: whoever sees it finds
    // the rings and blocks already reset.
    StoreState(SESSION_STATE_ATTACHED);
    return true;
}

// The caller holds m_lock. A second call finds no socket and returns false, leaving the state and
// the close time alone.
bool NSession::CloseSocket() {
    if (m_socket == platform::kNoSocket) return false;
    if (m_connecting) {
        m_connecting = false;
        // Runs on network threads too, so a failure is logged rather than shown.
        if (!platform::SetBlocking(m_socket, true) && pclClient)
            LogErrorLine("NSession::CloseSocket: blocking mode not restored [%s]", m_peerText);
    }
    platform::CloseSocketHandle(m_socket);
    m_socket = platform::kNoSocket;
    if (m_recv) m_recv->Reset();
    if (m_send) m_send->Reset();
    ResetIo();
    m_lastCloseTime = platform::GetMilliseconds();
    SetState(SESSION_STATE_CLOSING);
    return true;
}

bool NSession::Disconnect() {
    std::lock_guard lock(m_lock);
    return CloseSocket();
}

void NSession::SetAddressText(const char* text) {
    std::lock_guard lock(m_lock);
    CopyCut(m_addressText, sizeof m_addressText, text, kTextSize - 1);
}

bool NSession::GetLocalAddressText(char* out, size_t size) const {
    std::lock_guard lock(m_lock);
    platform::SockAddrV4 local;
    if (m_socket == platform::kNoSocket || !platform::GetLocalAddress(m_socket, &local)) return false;
    platform::FormatDottedV4(local.addr, out, size);
    return true;
}

UI32 NSession::Compress(const void* body, UI32 length, void* out, UI32 capacity) {
    return NLzfCompress(body, length, out, capacity);
}

UI32 NSession::Decompress(const void* body, UI32 length, void* out, UI32 capacity) {
    return NLzfDecompress(body, length, out, capacity);
}

void NSession::OnConnect() {
    std::lock_guard lock(m_lock);
    m_connecting = false;
    // The key goes back to its start value for each connection, and before the user is told, since
    // the user may write at once.
    m_coderB.SetKey(kCoderBStartKey.uiKeyA, kCoderBStartKey.uiKeyB);
    // Runs under m_lock, so the user's handler must not wait for a thread that needs this session.
    if (m_user) m_user->OnConnect();
}

void NSession::OnDisconnect() {
    std::lock_guard lock(m_lock);
    if (m_user) m_user->OnDisconnect();
}

void NSession::StoreState(SI32 state) {
    m_state = state;
    if (StateObserver observer = s_stateObserver.load()) observer(this, state);
}

void NSession::SetState(SI32 state) {
    if (state != SESSION_STATE_CLOSING) {
        StoreState(state);
        return;
    }
    // A free session never becomes closing, and a late failure of an input that ran before the
    // session was retired cannot mark it again.
    SI32 current = m_state.load();
    // A failed exchange reloads current, so a session retired to NONE in the meantime ends the
    // loop instead of being marked.
    while (current != SESSION_STATE_NONE && !m_state.compare_exchange_weak(current, SESSION_STATE_CLOSING)) {}
    if (current == SESSION_STATE_NONE) return;
    if (StateObserver observer = s_stateObserver.load()) observer(this, SESSION_STATE_CLOSING);
}

// ---- input and output ----

void NSession::ResetIo() {
    m_recvOp = IoBlock{};
    m_sendOp = IoBlock{};
    // Event keys carry this number: a key made at generation 4 no longer matches once a close has
    // raised it to 5, and HandleEvents ignores the event.
    ++m_ioGeneration;
}

bool NSession::PostRecv() {
    std::lock_guard lock(m_lock);
    return PostRecvLocked();
}

void NSession::RenewRecv() {
    std::lock_guard lock(m_lock);
    // Without a posted receive there is no block to renew.
    if (!m_recvOp.bActive || !m_recv) return;
    m_recv->GetFreeBlock(&m_recvOp.pBlock, &m_recvOp.uiLength);
}

void NSession::Establish(platform::EpollSet* set) {
    std::lock_guard lock(m_lock);
    if (m_state != SESSION_STATE_ATTACHED) return;
    // Under the lock, so that a close on another thread cannot fall between the receive and the
    // state, and no event is handled before the state is 2.
    const bool ok = PostRecvLocked() &&
                    (!set || set->AddOneShot(m_socket, MakeEventKey(m_ioGeneration, GetIndex()), true, false));
    // A failure here changes only the state; the socket stays open until CloseSocket runs.
    SetState(ok ? SESSION_STATE_ESTABLISHED : SESSION_STATE_CLOSING);
}

// Only records where the next bytes go; the reading happens in FinishRecv. A full ring gives no
// block, so the result is false and the receive stays inactive. The caller holds m_lock.
bool NSession::PostRecvLocked() {
    m_recvOp = IoBlock{};
    if (m_socket == platform::kNoSocket || !m_recv) return false;
    m_recvOp.siKind = 1;
    m_recv->GetFreeBlock(&m_recvOp.pBlock, &m_recvOp.uiLength);
    if (m_recvOp.uiLength == 0 || !m_recvOp.pBlock) return false;
    m_recvOp.bActive = true;
    return true;
}

NIoStep NSession::FinishRecv() {
    // The block is taken again as the bytes arrive: the owner may have emptied the ring since the
    // receive was posted, and an emptied ring takes them at its start and gives back a burst's
    // pages; the block posted after the last bytes would walk the whole ring.
    if (!m_recv) return NIoStep::Failed;
    m_recv->GetFreeBlock(&m_recvOp.pBlock, &m_recvOp.uiLength);
    if (m_recvOp.uiLength == 0 || !m_recvOp.pBlock) {
        m_recvOp.bActive = false;
        return NIoStep::Failed;
    }
    size_t n = 0;
    switch (platform::RecvSome(m_socket, m_recvOp.pBlock, m_recvOp.uiLength, &n)) {
    case platform::IoStatus::WouldBlock:
        // The receive stays active, so the next re-arm asks for readability again.
        return NIoStep::Waiting;
    case platform::IoStatus::Closed:
    case platform::IoStatus::Failed:
        m_recvOp.bActive = false;
        return NIoStep::Failed;
    case platform::IoStatus::Done:
        break;
    }
    m_recvOp.bActive = false;
    if (!m_recv->Commit(static_cast<UI32>(n))) return NIoStep::Failed;
    // The next receive is posted at once; a ring left without room closes the link.
    return PostRecvLocked() ? NIoStep::Finished : NIoStep::Failed;
}

NIoStep NSession::StartSend(platform::EpollSet* rearm) {
    std::lock_guard lock(m_lock);
    // One send at a time: the ring keeps the bytes until Consume, so a second start would send the
    // same block again.
    if (m_socket == platform::kNoSocket || !m_send || m_sendOp.bActive) return NIoStep::Waiting;
    const UI8* block = nullptr;
    UI32 length = 0;
    if (!m_send->GetSendBlock(&block, &length) || length == 0) return NIoStep::Waiting;
    m_sendOp.siKind = 2;
    m_sendOp.pBlock = const_cast<UI8*>(block);
    m_sendOp.uiLength = length;
    m_sendOp.uiDone = 0;
    m_sendOp.bActive = true;
    NIoStep step = ContinueSend();
    // A finished send needs no write event, so the set is touched only when bytes are left over.
    if (step == NIoStep::Waiting && rearm && !RearmLocked(*rearm)) return NIoStep::Failed;
    return step;
}

NIoStep NSession::ContinueSend() {
    size_t n = 0;
    switch (platform::SendSome(m_socket, m_sendOp.pBlock + m_sendOp.uiDone, m_sendOp.uiLength - m_sendOp.uiDone, &n)) {
    case platform::IoStatus::WouldBlock:
        return NIoStep::Waiting;
    case platform::IoStatus::Closed:
    case platform::IoStatus::Failed:
        m_sendOp.bActive = false;
        return NIoStep::Failed;
    case platform::IoStatus::Done:
        break;
    }
    // A partial send resumes where it stopped: with 400 of 1000 bytes out, the next call offers
    // the 600 from offset 400.
    m_sendOp.uiDone += static_cast<UI32>(n);
    if (m_sendOp.uiDone < m_sendOp.uiLength) return NIoStep::Waiting;
    m_sendOp.bActive = false;
    // The bytes are released only when the whole block is out, because pBlock points into the ring
    // until then.
    m_send->Consume(m_sendOp.uiLength);
    return NIoStep::Finished;
}

bool NSession::GetWaitInterest(platform::SocketHandle* socket, bool* read, bool* write, UI32* generation) const {
    // One lock covers all four values, so the generation belongs to the socket and flags returned
    // with it.
    std::lock_guard lock(m_lock);
    *socket = m_socket;
    *read = m_recvOp.bActive;
    *write = m_sendOp.bActive;
    *generation = m_ioGeneration;
    return *socket != platform::kNoSocket && (*read || *write);
}

NIoStep NSession::HandleEvents(UI32 generation, bool readable, bool writable, platform::EpollSet* rearm) {
    std::lock_guard lock(m_lock);
    // An event of an earlier connection counts as waiting, not as failed, or it would bring down
    // the present link.
    if (generation != m_ioGeneration || m_socket == platform::kNoSocket) return NIoStep::Waiting;
    NIoStep result = NIoStep::Waiting;
    if (readable && m_recvOp.bActive) {
        NIoStep step = FinishRecv();
        if (step == NIoStep::Failed) return step;
        if (step == NIoStep::Finished) result = step;
    }
    if (writable && m_sendOp.bActive) {
        NIoStep step = ContinueSend();
        if (step == NIoStep::Failed) return step;
        if (step == NIoStep::Finished) result = step;
    }
    // A one-shot registration is spent by the event it delivered, so it is renewed even when
    // nothing finished; without this the socket would fall silent. The failures above return
    // before it.
    if (rearm && !RearmLocked(*rearm)) return NIoStep::Failed;
    return result;
}

bool NSession::AddToSet(platform::EpollSet& set) {
    std::lock_guard lock(m_lock);
    if (m_socket == platform::kNoSocket) return false;
    return set.AddOneShot(m_socket, MakeEventKey(m_ioGeneration, GetIndex()), m_recvOp.bActive, m_sendOp.bActive);
}

// The caller holds m_lock. The interest follows the active flags, so writability is asked for only
// while a send is unfinished.
bool NSession::RearmLocked(platform::EpollSet& set) {
    if (m_socket == platform::kNoSocket) return false;
    return set.RearmOneShot(m_socket, MakeEventKey(m_ioGeneration, GetIndex()), m_recvOp.bActive, m_sendOp.bActive);
}
