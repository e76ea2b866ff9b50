/*
 * Answers a client under test with fixed bytes from a background thread. The constructor binds and
 * listens before it starts the thread, which takes one connection at a time, reads and records the
 * head, then sends the answer or stalls. The recorded heads are shared with the test's thread
 * under a mutex, and an atomic flag ends the loop.
 */
#pragma once
// A one-thread HTTP server on 127.0.0.1 for tests, and the response bytes it is given.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// The extra text must be whole header lines, each ending in CRLF, because the blank line that ends
// the head follows it directly. The length is counted in bytes: a body of "ok" gives
// Content-Length: 2.
inline std::string Response(int status, const std::string& body, const std::string& extra = "") {
    return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n" + extra + "\r\n" + body;
}

// A one-thread HTTP server on 127.0.0.1 that answers every connection with the same bytes (or
// holds it open without answering), records each request's head, and stops within a short time.
class TinyHttpServer {
public:
    explicit TinyHttpServer(std::string response, bool stall = false)
        : m_response(std::move(response)), m_stall(stall) {
        m_listen = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        // The port in the address is still 0, so bind picks a free one and getsockname reads it
        // back.
        if (bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(m_listen, 8) != 0 ||
            getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            ADD_FAILURE() << "cannot listen";
        m_port = ntohs(a.sin_port);
        m_thread = std::thread([this] { Serve(); });
    }
    ~TinyHttpServer() {
        // The flag must be set before the join, or the loop would not end; the socket is closed
        // last because the thread still polls it.
        m_stop = true;
        m_thread.join();
        close(m_listen);
    }
    uint16_t Port() const { return m_port; }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }
    // Returns a copy. A head is recorded before its answer is sent, so a client that has its
    // answer finds its request here.
    std::vector<std::string> Requests() {
        std::lock_guard<std::mutex> l(m_lock);
        return m_requests;
    }

private:
    // Polls in steps of 20 ms to notice a stop soon, and gives up after 5 seconds.
    bool WaitReadable(int fd) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!m_stop && std::chrono::steady_clock::now() < end) {
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, 20) > 0) return true;
        }
        return false;
    }

    void Serve() {
        while (!m_stop) {
            pollfd p{m_listen, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0) continue;
            const int c = accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
            if (c < 0) continue;
            std::string head;
            char buf[4096];
            while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536 && WaitReadable(c)) {
                const ssize_t n = recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                head.append(buf, static_cast<size_t>(n));
                if (head[0] < 'A' || head[0] > 'Z') break;  // no HTTP request (a TLS hello): answer now
            }
            {
                std::lock_guard<std::mutex> l(m_lock);
                m_requests.push_back(head);
            }
            if (m_stall) {
                while (!m_stop) usleep(10 * 1000);
            } else {
                size_t sent = 0;
                while (sent < m_response.size()) {
                    // MSG_NOSIGNAL turns a connection closed by the client into an error instead
                    // of a SIGPIPE that would end the test program.
                    const ssize_t n = send(c, m_response.data() + sent, m_response.size() - sent, MSG_NOSIGNAL);
                    if (n <= 0) break;
                    sent += static_cast<size_t>(n);
                }
                // Ends the sending side first and drains what the client still sends, since
                // closing with unread input can reset the connection and lose the answer.
                shutdown(c, SHUT_WR);
                while (WaitReadable(c) && recv(c, buf, sizeof buf, 0) > 0) {}
            }
            close(c);
        }
    }

    std::string m_response;
    bool m_stall;
    int m_listen = -1;
    uint16_t m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    std::mutex m_lock;
    std::vector<std::string> m_requests;
};

}  // namespace testsupport
