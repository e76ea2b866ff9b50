// One login on loopback: a coded client logs in, the front server's stand-in accepts the account,
// the database peer lists three slots, a person is made, the client chooses the first slot, its
// character enters the test map and its whole record reaches the client; a person made and one
// deleted fetch the list again. Every wait is bounded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/protocol/DbMsg0000CharSaves.h"
#include "common/protocol/DbMsg0000Person.h"
#include "common/protocol/DbMsg2400Feast.h"
#include "common/protocol/DbMsg5100Letters.h"
#include "common/protocol/FrontMsg.h"
#include "common/protocol/Msg0000Welcome.h"
#include "common/protocol/Msg0200Char.h"
#include "common/protocol/Msg0200PersonRecord.h"
#include "programs/server/ServerRoot.h"
#include "server/core/ServerLinks.h"
#include "server/core/ServerSettings.h"
#include "tests/net/EchoClient.h"
#include "tests/peer/PeerScript.h"
#include "tests/peer/TestPeer.h"
#include "tests/server/core/ServerFixture.h"

namespace {

// A list slot of the 9 record: kind 1, the person id and the name, the rest zero (824 bytes).
std::string Slot(int personId, const char* name) {
    return " z:26 w:1 z:48 d:" + std::to_string(personId) + " s:20:" + name + " z:724";
}

// The peer's answers: the front stand-in accepts account 88; the list holds three persons; the
// whole record of any slot is person 900 of kind 1, abilities 10, level 5 and life 100, on map 0
// at (10, 10); a person made or deleted is answered with result 1.
std::string Script() {
    std::string s;
    s += "on front 2 reply 1001 echo:0:2 d:1 d:88\n";
    s += "on db 8 reply 9 echo:0:3" + Slot(500, "Alpha") + Slot(501, "Beta") + Slot(502, "Gamma") + " z:3840\n";
    s += "on db 14 reply 15 echo:0:3 d:1 z:4 d:88 z:22 w:1 z:4 w:0 w:10 w:10 z:38 d:900 s:20:Alpha z:724 d:10 d:10 d:10 "
         "d:10 d:10 d:10 d:10 w:5 z:2 d:100 d:50 z:16324\n";
    s += "on db 6 reply 7 echo:0:3 z:4 d:1 z:44\n";
    s += "on db 16 reply 17 echo:0:3 d:1 z:3404\n";
    return s;
}

// A database request of 3,990 bytes for the character id (0: it names none).
std::vector<UI8> Filler(UI16 charId) {
    std::vector<UI8> filler(3990, 0);
    SetPacketSize(filler.data(), 3990);
    SetPacketType(filler.data(), 9100);
    std::memcpy(filler.data() + 6, &charId, 2);
    return filler;
}
// A request whose handler makes a database request that names no character.
constexpr UI16 kFillerRequest = 8208;
void SendFiller(cltServer* server, const UI8*, SI32) {
    const std::vector<UI8> filler = Filler(0);
    server->SendDBMsg(0, filler.data(), filler.size());
}
const sServerRequestRow kFillerRows[] = {{kFillerRequest, "GAMEMSG_REQUEST_FIXTURE_FILLER", &SendFiller, 0}};

class LinkedServer : public servertest::RecordingServer {
public:
    using RecordingServer::RecordingServer;
    bool SendDBMsg(SI32 session, const void* packet, size_t size) override { return cltServer::SendDBMsg(session, packet, size); }
};

class LoginRoad : public servertest::ServerTest {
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
        families.request.Register(kFillerRows);
        ServerTest::SetUp();
        server->InitNetwork();
        server->SetupMyChars();
        ASSERT_NE(server->GetClientPort(), 0);
    }
    void TearDown() override {
        ServerTest::TearDown();
        m_peer.reset();
    }
    std::unique_ptr<servertest::RecordingServer> MakeServer() override {
        cltServerSettings s;
        s.bNetwork = true;
        s.siUserCount = 2;
        s.siWorkers = 1;
        s.uiDBBasePort = m_peer->Port(peer::Link::Db0);
        s.uiFrontPort = m_peer->Port(peer::Link::Front);
        return std::make_unique<LinkedServer>(s);
    }
    // Passes of the server and the client until done holds; false after 5 s.
    bool Until(const std::function<bool()>& done) {
        const UI32 start = platform::GetMilliseconds();
        while (!done()) {
            if (platform::GetMilliseconds() - start >= 5000) return false;
            server->FramePass();
            client->Pump([&](const UI8* m) { received.emplace_back(m, m + GetPacketSize(m)); });
            platform::SleepMs(1);
        }
        return true;
    }
    bool Connect() {
        return Until([&] {
            if (client->Link()->GetState() == SESSION_STATE_NONE && !client->Link()->IsInUse())
                client->ConnectStep("127.0.0.1", server->GetClientPort());
            return client->KeyReady();
        });
    }
    bool SendRequest(UI16 type, const std::vector<UI8>& body) {
        std::vector<UI8> msg(kPacketHeaderSize + body.size());
        SetPacketSize(msg.data(), static_cast<UI16>(msg.size()));
        SetPacketType(msg.data(), type);
        std::copy(body.begin(), body.end(), msg.begin() + kPacketHeaderSize);
        return client->SendMsg(msg.data()) == 1;
    }
    size_t CountOf(UI16 type) {
        return static_cast<size_t>(std::count_if(received.begin(), received.end(),
                                                 [&](const std::vector<UI8>& m) { return GetPacketType(m.data()) == type; }));
    }
    // The server's database link is up, so that requests reach the peer.
    bool DBReady() {
        return Until([&] {
            for (SI32 i = 0; i < cltDBManagerLink::kSessions; ++i)
                if (!server->GetDBLink()->IsConnected(i)) return false;
            return server->GetLinks()->clFront.IsAllConnected();
        });
    }
    void LogIn() {
        ASSERT_TRUE(DBReady());
        ASSERT_TRUE(Connect());
        std::vector<UI8> login(sizeof(sRequest_GameLogIn), 0);
        std::memcpy(login.data() + 4, "account", 7);
        ASSERT_TRUE(SendRequest(GAMEMSG_REQUEST_GAMELOGIN, login));
        ASSERT_TRUE(Until([&] { return CountOf(GAMEMSG_RESPONSE_CHARLISTENTRY) == 3; }));
    }

    // A make request of a hero kind with the name.
    static std::vector<UI8> MakeBody(const char* name) {
        std::vector<UI8> make(kMakeCharBody, 0);
        make[26] = 1;
        std::memcpy(make.data() + 80, name, std::strlen(name));
        return make;
    }

    std::unique_ptr<peer::TestPeer> m_peer;
    std::unique_ptr<echo::EchoClient> client = std::make_unique<echo::EchoClient>();
    std::vector<std::vector<UI8>> received;
};

}  // namespace

TEST_F(LoginRoad, TheClientLogsInListsItsSlotsAndEntersWithTheFirst) {
    LogIn();
    sCharSlotInfo first;
    for (const auto& m : received)
        if (GetPacketType(m.data()) == GAMEMSG_RESPONSE_CHARLISTENTRY) {
            std::memcpy(static_cast<void*>(&first), m.data() + kPacketHeaderSize, sizeof first);
            break;
        }
    EXPECT_EQ(first.clBI.clPerson.GetPersonID(), 500);
    EXPECT_STREQ(first.clBI.GetName(), "Alpha");
    EXPECT_EQ(cm->GetChar(1)->GetPersonInfo()->clBI.siIDNum, 88);
    // a person made first fetches the list again
    server->uiServiceArea = ConstServiceArea_English;
    ASSERT_TRUE(SendRequest(GAMEMSG_REQUEST_MAKECHAR, MakeBody("Delta")));
    ASSERT_TRUE(Until([&] { return CountOf(GAMEMSG_RESPONSE_CHARLISTENTRY) == 6; }));

    std::vector<UI8> slot(4, 0);
    ASSERT_TRUE(SendRequest(GAMEMSG_REQUEST_SELECTCHAR, slot));
    ASSERT_TRUE(Until([&] { return CountOf(GAMEMSG_RESPONSE_SETMYCHAR) == 1; }));
    const cltCharCommon* c = cm->GetChar(1);
    EXPECT_EQ(c->GetKind(), 1);
    EXPECT_EQ(c->GetPersonID(), 900);
    EXPECT_EQ(c->GetMapIndex(), kMapIndex);
    // the whole record, the items first
    ASSERT_TRUE(SendRequest(GAMEMSG_REQUEST_PERSON_ALLINFO, {}));
    ASSERT_TRUE(Until([&] { return CountOf(GAMEMSG_RESPONSE_PERSON_TOTALINFO) == 1; }));
    const auto at = [&](UI16 type) {
        return std::find_if(received.begin(), received.end(), [&](const std::vector<UI8>& m) { return GetPacketType(m.data()) == type; });
    };
    ASSERT_NE(at(GAMEMSG_RESPONSE_PERSON_ITEMSUMMON), received.end());
    EXPECT_LT(at(GAMEMSG_RESPONSE_PERSON_ITEMSUMMON), at(GAMEMSG_RESPONSE_PERSON_TOTALINFO));
    const std::vector<UI8>& total = *at(GAMEMSG_RESPONSE_PERSON_TOTALINFO);
    ASSERT_EQ(total.size(), 6941u);
    SI32 personId = 0;
    std::memcpy(&personId, total.data() + kPacketHeaderSize + 76, sizeof personId);
    EXPECT_EQ(personId, 900);
}

// Nothing of a server outlives it: a second server object made in this process after the first is
// gone, on a database peer of its own, takes a log-in and places the person as the first did.
TEST_F(LoginRoad, ASecondServerMadeAfterTheFirstTakesALogInToo) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        if (round == 1) {
            TearDown();
            client = std::make_unique<echo::EchoClient>();
            received.clear();
            SetUp();
        }
        LogIn();
        EXPECT_EQ(cm->GetChar(1)->GetPersonInfo()->clBI.siIDNum, 88);
        std::vector<UI8> slot(4, 0);
        ASSERT_TRUE(SendRequest(GAMEMSG_REQUEST_SELECTCHAR, slot));
        ASSERT_TRUE(Until([&] { return CountOf(GAMEMSG_RESPONSE_SETMYCHAR) == 1; }));
        SI32 id = 0;
        EXPECT_TRUE(server->FindPersonHash(900, id));
        EXPECT_EQ(id, 1);
        EXPECT_EQ(cm->GetChar(1)->GetPersonID(), 900);
        EXPECT_EQ(cm->CharIdFromUnique(cm->GetChar(1)->GetCharUnique()), 1);
    }
}

TEST_F(LoginRoad, APersonMadeOrDeletedFetchesTheListAgain) {
    LogIn();
    server->uiServiceArea = ConstServiceArea_English;
    ASSERT_TRUE(SendRequest(GAMEMSG_REQUEST_MAKECHAR, MakeBody("Delta")));
    ASSERT_TRUE(Until([&] { return CountOf(GAMEMSG_RESPONSE_CHARLISTENTRY) == 6; }));
    std::vector<UI8> del(sizeof(sDeleteCharRequest), 0);
    del[0] = 1;
    ASSERT_TRUE(SendRequest(GAMEMSG_REQUEST_DELETECHAR, del));
    ASSERT_TRUE(Until([&] { return CountOf(GAMEMSG_RESPONSE_CHARLISTENTRY) == 9; }));
}

TEST_F(LoginRoad, AClientThatClosesItsWindowIsLoggedOutAndSaved) {
    LogIn();
    std::vector<UI8> slot(4, 0);
    ASSERT_TRUE(SendRequest(GAMEMSG_REQUEST_SELECTCHAR, slot));
    ASSERT_TRUE(Until([&] { return CountOf(GAMEMSG_RESPONSE_SETMYCHAR) == 1; }));
    SI32 id = 0;
    ASSERT_TRUE(server->FindPersonHash(900, id));
    client->Link()->Disconnect();
    ASSERT_TRUE(Until([&] { return !cm->IsValidCharId(1); }));
    EXPECT_FALSE(server->FindPersonHash(900, id));
    EXPECT_FALSE(server->FindNameHash("Alpha", id));
    // the saves reach the database manager in their order, the log-out record last
    peer::PeerLink& db = m_peer->Get(peer::Link::Db0);
    for (UI16 type : {DBMSG_REQUEST_SETPRISON, DBMSG_REQUEST_SETHEALTH, DBMSG_REQUEST_SETLEVELINFO,
                      DBMSG_REQUEST_SETPOS, DBMSG_REQUEST_PERSONLOGOUT}) {
        const bool found = db.Take(
            [&](const std::vector<UI8>& m) {
                if (GetPacketType(m.data()) != type) return false;
                SI32 person = 0;
                std::memcpy(&person, m.data() + (type == DBMSG_REQUEST_SETPRISON ? 12 : 8), 4);
                return person == 900;
            },
            platform::GetMilliseconds() + 5000);
        EXPECT_TRUE(found) << type;
    }
}

TEST_F(LoginRoad, AReadyPersonTakesItsFirstStepAndAnOrderCutShortClosesItsLinkAndSavesIt) {
    LogIn();
    std::vector<UI8> slot(4, 0);
    ASSERT_TRUE(SendRequest(GAMEMSG_REQUEST_SELECTCHAR, slot));
    ASSERT_TRUE(Until([&] { return CountOf(GAMEMSG_RESPONSE_SETMYCHAR) == 1; }));
    ASSERT_TRUE(SendRequest(GAMEMSG_REQUEST_CLIENTREADY, {}));
    // the frame steps the character: its first step asks for the person's letters
    peer::PeerLink& db = m_peer->Get(peer::Link::Db0);
    const auto ofPerson = [](UI16 type) {
        return [type](const std::vector<UI8>& m) {
            SI32 person = 0;
            if (m.size() >= 12) std::memcpy(&person, m.data() + 8, sizeof person);
            return GetPacketType(m.data()) == type && person == 900;
        };
    };
    bool asked = false;
    ASSERT_TRUE(Until([&] { return asked = asked || db.Take(ofPerson(DBMSG_REQUEST_GETLETTER), platform::GetMilliseconds()); }));

    // four bytes of an order: logged, and that client's link goes; its person is saved
    ASSERT_TRUE(SendRequest(GAMEMSG_REQUEST_ORDER, std::vector<UI8>(4, 0)));
    ASSERT_TRUE(Until([&] { return !cm->IsValidCharId(1); }));
    EXPECT_FALSE(client->Usable());
    bool logged = false;
    for (const std::string& line : servertest::LogLines("Config\\ErrorLog.log"))
        logged |= line.find("ShortMsgFromClient Cmd:240 Size:9 PersonID:900") != std::string::npos;
    EXPECT_TRUE(logged);
    EXPECT_TRUE(db.Take(ofPerson(DBMSG_REQUEST_PERSONLOGOUT), platform::GetMilliseconds() + 5000));
}

// A full outbox closes the person's link rather than let play go on unsaved; the close still saves
// and logs the person out, through the outbox's reserve, once the link is back.
TEST_F(LoginRoad, AFullOutboxClosesThePersonsLinkAndItsCloseStillSavesIt) {
    LogIn();
    std::vector<UI8> slot(4, 0);
    ASSERT_TRUE(SendRequest(GAMEMSG_REQUEST_SELECTCHAR, slot));
    ASSERT_TRUE(Until([&] { return CountOf(GAMEMSG_RESPONSE_SETMYCHAR) == 1; }));
    // the database manager drops session 0; no pass reconnects it meanwhile
    cltDBManagerLink& link = *server->GetDBLink();
    NSession* dbSession = m_peer->Get(peer::Link::Db0).Current();
    ASSERT_NE(dbSession, nullptr);
    dbSession->Disconnect();
    for (int i = 0; i < 5000 && link.IsConnected(0); ++i) platform::SleepMs(1);
    ASSERT_FALSE(link.IsConnected(0));
    // a request of the person's fills the outbox; the next is refused and ends the person's link
    link.SetOutboxBound(4000);
    std::vector<UI8> filler(3990, 0);
    SetPacketSize(filler.data(), 3990);
    SetPacketType(filler.data(), 9100);
    const UI16 charId = 1;
    std::memcpy(filler.data() + 6, &charId, 2);
    ASSERT_TRUE(server->SendDBMsg(0, filler.data(), filler.size()));
    EXPECT_FALSE(server->SendDBMsg(0, filler.data(), filler.size()));
    ASSERT_TRUE(Until([&] { return !cm->IsValidCharId(1); }));
    const std::vector<std::string> lines = LogLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "DBOutbox: the outbox is full: person 900's link is closed"), lines.end());
    peer::PeerLink& db = m_peer->Get(peer::Link::Db0);
    bool loggedOut = false;
    ASSERT_TRUE(Until([&] {
        return loggedOut = loggedOut || db.Take(
                                           [](const std::vector<UI8>& m) {
                                               SI32 person = 0;
                                               if (m.size() >= 12) std::memcpy(&person, m.data() + 8, sizeof person);
                                               return GetPacketType(m.data()) == DBMSG_REQUEST_PERSONLOGOUT && person == 900;
                                           },
                                           platform::GetMilliseconds());
    }));
    EXPECT_EQ(link.GetWaitingCount(0), 0u);
}

// A refused request that names no person's character closes the link of the person whose request
// made it, and no link when no person's request made it.
TEST_F(LoginRoad, ARefusedRequestNamingNoCharacterClosesTheLinkOfThePersonWhoseRequestMadeIt) {
    LogIn();
    ASSERT_TRUE(SendRequest(GAMEMSG_REQUEST_SELECTCHAR, std::vector<UI8>(4, 0)));
    ASSERT_TRUE(Until([&] { return CountOf(GAMEMSG_RESPONSE_SETMYCHAR) == 1; }));
    cltDBManagerLink& link = *server->GetDBLink();
    NSession* dbSession = m_peer->Get(peer::Link::Db0).Current();
    ASSERT_NE(dbSession, nullptr);
    dbSession->Disconnect();
    for (int i = 0; i < 5000 && link.IsConnected(0); ++i) platform::SleepMs(1);
    ASSERT_FALSE(link.IsConnected(0));
    link.SetOutboxBound(4000);
    const std::vector<UI8> filler = Filler(0);
    ASSERT_TRUE(server->SendDBMsg(0, filler.data(), filler.size()));
    EXPECT_FALSE(server->SendDBMsg(0, filler.data(), filler.size()));
    NSession* own = server->GetUserPool()->GetSession(0);
    EXPECT_EQ(own->GetState(), SESSION_STATE_ESTABLISHED) << "a request of nobody's closed a person's link";

    std::vector<UI8> request(kPacketHeaderSize, 0);
    SetPacketSize(request.data(), kPacketHeaderSize);
    SetPacketType(request.data(), kFillerRequest);
    EXPECT_EQ(server->InBufferMessageOperation(request.data(), 1), 1);
    ASSERT_TRUE(Until([&] { return !cm->IsValidCharId(1); }));
    const std::vector<std::string> lines = LogLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "DBOutbox: the outbox is full: person 900's link is closed"), lines.end());
}
