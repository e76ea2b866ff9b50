/*
 * Hands out one shared null object, built on the first call.
 */
#include "common/services/RestoreListQueries.h"

cltRestoreListQueries& cltRestoreListQueries::Null() {
    static cltNullRestoreListQueries null;
    return null;
}
