#include "common/services/BlackWarQueries.h"

cltBlackWarQueries& cltBlackWarQueries::Null() {
    static cltNullBlackWarQueries null;
    return null;
}
