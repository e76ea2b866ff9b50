#pragma once
// The web page window: the one place the client shows a web page (item mall, billing, help and
// community pages, the internet radio). It keeps the address, the caller's value, the caption, the
// shown flag and the client rectangle centred on the screen that Open computes, and hands the page to
// its browser (CWebBrowser). The browser is the system browser, so the page opens outside the game:
// hiding or closing the window cannot hide or silence it, and no part of the game area is covered.
#include <string>

#include "NLib/NDataTypes.h"
#include "graphics/CWebBrowser.h"

// A client rectangle on the screen: width x height from (x, y).
struct sWebPageRect {
    SI32 x = 0;
    SI32 y = 0;
    SI32 width = 0;
    SI32 height = 0;
};

class CWebPageDlg {
public:
    static constexpr size_t kAddressSize = 1024;  // 1,023 characters and the terminator
    enum : SI32 {
        CALLER_DEFAULT = 0,
        CALLER_RADIO = 1,
    };

    CWebPageDlg() = default;
    ~CWebPageDlg() { Destroy(); }
    CWebPageDlg(const CWebPageDlg&) = delete;
    CWebPageDlg& operator=(const CWebPageDlg&) = delete;

    // Once, by the client's creation: attaches the browser, hidden and showing nothing, and clears
    // the radio dialog's playing flag.
    void Create();
    // Detaches the browser (the client's window goes); Open does nothing until the next Create.
    void Destroy();

    // Shows the page: the address (cut to 1,023 characters), the caller's value, the caption (empty
    // without a title) and the client rectangle of width x height centred on the screen. The
    // address is opened only once the window is created.
    void Open(const char* address, SI32 width, SI32 height, SI32 callerValue, const char* title);
    // Hides the window and clears the radio dialog's playing flag.
    void Close();
    // Shows or hides without opening anything.
    void SetVisible(bool visible);
    // Opens the stored address again.
    void Reopen();

    bool IsCreated() const { return m_host.HasBrowser(); }
    bool IsVisible() const { return m_bVisible; }
    SI32 GetCallerValue() const { return m_siCallerValue; }
    const char* GetAddress() const { return m_szAddress; }
    const char* GetCaption() const { return m_caption.c_str(); }
    const sWebPageRect& GetRect() const { return m_rect; }

    // The screen the window is centred on: in full screen the size of the client's screen-size
    // setting (0 x 0 for an unknown one), windowed the desktop.
    static void GetScreenSize(SI32* width, SI32* height);

private:
    // The window gives no meaning to the numbers of "app:" addresses: its posts go nowhere.
    CWebHostWindow m_host;
    char m_szAddress[kAddressSize] = {};
    SI32 m_siCallerValue = 0;
    std::string m_caption;
    bool m_bVisible = false;
    sWebPageRect m_rect;
};

// The one web page window; it lives as long as the program.
extern CWebPageDlg g_WebPageDlg;
