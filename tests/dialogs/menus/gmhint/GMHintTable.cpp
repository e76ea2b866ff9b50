// The menus family's GM command dialog, hint browser, present windows, opening banner, treasure box,
// add-on window and font test window for the every-dialog test.
#include "tests/dialogs/DialogFamilyTable.h"
#include "tests/dialogs/menus/gmhint/GMHintLayouts.h"

namespace {

using dialogtest::sFamilyDialog;

template <const gmhinttest::sLayout& (*Layout)()>
void Write() {
    gmhinttest::WriteLayout(Layout());
}

template <const gmhinttest::sLayout& (*Layout)()>
sFamilyDialog Row(SI16 index, const char* className) {
    sFamilyDialog row{index, className, &Write<Layout>, Layout().file, {}};
    for (const auto& c : Layout().controls) {
        row.controls.push_back(c.name.c_str());
        row.controlIds.push_back(c.id);
    }
    return row;
}

// The banner builds only with a banner to show; its window holds the picture and the banner buttons.
void WriteBanner() {
    gmhinttest::WriteLayout(gmhinttest::OpeningBannerLayout(), 720, 560);
    gmhinttest::WriteBannerTable({"NInterface/Image/Banner.SPR\thttps://example.org\t0"});
}

std::vector<sFamilyDialog> GMHintRows() {
    return {
        Row<&gmhinttest::GameMasterLayout>(191, "CNGameMasterOrderDlg"),
        Row<&gmhinttest::HintLayout>(124, "CNHintDlg"),
        Row<&gmhinttest::GetPresentLayout>(220, "CNGetPresentDlg"),
        Row<&gmhinttest::ThanksPresentLayout>(221, "CNThanksPresentDlg"),
        Row<&gmhinttest::ThanksPresentLayout>(224, "CNThanksPresentDlg"),
        {244, "CNOpeningBannerDlg", &WriteBanner, gmhinttest::OpeningBannerLayout().file,
         {"imagestatic_banner", "button_exit"}, true, {521, 527}},
        Row<&gmhinttest::TreasureBoxLayout>(260, "CNTreasureBoxDlg"),
        Row<&gmhinttest::DownloadAddonLayout>(241, "CNDownloadAddonDlg"),
        {15, "CNTestDlg", nullptr, nullptr, {}},
    };
}

const dialogtest::FamilyTableRegistrar kGMHint("menus GM, hint and present windows", false, &GMHintRows);

}  // namespace
