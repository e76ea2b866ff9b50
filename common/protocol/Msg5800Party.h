#pragma once
// Block 5800: parties.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "common/records/cltItem.h"

constexpr UI16 GAMEMSG_RESPONSE_PARTY_DELETE = 5813;
constexpr UI16 GAMEMSG_RESPONSE_PARTY_LEAVE = 5815;
constexpr UI16 GAMEMSG_RESPONSE_PARTY_CHANGELEADER = 5817;
constexpr UI16 GAMEMSG_RESPONSE_PARTY_NOTIFYEXP = 5820;
constexpr UI16 GAMEMSG_RESPONSE_PARTY_CHANGEITEMGETPATTERN = 5822;
constexpr UI16 GAMEMSG_RESPONSE_PARTY_NOTIFYITEMGET = 5823;
constexpr UI16 GAMEMSG_RESPONSE_PARTY_NOTIFYPOS = 5824;
constexpr UI16 GAMEMSG_RESPONSE_PARTY_NOTIFYLEVELUP = 5825;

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
