/*
 * Loads set records from a text table and finds which set a character's worn items complete.
 * LoadSetItemInfo opens the file and LoadFromTable replaces the records; the searches then walk
 * them in file order, so the first match wins. Full sets need every named piece apart from the
 * ring rule, while partial sets need a minimum number of matches. Both tests use PeriodAllows to
 * judge dated pieces. Searches return the record index plus 1, leaving 0 for no set.
 */
#include "common/items/cltSetItemInfo.h"

#include <algorithm>
#include <cstring>

#include "NLib/NLog.h"
#include "NLib/NTextTable.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/items/ItemCalendar.h"
#include "common/records/cltCharTable.h"
#include "common/records/cltItem.h"
#include "common/records/cltPersonInfo.h"

namespace {

constexpr SI32 kRing1 = 4;
constexpr SI32 kRing2 = 5;

// Returns a pointer into the person's own record, not a copy, or null when there is no table or no
// such person.
const cltItem* ItemsOf(cltCharTable* chars, SI32 charId) {
    cltPersonInfo* person = chars ? chars->GetPersonInfo(charId) : nullptr;
    return person ? person->clCharItem.clItem : nullptr;
}

}  // namespace

void cltSetItemInfo::LoadSetItemInfo() {
    TextTableReader table;
    const bool container = pclClient && pclClient->IsWhereServiceArea(255);
    const bool loaded = container ? table.LoadNCRFile(kFileName) : table.LoadFile(kFileName);
    if (!loaded) {
        ReportError("LoadSetItemInfo()", "LoadError:[%s]", kFileName);
        return;
    }
    LoadFromTable(table);
}

void cltSetItemInfo::LoadFromTable(TextTableReader& table) {
    SI32 first = 0;
    char name[128] = {};
    SI32 uniques[MAX_SETITEM_POSITION] = {};
    // Each ReadRow overwrites the same locals, so a row must be stored before the next is read.
    // The name is read only to keep the columns aligned.
    TextTableColumn columns[MAX_SETITEM_POSITION + 3] = {};
    columns[0] = {TEXTTABLE_INT32, &first, sizeof first};
    columns[1] = {TEXTTABLE_TEXT, name, sizeof name};
    for (SI32 i = 0; i < MAX_SETITEM_POSITION; ++i)
        columns[i + 2] = {TEXTTABLE_INT32, &uniques[i], sizeof uniques[i]};
    columns[MAX_SETITEM_POSITION + 2] = {TEXTTABLE_END, nullptr, 0};
    table.SetColumns(columns);

    pclSetItem.reset();
    siAllocated = 0;
    siCount = 0;
    bool sized = false;
    SI32 filled = 0;
    while (!table.IsEnd()) {
        if (!table.ReadRow()) continue;
        if (!sized) {
            // The first row announces the records; a count of 0 or less allocates none, a huge one
            // is held to the cap.
            sized = true;
            siAllocated = std::clamp(first, 0, MAX_SETITEM_INFO_NUMBER);
            if (siAllocated > 0) pclSetItem = std::make_unique<sSetItem[]>(siAllocated);  // zeroed
            continue;
        }
        if (filled >= siAllocated) continue;  // rows beyond the announced count are not stored
        sSetItem& set = pclSetItem[filled];
        // Set numbers and uniques are kept in 16 bits, so the table's values must fit that range
        // to match later.
        set.siSetID = static_cast<SI16>(first);
        for (SI32 i = 0; i < MAX_SETITEM_POSITION; ++i) set.siUnique[i] = static_cast<SI16>(uniques[i]);
        ++filled;
    }
    // Counts the rows actually stored, which may be fewer than announced; GetSetItem is bounded by
    // this, not by siAllocated.
    siCount = static_cast<SI16>(filled);
}

bool cltSetItemInfo::PeriodAllows(const cltItem& item) {
    if (!Switch(Switch_DateOverItemNoDestroy)) return true;
    if (item.uiDateUseDay == 0) return true;
    if (pclClient->siProgramMode != PROGRAMMODE_SERVER) return false;  // the client never counts it
    SI32 days = 0;
    // A piece with 0 days left still counts; a failed calendar query does not.
    return MainService<cltItemCalendar>().GetItemRemainDays(&item, days) && days >= 0;
}

bool cltSetItemInfo::IsSetEquipped(SI32 record, const cltItem* items) const {
    const sSetItem* set = GetSetItem(record);
    if (!set || !items) return false;

    // One ring at its own position is enough.
    const SI16 ring1 = set->siUnique[kRing1];
    const SI16 ring2 = set->siUnique[kRing2];
    // Fails only if both rings are named and neither is in place. For a set naming 100 and 200,
    // 100 at position 4 is enough, but 200 at position 4 alone is not.
    if (items[kRing1].siUnique != ring1 && items[kRing2].siUnique != ring2 && ring1 && ring2) return false;

    for (SI32 p = 0; p < MAX_SETITEM_POSITION; ++p) {
        // Without this skip the loop would demand both rings.
        if (p == kRing1 || p == kRing2) continue;
        const SI16 want = set->siUnique[p];
        if (want == 0) continue;
        if (items[p].siUnique != want) return false;
        if (!PeriodAllows(items[p])) return false;
    }
    return true;
}

SI32 cltSetItemInfo::FindSet(const cltItem* items) const {
    for (SI32 r = 0; r < siCount; ++r)
        if (IsSetEquipped(r, items)) return r + 1;
    return 0;
}

bool cltSetItemInfo::CountPartialSet(SI32 record, cltCharTable* chars, SI32 charId, SI32& matched) const {
    matched = 0;
    const sSetItem* set = GetSetItem(record);
    const cltItem* items = ItemsOf(chars, charId);
    if (!set || !items) return false;

    SI32 count = 0;
    for (SI32 p = 0; p < MAX_SETITEM_POSITION; ++p) {
        const SI16 want = set->siUnique[p];
        if (want == 0 || items[p].siUnique != want) continue;
        // One matching piece outside its period fails the whole test, even if enough others
        // remain.
        if (!PeriodAllows(items[p])) return false;
        ++count;
    }
    // Three matches leave matched at 0; five set it to 5.
    if (count < SETITEM_PARTIAL_MIN) return false;
    matched = count;
    return true;
}

SI32 cltSetItemInfo::FindSetOfPerson(cltCharTable* chars, SI32 charId, SI32& matched, SI32 mode) const {
    matched = 0;
    const cltItem* items = ItemsOf(chars, charId);
    if (!items) return 0;
    // chars cannot be null here, because ItemsOf would have returned null.
    const SI32 current = chars->GetSetState(charId).siCurrentSet;
    if (mode == 2 && current <= 0) return 0;
    for (SI32 b = 0; b < siCount; ++b) {
        // The current set is a set number, so 9 skips record 8.
        if (mode == 2 && current == b + 1) continue;
        // A full set leaves matched at 0, since every failed partial test resets it.
        const bool holds = IsPartialSetRecord(b) ? CountPartialSet(b, chars, charId, matched)
                                                 : IsSetEquipped(b, items);
        if (holds) return b + 1;
    }
    return 0;
}
