/*
 * Hands out one shared services object, built on the first call.
 */
#include "common/kinds/KindQueryServices.h"

cltKindQueryServices& KindQueryServices() {
    static cltKindQueryServices services;
    return services;
}
