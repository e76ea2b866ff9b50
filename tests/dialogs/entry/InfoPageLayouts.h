/*
 * Makes the layout files of two information pages out of lists of control kind, name and id.
 * InfoPageLayout gives each list a child dialog entry and places the controls on a two-column
 * grid, and each Write function joins a list with its entry name and path. The lists carry the ids
 * and names, while positions follow from the order in a list. A layout must be written before a
 * book builds the page from it.
 */
#pragma once
// The layouts of the monster and residents pages, written into the current game folder from the
// controls the pages name.
#include <string>
#include <vector>

#include "tests/dialogs/entry/EntryLayouts.h"

namespace entrytest {

inline constexpr const char* kMonsterInfoLayout = "NInterface/Data/DLG_NMonsterInfo.ddf";

// The ids are not continuous: 296, 302 and 303 are left out, so an id cannot be worked out from a
// control's place in the list.
inline const std::vector<sControlName>& MonsterInfoControls() {
    static const std::vector<sControlName> controls = {
        {"statictext", "statictext_monster_select", 290}, {"combobox", "combobox_monster_select", 291},
        {"radiobutton", "radiobutton_namesort", 292},     {"radiobutton", "radiobutton_levelsort", 293},
        {"button", "button_search_detail", 294},          {"imagestatic", "imagestatic_monster_portrait", 295},
        {"editbox", "editbox_monster_info", 297},         {"statictext", "statictext_monster_item", 298},
        {"listbox", "listbox_monster_item", 299},         {"statictext", "statictext_regen_pos", 300},
        {"listbox", "listbox_regen_pos", 301},            {"listbox", "listbox_automake", 304},
        {"editbox", "editbox_name", 305},                 {"button", "button_accept", 306},
        {"statictext", "statictext_Back", 307}};
    return controls;
}

// The controls of a page, one line each, under a child dialog entry; the radio buttons in group 1.
inline std::string InfoPageLayout(const std::string& entry, const std::vector<sControlName>& controls) {
    std::string text = "dialog>dialog," + entry + ",0,44,400,440,,400,440,0,1,0,0,,0,,0,0,0,\n";
    int i = 0;
    for (const auto& [kind, name, id] : controls) {
        // The place depends on the index and not on the id. The fifteenth monster control, i = 14,
        // lands at x = 10 and y = 10 + 7 * 22 = 164.
        const int x = 10 + (i % 2) * 190, y = 10 + (i / 2) * 22;
        // Used as it is by buttons and static texts; a radio button adds its group, as in
        // "radiobutton_namesort,1,", so the two sort buttons share group 1.
        std::string tail = name + ",";
        if (kind == "combobox") tail = "60,";
        else if (kind == "editbox") tail = name == "editbox_name" ? ",0,0," : ",1,1,";
        else if (kind == "listbox") tail = "0,0,14,0,";
        else if (kind == "imagestatic") tail = ",";
        else if (kind == "radiobutton") tail = name + ",1,";
        text += ControlLine(kind, name, x, y, 180, 20, tail);
        ++i;
    }
    return text;
}

inline void WriteMonsterInfoLayout() {
    testsupport::WriteGameFile(kMonsterInfoLayout, InfoPageLayout("dialog_nmonsterinfo", MonsterInfoControls()));
}

inline constexpr const char* kResidentsInfoLayout = "NInterface/Data/NResidentsInfoDlg/DLG_NResidentsInfo.ddf";

// Here 165 is the id left out. The last four entries are the name search, as in the monster list,
// under ids of this page.
inline const std::vector<sControlName>& ResidentsInfoControls() {
    static const std::vector<sControlName> controls = {
        {"statictext", "statictext_NONAME1", 163}, {"statictext", "statictext_NONAME2", 164},
        {"combobox", "combobox_NONAME1", 166},     {"listbox", "listbox_NONAME1", 167},
        {"button", "button_NONAME1", 168},         {"editbox", "editbox_NONAME1", 169},
        {"imagestatic", "imagestatic_Portrait", 170}, {"editbox", "editbox_name", 171},
        {"listbox", "listbox_automake", 172},      {"button", "button_accept", 173},
        {"statictext", "statictext_Back", 174}};
    return controls;
}

inline void WriteResidentsInfoLayout() {
    testsupport::WriteGameFile(kResidentsInfoLayout, InfoPageLayout("dialog_NResidentsInfo", ResidentsInfoControls()));
}

}  // namespace entrytest
