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

// ---- the party hall's answers (2401-2433) and the messages they send ----
#include "common/records/cltItem.h"

constexpr UI16 DBMSG_RESPONSE_FEASTRESERVE = 2401;
constexpr UI16 DBMSG_RESPONSE_FEASTOPEN = 2403;
constexpr UI16 DBMSG_RESPONSE_FEASTCLOSE = 2405;
constexpr UI16 DBMSG_RESPONSE_SETFEASTPRICE = 2407;
constexpr UI16 DBMSG_RESPONSE_FEASTSETPRESENT = 2409;
constexpr UI16 DBMSG_RESPONSE_FEASTDELPRESENT = 2411;
constexpr UI16 DBMSG_RESPONSE_FEASTSTORAGEINPUT = 2413;
constexpr UI16 DBMSG_RESPONSE_FEASTSTORAGEOUTPUT = 2415;
constexpr UI16 DBMSG_RESPONSE_FEASTGIVEPRESENT = 2417;
constexpr UI16 DBMSG_RESPONSE_FEASTUSEEFFECT = 2419;
constexpr UI16 DBMSG_RESPONSE_FEASTRESERVEUSE = 2421;
constexpr UI16 DBMSG_RESPONSE_FEASTADDPRESENTITEM = 2423;
constexpr UI16 DBMSG_RESPONSE_FEASTBUYDECORATION = 2425;
constexpr UI16 DBMSG_RESPONSE_FEAST2427 = 2427;
constexpr UI16 DBMSG_RESPONSE_FEASTHANDOUTPRESENTS = 2429;
constexpr UI16 DBMSG_RESPONSE_GETFEASTRESERVATIONS = 2431;
constexpr UI16 DBMSG_RESPONSE_GETFEASTDECORATIONS = 2433;

constexpr SI32 kFeastStorageEntries = 10;
constexpr SI32 kFeastDecorationEntries = 20;
constexpr size_t kFeastStorageBytes = kFeastStorageEntries * 4;
constexpr size_t kFeastDecorationBytes = kFeastDecorationEntries * 4;
constexpr SI32 kFeastDecorationVillages = 99;

// The head of a party-hall answer: the asking character at 6, the result at 8.
using sDBFeastHead = sDBRentHead;

// 2401, 2403 and 2405: a village's feast reserved, opened or closed (2401's reservation follows,
// unread).
struct sDBResponse_FeastVillage {
    sDBFeastHead clHead;
    SI32 siVillage;
};
VARDUN_WIRE_RECORD(sDBResponse_FeastVillage, 16);

// 2407
struct sDBResponse_SetFeastPrice {
    sDBFeastHead clHead;
    SI32 siVillage;
    SI64 siPrice;
};
VARDUN_WIRE_RECORD(sDBResponse_SetFeastPrice, 24);
static_assert(offsetof(sDBResponse_SetFeastPrice, siPrice) == 16);

// 2409: a present slot set.
struct sDBResponse_FeastSetPresent {
    sDBFeastHead clHead;
    SI32 siVillage;
    SI32 siSlot;
    SI16 siItemUnique;
    SI16 siCount;
};
VARDUN_WIRE_RECORD(sDBResponse_FeastSetPresent, 24);

// 2411: a present slot emptied.
struct sDBResponse_FeastDelPresent {
    sDBFeastHead clHead;
    SI32 siVillage;
    SI32 siSlot;
};
VARDUN_WIRE_RECORD(sDBResponse_FeastDelPresent, 20);

// 2413: items of an inventory slot put into a storage entry; both as they are now.
struct sDBResponse_FeastStorageInput {
    sDBFeastHead clHead;
    SI32 siPersonID;
    SI32 siVillage;
    SI16 siInvSlot;
    SI16 siInvUnique;
    SI16 siInvCount;
    SI16 siEntry;
    SI16 siEntryUnique;
    SI16 siEntryCount;
};
VARDUN_WIRE_RECORD(sDBResponse_FeastStorageInput, 32);
static_assert(offsetof(sDBResponse_FeastStorageInput, siInvSlot) == 20 &&
              offsetof(sDBResponse_FeastStorageInput, siEntry) == 26 &&
              offsetof(sDBResponse_FeastStorageInput, siEntryCount) == 30);

// 2415: a storage entry taken into an inventory slot; both as they are now.
struct sDBResponse_FeastStorageOutput {
    sDBFeastHead clHead;
    SI32 siPersonID;
    SI32 siVillage;
    SI16 siEntry;
    SI16 siEntryUnique;
    SI16 siEntryCount;
    SI16 siInvSlot;
    SI16 siInvUnique;
    SI16 siInvCount;
};
VARDUN_WIRE_RECORD(sDBResponse_FeastStorageOutput, 32);
static_assert(offsetof(sDBResponse_FeastStorageOutput, siEntry) == 20 &&
              offsetof(sDBResponse_FeastStorageOutput, siInvSlot) == 26 &&
              offsetof(sDBResponse_FeastStorageOutput, siInvCount) == 30);

// 2417: a present slot handed out of a storage entry.
struct sDBResponse_FeastGivePresent {
    sDBFeastHead clHead;
    SI32 siVillage;
    SI32 siSlot;
    SI16 siItemUnique;
    SI16 siCount;
    SI32 siEntry;
    SI16 siEntryUnique;
    SI16 siEntryCount;
};
VARDUN_WIRE_RECORD(sDBResponse_FeastGivePresent, 32);
static_assert(offsetof(sDBResponse_FeastGivePresent, siItemUnique) == 20 &&
              offsetof(sDBResponse_FeastGivePresent, siEntry) == 24 &&
              offsetof(sDBResponse_FeastGivePresent, siEntryUnique) == 28);

// 2419: a feast effect used from an inventory slot.
struct sDBResponse_FeastUseEffect {
    sDBFeastHead clHead;
    SI32 siVillage;
    SI16 siInvSlot;
    UI8 uiPad18[2];
    cltItem clItem;
    SI16 siEffect;
    UI8 uiPad106[2];
};
VARDUN_WIRE_RECORD(sDBResponse_FeastUseEffect, 108);
static_assert(offsetof(sDBResponse_FeastUseEffect, clItem) == 20 && offsetof(sDBResponse_FeastUseEffect, siEffect) == 104);

// 2421: a hall reservation paid; the values the server does not read pass into the table.
struct sDBResponse_FeastReserveUse {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siReservation;
    SI32 siValue12;
    SI16 siValue16, siValue18, siValue20, siValue22;
    SI16 siHour;
    SI16 siValue26;
    UI8 uiPad28[4];
    char szName[20];
    char szText[128];
    SI16 siValue180, siValue182, siValue184;
    SI16 siHall;
    UI8 uiPad188[4];
    SI64 siMoney;
    SI16 siDecoration;
    SI16 siVillage;
    UI8 uiPad204[4];
    SI64 siCost;
};
VARDUN_WIRE_RECORD(sDBResponse_FeastReserveUse, 216);
static_assert(offsetof(sDBResponse_FeastReserveUse, siHour) == 24 && offsetof(sDBResponse_FeastReserveUse, szName) == 32 &&
              offsetof(sDBResponse_FeastReserveUse, szText) == 52 &&
              offsetof(sDBResponse_FeastReserveUse, siValue180) == 180 &&
              offsetof(sDBResponse_FeastReserveUse, siHall) == 186 && offsetof(sDBResponse_FeastReserveUse, siMoney) == 192 &&
              offsetof(sDBResponse_FeastReserveUse, siDecoration) == 200 &&
              offsetof(sDBResponse_FeastReserveUse, siVillage) == 202 && offsetof(sDBResponse_FeastReserveUse, siCost) == 208);

// 2423: a present of a hall reservation registered from an inventory slot.
struct sDBResponse_FeastAddPresentItem {
    sDBFeastHead clHead;
    SI32 siHall;
    UI8 uiData16[14];
    SI16 siPresent;
    SI16 siItemUnique;
    SI16 siCount;
    SI16 siInvSlot;
    UI8 uiPad38[2];
};
VARDUN_WIRE_RECORD(sDBResponse_FeastAddPresentItem, 40);
static_assert(offsetof(sDBResponse_FeastAddPresentItem, siPresent) == 30 &&
              offsetof(sDBResponse_FeastAddPresentItem, siInvSlot) == 36);

// 2425: a decoration bought; the storage as it is now.
struct sDBResponse_FeastBuyDecoration {
    sDBFeastHead clHead;
    UI8 uiPad12[4];
    SI32 siVillage;
    SI16 siKind;
    SI16 siCount;
    SI16 siEntry;
    UI8 uiStorage[kFeastStorageBytes];
    UI8 uiPad66[2];
};
VARDUN_WIRE_RECORD(sDBResponse_FeastBuyDecoration, 68);
static_assert(offsetof(sDBResponse_FeastBuyDecoration, siVillage) == 16 &&
              offsetof(sDBResponse_FeastBuyDecoration, uiStorage) == 26);

// 2429: a hall's presents handed out.
struct sDBResponse_FeastHandOutPresents {
    sDBFeastHead clHead;
    UI8 uiPad12[4];
    SI16 siHall;
    UI8 uiPad18[2];
};
VARDUN_WIRE_RECORD(sDBResponse_FeastHandOutPresents, 20);

// 2431: the five halls' reservations, hall-major.
struct sDBResponse_GetFeastReservations {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    UI8 uiTable[5 * 24 * 360];
};
VARDUN_WIRE_RECORD(sDBResponse_GetFeastReservations, 43208);

// 2433: the decorations of villages 1 to 99.
struct sDBResponse_GetFeastDecorations {
    sPacketHeader clHeader;
    UI8 uiPad5[81];
    UI8 uiTable[kFeastDecorationVillages][kFeastDecorationBytes];
};
VARDUN_WIRE_RECORD(sDBResponse_GetFeastDecorations, 8006);
static_assert(offsetof(sDBResponse_GetFeastDecorations, uiTable) == 86);

// 2620: a reservation paid, as the person's client reads it.
struct sMsgFeastReserve {
    SI32 siReservation;
    SI16 siValue[5];  // year, month, day, hour (the reservation's index), minute
    char szName[20];
    char szText[128];
    SI16 siValue3[3];  // decoration, entrance rule, entrance key
    SI16 siHall;
    UI8 uiPad170[6];
    SI64 siMoney;
};
VARDUN_WIRE_RECORD(sMsgFeastReserve, 184);
static_assert(offsetof(sMsgFeastReserve, szName) == 14 && offsetof(sMsgFeastReserve, szText) == 34 &&
              offsetof(sMsgFeastReserve, siValue3) == 162 && offsetof(sMsgFeastReserve, siHall) == 168 &&
              offsetof(sMsgFeastReserve, siMoney) == 176);

// 2622: a present registered.
struct sMsgFeastPresent {
    SI32 siPersonID;
    SI16 siItemUnique;
    SI16 siCount;
    SI16 siHall;
    SI16 siPresent;
    SI16 siInvSlot;
    UI8 uiPad14[2];
};
VARDUN_WIRE_RECORD(sMsgFeastPresent, 16);

// 2630: a decoration entry and the storage.
struct sMsgFeastDecoration {
    SI16 siVillage;
    SI16 siKind;
    SI16 siCount;
    SI16 siEntry;
    UI8 uiStorage[kFeastStorageBytes];
};
VARDUN_WIRE_RECORD(sMsgFeastDecoration, 48);

// 2638: the first ten decoration entries with their indexes.
struct sMsgFeastDecorationsLeft {
    SI16 siEntry[10][3];  // kind, count, index
    SI16 siZero;
};
VARDUN_WIRE_RECORD(sMsgFeastDecorationsLeft, 62);
