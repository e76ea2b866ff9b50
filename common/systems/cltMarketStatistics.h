#pragma once
// The daily file of the market's system purchases: one line per item with the number bought and the
// total paid.
#include <string>
#include <string_view>
#include <vector>

#include "NLib/NDataTypes.h"

struct sBuyStatisticsLine {
    SI32 siUnique;
    char szName[128];  // spaces written as "_"
    SI32 siCount;
    SI64 siTotal;
};

// The lines of a file's text after its title line; lines that do not hold four values or whose
// unique is outside 0..29,999 are dropped. Names are cut at 127 characters.
std::vector<sBuyStatisticsLine> ReadBuyStatistics(std::string_view text);
// The whole file: the title line, then the lines in their order.
std::string WriteBuyStatistics(const std::vector<sBuyStatisticsLine>& lines);
