/*
 * Checks which addresses reach the installed opener, and when the system browser view counts as
 * shown. Each test moves a RecordingUrlOpener into InstallUrlOpener and keeps a raw pointer to it,
 * so that it can still read what was opened or set the answer. Each ends by installing null, and
 * the raw pointer must not be used after that.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/UrlOpener.h"
#include "platform/WebView.h"

namespace {

TEST(UrlOpener, OnlyWebAndFileAddressesAreHandedOn) {
    struct Case {
        const char* address;
        bool openable;
    };
    // The loop tells a file address from a web one by a capital F at its start, so a new openable
    // file row must be written that way too.
    const Case cases[] = {
        {"http://example.com/", true},      {"HTTPS://example.com/", true}, {"File:///tmp/a.html", true},
        {"https://a b;c", true},            {"javascript:alert(1)", false}, {"ftp://example.com/", false},
        {"http:/example.com", false},       {" http://example.com", false}, {"-http://x", false},
        {"mailto:someone@example.com", false}, {"", false},               {nullptr, false},
    };
    auto recording = std::make_unique<platform::RecordingUrlOpener>();
    platform::RecordingUrlOpener* opener = recording.get();
    platform::InstallUrlOpener(std::move(recording));
    size_t handedOn = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(platform::IsOpenableUrl(c.address), c.openable) << (c.address ? c.address : "null");
        // the game's own pages are web pages only: a file address is openable but not on the web
        const bool web = c.openable && c.address[0] != 'F';
        EXPECT_EQ(platform::IsWebUrl(c.address), web) << (c.address ? c.address : "null");
        EXPECT_EQ(platform::GetUrlOpener().Open(c.address), c.openable) << (c.address ? c.address : "null");
        if (c.openable) ++handedOn;
    }
    // Open ran for all twelve rows, but only the four openable ones may have been recorded.
    EXPECT_EQ(opener->opened.size(), handedOn);
    platform::InstallUrlOpener(nullptr);
}

TEST(UrlOpener, TheSystemBrowserViewIsShownFromAnOpenedPageUntilHiddenOrClosed) {
    auto recording = std::make_unique<platform::RecordingUrlOpener>();
    platform::RecordingUrlOpener* opener = recording.get();
    platform::InstallUrlOpener(std::move(recording));
    auto view = platform::MakeSystemBrowserView();
    EXPECT_FALSE(view->Shown());
    view->SetVisible(true);
    EXPECT_FALSE(view->Shown());  // nothing opened yet
    EXPECT_TRUE(view->Open("http://example.com/"));
    EXPECT_TRUE(view->Shown());
    view->SetVisible(false);
    EXPECT_FALSE(view->Shown());
    view->SetVisible(true);
    EXPECT_TRUE(view->Shown());
    view->Close();
    EXPECT_FALSE(view->Shown());
    // From here the opener refuses, so the view's Open must pass the failure on and leave the view
    // not shown.
    opener->answer = false;
    EXPECT_FALSE(view->Open("http://example.com/"));
    EXPECT_FALSE(view->Shown());
    platform::InstallUrlOpener(nullptr);
}

}  // namespace
