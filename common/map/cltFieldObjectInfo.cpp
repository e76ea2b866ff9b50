/*
 * Loads the field object tables and serves sets, types, brushes and pictures by number or name.
 * Types are read first, then the sets that refer to them, then in the map editor the brushes that
 * name sets. A map's unique number leads through m_setIndex to a set's position, and the set's
 * type number leads to its attributes. Pictures are loaded on demand into a limited number of
 * slots. Set and slot point at each other, and LoadImage and FreeSlot must keep both links and the
 * byte total in step.
 */
#include "common/map/cltFieldObjectInfo.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "NLib/AtbNameTable.h"
#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NTextTable.h"
#include "NLib/NZipArchive.h"
#include "NLib/cltCommonLogic.h"
#include "common/records/cltNameValueTable.h"
#include "graphics/CGraphics.h"
#include "platform/ErrorSink.h"
#include "platform/Paths.h"
#include "platform/Random.h"

namespace {

constexpr size_t kMaxInfoFile = 64 * 1024;
constexpr size_t kMaxBrushFile = 1u << 20;
// An unused picture may stay this many frames before FreeOldImages drops it.
constexpr SI32 kOldImageFrames = 500;
// The info and picture read from an archive get this many zero bytes after them.
constexpr size_t kArchivePadding = 10;

// the server has no one to read a box
bool IsServer() { return pclClient && pclClient->siProgramMode == PROGRAMMODE_SERVER; }

// The field objects' message boxes are never shown by the server.
void Box(const char* caption, const char* text) {
    if (!IsServer()) platform::ShowError(caption, text);
}

// Without a main object the table is read as a plain file.
bool LoadTable(TextTableReader& table, const char* file) {
    const bool container = pclClient && pclClient->IsWhereServiceArea(255);
    return container ? table.LoadNCRFile(file) : table.LoadFile(file);
}

// Null also when there is no main object, so callers must test the result before reading through
// it.
const SI32* FindName(const char* name) { return pclClient ? pclClient->FindHashValue(name) : nullptr; }

// The first word of a line (blanks and tabs end it).
std::string FirstWord(const char* p, const char* end) {
    while (p < end && (*p == ' ' || *p == '\t')) ++p;
    const char* q = p;
    while (q < end && *q != ' ' && *q != '\t' && *q != '\r' && *q != '\n') ++q;
    return std::string(p, q);
}

// Empty lines are kept because LoadBrushes goes by line number. A line break at the very end adds
// no extra line: "a\r\n\nb\n" gives "a", "" and "b".
std::vector<std::string> Lines(const char* text, size_t length) {
    std::vector<std::string> out;
    const char* p = text;
    const char* end = text + length;
    while (p < end) {
        const char* eol = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
        const char* stop = eol ? eol : end;
        const char* cut = stop > p && stop[-1] == '\r' ? stop - 1 : stop;
        out.emplace_back(p, cut);
        p = eol ? eol + 1 : end;
    }
    return out;
}

}  // namespace

// ---- footprints ----

bool ParseFieldObjectInfo(const char* text, size_t length, SI32 (&numbers)[8], bool* tooLarge) {
    // Cleared before anything can fail, so a refused text leaves eight zeros and never a partial
    // footprint.
    for (SI32& n : numbers) n = 0;
    if (tooLarge) *tooLarge = false;
    if (!text) return false;
    const char* p = text;
    const char* end = text + length;
    // The numbers stand on the fourth line, after the name, an empty line and the headings that
    // WriteInfo puts out. A text with fewer than three line breaks is refused.
    for (SI32 line = 0; line < 3; ++line) {
        const char* eol = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
        if (!eol) return false;
        p = eol + 1;
    }
    // The number line may be the last one and end without a line break.
    const char* eol = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
    const char* stop = eol ? eol : end;
    SI32 read[8] = {};
    // Reading stops at the first thing that is no number and the remaining values stay 0: "3 2 x
    // 5" gives 3, 2 and six zeros.
    for (SI32 i = 0; i < 8; ++i) {
        while (p < stop && (*p == ' ' || *p == '\t' || *p == '\r' || *p == 0)) ++p;
        bool negative = false;
        if (p < stop && (*p == '-' || *p == '+')) negative = *p++ == '-';
        if (p >= stop || *p < '0' || *p > '9') break;
        SI64 v = 0;
        while (p < stop && *p >= '0' && *p <= '9') {
            // Growth stops once the value reaches 2^31, so a long run of digits cannot overflow
            // the 64 bits. The digits are still consumed, and the clamp below turns 99999999999
            // into 2147483647.
            if (v < (SI64(1) << 31)) v = v * 10 + (*p - '0');
            ++p;
        }
        if (v > 0x7FFFFFFF) v = 0x7FFFFFFF;
        read[i] = static_cast<SI32>(negative ? -v : v);
    }
    // Only the two tile sizes are range checked; a negative size is reported through tooLarge as
    // well. Centre, indent and animation values pass as read.
    if (read[0] < 0 || read[0] > MAX_FIELDOBJECT_SIDE || read[1] < 0 || read[1] > MAX_FIELDOBJECT_SIDE) {
        if (tooLarge) *tooLarge = true;
        return false;
    }
    for (SI32 i = 0; i < 8; ++i) numbers[i] = read[i];
    return true;
}

bool sFieldObjectSet::SetInfo(const char* text, size_t length) {
    SI32 n[8];
    bool tooLarge = false;
    const bool ok = ParseFieldObjectInfo(text, length, n, &tooLarge);
    // the map's word keeps 4 bits of row and column: such a set occupies no tiles
    if (tooLarge) ReportError("FieldObject", "Footprint over 16 tiles:%s", strName.c_str());
    // Copied even when parsing failed: the numbers are then all 0, which leaves the set without a
    // footprint.
    siTileXsize = n[0];
    siTileYsize = n[1];
    siTileCenterX = n[2];
    siTileCenterY = n[3];
    siIndentX = n[4];
    siIndentY = n[5];
    siAniFrame = n[6];
    siAniDelay = n[7];
    return ok;
}

void sFieldObjectSet::LoadInfo() {
    // A width other than 0 marks the info as already read. A set whose info is missing or has
    // width 0 is looked up again on each call.
    if (siTileXsize != 0) return;
    char entry[600];
    std::snprintf(entry, sizeof entry, "%s/%s.txt", strName.c_str(), strName.c_str());
    if (!strArchive.empty()) {
        char archive[400];
        std::snprintf(archive, sizeof archive, "FieldObject\\%s.mz", strArchive.c_str());
        NZipArchive zip;
        NZipBuffer bytes;
        // Once the archive has the entry, the loose file is not tried, even if reading the entry
        // fails. The loose file serves sets without an archive and archives that do not open or
        // lack the entry.
        if (zip.Open(archive) && zip.FindEntry(entry)) {
            if (zip.ReadCurrent(bytes, kArchivePadding)) SetInfo(reinterpret_cast<const char*>(bytes.pData.get()), bytes.size);
            return;
        }
    }
    char path[600];
    std::snprintf(path, sizeof path, "FieldObject\\%s\\%s.txt", strName.c_str(), strName.c_str());
    std::vector<uint8_t> file;
    if (platform::ReadWholeFile(path, file, kMaxInfoFile)) SetInfo(reinterpret_cast<const char*>(file.data()), file.size());
}

bool sFieldObjectSet::MakeInfoPath(char* buffer, size_t size) const {
    if (!buffer || size == 0) return false;
    // At most 128 bytes are written, terminator included, however large the buffer is. A longer
    // path is cut and the result is still true.
    const size_t room = size < 128 ? size : 128;
    std::snprintf(buffer, room, "FieldObject\\%s\\%s.txt", strName.c_str(), strName.c_str());
    return true;
}

bool sFieldObjectSet::WriteInfo(const char* path) const {
    FILE* f = path ? platform::OpenFile(path, "w") : nullptr;
    if (!f) {
        Box("File Write Error", path ? path : "");
        return false;
    }
    // The four lines must keep this order, since ParseFieldObjectInfo skips three and reads the
    // eight numbers by position.
    std::fprintf(f, "%s\n", strName.c_str());
    std::fprintf(f, "\n");
    std::fprintf(f, "%s %s %s %s %s %s %s %s\n", "TileXsize", "TileYsize", "TileCenterX", "TileCenterY", "IndentX",
                 "IndentY", "AniFrame", "AniDelay");
    std::fprintf(f, "%d %d %d %d %d %d %d %d\n", siTileXsize, siTileYsize, siTileCenterX, siTileCenterY, siIndentX,
                 siIndentY, siAniFrame, siAniDelay);
    // Closing writes out what is still buffered, so a full disk may show up only here.
    return std::fclose(f) == 0;
}

SI32 sFieldObjectBrush::PickRandom() const {
    // Also keeps the remainder below from dividing by 0. A set listed more than once in the brush
    // is drawn more often: A, A, B picks A about two times in three.
    if (siCount <= 0) return 0;
    const sFieldObjectSet* set = pSet[platform::GameRand() % siCount];
    return set ? set->siUnique : 0;
}

// ---- the manager ----

cltFieldObjectInfo::cltFieldObjectInfo(SI32 runMode)
    : m_runMode(runMode), m_image(std::make_unique<CSprFile[]>(MAX_FIELDOBJECT_IMAGE)) {
    // Position 0 is a real set, so -1 has to mean "none", and it must be in place before LoadSets
    // fills in the known numbers.
    for (SI16& i : m_setIndex) i = -1;
    LoadTypes();
    LoadSets();
    if (m_runMode == PROGRAMMODE_MAPEDIT) LoadBrushes();
}

cltFieldObjectInfo::~cltFieldObjectInfo() {
    // The pictures go back through g_Graphics, which must therefore still be usable when the
    // manager is destroyed.
    for (SI32 slot = 0; slot < MAX_FIELDOBJECT_IMAGE; ++slot)
        if (m_image[slot].IsLoaded()) g_Graphics.FreeSpr(&m_image[slot]);
}

void cltFieldObjectInfo::LoadTypes() {
    AtbNameTable atbNames;
    const struct {
        const char* name;
        SI32 bit;
    } kAtb[] = {{"FOATB_VILLAGE", FOATB_VILLAGE}, {"FOATB_TREE", FOATB_TREE},     {"FOATB_MOUNTINE", FOATB_MOUNTINE},
                {"FOATB_GATE", FOATB_GATE},       {"FOATB_STATUE", FOATB_STATUE}, {"FOATB_BUILD", FOATB_BUILD},
                {"FOATB_FLOOR", FOATB_FLOOR},     {"FOATB_BRIDGE", FOATB_BRIDGE}};
    for (const auto& a : kAtb) atbNames.Add(a.name, static_cast<UI32>(a.bit));

    TextTableReader table;
    if (!LoadTable(table, "Data/FieldObjectTypeInfo.txt")) {
        Box("Error", "FieldObjectTypeInfo Load Error");
        return;
    }
    struct Row {
        SI32 unique, value;
        char name[64], atb[64], parent[64];
    };
    // The rows are collected first so that every name is registered before the second pass looks
    // up names and parents.
    std::vector<Row> rows;
    Row r{};
    const TextTableColumn columns[] = {{TEXTTABLE_INT32, &r.unique, 4},       {TEXTTABLE_TEXT, r.name, sizeof r.name},
                                       {TEXTTABLE_INT32, &r.value, 4},        {TEXTTABLE_TEXT, r.atb, sizeof r.atb},
                                       {TEXTTABLE_TEXT, r.parent, sizeof r.parent}, {TEXTTABLE_END, nullptr, 0}};
    table.SetColumns(columns);
    while (!table.IsEnd() && rows.size() < static_cast<size_t>(MAX_FIELDOBJECT_TYPE)) {
        if (!table.ReadRow() || r.name[0] == 0) continue;
        rows.push_back(r);
        if (pclClient && MainManager<cltNameValueTable>()) MainManager<cltNameValueTable>()->Add(r.name, r.unique);
    }
    for (const Row& row : rows) {
        if (!FindName(row.name)) ReportError("Error", "Not Found FieldObjectTypeInfo(%s) In HashTable", row.name);
        const SI32* parentUnique = FindName(row.parent);
        // The parent's type object must already exist, so a parent has to stand in an earlier row
        // than its children; otherwise the pointer stays null.
        sFieldObjectType* parent = parentUnique ? const_cast<sFieldObjectType*>(GetType(*parentUnique)) : nullptr;
        // A number outside the array gets no type object, though its name was registered in the
        // first pass.
        if (row.unique < 0 || row.unique >= MAX_FIELDOBJECT_TYPE) continue;
        auto type = std::make_unique<sFieldObjectType>();
        type->pParent = parent;
        type->siUnique = row.unique;
        type->siAtb = static_cast<SI32>(atbNames.Parse(row.atb));
        type->strName = row.name;
        // Only the low byte is kept: 300 becomes 44.
        type->siValue = static_cast<SI16>(row.value & 0xFF);
        m_type[row.unique] = std::move(type);
    }
}

void cltFieldObjectInfo::LoadSets() {
    TextTableReader table;
    if (!LoadTable(table, "Data/FieldObjectSetInfo.txt")) {
        Box("Error", "FieldObjectSetInfo Load Error");
        return;
    }
    SI32 unique = 0, unused = 0, drawMode = 0, drawLevel = 0, column6 = 0;
    char typeName[128] = {}, name[128] = {}, archive[128] = {};
    const TextTableColumn columns[] = {{TEXTTABLE_INT32, &unique, 4},    {TEXTTABLE_TEXT, typeName, sizeof typeName},
                                       {TEXTTABLE_INT32, &unused, 4},    {TEXTTABLE_TEXT, name, sizeof name},
                                       {TEXTTABLE_INT32, &drawMode, 4},  {TEXTTABLE_INT32, &drawLevel, 4},
                                       {TEXTTABLE_INT32, &column6, 4},   {TEXTTABLE_TEXT, archive, sizeof archive},
                                       {TEXTTABLE_END, nullptr, 0}};
    table.SetColumns(columns);
    while (!table.IsEnd() && m_setCount < MAX_FIELDOBJECT_SET) {
        if (!table.ReadRow() || typeName[0] == 0) continue;
        const SI32* type = FindName(typeName);
        // An unknown type name is reported but does not drop the set, which goes on with type
        // number 0.
        if (!type) ReportError("Error", "Not Found FieldObjectSetInfo(%s) In HashTable", typeName);
        auto set = std::make_unique<sFieldObjectSet>();
        // The number is replaced by 0, which also fails the range test further down. Such a set
        // can be reached by position or name, but not by unique number.
        if (unique > 30000) {
            Box("Error", "Not Proper FieldObjectSet Unique. Over 30000");
            unique = 0;
        }
        set->siUnique = unique;
        set->siTypeUnique = type ? *type : 0;
        set->strName = name;
        set->siDrawMode = drawMode;
        // Levels outside 0 to 8, negative ones included, become 8.
        set->siDrawLevel = drawLevel < 0 || drawLevel > 8 ? 8 : drawLevel;
        set->siColumn6 = column6 < 0 ? 0 : column6;
        set->strArchive = archive;
        // the client reads a set's info when first drawn; the server and the editor need every footprint now
        if (m_runMode != PROGRAMMODE_CLIENT) set->LoadInfo();

        const SI32 position = m_setCount++;
        m_set[position] = std::move(set);
        // When two rows share a unique number, the later one takes over the index entry; the
        // earlier set keeps its position.
        if (unique >= 1 && unique < MAX_FIELDOBJECT_UNIQUE) m_setIndex[unique] = static_cast<SI16>(position);
        else ReportError("vfv93jfdf", "vsf8jfd:%d", unique);
        if (m_setCount == MAX_FIELDOBJECT_SET) Box("Warning", "Warning Out of FieldObject Number");
    }
}

// Returns 0 when the folder cannot be listed or a file cannot be read; brushes loaded before that
// stay. Reaching the brush limit shows a box but still returns 1.
SI32 cltFieldObjectInfo::LoadBrushes() {
    std::vector<std::string> files;
    int error = 0;
    if (!platform::ListFiles("FieldObject\\Brush", ".txt", files, &error)) {
        char text[300];
        std::snprintf(text, sizeof text, "ErrorCode=%d Message=%s", error, std::strerror(error));
        Box("InitBrush", text);
        return 0;
    }
    for (const std::string& file : files) {
        const std::string path = "FieldObject\\Brush\\" + file;
        std::vector<uint8_t> bytes;
        if (!platform::ReadWholeFile(path, bytes, kMaxBrushFile)) {
            char text[400];
            std::snprintf(text, sizeof text, "Cannot Find Brush File:%s", file.c_str());
            Box("Error", text);
            return 0;
        }
        if (m_brushCount >= MAX_FIELDOBJECT_BRUSH) {
            Box("Error", "Exceed Max. Brush Number");
            break;
        }
        auto brush = std::make_unique<sFieldObjectBrush>();
        const std::vector<std::string> lines = Lines(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        bool known = true;
        // The first line gives the brush name and the second is skipped. From the third on, the
        // first word of each line names a set, and blank lines and "NULL" are passed over.
        for (size_t i = 0; i < lines.size() && known; ++i) {
            const std::string word = FirstWord(lines[i].data(), lines[i].data() + lines[i].size());
            if (i == 0) std::snprintf(brush->szName, sizeof brush->szName, "%s", word.c_str());
            if (i < 2 || word.empty() || word == "NULL") continue;
            sFieldObjectSet* set = FindSetByName(word.c_str());
            // a brush naming a set nobody has would paint something else than it says: it is refused
            if (!set) {
                char text[400];
                std::snprintf(text, sizeof text, "Unknown set in brush file:%s (%s)", file.c_str(), word.c_str());
                Box("Error", text);
                known = false;
            } else if (brush->siCount < MAX_FIELDOBJECT_BRUSH_SET) {
                brush->pSet[brush->siCount++] = set;
            }
        }
        // The count grows only for an accepted brush, so a refused one leaves no gap in the array.
        if (known) m_brush[m_brushCount++] = std::move(brush);
    }
    return 1;
}

// ---- lookups ----

SI32 cltFieldObjectInfo::GetTypeIndex(SI32 unique) const {
    // The result is a position in m_set, not a type number. The -1 given for a number out of range
    // or not in the table becomes null in GetSet.
    if (unique < 1 || unique >= MAX_FIELDOBJECT_UNIQUE) return -1;
    return m_setIndex[unique];
}

sFieldObjectSet* cltFieldObjectInfo::GetSetByUnique(SI32 unique) const { return GetSet(GetTypeIndex(unique)); }

sFieldObjectSet* cltFieldObjectInfo::GetSet(SI32 position) const {
    return position >= 0 && position < m_setCount ? m_set[position].get() : nullptr;
}

const sFieldObjectType* cltFieldObjectInfo::GetType(SI32 unique) const {
    // Null also for a number within range that no table row used.
    return unique >= 0 && unique < MAX_FIELDOBJECT_TYPE ? m_type[unique].get() : nullptr;
}

SI32 cltFieldObjectInfo::GetAttributes(SI32 unique) const {
    const sFieldObjectSet* set = GetSetByUnique(unique);
    const sFieldObjectType* type = set ? GetType(set->siTypeUnique) : nullptr;
    // 0 stands both for a type without attributes and for an unknown set or type.
    return type ? type->siAtb : 0;
}

const sFieldObjectBrush* cltFieldObjectInfo::GetBrush(SI32 index) const {
    return index >= 0 && index < m_brushCount ? m_brush[index].get() : nullptr;
}

sFieldObjectSet* cltFieldObjectInfo::FindSetByName(const char* name) const {
    if (!name || std::strcmp(name, "NULL") == 0) return nullptr;
    // Searches from the start, so the first of several sets with the same name is found.
    for (SI32 i = 0; i < m_setCount; ++i)
        if (m_set[i]->strName == name) return m_set[i].get();
    return nullptr;
}

SI32 cltFieldObjectInfo::GetUniqueByName(const char* name) const {
    const sFieldObjectSet* set = FindSetByName(name);
    return set ? set->siUnique : 0;
}

// ---- pictures ----

void cltFieldObjectInfo::FreeSlot(SI32 slot) {
    // The old owner must forget the slot, or GetImage would hand it the next set's picture. This
    // is done even when no picture is loaded, because a failed load leaves an owner behind.
    if (sFieldObjectSet* owner = m_slotOwner[slot]) owner->siImageSlot = -1;
    m_slotOwner[slot] = nullptr;
    if (m_image[slot].IsLoaded()) {
        // The size has to be read from the header before the picture is freed.
        m_imageBytes -= static_cast<SI32>(m_image[slot].Header.uiDataSize);
        g_Graphics.FreeSpr(&m_image[slot]);
    }
}

SI32 cltFieldObjectInfo::LoadImage(UI32 frame, sFieldObjectSet* set, SI32 keep) {
    if (!set) {
        Box("Error", "Cannot Find required FieldObjectSet");
        return 0;
    }
    NZipBuffer picture;
    bool fromArchive = false;
    if (!set->strArchive.empty()) {
        char archive[400], entry[600];
        std::snprintf(archive, sizeof archive, "FieldObject\\%s.mz", set->strArchive.c_str());
        std::snprintf(entry, sizeof entry, "%s/%s1.mpr", set->strName.c_str(), set->strName.c_str());
        fromArchive = ReadZipEntry(archive, entry, picture, kArchivePadding);
    }

    // A set that already has a slot is loaded into the same one again.
    SI32 slot = set->siImageSlot;
    if (slot < 0) {
        SI32 oldest = -1;
        for (SI32 i = 0; i < MAX_FIELDOBJECT_IMAGE; ++i) {
            if (!m_image[i].IsLoaded()) {
                slot = i;
                break;
            }
            // a later slot wins a tie
            if (oldest < 0 || m_slotTick[i] <= m_slotTick[oldest]) oldest = i;
        }
        // With every slot loaded, the one asked for longest ago gives way: ticks 40, 12, 12 choose
        // the third. bKeepImage holds off FreeOldImages but is not considered in this choice.
        if (slot < 0) slot = oldest;
    }
    // Must come before the new owner is entered, as it clears the slot's owner and takes the old
    // picture off the byte total.
    FreeSlot(slot);

    m_slotOwner[slot] = set;
    m_slotTick[slot] = frame;
    set->siImageSlot = slot;
    set->bKeepImage = keep;
    bool loaded = false;
    if (fromArchive) loaded = g_Graphics.LoadSprFromMemory(picture.pData.get(), picture.size, &m_image[slot]);
    // The loose file is the fallback for a set without an archive, an entry that could not be read
    // and data that did not load.
    if (!loaded) {
        char path[600];
        std::snprintf(path, sizeof path, "FieldObject\\%s\\%s1.Mpr", set->strName.c_str(), set->strName.c_str());
        loaded = g_Graphics.LoadSpr(path, &m_image[slot]);
    }
    if (loaded) m_imageBytes += static_cast<SI32>(m_image[slot].Header.uiDataSize);
    // 1 means that the set has a slot, not that a picture was loaded; GetImage checks that
    // separately.
    return 1;
}

CSprFile* cltFieldObjectInfo::GetImage(sFieldObjectSet* set, UI32 frame) {
    if (!set) return nullptr;
    // After a failed load the set keeps its slot number, so the files are not tried again on every
    // draw. A new attempt comes once another set has taken the slot.
    if (set->siImageSlot < 0 || set->siImageSlot >= MAX_FIELDOBJECT_IMAGE) LoadImage(frame, set, set->bKeepImage);
    const SI32 slot = set->siImageSlot;
    if (slot < 0 || slot >= MAX_FIELDOBJECT_IMAGE) return nullptr;
    // Each request renews the tick, which keeps pictures in use from being dropped or replaced
    // first.
    m_slotTick[slot] = frame;
    return m_image[slot].IsLoaded() ? &m_image[slot] : nullptr;
}

void cltFieldObjectInfo::FreeOldImages(UI32 frame) {
    const bool preload = Switch(Switch_FieldObjectPreLoad);
    for (SI32 slot = 0; slot < MAX_FIELDOBJECT_IMAGE; ++slot) {
        if (!m_image[slot].IsLoaded()) continue;
        // Taken in signed 64 bits so that a frame counter that went back gives a negative age:
        // frame 10 against tick 600 is -590 and counts as old. An age of exactly 500 still stays.
        const SI64 age = static_cast<SI64>(frame) - static_cast<SI64>(m_slotTick[slot]);
        const bool old = age > kOldImageFrames || age < -kOldImageFrames;
        const sFieldObjectSet* owner = m_slotOwner[slot];
        // With the preload switch on, age plays no part and only pictures marked to be kept
        // remain.
        if ((preload || old) && !(owner && owner->bKeepImage)) FreeSlot(slot);
    }
}

// The slot's picture object is returned whether or not it is loaded; null means only that the slot
// number is out of range.
const CSprFile* cltFieldObjectInfo::GetSlotImage(SI32 slot) const {
    return slot >= 0 && slot < MAX_FIELDOBJECT_IMAGE ? &m_image[slot] : nullptr;
}

const sFieldObjectSet* cltFieldObjectInfo::GetSlotOwner(SI32 slot) const {
    return slot >= 0 && slot < MAX_FIELDOBJECT_IMAGE ? m_slotOwner[slot] : nullptr;
}
