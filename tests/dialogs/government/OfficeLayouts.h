/*
 * Builds lists of controls for the office dialogs and writes them as layout text files through
 * WriteGameFile. The accessors hand out one shared constant layout each, while the Byungzo and
 * Gongzo writers work on a copy and add controls that only the file gets. WriteGridLayout works
 * out the place of each control from its index and GridLine turns it into one line of text.
 * WriteOfficeLayouts runs the writers and is called from OfficeFixture::SetUp, so the files exist
 * before a test body opens a dialog.
 */
#pragma once
// Small layouts of the defence, finance and works ministries, with the controls their classes
// build, laid out in a grid so that every control lies inside its dialog.
#include <deque>
#include <string>
#include <vector>

#include "tests/dialogs/government/GovernmentLayouts.h"

namespace governmenttest {

// Only the kind and the name of the control reach the line; its number is left out. A button
// "button_tab1" at 10,20 becomes "button>button,button_tab1,10,20,90,20,,90,20,0,1,0,0,,0,0,,".
inline std::string GridLine(const sControl& c, int x, int y) {
    const std::string kind = c.kind;
    const std::string place = std::to_string(x) + "," + std::to_string(y);
    if (kind == "combobox")
        return "combobox>combobox," + std::string(c.name) + "," + place +
               ",90,20,NInterface/Common/Common_4X20_00_103.Spr,90,40,1,3,0,0,,0,0,70,5,\n";
    // The end of the line depends on the kind: radio buttons and checkboxes repeat their name
    // there, and kinds not tested below keep a lone comma. Comboboxes have returned already,
    // because their line has more fields in the middle too.
    std::string tail = ",";
    if (kind == "editbox") tail = ",0,0,";
    else if (kind == "radiobutton") tail = std::string(c.name) + ",1,";
    else if (kind == "checkbox") tail = std::string(c.name) + ",";
    return kind + ">" + kind + "," + c.name + "," + place + ",90,20,,90,20,0,1,0,0,,0,0," + tail + "\n";
}

// Four columns of 90 by 20 controls end at x 400 inside the width of 420. The height of 460 has
// room for 18 rows, the last ending at 20 + 17 * 24 + 20 = 448, so a layout of more than 72
// controls would run out of the dialog.
inline void WriteGridLayout(const sLayout& layout) {
    std::string text = std::string("dialog>dialog,") + layout.entry + ",100,100,420,460,,420,460,0,1,0,0,,0,Title,0,1,1,\n";
    int i = 0;
    for (const sControl& c : layout.controls) {
        // Control 5 falls in column 1 of row 1 and lands at 110,44.
        text += GridLine(c, 10 + (i % 4) * 100, 20 + (i / 4) * 24);
        ++i;
    }
    testsupport::WriteGameFile(layout.file, text);
}

inline const sLayout& ByungzoLayout() {
    // The lambda runs on the first call only; later calls return the same object, so the reference
    // stays valid for the whole test program.
    static const sLayout layout = [] {
        sLayout l{"NInterface/Data/NByungzoDlg/DLG_Byungzo.ddf", "dialog_Byungzo", {}};
        Numbered(l.controls, "statictext", "statictext_NONAME", 2040, 3);
        l.controls.push_back({"editbox", "editbox_NONAME1", 2043});
        Numbered(l.controls, "button", "button_NONAME", 2044, 5);
        Numbered(l.controls, "radiobutton", "radiobutton_NONAME", 2050, 3);
        l.controls.push_back({"outline", "outline_NONAME1", 2053});
        l.controls.push_back({"editbox", "editbox_NONAME2", 2055});
        l.controls.push_back({"editbox", "editbox_NONAME3", 2056});
        Numbered(l.controls, "combobox", "combobox_NONAME", 2060, 4);
        l.controls.push_back({"outline", "outline_WAR", 2064});
        return l;
    }();
    return layout;
}

inline const sLayout& IzoBaseLayout() {
    static const sLayout layout = [] {
        sLayout l{"NInterface/Data/NIzoDlg/DLG_Izo_Base.ddf", "dialog_Izo_Base", {{"outline", "outline_NONAME1", 2075}}};
        Numbered(l.controls, "statictext", "statictext_NONAME", 2065, 3);
        Numbered(l.controls, "button", "button_NONAME", 2068, 4);
        l.controls.push_back({"button", "button_NONAME20", 2072});
        l.controls.push_back({"editbox", "editbox_NONAME1", 2074});
        Numbered(l.controls, "button", "button_tab", 2076, 3);
        return l;
    }();
    return layout;
}

inline const sLayout& GongzoLayout() {
    static const sLayout layout = [] {
        sLayout l{"NInterface/Data/NGongzoDlg/DLG_Gongzo.ddf", "dialog_Gongzo", {}};
        Numbered(l.controls, "statictext", "statictext_NONAME", 2098, 33);
        Numbered(l.controls, "button", "button_NONAME", 2131, 19);
        Numbered(l.controls, "editbox", "editbox_NONAME", 2150, 8);
        l.controls.push_back({"button", "button_makeweapon", 2159});
        l.controls.push_back({"button", "button_makearmor", 2160});
        return l;
    }();
    return layout;
}

inline void WriteByungzoLayout() {
    // A copy, so the labels added below go into the file but not into the layout that
    // ByungzoLayout() returns.
    sLayout l = ByungzoLayout();
    for (int n = 4; n <= 14; ++n) {
        // The strings must outlive this call, as c_str() only points into them. A deque does not
        // move its elements on push_back, while a growing vector could and would leave the earlier
        // pointers dangling. Each call adds eleven more names.
        static std::deque<std::string> names;
        names.push_back("statictext_NONAME" + std::to_string(n));
        l.controls.push_back({"statictext", names.back().c_str(), 2054});
    }
    WriteGridLayout(l);
}

inline void WriteIzoLayouts() {
    WriteGridLayout(IzoBaseLayout());
    std::vector<sControl> c;
    Numbered(c, "statictext", "statictext_NONAME", 2079, 11);
    c.insert(c.end(), {{"editbox", "editbox_NONAME1", 2090}, {"editbox", "editbox_NONAME2", 2091},
                       {"button", "button_NONAME1", 2092}, {"button", "button_NONAME2", 2093},
                       {"outline", "outline_NONAME1", 2094}, {"button", "button_NONAME3", 2096},
                       {"button", "button_NONAME4", 2097}, {"editbox", "editbox_TinTin", 2095}});
    WriteGridLayout({"NInterface/Data/NIzoDlg/DLG_Izo_PriceValue.ddf", "dialog_Izo_PriceValue", c});
    // The vector is reused for the next page; without the clear, that page would also get the
    // controls of the one before.
    c.clear();
    Numbered(c, "statictext", "statictext_NONAME", 528, 7);
    Numbered(c, "outline", "outline_NONAME", 535, 3);
    c.insert(c.end(), {{"checkbox", "checkbox_settax", 538}, {"editbox", "editbox_taxrange", 539},
                       {"editbox", "editbox_taxrate", 540}, {"button", "button_taxrangeup", 541},
                       {"button", "button_taxrangedown", 542}, {"button", "button_taxrateup", 543},
                       {"button", "button_taxratedown", 544}});
    WriteGridLayout({"NInterface/Data/NIzoDlg/DLG_Izo_WorldTradeTax.ddf", "dialog_izo_worldtradetax", c});
    c.clear();
    Numbered(c, "statictext", "statictext_NONAME", 545, 3);
    c.insert(c.end(), {{"editbox", "editbox_downrate", 548}, {"button", "button_downrateup", 549},
                       {"button", "button_downratedown", 550}});
    WriteGridLayout({"NInterface/Data/NIzoDlg/DLG_Izo_MarketPrice.ddf", "dialog_izo_marketprice", c});
}

inline void WriteGongzoLayout() {
    sLayout l = GongzoLayout();
    Numbered(l.controls, "outline", "outline_NONAME", 2158, 4);
    WriteGridLayout(l);
}

inline void WriteOfficeLayouts() {
    WriteByungzoLayout();
    WriteIzoLayouts();
    WriteGongzoLayout();
}

}  // namespace governmenttest
