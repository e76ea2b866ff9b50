#pragma once
// The session pool: a fixed array of sessions numbered from 0, the free, new and in-use queues
// that tell who holds each one, the closing ring of sessions given back, and the slot table
// through which the network threads reach every session.
//
// Life of a session: free queue -> (TakeFree or TakeByIndex) held by the taker -> Attach (state 1)
// -> Publish: new queue (only an attached session may meet the owner's Update) -> the
// network thread posts input (state 2) and the owner's next Update moves the session to the in-use
// queue and calls OnConnect -> failure or close (state 3) -> network thread: state 0 and Retire ->
// closing ring -> Update (OnDisconnect, free queue). OnConnect and OnDisconnect run on the owner's
// thread, in Update.
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "NLib/NSession.h"
#include "NLib/NLockedIndexPool.h"

class NSessionPoolCore {
public:
    static constexpr SI32 kMaxSessions = NLockedIndexPool::kMaxSlots;

    NSessionPoolCore() = default;
    ~NSessionPoolCore() { Clear(); }
    NSessionPoolCore(const NSessionPoolCore&) = delete;
    NSessionPoolCore& operator=(const NSessionPoolCore&) = delete;

    // Frees what the core held; makes the queues, a closing ring of count entries and, when
    // asked, count sessions in the free queue. False (and an empty core) for a count outside
    // 1..kMaxSessions.
    bool Create(SI32 count, bool makeSessions);
    void Clear();

    // Takes the first free session into the new queue; null when none is free (or the first one
    // is still marked in use). Unless publish is set the taker holds it, attaches it, then
    // publishes it.
    NSession* TakeFree(bool publish = true);
    // Takes that session out of the free queue into the new queue (or holds it, as above); null for
    // an index out of range or a session that is not free.
    NSession* TakeByIndex(SI32 index, bool publish = true);
    // Puts a session taken without publishing into the new queue.
    void Publish(NSession* session);
    // Queues a taken session for the next Update to give back. A session stands in the closing
    // ring at most once, so giving it back again before Update does nothing.
    void GiveBack(NSession* session);
    // On the owner's thread, once per pass: hands new sessions to the in-use side, then gives back
    // the sessions of the closing ring.
    void Update();

    NSession* GetSession(SI32 index) const;
    SI32 GetCount() const { return m_count; }
    NLockedQueue* GetNewQueue() const { return m_new.get(); }
    NLockedQueue* GetUsedQueue() const { return m_used.get(); }
    NLockedQueue* GetFreeQueue() const { return m_free.get(); }
    NLockedRing* GetClosingRing() const { return m_closing.get(); }

private:
    void PushFree(NSession* session);

    std::unique_ptr<NLockedQueue> m_new;
    std::unique_ptr<NLockedQueue> m_used;
    std::unique_ptr<NLockedQueue> m_free;
    std::unique_ptr<NLockedRing> m_closing;
    std::unique_ptr<NSession[]> m_sessions;
    SI32 m_count = 0;
    // Taking from the free queue pops by the listener and removes by index on the owner's thread;
    // this keeps each take whole. Never held with a session's lock.
    std::mutex m_takeLock;
};

// What an owner holds of a pool: the session count, the pool core, the slot table (every session
// in build order; the list the network threads walk, never changed after the build) and the user
// objects paired with the sessions.
class NSessionPool {
public:
    NSessionPool() = default;
    NSessionPool(NSessionPool&&) = default;
    NSessionPool& operator=(NSessionPool&&) = default;

    SI32 GetCount() const { return m_count; }
    NSessionPoolCore* GetCore() const { return m_core.get(); }
    NLockedIndexPool* GetSlotTable() const { return m_slots.get(); }
    NSessionUser* GetUser(SI32 index) const;

    // Null for an index outside 0..count - 1.
    NSession* GetSession(SI32 index) const;
    // The listener's callback: a free session with the socket attached, or null (the listener then
    // closes the socket).
    NSession* AcceptInto(platform::SocketHandle socket, const platform::SockAddrV4& peer);
    // The sessions that hold a connection from the peer address (network order): attached,
    // established or closing. On the thread that accepts into the pool, which sets the addresses.
    SI32 CountHeldBy(UI32 addr) const;
    // One step of connecting session index; the session (state 1) once connected, else null with
    // the reason in *error when given: 2 the state is not 0, 3 the session is in use, 4 the
    // address is bad, 5 not connected yet (too soon, pending, failed or timed out), 6 the session
    // could not be taken (it is disconnected). An index out of range gives null and no error.
    NSession* Connect(SI32 index, const char* host, UI16 port, SI32* error);
    // Closes the session and queues it to be given back.
    void Retire(NSession* session);
    void Update();
    // Frees the slot table, the core and the users. Every thread object walking the pool must be
    // stopped first.
    void Release();

    // Calls f(session) for every session in slot-table order.
    template <class F>
    void ForEachSession(F&& f) const {
        if (!m_slots) return;
        for (NPoolElement* e = m_slots->GetUsedQueue()->GetFirst(); e; e = e->GetNext())
            f(static_cast<cltSlotNode*>(e)->Get<NSession>());
    }

private:
    friend NSessionPool BuildSessionSet(SI32, UI32, UI32, bool, bool,
                                        const std::function<std::unique_ptr<NSessionUser>()>&);
    SI32 m_count = 0;
    std::unique_ptr<NSessionPoolCore> m_core;
    std::unique_ptr<NLockedIndexPool> m_slots;
    std::vector<std::unique_ptr<NSessionUser>> m_users;
};

// Builds a pool of count sessions, each with rings of the given sizes and flags, paired with a
// user made by makeUser (ids 1 to count) and bound to a slot node. An empty pool (count 0) for a
// count outside 1..65,536.
NSessionPool BuildSessionSet(SI32 count, UI32 recvSize, UI32 sendSize, bool byteOrder, bool encode,
                             const std::function<std::unique_ptr<NSessionUser>()>& makeUser);
template <class UserT>
NSessionPool BuildSessionSet(SI32 count, UI32 recvSize, UI32 sendSize, bool byteOrder, bool encode) {
    return BuildSessionSet(count, recvSize, sendSize, byteOrder, encode,
                           [] { return std::unique_ptr<NSessionUser>(new UserT()); });
}
