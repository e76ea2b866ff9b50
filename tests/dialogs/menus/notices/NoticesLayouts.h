/*
 * Builds short comma-separated layout texts and writes them as game files, so that a test's window
 * can be built from known places and sizes. LayoutLine makes the line of one control, and the
 * writers put such lines after a hand-written dialog line before passing the text to
 * WriteGameFile. A writer has to run before the window is first built, and the tests then compare
 * against the numbers given here.
 */
#pragma once
// Small layouts of the notice windows that have one, written into the current game folder.
#include <string>

#include "tests/support/FixtureWriter.h"

namespace noticestest {

inline constexpr const char* kNotifyLayout = "NInterface/Data/NNotifyMsgDlg/DLG_NotifyMsg.ddf";
inline constexpr const char* kPrintLayout = "NInterface/Data/NErrorMsgDlg/DLG_ErrorPrint.ddf";
inline constexpr const char* kPrint1Layout = "NInterface/Data/NErrorMsgDlg/DLG_ErrorPrint1.ddf";
inline constexpr const char* kShowGetItemLayout = "NInterface/Data/NShowGetItemDlg/DLG_NShowGetItem.ddf";

// The size goes in twice, before and after an empty field: a 300 by 140 edit box at 10,30 gives
// "10,30,300,140,,300,140,0,1,0,0,,0,0," and then the tail, which carries the fields that differ
// by kind.
inline std::string LayoutLine(const std::string& kind, const std::string& name, int x, int y, int w, int h,
                              const std::string& tail) {
    const std::string size = std::to_string(w) + "," + std::to_string(h);
    return kind + ">" + kind + "," + name + "," + std::to_string(x) + "," + std::to_string(y) + "," + size + ",," +
           size + ",0,1,0,0,,0,0," + tail + "\n";
}

inline void WriteNotifyLayout() {
    std::string text = "dialog>dialog,dialog_NotifyMsg,200,200,320,180,,320,180,0,1,0,0,,0,,0,1,1,\n";
    text += LayoutLine("editbox", "editbox_NONAME1", 10, 30, 300, 140, ",1,1,");
    testsupport::WriteGameFile(kNotifyLayout, text);
}

// Both print windows share y 300 and the size 400 by 300; file, names and x differ, so a test can
// tell which layout was read.
inline void WritePrintLayout(const char* file, const char* dialog, const char* edit, int x) {
    std::string text = std::string("dialog>dialog,") + dialog + "," + std::to_string(x) +
                       ",300,400,300,,400,300,0,1,0,0,,0,Print,0,1,1,\n";
    text += LayoutLine("editbox", edit, 10, 30, 380, 260, ",1,1,");
    testsupport::WriteGameFile(file, text);
}
inline void WritePrintLayout() { WritePrintLayout(kPrintLayout, "dialog_error_print", "editbox_error_print", 120); }
inline void WritePrint1Layout() { WritePrintLayout(kPrint1Layout, "dialog_error_print1", "editbox_error_print1", 140); }

inline void WriteShowGetItemLayout() {
    std::string text = "dialog>dialog,dialog_showgetitem,0,40,200,70,,200,70,0,1,0,0,,0,,0,1,0,\n";
    text += "imagestatic>imagestatic,imagestatic_background,0,0,200,70,,200,70,0,1,0,0,,0,0,\n";
    text += "imagestatic>imagestatic,imagestatic_itemimage,5,5,32,32,,32,32,0,1,0,0,,0,0,\n";
    text += LayoutLine("statictext", "statictext_itemname", 45, 5, 100, 18, ",");
    text += LayoutLine("statictext", "statictext_itemunits", 45, 25, 100, 18, ",");
    text += LayoutLine("statictext", "statictext_itemprice", 45, 45, 100, 18, ",");
    testsupport::WriteGameFile(kShowGetItemLayout, text);
}

}  // namespace noticestest
