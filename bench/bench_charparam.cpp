// The character parameters' Calc of a fully equipped person (the own hero of the client, every worn
// position and the weapon filled, crystals in every piece), under the classic and under the rate
// rules, against a plain sum of the seven ability totals of the item manager over the same equipment
// in the same run. Counters: calc and sum nanoseconds per call, calc/sum (target 6 or less) and heap
// allocations per Calc (must be 0).
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>

#include "NLib/Managers.h"
#include "NLib/ServiceArea.h"
#include "NLib/cltCommonLogic.h"
#include "bench/BenchSmoke.h"
#include "bench/CountingAllocator.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManager.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltPersonInfo.h"
#include "platform/ErrorSink.h"

namespace {

// Two clock reads enclose 32 calls, so the cost of reading the clock is spread over them.
constexpr int kBatch = 32;

class ClientMain : public cltCommonLogic {
public:
    ClientMain() {
        siProgramMode = PROGRAMMODE_CLIENT;
        uiServiceArea = ConstServiceArea_Korea;
    }
};

// One worn piece: its position in the equipment, the unique number that ties the worn item to its
// item info, and its type. The constructor walks the table twice, first to register the infos and
// then to dress the hero.
struct Piece {
    SI32 pos, unique, type;
    // Some types pack two numbers into this value. The sword has 30 in the low 11 bits and 60
    // above them, the shoes have 15 in the low 10 bits and 6 above.
    UI32 typeValue;  // damage, armour class or ability bits of the type
};

// One item of each worn kind, each with two crystals.
constexpr Piece kPieces[] = {
    {eHelmet, 2001, ITEMTYPE_HELMET, 40},
    {eArmor, 2002, ITEMTYPE_ARMOUR, 90},
    {eWeapon1, 2003, ITEMTYPE_SWORD, 30u | (60u << 11)},
    {eNecklace, 2004, ITEMTYPE_NECK, 3},
    {eRing1, 2005, ITEMTYPE_RING, 0x123456},
    {eRing2, 2006, ITEMTYPE_RING, 0x654321},
    {eBelt, 2007, ITEMTYPE_BELT, 20},
    {eShoes, 2008, ITEMTYPE_SHOES, 15u | (6u << 10)},
    {eCloak, 2009, ITEMTYPE_MANTLE, 25},
    {eHat, 2010, ITEMTYPE_HAT, 2},
    {eDress, 2011, ITEMTYPE_DRESS, 2},
};

// main is declared first and so is destroyed last, after the hero. items and chars are plain
// pointers to managers set up on main, and the Scene does not delete them.
struct Scene {
    std::unique_ptr<ClientMain> main = std::make_unique<ClientMain>();
    cltKindInfo kind{cltKindCreateValues{}};
    cltItemManager* items = nullptr;
    cltCharManager* chars = nullptr;
    std::unique_ptr<cltCharClient> hero = std::make_unique<cltCharClient>();

    explicit Scene(bool rates) {
        platform::SetErrorEcho(false);  // the item types' names have no texts here
        main->Create();
        // The switch is set before the managers and the hero are built, so the whole scene is made
        // under one set of rules.
        main->SetCountrySwitch(Switch_HealthAddChange, rates);
        items = CreateItemManager(main.get(), nullptr);
        items->InitItemTypes();
        for (const Piece& p : kPieces) {
            cltItem item;
            item.InitUnique(p.unique);
            cltItemMakeInfo make = {};
            cltItemConditionInfo condition = {};
            condition.siLevel = 1;
            items->AddItemInfo(0, 0, "piece", p.type, 10, &make, &condition, nullptr, "", "", 1, 0, &item, 0, 0,
                               nullptr, false, 0);
            // The sword alone gets attack values of its own, as the weapon of the scene. The info
            // is looked up again by its unique number, and a missing one is passed over.
            if (cltItemInfo* info = items->GetItemInfo(p.unique); info && p.type == ITEMTYPE_SWORD) {
                info->siAttackType = 2;
                info->siAttackRange = 1;
                info->siValue11 = 1000;
                info->siValue9 = 10;
            }
        }
        chars = main->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_CLIENT));
        // The hero is entered under PLAYER_CHAR_ID, the id that PlainSum hands to the item manager
        // together with chars.
        chars->SetForeignChar(PLAYER_CHAR_ID, hero.get());
        kind.siAttackData[0] = 2;
        kind.siAttackData[2] = 5;
        kind.siAttackData[3] = 9;
        kind.siAttackData[4] = 12;
        kind.siAttackValue2 = 1200;
        kind.siAttackValue4 = 8;

        auto person = std::make_unique<cltPersonInfo>();
        person->clBI.clPerson.Set(7, "Hero");
        person->clBI.SetKind(1);
        person->clIP.clCommon.clBA.Set(80, 60, 70, 40, 50, 30, 20);
        person->clIP.clCommon.siLevel = 60;
        person->clCharSkill.clSkill[16].uiLevel = 30;
        for (const Piece& p : kPieces) {
            cltItem& item = person->clCharItem.clItem[p.pos];
            // The number must be one of those registered above, because the item's info is found
            // through it.
            item.InitUnique(p.unique);
            item.uiTypeValue = p.typeValue;
            item.uiCrystalSlotNum = 2;
            // The first crystal varies with the position: 42 + pos % 9 lies within 42 to 50, so
            // position 4 gives 46. The second crystal is the same in all pieces.
            item.clCrystal[0] = {1, 30000, 0, static_cast<UI8>(42 + p.pos % 9), 5};
            item.clCrystal[1] = {1, 30000, 0, 1, 3};
        }
        hero->SetCharInfo(PLAYER_CHAR_ID, 100, 0, 0, 1, nullptr, nullptr, person.get(), nullptr);
        // Init gets addresses inside the hero's own person info, so it must follow SetCharInfo.
        // The local person would not do, as it is freed when the constructor ends. kind is a
        // member for the same reason: its address has to outlast this call.
        hero->clParam.Init(items, &hero->GetPersonInfo()->clIP, &hero->GetPersonInfo()->clHealthInfo, &kind);
    }
    // The baseline: the seven ability totals of the same equipment for the same wearer.
    SI32 PlainSum() const {
        const cltItem* e = hero->GetPersonInfo()->clCharItem.clItem;
        const SI32 id = PLAYER_CHAR_ID;
        return items->GetTotalStr(e, 2, chars, id) + items->GetTotalDex(e, 2, chars, id) +
               items->GetTotalVit(e, 2, chars, id) + items->GetTotalMag(e, 2, chars, id) +
               items->GetTotalHnd(e, 2, chars, id) + items->GetTotalLuk(e, 2, chars, id) +
               items->GetTotalWis(e, 2, chars, id);
    }
};

void BM_CharParamCalc(benchmark::State& state) {
    const bool rates = state.range(0) != 0;
    Scene scene(rates);
    scene.hero->UpdateParam();
    // One update runs before the timing. If it did not finish, or the equipment added no strength,
    // the loop would time a calculation without the worn pieces and give a ratio that looks too
    // good.
    if (scene.hero->clParam.uiCalculated != 1 || scene.hero->clParam.clEquipBA.siStr == 0) {
        state.SkipWithError("the person was not computed with its equipment");
        return;
    }
    using Clock = std::chrono::steady_clock;
    double calcNs = 0, sumNs = 0;
    UI64 allocations = 0, calls = 0;
    for (auto _ : state) {
        const UI64 before = bench::Allocations();
        auto t0 = Clock::now();
        for (int i = 0; i < kBatch; ++i) {
            // The frame number moves before each update, so no two timed updates fall into the
            // same frame.
            ++scene.main->uiFrame;
            scene.hero->UpdateParam();
        }
        auto t1 = Clock::now();
        // The counter is read before PlainSum runs, so what is counted belongs to the updates.
        allocations += bench::Allocations() - before;
        for (int i = 0; i < kBatch; ++i) benchmark::DoNotOptimize(scene.PlainSum());
        auto t2 = Clock::now();
        calcNs += std::chrono::duration<double>(t1 - t0).count() * 1e9;
        sumNs += std::chrono::duration<double>(t2 - t1).count() * 1e9;
        calls += kBatch;
    }
    state.counters["calc_ns"] = calcNs / static_cast<double>(calls);
    state.counters["sum_ns"] = sumNs / static_cast<double>(calls);
    state.counters["calc/sum"] = sumNs > 0 ? calcNs / sumNs : 0;
    state.counters["allocs/calc"] = static_cast<double>(allocations) / static_cast<double>(calls);
    // A single allocation in the whole run turns the result into an error, even if the average per
    // call would round to nothing.
    if (allocations != 0) state.SkipWithError("Calc allocated");
}
// The argument chooses the rules: 0 runs the classic ones and 1 the rate rules. A fresh Scene is
// built for each, since the switch is read from the argument at its start.
BENCHMARK(BM_CharParamCalc)->Arg(0)->Arg(1)->ArgName("rates")->Repetitions(BenchCount(3, 1));

}  // namespace

BENCHMARK_MAIN();
