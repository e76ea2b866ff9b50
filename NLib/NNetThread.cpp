/*
 * Runs the threads that move a session pool's traffic. A client pool gets one thread that polls
 * the sockets and then acts on the session states; a server pool gets a manager for the state work
 * and workers that finish socket events from a shared epoll set. The listener feeds a pool with
 * accepted sockets, driven by a small command queue. The state word ties the threads together: a
 * failed send or event sets CLOSING, and the next walk over the states retires the session.
 * Stopping a pool's threads means clearing the flag, waking the thread for a last disconnecting
 * pass, then joining.
 */
#include "NLib/NNetThread.h"

#include "platform/Clock.h"
#include "platform/Process.h"

bool NetStartup() {
    // Sockets need no start-up here; sends never raise SIGPIPE (the platform layer asks for that
    // per call).
    static std::atomic<bool> done{false};
    done = true;
    return done;
}

// ---- connection thread ----

NClientNetThread::~NClientNetThread() {
    // The exchange makes this a no-op when the thread was never started. The signal then cuts the
    // current wait short, so the last pass does not wait out its 10 ms.
    if (!m_running.exchange(false)) return;
    m_wake.Signal();
    if (m_thread.joinable()) m_thread.join();
}

bool NClientNetThread::Start(NSessionPool* pool) {
    if (m_running || m_thread.joinable() || !pool || pool->GetCount() == 0 || !m_wake.IsValid()) return false;
    m_pool = pool;
    m_sessions.clear();
    // The session pointers are taken once and the other two vectors are sized from them, so index
    // i means the same session in all three. The extra entry at the end of m_entries belongs to
    // the wake event.
    pool->ForEachSession([&](NSession* s) { m_sessions.push_back(s); });
    m_entries.assign(m_sessions.size() + 1, platform::PollEntry{});
    m_generations.assign(m_sessions.size(), 0);
    // Set before the thread exists: Run takes a false flag as the order to stop and would
    // disconnect the sessions in its first pass.
    m_running = true;
    m_thread = std::thread([this] {
        platform::NameThisThread("net client");
        Run();
    });
    return true;
}

bool NClientNetThread::WaitAndFinish(int timeoutMs) {
    const size_t n = m_sessions.size();
    for (size_t i = 0; i < n; ++i) {
        platform::PollEntry& e = m_entries[i];
        e = platform::PollEntry{};
        // A session with nothing to wait for keeps its entry, without a socket, so that the
        // indexes still line up after the poll.
        if (!m_sessions[i]->GetWaitInterest(&e.socket, &e.wantRead, &e.wantWrite, &m_generations[i]))
            e.socket = platform::kNoSocket;
    }
    m_entries[n] = platform::PollEntry{m_wake.Handle(), true, false};
    const int ready = platform::PollSockets(m_entries.data(), n + 1, timeoutMs);
    // The sleep stands in for the wait that failed, so that a poll that keeps failing does not
    // spin the thread.
    if (ready < 0) platform::SleepMs(static_cast<uint32_t>(timeoutMs));
    if (ready <= 0) return false;
    if (m_entries[n].readable) m_wake.Drain();
    bool finished = false;
    for (size_t i = 0; i < n; ++i) {
        const platform::PollEntry& e = m_entries[i];
        if (!e.readable && !e.writable) continue;
        // The generation was noted together with the socket in the first loop, so the session gets
        // these events with the generation they were waited for.
        NIoStep step = m_sessions[i]->HandleEvents(m_generations[i], e.readable, e.writable, nullptr);
        if (step == NIoStep::Failed) m_sessions[i]->SetState(SESSION_STATE_CLOSING);
        if (step == NIoStep::Finished) finished = true;
    }
    return finished;
}

void NClientNetThread::Run() {
    // A send that finished during a pass makes the next wait a mere look, as a finished overlapped
    // send would end the thread's sleep at once.
    bool again = false;
    for (;;) {
        WaitAndFinish(again ? 0 : kPassMs);
        // Read once, after the wait and before the walk: a stop that arrives in mid-pass is left
        // to the next pass, which then disconnects all the sessions and not just the remaining
        // ones.
        const bool stopping = !m_running;
        again = false;
        for (NSession* s : m_sessions) {
            if (stopping) {
                s->Disconnect();
                continue;
            }
            switch (s->GetState()) {
            case SESSION_STATE_ATTACHED:
                s->Establish(nullptr);
                break;
            case SESSION_STATE_ESTABLISHED: {
                s->RenewRecv();
                const NIoStep step = s->StartSend(nullptr);
                // The switch has already picked its case, so the session is retired in a later
                // pass, not in this one.
                if (step == NIoStep::Failed) s->SetState(SESSION_STATE_CLOSING);
                if (step == NIoStep::Finished) again = true;
                break;
            }
            case SESSION_STATE_CLOSING:
                s->SetState(SESSION_STATE_NONE);
                m_pool->Retire(s);
                break;
            default:
                break;
            }
        }
        if (stopping) break;
    }
}

// ---- epoll workers and manager ----

bool NIocpServer::Start(NSessionPool* pool, SI32 workers) {
    if (m_running || m_manager.joinable() || !pool || pool->GetCount() == 0 || workers < 1) return false;
    if (!m_wake.IsValid() || !m_quit.IsValid() || !m_port.Create()) return false;
    // ManagerRun leaves this event signalled when it ends. Without the drain, the workers of a
    // second Start would see the old signal and quit at once.
    m_quit.Drain();
    if (!m_port.AddPersistent(m_quit.Handle(), 0)) {
        m_port.Close();
        return false;
    }
    m_pool = pool;
    for (SI32 i = 0; i < workers; ++i) m_workers.emplace_back([this] {
        platform::NameThisThread("net worker");
        WorkerRun();
    });
    // The workers do not look at this flag, but the manager does: it must be true before the
    // manager starts, or its first pass would be its last.
    m_running = true;
    m_manager = std::thread([this] {
        platform::NameThisThread("net manager");
        ManagerRun();
    });
    return true;
}

void NIocpServer::Stop() {
    if (!m_running.exchange(false)) return;
    m_wake.Signal();
    // The manager goes first because it signals m_quit after its last pass, and the workers end
    // only on that signal. The set is closed once nobody waits on it.
    if (m_manager.joinable()) m_manager.join();
    for (std::thread& t : m_workers)
        if (t.joinable()) t.join();
    m_workers.clear();
    m_port.Close();
}

void NIocpServer::ManagerRun() {
    // A send that finished within the pass while more is pending (the rest of a ring that wraps)
    // makes the next pass come at once, as a send finishing on a worker does.
    bool again = false;
    for (;;) {
        // The drain also runs when the wait is skipped: the pass about to start serves a wake that
        // came in meanwhile, which would otherwise cut the next wait short for nothing.
        if (again || m_wake.Wait(kManagerPassMs)) m_wake.Drain();
        again = false;
        const bool stopping = !m_running;
        const UI32 now = platform::GetMilliseconds();
        m_heartbeat = now;
        m_pool->ForEachSession([&](NSession* s) {
            if (stopping) {
                s->Disconnect();
                return;
            }
            const SI32 state = s->GetState();
            if (s->IsInUse() && state != SESSION_STATE_ESTABLISHED && now - s->GetAttachTime() >= kAttachTimeoutMs) {
                s->SetState(SESSION_STATE_NONE);
                m_pool->Retire(s);
                return;
            }
            switch (state) {
            case SESSION_STATE_ATTACHED:
                s->Establish(&m_port);
                break;
            case SESSION_STATE_ESTABLISHED: {
                const NIoStep step = s->StartSend(&m_port);
                if (step == NIoStep::Failed) s->SetState(SESSION_STATE_CLOSING);
                if (step == NIoStep::Finished && s->GetSendBuffer()->GetPending() > 0) again = true;
                break;
            }
            case SESSION_STATE_CLOSING:
                s->SetState(SESSION_STATE_NONE);
                m_pool->Retire(s);
                break;
            default:
                break;
            }
        });
        if (stopping) break;
    }
    // Every worker sees the signal and ends.
    m_quit.Signal();
}

void NIocpServer::WorkerRun() {
    for (;;) {
        platform::EpollSet::Event ev;
        if (!m_port.WaitOne(&ev, -1)) continue;
        if (ev.key == 0) break;
        // The low half of the key is the session index plus one, which leaves key 0 free for
        // m_quit; the high half is the generation. Key 0x0000000700000003 means session 2,
        // generation 7.
        const SI32 index = static_cast<SI32>(ev.key & 0xFFFFFFFFu) - 1;
        NSession* s = m_pool->GetSession(index);
        if (!s) continue;
        const NIoStep step = s->HandleEvents(static_cast<UI32>(ev.key >> 32), ev.readable, ev.writable, &m_port);
        if (step == NIoStep::Failed) {
            s->SetState(SESSION_STATE_CLOSING);
        } else if (step == NIoStep::Finished && ev.writable) {
            // A send finished: the rest of the ring goes out with the next pass, now.
            NSendBuffer* ring = s->GetSendBuffer();
            if (ring && ring->GetPending() > 0) Wake();
        }
    }
}

// ---- listener ----

bool NListener::Start(NSessionPool* acceptor, UI16 port) {
    if (m_started || m_thread.joinable() || !m_commandEvent.IsValid()) return false;
    m_acceptor = acceptor;
    SetPort(port);
    m_state = LISTEN_STATE_CLOSED;
    {
        std::lock_guard lock(m_commandLock);
        m_commandCount = 0;
    }
    m_commandEvent.Drain();
    // Command drops everything while this is false, so it is set only after the old queue and
    // signal are cleared, and before the thread runs.
    m_started = true;
    m_thread = std::thread([this] {
        platform::NameThisThread("net listener");
        Run();
    });
    return true;
}

void NListener::Stop() {
    if (!m_started) return;
    // The flag must still be true here, or Command would drop the stop and the join would wait
    // forever.
    Command(LISTENER_CMD_STOP);
    if (m_thread.joinable()) m_thread.join();
    m_started = false;
}

void NListener::SetPort(UI16 port) {
    std::lock_guard lock(m_addressLock);
    m_address.family = platform::kFamilyIPv4;
    m_address.port = platform::HostToNet16(port);
}

bool NListener::SetBindAddress(const char* dotted) {
    uint32_t addr = 0;
    if (!platform::ParseDottedV4(dotted, &addr)) return false;
    std::lock_guard lock(m_addressLock);
    // Parsed into a local first, so text that does not parse leaves the former address in place.
    m_address.addr = addr;
    return true;
}

void NListener::Command(SI32 command) {
    if (!m_started) return;
    {
        std::lock_guard lock(m_commandLock);
        // Later commands decide the listener's state, so a full queue forgets the oldest.
        if (m_commandCount == kCommandRoom) {
            // With 32 commands waiting, the 33rd pushes out the first and the other 31 keep their
            // order.
            for (SI32 i = 1; i < kCommandRoom; ++i) m_commands[i - 1] = m_commands[i];
            --m_commandCount;
        }
        m_commands[m_commandCount++] = command;
    }
    m_commandEvent.Signal();
}

void NListener::Run() {
    bool stop = false;
    while (!stop) {
        platform::PollEntry e[2] = {{m_commandEvent.Handle(), true, false},
                                    {m_socket, m_socket != platform::kNoSocket, false}};
        if (platform::PollSockets(e, 2, -1) < 0) {
            platform::SleepMs(10);
            continue;
        }
        if (e[0].readable) {
            // Drained before the queue is read: a command added after the copy signals again and
            // wakes the next poll. In the other order its signal could be lost.
            m_commandEvent.Drain();
            SI32 commands[kCommandRoom];
            SI32 count;
            {
                std::lock_guard lock(m_commandLock);
                count = m_commandCount;
                for (SI32 i = 0; i < count; ++i) commands[i] = m_commands[i];
                m_commandCount = 0;
            }
            // Carried out from the copy, without the lock, so that opening a socket does not hold
            // up callers of Command. Commands queued behind a stop are dropped.
            for (SI32 i = 0; i < count && !stop; ++i) DoCommand(commands[i], &stop);
        }
        if (!stop && e[1].readable && m_socket != platform::kNoSocket) AcceptPending();
    }
    if (m_socket != platform::kNoSocket) platform::CloseSocketHandle(m_socket);
    m_socket = platform::kNoSocket;
    m_boundPort = 0;
}

void NListener::DoCommand(SI32 command, bool* stop) {
    switch (command) {
    case LISTENER_CMD_OPEN: {
        // An open after a pause only resumes accepting on the same socket. A new port or bind
        // address therefore needs a close before the open.
        if (m_socket != platform::kNoSocket) {
            m_state = LISTEN_STATE_ACCEPTING;
            break;
        }
        // Closed, or paused before any socket was opened: open one now.
        platform::SockAddrV4 address;
        {
            std::lock_guard lock(m_addressLock);
            address = m_address;
        }
        int error = 0;
        m_socket = platform::OpenListenSocket(address, kBacklog, &error);
        if (m_socket == platform::kNoSocket) {
            // -1 keeps a failure without an error number apart from 0, which means no failure.
            m_openError = error != 0 ? error : -1;
            m_state = LISTEN_STATE_CLOSED;
            break;
        }
        m_openError = 0;
        platform::SockAddrV4 local;
        // Asked from the socket, because with port 0 the system picks the number.
        m_boundPort = platform::GetLocalAddress(m_socket, &local) ? platform::NetToHost16(local.port) : 0;
        m_state = LISTEN_STATE_ACCEPTING;
        break;
    }
    case LISTENER_CMD_PAUSE:
        m_state = LISTEN_STATE_PAUSED;
        break;
    case LISTENER_CMD_CLOSE:
        if (m_socket != platform::kNoSocket) platform::CloseSocketHandle(m_socket);
        m_socket = platform::kNoSocket;
        m_boundPort = 0;
        m_state = LISTEN_STATE_CLOSED;
        break;
    case LISTENER_CMD_STOP:
        *stop = true;
        break;
    default:
        break;
    }
}

void NListener::AcceptPending() {
    // Bounded, so that commands are not kept waiting by a flood of connections.
    for (int i = 0; i < 64; ++i) {
        platform::SocketHandle accepted = platform::kNoSocket;
        platform::SockAddrV4 peer;
        if (platform::AcceptOne(m_socket, &accepted, &peer) != platform::AcceptStatus::Accepted) return;
        // what a peer has not read waits in its session's send ring, not in megabytes of kernel
        // buffer, so that a peer that stops reading fills its ring and is closed within seconds
        platform::SetSendBufferSize(accepted, kAcceptedSendBuffer);
        // one address may not hold every slot: the pool's addresses are set here, on this thread
        const SI32 limit = m_addressLimit.load();
        // The new connection is not in the count yet: with a limit of 3, an address that holds 3
        // sessions has its fourth connection closed. This comes before the state check, so such
        // refusals count while paused too.
        if (limit > 0 && m_acceptor && m_acceptor->CountHeldBy(peer.addr) >= limit) {
            // Stored before the counter goes up, so a reader who sees the new count does not get
            // an older address.
            m_lastRefusedAddress = peer.addr;
            ++m_addressRefusals;
            platform::CloseSocketHandle(accepted);
            continue;
        }
        // Once AcceptInto returns true the socket is the pool's. In the other cases, paused, no
        // pool or not taken, it is still ours and is closed below.
        if (m_state == LISTEN_STATE_ACCEPTING && m_acceptor && m_acceptor->AcceptInto(accepted, peer)) continue;
        platform::CloseSocketHandle(accepted);
    }
}
