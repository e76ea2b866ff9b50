// The entry family's death dialog, notices and character status windows, each from a small layout.
#include "tests/dialogs/DialogFamilyTable.h"
#include "tests/dialogs/entry/CharPagesLayouts.h"

namespace {

using dialogtest::sFamilyDialog;

// Turns layout specs into rows of the dialog family table: index, class name, layout writer, file,
// and the names and ids of the controls side by side, so entry n of one list belongs to entry n of
// the other. The names are stored as pointers into the spec, so a spec has to outlive its row,
// which the static specs do.
sFamilyDialog Row(SI16 index, const char* className, void (*write)(), const entrytest::sLayoutSpec& spec) {
    sFamilyDialog row{index, className, write, spec.file, {}};
    for (const auto& c : spec.controls) {
        row.controls.push_back(c.name.c_str());
        row.controlIds.push_back(c.id);
    }
    return row;
}

std::vector<sFamilyDialog> CharPagesRows() {
    return {
        Row(38, "CNDeathDlg", &entrytest::WriteDeathLayout, entrytest::DeathLayout()),
        Row(40, "CNEventNoticeDlg", &entrytest::WriteEventNoticeLayout, entrytest::EventNoticeLayout()),
        Row(41, "CNVillageWarInfoDlg", &entrytest::WriteVillageWarLayout, entrytest::VillageWarLayout()),
        Row(48, "CNMakeItemDlg", &entrytest::WriteMakeItemLayout, entrytest::MakeItemLayout()),
        Row(93, "CNChangeCharDlg", &entrytest::WriteChangeCharLayout, entrytest::ChangeCharLayout()),
        Row(94, "CNChangeHorseDlg", &entrytest::WriteChangeHorseLayout, entrytest::ChangeHorseLayout()),
        Row(95, "CNChangeNameDlg", &entrytest::WriteChangeNameLayout, entrytest::ChangeNameLayout()),
        Row(96, "CNChangeGreetingDlg", &entrytest::WriteGreetingLayout, entrytest::GreetingLayout()),
        Row(327, "CNCharStatusAbilityDetailDlg", &entrytest::WriteAbilityDetailLayout,
            entrytest::AbilityDetailLayout()),
        Row(332, "CNSummonResetDlg", &entrytest::WriteSummonResetLayout, entrytest::SummonResetLayout()),
    };
}
// Registers through its constructor during static initialisation, so nothing has to call it. It
// hands over the function and not finished rows.
const dialogtest::FamilyTableRegistrar kCharPages("entry", false, &CharPagesRows);

}  // namespace
