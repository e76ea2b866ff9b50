#pragma once
// Database-manager requests of a PVP-field kill: the kill record (117) and the looted item (306).
// Both are zero-filled, so the bytes no field names travel as zeros.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"

constexpr UI16 DBMSG_REQUEST_PVPKILL = 117;
constexpr UI16 DBMSG_REQUEST_PVPLOOTITEM = 306;

// 117: the winner's and the loser's char ids, person ids and names.
struct sDBRequest_PVPKill {
    sPacketHeader clHeader;
    UI8 uiReserved5[3];
    SI32 siWinnerId;
    SI32 siLoserId;
    SI32 siWinnerPersonID;
    SI32 siLoserPersonID;
    char szWinnerName[20];
    char szLoserName[20];

    sDBRequest_PVPKill() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_PVPKill, 64);
static_assert(offsetof(sDBRequest_PVPKill, siWinnerId) == 8 && offsetof(sDBRequest_PVPKill, siLoserId) == 12 &&
              offsetof(sDBRequest_PVPKill, siWinnerPersonID) == 16 &&
              offsetof(sDBRequest_PVPKill, siLoserPersonID) == 20 && offsetof(sDBRequest_PVPKill, szWinnerName) == 24 &&
              offsetof(sDBRequest_PVPKill, szLoserName) == 44);

// 306: the loser's equipment item taken into the winner's inventory.
struct sDBRequest_PVPLootItem {
    sPacketHeader clHeader;
    UI8 uiReserved5;
    SI16 siWinnerId;
    SI32 siLoserPersonID;
    SI16 siSlot;
    UI8 uiReserved14[2];
    cltItem clLoserItem;
    UI8 uiZero;
    char szLoserName[20];
    UI8 uiReserved121[3];
    SI32 siWinnerPersonID;
    SI16 siWinnerPos;
    UI8 uiReserved130[2];
    cltItem clWinnerItem;
    char szWinnerName[20];
    SI32 siValue;  // 2
    UI8 uiLucky;   // 1 with a chance of 20 %
    UI8 uiReserved241[3];

    sDBRequest_PVPLootItem() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_PVPLootItem, 244);
static_assert(offsetof(sDBRequest_PVPLootItem, siWinnerId) == 6 &&
              offsetof(sDBRequest_PVPLootItem, siLoserPersonID) == 8 && offsetof(sDBRequest_PVPLootItem, siSlot) == 12 &&
              offsetof(sDBRequest_PVPLootItem, clLoserItem) == 16 && offsetof(sDBRequest_PVPLootItem, uiZero) == 100 &&
              offsetof(sDBRequest_PVPLootItem, szLoserName) == 101 &&
              offsetof(sDBRequest_PVPLootItem, siWinnerPersonID) == 124 &&
              offsetof(sDBRequest_PVPLootItem, siWinnerPos) == 128 &&
              offsetof(sDBRequest_PVPLootItem, clWinnerItem) == 132 &&
              offsetof(sDBRequest_PVPLootItem, szWinnerName) == 216 && offsetof(sDBRequest_PVPLootItem, siValue) == 236 &&
              offsetof(sDBRequest_PVPLootItem, uiLucky) == 240);
