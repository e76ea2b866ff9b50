#pragma once
// The personal shop answers: a shop opened, and a customer's purchase from or sale to a shop, each
// side updated while it is online; a shop emptied by a trade closes for everyone around.
#include "server/core/ServerHandlers.h"

#include "NLib/NDataTypes.h"

class cltCharServer;
struct sPersonShopData;

ServerDBRows PersonalShopDBRows();

// 7005 with a shop and no trade to a person's own client.
void SendShopData(cltCharServer& to, SI16 ownerCharId, const sPersonShopData& shop);
