#pragma once
// A web page shown for the game: open, close, show or hide, and whether it is shown. An embedded
// view in a process of its own could later do all four; the one back-end now is the system browser,
// reached through the URL opener, which can neither be closed nor hidden from here: its Close and
// SetVisible keep the state only. Main thread only.
#include <memory>

namespace platform {

class WebView {
public:
    virtual ~WebView() = default;
    // Shows the page at the address; true when it was handed on.
    virtual bool Open(const char* address) = 0;
    // Ends what the page does (sound, scripts) where the view can.
    virtual void Close() = 0;
    virtual void SetVisible(bool visible) = 0;
    // A page was opened and neither closed nor hidden since.
    virtual bool Shown() const = 0;
};

// The system browser's view, over GetUrlOpener().
std::unique_ptr<WebView> MakeSystemBrowserView();

}  // namespace platform
