#pragma once
// The two item notices the game server sends to one player: 7210 (an item at an inventory
// position, or announced without one) and 347 (an item in a summon's equipment slot). Bodies
// follow the 5-byte message header; in a message buffer they are copied in and out, never cast.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"

class cltPersonInfo;

constexpr size_t MSG_HEADER_SIZE = 5;
constexpr UI16 kMsgPersonItemChange = 7210;
constexpr UI16 kMsgSummonItemChange = 347;

class sPersonItemChange {
public:
    static constexpr SI16 kAnnounceOnly = -1;

    sPersonItemChange() { ZeroRecord(this); }
    // The item field is cleared, then copied from the item when one is given; the price is given as
    // its two 32-bit halves.
    sPersonItemChange& Set(SI32 pos, SI32 reason, SI32 amount, SI32 exp, const cltItem* item, UI32 priceLow,
                           UI32 priceHigh);
    // Takes a body of exactly this record's size; false (the record unchanged) otherwise.
    bool FromBody(const void* body, size_t size);
    // Puts the item at its position of the person's item slots (positions 0..79) and keeps the
    // item it replaces in previous. Position -1 announces only; any other position is logged and
    // changes nothing. True when a slot was written.
    bool Apply(cltPersonInfo* person, cltItem* previous) const;

    SI16 siPos;
    SI16 siReason;  // 0 = a plain refresh of the slot
    SI16 siAmount;  // pieces gained, 0 = no gain announced
    UI8 uiPad[2];
    SI32 siExp;
    cltItem clItem;
    SI64 siPrice;
};
VARDUN_WIRE_RECORD(sPersonItemChange, 104);
static_assert(offsetof(sPersonItemChange, siReason) == 2 && offsetof(sPersonItemChange, siAmount) == 4 &&
              offsetof(sPersonItemChange, siExp) == 8 && offsetof(sPersonItemChange, clItem) == 12 &&
              offsetof(sPersonItemChange, siPrice) == 96);
static_assert(MSG_HEADER_SIZE + sizeof(sPersonItemChange) == 109);

class sSummonItemChange {
public:
    sSummonItemChange() { ZeroRecord(this); }
    // The summon index is kept as its low 8 bits.
    sSummonItemChange& Set(SI32 summonIndex, SI32 slot, const cltItem* item);
    bool FromBody(const void* body, size_t size);
    // Stores the item in the summon's equipment slot; nothing for a summon index above 2, a summon
    // whose kind is not 1..399 or a slot outside 0..14. True when the slot was written.
    bool Apply(cltPersonInfo* person) const;

    UI8 uiSummonIndex;
    UI8 uiPad;
    SI16 siSlot;
    cltItem clItem;
};
VARDUN_WIRE_RECORD(sSummonItemChange, 88);
static_assert(offsetof(sSummonItemChange, siSlot) == 2 && offsetof(sSummonItemChange, clItem) == 4);
static_assert(MSG_HEADER_SIZE + sizeof(sSummonItemChange) == 93);
