/*
 * Sends a request only if its header gives a size within the limits and a main object exists.
 */
#include "common/items/DBRequests.h"

#include "NLib/NPacket.h"
#include "NLib/cltCommonLogic.h"

bool SendDBMessage(SI32 sessionIndex, const void* packet) {
    if (!packet) return false;
    const size_t size = GetPacketSize(packet);
    if (size < kPacketHeaderSize || size >= MAX_DBMSG_SIZE) return false;
    return pclClient && pclClient->SendDBMsg(sessionIndex, packet, size);
}
