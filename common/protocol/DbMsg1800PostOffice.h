#pragma once
// Database-manager request 1820: an item posted to a person by the system, with its code and the
// sender's name. Zero-filled.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"

constexpr UI16 DBMSG_REQUEST_POSTOFFICE_SENDITEM = 1820;

// The person, the item, the code and the sender's name, in that order.
struct sDBRequest_PostOfficeSendItem {
    sPacketHeader clHeader;
    UI8 uiReserved5[3];
    SI32 siPersonID;
    cltItem clItem;
    SI32 siCode;
    char szSenderName[20];

    sDBRequest_PostOfficeSendItem() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_PostOfficeSendItem, 120);
static_assert(offsetof(sDBRequest_PostOfficeSendItem, siPersonID) == 8 &&
              offsetof(sDBRequest_PostOfficeSendItem, clItem) == 12 &&
              offsetof(sDBRequest_PostOfficeSendItem, siCode) == 96 &&
              offsetof(sDBRequest_PostOfficeSendItem, szSenderName) == 100);

#include "common/records/HorseRecord.h"

constexpr UI16 DBMSG_RESPONSE_POSTOFFICE_SENDITEM = 1801;
constexpr UI16 DBMSG_RESPONSE_POSTOFFICE_SENDMONEY = 1803;
constexpr UI16 DBMSG_RESPONSE_POSTOFFICE_SENDMSG = 1805;
constexpr UI16 DBMSG_RESPONSE_POSTOFFICE_ITEMLIST = 1807;
constexpr UI16 DBMSG_RESPONSE_POSTOFFICE_MONEYLIST = 1809;
constexpr UI16 DBMSG_RESPONSE_POSTOFFICE_MSGLIST = 1811;
constexpr UI16 DBMSG_RESPONSE_POSTOFFICE_GETITEM = 1813;
constexpr UI16 DBMSG_RESPONSE_POSTOFFICE_GETMONEY = 1815;
constexpr UI16 DBMSG_RESPONSE_POSTOFFICE_GETMSG = 1817;
constexpr UI16 DBMSG_RESPONSE_POSTOFFICE_SETFEE = 1819;
constexpr UI16 DBMSG_RESPONSE_POSTOFFICE_SERVERSENDITEM = 1821;
constexpr UI16 DBMSG_RESPONSE_POSTOFFICE_RECORDLIST = 1823;
constexpr UI16 DBMSG_RESPONSE_POSTOFFICE_GETKEPTITEM = 1825;
constexpr UI16 DBMSG_RESPONSE_POSTOFFICE_KEPTLIST = 1827;
constexpr UI16 DBMSG_RESPONSE_POSTOFFICE_GETKEPTHORSE = 1829;
constexpr UI16 DBMSG_RESPONSE_POSTOFFICE_CHECKNAME = 1831;
constexpr UI16 DBMSG_RESPONSE_POSTOFFICE_FRIENDLIST = 1833;
constexpr UI16 DBMSG_RESPONSE_POSTOFFICE_GUILDMEMBERLIST = 1835;
constexpr UI16 DBMSG_RESPONSE_POSTOFFICE_RESIDENTLIST = 1837;

constexpr SI32 kPostListMax = 30;        // received lists reach the client cut to this
constexpr SI32 kPostRecordMax = 100;     // send records
constexpr SI32 kPostKeptItems = 60;
constexpr SI32 kPostKeptHorses = 20;
constexpr SI32 kPostGroupMax = 100;      // friends and residents; a guild has 32 members
constexpr SI32 kPostGuildGroupMax = 32;
constexpr SI32 kPostSenderServer = 100;  // the sending kind of the server's own parcels

// The head every received-list entry starts with.
struct sPostSender {
    SI32 siGMFlag;  // 1: sent by a game master
    char szName[20];
};
VARDUN_WIRE_RECORD(sPostSender, 24);

struct sPostItemEntry {
    sPostSender clSender;
    UI8 uiPad24[4];
    cltItem clItem;
    UI8 uiPad112[4];
};
VARDUN_WIRE_RECORD(sPostItemEntry, 116);
static_assert(offsetof(sPostItemEntry, clItem) == 28);

struct sPostMoneyEntry {
    sPostSender clSender;
    UI8 uiRest[24];
};
VARDUN_WIRE_RECORD(sPostMoneyEntry, 48);

struct sPostMsgEntry {
    sPostSender clSender;
    UI8 uiRest[136];
};
VARDUN_WIRE_RECORD(sPostMsgEntry, 160);

struct sPostRecordEntry {
    UI8 uiBytes[56];
};
VARDUN_WIRE_RECORD(sPostRecordEntry, 56);

struct sPostKeptItem {
    UI8 uiHead[8];
    SI64 siFee;  // written by the server
    cltItem clItem;
    UI8 uiTail[4];
};
VARDUN_WIRE_RECORD(sPostKeptItem, 104);
static_assert(offsetof(sPostKeptItem, clItem) == 16);

struct sPostKeptHorse {
    UI8 uiHead[8];
    SI64 siFee;  // written by the server
    UI8 uiPad16[4];
    cltHorse clHorse;  // an empty entry has horse kind 0
};
VARDUN_WIRE_RECORD(sPostKeptHorse, 120);
static_assert(offsetof(sPostKeptHorse, clHorse) == 20);

struct sPostGroupEntry {
    SI16 siValue1;
    SI16 siValue2;
    UI8 uiPad4[4];
    char szName[20];  // an empty name ends the list
};
VARDUN_WIRE_RECORD(sPostGroupEntry, 28);

// The parcel letter (kind 14): the sender's name, or "[GM]".
struct cltLetterMsg_PostParcel {
    UI16 uiKind = 14;
    UI16 uiSize = sizeof(cltLetterMsg_PostParcel);
    char szSender[20] = {};
};
VARDUN_WIRE_RECORD(cltLetterMsg_PostParcel, 24);

struct sDBResponse_PostOfficeSendItem {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    SI32 siGMFlag;
    UI8 uiPad16[4];
    SI32 siSenderPersonID;
    SI32 siReceiverPersonID;
    SI16 siSlot;
    UI8 uiPad30[2];
    SI32 siItemUnique;
    SI16 siCountLeft;
    UI8 uiPad38[10];
    SI64 siMoney;
};
VARDUN_WIRE_RECORD(sDBResponse_PostOfficeSendItem, 56);
static_assert(offsetof(sDBResponse_PostOfficeSendItem, siGMFlag) == 12 &&
              offsetof(sDBResponse_PostOfficeSendItem, siSenderPersonID) == 20 &&
              offsetof(sDBResponse_PostOfficeSendItem, siReceiverPersonID) == 24 &&
              offsetof(sDBResponse_PostOfficeSendItem, siSlot) == 28 &&
              offsetof(sDBResponse_PostOfficeSendItem, siItemUnique) == 32 &&
              offsetof(sDBResponse_PostOfficeSendItem, siCountLeft) == 36 &&
              offsetof(sDBResponse_PostOfficeSendItem, siMoney) == 48);

// 1803 and 1805.
struct sDBResponse_PostOfficeSendMoney {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    SI32 siGMFlag;
    UI8 uiPad16[4];
    SI32 siSenderPersonID;
    SI32 siReceiverPersonID;
    UI8 uiPad28[12];
    SI64 siMoney;
};
VARDUN_WIRE_RECORD(sDBResponse_PostOfficeSendMoney, 48);
static_assert(offsetof(sDBResponse_PostOfficeSendMoney, siSenderPersonID) == 20 &&
              offsetof(sDBResponse_PostOfficeSendMoney, siReceiverPersonID) == 24 &&
              offsetof(sDBResponse_PostOfficeSendMoney, siMoney) == 40);

// The head of 1807, 1809 and 1811; the entries follow from 24, as many as the record holds.
struct sDBResponse_PostOfficeRecvList {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    SI32 siValue;
    UI8 uiPad16[4];
    UI16 uiCount;
    UI8 uiPad22[2];
};
VARDUN_WIRE_RECORD(sDBResponse_PostOfficeRecvList, 24);
static_assert(offsetof(sDBResponse_PostOfficeRecvList, siValue) == 12 &&
              offsetof(sDBResponse_PostOfficeRecvList, uiCount) == 20);

struct sDBResponse_PostOfficeGetItem {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    SI32 siPersonID;
    UI16 uiEntry;
    UI8 uiPad18[2];
    SI16 siSlot;
    UI8 uiPad22[2];
    cltItem clItem;
};
VARDUN_WIRE_RECORD(sDBResponse_PostOfficeGetItem, 108);
static_assert(offsetof(sDBResponse_PostOfficeGetItem, siPersonID) == 12 &&
              offsetof(sDBResponse_PostOfficeGetItem, uiEntry) == 16 &&
              offsetof(sDBResponse_PostOfficeGetItem, siSlot) == 20 && offsetof(sDBResponse_PostOfficeGetItem, clItem) == 24);

struct sDBResponse_PostOfficeGetMoney {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    SI32 siPersonID;
    UI16 uiEntry;
    UI8 uiPad18[6];
    SI64 siMoney;
};
VARDUN_WIRE_RECORD(sDBResponse_PostOfficeGetMoney, 32);
static_assert(offsetof(sDBResponse_PostOfficeGetMoney, uiEntry) == 16 && offsetof(sDBResponse_PostOfficeGetMoney, siMoney) == 24);

struct sDBResponse_PostOfficeServerSendItem {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    SI32 siKind;  // 100: the server's own parcel
    SI32 siReceiverPersonID;
};
VARDUN_WIRE_RECORD(sDBResponse_PostOfficeServerSendItem, 20);
static_assert(offsetof(sDBResponse_PostOfficeServerSendItem, siKind) == 12 &&
              offsetof(sDBResponse_PostOfficeServerSendItem, siReceiverPersonID) == 16);

// The head of 1823; the send records follow from 24.
struct sDBResponse_PostOfficeRecordList {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    UI8 uiPad12[4];
    UI16 uiCount;
    UI8 uiPad18[6];
};
VARDUN_WIRE_RECORD(sDBResponse_PostOfficeRecordList, 24);
static_assert(offsetof(sDBResponse_PostOfficeRecordList, uiCount) == 16);

struct sDBResponse_PostOfficeGetKeptItem {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    SI16 siCharID;
    UI8 uiPad14[2];
    SI32 siPersonID;
    UI8 uiPad20[2];
    SI16 siSlot;
    SI64 siMoney;
    cltItem clItem;
    UI8 uiPad116[4];
};
VARDUN_WIRE_RECORD(sDBResponse_PostOfficeGetKeptItem, 120);
static_assert(offsetof(sDBResponse_PostOfficeGetKeptItem, siCharID) == 12 &&
              offsetof(sDBResponse_PostOfficeGetKeptItem, siPersonID) == 16 &&
              offsetof(sDBResponse_PostOfficeGetKeptItem, siSlot) == 22 &&
              offsetof(sDBResponse_PostOfficeGetKeptItem, siMoney) == 24 &&
              offsetof(sDBResponse_PostOfficeGetKeptItem, clItem) == 32);

struct sDBResponse_PostOfficeKeptList {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    SI16 siCharID;
    UI8 uiPad14[2];
    SI32 siPersonID;
    UI8 uiPad20[4];
    sPostKeptItem clItem[kPostKeptItems];
    sPostKeptHorse clHorse[kPostKeptHorses];
};
VARDUN_WIRE_RECORD(sDBResponse_PostOfficeKeptList, 8664);
static_assert(offsetof(sDBResponse_PostOfficeKeptList, siCharID) == 12 &&
              offsetof(sDBResponse_PostOfficeKeptList, siPersonID) == 16 &&
              offsetof(sDBResponse_PostOfficeKeptList, clItem) == 24 &&
              offsetof(sDBResponse_PostOfficeKeptList, clHorse) == 6264);

struct sDBResponse_PostOfficeGetKeptHorse {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    SI32 siCharID;
    SI32 siPersonID;
    UI8 uiPad20[2];
    SI16 siHorseIndex;
    SI64 siMoney;
    cltHorse clHorse;  // its first field, the horse kind, is read as unsigned 16 bits
    UI8 uiPad132[4];
};
VARDUN_WIRE_RECORD(sDBResponse_PostOfficeGetKeptHorse, 136);
static_assert(offsetof(sDBResponse_PostOfficeGetKeptHorse, siCharID) == 12 &&
              offsetof(sDBResponse_PostOfficeGetKeptHorse, siPersonID) == 16 &&
              offsetof(sDBResponse_PostOfficeGetKeptHorse, siHorseIndex) == 22 &&
              offsetof(sDBResponse_PostOfficeGetKeptHorse, siMoney) == 24 &&
              offsetof(sDBResponse_PostOfficeGetKeptHorse, clHorse) == 32);

struct sDBResponse_PostOfficeCheckName {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI16 siState;  // 0: found
    UI16 uiValue1;
    UI16 uiValue2;
    UI8 uiPad14[2];
    SI32 siPersonID;
    char szName[20];
    SI32 siFound;  // 1: the name names a person
};
VARDUN_WIRE_RECORD(sDBResponse_PostOfficeCheckName, 44);
static_assert(offsetof(sDBResponse_PostOfficeCheckName, siState) == 8 &&
              offsetof(sDBResponse_PostOfficeCheckName, uiValue1) == 10 &&
              offsetof(sDBResponse_PostOfficeCheckName, uiValue2) == 12 &&
              offsetof(sDBResponse_PostOfficeCheckName, siPersonID) == 16 &&
              offsetof(sDBResponse_PostOfficeCheckName, szName) == 20 &&
              offsetof(sDBResponse_PostOfficeCheckName, siFound) == 40);

// The head of 1833, 1835 and 1837; the member entries follow from 8.
struct sDBResponse_PostOfficeGroupList {
    sPacketHeader clHeader;
    UI8 uiFound;  // 1: a list follows
    UI16 usCharID;
};
VARDUN_WIRE_RECORD(sDBResponse_PostOfficeGroupList, 8);

// ---- what the client receives ----

// 2007, 2009 and 2011: the head; the entries follow, then four zero bytes.
struct sMsgPostRecvListHead {
    SI32 siValue;
    UI16 uiCount;
    UI8 uiPad6[2];
};
VARDUN_WIRE_RECORD(sMsgPostRecvListHead, 8);

struct sMsgPostRecordList {
    UI16 uiCount;
    UI8 uiPad2[6];
    sPostRecordEntry clRecord[kPostRecordMax];
};
VARDUN_WIRE_RECORD(sMsgPostRecordList, 5608);

struct sMsgPostGroupList {
    char szName[kPostGroupMax][20];
    SI16 siValue1[kPostGroupMax];
    SI16 siValue2[kPostGroupMax];
    UI8 uiOnline[kPostGroupMax];
};
VARDUN_WIRE_RECORD(sMsgPostGroupList, 2500);
static_assert(offsetof(sMsgPostGroupList, siValue1) == 2000 && offsetof(sMsgPostGroupList, siValue2) == 2200 &&
              offsetof(sMsgPostGroupList, uiOnline) == 2400);

struct sMsgPostCheckName {
    char szName[20];
    SI32 siPersonID;
    UI16 uiValue1;
    UI16 uiValue2;
    UI8 uiOnline;
    UI8 uiPad29[3];
};
VARDUN_WIRE_RECORD(sMsgPostCheckName, 32);
static_assert(offsetof(sMsgPostCheckName, siPersonID) == 20 && offsetof(sMsgPostCheckName, uiOnline) == 28);

struct sMsgPostKeptList {
    SI16 siCharID;
    UI8 uiPad2[2];
    SI32 siPersonID;
    sPostKeptItem clItem[kPostKeptItems];
    sPostKeptHorse clHorse[kPostKeptHorses];
};
VARDUN_WIRE_RECORD(sMsgPostKeptList, 8648);
static_assert(offsetof(sMsgPostKeptList, clItem) == 8 && offsetof(sMsgPostKeptList, clHorse) == 6248);

// 5124: an entry taken out of the received box (structure kind 10).
struct sMsgPostBoxRemove {
    SI32 siStructure;
    SI32 siEntry;  // 65,536 + entry number for an item, 3 x 65,536 + entry number for money
};
VARDUN_WIRE_RECORD(sMsgPostBoxRemove, 8);
