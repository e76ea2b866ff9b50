// One map-editor frame at 1,024 x 768 (screen mode 2) on the sample village map: the kept terrain
// brought up to date (nothing changes between the frames, so no tile is drawn), the scene, the
// tiles' terrain numbers and the mouse tile, the tool bar and the status line; against the client's
// frame of the same object on the same map and view (the terrain brought up to date, the scene and
// the client's overlays), the two drawn in turn in every iteration. Counters: the medians of both in
// nanoseconds and editor/client (goal at most 1.5).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "NLib/NClientSettings.h"
#include "bench/BenchSmoke.h"
#include "client/frame/LoadingWindow.h"
#include "common/map/cltMapClient.h"
#include "mapeditor/cltMapEditor.h"
#include "platform/ErrorSink.h"
#include "platform/NullWindow.h"
#include "platform/Paths.h"
#include "programs/vardun/ClientRoot.h"
#include "tests/support/SampleGameFolder.h"
#include "tests/support/ScopedEnv.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void BM_EditorFrameAgainstClientFrame(benchmark::State& state) {
    platform::SetErrorEcho(false);
    const fs::path folder = fs::temp_directory_path() / ("vardun_bench_editor_" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    const std::string oldFolder = platform::GetCurrentDirectory();
    platform::SetCurrentDirectory(folder.string());
    testsupport::ScopedEnv config("XDG_CONFIG_HOME", (folder / "config").string());
    testsupport::WriteSampleEditorFolder();
    RegisterClientProgram();
    g_clClientSettings.bInterfaceSwitch = true;
    g_clClientSettings.bFullScreen = false;
    platform::NullWindow window;
    {
        auto editor = std::make_unique<cltMapEditor>("Vardun", nullptr, nullptr, ConstServiceArea_English, 4);
        editor->siScreenMode = 2;
        editor->pclWindow = &window;
        if (!editor->Create()) {
            state.SkipWithError("the editor was not created");
            return;
        }
        editor->PostCreate();
        cltMapClient* map = editor->GetMap();
        if (!map || editor->siResolutionKind != RESOLUTION_1024X768) {
            state.SkipWithError("no map, or not 1,024 x 768");
            return;
        }
        editor->siMouseX = 400;
        editor->siMouseY = 300;
        editor->MapEditorMouseAction();
        auto frame = [&](SI32 mode) {
            editor->siProgramMode = mode;
            const auto t0 = Clock::now();
            editor->DrawScene();
            editor->DrawOverlays();
            return std::chrono::duration<double, std::nano>(Clock::now() - t0).count();
        };
        frame(PROGRAMMODE_CLIENT);  // once each before timing
        frame(PROGRAMMODE_MAPEDIT);
        std::vector<double> client, edit;
        for (auto _ : state) {
            client.push_back(frame(PROGRAMMODE_CLIENT));
            edit.push_back(frame(PROGRAMMODE_MAPEDIT));
        }
        editor->siProgramMode = PROGRAMMODE_MAPEDIT;
        const double c = Median(client), e = Median(edit);
        state.counters["client_ns"] = c;
        state.counters["editor_ns"] = e;
        state.counters["editor/client"] = c > 0 ? e / c : 0;
        if (!BenchSmoke() && c > 0 && e / c > 1.5) state.counters["over_goal"] = 1;
    }
    g_LoadingWindow.Reset();
    platform::SetCurrentDirectory(oldFolder);
    fs::remove_all(folder);
}
BENCHMARK(BM_EditorFrameAgainstClientFrame)->Unit(benchmark::kMicrosecond)->Iterations(BenchCount(200, 2));

}  // namespace

BENCHMARK_MAIN();
