/*
 * Builds the one hook set on the first call, every hook empty.
 */
#include "common/characters/CharParamServices.h"

cltCharParamServices& CharParamServices() {
    static cltCharParamServices services;
    return services;
}
