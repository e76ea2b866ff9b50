#pragma once
// The info book's village page: its ranking request 7200 with the answer 7201 (one value per village
// number behind an 8-byte head), and the two questions of a village's information, 5121 and 5127,
// whose answers are 5122 and 5128.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"

constexpr UI16 GAMEMSG_REQUEST_VILLAGEINFO = 5121;    // sMsgVillageInfoRequest
constexpr UI16 GAMEMSG_REQUEST_VILLAGEDETAIL = 5127;  // sMsgVillageInfoRequest
constexpr UI16 GAMEMSG_REQUEST_SIEGE_INFO = 7200;     // sMsgVillageRankingRequest

// 5121 and 5127: the village and what is asked of it.
struct sMsgVillageInfoRequest {
    SI32 siVillage;
    SI32 siKind;
};
static_assert(sizeof(sMsgVillageInfoRequest) == 8 && offsetof(sMsgVillageInfoRequest, siKind) == 4 &&
              std::is_trivially_copyable_v<sMsgVillageInfoRequest>);

// 7200: the detail kind of the ranking.
struct sMsgVillageRankingRequest {
    SI16 siKind;
};
static_assert(sizeof(sMsgVillageRankingRequest) == 2 && std::is_trivially_copyable_v<sMsgVillageRankingRequest>);

// 7201: the kind at 0, six bytes not read, then the values by village number 0..99.
constexpr UI32 kVillageRankingValues = 8;
constexpr SI32 kVillageRankingCount = 100;
// Kind 25 holds two 16-bit tables, the second this far after the first.
constexpr UI32 kVillageRankingSecondTable = 200;

// 5110: a village chief's war declaration on the target village; it leaves through the own character.
constexpr UI16 GAMEMSG_REQUEST_DECLAREWAR = 5110;
struct sMsgDeclareWarRequest {
    SI32 siTargetVillage;
};
static_assert(sizeof(sMsgDeclareWarRequest) == 4 && std::is_trivially_copyable_v<sMsgDeclareWarRequest>);
