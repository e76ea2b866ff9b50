/*
 * Finds, loads and draws hero sprites from a pool of entries, with an index from path to entry.
 * Each draw goes through GetEntry, which takes a hit from the index, else loads into a free entry,
 * else reuses the tail of the used list. Load tries the part's archive before the loose file. The
 * index keys are views of the path text inside the entries, so a key must leave the index before
 * its entry is cleared or reloaded, and is added only after a load succeeds.
 */
#include "common/characters/CHeroSprCache.h"

#include <cstdio>
#include <cstring>

#include "NLib/NLog.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltMinList.h"
#include "graphics/CGraphics.h"
#include "platform/Paths.h"

namespace {

constexpr char kImageFolder[] = "CCD\\ImageData\\";
constexpr size_t kImageFolderLength = sizeof kImageFolder - 1;  // 14: the part code follows
constexpr size_t kPartCodeLength = 5;
// The folder (14) and the part code (5) end at 19; six more characters come before the action
// code.
constexpr size_t kActionCodeOffset = 25;  // in every layer path of the composer
// "the file is damaged", in the Korean edition's code page
constexpr char kZeroWidthText[] = "Error m_SprObj.GetXSize() = 0, \xC6\xC4\xC0\xCF \xBC\xD5\xBB\xF3";

bool IsImagePath(const char* path) {
    // At least 19 characters, so the part code can be read or overwritten in place without passing
    // the end.
    return std::strncmp(path, kImageFolder, kImageFolderLength) == 0 &&
           std::strlen(path) >= kImageFolderLength + kPartCodeLength;
}

UI32 FrameCounter() { return pclClient ? pclClient->uiFrame : 0; }

// A whole sprite header whose frame width is 0: the reader refuses such a file, and it is reported
// as damaged.
bool HasZeroWidth(const UI8* bytes, size_t size) {
    if (!bytes || size < SPR_HEADER_SIZE) return false;
    SI32 width;
    // Copied bytewise, since the buffer need not be aligned for an SI32.
    std::memcpy(&width, bytes + offsetof(sSprHeader, siXSize), sizeof width);
    return width == 0;
}

bool FileHasZeroWidth(const char* path) {
    FILE* f = platform::OpenFile(path, "rb");
    if (!f) return false;
    UI8 header[SPR_HEADER_SIZE];
    const size_t got = std::fread(header, 1, sizeof header, f);
    std::fclose(f);
    return HasZeroWidth(header, got);
}

}  // namespace

// ---- CHeroSprEntry ----

void CHeroSprEntry::Clear() {
    szPath[0] = 0;
    szLoadedPath[0] = 0;
    uiLastUse = 0;
    m_SprObj.Clear();
}

bool CHeroSprEntry::Load(const char* path, CHeroSprCache& cache) {
    // Emptied first, so a failed load leaves nothing of the entry's previous image.
    Clear();
    if (!path || !*path) return false;
    bool loaded = false;
    bool zeroWidth = false;
    bool fromArchive = false;
    if (IsImagePath(path)) {
        char archive[HEROSPR_PATH_SIZE];
        // For example CCD\ImageData\ABC02x.spr gives the archive CCD\ImageData\ABC02.sz and the
        // entry name ABC02X.SPR.
        std::snprintf(archive, sizeof archive, "%s%.5s.sz", kImageFolder, path + kImageFolderLength);
        char entry[HEROSPR_PATH_SIZE];
        std::snprintf(entry, sizeof entry, "%s", path + kImageFolderLength);
        HeroUpperCase(entry);
        NZipBuffer bytes;
        switch (cache.ReadArchiveEntry(archive, entry, bytes)) {
            case CHeroSprCache::eArchiveRead::Failed:
                return false;  // a matching entry that cannot be read is not looked for as a loose file
            case CHeroSprCache::eArchiveRead::Read:
                ++cache.m_readCount;
                fromArchive = true;
                loaded = cache.m_graphics.LoadSprFromMemory(bytes.pData.get(), bytes.size, &m_SprObj);
                // The width is looked at only after a refused load, to tell a damaged image from
                // other failures.
                zeroWidth = !loaded && HasZeroWidth(bytes.pData.get(), bytes.size);
                break;
            case CHeroSprCache::eArchiveRead::NoEntry:
                break;
        }
    }
    if (!fromArchive) {
        // A separate copy, so a switch to KOR01 changes only the file read; szPath keeps the path
        // asked for, and the next request for it hits the index.
        std::snprintf(szLoadedPath, sizeof szLoadedPath, "%s", path);
        // the bare part's image of the same action and body stands in for a missing part image
        if (IsImagePath(path) && !platform::FileExists(path))
            std::memcpy(szLoadedPath + kImageFolderLength, "KOR01", kPartCodeLength);
        ++cache.m_readCount;
        loaded = cache.m_graphics.LoadSpr(szLoadedPath, &m_SprObj);
        zeroWidth = !loaded && FileHasZeroWidth(szLoadedPath);
    }
    if (loaded && m_SprObj.GetXSize() == 0) zeroWidth = true;
    if (!loaded || zeroWidth) {
        // Only a zero width is reported here; a missing file just makes the load fail.
        if (zeroWidth) ReportError(path, "%s", kZeroWidthText);
        Clear();
        return false;
    }
    std::snprintf(szPath, sizeof szPath, "%s", path);
    return true;
}

// ---- CHeroSprCache ----

CHeroSprCache::CHeroSprCache(CGraphics& graphics) : NNodePool(false), m_graphics(graphics) {
    AddEntries(HEROSPR_CACHE_ENTRIES);
}

CHeroSprCache::CHeroSprCache() : CHeroSprCache(g_Graphics) {}

CHeroSprCache::~CHeroSprCache() { m_index.clear(); }

void CHeroSprCache::AddEntries(SI32 n) {
    for (SI32 i = 0; i < n; ++i) PutFree(new CHeroSprEntry());
}

CHeroSprEntry* CHeroSprCache::Find(const char* path) const {
    if (!path || !*path) return nullptr;
    const auto it = m_index.find(std::string_view(path));
    return it == m_index.end() ? nullptr : it->second;
}

CHeroSprEntry* CHeroSprCache::GetEntry(SI16 action, char* path) {
    if (!path || !*path) return nullptr;
    // A hit does not move the entry, so the used list stays in order of loading, not of drawing.
    if (CHeroSprEntry* found = Find(path)) return found;

    if (auto* entry = static_cast<CHeroSprEntry*>(FreeHeadToUsedHead())) {
        if (!entry->Load(path, *this)) {
            GetUsed();  // this entry, back to the free list
            return nullptr;
        }
        // Keyed by the entry's own copy, because the caller's buffer can change after the call.
        m_index.emplace(entry->szPath, entry);
        return entry;
    }

    // Every entry is busy. Actions 0 to 3 share their part's 1HSU image; only the part images
    // under CCD\ImageData\ hold the action code at this offset.
    if (action < 4 && IsImagePath(path) && std::strlen(path) >= kActionCodeOffset + 4) {
        // Overwrites characters 25 to 28, hence the length of at least 29. If that image is not
        // loaded either, the rewritten path is the one the reused entry loads below.
        std::memcpy(path + kActionCodeOffset, "1HSU", 4);
        if (CHeroSprEntry* found = Find(path)) return found;
    }
    auto* entry = static_cast<CHeroSprEntry*>(TakeUsedTail());
    if (!entry) return nullptr;
    PutUsedFront(entry);
    // Must come before Load, which empties szPath: the key would change inside the map and could
    // no longer be found.
    m_index.erase(std::string_view(entry->szPath));
    if (!entry->Load(path, *this)) {
        GetUsed();
        return nullptr;
    }
    m_index.emplace(entry->szPath, entry);
    return entry;
}

CSprFile* CHeroSprCache::Draw(eDraw how, SI16 action, char* path, SI32 x, SI32 y, SI32 frame) {
    CHeroSprEntry* entry = GetEntry(action, path);
    if (!entry) return nullptr;
    // Load leaves the last use at 0; without this stamp ExpireUnused could take a newly loaded
    // entry.
    entry->uiLastUse = FrameCounter();
    CSprFile* spr = &entry->m_SprObj;
    switch (how) {
        case eDraw::Normal: m_graphics.PutSpr(spr, x, y, frame, false); break;
        case eDraw::Mirror: m_graphics.PutSpr(spr, x, y, frame, true); break;
        case eDraw::Screen: m_graphics.PutSprScreen(spr, x, y, frame, false); break;
        case eDraw::ScreenMirror: m_graphics.PutSprScreen(spr, x, y, frame, true); break;
    }
    // Points into the entry, so it holds the image only until the entry is expired or reused.
    return spr;
}

CSprFile* CHeroSprCache::DrawNormal(SI16 action, char* path, SI32 x, SI32 y, SI32 frame) {
    return Draw(eDraw::Normal, action, path, x, y, frame);
}
CSprFile* CHeroSprCache::DrawMirror(SI16 action, char* path, SI32 x, SI32 y, SI32 frame) {
    return Draw(eDraw::Mirror, action, path, x, y, frame);
}
CSprFile* CHeroSprCache::DrawScreen(SI16 action, char* path, SI32 x, SI32 y, SI32 frame) {
    return Draw(eDraw::Screen, action, path, x, y, frame);
}
CSprFile* CHeroSprCache::DrawScreenMirror(SI16 action, char* path, SI32 x, SI32 y, SI32 frame) {
    return Draw(eDraw::ScreenMirror, action, path, x, y, frame);
}

void CHeroSprCache::ExpireUnused() {
    const UI32 now = FrameCounter();
    NListNode* next = nullptr;
    for (NListNode* node = GetUsedList()->GetFirst(); node; node = next) {
        // Taken before the entry moves to the free list, which changes its links.
        next = node->GetNext();
        auto* entry = static_cast<CHeroSprEntry*>(node);
        // An entry last drawn at frame 5000 stays at frame 6200 and goes at 6201.
        if (!entry->IsExpired(now)) continue;
        const auto it = m_index.find(std::string_view(entry->szPath));
        if (it == m_index.end() || it->second != entry) continue;
        // The key goes first and Clear comes last, since the key views szPath.
        m_index.erase(it);
        GetUsedList()->Remove(entry);
        PutFree(entry);
        entry->Clear();
    }
}

void CHeroSprCache::IndexArchive(NZipArchive& zip, ArchiveIndex& out) {
    out.clear();
    zip.ForEachEntry([&](const char* name, const NZipEntryPos& pos) {
        char upper[NZipArchive::kMaxNameSize];
        std::snprintf(upper, sizeof upper, "%s", name);
        // The same upper-casing as in Load, so names differing only in case still match.
        HeroUpperCase(upper);
        out.emplace(upper, pos);  // the first of equal names stays
        return true;
    });
}

bool CHeroSprCache::ReadIndexedEntry(NZipArchive& zip, const ArchiveIndex& index, const char* name, NZipBuffer& out,
                                     bool* found) {
    const auto at = index.find(std::string_view(name ? name : ""));
    if (found) *found = at != index.end();
    // The tests run in order, so a missing name never reaches at->second; found tells that case
    // from an unreadable entry.
    return at != index.end() && zip.GoToEntry(at->second) && zip.ReadCurrent(out);
}

CHeroSprCache::eArchiveRead CHeroSprCache::ReadArchiveEntry(const char* archive, const char* entry,
                                                            NZipBuffer& out) {
    NZipArchive zip;
    auto indexed = m_archives.find(std::string_view(archive));
    if (indexed == m_archives.end()) {
        // An archive that does not open is not remembered, so the next request tries it again.
        if (!zip.Open(archive)) return eArchiveRead::NoEntry;
        ArchiveIndex entries;
        IndexArchive(zip, entries);
        // The index is kept while the archive is reopened on each call, so its positions hold only
        // as long as the archive file stays unchanged.
        indexed = m_archives.emplace(archive, std::move(entries)).first;
    } else if (!zip.Open(archive)) {
        return eArchiveRead::NoEntry;
    }
    bool found = false;
    if (ReadIndexedEntry(zip, indexed->second, entry, out, &found)) return eArchiveRead::Read;
    // Failed ends Load at once, while NoEntry sends it on to the loose file.
    return found ? eArchiveRead::Failed : eArchiveRead::NoEntry;
}
