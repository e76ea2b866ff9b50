/*
 * Hands out one shared neutral calendar, made on the first call.
 */
#include "common/items/ItemCalendar.h"

cltItemCalendar& cltItemCalendar::Null() {
    static cltNullItemCalendar null;
    return null;
}
