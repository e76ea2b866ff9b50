#pragma once
// A person's two storage boxes (the first open while the storage-box service runs, the second
// always) and its summons' equipment: items go in and out through the database manager after the
// server checked the move on its copy of the slots.
#include "NLib/NDataTypes.h"
#include "server/core/ServerHandlers.h"

class cltItem;

// A summon's ammunition slot holds at most this many.
constexpr SI32 kSummonAmmoLimit = 500;
// How much of the moving ammunition the summon's slot takes beside what it wears (below 1: none).
SI32 SummonAmmoCount(const cltItem& worn, const cltItem& moving);

ServerRequestRows StorageRequestRows();
