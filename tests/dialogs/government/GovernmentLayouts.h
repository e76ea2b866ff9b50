/*
 * Describes dialogs as lists of kind, name and id and writes them as the text files that the
 * client loads. Numbered fills runs of like controls, the two base layouts are kept as shared
 * objects, and WriteMinistryLayout turns a layout into its file. Names and ids have to agree with
 * those the dialog classes look up. The base layouts are also read by the dialog table, so one
 * list serves both the file and the expected controls.
 */
#pragma once
// Small layouts of the ministry offices and their pages, with the controls their classes build,
// written into the current game folder.
#include <deque>
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "tests/dialogs/trade/npc/NPCTradeLayouts.h"
#include "tests/support/FixtureWriter.h"

namespace governmenttest {

using npctradetest::sControl;
using npctradetest::sLayout;

// Writes one dialog line and then one line for each control, 10 lower each time: the first at y
// 20, the third at y 40. A combobox gets its line here; the other kinds share the trade layouts'
// ControlLine.
inline void WriteMinistryLayout(const sLayout& layout) {
    std::string text = std::string("dialog>dialog,") + layout.entry + ",100,100,420,460,,420,460,0,1,0,0,,0,Title,0,1,1,\n";
    int y = 20;
    for (const sControl& c : layout.controls) {
        if (std::string(c.kind) == "combobox")
            text += std::string("combobox>combobox,") + c.name + ",10," + std::to_string(y) +
                    ",120,20,NInterface/Common/Common_4X20_00_103.Spr,120,40,1,3,0,0,,0,0,70,5,\n";
        else
            text += npctradetest::ControlLine(c, y);
        y += 10;
    }
    testsupport::WriteGameFile(layout.file, text);
}

// Controls of one kind named stem1..stemN with ids from the first.
inline void Numbered(std::vector<sControl>& out, const char* kind, const char* stem, SI16 first, int count) {
    // Growing a deque at its end leaves its elements in place. In a vector a short string would
    // move together with its characters, and the pointers from c_str() would dangle. The list is
    // static because the layouts outlive this call.
    static std::deque<std::string> names;  // the controls keep pointers to their names: never moved
    for (int i = 0; i < count; ++i) {
        names.push_back(std::string(stem) + std::to_string(i + 1));
        // With stem "button_NONAME", first 1340 and count 12 this gives button_NONAME1 as 1340 up
        // to button_NONAME12 as 1351.
        out.push_back({kind, names.back().c_str(), static_cast<SI16>(first + i)});
    }
}

// Built on the first call and then shared, so the reference stays valid for the rest of the run.
// The twelve buttons take ids 1340 to 1351, right after the heading and the greeting box.
inline const sLayout& HozoBaseLayout() {
    static const sLayout layout = [] {
        sLayout l{"NInterface/Data/NHozoDlg/DLG_Hozo_Base.ddf", "dialog_Hozo_Base",
                  {{"statictext", "statictext_NONAME1", 1338}, {"editbox", "editbox_NONAME1", 1339}}};
        Numbered(l.controls, "button", "button_NONAME", 1340, 12);
        return l;
    }();
    return layout;
}

// The seven buttons take 2183 to 2189, which is why the edit box with id 2190 is added after them.
inline const sLayout& YezoBaseLayout() {
    static const sLayout layout = [] {
        sLayout l{"NInterface/Data/NYezoDlg/DLG_Yezo_Base.ddf", "dialog_Yezo_Base",
                  {{"statictext", "statictext_NONAME1", 2182}}};
        Numbered(l.controls, "button", "button_NONAME", 2183, 7);
        l.controls.push_back({"editbox", "editbox_NONAME1", 2190});
        return l;
    }();
    return layout;
}

// Takes no arguments so that its address fits the plain function pointer of a dialog table row.
inline void WriteHozoBaseLayout() { WriteMinistryLayout(HozoBaseLayout()); }
inline void WriteYezoBaseLayout() { WriteMinistryLayout(YezoBaseLayout()); }

// Every page and window of both offices.
inline void WriteMinistryLayouts() {
    WriteHozoBaseLayout();
    WriteYezoBaseLayout();
    // Takes the controls by value: a caller's list is copied, so c can be cleared and used for the
    // next page.
    auto page = [](const char* file, const char* entry, std::vector<sControl> controls) {
        WriteMinistryLayout(sLayout{file, entry, std::move(controls)});
    };
    std::vector<sControl> c;
    Numbered(c, "statictext", "statictext_NONAME", 1353, 10);
    // Joins ids 1353 to 1362 from Numbered with the boxes at 1363 and 1364 and the outline at
    // 1352.
    c.insert(c.end(), {{"editbox", "editbox_NONAME1", 1363}, {"editbox", "editbox_NONAME2", 1364},
                       {"outline", "outline_NONAME1", 1352}});
    page("NInterface/Data/NHozoDlg/DLG_Hozo_Resident.ddf", "dialog_Hozo_Resident", c);
    // Without this the resident page's controls would be written into the prize page as well.
    c.clear();
    Numbered(c, "statictext", "statictext_NONAME", 2001, 4);
    // The ids from 2017 on do not follow their names in order, so these controls are listed one by
    // one instead of through Numbered.
    c.insert(c.end(), {{"editbox", "editbox_NONAME1", 2005}, {"outline", "outline_NONAME1", 2000},
                       {"statictext", "statictext_ankarandividend", 2017}, {"statictext", "statictext_NONAME12", 2019},
                       {"statictext", "statictext_NONAME13", 2020}, {"editbox", "editbox_ankarandividend", 2018}});
    page("NInterface/Data/NHozoDlg/DLG_Hozo_Prize.ddf", "dialog_Hozo_Prize", c);
    c.clear();
    Numbered(c, "statictext", "statictext_NONAME", 2022, 6);
    c.push_back({"outline", "outline_NONAME1", 2021});
    page("NInterface/Data/NHozoDlg/DLG_Hozo_NewCharRate.ddf", "dialog_Hozo_NewCharRate", c);
    page("NInterface/Data/NHozoDlg/DLG_Hozo_Angel.ddf", "dialog_Hozo_Angel",
         {{"statictext", "statictext_NONAME1", 2028}, {"button", "button_NONAME1", 2029},
          {"button", "button_NONAME2", 2030}, {"outline", "outline_NONAME1", 2031}});
    page("NInterface/Data/NHozoDlg/DLG_Hozo_AngelApplyer.ddf", "dialog_Hozo_AngelApplyer",
         {{"statictext", "statictext_NONAME1", 2032}, {"button", "button_NONAME1", 2033},
          {"button", "button_NONAME2", 2034}, {"outline", "outline_NONAME1", 2035}});
    page("NInterface/Data/NHozoDlg/DLG_Hozo_Appointment.ddf", "dialog_Hozo_Appointment",
         {{"listbox", "listbox_NONAME1", 2036}, {"button", "button_NONAME1", 2037},
          {"button", "button_NONAME2", 2038}, {"button", "button_NONAME3", 2039}});
    // The entry name has no office in it, unlike the other pages, and the ids come from a range of
    // their own, 824 to 829. Both are used as they stand when the page is loaded.
    page("NInterface/Data/NHozoDlg/DLG_Hozo_Bankruptcy.ddf", "dialog_Bankruptcy",
         {{"statictext", "statictext_NONAME1", 824}, {"statictext", "statictext_NONAME2", 825},
          {"editbox", "editbox_NONAME1", 826}, {"button", "button_NONAME1", 827},
          {"combobox", "combobox_NONAME1", 828}, {"outline", "outline_NONAME1", 829}});
    c.clear();
    Numbered(c, "statictext", "statictext_NONAME", 2191, 12);
    Numbered(c, "editbox", "editbox_NONAME", 2192, 5);
    c.insert(c.end(), {{"combobox", "combobox_NONAME1", 2197}, {"outline", "outline_NONAME1", 2198}});
    page("NInterface/Data/NYezoDlg/DLG_Yezo_JapanWar.ddf", "dialog_Yezo_JapanWar", c);
    page("NInterface/Data/NYezoDlg/DLG_Yezo_Angel.ddf", "dialog_Yezo_Angel",
         {{"statictext", "statictext_NONAME1", 2199}, {"button", "button_NONAME1", 2200},
          {"button", "button_NONAME2", 2201}, {"outline", "outline_NONAME1", 2202}});
    page("NInterface/Data/NYezoDlg/DLG_Yezo_AngelApplyer.ddf", "dialog_Yezo_AngelApplyer",
         {{"statictext", "statictext_NONAME1", 2203}, {"button", "button_NONAME1", 2204},
          {"button", "button_NONAME2", 2205}, {"outline", "outline_NONAME1", 2206}});
    // An empty list still writes the file with its dialog line, so the page can be loaded although
    // it has no controls.
    page("NInterface/Data/NYezoDlg/DLG_Yezo_Appointment.ddf", "dialog_Yezo_Appointment", {});
}

}  // namespace governmenttest
