#pragma once
// The real-estate market: rented houses offered, listed, bought and withdrawn, the market's fee and
// the details of one house.
#include "server/core/ServerHandlers.h"

ServerRequestRows RealEstateMarketRequestRows();
