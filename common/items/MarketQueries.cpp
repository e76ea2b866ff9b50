/*
 * Shares one object that reports no offers, built on first use.
 */
#include "common/items/MarketQueries.h"

cltMarketQueries& cltMarketQueries::Null() {
    static cltNullMarketQueries null;
    return null;
}
