#pragma once
// The item mall: whether mall items wait, the storage page and an item taken out of it, the product
// lists and information, the balance, purchases and presents with the receiver check, and the
// thanks letter for a present. The database manager keeps the mall; its answers clear the
// sender's pending flag.
#include "NLib/NDataTypes.h"
#include "server/core/ServerHandlers.h"

// Category "A" asks group 10, 20 .. 60 and a sub-group of 11..15, 21..24, 31..34, 41..44, 51..53 or
// 61; "N", "P" and "S" take none (their groups are sent as 0). False for any other category.
bool TakeProductListGroups(const char* category, SI32& group, SI32& subGroup);

ServerRequestRows ItemMallRequestRows();
