#pragma once
// A plain 16-bit memory surface: every drawing call writes into one of these, and presentation hands
// the finished back buffer to the window. Pixels are in the device's layout (5-6-5, or 5-5-5).
#include <vector>

#include "NLib/NDataTypes.h"

// Inclusive on all four sides, like the device's clip rectangles.
struct sClipRect {
    SI32 left = 0;
    SI32 top = 0;
    SI32 right = -1;
    SI32 bottom = -1;
};

class CSurface16 {
public:
    CSurface16() = default;
    CSurface16(SI32 width, SI32 height) { Create(width, height); }

    // A zeroed surface; false (and an empty surface) for a size outside 1..16384.
    bool Create(SI32 width, SI32 height);
    void Release();

    SI32 GetWidth() const { return m_width; }
    SI32 GetHeight() const { return m_height; }
    SI32 GetPitch() const { return m_width * 2; }  // bytes per row
    UI16* GetPixels() { return m_pixels.empty() ? nullptr : m_pixels.data(); }
    const UI16* GetPixels() const { return m_pixels.empty() ? nullptr : m_pixels.data(); }
    // 0 outside the surface; writes outside it are dropped.
    UI16 GetPixel(SI32 x, SI32 y) const;
    void SetPixel(SI32 x, SI32 y, UI16 value);
    void Fill(UI16 value);
    // The optional colour key: the colour that keyed copies of the surface leave out.
    void SetColorKey(UI16 key) {
        m_colorKey = key;
        m_hasColorKey = true;
    }
    void ClearColorKey() { m_hasColorKey = false; }
    bool HasColorKey() const { return m_hasColorKey; }
    UI16 GetColorKey() const { return m_colorKey; }
    bool SamePixels(const CSurface16& other) const {
        return m_width == other.m_width && m_height == other.m_height && m_pixels == other.m_pixels;
    }

private:
    std::vector<UI16> m_pixels;
    SI32 m_width = 0;
    SI32 m_height = 0;
    UI16 m_colorKey = 0;
    bool m_hasColorKey = false;
};
