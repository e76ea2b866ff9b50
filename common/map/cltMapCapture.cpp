// The map editor's capture: the whole map drawn into an off-screen picture (or, when that cannot be
// made, in four quarters), reduced and saved as a 24-bit BMP file beside the map file.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "NLib/cltCommonLogic.h"
#include "common/map/MapClientServices.h"
#include "common/map/MapDrawClip.h"
#include "common/map/MapPicture.h"
#include "common/map/cltMapClient.h"
#include "graphics/CGraphics.h"
#include "platform/ErrorSink.h"
#include "platform/Paths.h"

namespace {

// Code page 949 texts of the capture's dialogs and boxes.
constexpr char kCaptureInfoTitle[] = "\xC1\xF6\xB5\xB5 \xC4\xB8\xC3\xE7 \xC1\xA4\xBA\xB8";
constexpr char kOutdoorArea[] = "\xBE\xDF\xBF\xDC\xC1\xF6\xBF\xAA";
constexpr char kPlainField[] = "\xC0\xCF\xB9\xDD\xC7\xCA\xB5\xE5";
constexpr char kCaptureStartText[] =
    "\xC1\xF6\xB5\xB5\xC0\xC7 \xC5\xA9\xB1\xE2\xBF\xA1 \xB5\xFB\xB6\xF3 \xBF\xC0\xB7\xA3 \xBD\xC3\xB0\xA3\xC0\xCC "
    "\xB0\xC9\xB8\xB1 \xBC\xF6\xB5\xB5 \xC0\xD6\xBD\xC0\xB4\xCF\xB4\xD9. \xC4\xB8\xC3\xC4\xB8\xA6 "
    "\xC3\xEB\xBC\xD2\xC7\xCF\xB7\xC1\xB8\xE9 \xC3\xEB\xBC\xD2 \xB9\xF6\xC6\xB0\xC0\xBB \xB4\xA9\xB8\xA3\xBC\xBC\xBF\xE4.";
constexpr char kCaptureStartTitle[] = "\xC1\xF6\xB5\xB5 \xC4\xB8\xC3\xC4 \xBD\xC3\xC0\xDB";
constexpr char kNoReduceMemory[] = "\xB8\xCA \xC3\xE0\xBC\xD2\xBF\xEB \xB8\xDE\xB8\xF0\xB8\xAE \xBA\xCE\xC1\xB7";
constexpr char kSplitRetry[] =
    "\xB8\xCA \xC4\xB8\xC3\xC4\xBF\xEB \xB8\xDE\xB8\xF0\xB8\xAE\xB0\xA1 \xBA\xCE\xC1\xB7\xC7\xD5\xB4\xCF\xB4\xD9. "
    "\xBA\xD0\xC7\xD2 \xBC\xAD\xC7\xC7\xBD\xBA\xB7\xCE \xC0\xE7\xBD\xC3\xB5\xB5\xC7\xD5\xB4\xCF\xB4\xD9.\r\n "
    "\xBF\xC0\xB7\xA1\xB0\xC9\xB8\xB1 \xBC\xF6 \xC0\xD6\xC0\xBD..";
constexpr char kSplitFailed[] =
    "\xB1\xD7\xB7\xA1\xB5\xB5 \xBA\xCE\xC1\xB7\xC7\xD5\xB4\xCF\xB4\xD9. \xB8\xCA \xC4\xB8\xC3\xC4 \xBD\xC7\xC6\xD0..";
constexpr char kSplitDone[] = "\xC1\xF6\xB5\xB5 \xC3\xE2\xB7\xC2&\xC3\xE0\xBC\xD2 \xBF\xCF\xB7\xE1";
constexpr char kCaptureDone[] = "\xC1\xF6\xB5\xB5 \xC4\xB8\xC3\xC4 \xBF\xCF\xB7\xE1 ";

// Objects that the split capture draws from whichever tile of a block holds them.
constexpr SI32 kAnySubTileObjects[] = {2010, 2020, 2030, 2040, 2050, 2051, 2052, 2053, 2058};

// The list matters only for tiles of a block other than its first; an object on the first tile is
// drawn whatever its unique.
bool DrawnFromAnySubTile(SI32 unique) {
    for (SI32 u : kAnySubTileObjects)
        if (u == unique) return true;
    return false;
}

// What the capture changes of the drawing state, put back however it ends.
class CaptureScope {
public:
    CaptureScope()
        : m_clip(SaveMapClip()),
          m_locked(g_Graphics.Device().GetLockedSurface()),
          m_width(g_Graphics.GetScreenWidth()),
          m_height(g_Graphics.GetScreenHeight()) {}
    // The capture's own target is unlocked before the earlier surface is locked again. As a
    // destructor this also covers the early returns of CaptureMap.
    ~CaptureScope() {
        CGraphicsDevice& device = g_Graphics.Device();
        if (CSurface16* now = device.GetLockedSurface()) device.UnlockSurface(now);
        if (m_locked) device.LockSurface(m_locked);
        g_Graphics.SetScreenWidth(m_width);
        g_Graphics.SetScreenHeight(m_height);
        RestoreMapClip(m_clip);
    }
    CaptureScope(const CaptureScope&) = delete;
    CaptureScope& operator=(const CaptureScope&) = delete;

    // The surface is the drawing target, clipped to the whole of it.
    static void Target(CSurface16* surface) {
        g_Graphics.Device().LockSurface(surface);
        g_Graphics.SetScreenWidth(surface->GetWidth());
        g_Graphics.SetScreenHeight(surface->GetHeight());
        // The clip bounds are inclusive, hence the - 1 on both sides.
        SetMapClip(0, 0, surface->GetWidth() - 1, surface->GetHeight() - 1);
    }

private:
    sMapClipState m_clip;
    CSurface16* m_locked;
    SI32 m_width;
    SI32 m_height;
};

}  // namespace

bool WriteBmp24(const char* path, const CSurface16& surface, const CGraphicsDevice& device) {
    const SI32 width = surface.GetWidth(), height = surface.GetHeight();
    if (!path || width <= 0 || height <= 0 || !surface.GetPixels()) return false;
    // BMP rows are padded to a multiple of four bytes: a width of 5 gives 15 bytes, and (15 + 3) &
    // ~3 makes 16.
    const UI32 rowBytes = (static_cast<UI32>(width) * 3 + 3) & ~3u;
    const UI32 imageBytes = rowBytes * static_cast<UI32>(height);
    UI8 head[BMP_HEADER_BYTES] = {};
    // The values are copied in the machine's byte order, which has to be little-endian for BMP.
    // Fields not written stay 0, which for the compression field means uncompressed pixels.
    auto put16 = [&head](size_t at, UI16 v) { std::memcpy(head + at, &v, 2); };
    auto put32 = [&head](size_t at, UI32 v) { std::memcpy(head + at, &v, 4); };
    head[0] = 'B';
    head[1] = 'M';
    put32(2, BMP_HEADER_BYTES + imageBytes);
    put32(10, BMP_HEADER_BYTES);
    put32(14, 40);
    put32(18, static_cast<UI32>(width));
    put32(22, static_cast<UI32>(height));
    put16(26, 1);
    put16(28, 24);
    put32(34, imageBytes);

    FILE* file = platform::OpenFile(path, "wb");
    if (!file) return false;
    bool ok = std::fwrite(head, sizeof head, 1, file) == 1;
    // One buffer serves all rows; only the first 3 * width bytes are overwritten, so the padding
    // stays 0.
    std::vector<UI8> row(rowBytes, 0);
    // A positive height in the header means that the bottom row comes first, so the picture is
    // written from its last row up. The first failed write ends the loop.
    for (SI32 y = height - 1; ok && y >= 0; --y) {
        // Rows are taken to follow each other without a gap, width pixels apart.
        const UI16* pixels = surface.GetPixels() + static_cast<size_t>(y) * width;
        for (SI32 x = 0; x < width; ++x) {
            UI8 r, g, b;
            device.SplitRGB(pixels[x], &r, &g, &b);
            row[3 * x] = b;
            row[3 * x + 1] = g;
            row[3 * x + 2] = r;
        }
        ok = std::fwrite(row.data(), rowBytes, 1, file) == 1;
    }
    // Closing comes first in the expression so that the file is closed even after a failed write;
    // buffered data may fail only here. A partly written file stays on disk.
    ok = std::fclose(file) == 0 && ok;
    return ok;
}

// Draws the whole map as a diamond, one drawn tile for each block of step x step map tiles. The
// offsets shift the result, which lets the split capture bring one quarter at a time onto a
// smaller surface; what falls outside is left to the clip set by Target.
void cltMapClient::CaptureDraw(SI32 step, SI32 offsetX, SI32 offsetY, bool split) {
    const SI32 rows = GetHeight() / step, cols = GetWidth() / step;
    auto position = [&](SI32 col, SI32 row, SI32& sx, SI32& sy) {
        // With 100 rows and 100 columns, block (0,0) lands at 4000,20 and block (99,99) at
        // 4000,3980. Over the map sx runs from 40 to width - 40 and sy from 20 to height - 20, so
        // the diamond fills a picture of (rows + cols) * 40 by (rows + cols) * 20.
        sx = (rows + col - row) * 40 + offsetX;
        sy = (col + row + 1) * 20 + offsetY;
    };
    // All tiles are drawn before the first object; in a single pass the tiles of later blocks
    // would paint over objects already standing there.
    for (SI32 row = 0; row < rows; ++row)
        for (SI32 col = 0; col < cols; ++col) {
            SI32 sx, sy;
            position(col, row, sx, sy);
            DrawTile(sx, sy, col * step, row * step);
        }
    // objects stand on their bottom-right tile
    auto anchored = [this](SI32 x, SI32 y) {
        // An object covering several tiles answers only at the tile whose row and column within it
        // are both 0, so it is drawn once and not once per tile.
        const SI32 unique = GetFieldObjectAt(x, y);
        return unique && GetFieldObjectRow(x, y) == 0 && GetFieldObjectColumn(x, y) == 0 ? unique : 0;
    };
    for (SI32 row = 0; row < rows; ++row)
        for (SI32 col = 0; col < cols; ++col) {
            SI32 sx, sy;
            position(col, row, sx, sy);
            const SI32 x = col * step, y = row * step;
            // The whole capture looks at the first tile of a block only, the split one at all of
            // them. With step 2, object 2010 on tile (5,4) belongs to block (2,2) with dx = 1: the
            // split capture draws it, at the block's position. At step 1 both ways are the same.
            for (SI32 dy = 0; dy < (split ? step : 1); ++dy)
                for (SI32 dx = 0; dx < (split ? step : 1); ++dx) {
                    const SI32 unique = anchored(x + dx, y + dy);
                    if (!unique || ((dx || dy) && !DrawnFromAnySubTile(unique))) continue;
                    DrawFieldObject(x + dx, y + dy, sx, sy, unique, 0);
                }
        }
}

SI32 cltMapClient::CaptureMap() {
    // The capture's choice through the error sink: OK keeps the checked outdoor area, No picks the
    // plain field, anything else cancels.
    const std::string choices = std::string(kOutdoorArea) + "\n" + kPlainField;
    const int choice = platform::ShowError(kCaptureInfoTitle, choices.c_str());
    SI32 step = 0;
    if (choice == CAPTURE_ANSWER_OK)
        step = 2;
    else if (choice == CAPTURE_ANSWER_NO)
        step = 1;
    else
        return 0;
    if (platform::ShowError(kCaptureStartTitle, kCaptureStartText) != CAPTURE_ANSWER_OK) return 0;

    // Each side is divided before adding, as in CaptureDraw, so the picture fits the blocks really
    // drawn. A map of 200 x 200 gives n = 200 and 8000 x 4000 pixels at step 2, and 16000 x 8000
    // at step 1.
    const SI32 n = GetWidth() / step + GetHeight() / step;
    const SI32 width = n * 40, height = n * 20;
    CGraphicsDevice& device = g_Graphics.Device();
    // Declared before the pictures, so it is destroyed after them. A picture must therefore be
    // unlocked before any return, or the destructor would find a freed surface still locked.
    CaptureScope scope;
    std::unique_ptr<CSurface16> picture, result;
    SetViewPos(0, 0);
    if (device.CreateOffScreen(picture, width, height, false, 0)) {
        CaptureScope::Target(picture.get());
        CaptureDraw(step, 0, 0, false);
        device.UnlockSurface(picture.get());
        if (!device.CreateOffScreen(result, width / 4, height / 4, false, 0)) {
            platform::ShowError("Error", kNoReduceMemory);
            return 0;
        }
        // The whole picture is reduced to a quarter of each side, 8000 x 4000 to 2000 x 1000; the
        // rectangles include their last pixel.
        device.StretchBlit(result.get(), {0, 0, result->GetWidth() - 1, result->GetHeight() - 1}, picture.get(),
                           {0, 0, width - 1, height - 1});
    } else {
        platform::ShowError("Error", kSplitRetry);
        const SI32 halfWidth = width / 2, halfHeight = height / 2;
        if (!device.CreateOffScreen(picture, halfWidth + 2, halfHeight + 2, false, 0)) {
            platform::ShowError("Error", kSplitFailed);
            return 0;
        }
        // Here the result is an eighth of each side, half as wide and high as that of the
        // undivided capture: 1000 x 500 for a map of 8000 x 4000.
        if (!device.CreateOffScreen(result, width / 8, height / 8, false, 0)) {
            platform::ShowError("Error", kNoReduceMemory);
            return 0;
        }
        const SI32 quarterWidth = result->GetWidth() / 2, quarterHeight = result->GetHeight() / 2;
        for (SI32 qy = 0; qy < 2; ++qy)
            for (SI32 qx = 0; qx < 2; ++qx) {
                // The same surface serves all four quarters, so without clearing, the previous
                // quarter would show wherever the new one draws nothing.
                device.ClearSurface(picture.get());
                CaptureScope::Target(picture.get());
                // For the right half the map is moved left by halfWidth, so pixel 4000 of an 8000
                // wide map lands at 0; the lower half works the same way. Each quarter runs
                // through the entire map, so this way draws everything four times.
                CaptureDraw(step, -qx * halfWidth, -qy * halfHeight, true);
                device.UnlockSurface(picture.get());
                device.StretchBlit(result.get(),
                                   {qx * quarterWidth, qy * quarterHeight, (qx + 1) * quarterWidth - 1,
                                    (qy + 1) * quarterHeight - 1},
                                   picture.get(), {0, 0, halfWidth - 1, halfHeight - 1});
            }
        platform::ShowError("Information", kSplitDone);
    }

    // Both branches have returned by now if the result could not be created, so it exists here.
    const char* name = CurrentMapEditorState().szMapFileName;
    const size_t length = std::strlen(name);
    // The last four characters are taken as the extension: "town.map" becomes "town.bmp". A name
    // of four characters or fewer leaves just ".bmp".
    const std::string path = std::string(name, length > 4 ? length - 4 : 0) + ".bmp";
    // a picture that cannot be written is reported, and no success is announced
    if (!WriteBmp24(path.c_str(), *result, device)) {
        char text[400];
        std::snprintf(text, sizeof text, "Map capture not written:%s", path.c_str());
        platform::ShowError("Error", text);
        return 0;
    }
    platform::ShowError("Information", kCaptureDone);
    return 1;
}
