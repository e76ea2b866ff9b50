/*
 * Runs guild war rooms through their whole life: members join, Start opens a one-minute wait,
 * Action turns the room into a running war, kills score, and End settles points, notices and
 * rewards before everyone is sent home. Time passes only when a test moves main->CurrentClock or
 * the fake local time, and Action must then be called for the room to notice. Effects are read
 * from captured database requests, client packets, pending warps and the fake server's posts and
 * notices. The helpers that read packets, points and warps also empty them, so a later look shows
 * just what happened since. The last test covers the client's war display instead.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "NLib/NClientSettings.h"
#include "NLib/NPacket.h"
#include "NLib/NSprFile.h"
#include "NLib/NTextMgr.h"
#include "common/protocol/DbMsg0000CharSaves.h"
#include "common/protocol/DbMsg2700Guild.h"
#include "common/protocol/Msg2900GuildWarBodies.h"
#include "common/systems/cltGuildManager.h"
#include "common/systems/cltGuildWarReserve.h"
#include "common/systems/cltGuildWarRoom.h"
#include "tests/common/characters/CharTestSupport.h"
#include "tests/support/FakeServerCore.h"
#include "tests/support/FakeVillageQueries.h"
#include "tests/support/RecordingGraphics.h"
#include "tests/support/FakeEventQueries.h"

namespace {

using chartest::KIND_HERO;

// Stands in for the world that creates reward items. It sets the item's unique number, which is
// what the reward check compares along with the count.
class RecordingWarWorld : public cltGuildWarWorld {
public:
    bool MakeItem(SI32 unique, cltItem* item) override {
        item->InitUnique(unique);
        return true;
    }
};

// One packet as a client received it: size counts the header, while body starts after it so that
// it can be copied straight into a message struct.
struct sSent {
    UI16 type;
    size_t size;
    std::vector<UI8> body;
};

// Guild 1 "Wolves" (home) with persons 1001 (master), 1002 and 1003; guild 2 "Bears" (away) with
// 2001 (master) and 2002. Person p plays character id p - 990 (home) or p - 1980 (away).
class GuildWarRoomTest : public chartest::CharTest {
protected:
    void SetUp() override {
        chartest::CharTest::SetUp();
        // The base set-up and Start come first, since the lines below already use main and cm.
        Start(PROGRAMMODE_SERVER);
        guilds = main->Install(MainManagerMember<cltGuildManager>(),
                               new cltGuildManager(cm, PROGRAMMODE_SERVER, 17, ""));
        Guild(1, "Wolves", 5, {1001, 1002, 1003});
        Guild(2, "Bears", 7, {2001, 2002});
        main->onSendDBMsg = [this](SI32, const void* p, size_t n) {
            const UI8* b = static_cast<const UI8*>(p);
            db.emplace_back(b, b + n);
            return true;
        };
        cltGuildWarWorld::Set(&world);
        // An id is returned even for a person who is offline. Whether someone is online therefore
        // depends on a character existing under that id, which Online creates and DeleteChar
        // removes.
        server.findPersonHash = [](SI32 person, SI32& id) {
            id = CharId(person);
            return true;
        };
        g_clTextMgr.Init();
        const std::string texts = testsupport::TableBytes("6749\tGuild war over\n");
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(texts.data(), texts.size(), 1));
        // Starting well above zero keeps a recorded time distinct from a field that is still zero.
        main->CurrentClock = 100000;
    }
    void TearDown() override {
        // The registered world is a member of this fixture, so the pointer is withdrawn before the
        // object goes away.
        cltGuildWarWorld::Set(nullptr);
        g_clTextMgr.Init();
        platform::ClearFakeLocalTime();
        chartest::CharTest::TearDown();
    }
    // Builds a guild and returns the manager's own entry, so that a test can change its points
    // later. The first listed member becomes master and receives the winner's reward, so the list
    // must not be empty. Ability 0 is ten times the guild number, which lets the packet test tell
    // whose data was sent: 10 means the Wolves.
    cltGuild* Guild(SI32 unique, const char* name, SI32 mark, std::initializer_list<SI32> members) {
        cltGuild g;
        g.Init();
        g.siUnique = unique;
        std::strcpy(g.szName, name);
        g.siMark = mark;
        g.siPoint = 1000;
        g.siMasterPersonID = *members.begin();
        g.clStatus.siAbility[0] = unique * 10;
        SI32 slot = 0;
        for (SI32 m : members) g.clMember[slot++].siPersonID = m;
        guilds->AddGuild(&g);
        return guilds->GetGuild(unique);
    }
    // Person 1001 becomes character 11 and person 2001 becomes character 21, so the two sides do
    // not collide.
    static SI32 CharId(SI32 person) { return person < 2000 ? person - 990 : person - 1980; }
    // The person's character online on the map.
    cltCharServer* Online(SI32 person, SI32 map = 197) {
        // An existing character slot is reused, so a person can be placed again without adding a
        // second one. The default map 197 is the war map of field 2, the field the room tests use.
        const SI32 id = CharId(person);
        cltCharServer* s = cm->GetCharServer(id) ? cm->GetCharServer(id) : AddOwnSlot(id);
        Place(id, 100 + id, KIND_HERO, 10, 10, nullptr, 0, person, map);
        Client(id);
        s->GetPersonInfo()->clBI.clGuild.siGuildUnique = person < 2000 ? 1 : 2;
        return s;
    }
    // Changes the map index directly and leaves no pending warp, so Moves still reports just what
    // the room ordered.
    void MoveTo(cltCharServer* c, SI32 map) { c->GetPersonInfo()->clBI.SetMapIndex(static_cast<SI16>(map)); }
    // What the character's own client was sent since the last look.
    std::vector<sSent> Sent(cltCharServer* s) {
        std::vector<sSent> out;
        chartest::OwnClient& own = Client(s->GetId());
        for (const auto& m : own.All())
            out.push_back({GetPacketType(m.data()), m.size(), std::vector<UI8>(m.begin() + kPacketHeaderSize, m.end())});
        // Emptying the client's list here is what makes the next call report new packets only;
        // tests also call this just to discard earlier traffic.
        own.clear();
        return out;
    }
    static std::vector<UI16> Types(const std::vector<sSent>& sent) {
        std::vector<UI16> out;
        for (const sSent& s : sent) out.push_back(s.type);
        return out;
    }
    template <class T>
    static T As(const std::vector<UI8>& bytes, size_t skip = 0) {
        // Copying avoids reading a struct from unaligned bytes. The caller must make sure that
        // enough bytes remain after skip.
        T t{};
        std::memcpy(static_cast<void*>(&t), bytes.data() + skip, sizeof t);
        return t;
    }
    // The point changes sent (guild, change), in order; the other requests kept.
    std::vector<std::pair<SI32, SI32>> TakePoints() {
        std::vector<std::pair<SI32, SI32>> out;
        std::vector<std::vector<UI8>> rest;
        for (const auto& m : db) {
            // Point requests are taken out of db and the others put back in their order, so a test
            // can check the points first and then count what is left. Reason 12 is expected on
            // each point change.
            if (GetPacketType(m.data()) == DBMSG_REQUEST_GUILD_ADDPOINT) {
                EXPECT_EQ(m.size(), 28u);
                const auto p = As<sDBRequest_Guild_ChangeGuildPoint>(m);
                EXPECT_EQ(p.siReason, 12);
                out.emplace_back(p.siGuildUnique, p.siChange);
            } else {
                rest.push_back(m);
            }
        }
        db = rest;
        return out;
    }
    // The warp given since the last look: "map x y reason", or nothing.
    static std::vector<std::string> Moves(cltCharServer* c) {
        std::vector<std::string> out;
        const sWarpInfo& w = c->clPendingWarp;
        if (w.GetWarp())
            out.push_back(std::to_string(w.GetMapIndex()) + " " + std::to_string(w.GetX()) + " " +
                          std::to_string(w.GetY()) + " " + std::to_string(c->siWarpReason));
        // Clearing the warp lets a second look prove that no new one was ordered.
        c->ClearWarp();
        return out;
    }
    // A room of field 2 running since the clock, with the given persons in it.
    cltGuildWarRoom* Running(std::initializer_list<SI32> persons) {
        cltGuildWarRoom* room = guilds->GetWarRoom(2);
        // The room object belongs to the manager and is reused, so Init wipes the scores and
        // members of an earlier war. The table-driven end test depends on this, as it runs seven
        // wars in the same room.
        room->Init();
        room->SetGuilds(1, "Wolves", 2, "Bears");
        for (SI32 p : persons) EXPECT_TRUE(room->AddMember(p, p < 2000 ? 1 : 2));
        EXPECT_TRUE(room->Start());
        // The wait has to be exceeded, not just reached: 60000 ms would leave the room waiting,
        // and 60001 lets the next Action set it running.
        main->CurrentClock += 60001;
        room->Action();
        EXPECT_TRUE(room->IsRunning());
        return room;
    }

    RecordingWarWorld world;
    testsupport::FakeServerCore server;
    cltGuildManager* guilds = nullptr;
    std::vector<std::vector<UI8>> db;
};

}  // namespace

TEST_F(GuildWarRoomTest, TheHalfHourStartsItsReservedWarsWarpingOnlineMembersToTheirSides) {
    cltCharServer* home = Online(1001, 5);
    cltCharServer* away = Online(2002, 5);  // 1002, 1003 and 2001 are offline
    cltGuildWarReserveManager reserve;
    platform::SYSTEMTIME at{};
    at.wYear = 2009, at.wMonth = 3, at.wDay = 10, at.wHour = 23, at.wMinute = 30;
    platform::SetFakeLocalTime(at);
    reserve.ResetDay();
    // Slot 47 is the half-hour from 23:30, matching the fake time, so this war is due at once.
    reserve.GetUnit(2, 47)->Set(47, 1, "Wolves", 2, "Bears");

    // the switch closes the guild war
    reserve.Action();
    // The unit must stay unstarted while the switch is off; otherwise the call after switching on
    // would find it already used.
    EXPECT_FALSE(reserve.GetUnit(2, 47)->bStarted);
    EXPECT_TRUE(Moves(home).empty());

    main->SetCountrySwitch(Switch_EnableGuildWar, true);
    // Scripted random values fix where members land, so exact coordinates can be compared.
    platform::ScriptGameRand({2, 1});
    reserve.Action();
    EXPECT_TRUE(reserve.GetUnit(2, 47)->bStarted);
    EXPECT_FALSE(reserve.GetUnit(1, 47)->bStarted);  // a free slot opens nothing
    EXPECT_EQ(Moves(home), std::vector<std::string>{"197 21 35 2200"});
    EXPECT_EQ(Moves(away), std::vector<std::string>{"197 25 15 2200"});
    const cltGuildWarRoom* room = guilds->GetWarRoom(2);
    EXPECT_STREQ(room->GetHomeName(), "Wolves");
    EXPECT_EQ(const_cast<cltGuildWarRoom*>(room)->Member(0, 0), 1001);
    // Person 2002 is second in the Bears' list but gets room slot 0: offline members are not
    // added, so room slots do not follow guild slots.
    EXPECT_EQ(const_cast<cltGuildWarRoom*>(room)->Member(1, 0), 2002);
    EXPECT_TRUE(room->IsStarted());
    // Started means the one-minute wait has begun; running comes later, once Action sees the
    // minute exceeded.
    EXPECT_FALSE(room->IsRunning());

    // the rest of that minute starts nothing again
    reserve.Action();
    // bStarted guards against a second start within the half-hour, so no new warp is ordered. The
    // empty db shows that no penalty was charged either.
    EXPECT_TRUE(Moves(home).empty());
    EXPECT_TRUE(db.empty());
}

TEST_F(GuildWarRoomTest, AWarNobodyReachedCostsBothGuildsPointsAndMoney) {
    sGuildWarReserveUnit unit;
    unit.Clear();
    unit.Set(0, 1, "Wolves", 2, "Bears");
    // Nobody was put online, so the room receives no members and the start turns into a penalty
    // for both guilds: 100 points and 1000 money each.
    unit.Start(0);
    EXPECT_FALSE(guilds->GetWarRoom(0)->IsStarted());
    EXPECT_EQ(TakePoints(), (std::vector<std::pair<SI32, SI32>>{{1, -100}, {2, -100}}));
    // TakePoints has removed the two point requests, so what remains is one money request per
    // guild, home first.
    ASSERT_EQ(db.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        ASSERT_EQ(db[i].size(), 32u);
        const auto money = As<sDBRequest_Guild_ChangeGuildMoney>(db[i]);
        EXPECT_EQ(+money.clHeader.uiType, DBMSG_REQUEST_GUILD_CHANGEGUILDMONEY);
        EXPECT_EQ(money.siGuildUnique, static_cast<SI32>(i + 1));
        EXPECT_EQ(money.siAmount, -1000);
    }
}

TEST_F(GuildWarRoomTest, TheStartNoticeAfterTheMinuteAndEachKillReachEveryMember) {
    cltCharServer* wolf = Online(1001);
    cltCharServer* bear = Online(2001);
    cltGuildWarRoom* room = guilds->GetWarRoom(2);
    room->SetGuilds(1, "Wolves", 2, "Bears");
    room->AddMember(1001, 1);
    room->AddMember(2001, 2);
    main->SetCountrySwitch(Switch_Server_Event, true);
    testsupport::FakeServerEventQueries events;  // the event quest's progress
    std::vector<std::array<SI32, 3>> progress;
    events.addEventQuestProgress = [&](SI32 type, SI32 value, SI32 amount) { progress.push_back({type, value, amount}); };
    ASSERT_TRUE(room->Start());
    // The event quest advances when the room is started, not when the fighting begins a minute
    // later.
    EXPECT_EQ(progress, (std::vector<std::array<SI32, 3>>{{15, 0, 1}}));

    main->CurrentClock += 60000;
    // Exactly 60000 ms is still inside the wait, so nothing is sent; one millisecond more starts
    // the war.
    room->Action();
    EXPECT_TRUE(Sent(wolf).empty());
    main->CurrentClock += 1;
    room->Action();
    EXPECT_TRUE(room->IsRunning());
    // The guilds are given as away then home, so the order of the arguments does not matter.
    EXPECT_TRUE(room->IsFighting(2, 1));
    const auto sent = Sent(wolf);
    // The guild data with the new opponent goes out before the start notice. Value 2 of the guild
    // data holds the enemy's number during the war: 2 for the wolf, 1 for the bear.
    ASSERT_EQ(Types(sent), (std::vector<UI16>{GAMEMSG_RESPONSE_GUILD_CHARINFO, GAMEMSG_RESPONSE_GUILDWAR_START}));
    EXPECT_EQ(sent[0].size, 81u);
    const auto info = As<sGuildWarGuildInfo>(sent[0].body);
    EXPECT_EQ(info.siStatus[0], 10);
    EXPECT_EQ(info.clGuild.GetValue(2), 2);  // fighting the Bears
    EXPECT_EQ(info.siCharUnique, wolf->GetCharUnique());
    EXPECT_EQ(sent[1].size, 35u);
    const auto notice = As<sGuildWarStartNotice>(sent[1].body);
    EXPECT_STREQ(notice.szHomeName, "Wolves");
    EXPECT_STREQ(notice.szAwayName, "Bears");
    EXPECT_EQ(notice.siHomeMark, 5);
    EXPECT_EQ(notice.siAwayMark, 7);
    EXPECT_EQ(bear->GetPersonInfo()->clBI.clGuild.GetValue(2), 1);
    // Drops the bear's start packets, so that both clients hold just the two score packets below.
    Sent(bear);

    // AddKill takes the person whose side scores, so two calls for a Bear make it 0 to 2. Each
    // kill sends a packet with the running totals, which is why the second one already says 2.
    room->AddKill(2001);
    room->AddKill(2001);
    for (cltCharServer* c : {wolf, bear}) {
        const auto scores = Sent(c);
        ASSERT_EQ(scores.size(), 2u);
        EXPECT_EQ(scores[1].type, GAMEMSG_RESPONSE_GUILDWAR_SCORE);
        EXPECT_EQ(scores[1].size, 13u);
        EXPECT_EQ(As<sGuildWarScore>(scores[1].body).siAwayScore, 2);
        EXPECT_EQ(As<sGuildWarScore>(scores[1].body).siHomeScore, 0);
    }
}

TEST_F(GuildWarRoomTest, TheEndMovesTenPointsPerScoreBoundedByTheLoserAndRewardsTheWinnersMaster) {
    // homeChange is seen from the home guild and is negative when it loses; the away guild gets
    // the opposite. A rewardTo of 0 means that no post is expected.
    struct Case {
        SI32 home, away;
        SI32 loserPoints;
        UI32 area;
        SI32 homeChange;
        SI32 rewardTo, rewardCount;
    };
    // The change is ten points per kill of lead, capped by the loser's points. With 12 to 0 the
    // lead asks for 120: a loser holding 1000 pays 120, one holding 50 pays 50. With 0 to 25 the
    // home guild loses 250. The cap does not affect the reward, which stays at two items even when
    // the loser pays nothing.
    const Case cases[] = {
        {3, 3, 1000, 1, 0, 0, 0},         // a draw moves nothing
        {12, 0, 1000, 1, 120, 1001, 2},   // lead 12: two items to the home master
        {12, 0, 50, 1, 50, 1001, 2},      // at most what the loser holds
        {12, 0, 0, 1, 0, 1001, 2},        // a loser without points gives nothing
        {0, 25, 1000, 1, -250, 2001, 5},  // lead 25: five items to the away master
        {4, 3, 1000, 1, 10, 1001, 1},
        {4, 3, 1000, 2, 10, 0, 0},        // service area 2 posts nothing
    };
    cltCharServer* wolf = Online(1001);
    cltCharServer* bear = Online(2001);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.home << ":" << c.away << " loser " << c.loserPoints);
        main->uiServiceArea = c.area;
        // The loser is guild 1 when the home score is lower, otherwise guild 2. In a draw guild 2
        // is set, which has no effect on the result.
        guilds->GetGuild(c.home < c.away ? 1 : 2)->siPoint = c.loserPoints;
        cltGuildWarRoom* room = Running({1001, 2001});
        for (SI32 i = 0; i < c.home; ++i) room->AddKill(1001);
        for (SI32 i = 0; i < c.away; ++i) room->AddKill(2001);
        // Start and kill traffic is thrown away here, so the checks below see only what End
        // produces.
        Sent(wolf);
        Sent(bear);
        db.clear();
        server.posts.clear();
        server.notices.clear();
        room->End();
        EXPECT_TRUE(room->IsEnded());
        // Ended and started exclude each other: the room leaves the started state as soon as the
        // result is settled, although its members are still to be sent home.
        EXPECT_FALSE(room->IsStarted());
        // Both requests go out even when the change is 0, so a draw yields two requests without
        // effect rather than none.
        EXPECT_EQ(TakePoints(), (std::vector<std::pair<SI32, SI32>>{{1, c.homeChange}, {2, -c.homeChange}}));
        ASSERT_EQ(server.notices.size(), 1u);
        EXPECT_EQ(server.notices[0].text, "Wolves " + std::to_string(c.home) + " : " + std::to_string(c.away) + " Bears");
        EXPECT_EQ(server.notices[0].name, "Guild war over");
        if (c.rewardTo == 0) {
            EXPECT_TRUE(server.posts.empty());
        } else {
            ASSERT_EQ(server.posts.size(), 1u);
            EXPECT_EQ(server.posts[0].personId, c.rewardTo);
            EXPECT_EQ(server.posts[0].item.siUnique, 3860);
            EXPECT_EQ(server.posts[0].item.GetItemNum(), c.rewardCount);
        }
        for (cltCharServer* m : {wolf, bear}) {
            const auto sent = Sent(m);
            ASSERT_EQ(Types(sent), (std::vector<UI16>{GAMEMSG_RESPONSE_GUILD_CHARINFO, GAMEMSG_RESPONSE_GUILDWAR_END}));
            EXPECT_EQ(sent[1].size, 13u);
            // Each member is told its own guild's change, so the two sides receive the same amount
            // with opposite signs.
            EXPECT_EQ(As<sGuildWarResult>(sent[1].body).siPoints, m == wolf ? c.homeChange : -c.homeChange);
            // The enemy number is back to 0, so the members no longer count as fighting that
            // guild.
            EXPECT_EQ(m->GetPersonInfo()->clBI.clGuild.GetValue(2), 0);
        }
    }
}

TEST_F(GuildWarRoomTest, ASideGoneFromTheWarMapsLosesAtOnceAndEveryoneIsSentHomeTenSecondsLater) {
    cltCharServer* wolf = Online(1001);
    cltCharServer* bear = Online(2001);
    cltGuildWarRoom* room = Running({1001, 2001});
    // With both sides on the war map Action must leave the war going, which shows that the move
    // below is what ends it.
    room->Action();
    EXPECT_FALSE(room->IsEnded());
    MoveTo(bear, 5);
    db.clear();
    room->Action();
    EXPECT_TRUE(room->IsEnded());
    // The side that stayed gets ten extra score. From 0 to 0 that makes a lead of 10, and ten
    // points per lead give the 100 points checked next.
    EXPECT_EQ(room->GetHomeScore(), 10);
    EXPECT_EQ(TakePoints(), (std::vector<std::pair<SI32, SI32>>{{1, 100}, {2, -100}}));

    // Discards any warp left from the start, so a later one can only be the trip home.
    Moves(wolf);
    main->CurrentClock += 10000;
    room->Action();
    EXPECT_TRUE(Moves(wolf).empty());
    // The delay must be exceeded as well: nothing happens at 10000 ms after the end, and everyone
    // leaves at 10001.
    main->CurrentClock += 1;
    room->Action();
    // Sending the members home also resets the room, so it no longer counts as ended and the next
    // Action orders nothing.
    EXPECT_FALSE(room->IsEnded());
    EXPECT_EQ(Moves(wolf), std::vector<std::string>{"158 27 87 56"});
    // The bear had left the war map but is still online and still listed, so it is sent home too.
    EXPECT_EQ(Moves(bear), std::vector<std::string>{"158 27 87 56"});
    room->Action();
    EXPECT_TRUE(Moves(wolf).empty());
}

TEST_F(GuildWarRoomTest, BothSidesGoneEndTheWarOnce) {
    Online(1001);
    Online(2001);
    cltGuildWarRoom* room = Running({1001, 2001});
    // Deleting the characters makes both persons offline, unlike a move to another map, which
    // keeps them listed.
    cm->DeleteChar(CharId(1001));
    cm->DeleteChar(CharId(2001));
    db.clear();
    server.notices.clear();
    room->Action();
    EXPECT_TRUE(room->IsEnded());
    // Each side receives the ten score for the other's absence, so the war ends 10 to 10. As a
    // draw it moves no points, and the single notice shows that it was settled once, not once per
    // missing side.
    EXPECT_EQ(room->GetHomeScore(), 10);
    EXPECT_EQ(room->GetAwayScore(), 10);
    EXPECT_EQ(TakePoints(), (std::vector<std::pair<SI32, SI32>>{{1, 0}, {2, 0}}));
    EXPECT_EQ(server.notices.size(), 1u);
    // the offline members were taken off their slots
    EXPECT_EQ(room->Member(0, 0), 0);
    EXPECT_EQ(room->Member(1, 0), 0);
}

TEST_F(GuildWarRoomTest, FifteenMinutesFromTheStartEndTheWar) {
    Online(1001);
    Online(2001);
    cltGuildWarRoom* room = Running({1001, 2001});
    // The limit counts from Start, and Running has already used 60001 ms of it. This step lands
    // exactly on 900000 ms, which is still allowed; the next millisecond ends the war.
    main->CurrentClock += 900000 - 60001;
    room->Action();
    EXPECT_FALSE(room->IsEnded());
    main->CurrentClock += 1;
    room->Action();
    EXPECT_TRUE(room->IsEnded());
}

TEST_F(GuildWarRoomTest, ARespawnRestoresTheMemberAtItsSideAndResetsItsItemUses) {
    cltCharServer* wolf = Online(1001);
    // Person 2001 has no character here. The test makes no further Action call, as that would end
    // the war for the side with nobody on the map.
    cltGuildWarRoom* room = Running({1001, 2001});
    EXPECT_TRUE(IsGuildWarLimitedItem(2565));
    EXPECT_TRUE(IsGuildWarLimitedItem(2605));
    EXPECT_FALSE(IsGuildWarLimitedItem(2566));
    // CanUse asks without counting and CountUse records, so five rounds use up the allowance and
    // the next question is refused.
    for (SI32 use = 1; use <= 5; ++use) {
        EXPECT_TRUE(room->CanUse(1001)) << use;
        EXPECT_TRUE(room->CountUse(1001));
    }
    EXPECT_FALSE(room->CanUse(1001));
    // For someone the room does not list, asking is allowed but counting fails, since there is no
    // slot to count in.
    EXPECT_TRUE(room->CanUse(1002));  // not in the room
    EXPECT_FALSE(room->CountUse(1002));

    // Puts the member into a state that the revival must visibly repair: no life and order 0. One
    // summon is given a kind so that exactly one summon save is expected.
    wolf->SetLife(0);
    wolf->SetCurrentOrder(0);
    wolf->GetPersonInfo()->clSummonInfo.GetSummon(1)->siKind = chartest::KIND_DOG;
    Moves(wolf);
    db.clear();
    platform::ScriptGameRand({3});
    // the character manager's call for a dead person on a war map
    guilds->ArenaRevive(197, 1001);
    EXPECT_EQ(Moves(wolf), std::vector<std::string>{"197 24 33 2200"});
    // its summons refreshed: the one it holds saved
    std::vector<std::vector<UI8>> summonSaves;
    for (const auto& b : db)
        if (GetPacketType(b.data()) == DBMSG_REQUEST_SETSUMMON) summonSaves.push_back(b);
    ASSERT_EQ(summonSaves.size(), 1u);
    EXPECT_EQ(summonSaves[0][14], 1) << "the summon's index";
    EXPECT_EQ(wolf->GetLife(), wolf->clParam.GetMaxLife());
    EXPECT_EQ(wolf->GetCurrentOrder(), 10);
    // The five uses were spent before the death, so a true result here proves that the count was
    // reset.
    EXPECT_TRUE(room->CanUse(1001));
    // Protection lasts 10000 ms from the revival: it holds at 9999 and is gone at 10000. Unlike
    // the room's own delays, it ends when the time is reached, not when it is exceeded.
    EXPECT_TRUE(room->IsProtected(1001));
    main->CurrentClock += 9999;
    EXPECT_TRUE(room->IsProtected(1001));
    main->CurrentClock += 1;
    EXPECT_FALSE(room->IsProtected(1001));
    EXPECT_FALSE(room->IsProtected(1002));
    // another field's map has its own room
    guilds->ArenaRevive(196, 1001);
    EXPECT_TRUE(Moves(wolf).empty());
}

TEST_F(GuildWarRoomTest, TwoGuildsAreInOneMatchWhileAWarFieldHoldsBoth) {
    // The Wolves are the away guild here, and asking for 1 and 2 still finds the match whichever
    // side each is on.
    guilds->GetWarRoom(3)->SetGuilds(2, "Bears", 1, "Wolves");
    EXPECT_TRUE(guilds->IsInSameMatch(1, 2));
    EXPECT_TRUE(guilds->IsInSameMatch(2, 2));
    EXPECT_FALSE(guilds->IsInSameMatch(1, 3));
    // Unused rooms hold no guilds, and guild number 0 must not match them; otherwise two persons
    // without a guild would count as opponents.
    EXPECT_FALSE(guilds->IsInSameMatch(0, 0));
    // out of range: a cleared spare
    guilds->GetWarRoom(5)->SetGuilds(1, "Wolves", 2, "Bears");
    // The names written through index 5 must not show up through index -1, so the spare is cleared
    // again when it is handed out.
    EXPECT_FALSE(guilds->GetWarRoom(-1)->HoldsGuild(1));
}

TEST_F(GuildWarRoomTest, AMemberUsesALimitedItemFiveTimesOnItsFieldsMap) {
    cltGuildWarRoom* room = guilds->GetWarRoom(2);
    // The room is filled but never started: counting needs the member's slot and not a running
    // war.
    room->SetGuilds(1, "Wolves", 2, "Bears");
    ASSERT_TRUE(room->AddMember(1001, 1));
    cltGuildQueries& q = *guilds;
    for (SI32 i = 0; i < 5; ++i) EXPECT_TRUE(q.CountMatchItemUse(197, 1001, 2565)) << i;
    EXPECT_FALSE(q.CountMatchItemUse(197, 1001, 2565));
    // Item 2605 is refused although it was not used yet, because the limited items share one count
    // per member.
    EXPECT_FALSE(q.CountMatchItemUse(197, 1001, 2605));
    // The two refused calls did not raise the count.
    EXPECT_EQ(room->UseCount(cltGuildWarRoom::kHome, 0), 5);
    // True means that the use is permitted. In the four cases from here on the limit does not
    // apply, so the call lets the use pass.
    EXPECT_TRUE(q.CountMatchItemUse(197, 1001, 2566));  // not a limited item
    EXPECT_TRUE(q.CountMatchItemUse(196, 1001, 2565));  // another field's map
    EXPECT_TRUE(q.CountMatchItemUse(194, 1001, 2565));  // no match map
    EXPECT_TRUE(q.CountMatchItemUse(197, 2002, 2565));  // not listed
}

TEST_F(GuildWarRoomTest, TheDisplayShowsTheBannerCountdownScoresAndMarks) {
    g_clClientSettings.bFullScreen = true;  // no title-bar shift
    CSprFile digits, banner, scores, mark;
    digits.Header.siXSize = 40;
    banner.Header.siXSize = 200;
    scores.Header.siXSize = 100;
    // The display looks up its pictures by number; distinct objects let each draw be traced back
    // to the banner, the digits or the scores.
    main->images = {{17, &digits}, {181, &banner}, {182, &scores}};
    testsupport::FakeVillageQueries villages;
    // The frame returned is the mark number itself, so the drawn frame shows which guild's mark
    // was asked for.
    villages.getMarkSpr = [&](SI32 m, CSprFile** image, SI32* frame) {
        *image = &mark;
        *frame = m;
        return true;
    };
    main->CurrentClock = 5000;
    guilds->bWarActive = true;
    guilds->siWarPhase = 1;
    guilds->uiWarPhaseTime = 5000;
    // The end lies 840000 ms ahead, which the countdown shows as 840 seconds.
    guilds->uiWarEndTime = 5000 + 840000;
    // One score has three digits and the other one, to cover both the order of digits and the
    // alignment at each side.
    guilds->siWarOwnScore = 125;
    guilds->siWarEnemyScore = 7;
    guilds->siWarValueA = 3;
    guilds->uiWarValueB = 4;

    auto Draws = [](const testsupport::RecordingGraphics& g, const CSprFile* image) {
        std::vector<std::vector<SI32>> out;
        for (const auto& r : g.OfImage(image)) out.push_back({r.frame, r.x, r.y});
        return out;
    };
    {
        testsupport::RecordingGraphics g;
        guilds->DrawWarDisplay(0, 0);
        EXPECT_EQ(Draws(g, &banner), (std::vector<std::vector<SI32>>{{0, 290, 90}}));
        // 840 s: three digits from (800 - 40) / 2 = 380
        EXPECT_EQ(Draws(g, &digits), (std::vector<std::vector<SI32>>{{8, 380, 50}, {4, 397, 50}, {0, 414, 50}}));
        // c = 350: home from 160, away ending at 580
        EXPECT_EQ(Draws(g, &scores),
                  (std::vector<std::vector<SI32>>{{1, 160, 130}, {2, 190, 130}, {5, 220, 130}, {7, 580, 130}}));
        // The home mark comes from siWarValueA and the away mark from uiWarValueB, seen as frames
        // 3 and 4.
        EXPECT_EQ(Draws(g, &mark), (std::vector<std::vector<SI32>>{{3, 190, 100}, {4, 580, 100}}));
    }
    struct Case {
        UI32 clock;
        std::vector<std::vector<SI32>> digits;
    };
    const Case cases[] = {
        {5000 + 840000 - 42000, {{4, 388, 50}, {2, 405, 50}}},  // two digits at +8, +25
        {5000 + 840000 - 9000, {{9, 397, 50}}},                 // one at +17
        {5000 + 840000 + 3000, {{0, 397, 50}}},                 // never below 0
    };
    for (const Case& c : cases) {
        main->CurrentClock = c.clock;
        // A fresh recorder per case keeps the draws of one clock time apart from those of the
        // last.
        testsupport::RecordingGraphics g;
        guilds->DrawWarDisplay(0, 0);
        EXPECT_EQ(Draws(g, &digits), c.digits) << c.clock;
        EXPECT_TRUE(Draws(g, &banner).empty());  // the banner's 10 s are over
    }
    // Drawing itself ends the banner: once its time is over the phase goes back to 0, so it must
    // be set again to show another one.
    EXPECT_EQ(guilds->siWarPhase, 0);
    // the windowed layout shifts every row by 30
    g_clClientSettings.bFullScreen = false;
    guilds->siWarPhase = 3;
    guilds->uiWarPhaseTime = main->CurrentClock;
    testsupport::RecordingGraphics g;
    guilds->DrawWarDisplay(10, 20);
    // Phase 3 shows frame 2, as phase 1 showed frame 0. The position is the base 290, 90 plus the
    // origin 10, 20, and the window adds 30 to y: 90 + 20 + 30 = 140.
    EXPECT_EQ(Draws(g, &banner), (std::vector<std::vector<SI32>>{{2, 300, 140}}));
}
