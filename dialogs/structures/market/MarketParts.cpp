/*
 * Fills the market windows' combo boxes from the item manager's tables, sends the order-list
 * request and formats the values shown. The functions keep no state of their own: each reads the
 * managers anew, so a call made before a manager exists yields an empty list, no request or a
 * default fee. Both fill functions clear the combo first, so repeated calls do not pile up rows.
 */
#include "dialogs/structures/market/MarketParts.h"

#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NString.h"
#include "NLib/cltCommonLogic.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltItemType.h"
#include "common/protocol/Msg1400Market.h"
#include "common/records/ItemTypeNumbers.h"
#include "dialogs/structures/market/CNMarketDlg.h"
#include "common/systems/cltMarketManager.h"
#include "interface/CComboBox.h"

namespace marketparts {

namespace {
constexpr SI64 kNotTradedTypes = ITEMATB_QUEST | ITEMATB_HIDELIST;

void Add(CComboBox* combo, const char* text) {
    sComboBoxItem item;
    item.Set(0, text);
    combo->AddItem(&item);
}
}  // namespace

void FillItemTypes(CComboBox* combo) {
    const cltItemManager* items = MainManager<cltItemManager>();
    if (!combo) return;
    combo->Clear();
    for (SI32 t = 0; items && t < MAX_ITEMTYPE_NUMBER; ++t) {
        const cltItemType* type = items->pclItemTypeInfo[t];
        // Table slots can be null, and a type whose code is an empty string gets no row.
        if (type && !type->IsAtb(kNotTradedTypes) && type->GetCode()[0]) Add(combo, type->GetCode());
    }
}

void FillItems(CComboBox* combo, SI32 itemType) {
    const cltItemManager* items = MainManager<cltItemManager>();
    if (!combo) return;
    combo->Clear();
    for (SI32 i = 0; items && i < MAX_ITEMINFO_NUMBER; ++i) {
        const cltItemInfo* info = items->pclItemInfo[i];
        if (info && info->siType == itemType && info->bMarket) Add(combo, info->GetName());
    }
}

void RequestOrders(SI32 itemUnique, SI64 priceCondition) {
    sMarketOrderListRequest body{};
    body.siItemUnique = static_cast<SI16>(itemUnique);
    body.siPriceCondition = priceCondition;
    // Without client logic the request is dropped silently; the caller gets no result either way.
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_MARKETORDERLIST>(body);
}

cltFee MarketFee() {
    cltFee fee;
    // The fee is copied as raw bytes out of the open info, so cltFee must keep the layout stored
    // there.
    if (const cltMarketManager* market = ClientMarket())
        std::memcpy(&fee, market->clOpenStrInfo.uiKindPart.uiBytes, sizeof fee);
    return fee;
}

std::string Commas(SI64 value, const char* suffix) {
    char text[64] = {};
    FormatNumberWithCommas(value, text, sizeof text, suffix);
    return text;
}

std::string ReplaceFirst(const char* text, const char* tag, const char* value) {
    std::string out = text ? text : "";
    const size_t at = out.find(tag);
    // With tag "#" and value "5", "#/#" becomes "5/#"; a null value deletes the tag, and a text
    // without it returns unchanged.
    if (at != std::string::npos) out.replace(at, std::strlen(tag), value ? value : "");
    return out;
}

}  // namespace marketparts
