#pragma once
// Database-manager block 1800, the post office: the posts the players send and take out, the fees
// and the kept goods, and the system post of item 1820. Zero-filled; texts bounded by their fields.
#include <cstddef>
#include <cstring>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/protocol/DbMsg5000Startup.h"
#include "common/records/DateMoney.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"

constexpr UI16 DBMSG_REQUEST_POSTOFFICE_SENDITEM = 1800;
constexpr UI16 DBMSG_REQUEST_POSTOFFICE_SENDMONEY = 1802;
constexpr UI16 DBMSG_REQUEST_POSTOFFICE_SENDMSG = 1804;
constexpr UI16 DBMSG_REQUEST_POSTOFFICE_RECVITEMLIST = 1806;
constexpr UI16 DBMSG_REQUEST_POSTOFFICE_RECVMONEYLIST = 1808;
constexpr UI16 DBMSG_REQUEST_POSTOFFICE_RECVMSGLIST = 1810;
constexpr UI16 DBMSG_REQUEST_POSTOFFICE_GETITEM = 1812;
constexpr UI16 DBMSG_REQUEST_POSTOFFICE_GETMONEY = 1814;
constexpr UI16 DBMSG_REQUEST_POSTOFFICE_DELMSG = 1816;
constexpr UI16 DBMSG_REQUEST_POSTOFFICE_SETFEE = 1818;
constexpr UI16 DBMSG_REQUEST_SYSTEMPOST_SENDITEM = 1820;
constexpr UI16 DBMSG_REQUEST_POSTOFFICE_RECORD = 1822;
constexpr UI16 DBMSG_REQUEST_SAVEDITEM_GETITEM = 1824;
constexpr UI16 DBMSG_REQUEST_SAVEDITEM_LIST = 1826;
constexpr UI16 DBMSG_REQUEST_SAVEDITEM_GETHORSE = 1828;
constexpr UI16 DBMSG_REQUEST_POSTOFFICE_CHECKNAME = 1830;
constexpr UI16 DBMSG_REQUEST_POSTOFFICE_FRIENDLIST = 1832;
constexpr UI16 DBMSG_REQUEST_POSTOFFICE_GUILDLIST = 1834;
constexpr UI16 DBMSG_REQUEST_POSTOFFICE_VILLAGELIST = 1836;

constexpr size_t kPostName = 20;
constexpr size_t kPostText = 128;

// A name or text field: the source bounded by the field and by its own size, always terminated.
inline void CopyPostText(char* field, size_t fieldSize, const char* text, size_t textSize) {
    std::memset(field, 0, fieldSize);
    if (!text) return;
    const size_t n = strnlen(text, textSize < fieldSize ? textSize : fieldSize - 1);
    std::memcpy(field, text, n);
}

// The sender part every player's post starts with (0 throughout for the system post).
struct sPostSenderHead {
    sDBRequest_Head clHead;
    SI32 siGMFlag;
    SI32 siVillage;
    SI32 siSenderPersonID;
};
VARDUN_WIRE_RECORD(sPostSenderHead, 20);

// 1800: an item of a slot posted by name.
struct sDBRequest_PostOffice_SendItem {
    sPostSenderHead clFrom;
    char szReceiver[kPostName];
    SI16 siPos;
    UI8 uiPad42[2];
    SI32 siItemUnique;
    SI16 siCount;
    UI8 uiPad50[2];
    cltDate clDate;
    SI64 siFee;
    SI32 siFree;  // 1: a rare gacha item, travelling without fee
    UI8 uiPad68[4];

    sDBRequest_PostOffice_SendItem() {
        ZeroRecord(this);
        clFrom.clHead = sDBRequest_Head(DBMSG_REQUEST_POSTOFFICE_SENDITEM, sizeof *this);
    }
};
VARDUN_WIRE_RECORD(sDBRequest_PostOffice_SendItem, 72);
static_assert(offsetof(sDBRequest_PostOffice_SendItem, szReceiver) == 20 &&
              offsetof(sDBRequest_PostOffice_SendItem, siPos) == 40 &&
              offsetof(sDBRequest_PostOffice_SendItem, siItemUnique) == 44 &&
              offsetof(sDBRequest_PostOffice_SendItem, siCount) == 48 &&
              offsetof(sDBRequest_PostOffice_SendItem, clDate) == 52 && offsetof(sDBRequest_PostOffice_SendItem, siFee) == 56 &&
              offsetof(sDBRequest_PostOffice_SendItem, siFree) == 64);

// 1802: money, to a name or (person id above 0) to a person.
struct sDBRequest_PostOffice_SendMoney {
    sPostSenderHead clFrom;
    SI32 siReceiverPersonID;
    char szReceiver[kPostName];
    UI8 uiPad44[4];
    SI64 siMoney;
    cltDate clDate;
    UI8 uiPad60[4];
    SI64 siFee;

    sDBRequest_PostOffice_SendMoney() {
        ZeroRecord(this);
        clFrom.clHead = sDBRequest_Head(DBMSG_REQUEST_POSTOFFICE_SENDMONEY, sizeof *this);
    }
};
VARDUN_WIRE_RECORD(sDBRequest_PostOffice_SendMoney, 72);
static_assert(offsetof(sDBRequest_PostOffice_SendMoney, siReceiverPersonID) == 20 &&
              offsetof(sDBRequest_PostOffice_SendMoney, szReceiver) == 24 &&
              offsetof(sDBRequest_PostOffice_SendMoney, siMoney) == 48 &&
              offsetof(sDBRequest_PostOffice_SendMoney, clDate) == 56 && offsetof(sDBRequest_PostOffice_SendMoney, siFee) == 64);

// 1804: a text, to a name or to a person.
struct sDBRequest_PostOffice_SendMsg {
    sPostSenderHead clFrom;
    SI32 siReceiverPersonID;
    char szReceiver[kPostName];
    char szText[kPostText];
    cltDate clDate;
    SI64 siFee;

    sDBRequest_PostOffice_SendMsg() {
        ZeroRecord(this);
        clFrom.clHead = sDBRequest_Head(DBMSG_REQUEST_POSTOFFICE_SENDMSG, sizeof *this);
    }
};
VARDUN_WIRE_RECORD(sDBRequest_PostOffice_SendMsg, 184);
static_assert(offsetof(sDBRequest_PostOffice_SendMsg, szReceiver) == 24 && offsetof(sDBRequest_PostOffice_SendMsg, szText) == 44 &&
              offsetof(sDBRequest_PostOffice_SendMsg, clDate) == 172 && offsetof(sDBRequest_PostOffice_SendMsg, siFee) == 176);

// 1806..1836 and 1826: a head and up to three 32-bit values from 8; the size says how many travel.
struct sDBRequest_PostOfficeValues {
    sDBRequest_Head clHead;
    SI32 siValue[4];

    sDBRequest_PostOfficeValues(UI16 type, UI16 size, UI16 charId) {
        ZeroRecord(this);
        clHead = sDBRequest_Head(type, size);
        clHead.usCharID = charId;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_PostOfficeValues, 24);

// 1830: a name looked up.
struct sDBRequest_PostOffice_CheckName {
    sDBRequest_Head clHead;
    SI16 siZero;
    char szName[kPostName];

    sDBRequest_PostOffice_CheckName(UI16 charId, const char* name) {
        ZeroRecord(this);
        clHead = sDBRequest_Head(DBMSG_REQUEST_POSTOFFICE_CHECKNAME, sizeof *this);
        clHead.usCharID = charId;
        CopyPostText(szName, sizeof szName, name, kPostName);
    }
};
VARDUN_WIRE_RECORD(sDBRequest_PostOffice_CheckName, 30);
static_assert(offsetof(sDBRequest_PostOffice_CheckName, szName) == 10);

// 1818: the chief's new fees.
struct sDBRequest_PostOffice_SetFee {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI32 siVillage;
    cltFee clMoneyFee;
    cltFee clItemFee;
    SI64 siMsgFee;
    SI64 siFurtherFee;
};
VARDUN_WIRE_RECORD(sDBRequest_PostOffice_SetFee, 80);
static_assert(offsetof(sDBRequest_PostOffice_SetFee, clMoneyFee) == 16 && offsetof(sDBRequest_PostOffice_SetFee, clItemFee) == 40 &&
              offsetof(sDBRequest_PostOffice_SetFee, siMsgFee) == 64 && offsetof(sDBRequest_PostOffice_SetFee, siFurtherFee) == 72);

// 1824: a kept item taken out into a slot.
struct sDBRequest_SavedItem_GetItem {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI16 siEntry;
    SI16 siPos;
    UI8 uiPile;
    UI8 uiPad17[7];
    SI64 siFee;
};
VARDUN_WIRE_RECORD(sDBRequest_SavedItem_GetItem, 32);
static_assert(offsetof(sDBRequest_SavedItem_GetItem, siPos) == 14 && offsetof(sDBRequest_SavedItem_GetItem, uiPile) == 16 &&
              offsetof(sDBRequest_SavedItem_GetItem, siFee) == 24);

// 1828: a kept horse taken out into a free place of the horse list.
struct sDBRequest_SavedItem_GetHorse {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI16 siEntry;
    UI8 uiPad14[2];
    SI32 siHorsePlace;
    UI8 uiPad20[4];
    SI64 siFee;
};
VARDUN_WIRE_RECORD(sDBRequest_SavedItem_GetHorse, 32);
static_assert(offsetof(sDBRequest_SavedItem_GetHorse, siHorsePlace) == 16 && offsetof(sDBRequest_SavedItem_GetHorse, siFee) == 24);

// The take-out fees of kept goods, as the list shows them and the take-out charges: an item's price
// in hundredths (truncated) per piece; a horse 20,000 at the price index, the hundredth a
// single-precision constant so that an index of 100 costs 19,999.
inline SI64 SavedItemFee(SI64 price, SI32 count) { return SI64{count} * (price / 100); }
inline SI64 SavedHorseFee(SI32 priceIndex) {
    return static_cast<SI64>(static_cast<double>(priceIndex) * static_cast<double>(0.01f) * 20000.0);
}

// 1820: the system post's item, to a person id or (id 0) to a name. The value at 8 is 0 for the
// system post; the reward senders carry their reason in it.
struct sDBRequest_PostOfficeSendItem {
    sDBRequest_Head clHead;
    SI32 siCode;
    SI32 siPersonID;
    char szName[kPostName];  // byte 35 always 0
    cltItem clItem;
    cltDate clDate;

    sDBRequest_PostOfficeSendItem() { ZeroRecord(this); clHead = sDBRequest_Head(DBMSG_REQUEST_SYSTEMPOST_SENDITEM, sizeof *this); }
    sDBRequest_PostOfficeSendItem(SI32 code, SI32 personId, const char* name, const cltItem* item, cltDate date)
        : sDBRequest_PostOfficeSendItem() {
        siCode = code;
        siPersonID = personId;
        CopyPostText(szName, sizeof szName, name, kPostName);
        if (item) clItem = *item;
        clDate = date;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_PostOfficeSendItem, 124);
static_assert(offsetof(sDBRequest_PostOfficeSendItem, siCode) == 8 && offsetof(sDBRequest_PostOfficeSendItem, siPersonID) == 12 &&
              offsetof(sDBRequest_PostOfficeSendItem, szName) == 16 && offsetof(sDBRequest_PostOfficeSendItem, clItem) == 36 &&
              offsetof(sDBRequest_PostOfficeSendItem, clDate) == 120);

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
