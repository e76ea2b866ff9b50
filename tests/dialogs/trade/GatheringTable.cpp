// The trade family's gathering rows: the farming, mining and fishing dialogs from their layouts, with the
// controls both interfaces build.
#include "tests/dialogs/DialogFamilyTable.h"
#include "tests/dialogs/trade/gathering/GatheringLayouts.h"

namespace {

// Builds the table rows for the farming, mining and fishing dialogs, pairing each control name
// with its id at the same position. Farming and mining take the leading controls of their layouts,
// while fishing picks its controls by id. The registrar at the end hands this function to the
// shared dialog family table.
std::vector<dialogtest::sFamilyDialog> GatheringRows() {
    auto both = [](const npctradetest::sLayout& layout, size_t count, std::vector<const char*>& names,
                   std::vector<SI16>& ids) {
        // The count is not checked against the layout, so it must not exceed the number of
        // controls there.
        for (size_t i = 0; i < count; ++i) {
            names.push_back(layout.controls[i].name);
            ids.push_back(layout.controls[i].id);
        }
    };
    std::vector<const char*> farmingNames, miningNames;
    std::vector<SI16> farmingIds, miningIds;
    // Only the first six farming and three mining controls are taken, so the order of controls
    // within those layouts matters.
    both(gatheringtest::FarmingLayout(), 6, farmingNames, farmingIds);
    both(gatheringtest::MiningLayout(), 3, miningNames, miningIds);
    // the fishing controls both interfaces build
    std::vector<const char*> fishingNames;
    std::vector<SI16> fishingIds;
    for (const npctradetest::sControl& c : gatheringtest::FishingLayout().controls) {
        const SI16 id = c.id;
        // Matching by id makes the position in the fishing layout irrelevant; a control with
        // another id is left out.
        if (id == 1219 || id == 1220 || id == 1223 || id == 1224 || id == 1225) {
            fishingNames.push_back(c.name);
            fishingIds.push_back(id);
        }
    }
    return {
        {45, "CNFarmingDlg", &gatheringtest::WriteFarmingLayout, gatheringtest::FarmingLayout().file, farmingNames,
         true, farmingIds},
        {130, "CNMiningDlg", &gatheringtest::WriteMiningLayout, gatheringtest::MiningLayout().file, miningNames, true,
         miningIds},
        {57, "CNFishingDlg", &gatheringtest::WriteFishingLayout, gatheringtest::FishingLayout().file, fishingNames,
         true, fishingIds},
    };
}

const dialogtest::FamilyTableRegistrar kGathering("trade/gathering", false, &GatheringRows);

}  // namespace
