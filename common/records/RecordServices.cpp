/*
 * Hands out one shared, stateless null object, built on first use.
 */
#include "common/records/RecordServices.h"

cltRecordServices& cltRecordServices::Null() {
    static cltNullRecordServices null;
    return null;
}
