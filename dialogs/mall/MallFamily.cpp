#include "dialogs/mall/MallFamily.h"

#include "dialogs/mall/itemmall/CNNewItemMallDlg.h"

void RegisterMallDialogClasses(cltDialogClasses& classes) {
    classes.Set(CNNewItemMallDlg::kIndex, {&Construct<CNNewItemMallDlg>, nullptr, nullptr});
}
