/*
 * Keeps sums and texts in nested maps, from table to row id to column, behind one mutex. The
 * writers create missing levels through operator[], while the getters go through Find, which only
 * looks, so asking for an unknown cell adds nothing.
 */
#include "NLib/NStatistics.h"

#include <limits>

void NStatistics::AddValue(const char* table, SI64 id, const char* column, SI64 value) {
    if (!table || !column) return;
    std::lock_guard<std::mutex> hold(m_lock);
    // On overflow the builtin leaves the wrapped sum in the cell, which the limit then replaces;
    // the sign of the added value tells which end was passed.
    SI64& cell = m_tables[table][id][column].siValue;
    // a running sum stops at the end of its range instead of wrapping
    if (__builtin_add_overflow(cell, value, &cell))
        cell = value > 0 ? std::numeric_limits<SI64>::max() : std::numeric_limits<SI64>::min();
}

void NStatistics::SetValue(const char* table, SI64 id, const char* column, const char* text) {
    if (!table || !column) return;
    std::lock_guard<std::mutex> hold(m_lock);
    m_tables[table][id][column].szText = text ? text : "";
}

// Takes no lock itself: callers hold m_lock until they have copied from the returned pointer, and
// locking the non-recursive mutex again here could deadlock.
const NStatistics::sCell* NStatistics::Find(const char* table, SI64 id, const char* column) const {
    if (!table || !column) return nullptr;
    const auto t = m_tables.find(table);
    if (t == m_tables.end()) return nullptr;
    const auto row = t->second.find(id);
    if (row == t->second.end()) return nullptr;
    const auto cell = row->second.find(column);
    return cell == row->second.end() ? nullptr : &cell->second;
}

SI64 NStatistics::GetValue(const char* table, SI64 id, const char* column) const {
    std::lock_guard<std::mutex> hold(m_lock);
    const sCell* cell = Find(table, id, column);
    return cell ? cell->siValue : 0;
}

std::string NStatistics::GetText(const char* table, SI64 id, const char* column) const {
    std::lock_guard<std::mutex> hold(m_lock);
    const sCell* cell = Find(table, id, column);
    return cell ? cell->szText : std::string();
}
