#pragma once
// The market's answers: the book loaded, goods put up for sale with the order fee, purchases with the
// seller's fee, letter and deposit, the market account, goods taken back, the learned item prices,
// an order's new price and the market fee.
#include "server/core/ServerHandlers.h"

ServerDBRows MarketDBRows();
