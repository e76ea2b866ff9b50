#include "common/services/EventTimeQueries.h"

cltEventTimeQueries& cltEventTimeQueries::Null() {
    static cltNullEventTimeQueries null;
    return null;
}
