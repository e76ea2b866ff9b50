#pragma once
// Block 1200: the bank window's requests (the answers come back as structure result values and in
// the person record).
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "common/records/DateMoney.h"

constexpr UI16 GAMEMSG_REQUEST_CREATEBANKACCOUNT = 1200;  // sBankVillageRequest
constexpr UI16 GAMEMSG_REQUEST_CLOSEBANKACCOUNT = 1201;   // sBankVillageRequest
constexpr UI16 GAMEMSG_REQUEST_INPUTTOBANK = 1202;        // sBankMoneyRequest
constexpr UI16 GAMEMSG_REQUEST_INPUTTOBANKALL = 1203;     // sBankMoneyRequest, 0
constexpr UI16 GAMEMSG_REQUEST_OUTPUTFROMBANK = 1204;     // sBankMoneyRequest
constexpr UI16 GAMEMSG_REQUEST_OUTPUTFROMBANKALL = 1205;  // sBankMoneyRequest, the balance
constexpr UI16 GAMEMSG_REQUEST_SETBANKFEE = 1207;         // cltFee, the rate only

// 1200 and 1201: the map type unique of the map the player stands on.
struct sBankVillageRequest {
    SI32 siVillageUnique;
};
static_assert(sizeof(sBankVillageRequest) == 4);

struct sBankMoneyRequest {
    SI64 siMoney;
};
static_assert(sizeof(sBankMoneyRequest) == 8 && std::is_trivially_copyable_v<sBankMoneyRequest>);
