#pragma once
// Game messages of the city hall: the details request the client sends when its window opens, and
// the requests of residency and the village posts.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/records/BasicRecords.h"
#include "common/protocol/SharedTypes.h"


constexpr UI16 GAMEMSG_REQUEST_APPOINTRANK = 1100;      // sAppointRank
constexpr UI16 GAMEMSG_REQUEST_RANKAPPLY = 1104;        // sBytePair {rank type, village}
constexpr UI16 GAMEMSG_REQUEST_RANKAPPLYCANCEL = 1105;  // SI32 village
constexpr UI16 GAMEMSG_REQUEST_CANDIDATELIST = 1106;    // sBytePair {rank type, village}
constexpr UI16 GAMEMSG_REQUEST_CLEARCANDIDATES = 1111;  // sBytePair {rank type, village}
constexpr UI16 GAMEMSG_REQUEST_RESIDENTAPPLY = 1125;    // SI32 village
constexpr UI16 GAMEMSG_REQUEST_REMOVERESIDENT = 1128;   // sVillagePerson: withdrawn, refused or expelled
constexpr UI16 GAMEMSG_REQUEST_ADMITRESIDENT = 1130;    // sVillagePerson
constexpr UI16 GAMEMSG_REQUEST_RESIDENTAPPLYLIST = 1132;  // SI32 village
constexpr UI16 GAMEMSG_REQUEST_RESIDENTLIST = 1134;     // sResidentListRequest
constexpr UI16 GAMEMSG_REQUEST_RESIDENTINFO = 1136;     // sResidentInfoRequest
constexpr UI16 GAMEMSG_REQUEST_RESIDENTSCORE = 1138;    // sResidentScoreRequest

// The chief of a structure appointed from its candidates; the name is sent empty.
struct sAppointRank {
    sBytePair clRank;  // rank type, village
    UI8 uiPad[2];
    sPersonIdName clPerson;
};
VARDUN_WIRE_RECORD(sAppointRank, 28);
static_assert(offsetof(sAppointRank, clPerson) == 4);

struct sVillagePerson {
    SI32 siVillage;
    SI32 siPersonID;
};
VARDUN_WIRE_RECORD(sVillagePerson, 8);

struct sResidentListRequest {
    SI32 siVillage;
    SI32 siOrder;
};
VARDUN_WIRE_RECORD(sResidentListRequest, 8);

struct sResidentInfoRequest {
    SI32 siVillage;
    char szName[MAX_PLAYER_NAME];  // the last byte always 0
};
VARDUN_WIRE_RECORD(sResidentInfoRequest, 24);

struct sResidentScoreRequest {
    SI32 siVillage;
    SI32 siPersonID;
    SI32 siScore;
};
VARDUN_WIRE_RECORD(sResidentScoreRequest, 12);
