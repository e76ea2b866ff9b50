/*
 * Builds the null object on first use and shares it afterwards.
 */
#include "common/services/VillageQueries.h"

cltVillageQueries& cltVillageQueries::Null() {
    static cltNullVillageQueries null;
    return null;
}
