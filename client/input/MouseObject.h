#pragma once
// What lies under the mouse in the game view: the tile, the character picked by its image, and the
// village structure, field objects and ground item of the tile, with the hover texts shown for
// them. The in-game action pass updates it once per pass; character drawing, the clicks on the
// world and the map editor's status line read it.
#include <memory>

#include "NLib/NDataTypes.h"

class cltCharManager;
class cltClient;
class cltMapCommon;
class CDrawOrderList;
class CHoverTextList;

constexpr SI32 MOUSE_PICK_RANGE = 3;          // tiles between a character and the mouse tile
constexpr SI32 MOUSE_TILE_RINGS = 3;          // rings 0 to 2 around the mouse tile
constexpr UI32 MOUSE_NAME_REQUEST_MS = 500;   // a nameless person is asked for this often
constexpr UI32 MOUSE_REMEMBER_MS = 2000;      // a character stays hovered this long after the mouse
constexpr SI32 MOUSE_MAX_ITEM_NAME = 30000;   // ground items of this unique and up have no name
constexpr SI32 MOUSE_FARMLAND = 82;           // the object layer value of farmable land
constexpr SI32 MOUSE_DRAW_ORDER_ENTRIES = 500;
constexpr SI32 MOUSE_GATE_LIMIT = 10000;      // special objects below it name a gate

// The client milliseconds when the remembered character was last taken up (one value of the program).
extern UI32 MouseRememberTime;

class cltMouseObject {
public:
    cltMouseObject(cltClient* client, cltCharManager* chars);
    ~cltMouseObject();
    cltMouseObject(const cltMouseObject&) = delete;
    cltMouseObject& operator=(const cltMouseObject&) = delete;

    // Once per pass with the mouse's screen point: nothing when the mouse tile is outside the map.
    void UpdateHover(cltMapCommon* map, SI32 screenX, SI32 screenY);
    // The picking pass: the character whose image is under the mouse (0 for none) and the persons
    // put into the overlap list.
    void FindCharUnderMouse(cltMapCommon* map, SI32* candidate, SI32* count);
    // The tile queries: the village structure's value, the per-tile value of a field object of
    // type 12, and that of a field object of type 0 under the mouse tile; 0 for none.
    SI32 GetStructureUnderMouse(cltMapCommon* map);
    SI32 GetSpecialObjectUnderMouse(cltMapCommon* map);
    SI32 GetPlainObjectUnderMouse(cltMapCommon* map);

    // The text shown for a field-object number of a tile (text number), 0 for the others.
    static SI32 FieldObjectTextNumber(SI32 number);

    // The Japanese edition's frame: the player's position becomes the view origin and the mouse's
    // reference. Not built yet: nothing moves.
    void FollowPlayerOrigin();

    // The hover texts go here (the client's list when none is given).
    void SetHoverTextList(CHoverTextList* list) { m_pclHoverTexts = list; }

    cltClient* pclClient;
    cltCharManager* pclCM;
    SI32 siHoverCharId = 0;
    SI32 siRememberedCharId = 0;
    SI32 siPersonCount = 0;  // persons put into the overlap list in the last pass
    SI32 siStructureValue = 0;
    SI32 siSpecialObjectIndex = 0;
    SI32 siPlainObjectValue = 0;
    SI32 siFieldObjectNumber = 0;  // only the numbers with a text, else 0
    UI8 uiTileFlag = 0;            // the object layer holds 82
    SI32 siItemUnique = 0;
    SI32 siItemCount = 0;
    SI32 siItemX = 0;
    SI32 siItemY = 0;
    SI32 siMouseX = 0;
    SI32 siMouseY = 0;
    UI32 uiHoverStamp = 0;
    std::unique_ptr<CDrawOrderList> pclDrawOrder;
    SI32 siMouseTileX = -1;
    SI32 siMouseTileY = -1;

private:
    // The tests a character passes before its image is asked.
    bool IsPickable(SI32 id, SI32 maxDistance) const;
    void ShowText(const char* text);

    CHoverTextList* m_pclHoverTexts = nullptr;
};
