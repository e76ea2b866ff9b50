/*
 * Turns a make's levels, count and price into milliseconds and two kinds of experience, keeping
 * nothing between calls. Food and Skill return from inside the switch; Default falls out to the
 * code below it, where object items go by grade and the others by price or a ready value. The
 * person and skill experience share their helpers and differ in the add they pass, 2 against 1,
 * and in the grade weights. Fractions are cut at fixed points, so reordering the steps changes
 * results.
 */
#include "common/items/MakingRules.h"

#include <algorithm>
#include <cmath>

namespace {

// The constants are single-precision values; the products are taken in extended precision and then
// truncated toward zero, which the pinned examples depend on.
constexpr float kPerCount = 0.02f;
constexpr float kPerMille = 0.001f;
constexpr float kSquareRate = 0.005f;
constexpr float kAccuracyRate = 0.00125f;
constexpr float kHundredth = 0.01f;
constexpr float kOtherRate = 0.002f;
constexpr float kCrystalRate = 0.8f;

SI64 Trunc(long double v) { return static_cast<SI64>(std::trunc(v)); }
// Six levels make a grade, counted from 1: level 5 is grade 1, level 6 is grade 2.
SI32 Grade(SI32 level) { return level / 6 + 1; }

// t of the skill and food forms for non-object items: (L x 100) x (count x 0.02) x 0.001.
SI64 CountSeconds(const sMakeRuleInput& in) {
    const long double perCount = static_cast<long double>(in.siCount) * static_cast<long double>(kPerCount);
    return Trunc(static_cast<long double>(SI64{in.siNeedLevel} * 100) * perCount * static_cast<long double>(kPerMille));
}

// (L x L x 0.005 + add) x mul.
long double LevelWorth(SI32 level, SI32 add, SI32 mul) {
    // The single-precision 0.005 lies slightly under its decimal value, so level 20 with add 2 and
    // mul 35 comes just short of 140, and truncating it gives 139.
    return (static_cast<long double>(level) * level * static_cast<long double>(kSquareRate) + add) * mul;
}

SI32 DefaultFactor(SI32 f, SI32 g) {
    const SI32 d = f - g;
    if (d <= 0) return 120;
    // Gaps 1 to 5 index the table: skill level 40 is grade 7 and needed level 30 is grade 6, so
    // the factor is 100.
    static constexpr SI32 kByGap[] = {100, 80, 20, 10, 5};
    return d <= 5 ? kByGap[d - 1] : 2;
}

// f and g of the default experience: grades, each taken as 15 above 16.
void ExpGrades(const sMakeRuleInput& in, SI32* f, SI32* g) {
    *f = Grade(in.siSkillLevel);
    *g = Grade(in.siNeedLevel);
    if (*f > 16) *f = 15;
    if (*g > 16) *g = 15;
}

SI32 ObjectExpWeight(SI32 f) {
    if (f >= 1 && f <= 5) return 450;
    if (f == 6) return 550;
    if (f >= 7 && f <= 12) return 600;
    if (f == 13) return 650;
    if (f == 14 || f == 15) return 700;
    return 0;
}

SI32 ObjectSkillWeight(SI32 f) {
    if (f <= 5) return 230;
    SI32 w = 40;
    for (SI32 i = 1; i < f; ++i) w += 10 * i + 20;
    return w;
}

SI32 ToS32(SI64 v) { return static_cast<SI32>(std::clamp<SI64>(v, INT32_MIN, INT32_MAX)); }

// The skill form's object value: (L x L x 0.005 + add) x 35 weighed by how far the skill lies from L.
SI64 SkillObjectExp(const sMakeRuleInput& in, SI32 add) {
    const SI64 base = Trunc(LevelWorth(in.siNeedLevel, add, 35));
    const long double gap = 10.0L * in.siSkillLevel - 10.0L * in.siNeedLevel;
    long double u = 100.0L - gap * gap * static_cast<long double>(kAccuracyRate);
    // Ten levels apart weigh 87.5 percent; from 28 apart, in either direction, the weight stays at
    // 5.
    if (u < 5) u = 5;
    return Trunc(u * static_cast<long double>(kHundredth) * base);
}

SI64 SkillOtherExp(const sMakeRuleInput& in, SI32 add) {
    // The count goes in before the first cut: level 20, add 2 and count 100 give 13999, then 27.
    return Trunc(static_cast<long double>(Trunc(LevelWorth(in.siNeedLevel, add, 35) * in.siCount)) *
                 static_cast<long double>(kOtherRate));
}

SI64 FoodExp(const sMakeRuleInput& in, SI32 add) {
    const SI64 a = Trunc(LevelWorth(in.siNeedLevel, add, 20)) * in.siCount;
    // The floor of 1 avoids dividing by a base level of 0; level 20 over base 30 counts as 66
    // percent.
    const SI64 c = Trunc(static_cast<long double>(in.siNeedLevel) / std::max(1, in.siBaseLevel) * 100);
    return std::min(Trunc(static_cast<long double>(a) * c * static_cast<long double>(kHundredth)),
                    SI64{20} * in.siPersonLevel);
}

}  // namespace

SI32 GetMakeTimeMs(eMakeRule rule, const sMakeRuleInput& in) {
    switch (rule) {
    case eMakeRule::Food:
        return static_cast<SI32>(std::clamp<SI64>(CountSeconds(in), 10, 300) * 1000);
    case eMakeRule::Skill: {
        // In seconds: an object of level 20 at skill 30 takes 70. Unlike food, this form has no
        // upper limit.
        const SI64 t = in.bObject ? Trunc(5.0L * in.siNeedLevel - in.siSkillLevel) : CountSeconds(in);
        return ToS32(std::max<SI64>(t, 10) * 1000);
    }
    case eMakeRule::Default:
        break;
    }
    if (in.bObject) {
        static constexpr SI32 kBase[] = {10000, 10000, 15000, 20000, 30000, 45000, 55000, 60000};
        // The clamp keeps the index inside the table; needed levels from 36 up share its last
        // entry.
        const SI32 g = std::clamp(Grade(in.siNeedLevel), 1, 7);
        const SI32 h = std::max(15, Grade(in.siSkillLevel));
        return std::max(10000, kBase[g] - (h - 2) * 1000);
    }
    const SI64 price = std::max<SI64>(in.siPrice, 100);
    return ToS32(std::clamp<SI64>(price * in.siCount * 5 / 10, 10000, 300000));
}

SI32 GetMakeExpOf(eMakeRule rule, const sMakeRuleInput& in) {
    switch (rule) {
    case eMakeRule::Food:
        return ToS32(FoodExp(in, 2));
    case eMakeRule::Skill:
        return ToS32(in.bObject ? SkillObjectExp(in, 2) : SkillOtherExp(in, 2));
    case eMakeRule::Default:
        break;
    }
    if (!in.bObject) {
        const SI64 rate = in.siPriceRate == 0 ? 100 : in.siPriceRate;
        return ToS32(std::min<SI64>(SI64{in.siCount} * in.siPrice / 50 * 100 / rate, SI64{20} * in.siPersonLevel));
    }
    SI32 f = 0, g = 0;
    ExpGrades(in, &f, &g);
    // Grades 7 and 6 with base level 10 give 100 x 40 x 600 / 10000 = 240.
    return ToS32(SI64{DefaultFactor(f, g)} * (3 * in.siBaseLevel + 10) * ObjectExpWeight(f) / 10000);
}

SI32 GetMakeSkillExpOf(eMakeRule rule, const sMakeRuleInput& in) {
    switch (rule) {
    case eMakeRule::Food:
        return ToS32(FoodExp(in, 1));
    case eMakeRule::Skill:
        // Crystals take the object formula whatever bObject says, then scale with the count, which
        // other objects ignore.
        if (in.bCrystal)
            return ToS32(Trunc(static_cast<long double>(SkillObjectExp(in, 1)) * in.siCount * static_cast<long double>(kCrystalRate)));
        return ToS32(in.bObject ? SkillObjectExp(in, 1) : SkillOtherExp(in, 1));
    case eMakeRule::Default:
        break;
    }
    if (!in.bObject) return in.siWorthSkillExp;
    SI32 f = 0, g = 0;
    ExpGrades(in, &f, &g);
    // The input that gives 240 person experience gives 100 x 40 x 370 / 10000 = 148 here.
    return ToS32(SI64{DefaultFactor(f, g)} * (3 * in.siBaseLevel + 10) * ObjectSkillWeight(f) / 10000);
}
