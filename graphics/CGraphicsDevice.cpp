#include "graphics/CGraphicsDevice.h"

#include <algorithm>
#include <cstring>

CGraphicsDevice g_GraphicsDevice;

namespace {
const UI16 kNoPalette[256] = {};
}

bool CGraphicsDevice::CreateMemory(SI32 width, SI32 height, SI32 pixelFormat) {
    Release();
    if (pixelFormat != PIXELFORMAT_565 && pixelFormat != PIXELFORMAT_555) return false;
    if (!m_backBuffer.Create(width, height)) return false;
    m_width = width;
    m_height = height;
    m_pixelFormat = pixelFormat;
    ResetClipArea();
    AllocPalettes(1);
    return true;
}

void CGraphicsDevice::Release() {
    m_backBuffer.Release();
    m_locked = nullptr;
    m_clip = {};
    m_width = m_height = 0;
    m_pixelFormat = 0;
    m_palettes.clear();
    m_current = nullptr;
}

SI32 CGraphicsDevice::LockSurface(CSurface16* surface) {
    if (!surface || !surface->GetPixels()) return 0;
    m_locked = surface;
    return 1;
}

void CGraphicsDevice::UnlockSurface(CSurface16* surface) {
    if (surface && surface == m_locked) m_locked = nullptr;
}

UI16 CGraphicsDevice::MakeRGB(UI8 r, UI8 g, UI8 b) const {
    if (m_pixelFormat == PIXELFORMAT_555)
        return static_cast<UI16>(((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3));
    return static_cast<UI16>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

void CGraphicsDevice::AllocPalettes(SI32 count) {
    m_palettes.assign(count > 0 ? count : 0, {});
    m_current = m_palettes.empty() ? nullptr : m_palettes[0].data();
}

void CGraphicsDevice::SetPalette(const UI16* source, SI32 slot) {
    if (!source || slot < 0 || slot >= static_cast<SI32>(m_palettes.size())) return;
    std::memcpy(m_palettes[slot].data(), source, 256 * sizeof(UI16));
}

void CGraphicsDevice::SelectPalette(SI32 slot) {
    if (slot >= 0 && slot < static_cast<SI32>(m_palettes.size())) m_current = m_palettes[slot].data();
}

UI16 CGraphicsDevice::ScaleLevel(UI16 p, SI32 k) const {
    if (m_pixelFormat == PIXELFORMAT_555) {
        UI32 r = ((p >> 10) & 31) * k / 16, g = ((p >> 5) & 31) * k / 16, b = (p & 31) * k / 16;
        return static_cast<UI16>((r << 10) | (g << 5) | b);
    }
    UI32 r = (p >> 11) * k / 16, g = ((p >> 5) & 63) * k / 16, b = (p & 31) * k / 16;
    return static_cast<UI16>((r << 11) | (g << 5) | b);
}

template <bool kMirror, bool kClip, class Op>
void CGraphicsDevice::Blit(SI32 x, SI32 y, const UI8* data, size_t length, SI32 width, SI32 height, Op op) {
    CSurface16* surface = m_locked;
    if (!surface || !data || width <= 0 || height <= 0) return;
    const SI32 sw = surface->GetWidth(), sh = surface->GetHeight();
    sClipRect clip{0, 0, sw - 1, sh - 1};
    if constexpr (kClip) {
        clip.left = std::max(clip.left, m_clip.left);
        clip.top = std::max(clip.top, m_clip.top);
        clip.right = std::min(clip.right, m_clip.right);
        clip.bottom = std::min(clip.bottom, m_clip.bottom);
    }
    const SI32 right = x + width - 1, bottom = y + height - 1;
    if (x > clip.right || right < clip.left || y > clip.bottom || bottom < clip.top) return;
    const bool whole = x >= clip.left && right <= clip.right && y >= clip.top && bottom <= clip.bottom;
    if (!kClip && !whole) {
        Blit<kMirror, true>(x, y, data, length, width, height, op);
        return;
    }

    const UI16* palette = m_current ? m_current : kNoPalette;
    const SI32 pitch = surface->GetPitch() / 2;
    UI16* const pixels = surface->GetPixels();
    NSprRowReader reader(data, length, width);
    for (SI32 row = y; row <= bottom && row <= clip.bottom; ++row) {
        UI16* line = pixels + static_cast<ptrdiff_t>(std::max(row, 0)) * pitch;
        bool ok;
        if (row < clip.top) {
            ok = reader.NextRow([](SI32, UI8) {});  // rows above the clip are walked, not written
        } else if (whole) {
            ok = reader.NextRow([&](SI32 column, UI8 index) {
                SI32 dx = kMirror ? x + width - 1 - column : x + column;
                line[dx] = op(palette[index], line[dx]);
            });
        } else {
            ok = reader.NextRow([&](SI32 column, UI8 index) {
                SI32 dx = kMirror ? x + width - 1 - column : x + column;
                if (dx >= clip.left && dx <= clip.right) line[dx] = op(palette[index], line[dx]);
            });
        }
        if (!ok) return;
    }
}

namespace {
struct Copy {
    UI16 operator()(UI16 src, UI16) const { return src; }
};
struct Alpha {
    const CGraphicsDevice* device;
    SI32 level;
    UI16 operator()(UI16 src, UI16 dst) const {
        return static_cast<UI16>(device->ScaleLevel(src, level) + device->ScaleLevel(dst, 16 - level));
    }
};
}  // namespace

void CGraphicsDevice::PutImage(SI32 x, SI32 y, const UI8* d, size_t n, SI32 w, SI32 h) {
    Blit<false, false>(x, y, d, n, w, h, Copy{});
}
void CGraphicsDevice::PutImageMirror(SI32 x, SI32 y, const UI8* d, size_t n, SI32 w, SI32 h) {
    Blit<true, false>(x, y, d, n, w, h, Copy{});
}
void CGraphicsDevice::PutImageClip(SI32 x, SI32 y, const UI8* d, size_t n, SI32 w, SI32 h) {
    Blit<false, true>(x, y, d, n, w, h, Copy{});
}
void CGraphicsDevice::PutImageClipMirror(SI32 x, SI32 y, const UI8* d, size_t n, SI32 w, SI32 h) {
    Blit<true, true>(x, y, d, n, w, h, Copy{});
}

void CGraphicsDevice::PutImageAlpha(SI32 x, SI32 y, const UI8* d, size_t n, SI32 w, SI32 h, SI32 level) {
    Blit<false, false>(x, y, d, n, w, h, Alpha{this, std::clamp(level, 0, 16)});
}
void CGraphicsDevice::PutImageAlphaMirror(SI32 x, SI32 y, const UI8* d, size_t n, SI32 w, SI32 h,
                                          SI32 level) {
    Blit<true, false>(x, y, d, n, w, h, Alpha{this, std::clamp(level, 0, 16)});
}
void CGraphicsDevice::PutImageAlphaClip(SI32 x, SI32 y, const UI8* d, size_t n, SI32 w, SI32 h, SI32 level) {
    Blit<false, true>(x, y, d, n, w, h, Alpha{this, std::clamp(level, 0, 16)});
}
void CGraphicsDevice::PutImageAlphaClipMirror(SI32 x, SI32 y, const UI8* d, size_t n, SI32 w, SI32 h,
                                              SI32 level) {
    Blit<true, true>(x, y, d, n, w, h, Alpha{this, std::clamp(level, 0, 16)});
}
