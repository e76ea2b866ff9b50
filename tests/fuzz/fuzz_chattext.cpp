// Chat from other players and word lists from the data: the bad-word filter over any lists and any
// text (only '*' bytes written, and only within the first 1,023 bytes; a masked text always has a
// bad word) and the chat view's row breaking, scrolling and rendering of any name and text in narrow
// and wide views, with the Chinese edition's emoticon codes, on the fixed-metric back-end.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "NLib/CWordFilter.h"
#include "NLib/Managers.h"
#include "NLib/NSprFile.h"
#include "NLib/cltCommonLogic.h"
#include "common/records/cltEmoticonInfo.h"
#include "graphics/CGraphics.h"
#include "interface/CChatEdit.h"
#include "platform/CodePage.h"
#include "platform/ErrorSink.h"
#include "tests/support/FakeClientCore.h"

namespace {

struct World {
    World() {
        platform::SetErrorEcho(false);
        g_Graphics.InitMemory(400, 300, PIXELFORMAT_565);
        g_GraphicsDevice.LockBackBuffer();
        main = std::make_unique<cltCommonLogic>();
        main->siProgramMode = PROGRAMMODE_CLIENT;
        cltEmoticonInfo* table = main->Install(MainManagerMember<cltEmoticonInfo>(), new cltEmoticonInfo());
        table->SetEntry(0, "123", 0, 1, 0);
        table->SetEntry(2, "12", 0, 1, 0);
        table->SetEntry(5, "9", 0, 1, 0);
        sSprImage image;
        image.version = SPR_VERSION_WITH_PALETTE;
        image.width = 20;
        image.height = 18;
        const std::vector<UI8> pixels(20 * 18, 3);
        for (int f = 0; f < 6; ++f) image.AddFrame(pixels.data(), SPR_TRANSPARENT_RUN);
        const std::vector<UI8> bytes = image.Bytes();
        g_Graphics.LoadSprFromMemory(bytes.data(), bytes.size(), &smile);
        core.getGlobalSpr = [this](SI32 index) {
            return index == kChatEditEmoticonImage ? &smile : nullptr;
        };
        // the word lists are files of a folder of the target's own, below the runner's TMPDIR
        namespace fs = std::filesystem;
        const fs::path folder =
            fs::temp_directory_path() / ("vardun-chattext-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder / "GImg");
        fs::current_path(folder);
        platform::TakeRecordedErrors();
    }
    testsupport::FakeClientCore core;
    std::unique_ptr<cltCommonLogic> main;
    CSprFile smile;
};

// A word table in the reader's format: UTF-16LE, the words one a row after "<data>" and a title row.
void WriteWords(const char* path, const std::string& words) {
    std::u16string table = u"<data>\r\nword\r\n";
    size_t start = 0;
    while (start <= words.size()) {
        size_t end = words.find('\n', start);
        if (end == std::string::npos) end = words.size();
        table += platform::AnsiToUtf16(words.substr(start, end - start)) + u"\r\n";
        start = end + 1;
    }
    table += u"<end>\r\n";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (char16_t c : table) {
        const char pair[2] = {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
        out.write(pair, 2);
    }
}

// The next part of the input up to a 0 byte (or its end).
std::string Part(const uint8_t*& at, const uint8_t* end) {
    const uint8_t* stop = static_cast<const uint8_t*>(std::memchr(at, 0, static_cast<size_t>(end - at)));
    if (!stop) stop = end;
    std::string part(reinterpret_cast<const char*>(at), static_cast<size_t>(stop - at));
    at = stop < end ? stop + 1 : end;
    return part;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World world;
    if (size < 2) return 0;
    const uint8_t choice = data[0], width = data[1];
    static const platform::CodePage kPages[] = {platform::CodePage::CP949, platform::CodePage::CP1252,
                                                platform::CodePage::CP932, platform::CodePage::CP936};
    platform::SetCodePage(kPages[choice & 3]);
    world.main->uiServiceArea = (choice & 0x04) ? ConstServiceArea_China : 0;
    const uint8_t* at = data + 2;
    const uint8_t* end = data + size;
    const std::string bad = Part(at, end), allowed = Part(at, end), name = Part(at, end), text = Part(at, end);

    WriteWords("GImg/mirror1.txt", bad);
    WriteWords("GImg/mirror2.txt", allowed);
    CWordFilter filter;
    filter.Load(kBadWordFile, kAllowedWordFile);
    std::string masked = text;
    const bool filtered = filter.Filter(masked.data());
    if (filtered != (filter.GetBadWordCount() > 0) || masked.size() != text.size()) __builtin_trap();
    bool changed = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (masked[i] == text[i]) continue;
        if (masked[i] != '*' || i >= kWordFilterWorkSize - 1) __builtin_trap();
        changed = true;
    }
    if (changed && !filter.HasBadWord(text.c_str())) __builtin_trap();

    CChatEdit view(nullptr);
    const SI16 w = static_cast<SI16>(width + 10);
    view.Create(1, "", "", 0, false, 0, 0, 0, w, 90, w, 90, static_cast<SI16>(10 + (choice >> 4)),
                (choice & 0x08) != 0, 3, 4, -1, -1, 0, 0);
    for (int i = 0; i < 3; ++i) {
        sChatEditData line;
        platform::CopyText(line.szName, sizeof line.szName, name.c_str());
        platform::CopyText(line.szText, sizeof line.szText, (i == 1 ? masked : text).c_str());
        line.siNameColor = static_cast<SI16>(choice & 15);
        line.siTextColor = static_cast<SI16>(choice >> 4);
        line.key = static_cast<UI16>(i);
        view.AddLine(&line);
        if (line.siLineCount > kChatEditMaxEnds) __builtin_trap();
    }
    view.GetScrollBar()->ScrollBy(-(choice & 3));
    view.SetLineKindFilter(choice & 0x10 ? 1 : 0);
    view.Refresh();
    view.SetRect(0, 0, static_cast<SI16>(w / 2 + 5), 60, static_cast<SI16>(w / 2 + 5), 60);
    view.Relayout();
    view.Draw(50, 50, 0);
    return 0;
}
