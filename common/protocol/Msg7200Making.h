#pragma once
// Block 7200: making, level up, the player's item slots, repairs and unsealing, the client's
// readiness and the pose.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"
#include "common/protocol/SharedTypes.h"

class cltPersonInfo;

constexpr size_t MSG_HEADER_SIZE = kPacketHeaderSize;

constexpr UI16 GAMEMSG_REQUEST_CHAR_STATE = 7202;  // a zero word
constexpr UI16 kMsgPersonItemChange = 7210;
constexpr UI16 MSG_REPAIRSEAL = 7214;
constexpr UI16 MSG_UNSEAL = 7223;
// The pose request: sitting down or getting up where the player stands.
constexpr UI16 GAMEMSG_REQUEST_POSE = 7231;
constexpr size_t POSE_REQUEST_SIZE = 13;

// 7210: an item at an inventory position, or announced without one.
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

// 7231 from a click on the player's own character: the direction it faces.
#pragma pack(push, 1)
struct sDirectionClickBody {
    UI8 uiOne;
    UI8 uiZero[3];
    SI32 siDirection;
};
#pragma pack(pop)
static_assert(sizeof(sDirectionClickBody) == 8 && offsetof(sDirectionClickBody, siDirection) == 4);
static_assert(std::is_trivially_copyable_v<sDirectionClickBody>);
static_assert(kPacketHeaderSize + sizeof(sDirectionClickBody) == POSE_REQUEST_SIZE);
