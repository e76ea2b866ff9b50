#pragma once
// The fonts of the client's own text drawing (balloons, hover texts, notices), each made once per
// run and kept by height and face name; and the fonts the game ships in its folder, which start-up
// adds to the text layer's face table so that the game's faces resolve by name. No system folder and
// no registry is touched.
#include <cstddef>
#include <memory>

#include "NLib/NDataTypes.h"
#include "platform/TextCanvas.h"

constexpr SI32 FONTCACHE_FONTS = 10;
constexpr size_t FONTCACHE_FACE_SIZE = 32;  // 31 bytes and the terminator

class CFontCache {
public:
    // Fills the list of shipped fonts.
    CFontCache();
    ~CFontCache();
    CFontCache(const CFontCache&) = delete;
    CFontCache& operator=(const CFontCache&) = delete;

    // The font of the height and face (the face compared byte for byte), made on first demand with
    // the keyboard's character set. Null once ten fonts are held (the cache never evicts), and for a
    // font that could not be made, which still takes its entry.
    platform::TextFont* GetFont(SI32 height, const char* face);
    // Frees every font; the cache starts empty again.
    void DeleteFonts();

    SI32 GetCount() const { return m_count; }
    SI32 GetHeight(SI32 index) const { return index >= 0 && index < m_count ? m_heights[index] : 0; }
    const char* GetFace(SI32 index) const { return index >= 0 && index < m_count ? m_faces[index] : nullptr; }

private:
    SI32 m_count = 0;
    SI32 m_heights[FONTCACHE_FONTS] = {};
    std::unique_ptr<platform::TextFont> m_fonts[FONTCACHE_FONTS];
    char m_faces[FONTCACHE_FONTS][FONTCACHE_FACE_SIZE] = {};
};

// The one cache, made before the client object and kept until the program ends.
extern CFontCache g_FontCache;

// ---- Shipped fonts ----
constexpr SI32 SHIPPED_FONTS = 10;
constexpr size_t SHIPPED_FONT_NAME_SIZE = 64;

struct sShippedFont {
    char szFile[SHIPPED_FONT_NAME_SIZE];          // in the game folder
    char szRegistryName[SHIPPED_FONT_NAME_SIZE];  // the name the font is added under
    char szFace[SHIPPED_FONT_NAME_SIZE];          // the face name the game asks for
    bool bFound;
    bool IsFilled() const { return szFile[0] && szRegistryName[0] && szFace[0]; }
};
// Entry 0 is "Harrowvale.ttf"; the others are empty.
extern sShippedFont g_ShippedFonts[SHIPPED_FONTS];

// Once at start-up: every filled entry whose face (in any letter case) the face table does not know
// yet is installed. Results are not checked.
void InstallShippedFonts();
// The file of the game folder added to the face table under the registry name: 1, or 0 when the
// file is missing or holds no font the text back-end can draw.
SI32 InstallFont(const char* file, const char* registryName);
// Takes it out again: 1, or 0 when it was not added.
SI32 RemoveFont(const char* file, const char* registryName);
void RemoveShippedFonts();
