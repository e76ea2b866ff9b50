// The village structure family's windows for the every-dialog test, each from the structure frame's
// layout and its pages' layouts.
#include "tests/dialogs/DialogFamilyTable.h"
#include "tests/dialogs/structures/StructuresLayouts.h"

namespace {

dialogtest::sFamilyDialog StructureRow(SI16 index, const char* className, void (*write)()) {
    return {index,
            className,
            write,
            "NInterface/Data/NStructureDlg/DLG_NStrBaseDlg.ddf",
            {"editbox_explain", "imagestatic_portrait", "button_close", "button_minimize", "button_unminimize",
             "button_chief"},
            true,
            {10001, 10002, 10003, 10004, 10005, 10006}};
}

std::vector<dialogtest::sFamilyDialog> StructureRows() {
    return {
        StructureRow(169, "CNBankDlg", &structurestest::WriteBankLayouts),
        StructureRow(170, "CNStockDlg", &structurestest::WriteStockLayouts),
        StructureRow(174, "CNHuntDlg", &structurestest::WriteHuntLayouts),
    };
}

const dialogtest::FamilyTableRegistrar kStructures("structures", false, &StructureRows);

}  // namespace
