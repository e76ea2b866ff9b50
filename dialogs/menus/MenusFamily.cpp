#include "dialogs/menus/MenusFamily.h"

#include "dialogs/menus/notices/CNErrorPrintDlg.h"
#include "dialogs/menus/notices/CNNoticeBoxDlg.h"
#include "dialogs/menus/notices/CNNotifyGetItemDlg.h"
#include "dialogs/menus/notices/CNNotifyMsgDlg.h"
#include "dialogs/menus/notices/CNShowGetItemDlg.h"

namespace {

template <class T>
CDialogBase* Construct() {
    return new T();
}

}  // namespace

void RegisterMenusDialogClasses(cltDialogClasses& classes) {
    classes.Set(CNNoticeBoxDlg::kIndex, {&Construct<CNNoticeBoxDlg>, nullptr, nullptr});
    classes.Set(CNNotifyMsgDlg::kIndex, {&Construct<CNNotifyMsgDlg>, nullptr, nullptr});
    classes.Set(CNNotifyGetItemDlg::kIndex, {&Construct<CNNotifyGetItemDlg>, nullptr, nullptr});
    classes.Set(CNNoticeEventMsgDlg::kIndex, {&Construct<CNNoticeEventMsgDlg>, nullptr, nullptr});
    classes.Set(CNErrorPrintDlg::kIndex, {&Construct<CNErrorPrintDlg>, nullptr, nullptr});
    classes.Set(CNErrorPrint1Dlg::kIndex, {&Construct<CNErrorPrint1Dlg>, nullptr, nullptr});
    classes.Set(CNShowGetItemDlg::kIndex, {&Construct<CNShowGetItemDlg>, nullptr, nullptr});
}
