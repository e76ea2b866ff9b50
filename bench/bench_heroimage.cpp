// Hero images. BM_HeroFrame: 100 heroes of every kind, with helmets, armours, weapons, mantles,
// horses and weapon enchant effects, composed from warm caches onto an 800 x 600 back buffer, against
// a memcpy of as many bytes as the frame's opaque pixels fill, in the same run (target: at most 3x;
// allocations per frame must be 0); blit_ns is the same frames drawn straight with the blitters, the
// composition's own share being the rest. BM_HeroColdMiss: a cache miss loading one of 500 entries of a
// .sz archive whose directory the cache indexed once, against reading the same entry with a walk of
// the directory (ReadZipEntry) and loading it.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NSprFile.h"
#include "NLib/NZipArchive.h"
#include "NLib/cltCommonLogic.h"
#include "bench/BenchSmoke.h"
#include "bench/CountingAllocator.h"
#include "common/characters/CHeroSprCache.h"
#include "common/characters/cltHeroImage.h"
#include "graphics/CGraphics.h"
#include "platform/ErrorSink.h"
#include "platform/Paths.h"
#include "tests/support/ZipWriter.h"

namespace fs = std::filesystem;

namespace {

// The fixture takes positions modulo these sizes less the 90 x 110 of a part image, so both must
// stay larger than a part.
constexpr SI32 kW = 800;
constexpr SI32 kH = 600;
constexpr SI32 kHeroes = 100;
// Three places rely on this number: the .Min tables state it, each hero part image holds five
// direction rows of that many frames, and DrawFrame wraps its frame number by it.
constexpr SI32 kFramesPerDirection = 2;
constexpr SI32 kArchiveEntries = 500;
// The index is the action number, both here and in the ActionCode.txt rows written from it, so the
// order matters. An action and its riding form lie ten apart: 4 is HITU and 14 is HITR.
const char* const kCodes[] = {"1HSU", "2HTU", "2HBU", "2HGU", "HITU", "MOVU", "WT1U", "WT2U", "DTHU", "SPCU",
                              "1HSR", "2HTR", "2HBR", "2HGR", "HITR", "MOVR", "WT1R", "WT2R"};
// Each value plus 10 must still be an index into the 18 codes, so a value above 7 would read past
// the table.
constexpr SI32 kActions[] = {0, 4, 5, 6};  // and each riding (+10)

class BenchMain : public cltCommonLogic {
public:
    // The mode is set on construction so that it already holds when the fixture calls Create and
    // CreateHeroImageObjects.
    BenchMain() { siProgramMode = PROGRAMMODE_CLIENT; }
};

// Relative paths land in the fixture's temporary folder, because the fixture makes that the
// current directory before its first write. The parent directories are made first, so callers need
// no set-up of their own.
void WriteFile(const std::string& path, const void* data, size_t size) {
    platform::MakeDirectories(fs::path(path).parent_path().string());
    platform::WriteFileAtomic(path, data, size);
}
void WriteText(const std::string& path, const std::string& text) { WriteFile(path, text.data(), text.size()); }

// A part image: frames of 90 x 110 pixels, an opaque ellipse in each, the rest transparent.
std::vector<UI8> PartImage(std::mt19937& rng, SI32 frames) {
    sSprImage img;
    img.width = 90;
    img.height = 110;
    for (SI32 f = 0; f < frames; ++f) {
        std::vector<UI8> px(static_cast<size_t>(img.width) * img.height, SPR_TRANSPARENT_RUN);
        // The radii come out as 30 to 39 and 45 to 54. Around the centre (45, 55) the largest
        // ellipse still fits in the frame, so no shape is cut off at an edge.
        const double cx = img.width / 2.0, cy = img.height / 2.0, rx = 30 + rng() % 10, ry = 45 + rng() % 10;
        for (SI32 y = 0; y < img.height; ++y)
            for (SI32 x = 0; x < img.width; ++x) {
                // The half pixel measures from the pixel's centre, which keeps the ellipse
                // symmetric in a frame of even size.
                const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
                // Opaque pixels get values 1 to 250. A number is drawn only for pixels inside the
                // ellipse, so changing the shape also shifts every later random value, including
                // the heroes' positions.
                if (dx * dx + dy * dy <= 1.0) px[static_cast<size_t>(y) * img.width + x] = static_cast<UI8>(rng() % 250 + 1);
            }
        img.AddFrame(px.data(), SPR_TRANSPARENT_RUN);
    }
    return img.Bytes();
}

// Sums the opaque pixels of every frame drawn while it is installed, and keeps the draws.
class OpaqueCounter : public ISprDrawRecorder {
public:
    void OnSprDraw(const sSprDrawRecord& r) override {
        // The record is kept before the frame data is looked up, so a draw without data is still
        // replayed. It holds a pointer to the image and not its pixels, so the cache must keep the
        // image for as long as the records are used.
        draws.push_back(r);
        const auto* spr = static_cast<const CSprFile*>(r.image);
        size_t length = 0;
        const UI8* data = spr ? spr->GetFrameData(r.frame, &length) : nullptr;
        if (!data) return;
        // The count covers the whole frame as stored, whatever the draw position. Pixels covered
        // by several layers count once for each layer, as each layer has to write them.
        NSprRowReader rows(data, length, spr->GetXSize());
        for (SI32 y = 0; y < spr->GetYSize(); ++y)
            if (!rows.NextRow([&](SI32, UI8) { ++pixels; })) break;
    }
    UI64 pixels = 0;
    std::vector<sSprDrawRecord> draws;
};

// The arguments one hero passes to Draw. They are fixed when the fixture is built, so every timed
// frame composes the same picture.
struct Hero {
    std::unique_ptr<cltHeroImage> image;
    SI16 action;
    SI8 direction;
    SI16 x;
    SI16 y;
    SI32 weaponFlags;
};

// The files both benchmarks read, and the objects that read them. The constructor enters a
// temporary folder and writes the tables, images and archive before it creates the hero image
// objects and the heroes; the destructor undoes this in reverse.
struct Fixture {
    fs::path folder;
    std::string oldFolder;
    std::unique_ptr<BenchMain> main;
    std::vector<Hero> heroes;
    std::vector<std::string> archiveNames;  // the cold-miss paths
    std::string archivePath = "CCD\\ImageData\\BIG01.sz";

    Fixture() {
        platform::SetErrorEcho(false);
        // The random suffix keeps two runs at the same time out of each other's folder.
        folder = fs::temp_directory_path() / ("vardun_bench_hero_" + std::to_string(std::random_device{}()));
        fs::create_directories(folder);
        oldFolder = platform::GetCurrentDirectory();
        platform::SetCurrentDirectory(folder.string());
        // A fixed seed gives the same images and positions on every run, so figures from different
        // runs compare the same work.
        std::mt19937 rng(29);

        // The header states the number of rows that follow, one for each code; the first is "0
        // 1HSU a 8 0 0".
        std::string actions = "ACTION CODE TABLE " + std::to_string(std::size(kCodes)) + "\nN C NAME F V5 V6\n";
        for (size_t i = 0; i < std::size(kCodes); ++i)
            actions += std::to_string(i) + " " + kCodes[i] + " a 8 0 0\n";
        WriteText("CCD/Txt/ActionCode.txt", actions);
        WriteText("CCD/Txt/Helmet.txt", "H P T 1\nN C N\nBare KOR01 1\n");
        WriteText("CCD/Txt/Weapon.txt", "W P T 2\nN C S C2 N2\nBare KOR01 0 X 0\nSword SWD01 0 X 0\n");
        WriteText("CCD/Txt/Mantle.txt", "M P T 1\nN C N\nCape MAN01 1\n");
        WriteText("CCD/Txt/Horse.txt", "H P T 1\nN C N\nBrown HRS01 1\n");
        const char* bases[] = {"TP1", "TP2", "TP3", "TP4"};
        for (SI32 a : kActions)
            for (SI32 action : {a, a + 10}) {
                const std::string code = kCodes[action];
                for (const char* base : bases) {
                    std::string min = "L K 1\nI W " + std::to_string(action) + "\nF " +
                                      std::to_string(kFramesPerDirection) + "\nV 0\nD 3\nR 5\n";
                    for (SI32 r = 0; r < 5; ++r) min += std::to_string(r) + " 7 2 1 3 5 4 6 8\n";
                    WriteText(std::string("CCD/MinData/") + base + code + ".Min", min);
                }
                // the bare part's images: every other part falls back to them
                std::vector<std::string> files = {"KOR01TORTP1" + code, "KOR01RHDTP1" + code, "KOR01LHDTP1" + code,
                                                  "KOR01ACCTP1" + code, "KOR01HRSTP1" + code};
                for (const char* base : bases) {
                    files.push_back(std::string("KOR01HED") + base + code);
                    files.push_back(std::string("KOR01TOR") + base + code);
                }
                for (const std::string& f : files) {
                    // Ten frames: five direction rows of two frames, matching the R and F lines of
                    // the .Min text.
                    const std::vector<UI8> bytes = PartImage(rng, 5 * kFramesPerDirection);
                    WriteFile("CCD/ImageData/" + f + ".Spr", bytes.data(), bytes.size());
                }
                // hits, moves and waits take the bare class's effect
                const std::vector<UI8> effect = PartImage(rng, 5 * kFramesPerDirection);
                for (const char* cls : {"SWD", "KOR"})
                    WriteFile(std::string("CCD/EnchantEffectData/EEff") + cls + "WAT01" + code + ".Spr", effect.data(),
                              effect.size());
            }

        // the cold-miss archive: 500 entries under lower-case names
        testsupport::ZipEntries entries;
        for (SI32 i = 0; i < kArchiveEntries; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, "big01n%03dtp11hsu.spr", i);
            const std::vector<UI8> bytes = PartImage(rng, 2);
            // The string is built from iterators and not from a C string, so zero bytes inside the
            // image survive.
            entries.push_back({name, std::string(bytes.begin(), bytes.end())});
            char path[64];
            // The same entry as the cache is asked for it. Number 7 is stored as
            // big01n007tp11hsu.spr and requested as CCD\ImageData\BIG01N007TP11HSU.Spr, so finding
            // it depends on a lookup that ignores case.
            std::snprintf(path, sizeof path, "CCD\\ImageData\\BIG01N%03dTP11HSU.Spr", i);
            archiveNames.push_back(path);
        }
        testsupport::WriteZip((folder / "CCD/ImageData/BIG01.sz").string(), entries);

        main = std::make_unique<BenchMain>();
        main->Create();
        CreateHeroImageObjects(main.get());

        // Different moduli mix the parts. Hero 5 gets kind 6, HEL05, DRE35 and SWD02, no mantle
        // and no horse, action 4, direction 5 and weapon flags 0x5.
        for (SI32 i = 0; i < kHeroes; ++i) {
            Hero h;
            h.image = std::make_unique<cltHeroImage>(PROGRAMMODE_CLIENT);
            char helmet[8], armour[8], weapon[8];
            std::snprintf(helmet, sizeof helmet, "HEL%02d", i % 7);
            std::snprintf(armour, sizeof armour, "DRE%02d", 30 + i % 11);
            std::snprintf(weapon, sizeof weapon, "SWD%02d", i % 3);
            h.image->SetParts(1 + i % 8, helmet, armour, weapon, i % 3 == 0 ? "MAN01" : nullptr,
                              i % 4 == 0 ? "HRS01" : nullptr);
            // Horse, action and weapon flags all follow i % 4, so every hero with a horse has
            // action 0 and every hero with weapon flags has action 4. Changing one of these moduli
            // changes which combinations are measured.
            h.action = static_cast<SI16>(kActions[i % 4]);
            h.direction = static_cast<SI8>(i % 8);
            // x runs from 0 to 709 and y from 0 to 489, which leaves the size of one part image
            // free to the right and below.
            h.x = static_cast<SI16>(rng() % (kW - 90));
            h.y = static_cast<SI16>(rng() % (kH - 110));
            h.weaponFlags = i % 4 == 1 ? 0x5 : 0;
            heroes.push_back(std::move(h));
        }
        platform::TakeRecordedErrors();
    }
    ~Fixture() {
        // The heroes go before the main object they were created under, and the current directory
        // moves out of the folder before it is deleted, as some systems refuse to remove a
        // directory in use.
        heroes.clear();
        main.reset();
        platform::SetCurrentDirectory(oldFolder);
        fs::remove_all(folder);
    }

    void DrawFrame(SI16 frame) {
        for (Hero& h : heroes)
            h.image->Draw(h.action, h.direction, static_cast<SI16>(frame % kFramesPerDirection), h.x, h.y,
                          h.weaponFlags, 0, 0, 0, 0, 0, 0, 0, 0);
    }
};

std::unique_ptr<Fixture> g_fixture;
// Builds the fixture on first use, so either benchmark can run alone through a filter, and later
// repetitions reuse the files and warm caches.
Fixture& Shared() {
    if (!g_fixture) g_fixture = std::make_unique<Fixture>();
    return *g_fixture;
}

void BM_HeroFrame(benchmark::State& state) {
    if (!g_Graphics.InitMemory(kW, kH, PIXELFORMAT_565) || g_GraphicsDevice.LockBackBuffer() != 1) {
        state.SkipWithError("no memory device");
        return;
    }
    Fixture& fx = Shared();
    // warm the caches, then count the frame's opaque pixels
    for (SI16 f = 0; f < kFramesPerDirection; ++f) fx.DrawFrame(f);
    // Taken after the warm-up and compared again at the end: any file read in between means the
    // timed frames were not warm.
    const UI32 reads = MainManager<CHeroSprCache>(fx.main)->GetReadCount();
    OpaqueCounter counter;
    // The recorder is installed for a single frame. Its vector grows as it records, so leaving it
    // in place would add allocations to the timed frames.
    g_Graphics.SetDrawRecorder(&counter);
    fx.DrawFrame(0);
    g_Graphics.SetDrawRecorder(nullptr);
    // A 565 pixel takes two bytes, so 100,000 opaque pixels give a copy of 200,000 bytes.
    const size_t bytes = static_cast<size_t>(counter.pixels) * 2;
    // Both buffers are filled here, so their first page accesses happen before the timing starts.
    std::vector<UI8> source(bytes, 0x5A), target(bytes);

    using Clock = std::chrono::steady_clock;
    double frameNs = 0, copyNs = 0, blitNs = 0;
    UI64 allocations = 0, frames = 0;
    for (auto _ : state) {
        // The counter is read before the first clock reading and again after the second, so
        // neither read counts towards the frame time.
        const UI64 before = bench::Allocations();
        auto t0 = Clock::now();
        fx.DrawFrame(0);
        auto t1 = Clock::now();
        allocations += bench::Allocations() - before;
        std::memcpy(target.data(), source.data(), bytes);
        // Makes the compiler treat the copied bytes as used, so it cannot drop the memcpy.
        benchmark::ClobberMemory();
        auto t2 = Clock::now();
        // the same frames blitted straight, for the share of the blitters
        for (const sSprDrawRecord& r : counter.draws) {
            const auto* spr = static_cast<const CSprFile*>(r.image);
            if (r.call == eSprDraw::Screen) g_Graphics.PutSprScreen(spr, r.x, r.y, r.frame, r.mirror);
            else g_Graphics.PutSpr(spr, r.x, r.y, r.frame, r.mirror);
        }
        auto t3 = Clock::now();
        frameNs += std::chrono::duration<double>(t1 - t0).count() * 1e9;
        copyNs += std::chrono::duration<double>(t2 - t1).count() * 1e9;
        blitNs += std::chrono::duration<double>(t3 - t2).count() * 1e9;
        ++frames;
    }
    benchmark::DoNotOptimize(target.data());
    state.counters["frame_ns"] = frameNs / static_cast<double>(frames);
    state.counters["memcpy_ns"] = copyNs / static_cast<double>(frames);
    state.counters["frame/memcpy"] = copyNs > 0 ? frameNs / copyNs : 0;
    state.counters["blit_ns"] = blitNs / static_cast<double>(frames);
    state.counters["frame/blit"] = blitNs > 0 ? frameNs / blitNs : 0;
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["opaque_px"] = static_cast<double>(counter.pixels);
    state.counters["images"] = MainManager<CHeroSprCache>(fx.main)->GetIndexSize();
    // Tests the total and not the average, so a single allocation in any iteration fails the run.
    if (allocations != 0) state.SkipWithError("composing the frame allocated");
    if (MainManager<CHeroSprCache>(fx.main)->GetReadCount() != reads) state.SkipWithError("a warm frame read a file");
    g_GraphicsDevice.Release();
}
BENCHMARK(BM_HeroFrame)->Repetitions(BenchCount(3, 1));

void BM_HeroColdMiss(benchmark::State& state) {
    Fixture& fx = Shared();
    // A cache of its own, new for each repetition, so nothing that the hero frames loaded can turn
    // a miss into a hit.
    CHeroSprCache cache;
    char path[HEROSPR_PATH_SIZE];
    std::snprintf(path, sizeof path, "%s", fx.archiveNames[0].c_str());
    // This first load pays for the indexing outside the timed loop, which then measures single
    // entries only.
    if (!cache.DrawNormal(5, path, 0, 0, 0)) {  // indexes the archive's directory
        state.SkipWithError("no archive entry");
        return;
    }
    double missNs = 0, walkNs = 0;
    UI64 misses = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        // give the last image back, then miss on the next name
        fx.main->uiFrame += HEROSPR_EXPIRE_FRAMES + 1;
        // The frame counter has just moved past the expiry span, so the image of the previous pass
        // is released. In the first pass that is entry 0 from the indexing call, which makes its
        // second request a real miss.
        cache.ExpireUnused();
        // The names wrap around: 2000 iterations go through the 500 entries four times, and each
        // entry has expired long before its turn comes again.
        const std::string& name = fx.archiveNames[misses % kArchiveEntries];
        std::snprintf(path, sizeof path, "%s", name.c_str());
        auto t0 = Clock::now();
        CSprFile* spr = cache.DrawNormal(5, path, 0, 0, 0);
        auto t1 = Clock::now();
        NZipBuffer bytes;
        CSprFile plain;
        // The offset 14 skips "CCD\ImageData\" and leaves the bare entry name, so it must change
        // together with the folder in archiveNames. The image is loaded only if the read
        // succeeded.
        const bool read = ReadZipEntry(fx.archivePath.c_str(), name.c_str() + 14, bytes) &&
                          g_Graphics.LoadSprFromMemory(bytes.pData.get(), bytes.size, &plain);
        auto t2 = Clock::now();
        if (!spr || !read) {
            state.SkipWithError("an entry did not load");
            break;
        }
        missNs += std::chrono::duration<double>(t1 - t0).count() * 1e9;
        walkNs += std::chrono::duration<double>(t2 - t1).count() * 1e9;
        ++misses;
    }
    // If the very first entry fails there is nothing to average, and the divisions below would
    // divide by zero.
    if (misses == 0) return;
    state.counters["miss_ns"] = missNs / static_cast<double>(misses);
    state.counters["walk_ns"] = walkNs / static_cast<double>(misses);
    state.counters["miss/walk"] = walkNs > 0 ? missNs / walkNs : 0;
}
BENCHMARK(BM_HeroColdMiss)->Iterations(BenchCount(2000, 50))->Repetitions(BenchCount(3, 1));

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Resetting here, and not at static destruction, removes the temporary folder and restores the
    // current directory while the other global objects still exist.
    g_fixture.reset();
    benchmark::Shutdown();
    return 0;
}
