// The trade family's world-money rows: the purchase, market and exchange windows from their layouts.
#include "tests/dialogs/DialogFamilyTable.h"
#include "tests/dialogs/trade/worldmarket/WorldMarketLayouts.h"

namespace {

dialogtest::sFamilyDialog Row(SI16 index, const char* className, void (*write)(), const npctradetest::sLayout& layout) {
    std::vector<const char*> names;
    std::vector<SI16> ids;
    for (const auto& c : layout.controls) {
        names.push_back(c.name);
        ids.push_back(c.id);
    }
    return {index, className, write, layout.file, names, true, ids};
}

std::vector<dialogtest::sFamilyDialog> WorldMarketRows() {
    return {
        Row(226, "CNSetWorldMoneyBuyDlg", &worldmarkettest::WriteWorldMoneyBuyLayout,
            worldmarkettest::WorldMoneyBuyLayout()),
        // the window's own controls; its pages are children built from their own files
        Row(230, "CNTradeBaseDlg", &worldmarkettest::WriteTradeBaseLayouts, worldmarkettest::TradeBaseLayout()),
        Row(225, "CNAqTradeWindowDlg", &worldmarkettest::WriteAqTradeLayout, worldmarkettest::AqTradeLayout()),
    };
}

const dialogtest::FamilyTableRegistrar kWorldMarket("trade/worldmarket", false, &WorldMarketRows);

}  // namespace
