#include "common/records/cltOrderBuffer.h"

#include <cstring>

#include "common/records/cltCharTable.h"

cltOrderBuffer::cltOrderBuffer() {
    for (sOrder& o : clPending) o.Clear();
    siPendingCount = 0;
    std::memset(static_cast<void*>(clSend), 0, sizeof clSend);
}

SI32 cltOrderBuffer::AddOrder(const cltCharTable* chars, SI32 order, SI32 x, SI32 y, SI32 targetId, SI32 value1,
                              SI32 value2) {
    SI32 target = chars ? chars->GetCharUnique(targetId) : 0;
    SI32 self = chars ? chars->GetCharUnique(PLAYER_CHAR_ID) : 0;
    SI32 para1 = static_cast<SI32>(static_cast<UI32>(x) | (static_cast<UI32>(y) << 16));
    sCharOrder charOrder;
    charOrder.Set(order, 0, para1, static_cast<SI16>(target), static_cast<SI16>(value1), static_cast<SI16>(value2));
    if (siPendingCount >= 0 && siPendingCount < MAX_PENDING_ORDER) {
        clPending[siPendingCount].Set(self, &charOrder);
        ++siPendingCount;
    }
    return 1;
}

bool cltOrderBuffer::IsSendSlotFree(SI32 slot) const {
    return slot >= 0 && slot < MAX_ORDER_SEND_SLOT && clSend[slot].clOrder.uiOrder == 0;
}

SI32 cltOrderBuffer::TakeNextOrder(sOrder* out) {
    if (!out) return 0;
    if (siPendingCount > 0) {
        sOrder next = clPending[0];
        for (SI32 i = 1; i < siPendingCount && i < MAX_PENDING_ORDER; ++i) clPending[i - 1] = clPending[i];
        --siPendingCount;
        if (siPendingCount < MAX_PENDING_ORDER) clPending[siPendingCount].Clear();
        for (SI32 s = 0; s < MAX_ORDER_SEND_SLOT; ++s) {
            if (IsSendSlotFree(s)) {
                clSend[s] = next;
                clSend[s].clOrder.uiHostMode = 0;
                break;
            }
        }
    }
    for (SI32 s = 0; s < MAX_ORDER_SEND_SLOT; ++s) {
        if (!IsSendSlotFree(s)) {
            *out = clSend[s];
            clSend[s].Clear();
            return 1;
        }
    }
    return 0;
}
