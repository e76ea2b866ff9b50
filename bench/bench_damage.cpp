// The game server's damage of a struck target: 100,000 damage computations (the life and shown
// damage that the hit application takes off, every term of the damage rules run) over fixture
// attackers and targets (a person striking a monster, a monster striking a person, with country
// switch 105 off and on in turn), against the same damage rule in plain arithmetic, in the same run:
// what the rule looks up (the powers, defences and defence rates, the weapon's element and enchant,
// the kinds' resistances and element attacks, the equipment's abilities and resistances, the
// target's limits and flags) read once into a plain record per pair, and every term of the rule
// worked out from it at each hit. The fixture first checks the two give the same damages. Counters:
// damage and plain nanoseconds per hit, damage/plain (target at most 5, a guess) and heap
// allocations per hit (must be 0).
#include <benchmark/benchmark.h>

#include <algorithm>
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

// A pair's inputs of the damage rule, looked up once.
struct PlainHit {
    SI32 power = 0, defence = 0, reduction = 0;
    SI32 rate = 0;  // the defence rate with switch 105 on
    bool attackerPerson = false, targetPerson = false, damageLimit = false, godTarget = false;
    SI32 element = -1, enchant = 0, elementAbility = 0;  // the person's weapon element (0..3)
    SI32 resist[5] = {};                                  // the target kind's
    SI32 monsterElements = 0;                             // the monster attacker's four summed
    SI32 elementAttack[4] = {}, elementResist[4] = {}, resistAbility[4] = {};
    SI32 targetSet = 0, attackerSet = 0, attackType = 0, bless = 0;
};

SI32 PlainTerm(SI32 v, SI32 resist, double factor) {
    return v + static_cast<SI32>(v * static_cast<double>(static_cast<float>(resist)) * factor);
}

// The rule's terms for these inputs (the switch of the set items off, no summons, no curses, no
// double attack, no special kinds: as the fixture's pairs).
SI32 PlainDamage(const PlainHit& h, bool rates) {
    const double kElement = static_cast<double>(-0.01f);
    const SI32 p = h.power;
    SI32 c = p;
    if (rates) {
        if (h.rate > 0) c = static_cast<SI32>(p - static_cast<SI64>(p) * h.rate / 10000);
    } else {
        const SI32 divisor = h.defence * 8 / 10 + 2 * p;
        if (p + h.defence != 0 && divisor != 0) c = p - static_cast<SI32>(1.3 * (static_cast<SI64>(p) * h.defence / divisor));
    }
    if (c < 1) c = 1;
    if (h.reduction != 0) c = std::max(c - c * h.reduction / 1000, 1);
    const SI32 rg = h.resist[4];
    if (h.attackerPerson) {
        SI32 v = h.enchant;
        if (h.element >= 0) {
            if (rates) v = v + v * h.elementAbility / 100;
            if (rates && h.element == 3) v = PlainTerm(PlainTerm(v, h.resist[2], kElement), h.resist[3], kElement);
            else v = PlainTerm(v, h.resist[h.element], kElement);
        }
        if (v < 0) v = 0;
        if (rg != 0) c = c + static_cast<SI32>(c * static_cast<double>(static_cast<float>(rg)) * -0.01);
        c = c + v;
    } else {
        c = c + h.monsterElements;
        if (rg != 0) c = c + static_cast<SI32>(c * static_cast<double>(static_cast<float>(rg)) * 0.01);
    }
    if (h.targetPerson)
        for (SI32 t = 0; t < 4; ++t) {
            SI32 d = h.elementResist[t] * h.elementAttack[t] / 100 + (h.targetSet == 1 ? h.elementAttack[t] * 40 / 100 : 0);
            if (rates) {
                if (d >= 0) c = c - (d + d * h.resistAbility[t] / 100);
            } else {
                c = c - std::max(d, 0);
            }
        }
    if (h.damageLimit) c = std::min(c, 300);
    if (h.attackerPerson) c = c + h.bless;
    if (c < 1) c = 1;
    SI32 life = c;
    if (h.godTarget) life = 0;
    if (h.attackerSet >= 5 && h.attackerSet <= 8 && (h.attackType == 20 || h.attackType == 25)) {
        life = life * 110 / 100;
        c = c * 110 / 100;
    }
    return life + c;
}

struct World {
    std::filesystem::path dir;
    std::filesystem::path oldCwd = std::filesystem::current_path();
    std::unique_ptr<ServerMain> main;
    std::vector<std::unique_ptr<cltCharServer>> persons;
    cltCharManager* chars = nullptr;
    cltBattleWorld battle;
    std::unique_ptr<cltBattleRules> rules;
    std::vector<Pair> pairs;
    std::vector<PlainHit> plain;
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
            if (!chars->TakeChar(id)) {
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
        for (const Pair& pair : pairs) plain.push_back(LookUp(pair));
        ok = true;
    }
    ~World() {
        rules.reset();
        main.reset();
        persons.clear();
        std::filesystem::current_path(oldCwd);
        std::filesystem::remove_all(dir);
    }

    PlainHit LookUp(const Pair& pair) {
        cltCharCommon& a = *chars->GetChar(pair.attacker);
        cltCharCommon& t = *chars->GetChar(pair.target);
        t.clParam.siArmour = pair.defence;
        PlainHit h;
        h.power = pair.attack.siPower;
        h.defence = pair.defence;
        h.reduction = t.clParam.siDamageReduction;
        h.rate = battle.DefenceRate(t, a, false);
        h.attackerPerson = IsPersonId(pair.attacker);
        h.targetPerson = IsPersonId(pair.target);
        h.damageLimit = t.IsAtb(ATB_DAMAGELIMIT);
        const cltCharServer* server = chars->GetCharServer(pair.target);
        h.godTarget = h.targetPerson && server && server->bGodFlag;
        if (h.attackerPerson) {
            const SI32 pos = chars->GetActiveWeaponPos(pair.attacker);
            const cltItem* weapon = pos >= 0 && pos < MAX_ITEM_PER_PERSON ? &a.GetPersonInfo()->clCharItem.clItem[pos] : nullptr;
            const SI32 element = weapon ? weapon->uiEnchantType : 0;
            h.element = element == 1 ? 0 : element == 3 ? 1 : element == 5 ? 2 : element == 7 ? 3 : -1;
            h.enchant = weapon ? GetEnchantDamage(weapon->siEnchantLevel) : 0;
            if (h.element >= 0) h.elementAbility = battle.EquipAbility(a, 51 + h.element);
            h.bless = a.clBless.GetDamageBonus(&a);
        }
        const sKindBattleValues& tk = battle.Kind(t.GetKind() > 0 ? t.GetKind() : 0);
        const sKindBattleValues& ak = battle.Kind(a.GetKind());
        for (SI32 r = 0; r < 5; ++r) h.resist[r] = tk.siResist[r];
        for (SI32 e = 0; e < 4; ++e) {
            h.monsterElements += ak.siElementAttack[e];
            h.elementAttack[e] = ak.siElementAttack[e];
            h.elementResist[e] = battle.ElementResist(t, 2 + 2 * e);
            h.resistAbility[e] = battle.EquipAbility(t, 55 + e);
        }
        h.targetSet = t.siSetItem[0];
        h.attackerSet = a.siSetItem[0];
        h.attackType = pair.attack.siAttackType;
        return h;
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
    // The baseline: the same passes over the plain records.
    SI64 Plain() {
        SI64 total = 0;
        for (SI32 half = 0; half < 2; ++half)
            for (SI32 i = 0; i < kHits / 2; ++i) {
                total += PlainDamage(plain[static_cast<size_t>(i) % plain.size()], half == 1);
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
    const SI64 damages = world.Damages();
    if (damages <= 0) {
        state.SkipWithError("the hits did no damage");
        return;
    }
    if (world.Plain() != damages) {
        state.SkipWithError("the plain rule does not give the same damages");
        return;
    }
    using Clock = std::chrono::steady_clock;
    double damageNs = 0, plainNs = 0;
    UI64 allocations = 0, hits = 0;
    for (auto _ : state) {
        const UI64 before = bench::Allocations();
        auto t0 = Clock::now();
        benchmark::DoNotOptimize(world.Damages());
        auto t1 = Clock::now();
        allocations += bench::Allocations() - before;
        benchmark::DoNotOptimize(world.Plain());
        auto t2 = Clock::now();
        damageNs += std::chrono::duration<double>(t1 - t0).count() * 1e9;
        plainNs += std::chrono::duration<double>(t2 - t1).count() * 1e9;
        hits += kHits;
    }
    state.counters["damage_ns"] = damageNs / static_cast<double>(hits);
    state.counters["plain_ns"] = plainNs / static_cast<double>(hits);
    state.counters["damage/plain"] = plainNs > 0 ? damageNs / plainNs : 0;
    state.counters["allocs/hit"] = static_cast<double>(allocations) / static_cast<double>(hits);
    if (allocations != 0) state.SkipWithError("a hit allocated");
}
BENCHMARK(BM_Damage)->Repetitions(BenchCount(3, 1))->Iterations(BenchCount(5, 1));

}  // namespace

BENCHMARK_MAIN();
