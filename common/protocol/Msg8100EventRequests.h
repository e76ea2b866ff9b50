#pragma once
// The requests of the question desk, the PVP league, the Valentine question and the MofuMofu slot
// list. Requests without a body are a bare header.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/records/RecordBase.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 GAMEMSG_REQUEST_PVPLEAGUE_DIALOG = 8141;     // bare: the league record (answer 8142)
constexpr UI16 GAMEMSG_REQUEST_PVPLEAGUE_JOIN = 8143;       // bare
constexpr UI16 GAMEMSG_REQUEST_PVPLEAGUE_CANCEL = 8144;     // bare
constexpr UI16 GAMEMSG_REQUEST_QNA_QUESTIONLIST = 8149;     // bare
constexpr UI16 GAMEMSG_REQUEST_QNA_QUESTIONCONTENTS = 8151; // sMsgQnaPerson
constexpr UI16 GAMEMSG_REQUEST_QNA_ASKLEAVE = 8153;         // bare
constexpr UI16 GAMEMSG_REQUEST_QNA_QUESTION = 8154;         // sMsgQnaQuestion
constexpr UI16 GAMEMSG_REQUEST_QNA_TAKEQUESTION = 8156;     // sMsgQnaPerson
constexpr UI16 GAMEMSG_REQUEST_QNA_ANSWER = 8158;           // sMsgQnaAnswer
constexpr UI16 GAMEMSG_REQUEST_QNA_RATING = 8160;           // sMsgQnaRating
constexpr UI16 GAMEMSG_REQUEST_QNA_GIVEUP = 8163;           // bare
constexpr UI16 GAMEMSG_REQUEST_MOFUMOFU_APPLY = 7700;       // sMsgMofuMofuApply
constexpr UI16 GAMEMSG_REQUEST_MOFUMOFU_LIST = 7702;        // sMsgMofuMofuList

constexpr size_t kQnaTitleSize = 48;
constexpr size_t kQnaTextSize = 2048;

struct sMsgQnaPerson {
    SI32 siPersonId;
};
VARDUN_WIRE_RECORD(sMsgQnaPerson, 4);

struct sMsgQnaQuestion {
    char szTitle[kQnaTitleSize];
    char szText[kQnaTextSize];
};
VARDUN_WIRE_RECORD(sMsgQnaQuestion, 2096);
static_assert(offsetof(sMsgQnaQuestion, szText) == 48);

struct sMsgQnaAnswer {
    SI32 siAskerId;
    char szTitle[kQnaTitleSize];
    char szText[kQnaTextSize];
};
VARDUN_WIRE_RECORD(sMsgQnaAnswer, 2100);
static_assert(offsetof(sMsgQnaAnswer, szTitle) == 4 && offsetof(sMsgQnaAnswer, szText) == 52);

struct sMsgQnaRating {
    SI32 siRating;  // 1 satisfying, 0 not
    SI32 siAnswererId;
};
VARDUN_WIRE_RECORD(sMsgQnaRating, 8);

struct sMsgValentineAnswer {
    SI16 siAnswer;  // 0 declined, 1 couple, 2 solo
    UI8 uiReserved[6];
};
VARDUN_WIRE_RECORD(sMsgValentineAnswer, 8);

struct sMsgMofuMofuApply {
    SI16 siYear;
    SI16 siMonth;
    SI16 siDay;
    SI16 siHour;
};
VARDUN_WIRE_RECORD(sMsgMofuMofuApply, 8);
static_assert(offsetof(sMsgMofuMofuApply, siHour) == 6);

struct sMsgMofuMofuList {
    UI8 uiReserved;
};
VARDUN_WIRE_RECORD(sMsgMofuMofuList, 1);

// A MofuMofu time slot as answer 7703 carries it: the slot's time (the list uses year, month, day
// and hour) and the village that applied for it (0 free).
struct sMofuMofuSlot {
    UI16 uiYear;
    UI16 uiMonth;
    UI16 uiDayOfWeek;
    UI16 uiDay;
    UI16 uiHour;
    UI16 uiMinute;
    UI16 uiSecond;
    UI16 uiMilliseconds;
    SI32 siVillage;
};
VARDUN_WIRE_RECORD(sMofuMofuSlot, 20);
static_assert(offsetof(sMofuMofuSlot, uiHour) == 8 && offsetof(sMofuMofuSlot, siVillage) == 16);
