#pragma once
// The player's orders on their way to the server: up to three wait to be handed on, and the send
// slots hold what goes out next, one order a frame as message 240 (the 24-byte sOrder as its body).
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/records/BasicRecords.h"

class cltCharTable;

constexpr SI32 MAX_PENDING_ORDER = 3;
constexpr SI32 MAX_ORDER_SEND_SLOT = 50;
constexpr UI16 kMsgOrder = 240;
static_assert(5 + sizeof(sOrder) == 29);

class cltOrderBuffer {
public:
    cltOrderBuffer();

    // Builds the order (parameter 1 = x | y << 16, parameter 2 = the target's char unique when its id
    // is valid, parameters 3 and 4 the values, received by the player's own character) and queues it
    // while fewer than three wait; a fourth is dropped. Returns 1 either way.
    SI32 AddOrder(const cltCharTable* chars, SI32 order, SI32 x, SI32 y, SI32 targetId, SI32 value1, SI32 value2);
    // Moves the first waiting order into a free send slot, then hands out the first occupied slot
    // and frees it: 1. 0 when every send slot is free (out unchanged) or out is null.
    SI32 TakeNextOrder(sOrder* out);
    SI32 GetPendingCount() const { return siPendingCount; }
    // A slot is free while its order kind is 0.
    bool IsSendSlotFree(SI32 slot) const;

    sOrder clPending[MAX_PENDING_ORDER];
    SI32 siPendingCount;
    sOrder clSend[MAX_ORDER_SEND_SLOT];
};
