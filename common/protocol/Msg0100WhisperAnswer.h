#pragma once
// Block 100: the answer to a whisper invitation, and the residents dialog's person and village
// requests.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"

constexpr UI16 GAMEMSG_REQUEST_VILLAGEWARP = 147;    // SI32 village unique
constexpr UI16 GAMEMSG_REQUEST_WHISPERANSWER = 125;  // sMsgWhisperAnswer
constexpr UI16 GAMEMSG_REQUEST_PERSONALINFO = 273;   // SI32 person id
constexpr UI16 GAMEMSG_REQUEST_REPORTUSER = 169;     // char[20] name of the player reported

// 125: accept (1) or decline (0) a partner's invitation.
struct sMsgWhisperAnswer {
    SI16 siPartner;
    char szName[20];
    UI8 uiAnswer;
    UI8 uiPad;
};
VARDUN_WIRE_RECORD(sMsgWhisperAnswer, 24);
static_assert(offsetof(sMsgWhisperAnswer, szName) == 2 && offsetof(sMsgWhisperAnswer, uiAnswer) == 22 &&
              kPacketHeaderSize + sizeof(sMsgWhisperAnswer) == 29);
