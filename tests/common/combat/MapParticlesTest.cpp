/*
 * Drives the ambient particle fields of a client map with clock values and step flags fed in by
 * hand, then checks live counts, positions, frames and draws after each step. A field comes either
 * from a map, whose tile set number decides at MakeBlockInfo which fields run, or is built
 * directly on a fake image when sizes and limits must be exact. Tests take a snapshot of the live
 * particles, step the field and match old and new by slot number. Draws are caught by a recorder
 * that has to be alive while the field draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/Services.h"
#include "common/combat/cltEffectMaker.h"
#include "common/combat/cltMapParticles.h"
#include "common/map/cltMapClient.h"
#include "platform/ErrorSink.h"
#include "platform/Random.h"
#include "tests/support/RecordingGraphics.h"
#include "tests/support/TestMainObject.h"

namespace {

// A sprite header alone: the fields only read sizes and frame counts, and the recorder sees the draws.
struct FakeSpr {
    CSprFile spr;
    FakeSpr(SI32 w, SI32 h, SI32 frames) {
        spr.Header.siXSize = w;
        spr.Header.siYSize = h;
        spr.Header.siFrameCount = frames;
    }
};

// Returns copies, so a snapshot taken before an Update can still be compared with the field after
// it. A free slot carries siSlot -1 and is left out, so an index into the result is not a slot
// number.
std::vector<sMapParticle> Live(const cltMapParticleField& field) {
    std::vector<sMapParticle> out;
    for (const sMapParticle& p : field.Particles())
        if (p.siSlot >= 0) out.push_back(p);
    return out;
}

class MapParticlesTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        main = std::make_unique<testsupport::TestMainObject>(PROGRAMMODE_CLIENT);
        SetService<cltEffectObjects>(&cltEffectMaker::Instance());
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the effect service is withdrawn while the main object still
        // exists. The errors recorded during the test are taken last, so they do not carry over
        // into the next one.
        ClearService<cltEffectObjects>(&cltEffectMaker::Instance());
        main.reset();
        platform::TakeRecordedErrors();
    }
    // A client map of width x height tiles on the base tile set, its block information built.
    std::unique_ptr<cltMapClient> Map(SI32 set, SI32 w = 40, SI32 h = 30) {
        auto map = std::make_unique<cltMapClient>(3, 0, w, h, 0, 0, nullptr, nullptr, nullptr);
        // The tile set has to be in the header before MakeBlockInfo, since that call switches the
        // fields on or off by it. Changing the number later has no effect on them until
        // MakeBlockInfo runs again.
        map->GetHeader().siTileSet1 = set;  // as the map file gives it
        map->MakeBlockInfo();
        return map;
    }
    // The cast is unchecked: T must be the class the map uses for that field. The reference
    // belongs to the map and lasts no longer than it.
    template <class T>
    static T& FieldOf(const cltMapClient& map, eAmbienceField which) {
        cltAmbienceField* field = map.GetAmbience().Field(which);
        EXPECT_NE(field, nullptr);
        return *static_cast<T*>(field);
    }

    std::unique_ptr<testsupport::TestMainObject> main;
};

}  // namespace

TEST_F(MapParticlesTest, BubblesFillHalfAtOnceThenGainAtMostOnePerUpdateEachRisingFive) {
    auto map = Map(190);
    auto& bubbles = FieldOf<cltMapParticleA>(*map, AMBIENCE_BUBBLES);
    EXPECT_EQ(bubbles.GetCapacity(), 60);
    EXPECT_EQ(bubbles.GetLiveCount(), 30);
    for (const sMapParticle& p : Live(bubbles)) EXPECT_TRUE(p.siFrame >= 0 && p.siFrame <= 2);
    UI32 now = 1000;
    bubbles.Update(now);  // the first update sets the field's clock
    EXPECT_LE(bubbles.GetLiveCount(), 31);
    // Each round advances the clock by 40 and then 11 ms. The first call is within the 50 ms
    // interval and changes nothing; the second makes 51 ms since the last step and moves the field
    // exactly once.
    for (SI32 update = 0; update < 20; ++update) {
        const std::vector<sMapParticle> before = Live(bubbles);
        const SI32 live = bubbles.GetLiveCount();
        bubbles.Update(now += 40);  // not more than 50 ms: nothing
        ASSERT_EQ(Live(bubbles).size(), before.size());
        bubbles.Update(now += 11);
        EXPECT_LE(bubbles.GetLiveCount(), live + 1);
        for (const sMapParticle& was : before)
            for (const sMapParticle& p : Live(bubbles))
                if (p.siSlot == was.siSlot && p.siY != 1200 - 5) {
                    EXPECT_EQ(p.siY, was.siY - 5);
                    EXPECT_LE(std::abs(p.siX - was.siX), 2);
                    EXPECT_EQ(p.siFrame, was.siFrame);
                }
    }
    // switching off keeps them, neither stepped nor drawn
    bubbles.SetEnabled(false);
    const std::vector<sMapParticle> kept = Live(bubbles);
    bubbles.Update(now += 100);
    EXPECT_EQ(Live(bubbles).size(), kept.size());
    // The recorder is not handed to Draw; it catches the calls simply by being alive, so it must
    // be declared before the field draws.
    testsupport::RecordingGraphics record;
    bubbles.Draw(0, 0, 3200, 1200);
    EXPECT_TRUE(record.Records().empty());
}

TEST_F(MapParticlesTest, FirefliesOfMap220StayInTheAreaAndAtMostFifteen) {
    FakeSpr image(8, 8, 4);
    cltMapParticleB flies(&image.spr, true, 3200, 1200, 60, 7);
    flies.SetArea(true, 1150, 130, 1350, 350, 15);
    EXPECT_EQ(flies.GetLimit(), 15);
    // Switching the area on fills half of the limit, not of the capacity: 15 / 2 gives 7, where
    // the capacity of 60 would give 30.
    EXPECT_EQ(flies.GetLiveCount(), 7);
    UI32 now = 0;
    for (SI32 update = 0; update < 300; ++update) {
        flies.Update(now += 51);
        ASSERT_LE(flies.GetLiveCount(), 15);
        // a firefly lives 4 frames of 6 ticks, moving at most a pixel a tick
        for (const sMapParticle& p : Live(flies)) {
            // The margin of 24 is 4 frames x 6 ticks x 1 pixel. A firefly born at x 1150 can thus
            // drift to 1126 before it dies, but no further.
            EXPECT_TRUE(p.siX >= 1150 - 24 && p.siX < 1350 + 24 && p.siY >= 130 - 24 && p.siY < 350 + 24);
            EXPECT_LT(p.siFrame, 4);
        }
    }
    // more than the capacity is never the limit
    flies.SetArea(true, 0, 0, 3200, 1200, 500);
    EXPECT_EQ(flies.GetLimit(), 60);
}

TEST_F(MapParticlesTest, LeavingAFireflyMapFreesThemAndMap101LeavesFliesAndIceAsTheyWere) {
    auto map = Map(210);
    auto& flies = FieldOf<cltMapParticleB>(*map, AMBIENCE_FIREFLIES);
    auto& ice = FieldOf<cltMapParticleB>(*map, AMBIENCE_ICEFLASHES);
    EXPECT_EQ(flies.GetLiveCount(), 30);
    EXPECT_FALSE(ice.IsEnabled());
    // Tile set 101 is neutral: it neither starts nor stops these two fields. Set 1 stops the
    // fireflies and set 94 starts the ice flashes, and a following 101 keeps whatever state it
    // finds.
    map->GetHeader().siTileSet1 = 101;
    map->MakeBlockInfo();
    EXPECT_TRUE(flies.IsEnabled());
    EXPECT_EQ(flies.GetLiveCount(), 30);
    map->GetHeader().siTileSet1 = 1;
    map->MakeBlockInfo();
    EXPECT_FALSE(flies.IsEnabled());
    EXPECT_EQ(flies.GetLiveCount(), 0);
    // A freed slot is reset as well as marked: slot -1 and position -1000, -1000. All slots are
    // read here, not only the live ones, because Live would return an empty list.
    for (const sMapParticle& p : flies.Particles()) EXPECT_EQ(std::make_tuple(p.siSlot, p.siX, p.siY), std::make_tuple(-1, -1000, -1000));
    map->GetHeader().siTileSet1 = 94;
    map->MakeBlockInfo();
    EXPECT_EQ(ice.GetLiveCount(), 30);
    map->GetHeader().siTileSet1 = 101;
    map->MakeBlockInfo();
    EXPECT_EQ(ice.GetLiveCount(), 30);
}

TEST_F(MapParticlesTest, IceFlashesStandStillAndStepAFrameEveryThirdTick) {
    FakeSpr image(8, 8, 2);
    cltMapParticleB ice(&image.spr, false, 800, 400, 20, 3);
    ice.SetEnabled(true);
    const std::vector<sMapParticle> first = Live(ice);
    ASSERT_EQ(first.size(), 10u);
    for (const sMapParticle& p : first) EXPECT_EQ(p.siFrame, -1);
    testsupport::RecordingGraphics record;
    ice.Draw(0, 0, 800, 400);
    EXPECT_TRUE(record.Records().empty());  // frame -1 draws nothing
    UI32 now = 0;
    for (SI32 tick = 1; tick <= 9; ++tick) {
        ice.Update(now += 51);
        for (const sMapParticle& was : first) {
            // The slot number of a live particle is its index in Particles(), so the same place
            // can be looked up again even after its flash was freed.
            const sMapParticle& p = ice.Particles()[static_cast<size_t>(was.siSlot)];
            if (tick < 9) {
                EXPECT_EQ(std::make_pair(p.siX, p.siY), std::make_pair(was.siX, was.siY));
                // Integer division gives the frame: ticks 1 and 2 give -1, ticks 3 to 5 give 0,
                // ticks 6 to 8 give 1. Tick 9 would give 2, past the two frames of the image, and
                // ends the flash.
                EXPECT_EQ(p.siFrame, tick / 3 - 1) << tick;
            } else {
                // The slot may be filled again within the same update, so a flash at another
                // position counts as freed too.
                EXPECT_TRUE(p.siSlot == -1 || p.siX != was.siX || p.siY != was.siY) << "freed past its last frame";
            }
        }
    }
}

TEST_F(MapParticlesTest, SeedsRiseOnlyWhenTheFrameAsksAndDrawInScreenMode) {
    auto map = Map(249);
    auto& seeds = FieldOf<cltMapParticleD>(*map, AMBIENCE_SEEDS);
    EXPECT_EQ(seeds.GetCapacity(), 40);
    EXPECT_EQ(seeds.GetLiveCount(), 20);
    // The value stays within 0 to 3, the index range of the four images a seed field is built
    // with.
    for (const sMapParticle& p : Live(seeds)) EXPECT_TRUE(p.siValue >= 0 && p.siValue <= 3);
    const std::vector<sMapParticle> before = Live(seeds);
    main->CurrentClock = 1000;
    map->StepAmbience(false);  // an odd pass of clock / 50
    EXPECT_EQ(Live(seeds).size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(Live(seeds)[i].siY, before[i].siY);
    map->StepAmbience(true);
    for (const sMapParticle& was : before) {
        const sMapParticle& p = seeds.Particles()[static_cast<size_t>(was.siSlot)];
        if (p.siSlot >= 0) {
            EXPECT_EQ(p.siY, was.siY - 5);  // else it left by the top
        }
    }

    const FakeSpr a(6, 6, 3), b(6, 6, 3), c(6, 6, 3), d(6, 6, 3);
    const CSprFile* images[4] = {&a.spr, &b.spr, &c.spr, &d.spr};
    cltMapParticleD field(images, 400, 300, 20, 5);
    field.SetEnabled(true);
    testsupport::RecordingGraphics record;
    field.Draw(100, 50, 200, 100);
    // Counts by hand the seeds whose 6 x 6 image overlaps the view, which spans x 100 to 300 and y
    // 50 to 150. A seed at x 95 reaches 101 and is counted; one at x 94 ends at 100 and is not.
    SI32 inView = 0;
    for (const sMapParticle& p : Live(field))
        if (p.siX + 6 > 100 && p.siX < 300 && p.siY + 6 > 50 && p.siY < 150) ++inView;
    ASSERT_EQ(record.Records().size(), static_cast<size_t>(inView));
    for (const auto& r : record.Records()) {
        EXPECT_EQ(r.call, eSprDraw::Screen);
        EXPECT_FALSE(r.mirror);
    }
}

TEST_F(MapParticlesTest, ASpawnNearALiveParticleIsRefusedAndAFieldTooSmallStopsFilling) {
    // every point of a 1 x 10 field lies within one image of any other: one bubble, then refusals,
    // and the fill gives up instead of spinning
    FakeSpr image(10, 10, 3);
    // Two points here differ by at most 9 in height, less than the image's 10, so of the 4 bubbles
    // that half the capacity of 8 allows only the first finds a place.
    cltMapParticleA bubbles(&image.spr, 1, 10, 8, 11);
    bubbles.SetEnabled(true);
    EXPECT_EQ(bubbles.GetLiveCount(), 1);
    const sMapParticle only = Live(bubbles)[0];
    bubbles.Update(100);
    ASSERT_EQ(bubbles.GetLiveCount(), 1);
    EXPECT_EQ(Live(bubbles)[0].siY, only.siY - 5);
    // a bubble is drawn lightened at its place less the view corner
    testsupport::RecordingGraphics record;
    // A negative view corner makes the subtraction visible: the bubble appears 50 to the right of
    // and 60 below its field position.
    bubbles.Draw(-50, -60, 200, 200);
    ASSERT_EQ(record.Records().size(), 1u);
    EXPECT_EQ(record.Records()[0].call, eSprDraw::Lighten);
    EXPECT_EQ(std::make_pair(record.Records()[0].x, record.Records()[0].y),
              std::make_pair(Live(bubbles)[0].siX + 50, Live(bubbles)[0].siY + 60));
}

TEST_F(MapParticlesTest, TheFieldsLeaveTheGameRandomSourceAlone) {
    platform::SeedGameRand(42);
    const int first = platform::GameRand();
    // Seeding again with the same number makes the next draw equal to first, provided nobody draws
    // in between. It comes before the map is built, so the initial fill is covered as well as the
    // steps.
    platform::SeedGameRand(42);
    auto map = Map(190);
    for (UI32 now = 100; now < 2000; now += 60) map->StepAmbience(true);
    EXPECT_EQ(platform::GameRand(), first);
}
