/*
 * Ties the channeling page and the two web login requests to their handlers, each with its least
 * body size, and hands the table out as the family's rows.
 */
#include "server/requests/Requests.h"

#include "common/protocol/Msg6800ItemMall.h"
#include "server/requests/ChannelRequests.h"

namespace {

const sServerRequestRow kRows[] = {
    {GAMEMSG_REQUEST_CHANNELINGPAGE, "DoMsg_GAMEMSG_REQUEST_CHANNELINGPAGE", &DoMsg_GAMEMSG_REQUEST_CHANNELINGPAGE,
     kChannelingPageBody},
    {GAMEMSG_REQUEST_WEBLOGINKEY, "DoMsg_GAMEMSG_REQUEST_WEBLOGINKEY", &DoMsg_GAMEMSG_REQUEST_WEBLOGINKEY, kWebLoginKeyBody},
    {GAMEMSG_REQUEST_WEBLOGINPAGE, "DoMsg_GAMEMSG_REQUEST_WEBLOGINPAGE", &DoMsg_GAMEMSG_REQUEST_WEBLOGINPAGE,
     kWebLoginPageBody},
};

}  // namespace

ServerRequestRows RequestFamilyRows() { return kRows; }
