/*
 * Exercises the event-time manager: the tables it loads, its answer to whether an event runs at a
 * given moment, and what it does when an event fires. Some tests pass a moment straight to the
 * query methods. Others set the fake local time, move the fake tick clock and call Action, or hand
 * one event to RunShotEvent. A recording subclass stands in for the world, so messages, gifts and
 * monsters end up in vectors that the tests read back. The fixture fixes the clock before a test
 * and releases it afterwards, while the text table is global and is refilled by the tests that
 * check notice texts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg8100EventTime.h"
#include "common/records/cltNameValueTable.h"
#include "common/systems/cltEventTimeManager.h"
#include "platform/Clock.h"
#include "platform/ErrorSink.h"
#include "platform/SystemTime.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/TestMainObject.h"

namespace {

using platform::SYSTEMTIME;

// The day of week is not worked out from the date. It stays 0, a Sunday, unless the caller passes
// it, so tests of weekly windows must give it. In the struct it sits between month and day, which
// is why the arguments change order here.
SYSTEMTIME At(int y, int mo, int d, int h, int mi, int s = 0, int ms = 0, int dow = 0) {
    return SYSTEMTIME{static_cast<uint16_t>(y), static_cast<uint16_t>(mo), static_cast<uint16_t>(dow),
                      static_cast<uint16_t>(d), static_cast<uint16_t>(h), static_cast<uint16_t>(mi),
                      static_cast<uint16_t>(s), static_cast<uint16_t>(ms)};
}

// Records what the step does to the world.
class RecordingEvents : public cltEventTimeManager {
public:
    // The fields stand in the order of GiveItem's parameters, because the record is filled by
    // position.
    struct Give {
        SI32 item, count, minLevel, village;
    };
    std::vector<std::string> sent;  // each message's bytes
    std::vector<Give> given;
    // One row for each creation request, read by index in the tests: 0 kind, 1 village, 2 level, 3
    // create, 4 x, 5 y, 6 map.
    std::vector<std::vector<SI32>> made;
    SI32 nextId = 0;  // 0: the creation request makes nothing

    void SendToAll(const cltMsg& msg) override {
        // The bytes are copied, header included, so they outlive the message. The body starts at
        // offset 5, which is why the tests cut or copy from there.
        sent.emplace_back(reinterpret_cast<const char*>(msg.Bytes()), msg.GetSize());
    }
    void GiveItem(SI32 item, SI32 count, SI32 minLevel, SI32 village) override {
        given.push_back({item, count, minLevel, village});
    }
    SI32 MakeMonster(SI32 kind, SI32 village, SI32 level, SI32 create, SI32 x, SI32 y, SI32 map) override {
        made.push_back({kind, village, level, create, x, y, map});
        // From a start of 1 the ids follow the rows of made: the first request gets id 1 and is
        // made[0]. A request is recorded even when it answers 0.
        return nextId ? nextId++ : 0;
    }
    bool FindGateInto(SI32 map, SI32& x, SI32& y) override {
        // Keeps the map that was asked for, then answers with one fixed gate at (40, 60), so a
        // test can put bounds on where a monster near the gate may stand.
        gateAsked = map;
        x = 40, y = 60;
        return true;
    }
    bool FindFreeTile(SI32, SI32, SI32 x, SI32 y, SI32, SI32& ox, SI32& oy) override {
        // The free tile is one step further on both axes, so a position that went through this
        // search differs from the one asked for.
        ox = x + 1, oy = y + 1;
        return true;
    }
    // a made monster stands at its creation spot
    bool DescribeMonster(SI32 id, std::string& name, SI32& x, SI32& y) override {
        // Ids are 1-based positions in made. A test that clears made must also set nextId back to
        // 1, or the new ids would point past the end and be refused here.
        if (id < 1 || id > static_cast<SI32>(made.size())) return false;
        name = "Mon" + std::to_string(id);
        x = made[id - 1][4], y = made[id - 1][5];
        return true;
    }
    SI32 gateAsked = 0;
    std::vector<UI16> SentTypes() const {
        std::vector<UI16> out;
        for (const std::string& m : sent) out.push_back(GetPacketType(reinterpret_cast<const UI8*>(m.data())));
        return out;
    }
};

class EventTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        // Throws away reports left by earlier tests, since some tests search or count the recorded
        // errors.
        platform::TakeRecordedErrors();
        platform::SetFakeClock(100000);
    }
    // The fake clock and the fake local time belong to the whole process, so without this the next
    // user of the clock would still see this test's time.
    void TearDown() override {
        platform::ClearFakeClock();
        platform::ClearFakeLocalTime();
    }
    void LoadFixtures(cltEventTimeManager& m) {
        for (const char* f : {"Period", "Week", "Shot"}) {
            const std::string bytes = testsupport::TableBytes(
                testsupport::ReadFixture(std::string("events/EventTime") + f + ".txt"));
            // The first letter picks the loader: P for Period, W for Week, and whatever is left
            // goes to the shot loader. A further file name would need its own branch.
            if (f[0] == 'P') m.LoadPeriodBuffer(bytes.data(), bytes.size());
            else if (f[0] == 'W') m.LoadWeekBuffer(bytes.data(), bytes.size());
            else m.LoadShotBuffer(bytes.data(), bytes.size());
        }
    }
    // Fills the global text table from rows of number, tab and text. Init comes first so that rows
    // of an earlier test do not remain. The notice tests supply 5482, whose text opens each notice
    // they check, together with the number of the notice itself.
    static void Texts(const char* rows) {
        const std::string bytes = testsupport::TableBytes(rows);
        g_clTextMgr.Init();
        g_clTextMgr.LoadFromMemory(bytes.data(), bytes.size(), 1);
    }
    // the client mode, whose reports the error sink records
    testsupport::TestMainObject main{PROGRAMMODE_CLIENT};
};

// Both ends are excluded. The window opens one millisecond after 2008-12-24 00:00:00.000, and its
// end minute 23:59 reaches to 23:59:59.999, which is itself outside. The case of 2009 shows that
// the year counts, so the window does not come back annually.
TEST_F(EventTimeTest, ADateWindowRunsStrictlyInsideItsWholeLastMinute) {
    cltEventTimeManager m;
    LoadFixtures(m);
    struct Case {
        SYSTEMTIME t;
        bool runs;
    } cases[] = {
        {At(2008, 12, 24, 0, 0, 0, 0), false},     {At(2008, 12, 24, 0, 0, 0, 1), true},
        {At(2008, 12, 25, 23, 59, 59, 998), true}, {At(2008, 12, 25, 23, 59, 59, 999), false},
        {At(2008, 12, 23, 12, 0), false},          {At(2009, 12, 24, 12, 0), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m.IsEventTime("ChristmasEvent", &c.t), c.runs) << c.t.wDay << " " << c.t.wHour << ":" << c.t.wMilliseconds;
    const SYSTEMTIME inside = At(2008, 12, 24, 12, 0);
    // A null name, an empty name and a null time answer false instead of failing. The name must
    // also match in case.
    EXPECT_FALSE(m.IsEventTime(nullptr, &inside));
    EXPECT_FALSE(m.IsEventTime("", &inside));
    EXPECT_FALSE(m.IsEventTime("ChristmasEvent", nullptr));
    EXPECT_FALSE(m.IsEventTime("christmasevent", &inside));
    EXPECT_FALSE(m.IsEventTime("NoSuchEvent", &inside));
}

TEST_F(EventTimeTest, WeeklyWindowsHoldOnTheirDaysAndHoursOnly) {
    cltEventTimeManager m;
    LoadFixtures(m);
    // 2008-12-27 is a Saturday, 12-28 a Sunday, 12-29 a Monday
    struct Case {
        const char* name;
        // The last argument of At is the day of week, 0 for Sunday to 6 for Saturday, and it has
        // to agree with the date written beside it.
        SYSTEMTIME t;
        bool runs;
    } cases[] = {
        {"SaturdayNight", At(2008, 12, 27, 21, 0, 0, 0, 6), true},
        {"SaturdayNight", At(2008, 12, 27, 19, 59, 0, 0, 6), false},
        {"SaturdayNight", At(2008, 12, 27, 22, 0, 0, 0, 6), false},
        {"SaturdayNight", At(2008, 12, 26, 21, 0, 0, 0, 5), false},
        {"WorkDays", At(2008, 12, 27, 10, 0, 0, 0, 6), false},
        {"WorkDays", At(2008, 12, 28, 10, 0, 0, 0, 0), false},
        {"WorkDays", At(2008, 12, 29, 10, 0, 0, 0, 1), true},
        {"WorkDays", At(2008, 12, 29, 18, 30, 0, 0, 1), false},
    };
    // SaturdayNight holds at 21:00 on Saturday but not at 19:59, not at 22:00 sharp, and not at
    // 21:00 on the Friday before. So the day and the hours must both fit.
    for (const Case& c : cases) EXPECT_EQ(m.IsEventTime(c.name, &c.t), c.runs) << c.name << " " << c.t.wDayOfWeek << " " << c.t.wHour;
    EXPECT_EQ(m.GetEvent("DaySeven"), nullptr);  // a day of week 7 is refused
}

TEST_F(EventTimeTest, TheLoaderCutsNamesReplacesRepeatedRowsAndRefusesBadOnes) {
    cltEventTimeManager m;
    LoadFixtures(m);
    const SYSTEMTIME t = At(2010, 6, 1, 12, 0);
    // a name of 48 characters is kept as its first 47
    const char* longName = "LongName_0123456789012345678901234567890123456789";
    ASSERT_EQ(std::strlen(longName), 49u);
    // Loading cuts a name but a lookup does not: the full 49 characters find nothing, while the
    // first 47 find the event. Those 47 and a terminating zero fill 48 bytes, the width of the
    // name field in the 8125 message checked further down.
    EXPECT_FALSE(m.IsEventTime(longName, &t));
    EXPECT_TRUE(m.IsEventTime(std::string(longName, 47).c_str(), &t));

    // the repeated Christmas row took exec kind, bonus and text, not its times
    const sEventTimeInfo* c = m.GetEvent("ChristmasEvent");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->siExecKind, EXEC_PERIOD_COLLECTIONITEM);
    EXPECT_EQ(c->siBonus, 7);
    EXPECT_EQ(c->siTextNumber, 900);
    EXPECT_EQ(c->stStart.wYear, 2008);
    // The 999 is what lets the window run through its last minute.
    EXPECT_EQ(c->stEnd.wMilliseconds, 999);

    EXPECT_EQ(m.GetEvent("BadMinute"), nullptr);  // a window's minute has no "any" form
    EXPECT_EQ(m.GetEvent("HugeMinute"), nullptr);  // nor one past the hour (65,535 would read as "any")
    EXPECT_EQ(m.GetEvent("Cut"), nullptr);
    // Collects the report texts once for both searches below. The tests look for single entries
    // rather than compare the whole list, because other refused rows may have left reports as
    // well.
    std::vector<std::string> refused;
    for (const auto& e : platform::TakeRecordedErrors()) refused.push_back(e.text);
    EXPECT_NE(std::find(refused.begin(), refused.end(), std::string(cltEventTimeManager::kPeriodFile) + " refused:[Cut]"),
              refused.end());
    EXPECT_NE(std::find(refused.begin(), refused.end(), std::string(cltEventTimeManager::kWeekFile) + " refused:[DaySeven]"),
              refused.end());

    // the shot file's kind and the lookups of unknown names
    EXPECT_EQ(m.GetEventKind("HourlyNotice"), EVENTTIME_KIND_SHOT);
    EXPECT_EQ(m.GetEventKind("SaturdayNight"), EVENTTIME_KIND_WINDOW);
    // An unknown event name gives kind 0, while an unknown exec name gives -1. The two lookups
    // must not be tested for failure in the same way.
    EXPECT_EQ(m.GetEventKind("Nothing"), 0);
    EXPECT_EQ(cltEventTimeManager::GetExecKind("EXEC_SHOT_MONSTER_APPEAR_RANDOM_HUNTMAP"), 10);
    // RunShotEvent does nothing for an exec kind of -1, as the "Unknown" shot shows later, so a
    // misspelt exec name leads to a silent event.
    EXPECT_EQ(cltEventTimeManager::GetExecKind("EXEC_SOMETHING"), -1);
    EXPECT_EQ(cltEventTimeManager::GetExecKind(nullptr), -1);
}

TEST_F(EventTimeTest, AFullTableFindsEveryEventByItsWholeNameAndRefusesOneMore) {
    cltEventTimeManager m;
    // For i = 25 the remainder is 2 and the name is "Event_xx25_Period". The number keeps the
    // names distinct, and with at most 22 x's they stay shorter than the 47 characters a loaded
    // name may keep.
    auto name = [](int i) {
        // long shared heads and tails, so names differ only in a few bytes anywhere
        return "Event_" + std::string(size_t(i % 23), 'x') + std::to_string(i) + "_Period";
    };
    for (int i = 0; i < cltEventTimeManager::kMaxEvents; ++i)
        ASSERT_TRUE(m.AddPeriodEvent(name(i).c_str(), 2010, 1, 1, 0, 0, 2010, 12, 28, 23, 59, 1)) << i;
    EXPECT_FALSE(m.AddPeriodEvent("OneMore", 2010, 1, 1, 0, 0, 2010, 12, 28, 23, 59, 1));
    // A name that is already present is refused as well once the table is full, even with other
    // dates. The loop below then still finds each event.
    EXPECT_FALSE(m.AddPeriodEvent(name(7).c_str(), 2011, 1, 1, 0, 0, 2011, 12, 28, 23, 59, 1));
    for (int i = 0; i < cltEventTimeManager::kMaxEvents; ++i) {
        const sEventTimeInfo* e = m.GetEvent(name(i).c_str());
        ASSERT_NE(e, nullptr) << i;
        EXPECT_EQ(std::string(e->szName), name(i));
        // One character too many and one too few must both miss. A lookup that compared only a
        // prefix, or only the length of the shorter name, would fail here.
        EXPECT_EQ(m.GetEvent((name(i) + "x").c_str()), nullptr) << i;
        EXPECT_EQ(m.GetEvent(name(i).substr(0, name(i).size() - 1).c_str()), nullptr) << i;
    }
    EXPECT_EQ(m.GetEvent("OneMore"), nullptr);
    EXPECT_EQ(m.GetEvent(""), nullptr);
}

TEST_F(EventTimeTest, UseZeroNeverHoldsUntilSetUseWhichBroadcasts8125) {
    // SetUse is called on the event, not on the manager, and its broadcast arrives at the manager
    // installed in the main object. Without this Install the message would not reach m->sent.
    auto* m = main.Install(MainManagerMember<cltEventTimeManager>(), new RecordingEvents());
    LoadFixtures(*m);
    const SYSTEMTIME t = At(2010, 6, 1, 12, 0);
    EXPECT_FALSE(m->IsEventTime("OffEvent", &t));
    // The second argument decides about the broadcast: with false the flag changes quietly, and
    // sent stays empty until the call below passes true.
    m->GetEvent("OffEvent")->SetUse(1, false);  // as the client's handler does
    EXPECT_TRUE(m->IsEventTime("OffEvent", &t));
    EXPECT_TRUE(m->sent.empty());

    m->GetEvent("OffEvent")->SetUse(0, true);
    EXPECT_FALSE(m->IsEventTime("OffEvent", &t));
    ASSERT_EQ(m->sent.size(), 1u);
    // 54 is 5 header bytes, 48 bytes of name and 1 byte for the use flag. The type 8125 goes low
    // byte first, as 189 and 31.
    std::string expected = {54, 0, static_cast<char>(8125 & 0xFF), static_cast<char>(8125 >> 8), 0};
    // "OffEvent" has 8 characters, so 40 zeros fill the field to 48. They are built by count
    // because a literal with zeros in it would end at the first one.
    expected += std::string("OffEvent") + std::string(40, '\0');
    expected += '\0';
    // the header's fifth byte is the link's; compare the size, type and body
    EXPECT_EQ(m->sent[0].size(), 54u);
    EXPECT_EQ(m->sent[0].substr(5), expected.substr(5));
    EXPECT_EQ(GetPacketType(reinterpret_cast<const UI8*>(m->sent[0].data())), GAMEMSG_RESPONSE_EVENTENABLE);
}

TEST_F(EventTimeTest, TheStartTestNeedsItsHourWhileTheEndAndStartBeforeTestsTakeAny) {
    cltEventTimeManager m;
    LoadFixtures(m);
    // EveryHour: start -1:30, end -1:45
    const SYSTEMTIME at1330 = At(2010, 1, 1, 13, 30), at1345 = At(2010, 1, 1, 13, 45), at1320 = At(2010, 1, 1, 13, 20);
    // The start row has -1 for its hour, and the start test does not take that as a match for 13,
    // although the minute fits. The end test on the next line does accept -1:45 at 13:45.
    EXPECT_FALSE(m.IsEventStartTime("EveryHour", &at1330));
    EXPECT_TRUE(m.IsEventEndTime("EveryHour", &at1345));
    EXPECT_FALSE(m.IsEventEndTime("EveryHour", &at1330));
    // 13:20 and 10 minutes reach the start minute 30, while 9 minutes only reach 13:29.
    EXPECT_TRUE(m.IsEventStartBefore("EveryHour", &at1320, 10));
    EXPECT_FALSE(m.IsEventStartBefore("EveryHour", &at1320, 9));
    EXPECT_TRUE(m.IsEventTime("EveryHour", &at1345) == false);
    EXPECT_TRUE(m.IsEventTime("EveryHour", &at1330) == false);  // strictly after the start
    // The moment is 20:00 on a Saturday, when SaturdayNight starts. With a definite hour in its
    // row the start test passes, unlike for EveryHour.
    const SYSTEMTIME at2100 = At(2008, 12, 27, 20, 0, 0, 0, 6);
    EXPECT_TRUE(m.IsEventStartTime("SaturdayNight", &at2100));
}

TEST_F(EventTimeTest, AnHourlyShotFiresOnceAtItsMinuteWhileItsWindowRuns) {
    // The notice is put together from text 5482 and text 901, so both must be loaded before Action
    // runs.
    Texts("5482\tGM\n901\tHourly\n");
    RecordingEvents m;
    LoadFixtures(m);
    // ChristmasEvent's window: 2008-12-24 00:00 .. 12-25 23:59
    auto step = [&](SYSTEMTIME t) {
        platform::SetFakeLocalTime(t);
        // Action does nothing until a second has passed since its last step. Each step therefore
        // moves the tick clock by 1000 ms as well as setting the local time, or it would be
        // skipped.
        platform::AdvanceFakeClock(1000);
        m.Action();
    };
    step(At(2008, 12, 24, 10, 29, 59));
    EXPECT_TRUE(m.sent.empty());
    step(At(2008, 12, 24, 10, 30, 0));
    // Two more steps within minute 10:30 must not repeat the notice. Firing is tied to the minute,
    // not to the step.
    step(At(2008, 12, 24, 10, 30, 1));
    step(At(2008, 12, 24, 10, 30, 59));
    ASSERT_EQ(m.sent.size(), 1u);  // ShotOnShot's condition is a shot: never
    const std::string& notice = m.sent[0];
    EXPECT_EQ(GetPacketType(reinterpret_cast<const UI8*>(notice.data())), 112);
    // After the 5 header bytes come 9 more, the first four of which are the kind, then the text.
    // Text 5482 and text 901 follow each other without a separator, and a single zero ends them.
    EXPECT_EQ(notice.substr(5 + 9), std::string("GMHourly") + '\0');
    SI32 kind = 0;
    std::memcpy(&kind, notice.data() + 5, sizeof kind);
    EXPECT_EQ(kind, 9);  // a chat notice's kind
    step(At(2008, 12, 24, 10, 31, 0));
    // The same minute in the next hour fires again, which brings the count to 2.
    step(At(2008, 12, 24, 11, 30, 0));
    EXPECT_EQ(m.sent.size(), 2u);
    step(At(2008, 12, 26, 11, 30, 0));  // the window is over
    step(At(2008, 12, 26, 12, 30, 0));
    EXPECT_EQ(m.sent.size(), 2u);

    // within a second of the last step nothing is done
    platform::SetFakeLocalTime(At(2008, 12, 24, 13, 30, 0));
    // 13:30 lies inside the window and would bring a third notice. Only the tick clock, which is
    // not moved here, holds the step back.
    m.Action();
    EXPECT_EQ(m.sent.size(), 2u);
}

TEST_F(EventTimeTest, ABonusNoticeComesOneIntervalAfterItsWindowIsFirstSeen) {
    // #time# is replaced by the window's start and end as HH:MM~HH:MM, and #bonus# by a number
    // that depends on the exec kind.
    Texts("5482\tGM\n902\tAt #time# bonus #bonus#!\n");
    RecordingEvents m;
    ASSERT_TRUE(m.AddPeriodEvent("Hunt", 2010, 1, 1, 9, 5, 2010, 1, 1, 18, 30, 1));
    ASSERT_TRUE(m.AddPeriodEvent("Collect", 2010, 1, 1, 9, 0, 2010, 1, 1, 18, 0, 1));
    sEventTimeInfo* hunt = m.GetEvent("Hunt");
    // AddPeriodEvent takes only the times and the use flag, so exec kind, bonus and text number
    // are set on the stored event before the first step.
    hunt->siExecKind = EXEC_PERIOD_HUNTEXPBONUS, hunt->siBonus = 50, hunt->siTextNumber = 902;
    sEventTimeInfo* collect = m.GetEvent("Collect");
    collect->siExecKind = EXEC_PERIOD_COLLECTIONITEM, collect->siBonus = 2, collect->siTextNumber = 902;
    platform::SetFakeLocalTime(At(2010, 1, 1, 10, 0));
    platform::AdvanceFakeClock(1000);
    // This step, at tick 101,000, is where the windows are first seen. It starts the intervals but
    // announces nothing.
    m.Action();
    EXPECT_TRUE(m.sent.empty());
    // 299,000 ms after the first sighting is one second short of the hunting interval, so nothing
    // is sent yet.
    platform::AdvanceFakeClock(299000);
    m.Action();
    EXPECT_TRUE(m.sent.empty());
    platform::AdvanceFakeClock(1000);
    m.Action();
    ASSERT_EQ(m.sent.size(), 1u);
    // A hunting bonus of 50 is shown as 150, with 100 added, while the collection bonus further
    // down is shown as the plain 2.
    EXPECT_EQ(m.sent[0].substr(5 + 9), std::string("GMAt 09:05~18:30 bonus 150!") + '\0');
    // Now 600,000 ms have passed since the first step: the second hunting interval and the first
    // collection interval end together. Hunt was added first and is sent first, so the collection
    // notice is sent[2].
    platform::AdvanceFakeClock(300000);
    m.Action();
    ASSERT_EQ(m.sent.size(), 3u);  // the collection notice's 600,000 ms came too
    EXPECT_EQ(m.sent[2].substr(5 + 9), std::string("GMAt 09:00~18:00 bonus 2!") + '\0');
}

TEST_F(EventTimeTest, TheShotsActOnTheWorld) {
    RecordingEvents m;
    // Adds an event and sets its exec kind by hand. It uses EXPECT because ASSERT returns without
    // a value, which does not compile in a lambda that returns a pointer. The times given do not
    // matter, as the tests call RunShotEvent directly.
    auto shot = [&](const char* name, SI32 exec) {
        EXPECT_TRUE(m.AddShotEvent(name, -1, -1, -1, -1, 0, 1, ""));
        sEventTimeInfo* e = m.GetEvent(name);
        e->siExecKind = static_cast<SI16>(exec);
        return e;
    };
    struct Case {
        SI16 level, village;
    } gives[] = {{10, 5}, {0, 5}, {0, 1000}, {0, 0}};
    for (const Case& c : gives) {
        // Events are found by name, so each case needs its own, such as "give10_5" for level 10
        // and village 5.
        sEventTimeInfo* e = shot(("give" + std::to_string(c.level) + "_" + std::to_string(c.village)).c_str(),
                                 EXEC_SHOT_GIVEITEM);
        e->siItemUnique = 100, e->siItemCount = 2, e->siLevel = c.level, e->siHomeVillage = c.village;
        m.RunShotEvent(*e);
        // Stops the test before back() would be called on an empty vector.
        ASSERT_FALSE(m.given.empty());
        EXPECT_EQ(m.given.back().minLevel, c.level);
        EXPECT_EQ(m.given.back().village, c.village);
    }
    EXPECT_TRUE(m.sent.empty());

    // With EXEC_NONE it is the event's name that selects the action: this one announces the end,
    // and "NewYear_FourLeaf" below hands out an item.
    sEventTimeInfo* end = shot("NewYear_KiteRaccoonEnd", EXEC_NONE);
    m.RunShotEvent(*end);
    ASSERT_EQ(m.sent.size(), 1u);
    // 37 bytes are the 5 header bytes and a body of 32.
    EXPECT_EQ(m.sent[0].size(), 37u);
    sMsgEventMonsterNotice body = {};
    std::memcpy(&body, m.sent[0].data() + 5, sizeof body);
    EXPECT_EQ(body.uiKind, EVENTNOTICE_KITERACCOON_GONE);

    sEventTimeInfo* leaf = shot("NewYear_FourLeaf", EXEC_NONE);
    m.RunShotEvent(*leaf);
    EXPECT_EQ(m.given.back().item, 2755);

    sEventTimeInfo* unknown = shot("Unknown", -1);
    // Neither a message nor a gift may be added, so the sum of both counts is compared before and
    // after.
    const size_t before = m.sent.size() + m.given.size();
    m.RunShotEvent(*unknown);
    EXPECT_EQ(m.sent.size() + m.given.size(), before);
}

// The give of the shots reaches the character manager with reason 22 and the item's own period.
TEST_F(EventTimeTest, GivenItemsCarryTheirUsagePeriod) {
    cltItemManager* items = CreateItemManager(&main, nullptr);
    ASSERT_NE(items, nullptr);
    // The 30 set here is the usage period that must come back as the days value of each gift of
    // item 2755.
    cltItem dated;
    dated.InitUseDay(2755, 30);
    cltItemMakeInfo make = {};
    cltItemConditionInfo condition = {};
    ASSERT_GT(items->AddItemInfo(0, 0, "Leaf", ITEMTYPE_SWORD, 1, &make, &condition, nullptr, "", "", 1, 0, &dated, 0,
                                 0, nullptr, false, 0),
              0);
    platform::TakeRecordedErrors();
    // Overrides GiveToChars, one level below GiveItem, so that the manager's own GiveItem runs and
    // the values it works out can be checked.
    struct Gives : cltEventTimeManager {
        std::vector<std::vector<SI32>> calls;
        void GiveToChars(SI32 item, SI32 count, SI32 mode, SI32 reason, SI32 days, SI32 level, SI32 village) override {
            calls.push_back({item, count, mode, reason, days, level, village});
        }
    } m;
    ASSERT_TRUE(m.AddShotEvent("NewYear_FourLeaf", -1, -1, -1, -1, 0, 1, ""));
    sEventTimeInfo* leaf = m.GetEvent("NewYear_FourLeaf");
    leaf->siExecKind = EXEC_NONE;
    m.RunShotEvent(*leaf);
    m.GiveItem(9999, 2, 0, 1000);  // an unknown item has no period
    m.GiveItem(2755, 1, 15, 0);
    // The columns are item, count, mode, reason, days, level and village. Without a level or
    // village the mode is 3. Village 1000 turns into mode 6 and is passed on as village 0, and a
    // minimum level of 15 gives mode 5.
    const std::vector<std::vector<SI32>> want = {
        {2755, 1, 3, 22, 30, 0, 0}, {9999, 2, 6, 22, 0, 0, 0}, {2755, 1, 5, 22, 30, 15, 0}};
    EXPECT_EQ(m.calls, want);
}

TEST_F(EventTimeTest, MonsterShotsPlaceByVillageAndTheAppearedListStopsAt11000) {
    auto* villages = main.Install(MainManagerMember<cltVillageManager>(), new cltVillageManager());
    for (SI32 v = 1; v <= 99; ++v) villages->AddVillage(v, ("V" + std::to_string(v)).c_str(), v, v, 0, 0, false, false);
    // The raccoon's kind is looked up under this name, so 321 must turn up both in the creation
    // requests and in the notice.
    CreateNameValueTable(&main)->Add("KIND_KITERACCOON", 321);
    RecordingEvents m;
    m.nextId = 1;
    ASSERT_TRUE(m.AddShotEvent("Crowd", -1, -1, -1, -1, 0, 1, ""));
    sEventTimeInfo* crowd = m.GetEvent("Crowd");
    crowd->siExecKind = EXEC_SHOT_MONSTER_APPEAR_IN_VILLAGE, crowd->siMonsterKind = 9, crowd->siCount = 200;
    m.RunShotEvent(*crowd);
    // 99 villages with 200 monsters each make 19,800 requests. The limit applies to the list of
    // appeared monsters only: creation goes on after the list is full.
    EXPECT_EQ(m.made.size(), 99u * 200u);
    EXPECT_EQ(m.GetAppearedCount(), cltEventTimeManager::kMaxAppeared);
    EXPECT_EQ(m.made.front()[1], 1);  // the village's slot as village and map
    EXPECT_EQ(m.made.front()[6], 1);
    // The event has no level set yet, so one is drawn for it. Once siLevel is 7, as below, that
    // value is used as it stands.
    EXPECT_GE(m.made.front()[2], 1);  // a level drawn 1..100
    EXPECT_LE(m.made.front()[2], 100);

    m.made.clear();
    crowd->siExecKind = EXEC_SHOT_MONSTER_APPEAR_OUT_VILLAGE, crowd->siCount = 1, crowd->siLevel = 7;
    m.RunShotEvent(*crowd);
    ASSERT_EQ(m.made.size(), 99u);
    // Outside the villages the request carries only kind and level. Village, position and map are
    // 0, even though there is one request per village.
    EXPECT_EQ(m.made[5], (std::vector<SI32>{9, 0, 7, 0, 0, 0, 0}));
    // The count is 99 and not still at the limit, so a run starts its list afresh.
    EXPECT_EQ(m.GetAppearedCount(), 99);

    m.made.clear();
    ASSERT_TRUE(m.AddShotEvent("NewYear_KiteRaccoon", -1, -1, -1, -1, 0, 1, ""));
    sEventTimeInfo* kite = m.GetEvent("NewYear_KiteRaccoon");
    kite->siExecKind = EXEC_NONE;
    m.RunShotEvent(*kite);
    ASSERT_EQ(m.made.size(), 99u);
    // Index 2 is village slot 3, which serves as both village and map. The level is 50, with no
    // draw.
    EXPECT_EQ(m.made[2], (std::vector<SI32>{321, 3, 50, 0, 29, 29, 3}));
    // All 99 raccoons share a single notice.
    ASSERT_EQ(m.sent.size(), 1u);
    // Filled inside a lambda called on the spot, so that the copy out of the byte string can still
    // end up in a const.
    const sMsgEventMonsterNotice notice = [&] {
        sMsgEventMonsterNotice n;
        std::memcpy(&n, m.sent[0].data() + 5, sizeof n);
        return n;
    }();
    EXPECT_EQ(notice.uiKind, EVENTNOTICE_KITERACCOON_APPEAR);
    EXPECT_EQ(notice.siMonsterKind, 321);

    // a random hunting map: near the first gate into it, then 8135 of kind 1
    const std::string maps = testsupport::TableBytes("<data>\nn\tname\tindex\n1\tForest\t94\n");
    // The table has a single map, so the random choice can only fall on 94.
    ASSERT_TRUE(m.LoadMapBuffer(maps.data(), maps.size()));
    m.made.clear(), m.sent.clear();
    crowd->siExecKind = EXEC_SHOT_MONSTER_APPEAR_RANDOM_HUNTMAP;
    m.RunShotEvent(*crowd);
    EXPECT_EQ(m.gateAsked, 94);
    ASSERT_EQ(m.made.size(), 1u);
    EXPECT_EQ(m.made[0][3], 500);
    EXPECT_EQ(m.made[0][6], 94);
    // The gate is at x = 40 and the free tile adds 1, so 41 to 50 leaves a random offset of 0 to
    // 9.
    EXPECT_GE(m.made[0][4], 41);
    EXPECT_LE(m.made[0][4], 50);
    ASSERT_EQ(m.sent.size(), 1u);
    sMsgEventQuestNotice q;
    std::memcpy(&q, m.sent[0].data() + 5, sizeof q);
    EXPECT_EQ(q.siNoticeKind, EVENT_QUESTNOTICE_MONSTER);
    EXPECT_EQ(q.siMapIndex, 94);
    EXPECT_EQ(q.siX, m.made[0][4]);

    // random villages: one monster beside each of `count` villages, each told by its own notice
    Texts("5482\tGM\n903\t#monstername# at #posx#,#posy#\n");
    for (SI32 textNumber : {903, 0}) {
        // Ids must start at 1 again together with the emptied made, since DescribeMonster finds a
        // monster by its position there.
        m.made.clear(), m.sent.clear(), m.nextId = 1;
        crowd->siExecKind = EXEC_SHOT_MONSTER_APPEAR_RANDOM_VILLAGE, crowd->siCount = 3;
        crowd->siTextNumber = static_cast<SI16>(textNumber);
        m.RunShotEvent(*crowd);
        ASSERT_EQ(m.made.size(), 3u);
        for (const std::vector<SI32>& made : m.made) {
            EXPECT_EQ(made[1], 0);  // village 0 on map 0, beside the village's own spot
            EXPECT_EQ(made[6], 0);
            EXPECT_EQ(made[4], made[5]);
            EXPECT_GE(made[4], 4);
        }
        // Text number 0 still makes the three monsters but tells nobody about them.
        if (textNumber == 0) {
            EXPECT_TRUE(m.sent.empty());
            continue;
        }
        ASSERT_EQ(m.SentTypes(), (std::vector<UI16>{112, 112, 112}));
        for (size_t i = 0; i < 3; ++i) {
            // Notice i must name the monster with id i + 1 and the spot where it was made, so the
            // notices follow the order of creation.
            const std::string want = "Mon" + std::to_string(i + 1) + " at " + std::to_string(m.made[i][4]) + "," +
                                     std::to_string(m.made[i][5]);
            EXPECT_EQ(m.sent[i].substr(5 + 9), "GM" + want + '\0');
        }
    }
    // a creation request that makes nothing leaves nothing to tell
    m.made.clear(), m.sent.clear(), m.nextId = 0;
    // The loop above ended with text number 0, which is silent anyway. With 903 back in place, an
    // empty sent can only come from the failed creations.
    crowd->siTextNumber = 903;
    m.RunShotEvent(*crowd);
    EXPECT_EQ(m.made.size(), 3u * 4u);  // each tried four times
    EXPECT_TRUE(m.sent.empty());
}

TEST_F(EventTimeTest, TheBodiesHoldTheirBytes) {
    sMsgEventQuestNotice q = {};
    // Values whose bytes differ make the order visible: 0x01020304 is stored as 4, 3, 2, 1, and -2
    // in 16 bits as FE FF.
    q.siKind = 0x01020304, q.siMapIndex = 94, q.siNoticeKind = 1, q.siX = 10, q.siY = -2;
    cltMsg msg(GAMEMSG_RESPONSE_QUESTNOTICE, sizeof q, &q);
    const UI8 expected[16] = {4, 3, 2, 1, 94, 0, 0, 0, 1, 0, 0, 0, 10, 0, 0xFE, 0xFF};
    // 5 header bytes and a 16-byte body: three 32-bit fields followed by two 16-bit ones.
    ASSERT_EQ(msg.GetSize(), 21);
    EXPECT_EQ(msg.GetType(), GAMEMSG_RESPONSE_QUESTNOTICE);
    EXPECT_EQ(std::memcmp(msg.Data(), expected, sizeof expected), 0);
}

TEST_F(EventTimeTest, TheHuntingMapListStopsAtIndexZeroAndSkipsEmptyNames) {
    cltEventTimeManager m;
    const std::string bytes = testsupport::TableBytes(testsupport::ReadFixture("events/EventMapInfo.txt"));
    ASSERT_TRUE(m.LoadMapBuffer(bytes.data(), bytes.size()));
    ASSERT_EQ(m.GetHuntMapCount(), 2);
    EXPECT_EQ(m.GetHuntMap(0), 94);
    EXPECT_EQ(m.GetHuntMap(1), 104);
    // A position past the end of the list answers 0, which cannot be mistaken for a map because
    // index 0 ends the table.
    EXPECT_EQ(m.GetHuntMap(2), 0);

    // Indices the map manager has no slot for are refused, not narrowed into another map.
    cltEventTimeManager cut;
    const std::string rows = testsupport::TableBytes(
        "<data>\nn\tname\tindex\n1\tA\t65536\n2\tB\t-3\n3\tC\t400\n4\tD\t65630\n5\tE\t399\n");
    // Refused rows do not make the load fail. 65536 and 65630 would become 0 and 94 if cut to 16
    // bits, -3 is negative, and 400 is one past the last slot, so only 399 is kept.
    ASSERT_TRUE(cut.LoadMapBuffer(rows.data(), rows.size()));
    ASSERT_EQ(cut.GetHuntMapCount(), 1);
    EXPECT_EQ(cut.GetHuntMap(0), 399);
    // One report for each of the four refused rows, which also means that the fixture table above
    // was read without any.
    EXPECT_EQ(platform::TakeRecordedErrors().size(), 4u);
}

}  // namespace
