#pragma once
// The client's drawing state that the client map reads (the characters answer through
// cltCharacterServices, the client core through cltClientCore, combat through its effect
// interfaces). The plain state is the client core's and is filled by it; tests set it directly.

#include "NLib/NDataTypes.h"
#include "graphics/Surface16.h"

class CDrawOrderList;
class CHoverTextList;
class cltMapClient;


constexpr SI32 MAP_FOG_ROWS = 40;  // rows of the 80 by 40 tile diamond

// The client's drawing state that the map reads: the client core's members, kept here until the
// client main object holds them and points the map at its own.
struct sMapScreen {
    // The off-screen surface of the terrain, kept between frames; its size is W by H.
    CSurface16* pclTerrainSurface = nullptr;
    // The game view in screen pixels, every edge included.
    sClipRect clViewRect{0, 0, 799, 599};
    // Tiles drawn around the view centre.
    SI32 siViewRadius = 14;
    // Each row of the tile diamond: the leading transparent pixels and the opaque run.
    SI32 siFogRowSkip[MAP_FOG_ROWS] = {};
    SI32 siFogRowRun[MAP_FOG_ROWS] = {};
    // The depth-sorted draw list of the scene and the terrain names' labels.
    CDrawOrderList* pclDrawOrder = nullptr;
    CHoverTextList* pclTerrainLabels = nullptr;
    // The view's horizontal pixel offset inside its origin tile.
    SI32 siHorizontalOffset = 0;
    // The option that shows only monsters, system NPCs, castles, the player and the player's summon.
    bool bShowOnlyMonsters = false;
    // The interface flag set at start-up, and the full-view state of the minimap.
    bool bInterfaceOn = true;
    bool bFullView = false;
};
sMapScreen& MapScreen();

// What the scene drawing and the capture read of the map editor (its main object holds it and
// answers it through the client core).
enum : SI32 {
    MAPEDIT_MODE_TILE = 0,
    MAPEDIT_MODE_FIELDOBJECT = 1,
    MAPEDIT_MODE_BRUSH = 2,
    MAPEDIT_MODE_COLLISION = 3,
    MAPEDIT_MODE_BLOCKBRUSH = 4,
};
struct sMapEditorState {
    SI32 siMode = MAPEDIT_MODE_TILE;
    SI32 siFieldObjectUnique = 0;  // the selected field-object set
    SI32 siBrushSize = 1;
    UI32 uiCollisionBit = 0;       // the chosen BLOCK_ bit
    SI32 siMouseTileX = 0;         // the tile under the mouse
    SI32 siMouseTileY = 0;
    SI32 siMouseX = 0;             // the mouse in screen pixels
    SI32 siMouseY = 0;
    char szMapFileName[260] = {};  // the map file being edited
};
// The editor's state through the client core; the neutral state (no file, tile mode) without an
// editor.
const sMapEditorState& CurrentMapEditorState();
