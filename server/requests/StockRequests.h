#pragma once
// The stock exchange: a stock's order book, sell and buy orders that trade at once against a waiting
// order of the other side, withdrawals, the villages up for bidding and their bidders, bids,
// distributions to holders and the public, offerings, the exchange of shares into a bank payment
// and the beginners' gift. The exchange's fee is the structure fee request of the markets.
#include "server/core/ServerHandlers.h"

ServerRequestRows StockRequestRows();
