#pragma once
// The bodies the game server reads and writes for the person, chat and character-action requests:
// whispers, head messages, warps, refusal flags, the chat line and its answers, orders, hits and
// shots, revivals, poses, settings and player lists, with their database requests.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "common/protocol/DbMsg5000Startup.h"
#include "common/records/BasicRecords.h"
#include "common/records/TupleRecords.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"
#include "platform/SystemTime.h"
#include "common/protocol/SharedTypes.h"

// ---- block 100 ----
constexpr UI16 GAMEMSG_REQUEST_HIT = 267;
constexpr UI16 GAMEMSG_REQUEST_BULLET = 269;
constexpr UI16 GAMEMSG_REQUEST_PERSONHOMEPAGE = 260;
constexpr UI16 GAMEMSG_REQUEST_ADDCOUNT = 7610;
constexpr UI16 GAMEMSG_REQUEST_HEADMARK_INFO = 8178;

constexpr SI32 kChatLineMax = 255;     // the characters of a chat line used
constexpr SI32 kDeliveredTextMax = 100;  // a chat record's text
constexpr SI32 kHeadMsgMax = 127;

// 119: a whisper to a char unique and a name.
struct sWhisperBody {
    UI16 uiCharUnique;
    char szName[20];
    char szText[256];
};
VARDUN_WIRE_RECORD(sWhisperBody, 278);
static_assert(offsetof(sWhisperBody, szName) == 2 && offsetof(sWhisperBody, szText) == 22);

// 124: the person a whisper window opens to, and the text it opens with.
struct sOpenWhisperAnswer {
    UI8 uiGameMaster;
    UI8 uiPad1;
    SI16 siCharId;
    SI32 siLevel;
    char szName[20];
    char szAccountID[20];
    char szText[256];
    UI8 uiEnd;
    UI8 uiPad305[3];
};
VARDUN_WIRE_RECORD(sOpenWhisperAnswer, 308);
static_assert(offsetof(sOpenWhisperAnswer, szName) == 8 && offsetof(sOpenWhisperAnswer, szAccountID) == 28 &&
              offsetof(sOpenWhisperAnswer, szText) == 48 && offsetof(sOpenWhisperAnswer, uiEnd) == 304);

// 126: the call to a whisper partner.
struct sWhisperCallAnswer {
    UI16 uiCaller;
    UI8 uiPad2[6];
    char szName[20];
    UI8 uiFlag;
    UI8 uiPad29[3];
};
VARDUN_WIRE_RECORD(sWhisperCallAnswer, 32);
static_assert(offsetof(sWhisperCallAnswer, szName) == 8 && offsetof(sWhisperCallAnswer, uiFlag) == 28);

// 122: a character's head message; the body is the length (with its zero) + 5 bytes.
struct sHeadMsgAnswer {
    UI16 uiCharUnique;
    SI16 siLength;
    char szText[kHeadMsgMax + 1];
    UI8 uiPad[4];
};
VARDUN_WIRE_RECORD(sHeadMsgAnswer, 136);

// 5021: the return home with a warp ticket.
constexpr UI16 DBMSG_REQUEST_WARPVILLAGE = 5021;
struct sDBRequest_WarpVillage {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI16 siSlot;
    SI16 siItemUnique;
    SI16 siCount;
    SI16 siVillage;
};
VARDUN_WIRE_RECORD(sDBRequest_WarpVillage, 20);
static_assert(offsetof(sDBRequest_WarpVillage, siSlot) == 12 && offsetof(sDBRequest_WarpVillage, siVillage) == 18);

// 135: the masters of a skill.
struct sSkillMasterAnswerHead {
    SI16 siSkill;
    SI16 siCount;
};

// ---- the chat line ----
// 5801 and 5805: a party invitation by name.
struct sPartyInviteAnswer {
    char szName[20];
    SI32 siPersonID;
    SI32 siPartyIndex;  // the join invitation only
};
VARDUN_WIRE_RECORD(sPartyInviteAnswer, 28);
constexpr UI32 kPartyInviteBody = 24;

// 5712: a megaphone line the database takes the item for.
constexpr UI16 DBMSG_REQUEST_MEGAPHONE = 5712;
struct sDBRequest_Megaphone {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI16 siSlot;
    UI8 uiPad14[2];
    cltItem clItem;
    UI8 uiBig;  // 1 for the big megaphone
    char szText[kChatLineMax + 1];
    UI8 uiPad357[3];
};
VARDUN_WIRE_RECORD(sDBRequest_Megaphone, 360);
static_assert(offsetof(sDBRequest_Megaphone, clItem) == 16 && offsetof(sDBRequest_Megaphone, uiBig) == 100 &&
              offsetof(sDBRequest_Megaphone, szText) == 101);

// ---- character actions ----
// 269: a shot.
struct sBulletBody {
    SI32 siShooter;
    SI16 siBulletKind;
    UI8 uiPad6[2];
    SI32 siMagicKind;
    SI16 siPower;
    UI8 uiPad14[2];
    SI32 siStartX, siStartY;
    SI32 siSecondX, siSecondY;
    sDamageInfo clTarget;
    SI32 siThirdX, siThirdY;
};
VARDUN_WIRE_RECORD(sBulletBody, 64);
static_assert(offsetof(sBulletBody, siMagicKind) == 8 && offsetof(sBulletBody, siPower) == 12 &&
              offsetof(sBulletBody, siStartX) == 16 && offsetof(sBulletBody, clTarget) == 32 &&
              offsetof(sBulletBody, siThirdX) == 56);

// ---- settings and lists ----
constexpr UI16 DBMSG_REQUEST_SETCOUNTRY = 97;
constexpr UI16 DBMSG_REQUEST_SETSHOWCOUNTRY = 99;
constexpr UI16 DBMSG_REQUEST_SETSHOWHOMEPAGE = 101;
constexpr UI16 DBMSG_REQUEST_HEADMARKSET = 9080;

// 97, 99 and 101: a person's value.
struct sDBRequest_PersonSetting {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI32 siValue;  // the code, or the flag in its first byte

    sDBRequest_PersonSetting(UI16 type, SI32 personId, SI32 value)
        : clHead(type, sizeof *this), siPersonID(personId), siValue(value) {}
};
VARDUN_WIRE_RECORD(sDBRequest_PersonSetting, 16);

// 127: attendance (kind 1) or its reward (kind 3).
struct sDBRequest_Attend {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI16 siCharId;
    UI16 uiYear;
    UI8 uiMonth;
    UI8 uiDay;
    UI8 uiKind;
    UI8 uiPad;
};
VARDUN_WIRE_RECORD(sDBRequest_Attend, 20);
static_assert(offsetof(sDBRequest_Attend, siCharId) == 12 && offsetof(sDBRequest_Attend, uiYear) == 14 &&
              offsetof(sDBRequest_Attend, uiKind) == 18);

// 9078: the head mark of a person.
struct sDBRequest_HeadMarkGet {
    sDBRequest_Head clHead;
    SI32 siPersonID;
};
VARDUN_WIRE_RECORD(sDBRequest_HeadMarkGet, 12);

// 9080: a head mark set at a time.
struct sDBRequest_HeadMarkSet {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI32 siKind;
    platform::SYSTEMTIME clTime;
};
VARDUN_WIRE_RECORD(sDBRequest_HeadMarkSet, 32);

// 56: a person's home-page key, by person id or by name.
struct sDBRequest_HomePageKeyByName {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI32 siAskedPersonID;
    char szName[20];
};
VARDUN_WIRE_RECORD(sDBRequest_HomePageKeyByName, 36);
static_assert(offsetof(sDBRequest_HomePageKeyByName, siAskedPersonID) == 12 &&
              offsetof(sDBRequest_HomePageKeyByName, szName) == 16);

// 7613: one newcomer.
struct sLowLevelEntry {
    SI32 siPersonID;
    char szName[20];
    SI16 siLevel;
    char szAccountID[20];
    UI8 uiPad[2];
};
VARDUN_WIRE_RECORD(sLowLevelEntry, 48);
static_assert(offsetof(sLowLevelEntry, siLevel) == 24 && offsetof(sLowLevelEntry, szAccountID) == 26);

// 8148: a village invitation.
struct sVillageInviteAnswer {
    char szName[20];
    SI32 siVillage;
};
VARDUN_WIRE_RECORD(sVillageInviteAnswer, 24);
