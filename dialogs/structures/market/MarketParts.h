#pragma once
// What the market's pages and its buy window share: the item type and item lists, the order-list
// request and the market's fee record.
#include <string>

#include "NLib/NDataTypes.h"
#include "common/records/DateMoney.h"

class CComboBox;

namespace marketparts {

constexpr SI32 kMoneyUnitText = 611;
constexpr SI32 kNoOrdersText = 3456;
constexpr SI32 kWaitText = 5614;

// The codes of the item types the lists show (neither quest nor hidden types), in type order.
void FillItemTypes(CComboBox* combo);
// The market items of a type, in table order.
void FillItems(CComboBox* combo, SI32 itemType);
// Request 1401 for the item's orders, at most the price condition when it is above 0.
void RequestOrders(SI32 itemUnique, SI64 priceCondition);
// The fee record of the market the window shows (zero without a market manager).
cltFee MarketFee();
// The value with separators and an optional suffix.
std::string Commas(SI64 value, const char* suffix = nullptr);
// The text with its first occurrence of the tag replaced by the value.
std::string ReplaceFirst(const char* text, const char* tag, const char* value);

}  // namespace marketparts
