/*
 * Creates the fallback calendar on the first call and returns that same object afterwards.
 */
#include "common/services/ItemCalendar.h"

cltItemCalendar& cltItemCalendar::Null() {
    static cltNullItemCalendar null;
    return null;
}
