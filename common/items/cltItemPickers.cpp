// The random item pickers of rewards, quests, merchants and events: each keeps the registered items
// that pass its filters and draws one of them uniformly.
#include "NLib/cltCommonLogic.h"
#include "common/items/cltItemManager.h"
#include "platform/Random.h"

namespace {

// The candidates of one draw, in slot order.
struct Candidates {
    // Sized for the whole item table. Collect starts at slot 1 and adds a slot at most once, so
    // Add can do without a bounds check.
    SI32 ref[MAX_ITEMINFO_NUMBER];
    SI32 count = 0;

    void Add(SI32 r) { ref[count++] = r; }
    // Uniform among the candidates; 0 when there is none (no draw is made then).
    SI32 Draw() const { return count > 0 ? ref[platform::GameRand() % count] : 0; }
};

// Types 13, 16, 19, 20, 24 to 26 and 31 to 37 are kept out; any other value passes, so a new item
// type is eligible until it is listed here.
bool IsDailyPickType(SI32 type) {
    switch (type) {
        case 13: case 16: case 19: case 20: case 24: case 25: case 26:
            return false;
        default:
            return type < 31 || type > 37;
    }
}

// Takes an item slot, not a unique.
SI64 Price1(const cltItemManager& m, SI32 ref) {
    return m.pclItemPrice ? m.pclItemPrice->clEntry[ref].siPrice : 0;
}

// The common filter of the money and quest pickers.
bool IsDailyPick(const cltItemManager& m, SI32 ref, SI64 minPrice) {
    const cltItemInfo* info = m.pclItemInfo[ref];
    const SI32 unique = info->GetUnique();
    if (m.HasMaterial(unique) || !IsDailyPickType(info->siType) || m.IsObjectItem(unique)) return false;
    if (unique == 3730 || unique == 3855) return false;
    if (info->uiAtb & (ITEMINFOATB_ITEMMALL | ITEMINFOATB_NOTDAILYQUEST)) return false;
    // An item with no learned price has siPrice 0 and fails the minimums of both callers, 100 and
    // 300. GetRandomItemByMoney relies on this, since it divides by the price.
    return m.pclItemPrice && Price1(m, ref) >= minPrice;
}

// The filter runs only on filled slots, so it may dereference pclItemInfo[ref] unchecked. Slot 0
// is skipped, which leaves 0 free to mean "none" in Draw.
template <class Filter>
Candidates Collect(const cltItemManager& m, Filter keep) {
    Candidates c;
    for (SI32 ref = 1; ref < MAX_ITEMINFO_NUMBER; ++ref)
        if (m.pclItemInfo[ref] && keep(ref)) c.Add(ref);
    return c;
}

}  // namespace

bool cltItemManager::GetRandomItemByMoney(SI64 money, SI32* itemUnique, SI32* count, SI64* total) {
    if (!itemUnique || !count || !total) return false;
    const Candidates c = Collect(*this, [&](SI32 ref) { return IsDailyPick(*this, ref, 100); });
    if (c.count == 0) return false;
    const SI32 ref = c.Draw();
    const SI64 price = Price1(*this, ref);
    // Spends about a sixth of the money: 60000 at price 500 gives 60000 / 3000 = 20 pieces, total
    // 10000. Because at least one piece is given, the total can exceed the money when the item is
    // dear.
    SI64 n = money / (6 * price);
    if (n < 1) n = 1;
    if (n > 30) n = 30;
    *itemUnique = pclItemInfo[ref]->GetUnique();
    *count = static_cast<SI32>(n);
    *total = n * price;
    return true;
}

bool cltItemManager::GetRandomQuestItem(SI32* itemUnique, SI32* count, SI64* total) {
    if (!itemUnique || !count || !total) return false;
    const Candidates c = Collect(*this, [&](SI32 ref) { return IsDailyPick(*this, ref, 300); });
    if (c.count == 0) return false;
    SI32 unique = pclItemInfo[c.Draw()]->GetUnique();
    // One roll in a hundred replaces the drawn item with one of three fixed uniques, which do not
    // pass through the filter. Count and total are returned as 0 in either case.
    if (platform::GameRand() % 100 == 45) {
        static constexpr SI32 kSpecial[] = {5380, 7175, 6140};
        unique = kSpecial[platform::GameRand() % 3];
    }
    *itemUnique = unique;
    *count = 0;
    *total = 0;
    return true;
}

bool cltItemManager::GetRandomMadeEquip(SI32* itemUnique, SI32* count) {
    if (!itemUnique || !count) return false;
    const Candidates c = Collect(*this, [&](SI32 ref) {
        const cltItemInfo* info = pclItemInfo[ref];
        const SI32 unique = info->GetUnique();
        if (info->siType < ITEMTYPE_SWORD || info->siType > ITEMTYPE_SHOES) return false;
        // Also protects the count formula below: a level above 20 makes siMakeSkillLevel / 10 at
        // least 2, while a level under 10 would divide by zero.
        if (info->sMake.siMakeSkillLevel <= 20) return false;
        if (unique == 685 || unique == 785 || unique == 875 || unique == 1700 || unique == 3855) return false;
        return (info->uiAtb & (ITEMINFOATB_ITEMMALL | ITEMINFOATB_NOTDAILYQUEST)) == 0;
    });
    if (c.count == 0) return false;
    // Higher making levels give fewer pieces: with a roll of 29, level 30 gives 39 / 3 + 5 = 18
    // and level 100 gives 39 / 10 + 5 = 8.
    const cltItemInfo* info = pclItemInfo[c.Draw()];
    *itemUnique = info->GetUnique();
    *count = (10 + platform::GameRand() % 30) / (info->sMake.siMakeSkillLevel / 10) + 5;
    return true;
}

bool cltItemManager::GetRandomMaterial(SI32 count, SI32 level, SI32* itemUnique, SI64* money, SI32* number) {
    if (!itemUnique || !money || !number) return false;
    // Below 3 the integer division level / 3 yields 0, and the money would be 0 too.
    if (level < 3) return false;
    const Candidates c = Collect(*this, [&](SI32 ref) {
        const cltItemInfo* info = pclItemInfo[ref];
        const SI32 unique = info->GetUnique();
        if (info->siType < ITEMTYPE_MINERAL || info->siType > ITEMTYPE_CLOTH) return false;
        if (HasMaterial(unique) || IsObjectItem(unique) || unique == 3730 || unique == 3855) return false;
        if (info->uiAtb & (ITEMINFOATB_ITEMMALL | ITEMINFOATB_NOTDAILYQUEST)) return false;
        return pclItemPrice && Price1(*this, ref) >= 1000;
    });
    if (c.count == 0) return false;
    const SI32 ref = c.Draw();
    const SI64 price = Price1(*this, ref);
    // Level 10 and count 5 give 3 * (10 * 5 * 300 / 100) = 450 money. At price 1000 the number is
    // then 450 * 5 * 7 / 2000 = 7, before the clamp to 1..300.
    const SI64 m = static_cast<SI64>(level / 3) * (static_cast<SI64>(level) * count * 300 / 100);
    SI64 n = m * count * 7 / (2 * price);
    if (n < 1) n = 1;
    if (n > 300) n = 300;
    *itemUnique = pclItemInfo[ref]->GetUnique();
    *money = m;
    *number = static_cast<SI32>(n);
    return true;
}

bool cltItemManager::GetRandomMerchantItem(SI32* itemUnique, SI64* buyPrice, SI32* count) {
    if (!itemUnique || !buyPrice || !count) return false;
    const Candidates c = Collect(*this, [&](SI32 ref) {
        const cltItemInfo* info = pclItemInfo[ref];
        const SI32 unique = info->GetUnique();
        if (!HasMaterial(unique) || !IsObjectItem(unique) || (info->uiAtb & ITEMINFOATB_NOTTRADE)) return false;
        if (!pclItemPrice) return false;
        const SI64 price = Price1(*this, ref);
        if (price < 10000 || price > 10000000) return false;
        const SI64 traded = clStatistic.siItemStatistic[0][ref];
        // Limits both pieces and value traded: at price 10000000 no more than 10 pieces may have
        // been traded, at 1000000 the full 100.
        return traded <= 100 && traded * price <= 100000000;
    });
    if (c.count == 0) return false;
    const SI32 ref = c.Draw();
    // The division steps in units of 10000, so price 25000 gives (2 + 1) * 15000 = 45000. The
    // count is what 100000000 buys at that price, here 2222, cut to 1000.
    SI64 buy = (Price1(*this, ref) / 10000 + 1) * 1500000 / 100;
    if (buy == 0) buy = 1000;
    SI64 n = 100000000 / buy;
    if (n > 1000) n = 1000;
    *itemUnique = pclItemInfo[ref]->GetUnique();
    *buyPrice = buy;
    *count = static_cast<SI32>(n);
    return true;
}

// Returns a fixed unique without looking it up in the item table.
SI32 cltItemManager::GetRandomElementItem() const {
    static constexpr SI32 kElements[] = {5350, 5355, 5360, 5365};
    return kElements[platform::GameRand() % 4];
}

SI32 cltItemManager::GetRandomTuneItem() const {
    static constexpr SI32 kTune[] = {1000, 1010, 1020};
    return kTune[platform::GameRand() % 3];
}

// Returns null when nothing qualifies. Otherwise the name belongs to the item information, so the
// caller must not free it.
const char* cltItemManager::GetRandomItemName() const {
    const Candidates c = Collect(*this, [&](SI32 ref) {
        const cltItemInfo* info = pclItemInfo[ref];
        if ((info->uiAtb & 0x8) == 0 || (info->uiAtb & ITEMINFOATB_NOTTRADE)) return false;
        return info->siType != ITEMTYPE_BOOK && info->siType != ITEMTYPE_TICKET;
    });
    if (c.count == 0) return nullptr;
    return pclItemInfo[c.Draw()]->szName;
}
