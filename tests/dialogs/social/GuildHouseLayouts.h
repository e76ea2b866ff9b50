#pragma once
// The guild house's layouts: the structure frame and a small layout for each of its nine pages.
#include "tests/dialogs/base/structure/StrLayouts.h"

namespace guildhousetest {

inline void WriteLayouts() {
    strtest::WriteFrameLayout();
    const char* const pages[][2] = {
        {"DLG_GuildStrList.ddf", "dialog_guildstrlist"},   {"DLG_GuildStrUser.ddf", "dialog_guildstruser"},
        {"DLG_NStrInfoDlg.ddf", "dialog_strinfo"},         {"DLG_GuildWarList.ddf", "dialog_guildwarlist"},
        {"DLG_GuildStrChief.ddf", "dialog_guildstrchief"}, {"DLG_NStrPayTaxDlg.ddf", "dialog_strpaytax"},
        {"DLG_NStrRepair.ddf", "dialog_strrepair"},        {"DLG_NStrResignChief.ddf", "dialog_resignchief"},
        {"DLG_GuildManage.ddf", "dialog_guildmanage"}};
    for (const auto& page : pages)
        strtest::WritePageLayout((std::string("NInterface/Data/NStructureDlg/") + page[0]).c_str(), page[1]);
}

}  // namespace guildhousetest
