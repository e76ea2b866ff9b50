#pragma once
// Block 6000: a player's community page.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/records/BasicRecords.h"

// Asks for another player's community page: his char unique and an empty text.
constexpr UI16 GAMEMSG_REQUEST_COMMUNITYPAGE = 6003;
struct sCommunityPageRequest {
    SI32 siCharUnique;
    char szText[MAX_PLAYER_NAME];
};
VARDUN_WIRE_RECORD(sCommunityPageRequest, 24);
