/*
 * Provides the roulette window's layout file and the names and ids of its three controls. The file
 * must exist before the window is created.
 */
#pragma once
// A small layout of the roulette window, written into the current game folder.
#include <string>
#include <vector>

#include "tests/dialogs/entry/EntryLayouts.h"
#include "tests/support/FixtureWriter.h"

namespace gamestest {

inline constexpr const char* kRouletteLayout = "NInterface/Data/NRouletteGameDlg/DLG_RouletteGame.ddf";

inline const std::vector<entrytest::sControlName>& RouletteControls() {
    static const std::vector<entrytest::sControlName> controls = {
        {"imagestatic", "imagestatic_NONAME1", 4290},
        {"button", "button_NONAME1", 4291},
        {"editbox", "editbox_NONAME1", 4292},
    };
    return controls;
}

// The controls fit the 600 x 520 frame: the board ends at 450,510, the button at 570,490 and the
// text box at 590,320. Their names must match those in RouletteControls.
inline void WriteRouletteLayout() {
    std::string text = "dialog>dialog,dialog_Roulette,0,0,600,520,,600,520,0,1,0,0,,0,Roulette,0,1,1,\n";
    text += entrytest::ControlLine("imagestatic", "imagestatic_NONAME1", 150, 210, 300, 300, ",");
    text += entrytest::ControlLine("button", "button_NONAME1", 480, 460, 90, 30, "Spin,");
    text += entrytest::ControlLine("editbox", "editbox_NONAME1", 470, 40, 120, 280, ",1,1,");
    testsupport::WriteGameFile(kRouletteLayout, text);
}

}  // namespace gamestest
