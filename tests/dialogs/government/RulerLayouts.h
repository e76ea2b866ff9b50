#pragma once
// Small layouts of the ruler's office, its policy and siege dialogs, the war-join window and the
// justice ministry with its pages, with the controls their classes build.
#include <string>
#include <vector>

#include "tests/dialogs/government/GovernmentLayouts.h"

namespace governmenttest {

inline const sLayout& SiegeLayout() {
    static const sLayout layout{"NInterface/Data/NVardunDlg/DLG_VardunSiege.ddf", "dialog_vardunSiege",
                                {{"button", "button_villagerank", 313}, {"button", "button_siegelist", 314}}};
    return layout;
}

inline void WriteSiegeLayouts() {
    WriteMinistryLayout(SiegeLayout());
    WriteMinistryLayout({"NInterface/Data/NVardunDlg/DLG_VardunSiegeRank.ddf", "dialog_vardunsiegerank",
                         {{"listbox", "listbox_villagerank", 315}, {"button", "button_siege", 316}}});
    WriteMinistryLayout({"NInterface/Data/NVardunDlg/DLG_VardunSiegeList.ddf", "dialog_vardunsiegelist",
                         {{"listbox", "listbox_siegelist", 317}, {"statictext", "statictext_NONAME1", 318}}});
}

}  // namespace governmenttest
