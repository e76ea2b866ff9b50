/*
 * Checks the life of a single magic and the blessings a character carries, in server and in client
 * mode. Kind writes a timing record, Run steps a ThirdStepMagic through it, and the effects are
 * read back from the manager's hit queue and from main->sounds. Blessings take their times from
 * kind records too, and are then aged by ticks or by main->CurrentClock and drawn through
 * DrawState. The manager has to be installed in main, and a kind's record written, before anything
 * is cast from it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "NLib/Managers.h"
#include "common/combat/cltMagic.h"
#include "common/combat/cltMagicManager.h"
#include "tests/common/characters/ClientCharTestSupport.h"
#include "tests/support/RecordingGraphics.h"

using namespace chartest;

namespace {

// A magic that hits and sounds at the first frame of step siStepNum / 3.
class ThirdStepMagic : public cltMagic {
public:
    using cltMagic::cltMagic;
    bool Action() override {
        // The base call moves the step and frame on before anything is tested, so the first frame
        // of step 0 has already gone by when IsStepStart runs. True means the magic is over, and
        // nothing is hit or sounded after it.
        if (cltMagic::Action()) return true;
        if (IsStepStart(siStepNum / 3)) {
            // Counts only hits the manager took: SendHit answers false in client mode and when the
            // queue is full.
            if (SendHit(MAGIC_HIT_TARGET, 10)) ++hits;
            PlaySound("SOUND_EFFECT_TEST", 1, 1);
        }
        return false;
    }
    SI32 hits = 0;
};
cltMagic* MakeThird(SI32, cltMagicManager* m) { return new ThirdStepMagic(m); }

class MagicObjectTest : public CharTest {
protected:
    void StartMagic(SI32 mode) {
        Start(mode);
        magics = main->Install(MainManagerMember<cltMagicManager>(), new cltMagicManager(mode, MakeThird));
        main->hashValues["SOUND_EFFECT_TEST"] = 77;
    }
    // A kind of type 1 with its timing.
    SI32 Kind(SI32 steps, SI32 framesPerStep) {
        cltMagicKindRecord r = {};
        r.siStepCount = steps;
        r.siFramesPerStep = framesPerStep;
        const SI32 kind = magics->GetMagicKindInfo()->FindKindByCode("MAGIC_STAFF_FIREBALL");
        EXPECT_GT(kind, 0);
        magics->SetMagicKind(kind, r);
        return kind;
    }
    // Runs one magic to its end: the number of Action calls, its hits.
    std::pair<SI32, SI32> Run(SI32 kind) {
        ThirdStepMagic m(magics);
        sMagicInfo info;
        info.Set(kind, 1, 2, 0);
        m.Set(info, 0, nullptr, 0, 0);
        // Starts at 1 so that the Action call that ends the loop is counted too: a 1 x 1 kind ends
        // in its first call and gives 1. The bound of 1000 keeps an endless magic from hanging the
        // test.
        SI32 calls = 1;
        while (!m.Action() && calls < 1000) ++calls;
        EXPECT_EQ(m.GetActive(), 0);
        return {calls, m.hits};
    }
    cltMagicManager* magics = nullptr;
};

TEST_F(MagicObjectTest, StepsFramesAndTheHitAtAThirdOfTheSteps) {
    StartMagic(PROGRAMMODE_SERVER);
    EXPECT_EQ(Run(Kind(1, 1)), std::make_pair(1, 0));
    // steps x frames calls; step 0 never starts at frame 0, so below 3 steps there is no hit
    EXPECT_EQ(Run(Kind(2, 3)), std::make_pair(6, 0));
    // 3 / 3 is step 1, whose first frame is the second call; the sixth call ends the magic. The
    // hit stays in the manager's queue although Run destroys the magic on return.
    EXPECT_EQ(Run(Kind(3, 2)), std::make_pair(6, 1));
    EXPECT_EQ(magics->GetPendingHitCount(), 1);
    EXPECT_TRUE(main->sounds.empty()) << "the server plays no sound";
    sMagicHitInfo hit{};
    SI32 length = 0;
    ASSERT_TRUE(magics->PopHit(&hit, &length));
    EXPECT_EQ(length, 24);
    EXPECT_EQ(hit.siSize, 24);
    EXPECT_EQ(hit.siHitCode, MAGIC_HIT_TARGET);
    EXPECT_EQ(hit.siCasterUnique, 1);
    EXPECT_EQ(hit.siTargetUnique, 2);
    EXPECT_EQ(hit.siValue, 10);
    // a full queue: Hit answers false
    while (magics->GetFreeHitCount() > 0) ASSERT_TRUE(magics->QueueHit(&hit, 24));
    ThirdStepMagic m(magics);
    EXPECT_FALSE(m.Hit(&hit, 24));
    EXPECT_FALSE(m.SendHit(MAGIC_HIT_TARGET, 5));
    magics->ClearAll();
}

TEST_F(MagicObjectTest, TheClientQueuesNoHitAndPlaysItsSound) {
    StartMagic(PROGRAMMODE_CLIENT);
    EXPECT_EQ(Run(Kind(3, 2)), std::make_pair(6, 0));
    EXPECT_EQ(magics->GetPendingHitCount(), 0);
    EXPECT_EQ(main->sounds, std::vector<SI32>{77});
}

// ---- blessings ----

class BlessTest : public clienttest::ClientCharTest {
protected:
    void SetUp() override {
        clienttest::ClientCharTest::SetUp();
        magics = main->Install(MainManagerMember<cltMagicManager>(), new cltMagicManager(PROGRAMMODE_CLIENT));
        // The order matters: Damage(), Critical(), Range() and Interval() read kinds_ by index.
        for (const char* code : {"MAGIC_SWORD_STRIKING", "MAGIC_SPEAR_DEATHBLOW", "MAGIC_GUN_WIDEVISION",
                                 "MAGIC_GUN_CANNON"}) {
            const SI32 kind = magics->GetMagicKindInfo()->FindKindByCode(code);
            ASSERT_GT(kind, 0) << code;
            cltMagicKindRecord r = {};
            r.uiCategory = MAGIC_CATEGORY_SELF;
            r.siDuration = 100;
            r.siDelay = 101;
            magics->SetMagicKind(kind, r);
            kinds_.push_back(kind);
        }
    }
    SI32 Damage() const { return kinds_[0]; }
    SI32 Critical() const { return kinds_[1]; }
    SI32 Range() const { return kinds_[2]; }
    SI32 Interval() const { return kinds_[3]; }
    cltMagicManager* magics = nullptr;
    std::vector<SI32> kinds_;
};

TEST_F(BlessTest, SlotsRecastsAndTheirTimes) {
    cltBlessInfo b;
    // The second argument is a percentage off the delay. The cut is rounded down, not the result:
    // 101 * 30 / 100 = 30, and 101 - 30 = 71.
    b.SetBless(Damage(), 30);
    b.SetBless(Critical(), 0);
    EXPECT_EQ(b.clUnit[0].siKind, Damage());
    EXPECT_EQ(b.clUnit[1].siKind, Critical());
    EXPECT_EQ(b.clUnit[0].siLeftDelay, 71) << "101 less 30 %";
    EXPECT_EQ(b.clUnit[0].siDurationTime, 5000);
    b.SetBless(Range(), 0);  // no room
    EXPECT_EQ(b.FindType(BLESS_TYPE_RANGE), -1);
    b.clUnit[1].siLeftDuration = 3;
    b.SetBless(Critical(), 0);  // restarts in place
    EXPECT_EQ(b.clUnit[1].siLeftDuration, 100);
    EXPECT_EQ(magics->GetUseCount(Critical()), 2);
    // slot 0 empty, slot 1 holding the kind: refreshed there, then moved forward
    b.clUnit[0] = cltBlessUnit{};
    b.clUnit[1].siLeftDuration = 3;
    // The slot already holding the kind wins over a free one; otherwise slot 0 would get a second
    // copy of the same blessing.
    b.SetBless(Critical(), 0);
    EXPECT_EQ(b.clUnit[1].siLeftDuration, 100);
    // Even with zero ticks the call closes the gap, which leaves slot 1 free for the next kind.
    b.Action(0);
    EXPECT_EQ(b.clUnit[0].siKind, Critical());
    EXPECT_EQ(b.clUnit[1].siKind, 0);
    // a duration of 30 ticks: 30 / 20 first, 1,000 ms
    cltMagicKindRecord shortOne = *magics->GetMagicKind(Interval());
    shortOne.siDuration = 30;
    magics->SetMagicKind(Interval(), shortOne);
    b.SetBless(Interval(), 0);
    EXPECT_EQ(b.clUnit[1].siDurationTime, 1000);
}

TEST_F(BlessTest, TheClientEndsByTheClockAndTheServerByItsCounters) {
    cltCharCommon* c = Place(5, 8500, KIND_WOLF);
    ASSERT_NE(c, nullptr);
    c->clBless.SetBless(Damage(), 0);
    // One millisecond short of the 5000 that 100 ticks make, then exactly 5000: the blessing ends
    // at equality.
    main->CurrentClock += 4999;
    magics->ExpireState(*c);
    EXPECT_EQ(c->clBless.clUnit[0].siKind, Damage());
    main->CurrentClock += 1;
    magics->ExpireState(*c);  // no ticks, the time is over
    EXPECT_EQ(c->clBless.clUnit[0].siKind, 0);
    // the server counts six ticks a step and ignores the clock
    main->siProgramMode = PROGRAMMODE_SERVER;
    cltMagicManager server(PROGRAMMODE_SERVER);
    c->clBless.SetBless(Damage(), 0);
    main->CurrentClock += 1000000;
    for (SI32 i = 0; i < 16; ++i) server.ExpireState(*c);  // 96 ticks of the 101 of delay
    EXPECT_EQ(c->clBless.clUnit[0].siKind, Damage());
    // The 17th call brings the count to 102 ticks, past both the duration of 100 and the delay of
    // 101.
    server.ExpireState(*c);
    EXPECT_EQ(c->clBless.clUnit[0].siKind, 0);
    main->siProgramMode = PROGRAMMODE_CLIENT;
}

TEST_F(BlessTest, ValuesByTypeAndSkillLevel) {
    cltCharCommon* c = Place(5, 8500, KIND_WOLF);
    EXPECT_EQ(c->clBless.GetRangeBonus(c), 0);
    c->clBless.SetBless(Range(), 0);
    // A reference into the character's own skills, so the writes below change what GetRangeBonus
    // reads. The index is the kind's effect number, not the kind itself.
    auto& level = c->GetPersonInfo()->clCharSkill.clSkill[cltMagicKindInfo::GetEffectNumber(Range())].uiLevel;
    level = 60;
    EXPECT_EQ(c->clBless.GetRangeBonus(c), 1);
    level = 61;
    EXPECT_EQ(c->clBless.GetRangeBonus(c), 2);
    struct Case {
        SI32 type, level, value;
    };
    // Several rows sit on both sides of a threshold: type 33 goes from 0 at level 19 to 20 at
    // level 20, type 39 from 100 at 70 to 150 at 71.
    const Case cases[] = {{33, 19, 0}, {33, 20, 20}, {33, 51, 40}, {33, 71, 50}, {34, 9, 0},   {34, 10, 10},
                          {35, 70, 14}, {37, 71, 20}, {38, 39, 0},  {38, 40, 200}, {38, 71, 400}, {39, 50, 50},
                          {39, 70, 100}, {39, 71, 150}, {36, 19, 0}, {40, 99, 0}};
    for (const Case& k : cases) EXPECT_EQ(cltBlessInfo::ValueOfType(k.type, k.level), k.value) << k.type << " " << k.level;
    EXPECT_EQ(magics->GetBlessLifeBonus(*c), 0);
}

TEST_F(BlessTest, DrawnOnceThroughWithOneSoundAtTheFirstFrame) {
    Image(285, 2, 20, 10);
    CSprFile* first = Image(286, 2, 20, 10);
    CSprFile* over = Image(287, 2, 20, 10);
    main->hashValues["SOUND_EFFECT_BLESSCIRICAL"] = 55;
    cltCharCommon* c = Place(5, 8500, KIND_WOLF);
    c->clBless.SetBless(Critical(), 0);
    main->sounds.clear();
    testsupport::RecordingGraphics rec;
    // Calls 1 and 2 draw frames 0 and 1 of both images, calls 3 and 4 nothing, so drawn[2] is the
    // first record of frame 1.
    for (SI32 i = 0; i < 4; ++i) magics->DrawState(*c, 100, 50);
    const auto& drawn = rec.Records();
    ASSERT_EQ(drawn.size(), 4u) << "two frames of two images, then no more";
    EXPECT_EQ(drawn[0].image, first);
    EXPECT_EQ(drawn[1].image, over);
    // The picture is centred on the point given: 100 - 20 / 2 and 50 - 10 / 2.
    EXPECT_EQ(drawn[0].x, 90);
    EXPECT_EQ(drawn[0].y, 45);
    EXPECT_EQ(drawn[2].frame, 1);
    EXPECT_EQ(main->sounds, std::vector<SI32>{55});
    // an image without frames, or none at all, is not drawn
    cltCharCommon* d = Place(6, 8501, KIND_WOLF);
    d->clBless.SetBless(Damage(), 0);
    main->images.erase(285);
    magics->DrawState(*d, 0, 0);
    EXPECT_EQ(rec.Records().size(), 4u);
}

}  // namespace
