#pragma once
// Helpers of the client map tests: a main object whose global images, sounds and names a test sets,
// diamond-shaped tile pictures, a palette that tells every index apart, and a fixture with the
// memory device, the map's screen state and its hooks put back afterwards.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "NLib/NSprFile.h"
#include "common/map/MapClientServices.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltTileSetManager.h"
#include "graphics/CGraphics.h"
#include "tests/NLib/SprFixture.h"
#include "tests/common/map/MapTestSupport.h"
#include "tests/support/FakeClientCore.h"

namespace maptest {

// Program mode and edition as asked; global images, hash names and the sounds played are the test's.
class ClientMain : public testsupport::TestMainObject {
public:
    explicit ClientMain(SI32 mode, UI32 area = 0) : TestMainObject(mode, area) {}
    CSprFile* GetGlobalSpr(SI32 index) override {
        auto it = images.find(index);
        return it == images.end() ? nullptr : it->second;
    }
    SI32 PlaySoundEffect(SI32 effect, SI32 x, SI32 y) override {
        sounds.push_back({effect, x, y});
        return 1;
    }
    const SI32* FindHashValue(const char* name) const override {
        auto it = names.find(name);
        return it == names.end() ? TestMainObject::FindHashValue(name) : &it->second;
    }
    struct Sound {
        SI32 effect, x, y;
        bool operator==(const Sound&) const = default;
    };
    std::map<SI32, CSprFile*> images;
    std::map<std::string, SI32> names;
    std::vector<Sound> sounds;
};

// The pixels of an isometric 80 by 40 diamond: the tiles of a map cover the plane exactly once.
inline bool InDiamond(SI32 x, SI32 y) {
    const double dx = x + 0.5 - 40, dy = y + 0.5 - 20;
    return std::abs(dx) / 40 + std::abs(dy) / 20 < 1.0;
}

// Palette index first + k for frame k, inside the diamond (a picture of another size is filled
// whole); literal-run encoded as tile pictures are.
inline std::string DiamondSprite(SI32 frames, SI32 width = 80, SI32 height = 40, SI32 first = 1, UI32 encoding = 1) {
    testsupport::SprFixture f;
    f.width = width;
    f.height = height;
    f.encoding = encoding;
    for (SI32 k = 0; k < frames; ++k) {
        std::vector<UI8> pixels(static_cast<size_t>(width) * height, SPR_TRANSPARENT_RUN);
        for (SI32 y = 0; y < height; ++y)
            for (SI32 x = 0; x < width; ++x)
                if (width != 80 || height != 40 || InDiamond(x, y)) pixels[static_cast<size_t>(y) * width + x] = static_cast<UI8>(first + k);
        f.AddPixels(pixels);
    }
    const std::vector<UI8> b = f.Bytes();
    return std::string(b.begin(), b.end());
}

// Index i shows as pixel i * 257 + 1 (index 0 too: nothing drawn stays 0).
inline void SetTestPalette() {
    UI16 palette[256];
    for (SI32 i = 0; i < 256; ++i) palette[i] = static_cast<UI16>(i * 257 + 1);
    g_Graphics.Device().SetPalette(palette, 0);
    g_Graphics.Device().SelectPalette(0);
}
inline UI16 PaletteIndexPixel(SI32 index) { return static_cast<UI16>(index * 257 + 1); }

// A temporary game folder, a client main object, the memory device of 800 x 600 with the test
// palette, and the map's screen state, editor state and hooks reset before and after.
class ClientMapTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        UseMain(PROGRAMMODE_CLIENT);
        ASSERT_TRUE(g_Graphics.InitMemory(800, 600, PIXELFORMAT_565));
        SetTestPalette();
        Reset();
        terrain.Create(800, 600);
        MapScreen().pclTerrainSurface = &terrain;
    }
    void TearDown() override {
        Reset();
        MapTest::TearDown();
    }
    void Reset() {
        MapScreen() = sMapScreen{};
        editor = sMapEditorState{};
        cltMapClient::s_uiLastBackSoundFrame = 0;
        for (SI32 r = 0; r < MAP_FOG_ROWS; ++r) {
            SI32 run = 0, skip = -1;
            for (SI32 x = 0; x < 80; ++x)
                if (InDiamond(x, r)) {
                    if (skip < 0) skip = x;
                    ++run;
                }
            MapScreen().siFogRowSkip[r] = skip;
            MapScreen().siFogRowRun[r] = run;
        }
    }
    void UseMain(SI32 mode, UI32 area = 0) {
        main.reset();
        auto made = std::make_unique<ClientMain>(mode, area);
        client = made.get();
        main = std::move(made);
        platform::TakeRecordedErrors();
    }

    ClientMain* client = nullptr;
    CSurface16 terrain;
    testsupport::FakeClientCore core;  // the client core's answers a test sets
    sMapEditorState editor;             // what the map editor answers, once a test points core at it
};

}  // namespace maptest
