// The map's path finder against a plain breadth-first search over the same map with the same
// passability callback, in the same run, per expanded node. Four query sets: 25 tiles along a row,
// 25 tiles diagonally (the node pool runs dry), random pairs on an open map and on a map with 20 %
// of its tiles blocked. Counters: nodes expanded per pass and heap allocations per search (must be
// 0). Verdict: nanoseconds per expanded node, the finder's over the baseline's (target 4x or less).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "bench/BenchSmoke.h"
#include "bench/CountingAllocator.h"
#include "common/map/AStarPathFinder.h"
#include "common/map/cltMapCommon.h"
#include "common/records/KindConstants.h"
#include "common/records/cltCharTable.h"

namespace {

// Side of both square maps in tiles. The baseline numbers its tiles y * kSide + x and sizes its
// arrays by it, so maps and baseline must share this value.
constexpr SI32 kSide = 200;
constexpr SI32 kMover = 1;

// The one character whose path is searched: blocked by BLOCK_NORMAL.
class Mover : public cltCharTable {
protected:
    // Just this one id counts as in use, and the maps get the same id as their path owner.
    bool IsCharInUse(SI32 id) const override { return id == kMover; }
    cltPersonInfo* PersonInfoOf(SI32) override { return nullptr; }
    SI32 CharUniqueOf(SI32 id) const override { return id; }
    // The same bit that World sets on blocked tiles; with another mask the blocked map would not
    // hinder this mover.
    UI32 BlockMaskOf(SI32) const override { return BLOCK_NORMAL; }
};

struct Query {
    SI32 sx, sy, gx, gy;
};

// The mover is declared before the maps that receive its address, so it is destroyed after them.
struct World {
    Mover mover;
    std::unique_ptr<cltMapCommon> open;
    std::unique_ptr<cltMapCommon> blocked;
    std::map<std::string, std::vector<Query>> queries;

    World() {
        open = std::make_unique<cltMapCommon>(0, 0, kSide, kSide, 0, 0, &mover, nullptr, nullptr);
        blocked = std::make_unique<cltMapCommon>(1, 0, kSide, kSide, 0, 0, &mover, nullptr, nullptr);
        open->siPathOwnerId = blocked->siPathOwnerId = kMover;
        // The fixed seed makes each run search the same maps and pairs. The tiles draw from the
        // generator first and the queries after them, so one more draw anywhere shifts all that
        // follow and makes node counts incomparable with earlier runs.
        std::mt19937 rng(20);
        for (SI32 y = 0; y < kSide; ++y)
            for (SI32 x = 0; x < kSide; ++x)
                if (rng() % 5 == 0) blocked->SetCollision(x, y, BLOCK_NORMAL);
        // Four references are held while further keys are inserted, which std::map allows because
        // its nodes do not move. The keys must match kCases, since a lookup of an unknown name
        // creates an empty query list.
        auto& row = queries["row"];
        auto& diagonal = queries["diagonal"];
        auto& randomOpen = queries["open"];
        auto& randomBlocked = queries["blocked20"];
        for (SI32 k = 0; k < 256; ++k) {
            // k = 0 goes from (40, 20) to (65, 20) and k = 255 from (95, 147) to (120, 147); no
            // query comes near the map's edge.
            row.push_back({40 + k % 100, 20 + k / 2, 65 + k % 100, 20 + k / 2});
            diagonal.push_back({40 + k % 100, 20 + k / 4, 65 + k % 100, 45 + k / 4});
            // Starts lie in 20 to 179 and goals at most 15 tiles away on each axis, so goals stay
            // within 5 to 194. Only the start is redrawn until it is free: a goal may be a blocked
            // tile, or the start itself.
            auto pick = [&](const cltMapCommon& map) {
                Query q;
                do {
                    q.sx = 20 + static_cast<SI32>(rng() % (kSide - 40));
                    q.sy = 20 + static_cast<SI32>(rng() % (kSide - 40));
                } while (map.GetCollision(q.sx, q.sy, BLOCK_NORMAL));
                q.gx = q.sx + static_cast<SI32>(rng() % 31) - 15;
                q.gy = q.sy + static_cast<SI32>(rng() % 31) - 15;
                return q;
            };
            randomOpen.push_back(pick(*open));
            randomBlocked.push_back(pick(*blocked));
        }
    }
    // Any name other than blocked20 gets the open map, a misspelt one too.
    cltMapCommon& MapOf(const std::string& name) { return name == "blocked20" ? *blocked : *open; }
};

World& TheWorld() {
    static World w;
    return w;
}

// Breadth-first over the same tiles, neighbours in the same order through the same callback, with
// the same bound of expanded nodes; visited marks are stamped per search, so nothing is cleared.
class BreadthFirst {
public:
    explicit BreadthFirst(cltMapCommon& map) : m_map(map), m_stamp(kSide * kSide, 0), m_parent(kSide * kSide, -1) {}

    // Returns the number of expanded nodes and writes the path from the goal back, without the
    // start. On the open map (10, 10) to (12, 10) gives (12, 10), (11, 9) and count 2, because
    // (11, 9) is expanded before (11, 10). The count is 0 if no path is found or the start is the
    // goal.
    SI32 Search(const Query& q, sAStarPos* path, SI32& count) {
        // Raised before use, so the first search runs as 1 and the zeros from the constructor read
        // as unvisited.
        ++m_generation;
        SI32 head = 0, tail = 0, expanded = 0;
        auto index = [](SI32 x, SI32 y) { return y * kSide + x; };
        m_queue[tail++] = index(q.sx, q.sy);
        m_stamp[index(q.sx, q.sy)] = m_generation;
        m_parent[index(q.sx, q.sy)] = -1;
        SI32 found = -1;
        while (head < tail && expanded < ASTAR_MAX_NODES) {
            const SI32 at = m_queue[head++];
            ++expanded;
            const SI32 x = at % kSide, y = at / kSide;
            // The goal is recognised when it is taken from the queue, not when it is found as a
            // neighbour, so the returned count includes it.
            if (x == q.gx && y == q.gy) {
                found = at;
                break;
            }
            for (SI32 dx = -1; dx <= 1; ++dx)
                for (SI32 dy = -1; dy <= 1; ++dy) {
                    if (!dx && !dy) continue;
                    const SI32 nx = x + dx, ny = y + dy;
                    // This must stay ahead of the index: nothing else in the search bounds nx and
                    // ny, and x = 200 would alias tile 0 of the next row.
                    if (cltMapCommon::PathBlockedCallback(nx, ny, x, y, &m_map)) continue;
                    const SI32 n = index(nx, ny);
                    if (m_stamp[n] == m_generation) continue;
                    // Stamped when queued rather than when expanded, so a tile enters the queue at
                    // most once per search and keeps its first, shortest parent.
                    m_stamp[n] = m_generation;
                    m_parent[n] = at;
                    m_queue[tail++] = n;
                }
        }
        count = 0;
        // The start's parent of -1 ends the walk, and found = -1 skips it altogether.
        for (SI32 p = found; p >= 0 && m_parent[p] >= 0; p = m_parent[p]) {
            // Later writes overwrite the steps at the goal's end: a path of ASTAR_MAX_STEPS + 3
            // steps ends with count 3.
            if (count == ASTAR_MAX_STEPS) count = 0;  // keep the steps nearest the start
            path[count++] = {p % kSide, p / kSide};
        }
        return expanded;
    }

private:
    cltMapCommon& m_map;
    std::vector<UI32> m_stamp;
    std::vector<SI32> m_parent;
    UI32 m_generation = 0;
    // The start plus at most eight neighbours for each expanded node, so tail cannot pass the end
    // and needs no check.
    SI32 m_queue[ASTAR_MAX_NODES * 8 + 1] = {};
};

void BM_FindPath(benchmark::State& state, const std::string& name) {
    World& w = TheWorld();
    cltMapCommon& map = w.MapOf(name);
    const std::vector<Query>& queries = w.queries[name];
    AStarPathFinder* finder = map.GetPathFinder();
    sAStarPos path[ASTAR_MAX_STEPS];
    SI64 nodes = 0, searches = 0;
    size_t allocations = 0;
    for (auto _ : state) {
        // the searches of one pass, apart from the framework's own work between passes
        const size_t before = bench::Allocations();
        for (const Query& q : queries) {
            // Set to the array's capacity before each search, so no value carries over from the
            // one before.
            SI32 count = ASTAR_MAX_STEPS;
            benchmark::DoNotOptimize(finder->FindPath(false, q.sx, q.sy, q.gx, q.gy, path, count));
            nodes += finder->GetExpandedCount();
        }
        allocations += bench::Allocations() - before;
        searches += static_cast<SI64>(queries.size());
    }
    state.counters["nodes_per_pass"] = static_cast<double>(nodes) / static_cast<double>(state.iterations());
    state.counters["allocs_per_search"] =
        static_cast<double>(allocations) / static_cast<double>(searches ? searches : 1);
}

void BM_BreadthFirst(benchmark::State& state, const std::string& name) {
    World& w = TheWorld();
    BreadthFirst bfs(w.MapOf(name));
    const std::vector<Query>& queries = w.queries[name];
    sAStarPos path[ASTAR_MAX_STEPS];
    SI64 nodes = 0;
    for (auto _ : state) {
        for (const Query& q : queries) {
            SI32 count = 0;
            nodes += bfs.Search(q, path, count);
            benchmark::DoNotOptimize(count);
        }
    }
    state.counters["nodes_per_pass"] = static_cast<double>(nodes) / static_cast<double>(state.iterations());
}

const char* const kCases[] = {"row", "diagonal", "open", "blocked20"};

// Keeps each reported time and counter by name for main, then hands the runs on so that the
// console table still appears.
class VerdictReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            const std::string name = r.benchmark_name();
            // The value is in the unit of the run, which main sets to microseconds; main
            // multiplies by 1000 to get nanoseconds.
            ns[name] = r.GetAdjustedRealTime();
            for (const auto& [counter, value] : r.counters) counters[name + "/" + counter] = value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> ns, counters;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // The library appends this to the name of a median row. The 5 must agree with the Repetitions
    // call below, or the lookups find nothing and no case is judged.
    const std::string suffix = BenchSmoke() ? "" : "/repeats:5_median";
    for (const char* c : kCases) {
        const std::string name = c;
        for (auto* b : {benchmark::RegisterBenchmark(("BM_FindPath/" + name).c_str(), BM_FindPath, name),
                        benchmark::RegisterBenchmark(("BM_BreadthFirst/" + name).c_str(), BM_BreadthFirst, name)}) {
            b->Unit(benchmark::kMicrosecond);
            if (!BenchSmoke()) b->Repetitions(5)->ReportAggregatesOnly(true);
        }
    }
    VerdictReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    bool ok = true;
    for (const char* c : kCases) {
        const std::string astar = std::string("BM_FindPath/") + c + suffix;
        const std::string bfs = std::string("BM_BreadthFirst/") + c + suffix;
        // A case left out by a benchmark filter has no times and does not count against the
        // verdict.
        if (!reporter.ns.count(astar) || !reporter.ns.count(bfs)) continue;
        const double allocs = reporter.counters[astar + "/allocs_per_search"];
        const double astarNodes = reporter.counters[astar + "/nodes_per_pass"];
        const double bfsNodes = reporter.counters[bfs + "/nodes_per_pass"];
        // Time per pass over nodes per pass: 512 microseconds for 6,400 nodes make 80 ns per node.
        // Dividing by each side's own count keeps a search that expands fewer nodes from looking
        // faster per node.
        const double astarPerNode = reporter.ns[astar] * 1000.0 / astarNodes;
        const double bfsPerNode = reporter.ns[bfs] * 1000.0 / bfsNodes;
        const double ratio = astarPerNode / bfsPerNode;
        // Allocations must be zero even in a smoke run; the speed ratio is judged only in a full
        // one.
        const bool met = allocs == 0 && (BenchSmoke() || ratio <= 4.0);
        ok = ok && met;
        std::printf("%-9s finder %.1f ns/node (%.0f nodes), breadth-first %.1f ns/node (%.0f nodes): %.2fx "
                    "(target <= 4x), %g allocations per search: %s\n",
                    c, astarPerNode, astarNodes, bfsPerNode, bfsNodes, ratio, allocs,
                    met ? "target met" : "TARGET MISSED");
    }
    return ok ? 0 : 1;
}
