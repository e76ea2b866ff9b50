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

// ---- the party hall's requests ----
#include "common/protocol/DbMsg1500House.h"  // StartDBRequest

constexpr UI16 DBMSG_REQUEST_PARTYHALL_RESERVE = 2400;
constexpr UI16 DBMSG_REQUEST_PARTYHALL_SETFEE = 2406;
constexpr UI16 DBMSG_REQUEST_PARTYHALL_ADDMENU = 2408;
constexpr UI16 DBMSG_REQUEST_PARTYHALL_DELMENU = 2410;
constexpr UI16 DBMSG_REQUEST_PARTYHALL_TAKEITEM = 2414;
constexpr UI16 DBMSG_REQUEST_PARTYHALL_FIREWORKS = 2418;
constexpr UI16 DBMSG_REQUEST_PARTYHALL_CHANGERESERVATION = 2422;
constexpr UI16 DBMSG_REQUEST_PARTYHALL_PUTITEM = 2412;
constexpr UI16 DBMSG_REQUEST_PARTYHALL_SERVEMENU = 2416;
constexpr UI16 DBMSG_REQUEST_PARTYHALL_RESERVEHALL = 2420;
constexpr UI16 DBMSG_REQUEST_PARTYHALL_DECORATE = 2424;
constexpr UI16 DBMSG_REQUEST_PARTYHALL_CANCELRESERVATION = 2428;

// 2400: a village feast reserved for a day and time, with the hall's fee.
struct sDBRequest_PartyHallReserve {
    sDBRequest_Head clHead;
    SI32 siVillage;
    SI32 siPersonID;
    SI16 siYear, siMonth, siDay, siHour, siMinute;
    char szTitle[128];
    UI8 uiPad154[6];
    SI64 siFee;

    explicit sDBRequest_PartyHallReserve(UI16 charId) { StartDBRequest(this, DBMSG_REQUEST_PARTYHALL_RESERVE, charId); }
};
VARDUN_WIRE_RECORD(sDBRequest_PartyHallReserve, 168);
static_assert(offsetof(sDBRequest_PartyHallReserve, szTitle) == 26 && offsetof(sDBRequest_PartyHallReserve, siFee) == 160);

// 2408: an item and its count on the menu's place.
struct sDBRequest_PartyHallAddMenu {
    sDBRequest_Head clHead;
    SI32 siVillage;
    SI32 siPlace;
    SI16 siItemUnique;
    SI16 siCount;

    explicit sDBRequest_PartyHallAddMenu(UI16 charId) { StartDBRequest(this, DBMSG_REQUEST_PARTYHALL_ADDMENU, charId); }
};
VARDUN_WIRE_RECORD(sDBRequest_PartyHallAddMenu, 20);

// 2412: items of an inventory slot put into the feast's stock.
struct sDBRequest_PartyHallPutItem {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI32 siVillage;
    SI16 siSlot;
    SI16 siItemUnique;
    SI16 siCount;
    UI8 uiPad22[2];

    explicit sDBRequest_PartyHallPutItem(UI16 charId) { StartDBRequest(this, DBMSG_REQUEST_PARTYHALL_PUTITEM, charId); }
};
VARDUN_WIRE_RECORD(sDBRequest_PartyHallPutItem, 24);

// 2416: a menu place served from a stock entry.
struct sDBRequest_PartyHallServeMenu {
    sDBRequest_Head clHead;
    SI32 siVillage;
    SI32 siPlace;
    SI16 siItemUnique;
    SI16 siCount;
    SI16 siStockEntry;
    UI8 uiPad22[2];
    SI16 siStockUnique;
    SI16 siStockCount;

    explicit sDBRequest_PartyHallServeMenu(UI16 charId) { StartDBRequest(this, DBMSG_REQUEST_PARTYHALL_SERVEMENU, charId); }
};
VARDUN_WIRE_RECORD(sDBRequest_PartyHallServeMenu, 28);
static_assert(offsetof(sDBRequest_PartyHallServeMenu, siStockUnique) == 24);

// A date and time as eight 16-bit values: year, month, 0, day, hour, minute, 0, 0.
struct sPartyHallTime {
    UI16 uiValue[8];
};
VARDUN_WIRE_RECORD(sPartyHallTime, 16);

// 2420: a hall hour reserved; the values no check reads pass through.
struct sDBRequest_PartyHallReserveHall {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    sPartyHallTime clTime;
    char szTitle[128];
    SI16 siValue138;
    SI16 siEntranceType;
    SI16 siEntranceValue;
    SI16 siHall;
    UI8 uiPad164[4];
    SI64 siValue148;
    SI16 siValue152;
    UI8 uiPad178[2];
    SI32 siVillage;

    explicit sDBRequest_PartyHallReserveHall(UI16 charId) {
        StartDBRequest(this, DBMSG_REQUEST_PARTYHALL_RESERVEHALL, charId);
    }
};
VARDUN_WIRE_RECORD(sDBRequest_PartyHallReserveHall, 184);
static_assert(offsetof(sDBRequest_PartyHallReserveHall, clTime) == 12 && offsetof(sDBRequest_PartyHallReserveHall, szTitle) == 28 &&
              offsetof(sDBRequest_PartyHallReserveHall, siValue138) == 156 &&
              offsetof(sDBRequest_PartyHallReserveHall, siHall) == 162 &&
              offsetof(sDBRequest_PartyHallReserveHall, siValue148) == 168 &&
              offsetof(sDBRequest_PartyHallReserveHall, siVillage) == 180);

// 2424: a decoration kind into its entry of the village's party hall.
struct sDBRequest_PartyHallDecorate {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI32 siVillage;
    SI16 siKind;
    SI16 siValue;
    SI16 siPlace;
    UI8 uiData[40];
    UI8 uiPad62[2];

    explicit sDBRequest_PartyHallDecorate(UI16 charId) { StartDBRequest(this, DBMSG_REQUEST_PARTYHALL_DECORATE, charId); }
};
VARDUN_WIRE_RECORD(sDBRequest_PartyHallDecorate, 64);
static_assert(offsetof(sDBRequest_PartyHallDecorate, uiData) == 22);

// 2428: a hall reservation cancelled at the present real time; offset 6 stays zero.
struct sDBRequest_PartyHallCancelReservation {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI16 siHall;
    sPartyHallTime clNow;
    UI8 uiPad30[2];

    sDBRequest_PartyHallCancelReservation() { StartDBRequest(this, DBMSG_REQUEST_PARTYHALL_CANCELRESERVATION, 0); }
};
VARDUN_WIRE_RECORD(sDBRequest_PartyHallCancelReservation, 32);
static_assert(offsetof(sDBRequest_PartyHallCancelReservation, clNow) == 14);

// 2406: the feast's fee as its two 32-bit words.
struct sDBRequest_PartyHallSetFee {
    sDBRequest_Head clHead;
    SI32 siVillage;
    UI8 uiPad12[4];
    SI32 siFeeLow;
    SI32 siFeeHigh;

    explicit sDBRequest_PartyHallSetFee(UI16 charId) { StartDBRequest(this, DBMSG_REQUEST_PARTYHALL_SETFEE, charId); }
};
VARDUN_WIRE_RECORD(sDBRequest_PartyHallSetFee, 24);
static_assert(offsetof(sDBRequest_PartyHallSetFee, siFeeLow) == 16);

// 2410: a menu place emptied.
struct sDBRequest_PartyHallDelMenu {
    sDBRequest_Head clHead;
    SI32 siVillage;
    SI32 siPlace;

    explicit sDBRequest_PartyHallDelMenu(UI16 charId) { StartDBRequest(this, DBMSG_REQUEST_PARTYHALL_DELMENU, charId); }
};
VARDUN_WIRE_RECORD(sDBRequest_PartyHallDelMenu, 16);

// 2414: stock taken into an inventory slot.
struct sDBRequest_PartyHallTakeItem {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI32 siVillage;
    SI16 siEntry;
    SI16 siItemUnique;
    SI16 siCount;
    SI16 siInvSlot;

    explicit sDBRequest_PartyHallTakeItem(UI16 charId) { StartDBRequest(this, DBMSG_REQUEST_PARTYHALL_TAKEITEM, charId); }
};
VARDUN_WIRE_RECORD(sDBRequest_PartyHallTakeItem, 24);
static_assert(offsetof(sDBRequest_PartyHallTakeItem, siInvSlot) == 22);

// 2418: fireworks at the feast from an inventory slot.
struct sDBRequest_PartyHallFireworks {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI32 siVillage;
    SI16 siSlot;
    UI8 uiPad18[2];
    cltItem clItem;
    SI16 siEffect;
    UI8 uiPad106[2];

    explicit sDBRequest_PartyHallFireworks(UI16 charId) { StartDBRequest(this, DBMSG_REQUEST_PARTYHALL_FIREWORKS, charId); }
};
VARDUN_WIRE_RECORD(sDBRequest_PartyHallFireworks, 108);
static_assert(offsetof(sDBRequest_PartyHallFireworks, clItem) == 20 && offsetof(sDBRequest_PartyHallFireworks, siEffect) == 104);

// 2422: a hall reservation changed; the body's values pass through.
struct sDBRequest_PartyHallChangeReservation {
    sDBRequest_Head clHead;
    SI16 siHall;
    UI16 uiTime[8];
    SI16 siValue[4];  // the body's byte at 8, its values at 6, 0 and 2

    explicit sDBRequest_PartyHallChangeReservation(UI16 charId) {
        StartDBRequest(this, DBMSG_REQUEST_PARTYHALL_CHANGERESERVATION, charId);
    }
};
VARDUN_WIRE_RECORD(sDBRequest_PartyHallChangeReservation, 34);
static_assert(offsetof(sDBRequest_PartyHallChangeReservation, uiTime) == 10 &&
              offsetof(sDBRequest_PartyHallChangeReservation, siValue) == 26);
