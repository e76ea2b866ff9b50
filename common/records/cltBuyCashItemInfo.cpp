/*
 * Loads two text tables chosen by service area, the cash items on sale and the recommended
 * products, into fixed arrays and answers lookups on them. Each load clears its arrays, builds the
 * file name from the area's letter, binds local variables as columns and stores the rows it
 * accepts. Item uniques and values are parallel arrays sharing one index. The item type is not in
 * the file: GetItemsOfType asks the main object's item lookup for it, so that must be set before
 * the call.
 */
#include "common/records/cltBuyCashItemInfo.h"

#include <cstdio>
#include <cstring>

#include "NLib/NLog.h"
#include "NLib/NString.h"
#include "NLib/NTextTable.h"
#include "NLib/cltCommonLogic.h"
#include "common/records/cltItemLookup.h"

namespace {

// "생생탕" (code page 949): a category that is never listed.
constexpr char kHiddenCategory[] = "\xbb\xfd\xbb\xfd\xc5\xc1";

bool OpenTable(TextTableReader& table, const char* fileName) {
    // Without a main object the plain loader is used.
    if (pclClient && pclClient->IsWhereServiceArea(255)) return table.LoadNCRFile(fileName);
    return table.LoadFile(fileName);
}

// The file of the main object's area; empty for no area.
void AreaFileName(char* out, size_t size, const char* prefix) {
    // A missing main object is treated as area 0.
    const char letter = GetServiceAreaLetter(pclClient ? pclClient->uiServiceArea : 0);
    if (!letter) {
        // The empty name is the signal on which both loaders give up.
        out[0] = 0;
        return;
    }
    // The letter goes straight behind the prefix: for a letter 'x', "Data/RecommandProduct"
    // becomes "Data/RecommandProductx.txt".
    std::snprintf(out, size, "%s%c.txt", prefix, letter);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Cash items

void cltBuyCashItemInfo::Clear() {
    // The lookups depend on these zeros: a unique of 0 marks a free slot and an empty text ends
    // the category count.
    std::memset(m_szCategory, 0, sizeof m_szCategory);
    std::memset(m_siItemUnique, 0, sizeof m_siItemUnique);
    std::memset(m_siValue, 0, sizeof m_siValue);
}

bool cltBuyCashItemInfo::LoadBuyCashItemInfo() {
    Clear();
    char fileName[64];
    AreaFileName(fileName, sizeof fileName, "Item/Data/CashItemBuyInfo");
    TextTableReader table;
    // The name is tested first, so no open is tried without an area. On failure the arrays stay
    // cleared and no earlier data remains.
    if (!fileName[0] || !OpenTable(table, fileName)) {
        ReportError("LoadBuyCashItemInfo()", "LoadError:[%s]", fileName);
        return false;
    }
    SI32 unique = 0, value = 0;
    char name[64], category[CASHITEM_CATEGORY_SIZE];
    // The columns point at the locals above, which each read fills anew, so a row has to be stored
    // before the next one is read.
    const TextTableColumn cols[] = {{TEXTTABLE_INT32, &unique, 4},
                                    {TEXTTABLE_TEXT, name, sizeof name},
                                    {TEXTTABLE_TEXT, category, sizeof category},
                                    {TEXTTABLE_INT32, &value, 4},
                                    {TEXTTABLE_END, nullptr, 0}};
    table.SetColumns(cols);
    SI32 stored = 0;
    SI32 categories = 0;
    while (!table.IsEnd() && stored < MAX_CASHITEM_BUY_NUMBER) {
        if (!table.ReadRow() || !name[0]) continue;
        m_siItemUnique[stored] = static_cast<SI16>(unique);
        m_siValue[stored] = static_cast<SI16>(value);
        // Counted before the category test, so an item of the hidden category is still found by
        // GetValue and GetItemsOfType; only its category is left out of the list.
        ++stored;
        if (std::strcmp(category, kHiddenCategory) == 0) continue;
        bool listed = false;
        // Compares with the categories listed so far, which keeps each text once, in order of
        // first appearance. When the list is full a new category is dropped, but its item stays
        // stored.
        for (SI32 i = 0; i < categories && !listed; ++i) listed = std::strcmp(m_szCategory[i], category) == 0;
        if (!listed && categories < MAX_CASHITEM_CATEGORY) CopyStringN(m_szCategory[categories++], category, CASHITEM_CATEGORY_SIZE);
    }
    return true;
}

bool cltBuyCashItemInfo::GetValue(SI32 itemUnique, SI32* value) const {
    for (SI32 i = 0; i < MAX_CASHITEM_BUY_NUMBER; ++i) {
        // Skipping values of 0 and below keeps a request for 0 from matching a free slot. If a
        // unique occurs twice, the first row answers.
        if (m_siItemUnique[i] <= 0 || m_siItemUnique[i] != itemUnique) continue;
        if (value) *value = m_siValue[i];
        return true;
    }
    return false;
}

SI32 cltBuyCashItemInfo::GetItemsOfType(SI32 itemType, SI16* uniques, SI16* values) const {
    if (!uniques || !values) return 0;
    // Both outputs must have room for MAX_CASHITEM_BUY_NUMBER values, however few match. They are
    // cleared before the remaining checks, so a call that returns 0 for a bad type leaves zeros in
    // them.
    std::memset(uniques, 0, sizeof(SI16) * MAX_CASHITEM_BUY_NUMBER);
    std::memset(values, 0, sizeof(SI16) * MAX_CASHITEM_BUY_NUMBER);
    const cltItemLookup* items = pclClient ? pclClient->pclItemLookup : nullptr;
    if (itemType <= 0 || !items) return 0;
    SI32 n = 0;
    for (SI32 i = 0; i < MAX_CASHITEM_BUY_NUMBER; ++i) {
        if (m_siItemUnique[i] <= 0 || items->GetItemType(m_siItemUnique[i]) != itemType) continue;
        // Matches are packed to the front: hits at slots 2 and 5 go to outputs 0 and 1, and the
        // function returns 2.
        uniques[n] = m_siItemUnique[i];
        values[n] = m_siValue[i];
        ++n;
    }
    return n;
}

bool cltBuyCashItemInfo::CopyCategories(char (*out)[CASHITEM_CATEGORY_SIZE]) const {
    if (!out) return false;
    // Copies the whole array, so the caller needs MAX_CASHITEM_CATEGORY rows.
    std::memcpy(out, m_szCategory, sizeof m_szCategory);
    return true;
}

const char* cltBuyCashItemInfo::GetCategory(SI32 index) const {
    if (index < 0 || index >= MAX_CASHITEM_CATEGORY) return nullptr;
    // An unused index within range gives an empty text, not null.
    return m_szCategory[index];
}

SI32 cltBuyCashItemInfo::GetCategoryCount() const {
    // Counts the run of filled categories from the start and stops at the first empty one.
    SI32 n = 0;
    while (n < MAX_CASHITEM_CATEGORY && m_szCategory[n][0]) ++n;
    return n;
}

// Gives 0 both for an index out of range and for a free slot.
SI16 cltBuyCashItemInfo::GetUnique(SI32 index) const {
    if (index < 0 || index >= MAX_CASHITEM_BUY_NUMBER) return 0;
    return m_siItemUnique[index];
}

// ---------------------------------------------------------------------------------------------------
// Recommended products

void cltRecommandProductInfo::Clear() { std::memset(m_product, 0, sizeof m_product); }

bool cltRecommandProductInfo::LoadRecommandProductInfo() {
    Clear();
    char fileName[64];
    AreaFileName(fileName, sizeof fileName, "Data/RecommandProduct");
    TextTableReader table;
    if (!fileName[0] || !OpenTable(table, fileName)) {
        ReportError("LoadRecommandProductInfo()", "LoadError:[%s]", fileName);
        return false;
    }
    SI32 v[4] = {};
    const TextTableColumn cols[] = {{TEXTTABLE_INT32, &v[0], 4}, {TEXTTABLE_INT32, &v[1], 4},
                                    {TEXTTABLE_INT32, &v[2], 4}, {TEXTTABLE_INT32, &v[3], 4},
                                    {TEXTTABLE_END, nullptr, 0}};
    table.SetColumns(cols);
    SI32 stored = 0;
    while (!table.IsEnd() && stored < MAX_RECOMMAND_PRODUCT) {
        // Rows whose first value is 0 or less are skipped and take up no slot.
        if (!table.ReadRow() || v[0] <= 0) continue;
        // Copies the four 32-bit values, 16 bytes, in column order.
        std::memcpy(m_product[stored++].siValue, v, sizeof v);
    }
    return true;
}

const cltRecommandProduct* cltRecommandProductInfo::GetProduct(SI32 index) const {
    if (index < 0 || index >= MAX_RECOMMAND_PRODUCT) return nullptr;
    // A free slot within range returns a zeroed product, not null. The pointer refers to the
    // member array, so the next load changes what it shows.
    return &m_product[index];
}
