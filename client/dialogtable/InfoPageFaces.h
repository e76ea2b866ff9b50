#pragma once
// What the client core asks of the information books' pages (the books' child dialogs).
#include "NLib/NDataTypes.h"

// The residents page: the places of an NPC kind as the server answers them.
class cltResidentsInfoFace {
public:
    virtual ~cltResidentsInfoFace() = default;
    // The page shows this kind now.
    virtual bool IsCurrentKind(SI32 kind) const = 0;
    // The places list from the answer's place bytes (0 none, 1..88 a village, above a map).
    virtual void SetPlaces(const UI8* places, SI32 count) = 0;
    // One more row with a non-empty text.
    virtual void AddPlaceText(const char* text) = 0;
};
