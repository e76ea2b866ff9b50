// The launcher's own files and the window drawn from them.
#include <gtest/gtest.h>

#include "launcher/CLauncherDlg.h"
#include "launcher/PatchFiles.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/GameFolder.h"

namespace {

// Little-endian UTF-16 behind its byte order mark: "A" becomes 41 00. This holds for ASCII alone,
// since each input byte becomes one whole unit.
std::string Utf16(const std::string& ascii) {
    std::string out = "\xFF\xFE";
    for (char c : ascii) {
        out += c;
        out += '\0';
    }
    return out;
}

// A w x h 24-bit bottom-up bitmap of one colour, its top-left pixel in another.
std::string Bitmap(int w, int h, UI8 r, UI8 g, UI8 b, int bits = 24) {
    // Bitmap rows are padded to a multiple of four bytes: 3 pixels take 9 bytes and are stored as
    // 12.
    const int stride = (w * 3 + 3) & ~3;
    // 54 is the 14-byte file header plus the 40-byte info header. Header fields not set below stay
    // zero, which for the compression field means plain pixels.
    std::string f(54 + static_cast<size_t>(stride) * h, '\0');
    auto put32 = [&f](size_t at, UI32 v) {
        for (int i = 0; i < 4; ++i) f[at + i] = static_cast<char>(v >> (8 * i));
    };
    f[0] = 'B';
    f[1] = 'M';
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<UI32>(w));
    // A positive height means that the bottom row comes first in the file.
    put32(22, static_cast<UI32>(h));
    // Changes the header field alone; the pixels are laid out as 24-bit whatever is passed.
    f[28] = static_cast<char>(bits);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t at = 54 + static_cast<size_t>(y) * stride + x * 3;
            // The last row stored is the top one, so the marked pixel shows whether a reader turns
            // the rows over. Bytes go blue, green, red.
            const bool topLeft = y == h - 1 && x == 0;
            f[at] = static_cast<char>(topLeft ? 0 : b);
            f[at + 1] = static_cast<char>(topLeft ? 0 : g);
            f[at + 2] = static_cast<char>(topLeft ? 255 : r);
        }
    return f;
}

TEST(PatchFiles, TheEditionsFilesAreRead) {
    testsupport::TempGameFolder folder;
    folder.Write("PatchInfo/ENGLISH_PATCH.txt", Utf16("1\tOur game\r\n5\tFetching\r\n32\tnot kept\r\n"));
    folder.Write("PatchInfo/Text.txt", "First line\r\nSecond\n");
    folder.Write("PatchInfo/Text3.txt", "Third");
    folder.Write("PatchInfo/PatchBaseInfoENGLISH.txt", "  http://news.example/a \r\n\r\n");
    folder.Write("PatchInfo/PatchBackGround.bmp", Bitmap(3, 2, 0, 0, 255));
    const sPatchFiles f = LoadPatchFiles(8);
    EXPECT_STREQ(f.texts.Get(1, "x"), "Our game");
    EXPECT_STREQ(f.texts.Get(5, "x"), "Fetching");
    EXPECT_STREQ(f.texts.Get(2, "Start"), "Start");
    // Text.txt comes before Text3.txt, and the gap in the numbers does not end the reading.
    EXPECT_EQ(f.notes, (std::vector<std::string>{"First line", "Second", "Third"}));
    EXPECT_EQ(f.webAddress[0], "http://news.example/a");
    EXPECT_EQ(f.webAddress[1], "");
    ASSERT_EQ(f.background.width, 3);
    // In 5-6-5 pixels 0xF800 is full red, the marked corner, and 0x001F is full blue, the rest.
    EXPECT_EQ(f.background.pixels[0], 0xF800);  // top row first
    EXPECT_EQ(f.background.pixels[1], 0x001F);
    // The notes are shared by the editions, but the numbered texts are not: edition 1 finds no
    // text file of its own here.
    EXPECT_TRUE(LoadPatchFiles(1).notes.size() == 3 && LoadPatchFiles(1).texts.text[1].empty());
}

TEST(PatchFiles, BadBitmapsAreRefused) {
    std::string cut = Bitmap(4, 4, 1, 2, 3);
    cut.resize(cut.size() - 1);
    std::string paletted = Bitmap(2, 2, 1, 2, 3, 8);
    std::string huge = Bitmap(1, 1, 1, 2, 3);
    // The width is stored low byte first, so 01 10 reads as 0x1001.
    huge[18] = '\x01';
    huge[19] = '\x10';  // 4,097 across
    for (const std::string& b : {cut, paletted, huge, std::string("BM")}) {
        sPatchBitmap out;
        EXPECT_FALSE(ParseBitmap(b.data(), b.size(), out));
        // A refused bitmap leaves the width at 0, which tells the caller that there is no picture.
        EXPECT_EQ(out.width, 0);
    }
}

TEST(PatchNotes, LongLinesAreCutWithoutSplittingACharacter) {
    // Which bytes begin a double-byte character depends on the code page, so it has to be set
    // before the line is cut.
    testsupport::CodePageScope korean(platform::CodePage::CP949);
    std::string line(kMaxNoteLineBytes - 1, 'a');
    line += "\xB0\xA1xyz";  // a double-byte character across the cut
    std::vector<std::string> lines;
    AppendNoteLines(line.data(), line.size(), lines);
    ASSERT_EQ(lines.size(), 1u);
    // The character's first byte would be the last one to fit and its second would not. Both are
    // dropped, which leaves one byte less than the limit.
    EXPECT_EQ(lines[0].size(), kMaxNoteLineBytes - 1);
}

TEST(LauncherDlg, DrawsTheStateAndTakesItsButtons) {
    sPatchFiles files;
    files.background.width = files.background.height = 1;
    files.background.pixels = {0x1234};
    files.webAddress[0] = "ftp://cannot.be/shown";
    CLauncherDlg dlg(files);
    dlg.OpenWebViews();
    EXPECT_FALSE(dlg.WebViewShown(0));
    EXPECT_FALSE(dlg.WebViewShown(1));
    sLauncherStatus s;
    s.phase = LauncherPhase::Downloading;
    s.file = "Patch7.zip";
    // The percentage covers the whole update: (1 + 0.5) / 3 is 50%.
    s.index = 2;
    s.count = 3;
    s.percent = 50;
    dlg.Draw(s);
    EXPECT_EQ(dlg.Pixels()[0], 0x1234);
    EXPECT_EQ(dlg.StatusLine(s), "Downloading Patch7.zip (2/3) 50%");
    // half of the bar: one whole patch and half of the second of three
    const auto& bar = CLauncherDlg::kBarRect;
    // The 4 is a border of two pixels on each side. The pixels compared below lie just inside the
    // fill and two further right, so the one on the edge itself is not judged.
    const int filled = (bar.right - bar.left - 4) * 50 / 100;
    const int y = (bar.top + bar.bottom) / 2;
    EXPECT_NE(dlg.Pixels()[static_cast<size_t>(y) * CLauncherDlg::kWidth + bar.left + 2 + filled - 1],
              dlg.Pixels()[static_cast<size_t>(y) * CLauncherDlg::kWidth + bar.left + 2 + filled + 1]);
    s.phase = LauncherPhase::Failed;
    s.message = "Patch 7 failed: why";
    EXPECT_EQ(dlg.StatusLine(s), "Update failed. Patch 7 failed: why");
    // After a failure the caption changes, but a click on the button still gives the Start action.
    EXPECT_STREQ(dlg.StartCaption(s), "Try again");
    EXPECT_EQ(dlg.Click(CLauncherDlg::kStartRect.left + 1, CLauncherDlg::kStartRect.top + 1), CLauncherDlg::Action::Start);
    EXPECT_EQ(dlg.Click(CLauncherDlg::kQuitRect.left + 1, CLauncherDlg::kQuitRect.top + 1), CLauncherDlg::Action::Quit);
    EXPECT_EQ(dlg.Click(1, 1), CLauncherDlg::Action::None);
}

}  // namespace
