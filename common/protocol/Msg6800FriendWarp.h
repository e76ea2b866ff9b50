#pragma once
// Block 6800: the warp to a listed person, and the server gate's database note.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/protocol/DbMsg5000Startup.h"
#include "common/records/RecordBase.h"

constexpr UI16 GAMEMSG_REQUEST_WARPTOPERSON = 6809;
constexpr SI16 kWarpToPersonFriend = 2;  // the person is a friend of the list

struct sWarpToPerson {
    SI32 siPersonId;
    SI16 siMode;
    UI8 uiReserved[2];
};
VARDUN_WIRE_RECORD(sWarpToPerson, 8);
static_assert(offsetof(sWarpToPerson, siMode) == 4);

constexpr SI16 kWarpToPersonGuild = 1;  // the person is a member of the same guild

// 9038: the person left through the server gate.
constexpr UI16 DBMSG_REQUEST_SERVERGATEWARP = 9038;
struct sDBRequest_ServerGateWarp {
    sDBRequest_Head clHead;
    SI32 siPersonID;

    sDBRequest_ServerGateWarp(UI16 charId, SI32 personId)
        : clHead(DBMSG_REQUEST_SERVERGATEWARP, sizeof(sDBRequest_ServerGateWarp)), siPersonID(personId) {
        clHead.usCharID = charId;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_ServerGateWarp, 12);
static_assert(offsetof(sDBRequest_ServerGateWarp, siPersonID) == 8);
