#pragma once
// A child process for the two-process network tests and the benchmark: started with a pipe on
// its standard input (closed when the parent lets go, so the child can stop by itself) and one on
// its standard output (read line by line, with a time limit), its standard error too when asked.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

namespace echo {

class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess() { Kill(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Again once the last child has ended: its pipes are closed first.
    bool Start(const std::string& path, const std::vector<std::string>& args, bool withStderr = false) {
        Kill();
        m_buffer.clear();
        int in[2], out[2];
        if (pipe(in) != 0) return false;
        if (pipe(out) != 0) {
            close(in[0]);
            close(in[1]);
            return false;
        }
        std::vector<std::string> all{path};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        m_pid = fork();
        if (m_pid == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            if (withStderr) dup2(out[1], 2);
            close(in[0]);
            close(in[1]);
            close(out[0]);
            close(out[1]);
            execv(path.c_str(), argv.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        m_stdin = in[1];
        m_stdout = out[0];
        return m_pid > 0;
    }

    // The next line of the child's output without its line end; false after ms or at its end.
    bool ReadLine(std::string* line, int ms) {
        line->clear();
        for (int waited = 0; waited <= ms; waited += 10) {
            pollfd p{m_stdout, POLLIN, 0};
            if (poll(&p, 1, 10) <= 0) continue;
            char c;
            while (read(m_stdout, &c, 1) == 1) {
                if (c == '\n') return true;
                *line += c;
                pollfd q{m_stdout, POLLIN, 0};
                if (poll(&q, 1, ms) <= 0) return false;
            }
            return false;
        }
        return false;
    }

    // A whole line of the child's output when one has arrived (without its line end), else false
    // at once; a part of a line waits in the buffer for the rest. Not to be mixed with ReadLine.
    bool PollLine(std::string* line) {
        for (;;) {
            const size_t end = m_buffer.find('\n');
            if (end != std::string::npos) {
                line->assign(m_buffer, 0, end);
                m_buffer.erase(0, end + 1);
                return true;
            }
            pollfd p{m_stdout, POLLIN, 0};
            if (m_stdout < 0 || poll(&p, 1, 0) <= 0) return false;
            char chunk[65536];
            const ssize_t n = read(m_stdout, chunk, sizeof chunk);
            if (n <= 0) return false;
            m_buffer.append(chunk, static_cast<size_t>(n));
        }
    }

    pid_t Pid() const { return m_pid; }

    // Ends the child at once (no clean-up on its side) and reaps it.
    void Kill() {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
        if (m_stdin >= 0) close(m_stdin);
        if (m_stdout >= 0) close(m_stdout);
        m_stdin = m_stdout = -1;
    }
    // Asks the child to end (SIGTERM) and waits up to ms for it; its exit code (its output stays
    // readable), or -1 when it did not end in time (then it is killed) or ended by a signal.
    // whileWaiting runs every 10 ms of the wait (a caller reads the pipes the stop fills there).
    int Terminate(int ms, const std::function<void()>& whileWaiting = {}) {
        if (m_pid <= 0) return -1;
        kill(m_pid, SIGTERM);
        int status = 0;
        int code = -1;
        for (int waited = 0; waited <= ms; waited += 10) {
            const pid_t done = waitpid(m_pid, &status, WNOHANG);
            if (done == m_pid) {
                if (WIFEXITED(status)) code = WEXITSTATUS(status);
                m_pid = -1;  // its output stays readable
                return code;
            }
            if (whileWaiting) whileWaiting();
            usleep(10000);
        }
        Kill();
        return code;
    }
    // Lets the child end by itself (its input closes) and waits for it; its exit code or -1.
    int Finish() {
        if (m_stdin >= 0) close(m_stdin);
        m_stdin = -1;
        int status = 0;
        int code = -1;
        if (m_pid > 0 && waitpid(m_pid, &status, 0) == m_pid && WIFEXITED(status)) code = WEXITSTATUS(status);
        m_pid = -1;
        return code;
    }

private:
    pid_t m_pid = -1;
    int m_stdin = -1;
    int m_stdout = -1;
    std::string m_buffer;  // PollLine's unfinished line
};

}  // namespace echo
