/*
 * Supplies the shared fallback, which returns false and leaves price and count unwritten.
 */
#include "common/services/MarketQueries.h"

cltMarketQueries& cltMarketQueries::Null() {
    static cltNullMarketQueries null;
    return null;
}
