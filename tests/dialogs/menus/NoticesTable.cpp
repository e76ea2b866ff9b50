// The menus family's notice windows; the notify window without its layout builds a plain frame.
#include "tests/dialogs/DialogFamilyTable.h"

namespace {

std::vector<dialogtest::sFamilyDialog> NoticeRows() {
    return {
        {16, "CNNotifyMsgDlg", nullptr, nullptr, {}},
        {17, "CNNotifyGetItemDlg", nullptr, nullptr, {}},
        {18, "CNNoticeEventMsgDlg", nullptr, nullptr, {}},
        {192, "CNNoticeBoxDlg", nullptr, nullptr, {}},
    };
}

const dialogtest::FamilyTableRegistrar kNotices("menus notices", false, &NoticeRows);

}  // namespace
