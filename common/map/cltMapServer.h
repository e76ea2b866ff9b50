#pragma once
// The server's form of a map: the base plus its borrowed section of the map manager's area grid,
// sized to the map when the map is built.
#include "common/map/cltMapCommon.h"

class NSectorGrid;

class cltMapServer : public cltMapCommon {
public:
    cltMapServer(NSectorGrid* areaGrid, SI32 mapIndex, SI32 mapTypeUnique, SI32 width, SI32 height, SI32 tileSet1,
                 SI32 tileSet2, cltCharTable* charTable, cltTileSetManager* tileSetManager,
                 cltFieldObjectInfo* fieldObjectInfo, MapPlanes planes = MapPlanes::Zeroed);

    NSectorGrid* GetAreaGrid() const { return m_areaGrid; }

private:
    NSectorGrid* m_areaGrid;
};
