/*
 * Hands out one shared host with neutral answers, built at first call.
 */
#include "graphics/GraphicsHost.h"

CGraphicsHost& CGraphicsHost::Null() {
    static CNullGraphicsHost null;
    return null;
}
