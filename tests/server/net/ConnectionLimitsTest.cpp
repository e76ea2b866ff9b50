// What one address may hold of the client pool, on loopback: idle sockets of one address take no
// more than the address limit (the next is closed at once), a connection that never logs in is closed
// at the log-in wait, and a player of another address logs in and is served throughout. Each kind of
// event is logged once. Every wait is bounded.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <errno.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/protocol/Msg0000Welcome.h"
#include "common/protocol/Msg0200Char.h"
#include "programs/server/ServerRoot.h"
#include "server/core/ServerLinks.h"
#include "server/core/ServerSettings.h"
#include "tests/net/EchoClient.h"
#include "tests/peer/PeerScript.h"
#include "tests/peer/TestPeer.h"
#include "tests/server/core/ServerFixture.h"

namespace {

constexpr SI32 kAddressLimit = 3;
constexpr UI32 kLogInWaitMs = 3000;

// A list slot of the 9 record: kind 1, the person id and the name, the rest zero (824 bytes).
std::string Slot(int personId, const char* name) {
    return " z:26 w:1 z:48 d:" + std::to_string(personId) + " s:20:" + name + " z:724";
}

// The front stand-in accepts account 88, whose list holds three persons; any slot enters person 900.
std::string Script() {
    std::string s;
    s += "on front 2 reply 1001 echo:0:2 d:1 d:88\n";
    s += "on db 8 reply 9 echo:0:3" + Slot(900, "Alpha") + Slot(901, "Beta") + Slot(902, "Gamma") + " z:3840\n";
    s += "on db 14 reply 15 echo:0:3 d:1 z:4 d:88 z:22 w:1 z:4 w:0 w:10 w:10 z:38 d:900 s:20:Alpha z:724 d:10 d:10 d:10 "
         "d:10 d:10 d:10 d:10 w:5 z:2 d:100 d:50 z:16324\n";
    return s;
}

class LinkedServer : public servertest::RecordingServer {
public:
    using RecordingServer::RecordingServer;
    bool SendDBMsg(SI32 session, const void* packet, size_t size) override { return cltServer::SendDBMsg(session, packet, size); }
};

// A blocking socket of the local address connected to the server's port; -1 when that fails.
int ConnectFrom(const char* local, UI16 port) {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) return -1;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    inet_pton(AF_INET, local, &a.sin_addr);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || connect(s, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        close(s);
        return -1;
    }
    return s;
}

// Whether the server has closed the socket: what it sent before is read away first.
bool Closed(int s) {
    char buffer[256];
    for (;;) {
        const ssize_t n = recv(s, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n > 0) continue;
        return n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    }
}

class ConnectionLimits : public servertest::ServerTest {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        peer::Script steps;
        std::string why;
        ASSERT_TRUE(peer::ParseScript(Script(), &steps, &why)) << why;
        m_peer = std::make_unique<peer::TestPeer>([](const std::string&) {});
        ASSERT_TRUE(m_peer->BeginServerSide());
        m_peer->Run(std::move(steps));
        RegisterServerProgram(families);
        ServerTest::SetUp();
        server->InitNetwork();
        server->SetupMyChars();
        ASSERT_NE(server->GetClientPort(), 0);
    }
    void TearDown() override {
        for (int s : idle)
            if (s >= 0) close(s);
        ServerTest::TearDown();
        m_peer.reset();
    }
    std::unique_ptr<servertest::RecordingServer> MakeServer() override {
        cltServerSettings s;
        s.bNetwork = true;
        s.siUserCount = 6;
        s.siWorkers = 1;
        s.uiDBBasePort = m_peer->Port(peer::Link::Db0);
        s.uiFrontPort = m_peer->Port(peer::Link::Front);
        s.siAddressLimit = kAddressLimit;
        s.uiLogInWaitMs = kLogInWaitMs;
        return std::make_unique<LinkedServer>(s);
    }
    // Passes of the server and the player until done holds; false after ms.
    bool Until(const std::function<bool()>& done, UI32 ms = 5000) {
        const UI32 start = platform::GetMilliseconds();
        while (!done()) {
            if (platform::GetMilliseconds() - start >= ms) return false;
            server->FramePass();
            player.Pump([&](const UI8* m) { received.emplace_back(m, m + GetPacketSize(m)); });
            platform::SleepMs(1);
        }
        return true;
    }
    size_t CountOf(UI16 type) const {
        return static_cast<size_t>(std::count_if(received.begin(), received.end(),
                                                 [&](const std::vector<UI8>& m) { return GetPacketType(m.data()) == type; }));
    }
    bool Send(UI16 type, const std::vector<UI8>& body) {
        std::vector<UI8> msg(kPacketHeaderSize + body.size());
        SetPacketSize(msg.data(), static_cast<UI16>(msg.size()));
        SetPacketType(msg.data(), type);
        std::copy(body.begin(), body.end(), msg.begin() + kPacketHeaderSize);
        return player.SendMsg(msg.data()) == 1;
    }
    SI32 Greeted() const {
        SI32 n = 0;
        for (SI32 id = 1; id <= 6; ++id) n += cm->IsValidCharId(id) ? 1 : 0;
        return n;
    }
    size_t LinesWith(const std::string& text) const {
        size_t n = 0;
        for (const std::string& line : LogLines()) n += line.find(text) != std::string::npos ? 1 : 0;
        return n;
    }

    std::unique_ptr<peer::TestPeer> m_peer;
    echo::EchoClient player;
    std::vector<std::vector<UI8>> received;
    int idle[kAddressLimit + 2] = {-1, -1, -1, -1, -1};
};

}  // namespace

TEST_F(ConnectionLimits, OneAddressHoldsItsLimitAndIdleOnesCloseAtTheWaitWhileAPlayerIsServed) {
    ASSERT_TRUE(Until([&] {
        for (SI32 i = 0; i < cltDBManagerLink::kSessions; ++i)
            if (!server->GetDBLink()->IsConnected(i)) return false;
        return server->GetLinks()->clFront.IsAllConnected();
    }));
    const UI16 port = server->GetClientPort();
    // 127.0.0.2 connects as often as it may and says nothing
    const UI32 begun = platform::GetMilliseconds();
    for (SI32 i = 0; i < kAddressLimit; ++i) ASSERT_GE(idle[i] = ConnectFrom("127.0.0.2", port), 0);
    ASSERT_TRUE(Until([&] { return Greeted() == kAddressLimit; }));
    // over the limit: closed at once, twice, with one line
    for (SI32 i = kAddressLimit; i < kAddressLimit + 2; ++i) {
        ASSERT_GE(idle[i] = ConnectFrom("127.0.0.2", port), 0);
        ASSERT_TRUE(Until([&] { return Closed(idle[i]); })) << i;
    }
    EXPECT_EQ(Greeted(), kAddressLimit);
    ASSERT_TRUE(Until([&] { return LinesWith("Connections: 127.0.0.2 holds 3 connections") == 1; }));
    for (SI32 i = 0; i < kAddressLimit; ++i) EXPECT_FALSE(Closed(idle[i])) << i;

    // a player of another address gets in and logs in meanwhile
    ASSERT_TRUE(Until([&] {
        if (player.Link()->GetState() == SESSION_STATE_NONE && !player.Link()->IsInUse()) player.ConnectStep("127.0.0.1", port);
        return player.KeyReady();
    }));
    std::vector<UI8> login(sizeof(sRequest_GameLogIn), 0);
    std::memcpy(login.data() + 4, "account", 7);
    ASSERT_TRUE(Send(GAMEMSG_REQUEST_GAMELOGIN, login));
    ASSERT_TRUE(Until([&] { return CountOf(GAMEMSG_RESPONSE_CHARLISTENTRY) >= 1; }));

    // the idle ones go at their wait, not before; the player stays and is answered after it
    ASSERT_TRUE(Until([&] { return Closed(idle[0]) && Closed(idle[1]) && Closed(idle[2]); }, kLogInWaitMs + 5000));
    EXPECT_GE(platform::GetMilliseconds() - begun, kLogInWaitMs);
    ASSERT_TRUE(Until([&] { return Greeted() == 1; }));
    EXPECT_EQ(LinesWith("Connections: a connection from 127.0.0.2 had not logged in after 3000 ms and is closed"), 1u);
    ASSERT_TRUE(Send(GAMEMSG_REQUEST_SELECTCHAR, std::vector<UI8>(4, 0)));
    ASSERT_TRUE(Until([&] { return CountOf(GAMEMSG_RESPONSE_SETMYCHAR) == 1; }));
    EXPECT_TRUE(player.Usable());
}
