// The player's order requests on their way to the game server.
#include "client/cltClient.h"
#include "common/records/cltOrderBuffer.h"

// Returns 1 only when SendMsg takes the message; no buffer, no waiting request or a refused check
// gives 0.
SI32 cltClient::SendOrderRequest() {
    if (!pclOrderBuffer) return 0;
    sOrder request;
    if (!pclOrderBuffer->TakeNextRequest(&request)) return 0;
    const UI8 kind = request.clOrder.uiKind;
    // Other kinds of order go out without passing CheckOrderRequest.
    if ((kind == ORDER_MOVE || kind == ORDER_ATTACK || kind == ORDER_ATTACK_NOFORCE) && !CheckOrderRequest(request))
        return 0;
    cltMsg msg(GAMEMSG_REQUEST_ORDER, sizeof request, &request);
    return SendMsg(msg) ? 1 : 0;
}

bool cltClient::CheckOrderRequest(const sOrder& request) {
    clCheckedOrderRequests.push_back(request);
    return true;
}
