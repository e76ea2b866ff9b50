#pragma once
// An item list bound to a list view: either the person's inventory slots 15 to 79, shown at
// positions slot - 15 (index base 15), or its own entries shown from position 0. It keeps a copy of
// what it shows, tells when the source differs from it, and keeps the selected entry with a copy.
#include <vector>

#include "NLib/NDataTypes.h"
#include "common/records/cltItem.h"

class CListView;

class CItemListSelection {
public:
    static constexpr SI32 kFirstInventorySlot = 15;
    static constexpr SI32 kItemSlots = 80;
    enum Mode : SI32 { MODE_INVENTORY = 0, MODE_ENTRIES = 1 };

    // entries: the number of own entries (MODE_ENTRIES); the inventory always covers 80 slots.
    CItemListSelection(CListView* view, SI32 entries, Mode mode);

    // Whether the source (80 slots, or the entries) differs from the copy shown.
    bool Differs(const cltItem* source) const;
    // Copies the source and shows it; a price line, when given, ends every tooltip.
    void SetItems(const cltItem* source, const char* priceLine = nullptr);
    // Reads the view's selection: the index (an inventory slot, or an entry) and a copy of its item.
    // True when an entry is selected and it equals its copy.
    bool UpdateSelection();

    SI32 GetSelectedIndex() const { return m_siSelected; }
    const cltItem& GetSelectedItem() const { return m_clSelected; }
    const cltItem* GetCopy(SI32 index) const;

private:
    SI32 First() const { return m_eMode == MODE_INVENTORY ? kFirstInventorySlot : 0; }
    SI32 End() const { return m_eMode == MODE_INVENTORY ? kItemSlots : m_siEntries; }

    CListView* m_pView;
    SI32 m_siEntries;
    Mode m_eMode;
    std::vector<cltItem> m_clCopy;
    SI32 m_siSelected = -1;
    cltItem m_clSelected;
};
