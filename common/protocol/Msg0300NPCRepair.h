#pragma once
// The NPC repair's requests and answers and the paid-service answer that reports a repair paid.
// Bodies follow the 5-byte message header; in a message buffer they are copied in and out, never cast.
#include <cstddef>
#include <cstring>

#include "NLib/NDataTypes.h"
#include "common/records/DialogRecords.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"

constexpr UI16 GAMEMSG_RESPONSE_PAID_SERVICE = 259;    // sMsgPaidService
constexpr UI16 GAMEMSG_REQUEST_NPCREPAIR_PRICE = 312;  // sRepairPriceRequest
constexpr UI16 GAMEMSG_RESPONSE_NPCREPAIR_INFO = 313;  // sMsgNPCRepairPrice
constexpr UI16 GAMEMSG_REQUEST_NPCREPAIR = 314;        // sRepairRequest

// The reason of 259 for a repair paid to an NPC.
constexpr SI32 PAID_SERVICE_REPAIR = 16;

// 313: the price of repairing an item of that unique.
struct sMsgNPCRepairPrice {
    SI16 siItemUnique;
    UI8 uiPad[6];
    SI64 siPrice;

    static constexpr size_t kMinSize = 16;
};
VARDUN_WIRE_RECORD(sMsgNPCRepairPrice, 16);
static_assert(offsetof(sMsgNPCRepairPrice, siPrice) == 8);

// 259: the person's money after a paid service, the amount and why.
struct sMsgPaidService {
    SI64 siMoney;
    SI64 siAmount;
    SI32 siReason;
    UI8 uiPad[4];

    static constexpr size_t kMinSize = 20;
};
VARDUN_WIRE_RECORD(sMsgPaidService, 24);
static_assert(offsetof(sMsgPaidService, siAmount) == 8 && offsetof(sMsgPaidService, siReason) == 16);

// The body copied in when it holds at least the record's fields; the rest stays zero.
template <class T>
bool ReadRepairBody(const UI8* body, size_t length, T& out) {
    std::memset(static_cast<void*>(&out), 0, sizeof out);
    if (!body || length < T::kMinSize) return false;
    std::memcpy(static_cast<void*>(&out), body, length < sizeof out ? length : sizeof out);
    return true;
}
