/*
 * Builds layout files as comma-separated text and writes them where the game screen's panels look
 * for theirs. Three helpers each make one line, and each Write function joins a dialog line with
 * the lines of its controls and stores the result. The panel sizes are part of what PanelsTest
 * expects, so changing one moves the snap positions and draw positions checked there.
 */
#pragma once
// Small layouts of the game screen's four panels, written into the current game folder.
#include <string>

#include "tests/dialogs/menus/notices/NoticesLayouts.h"
#include "tests/support/FixtureWriter.h"

namespace panelstest {

inline constexpr const char* kDateMoneyLayout = "NInterface/Data/NPannelDlg/DLG_Pannel_DateMoney.ddf";
inline constexpr const char* kCharStatusLayout = "NInterface/Data/NPannelDlg/DLG_Pannel_CharStatus.ddf";
inline constexpr const char* kSummonLayout = "NInterface/Data/NPannelDlg/DLG_Pannel_Summon.ddf";
inline constexpr const char* kOrganLayout = "NInterface/Data/NPannelDlg/DLG_Pannel_Organ.ddf";

// The size goes in twice, with an empty field between: the summon panel's line starts
// "dialog>dialog,dialog_summon,0,0,132,76,,132,76".
inline std::string DialogLine(const std::string& name, int x, int y, int w, int h) {
    const std::string size = std::to_string(w) + "," + std::to_string(h);
    return "dialog>dialog," + name + "," + std::to_string(x) + "," + std::to_string(y) + "," + size + ",," + size +
           ",0,1,0,0,,0,,0,1,0,\n";
}
inline std::string TextLine(const std::string& name, int x, int y, int w, int h) {
    return noticestest::LayoutLine("statictext", name, x, y, w, h, ",");
}
// Same start as a dialog line, size twice included, but with a shorter tail of fields.
inline std::string ImageLine(const std::string& name, int x, int y, int w, int h) {
    const std::string size = std::to_string(w) + "," + std::to_string(h);
    return "imagestatic>imagestatic," + name + "," + std::to_string(x) + "," + std::to_string(y) + "," + size + ",," +
           size + ",0,1,0,0,,0,0,\n";
}

inline void WriteDateMoneyLayout() {
    std::string t = DialogLine("dialog_datemoney", 0, 0, 200, 22);
    t += TextLine("statictext_date", 2, 2, 100, 16);
    t += TextLine("statictext_money", 100, 2, 100, 16);
    testsupport::WriteGameFile(kDateMoneyLayout, t);
}

// The height of 80 counts in the organ panel's snap test: with y 100 the next free row is 181.
inline void WriteCharStatusLayout() {
    std::string t = DialogLine("dialog_charstatus", 0, 0, 260, 80);
    t += TextLine("statictext_tooltip", 0, 66, 260, 14);
    t += TextLine("statictext_hungry", 190, 4, 30, 12);
    t += TextLine("statictext_health", 225, 4, 30, 12);
    t += TextLine("statictext_level", 40, 20, 50, 14);
    t += TextLine("statictext_charname", 40, 4, 80, 14);
    t += TextLine("statictext_hp", 96, 38, 144, 12);
    t += TextLine("statictext_mp", 96, 50, 144, 12);
    t += TextLine("statictext_exp", 96, 62, 144, 12);
    t += ImageLine("imagestatic_face", 2, 2, 36, 36);
    testsupport::WriteGameFile(kCharStatusLayout, t);
}

// The width of 132 gives the other snap edge: with x 50 the next free column is 183.
inline void WriteSummonLayout() {
    std::string t = DialogLine("dialog_summon", 0, 0, 132, 76);
    t += ImageLine("imagestatic_summon", 2, 2, 128, 36);
    t += ImageLine("imagestatic_status", 2, 40, 128, 34);
    testsupport::WriteGameFile(kSummonLayout, t);
}

inline void WriteOrganLayout() {
    std::string t = DialogLine("dialog_organ", 0, 0, 120, 76);
    // Rows are 18 apart and start at y 2, so row 4 is at 56 and ends at 72, inside the height of
    // 76.
    for (int n = 1; n <= 4; ++n) t += TextLine("statictext_org" + std::to_string(n), 50, 18 * n - 16, 30, 16);
    for (int n = 1; n <= 4; ++n) t += TextLine("statictext_maxorg" + std::to_string(n), 82, 18 * n - 16, 30, 16);
    for (int n = 1; n <= 4; ++n) t += TextLine("statictext_name_org" + std::to_string(n), 2, 18 * n - 16, 46, 16);
    testsupport::WriteGameFile(kOrganLayout, t);
}

}  // namespace panelstest
