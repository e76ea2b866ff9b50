/*
 * Prices and sells world money, and handles small records of the cross-server trade. NextPrice
 * computes a trade's effect and returns the new reference price without storing it; it takes hold
 * when the caller hands it to SetPrice. The system offer stands apart from that price: TakeOffer
 * goes through IsOfferOpen, which also retires an expired offer. DecayOrders changes no order
 * itself but sends the database a request with the lower price.
 */
#include "common/systems/cltWorldMoneyMarket.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <numeric>

#include "NLib/NDataTextFormat.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/cltCommonLogic.h"
#include "common/protocol/DbMsg0500WorldMoney.h"
#include "common/records/DateMoney.h"
#include "platform/CodePage.h"
#include "platform/SystemTime.h"
#include "NLib/Services.h"
#include "common/services/ServerCore.h"

namespace {
constexpr SI64 kLowestPrice = 100;
constexpr SI64 kFirstPriceCap = 5000;
constexpr SI32 kDecayDays = 30;

// A percentage of a price, whatever price the database gave: computed wide, held within 64 bits.
SI64 PercentOf(SI64 price, SI32 percent) {
    // The product of a 64-bit price and the percentage can exceed 64 bits. The division cuts
    // towards zero: 95 percent of 10 gives 9.
    const __int128 v = static_cast<__int128>(price) * percent / 100;
    return static_cast<SI64>(std::clamp<__int128>(v, std::numeric_limits<SI64>::min(), std::numeric_limits<SI64>::max()));
}
}  // namespace

void cltWorldMoneyMarket::OpenOffer(SI64 batch, SI64 price, SI64 left, UI32 now, UI32 duration) {
    siOfferOn = 1;
    uiOfferStart = now;
    uiOfferDuration = duration;
    siOfferBatch = batch;
    siOfferPrice = price;
    siOfferLeft = left;
}

bool cltWorldMoneyMarket::IsOfferOpen(UI32 now) {
    if (siOfferOn == 0) return false;
    // The unsigned difference stays right when the clock value wraps: start 4294967290 and now 10
    // give 16.
    if (now - uiOfferStart >= uiOfferDuration) {
        siOfferOn = 0;
        return false;
    }
    return true;
}

bool cltWorldMoneyMarket::TakeOffer(SI64 amount, SI64 price, UI32 now) {
    // Sold in whole batches at the exact price; a remainder smaller than a batch cannot be taken.
    if (!IsOfferOpen(now) || amount != siOfferBatch || price != siOfferPrice || siOfferLeft < amount) return false;
    siOfferLeft -= amount;
    return true;
}

SI64 cltWorldMoneyMarket::NextPrice(SI64 amount, SI64 price) {
    platform::SYSTEMTIME now{};
    platform::GetLocalTime(&now);
    return NextPriceAtHour(amount, price, static_cast<SI16>(now.wHour));
}

SI64 cltWorldMoneyMarket::NextPriceAtHour(SI64 amount, SI64 price, SI16 hour) {
    const SI64 p = siPrice;
    // Done before the returns below, so even a call with amount 0 renews the bounds. siBoundsHour
    // starts at -1, which no clock hour equals, so the first call sets them.
    if (siBoundsHour != hour) {
        siLowerBound = PercentOf(p, 80);
        siUpperBound = PercentOf(p, 120);
        siBoundsHour = hour;
    }
    if (amount == 0 || price == 0) return p;
    if (p == 0) return std::max(std::min(amount, kFirstPriceCap), kLowestPrice);
    if (amount < 11 || amount > 300) return p;
    // The limits lie 5 percent either way. Where rounding gives p again the limit moves by 1, or
    // small prices would freeze: for p = 10, 105 percent is 10 again and up becomes 11.
    SI64 up = std::max<SI64>(PercentOf(p, 105), 1);
    if (up == p && p < std::numeric_limits<SI64>::max()) up = p + 1;
    SI64 down = std::max<SI64>(PercentOf(p, 95), 1);
    if (down == p) down = std::max<SI64>(p - 1, 1);
    const SI64 q = std::clamp(price, down, up);
    // Moves halfway to the clipped trade price: from 1000, a trade at 2000 is clipped to 1050 and
    // gives 1025.
    const SI64 t = std::midpoint(p, q);
    // the bounds come first, as a stale hour may leave them crossed
    const SI64 bounded = std::min(std::max(t, siLowerBound), siUpperBound);
    return bounded <= kLowestPrice ? kLowestPrice : bounded;
}

void cltWorldMoneyMarket::DecayOrders(bool enabled) {
    if (!enabled || !MainService<cltServerCore>().IsWorldMoneyDecayOn() || !pclClient) return;
    cltDate date;
    date.MakeFromWord(pclClient->uiGameDate);
    const SI32 today = date.GetDateVary();
    for (SI32 i = 0; i < kOrders; ++i) {
        sOrder& o = clOrder[i];
        if (o.siPrice <= kLowestPrice || o.siPersonID <= 0 || today < o.siDate + kDecayDays) continue;
        // 1000 becomes 900, while 105 stops at 100 instead of 94.
        const SI64 price = std::max<SI64>(PercentOf(o.siPrice, 90), kLowestPrice);
        sDBRequest_WorldMoneyReducePrice request;
        request.clHeader.uiSize = sizeof request;
        request.clHeader.uiType = DBMSG_REQUEST_WORLDMONEY_REDUCEPRICE;
        request.siOrderIndex = i;
        request.siPrice = price;
        request.siDate = today;
        request.siPersonID = o.siPersonID;
        request.siAmount = o.siAmount;
        pclClient->SendDBMsg(0, &request, sizeof request);
    }
}

// Clears the whole field first, so no bytes of a longer old name remain; name must therefore not
// point into szName. Null leaves the name empty.
void cltTradeServerOrderInfo::SetName(const char* name) {
    std::memset(szName, 0, sizeof szName);
    if (name) CopyStringN(szName, name, static_cast<SI32>(sizeof szName));
}

void cltTradeServerOrderInfo::Set(const char* name, SI32 count, SI32 price) {
    SetName(name);
    siCount = count;
    siPrice = price;
}

void cltTradeServerOrderInfo::Copy(const cltTradeServerOrderInfo* other) {
    if (other) Set(other->szName, other->siCount, other->siPrice);
}

bool IsAlphaNumericName(const char* text) {
    if (!text || !*text) return false;
    // a character of two bytes is no digit or Latin letter, so bytes can be counted for characters
    for (SI32 i = 0; i < 31 && text[i]; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    }
    return true;
}

void MakeDayCountText(SI32 days, char* buffer, SI32 size) {
    if (!buffer || size <= 0) return;
    // Years have 360 days and months 30, with month and day counted from 1: day 400 is year 1,
    // month 2, day 11.
    const SI32 year = days / 360, month = days % 360 / 30 + 1, day = days % 360 % 30 + 1;
    const char* format = GetTxtFromMgr(1644);
    FormatDataText(buffer, static_cast<size_t>(std::min(size, 128)), format ? format : "", {year, month, day});
}

cltWorldPassport cltWorldPassport::Of(const cltWorldMarketOrder& stored) {
    cltWorldPassport out;
    // Taken over byte by byte, so both records must keep the same layout; the header's assertion
    // checks just their size.
    std::memcpy(&out, &stored, sizeof out);
    return out;
}

bool cltWorldPassport::IsValidName(const char* name, size_t size) {
    if (!name) return false;
    // strnlen keeps the read inside a field that is full and has no terminator.
    const std::u16string wide = platform::AnsiToUtf16(std::string_view(name, strnlen(name, size)));
    if (wide.empty()) return false;
    for (char16_t c : wide)
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))) return false;
    return true;
}
