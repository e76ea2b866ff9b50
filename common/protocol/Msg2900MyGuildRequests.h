#pragma once
// Block 2900: the requests of the my-guild window and its pages, the applicants dialog and the guild
// war recommendation dialog.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"

constexpr UI16 GAMEMSG_REQUEST_GUILD_CONFIRMMEMBER = 2906;
constexpr UI16 GAMEMSG_REQUEST_GUILD_SETSUBMASTER = 2918;
constexpr UI16 GAMEMSG_REQUEST_GUILD_GIVEMONEY = 2920;
constexpr UI16 GAMEMSG_REQUEST_GUILD_SETSTATUS = 2924;
constexpr UI16 GAMEMSG_REQUEST_GUILD_CHANGEMARK = 2927;
constexpr UI16 GAMEMSG_REQUEST_GUILD_CHANGENAME = 2929;
constexpr UI16 GAMEMSG_REQUEST_GUILD_CHANGEMASTER = 2931;
constexpr UI16 GAMEMSG_REQUEST_GUILDWAR_RECOMMANDLIST = 2954;
constexpr UI16 GAMEMSG_REQUEST_GUILD_APPLYMASTER = 8117;

constexpr SI32 kGuildNewNameMax = 12;
constexpr SI16 kGuildApplyMasterValue = 30;

// 2906: 1 admits, 0 refuses an applicant (or expels a member, from the my-guild window).
struct sGuildConfirmMemberRequest {
    SI32 siAdmit;
    SI32 siPersonId;
};
static_assert(sizeof(sGuildConfirmMemberRequest) == 8 && offsetof(sGuildConfirmMemberRequest, siPersonId) == 4);
static_assert(std::is_trivially_copyable_v<sGuildConfirmMemberRequest>);

// 2918: 1 appoints, 0 demotes a sub-master.
struct sGuildSetSubMasterRequest {
    SI32 siPersonId;
    UI8 uiAppoint;
    UI8 uiPad[3];
};
static_assert(sizeof(sGuildSetSubMasterRequest) == 8 && offsetof(sGuildSetSubMasterRequest, uiAppoint) == 4);
static_assert(std::is_trivially_copyable_v<sGuildSetSubMasterRequest>);

// 2920: the amount given to the guild.
struct sGuildGiveMoneyRequest {
    SI64 siAmount;
};
static_assert(sizeof(sGuildGiveMoneyRequest) == 8 && std::is_trivially_copyable_v<sGuildGiveMoneyRequest>);

// 2929: the new name, at most 12 bytes and terminated.
struct sGuildChangeNameRequest {
    char szName[kGuildNewNameMax + 1];
};
static_assert(sizeof(sGuildChangeNameRequest) == 13 && std::is_trivially_copyable_v<sGuildChangeNameRequest>);

// 2927 (the mark), 2931 (the new master's person id) and 2954 (0): one 32-bit value.
struct sGuildValueRequest {
    SI32 siValue;
};
static_assert(sizeof(sGuildValueRequest) == 4 && std::is_trivially_copyable_v<sGuildValueRequest>);

// 8117: asks to take the guild over.
struct sGuildApplyMasterRequest {
    SI16 siValue;
};
static_assert(sizeof(sGuildApplyMasterRequest) == 2 && std::is_trivially_copyable_v<sGuildApplyMasterRequest>);
