#pragma once
// Text on 16-bit surfaces, in the terms the game's drawing code was written against: a canvas over a
// surface with a selected font, a text colour, a transparent or opaque background, a pen and a
// brush; TextOut, DrawText (word breaking, centring, measuring), GetTextExtentPoint32, rectangles,
// round rectangles and lines. Texts are bytes in the active code page; a lead byte and its trail
// byte are one character and are measured together.
//
// Fonts come from the installed text back-end. The real one is platform::FreeTypeText
// (platform_text_freetype); until a program installs it, the fixed-metric back-end answers: every
// single-byte character 7 pixels, every double-byte one 13, a cell of 13, each character drawn as a
// filled box, so that layout can be tested exactly. Glyphs are always drawn without anti-aliasing:
// the surfaces are keyed on one colour and have no alpha.
//
// Face names resolve through one face table: "Tahoma" to DejaVu Sans, the two Gulim faces to Noto Sans
// CJK KR, and whatever the game registers from its own folder. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A view of a 16-bit surface: rows pitchBytes apart, pixels in 5-6-5 (format 1) or 5-5-5 (format 2).
struct TextSurface {
    uint16_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitchBytes = 0;
    int format = 1;
};

// A colour as the game gives it: red in the low byte, then green, then blue.
using TextColor = uint32_t;
constexpr TextColor TextRGB(int r, int g, int b) {
    return static_cast<TextColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
// A colour in a surface's pixel layout (the low bits of each channel dropped).
uint16_t TextColorToPixel(TextColor color, int format);

// Rectangles as window rectangles are given: right and bottom exclusive.
struct TextRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
struct TextSize {
    int cx = 0;
    int cy = 0;
};

// DrawText flags (the subset the game uses; left and top alignment are 0).
enum : unsigned {
    DT_TOP = 0x0,
    DT_LEFT = 0x0,
    DT_CENTER = 0x1,
    DT_VCENTER = 0x4,
    DT_WORDBREAK = 0x10,
    DT_SINGLELINE = 0x20,
    DT_CALCRECT = 0x400,
};
// Background modes.
enum : int {
    BK_TRANSPARENT = 1,
    BK_OPAQUE = 2,
};
// Font weights and character sets the game names.
enum : int {
    FW_DONTCARE = 0,
    FW_NORMAL = 400,
    FW_BOLD = 700,
    FONT_BOLD_FROM = 600,  // this weight and up draws the bold face
};
enum : int {
    CHARSET_DEFAULT = 1,
    CHARSET_SHIFTJIS = 128,
    CHARSET_HANGUL = 129,
    CHARSET_GB2312 = 134,
    CHARSET_CHINESEBIG5 = 136,
};

constexpr size_t kTextFaceSize = 32;  // a face name holds 31 bytes and its terminator

// The faces the game names (code page 949 bytes, as the game always wrote them).
inline constexpr char kTextFaceTahoma[] = "Tahoma";
inline constexpr char kTextFaceGulim[] = "\xB1\xBC\xB8\xB2";             // Gulim
inline constexpr char kTextFaceGulimChe[] = "\xB1\xBC\xB8\xB2\xC3\xBC";  // GulimChe

// What a font is made from. A positive height is the cell height (ascent plus descent), a negative
// one the character height without the internal leading, 0 a default of 16. A width of 0 follows the
// height; any other is the average character width.
struct FontDesc {
    int height = 0;
    int width = 0;
    int weight = FW_DONTCARE;
    bool underline = false;
    int charSet = CHARSET_DEFAULT;  // picks the CJK face that draws what the face itself lacks
    char face[kTextFaceSize] = {};
};
// A face name cut, never inside a double-byte character, to what a FontDesc holds.
void SetFontFace(FontDesc& desc, const char* face);

// One drawn character: ink rows of width bytes (1 ink, 0 none), the top-left corner relative to the
// pen's position at the top of the cell.
struct GlyphImage {
    const uint8_t* ink = nullptr;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

class TextFont {
public:
    virtual ~TextFont() = default;
    const FontDesc& Desc() const { return m_desc; }
    virtual int Ascent() const = 0;      // rows from the top of the cell to the baseline
    virtual int CellHeight() const = 0;  // the line height
    // The advance of one character of 1 or 2 code-page bytes.
    virtual int Advance(const char* ch, int bytes) = 0;
    // Its ink; false when it has none (a blank). `at` is the character's pen position on the surface,
    // which only the fixed-metric back-end's checker pattern looks at.
    virtual bool Glyph(const char* ch, int bytes, int atX, int atY, GlyphImage* out) = 0;
    // The family name of the face that draws the character.
    virtual const char* FaceOf(const char* ch, int bytes) = 0;

protected:
    explicit TextFont(const FontDesc& desc) : m_desc(desc) {}

private:
    FontDesc m_desc;
};

class TextBackend {
public:
    virtual ~TextBackend() = default;
    virtual const char* Name() const = 0;
    // A font of the description; null when no face at all can be opened.
    virtual std::unique_ptr<TextFont> CreateFont(const FontDesc& desc) = 0;
    // Whether the file (a real path) holds a font this back-end can draw.
    virtual bool CanOpenFontFile(const std::string& path) = 0;
};

// The installed back-end, the fixed-metric one when none is.
TextBackend& GetTextBackend();
// Installs a back-end (an empty pointer puts the fixed-metric one back). Fonts made by the one
// replaced stay usable.
void InstallTextBackend(std::unique_ptr<TextBackend> backend);

struct FixedTextOptions {
    // Ink only on the pixels whose x + y is even: every row of a line of text then alternates.
    bool checker = false;
};
std::unique_ptr<TextBackend> MakeFixedMetricText(const FixedTextOptions& options = {});
constexpr int kFixedSingleWidth = 7;
constexpr int kFixedDoubleWidth = 13;
constexpr int kFixedCellHeight = 13;
constexpr int kFixedAscent = 10;

// ---- The face table ----
struct TextFaceFile {
    std::string path;
    int index = 0;         // the face's index in a collection file
    std::string boldPath;  // empty when the bold weight is made by emboldening
    int boldIndex = 0;
    // The em size in hundredths of the cell height; 0 takes the face's own ascent and descent. The
    // CJK faces' own are half again the em, where the faces they stand in for fill the cell.
    int emPercent = 0;
};
// The file of a face name (compared without ASCII case); false when the name is not in the table.
bool FindTextFace(const char* face, TextFaceFile* file);
bool IsTextFaceKnown(const char* face);
// Adds a face from a font file (a real path) the installed back-end can open; false (and nothing
// changed) when the name is empty or too long, the file is missing or holds no font. A name already
// known keeps its file.
bool RegisterTextFace(const char* face, const std::string& path);
// Takes a registered face out again; false when it was not registered (built-in faces stay).
bool UnregisterTextFace(const char* face);
// Only the built-in faces (tests).
void ResetTextFaces();
// The face of names that are not in the table, and the CJK faces that draw what a face lacks.
TextFaceFile DefaultTextFace();
TextFaceFile CjkTextFace(int charSet);

// ---- The canvas ----
class TextCanvas {
public:
    explicit TextCanvas(const TextSurface& surface);
    ~TextCanvas();
    TextCanvas(const TextCanvas&) = delete;
    TextCanvas& operator=(const TextCanvas&) = delete;

    // The font texts are drawn with (not owned); null selects the stock font of height 16.
    void SelectFont(TextFont* font);
    TextFont* GetFont();
    void SetTextColor(TextColor color) { m_textColor = color; }
    void SetBkMode(int mode) { m_bkMode = mode; }
    void SetBkColor(TextColor color) { m_bkColor = color; }
    // Every drawing after this touches only the pixels inside the rectangle (cut to the surface),
    // and those exactly as without it; null gives back the whole surface.
    void SetClip(const TextRect* rect);

    // One line at (x, y), the top of its cell, cut only by the surface. A length below 0 takes the
    // text up to its terminator.
    bool TextOut(int x, int y, const char* text, int length);
    // The text laid out in the rectangle and cut to it; with DT_CALCRECT nothing is drawn and the
    // rectangle's right and bottom become those of the text. The text's height, 0 for none.
    int DrawText(const char* text, int length, TextRect* rect, unsigned flags);
    bool GetTextExtentPoint32(const char* text, int length, TextSize* size);

    // The pen draws outlines and lines (a width of 0 draws nothing); the brush fills (hollow: no fill).
    void SetPen(TextColor color, int width = 1) {
        m_penColor = color;
        m_penWidth = width;
    }
    void SetBrush(TextColor color, bool hollow = false) {
        m_brushColor = color;
        m_brushHollow = hollow;
    }
    bool Rectangle(int left, int top, int right, int bottom);
    bool RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
    void MoveTo(int x, int y) {
        m_penX = x;
        m_penY = y;
    }
    bool LineTo(int x, int y);

    // The family name of the face that drew the last character with ink, empty before any.
    const std::string& LastFaceUsed() const { return m_lastFace; }

private:
    struct Line {
        int start;
        int end;
        int width;
    };
    void Plot(int x, int y, uint16_t pixel, const TextRect* clip);
    void FillRect(int left, int top, int right, int bottom, uint16_t pixel, const TextRect* clip);
    // Draws the bytes [start, end) from (x, y); the advance.
    int DrawRun(const char* text, int start, int end, int x, int y, const TextRect* clip);
    int RunWidth(const char* text, int start, int end);
    void LayOut(const char* text, int length, int maxWidth, bool wordBreak, bool singleLine);

    TextSurface m_surface;
    TextRect m_clip;  // the surface, or the part SetClip left
    TextFont* m_font = nullptr;
    std::unique_ptr<TextFont> m_stock;
    TextColor m_textColor = 0;
    TextColor m_bkColor = TextRGB(255, 255, 255);
    int m_bkMode = BK_OPAQUE;
    TextColor m_penColor = 0;
    int m_penWidth = 1;
    TextColor m_brushColor = TextRGB(255, 255, 255);
    bool m_brushHollow = false;
    int m_penX = 0;
    int m_penY = 0;
    std::string m_lastFace;
    std::vector<Line> m_lines;
};

// The character that starts at text[i] of a text of `length` bytes: 2 for a lead byte with its
// trail byte, else 1.
int TextCharBytes(const char* text, int i, int length);

}  // namespace platform
