// The menus family's menu bar, exit windows, button bar and GM information window for the
// every-dialog test (the menu bar builds nothing in the test's screen mode 1).
#include "tests/dialogs/DialogFamilyTable.h"
#include "tests/dialogs/menus/MenuWindowsLayouts.h"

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

// The GM info window has no height: only its text box and close button are drawn.
sFamilyDialog WithControlsOutside(sFamilyDialog row) {
    row.controlsOutside = true;
    return row;
}

std::vector<sFamilyDialog> MenuWindowRows() {
    return {
        {193, "CNMenuBarDlg", nullptr, nullptr, {}, false},
        {12, "CNButtonBarDlg", nullptr, nullptr, {}},
        Row(21, "CNExitConfirmDlg", &menustest::WriteExitConfirmLayout, menustest::kExitConfirmLayout,
            menustest::ExitConfirmControls()),
        Row(22, "CNExitDlg", &menustest::WriteExitLayout, menustest::kExitLayout, menustest::ExitControls()),
        WithControlsOutside(Row(331, "CNInfoDlg", &menustest::WriteGMInfoLayout, menustest::kGMInfoLayout,
                                menustest::GMInfoControls())),
    };
}

const dialogtest::FamilyTableRegistrar kMenuWindows("menus windows", false, &MenuWindowRows);

}  // namespace
