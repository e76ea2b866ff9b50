// The game server's damage of a struck target: 100,000 damage computations (the life and shown
// damage that the hit application takes off, every term of the damage rules run) over fixture
// attackers and targets (a person striking a monster, a monster striking a person, with country
// switch 105 off and on in turn), against the defence formula alone in plain arithmetic over the
// same powers and defences, in the same run. Counters: damage and formula nanoseconds per hit,
// damage/formula (target at most 5, a guess) and heap allocations per hit (must be 0).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/cltCommonLogic.h"
#include "bench/BenchSmoke.h"
#include "bench/BenchTables.h"
#include "bench/CountingAllocator.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/combat/cltBattleWorld.h"
#include "common/combat/cltDamageRules.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapManager.h"
#include "common/records/KindConstants.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltNameValueTable.h"
#include "common/records/cltPersonInfo.h"
#include "platform/ErrorSink.h"

namespace {

constexpr SI32 kMapIndex = 5, kHits = 100000;
constexpr SI32 kHero = 1, kWolf = 2;

class ServerMain : public cltCommonLogic {
public:
    ServerMain() {
        siProgramMode = PROGRAMMODE_SERVER;
        Create();
    }
};

void WriteTable(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    const std::string bytes = Utf16TableBytes(text);
    std::ofstream(path, std::ios::binary) << bytes;
}

struct Pair {
    SI32 attacker, target;
    sAttackInfo attack;
    SI32 defence;  // the target's total defence (switch 105 off)
};

struct World {
    std::filesystem::path dir;
    std::filesystem::path oldCwd = std::filesystem::current_path();
    std::unique_ptr<ServerMain> main;
    std::vector<std::unique_ptr<cltCharServer>> persons;
    cltCharManager* chars = nullptr;
    cltBattleWorld battle;
    std::unique_ptr<cltBattleRules> rules;
    std::vector<Pair> pairs;
    bool ok = false;

    World() {
        platform::SetErrorEcho(false);
        char name[] = "/tmp/vardun_damage_XXXXXX";
        dir = mkdtemp(name);
        WriteTable(dir / "data" / "kindinfo_Unique.txt", "<data>\nnumber\tname\n1\tKIND_HERO\n2\tKIND_WOLF\n");
        WriteTable(dir / "Data" / "KindInfo_Create.txt",
                   "<data>\nkind\tcode\nKIND_HERO\tHERO\t0\t0\t1\nKIND_WOLF\tWOLF\t0\t0\t1\n");
        std::filesystem::current_path(dir);
        ResetCharUniqueTable();
        main = std::make_unique<ServerMain>();
        CreateNameValueTable(main.get());
        cltKindInfoSet* kinds = CreateKindInfoSet(main.get());
        if (!kinds || !kinds->GetKindInfo(kWolf)) return;
        kinds->GetKindInfo(kWolf)->uiAtb |= ATB_MONSTER;
        cltMapManager* maps =
            main->Install(MainManagerMember<cltMapManager>(), new cltMapManager(PROGRAMMODE_SERVER, 0, nullptr));
        chars = main->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_SERVER));
        main->pclCharTable = chars;
        std::filesystem::create_directories(dir / "map" / "Test");
        cltMapClient(kMapIndex, 0, 20, 20, 0, 0, nullptr, nullptr, nullptr).SaveMap("map\\Test\\Test.Map");
        cltMapCommon* map = maps->LoadMapFile(kMapIndex, 0, "map\\Test\\Test.Map", chars, nullptr, nullptr);
        if (!map) return;
        // element values and resistances, so that every element term runs
        battle.clKind[kWolf].siResist[0] = 20;
        battle.clKind[kWolf].siResist[4] = 10;
        for (SI32 t = 0; t < 4; ++t) battle.clKind[kWolf].siElementAttack[t] = 5 * (t + 1);
        for (SI32 id : {1, 8500}) {
            if (!chars->GetChar(id)) {
                persons.push_back(std::make_unique<cltCharServer>());
                if (!chars->SetForeignChar(id, persons.back().get())) return;
            }
            cltCharCommon* c = chars->GetChar(id);
            cltPersonInfo person;
            person.clBI.SetKind(static_cast<UI16>(id == 1 ? kHero : kWolf));
            person.clBI.SetMapIndex(static_cast<SI16>(kMapIndex));
            person.clBI.SetX(static_cast<SI16>(id == 1 ? 3 : 4));
            person.clBI.SetY(3);
            person.clBI.clPerson.Set(id * 10, "Someone");
            c->SetCharInfo(id, id, 0, 0, 1, map, nullptr, &person, nullptr);
            c->clParam.siMaxLife = c->clParam.siClassicMaxLife = 1000000;
            c->SetLife(1000000);
            c->GetPersonInfo()->clIP.clCommon.siLevel = 30;
        }
        cltItem& weapon = chars->GetChar(1)->GetPersonInfo()->clCharItem.clItem[2];
        weapon.siUnique = 1;
        weapon.uiEnchantType = 1;
        weapon.siEnchantLevel = 4;
        platform::TakeRecordedErrors();
        rules = std::make_unique<cltBattleRules>(*main, battle);
        for (SI32 i = 0; i < 16; ++i) {
            const bool person = i % 2 == 0;
            pairs.push_back({person ? 1 : 8500, person ? 8500 : 1, {2, 80 + 37 * i, 0}, 20 + 13 * i});
        }
        ok = true;
    }
    ~World() {
        rules.reset();
        main.reset();
        persons.clear();
        std::filesystem::current_path(oldCwd);
        std::filesystem::remove_all(dir);
    }

    // The hits of one pass, switch 105 off for the first half and on for the second.
    SI64 Damages() {
        SI64 total = 0;
        for (SI32 half = 0; half < 2; ++half) {
            main->SetCountrySwitch(Switch_HealthAddChange, half == 1);
            for (SI32 i = 0; i < kHits / 2; ++i) {
                const Pair& p = pairs[i % pairs.size()];
                chars->GetChar(p.target)->clParam.siArmour = p.defence;
                SI32 life = 0, shown = 0;
                rules->CalcDamageValues(p.attacker, p.target, p.attack, false, life, shown);
                total += life + shown;
            }
        }
        main->SetCountrySwitch(Switch_HealthAddChange, false);
        return total;
    }
    // The baseline: the defence formula of the classic rules alone.
    SI64 Formulas() {
        SI64 total = 0;
        for (SI32 i = 0; i < kHits; ++i) {
            const Pair& pr = pairs[i % pairs.size()];
            const SI32 p = pr.attack.siPower, d = pr.defence;
            const SI32 divisor = d * 8 / 10 + 2 * p;
            SI32 c = p + d == 0 || divisor == 0 ? p : p - static_cast<SI32>(1.3 * (static_cast<SI64>(p) * d / divisor));
            if (c < 1) c = 1;
            total += c;
            benchmark::DoNotOptimize(total);
        }
        return total;
    }
};

void BM_Damage(benchmark::State& state) {
    World world;
    if (!world.ok) {
        state.SkipWithError("the fixture characters were not set up");
        return;
    }
    if (world.Damages() <= 0) {
        state.SkipWithError("the hits did no damage");
        return;
    }
    using Clock = std::chrono::steady_clock;
    double damageNs = 0, formulaNs = 0;
    UI64 allocations = 0, hits = 0;
    for (auto _ : state) {
        const UI64 before = bench::Allocations();
        auto t0 = Clock::now();
        benchmark::DoNotOptimize(world.Damages());
        auto t1 = Clock::now();
        allocations += bench::Allocations() - before;
        benchmark::DoNotOptimize(world.Formulas());
        auto t2 = Clock::now();
        damageNs += std::chrono::duration<double>(t1 - t0).count() * 1e9;
        formulaNs += std::chrono::duration<double>(t2 - t1).count() * 1e9;
        hits += kHits;
    }
    state.counters["damage_ns"] = damageNs / static_cast<double>(hits);
    state.counters["formula_ns"] = formulaNs / static_cast<double>(hits);
    state.counters["damage/formula"] = formulaNs > 0 ? damageNs / formulaNs : 0;
    state.counters["allocs/hit"] = static_cast<double>(allocations) / static_cast<double>(hits);
    if (allocations != 0) state.SkipWithError("a hit allocated");
}
BENCHMARK(BM_Damage)->Repetitions(BenchCount(3, 1))->Iterations(BenchCount(5, 1));

}  // namespace

BENCHMARK_MAIN();
