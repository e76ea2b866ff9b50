#pragma once
// Block 7100 and 8113 as the client sends them: a summon released, renamed, revived, given or given
// back a stat point, taken out or in, set to attack or wait, its stats reset, the owner's auto-heal,
// and a stamina refill. "unique" is the sender's signed 16-bit char unique.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"

constexpr UI16 GAMEMSG_REQUEST_SUMMONFREE = 7100;          // sMsgSummonId
constexpr UI16 GAMEMSG_REQUEST_SUMMONNAMECHANGE = 7102;    // sMsgSummonName
constexpr UI16 GAMEMSG_REQUEST_SUMMONREVIVE = 7106;        // sMsgSummonValue, way 2
constexpr UI16 GAMEMSG_REQUEST_SUMMONUSEBONUS = 7108;      // sMsgSummonUseBonus or sSummonPointAllocMsg
constexpr UI16 GAMEMSG_REQUEST_SUMMONTAKEINOUT = 7109;     // sMsgSummonValue, 1 out, 2 in
constexpr UI16 GAMEMSG_REQUEST_SUMMONATTACKCHANGE = 7110;  // sMsgSummonValue, 1 attack, 2 wait
constexpr UI16 GAMEMSG_REQUEST_SUMMONABILITYINIT = 7116;   // sMsgSummonId
constexpr UI16 GAMEMSG_REQUEST_SUMMONAUTOHEAL = 7117;      // sMsgSummonAutoHeal
constexpr UI16 GAMEMSG_REQUEST_SUMMONSTAMINACHARGE = 8113; // sMsgSummonStaminaCharge
constexpr UI16 GAMEMSG_REQUEST_SUMMONSLOTOUT = 8121;       // sMsgSummonSlotOut
constexpr UI16 GAMEMSG_REQUEST_SUMMONSLOTIN = 8123;        // sMsgSummonSlotIn

constexpr SI16 kSummonReviveWay = 2;
constexpr SI16 kSummonTakeOut = 1;
constexpr SI16 kSummonTakeIn = 2;

struct sMsgSummonId {
    SI16 siCharUnique;
    UI8 uiPad[2];
    SI32 siSummonID;
};
VARDUN_WIRE_RECORD(sMsgSummonId, 8);
static_assert(offsetof(sMsgSummonId, siSummonID) == 4 && kPacketHeaderSize + sizeof(sMsgSummonId) == 13);

struct sMsgSummonName {
    SI16 siCharUnique;
    UI8 uiPad[2];
    SI32 siSummonID;
    char szName[12];  // zero-terminated, zero-padded
};
VARDUN_WIRE_RECORD(sMsgSummonName, 20);
static_assert(offsetof(sMsgSummonName, szName) == 8 && kPacketHeaderSize + sizeof(sMsgSummonName) == 25);

// A summon and one signed 16-bit value: the revive way, the take-in/out mode or the attack mode.
struct sMsgSummonValue {
    SI16 siCharUnique;
    UI8 uiPad[2];
    SI32 siSummonID;
    SI16 siValue;
    UI8 uiPad2[2];
};
VARDUN_WIRE_RECORD(sMsgSummonValue, 12);
static_assert(offsetof(sMsgSummonValue, siValue) == 8 && kPacketHeaderSize + sizeof(sMsgSummonValue) == 17);

// One point at a click: stat codes 0..3 from the bonus pool (use item 0), or 2265, 1116, 1118, 1119
// given back with the item (use item 1).
struct sMsgSummonUseBonus {
    SI16 siCharUnique;
    UI8 uiPad[2];
    SI32 siSummonID;
    SI16 siStatCode;
    UI8 uiUseItem;
    UI8 uiPad2;
};
VARDUN_WIRE_RECORD(sMsgSummonUseBonus, 12);
static_assert(offsetof(sMsgSummonUseBonus, siStatCode) == 8 && offsetof(sMsgSummonUseBonus, uiUseItem) == 10 &&
              kPacketHeaderSize + sizeof(sMsgSummonUseBonus) == 17);

// All pending points at once: str, dex, mag, vit, wis, hnd and their sum.
struct sSummonPointAllocMsg {
    SI16 siCharUnique;
    UI8 uiPad[2];
    SI32 siSummonID;
    SI16 siPending[6];
    SI16 siPointsUsed;
    UI8 uiPad2[2];
};
VARDUN_WIRE_RECORD(sSummonPointAllocMsg, 24);
static_assert(offsetof(sSummonPointAllocMsg, siPending) == 8 && offsetof(sSummonPointAllocMsg, siPointsUsed) == 20 &&
              kPacketHeaderSize + sizeof(sSummonPointAllocMsg) == 29);

// Level 0, 1, 2 for 30, 50, 70 per cent.
struct sMsgSummonAutoHeal {
    SI16 siCharUnique;
    SI16 siLevel;
    UI8 uiOn;
    UI8 uiPad;
};
VARDUN_WIRE_RECORD(sMsgSummonAutoHeal, 6);
static_assert(offsetof(sMsgSummonAutoHeal, uiOn) == 4 && kPacketHeaderSize + sizeof(sMsgSummonAutoHeal) == 11);

struct sMsgSummonStaminaCharge {
    SI32 siSummonID;
};
VARDUN_WIRE_RECORD(sMsgSummonStaminaCharge, 4);
static_assert(kPacketHeaderSize + sizeof(sMsgSummonStaminaCharge) == 9);

// 8121: a stored summon into an active slot (0..2).
struct sMsgSummonSlotOut {
    SI32 siSummonID;
    UI8 uiSlot;
    UI8 uiPad[3];
};
VARDUN_WIRE_RECORD(sMsgSummonSlotOut, 8);
static_assert(offsetof(sMsgSummonSlotOut, uiSlot) == 4 && kPacketHeaderSize + sizeof(sMsgSummonSlotOut) == 13);

// 8123: the summon of an active slot into storage.
struct sMsgSummonSlotIn {
    UI8 uiSlot;
    UI8 uiPad[3];
    SI32 siSummonID;
};
VARDUN_WIRE_RECORD(sMsgSummonSlotIn, 8);
static_assert(offsetof(sMsgSummonSlotIn, siSummonID) == 4 && kPacketHeaderSize + sizeof(sMsgSummonSlotIn) == 13);

// 7123: the summon entry (0..2, -1 none) that goes with the person onto a clone map; answered by
// 7124 with the choice kept.
constexpr UI16 GAMEMSG_REQUEST_SUMMON_CLONEMAPSELECT = 7123;  // SI16 entry index
