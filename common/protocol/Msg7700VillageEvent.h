#pragma once
// The village events' messages: the hunting event's status and experience, the MofuMofu event's
// start, end and boss, the monster attack's notice and the database requests of a won event.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 GAMEMSG_RESPONSE_MOFUMOFU_START = 7704;
constexpr UI16 GAMEMSG_RESPONSE_MOFUMOFU_END = 7705;
constexpr UI16 GAMEMSG_RESPONSE_MOFUMOFU_MONSTER = 7710;
constexpr UI16 GAMEMSG_RESPONSE_MONSTERATTACK_NOTICE = 7711;
constexpr UI16 DBMSG_REQUEST_VILLAGEEVENT_SUCCESS = 430;

// 161: to the residents; result 1 the chimera died, -1 the time ran out, 0 running.
struct sMsgHuntingEventState {
    SI32 siVillage;
    SI32 siSecondsLeft;
    SI32 siResult;
};
VARDUN_WIRE_RECORD(sMsgHuntingEventState, 12);
static_assert(kPacketHeaderSize + sizeof(sMsgHuntingEventState) == 17);

// 162: the experience one resident got. The stated 13 bytes leave the 64-bit value unaligned.
#pragma pack(push, 1)
struct sMsgHuntingEventExp {
    SI64 siExp;
};
#pragma pack(pop)
VARDUN_WIRE_RECORD(sMsgHuntingEventExp, 8);
static_assert(kPacketHeaderSize + sizeof(sMsgHuntingEventExp) == 13);

// 7704 and 7705: the MofuMofu event's village.
struct sMsgMofuMofuVillage {
    SI32 siVillage;
};
VARDUN_WIRE_RECORD(sMsgMofuMofuVillage, 4);
static_assert(kPacketHeaderSize + sizeof(sMsgMofuMofuVillage) == 9);

// 7710: a boss that may now be fought, to the event map.
struct sMsgMofuMofuBoss {
    SI32 siCharUnique;
    SI32 siValue;  // 1
};
VARDUN_WIRE_RECORD(sMsgMofuMofuBoss, 8);
static_assert(kPacketHeaderSize + sizeof(sMsgMofuMofuBoss) == 13);

// 7711: a monster-attack notice to a resident.
struct sMsgMonsterAttackNotice {
    SI16 siVillage;
};
VARDUN_WIRE_RECORD(sMsgMonsterAttackNotice, 2);
static_assert(kPacketHeaderSize + sizeof(sMsgMonsterAttackNotice) == 7);

// 252 as an event monster's end: its unique, 3, then zeros.
struct sMsgEventMonsterLife {
    SI16 siCharUnique;
    SI16 siValue;  // 3
    SI32 siZero[4];
};
VARDUN_WIRE_RECORD(sMsgEventMonsterLife, 20);
static_assert(kPacketHeaderSize + sizeof(sMsgEventMonsterLife) == 25);

// 430: a village event succeeded.
struct sDBRequest_VillageEventSuccess {
    sPacketHeader clHeader;
    UI8 uiReserved5[3];
    SI32 siVillage;
};
VARDUN_WIRE_RECORD(sDBRequest_VillageEventSuccess, 12);
static_assert(offsetof(sDBRequest_VillageEventSuccess, siVillage) == 8);

// 456: the monster attack was won. The stated 20 bytes put the village at 12: four reserved bytes
// come before it.
struct sDBRequest_MonsterAttackWin {
    sPacketHeader clHeader;
    UI8 uiReserved5[7];
    SI32 siVillage;
    SI32 siValue;  // 500
};
VARDUN_WIRE_RECORD(sDBRequest_MonsterAttackWin, 20);
static_assert(offsetof(sDBRequest_MonsterAttackWin, siVillage) == 12 &&
              offsetof(sDBRequest_MonsterAttackWin, siValue) == 16);
