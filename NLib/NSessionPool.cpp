/*
 * Passes a fixed set of sessions between the threads that accept, serve and own links. Taking a
 * session clears its free mark under the take lock, publishing puts it into the new queue, and
 * Update moves it on to the in-use queue and, after it has been given back, to the free queue
 * again. The pool record ties attaching, connecting and closing a socket to these steps, and the
 * builder pairs each session with its user.
 */
#include "NLib/NSessionPool.h"

// ---- pool core ----

bool NSessionPoolCore::Create(SI32 count, bool makeSessions) {
    // The old sessions go even when the new count is refused, so pointers from an earlier Create
    // are dead either way.
    Clear();
    if (count < 1 || count > kMaxSessions) return false;
    m_new = std::make_unique<NLockedQueue>();
    m_used = std::make_unique<NLockedQueue>();
    m_free = std::make_unique<NLockedQueue>();
    m_closing = std::make_unique<NLockedRing>();
    m_closing->Create(static_cast<UI32>(count));
    m_count = count;
    if (makeSessions) {
        m_sessions = std::make_unique<NSession[]>(count);
        for (SI32 i = 0; i < count; ++i) {
            NSession& s = m_sessions[i];
            s.SetIndex(static_cast<UI16>(i));
            s.SetInUse(0);
            // This mark mirrors membership in the free queue; TakeByIndex and GiveBack read it
            // instead of searching the queue.
            s.m_onFreeSide = true;
            m_free->Push(&s);
        }
    }
    return true;
}

void NSessionPoolCore::Clear() {
    // Queues and ring go before the session array, so none of them outlives the sessions it points
    // to.
    m_new.reset();
    m_used.reset();
    m_free.reset();
    m_closing.reset();
    m_sessions.reset();
    m_count = 0;
}

NSession* NSessionPoolCore::GetSession(SI32 index) const {
    return m_sessions && index >= 0 && index < m_count ? &m_sessions[index] : nullptr;
}

NSession* NSessionPoolCore::TakeFree(bool publish) {
    if (!m_free) return nullptr;
    NSession* s;
    {
        std::lock_guard lock(m_takeLock);
        s = static_cast<NSession*>(m_free->Pop());
        if (!s || s->IsInUse()) return nullptr;
        // Cleared under the same lock as the pop, so TakeByIndex cannot find the mark set on a
        // session that has already left the queue.
        s->m_onFreeSide = false;
    }
    if (publish) Publish(s);
    return s;
}

void NSessionPoolCore::Publish(NSession* s) {
    if (s && m_new) m_new->Push(s);
}

NSession* NSessionPoolCore::TakeByIndex(SI32 index, bool publish) {
    NSession* s = GetSession(index);
    if (!s || s->IsInUse()) return nullptr;
    {
        std::lock_guard lock(m_takeLock);
        // A session waiting in the new queue is not in the free queue to be removed from.
        if (!s->m_onFreeSide) return nullptr;
        m_free->Remove(s);
        s->m_onFreeSide = false;
    }
    if (publish) Publish(s);
    return s;
}

void NSessionPoolCore::GiveBack(NSession* s) {
    // A session still waiting in the new queue is given back as well: the next Update hands it
    // over and then back, like any other closed link.
    if (!s || !m_closing || s->m_onFreeSide) return;
    // The exchange lets one caller through when two threads give the same session back at once.
    if (s->m_queuedForClosing.exchange(true)) return;
    s->m_closingGeneration = s->m_generation.load();
    if (!m_closing->Push(s)) s->m_queuedForClosing = false;  // cannot happen: one entry per session
}

void NSessionPoolCore::PushFree(NSession* s) {
    std::lock_guard lock(m_takeLock);
    ++s->m_generation;
    // Must come before the push: TakeFree refuses a session that is still marked in use.
    s->SetInUse(0);
    s->m_onFreeSide = true;
    s->m_queuedForClosing = false;
    m_free->Push(s);
}

void NSessionPoolCore::Update() {
    if (!m_new) return;
    // The count is read once, so sessions published during the pass wait for the next one. New
    // sessions go first: one that is both new and closing gets OnConnect and then OnDisconnect in
    // the same pass.
    for (SI32 n = m_new->GetCount(); n > 0; --n) {
        auto* s = static_cast<NSession*>(m_new->Pop());
        if (!s) continue;
        s->SetInUse(1);
        m_used->Push(s);
        s->OnConnect();
    }
    for (UI32 n = m_closing->GetCount(); n > 0; --n) {
        void* item = nullptr;
        if (!m_closing->Pop(&item)) break;
        auto* s = static_cast<NSession*>(item);
        // An entry of an earlier turn of the session (given back and taken again since) is stale.
        if (!s->m_queuedForClosing || s->m_closingGeneration != s->m_generation) continue;
        if (!s->IsInUse()) {
            // It reached the new queue after this pass took the queue's count: next pass.
            m_closing->Push(s);
            continue;
        }
        // The callback runs while the session is still in use; nobody can take it for a new link
        // until PushFree.
        s->OnDisconnect();
        m_used->Remove(s);
        PushFree(s);
    }
}

// ---- pool record ----

NSession* NSessionPool::GetSession(SI32 index) const { return m_core ? m_core->GetSession(index) : nullptr; }

NSessionUser* NSessionPool::GetUser(SI32 index) const {
    return index >= 0 && index < static_cast<SI32>(m_users.size()) ? m_users[index].get() : nullptr;
}

NSession* NSessionPool::AcceptInto(platform::SocketHandle socket, const platform::SockAddrV4& peer) {
    if (!m_core) return nullptr;
    // Published only once attached: the owner's Update must not hand over a session whose state
    // and address are not set yet.
    NSession* s = m_core->TakeFree(false);
    if (!s) return nullptr;
    const bool attached = s->Attach(socket, peer);
    // Published even when attaching failed, because Update gives back only sessions marked in use,
    // and that mark is set on the way out of the new queue.
    m_core->Publish(s);
    if (!attached) {
        // The socket stays the listener's to close; the session goes back like any closed one.
        m_core->GiveBack(s);
        return nullptr;
    }
    return s;
}

SI32 NSessionPool::CountHeldBy(UI32 addr) const {
    SI32 held = 0;
    // A session that is still trying to connect has state 0 and is not counted, though it may
    // already hold a peer address.
    for (SI32 i = 0; i < m_count; ++i)
        if (const NSession* s = GetSession(i); s && s->GetState() != SESSION_STATE_NONE && s->GetPeerAddress().addr == addr) ++held;
    return held;
}

// Meant to be called again until it succeeds: each call advances the attempt one step, and code 5
// is the normal answer while the link is pending.
NSession* NSessionPool::Connect(SI32 index, const char* host, UI16 port, SI32* error) {
    NSession* s = GetSession(index);
    if (!s) return nullptr;
    auto fail = [&](SI32 code) -> NSession* {
        if (error) *error = code;
        return nullptr;
    };
    if (s->GetState() != SESSION_STATE_NONE) return fail(2);
    if (s->IsInUse()) return fail(3);
    if (!s->SetAddress(host, port)) return fail(4);
    if (!s->TryConnect()) return fail(5);
    // The session stays in the free queue during the whole attempt, so AcceptInto may have taken
    // it meanwhile; that gives code 6.
    if (m_core->TakeByIndex(index, false) != s) {
        s->Disconnect();
        return fail(6);
    }
    // Hands the session its own connected socket, which moves the state from 0 to 1 before the
    // owner can see it.
    s->Attach(s->GetSocket(), s->GetPeerAddress());
    m_core->Publish(s);
    if (error) *error = 0;
    return s;
}

void NSessionPool::Retire(NSession* s) {
    if (!s) return;
    // Closing comes first, so the socket is gone and the rings are reset before Update can free
    // the session for another link.
    s->Disconnect();
    if (m_core) m_core->GiveBack(s);
}

void NSessionPool::Update() {
    if (m_core) m_core->Update();
}

void NSessionPool::Release() {
    // Slot nodes point to sessions and sessions to users, so each goes before what it points to.
    m_slots.reset();
    m_core.reset();
    m_users.clear();
    m_count = 0;
}

NSessionPool BuildSessionSet(SI32 count, UI32 recvSize, UI32 sendSize, bool byteOrder, bool encode,
                             const std::function<std::unique_ptr<NSessionUser>()>& makeUser) {
    NSessionPool pool;
    if (count < 1 || count > NSessionPoolCore::kMaxSessions || !makeUser) return pool;
    pool.m_core = std::make_unique<NSessionPoolCore>();
    pool.m_slots = std::make_unique<NLockedIndexPool>();
    if (!pool.m_core->Create(count, true) || !pool.m_slots->Create(count, true)) return NSessionPool{};
    pool.m_users.reserve(count);
    // Walks the free queue by its links without popping, so the sessions stay free while they are
    // paired.
    NPoolElement* next = pool.m_core->GetFreeQueue()->GetFirst();
    for (SI32 i = 0; i < count; ++i) {
        pool.m_users.push_back(makeUser());
        NSessionUser* user = pool.m_users.back().get();
        if (!user) return NSessionPool{};
        user->SetIndex(static_cast<UI16>(i));
        auto* session = static_cast<NSession*>(next);
        next = next->GetNext();
        user->SetUserId(i + 1);
        cltSlotNode* slot = pool.m_slots->TakeFree();
        session->CreateBuffers(recvSize, sendSize, byteOrder, encode);
        session->SetUser(user);
        user->SetSession(session);
        slot->pObject = session;
        // The slot node stands in this list for the session, whose own link is needed by the free,
        // new and in-use queues as it moves between them.
        pool.m_slots->GetUsedQueue()->Push(slot);
    }
    pool.m_count = count;
    return pool;
}
