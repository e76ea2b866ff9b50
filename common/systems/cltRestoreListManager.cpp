/*
 * Fills the element and powder lists from text tables and hands them out as one block. The
 * constructor, on a server, loads both files for the service area's letter; the buffer loaders do
 * the same for one list from memory. Every route ends in ReadRows, which puts a table row over a
 * list row cell for cell. Each list has its own loaded flag, and GetRestoreLists needs both.
 */
#include "common/systems/cltRestoreListManager.h"

#include <cstdio>
#include <cstring>

#include "NLib/NLog.h"
#include "NLib/NTextTable.h"
#include "NLib/ServiceArea.h"
#include "NLib/cltCommonLogic.h"

namespace {

// One value plus four groups of one cell per restore kind. The size checks below prove that a row
// has no padding, which the raw copy in ReadRows relies on.
constexpr SI32 kElementColumns = 1 + 4 * MAX_ELEMENT_RESTORE_KIND;
constexpr SI32 kPowderColumns = 1 + 4 * MAX_POWDER_RESTORE_KIND;
static_assert(sizeof(cltElementRestoreRow) == kElementColumns * sizeof(SI32));
static_assert(sizeof(cltPowderRestoreRow) == kPowderColumns * sizeof(SI32));

// A row is its cells in the file's order: the value, then the uniques, the minimum counts, the
// maximum counts and the limits.
template <class Row, SI32 Columns>
void ReadRows(TextTableReader& table, Row* rows, SI32 rowCount) {
    SI32 cells[Columns] = {};
    TextTableColumn columns[Columns + 1] = {};
    for (SI32 i = 0; i < Columns; ++i) columns[i] = {TEXTTABLE_INT32, &cells[i], 4};
    columns[Columns] = {TEXTTABLE_END, nullptr, 0};
    table.SetColumns(columns);
    SI32 count = 0;
    while (count < rowCount && !table.IsEnd()) {
        // A row that cannot be read takes no place: count stays, and the next good row fills that
        // slot.
        if (!table.ReadRow()) continue;
        std::memcpy(&rows[count++], cells, sizeof cells);
    }
}

}  // namespace

cltRestoreListManager::cltRestoreListManager() : m_lists(std::make_unique<cltRestoreLists>()) {
    std::memset(m_lists.get(), 0, sizeof(cltRestoreLists));
    // the lists are read by the server alone, which dismantles
    if (pclClient && pclClient->siProgramMode == PROGRAMMODE_SERVER)
        LoadElementRestoreDataFromTxt(GetServiceAreaLetter(pclClient->uiServiceArea));
}

bool cltRestoreListManager::LoadElementRestoreDataFromTxt(char letter) {
    // Rows and flags are cleared before any file is opened, so a failed reload leaves empty lists
    // and not the old ones.
    std::memset(m_lists.get(), 0, sizeof(cltRestoreLists));
    m_bElementLoaded = m_bPowderLoaded = false;
    char name[64];
    TextTableReader element;
    std::snprintf(name, sizeof name, "ServerData/%s%c.txt", kElementBase, letter);
    // Letter 0 counts as a failed load without trying a file. The powder file is still tried after
    // an element failure, so one call reports both.
    if (letter && element.LoadFile(name)) {
        ReadRows<cltElementRestoreRow, kElementColumns>(element, m_lists->clElement, MAX_ELEMENT_RESTORE_ROW);
        m_bElementLoaded = true;
    } else {
        ReportError("Error", "Not LoadFromFile %s", name);
    }
    TextTableReader powder;
    std::snprintf(name, sizeof name, "ServerData/%s%c.txt", kPowderBase, letter);
    if (letter && powder.LoadFile(name)) {
        ReadRows<cltPowderRestoreRow, kPowderColumns>(powder, m_lists->clPowder, MAX_POWDER_RESTORE_ROW);
        m_bPowderLoaded = true;
    } else {
        ReportError("Error", "Not LoadFromFile %s", name);
    }
    return m_bElementLoaded && m_bPowderLoaded;
}

bool cltRestoreListManager::LoadElementBuffer(const void* bytes, size_t length) {
    // Clears this list alone; the powder rows and their flag stay as they were.
    std::memset(m_lists->clElement, 0, sizeof m_lists->clElement);
    TextTableReader table;
    m_bElementLoaded = bytes && table.SetBuffer(bytes, length);
    if (m_bElementLoaded)
        ReadRows<cltElementRestoreRow, kElementColumns>(table, m_lists->clElement, MAX_ELEMENT_RESTORE_ROW);
    return m_bElementLoaded;
}

bool cltRestoreListManager::LoadPowderBuffer(const void* bytes, size_t length) {
    std::memset(m_lists->clPowder, 0, sizeof m_lists->clPowder);
    TextTableReader table;
    m_bPowderLoaded = bytes && table.SetBuffer(bytes, length);
    if (m_bPowderLoaded)
        ReadRows<cltPowderRestoreRow, kPowderColumns>(table, m_lists->clPowder, MAX_POWDER_RESTORE_ROW);
    return m_bPowderLoaded;
}

const cltRestoreLists* cltRestoreListManager::GetRestoreLists() {
    return m_bElementLoaded && m_bPowderLoaded ? m_lists.get() : nullptr;
}
