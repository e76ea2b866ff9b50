/*
 * Learns a price for each item from trade samples and lets those prices steer dismantling and
 * chance rolls. The manager owns two independent tables, and its price methods forward to them,
 * answering null or 0 while a table does not exist. Entries are indexed by item slot, so a unique
 * is first translated through the manager's GetItemRef. Dismantling and RollItemChance read the
 * first table and compare its price with clStatistic.siReferencePrice. CreatePriceTables has to
 * run before any price can be stored.
 */
#include "common/items/cltItemPrice.h"

#include <cstring>

#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/items/GachaQueries.h"
#include "common/items/ItemCalendar.h"
#include "common/items/ItemServices.h"
#include "common/items/MinisterQueries.h"
#include "common/items/cltItemManager.h"
#include "platform/Random.h"

// With a null manager the table stays zeroed and GetEntry returns null for every unique.
cltItemPriceTable::cltItemPriceTable(cltItemManager* manager) : pclItemManager(manager) {
    std::memset(clEntry, 0, sizeof clEntry);
    for (cltItemPriceEntry& e : clEntry) e.fAverage = 0.0;
    if (!manager) return;
    for (SI32 i = 0; i < MAX_ITEMINFO_NUMBER; ++i)
        if (manager->pclItemInfo[i]) clEntry[i].siUnique = static_cast<SI16>(manager->pclItemInfo[i]->GetUnique());
}

cltItemPriceEntry* cltItemPriceTable::GetEntry(SI32 itemUnique) {
    if (!pclItemManager) return nullptr;
    SI32 ref = pclItemManager->GetItemRef(itemUnique);
    // Slot 0 is never used, so a ref of 0 counts as unknown.
    if (ref <= 0 || ref >= MAX_ITEMINFO_NUMBER) return nullptr;
    return &clEntry[ref];
}

const cltItemPriceEntry* cltItemPriceTable::GetEntry(SI32 itemUnique) const {
    return const_cast<cltItemPriceTable*>(this)->GetEntry(itemUnique);
}

SI32 cltItemPriceTable::SetPrice(SI32 itemUnique, SI64 price, SI32 count, bool force) {
    cltItemPriceEntry* e = GetEntry(itemUnique);
    if (!e) return 0;
    // Refusing negative counts keeps the weight at 0 or above, so the divisor n + m below is
    // positive whenever it is used.
    if (count < 0) return e->siWeight;

    // A forced price skips the floor, the band and the sample limits, and replaces the average
    // outright. Its count becomes the weight, which decides how strongly later samples can move
    // it.
    if (force) {
        e->siWeight = static_cast<SI16>(count > MAX_ITEM_PRICE_WEIGHT ? MAX_ITEM_PRICE_WEIGHT : count);
        e->fAverage = static_cast<double>(price);
        e->siPrice = price;
        return e->siWeight;
    }
    // Object items are only ever forced.
    if (pclItemManager->IsObjectItem(itemUnique)) return e->siWeight;

    SI64 p = price < 20 ? 20 : price;
    SI32 n = count > 500 ? 500 : count;

    // Holds a sample within 70% to 105% of the current price: at 1000 the band is 700 to 1050. For
    // small prices integer division would freeze the upper bound, as 10 * 105 / 100 is 10, so it
    // is raised to 11.
    const SI64 c = e->siPrice;
    if (c != 0) {
        SI64 high = c * 105 / 100;
        if (high < 1) high = 1;
        if (high == c) high = c + 1;
        SI64 low = c * 70 / 100;
        if (low < 1) low = 1;
        if (low == c) low = (c - 1 < 1) ? 1 : c - 1;
        if (p > high) {
            p = high;
            // A sample above the band also loses weight. With price 1000 and weight 100, 50 pieces
            // at 5000 count as 10 at 1050: (10500 + 100000) / 110 gives price 1004 and weight 110.
            if (n > 10) n = 10;
        }
        if (p < low) p = low;
    }

    e->siUnique = static_cast<SI16>(itemUnique);
    const SI32 w = e->siWeight;
    // The first sample starts low, at 20 to 100 with a weight of at most 10, so that later samples
    // can soon correct it.
    if (w == 0) {
        if (p > 100) p = 100;
        if (n > 10) n = 10;
        e->fAverage = static_cast<double>(p);
        e->siPrice = p;
        e->siWeight = static_cast<SI16>(n);
    } else {
        const SI32 m = w < MAX_ITEM_PRICE_WEIGHT ? w : MAX_ITEM_PRICE_WEIGHT;
        e->fAverage = (static_cast<double>(n) * static_cast<double>(p) + static_cast<double>(m) * e->fAverage) /
                      static_cast<double>(n + m);
        // The fraction stays in fAverage, so pushes too small to change the truncated price still
        // add up.
        e->siPrice = static_cast<SI64>(e->fAverage);
        SI32 nw = w + n;
        e->siWeight = static_cast<SI16>(nw > MAX_ITEM_PRICE_WEIGHT ? MAX_ITEM_PRICE_WEIGHT : nw);
    }
    return e->siWeight;
}

void cltItemPriceTable::SetAnnouncedPrice(SI32 itemUnique, SI64 price) {
    cltItemPriceEntry* e = GetEntry(itemUnique);
    if (!e) return;
    // Stored again because FindAnnouncedPrice searches by this field, and the item may have been
    // added after the table was built.
    e->siUnique = static_cast<SI16>(itemUnique);
    e->siAnnouncedPrice = price;
}

SI64 cltItemPriceTable::FindAnnouncedPrice(SI32 itemUnique) const {
    for (const cltItemPriceEntry& e : clEntry)
        if (e.siUnique == itemUnique) return e.siAnnouncedPrice;
    return 0;
}

// Discards all learned prices, and entry pointers obtained earlier become invalid.
void cltItemManager::CreatePriceTables() {
    delete pclItemPrice;
    delete pclItemPrice2;
    pclItemPrice = new cltItemPriceTable(this);
    pclItemPrice2 = new cltItemPriceTable(this);
}

cltItemPriceEntry* cltItemManager::GetItemPrice(SI32 itemUnique) {
    return pclItemPrice ? pclItemPrice->GetEntry(itemUnique) : nullptr;
}

SI64 cltItemManager::GetItemPriceValue(SI32 itemUnique) const {
    const cltItemPriceEntry* e = pclItemPrice ? pclItemPrice->GetEntry(itemUnique) : nullptr;
    return e ? e->siPrice : 0;
}

cltItemPriceEntry* cltItemManager::GetItemPrice2(SI32 itemUnique) {
    return pclItemPrice2 ? pclItemPrice2->GetEntry(itemUnique) : nullptr;
}

SI32 cltItemManager::SetItemPrice(SI32 itemUnique, SI64 price, SI32 count, bool force) {
    return pclItemPrice ? pclItemPrice->SetPrice(itemUnique, price, count, force) : 0;
}

SI32 cltItemManager::SetItemPrice2(SI32 itemUnique, SI64 price, SI32 count, bool force) {
    return pclItemPrice2 ? pclItemPrice2->SetPrice(itemUnique, price, count, force) : 0;
}

// Fixed prices by item type, independent of the learned ones; 0 means the unique is unknown.
SI64 cltItemManager::GetSystemBuyPrice(SI32 itemUnique) const {
    const cltItemInfo* info = GetItemInfo(itemUnique);
    if (!info) return 0;
    if (itemUnique == 24105)
        return (pclClient && pclClient->IsWhereServiceArea(ConstServiceArea_Taiwan)) ? 88888 : 1000000;
    const SI32 type = info->siType;
    if ((type >= 1 && type <= 8) || (type >= 13 && type <= 16) || type == 19 || type == 39 || type == 40)
        return 200;
    if (type >= 9 && type <= 12) return 100;
    if (type == ITEMTYPE_HEAL) return HasMaterial(itemUnique) ? 20 : 40;
    return 20;
}

namespace {

// Both ends are included, so a test of r <= t succeeds in t cases out of 100.
SI32 Rand1To100() { return platform::GameRand() % 100 + 1; }

}  // namespace

// Returns a result code from 1 to 12, or 0 for a null argument. The tests run in priority order.
// percent is both input and output: it is changed only for results 1 to 4, and the caller's
// starting value is added to the roll.
SI16 cltItemManager::GetDismantleResult(const cltItem* item, SI16* percent) {
    if (!item || !percent) return 0;
    const SI32 unique = item->siUnique;
    const cltItemInfo* info = GetItemInfo(unique);

    if (MainService<cltGachaQueries>().IsRareItem(unique)) return 10;
    if (unique >= 13006 && unique <= 13014) return 11;
    if (unique >= 13016 && unique <= 13020) return 12;

    if (info && (info->uiAtb & ITEMINFOATB_ITEMMALL)) {
        SI32 days = 0;
        MainService<cltItemCalendar>().GetItemRemainDays(item, days);
        // With 50 days left t is 60: 60% give 6, 2% give 7 and the rest 5. With the box switch on,
        // everything above t gives 7.
        SI32 t = days + 10;
        if (t < 40) t = 40;
        const SI32 r = Rand1To100();
        if (Switch(Switch_WENNYBOXDisable)) return r <= t ? 6 : 7;
        if (r <= t) return 6;
        if (r <= t + 2) return 7;
        return 5;
    }

    if (info && (info->uiAtb & ITEMINFOATB_WENNYOLDMAN_MATERIAL) && platform::GameRand() % 100 < 10) return 9;

    const SI64 reference = clStatistic.siReferencePrice;
    // Also guards the division by reference below.
    if (reference == 0) return 8;

    const cltItemPriceEntry* price = GetItemPrice(unique);
    // A price of 1450 against a reference of 1000 is ratio 145, grade 3: rolls 1 to 3 return 4,
    // and rolls 4 to 6 return 5 if extra holds. An unpriced item has ratio 0 and grade 1.
    const SI64 ratio = (price ? price->siPrice : 0) * 100 / reference;
    const SI32 grade = ratio < 130 ? 1 : ratio < 140 ? 2 : ratio < 150 ? 3 : ratio < 160 ? 4 : 5;
    bool extra = !Switch(Switch_WENNYBOXDisable);
    if (extra && Switch(Switch_WENNYBOXCHECKLEVEL) && info && info->sCondition.siLevel < 20) extra = false;
    const SI32 r = Rand1To100();
    if (r <= grade) {
        *percent = 200;
        return 4;
    }
    if (r <= 2 * grade && extra) return 5;

    const SI32 r2 = Rand1To100();
    // One roll sets both the tens and the last digit: 45 gives 60 + 5 = 65. Starting from 0 and
    // without bonus, results 1, 2 and 3 come up in 20%, 50% and 30% of these rolls.
    SI32 add = r2 <= 5 ? 30 : r2 <= 20 ? 40 : r2 <= 40 ? 50 : r2 <= 70 ? 60 : r2 <= 90 ? 70 : 80;
    SI32 p = *percent + add + r2 % 10;
    // the minister's bonus is the server's to grant
    if (pclClient && pclClient->siProgramMode == PROGRAMMODE_SERVER) {
        SI16 bonus = 0;
        if (MainService<cltMinisterQueries>().GetDismantleBonus(bonus)) p += bonus;
    }
    *percent = static_cast<SI16>(p);
    if (p < 50) return 1;
    if (p < 70) return 2;
    return 3;
}

bool cltItemManager::RollItemChance(const cltItem* item) {
    if (!item) return false;
    const cltItemInfo* info = GetItemInfo(item->siUnique);
    if (!info) return false;
    SI32 chance;
    if (info->uiAtb & ITEMINFOATB_ITEMMALL) {
        SI32 days = 0;
        if (!MainService<cltItemCalendar>().GetItemRemainDays(item, days)) return false;
        // Grows by 2 points a day from 34 and reaches the cap of 94 at 30 days.
        chance = days < 1 ? 34 : 34 + 2 * days;
        if (chance > 94) chance = 94;
    } else {
        const cltItemPriceEntry* price = GetItemPrice(item->siUnique);
        chance = (price && price->siPrice >= 15 * clStatistic.siReferencePrice) ? 3 : 2;
    }
    return Rand1To100() <= chance;
}
