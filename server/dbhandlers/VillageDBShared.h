#pragma once
// What the village answers share: the city hall unit of a village (held by the city-hall manager,
// or as the unit lookup by village and rank type gives it), today's game date, a person's post and
// the two post letters, and an entry of the city hall's money list saved with the database.
#include "NLib/NDataTypes.h"
#include "common/records/BasicRecords.h"
#include "server/dbhandlers/StructureDBShared.h"

class cltServer;
class cltCharServer;
class cltCityHallUnit;
class cltCityHallManager;
class cltRankManager;

constexpr SI32 kCityHallRankType = 1;
constexpr SI32 kFirstVillage = 1;
constexpr SI32 kLastVillage = 99;

// The city-hall manager's unit of a village 1..99; null otherwise.
cltCityHallUnit* HeldCityHall(cltServer* server, SI32 village);
// The city hall unit the unit lookup (village, rank type 1) gives; null when it gives none.
cltCityHallUnit* LookedUpCityHall(cltServer* server, SI32 village);
cltRankManager* Ranks(cltServer* server);

// Today's game date as its 32-bit word.
UI32 GameDateWord(const cltServer* server);

// The person's own post (cleared with a null rank), sent to its client with pending update 8.
void SetOwnRank(cltCharServer& c, const sBytePair* rank);
// Letter 1 (dismissed) or 2 (appointed) of the post with today's date and the government post kind;
// the character id of the online addressee, 0 when it was kept for later.
SI32 SendRankLetter(cltServer* server, SI16 kind, const sBytePair& rank, SI32 personId, UI8 government = 0);


// The server response and the game-log record of the frame (empty routines for now).
void Answer(cltServer* server, SI32 charId, SI32 result);
void GameLog(cltServer* server);
