// The trade family's foreign merchant dialogs, each from a small layout with the controls it builds.
#include "tests/dialogs/DialogFamilyTable.h"
#include "tests/dialogs/trade/merchants/MerchantsLayouts.h"

namespace {

using dialogtest::sFamilyDialog;

// Builds a row from the layout record itself. Names and ids are pushed in the same step, so entry
// i of one list belongs to entry i of the other.
sFamilyDialog Row(SI16 index, const char* className, void (*write)(), const npctradetest::sLayout& layout) {
    sFamilyDialog row{index, className, write, layout.file, {}};
    for (const npctradetest::sControl& c : layout.controls) {
        row.controls.push_back(c.name);
        row.controlIds.push_back(c.id);
    }
    return row;
}

// The write function and the layout of a row must belong together, or the expected controls would
// not match the file. Row 237 writes three files but lists the controls of the base window alone.
std::vector<sFamilyDialog> MerchantsRows() {
    return {
        Row(58, "CNForeignMerchantDlg", &merchantstest::WriteForeignChooserLayout, merchantstest::ForeignChooserLayout()),
        Row(60, "CNForeignMerchantNormal2Dlg", &merchantstest::WriteForeignSellLayout, merchantstest::ForeignSellLayout()),
        Row(61, "CNForeignMerchantNormalDlg", &merchantstest::WriteForeignSellLayout, merchantstest::ForeignSellLayout()),
        Row(111, "CNWennyManDlg", &merchantstest::WriteWennyManLayout, merchantstest::WennyManLayout()),
        Row(237, "CNRPBaseDlg", &merchantstest::WriteRPLayouts, merchantstest::RPBaseLayout()),
        Row(234, "CNSetCountryDlg", &merchantstest::WriteSetCountryLayout, merchantstest::SetCountryLayout()),
        Row(235, "CNUserListByCountryDlg", &merchantstest::WriteUserListLayout, merchantstest::UserListLayout()),
    };
}

// Constructing this object registers the family; it receives the function's address, not finished
// rows.
const dialogtest::FamilyTableRegistrar kMerchants("trade-merchants", false, &MerchantsRows);

}  // namespace
