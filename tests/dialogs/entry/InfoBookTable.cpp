// The information books of the entry family for the every-dialog test: each builds its five pages,
// the item page from its layout.
#include "tests/dialogs/DialogFamilyTable.h"
#include "tests/dialogs/entry/InfoBookLayouts.h"

namespace {

using dialogtest::sFamilyDialog;

std::vector<sFamilyDialog> InfoBookRows() {
    return {
        {227, "CNInfoParentDlg", &entrytest::WriteItemInfoLayout, nullptr, {}},
        {231, "CNInfoParentDlg", &entrytest::WriteItemInfoLayout, nullptr, {}},
    };
}
const dialogtest::FamilyTableRegistrar kInfoBooks("entry information books", false, &InfoBookRows);

}  // namespace
