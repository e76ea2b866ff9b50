// The trade family's make shop window, shop search, manufacture and beginner weapon NPC windows and
// make-item trial, each built from its layout.
#include "tests/dialogs/DialogFamilyTable.h"
#include "tests/dialogs/trade/make/MakeShopLayouts.h"

namespace {

// Turns a layout's control list into a table row, splitting it into names and ids that keep the
// same order. MakeShopRows calls it once for each window, and the registrar passes that function
// on to the dialog family table.
dialogtest::sFamilyDialog Row(SI16 index, const char* name, void (*write)(), const char* file,
                              const std::vector<makeshoptest::sControl>& controls) {
    std::vector<const char*> names;
    std::vector<SI16> ids;
    for (const auto& c : controls) {
        names.push_back(c.name);
        ids.push_back(c.id);
    }
    return {index, name, write, file, names, true, ids};
}

std::vector<dialogtest::sFamilyDialog> MakeShopRows() {
    using namespace makeshoptest;
    // The writer, file and control list in a row must belong to the same layout, since the dialog
    // is built from that file and checked against those controls.
    return {Row(110, "CNPersonalShopSearchDlg", &WriteSearchLayout, kSearchLayout, SearchControls()),
            Row(236, "CNManufactureDlg", &WriteLayout, kLayout, Controls()),
            Row(269, "CNManufactureNPCDlg", &WriteNPCLayout, kNPCLayout, NPCControls()),
            Row(270, "CNBeginnerWeaponNPCDlg", &WriteBeginnerLayout, kBeginnerLayout, BeginnerControls()),
            Row(273, "CNMakeItemDemoDlg", &WriteTrialLayout, kTrialLayout, TrialControls())};
}

// Constructed during static initialisation, so no test has to call it.
const dialogtest::FamilyTableRegistrar kMakeShop("trade/makeshop", false, &MakeShopRows);

}  // namespace
