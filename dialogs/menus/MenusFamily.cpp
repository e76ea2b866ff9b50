#include "dialogs/menus/MenusFamily.h"

#include "dialogs/menus/notices/CNNoticeBoxDlg.h"
#include "dialogs/menus/notices/CNNotifyGetItemDlg.h"
#include "dialogs/menus/notices/CNNotifyMsgDlg.h"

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
}
