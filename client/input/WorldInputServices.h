#pragma once
// What the mouse picking, the in-game action pass and the clicks on the world ask of owners that
// are not built yet: the client character's state and hit test, the client map's view and
// structure images, the structure balloon and the move-target marker (the quests and the villages'
// structures are their managers' own calls). Each hook left empty gives the neutral answer written at it.
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

class cltCharCommon;
class cltMapCommon;

struct cltWorldInputServices {
    // ---- characters: the client character ----
    // The character's image hit test at a screen point: 1 on a hit, with a distance to choose the
    // closest. Empty: the character's own virtual hit test.
    std::function<SI32(cltCharCommon* character, SI32 x, SI32 y, SI32* distance)> HitTestChar;
    // Marks the character as hovered for drawing. Empty: nothing.
    std::function<void(SI32 id)> SetHoverMark;
    // The character's restriction bytes 0 to 2. Empty: 0.
    std::function<UI8(SI32 id, SI32 index)> GetRestrictionByte;
    // The commanded-summon slot; -1 while summon control is off. Empty: -1.
    std::function<SI32(SI32 id)> GetCommandedSummonSlot;
    // The event flag byte. Empty: 0.
    std::function<UI8(SI32 id)> GetEventFlag;
    // The player's 16-bit field that keeps it out of the picking while it is -1. Empty: false.
    std::function<bool(SI32 id)> IsSkippedByPicking;
    // The character's display byte holds 2: it is never hovered. Empty: false.
    std::function<bool(SI32 id)> IsHoverHidden;
    // The person's bit of the quest is set. Empty: false.
    std::function<bool(SI32 id, SI32 questUnique)> HasQuestBit;

    // ---- game systems: person records ----
    // The person record's event value. Empty: 0.
    std::function<SI32(SI32 id)> GetPersonEventValue;
    // The 32-bit field of the person's own kind record that the outlaw NPC reads. Empty: 0.
    std::function<SI32(SI32 id)> GetOwnKindOutlawValue;

    // ---- world map: the client map ----
    // The structure image of a village slot covers the screen point. Empty: false.
    std::function<bool(const cltMapCommon* map, SI32 slot, SI32 x, SI32 y)> HitStructureImage;
    // The display name of the structure image set of a village slot. Empty: null.
    std::function<const char*(const cltMapCommon* map, SI32 slot)> GetStructureName;

    // ---- dialogs: the status bar ----
    // The status bar's link byte is set (the mouse is over a web link). Empty: false.
    std::function<bool()> IsStatusBarLinkSet;

    void VisitHooks(const NHookVisitor& visit) const;
};

// The one set the world input asks.
cltWorldInputServices& WorldInputServices();
