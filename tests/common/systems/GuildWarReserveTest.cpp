/*
 * Exercises the guild war timetable: a grid of five fields by 48 half-hour slots in which one home
 * guild and one away guild book a war. The fixture installs a guild manager with four small
 * guilds, captures database requests as raw bytes in db, and lets the fake server core collect
 * notices and letters. Tests drive the table through Reserve, CheckReserve and Action, then
 * compare the captured bytes with the wire structs. The error sink, text manager and fake local
 * time live outside the fixture, so tests reset what they change.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "common/systems/cltGuildManager.h"
#include "common/systems/cltGuildWarReserve.h"
#include "platform/ErrorSink.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/TestMainObject.h"
#include "tests/support/FakeServerCore.h"

namespace {

class GuildWarReserveTest : public ::testing::Test {
protected:
    // The guild manager has to be installed before Guild runs, because Guild adds through the
    // guilds pointer. The zero in the Wolves' list leaves a hole at member slot 1, which the
    // letter test relies on.
    void SetUp() override {
        platform::SetErrorEcho(false);
        guilds = main.Install(MainManagerMember<cltGuildManager>(), new cltGuildManager(nullptr, PROGRAMMODE_SERVER, 17, ""));
        Guild(1, "Wolves", {11, 0, 13});
        Guild(2, "Bears", {21, 22});
        Guild(3, "Hawks", {31});
        Guild(4, "Foxes", {41});
        main.onSendDBMsg = [this](SI32, const void* p, size_t n) {
            const UI8* b = static_cast<const UI8*>(p);
            // The bytes are copied because the sender's buffer need not outlive the call.
            db.emplace_back(b, b + n);
            return true;
        };
        g_clTextMgr.Init();
        // Text 8279 is the template of the announcement and 6757 the name it is sent under; the
        // first test compares both after substitution.
        const std::string texts = testsupport::TableBytes("8279\t#hour#:#minute# #hGuild# vs #aGuild#\n6757\tGuild war\n");
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(texts.data(), texts.size(), 1));
    }
    void TearDown() override {
        g_clTextMgr.Init();
        platform::TakeRecordedErrors();
    }
    void Guild(SI32 unique, const char* name, std::initializer_list<SI32> members) {
        cltGuild g;
        g.Init();
        g.siUnique = unique;
        std::strcpy(g.szName, name);
        SI32 slot = 0;
        for (SI32 m : members) g.clMember[slot++].siPersonID = m;
        guilds->AddGuild(&g);
    }

    testsupport::TestMainObject main{PROGRAMMODE_SERVER, 0};
    testsupport::FakeServerCore core;  // the letters go through the server core
    cltGuildManager* guilds = nullptr;
    cltGuildWarReserveManager reserve;
    std::vector<std::vector<UI8>> db;
};

TEST_F(GuildWarReserveTest, AReservationIsAnnouncedStoredAndLetteredToBothGuildsHomeFirst) {
    // Slot 47 is 47 / 2 = 23 hours, and the odd remainder adds 30 minutes, hence 23:30 in the
    // notice.
    ASSERT_TRUE(reserve.Reserve(2, 47, 1, 2));
    ASSERT_EQ(core.notices.size(), 1u);
    EXPECT_EQ(core.notices[0].text, "23:30 Wolves vs Bears");
    EXPECT_EQ(core.notices[0].name, "Guild war");
    EXPECT_EQ(core.notices[0].kind, 2);
    ASSERT_TRUE(reserve.Reserve(0, 0, 3, 4));
    EXPECT_EQ(core.notices[1].text, "00:00 Hawks vs Foxes");

    ASSERT_EQ(db.size(), 2u);
    sDBRequest_GuildWar_Reserve r;
    ASSERT_EQ(db[0].size(), 24u);
    std::memcpy(&r, db[0].data(), sizeof r);
    EXPECT_EQ(+r.clHeader.uiType, DBMSG_REQUEST_GUILDWAR_RESERVE);
    EXPECT_EQ(r.siField, 2);
    EXPECT_EQ(r.siSlot, 47);
    EXPECT_EQ(r.siHomeGuild, 1);
    EXPECT_EQ(r.siAwayGuild, 2);

    // member slot by member slot, the home guild's first; empty slots get nothing
    std::vector<SI32> to;
    for (const auto& sent : core.letters) to.push_back(sent.personId);
    // Slot 0 gives 11 then 21, slot 1 is empty for the Wolves and gives 22, slot 2 gives 13 alone;
    // 31 and 41 come from the second reservation.
    EXPECT_EQ(to, (std::vector<SI32>{11, 21, 22, 13, 31, 41}));
    ASSERT_EQ(core.letters[0].bytes.size(), 40u);
    sLetterGuildWarReserve letter;
    std::memcpy(&letter, core.letters[0].bytes.data(), sizeof letter);
    EXPECT_EQ(letter.siKind, 67);
    EXPECT_EQ(letter.siSize, 40);
    EXPECT_EQ(letter.siField, 2);
    EXPECT_EQ(letter.siSlot, 47);
    EXPECT_STREQ(letter.szHomeName, "Wolves");
    EXPECT_STREQ(letter.szAwayName, "Bears");
    EXPECT_TRUE(reserve.GetUnit(2, 47)->IsReserved());
    EXPECT_TRUE(reserve.IsTaken(2, 47));
    EXPECT_FALSE(reserve.IsTaken(1, 47));
}

TEST_F(GuildWarReserveTest, BadPlacesAndUnknownGuildsAreRefused) {
    const struct {
        // Valid fields are 0 to 4 and slots 0 to 47, so 5 and 48 are the first values past the
        // end. Guild 9 was never added and 0 stands for no guild.
        SI32 field, slot, home, away;
    } cases[] = {{-1, 0, 1, 2}, {5, 0, 1, 2}, {0, -1, 1, 2}, {0, 48, 1, 2}, {0, 0, 9, 2}, {0, 0, 1, 0}};
    for (const auto& c : cases) EXPECT_FALSE(reserve.Reserve(c.field, c.slot, c.home, c.away)) << c.field << c.slot;
    EXPECT_TRUE(db.empty());
    EXPECT_TRUE(core.letters.empty());
    // A place outside the table reads as taken, so a caller testing for a free place will not pick
    // it.
    EXPECT_TRUE(reserve.IsTaken(5, 0));
}

TEST_F(GuildWarReserveTest, TheCheckCountsHomeSlotsAndTheHalfHour) {
    for (SI32 s : {0, 1, 2}) ASSERT_TRUE(reserve.Reserve(0, s, 1, 2));
    // This booking is in field 1 while the checks below ask about field 0: a guild holding a
    // half-hour is busy in the other fields too.
    ASSERT_TRUE(reserve.Reserve(1, 10, 3, 4));
    const struct {
        SI32 slot, first, second, code;
    } cases[] = {
        {20, 1, 3, 8},   // the first is home guild of three slots
        {20, 3, 1, 8},   // so is the second
        {20, 2, 3, 1},   // three away slots do not count
        {10, 3, 2, 2},   // the first holds the half-hour
        {10, 2, 4, 4},   // the second holds it
        {10, 2, 1, 8},   // the second is home guild of three slots, before the half-hour is looked at
        {48, 2, 3, 2},
        {-1, 2, 3, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reserve.CheckReserve(0, c.slot, c.first, c.second), c.code) << c.slot << " " << c.first << " " << c.second;
    // The check gives code 4 for these same arguments, and this call returns 0.
    EXPECT_EQ(reserve.ReserveOther(0, 10, 2, 4), 0);
}

TEST_F(GuildWarReserveTest, AnOutOfRangeEntryIsReportedAndSpare) {
    main.siProgramMode = PROGRAMMODE_CLIENT;  // the client shows reports
    sGuildWarReserveUnit* spare = reserve.GetUnit(5, 0);
    ASSERT_NE(spare, nullptr);
    EXPECT_EQ(spare->siHomeGuild, 0);
    EXPECT_EQ(platform::TakeRecordedErrors().size(), 1u);
    // After the reset a unit carries its own slot number again, as the lookup of slot 17 shows.
    reserve.ResetDay();
    EXPECT_EQ(reserve.GetUnit(3, 17)->siSlot, 17);
}

TEST_F(GuildWarReserveTest, StartUpAsksEveryFieldAndTheFirstHourOfANewDayClearsTheTable) {
    reserve.RequestReserveList();
    ASSERT_EQ(db.size(), 5u);
    for (SI32 f = 0; f < 5; ++f) {
        ASSERT_EQ(db[f].size(), 12u);
        sDBRequest_GuildWar_ReserveList r;
        std::memcpy(&r, db[f].data(), sizeof r);
        EXPECT_EQ(+r.clHeader.uiType, DBMSG_REQUEST_GUILDWAR_RESERVELIST);
        EXPECT_EQ(r.siField, f);
    }

    platform::SYSTEMTIME at{};
    at.wYear = 2009, at.wMonth = 3, at.wDay = 10, at.wHour = 23, at.wMinute = 40;
    platform::SetFakeLocalTime(at);
    cltGuildWarReserveManager table;
    // Slot 5 is 02:30, so neither clock time used here makes this war due, and the entry can
    // disappear only through the daily clearing.
    ASSERT_TRUE(table.Reserve(0, 5, 1, 2));
    table.Action();
    EXPECT_TRUE(table.IsTaken(0, 5));
    at.wDay = 11, at.wHour = 0, at.wMinute = 15;
    platform::SetFakeLocalTime(at);
    table.Action();
    EXPECT_FALSE(table.IsTaken(0, 5));
    // once a day
    ASSERT_TRUE(table.Reserve(0, 5, 1, 2));
    at.wMinute = 16;
    platform::SetFakeLocalTime(at);
    table.Action();
    EXPECT_TRUE(table.IsTaken(0, 5));
    // TearDown does not touch the fake time, so it is dropped here to keep it from reaching later
    // tests.
    platform::ClearFakeLocalTime();
}

}  // namespace
