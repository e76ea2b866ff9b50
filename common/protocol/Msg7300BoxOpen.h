#pragma once
// Block 7300: the result of opening a box, as the client reads it, and the notice of a rare prize
// to every player.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/protocol/Msg7200VillageWarBodies.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 GAMEMSG_RESPONSE_BOX_OPENRESULT = 7319;

// 358: a big item box opened with a key, each with its inventory slot and a count of 1.
struct sMsgOpenBigItemBox {
    SI16 siBoxSlot;
    UI8 uiPadBox[2];
    cltItem clBox;
    SI16 siKeySlot;
    UI8 uiPadKey[2];
    cltItem clKey;
};
VARDUN_WIRE_RECORD(sMsgOpenBigItemBox, 176);
static_assert(offsetof(sMsgOpenBigItemBox, clBox) == 4 && offsetof(sMsgOpenBigItemBox, siKeySlot) == 88 &&
              offsetof(sMsgOpenBigItemBox, clKey) == 92);

// The box (A), the key used (B: an inventory slot, or 0 and below for none), the prize (C) with its
// value and a second prize (D) with its value, each item with its slot.
struct sMsgBoxOpenResult {
    SI16 siSlotA;
    UI8 uiPadA[2];
    cltItem clItemA;
    SI16 siSlotB;
    UI8 uiPadB[2];
    cltItem clItemB;
    SI16 siSlotC;
    UI8 uiPadC[2];
    cltItem clItemC;
    SI32 siPrizeValue;
    SI16 siSlotD;
    UI8 uiPadD[2];
    cltItem clItemD;
    SI32 siSecondValue;
};
VARDUN_WIRE_RECORD(sMsgBoxOpenResult, 360);
static_assert(offsetof(sMsgBoxOpenResult, clItemA) == 4 && offsetof(sMsgBoxOpenResult, siSlotB) == 88 &&
              offsetof(sMsgBoxOpenResult, clItemB) == 92 && offsetof(sMsgBoxOpenResult, siSlotC) == 176 &&
              offsetof(sMsgBoxOpenResult, clItemC) == 180 && offsetof(sMsgBoxOpenResult, siPrizeValue) == 264 &&
              offsetof(sMsgBoxOpenResult, siSlotD) == 268 && offsetof(sMsgBoxOpenResult, clItemD) == 272 &&
              offsetof(sMsgBoxOpenResult, siSecondValue) == 356);

// 7322: the winner's name (at most 19 characters and a zero), the box and the prize.
struct sMsgBoxPrizeNotice {
    char szName[20];
    cltItem clBox;
    cltItem clPrize;
};
VARDUN_WIRE_RECORD(sMsgBoxPrizeNotice, kTreasureBoxPrizeBody);
static_assert(offsetof(sMsgBoxPrizeNotice, clBox) == kTreasureBoxItem && offsetof(sMsgBoxPrizeNotice, clPrize) == kTreasureBoxPrize);
