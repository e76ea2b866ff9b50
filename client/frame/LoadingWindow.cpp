/*
 * Shows start-up progress on one of two paths that Create chooses. Full screen, SetProgress
 * redraws two sprites between the lockBackBuffer and unlockAndPresent callbacks; in a window, Show
 * builds a picture in memory, and DrawWindow paints the bar into its bottom rows and presents it.
 * Create has to come first, because the program mode it stores gates LoadSprites, Show and
 * SetProgress. Once a progress above 100 has ended the run, m_bEnded blocks further progress until
 * Reset.
 */
#include "client/frame/LoadingWindow.h"

#include <vector>

#include "NLib/NSprFile.h"
#include "NLib/ServiceArea.h"
#include "common/items/cltItemBitmap.h"
#include "graphics/CGraphics.h"
#include "graphics/Surface16.h"
#include "platform/Paths.h"
#include "platform/PresentTarget.h"

CLoadingWindow g_LoadingWindow;

namespace {

constexpr UI32 kAreaEditions = 0xFF;  // any of the eight service-area bits
constexpr SI32 kScreenWidth = 1024;
constexpr SI32 kScreenHeight = 768;

// Takes 0xRRGGBB; the casts to UI8 drop the higher bits, so 0xF09038 splits into 0xF0, 0x90 and
// 0x38.
UI16 Rgb565(UI32 rgb) {
    return RGBTo565(static_cast<UI8>(rgb >> 16), static_cast<UI8>(rgb >> 8), static_cast<UI8>(rgb));
}

}  // namespace

CLoadingWindow::~CLoadingWindow() { Release(); }

// The whole value is compared, so a mask that equals none of the constants gets the default
// picture, even where LoadSprites would take its low bits for an edition.
const char* CLoadingWindow::PictureFile(UI32 area) {
    switch (area) {
        case ConstServiceArea_Korea: return "GImg/LoadingK.BMP";
        case ConstServiceArea_China:
        case ConstServiceArea_QZTChina: return "GImg/LoadingC.BMP";
        case ConstServiceArea_Japan: return "GImg/LoadingJ.BMP";
        case ConstServiceArea_English: return "GImg/LoadingE.BMP";
        case ConstServiceArea_Taiwan: return "GImg/LoadingT.BMP";
        case ConstServiceArea_USA: return "GImg/LoadingU.BMP";
        case ConstServiceArea_Europe: return "GImg/LoadingG.BMP";
        default: return "GImg/Loading.BMP";
    }
}

// The callbacks are left set, so Create can make a window again afterwards.
void CLoadingWindow::Reset() {
    Release();
    m_siProgramMode = 0;
    m_siValue = 0;
    m_uiServiceArea = 0;
    m_bFullScreen = false;
    m_bVisible = false;
    m_bEnded = false;
    m_siPercent = 0;
    m_siBarFill = 0;
    m_pszPicture = nullptr;
}

void CLoadingWindow::Release() {
    g_Graphics.FreeSpr(&m_clFrame);
    g_Graphics.FreeSpr(&m_clBar);
    // The target was made from the window, so it is closed and dropped before the window goes.
    if (m_pclTarget) m_pclTarget->Close();
    m_pclTarget.reset();
    m_pclWindow.reset();
    m_pclPicture.reset();
}

void CLoadingWindow::Create(void*, void*, SI32 programMode, SI32 value, UI32 serviceArea, bool fullScreen) {
    m_siProgramMode = programMode;
    if (programMode != 2) return;
    m_siValue = value;
    m_uiServiceArea = serviceArea;
    m_bFullScreen = fullScreen;
    // Without a window Show and SetProgress skip the drawing, but the values are still kept.
    if (fullScreen || !createWindow) return;
    platform::WindowDesc desc;
    desc.width = kDefaultWidth;
    desc.height = kDefaultHeight + kBarHeight;
    m_pclWindow = createWindow(desc, nullptr);
    if (m_pclWindow) m_pclWindow->Hide();
}

// DrawFullScreen places the bar by m_uiServiceArea, not by this argument, so both must select the
// same layout or the bar misses its frame.
void CLoadingWindow::LoadSprites(UI32 area) {
    if (m_siProgramMode != 2) return;
    // load failures are silent: the display then goes without that part
    if (area & kAreaEditions) {
        g_Graphics.LoadSpr("./loading/interface_662X481_00_000.SPR", &m_clFrame);
        g_Graphics.LoadSpr("./loading/IMAGE_4X18_00_000.SPR", &m_clBar);
    } else {
        g_Graphics.LoadSpr("./loading/interface_304x174_00_000.spr", &m_clFrame);
        g_Graphics.LoadSpr("./loading/image_4x19_00_000.spr", &m_clBar);
    }
}

void CLoadingWindow::Show() {
    if (m_siProgramMode != 2) return;
    m_bVisible = true;
    if (!m_pclWindow) return;
    m_pszPicture = PictureFile(m_uiServiceArea);
    std::unique_ptr<cltItemBitmap> bitmap;
    std::vector<UI8> bytes;
    // A picture that can't be read or decoded leaves bitmap null, and the default 304 by 174 is
    // used.
    if (platform::ReadWholeFile(m_pszPicture, bytes)) bitmap = DecodeItemBitmap(bytes.data(), bytes.size());
    const SI32 width = bitmap ? bitmap->GetWidth() : kDefaultWidth;
    const SI32 height = bitmap ? bitmap->GetHeight() : kDefaultHeight;
    m_pclPicture = std::make_unique<CSurface16>(width, height + kBarHeight);
    if (bitmap)
        for (SI32 y = 0; y < height; ++y)
            for (SI32 x = 0; x < width; ++x) m_pclPicture->SetPixel(x, y, bitmap->GetPixel(x, y));
    // Window, target and picture share one size, with 16 rows added below the picture for the bar.
    m_pclWindow->SetClientSize(width, height + kBarHeight);
    if (createPresentTarget) m_pclTarget = createPresentTarget(*m_pclWindow);
    // A target that fails to open is dropped; the bar is then still painted into the picture but
    // not presented.
    if (m_pclTarget && !m_pclTarget->Open(width, height + kBarHeight, false)) m_pclTarget.reset();
    m_pclWindow->Show();
    DrawWindow();
}

void CLoadingWindow::Hide() {
    m_bVisible = false;
    if (m_pclWindow) m_pclWindow->Hide();
}

void CLoadingWindow::SetProgress(SI32 percent) {
    if (m_siProgramMode != 2 || m_bEnded) return;
    if (percent < 0) percent = 0;
    m_siPercent = percent;
    if (m_bFullScreen) {
        // Exactly 100 is still drawn as a full bar; the end comes from 101 on.
        if (percent <= 100) {
            DrawFullScreen();
        } else {
            g_Graphics.FreeSpr(&m_clFrame);
            g_Graphics.FreeSpr(&m_clBar);
            m_bEnded = true;
        }
        return;
    }
    if (!m_pclWindow) return;
    if (percent > 100) {
        Release();
        m_bVisible = false;
        m_bEnded = true;
        return;
    }
    DrawWindow();
}

void CLoadingWindow::DrawFullScreen() {
    if (!m_clFrame.IsLoaded()) return;
    const SI32 w = m_clFrame.GetXSize();
    const SI32 h = m_clFrame.GetYSize();
    const bool area = (m_uiServiceArea & kAreaEditions) != 0;
    const SI32 frameX = (kScreenWidth - w) / 2 + 90;
    const SI32 frameY = (kScreenHeight - h) / 2 + 40;
    // The bar is offset from the centred position, not from frameX: with an area it starts 103 -
    // 90 = 13 pixels right of the frame's left edge and 487 - 40 = 447 below its top.
    const SI32 barX = (kScreenWidth - w) / 2 + (area ? 103 : 92);
    const SI32 barY = (kScreenHeight - h) / 2 + (area ? 487 : 193);
    const SI32 length = area ? 636 : 300;
    CSurface16* surface = lockBackBuffer ? lockBackBuffer() : nullptr;
    // With no surface there is nothing to unlock, so the present callback is skipped too.
    if (!surface) return;
    if (m_siPercent <= 100) {
        g_Graphics.PutSpr(&m_clFrame, frameX, frameY, 0, false);
        // At 50 percent of 636, filled is 318, and strips are put at offsets 0, 4 and so on up to
        // 316.
        const SI32 filled = static_cast<SI32>(m_siPercent * 0.01 * length);
        for (SI32 offset = 0; offset < filled; offset += 4) g_Graphics.PutSpr(&m_clBar, barX + offset, barY, 0, false);
    }
    if (unlockAndPresent) unlockAndPresent();
}

void CLoadingWindow::DrawWindow() {
    if (!m_pclPicture) return;
    CSurface16& picture = *m_pclPicture;
    const SI32 width = picture.GetWidth();
    const SI32 top = picture.GetHeight() - kBarHeight;
    // Integer division rounds down: 33 percent of a width of 304 gives 10032 / 100 = 100 pixels.
    m_siBarFill = width * (m_siPercent > 100 ? 100 : m_siPercent) / 100;
    const UI16 bar = Rgb565(kBarColor);
    const UI16 back = Rgb565(kBarBackColor);
    // Only the bar's rows are repainted; the picture above them stays as Show copied it.
    for (SI32 y = top; y < picture.GetHeight(); ++y)
        for (SI32 x = 0; x < width; ++x) picture.SetPixel(x, y, x < m_siBarFill ? bar : back);
    if (!m_pclTarget) return;
    platform::PresentCopy copy;
    copy.pixels = picture.GetPixels();
    copy.pitchBytes = picture.GetPitch();
    copy.width = width;
    copy.height = picture.GetHeight();
    m_pclTarget->Present(&copy, 1);
}
