// Notice texts from the game server through the screen messages: the colour commands of a line
// (also on a buffer that ends right at the text's terminator), the notice and personal lists and a
// frame's drawing, on the fixed-metric back-end.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "NLib/cltCommonLogic.h"
#include "common/characters/cltScreenMsg.h"
#include "graphics/CGraphics.h"
#include "platform/CodePage.h"
#include "platform/ErrorSink.h"
#include "platform/TextCanvas.h"

namespace {

// A client-mode main object whose screen is as wide as the fuzzed back buffer.
class NarrowMain : public cltCommonLogic {
public:
    SI32 GetScreenXSize() const override { return 240; }
};

struct World {
    World() {
        platform::SetErrorEcho(false);
        g_Graphics.InitMemory(240, 160, PIXELFORMAT_565);
        main = std::make_unique<NarrowMain>();
        main->siProgramMode = PROGRAMMODE_CLIENT;
        layer = std::make_unique<cltScreenMsg>();
        platform::TakeRecordedErrors();
    }
    std::unique_ptr<cltCommonLogic> main;
    std::unique_ptr<cltScreenMsg> layer;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World world;
    if (size < 1) return 0;
    const uint8_t choice = data[0];
    const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
    static const platform::CodePage kPages[] = {platform::CodePage::CP949, platform::CodePage::CP1252,
                                                platform::CodePage::CP932, platform::CodePage::CP950};
    platform::SetCodePage(kPages[choice & 3]);
    world.main->SetCountrySwitch(Switch_Notice_Separate, (choice & 0x04) != 0);

    // one line exactly as long as its text, so that a read past the terminator is caught
    const size_t end = input.find('\n');
    const std::string first = input.substr(0, end);
    std::unique_ptr<char[]> exact(new char[first.size() + 1]);
    std::memcpy(exact.get(), first.c_str(), first.size() + 1);
    CSurface16* screen = g_GraphicsDevice.GetBackBuffer();
    {
        platform::TextCanvas dc(platform::TextSurface{screen->GetPixels(), screen->GetWidth(), screen->GetHeight(),
                                                      screen->GetPitch(), 1});
        world.layer->DrawColorText(dc, static_cast<SI32>(choice >> 4) * 10 - 40, 70, exact.get(), 0);
    }

    // every line posted, each second one also as a personal line, then a frame
    size_t start = 0;
    for (size_t n = 0; start <= input.size() && n < 24; ++n) {
        size_t stop = input.find('\n', start);
        if (stop == std::string::npos) stop = input.size();
        const std::string line = input.substr(start, stop - start);
        world.layer->SetMsg(line.c_str(), nullptr, 0xDCDCDC, 0);
        if (n & 1) world.layer->SetPersonalMsg(line.c_str());
        start = stop + 1;
    }
    world.layer->Draw(screen, -(choice >> 5) * 30, 0, 0, 0);
    platform::TakeRecordedErrors();
    return 0;
}
