// The small rules of the main object: text column, game-calendar minutes, summon rates and stamina,
// recommendation points and server names.
#include <cstdio>
#include <cstring>

#include "NLib/cltCommonLogic.h"
#include "platform/CodePage.h"

SI32 cltCommonLogic::GetTextColumn() const {
    // Tested before the edition, so a client of the Korean development region reads column 1
    // whatever its service area is.
    if (siProgramMode == PROGRAMMODE_CLIENT && siDevRegion == DEVREGION_KOREA) return 1;
    switch (uiServiceArea) {
        case ConstServiceArea_Korea: return 1;
        case ConstServiceArea_China:
        case ConstServiceArea_QZTChina: return 2;
        case ConstServiceArea_Japan: return 3;
        case ConstServiceArea_English:
        case ConstServiceArea_USA:
        case ConstServiceArea_Europe: return 4;
        case ConstServiceArea_Taiwan: return 5;
        default: return 0;
    }
}

// Counts minutes in a calendar of 12 months of 30 days, with only the last two digits of the year.
// 15 March 2024, 10:30 gives ((24 * 12 + 2) * 30 + 14) * 24 + 10 = 209146 hours, and so 12548790
// minutes. Month and day count from 1 and are lowered to 0 for the sum. Real dates are not evenly
// spaced here: 31 January and 1 February give the same number.
UI32 cltCommonLogic::SystemTimeToMinutes(const platform::SYSTEMTIME& t) {
    const UI32 year = t.wYear % 100u;
    return ((((year * 12u + t.wMonth - 1u) * 30u + t.wDay - 1u) * 24u + t.wHour) * 60u) + t.wMinute;
}

// The inverse of SystemTimeToMinutes for the years 2000 to 2099. 12548790 / 518400 gives year 24,
// leaving 107190; that holds 2 months (March), leaving 20790; that holds 14 days (the 15th),
// leaving 630 minutes, or 10:30. Seconds and the day of the week stay 0.
void MinutesToSystemTime(platform::SYSTEMTIME* t, UI32 m) {
    if (!t) return;
    *t = platform::SYSTEMTIME{};
    // Zero gives an all-zero date, with month and day 0, instead of 1 January 2000, 00:00.
    if (m == 0) return;
    // Minutes in a year of 360 days, a month of 30 days and a day; they must match the factors in
    // SystemTimeToMinutes.
    constexpr UI32 kYear = 518400, kMonth = 43200, kDay = 1440;
    t->wYear = static_cast<uint16_t>(m / kYear + 2000);
    const UI32 r = m % kYear;
    t->wMonth = static_cast<uint16_t>(r / kMonth + 1);
    const UI32 s = r % kMonth;
    t->wDay = static_cast<uint16_t>(s / kDay + 1);
    t->wHour = static_cast<uint16_t>((s % kDay) / 60);
    t->wMinute = static_cast<uint16_t>(s % 60);
}

// One point for every three levels up to 30 at level 90, then one for each further level: level 50
// gives 16 and level 100 gives 30 + 10 = 40.
SI32 cltCommonLogic::GetSummonAttackRate(SI32 level) const {
    SI32 rate = level / 3 < 30 ? level / 3 : 30;
    if (level > 90) rate += level - 90;
    return rate;
}

SI32 cltCommonLogic::GetSummonDefenceRate(SI32 level) const {
    if (level < 50) return 0;
    // Two points for each full ten levels above 40: level 75 gives 2 * 3 = 6.
    SI32 rate = 2 * ((level - 40) / 10);
    // The cap applies before the levels above 90 are added, so level 100 gives 12 cut to 10, plus
    // 10, which is 20.
    if (rate > 10) rate = 10;
    if (level > 90) rate += level - 90;
    return rate;
}

SI32 cltCommonLogic::GetSummonStamina(SI32 level, SI32 kind) const {
    SI32 fixed = 0;
    // A fixed stamina for the kind replaces the level formula altogether; without a lookup, or
    // when it has none for the kind, level 50 gives 700.
    if (pclKindStaminaLookup && pclKindStaminaLookup->GetFixedSummonStamina(kind, fixed)) return fixed;
    return level * 10 + 200;
}

namespace {

// Switch_RecommendPointPerLevel: levels 0 to 120.
SI32 RecommendPointPerLevel(SI32 n) {
    // From 30 on, the round levels have values of their own, above those of the levels on both
    // sides: 59 gives 75, 60 gives 100 and 61 gives 80. Each equality test must therefore stay
    // between the two ranges it separates.
    if (n < 0 || n > 120) return 0;
    if (n <= 20) return 0;
    if (n == 21) return 10;
    if (n < 30) return n - 18;
    if (n == 30) return 20;
    if (n < 40) return n - 19;
    if (n == 40) return 40;
    if (n < 50) return n - 20;
    if (n == 50) return 60;
    if (n < 60) return 5 * n - 220;
    if (n == 60) return 100;
    if (n < 70) return 10 * n - 530;
    if (n == 70) return 200;
    if (n < 80) return 10 * n - 590;
    if (n == 80) return 300;
    if (n < 90) return 15 * n - 1005;
    if (n == 90) return 400;
    if (n < 100) return 20 * n - 1460;
    if (n == 100) return 600;
    if (n < 110) return 20 * n - 1480;
    if (n == 110) return 800;
    if (n < 120) return 20 * n - 1500;
    // Only level 120 gets this far.
    return 1000;
}

}  // namespace

SI32 cltCommonLogic::GetRecommendPoint(SI32 n) const {
    // The switch replaces the whole table below, for Japan as well.
    if (IsCountrySwitch(Switch_RecommendPointPerLevel)) return RecommendPointPerLevel(n);
    if (n < 80) {
        // Japan differs only below level 80; from 80 on, all editions share the values after this
        // block.
        if (IsWhereServiceArea(ConstServiceArea_Japan)) {
            if (n < 11) return 1;
            if (n < 20) return n - 9;
            if (n == 20) return 20;
            if (n < 30) return n - 10;
            if (n == 30) return 30;
            if (n < 40) return 2 * n - 40;
            if (n == 40) return 50;
            if (n < 50) return 3 * n - 80;
            if (n == 50) return 70;
            if (n < 60) return 4 * n - 130;
            if (n == 60) return 110;
            if (n < 70) return 5 * n - 190;
            if (n == 70) return 160;
            // Levels 71 to 79, from 170 to 250.
            return 10 * n - 540;
        }
        if (n < 10) return 0;
        if (n <= 20) return 1;
        if (n <= 30) return n - 19;
        if (n < 40) return 3 * n - 79;
        if (n == 40) return 50;
        if (n < 50) return 4 * n - 120;
        if (n == 50) return 80;
        if (n < 60) return 5 * n - 170;
        if (n == 60) return 130;
        if (n < 70) return 6 * n - 230;
        if (n == 70) return 190;
        // Levels 71 to 79, from 197 to 253; level 80 then gives 260.
        return 7 * n - 300;
    }
    if (n == 80) return 260;
    if (n < 90) return 20 * n - 1340;
    if (n == 90) return 460;
    if (n < 100) return 50 * n - 4040;
    if (n == 100) return 960;
    // Levels above 100 give 0 here, while the per-level table goes on to 120.
    return 0;
}

namespace {

// The size of the buffer that GetServerName's caller must provide, terminator included.
constexpr size_t kServerNameSize = 20;

// The twelve worlds of the Korean server list.
constexpr const char* kKoreanWorlds[12] = {"BRISTAL", "KORVANE", "MIRELDA",  "TAVRON", "SELUNE",  "ORDAVIA",
                                           "KESTREL", "VALMORA", "DUNHOLD", "ERISTHAN", "GALDOR", "HYRMONT"};
constexpr const char* kJapaneseWorlds[4] = {"ENARET", "ARDIA", "YOUGIKU", "FELBURG"};
constexpr const char* kNetWorlds[3] = {"BAECKDOO", "HANRA", "GUMGANG"};

// Reads four bytes from each side, so both must be at least that long; the words compared are
// three letters and a zero.
bool SameCode(const char* code, const char* word) { return std::memcmp(code, word, 4) == 0; }

}  // namespace

void cltCommonLogic::GetServerName(const char* code, SI32 number, char* name) {
    if (!name) return;
    // Written first, so a null or unknown code, or a number outside its list, leaves "NONE" in the
    // buffer.
    platform::CopyText(name, kServerNameSize, "NONE");
    if (!code) return;
    // the code is compared over its three letters and the terminating zero
    char c[4] = {};
    // A short code stays padded with zeros, and a longer one keeps its fourth letter, so "korx"
    // does not match "kor".
    for (size_t i = 0; i < 4 && code[i]; ++i) c[i] = code[i];
    if (SameCode(c, "tst")) {
        // Padded to two digits: number 3 gives "TEST-03".
        if (number >= 1 && number <= 20) std::snprintf(name, kServerNameSize, "TEST-%02d", static_cast<int>(number));
    } else if (SameCode(c, "tgl")) {
        if (number >= 1 && number <= 20)
            std::snprintf(name, kServerNameSize, "TESTGLOBAL-%02d", static_cast<int>(number));
    } else if (SameCode(c, "kor")) {
        // Server numbers start at 1 and the array at 0.
        if (number >= 1 && number <= 12) platform::CopyText(name, kServerNameSize, kKoreanWorlds[number - 1]);
    } else if (SameCode(c, "jpn")) {
        if (number >= 1 && number <= 4) platform::CopyText(name, kServerNameSize, kJapaneseWorlds[number - 1]);
    } else if (SameCode(c, "eng")) {
        if (number == 1) platform::CopyText(name, kServerNameSize, "GLOBAL");
    } else if (SameCode(c, "net")) {
        if (number >= 1 && number <= 3) platform::CopyText(name, kServerNameSize, kNetWorlds[number - 1]);
    }
}
