// The event-time question over 1,000 loaded events (a hit, a miss of the window and an unknown
// name) against a plain std::unordered_map lookup plus two 64-bit compares. Every operator new of
// the process is counted.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/systems/cltEventTimeManager.h"
#include "platform/ErrorSink.h"
#include "platform/SystemTime.h"
#include "bench/BenchSmoke.h"
#include "bench/CountingAllocator.h"

namespace {

// The lookup index runs over 0..1023 while there are only 1000 loaded names, so callers that use
// `names` wrap it again: 1000..1023 ask for names 0..23 a second time.
constexpr int kEvents = 1000;
constexpr int kLookups = 1024;

// Packs a date into one integer by mixed radix (13 months, 32 days, 24 hours, then milliseconds),
// so comparing two keys compares the dates. 2010-06-15 12:00 gives 2010*13+6 = 26136, then 836367
// with the day, 20072820 with the hour, and 72,262,152,000,000 in the end, which is why the sum is
// widened to 64 bits first. Unused month and day slots leave gaps, so a difference of keys is not
// a duration. The day of the week is ignored.
UI64 Key(const platform::SYSTEMTIME& t) {
    return (((static_cast<UI64>(t.wYear) * 13 + t.wMonth) * 32 + t.wDay) * 24 + t.wHour) * 60 * 60000 +
           static_cast<UI64>(t.wMinute) * 60000 + t.wSecond * 1000u + t.wMilliseconds;
}

// Holds the same periods twice, in the manager and in the map. The latest start is 1 June and the
// earliest end 28 July 2010, so `inside` lies within all the periods and `outside`, a year later,
// within none: hit or miss does not depend on the name asked.
struct Fixture {
    cltEventTimeManager events;
    std::unordered_map<std::string, std::pair<UI64, UI64>> map;
    std::vector<std::string> names;
    std::vector<std::string> unknown;
    platform::SYSTEMTIME inside = {2010, 6, 2, 15, 12, 0, 0, 0};
    platform::SYSTEMTIME outside = {2011, 6, 2, 15, 12, 0, 0, 0};

    Fixture() {
        platform::SetErrorEcho(false);
        for (int i = 0; i < kEvents; ++i) {
            std::string name = "Event_" + std::to_string(i) + "_Period";
            // Event 7, for example, runs from 1 February (1 + 7 % 6) to 28 September (7 + 7 % 5).
            // The month formulas must match those of `s` and `e` below, or the two sides answer
            // different questions.
            events.AddPeriodEvent(name.c_str(), 2010, 1 + i % 6, 1, 0, 0, 2010, 7 + i % 5, 28, 23, 59, 1);
            const platform::SYSTEMTIME s = {2010, static_cast<UI16>(1 + i % 6), 0, 1, 0, 0, 0, 0};
            const platform::SYSTEMTIME e = {2010, static_cast<UI16>(7 + i % 5), 0, 28, 23, 59, 59, 999};
            map.emplace(name, std::make_pair(Key(s), Key(e)));
            names.push_back(name);
        }
        for (int i = 0; i < kLookups; ++i) unknown.push_back("Nothing_" + std::to_string(i) + "_Period");
        std::printf("event table: %d events\n", events.GetEventCount());
    }
};

// Built on the first call and shared by all four benchmarks. They call it before Run, so loading
// is neither timed nor counted as allocations.
Fixture& Data() {
    static Fixture f;
    return f;
}

template <class Ask>
void Run(benchmark::State& state, Ask ask) {
    // The count is taken before the loop and read again after it, so the quotient covers the whole
    // run, not single calls.
    size_t i = 0, before = bench::Allocations();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ask(i));
        i = (i + 1) % kLookups;
    }
    state.counters["allocs_per_call"] =
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
}

void BM_IsEventTimeHit(benchmark::State& state) {
    Fixture& f = Data();
    Run(state, [&](size_t i) { return f.events.IsEventTime(f.names[i % kEvents].c_str(), &f.inside); });
}
void BM_IsEventTimeMiss(benchmark::State& state) {
    Fixture& f = Data();
    Run(state, [&](size_t i) { return f.events.IsEventTime(f.names[i % kEvents].c_str(), &f.outside); });
}
void BM_IsEventTimeUnknown(benchmark::State& state) {
    Fixture& f = Data();
    // `unknown` has kLookups entries, so the index needs no second wrap.
    Run(state, [&](size_t i) { return f.events.IsEventTime(f.unknown[i].c_str(), &f.inside); });
}
void BM_MapBaseline(benchmark::State& state) {
    Fixture& f = Data();
    const UI64 t = Key(f.inside);
    Run(state, [&](size_t i) {
        // The key is a ready std::string, so the lookup builds no temporary.
        const auto it = f.map.find(f.names[i % kEvents]);
        return it != f.map.end() && it->second.first < t && t < it->second.second;
    });
}
BENCHMARK(BM_IsEventTimeHit)->Repetitions(BenchCount(5, 1))->ReportAggregatesOnly(true);
BENCHMARK(BM_IsEventTimeMiss)->Repetitions(BenchCount(5, 1))->ReportAggregatesOnly(true);
BENCHMARK(BM_IsEventTimeUnknown)->Repetitions(BenchCount(5, 1))->ReportAggregatesOnly(true);
BENCHMARK(BM_MapBaseline)->Repetitions(BenchCount(5, 1))->ReportAggregatesOnly(true);

// Keeps times and counters by run name for main, then lets the console reporter print as usual.
// `Run` in here is the reporter's nested type, not the template above.
class VerdictReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            ns[r.benchmark_name()] = r.GetAdjustedRealTime();
            for (const auto& [counter, value] : r.counters) counters[r.benchmark_name() + "/" + counter] = value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> ns, counters;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    VerdictReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    bool ok = true;
    // With five repetitions only aggregates are reported, under names ending in _median or _mean;
    // a single repetition has no aggregates and keeps its plain name. Changing the Repetitions
    // calls means changing these strings too.
    const std::string suffix = BenchSmoke() ? "/repeats:1" : "/repeats:5_median";
    const std::string base = "BM_MapBaseline" + suffix;
    for (const char* name : {"BM_IsEventTimeHit", "BM_IsEventTimeMiss", "BM_IsEventTimeUnknown"}) {
        const std::string run = name + suffix;
        // The mean is used for allocations because a median would hide them if only one or two of
        // the five repetitions allocated.
        const std::string allocsKey = std::string(name) + (BenchSmoke() ? "/repeats:1" : "/repeats:5_mean") + "/allocs_per_call";
        const double allocs = reporter.counters.count(allocsKey) ? reporter.counters[allocsKey] : 0;
        ok = ok && allocs == 0;
        // A smoke run, or a filter that leaves out this benchmark or the baseline, gives no ratio
        // to judge; the allocation check above still counts towards the exit code.
        if (BenchSmoke() || !reporter.ns.count(run) || !reporter.ns.count(base)) {
            std::printf("%s: %.3f allocations per call\n", name, allocs);
            continue;
        }
        // Baseline time over manager time: 30 ns against 20 ns would give 1.50x, so larger is
        // better.
        const double ratio = reporter.ns[base] / reporter.ns[run];
        const bool met = ratio >= 1.0 && allocs == 0;
        ok = ok && met;
        std::printf("%s: %.2fx the map's speed (target >= 1.00x), %.3f allocations per call: %s\n", name, ratio,
                    allocs, met ? "target met" : "TARGET MISSED");
    }
    return ok ? 0 : 1;
}
