#include "dialogs/trade/TradeFamily.h"

#include "dialogs/trade/private/CNPrivateTradeButtonDlg.h"
#include "dialogs/trade/private/CNPrivateTradeDlg.h"

namespace {

template <class T>
CDialogBase* Construct() {
    return new T();
}

}  // namespace

void RegisterTradeDialogClasses(cltDialogClasses& classes) {
    classes.Set(CNPrivateTradeButtonDlg::kIndex, {&Construct<CNPrivateTradeButtonDlg>, nullptr, nullptr});
    classes.Set(CNPrivateTradeDlg::kIndex, {&Construct<CNPrivateTradeDlg>, nullptr, nullptr});
    classes.Set(CNPrivateTradeReplyDlg::kIndex, {&Construct<CNPrivateTradeReplyDlg>, nullptr, nullptr});
}
