/*
 * Fills the dialog class table with the item mall, gacha and event dialogs, filing a pointer to
 * each class's Construct function under that class's own kIndex. The table comes in by reference
 * and is only written to here; no dialog object is made while the entries are set. The attendance
 * notice shows the other end of the path: its stamp button names an index and a class to the
 * dialog host and gets the window back, or null.
 */
#include "dialogs/mall/MallFamily.h"

#include "dialogs/mall/events/CNMagicCoolTimeDlg.h"
#include "dialogs/mall/events/AttendDialogs.h"
#include "dialogs/mall/events/CNYesOrNoDlg.h"
#include "dialogs/mall/events/ElixirDialogs.h"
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
#include "dialogs/mall/gacha/MofuMofuDialogs.h"
#include "dialogs/mall/events/CNPVPLeagueDlg.h"
#include "dialogs/mall/events/CNValantineDlg.h"
#include "dialogs/mall/events/GuildDungeon2Dialogs.h"
#include "dialogs/mall/events/HelperDialogs.h"
#include "dialogs/mall/itemmall/BuyWindows.h"
#include "dialogs/mall/itemmall/CNItemMallProductDlg.h"
#include "dialogs/mall/itemmall/CNNewItemMallDlg.h"
#include "dialogs/mall/itemmall/CNNewItemMallInfoDlg.h"
#include "dialogs/mall/itemmall/ItemMallStorage.h"
#include "dialogs/mall/itemmall/PresentWindows.h"

// Reading kIndex needs the full class definition, so forward declarations would not do and the
// headers above are all needed. Adding a dialog takes two steps: include its header, then add one
// Set line. The index and the template argument are written separately, so a line that pairs one
// class's kIndex with another's Construct still compiles and files the wrong class under that
// number. Two classes must not share an index either, or they would compete for one entry.
void RegisterMallDialogClasses(cltDialogClasses& classes) {
    // The two members after the function pointer are null in this entry and in the ones below;
    // this family supplies nothing but the way to make the object.
    classes.Set(CNNewItemMallDlg::kIndex, {&Construct<CNNewItemMallDlg>, nullptr, nullptr});
    classes.Set(CNItemMallDlg::kIndex, {&Construct<CNItemMallDlg>, nullptr, nullptr});
    classes.Set(CNItemMallManager1Dlg::kIndex, {&Construct<CNItemMallManager1Dlg>, nullptr, nullptr});
    classes.Set(CNBuyWindowDlg::kIndex, {&Construct<CNBuyWindowDlg>, nullptr, nullptr});
    classes.Set(CNPresentWindowDlg::kIndex, {&Construct<CNPresentWindowDlg>, nullptr, nullptr});
    classes.Set(CNNewItemMallInfoDlg::kIndex, {&Construct<CNNewItemMallInfoDlg>, nullptr, nullptr});
    classes.Set(CNPresentInfoWindowDlg::kIndex, {&Construct<CNPresentInfoWindowDlg>, nullptr, nullptr});
    classes.Set(CNItemMallGiveStatusDlg::kIndex, {&Construct<CNItemMallGiveStatusDlg>, nullptr, nullptr});
    classes.Set(CNItemMallProductDlg::kIndex, {&Construct<CNItemMallProductDlg>, nullptr, nullptr});
    classes.Set(CNBuySecondWindowDlg::kIndex, {&Construct<CNBuySecondWindowDlg>, nullptr, nullptr});
    // The order of the lines carries no dependency: an entry names just its own class, so entries
    // can be regrouped freely as long as their indices differ.
    classes.Set(CNGachaDlg::kIndex, {&Construct<CNGachaDlg>, nullptr, nullptr});
    classes.Set(CNGacha2Dlg::kIndex, {&Construct<CNGacha2Dlg>, nullptr, nullptr});
    classes.Set(CNGachaNewDlg::kIndex, {&Construct<CNGachaNewDlg>, nullptr, nullptr});
    classes.Set(CNChoiseItemGameStartDlg::kIndex, {&Construct<CNChoiseItemGameStartDlg>, nullptr, nullptr});
    classes.Set(CNOpenBoxDlg::kIndex, {&Construct<CNOpenBoxDlg>, nullptr, nullptr});
    classes.Set(CNRecievedItemDlg::kIndex, {&Construct<CNRecievedItemDlg>, nullptr, nullptr});
    // Index 375. This display's Create works as a toggle, so running it a second time on the same
    // object deletes the window instead of leaving it open.
    classes.Set(CNMagicCoolTimeDlg::kIndex, {&Construct<CNMagicCoolTimeDlg>, nullptr, nullptr});
    // Index 285. The constructor of this class already loads the stamp sprite, so making the
    // object has a cost before Create is called. Taking the function's address here does not
    // trigger that load.
    classes.Set(CNAttendCheckDlg::kIndex, {&Construct<CNAttendCheckDlg>, nullptr, nullptr});
    // Index 315. The notice's stamp button opens the board through CNAttendCheckDlg::kIndex and
    // uses the result as a CNAttendCheckDlg, so the board's entry above must keep that index and
    // class together.
    classes.Set(CNAttendNoticeDlg::kIndex, {&Construct<CNAttendNoticeDlg>, nullptr, nullptr});
    classes.Set(CNNamingQuestListDlg::kIndex, {&Construct<CNNamingQuestListDlg>, nullptr, nullptr});
    classes.Set(CNSelectNamingDlg::kIndex, {&Construct<CNSelectNamingDlg>, nullptr, nullptr});
    classes.Set(CNKindbloomDlg::kIndex, {&Construct<CNKindbloomDlg>, nullptr, nullptr});
    classes.Set(CNAuctionEventDlg::kIndex, {&Construct<CNAuctionEventDlg>, nullptr, nullptr});
    classes.Set(CNQuestSelectItemDlg::kIndex, {&Construct<CNQuestSelectItemDlg>, nullptr, nullptr});
    classes.Set(CNNewNotifyDlg::kIndex, {&Construct<CNNewNotifyDlg>, nullptr, nullptr});
    classes.Set(CNChristmasQuestDlg::kIndex, {&Construct<CNChristmasQuestDlg>, nullptr, nullptr});
    classes.Set(CNNewYearDlg::kIndex, {&Construct<CNNewYearDlg>, nullptr, nullptr});
    classes.Set(CNAmberBoxDlg::kIndex, {&Construct<CNAmberBoxDlg>, nullptr, nullptr});
    classes.Set(CNCharRouletteDlg::kIndex, {&Construct<CNCharRouletteDlg>, nullptr, nullptr});
    classes.Set(CNNewYearEventRouletteDlg::kIndex, {&Construct<CNNewYearEventRouletteDlg>, nullptr, nullptr});
    classes.Set(CNNewSelectBoxDlg::kIndex, {&Construct<CNNewSelectBoxDlg>, nullptr, nullptr});
    classes.Set(CNYesOrNoDlg::kIndex, {&Construct<CNYesOrNoDlg>, nullptr, nullptr});
    classes.Set(CNElixirStatusDlg::kIndex, {&Construct<CNElixirStatusDlg>, nullptr, nullptr});
    classes.Set(CNElixirUseDlg::kIndex, {&Construct<CNElixirUseDlg>, nullptr, nullptr});
    classes.Set(CNElixirNPCDlg::kIndex, {&Construct<CNElixirNPCDlg>, nullptr, nullptr});
    // the MofuMofu list, the help button, the Valentine question, the desk, the PVP league and the
    // guild dungeon list's second form
    classes.Set(CNMofuMofuListDlg::kIndex, {&Construct<CNMofuMofuListDlg>, nullptr, nullptr});
    classes.Set(CNHelpButtonDlg::kIndex, {&Construct<CNHelpButtonDlg>, nullptr, nullptr});
    classes.Set(CNValantineDlg::kIndex, {&Construct<CNValantineDlg>, nullptr, nullptr});
    classes.Set(CNPVPLeagueDlg::kIndex, {&Construct<CNPVPLeagueDlg>, nullptr, nullptr});
    classes.Set(CNHelperMiniDlg::kIndex, {&Construct<CNHelperMiniDlg>, nullptr, nullptr});
    classes.Set(CNHelperQuestionListDlg::kIndex, {&Construct<CNHelperQuestionListDlg>, nullptr, nullptr});
    classes.Set(CNHelperQuestionOrAnswerDlg::kIndex, {&Construct<CNHelperQuestionOrAnswerDlg>, nullptr, nullptr});
    classes.Set(CNHelperAnswerCompleteDlg::kIndex, {&Construct<CNHelperAnswerCompleteDlg>, nullptr, nullptr});
    classes.Set(CNGuildDungeon2Dlg::kIndex, {&Construct<CNGuildDungeon2Dlg>, nullptr, nullptr});
    classes.Set(CNGuildHutmapRequestDlg::kIndex, {&Construct<CNGuildHutmapRequestDlg>, nullptr, nullptr});
    // the reward list, the stock exchange, the event structure and the transform windows
    classes.Set(CNSystemRewardListDlg::kIndex, {&Construct<CNSystemRewardListDlg>, nullptr, nullptr});
    classes.Set(CNExchangeStockDlg::kIndex, {&Construct<CNExchangeStockDlg>, nullptr, nullptr});
    classes.Set(CNChristnasEventDlg::kIndex, {&Construct<CNChristnasEventDlg>, nullptr, nullptr});
    classes.Set(CNTransformCharInfoDlg::kIndex, {&Construct<CNTransformCharInfoDlg>, nullptr, nullptr});
    classes.Set(CNTransformCharStoryDlg::kIndex, {&Construct<CNTransformCharStoryDlg>, nullptr, nullptr});
    // Last entry of the family; a class left out of this function gets no entry from it, even when
    // its header is included above.
    classes.Set(CNTransformCharStoryReadDlg::kIndex, {&Construct<CNTransformCharStoryReadDlg>, nullptr, nullptr});
}
