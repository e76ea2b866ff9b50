/*
 * Runs NHttpClient against small servers on the loopback address and checks what a caller sees of
 * a request from start to end. The fixture opens one client and gives it default buffers; a test
 * then starts a server, calls Request, waits in WaitFinished and reads the flags, status and body.
 * Request only tells whether the request could be started, so network failures show up later
 * through IsFailed. Helpers supply a port on which nothing listens and run external programs,
 * which the certificate test needs for a TLS server.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "NLib/NHttpClient.h"
#include "tests/support/TinyHttpServer.h"

namespace {

using Clock = std::chrono::steady_clock;

using testsupport::Response;
using testsupport::TinyHttpServer;

// Polls every 2 ms until the request has ended either way, and gives up after 10 s. True therefore
// means "ended", not "succeeded", which is why callers check IsDone or IsFailed afterwards.
bool WaitFinished(const NHttpClient& c) {
    const auto end = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < end) {
        if (c.IsDone() || c.IsFailed()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("no_proxy", "*", 1);  // loopback only, never through a proxy of the machine
        // A client needs both a session and buffers before Request works. A fatal assertion in
        // SetUp keeps the test body from running, so the tests can rely on both being there.
        ASSERT_TRUE(m_client.Open());
        ASSERT_EQ(m_client.CreateDefaultBuffers(), 0);
    }
    NHttpClient m_client;
};

// Yields a port that refuses connections. sin_port stays zero, so bind lets the system pick a free
// port, getsockname reads the choice back, and the socket is closed without ever listening.
uint16_t ClosedPort() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    close(s);
    // The port is stored in network byte order, while the URL needs the host's number.
    return ntohs(a.sin_port);
}

// A program of the machine run with its output in a pipe; it is ended with SIGALRM after
// limitSeconds whatever becomes of the test, and killed when the object goes.
class Program {
public:
    Program(std::vector<std::string> args, unsigned limitSeconds) {
        int out[2];
        if (pipe(out) != 0) return;
        std::vector<char*> argv;
        // The pointers refer to the strings in args, which is taken by value and lives through the
        // whole constructor. The array is built before the fork, so the child has nothing left to
        // allocate.
        for (std::string& a : args) argv.push_back(a.data());
        // execvp finds the end of the argument list by this null pointer.
        argv.push_back(nullptr);
        m_pid = fork();
        if (m_pid == 0) {
            alarm(limitSeconds);  // survives the exec
            // Standard output and standard error both go into the pipe, so WaitForLine finds its
            // line whichever stream the program prints it on.
            dup2(out[1], 1);
            dup2(out[1], 2);
            close(out[0]);
            close(out[1]);
            execvp(argv[0], argv.data());
            // Reached only if execvp fails. _exit leaves without running the exit handlers copied
            // from the test process, and Wait then reports 127.
            _exit(127);
        }
        // The parent must drop its copy of the write end; otherwise read would never see the end
        // of the output after the child has exited.
        close(out[1]);
        m_out = out[0];
    }
    ~Program() {
        // Wait sets m_pid to -1, so a program already collected is not signalled again. Otherwise
        // the child is killed first, which keeps waitpid from blocking for long.
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_out >= 0) close(m_out);
    }
    // Reads the output until a line starts with `prefix` (its rest returned); false after ms.
    bool WaitForLine(const std::string& prefix, std::string* rest, int ms) {
        const auto end = Clock::now() + std::chrono::milliseconds(ms);
        while (Clock::now() < end) {
            size_t at = 0;
            // Complete lines are consumed in order, and those without the prefix are dropped for
            // good. An unfinished last line stays in m_text until more output completes it, so a
            // line split over two reads still matches.
            while ((at = m_text.find('\n')) != std::string::npos) {
                const std::string line = m_text.substr(0, at);
                m_text.erase(0, at + 1);
                if (line.rfind(prefix, 0) == 0) {
                    *rest = line.substr(prefix.size());
                    return true;
                }
            }
            pollfd p{m_out, POLLIN, 0};
            // The short poll brings the loop back to the deadline check at least about every 20 ms
            // while the program is silent.
            if (poll(&p, 1, 20) <= 0) continue;
            char buf[512];
            const ssize_t n = read(m_out, buf, sizeof buf);
            // Zero means the program closed its output and a negative value is an error; in both
            // cases no further line can come.
            if (n <= 0) return false;
            m_text.append(buf, static_cast<size_t>(n));
        }
        return false;
    }
    // Waits for the program to end by itself; its exit code, or -1.
    int Wait() {
        int status = 0;
        const bool ended = m_pid > 0 && waitpid(m_pid, &status, 0) == m_pid;
        // The process has been collected, so its number must not reach the destructor's kill.
        m_pid = -1;
        // A program ended by a signal, such as the SIGALRM of the time limit, did not exit
        // normally and so gives -1 instead of a code.
        return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t m_pid = -1;
    int m_out = -1;
    // Output read from the pipe but not yet split off as a complete line.
    std::string m_text;
};

}  // namespace

TEST_F(HttpClientTest, AGetGathersTheBodyAndSendsTheUserAgent) {
    TinyHttpServer server(Response(200, "hello world"));
    ASSERT_TRUE(m_client.Request(server.Url("/history/view.asp?id=ab%20c&x=1")));
    ASSERT_TRUE(WaitFinished(m_client));
    ASSERT_TRUE(m_client.IsDone());
    EXPECT_FALSE(m_client.IsFailed());
    EXPECT_EQ(m_client.GetStatusCode(), 200);
    EXPECT_STREQ(m_client.GetResponse(), "hello world");
    // The length includes the terminating zero: 11 characters of "hello world" plus 1 make 12.
    EXPECT_EQ(m_client.GetReceivedLength(), 12u);
    EXPECT_FALSE(m_client.IsTruncated());
    EXPECT_FALSE(m_client.IsSecureRequest());
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    // rfind with position 0 can only match at the very start, so this is a prefix test on the
    // request line. The escaped %20 must arrive as it was given.
    EXPECT_EQ(requests[0].rfind("GET /history/view.asp?id=ab%20c&x=1 HTTP/1.1\r\n", 0), 0u) << requests[0];
    EXPECT_NE(requests[0].find("\r\nUser-Agent: Vardun Http\r\n"), std::string::npos);
    EXPECT_NE(requests[0].find("\r\nHost: 127.0.0.1:" + std::to_string(server.Port()) + "\r\n"),
              std::string::npos);

    // the same session serves the next request, and a page with an error status is still a page
    TinyHttpServer missing(Response(404, "not here"));
    ASSERT_TRUE(m_client.Request(missing.Url("/gone")));
    ASSERT_TRUE(WaitFinished(m_client));
    ASSERT_TRUE(m_client.IsDone());
    EXPECT_EQ(m_client.GetStatusCode(), 404);
    EXPECT_STREQ(m_client.GetResponse(), "not here");
}

TEST_F(HttpClientTest, ALongBodyIsCutToTheBufferAndMarkedTruncated) {
    std::string body(100000, 0);
    // The repeating alphabet makes a lost or shifted piece visible to memcmp, which a body of one
    // repeated letter would hide.
    for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>('a' + i % 26);
    TinyHttpServer server(Response(200, body));
    ASSERT_TRUE(m_client.Request(server.Url("/big")));
    ASSERT_TRUE(WaitFinished(m_client));
    ASSERT_TRUE(m_client.IsDone());
    // The buffer takes 81950 bytes, one of them for the terminator, so 81949 of the 100000 body
    // bytes remain.
    EXPECT_EQ(m_client.GetReceivedLength(), 81950u);
    EXPECT_EQ(std::strlen(m_client.GetResponse()), 81949u);
    EXPECT_EQ(std::memcmp(m_client.GetResponse(), body.data(), 81949), 0);
    EXPECT_TRUE(m_client.IsTruncated());

    // a body of exactly capacity - 1 bytes fits whole
    TinyHttpServer exact(Response(200, body.substr(0, 81949)));
    ASSERT_TRUE(m_client.Request(exact.Url("/exact")));
    ASSERT_TRUE(WaitFinished(m_client));
    ASSERT_TRUE(m_client.IsDone());
    EXPECT_EQ(m_client.GetReceivedLength(), 81950u);
    EXPECT_FALSE(m_client.IsTruncated());
}

TEST_F(HttpClientTest, AnEmptyBodyAndSmallReadChunks) {
    TinyHttpServer empty(Response(200, ""));
    ASSERT_TRUE(m_client.Request(empty.Url("/")));
    ASSERT_TRUE(WaitFinished(m_client));
    ASSERT_TRUE(m_client.IsDone());
    EXPECT_EQ(m_client.GetReceivedLength(), 1u);
    EXPECT_STREQ(m_client.GetResponse(), "");

    // Reads go in chunks of 7 into a buffer of 40. With one byte kept for the terminator, 39 of
    // the 46 bytes fit: five whole chunks make 35, and the sixth is cut after 4.
    ASSERT_EQ(m_client.CreateBuffers(7, 40), 0);
    const std::string body = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJ";  // 46 bytes
    TinyHttpServer server(Response(200, body));
    ASSERT_TRUE(m_client.Request(server.Url("/chunks")));
    ASSERT_TRUE(WaitFinished(m_client));
    ASSERT_TRUE(m_client.IsDone());
    EXPECT_EQ(std::string(m_client.GetResponse()), body.substr(0, 39));
    EXPECT_TRUE(m_client.IsTruncated());

    // Clear forgets the answer and the flags, and leaves neither session nor buffers to use
    m_client.Clear();
    EXPECT_FALSE(m_client.IsDone());
    EXPECT_FALSE(m_client.IsFailed());
    EXPECT_FALSE(m_client.IsTruncated());
    EXPECT_EQ(m_client.GetReceivedLength(), 0u);
    EXPECT_EQ(m_client.GetStatusCode(), 0);
    EXPECT_STREQ(m_client.GetResponse(), "");
    // With nothing to work with, Request refuses at once and also raises the failed flag, so a
    // caller who looks only at the flags notices too.
    EXPECT_FALSE(m_client.Request(server.Url("/again")));
    EXPECT_TRUE(m_client.IsFailed());
}

TEST_F(HttpClientTest, FailuresAreVisibleAndTheClientStaysUsable) {
    // Starting succeeds although nobody listens on the port; the refused connection is reported
    // later, by IsFailed.
    ASSERT_TRUE(m_client.Request("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/x"));
    ASSERT_TRUE(WaitFinished(m_client));
    EXPECT_TRUE(m_client.IsFailed());
    EXPECT_FALSE(m_client.IsDone());

    // https against a plain server: the secure request fails its handshake
    TinyHttpServer plain(Response(200, "plain"));
    ASSERT_TRUE(m_client.Request("https://127.0.0.1:" + std::to_string(plain.Port()) + "/"));
    EXPECT_TRUE(m_client.IsSecureRequest());
    ASSERT_TRUE(WaitFinished(m_client));
    EXPECT_TRUE(m_client.IsFailed());

    // These URLs are turned down before any request starts: a foreign scheme, an empty host, a
    // missing scheme, an empty string, a host of 256 characters and a host containing a space.
    for (const std::string& url : std::vector<std::string>{"ftp://127.0.0.1/x", "http://:80/", "127.0.0.1/x", "",
                                  "http://" + std::string(256, 'h') + "/", "http://a b/"}) {
        EXPECT_FALSE(m_client.Request(url)) << url;
        EXPECT_TRUE(m_client.IsFailed());
    }

    // The same session and buffers must still serve a good request after all these failures.
    ASSERT_TRUE(m_client.Request(plain.Url("/again")));
    ASSERT_TRUE(WaitFinished(m_client));
    EXPECT_TRUE(m_client.IsDone());
    EXPECT_STREQ(m_client.GetResponse(), "plain");

    // Each half of the setup is left out in turn: first buffers without a session, then a session
    // without buffers. A chunk size of 0 is rejected with -1 and leaves the client without usable
    // buffers.
    NHttpClient unopened;
    EXPECT_EQ(unopened.CreateDefaultBuffers(), 0);
    EXPECT_FALSE(unopened.Request(plain.Url("/")));
    NHttpClient noBuffers;
    ASSERT_TRUE(noBuffers.Open());
    EXPECT_FALSE(noBuffers.Request(plain.Url("/")));
    EXPECT_EQ(noBuffers.CreateBuffers(0, 10), -1);
    EXPECT_FALSE(noBuffers.Request(plain.Url("/")));
    EXPECT_STREQ(noBuffers.GetResponse(), "");
}

TEST_F(HttpClientTest, RedirectsAreFollowed) {
    TinyHttpServer target(Response(200, "moved here"));
    TinyHttpServer first(Response(302, "", "Location: " + target.Url("/new") + "\r\n"));
    ASSERT_TRUE(m_client.Request(first.Url("/old")));
    ASSERT_TRUE(WaitFinished(m_client));
    ASSERT_TRUE(m_client.IsDone());
    // The caller sees the status and body of the final page, not the 302 in between.
    EXPECT_EQ(m_client.GetStatusCode(), 200);
    EXPECT_STREQ(m_client.GetResponse(), "moved here");
    ASSERT_EQ(target.Requests().size(), 1u);
    EXPECT_EQ(target.Requests()[0].rfind("GET /new HTTP/1.1", 0), 0u);
}

TEST_F(HttpClientTest, ReleasingDuringARequestStopsItAtOnce) {
    TinyHttpServer server("", /*stall=*/true);
    {
        NHttpClient client;
        ASSERT_TRUE(client.Open());
        ASSERT_EQ(client.CreateDefaultBuffers(), 0);
        ASSERT_TRUE(client.Request(server.Url("/slow")));
        // Waits until the server has recorded the request, so that Release comes while the client
        // is still waiting for an answer and not before anything was sent.
        const auto end = Clock::now() + std::chrono::seconds(5);
        while (server.Requests().empty() && Clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ASSERT_EQ(server.Requests().size(), 1u);
        const auto start = Clock::now();
        client.Release();
        // The bound is far below the 10 s a test would wait for an answer, so a Release that sat
        // out the request would show.
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
        EXPECT_FALSE(client.IsDone());
    }
}

// Only 1 to 5 have names; 0 and 6 check the fallback just outside both ends.
TEST(HttpClient, ApiNames) {
    const char* names[] = {"Unknown function", "API_RECEIVE_RESPONSE", "API_QUERY_DATA_AVAILABLE",
                           "API_READ_DATA", "API_WRITE_DATA", "API_SEND_REQUEST", "Unknown function"};
    for (SI32 i = 0; i <= 6; ++i) EXPECT_STREQ(NHttpClient::ApiName(i), names[i]) << i;
}

// The server's certificate is its own (self-signed, for 127.0.0.1): no trusted authority vouches
// for it, so the request must fail rather than read what the server sends.
TEST_F(HttpClientTest, AServerWhoseCertificateDoesNotVerifyIsRefused) {
    // mkdtemp writes the generated name over the X characters, so this must be a writable array
    // and not a pointer to a literal.
    char folder[] = "/tmp/vardun-tls.XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string key = std::string(folder) + "/key.pem", cert = std::string(folder) + "/cert.pem";
    {
        Program make({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                      "-keyout", key, "-out", cert, "-subj", "/CN=127.0.0.1", "-days", "1", "-addext",
                      "subjectAltName=IP:127.0.0.1"},
                     30);
        // Waiting here ensures that both files are complete before the server reads them.
        ASSERT_EQ(make.Wait(), 0) << "openssl could not make a certificate";
    }
    // Port 0 lets the system choose a port. The server prints the chosen address on its ACCEPT
    // line, and the digits after the last colon are the port.
    Program server({"openssl", "s_server", "-accept", "127.0.0.1:0", "-cert", cert, "-key", key, "-www",
                    "-naccept", "1"},
                   30);
    std::string address;
    ASSERT_TRUE(server.WaitForLine("ACCEPT ", &address, 10000)) << "the TLS server did not start";
    const std::string port = address.substr(address.rfind(':') + 1);

    ASSERT_TRUE(m_client.Request("https://127.0.0.1:" + port + "/"));
    EXPECT_TRUE(m_client.IsSecureRequest());
    ASSERT_TRUE(WaitFinished(m_client));
    EXPECT_TRUE(m_client.IsFailed());
    EXPECT_FALSE(m_client.IsDone());
    // A status of 0 and an empty body show that nothing of the server's answer was taken over.
    EXPECT_EQ(m_client.GetStatusCode(), 0);
    EXPECT_STREQ(m_client.GetResponse(), "");
    std::filesystem::remove_all(folder);

    // a plain request to a local server still goes through
    TinyHttpServer plain(Response(200, "plain body"));
    ASSERT_TRUE(m_client.Request(plain.Url("/page")));
    ASSERT_TRUE(WaitFinished(m_client));
    ASSERT_TRUE(m_client.IsDone());
    EXPECT_EQ(m_client.GetStatusCode(), 200);
    EXPECT_STREQ(m_client.GetResponse(), "plain body");
}
