/*
 * Turns one table of controls into the text of a layout file and writes it where the trade window
 * looks for its layout. The private trade fixture calls the writer in its SetUp, before a test
 * creates the window, because the window is built from this file. A control added to the table
 * gets its line and its place without further changes.
 */
#pragma once
// A small layout of the private trade window with the controls it is built from, written into the
// current game folder.
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "tests/support/FixtureWriter.h"

namespace privatetradetest {

inline constexpr const char* kTradeLayout = "NInterface/Data/NPrivateTrade/DLG_NPrivateTrade.ddf";

struct sLayoutControl {
    const char* kind;
    const char* name;
    SI16 id;
};

// The ids run without a gap from 2343 to 2365. The table is built on the first call and the same
// one is returned afterwards.
inline const std::vector<sLayoutControl>& TradeControls() {
    static const std::vector<sLayoutControl> controls = {
        {"outline", "outline_PrivateTrade1", 2343},    {"outline", "outline_PrivateTrade2", 2344},
        {"outline", "outline_PrivateTrade3", 2345},    {"statictext", "statictext_PrivateTrade1", 2346},
        {"editbox", "editbox_PrivateTrade2", 2347},    {"statictext", "statictext_PrivateTrade3", 2348},
        {"listbox", "listbox_PrivateTrade4", 2349},    {"editbox", "editbox_PrivateTrade5", 2350},
        {"listbox", "listbox_PrivateTrade6", 2351},    {"editbox", "editbox_PrivateTrade7", 2352},
        {"statictext", "statictext_PrivateTrade8", 2353}, {"statictext", "statictext_PrivateTrade9", 2354},
        {"button", "button_PrivateTrade1", 2355},      {"button", "button_PrivateTrade2", 2356},
        {"button", "button_PrivateTrade3", 2357},      {"button", "button_PrivateTrade4", 2358},
        {"button", "button_PrivateTrade5", 2359},      {"button", "button_PrivateTrade6", 2360},
        {"button", "button_PrivateTrade7", 2361},      {"button", "button_PrivateTrade8", 2362},
        {"button", "button_PrivateTrade9", 2363},      {"button", "button_PrivateTrade10", 2364},
        {"button", "button_PrivateTrade11", 2365},
    };
    return controls;
}

// Controls go down in steps of 18 from y = 24 and wrap at 420, so the last of the 23 lands at 24 +
// 22 * 18 = 420 and is written as 0. They overlap, as a list box is 80 high.
inline void WriteTradeLayout() {
    std::string text = "dialog>dialog,dialog_PrivateTrade,200,80,420,460,,420,460,0,1,0,0,,0,Trade,0,1,1,\n";
    int y = 24;
    for (const sLayoutControl& c : TradeControls()) {
        const std::string kind = c.kind;
        const int h = kind == "listbox" ? 80 : 20;
        const std::string size = "150," + std::to_string(h);
        // The end of a line depends on the kind: edit boxes and list boxes carry extra fields,
        // other kinds just the closing comma.
        const std::string tail = kind == "editbox" ? ",1,1," : kind == "listbox" ? "0,0,16,1," : ",";
        text += kind + ">" + kind + "," + c.name + ",10," + std::to_string(y % 420) + "," + size + ",," + size +
                ",0,1,0,0,,0,0," + tail + "\n";
        y += 18;
    }
    testsupport::WriteGameFile(kTradeLayout, text);
}

}  // namespace privatetradetest
