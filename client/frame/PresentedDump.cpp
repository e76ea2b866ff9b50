#include "client/frame/PresentedDump.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "client/cltClient.h"
#include "client/frame/MainLoop.h"
#include "graphics/Surface16.h"
#include "platform/Clock.h"
#include "platform/Paths.h"

namespace {

bool g_windowShown = false;  // nothing is logged before

void LogFrameEvent(const char* event, const cltClient& client) {
    static FILE* const log = [] {
        const char* path = std::getenv(kFrameLogVariable);
        return path && path[0] ? std::fopen(path, "a") : nullptr;
    }();
    if (!log) return;
    std::fprintf(log, "%s %u %u %d\n", event, platform::GetMilliseconds(), MainLoopPassCount(),
                 static_cast<int>(client.GetGameState()));
    std::fflush(log);
}

}  // namespace

void LogWindowShown(const cltClient& client) {
    g_windowShown = true;
    LogFrameEvent("shown", client);
}

void LogFramePresented(const cltClient& client) {
    if (g_windowShown) LogFrameEvent("present", client);
}

std::vector<UI8> MakePresentedPpm(const CSurface16& surface, SI32 x, SI32 y, SI32 width, SI32 height) {
    if (width <= 0 || height <= 0 || x < 0 || y < 0 || x + width > surface.GetWidth() ||
        y + height > surface.GetHeight())
        return {};
    const std::string head = "P6\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n";
    std::vector<UI8> out(head.begin(), head.end());
    out.reserve(out.size() + static_cast<size_t>(width) * height * 3);
    for (SI32 row = 0; row < height; ++row) {
        for (SI32 col = 0; col < width; ++col) {
            const UI16 p = surface.GetPixel(x + col, y + row);
            const UI32 r = (p >> 11) & 0x1F, g = (p >> 5) & 0x3F, b = p & 0x1F;
            out.push_back(static_cast<UI8>((r << 3) | (r >> 2)));
            out.push_back(static_cast<UI8>((g << 2) | (g >> 4)));
            out.push_back(static_cast<UI8>((b << 3) | (b >> 2)));
        }
    }
    return out;
}

void DumpPresentedOnce(const cltClient& client, const CSurface16& backBuffer, SI32 width, SI32 height) {
    static bool done = false;
    if (done || client.GetGameState() != GAMESTATE_CHAR_SELECT) return;
    const char* path = std::getenv(kPresentedDumpVariable);
    if (!path || !path[0]) return;
    done = true;
    const std::vector<UI8> ppm =
        MakePresentedPpm(backBuffer, cltClient::kViewMarginX + client.siMapOriginX,
                         cltClient::kViewMarginY + client.siMapOriginY, width, height);
    if (ppm.empty() || !platform::WriteFileAtomic(path, ppm.data(), ppm.size()))
        std::fprintf(stderr, "The presented frame could not be written to %s.\n", path);
}
