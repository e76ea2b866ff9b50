// The trade family's personal shop row: the dialog built from its layout (the old one, country switch
// 104 being off).
#include "tests/dialogs/DialogFamilyTable.h"
#include "tests/dialogs/trade/personal/PersonalShopLayouts.h"

namespace {

std::vector<dialogtest::sFamilyDialog> PersonalShopRows() {
    std::vector<const char*> names;
    std::vector<SI16> ids;
    for (const auto& c : pshoptest::Controls(false)) {
        names.push_back(c.name);
        ids.push_back(c.id);
    }
    return {{109, "CNPersonalShopNewDlg", &pshoptest::WriteOldLayout, pshoptest::LayoutFile(false), names, true, ids}};
}

const dialogtest::FamilyTableRegistrar kPersonalShop("trade/personalshop", false, &PersonalShopRows);

}  // namespace
