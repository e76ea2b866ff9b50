// The server's system post: an item and a text to a person through the post office.
#include "NLib/NString.h"
#include "common/protocol/DbMsg1800PostOffice.h"
#include "common/protocol/DbMsg5000GM.h"
#include "server/core/cltServer.h"

void cltServer::SendItemByPost(SI32 personId, const cltItem* item, const char* text, const char* sender) {
    if (personId <= 0) return;
    if (item && item->GetItemNum() > 0) {
        sDBRequest_PostOfficeSendItem post;
        post.clHeader.uiSize = sizeof post;
        post.clHeader.uiType = DBMSG_REQUEST_POSTOFFICE_SENDITEM;
        post.siPersonID = personId;
        post.clItem = *item;
        CopyStringN(post.szSenderName, sender, sizeof post.szSenderName);
        SendDBMsg(0, &post, sizeof post);
    }
    if (text && text[0]) {
        sDBRequest_PostOfficeSendMsg message;
        message.siPersonID = personId;
        CopyStringN(message.szSenderName, sender, sizeof message.szSenderName);
        CopyStringN(message.szText, text, sizeof message.szText);
        SendDBMsg(0, &message, sizeof message);
    }
}
