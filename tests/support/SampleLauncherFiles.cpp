// The launcher's files of the sample game folder: its texts, notes and background picture.
#include <string>

#include "tests/support/FixtureWriter.h"
#include "tests/support/SampleGameFolder.h"

namespace testsupport {

namespace {

// A 640 x 480 picture in 24-bit colour: a dark blue ground that lightens toward the bottom, with a
// band behind the title.
std::string LauncherBackground() {
    constexpr int w = 640, h = 480;
    constexpr int stride = w * 3;
    std::string f(54 + static_cast<size_t>(stride) * h, '\0');
    auto put32 = [&f](size_t at, unsigned v) {
        for (int i = 0; i < 4; ++i) f[at + i] = static_cast<char>(v >> (8 * i));
    };
    f[0] = 'B';
    f[1] = 'M';
    put32(2, static_cast<unsigned>(f.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, w);
    put32(22, h);
    f[26] = 1;
    f[28] = 24;
    for (int y = 0; y < h; ++y) {
        const int row = h - 1 - y;  // bottom-up
        const bool band = y >= 6 && y < 36;
        for (int x = 0; x < w; ++x) {
            const size_t at = 54 + static_cast<size_t>(row) * stride + static_cast<size_t>(x) * 3;
            f[at] = static_cast<char>(band ? 120 : 70 + y / 8);      // blue
            f[at + 1] = static_cast<char>(band ? 80 : 40 + y / 12);  // green
            f[at + 2] = static_cast<char>(band ? 50 : 24 + y / 16);  // red
        }
    }
    return f;
}

}  // namespace

void WriteSampleLauncherFiles() {
    WriteTable("PatchInfo/ENGLISH_PATCH.txt",
               "1\tVardun\n2\tStart\n3\tQuit\n4\tChecking for updates...\n5\tDownloading\n6\tUnpacking\n"
               "7\tThe game is up to date.\n8\tUpdate failed.\n9\tTry again\n");
    WriteGameFile("PatchInfo/Text.txt", "Welcome to the sample village.\r\nThe launcher keeps this folder up to date.\r\n");
    WriteGameFile("PatchInfo/PatchBackGround.bmp", LauncherBackground());
}

}  // namespace testsupport
