// The server's client listener and pool over loopback: a new connection gets a waiting character in
// its slot and message 1 with the coder's keys, its requests reach the request table one a pass, a
// message the coder cannot read closes the link, and a closed link frees its slot. Once with the
// logic-frame thread.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <utility>
#include <vector>

#include "common/protocol/Msg0000Welcome.h"
#include "platform/Random.h"
#include "server/core/ServerSettings.h"
#include "tests/net/EchoClient.h"
#include "tests/server/core/ServerFixture.h"

namespace {

std::atomic<int> g_requests{0};
std::atomic<SI32> g_lastSender{0};
void CountRequest(cltServer*, const UI8*, SI32 sender) {
    ++g_requests;
    g_lastSender = sender;
}
const sServerRequestRow kRows[] = {{20, "GAMEMSG_REQUEST_FIXTURE", &CountRequest, 0}};

class ServerSessions : public servertest::ServerTest {
protected:
    std::unique_ptr<servertest::RecordingServer> MakeServer() override { return ServerWith(3); }
    // A networked server of that many users on one worker.
    static std::unique_ptr<servertest::RecordingServer> ServerWith(SI32 users, const char* frameLog = "") {
        cltServerSettings settings;
        settings.bNetwork = true;
        settings.siUserCount = users;
        settings.siWorkers = 1;
        settings.szFrameLog = frameLog;
        return std::make_unique<servertest::RecordingServer>(settings);
    }
    void SetUp() override {
        families.request.Register(kRows);
        ServerTest::SetUp();
        server->InitNetwork();
        server->SetupMyChars();
        ASSERT_NE(server->GetClientPort(), 0);
        g_requests = 0;
        g_lastSender = 0;
    }
    void TearDown() override {
        ServerTest::TearDown();
    }
    // Passes of the server (unless its frame thread runs) and of the client until done holds.
    bool Until(const std::function<bool()>& done, bool framePass = true, UI32 ms = 5000) {
        const UI32 start = platform::GetMilliseconds();
        while (!done()) {
            if (platform::GetMilliseconds() - start >= ms) return false;
            if (framePass) server->FramePass();
            client.Pump({});
            platform::SleepMs(1);
        }
        return true;
    }
    bool Connect(bool framePass = true) { return Connect(client, framePass); }
    bool Connect(echo::EchoClient& c, bool framePass = true) {
        const UI32 start = platform::GetMilliseconds();
        while (!c.KeyReady() && platform::GetMilliseconds() - start < 5000) {
            if (c.Link()->GetState() == SESSION_STATE_NONE && !c.Link()->IsInUse())
                c.ConnectStep("127.0.0.1", server->GetClientPort());
            if (framePass) server->FramePass();
            c.Pump({});
            platform::SleepMs(1);
        }
        return c.KeyReady();
    }
    // Coder A's key bytes that message 1 gave the client.
    static std::pair<UI8, UI8> Keys(const echo::EchoClient& c) { return {c.User()->firstMsg[9], c.User()->firstMsg[10]}; }
    std::vector<UI8> Request(UI16 type, UI16 size) { return servertest::ClientMsg(type, size); }

    echo::EchoClient client;
};

}  // namespace

TEST_F(ServerSessions, ANewConnectionWaitsAsKind9AndGetsMessage1ThenItsRequestsReachTheTable) {
    ASSERT_TRUE(Connect());
    // message 1: the char unique of the slot, two key bytes and the server's version
    const auto* user = client.User();
    ASSERT_EQ(user->firstSize, 13);
    EXPECT_EQ(GetPacketType(user->firstMsg), GAMEMSG_RESPONSE_GAMELOGIN);
    SI32 unique = 0;
    SI16 version = 0;
    std::memcpy(&unique, user->firstMsg + 5, 4);
    std::memcpy(&version, user->firstMsg + 11, 2);
    EXPECT_EQ(unique, 1);
    EXPECT_EQ(version, server->siVersion);
    ASSERT_TRUE(cm->IsValidCharId(1));
    EXPECT_EQ(cm->GetChar(1)->GetKind(), 9);

    // both requests waiting: one a pass
    const std::vector<UI8> a = Request(20, 9), b = Request(20, 5);
    ASSERT_EQ(client.SendMsg(a.data()), 1);
    ASSERT_EQ(client.SendMsg(b.data()), 1);
    NRecvBuffer* in = server->GetUserPool()->GetSession(0)->GetRecvBuffer();
    ASSERT_TRUE(Until([&] { return in->GetMsgCount() == 2; }, false));
    server->FramePass();
    EXPECT_EQ(g_requests.load(), 1);
    EXPECT_EQ(g_lastSender.load(), 1);
    server->FramePass();
    EXPECT_EQ(g_requests.load(), 2);

    // the link closed: the slot is free again
    client.Link()->Disconnect();
    ASSERT_TRUE(Until([&] { return !cm->IsValidCharId(1); }));
}

TEST_F(ServerSessions, AMessageTheCoderCannotReadClosesTheLink) {
    ASSERT_TRUE(Connect());
    std::vector<UI8> bad = Request(20, 12);
    bad[2] = 0x77;  // a check byte the coder did not write
    ASSERT_TRUE(client.Link()->GetSendBuffer()->Write(bad.data()));
    ASSERT_TRUE(Until([&] { return !cm->IsValidCharId(1); }));
    EXPECT_EQ(g_requests.load(), 0);
    bool logged = false;
    for (const std::string& line : LogLines()) logged = logged || line.rfind("Invalid Secret Decode[personid:0][1][12]", 0) == 0;
    EXPECT_TRUE(logged);
}

TEST_F(ServerSessions, ABodyThatDoesNotDecompressIsLoggedAndClosesTheLink) {
    ASSERT_TRUE(Connect());
    // compressed, but its first copy reaches back before the start of the output
    std::vector<UI8> bad = Request(20 | 0x8000, 9);
    bad[5] = 0x20;
    bad[6] = 0x00;
    ASSERT_EQ(client.SendMsg(bad.data()), 1);
    ASSERT_TRUE(Until([&] { return !cm->IsValidCharId(1); }));
    EXPECT_EQ(g_requests.load(), 0);
    bool logged = false;
    for (const std::string& line : LogLines()) logged = logged || line.rfind("Invalid Decompress[personid:0][1][9]", 0) == 0;
    EXPECT_TRUE(logged);
}

TEST_F(ServerSessions, EachStartGivesTheLinksOtherKeysAndATestCanStillFixThem) {
    // a start's first key pair and the generator's next draws (the generator left as an unseeded
    // one would be before each start)
    auto drawsOfThisStart = [&] {
        std::vector<int> draws;
        if (!Connect()) return draws;
        draws = {Keys(client).first, Keys(client).second};
        for (int i = 0; i < 3; ++i) draws.push_back(platform::GameRand());
        return draws;
    };
    auto restart = [&] {
        TearDown();
        platform::SeedGameRand(1);
        SetUp();
    };
    restart();
    const std::vector<int> first = drawsOfThisStart();
    ASSERT_EQ(first.size(), 5u);
    client.Link()->Disconnect();
    client.Pump({});
    restart();
    echo::EchoClient other;
    ASSERT_TRUE(Connect(other));
    std::vector<int> second{Keys(other).first, Keys(other).second};
    for (int i = 0; i < 3; ++i) second.push_back(platform::GameRand());
    EXPECT_NE(first, second);

    platform::ScriptGameRand({0x12, 0x34});
    echo::EchoClient fixed;
    ASSERT_TRUE(Connect(fixed));
    platform::ClearGameRandScript();
    EXPECT_EQ(Keys(fixed), std::make_pair(UI8{0x12}, UI8{0x34}));
}

TEST_F(ServerSessions, TheLogicFrameThreadRunsThePasses) {
    ASSERT_TRUE(server->StartFrame());
    ASSERT_TRUE(Connect(false));
    const std::vector<UI8> a = Request(20, 5);
    ASSERT_EQ(client.SendMsg(a.data()), 1);
    ASSERT_TRUE(Until([&] { return g_requests == 1; }, false));
    server->StopFrame();
}

namespace {
class ServerFrameLog : public ServerSessions {
protected:
    std::unique_ptr<servertest::RecordingServer> MakeServer() override { return ServerWith(1, "frames.txt"); }
    // The log's lines: each frame's clock and step time.
    std::vector<std::pair<unsigned long, long long>> Frames() {
        std::vector<std::pair<unsigned long, long long>> out;
        std::ifstream in("frames.txt");
        unsigned long clock = 0;
        long long us = 0;
        while (in >> clock >> us) out.emplace_back(clock, us);
        return out;
    }
};
}  // namespace

TEST_F(ServerFrameLog, EachFrameOfTheThreadAppendsItsClockAndStepTime) {
    ASSERT_TRUE(server->StartFrame());
    // written out once a second
    ASSERT_TRUE(Until([&] { return Frames().size() >= 10; }, false, 5000));
    server->StopFrame();
    const auto frames = Frames();
    for (size_t i = 1; i < frames.size(); ++i) {
        // 20 frames a second on a fixed grid
        EXPECT_GE(frames[i].first - frames[i - 1].first, 1u);
        EXPECT_LT(frames[i].first - frames[i - 1].first, 1000u);
    }
    for (const auto& f : frames) EXPECT_GE(f.second, 0);
}

namespace {
class ServerOneSlot : public ServerSessions {
protected:
    std::unique_ptr<servertest::RecordingServer> MakeServer() override { return ServerWith(1); }
};
}  // namespace

// The frame thread's own pool update can free a slot and hand it to a new connection between two
// passes: the newcomer is greeted, and the old character is not kept for it.
TEST_F(ServerOneSlot, ASlotTakenAgainBetweenTwoPassesGreetsItsNewConnection) {
    ASSERT_TRUE(Connect());
    NSessionPool* pool = server->GetUserPool();
    NSession* slot = pool->GetSession(0);
    client.Link()->Disconnect();
    ASSERT_TRUE(Until([&] { pool->Update(); return !slot->IsInUse(); }, false));

    echo::EchoClient other;
    const UI32 start = platform::GetMilliseconds();
    while (slot->GetState() != SESSION_STATE_ESTABLISHED && platform::GetMilliseconds() - start < 5000) {
        if (other.Link()->GetState() == SESSION_STATE_NONE && !other.Link()->IsInUse())
            other.ConnectStep("127.0.0.1", server->GetClientPort());
        pool->Update();
        other.Pump({});
        platform::SleepMs(1);
    }
    ASSERT_EQ(slot->GetState(), SESSION_STATE_ESTABLISHED);
    ASSERT_TRUE(Until([&] {
        other.Pump({});
        return other.KeyReady();
    }));
    EXPECT_EQ(GetPacketType(other.User()->firstMsg), GAMEMSG_RESPONSE_GAMELOGIN);
    ASSERT_TRUE(cm->IsValidCharId(1));
    EXPECT_EQ(cm->GetChar(1)->GetKind(), 9);
}

namespace {
// A pool asked for more persons than there are person ids.
class ServerFullPool : public ServerSessions {
protected:
    std::unique_ptr<servertest::RecordingServer> MakeServer() override {
        cltServerSettings settings;
        settings.bNetwork = true;
        settings.siUserCount = MAX_PERSON_NUMBER;
        settings.siWorkers = 1;
        return std::make_unique<servertest::RecordingServer>(settings);
    }
};
}  // namespace

// The whole pool: ids 1 to 2,999 are its characters (the last found by its char unique), the first
// id of the other pool is not, and a connection still takes the first free slot.
TEST_F(ServerFullPool, HoldsThe2999PersonsAndGreetsAConnectionInItsFirstSlot) {
    NSessionPool* pool = server->GetUserPool();
    ASSERT_EQ(pool->GetCount(), 2999);
    for (SI32 id : {1, 1500, 2999}) {
        ASSERT_NE(dynamic_cast<cltCharServer*>(cm->GetChar(id)), nullptr) << id;
        EXPECT_EQ(cm->GetChar(id), dynamic_cast<cltCharCommon*>(pool->GetUser(id - 1))) << id;
    }
    EXPECT_NE(cm->GetChar(3000), dynamic_cast<cltCharCommon*>(pool->GetUser(2998)));
    ASSERT_TRUE(Connect());
    SI32 unique = 0;
    std::memcpy(&unique, client.User()->firstMsg + 5, 4);
    EXPECT_EQ(unique, 1);
    EXPECT_EQ(cm->CharIdFromUnique(1), 1);
    client.Link()->Disconnect();
    ASSERT_TRUE(Until([&] { return !cm->IsValidCharId(1); }));
}
