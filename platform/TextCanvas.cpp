/*
 * Draws text and simple shapes into a 16-bit pixel surface, and keeps the table that maps face
 * names to font files. Fonts come from one installed back-end, at first the fixed-metric one
 * defined here, which yields plain boxes or a checker pattern. TextCanvas walks text one or two
 * bytes at a time, asks the font for advances and glyph ink, and writes pixels through Plot and
 * FillRect, both held inside m_clip. DrawText first splits the text with LayOut and then measures
 * or draws the resulting lines. Without a pixel buffer measuring still works, while nothing is
 * drawn.
 */
#include "platform/TextCanvas.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/CodePage.h"

namespace platform {

// Red sits in the lowest byte of the color. Format 2 packs 5-5-5 bits and other formats 5-6-5, so
// pure red 0x0000FF becomes 0x7C00 or 0xF800. The low bits of each channel are cut, not rounded.
uint16_t TextColorToPixel(TextColor color, int format) {
    const unsigned r = color & 0xFF, g = (color >> 8) & 0xFF, b = (color >> 16) & 0xFF;
    if (format == 2) return static_cast<uint16_t>(((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3));
    return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

void SetFontFace(FontDesc& desc, const char* face) { CopyText(desc.face, sizeof desc.face, face ? face : ""); }

// A lead byte counts as a pair only when a non-zero byte follows within length; at the very end it
// is a single byte. All walks over text step by this, so measuring, breaking and drawing agree on
// character borders.
int TextCharBytes(const char* text, int i, int length) {
    return i + 1 < length && text[i + 1] != 0 && IsLeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1;
}

// ---- The face table ----
namespace {

constexpr char kDejaVuSans[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr char kDejaVuSansBold[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr char kNotoCjk[] = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr char kNotoCjkBold[] = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
// The faces of the CJK collection, in its order.
enum : int { kNotoJP = 0, kNotoKR = 1, kNotoSC = 2, kNotoTC = 3 };

struct FaceEntry {
    std::string name;
    TextFaceFile file;
    // True for entries added by RegisterTextFace; only these can be removed again one by one.
    bool registered;
};

std::vector<FaceEntry> BuiltInFaces() {
    const TextFaceFile sans{kDejaVuSans, 0, kDejaVuSansBold, 0};
    const TextFaceFile gulim{kNotoCjk, kNotoKR, kNotoCjkBold, kNotoKR, 100};
    return {{kTextFaceTahoma, sans, false}, {kTextFaceGulim, gulim, false}, {kTextFaceGulimChe, gulim, false}};
}

// Built on first use, so it is ready even when another file's static initializer asks for a face.
std::vector<FaceEntry>& Faces() {
    static std::vector<FaceEntry> faces = BuiltInFaces();
    return faces;
}

// The pointer leads into the vector, so it holds only until a face is added or removed or the
// table is reset. FindTextFace therefore copies the file record out.
FaceEntry* FindEntry(const char* face) {
    if (!face || !*face) return nullptr;
    for (FaceEntry& e : Faces())
        if (EqualNoCaseAscii(e.name, face)) return &e;
    return nullptr;
}

}  // namespace

bool FindTextFace(const char* face, TextFaceFile* file) {
    const FaceEntry* e = FindEntry(face);
    if (e && file) *file = e->file;
    return e != nullptr;
}

bool IsTextFaceKnown(const char* face) { return FindEntry(face) != nullptr; }

bool RegisterTextFace(const char* face, const std::string& path) {
    if (!face || !*face || std::strlen(face) >= kTextFaceSize || path.empty()) return false;
    // A name already in the table succeeds without a look at path, and the entry keeps its present
    // file.
    if (FindEntry(face)) return true;
    // The installed back-end decides whether the file is usable, so the right one has to be
    // installed before faces are registered.
    if (!GetTextBackend().CanOpenFontFile(path)) return false;
    Faces().push_back({face, TextFaceFile{path, 0, std::string(), 0}, true});
    return true;
}

bool UnregisterTextFace(const char* face) {
    std::vector<FaceEntry>& faces = Faces();
    for (auto it = faces.begin(); it != faces.end(); ++it) {
        // Built-in faces are passed over, so asking to remove one gives false. The function
        // returns straight after erase, which has made the iterator invalid.
        if (it->registered && EqualNoCaseAscii(it->name, face ? face : "")) {
            faces.erase(it);
            return true;
        }
    }
    return false;
}

void ResetTextFaces() { Faces() = BuiltInFaces(); }

TextFaceFile DefaultTextFace() { return {kDejaVuSans, 0, kDejaVuSansBold, 0}; }

// An East Asian character set picks its own face of the collection. For other values the active
// code page decides, and Korean is the last resort. Regular and bold use the same index, as both
// collections are taken to have the same order.
TextFaceFile CjkTextFace(int charSet) {
    int index = kNotoKR;
    switch (charSet) {
        case CHARSET_SHIFTJIS: index = kNotoJP; break;
        case CHARSET_HANGUL: index = kNotoKR; break;
        case CHARSET_GB2312: index = kNotoSC; break;
        case CHARSET_CHINESEBIG5: index = kNotoTC; break;
        default:
            // the text's own code page decides
            switch (GetCodePage()) {
                case CodePage::CP932: index = kNotoJP; break;
                case CodePage::CP936: index = kNotoSC; break;
                case CodePage::CP950: index = kNotoTC; break;
                default: index = kNotoKR; break;
            }
    }
    return {kNotoCjk, index, kNotoCjkBold, index, 100};
}

// ---- The fixed-metric back-end ----
namespace {

class FixedFont : public TextFont {
public:
    FixedFont(const FontDesc& desc, bool checker) : TextFont(desc), m_checker(checker) {
        m_face = desc.face[0] ? desc.face : "Fixed";
    }
    int Ascent() const override { return kFixedAscent; }
    int CellHeight() const override { return kFixedCellHeight; }
    int Advance(const char*, int bytes) override { return bytes == 2 ? kFixedDoubleWidth : kFixedSingleWidth; }
    bool Glyph(const char* ch, int bytes, int atX, int atY, GlyphImage* out) override {
        // A blank has no ink, but Advance still gives its width, so the caller moves on all the
        // same.
        if (bytes == 1 && ch[0] == ' ') return false;
        const int advance = Advance(ch, bytes);
        // a gap column between boxes, like the side bearing of real glyphs; the checker fills it so
        // that a line alternates without a break
        const int w = m_checker ? advance : advance - 1;
        for (int y = 0; y < kFixedCellHeight; ++y)
            for (int x = 0; x < w; ++x)
                m_ink[y * w + x] = !m_checker || ((atX + x + atY + y) & 1) == 0 ? 1 : 0;
        *out = GlyphImage{m_ink, 0, 0, w, kFixedCellHeight};
        return true;
    }
    const char* FaceOf(const char*, int) override { return m_face.c_str(); }

private:
    bool m_checker;
    std::string m_face;
    // Sized for the widest case, a double-byte character in checker mode, which has no gap column.
    uint8_t m_ink[kFixedDoubleWidth * kFixedCellHeight] = {};
};

class FixedMetricText : public TextBackend {
public:
    explicit FixedMetricText(const FixedTextOptions& options) : m_options(options) {}
    const char* Name() const override { return "fixed"; }
    std::unique_ptr<TextFont> CreateFont(const FontDesc& desc) override {
        return std::make_unique<FixedFont>(desc, m_options.checker);
    }
    // Only read access is tested; the content of the file plays no part in fixed metrics.
    bool CanOpenFontFile(const std::string& path) override { return access(path.c_str(), R_OK) == 0; }

private:
    FixedTextOptions m_options;
};

// Holds the one back-end in use, made on first access if none has been installed.
std::unique_ptr<TextBackend>& Installed() {
    static std::unique_ptr<TextBackend> backend = MakeFixedMetricText();
    return backend;
}

}  // namespace

std::unique_ptr<TextBackend> MakeFixedMetricText(const FixedTextOptions& options) {
    return std::make_unique<FixedMetricText>(options);
}

TextBackend& GetTextBackend() { return *Installed(); }

// Null brings the fixed-metric back-end back. The former back-end is destroyed here, so a
// reference got earlier from GetTextBackend must not be used afterwards.
void InstallTextBackend(std::unique_ptr<TextBackend> backend) {
    Installed() = backend ? std::move(backend) : MakeFixedMetricText();
}

// ---- The canvas ----

TextCanvas::TextCanvas(const TextSurface& surface) : m_surface(surface) {
    // A pixel takes two bytes, so a pitch below width * 2 would make rows overlap. Such a surface
    // is replaced by a default one before the clip is derived from it.
    if (!m_surface.pixels || m_surface.width <= 0 || m_surface.height <= 0 ||
        m_surface.pitchBytes < m_surface.width * 2)
        m_surface = TextSurface{};
    SetClip(nullptr);
}

// Each call starts again from the whole surface, so clips do not add up. The result never reaches
// a pixel outside the surface, which is what lets Plot and FillRect write without a further bounds
// check.
void TextCanvas::SetClip(const TextRect* rect) {
    m_clip = TextRect{0, 0, m_surface.width, m_surface.height};
    if (!rect) return;
    m_clip.left = std::max(m_clip.left, rect->left);
    m_clip.top = std::max(m_clip.top, rect->top);
    // Right is kept from falling below left. On a surface 100 wide, a rect from 120 to 150 gives
    // left 120 and right 120, an empty clip.
    m_clip.right = std::max(m_clip.left, std::min(m_clip.right, rect->right));
    m_clip.bottom = std::max(m_clip.top, std::min(m_clip.bottom, rect->bottom));
}

TextCanvas::~TextCanvas() = default;

// The canvas keeps only the pointer, so the font has to outlive its use here; null selects the
// stock font again.
void TextCanvas::SelectFont(TextFont* font) { m_font = font; }

TextFont* TextCanvas::GetFont() {
    if (m_font) return m_font;
    // The stock font is made when first needed, by the back-end installed at that moment, and then
    // reused.
    if (!m_stock) {
        FontDesc desc;
        desc.height = 16;
        m_stock = GetTextBackend().CreateFont(desc);
    }
    return m_stock.get();
}

void TextCanvas::Plot(int x, int y, uint16_t pixel, const TextRect* clip) {
    if (x < m_clip.left || y < m_clip.top || x >= m_clip.right || y >= m_clip.bottom) return;
    if (clip && (x < clip->left || x >= clip->right || y < clip->top || y >= clip->bottom)) return;
    // The pitch counts bytes, so the row is found on a byte pointer before x counts pixels: with a
    // pitch of 256, pixel (3, 2) lies at byte 518.
    reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(m_surface.pixels) +
                                static_cast<size_t>(y) * m_surface.pitchBytes)[x] = pixel;
}

// Right and bottom are exclusive. The box is cut to m_clip and to the optional clip first; one
// that is empty or turned inside out leaves the loops nothing to do.
void TextCanvas::FillRect(int left, int top, int right, int bottom, uint16_t pixel, const TextRect* clip) {
    left = std::max(left, m_clip.left);
    top = std::max(top, m_clip.top);
    right = std::min(right, m_clip.right);
    bottom = std::min(bottom, m_clip.bottom);
    if (clip) {
        left = std::max(left, clip->left);
        top = std::max(top, clip->top);
        right = std::min(right, clip->right);
        bottom = std::min(bottom, clip->bottom);
    }
    for (int y = top; y < bottom; ++y) {
        uint16_t* row = reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(m_surface.pixels) +
                                                    static_cast<size_t>(y) * m_surface.pitchBytes);
        for (int x = left; x < right; ++x) row[x] = pixel;
    }
}

// Must step and skip exactly as DrawRun does, or backgrounds and centering would no longer fit the
// drawn text.
int TextCanvas::RunWidth(const char* text, int start, int end) {
    TextFont* font = GetFont();
    if (!font) return 0;
    int width = 0;
    for (int i = start; i < end;) {
        const int n = TextCharBytes(text, i, end);
        // control characters neither advance nor draw
        if (n == 2 || static_cast<unsigned char>(text[i]) >= 0x20) width += font->Advance(text + i, n);
        i += n;
    }
    return width;
}

// The point (x, y) is the top left of the first cell, not the baseline. Returns how far the pen
// moved, also when there is no pixel buffer.
int TextCanvas::DrawRun(const char* text, int start, int end, int x, int y, const TextRect* clip) {
    TextFont* font = GetFont();
    if (!font) return 0;
    const uint16_t pixel = TextColorToPixel(m_textColor, m_surface.format);
    const int x0 = x;
    for (int i = start; i < end;) {
        const int n = TextCharBytes(text, i, end);
        if (n == 2 || static_cast<unsigned char>(text[i]) >= 0x20) {
            GlyphImage g;
            if (m_surface.pixels && font->Glyph(text + i, n, x, y, &g)) {
                for (int gy = 0; gy < g.height; ++gy)
                    for (int gx = 0; gx < g.width; ++gx)
                        if (g.ink[gy * g.width + gx]) Plot(x + g.left + gx, y + g.top + gy, pixel, clip);
                m_lastFace = font->FaceOf(text + i, n);
            }
            // The pen moves even when Glyph had nothing to draw, as for a blank.
            x += font->Advance(text + i, n);
        }
        i += n;
    }
    if (font->Desc().underline && x > x0 && m_surface.pixels) {
        // The line lies one row below the ascent but stays within the cell: ascent 12 in a cell of
        // 16 gives row 13, ascent 15 gives row 15 instead of 16. It also runs under blanks.
        const int uy = y + std::min(font->Ascent() + 1, font->CellHeight() - 1);
        FillRect(x0, uy, x, uy + 1, pixel, clip);
    }
    return x - x0;
}

bool TextCanvas::TextOut(int x, int y, const char* text, int length) {
    if (!text) return false;
    if (length < 0) length = static_cast<int>(std::strlen(text));
    TextFont* font = GetFont();
    if (!font) return false;
    // The background has to come before the glyphs, which it would otherwise cover. It fills the
    // full cell height over the measured width.
    if (m_bkMode == BK_OPAQUE && m_surface.pixels)
        FillRect(x, y, x + RunWidth(text, 0, length), y + font->CellHeight(),
                 TextColorToPixel(m_bkColor, m_surface.format), nullptr);
    DrawRun(text, 0, length, x, y, nullptr);
    return true;
}

bool TextCanvas::GetTextExtentPoint32(const char* text, int length, TextSize* size) {
    if (!size) return false;
    *size = TextSize{};
    if (!text) return false;
    if (length < 0) length = static_cast<int>(std::strlen(text));
    TextFont* font = GetFont();
    if (!font) return false;
    size->cx = RunWidth(text, 0, length);
    size->cy = font->CellHeight();
    return true;
}

// Greedy filling: words are runs of single-byte characters without blanks, and each double-byte
// character is a word of its own; a word that would pass the right edge starts the next line (the
// blanks before it are dropped), and a word wider than the line stays whole.
void TextCanvas::LayOut(const char* text, int length, int maxWidth, bool wordBreak, bool singleLine) {
    m_lines.clear();
    // The current line runs from lineStart to lineEnd, the end of its last word, and lineWidth
    // measures that stretch. Blanks after lineEnd count only once another word joins the line.
    int lineStart = 0, lineEnd = 0, lineWidth = 0;
    bool hasWord = false, broke = false;
    int i = 0;
    while (i < length) {
        const char c = text[i];
        if (!singleLine && (c == '\r' || c == '\n')) {
            // With a word on the line its trailing blanks are left out; a line of blanks alone
            // keeps them and their width. "a\n\nb" gives the ranges 0-1, 2-2 and 3-4, the middle
            // one empty.
            m_lines.push_back({lineStart, hasWord ? lineEnd : i, hasWord ? lineWidth : RunWidth(text, lineStart, i)});
            // A CR followed by LF is one break, not two.
            i += c == '\r' && i + 1 < length && text[i + 1] == '\n' ? 2 : 1;
            lineStart = lineEnd = i;
            lineWidth = 0;
            hasWord = false;
            broke = true;
            continue;
        }
        if (c == ' ') {
            ++i;
            continue;
        }
        const int wordStart = i;
        if (TextCharBytes(text, i, length) == 2) {
            i += 2;
        } else {
            // The first character has passed these same tests, so the loop moves at least one byte
            // and the outer loop cannot stall. In single-line mode CR and LF stay inside the word,
            // where they take no width.
            while (i < length && text[i] != ' ' && (singleLine || (text[i] != '\r' && text[i] != '\n')) &&
                   TextCharBytes(text, i, length) == 1)
                ++i;
        }
        // The first word is taken without a width test, so an overlong one cannot produce an empty
        // line before it. Leading blanks belong to the line and are measured with it.
        if (!hasWord) {
            lineEnd = i;
            lineWidth = RunWidth(text, lineStart, i);
            hasWord = true;
            continue;
        }
        // Measures from the end of the last word, so the blanks between are included. With 8
        // pixels a character and a limit of 32, "ab cd" gives 16 + 24 = 40: "ab" is closed at
        // width 16 and "cd" starts a line at 16.
        const int widened = lineWidth + RunWidth(text, lineEnd, i);
        if (wordBreak && widened > maxWidth) {
            m_lines.push_back({lineStart, lineEnd, lineWidth});
            lineStart = wordStart;
            lineEnd = i;
            lineWidth = RunWidth(text, wordStart, i);
        } else {
            lineEnd = i;
            lineWidth = widened;
        }
    }
    // After a line break the last line is stored even when empty, so "a\n" has two lines. Empty
    // text without a break has none, and its height is 0.
    if (hasWord || lineStart < length || broke)
        m_lines.push_back({lineStart, hasWord ? lineEnd : length, hasWord ? lineWidth : RunWidth(text, lineStart, length)});
}

// Returns the height of all lines, also when rect is shorter and cuts them. Measuring and drawing
// share one LayOut call, so they break the text alike.
int TextCanvas::DrawText(const char* text, int length, TextRect* rect, unsigned flags) {
    if (!text || !rect) return 0;
    if (length < 0) length = static_cast<int>(std::strlen(text));
    TextFont* font = GetFont();
    if (!font) return 0;
    const bool singleLine = (flags & DT_SINGLELINE) != 0;
    const int cell = font->CellHeight();
    LayOut(text, length, rect->right - rect->left, (flags & DT_WORDBREAK) && !singleLine, singleLine);
    const int height = static_cast<int>(m_lines.size()) * cell;
    // Only right and bottom of rect change and nothing is drawn. The width given on entry has
    // already served as the limit for breaking.
    if (flags & DT_CALCRECT) {
        int widest = 0;
        for (const Line& l : m_lines) widest = std::max(widest, l.width);
        rect->right = rect->left + widest;
        rect->bottom = rect->top + height;
        return height;
    }
    int y = rect->top;
    if (singleLine && (flags & DT_VCENTER)) y = rect->top + (rect->bottom - rect->top - cell) / 2;
    const uint16_t bk = TextColorToPixel(m_bkColor, m_surface.format);
    for (const Line& l : m_lines) {
        int x = rect->left;
        if (flags & DT_CENTER) x = rect->left + (rect->right - rect->left - l.width) / 2;
        if (m_bkMode == BK_OPAQUE && m_surface.pixels) FillRect(x, y, x + l.width, y + cell, bk, rect);
        DrawRun(text, l.start, l.end, x, y, rect);
        y += cell;
    }
    return height;
}

bool TextCanvas::Rectangle(int left, int top, int right, int bottom) {
    if (!m_surface.pixels || right <= left || bottom <= top) return false;
    const int pen = std::max(m_penWidth, 0);
    // The brush fills only what the outline leaves free; a pen wider than half the box turns this
    // inner box inside out and FillRect skips it.
    if (!m_brushHollow)
        FillRect(left + pen, top + pen, right - pen, bottom - pen, TextColorToPixel(m_brushColor, m_surface.format),
                 nullptr);
    if (pen > 0) {
        const uint16_t p = TextColorToPixel(m_penColor, m_surface.format);
        // The four bars are limited to the box, so a thick pen never draws beyond its edges. They
        // overlap at the corners, which does no harm with one color.
        FillRect(left, top, right, std::min(top + pen, bottom), p, nullptr);
        FillRect(left, std::max(bottom - pen, top), right, bottom, p, nullptr);
        FillRect(left, top, std::min(left + pen, right), bottom, p, nullptr);
        FillRect(std::max(right - pen, left), top, right, bottom, p, nullptr);
    }
    return true;
}

bool TextCanvas::RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight) {
    if (!m_surface.pixels || right <= left || bottom <= top) return false;
    // The radii are half the ellipse and cannot exceed half the box. Below one pixel there is no
    // curve to draw, and Rectangle takes over.
    const double rx = std::min(std::max(ellipseWidth, 0), right - left) / 2.0;
    const double ry = std::min(std::max(ellipseHeight, 0), bottom - top) / 2.0;
    if (rx < 1 || ry < 1) return Rectangle(left, top, right, bottom);
    const uint16_t brush = TextColorToPixel(m_brushColor, m_surface.format);
    const uint16_t pen = TextColorToPixel(m_penColor, m_surface.format);
    // the inset of each row from the corner ellipses
    auto inset = [&](int y) {
        const double fromTop = y - top + 0.5, fromBottom = bottom - y - 0.5;
        const double d = std::min(fromTop, fromBottom);
        if (d >= ry) return 0;
        const double dy = (ry - d) / ry;
        return static_cast<int>(std::lround(rx - rx * std::sqrt(std::max(0.0, 1.0 - dy * dy))));
    };
    // rows outside the clip would draw nothing
    for (int y = std::max(top, m_clip.top); y < std::min(bottom, m_clip.bottom); ++y) {
        const int in = inset(y);
        const int x1 = left + in, x2 = right - in;  // exclusive
        if (x2 <= x1) continue;
        if (!m_brushHollow) FillRect(x1, y, x2, y + 1, brush, nullptr);
        if (m_penWidth > 0) {
            const bool edgeRow = y == top || y == bottom - 1;
            // where the curve steps, the outline covers the step
            const int prev = y > top ? inset(y - 1) : in, next = y + 1 < bottom ? inset(y + 1) : in;
            // With insets 2, 1, 0 the middle row gets 2 - 1 + 1 = 2 pixels on each side, so the
            // outline stays joined where it steps inward.
            const int reach = std::max({in, prev, next}) - in + 1;
            if (edgeRow) {
                FillRect(x1, y, x2, y + 1, pen, nullptr);
            } else {
                FillRect(x1, y, std::min(x1 + reach, x2), y + 1, pen, nullptr);
                FillRect(std::max(x2 - reach, x1), y, x2, y + 1, pen, nullptr);
            }
        }
    }
    return true;
}

bool TextCanvas::LineTo(int x, int y) {
    if (!m_surface.pixels) {
        MoveTo(x, y);
        return false;
    }
    if (m_penWidth > 0) {
        const uint16_t p = TextColorToPixel(m_penColor, m_surface.format);
        // The pen is a square around the point: width 3 covers x - 1 to x + 1, and width 2 covers
        // x and x + 1.
        const int half = (m_penWidth - 1) / 2;
        int cx = m_penX, cy = m_penY;
        // a line wholly outside the clip plots nothing: its pixels lie in the box of its ends
        const bool outside = std::max(cx, x) - half + m_penWidth <= m_clip.left ||
                             std::min(cx, x) - half >= m_clip.right ||
                             std::max(cy, y) - half + m_penWidth <= m_clip.top ||
                             std::min(cy, y) - half >= m_clip.bottom;
        // Moving the start onto the end keeps the loop below from running, which spares a long
        // walk that would draw nothing.
        if (outside) {
            cx = x;
            cy = y;
        }
        const int dx = std::abs(x - cx), sx = cx < x ? 1 : -1;
        const int dy = -std::abs(y - cy), sy = cy < y ? 1 : -1;
        // Integer line stepping: dx is positive, dy negative, and err tells which axis is due.
        // From (0, 0) to (4, 2) it draws (0, 0), (1, 1), (2, 1) and (3, 2).
        int err = dx + dy;
        // the end point itself is left out
        while (cx != x || cy != y) {
            FillRect(cx - half, cy - half, cx - half + m_penWidth, cy - half + m_penWidth, p, nullptr);
            // Both tests use the error as it stood before this step, so one pass may move along
            // both axes.
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                cx += sx;
            }
            if (e2 <= dx) {
                err += dx;
                cy += sy;
            }
        }
    }
    // The pen position moves to the end even when nothing was drawn, so a following LineTo starts
    // there.
    MoveTo(x, y);
    return true;
}

}  // namespace platform
