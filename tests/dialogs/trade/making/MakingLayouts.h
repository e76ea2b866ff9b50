/*
 * Writes the dialog layouts as comma-separated text, one line for the dialog and one for each
 * control. Line() builds the part common to the controls, ListLine() adds the cell settings of a
 * list view, and each Write function joins the lines of one dialog and stores them under its path.
 * The files have to be written before the dialog that reads them is opened. Control names must
 * match those the dialog classes look up, and the list positions are also used by tests that press
 * the mouse at fixed points.
 */
#pragma once
// Small layouts of the making window, its two pages and the enchant-other window, written into the
// current game folder with the controls the windows name.
#include <string>

#include "tests/support/FixtureWriter.h"

namespace makingtest {

// The size is written twice, with an empty field between. Line("button", "button_makeitem", 10,
// 24, 80, 20, "Make,") gives
// "button>button,button_makeitem,10,24,80,20,,80,20,0,1,0,0,,0,0,Make,". The tail holds the fields
// special to the kind of control and brings its own closing comma.
inline std::string Line(const std::string& kind, const std::string& name, int x, int y, int w, int h,
                        const std::string& tail) {
    const std::string size = std::to_string(w) + "," + std::to_string(h);
    return kind + ">" + kind + "," + name + "," + std::to_string(x) + "," + std::to_string(y) + "," + size + ",," +
           size + ",0,1,0,0,,0,0," + tail + "\n";
}
// A list view of fixed cells with counts and tooltips, 36-pixel cells.
inline std::string ListLine(const std::string& name, int x, int y, int w, int h) {
    // A list 200 pixels wide has room for five 36-pixel cells in a row, and one of 40 by 40 for a
    // single cell.
    return Line("listview", name, x, y, w, h, "1,1,1,0,0,2,2,2,2,36,36,");
}

// The window and its two pages share a folder; the enchant-other window has its own.
inline constexpr const char* kWindowLayout = "NInterface/Data/NNewMakeItem/DLG_NNewMakeItem.ddf";
inline constexpr const char* kMakeLayout = "NInterface/Data/NNewMakeItem/DLG_NewItem.ddf";
inline constexpr const char* kEnchantLayout = "NInterface/Data/NNewMakeItem/DLG_NewEnchant.ddf";
inline constexpr const char* kEnchantOtherLayout = "NInterface/Data/NNewEnchantOther/DLG_NewEnchantOther.ddf";

inline void WriteWindowLayout() {
    // The position 600,200 is not where the making window ends up: it places itself when it opens,
    // and the page test expects 205 for the top edge.
    std::string text = "dialog>dialog,dialog_NewMakeItem,600,200,320,400,,320,400,0,1,0,0,,0,Making,0,1,1,\n";
    text += Line("button", "button_makeitem", 10, 24, 80, 20, "Make,");
    text += Line("button", "button_enchant", 100, 24, 80, 20, "Enchant,");
    testsupport::WriteGameFile(kWindowLayout, text);
}

inline void WriteMakeLayout() {
    // The page lies 50 pixels down in the window: the tab buttons end at 24 + 20 = 44, and the
    // page ends at 50 + 340 = 390, within the height of 400.
    std::string text = "dialog>dialog,dialog_make,0,50,320,340,,320,340,0,1,0,0,,0,,0,0,0,\n";
    text += Line("button", "button_Process", 10, 300, 80, 20, "Make,");
    // The first cells of this list and the tool list are pressed by the removal test at 12,12 and
    // 12,232, so moving either list means changing those points too.
    text += ListLine("listview_material", 10, 10, 200, 200);
    text += ListLine("listview_tool", 10, 220, 200, 40);
    text += Line("combobox", "combobox_itemKind", 10, 270, 200, 18, ",100,");
    text += Line("editbox", "editbox_ItemNum", 220, 270, 60, 18, ",0,0,");
    testsupport::WriteGameFile(kMakeLayout, text);
}

inline void WriteEnchantLayout() {
    std::string text = "dialog>dialog,dialog_Enchant,0,50,320,340,,320,340,0,1,0,0,,0,,0,0,0,\n";
    text += ListLine("listview_OriginalItem", 10, 10, 40, 40);
    text += ListLine("listview_MaterialItem", 60, 10, 40, 40);
    // At 160 pixels this row holds four cells of 36, which take 144.
    text += ListLine("listview_ElementItem", 10, 60, 160, 40);
    text += Line("button", "button_Water", 10, 110, 40, 20, "W,");
    text += Line("button", "button_Fire", 60, 110, 40, 20, "F,");
    text += Line("button", "button_Wind", 110, 110, 40, 20, "A,");
    text += Line("button", "button_Ground", 160, 110, 40, 20, "G,");
    text += Line("button", "button_StartEnchant", 10, 300, 80, 20, "Start,");
    text += Line("button", "button_WhatEnchant", 100, 300, 40, 20, "?,");
    text += Line("statictext", "statictext_enchant", 10, 140, 200, 60, ",");
    text += Line("button", "button_UpdateMaterial", 150, 300, 60, 20, "Update,");
    testsupport::WriteGameFile(kEnchantLayout, text);
}

inline void WriteEnchantOtherLayout() {
    // The dialog line has the same name as the enchanting page's, dialog_Enchant; the two are told
    // apart by their files.
    std::string text = "dialog>dialog,dialog_Enchant,300,200,320,300,,320,300,0,1,0,0,,0,Deal,0,1,1,\n";
    text += ListLine("listview_OriginalItem", 10, 30, 40, 40);
    text += ListLine("listview_MaterialItem", 60, 30, 40, 40);
    // At 130 pixels this row holds three cells of 36, one fewer than on the enchanting page.
    text += ListLine("listview_ElementItem", 10, 80, 130, 40);
    text += Line("button", "button_Water", 10, 130, 40, 20, "W,");
    text += Line("button", "button_Fire", 60, 130, 40, 20, "F,");
    text += Line("button", "button_Wind", 110, 130, 40, 20, "A,");
    text += Line("button", "button_Ground", 160, 130, 40, 20, "G,");
    text += Line("button", "button_StartEnchant", 10, 260, 80, 20, "Start,");
    text += Line("statictext", "statictext_Fee", 10, 160, 200, 20, ",");
    text += Line("statictext", "statictext_enchant", 10, 190, 200, 60, ",");
    testsupport::WriteGameFile(kEnchantOtherLayout, text);
}

}  // namespace makingtest
