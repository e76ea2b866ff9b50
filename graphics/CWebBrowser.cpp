/*
 * Connects a host window to the system browser view and sorts the addresses given to it. An
 * address goes through TranslateUrl first: an "app:" one becomes a message to the window, another
 * goes to the view. HTML text takes a longer way, through a UTF-8 file whose path is turned into a
 * file address. Attach must come first, since the other window operations do no work without a
 * view.
 */
#include "graphics/CWebBrowser.h"

#include <cstdint>
#include <string>

#include "platform/CodePage.h"
#include "platform/Paths.h"

namespace {

constexpr char kHtmlFolder[] = "Config";
constexpr char kHtmlFile[] = "Config\\WebPage.html";

bool IsUnreservedInPath(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~' || c == '/';
}

// "file://" and the absolute path, percent-encoded so that spaces and '#' stay part of the path.
std::string FileUrl(const std::string& absolutePath) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (unsigned char c : absolutePath) {
        if (IsUnreservedInPath(c)) {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 15];
        }
    }
    return url;
}

}  // namespace

SI32 CWebBrowser::Attach(CWebHostWindow* window) {
    if (!window) return WEB_NO_MEMORY;
    if (!window->m_view) window->m_view = platform::MakeSystemBrowserView();
    return window->m_view ? WEB_OK : WEB_NO_MEMORY;
}

void CWebBrowser::Detach(CWebHostWindow* window) {
    if (!window || !window->m_view) return;
    window->m_view->Close();
    window->m_view.reset();
    window->m_width = window->m_height = 0;
}

SI32 CWebBrowser::SetSize(CWebHostWindow* window, SI32 width, SI32 height) {
    if (!window || !window->m_view) return WEB_NO_BROWSER;
    // The size is just recorded in the host record; the view is not told of it.
    window->m_width = width;
    window->m_height = height;
    return WEB_OK;
}

SI32 CWebBrowser::OpenUrl(CWebHostWindow* window, const char* address) {
    if (!window || !window->m_view) return WEB_NO_BROWSER;
    SI32 number = 0;
    if (TranslateUrl(address, &number)) {
        window->Post(platform::UiMsg{platform::WM_APP, static_cast<uintptr_t>(static_cast<UI32>(number)), 0});
        return WEB_OK;
    }
    return window->m_view->Open(address) ? WEB_OK : WEB_NOT_OPENED;
}

SI32 CWebBrowser::ShowHtml(CWebHostWindow* window, const char* text) {
    if (!window || !window->m_view || !text) return WEB_NO_MEMORY;
    // The folder has to exist before the page can be written into it.
    if (!platform::MakeDirectory(kHtmlFolder)) return WEB_NO_MEMORY;
    // the byte-order mark tells the browser the encoding whatever the page declares
    const std::string page = "\xEF\xBB\xBF" + platform::AnsiToUtf8(text);
    if (!platform::WriteFileAtomic(kHtmlFile, page.data(), page.size())) return WEB_NO_MEMORY;
    std::string path = platform::ResolvePath(kHtmlFile);
    if (path.empty()) return WEB_NO_MEMORY;
    if (path[0] != '/') path = platform::GetCurrentDirectory() + "/" + path;
    return window->m_view->Open(FileUrl(path).c_str()) ? WEB_OK : WEB_NO_MEMORY;
}

bool CWebBrowser::TranslateUrl(const char* address, SI32* appNumber) {
    if (!address) return false;
    static const char kPrefix[] = "app:";
    for (int i = 0; i < 4; ++i) {
        char c = address[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != kPrefix[i]) return false;  // also ends a shorter address at its terminator
    }
    const char* p = address + 4;
    while (*p == ' ' || *p == '\t') ++p;
    SI64 number = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        // The 64-bit number is capped after each digit, so the next step is at most INT32_MAX * 10
        // + 9 and cannot overflow. "APP: 42x" gives 42.
        number = number * 10 + (*p - '0');
        if (number > INT32_MAX) number = INT32_MAX;
    }
    if (appNumber) *appNumber = static_cast<SI32>(number);
    return true;
}
