/*
 * Gives the friend dialogs their shared access to the own character, its friend record, the
 * notices and the list request. The functions take the client and do nothing, or return null,
 * without one, so callers can pass ClientLogic() unchecked. FindByName works on a given record
 * alone.
 */
#include "dialogs/social/friends/FriendCommon.h"

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "common/records/DialogIndexMenus.h"
#include "client/dialogtable/NoticeFaces.h"
#include "client/faces/DialogHost.h"
#include "client/faces/SocialHost.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/protocol/Msg6200Friends.h"
#include "common/records/cltCharTable.h"

namespace friends {


cltCharClient* Me(cltCommonLogic* client) {
    auto* chars = client ? MainManager<cltCharManager>(client) : nullptr;
    return chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
}

cltFriendList* Record(cltCommonLogic* client) { return client ? SocialHost().GetFriendRecord() : nullptr; }

void SendFriendListRequest(cltCommonLogic* client) {
    // The request has no parameters, only zero bytes of a fixed size. The selected group isn't
    // sent; the dialog filters the answer itself.
    const UI8 unread[kFriendListRequestSize] = {};
    if (client) DialogHost().SendRequest<GAMEMSG_REQUEST_FRIENDLIST>(unread);
}

void Notify(cltCommonLogic* client, SI32 title, const char* text) {
    if (client) DialogHost().ShowNotifyText(title, text);
}

void NotifyTitled(cltCommonLogic* client, const char* title, const char* text) {
    if (auto* notify = client ? DialogHost().OpenDialogFace<cltNotifyMsgFace>(DLG_NOTIFYMSG) : nullptr)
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
