// One gacha machine frame in state 1 (the outlined title, the rare entry's caption and name, six
// entry names) through the text canvas with the fonts kept between frames, against the same glyph
// runs blitted directly from glyphs fetched once. Counters: canvas/direct, the ratio (goal 1.5 or
// less), and the canvas frame's time (goal under 1 ms; both goals are guesses).
// The figures: bench_gacha_frame --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
//   --benchmark_report_aggregates_only=true (the medians' ratio).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/mall/gacha/GachaMachine.h"
#include "platform/TextCanvas.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;

std::vector<sGachaText> StateOneTexts() {
    std::vector<sGachaText> texts;
    AddOutlinedText(texts, "Gacha machine", {463, 260, 685, 297}, platform::TextRGB(255, 255, 255),
                    platform::TextRGB(50, 146, 255), true);
    const platform::TextColor dark = platform::TextRGB(3, 28, 56);
    const unsigned wrap = platform::DT_CENTER | platform::DT_VCENTER | platform::DT_WORDBREAK;
    texts.push_back({"Rare prize", {426, 338, 506, 362}, platform::TextRGB(255, 255, 255), false,
                     platform::DT_CENTER | platform::DT_VCENTER});
    texts.push_back({"Golden dragon armour", {426, 428, 504, 459}, platform::TextRGB(255, 255, 255), false, wrap});
    const int pos[6][2] = {{634, 319}, {727, 319}, {815, 319}, {634, 406}, {727, 406}, {815, 406}};
    for (const auto& p : pos)
        texts.push_back({"Silver key box", {p[0] - 17, p[1] + 48, p[0] + 58, p[1] + 80}, dark, false, wrap});
    return texts;
}

struct sSurface {
    std::vector<uint16_t> pixels = std::vector<uint16_t>(static_cast<size_t>(kWidth) * kHeight);
    platform::TextSurface View() { return {pixels.data(), kWidth, kHeight, kWidth * 2, 1}; }
};

void BM_CanvasFrame(benchmark::State& state) {
    sSurface surface;
    const std::vector<sGachaText> texts = StateOneTexts();
    for (auto _ : state) {
        platform::TextCanvas canvas(surface.View());
        DrawGachaTexts(canvas, texts, 45, 20);
        benchmark::DoNotOptimize(surface.pixels.data());
    }
}

// The baseline: each text's characters as one run from its rectangle's corner, the glyphs fetched
// once before the loop and their ink copied straight onto the surface.
void BM_DirectFrame(benchmark::State& state) {
    sSurface surface;
    const std::vector<sGachaText> texts = StateOneTexts();
    platform::FontDesc desc;
    platform::SetFontFace(desc, platform::kTextFaceGulim);
    desc.height = 12;
    auto font = platform::GetTextBackend().CreateFont(desc);
    struct sInk {
        std::vector<uint8_t> ink;
        int left, top, width, height, advance;
    };
    std::vector<std::vector<sInk>> runs;
    for (const sGachaText& t : texts) {
        std::vector<sInk> run;
        for (char ch : t.text) {
            platform::GlyphImage g;
            sInk ink{{}, 0, 0, 0, 0, font->Advance(&ch, 1)};
            if (font->Glyph(&ch, 1, 0, 0, &g)) {
                ink = {std::vector<uint8_t>(g.ink, g.ink + g.width * g.height), g.left, g.top, g.width, g.height,
                       ink.advance};
            }
            run.push_back(std::move(ink));
        }
        runs.push_back(std::move(run));
    }
    for (auto _ : state) {
        for (size_t i = 0; i < texts.size(); ++i) {
            const uint16_t pixel = platform::TextColorToPixel(texts[i].colour, 1);
            int x = 45 + texts[i].rect.left;
            const int y = 20 + texts[i].rect.top;
            for (const sInk& g : runs[i]) {
                for (int r = 0; r < g.height; ++r)
                    for (int c = 0; c < g.width; ++c)
                        if (g.ink[static_cast<size_t>(r * g.width + c)]) {
                            const int px = x + g.left + c, py = y + g.top + r;
                            if (px >= 0 && py >= 0 && px < kWidth && py < kHeight)
                                surface.pixels[static_cast<size_t>(py * kWidth + px)] = pixel;
                        }
                x += g.advance;
            }
        }
        benchmark::DoNotOptimize(surface.pixels.data());
    }
}

BENCHMARK(BM_CanvasFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DirectFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
