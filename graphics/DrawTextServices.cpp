/*
 * Holds the one hook set, made on the first call.
 */
#include "graphics/DrawTextServices.h"

cltDrawTextServices& DrawTextServices() {
    static cltDrawTextServices services;
    return services;
}
