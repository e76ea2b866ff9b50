// The monster, hunting-map and village pages under their own indexes for the every-dialog test: the
// factory's Create builds nothing (the books build the pages' controls); the books build them from
// their layouts.
#include "tests/dialogs/DialogFamilyTable.h"
#include "tests/dialogs/entry/InfoPageLayouts.h"

namespace {

using dialogtest::sFamilyDialog;

std::vector<sFamilyDialog> InfoPageRows() {
    sFamilyDialog monster{33, "CNMonsterInfoDlg", nullptr, nullptr, {}};
    monster.built = false;
    sFamilyDialog hunt{24, "CNHuntmapInfoDlg", nullptr, nullptr, {}};
    hunt.built = false;
    sFamilyDialog village{34, "CNVillageinfoDlg", nullptr, nullptr, {}};
    village.built = false;
    return {monster, hunt, village};
}
const dialogtest::FamilyTableRegistrar kInfoPages("entry information pages", false, &InfoPageRows);

}  // namespace
