/*
 * Writes the layout files for the guild house in one call, which a fixture has to make before it
 * opens the house. The frame comes first, then the guild's own pages with named controls, and at
 * the end the pages shared with other structures.
 */
#pragma once
// The guild house's layouts: the structure frame and a small layout for each of its nine pages, the
// guild list and guild user pages with the controls they map.
#include <string>

#include "tests/dialogs/base/structure/StrLayouts.h"

namespace guildhousetest {

inline void WriteLayouts() {
    strtest::WriteFrameLayout();
    // The closing slash is needed because the file names are appended directly. Each joined path
    // is a temporary that lives until its call returns.
    const std::string folder = "NInterface/Data/NStructureDlg/";
    strtest::WriteLayout((folder + "DLG_GuildStrList.ddf").c_str(), "dialog_guildstrlist",
                         {{"listbox", "listbox_guildstrlist"},
                          {"button", "button_enter"},
                          {"button", "button_guildmake"},
                          {"button", "button_guildjoin"}},
                         540);
    strtest::WriteLayout((folder + "DLG_GuildStrUser.ddf").c_str(), "dialog_guildstruser",
                         {{"editbox", "editbox_guildname"},
                          {"button", "button_apply"},
                          {"button", "button_cancel1"},
                          {"button", "button_moveguild"},
                          {"editbox", "editbox_contract"}},
                         540);
    strtest::WriteLayout((folder + "DLG_GuildManage.ddf").c_str(), "dialog_guildmanage",
                         {{"listbox", "listbox_application"}, {"button", "button_accept"}, {"button", "button_reject"}},
                         540);
    // There is a single button_setup, and both setup entries the page maps resolve to it.
    strtest::WriteLayout((folder + "DLG_GuildStrChief.ddf").c_str(), "dialog_guildstrchief",
                         {{"editbox", "editbox_feerate"},
                          {"editbox", "editbox_rent_fee"},
                          {"button", "button_setup"},
                          {"listbox", "listbox_application"},
                          {"statictext", "statictext_NONAME2"}},
                         540);
    // No control list is given here, unlike the pages above.
    strtest::WritePageLayout((folder + "DLG_GuildWarList.ddf").c_str(), "dialog_guildwarlist");
    strtest::WriteCommonPageLayouts();
}

}  // namespace guildhousetest
