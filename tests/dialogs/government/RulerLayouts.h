/*
 * Supplies the layouts for the ruler's dialogs and the justice ministry, plus Rows for reading
 * back what a list box shows. Layouts go to disk either through WriteGridLayout, which places the
 * controls itself, or through WriteMinistryLayout. Accessors such as VardunLayout return a
 * constant object built on first use, and the matching writer puts it into a file.
 * WriteRulerLayouts covers the ruler's dialogs only, so a fixture that opens the justice ministry
 * has to call WriteHyungzoLayouts as well.
 */
#pragma once
// Small layouts of the ruler's office, its policy and siege dialogs, the war-join window and the
// justice ministry with its pages, with the controls their classes build.
#include <string>
#include <vector>

#include "tests/dialogs/government/GovernmentLayouts.h"
#include "interface/CListBox.h"
#include "tests/dialogs/government/OfficeLayouts.h"

namespace governmenttest {

// A list box's texts of one column, row by row.
inline std::vector<std::string> Rows(CControllerObj* control, SI16 column = 0) {
    // The texts are copied into strings, so the result stays usable after the list changes or its
    // dialog is deleted.
    std::vector<std::string> out;
    // The cast gives null for a null control as well as for one of another class, and the loop
    // then does not run. An empty result can therefore mean no rows or no list box.
    auto* list = dynamic_cast<CListBox*>(control);
    for (SI16 r = 0; list && r < list->GetRowCount(); ++r) out.emplace_back(list->GetText(r, column));
    return out;
}

inline const sLayout& SiegeLayout() {
    // Built on the first call and shared from then on, so callers may keep the reference.
    static const sLayout layout{"NInterface/Data/NVardunDlg/DLG_VardunSiege.ddf", "dialog_vardunSiege",
                                {{"button", "button_villagerank", 313}, {"button", "button_siegelist", 314}}};
    return layout;
}

// The siege dialog comes with its two windows here, since its buttons name a village rank and a
// siege list. Only the first layout has an accessor; the other two exist just as files.
inline void WriteSiegeLayouts() {
    WriteMinistryLayout(SiegeLayout());
    WriteMinistryLayout({"NInterface/Data/NVardunDlg/DLG_VardunSiegeRank.ddf", "dialog_vardunsiegerank",
                         {{"listbox", "listbox_villagerank", 315}, {"button", "button_siege", 316}}});
    WriteMinistryLayout({"NInterface/Data/NVardunDlg/DLG_VardunSiegeList.ddf", "dialog_vardunsiegelist",
                         {{"listbox", "listbox_siegelist", 317}, {"statictext", "statictext_NONAME1", 318}}});
}

inline const sLayout& VardunLayout() {
    static const sLayout layout = [] {
        sLayout l{"NInterface/Data/NVardunDlg/DLG_Vardun.ddf", "dialog_Vardun", {}};
        Numbered(l.controls, "statictext", "statictext_NONAME", 2161, 4);
        Numbered(l.controls, "editbox", "editbox_NONAME", 2165, 2);
        Numbered(l.controls, "button", "button_NONAME", 2167, 6);
        // The six checkboxes take consecutive numbers, 2173 to 2178, in the order listed. The two
        // controls after them hold the minister's name and the button that goes with it.
        l.controls.insert(l.controls.end(), {{"checkbox", "checkbox_IZO", 2173},
                                             {"checkbox", "checkbox_BYUNGZO", 2174},
                                             {"checkbox", "checkbox_HOZO", 2175},
                                             {"checkbox", "checkbox_HYUNGZO", 2176},
                                             {"checkbox", "checkbox_YEZO", 2177},
                                             {"checkbox", "checkbox_GONGZO", 2178},
                                             {"editbox", "editbox_SETMINISTER", 2179},
                                             {"button", "button_SETMINISTER", 2180},
                                             {"button", "button_LEAVEMINISTER", 2181}});
        return l;
    }();
    return layout;
}

inline const sLayout& VardunPolicyLayout() {
    static const sLayout layout = [] {
        sLayout l{"NInterface/Data/NVardunDlg/DLG_VardunPolicy.ddf", "dialog_VardunPolicy", {}};
        // The names start at 4, so they are spelled out. They are string literals and stay valid
        // however long the layout keeps pointing to them.
        static const char* const kStatics[] = {"statictext_NONAME4", "statictext_NONAME5", "statictext_NONAME6",
                                               "statictext_NONAME7", "statictext_NONAME8", "statictext_NONAME9",
                                               "statictext_NONAME10", "statictext_NONAME11"};
        // Pairs each name with its number: n = 0 gives statictext_NONAME4 with 293, n = 7 gives
        // statictext_NONAME11 with 300. The cast is needed because 293 + n is an int, and a braced
        // list does not allow it to narrow to SI16.
        for (int n = 0; n < 8; ++n) l.controls.push_back({"statictext", kStatics[n], static_cast<SI16>(293 + n)});
        // The numbers do not follow the names here: button_NONAME4 has 304 and button_NONAME3 has
        // 305.
        l.controls.insert(l.controls.end(), {{"button", "button_NONAME2", 303},
                                             {"button", "button_NONAME4", 304},
                                             {"button", "button_NONAME3", 305},
                                             {"combobox", "combobox_NONAME2", 307},
                                             {"combobox", "combobox_NONAME3", 308},
                                             {"combobox", "combobox_NONAME4", 309},
                                             {"outline", "outline_NONAME2", 311},
                                             {"outline", "outline_NONAME3", 312}});
        return l;
    }();
    return layout;
}

// The grid is used for these two because GridLine knows the special line endings of checkboxes and
// the longer line of a combobox.
inline void WriteVardunLayout() { WriteGridLayout(VardunLayout()); }
inline void WriteVardunPolicyLayout() { WriteGridLayout(VardunPolicyLayout()); }

inline const sLayout& WarJoinLayout() {
    static const sLayout layout{"NInterface/Data/NWarJoinDlg/DLG_WarJoin.ddf", "dialog_WarJoin",
                                {{"button", "button_NONAME1", 4281},
                                 {"button", "button_NONAME2", 4282},
                                 {"statictext", "statictext_NONAME1", 4283}}};
    return layout;
}
inline void WriteWarJoinLayout() { WriteMinistryLayout(WarJoinLayout()); }

// Holds only the frame of the justice ministry: its buttons, a text and an edit box. The pages are
// separate files, built in WriteHyungzoLayouts.
inline const sLayout& HyungzoBaseLayout() {
    static const sLayout layout = [] {
        sLayout l{"NInterface/Data/NHyungzoDlg/DLG_Hyungzo_Base.ddf", "dialog_Hyungzo_Base",
                  {{"statictext", "statictext_NONAME1", 2211}}};
        Numbered(l.controls, "button", "button_NONAME", 2212, 8);
        l.controls.insert(l.controls.end(), {{"button", "button_NONAME19", 2220}, {"editbox", "editbox_NONAME1", 2221}});
        return l;
    }();
    return layout;
}

// The office and its pages and window.
inline void WriteHyungzoLayouts() {
    // The base comes from its accessor, so the file and the object that tests can read have the
    // same controls.
    WriteMinistryLayout(HyungzoBaseLayout());
    // One vector serves the main, user and police pages in turn. It has to be cleared before each
    // new page, and after the file is written nothing depends on its old content.
    std::vector<sControl> c;
    Numbered(c, "statictext", "statictext_NONAME", 2222, 9);
    Numbered(c, "editbox", "editbox_NONAME", 2223, 3);
    Numbered(c, "button", "button_NONAME", 2226, 2);
    Numbered(c, "radiobutton", "radiobutton_NONAME", 2228, 5);
    c.push_back({"outline", "outline_NONAME1", 2233});
    WriteGridLayout({"NInterface/Data/NHyungzoDlg/DLG_Hyungzo_Main.ddf", "dialog_Hyungzo_Main", c});
    WriteMinistryLayout({"NInterface/Data/NHyungzoDlg/DLG_Hyungzo_Announcement.ddf", "dialog_Hyungzo_Announcement",
                         {{"statictext", "statictext_NONAME1", 2243}, {"listbox", "listbox_NONAME1", 2245}}});
    // Still holds the controls of the main page, as the announcement page between them used its
    // own list.
    c.clear();
    Numbered(c, "statictext", "statictext_NONAME", 2234, 9);
    Numbered(c, "editbox", "editbox_NONAME", 2235, 4);
    Numbered(c, "button", "button_NONAME", 2239, 3);
    c.push_back({"outline", "outline_NONAME1", 2242});
    WriteGridLayout({"NInterface/Data/NHyungzoDlg/DLG_Hyungzo_User.ddf", "dialog_Hyungzo_User", c});
    c.clear();
    Numbered(c, "editbox", "editbox_NONAME", 2247, 3);
    c.push_back({"listbox", "listbox_NONAME1", 2250});
    Numbered(c, "button", "button_NONAME", 2251, 4);
    Numbered(c, "statictext", "statictext_NONAME", 2255, 5);
    c.push_back({"outline", "outline_NONAME1", 2246});
    WriteMinistryLayout({"NInterface/Data/NHyungzoDlg/DLG_Hyungzo_Police.ddf", "dialog_Hyungzo_Police", c});
    WriteMinistryLayout({"NInterface/Data/NHyungzoDlg/DLG_Hyungzo_CriminalList.ddf", "dialog_CriminalList",
                         {{"listbox", "listbox_NONAME1", 2260},
                          {"button", "button_NONAME1", 2261},
                          {"button", "button_NONAME2", 2262}}});
}

// Every layout of the ruler's dialogs.
inline void WriteRulerLayouts() {
    // The order of these calls does not matter, as each one writes files of its own.
    WriteVardunLayout();
    WriteVardunPolicyLayout();
    WriteSiegeLayouts();
    WriteWarJoinLayout();
}

}  // namespace governmenttest
