/*
 * Converts purchase statistics between tab-separated text and a list of lines. Reading skips the
 * first line without checking it and drops rows that do not parse; writing puts the title back in
 * front.
 */
#include "common/systems/cltMarketStatistics.h"

#include <cinttypes>
#include <cstdio>

#include "NLib/NTextScan.h"

namespace {
constexpr char kTitle[] = "ItemUnique\tItemName\tTotalCount\tTotalPrice\n";
constexpr SI32 kUniqueEnd = 30000;
}  // namespace

std::vector<sBuyStatisticsLine> ReadBuyStatistics(std::string_view text) {
    std::vector<sBuyStatisticsLine> lines;
    size_t at = text.find('\n');
    if (at == std::string_view::npos) return lines;  // the title line alone, or cut inside it
    ++at;
    std::string line;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        // A last line without a line break is still read; the next start then lies past the end
        // and stops the loop.
        if (end == std::string_view::npos) end = text.size();
        line.assign(text.substr(at, end - at));
        at = end + 1;
        if (line.size() >= kScanBufferSize) continue;  // longer than the scanner reads
        sBuyStatisticsLine l{};
        if (ScanTokensBy(" \t\r", line.c_str(), "%d %s %d %I64d", &l.siUnique, l.szName, &l.siCount, &l.siTotal) != 4)
            continue;
        if (l.siUnique < 0 || l.siUnique >= kUniqueEnd) continue;
        lines.push_back(l);
    }
    return lines;
}

std::string WriteBuyStatistics(const std::vector<sBuyStatisticsLine>& lines) {
    std::string out = kTitle;
    char buffer[256];
    for (const sBuyStatisticsLine& l : lines) {
        // The longest row takes 173 characters (11 + 127 + 11 + 20, three tabs and the line
        // break), so the buffer holds it whole.
        std::snprintf(buffer, sizeof buffer, "%d\t%.127s\t%d\t%" PRId64 "\n", static_cast<int>(l.siUnique), l.szName,
                      static_cast<int>(l.siCount), static_cast<int64_t>(l.siTotal));
        out += buffer;
    }
    return out;
}
