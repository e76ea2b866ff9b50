#pragma once
// The new item mall's layout with every control the window builds, written into the current game
// folder (the page digits' second controls under their own ids).
#include <array>
#include <map>
#include <string>

#include "dialogs/mall/itemmall/CNNewItemMallDlg.h"
#include "dialogs/mall/itemmall/MallDialog.h"
#include "tests/support/FixtureWriter.h"

namespace malltest {

// The same layout with a sprite file for the controls named by id, so that they draw. The window is
// high enough to hold the stacked controls and those the window places below them.
inline void WriteNewItemMallLayoutWithImages(const std::map<SI16, std::string>& images) {
    std::string text = std::string("dialog>dialog,") + CNNewItemMallDlg::kDialogEntry +
                       ",80,40,640,700,,640,700,0,1,0,0,,0,Title,0,1,1,\n";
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

// A smaller mall window's layout from its control table, the controls stacked inside it; a control
// named in places takes its rectangle (x, y, width, height) from there.
inline void WriteMallLayout(const sMallLayout& layout, const std::map<SI16, std::array<int, 4>>& places = {}) {
    const int height = 40 + 6 * static_cast<int>(layout.controls.size()) + 30;
    std::string text = std::string("dialog>dialog,") + layout.entry + ",100,100,420," + std::to_string(height) + ",,420," +
                       std::to_string(height) + ",0,1,0,0,,0,Title,0,1,1,\n";
    int y = 24;
    for (const sMallControl& c : layout.controls) {
        const std::string kind = c.kind;
        std::string tail = ",";
        if (kind == "listbox") tail = "1,1,16,1,";
        else if (kind == "editbox") tail = ",0,0,";
        else if (kind == "listview") tail = "1,1,1,0,0,0,0,4,4,40,40,";
        const auto place = places.find(c.id);
        const std::array<int, 4> r = place != places.end() ? place->second : std::array<int, 4>{10, y, 120, 14};
        const std::string size = std::to_string(r[2]) + "," + std::to_string(r[3]);
        text += kind + ">" + kind + "," + c.name + "," + std::to_string(r[0]) + "," + std::to_string(r[1]) + "," + size +
                ",," + size + ",0,1,0,0,,0,0," + tail + "\n";
        y += 6;
    }
    testsupport::WriteGameFile(layout.file, text);
}

}  // namespace malltest
