/*
 * Enters the two making windows in the dialog class table under their own indexes, each with its
 * constructing function.
 */
#include "dialogs/trade/making/MakingDialogs.h"

#include "dialogs/trade/making/CNNewEnchantOtherDlg.h"
#include "dialogs/trade/making/CNNewMakeItemDlg.h"

void RegisterMakingDialogClasses(cltDialogClasses& classes) {
    classes.Set(CNNewMakeItemDlg::kIndex, {&Construct<CNNewMakeItemDlg>, nullptr, nullptr});
    classes.Set(CNNewEnchantOtherDlg::kIndex, {&Construct<CNNewEnchantOtherDlg>, nullptr, nullptr});
}
