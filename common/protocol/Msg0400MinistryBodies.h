#pragma once
// Block 400: the ministries' answers (a request's answer carries its type plus one). Every
// information answer starts with the 300-byte minister record.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/records/RecordBase.h"

constexpr UI16 GAMEMSG_RESPONSE_GETBYUNGZOINFO = 401;
constexpr UI16 GAMEMSG_RESPONSE_GETGONGZOINFO = 403;
constexpr UI16 GAMEMSG_RESPONSE_GETHYUNGZOINFO = 405;
constexpr UI16 GAMEMSG_RESPONSE_GETHOZOINFO = 407;
constexpr UI16 GAMEMSG_RESPONSE_GETIZOINFO = 409;
constexpr UI16 GAMEMSG_RESPONSE_GETYEZOINFO = 411;
constexpr UI16 GAMEMSG_RESPONSE_GETVARDUNINFO = 413;
constexpr UI16 GAMEMSG_REQUEST_GETHOZOINFO = 406;
constexpr UI16 GAMEMSG_REQUEST_GETYEZOINFO = 410;
constexpr UI16 GAMEMSG_REQUEST_SETHOZOINFO = 419;
constexpr UI16 GAMEMSG_REQUEST_SETYEZOINFO = 421;
constexpr UI16 GAMEMSG_REQUEST_HOZO_LIST1 = 425;
constexpr UI16 GAMEMSG_RESPONSE_HOZO_LIST1 = 426;
constexpr UI16 GAMEMSG_REQUEST_HOZO_LIST2 = 427;
constexpr UI16 GAMEMSG_RESPONSE_HOZO_LIST2 = 428;
constexpr UI16 GAMEMSG_REQUEST_HOZO_SET1 = 429;
constexpr UI16 GAMEMSG_RESPONSE_HOZO_SET1 = 430;
constexpr UI16 GAMEMSG_REQUEST_HOZO_SET2 = 431;
constexpr UI16 GAMEMSG_RESPONSE_HOZO_SET2 = 432;
constexpr UI16 GAMEMSG_RESPONSE_HOZO_SET3 = 434;
constexpr UI16 GAMEMSG_REQUEST_HOZO_SETBANKRUPTCY = 443;
constexpr UI16 GAMEMSG_REQUEST_HYUNGZO_LIST1 = 435;
constexpr UI16 GAMEMSG_RESPONSE_HYUNGZO_LIST1 = 436;
constexpr UI16 GAMEMSG_RESPONSE_HYUNGZO_SET1 = 438;
constexpr UI16 GAMEMSG_REQUEST_HYUNGZO_LIST2 = 439;
constexpr UI16 GAMEMSG_RESPONSE_HYUNGZO_LIST2 = 440;
constexpr UI16 GAMEMSG_RESPONSE_HYUNGZO_SET2 = 442;
constexpr UI16 GAMEMSG_RESPONSE_VARDUN_POLICY = 446;

constexpr UI32 kMinisterRecordSize = 300;
// The bodies' sizes: the minister record and each ministry's own fields.
constexpr UI32 kByungzoInfoBody = 320;
constexpr UI32 kGongzoInfoBody = 376;
constexpr UI32 kHyungzoInfoBody = 4308;
constexpr UI32 kHozoInfoBody = 360;
constexpr UI32 kIzoInfoBody = 360;
constexpr UI32 kYezoInfoBody = 320;
constexpr UI32 kVardunInfoBody = 320;
// 434: the result and a value that is 4 bytes on the wire.
constexpr UI32 kHozoSet3Body = 8;
constexpr UI32 kHozoListBody = 4 + 3200;
constexpr UI32 kHyungzoList1Body = 4 + 420;
constexpr UI32 kHyungzoList2Body = 4 + 3360;
constexpr UI32 kVardunPolicyBody = 5;

// The minister record: the minister, the character name shown in the title and the greeting.
constexpr UI32 kMinisterCharName = 24;
constexpr UI32 kMinisterGreeting = 44;
constexpr UI32 kMinisterGreetingSize = 256;
// The day counts of game dates: 403 one at 300, 407 two at 312 and 328.
constexpr UI32 kGongzoDate = 300;
constexpr UI32 kHozoDate1 = 312;
constexpr UI32 kHozoDate2 = 328;
// 401: the mode that picks the check box.
constexpr UI32 kByungzoMode = 300;

// ---- The information records the server keeps and sends (the bodies of 401 to 413) ----
// The minister of a ministry: the person, the character name shown in the title, the greeting.
struct sMinisterHead {
    SI32 siPersonID;
    char szPersonName[20];
    char szCharName[20];
    char szGreeting[256];
};
VARDUN_WIRE_RECORD(sMinisterHead, kMinisterRecordSize);
static_assert(offsetof(sMinisterHead, szCharName) == kMinisterCharName &&
              offsetof(sMinisterHead, szGreeting) == kMinisterGreeting);

// 401: the defence ministry.
struct sByungzoInfo {
    sMinisterHead clHead;
    SI32 siRate;     // 40, 50 or 60
    SI32 siValue;
    SI32 siWarDate;  // minutes of the game calendar, 0 or less: none
    UI16 uiSetCount;
    UI8 uiReserved314[2];
    SI32 siWarStrength;
};
VARDUN_WIRE_RECORD(sByungzoInfo, kByungzoInfoBody);
static_assert(offsetof(sByungzoInfo, siRate) == kByungzoMode && offsetof(sByungzoInfo, uiSetCount) == 312 &&
              offsetof(sByungzoInfo, siWarStrength) == 316);

// 403: the works ministry; values[1..13] are the making-experience rates of the classes.
constexpr SI32 GONGZO_RATE_CLASSES = 14;
struct sGongzoInfo {
    sMinisterHead clHead;
    SI32 siLastChangeDay;
    SI16 siWeaponPool;
    SI16 siArmourPool;
    UI8 uiReserved308[4];
    SI16 siRate[GONGZO_RATE_CLASSES];
    SI16 siShare[GONGZO_RATE_CLASSES];
    SI64 siValue;
};
VARDUN_WIRE_RECORD(sGongzoInfo, kGongzoInfoBody);
static_assert(offsetof(sGongzoInfo, siLastChangeDay) == kGongzoDate && offsetof(sGongzoInfo, siRate) == 312 &&
              offsetof(sGongzoInfo, siShare) == 340 && offsetof(sGongzoInfo, siValue) == 368);

// 405: the justice ministry: the four questioning values and the last 50 prison terms.
struct sHyungzoPrisonRecord {
    SI32 siDay;
    SI32 siSeconds;
    char szName[20];
    char szReason[50];
    UI8 uiReserved78[2];
};
VARDUN_WIRE_RECORD(sHyungzoPrisonRecord, 80);
static_assert(offsetof(sHyungzoPrisonRecord, szName) == 8 && offsetof(sHyungzoPrisonRecord, szReason) == 28);
constexpr SI32 HYUNGZO_PRISON_RECORDS = 50;
struct sHyungzoInfo {
    sMinisterHead clHead;
    UI16 uiStealLimit;      // 3..10: the claims a hunter may break before he is punished
    UI16 uiAutoHuntSeconds; // 20..300: the time an accused player has to answer
    UI16 uiPrisonMinutes;   // 5..60
    UI16 uiPenaltyFactor;   // 20, 40, 60, 80 or 100
    sHyungzoPrisonRecord clPrison[HYUNGZO_PRISON_RECORDS];
};
VARDUN_WIRE_RECORD(sHyungzoInfo, kHyungzoInfoBody);
static_assert(offsetof(sHyungzoInfo, uiPenaltyFactor) == 306 && offsetof(sHyungzoInfo, clPrison) == 308);

// 407: the household ministry.
struct sHozoInfo {
    sMinisterHead clHead;
    SI32 siResidentLimit;  // 100..150 residents a village admits
    SI32 siShopLimit;      // 0..40 personal shops a village allows
    SI32 siAmount;
    SI32 siDay;
    UI8 uiReserved316[4];
    SI64 siPrize2;
    SI32 siLastChangeDay;
    UI8 uiReserved332[4];
    SI64 siPrize;
    SI32 siNewCharRate;
    UI16 uiBankruptcy;
    UI8 uiReserved350[2];
    SI32 siBankruptcyDay;
    SI16 siTutorialDividend;
    UI8 uiReserved358[2];
};
VARDUN_WIRE_RECORD(sHozoInfo, kHozoInfoBody);
static_assert(offsetof(sHozoInfo, siShopLimit) == 304 && offsetof(sHozoInfo, siPrize2) == 320 &&
              offsetof(sHozoInfo, siLastChangeDay) == kHozoDate2 && offsetof(sHozoInfo, siPrize) == 336 &&
              offsetof(sHozoInfo, uiBankruptcy) == 348 && offsetof(sHozoInfo, siTutorialDividend) == 356);

// 409: the finance ministry: the NPC price rate, the world-trade tax and the market's price drop.
struct sIzoInfo {
    sMinisterHead clHead;
    SI32 siLastChangeDay;
    SI32 siAmount;
    SI32 siPriceRate;  // 50..75
    SI64 siAmount2;
    SI32 siDay;
    UI8 uiReserved324[12];
    UI8 uiTaxSwitch;
    UI8 uiReserved337[3];
    SI32 siTaxRange;      // 100..150
    SI32 siTaxRate;       // 5..50 per cent
    SI32 siPriceDropRate; // 1..15 per cent
    SI16 siSecondRate;    // 1..10
    UI8 uiReserved354[6];
};
VARDUN_WIRE_RECORD(sIzoInfo, kIzoInfoBody);
static_assert(offsetof(sIzoInfo, siPriceRate) == 308 && offsetof(sIzoInfo, siAmount2) == 312 && offsetof(sIzoInfo, siDay) == 320 &&
              offsetof(sIzoInfo, uiTaxSwitch) == 336 && offsetof(sIzoInfo, siTaxRange) == 340 &&
              offsetof(sIzoInfo, siTaxRate) == 344 && offsetof(sIzoInfo, siPriceDropRate) == 348 &&
              offsetof(sIzoInfo, siSecondRate) == 352);

// 411: the rites ministry's war values and village.
struct sYezoInfo {
    sMinisterHead clHead;
    SI32 siWarValue[4];
    SI32 siVillage;
};
VARDUN_WIRE_RECORD(sYezoInfo, kYezoInfoBody);
static_assert(offsetof(sYezoInfo, siVillage) == 316);

// 413: the ruler's office and its fund.
struct sVardunInfo {
    sMinisterHead clHead;
    UI8 uiReserved300[4];
    SI64 siFund;
    UI16 uiValue;
    UI8 uiReserved314[6];
};
VARDUN_WIRE_RECORD(sVardunInfo, kVardunInfoBody);
static_assert(offsetof(sVardunInfo, siFund) == 304 && offsetof(sVardunInfo, uiValue) == 312);

// 426, 428: the Hozo's angel applicants and angels; 436: the police; 440: the criminal list. The
// entries are kept and passed on as the database gives them.
constexpr SI32 HOZO_ANGEL_ENTRIES = 50;
constexpr UI32 HOZO_ANGEL_ENTRY_SIZE = 64;  // a 32-byte name and eight 32-bit values
constexpr SI32 HYUNGZO_POLICE_ENTRIES = 7;
constexpr UI32 HYUNGZO_POLICE_ENTRY_SIZE = 60;
constexpr SI32 HYUNGZO_CRIMINAL_ENTRIES = 30;
constexpr UI32 HYUNGZO_CRIMINAL_ENTRY_SIZE = 112;
static_assert(HOZO_ANGEL_ENTRIES * HOZO_ANGEL_ENTRY_SIZE + 4 == kHozoListBody);
static_assert(HYUNGZO_POLICE_ENTRIES * HYUNGZO_POLICE_ENTRY_SIZE + 4 == kHyungzoList1Body);
static_assert(HYUNGZO_CRIMINAL_ENTRIES * HYUNGZO_CRIMINAL_ENTRY_SIZE + 4 == kHyungzoList2Body);

// The fewest bytes of 407 the client reads: the 16-bit dividend at 356 ends the fields.
constexpr UI32 kHozoInfoRead = 358;

// ---- The ministers' settings (419, 421) and the Hozo's angel requests (429, 431) ----
struct sHozoSetInfo {
    char szGreeting[256];
    SI32 siResidentLimit;  // 100..150
    SI32 siShopLimit;      // 0..40
    SI64 siPrize2;         // units of 100,000
    SI64 siPrize;
    SI64 siTutorialDividend;
};
VARDUN_WIRE_RECORD(sHozoSetInfo, 288);
static_assert(offsetof(sHozoSetInfo, siPrize2) == 264 && offsetof(sHozoSetInfo, siTutorialDividend) == 280);

struct sYezoSetInfo {
    char szGreeting[256];
    SI32 siWarValue[4];
    SI32 siVillage;
};
VARDUN_WIRE_RECORD(sYezoSetInfo, 276);
static_assert(offsetof(sYezoSetInfo, siVillage) == 272);

// 429: apply (1) or withdraw (0); the index of the applicant the minister removes, -1 for oneself.
struct sHozoAngelApply {
    UI8 uiApply;
    UI8 uiReserved1[3];
    SI32 siIndex;
};
VARDUN_WIRE_RECORD(sHozoAngelApply, 8);
// 431: appoint (1) or dismiss (0) the entry of an index; -1 with 0: the angel resigns.
struct sHozoSetAngel {
    SI32 siIndex;
    UI8 uiAppoint;
    UI8 uiReserved5[3];
};
VARDUN_WIRE_RECORD(sHozoSetAngel, 8);

// One entry of 426 and 428.
struct sHozoAngelEntry {
    char szText[32];
    char szName[20];
    SI32 siValue1;
    SI32 siValue2;
    SI32 siPersonID;
};
VARDUN_WIRE_RECORD(sHozoAngelEntry, HOZO_ANGEL_ENTRY_SIZE);
static_assert(offsetof(sHozoAngelEntry, szName) == 32 && offsetof(sHozoAngelEntry, siPersonID) == 60);

// ---- The defence, finance and works ministries' requests (400, 402, 408 header only) ----
constexpr UI16 GAMEMSG_REQUEST_GETBYUNGZOINFO = 400;
constexpr UI16 GAMEMSG_REQUEST_GETGONGZOINFO = 402;
constexpr UI16 GAMEMSG_REQUEST_GETIZOINFO = 408;
constexpr UI16 GAMEMSG_REQUEST_SETBYUNGZOINFO = 414;
constexpr UI16 GAMEMSG_REQUEST_SETBYUNGZOINFO2 = 415;
constexpr UI16 GAMEMSG_REQUEST_SETGONGZOINFO = 416;
constexpr UI16 GAMEMSG_REQUEST_SETIZOINFO = 420;

// The fewest bytes of 409 the client reads: the 16-bit second rate at 352 ends the fields.
constexpr UI32 kIzoInfoRead = 354;

// 414: the greeting, the choice, value A and the set count as last received, the chosen war time
// (calendar minutes) and the war value.
struct sByungzoSetInfo {
    char szGreeting[256];
    SI32 siRate;
    SI32 siValue;
    SI32 siWarDate;
    SI32 siSetCount;
    SI32 siWarStrength;
};
VARDUN_WIRE_RECORD(sByungzoSetInfo, 276);
static_assert(offsetof(sByungzoSetInfo, siWarDate) == 264 && offsetof(sByungzoSetInfo, siWarStrength) == 272);

// 415: the greeting and the choice alone.
struct sByungzoSetInfo2 {
    char szGreeting[256];
    SI32 siRate;
};
VARDUN_WIRE_RECORD(sByungzoSetInfo2, 260);

// 420: the finance minister's rates; the second rate is 0 where the edition has none.
struct sIzoSetInfo {
    char szGreeting[256];
    SI32 siPriceRate;
    SI32 siTaxSwitch;
    SI32 siTaxRange;
    SI32 siTaxRate;
    SI32 siPriceDropRate;
    SI32 siSecondRate;
};
VARDUN_WIRE_RECORD(sIzoSetInfo, 280);
static_assert(offsetof(sIzoSetInfo, siPriceRate) == 256 && offsetof(sIzoSetInfo, siSecondRate) == 276);

// 416: the works minister's pools and making rates (entry 0 unused, 0) and the rate.
struct sGongzoSetInfo {
    char szGreeting[256];
    SI16 siWeaponPool;
    SI16 siRate[GONGZO_RATE_CLASSES];
    SI16 siArmourPool;
    SI64 siValue;
};
VARDUN_WIRE_RECORD(sGongzoSetInfo, 296);
static_assert(offsetof(sGongzoSetInfo, siRate) == 258 && offsetof(sGongzoSetInfo, siArmourPool) == 286 &&
              offsetof(sGongzoSetInfo, siValue) == 288);

// ---- The ruler's office (412, 422, 423, 445, 447) and the justice ministry's requests ----
constexpr UI16 GAMEMSG_REQUEST_GETHYUNGZOINFO = 404;
constexpr UI16 GAMEMSG_REQUEST_GETVARDUNINFO = 412;
constexpr UI16 GAMEMSG_REQUEST_SETHYUNGZOINFO = 417;
constexpr UI16 GAMEMSG_REQUEST_HYUNGZO_PRISON = 418;
constexpr UI16 GAMEMSG_REQUEST_SETVARDUNINFO = 422;
constexpr UI16 GAMEMSG_REQUEST_SETMINISTER = 423;
constexpr UI16 GAMEMSG_REQUEST_HYUNGZO_SETPOLICE = 437;
constexpr UI16 GAMEMSG_REQUEST_HYUNGZO_SETCRIMINAL = 441;
constexpr UI16 GAMEMSG_REQUEST_GETVARDUNPOLICY = 445;
constexpr UI16 GAMEMSG_REQUEST_SETVARDUNPOLICY = 447;
constexpr UI16 GAMEMSG_REQUEST_GETMINISTRYLIST = 433;

// 422: the ruler's greeting.
struct sVardunSetInfo {
    char szGreeting[256];
};
VARDUN_WIRE_RECORD(sVardunSetInfo, 256);

// 423: the ministry appointed to or dismissed from (1 Izo, 2 Byungzo, 3 Hozo, 4 Hyungzo, 5 Yezo,
// 6 Gongzo) and the person.
struct sSetMinister {
    SI32 siMinistry;
    char szName[20];
    UI8 uiDismiss;
    UI8 uiReserved25[3];
};
VARDUN_WIRE_RECORD(sSetMinister, 28);
static_assert(offsetof(sSetMinister, szName) == 4 && offsetof(sSetMinister, uiDismiss) == 24);

// 446 (the hours and whether they may be set today) and 447 (the hours, 0..23).
struct sVardunPolicy {
    SI16 siFirstHour;
    SI16 siSecondHour;
};
VARDUN_WIRE_RECORD(sVardunPolicy, 4);
constexpr UI32 kVardunPolicyEditable = 4;

// 417: the justice minister's greeting and the four questioning values.
struct sHyungzoSetInfo {
    char szGreeting[256];
    SI16 siValue[4];
};
VARDUN_WIRE_RECORD(sHyungzoSetInfo, 264);
static_assert(offsetof(sHyungzoSetInfo, siValue) == 256);

// 436 and 440: the police officers and the criminal list, behind the SI32 result.
struct sHyungzoPoliceEntry {
    char szText[32];
    char szName[20];
    SI32 siValueA;
    SI32 siValueB;
};
VARDUN_WIRE_RECORD(sHyungzoPoliceEntry, HYUNGZO_POLICE_ENTRY_SIZE);
static_assert(offsetof(sHyungzoPoliceEntry, szName) == 32 && offsetof(sHyungzoPoliceEntry, siValueB) == 56);
struct sHyungzoCriminalEntry {
    char szText[32];
    char szName[20];
    char szReason[52];
    SI32 siValue;
    UI8 uiReserved108[4];
};
VARDUN_WIRE_RECORD(sHyungzoCriminalEntry, HYUNGZO_CRIMINAL_ENTRY_SIZE);
static_assert(offsetof(sHyungzoCriminalEntry, szReason) == 52 && offsetof(sHyungzoCriminalEntry, siValue) == 104);

// 437: a police officer appointed (1) or dismissed (0).
struct sHyungzoSetPolice {
    char szName[20];
    UI8 uiAppoint;
};
VARDUN_WIRE_RECORD(sHyungzoSetPolice, 21);
// 441: a name added to (1) or removed from (0) the criminal list.
struct sHyungzoSetCriminal {
    char szName[20];
    char szReason[50];
    UI8 uiAdd;
};
VARDUN_WIRE_RECORD(sHyungzoSetCriminal, 71);
static_assert(offsetof(sHyungzoSetCriminal, uiAdd) == 70);
