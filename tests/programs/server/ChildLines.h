#pragma once
// A child program's report lines as they come, for the tests that run the server program and its
// peers. Every wait is bounded.
#include <algorithm>
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "platform/Clock.h"
#include "tests/net/ChildProcess.h"

namespace programtest {

class ChildLines {
public:
    // Again once the last child has ended: the lines start afresh with the new child's. With
    // withStderr the child's error lines come in among its output lines.
    bool Start(const std::string& path, const std::vector<std::string>& args, bool withStderr = false) {
        m_lines.clear();
        return m_child.Start(path, args, withStderr);
    }
    void Poll() {
        std::string line;
        while (m_child.PollLine(&line)) m_lines.push_back(line);
    }
    bool Has(const std::string& prefix) {
        Poll();
        return std::any_of(m_lines.begin(), m_lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    }
    // The first line with the prefix, waiting up to ms; empty after that.
    std::string WaitFor(const std::string& prefix, UI32 ms) {
        const UI32 start = platform::GetMilliseconds();
        for (;;) {
            Poll();
            for (const std::string& line : m_lines)
                if (line.rfind(prefix, 0) == 0) return line;
            if (platform::GetMilliseconds() - start >= ms) return {};
            platform::SleepMs(5);
        }
    }
    size_t Count(const std::string& prefix) {
        Poll();
        return static_cast<size_t>(
            std::count_if(m_lines.begin(), m_lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
    }
    // Every line with the prefix so far, in order.
    std::vector<std::string> All(const std::string& prefix) {
        Poll();
        std::vector<std::string> out;
        for (const std::string& l : m_lines)
            if (l.rfind(prefix, 0) == 0) out.push_back(l);
        return out;
    }
    std::string Last() {
        Poll();
        return m_lines.empty() ? "no output" : m_lines.back();
    }
    echo::ChildProcess& Process() { return m_child; }

private:
    echo::ChildProcess m_child;
    std::vector<std::string> m_lines;
};

}  // namespace programtest
