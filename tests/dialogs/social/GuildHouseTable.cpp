// The social family's guild house, from the structure frame's layout and its pages' layouts.
#include "tests/dialogs/DialogFamilyTable.h"
#include "tests/dialogs/social/GuildHouseLayouts.h"

namespace {

std::vector<dialogtest::sFamilyDialog> GuildHouseRows() {
    return {{183, "CNGuildStrDlg", &guildhousetest::WriteLayouts, "NInterface/Data/NStructureDlg/DLG_NStrBaseDlg.ddf",
             {"editbox_explain", "imagestatic_portrait", "button_close", "button_minimize", "button_unminimize",
              "button_chief"},
             true,
             {10001, 10002, 10003, 10004, 10005, 10006}}};
}

const dialogtest::FamilyTableRegistrar kGuildHouse("social-guildhouse", false, &GuildHouseRows);

}  // namespace
