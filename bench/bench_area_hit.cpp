// The game server's area attack: 200 area attacks (range 2, aimed at spread points) by one character
// among 1,000 or 19,999 on one map (the first ids of the character table or every one, each on its
// own tile of a 150 by 150 map, all enemies of the attacker); against a plain loop over the same
// positions that computes each one's tile distance to the same aimed points, in the same run.
// Counters: attack and loop nanoseconds per attack, loop/attack (target at least 2 at 19,999: the
// attack reads the tiles in reach, so its cost stays flat as the map fills), struck targets per
// attack and heap allocations per attack (must be 0). The table holds no more than 19,999 ids.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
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
#include "common/characters/cltIDManager.h"
#include "common/combat/cltHitOperation.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapManager.h"
#include "common/records/KindConstants.h"
#include "common/records/cltAttackTypeInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltNameValueTable.h"
#include "common/records/cltPersonInfo.h"
#include "platform/ErrorSink.h"

namespace {

constexpr SI32 kMapIndex = 5, kMapSize = 150, kAttacks = 200, kRange = 2;
constexpr SI32 kAttackType = 41;
constexpr SI32 kHero = 1, kWolf = 2;
constexpr SI32 kSideA = 1, kSideB = 2;

// The server's main object; the damage slot only counts the struck targets.
class ServerMain : public cltCommonLogic {
public:
    ServerMain() {
        siProgramMode = PROGRAMMODE_SERVER;
        Create();
    }
    void CalcDamage(SI32, SI32, const sAttackInfo*, bool) override { ++struck; }
    UI64 struck = 0;
};

// A table as the game writes it: UTF-16 (its texts are ASCII here) with CR LF line ends.
void WriteTable(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    const std::string bytes = Utf16TableBytes(text);
    std::ofstream(path, std::ios::binary) << bytes;
}

struct World {
    std::filesystem::path dir;
    std::filesystem::path oldCwd = std::filesystem::current_path();
    std::unique_ptr<ServerMain> main;
    std::vector<std::unique_ptr<cltCharServer>> persons;  // the slots below the table's own
    cltCharManager* chars = nullptr;
    cltMapCommon* map = nullptr;
    std::vector<SI16> xs, ys;          // the baseline's positions
    std::vector<sDamageInfo> aims;     // one aimed record per attack
    bool ok = false;

    explicit World(SI32 count) {
        platform::SetErrorEcho(false);
        char name[] = "/tmp/vardun_areahit_XXXXXX";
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
        for (SI32 k : {kHero, kWolf}) {
            kinds->GetKindInfo(k)->uiAtb = ATB_ATTACK | ATB_MOVE;
            kinds->GetKindInfo(k)->siSize = 1;
            // only a kind with an attack motion fights
            kinds->GetKindInfo(k)->clCharAniManager.Add(ANITYPE_ATTACK, 0, nullptr, 0, 4, 2, 0, 0, 0, 0, 0, 0, 0);
        }
        kinds->GetKindInfo(kWolf)->uiAtb |= ATB_MONSTER;
        cltAttackTypeInfo* types = main->Install(MainManagerMember<cltAttackTypeInfo>(), new cltAttackTypeInfo());
        types->SetTargetFlags(kAttackType, ATTACKTYPE_TARGET_AREA);
        cltMapManager* maps =
            main->Install(MainManagerMember<cltMapManager>(), new cltMapManager(PROGRAMMODE_SERVER, 0, nullptr));
        chars = main->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_SERVER));
        main->pclCharTable = chars;
        std::filesystem::create_directories(dir / "map" / "Test");
        cltMapClient(kMapIndex, 0, kMapSize, kMapSize, 0, 0, nullptr, nullptr, nullptr).SaveMap("map\\Test\\Test.Map");
        map = maps->LoadMapFile(kMapIndex, 0, "map\\Test\\Test.Map", chars, nullptr, nullptr);
        if (!map) return;

        for (SI32 id = 1; id <= count; ++id) {
            if (!chars->TakeChar(id)) {
                persons.push_back(std::make_unique<cltCharServer>());
                if (!chars->SetForeignChar(id, persons.back().get())) return;
            }
            cltCharCommon* c = chars->GetChar(id);
            const SI32 tile = id - 1, x = tile % kMapSize, y = tile / kMapSize;
            cltPersonInfo person;
            person.clBI.SetKind(static_cast<UI16>(id == 1 ? kHero : kWolf));
            person.clBI.SetMapIndex(static_cast<SI16>(kMapIndex));
            person.clBI.SetX(static_cast<SI16>(x));
            person.clBI.SetY(static_cast<SI16>(y));
            person.clBI.clPerson.Set(id * 10, "Someone");
            c->SetCharInfo(id, id, 0, 0, 1, map, nullptr, &person, nullptr);
            c->SetLife(100);
            c->clParam.siMaxLife = c->clParam.siClassicMaxLife = 100;
            c->GetPersonInfo()->clIP.clCommon.siLevel = 30;
            c->clStatus.siValue1 = static_cast<SI16>(id == 1 ? kSideA : kSideB);
            map->SetCharAt(id, x, y);
            xs.push_back(static_cast<SI16>(x));
            ys.push_back(static_cast<SI16>(y));
        }
        platform::TakeRecordedErrors();  // the tables this world leaves out
        // aimed points spread over the map, each on a character
        for (SI32 i = 0; i < kAttacks; ++i) {
            const SI32 id = 2 + (i * 7919) % (count - 1);
            const cltCharCommon* t = chars->GetChar(id);
            sShort3 place;
            place.Set(static_cast<SI16>(kMapIndex), t->GetX(), t->GetY());
            sDamageInfo d;
            d.Set(id, &place, 100, 0, 0);
            aims.push_back(d);
        }
        ok = chars->GetIDManager()->GetActiveNum() == count;
    }
    ~World() {
        main.reset();
        persons.clear();
        std::filesystem::current_path(oldCwd);
        std::filesystem::remove_all(dir);
    }

    // One pass of the 200 attacks; the number that were resolved.
    SI32 Attacks() {
        SI32 resolved = 0;
        const sAttackInfo attack{kAttackType, 100, 0};
        for (sDamageInfo aimed : aims) resolved += BattleHitOperation(*main, 1, &attack, kRange, &aimed, map) ? 1 : 0;
        return resolved;
    }
    // The baseline: every position's tile distance to each aimed point, counting those in reach.
    SI32 Loops() {
        SI32 within = 0;
        for (const sDamageInfo& aimed : aims) {
            const SI32 cx = aimed.clShort3.siSecond, cy = aimed.clShort3.siThird;
            for (size_t i = 0; i < xs.size(); ++i) {
                const SI32 d = std::max(std::abs(xs[i] - cx), std::abs(ys[i] - cy));
                within += d <= kRange ? 1 : 0;
            }
            benchmark::ClobberMemory();
        }
        return within;
    }
};

void BM_AreaHit(benchmark::State& state) {
    World world(static_cast<SI32>(state.range(0)));
    if (!world.ok) {
        state.SkipWithError("the characters were not all set up");
        return;
    }
    world.main->struck = 0;
    if (world.Attacks() != kAttacks || world.main->struck == 0) {
        state.SkipWithError("the area attacks struck nobody");
        return;
    }
    using Clock = std::chrono::steady_clock;
    double attackNs = 0, loopNs = 0;
    UI64 allocations = 0, attacks = 0;
    world.main->struck = 0;
    for (auto _ : state) {
        const UI64 before = bench::Allocations();
        auto t0 = Clock::now();
        benchmark::DoNotOptimize(world.Attacks());
        auto t1 = Clock::now();
        allocations += bench::Allocations() - before;
        benchmark::DoNotOptimize(world.Loops());
        auto t2 = Clock::now();
        attackNs += std::chrono::duration<double>(t1 - t0).count() * 1e9;
        loopNs += std::chrono::duration<double>(t2 - t1).count() * 1e9;
        attacks += kAttacks;
    }
    state.counters["attack_ns"] = attackNs / static_cast<double>(attacks);
    state.counters["loop_ns"] = loopNs / static_cast<double>(attacks);
    state.counters["loop/attack"] = attackNs > 0 ? loopNs / attackNs : 0;
    state.counters["struck/attack"] = static_cast<double>(world.main->struck) / static_cast<double>(attacks);
    state.counters["allocs/attack"] = static_cast<double>(allocations) / static_cast<double>(attacks);
    if (allocations != 0) state.SkipWithError("an attack allocated");
}
BENCHMARK(BM_AreaHit)->Arg(1000)->Arg(MAX_CHAR_NUMBER - 1)->Repetitions(BenchCount(5, 1))->Iterations(BenchCount(20, 1));

}  // namespace

BENCHMARK_MAIN();
