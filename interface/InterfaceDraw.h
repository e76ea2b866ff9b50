#pragma once
// What the dialogs and controls draw with: the sliced-frame painter, the run-length image of a text
// rendered once into a keyed surface, the fonts those texts are rendered with, and the lookup of
// interface sprites in the interface manager's sprite cache. Main thread only.
#include <cstddef>
#include <memory>
#include <vector>

#include "NLib/NDataTypes.h"
#include "NLib/NSprFile.h"
#include "platform/TextCanvas.h"

class CSurface16;
class CDialogController;

// Draw modes of dialogs and controls.
enum : SI16 {
    INTERFACE_DRAW_OPAQUE = 0,
    INTERFACE_DRAW_ALPHA = 1,
    INTERFACE_DRAW_SCREEN = 2,  // controls only: the sprite blended with the screen, no text
};

// A background of sprite tiles (the sprite's frame size) over a rectangle, the last column and row
// flush with its right and bottom edges. Nine pieces: frames f..f+8 as a 3 x 3 sheet (corners,
// edges, inside); three: f, f+1 repeated, f+2 across each row (row true) or down each column (row
// false); one: f everywhere. Mode 0 opaque, 1 translucent at the level; any other mode, and any
// piece count other than 9, 3 or 1, draws nothing. Onto the locked surface.
void DrawFrameRect(const CSprFile* spr, SI16 mode, SI16 firstFrame, SI16 level, SI16 x, SI16 y, SI16 width,
                   SI16 height, SI16 pieces, bool row);

// One sprite frame in a draw mode (mode 2 only where the caller allows it).
void PutInterfaceSpr(const CSprFile* spr, SI32 x, SI32 y, SI32 frame, SI16 mode, SI16 level, bool allowScreen);

// An interface sprite by file name from the sprite cache of the dialog's interface manager (the main
// object's when the dialog is null or unlisted); null when there is no manager, no name, or the file
// does not load.
CSprFile* GetInterfaceSpr(const CDialogController* dialog, const char* fileName);

// The font a control or a title renders with: the keyboard's character set, "Tahoma" for an empty
// face. Glyphs are always monochrome, so the quality switch has nothing to choose.
std::unique_ptr<platform::TextFont> MakeInterfaceFont(SI32 height, SI32 width, SI32 weight, const char* face);

// The canvas over a surface in the device's pixel layout.
platform::TextSurface InterfaceTextSurface(CSurface16& surface);

// A run-length image of a picture rendered into a keyed surface (graphics/EncBuffer.h), room for
// every picture of its size.
class CInterfaceImage {
public:
    // Room for width x height (4 bytes a pixel); the old image is freed. False for a size below 1.
    bool Allocate(SI32 width, SI32 height);
    void Free();
    // Encodes width x height pixels from the top-left of the surface (its pixels only: beyond them
    // the picture is transparent) with the interface key. False, and an empty image, without room.
    bool Encode(CSurface16* surface, SI32 width, SI32 height);
    // Rows top to bottom (exclusive) of an image encoded at width x height made again from the
    // surface, the others kept: the same image as a whole Encode of a surface whose other rows are
    // the old picture's. False, and nothing changed, without an image of that width and height.
    bool EncodeRows(CSurface16* surface, SI32 width, SI32 height, SI32 top, SI32 bottom);
    bool HasImage() const { return m_words != nullptr; }
    bool IsEmpty() const { return m_length <= 0; }
    // Drawn onto the locked surface, plainly or translucent at a level; nothing while empty.
    void Draw(SI32 x, SI32 y, SI32 width, SI32 height) const;
    void DrawAlpha(SI32 x, SI32 y, SI32 width, SI32 height, SI32 level) const;
    const UI16* Words() const { return m_words.get(); }
    size_t Capacity() const { return m_capacity; }
    SI32 Length() const { return m_length; }

private:
    std::unique_ptr<UI16[]> m_words;
    size_t m_capacity = 0;
    SI32 m_length = 0;
    SI32 m_width = 0;  // of the last whole Encode
    SI32 m_height = 0;
    std::vector<UI16> m_rows;  // EncodeRows' new rows, kept for the next
};
