// The village structure family's windows for the every-dialog test, each from the structure frame's
// layout and its pages' layouts.
#include "tests/dialogs/DialogFamilyTable.h"
#include "tests/dialogs/structures/StructuresLayouts.h"

#include <string>
#include <vector>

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

// The buy window in the layout without switch 109 (MarketTest builds the other).
dialogtest::sFamilyDialog BuySubRow() {
    static std::vector<std::string> names;
    std::vector<const char*> controls;
    std::vector<SI16> ids;
    static constexpr SI16 kIds[] = {555, 568, 569, 570, 571, 573, 574, 576, 578, 577, 579,
                                    580, 581, 582, 583, 585, 556, 575, 584};
    names.clear();
    for (const auto& [kind, name] : structurestest::MarketBuySubControls(false)) names.push_back(name);
    for (size_t i = 0; i < names.size(); ++i) {
        controls.push_back(names[i].c_str());
        ids.push_back(kIds[i]);
    }
    return {248,     "CNMarketUserBuySubDlg", &structurestest::WriteMarketLayouts,
            "NInterface/Data/NStructureDlg/DLG_MarketUserBuySub.ddf", controls, true, ids};
}

std::vector<dialogtest::sFamilyDialog> StructureRows() {
    return {
        StructureRow(169, "CNBankDlg", &structurestest::WriteBankLayouts),
        StructureRow(170, "CNStockDlg", &structurestest::WriteStockLayouts),
        StructureRow(171, "CNMarketDlg", &structurestest::WriteMarketLayouts),
        StructureRow(174, "CNHuntDlg", &structurestest::WriteHuntLayouts),
        BuySubRow(),
    };
}

const dialogtest::FamilyTableRegistrar kStructures("structures", false, &StructureRows);

}  // namespace
