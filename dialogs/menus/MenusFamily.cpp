#include "dialogs/menus/MenusFamily.h"

#include "dialogs/menus/notices/CNNoticeBoxDlg.h"

namespace {

template <class T>
CDialogBase* Construct() {
    return new T();
}

}  // namespace

void RegisterMenusDialogClasses(cltDialogClasses& classes) {
    classes.Set(CNNoticeBoxDlg::kIndex, {&Construct<CNNoticeBoxDlg>, nullptr, nullptr});
}
