// The social family's table: the chat window, the emoticon picker, the whisper windows and their
// store's dialogs and the residents dialog, built in code where their layouts are missing.
#include "tests/dialogs/DialogFamilyTable.h"

namespace {

std::vector<dialogtest::sFamilyDialog> SocialRows() {
    std::vector<dialogtest::sFamilyDialog> rows = {
        // the chat lines and tabs lie above the input bar; without emoticons the picker is queued for
        // deletion at its least size, narrower than its close button's place
        {195, "CNChatDlg", nullptr, nullptr, {}, true, {}, true},
        {265, "CNEmoticonDlg", nullptr, nullptr, {}, true, {}, true},
        {30, "CNPartyDlg", nullptr, nullptr, {}},
        {31, "CNPartyInviteDlg", nullptr, nullptr, {}},
        {135, "CNResidentsDlg", nullptr, nullptr, {}},
        {149, "CNPrivateChatRejectDlg", nullptr, nullptr, {}},
        {274, "CNAutoAnswerDlg", nullptr, nullptr, {}},
    };
    for (SI16 i = 139; i <= 148; ++i) rows.push_back({i, "CNPrivateChatDlg", nullptr, nullptr, {}});
    return rows;
}

const dialogtest::FamilyTableRegistrar kSocial("social", false, &SocialRows);

}  // namespace
