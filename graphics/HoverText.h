#pragma once
// Hover texts: up to ten small labels, each a pre-rendered text on a tiled panel, shown next to the
// mouse while the code that shows them refreshes them every frame, and dropped when it stops.
#include <memory>

#include "NLib/NDataTypes.h"
#include "graphics/CGraphics.h"
#include "graphics/Surface16.h"

class CGlobalImage;

constexpr SI32 HOVERTEXT_SLOTS = 10;
constexpr SI32 HOVERTEXT_SURFACE_WIDTH = 400;
constexpr SI32 HOVERTEXT_SURFACE_HEIGHT = 100;
constexpr SI32 HOVERTEXT_TILE = 16;
constexpr size_t HOVERTEXT_TEXT_SIZE = 64;
constexpr SI32 HOVERTEXT_PANEL_IMAGE = 5;  // the global image of the panel tiles
constexpr SI32 HOVERTEXT_OFFSET_X = 15;
constexpr SI32 HOVERTEXT_OFFSET_Y = -40;
constexpr SI32 HOVERTEXT_MAX_AGE = 2;  // frames a label stays without a refresh

class CHoverText {
public:
    // The label of the text at (x, y), stamped with the frame; the panel's tiles come from the sprite.
    CHoverText(const char* text, SI32 x, SI32 y, UI32 frame, const CSprFile* panel, CGraphics& graphics);
    void Refresh(SI32 x, SI32 y, UI32 frame) {
        m_x = x;
        m_y = y;
        m_frame = frame;
    }

    const char* GetText() const { return m_text; }
    SI32 GetX() const { return m_x; }
    SI32 GetY() const { return m_y; }
    SI32 GetWidth() const { return m_width; }
    SI32 GetHeight() const { return m_height; }
    UI32 GetFrame() const { return m_frame; }
    const CSurface16* GetSurface() const { return m_surface.get(); }

private:
    std::unique_ptr<CSurface16> m_surface;
    SI32 m_width = 0;
    SI32 m_height = 0;
    SI32 m_x;
    SI32 m_y;
    UI32 m_frame;
    char m_text[HOVERTEXT_TEXT_SIZE] = {};
};

class CHoverTextList {
public:
    // The panel tiles come from the global image table, when one is given.
    explicit CHoverTextList(CGlobalImage* images = nullptr, CGraphics& graphics = g_Graphics);
    ~CHoverTextList();
    CHoverTextList(const CHoverTextList&) = delete;
    CHoverTextList& operator=(const CHoverTextList&) = delete;

    // The slot whose text equals the text exactly, or -1.
    SI32 Find(const char* text) const;
    // A new label in the first free slot at (x + 15, y - 40), stamped with the main object's frame; 0
    // when all ten slots are taken, else 1.
    SI32 Add(const char* text, SI32 x, SI32 y);
    void Refresh(SI32 slot, SI32 x, SI32 y);
    // Finds the text and refreshes it, or adds it.
    void Show(const char* text, SI32 x, SI32 y);
    // Draws each label onto the target, kept inside the screen; a label that has left the game area
    // or was not refreshed in the last two frames is freed instead.
    void DrawAll(CSurface16* target);
    void DestroyAll();

    const CHoverText* Get(SI32 slot) const {
        return slot >= 0 && slot < HOVERTEXT_SLOTS ? m_labels[slot].get() : nullptr;
    }

private:
    CGlobalImage* m_images;
    CGraphics& m_graphics;
    std::unique_ptr<CHoverText> m_labels[HOVERTEXT_SLOTS];
};
