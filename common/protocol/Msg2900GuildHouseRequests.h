#pragma once
// Block 2900: the guild house's requests, sent after the player confirms them in its window.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"

constexpr UI16 GAMEMSG_REQUEST_GUILD_CREATE = 2900;
constexpr UI16 GAMEMSG_REQUEST_GUILD_REGISTER = 2902;
constexpr UI16 GAMEMSG_REQUEST_GUILD_JOIN = 2904;
constexpr UI16 GAMEMSG_REQUEST_GUILD_LEAVE = 2908;
constexpr UI16 GAMEMSG_REQUEST_GUILD_MOVEVILLAGE = 2910;
constexpr UI16 GAMEMSG_REQUEST_GUILD_CONFIRMREGISTER = 2916;

constexpr SI32 kGuildCreateNameMax = 12;

// 2900: the village and the new guild's name (terminated), three bytes of padding.
struct sGuildCreateRequest {
    SI32 siVillageUnique;
    char szName[kGuildCreateNameMax + 1];
    UI8 uiPad[3];
};
static_assert(sizeof(sGuildCreateRequest) == 20 && offsetof(sGuildCreateRequest, szName) == 4);
static_assert(std::is_trivially_copyable_v<sGuildCreateRequest>);

// 2904 and 2908.
struct sGuildUniqueRequest {
    SI32 siGuildUnique;
};
static_assert(sizeof(sGuildUniqueRequest) == 4);
static_assert(std::is_trivially_copyable_v<sGuildUniqueRequest>);

// 2902 and 2910: the guild and the village of this guild house.
struct sGuildVillageRequest {
    SI32 siGuildUnique;
    SI32 siVillageUnique;
};
static_assert(sizeof(sGuildVillageRequest) == 8 && offsetof(sGuildVillageRequest, siVillageUnique) == 4);
static_assert(std::is_trivially_copyable_v<sGuildVillageRequest>);

// 2916: accept (1) or refuse (0) a guild that asked to register here.
struct sGuildConfirmRegisterRequest {
    SI32 siGuildUnique;
    UI8 uiAccept;
    UI8 uiPad[3];
};
static_assert(sizeof(sGuildConfirmRegisterRequest) == 8 && offsetof(sGuildConfirmRegisterRequest, uiAccept) == 4);
static_assert(std::is_trivially_copyable_v<sGuildConfirmRegisterRequest>);

constexpr UI16 GAMEMSG_REQUEST_GUILD_SETFEE = 2922;

// 2922: the village whose guild house is open and the fee rate, 1 to 10.
struct sGuildSetFeeRequest {
    SI32 siVillageUnique;
    SI32 siRate;
};
static_assert(sizeof(sGuildSetFeeRequest) == 8 && offsetof(sGuildSetFeeRequest, siRate) == 4);
static_assert(std::is_trivially_copyable_v<sGuildSetFeeRequest>);
