#pragma once
// Giving orders to characters by id: each helper builds the record and pushes it into the reserved
// slot of the character at that id in the main object's character table. An id that is not live
// takes no order.
#include "NLib/NDataTypes.h"

// 1 when the character's PushOrder stored it; 0 when refused or the id is not live.
SI32 PushOrderToChar(SI32 kind, SI32 id, SI32 place, SI32 target, SI32 valueA, SI32 valueB, SI32 autoFlag);

SI32 OrderStop(SI32 id, SI32 autoFlag);
SI32 OrderStand(SI32 id, SI32 autoFlag);
SI32 OrderMove(SI32 id, SI32 x, SI32 y, SI32 autoFlag);
SI32 OrderStraightMove(SI32 id, SI32 x, SI32 y, SI32 autoFlag);
SI32 OrderFarm(SI32 id, SI32 x, SI32 y, SI32 autoFlag);
SI32 OrderMine(SI32 id, SI32 x, SI32 y, SI32 autoFlag);
SI32 OrderSit(SI32 id, SI32 value, SI32 autoFlag);
SI32 OrderDying(SI32 id, SI32 autoFlag);
SI32 OrderAction(SI32 id, SI32 anitype, SI32 autoFlag);
// These answer 1 whatever the push answered.
SI32 OrderAttack(SI32 id, SI32 target, SI32 autoFlag);
SI32 OrderAttackNoForce(SI32 id, SI32 target, SI32 autoFlag);
SI32 OrderFish(SI32 id, SI32 value, SI32 autoFlag);
SI32 OrderRevive(SI32 id);
// A magic order against the target's id; a target that is not live leaves the record empty (kind
// 1), which empties the reserved slot. False only when id is not live.
bool OrderMagic(SI32 id, SI32 target, SI32 magic, SI32 autoFlag);
