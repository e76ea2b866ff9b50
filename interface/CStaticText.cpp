/*
 * Turns a text into a run-length image once and blits that image on each draw. SetText stores the
 * text and its format, then Render paints them into the control's surface with the current font
 * and colours and encodes the result; Refresh repeats that step for the stored text. The flag
 * m_bRendered links the two halves: Render sets it only at its end, and both drawing and GetText
 * depend on it.
 */
#include "interface/CStaticText.h"

#include <cstring>

#include "graphics/Surface16.h"
#include "interface/CDialogController.h"
#include "platform/CodePage.h"

CStaticText::CStaticText(CDialogController* parent) : CControllerObj(parent) { m_uiTextFormat = STATICTEXT_FORMAT; }

CStaticText::~CStaticText() = default;

void CStaticText::Create(SI16 id, const char* text, const char* imageFile, SI16 imageFrame, bool frameFlag,
                         SI16 pieces, SI16 x, SI16 y, SI16 width, SI16 height, SI16 surfaceWidth,
                         SI16 surfaceHeight) {
    CControllerObj::Create(id, CONTROLLER_KIND_STATICTEXT, imageFile, imageFrame, frameFlag, pieces, x, y, width,
                           height, surfaceWidth, surfaceHeight);
    SetText(text, static_cast<SI32>(m_uiTextFormat));
}

void CStaticText::SetText(const char* text, SI32 format, sTextExtent* extent) {
    if (!text) {
        m_bRendered = false;
        return;
    }
    // a text hidden by a null one shows again when it is set again
    if (m_bRendered && format != TEXTFORMAT_KEEP && static_cast<UI32>(format) == m_uiTextFormat &&
        std::strcmp(text, m_szText) == 0) {
        if (extent) *extent = m_clExtent;
        return;
    }
    // The check above compares the caller's whole text with this cut copy, so a text longer than
    // 511 bytes never matches and is rendered at each call.
    platform::CopyText(m_szText, sizeof m_szText, text);
    if (format != TEXTFORMAT_KEEP) m_uiTextFormat = static_cast<UI32>(format);
    Render(extent);
}

void CStaticText::SetTextRect(SI32 left, SI32 top, SI32 right, SI32 bottom) {
    m_rcText = {left, top, right, bottom};
    m_bCustomTextRect = true;
}

const char* CStaticText::GetText() { return m_bRendered ? m_szText : nullptr; }

void CStaticText::Refresh() { Render(nullptr); }

void CStaticText::Render(sTextExtent* extent) {
    // Cleared before the surface is looked up, so that without a surface the control draws no text
    // instead of using the image just freed.
    m_bRendered = false;
    m_clTextImage.Free();
    CSurface16* surface = GetSurfaceObj() ? GetSurfaceObj()->GetSurface() : nullptr;
    if (!surface) return;
    m_clTextImage.Allocate(m_siWidth, m_siHeight);
    surface->Fill(kInterfaceColorKey);
    {
        // Declared before the canvas, so it is destroyed after it: the canvas has this font
        // selected until the block ends.
        std::unique_ptr<platform::TextFont> font =
            MakeInterfaceFont(m_siFontHeight, m_siFontWidth, m_siFontWeight, m_szFontName);
        platform::TextCanvas canvas(InterfaceTextSurface(*surface));
        canvas.SelectFont(font.get());
        canvas.SetTextColor(m_uiTextColor);
        canvas.SetBkMode(platform::BK_TRANSPARENT);
        PaintBox(canvas, 0, 0, m_siWidth, m_siHeight);
        // Without a rectangle of its own the text keeps clear of the border: a control of 100 by
        // 20 lays it out in {1, 1, 98, 18}.
        platform::TextRect rect =
            m_bCustomTextRect ? m_rcText : platform::TextRect{1, 1, m_siWidth - 2, m_siHeight - 2};
        canvas.DrawText(m_szText, -1, &rect, m_uiTextFormat);
        if (extent) {
            platform::TextSize size;
            canvas.GetTextExtentPoint32(m_szText, -1, &size);
            m_clExtent = {size.cx, size.cy};
            *extent = m_clExtent;
        }
    }
    m_clTextImage.Encode(surface, m_siWidth, m_siHeight);
    m_bRendered = true;
}

void CStaticText::DrawTextImage(SI32 x, SI32 y) {
    if (!m_bRendered) return;
    if (m_siDrawMode == INTERFACE_DRAW_OPAQUE) m_clTextImage.Draw(x, y, m_siWidth, m_siHeight);
    else if (m_siDrawMode == INTERFACE_DRAW_ALPHA) m_clTextImage.DrawAlpha(x, y, m_siWidth, m_siHeight, m_siAlphaLevel);
}

// The sprite goes first so that the text lies over it. DrawImage takes the bare offset,
// DrawTextImage the final place.
void CStaticText::Draw(SI16 x, SI16 y, SI16) {
    DrawImage(x, y, true);
    DrawTextImage(m_siX + x, m_siY + y);
}
