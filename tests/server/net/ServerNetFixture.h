#pragma once
// A server with its links against the game server's test peer in this process: the peer stands for
// the database manager (five sessions on consecutive free ports), its second link, the log
// database, the master, front and trade servers; the server's settings name the peer's ports. The
// peer's report lines are collected. Every wait is bounded.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/ErrorSink.h"
#include "platform/Paths.h"
#include "server/core/ServerApi.h"
#include "server/core/ServerLinks.h"
#include "server/core/ServerSettings.h"
#include "tests/peer/PeerScript.h"
#include "tests/peer/TestPeer.h"
#include "tests/server/core/ServerFixture.h"
#include "tests/support/GameFolder.h"

namespace servertest {

// A database fixture script of tests/fixtures/dbpeer.
inline std::string DbPeerFixture(const char* name) {
    std::string path = testsupport::FixturePath("dbpeer") + "/" + name;
    FILE* f = std::fopen(path.c_str(), "rb");
    std::string text;
    if (!f) return text;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
    std::fclose(f);
    return text + "\n";
}

class ServerNetTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        dir.MakeDir("Config");
    }
    void TearDown() override {
        server.reset();
        peer.reset();
        platform::TakeRecordedErrors();
    }

    // Starts the peer with the script; false when it cannot listen or the script does not parse.
    bool StartPeer(const std::string& script) {
        peer::Script steps;
        std::string why;
        if (!peer::ParseScript(script, &steps, &why)) {
            ADD_FAILURE() << why;
            return false;
        }
        peer = std::make_unique<peer::TestPeer>([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(m_linesLock);
            m_lines.push_back(line);
        });
        if (!peer->BeginServerSide()) return false;
        peer->Run(std::move(steps));
        return true;
    }
    // The settings that name every link of the peer (each one left out stays unconnected).
    cltServerSettings PeerSettings(bool db = true, bool others = true) {
        cltServerSettings s;
        s.bNetwork = true;
        s.siUserCount = 4;
        s.siWorkers = 1;
        if (db) s.uiDBBasePort = peer->Port(peer::Link::Db0);
        if (others) {
            s.uiDB2Port = peer->Port(peer::Link::DbLink2);
            s.uiLogDBPort = peer->Port(peer::Link::LogDb);
            s.uiMasterPort = peer->Port(peer::Link::Master);
            s.uiFrontPort = peer->Port(peer::Link::Front);
            s.uiTradePort = peer->Port(peer::Link::Trade);
        }
        return s;
    }
    // A server with the settings: its log writer and texts, both tables and its links.
    void StartServer(const cltServerSettings& settings) {
        server = std::make_unique<cltServer>(settings);
        server->Tables().Families() = families;
        server->cltCommonLogic::Create();
        server->InitDBMsgTable();
        server->InitGameMsgTable();
        server->InitNetwork();
    }

    // Calls step until done holds; false after ms.
    static bool Until(const std::function<bool()>& done, const std::function<void()>& step, UI32 ms = 5000) {
        const UI32 start = platform::GetMilliseconds();
        for (;;) {
            if (done()) return true;
            if (platform::GetMilliseconds() - start >= ms) return false;
            if (step) step();
            platform::SleepMs(1);
        }
    }
    // The peer closes its side of a link once it holds one; false when it holds none within 5 s.
    bool DropPeerLink(peer::Link link) {
        if (!Until([&] { return peer->Get(link).Current() != nullptr; }, nullptr)) return false;
        NSession* s = peer->Get(link).Current();
        return s && s->Disconnect();
    }
    // One step of every link at the clock.
    void Links(UI32 now) { server->GetLinks()->Action(now, *server); }
    bool DBConnected() {
        for (SI32 i = 0; i < cltDBManagerLink::kSessions; ++i)
            if (!server->GetDBLink()->IsConnected(i)) return false;
        return true;
    }

    std::vector<std::string> Lines() {
        std::lock_guard<std::mutex> lock(m_linesLock);
        return m_lines;
    }
    bool HasLine(const std::string& prefix) {
        for (const std::string& line : Lines())
            if (line.rfind(prefix, 0) == 0) return true;
        return false;
    }
    // The messages the peer received on a link, whole, in order.
    std::vector<std::vector<UI8>> Received(peer::Link link) {
        std::vector<std::vector<UI8>> out;
        const std::string head = std::string("RECV ") + peer::LinkName(link) + " ";
        for (const std::string& line : Lines()) {
            if (line.rfind(head, 0) != 0) continue;
            std::istringstream in(line.substr(head.size()));
            unsigned type = 0, size = 0;
            std::string hex;
            std::vector<UI8> bytes;
            if (in >> type >> size >> hex && peer::FromHex(hex, &bytes)) out.push_back(std::move(bytes));
        }
        return out;
    }
    std::vector<std::vector<UI8>> ReceivedOfType(peer::Link link, UI16 type) {
        std::vector<std::vector<UI8>> out;
        for (auto& m : Received(link))
            if (GetPacketType(m.data()) == type) out.push_back(std::move(m));
        return out;
    }
    static std::vector<std::string> LogLines(const char* file = "Config\\ErrorLog.log") { return servertest::LogLines(file); }

    testsupport::TempGameFolder dir;
    // The handler families the server is given before its tables are filled.
    sServerHandlerFamilies families;
    std::unique_ptr<peer::TestPeer> peer;
    std::unique_ptr<cltServer> server;

private:
    std::mutex m_linesLock;
    std::vector<std::string> m_lines;
};

}  // namespace servertest
