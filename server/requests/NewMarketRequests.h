#pragma once
// The new market, whose orders the database manager keeps for every server: the own orders, an
// item's order list, goods taken back, put up for sale and bought, and the chief's fee. The
// requests pause every day from 05:50 to 05:59 by the server's clock.
#include "NLib/NDataTypes.h"
#include "server/core/ServerHandlers.h"

namespace platform {
struct SYSTEMTIME;
}

// Within the daily pause: hour 5, minutes 50 to 59.
bool IsNewMarketPause(const platform::SYSTEMTIME& now);

ServerRequestRows NewMarketRequestRows();
