/*
 * Describes the acu trade window and its four pages as constant tables and writes each one out as
 * a layout file. Each accessor holds one table with a file path, a dialog name and the controls as
 * kind, name and number. WriteAcuTradeLayouts passes the five tables to WriteLayout, and the test
 * fixture runs it in its set-up, before a test opens the window. The tables never change after
 * they are built, so tests share nothing through them but the files.
 */
#pragma once
// Small layouts of the acu trade window and its four pages, written into the current game folder.
#include "tests/dialogs/quest/QuestLayouts.h"

namespace questtest {

// The four tab buttons sell, buy, withdraw and passport carry the consecutive numbers 508 to 511.
// The tab test steps from the first tab id to the last by adding one, so a number put between them
// would break that loop.
inline const sLayout& AcuTradeLayout() {
    // A function-local static is built on the first call and lives until the program ends, so the
    // returned reference stays valid for callers.
    static const sLayout layout{"NInterface/Data/NAcuTradeDlg/DLG_NAcuTrade_Parent.ddf",
                                "dialog_acutrade_parent",
                                {{"statictext", "statictext_portrait", 499},
                                 {"editbox", "editbox_notice", 500},
                                 {"outline", "outline_NONAME1", 501},
                                 {"outline", "outline_NONAME2", 502},
                                 {"statictext", "statictext_NONAME2", 503},
                                 {"statictext", "statictext_NONAME3", 504},
                                 {"statictext", "statictext_NONAME4", 505},
                                 {"editbox", "editbox_exchangerate", 506},
                                 {"editbox", "editbox_haveacu", 507},
                                 {"button", "button_sell", 508},
                                 {"button", "button_buy", 509},
                                 {"button", "button_withdraw", 510},
                                 {"button", "button_passport", 511},
                                 {"button", "button_refresh", 512},
                                 {"button", "button_close", 513}}};
    return layout;
}

// The name button_sell also occurs in the parent window, there as 508 and here as 527. The number,
// not the name, tells the tab from the button that starts the sale.
inline const sLayout& AcuSellLayout() {
    static const sLayout layout{"NInterface/Data/NAcuTradeDlg/DLG_NAcuTrade_Sell.ddf",
                                "dialog_acutrade_sell",
                                {{"editbox", "editbox_listedacu", 521},
                                 {"editbox", "editbox_price", 522},
                                 {"editbox", "editbox_acu", 523},
                                 {"editbox", "editbox_unit", 524},
                                 {"editbox", "editbox_total", 525},
                                 {"button", "button_cancel", 526},
                                 {"button", "button_sell", 527}}};
    return layout;
}

// The numbers skip 530: the list is 528, the amount box 529 and the buy button 531.
inline const sLayout& AcuBuyLayout() {
    static const sLayout layout{"NInterface/Data/NAcuTradeDlg/DLG_NAcuTrade_Buy.ddf",
                                "dialog_acutrade_buy",
                                {{"listbox", "listbox_aculist", 528},
                                 {"editbox", "editbox_buyacu", 529},
                                 {"button", "button_buy", 531}}};
    return layout;
}

// As with selling, button_withdraw names both the parent's tab, 510, and this page's own button,
// 555.
inline const sLayout& AcuWithdrawLayout() {
    static const sLayout layout{"NInterface/Data/NAcuTradeDlg/DLG_NAcuTrade_Withdraw.ddf",
                                "dialog_acutrade_withdraw",
                                {{"editbox", "editbox_saveacu", 553},
                                 {"editbox", "editbox_withdrawacu", 554},
                                 {"button", "button_withdraw", 555},
                                 {"listbox", "listbox_tradeaculist", 556}}};
    return layout;
}

// The name box and the issue button work as a pair in the tests: text typed into 546 decides
// whether 545 is enabled.
inline const sLayout& AcuPassportLayout() {
    static const sLayout layout{"NInterface/Data/NAcuTradeDlg/DLG_NAcuTrade_Passport.ddf",
                                "dialog_acutrade_passport",
                                {{"statictext", "statictext_portrait", 538},
                                 {"statictext", "statictext_servername", 539},
                                 {"statictext", "statictext_day", 540},
                                 {"statictext", "statictext_period", 541},
                                 {"statictext", "statictext_issueacu", 542},
                                 {"statictext", "statictext_extendacu", 543},
                                 {"button", "button_extend", 544},
                                 {"button", "button_issue", 545},
                                 {"editbox", "editbox_name", 546},
                                 {"editbox", "editbox_notice1", 547},
                                 {"editbox", "editbox_notice2", 548}}};
    return layout;
}

// Writes the parent and all four pages, since opening the window builds every page at once and not
// only the one shown.
inline void WriteAcuTradeLayouts() {
    WriteLayout(AcuTradeLayout());
    WriteLayout(AcuSellLayout());
    WriteLayout(AcuBuyLayout());
    WriteLayout(AcuWithdrawLayout());
    WriteLayout(AcuPassportLayout());
}

}  // namespace questtest
