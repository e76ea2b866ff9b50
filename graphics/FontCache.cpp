/*
 * Makes fonts on demand for the client's text drawing, and adds the shipped font files to the text
 * layer's face table or takes them out again. The two halves meet in g_ShippedFonts, which the
 * cache's constructor fills and the install and remove functions read, so the cache must exist
 * before InstallShippedFonts runs.
 */
#include "graphics/FontCache.h"

#include <cstring>
#include <string>

#include "graphics/FontCharSet.h"
#include "platform/CodePage.h"
#include "platform/Paths.h"

sShippedFont g_ShippedFonts[SHIPPED_FONTS] = {};
CFontCache g_FontCache;

CFontCache::CFontCache() {
    for (sShippedFont& f : g_ShippedFonts) f = sShippedFont{};
    sShippedFont& harrowvale = g_ShippedFonts[0];
    platform::CopyText(harrowvale.szFile, sizeof harrowvale.szFile, "Harrowvale.ttf");
    platform::CopyText(harrowvale.szRegistryName, sizeof harrowvale.szRegistryName, "Harrowvale");
    platform::CopyText(harrowvale.szFace, sizeof harrowvale.szFace, "Harrowvale");
}

CFontCache::~CFontCache() = default;

platform::TextFont* CFontCache::GetFont(SI32 height, const char* face) {
    if (m_count >= FONTCACHE_FONTS) return nullptr;
    if (!face) face = "";
    // A font that could not be made is held as null and found here again, so it is not tried a
    // second time.
    for (SI32 i = 0; i < m_count; ++i)
        if (m_heights[i] == height && std::strcmp(m_faces[i], face) == 0) return m_fonts[i].get();

    platform::FontDesc desc;
    desc.height = height;
    desc.weight = platform::FW_DONTCARE;
    desc.charSet = GetFontCharSetFromKeyboard();
    platform::SetFontFace(desc, face);
    // glyphs are always drawn without anti-aliasing, so the quality switch has nothing to choose
    const SI32 index = m_count++;
    m_heights[index] = height;
    m_fonts[index] = platform::GetTextBackend().CreateFont(desc);
    platform::CopyText(m_faces[index], sizeof m_faces[index], face);
    return m_fonts[index].get();
}

// Pointers handed out by GetFont are dead after this.
void CFontCache::DeleteFonts() {
    for (SI32 i = 0; i < FONTCACHE_FONTS; ++i) {
        m_fonts[i].reset();
        m_heights[i] = 0;
        m_faces[i][0] = 0;
    }
    m_count = 0;
}

namespace {

// The real path of a file of the game folder.
std::string GameFolderFile(const char* file) {
    std::string path = platform::ResolvePath(file);
    // A path that is still relative is put under the current directory, so the text layer gets an
    // absolute one.
    if (!path.empty() && path[0] != '/') path = platform::GetCurrentDirectory() + "/" + path;
    return path;
}

}  // namespace

void InstallShippedFonts() {
    // All faces are looked up before any file is added, so one install cannot change the answer
    // for a later entry.
    for (sShippedFont& f : g_ShippedFonts) {
        f.bFound = false;
        if (f.IsFilled() && platform::IsTextFaceKnown(f.szFace)) f.bFound = true;
    }
    for (const sShippedFont& f : g_ShippedFonts)
        if (f.IsFilled() && !f.bFound) InstallFont(f.szFile, f.szRegistryName);
}

SI32 InstallFont(const char* file, const char* registryName) {
    if (!file || !*file || !registryName || !*registryName) return 0;
    if (!platform::FileExists(file)) return 0;
    return platform::RegisterTextFace(registryName, GameFolderFile(file)) ? 1 : 0;
}

SI32 RemoveFont(const char* file, const char* registryName) {
    // The file name is only tested for null; the face is taken out by its registry name alone.
    if (!file || !registryName) return 0;
    return platform::UnregisterTextFace(registryName) ? 1 : 0;
}

void RemoveShippedFonts() {
    for (const sShippedFont& f : g_ShippedFonts)
        if (f.IsFilled()) RemoveFont(f.szFile, f.szRegistryName);
}
