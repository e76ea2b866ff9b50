/*
 * Keeps the state of the web page window and passes its pages to the browser host. Create attaches
 * the browser that the later calls rely on, and Open stores the address that Reopen uses again.
 * Create and Close both tell the graphics host that the radio has stopped.
 */
#include "graphics/CWebPageDlg.h"

#include "NLib/Services.h"
#include "graphics/GraphicsHost.h"
#include "platform/CodePage.h"

CWebPageDlg g_WebPageDlg;

void CWebPageDlg::Create() {
    CWebBrowser::Attach(&m_host);
    m_bVisible = false;
    if (m_host.View()) m_host.View()->SetVisible(false);
    MainService<CGraphicsHost>().RadioStopped();
}

void CWebPageDlg::Destroy() { CWebBrowser::Detach(&m_host); }

void CWebPageDlg::GetScreenSize(SI32* width, SI32* height) {
    const CGraphicsHost& host = MainService<CGraphicsHost>();
    if (!host.IsFullScreen()) {
        *width = *height = 0;
        // The zeros set just before are the result if the host writes no size.
        host.GetDesktopSize(width, height);
        return;
    }
    switch (host.GetScreenSizeSetting()) {
        case 2: *width = 800, *height = 600; break;
        case 3: *width = 1024, *height = 768; break;
        case 4: *width = 1280, *height = 1024; break;
        case 5: *width = 1024, *height = 600; break;
        default: *width = *height = 0; break;
    }
}

void CWebPageDlg::Open(const char* address, SI32 width, SI32 height, SI32 callerValue, const char* title) {
    platform::CopyText(m_szAddress, sizeof m_szAddress, address ? address : "");
    m_siCallerValue = callerValue;
    m_caption = title ? title : "";
    SI32 screenWidth = 0;
    SI32 screenHeight = 0;
    GetScreenSize(&screenWidth, &screenHeight);
    // An 800 x 600 page on a 1024 x 768 screen gets its corner at (112, 84).
    m_rect = sWebPageRect{(screenWidth - width) / 2, (screenHeight - height) / 2, width, height};
    m_bVisible = true;
    // Without a browser this call and the next just return an error code, which is ignored; the
    // fields above are set all the same.
    CWebBrowser::SetSize(&m_host, width, height);
    CWebBrowser::OpenUrl(&m_host, m_szAddress);
}

void CWebPageDlg::Close() {
    m_bVisible = false;
    // The view is closed but stays attached, so Reopen needs no new Create.
    if (m_host.View()) m_host.View()->Close();
    MainService<CGraphicsHost>().RadioStopped();
}

void CWebPageDlg::SetVisible(bool visible) {
    m_bVisible = visible;
    if (m_host.View()) m_host.View()->SetVisible(visible);
}

void CWebPageDlg::Reopen() {
    m_bVisible = true;
    CWebBrowser::OpenUrl(&m_host, m_szAddress);
}
