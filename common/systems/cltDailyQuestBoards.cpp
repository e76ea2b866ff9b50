/*
 * Keeps three boards of randomly made quests: hunting, making items, and hunting for a fee. A
 * board makes an entry by taking draws from the current picks object, which all three share, and
 * working out counts, rewards and the time limit from them. Refresh fills empty entries and
 * empties expired ones, while Replace and Take put a new quest into an entry at once. Every reset
 * raises the entry's serial, and Find wants both number and serial, so a number with an outdated
 * serial finds nothing.
 */
#include "common/systems/cltDailyQuestBoards.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "NLib/Managers.h"
#include "NLib/cltCommonLogic.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/systems/StepTries.h"
#include "platform/Random.h"

namespace {

cltDailyQuestPicks* g_picks = nullptr;
constexpr SI32 kSpecialRewards[] = {5380, 7175, 6140};
constexpr SI32 kMakeSpecialDraws[] = {13, 45, 49, 65, 89};

// A bound of 0 or less gives 0, which keeps the remainder from dividing by zero.
SI32 Rand(SI32 n) { return n > 0 ? platform::GameRand() % n : 0; }
cltDailyQuestPicks& Picks() { return cltDailyQuestPicks::Current(); }

// Intervals are told by the distance between the two clocks, either way round.
UI32 ClockDistance(UI32 a, UI32 b) {
    // The unsigned difference wraps, so the distance holds across a clock overflow: 5 against
    // 4294967291 gives 10. The negation below is done in 64 bits because the lowest 32-bit value
    // has no positive counterpart.
    const SI32 d = static_cast<SI32>(a - b);
    return d < 0 ? static_cast<UI32>(-static_cast<SI64>(d)) : static_cast<UI32>(d);
}

// Up to the next multiple of 60 (a multiple gains 60), then down to a multiple of 300.
SI64 RoundTime(SI64 t) {
    // 250 goes up to 300 and stays there, but 239 goes up to 240 and then down to 0. A caller that
    // needs a least time must set it itself, as Roll does.
    t = t + 60 - t % 60;
    return t - t % 300;
}

}  // namespace

// ---- the default picks ----

bool cltDailyQuestPicks::PickHuntKind(SI32& kind, SI32& level) {
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>();
    SI32 estimate = 0;
    return kinds && kinds->PickDailyQuest2Kind(&kind, &estimate, &level);
}
bool cltDailyQuestPicks::PickFeeKind(SI32& kind, SI32& level) {
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>();
    SI32 strength = 0;
    return kinds && kinds->PickDailyQuestKind(&kind, &strength, &level);
}
bool cltDailyQuestPicks::IsKindOutsideArea(SI32 kind) {
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>();
    const cltKindInfo* info = kinds && kind > 0 && kind < MAX_KINDINFO_NUMBER ? kinds->GetKindInfo(kind) : nullptr;
    // the editions' numbers are their kinds' service-area bits
    const UI32 bit = pclClient ? (pclClient->uiServiceArea & 0xFF) : 0;
    // Without a record, a client object or an edition bit the answer is false, so only a kind
    // known to lie outside is refused here.
    return info && bit != 0 && !info->IsServiceAreaAtb(bit);
}
// The value is ignored by this default, but a picks object put in its place still receives it.
bool cltDailyQuestPicks::PickHuntReward(SI32, SI32& unique) {
    cltItemManager* items = MainManager<cltItemManager>();
    SI32 count = 0;
    SI64 total = 0;
    return items && items->GetRandomQuestItem(&unique, &count, &total);
}
bool cltDailyQuestPicks::PickFeeReward(SI64 value, SI32& unique, SI32& count, SI64& worth) {
    cltItemManager* items = MainManager<cltItemManager>();
    return items && items->GetRandomItemByMoney(value, &unique, &count, &worth);
}
bool cltDailyQuestPicks::PickMakeItem(SI32& unique, SI32& count) {
    cltItemManager* items = MainManager<cltItemManager>();
    SI32 drawn = 0;
    if (!items || !items->GetRandomMadeEquip(&drawn, &count)) return false;
    if (unique == 0) unique = drawn;  // an item given keeps its unique and takes the drawn number
    return true;
}
bool cltDailyQuestPicks::GetMakingValue(SI32 unique, SI32& value) {
    const cltItemManager* items = MainManager<cltItemManager>();
    const cltItemInfo* info = items ? items->GetItemInfo(unique) : nullptr;
    if (!info) return false;
    value = info->sMake.siMakeSkillLevel;
    return true;
}
bool cltDailyQuestPicks::PickMakeReward(SI32 count, SI32 makingValue, SI32& unique, SI32& rewardCount, SI64& value) {
    cltItemManager* items = MainManager<cltItemManager>();
    return items && items->GetRandomMaterial(count, makingValue, &unique, &value, &rewardCount);
}

cltDailyQuestPicks& cltDailyQuestPicks::Current() {
    static cltDailyQuestPicks defaults;
    // The default object serves whenever no other has been set.
    return g_picks ? *g_picks : defaults;
}
// The pointer is kept but not owned, so the object must outlive its use here; null brings back the
// default.
void cltDailyQuestPicks::Set(cltDailyQuestPicks* picks) { g_picks = picks; }

// Serials run from 0 to 30001: 30000 still gives 30001, which then gives 0. That keeps them below
// the 16-bit limit of 32767.
SI16 NextBoardSerial(SI16 serial) { return serial > 30000 ? 0 : static_cast<SI16>(serial + 1); }

// ---- the hunting board ----

cltDailyQuestBoard::cltDailyQuestBoard() : NNodePool(false) {
    std::memset(clEntry, 0, sizeof clEntry);
    std::memset(uiClock, 0, sizeof uiClock);
    // An entry's number is its index plus 1 and stays the same through every reset.
    for (SI32 i = 0; i < kEntries; ++i) clEntry[i].siNumber = static_cast<SI16>(i + 1);
}

void cltDailyQuestBoard::ResetEntry(SI32 index) {
    sDailyQuestBoardEntry& e = clEntry[index];
    const SI16 number = e.siNumber, serial = NextBoardSerial(e.siSerial);
    // Clearing the whole record also zeroes the padding, which matters because GetList copies the
    // raw bytes. The kind of 0 left behind marks the entry as empty.
    std::memset(&e, 0, sizeof e);
    e.siNumber = number;
    e.siSerial = serial;
}

sDailyQuestBoardEntry* cltDailyQuestBoard::Find(SI32 number, SI32 serial, SI32* index) {
    for (SI32 i = 0; i < kEntries; ++i)
        if (clEntry[i].siNumber == number && clEntry[i].siSerial == serial) {
            // The index is written only on a match, and the caller may pass null for it.
            if (index) *index = i;
            return &clEntry[i];
        }
    return nullptr;
}

size_t cltDailyQuestBoard::GetList(void* buffer) const {
    // A null buffer just asks for the size; any other must have room for 30 x 56 = 1680 bytes.
    if (buffer) std::memcpy(buffer, clEntry, kListBytes);
    return kListBytes;
}

bool cltDailyQuestBoard::Make(SI32 index, SI32 kind) {
    if (index < 0 || index >= kEntries) return false;
    // The reset comes before the draws, so a failed draw leaves an empty entry under a new serial
    // instead of the old quest.
    ResetEntry(index);
    SI32 level = 0;
    if (!Picks().PickHuntKind(kind, level)) return false;
    // A draw of 70 or more ends at the cap of 150, which makes 150 the most frequent count.
    // Rounding down to tens then leaves 80, 90 and so on up to 150.
    SI32 n = std::min(Rand(150) + 80, 150);
    n -= n % 10;
    SI32 reward = 0;
    if (!Picks().PickHuntReward(level * 10, reward)) return false;
    // Level 20 with 100 kills gives 20 / 4 = 5, then 5 x 100 / 2 = 250, rounded to 300 seconds.
    // The level is divided first in whole numbers, so levels 20 to 23 give the same time.
    const SI64 t = RoundTime(static_cast<SI64>(level / 4) * n / 2);
    sDailyQuestBoardEntry& e = clEntry[index];
    e.siKind = static_cast<SI16>(kind);
    e.siCount = static_cast<SI16>(n);
    e.siRewardUnique = static_cast<SI16>(reward);
    e.siRewardCount = 0;
    e.siValueA = e.siValueB = 0;
    e.siLevel = level;
    e.siTimeLimit = static_cast<SI32>(t);
    return true;
}

void cltDailyQuestBoard::Refresh(UI32 now) {
    for (SI32 i = 0; i < kEntries; ++i) {
        if (clEntry[i].siKind == 0) {
            // If this fails the entry stays empty, and the next Refresh tries again whatever the
            // clock says.
            Make(i, 0);
            uiClock[i] = now;
        } else if (ClockDistance(now, uiClock[i]) > kLifeTime) {
            // An expired entry is only emptied here; a later Refresh makes the new quest, so the
            // list can show the entry empty in between.
            ResetEntry(i);
            uiClock[i] = now;
        }
    }
}

bool cltDailyQuestBoard::Replace(SI32 index, SI32 kind, SI32 count, SI32 rewardUnique, SI32 timeLimit, UI32 now) {
    if (index < 0 || index >= kEntries || Picks().IsKindOutsideArea(kind)) return false;
    const sDailyQuestBoardEntry& e = clEntry[index];
    if (e.siKind == kind && e.siCount == count && e.siRewardUnique == rewardUnique && e.siTimeLimit == timeLimit)
        ResetEntry(index);
    bool made = false;
    // Make takes the kind by value, so each try starts from the kind given, and 0 is drawn afresh.
    // Each try also raises the serial. If all of them fail the entry is left empty for Refresh.
    for (SI32 i = 0; i < kMaxTriesPerStep && !made; ++i) made = Make(index, kind);
    uiClock[index] = now;
    return made;
}

// ---- the making board ----

cltDailyQuest2Board::cltDailyQuest2Board() : NNodePool(false) {
    std::memset(clEntry, 0, sizeof clEntry);
    std::memset(uiClock, 0, sizeof uiClock);
    for (SI32 i = 0; i < kEntries; ++i) clEntry[i].siNumber = static_cast<SI16>(i + 1);
}

void cltDailyQuest2Board::ResetEntry(SI32 index) {
    sDailyQuest2BoardEntry& e = clEntry[index];
    const SI16 number = e.siNumber, serial = NextBoardSerial(e.siSerial);
    // Only the number and the serial outlive the reset; item 0 tells Refresh to fill the entry.
    std::memset(&e, 0, sizeof e);
    e.siNumber = number;
    e.siSerial = serial;
}

sDailyQuest2BoardEntry* cltDailyQuest2Board::Find(SI32 number, SI32 serial, SI32* index) {
    for (SI32 i = 0; i < kEntries; ++i)
        if (clEntry[i].siNumber == number && clEntry[i].siSerial == serial) {
            if (index) *index = i;
            return &clEntry[i];
        }
    return nullptr;
}

size_t cltDailyQuest2Board::GetList(void* buffer) const {
    // The buffer needs room for 100 x 40 = 4000 bytes.
    if (buffer) std::memcpy(buffer, clEntry, kListBytes);
    return kListBytes;
}

bool cltDailyQuest2Board::Make(SI32 index, SI32 item) {
    if (index < 0 || index >= kEntries) return false;
    ResetEntry(index);
    SI32 m = 0, v = 0;
    // The order matters: the first call fills in the item before its making value is looked up. A
    // making value of 0 is refused because the time limit is a multiple of it and would come out
    // as 0.
    if (!Picks().PickMakeItem(item, m) || item == 0 || !Picks().GetMakingValue(item, v) || v <= 0) return false;
    SI32 rewardUnique = 0, rewardCount = 0;
    SI64 value = 0;
    if (!Picks().PickMakeReward(m, v, rewardUnique, rewardCount, value)) return false;
    // A making value of 3 and 5 items give 450, which goes up to 480 and down to 300. The cast
    // makes the product 64 bits wide so that it cannot overflow 32.
    const SI64 t = RoundTime(static_cast<SI64>(v) * m * 30);
    // Five of the hundred numbers are listed, so about one quest in twenty has its drawn reward
    // replaced by a special one.
    if (std::find(std::begin(kMakeSpecialDraws), std::end(kMakeSpecialDraws), Rand(100)) != std::end(kMakeSpecialDraws)) {
        // The count lies between 5 and 10, and a draw of 5 or more ends at 10.
        rewardCount = std::min(Rand(11) + 5, 10);
        rewardUnique = kSpecialRewards[Rand(3)];
    }
    sDailyQuest2BoardEntry& e = clEntry[index];
    e.siItem = static_cast<SI16>(item);
    e.siCount = static_cast<SI16>(m);
    e.siRewardUnique = static_cast<SI16>(rewardUnique);
    e.siRewardCount = static_cast<SI16>(rewardCount);
    // The worth is 64 bits wide and the field 32, so it is clamped instead of losing its upper
    // bits.
    e.siRewardValue = static_cast<SI32>(std::clamp<SI64>(value, 0, 0x7FFFFFFF));
    e.siTimeLimit = static_cast<SI32>(t);
    return true;
}

void cltDailyQuest2Board::Refresh(UI32 now) {
    for (SI32 i = 0; i < kEntries; ++i) {
        if (clEntry[i].siItem == 0) {
            Make(i, 0);
            uiClock[i] = now;
        } else if (ClockDistance(now, uiClock[i]) > kLifeTime) {
            ResetEntry(i);
            uiClock[i] = now;
        }
    }
}

bool cltDailyQuest2Board::Replace(SI32 index, SI32 item, SI32 count, SI32 rewardUnique, SI32 rewardCount,
                                  SI32 rewardValue, UI32 now) {
    SI32 v = 0;
    // The making value is fetched only to test that the item has a record; Make fetches it again
    // for its own use.
    if (index < 0 || index >= kEntries || !Picks().GetMakingValue(item, v)) return false;
    const sDailyQuest2BoardEntry& e = clEntry[index];
    if (e.siItem == item && e.siCount == count && e.siRewardUnique == rewardUnique && e.siRewardCount == rewardCount &&
        e.siRewardValue == rewardValue)
        ResetEntry(index);
    bool made = false;
    for (SI32 i = 0; i < kMaxTriesPerStep && !made; ++i) made = Make(index, item);
    // The clock restarts even when no quest could be made.
    uiClock[index] = now;
    return made;
}

// ---- the fee board ----

cltFeeDailyQuestBoard::cltFeeDailyQuestBoard() : NNodePool(false) {
    std::memset(clEntry, 0, sizeof clEntry);
    std::memset(uiClock, 0, sizeof uiClock);
    for (SI32 i = 0; i < kEntries; ++i) clEntry[i].siSlot = static_cast<SI16>(i + 1);
}

void cltFeeDailyQuestBoard::Clear(SI32 slot) {
    sFeeDailyQuestEntry& e = clEntry[slot];
    const SI16 number = e.siSlot, serial = NextBoardSerial(e.siSerial);
    std::memset(&e, 0, sizeof e);
    e.siSlot = number;
    e.siSerial = serial;
}

bool cltFeeDailyQuestBoard::Roll(SI32 slot, SI32 kind) {
    if (slot < 0 || slot >= kEntries) return false;
    Clear(slot);
    SI32 q = 0;
    if (!Picks().PickFeeKind(kind, q)) return false;
    // Rounded down to tens, the count runs from 20 to 110.
    SI32 n = Rand(100) + 20;
    n -= n % 10;
    // 50 kills at level 20 give 50 x 20 x 7 / 10 = 700, and the next line makes it 800, since an
    // exact hundred still gains 100.
    SI64 m = static_cast<SI64>(n) * q * 7 / 10;
    m = std::max<SI64>(m + 100 - m % 100, 100);
    SI32 item = 0, itemCount = 0;
    SI64 worth = 0;
    // The item is drawn for ten times the money, 8000 in the same example.
    if (!Picks().PickFeeReward(m * 10, item, itemCount, worth)) return false;
    SI64 fee = m * 6 / 10;
    // Money of 800 gives 480, raised to a fee of 500.
    fee = std::max<SI64>(fee - fee % 100 + 100, 100);
    SI64 t = static_cast<SI64>(q / 2) * n + 60;
    // Level 20 and 50 kills give 10 x 50 + 60 = 560, rounded to 600. The floor of 300 catches
    // short quests, whose time would round to 0.
    t = std::max<SI64>(RoundTime(t), 300);
    // The entry is written only after both draws have succeeded, so it never holds half a quest.
    sFeeDailyQuestEntry& e = clEntry[slot];
    e.siKind = static_cast<SI16>(kind);
    e.siCount = static_cast<SI16>(n);
    e.siItemUnique = static_cast<SI16>(item);
    e.siItemCount = static_cast<SI16>(itemCount);
    e.siItemValue = worth;
    e.siMoney = static_cast<SI32>(m);
    e.siFee = fee;
    e.siTimeLimit = static_cast<SI32>(t);
    return true;
}

sFeeDailyQuestEntry* cltFeeDailyQuestBoard::Find(SI32 slotNumber, SI32 serial, SI32* slot) {
    // Both arguments are cut to 16 bits, the width of the fields, before they are compared.
    for (SI32 i = 0; i < kEntries; ++i)
        if (clEntry[i].siSlot == static_cast<SI16>(slotNumber) && clEntry[i].siSerial == static_cast<SI16>(serial)) {
            if (slot) *slot = i;
            return &clEntry[i];
        }
    return nullptr;
}

bool cltFeeDailyQuestBoard::Take(SI32 slot, SI32 kind, SI32 count, SI32 itemUnique, SI32 itemCount, SI64 itemValue,
                                 SI32 money, SI64 fee, SI32 timeLimit, UI32 now) {
    // A refusal comes before any change, so the slot keeps its quest, serial and clock.
    if (slot < 0 || slot >= kEntries || Picks().IsKindOutsideArea(kind)) return false;
    const sFeeDailyQuestEntry& e = clEntry[slot];
    if (e.siKind == kind && e.siCount == count && e.siItemUnique == itemUnique && e.siItemCount == itemCount &&
        e.siItemValue == itemValue && e.siMoney == money && e.siFee == fee && e.siTimeLimit == timeLimit)
        Clear(slot);
    bool rolled = false;
    for (SI32 i = 0; i < kMaxTriesPerStep && !rolled; ++i) rolled = Roll(slot, kind);
    uiClock[slot] = now;
    return rolled;
}

void cltFeeDailyQuestBoard::Refresh(UI32 now) {
    for (SI32 i = 0; i < kEntries; ++i) {
        if (clEntry[i].siKind != 0) {
            if (ClockDistance(now, uiClock[i]) > kLifeTime) {
                Clear(i);
                uiClock[i] = now;
            }
        } else {
            Roll(i, 0);
            uiClock[i] = now;
        }
    }
}

size_t cltFeeDailyQuestBoard::CopyAll(void* buffer) const {
    // The buffer needs room for 50 x 48 = 2400 bytes.
    if (buffer) std::memcpy(buffer, clEntry, kListBytes);
    return kListBytes;
}
