#pragma once
// The new select box's table: twelve lists of up to twelve entries (an item, its count, a weight out
// of 1,000, days of use and a value the database manager keeps), read from the service area's
// ServerData\NewSelectBoxItemList file: one row per entry, the list number 1..12 first, then the
// unique, the count, the weight, the days and the value.
#include "NLib/NDataTypes.h"

struct sNewSelectBoxEntry {
    SI16 siUnique = 0;
    SI16 siCount = 0;
    SI16 siWeight = 0;
    SI16 siDays = 0;
    SI32 siValue = 0;
};

class cltNewSelectBoxMgr {
public:
    static constexpr SI32 kLists = 12;
    static constexpr SI32 kEntries = 12;
    static constexpr SI32 kWeightTotal = 1000;

    // The area's file; false (the table left empty, reported) when it cannot be read.
    bool Load();
    // An entry appended to a list 1..12; false for another list, a full list or no unique.
    bool Add(SI32 list, const sNewSelectBoxEntry& entry);
    // The uniques of a list, 0 past its entries; false for a list outside 1..12.
    bool GetUniques(SI32 list, SI16 (&uniques)[kEntries]) const;
    // The entry of a list whose running-sum range of weights holds r (0 <= r < 1,000), first entry
    // first; none past the list's weights.
    const sNewSelectBoxEntry* Pick(SI32 list, SI32 r) const;

private:
    sNewSelectBoxEntry m_entry[kLists][kEntries] = {};
};
