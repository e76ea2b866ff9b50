// The menus family's notice windows, all built in code.
#include "tests/dialogs/DialogFamilyTable.h"

namespace {

std::vector<dialogtest::sFamilyDialog> NoticeRows() {
    return {
        {192, "CNNoticeBoxDlg", nullptr, nullptr, {}},
    };
}

const dialogtest::FamilyTableRegistrar kNotices("menus notices", false, &NoticeRows);

}  // namespace
