#pragma once
// The handlers of block 8000's small features: transformations, the instant dungeon's windows, the
// field objects of a map, the guild-dungeon and black-war results, artifacts, event items, the chat
// settings and the buff roulette.
#include "NLib/NDataTypes.h"
#include "client/net/ClientHandlers.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/protocol/MsgView.h"

// The family's table of rows.
ClientHandlerRows TransformHandlerRows();

// The field objects of a 8058 body to place on the map: the first stated entries, never more than
// the body holds (none for a count of 0 or less), that name an object and lie on the map. Copied into
// out (at most MAX_MAPFIELDOBJECT_PER_MSG); the count copied.
SI32 PickMapFieldObjects(const MsgView& body, SI32 mapIndex, sMsgMapFieldObject* out);
