#pragma once
// Database-manager answers of the game masters' and the master server's queries (block 5000): a
// person's data and account, a block, items given to many persons, a person's inventory; the game
// messages to the game master, the answers 13001 and 13003 to the master server, and the system
// post's text request.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/protocol/DbMsg5000Startup.h"
#include "common/records/RecordBase.h"
#include "common/records/SummonInfo.h"
#include "common/records/cltItem.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 DBMSG_RESPONSE_GMANSWER = 5006;
constexpr UI16 DBMSG_RESPONSE_USERINFO = 5010;
constexpr UI16 DBMSG_RESPONSE_ACCOUNTINFO = 5012;
constexpr UI16 DBMSG_RESPONSE_GMBLOCKUSER = 5014;
constexpr UI16 DBMSG_RESPONSE_GIVEITEMTOMANY = 5024;
constexpr UI16 DBMSG_RESPONSE_GMLOG = 5026;
constexpr UI16 DBMSG_RESPONSE_GM_5032 = 5032;
constexpr UI16 DBMSG_RESPONSE_GM_5034 = 5034;
constexpr UI16 DBMSG_RESPONSE_USERITEMS = 5036;
constexpr UI16 MASTERMSG_RESPONSE_ACCOUNTINFO = 13001;
constexpr UI16 MASTERMSG_RESPONSE_USERINFO = 13003;

constexpr SI32 kGMPersonItems = 80;
constexpr SI32 kMasterItems = 110;
constexpr SI32 kGiveItemToManyMax = 1000;

// 5022: a warp to a village paid with an item: the slot's item after the use, the map left and
// the village to go to.
constexpr UI16 DBMSG_RESPONSE_WARPTOVILLAGE = 5022;
struct sDBResponse_WarpToVillage {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siResult;
    UI16 usCharID;
    UI8 uiPad14[2];
    SI32 siPersonID;
    SI16 siSlot;
    UI8 uiPad22[2];
    cltItem clItem;
    SI16 siFromMap;
    SI16 siVillage;
};
VARDUN_WIRE_RECORD(sDBResponse_WarpToVillage, 112);
static_assert(offsetof(sDBResponse_WarpToVillage, usCharID) == 12 && offsetof(sDBResponse_WarpToVillage, siSlot) == 20 &&
              offsetof(sDBResponse_WarpToVillage, clItem) == 24 && offsetof(sDBResponse_WarpToVillage, siFromMap) == 108 &&
              offsetof(sDBResponse_WarpToVillage, siVillage) == 110);

// 5010: a person's data (the master flag at 11400 sends it to the master server).
struct sDBResponse_UserInfo {
    sDBRequest_Head clHead;
    SI32 siResult;
    char szName[20];
    UI8 uiPad32[10];
    char szAccount[20];
    UI8 uiPad62[10];
    SI64 siMoney;
    UI8 uiOnlineAtSave;
    UI8 uiPad81[3];
    SI32 siPersonID;
    SI16 siValue88;
    UI8 uiPad90[6];
    SI32 siValue96;
    SI32 siValue100;
    SI16 siMapIndex, siX, siY;
    UI8 uiValue110;
    char szText111[20];
    char szText131[20];
    UI8 uiPad151;
    UI8 uiItems[6720];  // from 152: the items the master message reads 16-bit fields of, 84 apart
    SI64 siMoney2;
    cltSummonInfo clSummon;
    SI32 siValue11072;
    UI8 uiValue11076, uiValue11077;
    char szText11078[200];
    char szText11278[24];
    char szText11302[24];
    char szRecommender[20];
    char szFather[20];
    SI16 siValue11366;
    char szMakeDate[24];
    SI32 siValue11392;
    SI32 siValue11396;
    UI8 uiMasterFlag;
    UI8 uiPad11401[3];
};
VARDUN_WIRE_RECORD(sDBResponse_UserInfo, 11408);
static_assert(offsetof(sDBResponse_UserInfo, szAccount) == 42 && offsetof(sDBResponse_UserInfo, siMoney) == 72 &&
              offsetof(sDBResponse_UserInfo, siPersonID) == 84 && offsetof(sDBResponse_UserInfo, siMapIndex) == 104 &&
              offsetof(sDBResponse_UserInfo, szText111) == 111 && offsetof(sDBResponse_UserInfo, uiItems) == 152 &&
              offsetof(sDBResponse_UserInfo, siMoney2) == 6872 && offsetof(sDBResponse_UserInfo, clSummon) == 6880 &&
              offsetof(sDBResponse_UserInfo, szText11078) == 11078 && offsetof(sDBResponse_UserInfo, szRecommender) == 11326 &&
              offsetof(sDBResponse_UserInfo, siValue11366) == 11366 && offsetof(sDBResponse_UserInfo, szMakeDate) == 11368 &&
              offsetof(sDBResponse_UserInfo, siValue11392) == 11392 && offsetof(sDBResponse_UserInfo, uiMasterFlag) == 11400);

// 103: a person's data to the game master.
struct sMsgUserInfo {
    char szName[30];
    char szAccount[30];
    UI8 uiOnline;
    UI8 uiPad61[3];
    SI64 siMoney;
    SI64 siMoney2;
    SI32 siValue80, siValue84;
    cltSummonInfo clSummon;
    SI32 siValue4280;
    UI8 uiValue4284, uiValue4285;
    char szText4286[200];
    UI8 uiPad4486[2];
    SI32 siPersonID;
    SI16 siCharUnique;
    SI16 siValue4494;
    SI32 siValue4496, siValue4500;
    SI16 siMapIndex, siX, siY;
    UI8 uiValue4510;
    char szText4511[20];
    char szText4531[20];
    char szText4551[24];
    char szText4575[24];
    char szRecommender[20];
    char szFather[20];
    UI8 uiPad4639;
    SI16 siValue4640;
    char szMakeDate[24];
    UI8 uiPad4666[6];
};
VARDUN_WIRE_RECORD(sMsgUserInfo, 4672);
static_assert(offsetof(sMsgUserInfo, siMoney) == 64 && offsetof(sMsgUserInfo, clSummon) == 88 &&
              offsetof(sMsgUserInfo, szText4286) == 4286 && offsetof(sMsgUserInfo, siPersonID) == 4488 &&
              offsetof(sMsgUserInfo, siMapIndex) == 4504 && offsetof(sMsgUserInfo, szText4511) == 4511 &&
              offsetof(sMsgUserInfo, szRecommender) == 4599 && offsetof(sMsgUserInfo, szFather) == 4619 &&
              offsetof(sMsgUserInfo, siValue4640) == 4640 && offsetof(sMsgUserInfo, szMakeDate) == 4642);

// 13003: a person's data to the master server; its fields sit unaligned after the header, so it is
// built as bytes at these offsets of the whole message.
namespace msg13003 {
constexpr UI32 kSize = 875;
constexpr UI32 kAsker = 5, kName = 9, kAccount = 39, kOnline = 69, kMoney = 70, kMoney2 = 78, kValues = 86;
constexpr UI32 kByteValues = 98, kText = 100, kPersonID = 300, kValue304 = 304, kValues306 = 306, kMap = 314;
constexpr UI32 kValue320 = 320, kTexts321 = 321, kRecommender = 369, kFather = 389, kValue409 = 409;
constexpr UI32 kMakeDate = 411, kItemFirst = 435, kItemSecond = 655;
}  // namespace msg13003

// 5012: an account's data.
struct sDBResponse_AccountInfo {
    sDBRequest_Head clHead;
    SI32 siResult;
    char szText[32];
    char szTexts[3][20];
    UI8 uiMasterFlag;
    UI8 uiPad105[3];
};
VARDUN_WIRE_RECORD(sDBResponse_AccountInfo, 108);
static_assert(offsetof(sDBResponse_AccountInfo, szTexts) == 44 && offsetof(sDBResponse_AccountInfo, uiMasterFlag) == 104);

// 105 to the game master.
struct sMsgAccountInfo {
    char szText[32];
    char szTexts[3][20];
};
VARDUN_WIRE_RECORD(sMsgAccountInfo, 92);

// 13001 to the master server (121 bytes with its header), built as bytes: the asker, a 20-byte
// text, the server's 32-byte text and the three texts.
namespace msg13001 {
constexpr UI32 kSize = 121;
constexpr UI32 kAsker = 5, kText = 9, kServerText = 29, kTexts = 61;
}  // namespace msg13001

// 5014: a game master's block of a person (kinds 0..4).
struct sDBResponse_GMBlockUser {
    sDBRequest_Head clHead;
    UI8 uiPad8[4];
    SI32 siFlag;
    UI8 uiKind;
    UI8 uiPad17[23];
    SI32 siPersonID;
    UI8 uiPad44[20];
    char szText[64];
};
VARDUN_WIRE_RECORD(sDBResponse_GMBlockUser, 128);
static_assert(offsetof(sDBResponse_GMBlockUser, uiKind) == 16 && offsetof(sDBResponse_GMBlockUser, siPersonID) == 40 &&
              offsetof(sDBResponse_GMBlockUser, szText) == 64);

// 5024: an item and a text posted to many persons.
struct sDBResponse_GiveItemToMany {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    cltItem clItem;
    char szText[128];
    UI16 uiCount;
    UI8 uiPad222[2];
    SI32 siPersonID[kGiveItemToManyMax];
};
VARDUN_WIRE_RECORD(sDBResponse_GiveItemToMany, 4224);
static_assert(offsetof(sDBResponse_GiveItemToMany, szText) == 92 && offsetof(sDBResponse_GiveItemToMany, uiCount) == 220 &&
              offsetof(sDBResponse_GiveItemToMany, siPersonID) == 224);

// 5026: a game-log answer.
struct sDBResponse_GMLog {
    sDBRequest_Head clHead;
    UI8 uiPad8[8];
    SI32 siValue;
    UI8 uiPad20[4];
    char szText[64];
};
VARDUN_WIRE_RECORD(sDBResponse_GMLog, 88);

// 5036: a person's inventory for the game master; 178 carries the person id and the 80 items.
struct sDBResponse_UserItems {
    sDBRequest_Head clHead;
    SI32 siResult;
    UI8 uiPad12[4];
    SI32 siPersonID;
    cltItem clItem[kGMPersonItems];
};
VARDUN_WIRE_RECORD(sDBResponse_UserItems, 6740);
struct sMsgUserItems {
    SI32 siPersonID;
    cltItem clItem[kGMPersonItems];
};
VARDUN_WIRE_RECORD(sMsgUserItems, 6724);

