// The social family's friend dialogs, each from a small layout with the controls it builds.
#include "tests/dialogs/DialogFamilyTable.h"
#include "tests/dialogs/social/FriendsLayouts.h"

namespace {

using dialogtest::sFamilyDialog;

// Names and ids are pushed in the same loop, so controls[n] and controlIds[n] describe the same
// control. A test that walks both lists relies on this pairing.
sFamilyDialog Row(SI16 index, const char* className, void (*write)(), const friendstest::sLayout& layout) {
    sFamilyDialog row{index, className, write, layout.file, {}};
    for (const friendstest::sControl& c : layout.controls) {
        row.controls.push_back(c.name);
        row.controlIds.push_back(c.id);
    }
    return row;
}

std::vector<sFamilyDialog> FriendRows() {
    return {
        Row(267, "CNNewFriendDlg", &friendstest::WriteNewFriendLayout, friendstest::NewFriendLayout()),
        Row(36, "CNFriendAddAcceptDlg", &friendstest::WriteAddAcceptLayout, friendstest::AddAcceptLayout()),
        Row(268, "CNFriendChangeGroupNameDlg", &friendstest::WriteGroupNameLayout, friendstest::GroupNameLayout()),
        Row(266, "CNFriendMemoDlg", &friendstest::WriteMemoLayout, friendstest::MemoLayout()),
    };
}

// This is a namespace-scope object, so its construction registers the family without a call from
// elsewhere. It receives the function FriendRows and not finished rows.
const dialogtest::FamilyTableRegistrar kFriends("social-friends", false, &FriendRows);

}  // namespace
