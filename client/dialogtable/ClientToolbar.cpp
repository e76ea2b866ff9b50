/*
 * Holds the button tables of the game client and the map editor, and lays out, hit-tests and draws
 * a bar from the one chosen. Create picks the table, and the other methods then walk that shared
 * array; before a successful Create the count is 0, so nothing is drawn or hit. ButtonLeft is the
 * single source of horizontal positions, which keeps the drawn buttons and the clickable areas in
 * step. Drawing goes through FillRect, which cuts each rectangle to the surface. The popup lookup
 * is static and needs no table.
 */
#include "client/dialogtable/ClientToolbar.h"

#include <algorithm>
#include <iterator>

#include "client/dialogtable/NoticeWindows.h"
#include "graphics/Surface16.h"
#include "platform/ErrorSink.h"

namespace {

// Tooltips in code page 949.
constexpr sToolbarButton kClientButtons[] = {
    {0, 11, 0, "\xC0\xFC\xC3\xBC\xC1\xF6\xB5\xB5\r\nALT+W"},
    {0, 12, 1, nullptr},
    {2, 13, 0, "\xBB\xF3\xC5\xC2\xC1\xA4\xBA\xB8\r\nALT+A"},
    {3, 14, 0, "\xBC\xD2\xC1\xF6\xC7\xB0\r\nALT+I"},
    {4, 15, 0, "\xB1\xE2\xBC\xFA\xC1\xA4\xBA\xB8\r\nALT+S"},
    {5, 107, 8, "\xB0\xB3\xC0\xCE\xBB\xF3\xC1\xA1"},
    {0, 12, 1, nullptr},
    {6, 16, 0, "\xB9\xB0\xC7\xB0\xBB\xF3\xBC\xBC\xC1\xA4\xBA\xB8"},
    {7, 17, 0, "\xB8\xF3\xBD\xBA\xC5\xCD\xBB\xF3\xBC\xBC\xC1\xA4\xBA\xB8"},
    {8, 109, 0, "\xBB\xE7\xB3\xC9\xC5\xCD\xBB\xF3\xBC\xBC\xC1\xA4\xBA\xB8"},
    {9, 18, 0, "\xC1\xD6\xB9\xCE(NPC)\xBB\xF3\xBC\xBC\xC1\xA4\xBA\xB8"},
    {10, 19, 0, "\xB8\xB6\xC0\xBB\xBB\xF3\xBC\xBC\xC1\xA4\xBA\xB8"},
    {0, 12, 1, nullptr},
    {11, 44, 0, "\xB8\xB6\xC0\xBB\xC1\xD6\xB9\xCE\xC1\xA4\xBA\xB8\r\nALT+V"},
    {12, 20, 0, "\xC0\xE5\xC0\xCE\xC1\xA4\xBA\xB8\r\nALT+C"},
    {13, 21, 0, "\xB8\xB6\xB9\xFD\xC1\xA4\xBA\xB8\r\nALT+M"},
    {15, 23, 0, "\xC4\xA3\xB1\xB8\xB5\xEE\xB7\xCF\r\nALT+F"},
    {16, 108, 0, "\xBD\xBA\xBD\xC2\xB4\xD4\r\nALT+T"},
    {0, 12, 1, nullptr},
    {17, 26, 8, "\xB9\xD9\xB8\xA3\xB5\xD0 \xC8\xA8\xC6\xE4\xC0\xCC\xC1\xF6 \xC0\xCC\xB5\xBF"},
    {0, 12, 1, nullptr},
    {22, 29, 0, "\xC8\xAF\xB0\xE6\xBC\xB3\xC1\xA4\r\nALT+E"},
    {23, 32, 0, "\xBD\xBA\xC5\xA9\xB8\xB0\xBC\xA6\r\nALT+P"},
    {24, 110, 0, "\xBE\xC6\xC0\xCC\xC5\xDB \xB8\xF4"},
    {25, 116, 0, "\xB5\xB5\xBF\xF2\xB8\xBB\r\nALT+H"},
};
// Each row gives picture, command, style and tooltip, and the order of rows is the order on the
// bar. Separators carry command 12 and picture 0, but drawing and hit-testing go by their style
// and use neither. Command 37 is the one check button, so it alone follows the `checked` argument
// of Draw.
constexpr sToolbarButton kEditorButtons[] = {
    {0, 39, 0, "\xBB\xF5\xC1\xF6\xB5\xB5"},
    {1, 36, 0, "\xC1\xF6\xB5\xB5 \xBA\xD2\xB7\xAF\xBF\xC0\xB1\xE2"},
    {2, 35, 0, "\xC1\xF6\xB5\xB5 \xC0\xFA\xC0\xE5"},
    {0, 12, 1, nullptr},
    {3, 33, 0, "\xC5\xB8\xC0\xCF,\xBF\xC0\xBA\xEA\xC1\xA7\xC6\xAE \xC5\xF8"},
    {4, 34, 0, "\xC7\xEC\xB4\xF5\xC6\xED\xC1\xFD\xB1\xE2"},
    {5, 42, 0, "\xC1\xF6\xC7\xFC\xBE\xC8\xB3\xBB\xC5\xF8"},
    {0, 12, 1, nullptr},
    {6, 11, 0, "\xB9\xCC\xB4\xCF\xB8\xCA"},
    {7, 38, 0, "\xB9\xCC\xB4\xCF\xB8\xCA \xC0\xFA\xC0\xE5"},
    {8, 37, 2, "\xB8\xB6\xC0\xBB\xC1\xA4\xBA\xB8"},
    {0, 12, 1, nullptr},
    {9, 40, 0, "\xC3\xE6\xB5\xB9\xC1\xF6\xBF\xAA\xBA\xB8\xBF\xA9\xC1\xD6\xB1\xE2"},
    {10, 41, 0, "\xC3\xE6\xB5\xB9\xC1\xF6\xBF\xAA\xC0\xE7\xBC\xB3\xC1\xA4"},
    {11, 43, 0, "\xC0\xD3\xC0\xC7\xC3\xE6\xB5\xB9\xBC\xB3\xC1\xA4"},
    {12, 48, 0, "\xC0\xAF\xB4\xCF\xC5\xA9 \xB8\xF0\xB5\xCE \xBB\xE8\xC1\xA6"},
};

// The pictures, 8 by 8 and drawn twice the size: new, open, save, the tile and object tool, the
// header, the terrain guide, the minimap, its save, villages, show and reset the collision areas,
// the chosen bits, delete every unique; the client's table reuses them by index.
constexpr UI8 kPictures[CClientToolbar::kPictureCount][8] = {
    {0x7C, 0x46, 0x47, 0x41, 0x41, 0x41, 0x41, 0x7F}, {0x00, 0x70, 0x8F, 0x81, 0x81, 0x81, 0xFF, 0x00},
    {0xFF, 0x99, 0x99, 0x81, 0xBD, 0xBD, 0xBD, 0xFF}, {0x03, 0x07, 0x0E, 0x1C, 0x38, 0x70, 0xE0, 0xC0},
    {0x42, 0x42, 0x42, 0x7E, 0x42, 0x42, 0x42, 0x00}, {0x7E, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x00},
    {0xFF, 0x91, 0x91, 0xFF, 0x91, 0x91, 0xFF, 0x00}, {0xFF, 0x91, 0xFF, 0x18, 0x18, 0x7E, 0x3C, 0x18},
    {0x18, 0x3C, 0x7E, 0xFF, 0x42, 0x5A, 0x5A, 0x7E}, {0xFF, 0xC3, 0xA5, 0x99, 0x99, 0xA5, 0xC3, 0xFF},
    {0x3D, 0x43, 0x87, 0x81, 0x81, 0x81, 0x42, 0x3C}, {0xFF, 0x81, 0xBD, 0xA5, 0xA5, 0xBD, 0x81, 0xFF},
    {0x3C, 0xFF, 0x42, 0x5A, 0x5A, 0x5A, 0x42, 0x3C},
};
constexpr UI16 kBarColour = 0xC618;     // light grey (RGB565)
constexpr UI16 kLightEdge = 0xFFFF;
constexpr UI16 kDarkEdge = 0x8410;
constexpr UI16 kInkColour = 0x0000;
constexpr UI16 kPressedColour = 0xA514;
// Left free at both ends: ButtonLeft starts with it and Draw adds it again after the last button.
constexpr SI32 kBarMargin = 4;
// The popups' items with the editor's pictures.
constexpr SI32 kHomePageItems[] = {40026, 40027, 40028, 40029, 40032, 40051};
constexpr SI32 kPersonalShopItems[] = {40025};

// Cut to the surface once, then row by row: the bar is drawn every editor frame.
void FillRect(CSurface16& s, SI32 l, SI32 t, SI32 r, SI32 b, UI16 colour) {
    // Clipping comes before any pointer arithmetic, so a bar partly off the surface can't write
    // outside the pixels: a span from -5 to 15 becomes 0 to 15.
    l = std::max<SI32>(l, 0);
    t = std::max<SI32>(t, 0);
    r = std::min<SI32>(r, s.GetWidth());
    b = std::min<SI32>(b, s.GetHeight());
    UI16* pixels = s.GetPixels();
    // Only the width needs this check; with an empty height the row loop below doesn't run at all.
    if (!pixels || l >= r) return;
    // The pitch is halved because it counts bytes, while the pointer steps in 16-bit pixels.
    const SI32 pitch = s.GetPitch() / 2;
    for (SI32 y = t; y < b; ++y) std::fill_n(pixels + static_cast<ptrdiff_t>(y) * pitch + l, r - l, colour);
}

}  // namespace

// Adds up the widths of the entries before i, as separators are narrower than buttons. In the
// editor's table entry 4 follows three buttons and a separator: 4 + 3 * 20 + 8 = 72. Passing the
// button count gives the right end of the last entry, which Draw uses for the bar's width.
SI32 CClientToolbar::ButtonLeft(SI32 i) const {
    SI32 x = kBarMargin;
    for (SI32 k = 0; k < i; ++k) x += m_pButtons[k].siStyle == 1 ? kSeparatorWidth : kButtonSize;
    return x;
}

// Takes coordinates relative to the bar's own corner, so a caller that draws the bar elsewhere
// must subtract that position first. In the editor's table (75, 10) falls in the button from 72 to
// 91 and gives command 33, while x = 66 is over a separator and gives 0.
SI32 CClientToolbar::HitTest(SI32 x, SI32 y) const {
    // Centres the buttons in the bar: (28 - 20) / 2 = 4, so rows 4 to 23 respond. Draw uses the
    // same formula, and the two must change together.
    const SI32 top = (kBarHeight - kButtonSize) / 2;
    if (y < top || y >= top + kButtonSize) return 0;
    for (SI32 i = 0; i < m_siButtonCount; ++i) {
        if (m_pButtons[i].siStyle == 1) continue;
        const SI32 left = ButtonLeft(i);
        if (x >= left && x < left + kButtonSize) return m_pButtons[i].siCommand;
    }
    return 0;
}

void CClientToolbar::Draw(CSurface16& surface, SI32 left, SI32 top, SI32 pressed, bool checked) const {
    if (m_siButtonCount <= 0) return;
    // The editor's 13 buttons and 3 separators end at 4 + 260 + 24 = 288, which makes the bar 292
    // pixels wide.
    const SI32 width = ButtonLeft(m_siButtonCount) + kBarMargin;
    FillRect(surface, left, top, left + width, top + kBarHeight, kBarColour);
    const SI32 by = top + (kBarHeight - kButtonSize) / 2;
    for (SI32 i = 0; i < m_siButtonCount; ++i) {
        const sToolbarButton& b = m_pButtons[i];
        const SI32 bx = left + ButtonLeft(i);
        if (b.siStyle == 1) {
            // A dark line at offset 3 and a light one at offset 4 form a groove in the middle of
            // the 8 pixels.
            FillRect(surface, bx + kSeparatorWidth / 2 - 1, by, bx + kSeparatorWidth / 2, by + kButtonSize, kDarkEdge);
            FillRect(surface, bx + kSeparatorWidth / 2, by, bx + kSeparatorWidth / 2 + 1, by + kButtonSize, kLightEdge);
            continue;
        }
        // No table entry has command 0, so a `pressed` of 0 matches none.
        const bool down = b.siCommand == pressed || (b.siStyle == 2 && checked);
        FillRect(surface, bx, by, bx + kButtonSize, by + kButtonSize, down ? kPressedColour : kBarColour);
        // The top and left edges are light and the other two dark for a raised button, and the
        // colours swap when it is down. The bottom and right edges are drawn last and so own the
        // corners they share.
        FillRect(surface, bx, by, bx + kButtonSize, by + 1, down ? kDarkEdge : kLightEdge);
        FillRect(surface, bx, by, bx + 1, by + kButtonSize, down ? kDarkEdge : kLightEdge);
        FillRect(surface, bx, by + kButtonSize - 1, bx + kButtonSize, by + kButtonSize, down ? kLightEdge : kDarkEdge);
        FillRect(surface, bx + kButtonSize - 1, by, bx + kButtonSize, by + kButtonSize, down ? kLightEdge : kDarkEdge);
        // The client's table has picture numbers above 12, for which there is no bitmap; those
        // buttons get their face and edges only.
        if (b.siPicture < 0 || b.siPicture >= kPictureCount) continue;
        // The 16-pixel picture sits 2 pixels in from each side of the 20-pixel button. Shifted by
        // 1 when down, it ends at offset 18 and still leaves the edge at 19 uncovered.
        const SI32 px = bx + 2 + (down ? 1 : 0), py = by + 2 + (down ? 1 : 0);
        // Bit 0x80 is the leftmost column, and each set bit becomes a 2 by 2 block: bit 0x20 is
        // column 2 and fills px + 4 and px + 5.
        for (SI32 row = 0; row < 8; ++row)
            for (SI32 col = 0; col < 8; ++col)
                if (kPictures[b.siPicture][row] & (0x80 >> col))
                    FillRect(surface, px + 2 * col, py + 2 * row, px + 2 * col + 2, py + 2 * row + 2, kInkColour);
    }
}

// Both outputs are optional. For a command without a popup they are set to null and 0, so a caller
// never keeps old values. The lists have static storage and need no release.
SI32 CClientToolbar::GetDropDownMenu(SI32 command, const SI32** items, SI32* count) {
    const SI32* list = nullptr;
    SI32 n = 0, menu = 0;
    if (command == 26) {
        list = kHomePageItems;
        n = static_cast<SI32>(std::size(kHomePageItems));
        menu = 510;
    } else if (command == 107) {
        list = kPersonalShopItems;
        n = static_cast<SI32>(std::size(kPersonalShopItems));
        menu = 508;
    }
    if (items) *items = list;
    if (count) *count = n;
    return menu;
}

// The returned table has static storage, so a pointer to it or to one of its buttons stays valid
// for the whole run.
const sToolbarButton* GetToolbarButtons(bool mapEditor, SI32* count) {
    if (count) *count = mapEditor ? static_cast<SI32>(std::size(kEditorButtons)) : static_cast<SI32>(std::size(kClientButtons));
    return mapEditor ? kEditorButtons : kClientButtons;
}

bool CClientToolbar::Create(void* parent, void* instance, bool mapEditor) {
    SI32 count = 0;
    const sToolbarButton* buttons = GetToolbarButtons(mapEditor, &count);
    // Checked before any member is stored, so a refused table leaves the bar as it was. The limit
    // itself is refused too: 39 entries pass, 40 don't.
    if (count >= kMaxButtons) {
        platform::ShowError("vcvd111", "fd9ndf");
        return false;
    }
    m_pButtons = buttons;
    m_siButtonCount = count;
    m_bMapEditor = mapEditor;
    g_InfoWindow.Create(instance, parent);
    return true;
}

// Returns the first match and doesn't skip separators: id 12 gives the first separator, whose
// tooltip is null, so check the text before using it.
const sToolbarButton* CClientToolbar::GetButtonInfo(SI32 commandId) const {
    for (SI32 i = 0; i < m_siButtonCount; ++i)
        if (m_pButtons[i].siCommand == commandId) return &m_pButtons[i];
    return nullptr;
}
