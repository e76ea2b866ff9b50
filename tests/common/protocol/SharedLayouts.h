#pragma once
// Hand-made bodies of the messages whose layout the client and the server once read apart: each is
// written byte by byte at its offsets, not through the records, so that the server's writers are
// compared with it and the client's handlers are fed with it.
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "NLib/NDataTypes.h"

namespace sharedlayouts {

using Bytes = std::vector<UI8>;

// A zero body of n bytes with little-endian values put at their offsets.
class Body {
public:
    explicit Body(size_t n) : b(n, 0) {}
    template <class T>
    Body& Put(size_t at, T v) {
        std::memcpy(b.data() + at, &v, sizeof v);
        return *this;
    }
    Body& Text(size_t at, std::string_view text) {
        std::memcpy(b.data() + at, text.data(), text.size());
        return *this;
    }
    // An item record: its unique and count (the rest zero).
    Body& Item(size_t at, SI16 unique, SI16 count) { return Put<SI16>(at, unique).Put<SI16>(at + 2, count); }
    Bytes b;
};

// 7001, 96 bytes: SI16 char unique at 0; SI16 open flag at 2; at 8 the 88-byte banner: mode byte at
// 0, five SI16 uniques at 2, five SI64 prices at 16, SI16 minimum ability at 56 and skill at 58, the
// 21-byte text at 60, the title flag at 81.
struct sBanner {
    SI16 siUnique = 0x0102;
    SI16 siOpen = 1;
    UI8 uiMode = 2;
    SI16 siItem = 5010;
    SI64 siPrice = 0x0000000100000200LL;
    SI16 siMinAbility = 0, siMinSkill = 0;
    const char* pszTitle = "";
    UI8 uiTitleFlag = 0;
};
inline Bytes ShopBanner(const sBanner& v) {
    Body body(96);
    body.Put<SI16>(0, v.siUnique).Put<SI16>(2, v.siOpen).Put<UI8>(8, v.uiMode).Put<SI16>(10, v.siItem);
    body.Put<SI64>(24, v.siPrice).Put<SI16>(64, v.siMinAbility).Put<SI16>(66, v.siMinSkill).Text(68, v.pszTitle);
    body.Put<UI8>(89, v.uiTitleFlag);
    return body.b;
}

// 2638, 62 bytes: ten entries {SI16 kind, SI16 count, SI16 index} from 0, then SI16 0.
inline Bytes DecorationsLeft(std::initializer_list<std::pair<SI16, SI16>> entries) {
    Body body(62);
    SI16 i = 0;
    for (const auto& e : entries) body.Put<SI16>(i * 6u, e.first).Put<SI16>(i * 6u + 2, e.second), ++i;
    for (SI16 k = 0; k < 10; ++k) body.Put<SI16>(k * 6u + 4, k);
    return body.b;
}

// 2620, 184 bytes: SI32 host at 0; SI16 year, month, day, hour, minute at 4..12; name (20) at 14;
// text (128) at 34; SI16 decoration, entrance rule, entrance key at 162..166; SI16 hall at 168;
// SI64 money at 176.
struct sReserve {
    SI32 siHost = 900;
    SI16 siYear = 2026, siMonth = 12, siDay = 30, siHour = 7, siMinute = 30;
    const char* pszName = "Host";
    const char* pszText = "Feast";
    SI16 siDecoration = 3, siRule = 2, siKey = 77;
    SI16 siHall = 1;
    SI64 siMoney = 0x123456789LL;
};
inline Bytes Reserve(const sReserve& v) {
    Body body(184);
    body.Put<SI32>(0, v.siHost).Put<SI16>(4, v.siYear).Put<SI16>(6, v.siMonth).Put<SI16>(8, v.siDay);
    body.Put<SI16>(10, v.siHour).Put<SI16>(12, v.siMinute).Text(14, v.pszName).Text(34, v.pszText);
    body.Put<SI16>(162, v.siDecoration).Put<SI16>(164, v.siRule).Put<SI16>(166, v.siKey).Put<SI16>(168, v.siHall);
    body.Put<SI64>(176, v.siMoney);
    return body.b;
}

// 1529 from the server: the dismantling preview, ten 84-byte result items.
inline Bytes DismantlePreview(SI16 unique) { return Body(840).Item(0, unique, 1).b; }

// 7233, 8 bytes: the house's monthly rent, SI64.
inline Bytes RentFee(SI64 rent) { return Body(8).Put<SI64>(0, rent).b; }

// 7005, 696 bytes: SI16 owner's char unique at 0; the 664-byte shop record at 8 (its SI32 mode at 0,
// SI32 person id at 4); SI32 traded unique at 672; SI32 count at 676; SI64 money at 680; SI32 1
// for the side that asked at 688.
struct sShopUpdate {
    SI16 siOwner = 3;
    SI32 siMode = 1;
    SI32 siPersonId = 500;
    SI32 siUnique = 0;
    SI32 siCount = 0;
    SI64 siMoney = 0;
    SI32 siAsked = 0;
};
inline Bytes ShopUpdate(const sShopUpdate& v) {
    Body body(696);
    body.Put<SI16>(0, v.siOwner).Put<SI32>(8, v.siMode).Put<SI32>(12, v.siPersonId).Put<SI32>(672, v.siUnique);
    body.Put<SI32>(676, v.siCount).Put<SI64>(680, v.siMoney).Put<SI32>(688, v.siAsked);
    return body.b;
}

// 5318, 112 bytes: SI32 merchant kind at 0; SI16 slot at 4; the slot's item at 8; SI16 unique of
// the item sold at 92; SI64 price at 96; SI64 the seller's money at 104.
struct sPotterSold {
    SI32 siKind = 0;
    SI16 siSlot = 20;
    SI16 siItem = 0, siItemCount = 0;
    SI16 siSold = 7100;
    SI64 siPrice = 400;
    SI64 siMoney = 0x100000001LL;
};
inline Bytes PotterSold(const sPotterSold& v) {
    Body body(112);
    body.Put<SI32>(0, v.siKind).Put<SI16>(4, v.siSlot).Item(8, v.siItem, v.siItemCount).Put<SI16>(92, v.siSold);
    body.Put<SI64>(96, v.siPrice).Put<SI64>(104, v.siMoney);
    return body.b;
}

// 296, 100 bytes: SI32 result at 0, SI32 skill at 4, SI32 level at 8, the slot's item at 12, SI16
// slot at 96.
inline Bytes SkillBought(SI32 result, SI32 skill, SI32 level, SI16 unique, SI16 count, SI16 slot) {
    Body body(100);
    body.Put<SI32>(0, result).Put<SI32>(4, skill).Put<SI32>(8, level).Item(12, unique, count).Put<SI16>(96, slot);
    return body.b;
}

// 5213, 92 bytes: SI32 count at 0, SI32 points left at 4, the slot's item at 8 (its unique at 8).
inline Bytes RPBought(SI32 count, SI32 points, SI16 unique, SI16 itemCount) {
    return Body(92).Put<SI32>(0, count).Put<SI32>(4, points).Item(8, unique, itemCount).b;
}

// 1108, 8 bytes: SI16 0, then the SI16 code, value 1 and value 2.
inline Bytes ServerResponseValue(SI16 code, SI16 value1, SI16 value2) {
    return Body(8).Put<SI16>(2, code).Put<SI16>(4, value1).Put<SI16>(6, value2).b;
}

}  // namespace sharedlayouts
