#pragma once
// The game server of the server's fuzz targets, started as the program starts it: in the sample
// server folder (written into a temporary folder of its own, removed at exit), its handler families
// registered, its managers made and its start-up tables loaded, with no links and no listener. A
// few persons stand in the village, each on a connection of its own (rings, no socket), come in as
// a player's person does: a waiting character first, then the database manager's answer to the
// character select. After an input, a person that left or lost its connection comes back the same
// way, and what the server sent them is taken from their rings.
#include <cstdint>

#include "NLib/NDataTypes.h"
#include "common/records/cltItem.h"

class cltServer;
class cltCharServer;

namespace fuzzserver {

constexpr SI32 kPersons = 4;

// Made on the first call; null when the server could not start (the target then does nothing).
cltServer* Server();
// The character id of the person of an index (0..kPersons-1, taken modulo); its person id is the same.
SI32 PersonCharId(SI32 index);
// The item every person holds at a slot when it comes in (an empty record for an empty slot).
cltItem PersonGood(SI32 slot);
// The person's character while it is in the map, else null.
cltCharServer* Person(SI32 index);
// What the server sent the persons, taken from their rings (after each message: no ring fills).
void TakeSends();
// Between inputs: the sends taken, the persons back, every request type on and the user limit
// the start's again (the game master may have changed them), the error records dropped.
void AfterInput();
// The started server's folder (the current folder of the process).
const char* Folder();

}  // namespace fuzzserver
