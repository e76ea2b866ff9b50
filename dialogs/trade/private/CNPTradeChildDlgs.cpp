/*
 * Four child pages of the private trade window let the player put up inventory items and money,
 * village stock, a horse or a rented house. Each page is built hidden by its Create through
 * BuildPage, which stores the window pointer that the handlers rely on, and control events reach
 * OnEvent through the shared static Callback. The handlers check the input and then pass the offer
 * to one of the window's Queue methods. The item, stock and house pages keep a copy of the
 * person's record as last listed, and the change tests compare it with the live record. The fill
 * has to run again after a change, because the offers are resolved from that copy and not from the
 * record.
 */
#include "dialogs/trade/private/CNPTradeChildDlgs.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/TradeDialogRoutines.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/TradeHost.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManager.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/trade/making/MakingCommon.h"
#include "dialogs/trade/private/CNPrivateTradeDlg.h"
#include "dialogs/trade/private/PrivateTradeParts.h"
#include "interface/CButton.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CListBox.h"
#include "interface/CListView.h"
#include "interface/CStaticText.h"
#include "platform/CodePage.h"

namespace {

constexpr const char* kLayoutFolder = "NInterface/Data/NPrivateTrade/";
constexpr SI32 kSwitchNoFirstVillageStock = 98;
// Both ends are inclusive, so slots 35 to 54 make 20 inventory slots that have to be empty before
// a horse can be offered.
constexpr SI32 kFirstHorseBagSlot = 35;
constexpr SI32 kLastHorseBagSlot = 54;
constexpr SI16 kHouseListWidth = 213;
constexpr UI32 kFormatWordBreak = 16;

// Null while there is no character manager, so callers test the result before they use it.
cltCharCommon* Me() {
    cltCharManager* chars = MainManager<cltCharManager>();
    return chars ? chars->GetChar(PLAYER_CHAR_ID) : nullptr;
}

cltPersonInfo* Person() {
    cltCharCommon* me = Me();
    return me ? me->GetPersonInfo() : nullptr;
}

SI32 Now() { return pclClient ? static_cast<SI32>(pclClient->CurrentClock) : 0; }

// Without a person the level is 0, so a minimum level above 0 refuses the offer instead of reading
// a null record.
SI32 OwnLevel() {
    const cltPersonInfo* person = Person();
    return person ? person->clIP.GetLevel() : 0;
}

// Folds a missing client, a village number of 0 or less, and a null or empty name into one null
// result. Callers treat null as "do not list this entry".
const char* VillageName(SI32 village) {
    cltCommonLogic* client = ClientLogic();
    const char* name = client && village > 0 ? TradeHost().GetVillageName(village) : nullptr;
    return name && *name ? name : nullptr;
}

// The notice dialog with the title's text over the text formatted with one number.
void NoticeWith(SI32 title, SI32 text, SI32 value) {
    cltCommonLogic* client = ClientLogic();
    if (!client) return;
    char body[512] = {};
    FormatDataText(body, sizeof body, GetTxtFromMgr(text), {value});
    DialogHost().ShowNotifyText(title, body);
}

void Notice(SI32 title, SI32 text) {
    if (ClientLogic()) DialogHost().ShowNotifyText(title, GetTxtFromMgr(text));
}

// The list box takes its parent dialog in the constructor and has to exist before the factory can
// set it up from the named layout entry.
void MakeListBox(CInterfaceFactory& factory, std::unique_ptr<CListBox>& slot, CDialogController* parent, SI16 id,
                 const char* name) {
    slot = std::make_unique<CListBox>(parent);
    factory.CreateController(slot.get(), id, name, 0);
}

}  // namespace

// One static function serves all four pages: the cast finds the page and the virtual OnEvent picks
// its handler. A dialog that is not a trade page gives a null cast and the event is dropped.
void CNPTradeChildBaseDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* page = dynamic_cast<CNPTradeChildBaseDlg*>(dialog)) page->OnEvent(event, controlId);
}

// Answers false when the page already exists or has no window, and Create must then stop, or it
// would make its controls a second time or without a window. The window is stored before the
// layout is created, since OnEvent ignores events as long as it is null.
bool CNPTradeChildBaseDlg::BuildPage(CInterfaceFactory& factory, CNPrivateTradeDlg* window, const char* file,
                                     const char* entry, SI16 dialogId) {
    if (m_bCreated || !window) return false;
    m_pWindow = window;
    char layout[128];
    std::snprintf(layout, sizeof layout, "%s%s", kLayoutFolder, file);
    making::CreateFromLayout(this, factory, layout, entry, dialogId, window, &Callback, 400, 140);
    return true;
}

// ---- Page 1 ----

CNPTradeChild1Dlg::CNPTradeChild1Dlg() = default;

CNPTradeChild1Dlg::~CNPTradeChild1Dlg() = default;

void CNPTradeChild1Dlg::Create(CNPrivateTradeDlg* window) {
    CInterfaceFactory factory;
    if (!BuildPage(factory, window, "DLG_PTradeChild1.ddf", "dialog_PTradeChild1", kDialogId)) return;
    making::NewControl(factory, m_pList, this, ID_LIST, "listview_PTradeChild1");
    making::NewControl(factory, m_pCount, this, ID_COUNT, "editbox_PTradeChild1_1");
    making::NewControl(factory, m_pMoney, this, ID_MONEY, "editbox_PTradeChild1_2");
    making::NewControl(factory, m_pAdd, this, ID_ADD, "button_PTradeChild1_1");
    making::NewControl(factory, m_pMoneyButton, this, ID_MONEY_BUTTON, "button_PTradeChild1_2");
    making::NewControl(factory, m_pHelp, this, ID_HELP, "button_PTradeChild1_3");
    making::NewControl(factory, m_pLabel[0], this, ID_LABEL1, "statictext_PTradeChild1_1");
    making::NewControl(factory, m_pLabel[1], this, ID_LABEL2, "statictext_PTradeChild1_2");
    m_pCount->SetText("0");
    m_pMoney->SetText("0");
    m_pCount->SetDigitsOnly(true);
    FillItems();
    Show(false);
}

// Rebuilds the list and the item copy together, so that a list row and m_clItem at the same index
// stand for the same inventory slot.
void CNPTradeChild1Dlg::FillItems() { privatetrade::FillInventory(m_pList.get(), m_clItem, Person(), false); }

bool CNPTradeChild1Dlg::IsItemsChanged() const { return privatetrade::InventoryChanged(m_clItem, Person()); }

// Rewrites the money box as a capped number with commas. The commas of an earlier pass are
// stripped first so that the text reads as one number: with a limit of 1000000, "1,234,5678"
// becomes 12345678 and is shown as "1,000,000".
void CNPTradeChild1Dlg::CapMoney() {
    char text[kTokenTextSize] = {};
    platform::CopyText(text, sizeof text, m_pMoney->GetText() ? m_pMoney->GetText() : "");
    ReplaceAllTokens(text, ",", "");
    // An emptied box stays empty instead of turning into "0", so the player can delete the amount
    // and type a new one.
    if (!text[0]) {
        m_pMoney->SetText("");
        return;
    }
    SI64 money = privatetrade::ReadNumber(text);
    // Without a client the limit is 0, which brings any positive amount down to 0.
    const SI64 limit = pclClient ? pclClient->GetGlobalValue("GV_PrivateTradeMoneyLimit") : 0;
    if (money > limit) money = limit;
    char shown[64];
    FormatNumberWithCommas(money, shown, sizeof shown);
    m_pMoney->SetText(shown);
}

void CNPTradeChild1Dlg::OnEvent(SI32 event, SI32 controlId) {
    if (!m_pWindow) return;
    switch (controlId) {
        case ID_LIST:
            if (event != EVENT_LISTVIEW_LBUTTONDOWN) return;
            // The index is stored even when it is out of range, for example -1 for no selection.
            // The count box then keeps its old text, and the add button checks the range again.
            m_siSelectedSlot = static_cast<SI16>(m_pList->GetSelectedIndex());
            if (m_siSelectedSlot >= 0 && m_siSelectedSlot < MAX_ITEM_PER_PERSON) {
                char count[16];
                // The count box starts with the full count of the chosen slot, so a click on the
                // add button without further typing offers the whole stack.
                std::snprintf(count, sizeof count, "%d", static_cast<int>(m_clItem[m_siSelectedSlot].siItemNum));
                m_pCount->SetText(count);
            }
            return;
        case ID_MONEY:
            if (event == EVENT_EDITBOX_CHANGE) CapMoney();
            return;
        default: break;
    }
    if (event != EVENT_BUTTON_CLICKED) return;
    switch (controlId) {
        case ID_ADD:
            if (m_siSelectedSlot < 0 || m_siSelectedSlot >= MAX_ITEM_PER_PERSON) return;
            // Accept is disabled before the item is queued, so the player can't accept with the
            // click that follows while the offer is still changing.
            if (CButton* accept = m_pWindow->GetAcceptButton()) accept->Enable(false);
            // The slot goes out with the copied item, not the live one, so the window gets what
            // the player saw in the list. The typed count is not compared with the stack here.
            m_pWindow->QueueAddItem(m_siSelectedSlot, m_clItem[m_siSelectedSlot],
                                    static_cast<SI32>(privatetrade::ReadNumber(m_pCount->GetText())));
            return;
        case ID_MONEY_BUTTON: m_pWindow->QueueMoney(m_pMoney->GetText()); return;
        case ID_HELP:
            if (CEditBox* notice = m_pWindow->GetNoticeBox()) notice->SetText(GetTxtFromMgr(2315));
            return;
        default: return;
    }
}

// ---- Page 2 ----

CNPTradeChild2Dlg::CNPTradeChild2Dlg() = default;

CNPTradeChild2Dlg::~CNPTradeChild2Dlg() = default;

void CNPTradeChild2Dlg::Create(CNPrivateTradeDlg* window) {
    CInterfaceFactory factory;
    if (!BuildPage(factory, window, "DLG_PTradeChild2.ddf", "dialog_PTradeChild2", kDialogId)) return;
    making::NewControl(factory, m_pHelp, this, ID_HELP, "button_PTradeChild2_1");
    making::NewControl(factory, m_pOffer, this, ID_OFFER, "button_PTradeChild2_2");
    making::NewControl(factory, m_pAmount, this, ID_AMOUNT, "editbox_PTradeChild2");
    making::NewControl(factory, m_pLabel[0], this, ID_LABEL1, "statictext_PTradeChild2_1");
    making::NewControl(factory, m_pLabel[1], this, ID_LABEL2, "statictext_PTradeChild2_2");
    making::NewControl(factory, m_pVillages, this, ID_VILLAGES, "combobox_PTradeChild2");
    FillStocks();
    Show(false);
}

// Fills the village combo box and the window's copy of the holdings. Without a person both are
// left empty.
void CNPTradeChild2Dlg::FillStocks() {
    if (!m_pWindow || !m_pVillages) return;
    // the list is rebuilt whole, so a refill on the start does not show a village twice
    m_pVillages->Clear();
    std::memset(m_pWindow->m_siStockVillageCopy, 0, sizeof m_pWindow->m_siStockVillageCopy);
    std::memset(m_pWindow->m_siStockAmountCopy, 0, sizeof m_pWindow->m_siStockAmountCopy);
    const cltPersonInfo* person = Person();
    if (!person) return;
    const bool skipFirst = pclClient && pclClient->IsCountrySwitch(kSwitchNoFirstVillageStock);
    for (SI32 i = 0; i < cltStockAccount::kHoldings; ++i) {
        SI32 village = 0, amount = 0;
        person->clStockAccount.GetHolding(i, village, amount);
        // Every holding is copied before the filter below, also those that get no row.
        // IsStocksChanged compares all of them, so a copy of the listed ones alone would report a
        // change each time.
        m_pWindow->m_siStockVillageCopy[i] = village;
        m_pWindow->m_siStockAmountCopy[i] = amount;
        const char* name = VillageName(village);
        // Skipped holdings make row numbers differ from holding indexes: with holdings for
        // villages 0, 4 and 6, row 0 is holding 1. OfferStock therefore looks the village up by
        // its name.
        if (village <= 0 || amount <= 0 || !name || (skipFirst && village == 1)) continue;
        sComboBoxItem item{};
        platform::CopyText(item.szText, 256, name);
        m_pVillages->AddItem(&item);
    }
}

// Apart from the comparison this empties the combo box at the first difference, so that no
// outdated village can be picked. It does not update the copy, so FillStocks has to follow; until
// then the same difference is reported again.
bool CNPTradeChild2Dlg::IsStocksChanged() {
    const cltPersonInfo* person = Person();
    if (!person || !m_pWindow) return false;
    for (SI32 i = 0; i < cltStockAccount::kHoldings; ++i) {
        SI32 village = 0, amount = 0;
        person->clStockAccount.GetHolding(i, village, amount);
        if (village != m_pWindow->m_siStockVillageCopy[i] || amount != m_pWindow->m_siStockAmountCopy[i]) {
            if (m_pVillages) m_pVillages->Clear();
            return true;
        }
    }
    return false;
}

void CNPTradeChild2Dlg::OnEvent(SI32 event, SI32 controlId) {
    if (!m_pWindow) return;
    if (controlId == ID_VILLAGES) {
        if (event == EVENT_COMBOBOX_SELECTION_CHANGED) m_siSelectedIndex = m_pVillages->m_siSelected;
        return;
    }
    if (event != EVENT_BUTTON_CLICKED) return;
    if (controlId == ID_HELP) {
        if (CEditBox* notice = m_pWindow->GetNoticeBox()) notice->SetText(GetTxtFromMgr(2316));
    } else if (controlId == ID_OFFER) {
        const SI32 now = Now();
        // The click time is recorded before the amount is checked, so a click with an amount of 0
        // also counts as a change of the offer. The amount must be in the window before OfferStock
        // runs, because OfferStock takes it from there.
        m_siClickTime = now;
        m_pWindow->SetChangeTime(now);
        m_pWindow->m_siStockAmount = static_cast<SI32>(privatetrade::ReadNumber(m_pAmount->GetText()));
        if (m_pWindow->m_siStockAmount <= 0) return;
        // the offer does not open the accept inside the partner's own wait after a change
        if (!m_pWindow->PartnerChangedWithin(now, CNPrivateTradeDlg::kAcceptAgainMs))
            if (CButton* accept = m_pWindow->GetAcceptButton()) accept->Enable(true);
        OfferStock();
    }
}

// Turns the selected row's text back into a holding by comparing village names, and queues that
// village with the amount set by OnEvent. It ends silently when nothing is selected or no holding
// matches.
void CNPTradeChild2Dlg::OfferStock() {
    if (m_siSelectedIndex < 0 || !m_pVillages) return;
    char name[128] = {};
    const char* text = m_pVillages->GetItemText(static_cast<SI16>(m_siSelectedIndex));
    platform::CopyText(name, sizeof name, text ? text : "");
    if (!name[0]) return;
    SI32 found = -1;
    // The loop stops at the first match, so if two holdings carried the same village name the
    // earlier one would be offered.
    for (SI32 i = 0; i < cltStockAccount::kHoldings && found < 0; ++i) {
        const SI32 village = m_pWindow->m_siStockVillageCopy[i];
        const char* villageName = VillageName(village);
        if (village > 0 && m_pWindow->m_siStockAmountCopy[i] > 0 && villageName && std::strcmp(villageName, name) == 0)
            found = i;
    }
    if (found < 0) return;
    m_pWindow->m_siStockVillage = m_pWindow->m_siStockVillageCopy[found];
    const SI32 amount = m_pWindow->m_siStockAmount;
    if (amount <= 0) return;
    // An amount equal to the limit passes. Without a client the limit is 0 and every amount that
    // gets here is refused with the notice.
    if (amount > (pclClient ? pclClient->GetGlobalValue("GV_PrivateTradeStockLimit") : 0)) {
        Notice(2352, 2353);
        return;
    }
    m_pWindow->QueueStock(m_pWindow->m_siStockVillage, amount);
}

// ---- Page 3 ----

CNPTradeChild3Dlg::CNPTradeChild3Dlg() = default;

CNPTradeChild3Dlg::~CNPTradeChild3Dlg() = default;

void CNPTradeChild3Dlg::Create(CNPrivateTradeDlg* window) {
    CInterfaceFactory factory;
    if (!BuildPage(factory, window, "DLG_PTradeChild3.ddf", "dialog_PTradeChild3", kDialogId)) return;
    making::NewControl(factory, m_pOffer, this, ID_OFFER, "button_PTradeChild3");
    making::NewControl(factory, m_pLabel, this, ID_LABEL, "statictext_PTradeChild3");
    Show(false);
}

void CNPTradeChild3Dlg::OnEvent(SI32 event, SI32 controlId) {
    if (!m_pWindow || controlId != ID_OFFER || event != EVENT_BUTTON_CLICKED) return;
    // Both sides need the minimum level for a horse, unlike the house page, which tests the
    // player's own level only.
    if (m_pWindow->GetPartnerLevel() < kMinLevel || OwnLevel() < kMinLevel) {
        NoticeWith(2317, 2318, kMinLevel);
        return;
    }
    OfferHorse();
}

// Offers the current horse only. The index is checked before it is used on the horse array, and a
// horse type of 0 marks an empty place, which ends the call without a notice.
void CNPTradeChild3Dlg::OfferHorse() {
    const cltPersonInfo* person = Person();
    if (!person) return;
    const SI16 index = person->clHorseInfo.siCurrentHorseIndex;
    if (index < 0 || index >= MAX_HORSE_PER_PERSON || person->clHorseInfo.clHorse[index].siHorseType == 0) return;
    const cltCharCommon* me = Me();
    if (me && me->IsRiding()) {
        Notice(2317, 2356);
        return;
    }
    // One item in this slot range is enough to refuse the horse, so the player has to empty the
    // range first.
    for (SI32 slot = kFirstHorseBagSlot; slot <= kLastHorseBagSlot; ++slot) {
        if (person->clCharItem.clItem[slot].siUnique > 0) {
            Notice(2132, 2133);
            return;
        }
    }
    m_pWindow->QueueHorse(index);
}

// ---- Page 4 ----

CNPTradeChild4Dlg::CNPTradeChild4Dlg() = default;

CNPTradeChild4Dlg::~CNPTradeChild4Dlg() = default;

void CNPTradeChild4Dlg::Create(CNPrivateTradeDlg* window) {
    CInterfaceFactory factory;
    if (!BuildPage(factory, window, "DLG_PTradeChild4.ddf", "dialog_PTradeChild4", kDialogId)) return;
    making::NewControl(factory, m_pLabel[0], this, ID_LABEL1, "statictext_PrivateTrade4_1");
    making::NewControl(factory, m_pLabel[1], this, ID_LABEL2, "statictext_PrivateTrade4_2");
    MakeListBox(factory, m_pHouses, this, ID_HOUSES, "listbox_PrivateTrade4");
    making::NewControl(factory, m_pOffer, this, ID_OFFER, "button_PrivateTrade4");
    m_pLabel[0]->SetText(" ", kFormatWordBreak);
    // The column is set up before FillHouses, whose rows put their text into column 0.
    m_pHouses->SetColumn(0, kHouseListWidth, GetTxtFromMgr(3405));
    FillHouses();
    Show(false);
}

// Fills the list box and the window's copy of the rented houses. Empty entries are copied too,
// because IsHousesChanged compares entry by entry over the whole array.
void CNPTradeChild4Dlg::FillHouses() {
    if (!m_pWindow || !m_pHouses) return;
    std::memset(m_pWindow->m_siHouseVillageCopy, 0, sizeof m_pWindow->m_siHouseVillageCopy);
    std::memset(m_pWindow->m_siHouseIndexCopy, 0, sizeof m_pWindow->m_siHouseIndexCopy);
    m_pHouses->Clear();
    if (const cltPersonInfo* person = Person()) {
        for (SI32 i = 0; i < MAX_RENT_HOUSE; ++i) {
            const cltRentHouse& entry = person->clRentHouse.clEntry[i];
            m_pWindow->m_siHouseVillageCopy[i] = entry.siKey2;
            m_pWindow->m_siHouseIndexCopy[i] = entry.siKey3;
            const char* name = VillageName(entry.siKey2);
            if (entry.siKey2 <= 0 || !name) continue;
            char text[256] = {};
            // The house index counts from 0 in the record and is shown counting from 1, so index 2
            // appears as house 3.
            FormatDataText(text, sizeof text, GetTxtFromMgr(2338), {name, static_cast<SI32>(entry.siKey3 + 1)});
            if (!text[0]) continue;
            sListBoxItem row;
            row.SetText(0, text);
            row.siData[0] = entry.siKey2;
            m_pHouses->AddItem(&row);
        }
    }
    m_pHouses->Refresh();
}

// Only compares and leaves the list as it is, so FillHouses has to run to bring list and copy back
// in line with the record.
bool CNPTradeChild4Dlg::IsHousesChanged() const {
    const cltPersonInfo* person = Person();
    if (!person || !m_pWindow) return false;
    for (SI32 i = 0; i < MAX_RENT_HOUSE; ++i) {
        const cltRentHouse& entry = person->clRentHouse.clEntry[i];
        if (entry.siKey2 != m_pWindow->m_siHouseVillageCopy[i] || entry.siKey3 != m_pWindow->m_siHouseIndexCopy[i])
            return true;
    }
    return false;
}

void CNPTradeChild4Dlg::OnEvent(SI32 event, SI32 controlId) {
    if (m_pWindow && controlId == ID_OFFER && event == EVENT_BUTTON_CLICKED) OfferHouse();
}

void CNPTradeChild4Dlg::OfferHouse() {
    if (OwnLevel() < kMinLevel) {
        NoticeWith(2354, 2355, kMinLevel);
        return;
    }
    SI16 row = -1, column = -1;
    m_pHouses->GetSelectedIndex(&row, &column);
    if (row < 0) return;
    // The selected row is a position among the entries with a named village, not an index into the
    // copy. With villages 0, 5 and 7 and row 1 selected, entry 0 is skipped, entry 1 is counted as
    // row 0, and entry 2 matches and is queued.
    SI32 counted = 0;
    for (SI32 i = 0; i < MAX_RENT_HOUSE; ++i) {
        const SI32 village = m_pWindow->m_siHouseVillageCopy[i];
        if (village <= 0 || !VillageName(village)) continue;
        if (counted++ == row) {
            // The index goes to the window as stored, counting from 0, not as the number shown in
            // the list.
            m_pWindow->QueueHouse(village, m_pWindow->m_siHouseIndexCopy[i]);
            return;
        }
    }
}
