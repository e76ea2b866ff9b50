// The hero image cache: loading from the part archives and loose files, the bare-part fallback,
// reuse when every entry is busy, expiry and damaged images.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/characters/CHeroSprCache.h"
#include "graphics/CGraphics.h"
#include "platform/ErrorSink.h"
#include "tests/common/characters/HeroImageFixture.h"
#include "tests/NLib/SprFixture.h"
#include "tests/support/GameFolder.h"
#include "tests/support/RecordingGraphics.h"
#include "tests/support/TestMainObject.h"

namespace {

using namespace herotest;

// A writable path buffer, as the composer hands the cache.
struct Path {
    // snprintf cuts a text that is too long and always ends it with a zero, so the buffer holds a
    // valid string in any case.
    explicit Path(const std::string& text) { std::snprintf(buffer, sizeof buffer, "%s", text.c_str()); }
    char buffer[HEROSPR_PATH_SIZE];
    // Hands out the buffer itself, not a copy, so a path that the cache rewrites during a draw can
    // be read back from "buffer" afterwards.
    operator char*() { return buffer; }
};

class HeroSprCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        // The main object is made before the cache and, being declared earlier, is also destroyed
        // after it. The tests set its uiFrame to move the cache's clock.
        main = std::make_unique<testsupport::TestMainObject>(PROGRAMMODE_CLIENT);
        cache = std::make_unique<CHeroSprCache>();
    }
    void TearDown() override { platform::TakeRecordedErrors(); }

    // The colour of the first pixel of frame 0 (the fixture's sprites are of one colour).
    static SI32 ColourOf(const CSprFile* spr) {
        size_t length = 0;
        const UI8* data = spr ? spr->GetFrameData(0, &length) : nullptr;
        return data && length ? data[0] : -1;
    }

    testsupport::TempGameFolder dir;
    std::unique_ptr<testsupport::TestMainObject> main;
    std::unique_ptr<CHeroSprCache> cache;
    testsupport::RecordingGraphics rec;
};

TEST_F(HeroSprCacheTest, TheFirstDrawReadsTheFileAndLaterDrawsReadNothing) {
    WriteSprite(dir, "CCD\\ImageData\\KOR01HEDTP11HSU.Spr", 20, 3);
    Path path("CCD\\ImageData\\KOR01HEDTP11HSU.Spr");
    EXPECT_EQ(cache->GetFreeCount(), HEROSPR_CACHE_ENTRIES);
    main->uiFrame = 7;
    // The arguments are the action, the path, x, y and the frame of the image. Each of the four
    // calls here uses values one higher than the last, so the records can be checked by their
    // position.
    CSprFile* first = cache->DrawNormal(0, path, 10, 20, 2);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache->GetReadCount(), 1u);
    EXPECT_EQ(ColourOf(first), 3);
    main->uiFrame = 8;
    EXPECT_EQ(cache->DrawMirror(0, path, 11, 21, 3), first);
    EXPECT_EQ(cache->DrawScreen(0, path, 12, 22, 4), first);
    EXPECT_EQ(cache->DrawScreenMirror(0, path, 13, 23, 5), first);
    EXPECT_EQ(cache->GetReadCount(), 1u);
    EXPECT_EQ(cache->GetUsedCount(), 1);
    EXPECT_EQ(cache->GetIndexSize(), 1);
    CHeroSprEntry* entry = cache->Find(path);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(&entry->m_SprObj, first);
    // The entry was loaded in frame 7 and drawn again in frame 8, so the last use follows every
    // draw, not just the load.
    EXPECT_EQ(entry->uiLastUse, 8u);
    EXPECT_STREQ(entry->szLoadedPath, "CCD\\ImageData\\KOR01HEDTP11HSU.Spr");
    const auto& r = rec.Records();
    ASSERT_EQ(r.size(), 4u);
    const eSprDraw calls[] = {eSprDraw::Spr, eSprDraw::Spr, eSprDraw::Screen, eSprDraw::Screen};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(r[i].call, calls[i]);
        // The second and fourth calls are the mirrored ones. They are recorded as the same kind of
        // call as their plain partners, with only the flag set.
        EXPECT_EQ(r[i].mirror, i % 2 == 1);
        EXPECT_EQ(r[i].frame, static_cast<SI32>(i) + 2);
        EXPECT_EQ(r[i].x, 10 + static_cast<SI32>(i));
        EXPECT_EQ(r[i].image, first);
    }
    // no path, or an empty one, takes no entry
    EXPECT_EQ(cache->DrawNormal(0, nullptr, 0, 0, 0), nullptr);
    Path empty("");
    EXPECT_EQ(cache->DrawNormal(0, empty, 0, 0, 0), nullptr);
    EXPECT_EQ(cache->Find(nullptr), nullptr);
    // Still the one entry from the first draw, so neither the null nor the empty path used one up.
    EXPECT_EQ(cache->GetUsedCount(), 1);
}

TEST_F(HeroSprCacheTest, ArchivesWithLowerCaseEntriesComeBeforeLooseFiles) {
    // The archive carries the first five characters of the image names. Its entries differ from
    // the requested paths in case, so they are found only if case is ignored.
    ASSERT_TRUE(WriteArchive(dir, "DRE36",
                             {{"dre36tortp11hsu.spr", SpriteBytes(20, 5)}, {"Dre36TorTp2HitU.Spr", SpriteBytes(20, 6)}}));
    WriteSprite(dir, "CCD\\ImageData\\DRE36TORTP11HSU.Spr", 20, 7);  // a loose copy the archive hides
    WriteSprite(dir, "CCD\\ImageData\\DRE36TORTP1MOVU.Spr", 20, 8);  // not in the archive
    struct Case {
        const char* path;
        SI32 colour;
        const char* loaded;  // the loose file read, "" for an archive entry
    } cases[] = {{"CCD\\ImageData\\DRE36TORTP11HSU.Spr", 5, ""},
                 {"CCD\\ImageData\\DRE36TORTP2HITU.Spr", 6, ""},
                 {"CCD\\ImageData\\DRE36TORTP1MOVU.Spr", 8, "CCD\\ImageData\\DRE36TORTP1MOVU.Spr"}};
    UI32 reads = 0;
    for (const Case& c : cases) {
        Path path(c.path);
        CSprFile* spr = cache->DrawNormal(5, path, 0, 0, 0);
        ASSERT_NE(spr, nullptr) << c.path;
        EXPECT_EQ(ColourOf(spr), c.colour);
        // An image from an archive leaves szLoadedPath empty, which is how the test tells it from
        // the loose copy of the same name.
        EXPECT_STREQ(cache->Find(path)->szLoadedPath, c.loaded);
        // A read from an archive counts just like a read of a loose file, one for each new path.
        EXPECT_EQ(cache->GetReadCount(), ++reads);
    }
}

TEST_F(HeroSprCacheTest, ADamagedArchiveEntryIsNotLookedForAsALooseFile) {
    ASSERT_TRUE(WriteArchive(dir, "DRE40", {{"dre40tortp11hsu.spr", SpriteBytes(60, 5)}}));
    std::string zip = dir.Read("CCD/ImageData/DRE40.sz");
    // the local header's compressed size at 18 and name length at 26; the entry's data follows
    UI32 packed = 0;
    UI16 nameLength = 0, extraLength = 0;
    std::memcpy(&packed, zip.data() + 18, 4);
    std::memcpy(&nameLength, zip.data() + 26, 2);
    std::memcpy(&extraLength, zip.data() + 28, 2);
    // A zip local header has 30 fixed bytes, followed by the name and the extra field; only then
    // does the packed data begin.
    const size_t data = 30u + nameLength + extraLength;
    // The loop below leaves out the first and last two bytes, so the data must be long enough for
    // something to be changed and for the unsigned subtraction not to wrap.
    ASSERT_GT(packed, 8u);
    // Only the packed data is changed. Headers and names stay intact, so the entry is still found
    // and fails when it is unpacked.
    for (size_t i = data + 2; i < data + packed - 2; ++i) zip[i] = static_cast<char>(zip[i] ^ 0x5A);
    dir.Write("CCD/ImageData/DRE40.sz", zip);
    // An intact loose copy is there to be found, so a null result proves that the cache stopped at
    // the damaged entry.
    WriteSprite(dir, "CCD\\ImageData\\DRE40TORTP11HSU.Spr");
    Path path("CCD\\ImageData\\DRE40TORTP11HSU.Spr");
    EXPECT_EQ(cache->DrawNormal(5, path, 0, 0, 0), nullptr);
    EXPECT_EQ(cache->GetFreeCount(), HEROSPR_CACHE_ENTRIES);
    EXPECT_TRUE(rec.Records().empty());
}

TEST_F(HeroSprCacheTest, AMissingPartImageIsTheBarePartsImageOfTheSameName) {
    WriteSprite(dir, "CCD\\ImageData\\KOR01HEDTP11HSU.Spr", 20, 4);
    Path path("CCD\\ImageData\\HEL09HEDTP11HSU.Spr");
    CSprFile* spr = cache->DrawNormal(0, path, 0, 0, 0);
    ASSERT_NE(spr, nullptr);
    EXPECT_EQ(ColourOf(spr), 4);
    // The entry is filed under the path that was asked for, while szLoadedPath names the file that
    // supplied the image. Here HEL09 was replaced by KOR01 and the rest of the name kept.
    CHeroSprEntry* entry = cache->Find("CCD\\ImageData\\HEL09HEDTP11HSU.Spr");
    ASSERT_NE(entry, nullptr);
    EXPECT_STREQ(entry->szLoadedPath, "CCD\\ImageData\\KOR01HEDTP11HSU.Spr");
    // The bare part's own path is not in the index, so drawing it directly would load the same
    // file into a second entry.
    EXPECT_EQ(cache->Find("CCD\\ImageData\\KOR01HEDTP11HSU.Spr"), nullptr);

    // nothing at all: no image, the entry goes back, and the next draw tries again
    Path missing("CCD\\ImageData\\HEL09HEDTP1MOVU.Spr");
    const UI32 reads = cache->GetReadCount();
    EXPECT_EQ(cache->DrawNormal(0, missing, 0, 0, 0), nullptr);
    EXPECT_EQ(cache->DrawNormal(0, missing, 0, 0, 0), nullptr);
    // Each failed draw counts as one read, even though the bare part's image is tried as well.
    EXPECT_EQ(cache->GetReadCount(), reads + 2);
    EXPECT_EQ(cache->GetFreeCount(), HEROSPR_CACHE_ENTRIES - 1);
    EXPECT_EQ(cache->GetIndexSize(), 1);

    // an effect image outside CCD\ImageData is a loose file only
    Path effect("CCD\\EnchantEffectData\\EEffSWDWAT011HSU.Spr");
    // The failure is not remembered: once the file has been written, the same path loads on the
    // next draw.
    EXPECT_EQ(cache->DrawScreen(0, effect, 0, 0, 0), nullptr);
    WriteSprite(dir, "CCD\\EnchantEffectData\\EEffSWDWAT011HSU.Spr", 20, 2);
    EXPECT_EQ(ColourOf(cache->DrawScreen(0, effect, 0, 0, 0)), 2);
}

class FullHeroSprCache : public HeroSprCacheTest {
protected:
    // Every entry busy: the bare 1HSU helmet loaded first (the oldest), then 999 parts that fall
    // back to it.
    void Fill() {
        WriteSprite(dir, "CCD\\ImageData\\KOR01HEDTP11HSU.Spr", 20, 1);
        WriteSprite(dir, "CCD\\ImageData\\KOR01HEDTP1MOVU.Spr", 20, 2);
        WriteSprite(dir, "CCD\\EnchantEffectData\\EEffSWDWAT012HBU.Spr", 20, 3);
        Path oldest("CCD\\ImageData\\KOR01HEDTP11HSU.Spr");
        ASSERT_NE(cache->DrawNormal(5, oldest, 0, 0, 0), nullptr);
        // Starts at 1 because the bare helmet already holds one entry. The names Q0001, Q0002 and
        // so on have no files, but each is a new path and so takes an entry of its own.
        for (SI32 i = 1; i < HEROSPR_CACHE_ENTRIES; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, "CCD\\ImageData\\Q%04dHEDTP11HSU.Spr", i);
            Path path(name);
            ASSERT_NE(cache->DrawNormal(5, path, 0, 0, 0), nullptr) << name;
        }
        ASSERT_EQ(cache->GetFreeCount(), 0);
        ASSERT_EQ(cache->GetIndexSize(), HEROSPR_CACHE_ENTRIES);
        // The address of the image stands for the entry, so later tests can see that the entry was
        // reused even though its contents changed.
        oldestImage = &cache->Find("CCD\\ImageData\\KOR01HEDTP11HSU.Spr")->m_SprObj;
    }
    CSprFile* oldestImage = nullptr;
};

TEST_F(FullHeroSprCache, ActionsBelowFourShareTheirParts1HSUImage) {
    Fill();
    const UI32 reads = cache->GetReadCount();
    Path path("CCD\\ImageData\\KOR01HEDTP12HBU.Spr");
    // Action 2 with every entry busy: "2HBU" in the path is replaced by "1HSU", which is already
    // loaded, so the draw needs no read and pushes nothing out.
    EXPECT_EQ(cache->DrawNormal(2, path, 0, 0, 0), oldestImage);
    EXPECT_STREQ(path.buffer, "CCD\\ImageData\\KOR01HEDTP11HSU.Spr");  // in the caller's buffer
    EXPECT_EQ(cache->GetReadCount(), reads);
    // The original name gets no entry, so the draw can load its own image later if an entry is
    // free by then.
    EXPECT_EQ(cache->Find("CCD\\ImageData\\KOR01HEDTP12HBU.Spr"), nullptr);
}

TEST_F(FullHeroSprCache, OtherActionsReuseTheEntryLoadedLongestAgo) {
    Fill();
    // drawn this frame, yet loaded longest ago
    Path again("CCD\\ImageData\\KOR01HEDTP11HSU.Spr");
    // Drawing it again renews its last use but not its place in the loading order, so it is still
    // the first to be replaced.
    EXPECT_EQ(cache->DrawNormal(5, again, 0, 0, 0), oldestImage);
    Path path("CCD\\ImageData\\KOR01HEDTP1MOVU.Spr");
    CSprFile* spr = cache->DrawNormal(5, path, 0, 0, 0);
    EXPECT_EQ(spr, oldestImage);  // the same entry, loaded anew
    EXPECT_EQ(ColourOf(spr), 2);
    EXPECT_STREQ(path.buffer, "CCD\\ImageData\\KOR01HEDTP1MOVU.Spr");
    EXPECT_EQ(cache->Find("CCD\\ImageData\\KOR01HEDTP11HSU.Spr"), nullptr);
    EXPECT_EQ(cache->GetIndexSize(), HEROSPR_CACHE_ENTRIES);
    // The newest load sits at the front of the used list, so the entry to be replaced next is at
    // the other end.
    EXPECT_EQ(static_cast<CHeroSprEntry*>(cache->GetUsedList()->GetFirst()), cache->Find(path));
    // the next oldest is the first of the fallbacks
    Path next("CCD\\ImageData\\HEL77HEDTP1MOVU.Spr");
    // HEL77 has no file and falls back to the bare MOVU image. It still needs an entry, so Q0001,
    // now the oldest load, has to go.
    ASSERT_NE(cache->DrawNormal(5, next, 0, 0, 0), nullptr);
    EXPECT_EQ(cache->Find("CCD\\ImageData\\Q0001HEDTP11HSU.Spr"), nullptr);
}

TEST_F(FullHeroSprCache, EffectAndShortPathsKeepTheirNames) {
    Fill();
    Path effect("CCD\\EnchantEffectData\\EEffSWDWAT012HBU.Spr");
    // Action 0 would give an ImageData path the 1HSU name. An effect path keeps its own and takes
    // over the oldest entry instead.
    CSprFile* spr = cache->DrawScreen(0, effect, 0, 0, 0);
    ASSERT_NE(spr, nullptr);
    EXPECT_EQ(ColourOf(spr), 3);
    EXPECT_STREQ(effect.buffer, "CCD\\EnchantEffectData\\EEffSWDWAT012HBU.Spr");
    EXPECT_NE(cache->Find("CCD\\EnchantEffectData\\EEffSWDWAT012HBU.Spr"), nullptr);
    Path shortPath("CCD\\ImageData\\KOR01HED.Spr");
    // This name ends after the part code, so there is no action in it to replace. The path stays
    // as it was, and the load fails because no such file exists.
    EXPECT_EQ(cache->DrawNormal(1, shortPath, 0, 0, 0), nullptr);
    EXPECT_STREQ(shortPath.buffer, "CCD\\ImageData\\KOR01HED.Spr");
    // a failed reload leaves the reused entry free
    EXPECT_EQ(cache->GetFreeCount(), 1);
    // The image that was pushed out for the failed load is lost too, so the index is one short of
    // full.
    EXPECT_EQ(cache->GetIndexSize(), HEROSPR_CACHE_ENTRIES - 1);
}

TEST_F(HeroSprCacheTest, EntriesNotDrawnForMoreThan1200FramesAreGivenBack) {
    WriteSprite(dir, "CCD\\ImageData\\KOR01HEDTP11HSU.Spr");
    WriteSprite(dir, "CCD\\ImageData\\KOR01HEDTP1MOVU.Spr");
    Path a("CCD\\ImageData\\KOR01HEDTP11HSU.Spr"), b("CCD\\ImageData\\KOR01HEDTP1MOVU.Spr");
    main->uiFrame = 100;
    cache->DrawNormal(5, a, 0, 0, 0);
    main->uiFrame = 101;
    cache->DrawNormal(5, b, 0, 0, 0);
    // The limit itself is still allowed: 1301 - 100 = 1201 goes, while 1301 - 101 = 1200 stays.
    main->uiFrame = 1301;
    cache->ExpireUnused();
    EXPECT_EQ(cache->Find(a), nullptr);  // drawn 1,201 frames ago
    EXPECT_NE(cache->Find(b), nullptr);  // drawn 1,200 frames ago
    EXPECT_EQ(cache->GetFreeCount(), HEROSPR_CACHE_ENTRIES - 1);
    EXPECT_EQ(cache->GetIndexSize(), 1);
    // a given-back entry loads again on its next draw; the distance is measured across the frame
    // counter's wrap
    const UI32 reads = cache->GetReadCount();
    main->uiFrame = 0xFFFFFFF0u;
    EXPECT_NE(cache->DrawNormal(5, a, 0, 0, 0), nullptr);
    EXPECT_EQ(cache->GetReadCount(), reads + 1);
    // From 0xFFFFFFF0 to the wrap is 16 frames, plus 1000 makes 1016, so the entry stays. A signed
    // or plain "greater than" comparison of the two counters would get this wrong.
    main->uiFrame = 1000;
    cache->ExpireUnused();
    EXPECT_NE(cache->Find(a), nullptr);
    // Now the first path is 16 + 1302 = 1318 frames old and the second 1302 - 101 = 1201, so both
    // go in the same pass.
    main->uiFrame = 1302;
    cache->ExpireUnused();
    EXPECT_EQ(cache->Find(a), nullptr);
    EXPECT_EQ(cache->Find(b), nullptr);
    EXPECT_EQ(cache->GetFreeCount(), HEROSPR_CACHE_ENTRIES);
}

TEST_F(HeroSprCacheTest, AnImageOfZeroWidthIsReportedAndNotDrawn) {
    std::vector<UI8> bytes = SpriteBytes(20);
    // Writes a zero over the 32-bit width at offset 8 and leaves the rest of the sprite whole, so
    // that only the width check can refuse it.
    testsupport::PatchSpr<SI32>(bytes, 8, 0);
    dir.Write("CCD/ImageData/DRE11TORTP11HSU.Spr", bytes);
    ASSERT_TRUE(WriteArchive(dir, "DRE12", {{"dre12tortp11hsu.spr", bytes}}));
    for (const char* name : {"CCD\\ImageData\\DRE11TORTP11HSU.Spr", "CCD\\ImageData\\DRE12TORTP11HSU.Spr"}) {
        Path path(name);
        EXPECT_EQ(cache->DrawNormal(0, path, 0, 0, 0), nullptr);
        const auto reports = platform::TakeRecordedErrors();
        // Exactly one report for each path, whether the image came from a loose file or an
        // archive. Taking the reports here also clears them for the next name.
        ASSERT_EQ(reports.size(), 1u) << name;
        EXPECT_EQ(reports[0].caption, name);
        EXPECT_EQ(reports[0].text, "Error m_SprObj.GetXSize() = 0, \xC6\xC4\xC0\xCF \xBC\xD5\xBB\xF3");
    }
    // Both refused images gave their entries back, so a damaged file does not use up the cache.
    EXPECT_EQ(cache->GetFreeCount(), HEROSPR_CACHE_ENTRIES);
    EXPECT_TRUE(rec.Records().empty());
    // a file that is merely short is not called damaged
    dir.Write("CCD/ImageData/DRE13TORTP11HSU.Spr", std::string(20, '\0'));
    Path path("CCD\\ImageData\\DRE13TORTP11HSU.Spr");
    EXPECT_EQ(cache->DrawNormal(0, path, 0, 0, 0), nullptr);
    // These twenty zero bytes also have a zero at offset 8, yet nothing is reported: the width is
    // judged only once the image has loaded.
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
}

}  // namespace
