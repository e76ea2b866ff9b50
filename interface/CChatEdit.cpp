/*
 * Keeps chat records, breaks them into rows by pixel width and shows the newest at the bottom
 * beside a scroll bar. Adding a record, filtering or resizing updates the row counts and the bar's
 * range, and Refresh merely marks the text as stale. The next Draw then paints the visible records
 * on the control's surface and encodes the result into a text image, which is what later frames
 * put on the screen. Rendering can change a row count to -1, so code that sums rows first runs a
 * pending render.
 */
#include "interface/CChatEdit.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/ServiceArea.h"
#include "NLib/cltCommonLogic.h"
#include "common/records/cltEmoticonInfo.h"
#include "common/records/cltItem.h"
#include "graphics/CGraphics.h"
#include "graphics/Surface16.h"
#include "graphics/SurfaceText.h"
#include "interface/CDialogController.h"
#include "interface/CToolTip.h"
#include "interface/InterfaceScreen.h"
#include "platform/CodePage.h"
#include "platform/TextCanvas.h"
#include "platform/UiMsg.h"

using namespace platform;

namespace {

constexpr SI32 kBarInset = 19;  // the default bar's left edge from the view's right edge

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

SI32 Width(TextCanvas& canvas, const char* text, SI32 length) {
    TextSize size;
    if (!canvas.GetTextExtentPoint32(text, length, &size)) {
        TextTagTrace("Error 4\n");
        return 0;
    }
    return size.cx;
}

}  // namespace

CChatEdit::CChatEdit(CDialogController* parent)
    : CControllerObj(parent), m_pScrollBar(std::make_unique<CScrollBar>(parent)) {
    m_Emoticons.reserve(200);
}

CChatEdit::~CChatEdit() { Clear(); }

void CChatEdit::Create(SI16 id, const char*, const char* imageFile, SI16 imageFrame, bool frameFlag, SI16 pieces,
                       SI16 x, SI16 y, SI16 width, SI16 height, SI16 surfaceWidth, SI16 surfaceHeight,
                       SI16 lineHeight, bool autoScroll, SI16 leftMargin, SI16 topMargin, SI16 barWidth,
                       SI16 secondBarWidth, SI16 arrowWidth, SI16 arrowHeight) {
    m_siLineHeight = lineHeight;
    m_siLeftMargin = leftMargin;
    m_bAutoScroll = autoScroll;
    m_siTextWidth = static_cast<SI16>(width - leftMargin - kChatEditBarWidth);
    m_siTopMargin = topMargin;
    CControllerObj::Create(id, CONTROLLER_KIND_CHATEDIT, imageFile, imageFrame, frameFlag, pieces, x, y, width, height,
                           surfaceWidth, surfaceHeight);
    SI16 barX = static_cast<SI16>(x + width - kBarInset);
    SI16 barW = kChatEditBarWidth;
    if (barWidth != -1 || secondBarWidth != -1) {
        barW = barWidth;
        // For x 10, width 300 and a bar of 12 this gives 297, which leaves one pixel at the right
        // edge; the default bar would start at 291.
        barX = static_cast<SI16>(x + width - barWidth - 1);
        m_pScrollBar->m_uiArrowWidth = static_cast<UI16>(arrowWidth);
        m_pScrollBar->m_uiArrowHeight = static_cast<UI16>(arrowHeight);
    }
    const SI16 barH = static_cast<SI16>(height - 2 * topMargin);
    m_pScrollBar->Create(1, this, nullptr, 0, barX, static_cast<SI16>(y + topMargin), barW, barH, barW, barH,
                         lineHeight, false);
    m_pEmoticonSpr = InterfaceGlobalImage(kChatEditEmoticonImage);
}

bool CChatEdit::IsShownRecord(const sChatEditData& record) const {
    return m_siLineKindFilter <= 0 || record.key == m_siLineKindFilter;
}

SI32 CChatEdit::TotalRows() const {
    SI32 total = 0;
    for (const sChatEditData& r : m_Lines)
        if (r.siLineCount > 0 && IsShownRecord(r)) total += r.siLineCount;
    // Records counted as -1 add nothing. The cap is there because the bar takes its range as SI16,
    // and a larger sum would not survive the cast in the callers.
    return std::min<SI32>(total, INT16_MAX);
}

SI32 CChatEdit::DisplayText(const sChatEditData& record, char (&out)[kChatEditDisplaySize]) {
    const int nameLength = static_cast<int>(strnlen(record.szName, sizeof record.szName));
    const int textLength = static_cast<int>(strnlen(record.szText, sizeof record.szText));
    const int n = std::snprintf(out, sizeof out, "[%.*s] : %.*s", nameLength, record.szName, textLength,
                                record.szText);
    // snprintf returns the length it wanted, which can exceed the buffer; the clamp turns that
    // into the bytes really stored and an error into 0. Bob saying hi gives [Bob] : hi and 10.
    return std::clamp<SI32>(n, 0, static_cast<SI32>(sizeof out) - 1);
}

std::unique_ptr<TextFont> CChatEdit::MakeFont() const {
    return MakeInterfaceFont(m_siFontHeight, m_siFontWidth, m_siFontWeight, m_szFontName);
}

void CChatEdit::AddLine(sChatEditData* record) {
    if (!record) return;
    // Must come before the new record and the sum: a pending render may still mark an overlong
    // record as -1, and the range would otherwise include its rows.
    RenderBeforeCounting();
    if (m_Lines.size() > m_uiMaxLines) m_Lines.pop_front();
    if (CSurface16* surface = GetSurfaceObj() ? GetSurfaceObj()->GetSurface() : nullptr) {
        std::unique_ptr<TextFont> font = MakeFont();
        TextCanvas canvas(InterfaceTextSurface(*surface));
        canvas.SelectFont(font.get());
        // The count is written into the caller's record before the copy is kept. Without a surface
        // nothing can be measured and the count the caller passed stays.
        record->siLineCount = CountRows(canvas, *record);
    }
    m_Lines.push_back(*record);
    sChatEditData& kept = m_Lines.back();
    kept.szName[sizeof kept.szName - 1] = '\0';
    kept.szText[sizeof kept.szText - 1] = '\0';

    const SI32 total = TotalRows();
    m_pScrollBar->SetRange(0, static_cast<SI16>(total));
    const SI32 page = m_pScrollBar->GetPage();
    if (page < total) {
        if (!m_bShow) return;
        m_pScrollBar->Show(true);
        // the bar renders its owner when it moves
        if (m_bAutoScroll) m_pScrollBar->SetPos(total - page);
        else Refresh();
    } else if (m_bShow) {
        Refresh();
    }
}

void CChatEdit::Clear() {
    m_bRenderAsked = false;
    m_clTextImage.Free();
    m_Lines.clear();
    m_pScrollBar->Show(false);
    m_pScrollBar->SetRange(0, 0);
}

void CChatEdit::Show(bool show) {
    CControllerObj::Show(show);
    // Hiding takes the bar along. Showing does not bring it back here; AddLine or UpdateScrollBar
    // decides that from the row total.
    if (!show) m_pScrollBar->Show(false);
}

void CChatEdit::UpdateScrollBar() {
    RenderBeforeCounting();
    const SI32 total = TotalRows();
    const SI16 barW = m_pScrollBar->m_siWidth;
    m_pScrollBar->SetRect(static_cast<SI16>(m_siX + m_siWidth - barW - 1), static_cast<SI16>(m_siY + m_siTopMargin),
                          barW, static_cast<SI16>(m_siHeight - 2 * m_siTopMargin));
    m_pScrollBar->SetRange(0, static_cast<SI16>(total));
    m_pScrollBar->Show(false);
    const SI32 page = m_pScrollBar->GetPage();
    if (page < total) m_pScrollBar->Show(true);
    if (m_bShow && m_bAutoScroll) m_pScrollBar->SetPos(total - page);
}

void CChatEdit::SetLineKindFilter(SI32 kind) {
    RenderBeforeCounting();
    m_siLineKindFilter = kind;
    UpdateScrollBar();
}

void CChatEdit::Relayout() {
    RenderBeforeCounting();
    m_siTextWidth = static_cast<SI16>(m_siWidth - m_siLeftMargin - kChatEditBarWidth);
    if (CSurface16* surface = GetSurfaceObj() ? GetSurfaceObj()->GetSurface() : nullptr) {
        std::unique_ptr<TextFont> font = MakeFont();
        TextCanvas canvas(InterfaceTextSurface(*surface));
        canvas.SelectFont(font.get());
        // Every record is counted afresh, including those marked -1, because a wider view or
        // smaller font may bring them back within the row limit.
        for (sChatEditData& r : m_Lines) r.siLineCount = CountRows(canvas, r);
    }
    UpdateScrollBar();
    Refresh();
}

// ---- Breaking into rows ----

SI16 CChatEdit::CountRows(TextCanvas& canvas, const sChatEditData& record) const {
    char display[kChatEditDisplaySize];
    const SI32 length = DisplayText(record, display);
    SI32 ends[kChatEditMaxEnds];
    return static_cast<SI16>(BreakLines(canvas, display, length, ends));
}

bool CChatEdit::IsWiderThanText(TextCanvas& canvas, const char* text, SI32 length) const {
    if (!text || length <= 0 || !*text) {
        TextTagTrace("3\n");
        return false;
    }
    TextSize size;
    if (!canvas.GetTextExtentPoint32(text, length, &size)) {
        TextTagTrace("2\n");
        return false;
    }
    return size.cx >= m_siTextWidth;
}

SI32 CChatEdit::BreakLines(TextCanvas& canvas, const char* text, SI32 length, SI32* ends) const {
    if (!text || length < 1) {
        TextTagTrace("Error 6\n");
        return -1;
    }
    // A text that fits returns 1 without writing ends, so callers must not read the array for it.
    // CR LF is also not looked at in that case.
    if (!IsWiderThanText(canvas, text, length)) return 1;
    // ends[k] is the index of the last byte of row k. With a width of 100 and 25 characters of 10
    // pixels, nine fit in a row since the tenth would reach 100, so the ends are 8, 17 and 24 and
    // 3 is returned.
    SI32 rows = 0;
    // false once a 65th row would begin: the text then counts 64
    auto end = [&](SI32 at) {
        if (rows >= kChatEditMaxEnds) return false;
        ends[rows++] = at;
        return true;
    };
    SI32 run = 0;
    for (SI32 i = 0; i < length; ++i) {
        if (text[i] == '\r' && i + 1 < length && text[i + 1] == '\n') {
            if (!end(i + 1)) return kChatEditMaxEnds;
            ++i;
            run = 0;
            continue;
        }
        const SI32 bytes = TextCharBytes(text, i, length);
        const SI32 w = Width(canvas, text + i, bytes);
        if (run + w < m_siTextWidth) {
            run += w;
        } else {
            if (!end(i - 1)) return kChatEditMaxEnds;
            run = w;
        }
        // The loop adds the last 1, so a double-byte character is stepped over whole and never
        // split between rows.
        i += bytes - 1;
    }
    if (run > 0 && !end(length - 1)) return kChatEditMaxEnds;
    return rows;
}

// ---- Rendering ----

SI32 CChatEdit::DrawPrefix(TextCanvas& canvas, SI32 x, SI32 y, const sChatEditData& record) {
    if (!record.szName[0]) return 0;
    char prefix[kChatEditPrefixSize];
    const int nameLength = static_cast<int>(strnlen(record.szName, sizeof record.szName));
    std::snprintf(prefix, sizeof prefix, "[%.*s] : ", nameLength, record.szName);
    canvas.SetTextColor(GetColorOfKind(record.siNameColor));
    canvas.TextOut(x, y, prefix, -1);
    return Width(canvas, prefix, static_cast<SI32>(std::strlen(prefix)));
}

bool CChatEdit::DrawRowText(TextCanvas& canvas, SI32 x, SI32 y, const sChatEditData& record) {
    canvas.SetTextColor(GetColorOfKind(record.siTextColor));
    const char* text = record.szText;
    const SI32 length = static_cast<SI32>(strnlen(text, sizeof record.szText));
    const cltEmoticonInfo* table = pclClient ? MainManager<cltEmoticonInfo>() : nullptr;
    const bool china = pclClient && pclClient->IsWhereServiceArea(ConstServiceArea_China);
    if (!china || !table || !m_pEmoticonSpr) {
        canvas.TextOut(x, y, text, length);
        return false;
    }
    // Collects plain text until an emoticon code or the end. For hi~012yo with 012 in the table,
    // hi is drawn at x, the picture follows right after it, and yo starts past the picture.
    char piece[kChatEditTextSize];
    SI32 pieceLength = 0;
    bool placed = false;
    SI32 i = 0;
    while (i < length) {
        if (text[i] == '~' && i + 1 < length && IsDigit(text[i + 1])) {
            // A code cut short by the end of the text is padded with zero bytes, so no byte past
            // the text enters the compare.
            const char code[3] = {text[i + 1], i + 2 < length ? text[i + 2] : '\0',
                                  i + 3 < length ? text[i + 3] : '\0'};
            SI32 frame = -1;
            for (SI16 k = 0; k < MAX_EMOTICON_NUMBER && frame < 0; ++k) {
                const char* entry = table->GetEntry(k);
                if (entry && std::memcmp(entry, code, sizeof code) == 0) frame = k;
            }
            if (frame >= 0) {
                const SI32 at = x + Width(canvas, piece, pieceLength);
                const SI32 spriteHeight = m_pEmoticonSpr->GetYSize();
                // a taller picture ends on the row's bottom
                const SI32 top = spriteHeight > m_siLineHeight ? y + m_siLineHeight - spriteHeight : y;
                // Queued, not drawn: the text canvas still holds the surface, and RenderIfAsked
                // puts the pictures on once it is gone.
                m_Emoticons.push_back({static_cast<SI16>(at), static_cast<SI16>(top), frame});
                canvas.TextOut(x, y, piece, pieceLength);
                x = at + m_pEmoticonSpr->GetXSize();
                pieceLength = 0;
                placed = true;
                i = std::min(i + 4, length);
                continue;
            }
        }
        // a double-byte character moves whole, so its trail byte is never taken for a '~'
        const SI32 bytes = TextCharBytes(text, i, length);
        std::memcpy(piece + pieceLength, text + i, static_cast<size_t>(bytes));
        pieceLength += bytes;
        i += bytes;
    }
    canvas.TextOut(x, y, piece, pieceLength);
    return placed;
}

bool CChatEdit::DrawRecordRow(TextCanvas& canvas, SI32 x, SI32 y, const sChatEditData& record) {
    const SI32 prefix = DrawPrefix(canvas, x, y, record);
    return DrawRowText(canvas, x + prefix, y, record);
}

void CChatEdit::DrawRecordRows(TextCanvas& canvas, SI32 x, SI32 y, sChatEditData& record) {
    char display[kChatEditDisplaySize];
    const SI32 length = DisplayText(record, display);
    SI32 ends[kChatEditMaxEnds];
    const SI32 rows = BreakLines(canvas, display, length, ends);
    record.siLineCount = static_cast<SI16>(rows);
    if (rows == 1) {
        DrawRowText(canvas, x, y, record);
        return;
    }
    if (rows < 2 || rows > kChatEditMaxRows) {
        // Beyond the row limit the record is not drawn, and from now on it is left out of the row
        // total and of later renders until Relayout counts it again.
        record.siLineCount = -1;
        return;
    }
    const SI32 bottom = m_siSurfaceHeight - m_siTopMargin;
    // For Bob the text starts at index 8; a first row ending at 20 then holds 20 - 8 + 1 = 13
    // bytes of text. A name that fills the row leaves a count of 0 or less, and no text is drawn
    // beside it.
    const SI32 textStart = static_cast<SI32>(strnlen(record.szName, sizeof record.szName)) + 5;  // "[" "] : "
    if (y + m_siLineHeight < bottom) {
        const SI32 prefix = DrawPrefix(canvas, x, y, record);
        canvas.SetTextColor(GetColorOfKind(record.siTextColor));
        const SI32 count = ends[0] - textStart + 1;
        if (count > 0) canvas.TextOut(x + prefix, y, display + textStart, count);
    }
    canvas.SetTextColor(GetColorOfKind(record.siTextColor));
    for (SI32 k = 1; k < rows; ++k) {
        y += m_siLineHeight;
        if (y + m_siLineHeight > bottom) break;
        const SI32 start = ends[k - 1] + 1;
        const SI32 count = ends[k] - start + 1;
        if (count <= 0 || count > static_cast<SI32>(sizeof record.szText)) continue;
        canvas.TextOut(x, y, display + start, count);
    }
}

void CChatEdit::Refresh() {
    // Sets a mark and nothing more; several changes between two frames cost one render. A hidden
    // or disabled view asks for none.
    if (m_bShow && m_bEnable) m_bRenderAsked = true;
}

void CChatEdit::RenderBeforeCounting() {
    if (!m_bRenderAsked) return;
    // A count above kChatEditMaxRows is what a render turns into -1; without such a record the
    // render can wait for Draw.
    for (const sChatEditData& r : m_Lines) {
        if (r.siLineCount > kChatEditMaxRows) {
            RenderIfAsked();
            return;
        }
    }
}

void CChatEdit::RenderIfAsked() {
    if (!m_bRenderAsked) return;
    m_bRenderAsked = false;
    m_clTextImage.Free();
    CSurface16* surface = GetSurfaceObj() ? GetSurfaceObj()->GetSurface() : nullptr;
    if (!surface) return;
    m_clTextImage.Allocate(m_siSurfaceWidth, m_siSurfaceHeight);
    surface->Fill(kInterfaceColorKey);
    {
        // The font is declared before the canvas so that it outlives it; the block closes both
        // before g_Graphics and Encode use the surface.
        std::unique_ptr<TextFont> font = MakeFont();
        TextCanvas canvas(InterfaceTextSurface(*surface));
        canvas.SelectFont(font.get());
        canvas.SetTextColor(m_uiTextColor);
        canvas.SetBkMode(BK_TRANSPARENT);
        PaintBox(canvas, 0, 0, m_siSurfaceWidth, m_siSurfaceHeight);

        // scrolled up by n, the n newest records stay below the view, whatever their rows
        SI32 skip = m_pScrollBar->m_siMax - m_pScrollBar->GetPage() - m_pScrollBar->GetPos();
        // For a surface of 200, a top margin of 4 and rows of 16 the newest row starts at 172, and
        // the loop works upwards from there.
        SI32 y = m_siSurfaceHeight + m_siTopMargin - 2 * m_siLineHeight;
        const SI32 x = m_siLeftMargin;
        for (auto it = m_Lines.rbegin(); it != m_Lines.rend(); ++it) {
            sChatEditData& record = *it;
            if (!IsShownRecord(record)) continue;
            if (record.siLineCount < 1) {
                if (record.siLineCount == -1) TextTagTrace("pChatEditData->siLineCount == -1\n");
                continue;
            }
            if (skip > 0) {
                --skip;
                continue;
            }
            if (y < m_siTopMargin) break;
            if (record.siLineCount == 1) {
                const bool emoticon = DrawRecordRow(canvas, x, y, record);
                // A row with a picture moves the next one up by the picture's height less 2
                // instead of the row height, making room for a tall picture.
                y -= emoticon ? m_pEmoticonSpr->GetYSize() - 2 : m_siLineHeight;
            } else {
                // Three rows of 16 with the last at 172 start at 140, and the next record goes to
                // 124. If DrawRecordRows rejects the record, its space stays blank in this render.
                const SI32 top = y - (record.siLineCount - 1) * m_siLineHeight;
                DrawRecordRows(canvas, x, top, record);
                y = top - m_siLineHeight;
            }
        }
    }
    if (!m_Emoticons.empty()) {
        // Points g_Graphics at the text surface for this block; it has to happen before Encode, or
        // the pictures would be missing from the image.
        CSurfaceDrawScope scope(g_Graphics, surface);
        for (const sChatEmoticonPlace& e : m_Emoticons) g_Graphics.PutSpr(m_pEmoticonSpr, e.x, e.y, e.frame, false);
        m_Emoticons.clear();
    }
    m_clTextImage.Encode(surface, m_siSurfaceWidth, m_siSurfaceHeight);
}

// ---- Drawing and input ----

void CChatEdit::Draw(SI16 ox, SI16 oy, SI16) {
    RenderIfAsked();
    const SI32 x = m_siX + ox, y = m_siY + oy;
    if (const CSprFile* spr = GetInterfaceSpr(m_pParent, m_szImageFile)) {
        if (m_bFrameFlag)
            DrawFrameRect(spr, m_siDrawMode, m_siImageFrame, m_siAlphaLevel, static_cast<SI16>(x),
                          static_cast<SI16>(y), m_siSurfaceWidth, m_siSurfaceHeight, 9, true);
        else if (m_siDrawMode != INTERFACE_DRAW_OPAQUE)
            g_Graphics.PutSprAlpha(spr, x, y, m_siAlphaLevel, m_siImageFrame, false);
        else
            g_Graphics.PutSpr(spr, x, y, m_siImageFrame, false);
    }
    if (m_bShow) m_clTextImage.Draw(x, y, m_siSurfaceWidth, m_siSurfaceHeight);
    if (m_pScrollBar->IsShown()) m_pScrollBar->Draw(ox, oy, 0);
}

bool CChatEdit::MouseProc(UI32 message, SI16 x, SI16 y, uintptr_t* wParam, intptr_t* lParam) {
    if (!IsUsable()) return false;
    if (m_pScrollBar->OwnerMouseProc(message, x, y, wParam, lParam)) return true;
    if (message != WM_MOUSEWHEEL || !IsInside(x, y)) return false;
    // One notch up is 120 and scrolls by -1, towards older rows. A movement smaller than a notch
    // divides to 0 but is still consumed.
    m_pScrollBar->ScrollBy(-((wParam ? WheelDelta(*wParam) : 0) / WHEEL_DELTA));
    return true;
}
