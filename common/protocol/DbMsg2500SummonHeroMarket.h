#pragma once
// Database-manager request 2512: a summon-hero-market order stored with its stepped price, in the
// summon market's form.
#include "common/protocol/DbMsg2100SummonMarket.h"

constexpr UI16 DBMSG_REQUEST_SUMMONHEROMARKET_UPDATEORDER = 2512;

// The summon-hero market's requests from its window, in the summon market's records.
constexpr UI16 DBMSG_REQUEST_SUMMONHEROMARKETORDERSELL = DBMSG_REQUEST_SUMMONMARKETORDERSELL + kSummonHeroTypeOffset;
constexpr UI16 DBMSG_REQUEST_SUMMONHEROMARKETBUY = DBMSG_REQUEST_SUMMONMARKETBUY + kSummonHeroTypeOffset;
constexpr UI16 DBMSG_REQUEST_SUMMONHEROMARKETMYORDER = DBMSG_REQUEST_SUMMONMARKETMYORDER + kSummonHeroTypeOffset;
constexpr UI16 DBMSG_REQUEST_SUMMONHEROMARKETORDERCANCEL = DBMSG_REQUEST_SUMMONMARKETORDERCANCEL + kSummonHeroTypeOffset;
constexpr UI16 DBMSG_REQUEST_SETSUMMONHEROMARKETFEE = DBMSG_REQUEST_SETSUMMONMARKETFEE + kSummonHeroTypeOffset;
static_assert(DBMSG_REQUEST_SUMMONHEROMARKETORDERSELL == 2502 && DBMSG_REQUEST_SETSUMMONHEROMARKETFEE == 2510);
