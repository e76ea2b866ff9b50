/*
 * Reads a table of countries or cities from a text file or a memory buffer into parallel arrays,
 * then answers lookups by code, name or index. Both ways of loading meet in ReadRows, which puts a
 * good row into the entry of its own index. The lookups by code and name scan from the front, so
 * the first match wins.
 */
#include "common/systems/cltCountryInfo.h"

#include <cstdlib>
#include <cstring>

#include "NLib/NLog.h"
#include "NLib/NTextTable.h"
#include "NLib/cltCommonLogic.h"

cltCountryInfo::cltCountryInfo() {
    // -1 marks an unfilled entry, which leaves 0 free to be a real code.
    for (SI32& c : m_siCode) c = -1;
}

bool cltCountryInfo::Load(SI32 which) {
    siTable = which;
    // Any number but 2 reads the country file.
    const char* name = which == 2 ? kJapanCityFile : kCountryFile;
    TextTableReader table;
    const bool container = pclClient && pclClient->IsWhereServiceArea(255);
    if (!(container ? table.LoadNCRFile(name) : table.LoadFile(name))) {
        ReportError("Not LoadFromFile CountryInfo", "Error");
        return false;
    }
    ReadRows(table);
    return true;
}

bool cltCountryInfo::LoadBuffer(const void* bytes, size_t length) {
    TextTableReader table;
    if (!table.SetBuffer(bytes, length)) {
        ReportError("Not LoadFromFile CountryInfo", "Error");
        return false;
    }
    ReadRows(table);
    return true;
}

void cltCountryInfo::ReadRows(TextTableReader& table) {
    SI32 code = 0;
    char name[kNameSize] = {}, shortText[kShortSize] = {}, number[16] = {};
    const TextTableColumn cols[] = {
        {TEXTTABLE_INT32, &code, 4},
        {TEXTTABLE_TEXT, name, sizeof name},
        {TEXTTABLE_TEXT, shortText, sizeof shortText},
        {TEXTTABLE_TEXT, number, sizeof number},  // as text: a row cut short leaves it empty
        {TEXTTABLE_END, nullptr, 0},
    };
    table.SetColumns(cols);
    for (SI32 row = 0; row < kMaxEntries && !table.IsEnd(); ++row) {
        // The row counter moves on even when a read fails, so a bad row leaves a gap and later
        // rows keep their index.
        if (!table.ReadRow()) continue;
        if (number[0] == '\0') {
            // the entry stays unfilled; the next row still goes to the next entry
            ReportError("CountryInfo", "row:%d", static_cast<int>(row));
            continue;
        }
        m_siCode[row] = code;
        std::memcpy(m_szName[row], name, kNameSize);
        // The last byte is forced to zero so that strcmp in FindCode stops inside the entry.
        m_szName[row][kNameSize - 1] = '\0';
        std::memcpy(m_szShort[row], shortText, kShortSize);
        m_szShort[row][kShortSize - 1] = '\0';
        // Base 10 is given so that a leading zero does not mean octal: "082" gives 82.
        m_siNumber[row] = static_cast<SI32>(std::strtol(number, nullptr, 10));
    }
}

SI32 cltCountryInfo::FindCode(const char* name) const {
    if (!name) return -1;
    for (SI32 i = 0; i < kMaxEntries; ++i)
        if (std::strcmp(m_szName[i], name) == 0) return m_siCode[i];
    return -1;
}

const char* cltCountryInfo::GetCountryName(SI32 code) const {
    for (SI32 i = 0; i < kMaxEntries; ++i)
        if (m_siCode[i] == code) return m_szName[i];
    return "";
}

SI32 cltCountryInfo::GetNumber(SI32 code) const {
    for (SI32 i = 0; i < kMaxEntries; ++i)
        if (m_siCode[i] == code) return m_siNumber[i];
    return -1;
}

const char* cltCountryInfo::GetShortText(SI32 index) const {
    return index >= 0 && index < kMaxEntries ? m_szShort[index] : "";
}
