#pragma once
// The set-item information the server form owns: a record count and the records, loaded from
// Item/Data/SetItemInfo.txt by the set-item loader. It only recognises which set a character wears;
// the bonus of a set lies with the set-item steps and the character parameters.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "NLib/NDataTypes.h"

class cltItem;
class cltCharTable;
class TextTableReader;

constexpr SI32 MAX_SETITEM_POSITION = 13;   // equipment positions 0..12
constexpr SI32 MAX_SETITEM_INFO_NUMBER = 1000;  // the most records the first row may announce
constexpr SI32 SETITEM_PARTIAL_MIN = 4;     // pieces a partial set needs

// One set: the unique each equipment position 0..12 must hold; 0 leaves the position out.
struct sSetItem {
    SI16 siSetID;
    SI16 siUnique[MAX_SETITEM_POSITION];
};
static_assert(sizeof(sSetItem) == 28);
static_assert(offsetof(sSetItem, siUnique) == 2);
static_assert(std::is_trivially_copyable_v<sSetItem>);

class cltSetItemInfo {
public:
    static constexpr const char* kFileName = "Item/Data/SetItemInfo.txt";

    // Reads the file; a file that cannot be read is reported and leaves no records.
    void LoadSetItemInfo();
    // The rows of a table already read; the records held before are dropped.
    void LoadFromTable(TextTableReader& table);

    // Set numbers 1 and 9..12 are partial sets, every other number a full set.
    static bool IsPartialSetRecord(SI32 record) { return record == 0 || (record >= 8 && record <= 11); }

    // Full-set test of record `record` (0..count-1) on a person's item slots.
    bool IsSetEquipped(SI32 record, const cltItem* items) const;
    // The set number (record + 1) of the first record whose full-set test holds; 0 when none.
    SI32 FindSet(const cltItem* items) const;
    // Partial-set test on the character's equipment: holds with four or more matching pieces;
    // matched is their count, else 0. False for a character that is not valid.
    bool CountPartialSet(SI32 record, cltCharTable* chars, SI32 charId, SI32& matched) const;
    // The set number of the first set the character wears (partial records by the partial test,
    // the others by the full test); with mode 2 the character's current set is skipped, and a
    // character without one gives 0.
    SI32 FindSetOfPerson(cltCharTable* chars, SI32 charId, SI32& matched, SI32 mode) const;

    const sSetItem* GetSetItem(SI32 record) const {
        return record >= 0 && record < siCount ? &pclSetItem[record] : nullptr;
    }

    SI16 siCount = 0;
    std::unique_ptr<sSetItem[]> pclSetItem;
    SI32 siAllocated = 0;

private:
    // The period rule of one matching piece.
    static bool PeriodAllows(const cltItem& item);
};
