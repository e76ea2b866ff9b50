/*
 * Runs the world money exchange window from the client's offer table and the person's record.
 * Create builds the controls and asks the server for the list; SetValues and Refresh rebuild the
 * rows, and m_clListed maps each row back to its table position, which a buy request names. A sale
 * takes two steps: AskSell stores amount and price in the members and puts a question, and
 * RetMsgBox sends those members once the player agrees. No handler here alters the offer table or
 * the person's record; new figures show when the rows are rebuilt from them.
 */
#include "dialogs/trade/worldmarket/CNAqTradeWindowDlg.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <type_traits>
#include <utility>

#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/TradeDialogRoutines.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/TradeHost.h"
#include "common/protocol/Msg7400WorldMoney.h"
#include "common/records/TradeServerRecords.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/trade/npc/NPCDialogParts.h"
#include "dialogs/trade/worldmarket/MarketParts.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"

namespace {

using namespace worldmarket;

constexpr const char* kLayout = "NInterface/Data/NAqTradeWindowDlg/DLG_NAqTradeWindow.ddf";
constexpr const char* kDialogEntry = "dialog_aqtrade";

void Decimal(SI64 value, char* out, size_t size) { std::snprintf(out, size, "%" PRId64, static_cast<int64_t>(value)); }

}  // namespace

// Defined here and not in the header, because the unique_ptr members need the complete control
// types.
CNAqTradeWindowDlg::CNAqTradeWindowDlg() = default;

CNAqTradeWindowDlg::~CNAqTradeWindowDlg() {
    // The controls were built with a pointer to this dialog, so they go while it still stands, the
    // groups in the reverse of the order in which Create made them.
    for (auto& outline : m_pOutlines) outline.reset();
    m_pMyOffer.reset();
    m_pOffers.reset();
    m_pBuyAmount.reset();
    m_pSellPrice.reset();
    m_pSellAmount.reset();
    m_pExplain.reset();
    m_pRefresh.reset();
    m_pClose.reset();
    m_pBuy.reset();
    m_pSell.reset();
    m_pCancel.reset();
    for (auto& text : m_pStatics) text.reset();
}

void CNAqTradeWindowDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNAqTradeWindowDlg*>(dialog)) self->OnEvent(event, controlId);
}

CStaticText* CNAqTradeWindowDlg::GetStatic(SI16 id) const {
    const SI32 slot = id - ID_STATIC_FIRST;
    return slot >= 0 && slot < kStatics ? m_pStatics[slot].get() : nullptr;
}

void CNAqTradeWindowDlg::Create() {
    if (m_bCreated) {
        DeleteDialog();
        return;
    }
    CInterfaceFactory factory;
    npcdialogs::BuildFrame(this, factory, kLayout, kDialogEntry, kIndex, &Callback, 460, 520);
    auto make = [&factory, this](auto& holder, SI16 id, const char* name) {
        // The control type comes from the holder, so one lambda builds texts, buttons, boxes and
        // lists alike. The holder owns the control before the factory fills it.
        holder = std::make_unique<typename std::remove_reference_t<decltype(holder)>::element_type>(this);
        factory.CreateController(holder.get(), id, name, 0);
    };
    char name[32];
    for (SI32 i = 0; i < kStatics; ++i) {
        // Layout names count from 1 and ids from 341, so statictext_NONAME13 is id 353.
        std::snprintf(name, sizeof name, "statictext_NONAME%d", static_cast<int>(i + 1));
        make(m_pStatics[i], static_cast<SI16>(ID_STATIC_FIRST + i), name);
    }
    make(m_pCancel, ID_CANCEL, "button_NONAME1");
    make(m_pSell, ID_SELL, "button_NONAME2");
    make(m_pBuy, ID_BUY, "button_NONAME3");
    make(m_pClose, ID_CLOSE, "button_NONAME4");
    make(m_pRefresh, ID_REFRESH, "button_NONAME5");
    make(m_pExplain, ID_EXPLAIN, "editbox_NONAME1");
    make(m_pSellAmount, ID_SELL_AMOUNT, "editbox_NONAME2");
    make(m_pSellPrice, ID_SELL_PRICE, "editbox_NONAME3");
    make(m_pBuyAmount, ID_BUY_AMOUNT, "editbox_NONAME4");
    make(m_pOffers, ID_OFFERS, "listbox_NONAME1");
    make(m_pMyOffer, ID_MY_OFFER, "listbox_NONAME2");
    for (SI32 i = 0; i < kOutlines; ++i) {
        std::snprintf(name, sizeof name, "outline_NONAME%d", static_cast<int>(i + 1));
        make(m_pOutlines[i], static_cast<SI16>(ID_OUTLINE_FIRST + i), name);
    }
    m_pExplain->SetText(GetTxtFromMgr(6146));
    // Both lists come to the same width of 280: 132 + 132 + 16 here and 140 + 140 below.
    m_pOffers->SetColumn(0, 132, GetTxtFromMgr(6147));
    m_pOffers->SetColumn(1, 132, GetTxtFromMgr(6148));
    m_pOffers->SetColumn(2, 16, "");
    m_pMyOffer->SetColumn(0, 140, GetTxtFromMgr(6149));
    m_pMyOffer->SetColumn(1, 140, GetTxtFromMgr(6148));
    ShowPerson();
    cltMsg ask = EmptyRequestMsg<GAMEMSG_REQUEST_WORLDMONEY_LIST>();
    if (cltCommonLogic* client = ClientLogic()) client->SendMsg(ask);
}

// The player's world money and the one row of the player's own offer.
void CNAqTradeWindowDlg::ShowPerson() {
    const cltPersonInfo* person = npcdialogs::Person();
    if (!person) return;
    char text[64];
    Decimal(person->clWorldMoney.siWorldMoney, text, sizeof text);
    if (CStaticText* money = GetStatic(ID_WORLD_MONEY)) money->SetText(text, TEXTFORMAT_KEEP);
    m_pMyOffer->Clear();
    sListBoxItem row;
    Decimal(person->clWorldMoney.siTradeValue1, text, sizeof text);
    row.SetText(0, text);
    Decimal(person->clWorldMoney.siTradeValue2, text, sizeof text);
    row.SetText(1, text);
    m_pMyOffer->AddItem(&row);
    m_pMyOffer->Refresh();
}

void CNAqTradeWindowDlg::SetValues(SI64 money) {
    m_siListMoney = money;
    Refresh();
}

void CNAqTradeWindowDlg::Refresh() {
    cltCommonLogic* client = ClientLogic();
    if (!client || !m_pOffers) return;
    // 1.
    char text[64] = {};
    CommaText(m_siListMoney, text, sizeof text, npcdialogs::kMoneyUnitText);
    if (CStaticText* money = GetStatic(ID_LIST_MONEY)) money->SetText(text, TEXTFORMAT_KEEP);
    // 2.
    const sWorldMoneyOffer* table = TradeHost().GetWorldMoneyOffers();
    // Positions are sorted instead of records, because the buy request names the offer by its
    // table position. With prices 30, 10 and 20 at positions 4, 7 and 9, the order becomes 7, 9,
    // 4.
    std::vector<SI32> valid;
    for (SI32 i = 0; i < kWorldMoneyOfferCount; ++i)
        if (table[i].siAmount > 0 && table[i].siPrice > 0 && table[i].siPersonID >= 1) valid.push_back(i);
    // 3. each place takes the lowest price after it, exchanging as it goes; equal prices stay
    for (size_t i = 0; i < valid.size(); ++i)
        for (size_t j = i + 1; j < valid.size(); ++j)
            if (table[valid[j]].siPrice < table[valid[i]].siPrice) std::swap(valid[i], valid[j]);
    // 4.
    m_pOffers->Clear();
    m_clListed.clear();
    for (SI32 position : valid) {
        if (static_cast<SI32>(m_clListed.size()) >= kListed) break;
        sListBoxItem row;
        Decimal(table[position].siAmount, text, sizeof text);
        row.SetText(0, text);
        Decimal(table[position].siPrice, text, sizeof text);
        row.SetText(1, text);
        row.siData[0] = position;
        // A position is noted only after its row is in, so m_clListed[n] belongs to row n even
        // when the list takes no more.
        if (m_pOffers->AddItem(&row) < 0) break;
        m_clListed.push_back(position);
    }
    m_pOffers->ClearSelection();
    m_pOffers->Refresh();
    // A rebuilt row may stand for another offer, so the earlier choice is dropped and BuyOffer
    // does nothing until a new one is made.
    m_siSelected = -1;
    // 5.
    ShowPerson();
}

void CNAqTradeWindowDlg::TypedChanged(SI32 controlId) {
    CEditBox* box = controlId == ID_SELL_AMOUNT ? m_pSellAmount.get() : m_pSellPrice.get();
    const char* typed = box->GetText();
    const SI64 value = ReadNumber(typed);
    (controlId == ID_SELL_AMOUNT ? m_siAmount : m_siPrice) = value;
    if (value <= 0 || !typed || !typed[0]) return;
    char total[64] = {};
    // Only the box just typed in is read again; the other factor is the member's last value. An
    // amount of 200 at price 35 shows 7,000.
    CommaText(MulDiv(m_siAmount, m_siPrice, 1), total, sizeof total);
    if (CStaticText* shown = GetStatic(ID_TOTAL)) shown->SetText(total, TEXTFORMAT_KEEP);
}

void CNAqTradeWindowDlg::AskSell() {
    const cltPersonInfo* person = npcdialogs::Person();
    if (!person) return;
    const SI64 amount = ReadNumber(m_pSellAmount->GetText());
    const SI64 price = ReadNumber(m_pSellPrice->GetText());
    // The answer to the question arrives in RetMsgBox, which sends these members.
    m_siAmount = amount;
    m_siPrice = price;
    // Too little world money ends the sale silently; the two checks after it show a notice.
    if (person->clWorldMoney.siWorldMoney < amount) return;
    // The fee is a hundredth of the total: 200 at price 35 makes 7,000 and a fee of 70.
    const SI64 fee = MulDiv(amount, price, 100);
    if (person->clIP.siMoney < fee) return Notice(6198, 6199);
    if (person->clBankAccount.siSecond == 0) return Notice(6175, 6357);
    char text[kTokenTextSize] = {};
    CopyStringN(text, GetTxtFromMgr(6197), sizeof text);
    char feeText[64] = {};
    CommaText(fee, feeText, sizeof feeText);
    ReplaceAllTokens(text, "#fee#", feeText);
    npcdialogs::AskYesNo(this, GetTxtFromMgr(6196), text, MSG_SELL);
}

void CNAqTradeWindowDlg::BuyOffer() {
    const SI64 amount = ReadNumber(m_pBuyAmount->GetText());
    if (amount <= 0 || m_siSelected < 0) return;
    sWorldMoneyTradeMsg body{};
    body.siPosition = m_siSelected;
    body.siAmount = amount;
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_WORLDMONEY_TRADE>(body);
    // With the choice cleared, a second click sends nothing until a row is chosen again.
    m_siSelected = -1;
    m_pOffers->ClearSelection();
}

void CNAqTradeWindowDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8*, SI16) {
    if (!ok || msgNumber != MSG_SELL) return;
    const sWorldMoneySellMsg body{m_siAmount, m_siPrice};
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_WORLDMONEY_SELL>(body);
}

void CNAqTradeWindowDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == 0) {
        DeleteDialog();
        return;
    }
    switch (controlId) {
        case ID_SELL_AMOUNT:
        case ID_SELL_PRICE:
            if (event == EVENT_EDITBOX_CHANGE) TypedChanged(controlId);
            return;
        case ID_OFFERS:
            if (event == EVENT_LISTBOX_SELECTION) {
                SI16 row = -1, column = -1;
                m_pOffers->GetSelectedIndex(&row, &column);
                // The row leads to its table position: in a list of positions 7, 9 and 4, row 2
                // gives 4. A row outside the list gives -1, which blocks buying.
                m_siSelected = row >= 0 && row < static_cast<SI16>(m_clListed.size()) ? m_clListed[row] : -1;
            }
            return;
        default: break;
    }
    // Id 353 belongs to both the last text and the cancel button, so a command needs the click
    // event as well.
    if (event != EVENT_BUTTON_CLICKED) return;
    const cltPersonInfo* person = npcdialogs::Person();
    switch (controlId) {
        case ID_SELL: AskSell(); break;
        case ID_BUY: BuyOffer(); break;
        case ID_CANCEL:
            // Nothing is sent unless both values of the player's own offer are above 0.
            if (person && person->clWorldMoney.siTradeValue1 > 0 && person->clWorldMoney.siTradeValue2 > 0)
                if (ClientLogic()) DialogHost().SendEmptyRequest<GAMEMSG_REQUEST_WORLDMONEY_CANCELSELL>();
            break;
        // Asks the server for the list again; the rows stay as they are until Refresh runs.
        case ID_REFRESH: if (ClientLogic()) DialogHost().SendEmptyRequest<GAMEMSG_REQUEST_WORLDMONEY_LIST>(); break;
        case ID_CLOSE: DeleteDialog(); break;
        default: break;
    }
}
