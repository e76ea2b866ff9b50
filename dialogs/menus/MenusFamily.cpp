/*
 * Fills the dialog class table with one entry for each window index of the menus family. An entry
 * carries a function that builds the dialog object and, for some windows, a further function that
 * takes the built dialog and its index. Windows with a class of their own use the shared Construct
 * template, while classes that serve several indexes, or that are given wrappers here, go through
 * the small helpers at the top. RegisterMenusDialogClasses hands over function addresses and
 * builds no dialog itself, so the includes must supply the full class for each type named in it.
 */
#include "dialogs/menus/MenusFamily.h"

#include "dialogs/menus/CNNewInventoryDlg.h"
#include "dialogs/menus/CNSelectItemCountDlg.h"
#include "dialogs/menus/bars/CNButtonBarDlg.h"
#include "dialogs/menus/bars/CNInfoDlg.h"
#include "dialogs/menus/bars/CNMenuBarDlg.h"
#include "dialogs/menus/exit/CNExitConfirmDlg.h"
#include "dialogs/menus/exit/CNExitDlg.h"
#include "dialogs/menus/games/CNMonsterCorporationDlg.h"
#include "dialogs/menus/games/CNRouletteGameDlg.h"
#include "dialogs/menus/gm/CNGameMasterOrderDlg.h"
#include "dialogs/menus/gm/CNTestDlg.h"
#include "dialogs/menus/hint/CNHintDlg.h"
#include "dialogs/menus/hint/CNOpeningBannerDlg.h"
#include "dialogs/menus/present/CNPresentDlgs.h"
#include "dialogs/menus/present/CNTreasureBoxDlg.h"
#include "dialogs/menus/letters/CNAutoHuntingDlg.h"
#include "dialogs/menus/letters/CNLetterDlg.h"
#include "dialogs/menus/letters/CNNoticeAdminDlg.h"
#include "dialogs/menus/letters/CNRecommendPersonDlg.h"
#include "dialogs/menus/notices/CNErrorPrintDlg.h"
#include "dialogs/menus/notices/CNNoticeBoxDlg.h"
#include "dialogs/menus/notices/CNNotifyGetItemDlg.h"
#include "dialogs/menus/notices/CNNotifyMsgDlg.h"
#include "dialogs/menus/notices/CNShowGetItemDlg.h"
#include "dialogs/menus/panels/CNBuffPanelDlg.h"
#include "dialogs/menus/panels/CNPannelCharStatusDlg.h"
#include "dialogs/menus/panels/CNPannelDateMoneyDlg.h"
#include "dialogs/menus/panels/CNPannelOrganDlg.h"
#include "dialogs/menus/panels/CNPannelSummonDlg.h"
#include "dialogs/menus/panels/CNPremiumStatusDlg.h"
#include "dialogs/menus/world/CNCharListDlg.h"
#include "dialogs/menus/world/CNCharMenuDlg.h"
#include "dialogs/menus/world/CNMiniMapDlg.h"

namespace {

// The index is a template argument because the table entry takes a function without parameters.
// Each instantiation is a separate function with its own address, so
// ConstructInventory<kBag1Index> and ConstructInventory<kBag2Index> share this source yet pass
// different indexes to the constructor.
template <SI16 kIndex>
CDialogBase* ConstructInventory() {
    // A raw pointer goes back to the caller, which takes over the object; nothing here keeps or
    // deletes it.
    return new CNNewInventoryDlg(kIndex);
}

// Here the index arrives at run time, so one function serves the horse window and both bag
// windows. The cast does nothing for a null pointer or for a dialog of another class, which makes
// a wrong table entry a silent no-op and not a bad call.
void SetupInventory(CDialogBase* dialog, SI16 index) {
    if (auto* inventory = dynamic_cast<CNNewInventoryDlg*>(dialog)) inventory->SetupSubWindow(index);
}

CDialogBase* ConstructCountInput() { return new CNSelectItemCountDlg(); }

// Same device as ConstructInventory: one class stands behind two letter indexes, and the
// constructor argument is what tells the two objects apart.
template <SI16 kIndex>
CDialogBase* ConstructLetters() {
    return new CNLetterDlg(kIndex);
}

// The index parameter is unnamed because the step is the same whatever the index, but the
// signature must still match that of SetupInventory, as both fill the same slot of an entry.
void ShowLetterMinimise(CDialogBase* dialog, SI16) {
    if (auto* letters = dynamic_cast<CNLetterDlg*>(dialog)) letters->ShowMinimiseButton(true);
}

}  // namespace

// To add a window, include its header and add a Set line under its own index. Construct fits a
// class that needs no constructor argument; a class shared by several indexes needs a helper such
// as ConstructInventory if the object must know its index from the start.
void RegisterMenusDialogClasses(cltDialogClasses& classes) {
    classes.Set(CNNewInventoryDlg::kMainIndex, {&ConstructInventory<CNNewInventoryDlg::kMainIndex>, nullptr, nullptr});
    // The three sub-windows carry SetupInventory with them, which calls SetupSubWindow with their
    // index. The main inventory above has no such function, so its entry ends in nullptr.
    classes.Set(CNNewInventoryDlg::kHorseIndex, {&ConstructInventory<CNNewInventoryDlg::kHorseIndex>, nullptr, &SetupInventory});
    classes.Set(CNNewInventoryDlg::kBag1Index, {&ConstructInventory<CNNewInventoryDlg::kBag1Index>, nullptr, &SetupInventory});
    classes.Set(CNNewInventoryDlg::kBag2Index, {&ConstructInventory<CNNewInventoryDlg::kBag2Index>, nullptr, &SetupInventory});
    classes.Set(CNSelectItemCountDlg::kIndex, {&ConstructCountInput, nullptr, nullptr});
    // CNButtonBarDlg opens this index from its exit button when the player has been asked about a
    // revival, so the entry must stay under CNNoticeBoxDlg::kIndex.
    classes.Set(CNNoticeBoxDlg::kIndex, {&Construct<CNNoticeBoxDlg>, nullptr, nullptr});
    classes.Set(CNNotifyMsgDlg::kIndex, {&Construct<CNNotifyMsgDlg>, nullptr, nullptr});
    classes.Set(CNNotifyGetItemDlg::kIndex, {&Construct<CNNotifyGetItemDlg>, nullptr, nullptr});
    classes.Set(CNNoticeEventMsgDlg::kIndex, {&Construct<CNNoticeEventMsgDlg>, nullptr, nullptr});
    classes.Set(CNErrorPrintDlg::kIndex, {&Construct<CNErrorPrintDlg>, nullptr, nullptr});
    // A class separate from CNErrorPrintDlg with an index of its own, so both windows can be
    // registered side by side.
    classes.Set(CNErrorPrint1Dlg::kIndex, {&Construct<CNErrorPrint1Dlg>, nullptr, nullptr});
    classes.Set(CNShowGetItemDlg::kIndex, {&Construct<CNShowGetItemDlg>, nullptr, nullptr});
    classes.Set(CNPannelCharStatusDlg::kIndex, {&Construct<CNPannelCharStatusDlg>, nullptr, nullptr});
    classes.Set(CNPannelDateMoneyDlg::kIndex, {&Construct<CNPannelDateMoneyDlg>, nullptr, nullptr});
    classes.Set(CNPannelSummonDlg::kIndex, {&Construct<CNPannelSummonDlg>, nullptr, nullptr});
    classes.Set(CNPannelOrganDlg::kIndex, {&Construct<CNPannelOrganDlg>, nullptr, nullptr});
    classes.Set(CNPremiumStatusDlg::kIndex, {&Construct<CNPremiumStatusDlg>, nullptr, nullptr});
    classes.Set(CNBuffPanelDlg::kIndex, {&Construct<CNBuffPanelDlg>, nullptr, nullptr});
    // the menu bar, the exit windows, the button bar and the GM information window
    classes.Set(CNMenuBarDlg::kIndex, {&Construct<CNMenuBarDlg>, nullptr, nullptr});
    classes.Set(CNExitConfirmDlg::kIndex, {&Construct<CNExitConfirmDlg>, nullptr, nullptr});
    classes.Set(CNExitDlg::kIndex, {&Construct<CNExitDlg>, nullptr, nullptr});
    // The constructor of this bar builds no controls; they appear in its Create, which the
    // information window and the menu bar do in the same way.
    classes.Set(CNButtonBarDlg::kIndex, {&Construct<CNButtonBarDlg>, nullptr, nullptr});
    classes.Set(CNInfoDlg::kIndex, {&Construct<CNInfoDlg>, nullptr, nullptr});
    classes.Set(CNCharMenuDlg::kIndex, {&Construct<CNCharMenuDlg>, nullptr, nullptr});
    classes.Set(CNCharListDlg::kIndex, {&Construct<CNCharListDlg>, nullptr, nullptr});
    classes.Set(CNMiniMapDlg::kIndex, {&Construct<CNMiniMapDlg>, nullptr, nullptr});
    // the mini-game windows
    classes.Set(CNMonsterCorporationDlg::kIndex, {&Construct<CNMonsterCorporationDlg>, nullptr, nullptr});
    classes.Set(CNRouletteGameDlg::kIndex, {&Construct<CNRouletteGameDlg>, nullptr, nullptr});
    // the GM command dialog, the hint browser
    classes.Set(CNGameMasterOrderDlg::kIndex, {&Construct<CNGameMasterOrderDlg>, nullptr, nullptr});
    classes.Set(CNHintDlg::kIndex, {&Construct<CNHintDlg>, nullptr, nullptr});
    // the present windows
    classes.Set(CNGetPresentDlg::kIndex, {&Construct<CNGetPresentDlg>, nullptr, nullptr});
    // Both thanks windows use the same construction without an argument, so unlike the letter
    // windows the object does not learn from its constructor whether it was registered for reading
    // or writing.
    classes.Set(CNThanksPresentDlg::kReadIndex, {&Construct<CNThanksPresentDlg>, nullptr, nullptr});
    classes.Set(CNThanksPresentDlg::kWriteIndex, {&Construct<CNThanksPresentDlg>, nullptr, nullptr});
    // the opening banner, the treasure box, the add-on window and the font test window
    classes.Set(CNOpeningBannerDlg::kIndex, {&Construct<CNOpeningBannerDlg>, nullptr, nullptr});
    classes.Set(CNTreasureBoxDlg::kIndex, {&Construct<CNTreasureBoxDlg>, nullptr, nullptr});
    classes.Set(CNDownloadAddonDlg::kIndex, {&Construct<CNDownloadAddonDlg>, nullptr, nullptr});
    classes.Set(CNTestDlg::kIndex, {&Construct<CNTestDlg>, nullptr, nullptr});
    // the letter windows (the first with its minimise button) and the server's questions
    classes.Set(CNLetterDlg::kIndex, {&ConstructLetters<CNLetterDlg::kIndex>, nullptr, &ShowLetterMinimise});
    // The second letter window gets no ShowLetterMinimise, so this entry does not switch its
    // minimise button on.
    classes.Set(CNLetterDlg::kSecondIndex, {&ConstructLetters<CNLetterDlg::kSecondIndex>, nullptr, nullptr});
    classes.Set(CNNoticeAdminDlg::kIndex, {&Construct<CNNoticeAdminDlg>, nullptr, nullptr});
    classes.Set(CNRecommendPersonDlg::kIndex, {&Construct<CNRecommendPersonDlg>, nullptr, nullptr});
    classes.Set(CNAutoHuntingDlg::kIndex, {&Construct<CNAutoHuntingDlg>, nullptr, nullptr});
}
