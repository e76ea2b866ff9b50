/*
 * Builds one fallback object on first use; callers must not delete it.
 */
#include "common/services/GachaQueries.h"

cltGachaQueries& cltGachaQueries::Null() {
    static cltNullGachaQueries null;
    return null;
}
