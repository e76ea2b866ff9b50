/*
 * Builds layout files as text and writes them where the structure window and its pages will look
 * for them. WriteLayout alone knows the line format; the other functions supply a file, an entry
 * name and a list of controls. The order of that list matters, because a control's place in the
 * file decides the id a tab page gives it. A test has to write its layouts before it creates the
 * window or page that reads them.
 */
#pragma once
// Small layouts of the structure window and its pages, written into the current game folder: the
// dialog entry first, then one entry per control in the order given.
#include <string>
#include <utility>
#include <vector>

#include "tests/support/FixtureWriter.h"

namespace strtest {

// (kind, name) of each control.
using Controls = std::vector<std::pair<std::string, std::string>>;

// Positions are stand-bys: the controls start at y 20 and move down by 4, so they overlap, which
// does not matter to tests that address them by name or id. The width does matter, as the frame
// derives its page area from it.
inline void WriteLayout(const char* file, const char* entry, const Controls& controls, int width = 560) {
    const std::string w = std::to_string(width);
    std::string text = std::string("dialog>dialog,") + entry + ",100,100," + w + ",470,," + w + ",470,0,1,0,0,,0,,0,1,1,\n";
    int y = 20;
    for (const auto& [kind, name] : controls) {
        // A combobox has a field list of its own, so its line is written whole and the loop moves
        // on, still advancing y.
        if (kind == "combobox") {
            text += "combobox>combobox," + name + ",10," + std::to_string(y) +
                    ",120,20,NInterface/Common/Common_4X20_00_103.Spr,120,40,1,3,0,0,,0,0,70,5,\n";
            y += 4;
            continue;
        }
        // The remaining kinds share the front part of the line and differ in the closing fields; a
        // kind not named here, such as a button, keeps the single comma.
        std::string tail = ",";
        if (kind == "listbox") tail = "1,1,16,1,";
        else if (kind == "editbox") tail = ",1,1,";
        else if (kind == "listview") tail = "1,1,1,0,0,0,0,4,4,40,40,";
        text += kind + ">" + kind + "," + name + ",10," + std::to_string(y) + ",120,18,,120,18,0,1,0,0,,0,0," + tail + "\n";
        y += 4;
    }
    testsupport::WriteGameFile(file, text);
}

// Built on the first call and kept until the program ends, so the returned reference stays valid.
inline const Controls& FrameControls() {
    static const Controls controls{{"editbox", "editbox_explain"},   {"imagestatic", "imagestatic_portrait"},
                                   {"button", "button_close"},       {"button", "button_minimize"},
                                   {"button", "button_unminimize"}, {"button", "button_chief"}};
    return controls;
}

inline void WriteFrameLayout() {
    WriteLayout("NInterface/Data/NStructureDlg/DLG_NStrBaseDlg.ddf", "dialog_strbase", FrameControls());
}

// A page layout of a few plain controls.
inline void WritePageLayout(const char* file, const char* entry) {
    WriteLayout(file, entry, {{"button", "button_ok"}, {"editbox", "editbox_money"}}, 540);
}

// The four common pages with the controls they map.
inline void WriteCommonPageLayouts() {
    const std::string folder = "NInterface/Data/NStructureDlg/";
    WriteLayout((folder + "DLG_NStrInfoDlg.ddf").c_str(), "dialog_strinfo",
                {{"editbox", "editbox_strdura"}, {"editbox", "editbox_chief"}, {"editbox", "editbox_money"},
                 {"listbox", "listbox_taxlist"}},
                540);
    WriteLayout((folder + "DLG_NStrPayTaxDlg.ddf").c_str(), "dialog_strpaytax",
                {{"editbox", "editbox_money"}, {"button", "button_paytax"}}, 540);
    // The names, odd ones included, have to match what the page asks for: SetControlMap reports a
    // name it cannot find with a message box.
    WriteLayout((folder + "DLG_NStrRepair.ddf").c_str(), "dialog_strrepair",
                {{"editbox", "editbox_strdura"},       {"editbox", "editbox_basemoney"},
                 {"editbox", "editbox_needrepair"},    {"editbox", "editbox_repair"},
                 {"button", "button_repair"},          {"statictext", "statictext_gold_repair"},
                 {"statictext", "statictext_set_repair"}, {"editbox", "editbox_gold_repair"},
                 {"editbox", "editbox_set_repair"},    {"button", "button_set_repair"},
                 {"statictext", "statictext_NONAME1"}, {"statictext", "statictext_NONAME2"},
                 {"statictext", "statictext_NONAME3"}, {"statictext", "statictext_NONAME10"},
                 {"statictext", "statictext_NONAME11"}, {"statictext", "statictext_NONAME12"},
                 {"outline", "outline_NONAME2"},       {"outline", "outline_NONAME3"}},
                540);
    WriteLayout((folder + "DLG_NStrResignChief.ddf").c_str(), "dialog_resignchief", {{"button", "button_resign"}}, 540);
}

}  // namespace strtest
