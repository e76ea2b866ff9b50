#pragma once
// The account's character list, a person's log-in data and the account's changes to its persons:
// the list (9) and its slots marked for deletion, the check answer (13), the log-in of the waiting
// character as its person (15), creation, deletion, the list's change, a refused level, the
// recommender and the name look-ups of the clients' name caches.
#include "NLib/NDataTypes.h"
#include "server/core/ServerHandlers.h"

class cltServer;
struct sDBResponse_PersonTotalInfoGetByIDNum;
struct sDBDate4;

ServerDBRows LoginDBRows();

// Minutes past the mark after which a slot marked for deletion is deleted for good.
constexpr SI64 kDeleteAfterMinutes = 3 * 24 * 60;
// Map index and tile of a log-in after the position corrections, from the response's map index and
// tile, the person's level, whether it is held and the character id (no map loaded is the caller's).
struct sLoginPos {
    SI32 siMap;
    SI32 siX;
    SI32 siY;
    bool bHeld;
};
sLoginPos CorrectLoginPos(cltServer* server, SI32 map, SI32 x, SI32 y, SI32 level, bool held, SI32 charId);

// Request 125 for the person: the main object's event period (kind 3), or today alone (kind 2).
void RequestEventCheck(cltServer* server, SI32 personId, SI32 charId, bool period);
// The main object's calendar date of the current pass.
sDBDate4 TodayDate(const cltServer* server);
