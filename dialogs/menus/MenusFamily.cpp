#include "dialogs/menus/MenusFamily.h"

#include "dialogs/menus/CNNewInventoryDlg.h"
#include "dialogs/menus/CNSelectItemCountDlg.h"

namespace {

template <SI16 kIndex>
CDialogBase* ConstructInventory() {
    return new CNNewInventoryDlg(kIndex);
}

void SetupInventory(CDialogBase* dialog, SI16 index) {
    if (auto* inventory = dynamic_cast<CNNewInventoryDlg*>(dialog)) inventory->SetupSubWindow(index);
}

CDialogBase* ConstructCountInput() { return new CNSelectItemCountDlg(); }

}  // namespace

void RegisterMenusDialogClasses(cltDialogClasses& classes) {
    classes.Set(CNNewInventoryDlg::kMainIndex, {&ConstructInventory<CNNewInventoryDlg::kMainIndex>, nullptr, nullptr});
    classes.Set(CNNewInventoryDlg::kHorseIndex, {&ConstructInventory<CNNewInventoryDlg::kHorseIndex>, nullptr, &SetupInventory});
    classes.Set(CNNewInventoryDlg::kBag1Index, {&ConstructInventory<CNNewInventoryDlg::kBag1Index>, nullptr, &SetupInventory});
    classes.Set(CNNewInventoryDlg::kBag2Index, {&ConstructInventory<CNNewInventoryDlg::kBag2Index>, nullptr, &SetupInventory});
    classes.Set(CNSelectItemCountDlg::kIndex, {&ConstructCountInput, nullptr, nullptr});
}
