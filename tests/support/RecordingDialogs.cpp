// The recording doubles' rows: their indexes live here, so that a dialog row added rebuilds this
// file and not every test that uses the doubles.
#include "tests/support/RecordingDialogs.h"

#include "common/records/DialogIndexEntry.h"
#include "common/records/DialogIndexMall.h"
#include "common/records/DialogIndexMenus.h"
#include "common/records/DialogIndexQuest.h"
#include "common/records/DialogIndexSocial.h"
#include "common/records/DialogIndexStructures.h"
#include "common/records/DialogIndexTrade.h"

namespace testsupport {

// The panel constructor gets the row's index and, with no size given, falls back to 200 by 100.
// The rows below that pass an index alone do the same.
RecordingNotifyMsg::RecordingNotifyMsg() : RecordingPanel(DLG_NOTIFYMSG) {}
// Hands the row number to tests through a call, so they can look the box up without including the
// index headers themselves.
SI16 RecordingNotifyMsg::Index() { return DLG_NOTIFYMSG; }
// A strip 800 wide and 26 high in place of the default size.
RecordingStatusBar::RecordingStatusBar() : RecordingPanel(DLG_STATUSBAR, 800, kHeight) {}
// 120 wide and 170 high, read from the constants of the class so that a test can use the same
// numbers.
RecordingCharList::RecordingCharList() : RecordingPanel(DLG_CHARLIST, kWidth, kHeight) {}
RecordingCharMenu::RecordingCharMenu() : RecordingPanel(DLG_CHARMENU) {}
RecordingNoticeBox::RecordingNoticeBox() : RecordingPanel(DLG_NOTICEBOX) {}
RecordingQuest::RecordingQuest() : RecordingPanel(DLG_QUEST) {}
RecordingNewQuest::RecordingNewQuest() : RecordingPanel(DLG_NEWQUEST) {}
// Goes through RecordingNPCPanel, whose inherited constructor passes the index on and which adds
// the lists of values and texts.
RecordingTradeMerchant::RecordingTradeMerchant() : RecordingNPCPanel(DLG_TRADEMERCHANT) {}
RecordingNPCMenu::RecordingNPCMenu() : RecordingNPCPanel(DLG_NPCMENU) {}
RecordingParty::RecordingParty() : RecordingPanel(DLG_PARTY) {}
RecordingChat::RecordingChat() : RecordingPanel(DLG_CHAT) {}
RecordingHouse::RecordingHouse() : RecordingPanel(DLG_HOUSEUSERINFOBASE) {}
RecordingNPCTrade1::RecordingNPCTrade1() : RecordingNPCPanel(DLG_NPCTRADE1) {}
RecordingEnchantOther::RecordingEnchantOther() : RecordingPanel(DLG_NEWENCHANTOTHER) {}
RecordingForeignMerchant::RecordingForeignMerchant() : RecordingNPCPanel(DLG_FOREIGNMERCHANTNORMAL2) {}
RecordingEquip::RecordingEquip() : RecordingPanel(DLG_CHARSTATUSEQUIP) {}
RecordingDestroyItem::RecordingDestroyItem() : RecordingPanel(DLG_DESTROYITEM) {}
RecordingSoundOnOff::RecordingSoundOnOff() : RecordingPanel(DLG_SOUNDONOFF) {}
RecordingMyKey::RecordingMyKey() : RecordingPanel(DLG_MYKEY) {}
RecordingMagicInfo::RecordingMagicInfo() : RecordingPanel(DLG_MAGICINFO) {}
RecordingCharStatus::RecordingCharStatus() : RecordingPanel(DLG_CHARSTATUS) {}
RecordingMiniMap::RecordingMiniMap() : RecordingPanel(DLG_MINIMAP) {}
RecordingHint::RecordingHint() : RecordingPanel(DLG_HINT) {}
// The panel base is built before the member, so the button gets a parent whose base part already
// exists. The button belongs to m_pButton; AddController receives its bare pointer.
RecordingMofuMofuList::RecordingMofuMofuList()
    : RecordingPanel(DLG_MOFUMOFULIST), m_pButton(std::make_unique<CButton>(this)) {
    m_pButton->m_siId = 1;
    AddController(m_pButton.get());
}

// Puts one maker per row into the given table. Makers are plain function pointers, so no dialog is
// built here; a double comes into being when its maker is called. The two null members leave the
// other slots of each entry empty.
void RegisterRecordingDialogs(cltDialogClasses& classes) {
    using namespace recordingdetail;
    classes.Set(DLG_STATUSBAR, {&Make<RecordingStatusBar>, nullptr, nullptr});
    classes.Set(DLG_NOTIFYMSG, {&Make<RecordingNotifyMsg>, nullptr, nullptr});
    // One class serves both error rows. A maker takes no arguments, so MakeAt carries the index as
    // a template argument and hands it to the constructor. Make would not compile here, since the
    // class has no default constructor.
    classes.Set(DLG_ERRORPRINT, {&MakeAt<RecordingErrorPrint, DLG_ERRORPRINT>, nullptr, nullptr});
    classes.Set(DLG_ERRORPRINT1, {&MakeAt<RecordingErrorPrint, DLG_ERRORPRINT1>, nullptr, nullptr});
    classes.Set(DLG_CHARLIST, {&Make<RecordingCharList>, nullptr, nullptr});
    classes.Set(DLG_CHARMENU, {&Make<RecordingCharMenu>, nullptr, nullptr});
    classes.Set(DLG_NOTICEBOX, {&Make<RecordingNoticeBox>, nullptr, nullptr});
    // Three rows share one class, yet each dialog keeps its own work count, tile and answers, so a
    // test must look up the row it means.
    classes.Set(DLG_FARMING, {&MakeAt<RecordingGathering, DLG_FARMING>, nullptr, nullptr});
    classes.Set(DLG_FISHING, {&MakeAt<RecordingGathering, DLG_FISHING>, nullptr, nullptr});
    classes.Set(DLG_MINING, {&MakeAt<RecordingGathering, DLG_MINING>, nullptr, nullptr});
    classes.Set(DLG_QUEST, {&Make<RecordingQuest>, nullptr, nullptr});
    classes.Set(DLG_NEWQUEST, {&Make<RecordingNewQuest>, nullptr, nullptr});
    classes.Set(DLG_TRADEMERCHANT, {&Make<RecordingTradeMerchant>, nullptr, nullptr});
    classes.Set(DLG_NPCMENU, {&Make<RecordingNPCMenu>, nullptr, nullptr});
    classes.Set(DLG_MOFUMOFULIST, {&Make<RecordingMofuMofuList>, nullptr, nullptr});
    classes.Set(DLG_PARTY, {&Make<RecordingParty>, nullptr, nullptr});
    classes.Set(DLG_CHAT, {&Make<RecordingChat>, nullptr, nullptr});
    classes.Set(DLG_HOUSEUSERINFOBASE, {&Make<RecordingHouse>, nullptr, nullptr});
    classes.Set(DLG_NPCTRADE1, {&Make<RecordingNPCTrade1>, nullptr, nullptr});
    // Trade and repair are separate objects with a queue each: an action queued on one is not
    // popped from the other.
    classes.Set(DLG_PRIVATETRADE, {&MakeAt<RecordingPrivateTrade, DLG_PRIVATETRADE>, nullptr, nullptr});
    classes.Set(DLG_PRIVATEREPAIR, {&MakeAt<RecordingPrivateTrade, DLG_PRIVATEREPAIR>, nullptr, nullptr});
    classes.Set(DLG_NEWENCHANTOTHER, {&Make<RecordingEnchantOther>, nullptr, nullptr});
    classes.Set(DLG_FOREIGNMERCHANTNORMAL2, {&Make<RecordingForeignMerchant>, nullptr, nullptr});
    // The four inventory rows are separate objects, each with its own queue and making selection.
    // An operation queued on the first is not seen by the second.
    classes.Set(DLG_NEWINVENTORY0, {&MakeAt<RecordingInventory, DLG_NEWINVENTORY0>, nullptr, nullptr});
    classes.Set(DLG_NEWINVENTORY1, {&MakeAt<RecordingInventory, DLG_NEWINVENTORY1>, nullptr, nullptr});
    classes.Set(DLG_NEWINVENTORY2, {&MakeAt<RecordingInventory, DLG_NEWINVENTORY2>, nullptr, nullptr});
    classes.Set(DLG_NEWINVENTORY3, {&MakeAt<RecordingInventory, DLG_NEWINVENTORY3>, nullptr, nullptr});
    classes.Set(DLG_CHARSTATUSEQUIP, {&Make<RecordingEquip>, nullptr, nullptr});
    classes.Set(DLG_DESTROYITEM, {&Make<RecordingDestroyItem>, nullptr, nullptr});
    classes.Set(DLG_SOUNDONOFF, {&Make<RecordingSoundOnOff>, nullptr, nullptr});
    classes.Set(DLG_MYKEY, {&Make<RecordingMyKey>, nullptr, nullptr});
    classes.Set(DLG_MAGICINFO, {&Make<RecordingMagicInfo>, nullptr, nullptr});
    classes.Set(DLG_CHARSTATUS, {&Make<RecordingCharStatus>, nullptr, nullptr});
    classes.Set(DLG_MINIMAP, {&Make<RecordingMiniMap>, nullptr, nullptr});
    classes.Set(DLG_HINT, {&Make<RecordingHint>, nullptr, nullptr});
}

}  // namespace testsupport
