#pragma once
// The minimap's small layout, written into the current game folder; the popup menu and the choice
// list build themselves in code.
#include <string>
#include <vector>

#include "tests/dialogs/entry/EntryLayouts.h"
#include "tests/support/FixtureWriter.h"

namespace worldmenustest {

inline constexpr const char* kMiniMapLayout = "NInterface/Data/NMinimapDlg/DLG_MiniMap.ddf";

inline const std::vector<entrytest::sControlName>& MiniMapControls() {
    static const std::vector<entrytest::sControlName> controls = {
        {"button", "button_mini", 4121},
        {"button", "button_detail", 4116},
        {"imagestatic", "imagestatic_NONAME1", 4114},
    };
    return controls;
}

// At 150, 150: the place the minimap moves from to the screen's right edge.
inline void WriteMiniMapLayout() {
    std::string text = "dialog>dialog,dialog_minimap,150,150,212,169,,212,169,0,1,0,0,,0,Minimap,0,1,1,\n";
    text += entrytest::ControlLine("button", "button_mini", 0, 0, 44, 40, "Mini,");
    text += entrytest::ControlLine("button", "button_detail", 3, 148, 24, 18, "Detail,");
    text += entrytest::ControlLine("imagestatic", "imagestatic_NONAME1", 2, 17, 206, 148, ",");
    testsupport::WriteGameFile(kMiniMapLayout, text);
}

}  // namespace worldmenustest
