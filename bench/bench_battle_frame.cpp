// One battle frame's effects: Action and Draw over 1,499 smokes (kind 5, 36 frames of a loaded
// sprite, on the current map), 1,000 live bullets (gun shots of 51 to 200 points, each one that ends
// fired again in the same frame) and 500 magic objects between two characters (100 each of fire
// balls, flames, earthquakes, laser beams and meteors, every one that ends cast again in the same
// frame; the fire balls end in the frame after their cast, having fired), the draws going to a
// recording null surface. No plain form does this work, so the frame is held to a budget in the
// frame period instead: these 2,999 effects within 5 % of a 60 Hz frame (833 us). Counters: frame
// nanoseconds, frame/budget (target at most 1) and heap allocations per frame (must be 0).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NSprFile.h"
#include "NLib/ServiceArea.h"
#include "NLib/cltCommonLogic.h"
#include "bench/BenchSmoke.h"
#include "bench/BenchTables.h"
#include "bench/CountingAllocator.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/combat/cltBulletManager.h"
#include "common/combat/cltMagicManager.h"
#include "common/combat/cltMapParticles.h"
#include "common/combat/cltSmokeManager.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapManager.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltNameValueTable.h"
#include "common/records/cltPersonInfo.h"
#include "graphics/CGraphics.h"
#include "platform/ErrorSink.h"

namespace {

constexpr int kBatch = 16;
constexpr SI32 kSmokes = MAX_SMOKE_NUMBER - 1;
constexpr SI32 kBullets = 1000;
constexpr SI32 kMagicsPerType = 100;  // a client pool's objects
// Fire ball, flame, earthquake, laser beam and meteor: the kind, its type and its steps (frames per
// step 2).
struct MagicMix {
    const char* code;
    SI32 type;
    SI32 steps;
};
constexpr MagicMix kMix[] = {{"MAGIC_STAFF_FIREBALL", 1, 10},
                             {"MAGIC_MON_FLAME", 6, 40},
                             {"MAGIC_MON_EARTHQUAKE", 49, 50},
                             {"MAGIC_MON_LASERBEAM", 24, 30},
                             {"MAGIC_AXE_METEOR", 14, 40}};
constexpr SI32 kCaster = 10, kTarget = 11;  // char uniques and ids

class ClientMain : public cltCommonLogic {
public:
    ClientMain() {
        siProgramMode = PROGRAMMODE_CLIENT;
        uiServiceArea = ConstServiceArea_Korea;
    }
    // Every global image is the one loaded sprite.
    CSprFile* GetGlobalSpr(SI32) override { return image.IsLoaded() ? &image : nullptr; }
    CSprFile image;
};

// A table as the game writes it: UTF-16 (its texts are ASCII here) with CR LF line ends.
void WriteTable(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    const std::string bytes = Utf16TableBytes(text);
    std::ofstream(path, std::ios::binary) << bytes;
}

class NullRecorder : public ISprDrawRecorder {
public:
    void OnSprDraw(const sSprDrawRecord&) override { ++draws; }
    UI64 draws = 0;
};

struct Scene {
    std::filesystem::path dir;
    std::filesystem::path oldCwd = std::filesystem::current_path();
    std::unique_ptr<ClientMain> main = std::make_unique<ClientMain>();
    // the main object's, so that the magics reach them
    cltSmokeManager* smoke = nullptr;
    cltMagicManager* magic = nullptr;
    cltBulletManager* bullets = nullptr;
    cltCharManager* chars = nullptr;
    cltMapClient* map = nullptr;
    SI32 kinds[std::size(kMix)] = {};
    NullRecorder recorder;
    sDamageInfo target;

    Scene() {
        platform::SetErrorEcho(false);  // no magic data or map tables here
        char name[] = "/tmp/vardun_battle_XXXXXX";
        dir = mkdtemp(name);
        std::filesystem::create_directories(dir / "Smoke");
        std::filesystem::create_directories(dir / "Bullet");
        sSprImage spr;
        spr.width = 64;
        spr.height = 48;
        std::vector<UI8> px(64 * 48, 0);
        for (size_t i = 0; i < px.size(); ++i) px[i] = (i / 64 + i % 64) % 3 ? static_cast<UI8>(i % 200 + 1) : SPR_TRANSPARENT_RUN;
        for (int f = 0; f < 36; ++f) spr.AddFrame(px.data(), SPR_TRANSPARENT_RUN);
        const std::vector<UI8> bytes = spr.Bytes();
        std::ofstream(dir / "Smoke" / "CannonExp.Spr", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // the gun's bullet, and the fire ball's with its light, so that no shot fails to load
        for (const char* file : {"Bullet.Spr", "MagicFireBall.Spr", "MagicFireBallLight.spr"})
            std::ofstream(dir / "Bullet" / file, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        main->image.LoadFromMemory(bytes.data(), bytes.size(), PIXELFORMAT_565);
        WriteTable(dir / "data" / "kindinfo_Unique.txt", "<data>\nnumber\tname\n1\tKIND_WOLF\n");
        WriteTable(dir / "Data" / "KindInfo_Create.txt", "<data>\nkind\tcode\nKIND_WOLF\tWOLF\t0\t0\t1\n");
        std::filesystem::current_path(dir);
        CreateNameValueTable(main.get());
        CreateKindInfoSet(main.get());

        cltMapManager* maps = main->Install(MainManagerMember<cltMapManager>(), new cltMapManager(PROGRAMMODE_CLIENT, 0, nullptr));
        map = new cltMapClient(3, 0, 60, 60, 1, 90, nullptr, nullptr, nullptr);
        maps->SetMap(3, map);
        maps->SetCurrentMap(3);
        smoke = main->Install(MainManagerMember<cltSmokeManager>(), new cltSmokeManager(PROGRAMMODE_CLIENT));
        magic = main->Install(MainManagerMember<cltMagicManager>(), new cltMagicManager(PROGRAMMODE_CLIENT));
        bullets = main->Install(MainManagerMember<cltBulletManager>(), new cltBulletManager(PROGRAMMODE_CLIENT));
        chars = main->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_CLIENT));
        main->pclCharTable = chars;
        for (SI32 id : {kCaster, kTarget}) {
            cltPersonInfo person;
            person.clBI.SetKind(1);
            person.clBI.SetMapIndex(3);
            person.clBI.SetX(static_cast<SI16>(id == kCaster ? 20 : 26));
            person.clBI.SetY(static_cast<SI16>(id == kCaster ? 20 : 23));
            cltCharCommon* c = chars->GetChar(id);
            c->SetCharInfo(id, id, 0, 0, 1, map, nullptr, &person, nullptr);
            c->SetLife(100);
            c->CalcPixelPos();
        }
        for (SI32 i = 0; i < kSmokes; ++i) smoke->SetSmoke(5, (i % 40) * 20, (i / 40) * 20, map, 0, 0);
        for (size_t k = 0; k < std::size(kMix); ++k) {
            kinds[k] = magic->GetMagicKindInfo()->FindKindByCode(kMix[k].code);
            cltMagicKindRecord r = {};
            r.siStepCount = kMix[k].steps;
            r.siFramesPerStep = 2;
            r.siHitInterval = 1;
            r.siMinDamage = r.siMaxDamage = 10;
            magic->SetMagicKind(kinds[k], r);
        }
        Recast();
        target.clShort3.Set(3, 50, 50);
        for (SI32 i = 1; i <= kBullets; ++i) Fire(i);
        g_Graphics.SetDrawRecorder(&recorder);
        platform::TakeRecordedErrors();
    }
    ~Scene() {
        g_Graphics.SetDrawRecorder(nullptr);
        main.reset();
        std::filesystem::current_path(oldCwd);
        std::filesystem::remove_all(dir);
    }
    // The gun shot of slot i (63 pixels a point): 51 to 200 points by the slot, so that a few end
    // and are fired again in each frame.
    SI32 Fire(SI32 i) {
        const SI32 row = i % 40, points = 50 + i % 150;
        return bullets->SetBullet(map, 2, 0, 1, 10, 5, 5, 0, row * 20, target, 63 * points, row * 20);
    }
    // Every type of the mix back to its 100 running magics.
    void Recast() {
        for (size_t k = 0; k < std::size(kMix); ++k) {
            sMagicInfo info;
            info.Set(kinds[k], kCaster, kTarget, 0);
            for (SI32 n = magic->GetActiveCount(kMix[k].type); n < kMagicsPerType; ++n)
                if (!magic->Cast(info, 10, map, 10, 0)) break;
        }
    }
    SI32 RunningMagics() const {
        SI32 n = 0;
        for (const MagicMix& m : kMix) n += magic->GetActiveCount(m.type);
        return n;
    }
    void Frame() {
        bullets->Action();
        for (SI32 i = 1; i <= kBullets; ++i)
            if (bullets->GetSlotKind(i) == 0) Fire(i);
        smoke->Action();
        magic->Action();
        Recast();
        bullets->Draw();
        smoke->Draw();
        magic->DrawAll();
    }
};

// A 60 Hz frame's 5 %, in nanoseconds.
constexpr double kBudgetNs = 0.05 * 1e9 / 60;

// Times batches of frames on one scene, against batches of its baseline walk where it has one (else
// against the budget), and reports both per frame, their ratio and the allocations a frame made
// (there must be none).
template <class S>
void MeasureFrames(benchmark::State& state, S& scene) {
    constexpr bool kWalks = requires(S& s) { s.Walk(); };
    using Clock = std::chrono::steady_clock;
    double frameNs = 0, walkNs = 0;
    UI64 allocations = 0, frames = 0;
    for (auto _ : state) {
        const UI64 before = bench::Allocations();
        auto t0 = Clock::now();
        for (int i = 0; i < kBatch; ++i) scene.Frame();
        auto t1 = Clock::now();
        allocations += bench::Allocations() - before;
        if constexpr (kWalks)
            for (int i = 0; i < kBatch; ++i) {
                scene.Walk();
                benchmark::ClobberMemory();
            }
        auto t2 = Clock::now();
        frameNs += std::chrono::duration<double>(t1 - t0).count() * 1e9;
        walkNs += std::chrono::duration<double>(t2 - t1).count() * 1e9;
        frames += kBatch;
    }
    state.counters["frame_ns"] = frameNs / static_cast<double>(frames);
    if constexpr (kWalks) {
        state.counters["walk_ns"] = walkNs / static_cast<double>(frames);
        state.counters["walk/frame"] = frameNs > 0 ? walkNs / frameNs : 0;
    } else {
        state.counters["frame/budget"] = frameNs / static_cast<double>(frames) / kBudgetNs;
    }
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    if (allocations != 0) state.SkipWithError("a frame allocated");
}

void BM_BattleFrame(benchmark::State& state) {
    Scene scene;
    scene.Frame();
    if (scene.smoke->GetUsedCount() != kSmokes || scene.bullets->GetUsedCount() < kBullets ||
        scene.RunningMagics() != static_cast<SI32>(std::size(kMix)) * kMagicsPerType ||
        scene.recorder.draws <= static_cast<UI64>(kSmokes + kBullets)) {
        for (const MagicMix& m : kMix) fprintf(stderr, "DBG type %d %d kind\n", m.type, scene.magic->GetActiveCount(m.type));
        state.SkipWithError("the smokes, bullets and magics were not all set up and drawn");
        return;
    }
    MeasureFrames(state, scene);
}
BENCHMARK(BM_BattleFrame)->Repetitions(BenchCount(5, 1));

// The four particle fields of a 200 x 200 map, all on (half filled at once), one update and one draw
// of an 800 x 600 view each frame; against a plain loop over the same particle arrays. Counters as
// above (target at least 0.5, a guess).
struct Fields {
    static constexpr SI32 kTiles = 200;
    CSprFile sprites[4];
    std::unique_ptr<ClientMain> main = std::make_unique<ClientMain>();
    std::unique_ptr<cltMapParticleA> bubbles;
    std::unique_ptr<cltMapParticleB> flies, ice;
    std::unique_ptr<cltMapParticleD> seeds;
    NullRecorder recorder;
    UI32 now = 1000;

    Fields() {
        for (CSprFile& spr : sprites) {
            spr.Header.siXSize = 16;
            spr.Header.siYSize = 16;
            spr.Header.siFrameCount = 8;
        }
        const SI32 w = kTiles * 80, h = kTiles * 40, count = kTiles * kTiles / 20;
        bubbles = std::make_unique<cltMapParticleA>(&sprites[0], w, h, count, 1);
        flies = std::make_unique<cltMapParticleB>(&sprites[1], true, w, h, count, 2);
        ice = std::make_unique<cltMapParticleB>(&sprites[2], false, w, h, count, 3);
        const CSprFile* seedImages[4] = {&sprites[3], &sprites[3], &sprites[3], &sprites[3]};
        seeds = std::make_unique<cltMapParticleD>(seedImages, w, h, kTiles * kTiles / 30, 4);
        for (cltAmbienceField* f : All()) f->SetEnabled(true);
        g_Graphics.SetDrawRecorder(&recorder);
    }
    ~Fields() { g_Graphics.SetDrawRecorder(nullptr); }
    std::vector<cltAmbienceField*> All() { return {bubbles.get(), flies.get(), ice.get(), seeds.get()}; }
    void Frame() {
        now += 51;
        cltAmbienceField* fields[] = {bubbles.get(), flies.get(), ice.get(), seeds.get()};
        for (cltAmbienceField* f : fields) {
            f->Update(now);
            f->Draw(6000, 3000, 800, 600);
        }
    }
    void Walk() {
        const cltMapParticleField* fields[] = {bubbles.get(), flies.get(), ice.get(), seeds.get()};
        SI64 sum = 0;
        for (const cltMapParticleField* f : fields)
            for (const sMapParticle& p : f->Particles())
                if (p.siSlot >= 0) sum += p.siX + p.siY;
        benchmark::DoNotOptimize(sum);
    }
};

void BM_AmbienceFields(benchmark::State& state) {
    Fields fields;
    if (fields.bubbles->GetLiveCount() != 1000 || fields.seeds->GetLiveCount() != 666) {
        state.SkipWithError("the fields were not half filled");
        return;
    }
    MeasureFrames(state, fields);
}
BENCHMARK(BM_AmbienceFields)->Repetitions(BenchCount(5, 1));

}  // namespace

BENCHMARK_MAIN();
