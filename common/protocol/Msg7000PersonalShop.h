#pragma once
// Block 7000: personal shops.
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "NLib/NDataTypes.h"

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
