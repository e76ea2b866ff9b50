#pragma once
// A server without links in a temporary game folder: its log writer and texts, a few kinds, a test
// map at index 0, the character table and both handler tables. A person's character can be put in a
// person slot with a session of its own (established, its rings readable by the test). The server's
// database sends are recorded (session and bytes) in place of its link.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/NSession.h"
#include "common/items/DBRequests.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapManager.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltNameValueTable.h"
#include "common/records/cltPersonInfo.h"
#include "platform/ErrorSink.h"
#include "platform/Paths.h"
#include "server/core/ServerApi.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"

namespace servertest {

// The lines of a log file of the game folder (without the date and time that follow " \t ").
inline std::vector<std::string> LogLines(const char* file = "Config\\ErrorLog.log") {
    std::vector<uint8_t> bytes;
    std::vector<std::string> out;
    if (!platform::ReadWholeFile(file, bytes)) return out;
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    std::string line;
    while (std::getline(in, line)) out.push_back(line.substr(0, line.find(" \t ")));
    return out;
}

class RecordingServer : public cltServer {
public:
    using cltServer::cltServer;
    struct Sent {
        SI32 session;
        std::vector<UI8> bytes;
    };
    // A request the server's own slot would queue is recorded and taken; the others are refused
    // as the slot refuses them.
    bool SendDBMsg(SI32 session, const void* packet, size_t size) override {
        if (!packet || size >= MAX_DBMSG_SIZE) return cltServer::SendDBMsg(session, packet, size);
        const UI8* b = static_cast<const UI8*>(packet);
        dbSent.push_back({session, std::vector<UI8>(b, b + size)});
        return true;
    }
    std::vector<Sent> dbSent;
};

// A person's character with a session of its own: established, rings of 100,000 bytes, no coder.
struct OnlinePerson {
    cltCharServer character;
    NSession session;
    OnlinePerson() {
        session.CreateBuffers(100000, 100000, false, false);
        session.SetState(SESSION_STATE_ESTABLISHED);
        character.SetSession(&session);
    }
    ~OnlinePerson() { character.SetSession(nullptr); }
    // The messages queued on the session so far, whole and restored as the client reads them.
    std::vector<std::vector<UI8>> TakeSent() {
        std::vector<std::vector<UI8>> out;
        NSendBuffer* ring = session.GetSendBuffer();
        const UI8* block = nullptr;
        UI32 length = 0;
        while (ring->GetSendBlock(&block, &length)) {
            for (UI32 at = 0; at + kPacketHeaderSize <= length;) {
                const UI16 size = GetPacketSize(block + at);
                const UI8* plain = RestoreMsg(block + at, m_restore);
                if (plain) out.emplace_back(plain, plain + GetPacketSize(plain));
                at += size;
            }
            ring->Consume(length);
        }
        return out;
    }
    NClientRestoreBuffer m_restore;
};

class ServerTest : public ::testing::Test {
protected:
    // The test map is map 0, where a connection's waiting character stands.
    static constexpr SI32 kMapIndex = 0;
    static constexpr SI32 kMapType = 7;

    void SetUp() override {
        platform::SetErrorEcho(false);
        dir.MakeDir("Config");
        testsupport::WriteTable("TextMgr\\TextMgr.txt", "key\tKorea\n5614\tToOne\n5482\tToAll\n1218\tToVillage\n5483\tToMap\n",
                                testsupport::FileForm::Container);
        // the edition's tables are containers
        testsupport::WriteTable("data/kindinfo_Unique.txt", "<data>\nnumber\tname\n1\tKIND_HERO\n9\tKIND_WAITING\n",
                                testsupport::FileForm::Container);
        testsupport::WriteTable("Data/KindInfo_Create.txt",
                                "<data>\nkind\tcode\nKIND_HERO\tHERO\t0\t0\t1\nKIND_WAITING\tWAIT\t0\t0\t1\n",
                                testsupport::FileForm::Container);
        server = MakeServer();
        server->Tables().Families() = families;
        server->cltCommonLogic::Create();
        server->InitDBMsgTable();
        server->InitGameMsgTable();
        CreateNameValueTable(server.get());
        ASSERT_NE(CreateKindInfoSet(server.get()), nullptr);
        cltMapManager* maps =
            server->Install(MainManagerMember<cltMapManager>(), new cltMapManager(PROGRAMMODE_SERVER, 0, nullptr));
        cm = server->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_SERVER));
        server->pclCharTable = cm;
        dir.MakeDir("map/Test");
        cltMapClient(kMapIndex, kMapType, 40, 40, 0, 0, nullptr, nullptr, nullptr).SaveMap("map\\Test\\Test.Map");
        map = maps->LoadMapFile(kMapIndex, kMapType, "map\\Test\\Test.Map", cm, nullptr, nullptr);
        ASSERT_NE(map, nullptr);
        platform::TakeRecordedErrors();
    }
    void TearDown() override {
        people.clear();
        server.reset();
        platform::TakeRecordedErrors();
    }
    virtual std::unique_ptr<RecordingServer> MakeServer() { return std::make_unique<RecordingServer>(); }

    // A person online in slot id: placed on the test map with the person id and name, in the
    // server's login tables.
    OnlinePerson& Online(SI32 id, SI32 personId, const char* name = "Someone", SI32 homeVillage = 0) {
        people.push_back(std::make_unique<OnlinePerson>());
        OnlinePerson& p = *people.back();
        EXPECT_TRUE(cm->SetForeignChar(id, &p.character));
        p.character.SetCharManager(cm);
        auto person = std::make_unique<cltPersonInfo>();
        person->clBI.SetKind(1);
        person->clBI.SetMapIndex(static_cast<SI16>(kMapIndex));
        person->clBI.SetX(10);
        person->clBI.SetY(10);
        person->clBI.siHomeVillage = homeVillage;
        person->clBI.clPerson.Set(personId, name);
        p.character.SetCharInfo(id, id, 0, 0, 1, map, nullptr, person.get(), nullptr);
        EXPECT_TRUE(cm->IsValidCharId(id));
        server->AddPersonHash(personId, id);
        server->AddNameHash(name, id);
        return p;
    }

    static std::vector<std::string> LogLines(const char* file = "Config\\ErrorLog.log") { return servertest::LogLines(file); }
    static bool HasLine(const std::string& text, const char* file = "Config\\ErrorLog.log") {
        for (const std::string& line : LogLines(file))
            if (line == text) return true;
        return false;
    }

    testsupport::TempGameFolder dir;
    // The handler families the server is given before its tables are filled.
    sServerHandlerFamilies families;
    std::unique_ptr<RecordingServer> server;
    std::vector<std::unique_ptr<OnlinePerson>> people;
    cltCharManager* cm = nullptr;
    cltMapCommon* map = nullptr;
};

// A message built as a client sends it: the header and the body.
inline std::vector<UI8> ClientMsg(UI16 type, UI16 size) {
    std::vector<UI8> msg(size < kPacketHeaderSize ? kPacketHeaderSize : size, 0);
    SetPacketSize(msg.data(), size);
    SetPacketType(msg.data(), type);
    return msg;
}

}  // namespace servertest
