// Malformed requests over the client listener, each from a sender of its own while another player
// goes on: the ones the request table refuses or does not know are logged and dropped and keep
// their link; a body shorter than its row's record, or a frame cut off by the close, ends the
// sender's link; a burst of ten thousand is taken one a pass without holding the other player back.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "server/core/ServerSettings.h"
#include "tests/net/EchoClient.h"
#include "tests/server/core/ServerFixture.h"

namespace {

std::atomic<int> g_counted[4]{};  // requests of the fixture rows by sender 1..3
void Count(cltServer*, const UI8*, SI32 sender) {
    if (sender >= 1 && sender <= 3) ++g_counted[sender];
}
constexpr UI16 kPlain = 20;  // any body
constexpr UI16 kRecord = 21;  // a body of at least 8 bytes
const sServerRequestRow kRows[] = {{kPlain, "GAMEMSG_REQUEST_FIXTURE", &Count, 0},
                                   {kRecord, "GAMEMSG_REQUEST_FIXTURE_RECORD", &Count, 8}};

class MalformedRequests : public servertest::ServerTest {
protected:
    std::unique_ptr<servertest::RecordingServer> MakeServer() override {
        cltServerSettings settings;
        settings.bNetwork = true;
        settings.siUserCount = 3;
        settings.siWorkers = 1;
        return std::make_unique<servertest::RecordingServer>(settings);
    }
    void SetUp() override {
        families.request.Register(kRows);
        ServerTest::SetUp();
        server->InitNetwork();
        server->SetupMyChars();
        ASSERT_NE(server->GetClientPort(), 0);
        for (auto& n : g_counted) n = 0;
    }
    void TearDown() override {
        ServerTest::TearDown();
    }
    bool Until(const std::function<bool()>& done, UI32 ms = 10000) {
        const UI32 start = platform::GetMilliseconds();
        while (!done()) {
            if (platform::GetMilliseconds() - start >= ms) return false;
            server->FramePass();
            faulty.Pump({});
            other.Pump({});
            platform::SleepMs(1);
        }
        return true;
    }
    bool Connect(echo::EchoClient& c) {
        const bool up = Until([&] {
            if (c.Link()->GetState() == SESSION_STATE_NONE && !c.Link()->IsInUse())
                c.ConnectStep("127.0.0.1", server->GetClientPort());
            return c.KeyReady();
        });
        if (up && &c == &other) otherId = static_cast<SI32>(other.User()->firstMsg[5]);
        return up;
    }
    // The other player's request is handled within a few passes.
    void OtherGoesOn() {
        const int before = g_counted[otherId];
        const std::vector<UI8> r = servertest::ClientMsg(kPlain, 9);
        ASSERT_EQ(other.SendMsg(r.data()), 1);
        EXPECT_TRUE(Until([&] { return g_counted[otherId] == before + 1; }, 2000));
        EXPECT_TRUE(other.Usable());
    }
    int LinesStarting(const std::string& start) {
        int n = 0;
        for (const std::string& line : LogLines())
            if (line.rfind(start, 0) == 0) ++n;
        return n;
    }

    echo::EchoClient faulty, other;
    SI32 otherId = 0;
};

}  // namespace

TEST_F(MalformedRequests, EachIsLoggedAndDroppedOrEndsItsSendersLinkWhileAnotherPlayerGoesOn) {
    struct Case {
        const char* name;
        UI16 type;
        UI16 size;
        const char* line;  // the error line's start
        bool closes;
    };
    const Case kCases[] = {
        {"unknown type", 8209, 9, "NotProperMsgFromClient1 Cmd:8209 PersonID:0", false},
        {"oversize", kPlain, 11006, "NotProperMsgFromClient2 Cmd:20 Size:11006 PersonID:0", false},
        {"no row", 8100, 9, "NotDefinedMsg:8100, size:9 user:0", false},
        {"short body", kRecord, 12, "ShortMsgFromClient Cmd:21 Size:12 PersonID:0", true},
    };
    ASSERT_TRUE(Connect(other));
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Connect(faulty));
        const SI32 id = static_cast<SI32>(faulty.User()->firstMsg[5]);  // the slot's char unique
        // coded as the client codes, but never compressed: an oversize body reaches the table whole
        const std::vector<UI8> msg = servertest::ClientMsg(c.type, c.size);
        std::vector<UI8> coded(msg.size());
        faulty.Link()->GetCoderA().Encode(msg.data(), coded.data());
        ASSERT_TRUE(faulty.Link()->GetSendBuffer()->Write(coded.data()));
        ASSERT_TRUE(Until([&] { return LinesStarting(c.line) == 1; })) << (LogLines().empty() ? "" : LogLines().back());
        if (c.closes) {
            EXPECT_TRUE(Until([&] { return !faulty.Usable() && !cm->IsValidCharId(id); }));
        } else {
            // its link stays and goes on being served
            const std::vector<UI8> next = servertest::ClientMsg(kPlain, 9);
            ASSERT_EQ(faulty.SendMsg(next.data()), 1);
            EXPECT_TRUE(Until([&] { return g_counted[id] == 1; })) << id;
            EXPECT_TRUE(faulty.Usable());
            g_counted[id] = 0;
        }
        OtherGoesOn();
        faulty.Link()->Disconnect();
        ASSERT_TRUE(Until([&] { return !cm->IsValidCharId(id) && !faulty.Link()->IsInUse(); }));
    }
}

// Half a frame, then the close: nothing reaches the table and the slot is free again.
TEST_F(MalformedRequests, HalfAFrameThenTheCloseDispatchesNothingAndFreesTheSlot) {
    ASSERT_TRUE(Connect(other));
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(s, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(server->GetClientPort());
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_TRUE(Until([&] { return cm->IsValidCharId(1) && cm->IsValidCharId(2); }));
    // a header that promises 100 bytes, and 20 of them
    std::vector<UI8> half = servertest::ClientMsg(kPlain, 100);
    ASSERT_EQ(send(s, half.data(), 20, 0), 20);
    for (int i = 0; i < 20; ++i) server->FramePass(), platform::SleepMs(1);
    close(s);
    ASSERT_TRUE(Until([&] { return !(cm->IsValidCharId(1) && cm->IsValidCharId(2)); }));
    EXPECT_EQ(g_counted[1] + g_counted[2] + g_counted[3], 0);
    OtherGoesOn();
}

// Ten thousand requests at once: each is handled, one a pass, and the other player's requests are
// handled meanwhile as before.
TEST_F(MalformedRequests, TenThousandAtOnceAreTakenOneAPassAndTheOtherPlayerIsNotHeldBack) {
    ASSERT_TRUE(Connect(faulty));
    ASSERT_TRUE(Connect(other));
    const SI32 id = static_cast<SI32>(faulty.User()->firstMsg[5]);
    ASSERT_TRUE(id >= 1 && id <= 3);
    const std::vector<UI8> r = servertest::ClientMsg(kPlain, 9);
    for (int sent = 0; sent < 10000;) {
        if (faulty.SendMsg(r.data()) == 1) ++sent;
        else faulty.Pump({}), platform::SleepMs(1);
    }
    NRecvBuffer* in = server->GetUserPool()->GetSession(id - 1)->GetRecvBuffer();
    ASSERT_TRUE(Until([&] { return g_counted[id] > 0 || in->GetMsgCount() > 0; }));
    OtherGoesOn();
    EXPECT_LT(g_counted[id].load(), 10000);  // still taking them
    ASSERT_TRUE(Until([&] { return g_counted[id] == 10000; }, 60000));
    EXPECT_TRUE(faulty.Usable());
    OtherGoesOn();
}
