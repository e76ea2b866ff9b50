#pragma once
// The console reporter that also keeps each run's adjusted real time by name, so that main() can
// judge a measured run against its baseline after the runs.
#include <benchmark/benchmark.h>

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
