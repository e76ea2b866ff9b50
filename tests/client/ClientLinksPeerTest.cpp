// The client's two links against the scripted test peer (and, for a peer that stops reading, a
// bare socket that never reads), over 127.0.0.1.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NPacketCoder.h"
#include "common/records/DialogIndexMenus.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManager.h"
#include "platform/Socket.h"
#include "client/dialogtable/NoticeWindows.h"
#include "tests/client/ClientLinksFixture.h"
#include "tests/peer/PeerProcess.h"
#include "tests/support/ItemFixtureFolder.h"

namespace {

using peer::Link;

// A client that records what reaches slot 18.
class RecordingClient : public cltClient {
public:
    struct Seen {
        UI16 type;
        UI16 size;
    };
    SI32 InBufferMessageOperation(const UI8* msg, SI32 source) override {
        seen.push_back({GetPacketType(msg), GetPacketSize(msg)});
        if (onMsg) onMsg(msg);
        return cltClient::InBufferMessageOperation(msg, source);
    }
    bool Saw(UI16 type) const {
        for (const Seen& s : seen)
            if (s.type == type) return true;
        return false;
    }
    std::vector<Seen> seen;
    std::function<void(const UI8*)> onMsg;
};

constexpr const char* kFrontKey = "send front 30000 z:2 b:17 z:1 b:34\n";  // key bytes 17 and 34
constexpr const char* kGameLogin = "send game 1 d:4321 b:90 b:195 w:460\n";  // keys 90 and 195

std::vector<UI8> Bytes(const cltMsg& m) { return std::vector<UI8>(m.Bytes(), m.Bytes() + m.GetSize()); }
// Equal but for the check byte, which belongs to the coder.
bool SameMessage(std::vector<UI8> a, std::vector<UI8> b) {
    if (a.size() < 3 || a.size() != b.size()) return false;
    a[2] = b[2] = 0;
    return a == b;
}
// A body that compresses well, or one that does not compress at all.
std::vector<UI8> Body(size_t n, bool compressible) {
    std::vector<UI8> body(n);
    UI32 x = 12345;
    for (size_t i = 0; i < n; ++i) {
        x = x * 1103515245u + 12345u;
        body[i] = compressible ? static_cast<UI8>(i / 64) : static_cast<UI8>(x >> 23);
    }
    return body;
}

template <class Base>
class PeerTest : public Base {
protected:
    cltClient& Client() { return *this->client; }
    // The peer on free ports; the client's front link goes to the peer's.
    bool StartPeer(const std::string& script) {
        if (!peer.Start(VARDUN_PEER_PATH, script, 0)) return false;
        Client().uiFrontServerPort = peer.FrontPort();
        return true;
    }
    // One network pass, the frame time moved on by ms.
    void Pass(UI32 ms = 1) {
        Client().CurrentClock += ms;
        Client().NetPass();
    }
    // The game link's pass alone: without a front link the network pass would take net state 6
    // back to 0. Counts the passes that failed.
    void GamePass() {
        Client().CurrentClock += 1;
        Client().GetNetPool().Update();
        if (!Client().GameLinkPass()) ++gameFailures;
    }
    bool PumpUntil(const std::function<bool()>& done, UI32 ms = 3000) {
        return peer.PumpUntil(done, [&] { Pass(); }, ms);
    }
    bool PumpGameUntil(const std::function<bool()>& done, UI32 ms = 3000) {
        return peer.PumpUntil(done, [&] { GamePass(); }, ms);
    }
    bool WaitForLine(const std::string& prefix) { return peer.WaitForLine(prefix, [&] { Pass(); }, 3000); }
    // Net state 1 until the front link is up; a try every pass, 1,001 ms of frame time apart.
    bool ConnectFront() {
        testsupport::WriteGameFile("ServerIP.dat", "127.0.0.1");
        Client().clUserState = cltClient::USERSTATE_FRONT_CONNECTING;
        return peer.PumpUntil([&] { return Client().clUserState == cltClient::USERSTATE_FRONT_CONNECTED; },
                              [&] { Pass(1001); }, 3000);
    }
    // Net state 6 until the game link is up, at the peer's game port unless given.
    bool ConnectGame(UI16 port = 0) {
        std::strcpy(Client().szGameServerIP, "127.0.0.1");
        Client().uiGameServerPort = port ? port : peer.GamePort();
        Client().clUserState = cltClient::USERSTATE_GAME_CONNECTING;
        return PumpGameUntil([&] { return Client().clUserState == cltClient::USERSTATE_GAME_CONNECTED; });
    }
    bool KeyGame() { return PumpGameUntil([&] { return Client().uiGameCoderReady == 1; }); }

    peer::PeerProcess peer;
    int gameFailures = 0;
};

// The links as the program runs them: the recording double over the program's stand-ins.
class ClientPeer : public PeerTest<testsupport::ClientLinksTest<RecordingClient>> {
protected:
    bool OverProgramEntryDialogs() const override { return true; }
};

// ---- the front link ----

TEST_F(ClientPeer, WithoutAFrontServerATryComesMoreThanASecondApartWithText938) {
    testsupport::WriteGameFile("ServerIP.dat", "127.0.0.1");
    client->uiFrontServerPort = 1;  // nothing listens there
    client->clUserState = cltClient::USERSTATE_FRONT_CONNECTING;
    const UI32 times[] = {1000, 1001, 2001, 2002};
    std::vector<size_t> shown;
    for (UI32 t : times) {
        client->CurrentClock = t;
        client->NetPass();
        shown.push_back(Dialogs().ShownStatus().size());
    }
    EXPECT_EQ(shown, (std::vector<size_t>{0, 1, 1, 2}));
    EXPECT_EQ(Dialogs().ShownStatus(), (std::vector<std::string>{"T938", "T938"}));
    EXPECT_EQ(client->clUserState, cltClient::USERSTATE_FRONT_CONNECTING);
}

TEST_F(ClientPeer, FrontConnectShowsText926AndFrontMessagesComeOneAPass) {
    ASSERT_TRUE(StartPeer(std::string(kFrontKey) + "send front 1006\nsend front 1001\nexpect front 23 size:65\n"));
    ASSERT_TRUE(ConnectFront());
    EXPECT_EQ(Dialogs().ShownStatus().back(), "T926");
    EXPECT_EQ(client->uiFrontCoderReady, 0);
    EXPECT_STREQ(client->GetFrontSession()->GetAddressText(), "127.0.0.1");
    cltMsg login(23, 60, Body(60, false).data());
    EXPECT_EQ(client->SendFrontMsg(login), 0);

    NRecvBuffer* in = client->GetFrontSession()->GetRecvBuffer();
    ASSERT_TRUE(peer.PumpUntil([&] { return in->GetMsgCount() == 3; }, nullptr, 3000));
    // 30000 keys the front coder with its bytes 7 and 9
    client->NetPass();
    EXPECT_EQ(client->uiFrontCoderReady, 1);
    EXPECT_EQ(client->GetFrontSession()->GetCoderA().GetKeyA(), 17);
    EXPECT_EQ(client->GetFrontSession()->GetCoderA().GetKeyB(), 34);
    EXPECT_EQ(in->GetMsgCount(), 2u);
    client->NetPass();  // 1006: text 925
    EXPECT_EQ(Dialogs().ShownStatus().back(), "T925");
    EXPECT_EQ(client->clUserState, cltClient::USERSTATE_FRONT_CONNECTED);
    client->NetPass();  // 1001: net state 4
    EXPECT_EQ(client->clUserState, cltClient::USERSTATE_FRONT_ANSWERED);

    EXPECT_EQ(client->SendFrontMsg(login), 1);
    ASSERT_TRUE(WaitForLine("STEP 4 OK"));
    const auto got = peer.Received(Link::Front);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].wireType, 23);
    EXPECT_TRUE(SameMessage(got[0].bytes, Bytes(login)));
}

TEST_F(ClientPeer, AFrontLinkLostInNetState5ReturnsItToNone) {
    ASSERT_TRUE(StartPeer(std::string(kFrontKey) + "wait 200\ndrop front\n"));
    ASSERT_TRUE(ConnectFront());
    client->clUserState = cltClient::USERSTATE_WORLD_LIST;
    EXPECT_TRUE(PumpUntil([&] { return client->clUserState == cltClient::USERSTATE_NONE; }));
}

TEST_F(ClientPeer, TheFrontLinkClosesInNetState7AndTheStateStays) {
    ASSERT_TRUE(StartPeer(kFrontKey));
    ASSERT_TRUE(ConnectFront());
    ASSERT_TRUE(WaitForLine("CONNECT front"));
    client->clUserState = cltClient::USERSTATE_GAME_CONNECTED;
    ASSERT_TRUE(WaitForLine("CLOSE front"));
    ASSERT_TRUE(PumpUntil([&] { return client->GetFrontSession()->GetState() == SESSION_STATE_NONE; }));
    for (int i = 0; i < 5; ++i) Pass();
    EXPECT_EQ(client->clUserState, cltClient::USERSTATE_GAME_CONNECTED);
}

TEST_F(ClientPeer, InNetState6TheFrontLinkIsSteppedWhileTheGameLinkConnects) {
    ASSERT_TRUE(StartPeer(std::string(kFrontKey) + "send front 1006\n"));
    ASSERT_TRUE(ConnectFront());
    NRecvBuffer* in = client->GetFrontSession()->GetRecvBuffer();
    ASSERT_TRUE(peer.PumpUntil([&] { return in->GetMsgCount() == 2; }, nullptr, 3000));
    std::strcpy(client->szGameServerIP, "127.0.0.1");
    client->uiGameServerPort = peer.GamePort();
    client->clUserState = cltClient::USERSTATE_GAME_CONNECTING;
    client->NetPass();
    EXPECT_EQ(client->uiFrontCoderReady, 1);  // 30000 handled, 1006 waits
    EXPECT_EQ(in->GetMsgCount(), 1u);
    NSession* game = client->GetGameSession();
    EXPECT_TRUE(game->IsConnecting() || game->GetState() != SESSION_STATE_NONE);
    ASSERT_TRUE(PumpUntil([&] { return client->clUserState == cltClient::USERSTATE_GAME_CONNECTED; }));
    ASSERT_TRUE(WaitForLine("CONNECT game"));
    // the front link's last message is still handled, then the link is closed
    ASSERT_TRUE(WaitForLine("CLOSE front"));
    EXPECT_EQ(Dialogs().ShownStatus().back(), "T925");
    EXPECT_EQ(client->uiGameCoderReady, 0);
}

// ---- the game link ----

TEST_F(ClientPeer, SendMsgCompressesOnlyWhatItShortensAndThePeerReadsEveryMessage) {
    ASSERT_TRUE(StartPeer(kGameLogin));
    ASSERT_TRUE(ConnectGame());
    cltMsg early(500, 4, Body(4, true).data());
    EXPECT_EQ(client->SendMsg(early), 0);  // the game server has not answered yet
    ASSERT_TRUE(KeyGame());
    EXPECT_TRUE(client->IsMyId(4321));

    struct Case {
        UI16 type;
        UI32 dataSize;
        bool compressible;
        bool packed;
    } cases[] = {
        {501, 194, true, false},    // total 199: never compressed
        {502, 195, true, true},     // total 200: compressed, it is shorter
        {503, 195, false, false},   // total 200 that does not compress
        {504, 10999, true, true},   // the largest record
        {505, 10999, false, false},
    };
    std::vector<std::vector<UI8>> sent;
    for (const Case& c : cases) {
        cltMsg m(c.type, c.dataSize, Body(c.dataSize, c.compressible).data());
        EXPECT_EQ(client->SendMsg(m), 1) << c.type;
        sent.push_back(Bytes(m));
    }
    cltMsg refused(506, 11000);
    EXPECT_EQ(client->SendMsg(refused), 0);
    ASSERT_TRUE(PumpGameUntil([&] { return peer.Received(Link::Game).size() == 5; }));
    const auto got = peer.Received(Link::Game);
    for (size_t i = 0; i < 5; ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(got[i].wireType, c.packed ? (c.type | kPacketCompressed) : c.type) << c.type;
        if (c.packed) EXPECT_LT(got[i].wireSize, sent[i].size()) << c.type;
        else EXPECT_EQ(got[i].wireSize, sent[i].size()) << c.type;
        EXPECT_TRUE(SameMessage(got[i].bytes, sent[i])) << c.type;
    }
    EXPECT_EQ(peer.CountLines("BADCODE"), 0u);
}

TEST_F(ClientPeer, GameMessagesReachSlot18RestoredAndOnlyThoseCompleteWhenThePassBegan) {
    ASSERT_TRUE(StartPeer(std::string(kGameLogin) + "send game 3 packed z:24 b:1 z:2143\nwait 300\n" +
                          "send game 8 z:24 b:2 z:2143\n"));
    ASSERT_TRUE(ConnectGame());
    NRecvBuffer* in = client->GetGameSession()->GetRecvBuffer();
    // while slot 18 handles the compressed record, the next message arrives
    client->onMsg = [&](const UI8* msg) {
        if (GetPacketType(msg) != 3) return;
        peer.PumpUntil([&] { return in->GetMsgCount() == 2; }, nullptr, 3000);
    };
    ASSERT_TRUE(PumpGameUntil([&] { return client->Saw(3); }));
    EXPECT_FALSE(client->Saw(8));
    EXPECT_EQ(in->GetMsgCount(), 1u);
    const RecordingClient::Seen seen = client->seen.back();
    EXPECT_EQ(seen.type, 3);
    EXPECT_EQ(seen.size, 2173);
    EXPECT_EQ(client->clCharListInfo[1].GetSlotIndex(), 1);
    GamePass();
    EXPECT_TRUE(client->Saw(8));
    EXPECT_EQ(client->clCharListInfo[2].GetSlotIndex(), 2);
    ASSERT_TRUE(peer.HasLine("DONE"));
}

// A message the client cannot read: a damaged check byte, or a compressed body (bit 15 of type
// 100) that does not restore.
class UnreadableGameMessage : public ClientPeer, public ::testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(Kinds, UnreadableGameMessage,
                         ::testing::Values("send game 100 corrupt z:10", "send game 32868 x:FF0102"),
                         [](const auto& info) { return info.index == 0 ? "CheckByte" : "CompressedBody"; });

TEST_P(UnreadableGameMessage, ClosesTheGameLinkOnceAndTheNoticeShowsOnce) {
    ASSERT_TRUE(StartPeer(std::string(kGameLogin) + "wait 200\n" + GetParam() + "\nsend game 101 z:10\n"));
    ASSERT_TRUE(ConnectGame());
    ASSERT_TRUE(KeyGame());
    client->clUserState = cltClient::USERSTATE_GAME_LOGON;
    client->siGameState = GAMESTATE_IN_GAME;
    g_NoticeWindows.Reset();
    ASSERT_TRUE(PumpGameUntil([&] { return g_NoticeWindows.siShowCountA > 0; }));
    EXPECT_TRUE(PumpGameUntil([&] { return peer.HasLine("CLOSE game"); }));
    for (int i = 0; i < 20; ++i) GamePass();
    EXPECT_EQ(gameFailures, 1);
    EXPECT_FALSE(client->Saw(100));
    EXPECT_FALSE(client->Saw(101));
    ASSERT_EQ(g_NoticeWindows.siShowCountA, 1);
    EXPECT_EQ(g_NoticeWindows.strCaptionA, "Link lost");
    ASSERT_NE(client->GetDialog(DLG_EXITCONFIRM), nullptr);
    ASSERT_NE(testsupport::DialogAs<testsupport::RecordingPanel>(client.get(), 21), nullptr);
    EXPECT_EQ(testsupport::DialogAs<testsupport::RecordingPanel>(client.get(), 21)->siCreateCalls, 1);
    EXPECT_EQ(client->clUserState, cltClient::USERSTATE_GAME_LOGON);
}

// A listener whose connections are accepted but never read.
class DeafServer {
public:
    bool Open(UI16 port) {
        platform::SockAddrV4 local;
        local.family = platform::kFamilyIPv4;
        local.port = platform::HostToNet16(port);
        platform::ParseDottedV4("127.0.0.1", &local.addr);
        m_listen = platform::OpenListenSocket(local, 4);
        return m_listen != platform::kNoSocket && platform::GetLocalAddress(m_listen, &local) &&
               (m_port = platform::NetToHost16(local.port)) != 0;
    }
    bool TryAccept() {
        platform::SockAddrV4 peerAddress;
        return m_conn != platform::kNoSocket ||
               platform::AcceptOne(m_listen, &m_conn, &peerAddress) == platform::AcceptStatus::Accepted;
    }
    // The game server's first answer, coded as a game server codes it.
    bool SendGameLogin() {
        UI8 msg[13] = {};
        SetPacketSize(msg, 13);
        SetPacketType(msg, 1);
        msg[9] = 7;
        msg[10] = 8;
        NPacketCoder coderB;
        coderB.SetKey(kCoderBStartKey.uiKeyA, kCoderBStartKey.uiKeyB);
        coderB.Encode(msg, msg);
        return platform::SendAll(m_conn, msg, sizeof msg);
    }
    UI16 Port() const { return m_port; }
    ~DeafServer() {
        if (m_conn != platform::kNoSocket) platform::CloseSocketHandle(m_conn);
        if (m_listen != platform::kNoSocket) platform::CloseSocketHandle(m_listen);
    }

private:
    platform::SocketHandle m_listen = platform::kNoSocket;
    platform::SocketHandle m_conn = platform::kNoSocket;
    UI16 m_port = 0;
};

TEST_F(ClientPeer, AFullSendRingRefusesTheMessageAndClosesTheLink) {
    for (const Link link : {Link::Game, Link::Front}) {
        SCOPED_TRACE(peer::LinkName(link));
        DeafServer deaf;
        ASSERT_TRUE(deaf.Open(0));
        client->uiFrontServerPort = deaf.Port();
        NSession* session = link == Link::Game ? client->GetGameSession() : client->GetFrontSession();
        if (link == Link::Game) {
            ASSERT_TRUE(ConnectGame(deaf.Port()));
            ASSERT_TRUE(PumpGameUntil([&] { return deaf.TryAccept(); }));
            ASSERT_TRUE(deaf.SendGameLogin());
            ASSERT_TRUE(KeyGame());
        } else {
            ASSERT_TRUE(ConnectFront());
            ASSERT_TRUE(PumpGameUntil([&] { return deaf.TryAccept(); }));
            client->uiFrontCoderReady = 1;
        }
        ASSERT_TRUE(PumpGameUntil([&] { return session->IsInUse() && session->GetState() == SESSION_STATE_ESTABLISHED; }));
        const std::vector<UI8> body = Body(10999, false);
        SI32 sent = 0;
        for (; sent < 5000; ++sent) {
            cltMsg m(600, 10999, body.data());
            if ((link == Link::Game ? client->SendMsg(m) : client->SendFrontMsg(m)) == 0) break;
        }
        EXPECT_LT(sent, 5000);
        EXPECT_GE(static_cast<UI32>(sent) * 11004u, cltClient::kLinkRingSize - 11004u);
        EXPECT_TRUE(PumpGameUntil([&] { return session->GetState() == SESSION_STATE_NONE; }));
        client->clUserState = cltClient::USERSTATE_NONE;
    }
}

// ---- with the game managers ----

// The whole create step: the item manager's requests go through the game link.
class WithManagers : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        testsupport::WriteItemFixtureFolder();
        client = std::make_unique<cltClient>();
        client->uiServiceArea = ConstServiceArea_Korea;
        ASSERT_TRUE(client->Create());
    }
    void TearDown() override {
        client.reset();
        platform::TakeRecordedErrors();
    }
    testsupport::TempGameFolder dir;
    testsupport::CodePageScope codePage{platform::GetCodePage()};
    std::unique_ptr<cltClient> client;
};
using ClientWithManagers = PeerTest<WithManagers>;

TEST_F(ClientWithManagers, TheItemManagersNameRequestReachesTheGameServer) {
    ASSERT_TRUE(StartPeer(std::string(kGameLogin) + "expect game 7310 size:9 at:5:09030000\n" +
                          "expect game 7308 size:9 at:5:0A030000\n"));
    ASSERT_TRUE(ConnectGame());
    ASSERT_TRUE(KeyGame());
    char name[32];
    EXPECT_FALSE(MainManager<cltItemManager>(client)->GetPersonName(777, name, sizeof name));
    EXPECT_TRUE(WaitForLine("STEP 2 OK"));
    // the person record's request takes the same form
    EXPECT_FALSE(MainManager<cltItemManager>(client)->GetPersonRecord(778, nullptr));
    EXPECT_TRUE(WaitForLine("STEP 3 OK"));
}

}  // namespace

namespace {

// The client's characters have no session of their own: their send goes through the main object's
// game link.
TEST_F(ClientWithManagers, AClientCharactersSendReachesTheGameServer) {
    ASSERT_TRUE(StartPeer(std::string(kGameLogin) + "expect game 7231 size:13 at:5:01000000\n"));
    ASSERT_TRUE(ConnectGame());
    ASSERT_TRUE(KeyGame());
    cltCharCommon* player = MainManager<cltCharManager>(client)->GetChar(1);
    ASSERT_NE(player, nullptr);
    const UI8 body[8] = {1, 0, 0, 0, 0, 0, 0, 0};
    cltMsg msg(7231, sizeof body, body);
    player->SendNetMsg(msg);
    EXPECT_TRUE(WaitForLine("STEP 2 OK"));
}

}  // namespace
