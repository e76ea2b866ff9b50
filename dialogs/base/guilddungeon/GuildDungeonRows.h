#pragma once
// The rows both guild dungeon windows show: a row per dungeon of the list answer 2945, and the
// reward tiers of one dungeon from the guild dungeon item table.
#include "NLib/NDataTypes.h"

class cltCommonLogic;
class CListBox;

// The list cleared, then a row for each map above 0: its name (empty when unknown), the holding
// guild and the two values, the map index as the row's data word. Redrawn.
void FillGuildDungeonRows(CListBox* list, const UI8* body, UI32 size, cltCommonLogic* client);
// The tiers of the dungeon's table entries appended (tier k of 1 to 4 "bound k + 1 ~ bound k + 1",
// tier 5 "bound 5 ~", each with its amount); the entry's reward item, 0 without an entry.
SI32 FillGuildDungeonTiers(CListBox* tiers, SI32 mapIndex, cltCommonLogic* client);
