// What a hit and a kill cause besides the damage: the dragon's bomb and the daily kill quests.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/protocol/DbMsg5100DailyQuest.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/records/cltPersonInfo.h"
#include "common/characters/cltIDManager.h"
#include "common/map/cltVillageManager.h"
#include "tests/common/characters/CharTestSupport.h"
#include "tests/support/FakeEventQueries.h"
#include "tests/support/FakeServerCore.h"
#include "tests/support/FakeVillageQueries.h"

namespace {

using namespace chartest;

// Fixture for OnHit, which is called directly on the victim with the attacker's id. No damage is
// dealt: a test sets the victim's life first, and a life of 0 makes the hit count as a kill.
class ServerCharHitTest : public CharTest {
protected:
    void SetUp() override {
        CharTest::SetUp();
        Start(PROGRAMMODE_SERVER);
        main->CurrentClock = 100000;
    }
    cltCharServer* Person(SI32 id) {
        cltCharServer* p = AddOwnSlot(id);
        Place(id, id, KIND_HERO, 10, 10, nullptr, 0, id * 10);
        p->SetLife(100);
        return p;
    }
    // Placing the same id again gives a fresh, living monster, which is how the loops below reuse
    // 8500. Tests that want a kill set the life to 0 afterwards.
    cltCharServer* Monster(SI32 id, SI32 kind = KIND_WOLF) {
        Place(id, id, kind, 12, 12);
        cltCharServer* m = Server(id);
        m->SetLife(100);
        return m;
    }
    // A template because the two daily quests are filled the same way through different objects.
    // Clearing first leaves the reward fields empty, so a test that wants a reward sets siShort[2]
    // and siShort[3] after this call.
    template <class Q>
    static void Quest(Q& q, SI16 kind, SI16 needed, SI16 done) {
        q.Clear();
        q.siShort[0] = kind;
        q.siShort[1] = needed;
        q.siShort2 = done;
        // The 600 comes back to the client as siSeconds in the progress message.
        q.siValue2[3] = 600;
    }
};

TEST_F(ServerCharHitTest, AKillCountsTheDailyQuestOfThePersonOrTheSummonsOwner) {
    // The step is the reward rate, with 0 counting as 1: from 3, rate 0 gives 4 and rate 3 gives
    // 6. At 30,000 the count stands still although 32,000 are needed, and the progress is still
    // shown.
    struct Case {
        const char* what;
        bool bySummon, copy;
        SI16 needed, done;
        SI32 rate;
        SI16 after;
        bool shown;
    } cases[] = {
        {"a person's kill", false, false, 10, 3, 0, 4, true},
        {"a summon's kill counts for its owner", true, false, 10, 3, 1, 4, true},
        {"the reward rate is the step", false, false, 10, 3, 3, 6, true},
        {"a breeding copy counts nothing", false, true, 10, 3, 1, 3, false},
        {"the reached count ends the quest: no progress shown", false, false, 4, 3, 1, 4, false},
        {"the count stops at 30,000", false, false, 32000, 30000, 1, 30000, true},
    };
    RecordGifts({5000});
    cltCharServer* p = Person(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        p->siRewardRate = c.rate;
        // The case that reaches its count leaves an answer due, which would keep the following
        // case from counting.
        p->bDailyQuestPending[0] = 0;
        OwnClient own(p);
        cltPersonInfo* person = p->GetPersonInfo();
        Quest(person->clDailyQuest, KIND_WOLF, c.needed, c.done);
        person->clDailyQuest.siShort[2] = 5000;  // the reward: one of item 5000
        person->clDailyQuest.siShort[3] = 1;
        Quest(person->clDailyQuest2, KIND_DOG, 10, 3);
        SI32 attacker = 7;
        if (c.bySummon) {
            sCharIdentity identity;
            // The owner's character id sits in the upper 16 bits, so (7 << 16) | 1 is 458753 and
            // yields 7 again; 70 is the owner's person id.
            identity.Set(IDENTITY_SUMMON, (7 << 16) | 1, 70);
            Place(8800, 8800, KIND_DOG, 11, 11, &identity);
            p->SetChildSummonUnique(8800);
            Server(8800)->SetLife(50);
            ASSERT_EQ(Server(8800)->GetParentCharId(), 7);
            attacker = 8800;
        }
        cltCharServer* m = Monster(8500);
        // Bit 16 of the flag word marks a breeding copy. It is written in each case, so no mark
        // remains from an earlier one.
        m->clStatus.uiFlagWord = c.copy ? 1u << 16 : 0;
        m->SetLife(0);
        m->OnHit(attacker);
        EXPECT_EQ(person->clDailyQuest.siShort2, c.after);
        EXPECT_EQ(person->clDailyQuest2.siShort2, 3) << "the second quest hunts another kind";
        const auto& got = own.All();
        ASSERT_EQ(got.size(), c.shown ? 1u : 0u);
        if (!c.shown) continue;
        EXPECT_EQ(GetPacketType(got[0].data()), GAMEMSG_RESPONSE_DAILYQUEST_SITUATION);
        ASSERT_EQ(got[0].size(), 13u);
        sMsgDailyQuestSituation body;
        std::memcpy(&body, got[0].data() + kPacketHeaderSize, sizeof body);
        EXPECT_EQ(body.siSeconds, 600);
        EXPECT_EQ(body.siCount, c.after);
    }
}

// The kill that reaches a daily quest's count ends it at once with its reward in a free place; a
// reward with no place is refused with the progress; a second kill waits for the first answer.
TEST_F(ServerCharHitTest, TheKillThatReachesADailyQuestsCountEndsItWithTheReward) {
    testsupport::FakeServerCore server;
    RecordGifts({5000});
    cltCharServer* p = Person(7);
    cltPersonInfo* person = p->GetPersonInfo();
    // Copies the recorded requests of one type into typed records, so the loop can check either
    // quest's end with the same code.
    auto ends = [&](UI16 type) {
        std::vector<sDBRequest_DailyQuestEnd> out;
        for (const auto& b : DBOfType(type)) {
            sDBRequest_DailyQuestEnd r{};
            std::memcpy(static_cast<void*>(&r), b.data(), sizeof r);
            out.push_back(r);
        }
        return out;
    };
    // The two quests swap parts: the one under test hunts wolves and stands at 3 of 4, while the
    // other hunts dogs and must not end.
    for (const bool second : {false, true}) {
        SCOPED_TRACE(second);
        auto arm = [](auto& q, bool hunted) {
            Quest(q, hunted ? KIND_WOLF : KIND_DOG, hunted ? 4 : 10, hunted ? 3 : 0);
            q.siShort[2] = 5000;
            q.siShort[3] = 1;
        };
        arm(person->clDailyQuest, !second);
        arm(person->clDailyQuest2, second);
        p->bDailyQuestPending[0] = p->bDailyQuestPending[1] = 0;
        OwnClient own(p);
        dbSent.clear();
        Monster(8500)->SetLife(0);
        Server(8500)->OnHit(7);
        const auto got = ends(second ? DBMSG_REQUEST_DAILYQUEST2_END : DBMSG_REQUEST_DAILYQUEST_END);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].uiSuccess, 1);
        // Both rounds expect the first inventory place. Sending the request does not fill it, so
        // the place is still free in the second round.
        EXPECT_EQ(got[0].siSlot, PERSONITEM_INV0);
        EXPECT_EQ(got[0].clItem.siUnique, 5000);
        EXPECT_TRUE(own.All().empty()) << "no progress shown";
        // The monster is still at life 0, so this is a second kill, stopped by the pending mark
        // and not by the victim's state.
        Server(8500)->OnHit(7);  // the answer still due: nothing more
        EXPECT_EQ(dbSent.size(), 1u);
    }

    // no place for the reward: refused, and the progress shown
    for (SI32 s = PERSONITEM_INV0; s < MAX_ITEM_PER_PERSON; ++s) person->clCharItem.clItem[s].InitUnique(5000);
    Quest(person->clDailyQuest2, KIND_DOG, 10, 0);
    Quest(person->clDailyQuest, KIND_WOLF, 4, 3);
    person->clDailyQuest.siShort[2] = 6000;  // another item: no pile to grow
    person->clDailyQuest.siShort[3] = 1;
    p->bDailyQuestPending[0] = 0;
    OwnClient own(p);
    dbSent.clear();
    // The victim is the dead monster from the loop, so this hit counts as a kill without placing
    // another.
    Server(8500)->OnHit(7);
    EXPECT_TRUE(dbSent.empty());
    const auto& got = own.All();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(GetPacketType(got[0].data()), GAMEMSG_RESPONSE_DAILYQUEST_SITUATION);
}

TEST_F(ServerCharHitTest, AnEventMonsterKeepsWhoStruckIt) {
    testsupport::FakeServerCore server;
    Person(7);
    cltCharServer* plain = Monster(8500);
    plain->OnHit(7);
    sCharIdentity event;
    // Identity 5 makes an event monster. The plain one before it is struck by the same person, so
    // the identity alone makes the difference.
    event.Set(5, 0, 0);
    Place(8501, 8501, KIND_WOLF, 12, 12, &event);
    Server(8501)->SetLife(100);
    Server(8501)->OnHit(7);
    Server(8501)->OnHit(0);
    EXPECT_EQ(server.eventAttackers, (std::vector<SI32>{7})) << "a plain monster and an invalid attacker are not kept";
}

TEST_F(ServerCharHitTest, ALiveVictimDropsItsKindsHitItemToItsAttacker) {
    RecordGifts({5000});
    cltCharServer* p = Person(7);
    // Each row pairs an item with a weight out of 10,000. The scripted draw is 9999, so a weight
    // of 10,000 takes it and a weight of 1 lets it pass.
    struct Case {
        const char* what;
        std::vector<sValueWeight> table;
        SI32 life;
        std::vector<std::string> gifts;
    } cases[] = {
        {"a sure row", {{5000, 10000}}, 50, {"Gift 5000 1 1"}},
        {"the draw passes every row", {{5000, 1}}, 50, {}},
        {"an unknown item is only counted", {{6000, 10000}}, 50, {}},
        {"a kill drops nothing on hit", {{5000, 10000}}, 0, {}},
        {"no table", {}, 50, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The table belongs to the kind and not to the monster, so it is replaced for each case
        // before the hit.
        kinds->GetKindInfo(KIND_WOLF)->clDropOnHit = c.table;
        cltCharServer* m = Monster(8500);
        m->SetLife(c.life);
        dbSent.clear();
        // Scripted after the monster is placed and cleared right after the hit, so the number is
        // meant for the drop and does not reach later cases.
        platform::ScriptGameRand({9999});
        m->OnHit(7);
        platform::ClearGameRandScript();
        EXPECT_EQ(Gifts(7), c.gifts);
    }
    (void)p;
}

TEST_F(ServerCharHitTest, AKillAdvancesTheServerEventQuestWhileItsSwitchIsOn) {
    testsupport::FakeServerEventQueries events;
    std::vector<std::vector<SI32>> steps;
    events.addEventQuestProgress = [&](SI32 type, SI32 value, SI32 amount) { steps.push_back({type, value, amount}); };
    cltCharServer* p = Person(7);
    p->siRewardRate = 2;
    // Returns the victim's level because one of the expected steps reports it, and the test need
    // not fix the number itself.
    auto kill = [&](bool copy) {
        cltCharServer* m = Monster(8500);
        m->clStatus.uiFlagWord = copy ? 1u << 16 : 0;
        m->SetLife(0);
        m->OnHit(7);
        return m->GetLevel();
    };
    kill(false);
    EXPECT_TRUE(steps.empty()) << "the switch is off";
    main->SetCountrySwitch(Switch_Server_Event, true);
    kill(true);
    EXPECT_TRUE(steps.empty()) << "a breeding copy advances nothing";
    const SI32 level = kill(false);
    // One kill reports three steps in this order: type 2 with the kind, type 1 with the level and
    // type 3 with the kind, each by the reward rate of 2.
    EXPECT_EQ(steps, (std::vector<std::vector<SI32>>{{2, KIND_WOLF, 2}, {1, level, 2}, {3, KIND_WOLF, 2}}));
}

TEST_F(ServerCharHitTest, NoKillIsCountedForAnInvalidOrDeadAttackerOrAMonsterHit) {
    cltCharServer* p = Person(7);
    Quest(p->GetPersonInfo()->clDailyQuest, KIND_WOLF, 10, 3);
    cltCharServer* m = Monster(8500);
    m->SetLife(0);
    for (SI32 attacker : {0, -1, 19999}) m->OnHit(attacker);
    // One condition fails at a time: here the monster is dead and the attacker is too. The person
    // is revived before the last hit, where the living monster is the reason.
    p->SetLife(0);
    m->OnHit(7);
    p->SetLife(100);
    m->SetLife(50);
    m->OnHit(7);  // still alive
    EXPECT_EQ(p->GetPersonInfo()->clDailyQuest.siShort2, 3);
}

TEST_F(ServerCharHitTest, TheDragonKingCallsABombDragonOnItsAttacker) {
    // The special kinds are found by name in the main object's hash values, so a dog plays the
    // dragon king here without a kind table entry of its own.
    main->hashValues["KIND_DRAGONKING"] = KIND_DOG;
    main->hashValues["KIND_BOMBDRAGON"] = KIND_BOMB;
    Person(7);
    cltCharServer* dragon = Monster(8500, KIND_DOG);
    dragon->OnHit(7);
    cltCharServer* bomb = nullptr;
    // The bomb takes whatever id is free, so it is searched for from 8501 on by its kind and by
    // being alive.
    for (SI32 id = 8501; id < 19999 && !bomb; ++id)
        if (cltCharServer* c = Server(id); c && c->GetKind() == KIND_BOMB && c->GetLife() > 0) bomb = c;
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->dwBirthClock, main->CurrentClock);
    EXPECT_EQ(bomb->GetMapIndex(), dragon->GetMapIndex());
    EXPECT_EQ(bomb->clReservedOrder.uiKind, ORDER_ATTACK);
    // The bomb is to go for the one who struck the dragon; the attack waits as a reserved order.
    EXPECT_EQ(bomb->clReservedOrder.siTarget, 7);
}

}  // namespace

TEST_F(ServerCharHitTest, AStruckGuardAlarmsItsVillageAndSometimesCallsACastleGuard) {
    auto* villages = main->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager);
    villages->AddVillage(3, "Three", 5, 5, 0, 0, false, false);
    testsupport::FakeVillageQueries queries;
    // Answers with a kind solely for village 3 and its castle guard, so a call for another village
    // or an ordinary guard gets 0.
    queries.getGuardianKind = [](SI32 village, bool castle) { return village == 3 && castle ? KIND_DOG : 0; };
    Person(7);
    sCharIdentity guard;
    // Identity 2 makes the monster a guard. Its village is set separately after placing, since the
    // alarm goes to the home village.
    guard.Set(2, 0);
    struct Case {
        int draw;
        bool called;
    } cases[] = {{2, true}, {3, false}};
    // A draw of 2 calls the castle guard and 3 does not, while the alarm is raised in both cases.
    for (const Case& c : cases) {
        Place(8500, 8500, KIND_WOLF, 12, 12, &guard);
        cltCharServer* g = Server(8500);
        g->SetLife(100);
        g->GetPersonInfo()->clBI.siHomeVillage = 3;
        villages->GetVillage(3)->bUnderAttack = false;
        // Counted anew in each round, because the guard called in the first is still there in the
        // second; only the difference tells whether one was added.
        const SI32 before = cm->GetIDManager()->GetActiveNum();
        platform::ScriptGameRand({c.draw});
        g->OnHit(7);
        EXPECT_TRUE(villages->GetVillage(3)->bUnderAttack) << c.draw;
        EXPECT_EQ(cm->GetIDManager()->GetActiveNum() - before, c.called ? 1 : 0) << c.draw;
    }
    // a plain monster alarms nobody
    Place(8500, 8500, KIND_WOLF, 12, 12);
    villages->GetVillage(3)->bUnderAttack = false;
    Server(8500)->OnHit(7);
    EXPECT_FALSE(villages->GetVillage(3)->bUnderAttack);
}

TEST_F(ServerCharHitTest, SeasonalKindsCountAsTheirBase) {
    main->hashValues["KIND_YETI"] = 20;
    main->hashValues["KIND_YETI_1"] = 21;
    main->hashValues["KIND_YETI_2"] = 22;
    for (SI32 kind : {20, 21, 22}) {
        SI32 k = kind;
        // The kind is changed in place through the reference, hence the local copy. The base 20
        // maps to itself, and a kind outside the family is left as it was.
        cltCharServer::NormalizeKind(k);
        EXPECT_EQ(k, 20) << kind;
    }
    SI32 other = KIND_WOLF;
    cltCharServer::NormalizeKind(other);
    EXPECT_EQ(other, KIND_WOLF);
}
