#pragma once
// Block 300: the making window's requests and answers: the making selection told to the server, the
// enchanting and its element change, and the enchanting of another player's item. Bodies follow the
// 5-byte message header; in a message buffer they are copied in and out, never cast.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 GAMEMSG_REQUEST_MAKEITEM = 300;             // the 8-byte make order
constexpr UI16 MSG_MAKING_STATE_OFF = 301;                 // sMsgMakingFlag, 0
constexpr UI16 MSG_MAKING_SELECT = 332;                    // sMsgMakingSelect
constexpr UI16 MSG_ENCHANT_SELECT = 333;                   // sMsgEnchantSelect
constexpr UI16 MSG_ENCHANT_OPEN_ASK = 335;                 // sMsgMakingFlag, 1; answered by 334
constexpr UI16 GAMEMSG_RESPONSE_ENCHANTOTHER_ITEMS = 337;  // sMsgEnchantOtherItems
constexpr UI16 MSG_ENCHANTOTHER_ORIGINAL = 338;            // sMsgEnchantOtherOriginal
constexpr UI16 GAMEMSG_RESPONSE_ENCHANTOTHER_FEE = 339;    // sMsgEnchantOtherFee
constexpr UI16 MSG_ENCHANT_MATERIALUSED = 340;             // sMsgMakingFlag, 0
constexpr UI16 MSG_ENCHANT_UPDATEMATERIAL = 342;           // sMsgUpdateMaterial
constexpr UI16 MSG_ENCHANT_CHANGEELEMENT = 344;            // sMsgChangeElement
constexpr UI16 GAMEMSG_RESPONSE_MAKE_MATERIALUSED = 7211;  // kMaterialUsedBody bytes at least
constexpr UI16 GAMEMSG_REQUEST_ENCHANTITEM = 304;          // the 8-byte make order
constexpr UI16 GAMEMSG_REQUEST_SHOWENCHANT = 336;          // sMsgEnchantShow

// 333 and 336: the item slot and five material slots, then the enchant kind (333) or the partner's
// character id (336).
struct sMsgEnchantSlots {
    SI32 siItemSlot;
    SI32 siMaterialSlot[5];
    SI32 siValue;
};
VARDUN_WIRE_RECORD(sMsgEnchantSlots, 28);

// 337's body as the server sends it: the item and the five materials, their slots, the partner's
// mark (1 in the partner's copy) and a zero.
struct sEnchantShowMsg {
    cltItem clItem;
    cltItem clMaterial[5];
    SI32 siItemSlot;
    SI32 siMaterialSlot[5];
    UI8 uiForPartner;
    UI8 uiZero;
    UI8 uiPad[2];
};
VARDUN_WIRE_RECORD(sEnchantShowMsg, 532);
static_assert(offsetof(sEnchantShowMsg, siItemSlot) == 504 && offsetof(sEnchantShowMsg, uiForPartner) == 528);

// 8067: the item's slot and the item, six material slot numbers (five used), five materials and
// the places to act on (1 = this place), as the client sees them.
struct sMsgRemoveCrystal {
    UI16 uiItemSlot;
    UI8 uiPad0[2];
    cltItem clItem;
    SI16 siMaterialSlot[6];
    cltItem clMaterial[5];
    UI8 uiPlace[5];
    UI8 uiPad1[3];
};
VARDUN_WIRE_RECORD(sMsgRemoveCrystal, 528);
static_assert(offsetof(sMsgRemoveCrystal, siMaterialSlot) == 88 && offsetof(sMsgRemoveCrystal, clMaterial) == 100 &&
              offsetof(sMsgRemoveCrystal, uiPlace) == 520);
constexpr UI16 kRemoveCrystalBody = 525;

// Two slots with the items the client sees there: 8069 the item (its slot unsigned) and the material,
// 358 the box and the key.
struct sMsgSlotItemPair {
    SI16 siSlot1;
    UI8 uiPad0[2];
    cltItem clItem1;
    SI16 siSlot2;
    UI8 uiPad1[2];
    cltItem clItem2;
};
VARDUN_WIRE_RECORD(sMsgSlotItemPair, 176);
static_assert(offsetof(sMsgSlotItemPair, siSlot2) == 88 && offsetof(sMsgSlotItemPair, clItem2) == 92);

// 301, 335 and 340: one byte.
struct sMsgMakingFlag {
    UI8 uiFlag;
};
VARDUN_WIRE_RECORD(sMsgMakingFlag, 1);

// 332: one entry of the making selection (list index 0..24 a material, 25..28 a tool; slot 0 empty).
struct sMsgMakingSelect {
    SI32 siIndex;
    SI32 siSlot;
};
VARDUN_WIRE_RECORD(sMsgMakingSelect, 8);
static_assert(offsetof(sMsgMakingSelect, siSlot) == 4);

// 333: the enchant selection; all seven 0 cancels it.
struct sMsgEnchantSelect {
    SI32 siItemSlot;
    SI32 siMaterialSlot;
    SI32 siElementSlot[4];
    SI32 siEnchantType;
};
VARDUN_WIRE_RECORD(sMsgEnchantSelect, 28);
static_assert(offsetof(sMsgEnchantSelect, siElementSlot) == 8 && offsetof(sMsgEnchantSelect, siEnchantType) == 24);

// 342: the material update with stone 5400.
struct sMsgUpdateMaterial {
    SI32 siItemUnique;
    SI32 siItemSlot;
    SI32 siStoneSlot;
};
VARDUN_WIRE_RECORD(sMsgUpdateMaterial, 12);
static_assert(offsetof(sMsgUpdateMaterial, siStoneSlot) == 8);

// 344: the change of element with stone 5413.
struct sMsgChangeElement {
    SI16 siItemUnique;
    SI16 siItemSlot;
    SI16 siEnchantType;
    SI16 siStoneSlot;
};
VARDUN_WIRE_RECORD(sMsgChangeElement, 8);
static_assert(offsetof(sMsgChangeElement, siEnchantType) == 4 && offsetof(sMsgChangeElement, siStoneSlot) == 6);

// 338: the owner's item was shown to the enchanter.
struct sMsgEnchantOtherOriginal {
    SI32 siItemUnique;
};
VARDUN_WIRE_RECORD(sMsgEnchantOtherOriginal, 4);

// 324: the enchanted item and the outcome (0 failed, 1 raised, 100 sealed, 110 element changed, -2
// and -1 the refusals of texts 7006 and 7007).
struct sMsgEnchantResult {
    cltItem clItem;
    SI32 siResult;
};
VARDUN_WIRE_RECORD(sMsgEnchantResult, 88);
static_assert(offsetof(sMsgEnchantResult, siResult) == 84);

// 337: what the owner put up: the item, the material, four element items (84 bytes each), 24
// bytes the client does not use, the start flag at 528 and a byte not used: 530 bytes, read at
// these offsets (an item-aligned record would take 532).
struct sEnchantOtherItemsBody {
    static constexpr UI32 kItemOffset = 0;
    static constexpr UI32 kMaterialOffset = 84;
    static constexpr UI32 kElementOffset = 168;
    static constexpr SI32 kElementCount = 4;
    static constexpr UI32 kEnableStartOffset = 528;
    static constexpr UI16 kSize = 530;
};
static_assert(sEnchantOtherItemsBody::kElementOffset + sEnchantOtherItemsBody::kElementCount * sizeof(cltItem) + 24 ==
              sEnchantOtherItemsBody::kEnableStartOffset);

// 339: the amount the fee is taken from.
struct sMsgEnchantOtherFee {
    SI64 siAmount;
};
VARDUN_WIRE_RECORD(sMsgEnchantOtherFee, 8);

// 7211: the materials of an enchant were used; the 16-bit value at 12 tells a used selection.
constexpr UI32 kMaterialUsedFlagOffset = 12;
constexpr UI16 kMaterialUsedBody = 14;

// 174: somebody's making announced on the prompt strip: name (20 bytes), SI16 item unique at 20, SI32
// count at 24, fee at 32, level at 40, skill at 44.
constexpr UI16 GAMEMSG_RESPONSE_MAKE_PROMPT = 174;
struct sMakePromptBody {
    static constexpr UI32 kItemOffset = 20;
    static constexpr UI32 kCountOffset = 24;
    static constexpr UI32 kFeeOffset = 32;
    static constexpr UI32 kLevelOffset = 40;
    static constexpr UI32 kSkillOffset = 44;
    static constexpr UI16 kSize = 48;
};

// 323: what the making dialog makes: the item record, then four SI32 at 84.
constexpr UI16 GAMEMSG_RESPONSE_MAKEITEM_INFO = 323;
struct sMakeItemInfoBody {
    static constexpr UI32 kValuesOffset = 84;
    static constexpr UI16 kSize = 100;
};
static_assert(sMakeItemInfoBody::kValuesOffset == sizeof(cltItem));
