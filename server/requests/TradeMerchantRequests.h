#pragma once
// The travelling merchants of the evening: the trade merchants (each buys one item at a price out of
// its purse), the horse merchant (buys the current horse) and the potter (buys rare items at a
// multiple of their price). The database manager moves money and goods; the quotes are answered
// at once.
#include <functional>

#include "NLib/NDataTypes.h"
#include "server/core/ServerHandlers.h"

class cltHorse;
class cltServer;

// The hours the trade merchants and the horse merchant deal: 18:00 to 20:59 of the server's local
// time, read anew.
bool IsTradeMerchantHour(cltServer* server);
// A horse of type 1..9 at the horse price: type 1 the price, 2 x 1.3, 3 x 1.6, 4..8 x 1.9, 9 x 2.2;
// 0 for any other type.
SI64 HorseMerchantPrice(SI32 horseType, SI64 horsePrice);
// The four abilities and the shown value: a horse is bought from 9,000 up.
SI64 HorseStatusSum(const cltHorse& horse);

// The item and the amount a merchant's new terms ask for; false when none is chosen.
using TradeMerchantChoice = std::function<bool(SI32 kind, SI32* unique, SI64* amount)>;
// The trade merchants' first record, of kind KIND_JAPANTRADER, when the table has none.
void StartTradeMerchants(cltServer* server);
// New terms (5406, a purse of 100,000,000) asked on a new day for every merchant of a kind, and
// within the day for every open merchant whose purse no longer pays for one item. No server step
// calls it yet.
void TradeMerchantDayStep(cltServer* server, SI32 today, const TradeMerchantChoice& choose);

ServerRequestRows TradeMerchantRequestRows();
