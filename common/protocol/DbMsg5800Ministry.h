#pragma once
// Database-manager block 5800: the ministries. Each ministry reads its information with a
// header-only get request; the answer (request + 1) and the answer to a set carry the information
// record as the clients get it (block 400). The ruler's budget is charged with 5830; the Hozo's and
// the Hyungzo's lists come in answers of their own.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"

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
