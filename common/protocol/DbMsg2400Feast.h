#pragma once
// The party hall's database requests of the server's minute step: a village feast starts (2402) and
// ends (2404), the hall reservations are asked for (2430); and a person's health is stored (28).
// Zero-filled.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/PersonParts.h"
#include "common/records/RecordBase.h"
#include "platform/SystemTime.h"

constexpr UI16 DBMSG_REQUEST_SETHEALTH = 28;
constexpr UI16 DBMSG_REQUEST_FEASTOPEN = 2402;
constexpr UI16 DBMSG_REQUEST_FEASTCLOSE = 2404;
constexpr UI16 DBMSG_REQUEST_PARTYHALL_RESERVELIST = 2430;

// 2402 and 2404.
struct sDBRequest_FeastVillage {
    sPacketHeader clHeader;
    UI8 uiReserved5[3];
    SI32 siVillageUnique;

    sDBRequest_FeastVillage() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_FeastVillage, 12);
static_assert(offsetof(sDBRequest_FeastVillage, siVillageUnique) == 8);

// 2430: the time is the hour the reservations are read from.
struct sDBRequest_PartyHall_ReserveList {
    sPacketHeader clHeader;
    UI8 uiReserved5;
    platform::SYSTEMTIME clTime;

    sDBRequest_PartyHall_ReserveList() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_PartyHall_ReserveList, 22);
static_assert(offsetof(sDBRequest_PartyHall_ReserveList, clTime) == 6);

struct sDBRequest_SetHealth {
    sPacketHeader clHeader;
    UI8 uiReserved5[3];
    SI32 siPersonID;
    cltHealthInfo clHealth;

    sDBRequest_SetHealth() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_SetHealth, 24);
static_assert(offsetof(sDBRequest_SetHealth, siPersonID) == 8 && offsetof(sDBRequest_SetHealth, clHealth) == 12);
