// The social family's my-guild window, the guild applicants and the guild war recommendation dialogs.
#include "tests/dialogs/DialogFamilyTable.h"
#include "tests/dialogs/social/MyGuildLayouts.h"

namespace {

std::vector<dialogtest::sFamilyDialog> MyGuildRows() {
    using namespace myguildtest;
    return {{250, "CNMyGuildBaseDlg", &WriteBaseLayout, kBaseLayout.c_str(), BaseControls(), true, {589, 590}},
            {258, "CNBeGuildMemberDlg", &WriteApplicantsLayout, kApplicantsLayout.c_str(), ApplicantsControls(), true,
             {642, 643, 644, 645}},
            {272, "CNGuildWarRecommandDlg", &WriteRecommendLayout, kRecommendLayout.c_str(), RecommendControls(), true,
             {737, 738}}};
}

const dialogtest::FamilyTableRegistrar kMyGuild("social-myguild", false, &MyGuildRows);

}  // namespace
