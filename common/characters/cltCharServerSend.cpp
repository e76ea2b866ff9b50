// The sends of a server character to the characters around it, through its cell of the sector grid.
#include <mutex>

#include "NLib/NPacket.h"
#include "NLib/NSectorGrid.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharServer.h"

SI32 cltCharServer::Broadcast(const UI8* msg, bool compress, bool nineCells, bool skipSelf) {
    NSectorCell* cell = pclSectorCell;
    if (!cell || !msg || GetPacketSize(msg) < kPacketHeaderSize) return 0;
    auto deliver = [&](const UI8* out) {
        NSectorUser* except = skipSelf ? this : nullptr;
        if (nineCells) cell->SendToNeighbourhoodExcept(except, out);
        else cell->SendToUsersExcept(except, out);
    };
    if (!pclClient) {
        deliver(msg);
        return 1;
    }
    // one compression into the server's one buffer, the same bytes to every recipient; a full ring
    // loses only its own copy
    std::lock_guard<std::mutex> guard(pclClient->clSendLock);
    const UI16 threshold = compress ? pclClient->uiSendCompressThreshold : 0;
    deliver(PackServerMsg(msg, threshold, pclClient->clSendPackBuffer));
    return 1;
}

SI32 cltCharServer::SendClientMsg(const UI8* msg, SI32 allAround) {
    return Broadcast(msg, HasSession(), allAround != 0, allAround == 0);
}

SI32 cltCharServer::SendClientMsg(cltMsg& msg, SI32 allAround) { return SendClientMsg(msg.Bytes(), allAround); }

SI32 cltCharServer::SendClientMsgToOthers(const UI8* msg) { return Broadcast(msg, true, true, true); }

SI32 cltCharServer::SendClientMsgToOthers(cltMsg& msg) { return SendClientMsgToOthers(msg.Bytes()); }
