// The social family's guild info, member, send-message, play match, black-army MVP and guild
// dungeon dialogs, each from a small layout with the controls it builds.
#include "tests/dialogs/DialogFamilyTable.h"
#include "tests/dialogs/social/GuildInfoLayouts.h"

namespace {

using dialogtest::sFamilyDialog;

sFamilyDialog Row(SI16 index, const char* className, void (*write)(), const guildinfotest::sLayout& layout) {
    sFamilyDialog row{index, className, write, layout.file, {}};
    for (const guildinfotest::sControl& c : layout.controls) {
        row.controls.push_back(c.name);
        row.controlIds.push_back(c.id);
    }
    return row;
}

std::vector<sFamilyDialog> GuildInfoRows() {
    using namespace guildinfotest;
    return {
        Row(259, "CNGuildInfoDlg", &WriteGuildInfoLayout, GuildInfoLayout()),
        Row(263, "CNGuildMemberDlg", &WriteGuildMemberLayout, GuildMemberLayout()),
        Row(264, "CNGuildSendMsgDlg", &WriteGuildSendMsgLayout, GuildSendMsgLayout()),
        Row(129, "CNPlayMatchDlg", &WritePlayMatchLayout, PlayMatchLayout()),
        Row(202, "CNBlackArmyMVPDlg", &WriteMVPLayout, MVPLayout()),
        Row(261, "CNGuildDungeonDlg", &WriteGuildDungeonLayout, GuildDungeonLayout()),
        Row(262, "CNGuildDungeonApplyDlg", &WriteGuildDungeonApplyLayout, GuildDungeonApplyLayout()),
    };
}

const dialogtest::FamilyTableRegistrar kGuildInfo("social-guildinfo", false, &GuildInfoRows);

}  // namespace
