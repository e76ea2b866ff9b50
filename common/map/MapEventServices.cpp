/*
 * Builds the shared service set on the first call, one per process.
 */
#include "common/map/MapEventServices.h"

cltMapEventServices& MapEventServices() {
    static cltMapEventServices services;
    return services;
}
