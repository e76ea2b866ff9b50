#pragma once
// The bonus values of a worn set by set number (1..12) and step (4..7), read once from
// Item/Data/SetItemStepInfo.txt. The item manager holds the table only when the set-item switch is on.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "common/records/cltCharTable.h"

constexpr SI32 MAX_SETITEM_STEP_VALUE = 29;
constexpr SI32 MAX_SETITEM_NUMBER = 12;
constexpr SI32 SETITEM_FIRST_STEP = 4;
constexpr SI32 SETITEM_LAST_STEP = 7;
constexpr SI32 MAX_SETITEM_STEP_RECORD = 4 * (MAX_SETITEM_NUMBER + 1);
constexpr SI32 SETITEM_FIRST_FILLED_RECORD = 4;  // set number 0 is never filled

struct sSetItemStep {
    SI32 siValue[MAX_SETITEM_STEP_VALUE];  // values 13/14 and 19..21 carry chances, see GetValue
};
static_assert(sizeof(sSetItemStep) == 116);
static_assert(std::is_trivially_copyable_v<sSetItemStep>);

// One of a character's two set slots.
struct sCharSetItem {
    SI16 siSetNum;
    SI16 siStep;
};
static_assert(sizeof(sCharSetItem) == 4);

// What the table reads of a character: its two set slots.
struct cltCharSetItemState {
    sCharSetItem clSlot[2];
};

inline cltCharSetItemState ToSetItemState(const cltCharSetState& s) {
    return cltCharSetItemState{{{s.siSet[0], s.siStep[0]}, {s.siSet[1], s.siStep[1]}}};
}

class cltSetItemStepInfo {
public:
    cltSetItemStepInfo();

    // Reads the file into records 4 onwards; reports a file that cannot be read and stays zero.
    // Rows past the last record are ignored.
    void LoadSetItemStepInfo();

    // The record of the character's set slot 1 or 2; record 0 (all zero) when the slot or its set
    // number or step is out of range. A step of 0 on a valid set counts as step 4.
    const sSetItemStep& GetStep(const cltCharSetItemState& character, SI32 setSlot) const;
    // Value k of that record; 0 for an out-of-range slot, set or step (a step of 0 is not raised).
    // Value 14 is granted with the chance of value 13; values 19..21 are their own chance.
    SI32 GetValue(const cltCharSetItemState& character, SI32 k, SI32 setSlot) const;

    // The global image drawn over a character wearing the set, -1 for none.
    SI32 GetSetImage(const cltCharSetItemState& character, SI32 setSlot) const;
    SI32 GetStep6Image(const cltCharSetItemState& character, SI32 setSlot) const;
    SI32 GetStep7Image(const cltCharSetItemState& character, SI32 setSlot) const;

    const sSetItemStep& GetRecord(SI32 index) const;

    sSetItemStep clStep[MAX_SETITEM_STEP_RECORD];
};
