#pragma once
// The inputs of the making rules for one maker and item: the item's needed level and form, the
// maker's skill levels and person level, and the price table's worth.
#include "NLib/NDataTypes.h"
#include "common/items/MakingRules.h"

class cltServer;
class cltCharServer;

sMakeRuleInput MakeRuleInput(cltServer* server, cltCharServer* maker, SI32 skill, SI32 unique, SI32 count, SI64 price);
