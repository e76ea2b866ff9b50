#pragma once
// What the structure, village and event-structure answers share: the village range tests, the
// city hall's record of a unit, an in-out money entry kept and saved, and the city hall's spending.
#include "NLib/NDataTypes.h"

class cltServer;
class cltStrUnit;
class cltCharServer;
struct cltCityHallPart;
struct cltFee;
struct cltStrInfo;

// Villages 0..99 (the answers' own range) and 1..99 (the villages that exist).
constexpr bool IsVillageIndex(SI32 village) { return village >= 0 && village < 100; }
constexpr bool IsVillageUnique(SI32 village) { return village >= 1 && village < 100; }

// The city hall's record of a city hall unit; null for none or another kind's unit.
cltCityHallPart* CityHallPart(cltStrUnit* unit);
// The city hall unit of a village from the server's unit lookup; null when none.
cltStrUnit* CityHallUnit(cltServer* server, SI32 village);

// A market or stock unit's fee record: the first bytes of its kind part, where the client reads it.
// Set copies it as cltFee::Copy does (a rate of 0 or less kept as 1).
cltFee UnitFee(const cltStrInfo& unit);
void SetUnitFee(cltStrInfo& unit, const cltFee& fee);

// The entry goes into the unit's in-out money list (a city hall's) and is saved with 1136.
void AddInOutMoney(cltServer* server, SI32 village, cltStrUnit* unit, SI32 counterpart, SI32 reason, SI64 amount,
                   SI64 moneyAfter);
// 5314: the city hall's money spent (the amount negative when money leaves).
void SendUseStrMoney(cltServer* server, SI32 kind, SI32 village, SI32 rankType, SI64 amount);
// A money field's halves, as some answers carry a 64-bit amount.
constexpr SI64 JoinHalves(UI32 low, SI32 high) { return static_cast<SI64>((static_cast<UI64>(static_cast<UI32>(high)) << 32) | low); }
// The character's bank balance set, with its pending update.
void SetPersonBank(cltCharServer& c, SI64 money);
