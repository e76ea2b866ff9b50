// The social family's table: the main chat window and the emoticon picker, both built in code.
#include "tests/dialogs/DialogFamilyTable.h"

namespace {

std::vector<dialogtest::sFamilyDialog> SocialRows() {
    return {
        {195, "CNChatDlg", nullptr, nullptr, {}},
        {265, "CNEmoticonDlg", nullptr, nullptr, {}},
        {30, "CNPartyDlg", nullptr, nullptr, {}},
        {31, "CNPartyInviteDlg", nullptr, nullptr, {}},
    };
}

const dialogtest::FamilyTableRegistrar kSocial("social", false, &SocialRows);

}  // namespace
