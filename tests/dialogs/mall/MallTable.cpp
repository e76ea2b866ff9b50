// The mall family's rows: the new item mall window from its layout.
#include "tests/dialogs/DialogFamilyTable.h"
#include "tests/dialogs/mall/MallLayouts.h"

namespace {

std::vector<dialogtest::sFamilyDialog> MallRows() {
    std::vector<const char*> names;
    std::vector<SI16> ids;
    for (const CNNewItemMallDlg::sControlRow& c : CNNewItemMallDlg::ControlRows()) {
        names.push_back(c.name.c_str());
        ids.push_back(c.id);
    }
    return {{CNNewItemMallDlg::kIndex, "CNNewItemMallDlg", &malltest::WriteNewItemMallLayout, CNNewItemMallDlg::kLayout,
             names, true, ids}};
}

const dialogtest::FamilyTableRegistrar kMall("mall", false, &MallRows);

}  // namespace
