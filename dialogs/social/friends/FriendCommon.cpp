#include "dialogs/social/friends/FriendCommon.h"

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "common/records/DialogIndexMenus.h"
#include "client/dialogtable/NoticeFaces.h"
#include "client/cltClient.h"
#include "client/net/TypedRequests.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/protocol/Msg6200Friends.h"
#include "common/records/cltCharTable.h"

namespace friends {


cltCharClient* Me(cltClient* client) {
    auto* chars = client ? MainManager<cltCharManager>(client) : nullptr;
    return chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
}

cltFriendList* Record(cltClient* client) { return client ? client->GetFriendRecord() : nullptr; }

void SendFriendListRequest(cltClient* client) {
    const UI8 unread[kFriendListRequestSize] = {};
    if (client) SendRequest<GAMEMSG_REQUEST_FRIENDLIST>(*client, unread);
}

void Notify(cltClient* client, SI32 title, const char* text) {
    if (client) ShowNotifyText(*client, title, text);
}

void NotifyTitled(cltClient* client, const char* title, const char* text) {
    if (auto* notify = client ? client->OpenDialogFace<cltNotifyMsgFace>(DLG_NOTIFYMSG) : nullptr)
        notify->ShowText(title, text);
}

SI32 FindByName(const cltFriendList& record, const char* name) {
    if (!name || !name[0]) return -1;
    for (SI32 i = 0; i < MAX_FRIEND_NUMBER; ++i)
        if (record.clFriend[i].siPersonID > 0 && std::strncmp(record.clFriend[i].szName, name, kFriendNameSize) == 0)
            return i;
    return -1;
}

}  // namespace friends
