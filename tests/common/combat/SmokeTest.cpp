/*
 * Checks the smoke manager from its kind table through slots and timing to the drawn frames. The
 * fixture sets up a client main object with a message list and a current map, number 3; its tests
 * start smokes with SetSmoke, move time with Steps, then look at slots, recorded errors or
 * captured draws. Sprites exist only where a test writes them into the temporary game folder
 * before SetSmoke; the other tests play smokes without images. The server case at the end builds
 * its own main object.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "NLib/Managers.h"
#include "NLib/cltManagerSet.h"
#include "common/characters/cltScreenMsg.h"
#include "common/combat/cltSmokeManager.h"
#include "common/map/MapClientServices.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapManager.h"
#include "platform/ErrorSink.h"
#include "tests/NLib/SprFixture.h"
#include "tests/support/GameFolder.h"
#include "tests/support/RecordingGraphics.h"
#include "tests/support/TestMainObject.h"

namespace {

// Builds a sprite file in memory. Frame i is filled with the value i + 1, so ninety frames carry 1
// to 90 and no two are alike; past 255 the cast to a byte would wrap.
std::string Sprite(SI32 frames, SI32 w, SI32 h) {
    testsupport::SprFixture f;
    f.version = SPR_VERSION_WITH_PALETTE;
    f.width = w;
    f.height = h;
    for (SI32 i = 0; i < frames; ++i)
        EXPECT_TRUE(f.AddPixels(std::vector<UI8>(static_cast<size_t>(w) * h, static_cast<UI8>(i + 1))));
    const std::vector<UI8> bytes = f.Bytes();
    return std::string(bytes.begin(), bytes.end());
}

class SmokeTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        main = std::make_unique<testsupport::TestMainObject>(PROGRAMMODE_CLIENT);
        main->Install(MainManagerMember<cltScreenMsg>(), new cltScreenMsg());
        maps = main->Install(MainManagerMember<cltMapManager>(), new cltMapManager(PROGRAMMODE_CLIENT, 0, nullptr));
        map = new cltMapClient(3, 0, 30, 30, 1, 90, nullptr, nullptr, nullptr);
        ASSERT_TRUE(maps->SetMap(3, map));
        ASSERT_TRUE(maps->SetCurrentMap(3));
        smoke = std::make_unique<cltSmokeManager>(PROGRAMMODE_CLIENT);
        // Whatever the setup recorded is dropped here, so a test that counts errors sees those of
        // its own calls.
        platform::TakeRecordedErrors();
    }
    void TearDown() override {
        // The smoke manager goes first, while the main object still exists.
        smoke.reset();
        main.reset();
        platform::TakeRecordedErrors();
    }
    // n steps of the frame counter, one smoke step each
    void Steps(SI32 n) {
        for (SI32 i = 0; i < n; ++i) {
            // The counter moves before Action, so the first step already sees a new frame number.
            ++main->uiFrame;
            smoke->Action();
        }
    }

    testsupport::TempGameFolder dir;
    std::unique_ptr<testsupport::TestMainObject> main;
    cltMapManager* maps = nullptr;
    cltMapClient* map = nullptr;
    std::unique_ptr<cltSmokeManager> smoke;
};

TEST_F(SmokeTest, TheKindTableHoldsTheEightyFiveKinds) {
    const struct {
        SI32 kind;
        const char* file;
        SI32 first, frames, delay, mode, raise, dir;
    } rows[] = {
        {1, "Smoke\\Smoke_Gun.Spr", 0, 8, 2, 2, 0, 0},          {5, "Smoke\\CannonExp.Spr", 0, 36, 2, 2, 32, 0},
        {7, "Smoke\\CannonExp.Spr", 16, 16, 1, 2, 0, 0},        {11, "Smoke\\HorseDust.Spr", 0, 8, 2, 3, 0, 0},
        {23, "Smoke\\WindBladeSmoke.spr", 0, 10, 1, 4, 0, 1},   {34, "Smoke\\Smoke_Crane_Hit.SPR", 0, 10, 2, 6, -35, 0},
        {43, "Smoke\\Smoke_DropSmallStone.SPR", 0, 9, 2, 1, -20, 0}, {64, "Smoke\\SwordMeteor_Hit.spr", 0, 8, 10, 1, 30, 0},
        {80, "Smoke\\Smoke_BlackSpider_Hit.spr", 0, 6, 1, 4, -30, 0}, {86, "Smoke\\Smoke_BearTang_Magic.SPR", 0, 6, 1, 4, 0, 0},
    };
    for (const auto& r : rows) {
        const cltSmokeKindInfo* k = smoke->GetKindInfo(r.kind);
        ASSERT_NE(k, nullptr);
        EXPECT_STREQ(k->szFileName, r.file) << r.kind;
        EXPECT_EQ(k->siFirstFrame, r.first) << r.kind;
        EXPECT_EQ(k->siFrames, r.frames) << r.kind;
        EXPECT_EQ(k->siDelay, r.delay) << r.kind;
        EXPECT_EQ(k->siDrawMode, r.mode) << r.kind;
        EXPECT_EQ(k->siRaise, r.raise) << r.kind;
        EXPECT_EQ(k->uiDirection, r.dir) << r.kind;
    }
    SI32 defined = 0;
    // Kinds 0 to 86 all have an entry that may be dereferenced, while 87 gives null. Entries 0 and
    // 81 have an empty file name, which leaves 87 - 2 = 85.
    for (SI32 kind = 0; kind < MAX_SMOKE_KIND; ++kind) {
        const cltSmokeKindInfo* k = smoke->GetKindInfo(kind);
        EXPECT_EQ(k->siRepeat, 0);
        if (k->szFileName[0]) {
            ++defined;
            EXPECT_GT(k->siFrames, 0) << kind;
        }
    }
    EXPECT_EQ(defined, 85);
    EXPECT_EQ(smoke->GetKindInfo(0)->szFileName[0], 0);
    EXPECT_EQ(smoke->GetKindInfo(81)->szFileName[0], 0);
    EXPECT_EQ(smoke->GetKindInfo(87), nullptr);
}

TEST_F(SmokeTest, KindOneFreesItsSlotAfterSixteenFrameCounterSteps) {
    // The file must be there before SetSmoke, or the missing sprite would be recorded and the last
    // check would fail.
    dir.Write("Smoke/Smoke_Gun.Spr", Sprite(8, 10, 10));
    const SI32 slot = smoke->SetSmoke(1, 400, 300, map, 0, 0);
    EXPECT_EQ(slot, 1);
    // 8 frames of delay 2 last 16 steps: after 15 the frame is 15 / 2 = 7, the last one, and step
    // 16 frees the slot.
    Steps(15);
    EXPECT_EQ(smoke->GetSlotKind(slot), 1);
    EXPECT_EQ(smoke->GetSmoke(slot)->GetFrameIndex(), 7);
    Steps(1);
    EXPECT_EQ(smoke->GetSlotKind(slot), 0);
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
}

TEST_F(SmokeTest, TheFollowUpTakesTheFirstFreeSlot) {
    // The last argument names the kind that follows. Kind 1 needs 16 steps, the 6 and 10 below.
    // Its own slot still counts as taken when the follow-up starts, which is why 43 lands in slot
    // 2.
    ASSERT_EQ(smoke->SetSmoke(1, 120, 200, map, 0, 43), 1);
    ASSERT_EQ(smoke->SetSmoke(4, 0, 0, map, 0, 0), 2);  // 3 frames of delay 2: ends before the first
    Steps(6);
    EXPECT_EQ(smoke->GetSlotKind(2), 0);
    Steps(10);
    // kind 1 ended at its point; 43 starts there in slot 2, the first free one
    EXPECT_EQ(smoke->GetSlotKind(1), 0);
    EXPECT_EQ(smoke->GetSlotKind(2), 43);
    EXPECT_EQ(smoke->GetSmoke(2)->GetX(), 120);
    EXPECT_EQ(smoke->GetSmoke(2)->GetY(), 200);
    smoke->ClearAll();
    EXPECT_EQ(smoke->GetUsedCount(), 0);
}

TEST_F(SmokeTest, The1500thSmokeAndKindsWithoutARecordAreRefused) {
    // Slot 0 is not handed out, because 0 is the answer for a refused smoke; slots 1 to 1,499 fill
    // in order.
    for (SI32 i = 1; i < MAX_SMOKE_NUMBER; ++i) ASSERT_EQ(smoke->SetSmoke(2, 0, 0, map, 0, 0), i);
    EXPECT_EQ(smoke->SetSmoke(2, 0, 0, map, 0, 0), 0);
    EXPECT_EQ(smoke->GetSlotKind(0), 0);
    smoke->ClearAll();
    EXPECT_EQ(smoke->GetUsedCount(), 0);
    // 0 and 81 lie in the table without a file name; 87, -1 and 300 lie outside it.
    for (SI16 kind : {0, 81, 87, -1, 300}) EXPECT_EQ(smoke->SetSmoke(kind, 0, 0, map, 0, 0), 0) << kind;
    EXPECT_EQ(smoke->GetUsedCount(), 0);
}

TEST_F(SmokeTest, ADirectionSmokeDrawsItsGroupAndAnUnknownCodeGroupTwoWithANotice) {
    // Kind 23 plays ten frames, so ninety make nine groups and a drawn frame number shows its
    // group: 40 is the first frame of group 4, as no step has run.
    dir.Write("Smoke/WindBladeSmoke.spr", Sprite(90, 20, 10));
    testsupport::RecordingGraphics rec;
    ASSERT_EQ(smoke->SetSmoke(23, 100, 60, map, 80, 0), 1);
    ASSERT_EQ(smoke->SetSmoke(23, 100, 60, map, 77, 0), 2);
    smoke->Draw();
    const auto draws = rec.Of(eSprDraw::Screen);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].frame, 40);  // group 4 of ten frames
    EXPECT_TRUE(draws[0].mirror);
    EXPECT_EQ(draws[1].frame, 20);
    EXPECT_FALSE(draws[1].mirror);
    SI32 sx = 0, sy = 0;
    map->MapPixelToScreen(100, 60, sx, sy);
    // Half of the 20 by 10 frame: the sprite is centred on the smoke's point.
    EXPECT_EQ(draws[0].x, sx - 10);
    EXPECT_EQ(draws[0].y, sy - 5);
    cltScreenMsg* chat = MainManager<cltScreenMsg>();
    ASSERT_EQ(chat->GetMsgCount(), 1);
    EXPECT_STREQ(chat->GetMsg(0), "Invalid Smoke Image");
    EXPECT_EQ(chat->GetMsgColor(0), 0x00DCDCDCu);

    // a smoke of another map draws nothing
    rec.Clear();
    smoke->ClearAll();
    ASSERT_EQ(smoke->SetSmoke(23, 100, 60, nullptr, 5, 0), 1);
    smoke->Draw();
    EXPECT_TRUE(rec.Records().empty());
}

TEST_F(SmokeTest, AMissingSpriteIsLoggedEachTimeAndShownOncePerKind) {
    // Three smokes of kind 13 and one of kind 18 leave two records, one per kind, in the order the
    // kinds were first used.
    for (SI32 i = 0; i < 3; ++i) smoke->SetSmoke(13, 0, 0, map, 0, 0);
    smoke->SetSmoke(18, 0, 0, map, 0, 0);
    const auto errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].caption, "cltSmokeKindInfo::Init()");
    EXPECT_EQ(errors[0].text, "fd98j:Smoke\\FireSmoke.Spr");
    EXPECT_EQ(errors[1].text, "fd98j:Smoke\\FireBallHitSmoke.spr");
    EXPECT_EQ(smoke->GetUsedCount(), 4);  // they play without an image
    testsupport::RecordingGraphics rec;
    smoke->Draw();
    EXPECT_TRUE(rec.Records().empty());
}

TEST(SmokeServer, TheServersSmokesStepAndDrawNothing) {
    platform::SetErrorEcho(false);
    testsupport::TempGameFolder dir;
    testsupport::TestMainObject main(PROGRAMMODE_SERVER);
    cltSmokeManager smoke(PROGRAMMODE_SERVER);
    // The server accepts a smoke without a map, and it takes slot 1 like a client's.
    ASSERT_EQ(smoke.SetSmoke(1, 10, 10, nullptr, 0, 0), 1);
    testsupport::RecordingGraphics rec;
    smoke.Draw();
    EXPECT_TRUE(rec.Records().empty());
    EXPECT_EQ(smoke.GetSmoke(1)->GetKind(), 1);
    platform::TakeRecordedErrors();
}

}  // namespace
