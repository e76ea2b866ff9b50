#pragma once
// The answers of the real-estate list (5000), the horse answers (5500 block), the game masters' and
// the administration's notices (5900 block) and the community service (6000 block).
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "common/records/PersonParts.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 GAMEMSG_RESPONSE_REALESTATELIST = 5000;  // ten cltRentHouse
constexpr UI16 GAMEMSG_RESPONSE_RIDEHORSE = 5501;       // not read
constexpr UI16 GAMEMSG_RESPONSE_UNRIDEHORSE = 5503;     // not read
constexpr UI16 GAMEMSG_RESPONSE_HORSENAME = 5506;       // sMsgHorseName
constexpr UI16 GAMEMSG_RESPONSE_ADMINNOTICERESULT = 5900;  // SI32 result, 0 done
constexpr UI16 GAMEMSG_RESPONSE_ADMINMONEYNOTICE = 5901;   // sMsgAdminMoneyNotice
constexpr UI16 GAMEMSG_RESPONSE_IGNORED5903 = 5903;
constexpr UI16 GAMEMSG_RESPONSE_NOTICEADMIN = 5906;        // the notice text
constexpr UI16 GAMEMSG_RESPONSE_COMMUNITYPOST = 6000;      // sMsgCommunityPost
constexpr UI16 GAMEMSG_RESPONSE_COMMUNITYPAGE = 6002;      // the query text

constexpr UI32 kRealEstateListBody = sizeof(cltRentHouse) * MAX_RENT_HOUSE;
static_assert(kRealEstateListBody == 320);

// 5506: the horse index 0..4 and its new name (12 bytes kept).
struct sMsgHorseName {
    SI16 siIndex;
    char szName[12];
};
static_assert(std::is_trivially_copyable_v<sMsgHorseName> && sizeof(sMsgHorseName) == 14 &&
              offsetof(sMsgHorseName, szName) == 2);

// 5901: a user's name and an amount of money.
struct sMsgAdminMoneyNotice {
    char szName[24];
    SI64 siMoney;
};
static_assert(std::is_trivially_copyable_v<sMsgAdminMoneyNotice> && sizeof(sMsgAdminMoneyNotice) == 32 &&
              offsetof(sMsgAdminMoneyNotice, siMoney) == 24);

// 6000: a post of the community service for the scrolling prompt.
struct sMsgCommunityPost {
    char szName[128];
    char szTitle[32];
    char szLink[260];
    SI32 siKind;
};
static_assert(std::is_trivially_copyable_v<sMsgCommunityPost> && sizeof(sMsgCommunityPost) == 424 &&
              offsetof(sMsgCommunityPost, szTitle) == 128 && offsetof(sMsgCommunityPost, szLink) == 160 &&
              offsetof(sMsgCommunityPost, siKind) == 420);
