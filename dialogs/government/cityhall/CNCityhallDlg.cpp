/*
 * Builds the city hall window from its tab pages and passes message box answers to the page that
 * asked. Create opens the base window on the city hall manager, adds the user tabs and then the
 * chief tabs, and last disables those the tutorial village does without. A page's question comes
 * back through RetMsgBox, where PageOfBox turns the box number into a page. The destructor takes
 * down two dialogs that stand beside the window.
 */
#include "dialogs/government/cityhall/CNCityhallDlg.h"

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/systems/cltCityHallManager.h"
#include "dialogs/base/structure/CNStrRepairDlg.h"
#include "dialogs/base/structure/CNStrResignChiefDlg.h"
#include "dialogs/government/cityhall/CNCityhallFundDlgs.h"
#include "dialogs/government/cityhall/CNCityhallGeneralMeetingDlg.h"
#include "dialogs/government/cityhall/CNCityhallInfoDlg.h"
#include "dialogs/government/cityhall/CNCityhallChiefDlg.h"
#include "dialogs/government/cityhall/CNCityhallGuardianDlgs.h"
#include "dialogs/government/cityhall/CNCityhallResidentDlg.h"
#include "common/records/DialogIndexCore.h"

namespace {

// Page must have a default constructor and the constants kLayoutFile and kDialogName; the title is
// a text number, looked up here.
template <class Page>
void AddUser(CNCityhallDlg& window, SI32 n, SI32 title, SI32 width) {
    window.AddUserTab(n, GetTxtFromMgr(title), width, new Page(), Page::kLayoutFile, Page::kDialogName);
}
template <class Page>
void AddChief(CNCityhallDlg& window, SI32 n, SI32 title, SI32 width) {
    window.AddChiefTab(n, GetTxtFromMgr(title), width, new Page(), Page::kLayoutFile, Page::kDialogName);
}

}  // namespace

CNCityhallDlg::~CNCityhallDlg() {
    if (ClientLogic()) {
        CDialogBase* tree = DialogHost().GetDialog(DLG_VILLAGETREE);
        // The tree goes only if it was really created, while the vote dialog is deleted whenever
        // the host knows it.
        if (tree && tree->m_bCreated) tree->DeleteDialog();
        if (CDialogBase* vote = DialogHost().GetDialog(DLG_CITYHALLGENERALMEETING2)) vote->DeleteDialog();
    }
}

void CNCityhallDlg::Create() {
    cltCommonLogic* client = ClientLogic();
    cltCityHallManager* hall = client ? MainManager<cltCityHallManager>(client) : nullptr;
    if (!CNStrBaseDlg::Create(kIndex, hall, kPortraitFrame)) return;
    const bool china = client->uiServiceArea == kChinaArea;
    const bool donate = client->IsCountrySwitch(Switch_DonateDlg);

    SetTabStyle(2, 1);
    AddUser<CNCityhallInfoDlg>(*this, USER_INFO, 3461, 80);
    AddUser<CNCityhallInfo2Dlg>(*this, USER_FINANCE, 3462, 80);
    AddUser<CNCityhallStockHolderDlg>(*this, USER_STOCKHOLDER, 3463, 80);
    SetTabStyle(2, 2);
    AddUser<CNCityhallResidentDlg>(*this, USER_RESIDENT, 3464, 80);
    AddUser<CNCityhallGeneralMeetingDlg>(*this, USER_MEETING, 3465, 160);
    // This tab exists only under the switch, so the tutorial block below tests the same flag
    // before disabling it.
    if (donate) AddUser<CNCityhallDonateDlg>(*this, USER_DONATE, 10163, 100);

    SetTabStyle(2, 1);
    AddChief<CNCityhallChiefDlg>(*this, CHIEF_CHIEF, 3466, 60);
    AddChief<CNCityhallCapitalDlg>(*this, CHIEF_CAPITAL, 3467, 60);
    AddChief<CNCityhallGodDlg>(*this, CHIEF_GOD, 3468, china ? 50 : 60);
    AddChief<CNCityhallSetBaseMoneyDlg>(*this, CHIEF_BASEMONEY, 5998, china ? 100 : 90);
    SetTabStyle(2, 2);
    AddChief<CNCityhallEventDlg>(*this, CHIEF_EVENT, 3469, 90);
    AddChief<CNStrRepairDlg>(*this, CHIEF_REPAIR, 3444, 90);
    AddChief<CNStrResignChiefDlg>(*this, CHIEF_RESIGN, 3445, 90);

    if (client->IsCountrySwitch(Switch_TutorialVillage) && hall && hall->siOpenVillage == 1) {
        DisableTab(USER_STOCKHOLDER, 0);
        DisableTab(USER_MEETING, 0);
        if (donate) DisableTab(USER_DONATE, 0);
        // Runs over consecutive enum values, so a chief tab put between CHIEF_CAPITAL and
        // CHIEF_RESIGN is disabled too. CHIEF_CHIEF lies before the range and stays usable.
        for (SI32 n = CHIEF_CAPITAL; n <= CHIEF_RESIGN; ++n) DisableTab(n, 1);
    }
    SelectTab(1);
    m_uiActionInterval = kActionInterval;
    m_bActionTimer = true;
}

void CNCityhallDlg::ShowDefaultExplain() { SetExplainText(GetTxtFromMgr(kDefaultExplainText)); }

// The second argument of GetPage picks the row: 0 for user tabs, 1 for chief tabs. Box 23, for
// example, falls in 21 to 25 and gives the guardian's page. A new question on a page needs its
// number added here, or its answer is dropped.
CNStrTabDlg* CNCityhallDlg::PageOfBox(SI16 msgNumber) const {
    if (msgNumber == 0 || msgNumber == 1) return GetPage(USER_MEETING, 0);
    if (msgNumber == 2 || msgNumber == 3) return GetPage(USER_RESIDENT, 0);
    if (msgNumber == 20) return GetPage(CHIEF_EVENT, 1);
    if (msgNumber >= 21 && msgNumber <= 25) return GetPage(CHIEF_GOD, 1);
    if (msgNumber == 30) return GetPage(CHIEF_CHIEF, 1);
    if (msgNumber == 31) return GetPage(USER_DONATE, 0);
    return nullptr;
}

void CNCityhallDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    // The number is passed on unchanged, since a page tests it again or uses it to tell its own
    // questions apart.
    if (CNStrTabDlg* page = PageOfBox(msgNumber)) page->RetMsgBox(ok, msgNumber, data, dataLength);
}
