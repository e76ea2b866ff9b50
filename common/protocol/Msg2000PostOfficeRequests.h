/*
 * Fixes the numbers and byte layouts of the post office requests. With one-byte packing the
 * compiler inserts no gaps, so the gaps are declared as pad fields, and the asserts stop the build
 * when a checked offset or size moves. The group forms put a table of names where the single forms
 * hold one name, and keep the same fields behind it.
 */
#pragma once
// Block 2000 as the client sends it: the post office's requests. Little-endian, packed.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "common/records/DateMoney.h"
#include "common/records/cltItem.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 GAMEMSG_REQUEST_POSTOFFICE_SENDITEM = 2000;
constexpr UI16 GAMEMSG_REQUEST_POSTOFFICE_SENDMONEY = 2002;
constexpr UI16 GAMEMSG_REQUEST_POSTOFFICE_RECVLIST = 2006;
constexpr UI16 GAMEMSG_REQUEST_POSTOFFICE_GETITEM = 2012;
constexpr UI16 GAMEMSG_REQUEST_POSTOFFICE_GETMONEY = 2014;
constexpr UI16 GAMEMSG_REQUEST_POSTOFFICE_GETMSG = 2016;
constexpr UI16 GAMEMSG_REQUEST_POSTOFFICE_SETFEE = 2018;
constexpr UI16 GAMEMSG_REQUEST_POSTOFFICE_RECORDLIST = 2019;
constexpr UI16 GAMEMSG_REQUEST_POSTOFFICE_GROUPITEM = 2021;
constexpr UI16 GAMEMSG_REQUEST_POSTOFFICE_GROUPMSG = 2023;
constexpr UI16 GAMEMSG_REQUEST_POSTOFFICE_GROUPLIST = 2024;
constexpr UI16 GAMEMSG_REQUEST_POSTOFFICE_GROUPMEMBER = 2026;

constexpr SI32 kPostNameSize = 20;
constexpr SI32 kPostTextSize = 128;
constexpr SI32 kPostGroupNames = 100;

#pragma pack(push, 1)
// Without uiPad0, siUnique would start at 22 instead of 24.
struct sPostSendItem {
    char szName[kPostNameSize];
    SI16 siPos;
    UI8 uiPad0[2];
    SI32 siUnique;
    SI16 siCount;
    UI8 uiPad1[2];
};
static_assert(sizeof(sPostSendItem) == 32 && offsetof(sPostSendItem, siUnique) == 24 &&
              offsetof(sPostSendItem, siCount) == 28);

struct sPostSendMoney {
    char szName[kPostNameSize];
    UI8 uiPad[4];
    SI64 siMoney;
};
static_assert(sizeof(sPostSendMoney) == 32 && offsetof(sPostSendMoney, siMoney) == 24);

struct sPostSendMsg {
    char szName[kPostNameSize];
    char szText[kPostTextSize];
    SI16 siValue;
};
static_assert(sizeof(sPostSendMsg) == 150 && offsetof(sPostSendMsg, siValue) == 148);

// siMsgFee at 48 leaves 24 bytes for each cltFee, so resizing that record breaks the assert below.
struct sPostFeeInfo {
    cltFee clMoneyFee;
    cltFee clItemFee;
    SI64 siMsgFee;
    UI8 uiPad[8];
};
static_assert(sizeof(sPostFeeInfo) == 64 && offsetof(sPostFeeInfo, siMsgFee) == 48);

struct sPostGetItem {
    SI32 siId;
    cltItem clItem;
};
static_assert(sizeof(sPostGetItem) == 88 && offsetof(sPostGetItem, clItem) == 4);

// The names take 100 * 20 = 2000 bytes; the fields behind them lie as in sPostSendItem, 1980 bytes
// later: siUnique moves from 24 to 2004.
struct sPostGroupItem {
    char szNames[kPostGroupNames][kPostNameSize];
    SI16 siPos;
    UI8 uiPad0[2];
    SI32 siUnique;
    SI16 siCount;
    UI8 uiPad1[2];
};
static_assert(sizeof(sPostGroupItem) == 2012 && offsetof(sPostGroupItem, siUnique) == 2004 &&
              offsetof(sPostGroupItem, siCount) == 2008);

struct sPostGroupMsg {
    char szNames[kPostGroupNames][kPostNameSize];
    char szText[kPostTextSize];
    SI16 siValue;
};
static_assert(sizeof(sPostGroupMsg) == 2130 && offsetof(sPostGroupMsg, siValue) == 2128);
#pragma pack(pop)
// Copying a record as raw bytes is defined only for trivially copyable types.
static_assert(std::is_trivially_copyable_v<sPostGroupMsg>);
