/*
 * Checks how a character's animation state is chosen and advanced: SetAnimation picks the row,
 * delay and step limit, and GetFrameNum then counts ticks and moves the step. Hero-drawn kinds
 * take their frame counts from an action code table that the fixture builds as text, while the
 * other kinds use animations added to their kind info. Riding, horse type, attack type and pose
 * are set on the character before SetAnimation, and the tests read the result straight from its
 * fields. The last test covers PlayHitAnimation, which also touches the hit state, the action
 * clock and the reserved order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "common/characters/cltHeroImage.h"
#include "common/characters/cltHeroPartTable.h"
#include "tests/common/characters/CharTestSupport.h"

using namespace chartest;

namespace {

class AnimationStepTest : public CharTest {
protected:
    // The hero action codes' frame count of a row (every other row has 0), as the program's part
    // table reads them.
    void HeroFrames(SI32 row, SI32 frames) {
        // Counts set by earlier calls stay in the array, so each rebuilt table holds them as well.
        // Two calls for rows 0 and 10 leave both rows filled.
        heroFrames[row] = frames;
        std::string text = "ACTION CODE TABLE 29\nNUM CODE NAME FRAME V5 V6\n";
        for (SI32 i = 0; i < 29; ++i)
            text += std::to_string(i) + " C" + std::to_string(i) + " n " + std::to_string(heroFrames[i]) + " 0 0\n";
        // A failed ASSERT here leaves only this helper; the calling test carries on.
        auto* table = main->Install(MainManagerMember<cltHeroPartTable>(), new cltHeroPartTable());
        ASSERT_TRUE(table->ReadActionCodes(text.data(), text.size()));
    }
    SI32 heroFrames[29] = {};
    // A live character of the kind drawn from hero images.
    cltCharCommon* Hero(SI32 id, SI32 kind) {
        // The flag is set on the kind, not on one character, so it affects whatever else in the
        // test shares that kind info.
        kinds->GetKindInfo(kind)->uiAtb |= ATB_HERO;
        cltCharCommon* c = Place(id, id, kind);
        c->SetLife(50);
        return c;
    }
    static void Ride(cltCharCommon* c, bool riding, SI16 horseType = 1) {
        cltPersonHorseInfo& horses = c->GetPersonInfo()->clHorseInfo;
        horses.uiRiding = riding ? 1 : 0;
        horses.siCurrentHorseIndex = 0;
        horses.clHorse[0].siHorseType = horseType;
    }
    // Ticks until a new frame; the ticks it took.
    static SI32 TicksToNextFrame(cltCharCommon* c, SI32 flags = 0) {
        // The tick that brings the new frame is counted, so an immediate frame gives 1. The bound
        // keeps a stuck animation from looping forever and yields -1 instead.
        for (SI32 n = 1; n <= 100; ++n)
            if (c->GetFrameNum(flags)) return n;
        return -1;
    }
};

}  // namespace

TEST_F(AnimationStepTest, TheHeroStepLimitFollowsRidingAndTheAttackType) {
    Start(PROGRAMMODE_CLIENT);
    cltCharCommon* c = Hero(60, KIND_DOG);
    c->clParam.siAttackType = 53;
    struct Case {
        SI32 frames;
        bool riding;
        SI32 attackType;
        SI32 limit;
    };
    // The limit never passes the last frame. With 10 frames the last is 9, so the limits 6, 4 and
    // 3 come from riding and attack type; with 3 frames all of them are cut to 2.
    const Case cases[] = {
        {10, true, 53, 6}, {10, false, 53, 4}, {10, true, 2, 3}, {3, true, 53, 2}, {3, false, 53, 2}, {3, true, 2, 2},
    };
    for (const Case& k : cases) {
        HeroFrames(0, k.frames);  // "1HSU"
        HeroFrames(10, k.frames);  // "1HSR"
        Ride(c, k.riding);
        c->clParam.siAttackType = k.attackType;
        // Riding and attack type must be set before this call, since the row and the limit are
        // read right after it.
        c->SetAnimation(ANITYPE_ATTACK);
        EXPECT_EQ(c->siAnimationRow, k.riding ? 10 : 0);
        EXPECT_EQ(c->clAni.siStepLimit, k.limit) << k.frames << " " << k.riding << " " << k.attackType;
    }
    // any other animation may step up to its last frame
    HeroFrames(5, 7);  // "MOVU"
    Ride(c, false);
    c->SetAnimation(ANITYPE_MOVE);
    EXPECT_EQ(c->clAni.siStepLimit, 6);
}

TEST_F(AnimationStepTest, ActionCodesOfThePosesAndAnUnknownCode) {
    Start(PROGRAMMODE_CLIENT);
    cltCharCommon* shopKeeper = Hero(60, KIND_DOG);  // kind 6: one of the persons' hero kinds
    Ride(shopKeeper, false);
    shopKeeper->uiPersonalShop[0] = shopKeeper->uiPersonalShop[1] = 1;
    shopKeeper->SetAnimation(ANITYPE_WAIT0);
    EXPECT_EQ(shopKeeper->siAnimationRow, 27);  // "SOPU"
    Ride(shopKeeper, true);
    shopKeeper->SetAnimation(ANITYPE_WAIT0);
    EXPECT_EQ(shopKeeper->siAnimationRow, 27);  // "SOPR"
    // The shop flags are still set and the character still rides, yet the special pose decides the
    // row for ANITYPE_WAIT1.
    shopKeeper->uiSpecialPose = 1;
    shopKeeper->SetAnimation(ANITYPE_WAIT1);
    EXPECT_EQ(shopKeeper->siAnimationRow, 19);  // "SPCR"

    // a kind outside 5..8 keeps the default pose
    cltCharCommon* other = Hero(61, KIND_HERO);
    Ride(other, false);
    other->uiSpecialPose = 1;
    other->SetAnimation(ANITYPE_WAIT0);
    EXPECT_EQ(other->siAnimationRow, 6);  // "WT1U"
    other->SetAnimation(ANITYPE_SLEEP);
    EXPECT_EQ(other->siAnimationRow, 28);  // "SLEPU"

    platform::TakeRecordedErrors();
    // Starts from a row other than 0, so that the 0 expected below proves the unknown code reset
    // it.
    other->siAnimationRow = 5;
    other->SetAnimation(ANITYPE_HEAL);
    EXPECT_EQ(other->siAnimationRow, 0);
    EXPECT_EQ(TakeReports(), (std::vector<std::string>{"mb98usdj|fk8jf:3", "fdih2d|fd9uj4:[U]"}));
}

TEST_F(AnimationStepTest, TheDelayDoublesAtFortyFramesAndTheLastFrameCanBeHeld) {
    Start(PROGRAMMODE_CLIENT);
    cltKindInfo* dog = kinds->GetKindInfo(KIND_DOG);
    // Gives the kind a move animation with steps 0 to 2 and a delay of 3.
    ASSERT_EQ(dog->clCharAniManager.Add(ANITYPE_MOVE, 0, nullptr, 0, 3, 2, 3, 0, 0, 0, 0, 0, 0), 1);
    cltCharCommon* c = Place(60, 60, KIND_DOG);
    c->SetLife(50);
    c->SetAnimation(ANITYPE_MOVE);
    EXPECT_EQ(c->clAni.siDelay, 3);
    main->siFrameDelay = 50;
    EXPECT_EQ(TicksToNextFrame(c), 3);
    // At 25 ms a frame, which is 40 frames a second, the delay of 3 takes 6 ticks; at 50 ms it
    // takes 3.
    main->siFrameDelay = 25;
    EXPECT_EQ(TicksToNextFrame(c), 6);
    main->siFrameDelay = 50;
    EXPECT_EQ(c->clAni.siAniStep, 2);
    // flag 8 holds the last frame and answers 1 each time the delay runs out
    c->uiDirectionChanged = 0;
    EXPECT_EQ(TicksToNextFrame(c, 8), 3);
    EXPECT_EQ(c->clAni.siAniStep, 2);
    EXPECT_EQ(TicksToNextFrame(c, 8), 3);
    EXPECT_EQ(c->clAni.siAniStep, 2);
    EXPECT_EQ(TicksToNextFrame(c), 3);
    EXPECT_EQ(c->clAni.siAniStep, 0);  // without the flag it wraps
    EXPECT_EQ(c->uiDirectionChanged, 1);

    // an animation the kind lacks leaves the timing values and reports
    platform::TakeRecordedErrors();
    // The delay of 3 from the move animation survives, which is why the next frame below still
    // takes 3 ticks.
    c->SetAnimation(ANITYPE_FARM);
    EXPECT_EQ(c->clAni.siDelay, 3);
    EXPECT_EQ(TakeReports(), (std::vector<std::string>{"SetAnimation(SI32 ani, SI32 *panistep)|kind:6 ani:11"}));
    // a frame count of 0 never divides: the frame becomes 0
    c->clAni.siAniStep = 4;
    EXPECT_EQ(TicksToNextFrame(c), 3);
    EXPECT_EQ(c->clAni.siAniStep, 0);
}

TEST_F(AnimationStepTest, AHorseOfType17HoldsItsMovingAndSecondWaitingRows) {
    Start(PROGRAMMODE_CLIENT);
    cltCharCommon* c = Hero(60, KIND_DOG);
    HeroFrames(15, 4);  // "MOVR"
    HeroFrames(17, 4);  // "WT2R"
    HeroFrames(16, 4);  // "WT1R"
    Ride(c, true, 17);
    for (SI32 ani : {ANITYPE_MOVE, ANITYPE_WAIT1}) {
        // Starting again from step 0 is what makes the result telling: a normal advance would give
        // 1, while a held row jumps to 3, the last of its 4 frames.
        c->clAni.Restart();
        c->SetAnimation(ani);
        EXPECT_EQ(c->GetFrameNum(0), 1);
        EXPECT_EQ(c->clAni.siAniStep, 3) << ani;
    }
    c->clAni.Restart();
    c->SetAnimation(ANITYPE_WAIT0);
    EXPECT_EQ(c->GetFrameNum(0), 1);
    EXPECT_EQ(c->clAni.siAniStep, 1);
    // The same moving row with another horse type steps normally from 0 to 1.
    Ride(c, true, 3);
    c->clAni.Restart();
    c->SetAnimation(ANITYPE_MOVE);
    c->GetFrameNum(0);
    EXPECT_EQ(c->clAni.siAniStep, 1);
}

TEST_F(AnimationStepTest, TheHitReactionPlaysWhileTheHitStateIsSet) {
    Start(PROGRAMMODE_CLIENT);
    cltKindInfo* dog = kinds->GetKindInfo(KIND_DOG);
    cltCharCommon* c = Place(60, 60, KIND_DOG);
    c->SetLife(50);
    EXPECT_FALSE(c->PlayHitAnimation()) << "no hit state";
    c->SetHitState(1);
    EXPECT_FALSE(c->PlayHitAnimation()) << "the kind has no hit animation";
    ASSERT_EQ(dog->clCharAniManager.Add(ANITYPE_HIT, 0, nullptr, 0, 2, 1, 0, 0, 0, 0, 0, 0, 0), 1);
    c->clAni.siAniStep = 1;
    // Set again now that the kind has a hit animation; the step was put at 1 first so that the
    // restart shows.
    c->SetHitState(1);
    EXPECT_EQ(c->clAni.siAniStep, 0) << "the hit state restarts the animation";
    c->SetCurrentOrder(ORDER_SIT);
    // A distinctive frame number, so that the action clock can be seen to take its value from
    // here.
    main->uiFrame = 77;
    EXPECT_TRUE(c->PlayHitAnimation());
    EXPECT_EQ(c->siAnimation, ANITYPE_HIT);
    EXPECT_EQ(c->uiHitState, 0) << "the new frame ends the reaction";
    EXPECT_EQ(c->uiActionClock, 77u);
    EXPECT_EQ(c->clReservedOrder.uiKind, ORDER_STAND) << "a sitting person stands up";
    // a move goes on through the reaction
    c->clReservedOrder.Init();
    c->SetCurrentOrder(ORDER_MOVE);
    // The first reaction cleared the hit state, so it has to be set again. The reserved order was
    // reset above because ORDER_STAND from the sitting case would otherwise still be there.
    c->SetHitState(1);
    EXPECT_TRUE(c->PlayHitAnimation());
    EXPECT_EQ(c->clReservedOrder.uiKind, ORDER_WAIT);
}
