#pragma once
// The client's and the map editor's form of a map. The view, fog, drawing state and the map picture
// come with the client map; until then it is the base with the drawing passes the client's frame
// calls, each a stand-in that draws nothing, and a fake view: the view tile and the screen point it
// is drawn at are set from outside.
#include <cstddef>

#include "common/map/cltMapCommon.h"

class CHoverTextList;
class CSurface16;
namespace platform {
class TextCanvas;
}

// What the hero drawing hands over for the sparkles of an enchanted part: the drawn frame's bytes,
// the frame's size, where it was drawn, mirrored or not, the enchant flags and the special flag.
struct sSparkleRequest {
    const UI8* pFrame = nullptr;
    size_t uiFrameBytes = 0;
    SI32 siWidth = 0;
    SI32 siHeight = 0;
    SI32 siX = 0;
    SI32 siY = 0;
    bool bMirror = false;
    SI32 siFlags = 0;
    bool bSpecial = false;
};

// Where the view stands: its origin in map pixels and the screen offset of that origin.
struct sMapViewOrigin {
    SI32 mapX = 0;
    SI32 mapY = 0;
    SI32 screenX = 0;
    SI32 screenY = 0;
};

class cltMapClient : public cltMapCommon {
public:
    using cltMapCommon::cltMapCommon;

    static constexpr UI32 kSparkleRecords = 64;
    // Until the client map makes the sparkles, the requests are recorded: the last kSparkleRecords
    // of them, and their total count.
    void SpawnSparkles(const UI8* frame, size_t frameBytes, SI32 width, SI32 height, SI32 x, SI32 y, bool mirror,
                       SI32 flags, bool special) {
        clSparkles[uiSparkleCount % kSparkleRecords] = {frame, frameBytes, width, height, x, y, mirror, flags, special};
        ++uiSparkleCount;
    }
    sSparkleRequest clSparkles[kSparkleRecords];
    UI32 uiSparkleCount = 0;

    // ---- The drawing passes of a frame (stand-ins until the map drawing exists) ----
    // Brings the terrain surface up to date for the view; 0 when it cannot be locked.
    virtual SI32 UpdateTerrain() { return 1; }
    // Field objects, characters, ground items and effects, back to front (back buffer locked).
    virtual SI32 DrawScene() { return 1; }
    virtual void DrawFog() {}
    virtual void DrawTerrainNumbers(platform::TextCanvas& canvas) { (void)canvas; }
    virtual void DrawTerrainNames(CSurface16* surface, CHoverTextList* labels) {
        (void)surface;
        (void)labels;
    }
    virtual sMapViewOrigin GetViewOrigin() const { return {}; }
    // Every clear tile in the view becomes half fogged again.
    virtual void RefogView() {}
    // Every 400 frames a map of certain kinds queues its background sound.
    virtual void StepBackgroundSound(UI32 frame) { (void)frame; }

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
