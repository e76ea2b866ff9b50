#pragma once
// The trade merchant answers: merchants set for the day, items and horses they buy from persons,
// the potter's sales, an item-mall item bought back and the foreign merchant's values; problems go
// to "Config/TradeMerchant.log".
#include "server/core/ServerHandlers.h"

ServerDBRows TradeMerchantDBRows();
