/*
 * Checks two users of sprite files by writing small fixture files into a temporary game folder and
 * loading them from there. Each test sets up the shared global graphics in memory first and
 * releases it at the end. One looks up marks by number across several files; the other draws an
 * animation frame by frame and reads back single pixels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/CGraphics.h"
#include "graphics/cltPCRoomIntro.h"
#include "graphics/cltVillageMark.h"
#include "tests/NLib/SprFixture.h"
#include "tests/support/GameFolder.h"

using testsupport::SprFixture;
using testsupport::TempGameFolder;

namespace {

// Each frame is one row high with every pixel at index 1, so a single palette entry decides its
// colour.
SprFixture Frames(SI32 count, SI32 width = 1) {
    SprFixture f;
    f.version = 1;
    f.width = width;
    f.height = 1;
    for (SI32 i = 0; i < count; ++i) f.frames.push_back(std::vector<UI8>(width, 1));
    return f;
}

}  // namespace

TEST(VillageMark, MarksMapOntoTheFramesOfThreeFiles) {
    TempGameFolder dir;
    ASSERT_TRUE(g_Graphics.InitMemory(16, 16, PIXELFORMAT_565));
    dir.Write("GImg/VillageMark01.Spr", Frames(255).Bytes());
    // Written in lower case while the expected name has mixed case, so the lookup must not depend
    // on case.
    dir.Write("GImg/villagemark02.spr", Frames(255).Bytes());
    dir.Write("GImg/VillageMark03.Spr", Frames(95).Bytes());
    cltVillageMark marks;
    marks.Load();
    EXPECT_EQ(marks.GetMarkCount(), 607);

    struct Case {
        SI32 mark, file, frame;
    };
    // The pairs follow mark - 1 divided by 256: 607 gives 606 = 2 * 256 + 94, so file 3, frame 94.
    const Case cases[] = {{1, 1, 0}, {256, 1, 255}, {257, 2, 0}, {512, 2, 255}, {513, 3, 0}, {607, 3, 94}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mark);
        CSprFile* spr = nullptr;
        SI32 frame = -1;
        const char* name = marks.GetMarkSpr(c.mark, &spr, &frame);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(std::string(name), "GImg\\VillageMark0" + std::to_string(c.file) + ".Spr");
        EXPECT_EQ(frame, c.frame);
        EXPECT_TRUE(spr && spr->IsLoaded());
    }
    for (SI32 mark : {0, -5, 608}) {
        // A non-null dummy, never dereferenced, shows that a failed lookup itself sets the pointer
        // to null.
        CSprFile* spr = reinterpret_cast<CSprFile*>(1);
        EXPECT_EQ(marks.GetMarkSpr(mark, &spr, nullptr), nullptr);
        EXPECT_EQ(spr, nullptr);
    }

    marks.Release();
    EXPECT_EQ(marks.GetMarkCount(), 0);
    // An unreadable third file must not cost the marks of the first two.
    dir.Write("GImg/VillageMark03.Spr", "too short");
    marks.Load();
    EXPECT_EQ(marks.GetMarkCount(), 512);
    g_GraphicsDevice.Release();
}

TEST(PCRoomIntro, FadesInHoldsAndFadesOut) {
    TempGameFolder dir;
    ASSERT_TRUE(g_Graphics.InitMemory(40, 140, PIXELFORMAT_565));
    ASSERT_EQ(g_GraphicsDevice.LockBackBuffer(), 1);
    SprFixture f = Frames(1, 4);
    f.version = SPR_VERSION_WITH_PALETTE;
    f.palette565[1] = 0xFFFF;
    dir.Write("GImg/PCRoomIntro.spr", f.Bytes());
    CSurface16& screen = *g_GraphicsDevice.GetBackBuffer();

    cltPCRoomIntro intro;
    intro.Draw(0, 0, 40);  // not started: nothing
    // Where the picture would be: x = (40 - 4) / 2 = 18, y = 100.
    EXPECT_EQ(screen.GetPixel(18, 100), 0);
    intro.Start();
    std::vector<UI16> drawn;  // the pixel at the picture's left edge after each frame
    // The bound of 220 ends the loop even if the intro never stops.
    for (int frame = 1; frame <= 220 && intro.IsOn(); ++frame) {
        screen.Fill(0);
        intro.Draw(2, 10, 30);  // x = 2 + (30 - 4) / 2 = 15, y = 110
        drawn.push_back(screen.GetPixel(15, 110));
        ASSERT_EQ(screen.GetPixel(14, 110), 0);
    }
    auto level = [&](SI32 k) { return g_GraphicsDevice.ScaleLevel(0xFFFF, k); };
    ASSERT_EQ(drawn.size(), 216u);  // stops on frame 216
    EXPECT_EQ(drawn[0], level(1));
    EXPECT_EQ(drawn[8], level(12));
    EXPECT_EQ(drawn[9], level(13));  // full on the tenth frame
    EXPECT_EQ(drawn[199], level(13));
    EXPECT_EQ(drawn[200], level(12));  // frame 201 starts the fade
    EXPECT_EQ(drawn[212], level(1));
    EXPECT_EQ(drawn[214], level(0));  // frame 215: drawn for the last time, at level 0
    EXPECT_FALSE(intro.IsOn());       // and frame 216 stops it
    g_GraphicsDevice.Release();
}
