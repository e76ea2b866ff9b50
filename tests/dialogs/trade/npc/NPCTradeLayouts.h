/*
 * Turns small tables of controls into layout text and writes it where the dialogs load it from.
 * Each table holds a control's kind, name and id; WriteLayout makes one dialog row from it and
 * then a row per control through ControlLine. The ids never reach the written text: they stay in
 * the table, to be paired with the names by whoever needs both. The writers without arguments each
 * bind one table to WriteLayout, so that a plain function pointer can stand for them.
 */
#pragma once
// Small layouts of the NPC merchants' dialogs, with the controls their classes build, written into the
// current game folder.
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "tests/support/DialogLayoutRows.h"
#include "tests/support/FixtureWriter.h"

namespace npctradetest {

using sControl = testsupport::sLayoutControl;
using sLayout = testsupport::sDialogLayout;

// The kind is both the row's tag and its first field. A button "b" at y 30 gives
// "button>button,b,10,30,160,40,,160,40,0,1,0,0,,0,0,,": the last comma is the default tail.
inline std::string ControlLine(const sControl& c, int y) {
    const std::string kind = c.kind;
    std::string tail = ",";
    // These three kinds have fields of their own at the end of the row. A kind not named here,
    // such as statictext or button, keeps the lone comma, so a new kind with extra fields needs a
    // branch.
    if (kind == "listview") tail = "0,1,1,0,0,2,2,2,2,32,32,";
    else if (kind == "listbox") tail = "1,1,16,1,";
    else if (kind == "editbox") tail = ",0,0,";
    return kind + ">" + kind + "," + c.name + ",10," + std::to_string(y) + ",160,40,,160,40,0,1,0,0,,0,0," + tail + "\n";
}

// Rows follow the order of the table, from y 20 in steps of 10, so the tenth control of
// NPCTrade1Layout stands at y 110.
inline void WriteLayout(const sLayout& layout) {
    std::string text = std::string("dialog>dialog,") + layout.entry + ",100,100,420,460,,420,460,0,1,0,0,,0,Title,0,1,1,\n";
    int y = 20;
    for (const sControl& c : layout.controls) {
        text += ControlLine(c, y);
        y += 10;
    }
    testsupport::WriteGameFile(layout.file, text);
}

// Built on the first call and kept for the whole run, so the returned reference stays valid for
// callers that hold it.
inline const sLayout& NPCTrade1Layout() {
    static const sLayout layout{"NInterface/Data/NNPCTrade1/DLG_NNPCTrade1.ddf",
                                "dialog_NNPCTrade1",
                                {{"statictext", "statictext_NNPCTrade1", 1272},
                                 {"statictext", "statictext_NNPCTrade2", 1273},
                                 {"statictext", "statictext_NNPCTrade3", 1274},
                                 {"statictext", "statictext_NNPCTrade4", 1275},
                                 {"statictext", "statictext_NNPCTrade5", 1276},
                                 {"editbox", "editbox_NNPCTrade", 1277},
                                 {"button", "button_NNPCTrade1", 1278},
                                 {"button", "button_NNPCTrade2", 1279},
                                 {"listview", "listview_NNPCTrade1", 1280},
                                 {"listview", "listview_NNPCTrade2", 1281}}};
    return layout;
}

inline void WriteNPCTrade1Layout() { WriteLayout(NPCTrade1Layout()); }

// The trade merchant's and the potter's layout; the first id of the seven controls differs.
inline sLayout TradeMerchantLayout(SI16 firstId) {
    // Returned by value, since a static would keep the ids of its first caller. The sums are int,
    // and braces refuse to narrow an int to SI16, hence the casts. With 1265 the list view gets
    // 1269, with 1331 it gets 1335.
    return {"NInterface/Data/NTradeMerchantDlg/DLG_TradeMerchant.ddf",
            "dialog_TradeMerchant",
            {{"statictext", "statictext_NONAME1", firstId},
             {"statictext", "statictext_NONAME2", static_cast<SI16>(firstId + 1)},
             {"statictext", "statictext_NONAME3", static_cast<SI16>(firstId + 2)},
             {"editbox", "editbox_NONAME1", static_cast<SI16>(firstId + 3)},
             {"listview", "listview_NONAME1", static_cast<SI16>(firstId + 4)},
             {"button", "button_NONAME1", static_cast<SI16>(firstId + 5)},
             {"button", "button_NONAME2", static_cast<SI16>(firstId + 6)}}};
}
// The ids are not written, so the file made here with 1265 serves the potter, whose ids start at
// 1331, just as well.
inline void WriteTradeMerchantLayout() { WriteLayout(TradeMerchantLayout(1265)); }

inline const sLayout& NPCMenuLayout() {
    static const sLayout layout{"NInterface/Data/NNPCMenu/DLG_NNPCMenu.ddf",
                                "dialog_NNPCMenu",
                                {{"statictext", "statictext_NNPCMenu1", 1110},
                                 {"statictext", "statictext_NNPCMenu2", 1111},
                                 {"button", "button_NNPCMenu1", 1112},
                                 {"button", "button_NNPCMenu2", 1113},
                                 {"button", "button_NNPCMenu3", 1114},
                                 {"button", "button_NNPCMenu4", 1115}}};
    return layout;
}
inline void WriteNPCMenuLayout() { WriteLayout(NPCMenuLayout()); }

inline const sLayout& InvestmentLayout() {
    static const sLayout layout{"NInterface/Data/NInvestment/DLG_NInvestment.ddf",
                                "dialog_Investment",
                                {{"statictext", "statictext_Investment1", 1228},
                                 {"statictext", "statictext_Investment2", 1229},
                                 {"statictext", "statictext_Investment3", 1230},
                                 {"listbox", "listbox_Investment", 1231},
                                 {"button", "button_Investment1", 1232},
                                 {"button", "button_Investment2", 1233}}};
    return layout;
}
inline void WriteInvestmentLayout() { WriteLayout(InvestmentLayout()); }

// The control names repeat those of TradeMerchantLayout under another file and dialog entry, so an
// id goes with its layout and not with the name alone: editbox_NONAME1 is 1246 here and 1268
// there.
inline const sLayout& HorseMerchantLayout() {
    static const sLayout layout{"NInterface/Data/NTradeMerchantHorseDlg/DLG_TradeMerchantHorse.ddf",
                                "dialog_TradeMerchant_Horse",
                                {{"statictext", "statictext_NONAME1", 1244},
                                 {"statictext", "statictext_NONAME2", 1245},
                                 {"editbox", "editbox_NONAME1", 1246},
                                 {"editbox", "editbox_NONAME2", 1247},
                                 {"button", "button_NONAME1", 1248},
                                 {"button", "button_NONAME2", 1249}}};
    return layout;
}
inline void WriteHorseMerchantLayout() { WriteLayout(HorseMerchantLayout()); }

}  // namespace npctradetest
