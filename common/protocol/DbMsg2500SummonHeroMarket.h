#pragma once
// Database-manager request 2512: a summon-hero-market order stored with its stepped price, in the
// summon market's form.
#include "common/protocol/DbMsg2100SummonMarket.h"

constexpr UI16 DBMSG_REQUEST_SUMMONHEROMARKET_UPDATEORDER = 2512;
