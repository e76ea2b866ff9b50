// The trade family's private trade rows: the two hidden holders of the handshake's questions, built
// in code.
#include "tests/dialogs/DialogFamilyTable.h"

namespace {

std::vector<dialogtest::sFamilyDialog> PrivateTradeRows() {
    return {
        {114, "CNPrivateTradeButtonDlg", nullptr, nullptr, {}},
        {216, "CNPrivateTradeReplyDlg", nullptr, nullptr, {}},
    };
}

const dialogtest::FamilyTableRegistrar kPrivateTrade("trade/private", false, &PrivateTradeRows);

}  // namespace
