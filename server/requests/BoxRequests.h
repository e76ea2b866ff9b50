#pragma once
// Item boxes: the big item box opened with a key (a grade drawn, then an item of the grade), the
// amber box's roll and take, and the New Year window's request. The database manager takes the box
// (and key) and puts the new item into the slot found for it.
#include <span>

#include "NLib/NDataTypes.h"
#include "server/core/ServerHandlers.h"

// One entry of a weighted table: its weight, the item, its count and days of use (0: the item's own).
struct sBoxPrize {
    SI32 siWeight;
    SI16 siUnique;
    SI16 siCount;
    SI16 siDays;
};

// The entry whose running-sum range holds r (0 <= r < total), first entry first; null past the total.
const sBoxPrize* DrawWeighted(std::span<const sBoxPrize> table, SI32 r);
// The total of a table: the sum of its weights up to the first zero weight.
SI32 WeightTotal(std::span<const sBoxPrize> table);
// The big item box's grade table of a key (none for another key), the table of a grade (1 with or
// without the artifact materials) and the grade-1 table itself.
std::span<const sBoxPrize> BigBoxGrades(SI32 key);
std::span<const sBoxPrize> BigBoxTable(SI32 grade, bool artifact);
std::span<const sBoxPrize> BigBoxGradeOne(bool artifact);

// The amber boxes: their uniques, and per box a table of weights out of 1,000 with a count range.
constexpr SI32 kFirstAmberBox = 13334, kSecondAmberBox = 13339;
struct sAmberPrize {
    SI32 siWeight;
    SI16 siUnique;
    SI16 siMinCount;
    SI16 siMaxCount;
};
// The table of a box (none for another unique) and the entry holding r (0 <= r < 1,000).
std::span<const sAmberPrize> AmberBoxTable(SI32 box);
const sAmberPrize* DrawAmber(std::span<const sAmberPrize> table, SI32 r);

ServerRequestRows BoxRequestRows();
