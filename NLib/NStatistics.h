#pragma once
// The server's statistics recorder: tables of keyed rows whose named columns hold a number and a
// text ("Item", the item unique, "TradeNum" and "Name" and the like). Every operation takes the
// recorder's lock, so any thread may record.
#include <map>
#include <mutex>
#include <string>

#include "NLib/NDataTypes.h"

class NStatistics {
public:
    // Adds the value to the cell's number (a new cell starts at 0; the sum stops at the ends of its
    // range); nothing for a missing name.
    void AddValue(const char* table, SI64 id, const char* column, SI64 value);
    // Sets the cell's text (a missing text empties it); nothing for a missing name.
    void SetValue(const char* table, SI64 id, const char* column, const char* text);

    // The cell's number and text; 0 and empty for a cell never written.
    SI64 GetValue(const char* table, SI64 id, const char* column) const;
    std::string GetText(const char* table, SI64 id, const char* column) const;

private:
    struct sCell {
        SI64 siValue = 0;
        std::string szText;
    };
    using Row = std::map<std::string, sCell>;
    using Table = std::map<SI64, Row>;
    const sCell* Find(const char* table, SI64 id, const char* column) const;

    mutable std::mutex m_lock;
    std::map<std::string, Table> m_tables;
};
