#pragma once
// The new item mall's layout with every control the window builds, written into the current game
// folder (the page digits' second controls under their own ids).
#include <map>
#include <string>

#include "dialogs/mall/itemmall/CNNewItemMallDlg.h"
#include "tests/support/FixtureWriter.h"

namespace malltest {

// The same layout with a sprite file for the controls named by id, so that they draw.
inline void WriteNewItemMallLayoutWithImages(const std::map<SI16, std::string>& images) {
    std::string text = std::string("dialog>dialog,") + CNNewItemMallDlg::kDialogEntry +
                       ",80,40,640,520,,640,520,0,1,0,0,,0,Title,0,1,1,\n";
    int y = 20;
    for (const CNNewItemMallDlg::sControlRow& c : CNNewItemMallDlg::ControlRows()) {
        const std::string kind = c.kind;
        const std::string tail = kind == "listbox" ? "1,1,16,1," : ",";
        const auto image = images.find(c.id);
        text += kind + ">" + kind + "," + c.name + ",10," + std::to_string(y) + ",60,20," +
                (image != images.end() ? image->second : std::string()) + ",60,20,0,1,0,0,,0,0," + tail + "\n";
        y += 5;
    }
    testsupport::WriteGameFile(CNNewItemMallDlg::kLayout, text);
}

inline void WriteNewItemMallLayout() { WriteNewItemMallLayoutWithImages({}); }

}  // namespace malltest
