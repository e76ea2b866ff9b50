#include "graphics/CGraphics.h"

#include "platform/ErrorSink.h"

CGraphics g_Graphics(g_GraphicsDevice);

namespace {
constexpr char kPaletteFile[] = "pal\\Tharnel.pal";
}

SI32 CGraphics::InitGraphics(platform::PresentTarget* target, SI32, CSurface16** backBuffer, SI32 surfaceWidth,
                             SI32 surfaceHeight, SI32 fullScreen, SI32 displayWidth, SI32 displayHeight,
                             SI32 nonExclusive) {
    if (backBuffer) *backBuffer = nullptr;
    if (displayWidth == 0 || displayHeight == 0) {
        displayWidth = surfaceWidth;
        displayHeight = surfaceHeight;
    }
    const SI32 made = fullScreen ? m_device.CreateFullScreen(target, displayWidth, displayHeight, 16, surfaceWidth,
                                                             surfaceHeight, nonExclusive)
                                 : m_device.CreateWindowed(target, displayWidth, displayHeight, 16, surfaceWidth,
                                                           surfaceHeight);
    if (!made) {
        platform::ShowError("Error", "Display Error");
        return 0;
    }
    CSurface16* surface = m_device.GetBackBuffer();
    if (backBuffer) *backBuffer = surface;
    // a surface size of 0 took the display size
    m_screenWidth = surface->GetWidth();
    m_screenHeight = surface->GetHeight();

    m_device.BuildTranslucencyTables();
    m_device.BuildBlendTables();
    m_device.BuildColorMaps();
    m_device.AllocPalettes(1);
    // Without the palette every sprite lacking its own draws black: say so once, and go on.
    if (!m_device.LoadPalette(kPaletteFile, 0)) platform::ShowError("Not LoadFromFile pal\\Tharnel.pal", "Error");

    SprClip = {0, 0, m_screenWidth - 1, m_screenHeight - 1};
    return 1;
}

bool CGraphics::InitMemory(SI32 width, SI32 height, SI32 pixelFormat) {
    if (!m_device.CreateMemory(width, height, pixelFormat)) return false;
    m_device.BuildTranslucencyTables();
    m_device.BuildBlendTables();
    m_device.BuildColorMaps();
    m_screenWidth = width;
    m_screenHeight = height;
    SprClip = {0, 0, width - 1, height - 1};
    return true;
}

void CGraphics::Flip(CSurface16* backBuffer, SI32 width, SI32 height, SI32 destX, SI32 destY, SI32 sourceX,
                     SI32 sourceY, bool waitVerticalBlank, SI32 displayWidth, SI32 displayHeight,
                     SI32 overlayShown, const sScreenRect* overlay, SI32 nonExclusive) {
    m_device.Flip(backBuffer, width, height, destX, destY, sourceX, sourceY, waitVerticalBlank, displayWidth,
                  displayHeight, overlayShown, overlay, nonExclusive);
}

SI32 CGraphics::SetDisplayModeAgain() const {
    return m_device.GetWidth() && m_device.GetHeight() && m_device.GetDepth() ? 1 : 0;
}

void CGraphics::ResetClipArea() {
    SprClip = {0, 0, m_screenWidth - 1, m_screenHeight - 1};
    m_device.ResetClipArea();
}

bool CGraphics::LoadSpr(const char* fileName, CSprFile* spr) {
    return spr && spr->LoadFile(fileName, m_device.GetPixelFormat());
}

bool CGraphics::LoadSprFromMemory(const void* image, size_t length, CSprFile* spr) {
    return spr && spr->LoadFromMemory(image, length, m_device.GetPixelFormat());
}

SI32 CGraphics::FreeSpr(CSprFile* spr) {
    if (spr && spr->Image) spr->Clear();
    return 1;
}

const UI8* CGraphics::BeginFrame(const CSprFile* spr, SI32 frame, size_t* length) {
    if (!spr) return nullptr;
    const UI8* data = spr->GetFrameData(frame, length);
    if (!data) return nullptr;
    if (spr->Header.uiVersion == SPR_VERSION_WITH_PALETTE)
        m_device.SetSprPalette(spr->Palette);
    else
        m_device.SelectPalette(0);
    return data;
}

void CGraphics::EndFrame(const CSprFile* spr) {
    if (spr->Header.uiVersion == SPR_VERSION_WITH_PALETTE) m_device.SelectPalette(0);
}

bool CGraphics::InsideSprClip(const CSprFile* spr, SI32 x, SI32 y) const {
    return x >= SprClip.left && x + spr->GetXSize() - 1 <= SprClip.right && y >= SprClip.top &&
           y + spr->GetYSize() - 1 <= SprClip.bottom;
}

void CGraphics::PutSpr(const CSprFile* spr, SI32 x, SI32 y, SI32 frame, bool mirror) {
    size_t n = 0;
    const UI8* data = BeginFrame(spr, frame, &n);
    if (!data) return;
    const SI32 w = spr->GetXSize(), h = spr->GetYSize();
    if (InsideSprClip(spr, x, y)) {
        if (mirror)
            m_device.PutImageMirror(x, y, data, n, w, h);
        else
            m_device.PutImage(x, y, data, n, w, h);
    } else {
        if (mirror)
            m_device.PutImageClipMirror(x, y, data, n, w, h);
        else
            m_device.PutImageClip(x, y, data, n, w, h);
    }
    EndFrame(spr);
}

void CGraphics::PutSprAlpha(const CSprFile* spr, SI32 x, SI32 y, SI32 level, SI32 frame, bool mirror) {
    size_t n = 0;
    const UI8* data = BeginFrame(spr, frame, &n);
    if (!data) return;
    const SI32 w = spr->GetXSize(), h = spr->GetYSize();
    if (InsideSprClip(spr, x, y)) {
        if (mirror)
            m_device.PutImageAlphaMirror(x, y, data, n, w, h, level);
        else
            m_device.PutImageAlpha(x, y, data, n, w, h, level);
    } else {
        if (mirror)
            m_device.PutImageAlphaClipMirror(x, y, data, n, w, h, level);
        else
            m_device.PutImageAlphaClip(x, y, data, n, w, h, level);
    }
    EndFrame(spr);
}
