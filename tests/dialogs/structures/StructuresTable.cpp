// The village structure family's windows for the every-dialog test, each from the structure frame's
// layout and its pages' layouts.
#include "tests/dialogs/DialogFamilyTable.h"
#include "tests/dialogs/structures/StructuresLayouts.h"

#include "NLib/cltCommonLogic.h"

#include <string>
#include <vector>

namespace {

// Builds the row for a window that sits in the common frame: callers supply the dialog's index,
// class name and writer, the rest is the same for them all. Names and ids are parallel lists,
// editbox_explain with 10001 through button_chief with 10006, so they have to be changed together.
dialogtest::sFamilyDialog StructureRow(SI16 index, const char* className, void (*write)()) {
    return {index,
            className,
            write,
            "NInterface/Data/NStructureDlg/DLG_NStrBaseDlg.ddf",
            {"editbox_explain", "imagestatic_portrait", "button_close", "button_minimize", "button_unminimize",
             "button_chief"},
            true,
            {10001, 10002, 10003, 10004, 10005, 10006}};
}

// The buy window in both layouts: without switch 109 and, with it, the name search and filters.
dialogtest::sFamilyDialog BuySubRow(bool newLayout) {
    // Static storage keeps the strings alive after the function returns, because the row holds
    // pointers to their characters. There is one list per layout, so building the second row
    // leaves the first row's names alone. Building the same layout again clears its list and ends
    // the pointers of the earlier row.
    static std::vector<std::string> names[2];
    std::vector<std::string>& own = names[newLayout ? 1 : 0];
    std::vector<const char*> controls;
    // In the order of MarketBuySubControls: 17 ids, then 11 for the new layout, then 2.
    std::vector<SI16> ids = {555, 568, 569, 570, 571, 573, 574, 576, 578, 577, 579, 580, 581, 582, 583, 585, 556};
    if (newLayout) ids.insert(ids.end(), {567, 557, 558, 559, 560, 561, 562, 563, 564, 565, 566});
    ids.insert(ids.end(), {575, 584});
    own.clear();
    for (const auto& [kind, name] : structurestest::MarketBuySubControls(newLayout)) own.push_back(name);
    // A second loop on purpose: a push_back may move the strings and with them their characters,
    // so pointers are taken once the list is complete.
    for (const std::string& name : own) controls.push_back(name.c_str());
    dialogtest::sFamilyDialog row{248, "CNMarketUserBuySubDlg", &structurestest::WriteMarketLayouts,
                                  newLayout ? "NInterface/Data/NStructureDlg/DLG_MarketUserBuySub_New.ddf"
                                            : "NInterface/Data/NStructureDlg/DLG_MarketUserBuySub.ddf",
                                  controls, true, ids};
    if (newLayout) row.countrySwitch = Switch_MarketBuyNew;
    return row;
}

// Starts from the common frame row and changes the switch alone, so the variants share index 173,
// class and writer.
dialogtest::sFamilyDialog PostOfficeRow(SI32 countrySwitch) {
    dialogtest::sFamilyDialog row = StructureRow(173, "CNPostOfficeDlg", &structurestest::WritePostOfficeLayouts);
    row.countrySwitch = countrySwitch;
    return row;
}

dialogtest::sFamilyDialog PostOfficeGroupRow() {
    // Static for the same reason as in BuySubRow: the row's pointers must outlive this call.
    static std::vector<std::string> names;
    names.clear();
    for (const auto& [kind, name] : structurestest::PostOfficeGroupControls()) names.push_back(name);
    std::vector<const char*> controls;
    for (const std::string& name : names) controls.push_back(name.c_str());
    return {345, "CNPostOfficeGroupListDlg", &structurestest::WritePostOfficeLayouts,
            "NInterface/Data/NStructureDlg/DLG_PostOfficeGroupList.ddf", controls, true,
            {453, 454, 455, 456, 457, 458, 459, 460, 461}};
}

// The house window with the own houses' list (switch 127).
dialogtest::sFamilyDialog HouseNewListRow() {
    dialogtest::sFamilyDialog row = StructureRow(172, "CNHouseDlg", &structurestest::WriteHouseLayouts);
    row.countrySwitch = Switch_ChangeHouseList;
    return row;
}

// An index may occur more than once: 248 and 172 twice, 173 three times, as variants of one
// window. The last two rows are written out in full because those windows have their own base
// layout instead of the frame.
std::vector<dialogtest::sFamilyDialog> StructureRows() {
    return {
        StructureRow(169, "CNBankDlg", &structurestest::WriteBankLayouts),
        StructureRow(170, "CNStockDlg", &structurestest::WriteStockLayouts),
        StructureRow(171, "CNMarketDlg", &structurestest::WriteMarketLayouts),
        StructureRow(174, "CNHuntDlg", &structurestest::WriteHuntLayouts),
        BuySubRow(false),
        BuySubRow(true),
        PostOfficeRow(-1),
        PostOfficeRow(Switch_reply),
        PostOfficeRow(Switch_Postoffice_Group_Message),
        PostOfficeGroupRow(),
        StructureRow(176, "CNHorseMarketDlg", &structurestest::WriteHorseMarketLayouts),
        StructureRow(177, "CNRealEstateMarketDlg", &structurestest::WriteRealEstateMarketLayouts),
        StructureRow(178, "CNSummonMarketDlg", &structurestest::WriteSummonMarketLayouts),
        StructureRow(172, "CNHouseDlg", &structurestest::WriteHouseLayouts),
        HouseNewListRow(),
        StructureRow(181, "CNLandDlg", &structurestest::WriteLandLayouts),
        {212, "CNAccountBookBaseDlg", &structurestest::WriteAccountBookLayouts,
         "NInterface/Data/NStructureDlg/NAccountBook/DLG_AccountBookBase.ddf",
         {"button_NONAME1", "button_NONAME2", "button_NONAME3", "button_NONAME4", "outline_NONAME1"},
         true,
         {275, 276, 277, 278, 279}},
        {185, "CNHouseUserInfoBaseDlg", &structurestest::WriteHouseUserInfoLayouts,
         "NInterface/Data/NStructureDlg/NHouseUserInfoDlg/DLG_HouseUserInfoBase.ddf",
         {"button_NONAME1", "button_NONAME2", "button_NONAME4"},
         true,
         {2263, 2264, 2266}},
    };
}

// Constructed during static initialization, before the tests run. It is given the function itself,
// and the static name lists inside the row makers are set up on first use, so they do not depend
// on initialization order.
const dialogtest::FamilyTableRegistrar kStructures("structures", false, &StructureRows);

}  // namespace
