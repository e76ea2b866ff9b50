#pragma once
// Block 8100's requests of the amber box, the two roulettes and the new select box, and the amber
// box's records.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 GAMEMSG_REQUEST_AMBERBOX_SELECT_ITEM = 8132;
constexpr UI16 GAMEMSG_REQUEST_AMBERBOX_GET = 8133;
constexpr UI16 GAMEMSG_REQUEST_CHARROULETTE = 8136;
constexpr UI16 GAMEMSG_REQUEST_NEWYEARROULETTE = 8166;
constexpr UI16 GAMEMSG_REQUEST_NEWSELECTBOX_SELECT = 8184;
constexpr UI16 GAMEMSG_REQUEST_NEWSELECTBOX_OPEN = 8186;

// The amber box's slot as the server sends it (8131) and as the take request carries it back.
struct sAmberBoxSlot {
    SI16 siSlot;
    SI16 siCount;
    SI16 siItemUnique;
};
static_assert(sizeof(sAmberBoxSlot) == 6 && std::is_trivially_copyable_v<sAmberBoxSlot>);

// 8132: the light of a slot has run.
struct sMsgAmberBoxSelectItem {
    SI16 siSlot;
    UI8 uiReserved[2];
    SI32 siBoxUnique;
};
static_assert(sizeof(sMsgAmberBoxSelectItem) == 8 && offsetof(sMsgAmberBoxSelectItem, siBoxUnique) == 4);

// 8133: take the chosen slot's prize.
struct sMsgAmberBoxGet {
    SI32 siBoxUnique;
    sAmberBoxSlot clSlot;
    UI8 uiReserved[2];
};
static_assert(sizeof(sMsgAmberBoxGet) == 12 && offsetof(sMsgAmberBoxGet, clSlot) == 4);

// 8136 and 8166: a roulette's spin asked (1), cancelled (2) or accepted with its result (3).
constexpr UI8 ROULETTE_REQUEST_START = 1;
constexpr UI8 ROULETTE_REQUEST_CANCEL = 2;
constexpr UI8 ROULETTE_REQUEST_ACCEPT = 3;
struct sMsgCharRouletteRequest {
    UI8 uiMode;
    UI8 uiReserved;
    SI16 siResult;
};
static_assert(sizeof(sMsgCharRouletteRequest) == 4 && offsetof(sMsgCharRouletteRequest, siResult) == 2);
struct sMsgNewYearRouletteRequest {
    UI8 uiMode;
    UI8 uiReserved;
    SI16 siResult;
    SI16 siResultType;
};
static_assert(sizeof(sMsgNewYearRouletteRequest) == 6 && offsetof(sMsgNewYearRouletteRequest, siResultType) == 4);

// 8184 (a box chosen) and 8186 (open it): the box item and the box number 1..12.
struct sMsgNewSelectBox {
    SI16 siBoxItemUnique;
    SI16 siBoxNumber;
};
static_assert(sizeof(sMsgNewSelectBox) == 4 && std::is_trivially_copyable_v<sMsgNewSelectBox>);

// 8129's prize record: the client uses the low halves of the unique and of the minimum count.
struct sAmberBoxPrize {
    SI32 siWeight;
    SI32 siItemUnique;
    SI32 siMinCount;
    SI32 siMaxCount;
};
static_assert(sizeof(sAmberBoxPrize) == 16 && offsetof(sAmberBoxPrize, siMinCount) == 8);
constexpr SI32 MAX_AMBERBOX_PRIZE = 48;
constexpr UI32 kAmberBoxCountAt = MAX_AMBERBOX_PRIZE * sizeof(sAmberBoxPrize);
constexpr UI32 kAmberBoxUniqueAt = kAmberBoxCountAt + 4;
constexpr SI32 MAX_AMBERBOX_SLOT = 3;
