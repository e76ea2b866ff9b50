#pragma once
// The console reporter that also keeps each run's adjusted real time by name, so that main() can
// judge a measured run against its baseline after the runs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

class VerdictReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) ns[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> ns;
};

// A run whose median of five repetitions is judged against its "<name>Baseline": the baseline's time
// over the run's must be at least the target. A run or baseline that did not run is not judged.
struct sSpeedGoal {
    const char* pszName;
    double fTarget;
};
// One line per goal judged, naming what the baseline is; false when a goal was missed.
inline bool MeetsSpeedGoals(VerdictReporter& reporter, std::initializer_list<sSpeedGoal> goals, const char* baseline) {
    bool ok = true;
    const std::string suffix = "/repeats:5_median";
    for (const sSpeedGoal& g : goals) {
        const std::string run = g.pszName + suffix, base = std::string(g.pszName) + "Baseline" + suffix;
        if (!reporter.ns.count(run) || !reporter.ns.count(base)) continue;
        const double ratio = reporter.ns[base] / reporter.ns[run];
        const bool met = ratio >= g.fTarget;
        ok = ok && met;
        std::printf("%s: %.2fx the %s's speed (target >= %.2fx): %s\n", g.pszName, ratio, baseline, g.fTarget,
                    met ? "target met" : "TARGET MISSED");
    }
    return ok;
}
