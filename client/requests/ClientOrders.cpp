// The player's orders on their way to the game server.
#include "NLib/Managers.h"
#include "client/cltClient.h"
#include "common/logic/CharPlacement.h"
#include "common/protocol/Msg0200Char.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltCharTable.h"
#include "common/records/cltOrderBuffer.h"

SI32 cltClient::SendOrder(const sOrder& order) {
    const UI8 kind = order.clOrder.uiKind;
    // the player's character starts at once, before the server's answer
    if (kind == ORDER_MOVE || kind == ORDER_ATTACK || kind == ORDER_ATTACK_NOFORCE)
        ApplyOrderLocally(this, &order, PLAYER_CHAR_ID);
    cltMsg msg = RequestMsg<GAMEMSG_REQUEST_ORDER>(order);
    SendMsg(msg);
    return 1;
}

SI32 cltClient::SendNextOrder() {
    if (bOrderSendBlock) return 0;
    sOrder order;
    if (MainManager<cltOrderBuffer>(this) && MainManager<cltOrderBuffer>(this)->TakeNextRequest(&order)) SendOrder(order);
    return 1;
}
