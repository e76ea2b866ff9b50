// One full frame of the client into a 1,120 x 800 back buffer (screen mode 2, windowed): the base
// surface copied whole, 120 run-only sprite frames (64..128 x 96..128, half of them mirrored), 30
// more at level 8, 60 name tags (120 x 16 run-length images at level 14), six dialog images
// (300 x 200) and a chat-view image (400 x 120), everything unclipped, the texts rendered once
// before timing, from a fixed seed; against a plain memcpy of the back buffer's 1,792,000 bytes in
// the same run. Counters: frame and memcpy nanoseconds, frame/memcpy (target at most 20) and heap
// allocations per frame (must be 0). Each run builds its scene anew, so its sprites are new to the
// decoded-frame store, which must make room for them from the frames of the runs before.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "NLib/NSprFile.h"
#include "bench/BenchErrors.h"
#include "bench/BenchSmoke.h"
#include "bench/CountingAllocator.h"
#include "graphics/CGraphics.h"
#include "graphics/EncBuffer.h"
#include "graphics/SurfaceText.h"
#include "platform/TextCanvas.h"
#include "platform/TextFreeType.h"

namespace {

constexpr SI32 kW = 1120;
constexpr SI32 kH = 800;

// `spr` is borrowed from Scene::sprites. That vector holds unique_ptrs, so its growth moves the
// owners but not the sprites pointed to.
struct Placed {
    const CSprFile* spr;
    SI32 x;
    SI32 y;
    bool mirror;
};
// `words` stays at its full capacity; `length` is the used part as the encoder reported it, and is
// what the drawing calls are given.
struct Image {
    std::vector<UI16> words;
    SI32 length = 0;
    SI32 w = 0;
    SI32 h = 0;
    SI32 x = 0;
    SI32 y = 0;
};

// A figure: an ellipse of opaque pixels in a frame of w x h, the rest transparent.
std::unique_ptr<CSprFile> Figure(std::mt19937& rng, SI32 w, SI32 h) {
    sSprImage img;
    img.width = w;
    img.height = h;
    std::vector<UI8> px(static_cast<size_t>(w) * h, SPR_TRANSPARENT_RUN);
    const double cx = w / 2.0, cy = h / 2.0;
    for (SI32 y = 0; y < h; ++y)
        for (SI32 x = 0; x < w; ++x) {
            // Distances are taken from pixel centres and scaled so that the ellipse's edge lies at
            // 1. In a 64 x 96 frame, pixel (0, 48) gives about 0.97 and is opaque, while the
            // corner (0, 0) gives about 1.95 and stays transparent.
            const double dx = (x + 0.5 - cx) / cx, dy = (y + 0.5 - cy) / cy;
            // The generator advances only for opaque pixels, so a change to the shape shifts all
            // random sizes and positions that follow.
            if (dx * dx + dy * dy <= 1.0) px[static_cast<size_t>(y) * w + x] = static_cast<UI8>(rng() % 250 + 1);
        }
    img.AddFrame(px.data(), SPR_TRANSPARENT_RUN);
    const std::vector<UI8> bytes = img.Bytes();
    auto spr = std::make_unique<CSprFile>();
    g_Graphics.LoadSprFromMemory(bytes.data(), bytes.size(), spr.get());
    return spr;
}

// Encodes the top-left w x h of an off-screen surface drawn by `draw`.
template <class Draw>
Image Encode(SI32 w, SI32 h, Draw draw) {
    // The surface starts as solid key colour, so what `draw` leaves untouched is encoded as
    // transparent. The canvas ends with its block, before the pixels are read.
    CSurface16 surface(w, h);
    surface.Fill(ENCBUFFER_KEY);
    {
        platform::TextCanvas canvas(TextSurfaceOf(surface));
        draw(canvas);
    }
    Image image;
    image.w = w;
    image.h = h;
    // The capacity is in bytes and the vector in 16-bit words, hence the halving here and the
    // doubling in the call below.
    image.words.resize(EncBufferCapacity(w, h) / 2);
    // MakeEncBuffer takes no surface argument; this scope makes `surface` the one it reads, until
    // the function returns.
    CSurfaceDrawScope scope(g_Graphics, &surface);
    g_GraphicsDevice.MakeEncBuffer(image.words.data(), image.words.size() * 2, w, h, ENCBUFFER_KEY, &image.length);
    return image;
}

// Everything a frame needs, prepared up front so that Draw only copies and blends. The graphics
// device must be initialised before construction, since the sprites are loaded and the images
// encoded through it.
struct Scene {
    CSurface16 base{kW, kH};
    std::vector<std::unique_ptr<CSprFile>> sprites;
    std::vector<Placed> plain, translucent;
    std::vector<Image> tags, dialogs;
    Image chat;
    std::unique_ptr<platform::TextFont> font;

    Scene() {
        // One generator with a fixed seed serves figures, sprite positions and tag positions in
        // turn, so adding or reordering a draw changes the rest of the scene.
        std::mt19937 rng(40);
        for (SI32 y = 0; y < kH; ++y)
            for (SI32 x = 0; x < kW; ++x) base.SetPixel(x, y, static_cast<UI16>((x * 7 + y * 13) & 0xFFFF));
        auto place = [&](std::vector<Placed>& out, SI32 count) {
            for (SI32 i = 0; i < count; ++i) {
                const SI32 w = 64 + static_cast<SI32>(rng() % 65), h = 96 + static_cast<SI32>(rng() % 33);
                sprites.push_back(Figure(rng, w, h));
                // The remainders keep sprites wholly inside the buffer: at width 128, x is at most
                // 991 and the last column 1119. Braced initialisers are evaluated left to right,
                // so x takes its random number before y.
                out.push_back({sprites.back().get(), static_cast<SI32>(rng() % (kW - w)),
                               static_cast<SI32>(rng() % (kH - h)), i % 2 == 1});
            }
        };
        place(plain, 120);
        place(translucent, 30);

        platform::InstallTextBackend(std::make_unique<platform::FreeTypeText>());
        platform::FontDesc desc;
        desc.height = 13;
        platform::SetFontFace(desc, platform::kTextFaceTahoma);
        font = platform::GetTextBackend().CreateFont(desc);
        // If the FreeType backend yields no font, the backend is reset and the font is requested
        // again from whatever GetTextBackend then returns. The font has to come from the backend
        // that draws with it.
        if (!font) {
            platform::InstallTextBackend(nullptr);
            font = platform::GetTextBackend().CreateFont(desc);
        }
        for (SI32 i = 0; i < 60; ++i) {
            // 37 and 1000 share no factor, so the 60 numbers are distinct; i = 28 gives 1036 %
            // 1000 = 36.
            const std::string name = "Wanderer" + std::to_string(i * 37 % 1000);
            Image tag = Encode(120, 16, [&](platform::TextCanvas& c) {
                c.SelectFont(font.get());
                c.SetBkMode(platform::BK_TRANSPARENT);
                c.SetTextColor(platform::TextRGB(68, 68, 68));
                // The bits of `o` pick the left edge (-1 or 1) and the top (0 or 2), giving four
                // dark copies around the light text at (0, 1). The light text comes last so that
                // it covers them.
                for (int o = 0; o < 4; ++o) {
                    platform::TextRect r{(o & 1) ? 1 : -1, (o & 2) ? 2 : 0, 120, 16};
                    c.DrawText(name.c_str(), -1, &r, platform::DT_CENTER);
                }
                c.SetTextColor(platform::TextRGB(252, 253, 251));
                platform::TextRect r{0, 1, 120, 16};
                c.DrawText(name.c_str(), -1, &r, platform::DT_CENTER);
            });
            tag.x = static_cast<SI32>(rng() % (kW - 120));
            tag.y = static_cast<SI32>(rng() % (kH - 16));
            tags.push_back(std::move(tag));
        }
        for (SI32 i = 0; i < 6; ++i) {
            Image dialog = Encode(300, 200, [&](platform::TextCanvas& c) {
                c.SelectFont(font.get());
                c.SetPen(platform::TextRGB(200, 180, 120));
                c.SetBrush(platform::TextRGB(40, 36, 30));
                c.RoundRect(0, 0, 300, 200, 16, 16);
                c.SetBkMode(platform::BK_TRANSPARENT);
                c.SetTextColor(platform::TextRGB(230, 230, 230));
                platform::TextRect r{12, 12, 288, 188};
                c.DrawText("The merchant's wares are laid out on the table: swords, spears, bows and the "
                           "potions of the season, each with its price in gold.",
                           -1, &r, platform::DT_WORDBREAK);
            });
            // Three columns and two rows: the last dialog (i = 5) is at (740, 380) and ends at
            // (1040, 580), within the buffer.
            dialog.x = 20 + (i % 3) * 360;
            dialog.y = 60 + (i / 3) * 320;
            dialogs.push_back(std::move(dialog));
        }
        chat = Encode(400, 120, [&](platform::TextCanvas& c) {
            c.SelectFont(font.get());
            c.SetBkMode(platform::BK_TRANSPARENT);
            c.SetTextColor(platform::TextRGB(255, 255, 200));
            // The eighth line starts at 2 + 7 * 14 = 100, inside the image's 120 rows.
            for (int line = 0; line < 8; ++line)
                c.TextOut(4, 2 + line * 14, ("[Village] Arlen: meet at the north gate " + std::to_string(line)).c_str(), -1);
        });
        chat.x = 80;
        chat.y = kH - 40 - 120;
    }

    // Paints back to front. The base overwrites the entire buffer first, so nothing accumulates
    // from one frame to the next and the blended layers meet the same pixels each time.
    void Draw() {
        CSurface16& back = *g_GraphicsDevice.GetBackBuffer();
        // One copy for the whole picture relies on both surfaces being kW x kH, 16 bits per pixel,
        // with no padding between rows.
        std::memcpy(back.GetPixels(), base.GetPixels(), static_cast<size_t>(kW) * kH * 2);
        for (const Placed& p : plain) g_Graphics.PutSpr(p.spr, p.x, p.y, 0, p.mirror);
        for (const Placed& p : translucent) g_Graphics.PutSprAlpha(p.spr, p.x, p.y, 8, 0, p.mirror);
        for (const Image& t : tags)
            g_Graphics.PutEncBufferAlpha(t.x, t.y, t.w, t.h, t.words.data(), static_cast<size_t>(t.length), 14,
                                         ENCBUFFER_KEY);
        for (const Image& d : dialogs)
            g_Graphics.PutEncBuffer(d.x, d.y, d.w, d.h, d.words.data(), static_cast<size_t>(d.length), ENCBUFFER_KEY);
        g_Graphics.PutEncBuffer(chat.x, chat.y, chat.w, chat.h, chat.words.data(), static_cast<size_t>(chat.length),
                                ENCBUFFER_KEY);
    }
};

void BM_Frame(benchmark::State& state) {
    if (bench::FailedBefore(state, "BM_Frame")) return;
    if (!g_Graphics.InitMemory(kW, kH, PIXELFORMAT_565) || g_GraphicsDevice.LockBackBuffer() != 1) {
        state.SkipWithError("no memory device");
        return;
    }
    // Built only after the device is ready, because the constructor already loads and encodes
    // through it.
    auto scene = std::make_unique<Scene>();
    std::vector<UI8> target(static_cast<size_t>(kW) * kH * 2);
    const UI8* source = reinterpret_cast<const UI8*>(scene->base.GetPixels());
    if (!g_GraphicsDevice.GetBackBuffer()) {
        state.SkipWithError("no back buffer");
        return;
    }
    // This pass takes the first-use work, such as decoding sprites new to the store, out of the
    // timed and counted frames.
    scene->Draw();  // once before timing

    using Clock = std::chrono::steady_clock;
    double frameNs = 0, copyNs = 0;
    UI64 allocations = 0, frames = 0;
    for (auto _ : state) {
        const UI64 before = bench::Allocations();
        auto t0 = Clock::now();
        scene->Draw();
        auto t1 = Clock::now();
        allocations += bench::Allocations() - before;
        // The copy runs right after the frame in the same iteration, so both figures come from the
        // same machine conditions. ClobberMemory makes the compiler treat the written bytes as
        // read; otherwise it could drop the copy.
        std::memcpy(target.data(), source, target.size());
        benchmark::ClobberMemory();
        auto t2 = Clock::now();
        frameNs += std::chrono::duration<double>(t1 - t0).count() * 1e9;
        copyNs += std::chrono::duration<double>(t2 - t1).count() * 1e9;
        ++frames;
    }
    benchmark::DoNotOptimize(target.data());
    state.counters["frame_ns"] = frameNs / static_cast<double>(frames);
    state.counters["memcpy_ns"] = copyNs / static_cast<double>(frames);
    // A ratio of totals over the same number of frames, so no division by `frames` is needed.
    state.counters["frame/memcpy"] = copyNs > 0 ? frameNs / copyNs : 0;
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    // Tests the integer total, not the average, so even one allocation in a long run is reported.
    if (allocations != 0) bench::Fail(state, "BM_Frame", "drawing the frame allocated");
    // The order matters: the scene owns a font made by the text backend and sprites loaded through
    // the graphics object, so it goes first, then the backend, then the device.
    scene.reset();
    platform::InstallTextBackend(nullptr);
    g_GraphicsDevice.Release();
}
BENCHMARK(BM_Frame)->Repetitions(BenchCount(3, 1));

}  // namespace

BENCHMARK_MAIN();
