#pragma once
// One of the account's character slots on the game server: the body of messages 3, 7 and 8 and
// the client's slot table.
#include <cstddef>

#include "common/records/PersonBasicInfo.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"
#include "platform/SystemTime.h"

constexpr SI32 MAX_CHAR_SLOT = 3;
constexpr SI32 MAX_CHAR_SLOT_ITEM = 15;

struct sCharSlotInfo {
    cltBasicInfo clBI;                        // its slot index at 24, kind at 26 (0: empty slot)
    cltPIPInfo clIP;                          // abilities, level, life, mana, experience
    cltItem clCharItem[MAX_CHAR_SLOT_ITEM];   // the equipped items
    platform::SYSTEMTIME stDelTime;           // deletion requested at; year 0 = none pending
    UI8 uiReserved[4];

    sCharSlotInfo() { Init(); }
    // The initial values: a new person, no items, no deletion pending.
    void Init();
    UI8 GetSlotIndex() const { return clBI.GetIndex(); }
    bool IsEmpty() const { return clBI.GetKind() == 0; }
};
VARDUN_WIRE_RECORD(sCharSlotInfo, 2168);
static_assert(offsetof(sCharSlotInfo, clIP) == 824 && offsetof(sCharSlotInfo, clCharItem) == 888 &&
              offsetof(sCharSlotInfo, stDelTime) == 2148 && offsetof(sCharSlotInfo, uiReserved) == 2164);
