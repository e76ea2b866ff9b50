#include "dialogs/structures/StructuresFamily.h"

#include "dialogs/structures/bank/CNBankDlg.h"
#include "dialogs/structures/hunt/CNHuntDlg.h"
#include "dialogs/structures/stock/CNStockDlg.h"

void RegisterStructureDialogClasses(cltDialogClasses& classes) {
    classes.Set(CNBankDlg::kIndex, {&Construct<CNBankDlg>, nullptr, nullptr});
    classes.Set(CNStockDlg::kIndex, {&Construct<CNStockDlg>, nullptr, nullptr});
    classes.Set(CNHuntDlg::kIndex, {&Construct<CNHuntDlg>, nullptr, nullptr});
}
