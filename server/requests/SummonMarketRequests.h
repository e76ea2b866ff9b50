#pragma once
// The summon market and the summon-hero market: summons offered to anyone or to one named person,
// listed by kind or by the orders meant for the asker, bought and withdrawn, and their fees.
#include "server/core/ServerHandlers.h"

ServerRequestRows SummonMarketRequestRows();
