/*
 * Pairs the text layouts of the inventory and item count windows with lists of the control names
 * and ids expected in them. The fixture and the family table share both, and a layout has to be
 * written before a window is created from it. The layout lines carry no ids, so the name is the
 * only link between a line and its list entry: a control renamed in one place must be renamed in
 * the other.
 */
#pragma once
// Small layouts of the menus family's windows, written into the current game folder: the inventory
// layout all four inventory windows load, and the item count input.
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "tests/dialogs/entry/EntryLayouts.h"
#include "tests/support/FixtureWriter.h"

namespace menustest {

inline constexpr const char* kInventoryLayout = "NInterface/Data/NNewInventoryDlg/DLG_NewInventory.ddf";
inline constexpr const char* kCountLayout = "NInterface/Data/nnewinventorydlg/DLG_NSelectItemCount.ddf";

// Fixed cells of 40 x 40 with a gap of 4, counts and tooltips.
inline std::string ListViewLine(const std::string& name, int x, int y, int w, int h) {
    // The tail ends in the gap and the cell size. The main list's 172 x 216 is chosen to fit them:
    // 4 columns take 4 * 40 + 3 * 4 = 172 and 5 rows take 5 * 40 + 4 * 4 = 216.
    return entrytest::ControlLine("listview", name, x, y, w, h, "1,1,1,0,0,0,0,4,4,40,40,");
}

inline const std::vector<entrytest::sControlName>& InventoryControls() {
    // Static because the family table keeps the c_str() pointers of these names in its rows; a
    // vector built anew on each call would leave them dangling. The ids do not follow the numbers
    // in the names: listview_NONAME4 is 19 and listview_NONAME3 is 20.
    static const std::vector<entrytest::sControlName> controls = {
        {"button", "button_NONAME3", 10},         {"button", "button_NONAME5", 11},
        {"button", "button_NONAME4", 12},         {"statictext", "statictext_weight", 15},
        {"listview", "listview_NONAME1", 17},     {"listview", "listview_NONAME2", 18},
        {"listview", "listview_NONAME4", 19},     {"listview", "listview_NONAME3", 20},
        {"button", "button_NONAME1", 21},         {"button", "button_NONAME2", 22},
        {"statictext", "statictext_NONAME1", 25}, {"statictext", "statictext_NONAME2", 26},
        {"statictext", "statictext_NONAME3", 27}, {"button", "button_space_box", 28},
    };
    return controls;
}

// Writes one line for each of the 14 entries of InventoryControls. The controls stay inside the
// 218 x 280 frame: the main list ends at x 212 and the lowest controls end at y 276.
inline void WriteInventoryLayout() {
    std::string text = "dialog>dialog,dialog_NewInventory,0,0,218,280,,218,280,0,1,0,0,,0,Inventory,0,1,1,\n";
    text += entrytest::ControlLine("button", "button_NONAME3", 4, 20, 32, 40, "Mall,");
    text += entrytest::ControlLine("button", "button_NONAME5", 4, 64, 32, 40, "Make,");
    text += entrytest::ControlLine("button", "button_NONAME4", 4, 108, 32, 40, "Enchant,");
    text += entrytest::ControlLine("statictext", "statictext_weight", 96, 3, 100, 14, ",");
    text += ListViewLine("listview_NONAME1", 40, 17, 172, 216);
    text += ListViewLine("listview_NONAME2", 4, 240, 40, 36);
    text += ListViewLine("listview_NONAME4", 48, 240, 40, 36);
    text += ListViewLine("listview_NONAME3", 92, 240, 40, 36);
    text += entrytest::ControlLine("button", "button_NONAME1", 4, 152, 24, 38, "Mini,");
    text += entrytest::ControlLine("button", "button_NONAME2", 4, 194, 24, 38, "Extend,");
    text += entrytest::ControlLine("statictext", "statictext_NONAME1", 140, 240, 20, 20, ",");
    text += entrytest::ControlLine("statictext", "statictext_NONAME2", 164, 240, 20, 20, ",");
    text += entrytest::ControlLine("statictext", "statictext_NONAME3", 188, 240, 20, 20, ",");
    text += entrytest::ControlLine("button", "button_space_box", 4, 236, 32, 40, "Box,");
    testsupport::WriteGameFile(kInventoryLayout, text);
}

// Kept static for the same reason as the inventory list: the table's rows point into these
// strings.
inline const std::vector<entrytest::sControlName>& CountControls() {
    static const std::vector<entrytest::sControlName> controls = {
        {"statictext", "statictext_total", 515}, {"editbox", "editbox_total", 516},
        {"statictext", "statictext_input", 517}, {"editbox", "editbox_input", 518},
        {"button", "button_submit", 519},        {"button", "button_cancel", 520},
    };
    return controls;
}

inline void WriteCountLayout() {
    std::string text = "dialog>dialog,dialog_selectitemcount,0,0,160,110,,160,110,0,1,0,0,,0,Count,0,1,1,\n";
    text += entrytest::ControlLine("statictext", "statictext_total", 10, 24, 60, 16, ",");
    text += entrytest::ControlLine("editbox", "editbox_total", 80, 24, 60, 16, ",0,0,");
    text += entrytest::ControlLine("statictext", "statictext_input", 10, 48, 60, 16, ",");
    text += entrytest::ControlLine("editbox", "editbox_input", 80, 48, 60, 16, ",0,0,");
    text += entrytest::ControlLine("button", "button_submit", 10, 80, 60, 20, "OK,");
    text += entrytest::ControlLine("button", "button_cancel", 90, 80, 60, 20, "Cancel,");
    testsupport::WriteGameFile(kCountLayout, text);
}

}  // namespace menustest
