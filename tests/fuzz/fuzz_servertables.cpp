// The server-only start-up tables, fed from bytes: the first byte picks the gacha table, the
// create-character or recommend rewards, the new select-box list, the instance-map gates, the
// god-hand list or the restore lists; the rest is the table's text. The files live in a temporary
// game folder of their own, removed at exit.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "NLib/ServiceArea.h"
#include "NLib/cltCommonLogic.h"
#include "common/items/cltGodHandItemList.h"
#include "common/map/cltGateManager.h"
#include "common/systems/cltGachaManager.h"
#include "common/systems/cltRestoreListManager.h"
#include "common/systems/cltServerRewardTables.h"
#include "platform/ErrorSink.h"
#include "platform/Paths.h"
#include "server/core/cltNewSelectBoxMgr.h"

namespace {

std::string g_folder;

// Runs from atexit. The error_code overload keeps a failed removal from throwing during exit.
void RemoveFolder() {
    std::error_code ec;
    std::filesystem::remove_all(g_folder, ec);
}

// The static initialiser does the set-up on the first call only; later inputs reuse the same
// folder and main object, which is never deleted.
void Main() {
    static cltCommonLogic* main = [] {
        platform::SetErrorEcho(false);
        std::string dir = (std::filesystem::temp_directory_path() / "vardun-fuzz-servertables-XXXXXX").string();
        // mkdtemp replaces the X's in place, so from here on dir holds the real folder name.
        if (!mkdtemp(dir.data())) abort();
        g_folder = dir;
        atexit(RemoveFolder);
        std::filesystem::create_directories(dir + "/ServerData/InstantMap");
        std::filesystem::create_directories(dir + "/Config");
        // The table paths used below are relative, so they reach the temporary folder only once
        // this has succeeded.
        if (!platform::SetCurrentDirectory(dir)) abort();
        auto* m = new cltCommonLogic();
        m->siProgramMode = PROGRAMMODE_SERVER;
        m->uiServiceArea = ConstServiceArea_Korea;
        return m;
    }();
    (void)main;
}

// Replaces any earlier content. The file is closed even after a short write, and a failing close
// counts as failure because buffered bytes may reach the disk only then. Zero bytes give an empty
// file and true.
bool Write(const std::string& path, const uint8_t* data, size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    Main();
    const uint8_t* text = data + 1;
    const size_t length = size - 1;
    const char letter = GetServiceAreaLetter(ConstServiceArea_Korea);
    // The remainder picks the table: 9 gives 2, the recommend rewards, and 6 or 13 give 6, the
    // default case.
    switch (data[0] % 7) {
        case 0: {
            cltGachaTable table;
            table.LoadBuffer(text, length, "fuzz", "fuzz");
            break;
        }
        case 1: {
            cltCreateCharReward table;
            table.LoadBuffer(text, length);
            break;
        }
        case 2: {
            cltRecommendReward table;
            table.LoadBuffer(text, length);
            break;
        }
        case 3: {
            const std::string name = std::string("ServerData/NewSelectBoxItemList") + letter + ".txt";
            // Without a complete write the load could see an earlier input's file or a cut one, so
            // the input is dropped.
            if (!Write(name, text, length)) return 0;
            cltNewSelectBoxMgr boxes;
            boxes.Load();
            break;
        }
        case 4: {
            const std::string name = std::string("ServerData/InstantMap/InstantMapGateInfo") + (letter ? letter : 'K') + ".txt";
            if (!Write(name, text, length)) return 0;
            // a server's manager reads its table as it is made
            cltInstantGateManager gates(nullptr);
            // The one result tested here; the other cases only have to get through their load.
            if (gates.GetMaxVariant() < 0) abort();
            break;
        }
        case 5: {
            // Both readers get the same text, and the second works on the object the first has
            // already filled.
            cltRestoreListManager lists;
            lists.LoadElementBuffer(text, length);
            lists.LoadPowderBuffer(text, length);
            break;
        }
        default: {
            if (!Write("godhand.txt", text, length)) return 0;
            cltGodHandItemList list;
            list.LoadGodHandItemList("godhand.txt");
            break;
        }
    }
    // Takes out what this input's loads recorded, so that reports don't carry over into the next
    // input.
    platform::TakeRecordedErrors();
    return 0;
}
