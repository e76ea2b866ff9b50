// Start-up: the client program's whole start (RunClientProgram, with the dialog and handler families
// registered as the program does) in the sample game folder with null windows, no sound and no
// server, from its first step to the end of the first frame drawn with the login dialog up, against
// reading every file of the same folder with one plain fread each, in the same run. Verdict: the
// start-up at most 1 s and at most 5x the plain reads. The program's end after that is not timed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "client/StartUp.h"
#include "client/cltClient.h"
#include "client/dialogtable/EntryDialogs.h"
#include "platform/ErrorSink.h"
#include "platform/NullWindow.h"
#include "platform/Paths.h"
#include "platform/Window.h"
#include "programs/vardun/ClientRoot.h"
#include "bench/BenchSmoke.h"
#include "tests/support/SampleGameFolder.h"
#include "tests/support/ScopedEnv.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// A null window that ends the program's loop at its first look for input after a pass in the login
// state: the pass that enters that state shows the login dialog and draws the login screen with it.
class StopAtLoginWindow : public platform::NullWindow {
public:
    StopAtLoginWindow(const platform::WindowDesc& desc, Clock::time_point* reached, bool* shown)
        : NullWindow(desc), m_reached(reached), m_shown(shown) {}
    bool PollInput(platform::UiMsg& msg) override {
        auto* client = ClientObject();
        if (client && client->GetGameState() == GAMESTATE_LOGIN) {
            if (*m_reached == Clock::time_point{}) *m_reached = Clock::now();
            *m_shown = client->GetEntryDialogs().IsLoginShown();
            msg = platform::UiMsg{platform::WM_QUIT, 0, 0};
            return true;
        }
        return NullWindow::PollInput(msg);
    }

private:
    Clock::time_point* m_reached;
    bool* m_shown;
};

struct Fixture {
    fs::path folder;
    std::string oldFolder;
    std::vector<std::string> files;  // every file of the folder, for the plain reads
    std::vector<char> buffer;
    std::unique_ptr<testsupport::ScopedEnv> runtime, config;

    Fixture() {
        platform::SetErrorEcho(false);
        folder = fs::temp_directory_path() / ("vardun_bench_startup_" + std::to_string(std::random_device{}()));
        fs::create_directories(folder);
        oldFolder = platform::GetCurrentDirectory();
        platform::SetCurrentDirectory(folder.string());
        testsupport::WriteSampleGameFolder();
        // the settings and the single-copy lock stay inside the folder
        runtime = std::make_unique<testsupport::ScopedEnv>("XDG_RUNTIME_DIR", folder.string());
        config = std::make_unique<testsupport::ScopedEnv>("XDG_CONFIG_HOME", (folder / "config").string());
        size_t largest = 0;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file()) {
                files.push_back(entry.path().string());
                largest = std::max<size_t>(largest, entry.file_size());
            }
        buffer.resize(largest + 1);
        RegisterClientProgram();
        platform::Desktop::SetFakeSize(1280, 1024);
    }
    ~Fixture() {
        platform::Desktop::ClearFakeSize();
        platform::SetCurrentDirectory(oldFolder);
        runtime.reset();
        config.reset();
        fs::remove_all(folder);
    }
};

std::unique_ptr<Fixture> g_fixture;
Fixture& Shared() {
    if (!g_fixture) g_fixture = std::make_unique<Fixture>();
    return *g_fixture;
}

void BM_PlainReads(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) {
        size_t total = 0;
        for (const std::string& path : f.files) {
            FILE* file = std::fopen(path.c_str(), "rb");
            if (!file) {
                state.SkipWithError("a file of the folder cannot be opened");
                return;
            }
            total += std::fread(f.buffer.data(), 1, f.buffer.size(), file);
            std::fclose(file);
        }
        benchmark::DoNotOptimize(total);
    }
    state.counters["files"] = static_cast<double>(f.files.size());
}

void BM_StartUpToLogin(benchmark::State& state) {
    Fixture& f = Shared();
    (void)f;
    for (auto _ : state) {
        Clock::time_point reached{};
        bool shown = false;
        sStartupOptions options;
        options.createWindow = [&reached, &shown](const platform::WindowDesc& desc,
                                                  std::string*) -> std::unique_ptr<platform::Window> {
            return std::make_unique<StopAtLoginWindow>(desc, &reached, &shown);
        };
        const auto start = Clock::now();
        const int code = RunClientProgram(0, nullptr, options);
        const auto end = Clock::now();
        platform::TakeRecordedErrors();
        if (code != 0 || reached == Clock::time_point{} || !shown) {
            state.SkipWithError("the client did not reach the login dialog");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(reached - start).count());
        state.counters["teardown_ms"] = std::chrono::duration<double>(end - reached).count() * 1000;
    }
}

class VerdictReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
            const std::string name = r.benchmark_name();
            // seconds of one iteration
            const double seconds = r.GetAdjustedRealTime() / 1e3;
            if (name.find("PlainReads") != std::string::npos) plain = seconds;
            if (name.find("StartUpToLogin") != std::string::npos) startup = seconds;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double plain = 0, startup = 0;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    for (auto* b : {benchmark::RegisterBenchmark("BM_PlainReads", BM_PlainReads),
                    benchmark::RegisterBenchmark("BM_StartUpToLogin", BM_StartUpToLogin)->UseManualTime()}) {
        b->Unit(benchmark::kMillisecond);
        if (BenchSmoke()) b->Iterations(1);
        else b->Repetitions(5)->ReportAggregatesOnly(true);
    }
    VerdictReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ratio = reporter.plain > 0 ? reporter.startup / reporter.plain : 0;
    const bool met = BenchSmoke() || (reporter.startup <= 1.0 && ratio <= 5.0);
    std::printf("start-up to the login dialog %.1f ms, plain reads %.2f ms: %.1fx (target 1 s and 5x or less) %s\n",
                reporter.startup * 1e3, reporter.plain * 1e3, ratio, met ? "met" : "NOT MET");
    g_fixture.reset();
    benchmark::Shutdown();
    return 0;
}
