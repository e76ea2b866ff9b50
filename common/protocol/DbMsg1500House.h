#pragma once
// Database-manager requests of the houses' server step: the monthly rent, the end of a contract, a
// stabled horse stored again and a storage item used as horse food. Zero-filled; the constructor sets
// the header.
#include <cstddef>
#include <cstring>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/HorseRecord.h"
#include "common/records/RecordBase.h"

constexpr UI16 DBMSG_REQUEST_HOUSE_RENT = 1522;
constexpr UI16 DBMSG_REQUEST_HOUSE_CONTRACTEND = 1524;
constexpr UI16 DBMSG_REQUEST_HOUSE_SETHORSE = 1532;
constexpr UI16 DBMSG_REQUEST_HOUSE_USEITEM = 1534;

// 1522: the rent due from a tenant.
struct sDBRequest_HouseRent {
    sPacketHeader clHeader;
    UI8 uiPad5;
    SI16 siZero;
    SI32 siPersonID;
    UI8 uiPad12[4];
    SI64 siRent;
    SI32 siVillage;
    SI32 siHouseIndex;

    sDBRequest_HouseRent() {
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = DBMSG_REQUEST_HOUSE_RENT;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_HouseRent, 32);
static_assert(offsetof(sDBRequest_HouseRent, siZero) == 6 && offsetof(sDBRequest_HouseRent, siPersonID) == 8 &&
              offsetof(sDBRequest_HouseRent, siRent) == 16 && offsetof(sDBRequest_HouseRent, siVillage) == 24 &&
              offsetof(sDBRequest_HouseRent, siHouseIndex) == 28);

// 1524: a contract ended; a renter giving the house up pays the amount and names himself, the
// house step's end leaves both empty.
struct sDBRequest_HouseContractEnd {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siPersonID;
    SI32 siReason;
    SI32 siVillage;
    SI32 siHouseIndex;
    SI64 siAmount;
    char szName[20];
    UI8 uiPad52[4];

    sDBRequest_HouseContractEnd() {
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = DBMSG_REQUEST_HOUSE_CONTRACTEND;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_HouseContractEnd, 56);
static_assert(offsetof(sDBRequest_HouseContractEnd, siPersonID) == 8 &&
              offsetof(sDBRequest_HouseContractEnd, siReason) == 12 &&
              offsetof(sDBRequest_HouseContractEnd, siHouseIndex) == 20 &&
              offsetof(sDBRequest_HouseContractEnd, szName) == 32);

// 1532: a stabled horse stored as it now is.
struct sDBRequest_HouseSetHorse {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siCharID;
    SI32 siPersonID;
    SI32 siVillage;
    SI32 siHouseIndex;
    SI32 siStall;
    cltHorse clHorse;

    sDBRequest_HouseSetHorse() {
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = DBMSG_REQUEST_HOUSE_SETHORSE;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_HouseSetHorse, 128);
static_assert(offsetof(sDBRequest_HouseSetHorse, siCharID) == 8 && offsetof(sDBRequest_HouseSetHorse, siStall) == 24 &&
              offsetof(sDBRequest_HouseSetHorse, clHorse) == 28);

// 1534: a number of a storage slot's item used up.
struct sDBRequest_HouseUseItem {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siCharID;
    SI32 siPersonID;
    SI32 siVillage;
    SI32 siHouseIndex;
    SI16 siSlot;
    SI16 siItemUnique;
    SI16 siUsed;
    UI8 uiPad30[2];

    sDBRequest_HouseUseItem() {
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = DBMSG_REQUEST_HOUSE_USEITEM;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_HouseUseItem, 32);
static_assert(offsetof(sDBRequest_HouseUseItem, siSlot) == 24 && offsetof(sDBRequest_HouseUseItem, siItemUnique) == 26 &&
              offsetof(sDBRequest_HouseUseItem, siUsed) == 28);


// ---- the house answers (1501-1551), the messages and letters they send ----
#include "common/protocol/Msg1500HouseBodies.h"
#include "common/records/BasicRecords.h"
#include "common/records/DateMoney.h"
#include "common/records/cltItem.h"

constexpr UI16 DBMSG_RESPONSE_SETRENTCONTRACT = 1501;
constexpr UI16 DBMSG_RESPONSE_MANYHOUSEUNIT = 1503;
constexpr UI16 DBMSG_RESPONSE_GETHOUSEAPPLYERLIST = 1505;
constexpr UI16 DBMSG_RESPONSE_HOUSEAPPLY = 1507;
constexpr UI16 DBMSG_RESPONSE_HOUSEAPPLYCANCEL = 1509;
constexpr UI16 DBMSG_RESPONSE_HOUSERENT = 1511;
constexpr UI16 DBMSG_RESPONSE_MOVEITEMINVTOHOUSE = 1513;
constexpr UI16 DBMSG_RESPONSE_MOVEITEMHOUSETOINV = 1515;
constexpr UI16 DBMSG_RESPONSE_SETHOUSESTORAGEITEM = 1519;
constexpr UI16 DBMSG_RESPONSE_HOUSEAPPLYREMOVE = 1521;
constexpr UI16 DBMSG_RESPONSE_PAYRENT = 1523;
constexpr UI16 DBMSG_RESPONSE_ENDHOUSECONTRACT = 1525;
constexpr UI16 DBMSG_RESPONSE_BUILDHOUSESTABLE = 1527;
constexpr UI16 DBMSG_RESPONSE_HORSEINTOHOUSE = 1529;
constexpr UI16 DBMSG_RESPONSE_HORSEFROMHOUSE = 1531;
constexpr UI16 DBMSG_RESPONSE_SETHOUSEHORSE = 1533;
constexpr UI16 DBMSG_RESPONSE_HOUSEITEMMADE = 1535;
constexpr UI16 DBMSG_RESPONSE_HOUSEITEMTAKEN = 1549;
constexpr UI16 DBMSG_RESPONSE_HOUSE1551 = 1551;
constexpr UI16 LETTER_HOUSE_ENDED = 3, LETTER_HOUSE_RENTDUE = 4, LETTER_HOUSE_RENTED = 9;
constexpr SI32 kHouseRecordWireSize = 3072;
constexpr SI32 kManyHouseUnits = 20;
constexpr SI32 kHouseApplicants = 50;

// The head of a rental answer: the asking character at 6, the result at 8.
struct sDBRentHead {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
};
VARDUN_WIRE_RECORD(sDBRentHead, 12);

// An applicant as the answers carry it: the person and the terms asked for.
struct sRentApplyerWire {
    sPersonIdName clPerson;
    cltRentContract clContract;
};
VARDUN_WIRE_RECORD(sRentApplyerWire, 40);

// 1501: the rental terms the chief set.
struct sDBResponse_SetRentContract {
    sDBRentHead clHead;
    SI32 siVillage;
    cltRentContract clContract;
};
VARDUN_WIRE_RECORD(sDBResponse_SetRentContract, 32);

// 1503: twenty houses from a first index, each as the house record.
struct sDBResponse_ManyHouseUnit {
    sDBRentHead clHead;
    SI32 siVillage;
    SI32 siFirst;
    UI8 uiPad20[4];
    UI8 uiHouse[kManyHouseUnits][kHouseRecordWireSize];
};
VARDUN_WIRE_RECORD(sDBResponse_ManyHouseUnit, 24 + kManyHouseUnits * kHouseRecordWireSize);

// 1505 (the houses' applicants) and the land's and mine's plots and applicants: fifty entries.
struct sDBResponse_RentEntryList {
    sDBRentHead clHead;
    SI32 siVillage;
    sRentApplyerWire clApplyer[kHouseApplicants];
};
VARDUN_WIRE_RECORD(sDBResponse_RentEntryList, 2016);

// 1507: an applicant entry set.
struct sDBResponse_HouseApply {
    sDBRentHead clHead;
    SI32 siVillage;
    SI32 siIndex;
    sPersonIdName clPerson;
    UI8 uiPad44[4];
    cltRentContract clContract;
};
VARDUN_WIRE_RECORD(sDBResponse_HouseApply, 64);
static_assert(offsetof(sDBResponse_HouseApply, clPerson) == 20 && offsetof(sDBResponse_HouseApply, clContract) == 48);

// 1509: an application withdrawn; the entry as it now is (empty).
struct sDBResponse_HouseApplyCancel {
    sDBRentHead clHead;
    SI32 siVillage;
    SI32 siIndex;
    UI8 uiPad20[4];
    sPersonIdName clPerson;
    cltRentContract clContract;
};
VARDUN_WIRE_RECORD(sDBResponse_HouseApplyCancel, 64);
static_assert(offsetof(sDBResponse_HouseApplyCancel, clPerson) == 24 && offsetof(sDBResponse_HouseApplyCancel, clContract) == 48);

// 1511: a house rented to an applicant; the applicant's slot as it now is.
struct sDBResponse_HouseRent {
    sDBRentHead clHead;
    SI32 siVillage;
    sPersonIdName clPerson;
    SI32 siHouseIndex;
    UI8 uiPad44[4];
    cltRentContract clContract;
    SI32 siApplyerIndex;
    UI8 uiPad68[4];
    sPersonIdName clApplyer;
    cltRentContract clApplyerContract;
};
VARDUN_WIRE_RECORD(sDBResponse_HouseRent, 112);
static_assert(offsetof(sDBResponse_HouseRent, siHouseIndex) == 40 && offsetof(sDBResponse_HouseRent, clContract) == 48 &&
              offsetof(sDBResponse_HouseRent, siApplyerIndex) == 64 && offsetof(sDBResponse_HouseRent, clApplyer) == 72 &&
              offsetof(sDBResponse_HouseRent, clApplyerContract) == 96);

// 1513: an inventory item put into a storage slot: both slots as they now are.
struct sDBResponse_MoveItemInvToHouse {
    sDBRentHead clHead;
    SI32 siPersonID;
    SI16 siInvSlot;
    UI8 uiPad18[2];
    cltItem clInvItem;
    SI32 siVillage;
    SI32 siHouseIndex;
    SI32 siStorageSlot;
    cltItem clStorageItem;
};
VARDUN_WIRE_RECORD(sDBResponse_MoveItemInvToHouse, 200);
static_assert(offsetof(sDBResponse_MoveItemInvToHouse, clInvItem) == 20 &&
              offsetof(sDBResponse_MoveItemInvToHouse, siVillage) == 104 &&
              offsetof(sDBResponse_MoveItemInvToHouse, clStorageItem) == 116);

// 1515: a storage item taken into the inventory.
struct sDBResponse_MoveItemHouseToInv {
    sDBRentHead clHead;
    SI32 siVillage;
    SI32 siHouseIndex;
    SI32 siStorageSlot;
    cltItem clStorageItem;
    SI32 siPersonID;
    SI16 siInvSlot;
    UI8 uiPad114[2];
    cltItem clInvItem;
};
VARDUN_WIRE_RECORD(sDBResponse_MoveItemHouseToInv, 200);
static_assert(offsetof(sDBResponse_MoveItemHouseToInv, clStorageItem) == 24 &&
              offsetof(sDBResponse_MoveItemHouseToInv, siPersonID) == 108 &&
              offsetof(sDBResponse_MoveItemHouseToInv, clInvItem) == 116);

// 1519: a storage slot set.
struct sDBResponse_SetHouseStorageItem {
    sDBRentHead clHead;
    SI32 siPersonID;
    SI32 siVillage;
    SI32 siHouseIndex;
    SI32 siStorageSlot;
    cltItem clItem;
};
VARDUN_WIRE_RECORD(sDBResponse_SetHouseStorageItem, 112);

// 1521 (and the land's and mine's): an applicant removed by the chief.
struct sDBResponse_RentApplyRemove {
    sDBRentHead clHead;
    UI8 uiPad12[4];
    SI32 siVillage;
    SI32 siIndex;
};
VARDUN_WIRE_RECORD(sDBResponse_RentApplyRemove, 24);

// 1523 (and the land's and mine's): the monthly rent paid or not.
struct sDBResponse_PayRent {
    sDBRentHead clHead;
    SI32 siPersonID;
    SI64 siBankMoney;
    SI64 siRent;
    SI32 siUnpaidMonths;
    UI8 uiPad36[4];
    SI32 siValue40;
    SI32 siValue44;
    SI32 siVillage;
    SI32 siHouseIndex;
    SI64 siUnitMoney;
};
VARDUN_WIRE_RECORD(sDBResponse_PayRent, 64);
static_assert(offsetof(sDBResponse_PayRent, siBankMoney) == 16 && offsetof(sDBResponse_PayRent, siUnpaidMonths) == 32 &&
              offsetof(sDBResponse_PayRent, siValue40) == 40 && offsetof(sDBResponse_PayRent, siVillage) == 48 &&
              offsetof(sDBResponse_PayRent, siUnitMoney) == 56);

// 1525: a contract ended (kinds 1 and 2) or given up by the renter (3).
struct sDBResponse_EndHouseContract {
    sDBRentHead clHead;
    SI32 siPersonID;
    SI32 siKind;
    SI32 siVillage;
    SI32 siHouseIndex;
    UI8 uiPad28[12];
    SI64 siMoney;
    UI8 uiPad48[8];
    char szText[20];
    UI8 uiPad76[4];
};
VARDUN_WIRE_RECORD(sDBResponse_EndHouseContract, 80);
static_assert(offsetof(sDBResponse_EndHouseContract, siMoney) == 40 && offsetof(sDBResponse_EndHouseContract, szText) == 56);

// The head of the storage and stable answers: the character and person, the village and house.
struct sDBHouseUnitHead {
    sDBRentHead clHead;
    SI32 siCharID;
    SI32 siPersonID;
    SI32 siVillage;
    SI32 siHouseIndex;
};
VARDUN_WIRE_RECORD(sDBHouseUnitHead, 28);

// 1527: a stall built for a cost.
struct sDBResponse_BuildHouseStable {
    sDBHouseUnitHead clHead;
    UI8 uiPad28[4];
    SI64 siCost;
    SI16 siStall;
    UI8 uiPad42[6];
};
VARDUN_WIRE_RECORD(sDBResponse_BuildHouseStable, 48);
static_assert(offsetof(sDBResponse_BuildHouseStable, siCost) == 32 && offsetof(sDBResponse_BuildHouseStable, siStall) == 40);

// 1529 (a horse into a stall: the person's horse index and entry first, then the stall) and 1531
// (the stall first, then the person's horse).
struct sDBResponse_HouseHorseMove {
    sDBHouseUnitHead clHead;
    SI32 siFirstIndex;
    cltHorse clFirst;
    SI16 siSecondIndex;
    UI8 uiPad134[2];
    cltHorse clSecond;
};
VARDUN_WIRE_RECORD(sDBResponse_HouseHorseMove, 236);
static_assert(offsetof(sDBResponse_HouseHorseMove, clFirst) == 32 && offsetof(sDBResponse_HouseHorseMove, siSecondIndex) == 132 &&
              offsetof(sDBResponse_HouseHorseMove, clSecond) == 136);

// 1533: a stall's horse as it now is.
struct sDBResponse_SetHouseHorse {
    sDBHouseUnitHead clHead;
    SI16 siStall;
    UI8 uiPad30[2];
    cltHorse clHorse;
};
VARDUN_WIRE_RECORD(sDBResponse_SetHouseHorse, 132);

// 1535: an item made into a storage slot.
struct sDBResponse_HouseItemMade {
    sDBHouseUnitHead clHead;
    SI16 siItemUnique;
    SI16 siCount;
    SI16 siStorageSlot;
    UI8 uiPad34[2];
    cltItem clItem;
};
VARDUN_WIRE_RECORD(sDBResponse_HouseItemMade, 120);
static_assert(offsetof(sDBResponse_HouseItemMade, clItem) == 36);

// 1549: the house's item taken into an inventory slot.
struct sDBResponse_HouseItemTaken {
    sDBHouseUnitHead clHead;
    SI16 siInvSlot;
    UI8 uiPad30[2];
    cltItem clItem;
};
VARDUN_WIRE_RECORD(sDBResponse_HouseItemTaken, 116);

// 1517: a storage slot as it now is.
struct cltGameMsgResponse_HouseStorageItem {
    SI16 siVillage;
    SI8 siHouseIndex;
    SI8 siStorageSlot;
    SI16 siZero4;
    SI16 siZero6;
    SI32 siZero8;
    cltItem clItem;
};
VARDUN_WIRE_RECORD(cltGameMsgResponse_HouseStorageItem, kStorageItemBody);
static_assert(offsetof(cltGameMsgResponse_HouseStorageItem, clItem) == 12);

// 1519: a stall built.
struct cltGameMsgResponse_HouseStablePay {
    SI32 siVillage;
    SI32 siHouseIndex;
    SI16 siStall;
    UI8 uiPad10[6];
    SI64 siCost;
};
VARDUN_WIRE_RECORD(cltGameMsgResponse_HouseStablePay, kStablePayBody);

// 1521 (the person's horse first, then the stall) and 1523 (the stall first).
struct cltGameMsgResponse_HouseStableMove {
    SI32 siVillage;
    SI32 siHouseIndex;
    SI32 siFirstIndex;
    cltHorse clFirst;
    SI32 siSecondIndex;
    cltHorse clSecond;
};
VARDUN_WIRE_RECORD(cltGameMsgResponse_HouseStableMove, kStableInBody);
static_assert(offsetof(cltGameMsgResponse_HouseStableMove, siSecondIndex) == kStableInSlot);

// 1524: a stall's horse.
struct cltGameMsgResponse_HouseStableSet {
    SI32 siVillage;
    SI32 siHouseIndex;
    SI32 siStall;
    cltHorse clHorse;
};
VARDUN_WIRE_RECORD(cltGameMsgResponse_HouseStableSet, 112);

// 1525 (an item made into a storage slot) and 1527 (an item taken into an inventory slot).
struct cltGameMsgResponse_HouseSlotItem {
    SI32 siVillage;
    SI32 siHouseIndex;
    SI32 siSlot;
    cltItem clItem;
};
VARDUN_WIRE_RECORD(cltGameMsgResponse_HouseSlotItem, 96);

// Letter kind 3: a contract ended (kind of the end, village, house, a text).
struct sLetterHouseEnd {
    UI16 uiKind = 3;
    UI16 uiSize = sizeof(sLetterHouseEnd);
    SI32 siEndKind = 0;
    SI32 siVillage = 0;
    SI32 siHouseIndex = 0;
    char szText[20] = {};
};
VARDUN_WIRE_RECORD(sLetterHouseEnd, 36);

// Letter kinds 4 (a house), 35 (land) and 46 (a mine): the rent due with the months not paid.
struct sLetterRentDue {
    explicit sLetterRentDue(UI16 kind) : uiKind(kind) {}
    UI16 uiKind;
    UI16 uiSize = sizeof(sLetterRentDue);
    SI32 siVillage = 0;
    SI32 siHouseIndex = 0;
    UI8 uiPad12[4] = {};
    SI64 siRent = 0;
    SI32 siUnpaidMonths = 0;
    UI8 uiPad28[4] = {};
    SI32 siValue32 = 0;
    SI32 siValue36 = 0;
};
VARDUN_WIRE_RECORD(sLetterRentDue, 40);
static_assert(offsetof(sLetterRentDue, siRent) == 16 && offsetof(sLetterRentDue, siValue32) == 32);

// Letter kinds 9 (a house), 34 (a land plot) and 45 (a mine plot): rented.
struct sLetterRented {
    explicit sLetterRented(UI16 kind) : uiKind(kind) {}
    UI16 uiKind;
    UI16 uiSize = sizeof(sLetterRented);
    SI16 siVillage = 0;
    SI16 siHouseIndex = 0;
};
VARDUN_WIRE_RECORD(sLetterRented, 8);

// ---- the house's, land's and mine's rental and storage requests ----
#include "common/protocol/DbMsg5000Startup.h"  // sDBRequest_Head, sDBRequest_Value
#include "common/protocol/SharedTypes.h"

constexpr UI16 DBMSG_REQUEST_HOUSE_SETCONTRACT = 1500;
constexpr UI16 DBMSG_REQUEST_HOUSE_APPLY = 1506;
constexpr UI16 DBMSG_REQUEST_HOUSE_CANCELAPPLY = 1508;
constexpr UI16 DBMSG_REQUEST_HOUSE_RENTOUT = 1510;
constexpr UI16 DBMSG_REQUEST_HOUSE_PUTITEM = 1512;
constexpr UI16 DBMSG_REQUEST_HOUSE_TAKEITEM = 1514;
constexpr UI16 DBMSG_REQUEST_HOUSE_DELETEAPPLYER = 1520;
constexpr UI16 DBMSG_REQUEST_HOUSE_BUILDSTABLE = 1526;
constexpr UI16 DBMSG_REQUEST_HOUSE_PUTHORSE = 1528;
constexpr UI16 DBMSG_REQUEST_HOUSE_TAKEHORSE = 1530;
constexpr UI16 DBMSG_REQUEST_HOUSE_BUILDSECONDHAND = 1548;
constexpr UI16 DBMSG_REQUEST_HOUSE_DISMANTLE = 1550;

// The whole record zeroed, then the head it begins with: the type, its size and the asking
// character at 6.
template <class R>
void StartDBRequest(R* record, UI16 type, UI16 charId) {
    ZeroRecord(record);
    sDBRequest_Head head(type, sizeof *record);
    head.usCharID = charId;
    std::memcpy(static_cast<void*>(record), &head, sizeof head);
}

// New contract conditions of a village's structure, and the day they were set.
struct sDBRequest_RentSetContract {
    sDBRequest_Head clHead;
    SI32 siVillage;
    UI8 uiPad12[4];
    cltRentContract clContract;
    cltDate clToday;
    UI8 uiPad36[4];

    sDBRequest_RentSetContract(UI16 type, UI16 charId) { StartDBRequest(this, type, charId); }
};
VARDUN_WIRE_RECORD(sDBRequest_RentSetContract, 40);
static_assert(offsetof(sDBRequest_RentSetContract, clContract) == 16 && offsetof(sDBRequest_RentSetContract, clToday) == 32);

// An application under the contract the person asked for.
struct sDBRequest_RentApply {
    sDBRequest_Head clHead;
    SI32 siVillage;
    SI32 siPersonID;
    cltRentContract clContract;

    sDBRequest_RentApply(UI16 type, UI16 charId) { StartDBRequest(this, type, charId); }
};
VARDUN_WIRE_RECORD(sDBRequest_RentApply, 32);
static_assert(offsetof(sDBRequest_RentApply, siPersonID) == 12 && offsetof(sDBRequest_RentApply, clContract) == 16);

// An application withdrawn.
struct sDBRequest_RentCancelApply {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI32 siVillage;

    sDBRequest_RentCancelApply(UI16 type, UI16 charId) { StartDBRequest(this, type, charId); }
};
VARDUN_WIRE_RECORD(sDBRequest_RentCancelApply, 16);

// A unit rented to an applicant under the offered conditions dated today. The house puts the village
// first, the land and the mine the applicant.
struct sDBRequest_RentOut {
    sDBRequest_Head clHead;
    SI32 siFirst;
    SI32 siSecond;
    SI32 siIndex;
    UI8 uiPad20[4];
    cltRentContract clContract;

    sDBRequest_RentOut(UI16 type, UI16 charId) { StartDBRequest(this, type, charId); }
};
VARDUN_WIRE_RECORD(sDBRequest_RentOut, 40);
static_assert(offsetof(sDBRequest_RentOut, siIndex) == 16 && offsetof(sDBRequest_RentOut, clContract) == 24);

// An applicant place emptied by the chief.
struct sDBRequest_RentDeleteApplyer {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI32 siVillage;
    SI32 siPlace;

    sDBRequest_RentDeleteApplyer(UI16 type, UI16 charId) { StartDBRequest(this, type, charId); }
};
VARDUN_WIRE_RECORD(sDBRequest_RentDeleteApplyer, 20);

// 1512: an inventory item put into a storage slot.
struct sDBRequest_HousePutItem {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI16 siInvSlot;
    UI8 uiPad14[2];
    SI32 siVillage;
    SI32 siHouseIndex;
    SI16 siStorageSlot;
    UI8 uiPad26[2];
    cltItem clItem;
    UI8 uiCanPile;
    UI8 uiPad113[3];

    explicit sDBRequest_HousePutItem(UI16 charId) { StartDBRequest(this, DBMSG_REQUEST_HOUSE_PUTITEM, charId); }
};
VARDUN_WIRE_RECORD(sDBRequest_HousePutItem, 116);
static_assert(offsetof(sDBRequest_HousePutItem, siVillage) == 16 && offsetof(sDBRequest_HousePutItem, siStorageSlot) == 24 &&
              offsetof(sDBRequest_HousePutItem, clItem) == 28 && offsetof(sDBRequest_HousePutItem, uiCanPile) == 112);

// 1514: a storage item taken into an inventory slot.
struct sDBRequest_HouseTakeItem {
    sDBRequest_Head clHead;
    SI32 siVillage;
    SI32 siHouseIndex;
    SI16 siStorageSlot;
    UI8 uiPad18[2];
    SI32 siPersonID;
    SI16 siInvSlot;
    UI8 uiPad26[2];
    cltItem clItem;
    UI8 uiCanPile;
    UI8 uiPad113[3];

    explicit sDBRequest_HouseTakeItem(UI16 charId) { StartDBRequest(this, DBMSG_REQUEST_HOUSE_TAKEITEM, charId); }
};
VARDUN_WIRE_RECORD(sDBRequest_HouseTakeItem, 116);
static_assert(offsetof(sDBRequest_HouseTakeItem, siPersonID) == 20 && offsetof(sDBRequest_HouseTakeItem, siInvSlot) == 24 &&
              offsetof(sDBRequest_HouseTakeItem, clItem) == 28 && offsetof(sDBRequest_HouseTakeItem, uiCanPile) == 112);

// The stable and second-hand requests carry the character as a 32-bit value at 8 and leave 6 zero.
struct sDBHouseCharHead {
    sDBRequest_Head clHead;
    SI32 siCharID;
    SI32 siPersonID;
    SI32 siVillage;
    SI32 siHouseIndex;
};
VARDUN_WIRE_RECORD(sDBHouseCharHead, 24);

// 1526: a stable built at a place, for its price.
struct sDBRequest_HouseBuildStable {
    sDBHouseCharHead clHead;
    SI64 siPrice;
    SI16 siPlace;
    UI8 uiPad34[6];

    sDBRequest_HouseBuildStable() { StartDBRequest(this, DBMSG_REQUEST_HOUSE_BUILDSTABLE, 0); }
};
VARDUN_WIRE_RECORD(sDBRequest_HouseBuildStable, 40);
static_assert(offsetof(sDBRequest_HouseBuildStable, siPrice) == 24 && offsetof(sDBRequest_HouseBuildStable, siPlace) == 32);

// 1528 (a horse led in: the person's horse index, then the place) and 1530 (a horse taken out: the
// place, then the index that receives it).
struct sDBRequest_HouseHorse {
    sDBHouseCharHead clHead;
    SI16 siFirst;
    SI16 siSecond;

    explicit sDBRequest_HouseHorse(UI16 type) { StartDBRequest(this, type, 0); }
};
VARDUN_WIRE_RECORD(sDBRequest_HouseHorse, 28);
static_assert(offsetof(sDBRequest_HouseHorse, siFirst) == 24 && offsetof(sDBRequest_HouseHorse, siSecond) == 26);

// 1548: the second-hand shop set up with two of the item from a slot.
struct sDBRequest_HouseBuildSecondhand {
    sDBHouseCharHead clHead;
    SI16 siSlot;
    UI8 uiPad26[2];
    cltItem clItem;

    sDBRequest_HouseBuildSecondhand() { StartDBRequest(this, DBMSG_REQUEST_HOUSE_BUILDSECONDHAND, 0); }
};
VARDUN_WIRE_RECORD(sDBRequest_HouseBuildSecondhand, 112);
static_assert(offsetof(sDBRequest_HouseBuildSecondhand, clItem) == 28);

// 1550: a stored item dismantled; the database manager fills the result slots and items.
struct sDBRequest_HouseDismantle {
    static constexpr SI32 kResults = 10;
    sDBHouseCharHead clHead;
    SI16 siSlot;
    SI16 siItemUnique;
    SI16 siResultSlot[kResults];
    cltItem clResult[kResults];
    SI32 siZero;

    sDBRequest_HouseDismantle() {
        StartDBRequest(this, DBMSG_REQUEST_HOUSE_DISMANTLE, 0);
        for (SI16& slot : siResultSlot) slot = -1;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_HouseDismantle, 892);
static_assert(offsetof(sDBRequest_HouseDismantle, siResultSlot) == 28 && offsetof(sDBRequest_HouseDismantle, clResult) == 48 &&
              offsetof(sDBRequest_HouseDismantle, siZero) == 888);
