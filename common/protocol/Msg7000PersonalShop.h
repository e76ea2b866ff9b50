#pragma once
// Block 7000: personal shops.
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"

constexpr UI16 kStatusRequest7000 = 7000;          // a char unique, 16 bits
constexpr UI16 kMsgCommand107 = 7002;
constexpr UI16 GAMEMSG_REQUEST_SHOP_CLOSE = 7008;  // the player's char unique, 16 bits

// Request 7006, open a personal shop: the owner's character id, then the shop record, whose type
// lives with the characters above this layer. Set takes it as a template argument.
constexpr UI16 GAMEMSG_REQUEST_STARTPERSONALSHOP = 7006;
struct sPersonalShopStartMsg {
    static constexpr size_t kShopSize = 664;
    SI16 siCharId;
    UI8 uiPad[6];
    alignas(8) UI8 uiShop[kShopSize];

    // The body zeroed, the id stored and the shop's fields copied into a cleared record (its
    // padding stays zero).
    template <class Shop>
    void Set(SI16 charId, const Shop& shop) {
        static_assert(sizeof(Shop) == kShopSize && std::is_trivially_copyable_v<Shop>);
        Shop copy;
        copy.Clear();
        copy.Set(&shop);
        std::memset(this, 0, sizeof *this);
        siCharId = charId;
        std::memcpy(uiShop, &copy, sizeof copy);
    }
};
static_assert(sizeof(sPersonalShopStartMsg) == 672 && offsetof(sPersonalShopStartMsg, uiShop) == 8);
static_assert(std::is_trivially_copyable_v<sPersonalShopStartMsg>);

// The answers of the block.
// 7007: the owner and the result (-4: closed by a warp into a village that has its shops).
struct sShopStartAnswer {
    SI16 siCharUnique;
    SI16 siResult;
    UI8 uiPad[2];
};
VARDUN_WIRE_RECORD(sShopStartAnswer, 6);
constexpr UI16 GAMEMSG_RESPONSE_PERSONALSHOPBANNER = 7001;
constexpr UI16 GAMEMSG_RESPONSE_PERSONALSHOPDATA = 7003;
constexpr UI16 GAMEMSG_RESPONSE_PERSONALSHOPUPDATE = 7005;
constexpr UI16 GAMEMSG_RESPONSE_STARTPERSONALSHOP = 7007;
constexpr UI16 GAMEMSG_RESPONSE_STOPPERSONALSHOP = 7009;
constexpr UI16 GAMEMSG_RESPONSE_BUYPERSONALSHOP = 7011;
constexpr UI16 GAMEMSG_RESPONSE_SELLPERSONALSHOP = 7013;
constexpr UI16 GAMEMSG_RESPONSE_SEARCHPERSONALSHOP = 7015;
constexpr UI16 GAMEMSG_RESPONSE_MAKEPERSONALSHOP = 7017;

// Body offsets of the answers that carry a shop record (7003, 7005) and of the trade that 7005 reports.
constexpr size_t kShopAnswerRecordAt = 8;
constexpr size_t kShopDataBodySize = kShopAnswerRecordAt + sPersonalShopStartMsg::kShopSize;  // 672
// 7005: the traded item's unique (SI32), its count (SI32), the trade's money (SI64, the database
// answer's two trade values), 1 for the side that asked (the owner bought), and 4 bytes.
constexpr size_t kShopUpdateUniqueAt = 672;
constexpr size_t kShopUpdateCountAt = 676;
constexpr size_t kShopUpdateMoneyAt = 680;
constexpr size_t kShopUpdateBoughtAt = 688;
constexpr size_t kShopUpdateBodySize = 696;
// 7001: char unique, open flag, then the shop's 88-byte summary.
constexpr size_t kShopBannerSummaryAt = 8;
constexpr size_t kShopSummarySize = 88;
constexpr size_t kShopBannerBodySize = kShopBannerSummaryAt + kShopSummarySize;
// 7009: char unique, the owner's char unique as the shop dialog keeps it, the reason.
constexpr size_t kShopStopBodySize = 10;
// 7011, 7013, 7017: char unique, result, item unique, count.
constexpr size_t kShopResultBodySize = 12;

// A visitor's trade with a shop: buying from a sell shop (7010), selling to a buy shop (7012) or
// ordering from a make shop (7016). The four values at the end differ by request.
constexpr UI16 GAMEMSG_REQUEST_BUYPERSONALSHOP = 7010;
constexpr UI16 GAMEMSG_REQUEST_SELLPERSONALSHOP = 7012;
constexpr UI16 GAMEMSG_REQUEST_MAKEPERSONALSHOP = 7016;
struct sPersonalShopTradeMsg {
    SI16 siOwnerCharId;
    UI8 uiShopMode;
    UI8 uiPad0;
    SI32 siOwnerPersonId;
    cltItem clItem;  // its count is the count traded
    UI8 uiPad1[4];
    SI64 siPrice;  // per piece
    // 7010: entry, 0, 0, 0; 7012: entry, inventory position, 0, 0; 7016: hand points, skill points,
    // entry, the making kind (0 from the shop dialog)
    SI16 siValue[4];
};
static_assert(sizeof(sPersonalShopTradeMsg) == 112 && offsetof(sPersonalShopTradeMsg, clItem) == 8 &&
              offsetof(sPersonalShopTradeMsg, siPrice) == 96 && offsetof(sPersonalShopTradeMsg, siValue) == 104);
static_assert(std::is_trivially_copyable_v<sPersonalShopTradeMsg>);

// 7002 (kMsgCommand107) from the character popup menu: visit a person's shop, mode 0.
struct sShopVisitRequest {
    SI16 siCharUnique;
    UI8 uiPad[2];
    SI32 siMode;
};
static_assert(sizeof(sShopVisitRequest) == 8 && offsetof(sShopVisitRequest, siMode) == 4 &&
              std::is_trivially_copyable_v<sShopVisitRequest>);
