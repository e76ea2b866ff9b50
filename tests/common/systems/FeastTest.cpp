/*
 * Checks the manager of party halls and village feasts against a fake world that supplies time,
 * guests and health and records what the manager does. The fixture registers that world globally
 * for the length of a test. Tests store reservations by hall and hour, or fill in a feast, and
 * then call a hall step directly or set world.now and call Action. At a full hour the hall step
 * hands out the gifts of the hour that ended and sets up the decoration of the hour that begins,
 * so which hour a test reserves decides what it sees.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "NLib/NPacket.h"
#include "common/protocol/DbMsg2400Feast.h"
#include "common/systems/cltFeastManager.h"
#include "common/systems/cltStrInfo.h"
#include "platform/SystemTime.h"

namespace {

using platform::SYSTEMTIME;
using Bytes = std::vector<UI8>;

// Leaves the day of week, the seconds and the milliseconds at 0.
SYSTEMTIME At(int y, int mo, int d, int h, int mi) {
    return SYSTEMTIME{static_cast<uint16_t>(y), static_cast<uint16_t>(mo), 0, static_cast<uint16_t>(d),
                      static_cast<uint16_t>(h), static_cast<uint16_t>(mi), 0, 0};
}

class FeastWorld : public cltFeastWorld {
public:
    struct Given {
        SI32 who, unique, count, reason;
        // Lets whole vectors of gifts be compared with EXPECT_EQ, order included.
        bool operator==(const Given&) const = default;
    };
    struct Made {
        SI32 kind, x, y, map;
    };
    SYSTEMTIME now = At(2008, 5, 10, 12, 30);
    // With this off, Action does no hall work. The feast tests use that to keep hall packets and
    // hall logs out of what they check.
    bool hallSwitch = true;
    // Guests by map number. The halls 0 to 4 are the maps 335 to 339.
    std::map<SI32, std::vector<SI32>> onMap;
    std::map<SI32, cltHealthInfo> health;
    std::map<SI32, SI32> level;
    std::vector<Given> given;
    std::vector<SI32> warped, removedMaps, refreshed;
    std::vector<Made> made;
    std::vector<SI32> makeAnswers;  // the ids the decoration attempts answer, in order (then 0)
    std::vector<Bytes> db;
    std::vector<std::string> logs;

    SYSTEMTIME Now() override { return now; }
    bool PartyHallSwitch() override { return hallSwitch; }
    UI32 frame = 1;
    SI32 gameDate[3] = {};
    struct Notice {
        std::string text, title;
        SI32 selector;
    };
    std::vector<Notice> notices;
    UI32 Frame() override { return frame; }
    void GameDate(SI32& y, SI32& m, SI32& d) override {
        y = gameDate[0];
        m = gameDate[1];
        d = gameDate[2];
    }
    const char* VillageName(SI32) override { return "Town"; }
    void QueueNotice(const char* text, const char* title, SI32 selector) override {
        notices.push_back({text, title, selector});
    }
    // A map that no test has filled gets an empty list from operator[], so it counts as a hall
    // without guests.
    std::vector<SI32> PersonsOnMap(SI32 map) override { return onMap[map]; }
    SI32 GiveRandItem(SI32 who, SI32 unique, SI32 count, SI32 reason) override {
        given.push_back({who, unique, count, reason});
        return 1;
    }
    void WarpOut(SI32 who) override { warped.push_back(who); }
    void RemoveHallChars(SI32 map) override { removedMaps.push_back(map); }
    SI32 MakeDecoration(SI32 kind, SI32 x, SI32 y, SI32 map) override {
        made.push_back({kind, x, y, map});
        // The answer is chosen by how many attempts made holds. A test must clear made before it
        // sets new answers, or they would be read from the middle.
        const size_t i = made.size() - 1;
        return i < makeAnswers.size() ? makeAnswers[i] : 0;
    }
    // The manager changes the health through this pointer, and tests read the result from the same
    // map entry. The count check keeps an unknown guest from being created by operator[].
    cltHealthInfo* Health(SI32 who) override { return health.count(who) ? &health[who] : nullptr; }
    // Shifted by 100 so that a guest's number and the person id cannot be confused: guest 5 must
    // appear as 105 in the packets.
    SI32 PersonId(SI32 who) override { return who + 100; }
    SI32 OrganLimit(SI32 who) override { return level[who]; }
    void Refresh(SI32 who) override { refreshed.push_back(who); }
    void SendDB(const void* packet, size_t size) override {
        const UI8* p = static_cast<const UI8*>(packet);
        // Keeps a copy, since the packet need not outlive the call.
        db.emplace_back(p, p + size);
    }
    void Log(const char*, const char* line) override { logs.push_back(line); }
    SI32 Rand() override { return 4; }  // every retry lands at (x + 1, y + 1)

    std::vector<Bytes> DbOfType(UI16 type) const {
        std::vector<Bytes> out;
        for (const Bytes& b : db) {
            sPacketHeader h;
            // The header is copied out because a byte vector gives no guarantee of the header's
            // alignment.
            std::memcpy(&h, b.data(), sizeof h);
            if (h.uiType == type) out.push_back(b);
        }
        return out;
    }
};

class FeastTest : public ::testing::Test {
protected:
    // The manager reaches the world through this global pointer. It is reset in TearDown, before
    // the fixture's own world is destroyed.
    void SetUp() override { cltFeastWorld::Set(&world); }
    void TearDown() override { cltFeastWorld::Set(nullptr); }

    // Changes the slot of one hall and hour, starting from what it already holds, and writes it
    // back. Gifts that are not passed stay as they were.
    void Reserve(SI32 hall, SI32 hour, SI32 host, SI32 decoration,
                 std::initializer_list<sPartyHallReservation::sGift> gifts = {}) {
        sPartyHallReservation r = feast.GetReservation(hall, hour);
        r.siHostPersonID = host;
        r.siDecorationKind = static_cast<SI16>(decoration);
        SI32 i = 0;
        for (const auto& g : gifts) r.clGift[i++] = g;
        r.clEntry[3] = {77, 9};
        feast.SetReservation(hall, hour, r);
    }

    FeastWorld world;
    cltFeastManager feast{nullptr, 1, 14, ""};
};

TEST_F(FeastTest, TheHostsGiftsGoRoundTheGuestsOfTheHourThatEnded) {
    using G = FeastWorld::Given;
    struct Case {
        std::vector<SI32> guests;
        std::vector<sPartyHallReservation::sGift> gifts;
        std::vector<G> expected;
    };
    const Case cases[] = {
        // shares of 3, then the last item as a share of 1 to the first guest again
        {{1, 2, 3}, {{500, 10}}, {{1, 500, 3, 34}, {2, 500, 3, 34}, {3, 500, 3, 34}, {1, 500, 1, 34}}},
        // fewer items than guests: one each to the first two
        {{1, 2, 3, 4, 5}, {{500, 2}}, {{1, 500, 1, 34}, {2, 500, 1, 34}}},
        // the next gift goes on with the next guest; a gift with nothing ends the giving
        {{7, 8}, {{500, 3}, {600, 2}, {0, 5}}, {{7, 500, 1, 34}, {8, 500, 1, 34}, {7, 500, 1, 34}, {8, 600, 1, 34}, {7, 600, 1, 34}}},
        // nobody in the hall: nothing is given
        {{}, {{500, 10}}, {}},
    };
    for (const Case& c : cases) {
        world.given.clear();
        // Map 337 is hall 2, the hall whose reservation is stored below.
        world.onMap[337] = c.guests;
        sPartyHallReservation r = {};
        r.siHostPersonID = 42;
        for (size_t i = 0; i < c.gifts.size(); ++i) r.clGift[i] = c.gifts[i];
        r.clEntry[0] = {1, 1};
        // The reservation is for hour 13 and the step runs at 14:00, because gifts are given out
        // when their hour is over.
        feast.SetReservation(2, 13, r);
        feast.HallHourStep(At(2008, 5, 10, 14, 0));
        EXPECT_EQ(world.given, c.expected) << c.guests.size();
        const sPartyHallReservation after = feast.GetReservation(2, 13);
        // The host stays on record while gifts and entries are emptied, so going over the same
        // hour again would find nothing left to give.
        EXPECT_EQ(after.siHostPersonID, 42);
        EXPECT_EQ(after.clGift[0].siCount, 0);
        EXPECT_EQ(after.clEntry[0].siUnique, 0) << "the gift part is cleared";
    }
}

TEST_F(FeastTest, TheHourStepRunsOnceAtMinuteZeroHoweverOftenCalled) {
    world.onMap[335] = {4, 9};
    world.onMap[339] = {11};
    // Two items for the two guests of hall 0 make one gift each, so a step that ran more than once
    // could show up as more than two records.
    Reserve(0, 13, 42, 0, {{500, 2}});
    world.now = At(2008, 5, 10, 14, 0);
    for (int i = 0; i < 3; ++i) feast.Action();
    EXPECT_EQ(world.given.size(), 2u);
    EXPECT_EQ(world.warped, (std::vector<SI32>{4, 9, 11})) << "every guest goes out";
    // All five halls are emptied of their characters, including those without guests.
    EXPECT_EQ(world.removedMaps, (std::vector<SI32>{335, 336, 337, 338, 339}));
    ASSERT_EQ(world.DbOfType(DBMSG_REQUEST_PARTYHALL_RESERVELIST).size(), 1u);
    EXPECT_EQ(world.logs.front(), "pclserver->sTime.wMinute : 0");
    // other minutes log themselves and do nothing else
    world.now.wMinute = 1;
    feast.Action();
    EXPECT_EQ(world.logs.back(), "pclserver->sTime.wMinute : 1");
    // Still the three guests from the full hour: minute 1 warps nobody, although they are still
    // listed on their maps.
    EXPECT_EQ(world.warped.size(), 3u);
    // the switch off: no hall work at all
    world.hallSwitch = false;
    // A new full hour, at which the hall step would be due. Only the switch can be what prevents
    // it, and not even the minute is logged.
    world.now = At(2008, 5, 10, 15, 0);
    const size_t logs = world.logs.size();
    feast.Action();
    EXPECT_EQ(world.logs.size(), logs);
}

TEST_F(FeastTest, TheReservationListIsAskedForAnHourBack) {
    struct Case {
        SYSTEMTIME now, asked;
    };
    const Case cases[] = {
        {At(2008, 5, 10, 14, 0), At(2008, 5, 10, 13, 0)},
        {At(2009, 1, 1, 0, 0), At(2008, 12, 31, 23, 0)},
    };
    // The second case steps back over midnight, month and year at once: 2009-01-01 00:00 asks for
    // 2008-12-31 23:00.
    for (const Case& c : cases) {
        world.db.clear();
        feast.HallHourStep(c.now);
        const auto sent = world.DbOfType(DBMSG_REQUEST_PARTYHALL_RESERVELIST);
        ASSERT_EQ(sent.size(), 1u);
        // 6 bytes of header and eight 16-bit time fields of 16 bytes.
        ASSERT_EQ(sent[0].size(), 22u);
        // header: size 22, type 2430; one byte; the time at 6 as eight 16-bit fields
        const UI8 head[] = {22, 0, 0, 0x7e, 0x09, 0};
        EXPECT_EQ(std::memcmp(sent[0].data(), head, sizeof head), 0);
        SYSTEMTIME t;
        std::memcpy(&t, sent[0].data() + 6, sizeof t);
        EXPECT_EQ(t.wYear, c.asked.wYear);
        EXPECT_EQ(t.wMonth, c.asked.wMonth);
        EXPECT_EQ(t.wDay, c.asked.wDay);
        EXPECT_EQ(t.wHour, c.asked.wHour);
    }
}

TEST_F(FeastTest, AFailedDecorationIsTriedAgainUpToFiveTimesEachLogged) {
    struct Case {
        std::vector<SI32> answers;
        size_t attempts;
        SI32 id;
    };
    // 0 and -1 both count as failure. Without an answer in the list each attempt gets 0, so the
    // first try and five retries make 6.
    const Case cases[] = {
        {{9001}, 1, 9001},
        {{0, -1, 9002}, 3, 9002},
        {{}, 6, 0},  // never placed: the hall stays bare
    };
    for (const Case& c : cases) {
        world.made.clear();
        world.logs.clear();
        world.makeAnswers = c.answers;
        // Unlike the gifts, the decoration is taken from the hour that begins, so the reservation
        // is for 14 and the step runs at 14:00.
        Reserve(1, 14, 42, 321);
        feast.HallHourStep(At(2008, 5, 10, 14, 0));
        ASSERT_EQ(world.made.size(), c.attempts);
        // The first try goes to the fixed spot (36, 24). Map 336 is hall 1.
        EXPECT_EQ(world.made[0].x, 36);
        EXPECT_EQ(world.made[0].y, 24);
        EXPECT_EQ(world.made[0].map, 336);
        EXPECT_EQ(world.made[0].kind, 321);
        for (size_t i = 1; i < world.made.size(); ++i) {
            // Rand answers 4 each time, so all retries land on (37, 25). They are measured from
            // the first spot and do not drift further with each failure.
            EXPECT_EQ(world.made[i].x, 37);
            EXPECT_EQ(world.made[i].y, 25);
        }
        EXPECT_EQ(feast.siDecorationId[1], c.id);
        size_t retries = 0;
        for (const std::string& l : world.logs)
            if (l.find("\xc0\xe7\xbd\xc3\xb5\xb5") != std::string::npos) ++retries;
        // Only retries leave this log line, one each. A decoration placed at the first try leaves
        // none.
        EXPECT_EQ(retries, c.attempts - 1);
    }
    // an hour without a host, or a host without a decoration, places nothing
    world.made.clear();
    // Host 0 means that nobody has booked, so the decoration kind 321 is ignored.
    Reserve(1, 15, 0, 321);
    feast.HallHourStep(At(2008, 5, 10, 15, 0));
    Reserve(1, 16, 42, 0);
    feast.HallHourStep(At(2008, 5, 10, 16, 0));
    EXPECT_TRUE(world.made.empty());
    EXPECT_EQ(feast.siDecorationId[1], 0);
}

TEST_F(FeastTest, GuestsOfADecoratedHallGrowHealthierEveryFiveMinutes) {
    struct Case {
        SI32 level;
        SI16 hunger;
        SI8 organ;
        SI16 hungerAfter;
        SI8 organAfter;
    };
    // The level L caps hunger, and min(100, L / 2 + 25) caps the organs. For L = 200 the half plus
    // 25 is 125, which is cut to 100.
    const Case cases[] = {
        {60, 50, 10, 55, 15},    // up by 5 each; organs toward min(100, 60 / 2 + 25) = 55
        {60, 58, 53, 60, 55},    // the last steps stop at L and at 55
        {60, 90, 70, 60, 70},    // above L it drops to L; an organ above 55 stays
        {200, 100, -20, 105, -15},  // the organ limit is at most 100
    };
    for (const Case& c : cases) {
        world.db.clear();
        world.onMap[338] = {5};
        world.level[5] = c.level;
        cltHealthInfo h;
        h.siHungry = c.hunger;
        h.siInnerOrg1 = h.siInnerOrg2 = h.siInnerOrg3 = h.siInnerOrg4 = c.organ;
        world.health[5] = h;
        // Any placed decoration switches the effect on for hall 3, whose map is 338.
        feast.siDecorationId[3] = 9001;
        feast.HallEffectStep();
        const cltHealthInfo& a = world.health[5];
        EXPECT_EQ(a.siHungry, c.hungerAfter) << c.level << " " << c.hunger;
        EXPECT_EQ(a.siInnerOrg1, c.organAfter) << c.level << " " << int{c.organ};
        EXPECT_EQ(a.siInnerOrg4, c.organAfter);
        const auto sent = world.DbOfType(DBMSG_REQUEST_SETHEALTH);
        ASSERT_EQ(sent.size(), 1u);
        // 8 bytes of header and padding, the person id in 4 bytes, then 12 bytes of health copied
        // as they stand in memory after the change.
        ASSERT_EQ(sent[0].size(), 24u);
        SI32 person;
        std::memcpy(&person, sent[0].data() + 8, sizeof person);
        EXPECT_EQ(person, 105);
        EXPECT_EQ(std::memcmp(sent[0].data() + 12, &a, 12), 0);
    }
    // a hall without a decoration does nothing; the effect step runs on the five-minute marks
    world.db.clear();
    feast.siDecorationId[3] = 0;
    feast.HallEffectStep();
    EXPECT_TRUE(world.db.empty());
    feast.siDecorationId[3] = 9001;
    // Minute 34 is not a multiple of five, so no health is sent. Minute 35 below is, and brings
    // one packet for the one guest.
    world.now = At(2008, 5, 10, 12, 34);
    feast.Action();
    EXPECT_TRUE(world.DbOfType(DBMSG_REQUEST_SETHEALTH).empty());
    world.now.wMinute = 35;
    feast.Action();
    EXPECT_EQ(world.DbOfType(DBMSG_REQUEST_SETHEALTH).size(), 1u);
}

TEST_F(FeastTest, AVillageFeastStartsAtItsTimeAndEndsTwentyMinutesLater) {
    ASSERT_EQ(feast.MakeUnit(7), 1);
    cltFeastPart* f = feast.GetFeast(7);
    ASSERT_NE(f, nullptr);
    f->siState = FEAST_RESERVED;
    f->siYear = 2008;
    f->siMonth = 5;
    f->siDay = 10;
    f->siHour = 18;
    f->siMinute = 0;
    // Keeps hall packets out of db, so that the size checks below count feast packets alone.
    world.hallSwitch = false;
    struct Step {
        int h, mi;
        SI32 state;
        UI16 sent;  // 0 none
    };
    const Step steps[] = {
        {17, 59, FEAST_RESERVED, 0}, {18, 0, FEAST_RUNNING, DBMSG_REQUEST_FEASTOPEN},
        {18, 19, FEAST_RUNNING, 0},  {18, 20, FEAST_NONE, DBMSG_REQUEST_FEASTCLOSE},
        {18, 21, FEAST_NONE, 0},
    };
    // The feast opens at 18:00 sharp, still runs at 18:19 and closes at 18:20. The step at 18:21
    // shows that the close is not sent twice.
    for (const Step& s : steps) {
        world.db.clear();
        world.now = At(2008, 5, 10, s.h, s.mi);
        feast.Action();
        EXPECT_EQ(f->siState, s.state) << s.h << ":" << s.mi;
        if (!s.sent) {
            EXPECT_TRUE(world.db.empty()) << s.h << ":" << s.mi;
            continue;
        }
        ASSERT_EQ(world.db.size(), 1u);
        // Size 12, the type low byte first at offset 3, and village 7 in four bytes at offset 8.
        const UI8 expected[12] = {12, 0, 0, static_cast<UI8>(s.sent & 0xff), static_cast<UI8>(s.sent >> 8), 0, 0, 0,
                                  7, 0, 0, 0};
        ASSERT_EQ(world.db[0].size(), sizeof expected);
        EXPECT_EQ(std::memcmp(world.db[0].data(), expected, sizeof expected), 0) << s.h << ":" << s.mi;
    }
    // a feast reserved for an earlier day starts at the next step, whatever the hour
    f->siState = FEAST_RESERVED;
    // The 9th at 23:00 lies before the 10th at 01:00 although its hour is larger, so the
    // comparison must take the date before the hour.
    f->siDay = 9;
    f->siHour = 23;
    world.now = At(2008, 5, 10, 1, 0);
    feast.Action();
    EXPECT_EQ(f->siState, FEAST_RUNNING);
}

TEST_F(FeastTest, TheReminderNamesTheHostAndPutsTheMessageOnOneLine) {
    ASSERT_EQ(feast.MakeUnit(3), 1);
    cltFeastPart* f = feast.GetFeast(3);
    f->siState = FEAST_RESERVED;
    // The reminder compares with the game's calendar, where the year is 8, while the opening
    // compares with the real date in world.now.
    f->siYear = 8;
    f->siMonth = 5;
    f->siDay = 12;
    f->siHour = 23;
    std::memcpy(f->szHostName, "Host", 5);
    // 9 characters and the terminating zero.
    std::memcpy(f->szText, "Come\r\nall", 10);
    world.hallSwitch = false;
    struct Case {
        UI32 frame;
        SI32 year, month, day;
        bool reminded;
    };
    // The feast is on day 12 of month 5. Day 11 is reminded and day 10 is not, and in month 6 the
    // day is not enough.
    const Case cases[] = {
        {24000, 8, 5, 11, true},   // the day before counts
        {24001, 8, 5, 11, false},  // only on the frame mark
        {24000, 8, 5, 10, false},  // too early
        {24000, 8, 6, 11, false},  // another month
    };
    for (const Case& c : cases) {
        world.notices.clear();
        f->siState = FEAST_RESERVED;  // the real date is long past: each step opens it again
        world.frame = c.frame;
        world.gameDate[0] = c.year;
        world.gameDate[1] = c.month;
        world.gameDate[2] = c.day;
        // Moves to a new minute for each case, wrapping from 59 to 0, so that no case repeats the
        // minute of the one before.
        world.now.wMinute = static_cast<uint16_t>((world.now.wMinute + 1) % 60);
        feast.Action();
        if (!c.reminded) {
            EXPECT_TRUE(world.notices.empty()) << c.frame << " " << c.day;
            continue;
        }
        ASSERT_FALSE(world.notices.empty());
        // Carriage return and line feed each become one space, which leaves two spaces and an
        // unchanged length.
        EXPECT_EQ(world.notices.back().text, "Come  all");
        EXPECT_EQ(world.notices.back().title, "Host");
        EXPECT_EQ(world.notices.back().selector, 2);
    }
    EXPECT_STREQ(f->szText, "Come  all") << "the stored text is changed too";
}

TEST_F(FeastTest, ReservationsAreFoundByHostPerHall) {
    Reserve(4, 20, 42, 0);
    Reserve(4, 22, 42, 0);
    // The same host holds hours 20 and 22 of hall 4, and the earlier one is returned.
    EXPECT_EQ(feast.FindReservation(4, 42), 20);
    EXPECT_EQ(feast.FindReservation(3, 42), -1);
    // There are halls 0 to 4, so 5 and -1 are out of range. They answer -1, the same as a hall
    // where the host has no booking.
    EXPECT_EQ(feast.FindReservation(5, 42), -1);
    EXPECT_EQ(feast.FindReservation(-1, 42), -1);
    EXPECT_TRUE(cltFeastManager::IsPartyHallMap(335));
    EXPECT_TRUE(cltFeastManager::IsPartyHallMap(339));
    EXPECT_FALSE(cltFeastManager::IsPartyHallMap(334));
    EXPECT_FALSE(cltFeastManager::IsPartyHallMap(340));
}

}  // namespace
