// Item-type data files fed from bytes: the first byte picks a weapon or equipment loader (through a
// file, as the loaders take only a file name) or a layout with every kind of column (through the
// table reader's buffer); the records are dropped after each input. The file lives in a folder of its
// own under the temporary folder, removed at exit.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "NLib/NNCRFile.h"
#include "NLib/NTextTable.h"
#include "NLib/cltCommonLogic.h"
#include "common/items/cltItemFileBinder.h"
#include "common/items/cltItemManagerClient.h"
#include "platform/ErrorSink.h"

namespace {

constexpr cltItemColumn kAllColumns[] = {
    ItemInt(IFLD_UNIQUE),           ItemText(IFLD_NAME, 4),        ItemText(IFLD_IMAGE, 8),
    ItemText(IFLD_FOLDER, 8),       ItemText(IFLD_SECONDNAME, 40), ItemInt(IFLD_MAKEHND, IFLD_USESKILL),
    ItemBits(0, 30, 8),             ItemBits(1, 0, 32),            ItemOption(5, 0),
    ItemOption(5, 1),               ItemOption(5, 2),              ItemOption(5, 3),
    ItemInt(IFLD_DURABILITY),       ItemInt(IFLD_ENCHANTTYPE),     ItemInt(IFLD_ENCHANTLEVEL),
    ItemText(IFLD_TYPECODE, 3),     ItemText(IFLD_HEALEFFECT, 64), ItemText(IFLD_HEALTARGET, 2),
    ItemText(IFLD_DISEASECODE, 200), ItemText(IFLD_SKILLNAME, 16), ItemText(IFLD_UPGRADESKILL, 1),
    ItemText(IFLD_ATBTEXT, 256),    ItemText(IFLD_MATERIAL, 128),  ItemText(IFLD_TOOL, 128),
    ItemInt(IFLD_VALUE13),          ItemInt(IFLD_FAMELEVEL),       ItemInt(IFLD_MARKET),
};
constexpr cltItemFileLayout kAll = {"AddFuzz", ITEMTYPE_HEAL, "HEAL", cltItemDefault::Equip4, kAllColumns};

using Loader = void (cltItemManager::*)(const char*);
// The position in this table is the first input byte that selects the loader: 0 runs AddSwordItem,
// 3 runs AddAxeItem, 15 runs AddMantleItem, and 16 to 255 go to the kAll layout. Inserting or
// reordering entries changes what an already saved input exercises.
constexpr Loader kLoaders[] = {
    &cltItemManager::AddSwordItem, &cltItemManager::AddSpearItem,  &cltItemManager::AddStaffItem,
    &cltItemManager::AddAxeItem,   &cltItemManager::AddBowItem,    &cltItemManager::AddGunItem,
    &cltItemManager::AddArmourItem, &cltItemManager::AddHelmetItem, &cltItemManager::AddBeltItem,
    &cltItemManager::AddNeckItem,  &cltItemManager::AddShoesItem,  &cltItemManager::AddRingItem,
    &cltItemManager::AddDressItem, &cltItemManager::AddHatItem,    &cltItemManager::AddBagItem,
    &cltItemManager::AddMantleItem,
};

// Both stay empty until the first call of Manager(), which must therefore come before any use of
// g_file.
std::string g_folder;
std::string g_file;

void RemoveFolder() {
    // With an error code the removal reports failure without throwing; an exception leaving an
    // exit handler would end the process through std::terminate.
    std::error_code ec;
    std::filesystem::remove_all(g_folder, ec);
}

cltItemManagerClient& Manager() {
    // Built once, on the first input, and shared by all later ones, so each input has to leave it
    // without records.
    static cltItemManagerClient* m = [] {
        platform::SetErrorEcho(false);
        std::string dir = (std::filesystem::temp_directory_path() / "vardun-fuzz-items-XXXXXX").string();
        // mkdtemp writes the unique name over the six X characters in place, so dir is copied only
        // after this call.
        if (!mkdtemp(dir.data())) abort();
        g_folder = dir;
        g_file = dir + "/fuzz.txt";
        atexit(RemoveFolder);
        auto* manager = new cltItemManagerClient(nullptr, PROGRAMMODE_CLIENT);
        manager->InitItemTypes();
        return manager;
    }();
    return *m;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    cltItemManagerClient& m = Manager();
    const size_t pick = data[0];
    if (pick < std::size(kLoaders)) {
        // The same file is overwritten for each input. If the write fails the input is skipped,
        // since the loader could otherwise read what an earlier input left there.
        if (!WriteWholeFile(g_file.c_str(), data + 1, size - 1)) return 0;
        (m.*kLoaders[pick])(g_file.c_str());
    } else {
        TextTableReader table;
        table.SetBuffer(data + 1, size - 1);
        m.ReadItemTypeTable(table, kAll, nullptr, 0);
    }
    // The loop variable is a reference to the slot itself, so that setting it to null clears the
    // table and no later input meets a deleted record.
    for (cltItemInfo*& info : m.pclItemInfo) {
        // The unique number may come straight from the input, so it is range-checked before it is
        // used as an index, and it has to be read before the record is deleted.
        if (info && info->GetUnique() > 0 && info->GetUnique() < MAX_ITEM_UNIQUE) m.siItemRef[info->GetUnique()] = 0;
        delete info;
        info = nullptr;
    }
    m.siItemInfoNum = 0;
    platform::TakeRecordedErrors();
    return 0;
}
