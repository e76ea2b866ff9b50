/*
 * Enters the five make and shop windows of this group into the dialog class table, each under its
 * class's kIndex with a construct function and null for the other two fields. No window is built
 * here; Construct is only pointed to.
 */
#include "dialogs/trade/make/MakeShopDialogs.h"

#include "dialogs/trade/make/CNMakeItemDemoDlg.h"
#include "dialogs/trade/make/CNManufactureDlg.h"
#include "dialogs/trade/make/CNManufactureNPCDlg.h"
#include "dialogs/trade/make/CNPersonalShopSearchDlg.h"

void RegisterMakeShopDialogClasses(cltDialogClasses& classes) {
    classes.Set(CNPersonalShopSearchDlg::kIndex, {&Construct<CNPersonalShopSearchDlg>, nullptr, nullptr});
    classes.Set(CNManufactureDlg::kIndex, {&Construct<CNManufactureDlg>, nullptr, nullptr});
    classes.Set(CNManufactureNPCDlg::kIndex, {&Construct<CNManufactureNPCDlg>, nullptr, nullptr});
    classes.Set(CNBeginnerWeaponNPCDlg::kIndex, {&Construct<CNBeginnerWeaponNPCDlg>, nullptr, nullptr});
    classes.Set(CNMakeItemDemoDlg::kIndex, {&Construct<CNMakeItemDemoDlg>, nullptr, nullptr});
}
