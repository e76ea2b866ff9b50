/*
 * Checks the guild manager and the guild dungeons, mostly by the database requests they send. The
 * fixture copies each outgoing packet into a list; a test sets up guilds and a date, runs a step,
 * then picks packets by type and reads them back as their request structures. Two clocks matter:
 * the game date, which drives the monthly fee, the purge and the yearly ranking, and the local
 * time, which tests replace with a fixed one. The dungeon tests extend the same fixture with a map
 * table whose flags decide which maps are dungeons.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NPacket.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/DbMsg2700Guild.h"
#include "common/records/DateMoney.h"
#include "common/systems/cltGuildManager.h"
#include "common/systems/cltStrInfo.h"
#include "platform/ErrorSink.h"
#include "platform/SystemTime.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

namespace {

cltDate Date(SI32 year, SI32 month, SI32 day) {
    cltDate d;
    d.Set(year, month, day, 0, 0);
    return d;
}
// Going through a day count lets the offset cross months and years, and it may be negative.
cltDate After(const cltDate& d, SI32 days) {
    cltDate out;
    out.SetFromDays(d.GetDateVary() + days);
    return out;
}
// Seconds, milliseconds and the day of the week stay 0.
platform::SYSTEMTIME At(int y, int mo, int d, int h, int mi) {
    platform::SYSTEMTIME t{};
    t.wYear = static_cast<uint16_t>(y);
    t.wMonth = static_cast<uint16_t>(mo);
    t.wDay = static_cast<uint16_t>(d);
    t.wHour = static_cast<uint16_t>(h);
    t.wMinute = static_cast<uint16_t>(mi);
    return t;
}

// Reads a captured packet as a request structure. A wrong size fails the test, but the copy takes
// the smaller of both sizes and so stays inside both buffers. An ASSERT is not possible here,
// because the function returns a value.
template <class T>
T As(const std::vector<UI8>& bytes) {
    T out;
    EXPECT_EQ(bytes.size(), sizeof out);
    std::memcpy(static_cast<void*>(&out), bytes.data(), std::min(bytes.size(), sizeof out));
    return out;
}

// Members take the first slots with person ids from 100 up, and their number is not checked
// against the level. The name copy leaves the last byte as Init set it.
cltGuild MakeGuild(SI32 unique, const char* name, SI32 village, SI32 members) {
    cltGuild g;
    g.Init();
    g.siUnique = unique;
    std::strncpy(g.szName, name, sizeof g.szName - 1);
    g.siVillageUnique = village;
    g.siLevel = 10;
    for (SI32 i = 0; i < members; ++i) g.clMember[i].siPersonID = 100 + i;
    return g;
}

class GuildTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        guilds = main.Install(MainManagerMember<cltGuildManager>(), new cltGuildManager(nullptr, PROGRAMMODE_SERVER, 17, ""));
        // The bytes are copied because the packet belongs to the caller. Tests often clear db but
        // not sessions, so the two lists share indexes only until the first clear; the newest
        // entry of sessions still belongs to the newest packet.
        main.onSendDBMsg = [this](SI32 session, const void* p, size_t n) {
            const UI8* b = static_cast<const UI8*>(p);
            db.emplace_back(b, b + n);
            sessions.push_back(session);
            return true;
        };
    }
    // The fake local time is global and would otherwise carry over into the next test.
    void TearDown() override { platform::ClearFakeLocalTime(); }
    std::vector<std::vector<UI8>> Sent(UI16 type) const {
        std::vector<std::vector<UI8>> out;
        for (const auto& m : db) {
            UI16 t = 0;
            // The message type is two bytes at offset 3 of the packet. A packet too short to hold
            // it counts as type 0.
            if (m.size() >= 5) std::memcpy(&t, m.data() + 3, 2);
            if (t == type) out.push_back(m);
        }
        return out;
    }
    // A guild structure in the village with the fee rate.
    void Unit(SI32 village, SI32 rate) {
        ASSERT_EQ(guilds->MakeUnit(village), 1);
        // The fee rate sits in the unit's raw kind bytes at offset 8, so it is copied in as bytes.
        std::memcpy(guilds->GetStrUnit(village)->uiKindPart.uiBytes + 8, &rate, sizeof rate);
    }
    // The game date is handed over in its packed form, and the flag lets the step do its work;
    // with false it sends nothing.
    void Day(const cltDate& today) {
        main.uiGameDate = today.GetWord();
        guilds->MonthlyStep(true);
    }

    testsupport::TestMainObject main{PROGRAMMODE_SERVER, 0};
    cltGuildManager* guilds = nullptr;
    std::vector<std::vector<UI8>> db;
    std::vector<SI32> sessions;
};

TEST(GuildRecordTest, MemberLimitFollowsTheLevelUpToThirtyTwo) {
    // The limits fit 8 + (level - 1) / 3 in whole numbers: level 4 gives 9 and level 73 gives 8 +
    // 24 = 32. Level 76 would give 33 and is held at 32. Levels of 0 and below allow nobody.
    const struct {
        SI32 level, limit;
    } cases[] = {{0, 0}, {-1, 0}, {1, 8}, {2, 8}, {3, 8}, {4, 9}, {73, 32}, {76, 32}, {100, 32}};
    for (const auto& c : cases) {
        cltGuild g;
        g.Init();
        g.siLevel = c.level;
        EXPECT_EQ(g.GetMaxMemberCount(), c.limit) << c.level;
    }
}

TEST(GuildRecordTest, MembersAndTheDeputyCountOnlyFilledSlots) {
    cltGuild g = MakeGuild(1, "A", 1, 0);
    // Filled slots need not be next to each other, and a negative person id counts as empty just
    // like 0.
    g.clMember[3].siPersonID = 7;
    g.clMember[9].siPersonID = -2;
    g.clMember[9].uiGrade = GUILD_GRADE_DEPUTY;  // an empty slot's grade does not count
    EXPECT_EQ(g.GetMemberCount(), 1);
    EXPECT_FALSE(g.HasDeputy());
    g.clMember[3].uiGrade = GUILD_GRADE_DEPUTY;
    EXPECT_TRUE(g.HasDeputy());
}

TEST_F(GuildTest, LookupsFindTheFirstRecordOfAUnique) {
    // An unknown guild has an empty name rather than a null one, so callers can print it, while
    // GetGuild answers null.
    EXPECT_STREQ(guilds->GetGuildName(0), "");
    EXPECT_STREQ(guilds->GetGuildName(5), "");
    EXPECT_EQ(guilds->GetGuild(0), nullptr);
    EXPECT_EQ(guilds->FindGuildByName(nullptr), nullptr);
    const cltGuild first = MakeGuild(5, "First", 1, 1);
    const cltGuild second = MakeGuild(5, "Second", 1, 1);
    ASSERT_TRUE(guilds->AddGuild(&first));
    ASSERT_TRUE(guilds->AddGuild(&second));  // a second record of one unique is taken as it comes
    EXPECT_STREQ(guilds->GetGuildName(5), "First");
    EXPECT_EQ(guilds->FindGuildByName("Second"), guilds->Record(1));
    // Deleting frees the first record of that unique and no more, so the second record becomes the
    // one that is found.
    ASSERT_TRUE(guilds->DeleteGuild(5));
    EXPECT_STREQ(guilds->GetGuildName(5), "Second");
    // The record is emptied in place and the others do not move up.
    EXPECT_EQ(guilds->Record(0)->siUnique, 0);
    EXPECT_FALSE(guilds->DeleteGuild(0));
    // the freed record is the next one filled
    const cltGuild third = MakeGuild(6, "Third", 1, 1);
    ASSERT_TRUE(guilds->AddGuild(&third));
    EXPECT_EQ(guilds->GetGuild(6), guilds->Record(0));
}

TEST_F(GuildTest, AFullTableRefusesAnotherGuild) {
    for (SI32 i = 1; i <= cltGuildManager::kGuilds; ++i) {
        const cltGuild g = MakeGuild(i, "G", 1, 1);
        ASSERT_TRUE(guilds->AddGuild(&g));
    }
    const cltGuild extra = MakeGuild(999, "Extra", 1, 1);
    EXPECT_FALSE(guilds->AddGuild(&extra));
    EXPECT_EQ(guilds->GetGuild(999), nullptr);
    const cltGuild none = MakeGuild(0, "None", 1, 1);
    // A slot is freed first, so the refusal below is due to the unique 0 and not to a full table.
    guilds->DeleteGuild(1);
    EXPECT_FALSE(guilds->AddGuild(&none));
}

TEST_F(GuildTest, AFeeIsAskedThirtyDaysFromTheFeeDateEitherWay) {
    Unit(1, 10);
    const cltDate today = Date(5, 6, 15);
    const struct {
        SI32 offset;
        bool asked;
    } cases[] = {{-29, false}, {29, false}, {-30, true}, {30, true}, {-45, true}};
    for (const auto& c : cases) {
        // The guild of the previous case goes first, since a second record of the same unique
        // would be hidden behind it. On the first pass there is nothing to delete, which does no
        // harm.
        guilds->DeleteGuild(3);
        cltGuild g = MakeGuild(3, "Fee", 1, 4);
        g.siFeeDate = static_cast<SI32>(After(today, c.offset).GetWord());
        guilds->AddGuild(&g);
        // Cleared after the guild is set up, so the count covers what the step itself sends.
        db.clear();
        Day(today);
        const auto sent = Sent(DBMSG_REQUEST_GUILD_MONTHLYFEE);
        ASSERT_EQ(sent.size(), c.asked ? 1u : 0u) << c.offset;
        if (!c.asked) continue;
        const auto r = As<sDBRequest_Guild_MonthlyFee>(sent[0]);
        // The unary plus yields a plain value, so the macro does not bind a reference to the
        // packet field itself.
        EXPECT_EQ(+r.clHeader.uiSize, 32);
        EXPECT_EQ(r.siGuildUnique, 3);
        EXPECT_EQ(r.siFee, 10800);  // 10 per mille of a million, and 4 x 4 / 2 x 100
        EXPECT_EQ(r.siDate, static_cast<SI32>(today.GetWord()));
    }
}

TEST_F(GuildTest, TheFeeTakesTheRateTheCountAndTheMembers) {
    Unit(1, 0);   // below 10 counts as 10
    Unit(2, 25);
    const cltDate today = Date(5, 6, 15);
    const SI32 old = static_cast<SI32>(After(today, -60).GetWord());
    cltGuild empty = MakeGuild(1, "Empty", 1, 0);
    empty.siFeeDate = old;
    cltGuild counted = MakeGuild(2, "Counted", 2, 2);
    counted.siFeeDate = old;
    // A fee count of 2 multiplies the rate part by 2 + 1. With rate 25 that is 25,000 x 3 =
    // 75,000, and two members add 2 x 2 / 2 x 100 = 200.
    counted.siFeeCount = 2;
    cltGuild homeless = MakeGuild(3, "Homeless", 3, 2);  // village 3 has no guild structure
    homeless.siFeeDate = old;
    for (const cltGuild* g : {&empty, &counted, &homeless}) guilds->AddGuild(g);
    Day(today);
    const auto sent = Sent(DBMSG_REQUEST_GUILD_MONTHLYFEE);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(As<sDBRequest_Guild_MonthlyFee>(sent[0]).siFee, 10000 + 0);  // one member: 1 / 2 x 100 = 0
    EXPECT_EQ(As<sDBRequest_Guild_MonthlyFee>(sent[1]).siFee, 25000 * 3 + 200);
    db.clear();
    guilds->MonthlyStep(false);
    EXPECT_TRUE(db.empty());
}

TEST_F(GuildTest, TheFirstDayPurgesIdleGuildsWhenTheSwitchIsOn) {
    // The game date decides whether the purge runs, while the time inside the request comes from
    // this local clock.
    platform::SetFakeLocalTime(At(2009, 3, 10, 8, 45));
    Day(Date(5, 6, 1));
    EXPECT_TRUE(Sent(DBMSG_REQUEST_GUILD_DESTROYIDLE).empty());
    main.SetCountrySwitch(Switch_Guild_DestroyOverMOnth, true);
    // With the switch on, the second day of the month still sends nothing.
    Day(Date(5, 6, 2));
    EXPECT_TRUE(Sent(DBMSG_REQUEST_GUILD_DESTROYIDLE).empty());
    Day(Date(5, 6, 1));
    const auto sent = Sent(DBMSG_REQUEST_GUILD_DESTROYIDLE);
    ASSERT_EQ(sent.size(), 1u);
    const auto r = As<sDBRequest_Guild_DestroyIdle>(sent[0]);
    EXPECT_EQ(+r.clHeader.uiSize, 22);
    // The request carries the local time 30 days back: 10 March less 10 days is 28 February, and
    // 20 more give 8 February, with hour and minute kept.
    EXPECT_EQ(r.clTime.wYear, 2009);
    EXPECT_EQ(r.clTime.wMonth, 2);
    EXPECT_EQ(r.clTime.wDay, 8);
    EXPECT_EQ(r.clTime.wHour, 8);
    EXPECT_EQ(r.clTime.wMinute, 45);
}

TEST_F(GuildTest, TheNewYearAsksLastYearsRankingWithItsRewardAndLogsIt) {
    testsupport::TempGameFolder dir;
    // The log writes into config, so the folder is made before the step runs.
    dir.MakeDir("config");
    main.Install(MainManagerMember<cltLog>(), new cltLog());
    guilds->siYearBestScore = 77;
    // The first day of another month must leave the ranking and the best score alone.
    Day(Date(6, 2, 1));
    EXPECT_TRUE(Sent(DBMSG_REQUEST_YEARRANKING).empty());
    EXPECT_EQ(guilds->siYearBestScore, 77);
    Day(Date(6, 1, 1));
    EXPECT_EQ(guilds->siYearBestScore, 0);
    const auto sent = Sent(DBMSG_REQUEST_YEARRANKING);
    ASSERT_EQ(sent.size(), 1u);
    // This request goes out on session 4.
    EXPECT_EQ(sessions.back(), 4);
    const auto r = As<sDBRequest_YearRanking>(sent[0]);
    EXPECT_EQ(+r.clHeader.uiSize, 16);
    EXPECT_EQ(r.siZero, 0);
    EXPECT_EQ(r.siOne, 1);
    // The game date is in year 6, and the ranking asked for is that of the year just ended, 5. The
    // best score is set to 0 in the same step, ready for the new year.
    EXPECT_EQ(r.uiYear, 5);
    EXPECT_EQ(r.uiReward, 1);
    EXPECT_EQ(r.siValue, 1);
    EXPECT_NE(dir.Read("config/GuildRank").find("Request_YearRanking = 6-1-1"), std::string::npos);
}

TEST_F(GuildTest, TheLowerLayersReadTheStatusTheLeaderAndTheYearsRecord) {
    cltGuild g = MakeGuild(8, "Bears", 1, 2);
    std::strcpy(g.clMember[0].szName, "Master");
    for (SI32 i = 0; i < 6; ++i) g.clStatus.siAbility[i] = i + 1;
    g.clStatus.siUnused = 50;
    guilds->AddGuild(&g);
    // Lower layers reach the manager through this interface, which works because the fixture
    // installed the manager in the main object.
    cltGuildQueries& q = MainService<cltGuildQueries>();
    SI32 status[GUILD_STATUS_VALUES] = {};
    ASSERT_TRUE(q.GetGuildStatus(8, status));
    EXPECT_EQ(status[0], 1);
    EXPECT_EQ(status[5], 6);
    // A guild that does not exist makes the query fail instead of returning zeros.
    EXPECT_FALSE(q.GetGuildStatus(9, status));
    char leader[MAX_GUILD_LEADER_NAME] = {};
    ASSERT_TRUE(q.FindGuildLeaderName(8, "Bears", leader));
    EXPECT_STREQ(leader, "Master");
    EXPECT_FALSE(q.FindGuildLeaderName(9, "Bears", leader));
    q.SetGuildRecord(3, 1234);
    // The record and siYearBestScore show the same value, so writing through the interface changes
    // the score that the new year sets back to 0.
    EXPECT_EQ(q.GetGuildRecord(3), 1234);
    EXPECT_EQ(guilds->siYearBestScore, 1234);
}

// The guild dungeons: maps 10, 20, ... have the flag.
class GuildDungeonTest : public GuildTest {
protected:
    void SetUp() override {
        GuildTest::SetUp();
        maps = std::make_unique<cltMapManager>(PROGRAMMODE_SERVER, 0, nullptr);
        // This flags 39 maps, 10 to 390, more than the table has entries, so the cut after thirty
        // can be seen.
        for (SI32 m = 10; m < 400; m += 10) {
            sMapInfoColumns c{};
            c.siGuildDungeon = 1;
            maps->SetMapInfo(m, c);
        }
        // The map flags are set before the dungeon manager is built from them. The maps are
        // declared first and so outlive the manager, which holds a plain pointer to them.
        dungeons = std::make_unique<cltGuildDungeonMgr>(maps.get());
    }
    std::unique_ptr<cltMapManager> maps;
    std::unique_ptr<cltGuildDungeonMgr> dungeons;
};

TEST_F(GuildDungeonTest, TheFirstThirtyFlaggedMapsAreTheEntries) {
    // Entry 0 is map 10 and entry 29 is map 300.
    for (SI32 i = 0; i < MAX_GUILDDUNGEON_NUM; ++i) EXPECT_EQ(dungeons->Entry(i).siMapIndex, 10 * (i + 1));
    // The arguments are map, owning guild, experience and money. With owner 0 the 100 experience
    // is ignored and 5 stays; with owner 7 it becomes 105.
    dungeons->SetStatus(20, 0, 5, 6);
    dungeons->AddExp(20, 100);  // no owner: nothing gathers
    EXPECT_EQ(dungeons->GetExp(20), 5);
    dungeons->SetStatus(20, 7, 5, 6);
    dungeons->AddExp(20, 100);
    // The sum does not fit 32 bits, so money has to be carried in 64 bits all the way.
    dungeons->AddMoney(20, 1000000000000LL);
    EXPECT_EQ(dungeons->GetExp(20), 105);
    EXPECT_EQ(dungeons->GetMoney(20), 1000000000006LL);
    EXPECT_EQ(dungeons->GetMapOfGuild(7), 20);
    EXPECT_EQ(dungeons->GetMapOfGuild(8), 0);
    // Map 310 has the flag but comes 31st, so setting its status does nothing and reading it gives
    // 0.
    dungeons->SetStatus(310, 7, 1, 1);  // not an entry
    EXPECT_EQ(dungeons->GetExp(310), 0);
}

TEST_F(GuildDungeonTest, TheMinuteSaveRunsOnlyInTheServer) {
    // Ten in the morning keeps the midnight settlement, which saves as well, out of this test.
    platform::SetFakeLocalTime(At(2009, 3, 2, 10, 0));
    dungeons->SetStatus(30, 4, 9, 99);
    // More than 60,000 ms must have passed: 60,000 is not enough and 60,001 is. Later 120,001 is
    // again exactly 60,000 after the last save and sends nothing.
    main.CurrentClock = 60000;
    dungeons->Action();
    EXPECT_TRUE(Sent(DBMSG_REQUEST_GUILDDUNGEON_SAVESTATUS).empty());
    main.CurrentClock = 60001;
    dungeons->Action();
    const auto sent = Sent(DBMSG_REQUEST_GUILDDUNGEON_SAVESTATUS);
    // All entries are saved, owned or not, in table order, so index 2 is map 30.
    ASSERT_EQ(sent.size(), 30u);
    const auto r = As<sDBRequest_GuildDungeon_SaveStatus>(sent[2]);
    EXPECT_EQ(r.siMapIndex, 30);
    EXPECT_EQ(r.siExp, 9);
    EXPECT_EQ(r.siMoney, 99);
    db.clear();
    main.CurrentClock = 120001;
    dungeons->Action();
    EXPECT_TRUE(db.empty());
    // In client mode even a long wait saves nothing.
    main.siProgramMode = PROGRAMMODE_CLIENT;
    main.CurrentClock = 500000;
    dungeons->Action();
    EXPECT_TRUE(db.empty());
}

TEST_F(GuildDungeonTest, TheSettlementRunsOnceAtMidnightOfItsFiveDays) {
    main.siProgramMode = PROGRAMMODE_CLIENT;  // no minute saves in the way
    const struct {
        SI32 day, hour, minute;
        // The second case repeats the first within the same minute and must not settle again. Day
        // 7 fails at 0:01 and at 1:00, so hour and minute both have to be 0, and days 2 and 26 are
        // no settlement days at all.
        bool settles;
    } cases[] = {{1, 0, 0, true}, {1, 0, 0, false}, {2, 0, 0, false}, {7, 0, 1, false},
                 {7, 1, 0, false}, {7, 0, 0, true}, {25, 0, 0, true}, {26, 0, 0, false}};
    for (const auto& c : cases) {
        platform::SetFakeLocalTime(At(2009, 3, c.day, c.hour, c.minute));
        db.clear();
        dungeons->Action();
        const auto sent = Sent(DBMSG_REQUEST_GUILDDUNGEON_SETTLE);
        ASSERT_EQ(sent.size(), c.settles ? 1u : 0u) << c.day << " " << c.hour << ":" << c.minute;
        if (!c.settles) continue;
        // The client mode rules out the minute save, so these thirty come from the settlement
        // itself.
        EXPECT_EQ(Sent(DBMSG_REQUEST_GUILDDUNGEON_SAVESTATUS).size(), 30u);  // saved first
        const auto r = As<sDBRequest_GuildDungeon_Settle>(sent[0]);
        EXPECT_FLOAT_EQ(r.fRate1, 0.03f);
        EXPECT_FLOAT_EQ(r.fRate2, 0.03f);
    }
    // Settle is called directly here, without the date check. The packets pile up over both
    // passes, so the last one is read. These two areas use a rate a hundred times smaller than the
    // 0.03 above.
    for (UI32 area : {64u, 128u}) {
        main.uiServiceArea = area;
        dungeons->Settle();
        EXPECT_FLOAT_EQ(As<sDBRequest_GuildDungeon_Settle>(Sent(DBMSG_REQUEST_GUILDDUNGEON_SETTLE).back()).fRate1,
                        0.0003f);
    }
}

TEST_F(GuildDungeonTest, AMapTakesFortyNineApplicantsNotFifty) {
    for (SI32 i = 1; i <= 49; ++i) {
        cltGuild g = MakeGuild(i, "G", 1, 1);
        // A guild applies by naming the map in its own record, and CanApply counts the guilds that
        // name it.
        g.siDungeonMap = 40;
        guilds->AddGuild(&g);
    }
    // With 49 guilds on the map one more may still apply; the fiftieth closes it. Map 50, which no
    // guild names, stays open.
    EXPECT_TRUE(dungeons->CanApply(40));
    cltGuild g = MakeGuild(50, "G", 1, 1);
    g.siDungeonMap = 40;
    guilds->AddGuild(&g);
    EXPECT_FALSE(dungeons->CanApply(40));
    EXPECT_TRUE(dungeons->CanApply(50));
    // Loading asks the database once for each of the thirty entries.
    dungeons->LoadFromDB();
    EXPECT_EQ(Sent(DBMSG_REQUEST_GUILDDUNGEON_LOADSTATUS).size(), 30u);
}

}  // namespace
