#pragma once
// What the drawing tests of the interface share: a game folder for the interface sprites, a memory
// device with its back buffer locked and filled with one screen colour, and a text back-end whose
// glyphs spell their own byte, so that a test reads back what was rendered and where.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "graphics/CGraphics.h"
#include "graphics/SurfaceText.h"
#include "interface/InterfaceDraw.h"
#include "platform/TextCanvas.h"
#include "tests/NLib/SprFixture.h"
#include "tests/interface/InterfaceFixture.h"
#include "tests/support/GameFolder.h"
#include "tests/support/RecordingGraphics.h"

namespace interfacetest {

constexpr UI16 kScreen = 0xFFFF;

// The colour of palette index i of the fixture sprites (never the key, never the screen).
inline UI16 TileColor(SI32 index) { return static_cast<UI16>(0x1000 + index); }

// frames frames of w x h; frame f is filled with palette index f + 1, except the pixels listed as
// transparent (x, y pairs, in every frame).
inline std::vector<UI8> TileSheet(SI32 frames, SI32 w, SI32 h, const std::vector<std::pair<int, int>>& holes = {}) {
    testsupport::SprFixture f;
    f.version = SPR_VERSION_WITH_PALETTE;
    f.width = w;
    f.height = h;
    for (SI32 i = 0; i < 256; ++i) f.palette565[i] = f.palette555[i] = TileColor(i);
    for (SI32 i = 0; i < frames; ++i) {
        std::vector<UI8> pixels(static_cast<size_t>(w) * h, static_cast<UI8>(i + 1));
        for (auto [x, y] : holes) pixels[static_cast<size_t>(y) * w + x] = SPR_TRANSPARENT_RUN;
        EXPECT_TRUE(f.AddPixels(pixels));
    }
    return f.Bytes();
}

// ---- A font that writes its bytes ----
// Every character advances 7 pixels (13 for a double-byte one) in a cell of 13. Its ink is one
// column at the pen: a marker pixel at the top of the cell, then the character's first byte, bit k
// on row k + 1.
constexpr int kCodeAdvance = 7;
constexpr int kCodeCell = 13;

class CodeFont : public platform::TextFont {
public:
    explicit CodeFont(const platform::FontDesc& desc) : TextFont(desc) {}
    int Ascent() const override { return 10; }
    int CellHeight() const override { return kCodeCell; }
    int Advance(const char*, int bytes) override { return bytes == 2 ? 13 : kCodeAdvance; }
    bool Glyph(const char* ch, int, int, int, platform::GlyphImage* out) override {
        const auto code = static_cast<unsigned char>(ch[0]);
        m_ink[0] = 1;
        for (int k = 0; k < 8; ++k) m_ink[k + 1] = (code >> k) & 1;
        *out = platform::GlyphImage{m_ink, 0, 0, 1, 9};
        return true;
    }
    const char* FaceOf(const char*, int) override { return "Code"; }

private:
    uint8_t m_ink[9] = {};
};

class CodeBackend : public platform::TextBackend {
public:
    const char* Name() const override { return "code"; }
    std::unique_ptr<platform::TextFont> CreateFont(const platform::FontDesc& desc) override {
        fonts.push_back(desc);
        return std::make_unique<CodeFont>(desc);
    }
    bool CanOpenFontFile(const std::string&) override { return false; }
    std::vector<platform::FontDesc>& fonts;
    explicit CodeBackend(std::vector<platform::FontDesc>& made) : fonts(made) {}
};

// One character read back from a surface: where its marker stands, its byte and its ink.
struct ReadChar {
    int x;
    char code;
    UI16 ink;
};

// The characters whose markers lie on row y between x0 and x1 (exclusive), left to right; a marker
// is a pixel of neither the background nor the other given colour.
inline std::vector<ReadChar> ReadLine(const CSurface16& s, int y, int x0, int x1, UI16 background) {
    std::vector<ReadChar> out;
    for (int x = x0; x < x1 && x < s.GetWidth(); ++x) {
        const UI16 ink = s.GetPixel(x, y);
        if (ink == background) continue;
        unsigned code = 0;
        for (int k = 0; k < 8; ++k)
            if (s.GetPixel(x, y + 1 + k) == ink) code |= 1u << k;
        out.push_back({x, static_cast<char>(code), ink});
    }
    return out;
}
// The same for the characters of one ink colour only (over lines and boxes of other colours).
inline std::vector<ReadChar> ReadInk(const CSurface16& s, int y, int x0, int x1, UI16 ink) {
    std::vector<ReadChar> out;
    for (int x = x0; x < x1 && x < s.GetWidth(); ++x) {
        if (s.GetPixel(x, y) != ink) continue;
        unsigned code = 0;
        for (int k = 0; k < 8; ++k)
            if (s.GetPixel(x, y + 1 + k) == ink) code |= 1u << k;
        out.push_back({x, static_cast<char>(code), ink});
    }
    return out;
}
inline std::string TextOf(const std::vector<ReadChar>& chars) {
    std::string s;
    for (const ReadChar& c : chars) s += c.code;
    return s;
}

// The device format of a colour as the game gives it.
inline UI16 Pixel565(UI32 rgb) { return platform::TextColorToPixel(rgb, 1); }

class DrawTest : public InterfaceTest {
protected:
    static constexpr SI32 kW = 900;
    static constexpr SI32 kH = 700;

    void SetUp() override {
        InterfaceTest::SetUp();
        ASSERT_TRUE(g_Graphics.InitMemory(kW, kH, PIXELFORMAT_565));
        ASSERT_EQ(g_GraphicsDevice.LockBackBuffer(), 1);
        Screen().Fill(kScreen);
        platform::InstallTextBackend(std::make_unique<CodeBackend>(fontsMade));
    }
    void TearDown() override {
        InterfaceTest::TearDown();
        platform::InstallTextBackend(nullptr);
        g_GraphicsDevice.Release();
    }

    using InterfaceTest::Mouse;
    // A mouse message handed to a control directly, at a point of its dialog.
    bool Mouse(CControllerObj& c, UI32 message, SI16 x, SI16 y, uintptr_t wParam = 0) {
        intptr_t lParam = 0;
        return c.MouseProc(message, x, y, &wParam, &lParam);
    }
    // The event lines of the log, in order.
    std::vector<std::string> Events() {
        std::vector<std::string> out;
        for (const std::string& l : Log())
            if (l.find(" event ") != std::string::npos) out.push_back(l);
        return out;
    }

    CSurface16& Screen() { return *g_GraphicsDevice.GetBackBuffer(); }
    // The frame of the fixture sheet at a screen pixel, -1 for the screen colour, -2 for anything else.
    int FrameAt(int x, int y) {
        const UI16 p = Screen().GetPixel(x, y);
        if (p == kScreen) return -1;
        const int f = static_cast<int>(p) - 0x1001;
        return f >= 0 && f < 64 ? f : -2;
    }
    // Frames of a row of the screen as digits ('.' the screen, '?' anything else).
    std::string Frames(int y, int x0, int x1) {
        std::string s;
        for (int x = x0; x < x1; ++x) {
            const int f = FrameAt(x, y);
            s += f == -1 ? '.' : f == -2 ? '?' : static_cast<char>('0' + f);
        }
        return s;
    }
    // A run-length image drawn alone onto a surface of the screen colour.
    std::unique_ptr<CSurface16> Unpack(const CInterfaceImage& image, SI32 w, SI32 h) {
        auto s = std::make_unique<CSurface16>(w, h);
        s->Fill(kScreen);
        CSurfaceDrawScope scope(g_Graphics, s.get());
        image.Draw(0, 0, w, h);
        return s;
    }

    testsupport::TempGameFolder dir;
    std::vector<platform::FontDesc> fontsMade;
};

}  // namespace interfacetest
