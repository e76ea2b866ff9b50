/*
 * Clears and copies mall product records: Init zeroes one and rebuilds its items through
 * InitItemArray10, while Set copies another field by field.
 */
#include "common/protocol/Msg6800ItemMall.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// The server's texts may come without their terminator: at most N - 1 bytes, the rest zero.
template <size_t N>
void CopyBounded(char (&dst)[N], const char (&src)[N]) {
    // A 128-byte name with no zero gives n = 127, so the memset below still writes one terminator.
    const size_t n = strnlen(src, N - 1);
    std::memmove(dst, src, n);
    std::memset(dst + n, 0, N - n);
}

}  // namespace

void InitItemArray10(cltItem* items) {
    if (!items) return;
    for (SI32 i = 0; i < ITEMMALL_PRODUCT_ITEMS; ++i) {
        new (&items[i]) cltItem();
        items[i].Init();
    }
}

void sItemMallProduct::Init() {
    // Must run before InitItemArray10, or it would wipe whatever the items' constructor and Init
    // set.
    std::memset(static_cast<void*>(this), 0, sizeof *this);
    InitItemArray10(clItem);
    bFlagA = 1;
}

// uiPad and uiPad1499 are not copied; the target keeps its old bytes there.
void sItemMallProduct::Set(const sItemMallProduct& other) {
    if (&other == this) return;
    for (SI32 i = 0; i < ITEMMALL_PRODUCT_ITEMS; ++i) {
        clItem[i] = other.clItem[i];
        siNeedLevel[i] = other.siNeedLevel[i];
    }
    siPrice = other.siPrice;
    siProductKey = other.siProductKey;
    siGroupKey = other.siGroupKey;
    siImageUnique = other.siImageUnique;
    CopyBounded(szName, other.szName);
    CopyBounded(szExplain, other.szExplain);
    bFlagA = other.bFlagA;
    bSilverCoin = other.bSilverCoin;
    bBuyFlag = other.bBuyFlag;
}

// Levels 0, 30, 10 and the rest 0 give 30.
SI16 sItemMallProduct::GetNeedLevel() const { return *std::max_element(siNeedLevel, siNeedLevel + ITEMMALL_PRODUCT_ITEMS); }
