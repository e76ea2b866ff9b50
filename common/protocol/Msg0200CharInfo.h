#pragma once
// Block 200: the look-ups a client makes of its own character and of others (abilities, profile
// texts, names, play times, the personal-information page, life and mana, option bytes, a sign to
// those around), and the database requests behind the profile text and the two name caches. Sizes
// and offsets are part of the formats.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/protocol/DbMsg5000Startup.h"
#include "common/records/PersonBasicInfo.h"
#include "common/records/RecordBase.h"
#include "common/protocol/SharedTypes.h"

// Requests; the client's names where it has them.
constexpr UI16 GAMEMSG_REQUEST_COUNTPERSONS = 238;
constexpr UI16 GAMEMSG_RESPONSE_COUNTPERSONS = 239;
constexpr UI16 GAMEMSG_RESPONSE_GREETING = 235;         // the client's name: its profile-text answer
constexpr UI16 GAMEMSG_RESPONSE_EMPTYDLG_RESULT = 288;  // the three option bytes
constexpr UI16 GAMEMSG_REQUEST_CHARLIFE = 275;
constexpr UI16 GAMEMSG_REQUEST_OPTIONBYTES = 287;
constexpr UI16 GAMEMSG_REQUEST_NOTICECHECK = 1110;
constexpr UI16 DBMSG_REQUEST_SETPERSONTEXT = 83;
constexpr UI16 DBMSG_REQUEST_PERSONNAME = 91;
constexpr UI16 DBMSG_REQUEST_PERSONNAMEINFO = 9115;

// 215: a character's ability record (the person's 64-byte parameter block).
struct sMsgCharAbility {
    SI16 siCharId;
    UI8 uiUnused[6];
    cltPIPInfo clIP;
};
VARDUN_WIRE_RECORD(sMsgCharAbility, 72);
static_assert(offsetof(sMsgCharAbility, clIP) == 8);

// 235: a person's profile text with the request's mode.
struct sMsgPersonText {
    SI16 siMode;
    char szName[20];
    char szText[128];
};
VARDUN_WIRE_RECORD(sMsgPersonText, 150);
static_assert(offsetof(sMsgPersonText, szText) == 22);

// 239: the persons of a group value.
struct sMsgCountPersons {
    SI32 siGroup;
    SI32 siCount;
};
VARDUN_WIRE_RECORD(sMsgCountPersons, 8);

// 244, 298: a character's name by its char unique; 7311 by person id.
struct sMsgKeyName {
    SI32 siKey;
    char szName[20];
};
VARDUN_WIRE_RECORD(sMsgKeyName, 24);

// 266: the sender's two play times, seconds.
struct sMsgPlayTimes {
    SI32 siTotal;
    SI32 siSecond;
};
VARDUN_WIRE_RECORD(sMsgPlayTimes, 8);

// 274: a person's personal-information page.
struct sPersonalInfo {
    UI8 uiUnused[2];
    char szAccountID[20];
    sPersonIdName clPerson;
    sPersonIdName clTeacher;
    SI16 siLevel;
    SI16 siFameLevel;
    SI32 siCountryCode;
    UI8 uiShowCountry;
    UI8 uiPad81;
    SI16 siRankValue;
    SI32 siTeacherCount;
    SI64 siTeacherTotal;
    char szText[128];
    SI32 siCounter1;
    SI32 siCounter2;
    char szInfoName[20];
    SI32 siInfoValue;
    char szGuildName[13];
    UI8 uiPad269[3];
    SI32 siHomeVillage;
    UI8 uiPad276[4];
};
VARDUN_WIRE_RECORD(sPersonalInfo, 280);
static_assert(offsetof(sPersonalInfo, clPerson) == 24 && offsetof(sPersonalInfo, siLevel) == 72 &&
              offsetof(sPersonalInfo, siCountryCode) == 76 && offsetof(sPersonalInfo, siRankValue) == 82 &&
              offsetof(sPersonalInfo, siTeacherCount) == 84 && offsetof(sPersonalInfo, siTeacherTotal) == 88 &&
              offsetof(sPersonalInfo, szText) == 96 && offsetof(sPersonalInfo, siCounter1) == 224 &&
              offsetof(sPersonalInfo, szInfoName) == 232 && offsetof(sPersonalInfo, siInfoValue) == 252 &&
              offsetof(sPersonalInfo, szGuildName) == 256 && offsetof(sPersonalInfo, siHomeVillage) == 272);

// 276: a character's life and mana.
struct sMsgCharLife {
    SI16 siCharId;
    UI8 uiUnused[2];
    SI32 siLife;
    SI32 siMana;
    UI8 uiReserved[4];
};
VARDUN_WIRE_RECORD(sMsgCharLife, 16);

// 7309: a person's cached value and name.
struct sMsgPersonNameInfo {
    SI32 siPersonID;
    char szName[20];
    SI16 siValue;
    UI8 uiUnused[2];
};
VARDUN_WIRE_RECORD(sMsgPersonNameInfo, 28);

// 7619: a sign with the sender's char unique.
struct sMsgCharSign {
    SI16 siSign;
    SI16 siCharUnique;
};
VARDUN_WIRE_RECORD(sMsgCharSign, 4);

// Database requests: the profile text to store (83) and the two names the caches miss (91, 9115).
struct sDBRequest_SetPersonText {
    sDBRequest_Head clHead;
    SI32 siRequester;
    SI32 siPersonID;
    char szText[128];
};
VARDUN_WIRE_RECORD(sDBRequest_SetPersonText, 144);
struct sDBRequest_PersonName {
    sDBRequest_Head clHead;
    SI32 siRequester;
    SI32 siPersonID;
};
VARDUN_WIRE_RECORD(sDBRequest_PersonName, 16);
struct sDBRequest_PersonNameInfo {
    sDBRequest_Head clHead;
    SI32 siRequester;
    SI32 siPersonID;
    SI32 siPersonID2;
};
VARDUN_WIRE_RECORD(sDBRequest_PersonNameInfo, 20);
