#pragma once
// What the item rules ask of the program's calendar of the items' use periods. The server's and the
// client's main objects each keep one and set the slot; without either (tests) the null object
// answers with the neutral bodies: no calendar, so an item that has not started counts its whole
// period.
#include "NLib/NDataTypes.h"

class cltItem;

class cltItemCalendar {
public:
    virtual ~cltItemCalendar() = default;

    // Whether the program keeps the calendar (before it does, an item that has not started counts
    // its whole period).
    virtual bool KeepsItemCalendar() { return false; }
    // The days left of an item's use period; false, days 0, for no item, an empty one or one whose
    // days it cannot tell.
    virtual bool GetItemRemainDays(const cltItem* /*item*/, SI32& days) {
        days = 0;
        return false;
    }

    // The neutral answers, while no main object implements this.
    static cltItemCalendar& Null();
};

class cltNullItemCalendar final : public cltItemCalendar {};
