// The menus family's notice windows; those with a layout build a plain frame without it.
#include "tests/dialogs/DialogFamilyTable.h"

namespace {

std::vector<dialogtest::sFamilyDialog> NoticeRows() {
    return {
        {16, "CNNotifyMsgDlg", nullptr, nullptr, {}},
        {17, "CNNotifyGetItemDlg", nullptr, nullptr, {}},
        {18, "CNNoticeEventMsgDlg", nullptr, nullptr, {}},
        {150, "CNErrorPrintDlg", nullptr, nullptr, {}},
        {151, "CNErrorPrint1Dlg", nullptr, nullptr, {}},
        {192, "CNNoticeBoxDlg", nullptr, nullptr, {}},
        {223, "CNShowGetItemDlg", nullptr, nullptr, {}},
    };
}

const dialogtest::FamilyTableRegistrar kNotices("menus notices", false, &NoticeRows);

}  // namespace
