/*
 * Exercises the path from a web address to the URL opener: CWebBrowser sorts addresses into app
 * commands and pages, and CWebPageDlg adds the window's position, caption, caller and visibility.
 * The fixture installs an opener that records addresses, so most tests read the outcome from its
 * list. The later tests install the xdg-open one and watch a script on PATH instead. A host window
 * must be attached, and a dialog created, before an address gets as far as the opener.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "graphics/CWebBrowser.h"
#include "graphics/CWebPageDlg.h"
#include "platform/UrlOpener.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/FakeGraphicsHost.h"
#include "tests/support/GameFolder.h"
#include "tests/support/ScopedEnv.h"

namespace {

// A recording opener installed for the test; the null one comes back afterwards.
class WebTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto recording = std::make_unique<platform::RecordingUrlOpener>();
        // The pointer is taken before ownership moves away. It is good only while this opener
        // stays installed, so a test that installs another must not read it afterwards.
        opener = recording.get();
        platform::InstallUrlOpener(std::move(recording));
    }
    void TearDown() override {
        platform::InstallUrlOpener(nullptr);
    }

    testsupport::TempGameFolder dir;
    testsupport::FakeGraphicsHost host;
    platform::RecordingUrlOpener* opener = nullptr;
};

TEST(WebBrowserRule, AppAddressesGiveTheirNumberAndOthersPassUnchanged) {
    struct Case {
        const char* address;
        bool app;
        SI32 number;
    };
    // The prefix matches in either case but needs its colon. Blanks before the number are skipped,
    // reading stops at the first other character, no digits give 0, and a number too large is held
    // at INT32_MAX.
    const Case cases[] = {
        {"APP:12", true, 12},
        {"app:", true, 0},
        {"app: 7x", true, 7},
        {"aPp:\t 42", true, 42},
        {"app:99999999999", true, INT32_MAX},
        {"app", false, 0},
        {"", false, 0},
        {"apx:12", false, 0},
        {"http://app:12", false, 0},
    };
    for (const Case& c : cases) {
        // Starting from -1 shows that "app:" really writes its 0.
        SI32 number = -1;
        EXPECT_EQ(CWebBrowser::TranslateUrl(c.address, &number), c.app) << c.address;
        if (c.app) {
            EXPECT_EQ(number, c.number) << c.address;
        }
    }
    EXPECT_FALSE(CWebBrowser::TranslateUrl(nullptr, nullptr));
}

TEST_F(WebTest, AppAddressPostsToTheHostAndOpensNothing) {
    std::vector<platform::UiMsg> posted;
    // This local window hides the fixture's host member for the rest of the test.
    CWebHostWindow host([&](const platform::UiMsg& msg) { posted.push_back(msg); });
    // Without Attach even a good address is turned down, and nothing is posted or opened.
    EXPECT_EQ(CWebBrowser::OpenUrl(&host, "http://example.com/"), CWebBrowser::WEB_NO_BROWSER);
    ASSERT_EQ(CWebBrowser::Attach(&host), CWebBrowser::WEB_OK);

    EXPECT_EQ(CWebBrowser::OpenUrl(&host, "APP:12"), CWebBrowser::WEB_OK);
    EXPECT_EQ(CWebBrowser::OpenUrl(&host, "app:"), CWebBrowser::WEB_OK);
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].code, platform::WM_APP);
    EXPECT_EQ(posted[0].wParam, 12u);
    EXPECT_EQ(posted[0].lParam, 0);
    EXPECT_EQ(posted[1].wParam, 0u);
    EXPECT_TRUE(opener->opened.empty());

    EXPECT_EQ(CWebBrowser::OpenUrl(&host, "https://example.com/a?b=1"), CWebBrowser::WEB_OK);
    // The ftp address is neither recorded by the opener nor posted to the window.
    EXPECT_EQ(CWebBrowser::OpenUrl(&host, "ftp://example.com/"), CWebBrowser::WEB_NOT_OPENED);
    EXPECT_EQ(opener->opened, std::vector<std::string>{"https://example.com/a?b=1"});
    EXPECT_EQ(posted.size(), 2u);

    EXPECT_EQ(CWebBrowser::SetSize(&host, 412, 138), CWebBrowser::WEB_OK);
    EXPECT_EQ(host.GetWidth(), 412);
    CWebBrowser::Detach(&host);
    EXPECT_FALSE(host.HasBrowser());
    EXPECT_EQ(CWebBrowser::SetSize(&host, 1, 1), CWebBrowser::WEB_NO_BROWSER);
    // After Detach the calls answer differently: SetSize reports WEB_NO_BROWSER, ShowHtml reports
    // WEB_NO_MEMORY.
    EXPECT_EQ(CWebBrowser::ShowHtml(&host, "<p>x</p>"), CWebBrowser::WEB_NO_MEMORY);
}

TEST_F(WebTest, ShowHtmlWritesTheTextAsUtf8AndOpensItsFileAddress) {
    // a folder name that a file address must encode
    dir.MakeDir("game folder#1");
    // The page is written below the current directory, which belongs to the whole process, so the
    // test changes back at its end.
    ASSERT_EQ(chdir("game folder#1"), 0);
    testsupport::CodePageScope korean(platform::CodePage::CP949);
    CWebHostWindow host;
    ASSERT_EQ(CWebBrowser::Attach(&host), CWebBrowser::WEB_OK);

    ASSERT_EQ(CWebBrowser::ShowHtml(&host, "<p>\xB0\xA1</p>"), CWebBrowser::WEB_OK);  // U+AC00
    // The CP949 pair B0 A1 becomes the three UTF-8 bytes EA B0 80, and the file starts with a byte
    // order mark.
    EXPECT_EQ(dir.Read("game folder#1/Config/WebPage.html"), "\xEF\xBB\xBF<p>\xEA\xB0\x80</p>");
    ASSERT_EQ(opener->opened.size(), 1u);
    // The space turns into %20 and the # into %23, which would otherwise start a fragment; the
    // slashes stay.
    EXPECT_EQ(opener->opened[0], "file://" + dir.Path() + "/game%20folder%231/Config/WebPage.html");

    // An opener that refuses gives the same WEB_NO_MEMORY as a window without a browser.
    opener->answer = false;
    EXPECT_EQ(CWebBrowser::ShowHtml(&host, "<p>y</p>"), CWebBrowser::WEB_NO_MEMORY);
    ASSERT_EQ(chdir(dir.Path().c_str()), 0);
}

TEST_F(WebTest, OpenCentresTheWindowOnTheScreenTheClientRuns) {
    struct Case {
        bool fullScreen;
        SI32 setting;
        SI32 x;
        SI32 y;
    };
    // Each position is (screen - window) / 2 and may be negative: a width of 800 gives x = -9 for
    // the 818 wide window. Setting 5 pairs a width of 1024 with a height of 600, hence x = 103 and
    // y = 0.
    const Case cases[] = {
        {false, 0, (1280 - 818) / 2, (1024 - 600) / 2},  // windowed: the desktop
        {true, 2, (800 - 818) / 2, 0},
        {true, 3, (1024 - 818) / 2, (768 - 600) / 2},
        {true, 4, (1280 - 818) / 2, (1024 - 600) / 2},
        {true, 5, (1024 - 818) / 2, 0},
        {true, 1, -818 / 2, -600 / 2},  // an unknown setting: a 0 x 0 screen
    };
    for (const Case& c : cases) {
        host.isFullScreen = [&] { return c.fullScreen; };
        host.getScreenSizeSetting = [&] { return c.setting; };
        host.getDesktopSize = [](SI32* w, SI32* h) { *w = 1280, *h = 1024; };
        CWebPageDlg dlg;
        dlg.Create();
        dlg.Open("http://example.com/", 818, 600, CWebPageDlg::CALLER_DEFAULT, nullptr);
        EXPECT_EQ(dlg.GetRect().x, c.x) << c.fullScreen << " " << c.setting;
        EXPECT_EQ(dlg.GetRect().y, c.y) << c.fullScreen << " " << c.setting;
        EXPECT_EQ(dlg.GetRect().width, 818);
        EXPECT_EQ(dlg.GetRect().height, 600);
    }
    // an odd size rounds as the division does
    host.getScreenSizeSetting = [] { return 9; };
    CWebPageDlg dlg;
    dlg.Open("http://example.com/", 413, 139, 0, nullptr);
    // Integer division rounds toward zero, so -413 / 2 is -206, where a right shift would give
    // -207. The rectangle is set although this dialog was never created.
    EXPECT_EQ(dlg.GetRect().x, -413 / 2);
    EXPECT_EQ(dlg.GetRect().y, -139 / 2);
}

TEST_F(WebTest, OpenKeepsTheCallersPageAndCloseStopsTheRadio) {
    SI32 radioCleared = 0;
    host.radioStopped = [&] { ++radioCleared; };
    CWebPageDlg dlg;
    dlg.Open("http://example.com/early", 600, 500, 0, "early");
    EXPECT_TRUE(opener->opened.empty());  // not created yet: nothing opens

    dlg.Create();
    // Create itself reports the radio as stopped once. The Open calls that follow do not, so Close
    // brings the count to 2.
    EXPECT_EQ(radioCleared, 1);
    EXPECT_TRUE(dlg.IsCreated());
    EXPECT_FALSE(dlg.IsVisible());

    dlg.Open("http://radio.example.com/", 412, 138, CWebPageDlg::CALLER_RADIO, "Radio");
    EXPECT_STREQ(dlg.GetCaption(), "Radio");
    EXPECT_EQ(dlg.GetCallerValue(), CWebPageDlg::CALLER_RADIO);
    EXPECT_TRUE(dlg.IsVisible());
    dlg.SetVisible(false);
    EXPECT_FALSE(dlg.IsVisible());
    EXPECT_EQ(opener->opened.size(), 1u);  // hiding opens nothing

    dlg.Open("http://example.com/help", 600, 500, CWebPageDlg::CALLER_DEFAULT, nullptr);
    EXPECT_STREQ(dlg.GetCaption(), "");
    EXPECT_EQ(dlg.GetCallerValue(), 0);

    // The prefix has 19 characters, which makes 1030 in all. The dialog keeps the first 1023, and
    // the opener receives the shortened address as well.
    const std::string longAddress = "http://example.com/" + std::string(1030 - 19, 'a');
    ASSERT_EQ(longAddress.size(), 1030u);
    dlg.Open(longAddress.c_str(), 970, 756, 0, nullptr);
    EXPECT_EQ(std::string(dlg.GetAddress()), longAddress.substr(0, 1023));
    EXPECT_EQ(opener->opened.back(), longAddress.substr(0, 1023));

    dlg.Close();
    EXPECT_FALSE(dlg.IsVisible());
    EXPECT_EQ(radioCleared, 2);
    dlg.Reopen();
    EXPECT_TRUE(dlg.IsVisible());
    // The four are the radio page, the help page, the long address and its reopening; the early
    // call and the hiding added none.
    EXPECT_EQ(opener->opened.size(), 4u);
    EXPECT_EQ(opener->opened.back(), longAddress.substr(0, 1023));
}

// The real opener, with a recording "xdg-open" first on PATH; no browser is ever started.
TEST_F(WebTest, OpenHandsTheAddressToXdgOpenAsOneArgument) {
    const std::string bin = dir.Path() + "/bin";
    const std::string record = dir.Path() + "/record.txt";
    // The script writes to a .part file and renames it when done, so the polling loop below cannot
    // read a half-written record.
    dir.Write("bin/xdg-open",
              "#!/bin/sh\n"
              "{ printf 'argc=%s\\n' \"$#\"; for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done; } >> '" +
                  record + ".part'\n"
              "mv '" + record + ".part' '" + record + "'\n");
    ASSERT_EQ(chmod((bin + "/xdg-open").c_str(), 0755), 0);
    const char* oldPath = std::getenv("PATH");
    // The script's folder comes first, so it is found before an installed xdg-open.
    testsupport::ScopedEnv path("PATH", bin + ":" + (oldPath ? oldPath : "/usr/bin:/bin"));
    platform::InstallUrlOpener(platform::MakeXdgUrlOpener());

    CWebPageDlg dlg;
    dlg.Create();
    dlg.Open("javascript:alert(1)", 600, 500, 0, nullptr);
    dlg.Open("ftp://example.com/file", 600, 500, 0, nullptr);
    EXPECT_FALSE(platform::GetUrlOpener().Open("JavaScript:x"));
    // Spaces, a semicolon and $HOME would be split or expanded by a shell. One argument with the
    // text unchanged shows that none came between.
    const char* address = "https://example.com/a page;rm -rf x?q=1 2&b=$HOME";
    dlg.Open(address, 600, 500, 0, nullptr);

    std::string got;
    // The script is a separate process, so its record may appear some time after Open returns.
    for (int i = 0; i < 500 && got.empty(); ++i) {  // at most 10 s
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        got = dir.Read("record.txt");
    }
    // one call only: the refused addresses never reached the script
    EXPECT_EQ(got, std::string("argc=1\n[") + address + "]\n");
}

TEST_F(WebTest, XdgOpenMissingFromPathOpensNothing) {
    dir.MakeDir("empty");
    // PATH holds nothing but an empty folder, so the lookup of xdg-open must fail and Open must
    // say so.
    testsupport::ScopedEnv path("PATH", dir.Path() + "/empty");
    platform::InstallUrlOpener(platform::MakeXdgUrlOpener());
    EXPECT_FALSE(platform::GetUrlOpener().Open("http://example.com/"));
    platform::InstallUrlOpener(nullptr);
    EXPECT_STREQ(platform::GetUrlOpener().Name(), "null");
    EXPECT_FALSE(platform::GetUrlOpener().Open("http://example.com/"));
}

}  // namespace
