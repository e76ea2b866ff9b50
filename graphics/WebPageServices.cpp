/*
 * Returns the same function-local static set on every call.
 */
#include "graphics/WebPageServices.h"

cltWebPageServices& WebPageServices() {
    static cltWebPageServices services;
    return services;
}
