/*
 * Builds dialog layouts as text from lists of control kind, name and id, and writes them to the
 * path the dialog code loads. PageLayout turns a list into one child dialog entry followed by one
 * line per control, and the two Write functions pair a list with its entry name and file. A layout
 * has to be written before a page is created from it, because the page finds its controls by the
 * ids given here.
 */
#pragma once
// The item page's layout (with the name-search controls) and a small page layout for the book's
// shared behaviour, written into the current game folder.
#include <string>
#include <vector>

#include "tests/dialogs/entry/EntryLayouts.h"

namespace entrytest {

inline constexpr const char* kItemInfoLayout = "NInterface/Data/DLG_NItemInfo.ddf";
inline constexpr const char* kStubPageLayout = "NInterface/Data/DLG_NStubPage.ddf";

// Built once on the first call and shared afterwards. The ids run from 115 to 136 without a gap,
// so a control added to one of the loops shifts the ids behind it unless their bases are changed
// too.
inline const std::vector<sControlName>& ItemInfoControls() {
    static const std::vector<sControlName> controls = [] {
        std::vector<sControlName> c = {{"combobox", "combobox_TYPE", 115}, {"combobox", "combobox_NAME", 116}};
        for (int i = 0; i < 7; ++i)
            c.push_back({"statictext", "statictext_NONAME" + std::to_string(i + 1), static_cast<SI16>(117 + i)});
        for (int i = 0; i < 3; ++i)
            c.push_back({"editbox", "editbox_NONAME" + std::to_string(i + 1), static_cast<SI16>(124 + i)});
        for (int i = 0; i < 3; ++i)
            c.push_back({"listbox", "listbox_NONAME" + std::to_string(i + 1), static_cast<SI16>(127 + i)});
        c.push_back({"imagestatic", "imagestatic_NONAME1", 130});
        c.push_back({"button", "button_NONAME1", 131});
        c.push_back({"button", "button_NONAME2", 132});
        c.push_back({"listbox", "listbox_automake", 133});
        c.push_back({"editbox", "editbox_name", 134});
        c.push_back({"button", "button_accept", 135});
        c.push_back({"statictext", "statictext_Back", 136});
        return c;
    }();
    return controls;
}

// The controls of a page, one line each, under a child dialog entry.
inline std::string PageLayout(const std::string& entry, const std::vector<sControlName>& controls) {
    std::string text = "dialog>dialog," + entry + ",0,44,400,440,,400,440,0,1,0,0,,0,,0,0,0,\n";
    int i = 0;
    for (const auto& [kind, name, id] : controls) {
        // Two columns, filled row by row: control 3 lands at x = 10 + 190 = 200 and y = 10 + 22 =
        // 32.
        const int x = 10 + (i % 2) * 190, y = 10 + (i / 2) * 22;
        // Buttons and static texts end in their name; the four kinds below replace that ending
        // with fields of their own.
        std::string tail = name + ",";
        if (kind == "combobox") tail = "60,";
        else if (kind == "editbox") tail = name == "editbox_name" ? ",0,0," : ",1,1,";
        else if (kind == "listbox") tail = "0,0,14,0,";
        else if (kind == "imagestatic") tail = ",";
        text += ControlLine(kind, name, x, y, 180, 20, tail);
        ++i;
    }
    return text;
}

inline void WriteItemInfoLayout() {
    testsupport::WriteGameFile(kItemInfoLayout, PageLayout("dialog_ITEMINFO", ItemInfoControls()));
}

// The ids 10 to 13 are repeated by hand in StubPage::Create in the order list, edit box, button,
// text, so both places must change together.
inline const std::vector<sControlName>& StubPageControls() {
    static const std::vector<sControlName> controls = {{"listbox", "listbox_automake", 10},
                                                       {"editbox", "editbox_name", 11},
                                                       {"button", "button_accept", 12},
                                                       {"statictext", "statictext_Back", 13}};
    return controls;
}

inline void WriteStubPageLayout() {
    testsupport::WriteGameFile(kStubPageLayout, PageLayout("dialog_STUB", StubPageControls()));
}

}  // namespace entrytest
