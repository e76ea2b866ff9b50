// The map file: the 176-byte header, then every per-tile block in row order (characters, collision
// words, tile layer 0, tile layer 1, field-object words and values), then from version 2 on the
// terrain block (width, height, 256 names of 64 bytes, one index per tile). Little-endian, no gaps.
#include "common/map/cltMapFile.h"

#include <string>

#include "NLib/NLog.h"
#include "NLib/cltCommonLogic.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltMapServer.h"
#include "platform/Paths.h"

namespace {

constexpr const char* kCaption = "LoadMapFile";
constexpr SI64 kBytesPerTile = 2 + 2 + (4 + 1) + (4 + 1) + 4 + 4;
constexpr SI64 kTerrainHead = 8;
constexpr SI64 kTerrainNames = SI64(MAX_TERRAIN_NUMBER) * TERRAIN_NAME_SIZE;

SI64 StreamSize(FILE* f) {
    if (std::fseek(f, 0, SEEK_END) != 0) return -1;
    const long size = std::ftell(f);
    if (size < 0 || std::fseek(f, 0, SEEK_SET) != 0) return -1;
    return size;
}

SI64 BodyEnd(SI32 width, SI32 height) {
    return static_cast<SI64>(sizeof(sMapHeader)) + kBytesPerTile * width * height;
}

template <class T>
bool ReadPlane(FILE* f, T* plane, size_t n) {
    return plane && std::fread(plane, sizeof(T), n, f) == n;
}

template <class T>
void WritePlane(FILE* f, const T* plane, size_t n) {
    if (plane) std::fwrite(plane, sizeof(T), n, f);
}

// The Korean client leaves the terrain names unread; the editor reads them everywhere, since it
// writes them back on every save.
bool ReadsTerrainBlock() {
    if (!pclClient) return true;
    return !pclClient->IsWhereServiceArea(ConstServiceArea_Korea) || pclClient->siProgramMode == PROGRAMMODE_MAPEDIT;
}

const char* NameOf(const char* name) { return name ? name : ""; }

}  // namespace

SI32 cltMapCommon::ReadMapHeader(const char* path, sMapHeader* header) {
    if (!path || !header) return 0;
    FILE* f = platform::OpenFile(path, "rb");
    if (!f) return 0;
    const size_t got = std::fread(header, 1, sizeof *header, f);
    (void)got;  // a short file leaves the caller's zeros
    std::fclose(f);
    return 1;
}

bool cltMapCommon::WriteMap(FILE* f) {
    if (!f) return false;
    const size_t n = TileCount();
    std::fwrite(&m_header, sizeof m_header, 1, f);
    WritePlane(f, m_charLayer, n);
    WritePlane(f, m_collision, n);
    // a layer never allocated is skipped; a tile layer without its bytes stops after its cells
    for (auto& layer : m_layer)
        if (layer) layer->Write(f);
    WritePlane(f, m_fieldObject, n);
    WritePlane(f, m_fieldObjectValue, n);
    if (m_terrain) m_terrain->Write(f);
    return std::ferror(f) == 0;
}

SI32 cltMapCommon::SaveMap(const char* path) {
    if (!path) return 0;
    m_header.uiVersion = 2;
    // written beside the old file and moved over it, so a failed save loses nothing
    const std::string temp = std::string(path) + ".tmp";
    FILE* f = platform::OpenFile(temp, "wb");
    if (!f) return 0;
    bool ok = WriteMap(f);
    ok = std::fclose(f) == 0 && ok;
    if (!ok || !platform::RenameFile(temp, path)) {
        platform::RemoveFile(temp);
        return 0;
    }
    return 1;
}

bool cltMapCommon::ReadMap(FILE* f, const char* name) {
    if (!f) return false;
    const SI64 size = StreamSize(f);
    if (m_width <= 0 || m_height <= 0 || size < BodyEnd(m_width, m_height)) {
        ReportError(kCaption, "Map file cut short:%s", NameOf(name));
        return false;
    }
    sMapHeader header;
    if (std::fread(&header, sizeof header, 1, f) != 1 || header.siWidth != m_width || header.siHeight != m_height) {
        ReportError(kCaption, "Map file size differs:%s", NameOf(name));
        return false;
    }
    const size_t n = TileCount();
    if (!m_layer[0] || !m_layer[1] || !m_layer[0]->IsReady() || !m_layer[1]->IsReady()) {
        ReportError(kCaption, "Map too large:%s", NameOf(name));
        return false;
    }
    m_header = header;
    if (!ReadPlane(f, m_charLayer, n) || !ReadPlane(f, m_collision, n) || !m_layer[0]->Read(f) ||
        !m_layer[1]->Read(f) || !ReadPlane(f, m_fieldObject, n) || !ReadPlane(f, m_fieldObjectValue, n)) {
        ReportError(kCaption, "Map too large:%s", NameOf(name));
        return false;
    }

    if (header.uiVersion < 2 || !ReadsTerrainBlock()) return true;
    const SI64 rest = size - BodyEnd(m_width, m_height);
    SI32 terrainSize[2] = {};
    const bool fits = rest >= kTerrainHead + kTerrainNames + static_cast<SI64>(n) &&
                      std::fread(terrainSize, sizeof terrainSize, 1, f) == 1 && terrainSize[0] == m_width &&
                      terrainSize[1] == m_height && m_terrain && m_terrain->ReadNamesAndIndices(f);
    // the names stay "NULL" and the indices 0
    if (!fits) ReportError(kCaption, "Terrain block does not fit the map:%s", NameOf(name));
    return true;
}

cltMapCommon* CreateMapFromStream(SI32 mapIndex, SI32 mapTypeUnique, FILE* f, const char* name,
                                  cltCharTable* charTable, cltTileSetManager* tileSetManager,
                                  cltFieldObjectInfo* fieldObjectInfo, NSectorGrid* areaGrid) {
    if (mapIndex < 0 || mapIndex >= MAX_MAP_NUMBER || !f) return nullptr;
    const SI64 size = StreamSize(f);
    sMapHeader header{};
    if (size < static_cast<SI64>(sizeof header) || std::fread(&header, sizeof header, 1, f) != 1) {
        ReportError(kCaption, "Map file cut short:%s", NameOf(name));
        return nullptr;
    }
    if (header.siWidth <= 0 || header.siHeight <= 0) {
        ReportError(kCaption, "Map size %d x %d:%s", header.siWidth, header.siHeight, NameOf(name));
        return nullptr;
    }
    // refused before the layers are allocated, so a short file never asks for a large map
    if (size < BodyEnd(header.siWidth, header.siHeight)) {
        ReportError(kCaption, "Map file cut short:%s", NameOf(name));
        return nullptr;
    }
    // ReadMap fills every plane of the file or the map is dropped, so they start unset
    cltMapCommon* map = nullptr;
    // the server's map or the client's (the editor's too): the side is chosen here
    if (pclClient && pclClient->siProgramMode == PROGRAMMODE_SERVER)
        map = new cltMapServer(areaGrid, mapIndex, mapTypeUnique, header.siWidth, header.siHeight, header.siTileSet1,
                               header.siTileSet2, charTable, tileSetManager, fieldObjectInfo, MapPlanes::ForFile);
    else
        map = new cltMapClient(mapIndex, mapTypeUnique, header.siWidth, header.siHeight, header.siTileSet1,
                               header.siTileSet2, charTable, tileSetManager, fieldObjectInfo, MapPlanes::ForFile);
    if (!map->ReadMap(f, name)) {
        delete map;
        return nullptr;
    }
    return map;
}

cltMapCommon* CreateMapFromFile(SI32 mapIndex, SI32 mapTypeUnique, const char* path, cltCharTable* charTable,
                                cltTileSetManager* tileSetManager, cltFieldObjectInfo* fieldObjectInfo,
                                NSectorGrid* areaGrid) {
    if (mapIndex < 0 || mapIndex >= MAX_MAP_NUMBER || !path) return nullptr;
    FILE* f = platform::OpenFile(path, "rb");
    if (!f) return nullptr;
    cltMapCommon* map =
        CreateMapFromStream(mapIndex, mapTypeUnique, f, path, charTable, tileSetManager, fieldObjectInfo, areaGrid);
    std::fclose(f);
    return map;
}
