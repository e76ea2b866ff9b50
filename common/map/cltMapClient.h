#pragma once
// The client's and the map editor's form of a map. The view, fog, drawing state and the map picture
// come with the client map; until then it is the base with the drawing passes the client's frame
// calls, each a stand-in that draws nothing.
#include "common/map/cltMapCommon.h"

class CHoverTextList;
class CSurface16;
namespace platform {
class TextCanvas;
}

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
};
