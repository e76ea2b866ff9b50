#include "platform/Presenter.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/Display.h"

namespace platform {

Presenter::~Presenter() { Close(); }

bool Presenter::Open(int width, int height, bool fullScreen) {
    Close();
    if (!m_window || width <= 0 || height <= 0) return false;
    if (IsDisplayLost()) {  // shows nothing and asks nothing; the lost display has asked the program to end
        m_width = width;
        m_height = height;
        m_picture = {width, height};
        m_shown.assign(static_cast<size_t>(width) * height, 0);
        return true;
    }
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
    m_shown.assign(static_cast<size_t>(width) * height, 0);
    m_redraw = true;
    SDL_AddEventWatch(&Presenter::WatchWindow, this);
    return true;
}

int Presenter::WatchWindow(void* self, SDL_Event* event) {
    auto* p = static_cast<Presenter*>(self);
    if (event->type != SDL_WINDOWEVENT || !p->m_window || event->window.windowID != SDL_GetWindowID(p->m_window))
        return 0;
    switch (event->window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: p->m_redraw = true; break;
        default: break;
    }
    return 0;
}

void Presenter::Close() {
    if (m_width > 0) SDL_DelEventWatch(&Presenter::WatchWindow, this);
    m_shown.clear();
    // the window outlives the presenter: it must not keep pointing at this picture size
    if (m_window && SDL_GetWindowData(m_window, kPictureSizeData) == &m_picture)
        SDL_SetWindowData(m_window, kPictureSizeData, nullptr);
    if (IsDisplayLost()) {  // nothing is asked of a server that is gone
        m_texture = nullptr;
        m_renderer = nullptr;
        m_ownsRenderer = m_fullScreen = false;
        m_width = m_height = 0;
        return;
    }
    if (m_texture) SDL_DestroyTexture(m_texture);
    m_texture = nullptr;
    if (m_renderer && m_ownsRenderer) SDL_DestroyRenderer(m_renderer);
    m_renderer = nullptr;
    m_ownsRenderer = false;
    if (m_fullScreen && m_window) SDL_SetWindowFullscreen(m_window, 0);
    m_fullScreen = false;
    m_width = m_height = 0;
}

bool Presenter::Present(const PresentCopy* copies, int count) {
    if (!m_texture || IsDisplayLost()) return false;
    if (SDL_GetWindowFlags(m_window) & SDL_WINDOW_MINIMIZED) return false;
    bool changed = false;
    for (int i = 0; copies && i < count; ++i) {
        const PresentCopy& c = copies[i];
        if (!c.pixels || c.width <= 0 || c.height <= 0 || c.pitchBytes < c.width * 2 || c.pitchBytes % 2)
            continue;
        // cut to the picture, moving the source start with the cut
        const int left = std::max(c.x, 0), top = std::max(c.y, 0);
        const int right = std::min(c.x + c.width, m_width), bottom = std::min(c.y + c.height, m_height);
        if (left >= right || top >= bottom) continue;
        const uint16_t* first = c.pixels + static_cast<ptrdiff_t>(top - c.y) * (c.pitchBytes / 2) + (left - c.x);
        // only the rows that differ from the picture on the screen go to the texture
        const size_t rowBytes = static_cast<size_t>(right - left) * 2;
        int firstChanged = -1, lastChanged = -1;
        for (int y = top; y < bottom; ++y) {
            const uint16_t* from = first + static_cast<ptrdiff_t>(y - top) * (c.pitchBytes / 2);
            uint16_t* shown = m_shown.data() + static_cast<size_t>(y) * m_width + left;
            if (std::memcmp(shown, from, rowBytes) == 0) continue;
            std::memcpy(shown, from, rowBytes);
            if (firstChanged < 0) firstChanged = y;
            lastChanged = y;
        }
        if (firstChanged < 0) continue;
        const SDL_Rect rect{left, firstChanged, right - left, lastChanged - firstChanged + 1};
        SDL_UpdateTexture(m_texture, &rect, first + static_cast<ptrdiff_t>(firstChanged - top) * (c.pitchBytes / 2),
                          c.pitchBytes);
        changed = true;
    }
    if (!changed && !m_redraw.exchange(false)) return true;  // the screen shows this frame already
    m_redraw = false;
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    int areaWidth = 0, areaHeight = 0;
    if (SDL_GetRendererOutputSize(m_renderer, &areaWidth, &areaHeight) != 0) {
        m_redraw = true;  // the texture holds the frame: the next present puts it on the screen
        return false;
    }
    const PictureRect shown = FitPicture(areaWidth, areaHeight, m_width, m_height);
    const SDL_Rect target{shown.x, shown.y, shown.width, shown.height};
    SDL_RenderCopy(m_renderer, m_texture, nullptr, &target);
    SDL_RenderPresent(m_renderer);
    return true;
}

}  // namespace platform
