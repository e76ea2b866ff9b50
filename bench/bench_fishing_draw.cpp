// The fishing dialog's front drawing per frame with 100 fish kinds at the player's tile (the catchable
// list for the picture, its index step and the fish-kind check), against the same steps over the list
// computed once beforehand. Counters: draw/once, the ratio (goal 2 or less), and for scale uncached/once,
// the list computed afresh every frame.
// The figures: bench_fishing_draw --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
//   --benchmark_report_aggregates_only=true (the medians' ratios).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "NLib/Managers.h"
#include "bench/BenchSmoke.h"
#include "client/cltClient.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManagerClient.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltFishKindManager.h"
#include "dialogs/trade/gathering/CNFishingDlg.h"
#include "platform/ErrorSink.h"

namespace {

constexpr SI32 kKinds = 100;
constexpr UI32 kFrameMs = 16;

struct sWorld {
    cltClient* client = nullptr;
    cltFishKindManager* fish = nullptr;
};

// The client in game with the player on map 0 at (5, 5) and a hundred fish kinds living there.
sWorld& World() {
    static sWorld* world = [] {
        platform::SetErrorEcho(false);
        auto* w = new sWorld();
        auto* c = new cltClient();
        c->siProgramMode = PROGRAMMODE_CLIENT;
        c->Install(MainManagerMember<cltItemManager>(), new cltItemManagerClient(nullptr, PROGRAMMODE_CLIENT));
        auto* chars = c->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_CLIENT));
        auto* me = new cltCharClient();
        cltPersonInfo person;
        person.clBI.SetMapIndex(0);
        person.clBI.SetX(5);
        person.clBI.SetY(5);
        person.clCharSkill.clSkill[23].uiSkillUnique = 23;
        person.clCharSkill.clSkill[23].uiLevel = 30;
        me->SetCharInfo(1, 100, 0, 0, 1, nullptr, nullptr, &person, nullptr);
        chars->SetForeignChar(1, me);
        chars->GetIDManager()->AddChar(1, 1, true, false);
        std::string table = "FishKind\nv1\n\n\n\nunique\tmin\tv\tbase\tper\tname\tplace\ttools\tbait\twater\tarea\n";
        for (SI32 i = 0; i < kKinds; ++i)
            table += std::to_string(5000 + i) + "\t1\t0\t10\t1\tFish" + std::to_string(i) + "\ts\t0\t900\tx\t(0.0.9.9)\n";
        w->fish = c->Install(MainManagerMember<cltFishKindManager>(), new cltFishKindManager());
        w->fish->LoadBuffer(table.data(), table.size(), false);
        w->client = c;
        return w;
    }();
    return *world;
}

// The drawing's steps over a list given: the index moves on after two seconds, and the fish there is
// checked for a kind and a picture (there is no global image, as in the dialog's run).
struct sOnceDraw {
    UI8 index = 0;
    UI32 changed = 0;
    SI32 Frame(const sCatchList& list, UI32 now, const cltFishKindManager& fish, const cltClient& client) {
        if (list.siCount <= 0) return -1;
        const SI64 since = static_cast<SI64>(now) - static_cast<SI64>(changed);
        if (std::llabs(since) > 2000) {
            index = static_cast<UI8>((index + 1) % list.siCount);
            changed = now;
        }
        const SI32 unique = list.siUnique[index];
        if (unique <= 0 || fish.FindByFish(unique) < 0 || !client.pclGlobalImage) return -1;
        return unique;
    }
};

void BM_FishingDraw(benchmark::State& state) {
    sWorld& world = World();
    cltClient& client = *world.client;
    const int frames = BenchCount(2000, 20);
    sCatchList once;
    CNFishingDlg::PlayerCatchList(30, 0, once);
    if (once.siCount != kKinds) {
        state.SkipWithError("the fish kinds were not listed");
        return;
    }
    CNFishingDlg dialog;  // fresh for each run, as the baseline's steps are
    sOnceDraw baseline, uncached;
    sCatchList fresh;
    double drawNs = 0, onceNs = 0, uncachedNs = 0;
    UI32 now = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const UI32 start = now;
        auto t0 = Clock::now();
        for (int f = 0; f < frames; ++f) {
            client.CurrentClock = now += kFrameMs;
            dialog.DrawFront(0, 0);
        }
        auto t1 = Clock::now();
        now = start;
        SI32 sink = 0;
        for (int f = 0; f < frames; ++f) sink += baseline.Frame(once, now += kFrameMs, *world.fish, client);
        auto t2 = Clock::now();
        now = start;
        for (int f = 0; f < frames; ++f) {
            CNFishingDlg::PlayerCatchList(30, 0, fresh);
            sink += uncached.Frame(fresh, now += kFrameMs, *world.fish, client);
        }
        auto t3 = Clock::now();
        benchmark::DoNotOptimize(sink);
        drawNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        onceNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
        uncachedNs += std::chrono::duration<double, std::nano>(t3 - t2).count();
    }
    const double n = double(state.iterations()) * frames;
    state.counters["draw_ns"] = drawNs / n;
    state.counters["once_ns"] = onceNs / n;
    state.counters["uncached_ns"] = uncachedNs / n;
    state.counters["draw/once"] = onceNs > 0 ? drawNs / onceNs : 0;
    state.counters["uncached/once"] = onceNs > 0 ? uncachedNs / onceNs : 0;
    if (dialog.GetPictureIndex() != baseline.index) state.SkipWithError("the picture index differs");
}
BENCHMARK(BM_FishingDraw)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
