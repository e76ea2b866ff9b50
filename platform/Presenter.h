#pragma once
// The SDL2 present target: one streaming texture in RGB565 that each frame's rectangles update
// straight from the game's 16-bit back buffer (no conversion on the CPU), then drawn over the whole
// window. Full screen is the desktop-sized full screen with the picture as the logical size, so the
// desktop's mode never changes. The window belongs to the caller and must outlive the presenter.
// A frame the same as the one on the screen is not drawn again (an idle screen then costs the
// renderer nothing) unless the window was exposed, shown or resized since.
#include <atomic>
#include <cstdint>
#include <vector>

#include "platform/PresentTarget.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace platform {

class Presenter : public PresentTarget {
public:
    explicit Presenter(SDL_Window* window) : m_window(window) {}
    ~Presenter() override;
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    bool Open(int width, int height, bool fullScreen) override;
    // Frees the renderer and the texture and leaves full screen.
    void Close() override;
    int PixelFormat() const override { return PRESENT_FORMAT_565; }
    bool Present(const PresentCopy* copies, int count) override;

    SDL_Window* Window() const { return m_window; }

private:
    // SDL's event watch: the window's exposures ask for a redraw.
    static int WatchWindow(void* self, SDL_Event* event);

    SDL_Window* m_window;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_texture = nullptr;
    bool m_ownsRenderer = false;
    int m_width = 0;
    int m_height = 0;
    bool m_fullScreen = false;
    std::vector<uint16_t> m_shown;  // the picture as last sent to the texture
    std::atomic<bool> m_redraw{true};
};

}  // namespace platform
