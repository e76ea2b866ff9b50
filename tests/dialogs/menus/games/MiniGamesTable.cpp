// The mini-game windows for the every-dialog test.
#include "tests/dialogs/DialogFamilyTable.h"
#include "tests/dialogs/menus/games/GameLayouts.h"

namespace {

using dialogtest::sFamilyDialog;

std::vector<sFamilyDialog> MiniGameRows() {
    sFamilyDialog roulette{157, "CNRouletteGameDlg", &gamestest::WriteRouletteLayout, gamestest::kRouletteLayout, {}};
    for (const auto& c : gamestest::RouletteControls()) {
        // Name and id are pushed in the same pass, so entry k of both lists describes the same
        // control.
        roulette.controls.push_back(c.name.c_str());
        roulette.controlIds.push_back(c.id);
    }
    // Window 19 has no layout writer, file or control list; only the roulette row brings its own.
    return {{19, "CNMonsterCorporationDlg", nullptr, nullptr, {}}, roulette};
}

const dialogtest::FamilyTableRegistrar kMiniGames("menus mini-games", false, &MiniGameRows);

}  // namespace
