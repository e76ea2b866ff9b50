#pragma once
// Name tags under characters: the name with an outline and its marks, rendered once into the shared
// name surface and kept as a run-length image, drawn translucent every frame. A tag renders again
// only when its name or emblem changes, or when it is forced.
#include <memory>

#include "NLib/NDataTypes.h"
#include "NLib/NSprFile.h"
#include "graphics/CGraphics.h"
#include "graphics/Surface16.h"
#include "platform/TextCanvas.h"

constexpr SI32 DRAWCHARNAME_WIDTH = 460;
constexpr SI32 DRAWCHARNAME_HEIGHT = 160;
constexpr size_t DRAWCHARNAME_NAME_SIZE = 128;
constexpr SI32 DRAWCHARNAME_LEVEL = 14;  // of 16

// The shared 460 x 160 scratch surface: one object of the client.
class CDrawCharNameSurface {
public:
    explicit CDrawCharNameSurface(CGraphics& graphics = g_Graphics);
    CSurface16* GetSurface() const { return m_surface.get(); }
    CGraphics& Graphics() const { return m_graphics; }

private:
    CGraphics& m_graphics;
    std::unique_ptr<CSurface16> m_surface;
};

class CDrawCharName {
public:
    // Makes the tag's font (12-pixel Gulim in the Japanese edition, 13-pixel Tahoma elsewhere).
    CDrawCharName();
    ~CDrawCharName();
    CDrawCharName(const CDrawCharName&) = delete;
    CDrawCharName& operator=(const CDrawCharName&) = delete;

    // Renders the tag when the name or the emblem frame changed, or when forced; an empty name is
    // rendered only when forced. The two values after the left mark's frame are not used. True when
    // the tag was rendered now.
    bool Render(CDrawCharNameSurface* surface, const char* name, const CSprFile* leftMark, SI32 leftFrame,
                SI32 unused1, SI32 unused2, SI32 rightFrame, const CSprFile* rightMark, SI32 emblemFrame,
                const CSprFile* emblem);
    // x is the centre over the character's head; nothing until the tag has been rendered.
    void Draw(SI32 x, SI32 y);

    void SetForce(bool force) { m_force = force; }
    bool GetForce() const { return m_force; }
    bool IsRendered() const { return m_rendered; }
    bool HasLeftMark() const { return m_hasLeftMark; }
    SI32 GetTextWidth() const { return m_textWidth; }
    SI32 GetTextHeight() const { return m_textHeight; }
    SI32 GetLeftMarkWidth() const { return m_leftMarkWidth; }
    const char* GetName() const { return m_name; }
    const UI16* GetImage(SI32* length) const {
        if (length) *length = m_length;
        return m_image.get();
    }
    platform::TextFont* GetFont() const { return m_font.get(); }

private:
    CGraphics* m_graphics;
    bool m_rendered = false;
    bool m_hasLeftMark = false;
    bool m_force = false;
    std::unique_ptr<UI16[]> m_image;
    size_t m_capacity = 0;
    SI32 m_length = 0;
    SI32 m_textWidth = 0;
    SI32 m_textHeight = 0;
    SI32 m_leftMarkWidth = 0;
    std::unique_ptr<platform::TextFont> m_font;
    char m_name[DRAWCHARNAME_NAME_SIZE] = {};
    SI32 m_lastEmblemFrame = 0;
};
