#pragma once
// The village structure family's layouts: the structure frame, the common pages and each window's
// own pages with the controls they map. A new window adds its writer here and its row to
// StructuresTable.cpp.
#include <string>

#include "tests/dialogs/base/structure/StrLayouts.h"

namespace structurestest {

inline const char* const kFolder = "NInterface/Data/NStructureDlg/";

inline void WriteBankLayouts() {
    strtest::WriteFrameLayout();
    strtest::WriteCommonPageLayouts();
    const std::string folder = kFolder;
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
    strtest::WriteLayout((folder + "DLG_BankInfoDlg.ddf").c_str(), "dialog_bankinfo",
                         {{"editbox", "editbox_strdura"},
                          {"editbox", "editbox_chief"},
                          {"editbox", "editbox_money"},
                          {"editbox", "editbox_total_input_money"},
                          {"editbox", "editbox_profit"},
                          {"listbox", "listbox_taxlist"}},
                         540);
    strtest::WriteLayout((folder + "DLG_BankChiefDlg.ddf").c_str(), "dialog_bankchief",
                         {{"editbox", "editbox_feerate"}, {"button", "button_setfeerate"}}, 540);
}

}  // namespace structurestest
