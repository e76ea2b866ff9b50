/*
 * Shares one object that answers as if no minister existed.
 */
#include "common/items/MinisterQueries.h"

cltMinisterQueries& cltMinisterQueries::Null() {
    static cltNullMinisterQueries null;
    return null;
}
