/*
 * Builds small dialog definition files as text from tables of control kinds, names and numbers.
 * The three tables differ only in their data; one shared writer turns a table into a dialog line
 * followed by one line per control and stores it under the game folder. The folder must therefore
 * be in place before a writer is called, and the file must exist before a window that reads it is
 * created.
 */
#pragma once
// Small layouts of the entry family's notices: the rare-item notice, the warp ticket choice and the
// siege win notice, written into the current game folder.
#include <string>
#include <vector>

#include "tests/dialogs/entry/EntryLayouts.h"

namespace entrytest {

inline constexpr const char* kRareItemLayout = "NInterface/Data/NRareItem/DLG_NRareItem.ddf";
inline constexpr const char* kSelectTicketLayout = "NInterface/Data/DLG_NSelectTicket.ddf";
inline constexpr const char* kSiegeWinLayout = "NInterface/Data/NSiegeWin/DLG_NSiegeWin.ddf";

// The table is built on the first call and handed out by reference afterwards, so callers share
// one constant copy.
inline const std::vector<sControlName>& RareItemControls() {
    static const std::vector<sControlName> controls = {
        {"statictext", "statictext_NRareItem1", 1098},       {"statictext", "statictext_NRareItem2", 1099},
        {"imagestatic", "imagestatic_NRareItemImage1", 1100}, {"imagestatic", "imagestatic_NRareItemImage2", 1101},
        {"button", "button_RareItem1", 1102},                {"button", "button_RareItem2", 1103},
        {"outline", "outline_NRareItem", 1104}};
    return controls;
}

inline const std::vector<sControlName>& SelectTicketControls() {
    static const std::vector<sControlName> controls = {
        {"button", "button_TICKET_900", 1161}, {"button", "button_TICKET_420", 1162},
        {"button", "button_TICKET_210", 1163}, {"button", "button_TICKET_30", 1164},
        {"button", "button_TICKET_90", 1165}};
    return controls;
}

inline const std::vector<sControlName>& SiegeWinControls() {
    static const std::vector<sControlName> controls = {{"statictext", "statictext_SiegeWin", 1193}};
    return controls;
}

// Stacks the controls in table order. The number in each table entry is not passed to ControlLine,
// so a changed number does not alter the file.
inline void WriteNoticeLayout(const char* file, const std::string& dialog, const std::vector<sControlName>& controls) {
    std::string text = "dialog>dialog," + dialog + ",200,120,280,240,,280,240,0,1,0,0,,0,Notice,0,1,1,\n";
    int n = 0;
    for (const sControlName& c : controls) {
        const std::string tail = c.kind == "button" ? "B," : c.kind == "statictext" ? "Text," : ",";
        // Rows start at 30 and are 24 apart with a height of 20, so they do not overlap: the
        // seventh rare-item control lands at 30 + 6 * 24 = 174 and ends at 194, inside the height
        // of 240.
        text += ControlLine(c.kind, c.name, 10, 30 + n * 24, 200, 20, tail);
        ++n;
    }
    testsupport::WriteGameFile(file, text);
}

inline void WriteRareItemLayout() { WriteNoticeLayout(kRareItemLayout, "dialog_NRareItemDlg", RareItemControls()); }
inline void WriteSelectTicketLayout() {
    WriteNoticeLayout(kSelectTicketLayout, "dialog_SELECT_NOLIMITWARP", SelectTicketControls());
}
inline void WriteSiegeWinLayout() { WriteNoticeLayout(kSiegeWinLayout, "dialog_SiegeWin", SiegeWinControls()); }

}  // namespace entrytest
