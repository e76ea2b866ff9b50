#pragma once
// The bodies the server's auto-hunting reports send: the question to the suspect (170), the
// reminder (173), the time-out notice (172), the experience change (270, block 200's layout); and
// the prison request to the database manager (5852). Zero-filled.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"

// The game message types are GAMEMSG_RESPONSE_AUTOHUNT_INFO, _COUNT and _RESULT (Msg7200VillageWarBodies.h)
// and GAMEMSG_RESPONSE_GET_EXP (Msg0200CharState.h).
constexpr UI16 DBMSG_REQUEST_PRISON = 5852;

struct sMsgAutoHuntQuestion {
    SI32 siTimeLimit;  // seconds
    SI32 siSlot;
    SI16 siPrisonMinutes;
    SI16 siPenaltyFactor;
    char szAnswer[256];

    sMsgAutoHuntQuestion() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sMsgAutoHuntQuestion, 268);
static_assert(offsetof(sMsgAutoHuntQuestion, siPrisonMinutes) == 8 && offsetof(sMsgAutoHuntQuestion, szAnswer) == 12);

struct sMsgAutoHuntReminder {
    SI32 siKind;  // 2
    SI32 siTimeLimit;

    sMsgAutoHuntReminder() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sMsgAutoHuntReminder, 8);

struct sMsgAutoHuntTimeOut {
    SI32 siZero[2];
    SI16 siPenaltyFactor;
    UI8 uiPad[2];

    sMsgAutoHuntTimeOut() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sMsgAutoHuntTimeOut, 12);
static_assert(offsetof(sMsgAutoHuntTimeOut, siPenaltyFactor) == 8);

struct sMsgAutoHuntExpChange {
    SI16 siCharId;
    UI8 uiPad[2];
    SI32 siChange;
    SI32 siZero;

    sMsgAutoHuntExpChange() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sMsgAutoHuntExpChange, 12);
static_assert(offsetof(sMsgAutoHuntExpChange, siChange) == 4);

struct sPrisonRecord {
    SI32 siSeconds;
    SI32 siTotalSeconds;
    char szReason[50];
    UI8 uiRest[6];
};
VARDUN_WIRE_RECORD(sPrisonRecord, 64);
static_assert(offsetof(sPrisonRecord, szReason) == 8);

struct sDBRequest_Prison {
    sPacketHeader clHeader;
    UI8 uiReserved5;
    UI16 usCharID;  // the minister who ordered it, 0 for the auto-hunting watch
    SI32 siDateVary;
    char szName[20];
    SI32 siPersonID;  // the reporter's, or 0
    sPrisonRecord clPrison;

    sDBRequest_Prison() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_Prison, 100);
static_assert(offsetof(sDBRequest_Prison, siDateVary) == 8 && offsetof(sDBRequest_Prison, szName) == 12 &&
              offsetof(sDBRequest_Prison, siPersonID) == 32 && offsetof(sDBRequest_Prison, clPrison) == 36);
