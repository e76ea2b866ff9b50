#pragma once
// The player's answers to the server's questions: the name of the person who recommended the game
// (157) and the answer to the auto-hunting question (171). Bytes not set are zero.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"

constexpr UI16 GAMEMSG_REQUEST_RECOMMEND_PERSON = 157;  // sMsgRecommendPerson
constexpr UI16 GAMEMSG_REQUEST_AUTOHUNT_ANSWER = 171;   // sMsgAutoHuntAnswer

// 157: the recommender's name (at most 19 characters) and the selected character slot (0 to 3, or 255).
struct sMsgRecommendPerson {
    static constexpr UI8 kNoSlot = 255;
    char szName[20];
    UI8 uiSlot;

    sMsgRecommendPerson() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sMsgRecommendPerson, 21);
static_assert(offsetof(sMsgRecommendPerson, uiSlot) == 20 && kPacketHeaderSize + sizeof(sMsgRecommendPerson) == 26);

// 171: the question's id and the typed answer (at most 255 characters).
struct sMsgAutoHuntAnswer {
    SI32 siQuestionId;
    char szAnswer[256];

    sMsgAutoHuntAnswer() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sMsgAutoHuntAnswer, 260);
static_assert(offsetof(sMsgAutoHuntAnswer, szAnswer) == 4 && kPacketHeaderSize + sizeof(sMsgAutoHuntAnswer) == 265);
