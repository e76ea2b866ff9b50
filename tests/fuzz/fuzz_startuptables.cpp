// The server's start-up tables, each read by its own loader into a fresh manager of a server started
// as the program starts (tests/fuzz/FuzzServer.h): the first byte picks the table
// (tests/fuzz/StartupTables.h), the rest is written over the sample folder's file, loaded, and the
// file put back. The country switches and the named values load into the server itself, which then
// reads its own files again.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NNCRFile.h"
#include "NLib/cltCommonLogic.h"
#include "common/items/cltEventStructureInfo.h"
#include "common/items/cltGuildDungeonItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltFieldObjectInfo.h"
#include "common/map/cltGateManager.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltMapTypeManager.h"
#include "common/records/cltBuyCashItemInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltSkillManager.h"
#include "common/records/cltSystemNPCManager.h"
#include "common/records/cltWeaponSkillMaster.h"
#include "platform/ErrorSink.h"
#include "platform/Paths.h"
#include "server/core/ServerApi.h"
#include "tests/fuzz/FuzzServer.h"
#include "tests/fuzz/StartupTables.h"

namespace {

// Holds a table file as it was before the first overwrite. Originals() snapshots these once,
// Load() sends the changed file to its loader, and PutBack() restores it, so one input's table
// never reaches the next. The entry point depends on this order: snapshot, write, forget the
// directory cache, load, put back.
struct sOriginal {
    bool bPresent = false;
    std::vector<uint8_t> bytes;
};

// The static is filled on the first call only, so that call must come before a table is
// overwritten; otherwise fuzz bytes would be kept as the original. Entries share their index with
// kStartupTables.
std::vector<sOriginal>& Originals() {
    static std::vector<sOriginal> originals = [] {
        std::vector<sOriginal> o(fuzzserver::kStartupTableCount);
        for (int i = 0; i < fuzzserver::kStartupTableCount; ++i)
            o[i].bPresent = platform::ReadWholeFile(fuzzserver::kStartupTables[i], o[i].bytes);
        return o;
    }();
    return originals;
}

void PutBack(int table) {
    const sOriginal& o = Originals()[table];
    const char* file = fuzzserver::kStartupTables[table];
    // A table that was missing at the snapshot is deleted again, not left behind as an empty file.
    if (o.bPresent) platform::WriteFileAtomic(file, o.bytes.data(), o.bytes.size());
    else platform::RemoveFile(file);
}

// Picks the loader by the first matching part of the path; "Data/GuildDungeonItem.txt" matches
// "GuildDungeon". A path that matches nothing loads nothing, so a new table needs its own branch
// here. Apart from the last two branches, the manager is a local and is destroyed with its branch.
void Load(cltServer* server, const std::string& file) {
    cltCommonLogic* main = server;
    if (file.find("KindInfo_") != std::string::npos || file.find("CharInfo") != std::string::npos ||
        file.find("SummonChat") != std::string::npos) {
        cltKindInfoSet kinds;
        kinds.Load();
    } else if (file.find("MapInfo") != std::string::npos) {
        // No load call follows, here or in the other branches that only declare a manager:
        // constructing it is the whole exercise. The village manager comes from the running
        // server.
        cltMapManager maps(PROGRAMMODE_CLIENT, main->uiServiceArea, MainManager<cltVillageManager>(main));
    } else if (file.find("MapTypeInfo") != std::string::npos) {
        cltMapTypeManager types;
        types.LoadVillageTypes();
    } else if (file.find("FieldObject") != std::string::npos) {
        cltFieldObjectInfo objects(PROGRAMMODE_SERVER);
    } else if (file.find("GateInfo") != std::string::npos) {
        cltGateManager gates;
    } else if (file.find("EventStructure") != std::string::npos) {
        cltEventStructureInfo events(MainManager<cltItemManager>(main));
    } else if (file.find("GuildDungeon") != std::string::npos) {
        cltGuildDungeonItemInfo items;
    } else if (file.find("CashItemBuy") != std::string::npos) {
        cltBuyCashItemInfo cash;
        cash.LoadBuyCashItemInfo();
    } else if (file.find("Recommand") != std::string::npos) {
        cltRecommandProductInfo products;
        products.LoadRecommandProductInfo();
    } else if (file.find("SystemNPC") != std::string::npos) {
        cltSystemNPCManager npcs;
        npcs.LoadSystemNPCInfo();
    } else if (file.find("WeaponSkill") != std::string::npos) {
        cltWeaponSkillMaster masters;
        masters.Load();
    } else if (file.find("SkillLimit") != std::string::npos) {
        cltSkillManager skills;
        skills.LoadSkillLimitInfo();
    } else if (file.find("CountrySwitch") != std::string::npos) {
        // This branch and the next change the long-lived server, whose values would otherwise stay
        // fuzzed after PutBack().
        main->LoadSwichCountry();
    } else if (file.find("GlobalValue") != std::string::npos) {
        main->LoadGlobalValues();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    cltServer* server = fuzzserver::Server();
    if (!server || size < 1) return 0;
    Originals();
    // The low seven bits pick the table and bit 7 the form: 0x83 gives 3 modulo the table count,
    // written raw.
    const int table = (data[0] & 0x7F) % fuzzserver::kStartupTableCount;
    const std::string file = fuzzserver::kStartupTables[table];
    // Raw bytes also test how a loader recognises a file's form; wrapping them gives a well-formed
    // container, so the mutations reach the table parser itself.
    const bool written = data[0] & 0x80 ? platform::WriteFileAtomic(file, data + 1, size - 1)
                                        : WriteNCRFile(file.c_str(), data + 1, size - 1);
    if (!written) return 0;
    platform::ForgetDirectoryCache();
    Load(server, file);
    PutBack(table);
    // what loads into the server itself is loaded again from the whole file
    if (file.find("CountrySwitch") != std::string::npos || file.find("GlobalValue") != std::string::npos)
        Load(server, file);
    // Empties the error record so it does not grow from input to input.
    platform::TakeRecordedErrors();
    return 0;
}
