// A person's log-out and the close of a server character.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "common/characters/CharOrders.h"
#include "common/map/cltGateManager.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/DbMsg0000CharSaves.h"
#include "common/protocol/DbMsg1800PostOffice.h"
#include "common/protocol/DbMsg2400Feast.h"
#include "common/protocol/Msg0200Char.h"
#include "common/protocol/DbMsg6400TimeMeter.h"
#include "common/protocol/Msg6200Friends.h"
#include "common/protocol/Msg8100PVPDuel.h"
#include "common/records/PersonLists.h"
#include "platform/SystemTime.h"
#include "tests/common/characters/CharTestSupport.h"
#include "tests/support/FakeServerCore.h"
#include "tests/support/GiftItems.h"

namespace {

using namespace chartest;

// A log-out is judged by what it sends and to whom. Database messages land in db in the order
// sent, each with its session; calls to the server core land in the fake server; packets to
// players are read through Watch or Client. The tests call Logout or Close on a person, then look
// up messages by type and copy them into their structs.
class ServerCharLogoutTest : public CharTest {
protected:
    void SetUp() override {
        CharTest::SetUp();
        // The duel log and the tired-system log are written below Config, so the directory has to
        // be there before a log-out.
        dir.MakeDir("Config");
        Start(PROGRAMMODE_SERVER);
        RecordDBSends(*main, db);
        // This stands in for the server's lookup from person id to slot. It tries slots 7, 8 and 9
        // and hands the slot back through id; a person elsewhere, such as 990 in the friends test,
        // counts as off line.
        server.findPersonHash = [this](SI32 personId, SI32& id) {
            for (SI32 i : {7, 8, 9})
                if (cm->IsValidCharId(i) && cm->GetChar(i)->GetPersonID() == personId) return (id = i), true;
            return false;
        };
        main->CurrentClock = 100000;
    }
    void TearDown() override {
        // The fake date is set for the whole process, so it is cleared here to keep it from the
        // next test.
        platform::ClearFakeLocalTime();
        CharTest::TearDown();
    }
    // A person of the id (person id ten times the id, account "acc<id>"), loaded.
    cltCharServer* Person(SI32 id) {
        cltCharServer* p = AddOwnSlot(id);
        Place(id, id, KIND_HERO, 10, 10, nullptr, 0, id * 10);
        cltPersonInfo* info = p->GetPersonInfo();
        // The number must not be 0: a slot with siIDNum 0 counts as holding no person, and its
        // log-out saves nothing.
        info->clBI.siIDNum = 500 + id;
        std::snprintf(info->clBI.szAccountID, sizeof info->clBI.szAccountID, "acc%d", static_cast<int>(id));
        // Life 50 of 400 lets the position tests tell a life saved as it was from one filled up.
        p->SetLife(50);
        p->clParam.siMaxLife = p->clParam.siClassicMaxLife = 400;
        return p;
    }
    std::vector<UI16> Types() const {
        std::vector<UI16> out;
        for (const auto& m : db) out.push_back(GetPacketType(m.bytes.data()));
        return out;
    }
    // Gives the first message of the type, or null when none was sent. The pointer goes into db,
    // so it holds only until db is cleared or grows.
    const std::vector<UI8>* Find(UI16 type) const {
        for (const auto& m : db)
            if (GetPacketType(m.bytes.data()) == type) return &m.bytes;
        return nullptr;
    }
    // The session the first message of the type went to, or -1 when there is none.
    SI32 SessionOf(UI16 type) const {
        for (const auto& m : db)
            if (GetPacketType(m.bytes.data()) == type) return m.session;
        return -1;
    }
    // Eight off messages of the lasting states, then the type.
    static std::vector<UI16> Expected8Then(UI16 type) {
        std::vector<UI16> out(8, GAMEMSG_RESPONSE_CHAR_EFFECT);
        out.push_back(type);
        return out;
    }
    bool Called(const cltCharServer* c, const std::string& line) const {
        return std::find(c->clCalls.begin(), c->clCalls.end(), line) != c->clCalls.end();
    }
    std::vector<DBSent> db;
    testsupport::FakeServerCore server;
};

TEST_F(ServerCharLogoutTest, APersonLeavingAMatchLosesIt) {
    platform::SYSTEMTIME today = {};
    // The day names the duel log read below, PVPLog_20260304.log.
    today.wYear = 2026, today.wMonth = 3, today.wDay = 4;
    platform::SetFakeLocalTime(today);
    main->SetCountrySwitch(Switch_ValenTineWar, true);
    cltCharServer* loser = Person(7);
    cltCharServer* winner = Person(8);
    // A duel is kept on both sides, each holding the other's slot id, and the log-out has to clear
    // both.
    loser->siPVPOpponent = 8, winner->siPVPOpponent = 7;
    // The bets differ, so a prize would be due; equal bets give none.
    loser->siPVPBet = 100, winner->siPVPBet = 200;
    SentAround& around = Watch(8);
    // The bit is set beforehand so that the check below shows the duel's end taking it away.
    winner->clStatus.siStatus |= 512;
    loser->Logout(0);
    EXPECT_EQ(loser->siPVPOpponent, 0);
    EXPECT_EQ(winner->siPVPOpponent, 0);
    // the winner's eight lasting states told off, then the duel's result
    ASSERT_EQ(around.Types(), Expected8Then(GAMEMSG_RESPONSE_PVP_DUEL));
    EXPECT_TRUE(around.back().nearby);
    sMsgPVPDuel duel;
    std::memcpy(&duel, around.back().bytes.data() + kPacketHeaderSize, sizeof duel);
    EXPECT_EQ(duel.siKind, 3);
    EXPECT_EQ(duel.siValue1, 4);
    EXPECT_EQ(duel.siValue2, 8);
    EXPECT_EQ(winner->clStatus.siStatus & 512, 0);
    EXPECT_EQ(Find(DBMSG_REQUEST_PVPBETPRIZE), nullptr) << "no item table here: the prize could not be made";
    const std::string log = dir.Read("Config/PVPLog_20260304.log");
    // Both names read Someone because Person gives no name of its own.
    EXPECT_NE(log.find(" PVPEND_LOGOUT \tWINOPERSON : \t[Someone]\t \t LOSEPERSON2 : \t[Someone]\t Time"),
              std::string::npos)
        << log;
    EXPECT_EQ(server.gameLogs, (std::vector<std::pair<SI32, SI32>>{{54, 4}}));
}

TEST_F(ServerCharLogoutTest, TheBetPrizeGoesByPostWhenTheWinnersInventoryIsFull) {
    constexpr SI32 kPaper = 6200;  // an object: never piles
    testsupport::AddGiftItems(main.get(), {2781});
    testsupport::AddGiftItems(main.get(), {kPaper}, ITEMTYPE_PAPER);
    main->SetCountrySwitch(Switch_ValenTineWar, true);
    for (bool full : {true, false}) {
        // Find returns the first match, so messages of the first round would hide those of the
        // second.
        db.clear();
        // The first round uses slots 7 and 8, the second 17 and 18, so nothing is left over from
        // the first duel.
        const SI32 l = full ? 7 : 17, w = l + 1;
        cltCharServer* loser = Person(l);
        cltCharServer* winner = Person(w);
        winner->SetName("Winner");
        loser->siPVPOpponent = static_cast<SI16>(w), winner->siPVPOpponent = static_cast<SI16>(l);
        loser->siPVPBet = 100, winner->siPVPBet = 200;
        cltItem paper;
        paper.InitUnique(kPaper);
        paper.SetItemNum(1);
        // The loop covers the slots from PERSONITEM_INV0 up to but not including
        // PERSONITEM_HORSE0. Filled with an item that never piles, they leave no room for the
        // prize; in the other round they are emptied.
        for (SI32 s = PERSONITEM_INV0; s < PERSONITEM_HORSE0; ++s)
            winner->GetPersonInfo()->clCharItem.clItem[s] = full ? paper : cltItem{};
        loser->Logout(0);
        std::vector<UI16> prize;
        // A log-out sends its saves as well, so the three types that concern the prize are picked
        // out with their order kept.
        for (UI16 type : Types())
            if (type == DBMSG_REQUEST_SYSTEMPOST_SENDITEM || type == DBMSG_REQUEST_PVPBETPRIZE ||
                type == DBMSG_REQUEST_INPUTITEMTOPERSON)
                prize.push_back(type);
        // The item goes first, by post or straight into the inventory, and the record of the prize
        // follows in both rounds.
        const std::vector<UI16> expected =
            full ? std::vector<UI16>{DBMSG_REQUEST_SYSTEMPOST_SENDITEM, DBMSG_REQUEST_PVPBETPRIZE}
                 : std::vector<UI16>{DBMSG_REQUEST_INPUTITEMTOPERSON, DBMSG_REQUEST_PVPBETPRIZE};
        EXPECT_EQ(prize, expected) << full;
        EXPECT_EQ(SessionOf(DBMSG_REQUEST_PVPBETPRIZE), 4);
        // With room in the inventory no post is sent, and Find would give null below.
        if (!full) continue;
        EXPECT_EQ(SessionOf(DBMSG_REQUEST_SYSTEMPOST_SENDITEM), 4);
        sDBRequest_PostOfficeSendItem post;
        std::memcpy(static_cast<void*>(&post), Find(DBMSG_REQUEST_SYSTEMPOST_SENDITEM)->data(), sizeof post);
        EXPECT_EQ(post.clHead.clHeader.uiSize, sizeof post);
        // 80 is the winner's person id, slot 8 times ten.
        EXPECT_EQ(post.siPersonID, 80);
        EXPECT_EQ(post.siCode, 48);
        EXPECT_EQ(post.szName[0], 0);  // addressed by person id
        EXPECT_EQ(post.clItem.siUnique, 2781);
        EXPECT_EQ(post.clItem.siItemNum, 1);
    }
}

TEST_F(ServerCharLogoutTest, WithoutTheSwitchOrWithEqualBetsNoPrizeGoes) {
    cltCharServer* loser = Person(7);
    cltCharServer* winner = Person(8);
    loser->siPVPOpponent = 8, winner->siPVPOpponent = 7;
    loser->siPVPBet = winner->siPVPBet = 100;
    main->SetCountrySwitch(Switch_ValenTineWar, true);
    loser->Logout(0);
    EXPECT_EQ(Find(DBMSG_REQUEST_PVPBETPRIZE), nullptr);
}

TEST_F(ServerCharLogoutTest, ASummonClosedInItsOwnersMatchMakesTheOwnerLose) {
    cltCharServer* owner = AddOwnSlot(7);
    // The owner is placed with 8500 as its summon, the slot the dog is put in below.
    Place(7, 7, KIND_HERO, 10, 10, nullptr, 8500, 70);
    cltCharServer* winner = Person(8);
    owner->siPVPOpponent = 8, winner->siPVPOpponent = 7;
    sCharIdentity identity;
    // The owner's slot 7 is in the high half of the value. Through it the closing summon is traced
    // to the person who then loses the match.
    identity.Set(IDENTITY_SUMMON, (7 << 16) | 0, 70);
    Place(8500, 8500, KIND_DOG, 10, 10, &identity);
    cltCharServer* summon = Server(8500);
    summon->siPVPOpponent = 8;
    SentAround& around = Watch(8);
    // Only the summon closes; the owner stays, but its match is over and the opponent gets the
    // same messages as when a person logs out.
    summon->Close();
    EXPECT_EQ(owner->siPVPOpponent, 0);
    EXPECT_EQ(winner->siPVPOpponent, 0);
    // the winner's lasting states told off, then the duel's result
    const std::vector<UI16> types = around.Types();
    EXPECT_EQ(types, Expected8Then(GAMEMSG_RESPONSE_PVP_DUEL));
    EXPECT_FALSE(cm->IsValidCharId(8500));
    EXPECT_EQ(server.logoutsAsked, 1) << "a monster or summon counts as asked";
}

TEST_F(ServerCharLogoutTest, OnlineFriendsAreToldEvenInTheLastEntry) {
    cltCharServer* leaver = Person(7);
    Person(8);
    OwnClient& friendClient = Client(8);
    // Packets from setting up are dropped, so what is left comes from the log-out.
    friendClient.clear();
    leaver->pclFriendInfo = std::make_unique<cltFriendList>();
    // Index 99 is the last entry of the list, and 80 is the person in slot 8. A loop that stopped
    // one short would miss this friend.
    leaver->pclFriendInfo->clFriend[99].siPersonID = 80;
    leaver->pclFriendInfo->clFriend[50].siPersonID = 990;  // off line
    leaver->Logout(0);
    ASSERT_EQ(friendClient.Types(), std::vector<UI16>{GAMEMSG_RESPONSE_FRIENDLOGOUT});
    const std::vector<UI8>& m = friendClient.All()[0];
    // Five bytes of header and four of person id. The id sent is the leaver's person id, 70, not
    // its slot.
    ASSERT_EQ(m.size(), 9u);
    SI32 who = 0;
    std::memcpy(&who, m.data() + 5, 4);
    EXPECT_EQ(who, 70);
}

TEST_F(ServerCharLogoutTest, TheLogoutSavesAndRecordAndTheListsEmptied) {
    cltCharServer* p = Person(7);
    OwnClient& own = Client(7);
    own.Session().SetAddressText("10.1.2.3");
    cltPersonInfo* info = p->GetPersonInfo();
    info->clDailyQuest.siShort[0] = 12;  // a monster kind: the first quest runs
    // siShort2 is saved as the quest's count and siValue2[3] as its seconds left; the kind travels
    // in the first two bytes of the tail.
    info->clDailyQuest.siShort2 = 3;
    info->clDailyQuest.siValue2[3] = 900;
    info->clDailyQuest3.siLead[0] = 0;  // the third has no target: not saved
    info->clBI.siHomeVillage = 4;
    p->siPartyIndex = 2;
    p->bReady = 0;  // a warp's wait: the person is saved all the same
    p->Logout(1);
    // The order is part of the test: the saves go first and the log-out record closes the list.
    const std::vector<UI16> expected = {DBMSG_REQUEST_DAILYQUEST1SAVE, DBMSG_REQUEST_SETPRISON,
                                        DBMSG_REQUEST_SETHEALTH,       DBMSG_REQUEST_SETLEVELINFO,
                                        DBMSG_REQUEST_SETRESIDENTPLAYTIME, DBMSG_REQUEST_SETPOS,
                                        DBMSG_REQUEST_PERSONLOGOUT};
    EXPECT_EQ(Types(), expected);
    sDBRequest_DailyQuestSave quest;
    std::memcpy(&quest, Find(DBMSG_REQUEST_DAILYQUEST1SAVE)->data(), sizeof quest);
    EXPECT_EQ(quest.siPersonID, 70);
    EXPECT_EQ(quest.siCharID, 7);
    EXPECT_EQ(quest.siCount, 3);
    EXPECT_EQ(quest.siSecondsLeft, 900);
    SI16 kind = 0;
    std::memcpy(&kind, quest.uiTail, 2);
    EXPECT_EQ(kind, 12);
    sDBRequest_PersonLogout out;
    std::memcpy(&out, Find(DBMSG_REQUEST_PERSONLOGOUT)->data(), sizeof out);
    EXPECT_EQ(out.siPersonID, 70);
    EXPECT_STREQ(out.szAddress, "10.1.2.3");
    // The flag is the argument given to Logout, here 1.
    EXPECT_EQ(out.uiFlag, 1);
    // The lists are told the slot, the person id and the party index 2, so the index has to be
    // read before the log-out sets it to 0.
    EXPECT_EQ(server.leaves,
              (std::vector<std::string>{"lists 7 70 2", "quests 70", "hashes Someone 70"}));
    EXPECT_EQ(p->siPartyIndex, 0);
}

TEST_F(ServerCharLogoutTest, OnlyTimeMetersWithUsedUnitsAreSaved) {
    cltCharServer* p = Person(7);
    cltTimeUseInfo& meters = p->GetPersonInfo()->clBI.clTimeUse;
    meters.clSlot[1].siInUse = 30;
    // A start tick alone does not count: slot 2 has no used units, so no message goes for it.
    meters.clSlot[2].uiStartTick = 5000;  // running, nothing used yet
    p->uiDisguise = 1;
    p->uiDisguiseKind = 13615;
    p->Logout(0);
    std::vector<const std::vector<UI8>*> sent;
    for (const auto& m : db)
        if (GetPacketType(m.bytes.data()) == DBMSG_REQUEST_TIMEMETERUSE ||
            GetPacketType(m.bytes.data()) == DBMSG_REQUEST_TRANSFORMTIME)
            sent.push_back(&m.bytes);
    ASSERT_EQ(sent.size(), 2u);
    // Little-endian bytes: size 24, type 0x1934, slot 7 at offset 6, person 70 at 8, then meter 1
    // and its 30 units.
    const std::vector<UI8> use = {24, 0, 0, 0x34, 0x19, 0, 7, 0, 70, 0, 0, 0, 1, 0, 0, 0, 30, 0, 0, 0, 0, 0, 0, 0};
    // Here 0x2F, 0x35 is 0x352F, the disguise kind 13615, and the units are again the 30 of meter
    // 1.
    const std::vector<UI8> time = {20, 0, 0, 0x06, 0x19, 0, 7, 0, 70, 0, 0, 0, 0x2F, 0x35, 0, 0, 30, 0, 0, 0};
    EXPECT_EQ(*sent[0], use);
    EXPECT_EQ(*sent[1], time);
    EXPECT_EQ(meters.clSlot[1].siInUse, 30) << "the used count is not reset";
    EXPECT_EQ(Types().back(), DBMSG_REQUEST_PERSONLOGOUT);
}

TEST_F(ServerCharLogoutTest, ASlotWithoutAPersonSavesNothingButLeavesTheLists) {
    cltCharServer* p = Person(7);
    p->GetPersonInfo()->clBI.siIDNum = 0;
    p->Logout(1);
    EXPECT_TRUE(db.empty());
    // The name and person id still leave the server's hashes, although nothing was saved.
    EXPECT_EQ(server.leaves.back(), "hashes Someone 70");
}

TEST_F(ServerCharLogoutTest, CloseOfADeadPersonWithNoVillageGoesToTheReturnPlace) {
    cltCharServer* p = Person(7);
    // The order is written straight into the field, so the person is dead at the close without
    // going through a death.
    p->clCurrentOrder.uiKind = ORDER_DEAD;
    p->bDeathPenaltyDone = 1;
    p->Close();
    const std::vector<UI8>* pos = Find(DBMSG_REQUEST_SETPOS);
    ASSERT_NE(pos, nullptr);
    sDBRequest_SetPos save;
    std::memcpy(&save, pos->data(), sizeof save);
    // The position is saved as map, x and y. With no home village, villages or gates set up here,
    // the fixed return place is used: map 158 at (27, 87).
    EXPECT_EQ(save.siPos[0], 158);
    EXPECT_EQ(save.siPos[1], 27);
    EXPECT_EQ(save.siPos[2], 87);
    EXPECT_EQ(save.siLife, 400) << "full life under the death penalty";
    // Close sends the level record before anything else, while in the log-out test above it comes
    // after the prison and health saves.
    EXPECT_EQ(Types()[0], DBMSG_REQUEST_SETLEVELINFO);
    EXPECT_FALSE(cm->IsValidCharId(7));
    EXPECT_EQ(server.logoutsDropped, 1);
}

TEST_F(ServerCharLogoutTest, APersonDeadByCause2IsSavedAtItsHomeVillagesEntry) {
    cltCharServer* p = Person(7);
    sGateInfo gate;
    // The gate leads to map 3 at (61, 62). The home village is also 3, so the gate's far end is
    // where the person is saved.
    gate.Set(12, "to the village", 1, 0, 0, 0, 30, 40, 3, 61, 62, 0);
    ASSERT_TRUE(MainManager<cltMapManager>(main.get())->GetGateManager()->SetGate(&gate));
    p->GetPersonInfo()->clBI.siHomeVillage = 3;
    p->siDeathCause = 2;
    // A person still dying at the close is treated as dead too.
    p->clCurrentOrder.uiKind = ORDER_DYING;
    p->Close();
    sDBRequest_SetPos save;
    std::memcpy(&save, Find(DBMSG_REQUEST_SETPOS)->data(), sizeof save);
    EXPECT_EQ(save.siPos[0], 3);
    EXPECT_EQ(save.siPos[1], 61);
    EXPECT_EQ(save.siPos[2], 62);
    EXPECT_EQ(save.siLife, 50) << "no death penalty: life as it was";
}

// A dead person of no village goes to the village nearest the gate that leads into its map, or,
// without one, nearest the place kept on the world map.
TEST_F(ServerCharLogoutTest, ADeadPersonOfNoVillageIsSavedAtTheVillageNearestItsMapsGate) {
    cltVillageManager* villages = main->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager());
    // Village 3 lies at (101, 100) and village 4 at (0, 0), far enough apart that the nearest one
    // is never in doubt.
    villages->AddVillage(3, "Three", 101, 100, 0, 0, false, false);
    villages->AddVillage(4, "Four", 0, 0, 0, 0, false, false);
    cltGateManager* gates = MainManager<cltMapManager>(main.get())->GetGateManager();
    sGateInfo gate;
    gate.Set(12, "to three", 1, 0, 0, 0, 30, 40, 3, 61, 62, 0);
    ASSERT_TRUE(gates->SetGate(&gate));
    gate.Set(13, "to four", 1, 0, 0, 0, 30, 40, 4, 71, 72, 0);
    ASSERT_TRUE(gates->SetGate(&gate));
    // This gate stands at (100, 100), one tile from village 3, and leads into map 5. In the first
    // case the world place (1, 1) is by village 4, yet village 3 is expected: the gate goes before
    // the world place.
    gate.Set(40, "into map 5", 1, 0, 0, 0, 100, 100, 5, 1, 1, 0);
    ASSERT_TRUE(gates->SetGate(&gate));
    struct Case {
        const char* what;
        SI32 mapIndex;
        SI16 worldX, worldY;
        SI16 map, x, y;
    } cases[] = {
        {"the gate into its map stands by village 3", 5, 1, 1, 3, 61, 62},
        {"no gate into its map: the world place by village 4", 9, 2, 2, 4, 71, 72},
        {"no gate, the world place by village 3", 9, 99, 98, 3, 61, 62},
    };
    SI32 id = 7;
    for (const Case& c : cases) {
        db.clear();
        cltCharServer* p = Person(id);
        // Person puts everyone on the usual map; placing again moves this one to the map of the
        // case.
        Place(id, id, KIND_HERO, 10, 10, nullptr, 0, id * 10, c.mapIndex);
        ++id;
        p->siWorldX = c.worldX, p->siWorldY = c.worldY;
        p->clCurrentOrder.uiKind = ORDER_DEAD;
        p->Close();
        const std::vector<UI8>* pos = Find(DBMSG_REQUEST_SETPOS);
        ASSERT_NE(pos, nullptr) << c.what;
        sDBRequest_SetPos save;
        std::memcpy(&save, pos->data(), sizeof save);
        EXPECT_EQ(save.siPos[0], c.map) << c.what;
        EXPECT_EQ(save.siPos[1], c.x) << c.what;
        EXPECT_EQ(save.siPos[2], c.y) << c.what;
    }
}

TEST_F(ServerCharLogoutTest, CloseWritesTheAccountRecords) {
    // The first case has the Korean area, a linked front server and no log-out value; the second
    // turns each of these round and is in the tired system.
    struct Case {
        UI32 area;
        SI32 low, high;
        bool front;
        UI8 tired;
        bool asked;
    };
    const Case cases[] = {
        {ConstServiceArea_Korea, 0, 0, true, 0, true},
        {ConstServiceArea_English, static_cast<SI32>(0x80000000u), 0, false, 1, false},
    };
    // Raised before use, so the cases get slots 7 and 8 and the accounts acc7 and acc8.
    SI32 id = 6;
    for (const Case& c : cases) {
        ++id;
        db.clear();
        server.frontMsgs.clear();
        main->uiServiceArea = c.area;
        server.frontLinked = c.front;
        cltCharServer* p = Person(id);
        p->siLogoutValue1 = c.low, p->siLogoutValue2 = c.high;
        p->siFrontAccount = 33;
        p->siLinkValue = 4;
        p->bTiredSystem = c.tired;
        // 659 seconds are 10 full minutes; the remaining 59 seconds are dropped.
        p->dwPlayingTime = 659;
        p->bBoardFlag1 = c.asked ? 1 : 0;
        p->Close();
        EXPECT_EQ(Find(DBMSG_REQUEST_ACCOUNTLOGOUT) != nullptr, c.area == ConstServiceArea_Korea) << id;
        EXPECT_EQ(Find(DBMSG_REQUEST_LOGOUTVALUE) != nullptr, c.low != 0) << id;
        if (const auto* rec = Find(DBMSG_REQUEST_ACCOUNTLOGOUT)) {
            sDBRequest_AccountLogout a;
            std::memcpy(&a, rec->data(), sizeof a);
            EXPECT_STREQ(a.szGameCode, "K_VARDUN");
            EXPECT_STREQ(a.szAccountID, "acc7");
            EXPECT_EQ(a.siPlayMinutes, 10);
            EXPECT_EQ(SessionOf(DBMSG_REQUEST_ACCOUNTLOGOUT), 2);
        }
        if (const auto* rec = Find(DBMSG_REQUEST_LOGOUTVALUE)) {
            sDBRequest_LogoutValue v;
            std::memcpy(&v, rec->data(), sizeof v);
            // The two halves are joined into 64 bits with the low one taken as unsigned. Widened
            // with its sign, 0x80000000 would come out as -2147483648.
            EXPECT_EQ(v.siValue, 0x80000000LL);
            EXPECT_EQ(v.clHead.usCharID, 0);
        }
        ASSERT_EQ(server.frontMsgs.size(), c.front ? 1u : 0u) << id;
        if (c.front) {
            const std::vector<UI8>& m = server.frontMsgs[0];
            // The account number is at offset 5, the account's text starts at 9 and the minutes
            // are at 73, the last four of the 77 bytes.
            ASSERT_EQ(m.size(), 77u);
            SI32 account = 0, minutes = 0;
            std::memcpy(&account, m.data() + 5, 4);
            std::memcpy(&minutes, m.data() + 73, 4);
            EXPECT_EQ(account, 33);
            // The account record has 10 minutes for the same person; the front server gets -1
            // because bTiredSystem is 0.
            EXPECT_EQ(minutes, -1) << "outside the tired system";
            EXPECT_STREQ(reinterpret_cast<const char*>(m.data() + 9), "acc7");
        }
        sDBRequest_PersonLogout out;
        std::memcpy(&out, Find(DBMSG_REQUEST_PERSONLOGOUT)->data(), sizeof out);
        EXPECT_EQ(out.uiFlag, c.asked ? 1 : 0) << id;
        // The slot's object outlives the close, so its reset fields can still be read through p.
        EXPECT_EQ(p->siLinkValue, -2);
        EXPECT_EQ(p->siFrontAccount, 0);
    }
    EXPECT_EQ(server.droppedConnections, (std::vector<SI32>{4, 4})) << "counted without a front session too";
    const std::string log = dir.Read("Config/TiredSystemLog.log");
    EXPECT_NE(log.find("[ cltCharServer::Close()] szAccountID : acc7 - bTiredSystem : 0  - siPlayTimeMinute:10  "
                       ",dwPlayingTime:659"),
              std::string::npos)
        << log;
    // The log gets a line whether bTiredSystem is 0 or 1.
    EXPECT_NE(log.find("szAccountID : acc8 - bTiredSystem : 1"), std::string::npos) << log;
}

}  // namespace
