// The quest rules ask, on each character action, whether the person runs a quest of a condition
// kind: cltPersonQuestInfo::IsQuestGoing over the 43 types against a plain loop over 43 packed
// kinds, timed interleaved in the same run. Target: at most 2x the loop.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "common/records/PersonParts.h"
#include "common/systems/cltQuestManager.h"
#include "platform/ErrorSink.h"
#include "bench/BenchSmoke.h"

namespace {

// Asks between two clock readings, so that the cost of reading the clock is spread over many
// calls.
constexpr int kAsks = 4096;

std::string QuestFile(int kind) {
    std::string out;
    for (int n = 1; n <= 37; ++n) {
        if (n == 15) out += "Condition QUEST_CLEAR_COND_" + std::string(kind == 6 ? "LEVEL" : "MONEY");
        else if (n == 17) out += "1 1";
        else out += "-";
        out += "\r\n";
    }
    return out;
}

struct World {
    cltQuestManager quests{PROGRAMMODE_MAPEDIT, 0};
    cltPersonQuestInfo person;
    // Entries of lists without a quest stay 0, which is never asked for.
    SI16 packed[MAX_QUEST_TYPE] = {};

    World() {
        // a person running one quest in every other list type, none of the asked kind
        for (SI32 t = 1; t < MAX_QUEST_TYPE; t += 2) {
            // With 43 types the odd ones from 1 to 41 get a quest: 1001 in list 1 with kind 6,
            // 1003 in list 3 with kind 12, and so on.
            const SI32 unique = 1000 + t;
            const std::string list = "\n\n\n\n\n\n\n\n0 " + std::to_string(unique) + "\n";
            quests.ReadQuestTypeList(t, list.data(), list.size());
            const std::string file = QuestFile(t % 4 == 1 ? 6 : 12);
            quests.ReadQuestText(t, unique, file.data(), file.size(), nullptr);
            person.clQuest[t].siCurQuestUnique = static_cast<SI16>(unique);
            packed[t] = static_cast<SI16>(t % 4 == 1 ? 6 : 12);
        }
    }
    int Asks(SI32 kind) const {
        int found = 0;
        for (int i = 0; i < kAsks; ++i) found += person.IsQuestGoing(quests, kind) ? 1 : 0;
        return found;
    }
    int Loops(SI32 kind) const {
        int found = 0;
        for (int i = 0; i < kAsks; ++i) {
            bool hit = false;
            for (SI32 t = 0; t < MAX_QUEST_TYPE; ++t) {
                // Forces a real load of each entry, so the compiler cannot fold the loop or work
                // out its result once.
                benchmark::DoNotOptimize(packed[t]);
                if (packed[t] == kind) {
                    hit = true;
                    break;
                }
            }
            found += hit ? 1 : 0;
        }
        return found;
    }
};

void BM_IsQuestGoing(benchmark::State& state) {
    platform::SetErrorEcho(false);
    static World world;
    // Checks a miss and a hit before timing; otherwise a world that loaded no quests would pass as
    // a fast answer.
    if (world.Asks(3) != 0 || world.Asks(6) != kAsks || world.Loops(6) != kAsks) {
        state.SkipWithError("the going quests are not what the world set");
        return;
    }
    using Clock = std::chrono::steady_clock;
    double askNs = 0, loopNs = 0;
    double asks = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        // Kind 3 is held by no quest, so the plain loop walks all types without an early exit.
        // Kind 6 would stop it at type 1.
        benchmark::DoNotOptimize(world.Asks(3));
        auto t1 = Clock::now();
        benchmark::DoNotOptimize(world.Loops(3));
        auto t2 = Clock::now();
        // Both sides run in each pass, so a change in clock speed touches both sums and largely
        // cancels in the ratio.
        askNs += std::chrono::duration<double>(t1 - t0).count() * 1e9;
        loopNs += std::chrono::duration<double>(t2 - t1).count() * 1e9;
        asks += kAsks;
    }
    state.counters["ask_ns"] = askNs / asks;
    state.counters["loop_ns"] = loopNs / asks;
    state.counters["ask/loop"] = loopNs > 0 ? askNs / loopNs : 0;
}
BENCHMARK(BM_IsQuestGoing)->Repetitions(BenchCount(9, 1))->Iterations(BenchCount(200, 1));

}  // namespace

BENCHMARK_MAIN();
