#pragma once
// Block 5300: merchants.
#include "NLib/NDataTypes.h"

constexpr UI16 MSG_MERCHANT_SELL = 5300;
