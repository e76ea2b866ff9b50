#pragma once
// Two small per-area tables that the main object loads in its create step: which cash items the game
// buys back (with a value and a category each) and the recommended products.
#include "NLib/NDataTypes.h"

constexpr SI32 MAX_CASHITEM_CATEGORY = 42;
constexpr SI32 CASHITEM_CATEGORY_SIZE = 64;
constexpr SI32 MAX_CASHITEM_BUY_NUMBER = 256;
constexpr SI32 MAX_RECOMMAND_PRODUCT = 16;


class cltBuyCashItemInfo {
public:
    cltBuyCashItemInfo() { Clear(); }

    void Clear();
    // "Item/Data/CashItemBuyInfo<letter>.txt"; false (reported) when it cannot be read.
    bool LoadBuyCashItemInfo();

    bool GetValue(SI32 itemUnique, SI32* value) const;
    // Clears both outputs (256 entries each) and copies every item of the type with its value.
    SI32 GetItemsOfType(SI32 itemType, SI16* uniques, SI16* values) const;
    bool CopyCategories(char (*out)[CASHITEM_CATEGORY_SIZE]) const;

    const char* GetCategory(SI32 index) const;
    SI32 GetCategoryCount() const;
    SI16 GetUnique(SI32 index) const;

private:
    char m_szCategory[MAX_CASHITEM_CATEGORY][CASHITEM_CATEGORY_SIZE];
    SI16 m_siItemUnique[MAX_CASHITEM_BUY_NUMBER];
    SI16 m_siValue[MAX_CASHITEM_BUY_NUMBER];
};

struct cltRecommandProduct {
    SI32 siValue[4];
};

class cltRecommandProductInfo {
public:
    cltRecommandProductInfo() { Clear(); }

    void Clear();
    // "Data/RecommandProduct<letter>.txt"; rows whose first value is above 0, at most 16.
    bool LoadRecommandProductInfo();
    const cltRecommandProduct* GetProduct(SI32 index) const;

private:
    cltRecommandProduct m_product[MAX_RECOMMAND_PRODUCT];
};
