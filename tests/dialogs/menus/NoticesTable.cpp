// The menus family's notice windows: the notify window, the print windows and the obtained-item
// notice from small layouts, the others built in code.
#include "tests/dialogs/DialogFamilyTable.h"
#include "tests/dialogs/menus/notices/NoticesLayouts.h"

namespace {

using namespace noticestest;

std::vector<dialogtest::sFamilyDialog> NoticeRows() {
    return {
        {16, "CNNotifyMsgDlg", &WriteNotifyLayout, kNotifyLayout, {"editbox_NONAME1"}, true, {72}},
        {17, "CNNotifyGetItemDlg", nullptr, nullptr, {}},
        {18, "CNNoticeEventMsgDlg", nullptr, nullptr, {}},
        {150, "CNErrorPrintDlg", &WritePrintLayout, kPrintLayout, {"editbox_error_print"}, true, {4189}},
        {151, "CNErrorPrint1Dlg", &WritePrint1Layout, kPrint1Layout, {"editbox_error_print1"}, true, {4190}},
        {192, "CNNoticeBoxDlg", nullptr, nullptr, {}},
        {223, "CNShowGetItemDlg", &WriteShowGetItemLayout, kShowGetItemLayout,
         {"imagestatic_background", "imagestatic_itemimage", "statictext_itemname", "statictext_itemunits",
          "statictext_itemprice"},
         true, {329, 330, 331, 332, 333}},
    };
}

const dialogtest::FamilyTableRegistrar kNotices("menus notices", false, &NoticeRows);

}  // namespace
