#pragma once
// The test peer as a child process, for client tests: writes the script, starts the program,
// learns its ports and collects its report lines while the test pumps the client. Every wait is
// bounded.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "tests/net/ChildProcess.h"
#include "tests/peer/PeerScript.h"

namespace peer {

class PeerProcess {
public:
    struct Msg {
        UI16 wireType = 0;
        UI16 wireSize = 0;
        std::vector<UI8> bytes;  // decoded and restored
    };

    PeerProcess() = default;
    ~PeerProcess() {
        m_child.Kill();
        if (!m_scriptPath.empty()) std::remove(m_scriptPath.c_str());
    }
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;

    // Starts the peer at path with the script (front port 5700 unless given, 0 for a free one);
    // false when it does not report its ports within 5 s.
    // A second start begins afresh (a test may try again while another run holds the port).
    bool Start(const std::string& path, const std::string& script, UI16 frontPort = 5700, UI32 maxSeconds = 10) {
        m_child.Kill();
        m_lines.clear();
        if (!m_scriptPath.empty()) std::remove(m_scriptPath.c_str());
        char name[] = "/tmp/vardun-peer-XXXXXX";
        const int fd = mkstemp(name);
        if (fd < 0) return false;
        m_scriptPath = name;
        const bool written = write(fd, script.data(), script.size()) == static_cast<ssize_t>(script.size());
        close(fd);
        if (!written) return false;
        if (!m_child.Start(path, {"--script", m_scriptPath, "--front-port", std::to_string(frontPort),
                                  "--max-seconds", std::to_string(maxSeconds)}))
            return false;
        const UI32 start = platform::GetMilliseconds();
        while (platform::GetMilliseconds() - start < 5000) {
            Poll();
            for (const std::string& line : m_lines) {
                unsigned game = 0, front = 0;
                if (std::sscanf(line.c_str(), "PORT %u %u", &game, &front) == 2) {
                    m_gamePort = static_cast<UI16>(game);
                    m_frontPort = static_cast<UI16>(front);
                    return true;
                }
                if (line.rfind("FAIL", 0) == 0) return false;
            }
            platform::SleepMs(2);
        }
        return false;
    }

    UI16 GamePort() const { return m_gamePort; }
    UI16 FrontPort() const { return m_frontPort; }

    // Takes the report lines that have arrived.
    void Poll() {
        std::string line;
        while (m_child.PollLine(&line)) m_lines.push_back(line);
    }
    const std::vector<std::string>& Lines() const { return m_lines; }
    bool HasLine(const std::string& prefix) const {
        for (const std::string& line : m_lines)
            if (line.rfind(prefix, 0) == 0) return true;
        return false;
    }
    size_t CountLines(const std::string& prefix) const {
        size_t n = 0;
        for (const std::string& line : m_lines) n += line.rfind(prefix, 0) == 0;
        return n;
    }

    // Calls pump (when given) until done() holds, polling the peer's lines; false after ms.
    bool PumpUntil(const std::function<bool()>& done, const std::function<void()>& pump, UI32 ms) {
        const UI32 start = platform::GetMilliseconds();
        for (;;) {
            Poll();
            if (done()) return true;
            if (platform::GetMilliseconds() - start >= ms) return false;
            if (pump) pump();
            platform::SleepMs(1);
        }
    }
    bool WaitForLine(const std::string& prefix, const std::function<void()>& pump, UI32 ms) {
        return PumpUntil([&] { return HasLine(prefix); }, pump, ms);
    }

    // The client messages the peer received on the link, in order.
    std::vector<Msg> Received(Link link) const {
        std::vector<Msg> out;
        const std::string head = std::string("RECV ") + LinkName(link) + " ";
        for (const std::string& line : m_lines) {
            if (line.rfind(head, 0) != 0) continue;
            std::istringstream in(line.substr(head.size()));
            unsigned type = 0, size = 0;
            std::string hex;
            Msg m;
            if (!(in >> type >> size >> hex) || !FromHex(hex, &m.bytes)) continue;
            m.wireType = static_cast<UI16>(type);
            m.wireSize = static_cast<UI16>(size);
            out.push_back(std::move(m));
        }
        return out;
    }

private:
    echo::ChildProcess m_child;
    std::string m_scriptPath;
    std::vector<std::string> m_lines;
    UI16 m_gamePort = 0;
    UI16 m_frontPort = 0;
};

}  // namespace peer
