/*
 * Hands out one function-local static table, built on the first call.
 */
#include "common/characters/CharClientServices.h"

cltCharClientServices& CharClientServices() {
    static cltCharClientServices services;
    return services;
}
