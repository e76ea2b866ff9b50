/*
 * Sets up the repair form of the private trade window and offers the chosen inventory item or an
 * amount of money. kWindow gives the base this window's ids, texts and waits, and Create makes
 * both the base's controls and its own. Events reach OnEvent through the static callback; the base
 * takes those for closing, lists, whisper, remove and accept, and what is left is handled here.
 * Offers only go into the base's queue. Create has to run before StartRepair, which refuses an
 * unbuilt window.
 */
#include "dialogs/trade/private/CNPrivateRepairDlg.h"

#include <cstdio>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "common/items/cltItemManager.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/trade/private/PrivateTradeParts.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CListBox.h"
#include "interface/CListView.h"
#include "interface/CStaticText.h"

namespace {

constexpr SI16 kListWidth = 185;
// The last slot AddSelected takes, itself included; the equipment of a range check that starts at
// kFirstSlot.
constexpr SI16 kLastTradeSlot = 79;

// With bFrameClock set, both accept waits are 60 client frames, not milliseconds. The busy picture
// runs through frames 0, 1, 2 and back to 0.
constexpr CNPrivateTradeBaseDlg::sWindow kWindow = {
    .siIndex = CNPrivateRepairDlg::kIndex,
    .pszLayout = "NInterface/Data/NPrivateRepair/DLG_NPrivateRepair.ddf",
    .pszEntry = "dialog_NTRepair",
    .siPartnerList = CNPrivateRepairDlg::ID_PARTNER_LIST,
    .siOwnList = CNPrivateRepairDlg::ID_OWN_LIST,
    .siWhisper = CNPrivateRepairDlg::ID_WHISPER,
    .siRemove = CNPrivateRepairDlg::ID_REMOVE,
    .siAccept = CNPrivateRepairDlg::ID_ACCEPT,
    .siTitleText = 2332,
    .siWithdrawnText = 3412,
    .bFrameClock = true,
    .siAcceptAgain = CNPrivateRepairDlg::kAcceptAgainFrames,
    .siAcceptClick = CNPrivateRepairDlg::kAcceptAgainFrames,
    .siFirstBusyFrame = 0,
    .siLastBusyFrame = 2,
    .bMoneyColour = false,
    .bKeepPartnerExplain = false,
};

}  // namespace

CNPrivateRepairDlg::CNPrivateRepairDlg() : CNPrivateTradeBaseDlg(kWindow) {}

// Runs ahead of the base destructor, so this window's own controls go first and the shared lists
// and texts after them.
CNPrivateRepairDlg::~CNPrivateRepairDlg() {
    for (auto& b : m_pButton) b.reset();
    m_pItems.reset();
    m_pMoney.reset();
    m_pLabel.reset();
}

void CNPrivateRepairDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNPrivateRepairDlg*>(dialog)) self->OnEvent(event, controlId);
}

// The array is indexed by id from ID_WHISPER: ID_ADD, 3032, is entry 2. Id 3031 is in range but no
// button is made for it, so it gives null like an id outside the range.
CButton* CNPrivateRepairDlg::GetButton(SI16 id) const {
    if (id < ID_WHISPER || id > ID_HELP_ACCEPT) return nullptr;
    return m_pButton[id - ID_WHISPER].get();
}

void CNPrivateRepairDlg::Create() {
    if (m_bCreated) return;
    CInterfaceFactory factory;
    BuildFrame(factory, &Callback);
    Make(factory, m_pBusy, ID_BUSY, "statictext_NTRepair1");
    Make(factory, m_pStatus, ID_STATUS, "statictext_NTRepair2");
    Make(factory, m_pLabel, ID_LABEL, "statictext_NTRepair3");
    Make(factory, m_pList[SIDE_PARTNER], ID_PARTNER_LIST, "listbox_NTRepair1");
    Make(factory, m_pList[SIDE_OWN], ID_OWN_LIST, "listbox_NTRepair2");
    Make(factory, m_pNotice, ID_NOTICE, "editbox_NTRepair1");
    Make(factory, m_pExplain[SIDE_PARTNER], ID_PARTNER_EXPLAIN, "editbox_NTRepair2");
    Make(factory, m_pExplain[SIDE_OWN], ID_OWN_EXPLAIN, "editbox_NTRepair3");
    Make(factory, m_pMoney, ID_MONEY, "editbox_NTRepair4");
    Make(factory, m_pItems, ID_ITEMS, "listview_NTRepair");
    // Layout names count from 1: ID_ADD becomes button_NTRepair3 and ID_HELP_ACCEPT
    // button_NTRepair8.
    for (SI16 id = ID_WHISPER; id <= ID_HELP_ACCEPT; ++id) {
        if (id == ID_WHISPER + 1) continue;  // the layout has no second button
        char name[32];
        std::snprintf(name, sizeof name, "button_NTRepair%d", static_cast<int>(id - ID_WHISPER + 1));
        Make(factory, m_pButton[id - ID_WHISPER], id, name);
    }
    // Needs both lists and both explanation boxes to exist, as it uses them unchecked.
    FinishBuild(kListWidth, 2335, 2334);
    m_pNotice->SetText(GetTxtFromMgr(3411));
    m_pMoney->SetDigitsOnly(true);
    FillItems();
}

void CNPrivateRepairDlg::StartRepair(SI32 partner, SI16 level, const char* name, const char* accountId,
                                     SI16 tradeIndex, SI16 tradeKey) {
    if (!TakePartner(partner, level, name, tradeIndex) || !TakeDeal(accountId, tradeIndex, tradeKey)) return;
    m_pMoney->SetText("0");
    GetButton(ID_MONEY_BUTTON)->Enable(true);
    m_pMoney->Enable(true);
    MarkOpen();
}

// Called from the base's Action on its ticks; the list is refilled only when the inventory differs
// from m_clItem.
void CNPrivateRepairDlg::RefreshHoldings() {
    if (IsItemsChanged()) FillItems();
}

void CNPrivateRepairDlg::FillItems() {
    privatetrade::FillInventory(m_pItems.get(), m_clItem, Person(), true);
}

bool CNPrivateRepairDlg::IsItemsChanged() const { return privatetrade::InventoryChanged(m_clItem, Person()); }

void CNPrivateRepairDlg::OnEvent(SI32 event, SI32 controlId) {
    if (!m_bCreated) return;
    if (controlId == ID_ITEMS) {
        if (event == EVENT_LISTVIEW_LBUTTONDOWN) m_siSelectedSlot = static_cast<SI16>(m_pItems->GetSelectedIndex());
        return;
    }
    if (OnDealEvent(event, controlId) || event != EVENT_BUTTON_CLICKED) return;
    switch (controlId) {
        // The accept wait restarts before the item is checked, so an add that AddSelected refuses
        // restarts it too.
        case ID_ADD:
            m_siChangeTime = Now();
            EnableAccept(false);
            AddSelected();
            break;
        case ID_MONEY_BUTTON: QueueMoneyAmount(privatetrade::ReadNumber(m_pMoney->GetText())); break;
        case ID_HELP: ShowNoticeText(2315); break;
        case ID_HELP_ACCEPT: ShowNoticeText(2327); break;
        default: break;
    }
}

// Reads the item from the window's copy, not from the person. With nothing selected the slot is -1
// and the range check ends it silently.
void CNPrivateRepairDlg::AddSelected() {
    const SI16 slot = m_siSelectedSlot;
    if (slot < kFirstSlot || slot > kLastTradeSlot) return;
    const cltItem& item = m_clItem[slot];
    const cltItemManager* items = MainManager<cltItemManager>();
    if (!item.IsSealingType(items)) {
        ShowNoticeText(2348);
        return;
    }
    // Only a damaged item passes: 80 of 100 is accepted, 100 of 100 gets notice 2349.
    if (static_cast<SI32>(item.GetDurabilityBits()) >= item.GetMaxDurability(items)) {
        ShowNoticeText(2349);
        return;
    }
    sPrivateTradeAction a{};
    a.siCode = 5001;
    a.siPosition = slot;
    std::memcpy(a.uiItem, &item, sizeof a.uiItem);
    a.siCount = 1;
    // Pushed at full size because the record carries the item's bytes.
    Push(a, static_cast<SI16>(sizeof a));
    EnableAccept(false);
    GetButton(ID_ADD)->Enable(false);  // one item at a time: a removal opens it again
}

// The base calls this once a removal is queued, without waiting for the answer; it undoes the lock
// set in AddSelected.
void CNPrivateRepairDlg::OnRemoveQueued() { GetButton(ID_ADD)->Enable(true); }

void CNPrivateRepairDlg::OnTradeDone() { DeleteDialog(); }
