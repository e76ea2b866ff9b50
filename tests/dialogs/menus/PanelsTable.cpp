// The game screen's panels: the four of the panel manager from small layouts, the two icon panels
// built in code.
#include "tests/dialogs/DialogFamilyTable.h"
#include "tests/dialogs/menus/panels/PanelsLayouts.h"

namespace {

using namespace panelstest;

// Names and ids are matched by position, not by number, so a new control goes into the same place
// of both lists. In the first row statictext_tooltip is 271 while statictext_hungry, the second
// name, is 263. The rows are filled in member order, so the flag has to be written out to reach
// the ids after it; the two icon panels stop at their empty name list.
std::vector<dialogtest::sFamilyDialog> PanelRows() {
    return {
        {320, "CNPannelCharStatusDlg", &WriteCharStatusLayout, kCharStatusLayout,
         {"statictext_tooltip", "statictext_hungry", "statictext_health", "statictext_level", "statictext_charname",
          "statictext_hp", "statictext_mp", "statictext_exp", "imagestatic_face"},
         true, {271, 263, 264, 265, 266, 267, 268, 269, 270}},
        {319, "CNPannelDateMoneyDlg", &WriteDateMoneyLayout, kDateMoneyLayout, {"statictext_date", "statictext_money"},
         true, {261, 262}},
        {321, "CNPannelSummonDlg", &WriteSummonLayout, kSummonLayout, {"imagestatic_summon", "imagestatic_status"}, true,
         {273, 272}},
        {322, "CNPannelOrganDlg", &WriteOrganLayout, kOrganLayout,
         {"statictext_org1", "statictext_org2", "statictext_org3", "statictext_org4", "statictext_maxorg1",
          "statictext_maxorg2", "statictext_maxorg3", "statictext_maxorg4", "statictext_name_org1",
          "statictext_name_org2", "statictext_name_org3", "statictext_name_org4"},
         true, {274, 275, 276, 277, 278, 279, 280, 281, 282, 283, 284, 285}},
        {277, "CNPremiumStatusDlg", nullptr, nullptr, {}},
        {279, "CNBuffPanelDlg", nullptr, nullptr, {}},
    };
}

// Registers during static initialisation, and hands over the function rather than finished rows.
const dialogtest::FamilyTableRegistrar kPanels("menus panels", false, &PanelRows);

}  // namespace
