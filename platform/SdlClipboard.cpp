/*
 * Each method answers false while SDL's video is not started, before it asks for the clipboard.
 */
#include "platform/SdlClipboard.h"

#include <SDL.h>

#include "platform/CodePage.h"

namespace platform {

bool SdlClipboard::SetText(std::string_view ansi) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    return SDL_SetClipboardText(AnsiToUtf8(ansi).c_str()) == 0;
}

bool SdlClipboard::HasText() const { return SDL_WasInit(SDL_INIT_VIDEO) && SDL_HasClipboardText() == SDL_TRUE; }

bool SdlClipboard::GetText(std::string* ansi) {
    if (!ansi || !HasText()) return false;
    char* text = SDL_GetClipboardText();
    if (!text) return false;
    *ansi = Utf8ToAnsi(text);
    // SDL allocated this text for the caller, so SDL_free releases it once it is converted.
    SDL_free(text);
    return true;
}

}  // namespace platform
