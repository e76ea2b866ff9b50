// The menus family's dialogs over the world: the popup menu and the choice list build in code, the
// minimap from its layout.
#include "tests/dialogs/DialogFamilyTable.h"
#include "tests/dialogs/menus/world/WorldMenusLayouts.h"

namespace {

using dialogtest::sFamilyDialog;

std::vector<sFamilyDialog> WorldMenusRows() {
    std::vector<sFamilyDialog> rows;
    rows.push_back({137, "CNCharMenuDlg", nullptr, nullptr, {}});
    rows.push_back({219, "CNCharListDlg", nullptr, nullptr, {}});
    sFamilyDialog mini{138, "CNMiniMapDlg", &worldmenustest::WriteMiniMapLayout, worldmenustest::kMiniMapLayout, {}};
    for (const auto& c : worldmenustest::MiniMapControls()) {
        mini.controls.push_back(c.name.c_str());
        mini.controlIds.push_back(c.id);
    }
    rows.push_back(mini);
    return rows;
}

const dialogtest::FamilyTableRegistrar kWorldMenus("menus", false, &WorldMenusRows);

}  // namespace
