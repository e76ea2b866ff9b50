/*
 * Drives the map capture from its question boxes to the bitmap on disk, and tests the bitmap
 * writer by itself. The fixture loads a small tile set, points the editor state at a map path in a
 * temporary folder and replaces the error box with a callback that records the text and returns
 * scripted answers. A test fills the answers, calls CaptureMap, then checks the recorded boxes and
 * reads the picture back byte by byte.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <tuple>
#include <memory>
#include <string>
#include <vector>

#include "common/map/MapClientServices.h"
#include "common/map/MapPicture.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltTileSetManager.h"
#include "platform/ErrorSink.h"
#include "tests/common/map/MapClientTestSupport.h"

namespace {

// The capture's texts, code page 949.
const std::string kInfoTitle = "\xC1\xF6\xB5\xB5 \xC4\xB8\xC3\xE7 \xC1\xA4\xBA\xB8";
const std::string kStartTitle = "\xC1\xF6\xB5\xB5 \xC4\xB8\xC3\xC4 \xBD\xC3\xC0\xDB";
const std::string kDone = "Information|\xC1\xF6\xB5\xB5 \xC4\xB8\xC3\xC4 \xBF\xCF\xB7\xE1 ";
const std::string kSplitDone = "Information|\xC1\xF6\xB5\xB5 \xC3\xE2\xB7\xC2&\xC3\xE0\xBC\xD2 \xBF\xCF\xB7\xE1";

// Copies the bytes because header fields such as the one at offset 2 are not aligned for a 32-bit
// read. There is no range check, so the caller must know that at + 4 bytes exist.
UI32 U32(const std::vector<UI8>& b, size_t at) {
    UI32 v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}
UI16 U16(const std::vector<UI8>& b, size_t at) {
    UI16 v;
    std::memcpy(&v, b.data() + at, 2);
    return v;
}

class MapCaptureTest : public maptest::ClientMapTest {
protected:
    void SetUp() override {
        ClientMapTest::SetUp();
        // The base set-up leaves a client main object, and this replaces it with one in map editor
        // mode before the tiles are loaded.
        UseMain(PROGRAMMODE_MAPEDIT);
        // Sets 1 and 90 are the two that Map() passes to the map's constructor.
        maptest::WriteTileSetTable({{1, "TILEATB_BASE", 1, "NULL", "Ground"}, {90, "TILEATB_LAYER2", 0, "NULL", "NoOverlay"}});
        dir.Write("Tile/Ground/Ground01.Mpr", maptest::DiamondSprite(16));
        tiles = std::make_unique<cltTileSetManager>(nullptr);
        tiles->LoadImages(1);
        platform::MarkMainThread();
        // Boxes beyond the scripted answers get 1, and next counts them too. A test that captures
        // twice must therefore reset next along with answers.
        platform::SetErrorBox([this](const char* caption, const char* text) {
            boxes.push_back(std::string(caption) + "|" + text);
            const int answer = next < answers.size() ? answers[next] : 1;
            ++next;
            return answer;
        });
        dir.Write("map/Cap/Cap.Map", "");
        core.pclEditorState = &editor;
        std::snprintf(editor.szMapFileName, sizeof editor.szMapFileName, "map\\Cap\\Cap.Map");
    }
    void TearDown() override {
        // The callback holds this, so it must be gone before the fixture is destroyed.
        platform::SetErrorBox({});
        ClientMapTest::TearDown();
    }
    std::unique_ptr<cltMapClient> Map(SI32 w, SI32 h) {
        auto map = std::make_unique<cltMapClient>(3, 0, w, h, 1, 90, nullptr, tiles.get(), nullptr);
        // The values stay within 0 to 15, matching the 16 frames of the ground sprite. Tile (0, 0)
        // gets frame 0, which is drawn in palette index 1.
        for (SI32 y = 0; y < h; ++y)
            for (SI32 x = 0; x < w; ++x) map->GetTileLayer(0)->SetField0(x, y, (x + 2 * y) % 16);
        return map;
    }
    std::vector<UI8> Read(const std::string& path) {
        // A missing file gives an empty vector, which lets a test check that nothing was written.
        if (!dir.Exists(path)) return {};
        const std::string bytes = dir.Read(path);
        return std::vector<UI8>(bytes.begin(), bytes.end());
    }
    // The header of a 24-bit picture of the size, and its length.
    static void ExpectBmp(const std::vector<UI8>& b, SI32 width, SI32 height) {
        // Rows are rounded up to a multiple of 4 bytes: 3 pixels take 9 bytes and become 12, while
        // 80 pixels take 240 and need no padding.
        const UI32 row = (static_cast<UI32>(width) * 3 + 3) & ~3u;
        ASSERT_EQ(b.size(), 54 + row * height);
        EXPECT_EQ(b[0], 'B');
        EXPECT_EQ(b[1], 'M');
        EXPECT_EQ(U32(b, 2), b.size());
        EXPECT_EQ(U32(b, 10), 54u);
        EXPECT_EQ(U32(b, 14), 40u);
        EXPECT_EQ(U32(b, 18), static_cast<UI32>(width));
        // A positive height in a BMP header means that the rows are stored bottom up.
        EXPECT_EQ(U32(b, 22), static_cast<UI32>(height));
        EXPECT_EQ(U16(b, 26), 1);
        EXPECT_EQ(U16(b, 28), 24);
        EXPECT_EQ(U32(b, 30), 0u);
    }

    std::unique_ptr<cltTileSetManager> tiles;
    std::vector<std::string> boxes;
    std::vector<int> answers;
    size_t next = 0;
};

}  // namespace

TEST_F(MapCaptureTest, TheBmpWriterPadsRowsAndWritesThemBottomUpInBlueGreenRed) {
    CSurface16 surface(3, 2);
    const UI16 pixels[2][3] = {{0xF800, 0x07E0, 0x001F}, {0xFFFF, 0x0000, 0x8410}};
    for (SI32 y = 0; y < 2; ++y)
        for (SI32 x = 0; x < 3; ++x) surface.SetPixel(x, y, pixels[y][x]);
    ASSERT_TRUE(WriteBmp24("pic.bmp", surface, g_Graphics.Device()));
    const std::vector<UI8> b = Read("pic.bmp");
    ExpectBmp(b, 3, 2);
    const std::vector<UI8> data(b.begin() + 54, b.end());
    // The 5- and 6-bit channels are shifted up with zeros in the low bits, so white becomes F8 FC
    // F8 and 0x8410 becomes 80 80 80.
    const std::vector<UI8> expected = {
        0xF8, 0xFC, 0xF8, 0, 0, 0, 0x80, 0x80, 0x80, 0, 0, 0,  // the bottom row first, padded to 12
        0, 0, 0xF8, 0, 0xFC, 0, 0xF8, 0, 0, 0, 0, 0,
    };
    EXPECT_EQ(data, expected);
    // a folder in the way: no file
    dir.Write("blocker", "x");
    EXPECT_FALSE(WriteBmp24("blocker/pic.bmp", surface, g_Graphics.Device()));
}

TEST_F(MapCaptureTest, CapturingAnEightByEightMapWritesAReducedBmp) {
    auto map = Map(8, 8);
    answers = {CAPTURE_ANSWER_OK, CAPTURE_ANSWER_OK};  // the outdoor area: every second tile
    // Arbitrary values that differ from each other, so the check after the capture can tell that
    // each edge was restored.
    g_Graphics.SprClip = {1, 2, 3, 4};
    EXPECT_EQ(map->CaptureMap(), 1);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].substr(0, kInfoTitle.size()), kInfoTitle);
    EXPECT_EQ(boxes[1].substr(0, kStartTitle.size()), kStartTitle);
    EXPECT_EQ(boxes[2], kDone);
    // n = 4 + 4: a picture of 320 x 160 reduced by 4
    const std::vector<UI8> b = Read("map/Cap/Cap.bmp");
    ExpectBmp(b, 80, 40);
    // the picture's top row holds the two middle pixels of the top tiles' diamonds: tile (0, 0) is
    // drawn at (160, 20), so the reduced pixel (40, 0) is its colour, in the file's last row
    UI8 r, g, bl;
    g_Graphics.Device().SplitRGB(maptest::PaletteIndexPixel(1), &r, &g, &bl);
    // Row 39 of 40 in the file is the top of the picture. Pixel 40 starts 40 * 3 = 120 bytes into
    // it.
    const size_t last = 54 + 39 * 240;
    EXPECT_EQ(std::vector<UI8>(b.begin() + last + 120, b.begin() + last + 123), (std::vector<UI8>{bl, g, r}));
    // The corner lies outside the diamonds and stays black.
    EXPECT_EQ(std::vector<UI8>(b.begin() + last, b.begin() + last + 3), (std::vector<UI8>{0, 0, 0}));
    // the drawing state is back
    EXPECT_EQ(std::make_tuple(g_Graphics.SprClip.left, g_Graphics.SprClip.top, g_Graphics.SprClip.right,
                              g_Graphics.SprClip.bottom),
              std::make_tuple(1, 2, 3, 4));
    EXPECT_EQ(g_Graphics.Device().GetLockedSurface(), nullptr);

    // the plain field takes every tile: n = 16, a picture of 640 x 320
    boxes.clear();
    answers = {CAPTURE_ANSWER_NO, CAPTURE_ANSWER_OK};
    next = 0;
    EXPECT_EQ(map->CaptureMap(), 1);
    // 640 x 320 is again reduced by 4.
    ExpectBmp(Read("map/Cap/Cap.bmp"), 160, 80);
}

TEST_F(MapCaptureTest, CancellingOrAnUnwritablePathAnnouncesNoSuccess) {
    auto map = Map(8, 8);
    answers = {2};
    EXPECT_EQ(map->CaptureMap(), 0);
    EXPECT_EQ(boxes.size(), 1u);
    answers = {CAPTURE_ANSWER_OK, 2};
    next = 0;
    boxes.clear();
    EXPECT_EQ(map->CaptureMap(), 0);
    EXPECT_EQ(boxes.size(), 2u);
    // Neither cancelled run may leave a picture behind.
    EXPECT_TRUE(Read("map/Cap/Cap.bmp").empty());

    dir.Write("blocker", "x");
    std::snprintf(editor.szMapFileName, sizeof editor.szMapFileName, "blocker\\Cap.Map");
    answers = {CAPTURE_ANSWER_OK, CAPTURE_ANSWER_OK};
    next = 0;
    boxes.clear();
    EXPECT_EQ(map->CaptureMap(), 0);
    ASSERT_EQ(boxes.size(), 3u);
    // Both questions are still asked, and the error takes the place of the completion box.
    EXPECT_EQ(boxes[2], "Error|Map capture not written:blocker\\Cap.bmp");
}

TEST_F(MapCaptureTest, APictureTooLargeForOneSurfaceIsDrawnInFourQuarters) {
    // n = 421 + 1: 16,880 pixels wide, more than a surface may have
    auto map = Map(842, 2);
    answers = {CAPTURE_ANSWER_OK, CAPTURE_ANSWER_OK};
    EXPECT_EQ(map->CaptureMap(), 1);
    // Two questions, an error, the message for the joined quarters and the usual completion
    // message. The last three boxes get the default answer.
    ASSERT_EQ(boxes.size(), 5u);
    EXPECT_EQ(boxes[2].substr(0, 6), "Error|");
    EXPECT_EQ(boxes[3], kSplitDone);
    EXPECT_EQ(boxes[4], kDone);
    // reduced by 8
    const std::vector<UI8> b = Read("map/Cap/Cap.bmp");
    // 422 * 40 = 16,880 and 422 * 20 = 8,440, each divided by 8. A row of 2110 pixels takes 6330
    // bytes, padded to 6332.
    ExpectBmp(b, 2110, 1055);
}
