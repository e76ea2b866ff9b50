// The screen asks the progress text of the player's going quest each frame:
// cltQuestManager::GetQuestStatusText of a counted monster-hunt quest against snprintf of the same
// text, timed interleaved in the same run. Target: at most 3x snprintf.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/characters/cltIDManager.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltNameValueTable.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltQuestManager.h"
#include "platform/ErrorSink.h"
#include "bench/BenchSmoke.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

namespace {

constexpr int kAsks = 2048;
// The type, the quest number and the kind of the dog are repeated as text in the tables below (300
// in the list, 2 for KIND_DOG), so a change here must be made there as well.
constexpr SI32 kType = 3;
constexpr SI32 kUnique = 300;
constexpr SI32 kDog = 2;
constexpr SI32 kKillMonster = 3;

struct World {
    testsupport::TempGameFolder dir;
    std::unique_ptr<testsupport::TestMainObject> main;
    cltQuestManager* quests = nullptr;
    cltCharServer player;
    // Set by the last step of the constructor; any early return leaves it false and the benchmark
    // is skipped.
    bool ready = false;

    World() {
        platform::SetErrorEcho(false);
        ResetCharUniqueTable();
        // Both kind tables must be written before CreateKindInfoSet is called, and the lookup of
        // the dog right after it confirms that they were read.
        testsupport::WriteTable("data/kindinfo_Unique.txt", "<data>\nnumber\tname\n1\tKIND_HERO\n2\tKIND_DOG\n");
        testsupport::WriteTable("Data/KindInfo_Create.txt",
                                "<data>\nkind\tcode\nKIND_HERO\tHERO\t0\t0\t1\nKIND_DOG\tDOG\t0\t0\t1\n");
        main = std::make_unique<testsupport::TestMainObject>(PROGRAMMODE_CLIENT, 0);
        CreateNameValueTable(main.get());
        cltKindInfoSet* kinds = CreateKindInfoSet(main.get());
        if (!kinds || !kinds->GetKindInfo(kDog)) return;
        // The name that fills the %s of the status text.
        std::strcpy(kinds->GetKindInfo(kDog)->szName, "Dog");
        cltCharManager* chars = main->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_CLIENT));
        main->pclCharTable = chars;
        quests = main->Install(MainManagerMember<cltQuestManager>(), new cltQuestManager(PROGRAMMODE_MAPEDIT, 0));
        const std::string list = "h\nh\nh\nh\nh\nh\nh\nh\n0 300\n";
        quests->ReadQuestTypeList(kType, list.data(), list.size());
        // Ten kills of the dog complete the quest; siPara2 is the 10 in (3/10).
        cltQuestClearCondition kill{};
        kill.siKind = kKillMonster;
        kill.siPara1 = kDog;
        kill.siPara2 = 10;
        if (!quests->AddQuest(kType, kUnique, nullptr, kill, cltQuestReward{}, "Hunt", nullptr)) return;
        if (!chars->SetForeignChar(1, &player)) return;
        cltPersonInfo person;
        person.clBI.SetKind(1);
        person.clQuestInfo.clQuest[kType].siCurQuestUnique = kUnique;
        // The progress so far, shown as the 3 in (3/10).
        person.clQuestInfo.clQuest[kType].siValue[3] = 3;
        player.SetCharInfo(1, 1, 0, 0, 1, nullptr, nullptr, &person, nullptr);
        // The text has a place for the name only. The count in brackets is added by
        // GetQuestStatusText, and the space after %s separates the two.
        const std::string texts = testsupport::TableBytes("3024\tKill %s \n");
        g_clTextMgr.Init();
        ready = g_clTextMgr.LoadFromMemory(texts.data(), texts.size(), 1);
    }
    ~World() {
        // the player is the world's own object: out of the table before the table goes
        if (main) main.reset();
        // The text manager is a global, so it is initialised again to leave none of this world's
        // texts behind.
        g_clTextMgr.Init();
    }
    // A single call whose text is compared before timing; the buffer starts zeroed, so it reads as
    // empty if nothing is written.
    std::string Status() {
        char out[256] = {};
        quests->GetQuestStatusText(1, kType, kUnique, out, sizeof out);
        return out;
    }
    // Adds up the first character of each text, so the result depends on every call: 2,048 times
    // 'K' (75) gives 153,600.
    int Asks() {
        int bytes = 0;
        char out[256];
        for (int i = 0; i < kAsks; ++i) {
            quests->GetQuestStatusText(1, kType, kUnique, out, sizeof out);
            benchmark::DoNotOptimize(out);
            bytes += out[0];
        }
        return bytes;
    }
    int Prints() {
        int bytes = 0;
        char out[256];
        const char* name = "Dog";
        int count = 3, goal = 10;
        for (int i = 0; i < kAsks; ++i) {
            // Hiding the name and count from the optimiser makes snprintf format them anew each
            // time instead of reusing a known result.
            benchmark::DoNotOptimize(name);
            benchmark::DoNotOptimize(count);
            std::snprintf(out, sizeof out, "Kill %s (%d/%d)", name, count, goal);
            benchmark::DoNotOptimize(out);
            bytes += out[0];
        }
        return bytes;
    }
};

void BM_QuestStatusText(benchmark::State& state) {
    static World world;
    // Testing ready first matters: after an early return quests may still be null, and Status
    // would call through it. The exact text is required, so a shortened or empty answer cannot be
    // timed as a fast one.
    if (!world.ready || world.Status() != "Kill Dog (3/10)") {
        state.SkipWithError(("the status text is not the fixture's: " + (world.ready ? world.Status() : "")).c_str());
        return;
    }
    using Clock = std::chrono::steady_clock;
    double askNs = 0, printNs = 0, asks = 0;
    // Each pass times one batch of either side back to back, so drift in machine speed falls on
    // both.
    for (auto _ : state) {
        auto t0 = Clock::now();
        benchmark::DoNotOptimize(world.Asks());
        auto t1 = Clock::now();
        benchmark::DoNotOptimize(world.Prints());
        auto t2 = Clock::now();
        askNs += std::chrono::duration<double>(t1 - t0).count() * 1e9;
        printNs += std::chrono::duration<double>(t2 - t1).count() * 1e9;
        asks += kAsks;
    }
    // The sums are in nanoseconds and asks counts single calls, so these two are nanoseconds per
    // text.
    state.counters["status_ns"] = askNs / asks;
    state.counters["snprintf_ns"] = printNs / asks;
    state.counters["status/snprintf"] = printNs > 0 ? askNs / printNs : 0;
}
// The number of passes is fixed rather than chosen by the library, so every repetition averages
// over the same number of calls.
BENCHMARK(BM_QuestStatusText)->Repetitions(BenchCount(9, 1))->Iterations(BenchCount(100, 1));

}  // namespace

BENCHMARK_MAIN();
