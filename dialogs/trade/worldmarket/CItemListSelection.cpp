/*
 * Keeps an item list view in step with an array of items. Differs tells whether the source has
 * changed, SetItems copies and redraws it, and UpdateSelection takes the chosen item from the
 * copy, not from the live source. Inventory slots index the copy directly, so slots 0 to 14 exist
 * there but stay as initialised.
 */
#include "dialogs/trade/worldmarket/CItemListSelection.h"

#include <cstring>

#include "NLib/NString.h"
#include "dialogs/trade/npc/NPCDialogParts.h"
#include "interface/CListView.h"
#include "interface/ListRows.h"

CItemListSelection::CItemListSelection(CListView* view, SI32 entries, Mode mode)
    : m_pView(view), m_siEntries(entries < 0 ? 0 : entries), m_eMode(mode) {
    m_clCopy.resize(static_cast<size_t>(mode == MODE_INVENTORY ? kItemSlots : m_siEntries));
    for (cltItem& item : m_clCopy) item.Init();
    m_clSelected.Init();
    if (m_pView) m_pView->m_siIndexBase = static_cast<SI16>(First());
}

bool CItemListSelection::Differs(const cltItem* source) const {
    if (!source) return false;
    const SI32 first = First();
    const SI32 count = End() - first;
    return count > 0 && std::memcmp(&source[first], &m_clCopy[static_cast<size_t>(first)], sizeof(cltItem) * count) != 0;
}

void CItemListSelection::SetItems(const cltItem* source, const char* priceLine) {
    if (!source) return;
    const SI32 first = First();
    // The copy is taken before the view check, so Differs also works without a view.
    for (SI32 i = first; i < End(); ++i) m_clCopy[static_cast<size_t>(i)] = source[i];
    if (!m_pView) return;
    m_pView->Clear();
    for (SI32 i = first; i < End(); ++i) {
        sListViewItem cell;
        // An item without a cell leaves a gap in the positions: slot 17 is shown at 2 even if slot
        // 16 is skipped.
        if (!npcdialogs::ItemCell(m_clCopy[static_cast<size_t>(i)], static_cast<SI16>(i - first), false, &cell)) continue;
        if (priceLine && priceLine[0]) {
            const size_t used = strnlen(cell.szToolTip, sizeof cell.szToolTip);
            CopyStringN(cell.szToolTip + used, priceLine, sizeof cell.szToolTip - used);
        }
        m_pView->AddItem(&cell);
    }
    m_pView->Refresh();
}

bool CItemListSelection::UpdateSelection() {
    m_siSelected = m_pView ? m_pView->GetSelectedIndex() : -1;
    const cltItem* copy = GetCopy(m_siSelected);
    if (!copy) {
        m_siSelected = -1;
        m_clSelected.Init();
        return false;
    }
    m_clSelected = *copy;
    // An empty entry stays selected, but the result is false.
    return !copy->IsEmpty();
}

const cltItem* CItemListSelection::GetCopy(SI32 index) const {
    if (index < First() || index >= End()) return nullptr;
    return &m_clCopy[static_cast<size_t>(index)];
}
