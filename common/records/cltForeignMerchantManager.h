#pragma once
// The buy lists of the foreign merchant NPCs (which item types each buys and at what prices) and the
// trader records. The main object builds both in its create step; the server refreshes the merchants'
// lists and the client receives them.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "common/records/DateMoney.h"
#include "common/records/RecordBase.h"

constexpr SI32 MAX_FOREIGN_MERCHANT_NPC = 30;
constexpr SI32 MAX_FOREIGN_MERCHANT_ITEM = 50;
constexpr SI32 FOREIGN_MERCHANT_KIND_COUNT = 19;  // merchant numbers 0..18
constexpr SI32 MAX_TRADER_NUMBER = 10;
constexpr SI32 TRADER_VALUE_COUNT = 6;

// The buy item type (item type number) of each merchant number.
constexpr SI32 FOREIGN_MERCHANT_BUY_TYPE[FOREIGN_MERCHANT_KIND_COUNT] = {7, 8, 3, 1, 6, 2, 5, 4, 10, 9,
                                                                         29, 28, 12, 15, 14, 11, 27, 30, 39};

// The block the merchant dialogs copy whole.
struct sForeignMerchantBuyInfo {
    SI16 siMerchantKind;
    SI16 siItemUnique[MAX_FOREIGN_MERCHANT_ITEM];
    SI64 siPrice[MAX_FOREIGN_MERCHANT_ITEM];
    SI16 siBuyItemType;
    SI16 siItemCount;
};
VARDUN_WIRE_RECORD(sForeignMerchantBuyInfo, 512);
static_assert(offsetof(sForeignMerchantBuyInfo, siPrice) == 104 && offsetof(sForeignMerchantBuyInfo, siBuyItemType) == 504 &&
              offsetof(sForeignMerchantBuyInfo, siItemCount) == 506);

class sForeignMerchantNPC {
public:
    sForeignMerchantNPC() { Init(); }
    // A free record: merchant number and buy type -1, no list.
    void Init();

    bool IsFree() const { return siMerchantKind == -1; }
    const sForeignMerchantBuyInfo* GetBuyInfo() const { return &clBuyInfo; }
    void CopyBuyInfo(sForeignMerchantBuyInfo* out) const;
    bool IsSet() const { return bSet != 0; }

    // Fills the block; the count is held within 0..50 (and 0 without lists).
    void SetList(SI32 buyType, const SI32* uniques, const SI64* prices, SI32 count);
    void SetList(SI32 buyType, const SI32* uniques, const SI32* prices, SI32 count);
    void SetList(SI32 buyType, const SI16* uniques, const SI32* prices, SI32 count);
    // Asks the item manager for the list of the buy type (merchant numbers above 0 only).
    void RefreshBuyList();

    sForeignMerchantBuyInfo clBuyInfo;
    SI16 siMerchantKind;
    SI32 siReserved1;
    SI16 siHasList;
    UI8 bSet;
    SI32 siReserved2;
    SI32 siBuyItemType;
};

class cltForeignMerchantManager {
public:
    cltForeignMerchantManager() { Init(); }

    void Init();
    // Makes sure a record of merchant n exists, taking the first free one.
    void EnsureMerchant(SI16 kind, SI32 buyType);
    // The record of merchant n, or the first free one (which takes n and the type), gets the list.
    bool Set(SI16 kind, SI32 buyType, const SI32* uniques, const SI32* prices, SI32 count);
    bool Set(SI16 kind, SI32 buyType, const SI16* uniques, const SI32* prices, SI32 count);

    sForeignMerchantNPC* GetForeignMerchantNPC(SI16 kind);
    const sForeignMerchantBuyInfo* GetForeignMerchantNPCInfo(SI16 kind);
    // Every 100th frame of a set date: each merchant's list from the item manager.
    void RefreshAll(const cltDate* date);

    sForeignMerchantNPC clNPC[MAX_FOREIGN_MERCHANT_NPC];

private:
    sForeignMerchantNPC* Find(SI16 kind);
    sForeignMerchantNPC* FindOrTake(SI16 kind, SI32 buyType);
    // The 32-bit form with the item manager's 64-bit prices.
    bool SetWide(SI16 kind, SI32 buyType, const SI32* uniques, const SI64* prices, SI32 count);
};

struct sTraderInfo {
    SI32 siState;
    SI32 siKind;
    SI16 siValue;
    SI32 siValues[TRADER_VALUE_COUNT];
};

class cltTraderManager {
public:
    // Adds the record of the KIND_JAPANTRADER kind.
    cltTraderManager();

    // The record of the kind gets the values and state 1; otherwise a free slot gets a new record with
    // the given state. False when all ten are taken.
    bool SetTrader(SI32 state, SI32 kind, SI16 value, const SI32* values);
    const sTraderInfo* FindTrader(SI32 kind) const;

private:
    sTraderInfo m_trader[MAX_TRADER_NUMBER] = {};
    bool m_used[MAX_TRADER_NUMBER] = {};
};
