/*
 * Copies the visible part of the 16-bit back buffer into a 24-bit image in memory, then hands that
 * image to the JPEG writer. Capture runs its steps in a fixed order: client size, lock, bounds
 * check, pixel copy, unlock, folder, file name, write. The folder and name steps pass their
 * results on through the member buffers, the folder first because the path is built from it. A
 * step that fails logs its reason and ends the capture with false.
 */
#include "graphics/CScreenShot.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/Services.h"
#include "NLib/ServiceArea.h"
#include "NLib/cltCommonLogic.h"
#include "graphics/CGraphicsDevice.h"
#include "graphics/GraphicsHost.h"
#include "platform/JpegWriter.h"
#include "platform/Paths.h"
#include "platform/SystemTime.h"

namespace {

constexpr char kDefaultFolder[] = "Screenshot";
constexpr char kFallbackFolder[] = "Screenshot_";

// With the empty default the file name begins at the bracket of the time stamp, as in
// "(20240305_140709.042).jpg".
const char* NamePrefix(UI32 serviceArea) {
    switch (serviceArea) {
        case ConstServiceArea_Japan: return "Brisel";
        case ConstServiceArea_English:
        case ConstServiceArea_QZTChina:
        case ConstServiceArea_Europe: return "Vardun";
        default: return "";
    }
}

// Bit replication, so that full intensity stays 255.
inline UI8 Expand5(UI32 v) { return static_cast<UI8>((v << 3) | (v >> 2)); }
// Full 63 gives 252 | 3 = 255, where a plain shift would stop at 252; in the five-bit case 31
// gives 248 | 7 = 255.
inline UI8 Expand6(UI32 v) { return static_cast<UI8>((v << 2) | (v >> 4)); }

}  // namespace

CScreenShot::CScreenShot(CGraphicsDevice* device) : m_pclDevice(device) {}

// The path in the brackets is still empty for failures before MakeFileName, because Capture clears
// it first.
void CScreenShot::LogFailure(const char* what) const {
    if (pclClient && MainManager<cltLog>())
        MainManager<cltLog>()->Write("Config\\ErrorLog.log", "CScreenShot::Capture: %s [%s]", what, m_szPath);
}

bool CScreenShot::MakeFolder(const char* folder) {
    // A folder from the caller is only copied, neither created nor looked up on disk.
    if (folder) {
        const size_t len = std::strlen(folder);
        const bool ends = len > 0 && (folder[len - 1] == '\\' || folder[len - 1] == '/');
        // Room is kept for the terminator and for a backslash still to be added: without a
        // separator at its end, a folder of 258 characters fits and one of 259 is refused.
        if (len + (ends ? 0 : 1) >= sizeof m_szFolder) return false;
        std::snprintf(m_szFolder, sizeof m_szFolder, "%s%s", folder, ends ? "" : "\\");
        return true;
    }
    const char* name = kDefaultFolder;
    if (platform::FileExists(name) && !platform::IsDirectory(name)) name = kFallbackFolder;
    std::snprintf(m_szFolder, sizeof m_szFolder, "%s\\", name);
    return platform::MakeDirectory(name);
}

bool CScreenShot::MakeFileName() {
    platform::SYSTEMTIME t;
    platform::GetLocalTime(&t);
    char stem[kPathSize];
    std::snprintf(stem, sizeof stem, "%s(%04d%02d%02d_%02d%02d%02d.%03hu)",
                  NamePrefix(pclClient ? pclClient->uiServiceArea : 0), t.wYear, t.wMonth, t.wDay, t.wHour,
                  t.wMinute, t.wSecond, static_cast<unsigned short>(t.wMilliseconds));
    for (SI32 suffix = 0; suffix <= kMaxNameSuffix; ++suffix) {
        int n = suffix == 0 ? std::snprintf(m_szFileName, sizeof m_szFileName, "%s.jpg", stem)
                            : std::snprintf(m_szFileName, sizeof m_szFileName, "%s_%d.jpg", stem, suffix);
        if (n < 0 || static_cast<size_t>(n) >= sizeof m_szFileName) return false;
        n = std::snprintf(m_szPath, sizeof m_szPath, "%s%s", m_szFolder, m_szFileName);
        // A path that does not fit ends the search, since a cut one would name a different file.
        if (n < 0 || static_cast<size_t>(n) >= sizeof m_szPath) return false;
        // two captures in the same millisecond must not overwrite each other
        if (!platform::FileExists(m_szPath)) return true;
    }
    return false;
}

bool CScreenShot::Capture(const char* folder) {
    // Cleared first, so that after an early failure the getters do not show the previous capture.
    m_szFolder[0] = m_szFileName[0] = m_szPath[0] = '\0';
    SI32 width = 0;
    SI32 height = 0;
    if (!MainService<CGraphicsHost>().GetClientAreaSize(&width, &height)) width = height = 0;
    m_siCaptureWidth = width;
    m_siCaptureHeight = height;
    if (width <= 0 || height <= 0) {
        LogFailure("no client area");
        return false;
    }
    if (!m_pclDevice || !m_pclDevice->LockBackBuffer()) {
        LogFailure("the back buffer cannot be locked");
        return false;
    }
    // The buffer stays locked from here to the end of the pixel copy, so a return in between has
    // to unlock it first.
    const CSurface16* back = m_pclDevice->GetBackBuffer();
    SI32 originX = 0;
    SI32 originY = 0;
    MainService<CGraphicsHost>().GetMapViewOrigin(&originX, &originY);
    // The sums are 64-bit so that a large origin cannot overflow before the check. With origin (0,
    // 0), a client area of 800x600 needs a back buffer of at least 880x640.
    const SI64 left = static_cast<SI64>(kVisibleLeft) + originX;
    const SI64 top = static_cast<SI64>(kVisibleTop) + originY;
    if (left < 0 || top < 0 || left + width > back->GetWidth() || top + height > back->GetHeight()) {
        m_pclDevice->UnlockBackBuffer();
        LogFailure("the visible area lies outside the back buffer");
        return false;
    }

    // 24-bit rows, bottom-up, each padded to a multiple of 4 bytes, as a bitmap holds them
    const SI32 pitch = (3 * width + 3) & ~3;
    // For width 5 the pitch is (15 + 3) & ~3 = 16: 15 bytes of colour and one of padding, which
    // keeps the zero set here.
    std::vector<UI8> pixels(static_cast<size_t>(pitch) * height, 0);
    const bool is555 = m_pclDevice->GetPixelFormat() == PIXELFORMAT_555;
    const SI32 surfaceWidth = back->GetWidth();
    for (SI32 y = 0; y < height; ++y) {
        const UI16* src = back->GetPixels() + (top + y) * surfaceWidth + left;
        // Turns the picture over: with height 600, screen row 0 lands in image row 599.
        UI8* dst = pixels.data() + static_cast<size_t>(height - 1 - y) * pitch;
        for (SI32 x = 0; x < width; ++x, dst += 3) {
            const UI32 p = src[x];
            // The bytes go out as blue, green, red. A format other than 555 is read as 565, with
            // six bits of green; there red needs no mask, as the shift leaves just the top five
            // bits.
            if (is555) {
                dst[0] = Expand5(p & 31);
                dst[1] = Expand5((p >> 5) & 31);
                dst[2] = Expand5((p >> 10) & 31);
            } else {
                dst[0] = Expand5(p & 31);
                dst[1] = Expand6((p >> 5) & 63);
                dst[2] = Expand5(p >> 11);
            }
        }
    }
    m_pclDevice->UnlockBackBuffer();

    if (!MakeFolder(folder)) {
        LogFailure("the folder cannot be made");
        return false;
    }
    if (!MakeFileName()) {
        LogFailure("no free file name");
        return false;
    }
    platform::BgrImage image;
    // The image only points into the vector, which therefore has to live until Write returns.
    image.pixels = pixels.data();
    image.width = width;
    image.height = height;
    image.pitchBytes = pitch;
    image.bottomUp = true;
    if (!platform::GetJpegWriter().Write(m_szPath, image, kJpegQuality, platform::JpegSubsampling::k411)) {
        LogFailure("the JPEG file was not written");
        return false;
    }
    return true;
}
