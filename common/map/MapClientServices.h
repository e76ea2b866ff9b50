#pragma once
// What the client map asks of the layers above it (the characters, the screen message layer, the
// minimap and the interface) and of the client core, and the client's drawing state that the map
// reads. The owners install their hooks; until then a hook answers neutrally (nothing drawn, no key
// held). The plain state is the client core's and is filled by it;
// tests set it directly.
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"
#include "graphics/Surface16.h"

class CDrawOrderList;
class CHoverTextList;
class cltMapClient;

// One active character as the scene drawing sees it.
struct sMapSceneChar {
    SI32 siId = 0;
    SI32 siX = 0;
    SI32 siY = 0;
    UI32 uiKindAtb = 0;        // the ATB_ bits of its kind
    SI32 siIdentityType = 0;   // 4: a summon
    bool bOwnSummon = false;   // a summon of the player's own character
    bool bDead = false;        // its current order is ORDER_DEAD
};

struct cltMapClientServices {
    // ---- the characters ----
    // Every active character, in the order of the character manager's active list.
    std::function<void(const std::function<void(const sMapSceneChar&)>& visit)> ForEachActiveChar;
    // The client character's drawing (cltCharClient::Draw).
    std::function<void(SI32 id)> DrawChar;

    // ---- the screen message layer ----
    std::function<void(const char* text)> SetMsg;

    // ---- menus and panels ----
    // The minimap dialog (dialog 138): made when it is missing and shown, then handed the map picture
    // (CNMiniMapDlg::SetMapImage); SetMiniMode switches it to its small corner view.
    std::function<void(const char* path, cltMapClient* map, SI32 mapIndex)> SetMiniMapImage;
    std::function<void(SI32 mode)> SetMiniMode;
    // The interface's per-frame draw list (CInterfaceDrawList), emptied before the map's draw list.
    std::function<void()> ClearInterfaceDrawList;

    // ---- the client core ----
    // Whether a virtual key (platform/UiMsg.h) is held now: the main window's key state.
    std::function<bool(SI32 virtualKey)> IsKeyHeld;

    // Neutral answers while an owner is missing.
    bool KeyHeld(SI32 virtualKey) const { return IsKeyHeld && IsKeyHeld(virtualKey); }
    static void Call(const std::function<void()>& hook) {
        if (hook) hook();
    }

    void VisitHooks(const NHookVisitor& visit) const {
        visit("ForEachActiveChar", static_cast<bool>(ForEachActiveChar));
        visit("DrawChar", static_cast<bool>(DrawChar));
        visit("SetMsg", static_cast<bool>(SetMsg));
        visit("SetMiniMapImage", static_cast<bool>(SetMiniMapImage));
        visit("SetMiniMode", static_cast<bool>(SetMiniMode));
        visit("ClearInterfaceDrawList", static_cast<bool>(ClearInterfaceDrawList));
        visit("IsKeyHeld", static_cast<bool>(IsKeyHeld));
    }
};

// The one set the client maps ask.
cltMapClientServices& MapClientServices();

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

// What the scene drawing and the capture read of the map editor.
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
sMapEditorState& MapEditorState();
