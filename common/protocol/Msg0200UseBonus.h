#pragma once
// 250: bonus points placed on one ability (0 strength, 1 dexterity, 2 magic, 3 vitality, 4 hand,
// 5 luck, 6 wisdom).
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"

constexpr UI16 GAMEMSG_REQUEST_USEBONUS = 250;  // sMsgUseBonus

struct sMsgUseBonus {
    SI32 siAbility;
    SI16 siAmount;
    UI8 uiPad[2];
};
VARDUN_WIRE_RECORD(sMsgUseBonus, 8);
static_assert(offsetof(sMsgUseBonus, siAmount) == 4 && kPacketHeaderSize + sizeof(sMsgUseBonus) == 13);
