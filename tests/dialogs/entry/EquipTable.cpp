// The entry family's equipment page and quest status window, from their small layouts.
#include "tests/dialogs/DialogFamilyTable.h"
#include "tests/dialogs/entry/EquipLayouts.h"
#include "tests/dialogs/entry/QuestStatusLayouts.h"

namespace {

using dialogtest::sFamilyDialog;

// Row turns a layout spec into one table row, and EquipRows lists the rows for dialogs 198 and
// 199; its address goes to a registrar constructed during static initialisation.
sFamilyDialog Row(SI16 index, const char* className, void (*write)(), const entrytest::sLayoutSpec& spec) {
    sFamilyDialog row{index, className, write, spec.file, {}};
    for (const auto& c : spec.controls) {
        // Names and ids are pushed in the same pass, so entry i of both lists describes one
        // control.
        row.controls.push_back(c.name.c_str());
        row.controlIds.push_back(c.id);
    }
    return row;
}

std::vector<sFamilyDialog> EquipRows() {
    return {Row(198, "CNCharStatusEquipDlg", &entrytest::WriteEquipLayout, entrytest::EquipLayout()),
            Row(199, "CNCharStatusQuestDlg", &entrytest::WriteQuestStatusLayout, entrytest::QuestStatusLayout())};
}
const dialogtest::FamilyTableRegistrar kEquip("entry", false, &EquipRows);

}  // namespace
