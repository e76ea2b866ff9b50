/*
 * Holds the single set of frame hooks, built on the first call and shared by reference with every
 * caller.
 */
#include "client/frame/FrameServices.h"

cltFrameServices& FrameServices() {
    static cltFrameServices services;
    return services;
}
