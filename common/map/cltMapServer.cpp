/*
 * Builds a server map on the common map and sizes the area-grid section it borrows to that map.
 */
#include "common/map/cltMapServer.h"

#include "NLib/NSectorGrid.h"

cltMapServer::cltMapServer(NSectorGrid* areaGrid, SI32 mapIndex, SI32 mapTypeUnique, SI32 width, SI32 height,
                           SI32 tileSet1, SI32 tileSet2, cltCharTable* charTable, cltTileSetManager* tileSetManager,
                           cltFieldObjectInfo* fieldObjectInfo, MapPlanes planes)
    : cltMapCommon(mapIndex, mapTypeUnique, width, height, tileSet1, tileSet2, charTable, tileSetManager,
                   fieldObjectInfo, planes),
      m_areaGrid(areaGrid) {
    // A map may come without a section; the base has already set the width and height.
    if (m_areaGrid) m_areaGrid->Build(GetWidth(), GetHeight());
}
