/*
 * Checks two ways of keeping sprites in memory, and two small sprite holders beside them.
 * CGlobalImage has numbered slots with names and tries to load a slot's file once, while CSprCache
 * finds sprites by file name, has a fixed number of nodes and frees those left unused for long
 * enough. The tests write tiny sprite files to a temporary game folder, ask for them, then rewrite
 * a file or move a fake clock to see whether an answer comes from memory or from disk.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "graphics/CGraphics.h"
#include "graphics/FixedSprites.h"
#include "graphics/GlobalImages.h"
#include "graphics/SprCache.h"
#include "platform/Clock.h"
#include "platform/ErrorSink.h"
#include "tests/NLib/SprFixture.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

using testsupport::TempGameFolder;

namespace {

// The width is the one thing that varies, so a test can write 2 and later 5 to the same path and
// tell from GetXSize which contents it got.
std::vector<uint8_t> Sprite(SI32 width = 2) {
    testsupport::SprFixture f;
    f.version = 1;
    f.width = width;
    f.height = 1;
    f.frames = {std::vector<UI8>(size_t(width), 3)};
    return f.Bytes();
}

// Taking the errors also empties the record, so each call returns just what was reported since the
// last one.
std::vector<std::string> Reports() {
    std::vector<std::string> out;
    for (auto& r : platform::TakeRecordedErrors()) out.push_back(r.caption + "|" + r.text);
    return out;
}

class ImageCaches : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        ASSERT_TRUE(g_Graphics.InitMemory(16, 16, PIXELFORMAT_565));
        platform::TakeRecordedErrors();
    }
    void TearDown() override {
        g_GraphicsDevice.Release();
        // The fake clock is not owned by the fixture; left set, it would hold time still for the
        // next test.
        platform::ClearFakeClock();
        platform::TakeRecordedErrors();
    }
    TempGameFolder dir;
};

}  // namespace

TEST_F(ImageCaches, GlobalSlotsAndTheirNames) {
    testsupport::TestMainObject main(PROGRAMMODE_CLIENT, ConstServiceArea_Korea);
    {
        // The block ends this object before the switch and the service area change; the second
        // object is built after the change and shows the other names.
        CGlobalImage images;
        EXPECT_EQ(images.GetImage(90), nullptr);
        EXPECT_EQ(images.GetImage(-1), nullptr);
        EXPECT_EQ(images.GetImage(302), nullptr);
        for (SI32 slot = 213; slot <= 235; ++slot) EXPECT_EQ(images.GetImage(slot), nullptr) << slot;
        EXPECT_EQ(images.GetImage(295), nullptr);
        EXPECT_EQ(images.GetImage(296), nullptr);
        EXPECT_STREQ(images.GetFileName(61), "GImg\\Naesi.SPR");
        EXPECT_STREQ(images.GetFileName(0), "GImg\\CShadow.spr");
        EXPECT_STREQ(images.GetFileName(38), "Gimg\\School3.Spr");
        EXPECT_STREQ(images.GetFileName(294), "GImg\\PVP_WLD.SPR ");
        EXPECT_NE(images.GetFileName(73), nullptr);
        std::set<SI32> unnamed;
        for (SI32 slot = 0; slot < GLOBALIMAGE_SLOTS; ++slot)
            if (!images.GetFileName(slot)) unnamed.insert(slot);
        // Slots 213 to 235 are 23, 295 and 296 make 25, and 90 makes 26.
        EXPECT_EQ(unnamed.size(), 26u);  // 90 and the 25 damage-digit slots
    }
    EXPECT_TRUE(Reports().empty());

    main.SetCountrySwitch(Switch_NewHitEffect, true);
    main.uiServiceArea = ConstServiceArea_English;
    CGlobalImage images;
    EXPECT_STREQ(images.GetFileName(213), "GImg\\DamagePC_0.SPR");
    EXPECT_STREQ(images.GetFileName(296), "GImg\\DamageNPC_Dodge.SPR");
    EXPECT_STREQ(images.GetFileName(61), "GImg\\NaesiE.SPR");
    EXPECT_EQ(images.GetFileName(90), nullptr);
}

TEST_F(ImageCaches, GlobalImageLoadsOnceAndKeepsAFailedLoadEmpty) {
    testsupport::TestMainObject main(PROGRAMMODE_CLIENT, ConstServiceArea_Korea);
    dir.Write("GImg/PVP_count.SPR", Sprite());
    dir.Write("GImg/POISON.SPR", Sprite());
    CGlobalImage images;
    CSprFile* missing = images.GetImage(0);
    // A failed load still gives a non-null object, so a caller has to ask IsLoaded before relying
    // on its contents.
    ASSERT_NE(missing, nullptr);
    EXPECT_FALSE(missing->IsLoaded());
    dir.Write("GImg/CShadow.spr", Sprite());
    EXPECT_EQ(images.GetImage(0), missing);  // no second attempt
    EXPECT_FALSE(missing->IsLoaded());

    // slot 284's name ends in a blank
    ASSERT_NE(images.GetImage(284), nullptr);
    // The file was written without that blank, so this holds only if the blank is dropped when the
    // file is opened.
    EXPECT_TRUE(images.GetImage(284)->IsLoaded());
    CSprFile* poison = images.GetImage(1);
    EXPECT_TRUE(poison->IsLoaded());
    EXPECT_EQ(images.GetImage(1), poison);
}

TEST_F(ImageCaches, GlobalNamesAreRegisteredOnceAndBounded) {
    testsupport::TestMainObject main(PROGRAMMODE_CLIENT, ConstServiceArea_Korea);
    CGlobalImage images;
    // Slot 5 already has a name from construction. The first name stays, and the report carries
    // the slot and the refused name.
    images.SetFileName(5, "GImg\\Other.spr");
    EXPECT_STREQ(images.GetFileName(5), "GImg\\HelpPannel.spr");
    EXPECT_EQ(Reports(), std::vector<std::string>{"fdsf38jf|Fd3f:5 GImg\\Other.spr"});

    // The limit counts the terminating zero: 255 characters need 256 bytes, the number reported,
    // while 254 are accepted. Slot 90 serves because it starts unnamed, and the refusal must leave
    // it so for the next call to succeed.
    const std::string longest(254, 'a'), tooLong(255, 'b');
    images.SetFileName(90, tooLong.c_str());
    EXPECT_EQ(images.GetFileName(90), nullptr);
    EXPECT_EQ(Reports(), std::vector<std::string>{"vcv3fd|v3fsd:256"});
    images.SetFileName(90, longest.c_str());
    EXPECT_EQ(images.GetFileName(90), longest);
    EXPECT_TRUE(Reports().empty());
}

TEST(GlobalImage, BuffFrames) {
    // Several kinds give kind - 1, such as 4 to 3, but others break the pattern, and 21 and 28
    // share frame 23. Kinds outside the table give 0, which is also the frame of kind 1.
    const std::pair<SI32, SI32> cases[] = {{1, 0},  {4, 3},  {13, 12}, {14, 14}, {18, 3}, {19, 18}, {20, 22},
                                           {21, 23}, {28, 23}, {29, 30}, {31, 33}, {32, 32}, {30, 0},
                                           {0, 0},  {33, 0}, {-1, 0},  {1000, 0}};
    for (auto [kind, frame] : cases) EXPECT_EQ(CGlobalImage::GetBufImageFrame(kind), frame) << kind;
}

TEST_F(ImageCaches, SpriteCacheHoldsAtMost256) {
    platform::SetFakeClock(1000);
    // One file more than there are nodes, so the last request fails for want of a node, not of a
    // file.
    for (int i = 0; i <= SPRCACHE_NODES; ++i) dir.Write("ui/s" + std::to_string(i) + ".spr", Sprite());
    CSprCache cache;
    std::vector<CSprFile*> held;
    for (int i = 0; i < SPRCACHE_NODES; ++i) {
        held.push_back(cache.GetSpr(("ui/s" + std::to_string(i) + ".spr").c_str()));
        ASSERT_NE(held.back(), nullptr) << i;
        // The steps spread the last uses from 1000 for s0 to 26500 for s255. At the 257th request,
        // at 26600, the oldest is just 25.6 s old.
        platform::AdvanceFakeClock(100);
    }
    EXPECT_EQ(cache.GetSpr("ui/s256.spr"), nullptr);  // the 257th within 121 s
    EXPECT_EQ(cache.GetLoadedCount(), SPRCACHE_NODES);
    EXPECT_EQ(cache.GetFreeCount(), 0);

    platform::AdvanceFakeClock(60000);
    EXPECT_EQ(cache.GetSpr("ui/s3.spr"), held[3]);  // held ones still answer
    // The request above renewed s3 at 86600, so at 147600 it is 61 s old and stays. The youngest
    // of the others, s255, is 121.1 s old and goes.
    platform::AdvanceFakeClock(61000);
    cache.DropStale();
    EXPECT_EQ(cache.GetLoadedCount(), 1);  // only s3, asked for again
    ASSERT_NE(cache.GetSpr("ui/s256.spr"), nullptr);
}

TEST_F(ImageCaches, SpriteCacheDropsAtWholeSeconds) {
    platform::SetFakeClock(5000);
    dir.Write("ui/a.spr", Sprite(2));
    CSprCache cache;
    CSprFile* a = cache.GetSpr("ui/a.spr");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetXSize(), 2);
    dir.Write("ui/a.spr", Sprite(5));

    // Age is counted in whole seconds: 120900 ms is 120 and stays, 121000 ms is 121 and goes.
    // Width 2 shows that the sprite in memory answers although the file now holds 5.
    platform::AdvanceFakeClock(120900);  // 120.9 s: kept
    cache.DropStale();
    EXPECT_EQ(cache.GetLoadedCount(), 1);
    EXPECT_EQ(cache.GetSpr("ui/a.spr")->GetXSize(), 2);  // also renews its last use

    platform::AdvanceFakeClock(121000);  // 121 s after that use: dropped
    cache.DropStale();
    EXPECT_EQ(cache.GetLoadedCount(), 0);
    EXPECT_EQ(cache.GetFreeCount(), SPRCACHE_NODES);
    CSprFile* again = cache.GetSpr("ui/a.spr");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetXSize(), 5);  // loaded from the file again
}

TEST_F(ImageCaches, SpriteCacheRefusesEmptyNamesAndRetriesFailedLoads) {
    CSprCache cache;
    EXPECT_EQ(cache.GetSpr(""), nullptr);
    EXPECT_EQ(cache.GetSpr(nullptr), nullptr);
    // A failed load must not use up a node or be remembered, unlike in CGlobalImage: once the file
    // exists, the same name loads.
    EXPECT_EQ(cache.GetSpr("ui/late.spr"), nullptr);
    EXPECT_EQ(cache.GetLoadedCount(), 0);
    EXPECT_EQ(cache.GetFreeCount(), SPRCACHE_NODES);
    dir.Write("ui/late.spr", Sprite());
    CSprFile* late = cache.GetSpr("ui/late.spr");
    ASSERT_NE(late, nullptr);
    EXPECT_TRUE(late->IsLoaded());
    // names are compared as bytes
    EXPECT_EQ(cache.GetSpr("UI/late.spr") == late, false);
}

TEST_F(ImageCaches, DurabilityBlinkAndTheSilentDraws) {
    dir.Write("Interface/Durability/Weapon.spr", Sprite());
    dir.Write("Logo/Logo.Spr", Sprite());
    CDurabilityDisplay durability(80, 100);
    EXPECT_FALSE(durability.GetSpr(0).IsLoaded());
    EXPECT_TRUE(durability.GetSpr(1).IsLoaded());

    durability.Step();  // nothing selected: nothing moves
    EXPECT_EQ(durability.GetBlinkCounter(), 0);
    durability.SetPart(3, false);
    EXPECT_TRUE(durability.IsPart(3));
    std::vector<bool> shown;
    // The counter runs to 20 and the 21st step returns it to 0, a cycle of 21 steps. Steps 1 to 10
    // show, 11 to 20 hide, and 21 and 22 show again.
    for (int i = 1; i <= 22; ++i) {
        durability.Step();
        shown.push_back(durability.IsBlinkVisible());
        if (i == 20) {
            EXPECT_EQ(durability.GetBlinkCounter(), 20);
        } else if (i == 21) {
            EXPECT_EQ(durability.GetBlinkCounter(), 0);
        }
    }
    for (int i = 1; i <= 22; ++i) EXPECT_EQ(shown[i - 1], i <= 10 || i >= 21) << i;
    durability.SetPart(3, true);  // keeps blinking where it was
    EXPECT_EQ(durability.GetBlinkCounter(), 1);
    // Passing false restarts the counter and hides the blink at once. The counter was also 0 at
    // step 21, yet shown there, so visibility does not follow from the counter alone.
    durability.SetPart(3, false);
    EXPECT_EQ(durability.GetBlinkCounter(), 0);
    EXPECT_FALSE(durability.IsBlinkVisible());

    CLogoSprite logo;
    EXPECT_TRUE(logo.Load());
    ASSERT_EQ(g_GraphicsDevice.LockBackBuffer(), 1);
    CSurface16& screen = *g_GraphicsDevice.GetBackBuffer();
    // A grey fill, so that even black pixels drawn by either call would make the comparison fail.
    screen.Fill(0x4208);
    logo.Draw(&screen);
    durability.Draw(&screen, 80, 100);
    CSurface16 same(16, 16);
    same.Fill(0x4208);
    EXPECT_TRUE(screen.SamePixels(same));
}
