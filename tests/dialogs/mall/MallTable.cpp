// The mall family's rows: the new item mall window and the smaller windows, each from its layout.
#include "NLib/cltCommonLogic.h"
#include "dialogs/mall/events/CNMagicCoolTimeDlg.h"
#include "dialogs/mall/events/AttendDialogs.h"
#include "dialogs/mall/events/CNYesOrNoDlg.h"
#include "dialogs/mall/events/ElixirDialogs.h"
#include "dialogs/mall/events/CNPVPLeagueDlg.h"
#include "dialogs/mall/events/CNValantineDlg.h"
#include "dialogs/mall/events/GuildDungeon2Dialogs.h"
#include "dialogs/mall/events/HelperDialogs.h"
#include "dialogs/mall/gacha/MofuMofuDialogs.h"
#include "dialogs/mall/events/NamingDialogs.h"
#include "dialogs/mall/events/SeasonDialogs.h"
#include "dialogs/mall/events/SmallEventDialogs.h"
#include "dialogs/mall/events/EventStructureDialog.h"
#include "dialogs/mall/events/RewardDialogs.h"
#include "dialogs/mall/events/TransformDialogs.h"
#include "dialogs/mall/gacha/BoxGacha.h"
#include "dialogs/mall/gacha/CNAmberBoxDlg.h"
#include "dialogs/mall/gacha/CNNewSelectBoxDlg.h"
#include "dialogs/mall/gacha/Roulettes.h"
#include "dialogs/mall/gacha/GachaMachine.h"
#include "dialogs/mall/itemmall/BuyWindows.h"
#include "dialogs/mall/itemmall/CNItemMallProductDlg.h"
#include "dialogs/mall/itemmall/CNNewItemMallInfoDlg.h"
#include "dialogs/mall/itemmall/ItemMallStorage.h"
#include "dialogs/mall/itemmall/PresentWindows.h"
#include "tests/dialogs/DialogFamilyTable.h"
#include "tests/dialogs/mall/MallLayouts.h"

namespace {

// Builds the rows that describe the mall family's windows for the shared dialog table: index,
// class name, layout writer, layout file, and the control names with their ids. Row reads these
// from a window's static Layout(), so the expected controls and the written layout come from one
// source. Small helpers take such a row and change the fields in which their window differs.
// MallRows gathers them into one list, and the registrar at the end hands that function over under
// the name "mall". Control names are kept as plain pointers, so the control tables must outlive
// the rows.
template <class Dialog>
dialogtest::sFamilyDialog Row(const char* className) {
    std::vector<const char*> names;
    std::vector<SI16> ids;
    // Names and ids are filled in the same pass, so position i in both lists means the same
    // control.
    for (const sMallControl& c : Dialog::Layout().controls) {
        names.push_back(c.name);
        ids.push_back(c.id);
    }
    // The lambda captures nothing and asks for Layout() again when it runs, so the layout is
    // written at that moment and not while the table is built.
    return {Dialog::kIndex, className, [] { malltest::WriteMallLayout(Dialog::Layout()); }, Dialog::Layout().file,
            names, true, ids};
}

// The board starts as its 54-pixel icon, which only its icon button fills.
dialogtest::sFamilyDialog AttendBoardRow() {
    dialogtest::sFamilyDialog row = Row<CNAttendCheckDlg>("CNAttendCheckDlg");
    row.writeLayout = [] {
        // Without this entry the button would get the stacked default rectangle of 10, y, 120, 14.
        // The other controls keep their stacked places, and the index, names, ids and file stay as
        // Row set them.
        malltest::WriteMallLayout(CNAttendCheckDlg::Layout(), {{CNAttendCheckDlg::ID_ATTEND, {0, 0, 54, 54}}});
    };
    return row;
}

// The level notice builds only under its country switch.
dialogtest::sFamilyDialog NewNotifyRow(bool on) {
    dialogtest::sFamilyDialog row = Row<CNNewNotifyDlg>("CNNewNotifyDlg");
    if (on) {
        // This row names the switch it depends on and keeps the rest as Row made it. The other
        // branch describes the same class with no window and no layout file to expect.
        row.countrySwitch = Switch_LevelupUpText;
    } else {
        row.built = false;
        row.layoutFile = nullptr;
    }
    return row;
}

// The help icon builds only for a player below level 50; the table's client has none.
dialogtest::sFamilyDialog HelpButtonRow() {
    dialogtest::sFamilyDialog row = Row<CNHelpButtonDlg>("CNHelpButtonDlg");
    row.built = false;
    // The file pointer is cleared together with the built flag, as in the switched-off notice row.
    // Keep the two in step when a row changes between built and not built.
    row.layoutFile = nullptr;
    return row;
}

// Lists the family in a fixed order. The new item mall comes first and is put together by hand,
// because its controls come from ControlRows() and not from a Layout() that Row could read.
std::vector<dialogtest::sFamilyDialog> MallRows() {
    std::vector<const char*> names;
    std::vector<SI16> ids;
    for (const CNNewItemMallDlg::sControlRow& c : CNNewItemMallDlg::ControlRows()) {
        // The names are strings here, so c_str() points into the control table's own storage. A
        // table returned as a temporary would leave these pointers dangling after the loop.
        names.push_back(c.name.c_str());
        ids.push_back(c.id);
    }
    return {{CNNewItemMallDlg::kIndex, "CNNewItemMallDlg", &malltest::WriteNewItemMallLayout, CNNewItemMallDlg::kLayout,
             names, true, ids},
            Row<CNItemMallDlg>("CNItemMallDlg"),
            Row<CNItemMallManager1Dlg>("CNItemMallManager1Dlg"),
            Row<CNBuyWindowDlg>("CNBuyWindowDlg"),
            Row<CNPresentWindowDlg>("CNPresentWindowDlg"),
            Row<CNNewItemMallInfoDlg>("CNNewItemMallInfoDlg"),
            Row<CNPresentInfoWindowDlg>("CNPresentInfoWindowDlg"),
            Row<CNItemMallGiveStatusDlg>("CNItemMallGiveStatusDlg"),
            Row<CNItemMallProductDlg>("CNItemMallProductDlg"),
            Row<CNBuySecondWindowDlg>("CNBuySecondWindowDlg"),
            Row<CNGachaDlg>("CNGachaDlg"),
            Row<CNGacha2Dlg>("CNGacha2Dlg"),
            Row<CNGachaNewDlg>("CNGachaNewDlg"),
            Row<CNChoiseItemGameStartDlg>("CNChoiseItemGameStartDlg"),
            Row<CNOpenBoxDlg>("CNOpenBoxDlg"),
            Row<CNRecievedItemDlg>("CNRecievedItemDlg"),
            Row<CNMagicCoolTimeDlg>("CNMagicCoolTimeDlg"),
            AttendBoardRow(),
            Row<CNAttendNoticeDlg>("CNAttendNoticeDlg"),
            Row<CNNamingQuestListDlg>("CNNamingQuestListDlg"),
            Row<CNSelectNamingDlg>("CNSelectNamingDlg"),
            Row<CNKindbloomDlg>("CNKindbloomDlg"),
            Row<CNAuctionEventDlg>("CNAuctionEventDlg"),
            Row<CNQuestSelectItemDlg>("CNQuestSelectItemDlg"),
            NewNotifyRow(true),
            NewNotifyRow(false),
            Row<CNChristmasQuestDlg>("CNChristmasQuestDlg"),
            Row<CNNewYearDlg>("CNNewYearDlg"),
            Row<CNAmberBoxDlg>("CNAmberBoxDlg"),
            Row<CNCharRouletteDlg>("CNCharRouletteDlg"),
            Row<CNNewYearEventRouletteDlg>("CNNewYearEventRouletteDlg"),
            Row<CNNewSelectBoxDlg>("CNNewSelectBoxDlg"),
            Row<CNYesOrNoDlg>("CNYesOrNoDlg"),
            Row<CNElixirStatusDlg>("CNElixirStatusDlg"),
            Row<CNElixirUseDlg>("CNElixirUseDlg"),
            Row<CNElixirNPCDlg>("CNElixirNPCDlg"),
            Row<CNMofuMofuListDlg>("CNMofuMofuListDlg"),
            HelpButtonRow(),
            Row<CNHelperMiniDlg>("CNHelperMiniDlg"),
            Row<CNHelperQuestionOrAnswerDlg>("CNHelperQuestionOrAnswerDlg"),
            Row<CNHelperQuestionListDlg>("CNHelperQuestionListDlg"),
            Row<CNHelperAnswerCompleteDlg>("CNHelperAnswerCompleteDlg"),
            Row<CNPVPLeagueDlg>("CNPVPLeagueDlg"),
            Row<CNValantineDlg>("CNValantineDlg"),
            Row<CNGuildDungeon2Dlg>("CNGuildDungeon2Dlg"),
            Row<CNGuildHutmapRequestDlg>("CNGuildHutmapRequestDlg"),
            Row<CNSystemRewardListDlg>("CNSystemRewardListDlg"),
            Row<CNExchangeStockDlg>("CNExchangeStockDlg"),
            Row<CNChristnasEventDlg>("CNChristnasEventDlg"),
            Row<CNTransformCharInfoDlg>("CNTransformCharInfoDlg"),
            Row<CNTransformCharStoryDlg>("CNTransformCharStoryDlg"),
            Row<CNTransformCharStoryReadDlg>("CNTransformCharStoryReadDlg")};
}

// The constructor runs during static initialisation and receives the function's address. Nothing
// else refers to this object by name, so its object file has to be linked in directly for the
// family to appear.
const dialogtest::FamilyTableRegistrar kMall("mall", false, &MallRows);

}  // namespace
