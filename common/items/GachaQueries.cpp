/*
 * Hands out one shared null object, made on the first call.
 */
#include "common/items/GachaQueries.h"

cltGachaQueries& cltGachaQueries::Null() {
    static cltNullGachaQueries null;
    return null;
}
