/*
 * Supplies the one null object that every caller of Null shares.
 */
#include "common/services/ServerEventQueries.h"

cltServerEventQueries& cltServerEventQueries::Null() {
    static cltNullServerEventQueries null;
    return null;
}
