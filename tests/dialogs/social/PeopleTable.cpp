// The social family's king election, personal info and low-level list dialogs, each from a small
// layout with the controls it builds.
#include "tests/dialogs/DialogFamilyTable.h"
#include "tests/dialogs/social/PeopleLayouts.h"

namespace {

using dialogtest::sFamilyDialog;

sFamilyDialog Row(SI16 index, const char* className, void (*write)(), const friendstest::sLayout& layout) {
    sFamilyDialog row{index, className, write, layout.file, {}};
    for (const friendstest::sControl& c : layout.controls) {
        row.controls.push_back(c.name);
        row.controlIds.push_back(c.id);
    }
    return row;
}

std::vector<sFamilyDialog> PeopleRows() {
    return {
        Row(54, "CNVoteKingDlg", &peopletest::WriteVoteKingLayout, peopletest::VoteKingLayout()),
        Row(328, "CNVoteStatusDlg", &peopletest::WriteVoteStatusLayout, peopletest::VoteStatusLayout()),
        Row(108, "CNPersonalInfoDlg", &peopletest::WritePersonalInfoLayout, peopletest::PersonalInfoLayout()),
        Row(247, "CNLowLevelDlg", &peopletest::WriteLowLevelLayout, peopletest::LowLevelLayout()),
    };
}

const dialogtest::FamilyTableRegistrar kPeople("social-people", false, &PeopleRows);

}  // namespace
