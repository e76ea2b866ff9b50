// The skill window's per-action refresh over the 119 skills (every total compared with the window's
// cache, the one changed row's label made again) against a plain loop over the same 119 totals
// compared with a cache, and the same for an action that changed nothing. Counter: refresh/loop,
// the ratio (goal 2 or less).
// The figures: bench_skill_refresh --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
//   --benchmark_report_aggregates_only=true (the medians' ratios).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NSprFile.h"
#include "bench/BenchSmoke.h"
#include "client/ClientHooks.h"
#include "client/cltClient.h"
#include "client/dialogtable/DialogTable.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltIDManager.h"
#include "common/items/SkillTotals.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/cltSkillManager.h"
#include "dialogs/quest/QuestFamily.h"
#include "dialogs/quest/skill/CNSkillDlg.h"
#include "dialogs/quest/skill/SkillTreeDlg.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CTree.h"
#include "platform/ErrorSink.h"
#include "tests/dialogs/quest/QuestLayouts.h"
#include "tests/support/GameFolder.h"

namespace {

constexpr SI32 kSkills = 119;

struct sWorld {
    testsupport::TempGameFolder dir;
    cltClient* client = nullptr;
    CNSkillDlg* dialog = nullptr;
    cltPersonInfo* person = nullptr;
};

// The client with 119 skills of the weapon-use type (all rows of the window's first tree), the
// player's own character and the skill window open.
sWorld& World() {
    static sWorld* world = [] {
        platform::SetErrorEcho(false);
        auto* w = new sWorld();
        questtest::WriteSkillLayout();
        // the tree's icons and its open marks, so that no redraw looks for a missing file
        for (auto [file, size] : {std::pair{skilldialogs::kTreeSprite, 24}, {"NInterface/Image/Image_12X12_01_000.Spr", 12}}) {
            sSprImage icons;
            icons.width = icons.height = size;
            const std::vector<UI8> pixels(static_cast<size_t>(size * size), 1);
            for (int i = 0; i < 12; ++i) icons.AddFrame(pixels.data(), SPR_TRANSPARENT_RUN);
            const std::vector<UI8> bytes = icons.Bytes();
            testsupport::WriteGameFile(file, std::string(bytes.begin(), bytes.end()));
        }
        RegisterQuestDialogClasses(DialogClasses());
        auto* c = new cltClient();
        c->siProgramMode = PROGRAMMODE_CLIENT;
        c->Install(MainManagerMember<CInterfaceMgr>(), new CInterfaceMgr());
        InstallClientHooks(c);
        auto* skills = c->Install(MainManagerMember<cltSkillManager>(), new cltSkillManager());
        for (SI32 s = 1; s <= kSkills; ++s) {
            const std::string code = std::string("S").append(std::to_string(s));
            skills->AddSkill(s, SKILLTYPE_USEWEAPON, 0, code.c_str(), code.c_str(), 30, 0, 0, 0, 0);
        }
        c->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_CLIENT));
        c->InitNetwork();
        c->SetupMyChars();
        cltCharManager* chars = MainManager<cltCharManager>(c);
        cltPersonInfo person;
        person.clBI.clPerson.Set(77, "Hero");
        for (SI32 s = 1; s <= kSkills; ++s) {
            person.clCharSkill.clSkill[s].uiSkillUnique = static_cast<UI8>(s);
            person.clCharSkill.clSkill[s].uiLevel = static_cast<UI8>(1 + s % 20);
        }
        if (cltCharCommon* own = chars->GetChar(PLAYER_CHAR_ID)) {
            own->SetCharInfo(PLAYER_CHAR_ID, 10, 0, 0, 1, nullptr, nullptr, &person, nullptr);
            chars->GetIDManager()->AddChar(PLAYER_CHAR_ID, PLAYER_CHAR_ID, true, false);
            w->person = own->GetPersonInfo();
        }
        c->CreateInterface(CNSkillDlg::kIndex, false);
        w->client = c;
        w->dialog = c->GetDialogAs<CNSkillDlg>(CNSkillDlg::kIndex);
        platform::TakeRecordedErrors();
        return w;
    }();
    return *world;
}

// Times rounds of the window's refresh and rounds of the plain loop in turn, each pass of the
// state, and reports both per round and their ratio; the number of rounds timed.
template <class Refresh, class Loop>
double TimeInTurn(benchmark::State& state, Refresh refresh, Loop loop) {
    const int rounds = BenchCount(200, 2);
    double refreshNs = 0, loopNs = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int r = 0; r < rounds; ++r) refresh();
        auto t1 = Clock::now();
        for (int r = 0; r < rounds; ++r) loop();
        benchmark::ClobberMemory();
        auto t2 = Clock::now();
        refreshNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        loopNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    const double n = double(state.iterations()) * rounds;
    state.counters["refresh_ns"] = refreshNs / n;
    state.counters["loop_ns"] = loopNs / n;
    state.counters["refresh/loop"] = loopNs > 0 ? refreshNs / loopNs : 0;
    return n;
}

void BM_SkillRefresh(benchmark::State& state) {
    sWorld& world = World();
    if (!world.dialog || !world.person || world.dialog->GetTree()->GetNodeCount() != kSkills) {
        state.SkipWithError("the skill window was not built with its 119 rows");
        return;
    }
    cltPersonInfo& person = *world.person;
    cltCharManager* chars = MainManager<cltCharManager>(world.client);
    // the plain loop keeps its own copy of the skills, so each side meets one change a round
    auto skillsCopy = std::make_unique<cltPSkillInfo>(person.clCharSkill);
    auto itemsCopy = std::make_unique<cltPItemInfo>(person.clCharItem);
    SI32 cache[kSkills + 1] = {};
    for (SI32 s = 1; s <= kSkills; ++s)
        cache[s] = GetTotalSkillLevel(skillsCopy.get(), s, 0, 0, itemsCopy.get(), chars, PLAYER_CHAR_ID);
    SI32 changed = 0, turn = 0, plainTurn = 0;
    const double rounds = TimeInTurn(
        state,
        [&] {
            // one action changed one skill: the refresh finds it and makes its row again
            person.clCharSkill.clSkill[1 + (turn++ % kSkills)].uiLevel ^= 1;
            world.dialog->Action();
        },
        [&] {
            skillsCopy->clSkill[1 + (plainTurn++ % kSkills)].uiLevel ^= 1;
            for (SI32 s = 1; s <= kSkills; ++s) {
                const SI32 total = GetTotalSkillLevel(skillsCopy.get(), s, 0, 0, itemsCopy.get(), chars, PLAYER_CHAR_ID);
                if (total == cache[s]) continue;
                cache[s] = total;
                ++changed;
                break;
            }
            benchmark::DoNotOptimize(changed);
        });
    if (changed != static_cast<SI32>(rounds)) state.SkipWithError("the plain loop missed a change");
}
BENCHMARK(BM_SkillRefresh)->Unit(benchmark::kMicrosecond);

// The refresh of an action that changed nothing (the common case): the 119 comparisons alone,
// against the same plain loop.
void BM_SkillRefreshUnchanged(benchmark::State& state) {
    sWorld& world = World();
    if (!world.dialog || !world.person) {
        state.SkipWithError("the skill window was not built");
        return;
    }
    cltPersonInfo& person = *world.person;
    cltCharManager* chars = MainManager<cltCharManager>(world.client);
    for (int settle = 0; settle <= kSkills; ++settle) world.dialog->Action();
    SI32 cache[kSkills + 1] = {};
    for (SI32 s = 1; s <= kSkills; ++s) cache[s] = world.dialog->GetCachedTotal(s);
    SI32 changed = 0;
    TimeInTurn(
        state, [&] { world.dialog->Action(); },
        [&] {
            for (SI32 s = 1; s <= kSkills; ++s)
                if (GetTotalSkillLevel(&person.clCharSkill, s, 0, 0, &person.clCharItem, chars, PLAYER_CHAR_ID) !=
                    cache[s])
                    ++changed;
            benchmark::DoNotOptimize(changed);
        });
    if (changed != 0) state.SkipWithError("a total changed");
}
BENCHMARK(BM_SkillRefreshUnchanged)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
