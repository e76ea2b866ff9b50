#pragma once
// CItemListSelection: an item list view filled from an item array, the player's inventory or a price
// list, with its own copy of what it shows and of the selected entry. The structure pages and the
// cross-server market's pages each hold one: Init when built, SetItems once the sizes are known, Free
// (or the destructor) at the end. Main thread only.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "common/records/cltItem.h"

class CListView;
struct sListViewItem;

constexpr SI32 MAX_ITEM_PRICE_LIST = 12;

// Twelve keyed entries (-1 = empty) with two values each and an item.
struct sItemPriceList {
    SI32 siKey[MAX_ITEM_PRICE_LIST];
    SI32 siValue[MAX_ITEM_PRICE_LIST][2];
    cltItem clItem[MAX_ITEM_PRICE_LIST];
};
static_assert(sizeof(sItemPriceList) == 1152 && offsetof(sItemPriceList, siValue) == 48 &&
              offsetof(sItemPriceList, clItem) == 144);
static_assert(std::is_trivially_copyable_v<sItemPriceList>);

class CItemListSelection {
public:
    static constexpr SI32 kFirstInventorySlot = 15;
    static constexpr SI32 kItemSlots = 80;
    enum Mode : UI8 { MODE_ITEMS = 0, MODE_PRICELIST = 1 };

    CItemListSelection() { Init(); }
    ~CItemListSelection() { Free(); }
    CItemListSelection(const CItemListSelection&) = delete;
    CItemListSelection& operator=(const CItemListSelection&) = delete;

    // No view, source, array or price list; nothing selected.
    void Init();
    // count cleared items (and, in the price-list mode, a cleared price list) in place of the old
    // ones; the view and the default source are not owned.
    void SetItems(SI32 count, CListView* view, const cltItem* defaultSource, UI8 mode);
    void Free();

    // Copies count items of the source (the default source when null) and shows them from view slot
    // 0; with showPrice each tooltip ends with the player's price of the entry.
    void FillFromItems(const cltItem* source, bool showPrice);
    // Copies the player's slots 15..79 into the same places and shows them at slot - 15, so the view's
    // selected index is the slot. Stackable only: items that do not pile or may not be traded are left
    // out. The array must hold the 80 slots; a smaller one is left as it is.
    void FillFromInventory(bool stackableOnly);
    // As FillFromInventory, showing only items the cross-server market takes.
    void FillFromInventoryForTrade();
    // Copies the price list and shows its first count items (at most twelve) from slot 0.
    void FillFromPriceList(const sItemPriceList* list);

    // Reads the view's selection. Nothing (or an index past the entries): the copy cleared, 0.
    // Otherwise the entry's item copied (and its key in the price-list mode); the index in the
    // price-list mode, non-zero otherwise.
    SI32 UpdateSelection();
    // Whether the entry at the selected index still equals the selected copy; false with nothing selected.
    bool IsSelectionUnchanged(bool compareCount) const;
    // Whether any byte of the first count items of the source (the default source when null) differs
    // from the array.
    bool IsItemsChanged(const cltItem* source) const;
    // Whether the player's slots 15..79 differ from the array's; false for an array below 80 items.
    bool IsInventoryChanged() const;
    // The index of the first held item of the unique (the price list's in that mode), -1 when none.
    SI32 FindItem(SI32 unique) const;

    SI32 GetCount() const { return m_siCount; }
    UI8 GetMode() const { return m_uiMode; }
    SI32 GetSelectedIndex() const { return m_siSelectedIndex; }
    const cltItem& GetSelectedItem() const { return m_clSelectedItem; }
    SI32 GetSelectedKey() const { return m_siSelectedKey; }
    // The held item of an index, null outside the entries.
    const cltItem* GetItem(SI32 index) const;
    const sItemPriceList* GetPriceList() const { return m_pPriceList.get(); }

private:
    // The number of entries an index may reach: the array's, or the price list's twelve.
    SI32 Entries() const;
    void StartFill(SI16 indexBase);
    void FillInventory(bool stackableOnly, bool forTrade);
    // Adds the item at the view slot with its explanation (and the price line) as tooltip; false when
    // it cannot be shown (no unique or count, no name or image).
    bool AddCell(const cltItem& item, SI32 slot, const char* priceLine);

    CListView* m_pView = nullptr;
    const cltItem* m_pDefaultSource = nullptr;
    std::unique_ptr<cltItem[]> m_pItems;
    std::unique_ptr<sItemPriceList> m_pPriceList;
    UI8 m_uiMode = MODE_ITEMS;
    SI32 m_siCount = 0;
    SI32 m_siSelectedIndex = -1;
    cltItem m_clSelectedItem;
    SI32 m_siSelectedKey = 0;
};
