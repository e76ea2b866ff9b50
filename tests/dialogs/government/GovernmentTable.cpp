// The government family's dialogs for the every-dialog test, each from a small layout with the
// controls it builds.
#include "tests/dialogs/DialogFamilyTable.h"
#include "tests/dialogs/government/GovernmentLayouts.h"

namespace {

using dialogtest::sFamilyDialog;

sFamilyDialog Row(SI16 index, const char* className, void (*write)(), const governmenttest::sLayout& layout) {
    sFamilyDialog row{index, className, write, layout.file, {}};
    for (const governmenttest::sControl& c : layout.controls) {
        row.controls.push_back(c.name);
        row.controlIds.push_back(c.id);
    }
    return row;
}

std::vector<sFamilyDialog> GovernmentRows() {
    return {
        Row(64, "CNHozoBaseDlg", &governmenttest::WriteHozoBaseLayout, governmenttest::HozoBaseLayout()),
        Row(78, "CNYezoBaseDlg", &governmenttest::WriteYezoBaseLayout, governmenttest::YezoBaseLayout()),
    };
}

const dialogtest::FamilyTableRegistrar kGovernment("government", false, &GovernmentRows);

}  // namespace
