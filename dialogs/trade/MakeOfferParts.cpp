/*
 * Turns what the player can make and the numbers typed for it into a shop offer, and an offer into
 * a trade message. FillMakeableList fills a combo and a parallel vector that SelectedMakeable
 * reads back; ReadMakeOffer parses the four texts; StoreMakeOffer puts the numbers into the shop
 * record, where MakeOrder finds them for an order. CreateFromLayout stands apart and builds a
 * dialog window. The functions keep no state of their own; it lies in their arguments.
 */
#include "dialogs/trade/MakeOfferParts.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include "NLib/NDataTextFormat.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "common/characters/CharRecords.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg7000PersonalShop.h"
#include "common/records/cltCharTable.h"
#include "common/records/cltPersonInfo.h"
#include "interface/CComboBox.h"
#include "interface/CInterfaceFactory.h"

namespace makeoffer {

namespace {

constexpr SI32 kFirstInventorySlot = 15;
constexpr SI32 kCandidates = 64;

// A value beyond the range stays at its end.
SI64 ReadNumber(const char* text) {
    if (!text || !*text) return 0;
    return static_cast<SI64>(std::strtoll(text, nullptr, 10));
}

}  // namespace

void FillMakeableList(CComboBox* combo, std::vector<sMakeable>& rows, cltCommonLogic* client, cltPersonInfo* person,
                      cltItemManager* items) {
    if (!combo) return;
    combo->Clear();
    rows.clear();
    if (!client || !person || !items) return;
    cltItem candidates[kCandidates] = {};
    // Candidate i is inventory slot 15 + i, so at most slots 15 to 78 are copied; past the end of
    // the inventory the candidates stay as initialised.
    for (SI32 i = 0; i < kCandidates && kFirstInventorySlot + i < MAX_ITEM_PER_PERSON; ++i)
        candidates[i] = person->clCharItem.clItem[kFirstInventorySlot + i];
    SI32 count = 0;
    std::unique_ptr<cltItemMaterial[]> pairs;
    if (!items->GetMakeableList(client->pclCharTable, PLAYER_CHAR_ID, &person->clCharItem,
                                &person->clIP.clCommon.clBA, kCandidates, candidates, &count, pairs, false) ||
        !pairs)
        return;
    for (SI32 i = 0; i < count; ++i) {
        const char* name = items->GetName(pairs[i].siUnique);
        if (!name) continue;
        sComboBoxItem row = {};
        if (!FormatDataText(row.szText, sizeof row.szText, GetTxtFromMgr(2246), {name, pairs[i].siNum})) continue;
        // The index counts rows kept, not pairs read: if the second of three pairs has no name,
        // the third gets data 1 and lands in rows[1].
        row.siData = static_cast<SI32>(rows.size());
        // Leaves before the push, so rows never holds an entry the combo has no row for.
        if (combo->AddItem(&row) < 0) break;
        rows.push_back({pairs[i].siUnique, pairs[i].siNum});
    }
}

bool SelectedMakeable(const CComboBox* combo, const std::vector<sMakeable>& rows, sMakeable& out) {
    if (!combo || combo->m_siSelected < 0) return false;
    // The row's data word, not its position, leads to the entry; out stays untouched when the
    // result is false.
    const SI32 row = combo->GetItemData(combo->m_siSelected);
    if (row < 0 || row >= static_cast<SI32>(rows.size())) return false;
    out = rows[static_cast<size_t>(row)];
    return true;
}

bool ReadMakeOffer(const char* count, const char* price, const char* hand, const char* skill, sMakeOffer& out) {
    if (!count || !price || !hand || !skill || !*count || !*price || !*hand || !*skill) return false;
    out.siCount = ReadNumber(count);
    out.siPrice = ReadNumber(price);
    // read whole, so that a large value is refused rather than wrapped
    out.siHand = ReadNumber(hand);
    out.siSkill = ReadNumber(skill);
    return true;
}

// Hand and skill are cut to 16 bits here, so their range has to be checked on the 64-bit numbers
// before: 40000 would be stored as -25536.
void StoreMakeOffer(sPersonShopData& shop, SI32 unique, const sMakeOffer& offer) {
    cltItem& entry = shop.clItem[0];
    entry.Init();
    entry.siUnique = static_cast<SI16>(unique);
    entry.SetItemNum(static_cast<SI32>(offer.siCount));
    shop.siPrice[0] = offer.siPrice;
    shop.siItemValue[0] = 0;
    shop.siValue1 = static_cast<SI16>(offer.siHand);
    shop.siValue2 = static_cast<SI16>(offer.siSkill);
}

std::string MakeOfferMessage(SI32 text, const char* fullName, const sMakeOffer& offer) {
    char message[512] = {};
    FillTextTemplate(message, sizeof message, GetTxtFromMgr(text), "item", fullName, "num",
                     static_cast<const char*>(Int64ToText(offer.siCount)), "money",
                     static_cast<const char*>(Int64ToText(offer.siPrice)), "hand",
                     static_cast<const char*>(Int64ToText(offer.siHand)), "skill",
                     static_cast<const char*>(Int64ToText(offer.siSkill)));
    return message;
}

sPersonalShopTradeMsg ShopTrade(SI32 ownerCharId, SI32 mode, SI32 ownerPersonId, const cltItem& item, SI64 count,
                                SI64 price) {
    sPersonalShopTradeMsg trade;
    // Zeroes the whole message, so that siValue is 0 unless MakeOrder fills it afterwards.
    std::memset(static_cast<void*>(&trade), 0, sizeof trade);
    trade.siOwnerCharId = static_cast<SI16>(ownerCharId);
    trade.uiShopMode = static_cast<UI8>(mode);
    trade.siOwnerPersonId = ownerPersonId;
    trade.clItem = item;
    // Set after the copy, because the item brings the shop's own count with it: from an entry of
    // 50 and a count of 3 the trade carries 3.
    trade.clItem.SetItemNum(static_cast<SI32>(count));
    trade.siPrice = price;
    return trade;
}

sPersonalShopTradeMsg MakeOrder(const sPersonShopData& shop, SI32 ownerCharId, SI32 mode, SI32 ownerPersonId,
                                SI64 count) {
    sPersonalShopTradeMsg trade = ShopTrade(ownerCharId, mode, ownerPersonId, shop.clItem[0], count, shop.siPrice[0]);
    trade.siValue[0] = shop.siValue1;
    trade.siValue[1] = shop.siValue2;
    return trade;
}

void CreateFromLayout(CDialogBase* dialog, CInterfaceFactory& factory, const char* layout, const char* entry,
                      SI16 index, DialogCallback callback, SI16 width, SI16 height) {
    bool built = false;
    // A file that does not load, a missing entry or a refused build all lead to the plain window
    // below, which gets the same index and callback, so its events still reach the dialog.
    if (factory.LoadFile(layout) && factory.GetEntry(factory.FindEntry(entry)))
        built = factory.CreateDialog(dialog, index, entry, callback, true);
    if (!built)
        dialog->CDialogBase::CreateDialog(index, DIALOG_KIND_TOP, nullptr, callback, "", "", 0, true, 9, 0, 0, width,
                                          height, true, true, true, 1);
}

}  // namespace makeoffer
