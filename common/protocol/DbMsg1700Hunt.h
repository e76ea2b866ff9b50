#pragma once
// Database-manager requests of the hunting grounds: 1708 uses dolls for the monsters of the entries,
// 1710 returns the survivors' dolls to the stock. Zero-filled; the constructor sets the header.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"

constexpr UI16 DBMSG_REQUEST_HUNT_USEDOLLS = 1708;
constexpr UI16 DBMSG_REQUEST_HUNT_RETURNDOLLS = 1710;
constexpr SI32 HUNT_DOLL_ENTRIES = 10;

// 1708: the dolls used for the monsters: per monster entry the doll unique, its slot and amount.
struct sDBRequest_HuntUseDolls {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siVillage;
    SI16 siItemUnique[HUNT_DOLL_ENTRIES];
    SI16 siSlot[HUNT_DOLL_ENTRIES];
    SI16 siAmount[HUNT_DOLL_ENTRIES];

    sDBRequest_HuntUseDolls() {
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = DBMSG_REQUEST_HUNT_USEDOLLS;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_HuntUseDolls, 72);
static_assert(offsetof(sDBRequest_HuntUseDolls, siItemUnique) == 12 && offsetof(sDBRequest_HuntUseDolls, siSlot) == 32 &&
              offsetof(sDBRequest_HuntUseDolls, siAmount) == 52);

// 1710: dolls returned to a slot of the stock.
struct sDBRequest_HuntReturnDolls {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siVillage;
    SI16 siSlot;
    SI16 siItemUnique;
    SI16 siAmount;
    UI8 uiPad18[2];

    sDBRequest_HuntReturnDolls() {
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = DBMSG_REQUEST_HUNT_RETURNDOLLS;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_HuntReturnDolls, 20);
static_assert(offsetof(sDBRequest_HuntReturnDolls, siSlot) == 12 && offsetof(sDBRequest_HuntReturnDolls, siAmount) == 16);

