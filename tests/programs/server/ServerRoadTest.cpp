// The whole road against the project's own server: VardunServer in the sample server folder and
// the database manager's peer holding the sample world's accounts (a child process each), the
// players in this process: coded players on the project's message path, and the project's client
// core windowless. Every port is a free one and every wait is bounded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/protocol/FrontMsg.h"
#include "common/protocol/Msg0000Welcome.h"
#include "common/protocol/Msg0100Person.h"
#include "common/protocol/Msg0200Char.h"
#include "common/records/CharMakeInfo.h"
#include "common/records/CharSlotInfo.h"
#include "platform/Clock.h"
#include "tests/client/ClientLinksFixture.h"
#include "tests/programs/server/ChildLines.h"
#include "tests/programs/server/OwnServer.h"
#include "tests/programs/server/RoadPlayer.h"
#include "tests/net/EchoClient.h"
#include "tests/support/GameFolder.h"

namespace {

using Child = programtest::ChildLines;
using programtest::OwnServer;
using programtest::Player;

class ServerRoad : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(own.Start(dir.Path()));
        gamePort = own.gamePort;
    }
    void TearDown() override { own.Stop(); }
    // Pumps the players until done holds; false after ms.
    bool Until(const std::function<bool()>& done, std::vector<Player*> players, UI32 ms = 10000) {
        const UI32 start = platform::GetMilliseconds();
        for (;;) {
            for (Player* p : players) p->Pump();
            db.Poll();
            if (done()) return true;
            if (platform::GetMilliseconds() - start >= ms) return false;
            platform::SleepMs(2);
        }
    }
    // Logs the player in with the account and enters with the slot: false when a step fails.
    void Enter(Player& p, const char* account, SI32 slot) {
        ASSERT_TRUE(p.Connect(gamePort));
        ASSERT_TRUE(p.LogIn(account));
        ASSERT_TRUE(Until([&] { return p.Count(GAMEMSG_RESPONSE_CHARLISTENTRY) >= 3; }, {&p})) << db.Last();
        ASSERT_TRUE(p.Select(slot));
        ASSERT_TRUE(Until([&] { return p.Count(GAMEMSG_RESPONSE_SETMYCHAR) >= 1; }, {&p})) << db.Last();
        // as the client does once its own character is set up
        ASSERT_TRUE(p.Send(GAMEMSG_REQUEST_CLIENTREADY, nullptr, 0));
    }

    testsupport::TempGameFolder dir;
    OwnServer own;
    Child& db = own.db;
    UI16 gamePort = 0;
};

}  // namespace

TEST_F(ServerRoad, APlayerLogsInEntersWithTheFirstSlotAndItsPositionIsSavedAtLogOut) {
    Player a;
    Enter(a, "player", 0);
    const std::vector<sCharSlotInfo> slots = a.Slots();
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_STREQ(slots[0].clBI.GetName(), "Aldric");
    EXPECT_STREQ(slots[1].clBI.GetName(), "Brenna");
    EXPECT_EQ(slots[2].clBI.clPerson.GetPersonID(), 0);
    EXPECT_TRUE(db.Has("LOGIN player 777"));
    EXPECT_TRUE(db.Has("ENTER 1 1 33 36"));
    // the client places its own character only once the world's settings came
    const std::string types = a.Types();
    ASSERT_NE(types.find(" 106 5 "), std::string::npos) << types;
    a.Drop();
    EXPECT_NE(db.WaitFor("SAVE pos 1 1 ", 10000), "") << db.Last();
    EXPECT_NE(db.WaitFor("LOGOUT 1", 10000), "") << db.Last();
}

TEST_F(ServerRoad, EveryStartUpAnswerIsAWholeRecordAndEveryServerTableLoads) {
    // a log-in answered: the start-up's answers were handled long before
    Player a;
    Enter(a, "player", 0);
    EXPECT_FALSE(db.Has("UNSENT")) << "the peer lost an answer";
    EXPECT_EQ(own.LogLines("ErrorLog.log", "DBMsgOperation"), std::vector<std::string>{});
    // nor any other start-up report: a quest's kill condition finds its monster's kind, among others
    EXPECT_EQ(own.LogLines("MsgBoxError.log", ""), std::vector<std::string>{});
}

TEST_F(ServerRoad, TwoPlayersSeeEachOthersWalkLineAndLeaveAndTheSavedTileIsWhereTheNextLogInStarts) {
    Player a, b;
    Enter(a, "player", 0);
    Enter(b, "load0001", 0);
    const sCharMakeInfo aldric = a.Own();
    const SI16 aUnique = aldric.siCharUnique, bUnique = b.Own().siCharUnique;
    EXPECT_EQ(aldric.GetMapIndex(), 1);
    EXPECT_EQ(aldric.GetX(), 33);
    EXPECT_EQ(aldric.GetY(), 36);
    EXPECT_NE(aUnique, bUnique);
    ASSERT_TRUE(Until([&] { return a.Saw(bUnique) && b.Saw(aUnique); }, {&a, &b})) << "not in sight of each other: " << a.Types() << "/ " << b.Types();

    ASSERT_TRUE(a.Walk(36, 38));
    ASSERT_TRUE(Until([&] { return b.SawOrder(aUnique, ORDER_MOVE); }, {&a, &b})) << "the walk was not seen: " << b.Types();
    ASSERT_TRUE(a.Say("hello there"));
    ASSERT_TRUE(Until([&] { return b.Heard("hello there"); }, {&a, &b})) << "the line was not heard: " << b.Types();

    // the walk's end is saved at the log-out, and the next log-in starts there
    platform::SleepMs(1500);
    a.Drop();
    ASSERT_TRUE(Until([&] { return b.SawLeave(aUnique); }, {&b})) << "the leave was not seen: " << b.Types();
    const std::string saved = db.WaitFor("SAVE pos 1 ", 10000);
    unsigned map = 0, x = 0, y = 0;
    ASSERT_EQ(std::sscanf(saved.c_str(), "SAVE pos 1 %u %u %u", &map, &x, &y), 3) << saved;
    EXPECT_EQ(map, 1u);
    EXPECT_NE(std::make_pair(x, y), std::make_pair(33u, 36u)) << "the walk did not move the person";
    Player again;
    Enter(again, "player", 0);
    EXPECT_EQ(again.Own().GetX(), static_cast<SI32>(x));
    EXPECT_EQ(again.Own().GetY(), static_cast<SI32>(y));
}

TEST_F(ServerRoad, APersonMadeFillsTheFreeSlotAndADeletedOneLeavesTheListAndTheFolder) {
    Player a;
    ASSERT_TRUE(a.Connect(gamePort));
    ASSERT_TRUE(a.LogIn("player"));
    ASSERT_TRUE(Until([&] { return a.Count(GAMEMSG_RESPONSE_CHARLISTENTRY) == 3; }, {&a})) << db.Last();
    // the make request as the character maker fills it: a hero kind and the name
    std::vector<UI8> make(kMakeCharBody, 0);
    make[offsetof(cltBasicInfo, uiKind)] = 7;
    std::memcpy(make.data() + offsetof(cltBasicInfo, clPerson) + offsetof(sPersonIdName, szName), "Cedric", 6);
    ASSERT_TRUE(a.Send(GAMEMSG_REQUEST_MAKECHAR, make.data(), make.size()));
    ASSERT_TRUE(Until([&] { return a.Count(GAMEMSG_RESPONSE_CHARLISTENTRY) == 6; }, {&a})) << db.Last();
    std::vector<sCharSlotInfo> slots = a.Slots();
    EXPECT_STREQ(slots[5].clBI.GetName(), "Cedric");
    EXPECT_EQ(slots[5].clBI.GetKind(), 7);
    const SI32 cedric = slots[5].clBI.clPerson.GetPersonID();
    EXPECT_TRUE(db.Has("MAKE " + std::to_string(cedric) + " Cedric"));

    sDeleteCharRequest del{};
    del.uiSlot = 2;
    ASSERT_TRUE(a.Send(GAMEMSG_REQUEST_DELETECHAR, &del, sizeof del));
    ASSERT_TRUE(Until([&] { return a.Count(GAMEMSG_RESPONSE_CHARLISTENTRY) == 9; }, {&a})) << db.Last();
    slots = a.Slots();
    EXPECT_EQ(slots[8].clBI.clPerson.GetPersonID(), 0);
    EXPECT_STREQ(slots[6].clBI.GetName(), "Aldric");
    EXPECT_TRUE(db.Has("DELETE " + std::to_string(cedric)));
    std::ifstream kept(dir.Path() + "/db/player.acc");
    std::stringstream text;
    text << kept.rdbuf();
    EXPECT_EQ(text.str().find("Cedric"), std::string::npos) << text.str();
}

// The project's client core, windowless, against the server: its logon reaches the front server's
// stand-in, the account's three slots fill its list as the server sent them, and the first slot
// chosen as the character select sends it brings the person in.
class ClientRoad : public testsupport::ClientLinksTest<> {
protected:
    void SetUp() override {
        ClientLinksTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(own.Start(dir.Path()));
    }
    void TearDown() override {
        own.Stop();
        ClientLinksTest::TearDown();
    }
    bool Pump(const std::function<bool()>& done, UI32 ms = 10000) {
        const UI32 start = platform::GetMilliseconds();
        while (!done()) {
            if (platform::GetMilliseconds() - start >= ms) return false;
            client->CurrentClock = platform::GetMilliseconds();
            client->GetNetPool().Update();
            client->GameLinkPass();
            client->Action();
            own.db.Poll();
            platform::SleepMs(2);
        }
        return true;
    }
    OwnServer own;
};

TEST_F(ClientRoad, TheClientListsTheAccountsSlotsAndEntersWithTheFirst) {
    // as the world choice leaves it
    client->uiServiceArea = ConstServiceArea_English;
    std::strcpy(client->szGameServerIP, "127.0.0.1");
    client->uiGameServerPort = own.gamePort;
    std::strcpy(client->szAccount, "player");
    std::strcpy(client->szPassword, "secret44");
    client->siAccountNumber = 777;
    client->clUserState = cltClient::USERSTATE_GAME_CONNECTING;
    client->siGameState = GAMESTATE_GAME_LOGON;
    ASSERT_TRUE(Pump([&] { return client->clCharListInfo[1].clBI.clPerson.GetPersonID() != 0; })) << own.db.Last();
    EXPECT_TRUE(own.db.Has("LOGIN player 777"));
    EXPECT_STREQ(client->clCharListInfo[0].clBI.GetName(), "Aldric");
    EXPECT_EQ(client->clCharListInfo[0].clBI.GetKind(), 5);
    EXPECT_EQ(client->clCharListInfo[0].clIP.clCommon.siLevel, 12);
    EXPECT_STREQ(client->clCharListInfo[1].clBI.GetName(), "Brenna");
    EXPECT_EQ(client->clCharListInfo[2].clBI.clPerson.GetPersonID(), 0);

    client->SendBody<SI32>(GAMEMSG_REQUEST_SELECTCHAR, 0);
    ASSERT_TRUE(Pump([&] { return own.db.Has("ENTER 1 1 33 36"); })) << own.db.Last();
    ASSERT_TRUE(Pump([&] { return client->GetPendingCharCount() > 0 || client->bMapEntered; })) << own.db.Last();
    // the world's settings came first: a client with a map places the record at once
    EXPECT_TRUE(client->bSettingsReceived);
}
