/*
 * Drives bullets from shot to strike on small maps without a window, and checks the table of
 * bullet kinds they are built from. Rig wires a recording main object, two maps, the smoke and the
 * bullet manager together. Tests fire through SetBullet, step with Action, paint with Draw, and
 * then compare paths, strikes, sounds, smoke and drawn frames. Time moves only as a test sets the
 * clock, the frame delay or the frame counter, so every expected number can be worked out by hand.
 * Sprite files have to be written before the shot that needs them, because firing is what looks
 * for a kind's image.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/cltManagerSet.h"
#include "common/combat/cltBulletManager.h"
#include "common/combat/cltSmokeManager.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapManager.h"
#include "platform/ErrorSink.h"
#include "tests/NLib/SprFixture.h"
#include "tests/support/GameFolder.h"
#include "tests/support/RecordingGraphics.h"
#include "tests/support/TestMainObject.h"

namespace {

// Builds the bytes of a sprite file in memory. Frame i is filled with the single pixel value i +
// 1, so no frame up to the 255th is all zero; the largest file here has 120 frames.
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

// One strike as the bullet handed it over. The attack and the target are copied by value, because
// the pointers passed in need not outlive the call; the map stays a pointer so a test can compare
// its identity.
struct HitCall {
    SI32 attacker;
    sAttackInfo attack;
    SI16 range;
    sDamageInfo target;
    cltMapCommon* map;
};

// A main object that records the strikes and the sounds, and knows a few sound names.
class RecordingMain : public testsupport::TestMainObject {
public:
    explicit RecordingMain(SI32 mode) : TestMainObject(mode) {}
    // Reports success for every strike and changes nothing in the target, so what a test reads
    // back is exactly what the bullet passed in.
    bool HitOperation(SI32 attackerId, const sAttackInfo* attack, SI16 range, sDamageInfo* target,
                      cltMapCommon* map) override {
        hits.push_back({attackerId, *attack, range, *target, map});
        return true;
    }
    SI32 PlaySoundEffect(SI32 effect, SI32 x, SI32 y) override {
        sounds.push_back({effect, x, y});
        return 1;
    }
    // Returns a pointer into the map's own entry, which stays valid because std::map does not move
    // its nodes. An unknown name gives null, and the kind table then holds 0 for that sound.
    const SI32* FindHashValue(const char* name) const override {
        auto it = names.find(name);
        return it == names.end() ? nullptr : &it->second;
    }
    std::vector<HitCall> hits;
    std::vector<std::vector<SI32>> sounds;
    std::map<std::string, SI32> names = {{"SOUND_EFFECT_BULLET_FIRE_GUN", 11},
                                         {"SOUND_EFFECT_BULLET_HIT_GUN", 12},
                                         {"SOUND_EFFECT_PRIEST_ATTACK", 13}};
};

// A main object of a program mode with a 30 x 30 current map (index 3), a second map (index 4),
// smoke and bullets.
class Rig {
public:
    // The main object comes first because the managers are installed into it, and the maps must be
    // registered before index 3 can be made current. Both maps are 30 x 30 tiles, so valid tile
    // coordinates run from 0 to 29.
    explicit Rig(SI32 mode) {
        platform::SetErrorEcho(false);
        dir.MakeDir("Config");
        main = std::make_unique<RecordingMain>(mode);
        maps = main->Install(MainManagerMember<cltMapManager>(), new cltMapManager(mode, 0, nullptr));
        map = new cltMapClient(3, 0, 30, 30, 1, 90, nullptr, nullptr, nullptr);
        other = new cltMapClient(4, 0, 30, 30, 1, 90, nullptr, nullptr, nullptr);
        EXPECT_TRUE(maps->SetMap(3, map));
        EXPECT_TRUE(maps->SetMap(4, other));
        EXPECT_TRUE(maps->SetCurrentMap(3));
        smoke = main->Install(MainManagerMember<cltSmokeManager>(), new cltSmokeManager(mode));
        bullets = std::make_unique<cltBulletManager>(mode);
        // Drops whatever the setup recorded, so a test that counts errors sees only those of its
        // own shots.
        platform::TakeRecordedErrors();
    }
    // The bullets go first, while the main object with its maps and smoke still exists. Draining
    // the errors at the end keeps them from showing up in the next test.
    ~Rig() {
        bullets.reset();
        main.reset();
        platform::TakeRecordedErrors();
    }
    // The three shorts are map index, tile x and tile y, in that order. 77 and 100 are plain
    // marker values; the server test looks for the 77 again in the recorded strike.
    static sDamageInfo Target(SI32 x, SI32 y, SI32 mapIndex = 3) {
        sDamageInfo t;
        t.siKind = 77;
        t.clShort3.Set(static_cast<SI16>(mapIndex), static_cast<SI16>(x), static_cast<SI16>(y));
        t.siValue1 = 100;
        return t;
    }
    // A shot from tile (10, 10) at tile (12, 12), between two map pixel points.
    SI32 Fire(SI32 kind, SI32 fromX, SI32 fromY, SI32 toX, SI32 toY, cltMapCommon* on = nullptr, SI32 magic = 0,
              SI32 power = 50) {
        // Tiles and pixels are passed separately: the tiles stay (10, 10) and (12, 12) whatever
        // pixel path is asked for. The attacker id is 9, and the target keeps map index 3 even
        // when the shot flies on the other map. The result is the slot, or 0 for a refused shot.
        return bullets->SetBullet(on ? on : map, kind, magic, 9, power, 10, 10, fromX, fromY, Target(12, 12), toX,
                                  toY);
    }
    // Steps until the slot is free; the number of steps.
    SI32 RunOut(SI32 slot, SI32 limit = 500) {
        // Action steps all bullets, so others may finish meanwhile. A bullet uses one Action per
        // stored point, so a fresh one returns its last step + 1; an already free slot returns 0.
        // The limit ends the loop if a bullet never frees its slot.
        SI32 n = 0;
        while (bullets->GetSlotKind(slot) != 0 && n < limit) {
            bullets->Action();
            ++n;
        }
        return n;
    }
    const cltBulletClient* Client(SI32 slot) const {
        // The cast gives null for a bullet that is not a client bullet, so this is for rigs in
        // client mode with a valid slot.
        return dynamic_cast<const cltBulletClient*>(bullets->GetBullet(slot));
    }
    std::vector<std::pair<SI32, SI32>> Path(SI32 slot) const {
        const cltBulletCommon* b = bullets->GetBullet(slot);
        std::vector<std::pair<SI32, SI32>> out;
        // The last step is an index and is itself included: a last step of 4 gives five points,
        // with the start as point 0.
        for (SI32 i = 0; i <= b->GetLastStep(); ++i) out.emplace_back(b->GetPathX(i), b->GetPathY(i));
        return out;
    }

    // Declared first and so destroyed last: the folder outlasts everything that may read sprites
    // from it or write logs to it.
    testsupport::TempGameFolder dir;
    std::unique_ptr<RecordingMain> main;
    cltMapManager* maps = nullptr;
    cltMapClient* map = nullptr;
    cltMapClient* other = nullptr;
    cltSmokeManager* smoke = nullptr;
    std::unique_ptr<cltBulletManager> bullets;
};

using Points = std::vector<std::pair<SI32, SI32>>;

// Slot 0 is never handed out, since 0 is the answer for a refused shot. Usable slots are 1 to
// MAX_BULLET_NUMBER - 1, filled in ascending order. Nothing calls Action here, so no bullet lands
// and frees its slot before the table is full.
TEST(Bullets, The1004thBulletAndKindsOutsideTheTableAreRefused) {
    Rig rig(PROGRAMMODE_CLIENT);
    for (SI32 i = 1; i < MAX_BULLET_NUMBER; ++i) ASSERT_EQ(rig.Fire(2, 0, 0, 500, 0), i);
    EXPECT_EQ(rig.Fire(2, 0, 0, 500, 0), 0);
    EXPECT_EQ(rig.bullets->GetSlotKind(0), 0);
    rig.bullets->ClearAll();
    EXPECT_EQ(rig.bullets->GetUsedCount(), 0);
    // kind 0 would sit in a free slot word: nothing would fly
    for (SI32 kind : {0, -1, 130, 70000}) EXPECT_EQ(rig.Fire(kind, 0, 0, 500, 0), 0) << kind;
    // A refused shot must not leave a slot taken either.
    EXPECT_EQ(rig.bullets->GetUsedCount(), 0);
}

TEST(Bullets, ATileOffTheMapIsRefusedAndOnlyTheServerLogsTheTarget) {
    for (SI32 mode : {PROGRAMMODE_SERVER, PROGRAMMODE_CLIENT}) {
        // A new rig per mode brings a new folder, so the server's log cannot be mistaken for one
        // written by the client.
        Rig rig(mode);
        // x 30 is one past the last tile of a 30-wide map, and y -1 in the next shot is one before
        // the first, so both ends of the range are covered.
        EXPECT_EQ(rig.bullets->SetBullet(rig.map, 2, 0, 9, 50, 10, 10, 0, 0, Rig::Target(30, 5), 9, 9), 0);
        EXPECT_EQ(rig.bullets->SetBullet(rig.map, 2, 0, 9, 50, 10, 10, 0, 0, Rig::Target(4, -1), 9, 9), 0);
        // a start tile off the map is refused without a line
        EXPECT_EQ(rig.bullets->SetBullet(rig.map, 2, 0, 9, 50, -1, 10, 0, 0, Rig::Target(4, 4), 9, 9), 0);
        EXPECT_EQ(rig.bullets->GetUsedCount(), 0);
        if (mode == PROGRAMMODE_SERVER) {
            const std::string log = rig.dir.Read("Config/ErrorLog.log");
            EXPECT_NE(log.find("SetBullet()12 map:3 x:30 y:5"), std::string::npos) << log;
            EXPECT_NE(log.find("SetBullet()12 map:3 x:4 y:-1"), std::string::npos) << log;
            EXPECT_EQ(log.find("x:-1 y:10"), std::string::npos);
        } else {
            EXPECT_FALSE(rig.dir.Exists("Config/ErrorLog.log"));
        }
    }
}

// Points are counted along the longer axis. From (100, 100) to (400, 200) that is x: 63 pixels
// across give 21 down, hence (163, 121). Four strides cover 252 of the 300 pixels, and the
// remaining 48 make no further point, so the path ends at 352 and not at 400.
TEST(Bullets, StraightPathsStoreAPointEveryStrideAndTwiceAsManyAt40FramesASecond) {
    Rig rig(PROGRAMMODE_CLIENT);
    // kind 2 walks 63 pixels a point, kind 1 60
    EXPECT_EQ(rig.Path(rig.Fire(2, 100, 100, 400, 200)),
              (Points{{100, 100}, {163, 121}, {226, 142}, {289, 163}, {352, 184}}));
    // Here y is the longer axis, with 240 pixels. Four strides of 60 fit exactly, so the last
    // point is the target itself.
    EXPECT_EQ(rig.Path(rig.Fire(1, 500, 300, 380, 60)),
              (Points{{500, 300}, {470, 240}, {440, 180}, {410, 120}, {380, 60}}));
    // A delay of 25 ms is 40 frames a second. The stride is halved to keep the speed on screen,
    // and an odd one rounds down: 63 becomes 31, and 60 becomes 30.
    rig.main->siFrameDelay = 25;
    // Nine strides of 31 fit into 300 pixels, which makes ten points, the last at 100 + 279 = 379.
    EXPECT_EQ(rig.Path(rig.Fire(2, 100, 100, 400, 200)),
              (Points{{100, 100}, {131, 110}, {162, 121}, {193, 131}, {224, 141}, {255, 152}, {286, 162},
                      {317, 172}, {348, 183}, {379, 193}}));
    EXPECT_EQ(rig.Path(rig.Fire(1, 500, 300, 380, 60)),
              (Points{{500, 300}, {485, 270}, {470, 240}, {455, 210}, {440, 180}, {425, 150}, {410, 120},
                      {395, 90}, {380, 60}}));
}

// The line walked a pixel at a time, every stride-th pixel kept.
Points PixelWalk(SI32 x0, SI32 y0, SI32 x1, SI32 y1, SI32 stride, size_t limit) {
    // Slow reference for the stored paths. The start always counts as the first point and towards
    // the limit; with both ends equal the loop does not run and the start is the whole path.
    Points out{{x0, y0}};
    const SI32 dx = std::abs(x1 - x0), dy = std::abs(y1 - y0), sx = x1 >= x0 ? 1 : -1, sy = y1 >= y0 ? 1 : -1;
    // On an exact diagonal y counts as the longer axis. Both axes then move on every pixel, so the
    // choice does not change the points.
    const bool xMajor = dx > dy;
    const SI32 major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
    SI32 x = x0, y = y0, error = 0, counter = 0;
    for (SI32 i = 0; i < major && out.size() < limit; ++i) {
        // The error collects the shorter distance per pixel, and a sideways step is due once it
        // passes half the longer one. For 300 by 100 it reads 100, then 200, which is above 150,
        // so y moves on pixels 2, 5, 8 and so on: 21 times in the first 63. Exactly half does not
        // step, which decides how ties round.
        error += minor;
        const bool side = error > major / 2;
        if (side) error -= major;
        (xMajor ? x : y) += xMajor ? sx : sy;
        if (side) (xMajor ? y : x) += xMajor ? sy : sx;
        // Only every stride-th pixel is kept, so a remainder shorter than a stride never becomes a
        // point.
        counter = (counter + 1) % stride;
        if (counter == 0) out.emplace_back(x, y);
    }
    return out;
}

// The ends cover a shot onto itself, single pixels, both longer axes, all signs, an exact diagonal
// and near-diagonals. The 5000-pixel shot with stride 10 would need 501 points and so also checks
// the cut at MAX_BULLET_PATH.
TEST(Bullets, AStrideOfAPathLandsWhereThePixelWalkWould) {
    Rig rig(PROGRAMMODE_CLIENT);
    const SI32 kinds[] = {1, 2, 3, 14, 19, 75};  // strides 60, 63, 35, 15, 25, 10
    const SI32 ends[][2] = {{0, 0}, {1, 0}, {0, -1}, {777, 13}, {-640, 300}, {41, -999}, {-12, -12}, {5000, 4999},
                            {-3, 2000}, {250, 251}};
    for (SI32 kind : kinds)
        for (const auto& e : ends) {
            const SI32 slot = rig.Fire(kind, 400, 500, 400 + e[0], 500 + e[1]);
            // Taken from the kind table, so the reference walk follows the table if a stride
            // changes there.
            const SI32 stride = rig.bullets->GetKindInfo(kind)->siStride;
            EXPECT_EQ(rig.Path(slot), PixelWalk(400, 500, 400 + e[0], 500 + e[1], stride, MAX_BULLET_PATH))
                << kind << " " << e[0] << "," << e[1];
            rig.bullets->ClearAll();
        }
}

// 250 strides would give 251 points, but 200 are stored, indices 0 to 199. The flight therefore
// ends at x 12,537 instead of 15,750, after one Action per point, and the target is still struck
// once.
TEST(Bullets, AStraightShotLongerThan200StridesStrikesAtItsLastStoredPoint) {
    Rig rig(PROGRAMMODE_SERVER);
    const SI32 slot = rig.Fire(2, 0, 40, 63 * 250, 40);
    const cltBulletCommon* b = rig.bullets->GetBullet(slot);
    EXPECT_EQ(b->GetLastStep(), 199);
    EXPECT_EQ(rig.RunOut(slot), 200);
    // The slot is already free here; the bullet object still holds its last position and can be
    // read until the slot is used again.
    EXPECT_EQ(b->GetX(), 63 * 199);
    ASSERT_EQ(rig.main->hits.size(), 1u);
}

TEST(Bullets, BallisticShotsRiseByTheirDistanceAndAFarOneStrikesAtOnce) {
    Rig rig(PROGRAMMODE_CLIENT);
    // 40 pixels: launch speed 29 at 77 degrees; 21 points, the last one below the line
    const Points arc = rig.Path(rig.Fire(16, 100, 100, 140, 100));
    ASSERT_EQ(arc.size(), 21u);
    EXPECT_EQ(arc[0], (std::pair<SI32, SI32>{100, 100}));
    EXPECT_EQ(arc[1], (std::pair<SI32, SI32>{101, 92}));
    EXPECT_EQ(arc.back().first, 139);  // 78 degrees would end at 136
    // Screen y grows downwards, so the highest point of the arc is the smallest y.
    SI32 top = 100;
    for (const auto& p : arc) top = std::min(top, p.second);
    EXPECT_EQ(top, 59);  // 40 pixels up at the top
    // at 40 frames a second the arc keeps its points
    rig.main->siFrameDelay = 25;
    // Straight paths double their points at this delay; a ballistic arc must come out identical.
    EXPECT_EQ(rig.Path(rig.Fire(16, 100, 100, 140, 100)), arc);

    // 1,200 pixels: no elevation lands within 15 pixels; the path is the start alone
    const SI32 far = rig.Fire(16, 100, 100, 1300, 100);
    EXPECT_EQ(rig.bullets->GetBullet(far)->GetLastStep(), 0);
    // A path of one point is used up by the first Action, so the shot strikes at once.
    EXPECT_EQ(rig.RunOut(far), 1);
}

// Point 0 is the start, point 10 the target at x 300, and point 20 the start again. The strike
// belongs to the turning point, not to the end of the path as with straight shots.
TEST(Bullets, AnOutAndBackBulletStrikesOnceAtItsTurningPoint) {
    Rig rig(PROGRAMMODE_SERVER);
    const SI32 slot = rig.Fire(28, 100, 100, 300, 100);  // stride 20: 10 points out, 10 back
    const cltBulletCommon* b = rig.bullets->GetBullet(slot);
    EXPECT_EQ(b->GetLastStep(), 20);
    SI32 struckAt = -1;
    // Stepped by hand instead of with RunOut, to read the position right after the Action that
    // produced the first hit.
    for (SI32 i = 0; rig.bullets->GetSlotKind(slot) != 0 && i < 100; ++i) {
        rig.bullets->Action();
        if (struckAt < 0 && !rig.main->hits.empty()) struckAt = b->GetX();
    }
    EXPECT_EQ(struckAt, 300);
    EXPECT_EQ(rig.main->hits.size(), 1u);
    EXPECT_EQ(b->GetX(), 100);
}

TEST(Bullets, TheServerStrikesThroughTheHitOperationAndTheClientOnlyShowsTheStrike) {
    {
        // Both shots run to their end one after the other, so hits[0] belongs to kind 2 and
        // hits[1] to kind 55.
        Rig rig(PROGRAMMODE_SERVER);
        // power above 16 bits keeps its value; kind 55's path flag 1 reaches a tile around
        rig.RunOut(rig.Fire(2, 100, 100, 200, 100, nullptr, 0, 40000));
        rig.RunOut(rig.Fire(55, 100, 100, 200, 100, nullptr, 31, 7));
        ASSERT_EQ(rig.main->hits.size(), 2u);
        const HitCall& gun = rig.main->hits[0];
        EXPECT_EQ(gun.attacker, 9);
        // The attack type comes from the kind's record, 8 for kind 2 and 57 for kind 55, while
        // power, magic kind and attacker come from the shot.
        EXPECT_EQ(gun.attack.siAttackType, 8);
        EXPECT_EQ(gun.attack.siPower, 40000);
        EXPECT_EQ(gun.attack.siMagicKind, 0);
        EXPECT_EQ(gun.range, 0);
        EXPECT_EQ(gun.target.siKind, 77);
        EXPECT_EQ(gun.target.clShort3.siSecond, 12);
        EXPECT_EQ(gun.map, rig.map);
        const HitCall& mortar = rig.main->hits[1];
        EXPECT_EQ(mortar.attack.siAttackType, 57);
        EXPECT_EQ(mortar.attack.siMagicKind, 31);
        EXPECT_EQ(mortar.range, 1);
        // the server's bullets make no smoke and no sound
        EXPECT_EQ(rig.smoke->GetUsedCount(), 0);
        EXPECT_TRUE(rig.main->sounds.empty());
    }
    {
        Rig rig(PROGRAMMODE_CLIENT);
        const SI32 slot = rig.Fire(2, 100, 100, 300, 100);
        ASSERT_EQ(rig.main->sounds.size(), 1u);
        EXPECT_EQ(rig.main->sounds[0], (std::vector<SI32>{11, 10, 10}));  // fire sound at the start tile
        rig.RunOut(slot);
        // A client must not apply damage itself: its strike shows up as sound and smoke only.
        EXPECT_TRUE(rig.main->hits.empty());
        ASSERT_EQ(rig.main->sounds.size(), 2u);
        // The hit sound carries the start tile (10, 10) as well, not the target tile (12, 12).
        EXPECT_EQ(rig.main->sounds[1], (std::vector<SI32>{12, 10, 10}));
        // kind 5 ends with hit smoke 12 where it struck
        rig.RunOut(rig.Fire(5, 100, 100, 130, 100));
        // Searches the slots because the kind may leave other smoke on the way. Slot 0 is skipped,
        // and the x of 130 ties the smoke to the point of the strike.
        bool hitSmoke = false;
        for (SI32 s = 1; s < MAX_SMOKE_NUMBER; ++s)
            if (rig.smoke->GetSlotKind(s) == 12) hitSmoke = rig.smoke->GetSmoke(s)->GetX() == 130;
        EXPECT_TRUE(hitSmoke);
    }
}

TEST(Bullets, ABulletOnAnotherMapFliesAndStrikesUnseen) {
    Rig rig(PROGRAMMODE_CLIENT);
    // Must be in place before the shots, or the visible bullet would draw nothing and the record
    // count below could not tell the two apart.
    rig.dir.Write("Bullet/Bullet.Spr", Sprite(1, 8, 8));
    const SI32 here = rig.Fire(2, 100, 100, 300, 100);
    const SI32 there = rig.Fire(2, 100, 100, 300, 100, rig.other);
    testsupport::RecordingGraphics rec;
    rig.bullets->Action();
    rig.bullets->Draw();
    // Two bullets are flying, but just the one on the current map is drawn.
    EXPECT_EQ(rec.Records().size(), 1u);
    // 200 pixels at stride 63 give four points, at x 100, 163, 226 and 289. One Action has already
    // been spent above, so three are left; the same Actions finish the other bullet too.
    EXPECT_EQ(rig.RunOut(there), 3);
    EXPECT_EQ(rig.bullets->GetSlotKind(here), 0);
    EXPECT_EQ(rig.main->sounds.size(), 4u);  // two fire and two hit sounds
    EXPECT_EQ(rig.bullets->GetBullet(there)->GetX(), 289);
}

TEST(Bullets, TheSixteenImageCodesFollowTheAimAndPickTheirGroups) {
    // Nine image groups serve sixteen directions. Entries 0 to 8 use groups 0 to 8 as they are;
    // entries 9 to 15 run back from 7 to 1 mirrored, so entry i and entry 16 - i share a group.
    const struct {
        SI32 code, group;
        bool mirror;
    } table[16] = {{65, 0, false},  {1007, 1, false}, {1, 2, false},   {1000, 3, false}, {5, 4, false},
                   {1001, 5, false}, {4, 6, false},   {1002, 7, false}, {20, 8, false},   {1003, 7, true},
                   {16, 6, true},   {1004, 5, true},  {80, 4, true},   {1005, 3, true},  {64, 2, true},
                   {1006, 1, true}};
    Rig rig(PROGRAMMODE_CLIENT);
    for (SI32 i = 0; i < 16; ++i) {
        // clockwise on the screen from straight down
        const double a = i * 3.14159265358979 / 8;
        // The sine is subtracted because clockwise from straight down goes to the left first.
        // Entry 1, at 22.5 degrees, aims at (847, 1370); entry 4 aims at (600, 1000), straight
        // left.
        const SI32 toX = 1000 - static_cast<SI32>(std::lround(400 * std::sin(a)));
        const SI32 toY = 1000 + static_cast<SI32>(std::lround(400 * std::cos(a)));
        const SI32 slot = rig.Fire(2, 1000, 1000, toX, toY);
        EXPECT_EQ(rig.bullets->GetBullet(slot)->GetImageCode(), table[i].code) << i;
        // Group -1 is in no table row, so a lookup that leaves its outputs untouched would show
        // up.
        SI32 group = -1;
        bool mirror = false;
        ASSERT_TRUE(BulletImageGroup(table[i].code, group, mirror));
        EXPECT_EQ(group, table[i].group) << i;
        EXPECT_EQ(mirror, table[i].mirror) << i;
    }
    SI32 group = 0;
    bool mirror = false;
    // The in-between codes end at 1007, so 1008 is the first one past them and has to be reported
    // as unknown.
    EXPECT_FALSE(BulletImageGroup(1008, group, mirror));
}

TEST(Bullets, TheMuzzleOffsetFollowsTheTileDirectionAndClosesInAsItDraws) {
    Rig rig(PROGRAMMODE_CLIENT);
    // Calls SetBullet directly because Fire fixes the target tile. The pixel path is the same for
    // all three shots, so any difference in the muzzle offset comes from the tile direction alone.
    auto fire = [&](SI32 toTileX, SI32 toTileY) {
        return rig.bullets->SetBullet(rig.map, 79, 0, 9, 50, 10, 10, 100, 100, Rig::Target(toTileX, toTileY), 300,
                                      100);
    };
    const SI32 left = fire(9, 11);    // south-west: left on the screen
    const SI32 right = fire(11, 9);   // north-east: right
    const SI32 down = fire(11, 11);   // south-east: down
    EXPECT_EQ(rig.bullets->GetBullet(left)->GetDirection8(), 5);
    EXPECT_EQ(rig.Client(left)->GetMuzzleX(), -125);
    EXPECT_EQ(rig.Client(left)->GetMuzzleY(), -15);
    EXPECT_EQ(rig.Client(right)->GetMuzzleX(), 125);
    EXPECT_EQ(rig.Client(right)->GetMuzzleY(), -15);
    EXPECT_EQ(rig.Client(down)->GetMuzzleX(), 0);
    EXPECT_EQ(rig.Client(down)->GetMuzzleY(), 70);
    // each draw takes 0, 1, 2, ... pixels off
    std::vector<SI32> xs;
    // Only Draw runs here, never Action, so the bullets stay in their slots and the offset shrinks
    // by drawing alone. After draw i the amount taken off is 0 + 1 + ... + i: 105 at i = 14 leaves
    // -20, and 120 at i = 15 leaves -5.
    for (SI32 i = 0; i < 18; ++i) {
        rig.bullets->Draw();
        xs.push_back(rig.Client(left)->GetMuzzleX());
    }
    EXPECT_EQ(xs[0], -125);
    EXPECT_EQ(xs[1], -124);
    EXPECT_EQ(xs[2], -122);
    EXPECT_EQ(xs[14], -20);
    EXPECT_EQ(xs[15], -5);
    // The sum is 136 by now, more than the 125 there was; the offset stops at 0 instead of
    // changing sign.
    EXPECT_EQ(xs[16], 0);  // 125 is gone after 0 + 1 + ... + 16
    // The 15 pixels of y were used up much earlier, at the sixth draw, since 0 + 1 + 2 + 3 + 4 + 5
    // = 15.
    EXPECT_EQ(rig.Client(left)->GetMuzzleY(), 0);
}

TEST(Bullets, FramesIdleOnOddFiftyMillisecondPassesAndLaunchFramesPlayOnce) {
    Rig rig(PROGRAMMODE_CLIENT);
    // 3,000 pixels at stride 35 make 85 full strides, so the bullet is still flying after the
    // eight passes below.
    const SI32 slot = rig.Fire(3, 0, 0, 3000, 0);  // three frames, no launch
    std::vector<SI32> seen;
    // The clock divided by 50 decides: 0, 100, 200 and 300 give the even passes 0, 2, 4 and 6 and
    // move the frame on, while 50, 99, 170 and 250 fall into odd passes and leave it. The three
    // frames wrap from 2 to 0 at clock 200.
    for (UI32 clock : {0u, 50u, 99u, 100u, 170u, 200u, 250u, 300u}) {
        rig.main->CurrentClock = clock;
        rig.bullets->Action();
        seen.push_back(rig.Client(slot)->GetAnimationIndex());
    }
    EXPECT_EQ(seen, (std::vector<SI32>{1, 1, 1, 2, 2, 0, 0, 1}));

    // kinds 81 and 82: three launch frames of three draws each, then the loop over the frames after them
    for (SI32 kind : {81, 82}) {
        // Holding the clock at 0 makes each pass an even one, so no Action idles and the sequence
        // depends on the launch rule alone.
        rig.main->CurrentClock = 0;
        const SI32 s = rig.Fire(kind, 0, 0, 3000, 0);
        std::vector<SI32> frames;
        for (SI32 i = 0; i < 15; ++i) {
            rig.bullets->Action();
            // Read between Action and Draw, because launch frames are counted in draws; reading
            // after Draw would shift the whole sequence.
            frames.push_back(rig.Client(s)->GetAnimationIndex());
            rig.bullets->Draw();
        }
        // Both kinds launch with frames 0 to 2 and never return to them. Kind 81 then loops over 3
        // to 5, kind 82 over 3 and 4.
        const std::vector<SI32> want = kind == 81
                                           ? std::vector<SI32>{0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 4, 5, 3, 4, 5}
                                           : std::vector<SI32>{0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 4, 3, 4, 3, 4};
        EXPECT_EQ(frames, want) << kind;
    }
}

TEST(Bullets, AClientBulletDrawsItsGroupLightAndOverlayByItsModes) {
    Rig rig(PROGRAMMODE_CLIENT);
    // 72 frames are nine groups of eight, enough for every direction. The sizes differ on purpose,
    // so the centring offsets of the image and its light can be told apart.
    rig.dir.Write("Bullet/MagicFireBall.Spr", Sprite(72, 20, 10));
    rig.dir.Write("Bullet/MagicFireBallLight.spr", Sprite(1, 40, 40));
    rig.dir.Write("Bullet/MagicIcehound.SPR", Sprite(120, 10, 10));
    const SI32 ball = rig.Fire(54, 100, 100, 400, 100);  // towards greater x: code 80, group 4 mirrored
    rig.bullets->Action();
    testsupport::RecordingGraphics rec;
    rig.bullets->Draw();
    ASSERT_EQ(rec.Records().size(), 2u);
    SI32 sx = 0, sy = 0;
    // After one Action the bullet is still on its first point, so the expected positions start
    // from (100, 100).
    rig.map->MapPixelToScreen(100, 100, sx, sy);
    // The light is drawn before the image and so lies beneath it. It is centred by half of its 40
    // pixels and then set 32 pixels lower.
    const auto light = rec.Records()[0];
    EXPECT_EQ(light.call, eSprDraw::Screen);
    EXPECT_EQ(light.frame, 0);
    EXPECT_EQ(light.x, sx - 20);
    EXPECT_EQ(light.y, sy - 20 + 32);
    const auto image = rec.Records()[1];
    EXPECT_EQ(image.call, eSprDraw::Spr);
    // Group 4 starts at frame 32, and the one Action has moved the animation to index 1, which
    // gives 33.
    EXPECT_EQ(image.frame, 4 * 8 + 1);
    EXPECT_TRUE(image.mirror);
    EXPECT_EQ(image.x, sx - 10);
    EXPECT_EQ(image.y, sy - 5);
    (void)ball;

    // kind 83 draws its frame lightened 54 frames on
    rig.bullets->ClearAll();
    rec.Clear();
    // Both the target tile and the pixel path are chosen by hand here, so that the aim is straight
    // down and the group offset is 0.
    rig.bullets->SetBullet(rig.map, 83, 0, 9, 50, 10, 10, 100, 100, Rig::Target(10, 11), 100, 400);
    rig.bullets->Action();
    rig.bullets->Draw();
    ASSERT_EQ(rec.Records().size(), 2u);
    EXPECT_EQ(rec.Records()[0].call, eSprDraw::Screen);
    EXPECT_EQ(rec.Records()[0].frame, 1);  // straight down: group 0
    EXPECT_EQ(rec.Records()[1].call, eSprDraw::Lighten);
    // The overlay is the same animation step moved on by the kind's offset: 1 + 54 = 55.
    EXPECT_EQ(rec.Records()[1].frame, 55);
}

// Kinds 16, 16 and 17 miss the same file: three log lines but one recorded error. Kind 23 misses
// its image and its light image, which adds one error each and makes three in all.
TEST(Bullets, AMissingImageIsLoggedEachTimeAndBoxedOncePerFile) {
    Rig rig(PROGRAMMODE_CLIENT);
    rig.Fire(16, 0, 0, 40, 0);
    rig.Fire(16, 0, 0, 40, 0);
    rig.Fire(17, 0, 0, 40, 0);  // the same CastleBall.Spr
    rig.Fire(23, 0, 0, 40, 0);  // an image and a light image
    const auto errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0].caption, "cltBulletKindInfo::Init()");
    EXPECT_EQ(errors[0].text, "fdad98j:Bullet\\CastleBall.Spr");
    EXPECT_EQ(errors[1].text, "fdad98j:Bullet\\MagicFireBall.Spr");
    EXPECT_EQ(errors[2].text, "LightFile:Bullet\\MagicFireBallLight.spr");
    const std::string log = rig.dir.Read("Config/MsgBoxError.log");
    SI32 lines = 0;
    // Counts the occurrences by searching again from one character past the last match.
    for (size_t at = log.find("fdad98j:Bullet\\CastleBall.Spr"); at != std::string::npos;
         at = log.find("fdad98j:Bullet\\CastleBall.Spr", at + 1))
        ++lines;
    EXPECT_EQ(lines, 3);
    EXPECT_EQ(rig.bullets->GetUsedCount(), 4);  // they fly without an image
    testsupport::RecordingGraphics rec;
    rig.bullets->Action();
    rig.bullets->Draw();
    EXPECT_TRUE(rec.Records().empty());
}

TEST(BulletKinds, TheTableHoldsItsKindsInCode) {
    platform::SetErrorEcho(false);
    // The main object has to exist before the manager and outlive it, since the kinds look their
    // sounds up by name through it. No map is needed to read the table.
    RecordingMain main(PROGRAMMODE_CLIENT);
    cltBulletManager bullets(PROGRAMMODE_CLIENT);
    // One row per sampled kind, covering guns, ballistic and out-and-back paths, light images,
    // follow-up smoke and kinds without any image file. The sound columns hold the numbers
    // RecordingMain registers, or 0.
    const struct {
        SI32 kind;
        const char* file;
        const char* light;
        SI32 frames, dir, mode, lightMode, stride, attack, path, start, trail, hit, follow, fire, hitSound;
    } rows[] = {
        {2, "Bullet\\Bullet.Spr", "", 1, 0, 1, 0, 63, 8, 0, 0, 0, 0, 0, 11, 12},
        {16, "Bullet\\CastleBall.Spr", "", 5, 0, 1, 0, 10, 24, 20, 0, 13, 19, 0, 0, 0},
        {23, "Bullet\\MagicFireBall.Spr", "Bullet\\MagicFireBallLight.spr", 8, 1, 4, 4, 30, 20, 0, 0, 13, 18, 0, 0, 0},
        {28, "Bullet\\StoneBoomerang.spr", "", 4, 1, 1, 0, 20, 30, 34, 0, 0, 0, 0, 0, 0},
        {47, "Bullet\\Bullet_Trans.SPR", "", 1, 0, 1, 0, 50, 48, 0, 0, 0, 42, 43, 0, 0},
        {55, "Bullet\\Bullet_Trans.SPR", "", 1, 0, 1, 0, 30, 57, 1, 53, 0, 0, 0, 0, 0},
        {94, "", "", 0, 0, 0, 0, 50, 78, 0, 0, 0, 48, 0, 13, 0},
        {99, "", "", 0, 0, 0, 0, 50, 80, 0, 0, 0, 27, 0, 0, 0},
        {129, "Bullet\\Bullet_DinoRollingStego.SPR", "", 6, 1, 4, 0, 20, 20, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& r : rows) {
        const cltBulletKindInfo* k = bullets.GetKindInfo(r.kind);
        EXPECT_STREQ(k->szFileName, r.file) << r.kind;
        EXPECT_STREQ(k->szLightFileName, r.light) << r.kind;
        EXPECT_EQ(k->siFrames, r.frames) << r.kind;
        EXPECT_EQ(k->siDirection, r.dir) << r.kind;
        EXPECT_EQ(k->siDrawMode, r.mode) << r.kind;
        EXPECT_EQ(k->siLightDrawMode, r.lightMode) << r.kind;
        EXPECT_EQ(k->siStride, r.stride) << r.kind;
        EXPECT_EQ(k->siAttackType, r.attack) << r.kind;
        EXPECT_EQ(k->siPathFlags, r.path) << r.kind;
        EXPECT_EQ(k->siStartSmoke, r.start) << r.kind;
        EXPECT_EQ(k->siTrailSmoke, r.trail) << r.kind;
        EXPECT_EQ(k->siHitSmoke, r.hit) << r.kind;
        EXPECT_EQ(k->siHitSmokeFollowUp, r.follow) << r.kind;
        EXPECT_EQ(k->siFireSound, r.fire) << r.kind;  // names not registered are silent
        EXPECT_EQ(k->siHitSound, r.hitSound) << r.kind;
    }
    SI32 defined = 0;
    for (SI32 kind = 0; kind < MAX_BULLET_KIND; ++kind) {
        const cltBulletKindInfo* k = bullets.GetKindInfo(kind);
        EXPECT_EQ(k->siFirstFrame, 0);
        // A stride of 0 marks a kind without a record. There are four of them among the 130, which
        // leaves the 126 counted below.
        if (k->siStride == 0) {
            EXPECT_TRUE(kind == 0 || kind == 85 || kind == 97 || kind == 112) << kind;
            EXPECT_EQ(k->szFileName[0], 0);
            EXPECT_EQ(k->siAttackType, 0);
            continue;
        }
        ++defined;
        EXPECT_GT(k->siAttackType, 0) << kind;
        if (k->szFileName[0]) {
            EXPECT_GT(k->siFrames, 0) << kind;
        }
        // every smoke a kind names exists
        for (SI32 smoke : {k->siStartSmoke, k->siTrailSmoke, k->siHitSmoke, k->siHitSmokeFollowUp})
            EXPECT_TRUE(smoke == 0 || (smoke < MAX_SMOKE_KIND && smoke != 81)) << kind;
    }
    EXPECT_EQ(defined, 126);
    // 130 is the first number past the table and gives null, not a blank record.
    EXPECT_EQ(bullets.GetKindInfo(130), nullptr);

    const std::pair<SI32, SI32> overlays[] = {{83, 54}, {86, 36}, {87, 63}, {88, 45}, {93, 9}, {94, 18}};
    SI32 withOverlay = 0;
    // -1 means no overlay, since 0 would be a usable frame offset. The count makes sure that no
    // kind beyond the six listed has one.
    for (SI32 kind = 0; kind < MAX_BULLET_KIND; ++kind) withOverlay += bullets.GetKindInfo(kind)->siOverlayFrame != -1;
    EXPECT_EQ(withOverlay, 6);
    for (const auto& [kind, offset] : overlays) {
        EXPECT_EQ(bullets.GetKindInfo(kind)->siOverlayFrame, offset);
        EXPECT_EQ(bullets.GetKindInfo(kind)->uiOverlayLighten, 1);
    }
    for (SI32 kind = 0; kind < MAX_BULLET_KIND; ++kind)
        EXPECT_EQ(bullets.GetKindInfo(kind)->siLaunchFrames, kind == 81 || kind == 82 ? 3 : 0) << kind;
    const cltBulletKindInfo* k91 = bullets.GetKindInfo(91);
    EXPECT_EQ(k91->clOffset[0].x, -25);
    EXPECT_EQ(k91->clOffset[0].y, 210);
    EXPECT_EQ(k91->clOffset[4].x, 15);
    EXPECT_EQ(k91->clOffset[4].y, -150);
    EXPECT_EQ(bullets.GetKindInfo(2)->clOffset[2].x, 0);
}

TEST(BulletKinds, FollowUpSmokeAndKindsWithoutAnImage) {
    Rig rig(PROGRAMMODE_CLIENT);
    // kind 47's hit smoke 42 is followed by 43 where it struck
    rig.RunOut(rig.Fire(47, 100, 100, 150, 100));
    ASSERT_EQ(rig.smoke->GetSlotKind(1), 42);
    // The frame counter is moved by hand because no game loop runs here. The limit of 40 passes
    // ends the loop if the smoke never finishes, and the checks after it then fail.
    for (SI32 i = 0; i < 40 && rig.smoke->GetSlotKind(1) == 42; ++i) {
        ++rig.main->uiFrame;
        rig.smoke->Action();
    }
    EXPECT_EQ(rig.smoke->GetSlotKind(1), 0);
    // The follow-up sits in slot 2, not in the slot that smoke 42 gives up, and keeps the x of the
    // strike: 100 plus one stride of 50.
    ASSERT_EQ(rig.smoke->GetSlotKind(2), 43);
    EXPECT_EQ(rig.smoke->GetSmoke(2)->GetX(), 150);
    // Frees the slots so that the two smokes checked below land in 1 and 2.
    rig.smoke->ClearAll();

    // 94 and 99 strike and smoke but draw nothing; 94 plays its fire sound
    testsupport::RecordingGraphics rec;
    for (SI32 kind : {94, 99}) {
        const SI32 slot = rig.Fire(kind, 100, 100, 250, 100);
        rig.bullets->Action();
        rig.bullets->Draw();
        rig.RunOut(slot);
    }
    EXPECT_TRUE(rec.Records().empty());
    EXPECT_EQ(rig.smoke->GetSlotKind(1), 48);
    EXPECT_EQ(rig.smoke->GetSlotKind(2), 27);
    // Kinds 47 and 99 have neither sound, so the one entry is the fire sound of kind 94.
    ASSERT_EQ(rig.main->sounds.size(), 1u);
    EXPECT_EQ(rig.main->sounds[0][0], 13);

    // a kind without a record flies in one-pixel strides for at most 200 points and does no harm
    Rig server(PROGRAMMODE_SERVER);
    // The table holds stride 0 for kind 85, yet the flight moves one pixel per point. The 900
    // pixels are cut at 200 points, and point 5 lies at 100 + 5.
    const SI32 slot = server.Fire(85, 100, 100, 1000, 100);
    EXPECT_EQ(server.bullets->GetBullet(slot)->GetLastStep(), 199);
    EXPECT_EQ(server.bullets->GetBullet(slot)->GetPathX(5), 105);
    server.RunOut(slot);
    // Checked on a server, where a strike would be recorded; the shot takes a slot and flies but
    // never reaches HitOperation.
    EXPECT_TRUE(server.main->hits.empty());
}

}  // namespace
