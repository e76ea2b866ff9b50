#include "platform/CursorSdl.h"

#include <SDL.h>

#include "platform/Display.h"

namespace platform {


void* SdlCursorDevice::CreateCursor(const CursorFrame& frame) {
    if (frame.width < 1 || frame.height < 1 || frame.argb.size() != size_t(frame.width) * size_t(frame.height))
        return nullptr;
    if (IsDisplayLost()) return nullptr;  // nothing is asked of a server that is gone
    // SDL reads the pixels only while it makes the cursor, so they are not copied
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(frame.argb.data()), frame.width, frame.height, 32,
                                           frame.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, frame.hotX, frame.hotY);
    SDL_FreeSurface(surface);
    return cursor;
}

void SdlCursorDevice::ShowCursor(void* cursor) {
    if (cursor && !IsDisplayLost()) SDL_SetCursor(static_cast<SDL_Cursor*>(cursor));
}

void SdlCursorDevice::DestroyCursor(void* cursor) {
    if (cursor && !IsDisplayLost()) SDL_FreeCursor(static_cast<SDL_Cursor*>(cursor));
}

}  // namespace platform
