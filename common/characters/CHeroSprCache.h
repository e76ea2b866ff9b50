#pragma once
// The loaded images of the hero parts and effects, found by path, so that each file is read once and
// reused while it is drawn. A fixed number of entries; an image comes from its part's .sz archive
// (CCD\ImageData\<part code>.sz) or from the loose file, falling back to the bare part's (KOR01)
// image of the same name; when every entry is busy the one loaded longest ago is reused, and entries
// not drawn for a while are given back. One cache serves the whole program, on the main thread.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "NLib/NDataTypes.h"
#include "NLib/NList.h"
#include "NLib/NSprFile.h"
#include "NLib/NZipArchive.h"

class CGraphics;
class CHeroSprCache;

constexpr SI32 HEROSPR_CACHE_ENTRIES = 1000;
constexpr UI32 HEROSPR_EXPIRE_FRAMES = 1200;
constexpr size_t HEROSPR_PATH_SIZE = 260;

class CHeroSprEntry : public NListNode {
public:
    CHeroSprEntry() : NListNode(0) {}

    // Fills the entry from path (see CHeroSprCache); true when it holds an image afterwards.
    bool Load(const char* path, CHeroSprCache& cache);
    // Both paths emptied, last use 0, the image's data freed.
    void Clear();
    bool IsExpired(UI32 now) const { return now - uiLastUse > HEROSPR_EXPIRE_FRAMES; }

    CSprFile m_SprObj;
    char szPath[HEROSPR_PATH_SIZE] = {};        // the path asked for (the index key); empty when empty
    char szLoadedPath[HEROSPR_PATH_SIZE] = {};  // the loose file read, when it came from one
    UI32 uiLastUse = 0;                         // the frame counter at the last draw
};

class CHeroSprCache : public NNodePool {
public:
    explicit CHeroSprCache(CGraphics& graphics);
    CHeroSprCache();  // on g_Graphics
    ~CHeroSprCache() override;

    // Appends n new empty entries to the free list.
    void AddEntries(SI32 n);
    // The entry holding the image of path; null for none, a null or an empty path.
    CHeroSprEntry* Find(const char* path) const;

    // Gets the entry of path and draws a frame of its image at (x, y): plainly, mirrored, with the
    // screen blend, or with the screen blend mirrored; the entry's last use becomes the current
    // frame counter. path is the caller's writable buffer: with every entry busy, a path under
    // CCD\ImageData\ for an action below 4 is tried again with its action code made 1HSU (in the
    // buffer). The drawn image, or null when none could be had (nothing drawn).
    CSprFile* DrawNormal(SI16 action, char* path, SI32 x, SI32 y, SI32 frame);
    CSprFile* DrawMirror(SI16 action, char* path, SI32 x, SI32 y, SI32 frame);
    CSprFile* DrawScreen(SI16 action, char* path, SI32 x, SI32 y, SI32 frame);
    CSprFile* DrawScreenMirror(SI16 action, char* path, SI32 x, SI32 y, SI32 frame);
    // Gives back every entry not drawn for more than 1,200 frames.
    void ExpireUnused();

    // An archive's entries by upper-cased name, the first of equal names kept: its directory is
    // walked once, and later misses go straight to their entry.
    using ArchiveIndex = std::map<std::string, NZipEntryPos, std::less<>>;
    static void IndexArchive(NZipArchive& zip, ArchiveIndex& out);
    // The indexed entry of an upper-cased name read whole; false when there is none or it cannot be
    // read (too large, damaged or short).
    static bool ReadIndexedEntry(NZipArchive& zip, const ArchiveIndex& index, const char* name, NZipBuffer& out,
                                 bool* found);

    // Sprite files read so far (archive entries and loose files), for tests and measurements.
    UI32 GetReadCount() const { return m_readCount; }
    SI32 GetIndexSize() const { return static_cast<SI32>(m_index.size()); }

private:
    friend class CHeroSprEntry;
    enum class eDraw { Normal, Mirror, Screen, ScreenMirror };
    enum class eArchiveRead { NoEntry, Failed, Read };

    CSprFile* Draw(eDraw how, SI16 action, char* path, SI32 x, SI32 y, SI32 frame);
    CHeroSprEntry* GetEntry(SI16 action, char* path);
    // The entry of an archive, found through the archive's directory (indexed on first use): NoEntry
    // when there is no such archive or entry, Failed when the entry could not be read.
    eArchiveRead ReadArchiveEntry(const char* archive, const char* entry, NZipBuffer& out);

    CGraphics& m_graphics;
    // Keys view the path held by their entry.
    std::map<std::string_view, CHeroSprEntry*> m_index;
    std::map<std::string, ArchiveIndex, std::less<>> m_archives;
    UI32 m_readCount = 0;
};
