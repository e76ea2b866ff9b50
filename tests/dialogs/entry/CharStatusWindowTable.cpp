// The entry family's character status window, from its small layout and its pages'.
#include "tests/dialogs/DialogFamilyTable.h"
#include "tests/dialogs/entry/CharStatusWindowLayouts.h"

namespace {

using dialogtest::sFamilyDialog;

std::vector<sFamilyDialog> CharStatusWindowRows() {
    const entrytest::sLayoutSpec& spec = entrytest::CharStatusParentLayout();
    sFamilyDialog row{92, "CNCharStatusDlg", &entrytest::WriteCharStatusLayouts, spec.file, {}};
    for (const auto& c : spec.controls) {
        row.controls.push_back(c.name.c_str());
        row.controlIds.push_back(c.id);
    }
    return {row};
}
const dialogtest::FamilyTableRegistrar kCharStatusWindow("entry", false, &CharStatusWindowRows);

}  // namespace
