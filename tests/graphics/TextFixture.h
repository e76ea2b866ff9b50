#pragma once
// What the tests of the pre-rendered texts share: a game folder with the balloon sprites, a memory
// device with the back buffer locked, the fixed-metric text back-end, code page 949, and a client
// main object that records what it is asked to send.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "NLib/NPacket.h"
#include "graphics/CGraphics.h"
#include "graphics/GraphicsHost.h"
#include "graphics/EncBuffer.h"
#include "graphics/FontCache.h"
#include "platform/CodePage.h"
#include "platform/ErrorSink.h"
#include "platform/Random.h"
#include "platform/TextCanvas.h"
#include "tests/NLib/SprFixture.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/FakeGraphicsHost.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

namespace textfixture {

constexpr UI16 K = ENCBUFFER_KEY;
constexpr UI16 kScreen = 0xFFFF;
constexpr SI32 kMyCharUnique = 1234;

// The colour of palette index i of the tile sprites (never the key, never the screen).
inline UI16 TileColor(SI32 index) { return static_cast<UI16>(0x1000 + index); }

// frames frames of w x h; frame f is filled with palette index f + 1.
inline std::vector<UI8> TileSprite(SI32 frames, SI32 w, SI32 h) {
    testsupport::SprFixture f;
    f.version = SPR_VERSION_WITH_PALETTE;
    f.width = w;
    f.height = h;
    for (SI32 i = 0; i < 256; ++i) f.palette565[i] = f.palette555[i] = TileColor(i);
    for (SI32 i = 0; i < frames; ++i)
        EXPECT_TRUE(f.AddPixels(std::vector<UI8>(static_cast<size_t>(w) * h, static_cast<UI8>(i + 1))));
    return f.Bytes();
}

class RecordingMain : public testsupport::TestMainObject {
public:
    RecordingMain(UI32 area) : TestMainObject(PROGRAMMODE_CLIENT, area) {}
    SI32 SendMsg(cltMsg& msg) override {
        sent.emplace_back(msg.Bytes(), msg.Bytes() + msg.GetSize());
        return 1;
    }
    std::vector<std::vector<UI8>> sent;
};

class TextTest : public ::testing::Test {
protected:
    static constexpr SI32 kW = 400;
    static constexpr SI32 kH = 400;

    void SetUp() override {
        platform::SetErrorEcho(false);
        platform::InstallTextBackend(nullptr);
        g_FontCache.DeleteFonts();
        ASSERT_TRUE(g_Graphics.InitMemory(kW, kH, PIXELFORMAT_565));
        ASSERT_EQ(g_GraphicsDevice.LockBackBuffer(), 1);
        Screen().Fill(kScreen);
        // the client core's hide message: type 121 with the player's char unique
        host.sendHeadChatHide = [] {
            const UI16 unique = kMyCharUnique;
            cltMsg msg(121, sizeof unique, &unique);
            if (pclClient) pclClient->SendMsg(msg);
        };
        const char* frames[] = {"DrawChat", "DrawChat1", "DrawChat2", "DrawChat3", "DrawChat4", "DrawChat5"};
        const char* tails[] = {"Tail", "Tail1", "Tail2", "Tail3", "Tail4", "Tail5"};
        for (const char* f : frames) dir.Write(std::string("Interface/DrawChat/") + f + ".Spr", TileSprite(9, 4, 4));
        for (const char* t : tails) dir.Write(std::string("Interface/DrawChat/") + t + ".Spr", TileSprite(1, 10, 6));
        dir.Write("Interface/DrawChat/MAL.Spr", TileSprite(3, 8, 20));
    }
    void TearDown() override {
        g_FontCache.DeleteFonts();
        platform::InstallTextBackend(nullptr);
        platform::ClearGameRandScript();
        g_GraphicsDevice.Release();
        platform::TakeRecordedErrors();
    }

    CSurface16& Screen() { return *g_GraphicsDevice.GetBackBuffer(); }
    // The messages type 121 sent so far, each checked for its 7 bytes.
    size_t HidesSent(const RecordingMain& main) const {
        size_t n = 0;
        for (const auto& m : main.sent) {
            EXPECT_EQ(m.size(), 7u);
            EXPECT_EQ(GetPacketType(m.data()), 121);
            UI16 unique = 0;
            std::memcpy(&unique, m.data() + kPacketHeaderSize, 2);
            EXPECT_EQ(unique, kMyCharUnique);
            ++n;
        }
        return n;
    }

    testsupport::TempGameFolder dir;
    testsupport::FakeGraphicsHost host;
    testsupport::CodePageScope codePage{platform::CodePage::CP949};
};

// Twelve Hangul syllables: 12 x 13 = 156 pixels.
inline std::string Hangul(SI32 count) {
    std::string s;
    for (SI32 i = 0; i < count; ++i) s += "\xB0\xA1";
    return s;
}

}  // namespace textfixture
