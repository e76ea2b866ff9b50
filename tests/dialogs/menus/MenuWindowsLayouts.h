/*
 * Writes small text layouts for three windows into the game folder and offers, for two exit
 * windows and the GM window, the list of control names with their ids. A layout has to be written
 * before its window loads it. The names in each list repeat those in the matching layout, so both
 * must change together. Each list is built on its first call and then shared by reference.
 */
#pragma once
// Small layouts of the exit window, the exit confirmation and the GM information window, written
// into the current game folder.
#include <string>
#include <vector>

#include "tests/dialogs/entry/EntryLayouts.h"
#include "tests/support/FixtureWriter.h"

namespace menustest {

inline constexpr const char* kExitLayout = "NInterface/Data/NExitDlg/DLG_Exit.ddf";
inline constexpr const char* kExitConfirmLayout = "NInterface/Data/NExitDlg/DLG_ExitConfirm.ddf";
inline constexpr const char* kGMInfoLayout = "NInterface/Data/DLG_NInfo.ddf";

inline const std::vector<entrytest::sControlName>& ExitControls() {
    static const std::vector<entrytest::sControlName> controls = {
        {"imagestatic", "statictext_NONAME1", 108}, {"button", "button_NONAME1", 109},
        {"button", "button_NONAME2", 110},          {"button", "button_NONAME3", 111},
        {"button", "button_NONAME4", 112},          {"button", "button_NONAME5", 113},
        {"button", "button_NONAME6", 114},
    };
    return controls;
}

inline void WriteExitLayout() {
    std::string text = "dialog>dialog,dialog_Exit,0,0,320,420,,320,420,0,1,0,0,,0,Exit,0,1,1,\n";
    text += entrytest::ControlLine("imagestatic", "statictext_NONAME1", 10, 24, 300, 300, ",");
    // The six buttons form two rows of three, named from 1. For i = 4 the column is 1 and the row
    // is 1, so button_NONAME5 stands at x 110, y 370 and has id 113.
    for (int i = 0; i < 6; ++i)
        text += entrytest::ControlLine("button", "button_NONAME" + std::to_string(i + 1), 10 + i % 3 * 100,
                                       330 + i / 3 * 40, 96, 34, "B" + std::to_string(i + 1) + ",");
    testsupport::WriteGameFile(kExitLayout, text);
}

inline const std::vector<entrytest::sControlName>& ExitConfirmControls() {
    static const std::vector<entrytest::sControlName> controls = {
        {"button", "button_NONAME1", 105}, {"button", "button_NONAME2", 106}, {"statictext", "statictext_NONAME1", 107}};
    return controls;
}

inline void WriteExitConfirmLayout() {
    std::string text = "dialog>dialog,dialog_ExitConfirm,0,0,240,110,,240,110,0,1,0,0,,0,Exit,0,1,1,\n";
    text += entrytest::ControlLine("button", "button_NONAME1", 20, 70, 90, 28, "Exit,");
    text += entrytest::ControlLine("button", "button_NONAME2", 130, 70, 90, 28, "Cancel,");
    text += entrytest::ControlLine("statictext", "statictext_NONAME1", 10, 28, 220, 36, "Leave?,");
    testsupport::WriteGameFile(kExitConfirmLayout, text);
}

inline const std::vector<entrytest::sControlName>& GMInfoControls() {
    static const std::vector<entrytest::sControlName> controls = {{"editbox", "editbox_info", 360}};
    return controls;
}

inline void WriteGMInfoLayout() {
    std::string text = "dialog>dialog,dialog_info,0,0,300,90,,300,90,0,1,0,0,,0,,0,1,1,\n";
    // The edit box covers the whole dialog, 300 by 90 from its corner, so a new dialog size has to
    // be repeated here.
    text += entrytest::ControlLine("editbox", "editbox_info", 0, 0, 300, 90, ",1,1,");
    testsupport::WriteGameFile(kGMInfoLayout, text);
}

}  // namespace menustest
