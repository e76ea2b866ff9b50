/*
 * Sets up the bank's window on top of CNStrBaseDlg: Create adds the visitor and chief tabs,
 * selects the first and starts the action timer. A question asked by the account page names this
 * window as its receiver, so the answer arrives in RetMsgBox here and is handed back to that page.
 */
#include "dialogs/structures/bank/CNBankDlg.h"

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "common/systems/cltBankManager.h"
#include "dialogs/base/structure/CNStrPayTaxDlg.h"
#include "dialogs/base/structure/CNStrRepairDlg.h"
#include "dialogs/base/structure/CNStrResignChiefDlg.h"
#include "dialogs/structures/bank/CNBankPages.h"

void CNBankDlg::Create() {
    cltClient* client = ClientObject();
    cltBankManager* bank = client ? MainManager<cltBankManager>() : nullptr;
    // When the base refuses, no tabs are added and the timer stays untouched.
    if (!CNStrBaseDlg::Create(kIndex, bank, kPortraitFrame)) return;

    auto text = [](SI32 n) { return GetTxtFromMgr(n); };
    SetTabStyle(1, 1);
    AddUserTab(0, text(3440), 80, new CNBankUserDlg(), CNBankUserDlg::kLayoutFile, CNBankUserDlg::kDialogName);
    AddUserTab(1, text(3441), 80, new CNBankInfoDlg(), CNBankInfoDlg::kLayoutFile, CNBankInfoDlg::kDialogName);
    SetTabStyle(1, 1);
    AddChiefTab(0, text(3442), 60, new CNBankChiefDlg(), CNBankChiefDlg::kLayoutFile, CNBankChiefDlg::kDialogName);
    AddChiefTab(1, text(3443), 60, new CNStrPayTaxDlg(), CNStrPayTaxDlg::kLayoutFile, CNStrPayTaxDlg::kDialogName);
    AddChiefTab(2, text(3444), 60, new CNStrRepairDlg(), CNStrRepairDlg::kLayoutFile, CNStrRepairDlg::kDialogName);
    AddChiefTab(3, text(3445), 60, new CNStrResignChiefDlg(), CNStrResignChiefDlg::kLayoutFile,
                CNStrResignChiefDlg::kDialogName);
    SelectTab(0);
    m_uiActionInterval = kActionInterval;
    m_bActionTimer = true;
}

void CNBankDlg::ShowDefaultExplain() { SetExplainText(GetTxtFromMgr(kDefaultExplainText)); }

// Relies on the account page being the first user tab added in Create. With another page in that
// place the cast gives null and the answers to its questions are dropped.
CNBankUserDlg* CNBankDlg::GetUserPage() const { return dynamic_cast<CNBankUserDlg*>(GetPage(0, 0)); }

void CNBankDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    if (msgNumber != CNBankUserDlg::MSG_CLOSE_ACCOUNT && msgNumber != CNBankUserDlg::MSG_WITHDRAW_ALL) return;
    if (CNBankUserDlg* user = GetUserPage()) user->RetMsgBox(ok, msgNumber, data, dataLength);
}
