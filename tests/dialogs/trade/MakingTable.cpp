// The making window of the trade family (its pages are built in the window and hold their own
// controls) and the enchant-other window.
#include "tests/dialogs/DialogFamilyTable.h"
#include "tests/dialogs/trade/making/MakingLayouts.h"

namespace {

std::vector<dialogtest::sFamilyDialog> MakingRows() {
    return {
        {203, "CNNewMakeItemDlg", &makingtest::WriteWindowLayout, makingtest::kWindowLayout,
         {"button_makeitem", "button_enchant"}, true, {68, 69}},
    };
}

const dialogtest::FamilyTableRegistrar kMaking("trade making", false, &MakingRows);

}  // namespace
