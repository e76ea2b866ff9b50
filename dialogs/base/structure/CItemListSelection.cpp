/*
 * Fills a list view with items and keeps its own copy of what it was given, so later calls can
 * tell whether the source has moved on since the fill. The fills empty the view through StartFill
 * and build their cells through AddCell, while the selection and search calls read the copy, not
 * the view's cells. SetItems must run before a fill, because the fills copy into storage that only
 * it allocates. A fill also drops the selected index, so UpdateSelection has to read the view
 * again before IsSelectionUnchanged can hold.
 */
#include "dialogs/base/structure/CItemListSelection.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <span>

#include "NLib/Managers.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/records/TradeServerRecords.h"
#include "common/records/cltPersonInfo.h"
#include "interface/CListView.h"
#include "interface/ListRows.h"

namespace {

constexpr SI32 kOwnCharId = 1;
constexpr SI32 kMarketPriceText = 280;
constexpr SI32 kWorldPriceText = 6200;
constexpr SI32 kMoneyUnitText = 611;
constexpr SI32 kWorldMoneyUnitText = 6147;
constexpr SI32 kExplainSize = 512;

const cltPersonInfo* OwnPerson() {
    auto* chars = MainManager<cltCharManager>();
    cltCharCommon* own = chars ? chars->GetChar(kOwnCharId) : nullptr;
    return own ? own->GetPersonInfo() : nullptr;
}

// The player's price of entry i: the village-market price of the entry, else the price of the own
// cross-server order; empty when neither is set.
void PriceLine(SI32 i, char* out, size_t size) {
    out[0] = 0;
    const cltPersonInfo* person = OwnPerson();
    if (!person) return;
    char money[64] = {};
    if (i >= 0 && i < MAX_MARKET_ITEM && person->clMarketAccount.clPrice[i].itMoney > 0) {
        FormatNumberWithCommas(person->clMarketAccount.clPrice[i].itMoney, money, sizeof money,
                               GetTxtFromMgr(kMoneyUnitText));
        std::snprintf(out, size, "%s%s", GetTxtFromMgr(kMarketPriceText), money);
        return;
    }
    // The order is copied out of the start of clWorldMarket as bytes, and the assert keeps that
    // copy within the source. It does not depend on i, so entries without a market price share the
    // same line.
    cltTradeServerSellInfo order;
    static_assert(sizeof(person->clWorldMarket) >= sizeof order);
    std::memcpy(&order, &person->clWorldMarket, sizeof order);
    if (order.siPrice <= 0) return;
    FormatNumberWithCommas(order.siPrice, money, sizeof money, GetTxtFromMgr(kWorldMoneyUnitText));
    std::snprintf(out, size, "%s%s", GetTxtFromMgr(kWorldPriceText), money);
}

}  // namespace

void CItemListSelection::Init() {
    m_pView = nullptr;
    m_pDefaultSource = nullptr;
    m_pItems.reset();
    m_pPriceList.reset();
    m_uiMode = MODE_ITEMS;
    m_siCount = 0;
    m_siSelectedIndex = -1;
    m_clSelectedItem.Init();
    m_siSelectedKey = 0;
}

void CItemListSelection::SetItems(SI32 count, CListView* view, const cltItem* defaultSource, UI8 mode) {
    Free();
    // A negative count would turn into a huge size in the cast below, so it is taken as 0.
    if (count < 0) count = 0;
    m_pItems = std::make_unique<cltItem[]>(static_cast<size_t>(count));
    for (SI32 i = 0; i < count; ++i) m_pItems[i].Init();
    if (mode == MODE_PRICELIST) {
        m_pPriceList = std::make_unique<sItemPriceList>();
        ZeroRecord(m_pPriceList.get());
    }
    m_siCount = count;
    m_uiMode = mode;
    m_pView = view;
    m_pDefaultSource = defaultSource;
}

void CItemListSelection::Free() {
    m_pPriceList.reset();
    m_pItems.reset();
}

SI32 CItemListSelection::Entries() const {
    // In the price-list mode a count of 20 gives 12 and a count of 5 gives 5, which keeps GetItem
    // inside the fixed arrays.
    return m_uiMode == MODE_PRICELIST ? (m_pPriceList ? std::min(m_siCount, MAX_ITEM_PRICE_LIST) : 0) : m_siCount;
}

const cltItem* CItemListSelection::GetItem(SI32 index) const {
    if (index < 0 || index >= Entries()) return nullptr;
    return m_uiMode == MODE_PRICELIST ? &m_pPriceList->clItem[index] : &m_pItems[index];
}

void CItemListSelection::StartFill(SI16 indexBase) {
    // The old index refers to the contents being replaced, so it is dropped even when there is no
    // view.
    m_siSelectedIndex = -1;
    if (!m_pView) return;
    m_pView->Clear();
    m_pView->m_siIndexBase = indexBase;
}

bool CItemListSelection::AddCell(const cltItem& item, SI32 slot, const char* priceLine) {
    cltItemManager* items = MainManager<cltItemManager>();
    if (!m_pView || !items || item.siUnique <= 0 || item.siItemNum <= 0) return false;
    char name[128] = {};
    if (!item.GetFullName(items, name, sizeof name) || !name[0]) return false;
    SI32 file = -1, frame = -1;
    if (!items->GetItemGImgNum(item.siUnique, file, frame)) return false;
    // The explanation may use only the first 512 of the 768 bytes, so the price line has room
    // whatever the item's text. After 300 characters of explanation, 468 bytes are left for it.
    char tip[kExplainSize + 256] = {};
    items->GetExplain(&item, std::span<char>(tip, kExplainSize), 1, false, false, 0, true);
    if (priceLine && priceLine[0]) {
        const size_t used = strnlen(tip, sizeof tip);
        CopyStringN(tip + used, priceLine, static_cast<SI32>(sizeof tip - used));
    }
    sListViewItem cell;
    cell.Set(static_cast<SI16>(file), static_cast<SI16>(frame), static_cast<SI16>(slot),
             static_cast<UI16>(item.siItemNum), name, tip, 0, 0);
    return m_pView->AddItem(&cell);
}

void CItemListSelection::FillFromItems(const cltItem* source, bool showPrice) {
    if (!source) source = m_pDefaultSource;
    // The view is emptied before the source is checked, so a call without any source leaves an
    // empty list rather than the old one.
    StartFill(0);
    if (!source || !m_pItems) return;
    for (SI32 i = 0; i < m_siCount; ++i) {
        // The item is copied even if AddCell refuses it. Array index and view slot stay equal, and
        // IsItemsChanged compares the complete source.
        m_pItems[i] = source[i];
        char line[256] = {};
        if (showPrice) PriceLine(i, line, sizeof line);
        AddCell(m_pItems[i], i, line);
    }
    if (m_pView) m_pView->Refresh();
}

void CItemListSelection::FillInventory(bool stackableOnly, bool forTrade) {
    const cltPersonInfo* person = OwnPerson();
    // Unlike the other fills this one leaves before StartFill, so the view keeps its cells when
    // the player or the room for 80 slots is missing.
    if (!person || !m_pItems || m_siCount < kItemSlots) return;
    StartFill(kFirstInventorySlot);
    cltItemManager* items = MainManager<cltItemManager>();
    for (SI32 s = kFirstInventorySlot; s < kItemSlots; ++s) {
        const cltItem& item = person->clCharItem.clItem[s];
        // The copy comes before the filters because IsInventoryChanged compares all 65 slots; a
        // filtered item left uncopied would look like a change.
        m_pItems[s] = item;
        if (stackableOnly && (!items || !item.CanPile(items) || items->IsItemInfoAtb(item.siUnique, ITEMINFOATB_NOTTRADE)))
            continue;
        if (forTrade) {
            // the cross-server market takes an item whose smallest count is set
            const cltItemInfo* info = items ? items->GetItemInfo(item.siUnique) : nullptr;
            if (!info || info->siValue3 <= 0) continue;
        }
        // Inventory slot 20 goes to view slot 5, and the index base of 15 leads back to 20. A
        // filtered item leaves its view slot unused, so the others keep their places.
        AddCell(item, s - kFirstInventorySlot, nullptr);
    }
    if (m_pView) m_pView->Refresh();
}

void CItemListSelection::FillFromInventory(bool stackableOnly) { FillInventory(stackableOnly, false); }

void CItemListSelection::FillFromInventoryForTrade() { FillInventory(false, true); }

void CItemListSelection::FillFromPriceList(const sItemPriceList* list) {
    StartFill(0);
    if (!list || !m_pPriceList) return;
    // The whole record is copied, including entries past the count that are not shown.
    std::memcpy(m_pPriceList.get(), list, sizeof *list);
    for (SI32 i = 0; i < Entries(); ++i) AddCell(m_pPriceList->clItem[i], i, nullptr);
    if (m_pView) m_pView->Refresh();
}

SI32 CItemListSelection::UpdateSelection() {
    m_siSelectedIndex = m_pView ? m_pView->GetSelectedIndex() : -1;
    const cltItem* item = GetItem(m_siSelectedIndex);
    if (!item) {
        m_siSelectedIndex = -1;
        m_clSelectedItem.Init();
        return 0;
    }
    m_clSelectedItem = *item;
    if (m_uiMode != MODE_PRICELIST) return 1;
    // Only this mode writes the key, so it has a meaning only after a selection made here.
    m_siSelectedKey = m_pPriceList->siKey[m_siSelectedIndex];
    return m_siSelectedIndex;
}

bool CItemListSelection::IsSelectionUnchanged(bool compareCount) const {
    const cltItem* item = GetItem(m_siSelectedIndex);
    return item && item->IsSame(&m_clSelectedItem, compareCount);
}

bool CItemListSelection::IsItemsChanged(const cltItem* source) const {
    if (!source) source = m_pDefaultSource;
    if (!source || !m_pItems || m_siCount <= 0) return false;
    // The source must hold at least m_siCount items, since the comparison reads that many in one
    // run.
    return std::memcmp(source, m_pItems.get(), sizeof(cltItem) * static_cast<size_t>(m_siCount)) != 0;
}

bool CItemListSelection::IsInventoryChanged() const {
    const cltPersonInfo* person = OwnPerson();
    if (!person || !m_pItems || m_siCount < kItemSlots) return false;
    return std::memcmp(&person->clCharItem.clItem[kFirstInventorySlot], &m_pItems[kFirstInventorySlot],
                       sizeof(cltItem) * (kItemSlots - kFirstInventorySlot)) != 0;
}

SI32 CItemListSelection::FindItem(SI32 unique) const {
    // Values of 0 and below do not name an item, so they must not match an unused entry.
    if (unique <= 0) return -1;
    for (SI32 i = 0; i < Entries(); ++i)
        if (GetItem(i)->siUnique == unique) return i;
    return -1;
}
