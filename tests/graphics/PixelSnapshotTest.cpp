// Kept pixels: a list of draws made inside a snapshot must leave the screen exactly as drawing the
// same calls plainly does, whether the kept pixels are pasted, the list is drawn again, or a call
// that cannot be written down forces it out early; and pasting must happen only when nothing the
// draws read has changed.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include "graphics/CGraphics.h"
#include "graphics/EncBuffer.h"
#include "graphics/PixelSnapshot.h"
#include "tests/graphics/SpriteReference.h"

namespace {

constexpr SI32 kW = 64, kH = 48;

spritetest::Grid RandomGrid(std::mt19937& rng, int w, int h) {
    spritetest::Grid g{w, h, std::vector<int>(static_cast<size_t>(w) * h)};
    for (int& v : g.index) v = rng() % 3 == 0 ? spritetest::kClear : static_cast<int>(rng() % 250);
    return g;
}

// What a panel draws; the knobs are what the cases change between frames.
struct sPanel {
    CSprFile own, slotted;  // a sprite with its own palette, one through slot 0
    std::vector<UI8> raw;   // frame bytes handed to the device directly (no loaded sprite)
    std::vector<UI16> enc;  // a run-length image
    SI32 encLength = 0;
    SI32 level = 9;
    SI32 x = 10;
    std::function<void()> middle;  // run between the draws
};

class PixelSnapshot : public ::testing::Test {
public:  // the cases below change the fixture through a reference
    void SetUp() override {
        ASSERT_TRUE(g_Graphics.InitMemory(kW, kH, PIXELFORMAT_565));
        std::vector<UI16> pal(256);
        for (int i = 0; i < 256; ++i) pal[i] = static_cast<UI16>(i * 0x3B1u + 7);
        g_GraphicsDevice.SetPalette(pal.data(), 0);
        std::mt19937 rng(205);
        Load(spritetest::Fixture(RandomGrid(rng, 12, 9), false), m_panel.own);
        m_slottedGrid = RandomGrid(rng, 10, 7);
        Load(spritetest::Fixture(m_slottedGrid, true, 1), m_panel.slotted);
        m_panel.raw = spritetest::Fixture(RandomGrid(rng, 8, 6), false, 1).frames[0];
        // the run-length image: a patterned block with holes, encoded from an off-screen surface
        std::unique_ptr<CSurface16> surface;
        ASSERT_EQ(g_GraphicsDevice.CreateOffScreen(surface, 14, 8, false, 0), 1);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 14; ++x) surface->SetPixel(x, y, (x + y) % 4 ? static_cast<UI16>(rng()) : 0x7111);
        m_panel.enc.resize(EncBufferCapacity(14, 8) / 2);
        g_GraphicsDevice.LockSurface(surface.get());
        g_GraphicsDevice.MakeEncBuffer(m_panel.enc.data(), m_panel.enc.size() * 2, 14, 8, 0x7111, &m_panel.encLength);
        ASSERT_GT(m_panel.encLength, 0);
        m_scene.resize(static_cast<size_t>(kW) * kH);
        for (UI16& p : m_scene) p = static_cast<UI16>(rng());
        ASSERT_EQ(g_GraphicsDevice.LockBackBuffer(), 1);
    }
    void TearDown() override {
        g_Graphics.FreeSpr(&m_panel.own);
        g_Graphics.FreeSpr(&m_panel.slotted);
        g_GraphicsDevice.Release();
    }
    static void Load(const testsupport::SprFixture& f, CSprFile& spr) {
        auto bytes = f.Bytes();
        ASSERT_TRUE(g_Graphics.LoadSprFromMemory(bytes.data(), bytes.size(), &spr));
    }

    // Every kind of call the device writes down, some cut by the surface's edge.
    void Draw() {
        sPanel& p = m_panel;
        g_Graphics.PutSpr(&p.own, p.x, 4, 0, false);
        g_Graphics.PutSprAlpha(&p.slotted, p.x + 6, 8, p.level, 0, true);
        g_Graphics.PutSprScreen(&p.own, -5, 30, 0, false);
        g_Graphics.PutSprColorTable(&p.own, 50, 40, 1, 0, false);
        if (p.middle) p.middle();
        g_GraphicsDevice.PutImageBlendClip(20, 20, p.raw.data(), p.raw.size(), 8, 6, 7);
        g_GraphicsDevice.PutImageShade(30, 2, p.raw.data(), p.raw.size(), 8, 6);
        g_Graphics.PutEncBuffer(p.x + 20, 12, 14, 8, p.enc.data(), static_cast<size_t>(p.encLength), 0x7111);
        g_Graphics.PutEncBufferAlpha(55, 1, 14, 8, p.enc.data(), static_cast<size_t>(p.encLength), p.level, 0x7111);
        g_GraphicsDevice.FillBox(2, 40, 12, 44, 0x1234);
        g_GraphicsDevice.DrawLine(0, 47, 30, 36, 0xF00F);
    }
    void PutScene() {
        CSurface16& s = *g_GraphicsDevice.GetBackBuffer();
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) s.SetPixel(x, y, m_scene[static_cast<size_t>(y) * kW + x]);
    }
    std::vector<UI16> Screen() {
        CSurface16& s = *g_GraphicsDevice.GetBackBuffer();
        std::vector<UI16> out;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) out.push_back(s.GetPixel(x, y));
        return out;
    }
    // One frame drawn plainly and through the snapshot over the same scene: the screens must agree.
    // Returns whether the snapshot pasted.
    bool Frame() {
        PutScene();
        if (!m_resetPalette.empty()) g_GraphicsDevice.SetPalette(m_resetPalette.data(), 0);
        Draw();
        g_GraphicsDevice.SetDrawSuppress(0);
        const std::vector<UI16> plain = Screen();
        PutScene();
        if (!m_resetPalette.empty()) g_GraphicsDevice.SetPalette(m_resetPalette.data(), 0);
        const UI32 hits = m_snapshot.Hits();
        g_GraphicsDevice.BeginSnapshot(&m_snapshot);
        Draw();
        g_GraphicsDevice.EndSnapshot();
        g_GraphicsDevice.SetDrawSuppress(0);
        EXPECT_EQ(Screen(), plain);
        return m_snapshot.Hits() != hits;
    }

    sPanel m_panel;
    std::vector<UI16> m_scene;
    spritetest::Grid m_slottedGrid;
    std::vector<UI16> m_resetPalette;  // written to slot 0 before each pass when set
    CPixelSnapshot m_snapshot;
};

void RewriteSlot0() {
    std::vector<UI16> pal(256, 0x5555);
    g_GraphicsDevice.SetPalette(pal.data(), 0);
}

TEST_F(PixelSnapshot, PastesOnlyWhatDrawingAgainWouldGive) {
    struct sCase {
        const char* name;
        std::function<void(PixelSnapshot&)> change;
        bool pasted;
        bool kept;
    };
    const sCase cases[] = {
        {"nothing changed", [](PixelSnapshot&) {}, true, true},
        {"the scene under a translucent draw", [](PixelSnapshot& t) { t.m_scene[8 * kW + 17] ^= 0x0841; }, false, true},
        {"the scene under an opaque fill", [](PixelSnapshot& t) { t.m_scene[42 * kW + 5] ^= 1; }, false, true},
        {"the scene outside every draw", [](PixelSnapshot& t) { t.m_scene[5] ^= 0xFFFF; }, true, true},
        {"a level", [](PixelSnapshot& t) { t.m_panel.level = 5; }, false, true},
        {"a place", [](PixelSnapshot& t) { t.m_panel.x = 11; }, false, true},
        {"the run-length image in place", [](PixelSnapshot& t) { t.m_panel.enc[3] ^= 0x0101; }, false, true},
        {"the raw frame bytes in place", [](PixelSnapshot& t) { t.m_panel.raw[1] ^= 3; }, false, true},
        {"palette slot 0 rewritten", [](PixelSnapshot&) { RewriteSlot0(); }, false, true},
        {"the clip rectangle", [](PixelSnapshot&) { g_GraphicsDevice.SetClipArea(0, 0, 40, 30); }, false, true},
        {"a sprite loaded anew", [](PixelSnapshot& t) {
             std::mt19937 rng(7);
             g_Graphics.FreeSpr(&t.m_panel.own);
             Load(spritetest::Fixture(RandomGrid(rng, 12, 9), false), t.m_panel.own);
         },
         false, true},
        {"the tables rebuilt", [](PixelSnapshot&) { g_GraphicsDevice.BuildBlendTables(); }, false, true},
        // calls that cannot be written down in the middle: the list so far is drawn first
        {"a palette rewritten mid-draw",
         [](PixelSnapshot& t) {
             t.m_resetPalette.assign(256, 0x0F0F);
             t.m_panel.middle = [] {
                 std::vector<UI16> pal(256, 0x2222);
                 g_GraphicsDevice.SetPalette(pal.data(), 0);
             };
         },
         false, false},
        {"a turned sprite mid-draw",
         [](PixelSnapshot& t) { t.m_panel.middle = [&t] { g_Graphics.PutSprScaled(&t.m_panel.own, 30, 20, 0, false, 30, 1); }; },
         false, false},
        // the draws written down before it still show
        {"drawing suppressed to the end", [](PixelSnapshot& t) { t.m_panel.middle = [] { g_GraphicsDevice.SetDrawSuppress(1); }; },
         false, true},
        {"a drawn sprite freed and loaded again mid-draw",
         [](PixelSnapshot& t) {
             t.m_panel.middle = [&t] {
                 g_Graphics.FreeSpr(&t.m_panel.slotted);  // the same pixels under a new load
                 Load(spritetest::Fixture(t.m_slottedGrid, true, 1), t.m_panel.slotted);
             };
         },
         false, false},
    };
    EXPECT_FALSE(Frame());
    EXPECT_TRUE(Frame());
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.change(*this);
        EXPECT_EQ(Frame(), c.pasted);
        EXPECT_EQ(m_snapshot.IsKept(), c.kept);
        m_panel.middle = nullptr;
        m_resetPalette.clear();
        g_GraphicsDevice.SetDrawSuppress(0);
        g_GraphicsDevice.SetClipArea(0, 0, kW - 1, kH - 1);
        Frame();
        EXPECT_TRUE(Frame()) << "kept again once unchanged";
    }
}

// A caller's equal key pastes without the draws being made; the screen, the tables, the palettes
// and the clip the kept draw started from must still be as they were.
TEST_F(PixelSnapshot, AnEqualKeyPastesOnlyOverWhatTheKeptDrawSaw) {
    const std::vector<UI8> key{1, 2, 3};
    auto keyed = [&](const std::vector<UI8>& k) {
        PutScene();
        Draw();
        const std::vector<UI16> plain = Screen();
        PutScene();
        m_snapshot.Key() = k;
        const bool pasted = g_GraphicsDevice.PasteKept(&m_snapshot);
        if (!pasted) {
            g_GraphicsDevice.BeginSnapshot(&m_snapshot);
            Draw();
            g_GraphicsDevice.EndSnapshot();
            m_snapshot.KeepKey();
        }
        EXPECT_EQ(Screen(), plain);
        return pasted;
    };
    struct sCase {
        const char* name;
        std::function<void(PixelSnapshot&)> change;
        std::vector<UI8> key;
        bool pasted;
    };
    const sCase cases[] = {
        {"nothing changed", [](PixelSnapshot&) {}, key, true},
        {"another key", [](PixelSnapshot&) {}, {1, 2, 4}, false},
        {"the scene under a translucent draw", [](PixelSnapshot& t) { t.m_scene[8 * kW + 17] ^= 0x0841; }, key, false},
        {"palette slot 0 rewritten", [](PixelSnapshot&) { RewriteSlot0(); }, key, false},
        {"the clip rectangle", [](PixelSnapshot&) { g_GraphicsDevice.SetClipArea(0, 0, 40, 30); }, key, false},
        {"the tables rebuilt", [](PixelSnapshot&) { g_GraphicsDevice.BuildBlendTables(); }, key, false},
    };
    EXPECT_FALSE(keyed(key));
    EXPECT_TRUE(keyed(key));
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.change(*this);
        const UI32 keyHits = m_snapshot.KeyHits();
        EXPECT_EQ(keyed(c.key), c.pasted);
        EXPECT_EQ(m_snapshot.KeyHits() - keyHits, c.pasted ? 1u : 0u);
        g_GraphicsDevice.SetClipArea(0, 0, kW - 1, kH - 1);
        keyed(key);
        EXPECT_TRUE(keyed(key)) << "pasted again once unchanged";
    }
    g_GraphicsDevice.SetDrawSuppress(1);
    EXPECT_FALSE(g_GraphicsDevice.PasteKept(&m_snapshot)) << "nothing is drawn while drawing is suppressed";
    g_GraphicsDevice.SetDrawSuppress(0);
}

}  // namespace
