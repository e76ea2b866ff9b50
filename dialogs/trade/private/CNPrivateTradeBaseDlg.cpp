/*
 * Runs one deal between the player and a partner for the windows built on it. Clicks become action
 * records that Push queues with the partner, trade index and key, and PopPendingRequest hands them
 * out. The offers themselves change only in the message handlers, which write to a side's record
 * and redraw its list from it. A changed offer passes through BeginChange, which blocks accept
 * until Action finds the wait over. A window calls BuildFrame, makes its controls and calls
 * FinishBuild; a deal then starts with TakePartner, TakeDeal and MarkOpen.
 */
#include "dialogs/trade/private/CNPrivateTradeBaseDlg.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/TradeHost.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg5400PrivateTrade.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/trade/private/PrivateTradeParts.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "platform/CodePage.h"

namespace {

constexpr const char* kBusySprite = "Interface/PrivateTrade/repair.SPR";
constexpr SI16 kListIconSet = 2;  // "NInterface/Image/Image_16X16_00_000.SPR"
// Inventory slots 35 to 54, both included, must be empty before QueueAccept lets a deal with the
// player's own horse through.
constexpr SI32 kFirstHorseBagSlot = 35;
constexpr SI32 kLastHorseBagSlot = 54;

// The icon frame of each entry kind.
SI16 IconFrame(SI16 kind) {
    // ENTRY_HORSE has no case of its own and takes frame 7 from the default, as would a kind added
    // without a case.
    switch (kind) {
        case CNPrivateTradeBaseDlg::ENTRY_MONEY: return 4;
        case CNPrivateTradeBaseDlg::ENTRY_ITEM: return 5;
        case CNPrivateTradeBaseDlg::ENTRY_STOCK: return 6;
        case CNPrivateTradeBaseDlg::ENTRY_HOUSE: return 8;
        default: return 7;
    }
}

}  // namespace

// Turns on the timer behind Action, which moves the busy picture and gives the accept button back
// after a change.
CNPrivateTradeBaseDlg::CNPrivateTradeBaseDlg(const sWindow& window) : m_clWindow(window) {
    m_bActionTimer = true;
    m_uiActionInterval = kActionIntervalMs;
    m_siAnimationFrame = window.siFirstBusyFrame;
}

// The controls leave the dialog's list before the dialog goes.
CNPrivateTradeBaseDlg::~CNPrivateTradeBaseDlg() {
    for (auto& e : m_pExplain) e.reset();
    for (auto& l : m_pList) l.reset();
    m_pNotice.reset();
    m_pStatus.reset();
    m_pBusy.reset();
}

void CNPrivateTradeBaseDlg::MakeControl(CInterfaceFactory& factory, CControllerObj* control, SI16 id, const char* name) {
    factory.CreateController(control, id, name, 0);
}

// A file that does not load, an entry that is not found or a failed creation all end in the plain
// frame. It keeps the same index and callback, so events still arrive.
void CNPrivateTradeBaseDlg::BuildFrame(CInterfaceFactory& factory, DialogCallback callback) {
    bool built = false;
    if (factory.LoadFile(m_clWindow.pszLayout) && factory.GetEntry(factory.FindEntry(m_clWindow.pszEntry)))
        built = factory.CreateDialog(this, m_clWindow.siIndex, m_clWindow.pszEntry, callback, true);
    if (!built)  // without a layout: a plain frame
        CDialogBase::CreateDialog(m_clWindow.siIndex, DIALOG_KIND_TOP, nullptr, callback, "", "", 0, true, 9, 0, 0, 420,
                                  460, true, true, true, 1);
}

// Call it after the lists and explanation boxes are made, since they are used without a check. The
// queue gets its node count and size here, so nothing should be pushed earlier.
void CNPrivateTradeBaseDlg::FinishBuild(SI16 listWidth, SI32 ownCaption, SI32 partnerCaption) {
    m_pExplain[SIDE_OWN]->SetText(" ");
    m_pExplain[SIDE_PARTNER]->SetText(" ");
    m_pList[SIDE_OWN]->SetColumn(0, listWidth, GetTxtFromMgr(ownCaption));
    m_pList[SIDE_PARTNER]->SetColumn(0, listWidth, GetTxtFromMgr(partnerCaption));
    m_pList[SIDE_OWN]->Refresh();
    m_pList[SIDE_PARTNER]->Refresh();
    m_clQueue.Fill(kQueueNodes, kQueueNodeSize);
}

// Null without a character manager or a player character; TakeDeal then refuses the deal.
cltPersonInfo* CNPrivateTradeBaseDlg::Person() const {
    cltCharManager* chars = MainManager<cltCharManager>();
    cltCharCommon* me = chars ? chars->GetChar(PLAYER_CHAR_ID) : nullptr;
    return me ? me->GetPersonInfo() : nullptr;
}

// The unit depends on the window: client frames or the client's clock. m_siChangeTime and the two
// waits in sWindow must use the same unit, so compare them only with values from here. Without a
// client it is 0.
SI32 CNPrivateTradeBaseDlg::Now() const {
    if (!pclClient) return 0;
    return static_cast<SI32>(m_clWindow.bFrameClock ? pclClient->uiFrame : pclClient->CurrentClock);
}

// Refuses a partner or trade index below 1, watch mode and an unbuilt window before anything is
// stored. An empty name still succeeds but leaves the title and the stored name as they were.
bool CNPrivateTradeBaseDlg::TakePartner(SI32 partner, SI16 level, const char* name, SI16 tradeIndex) {
    cltCommonLogic* client = ClientLogic();
    if (tradeIndex < 1 || partner < 1 || !client || client->IsWatchMode() || !m_bCreated) return false;
    m_siPartner = partner;
    m_siPartnerLevel = level;
    if (name && *name) {
        char title[256];
        if (FormatDataText(title, sizeof title, GetTxtFromMgr(m_clWindow.siTitleText), {name, static_cast<SI32>(level)}))
            SetTitle(title, kDialogTitleColor, kDialogTitleFontHeight, 0, 0);
        platform::CopyText(m_szPartnerName, sizeof m_szPartnerName, name);
    }
    return true;
}

// Needs the player's own account id and a non-empty accountId, which is tested here but not
// stored. Every new deal starts unaccepted, with the accept counter at 0.
bool CNPrivateTradeBaseDlg::TakeDeal(const char* accountId, SI16 tradeIndex, SI16 tradeKey) {
    const cltPersonInfo* person = Person();
    if (!person || !person->clBI.szAccountID[0] || !accountId || !*accountId) return false;
    m_siAcceptCounter = 0;
    m_siTradeIndex = tradeIndex;
    m_siTradeKey = tradeKey;
    m_bAccepted = false;
    EnableAccept(true);
    return true;
}

void CNPrivateTradeBaseDlg::MarkOpen() {
    m_siSelectedOwnRow = -1;
    m_uiActionInterval = kActionIntervalMs;
    m_bOpen = true;
}

void CNPrivateTradeBaseDlg::Action() {
    if (!m_bCreated) return;
    platform::CopyText(m_pBusy->m_szImageFile, sizeof m_pBusy->m_szImageFile, kBusySprite);
    m_pBusy->m_siImageFrame = m_siAnimationFrame;
    // The current frame is shown first and then advanced, wrapping after the last: with 0 and 2
    // the picture goes 0, 1, 2, 0.
    m_siAnimationFrame = m_siAnimationFrame >= m_clWindow.siLastBusyFrame ? m_clWindow.siFirstBusyFrame
                                                                         : static_cast<SI16>(m_siAnimationFrame + 1);
    // The comparison is strict: after a change at frame 1000 and a wait of 60, the button returns
    // on the first tick at 1061 or later. While m_bAccepted is set the tick leaves the button
    // alone.
    if (!m_bAccepted && std::abs(Now() - m_siChangeTime) > m_clWindow.siAcceptAgain) EnableAccept(true);
    RefreshHoldings();
}

void CNPrivateTradeBaseDlg::ShowNoticeText(SI32 text) {
    if (m_pNotice) m_pNotice->SetText(GetTxtFromMgr(text));
}

// Shown through the dialog host, apart from the window's own notice box that ShowNoticeText fills;
// without client logic it is dropped.
void CNPrivateTradeBaseDlg::Notice(SI32 title, const char* text) {
    if (ClientLogic()) DialogHost().ShowNotifyText(title, text);
}

void CNPrivateTradeBaseDlg::Notice(SI32 title, SI32 text) { Notice(title, GetTxtFromMgr(text)); }

void CNPrivateTradeBaseDlg::SetAcceptText(SI32 text) {
    if (CButton* accept = GetAcceptButton()) accept->SetText(GetTxtFromMgr(text), kFormatCentred);
}

void CNPrivateTradeBaseDlg::EnableAccept(bool enable) {
    if (CButton* accept = GetAcceptButton()) accept->Enable(enable);
}

// True means the event is used up, and the derived window handles only what comes back false.
// Control 0 is the dialog itself: it queues a cancel and does not close the window here.
bool CNPrivateTradeBaseDlg::OnDealEvent(SI32 event, SI32 controlId) {
    if (controlId == 0) {
        QueueCancel();
        return true;
    }
    // Other events of the two lists are used up as well, with no effect.
    if (controlId == m_clWindow.siPartnerList || controlId == m_clWindow.siOwnList) {
        if (event == EVENT_LISTBOX_SELECTION) ShowRow(controlId == m_clWindow.siOwnList ? SIDE_OWN : SIDE_PARTNER);
        return true;
    }
    if (event != EVENT_BUTTON_CLICKED) return false;
    if (controlId == m_clWindow.siWhisper) {
        cltCommonLogic* client = ClientLogic();
        if (m_siPartner > 0 && client) TradeHost().SendWhisperToID(m_siPartner, "");
    } else if (controlId == m_clWindow.siRemove) {
        // The wait restarts even if QueueRemove then finds no row to remove.
        m_siChangeTime = Now();
        EnableAccept(false);
        QueueRemove();
    } else if (controlId == m_clWindow.siAccept) {
        // The same button accepts or withdraws, depending on m_bAccepted. Withdrawing has no wait;
        // an accept click counts only once siAcceptClick has passed since the last change.
        if (m_bAccepted) QueueCancelAccept();
        else if (std::abs(Now() - m_siChangeTime) >= m_clWindow.siAcceptClick) QueueAccept();
    } else {
        return false;
    }
    return true;
}

bool CNPrivateTradeBaseDlg::PopPendingRequest(sPrivateTradeAction* action) {
    return privatetrade::PopRequest(m_clQueue, action);
}

// The one way into the queue for this class, so every record gets the current partner, trade index
// and key. The size is the part of the record in use: 12 for a bare code, 16 with the position and
// siValueE, 24 with an amount of money.
void CNPrivateTradeBaseDlg::Push(sPrivateTradeAction& action, SI16 size) {
    privatetrade::PushRequest(m_clQueue, action, size, m_siPartner, m_siTradeIndex, m_siTradeKey);
}

void CNPrivateTradeBaseDlg::QueueCancel() {
    sPrivateTradeAction a{};
    a.siCode = 5000;
    Push(a, 12);
}

void CNPrivateTradeBaseDlg::QueueCancelAccept() {
    sPrivateTradeAction a{};
    a.siCode = 5055;
    Push(a, 12);
}

// Maps list rows to entries, and FillList, ShowRow and QueueRemove all rely on its order. With
// money and items in entries 0 and 3, the rows are money, item 0, item 3, so row 2 means entry 3.
// It returns the full count even when that exceeds size, so callers must limit their index; with
// null rows it only counts.
SI32 CNPrivateTradeBaseDlg::GetOfferRows(SI32 side, sOfferRow* rows, SI32 size) const {
    const cltPrivateTradeSide& s = Side(side);
    const cltItemManager* items = MainManager<cltItemManager>();
    SI32 n = 0;
    auto add = [&](SI16 kind, SI16 index) {
        if (n < size && rows) rows[n] = {kind, index};
        ++n;
    };
    if (s.siMoney > 0) add(ENTRY_MONEY, 0);
    for (SI16 i = 0; i < MAX_PRIVATETRADE_ITEM; ++i) {
        char name[128];
        if (s.clItem[i].siUnique > 0 && s.clItem[i].GetFullName(items, name, sizeof name)) add(ENTRY_ITEM, i);
    }
    // The order of this list is the order of the rows. In a window that does not override HasEntry
    // none of the three appears.
    for (SI16 kind : {ENTRY_STOCK, ENTRY_HOUSE, ENTRY_HORSE})
        if (HasEntry(s, kind)) add(kind, 0);
    return n;
}

bool CNPrivateTradeBaseDlg::HasEntry(const cltPrivateTradeSide&, SI16) const { return false; }

// The defaults leave the buffer untouched, so callers must pass one that is already cleared.
void CNPrivateTradeBaseDlg::EntryRowText(const cltPrivateTradeSide&, SI16, char*, size_t) const {}

void CNPrivateTradeBaseDlg::EntryExplain(const cltPrivateTradeSide&, SI16, char*, size_t) const {}

// Only queues the request; the row stays until OnEntryRemoved or OnItemCleared changes the record.
// Money cannot be removed this way and brings a notice instead.
void CNPrivateTradeBaseDlg::QueueRemove() {
    if (!m_pList[SIDE_OWN]) return;
    SI16 row = -1, column = -1;
    m_pList[SIDE_OWN]->GetSelectedIndex(&row, &column);
    m_siSelectedOwnRow = row;
    if (row < 0) return;
    sOfferRow rows[kMaxOfferRows];
    const SI32 count = GetOfferRows(SIDE_OWN, rows, kMaxOfferRows);
    if (row >= count || row >= kMaxOfferRows) return;
    if (rows[row].siKind == ENTRY_MONEY) {
        Notice(2350, 2351);
        return;
    }
    sPrivateTradeAction a{};
    a.siCode = 5002;
    // For this code the position field carries the entry's kind, and siValueE the item's index, 0
    // for the other kinds.
    a.siPosition = rows[row].siKind;
    a.siValueE = rows[row].siKind == ENTRY_ITEM ? rows[row].siIndex : 0;
    Push(a, 16);
    // Reached only when a record was queued, so a derived window does not react to a removal that
    // was turned down above.
    OnRemoveQueued();
}

// Zero and negative amounts are ignored silently. The limit itself is allowed: at 1000, an amount
// of 1000 is queued and 1001 brings notice 2358. Without a client the limit is 0 and every amount
// is refused.
void CNPrivateTradeBaseDlg::QueueMoneyAmount(SI64 money) {
    if (money <= 0) return;
    const SI64 limit = pclClient ? pclClient->GetGlobalValue("GV_PrivateTradeMoneyLimit") : 0;
    if (money > limit) {
        char body[512] = {};
        if (FormatDataText(body, sizeof body, GetTxtFromMgr(2357), {limit})) Notice(2358, body);
        return;
    }
    sPrivateTradeAction a{};
    a.siCode = 5004;
    std::memcpy(&a.siValueF, &money, sizeof money);  // the SI64 at 16
    // 24 is the offset 16 plus the eight bytes of the amount; a smaller size would cut it off.
    Push(a, 24);
    Notice(2359, 2360);
}

void CNPrivateTradeBaseDlg::QueueAccept() {
    const cltPersonInfo* person = Person();
    // A horse index of -1 means no horse is offered, and the bag slots are then not looked at.
    if (Side(SIDE_OWN).siHorseIndex != -1 && person) {
        for (SI32 slot = kFirstHorseBagSlot; slot <= kLastHorseBagSlot; ++slot) {
            if (person->clCharItem.clItem[slot].siUnique > 0) {
                Notice(2132, 2133);
                return;
            }
        }
    }
    sPrivateTradeAction a{};
    a.siCode = 5050;
    // A counter of 65537 would go out as 1.
    a.siPosition = static_cast<SI16>(m_siAcceptCounter);  // its low 16 bits
    Push(a, 16);
}

void CNPrivateTradeBaseDlg::FillList(SI32 side) {
    CListBox* list = m_pList[side].get();
    if (!list) return;
    list->Clear();
    const cltPrivateTradeSide& s = Side(side);
    const cltItemManager* items = MainManager<cltItemManager>();
    sOfferRow rows[kMaxOfferRows];
    const SI32 count = GetOfferRows(side, rows, kMaxOfferRows);
    for (SI32 r = 0; r < count && r < kMaxOfferRows; ++r) {
        char text[256] = {};
        sListBoxItem row;
        const SI16 kind = rows[r].siKind;
        if (kind == ENTRY_MONEY) {
            privatetrade::MoneyText(s.siMoney, text, sizeof text, true);
            if (m_clWindow.bMoneyColour) row.clrText[0] = ClientColorByMoney(s.siMoney);
        } else if (kind == ENTRY_ITEM) {
            const cltItem& item = s.clItem[rows[r].siIndex];
            char name[128] = {};
            item.GetFullName(items, name, sizeof name);
            FormatDataText(text, sizeof text, GetTxtFromMgr(2339),
                           {static_cast<const char*>(name), static_cast<SI32>(item.siItemNum)});
            if (!text[0]) continue;
        } else {
            EntryRowText(s, kind, text, sizeof text);
        }
        row.SetText(0, text);
        row.siImageKind[0] = kListIconSet;
        row.siImageFrame[0] = IconFrame(kind);
        list->AddItem(&row);
    }
    list->Refresh();
    // Refilling blanks the explanation, since the selected row may be gone. The partner's box is
    // spared if the window asks for it, the player's own never.
    if (side == SIDE_OWN || !m_clWindow.bKeepPartnerExplain) m_pExplain[side]->SetText(" ");
}

void CNPrivateTradeBaseDlg::ShowRow(SI32 side) {
    CListBox* list = m_pList[side].get();
    CEditBox* box = m_pExplain[side].get();
    if (!list || !box) return;
    const cltPrivateTradeSide& s = Side(side);
    SI16 row = -1, column = -1;
    list->GetSelectedIndex(&row, &column);
    sOfferRow rows[kMaxOfferRows];
    const SI32 count = GetOfferRows(side, rows, kMaxOfferRows);
    // A row left over from a longer list, or no selection, leaves the box as it is.
    if (row < 0 || row >= count || row >= kMaxOfferRows) return;
    char text[512] = {};
    switch (rows[row].siKind) {
        case ENTRY_MONEY: {
            char money[64];
            privatetrade::MoneyText(s.siMoney, money, sizeof money, false);
            if (!FormatDataText(text, sizeof text, GetTxtFromMgr(2343), {static_cast<const char*>(money)})) return;
            if (m_clWindow.bMoneyColour) box->SetText(text, ClientColorByMoney(s.siMoney));
            else box->SetText(text);
            return;
        }
        case ENTRY_ITEM: {
            const cltItem& item = s.clItem[rows[row].siIndex];
            cltItemManager* manager = MainManager<cltItemManager>();
            // When the manager is missing or gives no explanation, the box shows the item's name
            // and count instead.
            if (!manager || manager->GetExplain(&item, text, 1, false, false, 0, true) <= 0 || !text[0]) {
                char name[128] = {};
                item.GetFullName(manager, name, sizeof name);
                FormatDataText(text, sizeof text, GetTxtFromMgr(2344),
                               {static_cast<const char*>(name), static_cast<SI32>(item.siItemNum)});
            }
            break;
        }
        default: EntryExplain(s, rows[row].siKind, text, sizeof text); break;
    }
    box->SetText(text);
}

// First step of every offer change: it blocks accept, restarts the wait and tells whose side
// changed. Anyone but the partner counts as the player: with partner 7, owner 7 gives SIDE_PARTNER
// and owner 12 SIDE_OWN.
SI32 CNPrivateTradeBaseDlg::BeginChange(SI32 owner) {
    m_siChangeTime = Now();
    EnableAccept(false);
    if (owner != m_siPartner) return SIDE_OWN;
    m_bPartnerChanged = true;
    m_siPartnerChangeTime = m_siChangeTime;
    return SIDE_PARTNER;
}

void CNPrivateTradeBaseDlg::OnItemSet(const UI8* body, size_t length) {
    sPrivateTradeItemSetMsg m;
    if (!m_bCreated || !ReadPrivateTradeBody(body, length, sPrivateTradeItemSetMsg::kMinSize, m)) return;
    // The index comes from the message and goes straight into the array, so it is checked before
    // BeginChange; a bad one changes nothing, not even the accept button.
    if (m.siIndex < 0 || m.siIndex >= MAX_PRIVATETRADE_ITEM) return;
    const SI32 side = BeginChange(m.siOwner);
    Side(side).clItem[m.siIndex] = m.clItem;
    FillList(side);
    // Must follow FillList, which may blank this box.
    privatetrade::ShowExplain(m.clItem, m_pExplain[side].get());
}

void CNPrivateTradeBaseDlg::OnEntryRemoved(const UI8* body, size_t length) {
    sPrivateTradeEntryMsg m;
    if (!m_bCreated || !ReadPrivateTradeBody(body, length, sizeof m, m)) return;
    const SI32 side = BeginChange(m.siOwner);
    RemoveEntry(Side(side), m.siKind, m.siIndex);
    FillList(side);
}

// Handles only money and items; for another kind this version changes nothing, though the caller
// still redraws the list.
void CNPrivateTradeBaseDlg::RemoveEntry(cltPrivateTradeSide& side, SI16 kind, SI16 index) {
    if (kind == ENTRY_MONEY) side.siMoney = 0;
    else if (kind == ENTRY_ITEM) ClearItem(side, index);
}

// Both callers pass an index straight from a message, so the range is checked here.
void CNPrivateTradeBaseDlg::ClearItem(cltPrivateTradeSide& side, SI16 index) {
    if (index >= 0 && index < MAX_PRIVATETRADE_ITEM) side.clItem[index].Init();
}

void CNPrivateTradeBaseDlg::OnItemCleared(const UI8* body, size_t length) {
    sPrivateTradeEntryMsg m;
    if (!m_bCreated || !ReadPrivateTradeBody(body, length, sPrivateTradeEntryMsg::kMinSize, m)) return;
    const SI16 index = m.siKind;  // the entry index follows the owner here
    const SI32 side = BeginChange(m.siOwner);
    ClearItem(Side(side), index);
    FillList(side);
}

void CNPrivateTradeBaseDlg::OnMoneySet(const UI8* body, size_t length) {
    sPrivateTradeMoneyMsg m;
    if (!m_bCreated || !ReadPrivateTradeBody(body, length, sPrivateTradeMoneyMsg::kMinSize, m)) return;
    const SI32 side = BeginChange(m.siOwner);
    // The amount replaces the earlier one; it is not added to it.
    Side(side).siMoney = m.siMoney;
    FillList(side);
}

void CNPrivateTradeBaseDlg::OnAccepted() {
    if (!m_bCreated) return;
    // All four accept handlers raise this counter, and QueueAccept sends it: after one accept and
    // its withdrawal in a new deal, the next 5050 carries 2.
    ++m_siAcceptCounter;
    m_bAccepted = true;
    m_siChangeTime = 0;
    EnableAccept(false);
    SetAcceptText(3902);
}

void CNPrivateTradeBaseDlg::OnAcceptCancelled() {
    if (!m_bCreated) return;
    ++m_siAcceptCounter;
    // Clearing the flag lets Action enable the button again once the wait is over.
    m_bAccepted = false;
    m_siChangeTime = Now();
    EnableAccept(false);
    SetAcceptText(m_clWindow.siWithdrawnText);
    m_pStatus->SetText(GetTxtFromMgr(m_clWindow.siWithdrawnText), kFormatWordBreak);
}

// Leaves m_bAccepted alone: if the player has not accepted yet, Action gives the button back after
// the wait.
void CNPrivateTradeBaseDlg::OnPartnerAccepted() {
    if (!m_bCreated) return;
    ++m_siAcceptCounter;
    m_siChangeTime = Now();
    EnableAccept(false);
    m_pStatus->SetText(GetTxtFromMgr(2347), kFormatWordBreak);
}

// Also drops the player's own accept. The button is enabled at once, but the change time is new,
// so OnDealEvent ignores clicks until siAcceptClick has passed: with 60 frames, a withdrawal at
// 500 lets clicks count from 560.
void CNPrivateTradeBaseDlg::OnPartnerAcceptCancelled() {
    if (!m_bCreated) return;
    ++m_siAcceptCounter;
    m_bAccepted = false;
    m_siChangeTime = Now();
    EnableAccept(true);
    SetAcceptText(3412);
}
