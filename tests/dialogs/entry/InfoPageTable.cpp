// The monster page under its own index for the every-dialog test: the factory's Create builds
// nothing (the books build the page's controls); the books build it from its layout.
#include "tests/dialogs/DialogFamilyTable.h"
#include "tests/dialogs/entry/InfoPageLayouts.h"

namespace {

using dialogtest::sFamilyDialog;

std::vector<sFamilyDialog> InfoPageRows() {
    sFamilyDialog monster{33, "CNMonsterInfoDlg", nullptr, nullptr, {}};
    monster.built = false;
    return {monster};
}
const dialogtest::FamilyTableRegistrar kInfoPages("entry information pages", false, &InfoPageRows);

}  // namespace
