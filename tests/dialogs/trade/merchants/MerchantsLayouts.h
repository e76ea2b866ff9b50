/*
 * Keeps one record per dialog, holding the file path, entry name and control list, and turns it
 * into the layout text that the dialog classes load. A test calls one of the parameterless write
 * functions before it creates the dialog; that function passes its record through
 * MerchantLayoutText and writes the result as a game file. The family table reads the same records
 * for its expected control names and ids, so a control changed here changes both the file and the
 * expectation. The records are static locals of inline functions: each is built on its first call,
 * and all sources that include the header share it.
 */
#pragma once
// Small layouts of the foreign merchant's dialogs, with the controls their classes build.
#include <string>

#include "tests/dialogs/trade/npc/NPCTradeLayouts.h"

namespace merchantstest {

// Used by both sellers: table rows 60 and 61 name this record, so a change to it reaches both
// classes. The ids jump from 1255 to 1258, so an id cannot be worked out from a control's place in
// the list.
inline const npctradetest::sLayout& ForeignSellLayout() {
    static const npctradetest::sLayout layout{"NInterface/Data/NForeignMerchantDlg/DLG_ForeignMerchant_Normal.ddf",
                                              "dialog_ForeignMerchant_Normal",
                                              {{"statictext", "statictext_NONAME1", 1250},
                                               {"statictext", "statictext_NONAME2", 1251},
                                               {"statictext", "statictext_NONAME3", 1252},
                                               {"statictext", "statictext_NONAME4", 1253},
                                               {"statictext", "statictext_NONAME5", 1254},
                                               {"statictext", "statictext_NONAME6", 1255},
                                               {"editbox", "editbox_NONAME1", 1258},
                                               {"editbox", "editbox_NONAME2", 1259},
                                               {"combobox", "combobox_NONAME1", 1260},
                                               {"listbox", "listbox_NONAME1", 1261},
                                               {"listview", "listview_NONAME1", 1262},
                                               {"button", "button_NONAME1", 1263},
                                               {"button", "button_NONAME2", 1264}}};
    return layout;
}

// Names are unique only within one layout. "statictext_NONAME1" is 1240 here and 1250 in the
// sellers' layout, so a name has to be read together with its file.
inline const npctradetest::sLayout& ForeignChooserLayout() {
    static const npctradetest::sLayout layout{"NInterface/Data/NForeignMerchantDlg/DLG_ForeignMerchant.ddf",
                                              "dialog_Foreign_Merchant",
                                              {{"statictext", "statictext_NONAME1", 1240},
                                               {"editbox", "editbox_NONAME1", 1241},
                                               {"button", "button_NONAME1", 1242},
                                               {"button", "button_NONAME2", 1243}}};
    return layout;
}

// The names are plain data, copied unchanged into the layout text and the table row. The spelling
// of "button_recieveitem" is part of the key, and so is the "static_" prefix of control 2332,
// which is of the statictext kind like its neighbours.
inline const npctradetest::sLayout& WennyManLayout() {
    static const npctradetest::sLayout layout{"NInterface/Data/NWennyMan/DLG_NWennyMan.ddf",
                                              "dialog_NWennyMan",
                                              {{"statictext", "statictext_NWennyMan", 2329},
                                               {"statictext", "statictext_NONAME1", 2330},
                                               {"statictext", "statictext_NONAME2", 2331},
                                               {"statictext", "static_NWennyMan_Greeting", 2332},
                                               {"button", "button_disassemble", 2333},
                                               {"button", "button_recieveitem", 2334},
                                               {"listview", "listview_myinventory", 2335},
                                               {"listview", "listview_wennystorage", 2336}}};
    return layout;
}

// The layout with the combo box's and the radio button's own fields.
inline std::string MerchantLayoutText(const npctradetest::sLayout& layout) {
    // The dialog's own line comes first and carries the entry name; the control lines follow in
    // the order of the record.
    std::string text = std::string("dialog>dialog,") + layout.entry + ",100,100,420,460,,420,460,0,1,0,0,,0,Title,0,1,1,\n";
    // Controls are stacked by position in the record: the first is at 20 and each later one 10
    // lower, so the thirteen of the sellers' layout run from 20 to 140. Reordering a record moves
    // its controls.
    int y = 20;
    for (const npctradetest::sControl& c : layout.controls) {
        // Converting to std::string compares the characters, not the addresses of two literals.
        // Combo boxes and radio buttons are written here because their lines end in fields of
        // their own; other kinds use the line format shared with the NPC layouts. The id is not
        // part of either line written here.
        if (std::string(c.kind) == "combobox")
            text += std::string("combobox>combobox,") + c.name + ",10," + std::to_string(y) +
                    ",120,20,NInterface/Common/Common_4X20_00_103.Spr,120,40,1,3,0,0,,0,0,70,5,\n";
        else if (std::string(c.kind) == "radiobutton")
            text += std::string("radiobutton>radiobutton,") + c.name + ",10," + std::to_string(y) +
                    ",120,20,,120,20,0,1,0,0,,0,0," + c.name + ",1,\n";
        else
            text += npctradetest::ControlLine(c, y);
        // Advances after each control, whichever branch wrote it, so no two share a position.
        y += 10;
    }
    return text;
}
// The record supplies both the destination and the content, so text cannot end up under another
// dialog's path.
inline void WriteMerchantLayout(const npctradetest::sLayout& layout) {
    testsupport::WriteGameFile(layout.file, MerchantLayoutText(layout));
}
// These wrappers take no arguments so that their addresses fit the void (*)() parameter of the
// family table's Row. One call serves both sellers, since they load the same file.
inline void WriteForeignSellLayout() { WriteMerchantLayout(ForeignSellLayout()); }
inline void WriteForeignChooserLayout() { WriteMerchantLayout(ForeignChooserLayout()); }
inline void WriteWennyManLayout() { WriteMerchantLayout(WennyManLayout()); }

// The recommendation merchant's window and its two pages, each in its own file.
inline const npctradetest::sLayout& RPBaseLayout() {
    // Describes the outer window alone. The controls of its pages are in the two records below and
    // do not appear in the table row built from this one.
    static const npctradetest::sLayout layout{"NInterface/Data/NRPMerchant/DLG_RPBase.ddf",
                                              "dialog_RPbase",
                                              {{"statictext", "statictext_NONAME1", 436},
                                               {"statictext", "statictext_NONAME2", 437},
                                               {"editbox", "editbox_NONAME1", 438},
                                               {"editbox", "editbox_NONAME2", 439},
                                               {"button", "button_List", 440},
                                               {"button", "button_Merchant", 441}}};
    return layout;
}
// The order is not that of the ids: list box 433 comes before buttons 425 and 426. The order sets
// the positions in the file and the order of expected controls, so sorting by id would change
// both.
inline const npctradetest::sLayout& RPListLayout() {
    static const npctradetest::sLayout layout{"NInterface/Data/NRPMerchant/DLG_RPList.ddf",
                                              "dialog_RPList",
                                              {{"listbox", "listbox_NONAME1", 433},
                                               {"button", "button_pre", 425},
                                               {"button", "button_next", 426},
                                               {"statictext", "statictext_noname3", 429}}};
    return layout;
}
// Shares names with the list page under other ids: "listbox_NONAME1" is 424 here and 433 there,
// and "statictext_noname3" is 421 here and 429 there.
inline const npctradetest::sLayout& RPMerchantLayout() {
    static const npctradetest::sLayout layout{"NInterface/Data/NRPMerchant/DLG_RPMerchant.ddf",
                                              "dialog_RPMerchant",
                                              {{"statictext", "statictext_noname2", 420},
                                               {"statictext", "statictext_noname3", 421},
                                               {"imagestatic", "imagestatic_NONAME1", 422},
                                               {"button", "button_NONAME1", 423},
                                               {"listbox", "listbox_NONAME1", 424}}};
    return layout;
}
// Writes all three files together because the window has both pages as soon as it is created: the
// tests use the list page and the goods page without any step in between. With the base file
// alone, the pages would have no layout to load.
inline void WriteRPLayouts() {
    WriteMerchantLayout(RPBaseLayout());
    WriteMerchantLayout(RPListLayout());
    WriteMerchantLayout(RPMerchantLayout());
}

// The one record here with radio buttons, so it is what exercises that branch of
// MerchantLayoutText. Its fourteen controls run from position 20 to 150.
inline const npctradetest::sLayout& SetCountryLayout() {
    static const npctradetest::sLayout layout{"NInterface/Data/NSetCountryDlg/DLG_NSetCountry.ddf",
                                              "dialog_setcountry",
                                              {{"statictext", "statictext_subject", 442},
                                               {"statictext", "statictext_continent", 443},
                                               {"combobox", "combobox_continent", 444},
                                               {"statictext", "statictext_country", 445},
                                               {"combobox", "combobox_country", 446},
                                               {"imagestatic", "imagestatic_flag", 447},
                                               {"statictext", "statictext_setting", 448},
                                               {"outline", "outline_setting", 449},
                                               {"statictext", "statictext_showcountry", 450},
                                               {"radiobutton", "radiobutton_showon", 451},
                                               {"radiobutton", "radiobutton_showoff", 452},
                                               {"statictext", "statictext_explain1", 453},
                                               {"statictext", "statictext_explain2", 454},
                                               {"button", "button_submit", 455}}};
    return layout;
}
// Both combo boxes have the same names as those of the country setting layout but other ids: the
// continent is 457 here and 444 there, the country 459 here and 446 there.
inline const npctradetest::sLayout& UserListLayout() {
    static const npctradetest::sLayout layout{"NInterface/Data/NUserListByCountry/Dlg_NUserListByCountry.ddf",
                                              "dialog_userlistbycountry",
                                              {{"statictext", "statictext_continent", 456},
                                               {"combobox", "combobox_continent", 457},
                                               {"statictext", "statictext_country", 458},
                                               {"combobox", "combobox_country", 459},
                                               {"listbox", "listbox_userlist", 460},
                                               {"editbox", "editbox_greet", 461},
                                               {"button", "button_whisper", 462},
                                               {"button", "button_addfriend", 463},
                                               {"button", "button_warp", 464},
                                               {"button", "button_change", 465}}};
    return layout;
}
// Each of these writes a single file, unlike the recommendation window, which needs three.
inline void WriteSetCountryLayout() { WriteMerchantLayout(SetCountryLayout()); }
inline void WriteUserListLayout() { WriteMerchantLayout(UserListLayout()); }

}  // namespace merchantstest
