/*
 * Holds the pixels row after row in one vector, so pixel (x, y) sits at y * width + x. Create
 * releases first, so a refused size also loses the old picture and colour key. Single-pixel access
 * checks its bounds.
 */
#include "graphics/Surface16.h"

#include <algorithm>

namespace {
constexpr SI32 kMaxSide = 16384;
}

bool CSurface16::Create(SI32 width, SI32 height) {
    Release();
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return false;
    m_pixels.assign(static_cast<size_t>(width) * height, 0);
    m_width = width;
    m_height = height;
    return true;
}

void CSurface16::Release() {
    m_pixels.clear();
    // clear alone keeps the capacity; this asks for the memory back.
    m_pixels.shrink_to_fit();
    m_width = m_height = 0;
    m_hasColorKey = false;
}

UI16 CSurface16::GetPixel(SI32 x, SI32 y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
    return m_pixels[static_cast<size_t>(y) * m_width + x];
}

void CSurface16::SetPixel(SI32 x, SI32 y, UI16 value) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    m_pixels[static_cast<size_t>(y) * m_width + x] = value;
}

void CSurface16::Fill(UI16 value) { std::fill(m_pixels.begin(), m_pixels.end(), value); }
