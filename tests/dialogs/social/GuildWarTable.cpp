// The social family's guild war apply dialog.
#include "tests/dialogs/DialogFamilyTable.h"
#include "tests/dialogs/social/GuildWarLayouts.h"

namespace {

// Names and ids are parallel lists, so 735 belongs to button_confirm; a control added to one needs
// its id at the same place in the other.
std::vector<dialogtest::sFamilyDialog> GuildWarRows() {
    return {{271, "CNGuildWarApplyDlg", &guildwartest::WriteApplyLayout, guildwartest::kApplyLayout,
             {"statictext_explain", "statictext_lefttime", "button_confirm", "button_deny"},
             true,
             {733, 734, 735, 736}}};
}

const dialogtest::FamilyTableRegistrar kGuildWar("social-guildwar", false, &GuildWarRows);

}  // namespace
