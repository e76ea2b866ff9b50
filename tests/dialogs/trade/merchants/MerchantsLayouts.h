#pragma once
// Small layouts of the foreign merchant's dialogs, with the controls their classes build.
#include <string>

#include "tests/dialogs/trade/npc/NPCTradeLayouts.h"

namespace merchantstest {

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

inline const npctradetest::sLayout& ForeignChooserLayout() {
    static const npctradetest::sLayout layout{"NInterface/Data/NForeignMerchantDlg/DLG_ForeignMerchant.ddf",
                                              "dialog_Foreign_Merchant",
                                              {{"statictext", "statictext_NONAME1", 1240},
                                               {"editbox", "editbox_NONAME1", 1241},
                                               {"button", "button_NONAME1", 1242},
                                               {"button", "button_NONAME2", 1243}}};
    return layout;
}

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

// The layout with the combo box's own fields.
inline void WriteMerchantLayout(const npctradetest::sLayout& layout) {
    std::string text = std::string("dialog>dialog,") + layout.entry + ",100,100,420,460,,420,460,0,1,0,0,,0,Title,0,1,1,\n";
    int y = 20;
    for (const npctradetest::sControl& c : layout.controls) {
        if (std::string(c.kind) == "combobox")
            text += std::string("combobox>combobox,") + c.name + ",10," + std::to_string(y) +
                    ",120,20,NInterface/Common/Common_4X20_00_103.Spr,120,40,1,3,0,0,,0,0,70,5,\n";
        else
            text += npctradetest::ControlLine(c, y);
        y += 10;
    }
    testsupport::WriteGameFile(layout.file, text);
}
inline void WriteForeignSellLayout() { WriteMerchantLayout(ForeignSellLayout()); }
inline void WriteForeignChooserLayout() { WriteMerchantLayout(ForeignChooserLayout()); }
inline void WriteWennyManLayout() { WriteMerchantLayout(WennyManLayout()); }

}  // namespace merchantstest
