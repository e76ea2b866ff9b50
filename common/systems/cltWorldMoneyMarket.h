#pragma once
// World money sold between players for game money: the open sell orders, a reference price that
// follows the trades within hourly bounds, and a GM's time-limited system offer.
#include "NLib/NDataTypes.h"
#include "common/records/PersonParts.h"
#include "common/records/TradeServerRecords.h"

class cltWorldMoneyMarket {
public:
    static constexpr SI32 kOrders = 500;
    struct sOrder {
        SI64 siAmount;  // 0: free
        SI64 siPrice;   // per unit
        SI32 siPersonID;
        SI32 siDate;  // day count
    };

    cltWorldMoneyMarket() = default;

    void OpenOffer(SI64 batch, SI64 price, SI64 left, UI32 now, UI32 duration);
    // Switches an expired offer off.
    bool IsOfferOpen(UI32 now);
    bool TakeOffer(SI64 amount, SI64 price, UI32 now);
    // The reference price after a trade of the amount at the price; the bounds are renewed when the
    // server's hour changed.
    SI64 NextPrice(SI64 amount, SI64 price);
    SI64 NextPriceAtHour(SI64 amount, SI64 price, SI16 hour);
    // Orders that waited 30 days by the game date offered 10 % cheaper, each through a database
    // request.
    void DecayOrders(bool enabled);

    SI64 GetPrice() const { return siPrice; }
    void SetPrice(SI64 price) { siPrice = price; }
    sOrder* GetOrder(SI32 i) { return i >= 0 && i < kOrders ? &clOrder[i] : nullptr; }
    SI64 GetOfferLeft() const { return siOfferLeft; }
    SI64 GetLowerBound() const { return siLowerBound; }
    SI64 GetUpperBound() const { return siUpperBound; }


private:
    SI32 siOfferOn = 0;
    UI32 uiOfferStart = 0;
    UI32 uiOfferDuration = 0;
    SI64 siOfferBatch = 0;
    SI64 siOfferPrice = 0;
    SI64 siOfferLeft = 0;
    SI16 siBoundsHour = -1;
    SI64 siLowerBound = 0;
    SI64 siUpperBound = 0;
    sOrder clOrder[kOrders] = {};
    SI64 siPrice = 0;
};

// ---- the cross-server trade market's small records ----

// A seller's name with the count and price offered.
struct cltTradeServerOrderInfo {
    char szName[20];
    SI32 siCount;
    SI32 siPrice;

    bool IsValid() const { return szName[0] != 0 && siCount > 0 && siPrice > 0; }
    void Set(const char* name, SI32 count, SI32 price);
    void Copy(const cltTradeServerOrderInfo* other);
    void SetName(const char* name);  // at most 19 characters
};
static_assert(sizeof(cltTradeServerOrderInfo) == 28);

// Not empty, and its first 31 characters all digits or Latin letters.
bool IsAlphaNumericName(const char* text);
// The date of a day count through text 1644; nothing for a null buffer or a size of 0 or less.
void MakeDayCountText(SI32 days, char* buffer, SI32 size);

// A person's passport for the world trade server, as the person record keeps it: a name and the
// issue and expiry days (day counts). The expiry is not compared with today: a passport stays valid.
struct cltWorldPassport {
    char szName[20];
    SI32 siIssueDay;
    SI32 siExpiryDay;

    static cltWorldPassport Of(const cltWorldMarketOrder& stored);
    bool IsValid() const { return szName[0] != 0 && siIssueDay > 0 && siExpiryDay > 0; }
    // Not empty, and every character (read in the edition's code page) a digit or a Latin letter.
    static bool IsValidName(const char* name, size_t size);
};
static_assert(sizeof(cltWorldPassport) == sizeof(cltWorldMarketOrder));
