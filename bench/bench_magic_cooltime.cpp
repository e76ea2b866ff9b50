// The magic cool-time display's tick and draw (the current magic sweeping, two blessings with their
// time left and sweeps) against a plain loop writing the same frames and texts straight into the same
// controls and drawing them the same way. Counter: display/plain, the ratio (goal 2 or less, a
// guess: it runs on every frame step).
// The figures: bench_magic_cooltime --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
//   --benchmark_report_aggregates_only=true (the medians' ratio).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "NLib/Managers.h"
#include "bench/BenchSmoke.h"
#include "client/ClientHooks.h"
#include "client/cltClient.h"
#include "client/dialogtable/DialogTable.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltIDManager.h"
#include "common/combat/cltMagicKindInfo.h"
#include "common/combat/cltMagicManager.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/mall/MallFamily.h"
#include "dialogs/mall/events/CNMagicCoolTimeDlg.h"
#include "graphics/CGraphicsDevice.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CStaticText.h"
#include "platform/ErrorSink.h"
#include "tests/dialogs/mall/MallLayouts.h"
#include "tests/support/GameFolder.h"

namespace {

using Cool = CNMagicCoolTimeDlg;
// The kinds under which World registers its three magics. PlainFrame writes the image frames 17,
// 33 and 34, the same numbers World passes to SetName with these kinds, so the two places have to
// change together.
constexpr SI32 kStrike = 5, kBless1 = 40, kBless2 = 41;
// Milliseconds on the client clock. The benchmark keeps the clock below 19,000 ms past its start,
// so the sweep is still running in each measured frame.
constexpr UI32 kCoolTime = 20000;

struct sWorld {
    testsupport::TempGameFolder dir;
    cltClient* client = nullptr;
    cltCharClient* me = nullptr;
    Cool* dialog = nullptr;
};

// Builds the client on the first call and hands the same one to later calls. It is kept until the
// process ends. The layout is written and the dialog classes registered before CreateInterface
// asks for the dialog.
sWorld& World() {
    static sWorld* world = [] {
        platform::SetErrorEcho(false);
        auto* w = new sWorld();
        malltest::WriteMallLayout(Cool::Layout());
        RegisterMallDialogClasses(DialogClasses());
        auto* c = new cltClient();
        c->siProgramMode = PROGRAMMODE_CLIENT;
        c->Install(MainManagerMember<CInterfaceMgr>(), new CInterfaceMgr());
        InstallClientHooks(c);
        auto* magics = c->Install(MainManagerMember<cltMagicManager>(), new cltMagicManager(PROGRAMMODE_CLIENT));
        // Naming std::tuple in the first entry fixes the element type, which lets the other two be
        // bare brace lists.
        for (auto [kind, category, type] : {std::tuple{kStrike, 1, 17}, {kBless1, 2, 33}, {kBless2, 2, 34}}) {
            cltMagicKindRecord r = {};
            r.uiCategory = static_cast<UI8>(category);
            r.siDelay = 400;
            magics->SetMagicKind(kind, r);
            magics->GetMagicKindInfo()->SetName(kind, ("MAGIC_" + std::to_string(kind)).c_str(), type);
        }
        auto* chars = c->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_CLIENT));
        auto* me = new cltCharClient();
        cltPersonInfo person;
        me->SetCharInfo(1, 100, 0, 0, 1, nullptr, nullptr, &person, nullptr);
        chars->SetForeignChar(1, me);
        chars->GetIDManager()->AddChar(1, 1, true, false);
        me->SetCurrentMagic(kStrike, 1);
        c->CurrentClock = 1000000;
        // Both blessings start at the current clock and run 600,000 ms. The benchmark moves the
        // clock at most 18,951 ms on, so neither runs out and the time text stays between "09 :
        // 59" and "09 : 41".
        for (auto [k, kind] : {std::pair{0, kBless1}, {1, kBless2}}) {
            me->clBless.clUnit[k].siKind = kind;
            me->clBless.clUnit[k].siStartTime = static_cast<SI32>(c->CurrentClock);
            me->clBless.clUnit[k].siDurationTime = 600000;
        }
        // The memory surface has to exist before the benchmark locks the back buffer to draw into
        // it.
        g_GraphicsDevice.CreateMemory(1024, 768, PIXELFORMAT_565);
        c->CreateInterface(Cool::kIndex, false);
        w->client = c;
        w->me = me;
        // May be null when the dialog could not be built; the benchmark tests for that before it
        // uses the pointer.
        w->dialog = c->GetDialogAs<Cool>(Cool::kIndex);
        platform::TakeRecordedErrors();
        return w;
    }();
    return *world;
}

// The plain loop's frame: the same sweep frames and time texts computed inline and written into the
// controls, each shown.
void PlainFrame(Cool& d, const cltCharClient& me, UI32 start, UI32 now) {
    // Writes one image frame into a control, then refreshes and shows it. The control is used
    // without a null test, so each id passed here must exist in the layout.
    auto frame = [&d](SI16 id, SI32 f) {
        CControllerObj* c = d.GetControl(id);
        c->m_siImageFrame = static_cast<SI16>(f);
        c->Refresh();
        c->Show(true);
    };
    frame(Cool::ID_ACTIVE, 17);
    frame(Cool::ID_ACTIVE_BACK, 0);
    // Maps the elapsed time onto 24 sweep frames with integer division: 5,000 ms gives 5000 * 24 /
    // 20000 = 6, and the longest time reached here, 18,951 ms, gives 22.
    frame(Cool::ID_ACTIVE_COOL, static_cast<SI32>((now - start) * 24 / kCoolTime));
    for (SI16 k = 0; k < 2; ++k) {
        const cltBlessUnit& u = me.clBless.clUnit[k];
        // Subtracting as unsigned and then reading the result as signed keeps the elapsed time
        // right even if the 32-bit clock wraps between the start and now.
        const SI64 passed = static_cast<SI32>(now - static_cast<UI32>(u.siStartTime));
        const SI64 left = u.siDurationTime - passed;
        frame(static_cast<SI16>(Cool::ID_BUF1 + k), 33 + k);
        frame(static_cast<SI16>(Cool::ID_BUF1_BACK + k), 1);
        frame(static_cast<SI16>(Cool::ID_BUF1_COOL + k), static_cast<SI32>(passed * 24 / 20000));
        char text[64];
        // Minutes, then the seconds left within the minute: 581,049 ms gives 581049 / 60000 = 9
        // and 581 % 60 = 41, so "09 : 41".
        std::snprintf(text, sizeof text, "%02d : %02d", static_cast<int>(left / 60000), static_cast<int>(left / 1000 % 60));
        // The same text goes to the label and to its shadow, which have separate control ids.
        for (SI16 id : {static_cast<SI16>(Cool::ID_REMAIN1 + k), static_cast<SI16>(Cool::ID_REMAIN1_SHADOW + k)}) {
            auto* t = static_cast<CStaticText*>(d.GetControl(id));
            t->SetText(text, -1);
            t->Show(true);
        }
    }
}

void BM_MagicCoolTime(benchmark::State& state) {
    sWorld& world = World();
    if (!world.dialog || !world.dialog->GetControl(Cool::ID_BUF2_COOL)) {
        state.SkipWithError("the display was not built from its layout");
        return;
    }
    // Locked once around the whole run, because both sides draw into the buffer; the cost of
    // locking stays out of both times.
    if (!g_GraphicsDevice.LockBackBuffer()) {
        state.SkipWithError("no back buffer");
        return;
    }
    cltClient& client = *world.client;
    Cool& dialog = *world.dialog;
    const int frames = BenchCount(200, 3);
    double displayNs = 0, plainNs = 0;
    using Clock = std::chrono::steady_clock;
    const UI32 start = client.CurrentClock;
    // Frames done by earlier iterations. It grows after both loops have run, so the two sides of
    // an iteration see the same clock values.
    UI32 step = 0;
    for (auto _ : state) {
        // the same clock for both sides: the same frames, the same texts
        client.CurrentClock = start;
        // Set while the clock stands at start, the moment from which PlainFrame measures its
        // sweep.
        dialog.SetCoolTime(kCoolTime);
        auto t0 = Clock::now();
        for (int f = 0; f < frames; ++f) {
            // Each frame moves the clock 50 ms and returns to the beginning after 380 frames:
            // frame 0 is at start + 1, frame 1 at start + 51, frame 380 at start + 1 again.
            client.CurrentClock = start + 1 + (step + f) * 50 % 19000;
            dialog.Action();
            dialog.DrawDialog(0, 0);
        }
        auto t1 = Clock::now();
        for (int f = 0; f < frames; ++f) {
            client.CurrentClock = start + 1 + (step + f) * 50 % 19000;
            PlainFrame(dialog, *world.me, start, client.CurrentClock);
            dialog.DrawDialog(0, 0);
        }
        benchmark::ClobberMemory();
        auto t2 = Clock::now();
        step += frames;
        // The framework's own time covers both loops together, so each side is summed from its own
        // clock readings.
        displayNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        plainNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    g_GraphicsDevice.UnlockBackBuffer();
    // Frames drawn per side over all iterations; dividing the nanoseconds by it and by 1,000 gives
    // microseconds per frame.
    const double n = double(state.iterations()) * frames;
    state.counters["display_us"] = displayNs / n / 1000;
    state.counters["plain_us"] = plainNs / n / 1000;
    state.counters["display/plain"] = plainNs > 0 ? displayNs / plainNs : 0;
}
BENCHMARK(BM_MagicCoolTime)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
