#pragma once
// The handlers of the structures: the structure information and records, the chiefs and the
// durability, the village wars declared at the city hall, the info book's village page, the post
// box and the event structures.
#include <cstddef>

#include "client/net/ClientHandlers.h"

// The family's table of rows.
ClientHandlerRows StructureHandlerRows();
// The info book's village page for the body of 5128 (the village, the structure kind, its record
// and the chief and meeting values): the city hall's or the hunting ground's text; false for the
// other kinds.
bool MakeVillageDetailText(cltClient* client, const UI8* body, UI32 size, char* text, size_t textSize);
