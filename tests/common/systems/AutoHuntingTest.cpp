/*
 * Drives the auto-hunting manager through an in-memory world that supplies settings, clock, people
 * and texts and records what the manager sends. A report opens a slot for a suspect, and it ends
 * by a right answer, a third wrong answer, the time limit, a removal or the suspect's absence.
 * Depending on the ending, a prison request goes to the database and experience moves from suspect
 * to reporter. Tests advance the clock by hand and call Action, so no real time passes. The last
 * part fixes the bytes of the messages and of the prison request.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "NLib/NPacket.h"
#include "common/protocol/Msg0100AutoHunt.h"
#include "common/protocol/Msg0200CharState.h"
#include "common/protocol/Msg7200VillageWarBodies.h"
#include "common/systems/cltAutoHuntingManager.h"

namespace {

using Bytes = std::vector<UI8>;

struct Online {
    SI32 id, level;
    SI64 exp;
};

// Implements the manager's view of the game in memory. The state is public, so a test can change
// settings, clock or people between two calls and then read the recorded traffic.
class HuntWorld : public cltAutoHuntingWorld {
public:
    bool hasMinister = true;
    // The time limit in seconds, the prison time in minutes and the penalty factor, in that order.
    sAutoHuntSettings minister = {60, 10, 100};
    // Counts milliseconds: a limit of 60 s has passed once the clock is more than 60000 further
    // on.
    UI32 clock = 1000;
    std::map<std::string, Online> online;
    struct Sent {
        SI32 to;
        UI16 type;
        Bytes body;
    };
    std::vector<Sent> sent;
    std::vector<Bytes> db;
    // Experience given is summed here by person and not added to Online, so a reward is seen apart
    // from the penalty taken.
    std::map<SI32, SI64> gained;

    // Without a minister out is left as it was, so the result has to be checked before the
    // settings are used.
    bool Minister(sAutoHuntSettings* out) override {
        if (hasMinister) *out = minister;
        return hasMinister;
    }
    UI32 Clock() override { return clock; }
    // 0 means not online, so the people in a test need IDs other than 0.
    SI32 FindPerson(const char* name) override { return online.count(name) ? online[name].id : 0; }
    // The pointer leads into the map and stays valid until that person is erased. An unknown ID
    // gives null.
    Online* ById(SI32 id) {
        for (auto& [name, o] : online)
            if (o.id == id) return &o;
        return nullptr;
    }
    SI32 Level(SI32 id) override { return ById(id) ? ById(id)->level : 0; }
    // Takes no more than the person has and returns what was really taken: 350 asked of 200 gives
    // 200 and leaves 0. The ID must belong to someone online.
    SI64 TakeExp(SI32 id, SI64 amount) override {
        Online* o = ById(id);
        const SI64 taken = std::min(amount, o->exp);
        o->exp -= taken;
        return taken;
    }
    void GiveExp(SI32 id, SI64 amount) override { gained[id] += amount; }
    // The body comes without a header and is copied, so the record does not depend on the sender's
    // buffer after the call.
    void SendToChar(SI32 id, UI16 type, const void* body, size_t size) override {
        const UI8* p = static_cast<const UI8*>(body);
        sent.push_back({id, type, Bytes(p, p + size)});
    }
    // Unlike SendToChar this gets the whole packet with its header, so offsets into db count from
    // the start of the packet.
    void SendDB(const void* packet, size_t size) override {
        const UI8* p = static_cast<const UI8*>(packet);
        db.emplace_back(p, p + size);
    }
    SI32 DayCount() override { return 12345; }
    // Puts the number into the text, so a test can tell from the bytes sent which text was chosen.
    const char* Text(SI32 n) override {
        texts.push_back("text" + std::to_string(n));
        return texts.back().c_str();
    }
    std::vector<std::string> texts;  // grows only: the pointers handed out stay valid while read

    // The prisoner names of the prison requests so far.
    std::vector<std::string> Prisoners() const {
        std::vector<std::string> out;
        // The name starts at offset 12 of the request and is read up to its terminator.
        for (const Bytes& b : db) out.emplace_back(reinterpret_cast<const char*>(b.data() + 12));
        return out;
    }
    std::vector<UI16> TypesTo(SI32 id) const {
        std::vector<UI16> out;
        for (const Sent& s : sent)
            if (s.to == id) out.push_back(s.type);
        return out;
    }
};

// Builds the expected packet: the total size in bytes 0 and 1, byte 2 left at 0, the type in bytes
// 3 and 4, then the body. A body of 268 gives 273 = 0x0111, stored as 11 01.
Bytes Packet(UI16 type, const Bytes& body) {
    const UI16 size = static_cast<UI16>(body.size() + 5);
    Bytes p(size);
    p[0] = static_cast<UI8>(size), p[1] = static_cast<UI8>(size >> 8);
    p[3] = static_cast<UI8>(type), p[4] = static_cast<UI8>(type >> 8);
    std::copy(body.begin(), body.end(), p.begin() + 5);
    return p;
}

class AutoHuntingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // std::string may keep a short text inside the object itself, so a growing vector would
        // move it and break pointers already handed out. With the space reserved, nothing moves up
        // to 64 texts.
        world.texts.reserve(64);
        cltAutoHuntingWorld::Set(&world);
        world.online["suspect"] = {7, 50, 100000};
        world.online["reporter"] = {9, 30, 0};
    }
    // The world is a member of the fixture and is destroyed after this step, so the global pointer
    // has to be reset first.
    void TearDown() override { cltAutoHuntingWorld::Set(nullptr); }
    // Opens a report whose right answer is "apple" and returns its slot, or -1 if Add wrote none.
    // 555 is the person number that later appears in the prison request. EXPECT is used because
    // ASSERT needs a function returning void.
    SI32 Report(const char* reporter = "reporter", const char* suspect = "suspect") {
        SI32 slot = -1;
        EXPECT_TRUE(hunting->Add("apple", reporter, suspect, &slot, 555));
        return slot;
    }

    // Declared before the manager, so it is built first and destroyed last. SetUp runs after both
    // are built, so the manager's constructor cannot rely on this world being set.
    HuntWorld world;
    std::unique_ptr<cltAutoHuntingManager> hunting = std::make_unique<cltAutoHuntingManager>();
};

TEST_F(AutoHuntingTest, AReportIsOpenUntilItEndsAndNeedsAReporter) {
    SI32 slot = -1;
    // A 0 as the last argument is refused and opens no report.
    EXPECT_FALSE(hunting->Add("apple", "reporter", "suspect", &slot, 0));
    EXPECT_FALSE(hunting->IsReported("suspect"));
    slot = Report();
    EXPECT_EQ(slot, 0);
    EXPECT_TRUE(hunting->IsReported("suspect"));
    EXPECT_FALSE(hunting->IsReported(""));
    EXPECT_FALSE(hunting->IsReported(nullptr));
    // Neither of these two names is online, so Add does not require it. Slot 0 is still in use,
    // which makes this slot 1.
    EXPECT_EQ(Report("other", "second"), 1);
    hunting->RemoveBySuspect("suspect");
    EXPECT_FALSE(hunting->IsReported("suspect"));
    EXPECT_TRUE(hunting->IsReported("second"));
    hunting->Remove(1);
    EXPECT_FALSE(hunting->IsReported("second"));
}

TEST_F(AutoHuntingTest, WrongAnswersThenTheRightOneClearTheSuspect) {
    struct Case {
        SI32 reporterLevel;
        bool reporterOnline;
        bool reporterJailed;
    };
    // After a right answer the reporter is jailed at level 30 and when offline, but not at level
    // 100 or 150.
    const Case cases[] = {{30, true, true}, {100, true, false}, {150, true, false}, {0, false, true}};
    for (const Case& c : cases) {
        world.db.clear();
        if (c.reporterOnline) world.online["reporter"] = {9, c.reporterLevel, 0};
        else world.online.erase("reporter");
        const SI32 slot = Report();
        SI32 count = 0;
        EXPECT_FALSE(hunting->Answer("suspect", "pear", slot, &count));
        // The same suspect was reported in the round before. Starting again at 1 shows that an
        // ended report leaves no count behind.
        EXPECT_EQ(count, 1);
        EXPECT_FALSE(hunting->Answer("suspect", "plum", slot, &count));
        EXPECT_EQ(count, 2);
        EXPECT_TRUE(hunting->Answer("suspect", "apple", slot, &count));
        EXPECT_FALSE(hunting->IsReported("suspect"));
        if (c.reporterJailed) {
            ASSERT_EQ(world.Prisoners(), (std::vector<std::string>{"reporter"})) << c.reporterLevel;
            SI32 person, seconds;
            std::memcpy(&person, world.db[0].data() + 32, 4);
            std::memcpy(&seconds, world.db[0].data() + 36, 4);
            EXPECT_EQ(person, 0);
            // 300 s are 5 minutes, although the minister's prison time is 10, so this punishment
            // does not follow that setting.
            EXPECT_EQ(seconds, 300);
            EXPECT_STREQ(reinterpret_cast<const char*>(world.db[0].data() + 44), "text5087");
        } else {
            EXPECT_TRUE(world.db.empty()) << c.reporterLevel;
        }
    }
}

TEST_F(AutoHuntingTest, AnswersToAnotherSlotNameOrWithoutTheMinisterAreRefused) {
    const SI32 slot = Report();
    SI32 count = 0;
    EXPECT_FALSE(hunting->Answer("someone", "apple", slot, &count));
    EXPECT_FALSE(hunting->Answer("suspect", "apple", slot + 1, &count));
    EXPECT_FALSE(hunting->Answer("suspect", "apple", -1, &count));
    // kSlots is the first number past the last slot.
    EXPECT_FALSE(hunting->Answer("suspect", "apple", cltAutoHuntingManager::kSlots, &count));
    EXPECT_FALSE(hunting->Answer("suspect", "", slot, &count));
    // Without a minister there are no settings to judge by, so even the right answer is refused.
    world.hasMinister = false;
    EXPECT_FALSE(hunting->Answer("suspect", "apple", slot, &count));
    // A refused answer does not count as a wrong one, so none of the calls above brings the
    // suspect closer to prison.
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(hunting->IsReported("suspect"));
}

TEST_F(AutoHuntingTest, TheThirdWrongAnswerJailsTheSuspectAndPaysTheReporter) {
    const SI32 slot = Report();
    SI32 count = 0;
    hunting->Answer("suspect", "a", slot, &count);
    hunting->Answer("suspect", "b", slot, &count);
    EXPECT_TRUE(world.db.empty());
    EXPECT_FALSE(hunting->Answer("suspect", "c", slot, &count));
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(hunting->IsReported("suspect"));
    ASSERT_EQ(world.Prisoners(), (std::vector<std::string>{"suspect"}));
    SI32 person, seconds;
    std::memcpy(&person, world.db[0].data() + 32, 4);
    // The request holds the seconds twice, at offsets 36 and 40. Here they follow the minister: 10
    // minutes x 60 = 600.
    std::memcpy(&seconds, world.db[0].data() + 40, 4);
    EXPECT_EQ(person, 555);
    EXPECT_EQ(seconds, 600);
    // penalty 100 x level 50 off the suspect, a tenth to the reporter
    EXPECT_EQ(world.online["suspect"].exp, 95000);
    EXPECT_EQ(world.gained[9], 500);
    // The result message is absent here. It is sent when the time runs out, not after a third
    // wrong answer.
    EXPECT_EQ(world.TypesTo(7), (std::vector<UI16>{GAMEMSG_RESPONSE_GET_EXP}));
}

TEST_F(AutoHuntingTest, TheMinistersLimitsAreKeptWithinTheirBounds) {
    struct Case {
        SI16 limit, prison;
        SI16 limitUsed, prisonUsed;
    };
    // The time limit is kept within 20 to 300 and the prison time within 5 to 60. The last case
    // lies inside both ranges and passes unchanged.
    const Case cases[] = {{10, 1, 20, 5}, {500, 99, 300, 60}, {45, 30, 45, 30}};
    for (const Case& c : cases) {
        world.minister = {c.limit, c.prison, -3};
        sAutoHuntSettings s;
        ASSERT_TRUE(cltAutoHuntingManager::GetSettings(&s));
        EXPECT_EQ(s.siTimeLimit, c.limitUsed);
        EXPECT_EQ(s.siPrisonMinutes, c.prisonUsed);
        EXPECT_EQ(s.siPenaltyFactor, -3) << "the factor is not clamped";
    }
    // the time-out follows the clamped limit: 20 s for a limit of 10
    world.minister = {10, 5, 100};
    Report();
    world.clock += 19000;
    hunting->Action();
    EXPECT_TRUE(hunting->IsReported("suspect"));
    // 19000 + 1001 = 20001 ms, just past the 20 s. With the unclamped 10 the report would already
    // have ended at the first Action.
    world.clock += 1001;
    hunting->Action();
    EXPECT_FALSE(hunting->IsReported("suspect"));
}

TEST_F(AutoHuntingTest, TheTimeOutStepRemindsEveryTwoSecondsThenJails) {
    const SI32 slot = Report();
    ASSERT_GE(slot, 0);
    // The report starts its reminder clock at 1000. Exactly 2000 ms later is not enough, and one
    // more millisecond is.
    world.clock += 2000;
    hunting->Action();
    EXPECT_TRUE(world.sent.empty()) << "not more than 2 s yet";
    world.clock += 1;
    hunting->Action();
    EXPECT_EQ(world.TypesTo(7), (std::vector<UI16>{GAMEMSG_RESPONSE_AUTOHUNT_COUNT}));
    world.clock += 1000;
    hunting->Action();
    EXPECT_EQ(world.sent.size(), 1u) << "the reminder clock restarted";
    // past the limit of 60 s: jailed, told, the penalty taken and a tenth paid
    world.sent.clear();
    // Counted from the report's start at 1000 and not from the last reminder.
    world.clock = 1000 + 60001;
    hunting->Action();
    EXPECT_FALSE(hunting->IsReported("suspect"));
    EXPECT_EQ(world.Prisoners(), (std::vector<std::string>{"suspect"}));
    EXPECT_STREQ(reinterpret_cast<const char*>(world.db[0].data() + 44), "text6308");
    // The order matters: the suspect is told the result before the loss of experience.
    EXPECT_EQ(world.TypesTo(7), (std::vector<UI16>{GAMEMSG_RESPONSE_AUTOHUNT_RESULT, GAMEMSG_RESPONSE_GET_EXP}));
    EXPECT_EQ(world.gained[9], 500);
    // a suspect who went away is dropped at the next reminder
    Report();
    world.online.erase("suspect");
    // Makes the next reminder due. The suspect is no longer found then, so the report ends without
    // a second prison request.
    world.clock += 2001;
    hunting->Action();
    EXPECT_FALSE(hunting->IsReported("suspect"));
    EXPECT_EQ(world.db.size(), 1u);
}

TEST_F(AutoHuntingTest, TheMessagesAndThePrisonRequestHoldTheirBytes) {
    world.minister = {45, 12, 7};
    world.online["suspect"].exp = 200;  // less than the penalty: the experience stops at 0
    const SI32 slot = Report();
    // Sends two messages to person 7: the question, and the count that goes with it.
    hunting->SendQuestion(slot, 7);
    ASSERT_EQ(world.sent.size(), 2u);

    Bytes question(268, 0);
    // The body holds the limit at offset 0, the prison minutes at 8, the penalty factor at 10 and
    // the question text from 12 on. The rest must be zero, so no stale memory goes out.
    const SI32 q[2] = {45, 0};
    std::memcpy(question.data(), q, 8);
    question[8] = 12;
    question[10] = 7;
    std::memcpy(question.data() + 12, "apple", 5);
    EXPECT_EQ(Packet(world.sent[0].type, world.sent[0].body), Packet(170, question));
    EXPECT_EQ(Packet(170, question).size(), 273u);
    EXPECT_EQ(Packet(world.sent[1].type, world.sent[1].body), Packet(173, {2, 0, 0, 0, 45, 0, 0, 0}));
    EXPECT_EQ(Packet(173, world.sent[1].body).size(), 13u);

    world.sent.clear();
    // One millisecond past the limit of 45 s.
    world.clock += 45001;
    hunting->Action();
    ASSERT_EQ(world.sent.size(), 2u);
    EXPECT_EQ(Packet(world.sent[0].type, world.sent[0].body), Packet(172, {0, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0}));
    // 7 x level 50 = 350 asked, 200 taken
    const SI32 change = -200;
    // The person's ID, then the change as a signed number. It tells what was really taken, -200,
    // and not the 350 asked.
    Bytes exp = {7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    std::memcpy(exp.data() + 4, &change, 4);
    EXPECT_EQ(Packet(world.sent[1].type, world.sent[1].body), Packet(270, exp));
    EXPECT_EQ(Packet(270, exp).size(), 17u);
    EXPECT_EQ(world.online["suspect"].exp, 0);
    // The reporter's tenth comes from the penalty asked, 350 / 10 = 35, not from the 200 taken,
    // which would give 20.
    EXPECT_EQ(world.gained[9], 35);

    ASSERT_EQ(world.db.size(), 1u);
    Bytes prison(100, 0);
    prison[0] = 100;
    // The type stands low byte first: 5852 = 0x16DC becomes DC 16.
    prison[3] = 5852 & 0xff;
    prison[4] = 5852 >> 8;
    // 12 minutes x 60 = 720. The day is the fixed value from DayCount, which keeps the packet the
    // same on each run.
    const SI32 day = 12345, person = 555, seconds = 720;
    std::memcpy(prison.data() + 8, &day, 4);
    std::memcpy(prison.data() + 12, "suspect", 7);
    std::memcpy(prison.data() + 32, &person, 4);
    std::memcpy(prison.data() + 36, &seconds, 4);
    std::memcpy(prison.data() + 40, &seconds, 4);
    std::memcpy(prison.data() + 44, "text6308", 8);
    EXPECT_EQ(world.db[0], prison);
}

TEST_F(AutoHuntingTest, ThePrisonRequestNeedsANameAndNoNegativePerson) {
    hunting->SendPrison("", 0, 5, "x");
    hunting->SendPrison(nullptr, 0, 5, "x");
    hunting->SendPrison("someone", -1, 5, "x");
    EXPECT_TRUE(world.db.empty());
    // Person 0 must stay allowed, because the request against a reporter carries 0 there.
    hunting->SendPrison("someone", 0, 5, "x");
    EXPECT_EQ(world.db.size(), 1u);
}

}  // namespace
