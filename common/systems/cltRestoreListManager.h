#pragma once
// The restore lists of dismantling: the element and powder rows that a dismantled item's required
// level picks. The server reads them from ServerData when the manager is built; the client holds
// none, so its dismantling asks find no lists.
#include <cstddef>
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/items/ItemServices.h"
#include "common/items/RestoreListQueries.h"

class cltRestoreListManager : public cltRestoreListQueries {
public:
    using ServiceInterface = cltRestoreListQueries;
    static constexpr const char* kElementBase = "ElementRestoreList";
    static constexpr const char* kPowderBase = "PowderRestoreList";

    // Loads both lists when the main object runs as the server.
    cltRestoreListManager();

    // "ServerData/ElementRestoreList<letter>.txt" and "ServerData/PowderRestoreList<letter>.txt",
    // each row of a file filling the next row of its list (extra rows are ignored, a short row's
    // missing cells are 0). False, reported, when a file cannot be read; that list stays empty.
    bool LoadElementRestoreDataFromTxt(char letter);
    // One list's table text already in memory; false when it is no table.
    bool LoadElementBuffer(const void* bytes, size_t length);
    bool LoadPowderBuffer(const void* bytes, size_t length);

    // Null until both lists have been read.
    const cltRestoreLists* GetRestoreLists() override;

private:
    std::unique_ptr<cltRestoreLists> m_lists;
    bool m_bElementLoaded = false;
    bool m_bPowderLoaded = false;
};
