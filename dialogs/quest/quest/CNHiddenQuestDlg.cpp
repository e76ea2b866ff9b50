/*
 * Puts a hidden quest offer before the player and sends the answer to the server. One of the two
 * setters stores the whole offer list, the index and a mode flag, and shows the announcement. OK
 * or Cancel then reaches Answer, which picks the list by its flag, marks a copy of the offer and
 * sends it. Create must run before a setter if the picture and text are to appear.
 */
#include "dialogs/quest/quest/CNHiddenQuestDlg.h"

#include <algorithm>

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/items/cltItemManager.h"
#include "dialogs/quest/QuestDialogParts.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CListView.h"

namespace {

constexpr char kLayout[] = "NInterface/Data/NDailyQuestDlg2/DLG_HiddenQuest.ddf";
constexpr char kEntry[] = "dialog_nhiddenquest";

template <class Control>
std::unique_ptr<Control> Make(CDialogController* dialog, CInterfaceFactory& factory, const char* kind,
                              const char* name, SI16 id, SI16 y) {
    std::unique_ptr<CControllerObj> control = questdialogs::MakeControl(dialog, factory, {kind, name, id}, y);
    return std::unique_ptr<Control>(dynamic_cast<Control*>(control.release()));
}

// Accept is named by the caller and Offer is deduced, so one body serves both quest kinds. Without
// a client nothing is sent and no sound plays.
template <class Accept, class Offer>
void Send(UI16 type, Offer offer, SI16 index, SI32 mode) {
    cltCommonLogic* client = ClientLogic();
    if (!client) return;
    Accept body{};
    body.clOffer = offer;
    body.siRewardMode = mode;
    body.siIndex = index;
    DialogHost().SendBody(type, body);
    client->PlaySoundEffect(client->GetUniqueFromHash("SOUND_EFFECT_DAILYQUEST_OK"), 0, 0);
}

}  // namespace

// Both lists get their full size here, so the setters can copy into them without growing and a
// checked index stays in range.
CNHiddenQuestDlg::CNHiddenQuestDlg() : m_quest2(MAX_DAILYQUEST2_OFFER), m_quest3(MAX_DAILYQUEST3_OFFER) {}
CNHiddenQuestDlg::~CNHiddenQuestDlg() = default;

void CNHiddenQuestDlg::Create() {
    if (questdialogs::ClosedByToggle(this, m_bBuilt)) return;
    CInterfaceFactory factory;
    questdialogs::CreateFromLayout(this, factory, kLayout, kIndex, kEntry, &questdialogs::ForwardEvent<CNHiddenQuestDlg>,
                                   200, 150, 300, 200);
    m_pPicture = Make<CListView>(this, factory, "listview", "listview_item_image", ID_PICTURE, 24);
    m_pExplain = Make<CEditBox>(this, factory, "editbox", "editbox_explain", ID_EXPLAIN, 70);
    m_pOk = Make<CButton>(this, factory, "button", "button_OK", ID_OK, 150);
    m_pCancel = Make<CButton>(this, factory, "button", "button_Cancel", ID_CANCEL, 170);
}

void CNHiddenQuestDlg::ShowAnnouncement(SI32 textNumber) {
    cltCommonLogic* client = ClientLogic();
    const cltItemManager* items = client ? MainManager<cltItemManager>(client) : nullptr;
    const char* name = items ? items->GetName(kHiddenItem) : nullptr;
    SI32 file = -1, frame = -1;
    if (m_pPicture) {
        m_pPicture->Clear();
        // A name found implies that items is not null, so the manager needs no second test.
        // Without a name or image the picture is left empty.
        if (name && name[0] && items->GetItemGImgNum(kHiddenItem, file, frame)) {
            sListViewItem cell;
            cell.Set(static_cast<SI16>(file), static_cast<SI16>(frame), 0, 1, name, "", 0, 0);
            m_pPicture->AddItem(&cell);
        }
        m_pPicture->Refresh();
    }
    if (m_pExplain) m_pExplain->SetText(GetTxtFromMgr(textNumber));
}

// offers must point to MAX_DAILYQUEST2_OFFER entries, because the whole list is copied and not
// just the one at index. A null list or an index out of range changes nothing.
void CNHiddenQuestDlg::SetDailyQuest2Offer(SI16 index, const sDailyQuest2Offer* offers) {
    if (!offers || index < 0 || index >= MAX_DAILYQUEST2_OFFER) return;
    m_siIndex = index;
    ShowAnnouncement(8216);
    std::copy(offers, offers + MAX_DAILYQUEST2_OFFER, m_quest2.begin());
    m_siQuest2Mode = 1;
}

void CNHiddenQuestDlg::SetDailyQuest3Offer(SI16 index, const sDailyQuest3Offer* offers) {
    if (!offers || index < 0 || index >= MAX_DAILYQUEST3_OFFER) return;
    m_siIndex = index;
    ShowAnnouncement(8368);
    std::copy(offers, offers + MAX_DAILYQUEST3_OFFER, m_quest3.begin());
    m_siQuest3Mode = 1;
}

void CNHiddenQuestDlg::Answer(bool hidden) {
    if (m_siQuest2Mode) {
        sDailyQuest2Offer offer = m_quest2[m_siIndex];
        // A monster kind of 0 marks an empty offer. OK then returns before DeleteDialog, so the
        // window stays open, while Cancel still sends the offer and closes.
        if (hidden && offer.siMonsterKind == 0) return;
        offer.uiHidden = hidden ? 1 : 0;
        Send<sDailyQuest2Accept>(GAMEMSG_REQUEST_DAILYQUEST2_SELECT, offer, m_siIndex, m_siRewardMode);
    } else if (m_siQuest3Mode) {
        sDailyQuest3Offer offer = m_quest3[m_siIndex];
        // This list marks an empty offer by an item unique of 0 instead.
        if (hidden && offer.siItemUnique == 0) return;
        offer.uiHidden = hidden ? 1 : 0;
        Send<sDailyQuest3Accept>(GAMEMSG_REQUEST_DAILYQUEST3_SELECT, offer, m_siIndex, m_siRewardMode);
    }
    DeleteDialog();
}

void CNHiddenQuestDlg::OnEvent(SI32, SI32 controlId) {
    if (controlId == 0) DeleteDialog();
    else if (controlId == ID_OK) Answer(true);
    else if (controlId == ID_CANCEL) Answer(false);
}
