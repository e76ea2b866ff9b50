/*
 * Renders a label once into a surface of its own and from then on only copies its pixels to the
 * target. Show looks the text up and either moves and restamps the label it finds or has Add build
 * one in a free slot. DrawAll compares each label's stamp with the main object's frame counter, so
 * a label that is no longer shown frees its slot without a call from outside.
 */
#include "graphics/HoverText.h"

#include <algorithm>
#include <cstring>

#include "NLib/cltCommonLogic.h"
#include "graphics/EncBuffer.h"
#include "graphics/FontCache.h"
#include "graphics/GlobalImages.h"
#include "graphics/SurfaceText.h"
#include "platform/CodePage.h"
#include "platform/Random.h"

namespace {

// Without a main object the frame is 0 for stamps and checks alike, so no label grows old then.
UI32 CurrentFrame() { return pclClient ? pclClient->uiFrame : 0; }

}  // namespace

CHoverText::CHoverText(const char* text, SI32 x, SI32 y, UI32 frame, const CSprFile* panel, CGraphics& graphics)
    : m_x(x), m_y(y), m_frame(frame) {
    platform::CopyText(m_text, sizeof m_text, text ? text : "");
    if (graphics.Device().CreateOffScreen(m_surface, HOVERTEXT_SURFACE_WIDTH, HOVERTEXT_SURFACE_HEIGHT, true,
                                          ENCBUFFER_KEY) != 1) {
        // Width and height stay 0 here; DrawAll skips a label without a surface, but it keeps its
        // slot until it ages out or leaves the area.
        m_surface.reset();
        return;
    }
    m_surface->Fill(ENCBUFFER_KEY);

    const bool tahoma = pclClient && pclClient->IsWhereServiceArea(ConstServiceArea_English | ConstServiceArea_QZTChina |
                                                                   ConstServiceArea_Europe);
    platform::TextCanvas canvas(TextSurfaceOf(*m_surface, graphics));
    canvas.SelectFont(g_FontCache.GetFont(13, tahoma ? platform::kTextFaceTahoma : platform::kTextFaceGulim));
    platform::TextSize size;
    canvas.GetTextExtentPoint32(m_text, -1, &size);
    // Rounded up to whole tiles: a text 40 wide and 13 high needs 3 columns and 1 row. With the
    // border tiles the label becomes 80 x 48.
    const SI32 columns = (size.cx + HOVERTEXT_TILE - 1) / HOVERTEXT_TILE;
    const SI32 rows = (size.cy + HOVERTEXT_TILE - 1) / HOVERTEXT_TILE;

    {
        // The scope ends with this block, before the text is drawn over the tiles.
        CSurfaceDrawScope scope(graphics, m_surface.get());
        const SI32 lastColumn = columns + 1, lastRow = rows + 1;
        for (SI32 r = 0; r <= lastRow; ++r) {
            for (SI32 c = 0; c <= lastColumn; ++c) {
                SI32 frameNo;
                // Corners are frames 0 to 3. The top edge picks 10 or 11 and the bottom edge 30 or
                // 31 at random, and the rows between use 20, 21 and 22.
                if (r == 0) frameNo = c == 0 ? 0 : c == lastColumn ? 1 : 10 + platform::GameRand() % 2;
                else if (r == lastRow) frameNo = c == 0 ? 2 : c == lastColumn ? 3 : 30 + platform::GameRand() % 2;
                else frameNo = c == 0 ? 20 : c == lastColumn ? 22 : 21;
                if (panel) graphics.PutSpr(panel, c * HOVERTEXT_TILE, r * HOVERTEXT_TILE, frameNo, false);
            }
        }
    }
    m_width = (columns + 2) * HOVERTEXT_TILE;
    m_height = (rows + 2) * HOVERTEXT_TILE;
    // A text larger than the surface gets its panel but no letters.
    if (size.cx <= HOVERTEXT_SURFACE_WIDTH && size.cy <= HOVERTEXT_SURFACE_HEIGHT) {
        canvas.SetTextColor(platform::TextRGB(10, 10, 10));
        canvas.SetBkMode(platform::BK_TRANSPARENT);
        platform::TextRect rect{0, 0, m_width, m_height};
        canvas.DrawText(m_text, -1, &rect, platform::DT_CENTER | platform::DT_VCENTER | platform::DT_SINGLELINE);
    }
}

CHoverTextList::CHoverTextList(CGlobalImage* images, CGraphics& graphics) : m_images(images), m_graphics(graphics) {}

CHoverTextList::~CHoverTextList() = default;

SI32 CHoverTextList::Find(const char* text) const {
    if (!text) return -1;
    for (SI32 i = 0; i < HOVERTEXT_SLOTS; ++i)
        if (m_labels[i] && std::strcmp(m_labels[i]->GetText(), text) == 0) return i;
    return -1;
}

SI32 CHoverTextList::Add(const char* text, SI32 x, SI32 y) {
    for (auto& label : m_labels) {
        if (label) continue;
        const CSprFile* panel = m_images ? m_images->GetImage(HOVERTEXT_PANEL_IMAGE) : nullptr;
        label = std::make_unique<CHoverText>(text, x + HOVERTEXT_OFFSET_X, y + HOVERTEXT_OFFSET_Y, CurrentFrame(),
                                             panel, m_graphics);
        return 1;
    }
    return 0;
}

void CHoverTextList::Refresh(SI32 slot, SI32 x, SI32 y) {
    if (slot < 0 || slot >= HOVERTEXT_SLOTS || !m_labels[slot]) return;
    m_labels[slot]->Refresh(x + HOVERTEXT_OFFSET_X, y + HOVERTEXT_OFFSET_Y, CurrentFrame());
}

void CHoverTextList::Show(const char* text, SI32 x, SI32 y) {
    const SI32 slot = Find(text);
    if (slot >= 0) Refresh(slot, x, y);
    else Add(text, x, y);
}

void CHoverTextList::DrawAll(CSurface16* target) {
    const SI32 w = m_graphics.GetScreenWidth(), h = m_graphics.GetScreenHeight();
    const UI32 now = CurrentFrame();
    for (auto& label : m_labels) {
        if (!label) continue;
        const CHoverText& l = *label;
        // At least a part of the label must reach into the area 80 pixels in from the sides and 40
        // from top and bottom.
        const bool inside = l.GetX() <= w - 80 && l.GetY() <= h - 40 && l.GetX() + l.GetWidth() >= 80 &&
                            l.GetY() + l.GetHeight() >= 40;
        // The unsigned difference stays right when the counter wraps. A label stamped at frame 100
        // is still drawn at 102 and freed at 103.
        if (!inside || now - l.GetFrame() > HOVERTEXT_MAX_AGE) {
            label.reset();
            continue;
        }
        const CSurface16* s = l.GetSurface();
        if (!target || !s) continue;
        // The outer max wins, so a label wider than the screen starts at 0.
        const SI32 x = std::max(0, std::min(l.GetX(), w - l.GetWidth() - 1));
        const SI32 y = std::max(0, std::min(l.GetY(), h - l.GetHeight() - 1));
        const UI16 key = s->GetColorKey();
        // The border can make the label larger than its surface: a text 390 wide gives 27 tiles,
        // 432 pixels, of which 400 exist.
        const SI32 width = std::min(l.GetWidth(), s->GetWidth()), height = std::min(l.GetHeight(), s->GetHeight());
        for (SI32 row = 0; row < height; ++row)
            for (SI32 col = 0; col < width; ++col) {
                const UI16 p = s->GetPixel(col, row);
                if (p != key) target->SetPixel(x + col, y + row, p);
            }
    }
}

void CHoverTextList::DestroyAll() {
    for (auto& label : m_labels) label.reset();
}
