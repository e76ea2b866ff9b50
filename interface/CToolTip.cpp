/*
 * Keeps one tooltip text as a pre-rendered image and draws it in a framed box near a given point.
 * SetText takes the manager's claim, ignores a repeated text and otherwise renders, plainly or by
 * reading the tags; both ways run between BeginRender and EndRender and leave the text's width and
 * height behind. Draw sizes the box from these two numbers, so they must belong to the image
 * currently held. An empty image means that nothing is drawn.
 */
#include "interface/CToolTip.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "NLib/NLog.h"
#include "NLib/cltCommonLogic.h"
#include "NLib/NTrace.h"
#include "common/records/cltItem.h"
#include "graphics/CGraphicsDevice.h"
#include "graphics/SprCache.h"
#include "interface/CInterfaceMgr.h"
#include "interface/InterfaceScreen.h"
#include "platform/CodePage.h"
#include "platform/Terminal.h"

namespace {

// A static inside the function exists from the first call on, so a sink can be installed even
// while other globals are still being constructed.
std::function<void(const char*)>& TraceSink() {
    static std::function<void(const char*)> sink;
    return sink;
}

constexpr platform::TextRect kPlainRect{4, 4, 0, 0};  // right and bottom follow the surface
constexpr SI32 kPenStart = 4;
constexpr SI32 kLineGap = 4;     // between the lines of a tagged text
constexpr SI32 kPlainExtra = 3;  // added to the height of a plain text
constexpr SI16 kFrameLevel = 13;
constexpr SI32 kBoxExtraWidth = 8;

// The digit must be '0' to '4', as RenderTagged checks before it calls: the table is indexed
// without a test here. '2' gives 700.
SI32 TagWeight(char digit) {
    static constexpr SI32 kWeights[] = {400, 600, 700, 800, 900};
    return kWeights[digit - '0'];
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void SetTextTagTraceSink(std::function<void(const char*)> sink) { TraceSink() = std::move(sink); }

void TextTagTrace(const char* line) {
    if (TraceSink()) {
        TraceSink()(line);
        return;
    }
    const bool on = TraceOn();
    if (on) platform::WriteToTerminal(stderr, line);
}

CToolTip::CToolTip(CInterfaceMgr* owner) : m_pOwner(owner) {}
CToolTip::~CToolTip() = default;

bool CToolTip::Create(SI16 width, SI16 height) {
    m_clImage.Free();
    // Zeroed before the attempt, so a failure leaves neither a size nor a surface; BeginRender
    // then refuses each text and the image stays empty.
    m_siSurfaceWidth = m_siSurfaceHeight = 0;
    if (!g_GraphicsDevice.CreateOffScreen(m_pSurface, width, height, true, kInterfaceColorKey)) {
        m_pSurface.reset();
        ReportError("CreateOffScreen Error", "CToolTip::Create");
        return false;
    }
    m_siSurfaceWidth = width;
    m_siSurfaceHeight = height;
    return true;
}

const char* CToolTip::FaceName() const { return m_pOwner ? m_pOwner->GetFaceName() : platform::kTextFaceTahoma; }

void CToolTip::SetText(const char* text, UI8 style) {
    if (m_pOwner) {
        if (m_pOwner->m_siToolTipClaimed) return;
        // The claim is taken before the text is looked at, so a null text uses it up too and later
        // controls of the same pass cannot put a text in its place.
        m_pOwner->m_siToolTipClaimed = 1;
    }
    if (!text) {
        m_bHasText = false;
        return;
    }
    char copy[kToolTipTextSize];
    // Cut first and compared afterwards, so that a repeated text of more than 511 bytes is still
    // recognised and not rendered on each pass.
    platform::CopyText(copy, sizeof copy, text);
    if (std::strcmp(copy, m_szText) == 0) return;
    std::memcpy(m_szText, copy, sizeof m_szText);
    m_bHasText = true;
    if (style == TOOLTIP_STYLE_TAGGED) RenderTagged();
    else RenderPlain();
}

bool CToolTip::BeginRender() {
    m_clImage.Free();
    CSurface16* surface = m_pSurface.get();
    if (!surface) return false;
    m_clImage.Allocate(m_siSurfaceWidth, m_siSurfaceHeight);
    surface->Fill(kInterfaceColorKey);
    return true;
}

void CToolTip::EndRender() {
    // A failed encode must not leave half an image: Draw tests for an empty one and then shows no
    // box.
    if (!m_clImage.Encode(m_pSurface.get(), m_siSurfaceWidth, m_siSurfaceHeight)) m_clImage.Free();
}

void CToolTip::RenderPlain() {
    if (!BeginRender()) return;
    std::unique_ptr<platform::TextFont> font =
        MakeInterfaceFont(m_siFontHeight, m_siFontWidth, m_siFontWeight, FaceName());
    {
        platform::TextCanvas canvas(InterfaceTextSurface(*m_pSurface));
        canvas.SelectFont(font.get());
        canvas.SetTextColor(0);
        canvas.SetBkMode(platform::BK_TRANSPARENT);
        platform::TextRect rect = kPlainRect;
        // With the 4-pixel start on the other two sides, a surface of 200 by 100 gives the text
        // {4, 4, 195, 95}.
        rect.right = m_siSurfaceWidth - 5;
        rect.bottom = m_siSurfaceHeight - 5;
        platform::TextRect calc = rect;
        // DrawText answers the height of the wrapped text: 26 pixels are kept as 29.
        m_siTextHeight = canvas.DrawText(m_szText, -1, &rect, platform::DT_WORDBREAK) + kPlainExtra;
        // This call only measures: DT_CALCRECT shrinks the rectangle to the wrapped text and draws
        // nothing. It works on a copy that still has the full width, so the lines break where they
        // were drawn.
        canvas.DrawText(m_szText, -1, &calc, platform::DT_WORDBREAK | platform::DT_CALCRECT);
        m_siTextWidth = calc.right - calc.left;
    }
    EndRender();
}

void CToolTip::RenderTagged() {
    if (!BeginRender()) return;
    std::unique_ptr<platform::TextFont> base =
        MakeInterfaceFont(m_siFontHeight, m_siFontWidth, m_siFontWeight, FaceName());
    std::vector<std::unique_ptr<platform::TextFont>> tagFonts;  // kept until the text is drawn
    // One font is remembered, not a stack. In <B1>a<B2>b<B3>c the slot holds the font of <B2>; the
    // first </B> goes back to that one and empties the slot, the next goes straight to the base
    // font.
    platform::TextFont* beforeTag = nullptr;
    {
        platform::TextCanvas canvas(InterfaceTextSurface(*m_pSurface));
        canvas.SelectFont(base.get());
        canvas.SetTextColor(0);
        canvas.SetBkMode(platform::BK_TRANSPARENT);

        const char* text = m_szText;
        const SI32 length = static_cast<SI32>(std::strlen(text));
        const bool autoLine = Switch(Switch_ToolTipAutoLine);
        const SI32 lineLimit = m_siSurfaceWidth - 5;
        // The bytes from runStart up to the reading position are read but not drawn yet. They
        // share one font, one colour and one line, so whatever changes one of these must draw the
        // run first.
        SI32 penX = kPenStart, penY = kPenStart, widest = 0, lineWidth = 0, runStart = 0;

        // Draws the run up to end and moves the pen behind it, but leaves runStart to the caller.
        // The widest value is a pen position and so includes the start of 4: a line of 100 pixels
        // counts as 104.
        auto drawRun = [&](SI32 end) {
            if (end > runStart) {
                canvas.TextOut(penX, penY, text + runStart, end - runStart);
                platform::TextSize size;
                canvas.GetTextExtentPoint32(text + runStart, end - runStart, &size);
                penX += size.cx;
            }
            widest = std::max(widest, penX);
        };
        // Lines are one font height and the gap apart: with height 13 they start at 4, 21 and 38.
        // Font and colour stay, so a tag reaches over line breaks.
        auto newLine = [&] {
            penX = kPenStart;
            penY += m_siFontHeight + kLineGap;
            lineWidth = 0;
        };
        // Reads past the end as a zero byte, so a tag cut off by the end of the text fails the
        // tests below without reading beyond it.
        auto at = [&](SI32 i) { return i < length ? text[i] : '\0'; };

        for (SI32 i = 0; i < length;) {
            const char c = text[i];
            if (c == '\r') {
                drawRun(i);
                newLine();
                ++i;
                // A '\r' alone also breaks the line; a '\n' is swallowed only directly after one.
                if (at(i) == '\n') ++i;
                runStart = i;
                continue;
            }
            if (c == '<') {
                // The text before the tag still belongs to the old font and colour.
                drawRun(i);
                const char kind = at(i + 1);
                // The bytes to step over: four for <Bn>, </C> and </B>, also when the character
                // after B or / is not a known one, and five for <Cnn>. For anything else only the
                // '<' is dropped and the rest is drawn as text.
                SI32 skip = 4;
                if (kind == 'C' && IsDigit(at(i + 2)) && IsDigit(at(i + 3))) {
                    canvas.SetTextColor(GetColorOfKind((at(i + 2) - '0') * 10 + (at(i + 3) - '0')));
                    skip = 5;
                } else if (kind == 'B') {
                    const char digit = at(i + 2);
                    if (digit >= '0' && digit <= '4') {
                        beforeTag = canvas.GetFont();
                        tagFonts.push_back(
                            MakeInterfaceFont(m_siFontHeight, m_siFontWidth, TagWeight(digit), FaceName()));
                        canvas.SelectFont(tagFonts.back().get());
                    } else {
                        TextTagTrace("Edit : No Parameter Error1\r\n");
                    }
                } else if (kind == '/') {
                    const char what = at(i + 2);
                    if (what == 'C') {
                        canvas.SetTextColor(GetColorOfKind(1));
                    } else if (what == 'B') {
                        canvas.SelectFont(beforeTag ? beforeTag : base.get());
                        beforeTag = nullptr;
                    } else {
                        TextTagTrace("Edit : No Command Error2\r\n");
                    }
                } else {
                    TextTagTrace("Edit : No Command Error1\r\n");
                    skip = 1;
                }
                // Kept within the text, because a tag may be cut short: runStart must not pass the
                // length that the final drawRun uses.
                i = std::min(i + skip, length);
                runStart = i;
                continue;
            }
            // Steps by whole characters, so a line is never broken inside a two-byte one.
            const SI32 n = platform::TextCharBytes(text, i, length);
            if (autoLine) {
                platform::TextSize size;
                canvas.GetTextExtentPoint32(text + i, n, &size);
                // A character measured as zero wide still counts, as 16 pixels for two bytes and 8
                // otherwise, so that such text wraps too.
                const SI32 w = size.cx > 0 ? size.cx : (n == 2 ? 16 : 8);
                // the character that does not fit starts the next line
                if (lineWidth > 0 && lineWidth + w > lineLimit) {
                    // On a surface 200 wide the limit is 195: after 190 pixels a character of 8
                    // moves to the next line. The test for a non-empty line keeps a character
                    // wider than the limit from producing empty lines.
                    drawRun(i);
                    newLine();
                    runStart = i;
                }
                lineWidth += w;
            }
            i += n;
        }
        drawRun(length);
        // Counts the last line as well, so one line of height 13 gives a text height of 21 and two
        // give 38.
        penY += m_siFontHeight + kLineGap;
        m_siTextHeight = penY;
        m_siTextWidth = widest;
        canvas.SelectFont(base.get());
    }
    EndRender();
}

void CToolTip::Draw(SI32 x, SI32 y) {
    if (!m_bHasText || m_clImage.IsEmpty() || !m_pOwner) return;
    const CSprFile* frame = m_pOwner->GetSprCache().GetSpr(kToolTipFrame);
    if (!frame) return;
    const SI32 fw = frame->GetXSize(), fh = frame->GetYSize();
    if (fw <= 0 || fh <= 0) return;
    const SI32 textWidth = m_siTextWidth + kBoxExtraWidth;
    // Rounded up to whole frame pieces, and a size that already fits gains one more: with pieces
    // 15 high, 38 becomes 45 and 30 becomes 45 too. The surface size is the upper bound, here and
    // for the width.
    const SI32 height = std::min<SI32>(m_siTextHeight + fh - m_siTextHeight % fh, m_siSurfaceHeight);
    const SI32 width = std::min<SI32>(textWidth + fw - textWidth % fw, m_siSurfaceWidth);
    const SI32 bottom = InterfaceScreenYSize() - InterfaceStatusBarHeight();
    // On a screen 800 wide, a box of 128 at x = 700 would end at 853, so it goes to the left and
    // starts at 572.
    const SI32 boxX = x + m_siCursorOffset + width > InterfaceScreenXSize() ? x - width : x + m_siCursorOffset;
    const SI32 boxY = y + m_siCursorOffset + height > bottom ? y - height : y + m_siCursorOffset;
    DrawFrameRect(frame, INTERFACE_DRAW_ALPHA, 0, kFrameLevel, static_cast<SI16>(boxX), static_cast<SI16>(boxY),
                  static_cast<SI16>(width), static_cast<SI16>(height), 9, true);
    // Drawn after the frame to lie on it, and at the same corner, since the text's margin is
    // already part of the image.
    m_clImage.Draw(boxX, boxY, m_siSurfaceWidth, m_siSurfaceHeight);
}
