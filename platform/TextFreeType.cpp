/*
 * Draws characters of the active code page with FreeType, turning each into a one-bit image with
 * its offset and advance. CreateFont looks a description up in the shared state and wraps the
 * found or newly opened font data in a light font object, so equal descriptions use one set of
 * faces and one glyph cache. A glyph is rendered at its first request and kept until the code page
 * changes. Ownership runs from font to data to state, while the state refers back only weakly, so
 * the library outlives its faces.
 */
#include "platform/TextFreeType.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/CodePage.h"

namespace platform {

namespace {
class FontData;
}

struct FreeTypeText::State {
    FT_Library library = nullptr;
    // Fonts of one description are shared while any of them lives.
    std::map<std::string, std::weak_ptr<FontData>> fonts;
    // Reached only after the last FontData is gone, since each holds the state; FT_Done_FreeType
    // would otherwise take open faces away from their owners.
    ~State() {
        if (library) FT_Done_FreeType(library);
    }
};

namespace {

// One opened face, sized for a font.
struct Face {
    FT_Face face = nullptr;
    bool synthBold = false;
    int emPercent = 0;
    int ascent = 0;
    std::string family;
    ~Face() {
        if (face) FT_Done_Face(face);
    }
};

struct GlyphBits {
    std::vector<uint8_t> ink;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int advance = 0;
    const Face* face = nullptr;
};

// The weight counts only as bold or not, and the underline is left out because neither changes the
// glyphs further. Height 16, width 0, weight 700, character set 129 and face Tahoma give
// "16,0,1,129,tahoma".
std::string KeyOf(const FontDesc& d) {
    std::string key = std::to_string(d.height) + ',' + std::to_string(d.width) + ',' +
                      std::to_string(d.weight >= FONT_BOLD_FROM) + ',' + std::to_string(d.charSet) + ',';
    // faces are found without ASCII case
    for (const char* p = d.face; *p; ++p) key += (*p >= 'A' && *p <= 'Z') ? static_cast<char>(*p + 32) : *p;
    return key;
}

class FontData {
public:
    FontData(std::shared_ptr<FreeTypeText::State> state, const FontDesc& desc) : m_state(std::move(state)), m_desc(desc) {}

    // Must succeed before Get, which uses the primary face without a check. The first successful
    // sizing also fixes the cell that a fallback face must fill later.
    bool Open() {
        TextFaceFile file;
        if (!FindTextFace(m_desc.face, &file) || !OpenFace(file, m_primary)) {
            m_primary = std::make_unique<Face>();
            if (!OpenFace(DefaultTextFace(), m_primary)) return false;
        }
        m_ascent = m_primary->ascent;
        return true;
    }

    int Ascent() const { return m_ascent; }
    int Cell() const { return m_cell; }

    // The reference, and the ink pointer handed out from it, stays good while glyphs are added,
    // but not past a code page change, which empties the cache because the same bytes may then
    // mean another character.
    const GlyphBits& Get(const char* ch, int bytes) {
        if (m_codePage != GetCodePage()) {
            m_glyphs.clear();
            m_codePage = GetCodePage();
        }
        // The extra bit keeps two-byte keys apart from single bytes: B1 BC becomes 0x1B1BC, B1
        // alone 0xB1.
        const uint32_t key = bytes == 2 ? 0x10000u | (static_cast<uint8_t>(ch[0]) << 8) | static_cast<uint8_t>(ch[1])
                                        : static_cast<uint8_t>(ch[0]);
        auto it = m_glyphs.find(key);
        if (it != m_glyphs.end()) return it->second;
        return m_glyphs.emplace(key, Render(ch, bytes)).first->second;
    }

private:
    bool OpenFace(const TextFaceFile& file, std::unique_ptr<Face>& out) {
        out = std::make_unique<Face>();
        const bool bold = m_desc.weight >= FONT_BOLD_FROM;
        const std::string& path = bold && !file.boldPath.empty() ? file.boldPath : file.path;
        const int index = bold && !file.boldPath.empty() ? file.boldIndex : file.index;
        if (FT_New_Face(m_state->library, path.c_str(), index, &out->face) != 0) {
            out->face = nullptr;
            return false;
        }
        // Emboldening is for a bold request without a bold file; a real bold face must not be
        // thickened again.
        out->synthBold = bold && file.boldPath.empty();
        out->emPercent = file.emPercent;
        out->family = out->face->family_name ? out->face->family_name : "";
        return Size(*out);
    }

    // A positive height is the cell (the Windows ascent and descent); a negative one the em size.
    bool Size(Face& f) {
        FT_Face face = f.face;
        const double upem = face->units_per_EM ? face->units_per_EM : 1000;
        const TT_OS2* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
        double ascender = face->ascender, descender = -face->descender;
        if (f.emPercent > 0) {
            // the em fills the given share of the cell; the baseline splits it as the design does
            if (os2 && os2->sTypoAscender - os2->sTypoDescender > 0) {
                ascender = os2->sTypoAscender;
                descender = -os2->sTypoDescender;
            }
            // Rescales ascent and descent so that their sum stands for a cell of which the em is
            // emPercent. With 1000 units, 880 and 120, and 80 percent, the scale is 1.25, giving
            // 1100 and 150; a cell of 16 then gets an em of 16 * 1000 / 1250 = 12.8 pixels.
            const double scale = upem * 100.0 / (f.emPercent * (ascender + descender));
            ascender *= scale;
            descender *= scale;
        } else if (os2 && os2->usWinAscent + os2->usWinDescent > 0) {
            ascender = os2->usWinAscent;
            descender = os2->usWinDescent;
        }
        if (ascender + descender <= 0) return false;
        const int height = m_desc.height ? m_desc.height : 16;
        double ppemY;
        // Zero means that no face has set the cell yet. A height of -12 makes the em 12 pixels,
        // and a face whose ascent and descent total 1.2 em gets a cell of 14.
        if (m_cell == 0) {
            if (height > 0) {
                ppemY = height * upem / (ascender + descender);
                m_cell = height;
            } else {
                ppemY = -static_cast<double>(height);
                m_cell = std::max(1, static_cast<int>(std::lround((ascender + descender) * ppemY / upem)));
            }
        } else {
            // a further face fills the same cell
            ppemY = m_cell * upem / (ascender + descender);
        }
        double ppemX = ppemY;
        // Only the horizontal size changes, so a requested width stretches or narrows the glyphs
        // within the same cell.
        if (m_desc.width > 0 && os2 && os2->xAvgCharWidth > 0) ppemX = m_desc.width * upem / os2->xAvgCharWidth;
        if (FT_Set_Char_Size(face, static_cast<FT_F26Dot6>(std::lround(ppemX * 64)),
                             static_cast<FT_F26Dot6>(std::lround(ppemY * 64)), 72, 72) != 0)
            return false;
        f.ascent = static_cast<int>(std::lround(ascender * ppemY / upem));
        return true;
    }

    // Opened at the first character the primary face lacks, and tried only once: after a failure
    // later characters get null without touching the file again.
    Face* Fallback() {
        if (!m_fallbackTried) {
            m_fallbackTried = true;
            auto face = std::make_unique<Face>();
            if (OpenFace(CjkTextFace(m_desc.charSet), face)) m_fallback = std::move(face);
        }
        return m_fallback.get();
    }

    GlyphBits Render(const char* ch, int bytes) {
        GlyphBits g;
        const std::u16string u = AnsiToUtf16(std::string_view(ch, static_cast<size_t>(bytes)));
        const FT_ULong code = u.empty() ? '?' : u[0];
        Face* face = m_primary.get();
        FT_UInt index = FT_Get_Char_Index(face->face, code);
        // Index 0 is FreeType's missing glyph. When the fallback lacks the character too, index
        // stays 0 and the primary face draws its own missing-glyph shape.
        if (index == 0) {
            Face* other = Fallback();
            const FT_UInt otherIndex = other ? FT_Get_Char_Index(other->face, code) : 0;
            if (otherIndex != 0) {
                face = other;
                index = otherIndex;
            }
        }
        g.face = face;
        FT_Face ft = face->face;
        if (FT_Load_Glyph(ft, index, FT_LOAD_TARGET_MONO) != 0) return g;
        FT_GlyphSlot slot = ft->glyph;
        // The strength is a 24th of the em in 64ths of a pixel: a 12-pixel em gives 768 / 24 = 32,
        // half a pixel. This leaves the slot's advance alone, hence the extra pixel added below.
        if (face->synthBold && slot->format == FT_GLYPH_FORMAT_OUTLINE)
            FT_Outline_Embolden(&slot->outline, FT_MulFix(ft->units_per_EM, ft->size->metrics.y_scale) / 24);
        g.advance = static_cast<int>((slot->advance.x + 32) >> 6) + (face->synthBold ? 1 : 0);
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) return g;
        const FT_Bitmap& bm = slot->bitmap;
        g.width = static_cast<int>(bm.width);
        g.height = static_cast<int>(bm.rows);
        g.left = slot->bitmap_left;
        // glyphs of every face sit on the primary face's baseline
        g.top = m_ascent - slot->bitmap_top;
        g.ink.assign(static_cast<size_t>(g.width) * g.height, 0);
        for (int y = 0; y < g.height; ++y) {
            const uint8_t* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
            // Monochrome rows pack eight pixels to a byte, leftmost in the high bit, so x = 10
            // reads bit 5 of byte 1.
            for (int x = 0; x < g.width; ++x)
                g.ink[static_cast<size_t>(y) * g.width + x] =
                    bm.pixel_mode == FT_PIXEL_MODE_MONO ? (row[x >> 3] >> (7 - (x & 7))) & 1 : row[x] >= 128;
        }
        return g;
    }

    // Declared before the faces so that it is destroyed after them; they must be closed while the
    // library is open.
    std::shared_ptr<FreeTypeText::State> m_state;
    FontDesc m_desc;
    std::unique_ptr<Face> m_primary;
    std::unique_ptr<Face> m_fallback;
    bool m_fallbackTried = false;
    int m_ascent = 0;
    int m_cell = 0;
    CodePage m_codePage = GetCodePage();
    std::unordered_map<uint32_t, GlyphBits> m_glyphs;
};

class FreeTypeFont : public TextFont {
public:
    FreeTypeFont(const FontDesc& desc, std::shared_ptr<FontData> data) : TextFont(desc), m_data(std::move(data)) {}
    int Ascent() const override { return m_data->Ascent(); }
    int CellHeight() const override { return m_data->Cell(); }
    int Advance(const char* ch, int bytes) override { return m_data->Get(ch, bytes).advance; }
    bool Glyph(const char* ch, int bytes, int, int, GlyphImage* out) override {
        const GlyphBits& g = m_data->Get(ch, bytes);
        // A space has an advance but an empty bitmap, so it ends here as a blank.
        if (g.ink.empty()) return false;
        *out = GlyphImage{g.ink.data(), g.left, g.top, g.width, g.height};
        return true;
    }
    const char* FaceOf(const char* ch, int bytes) override {
        const GlyphBits& g = m_data->Get(ch, bytes);
        return g.face ? g.face->family.c_str() : "";
    }

private:
    std::shared_ptr<FontData> m_data;
};

}  // namespace

FreeTypeText::FreeTypeText() : m_state(std::make_shared<State>()) {
    if (FT_Init_FreeType(&m_state->library) != 0) m_state->library = nullptr;
}

// Fonts still alive keep the state through their data, so they go on working after the back-end is
// replaced.
FreeTypeText::~FreeTypeText() = default;

std::unique_ptr<TextFont> FreeTypeText::CreateFont(const FontDesc& desc) {
    if (!m_state->library) return nullptr;
    const std::string key = KeyOf(desc);
    // An absent or expired entry both lock to null, and a failed Open stores nothing, so the next
    // request tries again.
    std::shared_ptr<FontData> data = m_state->fonts[key].lock();
    if (!data) {
        data = std::make_shared<FontData>(m_state, desc);
        if (!data->Open()) return nullptr;
        m_state->fonts[key] = data;
    }
    return std::make_unique<FreeTypeFont>(desc, std::move(data));
}

bool FreeTypeText::CanOpenFontFile(const std::string& path) {
    if (!m_state->library) return false;
    FT_Face face = nullptr;
    if (FT_New_Face(m_state->library, path.c_str(), 0, &face) != 0) return false;
    FT_Done_Face(face);
    return true;
}

}  // namespace platform
