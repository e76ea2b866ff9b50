#pragma once
// Database-manager block 5800: the ministries. Each ministry reads its information with a
// header-only get request; the answer (request + 1) and the answer to a set carry the information
// record as the clients get it (block 400). The ruler's budget is charged with 5830; the Hozo's and
// the Hyungzo's lists come in answers of their own.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/protocol/DbMsg5000Startup.h"
#include "common/records/BasicRecords.h"
#include "common/records/RecordBase.h"
#include "common/records/TupleRecords.h"

constexpr UI16 DBMSG_REQUEST_GETBYUNGZOINFO = 5800;
constexpr UI16 DBMSG_RESPONSE_GETBYUNGZOINFO = 5801;
constexpr UI16 DBMSG_REQUEST_GETGONGZOINFO = 5802;
constexpr UI16 DBMSG_RESPONSE_GETGONGZOINFO = 5803;
constexpr UI16 DBMSG_REQUEST_GETHYUNGZOINFO = 5804;
constexpr UI16 DBMSG_RESPONSE_GETHYUNGZOINFO = 5805;
constexpr UI16 DBMSG_REQUEST_GETHOZOINFO = 5806;
constexpr UI16 DBMSG_RESPONSE_GETHOZOINFO = 5807;
constexpr UI16 DBMSG_REQUEST_GETIZOINFO = 5808;
constexpr UI16 DBMSG_RESPONSE_GETIZOINFO = 5809;
constexpr UI16 DBMSG_REQUEST_GETYEZOINFO = 5810;
constexpr UI16 DBMSG_RESPONSE_GETYEZOINFO = 5811;
constexpr UI16 DBMSG_REQUEST_GETVARDUNINFO = 5812;
constexpr UI16 DBMSG_RESPONSE_GETVARDUNINFO = 5813;
constexpr UI16 DBMSG_REQUEST_VARDUNREFRESH = 5830;
constexpr UI16 DBMSG_RESPONSE_VARDUNREFRESH = 5831;
constexpr UI16 DBMSG_RESPONSE_GETHOZOANGELAPPLYERLIST = 5833;
constexpr UI16 DBMSG_RESPONSE_GETHOZOANGELLIST = 5835;
constexpr UI16 DBMSG_RESPONSE_GETHYUNGZOPOLICELIST = 5841;
constexpr UI16 DBMSG_RESPONSE_GETHYUNGZOCRIMINALLIST = 5845;
constexpr UI16 DBMSG_RESPONSE_SETHOZOLIMITS = 5851;
// set answers of single list entries; kept whole, no layout read from them
constexpr UI16 DBMSG_RESPONSE_SETHOZOANGELAPPLYER = 5837;
constexpr UI16 DBMSG_RESPONSE_SETHOZOANGEL = 5839;
constexpr UI16 DBMSG_RESPONSE_SETHYUNGZOPOLICE = 5843;
constexpr UI16 DBMSG_RESPONSE_SETHYUNGZOCRIMINAL = 5847;

// A get request: the header and the asking character (0 for the server's own).
struct sDBRequest_GetMinisterInfo {
    sPacketHeader clHeader;
    UI8 uiReserved5;
    UI16 uiCharId;

    sDBRequest_GetMinisterInfo(UI16 type, UI16 charId = 0) {
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = type;
        uiCharId = charId;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_GetMinisterInfo, 8);
static_assert(offsetof(sDBRequest_GetMinisterInfo, uiCharId) == 6);

// The answers to a get or a set: 6 the asking character, 8 the result (1 success), 16 the
// ministry's information record.
namespace dbministry {
constexpr UI32 kCharId = 6;
constexpr UI32 kResult = 8;
constexpr UI32 kInfo = 16;
constexpr SI32 kSuccess = 1;
// The list answers: 8 the result, 12 the entries.
constexpr UI32 kListEntries = 12;
// 5851: 8 the result, 12 the resident limit, 16 the personal-shop limit.
constexpr UI32 kResidentLimit = 12;
constexpr UI32 kShopLimit = 16;
}  // namespace dbministry

// 5830: the ruler's budget pays an amount (negative: money going out of the fund).
struct sDBRequest_VardunRefresh {
    sPacketHeader clHeader;
    UI8 uiReserved5[3];
    SI64 siMoney;

    explicit sDBRequest_VardunRefresh(SI64 money) {
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = DBMSG_REQUEST_VARDUNREFRESH;
        siMoney = money;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_VardunRefresh, 16);
static_assert(offsetof(sDBRequest_VardunRefresh, siMoney) == 8);

// ---- the answers with work of their own, and the set answers ----
constexpr UI16 DBMSG_RESPONSE_SETBYUNGZOINFO = 5815;
constexpr UI16 DBMSG_RESPONSE_SETBYUNGZODETAIL = 5817;
constexpr UI16 DBMSG_RESPONSE_SETGONGZOINFO = 5819;
constexpr UI16 DBMSG_RESPONSE_SETHYUNGZOINFO = 5821;
constexpr UI16 DBMSG_RESPONSE_SETHOZOINFO = 5823;
constexpr UI16 DBMSG_RESPONSE_SETIZOINFO = 5825;
constexpr UI16 DBMSG_RESPONSE_SETYEZOINFO = 5827;
constexpr UI16 DBMSG_RESPONSE_SETVARDUNINFO = 5829;
constexpr UI16 DBMSG_RESPONSE_GETCHANGEDNAMELIST = 5849;
constexpr UI16 DBMSG_RESPONSE_SETPRISONUSER = 5853;
constexpr UI16 DBMSG_RESPONSE_SETMINISTER = 5855;
constexpr UI16 DBMSG_RESPONSE_HOZOAPPOINTMENTDONE = 5867;
constexpr UI16 DBMSG_RESPONSE_MINISTERACTIONDONE = 5871;

constexpr SI32 kByungzoTextSize = 256;
constexpr SI32 kChangedNameEntries = 100;

struct sDBResponse_SetByungzoDetail {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siResult;
    UI16 usCharID;
    UI8 uiPad14[2];
    SI32 siValue;
    char szText[kByungzoTextSize];
    SI32 siRate;
};
VARDUN_WIRE_RECORD(sDBResponse_SetByungzoDetail, 280);
static_assert(offsetof(sDBResponse_SetByungzoDetail, usCharID) == 12 && offsetof(sDBResponse_SetByungzoDetail, szText) == 20 &&
              offsetof(sDBResponse_SetByungzoDetail, siRate) == 276);

struct sDBResponse_VardunRefresh {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siResult;
};
VARDUN_WIRE_RECORD(sDBResponse_VardunRefresh, 12);

// A person renamed: its id, the old name and the new one.
struct sChangedNameEntry {
    SI32 siPersonID;
    char szOldName[MAX_PLAYER_NAME];
    char szNewName[MAX_PLAYER_NAME];
};
VARDUN_WIRE_RECORD(sChangedNameEntry, 44);

struct sDBResponse_GetChangedNameList {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siPersonID;
    SI32 siResult;
    SI32 siCount;
    sChangedNameEntry clEntry[kChangedNameEntries];
};
VARDUN_WIRE_RECORD(sDBResponse_GetChangedNameList, 4420);
static_assert(offsetof(sDBResponse_GetChangedNameList, siResult) == 12 && offsetof(sDBResponse_GetChangedNameList, clEntry) == 20);

// 434: the list to the asking character.
struct sMsgChangedNameList {
    SI32 siResult;
    SI32 siCount;
    sChangedNameEntry clEntry[kChangedNameEntries];
};
VARDUN_WIRE_RECORD(sMsgChangedNameList, 4408);

struct sDBResponse_SetPrisonUser {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    char szName[MAX_PLAYER_NAME];
    SI32 siPersonID;
    sNameValue50 clPrison;
};
VARDUN_WIRE_RECORD(sDBResponse_SetPrisonUser, 100);
static_assert(offsetof(sDBResponse_SetPrisonUser, siPersonID) == 32 && offsetof(sDBResponse_SetPrisonUser, clPrison) == 36);

struct sDBResponse_SetMinister {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siResult;
    UI16 uiPost;  // the low byte is the post number
    UI8 uiPad14[2];
    SI32 siAppointer;
    SI32 siDismissed;
    SI32 siAppointed;
};
VARDUN_WIRE_RECORD(sDBResponse_SetMinister, 28);
static_assert(offsetof(sDBResponse_SetMinister, siAppointer) == 16 && offsetof(sDBResponse_SetMinister, siAppointed) == 24);

// 5867 and 5871: a ministry action the database carried out for a person.
struct sDBResponse_MinisterActionDone {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siResult;
    SI32 siPersonID;
    SI16 siValue;
    UI8 uiPad18[2];
};
VARDUN_WIRE_RECORD(sDBResponse_MinisterActionDone, 20);
static_assert(offsetof(sDBResponse_MinisterActionDone, siValue) == 16);

// ---- the government's requests ----
constexpr UI16 DBMSG_REQUEST_SETBYUNGZOTEXT = 5816;
constexpr UI16 DBMSG_REQUEST_GETHYUNGZOCRIMINALLIST = 5844;  // header only: the list again
constexpr UI16 DBMSG_REQUEST_GETMINISTRYLIST = 5848;
constexpr UI16 DBMSG_REQUEST_APPOINTMINISTER = 5854;
constexpr UI16 DBMSG_REQUEST_SETHOZORATE = 5866;
constexpr UI16 DBMSG_REQUEST_SETVARDUNPOLICY = 5870;
constexpr UI32 kMinisterTextSize = 256;
constexpr UI32 kMinisterNameSize = 20;
constexpr SI32 kMinistryListValue = 100;

// 5816: the defence minister's text (the head's character field: the sender).
struct sDBRequest_SetByungzoText {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    char szText[kMinisterTextSize];
    SI32 siValue;
    sDBRequest_SetByungzoText() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_SetByungzoText, 272);
static_assert(offsetof(sDBRequest_SetByungzoText, szText) == 12 && offsetof(sDBRequest_SetByungzoText, siValue) == 268);

// 5848 {person, value, 100} and 5866 {person, rate, today's game day}: three 32-bit values.
template <UI16 kType>
struct sDBRequest_MinistryThree {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI32 siValue1;
    SI32 siValue2;
    sDBRequest_MinistryThree(UI16 charId, SI32 personId, SI32 v1, SI32 v2)
        : clHead(kType, sizeof *this), siPersonID(personId), siValue1(v1), siValue2(v2) {
        clHead.usCharID = charId;
    }
};
using sDBRequest_GetMinistryList = sDBRequest_MinistryThree<DBMSG_REQUEST_GETMINISTRYLIST>;
using sDBRequest_SetHozoRate = sDBRequest_MinistryThree<DBMSG_REQUEST_SETHOZORATE>;
VARDUN_WIRE_RECORD(sDBRequest_GetMinistryList, 20);

// 5854: a post (in the head's character field) given to a name, or emptied with day 0.
struct sDBRequest_AppointMinister {
    sDBRequest_Head clHead;
    SI32 siRulerID;
    char szName[kMinisterNameSize];
    UI8 uiZero;
    UI8 uiPad33[3];
    SI32 siDay;
    sDBRequest_AppointMinister() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_AppointMinister, 40);
static_assert(offsetof(sDBRequest_AppointMinister, szName) == 12 && offsetof(sDBRequest_AppointMinister, siDay) == 36);

// 5870: the ruler's two policy hours and the local date they are set on.
struct sDBRequest_SetVardunPolicy {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI16 siHour[2];
    SI16 siYear;
    SI16 siMonth;
    SI16 siDay;
    UI8 uiPad22[2];
    sDBRequest_SetVardunPolicy() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_SetVardunPolicy, 24);
static_assert(offsetof(sDBRequest_SetVardunPolicy, siHour) == 12 && offsetof(sDBRequest_SetVardunPolicy, siYear) == 16);

// ---- the household and justice ministries' requests ----
constexpr UI16 DBMSG_REQUEST_SETHOZOANGELAPPLYER = 5836;
constexpr UI16 DBMSG_REQUEST_SETHOZOANGEL = 5838;
constexpr UI16 DBMSG_REQUEST_SETHYUNGZOPOLICE = 5842;
constexpr UI16 DBMSG_REQUEST_SETHYUNGZOCRIMINAL = 5846;
constexpr UI32 kCriminalReasonSize = 50;
constexpr SI32 kCriminalListValue = 60;

// 5836 (an angel application made, 1, or withdrawn, 0) and 5838 (from the applicant list, 1, or
// the angel list, 0): a person and a flag.
template <UI16 kType>
struct sDBRequest_HozoPerson {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    UI8 uiFlag;
    UI8 uiPad13[3];
    sDBRequest_HozoPerson(UI16 charId, SI32 personId, UI8 flag) {
        ZeroRecord(this);
        clHead = {kType, sizeof *this};
        clHead.usCharID = charId;
        siPersonID = personId;
        uiFlag = flag;
    }
};
using sDBRequest_SetHozoAngelApplyer = sDBRequest_HozoPerson<DBMSG_REQUEST_SETHOZOANGELAPPLYER>;
using sDBRequest_SetHozoAngel = sDBRequest_HozoPerson<DBMSG_REQUEST_SETHOZOANGEL>;
VARDUN_WIRE_RECORD(sDBRequest_SetHozoAngelApplyer, 16);
static_assert(offsetof(sDBRequest_SetHozoAngelApplyer, uiFlag) == 12);

// 5842: a police officer named, with the request's value after the name.
struct sDBRequest_SetHyungzoPolice {
    sDBRequest_Head clHead;
    char szName[kMinisterNameSize];
    UI8 uiValue;
    UI8 uiPad29;
    sDBRequest_SetHyungzoPolice() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_SetHyungzoPolice, 30);
static_assert(offsetof(sDBRequest_SetHyungzoPolice, uiValue) == 28);

// 5846: a name put on (1) or taken off (0) the criminal list with its reason.
struct sDBRequest_SetHyungzoCriminal {
    sDBRequest_Head clHead;
    char szName[kMinisterNameSize];
    char szReason[kCriminalReasonSize];
    UI8 uiPad78[2];
    SI32 siValue;
    UI8 uiFlag;
    UI8 uiPad85[3];
    sDBRequest_SetHyungzoCriminal() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_SetHyungzoCriminal, 88);
static_assert(offsetof(sDBRequest_SetHyungzoCriminal, szReason) == 28 && offsetof(sDBRequest_SetHyungzoCriminal, siValue) == 80 &&
              offsetof(sDBRequest_SetHyungzoCriminal, uiFlag) == 84);
