#pragma once
// Block 6000: a player's community page and the community site's login key.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/protocol/DbMsg5000Startup.h"
#include "common/records/BasicRecords.h"
#include "common/protocol/SharedTypes.h"

// Asks for another player's community page: his char unique and an empty text.
constexpr UI16 GAMEMSG_REQUEST_COMMUNITYPAGE = 6003;
struct sCommunityPageRequest {
    SI32 siCharUnique;
    char szText[MAX_PLAYER_NAME];
};
VARDUN_WIRE_RECORD(sCommunityPageRequest, 24);

// 6001: the account id and the password text (the client's 20 bytes, zero-padded) whose keys open
// the community site; answered with 6002.
constexpr UI16 GAMEMSG_REQUEST_COMMUNITYLOGINKEY = 6001;
struct sCommunityLoginKeyRequest {
    char szAccountID[20];
    char szPassword[128];
};
VARDUN_WIRE_RECORD(sCommunityLoginKeyRequest, 148);
static_assert(offsetof(sCommunityLoginKeyRequest, szPassword) == 20);
// The text of the answers 6002 and 6004.
constexpr UI32 kCommunityKeyText = 516;

// 56: the home-page key of a person who is not online, by name (answered with 6004).
struct sDBRequest_HomePageKeyByName {
    sDBRequest_Head clHead;
    SI32 siPersonID = 0;
    SI32 siZero = 0;
    char szName[MAX_PLAYER_NAME] = {};

    sDBRequest_HomePageKeyByName() : clHead(DBMSG_REQUEST_HOMEPAGEKEYBYNAME, sizeof(sDBRequest_HomePageKeyByName)) {}
};
VARDUN_WIRE_RECORD(sDBRequest_HomePageKeyByName, 36);
static_assert(offsetof(sDBRequest_HomePageKeyByName, siPersonID) == 8 && offsetof(sDBRequest_HomePageKeyByName, szName) == 16);
