#include "common/items/DBRequests.h"

#include <cstring>

#include "NLib/cltCommonLogic.h"

sItemPriceRequest::sItemPriceRequest(SI32 itemUnique, UI32 priceLow, SI32 priceHigh, double average, SI32 weight,
                                     const char* name) {
    clHeader.uiSize = sizeof *this;
    clHeader.uiType = DBMSG_REQUEST_SETITEMPRICE;
    siItemUnique = itemUnique;
    siPrice = static_cast<SI64>((static_cast<UI64>(static_cast<UI32>(priceHigh)) << 32) | priceLow);
    fAverage = average;
    siWeight = weight;
    // The database manager reads the whole 64-byte field, so a name that fills it goes unterminated.
    if (name) std::memcpy(szItemName, name, strnlen(name, sizeof szItemName));
}

bool SendDBMessage(SI32 sessionIndex, const void* packet) {
    if (!packet) return false;
    const size_t size = GetPacketSize(packet);
    if (size < kPacketHeaderSize || size >= MAX_DBMSG_SIZE) return false;
    return pclClient && pclClient->SendDBMsg(sessionIndex, packet, size);
}

bool SendItemPrice(SI32 itemUnique, SI64 price, double average, SI32 weight, const char* name) {
    const UI64 bits = static_cast<UI64>(price);
    const sItemPriceRequest request(itemUnique, static_cast<UI32>(bits), static_cast<SI32>(bits >> 32), average,
                                    weight, name);
    return SendDBMessage(0, &request);
}
