/*
 * Supplies the shared fallback client; its GetAreaName returns 0 without writing text.
 */
#include "common/services/ClientCore.h"

cltClientCore& cltClientCore::Null() {
    static cltNullClientCore null;
    return null;
}
