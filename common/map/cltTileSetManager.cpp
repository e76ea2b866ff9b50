/*
 * Reads the tile-set table on construction into numbered slots, each holding one set with its
 * attributes, parent, children and variant bytes. Images come later: LoadMapTileSets finds a set
 * by its unique and loads it with its children through g_Graphics, and FreeAllImages releases
 * them. A second table leads from unique to slot, and m_imageBytes follows the data size of the
 * loaded images. The manager owns the sets; parent and child pointers only refer to them.
 */
#include "common/map/cltTileSetManager.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "NLib/AtbNameTable.h"
#include "NLib/NSprFile.h"
#include "NLib/NTextTable.h"
#include "NLib/cltCommonLogic.h"
#include "graphics/CGraphics.h"
#include "platform/ErrorSink.h"
#include "platform/Paths.h"

namespace {

constexpr const char* kTableFile = "Data/TileSetInfo.txt";
constexpr size_t kMaxLine = 1024;
constexpr size_t kMaxArrayFile = 1u << 20;

// The tile sets' boxes are top-most and never shown by the server.
void Box(const char* caption, const char* text) {
    if (pclClient && pclClient->siProgramMode == PROGRAMMODE_SERVER) return;
    platform::ShowError(caption, text);
}

void CopyName(char* dst, size_t size, const char* src) {
    std::snprintf(dst, size, "%s", src ? src : "");
}

// Up to `want` numbers as "%d %d ..." reads them: blanks skipped, a sign and digits each; the scan
// ends at the first thing that is not a number. Unread values are 0.
void ScanNumbers(const char* line, const char* end, SI32 want, SI32* out) {
    // All outputs are cleared first because the scan may stop early: "3 -1 x 5" with four wanted
    // gives 3, -1, 0, 0.
    for (SI32 i = 0; i < want; ++i) out[i] = 0;
    const char* p = line;
    for (SI32 i = 0; i < want; ++i) {
        while (p < end && (*p == ' ' || *p == '\t' || *p == '\v' || *p == '\f')) ++p;
        // q looks ahead while p stays on the sign, which is read again below; a sign without a
        // digit ends the scan.
        const char* q = p;
        if (q < end && (*q == '-' || *q == '+')) ++q;
        if (q >= end || *q < '0' || *q > '9') return;
        const bool negative = *p == '-';
        SI64 v = 0;
        while (q < end && *q >= '0' && *q <= '9') {
            // Growth stops from 2^40 on, so a long run of digits cannot overflow; the rest is
            // still skipped and does not become the next number.
            if (v < (SI64(1) << 40)) v = v * 10 + (*q - '0');
            ++q;
        }
        out[i] = static_cast<SI32>(negative ? -v : v);  // only the low byte is kept
        p = q;
    }
}

}  // namespace

bool cltTileVariantArray::GetVariant(SI32 shape, SI32 k, SI32& image, SI32& frame) const {
    const SI32 n = GetVariantCount();
    if (n < 1 || n > kMaxVariants || shape < 0 || shape >= kMaxShapes || k < 0 || k >= n) return false;
    // Byte 0 is the count, then each shape has n pairs of image and frame. With n = 2, shape 3 and
    // k = 1 the pair starts at 1 + 12 + 2 = 15.
    const SI32 at = 1 + shape * 2 * n + 2 * k;
    if (at + 1 >= siSize) return false;
    image = pTable[at];
    frame = pTable[at + 1];
    return true;
}

// The first line is skipped, the second gives the variant count, and each later line holds the
// pairs of one shape. True means that a table was made, even if shape lines are missing; those
// shapes read as zeros.
bool ParseTileVariantArray(const char* text, size_t length, cltTileVariantArray& out, bool report) {
    out.pTable.reset();
    out.siSize = 0;
    out.siCount = 0;
    if (!text) return false;
    const char* const end = text + length;
    const char* p = text;
    SI32 n = 0;
    SI32 written = 0;
    for (SI32 lineNo = 0; p < end; ++lineNo) {
        // The search is bounded by the length, so the text needs no terminator.
        const char* eol = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
        const char* next = eol ? eol + 1 : end;
        const char* lineEnd = eol ? eol : end;
        // An overlong line is cut to 1023 characters, but next already points past its real end,
        // so the remainder is not taken for another line.
        if (static_cast<size_t>(lineEnd - p) > kMaxLine - 1) lineEnd = p + kMaxLine - 1;
        if (lineEnd > p && lineEnd[-1] == '\r') --lineEnd;
        if (lineNo == 1) {
            ScanNumbers(p, lineEnd, 1, &n);
            // A count of 0, a negative one or one that is not a number leaves no table, and the
            // result is false.
            if (n <= 0) break;
            // a bad count keeps two numbers per line, 15 lines of them
            const SI32 room = n <= cltTileVariantArray::kMaxVariants ? n * 30 + 1 : 2 * cltTileVariantArray::kMaxShapes + 1;
            out.pTable.reset(new UI8[static_cast<size_t>(room)]());
            out.siSize = room;
            out.siCount = n;
            out.pTable[0] = static_cast<UI8>(n);
            written = 1;
        } else if (lineNo >= 2) {
            const bool good = n <= cltTileVariantArray::kMaxVariants;
            if (!good && report) platform::ShowError("Fd08fff", "fdsf93kd");
            // A good line always adds 2 * n bytes, since ScanNumbers fills missing values with 0.
            // So a short or blank line cannot shift the shapes after it: with n = 2 the fourth
            // shape line fills bytes 13 to 16.
            const SI32 count = good ? 2 * n : 2;
            SI32 values[2 * cltTileVariantArray::kMaxVariants];
            ScanNumbers(p, lineEnd, count, values);
            for (SI32 i = 0; i < count && written < out.siSize; ++i) out.pTable[written++] = static_cast<UI8>(values[i]);
        }
        p = next;
    }
    return out.pTable != nullptr;
}

cltTileSet::cltTileSet(SI32 unique, SI32 atb, UI8 extra, SI32 imageCount, cltTileSet* parent, const char* name)
    : siUnique(unique), siAtb(atb), pclParent(parent), uiExtra(extra), siImageCount(imageCount) {
    CopyName(szName, sizeof szName, name);
}

// The images are handed back to g_Graphics before their objects go, so g_Graphics must outlive the
// sets.
cltTileSet::~cltTileSet() {
    for (auto& image : pclImage)
        if (image) g_Graphics.FreeSpr(image.get());
}

// The child is not owned. When the list is full it is not linked, and loading this set will not
// load it.
bool cltTileSet::AddChild(cltTileSet* child) {
    if (!child || siChildCount >= MAX_TILESET_CHILD) return false;
    pclChild[siChildCount++] = child;
    return true;
}

// Indexes start at 0, though the file names count from 01. An object can be returned whose image
// is not loaded, after a failed load or FreeAllImages.
CSprFile* cltTileSet::GetImage(SI32 index) const {
    if (index < 0 || index >= MAX_TILESET_IMAGE) return nullptr;
    return pclImage[index].get();
}

// The first image speaks for the whole set, so a set without images never counts as loaded.
bool cltTileSet::IsImageLoaded() const { return pclImage[0] && pclImage[0]->IsLoaded(); }

// The path does not use the manager's base path. If the file cannot be read, the variants stay as
// they were.
void cltTileSet::LoadVariantArray(bool report) {
    char path[TILESET_NAME_SIZE * 2 + 32];
    std::snprintf(path, sizeof path, "Tile\\%s\\%s_Array.txt", szName, szName);
    std::vector<uint8_t> bytes;
    if (!platform::ReadWholeFile(path, bytes, kMaxArrayFile)) return;
    ParseTileVariantArray(reinterpret_cast<const char*>(bytes.data()), bytes.size(), clVariant, report);
}

cltTileSetManager::cltTileSetManager(const char* basePath) {
    // -1 means no set; this must precede LoadTable, which writes only the uniques it finds.
    for (SI16& slot : m_siUniqueTable) slot = -1;
    CopyName(m_szBasePath, sizeof m_szBasePath, basePath);
    LoadTable();
}

cltTileSetManager::~cltTileSetManager() = default;

void cltTileSetManager::LoadTable() {
    AtbNameTable names;
    const struct {
        const char* name;
        SI32 value;
    } kNames[] = {{"TILEATB_BASE", TILEATB_BASE},       {"TILEATB_SUB", TILEATB_SUB},
                  {"TILEATB_NODIR", TILEATB_NODIR},     {"TILEATB_8DIR", TILEATB_8DIR},
                  {"TILEATB_LAYER1", TILEATB_LAYER1},   {"TILEATB_LAYER2", TILEATB_LAYER2},
                  {"TILEATB_1X", TILEATB_1X},           {"TILEATB_2X", TILEATB_2X},
                  {"TILEATB_4X", TILEATB_4X},           {"TILEATB_BLOCK", TILEATB_BLOCK},
                  {"TILEATB_WATER", TILEATB_WATER},     {"TILEATB_DEEPWATER", TILEATB_DEEPWATER}};
    for (const auto& n : kNames) names.Add(n.name, static_cast<UI32>(n.value));

    TextTableReader table;
    const bool container = pclClient && pclClient->IsWhereServiceArea(255);
    if (!(container ? table.LoadNCRFile(kTableFile) : table.LoadFile(kTableFile))) {
        Box("Error", "TileSetInfo Load Error");
        return;
    }
    // a box would stop the server
    const bool report = !(pclClient && pclClient->siProgramMode == PROGRAMMODE_SERVER);

    SI32 unique = 0, imageCount = 0, extra = 0;
    char atbText[128] = {}, parentName[128] = {}, name[128] = {};
    const TextTableColumn columns[] = {
        {TEXTTABLE_INT32, &unique, 4},          {TEXTTABLE_TEXT, atbText, sizeof atbText},
        {TEXTTABLE_INT32, &imageCount, 4},      {TEXTTABLE_TEXT, parentName, sizeof parentName},
        {TEXTTABLE_TEXT, name, sizeof name},    {TEXTTABLE_INT32, &extra, 4},
        {TEXTTABLE_END, nullptr, 0},
    };
    table.SetColumns(columns);
    while (!table.IsEnd()) {
        if (!table.ReadRow() || atbText[0] == 0) continue;
        if (m_count >= MAX_TILESET_NUMBER) break;  // the rows past the table's room are ignored
        const SI32 atb = static_cast<SI32>(names.Parse(atbText));
        // Only earlier rows can be found, so a parent must stand above its children in the table.
        // An unknown name gives no parent, just as "NULL" does.
        cltTileSet* parent = FindByName(parentName);
        // A unique of 300, say, becomes 0, which FindSlot refuses; the set is still kept and can
        // be found by name or slot.
        if (unique >= 256) {
            Box("Error", "Not Proper TileSet Unique. Over 256");
            unique = 0;
        }
        // The count later bounds the index into pclImage, so it must not exceed MAX_TILESET_IMAGE.
        if (imageCount < 0 || imageCount > MAX_TILESET_IMAGE) {
            Box("Error", "Not Proper TileImageFile Number.");
            imageCount = 0;
        }
        auto set = std::make_unique<cltTileSet>(unique, atb, static_cast<UI8>(extra), imageCount, parent, name);
        // The raw pointer stays valid when the set moves into its slot, since only the ownership
        // moves.
        if (parent) parent->AddChild(set.get());
        set->LoadVariantArray(report);

        const SI32 slot = m_count++;
        m_set[slot] = std::move(set);
        // a negative unique would index before the table
        if (unique >= 0 && unique < MAX_TILESET_UNIQUE) m_siUniqueTable[unique] = static_cast<SI16>(slot);
        else Box("Error", "Warning Out of TileSetUniQue Number");
        // This appears when the last slot is filled, even if no further row follows.
        if (m_count == MAX_TILESET_NUMBER) Box("Warning", "Warning Out of TileSet Number");
    }
}

SI32 cltTileSetManager::FindSlot(SI32 unique) const {
    if (unique < 1 || unique >= MAX_TILESET_UNIQUE) return -1;
    return m_siUniqueTable[unique];
}

cltTileSet* cltTileSetManager::FindByName(const char* name) const {
    if (!name || std::strcmp(name, "NULL") == 0) return nullptr;
    for (SI32 i = 0; i < MAX_TILESET_NUMBER; ++i)
        if (m_set[i] && std::strcmp(m_set[i]->szName, name) == 0) return m_set[i].get();
    return nullptr;
}

cltTileSet* cltTileSetManager::GetTileSet(SI32 slot) const {
    if (slot < 0 || slot >= MAX_TILESET_NUMBER) return nullptr;
    return m_set[slot].get();
}

void cltTileSetManager::LoadSetImages(cltTileSet* set, SI32 depth) {
    // A set that is already loaded ends the descent, so its children are not visited either. The
    // depth limit bounds the recursion.
    if (set->IsImageLoaded() || depth > MAX_TILESET_NUMBER) return;
    char path[TILESET_NAME_SIZE * 3 + 32];
    for (SI32 i = 0; i < set->siImageCount; ++i) {
        if (!set->pclImage[i]) set->pclImage[i] = std::make_unique<CSprFile>();
        std::snprintf(path, sizeof path, "%sTile\\%s\\%s%02d.Mpr", m_szBasePath, set->szName, set->szName, i + 1);
        // Only successful loads are counted, matching what FreeAllImages subtracts.
        if (g_Graphics.LoadSpr(path, set->pclImage[i].get())) m_imageBytes += set->pclImage[i]->Header.uiDataSize;
    }
    for (SI32 c = 0; c < set->siChildCount; ++c) LoadSetImages(set->pclChild[c], depth + 1);
}

// 1 means that loading was tried, even if files failed; 0 means that the set is missing or was
// already loaded.
SI32 cltTileSetManager::LoadImages(SI32 unique) {
    cltTileSet* set = nullptr;
    // Only the low 16 bits are compared, so 65541 finds the set with unique 5.
    for (SI32 i = 0; i < MAX_TILESET_NUMBER && !set; ++i)
        if (m_set[i] && static_cast<SI16>(m_set[i]->siUnique) == static_cast<SI16>(unique)) set = m_set[i].get();
    if (!set) {
        Box("Error", "Cannot Find required TileSet");
        return 0;
    }
    if (set->IsImageLoaded()) return 0;
    LoadSetImages(set, 0);
    return 1;
}

// A first set of 0 falls back to set 1, while a second of 0 means none. The result is true even
// when a set is missing.
bool cltTileSetManager::LoadMapTileSets(SI32 tileSet1, SI32 tileSet2) {
    LoadImages(tileSet1 ? tileSet1 : 1);
    if (tileSet2) LoadImages(tileSet2);
    return true;
}

bool cltTileSetManager::FreeAllImages() {
    for (auto& set : m_set) {
        if (!set) continue;
        for (auto& image : set->pclImage) {
            // Skipping images that are not loaded keeps a repeated call from subtracting their
            // size twice. The CSprFile objects remain, and LoadSetImages uses them again.
            if (!image || !image->IsLoaded()) continue;
            m_imageBytes -= image->Header.uiDataSize;
            g_Graphics.FreeSpr(image.get());
        }
    }
    return true;
}
