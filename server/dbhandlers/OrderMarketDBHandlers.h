#pragma once
// The order markets' answers: the horse market's orders placed, bought, cancelled and repriced, and
// its fee.
#include "server/core/ServerHandlers.h"

ServerDBRows OrderMarketDBRows();
