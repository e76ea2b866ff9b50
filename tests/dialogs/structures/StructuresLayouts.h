/*
 * Writes the layout files that the village structure windows are built from in the dialog tests,
 * with one writer function per window or group of related windows. A writer joins the folder to a
 * file name and hands strtest::WriteLayout the path, an entry name, a list of {kind, name}
 * controls and a number. Windows inside the common structure frame have the frame and common pages
 * written first; the account book and the house user window do without them. The writers without
 * arguments are stored as function pointers in the rows of StructuresTable.cpp, which also builds
 * two of its name lists from control lists kept here, so their order counts.
 */
#pragma once
// The village structure family's layouts: the structure frame, the common pages and each window's
// own pages with the controls they map. A new window adds its writer here and its row to
// StructuresTable.cpp.
#include <string>

#include "tests/dialogs/base/structure/StrLayouts.h"

namespace structurestest {

// Ends in a slash because file and subfolder names are appended straight to it. The rows in
// StructuresTable.cpp spell the same path out in their own literals, so moving the folder means
// changing both places. As an inline variable it is one object, however many sources include the
// header.
inline const char* const kFolder = "NInterface/Data/NStructureDlg/";

// Takes no arguments and returns nothing so that its address fits the void (*write)() parameter of
// StructureRow; the other writers used by the table keep the same shape.
inline void WriteBankLayouts() {
    // The bank's row names the frame's file, DLG_NStrBaseDlg.ddf, as its layout, and that file is
    // not among the ones written below, so leaving out these two shared calls would leave the
    // pages without their frame.
    strtest::WriteFrameLayout();
    strtest::WriteCommonPageLayouts();
    // A std::string is needed for the + below, since two character pointers cannot be added. The
    // joined path is a temporary that lives until the end of the full expression, so the pointer
    // from c_str() holds for the whole WriteLayout call and must not be kept beyond it.
    const std::string folder = kFolder;
    // Eight edit boxes and six buttons. The names are plain strings, so a misspelt one still
    // compiles; nothing here checks them against the names the window maps.
    strtest::WriteLayout((folder + "DLG_BankUserDlg.ddf").c_str(), "dialog_bankuser",
                         {{"editbox", "editbox_create_village"},
                          {"editbox", "editbox_accountnum"},
                          {"editbox", "editbox_bank_money"},
                          {"editbox", "editbox_currentmoney"},
                          {"editbox", "editbox_money"},
                          {"editbox", "editbox_money_unit"},
                          {"editbox", "editbox_fee"},
                          {"editbox", "editbox_feerate"},
                          {"button", "button_input_all"},
                          {"button", "button_input"},
                          {"button", "button_output"},
                          {"button", "button_output_all"},
                          {"button", "button_create_bankbook"},
                          {"button", "button_delete_bankbook"}},
                         540);
    // Uses editbox_money again, as the user page does. A control list is written together with its
    // entry, here dialog_bankinfo, so names may recur from page to page.
    strtest::WriteLayout((folder + "DLG_BankInfoDlg.ddf").c_str(), "dialog_bankinfo",
                         {{"editbox", "editbox_strdura"},
                          {"editbox", "editbox_chief"},
                          {"editbox", "editbox_money"},
                          {"editbox", "editbox_total_input_money"},
                          {"editbox", "editbox_profit"},
                          {"listbox", "listbox_taxlist"}},
                         540);
    // The same pair, a fee-rate box and its button, makes up the chief pages of the market, the
    // stock window and the three order markets. Just the file and entry names differ.
    strtest::WriteLayout((folder + "DLG_BankChiefDlg.ddf").c_str(), "dialog_bankchief",
                         {{"editbox", "editbox_feerate"}, {"button", "button_setfeerate"}}, 540);
}

// The buy window's controls in the order it makes them; with the new layout the name search and
// the filters besides.
inline strtest::Controls MarketBuySubControls(bool newLayout) {
    // Position matters. BuySubRow keeps its ids in this same order: statictext_pricecond stands
    // opposite 555, combobox_itemtype opposite 568 and the seventeenth name, checkbox_pricecond,
    // opposite 556. Inserting or moving a name here needs the same change in that id list.
    strtest::Controls c{{"statictext", "statictext_pricecond"}, {"combobox", "combobox_itemtype"},
                        {"combobox", "combobox_item"},         {"button", "button_refresh"},
                        {"button", "button_buy"},              {"editbox", "editbox_amount"},
                        {"editbox", "editbox_pricecond"},      {"editbox", "editbox_explain"},
                        {"listbox", "listbox_orderlist"},      {"imagestatic", "imagestatic_NONAME1"},
                        {"editbox", "editbox_NONAME1"},        {"statictext", "statictext_itemname"},
                        {"statictext", "statictext_itemtype"}, {"statictext", "statictext_imteinfo"},
                        {"statictext", "statictext_charinfo"}, {"button", "button_close"},
                        {"checkbox", "checkbox_pricecond"}};
    // The new layout's eleven controls go in before the last two, where the window makes them.
    // That gives 17 + 2 = 19 names for the old layout and 17 + 11 + 2 = 30 for the new one, the
    // same counts as the ids in BuySubRow.
    if (newLayout) {
        // First of the eleven although its id, 567, is the highest among them: the list follows
        // the order of making, not the id numbers.
        c.push_back({"listbox", "listbox_input"});
        // Makes checkbox_NONAME1 to checkbox_NONAME6, both ends included, opposite ids 557 to 562.
        for (int i = 1; i <= 6; ++i) c.push_back({"checkbox", "checkbox_NONAME" + std::to_string(i)});
        // The radio buttons are numbered 3 and 4, with no 1 or 2 in the list; they stand opposite
        // ids 563 and 564.
        c.push_back({"radiobutton", "radiobutton_NONAME3"});
        c.push_back({"radiobutton", "radiobutton_NONAME4"});
        // The number 2 keeps these two apart from editbox_NONAME1 and outline_NONAME1, which both
        // layouts have. Their ids are 565 and 566.
        c.push_back({"editbox", "editbox_NONAME2"});
        c.push_back({"outline", "outline_NONAME2"});
    }
    // Pushed after the branch so that these two close the list in either layout, opposite ids 575
    // and 584. Placed in the base list above, they would come before the filters and shift the
    // names against the ids.
    c.push_back({"editbox", "editbox_itemprice"});
    c.push_back({"outline", "outline_NONAME1"});
    return c;
}

// Serves three table rows: the market window and the separate buy window in both layouts. Both
// versions of the buy window's file are written on every call, so the writer need not know which
// switch a row sets.
inline void WriteMarketLayouts() {
    strtest::WriteFrameLayout();
    strtest::WriteCommonPageLayouts();
    const std::string folder = kFolder;
    // Not const, because the numbered and trailing names are pushed on below. The finished list
    // has 10 + 4 + 2 = 16 controls.
    strtest::Controls sell{{"listview", "listview_myinventory"}, {"listview", "listview_marketstorage"},
                           {"editbox", "editbox_amount"},         {"editbox", "editbox_price"},
                           {"editbox", "editbox_feerate"},        {"editbox", "editbox_fee"},
                           {"editbox", "editbox_money_unit"},     {"button", "button_sell"},
                           {"button", "button_cancel_order"},     {"button", "button_SearchPrice"}};
    for (int i = 1; i <= 4; ++i) sell.push_back({"editbox", "editbox_NONAME" + std::to_string(i)});
    sell.push_back({"statictext", "statictext_totalnum"});
    sell.push_back({"statictext", "statictext_MoneyUnit"});
    strtest::WriteLayout((folder + "DLG_MarketUserSell.ddf").c_str(), "dialog_marketusersell", sell, 540);
    // The buy tab within the market window, not the separate buy window further down. It has
    // seventeen names in common with MarketBuySubControls(false), statictext_imteinfo spelt alike
    // in both. This page has button_itemmall besides, while the other list has button_close and
    // outline_NONAME1.
    strtest::WriteLayout((folder + "DLG_MarketUserBuy.ddf").c_str(), "dialog_marketuserbuy",
                         {{"statictext", "statictext_pricecond"}, {"checkbox", "checkbox_pricecond"},
                          {"combobox", "combobox_itemtype"},      {"combobox", "combobox_item"},
                          {"button", "button_refresh"},           {"button", "button_buy"},
                          {"button", "button_itemmall"},          {"editbox", "editbox_amount"},
                          {"editbox", "editbox_pricecond"},       {"editbox", "editbox_itemprice"},
                          {"editbox", "editbox_explain"},         {"imagestatic", "imagestatic_NONAME1"},
                          {"listbox", "listbox_orderlist"},       {"editbox", "editbox_NONAME1"},
                          {"statictext", "statictext_itemname"},  {"statictext", "statictext_itemtype"},
                          {"statictext", "statictext_imteinfo"},  {"statictext", "statictext_charinfo"}},
                         540);
    strtest::WriteLayout((folder + "DLG_MarketChief.ddf").c_str(), "dialog_marketchief",
                         {{"editbox", "editbox_feerate"}, {"button", "button_setfeerate"}}, 540);
    // This file and the next carry the same entry name and the same number; the path and the
    // control list are what differ. BuySubRow chooses between them by path, so false has to stay
    // with this file and true with the _New one.
    strtest::WriteLayout((folder + "DLG_MarketUserBuySub.ddf").c_str(), "dialog_marketuserbuysub",
                         MarketBuySubControls(false), 400);
    strtest::WriteLayout((folder + "DLG_MarketUserBuySub_New.ddf").c_str(), "dialog_marketuserbuysub",
                         MarketBuySubControls(true), 400);
}

// The stock window's row is a plain StructureRow, which lists the frame's controls and none of
// these. The page names below therefore have no second list in the table to be kept in step.
inline void WriteStockLayouts() {
    strtest::WriteFrameLayout();
    strtest::WriteCommonPageLayouts();
    const std::string folder = kFolder;
    // The capitals in editbox_average_Buy and editbox_average_Sell belong to the names. They are
    // passed on letter for letter, so evening out the case would make different strings of them.
    strtest::WriteLayout((folder + "DLG_StockUser.ddf").c_str(), "dialog_stockuser",
                         {{"button", "button_buy"},
                          {"button", "button_sell"},
                          {"button", "button_cancel_order"},
                          {"combobox", "combobox_sell_kind"},
                          {"editbox", "editbox_sell_amount"},
                          {"editbox", "editbox_sell_price"},
                          {"editbox", "editbox_feerate"},
                          {"listbox", "listbox_havestock"},
                          {"listbox", "listbox_orderstock"},
                          {"listbox", "listbox_most_order_sell"},
                          {"listbox", "listbox_most_order_buy"},
                          {"editbox", "editbox_average_Buy"},
                          {"editbox", "editbox_average_Sell"}},
                         540);
    // A second user page under an entry of its own, dialog_stockuser2. None of its eleven control
    // names occurs on the first page.
    strtest::WriteLayout((folder + "DLG_StockUser2.ddf").c_str(), "dialog_stockuser2",
                         {{"combobox", "combobox_buyer_type"},
                          {"combobox", "combobox_village"},
                          {"editbox", "editbox_date"},
                          {"editbox", "editbox_increasestock_amount"},
                          {"editbox", "editbox_leftstock_amount"},
                          {"editbox", "editbox_current_stockprice"},
                          {"editbox", "editbox_buystock_amount"},
                          {"editbox", "editbox_limitbuystock_amount"},
                          {"editbox", "editbox_startday"},
                          {"button", "button_buystock"},
                          {"listbox", "listbox_stockbidder"}},
                         540);
    // The entry name is given separately and does not follow from the file name:
    // DLG_StockPublicSubscription.ddf goes with dialog_stockpublic. Renaming one does not rename
    // the other.
    strtest::WriteLayout((folder + "DLG_StockPublicSubscription.ddf").c_str(), "dialog_stockpublic",
                         {{"combobox", "combobox_villagelist"}, {"button", "button_order"}}, 540);
    strtest::WriteLayout((folder + "DLG_StockChief.ddf").c_str(), "dialog_stockchief",
                         {{"editbox", "editbox_feerate"}, {"button", "button_setfeerate"}}, 540);
}

// Covers the user page, the chief's page and the page for changing the map. The window's table row
// names the frame's file alone, so these pages are supplied by the calls here and nowhere else in
// the table.
inline void WriteHuntLayouts() {
    strtest::WriteFrameLayout();
    strtest::WriteCommonPageLayouts();
    const std::string folder = kFolder;
    strtest::WriteLayout((folder + "DLG_HuntUser.ddf").c_str(), "dialog_huntuser",
                         {{"editbox", "editbox_explain"}, {"listbox", "listbox_monsterinfo"}, {"button", "button_enter"}},
                         540);
    // Each pair states the control's kind beside its name. The kind is not worked out here from
    // the name's prefix, so when a control changes from, say, an edit box to a combo box, both
    // halves have to change.
    strtest::WriteLayout((folder + "DLG_HuntChief.ddf").c_str(), "dialog_huntchief",
                         {{"button", "button_delete"},
                          {"button", "button_add"},
                          {"button", "button_input"},
                          {"button", "button_output"},
                          {"editbox", "editbox_monsterlevel"},
                          {"combobox", "combobox_monsternumber"},
                          {"editbox", "editbox_inputnumber"},
                          {"listbox", "listbox_monsterinfo"},
                          {"combobox", "combobox_monsterkind"},
                          {"listview", "listview_myinventory"},
                          {"listview", "listview_huntstg"}},
                         540);
    strtest::WriteLayout((folder + "DLG_Hunt_ChangeMap.ddf").c_str(), "dialog_huntchangemap",
                         {{"imagestatic", "imagestatic_map"},
                          {"button", "button_prev"},
                          {"button", "button_setup"},
                          {"button", "button_next"},
                          {"editbox", "editbox_cost"},
                          {"editbox", "editbox_hunttype"},
                          {"editbox", "editbox_needlevel"}},
                         540);
}


// Shared by WritePostOfficeLayouts, which writes these controls into the group window's file, and
// by PostOfficeGroupRow, which copies their names into its table row. One source keeps the written
// layout and the row's names from drifting apart. The row's ids, 453 to 461, are listed in this
// order, nine for nine.
inline const strtest::Controls& PostOfficeGroupControls() {
    // A function-local static is built once, on the first call, and lasts until the program ends,
    // so the returned reference stays valid for its callers. It is const because they all look at
    // the same object.
    static const strtest::Controls controls{{"listbox", "listbox_user_list"},  {"statictext", "statictext_recv_name"},
                                            {"editbox", "editbox_recv_user"},  {"button", "button_add"},
                                            {"button", "button_del"},          {"statictext", "statictext_request_group"},
                                            {"button", "button_ friend"},      {"button", "button_guild"},
                                            {"button", "button_village"}};
    return controls;
}

// The post office's pages (both receive layouts) and the group window beside it.
inline void WritePostOfficeLayouts() {
    // Four table rows share this writer: the post office under three switch values, and the group
    // window. Everything is written whichever row is running, so both receive layouts are on hand
    // without an argument to choose between them.
    strtest::WriteFrameLayout();
    strtest::WriteCommonPageLayouts();
    const std::string folder = kFolder;
    strtest::WriteLayout((folder + "DLG_PostOfficeSendItem.ddf").c_str(), "dialog_postoffice_senditem",
                         {{"statictext", "statictext_NONAME1"},
                          {"editbox", "editbox_playername"},
                          {"editbox", "editbox_itemname"},
                          {"editbox", "editbox_amount"},
                          {"editbox", "editbox_receivername"},
                          {"editbox", "editbox_msg"},
                          {"listview", "listview_myinventory"},
                          {"button", "button_senditem"},
                          {"button", "button_sendmsg"}},
                         540);
    // Has four names in common with the item page: the player, the receiver, the message and the
    // message button. Money, unit and fee boxes take the place of the item boxes and the inventory
    // view.
    strtest::WriteLayout((folder + "DLG_PostOfficeSendMoney.ddf").c_str(), "dialog_postoffice_sendmoney",
                         {{"editbox", "editbox_playername"},
                          {"editbox", "editbox_currentmoney"},
                          {"editbox", "editbox_money"},
                          {"editbox", "editbox_money_unit"},
                          {"editbox", "editbox_fee"},
                          {"editbox", "editbox_feerate"},
                          {"editbox", "editbox_msg"},
                          {"editbox", "editbox_receivername"},
                          {"button", "button_sendmoney"},
                          {"button", "button_sendmsg"}},
                         540);
    // Both the complete list for the old receive page and the base of the new one, so a control
    // added here goes into both files.
    const strtest::Controls recv{{"listbox", "listbox_recvlist"},
                                 {"editbox", "editbox_msg"},
                                 {"button", "button_recv"},
                                 {"button", "button_recvok"}};
    strtest::WriteLayout((folder + "DLG_PostOfficeRecv.ddf").c_str(), "dialog_postoffice_recv", recv, 540);
    // A copy, so that the reply button pushed next leaves the old list untouched. The new page
    // ends up with 4 + 1 = 5 controls.
    strtest::Controls recvNew = recv;
    recvNew.push_back({"button", "button_reply"});
    // Carries the same entry name as the old receive file, so it is the path that tells the two
    // apart. The table has a post office row with Switch_reply.
    strtest::WriteLayout((folder + "DLG_PostOfficeRecv_New.ddf").c_str(), "dialog_postoffice_recv", recvNew, 540);
    strtest::WriteLayout((folder + "DLG_PostOfficeRecord.ddf").c_str(), "dialog_postoffice_record",
                         {{"listbox", "listbox_recordlist"}, {"editbox", "editbox_msg"}, {"button", "button_record"}},
                         540);
    // Differs from the bank, market and stock chief pages: three boxes, for money, items and
    // messages, are set with one button_setup instead of a single rate with button_setfeerate.
    strtest::WriteLayout((folder + "DLG_PostOfficeChief.ddf").c_str(), "dialog_postoffice_chief",
                         {{"editbox", "editbox_feerate_money"},
                          {"editbox", "editbox_feerate_item"},
                          {"editbox", "editbox_fee_msg"},
                          {"button", "button_setup"}},
                         540);
    // The group window is no page of the frame; its own table row names this file directly as the
    // layout. Taking the controls from the shared function means the names written here are the
    // ones that row lists.
    strtest::WriteLayout((folder + "DLG_PostOfficeGroupList.ddf").c_str(), "dialog_PostOfficeGroupList",
                         PostOfficeGroupControls(), 320);
}

// The account book's window and its one page.
inline void WriteAccountBookLayouts() {
    // kFolder has to become a std::string before the literal can be added to it. The subfolder
    // brings its own closing slash, so file names can again be appended directly.
    const std::string folder = std::string(kFolder) + "NAccountBook/";
    // No frame is written first, because the table row for this window names this very file as its
    // layout. The row spells the five names out again, in this order, opposite ids 275 to 279, so
    // a change to the list has to be repeated there by hand.
    strtest::WriteLayout((folder + "DLG_AccountBookBase.ddf").c_str(), "dialog_accountbookbase",
                         {{"button", "button_NONAME1"},
                          {"button", "button_NONAME2"},
                          {"button", "button_NONAME3"},
                          {"button", "button_NONAME4"},
                          {"outline", "outline_NONAME1"}},
                         420);
    // The NONAME numbers run separately for each kind. statictext_NONAME1, editbox_NONAME1 and
    // listbox_NONAME1 stay distinct because the prefix is part of the name.
    strtest::WriteLayout((folder + "DLG_AccountBookPart1.ddf").c_str(), "dialog_accountbook_part1",
                         {{"statictext", "statictext_NONAME1"},
                          {"statictext", "statictext_NONAME2"},
                          {"statictext", "statictext_NONAME3"},
                          {"editbox", "editbox_NONAME1"},
                          {"listbox", "listbox_NONAME1"}},
                         400);
}

// The three order markets: their sell, buy and fee-rate pages.
inline void WriteMarketChiefLayout(const char* file, const char* entry) {
    // file is a bare file name, without a folder: DLG_HorseMarketChiefDlg.ddf becomes
    // NInterface/Data/NStructureDlg/DLG_HorseMarketChiefDlg.ddf. Since the function takes
    // arguments it cannot stand in a table row; the horse, real estate and summon writers call it
    // as their last step.
    strtest::WriteLayout((std::string(kFolder) + file).c_str(), entry,
                         {{"editbox", "editbox_feerate"}, {"button", "button_setfeerate"}}, 540);
}

// The frame and common pages are needed here because row 176 is a StructureRow and names the
// frame's file. The three market pages follow: selling, buying and the chief's fee rate.
inline void WriteHorseMarketLayouts() {
    strtest::WriteFrameLayout();
    strtest::WriteCommonPageLayouts();
    const std::string folder = kFolder;
    // The player's horse and order are edit boxes here, while the real estate and summon pages use
    // list boxes for their counterparts. That difference stands in the way of merging the three
    // user lists into one.
    strtest::WriteLayout((folder + "DLG_HorseMarketUserDlg.ddf").c_str(), "dialog_horsemarket_user",
                         {{"button", "button_sell"},
                          {"button", "button_cancelorder"},
                          {"editbox", "editbox_realfee"},
                          {"editbox", "editbox_sellprice"},
                          {"editbox", "editbox_sellpricechar"},
                          {"editbox", "editbox_explain"},
                          {"editbox", "editbox_myhorse"},
                          {"editbox", "editbox_myorder"},
                          {"statictext", "statictext_feerate"}},
                         540);
    // Has combo boxes for both kind and price. The real estate buy page has neither, and the
    // summon one has the kind alone.
    strtest::WriteLayout((folder + "DLG_HorseMarketBuyDlg.ddf").c_str(), "dialog_horsemarket_buy",
                         {{"button", "button_buy"},
                          {"button", "button_refresh"},
                          {"listbox", "listbox_horse"},
                          {"editbox", "editbox_explain"},
                          {"combobox", "combobox_kind"},
                          {"combobox", "combobox_price"}},
                         540);
    WriteMarketChiefLayout("DLG_HorseMarketChiefDlg.ddf", "dialog_horsemarketchief");
}

inline void WriteRealEstateMarketLayouts() {
    strtest::WriteFrameLayout();
    strtest::WriteCommonPageLayouts();
    const std::string folder = kFolder;
    // The user and buy files end in DLG.ddf but the chief file in Dlg.ddf. The letters' case has
    // to be kept, since a case-sensitive file system treats the two spellings as different files.
    strtest::WriteLayout((folder + "DLG_RealEstateMarketUserDLG.ddf").c_str(), "dialog_realestatemarket_user",
                         {{"button", "button_sell"},
                          {"button", "button_cancelorder"},
                          {"editbox", "editbox_realfee"},
                          {"editbox", "editbox_sellprice"},
                          {"editbox", "editbox_sellpricechar"},
                          {"listbox", "listbox_myhouse"},
                          {"listbox", "listbox_myorder"},
                          {"editbox", "editbox_explain"},
                          {"statictext", "statictext_feerate"}},
                         540);
    strtest::WriteLayout((folder + "DLG_RealEstateMarketBuyDLG.ddf").c_str(), "dialog_realestatemarket_buy",
                         {{"button", "button_buy"},
                          {"button", "button_refresh"},
                          {"listbox", "listbox_house"},
                          {"editbox", "editbox_explain"}},
                         540);
    WriteMarketChiefLayout("DLG_RealEstateMarketChiefDlg.ddf", "dialog_realestatemarketchief");
}

inline void WriteSummonMarketLayouts() {
    strtest::WriteFrameLayout();
    strtest::WriteCommonPageLayouts();
    const std::string folder = kFolder;
    // Twelve controls to begin with; the images and the last static text pushed below bring the
    // list to 12 + 6 + 1 = 19, which is why it is not const.
    strtest::Controls user{{"button", "button_sell"},           {"button", "button_cancelorder"},
                           {"editbox", "editbox_realfee"},      {"editbox", "editbox_sellprice"},
                           {"editbox", "editbox_sellpricechar"}, {"editbox", "editbox_playername"},
                           {"listbox", "listbox_mysummon"},     {"listbox", "listbox_myorder"},
                           {"listbox", "listbox_base_info"},    {"statictext", "statictext_feerate"},
                           {"checkbox", "checkbox_selectsell"}, {"listbox", "listbox_ability_ifo"}};
    // imagestatic_NONAME1 to imagestatic_NONAME6 are the page's image controls. SummonMarketTest
    // clicks and reads six portraits on this page, three for the player's summons and three for
    // the orders, so the run must not be shortened.
    for (int i = 1; i <= 6; ++i) user.push_back({"imagestatic", "imagestatic_NONAME" + std::to_string(i)});
    // Numbered 6 although no other NONAME static text is on the page. SummonMarketTest looks up
    // MAP_NONAME6 and expects that control to be hidden once the window is open.
    user.push_back({"statictext", "statictext_NONAME6"});
    strtest::WriteLayout((folder + "DLG_SummonMarketUserDLG.ddf").c_str(), "dialog_summonmarket_user", user, 540);
    // SummonMarketTest drives most of this page by hand: the three radio buttons decide which
    // kinds combobox_kind offers, button_first and button_next turn the pages, and statictext_page
    // shows the position, for example 1 / 3.
    strtest::WriteLayout((folder + "DLG_SummonMarketBuyDLG.ddf").c_str(), "dialog_summonmarket_buy",
                         {{"imagestatic", "imagestatic_portrait"},
                          {"button", "button_buy"},
                          {"button", "button_first"},
                          {"button", "button_next"},
                          {"button", "button_selectorder"},
                          {"button", "button_refresh"},
                          {"listbox", "listbox_summon"},
                          {"listbox", "listbox_base_info"},
                          {"listbox", "listbox_ability_ifo"},
                          {"combobox", "combobox_kind"},
                          {"radiobutton", "radiobutton_summon"},
                          {"radiobutton", "radiobutton_summon_pet"},
                          {"radiobutton", "radiobutton_summon_boss"},
                          {"statictext", "statictext_page"}},
                         540);
    WriteMarketChiefLayout("DLG_SummonMarketChiefDlg.ddf", "dialog_summonmarketchief");
}

// The house's and the land's application and chief pages.
inline strtest::Controls RentalUserControls() {
    // Returned by value, so a caller gets a list of its own. The house and the land user pages
    // both take it, and a control added here therefore appears in DLG_HouseUser.ddf and
    // DLG_LandUser.ddf alike.
    return {{"editbox", "editbox_rent_fee"},
            {"editbox", "editbox_rent_period"},
            {"editbox", "editbox_contract"},
            {"button", "button_apply"},
            {"button", "button_cancel_apply"}};
}
inline strtest::Controls RentalChiefControls() {
    // Ten controls, used for the house's and the land's chief pages. The two list boxes have a
    // refresh button apiece, matched by the ending of the name: rentlist and applylist.
    return {{"editbox", "editbox_rent_fee"},       {"editbox", "editbox_rent_period"},
            {"editbox", "editbox_explain"},        {"listbox", "listbox_rentlist"},
            {"listbox", "listbox_applylist"},      {"button", "button_setup"},
            {"button", "button_refresh_rentlist"}, {"button", "button_refresh_applylist"},
            {"button", "button_rent"},             {"button", "button_clear_list"}};
}

// Used by two table rows, the house window as it stands and the one that sets
// Switch_ChangeHouseList. Both list files are written on every call, so either row can run after
// it.
inline void WriteHouseLayouts() {
    strtest::WriteFrameLayout();
    strtest::WriteCommonPageLayouts();
    const std::string folder = kFolder;
    const strtest::Controls list{
        {"listbox", "listbox_houselist"}, {"button", "button_enter"}, {"button", "button_recall_house"}};
    strtest::WriteLayout((folder + "DLG_HouseList.ddf").c_str(), "dialog_houselist", list, 540);
    // Copied before the push so that the old list keeps its three controls and the new file gets
    // those plus listbox_myhouselist. Both files use the entry dialog_houselist, and the path
    // separates them.
    strtest::Controls newList = list;
    newList.push_back({"listbox", "listbox_myhouselist"});
    strtest::WriteLayout((folder + "DLG_HouseNewList.ddf").c_str(), "dialog_houselist", newList, 540);
    strtest::WriteLayout((folder + "DLG_HouseUser.ddf").c_str(), "dialog_houseuser", RentalUserControls(), 540);
    strtest::WriteLayout((folder + "DLG_HouseChief.ddf").c_str(), "dialog_housechief", RentalChiefControls(), 540);
}

inline void WriteLandLayouts() {
    strtest::WriteFrameLayout();
    strtest::WriteCommonPageLayouts();
    const std::string folder = kFolder;
    // The land list's one control is called listbox_houselist, the same name as on the house page,
    // so a search for it turns up both. The land page has no enter or recall button.
    strtest::WriteLayout((folder + "DLG_LandList.ddf").c_str(), "dialog_landlist", {{"listbox", "listbox_houselist"}},
                         540);
    // The control lists are the very ones used in WriteHouseLayouts; just the file and entry names
    // turn them into land pages.
    strtest::WriteLayout((folder + "DLG_LandUser.ddf").c_str(), "dialog_landuser", RentalUserControls(), 540);
    strtest::WriteLayout((folder + "DLG_LandChief.ddf").c_str(), "dialog_landchief", RentalChiefControls(), 540);
}

// The house user window and its four pages.
inline void WriteHouseUserInfoLayouts() {
    // Like the account book, this window has a subfolder and a base layout of its own, so neither
    // the frame nor the common pages are written.
    const std::string folder = std::string(kFolder) + "NHouseUserInfoDlg/";
    // The buttons are numbered 1, 2 and 4, and the table row skips an id in the same place: 2263,
    // 2264, 2266. The row repeats these names, so renumbering button_NONAME4 to close the gap
    // would have to be done there as well.
    strtest::WriteLayout((folder + "DLG_HouseUserInfoBase.ddf").c_str(), "dialog_HouseUserInfoBase",
                         {{"button", "button_NONAME1"}, {"button", "button_NONAME2"}, {"button", "button_NONAME4"}},
                         420);
    // button_NONAME1 and button_NONAME2 are also names in the base layout. The entries differ, so
    // a NONAME has to be read together with the entry it is listed under.
    strtest::WriteLayout((folder + "DLG_HouseUserItem.ddf").c_str(), "dialog_HouseUserItem",
                         {{"editbox", "editbox_NONAME1"},
                          {"statictext", "statictext_NONAME1"},
                          {"button", "button_NONAME1"},
                          {"button", "button_NONAME2"},
                          {"listview", "listview_NONAME1"},
                          {"listview", "listview_NONAME2"},
                          {"editbox", "editbox_Item_Count"}},
                         400);
    strtest::WriteLayout((folder + "DLG_HouseUserHorse.ddf").c_str(), "dialog_HouseUserHorse",
                         {{"editbox", "editbox_NONAME1"},
                          {"listbox", "listbox_NONAME1"},
                          {"button", "button_NONAME1"},
                          {"button", "button_NONAME2"},
                          {"button", "button_NONAME3"}},
                         400);
    // The control list is empty, yet the call is still made so that the fourth page has a layout
    // file and an entry like the others.
    strtest::WriteLayout((folder + "DLG_HouseUserSecondhand.ddf").c_str(), "dialog_HouseUserSecondhand", {}, 400);
    strtest::WriteLayout((folder + "DLG_HouseUserManagement.ddf").c_str(), "dialog_HouseUserManagement",
                         {{"statictext", "statictext_NONAME1"},
                          {"editbox", "editbox_NONAME1"},
                          {"editbox", "editbox_NONAME2"},
                          {"button", "button_NONAME1"}},
                         400);
}

}  // namespace structurestest
