/*
 * Finds what lies under the mouse in the game world and keeps it in the mouse object's fields
 * until the next update. The caller sets the mouse tile first; UpdateHover then picks a character,
 * or falls back on the one it remembers for a short time, and asks the tile for a structure, field
 * objects, an item and special terrain, showing hover texts on the way. Characters and structures
 * must also be hit by their image, while the rest goes by the tile alone. The hovered and
 * remembered ids and two time stamps carry over from pass to pass.
 */
#include "client/input/MouseObject.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "NLib/NotBuilt.h"
#include "client/input/GameInput.h"
#include "client/input/WorldInputFaces.h"
#include "client/cltClient.h"
#include "client/net/TypedRequests.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManager.h"
#include "common/logic/StandInManagers.h"
#include "common/map/cltFieldObjectInfo.h"
#include "common/map/cltGateManager.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/Msg0200Char.h"
#include "common/records/KindConstants.h"
#include "graphics/DrawOrderList.h"
#include "graphics/HoverText.h"
#include "common/records/DialogIndexMenus.h"

// Set only when a different character is taken up, not while the mouse stays on the same one, so
// UpdateHover measures the age of the memory from its start.
UI32 MouseRememberTime = 0;

namespace {

constexpr SI32 kLowLevelText = 1119;  // appended to a structure's name below level 10
constexpr SI32 kLowLevel = 10;
constexpr SI32 kFieldObjectTypePlain = 0;
constexpr SI32 kFieldObjectTypeSpecial = 12;

// The ten field-object numbers with a text, and their texts.
constexpr SI32 kFieldObjectTexts[][2] = {
    {30, 1120}, {31, 1121}, {32, 1122}, {34, 1123}, {35, 1124},
    {39, 599},  {301, 7021}, {303, 6998}, {305, 7830}, {307, 7854},
};

// The larger of the two axis distances, so a range of 3 is a square of 7 by 7 tiles: from (5, 5)
// to (8, 6) the distance is 3.
SI32 AxisDistance(SI32 ax, SI32 ay, SI32 bx, SI32 by) {
    const SI32 dx = ax > bx ? ax - bx : bx - ax;
    const SI32 dy = ay > by ? ay - by : by - ay;
    return dx > dy ? dx : dy;
}

// The type of the field-object set of a number; -1 for none.
SI32 FieldObjectType(const cltMapCommon* map, SI32 number) {
    const cltFieldObjectInfo* info = map->GetFieldObjectInfo();
    const sFieldObjectSet* set = info && number > 0 ? info->GetSetByUnique(number) : nullptr;
    // The answer for no set must be -1 and not 0, because 0 is itself a type, the plain one.
    return set ? set->siTypeUnique : -1;
}

}  // namespace

cltMouseObject::cltMouseObject(cltClient* client, cltCharManager* chars)
    : pclClient(client), pclCM(chars), pclDrawOrder(std::make_unique<CDrawOrderList>(MOUSE_DRAW_ORDER_ENTRIES)) {}

cltMouseObject::~cltMouseObject() = default;

SI32 cltMouseObject::FieldObjectTextNumber(SI32 number) {
    for (const auto& entry : kFieldObjectTexts)
        if (entry[0] == number) return entry[1];
    return 0;
}

bool cltMouseObject::IsPickable(SI32 id, SI32 maxDistance) const {
    if (!pclCM || !pclCM->IsValidCharId(id)) return false;
    const cltCharCommon* c = pclCM->GetChar(id);
    if (!c) return false;
    // The tile distance is tested before the image is asked, so a large picture reaching far from
    // its character's tile is not hit there.
    if (AxisDistance(c->GetX(), c->GetY(), siMouseTileX, siMouseTileY) > maxDistance) return false;
    // Only the player's own character, id 1, can be exempt from picking; for other ids the pointer
    // stays null and the test is passed over.
    if (const cltCharClient* me = id == 1 ? pclCM->GetCharClient(id) : nullptr; me && me->IsSkippedByPicking())
        return false;
    if (c->GetLife() <= 0) return false;
    return !c->IsAtb(ATB_HORSE);
}

void cltMouseObject::FindCharUnderMouse(cltMapCommon* map, SI32* candidate, SI32* count) {
    SI32 found = 0;
    SI32 persons = 0;
    SI32 best = INT_MAX;

    // the overlap list exists (hidden when new) and is emptied while nobody reads it
    cltCharListFace* list = pclClient ? pclClient->GetDialogFace<cltCharListFace>(DLG_CHARLIST) : nullptr;
    // The list is looked up again after opening, as it may still be missing; the code below works
    // without it and then counts no persons.
    if (!list) {
        OpenWorldDialog(pclClient, DLG_CHARLIST);
        list = pclClient ? pclClient->GetDialogFace<cltCharListFace>(DLG_CHARLIST) : nullptr;
        if (list) pclClient->GetDialog(DLG_CHARLIST)->Show(false);
    }
    // A busy list keeps its entries, and the loop below adds none to it, so its contents do not
    // change under whoever is using it.
    if (list && !list->IsBusy()) list->Clear();

    // the characters' boxes lie in map pixels, the mouse point on the screen: the view's conversion,
    // the one that gives the mouse tile, brings it over
    SI32 pointX = siMouseX, pointY = siMouseY;
    if (pclClient && map) WorldViewToMapPixel(pclClient, map, siMouseX, siMouseY, pointX, pointY);
    auto hit = [&](cltCharCommon* c, SI32* distance) -> SI32 { return c->IsPointInView(pointX, pointY, distance); };

    for (SI32 i = 0; pclCM; ++i) {
        const SI32 id = pclCM->GetActiveId(i);
        // Id 0 ends the list of active characters.
        if (id == 0) break;
        if (!IsPickable(id, MOUSE_PICK_RANGE)) continue;
        cltCharCommon* c = pclCM->GetChar(id);
        SI32 distance = INT_MAX;
        // An equal distance passes, so persons standing equally close all get into the overlap
        // list.
        if (hit(c, &distance) != 1 || distance > best) continue;
        best = distance;
        // The candidate is the first hit of this loop, while best goes on falling with closer
        // ones.
        if (found == 0) found = id;
        // every person hit at least as close as the best so far goes into the overlap list
        if (list && !list->IsBusy() && IsPersonId(id) && !c->IsAtb(ATB_SYSTEMNPC) && !c->IsAtb(ATB_MONSTER)) {
            ++persons;
            list->AddEntry(id, c->GetKind(), c->GetLevel(), c->GetName());
        }
    }

    // the characters standing on the rings around the mouse tile, by the map's character layer
    for (SI32 r = 0; map && pclCM && r < MOUSE_TILE_RINGS; ++r) {
        for (SI32 y = siMouseTileY - r; y <= siMouseTileY + r; ++y) {
            for (SI32 x = siMouseTileX - r; x <= siMouseTileX + r; ++x) {
                const bool border = x == siMouseTileX - r || x == siMouseTileX + r || y == siMouseTileY - r ||
                                    y == siMouseTileY + r;
                if (!border || !map->IsInMap(x, y)) continue;
                const SI32 id = map->GetCharAt(x, y);
                if (id == 0 || !IsPickable(id, MOUSE_PICK_RANGE)) continue;
                cltCharCommon* c = pclCM->GetChar(id);
                SI32 distance = INT_MAX;
                // Here the distance must be strictly smaller, unlike in the first loop, so a
                // character only as close as the best so far does not replace the candidate.
                if (hit(c, &distance) != 1 || distance >= best) continue;
                best = distance;
                found = id;
                char line[96];
                std::snprintf(line, sizeof line, "id:%d charunique:%d------------", static_cast<int>(id),
                              static_cast<int>(c->GetCharUnique()));
                if (pclClient) pclClient->PostChatLine(line);
            }
        }
    }

    if (candidate) *candidate = found;
    if (count) *count = persons;
}

SI32 cltMouseObject::GetStructureUnderMouse(cltMapCommon* map) {
    if (!map || map->siVillageUnique <= 0) return 0;
    // The tile gives the slot, but the slot alone is not enough: the village must hold a nonzero
    // value for it and the mouse must touch the structure's image. A map that is no cltMapClient
    // has no image to test and gives 0.
    const SI32 slot = map->GetStructureSlotAt(map->GetMapIndex(), siMouseTileX, siMouseTileY);
    if (slot < 0) return 0;
    cltCityHallManager* villages = pclClient ? MainManager<cltCityHallManager>(pclClient) : nullptr;
    const SI32 value = villages ? villages->GetStructureValue(map->siVillageUnique, slot) : 0;
    if (value == 0) return 0;
    const auto* view = dynamic_cast<const cltMapClient*>(map);
    if (!view || !view->HitStructureImage(slot, siMouseX, siMouseY)) return 0;
    return value;
}

SI32 cltMouseObject::GetSpecialObjectUnderMouse(cltMapCommon* map) {
    if (!map) return 0;
    const SI32 number = map->GetFieldObjectAt(siMouseTileX, siMouseTileY);
    if (FieldObjectType(map, number) != kFieldObjectTypeSpecial) return 0;
    return map->GetFieldObjectValue(siMouseTileX, siMouseTileY);
}

SI32 cltMouseObject::GetPlainObjectUnderMouse(cltMapCommon* map) {
    if (!map) return 0;
    const SI32 number = map->GetFieldObjectAt(siMouseTileX, siMouseTileY);
    if (FieldObjectType(map, number) != kFieldObjectTypePlain) return 0;
    return map->GetFieldObjectValue(siMouseTileX, siMouseTileY);
}

void cltMouseObject::FollowPlayerOrigin() { NotBuilt("cltMouseObject::FollowPlayerOrigin"); }

void cltMouseObject::ShowText(const char* text) {
    // A list given by SetHoverTextList goes before the client's own; with neither, the text is
    // dropped.
    CHoverTextList* list = m_pclHoverTexts ? m_pclHoverTexts : pclClient ? pclClient->pclHoverTextList.get() : nullptr;
    if (list && text && *text) list->Show(text, siMouseX, siMouseY);
}

void cltMouseObject::UpdateHover(cltMapCommon* map, SI32 screenX, SI32 screenY) {
    siMouseX = screenX;
    siMouseY = screenY;
    // Outside the map the fields keep the values of the last update, so readers must check the
    // mouse tile as well.
    if (!map || !map->IsInMap(siMouseTileX, siMouseTileY)) return;
    const UI32 now = pclClient ? pclClient->CurrentClock : 0;

    SI32 candidate = 0;
    SI32 count = 0;
    FindCharUnderMouse(map, &candidate, &count);
    // With nothing under the mouse the remembered character stays hovered, which bridges short
    // gaps while it or the mouse moves.
    SI32 hovered = candidate ? candidate : siRememberedCharId;
    // siHoverCharId still holds the last pass's character here, so the stamp restarts on a change
    // and runs on while the hover stays the same. It has to be compared before the field is
    // written below.
    if (hovered != siHoverCharId || hovered == 0) uiHoverStamp = now;

    if (hovered && pclCM) {
        const cltCharCommon* c = pclCM->GetChar(hovered);
        const cltCharClient* shown = pclCM->GetCharClient(hovered);
        // A remembered character did not go through IsPickable in this pass, so horses and hidden
        // characters are sorted out again here.
        if (!c || c->IsAtb(ATB_HORSE) || (shown && shown->IsHoverHidden())) hovered = 0;
    }

    // The stamp is renewed even when nothing is sent, so a person still without a name is asked
    // for again after each further wait. With a stamp of 1000 the request goes out at 1501, not at
    // 1500.
    if (now - uiHoverStamp > MOUSE_NAME_REQUEST_MS) {
        uiHoverStamp = now;
        const cltCharCommon* c = hovered && pclCM ? pclCM->GetChar(hovered) : nullptr;
        if (c && IsPersonCharUnique(c->GetCharUnique()) && c->GetName()[0] == '\0')
            if (pclClient) SendRequest<GAMEMSG_REQUEST_CHAR_UNIQUE, SI32>(*pclClient, c->GetCharUnique());
    }

    siHoverCharId = hovered;
    siPersonCount = count;
    if (hovered != 0 && hovered != siRememberedCharId) {
        siRememberedCharId = hovered;
        // The time counts from taking the character up, not from the mouse leaving it. Taken up at
        // 1000, it is forgotten at the first pass after 3000; if the mouse is still on it, the
        // next pass takes it up anew.
        MouseRememberTime = now;
    } else if (siRememberedCharId != 0 && now - MouseRememberTime > MOUSE_REMEMBER_MS) {
        siRememberedCharId = 0;
    }

    // the village structure under the mouse
    siStructureValue = GetStructureUnderMouse(map);
    if (siStructureValue) {
        // A nonzero structure value was found through this same slot lookup, so the slot is not
        // negative here.
        const SI32 slot = map->GetStructureSlotAt(map->GetMapIndex(), siMouseTileX, siMouseTileY);
        const auto* view = dynamic_cast<const cltMapClient*>(map);
        const char* name = view ? view->GetStructureName(slot) : nullptr;
        if (name && *name) {
            char text[HOVERTEXT_TEXT_SIZE * 2];
            const cltCharCommon* me = pclCM ? pclCM->GetChar(1) : nullptr;
            // Level 9 still gets the added text, level 10 no longer does.
            const bool low = me && pclCM->IsValidCharId(1) && me->GetLevel() < kLowLevel;
            std::snprintf(text, sizeof text, "%s%s", name, low ? GetTxtFromMgr(kLowLevelText) : "");
            ShowText(text);
        }
    }

    // a plain field object feeds the structure balloon, which asks for a new nonzero value (1148)
    siPlainObjectValue = GetPlainObjectUnderMouse(map);
    // Called with 0 as well when no plain object lies under the mouse.
    if (pclClient) pclClient->PointStructure(siPlainObjectValue, siMouseX, siMouseY);

    // a gate's name
    siSpecialObjectIndex = GetSpecialObjectUnderMouse(map);
    // Zero means no object, and values from MOUSE_GATE_LIMIT up are not looked up as gates, though
    // the index stays set for the click and cursor code.
    if (siSpecialObjectIndex > 0 && siSpecialObjectIndex < MOUSE_GATE_LIMIT && pclClient && MainManager<cltMapManager>()) {
        const cltGateManager* gates = MainManager<cltMapManager>()->GetGateManager();
        const sGateInfo* gate = gates ? gates->GetGate(siSpecialObjectIndex) : nullptr;
        if (gate && gate->siObjectUnique) ShowText(gate->szName);
    }

    // the item lying on the tile
    const sTileItem* item = map->GetTileItem(siMouseTileX, siMouseTileY);
    if (item && item->uiItemUnique) {
        siItemUnique = item->uiItemUnique;
        siItemCount = item->uiDropId;  // the tile's second word: the count lying there
        siItemX = siMouseTileX;
        siItemY = siMouseTileY;
        // Items from this limit up are still reported as lying there; only their name is not
        // shown.
        if (siItemUnique < MOUSE_MAX_ITEM_NAME && pclClient && MainManager<cltItemManager>()) {
            const char* name = MainManager<cltItemManager>()->GetName(siItemUnique);
            if (name) ShowText(name);
        }
    } else {
        // siItemX and siItemY keep the tile of the last item, so they mean something only while
        // siItemUnique is not 0.
        siItemUnique = 0;
        siItemCount = 0;
    }

    // the field-object numbers that stand for a service show its text
    const SI32 number = map->GetFieldObjectAt(siMouseTileX, siMouseTileY);
    const SI32 textNumber = FieldObjectTextNumber(number);
    // A number without a text is stored as 0, so ClassifyHover reports HOVER_TILENPC only for the
    // numbers in the table.
    siFieldObjectNumber = textNumber ? number : 0;
    if (textNumber) ShowText(GetTxtFromMgr(textNumber));

    uiTileFlag = map->IsSpecialTerrain(siMouseTileX, siMouseTileY) ? 1 : 0;
}
