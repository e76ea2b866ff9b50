#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/Services.h"
#include "common/characters/CharEffectSet.h"
#include "common/map/MapClientServices.h"
#include "common/map/cltAmbienceSet.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapManager.h"
#include "common/services/EffectObjects.h"
#include "platform/Random.h"
#include "platform/UiMsg.h"
#include "tests/common/map/MapClientTestSupport.h"
#include "tests/support/FakeSmokeEffects.h"
#include "tests/support/RecordingGraphics.h"

namespace {

using maptest::ClientMapTest;

class MapClientTest : public ClientMapTest {
protected:
    std::unique_ptr<cltMapClient> Map(SI32 w, SI32 h, SI32 index = 3, SI32 tileSet1 = 0) {
        return std::make_unique<cltMapClient>(index, 0, w, h, tileSet1, 0, nullptr, nullptr, nullptr);
    }
    // The keys the test double of the window holds.
    void Hold(std::set<SI32> keys) {
        held = std::move(keys);
        core.isKeyHeld = [this](SI32 key) { return held.count(key) != 0; };
    }
    std::set<SI32> held;
};

}  // namespace

TEST_F(MapClientTest, CoordinatesOnATableOfCasesWithRoundTrips) {
    auto map = Map(20, 20);
    struct Case {
        sClipRect view;
        SI32 vx, vy, x, y, sx, sy;
    };
    const Case cases[] = {
        {{0, 0, 799, 599}, 5, 5, 5, 5, 400, 300},     {{0, 0, 799, 599}, 5, 5, 6, 5, 440, 320},
        {{0, 0, 799, 599}, 5, 5, 5, 6, 360, 320},     {{0, 0, 799, 599}, 5, 5, 0, 0, 400, 100},
        {{0, 0, 799, 599}, 5, 5, 19, 0, 1160, 480},   {{0, 0, 799, 599}, 0, 19, 0, 0, 1160, -80},
        {{80, 40, 879, 639}, 5, 5, 5, 5, 480, 340},   {{80, 40, 878, 638}, 5, 5, 7, 4, 599, 359},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " view " << c.vx << "," << c.vy);
        MapScreen().clViewRect = c.view;
        map->SetViewPos(c.vx, c.vy);
        SI32 sx = 0, sy = 0;
        ASSERT_TRUE(map->TileToScreen(c.x, c.y, sx, sy));
        EXPECT_EQ(std::make_pair(sx, sy), std::make_pair(c.sx, c.sy));
        SI32 bx = 0, by = 0, vx = 0, vy = 0;
        ASSERT_TRUE(map->TileToScreenByPixel(c.x, c.y, bx, by));
        map->TileToViewPos(c.x, c.y, vx, vy);
        EXPECT_EQ(std::make_tuple(bx, by, vx, vy), std::make_tuple(sx, sy, sx, sy));
        // back to the map: the tile's pixel position on its centre row, and the tile again
        SI32 px = 0, py = 0, tx = 0, ty = 0, ox = 0, oy = 0;
        map->ScreenToMapPixel(sx, sy, px, py);
        ASSERT_TRUE(map->GetPixelPos(c.x, c.y, ox, oy));
        EXPECT_EQ(std::make_pair(px, py), std::make_pair(ox, oy + 20));
        EXPECT_TRUE(map->ScreenToTile(px, py, tx, ty));
        EXPECT_EQ(std::make_pair(tx, ty), std::make_pair(c.x, c.y));
        SI32 rx = 0, ry = 0;
        map->MapPixelToScreen(ox, oy, rx, ry);
        EXPECT_EQ(std::make_pair(rx, ry), std::make_pair(sx, sy));
        // the frame's view origin places map pixels the same way
        const sMapViewOrigin origin = map->GetViewOrigin();
        EXPECT_EQ(std::make_pair(ox - origin.mapX + origin.screenX, oy - origin.mapY + origin.screenY),
                  std::make_pair(sx, sy));
    }
    // outside the map: no screen point, outputs untouched; the view position is still given
    MapScreen().clViewRect = {0, 0, 799, 599};
    map->SetViewPos(5, 5);
    SI32 sx = 7, sy = 8;
    EXPECT_FALSE(map->TileToScreen(-1, 0, sx, sy));
    EXPECT_FALSE(map->TileToScreenByPixel(20, 3, sx, sy));
    EXPECT_EQ(std::make_pair(sx, sy), std::make_pair(7, 8));
    map->TileToViewPos(-1, 0, sx, sy);
    EXPECT_EQ(std::make_pair(sx, sy), std::make_pair(360, 80));
    // the view rectangle's edges belong to it
    EXPECT_TRUE(map->IsOnScreen(0, 0));
    EXPECT_TRUE(map->IsOnScreen(799, 599));
    EXPECT_FALSE(map->IsOnScreen(800, 300));
    EXPECT_FALSE(map->IsOnScreen(400, -1));
    EXPECT_TRUE(map->IsTileOnScreen(5, 5));
    EXPECT_FALSE(map->IsTileOnScreen(19, 0));
}

TEST_F(MapClientTest, NearViewIncludesTheLowBoundAndExcludesTheHighOne) {
    auto map = Map(20, 20);
    MapScreen().siViewRadius = 3;
    map->SetViewPos(10, 10);
    EXPECT_TRUE(map->IsNearView(7, 10));
    EXPECT_FALSE(map->IsNearView(6, 10));
    EXPECT_TRUE(map->IsNearView(12, 12));
    EXPECT_FALSE(map->IsNearView(13, 10));
    EXPECT_FALSE(map->IsNearView(10, 13));
    EXPECT_TRUE(map->IsNearView(10, 7));
    map->SetViewPos(1, 1);
    EXPECT_FALSE(map->IsNearView(-1, 1));  // within r, but not in the map
}

TEST_F(MapClientTest, KeyboardScrollingMakesTheFallbackMovesAtEachEdge) {
    auto map = Map(10, 8);
    using platform::VK_DOWN, platform::VK_LEFT, platform::VK_RIGHT, platform::VK_UP;
    struct Case {
        std::set<SI32> keys;
        SI32 x, y, ex, ey;
    };
    const Case cases[] = {
        {{VK_UP}, 5, 5, 4, 4},    {{VK_UP}, 5, 0, 3, 0},    {{VK_UP}, 1, 0, 1, 0},   {{VK_UP}, 0, 5, 0, 3},
        {{VK_UP}, 0, 1, 0, 1},    {{VK_DOWN}, 5, 5, 6, 6},  {{VK_DOWN}, 5, 7, 7, 7}, {{VK_DOWN}, 9, 3, 9, 5},
        {{VK_DOWN}, 9, 6, 9, 6},  {{VK_LEFT}, 5, 5, 4, 6},  {{VK_LEFT}, 0, 3, 0, 5}, {{VK_LEFT}, 5, 7, 3, 7},
        {{VK_LEFT}, 1, 7, 1, 7},  {{VK_RIGHT}, 5, 5, 6, 4}, {{VK_RIGHT}, 9, 5, 9, 3}, {{VK_RIGHT}, 5, 0, 7, 0},
        {{VK_RIGHT}, 8, 0, 8, 0},
        // only one of each pair: Up before Down, Left before Right
        {{VK_UP, VK_DOWN}, 5, 5, 4, 4}, {{VK_LEFT, VK_RIGHT}, 5, 5, 4, 6},
        // the four diagonal corrections
        {{VK_UP, VK_RIGHT}, 0, 5, 0, 3},   // (+1, -3) becomes (0, -2)
        {{VK_UP, VK_LEFT}, 5, 0, 3, 0},    // (-3, +1) becomes (-2, 0)
        {{VK_DOWN, VK_RIGHT}, 5, 7, 7, 7},  // (+3, -1) becomes (+2, 0)
        {{VK_DOWN, VK_LEFT}, 9, 3, 9, 5},  // (-1, +3) becomes (0, +2)
        {{VK_UP, VK_RIGHT}, 5, 5, 5, 3},   // a plain diagonal stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.x << "," << c.y << " keys " << c.keys.size());
        Hold(c.keys);
        map->SetViewPos(c.x, c.y);
        map->SetChanged(0);
        map->ScrollByKeys();
        EXPECT_EQ(std::make_pair(SI32{map->GetViewX()}, SI32{map->GetViewY()}), std::make_pair(c.ex, c.ey));
        EXPECT_EQ(map->GetChanged(), 1);
    }
    Hold({});
    map->SetChanged(0);
    map->ScrollByKeys();
    EXPECT_EQ(map->GetChanged(), 0);
    // the single-axis steps refuse the edges
    map->SetViewPos(0, 0);
    EXPECT_EQ(map->ScrollLeft(1), 0);
    EXPECT_EQ(map->ScrollRight(9), 1);
    EXPECT_EQ(map->ScrollRight(1), 0);
    EXPECT_EQ(map->ScrollDown(8), 0);
    EXPECT_EQ(map->ScrollDown(7), 1);
    EXPECT_EQ(std::make_pair(SI32{map->GetViewX()}, SI32{map->GetViewY()}), std::make_pair(9, 7));
}

TEST_F(MapClientTest, AMapWithoutFogOfWarIsAllVisibleAndDrawsNoFog) {
    CSprFile fogImage;
    const std::string bytes = maptest::DiamondSprite(30);
    ASSERT_TRUE(fogImage.LoadFromMemory(bytes.data(), bytes.size(), PIXELFORMAT_565));
    client->images[FOG_IMAGE] = &fogImage;
    auto map = Map(20, 20);
    ASSERT_TRUE(map->HasFogLayer());
    for (SI32 y = 0; y < 20; ++y)
        for (SI32 x = 0; x < 20; ++x) ASSERT_EQ(map->GetFog(x, y), 0) << x << "," << y;
    map->SetViewPos(10, 10);
    CSurface16* back = g_Graphics.Device().GetBackBuffer();
    back->Fill(0x1234);
    CSurface16 before(800, 600);
    before.Fill(0x1234);
    testsupport::RecordingGraphics record;
    ASSERT_TRUE(g_Graphics.Device().LockBackBuffer());
    EXPECT_TRUE(map->DrawFogOn(back));
    EXPECT_TRUE(record.Records().empty());
    EXPECT_TRUE(back->SamePixels(before));
    // the fog picture is needed
    client->images.clear();
    EXPECT_FALSE(map->DrawFogOn(back));
    // outside client mode there is no fog layer
    UseMain(PROGRAMMODE_MAPEDIT);
    EXPECT_FALSE(Map(20, 20)->HasFogLayer());
}

TEST_F(MapClientTest, RevealingAndDimmingTheFog) {
    main->Install(MainManagerMember<cltMapManager>(), new cltMapManager(PROGRAMMODE_CLIENT, 0, nullptr));
    sMapInfoColumns columns{};
    columns.siMapType = 1;
    columns.siFog = 1;
    MainManager<cltMapManager>(main)->SetMapInfo(3, columns);
    platform::TakeRecordedErrors();
    auto map = Map(20, 20, 3);
    for (SI32 y = 0; y < 20; ++y)
        for (SI32 x = 0; x < 20; ++x) ASSERT_EQ(map->GetFog(x, y), FOG_UNSEEN);

    map->SetFog(6, 6, FOG_VISIBLE);
    map->RevealTile(5, 5, 0);
    EXPECT_EQ(map->GetFog(5, 5), FOG_VISIBLE);
    for (auto [x, y] : {std::pair{4, 4}, {5, 4}, {6, 4}, {4, 5}, {6, 5}, {4, 6}, {5, 6}})
        EXPECT_EQ(map->GetFog(x, y), FOG_SEEN) << x << "," << y;
    EXPECT_EQ(map->GetFog(6, 6), FOG_VISIBLE);  // only unseen neighbours become seen
    EXPECT_EQ(map->GetFog(7, 5), FOG_UNSEEN);
    map->RevealTile(10, 10, 1);
    EXPECT_EQ(map->GetFog(10, 10), FOG_SEEN);
    EXPECT_EQ(map->GetFog(11, 10), FOG_UNSEEN);
    // at the edge the neighbours outside are ignored, and nothing wraps to the next row
    map->RevealTile(0, 5, 0);
    EXPECT_EQ(map->GetFog(1, 5), FOG_SEEN);
    for (SI32 y : {4, 5, 6}) EXPECT_EQ(map->GetFog(19, y), FOG_UNSEEN);
    map->RevealTile(19, 19, 0);
    EXPECT_EQ(map->GetFog(18, 18), FOG_SEEN);
    EXPECT_EQ(map->GetFog(0, 0), FOG_UNSEEN);
    map->SetFog(-1, 0, FOG_VISIBLE);
    EXPECT_EQ(map->GetFog(-1, 0), 0);

    // visible tiles of the view rectangle become seen, the others stay
    map->DimView();
    EXPECT_EQ(map->GetFog(5, 5), FOG_SEEN);
    EXPECT_EQ(map->GetFog(6, 6), FOG_SEEN);
    EXPECT_EQ(map->GetFog(7, 5), FOG_UNSEEN);
    EXPECT_EQ(map->GetFog(10, 10), FOG_SEEN);
}

TEST_F(MapClientTest, FogFramesComeFromTheEdgeTable) {
    auto map = Map(20, 20);
    // value 2: frame 15 whatever the neighbours
    map->SetFog(2, 2, FOG_UNSEEN);
    EXPECT_EQ(map->GetFogFrame(2, 2), 15);
    // value 1: the unseen neighbours' mask, table + 15, or frame 0
    map->SetFog(10, 10, FOG_SEEN);
    EXPECT_EQ(map->GetFogFrame(10, 10), 0);
    map->SetFog(10, 11, FOG_UNSEEN);  // bit 1
    EXPECT_EQ(map->GetFogFrame(10, 10), kFogEdgeTable[1] + 15);
    EXPECT_EQ(map->GetFogFrame(10, 10), 22);
    map->SetFog(9, 10, FOG_SEEN);  // seen neighbours do not count for a seen tile
    EXPECT_EQ(map->GetFogFrame(10, 10), 22);
    // value 0: the mask of neighbours seen or unseen, or no fog
    map->SetFog(15, 5, FOG_VISIBLE);
    EXPECT_EQ(map->GetFogFrame(15, 5), -1);
    map->SetFog(14, 5, FOG_UNSEEN);  // bit 4
    EXPECT_EQ(map->GetFogFrame(15, 5), 8);
    map->SetFog(14, 5, FOG_VISIBLE);
    map->SetFog(15, 6, FOG_SEEN);    // bit 1
    map->SetFog(16, 6, FOG_UNSEEN);  // bit 128
    EXPECT_EQ(map->GetFogFrame(15, 5), kFogEdgeTable[129]);
    EXPECT_EQ(map->GetFogFrame(15, 5), 7);
    // a neighbour outside the map counts as visible
    map->SetFog(0, 0, FOG_VISIBLE);
    EXPECT_EQ(map->GetFogFrame(0, 0), -1);
    // rows of the table
    EXPECT_EQ(kFogEdgeTable[16], 5);
    EXPECT_EQ(kFogEdgeTable[34], 14);
    EXPECT_EQ(kFogEdgeTable[136], 13);
    EXPECT_EQ(kFogEdgeTable[248], 9);
}

TEST_F(MapClientTest, DrawFogShadesSeenEdgesAndBlacksOutUnseenTiles) {
    CSprFile fogImage;
    const std::string bytes = maptest::DiamondSprite(30);
    ASSERT_TRUE(fogImage.LoadFromMemory(bytes.data(), bytes.size(), PIXELFORMAT_565));
    client->images[FOG_IMAGE] = &fogImage;
    auto map = Map(20, 20);
    for (SI32 y = 0; y < 20; ++y)
        for (SI32 x = 0; x < 20; ++x) map->SetFog(x, y, FOG_UNSEEN);
    map->SetFog(10, 10, FOG_VISIBLE);
    map->SetFog(11, 10, FOG_SEEN);
    map->SetViewPos(10, 10);
    MapScreen().siViewRadius = 3;
    MapScreen().clViewRect = {200, 100, 599, 499};  // the same centre, (400, 300)
    CSurface16* back = g_Graphics.Device().GetBackBuffer();
    back->Fill(0xFFFF);
    ASSERT_TRUE(g_Graphics.Device().LockBackBuffer());
    testsupport::RecordingGraphics record;
    EXPECT_TRUE(map->DrawFogOn(back));
    // the visible tile (every neighbour seen or unseen: mask 255) and the seen one (unseen all round
    // but the visible tile: mask 251) draw their frames at (sx - 40, sy - 20)
    const auto shades = record.Of(eSprDraw::Shade);
    ASSERT_EQ(shades.size(), 2u);
    EXPECT_EQ(std::make_tuple(shades[0].x, shades[0].y, shades[0].frame), std::make_tuple(360, 280, SI32{kFogEdgeTable[255]}));
    EXPECT_EQ(std::make_tuple(shades[1].x, shades[1].y, shades[1].frame),
              std::make_tuple(400, 300, SI32{kFogEdgeTable[251]} + 15));
    // an unseen tile inside the view: its diamond is black
    SI32 sx = 0, sy = 0;
    ASSERT_TRUE(map->TileToScreen(9, 9, sx, sy));
    EXPECT_EQ(back->GetPixel(sx, sy), 0);
    EXPECT_EQ(back->GetPixel(sx - 39, sy), 0);
    // an unseen tile whose picture would leave the view rectangle is left alone
    ASSERT_TRUE(map->TileToScreen(7, 12, sx, sy));
    EXPECT_EQ(std::make_pair(sx, sy), std::make_pair(200, 280));
    EXPECT_EQ(back->GetPixel(sx, sy), 0xFFFF);
    EXPECT_EQ(back->GetPixel(sx + 30, sy), 0xFFFF);
}

namespace {

// A field that records how the map switched, stepped and drew it.
struct RecordingField : cltAmbienceField {
    SI32 width, height, capacity;
    SI32 enabled = -1;  // -1 never switched
    bool area = false;
    SI32 areaValues[5] = {};
    std::vector<UI32> updates;
    std::vector<std::tuple<SI32, SI32, SI32, SI32>> draws;
    RecordingField(SI32 w, SI32 h, SI32 c) : width(w), height(h), capacity(c) {}
    void SetEnabled(bool on) override {
        enabled = on;
        area = false;
    }
    void SetArea(bool on, SI32 x1, SI32 y1, SI32 x2, SI32 y2, SI32 count) override {
        enabled = on;
        area = true;
        const SI32 v[5] = {x1, y1, x2, y2, count};
        std::copy(std::begin(v), std::end(v), areaValues);
    }
    void Update(UI32 now) override { updates.push_back(now); }
    void Draw(SI32 x, SI32 y, SI32 w, SI32 h) override { draws.emplace_back(x, y, w, h); }
};

struct RecordingMaker : cltEffectObjects {
    std::vector<eAmbienceField> made;
    cltAmbienceField* MakeField(eAmbienceField which, SI32 w, SI32 h, SI32 c) override {
        made.push_back(which);
        return new RecordingField(w, h, c);
    }
    cltCharEffectSet* MakeCharEffects() override { return nullptr; }
};

RecordingField* FieldOf(const cltMapClient& map, eAmbienceField which) {
    return static_cast<RecordingField*>(map.GetAmbience().Field(which));
}

}  // namespace

TEST_F(MapClientTest, ParticleFieldsAreMadeAndSwitchedByTheBaseTileSet) {
    RecordingMaker maker;
    SetService<cltEffectObjects>(&maker);
    struct Case {
        SI32 set;
        SI32 bubbles, seeds, flies, ice;  // 1 on, 0 off, 2 left as it was
        bool area;
    };
    const Case cases[] = {{190, 1, 0, 0, 0, false}, {191, 1, 0, 0, 0, false}, {249, 0, 1, 0, 0, false},
                          {210, 0, 0, 1, 0, false}, {211, 0, 0, 1, 0, false}, {220, 0, 0, 1, 0, true},
                          {94, 0, 0, 0, 1, false},  {97, 0, 0, 0, 1, false},  {1, 0, 0, 0, 0, false},
                          {101, 0, 0, 2, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        auto map = Map(40, 30);
        map->GetHeader().siTileSet1 = c.set;  // as the map file gives it
        ASSERT_NE(FieldOf(*map, AMBIENCE_BUBBLES), nullptr);
        map->MakeBlockInfo();
        auto expect = [](SI32 want, SI32 got) { EXPECT_EQ(want == 2 ? -1 : want, got); };
        expect(c.bubbles, FieldOf(*map, AMBIENCE_BUBBLES)->enabled);
        expect(c.seeds, FieldOf(*map, AMBIENCE_SEEDS)->enabled);
        expect(c.flies, FieldOf(*map, AMBIENCE_FIREFLIES)->enabled);
        expect(c.ice, FieldOf(*map, AMBIENCE_ICEFLASHES)->enabled);
        EXPECT_EQ(FieldOf(*map, AMBIENCE_FIREFLIES)->area, c.area);
        if (c.area) {
            const SI32 area[] = {1150, 130, 1350, 350, 15};
            EXPECT_TRUE(std::equal(std::begin(area), std::end(area), FieldOf(*map, AMBIENCE_FIREFLIES)->areaValues));
        }
    }
    // the fields cover the map's pixels, one particle per 20 tiles (30 for the seeds)
    auto map = Map(40, 30);
    const RecordingField* bubbles = FieldOf(*map, AMBIENCE_BUBBLES);
    EXPECT_EQ(std::make_tuple(bubbles->width, bubbles->height, bubbles->capacity), std::make_tuple(3200, 1200, 60));
    EXPECT_EQ(FieldOf(*map, AMBIENCE_SEEDS)->capacity, 40);
    // the frame steps the first three at the loop clock, the seeds only when asked
    client->CurrentClock = 777;
    map->StepAmbience(false);
    map->StepAmbience(true);
    EXPECT_EQ(FieldOf(*map, AMBIENCE_BUBBLES)->updates, (std::vector<UI32>{777, 777}));
    EXPECT_EQ(FieldOf(*map, AMBIENCE_SEEDS)->updates, (std::vector<UI32>{777}));
    // drawing: the view's screen corner in field pixels (the map pixel shifted by half a tile row
    // per tile of height and half a tile down)
    MapScreen().clViewRect = {0, 0, 799, 599};
    map->SetViewPos(5, 5);
    CSurface16* back = g_Graphics.Device().GetBackBuffer();
    map->DrawAmbience(back);
    const sMapViewOrigin origin = map->GetViewOrigin();
    ASSERT_EQ(FieldOf(*map, AMBIENCE_ICEFLASHES)->draws.size(), 1u);
    EXPECT_EQ(FieldOf(*map, AMBIENCE_ICEFLASHES)->draws[0],
              std::make_tuple(origin.mapX - origin.screenX + 30 * 40, origin.mapY - origin.screenY + 20, 800, 600));
    // only the client has them
    UseMain(PROGRAMMODE_MAPEDIT);
    const size_t made = maker.made.size();
    auto edited = Map(40, 30);
    edited->GetHeader().siTileSet1 = 190;
    edited->MakeBlockInfo();
    edited->StepAmbience(true);
    EXPECT_EQ(edited->GetAmbience().Field(AMBIENCE_BUBBLES), nullptr);
    EXPECT_EQ(maker.made.size(), made);
    ClearService<cltEffectObjects>(&maker);
}

TEST_F(MapClientTest, TheBackgroundSoundPlaysAtMostOncePer400FramesAcrossMaps) {
    client->names = {{"SOUND_EFFECT_BACK_SEAPALACE", 31}, {"SOUND_EFFECT_BACK_GOBLIN", 32},
                     {"SOUND_EFFECT_BACK_MIHWABGSA", 33}};
    auto sea = Map(10, 10, 94), goblin = Map(10, 10, 98), temple = Map(10, 10, 105), plain = Map(10, 10, 1);
    using S = maptest::ClientMain::Sound;
    auto at = [&](UI32 frame, cltMapClient& map) {
        main->uiFrame = frame;
        map.PlayBackSound();
    };
    at(399, *sea);
    at(400, *sea);
    at(400, *sea);
    at(400, *goblin);  // the frame was taken by the other map
    at(401, *goblin);
    EXPECT_EQ(client->sounds, (std::vector<S>{{31, 0, 0}}));
    at(800, *goblin);
    at(1200, *plain);  // silent, but the frame is taken
    at(1200, *temple);
    at(1600, *temple);
    EXPECT_EQ(client->sounds, (std::vector<S>{{31, 0, 0}, {32, 0, 0}, {33, 0, 0}}));
}

TEST_F(MapClientTest, SparklesFollowTheFlagsPeriodAndMakeTheirSmoke) {
    auto map = Map(20, 20);
    map->SetViewPos(5, 5);
    std::vector<std::tuple<SI32, SI32, SI32>> smokes;
    auto smokeEffects = std::make_unique<testsupport::FakeSmokeEffects>();
    smokeEffects->setSmoke = [&](SI32 kind, SI32 x, SI32 y, cltMapCommon* on) {
        EXPECT_EQ(on, map.get());
        smokes.emplace_back(kind, x, y);
        return 1;
    };
    // an opaque frame of 4 by 130 pixels
    std::vector<UI8> pixels(4 * 130, 3), frame;
    ASSERT_TRUE(EncodeSprRunOnly(pixels.data(), 4, 130, SPR_TRANSPARENT_RUN, &frame));
    auto spawn = [&](UI32 at, SI32 flags, bool special) {
        main->uiFrame = at;
        platform::ScriptGameRand(std::vector<int>(600, 0));  // every pixel is taken
        map->SpawnSparkles(frame.data(), frame.size(), 4, 130, 100, 200, false, flags, special);
        platform::ClearGameRandScript();
    };
    spawn(10, 2, false);   // period 10: smoke 14
    spawn(10, 1, false);   // period 20: nothing
    spawn(20, 3, false);   // flag 1 wins: smoke 16
    spawn(15, 0, false);   // period 15, but no smoke kind
    spawn(30, 0, true);    // the special picker: rows after the 115th, smoke 59
    spawn(31, 0, true);
    // the point as a map pixel, 10 up: (x + 40 (vx - vy) - 400, y + 20 (vx + vy) - 300 + 20 - 10)
    const std::vector<std::tuple<SI32, SI32, SI32>> expected = {{14, -300, 110}, {16, -300, 110}, {59, -300, 226}};
    EXPECT_EQ(smokes, expected);
    // no smoke manager: nothing happens
    smokeEffects.reset();
    spawn(10, 2, false);
    EXPECT_EQ(smokes, expected);
}

TEST_F(MapClientTest, LoadImageHandsTheMinimapThePicture) {
    std::vector<std::string> calls;
    core.showMiniMapImage = [&](const char* path, cltMapClient* map, SI32 index) {
        calls.push_back(std::string("image ") + path + " " + std::to_string(index) + (map ? "" : " null"));
    };
    core.setMiniMapMode = [&](SI32 mode) { calls.push_back("mode " + std::to_string(mode)); };
    auto map = Map(10, 10, 7);
    EXPECT_EQ(map->LoadImage(0, "map\\A\\A.Spr"), 1);
    MapScreen().bFullView = true;
    EXPECT_EQ(map->LoadImage(0, "B"), 1);
    MapScreen().bInterfaceOn = false;
    EXPECT_EQ(map->LoadImage(0, "C"), 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"image map\\A\\A.Spr 7", "mode 1", "image B 7"}));
    MapScreen().bInterfaceOn = true;
    UseMain(PROGRAMMODE_MAPEDIT);
    EXPECT_EQ(Map(10, 10)->LoadImage(0, "D"), 1);
    EXPECT_EQ(calls.size(), 3u);
}
