#pragma once
// Block 5800: parties.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "common/records/cltItem.h"

constexpr UI16 GAMEMSG_RESPONSE_PARTY_INVITE = 5801;
constexpr UI16 GAMEMSG_RESPONSE_PARTY_CREATE = 5803;
constexpr UI16 GAMEMSG_RESPONSE_PARTY_JOININVITE = 5805;
constexpr UI16 GAMEMSG_RESPONSE_PARTY_INVITEREJECT = 5807;
constexpr UI16 GAMEMSG_RESPONSE_PARTY_JOIN = 5809;
constexpr UI16 GAMEMSG_RESPONSE_PARTY_DELETE = 5813;
constexpr UI16 GAMEMSG_RESPONSE_PARTY_ADDUSER = 5814;
constexpr UI16 GAMEMSG_RESPONSE_PARTY_FORCEDLEAVE = 5816;
constexpr UI16 GAMEMSG_RESPONSE_PARTY_LEAVE = 5815;
constexpr UI16 GAMEMSG_RESPONSE_PARTY_CHANGELEADER = 5817;
constexpr UI16 GAMEMSG_RESPONSE_PARTY_NOTIFYEXP = 5820;
constexpr UI16 GAMEMSG_RESPONSE_PARTY_CHANGEITEMGETPATTERN = 5822;
constexpr UI16 GAMEMSG_RESPONSE_PARTY_NOTIFYITEMGET = 5823;
constexpr UI16 GAMEMSG_RESPONSE_PARTY_NOTIFYPOS = 5824;
constexpr UI16 GAMEMSG_RESPONSE_PARTY_NOTIFYLEVELUP = 5825;

constexpr UI16 GAMEMSG_REQUEST_PARTY_INVITEACCEPT = 5802;  // SI32 the inviter's person id
constexpr UI16 GAMEMSG_REQUEST_PARTY_INVITEREFUSE = 5806;  // SI32 the inviter's person id
constexpr UI16 GAMEMSG_REQUEST_PARTY_JOIN = 5808;          // SI32 party index, SI32 the inviter's person id
constexpr UI16 GAMEMSG_REQUEST_PARTY_LEAVE = 5810;         // SI32 party index
constexpr UI16 GAMEMSG_REQUEST_PARTY_FORCELEAVE = 5811;    // SI32 party index, SI32 the member's char unique
constexpr UI16 GAMEMSG_REQUEST_PARTY_MEMBERLIST = 5812;    // SI32 party index
constexpr UI16 GAMEMSG_REQUEST_PARTY_ITEMMODE = 5821;      // SI16 item mode
constexpr UI16 GAMEMSG_REQUEST_WARPTOPARTYMEMBER = 6810;   // char[20] the member's name

// 5813: the party broke up.
struct sPartyDeleteBody {
    SI32 siPartyIndex;
};
static_assert(sizeof(sPartyDeleteBody) == 4);

// 5815 (the leaver) and 5817 (the new leader's former slot).
struct sPartyMemberSlotBody {
    SI16 siSlot;
    UI8 uiReserved[2];
    SI32 siCharUnique;
};
static_assert(sizeof(sPartyMemberSlotBody) == 8);
static_assert(offsetof(sPartyMemberSlotBody, siCharUnique) == 4);

// 5820: one member's party experience.
struct sPartyExpBody {
    SI32 siCharUnique;
    SI16 siSlot;
    UI8 uiReserved[2];
    SI32 siExp;
};
static_assert(sizeof(sPartyExpBody) == 12);
static_assert(offsetof(sPartyExpBody, siExp) == 8);

// 5822: the item rule.
struct sPartyItemRuleBody {
    SI16 siItemRule;
};
static_assert(sizeof(sPartyItemRuleBody) == 2);

// 5823: a member received an item.
struct sPartyItemBody {
    SI32 siCharId;
    cltItem clItem;
};
static_assert(sizeof(sPartyItemBody) == 88);
static_assert(offsetof(sPartyItemBody, clItem) == 4);

// 5824: a member moved.
struct sPartyPosBody {
    SI32 siCharId;
    SI16 siMapIndex;
    SI16 siX;
    SI16 siY;
    UI8 uiReserved[2];
};
static_assert(sizeof(sPartyPosBody) == 12);
static_assert(offsetof(sPartyPosBody, siX) == 6);
static_assert(offsetof(sPartyPosBody, siY) == 8);

// 5825: a member's new level.
struct sPartyLevelBody {
    SI32 siCharUnique;
    SI32 siLevel;
};
static_assert(sizeof(sPartyLevelBody) == 8);

static_assert(std::is_trivially_copyable_v<sPartyPosBody> && std::is_trivially_copyable_v<sPartyExpBody>);

// A member's place: map index and tile.
struct sPartyPos {
    SI16 siMapIndex;
    SI16 siX;
    SI16 siY;
    UI8 uiReserved[2];
};
static_assert(sizeof(sPartyPos) == 8);

// One member as the party's forming names it; the name is not always terminated.
struct sPartyMemberBlock {
    SI32 siCharUnique;
    SI32 siLevel;
    char szName[20];
    sPartyPos clPos;
};
static_assert(sizeof(sPartyMemberBlock) == 36 && offsetof(sPartyMemberBlock, clPos) == 28);

// 5801: an invitation to form a party.
struct sPartyInviteBody {
    char szName[20];
    SI32 siPersonId;
};
static_assert(sizeof(sPartyInviteBody) == 24);

// 5803: a party was formed of two.
struct sPartyCreateBody {
    SI32 siPartyIndex;
    SI32 siLeaderPersonId;
    sPartyMemberBlock clLeader;
    SI32 siReserved;
    sPartyMemberBlock clSecond;
};
static_assert(sizeof(sPartyCreateBody) == 84 && offsetof(sPartyCreateBody, clLeader) == 8 &&
              offsetof(sPartyCreateBody, clSecond) == 48);

// 5805: an invitation into an existing party.
struct sPartyJoinInviteBody {
    char szName[20];
    SI32 siPersonId;
    SI32 siPartyIndex;
};
static_assert(sizeof(sPartyJoinInviteBody) == 28 && offsetof(sPartyJoinInviteBody, siPartyIndex) == 24);

// 5807: the invited player declined.
struct sPartyInviteRejectBody {
    char szName[20];
};
static_assert(sizeof(sPartyInviteRejectBody) == 20);

// 5809: the player joined a party.
struct sPartyJoinBody {
    SI32 siPartyIndex;
    SI16 siSlot;
    UI16 uiItemRule;
};
static_assert(sizeof(sPartyJoinBody) == 8 && offsetof(sPartyJoinBody, uiItemRule) == 6);

// 5814: a member in a slot.
struct sPartyAddUserBody {
    UI8 uiLeader;
    UI8 uiReserved;
    SI16 siSlot;
    SI32 siCharUnique;
    SI32 siLevel;
    char szName[20];
    sPartyPos clPos;
};
static_assert(sizeof(sPartyAddUserBody) == 40 && offsetof(sPartyAddUserBody, siSlot) == 2 &&
              offsetof(sPartyAddUserBody, szName) == 12 && offsetof(sPartyAddUserBody, clPos) == 32);

// 5800: invite a person into a new party; 5804: invite a person into the leader's party.
constexpr UI16 GAMEMSG_REQUEST_PARTY_INVITE = 5800;
constexpr UI16 GAMEMSG_REQUEST_PARTY_JOININVITE = 5804;
struct sPartyInviteRequest {
    SI32 siCharUnique;
};
static_assert(sizeof(sPartyInviteRequest) == 4 && std::is_trivially_copyable_v<sPartyInviteRequest>);
struct sPartyJoinInviteRequest {
    SI32 siCharUnique;
    SI32 siPartyIndex;
};
static_assert(sizeof(sPartyJoinInviteRequest) == 8 && offsetof(sPartyJoinInviteRequest, siPartyIndex) == 4 &&
              std::is_trivially_copyable_v<sPartyJoinInviteRequest>);
