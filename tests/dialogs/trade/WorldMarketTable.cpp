// The trade family's world-money rows: the purchase window from its layout.
#include "tests/dialogs/DialogFamilyTable.h"
#include "tests/dialogs/trade/worldmarket/WorldMarketLayouts.h"

namespace {

std::vector<dialogtest::sFamilyDialog> WorldMarketRows() {
    std::vector<const char*> names;
    std::vector<SI16> ids;
    for (const auto& c : worldmarkettest::WorldMoneyBuyLayout().controls) {
        names.push_back(c.name);
        ids.push_back(c.id);
    }
    return {
        {226, "CNSetWorldMoneyBuyDlg", &worldmarkettest::WriteWorldMoneyBuyLayout,
         worldmarkettest::WorldMoneyBuyLayout().file, names, true, ids},
    };
}

const dialogtest::FamilyTableRegistrar kWorldMarket("trade/worldmarket", false, &WorldMarketRows);

}  // namespace
