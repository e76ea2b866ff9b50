#include "common/protocol/DbMsg1400ItemPrice.h"

#include <cstring>

sDBRequest_SetItemPrice::sDBRequest_SetItemPrice(SI32 itemUnique, UI32 priceLow, SI32 priceHigh, double average,
                                                 SI32 weight, const char* name) {
    clHeader.uiSize = sizeof *this;
    clHeader.uiType = DBMSG_REQUEST_SETITEMPRICE;
    siItemUnique = itemUnique;
    siPrice = static_cast<SI64>((static_cast<UI64>(static_cast<UI32>(priceHigh)) << 32) | priceLow);
    fAverage = average;
    siWeight = weight;
    // The database manager reads the whole 64-byte field, so a name that fills it goes unterminated.
    if (name) std::memcpy(szItemName, name, strnlen(name, sizeof szItemName));
}
