/*
 * Holds editable text in one byte buffer, cuts it into lines that fit the box, and renders the
 * visible lines into an image that Draw puts on screen under the selection, caret and scroll bar.
 * Key, character and mouse handlers turn input into InsertText, DeleteText or caret and selection
 * moves. Both edit methods end in RelayoutFrom, which rebuilds the line list from just before the
 * edit, updates the bar, renders a shown box again and then recomputes the caret's place.
 * Positions are byte offsets into the buffer, and a line's end offset is inclusive. Selection
 * coordinates are cached, so code that moves a selection end must refresh them as well.
 */
#include "interface/CEditBox.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "NLib/ServiceArea.h"
#include "NLib/cltCommonLogic.h"
#include "common/records/cltItem.h"
#include "graphics/CGraphics.h"
#include "graphics/Surface16.h"
#include "graphics/SurfaceText.h"
#include "interface/CDialogController.h"
#include "interface/CScrollBar.h"
#include "interface/CToolTip.h"
#include "interface/InterfaceScreen.h"
#include "platform/Clipboard.h"
#include "platform/CodePage.h"
#include "platform/InputMethod.h"
#include "platform/UiMsg.h"

using namespace platform;

// The box's own bar: drawn by the box only (and only while the box asks for it), never by the
// dialog's pass over its controls.
class CEditBoxScrollBar final : public CScrollBar {
public:
    using CScrollBar::CScrollBar;
    void Draw(SI16 x, SI16 y, SI16 spare) override {
        if (m_bOwnerDraws) CScrollBar::Draw(x, y, spare);
    }
    // Raised by CEditBox::Draw just around its own call and lowered right after, so a draw from
    // elsewhere in between paints nothing.
    bool m_bOwnerDraws = false;
};

namespace {

constexpr SI32 kToolTipSize = 260;

bool IsSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The digit must be '0' to '4', because it indexes the table directly; WalkTags checks that first.
// '2' gives 700.
SI32 TagWeight(char digit) {
    static constexpr SI32 kWeights[] = {400, 600, 700, 800, 900};
    return kWeights[digit - '0'];
}

// The box's font selected into a canvas over its surface, with the weight fonts its tags ask for.
class EditCanvas {
public:
    EditCanvas(const CControllerObj& box, CSurface16& surface)
        : m_box(box),
          m_canvas(InterfaceTextSurface(surface)),
          m_font(MakeInterfaceFont(box.m_siFontHeight, box.m_siFontWidth, box.m_siFontWeight, box.m_szFontName)) {
        m_canvas.SelectFont(m_font.get());
    }
    TextCanvas& Canvas() { return m_canvas; }
    // An empty or negative span measures 0 without asking the canvas, so callers may pass the
    // difference of two offsets unchecked.
    SI32 Width(const char* text, SI32 bytes) {
        if (bytes <= 0) return 0;
        TextSize size;
        m_canvas.GetTextExtentPoint32(text, bytes, &size);
        return size.cx;
    }
    // The parts of [from, to) outside tags, each with the font and colour the tags before it chose;
    // a tag is read whole even where it passes `to`.
    template <class Part>
    void WalkTags(const char* text, SI32 length, SI32 from, SI32 to, Part part) {
        // Reads past the text give a zero byte, so a tag cut off by the end of the text fails the
        // checks below instead of reading beyond the buffer.
        auto at = [&](SI32 i) { return i < length ? text[i] : '\0'; };
        SI32 runStart = from;
        SI32 i = from;
        while (i < to) {
            if (text[i] != '<') {
                ++i;
                continue;
            }
            // Text gathered before the tag is handed over first, while the canvas still has the
            // font and colour that apply to it.
            if (i > runStart) part(runStart, i);
            const char kind = at(i + 1);
            // Tags are skipped by fixed length, not by looking for '>': four bytes for <B2>, </B>
            // or </C>, five for a colour tag such as <C05>.
            SI32 skip = 4;
            if (kind == 'C' && IsDigit(at(i + 2)) && IsDigit(at(i + 3))) {
                // The two digits form a decimal colour number: <C12> asks for 1 * 10 + 2 = 12.
                m_canvas.SetTextColor(GetColorOfKind((at(i + 2) - '0') * 10 + (at(i + 3) - '0')));
                skip = 5;
            } else if (kind == 'B') {
                const char digit = at(i + 2);
                if (digit >= '0' && digit <= '4') {
                    // a weight tag while another is open replaces it
                    m_tagFont = MakeInterfaceFont(m_box.m_siFontHeight, m_box.m_siFontWidth, TagWeight(digit),
                                                  m_box.m_szFontName);
                    m_canvas.SelectFont(m_tagFont.get());
                } else {
                    TextTagTrace("Edit : No Parameter Error1\r\n");
                }
            } else if (kind == '/') {
                const char what = at(i + 2);
                if (what == 'C') {
                    m_canvas.SetTextColor(GetColorOfKind(1));
                } else if (what == 'B') {
                    m_canvas.SelectFont(m_font.get());
                } else {
                    TextTagTrace("Edit : No Command Error2\r\n");
                }
            } else {
                TextTagTrace("Edit : No Command Error1\r\n");
                // An unknown tag loses just its '<'; the bytes after it are passed on as ordinary
                // text.
                skip = 1;
            }
            i = std::min(i + skip, length);
            runStart = i;
        }
        // When a tag ran past `to`, runStart lies beyond it and there is no last part.
        if (to > runStart) part(runStart, to);
    }
    // Back to the box's own font (the tag font stays alive while the canvas may still hold it).
    void ResetFont() { m_canvas.SelectFont(m_font.get()); }

private:
    const CControllerObj& m_box;
    TextCanvas m_canvas;
    std::unique_ptr<TextFont> m_font;
    std::unique_ptr<TextFont> m_tagFont;
};

// Null while the control has no surface object; the measuring and rendering methods test for that
// and give up early.
CSurface16* SurfaceOf(const CControllerObj& c) { return c.GetSurfaceObj() ? c.GetSurfaceObj()->GetSurface() : nullptr; }

}  // namespace

CEditBox::CEditBox(CDialogController* parent)
    : CControllerObj(parent), m_pScrollBar(std::make_unique<CEditBoxScrollBar>(parent)) {
    m_uiTextFormat = EDITBOX_FORMAT;
    CopyText(m_szSelectFile, sizeof m_szSelectFile, kEditBoxSelectFile);
}

// Defined here because the bar's class is complete only in this source file, and deleting the bar
// needs the complete type.
CEditBox::~CEditBox() = default;

CScrollBar* CEditBox::GetScrollBar() const { return m_pScrollBar.get(); }

void CEditBox::Create(SI16 id, const char* text, const char* imageFile, SI16 imageFrame, bool frameFlag, SI16 pieces,
                      SI16 x, SI16 y, SI16 width, SI16 height, SI16 surfaceWidth, SI16 surfaceHeight, bool multiLine,
                      bool readOnly, SI16 lineHeight, SI32 capacity, UI16 style, SI16 leftMargin, SI16 topMargin,
                      bool autoScroll) {
    m_bMultiLine = multiLine;
    m_bReadOnly = readOnly;
    m_siLineHeight = lineHeight;
    // a buffer always holds at least its terminator
    m_siCapacity = std::max<SI32>(capacity, 1);
    m_uiStyle = style;
    m_siLeftMargin = leftMargin;
    m_siTopMargin = topMargin;
    m_bAutoScroll = autoScroll;
    // The array starts zeroed, so the box holds a valid empty string at once.
    m_strText = std::make_unique<char[]>(static_cast<size_t>(m_siCapacity));
    m_siLength = 0;
    m_siCaret = 0;
    // A multi-line box gives up the bar's width even while the bar is hidden, so the lines need no
    // new widths when it appears.
    m_siTextAreaWidth = static_cast<SI16>(width - leftMargin - (multiLine ? kEditBoxBarWidth : 0));
    m_siTextAreaHeight = static_cast<SI16>(height - topMargin);
    m_siCaretX = m_siCaretY = 0;
    CControllerObj::Create(id, CONTROLLER_KIND_EDITBOX, imageFile, imageFrame, frameFlag, pieces, x, y, width, height,
                           surfaceWidth, surfaceHeight);
    m_pScrollBar->Create(1, this, nullptr, 0, static_cast<SI16>(x + width - 19), y, kEditBoxBarWidth, height,
                         kEditBoxBarWidth, height, lineHeight, false);
    // the text given only decides whether SetText runs, and it runs with the box's own empty buffer
    (void)text;
}

// ---- Text model ----

void CEditBox::SetStyle(UI16 flag, bool on) {
    if (on) m_uiStyle = static_cast<UI16>(m_uiStyle | flag);
    else m_uiStyle = static_cast<UI16>(m_uiStyle & ~flag);
}

// Hands out the live buffer. The pointer stops being valid when Create, SetBufferSize or a growing
// SetText replaces the buffer, and the contents change with each edit.
const char* CEditBox::GetText() { return m_strText.get(); }

// Replaces the whole text and puts the caret at its end. Equal text returns at once and leaves
// caret, selection and scroll position alone; this also covers a caller passing the box's own
// buffer, which Clear would otherwise wipe before it was read.
void CEditBox::SetText(const char* text) {
    if (!text || !m_strText || std::strcmp(text, m_strText.get()) == 0) return;
    Clear();
    if (!*text) return;
    const size_t length = std::strlen(text);
    // This is where the buffer grows to fit; typing and pasting are refused at capacity instead.
    // With capacity 100, a text of 100 bytes gets a 150-byte buffer and a capacity of 149.
    if (length + 1 >= static_cast<size_t>(m_siCapacity)) {
        // Keeps length + 50 within the signed 32-bit capacity. The box has already been cleared by
        // then and stays empty.
        if (length > static_cast<size_t>(INT32_MAX - 50)) return;
        m_strText = std::make_unique<char[]>(length + 50);
        m_siCapacity = static_cast<SI32>(length + 49);
    }
    // InsertText may still refuse, for example letters in a digits-only box, and then the box
    // stays empty too.
    InsertText(0, text);
}

void CEditBox::SetText(const char* text, UI32 color) {
    // The colour is stored first because setting the text may render it straight away.
    m_uiTextColor = color;
    SetText(text);
}

// Empties the text together with what was derived from it: lines, caret, selection, bar range and
// rendered image. It does not look at the read-only flag, so program code can clear such a box.
void CEditBox::Clear() {
    if (m_strText) std::memset(m_strText.get(), 0, static_cast<size_t>(m_siCapacity));
    m_siLength = 0;
    ClearImeState();
    m_LineInfoList.clear();
    m_siCaret = 0;
    m_siCaretX = m_siCaretY = 0;
    ResetSelection();
    m_pScrollBar->SetRange(0, 1);
    m_pScrollBar->Show(false);
    m_clTextImage.Free();
}

// Discards the current text. The size includes the terminator, so a size of 10 leaves room for 9
// bytes.
void CEditBox::SetBufferSize(SI32 size) {
    if (size <= 0) return;
    Clear();
    m_strText = std::make_unique<char[]>(static_cast<size_t>(size));
    m_siCapacity = size;
}

// True for a double-byte character or a CR LF pair, which caret moves and deletions treat as one
// unit. The position must be the start of a unit, since a trail byte can have a value that also
// passes as a lead byte. A lead byte that is last in the text counts as one byte.
bool CEditBox::IsTwoByteUnitAt(SI32 p) const {
    if (p < 0 || p + 1 >= m_siLength) return false;
    const char* t = m_strText.get();
    return IsLeadByte(static_cast<unsigned char>(t[p])) || (t[p] == '\r' && t[p + 1] == '\n');
}

SI32 CEditBox::NextCharPos(SI32 p) const {
    if (p >= m_siLength) return m_siLength;
    return std::min(p + (IsTwoByteUnitAt(p) ? 2 : 1), m_siLength);
}

// The start of the unit before p. Looking at the preceding byte alone cannot tell a single byte
// from a trail byte, so the text is walked forward from a known start. For "a\r\nb" and p = 3 the
// pair gives start 1, the next step would reach 3, and the result is 1: CR and LF are crossed
// together.
SI32 CEditBox::PrevCharPos(SI32 p) const {
    if (p <= 0) return 0;
    p = std::min(p, m_siLength);
    const char* t = m_strText.get();
    // a CR LF is a point where double-byte text is surely in step
    SI32 start = 0;
    for (SI32 i = p - 1; i >= 1; --i) {
        if (t[i - 1] == '\r' && t[i] == '\n') {
            start = i - 1;
            break;
        }
    }
    SI32 last = start;
    for (SI32 at = start; at < p; at = NextCharPos(at)) last = at;
    return last;
}

// Inserts the whole string or nothing, leaving the caret after it. Read-only is not tested here,
// because SetText also fills read-only boxes this way; the typing and pasting paths test it
// themselves.
bool CEditBox::InsertText(SI32 p, const char* s) {
    if (p < 0 || p > m_siLength || !s || !*s || !m_strText) return false;
    const size_t n = std::strlen(s);
    // Reaching the capacity is already too much, as one byte is kept for the terminator: capacity
    // 10 accepts a total of 9 bytes.
    if (static_cast<size_t>(m_siLength) + n >= static_cast<size_t>(m_siCapacity)) {
        TextTagTrace("Edit : Over Capacity\r\n");
        return false;
    }
    // One byte that is not a digit rejects the whole string, so "12a" inserts nothing.
    if (m_uiStyle & EDITBOX_STYLE_DIGITS)
        for (size_t i = 0; i < n; ++i)
            if (!IsDigit(s[i])) return false;
    char* t = m_strText.get();
    // The extra byte moves the terminator along with the tail.
    std::memmove(t + p + n, t + p, static_cast<size_t>(m_siLength - p) + 1);
    std::memcpy(t + p, s, n);
    // Tabs turn into spaces one for one, so the length and the offsets still hold.
    for (size_t i = 0; i < n; ++i)
        if (t[p + i] == '\t') t[p + i] = ' ';
    m_siLength += static_cast<SI32>(n);
    m_siCaret = p + static_cast<SI32>(n);
    RelayoutFrom(p);
    return true;
}

// Deletes up to n bytes from p, cutting n at the end of the text, and leaves the caret at p. The
// caller chooses p and n on unit boundaries, as Backspace does with PrevCharPos.
void CEditBox::DeleteText(SI32 p, SI32 n) {
    if (m_bReadOnly || p < 0 || n < 1 || p >= m_siLength) return;
    n = std::min(n, m_siLength - p);
    char* t = m_strText.get();
    // The terminator is not part of this move; the zero fill further down supplies the new one.
    std::memmove(t + p, t + p + n, static_cast<size_t>(m_siLength - p - n));
    m_siLength -= n;
    m_siCaret = p;
    // the bytes freed at the end are zeroed, so nothing deleted stays behind the terminator
    std::memset(t + m_siLength, 0, static_cast<size_t>(n));
    RelayoutFrom(p);
}

bool CEditBox::DeleteSelection() {
    if (m_bReadOnly || !HasSelection()) return false;
    // The bounds are copied first, because the fields are reset below and the relayout may reset
    // them again.
    const SI32 lo = std::min(m_siSelStart, m_siSelEnd);
    const SI32 hi = std::max(m_siSelStart, m_siSelEnd);
    m_siSelStart = m_siSelEnd = -1;
    m_siCaret = lo;
    DeleteText(lo, hi - lo);
    // Besides the two ends, this gives up a mouse drag still in progress, along with its capture.
    ResetSelection();
    return true;
}

// Limits the position to the text but does not align it, so the caller must pass the start of a
// character. Neither layout nor image changes, since the caret is drawn apart from the text.
void CEditBox::SetCaret(SI32 position) {
    m_siCaret = std::clamp(position, 0, m_siLength);
    UpdateCaretXY();
}

// ---- Layout ----

void CEditBox::LayoutLines(SI32 P) {
    // Appends lines from P, a line start, to the end of the text. The caller has already removed
    // the old lines from there on; without a surface nothing is added.
    CSurface16* surface = SurfaceOf(*this);
    if (!surface) return;
    // When the last line has become empty it still gets an entry, so the caret has a line to stand
    // on.
    if (P >= m_siLength) {
        m_LineInfoList.push_back({P, P});
        return;
    }
    EditCanvas measure(*this, *surface);
    const char* t = m_strText.get();
    const bool wordBreak = Switch(Switch_EditWordBreak);
    // Picks where the next line starts: at the last space after P when word break is on, otherwise
    // at i. With an area of 50 and 10 per character, "ab cd" overflows at offset 4; the break goes
    // to the space at 2, the first line becomes {0, 1} and the next one starts with the space.
    auto breakAt = [&](SI32 i) {
        if (wordBreak)
            for (SI32 s = i - 1; s > P; --s)
                if (IsSpace(static_cast<unsigned char>(t[s]))) return s;
        return i;
    };
    SI32 W = 0;
    SI32 i = P;
    bool inTag = false;
    while (i < m_siLength) {
        // Bytes from '<' to '>' take no width and cannot cause a break; an unclosed '<' hides the
        // rest of the text from measuring.
        if (IsTagged()) {
            if (inTag) {
                if (t[i] == '>') inTag = false;
                ++i;
                continue;
            }
            if (t[i] == '<') {
                inTag = true;
                ++i;
                continue;
            }
        }
        if (IsTwoByteUnitAt(i)) {
            if (t[i] == '\r') {
                // The pair belongs to neither line: "ab\r\ncd" gives {0, 1} and {4, 5}. An empty
                // line would end before it starts, so its end is raised to its start and it covers
                // the CR; RenderText has a case for that.
                m_LineInfoList.push_back({P, std::max(P, i - 1)});
                P = i + 2;
                W = 0;
                i += 2;
                continue;
            }
            const SI32 w = measure.Width(t + i, 2);
            // The sum must stay below the area width: at width 50, four characters of 10 fit and
            // the fifth starts a new line.
            if (W + w < m_siTextAreaWidth) {
                W += w;
                i += 2;
                continue;
            }
            const SI32 b = breakAt(i);
            m_LineInfoList.push_back({P, std::max(P, b - 1)});
            P = b;
            W = w;
            // After a word break the scan goes back to just behind the space, so the characters
            // carried over are measured on the new line.
            i = b != i ? b + 1 : i + 2;
            continue;
        }
        const SI32 w = measure.Width(t + i, 1);
        if (W + w < m_siTextAreaWidth) {
            W += w;
        } else {
            const SI32 b = breakAt(i);
            m_LineInfoList.push_back({P, std::max(P, b - 1)});
            P = b;
            W = w;
        }
        ++i;
    }
    // Closes the last line. Text ending in CR LF gives one more entry, starting at the text
    // length, for the caret to move to.
    m_LineInfoList.push_back({P, std::max(P, i - 1)});
}

// The first line whose inclusive end reaches p. A position beyond the last line, such as the end
// of the text, gives the last line; an empty list gives -1.
SI32 CEditBox::LineIndexOfPos(SI32 p) const {
    const SI32 count = static_cast<SI32>(m_LineInfoList.size());
    for (SI32 i = 0; i < count; ++i)
        if (m_LineInfoList[i].siLineEnd >= p) return i;
    return count - 1;
}

void CEditBox::RelayoutFrom(SI32 q) {
    if (q < 0) {
        TextTagTrace("if ( StartPos < 0 )\r\n");
        return;
    }
    // no surface: nothing can be measured, and the lines stay as they are
    if (SurfaceOf(*this)) {
        // Starts one line before the edit, because a change at the start of a line can alter where
        // the previous line breaks. An empty list gives -2 here and is raised to 0.
        const SI32 k = std::max<SI32>(LineIndexOfPos(q) - 1, 0);
        const SI32 count = static_cast<SI32>(m_LineInfoList.size());
        if (count > 0 && k >= count) {
            TextTagTrace("if ( LineIndex > 0 && LineInfoListNum <= LineIndex )\r\n");
            return;
        }
        const SI32 P = count > 0 ? m_LineInfoList[k].siLineStart : 0;
        // Lines from k on hold outdated offsets. When the text is now empty none are added back,
        // and the list stays empty.
        if (count > 0) m_LineInfoList.erase(m_LineInfoList.begin() + k, m_LineInfoList.end());
        if (m_siLength > 0) LayoutLines(P);
    }
    const SI32 lines = static_cast<SI32>(m_LineInfoList.size());
    m_pScrollBar->SetRange(0, static_cast<SI16>(std::clamp<SI32>(lines, 1, INT16_MAX)));
    if (m_pScrollBar->GetPage() < lines) {
        if (m_bMultiLine) m_pScrollBar->Show(true);
        if (m_bShow) {
            // Moves the view to the end: with 10 lines and a page of 4 the position becomes 6,
            // showing the last four.
            if (m_bAutoScroll) m_pScrollBar->SetPos(lines - m_pScrollBar->GetPage());  // renders the box
            else Refresh();
        }
    } else if (m_bShow) {
        m_pScrollBar->Show(false);
        Refresh();
    }
    // Must follow the bar's changes, as the caret's row is counted from the scroll position.
    UpdateCaretXY();
    ClearImeState();
}

// ---- Caret and points ----

void CEditBox::UpdateCaretXY() {
    // A password shows one asterisk per byte, so the offset times the asterisk width gives x:
    // caret 3 at width 8 is 24. The width is measured in RenderText.
    if (IsPassword()) {
        const SI32 x = m_siCaret * m_siAsteriskWidth;
        // -1 in both coordinates marks a caret that is not to be drawn; Draw tests for it.
        if (x >= m_siTextAreaWidth) m_siCaretX = m_siCaretY = -1;
        else {
            m_siCaretX = static_cast<SI16>(x);
            m_siCaretY = 0;
        }
    } else if (!m_bReadOnly) {
        m_siCaretX = m_siCaretY = 0;
        SI32 line = 0;
        if (m_bMultiLine) line = LineIndexOfPos(m_siCaret);
        else if (m_bAutoScroll) line = m_pScrollBar->GetPos();
        CSurface16* surface = SurfaceOf(*this);
        if (surface && line >= 0 && line < static_cast<SI32>(m_LineInfoList.size())) {
            const sEditLineInfo& info = m_LineInfoList[line];
            if (info.siLineStart != -1 && info.siLineEnd >= info.siLineStart) {
                EditCanvas measure(*this, *surface);
                // Bytes between the line's start and the caret. It can be zero or negative, and
                // then x stays 0.
                const SI32 span = std::min(m_siCaret, m_siLength) - info.siLineStart;
                SI32 x = 0;
                if (span > 0) {
                    // Tags are left out and each part is measured in the weight its tag selects,
                    // as when drawing; measuring the raw bytes would push the caret too far right.
                    if (IsTagged())
                        measure.WalkTags(m_strText.get(), m_siLength, info.siLineStart, info.siLineStart + span,
                                         [&](SI32 a, SI32 b) { x += measure.Width(m_strText.get() + a, b - a); });
                    else
                        x = measure.Width(m_strText.get() + info.siLineStart, span);
                }
                if (x > m_siTextAreaWidth) {
                    m_siCaretX = m_siCaretY = -1;
                } else {
                    m_siCaretX = static_cast<SI16>(x);
                    SI32 y = 0;
                    if (m_bMultiLine)
                        y = (m_pScrollBar->IsShown() ? line - m_pScrollBar->GetPos() : line) * m_siLineHeight;
                    m_siCaretY = static_cast<SI16>(std::clamp<SI32>(y, INT16_MIN, INT16_MAX));
                }
            }
        }
    }
    // Keeps the input method's window at the caret while the box has focus.
    if (m_bFocus) GetKeyboardDevice().SetTextInputRect(CaretInputRect());
}

// Turns an offset into a point relative to the box, left margin included, unlike m_siCaretX, to
// which Draw adds the margin. On failure it returns false and leaves the point untouched.
bool CEditBox::GetXYFromPos(SI32 p, sEditPoint* point) {
    CSurface16* surface = SurfaceOf(*this);
    if (m_bReadOnly || p < 0 || p > m_siLength || m_LineInfoList.empty() || !point || !surface) return false;
    const SI32 line = LineIndexOfPos(p);
    const sEditLineInfo& info = m_LineInfoList[line];
    EditCanvas measure(*this, *surface);
    const char* t = m_strText.get();
    SI32 x = m_siLeftMargin;
    for (SI32 i = info.siLineStart; i < p && i < m_siLength;) {
        const SI32 n = TextCharBytes(t, i, m_siLength);
        x += measure.Width(t + i, n);
        i += n;
    }
    point->x = x;
    point->y = m_siTopMargin + (line - m_pScrollBar->GetPos()) * m_siLineHeight;
    return true;
}

// Turns a point relative to the box into an offset, or -1 outside the text area, below the last
// line or in a read-only box.
SI32 CEditBox::PosFromXY(SI32 x, SI32 y) {
    CSurface16* surface = SurfaceOf(*this);
    const SI32 count = static_cast<SI32>(m_LineInfoList.size());
    const SI32 pos = m_pScrollBar->GetPos();
    if (m_bReadOnly || x < 0 || x >= m_siTextAreaWidth || y - m_siTopMargin < 0 ||
        y - m_siTopMargin >= m_siTextAreaHeight || count == 0 || pos < 0 || pos >= count || !surface ||
        m_siLineHeight <= 0)
        return -1;
    const SI32 line = pos + (y - m_siTopMargin) / m_siLineHeight;
    if (line >= count) return -1;
    const sEditLineInfo& info = m_LineInfoList[line];
    EditCanvas measure(*this, *surface);
    const char* t = m_strText.get();
    SI32 p = info.siLineStart;
    SI32 run = m_siLeftMargin;
    // never past the text, and never between the CR and the LF of a line end
    while (x >= run && p <= info.siLineEnd && p < m_siLength) {
        if (t[p] == '\r' && p + 1 < m_siLength && t[p + 1] == '\n') break;
        const SI32 n = TextCharBytes(t, p, m_siLength);
        run += measure.Width(t + p, n);
        p += n;
    }
    return std::min(p, info.siLineEnd + 1);
}

// ---- Selection ----

void CEditBox::ResetSelection() {
    m_siSelStart = m_siSelEnd = -1;
    if (m_bMouseSelecting) {
        // the capture taken for the drag goes back with it
        m_bMouseSelecting = false;
        SetInterfaceCapture(false);
    }
}

// Stores the two ends in text order, whichever way the selection was made; GetSelectionBlocks
// relies on the first point coming first.
void CEditBox::UpdateSelectionPoints() {
    const SI32 lo = std::min(m_siSelStart, m_siSelEnd);
    const SI32 hi = std::max(m_siSelStart, m_siSelEnd);
    GetXYFromPos(lo, &m_ptSelStart);
    GetXYFromPos(hi, &m_ptSelEnd);
}

// The end that stays put while the caret moves. For a selection from 2 to 5 with the caret at 5 it
// is 2, so Shift+Home then selects 0 to 2. Without a selection it is the caret itself.
SI32 CEditBox::Anchor(SI32 oldCaret) const {
    if (!HasSelection()) return oldCaret;
    return m_siSelEnd == oldCaret ? m_siSelStart : m_siSelEnd;
}

// Moves whichever end the caret stood on, or starts a selection at the old caret. Moving from 3 to
// 4 selects 3 to 4, and the next step to 5 extends that to 3 to 5. The caret must already have its
// new value.
void CEditBox::ShiftMove(SI32 oldCaret) {
    if (HasSelection() && m_siSelEnd == oldCaret) m_siSelEnd = m_siCaret;
    else if (HasSelection() && m_siSelStart == oldCaret) m_siSelStart = m_siCaret;
    else {
        m_siSelStart = oldCaret;
        m_siSelEnd = m_siCaret;
    }
    UpdateSelectionPoints();
    UpdateCaretXY();
}

// Builds the rectangles to tint from the cached points, so UpdateSelectionPoints must have run
// since the last change.
std::vector<sEditRect> CEditBox::GetSelectionBlocks() const {
    std::vector<sEditRect> blocks;
    if (!HasSelection()) return blocks;
    const sEditPoint& s = m_ptSelStart;
    const sEditPoint& e = m_ptSelEnd;
    if (m_bMultiLine && s.y != e.y) {
        // First line from the start point to the edge, full lines between, last line up to the end
        // point. With height 16, width 200, start (30, 0) and end (50, 48) this gives 170 x 16,
        // 200 x 32 and 50 x 16. Adjacent lines have no middle block.
        blocks.push_back({s.x, s.y, m_siTextAreaWidth - s.x, m_siLineHeight});
        if (e.y - s.y - m_siLineHeight > 0) blocks.push_back({0, s.y + m_siLineHeight, m_siTextAreaWidth, e.y - s.y - m_siLineHeight});
        blocks.push_back({0, e.y, e.x, m_siLineHeight});
    } else {
        blocks.push_back({s.x, s.y, e.x - s.x, m_siLineHeight});
    }
    return blocks;
}

// ---- Focus, show, tooltip ----

void CEditBox::SetFocus(bool focus) {
    // Worked out before the base call can change m_bFocus, so text input starts when focus arrives
    // and not again on repeated calls.
    const bool gained = focus && !m_bFocus;
    CControllerObj::SetFocus(focus);
    if (!focus) {
        ResetSelection();
        ClearImeState();
    } else if (gained) {
        GetKeyboardDevice().StartTextInput(CaretInputRect());
    }
}

void CEditBox::Show(bool show) {
    CControllerObj::Show(show);
    // Showing the box does not bring the bar back by itself; RelayoutFrom shows it when the lines
    // outgrow the page.
    if (!show) m_pScrollBar->Show(false);
}

void CEditBox::SetToolTip(const char* text) {
    // Null switches the tooltip off but keeps the buffer for the next text.
    if (!text) {
        m_bToolTip = false;
        return;
    }
    if (!m_pToolTipText) m_pToolTipText = std::make_unique<char[]>(kToolTipSize);
    CopyText(m_pToolTipText.get(), kToolTipSize, text);
    m_bToolTip = true;
}

// The dialog's position; for a child dialog its parent's is added, so a child at (10, 20) in a
// dialog at (100, 50) gives (110, 70).
sEditPoint CEditBox::DialogOrigin() const {
    sEditPoint d;
    if (!m_pParent) return d;
    d.x = m_pParent->m_siX;
    d.y = m_pParent->m_siY;
    if (m_pParent->m_siKind == DIALOG_KIND_CHILD && m_pParent->m_pParent) {
        d.x += m_pParent->m_pParent->m_siX;
        d.y += m_pParent->m_pParent->m_siY;
    }
    return d;
}

TextInputRect CEditBox::CaretInputRect() const {
    const sEditPoint d = DialogOrigin();
    if (Switch(Switch_UseDefaultIME)) {
        // where the system's composition window goes: from the client's view origin (slots 5 and 6)
        const SI32 vx = pclClient ? pclClient->GetMapOriginX() : 0;
        const SI32 vy = pclClient ? pclClient->GetMapOriginY() : 0;
        return {d.x + m_siX + m_siLeftMargin + std::max<SI16>(m_siCaretX, 0) + vx - 40, d.y + m_siY + vy - 40, 1,
                m_siLineHeight};
    }
    // A hidden caret has coordinate -1, which is raised to 0 so the rectangle stays at the box's
    // edge.
    return {d.x + m_siX + m_siLeftMargin + std::max<SI16>(m_siCaretX, 0) - kInterfaceOffsetX,
            d.y + m_siY + std::max<SI16>(m_siCaretY, 0) - kInterfaceOffsetY, 1, m_siLineHeight};
}

// ---- Keys ----

bool CEditBox::KeyProc(UI32 message, uintptr_t* wParam, intptr_t*) {
    if (!IsUsable() || !wParam) return false;
    if (message == WM_KEYUP) return *wParam == VK_RETURN;
    if (message != WM_KEYDOWN) return false;
    const bool shift = GetKeyboardDevice().IsKeyHeld(VK_SHIFT);
    switch (*wParam) {
        case VK_TAB:
            if (!m_bSendTab) return false;
            if (m_pParent) m_pParent->Notify(EVENT_EDITBOX_TAB, 1, this);
            return true;
        case VK_RETURN:
            // Here a multi-line box leaves Enter alone; its line break is inserted when the
            // character arrives in CharProc.
            if (m_bMultiLine) return false;
            // The parent is told before the text is cleared, so it can still read what was
            // entered.
            if (m_pParent) m_pParent->Notify(EVENT_EDITBOX_ENTER, 1, this);
            Clear();
            return true;
        case VK_PRIOR:
            if (m_pParent) m_pParent->Notify(EVENT_EDITBOX_PAGE_UP, 1, this);
            return true;
        case VK_NEXT:
            if (m_pParent) m_pParent->Notify(EVENT_EDITBOX_PAGE_DOWN, 1, this);
            return true;
        case VK_UP:
            if (m_pParent) m_pParent->Notify(EVENT_EDITBOX_ARROW_UP, 1, this);
            return true;
        case VK_DOWN:
            if (m_pParent) m_pParent->Notify(EVENT_EDITBOX_ARROW_DOWN, 1, this);
            return true;
        case VK_HOME:
        case VK_END: {
            const bool home = *wParam == VK_HOME;
            if (shift) {
                // The fixed end is found while the caret is still at its old place.
                const SI32 anchor = Anchor(m_siCaret);
                m_siSelStart = home ? 0 : anchor;
                m_siSelEnd = home ? anchor : m_siLength;
                UpdateSelectionPoints();
            } else {
                ResetSelection();
            }
            m_siCaret = home ? 0 : m_siLength;
            UpdateCaretXY();
            return true;
        }
        case VK_LEFT:
        case VK_RIGHT: {
            const bool left = *wParam == VK_LEFT;
            // At either end of the text the key is taken but nothing changes, the selection
            // included.
            if (left ? m_siCaret <= 0 : m_siCaret >= m_siLength) return true;
            const SI32 old = m_siCaret;
            m_siCaret = left ? PrevCharPos(m_siCaret) : NextCharPos(m_siCaret);
            if (shift) ShiftMove(old);
            else RelayoutFrom(m_siCaret);
            return true;
        }
        case VK_DELETE:
            if (!DeleteSelection() && m_siCaret < m_siLength)
                DeleteText(m_siCaret, NextCharPos(m_siCaret) - m_siCaret);
            return true;
        default: return false;
    }
}

// ---- Characters ----

bool CEditBox::CharProc(UI32 message, uintptr_t* wParam, intptr_t* lParam) {
    if (!IsUsable()) return false;
    if (message != WM_CHAR) return ImeProc(message, wParam, lParam);
    if (!wParam) return true;
    // keyboard input carries its scan code here: a character the program made itself inserts nothing
    const bool synthesised = lParam && *lParam < 16;
    const uintptr_t c = *wParam;
    switch (c) {
        // Ctrl+C, Ctrl+X and Ctrl+V arrive as the control characters 3, 24 and 22.
        case 3: Copy(); return true;
        case 24:
            // Cuts only what was really copied, so a failed copy loses no text. In a read-only box
            // DeleteSelection refuses and the key merely copies.
            if (Copy()) DeleteSelection();
            return true;
        case 22:
            if (!m_bReadOnly) Paste();
            return true;
        case 8: Backspace(); return true;
        case 13:
            // Enter is stored as a pair, because LayoutLines starts a new line at CR LF.
            if (m_bMultiLine && !synthesised) TypeCharacter("\r\n");
            return true;
        case 10:
            if (!synthesised) TypeCharacter("\n");
            return true;
        case 0:
            DeleteSelection();
            if (m_pParent) m_pParent->Notify(EVENT_EDITBOX_CHANGE, 1, this);
            return true;
        default: break;
    }
    if (c < 30 || c > 255 || synthesised) return true;
    const char bytes[2] = {static_cast<char>(c), '\0'};
    TypeCharacter(bytes);
    return true;
}

void CEditBox::Backspace() {
    if (m_siCaret > 0 && m_siCaret <= m_siLength) {
        if (DeleteSelection()) return;
        // PrevCharPos makes one press remove a whole double-byte character or CR LF.
        const SI32 prev = PrevCharPos(m_siCaret);
        DeleteText(prev, m_siCaret - prev);
    }
    if (m_pParent) m_pParent->Notify(EVENT_EDITBOX_CHANGE, 1, this);
}

void CEditBox::TypeCharacter(const char* bytes) {
    if (m_bReadOnly) return;
    // Tested before the selection is deleted, so a refused character does not cost the user the
    // selected text. Enter's CR is refused here as well.
    if ((m_uiStyle & EDITBOX_STYLE_DIGITS) && !IsDigit(bytes[0])) return;
    DeleteSelection();
    // Deleting a selection has moved the caret to its start, so the new text takes its place.
    InsertText(m_siCaret, bytes);
    if (m_pParent) m_pParent->Notify(EVENT_EDITBOX_CHANGE, 1, this);
}

// Returns true only when the clipboard took the text, which the cut key depends on. A password box
// refuses, so its hidden text does not reach the clipboard.
bool CEditBox::Copy() {
    if (!HasSelection() || IsPassword()) return false;
    const SI32 lo = std::min(m_siSelStart, m_siSelEnd);
    const SI32 hi = std::min(std::max(m_siSelStart, m_siSelEnd), m_siLength);
    if (hi <= lo) return false;
    return GetClipboard().SetText(std::string_view(m_strText.get() + lo, static_cast<size_t>(hi - lo)));
}

void CEditBox::Paste() {
    Clipboard& clipboard = GetClipboard();
    std::string text;
    // The clipboard is read before the selection is touched, so a failed read leaves the text as
    // it was.
    if (!clipboard.HasText() || !clipboard.GetText(&text)) return;
    DeleteSelection();
    InsertText(m_siCaret, text.c_str());
}

// ---- Mouse ----

bool CEditBox::MouseProc(UI32 message, SI16 x, SI16 y, uintptr_t* wParam, intptr_t* lParam) {
    if (!IsUsable()) return false;
    // The bar gets the message first, so a press on it does not begin a selection in the text
    // below.
    if (m_pScrollBar->OwnerMouseProc(message, x, y, wParam, lParam)) return true;
    const bool inside = IsInside(x, y);
    const SI32 rx = x - m_siX, ry = y - m_siY;
    // Moves just the free end; m_siSelStart keeps the position of the press.
    auto selectTo = [&](SI32 p) {
        m_siSelEnd = p;
        m_siCaret = p;
        UpdateCaretXY();
    };
    switch (message) {
        case WM_MOUSEMOVE: {
            if (inside && m_bToolTip && m_pToolTipText) {
                CInterfaceMgr* mgr = GetManager();
                if (CToolTip* tip = mgr ? mgr->GetToolTip() : nullptr)
                    tip->SetText(m_pToolTipText.get(), TOOLTIP_STYLE_TAGGED);
            }
            if (!m_bMouseSelecting || m_bReadOnly) return false;
            // held inside the text area, so a drag past its edges selects up to them
            const SI32 p = PosFromXY(std::clamp<SI32>(rx, 0, m_siTextAreaWidth - 1),
                                     std::clamp<SI32>(ry, 0, m_siTextAreaHeight - 1));
            if (p >= 0) {
                selectTo(p);
                UpdateSelectionPoints();
            }
            return true;
        }
        case WM_LBUTTONDOWN: {
            if (!inside) return false;
            // Focus is requested before the old selection is dropped and a new drag is set up,
            // since losing or gaining it can reset that state.
            if (!m_bFocus && m_pParent) m_pParent->SetFocusByMouse(this);
            ResetSelection();
            ClearImeState();
            if (m_bReadOnly || IsPassword()) return true;
            const SI32 p = PosFromXY(rx, ry);
            if (p >= 0) {
                // Both ends start at the press; later moves shift the second one.
                m_siSelStart = m_siSelEnd = m_siCaret = p;
                UpdateCaretXY();
                m_bMouseSelecting = true;
                // The capture keeps the drag going when the pointer leaves the box; the button
                // release or ResetSelection returns it.
                SetInterfaceCapture(true);
            }
            return true;
        }
        case WM_LBUTTONUP: {
            if (m_bMouseSelecting) {
                // The flag is lowered first, so a ResetSelection further down does not give the
                // capture back twice.
                m_bMouseSelecting = false;
                SetInterfaceCapture(false);
                // Not held inside the area as during the move: a release outside gives -1, and the
                // selection stays where the last move left it.
                const SI32 p = PosFromXY(rx, ry);
                if (p >= 0) {
                    selectTo(p);
                    const SI32 lo = std::min(m_siSelStart, m_siSelEnd);
                    const SI32 hi = std::max(m_siSelStart, m_siSelEnd);
                    if (!GetXYFromPos(lo, &m_ptSelStart)) {
                        TextTagTrace("2-if ( ! GetXYFromPos( SelFirst, m_ptSelStart ) )\r\n");
                        ResetSelection();
                    } else if (!GetXYFromPos(hi, &m_ptSelEnd)) {
                        TextTagTrace("2-if ( ! GetXYFromPos( SelSecond, m_ptSelEnd ) )\r\n");
                        ResetSelection();
                    }
                }
            }
            return inside;
        }
        case WM_LBUTTONDBLCLK:
            if (!inside) return false;
            ResetSelection();
            return true;
        case WM_MOUSEWHEEL:
            if (!inside || !m_bMultiLine) return false;
            // One notch up is a delta of 120, which becomes one line back. The division drops
            // anything less than a full notch.
            m_pScrollBar->ScrollBy(-((wParam ? WheelDelta(*wParam) : 0) / WHEEL_DELTA));
            return true;
        default: return false;
    }
}

// ---- Rendering and drawing ----

void CEditBox::Refresh() {
    // The selection's cached coordinates belong to the previous view, so it is dropped even when
    // no new image follows.
    ResetSelection();
    ClearImeState();
    if (!IsUsable()) return;
    m_clTextImage.Free();
    CSurface16* surface = SurfaceOf(*this);
    if (!surface) return;
    m_clTextImage.Allocate(m_siSurfaceWidth, m_siSurfaceHeight);
    // Pixels the text does not cover keep the colour key when the surface is encoded into the
    // image.
    surface->Fill(kInterfaceColorKey);
    RenderText(*surface);
    m_clTextImage.Encode(surface, m_siSurfaceWidth, m_siSurfaceHeight);
}

void CEditBox::RenderText(CSurface16& surface) {
    EditCanvas ec(*this, surface);
    TextCanvas& canvas = ec.Canvas();
    canvas.SetTextColor(m_uiTextColor);
    canvas.SetBkMode(BK_TRANSPARENT);
    if (m_bBorder) {
        if (m_bBackground) {
            PaintBox(canvas, 0, 0, m_siWidth - 1, m_siHeight - 1);
        } else {
            const SI32 r = m_siSurfaceWidth - 1, b = m_siSurfaceHeight - 1;
            canvas.SetPen(0, 1);
            canvas.MoveTo(0, 0);
            canvas.LineTo(r, 0);
            canvas.LineTo(r, b);
            canvas.LineTo(0, b);
            canvas.LineTo(0, 0);
        }
    }
    const char* t = m_strText.get();
    const bool korea = pclClient && pclClient->IsWhereServiceArea(ConstServiceArea_Korea);
    const SI32 count = static_cast<SI32>(m_LineInfoList.size());
    SI32 y = m_siTopMargin;
    for (SI32 line = std::max<SI32>(m_pScrollBar->GetPos(), 0); line < count; ++line) {
        const sEditLineInfo& info = m_LineInfoList[line];
        const SI32 start = std::clamp(info.siLineStart, 0, m_siLength);
        // The end is inclusive, hence the + 1: {0, 1} is 2 bytes, and the empty line at the end of
        // the text comes down to 0. The limits also keep line entries that outlived their text
        // within the buffer.
        const SI32 bytes = std::clamp(info.siLineEnd - start + 1, 0, m_siLength - start);
        if (IsPassword()) {
            // Measured here for UpdateCaretXY as well. Asterisks stop before the area is full, and
            // a password takes one row whatever the line list holds.
            m_siAsteriskWidth = static_cast<SI16>(ec.Width("*", 1));
            std::string stars;
            SI32 width = 0;
            for (SI32 i = 0; i < m_siLength && width + m_siAsteriskWidth < m_siTextAreaWidth; ++i) {
                stars += '*';
                width += m_siAsteriskWidth;
            }
            canvas.TextOut(m_siLeftMargin, m_siTopMargin, stars.c_str(), static_cast<int>(stars.size()));
            m_siPasswordTextWidth = static_cast<SI16>(width);
            break;
        }
        if (IsTagged()) {
            SI32 x = m_siLeftMargin;
            // The same canvas serves the following lines, so a colour or weight opened on one line
            // carries on until its closing tag.
            ec.WalkTags(t, m_siLength, start, start + bytes, [&](SI32 a, SI32 b) {
                if (m_bMultiLine) {
                    canvas.TextOut(x, y, t + a, b - a);
                } else {
                    TextRect rect{x, y, m_siTextAreaWidth - 1, y + m_siLineHeight - 1};
                    canvas.DrawText(t + a, b - a, &rect, m_uiTextFormat);
                }
                // Measured right after drawing, while the part's own font is still selected.
                x += ec.Width(t + a, b - a);
            });
        } else if (!m_bMultiLine) {
            TextRect rect{m_siLeftMargin, y, m_siTextAreaWidth - 1, y + m_siLineHeight - 1};
            canvas.DrawText(t + start, bytes, &rect, m_uiTextFormat);
        } else if (!(korea && bytes > 0 && t[start] == '\r')) {
            canvas.TextOut(m_siLeftMargin, y, t + start, bytes);
        }
        y += m_siLineHeight;
        if (y > m_siSurfaceHeight - m_siTopMargin) break;
    }
    ec.ResetFont();
}

// Paints from back to front: background, text image, selection, caret, bar, input method. The text
// is not rendered here, so changes appear through Refresh.
void CEditBox::Draw(SI16 ox, SI16 oy, SI16) {
    if (!m_bShow) return;
    const SI32 X = m_siX + ox, Y = m_siY + oy;
    if (const CSprFile* spr = GetInterfaceSpr(m_pParent, m_szImageFile)) {
        if (m_bFrameFlag)
            DrawFrameRect(spr, m_siDrawMode, m_siImageFrame, m_siAlphaLevel, static_cast<SI16>(X),
                          static_cast<SI16>(Y), m_siWidth, m_siHeight, m_siPieces, true);
        else if (m_siDrawMode == INTERFACE_DRAW_OPAQUE || m_siDrawMode == INTERFACE_DRAW_ALPHA)
            PutInterfaceSpr(spr, X, Y, m_siImageFrame, m_siDrawMode, m_siAlphaLevel, false);
    }
    if (m_siDrawMode == INTERFACE_DRAW_ALPHA)
        m_clTextImage.DrawAlpha(X, Y, m_siSurfaceWidth, m_siSurfaceHeight, m_siAlphaLevel);
    else if (m_siDrawMode == INTERFACE_DRAW_OPAQUE)
        m_clTextImage.Draw(X, Y, m_siSurfaceWidth, m_siSurfaceHeight);

    if (const CSprFile* sel = HasSelection() ? GetInterfaceSpr(m_pParent, m_szSelectFile) : nullptr) {
        const SI32 fw = sel->GetXSize();
        for (const sEditRect& r : GetSelectionBlocks()) {
            // The width is cut to a whole number of sprite widths: 50 with a sprite 8 wide becomes
            // 48, and less than one sprite becomes 0.
            const SI32 width = fw > 0 ? r.width - r.width % fw : r.width;
            DrawFrameRect(sel, INTERFACE_DRAW_ALPHA, m_siSelectFrame, m_siSelectLevel, static_cast<SI16>(X + r.x),
                          static_cast<SI16>(Y + r.y), static_cast<SI16>(width), static_cast<SI16>(r.height),
                          m_siSelectPieces, true);
        }
    }
    // The tests leave out a caret marked -1 and one on a line scrolled out of view.
    if (!m_bReadOnly && m_bFocus && m_siCaretX >= 0 && m_siCaretX < m_siTextAreaWidth && m_siCaretY >= 0 &&
        m_siCaretY < m_siSurfaceHeight) {
        if (const CSprFile* caret = GetInterfaceSpr(m_pParent, kEditBoxCaretFile))
            g_Graphics.PutSpr(caret, X + m_siLeftMargin + m_siCaretX, Y + m_siCaretY, 0, false);
    }
    if (m_pScrollBar->IsShown() && m_bDrawScrollBar) {
        m_pScrollBar->m_bOwnerDraws = true;
        m_pScrollBar->Draw(ox, oy, 0);
        m_pScrollBar->m_bOwnerDraws = false;
    }
    DrawIme(ox, oy);
    if (m_bMouseOver && m_bToolTip) {
        CInterfaceMgr* mgr = GetManager();
        // Only asks for the tooltip to be shown; MouseProc supplied its text when the pointer
        // moved over the box.
        if (mgr) mgr->m_bToolTipWanted = true;
    }
}
