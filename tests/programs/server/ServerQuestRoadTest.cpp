// A hunting quest end to end: the game server built as VardunServer builds it, in the sample server
// folder (whose first quest type holds one hunting quest, two raccoons), driven pass by pass in this
// process, and the database manager's peer holding the sample world's accounts (a child process). A
// coded player takes the quest, is refused its reward before the kill, kills its target monster,
// made through the server's character maker, is told the new count, and after a log-out and a
// log-in the person comes back with it. Every port is a free one and every wait is bounded.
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
#include "common/protocol/Msg0100PersonRequests.h"
#include "common/protocol/Msg0200Char.h"
#include "common/protocol/Msg0200PersonRecord.h"
#include "common/protocol/Msg5700Quest.h"
#include "common/records/PersonParts.h"
#include "common/records/TupleRecords.h"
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

namespace {

constexpr SI32 kHuntType = 1;      // the first quest type, the only one with a quest here
constexpr SI16 kHuntQuest = 301;
constexpr SI32 kRaccoon = 30;      // the sample world's monster kind
constexpr SI32 kAldric = 1;        // the sample account's first person

class QuestRoad : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string folder = dir.Path() + "/server";
        programtest::ChildLines writer;
        ASSERT_TRUE(writer.Start(VARDUN_SAMPLE_FOLDER_PATH, {folder, "--server"}));
        ASSERT_EQ(writer.Process().Finish(), 0);
        ASSERT_TRUE(db.Start(VARDUN_DBPEER_PATH, {"--folder", dir.Path() + "/db", "--report"}));
        unsigned ports[6] = {};
        const std::string line = db.WaitFor("PORTS ", 10000);
        ASSERT_EQ(std::sscanf(line.c_str(), "PORTS %u %u %u %u %u %u", &ports[0], &ports[1], &ports[2], &ports[3],
                              &ports[4], &ports[5]),
                  6)
            << line;
        // as the server program starts in its folder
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
        // the server takes logons once both start-up steps are through and its front link is up
        ASSERT_TRUE(Until([&] { return db.Count("REPLY db0 9001") >= 10 && db.Count("CONNECT front") >= 2; }, 30000))
            << db.Last();
    }
    void TearDown() override {
        server.reset();
        db.Process().Terminate(5000);
    }
    cltCharManager& Chars() { return *MainManager<cltCharManager>(server.get()); }
    // Passes of the server and the player until done holds; false after ms.
    bool Until(const std::function<bool()>& done, UI32 ms = 10000) {
        const UI32 start = platform::GetMilliseconds();
        for (;;) {
            if (rigged) platform::ScriptGameRand(std::vector<int>(256, 0));
            server->FramePass();
            if (rigged) platform::ClearGameRandScript();
            client.Pump([&](const UI8* m) { received.emplace_back(m, m + GetPacketSize(m)); });
            db.Poll();
            if (done()) return true;
            if (platform::GetMilliseconds() - start >= ms) return false;
            platform::SleepMs(2);
        }
    }
    bool Send(UI16 type, const void* body, size_t size) {
        std::vector<UI8> msg(kPacketHeaderSize + size);
        SetPacketSize(msg.data(), static_cast<UI16>(msg.size()));
        SetPacketType(msg.data(), type);
        if (size) std::memcpy(msg.data() + kPacketHeaderSize, body, size);
        return client.SendMsg(msg.data()) == 1;
    }
    size_t Count(UI16 type) const {
        size_t n = 0;
        for (const auto& m : received) n += GetPacketType(m.data()) == type;
        return n;
    }
    // The hunting quest's count as the last quest information the player got shows it; -1 when
    // none came.
    SI32 ToldCount() const {
        for (auto it = received.rbegin(); it != received.rend(); ++it) {
            if (GetPacketType(it->data()) != GAMEMSG_RESPONSE_PERSON_QUESTINFO ||
                it->size() < kPacketHeaderSize + sizeof(cltPersonQuestInfo))
                continue;
            cltPersonQuestInfo q;
            std::memcpy(static_cast<void*>(&q), it->data() + kPacketHeaderSize, sizeof q);
            return q.clQuest[kHuntType].siValue[3];
        }
        return -1;
    }
    // The sample account's first person in the world: its character.
    cltCharServer* Aldric() {
        const SI32 id = Chars().CharIdFromPersonId(kAldric);
        return id > 0 ? Chars().GetCharServer(id) : nullptr;
    }
    void Enter() {
        received.clear();
        ASSERT_TRUE(Until([&] {
            if (client.Link()->GetState() == SESSION_STATE_NONE && !client.Link()->IsInUse())
                client.ConnectStep("127.0.0.1", server->GetClientPort());
            return client.KeyReady();
        }));
        sRequest_GameLogIn login{};
        std::strncpy(login.szAccount, "player", sizeof login.szAccount - 1);
        std::strncpy(login.szPassword, "any", sizeof login.szPassword - 1);
        ASSERT_TRUE(Send(GAMEMSG_REQUEST_GAMELOGIN, &login, sizeof login));
        ASSERT_TRUE(Until([&] { return Count(GAMEMSG_RESPONSE_CHARLISTENTRY) >= 3; })) << db.Last();
        const SI32 slot = 0;
        ASSERT_TRUE(Send(GAMEMSG_REQUEST_SELECTCHAR, &slot, sizeof slot));
        ASSERT_TRUE(Until([&] { return Count(GAMEMSG_RESPONSE_SETMYCHAR) >= 1 && Aldric(); })) << db.Last();
        ASSERT_TRUE(Send(GAMEMSG_REQUEST_CLIENTREADY, nullptr, 0));
    }

    testsupport::TempGameFolder dir;
    programtest::ChildLines db;
    std::unique_ptr<cltServer> server;
    echo::EchoClient client;
    std::vector<std::vector<UI8>> received;
    bool rigged = false;  // the game's draws fixed at 0 during each pass
};

}  // namespace

TEST_F(QuestRoad, AHuntingQuestCountsTheKillTellsThePlayerAndKeepsTheCountAcrossALogIn) {
    Enter();
    // the quest taken: its row going, saved
    const sMsgQuestClear take{static_cast<SI16>(kHuntType), kHuntQuest, 20, 0};
    ASSERT_TRUE(Send(GAMEMSG_REQUEST_QUEST_CLEAR, &take, sizeof take));
    const std::string taken = "SAVE quest 1 " + std::to_string(kHuntType) + " " + std::to_string(kHuntQuest) + " 20 ";
    ASSERT_TRUE(Until([&] { return db.Has(taken + "0"); })) << db.Last();
    // a claim at once, before any raccoon falls: refused (the kill's save below, which comes after
    // it, finds the quest still going and nothing paid)
    const sMsgQuestClear claim{static_cast<SI16>(kHuntType), kHuntQuest, 40, 0};
    ASSERT_TRUE(Send(GAMEMSG_REQUEST_QUEST_CLEAR, &claim, sizeof claim));

    // the target beside the player, made by the server's character maker
    cltCharServer* hero = Aldric();
    ASSERT_NE(hero, nullptr);
    const SI32 raccoon = server->ReturnZeroStub11(kRaccoon, hero->GetX() + 1, hero->GetY(), hero->GetMapIndex(), nullptr,
                                                  nullptr, 1, 0, 0, 0, 0);
    ASSERT_GT(raccoon, 0);
    Chars().GetChar(raccoon)->SetLife(1);  // one landing hit fells it
    // the player's hits until it falls; the draws of these passes are fixed at 0, so that each lands
    const SI32 heroId = hero->GetId();
    UI32 lastHit = 0;
    rigged = true;
    const bool fell = Until(
        [&] {
            if (!Chars().IsLiveCharId(raccoon)) return true;
            if (platform::GetMilliseconds() - lastHit >= 300) {
                lastHit = platform::GetMilliseconds();
                UI8 hit[4 + sizeof(sDamageInfo)] = {};
                sDamageInfo target;
                target.siKind = raccoon;
                std::memcpy(hit, &heroId, sizeof heroId);
                std::memcpy(hit + 4, &target, sizeof target);
                Send(GAMEMSG_REQUEST_HIT, hit, sizeof hit);
            }
            return false;
        },
        20000);
    rigged = false;
    ASSERT_TRUE(fell) << "the raccoon did not fall";
    // the kill counted, saved and told to the player
    ASSERT_TRUE(Until([&] { return db.Has(taken + "1") && ToldCount() == 1; })) << db.Last() << " told " << ToldCount();
    EXPECT_FALSE(db.Has("SAVE money 1 ")) << "the early claim paid";
    EXPECT_FALSE(db.Has("SAVE quest 1 " + std::to_string(kHuntType) + " " + std::to_string(kHuntQuest) + " 40 "));

    // a log-out, then a log-in: the count came back with the person
    client.Link()->Disconnect();
    ASSERT_TRUE(Until([&] { return db.Has("LOGOUT 1") && !Aldric(); })) << db.Last();
    Enter();
    const cltQuestRecord& row = Aldric()->GetPersonInfo()->clQuestInfo.clQuest[kHuntType];
    EXPECT_EQ(row.siCurQuestUnique, kHuntQuest);
    EXPECT_EQ(row.siValue[0], 20);
    EXPECT_EQ(row.siValue[3], 1);
}
