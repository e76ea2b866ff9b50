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


// ---- the hunting-ground answers (1701-1711) and the bodies of their messages 1902-1908 ----
#include "common/records/cltItem.h"

constexpr UI16 DBMSG_RESPONSE_SETHUNTMONSTER = 1701;
constexpr UI16 DBMSG_RESPONSE_DELHUNTMONSTER = 1703;
constexpr UI16 DBMSG_RESPONSE_HUNTSTORAGEINPUT = 1705;
constexpr UI16 DBMSG_RESPONSE_HUNTSTORAGEOUTPUT = 1707;
constexpr UI16 DBMSG_RESPONSE_GETHUNTSTORAGE = 1709;
constexpr UI16 DBMSG_RESPONSE_SETHUNTSTORAGEITEM = 1711;

// The head every hunting-ground answer of a person shares.
struct sDBHuntHead {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siResult;
    SI32 siPersonID;
    SI32 siCharID;
    SI32 siVillage;
};
VARDUN_WIRE_RECORD(sDBHuntHead, 24);

// 1701: a monster entry set.
struct sDBResponse_SetHuntMonster {
    sDBHuntHead clHead;
    SI16 siEntry;
    SI16 siKind;
    SI16 siCount;
    UI16 uiLevel;
};
VARDUN_WIRE_RECORD(sDBResponse_SetHuntMonster, 32);

// 1703: a monster entry cleared.
struct sDBResponse_DelHuntMonster {
    sDBHuntHead clHead;
    SI16 siEntry;
    UI8 uiPad26[2];
};
VARDUN_WIRE_RECORD(sDBResponse_DelHuntMonster, 28);

// 1705 (an inventory slot into a storage entry) and 1707 (the other way): the first triple is the
// side the item left (1705: the inventory slot, 1707: the storage entry), the second the side it
// went to, each with its unique and count now.
struct sDBResponse_HuntStorageMove {
    sDBHuntHead clHead;
    SI16 siFrom;
    SI16 siFromUnique;
    SI16 siFromCount;
    SI16 siTo;
    SI16 siToUnique;
    SI16 siToCount;
};
VARDUN_WIRE_RECORD(sDBResponse_HuntStorageMove, 36);
static_assert(offsetof(sDBResponse_HuntStorageMove, siTo) == 30 && offsetof(sDBResponse_HuntStorageMove, siToCount) == 34);

// 1709: the storage list.
struct sDBResponse_GetHuntStorage {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siResult;
    SI32 siVillage;
    SI16 siItemUnique[HUNT_DOLL_ENTRIES];
    SI16 siEntry[HUNT_DOLL_ENTRIES];
    SI16 siCount[HUNT_DOLL_ENTRIES];
};
VARDUN_WIRE_RECORD(sDBResponse_GetHuntStorage, 76);
static_assert(offsetof(sDBResponse_GetHuntStorage, siEntry) == 36 && offsetof(sDBResponse_GetHuntStorage, siCount) == 56);

// 1711: one storage entry set.
struct sDBResponse_SetHuntStorageItem {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siResult;
    SI32 siVillage;
    SI16 siEntry;
    SI16 siItemUnique;
    SI16 siCount;
    UI8 uiPad22[2];
};
VARDUN_WIRE_RECORD(sDBResponse_SetHuntStorageItem, 24);

// 1902: a monster entry set, to the chief.
struct cltGameMsgResponse_SetHuntMonster {
    SI32 siVillage;
    SI16 siEntry;
    UI8 uiPad6[2];
    SI32 siKind;
    SI16 siCount;
    SI16 siLevel;
};
VARDUN_WIRE_RECORD(cltGameMsgResponse_SetHuntMonster, 16);

// 1904: a monster entry cleared.
struct cltGameMsgResponse_DelHuntMonster {
    SI32 siVillage;
    SI32 siEntry;
};
VARDUN_WIRE_RECORD(cltGameMsgResponse_DelHuntMonster, 8);

// 1906 and 1908: the inventory slot and the storage entry after a move.
struct cltGameMsgResponse_HuntStorageMove {
    SI32 siVillage;
    cltItem clItem;
    SI16 siInvSlot;
    SI16 siStorageEntry;
    SI32 siStorageUnique;
    SI32 siStorageCount;
};
VARDUN_WIRE_RECORD(cltGameMsgResponse_HuntStorageMove, 100);
static_assert(offsetof(cltGameMsgResponse_HuntStorageMove, siInvSlot) == 88);

// ---- the chief's requests (1700-1706): the person and the sender's id ahead of the fields ----
constexpr UI16 DBMSG_REQUEST_SETHUNTMONSTER = 1700;
constexpr UI16 DBMSG_REQUEST_DELHUNTMONSTER = 1702;
constexpr UI16 DBMSG_REQUEST_HUNTSTORAGEINPUT = 1704;
constexpr UI16 DBMSG_REQUEST_HUNTSTORAGEOUTPUT = 1706;

struct sDBHuntRequestHead {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siPersonID;
    SI32 siCharID;

    void Init(UI16 type, UI16 size, SI32 personId, SI32 charId) {
        ZeroRecord(this);
        clHeader.uiSize = size;
        clHeader.uiType = type;
        siPersonID = personId;
        siCharID = charId;
    }
};
VARDUN_WIRE_RECORD(sDBHuntRequestHead, 16);

// 1700: a monster line set.
struct sDBRequest_HuntSetMonster {
    sDBHuntRequestHead clHead;
    SI32 siVillage;
    SI16 siLine;
    SI16 siKind;
    SI16 siCount;
    SI16 siLevel;
};
VARDUN_WIRE_RECORD(sDBRequest_HuntSetMonster, 28);
static_assert(offsetof(sDBRequest_HuntSetMonster, siVillage) == 16 && offsetof(sDBRequest_HuntSetMonster, siLine) == 20 &&
              offsetof(sDBRequest_HuntSetMonster, siLevel) == 26);

// 1702: a monster line cleared.
struct sDBRequest_HuntRemoveMonster {
    sDBHuntRequestHead clHead;
    SI32 siVillage;
    SI16 siLine;
    UI8 uiPad22[2];
};
VARDUN_WIRE_RECORD(sDBRequest_HuntRemoveMonster, 24);
static_assert(offsetof(sDBRequest_HuntRemoveMonster, siLine) == 20);

// 1704 (from an inventory slot into a stock entry) and 1706 (the other way): the first slot is the
// side the dolls leave.
struct sDBRequest_HuntMoveDolls {
    sDBHuntRequestHead clHead;
    SI16 siFrom;
    SI16 siTo;
    SI32 siVillage;
    SI16 siDollUnique;
    SI16 siCount;
};
VARDUN_WIRE_RECORD(sDBRequest_HuntMoveDolls, 28);
static_assert(offsetof(sDBRequest_HuntMoveDolls, siFrom) == 16 && offsetof(sDBRequest_HuntMoveDolls, siVillage) == 20 &&
              offsetof(sDBRequest_HuntMoveDolls, siDollUnique) == 24 && offsetof(sDBRequest_HuntMoveDolls, siCount) == 26);
