#pragma once
// The loading window: the start-up's progress from 0 to 100 while the managers are built. Full
// screen, it is drawn with two sprites on the back buffer and presented through the client; in a
// window it is a small window of its own showing the edition's picture above a progress bar. A
// progress above 100 ends it. Only program mode 2 shows it.
#include <functional>
#include <memory>

#include "NLib/NDataTypes.h"
#include "NLib/NSprFile.h"
#include "platform/Window.h"

class CSurface16;

namespace platform {
class PresentTarget;
}

class CLoadingWindow {
public:
    static constexpr UI32 kBarColor = 0xF09038;   // RGB(240, 144, 56)
    static constexpr UI32 kBarBackColor = 0xE8E8F8;  // RGB(232, 232, 248)
    static constexpr SI32 kBarHeight = 16;
    static constexpr SI32 kDefaultWidth = 304;  // without a picture
    static constexpr SI32 kDefaultHeight = 174;

    CLoadingWindow() = default;
    ~CLoadingWindow();
    CLoadingWindow(const CLoadingWindow&) = delete;
    CLoadingWindow& operator=(const CLoadingWindow&) = delete;

    // How the window is made: its own window and that window's present target. Start-up sets the
    // SDL ones; empty makes no window. Callbacks: the device factories are the tests' seam.
    platform::WindowFactory createWindow;
    std::function<std::unique_ptr<platform::PresentTarget>(platform::Window&)> createPresentTarget;
    // Full screen: the back buffer locked for drawing (null when there is none), and shown. Callbacks:
    // the client sets its device's lock and present, tests a memory device's.
    std::function<CSurface16*()> lockBackBuffer;
    std::function<void()> unlockAndPresent;

    // Nothing unless the program mode is 2; full screen keeps only the values. Windowed: the
    // window, hidden.
    void Create(void* instance, void* parent, SI32 programMode, SI32 value, UI32 serviceArea, bool fullScreen);
    // The frame and bar sprites of the layout: an edition's (any area bit set) or the plain one.
    void LoadSprites(UI32 serviceArea);
    // Mode 2: visible; the window shows the edition's picture.
    void Show();
    void SetProgress(SI32 percent);
    void Hide();
    // Back to a new object's state (tests, and the end of a run).
    void Reset();

    SI32 GetPercent() const { return m_siPercent; }
    bool IsVisible() const { return m_bVisible; }
    bool HasWindow() const { return m_pclWindow != nullptr; }
    bool IsEnded() const { return m_bEnded; }
    const CSprFile& GetFrameSprite() const { return m_clFrame; }
    const CSprFile& GetBarSprite() const { return m_clBar; }
    // The picture file the window showed (empty before Show).
    const char* GetPictureFile() const { return m_pszPicture ? m_pszPicture : ""; }
    // The window's picture as last presented (windowed).
    const CSurface16* GetPicture() const { return m_pclPicture.get(); }
    // The bar's filled width in the window's picture.
    SI32 GetBarFill() const { return m_siBarFill; }

    // The picture of an edition ("GImg/Loading<letter>.BMP", "GImg/Loading.BMP" without one).
    static const char* PictureFile(UI32 serviceArea);

private:
    void DrawFullScreen();
    void DrawWindow();
    void Release();

    SI32 m_siProgramMode = 0;
    SI32 m_siValue = 0;
    UI32 m_uiServiceArea = 0;
    bool m_bFullScreen = false;
    bool m_bVisible = false;
    bool m_bEnded = false;
    SI32 m_siPercent = 0;
    SI32 m_siBarFill = 0;
    const char* m_pszPicture = nullptr;
    CSprFile m_clFrame;
    CSprFile m_clBar;
    std::unique_ptr<platform::Window> m_pclWindow;
    std::unique_ptr<platform::PresentTarget> m_pclTarget;
    std::unique_ptr<CSurface16> m_pclPicture;
};
extern CLoadingWindow g_LoadingWindow;
