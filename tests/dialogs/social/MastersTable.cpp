// The social family's masters dialog and teacher and pupil windows, each from a small layout with
// the controls it builds.
#include "tests/dialogs/DialogFamilyTable.h"
#include "tests/dialogs/social/MastersLayouts.h"

namespace {

using dialogtest::sFamilyDialog;

sFamilyDialog Row(SI16 index, const char* className, void (*write)(), const masterstest::sLayout& layout) {
    sFamilyDialog row{index, className, write, layout.file, {}};
    for (const masterstest::sControl& c : layout.controls) {
        row.controls.push_back(c.name);
        row.controlIds.push_back(c.id);
    }
    return row;
}

std::vector<sFamilyDialog> MastersRows() {
    return {
        Row(43, "CNMasterDlg", &masterstest::WriteMasterLayout, masterstest::MasterLayout()),
        Row(29, "CNChildDlg", &masterstest::WriteChildLayout, masterstest::ChildLayout()),
        Row(28, "CNFatherDlg", &masterstest::WriteFatherLayout, masterstest::FatherLayout()),
    };
}

const dialogtest::FamilyTableRegistrar kMasters("social-masters", false, &MastersRows);

}  // namespace
