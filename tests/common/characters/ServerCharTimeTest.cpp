// A person's play time and tired state, and its time meters with the transformation's sync rate, on
// a fake clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common/characters/cltCharServer.h"
#include "common/protocol/DbMsg6400TimeMeter.h"
#include "common/protocol/Msg0200Char.h"
#include "common/protocol/Msg0200CharState.h"
#include "common/protocol/Msg7600CountryAnswers.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/records/cltPersonInfo.h"
#include "tests/common/characters/CharTestSupport.h"
#include "common/protocol/DbMsg5100DailyQuest.h"
#include "tests/support/FakeServerCore.h"
#include "tests/support/GiftItems.h"

namespace {

using namespace chartest;

// Used both as character id and as char unique; the person id is 70, so a request that mixes them
// up shows.
constexpr SI32 kId = 7;
constexpr UI32 kNow = 1000000;

class ServerCharTimeTest : public CharTest {
protected:
    void SetUp() override {
        CharTest::SetUp();
        dir.MakeDir("Config");
        Start(PROGRAMMODE_SERVER);
        RecordDBSends(*main, db);
        main->CurrentClock = kNow;
        p = AddOwnSlot(kId);
        Place(kId, kId, KIND_HERO, 10, 10, nullptr, 0, 70);
        p->SetLife(100);
        // The play clock starts at the current time, so a CalcPlayTime without a clock change adds
        // no seconds.
        p->dwPlayClock = kNow;
        // Drops whatever the set-up sent, so the tests count their own messages only.
        Client(kId).clear();
    }
    void TearDown() override {
        // The fake local time is set through the platform and not through the fixture, so it must
        // be taken back or later tests would see it.
        platform::ClearFakeLocalTime();
        CharTest::TearDown();
    }
    cltPersonInfo& Person() { return *p->GetPersonInfo(); }
    cltTimeUseSlot& Meter(SI32 type) { return Person().clBI.clTimeUse.clSlot[type]; }
    std::vector<UI16> DBTypes() const { return DBTypesOf(db); }
    template <class T>
    T DBRecord(size_t i) const {
        return DBRecordOf<T>(db, i);
    }
    // Filters what the client holds without clearing it; a repeated call returns the earlier
    // messages again unless the test clears the client.
    std::vector<std::vector<UI8>> OwnOfType(UI16 type) {
        std::vector<std::vector<UI8>> out;
        for (const auto& m : Client(kId).All())
            if (GetPacketType(m.data()) == type) out.push_back(m);
        return out;
    }
    size_t LogLines() {
        const std::string text = dir.Read("Config/TiredSystemLog.log");
        size_t n = 0;
        for (char c : text) n += c == '\n';
        return n;
    }
    // A transformation kind listed in the record with its seconds, the person transformed into it.
    void Transformed(SI16 kind, SI32 seconds) {
        // The kind has to be listed before time is added, since a kind outside the record gains
        // nothing.
        p->clTransform.Add(kind);
        p->clTransform.AddTime(kind, seconds);
        p->uiDisguise = 1;
        p->uiDisguiseKind = static_cast<UI16>(kind);
    }
    // Sets a meter running since lastAgo ms before kNow. The rate is one value of the person and
    // not of the meter; it says how much of the remainder a second uses up.
    void RunMeter(SI32 type, SI32 remaining, SI32 rate, UI32 lastAgo) {
        Person().clBI.siValue652 = rate;
        Meter(type).siRemain = remaining;
        Meter(type).uiStartTick = kNow - lastAgo;
    }

    std::vector<DBSent> db;
    cltCharServer* p = nullptr;
};

TEST_F(ServerCharTimeTest, TheTiredStateFollowsThePlayingTime) {
    // Each limit still belongs to the lower state: 10800 s is state 0 and 10801 is 1, 18000 is 1
    // and 18001 is 2.
    const struct {
        UI32 playing;
        UI8 state;
    } cases[] = {{10800, 0}, {10801, 1}, {18000, 1}, {18001, 2}, {0, 0}};
    p->bTiredSystem = 1;
    for (const auto& c : cases) {
        p->dwPlayingTime = c.playing;
        // Cleared before each case, so the count after the loop covers the last case alone, the
        // change from state 2 back to 0.
        Client(kId).clear();
        p->CalcPlayTime();
        EXPECT_EQ(p->uiTiredState, c.state) << c.playing;
    }
    EXPECT_EQ(OwnOfType(GAMEMSG_RESPONSE_TIRED_STATUS).size(), 1u) << "the last change only";
}

TEST_F(ServerCharTimeTest, AMuchTiredStateIsLoggedAndToldOnce) {
    p->bTiredSystem = 1;
    p->dwPlayingTime = 18001;
    std::memcpy(Person().clBI.szAccountID, "acct", 5);
    p->CalcPlayTime();
    // The state is already 2 at the second call, so neither the message nor the log line may come
    // again.
    p->CalcPlayTime();
    const auto told = OwnOfType(GAMEMSG_RESPONSE_TIRED_STATUS);
    ASSERT_EQ(told.size(), 1u);
    // A header of five bytes and the state in two.
    ASSERT_EQ(GetPacketSize(told[0].data()), 7);
    SI16 state = 0;
    std::memcpy(&state, told[0].data() + 5, 2);
    EXPECT_EQ(state, 2);
    EXPECT_EQ(LogLines(), 1u);
    EXPECT_NE(dir.Read("Config/TiredSystemLog.log")
                  .find("[CalcPlayTime - MUCH_TIRED]szAccountID : acct - bTiredSystem : 1  ,dwPlayingTime:18001"),
              std::string::npos);

    p->bTiredSystem = 0;
    p->dwPlayingTime = 30000;
    p->uiTiredState = 0;
    p->CalcPlayTime();
    EXPECT_EQ(p->uiTiredState, 0) << "an account outside the tired system";
}

TEST_F(ServerCharTimeTest, TheTiredRatesHalveDownwardsOrTakeAll) {
    const struct {
        UI8 state;
        SI64 in, out;
    } cases[] = {{0, 7, 7}, {1, 7, 3}, {1, -7, -4}, {2, 7, 0}, {3, 7, 7}};
    // State 1 halves towards minus infinity: 7 gives 3, but -7 gives -4, where a plain division by
    // 2 would give -3. State 2 leaves nothing, and state 3 changes nothing.
    for (const auto& c : cases) {
        p->uiTiredState = c.state;
        EXPECT_EQ(p->ApplyTiredRate(c.in), c.out) << int(c.state) << " " << c.in;
        EXPECT_EQ(p->ApplyTiredRate16(static_cast<SI16>(c.in)), c.out);
    }
}

TEST_F(ServerCharTimeTest, PlayTimeCountsWholeSecondsAndKeepsTheRest) {
    cltBasicInfo& bi = Person().clBI;
    bi.siHomeVillage = 3;
    main->CurrentClock = kNow + 999;
    p->CalcPlayTime();
    EXPECT_EQ(bi.siValue40[0], 0) << "999 ms make no second";
    // an hour of turns 300 ms apart
    for (SI32 i = 0; i < 12000; ++i) {
        // A turn of 300 ms alone makes no full second, so time is counted only if the rest is
        // carried from turn to turn.
        main->CurrentClock = kNow + 999 + 300u * static_cast<UI32>(i + 1);
        p->CalcPlayTime();
    }
    // 999 + 3,600,000 ms: 3,600 seconds and 999 ms still on the clock
    EXPECT_EQ(bi.siValue40[0], 3600);
    EXPECT_EQ(bi.siValue40[1], 3600);
    EXPECT_EQ(p->dwSessionPlaySeconds, 3600);
    EXPECT_EQ(p->dwPlayingTime, 3600u);
    EXPECT_EQ(cltCharServer::ResidentPlaySeconds(Person()), 3600);
    // The clock moves on by the counted seconds only; taking the current time instead would lose
    // these 999 ms.
    EXPECT_EQ(main->CurrentClock - p->dwPlayClock, 999u);

    // Without a home village the total still grows by 5 s, but the resident's count stands still.
    bi.siHomeVillage = 0;
    main->CurrentClock += 5000;
    p->CalcPlayTime();
    EXPECT_EQ(cltCharServer::ResidentPlaySeconds(Person()), 3600) << "no resident";
    EXPECT_EQ(bi.siValue40[0], 3605);
}

TEST_F(ServerCharTimeTest, ThePlayTimeEventNoticeGoesOnceWithinItsDates) {
    cltCharServer::sPlayTimeEvent& event = p->GetCharManager()->clPlayTimeEvent;
    // The session must exceed this time: 10 minutes are 600 s, so the notice first goes at 601.
    event.siMinutes = 10;
    event.clFirst.Set(2026, 12, 1);
    event.clLast.Set(2026, 12, 29);
    // The third field is the day of the week, so the day is the event's last one, which still
    // counts.
    platform::SYSTEMTIME today = {2026, 12, 2, 29, 10, 0, 0, 0};
    platform::SetFakeLocalTime(today);
    p->dwSessionPlaySeconds = 600;
    p->CalcPlayTime();
    EXPECT_TRUE(OwnOfType(GAMEMSG_RESPONSE_ATTENDANCE).empty()) << "600 s do not exceed ten minutes";
    EXPECT_EQ(Person().clBI.uiValue182[1], 0);
    main->CurrentClock = kNow + 1000;
    p->CalcPlayTime();
    const auto notices = OwnOfType(GAMEMSG_RESPONSE_ATTENDANCE);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(std::vector<UI8>(notices[0].begin() + 5, notices[0].end()), (std::vector<UI8>{0xff, 0xff, 0xff, 0xff, 3, 1}));
    // This mark is what keeps the notice from going out again.
    EXPECT_EQ(Person().clBI.uiValue182[1], 1);
    EXPECT_EQ(Person().clBI.uiAngel, 0) << "the post flags are no event bytes";
    EXPECT_EQ(Person().clBI.uiPolice, 0);
    Client(kId).clear();
    main->CurrentClock = kNow + 2000;
    p->CalcPlayTime();
    EXPECT_TRUE(OwnOfType(GAMEMSG_RESPONSE_ATTENDANCE).empty()) << "once";

    // The mark is taken back so that only the date can hold the notice back now.
    Person().clBI.uiValue182[1] = 0;
    today.wDay = 30;
    platform::SetFakeLocalTime(today);
    main->CurrentClock = kNow + 3000;
    p->CalcPlayTime();
    EXPECT_TRUE(OwnOfType(GAMEMSG_RESPONSE_ATTENDANCE).empty());
    EXPECT_EQ(Person().clBI.uiValue182[1], 0) << "after the last day";
}

TEST_F(ServerCharTimeTest, AMeterCarriesThePartOfASecondAndEndsWhenUsedUp) {
    // Of 2600 ms two whole seconds are used at rate 1, which leaves 1 of 3, and the start moves to
    // 600 ms ago. The next pass, 1001 ms later, has 1601 ms to count and uses the last second.
    RunMeter(2, 3, 1, 2600);
    p->TimeMeterPass(kNow);
    EXPECT_EQ(Meter(2).siRemain, 1);
    EXPECT_EQ(Meter(2).siInUse, 2);
    EXPECT_EQ(Meter(2).uiStartTick, kNow - 600);
    EXPECT_TRUE(db.empty());
    p->TimeMeterPass(kNow + 1001);
    EXPECT_EQ(Meter(2).siRemain, 0);
    EXPECT_EQ(Meter(2).siInUse, 0);
    EXPECT_EQ(Meter(2).uiStartTick, 0u);
    // When this meter ends, the save of its use goes first, then a request that ends the ride.
    ASSERT_EQ(DBTypes(), (std::vector<UI16>{DBMSG_REQUEST_TIMEMETERUSE, DBMSG_REQUEST_RIDEHORSE}));
    const auto use = DBRecord<sDBRequest_TimeMeterUse>(0);
    EXPECT_EQ(use.siType, 2);
    // The sum of both passes, 2 and 1, as nothing was saved in between.
    EXPECT_EQ(use.siUsed, 3);
    EXPECT_EQ(use.uiEnded, 1);
    EXPECT_EQ(use.siPersonID, 70);
    const auto ride = DBRecord<sDBRequest_RideHorse>(1);
    EXPECT_EQ(ride.siHorseIndex, Person().clHorseInfo.siCurrentHorseIndex);
    EXPECT_EQ(ride.uiRiding, 0);
    db.clear();
    p->TimeMeterPass(kNow + 5000);
    EXPECT_TRUE(db.empty()) << "an ended meter is not active";
}

TEST_F(ServerCharTimeTest, AMeterIsCutToWhatRemains) {
    // One second at rate 10 would take 10, but only 5 remain, and the saved use must not be more
    // than that.
    RunMeter(2, 5, 10, 1000);
    p->TimeMeterPass(kNow);
    EXPECT_EQ(Meter(2).siRemain, 0);
    ASSERT_FALSE(db.empty());
    EXPECT_EQ(DBRecord<sDBRequest_TimeMeterUse>(0).siUsed, 5);
}

TEST_F(ServerCharTimeTest, AMeterOfRateZeroNeverEndsAndIsSavedEveryTenMinutes) {
    // Ten seconds at rate 0 use nothing, so the remainder stays at 5.
    RunMeter(1, 5, 0, 10000);
    // Use not yet saved, set by hand because a meter at rate 0 adds none itself.
    Meter(1).siInUse = 4;
    p->TimeMeterPass(kNow);
    EXPECT_EQ(Meter(1).siRemain, 5);
    EXPECT_TRUE(db.empty());
    // One ms past ten minutes, so the save timer is due when PersonAction runs the timers.
    main->CurrentClock = kNow + 600001;
    p->PersonAction();
    ASSERT_EQ(DBTypes(), std::vector<UI16>{DBMSG_REQUEST_TIMEMETERUSE});
    EXPECT_EQ(DBRecord<sDBRequest_TimeMeterUse>(0).siUsed, 4);
    EXPECT_EQ(DBRecord<sDBRequest_TimeMeterUse>(0).uiEnded, 0);
    // The saved use goes back to 0, or the next save would report it a second time.
    EXPECT_EQ(Meter(1).siInUse, 0);
    EXPECT_NE(Meter(1).uiStartTick, 0u) << "still running";
    // the 20-second show carries the entry
    const auto shown = OwnOfType(GAMEMSG_RESPONSE_PERSONSLOT);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(GetPacketSize(shown[0].data()), 21);
}

TEST_F(ServerCharTimeTest, TheSyncRateTruncatesAndReachesAHundredAtThirtyThreeDays) {
    // 33 days are 2,851,200 s. One second less is just under 100 percent and is cut to 99, not
    // rounded up.
    Transformed(40, 2851199);
    EXPECT_EQ(p->TransformRate(40), 99);
    EXPECT_EQ(p->TransformRate(41), 0) << "a kind not listed";
    p->clTransform.AddTime(40, 1);
    EXPECT_EQ(p->TransformRate(40), 100);
}

TEST_F(ServerCharTimeTest, ReachingAHundredIsAnnouncedOnceWithTheRewardItem) {
    // The reward depends on the kind's number, which is looked up by this name.
    ASSERT_TRUE(MainManager<cltNameValueTable>(main.get())->Add("KIND_NINJAMAN", 40));
    testsupport::AddGiftItems(main.get(), {13615});
    // One second short of 33 days, so the single second of the first pass carries the rate from 99
    // to 100.
    Transformed(40, 2851199);
    RunMeter(1, 100, 1, 1000);
    Around(kId).clear();
    p->TimeMeterPass(kNow);
    std::vector<UI16> own = Client(kId).Types();
    EXPECT_EQ(std::count(own.begin(), own.end(), GAMEMSG_RESPONSE_TRANSFORM_NOTICE), 1);
    EXPECT_EQ(std::count(own.begin(), own.end(), GAMEMSG_RESPONSE_TRANSFORM_INFO), 1);
    EXPECT_EQ(Around(kId).Types(), std::vector<UI16>{GAMEMSG_RESPONSE_CHAR_EFFECT});
    Client(kId).clear();
    Around(kId).clear();
    // The seconds keep growing in this pass, but the rate was already 100, so only the effect is
    // sent.
    p->TimeMeterPass(kNow + 1000);
    own = Client(kId).Types();
    EXPECT_EQ(std::count(own.begin(), own.end(), GAMEMSG_RESPONSE_TRANSFORM_NOTICE), 0) << "no second notice";
    EXPECT_EQ(std::count(own.begin(), own.end(), GAMEMSG_RESPONSE_TRANSFORM_INFO), 0) << "the rate unchanged";
    EXPECT_EQ(Around(kId).Types(), std::vector<UI16>{GAMEMSG_RESPONSE_CHAR_EFFECT}) << "shown every second";
}

TEST_F(ServerCharTimeTest, AFailedRewardItemSendsNoNoticeButShowsTheRate) {
    ASSERT_TRUE(MainManager<cltNameValueTable>(main.get())->Add("KIND_NINJAMAN", 40));
    Transformed(40, 2851199);  // no item information: the item cannot be made
    RunMeter(1, 100, 1, 1000);
    p->TimeMeterPass(kNow);
    EXPECT_EQ(Client(kId).Types(), std::vector<UI16>{GAMEMSG_RESPONSE_TRANSFORM_INFO});
}

TEST_F(ServerCharTimeTest, AKindOutsideTheRecordGainsNothing) {
    p->uiDisguise = 1;
    p->uiDisguiseKind = 41;
    // The meter runs down even though no entry gains time: 100 less 3 s is 97.
    RunMeter(1, 100, 1, 3000);
    p->TimeMeterPass(kNow);
    for (const cltTransformEntry& e : p->clTransform.clEntry) EXPECT_EQ(e.siSeconds, 0);
    EXPECT_TRUE(Client(kId).Types().empty());
    EXPECT_EQ(Meter(1).siRemain, 97);
}

TEST_F(ServerCharTimeTest, ATransformationEndsWithItsSavesThenTheUntransform) {
    Transformed(40, 10);
    // One second left, so this pass uses it up. The second is still credited to the kind, 10 to
    // 11, before the transformation ends.
    RunMeter(1, 1, 1, 1000);
    p->TimeMeterPass(kNow);
    ASSERT_EQ(DBTypes(), (std::vector<UI16>{DBMSG_REQUEST_TIMEMETERUSE, DBMSG_REQUEST_TRANSFORMTIME}));
    EXPECT_EQ(DBRecord<sDBRequest_TimeMeterUse>(0).uiEnded, 1);
    EXPECT_EQ(DBRecord<sDBRequest_TransformTime>(1).siKind, 40);
    EXPECT_EQ(DBRecord<sDBRequest_TransformTime>(1).siUsed, 1);
    EXPECT_EQ(p->uiDisguise, 0);
    EXPECT_EQ(p->clTransform.clEntry[0].siSeconds, 11);
}

// The daily quests' clocks: a person with an inventory of a few kinds of plain items.
class DailyQuestClockTest : public ServerCharTimeTest {
protected:
    static constexpr SI32 kReward = 6000, kFiller = 6001;
    void SetUp() override {
        ServerCharTimeTest::SetUp();
        testsupport::AddGiftItems(main.get(), {kReward, kFiller, 13321});
        // Each quest has its own step clock; all three start at kNow, so the steps fall at round
        // distances from it.
        for (SI32 n = 0; n < 3; ++n) p->dwPassClock2[n] = kNow;
    }
    // A running quest: the target, the count asked and done, the seconds left, the reward and mode.
    void Quest(SI32 n, SI32 needed, SI32 done, SI32 seconds, SI32 rewardCount = 1, UI8 mode = 0) {
        // Writes the record by byte offset. The first two quests share a layout with 16-bit
        // fields, while the third has 32-bit ones at other offsets; the seconds at 36 and the
        // count done at 40 lie alike in all three.
        UI8* q = static_cast<UI8*>(p->DailyQuestRecord(n));
        // The type of the value decides how many bytes are written, so the casts in the calls
        // below are part of the layout.
        auto put = [&](size_t at, auto v) { std::memcpy(q + at, &v, sizeof v); };
        if (n < 2) {
            put(0, SI16(40)), put(2, SI16(needed)), put(4, SI16(kReward)), put(6, SI16(rewardCount));
        } else {
            put(0, SI32(kReward)), put(4, SI32(needed)), put(8, SI16(kReward)), put(12, SI32(rewardCount));
        }
        put(36, SI32(seconds)), put(40, SI16(done));
        // The first quest is given no mode byte.
        if (n > 0) q[48] = mode;
    }
    SI32 Seconds(SI32 n) {
        SI32 s = 0;
        std::memcpy(&s, static_cast<UI8*>(p->DailyQuestRecord(n)) + 36, 4);
        return s;
    }
    // Runs all three quests, so a test also shows that the ones it did not set up stay silent.
    void Pass(UI32 at) {
        main->CurrentClock = at;
        p->DailyQuestPass(0, at), p->DailyQuestPass(1, at), p->DailyQuestPass(2, at);
    }
    void FillInventoryBut(SI32 free) {
        cltPItemInfo& inv = Person().clCharItem;
        for (SI32 s = PERSONITEM_INV0; s < PERSONITEM_HORSE0; ++s) {
            inv.clItem[s].Init();
            // The free slots are the last ones of the range. Each slot is emptied first, so the
            // method can be called again with another number.
            if (s >= PERSONITEM_HORSE0 - free) continue;
            inv.clItem[s].siUnique = kFiller;
            inv.clItem[s].SetItemNum(1);
        }
    }
    testsupport::FakeServerCore server;
};

TEST_F(DailyQuestClockTest, TheFirstQuestRunsOutInThirtySecondSteps) {
    // 31 s and steps of 30: the first step leaves 1, and the second stops at 0 instead of going
    // negative.
    Quest(0, 5, 1, 31);
    Pass(kNow + 29999);
    EXPECT_TRUE(db.empty());
    EXPECT_TRUE(Client(kId).Types().empty()) << "only at a 30-second step";
    Pass(kNow + 30000);
    EXPECT_EQ(Seconds(0), 1);
    EXPECT_TRUE(db.empty());
    const auto shown = OwnOfType(GAMEMSG_RESPONSE_DAILYQUEST_SITUATION);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(GetPacketSize(shown[0].data()), 13);
    EXPECT_EQ(shown[0][5], 1);
    EXPECT_EQ(shown[0][9], 1) << "the count done";
    Pass(kNow + 60000);
    EXPECT_EQ(Seconds(0), 0);
    ASSERT_EQ(DBTypes(), std::vector<UI16>{DBMSG_REQUEST_DAILYQUEST_END});
    const auto end = DBRecord<sDBRequest_DailyQuestEnd>(0);
    EXPECT_EQ(end.uiSuccess, 0);
    EXPECT_EQ(end.siSlot, 0);
    // A failure carries no reward item.
    EXPECT_EQ(end.clItem.siUnique, 0);
    EXPECT_EQ(end.uiOne, 1);
    EXPECT_EQ(end.siPersonID, 70);
    EXPECT_EQ(end.siCharID, kId);
    Pass(kNow + 90000);
    // The record stays at 0 s until the answer comes, so without a mark for the open request each
    // step would ask again.
    EXPECT_EQ(db.size(), 1u) << "asked once while the answer is due";
}

TEST_F(DailyQuestClockTest, SecondsAtZeroAtAStepEndWithTheFailure) {
    Quest(0, 5, 0, 0);
    Pass(kNow + 30000);
    EXPECT_EQ(Seconds(0), 0);
    EXPECT_EQ(DBTypes(), std::vector<UI16>{DBMSG_REQUEST_DAILYQUEST_END});
}

TEST_F(DailyQuestClockTest, AReachedCountAsksForTheRewardWithItsCount) {
    Quest(0, 5, 5, 600, 7);
    Pass(kNow + 30000);
    ASSERT_EQ(DBTypes(), std::vector<UI16>{DBMSG_REQUEST_DAILYQUEST_END});
    const auto end = DBRecord<sDBRequest_DailyQuestEnd>(0);
    EXPECT_EQ(end.uiSuccess, 1);
    EXPECT_EQ(end.clItem.siUnique, kReward);
    EXPECT_EQ(end.clItem.GetItemNum(), 7);
    EXPECT_GE(end.siSlot, PERSONITEM_INV0);
    // The step takes its 30 s off even when the count is already reached.
    EXPECT_EQ(Seconds(0), 570);
}

TEST_F(DailyQuestClockTest, TheSecondQuestsRewardGoesAtTheNextSecondAndOnce) {
    Quest(1, 5, 4, 600);
    Pass(kNow + 30000);
    EXPECT_TRUE(Client(kId).Types().empty()) << "the step does nothing else";
    Pass(kNow + 31000);
    EXPECT_EQ(Client(kId).Types(), std::vector<UI16>{GAMEMSG_RESPONSE_DAILYQUEST2_SITUATION});
    // Writes the count done as 5 in its two bytes, low byte first, so that it meets the count
    // asked.
    std::memcpy(static_cast<UI8*>(p->DailyQuestRecord(1)) + 40, "\5\0", 2);  // the fifth kill
    Pass(kNow + 32001);
    ASSERT_EQ(DBTypes(), std::vector<UI16>{DBMSG_REQUEST_DAILYQUEST2_END});
    EXPECT_EQ(DBRecord<sDBRequest_DailyQuestEnd>(0).uiSuccess, 1);
    Pass(kNow + 33002);
    Pass(kNow + 34003);
    // The quest still counts as reached at both later passes, each more than a second on; only the
    // open request holds them back.
    EXPECT_EQ(db.size(), 1u) << "not every second while unanswered";
}

TEST_F(DailyQuestClockTest, ASecondQuestInModeOneNeedsRoomForTheSecondItem) {
    Quest(1, 5, 5, 600, 1, 1);
    // One free slot would do for the reward alone, but mode 1 gives a second item, so the request
    // is held back and the person is told by response 1600.
    FillInventoryBut(1);
    Pass(kNow + 1000);
    EXPECT_TRUE(db.empty());
    EXPECT_EQ(server.responses, (std::vector<testsupport::FakeServerCore::Response>{{1600, 0, 0, kId}}));
    const auto shown = OwnOfType(GAMEMSG_RESPONSE_DAILYQUEST2_SITUATION);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0][11], 1) << "the mode byte";
    // The quest was not ended by the refusal; with two free slots the next second sends the
    // request.
    FillInventoryBut(2);
    Pass(kNow + 2000);
    ASSERT_EQ(DBTypes(), std::vector<UI16>{DBMSG_REQUEST_DAILYQUEST2_END});
    EXPECT_EQ(DBRecord<sDBRequest_DailyQuestEnd>(0).siLast, 1);
}

TEST_F(DailyQuestClockTest, TheThirdQuestInModeOneHasNoTimeLimit) {
    Quest(2, 5, 1, 30, 1, 1);
    // Four steps, each of which shows the quest but takes nothing off the 30 s.
    for (UI32 t = 30000; t <= 120000; t += 30000) Pass(kNow + t);
    EXPECT_EQ(Seconds(2), 30);
    EXPECT_TRUE(db.empty());
    const auto shown = OwnOfType(GAMEMSG_RESPONSE_DAILYQUEST3_SITUATION);
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(GetPacketSize(shown[0].data()), 17);

    // The same quest in mode 0 loses its 30 s in one step and ends as failed.
    Quest(2, 5, 1, 30, 1, 0);
    Pass(kNow + 150000);
    ASSERT_EQ(DBTypes(), std::vector<UI16>{DBMSG_REQUEST_DAILYQUEST3_END}) << "mode 0 runs out";
    const auto end = DBRecord<sDBRequest_DailyQuest3End>(0);
    EXPECT_EQ(end.uiSuccess, 0);
    EXPECT_EQ(end.siQuestUnique, kReward);
    EXPECT_EQ(end.uiOne, 1);
}

TEST_F(DailyQuestClockTest, AMoneyRewardNeedsNoRoom) {
    Quest(0, 5, 5, 600);
    UI8* q = static_cast<UI8*>(p->DailyQuestRecord(0));
    const SI64 money = 12345;
    const SI32 moneySwitch = 1;
    // The money lies at offset 8 in eight bytes, and its switch at 44.
    std::memcpy(q + 8, &money, 8);
    std::memcpy(q + 44, &moneySwitch, 4);
    // No slot is free, so an item reward would have no place to go.
    FillInventoryBut(0);
    Pass(kNow + 30000);
    ASSERT_EQ(DBTypes(), std::vector<UI16>{DBMSG_REQUEST_DAILYQUEST_END});
    const auto end = DBRecord<sDBRequest_DailyQuestEnd>(0);
    // No slot is looked for when the reward is money, and -1 says so in the request.
    EXPECT_EQ(end.siSlot, -1);
    EXPECT_EQ(end.siMoney, 12345);
    EXPECT_EQ(end.siMoneySwitch, 1);
    ASSERT_EQ(server.moneyCounts.size(), 1u);
    EXPECT_EQ(server.moneyCounts[0].amount, 12345);
}

}  // namespace
