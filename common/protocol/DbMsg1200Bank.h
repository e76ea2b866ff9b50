#pragma once
// Database-manager block 1200: a person's bank account after the database moved its money, and a
// bank's rates. Each answer carries the acting character id at 6.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/DateMoney.h"
#include "common/records/RecordBase.h"
#include "common/records/TupleRecords.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 DBMSG_RESPONSE_SETBANKACCOUNT = 1201;
constexpr UI16 DBMSG_RESPONSE_BANKACCOUNTMONEY = 1203;
constexpr UI16 DBMSG_RESPONSE_BANKACCOUNTFEE = 1205;
constexpr UI16 DBMSG_RESPONSE_CHANGEBANKACCOUNT = 1207;
constexpr UI16 DBMSG_RESPONSE_SETBANKRATE = 1209;

// The account as the person record keeps it: balance, number (the bank's village and the number)
// and a value of the bank code's (20 bytes on the wire, inside the records below).
struct sBankAccountWire {
    SI64 siBalance;
    sIntPair clAccount;
    SI32 siValue;
};
static_assert(offsetof(sBankAccountWire, siValue) == 16);

// The two banks an operation touched: the second money and money of the account's bank, then the
// second bank's village, its second money and money.
struct sBankPairWire {
    cltMoney clFirstMoney2;
    cltMoney clFirstMoney;
    SI32 siSecondVillage;
    UI8 uiPad20[4];
    cltMoney clSecondMoney2;
    cltMoney clSecondMoney;
};
static_assert(sizeof(sBankPairWire) == 40 && offsetof(sBankPairWire, clSecondMoney2) == 24);

struct sDBResponse_SetBankAccount {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    UI8 uiPad12[4];
    sBankAccountWire clAccount;
};
VARDUN_WIRE_RECORD(sDBResponse_SetBankAccount, 40);
static_assert(offsetof(sDBResponse_SetBankAccount, clAccount) == 16);

struct sDBResponse_BankAccountMoney {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    UI8 uiPad12[4];
    sBankAccountWire clAccount;
    SI64 siMoney;
    SI32 siValue;
    UI8 uiPad52[4];
};
VARDUN_WIRE_RECORD(sDBResponse_BankAccountMoney, 56);
static_assert(offsetof(sDBResponse_BankAccountMoney, siMoney) == 40 && offsetof(sDBResponse_BankAccountMoney, siValue) == 48);

struct sDBResponse_BankAccountFee {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    UI8 uiPad12[4];
    sBankAccountWire clAccount;
    SI64 siMoney;
    sBankPairWire clBanks;
    SI32 siValue[4];
};
VARDUN_WIRE_RECORD(sDBResponse_BankAccountFee, 104);
static_assert(offsetof(sDBResponse_BankAccountFee, clBanks) == 48 && offsetof(sDBResponse_BankAccountFee, siValue) == 88);

struct sDBResponse_ChangeBankAccount {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    UI8 uiPad12[4];
    SI64 siBalance;
    sIntPair clAccount;
    SI32 siValue;
    UI8 uiPad36[4];
    SI64 siMoney;
    sBankPairWire clBanks;
    UI8 uiStockFlag;
    UI8 uiPad89[7];
    SI32 siValues[4];
};
VARDUN_WIRE_RECORD(sDBResponse_ChangeBankAccount, 112);
static_assert(offsetof(sDBResponse_ChangeBankAccount, clAccount) == 24 && offsetof(sDBResponse_ChangeBankAccount, siMoney) == 40 &&
              offsetof(sDBResponse_ChangeBankAccount, clBanks) == 48 && offsetof(sDBResponse_ChangeBankAccount, uiStockFlag) == 88 &&
              offsetof(sDBResponse_ChangeBankAccount, siValues) == 96);

struct sDBResponse_SetBankRate {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    UI8 uiPad12[4];
    SI32 siVillage;
    UI8 uiPad20[4];
    SI32 siRate[6];
};
VARDUN_WIRE_RECORD(sDBResponse_SetBankRate, 48);
static_assert(offsetof(sDBResponse_SetBankRate, siVillage) == 16 && offsetof(sDBResponse_SetBankRate, siRate) == 24);

// 1306: a person's stocks asked again.
struct sDBRequest_GetPersonStockInfo {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siPersonID;

    sDBRequest_GetPersonStockInfo(UI16 charId, SI32 personId) {
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = DBMSG_REQUEST_GETPERSONSTOCKINFO;
        usCharID = charId;
        siPersonID = personId;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_GetPersonStockInfo, 12);
