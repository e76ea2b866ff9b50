// The trade family's repair rows: the private repair window from its layout, and the NPC repair
// dialog, which its factory builds without a layout (its Create is the base's).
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
        {102, "CNNPCRepairDlg", nullptr, nullptr, {}, false},
    };
}

const dialogtest::FamilyTableRegistrar kRepair("trade/repair", false, &RepairRows);

}  // namespace
