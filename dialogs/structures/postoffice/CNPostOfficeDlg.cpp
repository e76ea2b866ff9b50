/*
 * Builds the post office window's tabs and hands each message box answer to the page that asked
 * the question. Pages are not stored: a getter fetches one by its tab number and casts it to the
 * expected class, so a tab that is absent or of another class gives null and the answer is
 * dropped. The record tab's number depends on the group switch, so Create settles it before adding
 * that tab and the getter reads it later.
 */
#include "dialogs/structures/postoffice/CNPostOfficeDlg.h"

#include <string>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/systems/cltPostOfficeManager.h"
#include "dialogs/base/structure/CNStrInfoDlg.h"
#include "dialogs/base/structure/CNStrPayTaxDlg.h"
#include "dialogs/base/structure/CNStrRepairDlg.h"
#include "dialogs/base/structure/CNStrResignChiefDlg.h"
#include "dialogs/structures/postoffice/CNPostOfficeGroup.h"
#include "dialogs/structures/postoffice/CNPostOfficeRecvPages.h"
#include "dialogs/structures/postoffice/CNPostOfficeSendPages.h"

namespace {
constexpr const char* kFolder = "NInterface/Data/NStructureDlg/";
// The result is a temporary string, so its c_str() holds good until the end of the call it is
// passed to and must not be kept in a variable.
std::string Layout(const char* file) { return std::string(kFolder) + file; }
}  // namespace

void CNPostOfficeDlg::Create() {
    cltCommonLogic* client = ClientLogic();
    cltPostOfficeManager* post = client ? MainManager<cltPostOfficeManager>(client) : nullptr;
    // Without a client the base gets a null manager. When the base returns false nothing below
    // runs, so no tabs are added and no quest condition is reported.
    if (!CNStrBaseDlg::Create(kIndex, post, kPortraitFrame)) return;

    auto text = [](SI32 n) { return GetTxtFromMgr(n); };
    // Without a client both switches count as off, which gives the DLG_PostOfficeRecv.ddf layout
    // and no group tab.
    const bool reply = client && client->IsCountrySwitch(Switch_reply);
    const bool group = client && client->IsCountrySwitch(Switch_Postoffice_Group_Message);
    SetTabStyle(2, 1);
    AddUserTab(0, text(3470), 80, new CNPostOfficeSendItemDlg(), Layout("DLG_PostOfficeSendItem.ddf").c_str(),
               "dialog_postoffice_senditem");
    AddUserTab(1, text(3471), 80, new CNPostOfficeSendMoneyDlg(), Layout("DLG_PostOfficeSendMoney.ddf").c_str(),
               "dialog_postoffice_sendmoney");
    AddUserTab(2, text(3472), 80, new CNStrInfoDlg(), CNStrInfoDlg::kLayoutFile, CNStrInfoDlg::kDialogName);
    SetTabStyle(2, 2);
    AddUserTab(3, text(3473), 80, new CNPostOfficeRecvDlg(),
               Layout(reply ? "DLG_PostOfficeRecv_New.ddf" : "DLG_PostOfficeRecv.ddf").c_str(),
               "dialog_postoffice_recv");
    // The group tab takes number 4 and pushes the record tab to 5. This has to be set before the
    // record tab is added, and GetRecordPage relies on the same value.
    m_siRecordTab = group ? 5 : 4;
    // The group page reuses the layout and dialog name of the single send-item tab; what differs
    // is the class, which hides the receiver controls.
    if (group)
        AddUserTab(4, text(8758), 80, new CNPostOfficeSendItem2Dlg(), Layout("DLG_PostOfficeSendItem.ddf").c_str(),
                   "dialog_postoffice_senditem");
    AddUserTab(m_siRecordTab, text(3474), 80, new CNPostOfficeRecordDlg(), Layout("DLG_PostOfficeRecord.ddf").c_str(),
               "dialog_postoffice_record");
    SetTabStyle(1, 1);
    AddChiefTab(0, text(3442), 68, new CNPostOfficeChiefDlg(), Layout("DLG_PostOfficeChief.ddf").c_str(),
                "dialog_postoffice_chief");
    AddChiefTab(1, text(3443), 68, new CNStrPayTaxDlg(), CNStrPayTaxDlg::kLayoutFile, CNStrPayTaxDlg::kDialogName);
    AddChiefTab(2, text(3444), 65, new CNStrRepairDlg(), CNStrRepairDlg::kLayoutFile, CNStrRepairDlg::kDialogName);
    AddChiefTab(3, text(3445), 65, new CNStrResignChiefDlg(), CNStrResignChiefDlg::kLayoutFile,
                CNStrResignChiefDlg::kDialogName);
    SelectTab(0);
    m_uiActionInterval = kActionInterval;
    m_bActionTimer = true;
    auto* chars = client ? MainManager<cltCharManager>(client) : nullptr;
    // Character 1 is the player's own. The report is skipped without a character manager or when
    // that character is not a cltCharClient.
    if (auto* me = chars ? dynamic_cast<cltCharClient*>(chars->GetChar(1)) : nullptr)
        me->ReportQuestCondition(kQuestCondition);
}

void CNPostOfficeDlg::ShowDefaultExplain() { SetExplainText(GetTxtFromMgr(kDefaultExplainText)); }

CNPostOfficeSendItemDlg* CNPostOfficeDlg::GetSendItemPage() const {
    return dynamic_cast<CNPostOfficeSendItemDlg*>(GetPage(0, 0));
}
CNPostOfficeSendMoneyDlg* CNPostOfficeDlg::GetSendMoneyPage() const {
    return dynamic_cast<CNPostOfficeSendMoneyDlg*>(GetPage(1, 0));
}
CNPostOfficeSendItem2Dlg* CNPostOfficeDlg::GetGroupPage() const {
    // Without the group switch tab 4 holds the record page, so the cast fails and this returns
    // null, not a page of the wrong class.
    return dynamic_cast<CNPostOfficeSendItem2Dlg*>(GetPage(4, 0));
}
CNPostOfficeRecordDlg* CNPostOfficeDlg::GetRecordPage() const {
    return dynamic_cast<CNPostOfficeRecordDlg*>(GetPage(m_siRecordTab, 0));
}

// Refusals are passed on as well as OK answers, with data and length unchanged, so checking them
// is the page's task.
void CNPostOfficeDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    switch (msgNumber) {
        case CNPostOfficeSendItemDlg::MSG_SEND_ITEM:
        case CNPostOfficeSendItemDlg::MSG_SEND_MSG:
            if (CNPostOfficeSendItemDlg* page = GetSendItemPage()) page->RetMsgBox(ok, msgNumber, data, dataLength);
            // Asked after the page has handled the answer, so a request the page sends from its
            // own RetMsgBox goes out ahead of the list request. The money and group cases do not
            // refresh the list.
            if (CNPostOfficeRecordDlg* record = GetRecordPage()) record->RequestList();
            break;
        case CNPostOfficeSendMoneyDlg::MSG_SEND_MONEY:
        case CNPostOfficeSendMoneyDlg::MSG_SEND_MSG:
            if (CNPostOfficeSendMoneyDlg* page = GetSendMoneyPage()) page->RetMsgBox(ok, msgNumber, data, dataLength);
            break;
        case CNPostOfficeSendItem2Dlg::MSG_GROUP_ITEM:
        case CNPostOfficeSendItem2Dlg::MSG_GROUP_MSG:
            if (CNPostOfficeSendItem2Dlg* page = GetGroupPage()) page->RetMsgBox(ok, msgNumber, data, dataLength);
            break;
        default: break;
    }
}
