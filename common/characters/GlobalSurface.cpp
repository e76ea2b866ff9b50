/*
 * Passes lock and unlock to the shared g_GraphicsDevice; only the lock reports the device's own
 * result.
 */
#include "common/characters/GlobalSurface.h"

#include "graphics/CGraphicsDevice.h"

SI32 LockGlobalSurface(CSurface16* surface) { return g_GraphicsDevice.LockSurface(surface); }

SI32 UnlockGlobalSurface(CSurface16* surface) {
    g_GraphicsDevice.UnlockSurface(surface);
    return 1;
}
