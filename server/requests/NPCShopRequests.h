#pragma once
// Trade with NPCs: selling to any NPC, buying from the four shop NPCs and their goods list, the
// recommendation merchant's points, products and list, an item made by the manufacture NPC for a
// fee and the one beginner's weapon of a person. Money and items move in the database manager's
// answers; the handlers check and ask.
#include "NLib/NDataTypes.h"
#include "server/core/ServerHandlers.h"

class cltItemManager;

// The manufacture NPC makes beginners' weapons only: a weapon type of use level 30 or below.
bool IsNPCMakeItem(const cltItemManager* items, SI32 unique);

ServerRequestRows NPCShopRequestRows();
