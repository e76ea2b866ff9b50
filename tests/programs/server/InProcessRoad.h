#pragma once
// The game server built as VardunServer builds it, in the sample server folder, driven pass by pass
// in the test's own process (so that a test can reach its characters), against the database
// manager's peer holding the sample world's accounts and one generated account (a child process),
// and coded players on the project's message path. Every port is a free one and every wait is
// bounded. The including program defines VARDUN_SAMPLE_FOLDER_PATH and VARDUN_DBPEER_PATH.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/protocol/Msg0000Welcome.h"
#include "common/protocol/Msg0200Char.h"
#include "NLib/Managers.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "programs/server/ServerRoot.h"
#include "server/core/ServerApi.h"
#include "server/core/ServerSettings.h"
#include "tests/net/EchoClient.h"
#include "tests/programs/server/ChildLines.h"
#include "tests/support/GameFolder.h"

namespace roadtest {

// The sample account's first person and the generated account's only one.
constexpr SI32 kAldric = 1;
constexpr SI32 kLoad = 3;

struct RoadPlayer {
    echo::EchoClient client;
    std::vector<std::vector<UI8>> received;
    SI32 personId = 0;

    size_t Count(UI16 type) const {
        size_t n = 0;
        for (const auto& m : received) n += GetPacketType(m.data()) == type;
        return n;
    }
    // The body of the last message of the type (at least `size` bytes long); empty when none came.
    std::vector<UI8> Last(UI16 type, size_t size = 0) const {
        for (auto it = received.rbegin(); it != received.rend(); ++it)
            if (GetPacketType(it->data()) == type && it->size() >= kPacketHeaderSize + size)
                return std::vector<UI8>(it->begin() + kPacketHeaderSize, it->end());
        return {};
    }
    template <class T>
    T Body(UI16 type) const {
        T out{};
        const std::vector<UI8> body = Last(type, sizeof(T));
        if (!body.empty()) std::memcpy(static_cast<void*>(&out), body.data(), sizeof out);
        return out;
    }
    std::string Types() const {
        std::string out;
        for (const auto& m : received) out += std::to_string(GetPacketType(m.data())) + " ";
        return out;
    }
};

template <class V>
V ValueAt(const std::vector<UI8>& body, size_t offset) {
    V v{};
    if (offset + sizeof v <= body.size()) std::memcpy(&v, body.data() + offset, sizeof v);
    return v;
}

class InProcessRoad : public ::testing::Test {
protected:
    // Call from SetUp with ASSERT_NO_FATAL_FAILURE; `prepare` may change the server folder first.
    void StartServer(const std::function<void(const std::string&)>& prepare = {}) {
        const std::string folder = dir.Path() + "/server";
        programtest::ChildLines writer;
        ASSERT_TRUE(writer.Start(VARDUN_SAMPLE_FOLDER_PATH, {folder, "--server"}));
        ASSERT_EQ(writer.Process().Finish(), 0);
        if (prepare) prepare(folder);
        ASSERT_TRUE(db.Start(VARDUN_DBPEER_PATH, {"--folder", dir.Path() + "/db", "--accounts", "1", "--report"}));
        unsigned ports[6] = {};
        const std::string line = db.WaitFor("PORTS ", 10000);
        ASSERT_EQ(std::sscanf(line.c_str(), "PORTS %u %u %u %u %u %u", &ports[0], &ports[1], &ports[2], &ports[3],
                              &ports[4], &ports[5]),
                  6)
            << line;
        ASSERT_TRUE(platform::SetCurrentDirectory(folder));
        std::vector<std::string> args{"--service-area", "8", "--client-port", "0"};
        const char* keys[] = {"--db-port", "--db2-port", "--logdb-port", "--master-port", "--front-port", "--trade-port"};
        for (int i = 0; i < 6; ++i) args.insert(args.end(), {keys[i], std::to_string(ports[i])});
        cltServerSettings settings;
        settings.bNetwork = true;
        std::string why;
        ASSERT_TRUE(settings.ReadFile("ServerSettings.txt", &why) && settings.ReadArgs(args, &why)) << why;
        cltCharServer::bKeepCallTrace = false;
        server = std::make_unique<cltServer>(settings);
        RegisterServerProgram(server->Tables().Families());
        ASSERT_TRUE(server->Create());
        server->PostCreate();
        ASSERT_NE(server->GetClientPort(), 0);
        ASSERT_TRUE(Until([&] { return db.Count("REPLY db0 9001") >= 10 && db.Count("CONNECT front") >= 2; }, 30000))
            << db.Last();
    }
    void TearDown() override {
        players.clear();
        server.reset();
        db.Process().Terminate(5000);
    }
    cltCharManager& Chars() { return *MainManager<cltCharManager>(server.get()); }
    // Passes of the server and every player until done holds; false after ms.
    bool Until(const std::function<bool()>& done, UI32 ms = 10000) {
        const UI32 start = platform::GetMilliseconds();
        for (;;) {
            if (rigged) platform::ScriptGameRand(std::vector<int>(256, 0));
            server->FramePass();
            if (rigged) platform::ClearGameRandScript();
            for (auto& p : players)
                p->client.Pump([&](const UI8* m) { p->received.emplace_back(m, m + GetPacketSize(m)); });
            db.Poll();
            if (done()) return true;
            if (platform::GetMilliseconds() - start >= ms) return false;
            platform::SleepMs(2);
        }
    }
    // Server passes for ms, whatever comes.
    void Wait(UI32 ms) {
        const UI32 start = platform::GetMilliseconds();
        Until([&] { return platform::GetMilliseconds() - start >= ms; }, ms + 1000);
    }
    bool Send(RoadPlayer& p, UI16 type, const void* body, size_t size) {
        std::vector<UI8> msg(kPacketHeaderSize + size);
        SetPacketSize(msg.data(), static_cast<UI16>(msg.size()));
        SetPacketType(msg.data(), type);
        if (size) std::memcpy(msg.data() + kPacketHeaderSize, body, size);
        return p.client.SendMsg(msg.data()) == 1;
    }
    template <class T>
    bool Send(RoadPlayer& p, UI16 type, const T& body) {
        return Send(p, type, &body, sizeof body);
    }
    cltCharServer* Char(SI32 personId) {
        const SI32 id = Chars().CharIdFromPersonId(personId);
        return id > 0 ? Chars().GetCharServer(id) : nullptr;
    }
    // A new player who logs in with the account and enters with the slot's person.
    RoadPlayer& Enter(const char* account, SI32 slot, SI32 personId) {
        players.push_back(std::make_unique<RoadPlayer>());
        RoadPlayer& p = *players.back();
        p.personId = personId;
        EnterAgain(p, account, slot);
        return p;
    }
    void EnterAgain(RoadPlayer& p, const char* account, SI32 slot) {
        p.received.clear();
        EXPECT_TRUE(Until([&] {
            if (p.client.Link()->GetState() == SESSION_STATE_NONE && !p.client.Link()->IsInUse())
                p.client.ConnectStep("127.0.0.1", server->GetClientPort());
            return p.client.KeyReady();
        }));
        sRequest_GameLogIn login{};
        std::strncpy(login.szAccount, account, sizeof login.szAccount - 1);
        std::strncpy(login.szPassword, "any", sizeof login.szPassword - 1);
        EXPECT_TRUE(Send(p, GAMEMSG_REQUEST_GAMELOGIN, login));
        EXPECT_TRUE(Until([&] { return p.Count(GAMEMSG_RESPONSE_CHARLISTENTRY) >= 3; })) << db.Last();
        EXPECT_TRUE(Send(p, GAMEMSG_REQUEST_SELECTCHAR, slot));
        EXPECT_TRUE(Until([&] { return p.Count(GAMEMSG_RESPONSE_SETMYCHAR) >= 1 && Char(p.personId); })) << db.Last();
        EXPECT_TRUE(Send(p, GAMEMSG_REQUEST_CLIENTREADY, nullptr, 0));
        Wait(200);
    }
    // The player leaves and its person's log-out reaches the peer.
    void LogOut(RoadPlayer& p) {
        const size_t before = db.Count("LOGOUT " + std::to_string(p.personId));
        p.client.Link()->Disconnect();
        EXPECT_TRUE(Until([&] { return db.Count("LOGOUT " + std::to_string(p.personId)) > before && !Char(p.personId); }))
            << db.Last();
    }

    testsupport::TempGameFolder dir;
    programtest::ChildLines db;
    std::unique_ptr<cltServer> server;
    std::vector<std::unique_ptr<RoadPlayer>> players;
    bool rigged = false;  // the game's draws fixed at 0 during each pass
};

}  // namespace roadtest
