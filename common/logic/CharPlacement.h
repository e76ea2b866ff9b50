#pragma once
// Placing a character from its description and giving an order at once on this side; the
// description's values that only the character knows where to keep go to the character itself.
// These are the main object's operations that need the characters; they take the main object first.
#include "NLib/NDataTypes.h"

class cltCommonLogic;
class sCharMakeInfo;
struct sOrder;

// The monsters whose vitality is drawn between two bounds (both included).
struct sVitalityRange {
    const char* kindName;
    SI32 low;
    SI32 high;
};
constexpr SI32 kVitalityRangeCount = 11;
extern const sVitalityRange kVitalityRanges[kVitalityRangeCount];

// Places the described character in the id's slot: the person record from the kind (vitality drawn
// for the listed monsters, abilities raised by the level unless Switch_HealthAddChange), the set-up
// on the map of the record's map index, life (0: full) and mana, the client's values and status
// requests (121, 7000, 6229, 275), the equipment shapes, the ride and summon records and the initial
// order. An order kind outside the known ones is reported ("CommonLogic-SetChar", "order:%d") and the
// character stays placed. The id, or 0 (no record, id 0, kind 400 or above or without a record, no
// map of the index).
SI32 SetChar(cltCommonLogic* main, SI32 id, const sCharMakeInfo* info);
// A description of kind 9 with the char unique, level 1, life 1, at (0, 0) of map 0, stopped, placed
// with the id; true.
bool SetCharByMakeInfo(cltCommonLogic* main, SI32 id, SI32 charUnique);
// The order given at once to the character of the id (id 0: the character of the order's char
// unique), its target turned from a char unique into an id. 1 when given; 0 for no order, or an id
// that is not a character's (kind 10, the revive, needs none).
SI32 ApplyOrderLocally(cltCommonLogic* main, const sOrder* order, SI32 id);
