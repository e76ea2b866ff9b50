#pragma once
// The client's and the map editor's form of a map. The view, fog, drawing state and the map picture
// come with the client map; until then it is the base with a fake view: the view tile and the screen
// point it is drawn at are set from outside.
#include "common/map/cltMapCommon.h"

class cltMapClient : public cltMapCommon {
public:
    using cltMapCommon::cltMapCommon;

    // The screen point of a tile's reference point, the view tile standing at the view centre; false
    // (outputs untouched) for a tile outside the map. Values are kept to 16 bits.
    bool TileToScreen(SI32 x, SI32 y, SI32& sx, SI32& sy) const {
        if (!IsInMap(x, y)) return false;
        sx = static_cast<SI16>(siViewCentreX + 40 * ((x - y) - (siViewX - siViewY)));
        sy = static_cast<SI16>(siViewCentreY + 20 * ((x + y) - (siViewX + siViewY)));
        return true;
    }

    // The fake view: the tile in view and the screen point it is drawn at.
    SI32 siViewX = 0;
    SI32 siViewY = 0;
    SI32 siViewCentreX = 0;
    SI32 siViewCentreY = 0;
};
