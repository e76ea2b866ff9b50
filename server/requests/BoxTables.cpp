// The big item box's weighted tables and the weighted draw.
#include "server/requests/BoxRequests.h"

namespace {

// The entry whose running-sum range holds r, first entry first; a zero weight ends the table.
template <class Entry>
const Entry* DrawIn(std::span<const Entry> table, SI32 r) {
    // In C++ a negative number modulo the total stays negative; it would lie below the first
    // weight and win the first entry, so null is returned instead.
    if (r < 0) return nullptr;
    for (const Entry& e : table) {
        const SI32 w = e.siWeight;
        // Taking off each passed weight replaces a running sum. For weights 5, 30 and 65 the
        // values 0..4 give the first entry, 5..34 the second and 35..99 the third: r = 40 becomes
        // 35, then 5, which is less than 65.
        if (r < w) return &e;
        // As r is not negative, a zero weight cannot win in the line above; it stops the search at
        // the same entry where WeightTotal stops adding.
        if (w <= 0) return nullptr;
        r -= w;
    }
    // Reached when r is equal to or above the sum of the weights.
    return nullptr;
}

constexpr SI16 kFirstKey = 8113, kSecondKey = 13621;

// In the two grade tables the second number is the grade, 1 to 3, and the zeros for count and days
// are not used.
constexpr sBoxPrize kGradeByFirstKey[] = {{5, 1, 0, 0}, {30, 2, 0, 0}, {65, 3, 0, 0}};
// The second key makes grade 1 four times as likely, 20 in 100 against 5.
constexpr sBoxPrize kGradeBySecondKey[] = {{20, 1, 0, 0}, {60, 2, 0, 0}, {20, 3, 0, 0}};

// The common head of the grade-1 table and its two tails (with the artifact switch on, off).
#define VARDUN_GRADE_ONE_HEAD                                                                                         \
    {5, 5350, 1, 0}, {5, 5355, 1, 0}, {5, 5360, 1, 0}, {5, 5365, 1, 0}, {5, 5370, 1, 0}, {5, 5410, 1, 0},             \
        {5, 2757, 1, 0}, {5, 5400, 1, 0}, {4, 3890, 1, 0}, {4, 3899, 1, 0}, {3, 5600, 1, 0}, {10, 24111, 1, 0},      \
        {3, 2740, 1, 0}, {5, 24040, 1, 0}, {5, 24094, 1, 0}, {1, 15900, 1, 30}, {1, 13621, 1, 0}, {1, 24098, 1, 0}, \
        {1, 2760, 1, 0}, {1, 5710, 1, 0}, {1, 5715, 1, 0}, {1, 5412, 1, 0}
// The head's weights add up to 81 and either tail brings 19, so both tables total 100 and a weight
// reads as a percentage. With the switch on, the two extra items take one point each from 2756 and
// 2710.
constexpr sBoxPrize kGradeOneArtifact[] = {VARDUN_GRADE_ONE_HEAD, {9, 2756, 1, 0}, {8, 2710, 1, 0}, {1, 1803, 1, 0},
                                           {1, 1801, 1, 0}};
constexpr sBoxPrize kGradeOnePlain[] = {VARDUN_GRADE_ONE_HEAD, {10, 2756, 1, 0}, {9, 2710, 1, 0}};
#undef VARDUN_GRADE_ONE_HEAD

// The weights total 100. The fourth number is the days of use: 15910 comes for 7 days, while 0
// leaves the item's own.
constexpr sBoxPrize kGradeTwo[] = {
    {2, 3895, 1, 0},  {2, 3901, 1, 0},  {1, 15910, 1, 7}, {1, 13621, 1, 0}, {5, 2715, 1, 0},  {5, 2720, 1, 0},
    {4, 3880, 1, 0},  {20, 24082, 1, 0}, {2, 5380, 1, 0}, {2, 7175, 1, 0},  {2, 6140, 1, 0},  {7, 2672, 1, 0},
    {7, 2705, 1, 0},  {5, 3855, 1, 0},  {10, 24075, 1, 0}, {5, 2781, 1, 0}, {5, 2782, 1, 0},  {5, 2635, 1, 0},
    {5, 24020, 1, 0}, {5, 2730, 1, 0},
};
// The weights total 100. Many prizes here come in tens, where grades 1 and 2 give single items.
constexpr sBoxPrize kGradeThree[] = {
    {10, 24082, 1, 0}, {1, 2700, 10, 0}, {1, 2630, 10, 0}, {10, 24107, 1, 0}, {1, 24015, 10, 0}, {3, 13621, 1, 0},
    {5, 5015, 10, 0},  {5, 5045, 10, 0}, {5, 5055, 10, 0}, {5, 7020, 10, 0},  {2, 7185, 10, 0},  {5, 6110, 10, 0},
    {2, 6115, 10, 0},  {5, 2016, 10, 0}, {5, 2017, 10, 0}, {2, 7180, 10, 0},  {5, 3620, 10, 0},  {5, 3660, 10, 0},
    {5, 2000, 10, 0},  {5, 5075, 10, 0}, {5, 24047, 10, 0}, {5, 24000, 10, 0}, {2, 7860, 10, 0}, {1, 5375, 10, 0},
};

// The amber boxes' prizes: weight out of 1,000, unique, least and most count.
constexpr sAmberPrize kAmberFirst[] = {
    {40, 13607, 5, 9}, {40, 2730, 13, 24}, {40, 2725, 40, 70}, {40, 24075, 15, 26}, {40, 3897, 3, 5}, {40, 7860, 25, 50},
    {40, 2740, 2, 3}, {30, 2710, 17, 35}, {30, 24040, 17, 35}, {30, 5350, 17, 35}, {30, 5355, 17, 35}, {30, 5360, 17, 35},
    {30, 5365, 17, 35}, {30, 24099, 2, 3}, {30, 2745, 2, 3}, {30, 2672, 43, 90}, {30, 3855, 29, 60}, {20, 5400, 15, 30},
    {20, 24020, 14, 30}, {20, 24112, 2, 3}, {20, 24000, 55, 100}, {20, 2735, 6, 15}, {20, 5600, 1, 2}, {20, 13606, 11, 25},
    {20, 5414, 3, 6}, {20, 5415, 3, 6}, {20, 5395, 10, 20}, {20, 2715, 3, 6}, {20, 2720, 3, 6}, {20, 15900, 1, 2},
    {20, 2757, 1, 2}, {20, 24096, 1, 2}, {20, 3880, 4, 8}, {10, 2690, 5, 10}, {10, 5411, 1, 1}, {10, 24098, 1, 1},
    {10, 24030, 1, 1}, {10, 2759, 1, 1}, {5, 5710, 1, 1}, {5, 5715, 1, 1}, {5, 5720, 1, 1}, {5, 5725, 1, 1},
    {5, 5730, 1, 1}, {5, 5735, 1, 1}, {10, 7615, 1, 2}, {4, 12531, 1, 1}, {3, 13626, 1, 1}, {3, 13627, 1, 1},
};
// Both amber tables have to add up to exactly 1,000, as the roll draws from that fixed total and
// not from a sum: with less, some draws would find no entry, and with more, the last entries would
// be cut off. Here 2725 comes as 40 to 60, against 40 to 70 in the first box.
constexpr sAmberPrize kAmberSecond[] = {
    {40, 13607, 5, 7}, {40, 2730, 13, 20}, {40, 2725, 40, 60}, {30, 24075, 15, 21}, {30, 3897, 3, 4}, {40, 7860, 25, 40},
    {40, 2740, 2, 3}, {30, 2710, 17, 25}, {30, 24040, 17, 25}, {30, 5350, 17, 24}, {30, 5355, 17, 24}, {30, 5360, 17, 24},
    {30, 5365, 17, 24}, {30, 24099, 2, 3}, {30, 2745, 2, 2}, {30, 2672, 43, 66}, {30, 3855, 29, 44}, {30, 5400, 15, 22},
    {20, 24020, 14, 21}, {20, 24112, 2, 2}, {20, 24000, 55, 86}, {20, 2735, 6, 8}, {20, 5600, 1, 2}, {30, 13606, 11, 16},
    {20, 5414, 3, 5}, {20, 5415, 3, 5}, {20, 5395, 10, 15}, {20, 2715, 3, 5}, {20, 2720, 3, 5}, {20, 15900, 1, 2},
    {20, 2757, 1, 2}, {20, 24096, 1, 2}, {20, 3880, 4, 5}, {10, 2690, 5, 7}, {10, 5411, 1, 2}, {10, 24098, 1, 1},
    {10, 24030, 1, 1}, {10, 2759, 1, 1}, {5, 5705, 1, 1}, {5, 5715, 1, 1}, {5, 5720, 1, 1}, {5, 5725, 1, 1},
    {5, 5730, 1, 1}, {5, 5735, 1, 1}, {5, 7615, 1, 2}, {5, 2788, 2, 3}, {4, 12532, 1, 1}, {6, 5748, 1, 1},
};

}  // namespace

// This and DrawAmber are the two typed entrances to the template, which stays private to this
// file. The entry returned is part of the caller's table and lives as long as that does.
const sBoxPrize* DrawWeighted(std::span<const sBoxPrize> table, SI32 r) { return DrawIn(table, r); }

SI32 WeightTotal(std::span<const sBoxPrize> table) {
    SI32 total = 0;
    for (const sBoxPrize& e : table) {
        // Adding weights beyond the entry at which DrawIn stops would produce draws that hit
        // nothing.
        if (e.siWeight <= 0) break;
        total += e.siWeight;
    }
    return total;
}

std::span<const sBoxPrize> BigBoxGradeOne(bool artifact) {
    if (artifact) return kGradeOneArtifact;
    return kGradeOnePlain;
}

// Other keys get an empty table, whose total of 0 makes the big box request stop without a draw.
std::span<const sBoxPrize> BigBoxGrades(SI32 key) {
    if (key == kFirstKey) return kGradeByFirstKey;
    if (key == kSecondKey) return kGradeBySecondKey;
    return {};
}

// The switch matters for grade 1 alone; the tables of grades 2 and 3 are fixed.
std::span<const sBoxPrize> BigBoxTable(SI32 grade, bool artifact) {
    if (grade == 1) return BigBoxGradeOne(artifact);
    if (grade == 2) return kGradeTwo;
    if (grade == 3) return kGradeThree;
    return {};
}

// The request code also uses the empty result as its test of whether a unique is an amber box.
std::span<const sAmberPrize> AmberBoxTable(SI32 box) {
    if (box == kFirstAmberBox) return kAmberFirst;
    if (box == kSecondAmberBox) return kAmberSecond;
    return {};
}

const sAmberPrize* DrawAmber(std::span<const sAmberPrize> table, SI32 r) { return DrawIn(table, r); }
