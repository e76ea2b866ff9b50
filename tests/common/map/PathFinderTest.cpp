#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "common/map/AStarPathFinder.h"

namespace {

// A plain grid of blocked tiles; everything outside it is blocked.
struct Grid {
    Grid(SI32 w, SI32 h) : width(w), height(h), blocked(static_cast<size_t>(w * h), false) {}
    bool Blocked(SI32 x, SI32 y) const {
        return x < 0 || y < 0 || x >= width || y >= height || blocked[static_cast<size_t>(y * width + x)];
    }
    void Block(SI32 x, SI32 y) { blocked[static_cast<size_t>(y * width + x)] = true; }
    static bool Callback(SI32 x, SI32 y, SI32, SI32, void* map) { return static_cast<Grid*>(map)->Blocked(x, y); }

    SI32 width;
    SI32 height;
    std::vector<bool> blocked;
};

struct Finder {
    explicit Finder(Grid& g, SI32 stack = ASTAR_MAX_STACK) : finder(&g, stack) { finder.SetCallback(&Grid::Callback); }
    bool Find(SI32 sx, SI32 sy, SI32 gx, SI32 gy, SI32 max = 10, bool straight = false) {
        count = max;
        return finder.FindPath(straight, sx, sy, gx, gy, path, count);
    }
    AStarPathFinder finder;
    sAStarPos path[ASTAR_MAX_STEPS] = {};
    SI32 count = 0;
};

bool Adjacent(SI32 ax, SI32 ay, SI32 bx, SI32 by) {
    return std::abs(ax - bx) <= 1 && std::abs(ay - by) <= 1 && (ax != bx || ay != by);
}

// Entry count - 1 is next to the start, each entry next to the one after it, none blocked.
void ExpectWalkable(const Grid& g, const Finder& f, SI32 sx, SI32 sy) {
    ASSERT_GE(f.count, 1);
    ASSERT_LE(f.count, ASTAR_MAX_STEPS);
    SI32 px = sx, py = sy;
    for (SI32 i = f.count - 1; i >= 0; --i) {
        ASSERT_TRUE(Adjacent(px, py, f.path[i].siX, f.path[i].siY)) << "entry " << i;
        ASSERT_FALSE(g.Blocked(f.path[i].siX, f.path[i].siY)) << "entry " << i;
        px = f.path[i].siX;
        py = f.path[i].siY;
    }
}

}  // namespace

TEST(PathFinder, StartAtTheGoalIsTheStartAlone) {
    Grid g(20, 20);
    Finder f(g);
    EXPECT_TRUE(f.Find(5, 6, 5, 6));
    ASSERT_EQ(f.count, 1);
    EXPECT_EQ(f.path[0].siX, 5);
    EXPECT_EQ(f.path[0].siY, 6);
}

TEST(PathFinder, AFarGoalAlongARowGivesTheFirstTenSteps) {
    Grid g(60, 60);
    Finder f(g);
    EXPECT_TRUE(f.Find(10, 30, 35, 30));
    ASSERT_EQ(f.count, 10);
    ExpectWalkable(g, f, 10, 30);
    // along the row: entry 9 next to the start, entry 0 the tenth step
    for (SI32 i = 0; i < 10; ++i) {
        EXPECT_EQ(f.path[i].siX, 20 - i) << i;
        EXPECT_EQ(f.path[i].siY, 30) << i;
    }
    EXPECT_LE(f.finder.GetExpandedCount(), ASTAR_MAX_NODES);
    // a smaller maximum keeps the first steps
    EXPECT_TRUE(f.Find(10, 30, 35, 30, 3));
    ASSERT_EQ(f.count, 3);
    EXPECT_EQ(f.path[2].siX, 11);
    EXPECT_EQ(f.path[0].siX, 13);
}

TEST(PathFinder, AWalledOffGoalLeadsToTheNearestSearchedTile) {
    Grid g(40, 40);
    for (SI32 dx = -1; dx <= 1; ++dx)
        for (SI32 dy = -1; dy <= 1; ++dy)
            if (dx || dy) g.Block(20 + dx, 10 + dy);
    Finder f(g);
    EXPECT_FALSE(f.Find(15, 10, 20, 10));
    ExpectWalkable(g, f, 15, 10);
    // (18, 10) is the nearest reachable tile, three steps away
    ASSERT_EQ(f.count, 3);
    EXPECT_EQ(f.path[0].siX, 18);
    EXPECT_EQ(f.path[0].siY, 10);
}

TEST(PathFinder, ABoxedInStartIsTheStartAlone) {
    Grid g(20, 20);
    for (SI32 dx = -1; dx <= 1; ++dx)
        for (SI32 dy = -1; dy <= 1; ++dy)
            if (dx || dy) g.Block(8 + dx, 8 + dy);
    Finder f(g);
    EXPECT_FALSE(f.Find(8, 8, 15, 15));
    ASSERT_EQ(f.count, 1);
    EXPECT_EQ(f.path[0].siX, 8);
    EXPECT_EQ(f.path[0].siY, 8);
    EXPECT_EQ(f.finder.GetExpandedCount(), 1);
}

TEST(PathFinder, AFarDiagonalGoalExhaustsThePoolAndStillGivesTenSteps) {
    Grid g(80, 80);
    Finder f(g);
    EXPECT_FALSE(f.Find(10, 10, 35, 35));
    ASSERT_EQ(f.count, 10);
    ExpectWalkable(g, f, 10, 10);
    // toward the goal: the tenth step is ten tiles nearer on both axes
    EXPECT_LT(std::abs(f.path[0].siX - 35) + std::abs(f.path[0].siY - 35), 50);
}

TEST(PathFinder, AMaximumOutsideOneToTenTouchesNothing) {
    Grid g(10, 10);
    for (SI32 bad : {0, -1, 11}) {
        Finder f(g);
        f.path[0] = {77, 77};
        EXPECT_FALSE(f.Find(1, 1, 5, 5, bad));
        EXPECT_EQ(f.count, bad);
        EXPECT_EQ(f.path[0].siX, 77);
        EXPECT_FALSE(f.Find(1, 1, 5, 5, bad, true));
    }
}

TEST(PathFinder, TheStraightWalkStopsBeforeARefusedTile) {
    Grid g(20, 20);
    g.Block(6, 4);
    Finder f(g);
    // (2, 0) -> (6, 4) is a diagonal staircase; (6, 4) itself is refused
    EXPECT_TRUE(f.Find(2, 0, 6, 4, 10, true));
    ASSERT_EQ(f.count, 3);
    EXPECT_EQ(f.path[2].siX, 3);
    EXPECT_EQ(f.path[2].siY, 1);
    EXPECT_EQ(f.path[0].siX, 5);
    EXPECT_EQ(f.path[0].siY, 3);
    // refused at once: no step, still true
    g.Block(3, 1);
    EXPECT_TRUE(f.Find(2, 0, 6, 4, 10, true));
    EXPECT_EQ(f.count, 0);
    // the diagonal part ends and the rest runs along the row, up to the maximum
    EXPECT_TRUE(f.Find(0, 10, 15, 12, 4, true));
    ASSERT_EQ(f.count, 4);
    EXPECT_EQ(f.path[3].siX, 1);
    EXPECT_EQ(f.path[3].siY, 11);
    EXPECT_EQ(f.path[0].siX, 4);
    EXPECT_EQ(f.path[0].siY, 12);
}

TEST(PathFinder, RandomQueriesOnABlockedMapGiveWalkablePaths) {
    Grid g(64, 64);
    std::mt19937 rng(22);
    for (SI32 y = 0; y < g.height; ++y)
        for (SI32 x = 0; x < g.width; ++x)
            if (rng() % 5 == 0) g.Block(x, y);
    Finder f(g);
    SI32 found = 0;
    for (int q = 0; q < 10000; ++q) {
        SI32 sx, sy, gx, gy;
        do {
            sx = static_cast<SI32>(rng() % 64);
            sy = static_cast<SI32>(rng() % 64);
        } while (g.Blocked(sx, sy));
        gx = sx + static_cast<SI32>(rng() % 31) - 15;
        gy = sy + static_cast<SI32>(rng() % 31) - 15;
        const bool reached = f.Find(sx, sy, gx, gy);
        ASSERT_LE(f.finder.GetExpandedCount(), ASTAR_MAX_NODES);
        if (f.count == 1 && f.path[0].siX == sx && f.path[0].siY == sy) continue;  // the start alone
        ExpectWalkable(g, f, sx, sy);
        if (reached) {
            ++found;
            // a path shorter than the maximum ends at the goal
            if (f.count < ASTAR_MAX_STEPS) {
                EXPECT_TRUE(f.path[0].siX == gx && f.path[0].siY == gy);
            }
        }
    }
    EXPECT_GT(found, 5000);
}

// With a one-entry stack the propagation runs out of room; the improvements left pending are
// dropped and every path is still walkable.
TEST(PathFinder, AFullPropagationStackStopsThePropagation) {
    Grid g(64, 64);
    std::mt19937 rng(7);
    for (SI32 y = 0; y < g.height; ++y)
        for (SI32 x = 0; x < g.width; ++x)
            if (rng() % 4 == 0) g.Block(x, y);
    Finder f(g, 1);
    for (int q = 0; q < 3000; ++q) {
        const SI32 sx = static_cast<SI32>(rng() % 64), sy = static_cast<SI32>(rng() % 64);
        if (g.Blocked(sx, sy)) continue;
        f.Find(sx, sy, static_cast<SI32>(rng() % 64), static_cast<SI32>(rng() % 64));
        if (f.count == 1 && f.path[0].siX == sx && f.path[0].siY == sy) continue;
        ExpectWalkable(g, f, sx, sy);
    }
    EXPECT_GT(f.finder.GetDroppedPropagations(), 0);
}

TEST(PathFinder, FirstStepIsTheStartWhenNothingIsGained) {
    Grid g(20, 20);
    Finder f(g);
    SI32 x = -1, y = -1;
    EXPECT_TRUE(f.finder.FindFirstStep(4, 4, 4, 4, x, y));
    EXPECT_EQ(x, 4);
    EXPECT_EQ(y, 4);
    EXPECT_TRUE(f.finder.FindFirstStep(4, 4, 9, 4, x, y));
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 4);
}

TEST(InsertTopN, KeepsTheBestScoresWithTheOlderOfEqualOnesFirst) {
    SI32 ids[3] = {}, scores[3] = {}, threshold = 0;
    EXPECT_TRUE(InsertTopN(ids, scores, threshold, 1, 5, 3));
    EXPECT_TRUE(InsertTopN(ids, scores, threshold, 2, 9, 3));
    EXPECT_EQ(threshold, 0);
    EXPECT_TRUE(InsertTopN(ids, scores, threshold, 3, 5, 3));
    EXPECT_EQ(threshold, 5);
    EXPECT_TRUE(InsertTopN(ids, scores, threshold, 4, 7, 3));
    EXPECT_EQ(scores[0], 9);
    EXPECT_EQ(scores[1], 7);
    EXPECT_EQ(scores[2], 5);
    EXPECT_EQ(ids[0], 2);
    EXPECT_EQ(ids[1], 4);
    EXPECT_EQ(ids[2], 1);  // the first 5 stays, the later one fell off
    EXPECT_EQ(threshold, 5);

    EXPECT_FALSE(InsertTopN(ids, scores, threshold, 5, 4, 3));  // below the threshold
    EXPECT_FALSE(InsertTopN(ids, scores, threshold, 6, 5, 3));  // no entry lower
    EXPECT_EQ(ids[2], 1);
    SI32 zeroIds[2] = {}, zeroScores[2] = {}, zeroThreshold = 0;
    EXPECT_FALSE(InsertTopN(zeroIds, zeroScores, zeroThreshold, 9, 0, 2));  // a score of 0 never enters
    EXPECT_FALSE(InsertTopN(zeroIds, zeroScores, zeroThreshold, 9, 3, 0));
}

// The tile index stands in for scans of the open and closed lists: every answer must be the same.
TEST(PathFinder, TheTileIndexAnswersLikeTheListScans) {
    Grid g(96, 96);
    std::mt19937 rng(2022);
    for (SI32 y = 0; y < g.height; ++y)
        for (SI32 x = 0; x < g.width; ++x)
            if (rng() % 5 == 0) g.Block(x, y);
    Finder indexed(g), scanned(g);
    scanned.finder.SetLinearLookups(true);
    for (int q = 0; q < 10000; ++q) {
        const SI32 sx = static_cast<SI32>(rng() % 96), sy = static_cast<SI32>(rng() % 96);
        const SI32 spread = q % 2 ? 40 : 12;  // near goals, and far ones that run the pool dry
        const SI32 gx = sx + static_cast<SI32>(rng() % (2 * spread + 1)) - spread;
        const SI32 gy = sy + static_cast<SI32>(rng() % (2 * spread + 1)) - spread;
        const SI32 max = 1 + q % 10;
        ASSERT_EQ(indexed.Find(sx, sy, gx, gy, max), scanned.Find(sx, sy, gx, gy, max)) << q;
        ASSERT_EQ(indexed.count, scanned.count) << q;
        ASSERT_EQ(indexed.finder.GetExpandedCount(), scanned.finder.GetExpandedCount()) << q;
        for (SI32 i = 0; i < indexed.count; ++i) {
            ASSERT_EQ(indexed.path[i].siX, scanned.path[i].siX) << q << " entry " << i;
            ASSERT_EQ(indexed.path[i].siY, scanned.path[i].siY) << q << " entry " << i;
        }
    }
}
