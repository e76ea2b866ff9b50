/*
 * Describes the window layouts as data and writes them as files, so the tests can open the real
 * window classes on small layouts. Each layout function builds its description once, on first use,
 * and returns a reference to it that stays valid until the program ends. Numbered fills in runs of
 * controls whose names and ids count upwards, and the write functions hand the finished
 * descriptions to the writers of the npc and gathering tests. The write functions must run before
 * a window is created, as the window binds its controls from the file by name and id.
 */
#pragma once
// Small layouts of the world-money windows with the controls their classes bind, written into the
// current game folder.
#include <string>

#include "tests/dialogs/trade/gathering/GatheringLayouts.h"
#include "tests/dialogs/trade/npc/NPCTradeLayouts.h"

namespace worldmarkettest {

// Each control is a kind, a name and an id, and all three have to agree with what the window class
// binds.
inline const npctradetest::sLayout& WorldMoneyBuyLayout() {
    static const npctradetest::sLayout layout{"NInterface/Data/NSetWorldMoneyBuy/DLG_NSetWorldMoneyBuy.ddf",
                                              "dialog_worldmoney_distribution",
                                              {{"statictext", "statictext_NONAME1", 367},
                                               {"button", "button_buy", 368},
                                               {"button", "button_reject", 369},
                                               {"editbox", "editbox_explain", 370},
                                               {"editbox", "editbox_num", 371}}};
    return layout;
}

// Needed before CNSetWorldMoneyBuyDlg is built; the purchase tests call it from their SetUp.
inline void WriteWorldMoneyBuyLayout() { npctradetest::WriteLayout(WorldMoneyBuyLayout()); }

// The market window, its two pages and the exchange window.
inline const npctradetest::sLayout& TradeBaseLayout() {
    // The window's own frame with its buttons; the two pages have layouts of their own.
    static const npctradetest::sLayout layout{"NInterface/Data/NTradeServerDlg/DLG_TradeBase.ddf",
                                              "dialog_tradebase",
                                              {{"imagestatic", "imagestatic_NONAME1", 414},
                                               {"editbox", "editbox_NONAME1", 415},
                                               {"button", "button_NONAME1", 416},
                                               {"button", "button_NONAME2", 417},
                                               {"button", "button_NONAME3", 418},
                                               {"outline", "outline_NONAME1", 419}}};
    return layout;
}

// Builds a layout from a run of count controls of one kind, followed by the ones listed in rest.
// With the stem "statictext_NONAME", first id 378 and count 6 it makes statictext_NONAME1 to
// statictext_NONAME6 with ids 378 to 383.
inline npctradetest::sLayout Numbered(const char* file, const char* entry, const char* kind, const char* stem,
                                      SI16 firstId, int count, std::vector<npctradetest::sControl> rest) {
    // Static because the layouts outlive this call, and shared by all callers: each call adds its
    // names behind those of the earlier ones.
    static std::vector<std::string> names;  // the controls keep pointers to their names
    // Growing past the reserved space would move the strings and leave the stored c_str pointers
    // dangling. The three layouts here use 6, 4 and 13 names, 23 in all, far below 256. Raise the
    // number if the total ever comes near it, since later calls do not reserve more.
    names.reserve(256);
    npctradetest::sLayout layout{file, entry, {}};
    for (int i = 0; i < count; ++i) {
        // Names count from 1 while the loop counts from 0, so the control with firstId itself is
        // number 1.
        names.push_back(std::string(stem) + std::to_string(i + 1));
        layout.controls.push_back({kind, names.back().c_str(), static_cast<SI16>(firstId + i)});
    }
    // The order is kept: the run comes first and the single controls follow it.
    for (const auto& c : rest) layout.controls.push_back(c);
    return layout;
}

inline const npctradetest::sLayout& TradeSellLayout() {
    // The run covers ids 378 to 383. statictext_NONAME10 is listed by hand because its number does
    // not continue the run.
    static const npctradetest::sLayout layout =
        Numbered("NInterface/Data/NTradeServerDlg/DLG_TradeSell.ddf", "dialog_tradesell", "statictext",
                 "statictext_NONAME", 378, 6,
                 {{"statictext", "statictext_ranktype", 384},
                  {"statictext", "statictext_NONAME10", 385},
                  {"editbox", "editbox_feerate", 386},
                  {"editbox", "editbox_fee", 387},
                  {"editbox", "editbox_amount", 388},
                  {"editbox", "editbox_price", 389},
                  {"button", "button_sell", 390},
                  {"button", "button_cancel_order", 391},
                  {"listview", "listview_myinventory", 392},
                  {"listview", "listview_marketstorage", 393},
                  {"outline", "outline_NONAME1", 394}});
    return layout;
}

inline const npctradetest::sLayout& TradeBuyLayout() {
    // The run covers ids 395 to 398, and the single controls go on from 399.
    static const npctradetest::sLayout layout =
        Numbered("NInterface/Data/NTradeServerDlg/DLG_TradeBuy.ddf", "dialog_tradebuy", "statictext",
                 "statictext_NONAME", 395, 4,
                 {{"statictext", "statictext_showitem", 399},
                  {"imagestatic", "imagestatic_NationFlag", 400},
                  {"editbox", "editbox_amount", 401},
                  {"editbox", "editbox_explain", 402},
                  {"editbox", "editbox_itemprice", 403},
                  {"editbox", "editbox_worldmoneyprice", 404},
                  {"editbox", "editbox_nationname", 405},
                  {"button", "button_refresh", 406},
                  {"button", "button_buy", 407},
                  {"combobox", "combobox_itemtype", 408},
                  {"combobox", "combobox_item", 409},
                  {"listbox", "listbox_orderlist", 410},
                  {"outline", "outline_NONAME1", 411},
                  {"outline", "outline_NONAME2", 412},
                  {"outline", "outline_NONAME3", 413}});
    return layout;
}

inline const npctradetest::sLayout& AqTradeLayout() {
    // The exchange is a window of its own, so its file is written separately from the market's
    // three.
    static const npctradetest::sLayout layout =
        Numbered("NInterface/Data/NAqTradeWindowDlg/DLG_NAqTradeWindow.ddf", "dialog_aqtrade", "statictext",
                 "statictext_NONAME", 341, 13,
                 {{"button", "button_NONAME1", 353},
                  {"button", "button_NONAME2", 354},
                  {"button", "button_NONAME3", 355},
                  {"button", "button_NONAME4", 356},
                  {"button", "button_NONAME5", 357},
                  {"editbox", "editbox_NONAME1", 358},
                  {"editbox", "editbox_NONAME2", 359},
                  {"editbox", "editbox_NONAME3", 360},
                  {"editbox", "editbox_NONAME4", 361},
                  {"listbox", "listbox_NONAME1", 362},
                  {"listbox", "listbox_NONAME2", 363},
                  {"outline", "outline_NONAME1", 364},
                  {"outline", "outline_NONAME2", 365},
                  {"outline", "outline_NONAME3", 366}});
    return layout;
}

// The market window's three files.
inline void WriteTradeBaseLayouts() {
    // Opening the market window gives it both its sell and its buy page, so all three files are
    // written together even for a test that uses one page.
    npctradetest::WriteLayout(TradeBaseLayout());
    npctradetest::WriteLayout(TradeSellLayout());
    // The buy page, the one of the three with comboboxes and a listbox, goes through the gathering
    // tests' writer.
    gatheringtest::WriteGatheringLayout(TradeBuyLayout());
}
inline void WriteAqTradeLayout() { npctradetest::WriteLayout(AqTradeLayout()); }

}  // namespace worldmarkettest
