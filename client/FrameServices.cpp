/*
 * Holds the one shared service set, built on first use.
 */
#include "client/FrameServices.h"

cltFrameServices& FrameServices() {
    static cltFrameServices services;
    return services;
}
