/*
 * Supplies the shared fallback, which resets a non-null info before returning false.
 */
#include "common/services/NamingQuestQueries.h"

cltNamingQuestQueries& cltNamingQuestQueries::Null() {
    static cltNullNamingQuestQueries null;
    return null;
}
