#pragma once
// Game messages of the city hall's information and general-meeting pages, its suggestion, structure
// message and hired-NPC dialogs.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 GAMEMSG_REQUEST_CITYHALLRANKVALUES = 1160;   // SI32 0
constexpr UI16 GAMEMSG_REQUEST_GENERALMEETINGINFO = 1162;   // none
constexpr UI16 GAMEMSG_REQUEST_GENERALMEETINGSUGGEST = 1164;  // sMeetingSuggest
constexpr UI16 GAMEMSG_REQUEST_GENERALMEETINGVOTE = 1166;   // SI32 1 for, 2 against
constexpr UI16 GAMEMSG_REQUEST_GENERALMEETINGACCEPT = 1168;  // none
constexpr UI16 GAMEMSG_REQUEST_GENERALMEETINGLETTER = 1173;  // sMeetingLetterAnswer
constexpr UI16 GAMEMSG_REQUEST_GENERALMEETINGCHAT = 1175;    // SI32 length, then the line and four bytes
constexpr UI16 GAMEMSG_REQUEST_GENERALMEETINGJOIN = 1177;    // none
constexpr UI16 GAMEMSG_REQUEST_GENERALMEETINGREFRESH = 1184;  // one byte 0
constexpr UI16 GAMEMSG_REQUEST_HIRENPC = 1121;               // sHireNPCRequest
constexpr UI16 GAMEMSG_REQUEST_CITYHALLSTRINFO = 5108;       // SI32 village
constexpr UI16 GAMEMSG_REQUEST_STRUCTUREMESSAGE = 5119;      // sStructureMessage
constexpr UI16 GAMEMSG_REQUEST_HIREDNPCS = 5125;             // SI32 0

// 1164: the candidate's name, at most 19 characters and a zero.
struct sMeetingSuggest {
    char szName[20];
};
static_assert(sizeof(sMeetingSuggest) == 20 && std::is_trivially_copyable_v<sMeetingSuggest>);

struct sMeetingLetterAnswer {
    SI32 siVillage;
    SI32 siAnswer;  // 1 attend, 2 decline
};
static_assert(sizeof(sMeetingLetterAnswer) == 8 && std::is_trivially_copyable_v<sMeetingLetterAnswer>);

// 1175: the length goes first, then the first length + 4 bytes of this field.
constexpr size_t kMeetingChatField = 128;
constexpr size_t kMeetingChatMaxLine = kMeetingChatField - 4;

struct sHireNPCRequest {
    SI32 siVillage;
    SI16 siSlot;  // -1 without a selected row
    UI8 uiPad[2];
    SI32 siKind;  // 0 dismisses
};
static_assert(sizeof(sHireNPCRequest) == 12 && offsetof(sHireNPCRequest, siKind) == 8 &&
              std::is_trivially_copyable_v<sHireNPCRequest>);

struct sStructureMessage {
    SI32 siVillage;
    SI32 siValue;  // always 1
    char szText[256];
};
static_assert(sizeof(sStructureMessage) == 264 && offsetof(sStructureMessage, szText) == 8 &&
              std::is_trivially_copyable_v<sStructureMessage>);

// The city hall's administration: the hired guards, the stockholders' meeting chat, the posts'
// holders and the residents online.
constexpr UI16 GAMEMSG_REQUEST_HIREDNPCLIST = 1123;              // none
constexpr UI16 GAMEMSG_RESPONSE_HIREDNPCLIST = 1124;             // village, 4 reserved, the 4 guard entries
constexpr UI16 GAMEMSG_REQUEST_LEAVEGENERALMEETINGCHAT = 1179;   // none
constexpr UI32 kHiredNPCListBody = 136;
constexpr UI32 kRankListBody = 420;      // 20 flags, 20 names of 20 bytes
constexpr UI32 kMeetingChatHead = 24;    // the speaker's name and the line's length
constexpr UI32 kMeetingChatExtra = 36;   // the answer's body is this much longer than the line
constexpr UI32 kHirePriceListBody = 1288;
constexpr SI32 kHirePriceEntries = 80;

// 5126: one hireable kind with its value and its price.
struct sHirePriceEntry {
    SI32 siKind;
    SI32 siValue;
    SI64 siPrice;
};
static_assert(sizeof(sHirePriceEntry) == 16 && std::is_trivially_copyable_v<sHirePriceEntry>);
static_assert(8 + kHirePriceEntries * sizeof(sHirePriceEntry) == kHirePriceListBody);
