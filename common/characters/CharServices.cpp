/*
 * Holds the one service set, built on first use and shared afterwards.
 */
#include "common/characters/CharServices.h"

cltCharServices& CharServices() {
    static cltCharServices services;
    return services;
}
