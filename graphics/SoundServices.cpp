/*
 * Hands out one function-local static set, built on the first call.
 */
#include "graphics/SoundServices.h"

cltSoundServices& SoundServices() {
    static cltSoundServices services;
    return services;
}
