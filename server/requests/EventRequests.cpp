#include "server/requests/EventRequests.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NMD5.h"
#include "NLib/NUrlEncode.h"
#include "NLib/ServiceArea.h"
#include "platform/Random.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/Msg5900AdminNotices.h"
#include "common/protocol/Msg6000Community.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/protocol/Msg8100ServerEvent.h"
#include "common/records/cltPersonInfo.h"
#include "server/core/cltServer.h"
#include "server/requests/RequestConventions.h"
#include "server/requests/WarpRequests.h"

namespace {

constexpr SI32 kEventWarpReason = 1024;

cltCharManager* Chars(cltServer* server) { return MainManager<cltCharManager>(server); }

// ---- the community site's keys ----

// The key of a text: the MD5 digest of its form encoding.
std::string KeyOf(const char* text) {
    const std::string encoded = UrlEncode(text);
    char key[MD5_STRING_SIZE];
    return MakeMD5String(encoded.data(), key, encoded.size());
}

void SendKeyText(cltCharServer& to, UI16 type, const std::string& text) {
    char body[kCommunityKeyText] = {};
    std::memcpy(body, text.data(), std::min<size_t>(text.size(), sizeof body - 1));
    cltMsg out(type, sizeof body, body);
    to.SendNetMsg(out);
}

void Wipe(char* bytes, size_t size) {
    volatile char* p = bytes;
    while (size--) *p++ = 0;
}

void DoMsg_GAMEMSG_REQUEST_COMMUNITYLOGINKEY(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    if (!c || !server->IsWhereServiceArea(ConstServiceArea_Japan)) return;
    char account[sizeof(sCommunityLoginKeyRequest::szAccountID) + 1] = {};
    char password[sizeof(sCommunityLoginKeyRequest::szPassword) + 1] = {};
    CopyBodyText(msg, offsetof(sCommunityLoginKeyRequest, szAccountID), sizeof account - 1, account, sizeof account);
    CopyBodyText(msg, offsetof(sCommunityLoginKeyRequest, szPassword), sizeof password - 1, password, sizeof password);
    std::string text = KeyOf(account) + "&" + KeyOf(password);
    Wipe(password, sizeof password);
    SendKeyText(*c, GAMEMSG_RESPONSE_COMMUNITYPAGE, text);
}

void DoMsg_GAMEMSG_REQUEST_HOMEPAGEKEY(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    if (!c || !server->IsWhereServiceArea(ConstServiceArea_Japan)) return;
    cltCharManager* cm = Chars(server);
    const SI32 unique = MsgValue<SI32>(msg, kPacketHeaderSize + offsetof(sCommunityPageRequest, siCharUnique));
    const cltCharCommon* person = nullptr;
    if (unique > 0) {
        person = cm->GetValidChar(cm->CharIdFromUnique(unique));
    } else {
        char name[MAX_PLAYER_NAME] = {};
        CopyBodyText(msg, offsetof(sCommunityPageRequest, szText), sizeof name, name, sizeof name);
        person = cm->GetValidChar(cm->CharIdFromName(name));
        if (!person) {
            // not online: the database knows the account
            if (c->GetPersonID() <= 0) return;
            sDBRequest_HomePageKeyByName r;
            r.clHead.usCharID = static_cast<UI16>(c->GetCharUnique());
            r.siPersonID = c->GetPersonID();
            std::memcpy(r.szName, name, sizeof r.szName);
            SendDBRequest(server, 2, &r);
            return;
        }
    }
    const cltPersonInfo* info = person ? person->GetPersonInfo() : nullptr;
    if (!info || info->clBI.uiValue349 == 0) return;
    char account[MAX_ACCOUNT_ID + 1] = {};
    std::memcpy(account, info->clBI.szAccountID, MAX_ACCOUNT_ID);
    SendKeyText(*c, GAMEMSG_RESPONSE_COMMUNITYPAGE2, KeyOf(account));
}

// ---- the event warps ----

// A warp to a few tiles right of and below (x, y): the x draw first.
void EventWarp(cltCharServer& c, SI32 map, SI32 x, SI32 y) {
    x += platform::GameRand() % 5;
    y += platform::GameRand() % 5;
    sWarpInfo warp;
    warp.Set(1, map, 0, 0, x, y, -1, -1);
    c.SetWarp(warp, kEventWarpReason);
    c.WarpToMap(false);
}

constexpr SI32 kPirateShipMaps[] = {330, 331, 332, 333, 334};

void DoMsg_GAMEMSG_REQUEST_WARP_PIRATESHIP(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = GateSender(server, senderId, "KIND_PIRATESHIP_GATE");
    cltMapManager* maps = MainManager<cltMapManager>(server);
    if (!c || !maps) return;
    for (SI32 base : kPirateShipMaps) {
        const SI32 map = maps->FindInstanceMap(base, senderId);
        if (map == -1) continue;  // every copy full: the next ship
        if (map > 0 && maps->ClaimInstance(map, senderId))
            EventWarp(*c, map, 12, 180);
        return;
    }
}

struct sLevelMap {
    SI32 siTopLevel, siMap;
};
constexpr sLevelMap kLevelMaps[] = {{30, 385}, {60, 386}, {0x7FFFFFFF, 387}};

void DoMsg_GAMEMSG_REQUEST_WARP_LEVELMAP(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = GateSender(server, senderId, "KIND_SANTAGATE");
    if (!c) return;
    for (const sLevelMap& m : kLevelMaps) {
        if (c->GetLevel() > m.siTopLevel) continue;
        EventWarp(*c, m.siMap, 56, 89);
        return;
    }
}

const sServerRequestRow kRows[] = {
    {GAMEMSG_REQUEST_COMMUNITYLOGINKEY, "DoMsg_GAMEMSG_REQUEST_COMMUNITYLOGINKEY",
     &DoMsg_GAMEMSG_REQUEST_COMMUNITYLOGINKEY, sizeof(sCommunityLoginKeyRequest)},
    {GAMEMSG_REQUEST_COMMUNITYPAGE, "DoMsg_GAMEMSG_REQUEST_HOMEPAGEKEY", &DoMsg_GAMEMSG_REQUEST_HOMEPAGEKEY,
     sizeof(sCommunityPageRequest)},
    {GAMEMSG_REQUEST_PIRATESHIPGATE, "DoMsg_GAMEMSG_REQUEST_WARP_PIRATESHIP", &DoMsg_GAMEMSG_REQUEST_WARP_PIRATESHIP, 0},
    {GAMEMSG_REQUEST_SANTAGATE, "DoMsg_GAMEMSG_REQUEST_WARP_LEVELMAP", &DoMsg_GAMEMSG_REQUEST_WARP_LEVELMAP, 0},
};

}  // namespace

ServerRequestRows EventRequestRows() { return kRows; }
