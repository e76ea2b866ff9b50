/*
 * Hands pages to the installed URL opener and keeps two flags, page and visible, from which Shown
 * is worked out.
 */
#include "platform/WebView.h"

#include "platform/UrlOpener.h"

namespace platform {
namespace {

class SystemBrowserView final : public WebView {
public:
    bool Open(const char* address) override {
        // A refused address clears both flags, so Shown turns false even when an earlier page was
        // open.
        m_hasPage = GetUrlOpener().Open(address);
        m_visible = m_hasPage;
        return m_hasPage;
    }
    void Close() override { m_hasPage = m_visible = false; }
    void SetVisible(bool visible) override { m_visible = visible; }
    bool Shown() const override { return m_hasPage && m_visible; }

private:
    bool m_hasPage = false;
    bool m_visible = false;
};

}  // namespace

std::unique_ptr<WebView> MakeSystemBrowserView() { return std::make_unique<SystemBrowserView>(); }

}  // namespace platform
