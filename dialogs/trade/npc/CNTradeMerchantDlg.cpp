/*
 * Two dialogs share one layout and one base class that copies the player's slots, lists those a
 * derived class accepts and routes clicks to it. The trade merchant gets its offer from the
 * server, lists matching items and sends a sale at once; the potter asks for a quote on each
 * selected slot and sends a sale only after a yes. Server answers enter through static functions
 * that check the body, update the player's record where a sale changed it, and then tell the
 * dialog if it is open. The timed Action notices the changed slots and rebuilds the list.
 */
#include "dialogs/trade/npc/CNTradeMerchantDlg.h"

#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManager.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/trade/npc/NPCDialogParts.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CListView.h"
#include "interface/CStaticText.h"
#include "interface/ListRows.h"

using namespace npcdialogs;

namespace {

constexpr const char* kLayout = "NInterface/Data/NTradeMerchantDlg/DLG_TradeMerchant.ddf";
constexpr const char* kDialogEntry = "dialog_TradeMerchant";
constexpr UI32 kActionInterval = 1000;

// Null when there is no client or the dialog under that index is not a T, so the answer handlers
// can do their other work without a window.
template <class T>
T* OpenDialog(SI16 index) {
    cltCommonLogic* client = ClientLogic();
    return client ? dynamic_cast<T*>(DialogHost().GetDialog(index)) : nullptr;
}

std::string Decimal(SI64 value) { return std::to_string(value); }

}  // namespace

// ---- What both build ----

CNTradeMerchantBaseDlg::CNTradeMerchantBaseDlg(SI16 index, SI16 firstId) : m_siIndex(index), m_siFirstId(firstId) {}

// Defined here because the unique_ptr members need the complete control classes, which the header
// only declares.
CNTradeMerchantBaseDlg::~CNTradeMerchantBaseDlg() {
    m_pClose.reset();
    m_pSell.reset();
    m_pList.reset();
    m_pMessage.reset();
    m_pLabel.reset();
    m_pItemImage.reset();
    m_pPortrait.reset();
}

// One callback serves both dialogs. OnEvent itself is not virtual; the difference between them
// lies in OnSelect and OnSell.
void CNTradeMerchantBaseDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNTradeMerchantBaseDlg*>(dialog)) self->OnEvent(event, controlId);
}

// Has no guard of its own, so callers test m_bBuilt first; a second run would replace the
// controls.
void CNTradeMerchantBaseDlg::Build() {
    m_bBuilt = true;
    CInterfaceFactory factory;
    BuildFrame(this, factory, kLayout, kDialogEntry, m_siIndex, &Callback, 300, 360);
    m_pPortrait = std::make_unique<CStaticText>(this);
    m_pItemImage = std::make_unique<CStaticText>(this);
    m_pLabel = std::make_unique<CStaticText>(this);
    m_pMessage = std::make_unique<CEditBox>(this);
    m_pList = std::make_unique<CListView>(this);
    m_pSell = std::make_unique<CButton>(this);
    m_pClose = std::make_unique<CButton>(this);
    // Ids run upward from the dialog's first id: 1265 to 1271 for the trade merchant, 1331 to 1337
    // for the potter. OnEvent relies on the same offsets, so the order here and the tests there
    // must change together.
    const SI16 id = m_siFirstId;
    factory.CreateController(m_pPortrait.get(), id, "statictext_NONAME1", 0);
    factory.CreateController(m_pItemImage.get(), static_cast<SI16>(id + 1), "statictext_NONAME2", 0);
    factory.CreateController(m_pLabel.get(), static_cast<SI16>(id + 2), "statictext_NONAME3", 0);
    factory.CreateController(m_pMessage.get(), static_cast<SI16>(id + 3), "editbox_NONAME1", 0);
    factory.CreateController(m_pList.get(), static_cast<SI16>(id + 4), "listview_NONAME1", 0);
    factory.CreateController(m_pSell.get(), static_cast<SI16>(id + 5), "button_NONAME1", 0);
    factory.CreateController(m_pClose.get(), static_cast<SI16>(id + 6), "button_NONAME2", 0);
    // RefreshList numbers its cells by the real slot, so no base is added and the selected index
    // is the slot itself.
    m_pList->m_siIndexBase = 0;
}

void CNTradeMerchantBaseDlg::ShowMessage(const char* text) {
    if (m_pMessage) m_pMessage->SetText(text ? text : "");
}

// Without a person the previous copy is listed again. The slots before kFirstInventorySlot are
// never filled and keep their initial zeros.
void CNTradeMerchantBaseDlg::RefreshList() {
    if (!m_pList) return;
    m_pList->Clear();
    if (const cltPersonInfo* person = Person())
        std::memcpy(&m_clItems[kFirstInventorySlot], &person->clCharItem.clItem[kFirstInventorySlot],
                    sizeof(cltItem) * (kItemSlots - kFirstInventorySlot));
    for (SI32 slot = kFirstInventorySlot; slot < kItemSlots; ++slot) {
        // The derived class decides. The trade merchant's answer depends on its current offer, so
        // the list has to be rebuilt when the offer changes, not only when the slots do.
        if (!Lists(m_clItems[slot])) continue;
        sListViewItem cell;
        if (ItemCell(m_clItems[slot], static_cast<SI16>(slot), true, &cell)) m_pList->AddItem(&cell);
    }
    m_pList->Refresh();
}

// The TakeSold functions write to the person's record and leave the list alone; this comparison is
// what carries a sold slot into the list on a later pass.
void CNTradeMerchantBaseDlg::Action() {
    if (InventoryChanged(m_clItems)) RefreshList();
}

void CNTradeMerchantBaseDlg::OnEvent(SI32 event, SI32 controlId) {
    // Control id 0 closes the window on any event, the Close button only on a click.
    if (controlId == 0 || (controlId == m_siFirstId + 6 && event == EVENT_BUTTON_CLICKED)) {
        DeleteDialog();
    } else if (controlId == m_siFirstId + 4 && event == EVENT_LISTVIEW_LBUTTONUP) {
        // Stored unchecked, even when nothing is selected; SendForSlot and the OnSell methods test
        // the range before they use it.
        m_siSelectedSlot = m_pList->GetSelectedIndex();
        OnSelect();
    } else if (controlId == m_siFirstId + 5 && event == EVENT_BUTTON_CLICKED) {
        OnSell();
    }
}

// ---- The trade merchant ----

CNTradeMerchantDlg::CNTradeMerchantDlg() : CNTradeMerchantBaseDlg(kIndex, ID_PORTRAIT) {}

// Works as a toggle: a call on a dialog already built closes it. OpenForNPC builds for itself, so
// a Create after it would close the window again.
void CNTradeMerchantDlg::Create() {
    if (m_bBuilt) {
        DeleteDialog();
        return;
    }
    Build();
}

// Expects a character id, not a unique. A character that cannot be found still opens the window,
// with the default portrait and a request that carries zeros.
void CNTradeMerchantDlg::OpenForNPC(SI32 id) {
    if (!m_bBuilt) Build();
    cltCommonLogic* client = ClientLogic();
    cltCharManager* chars = client ? MainManager<cltCharManager>(client) : nullptr;
    cltCharCommon* npc = chars && id > 0 && chars->IsValidCharId(id) ? chars->GetChar(id) : nullptr;
    const SI32 kind = npc ? npc->GetKind() : 0;
    const char* name = "KIND_WAITINGMAN";
    // KIND_WAITINGMAN's portrait stands in for every kind other than these three traders.
    for (const char* trader : {"KIND_CHINATRATER", "KIND_RUSSIATRATER", "KIND_JAPANTRATER"})
        if (kind != 0 && KindNumber(trader) == kind) name = trader;
    // Portrait frames count from 0 and kind numbers from 1, so kind 7 would use frame 6.
    m_pPortrait->m_siImageFrame = static_cast<SI16>(KindNumber(name) - 1);
    const sMsgTradeMerchantRequest request{npc ? npc->GetCharUnique() : 0, kind};
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_TRADEMERCHANTINFO>(request);
    // Shown until the answer arrives and SetOffer replaces it.
    ShowMessage(GetTxtFromMgr(2002));
    // The timer is started here and not in Create, so the list begins to follow the slots once a
    // merchant has been opened.
    m_uiActionInterval = kActionInterval;
    m_bActionTimer = true;
}

void CNTradeMerchantDlg::SetOffer(const sMsgTradeMerchantOffer& offer) {
    // Stored before anything else, because ShowOffer and, through Lists, RefreshList both read
    // m_clOffer.
    m_clOffer = offer;
    ShowOffer();
    RefreshList();
}

void CNTradeMerchantDlg::ShowOffer() {
    const sMsgTradeMerchantOffer& o = m_clOffer;
    if (o.siItemUnique < 1) {
        ClearImage(m_pLabel.get());
        ShowMessage(GetTxtFromMgr(2004));
        return;
    }
    cltItemManager* items = MainManager<cltItemManager>();
    const char* name = items ? items->GetName(o.siItemUnique) : nullptr;
    if (!name || !name[0]) return;
    // This also protects the divisions by the price further down.
    if (o.siPrice <= 0) {
        ClearImage(m_pItemImage.get());
        ShowMessage(GetTxtFromMgr(2004));
        return;
    }
    // The rate is a percentage, and the division comes first, dropping the remainder: price 12345
    // at rate 3 gives 123 * 3 = 369 tax and 11976 paid. A price below 100 yields no tax.
    const SI64 taxMoney = (o.siPrice / 100) * o.siTaxRate;
    const SI64 paid = o.siPrice - taxMoney;
    // Both quantities are whole units at the price before tax. At 12345, with 50000 money left,
    // num1 is 4; num2 is 100000000 / 12345 = 8100.
    const std::string tax = Decimal(o.siTaxRate), taxText = Decimal(taxMoney), money = Decimal(paid),
                      num1 = Decimal(o.siMoneyLeft / o.siPrice), num2 = Decimal(100000000 / o.siPrice);
    char text[1024];
    FillTextTemplate(text, sizeof text, GetTxtFromMgr(2003), "item", name, "tax", tax.c_str(), "taxmoney",
                     taxText.c_str(), "money", money.c_str(), "num1", num1.c_str(), "num2", num2.c_str());
    ShowMessage(text);
    ShowItemImage(m_pItemImage.get(), o.siItemUnique);
}

void CNTradeMerchantDlg::ShowSold() { ShowMessage(GetTxtFromMgr(2005)); }

// Until an offer arrives its item unique is 0. Without the first test, empty slots with unique 0
// would match it.
bool CNTradeMerchantDlg::Lists(const cltItem& item) const {
    return m_clOffer.siItemUnique >= 1 && item.siUnique == m_clOffer.siItemUnique;
}

// Sends without asking the player. An offer with a merchant value and an item must have come
// first, and a slot must be selected.
void CNTradeMerchantDlg::OnSell() {
    if (m_siSelectedSlot < 1 || m_siSelectedSlot >= kItemSlots || m_clOffer.siMerchantValue < 1 ||
        m_clOffer.siItemUnique < 1)
        return;
    sMsgTradeMerchantSell body{};
    body.siMerchantValue = m_clOffer.siMerchantValue;
    body.siSlot = static_cast<SI16>(m_siSelectedSlot);
    // The item travels along with the slot number, as it stood at the last RefreshList.
    body.clItem = m_clItems[m_siSelectedSlot];
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_TRADEMERCHANTSELL>(body);
}

// The result speaks for the body only: true also when no dialog is open and the offer is dropped.
bool CNTradeMerchantDlg::TakeOffer(const UI8* body, size_t size) {
    if (!body || size < sizeof(sMsgTradeMerchantOffer)) return false;
    sMsgTradeMerchantOffer offer;
    std::memcpy(&offer, body, sizeof offer);
    if (auto* dialog = OpenDialog<CNTradeMerchantDlg>(kIndex)) dialog->SetOffer(offer);
    return true;
}

bool CNTradeMerchantDlg::TakeSold(const UI8* body, size_t size) {
    if (!body || size < sizeof(sMsgTradeMerchantSold)) return false;
    sMsgTradeMerchantSold sold;
    std::memcpy(&sold, body, sizeof sold);
    // The slot comes from the message and indexes the person's array directly. It is checked, like
    // the person, before the first write, so a refused body changes neither slot nor money.
    if (sold.siSlot < 0 || sold.siSlot >= kItemSlots) return false;
    cltPersonInfo* person = Person();
    if (!person) return false;
    person->clCharItem.clItem[sold.siSlot] = sold.clItem;
    person->clIP.siMoney = sold.siMoney;
    if (auto* dialog = OpenDialog<CNTradeMerchantDlg>(kIndex)) dialog->ShowSold();
    return true;
}

// ---- The potter ----

CNTradeMerchantPotterDlg::CNTradeMerchantPotterDlg() : CNTradeMerchantBaseDlg(kIndex, ID_PORTRAIT) {}

// Toggles like the trade merchant's Create, but fills the window at once, since the list depends
// on no offer and no server answer.
void CNTradeMerchantPotterDlg::Create() {
    if (m_bBuilt) {
        DeleteDialog();
        return;
    }
    Build();
    SetTitle(GetTxtFromMgr(3402), kDialogTitleColor, kDialogTitleFontHeight, 0, 0);
    m_pPortrait->m_siImageFrame = static_cast<SI16>(KindNumber("KIND_MERCHANTHORSE") - 1);
    ShowMessage(GetTxtFromMgr(2120));
    RefreshList();
    m_uiActionInterval = kActionInterval;
    m_bActionTimer = true;
}

// Grades 1 and 2 are accepted; items of any other grade get no row.
bool CNTradeMerchantPotterDlg::Lists(const cltItem& item) const {
    const SI32 grade = item.GetRareGrade();
    return item.siUnique > 0 && (grade == 1 || grade == 2);
}

// The quote and the sale use the same body, kind, item unique and slot; only the message type
// tells them apart.
void CNTradeMerchantPotterDlg::SendForSlot(UI16 type) {
    if (m_siSelectedSlot < 0 || m_siSelectedSlot >= kItemSlots) return;
    const sMsgPotterRequest request{KindNumber("KIND_MERCHANTPOTTER"), m_clItems[m_siSelectedSlot].siUnique,
                                    static_cast<SI16>(m_siSelectedSlot)};
    DialogHost().SendBody(type, request);
}

// Each click on a row asks for a new quote. The answer reaches ShowPrice through TakePrice, and
// only then does OnSell have a price to offer.
void CNTradeMerchantPotterDlg::OnSelect() { SendForSlot(GAMEMSG_REQUEST_TRADEMERCHANTPOTTERINFO); }

// Only puts the question, with the quoted price in it; the request goes out from RetMsgBox. A
// price of 0 means no quote is held, and the click does nothing.
void CNTradeMerchantPotterDlg::OnSell() {
    if (m_siPrice <= 0 || m_siSelectedSlot < 1) return;
    char text[512];
    FormatText(text, sizeof text, 2118, {m_siPrice});
    AskYesNo(this, GetTxtFromMgr(2119), text, kMsgSell);
}

// Comes back from AskYesNo with the number given there. Any other number or a no sends nothing and
// keeps the quote and the picture.
void CNTradeMerchantPotterDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8*, SI16) {
    if (msgNumber != kMsgSell || !ok) return;
    SendForSlot(GAMEMSG_REQUEST_TRADEMERCHANTPOTTERSELL);
    ClearImage(m_pItemImage.get());
}

// Keeps the price for OnSell, which uses it in the confirmation text. An item without a name shows
// an empty one.
void CNTradeMerchantPotterDlg::ShowPrice(SI32 unique, SI64 price) {
    ShowItemImage(m_pItemImage.get(), unique);
    cltItemManager* items = MainManager<cltItemManager>();
    const char* name = items ? items->GetName(unique) : nullptr;
    char text[512];
    FormatText(text, sizeof text, 2121, {name ? name : "", price});
    ShowMessage(text);
    m_siPrice = price;
}

void CNTradeMerchantPotterDlg::ShowSold(SI32 unique) {
    cltItemManager* items = MainManager<cltItemManager>();
    const char* name = items ? items->GetName(unique) : nullptr;
    char text[512];
    FormatText(text, sizeof text, 2122, {name ? name : ""});
    ShowMessage(text);
    // The quote is spent; the next sale needs a row selected again and a fresh price.
    m_siPrice = 0;
}

bool CNTradeMerchantPotterDlg::TakePrice(const UI8* body, size_t size) {
    if (!body || size < sizeof(sMsgPotterPrice)) return false;
    sMsgPotterPrice price;
    std::memcpy(&price, body, sizeof price);
    // Testing for 0 separately keeps a body without a kind from matching if KindNumber returned 0.
    if (price.siKind == 0 || price.siKind != KindNumber("KIND_MERCHANTPOTTER")) return false;
    if (auto* dialog = OpenDialog<CNTradeMerchantPotterDlg>(kIndex)) dialog->ShowPrice(price.siItemUnique, price.siPrice);
    return true;
}

bool CNTradeMerchantPotterDlg::TakeSold(const UI8* body, size_t size) {
    if (!body || size < sizeof(sMsgPotterSold)) return false;
    sMsgPotterSold sold;
    std::memcpy(&sold, body, sizeof sold);
    if (sold.siKind == 0 || sold.siKind != KindNumber("KIND_MERCHANTPOTTER")) return false;
    if (sold.siSlot < 0 || sold.siSlot >= kItemSlots) return false;
    cltPersonInfo* person = Person();
    if (!person) return false;
    // All checks lie above this line, so slot and money are written together or not at all.
    person->clCharItem.clItem[sold.siSlot] = sold.clItem;
    person->clIP.siMoney = sold.siMoney;
    // The name is looked up from siSoldUnique because the slot has just been overwritten with
    // sold.clItem and no longer tells what was sold.
    if (auto* dialog = OpenDialog<CNTradeMerchantPotterDlg>(kIndex)) dialog->ShowSold(sold.siSoldUnique);
    return true;
}
