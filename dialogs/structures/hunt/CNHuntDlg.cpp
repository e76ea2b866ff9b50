/*
 * Builds the hunting ground window from shared structure pages and the hunt pages, then passes on
 * to the change-map page what arrives at the window: message box answers and the drawing pass.
 * That page is found by its tab position, so Create and GetChangeMapPage must agree on it.
 */
#include "dialogs/structures/hunt/CNHuntDlg.h"

#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "common/systems/cltHuntManager.h"
#include "dialogs/base/structure/CNStrInfoDlg.h"
#include "dialogs/base/structure/CNStrPayTaxDlg.h"
#include "dialogs/base/structure/CNStrRepairDlg.h"
#include "dialogs/base/structure/CNStrResignChiefDlg.h"
#include "dialogs/structures/hunt/CNHuntPages.h"

void CNHuntDlg::Create() {
    // When the base window cannot be created, no tabs are added and the timer stays untouched.
    if (!CNStrBaseDlg::Create(kIndex, HuntManager(), kPortraitFrame)) return;
    auto text = [](SI32 n) { return GetTxtFromMgr(n); };
    SetTabStyle(1, 1);
    AddUserTab(0, text(3843), 80, new CNHuntUserDlg(), CNHuntUserDlg::kLayoutFile, CNHuntUserDlg::kDialogName);
    // user slot 1 stays empty
    AddUserTab(2, text(3844), 80, new CNStrInfoDlg(), CNStrInfoDlg::kLayoutFile, CNStrInfoDlg::kDialogName);
    SetTabStyle(2, 1);
    AddChiefTab(0, text(5056), 80, new CNHuntChiefDlg(), CNHuntChiefDlg::kLayoutFile, CNHuntChiefDlg::kDialogName);
    AddChiefTab(1, text(4712), 60, new CNStrPayTaxDlg(), CNStrPayTaxDlg::kLayoutFile, CNStrPayTaxDlg::kDialogName);
    AddChiefTab(2, text(3444), 60, new CNStrRepairDlg(), CNStrRepairDlg::kLayoutFile, CNStrRepairDlg::kDialogName);
    AddChiefTab(3, text(3445), 60, new CNStrResignChiefDlg(), CNStrResignChiefDlg::kLayoutFile,
                CNStrResignChiefDlg::kDialogName);
    SetTabStyle(2, 2);
    AddChiefTab(4, text(5508), 140, new CNHuntChangeMapDlg(), CNHuntChangeMapDlg::kLayoutFile,
                CNHuntChangeMapDlg::kDialogName);
    // Selected after all the tabs have been added, so the first page exists by then.
    SelectTab(0);
    m_uiActionInterval = kActionInterval;
    // The hunt pages count on this timer: their Action methods refresh the lists and read the
    // window's action counter.
    m_bActionTimer = true;
}

void CNHuntDlg::ShowDefaultExplain() { SetExplainText(GetTxtFromMgr(kDefaultExplainText)); }

// Looks for tab 4 of the chief's set, the slot filled in Create. If another page stood there the
// cast would give null, and both callers would then do nothing.
CNHuntChangeMapDlg* CNHuntDlg::GetChangeMapPage() const { return dynamic_cast<CNHuntChangeMapDlg*>(GetPage(4, 1)); }

void CNHuntDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    // The change-map page opens its box with this window as the receiver, so the answer lands here
    // and is handed on unchanged.
    if (msgNumber != CNHuntChangeMapDlg::MSG_SETUP) return;
    if (CNHuntChangeMapDlg* page = GetChangeMapPage()) page->RetMsgBox(ok, msgNumber, data, dataLength);
}

void CNHuntDlg::DrawAfter(CSurface16* surface, SI16 x, SI16 y) {
    // The base draws first so that the map preview ends up on top of the window.
    CNStrBaseDlg::DrawAfter(surface, x, y);
    CNHuntChangeMapDlg* page = GetChangeMapPage();
    if (page && page->IsShown()) page->DrawAfter(surface, x, y);
}
