/*
 * Fills the dialog table's rows for the village structure windows. A row pairs the index a window
 * class declares for itself with a function that constructs that class, so no window is built
 * during registration. The other two slots are null in all of these rows: the classes need no
 * operation beyond their own Create.
 */
#include "dialogs/structures/StructuresFamily.h"

#include "dialogs/structures/accountbook/CNAccountBookBaseDlg.h"
#include "dialogs/structures/bank/CNBankDlg.h"
#include "dialogs/structures/house/CNHouseDlg.h"
#include "dialogs/structures/house/CNHouseUserInfoDlg.h"
#include "dialogs/structures/house/CNLandDlg.h"
#include "dialogs/structures/hunt/CNHuntDlg.h"
#include "dialogs/structures/market/CNMarketDlg.h"
#include "dialogs/structures/market/CNMarketUserBuySubDlg.h"
#include "dialogs/structures/markets/CNHorseMarketDlg.h"
#include "dialogs/structures/markets/CNRealEstateMarketDlg.h"
#include "dialogs/structures/markets/CNSummonMarketDlg.h"
#include "dialogs/structures/postoffice/CNPostOfficeDlg.h"
#include "dialogs/structures/postoffice/CNPostOfficeGroup.h"
#include "dialogs/structures/stock/CNStockDlg.h"

void RegisterStructureDialogClasses(cltDialogClasses& classes) {
    // Index and constructor must name the same class. With CNBankDlg::kIndex beside
    // &Construct<CNStockDlg>, a request for the bank would bring up the stock window.
    classes.Set(CNBankDlg::kIndex, {&Construct<CNBankDlg>, nullptr, nullptr});
    classes.Set(CNStockDlg::kIndex, {&Construct<CNStockDlg>, nullptr, nullptr});
    classes.Set(CNMarketDlg::kIndex, {&Construct<CNMarketDlg>, nullptr, nullptr});
    classes.Set(CNHuntDlg::kIndex, {&Construct<CNHuntDlg>, nullptr, nullptr});
    classes.Set(CNMarketUserBuySubDlg::kIndex, {&Construct<CNMarketUserBuySubDlg>, nullptr, nullptr});
    classes.Set(CNPostOfficeDlg::kIndex, {&Construct<CNPostOfficeDlg>, nullptr, nullptr});
    classes.Set(CNPostOfficeGroupListDlg::kIndex, {&Construct<CNPostOfficeGroupListDlg>, nullptr, nullptr});
    // Only the outer window has a row; its page, CNAccountBookPart1Dlg, is constructed by the
    // window's own Create.
    classes.Set(CNAccountBookBaseDlg::kIndex, {&Construct<CNAccountBookBaseDlg>, nullptr, nullptr});
    classes.Set(CNHorseMarketDlg::kIndex, {&Construct<CNHorseMarketDlg>, nullptr, nullptr});
    classes.Set(CNRealEstateMarketDlg::kIndex, {&Construct<CNRealEstateMarketDlg>, nullptr, nullptr});
    classes.Set(CNSummonMarketDlg::kIndex, {&Construct<CNSummonMarketDlg>, nullptr, nullptr});
    classes.Set(CNHouseDlg::kIndex, {&Construct<CNHouseDlg>, nullptr, nullptr});
    classes.Set(CNLandDlg::kIndex, {&Construct<CNLandDlg>, nullptr, nullptr});
    classes.Set(CNHouseUserInfoBaseDlg::kIndex, {&Construct<CNHouseUserInfoBaseDlg>, nullptr, nullptr});
}
