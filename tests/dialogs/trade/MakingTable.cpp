// The making window of the trade family (its pages are built in the window and hold their own
// controls) and the enchant-other window.
#include "tests/dialogs/DialogFamilyTable.h"
#include "tests/dialogs/trade/making/MakingLayouts.h"

namespace {

std::vector<dialogtest::sFamilyDialog> MakingRows() {
    return {
        {203, "CNNewMakeItemDlg", &makingtest::WriteWindowLayout, makingtest::kWindowLayout,
         {"button_makeitem", "button_enchant"}, true, {68, 69}},
        {206, "CNNewEnchantOtherDlg", &makingtest::WriteEnchantOtherLayout, makingtest::kEnchantOtherLayout,
         {"listview_OriginalItem", "listview_MaterialItem", "listview_ElementItem", "button_Water", "button_Fire",
          "button_Wind", "button_Ground", "button_StartEnchant", "statictext_Fee", "statictext_enchant"},
         true, {86, 87, 88, 89, 90, 91, 92, 93, 94, 95}},
    };
}

const dialogtest::FamilyTableRegistrar kMaking("trade making", false, &MakingRows);

}  // namespace
