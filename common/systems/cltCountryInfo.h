#pragma once
// The countries players may show (and, in the Japanese edition, a second table of their cities):
// up to 256 entries of code, number, name and short text, row n of the file in entry n.
#include <cstddef>

#include "NLib/NDataTypes.h"

class TextTableReader;

class cltCountryInfo {
public:
    static constexpr SI32 kMaxEntries = 256;
    static constexpr SI32 kNameSize = 32;   // at most 31 characters
    static constexpr SI32 kShortSize = 4;   // at most 3 characters
    static constexpr const char* kCountryFile = "Data/CountryInfo.txt";
    static constexpr const char* kJapanCityFile = "Data/JapanCity_Info.txt";

    // Every entry unfilled.
    cltCountryInfo();

    // 1 Data/CountryInfo.txt, 2 Data/JapanCity_Info.txt; false (reported) when it cannot be read.
    bool Load(SI32 which);
    // The same from a table text in memory.
    bool LoadBuffer(const void* bytes, size_t length);

    SI32 FindCode(const char* name) const;
    const char* GetCountryName(SI32 code) const;
    SI32 GetNumber(SI32 code) const;
    const char* GetShortText(SI32 index) const;
    // Entry n in table order (-1, -1 and an empty name outside 0..255 and for an unfilled entry's
    // code).
    SI32 GetCodeAt(SI32 index) const { return InRange(index) ? m_siCode[index] : -1; }
    SI32 GetNumberAt(SI32 index) const { return InRange(index) && m_siCode[index] != -1 ? m_siNumber[index] : -1; }
    const char* GetNameAt(SI32 index) const { return InRange(index) ? m_szName[index] : ""; }

    SI32 siTable = 0;  // the table last loaded: 1 or 2

private:
    void ReadRows(TextTableReader& table);
    static bool InRange(SI32 index) { return index >= 0 && index < kMaxEntries; }

    SI32 m_siCode[kMaxEntries];
    SI32 m_siNumber[kMaxEntries] = {};
    char m_szName[kMaxEntries][kNameSize] = {};
    char m_szShort[kMaxEntries][kShortSize] = {};
};
