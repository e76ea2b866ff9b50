#pragma once
// Lookups over parts of the person record that the character code and its neighbours share.
#include "NLib/NDataTypes.h"

struct cltMarketAccount;

// True when the unique is above 0, its item type is not an object type and one of the list's eight
// item slots holds it.
bool IsItemInSaleList(const cltMarketAccount& list, SI32 unique);
