// The trade family's private trade rows: the two hidden holders of the handshake's questions, built
// in code, and the trade window from its layout.
#include "tests/dialogs/DialogFamilyTable.h"
#include "tests/dialogs/trade/private/PrivateTradeLayout.h"

namespace {

std::vector<dialogtest::sFamilyDialog> PrivateTradeRows() {
    std::vector<const char*> names;
    std::vector<SI16> ids;
    for (const auto& c : privatetradetest::TradeControls()) {
        names.push_back(c.name);
        ids.push_back(c.id);
    }
    return {
        {114, "CNPrivateTradeButtonDlg", nullptr, nullptr, {}},
        {116, "CNPrivateTradeDlg", &privatetradetest::WriteTradeLayout, privatetradetest::kTradeLayout, names, true, ids},
        {216, "CNPrivateTradeReplyDlg", nullptr, nullptr, {}},
    };
}

const dialogtest::FamilyTableRegistrar kPrivateTrade("trade/private", false, &PrivateTradeRows);

}  // namespace
