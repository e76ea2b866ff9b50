/*
 * Keeps a table of horse types and works out what time, feeding and equipment do to a horse record
 * the caller owns. The manager holds nothing but the type table, so the rule methods are const and
 * write into the record passed to them. Update is the periodic step that ties them together: it
 * tests death, premium, parts and missed care, then the need that MakeNeed draws, GiveNeedItem
 * fills and ApplyReward turns into an ability. Days are counted in years of 360 and needs in game
 * hours. Update takes the game date from the main object passed in, while the feeding and text
 * methods read it through pclClient.
 */
#include "common/records/cltHorseManager.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NLog.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/cltCommonLogic.h"
#include "common/records/FixedText.h"
#include "common/records/cltItemLookup.h"
#include "platform/Random.h"

namespace {

// One row of the table Init registers; text is a text manager number and kindName is looked up for
// the kind number, so neither is stored as written here.
struct TypeRow {
    SI32 type;
    const char* code;
    SI32 text;
    const char* kindName;
    SI32 value;
    SI32 flag;
};

// The registration order is part of the data: FindHorseType answers the first type of a name.
constexpr TypeRow kTypes[] = {
    {1, "HOR01", 667, "KIND_HOR01YOUNG", 255, 0},   {2, "HOR02", 2806, "KIND_HOR02YOUNG", 255, 0},
    {3, "HOR03", 2805, "KIND_HOR03YOUNG", 255, 0},  {4, "HOR04", 2753, "KIND_HOR04YOUNG", 255, 0},
    {5, "HOR05", 3370, "KIND_HOR05YOUNG", 255, 0},  {7, "HOR07", 2791, "KIND_HOR07YOUNG", 255, 0},
    {8, "HOR08", 5174, "KIND_HOR08YOUNG", 255, 0},  {9, "HOR09", 5622, "KIND_HOR09YOUNG", 255, 1},
    {10, "HOR10", 2769, "KIND_HOR10YOUNG", 255, 0}, {11, "HOR11", 6418, "KIND_HOR11YOUNG", 255, 0},
    {12, "HOR01", 7505, "KIND_HOR01YOUNG", 255, 1}, {6, "HOR06", 5394, "KIND_HOR06YOUNG", 254, 1},
    {13, "HOR12", 7936, "KIND_HOR12YOUNG", 222, 1}, {14, "HOR06", 5394, "KIND_HOR06YOUNG", 254, 1},
    {15, "HOR13", 8460, "KIND_HOR13YOUNG", 255, 1}, {16, "HOR14", 8752, "KIND_HOR14YOUNG", 255, 1},
    {17, "HOR15", 8795, "KIND_HOR15YOUNG", 255, 1}, {18, "HOR16", 2788, "KIND_HOR16YOUNG", 255, 1},
    {19, "HOR03", 9897, "KIND_HOR03YOUNG", 255, 1},
};

// The rows in GetLimits are filled by position, so the order of these fields must stay in step
// with them.
struct Limits {
    SI32 lifeSpan, str, dex, mag, speed;
};

// The default row serves types 2, 3, 7 and 10, and also any number that is no type at all. Callers
// therefore test for a horse first, since type 0 would otherwise get a life of 5000 days.
Limits GetLimits(SI32 type) {
    constexpr SI32 U = HORSE_UNLIMITED_LIFE;
    switch (type) {
        case 1: return {3000, 3000, 3000, 3000, 1500};
        case 4: return {5000, 4000, 5000, 4000, 2000};
        case 5: return {5000, 3500, 3500, 5000, 2000};
        case 6: return {U, 5500, 5000, 4500, 2000};
        case 8: return {5000, 5000, 4000, 4000, 2000};
        case 9: return {U, 4000, 5500, 4500, 2000};
        case 11: return {5000, 5000, 4000, 5000, 2000};
        case 12: return {1500, 500, 500, 500, 1400};
        case 13: return {U, 4000, 4000, 8000, 2000};
        case 14: return {300, 5500, 5000, 4500, 2000};
        case 15: return {U, 8000, 4000, 4000, 2000};
        case 16: return {3000, 6000, 5500, 5500, 2000};
        case 17: return {10000, 7000, 7000, 6000, 2000};
        case 18: return {U, 6500, 7000, 6500, 2000};
        case 19: return {300, 4000, 4000, 4000, 2000};
        default: return {5000, 4000, 4000, 4000, 2000};
    }
}

// The one type whose life is counted but that never dies of it and keeps its premium.
constexpr SI32 kEverlastingType = 17;

// Drawn from by types 6 and 9 in MakeNeed; the list sizes are taken from the arrays, so entries
// can be added without touching the draw.
constexpr SI32 kNeedItemsRare[] = {3670, 3675, 3680, 16100, 16110, 16120, 16150, 16160};
constexpr SI32 kNeedItemsType17[] = {3922, 3923, 3924, 3925};
constexpr SI32 kNeedItemsOther[] = {3600, 3605, 3610, 3615, 3620, 3625, 3630, 3635,
                                    3640, 3645, 3650, 3655, 3660, 3665, 16000, 3685};

enum : SI32 {
    TEXT_HORSE_MALE = 596,
    TEXT_HORSE_FEMALE = 597,
    TEXT_HORSE_INFO = 2897,
    TEXT_HORSE_INFO_TYPE17 = 9740,
    TEXT_HORSE_INFO_UNLIMITED = 7020,
    TEXT_HORSE_PREMIUM = 3612,
    TEXT_HORSE_NEED = 3611,
    TEXT_HORSE_BIRTHMONTH_NEED = 3610,
};

// Record fields are 16 bits wide, so results are computed in 64 bits and held at the limits here
// instead of wrapping to the other sign.
SI16 ClampToSI16(SI64 v) {
    return static_cast<SI16>(std::clamp<SI64>(v, std::numeric_limits<SI16>::min(), std::numeric_limits<SI16>::max()));
}

SI32 ClampToSI32(SI64 v) {
    return static_cast<SI32>(std::clamp<SI64>(v, std::numeric_limits<SI32>::min(), std::numeric_limits<SI32>::max()));
}

// Without a main object the day is 0, so end days of 0 or later still count as running in the
// texts.
SI32 TodayOf(const cltCommonLogic* main) {
    if (!main) return 0;
    cltDate d;
    d.MakeFromWord(main->uiGameDate);
    return d.GetDateVary();
}

// The date of a day count (months and days counted from 1), for the date texts.
cltDate DateOfDay(SI32 day, SI32 hour) {
    // Inverse of the day count: day 392 gives year 1, month 2, day 3 (392 = 360 + 30 + 2).
    // Negative days are treated as day 0.
    SI32 t = day < 0 ? 0 : day;
    cltDate d;
    d.Set(t / 360, (t % 360) / 30 + 1, t % 30 + 1, hour, 0);
    return d;
}

// A type of 0 or less marks an empty record; the rules below rely on this test before they look up
// limits.
bool HasHorse(const cltHorse* horse) { return horse && horse->siHorseType > 0; }

// Zeroing the block also clears siActive, which is what ends the need.
void ClearNeed(cltHorse* horse) { std::memset(&horse->clNeed, 0, sizeof horse->clNeed); }

// A name field as it came over the wire may fill its 12 bytes without a terminator.
void CopyHorseName(const cltHorse* horse, char (&out)[MAX_HORSE_NAME + 1]) {
    std::memcpy(out, horse->szName, MAX_HORSE_NAME);
    out[MAX_HORSE_NAME] = 0;
}

void EmptyText(char* out, SI32 size) {
    if (out && size > 0) out[0] = 0;
}

}  // namespace

// The 744 is one month and one day in hours (720 + 24), taken off because months and days count
// from 1. Year 1, month 2, day 3, hour 4 gives 8640 + 1440 + 72 + 4 - 744 = 9412.
SI32 GetHorseHourVary(const cltDate& date) {
    return static_cast<SI32>(date.uiYear) * 8640 + static_cast<SI32>(date.uiMonth) * 720 +
           static_cast<SI32>(date.uiDay) * 24 + static_cast<SI32>(date.uiHour) - 744;
}

// ---------------------------------------------------------------------------------------------------
// Types

void cltHorseManager::Init() {
    for (const TypeRow& row : kTypes) {
        // Without pclClient each type is still registered, but with kind 0.
        const SI32 kind = pclClient ? pclClient->GetUniqueFromHash(row.kindName) : 0;
        AddType(row.type, row.code, GetTxtFromMgr(row.text), kind, row.value, row.flag);
    }
}

bool cltHorseManager::AddType(SI32 type, const char* code, const char* name, SI32 kind, SI32 value, SI32 flag) {
    if (type < 1 || type >= MAX_HORSE_TYPE_NUMBER) return false;
    // The first registration of a type stays as it is. Calling Init again without Destroy reports
    // each row and changes nothing.
    if (m_types[type]) {
        ReportError("fd9jfdd", "f3fdf:%d", type);
        return false;
    }
    auto info = std::make_unique<cltHorseTypeInfo>();
    std::memset(info.get(), 0, sizeof *info);
    info->siType = type;
    CopyStringN(info->szCode, code, HORSE_TYPE_CODE_SIZE);
    CopyStringN(info->szName, name, HORSE_TYPE_CODE_SIZE);
    info->siKind = kind;
    info->siValue = value;
    info->siFlag = flag;
    m_types[type] = std::move(info);
    return true;
}

// Pointers handed out by GetHorseTypeInfo and GetHorseTypeName point into these entries and must
// not be used after this.
void cltHorseManager::Destroy() {
    for (auto& t : m_types) t.reset();
}

const cltHorseTypeInfo* cltHorseManager::GetHorseTypeInfo(SI32 type) const {
    if (type < 1 || type >= MAX_HORSE_TYPE_NUMBER) return nullptr;
    return m_types[type].get();
}

const char* cltHorseManager::GetHorseTypeName(SI32 type) const {
    const cltHorseTypeInfo* info = GetHorseTypeInfo(type);
    return info ? info->szName : nullptr;
}

// Scans by ascending type number, not in the order of registration, so of two types with one name
// the lower number is returned. Types 6 and 14 share a text number, for example, and their name
// finds 6.
SI32 cltHorseManager::FindHorseType(const char* name) const {
    if (!name) return 0;
    for (SI32 t = 0; t < MAX_HORSE_TYPE_NUMBER; ++t)
        if (m_types[t] && std::strcmp(m_types[t]->szName, name) == 0) return t;
    return 0;
}

SI32 cltHorseManager::GetMaxStr(SI32 type) { return GetLimits(type).str; }
SI32 cltHorseManager::GetMaxDex(SI32 type) { return GetLimits(type).dex; }
SI32 cltHorseManager::GetMaxMag(SI32 type) { return GetLimits(type).mag; }
SI32 cltHorseManager::GetMaxSpeed(SI32 type) { return GetLimits(type).speed; }
SI32 cltHorseManager::GetLifeSpan(SI32 type) { return GetLimits(type).lifeSpan; }

// ---------------------------------------------------------------------------------------------------
// Life and periods

SI32 cltHorseManager::GetRemainingLife(const cltHorse* horse, SI32 today) const {
    if (!HasHorse(horse)) return 0;
    const SI32 span = GetLifeSpan(horse->siHorseType);
    if (span == HORSE_UNLIMITED_LIFE) return HORSE_UNLIMITED_LIFE;
    // Life runs from the birth day, and lost days shorten it. With a span of 3000, birth on day
    // 1000, 50 lost days and today 1500, there are 3000 + 1000 - 50 - 1500 = 2450 days left.
    SI64 left = static_cast<SI64>(span) + horse->clBirthDate.GetDateVary() - horse->siLostLifeDays - today;
    return left < 0 ? 0 : ClampToSI32(left);
}

// Solves the sum in GetRemainingLife for the lost days, as the span and birth date stay fixed.
// With span 3000, birth day 1000 and today 1500, asking for 2450 days stores 50. Asking for 2600
// stores -100, so a negative value means added life. The field's 16 bits limit how far the life
// can be moved.
void cltHorseManager::SetRemainingLife(cltHorse* horse, SI32 days, SI32 today) const {
    if (!HasHorse(horse)) return;
    const SI32 span = GetLifeSpan(horse->siHorseType);
    if (span == HORSE_UNLIMITED_LIFE) return;
    horse->siLostLifeDays =
        ClampToSI16(static_cast<SI64>(span) + horse->clBirthDate.GetDateVary() - static_cast<SI64>(today) - days);
}

SI32 cltHorseManager::GetPremiumEndDay(const cltHorse* horse) const {
    if (!horse) return 0;
    const cltDate& s = horse->clPremiumStartDate;
    // The 31 takes off the one-based month and day. A start in year 2, month 3, day 5 with one
    // premium year gives 3 * 360 + 90 + 5 - 31 = 1144.
    return ClampToSI32((static_cast<SI64>(horse->siPremiumYears) + s.uiYear) * 360 + static_cast<SI64>(s.uiMonth) * 30 +
                       s.uiDay - 31);
}

SI32 cltHorseManager::GetPartEndDay(const cltHorse* horse, SI32 part) const {
    if (!horse) return 0;
    const cltDate* date = horse->GetPartDate(part);
    if (!date) return 0;
    // A fitted part runs for one 360-day year from its date; an empty one ends on the date itself.
    return date->GetDateVary() + (horse->GetPartItem(part) > 0 ? 360 : 0);
}

// ---------------------------------------------------------------------------------------------------
// Needs and rewards

SI32 cltHorseManager::GetNeedPercent(const cltHorse* horse) const {
    // The test for a needed count of 0 also keeps the division below from dividing by zero.
    if (!horse || !horse->clNeed.siActive || horse->clNeed.siNeededCount == 0) return 0;
    // Whole-number division rounds down: 3 given of 8 is 37 percent.
    SI32 p = horse->clNeed.siGivenCount * 100 / horse->clNeed.siNeededCount;
    return p > 200 ? 200 : p;
}

bool cltHorseManager::ApplyReward(cltHorse* horse, SI32 percent, bool doubled, SI32* amount) const {
    if (amount) *amount = 0;
    if (!HasHorse(horse) || percent < 1) return false;
    // The division rounds down before the doubling. At 37 percent an amount of 15 gives 555 / 100
    // = 5, and doubled 10, not 11.
    SI64 a = static_cast<SI64>(percent) * horse->clNeed.siRewardAmount / 100;
    if (doubled) a *= 2;
    SI16* ability = nullptr;
    switch (horse->clNeed.siRewardKind) {
        case HORSE_REWARD_SPEED: ability = &horse->siSpeed; break;
        case HORSE_REWARD_STR: ability = &horse->siStr; break;
        case HORSE_REWARD_DEX: ability = &horse->siDex; break;
        case HORSE_REWARD_MAG: ability = &horse->siMag; break;
        default: break;
    }
    if (ability) *ability = ClampToSI16(static_cast<SI64>(*ability) + a);
    // Reports the computed amount, even if the ability itself was held at the 16-bit limit.
    if (amount) *amount = ClampToSI32(a);
    return true;
}

// The steps get flatter as the level rises, and the minimum of 1 makes the result move on right
// after each boundary: level 20 gives 10, 21 gives 11, 40 gives 16, 41 gives 17, 50 gives 18, 51
// gives 19, 60 gives 20 and 61 gives 21. Levels of 1 or less give 1.
SI32 cltHorseManager::GetRewardAmount(SI32 L) {
    if (L <= 20) return std::max(L / 2, 1);
    if (L <= 40) return 10 + std::max((L - 20) / 3, 1);
    if (L <= 50) return 16 + std::max((L - 40) / 4, 1);
    if (L <= 60) return 18 + std::max((L - 50) / 5, 1);
    return 21 + (L - 60) / 10;
}

bool cltHorseManager::MakeNeed(SI32 priceRate, SI32 skillLevel, cltHorse* horse, SI32 deadlineHour,
                               const cltDate* gameDate) const {
    // Nothing in the horse is written until the item has a price, so a false result leaves the
    // record as it was.
    if (!HasHorse(horse) || !gameDate || !pclClient || !pclClient->pclItemLookup) return false;
    const cltItemLookup* items = pclClient->pclItemLookup;
    const SI32 type = horse->siHorseType;

    const SI32* list = kNeedItemsOther;
    SI32 listSize = static_cast<SI32>(std::size(kNeedItemsOther));
    if (type == 6 || type == 9) {
        list = kNeedItemsRare;
        listSize = static_cast<SI32>(std::size(kNeedItemsRare));
    } else if (type == 17) {
        list = kNeedItemsType17;
        listSize = static_cast<SI32>(std::size(kNeedItemsType17));
    }
    const SI32 item = list[platform::GameRand() % listSize];
    const SI64 price = items->HasItemInfo(item) ? items->GetItemPriceValue(item) : 0;
    // An item without a record or a price draws no need. Update then leaves siLastNeedHour alone
    // and tries again on its next call, with a new draw.
    if (price <= 0) return false;

    const SI64 age = horse->GetAge(gameDate->GetDateVary());
    const SI64 rate = std::min<SI64>(priceRate, 100);
    // Dearer items are asked for in smaller numbers. With age 5, rate 80 and price 300 this is 20
    // * 100 * 80 / 100 / 300 = 5. The lower bound of 1 also keeps the modulo for the needed count
    // valid when the rate is 0.
    const SI64 base = std::clamp<SI64>((age + 15) * 100 * rate / 100 / price, 1, 20);

    // Speed first; the other abilities only once the horse runs at 10.00 or more.
    SI32 kinds[13];
    // The array's 13 places are exactly one entry for speed plus four for each of three abilities;
    // a further ability or a higher weight needs a larger array.
    SI32 kindCount = 0;
    // The lowest speed limit of any type is 1400, so a horse below 1000 has speed as its one
    // candidate.
    if (horse->siSpeed < GetMaxSpeed(type)) kinds[kindCount++] = HORSE_REWARD_SPEED;
    if (horse->siSpeed >= 1000) {
        const SI32 abilities[3][2] = {{HORSE_REWARD_STR, horse->siStr < GetMaxStr(type)},
                                      {HORSE_REWARD_DEX, horse->siDex < GetMaxDex(type)},
                                      {HORSE_REWARD_MAG, horse->siMag < GetMaxMag(type)}};
        // Each ability below its limit is entered four times against once for speed. With all of
        // them open, strength is drawn in 4 of 13 cases and speed in 1 of 13.
        for (const auto& a : abilities)
            if (a[1])
                for (SI32 i = 0; i < 4; ++i) kinds[kindCount++] = a[0];
    }
    SI32 rewardKind = HORSE_REWARD_NONE;
    SI32 rewardAmount = 0;
    // With every ability at its limit there is no candidate; the need is still made but carries no
    // reward, and the modulo by 0 is avoided.
    if (kindCount > 0) {
        rewardKind = kinds[platform::GameRand() % kindCount];
        rewardAmount = GetRewardAmount(skillLevel);
    }

    cltHorseNeed& need = horse->clNeed;
    need.siActive = 1;
    need.siItemUnique = static_cast<SI16>(item);
    // The count lies between base and 2 * base - 1: a base of 5 asks for 5 to 9 items, and the
    // highest base of 20 for at most 39.
    need.siNeededCount = static_cast<SI16>(base + platform::GameRand() % base);
    need.siGivenCount = 0;
    need.siDeadlineHour = deadlineHour;
    need.siOrdinaryNeed = 1;
    need.siRewardKind = static_cast<SI16>(rewardKind);
    need.siRewardAmount = ClampToSI16(rewardAmount);
    // In its birth month a horse aged 2 or more gets twice the reward: level 30 gives 13, stored
    // as 26. The cleared siOrdinaryNeed makes GetNeedText choose the birth month text.
    if (rewardKind != HORSE_REWARD_NONE && age >= 2 && gameDate->uiMonth == horse->clBirthDate.uiMonth) {
        need.siRewardAmount = ClampToSI16(static_cast<SI64>(rewardAmount) * 2);
        need.siOrdinaryNeed = 0;
    }
    return true;
}

// The checks run in a fixed order and the first event found ends the call, so the caller gets one
// result at a time and later events wait for the next call. Life and care are measured against the
// caller's today, while premium, parts and needs use the main object's game date.
SI32 cltHorseManager::Update(cltCommonLogic* main, cltHorse* horse, SI32 skillLevel, SI32 today, bool flag,
                             SI32* amount) const {
    if (amount) *amount = 0;
    if (!horse || horse->siHorseType <= 0 || !main) return HORSE_UPDATE_NONE;
    const SI32 type = horse->siHorseType;
    cltDate gameDate;
    gameDate.MakeFromWord(main->uiGameDate);
    const SI32 gameDay = gameDate.GetDateVary();
    const SI32 gameHour = GetHorseHourVary(gameDate);

    const SI32 remaining = GetRemainingLife(horse, today);
    // Types with unlimited life pass because their remaining life is reported as 30001. Without
    // the flag the record is not cleared, so later calls report the death again.
    if (type != kEverlastingType && remaining <= 0) {
        if (flag) horse->Clear();
        return HORSE_UPDATE_DEAD;
    }

    // The end day itself still counts as premium. Setting the years to 0 below keeps the end from
    // being reported twice.
    if (type != kEverlastingType && GetPremiumEndDay(horse) < gameDay && horse->siPremiumYears > 0) {
        horse->clPremiumStartDate.MakeFromWord(0);
        horse->siPremiumYears = 0;
        return HORSE_UPDATE_PREMIUM_END;
    }

    // Parts are numbered from 1 but stored from 0. Only one expired part is removed per call, and
    // the part count is lowered with it so that the two agree.
    for (SI32 part = 1; part <= MAX_HORSE_PARTS; ++part) {
        if (horse->GetPartItem(part) > 0 && GetPartEndDay(horse, part) < gameDay) {
            horse->clPart[part - 1] = cltHorsePart{};
            horse->AddPartCount(-1);
            return HORSE_UPDATE_PART_END;
        }
    }

    // Care: every span of E days without care costs an ability point and some life.
    bool cared = false;
    // A last care day of 0 means that care has not been counted yet; the first call just starts
    // the count without a penalty.
    if (horse->siLastCareDay) {
        // The span is the remaining life, but at least 10 days, which also prevents a division by
        // zero for type 17 when its life has run out. With 45 days left and 100 days without care,
        // o is 100 / 45 = 2.
        const SI64 e = std::max(remaining, 10);
        SI64 o = std::llabs(static_cast<SI64>(today) - horse->siLastCareDay) / e;
        if (o > 0) {
            o = std::min<SI64>(o, 100);
            // The floor stops the loss but never lifts a value already below it. With o = 3, speed
            // 501 falls to 500 rather than 498, and speed 400 stays 400.
            auto lose = [o](SI16& v, SI16 floor) { v = std::max<SI16>(ClampToSI16(v - o), std::min(v, floor)); };
            switch (platform::GameRand() % 3) {
                case 0: lose(horse->siSpeed, 500); break;
                case 1: lose(horse->siStr, 10); break;
                default: lose(horse->siDex, 10); break;
            }
            // Restarting the count here charges the missed days only once.
            horse->siLastCareDay = today;
            // The open need is dropped without a reward, and the need step below may draw a new
            // one in the same call.
            ClearNeed(horse);
            const SI64 ageFactor = std::max(horse->GetAge(today) / 2, 1);
            // Older horses lose more life: at o = 2 and age 7 the factor is 3, so 6 days are lost.
            horse->siLostLifeDays = ClampToSI16(horse->siLostLifeDays + std::max<SI64>(o * ageFactor, 1));
            cared = true;
        }
    } else {
        horse->siLastCareDay = today;
        cared = true;
    }

    if (horse->clNeed.siActive) {
        const SI32 percent = GetNeedPercent(horse);
        // A need closes when it is filled or when its deadline hour is reached. At the deadline a
        // partly filled need still pays its share, and an untouched one pays nothing.
        if (gameHour >= horse->clNeed.siDeadlineHour || percent >= 100) {
            ApplyReward(horse, percent, flag, amount);
            ClearNeed(horse);
            return HORSE_UPDATE_CHANGED;
        }
    } else {
        const SI32 years = std::abs(gameDay - horse->clBirthDate.GetDateVary()) / 360;
        // Hours between needs, growing with age in 360-day years. The flag cuts them to seven
        // tenths, rounded down: 17 becomes 11 and 60 becomes 42.
        SI32 interval = years < 2 ? 17 : years == 2 ? 25 : years == 3 ? 30 : years == 4 ? 40 : years == 5 ? 50 : 60;
        if (flag) interval = interval * 7 / 10;
        const SI32 rate = main->pclItemLookup ? main->pclItemLookup->GetNPCPriceRate() : 0;
        // The interval is tested first, so no random numbers are drawn before a need is due. It is
        // measured from the hour the last need was made, not from when it ended, and the new need
        // stays open for 3 hours.
        if (std::llabs(static_cast<SI64>(gameHour) - horse->siLastNeedHour) >= interval &&
            MakeNeed(rate, skillLevel, horse, gameHour + 3, &gameDate)) {
            horse->siLastNeedHour = gameHour;
            return HORSE_UPDATE_CHANGED;
        }
    }
    return cared ? HORSE_UPDATE_CHANGED : HORSE_UPDATE_NONE;
}

bool cltHorseManager::GetNeed(const cltHorse* horse, SI32* itemUnique, SI32* count) const {
    if (!HasHorse(horse) || !horse->clNeed.siActive) return false;
    if (itemUnique) *itemUnique = horse->clNeed.siItemUnique;
    // This is the full count asked for; what was already given is not taken off.
    if (count) *count = horse->clNeed.siNeededCount;
    return true;
}

bool cltHorseManager::GiveNeedItem(cltHorse* horse, SI32 itemUnique, SI32 count) const {
    if (!HasHorse(horse) || !horse->clNeed.siActive || count <= 0) return false;
    cltHorseNeed& need = horse->clNeed;
    // The two special items are accepted whatever the horse asks for, and the count has no effect
    // on them. Twice the needed count makes GetNeedPercent return 200, which doubles the reward.
    if (itemUnique == HORSE_ITEM_DOUBLE_NEED) {
        need.siGivenCount = ClampToSI16(static_cast<SI64>(need.siNeededCount) * 2);
    } else if (itemUnique == HORSE_ITEM_FULL_NEED) {
        need.siGivenCount = need.siNeededCount;
    } else {
        if (itemUnique != need.siItemUnique) return false;
        // Ordinary items stop at the needed count, so they cannot bring more than 100 percent. The
        // call also succeeds when more are handed in than are needed.
        need.siGivenCount = ClampToSI16(std::min<SI64>(static_cast<SI64>(need.siGivenCount) + count, need.siNeededCount));
    }
    // Feeding counts as care and restarts the span that Update measures. The reward itself is paid
    // by the next Update that closes the need.
    horse->siLastCareDay = TodayOf(pclClient);
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Texts

bool cltHorseManager::GetPremiumText(const cltHorse* horse, char* out, SI32 size) const {
    EmptyText(out, size);
    if (!HasHorse(horse) || !out || size < 1) return false;
    const SI32 end = GetPremiumEndDay(horse);
    // The end day itself is still shown.
    if (end < TodayOf(pclClient)) return false;
    char date[128] = {};
    DateOfDay(end, horse->clPremiumStartDate.uiHour).GetDateText(date, sizeof date);
    return FormatDataText(out, static_cast<size_t>(size), GetTxtFromMgr(TEXT_HORSE_PREMIUM), {date});
}

bool cltHorseManager::GetHorseText(const cltHorse* horse, char* out, SI32 size) const {
    EmptyText(out, size);
    if (!HasHorse(horse) || !out || size < 1) return false;
    const SI32 today = TodayOf(pclClient);
    const SI32 type = horse->siHorseType;
    const char* sex = GetTxtFromMgr(horse->uiSex ? TEXT_HORSE_FEMALE : TEXT_HORSE_MALE);
    char premium[256] = {};
    GetPremiumText(horse, premium, sizeof premium);
    // The premium bonus exists only in the shown values: 10.0 here equals 1000 in the stored
    // hundredths, and the record is not changed.
    const double bonus = (GetPremiumEndDay(horse) > today && horse->siPremiumYears > 0) ? 10.0 : 0.0;
    char name[MAX_HORSE_NAME + 1];
    CopyHorseName(horse, name);
    const char* typeName = GetHorseTypeName(type);
    if (!typeName) typeName = "";
    const SI32 age = horse->GetAge(today);
    const double speed = horse->siSpeed * 0.01;
    const double str = horse->siStr * 0.01 + bonus;
    const double dex = horse->siDex * 0.01 + bonus;
    const double mag = horse->siMag * 0.01 + bonus;
    // Neither of these two texts takes the remaining life, so they get ten values where the
    // ordinary text gets eleven. The order of the values has to match the placeholders in the
    // texts.
    if (type == kEverlastingType || IsUnlimitedLife(type)) {
        const SI32 text = type == kEverlastingType ? TEXT_HORSE_INFO_TYPE17 : TEXT_HORSE_INFO_UNLIMITED;
        return FormatDataText(out, static_cast<size_t>(size), GetTxtFromMgr(text),
                              {name, sex, typeName, age, speed, str, dex, mag, horse->siShownValue, premium});
    }
    return FormatDataText(out, static_cast<size_t>(size), GetTxtFromMgr(TEXT_HORSE_INFO),
                          {name, sex, typeName, age, GetRemainingLife(horse, today), speed, str, dex, mag,
                           horse->siShownValue, premium});
}

// Unlike the other text methods this one does not empty the buffer, as it adds to it; the caller
// must pass a buffer that already holds a valid string.
bool cltHorseManager::GetNeedText(const cltHorse* horse, char* out, SI32 size) const {
    if (!HasHorse(horse) || !out || size < 1) return false;
    const cltHorseNeed& need = horse->clNeed;
    if (!need.siActive || need.siGivenCount >= need.siNeededCount) return false;
    const cltItemLookup* items = pclClient ? pclClient->pclItemLookup : nullptr;
    const char* itemName = items ? items->GetName(need.siItemUnique) : nullptr;
    char num[16];
    // Shows what is still missing: 8 needed and 3 given prints 5.
    std::snprintf(num, sizeof num, "%d", need.siNeededCount - need.siGivenCount);
    char line[512];
    FillTextTemplate(line, sizeof line, GetTxtFromMgr(need.siOrdinaryNeed ? TEXT_HORSE_NEED : TEXT_HORSE_BIRTHMONTH_NEED),
                     "item", itemName ? itemName : "", "num", static_cast<const char*>(num));
    // The bounded length keeps the search inside the buffer. If no terminator is found, used
    // equals size and nothing is written.
    const SI32 used = static_cast<SI32>(::strnlen(out, static_cast<size_t>(size)));
    if (used >= size) return false;
    CopyStringN(out + used, line, size - used);
    return true;
}

bool cltHorseManager::GetPartText(const cltHorse* horse, SI32 part, char* out, SI32 size) const {
    EmptyText(out, size);
    if (!HasHorse(horse) || !out || size < 1) return false;
    const cltDate* date = horse->GetPartDate(part);
    if (!date) return false;
    // Always adds the year, whereas GetPartEndDay does so only for a fitted part.
    const SI32 end = date->GetDateVary() + 360;
    if (end < TodayOf(pclClient)) return false;
    SI32 textNumber = 0;
    // The six known items share three texts in pairs; for any other item no template is loaded.
    switch (horse->GetPartItem(part)) {
        case 13635: case 13638: textNumber = 9840; break;
        case 13636: case 13639: textNumber = 9841; break;
        case 13637: case 13640: textNumber = 9842; break;
        default: break;
    }
    Text256 text;
    if (textNumber) text.Copy(GetTxtFromMgr(textNumber));
    char dateText[128] = {};
    DateOfDay(end, date->uiHour).GetDateText(dateText, sizeof dateText);
    text.Replace("#date#", dateText);
    CopyStringN(out, text.Get(), size);
    return true;
}

cltHorseManager* CreateHorseManager(cltCommonLogic* main) {
    if (!main) return nullptr;
    cltHorseManager* manager = main->Install(MainManagerMember<cltHorseManager>(), new cltHorseManager());
    // Kinds are resolved through pclClient and not through main, so pclClient must be set before
    // this call or each type keeps kind 0.
    manager->Init();
    return manager;
}

// The slot number is written only on success, so on false the caller's variable keeps its old
// value. A slot counts as free when its type is 0 or less, the same rule as in HasHorse.
bool AddHorse(cltPersonHorseInfo* info, const cltHorse* horse, SI32* slot) {
    if (!info || !horse) return false;
    for (SI32 i = 0; i < MAX_HORSE_PER_PERSON; ++i) {
        if (info->clHorse[i].siHorseType > 0) continue;
        info->clHorse[i].Copy(horse);
        if (slot) *slot = i;
        return true;
    }
    return false;
}
