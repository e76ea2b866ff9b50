#pragma once
// The masters list, the teacher and pupil lists and the resident invitation of a pupil: requests of
// blocks 0100-0200 and 8100, and the records the answers 135, 206 and 208 carry.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/records/BasicRecords.h"
#include "common/records/RecordBase.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 GAMEMSG_REQUEST_MASTERLIST = 134;       // i16 skill unique
constexpr UI16 GAMEMSG_RESPONSE_MASTERLIST = 135;      // i16 skill, i16 count, count x sMasterEntry
constexpr UI16 GAMEMSG_REQUEST_TEACHERREGISTER = 204;  // i16 own char unique (register) or 0 (withdraw)
constexpr UI16 GAMEMSG_REQUEST_TEACHERLIST = 205;      // i16 own char unique
constexpr UI16 GAMEMSG_RESPONSE_TEACHERLIST = 206;     // 50 x sTwoNames
constexpr UI16 GAMEMSG_REQUEST_PUPILLIST = 207;        // i16 own char unique
constexpr UI16 GAMEMSG_RESPONSE_PUPILLIST = 208;       // 4 bytes, then 10 x sPersonIdName2
constexpr UI16 GAMEMSG_REQUEST_REMOVEPUPIL = 209;      // i32 pupil person id
constexpr UI16 GAMEMSG_REQUEST_INVITERESIDENT = 8147;  // sName20

constexpr SI32 kMasterListEntries = 20;  // an answer keeps no more
constexpr SI32 kTeacherListEntries = 50;
constexpr SI32 kPupilListEntries = 10;

// One master of a skill.
struct sMasterEntry {
    SI16 siCharUnique;  // 0: an empty entry
    char szName[MAX_PLAYER_NAME];
    char szText[MAX_PLAYER_NAME];
    SI16 siSkillLevel;
    SI16 siValueA;
    SI16 siValueB;
    SI16 siMapIndex;  // 0 or below: none
    UI8 uiReserved[2];
    SI32 siPersonID;
};
VARDUN_WIRE_RECORD(sMasterEntry, 56);
static_assert(offsetof(sMasterEntry, szName) == 2 && offsetof(sMasterEntry, siSkillLevel) == 42 &&
              offsetof(sMasterEntry, siMapIndex) == 48 && offsetof(sMasterEntry, siPersonID) == 52);

// Takes a player as teacher.
struct sMsgSetTeacher {
    SI32 siPersonID;
    UI8 uiFlag;  // 0 in the Japanese edition, else 1
    UI8 uiZero;
    UI8 uiPad[2];
};
VARDUN_WIRE_RECORD(sMsgSetTeacher, 8);
static_assert(offsetof(sMsgSetTeacher, uiFlag) == 4);
