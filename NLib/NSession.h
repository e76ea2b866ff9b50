#pragma once
// One TCP link of the network library (a socket, the peer's address, a receive ring and a send
// ring, two message coders, a state word and a lock) and the user object paired with it.
// The owner's thread connects, reads whole messages and runs the pool's update pass; the network
// threads move bytes between the socket and the rings and close failed links. A session moves
// between these threads only through its state word, its in-use flag and the pool's queues.
#include <atomic>
#include <memory>
#include <mutex>

#include "NLib/NDataTypes.h"
#include "NLib/NLockedQueue.h"
#include "NLib/NPacketCoder.h"
#include "NLib/NRingBuffer.h"
#include "NLib/NSectorGrid.h"
#include "platform/Poller.h"
#include "platform/Socket.h"

enum : SI32 {
    SESSION_STATE_NONE = 0,         // free or not yet attached; no input runs
    SESSION_STATE_ATTACHED = 1,     // a socket is attached; input not started yet
    SESSION_STATE_ESTABLISHED = 2,  // input is posted; messages may be read and written
    SESSION_STATE_CLOSING = 3,      // failed or closed; the network thread closes and gives it back
};

// What a network thread learns from one input or output step of a session.
enum class NIoStep {
    Waiting,   // nothing finished; wait for the socket
    Finished,  // a receive or a whole send finished
    Failed,    // the link is broken: the caller sets the closing state
};

class NSession;
class NSessionPoolCore;

// The base of every object paired with a session. It can stand in a sector grid's cell.
class NSessionUser : public NPoolElement, public NSectorUser {
public:
    NSession* GetSession() const { return m_session; }
    // Anything gathered for the user in a send batch is written first; the cell the user stands in
    // learns when it gets or loses a session.
    void SetSession(NSession* session);
    SI32 GetUserId() const { return m_userId; }
    void SetUserId(SI32 id) { m_userId = id; }

    // The session's rings, or null while the user has no session.
    NSendBuffer* GetSendBuffer() const;
    NRecvBuffer* GetRecvBuffer() const;

    bool HasSession() const override { return m_session != nullptr; }
    // A message the send ring has no room for goes to OnSendRingFull.
    void SendSectorMsg(const void* msg) override;
    // The peer reads too slowly to take its messages: its link is closed rather than left with a
    // gap in what it receives; true when this closed it (the first full ring of the link).
    virtual bool OnSendRingFull(const void* msg);

private:
    NSession* m_session = nullptr;
    SI32 m_userId = 0;
};

class NSession : public NPoolElement {
public:
    static constexpr UI32 kReconnectGapMs = 600;
    static constexpr UI32 kConnectGiveUpMs = 6999;  // an attempt older than this is abandoned
    static constexpr size_t kTextSize = 64;

    NSession();
    ~NSession() override;

    // Replaces the rings: a receive ring of recvSize bytes (with its head room) and a send ring of
    // sendSize bytes that codes every message with coder B when encode is set.
    void CreateBuffers(UI32 recvSize, UI32 sendSize, bool byteOrder, bool encode);

    // Keeps the peer's host and port for TryConnect. True and nothing changed during an attempt;
    // false after closing the socket when the state is not 0; false when a host that starts with a
    // letter cannot be resolved or any other text is not a dotted address.
    bool SetAddress(const char* host, UI16 port);
    // One step of a non-blocking connect; true once the link is up. The state stays 0.
    bool TryConnect();
    // Takes over a connected socket when the state is 0 (state 1); false otherwise.
    bool Attach(platform::SocketHandle socket, const platform::SockAddrV4& peer);
    // Closes the socket and resets both rings; state 3 unless it is 0. False without a socket.
    // The caller holds the session's lock.
    bool CloseSocket();
    // CloseSocket under the lock.
    bool Disconnect();

    const char* GetIP() const { return m_peerText; }
    const char* GetAddressText() const { return m_addressText; }
    // The client's link code puts the local address of its connected socket here.
    void SetAddressText(const char* text);
    UI16 GetPort() const { return m_port; }
    const platform::SockAddrV4& GetPeerAddress() const { return m_peer; }
    platform::SocketHandle GetSocket() const { return m_socket.load(); }
    // The dotted local address of the connected socket; false without one.
    bool GetLocalAddressText(char* out, size_t size) const;

    // LZF on a message body; 0 for a null pointer or a zero length on either side.
    static UI32 Compress(const void* body, UI32 length, void* out, UI32 capacity);
    static UI32 Decompress(const void* body, UI32 length, void* out, UI32 capacity);

    // Handed to the in-use side: coder B starts from the fixed pair, then the user is told.
    void OnConnect() override;
    void OnDisconnect() override;

    // Interlocked; setting 3 is ignored while the state is 0.
    void SetState(SI32 state);
    // Tests watch the state word through this: called after every change of any session's state,
    // on the thread that made it (null: none).
    using StateObserver = void (*)(NSession* session, SI32 state);
    static void SetStateObserver(StateObserver observer) { s_stateObserver.store(observer); }
    SI32 GetState() const { return m_state.load(); }
    // Changes each time the pool gives the session back: a slot taken again is a new connection.
    UI32 GetPoolGeneration() const { return m_generation.load(); }
    bool IsConnecting() const { return m_connecting.load(); }
    UI32 GetAttachTime() const { return m_attachTime.load(); }
    UI32 GetLastCloseTime() const { return m_lastCloseTime.load(); }

    NRecvBuffer* GetRecvBuffer() const { return m_recv.get(); }
    NSendBuffer* GetSendBuffer() const { return m_send.get(); }
    NPacketCoder& GetCoderA() { return m_coderA; }
    NPacketCoder& GetCoderB() { return m_coderB; }
    NSessionUser* GetUser() const { return m_user; }
    void SetUser(NSessionUser* user) { m_user = user; }

    std::recursive_mutex& GetLock() { return m_lock; }

    // ---- input and output, for the network threads ----
    // Non-blocking sockets stand in for overlapped operations: a receive is "posted" by taking
    // the receive ring's free block and finishes when the socket is readable; a send takes one
    // run of the send ring and finishes when all of it is written. The session's lock is held for
    // each step, so closing the socket never races a step.

    // Posts a receive; false without a socket or without room in the receive ring (the receive
    // would finish with zero bytes).
    bool PostRecv();
    // On the thread that receives, between its receives: a posted receive takes its block again,
    // so a ring its owner emptied starts over and gives back a burst's pages though no byte came.
    void RenewRecv();
    // For an attached session (state 1): posts the first receive and, with a set, registers the
    // socket in it; state 2 when that worked, else 3. Nothing in any other state.
    void Establish(platform::EpollSet* set);
    // Starts a send of the next run of the send ring when none is in flight. A send that must wait
    // for the socket re-arms the session in the set when one is given.
    NIoStep StartSend(platform::EpollSet* rearm);
    // What the socket is waited for: false when it is waited for nothing.
    bool GetWaitInterest(platform::SocketHandle* socket, bool* read, bool* write, UI32* generation) const;
    // Finishes what the socket is ready for. An event of an earlier socket (another generation)
    // is ignored. With a set the session is re-armed for what it still waits for.
    NIoStep HandleEvents(UI32 generation, bool readable, bool writable, platform::EpollSet* rearm);
    // Registers the socket in the set, armed for the posted receive.
    bool AddToSet(platform::EpollSet& set);
    // The key of the socket's events: the generation above, the session's index + 1 below.
    static UI64 MakeEventKey(UI32 generation, UI16 index) {
        return (static_cast<UI64>(generation) << 32) | (static_cast<UI64>(index) + 1);
    }

private:
    friend class NSessionPoolCore;

    struct IoBlock {
        SI32 siKind = 0;  // 1 receive, 2 send
        UI8* pBlock = nullptr;
        UI32 uiLength = 0;
        UI32 uiDone = 0;
        bool bActive = false;  // posted receive or send in flight
    };

    void StoreState(SI32 state);
    NIoStep FinishRecv();
    NIoStep ContinueSend();
    bool PostRecvLocked();
    bool RearmLocked(platform::EpollSet& set);
    void ResetIo();

    IoBlock m_sendOp;
    IoBlock m_recvOp;
    std::atomic<platform::SocketHandle> m_socket{platform::kNoSocket};
    platform::SockAddrV4 m_peer;
    std::unique_ptr<NRecvBuffer> m_recv;
    std::unique_ptr<NSendBuffer> m_send;
    NPacketCoder m_coderA;
    NPacketCoder m_coderB;
    NSessionUser* m_user = nullptr;
    char m_addressText[kTextSize] = {};
    char m_peerText[kTextSize] = {};
    UI16 m_port = 0;
    std::atomic<SI32> m_state{SESSION_STATE_NONE};
    static inline std::atomic<StateObserver> s_stateObserver{nullptr};
    std::atomic<bool> m_connecting{false};
    UI32 m_connectStart = 0;
    std::atomic<UI32> m_lastCloseTime{0};
    std::atomic<UI32> m_attachTime{0};
    std::atomic<UI32> m_ioGeneration{0};  // changes whenever the socket is attached or closed
    // Re-entrant like the critical section it stands for: the user's callbacks run under it.
    mutable std::recursive_mutex m_lock;

    // Pool bookkeeping (NSessionPoolCore): whether the session is in the free queue, whether it
    // stands in the closing ring, and a generation that changes each time it is given back.
    std::atomic<bool> m_onFreeSide{false};
    std::atomic<bool> m_queuedForClosing{false};
    std::atomic<UI32> m_generation{0};
    std::atomic<UI32> m_closingGeneration{0};
};
