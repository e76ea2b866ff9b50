/*
 * Builds the stock exchange's window from its pages and passes message box answers back to the
 * page that asked. Create sets up the base window first, then fills the visitors' tabs and the
 * chief's tabs by slot number. The pages handle their own controls; this class holds no pointers
 * to them and finds them again through GetPage. That ties the slots in Create to the two getters:
 * the trading page belongs in slot 0 and the offering page in slot 1, or the answers to their
 * questions are dropped.
 */
#include "dialogs/structures/stock/CNStockDlg.h"

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "NLib/cltCommonLogic.h"
#include "client/DialogClient.h"
#include "common/systems/cltStockManager.h"
#include "dialogs/base/structure/CNStrInfoDlg.h"
#include "dialogs/base/structure/CNStrPayTaxDlg.h"
#include "dialogs/base/structure/CNStrRepairDlg.h"
#include "dialogs/base/structure/CNStrResignChiefDlg.h"
#include "dialogs/structures/stock/CNStockPages.h"

// A base Create that fails ends the set-up before a page is allocated.
void CNStockDlg::Create() {
    if (!CNStrBaseDlg::Create(kIndex, StockManager(), kPortraitFrame)) return;
    auto text = [](SI32 n) { return GetTxtFromMgr(n); };
    const SI32 w = kTabWidth;
    SetTabStyle(1, 1);
    AddUserTab(0, text(3446), w, new CNStockUserDlg(), CNStockUserDlg::kLayoutFile, CNStockUserDlg::kDialogName);
    // where the offering is switched off its slot stays empty and the others keep theirs
    if (!pclClient || !pclClient->IsCountrySwitch(Switch_AddCapitalRemove))
        AddUserTab(1, text(3447), w, new CNStockUser2Dlg(), CNStockUser2Dlg::kLayoutFile, CNStockUser2Dlg::kDialogName);
    AddUserTab(2, text(3448), w, new CNStrInfoDlg(), CNStrInfoDlg::kLayoutFile, CNStrInfoDlg::kDialogName);
    AddUserTab(3, text(5994), w, new CNStockPublicSubscriptionDlg(), CNStockPublicSubscriptionDlg::kLayoutFile,
               CNStockPublicSubscriptionDlg::kDialogName);
    SetTabStyle(1, 1);
    AddChiefTab(0, text(3442), w, new CNStockChiefDlg(), CNStockChiefDlg::kLayoutFile, CNStockChiefDlg::kDialogName);
    AddChiefTab(1, text(3443), w, new CNStrPayTaxDlg(), CNStrPayTaxDlg::kLayoutFile, CNStrPayTaxDlg::kDialogName);
    AddChiefTab(2, text(3444), w, new CNStrRepairDlg(), CNStrRepairDlg::kLayoutFile, CNStrRepairDlg::kDialogName);
    AddChiefTab(3, text(3445), w, new CNStrResignChiefDlg(), CNStrResignChiefDlg::kLayoutFile,
                CNStrResignChiefDlg::kDialogName);
    SelectTab(0);
    m_uiActionInterval = kActionInterval;
    m_bActionTimer = true;
}

void CNStockDlg::ShowDefaultExplain() { SetExplainText(GetTxtFromMgr(kDefaultExplainText)); }

CNStockUserDlg* CNStockDlg::GetUserPage() const { return dynamic_cast<CNStockUserDlg*>(GetPage(0, 0)); }
// Gives null when slot 1 was left empty by the country switch, so callers test the result before
// using it.
CNStockUser2Dlg* CNStockDlg::GetOfferingPage() const { return dynamic_cast<CNStockUser2Dlg*>(GetPage(1, 0)); }

// The number alone picks the page, so the message numbers of the two pages must stay distinct. The
// ok flag and the bytes go on unread, since the page checks them itself.
void CNStockDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    if (msgNumber == CNStockUserDlg::MSG_BUY || msgNumber == CNStockUserDlg::MSG_SELL) {
        if (CNStockUserDlg* user = GetUserPage()) user->RetMsgBox(ok, msgNumber, data, dataLength);
    } else if (msgNumber == CNStockUser2Dlg::MSG_BUY) {
        if (CNStockUser2Dlg* offering = GetOfferingPage()) offering->RetMsgBox(ok, msgNumber, data, dataLength);
    }
}
