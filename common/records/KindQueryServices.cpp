/*
 * Holds the shared hook set, built on the first call.
 */
#include "common/records/KindQueryServices.h"

cltKindQueryServices& KindQueryServices() {
    static cltKindQueryServices services;
    return services;
}
