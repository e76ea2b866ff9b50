#pragma once
// The browser host: a window that shows web pages keeps a host record while a browser is attached
// to it, and every operation takes that window. The browser is a platform web view (the system
// browser, platform/WebView.h): pages open outside the game, and an address "app:" plus a number
// is not opened but posted to the host window as WM_APP with the number.
#include <functional>
#include <memory>

#include "NLib/NDataTypes.h"
#include "platform/UiMsg.h"
#include "platform/WebView.h"

// A window that can host a browser: where its messages go, and the host record.
class CWebHostWindow {
public:
    // A callback: the window that owns the host receives the browser's messages.
    using PostFn = std::function<void(const platform::UiMsg& msg)>;
    explicit CWebHostWindow(PostFn post = {}) : m_post(std::move(post)) {}

    void Post(const platform::UiMsg& msg) const {
        if (m_post) m_post(msg);
    }
    bool HasBrowser() const { return m_view != nullptr; }
    platform::WebView* View() const { return m_view.get(); }
    SI32 GetWidth() const { return m_width; }
    SI32 GetHeight() const { return m_height; }

private:
    friend class CWebBrowser;
    PostFn m_post;
    std::unique_ptr<platform::WebView> m_view;  // while a browser is attached
    SI32 m_width = 0;
    SI32 m_height = 0;
};

class CWebBrowser {
public:
    enum : SI32 {
        WEB_OK = 0,
        WEB_NO_MEMORY = -1,      // Attach: no host record; ShowHtml: the text was not shown
        WEB_NO_BROWSER = -5,     // the window has no browser attached
        WEB_NOT_OPENED = -7,     // the address was refused (not http, https or file) or not handed on
    };

    // Attaches a browser to the window (once: a second Attach keeps the first); 0.
    static SI32 Attach(CWebHostWindow* window);
    // Removes the browser and forgets the host record.
    static void Detach(CWebHostWindow* window);
    static SI32 SetSize(CWebHostWindow* window, SI32 width, SI32 height);
    // Opens the address; an "app:" address posts its number instead and opens nothing (0).
    static SI32 OpenUrl(CWebHostWindow* window, const char* address);
    // Shows an HTML text (bytes in the edition's code page) as a whole page: it is written as UTF-8
    // to Config\WebPage.html, which is then opened as a file address. 0, or -1 when it could not be
    // written or opened.
    static SI32 ShowHtml(CWebHostWindow* window, const char* text);

    // The rule for addresses the browser is about to open: true for one of at least four characters
    // whose first four are "app:" in any case, with the number after it (spaces and tabs skipped,
    // then decimal digits up to the first other character; none gives 0; capped at SI32's largest).
    static bool TranslateUrl(const char* address, SI32* appNumber);
};
