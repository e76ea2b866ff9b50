/*
 * Builds the layout files from which the guild war tests open their dialogs. WriteLayouts starts
 * with the guild house's files, then writes the war list page, and ends with WriteApplyLayout,
 * which the dialog table also uses by itself. A test has to call them before it opens a dialog
 * that needs them.
 */
#pragma once
// The guild war page's layout (over the guild house's plain one) and the guild war apply dialog's,
// with the controls the classes map, written into the current game folder.
#include <string>

#include "tests/dialogs/social/GuildHouseLayouts.h"
#include "tests/support/FixtureWriter.h"

namespace guildwartest {

inline constexpr const char* kApplyLayout = "NInterface/Data/NGuildWarApply/DLG_NGuildWarApply.ddf";

inline void WriteApplyLayout() {
    testsupport::WriteGameFile(kApplyLayout,
                               "dialog>dialog,dialog_guildwar_apply,100,100,280,170,,280,170,0,1,0,0,,0,Title,0,1,1,\n"
                               "statictext>statictext,statictext_explain,10,30,260,60,,260,60,0,1,0,0,,0,0,,\n"
                               "statictext>statictext,statictext_lefttime,10,100,260,18,,260,18,0,1,0,0,,0,0,,\n"
                               "button>button,button_confirm,60,140,70,20,,70,20,0,1,0,0,,0,0,,\n"
                               "button>button,button_deny,150,140,70,20,,70,20,0,1,0,0,,0,0,,\n");
}

inline void WriteLayouts() {
    // This must come first, because it writes a plain war list page that would otherwise replace
    // the one below.
    guildhousetest::WriteLayouts();
    std::string text = "dialog>dialog,dialog_guildwarlist,100,100,540,470,,540,470,0,1,0,0,,0,,0,1,1,\n";
    // The third string holds the trailing fields, which differ by control type.
    const char* const controls[][3] = {{"combobox", "combobox_roomindex", "60,"},
                                       {"listbox", "listbox_warlist", "1,1,16,1,"},
                                       {"button", "button_recommand", ","},
                                       {"editbox", "editbox_enemyname", ",1,1,"},
                                       {"button", "button_apply", ","}};
    int y = 20;
    for (const auto& c : controls) {
        // The fifth control becomes
        // "button>button,button_apply,10,100,120,18,,120,18,0,1,0,0,,0,0,,".
        text += std::string(c[0]) + ">" + c[0] + "," + c[1] + ",10," + std::to_string(y) +
                ",120,18,,120,18,0,1,0,0,,0,0," + c[2] + "\n";
        y += 20;
    }
    testsupport::WriteGameFile("NInterface/Data/NStructureDlg/DLG_GuildWarList.ddf", text);
    WriteApplyLayout();
}

}  // namespace guildwartest
