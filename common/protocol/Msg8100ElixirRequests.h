#pragma once
// The elixir requests (the elixir record's two forms, the exchange NPC's list and exchange) and the
// two answers of the yes-or-no prompt: accepting a residence invitation and withdrawing one's own
// question at the desk.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "common/records/ElixirInfo.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 GAMEMSG_REQUEST_APPLYRESIDENTBYLETTER = 1127;
constexpr UI16 GAMEMSG_REQUEST_ELIXIR_RATELIST = 8169;
constexpr UI16 GAMEMSG_REQUEST_ELIXIR_EXCHANGE = 8171;
constexpr UI16 GAMEMSG_REQUEST_ELIXIR_SET = 8175;

constexpr UI8 ELIXIR_REQUEST_DISTRIBUTE = 0;
constexpr UI8 ELIXIR_REQUEST_USE = 1;

// 8175: the elixir item and the water it costs (the use form only), then the elixir record, whose
// end word carries game-calendar minutes here, then which form it is.
struct sElixirRequest {
    SI32 siElixirUnique = 0;
    SI32 siElixirPos = 0;
    SI32 siWaterUnique = 0;
    SI32 siWaterPos = 0;
    SI32 siWaterNum = 0;
    cltElixirInfo clElixir;
    UI8 uiForm = ELIXIR_REQUEST_DISTRIBUTE;
    UI8 uiPad[3] = {};
};
static_assert(sizeof(sElixirRequest) == 44 && std::is_trivially_copyable_v<sElixirRequest>);
static_assert(offsetof(sElixirRequest, clElixir) == 20 && offsetof(sElixirRequest, uiForm) == 40);

// 8169: the equipment type whose exchange list is asked for.
struct sElixirRateListRequest {
    SI32 siItemType = 0;
};
static_assert(sizeof(sElixirRateListRequest) == 4);

// 8171: the item given up and the inventory position that holds it.
struct sElixirExchangeRequest {
    SI32 siItemUnique = 0;
    SI32 siItemPos = 0;
};
static_assert(sizeof(sElixirExchangeRequest) == 8 && offsetof(sElixirExchangeRequest, siItemPos) == 4);

// 1127: the village one was invited to and the inviter's name.
struct sApplyResidentByLetterRequest {
    SI32 siVillage = 0;
    char szName[20] = {};
};
static_assert(sizeof(sApplyResidentByLetterRequest) == 24 && offsetof(sApplyResidentByLetterRequest, szName) == 4);

// 8162: whose question is withdrawn (0: the sender's own).
struct sQuestionDeleteRequest {
    SI32 siPersonId = 0;
};
static_assert(sizeof(sQuestionDeleteRequest) == 4);
