#include "dialogs/structures/StructuresFamily.h"

#include "dialogs/structures/bank/CNBankDlg.h"

void RegisterStructureDialogClasses(cltDialogClasses& classes) {
    classes.Set(CNBankDlg::kIndex, {&Construct<CNBankDlg>, nullptr, nullptr});
}
