// Texts from other players through the text layout: the canvas's word breaking, measuring and
// drawing, the balloon (every kind, the line-breaking switch, the Chinese edition's emoticon codes),
// the name tag and the hover label, on the fixed-metric back-end.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "NLib/NPacket.h"
#include "NLib/cltCommonLogic.h"
#include "graphics/CGraphics.h"
#include "graphics/DrawCharName.h"
#include "graphics/DrawChat.h"
#include "graphics/HoverText.h"
#include "platform/CodePage.h"
#include "platform/ErrorSink.h"
#include "platform/TextCanvas.h"
#include "tests/support/FakeGraphicsHost.h"

namespace {

// The entry point builds one World on the first input and reuses it, so code page, service area
// and balloon switch are set anew from the first byte each time. The same text then goes through
// canvas, balloon, name tag and hover label. Only the measured height is checked explicitly;
// elsewhere a fault has to show itself as a crash.
class Main : public cltCommonLogic {
public:
    SI32 SendMsg(cltMsg&) override { return 1; }
};

struct World {
    World() {
        platform::SetErrorEcho(false);
        g_Graphics.InitMemory(400, 300, PIXELFORMAT_565);
        g_GraphicsDevice.LockBackBuffer();
        main = std::make_unique<Main>();
        main->siProgramMode = PROGRAMMODE_CLIENT;
        chat = std::make_unique<CDrawChatSurface>();
        names = std::make_unique<CDrawCharNameSurface>();
        hover = std::make_unique<CHoverTextList>();
        // Index 3 yields digits only and the others end in a letter, so both shapes of code occur.
        host.getEmoticonEntry = [](SI16 index) -> const char* { return index == 3 ? "123" : "45x"; };
        platform::TakeRecordedErrors();
    }
    testsupport::FakeGraphicsHost host;
    std::unique_ptr<Main> main;
    std::unique_ptr<CDrawChatSurface> chat;
    std::unique_ptr<CDrawCharNameSurface> names;
    std::unique_ptr<CHoverTextList> hover;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World world;
    if (size < 2) return 0;
    const uint8_t choice = data[0], width = data[1];
    // The copy adds the terminator that c_str() users need. The canvas gets the full length, zero
    // bytes included, while the other calls receive only a pointer.
    const std::string text(reinterpret_cast<const char*>(data) + 2, size - 2);
    static const platform::CodePage kPages[] = {platform::CodePage::CP949, platform::CodePage::CP1252,
                                                platform::CodePage::CP932, platform::CodePage::CP936};
    // Bits are shared between choices. For example, 0x35 means CP1252, the line switch on, Korea,
    // the single-line centred flags, balloon kind 3 and no second text.
    platform::SetCodePage(kPages[choice & 3]);
    world.main->uiServiceArea = (choice & 0x08) ? ConstServiceArea_China : ConstServiceArea_Korea;
    world.main->SetCountrySwitch(Switch_ChatBalloonLine, (choice & 0x04) != 0);

    // Exactly 64 x 48 pixels with a 128-byte pitch, so there is no spare room to hide a write past
    // the last row.
    std::vector<uint16_t> pixels(64 * 48, 0x7111);
    platform::TextCanvas canvas(platform::TextSurface{pixels.data(), 64, 48, 128, 1});
    static const unsigned kFlags[] = {platform::DT_WORDBREAK, platform::DT_WORDBREAK | platform::DT_CENTER, 0,
                                      platform::DT_SINGLELINE | platform::DT_VCENTER | platform::DT_CENTER};
    const unsigned flags = kFlags[(choice >> 4) & 3];
    // Starts left of the surface and, with width up to 255, can reach x = 252, far beyond its 64
    // columns, so clipping is needed on both sides.
    platform::TextRect rect{-3, 2, -3 + width, 46};
    // DT_CALCRECT rewrites the rectangle it is given, so measuring uses a copy and the drawing
    // below keeps the original.
    platform::TextRect calc = rect;
    const int height = canvas.DrawText(text.c_str(), static_cast<int>(text.size()), &calc, flags | platform::DT_CALCRECT);
    if (height < 0 || calc.bottom != calc.top + height) __builtin_trap();
    canvas.DrawText(text.c_str(), static_cast<int>(text.size()), &rect, flags);
    canvas.TextOut(width % 64 - 10, 20, text.c_str(), static_cast<int>(text.size()));

    CDrawChatBalloon balloon;
    const SI32 kind = (choice >> 4) % 8;
    balloon.SetText(world.chat.get(), text.c_str(), false, kind, choice & 3, (choice & 0x80) ? text.c_str() : nullptr);
    for (int i = 0; i < 8; ++i) balloon.Draw(200, 250);
    CDrawCharName tag;
    tag.Render(world.names.get(), text.c_str(), nullptr, 0, 0, 0, 0, nullptr, 0, nullptr);
    tag.Draw(200, 100);
    world.hover->Show(text.c_str(), 100, 100);
    world.hover->DrawAll(g_GraphicsDevice.GetBackBuffer());
    // The list outlives this input, so labels left in it would pile up.
    world.hover->DestroyAll();
    return 0;
}
