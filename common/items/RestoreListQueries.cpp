/*
 * Hands out one shared, stateless object whose restore lists are null.
 */
#include "common/items/RestoreListQueries.h"

cltRestoreListQueries& cltRestoreListQueries::Null() {
    static cltNullRestoreListQueries null;
    return null;
}
