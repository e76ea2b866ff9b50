/*
 * Writes the layout files and the text rows that the shop dialog loads, so its tests need no real
 * game data. Controls joins the shared list with the few controls of one layout, and WriteLayout
 * turns each into a text line placed on a three-column grid. AddShopTexts appends rows to a string
 * that the caller starts with the header and writes to disk itself. Layouts and texts both have to
 * be written before the dialog is created.
 */
#pragma once
// The personal shop's two small layouts with the controls its class binds, written into the current
// game folder: the new one has the kind combo box and the special shop's item views, the old one the
// premium and normal radios.
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "tests/support/FixtureWriter.h"

namespace pshoptest {

// One control as the layout needs it. The pointers refer to string literals, so copies of the
// struct stay valid. WriteLayout uses kind and name; the id does not go into the file.
struct sControl {
    const char* kind;
    const char* name;
    SI16 id;
};

// The list is built once, on the first call, and shared by reference. Its order matters only for
// the position on the grid. The gaps at 3445 and 3446 are the old layout's radios, and the new
// layout's own controls start at 3449.
inline const std::vector<sControl>& CommonControls() {
    static const std::vector<sControl> controls = {
        {"imagestatic", "imagestatic_profile", 3407},    {"editbox", "editbox_explain", 3408},
        {"button", "button_minihome", 3409},             {"statictext", "statictext_shopitem", 3410},
        {"listbox", "listbox_shop_showcase", 3411},      {"statictext", "statictext_user_item", 3413},
        {"listview", "listview_user_inventory", 3414},   {"button", "button_item_cancel", 3415},
        {"statictext", "statictext_shop_setting", 3416}, {"radiobutton", "radiobutton_sell", 3417},
        {"radiobutton", "radiobutton_buy", 3418},        {"radiobutton", "radiobutton_makeitem", 3419},
        {"statictext", "statictext_handpoint", 3420},    {"combobox", "combobox_iteminfo_type", 3421},
        {"editbox", "editbox_handpoint", 3422},          {"editbox", "editbox_skillpoint", 3423},
        {"statictext", "statictext_skillpoint", 3424},   {"statictext", "statictext_item_name", 3425},
        {"combobox", "combobox_iteminfo_name", 3426},    {"statictext", "statictext_price", 3427},
        {"editbox", "editbox_price", 3428},              {"statictext", "statictext_count", 3429},
        {"statictext", "statictext_amount", 3430},       {"editbox", "editbox_amount", 3431},
        {"statictext", "statictext_won", 3432},          {"button", "button_reg_buy_sell", 3433},
        {"editbox", "editbox_message", 3434},            {"button", "button_start", 3435},
        {"button", "button_stop", 3436},                 {"button", "button_close", 3437},
        {"combobox", "combobox_makeitem_name", 3438},    {"button", "button_item_search", 3439},
        {"statictext", "statictext_money", 3440},        {"statictext", "statictext_item_type", 3441},
        {"statictext", "statictext_makeitem_name", 3442}, {"outline", "outline_test", 3443},
        {"imagestatic", "imagestatic_NONAME1", 3444},    {"statictext", "statictext_ShopTitle", 3447},
        {"editbox", "editbox_ShopTitle", 3448},
    };
    return controls;
}

inline std::vector<sControl> Controls(bool newLayout) {
    // A copy, so the additions of one layout do not end up in the shared static list and from
    // there in the other layout.
    std::vector<sControl> c = CommonControls();
    if (newLayout) {
        c.push_back({"combobox", "combobox_personshop_kind", 3449});
        c.push_back({"listview", "listview_ticket", 3450});
        c.push_back({"listview", "listview_item", 3451});
        c.push_back({"imagestatic", "imagestatic_premium_back", 3452});
    } else {
        c.push_back({"radiobutton", "radiobutton_premium", 3445});
        c.push_back({"radiobutton", "radiobutton_normal", 3446});
    }
    return c;
}

inline const char* LayoutFile(bool newLayout) {
    return newLayout ? "NInterface/Data/NPersonalShopDlg/DLG_NPersonalShopNew.ddf"
                     : "NInterface/Data/NPersonalShopDlg/DLG_NPersonalShop.ddf";
}

inline void WriteLayout(bool newLayout) {
    std::string text = "dialog>dialog,dialog_personalshop,100,20,500,560,,500,560,0,1,0,0,,0,Shop,0,1,1,\n";
    int i = 0;
    for (const sControl& c : Controls(newLayout)) {
        const std::string kind = c.kind, name = c.name;
        // The fields after the common part depend on the kind; a kind without fields of its own
        // gets a lone comma. Radio buttons end in a number: premium and normal get 2, the sell,
        // buy and make radios 1, which keeps the two sets apart.
        std::string tail = ",";
        if (kind == "listview") tail = "0,1,1,0,0,2,2,2,2,32,32,";
        else if (kind == "listbox") tail = "1,1,16,1,";
        else if (kind == "editbox") tail = ",0,0,";
        else if (kind == "combobox") tail = "60,";
        else if (kind == "radiobutton") tail = name + (name == "radiobutton_premium" || name == "radiobutton_normal" ? ",2," : ",1,");
        else if (kind == "button") tail = name + ",";
        // Three controls to a row: the fifth has i = 4 and lands at x = 10 + 1 * 160 = 170, y = 30
        // + 1 * 30 = 60.
        const int x = 10 + (i % 3) * 160, y = 30 + (i / 3) * 30;
        const std::string size = kind == "listview" || kind == "listbox" ? "160,100" : "150,24";
        // The size is written twice, with an empty field between. The first control gives
        // "imagestatic>imagestatic,imagestatic_profile,10,30,150,24,,150,24,0,1,0,0,,0,0,,".
        text += kind + ">" + kind + "," + name + "," + std::to_string(x) + "," + std::to_string(y) + "," + size +
                ",," + size + ",0,1,0,0,,0,0," + tail + "\n";
        ++i;
    }
    testsupport::WriteGameFile(LayoutFile(newLayout), text);
}

// Every text the shop shows or fills, for the fixtures of the dialog and of the handlers.
inline void AddShopTexts(std::string& texts) {
    // Repeats the text in five columns to match the header's five languages, so the result is the
    // same whichever column the client reads.
    auto text = [&texts](int key, const std::string& t) {
        texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
    };
    // These texts are shown as they are; "t2210" on the message line proves that text 2210 was
    // chosen.
    for (int key : {512, 836, 1227, 1668, 1678, 1679, 1688, 1865, 2191, 2195, 2197, 2198, 2200, 2202, 2203, 2205,
                    2207, 2208, 2210, 2212, 2214, 2216, 2217, 2220, 2222, 2224, 2226, 2229, 2230, 2231, 2232, 2233,
                    2234, 2235, 2236, 2237, 2238, 2239, 2240, 2241, 2242, 2244, 3323, 3324, 3809, 5614, 6083, 6084,
                    6615, 6616, 6617, 6618, 6639, 8186, 8187, 8278, 8282, 8405, 6631, 1343, 1344, 1345, 1346, 1347,
                    1348, 1349, 1350, 1351, 1352, 1359, 1360, 1362, 1364, 1367, 1368, 5762, 5764, 5765, 5766,
                    5767, 5768})
        text(key, "t" + std::to_string(key));
    // The placeholder has to fit the value the dialog passes: %s for a name here, %d for a number
    // in the next group.
    for (int key : {2192, 2193, 2194}) text(key, "t" + std::to_string(key) + " %s");
    for (int key : {2196, 2199, 2201, 2206, 2209, 2211, 2221, 2225, 2227, 2243, 2245, 8404})
        text(key, "t" + std::to_string(key) + " %d");
    // The price limit 100000000000 does not fit 32 bits, so these two take a 64-bit value; %d
    // would print it wrongly.
    text(2213, "t2213 %I64d");
    text(2223, "t2223 %I64d");
    // The marks between # signs are replaced by name, so an order reads "buy Potion 10000
    // 100,000,000,000".
    text(2215, "buy #item# #num# #money#");
    text(2218, "sell #item# #num# #money#");
    text(2228, "make #item# #num# #money# #hand# #skill#");
    // Joins an item name with the number that can be made, as in "Hi-Apple (7)".
    text(2246, "%s (%d)");
    text(1640, "ref #money#");
    text(611, " g");
    text(1361, "bought #item# #num#");
    text(3771, "sold #item# #num#");
    text(1363, "t1363 %s");
    text(1365, "t1365 %s");
    text(1366, "t1366 %s");
    text(5761, "sold #itemname# x#itemnum# for #money#");
    text(5763, "bought #itemname# x#itemnum# for #money#");
}

inline void WriteNewLayout() { WriteLayout(true); }
inline void WriteOldLayout() { WriteLayout(false); }

}  // namespace pshoptest
