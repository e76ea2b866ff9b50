#include "platform/Presenter.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace platform {

Presenter::~Presenter() { Close(); }

bool Presenter::Open(int width, int height, bool fullScreen) {
    Close();
    if (!m_window || width <= 0 || height <= 0) return false;
    if (fullScreen && SDL_SetWindowFullscreen(m_window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return false;
    m_fullScreen = fullScreen;
    // a renderer the window already has is used and left to its owner
    m_renderer = SDL_GetRenderer(m_window);
    m_ownsRenderer = !m_renderer;
    if (!m_renderer) m_renderer = SDL_CreateRenderer(m_window, -1, 0);
    if (!m_renderer) m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    if (m_renderer)
        m_texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!m_texture) {
        Close();
        return false;
    }
    // a streaming texture starts undefined: black until the first frame covers it
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(m_texture, nullptr, &pixels, &pitch) == 0) {
        for (int y = 0; y < height; ++y) std::memset(static_cast<char*>(pixels) + y * pitch, 0, width * 2);
        SDL_UnlockTexture(m_texture);
    }
    m_width = width;
    m_height = height;
    m_picture = {width, height};
    SDL_SetWindowData(m_window, kPictureSizeData, &m_picture);
    return true;
}

void Presenter::Close() {
    if (m_texture) SDL_DestroyTexture(m_texture);
    m_texture = nullptr;
    if (m_renderer && m_ownsRenderer) SDL_DestroyRenderer(m_renderer);
    m_renderer = nullptr;
    m_ownsRenderer = false;
    if (m_window && SDL_GetWindowData(m_window, kPictureSizeData) == &m_picture)
        SDL_SetWindowData(m_window, kPictureSizeData, nullptr);
    if (m_fullScreen && m_window) SDL_SetWindowFullscreen(m_window, 0);
    m_fullScreen = false;
    m_width = m_height = 0;
}

bool Presenter::Present(const PresentCopy* copies, int count) {
    if (!m_texture) return false;
    if (SDL_GetWindowFlags(m_window) & SDL_WINDOW_MINIMIZED) return false;
    for (int i = 0; copies && i < count; ++i) {
        const PresentCopy& c = copies[i];
        if (!c.pixels || c.width <= 0 || c.height <= 0 || c.pitchBytes < c.width * 2 || c.pitchBytes % 2)
            continue;
        // cut to the picture, moving the source start with the cut
        const int left = std::max(c.x, 0), top = std::max(c.y, 0);
        const int right = std::min(c.x + c.width, m_width), bottom = std::min(c.y + c.height, m_height);
        if (left >= right || top >= bottom) continue;
        const uint16_t* first = c.pixels + static_cast<ptrdiff_t>(top - c.y) * (c.pitchBytes / 2) + (left - c.x);
        const SDL_Rect rect{left, top, right - left, bottom - top};
        SDL_UpdateTexture(m_texture, &rect, first, c.pitchBytes);
    }
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    int areaWidth = 0, areaHeight = 0;
    if (SDL_GetRendererOutputSize(m_renderer, &areaWidth, &areaHeight) != 0) return false;
    const PictureRect shown = FitPicture(areaWidth, areaHeight, m_width, m_height);
    const SDL_Rect target{shown.x, shown.y, shown.width, shown.height};
    SDL_RenderCopy(m_renderer, m_texture, nullptr, &target);
    SDL_RenderPresent(m_renderer);
    return true;
}

}  // namespace platform
