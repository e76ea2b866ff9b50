// Random item making: every item that enters the world is a copy of its default item, optionally
// with its values rolled around a rate and a rare grade.
#include "common/items/cltItemMaking.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "NLib/NLog.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/items/GachaQueries.h"
#include "common/items/ItemServices.h"
#include "common/items/RestoreListQueries.h"
#include "common/items/SkillTotals.h"
#include "common/items/cltItemManager.h"
#include "common/records/cltItem.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/cltSkillManager.h"
#include "platform/Clock.h"
#include "platform/ErrorSink.h"
#include "platform/Random.h"
#include "platform/SystemTime.h"

namespace {

// the server logs where the others show a box
bool IsServerMode() { return pclClient && pclClient->siProgramMode == PROGRAMMODE_SERVER; }
bool IsChina() { return pclClient && pclClient->IsWhereServiceArea(ConstServiceArea_China); }

SI32 Rand() { return platform::GameRand(); }

// An unknown unique: a box titled with the text, except in the server, which has no one to show it.
NLIB_PRINTF(1, 2) void ReportUnknown(const char* format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (!IsServerMode()) platform::ShowError(text, "Error");
}

// The trade-market operations report in every mode; the server logs, a box would stop it.
NLIB_PRINTF(1, 2) void ReportUnknownTrade(const char* format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // The text goes through "%s" so that a percent sign in it is not read as a format.
    if (IsServerMode())
        ReportError("Error", "%s", text);
    else
        platform::ShowError(text, "Error");
}

// Takes 64 bits so that a large product from Scale is bounded before it is narrowed.
SI32 Clamp(SI64 v, SI32 lo, SI32 hi) {
    if (v < lo) return lo;
    if (v > hi) return hi;
    return static_cast<SI32>(v);
}

// Applies a rate in percent, dropping the fraction: 7 at rate 150 gives 10.
SI64 Scale(SI64 value, SI32 rate) { return value * rate / 100; }

constexpr UI32 kMaxDamage = 0x7FF;     // 11 bits
constexpr UI32 kMaxArmourAC = 0xFFF;   // 12 bits
constexpr UI32 kMaxSmallAC = 0x3FF;    // 10 bits
// The next three limits lie below what their bit fields could hold (1023, 4095 and 63), so the
// clamp, not the field width, bounds the value.
constexpr SI32 kMaxStaffMagic = 1000;
constexpr SI32 kMaxSecondArmour = 500;
constexpr SI32 kMaxSkillBonus = 60;
constexpr UI32 kCrystalMark = 30000;

// Grade of one rate: 260 or more grade 1, 200..259 grade 2, 150..199 grade 3; a better grade stays.
void GradeFromRate(SI32 rate, SI16& grade, bool upToGrade2) {
    // With upToGrade2 a rate of 150..199 sets no grade. Otherwise a rate of 160 after grade 2
    // keeps 2, while 270 after grade 2 gives 1.
    if (rate >= 260) {
        grade = 1;
    } else if (rate >= 200) {
        if (grade != 1) grade = 2;
    } else if (rate >= 150 && !upToGrade2) {
        if (grade != 1 && grade != 2) grade = 3;
    }
}

// Where the bonus goes: a first coin of 0 puts it on the first rate; else a second coin, drawn only
// when a second value is rolled, on the second rate; else a third coin on the third.
class BonusCoins {
public:
    // State for one item: First must run before Next, because Next answers false until the first
    // coin has come up 1. With three values the bonus lands on them with chances 1/2, 1/4 and 1/8,
    // and in the remaining 1/8 on none.
    explicit BonusCoins(SI32 bonus) : m_bonus(bonus) {}
    bool First() {
        if (m_bonus <= 0) return false;
        m_first = Rand() % 2;
        m_placed = m_first == 0;
        return m_placed;
    }
    bool Next() {
        if (m_bonus <= 0 || m_placed || m_first != 1) return false;
        m_placed = Rand() % 2 == 0;
        return m_placed;
    }
    // The rate that takes the bonus when the first coin was 1 (the period of necklaces and hats).
    bool FirstWasOne() {
        // Reuses the coin First drew, and draws it here only when First was not called, as for a
        // necklace without a skill bonus.
        if (m_bonus <= 0) return false;
        if (m_first < 0) m_first = Rand() % 2;
        return m_first == 1;
    }
    // The bonus is in thousandths of a percent of the rate itself: a bonus of 20000 turns rate 150
    // into 180. The 64-bit product keeps large bonuses from overflowing.
    SI32 Apply(SI32 rate) const { return static_cast<SI32>(rate + static_cast<SI64>(rate) * m_bonus / 100000); }

private:
    SI32 m_bonus;
    SI32 m_first = -1;
    bool m_placed = false;
};

// A rate outside 1..500, such as the 0 of an omitted argument, means that the rate is rolled.
bool ExplicitRate(SI32 r) { return r >= 1 && r <= 500; }

// What the rolls of one MakeRandItem call share. The grade points at the caller's variable, and
// the coins remember whether the bonus has been placed.
struct RollContext {
    SI32 rate;
    SI32 luck;
    bool high;
    bool forced;  // low rates of weapons and armour taken as they are
    SI16* grade;
    BonusCoins coins;

    // A given rate bypasses GetRandomRate and with it the cap of 250 or 280, so a given 300
    // reaches grade 1 even while the rare gate is closed.
    SI32 Roll(SI32 given, SI32 base) const {
        return ExplicitRate(given) ? given : cltItemManager::GetRandomRate(base, high, luck);
    }
    // A rolled rate with the bonus when `bonus` says so, replaced when forced.
    SI32 Finish(SI32 r, bool bonus) {
        // The coin behind `bonus` is already drawn when this runs, so a forced rate discards the
        // bonus but not the draw.
        if (bonus) r = coins.Apply(r);
        if (forced) {
            *grade = -1;
            // Forcing applies only to rates below 100, so the GradeFromRate call that follows
            // finds no grade and the -1 stays as the caller's sign of a forced result.
            r = rate;
        }
        return r;
    }
};

// A weapon's or armour piece's short period for grade 3 (none in China).
void GiveGrade3Period(cltItem* item, SI16 grade) {
    if (grade != 3) return;
    // 7 to 14 days. This overwrites the period, so it has to run after the last rate that can
    // still change the grade.
    item->uiDateUseDay = IsChina() ? 0 : static_cast<UI16>(7 + Rand() % 8);
}

// The period rolled with dayRate (or around max(rate, 10)), grade 1 or 2.
void ScalePeriod(cltItem* item, RollContext& ctx, SI32 dayRate, bool bonus) {
    // Does not go through Finish, so a forced item rate never replaces the period's rate.
    SI32 r = ExplicitRate(dayRate) ? dayRate
                                   : cltItemManager::GetRandomRate(std::max(ctx.rate, 10), ctx.high, ctx.luck);
    if (bonus) r = ctx.coins.Apply(r);
    GradeFromRate(r, *ctx.grade, true);
    // The lower bound of 1 means that a default period of 0 comes out as one day.
    item->uiDateUseDay = static_cast<UI16>(Clamp(Scale(item->uiDateUseDay, r), 1, MAX_RAND_ITEM_DAYS));
}

// A second or third rate: a value it leaves unchanged takes back the grade it alone set.
template <class Apply>
void SecondaryRate(SI32 r, SI16* grade, bool upToGrade2, Apply apply) {
    // `apply` writes the scaled value and returns whether it changed. Example: a skill bonus of 1
    // at rate 160 scales to 1 again, so the grade 3 that 160 just set is taken back.
    const SI16 before = *grade;
    GradeFromRate(r, *grade, upToGrade2);
    if (!apply()) *grade = before;
}

// Replaces the low half of the option word and keeps the high half.
void SetMallHatOption(cltItem* item) { item->uiOptionWord = (item->uiOptionWord & 0xFFFF0000u) | 0x051Cu; }

// Today's real date as the start of a period.
void StampToday(cltItem* item) {
    platform::SYSTEMTIME now;
    platform::GetLocalTime(&now);
    // The year is kept as an offset from 2000 to fit its 8 bits: 2024 is stored as 24.
    item->uiDateYear = static_cast<UI8>(now.wYear - 2000);
    item->uiDateMonth = static_cast<UI8>(now.wMonth);
    item->uiDateDay = static_cast<UI8>(now.wDay);
}

// Crystal slots by the required level: the upper bound of r for 1..5 slots.
UI8 DrawCrystalSlots(SI32 requiredLevel) {
    // Drawn before the level test, so an item without a required level uses up a random number
    // too.
    const SI32 r = Rand() % 100;
    static const SI32 kBounds[4][5] = {
        {15, 28, 0, 0, 0},   // 1..29
        {13, 24, 30, 0, 0},  // 30..59
        {12, 22, 29, 33, 0}, // 60..89
        {10, 19, 27, 33, 35} // 90 and above
    };
    if (requiredLevel < 1) return 0;
    const SI32 row = requiredLevel < 30 ? 0 : requiredLevel < 60 ? 1 : requiredLevel < 90 ? 2 : 3;
    // The bounds are cumulative and a 0 ends the row. Level 45 with r = 20 passes 13 and stops
    // below 24, giving 2 slots; r of 30 or more gives none.
    for (SI32 n = 0; n < 5; ++n)
        if (kBounds[row][n] > 0 && r < kBounds[row][n]) return static_cast<UI8>(n + 1);
    return 0;
}

// Changes an item already copied from its default. The option keeps its kind and gets 30..70 in
// steps of ten (40..80 for the strong uniques), the low six type bits get 3..7 (4..8), and one of
// type bytes 1 to 6, picked at random, gets 15 (20).
void MakeGachaRare(cltItem* item, SI32 unique) {
    const bool strong = unique == 23115 || unique == 23116 || unique == 23734 || unique == 23735;
    const SI32 first = strong ? 4 : 3;
    const SI32 option = 10 * (first + Rand() % 5);
    item->SetOption(0, static_cast<UI32>(item->GetOptionKind(0)), static_cast<UI32>(option));
    item->SetTypeBits(0, 6, static_cast<UI32>(first + Rand() % 5));
    const SI32 which = Rand() % 6;
    item->SetTypeByte(1 + which, strong ? 20 : 15);
}

}  // namespace

// Draws a rate around base. The luck number packs two values: 10003 means 3 bands (the rest by
// 1000) and an extra of 2 (the quotient by 5000). Both shrink the spread s, while the outer
// winning bands keep their width, so more luck makes them likelier.
SI32 cltItemManager::GetRandomRate(SI32 base, bool high, SI32 luck) {
    const SI32 bands = luck % 1000;
    const SI32 extra = luck / 5000;
    SI32 s = 10000 - 100 * bands - extra;
    // With the switch on, extra weighs as much as a band: for luck 10003 s is 9500 instead of
    // 9698.
    if (Switch(Switch_ManufactureRevitalize)) s = (100 - extra - bands) * 100;
    if (s < 4000) s = 4000;

    // g is uniform over 0..2s, so o is the distance from the centre, 0..s, and the sign of d picks
    // the lower or upper half of a band's gain. At s = 10000 the outermost band has 2 of 20001
    // draws, the next 4 and the third 700. With no bands the core leaves m at 0.
    const SI32 g = Rand() % (2 * s + 1);
    const SI32 d = s - g;
    const SI32 o = std::abs(d);
    SI32 m = 0;
    if (o == s) {
        m = d < 0 ? 135 + Rand() % 10 : 145 + Rand() % 11;
    } else if (o >= s - 2) {
        m = d < 0 ? 75 + Rand() % 25 : 100 + Rand() % 26;
    } else if (o >= s - 352) {
        m = d < 0 ? 25 + Rand() % 11 : 36 + Rand() % 11;
    } else if (bands >= 1) {
        // The core: zones counted from the centre; the last zone gains, the others lose the more
        // the nearer they lie to the centre.
        SI32 zones;
        SI32 zone;
        if (bands <= 8) {
            zones = bands;
            const SI32 w = (s - 350) / (bands + 1);
            // Zones run from 0 to bands. With 3 bands and s = 9700, w is 2337: o = 100 falls in
            // zone 0 and loses 6 to 9, o = 5000 in zone 2 and loses 0 to 3. The min catches the
            // few distances left over by the integer division.
            zone = std::min(o / w, bands);
        } else {
            zones = 8;
            const SI32 w = (s - 350) / 9;
            // Above 8 bands the zone count stays at nine and luck shifts their borders instead. v
            // grows from 0 at 8 bands to a full w at 38, where it stops.
            const SI32 v = static_cast<SI32>(static_cast<float>(std::min(bands, 38) - 8) * 0.033333335f *
                                             static_cast<float>(w));
            // The four shares of v (0.4, 0.3, 0.2, 0.1) are taken from the width of zones 0 to 3
            // and given to zones 8 to 5 in mirror order; zone 4 keeps w. With 23 bands and s =
            // 7700, w is 816 and u 163, so the costliest zone ends at 653 instead of 816.
            const SI32 u = 4 * v / 10;
            const SI32 a = 3 * v / 10;
            const SI32 b = v / 5;
            const SI32 c = v / 10;
            const SI32 bounds[8] = {w - u,
                                    2 * w - u - a,
                                    3 * w - u - a - b,
                                    4 * w - u - a - b - c,
                                    5 * w - u - a - b - c,
                                    6 * w - u - a - b,
                                    7 * w - u - a,
                                    8 * w - u};
            zone = 0;
            while (zone < 8 && o >= bounds[zone]) ++zone;
        }
        // The last zone adds 0 to 2. The zone next to it loses 0 to 3, and each step nearer the
        // centre costs 3 more.
        m = zone == zones ? Rand() % 3 : -3 * (zones - 1 - zone) - Rand() % 4;
    }
    // Without `high` a roll stops at 250, short of the 260 that grade 1 needs. A bonus from
    // BonusCoins is applied after this cap and can still lift the rate past it.
    const SI32 top = high ? 280 : 250;
    return std::clamp(base + m, 10, top);
}

// Copies the default item, sets its dates, then scales the type's values by one rate each. The
// grade is read as well as written, so the caller must set it to 0 first: a leftover 1 or 2 would
// count as a rare find and close the gate at the end. A false return comes before the item is
// touched.
bool cltItemManager::MakeRandItem(SI32 unique, cltItem* item, SI32 rate, SI32 luck, SI16* grade, SI32 rate1,
                                  SI32 rate2, SI32 rate3, SI32 dayRate, SI32 bonus, SI32 days) {
    if (!item || !grade || unique == 0) return false;
    const cltItemInfo* info = GetItemInfo(unique);
    if (!info) {
        ReportUnknown("MakeRandItem() f87s3:%d", unique);
        return false;
    }
    *item = info->clItem;
    const SI32 type = info->siType;
    const bool object = IsObjectItem(unique);
    const bool mall = (info->uiAtb & ITEMINFOATB_ITEMMALL) != 0;

    // An explicit number of days replaces the default period and clears the start date; it is
    // capped to what 16 bits hold.
    if (days > 0 && object) {
        item->uiDateYear = item->uiDateMonth = item->uiDateDay = 0;
        item->uiDateUseDay = static_cast<UI16>(std::min(days, 0xFFFF));
    }
    item->uiEnchantType = 0;
    item->siEnchantLevel = 0;

    // Has to follow the block above, which would otherwise wipe the date again. The range test
    // relies on the order of the item-type values from bag to mantle.
    if ((mall && type >= ITEMTYPE_BAG && type <= ITEMTYPE_MANTLE) || (type == ITEMTYPE_PREMIUM && days > 0))
        StampToday(item);

    if (Switch(Switch_Artifact) && !mall && CanHaveCrystal(unique))
        item->uiCrystalSlotNum = DrawCrystalSlots(info->sCondition.siLevel);

    const bool hatOrDress = type == ITEMTYPE_HAT || type == ITEMTYPE_DRESS;
    // Rate 0 asks for a plain copy: no value is rolled, and the grade and the rare gate stay
    // untouched. Crystals go on to the switch, where no case matches them, and so keep their
    // period.
    if (rate == 0 && type != ITEMTYPE_CRYSTAL) {
        // The default period is dropped unless days were asked for; necklaces keep theirs.
        if (days <= 0 && type != ITEMTYPE_NECK) item->uiDateUseDay = 0;
        if (mall && hatOrDress) SetMallHatOption(item);
        if (MainService<cltGachaQueries>().IsRareItem(unique)) MakeGachaRare(item, unique);
        return true;
    }

    // On the rolled path the option goes to mall and ordinary hats and dresses alike, apart from
    // this one unique.
    if (hatOrDress && unique != 23061) SetMallHatOption(item);

    // The gate flag is copied here, so one item's rolls all share the same cap whatever happens to
    // the flag later. `forced` needs the switch, a rate below 100 and a type from sword to shoes.
    RollContext ctx{rate, luck, bCanMakeRareItem,
                    Switch(Switch_DoNotFailedMakeItem) && rate < 100 && type >= ITEMTYPE_SWORD && type <= ITEMTYPE_SHOES,
                    grade, BonusCoins(bonus)};

    switch (type) {
        case ITEMTYPE_SWORD:
        case ITEMTYPE_SPEAR:
        case ITEMTYPE_AXE:
        case ITEMTYPE_BOW:
        case ITEMTYPE_GUN:
        case ITEMTYPE_STAFF: {
            // One rate scales both damage values, so they keep their proportion: 40 and 60 at rate
            // 160 become 64 and 96 with grade 3. The staff magic in the top ten bits has a rate of
            // its own.
            SI32 r = ctx.Roll(rate1, rate);
            r = ctx.Finish(r, ctx.coins.First());
            GradeFromRate(r, *grade, false);
            item->SetTypeBits(0, 11, static_cast<UI32>(Clamp(Scale(item->GetTypeBits(0, 11), r), 1, kMaxDamage)));
            item->SetTypeBits(11, 11, static_cast<UI32>(Clamp(Scale(item->GetTypeBits(11, 11), r), 1, kMaxDamage)));
            const UI32 magic = item->GetTypeBits(22, 10);
            // Without magic no second rate or coin is drawn, so a bonus whose first coin was 1
            // goes nowhere.
            if (magic != 0) {
                SI32 r2 = ctx.Roll(rate2, rate);
                r2 = ctx.Finish(r2, ctx.coins.Next());
                SecondaryRate(r2, grade, false, [&] {
                    const UI32 v = static_cast<UI32>(Clamp(Scale(magic, r2), 0, kMaxStaffMagic));
                    item->SetTypeBits(22, 10, v);
                    return v != magic;
                });
            }
            GiveGrade3Period(item, *grade);
            break;
        }
        case ITEMTYPE_HELMET:
        case ITEMTYPE_ARMOUR:
        case ITEMTYPE_BELT: {
            // Up to three separate rates: bits 0..11, bits 12..23 and the skill bonus in the low
            // six bits of byte 3. Each later one is rolled only when its default value is not 0.
            SI32 r = ctx.Roll(rate1, rate);
            r = ctx.Finish(r, ctx.coins.First());
            GradeFromRate(r, *grade, false);
            item->SetTypeBits(0, 12, static_cast<UI32>(Clamp(Scale(item->GetTypeBits(0, 12), r), 1, kMaxArmourAC)));
            const UI32 second = item->GetTypeBits(12, 12);
            if (second != 0) {
                SI32 r2 = ctx.Roll(rate2, rate);
                r2 = ctx.Finish(r2, ctx.coins.Next());
                SecondaryRate(r2, grade, false, [&] {
                    const UI32 v = static_cast<UI32>(Clamp(Scale(second, r2), 0, kMaxSecondArmour));
                    item->SetTypeBits(12, 12, v);
                    return v != second;
                });
            }
            const UI32 skill = item->GetTypeByte(3) & 0x3Fu;
            if (skill != 0) {
                SI32 r3 = ctx.Roll(rate3, std::max(rate, 10));
                r3 = ctx.Finish(r3, ctx.coins.Next());
                SecondaryRate(r3, grade, false, [&] {
                    const UI32 v = static_cast<UI32>(Clamp(Scale(skill, r3), 0, kMaxSkillBonus));
                    // The top two bits of byte 3 are not part of the skill bonus and must survive
                    // the write.
                    item->SetTypeByte(3, static_cast<UI8>((item->GetTypeByte(3) & 0xC0u) | v));
                    return v != skill;
                });
            }
            GiveGrade3Period(item, *grade);
            break;
        }
        case ITEMTYPE_SHOES: {
            SI32 r = ctx.Roll(rate1, rate);
            r = ctx.Finish(r, ctx.coins.First());
            GradeFromRate(r, *grade, false);
            item->SetTypeBits(0, 10, static_cast<UI32>(Clamp(Scale(item->GetTypeBits(0, 10), r), 1, kMaxSmallAC)));
            const UI32 speed = item->GetTypeBits(10, 6);
            // Rolled even for a speed of 0, which the clamp to 1..9 turns into 1. A speed of 4 at
            // rate 160 becomes 6.
            SI32 r2 = ctx.Roll(rate2, rate);
            r2 = ctx.Finish(r2, ctx.coins.Next());
            SecondaryRate(r2, grade, false, [&] {
                const UI32 v = static_cast<UI32>(Clamp(Scale(speed, r2), 1, 9));
                item->SetTypeBits(10, 6, v);
                return v != speed;
            });
            GiveGrade3Period(item, *grade);
            break;
        }
        case ITEMTYPE_NECK: {
            const UI32 skill = item->GetTypeByte(0);
            if (skill != 0) {
                SI32 r3 = ctx.Roll(rate3, std::max(rate, 10));
                // A necklace has no main value, so the first coin decides between the two things
                // it has: 0 puts the bonus on the skill, 1 on the period below.
                r3 = ctx.Finish(r3, ctx.coins.First());
                SecondaryRate(r3, grade, true, [&] {
                    const UI32 v = static_cast<UI32>(Clamp(Scale(skill, r3), 0, kMaxSkillBonus));
                    item->SetTypeByte(0, static_cast<UI8>(v));
                    return v != skill;
                });
            }
            ScalePeriod(item, ctx, dayRate, ctx.coins.FirstWasOne());
            break;
        }
        case ITEMTYPE_RING: {
            SI32 r = ctx.Roll(rate1, rate);
            r = ctx.Finish(r, ctx.coins.First());
            GradeFromRate(r, *grade, true);
            // Only whole hundreds count: a rate of 199 keeps the six 4-bit values, 250 doubles
            // them up to 15, and a rate below 100 sets them to 0.
            const SI32 times = r / 100;
            for (SI32 i = 0; i < 6; ++i)
                item->SetTypeBits(i * 4, 4, static_cast<UI32>(Clamp(static_cast<SI64>(item->GetTypeBits(i * 4, 4)) * times, 0, 15)));
            break;
        }
        case ITEMTYPE_BAG:
        case ITEMTYPE_MANTLE: {
            // Bags and mantles are always rolled; a given rate1 has no effect on them.
            SI32 r = GetRandomRate(rate, ctx.high, luck);
            r = ctx.Finish(r, ctx.coins.First());
            GradeFromRate(r, *grade, true);
            item->SetTypeBits(0, 10, static_cast<UI32>(Clamp(Scale(item->GetTypeBits(0, 10), r), 1, kMaxSmallAC)));
            break;
        }
        case ITEMTYPE_HAT:
        case ITEMTYPE_DRESS: {
            // This rate scales no value of the item: it only sets the grade, which the period's
            // rate can then improve.
            SI32 r = ctx.Roll(rate1, rate);
            r = ctx.Finish(r, ctx.coins.First());
            GradeFromRate(r, *grade, true);
            ScalePeriod(item, ctx, dayRate, ctx.coins.FirstWasOne());
            break;
        }
        case ITEMTYPE_PAPER:
        case ITEMTYPE_IRON:
        case ITEMTYPE_DISH:
        case ITEMTYPE_FISHINGROD:
            // The period is the one thing scaled here, so it gets the bonus without a coin.
            ScalePeriod(item, ctx, dayRate, bonus > 0);
            break;
        default:
            break;
    }

    // Done only now because GiveGrade3Period needs to see the 3 to clear the period.
    if (IsChina() && *grade == 3) *grade = 0;
    // A grade 1 or 2 closes the gate, which lowers the cap for later items. It reopens only when
    // an item is made after the wait, so that item itself was still rolled under the low cap. The
    // unsigned difference stays right when the clock wraps: from 0xFFFFFF00 to 0x100 is 512 ms.
    const UI32 now = platform::GetMilliseconds();
    if (*grade == 1 || *grade == 2) {
        bCanMakeRareItem = false;
        siLastRareItemClock = static_cast<SI32>(now);
    } else if (!bCanMakeRareItem && now - static_cast<UI32>(siLastRareItemClock) >= RARE_ITEM_GATE_MS) {
        bCanMakeRareItem = true;
    }
    return true;
}

// Triples either one value or the period. Kind 0 lets chance decide, 1 asks for the main value and
// 2 for a staff's magic. Values are scaled from the default item, so a second call does not triple
// them again; the period is scaled from the item's own.
bool cltItemManager::MakeRareItem(cltItem* item, SI32 kind) {
    if (!item || item->siUnique <= 0) return false;
    const cltItemInfo* info = GetItemInfo(item->siUnique);
    if (!info) {
        ReportUnknown("MakeRareItem() f827s3:%d", item->siUnique);
        return false;
    }
    if (!IsObjectItem(item->siUnique)) return false;
    const cltItem& def = info->clItem;

    auto tripleDamage = [&] {
        item->SetTypeBits(0, 11, static_cast<UI32>(Clamp(Scale(def.GetTypeBits(0, 11), 300), 1, kMaxDamage)));
        item->SetTypeBits(11, 11, static_cast<UI32>(Clamp(Scale(def.GetTypeBits(11, 11), 300), 1, kMaxDamage)));
    };
    // Stays at 300 unless a value was tripled, so object types without a case below get the longer
    // period.
    SI32 daysRate = 300;
    switch (info->siType) {
        case ITEMTYPE_SWORD:
        case ITEMTYPE_SPEAR:
        case ITEMTYPE_AXE:
        case ITEMTYPE_BOW:
        case ITEMTYPE_GUN: {
            // Drawn whatever the kind is, so the kind does not change how many random numbers this
            // case uses. For kind 0 the damage is tripled in two cases of three.
            const bool roll = Rand() % 3 != 0;
            if ((roll && kind == 0) || kind == 1) {
                tripleDamage();
                daysRate = 100;
            }
            break;
        }
        case ITEMTYPE_STAFF: {
            const bool roll = Rand() % 3 != 0;
            if ((roll && kind == 0) || kind == 1) {
                tripleDamage();
                daysRate = 100;
            } else {
                // With kind 0 a staff ends up with tripled damage in 2/3 of the cases, tripled
                // magic in 1/4 and a tripled period in 1/12.
                const bool magicRoll = Rand() % 4 != 0;
                if ((magicRoll && kind == 0) || kind == 2) {
                    item->SetTypeBits(22, 10,
                                      static_cast<UI32>(Clamp(Scale(def.GetTypeBits(22, 10), 300), 0, kMaxStaffMagic)));
                    daysRate = 100;
                }
            }
            break;
        }
        case ITEMTYPE_HELMET:
        case ITEMTYPE_ARMOUR:
        case ITEMTYPE_BELT: {
            const bool roll = Rand() % 3 != 0;
            if ((roll && kind == 0) || kind == 1) {
                item->SetTypeBits(0, 12, static_cast<UI32>(Clamp(Scale(def.GetTypeBits(0, 12), 300), 1, kMaxArmourAC)));
                daysRate = 100;
            }
            break;
        }
        default:
            break;
    }
    item->uiDateUseDay = static_cast<UI16>(Clamp(Scale(item->uiDateUseDay, daysRate), 1, MAX_RAND_ITEM_DAYS));
    return true;
}

// Draws one of the item's random options by its chance and writes kind and strength into the
// crystal. Returns the strength, or 0 with the crystal unchanged when no option was hit.
SI32 cltItemManager::MakeCrystalAbility(cltItem* crystal) {
    if (!crystal) return 0;
    const cltItemInfo* info = GetItemInfo(crystal->siUnique);
    if (!info) return 0;
    const SI32 a = 1 + Rand() % 100;
    SI32 sum = 0;
    const cltItemRandomOption* chosen = nullptr;
    for (const cltItemRandomOption& o : info->clRandomOption) {
        if (o.siKind <= 0) continue;
        const SI32 before = sum;
        sum += o.siRate;
        // The chances are laid end to end over 1..100: with 30 and 50, a = 45 lies past 30 and
        // within 80 and picks the second option, while a above 80 picks none.
        if (before < a && sum >= a) {
            chosen = &o;
            break;
        }
    }
    if (!chosen) return 0;

    // Without luck most rolls are exactly 100, and lower ones are raised to 100 below, so the roll
    // can only strengthen: a drawn 10 at rate 146 gives 14.
    const SI32 r = GetRandomRate(100, true, 0);
    // A maximum below the minimum counts as the minimum.
    const SI32 lo = chosen->siMin;
    const SI32 hi = std::max<SI32>(chosen->siMax, lo);
    const SI32 drawn = lo + Rand() % (hi - lo + 1);
    const SI32 value = std::max<SI32>(1, static_cast<SI32>(static_cast<SI64>(std::max(r, 100)) * drawn / 100));
    crystal->SetTypeBits(0, 16, kCrystalMark);
    crystal->SetTypeByte(2, static_cast<UI8>(chosen->siKind & 0xFF));
    crystal->SetTypeByte(3, static_cast<UI8>(std::min(value, 255)));
    // Not cut to 255 like the stored byte.
    return value;
}

SI32 cltItemManager::GetTradeRankRate(SI32 rank) {
    if (rank < 0 || rank >= MAX_TRADE_SERVER_RANK) return 0;
    // Two entries of the table break the pattern; ranks depend on them as they are.
    if (rank == 225) return 225;
    // Other ranks stand for 100 percent plus the rank.
    if (rank == 459) return 549;
    return 100 + rank;
}

// Ranks an item by its value in percent of the default item's: the second damage value for
// weapons, the low 12 bits for armour. Types not meant for the trade server give 0, which is also
// the lowest rank.
SI32 cltItemManager::GetTradeServerObjectRank(const cltItem* item) const {
    if (!item) return 0;
    const cltItemInfo* info = GetItemInfo(item->siUnique);
    if (!info) {
        ReportUnknownTrade("GetTradeServerObjectRank() a35d6:%d", item->siUnique);
        return 0;
    }
    const cltItemType* type = GetItemTypeInfo(info->siType);
    if (!type || !type->IsAtb(ITEMATB_TRADESERVER)) return 0;
    SI64 value;
    SI64 base;
    if (type->IsEquipAtb(ITEMEQUIPATB_WEAPON)) {
        value = item->GetTypeBits(11, 11);
        base = info->clItem.GetTypeBits(11, 11);
    } else if (type->IsEquipAtb(ITEMEQUIPATB_ARMOUR)) {
        value = item->GetTypeBits(0, 12);
        base = info->clItem.GetTypeBits(0, 12);
    } else {
        return 0;
    }
    if (base == 0) return 0;  // nothing to compare with
    const SI64 c = value * 100 / base;
    if (c > 598) return MAX_TRADE_SERVER_RANK - 1;
    // Searches instead of taking c - 100, because the two odd entries make the rates not strictly
    // rising: 162 gives rank 62, but 325 skips rank 225 and gives 226. Anything up to 100 is rank
    // 0.
    for (SI32 r = 0; r < MAX_TRADE_SERVER_RANK; ++r)
        if (GetTradeRankRate(r) >= c) return r;
    return MAX_TRADE_SERVER_RANK - 1;
}

SI32 cltItemManager::MakeTradeServerObjectForRank(cltItem* item, SI32 unique, SI32 count, SI32 rank,
                                                  SI32 rareGrade, SI32 enchantType, SI32 enchantLevel) {
    const cltItemInfo* info = GetItemInfo(unique);
    if (!info) {
        ReportUnknownTrade("MakeTradeServerObjectForRank() f3d67:%d", unique);
        return 0;
    }
    const cltItemType* type = GetItemTypeInfo(info->siType);
    if (!item || !type || !type->IsAtb(ITEMATB_TRADESERVER) || rank < 0 || rank >= MAX_TRADE_SERVER_RANK)
        return 0;
    const SI32 rate = GetTradeRankRate(rank);
    // Built aside so that the caller's item stays as it was when making fails.
    cltItem made;
    made.Init();
    SI16 grade = 0;
    // Passing the rate as rate1 too makes a rate of up to 500 apply to the main value exactly;
    // second values are still rolled around it.
    if (!MakeRandItem(unique, &made, rate, 0, &grade, rate)) return 0;
    made.SetItemNum(count);
    // Has to come after MakeRandItem, which clears the enchant.
    made.uiEnchantType = static_cast<UI8>(enchantType);
    made.siEnchantLevel = static_cast<SI16>(enchantLevel);
    made.SetRareGrade(static_cast<UI32>(rareGrade));
    *item = made;
    return 1;
}

namespace {

// Artifact skill levels raise the restored counts.
SI32 ScaleRestoreCount(SI32 n, SI32 level) {
    struct Band {
        SI32 from;
        SI32 step;
        SI32 least;
    };
    static const Band kBands[] = {{75, 825, 1800}, {60, 820, 1600}, {45, 815, 1400}, {30, 810, 1200}};
    if (level >= 100) return 2 * n;
    // Tried from the highest band down. Level 50 uses the 45 band: 100 pieces times (650 + 815) /
    // 1000 gives 146. At a band's first level the formula equals its `least` factor. Below level
    // 30 the count is unchanged.
    for (const Band& b : kBands) {
        if (level < b.from) continue;
        const SI64 scaled = static_cast<SI64>(n) * (13 * level + b.step) / 1000;
        const SI64 least = static_cast<SI64>(n) * b.least / 1000;
        return static_cast<SI32>(std::min<SI64>(std::max(scaled, least), MAX_ITEM_PILE_NUMBER));
    }
    return n;
}

SI32 DrawCount(SI32 lo, SI32 hi) {
    // Keeps the divisor of the draw at 1 or more when a row's maximum lies below its minimum.
    if (hi < lo) hi = lo;
    return lo + Rand() % (hi - lo + 1);
}

// The powder column of a source class; -1 for a class above 8.
SI32 PowderColumn(SI32 sourceClass) {
    // Classes can share a column: 1 and 2 both use column 1.
    static const SI32 kColumn[9] = {0, 1, 1, 2, 2, 4, 4, 3, 3};
    return sourceClass >= 0 && sourceClass <= 8 ? kColumn[sourceClass] : -1;
}

}  // namespace

// Breaks a source item down into an element, and by chance a powder as well. `results` must have
// room for two items; both are reset first, so a slot without a result stays empty. The source's
// required level picks the row in both lists.
bool cltItemManager::MakeRestoreItem(SI32 sourceUnique, SI32 sourceClass, cltItem* results,
                                     const cltPersonInfo* person) {
    if (!results) return false;
    results[0].Init();
    results[1].Init();
    const cltItemInfo* info = GetItemInfo(sourceUnique);
    const cltRestoreLists* lists = MainService<cltRestoreListQueries>().GetRestoreLists();
    const SI32 powderColumn = PowderColumn(sourceClass);
    if (!info || !lists || powderColumn < 0) return false;
    const SI32 level = info->sCondition.siLevel;
    // A required level without a row in either list gives nothing.
    if (level < 1 || level > MAX_ELEMENT_RESTORE_ROW || level > MAX_POWDER_RESTORE_ROW) return false;
    const cltElementRestoreRow& element = lists->clElement[level - 1];
    const cltPowderRestoreRow& powder = lists->clPowder[level - 1];

    // Without a person the level is 0 and the counts are not raised.
    const SI32 skillLevel =
        person ? GetTotalSkillLevel(&person->clCharSkill, SKILL_ARTIFACT, 0, 0, &person->clCharItem) : 0;
    // One draw serves both the choice of element and the powder test, so a low number favours the
    // later elements and the powder together.
    const SI32 b = Rand() % 100;

    SI32 pick = 0;
    // Takes the last kind whose limit lies above the draw, so the limits are meant to fall along
    // the row: with 100, 40 and 10 a draw of 25 picks index 1. If no limit is above it, kind 0 is
    // used.
    for (SI32 i = MAX_ELEMENT_RESTORE_KIND - 1; i >= 0; --i) {
        if (element.siLimit[i] > b + 1) {
            pick = i;
            break;
        }
    }
    SI16 grade = 0;
    if (!MakeRandItem(element.siUnique[pick], &results[0], 0, 0, &grade)) return false;
    results[0].SetItemNum(
        ScaleRestoreCount(DrawCount(element.siMinNum[pick], element.siMaxNum[pick]), skillLevel));

    if (b + 1 < powder.siLimit[powderColumn]) {
        grade = 0;
        // A powder that cannot be made does not fail the call, since the element is already there.
        if (MakeRandItem(powder.siUnique[powderColumn], &results[1], 0, 0, &grade))
            results[1].SetItemNum(ScaleRestoreCount(
                DrawCount(powder.siMinNum[powderColumn], powder.siMaxNum[powderColumn]), skillLevel));
    }
    return true;
}

// Finds the item a mixed skill yields. The mixed skill only points to its parent; the item and
// count stand in the parent's record for the given level, and the parent must be a fight skill.
// The caller's item is written only on success.
bool GetMixedSkillItem(const cltSkillManager* skills, cltItemManager* items, SI32 skill, SI32 level, cltItem* item) {
    if (!skills || !items || !item) return false;
    const cltSkillInfo* mixed = skills->GetSkillInfo(skill);
    if (!mixed || (mixed->siSkillAtb & SKILLATB_MIXED) == 0) return false;
    const cltSkillInfo* parent = skills->GetSkillInfo(mixed->siParentRef);
    if (!parent || parent->siSkillType != SKILLTYPE_FIGHT) return false;
    const cltWeaponSkillInfo* record = parent->GetLevelRecord(level);
    if (!record || record->siMixedAllowed <= 0 || record->siMixedItem <= 0 || record->siMixedItemCount <= 0)
        return false;
    cltItem made;
    SI16 grade = 0;
    if (!items->MakeRandItem(record->siMixedItem, &made, 0, 0, &grade)) return false;
    made.SetItemNum(record->siMixedItemCount);
    *item = made;
    return true;
}
