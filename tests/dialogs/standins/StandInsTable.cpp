// The stand-ins family's table: every row it registers, each a plain panel without a layout file.
#include "tests/dialogs/DialogFamilyTable.h"
#include "tests/support/FixtureWriter.h"

namespace {

using dialogtest::sFamilyDialog;

std::vector<sFamilyDialog> StandInRows() {
    return {
        {179, "CNSummonHeroMarketDlg", nullptr, nullptr, {}},
        {180, "CNPartyHallDlg", nullptr, nullptr, {}},
        {182, "CNMineDlg", nullptr, nullptr, {}},
        {310, "CNPartyHallInBaseDlg", nullptr, nullptr, {}},
        {384, "CNNewMarketDlg", nullptr, nullptr, {}},
    };
}

const dialogtest::FamilyTableRegistrar kStandIns("standins", true, &StandInRows);

}  // namespace
