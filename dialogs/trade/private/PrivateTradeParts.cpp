/*
 * Holds helpers for typed amounts, the request queue and the offered inventory. FillInventory
 * writes the window's item copy and the list view in one pass, and InventoryChanged later compares
 * that same copy, byte by byte, with the person's items to tell whether the list is stale.
 */
#include "dialogs/trade/private/PrivateTradeParts.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <span>

#include "NLib/Managers.h"
#include "NLib/NList.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "common/items/cltItemManager.h"
#include "common/records/cltPersonInfo.h"
#include "interface/CEditBox.h"
#include "interface/CListView.h"

namespace privatetrade {

SI64 ReadNumber(const char* text) {
    if (!text) return 0;
    // strtoll leaves errno alone on success, so an old ERANGE would turn a good number into 0.
    // Reading stops at the first character that is not part of the number: "1,500" gives 1, so
    // commas have to go beforehand.
    errno = 0;
    const long long value = std::strtoll(text, nullptr, 10);
    return errno == ERANGE ? 0 : static_cast<SI64>(value);
}

void MoneyText(SI64 money, char* out, UI16 size, bool withUnit) {
    FormatNumberWithCommas(money, out, size, withUnit ? GetTxtFromMgr(611) : nullptr);
}

bool PopRequest(NNodePool& queue, sPrivateTradeAction* action) {
    if (!action) return false;
    NListNode* node = queue.GetUsed();
    if (!node) return false;
    std::memset(action, 0, sizeof *action);
    node->GetData(action, nullptr);
    return true;
}

void PushRequest(NNodePool& queue, sPrivateTradeAction& action, SI16 size, SI32 partner, SI16 index, SI16 key) {
    // These fields are stamped into the caller's record even when no node is free. siSize is the
    // size passed in, while the node is given the whole record.
    action.siSize = size;
    action.siPartner = partner;
    action.siTradeB = index;
    action.siTradeC = key;
    NListNode* node = queue.GetFree();
    if (!node) return;  // all nodes wait to be sent: the record is dropped
    node->SetData(&action, sizeof action);
}

void ShowExplain(const cltItem& item, CEditBox* box) {
    char text[512] = {};
    cltItemManager* items = MainManager<cltItemManager>();
    if (box && items && items->GetExplain(&item, text, 1, false, false, 0, true) > 0 && text[0]) box->SetText(text);
}

void FillInventory(CListView* view, cltItem (&copy)[MAX_ITEM_PER_PERSON], const cltPersonInfo* person,
                   bool repairableOnly) {
    if (!view) return;
    cltItemManager* items = MainManager<cltItemManager>();
    view->Clear();
    view->m_siIndexBase = kFirstOfferSlot;
    for (SI16 slot = 0; slot < MAX_ITEM_PER_PERSON; ++slot) {
        // Each slot is copied before the filters below, so equipment and unlisted items are in the
        // copy too.
        if (person) copy[slot] = person->clCharItem.clItem[slot];
        else copy[slot].Init();
        const cltItem& item = copy[slot];
        if (slot < kFirstOfferSlot || item.siUnique <= 0 || !items) continue;
        SI32 file = -1, frame = -1;
        const char* name = items->GetName(item.siUnique);
        if (!items->GetItemGImgNum(item.siUnique, file, frame) || !name) continue;
        if (repairableOnly && !item.IsSealingType(items)) continue;
        char explain[512] = {};
        // One byte is held back, so the zeroed buffer still ends in a terminator.
        items->GetExplain(&item, std::span<char>(explain, sizeof explain - 1), 1, false, false, 0, true);
        sListViewItem cell;
        // Slot 20 gets cell 5 and keeps it when earlier slots are left out.
        cell.Set(static_cast<SI16>(file), static_cast<SI16>(frame), static_cast<SI16>(slot - kFirstOfferSlot),
                 static_cast<UI16>(item.siItemNum), name, explain, 0, 0);
        view->AddItem(&cell);
    }
    view->Refresh();
}

bool InventoryChanged(const cltItem (&copy)[MAX_ITEM_PER_PERSON], const cltPersonInfo* person) {
    if (!person) return false;
    for (SI32 slot = kFirstOfferSlot; slot < MAX_ITEM_PER_PERSON; ++slot)
        if (std::memcmp(&copy[slot], &person->clCharItem.clItem[slot], sizeof(cltItem)) != 0) return true;
    return false;
}

}  // namespace privatetrade
