// 1,000 timer ticks of the city-hall window open on its residency tab, with the chief and his term
// unchanged since the last tick, against 1,000 ticks of a bare structure frame (no tabs) over the same
// manager, in the same run. Nothing changes, so no tick may render a text again. Counter: hall/bare,
// the ratio (goal 1.5 or less).
// The figures: bench_cityhall --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
//   --benchmark_report_aggregates_only=true (the medians' ratios).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "client/cltClient.h"
#include "client/dialogtable/DialogTable.h"
#include "common/characters/cltCharManager.h"
#include "common/map/cltStrKindSet.h"
#include "common/map/cltVillageManager.h"
#include "common/records/DateMoney.h"
#include "common/systems/cltCityHallManager.h"
#include "dialogs/government/GovernmentFamily.h"
#include "dialogs/government/cityhall/CNCityhallDlg.h"
#include "dialogs/government/cityhall/CNCityhallResidentDlg.h"
#include "interface/CInterfaceMgr.h"
#include "platform/ErrorSink.h"
#include "tests/dialogs/government/CityHallLayouts.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"

namespace {

// The structure frame alone: the window's tick without any page.
class BareFrame : public CNStrBaseDlg {
public:
    void ShowDefaultExplain() override {}
};

struct sWorld {
    testsupport::TempGameFolder dir;
    cltClient* client = nullptr;
    CNCityhallDlg* hall = nullptr;
    CNCityhallResidentDlg* resident = nullptr;
    BareFrame* bare = nullptr;
};

// The client with village 1, its city-hall manager holding a chief since year 3, and the window open
// on the residency tab; the bare frame over the same manager.
sWorld& World() {
    static sWorld* world = [] {
        platform::SetErrorEcho(false);
        auto* w = new sWorld();
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        auto named = [&text](int key) {
            std::string t = "t";
            t += std::to_string(key);
            text(key, t);
        };
        for (int key = 1470; key < 1700; ++key) named(key);
        for (int key = 3440; key < 3710; ++key) named(key);
        text(1605, "%d.%d.%d");
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        governmenttest::WriteCityHallLayouts();
        RegisterGovernmentDialogClasses(DialogClasses());

        auto* c = new cltClient();
        c->siProgramMode = PROGRAMMODE_CLIENT;
        c->siDevRegion = DEVREGION_KOREA;  // the first text column
        c->LoadTexts();
        c->Install(MainManagerMember<CInterfaceMgr>(), new CInterfaceMgr());
        auto* chars = c->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_CLIENT));
        auto* villages = c->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager());
        villages->AddVillage(1, "Oak", 10, 10, 0, 0, false, false);
        c->Install(MainManagerMember<cltStrKindSet>(), new cltStrKindSet())->Build();
        auto* manager = c->Install(MainManagerMember<cltCityHallManager>(),
                                   new cltCityHallManager(chars, PROGRAMMODE_CLIENT, RANKTYPE_CITYHALL, ""));
        manager->siOpenVillage = 1;
        std::strcpy(manager->szInfoName[0][1], "Boss");
        cltDate start;
        start.uiYear = 3, start.uiMonth = 4, start.uiDay = 5;
        manager->clOpenStrInfo.CityHall()->siChiefDate = static_cast<SI32>(start.GetWord());

        c->CreateInterface(CNCityhallDlg::kIndex, false);
        w->client = c;
        w->hall = c->GetDialogAs<CNCityhallDlg>(DLG_CITYHALL);
        if (w->hall) {
            w->hall->ShowTab(CNCityhallDlg::USER_RESIDENT);
            w->resident = dynamic_cast<CNCityhallResidentDlg*>(w->hall->GetPage(CNCityhallDlg::USER_RESIDENT, 0));
        }
        if (w->resident) w->resident->ShowChief();  // the texts as they stand before the ticks
        w->bare = new BareFrame();
        if (!w->bare->Create(CNCityhallDlg::kIndex, manager, 0)) w->bare = nullptr;
        return w;
    }();
    return *world;
}

void BM_CityHallTicks(benchmark::State& state) {
    sWorld& world = World();
    if (!world.hall || !world.resident || !world.bare || world.hall->GetShownPage() != world.resident) {
        state.SkipWithError("the city-hall window was not built on its residency tab");
        return;
    }
    constexpr int kTicks = 1000;
    double hallNs = 0, bareNs = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int i = 0; i < kTicks; ++i) world.hall->Action();
        auto t1 = Clock::now();
        for (int i = 0; i < kTicks; ++i) world.bare->Action();
        benchmark::ClobberMemory();
        auto t2 = Clock::now();
        hallNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        bareNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    const double n = double(state.iterations());
    state.counters["hall_us"] = hallNs / n / 1000;
    state.counters["bare_us"] = bareNs / n / 1000;
    state.counters["hall/bare"] = bareNs > 0 ? hallNs / bareNs : 0;
    if (std::strcmp(world.resident->GetControlText(CNCityhallResidentDlg::MAP_ENDCHIEF), "5.4.5") != 0)
        state.SkipWithError("the chief's term is not shown");
}
BENCHMARK(BM_CityHallTicks)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
