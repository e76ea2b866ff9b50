/*
 * Drives three village events, the hunt, MofuMofu and the monster attack, against an in-memory
 * world that records what they do. The events reach characters, clocks, messages and database
 * records through the cltVillageEventWorld set in SetUp. A test starts an event, moves the world's
 * clock or kill state by hand, calls Action, End or OnKill, and then reads the recorded packets,
 * gifts and logs. World records pile up over a whole test unless it replaces the world's contents.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg7700VillageEvent.h"
#include "common/records/cltNameValueTable.h"
#include "common/systems/cltVillageEvents.h"
#include "platform/ErrorSink.h"
#include "platform/Random.h"
#include "tests/support/TestMainObject.h"

namespace {

using platform::SYSTEMTIME;

// A world without a real map or network. Queries give fixed or test-set answers, and each effect
// is appended to a list, so the order of events is kept within a list.
class RecordingWorld : public cltVillageEventWorld {
public:
    struct Made {
        SI32 kind, level, x, y, map;
        sVillageEventIdentity identity;
    };
    struct Sent {
        std::string to;  // "all", "map N", "village N", "char N"
        std::string bytes;
        // The type is read back from the packet's own header, so the tests sort messages the way a
        // receiver would.
        UI16 Type() const { return GetPacketType(reinterpret_cast<const UI8*>(bytes.data())); }
    };
    struct Given {
        SI32 id, unique, count, reason, usage;
    };
    std::vector<Made> made;
    std::set<SI32> alive;
    std::vector<Sent> sent;
    std::vector<std::string> db;
    std::vector<Given> given;
    std::map<SI32, SI64> exp;
    std::vector<std::string> logs;
    std::vector<sResident> residents;
    std::vector<SI32> killed;
    std::vector<std::vector<SI32>> responses;
    // Each new monster gets the next id and is alive from the start. Clearing alive is how a test
    // kills monsters without the event being told.
    SI32 nextId = 1000;
    // Counts milliseconds and moves only when a test sets it, so time limits can be tested to the
    // exact step without waiting.
    UI32 clock = 0;
    SYSTEMTIME now = {2010, 5, 1, 1, 12, 0, 0, 0};

    SI32 MakeMonster(SI32 kind, const sVillageEventIdentity& identity, SI32 level, SI32, SI32 x, SI32 y,
                     SI32 map) override {
        made.push_back({kind, level, x, y, map, identity});
        alive.insert(nextId);
        return nextId++;
    }
    // Gives back the wanted tile unchanged, so placing a monster cannot fail here.
    bool FindFreeTile(SI32, SI32, SI32 x, SI32 y, SI32, SI32& ox, SI32& oy) override {
        ox = x, oy = y;
        return true;
    }
    void MapSize(SI32, SI32& w, SI32& h) override { w = h = 100; }
    bool IsAlive(SI32 id) override { return alive.count(id) != 0; }
    // The fixed 5 comes back in the hunted monster's identity, where the first test looks for it.
    SI32 IdentityKind(SI32) override { return 5; }
    void Remove(SI32 id) override { alive.erase(id); }
    // Unlike Remove, this also keeps the message sent with the death, which lets the attack test
    // count the monsters that ended when time ran out.
    void Kill(SI32 id, const cltMsg& msg) override {
        killed.push_back(id);
        sent.push_back({"char " + std::to_string(id), Bytes(msg)});
        alive.erase(id);
    }
    std::vector<sResident> Residents(SI32) override { return residents; }
    std::vector<SI32> ValidResidents(SI32) override {
        std::vector<SI32> out;
        for (const auto& r : residents) out.push_back(r.siId);
        return out;
    }
    bool IsValid(SI32 id) override { return id > 0; }
    SI32 CharUnique(SI32 id) override { return id; }  // the test's characters: unique = id
    SI32 HomeVillage(SI32) override { return 3; }
    void GiveItem(SI32 id, SI32 unique, SI32 count, SI32 reason, SI32 usage) override {
        given.push_back({id, unique, count, reason, usage});
    }
    void GiveExp(SI32 id, SI64 amount) override { exp[id] += amount; }
    void SendToChar(SI32 id, const cltMsg& m) override { sent.push_back({"char " + std::to_string(id), Bytes(m)}); }
    void SendToResidents(SI32 v, const cltMsg& m) override { sent.push_back({"village " + std::to_string(v), Bytes(m)}); }
    void SendToAll(const cltMsg& m) override { sent.push_back({"all", Bytes(m)}); }
    void SendToMap(SI32 map, const cltMsg& m) override { sent.push_back({"map " + std::to_string(map), Bytes(m)}); }
    // The record is copied byte by byte, as the caller's buffer may be gone by the time a test
    // checks its size and fields.
    void SendDB(const void* r, size_t n) override { db.emplace_back(static_cast<const char*>(r), n); }
    void ServerResponse(SI32 code, SI32 a, SI32 b, SI32 c) override { responses.push_back({code, a, b, c}); }
    UI32 Clock() override { return clock; }
    UI32 Frame() override { return 0; }
    void ServerTime(SYSTEMTIME* t) override { *t = now; }
    void Log(const char*, const char* text) override { logs.emplace_back(text); }
    const char* VillageName(SI32) override { return "Oak"; }

    static std::string Bytes(const cltMsg& m) { return std::string(reinterpret_cast<const char*>(m.Bytes()), m.GetSize()); }
    std::vector<Sent> OfType(UI16 type) const {
        std::vector<Sent> out;
        for (const Sent& s : sent)
            if (s.Type() == type) out.push_back(s);
        return out;
    }
};

// Copies the body that follows the packet header into a T. Copying avoids reading a possibly
// misaligned struct in place. The size is not checked here, so the string must hold at least the
// header plus sizeof T.
template <class T>
T BodyOf(const std::string& bytes) {
    T body;
    std::memcpy(&body, bytes.data() + kPacketHeaderSize, sizeof body);
    return body;
}

class VillageEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        platform::TakeRecordedErrors();
        cltVillageEventWorld::Set(&world);
        auto* villages = main.Install(MainManagerMember<cltVillageManager>(), new cltVillageManager());
        villages->AddVillage(3, "Oak", 100, 200, 0, 0, false, false);
        names = CreateNameValueTable(&main);
    }
    // The world is a member of this fixture, so the global pointer is cleared before the object it
    // points to is destroyed.
    void TearDown() override { cltVillageEventWorld::Set(nullptr); }
    testsupport::TestMainObject main{PROGRAMMODE_CLIENT};
    cltNameValueTable* names = nullptr;
    RecordingWorld world;
};

TEST_F(VillageEventsTest, TheHuntingEventStartsOnceAndItsChimerasLevelFollowsSwitch118) {
    for (bool on : {false, true}) {
        main.SetCountrySwitch(118, on);
        // The level is drawn at random, so twenty seeds are tried for each switch state. The range
        // is 10 to 100 with switch 118 off and 80 to 120 with it on.
        for (int seed = 0; seed < 20; ++seed) {
            platform::SeedGameRand(static_cast<uint32_t>(seed));
            cltVillageEventManager hunt;
            ASSERT_TRUE(hunt.Start(3, 700));
            ASSERT_FALSE(world.made.empty());
            const SI32 level = world.made.back().level;
            EXPECT_GE(level, on ? 80 : 10);
            EXPECT_LE(level, on ? 120 : 100);
            EXPECT_EQ(world.made.back().identity.uiKind, 5);
            const size_t logs = world.logs.size();
            // A running event refuses a second start and writes no further log line for it.
            EXPECT_FALSE(hunt.Start(3, 700));
            EXPECT_EQ(world.logs.size(), logs);
        }
    }
    EXPECT_NE(std::find(world.logs.begin(), world.logs.end(), "[EVENTSTART]\tVillageUnique=3\tCost=700"),
              world.logs.end());
}

TEST_F(VillageEventsTest, TheChimerasDeathPaysTheResidentsBySecondsLeftAndStatusGoesEveryThreeSeconds) {
    world.residents = {{7, 50, 0, 0}};
    cltVillageEventManager hunt;
    world.clock = 10;
    ASSERT_TRUE(hunt.Start(3, 0));
    hunt.AddParticipant(7);
    // 3011 is 3001 ms after the start at 10, just past the three seconds between status messages.
    // At 5000 only 1989 ms have gone by since that message, so no new one is due.
    world.clock = 3011;
    hunt.Action();
    auto states = world.OfType(GAMEMSG_RESPONSE_BULGASARI_STATE);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0].bytes.size(), 17u);
    EXPECT_EQ(states[0].to, "village 3");
    EXPECT_EQ(BodyOf<sMsgHuntingEventState>(states[0].bytes).siResult, 0);
    world.clock = 5000;
    hunt.Action();  // within 3 s of the last status
    EXPECT_EQ(world.OfType(GAMEMSG_RESPONSE_BULGASARI_STATE).size(), 1u);

    // The event is not told of the death; the next Action finds out by asking the world whether
    // the monster is alive.
    world.alive.clear();  // the chimera died with 300 s left
    // The event runs 1800000 ms from its start at 10. Taking off 300000 puts the clock at 1500010,
    // which leaves 300 seconds, the figure the final status must carry.
    world.clock = 10 + 1800000 - 300000;
    hunt.Action();
    EXPECT_EQ(world.exp[7], 450);
    const auto exps = world.OfType(GAMEMSG_RESPONSE_WAR_RESULT);
    ASSERT_EQ(exps.size(), 1u);
    EXPECT_EQ(exps[0].bytes.size(), 13u);
    EXPECT_EQ(BodyOf<sMsgHuntingEventExp>(exps[0].bytes).siExp, 450);
    ASSERT_EQ(world.given.size(), 1u);
    EXPECT_EQ(world.given[0].unique, 24000);
    EXPECT_FALSE(hunt.IsRunning());
    ASSERT_EQ(world.db.size(), 1u);
    EXPECT_EQ(world.db[0].size(), 12u);
    states = world.OfType(GAMEMSG_RESPONSE_BULGASARI_STATE);
    EXPECT_EQ(BodyOf<sMsgHuntingEventState>(states.back().bytes).siResult, 1);
    EXPECT_EQ(BodyOf<sMsgHuntingEventState>(states.back().bytes).siSecondsLeft, 300);
}

TEST_F(VillageEventsTest, MofuMofuFailsShortOfItsTargetAndRewardsTheResidentsOnItsMapOnSuccess) {
    cltMofuMofuEvent fail;
    ASSERT_TRUE(fail.Start(cltMofuMofuEvent::kGMSlot, 3));
    EXPECT_EQ(fail.GetEventVillage(), 3);
    // The target is 1800 kills, and one short fails even though the boss is dead. Both conditions
    // are set so that the count alone decides.
    fail.SetKillCount(1799);
    fail.SetBossKilled(true);
    fail.End();
    EXPECT_NE(std::find(world.logs.begin(), world.logs.end(), "[Fail]\tMonsterCount=1799"), world.logs.end());
    EXPECT_EQ(fail.GetEventVillage(), 0);
    EXPECT_TRUE(world.given.empty());

    // Residents 1 to 5 have map 103 in their third field and resident 6 has 0. Only the first five
    // may get the ten pieces of item 5045.
    world.residents = {{1, 10, 103, 0}, {2, 10, 103, 0}, {3, 10, 103, 0}, {4, 10, 103, 0}, {5, 10, 103, 0}, {6, 10, 0, 0}};
    cltMofuMofuEvent win;
    ASSERT_TRUE(win.Start(cltMofuMofuEvent::kGMSlot, 3));
    win.SetKillCount(1800);
    win.SetBossKilled(true);
    // The failed event gave nothing, so the gifts counted below all come from this call.
    win.End();
    std::map<SI32, SI32> tens;
    SI32 lucky = 0, ones = 0;
    for (const auto& g : world.given) {
        if (g.unique == 5045 && g.count == 10) ++tens[g.id];
        if (g.unique == 23090) {
            ++lucky;
            EXPECT_EQ(g.usage, 7);
        }
        if (g.unique == 7917) ++ones;
    }
    EXPECT_EQ(tens.size(), 5u);
    EXPECT_EQ(tens.count(6), 0u);
    EXPECT_EQ(lucky, 1);
    EXPECT_EQ(ones, 6);
    // The world was not reset in between, so the single database record and the two end messages
    // are totals over both events.
    ASSERT_EQ(world.db.size(), 1u);
    EXPECT_EQ(world.OfType(GAMEMSG_RESPONSE_MOFUMOFU_END).size(), 2u);
}

TEST_F(VillageEventsTest, MofuMofuReservationsRefuseThePastAHeldHourAndASecondReservation) {
    platform::SYSTEMTIME local = {};
    platform::GetLocalTime(&local);
    // The world's clock is set to the real local time before the event is made, so the slots the
    // event offers line up with the time Reserve compares them with.
    world.now = local;
    cltMofuMofuEvent event;
    const cltMofuMofuEvent::sSlot* next = event.GetSlot(2);
    ASSERT_NE(next, nullptr);
    // Slots are numbered from 0, and 24 is past the last one.
    EXPECT_EQ(event.GetSlot(24), nullptr);
    // Village 5 takes slot 2. Village 6 is then refused that slot because it is held, and village
    // 5 is refused slot 3 because it already has a reservation; village 6 may take slot 3.
    EXPECT_TRUE(event.Reserve(next->siYear, next->siMonth, next->siDay, next->siHour, 5));
    EXPECT_FALSE(event.Reserve(next->siYear, next->siMonth, next->siDay, next->siHour, 6));  // held
    const cltMofuMofuEvent::sSlot* later = event.GetSlot(3);
    EXPECT_FALSE(event.Reserve(later->siYear, later->siMonth, later->siDay, later->siHour, 5));  // second
    EXPECT_TRUE(event.Reserve(later->siYear, later->siMonth, later->siDay, later->siHour, 6));
    // Moving the clock a year ahead turns a free slot into a past one, so the refusal below comes
    // from the date and not from the slot being held.
    world.now.wYear = static_cast<uint16_t>(world.now.wYear + 1);
    const cltMofuMofuEvent::sSlot* past = event.GetSlot(4);
    EXPECT_FALSE(event.Reserve(past->siYear, past->siMonth, past->siDay, past->siHour, 7));  // in the past
    EXPECT_FALSE(event.Reserve(999, 1, 1, 1, 8));
    EXPECT_FALSE(event.Start(-1, 5));
    EXPECT_FALSE(event.Start(5, 1));  // a free slot
    // For a reserved slot the village comes from the reservation: 5 is the event's village
    // although 1 was passed.
    EXPECT_TRUE(event.Start(2, 1));
    EXPECT_EQ(event.GetEventVillage(), 5);
}

TEST_F(VillageEventsTest, TheMonsterAttackIsWonWhenEveryEntryDiesAndLostWhenTimeRunsOut) {
    // The names must be in the table before Start, which looks up the monster kinds by them. Two
    // names share number 700, so one kill report has to clear two entries.
    names->Add("KIND_GIRAFFE_2", 700);
    names->Add("KIND_MOWINGSNOWMAN", 700);  // two entries of one kind
    const char* others[] = {"KIND_EVILPIG", "KIND_HUNGRYGOBLIN", "KIND_SKULLBAT", "KIND_CYCLOPS", "KIND_PAPAGOBLIN_2"};
    for (SI32 i = 0; i < 5; ++i) names->Add(others[i], 701 + i);
    world.residents = {{11, 10, 0, 0}, {12, 10, 0, 0}};

    cltMonsterAttackEvent attack;
    attack.Start(3);
    ASSERT_EQ(world.made.size(), 7u);
    const auto notices = world.OfType(GAMEMSG_RESPONSE_MONSTERATTACK_NOTICE);
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0].bytes.size(), 7u);
    EXPECT_EQ(BodyOf<sMsgMonsterAttackNotice>(notices[0].bytes).siVillage, 3);
    attack.OnKill(700);
    EXPECT_EQ(attack.GetMonster(0).siAlive, 0);
    EXPECT_EQ(attack.GetMonster(1).siAlive, 0);
    EXPECT_TRUE(attack.IsRunning());
    // The world still has all its monsters alive; the event ends on its own counts, once OnKill
    // has cleared the last of the seven entries.
    for (SI32 i = 0; i < 5; ++i) attack.OnKill(701 + i);
    EXPECT_FALSE(attack.IsRunning());
    SI32 rewards = 0;
    for (const auto& g : world.given) rewards += g.unique == 24082;
    EXPECT_EQ(rewards, 2);
    ASSERT_EQ(world.db.size(), 1u);
    ASSERT_EQ(world.db[0].size(), 20u);
    SI32 village = 0, value = 0;
    // In the 20-byte record the village is at offset 12 and the value 500 at offset 16.
    std::memcpy(&village, world.db[0].data() + 12, 4);
    std::memcpy(&value, world.db[0].data() + 16, 4);
    EXPECT_EQ(village, 3);
    EXPECT_EQ(value, 500);

    // lost: the 50 minutes run out and each monster still alive ends with 252
    world = RecordingWorld{};
    world.residents = {{11, 10, 0, 0}};
    cltMonsterAttackEvent lost;
    lost.Start(3);
    lost.OnKill(701);
    // Start took the time at minute 0, so at minute 49 the attack still runs and at minute 50 it
    // is lost.
    world.now.wMinute = 49;
    lost.Action();
    EXPECT_TRUE(lost.IsRunning());
    world.now.wMinute = 50;
    lost.Action();
    EXPECT_FALSE(lost.IsRunning());
    const auto lives = world.OfType(GAMEMSG_RESPONSE_CHAR_LIFE);
    // Seven monsters were made and kind 701 was reported dead, so six are left to be ended. A lost
    // attack writes no database record.
    EXPECT_EQ(lives.size(), 6u);
    ASSERT_FALSE(lives.empty());
    EXPECT_EQ(lives[0].bytes.size(), 25u);
    EXPECT_EQ(BodyOf<sMsgEventMonsterLife>(lives[0].bytes).siValue, 3);
    EXPECT_TRUE(world.db.empty());
    ASSERT_FALSE(world.responses.empty());
    EXPECT_EQ(world.responses.back(), (std::vector<SI32>{30018, 2, 0, 11}));
}

}  // namespace
