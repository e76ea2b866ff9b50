#pragma once
// The cross-server trade market's database side: orders placed and withdrawn, items bought and sold,
// money taken from the trade account, and the account record.
#include "server/core/ServerHandlers.h"

ServerDBRows TradeServerDBRows();
