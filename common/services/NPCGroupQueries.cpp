/*
 * Supplies the shared fallback; its count of 0 means the kinds array is unwritten.
 */
#include "common/services/NPCGroupQueries.h"

cltNPCGroupQueries& cltNPCGroupQueries::Null() {
    static cltNullNPCGroupQueries null;
    return null;
}
