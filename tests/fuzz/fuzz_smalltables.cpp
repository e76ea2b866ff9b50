// The small tables the client loads at creation, fed from bytes: the first byte picks the rank-mark
// table (written as its area's container) or the emoticon table (written plain), the rest is the
// table's text. The files live in a temporary game folder of their own, removed at exit.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "NLib/NNCRFile.h"
#include "NLib/ServiceArea.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/RankMarkTable.h"
#include "common/records/cltEmoticonInfo.h"
#include "platform/ErrorSink.h"
#include "platform/Paths.h"

namespace {

std::string g_folder;

void RemoveFolder() {
    std::error_code ec;
    std::filesystem::remove_all(g_folder, ec);
}

cltCommonLogic& Main() {
    static cltCommonLogic* main = [] {
        platform::SetErrorEcho(false);
        std::string dir = (std::filesystem::temp_directory_path() / "vardun-fuzz-tables-XXXXXX").string();
        if (!mkdtemp(dir.data())) abort();
        g_folder = dir;
        atexit(RemoveFolder);
        std::filesystem::create_directories(dir + "/TextMgr");
        std::filesystem::create_directories(dir + "/Data");
        if (!platform::SetCurrentDirectory(dir)) abort();
        auto* m = new cltCommonLogic();
        m->siProgramMode = PROGRAMMODE_CLIENT;
        return m;
    }();
    return *main;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    cltCommonLogic& main = Main();
    if (data[0] & 1) {
        main.uiServiceArea = ConstServiceArea_Korea;
        if (!WriteNCRFile("TextMgr/NPCMgrK.txt", data + 1, size - 1)) return 0;
        LoadNpcMgr();
        for (const sRankMarkEntry& mark : RankMarkTable().clRankMark)
            if (mark.szText[RANKMARK_TEXT_SIZE - 1] != 0) abort();
    } else {
        main.uiServiceArea = 0;
        if (!WriteWholeFile("Data/EmoticonInfo.txt", data + 1, size - 1)) return 0;
        cltEmoticonInfo table;
        table.Load();
        if (table.GetCount() < 0 || table.GetCount() > MAX_EMOTICON_NUMBER) abort();
    }
    platform::TakeRecordedErrors();
    return 0;
}
