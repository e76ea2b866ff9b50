#pragma once
// What the house, land and mine answers share: a unit's structure information sent to a client cut
// to its kind's length, and the person's rented-unit list changed with its pending update.
#include "NLib/NDataTypes.h"

class cltCharServer;
class cltServer;
struct sDBResponse_PayRent;
struct cltStrInfo;
struct cltRentContract;

// Message 5101 with the structure information, cut to its kind's wire length (its first value).
void SendStrInfo(cltCharServer& c, const cltStrInfo& info);
// The person's rented-unit list gains or loses the entry (kind, village, index); update 9 follows.
void AddRentedUnit(cltCharServer& c, SI32 kind, SI32 village, SI32 index, const cltRentContract& contract);
void RemoveRentedUnit(cltCharServer& c, SI32 kind, SI32 village, SI32 index);
// The rent-due letter of the kind (a house's, land's or mine's) to the tenant of a rent answer.
void SendRentDueLetter(cltServer* server, UI16 kind, const sDBResponse_PayRent& answer);
