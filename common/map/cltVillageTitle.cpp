// The villages' title labels on the world map: the name between the end frames of global image 46,
// drawn once into a shared surface and kept as a run-length image.
#include <memory>

#include "NLib/NLog.h"
#include "NLib/NSprFile.h"
#include "NLib/cltCommonLogic.h"
#include "common/map/cltVillageManager.h"
#include "graphics/CGraphics.h"
#include "graphics/EncBuffer.h"
#include "graphics/SurfaceText.h"
#include "platform/TextCanvas.h"

namespace {

constexpr SI32 kTitleImage = 46;
constexpr SI32 kTitleAbove = 20;

// A function-local static, so the surface pointer exists from the first use on and is shared by
// the build and release functions.
std::unique_ptr<CSurface16>& TitleSurface() {
    static std::unique_ptr<CSurface16> surface;
    return surface;
}

CSurface16* GetTitleSurface() {
    std::unique_ptr<CSurface16>& surface = TitleSurface();
    if (!surface &&
        g_Graphics.Device().CreateOffScreen(surface, kVillageTitleWidth, kVillageTitleHeight, false, 0) != 1) {
        // Leaves the pointer empty after a failure, so that the next call tries again.
        surface.reset();
        // the server draws no title: a missing surface is no fault there
        if (!pclClient || pclClient->siProgramMode != PROGRAMMODE_SERVER)
            ReportError("fdsf", "%s", "CreateOffScreen Error, VillageTitleSurface");
    }
    return surface.get();
}

}  // namespace

void ReleaseVillageTitleSurface() { TitleSurface().reset(); }

// With frames 16 wide and 24 high and a text of 40 by 12, middle is 55 / 16 = 3. The label is then
// 80 wide, with middle frames at 16, 32 and 48, the right frame at 64 and the name at (16, 6).
sVillageTitleLayout VillageTitleLayout(SI32 frameWidth, SI32 frameHeight, SI32 textWidth, SI32 textHeight) {
    sVillageTitleLayout l;
    // Also guards the division below; the caller gets an empty layout.
    if (frameWidth <= 0) return l;
    // Rounded up so that the middle frames cover the whole name. An empty name puts the two end
    // frames side by side.
    const SI32 middle = textWidth > 0 ? (textWidth + frameWidth - 1) / frameWidth : 0;
    l.siWidth = (middle + 2) * frameWidth;
    l.siHeight = frameHeight;
    for (SI32 i = 0; i < middle; ++i) l.clMiddleX.push_back((i + 1) * frameWidth);
    l.siRightX = (middle + 1) * frameWidth;
    l.siNameX = frameWidth;
    l.siNameY = (frameHeight - textHeight) / 2;
    return l;
}

// Draws the frames, then the name over them, and encodes the result into clTitleImage. A failure
// before the buffer is assigned keeps an earlier label; a failed encoding clears it.
bool cltVillageInfo::BuildTitle() {
    const CSprFile* frames = GlobalSpr(kTitleImage);
    if (!frames || frames->GetFrameNum() < 3 || frames->GetXSize() <= 0) return false;
    CSurface16* surface = GetTitleSurface();
    if (!surface) return false;
    // Wipes the label of the village drawn before, and leaves everything outside the new one in
    // the key colour.
    surface->Fill(kVillageTitleKey);

    platform::TextCanvas canvas(TextSurfaceOf(*surface, g_Graphics));
    canvas.SetBkMode(platform::BK_TRANSPARENT);
    platform::TextSize text{};
    canvas.GetTextExtentPoint32(szName, -1, &text);
    const sVillageTitleLayout l = VillageTitleLayout(frames->GetXSize(), frames->GetYSize(), text.cx, text.cy);

    const size_t capacity = EncBufferCapacity(kVillageTitleWidth, kVillageTitleHeight);
    // The capacity is in bytes and the vector holds 16-bit words, hence the half.
    clTitleImage.assign(capacity / 2, 0);
    SI32 length = 0;
    {
        CSurfaceDrawScope scope(g_Graphics, surface);
        g_Graphics.PutSpr(frames, 0, 0, 0, false);
        for (SI32 x : l.clMiddleX) g_Graphics.PutSpr(frames, x, 0, 1, false);
        g_Graphics.PutSpr(frames, l.siRightX, 0, 2, false);
    }
    canvas.TextOut(l.siNameX, l.siNameY, szName, -1);
    {
        CSurfaceDrawScope scope(g_Graphics, surface);
        g_Graphics.Device().MakeEncBuffer(clTitleImage.data(), capacity, kVillageTitleWidth, kVillageTitleHeight,
                                          kVillageTitleKey, &length);
    }
    if (length <= 0) {
        // An empty image is what makes DrawTitle skip this village.
        clTitleImage.clear();
        return false;
    }
    // Cuts the buffer to the words in use, rounding up: 7 bytes need 4 words.
    clTitleImage.resize((static_cast<size_t>(length) + 1) / 2);
    siTitleLength = length;
    siTitleWidth = l.siWidth;
    siTitleHeight = l.siHeight;
    return true;
}

void cltVillageInfo::DrawTitle(SI32 x, SI32 y) const {
    if (clTitleImage.empty()) return;
    // Centring uses the label's own width, but the size passed is that of the whole encoded
    // surface. A label 80 wide drawn for (400, 200) starts at (360, 180).
    g_Graphics.Device().PutEncBufferClip(x - siTitleWidth / 2, y - kTitleAbove, kVillageTitleWidth,
                                         kVillageTitleHeight, clTitleImage.data(), static_cast<size_t>(siTitleLength),
                                         kVillageTitleKey);
}
