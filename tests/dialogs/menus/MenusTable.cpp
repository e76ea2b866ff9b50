// The menus family's table: the four inventory windows from one layout and the item count input.
#include "tests/dialogs/DialogFamilyTable.h"
#include "tests/dialogs/menus/MenusLayouts.h"

namespace {

using dialogtest::sFamilyDialog;

sFamilyDialog Row(SI16 index, const char* className, void (*write)(), const char* file,
                  const std::vector<entrytest::sControlName>& controls) {
    sFamilyDialog row{index, className, write, file, {}};
    for (const auto& c : controls) {
        row.controls.push_back(c.name.c_str());
        row.controlIds.push_back(c.id);
    }
    return row;
}

std::vector<sFamilyDialog> MenusRows() {
    std::vector<sFamilyDialog> rows;
    for (SI16 index : {197, 238, 239, 240}) {
        rows.push_back(Row(index, "CNNewInventoryDlg", &menustest::WriteInventoryLayout, menustest::kInventoryLayout,
                           menustest::InventoryControls()));
        // the two bag windows put their 180-pixel list at x 3 of their 182-pixel frame
        rows.back().controlsOutside = index == 239 || index == 240;
    }
    rows.push_back(Row(243, "CNSelectItemCountDlg", &menustest::WriteCountLayout, menustest::kCountLayout,
                       menustest::CountControls()));
    return rows;
}

const dialogtest::FamilyTableRegistrar kMenus("menus", false, &MenusRows);

}  // namespace
