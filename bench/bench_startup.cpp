// Start-up: the client program's whole start as the program makes it (RunClientProgram with the
// dialog and handler families registered, the program's text, sound and media back-ends, SDL's
// window and renderer under the dummy video driver unless SDL_VIDEODRIVER names another) in the
// sample game folder with no server, from its first step to the end of the first frame drawn with the
// login dialog up, against reading every file of the same folder with one plain fread each, in the
// same run. Every error box the window is asked to show is counted (and answered OK at once, as no
// one can click it here: on a desktop each is a blocking box). Verdict: the start-up at most 1 s, at
// most 5x the plain reads and no error box. The program's end after that is not timed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "client/StartUp.h"
#include "client/cltClient.h"
#include "client/dialogtable/EntryDialogs.h"
#include "client/media/ClientMedia.h"
#include "client/media/ClientSound.h"
#include "client/media/ClientText.h"
#include "platform/ErrorSink.h"
#include "platform/Paths.h"
#include "platform/SdlWindow.h"
#include "platform/Window.h"
#include "programs/vardun/ClientRoot.h"
#include "bench/BenchSmoke.h"
#include "tests/support/SampleGameFolder.h"
#include "tests/support/ScopedEnv.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// What one start met: when the login dialog was up, whether it was shown, the boxes asked for.
struct StartRecord {
    Clock::time_point reached{};
    bool shown = false;
    int boxes = 0;
    std::vector<std::string> firstBoxes;  // the first few, "caption|text"
};

// The SDL window as the program has it, but its boxes are counted instead of shown, and the program's
// loop ends at its first look for input after a pass in the login state (the pass that enters that
// state shows the login dialog and draws the login screen with it).
class BenchWindow : public platform::Window {
public:
    BenchWindow(std::unique_ptr<platform::Window> window, StartRecord* record)
        : m_window(std::move(window)), m_record(record) {}

    void Show() override { m_window->Show(); }
    bool IsShown() const override { return m_window->IsShown(); }
    void Hide() override { m_window->Hide(); }
    void SetClientSize(int width, int height) override { m_window->SetClientSize(width, height); }
    bool GetClientSize(int& width, int& height) const override { return m_window->GetClientSize(width, height); }
    void SetPosition(int x, int y) override { m_window->SetPosition(x, y); }
    void Focus() override { m_window->Focus(); }
    void Destroy() override { m_window->Destroy(); }
    bool IsDestroyed() const override { return m_window->IsDestroyed(); }
    bool IsForeground() const override { return m_window->IsForeground(); }
    bool IsMinimized() const override { return m_window->IsMinimized(); }
    void Minimize() override { m_window->Minimize(); }
    void FlashWindow(bool invert) override { m_window->FlashWindow(invert); }
    bool IsKeyHeld(int virtualKey) const override { return m_window->IsKeyHeld(virtualKey); }
    void StartTextInput(const platform::TextInputRect& rect) override { m_window->StartTextInput(rect); }
    void SetTextInputRect(const platform::TextInputRect& rect) override { m_window->SetTextInputRect(rect); }
    bool GetCursorPos(int& x, int& y) const override { return m_window->GetCursorPos(x, y); }
    void SetMouseCapture(bool capture) override { m_window->SetMouseCapture(capture); }
    int MessageBox(const char* caption, const char* text) override {
        if (m_record->firstBoxes.size() < 5) m_record->firstBoxes.push_back(std::string(caption) + "|" + text);
        ++m_record->boxes;
        return 1;
    }
    SDL_Window* Native() const override { return m_window->Native(); }

protected:
    bool PollInput(platform::UiMsg& msg) override {
        auto* client = ClientObject();
        if (client && client->GetGameState() == GAMESTATE_LOGIN) {
            if (m_record->reached == Clock::time_point{}) m_record->reached = Clock::now();
            m_record->shown = client->GetEntryDialogs().IsLoginShown();
            msg = platform::UiMsg{platform::WM_QUIT, 0, 0};
            return true;
        }
        // the SDL window's own input: nothing is posted to it or timed on it
        return m_window->Peek(msg);
    }
    void WaitInput(uint32_t timeoutMs) override { m_window->WaitReady(timeoutMs); }

private:
    std::unique_ptr<platform::Window> m_window;
    StartRecord* m_record;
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
    }
    ~Fixture() {
        platform::SetCurrentDirectory(oldFolder);
        runtime.reset();
        config.reset();
        fs::remove_all(folder);
    }
};

std::unique_ptr<Fixture> g_fixture;
int g_boxes = 0;  // the most error boxes one start asked for
std::vector<std::string> g_firstBoxes;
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
    int boxes = 0;
    std::vector<std::string> firstBoxes;
    for (auto _ : state) {
        StartRecord record;
        sStartupOptions options;
        options.createWindow = [&record](const platform::WindowDesc& desc,
                                         std::string* error) -> std::unique_ptr<platform::Window> {
            std::unique_ptr<platform::Window> window = platform::CreateSdlWindow(desc, error);
            if (!window) return nullptr;
            return std::make_unique<BenchWindow>(std::move(window), &record);
        };
        const auto start = Clock::now();
        const int code = RunClientProgram(0, nullptr, options);
        const auto end = Clock::now();
        platform::TakeRecordedErrors();
        if (code != 0 || record.reached == Clock::time_point{} || !record.shown) {
            state.SkipWithError("the client did not reach the login dialog");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(record.reached - start).count());
        state.counters["teardown_ms"] = std::chrono::duration<double>(end - record.reached).count() * 1000;
        boxes = std::max(boxes, record.boxes);
        if (firstBoxes.empty()) firstBoxes = record.firstBoxes;
    }
    state.counters["boxes"] = boxes;
    g_boxes = std::max(g_boxes, boxes);
    if (g_firstBoxes.empty()) g_firstBoxes = firstBoxes;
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
    // a headless run unless the caller chose a driver; OpenAL without a device
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    benchmark::Initialize(&argc, argv);
    InstallClientMediaOutputs();
    InstallClientAudio();
    InstallClientText();
    for (auto* b : {benchmark::RegisterBenchmark("BM_PlainReads", BM_PlainReads),
                    benchmark::RegisterBenchmark("BM_StartUpToLogin", BM_StartUpToLogin)->UseManualTime()}) {
        b->Unit(benchmark::kMillisecond);
        if (BenchSmoke()) b->Iterations(1);
        else b->Repetitions(5)->ReportAggregatesOnly(true);
    }
    VerdictReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ratio = reporter.plain > 0 ? reporter.startup / reporter.plain : 0;
    const bool met = BenchSmoke() || (reporter.startup <= 1.0 && ratio <= 5.0 && g_boxes == 0);
    std::printf("start-up to the login dialog %.1f ms, plain reads %.2f ms: %.1fx, %d error boxes (target 1 s, 5x or "
                "less and no box) %s\n",
                reporter.startup * 1e3, reporter.plain * 1e3, ratio, g_boxes, met ? "met" : "NOT MET");
    for (const std::string& box : g_firstBoxes) std::printf("  box %s\n", box.c_str());
    g_fixture.reset();
    benchmark::Shutdown();
    return 0;
}
