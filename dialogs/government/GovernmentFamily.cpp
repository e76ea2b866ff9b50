#include "dialogs/government/GovernmentFamily.h"

#include "dialogs/government/ministry/CNHozoBaseDlg.h"
#include "dialogs/government/ministry/CNYezoBaseDlg.h"

void RegisterGovernmentDialogClasses(cltDialogClasses& classes) {
    classes.Set(CNHozoBaseDlg::kIndex, {&Construct<CNHozoBaseDlg>, nullptr, nullptr});
    classes.Set(CNYezoBaseDlg::kIndex, {&Construct<CNYezoBaseDlg>, nullptr, nullptr});
}
