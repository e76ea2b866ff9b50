/*
 * Writes small dialog layouts from control lists that the tests also read, so the names in a file
 * and the names a test expects cannot drift apart. Each Write function joins one DialogLine with
 * the ControlLines of its list and stores the text under the path constant of that dialog. The
 * game folder has to be chosen before they run, and a layout has to be written before its dialog
 * is created.
 */
#pragma once
// Small layouts of the letter window and the three question dialogs, written into the current game
// folder, with the named controls each gives.
#include <string>
#include <vector>

#include "tests/dialogs/entry/EntryLayouts.h"
#include "tests/support/FixtureWriter.h"

namespace letterstest {

inline constexpr const char* kLetterLayout = "NInterface/Data/DLG_NLetter.ddf";
inline constexpr const char* kNoticeAdminLayout = "NInterface/Data/DLG_NNoticeAdmin.ddf";
inline constexpr const char* kRecommendLayout = "NInterface/Data/NRecommendPersonDlg/DLG_RecommendPerson.ddf";
inline constexpr const char* kAutoHuntingLayout = "NInterface/Data/NAutoHunting/DLG_NAutoHunting.ddf";

// The size goes into the line twice, so width and height need changing in one place only: 300 and
// 200 give "300,200" in both spots.
inline std::string DialogLine(const std::string& name, int w, int h) {
    const std::string size = std::to_string(w) + "," + std::to_string(h);
    return "dialog>dialog," + name + ",100,100," + size + ",," + size + ",0,1,0,0,,0,Title,0,1,1,\n";
}

// The id of an entry is not written to the layout, which gets only kind and name; it is the number
// a test expects for that name. The list is a function static, so the returned reference and
// pointers into its strings stay valid until the program ends.
inline const std::vector<entrytest::sControlName>& LetterControls() {
    static const std::vector<entrytest::sControlName> controls = {
        {"statictext", "statictext_NLetter", 1181},  {"button", "button_NLetter1", 1182},
        {"button", "button_NLetter2", 1183},         {"button", "button_minimize", 1185},
        {"button", "button_pimageminimized", 1186},
    };
    return controls;
}
inline const std::vector<entrytest::sControlName>& NoticeAdminControls() {
    static const std::vector<entrytest::sControlName> controls = {
        {"imagestatic", "imagestatic_notice", 1194}, {"editbox", "editbox_explain", 1195}};
    return controls;
}
inline const std::vector<entrytest::sControlName>& RecommendControls() {
    static const std::vector<entrytest::sControlName> controls = {
        {"editbox", "editbox_NONAME1", 1196},       {"button", "button_NONAME1", 1197},
        {"button", "button_NONAME2", 1198},         {"button", "button_NONAME3", 1199},
        {"statictext", "statictext_NONAME1", 1200}, {"statictext", "statictext_NONAME2", 1201},
        {"statictext", "statictext_NONAME3", 1202},
    };
    return controls;
}
inline const std::vector<entrytest::sControlName>& AutoHuntingControls() {
    static const std::vector<entrytest::sControlName> controls = {
        {"statictext", "statictext_AutoHunting1", 1211}, {"editbox", "editbox_AutoHunting2", 1212},
        {"statictext", "statictext_AutoHunting3", 1213}, {"statictext", "statictext_AutoHunting4", 1214},
        {"editbox", "editbox_AutoHunting", 1215},        {"button", "button_AutoHunting", 1216},
    };
    return controls;
}

// Stacks the controls in list order, 18 high at steps of 20, so they do not overlap: the first
// starts at 25, the second at 45. The longest list here has seven, the last from 145 to 163, still
// inside its dialog's height of 180.
inline std::string ControlLines(const std::vector<entrytest::sControlName>& controls) {
    std::string text;
    int y = 25;
    for (const auto& c : controls) {
        // The end of a line differs by kind; image and static text controls both take the plain
        // comma.
        const std::string tail = c.kind == "editbox" ? ",1,1," : c.kind == "button" ? "Button," : ",";
        text += entrytest::ControlLine(c.kind, c.name, 10, y, 80, 18, tail);
        y += 20;
    }
    return text;
}

// Takes no arguments and returns nothing, like the three writers below, so its address fits the
// write pointer of a dialog table row.
inline void WriteLetterLayout() {
    testsupport::WriteGameFile(kLetterLayout, DialogLine("dialog_NLetter", 320, 160) + ControlLines(LetterControls()));
}
inline void WriteNoticeAdminLayout() {
    testsupport::WriteGameFile(kNoticeAdminLayout,
                               DialogLine("dialog_NOTICE_ADMIN", 300, 200) + ControlLines(NoticeAdminControls()));
}
inline void WriteRecommendLayout() {
    testsupport::WriteGameFile(kRecommendLayout,
                               DialogLine("dialog_RecommendPerson", 260, 180) + ControlLines(RecommendControls()));
}
inline void WriteAutoHuntingLayout() {
    testsupport::WriteGameFile(kAutoHuntingLayout,
                               DialogLine("dialog_AutoHunting", 300, 200) + ControlLines(AutoHuntingControls()));
}
inline void WriteLayouts() {
    WriteLetterLayout();
    WriteNoticeAdminLayout();
    WriteRecommendLayout();
    WriteAutoHuntingLayout();
}

}  // namespace letterstest
