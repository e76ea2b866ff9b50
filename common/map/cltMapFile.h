#pragma once
// Building a map from its file: the file's header says the size and the tile sets, the map is made
// in the program mode's form (the server's with its area-grid section, else the client's) and every
// layer is read into it.
#include <cstdio>

#include "NLib/NDataTypes.h"

class NSectorGrid;
class cltCharTable;
class cltFieldObjectInfo;
class cltMapCommon;
class cltTileSetManager;

// Null for a map index outside 0..399, a file that cannot be opened, and (reported) a file whose
// width or height is not positive or that is shorter than its header and layers. The map's
// collision words are still to be rebuilt (MakeBlockInfo).
cltMapCommon* CreateMapFromFile(SI32 mapIndex, SI32 mapTypeUnique, const char* path, cltCharTable* charTable,
                                cltTileSetManager* tileSetManager, cltFieldObjectInfo* fieldObjectInfo,
                                NSectorGrid* areaGrid);
// The same from an open file; `name` is only used in reports.
cltMapCommon* CreateMapFromStream(SI32 mapIndex, SI32 mapTypeUnique, FILE* file, const char* name,
                                  cltCharTable* charTable, cltTileSetManager* tileSetManager,
                                  cltFieldObjectInfo* fieldObjectInfo, NSectorGrid* areaGrid);
