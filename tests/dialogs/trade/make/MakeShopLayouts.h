/*
 * Builds the layout files and text rows that let the tests open the make shop, shop search and NPC
 * windows without the game's own data. A table of kinds, names and ids goes through a writer that
 * turns each control into one line of a dialog file, three controls to a row, with a tail that
 * depends on the kind. The text helpers only append rows to the caller's string; the caller puts
 * the header row first and writes the table. Nothing is kept between calls, so a test must write a
 * layout before it creates the window that reads it.
 */
#pragma once
// The make shop window's layout with the controls its class binds, written into the current game
// folder, and the texts it shows beside the personal shop's.
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "tests/support/FixtureWriter.h"

namespace makeshoptest {

// One control of a layout. The strings are not owned; the tables here fill them from string
// literals, which live as long as the program. The writers put kind and name into the file, not
// the id.
struct sControl {
    const char* kind;
    const char* name;
    SI16 id;
};

inline constexpr const char* kLayout = "NInterface/Data/NManufacture/DLG_NManufacture.ddf";

// The ids run without a gap from 466 to 497 in the order of the entries: one text, 14 labels, 8
// edit boxes and then the nine single controls.
inline std::vector<sControl> Controls() {
    std::vector<sControl> c = {{"statictext", "statictext_NONAME1", 466}};
    static const char* const kLabels[] = {"statictext_NONAME2",  "statictext_NONAME3",  "statictext_NONAME4",
                                          "statictext_NONAME5",  "statictext_NONAME6",  "statictext_NONAME7",
                                          "statictext_NONAME8",  "statictext_NONAME9",  "statictext_NONAME10",
                                          "statictext_NONAME11", "statictext_NONAME12", "statictext_NONAME13",
                                          "statictext_NONAME14", "statictext_NONAME15"};
    // The count must match kLabels. The ids go from 467 to 480, and the cast is needed because 467
    // + i is an int, which braces will not narrow to SI16.
    for (SI16 i = 0; i < 14; ++i) c.push_back({"statictext", kLabels[i], static_cast<SI16>(467 + i)});
    static const char* const kBoxes[] = {"editbox_NONAME1", "editbox_NONAME2", "editbox_NONAME3", "editbox_NONAME4",
                                         "editbox_NONAME5", "editbox_NONAME6", "editbox_NONAME7", "editbox_NONAME8"};
    // Continues at 481, right behind the last label, and ends at 488.
    for (SI16 i = 0; i < 8; ++i) c.push_back({"editbox", kBoxes[i], static_cast<SI16>(481 + i)});
    // The button names do not follow their ids: button_NONAME6 has 491, between button_NONAME2 and
    // button_NONAME3. Sorting by name would break the pairing.
    c.insert(c.end(), {{"button", "button_item_search", 489},
                       {"button", "button_NONAME2", 490},
                       {"button", "button_NONAME6", 491},
                       {"button", "button_NONAME3", 492},
                       {"button", "button_NONAME4", 493},
                       {"button", "button_NONAME5", 494},
                       {"combobox", "combobox_NONAME1", 495},
                       {"outline", "outline_NONAME1", 496},
                       {"imagestatic", "imagestatic_NONAME1", 497}});
    return c;
}

inline void WriteLayout() {
    // The dialog's own line has to come first; it sets the 300 by 420 frame in which the controls
    // below are placed.
    std::string text = "dialog>dialog,dialog_NManufacture,100,20,300,420,,300,420,0,1,0,0,,0,Make,0,1,1,\n";
    int i = 0;
    for (const sControl& c : Controls()) {
        const std::string kind = c.kind, name = c.name;
        // The fields that follow the common part of the line. An edit box, a combo box and a
        // button each need their own, with the button naming itself again; the other kinds get a
        // bare comma.
        std::string tail = ",";
        if (kind == "editbox") tail = ",0,0,";
        else if (kind == "combobox") tail = "60,";
        else if (kind == "button") tail = name + ",";
        // Three columns, 90 apart, and rows 26 apart, so controls of 80 by 24 do not overlap.
        // Entry 4 goes to x 100, y 56. The last, entry 31, goes to x 100, y 290 and still lies
        // inside the frame.
        const int x = 10 + (i % 3) * 90, y = 30 + (i / 3) * 26;
        text += kind + ">" + kind + "," + name + "," + std::to_string(x) + "," + std::to_string(y) +
                ",80,24,,80,24,0,1,0,0,,0,0," + tail + "\n";
        ++i;
    }
    testsupport::WriteGameFile(kLayout, text);
}

// The make shop's own texts ("t<n>", formats where a value is filled in).
inline void AddMakeShopTexts(std::string& texts) {
    // One row is the key and the same text five times, matching a header of Key and five
    // languages. The caller must have put that header in already.
    auto text = [&texts](int key, const std::string& t) {
        texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
    };
    for (int key : {1370, 1371, 1372, 1373, 1374, 3100, 6323, 9863, 9865, 10016})
        text(key, "t" + std::to_string(key));
    // These take one number, so text 6321 filled with 1 reads "t6321 1".
    for (int key : {6321, 6322, 9866}) text(key, "t" + std::to_string(key) + " %d");
    // Takes a name and then a count, in that order: "made Potion 2".
    text(1369, "made %s %d");
}

}  // namespace makeshoptest

namespace makeshoptest {

inline constexpr const char* kSearchLayout = "NInterface/Data/NPersonalShopSearchDlg/DLG_NPersonalShopSearch.ddf";

// The ids run from 4000 to 4020 in the order of the entries, and that order also gives each
// control its place in the grid.
inline std::vector<sControl> SearchControls() {
    return {{"statictext", "statictext_itemsearch", 4000},      {"combobox", "combobox_iteminfo_type", 4001},
            {"radiobutton", "radiobutton_sell", 4002},          {"radiobutton", "radiobutton_buy", 4003},
            {"radiobutton", "radiobutton_makeitem", 4004},      {"checkbox", "checkbox_shop_price", 4005},
            {"editbox", "editbox_price_condition", 4006},       {"statictext", "statictext_above", 4007},
            {"button", "button_search", 4008},                  {"statictext", "statictext_item_tag", 4009},
            {"statictext", "statictext_searchtype", 4010},      {"editbox", "editbox_searched_itemtype", 4011},
            {"editbox", "editbox_itemsearchprice", 4012},       {"statictext", "statictext_searchbelow", 4013},
            {"listbox", "listbox_shop_showcase", 4014},         {"editbox", "editbox_item_explain", 4015},
            {"editbox", "editbox_shopper_location", 4016},      {"button", "button_personalshop_warp", 4017},
            {"button", "button_minihome", 4018},                {"button", "button_close", 4019},
            {"imagestatic", "imagestatic_NONAME1", 4020}};
}

inline void WriteSearchLayout() {
    std::string text = "dialog>dialog,dialog_shop_search,100,20,400,480,,400,480,0,1,0,0,,0,Search,0,1,1,\n";
    int i = 0;
    for (const sControl& c : SearchControls()) {
        const std::string kind = c.kind, name = c.name;
        // The list box and the radio button need more fields than the other kinds, and the check
        // box is written like a button.
        std::string tail = ",";
        if (kind == "listbox") tail = "1,1,16,1,";
        else if (kind == "editbox") tail = ",0,0,";
        else if (kind == "combobox") tail = "60,";
        else if (kind == "radiobutton") tail = name + ",1,";
        else if (kind == "button" || kind == "checkbox") tail = name + ",";
        // the lists take a row of their own, inside the window
        const bool list = kind == "listbox";
        // The list box is entry 14, which would fall in the third column at x 250; being 300 wide
        // it would end at 550, outside the 400 of the dialog. From x 10 it ends at 310.
        const int x = list ? 10 : 10 + (i % 3) * 120, y = 30 + (i / 3) * 30;
        const std::string size = list ? "300,100" : "110,24";
        text += kind + ">" + kind + "," + name + "," + std::to_string(x) + "," + std::to_string(y) + "," + size +
                ",," + size + ",0,1,0,0,,0,0," + tail + "\n";
        ++i;
    }
    testsupport::WriteGameFile(kSearchLayout, text);
}

inline void AddSearchTexts(std::string& texts) {
    auto text = [&texts](int key, const std::string& t) {
        texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
    };
    for (int key : {1413, 1418, 2251, 2252, 2253, 2254, 2255, 2256, 2257, 2263, 2264, 2265, 3189, 3192})
        text(key, "t" + std::to_string(key));
    // From here on the texts are formats. The number, order and type of the placeholders have to
    // fit the values the dialog fills in, so they cannot be changed on their own.
    text(2261, "t2261 %d");
    text(2266, "none %s");
    text(2267, "some %s %d");
    text(2268, "full %s");
    text(2262, "ticket %s %d %d");
    text(3193, "free %s %d %d");
    // Takes eight values: a string and a number, a string and two numbers, then a string and two
    // numbers again.
    text(2269, "at %s %d %s %d %d %s %d %d");
}

}  // namespace makeshoptest

namespace makeshoptest {

inline constexpr const char* kNPCLayout = "NInterface/Data/NManufactureNPC/DLG_NManufactureNPC.ddf";
inline constexpr const char* kBeginnerLayout = "NInterface/Data/NBeginnerWeaponNPC/DLG_BeginnerWeaponNPC.ddf";
inline constexpr const char* kTrialLayout = "NInterface/Data/DLG_MakeItemDemo.ddf";

// The entries are not sorted by id: 695 stands before 694, and 698 after 703. The writer places
// controls by their position in this list, so moving an entry moves the control.
inline std::vector<sControl> NPCControls() {
    return {{"statictext", "statictext_npcimage", 692},  {"editbox", "editbox_explain", 693},
            {"imagestatic", "imagestatic_item_back", 695}, {"imagestatic", "imagestatic_item", 694},
            {"statictext", "statictext_itemname", 696},  {"statictext", "statictext_NONAME1", 697},
            {"statictext", "statictext_NONAME2", 699},   {"statictext", "statictext_NONAME3", 702},
            {"statictext", "statictext_NONAME4", 703},   {"editbox", "editbox_regist_pay", 698},
            {"button", "button_regist_cancel", 700},     {"outline", "outline_NONAME1", 701},
            {"combobox", "combobox_itemname", 704},      {"button", "button_regist", 708},
            {"button", "button_request_start", 709},     {"button", "button_request_cancel", 710},
            {"button", "button_close", 711}};
}

inline std::vector<sControl> BeginnerControls() {
    static const char* const kImages[] = {"imagestatic_item1", "imagestatic_item2", "imagestatic_item3",
                                          "imagestatic_item4", "imagestatic_item5", "imagestatic_item6"};
    static const char* const kRadios[] = {"radiobutton_itemname1", "radiobutton_itemname2", "radiobutton_itemname3",
                                          "radiobutton_itemname4", "radiobutton_itemname5", "radiobutton_itemname6"};
    std::vector<sControl> c = {{"statictext", "statictext_npcimage", 712}, {"editbox", "editbox_explain", 713}};
    // Each pass adds an image and its radio button with ids six apart: i = 2 gives 716 and 722.
    // Both name arrays must hold six entries.
    for (SI16 i = 0; i < 6; ++i) {
        c.push_back({"imagestatic", kImages[i], static_cast<SI16>(714 + i)});
        c.push_back({"radiobutton", kRadios[i], static_cast<SI16>(720 + i)});
    }
    c.push_back({"button", "button_receive", 732});
    return c;
}

// Eight controls with ids 739 to 746: the number's label and box, the two buttons and the four
// counter texts.
inline std::vector<sControl> TrialControls() {
    return {{"statictext", "statictext_ItemUnique", 739}, {"editbox", "editbox_ItemUnique", 740},
            {"button", "button_Execute", 741},           {"button", "button_Cancel", 742},
            {"statictext", "statictext_total", 743},     {"statictext", "statictext_Rare1", 744},
            {"statictext", "statictext_Rare2", 745},     {"statictext", "statictext_Rare3", 746}};
}

// The shared writer for the three NPC windows; they differ only in file, entry name and controls.
// It knows no tail for a list box or a check box, which would get the bare comma;
// WriteSearchLayout has those.
inline void WriteControls(const char* file, const char* entry, const std::vector<sControl>& controls) {
    std::string text = std::string("dialog>dialog,") + entry + ",100,20,300,360,,300,360,0,1,0,0,,0,NPC,0,1,1,\n";
    int i = 0;
    for (const sControl& c : controls) {
        const std::string kind = c.kind, name = c.name;
        std::string tail = ",";
        if (kind == "editbox") tail = ",0,0,";
        else if (kind == "combobox") tail = "60,";
        else if (kind == "radiobutton") tail = name + ",1,";
        else if (kind == "button") tail = name + ",";
        // The same grid as in WriteLayout. The longest list here, with 17 controls, ends at y 160
        // and so stays well inside the height of 360.
        const int x = 10 + (i % 3) * 90, y = 30 + (i / 3) * 26;
        text += kind + ">" + kind + "," + name + "," + std::to_string(x) + "," + std::to_string(y) +
                ",80,24,,80,24,0,1,0,0,,0,0," + tail + "\n";
        ++i;
    }
    testsupport::WriteGameFile(file, text);
}

inline void WriteNPCLayout() { WriteControls(kNPCLayout, "dialog_manufacturenpc", NPCControls()); }
inline void WriteBeginnerLayout() { WriteControls(kBeginnerLayout, "dialog_BeginnerWeaponNPC", BeginnerControls()); }
inline void WriteTrialLayout() { WriteControls(kTrialLayout, "dialog_makeitemdemo", TrialControls()); }

}  // namespace makeshoptest
