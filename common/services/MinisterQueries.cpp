/*
 * Supplies the shared fallback, which returns false and leaves bonus or rate unwritten.
 */
#include "common/services/MinisterQueries.h"

cltMinisterQueries& cltMinisterQueries::Null() {
    static cltNullMinisterQueries null;
    return null;
}
