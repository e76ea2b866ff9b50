// The trade family's repair rows: the private repair window from its layout.
#include "tests/dialogs/DialogFamilyTable.h"
#include "tests/dialogs/trade/private/RepairLayouts.h"

namespace {

std::vector<dialogtest::sFamilyDialog> RepairRows() {
    std::vector<const char*> names;
    std::vector<SI16> ids;
    for (const auto& c : repairtest::PrivateRepairLayout().controls) {
        names.push_back(c.name);
        ids.push_back(c.id);
    }
    return {
        {121, "CNPrivateRepairDlg", &repairtest::WritePrivateRepairLayout, repairtest::PrivateRepairLayout().file, names,
         true, ids},
    };
}

const dialogtest::FamilyTableRegistrar kRepair("trade/repair", false, &RepairRows);

}  // namespace
