/*
 * Gives all callers one null object, which lives until process exit.
 */
#include "common/services/VillageEventQueries.h"

cltVillageEventQueries& cltVillageEventQueries::Null() {
    static cltNullVillageEventQueries null;
    return null;
}
