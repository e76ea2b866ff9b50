/*
 * Accepts loopback connections on one thread and gives each link a detached thread of its own,
 * which sends every frame back unchanged until the peer goes or a size is impossible. Port has its
 * value once Start has returned true; Stop ends the accepting, while link threads run on until
 * their peers close.
 */
#pragma once
// The benchmark's baseline: a plain framed echo over blocking sockets, one thread per link, no
// rings, coders or compression.
#include <atomic>
#include <thread>
#include <vector>

#include "NLib/NPacket.h"
#include "platform/Poller.h"
#include "platform/Socket.h"

namespace echo {

class PlainEchoServer {
public:
    ~PlainEchoServer() { Stop(); }

    bool Start() {
        platform::SockAddrV4 local;
        local.family = platform::kFamilyIPv4;
        platform::ParseDottedV4("127.0.0.1", &local.addr);
        m_listener = platform::OpenListenSocket(local, 16);
        if (m_listener == platform::kNoSocket || !platform::GetLocalAddress(m_listener, &local)) return false;
        m_port = platform::NetToHost16(local.port);
        m_running = true;
        m_accept = std::thread([this] { AcceptLoop(); });
        return true;
    }
    void Stop() {
        // The exchange lets one caller through, so the destructor after an explicit Stop does not
        // join twice.
        if (!m_running.exchange(false)) return;
        m_accept.join();
        platform::CloseSocketHandle(m_listener);
        m_listener = platform::kNoSocket;
    }
    UI16 Port() const { return m_port; }

    // One framed message each way per loop; ends when the peer goes.
    static void Serve(platform::SocketHandle s) {
        platform::SetNoDelay(s);  // as the library's links
        std::vector<UI8> m(65536);
        while (platform::RecvAll(s, m.data(), 5)) {
            const UI16 size = GetPacketSize(m.data());
            // The size counts the five header bytes; below 5, size - 5u would wrap to a huge
            // length.
            if (size < 5 || !platform::RecvAll(s, m.data() + 5, size - 5u) || !platform::SendAll(s, m.data(), size)) break;
        }
        platform::CloseSocketHandle(s);
    }

private:
    void AcceptLoop() {
        while (m_running) {
            platform::PollEntry e{m_listener, true, false};
            // The 50 ms limit lets the loop notice a cleared m_running without a new connection.
            platform::PollSockets(&e, 1, 50);
            platform::SocketHandle a = platform::kNoSocket;
            if (platform::AcceptOne(m_listener, &a, nullptr) == platform::AcceptStatus::Accepted)
                std::thread(Serve, a).detach();
        }
    }

    platform::SocketHandle m_listener = platform::kNoSocket;
    UI16 m_port = 0;
    std::atomic<bool> m_running{false};
    std::thread m_accept;
};

}  // namespace echo
