/*
 * Keeps the one shared service set, made on the first call.
 */
#include "common/items/ItemClientServices.h"

cltItemClientServices& ItemClientServices() {
    static cltItemClientServices services;
    return services;
}
