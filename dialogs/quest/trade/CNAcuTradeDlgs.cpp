/*
 * Runs a tabbed trade window in which the player lists acu for sale, buys from offers, withdraws
 * saved acu and issues or extends a passport. The window builds four child pages, hides them all
 * and shows the one whose tab is selected. Amounts shown come from the person record, the client's
 * offer table or the withdraw data handed in, and a refresh redraws all pages from them. Clicks
 * reach each page's OnEvent, which checks the input and sends a request or first pushes a
 * confirmation box. The window owns those boxes, so answers come to its RetMsgBox and are passed
 * to the page by message number.
 */
#include "dialogs/quest/trade/CNAcuTradeDlgs.h"

#include <cstdint>
#include <cstring>
#include <new>
#include <string>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "client/TradeDialogRoutines.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/QuestHost.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharClient.h"
#include "common/items/cltItemManager.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltWorldMoneyMarket.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "platform/CodePage.h"

using questdialogs::sControlRow;

namespace {

constexpr char kFolder[] = "NInterface/Data/NAcuTradeDlg/";
constexpr UI32 kCurrentTab = InterfaceRGB(50, 60, 85);
constexpr UI32 kOtherTab = InterfaceRGB(140, 150, 180);
constexpr SI16 kBold = 700, kNormal = 400;
constexpr SI32 kMoneyUnit = 611;
constexpr UI32 kLeftText = 36;
// IsValidName looks at no more than this many UTF-16 units of a name.
constexpr size_t kWideNameLimit = 32;

std::string LayoutFile(const char* name) { return std::string(kFolder) + name; }

cltPersonInfo* Person() { return questdialogs::Person(ClientLogic()); }

// Both arguments are text ids, but only the body is looked up here; the title goes on as an id.
// Without client logic nothing is shown.
void Notice(SI32 title, SI32 text) {
    if (ClientLogic()) DialogHost().ShowNotifyText(title, GetTxtFromMgr(text));
}

std::string Commas(SI64 value, const char* suffix = nullptr) {
    char text[64] = {};
    FormatNumberWithCommas(value, text, sizeof text, suffix);
    return text;
}

// The control's real type picks the call, so callers need not know whether a layout entry is an
// edit box or a label. A null control, or one of another type, is left alone, which lets callers
// pass a failed lookup straight in.
void SetText(CControllerObj* control, const char* text) {
    if (auto* edit = dynamic_cast<CEditBox*>(control)) edit->SetText(text);
    else if (auto* label = dynamic_cast<CStaticText*>(control)) label->SetText(text, TEXTFORMAT_KEEP);
}

// The passport is the person record's cross-server order record: its name, issue and expiry days.
cltTradeServerOrderInfo Passport(const cltPersonInfo& person) {
    cltTradeServerOrderInfo passport{};
    // The record holds these bytes under another type, so they are copied rather than cast. The
    // assertion stops the build if the two sizes ever differ, since the copy would then read too
    // far or leave part of the passport unset.
    static_assert(sizeof passport == sizeof person.clWorldMarketOrder);
    std::memcpy(&passport, &person.clWorldMarketOrder, sizeof passport);
    return passport;
}

std::string DayText(SI32 days) {
    char text[128] = {};
    MakeDayCountText(days, text, sizeof text);
    return text;
}

}  // namespace

// ---- what the pages share ----

cltAcuTradePage::~cltAcuTradePage() { m_clControls.Clear(); }

// The dialog is created first and its controls are then built on it from the same factory, so a
// page may look up controls only after this returns. Each row gives a control's kind, its layout
// entry name and its id.
void cltAcuTradePage::BuildPage(CDialogController* parent, SI16 id, const char* layout, const char* entry,
                                const std::vector<sControlRow>& rows) {
    CInterfaceFactory factory;
    const std::string file = LayoutFile(layout);
    // The callback captures nothing and finds the page through the dialog passed to it. The
    // virtual OnEvent then reaches the right page, and a dialog of another type is ignored.
    auto callback = [](CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
        if (auto* page = dynamic_cast<cltAcuTradePage*>(dialog)) page->OnEvent(event, controlId);
    };
    questdialogs::CreateChildFromLayout(this, factory, file.c_str(), id, entry, callback, parent, 0, 90, 400, 300);
    m_clControls.Build(this, factory, rows);
}

// Commas are dropped before parsing, so "1,250" gives 1250. A missing box, missing text or text
// with no leading number gives 0, which the callers treat as nothing typed. A number too large for
// 64 bits comes back as the largest value, because strtoll clamps it.
SI64 cltAcuTradePage::Typed(SI16 id) const {
    CEditBox* box = Control<CEditBox>(id);
    const char* text = box ? box->GetText() : nullptr;
    if (!text) return 0;
    std::string digits;
    for (const char* p = text; *p; ++p)
        if (*p != ',') digits += *p;
    char* end = nullptr;
    const long long value = std::strtoll(digits.c_str(), &end, 10);
    return end == digits.c_str() ? 0 : static_cast<SI64>(value);
}

void cltAcuTradePage::FocusOn(SI16 id) {
    if (CControllerObj* control = Control<CControllerObj>(id)) SetFocusController(control);
}

// ---- the sell page ----

void CNAcuTradeSellDlg::Build(CDialogController* parent) {
    // The table is static, so it is filled on the first call and shared by later ones.
    static const std::vector<sControlRow> rows{
        {"outline", "outline_NONAME1", 514},          {"outline", "outline_NONAME2", 515},
        {"statictext", "statictext_NONAME1", 516},    {"statictext", "statictext_NONAME2", 517},
        {"statictext", "statictext_NONAME3", 518},    {"statictext", "statictext_NONAME4", 519},
        {"statictext", "statictext_NONAME5", 520},    {"editbox", "editbox_listedacu", ID_LISTED},
        {"editbox", "editbox_price", ID_PRICE},       {"editbox", "editbox_acu", ID_ACU},
        {"editbox", "editbox_unit", ID_UNIT},         {"editbox", "editbox_total", ID_TOTAL},
        {"button", "button_cancel", ID_CANCEL},       {"button", "button_sell", ID_SELL},
    };
    BuildPage(parent, kPageId, "DLG_NAcuTrade_Sell.ddf", "dialog_acutrade_sell", rows);
    // Only these two boxes are opened for typing here. Digits only keeps signs and letters out of
    // what Typed later parses.
    for (SI16 id : {ID_ACU, ID_UNIT})
        if (CEditBox* box = Control<CEditBox>(id)) {
            box->SetReadOnly(false);
            box->SetDigitsOnly(true);
        }
}

// Shows the listing held in the person record. The boxes the player types into are not touched, so
// a refresh does not wipe a half-entered sale.
void CNAcuTradeSellDlg::Refresh() {
    const cltPersonInfo* person = Person();
    if (!person) return;
    SetText(Control<CControllerObj>(ID_LISTED), Commas(person->clWorldMoney.siTradeValue1).c_str());
    SetText(Control<CControllerObj>(ID_PRICE), Commas(person->clWorldMoney.siTradeValue2).c_str());
}

// Runs on each change of either typed box. An amount of 300 at a unit of 2,000 shows 600,000; an
// empty box counts as 0 and makes the total 0.
void CNAcuTradeSellDlg::UpdateTotal() {
    // each typed value as 32 bits, the product in 64
    const SI64 total = static_cast<SI64>(static_cast<SI32>(Typed(ID_ACU))) * static_cast<SI32>(Typed(ID_UNIT));
    SetText(Control<CControllerObj>(ID_TOTAL), Commas(total).c_str());
}

void CNAcuTradeSellDlg::CancelSell() {
    const cltPersonInfo* person = Person();
    // Amount and price must both be above zero for there to be a listing to cancel. The request
    // carries no body.
    if (person && person->clWorldMoney.siTradeValue1 > 0 && person->clWorldMoney.siTradeValue2 > 0)
        DialogHost().SendBytes(GAMEMSG_REQUEST_WORLDMONEY_CANCELSELL, nullptr, 0);
}

// The checks run in order and the first that fails ends the sale: a missing number moves the focus
// to its box, while a shortage shows a notice. Nothing is sent from here; the request leaves from
// RetMsgBox once the player confirms.
void CNAcuTradeSellDlg::Sell() {
    cltCommonLogic* client = ClientLogic();
    const cltPersonInfo* person = Person();
    if (!client || !person) return;
    const SI64 amount = Typed(ID_ACU);
    if (amount <= 0) return FocusOn(ID_ACU);
    if (amount > person->clWorldMoney.siWorldMoney) return Notice(6261, 6262);
    const SI64 unit = Typed(ID_UNIT);
    if (unit <= 0) return FocusOn(ID_UNIT);
    // a typed price too large for the product asks for more money than anyone holds
    const SI64 fee = unit > INT64_MAX / amount ? INT64_MAX : amount * unit / 100;
    // The fee is a hundredth of the product, rounded down: 200 at 1,500 gives 300,000 and a fee of
    // 3,000, while 10 at 9 gives 0. The limit is tested by division before multiplying, because a
    // signed overflow is undefined; amount is already known to be above zero, so the division is
    // valid.
    if (person->clIP.siMoney < fee) return Notice(6198, 6199);
    if (person->clBankAccount.siSecond == 0) return Notice(6357, 6175);
    char text[kTokenTextSize] = {};
    // The tokens are replaced in place, so the text is copied to a local buffer first and the text
    // manager's own string stays unchanged.
    CopyStringN(text, GetTxtFromMgr(6197), sizeof text);
    ReplaceAllTokens(text, "#fee#", Commas(fee).c_str());
    const sWorldMoneySellMsg data{amount, unit};
    sMsgBox box{};
    // the window owns the box and hands the answer back here
    box.Set(GetParent() ? GetParent() : this, GetTxtFromMgr(6196), text, 1, MSG_SELL);
    // The checked amount and unit travel with the box, so the answer sends what the player
    // confirmed even if the edit boxes have changed since.
    DialogHost().PushMsgBox(&box, reinterpret_cast<const UI8*>(&data), sizeof data);
}

void CNAcuTradeSellDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    // A refusal, another message number or data shorter than the sale body sends nothing. Longer
    // data is accepted and only its leading bytes are read.
    if (!ok || msgNumber != MSG_SELL || !data || dataLength < static_cast<SI16>(sizeof(sWorldMoneySellMsg))) return;
    sWorldMoneySellMsg body{};
    // Copied out because a byte pointer carries no promise of the alignment that the 64-bit fields
    // need.
    std::memcpy(&body, data, sizeof body);
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_WORLDMONEY_SELL>(body);
}

void CNAcuTradeSellDlg::OnEvent(SI32 event, SI32 controlId) {
    if ((controlId == ID_ACU || controlId == ID_UNIT) && event == EVENT_EDITBOX_CHANGE) return UpdateTotal();
    if (event != EVENT_BUTTON_CLICKED) return;
    if (controlId == ID_CANCEL) CancelSell();
    else if (controlId == ID_SELL) Sell();
}

// ---- the buy page ----

void CNAcuTradeBuyDlg::Build(CDialogController* parent) {
    static const std::vector<sControlRow> rows{
        {"listbox", "listbox_aculist", ID_LIST},
        {"editbox", "editbox_buyacu", ID_AMOUNT},
        {"statictext", "statictext_NONAME1", 530},
        {"button", "button_buy", ID_BUY},
    };
    BuildPage(parent, kPageId, "DLG_NAcuTrade_Buy.ddf", "dialog_acutrade_buy", rows);
    if (CListBox* list = Control<CListBox>(ID_LIST)) {
        // The second column takes what the first leaves, so an odd width loses no pixel: 301
        // splits into 150 and 151.
        const SI16 half = static_cast<SI16>(list->m_siWidth / 2);
        list->SetColumn(0, half, GetTxtFromMgr(6149));
        list->SetColumn(1, static_cast<SI16>(list->m_siWidth - half), GetTxtFromMgr(6148));
    }
    if (CEditBox* box = Control<CEditBox>(ID_AMOUNT)) {
        box->SetReadOnly(false);
        box->SetDigitsOnly(true);
    }
}

// An insertion sort that moves the order indexes in step with the records. Amounts 50, 20, 50 in
// table slots 0, 1, 2 become rows 20, 50, 50 with indexes 1, 0, 2. Without a client or a table the
// result is 0 and both arrays stay cleared.
SI32 CNAcuTradeBuyDlg::SortOrders(std::array<sWorldMoneyOffer, kWorldMoneyOfferCount>& sorted) {
    // Clearing matters to ShowOrders, which takes the first empty record as the end of the list.
    sorted = {};
    m_siOrderIndex = {};
    cltCommonLogic* client = ClientLogic();
    const sWorldMoneyOffer* table = client ? QuestHost().GetWorldMoneyOffers() : nullptr;
    if (!table) return 0;
    SI32 count = 0;
    for (SI32 i = 0; i < kWorldMoneyOfferCount; ++i) {
        const sWorldMoneyOffer& order = table[i];
        // A slot is empty only when all four fields are zero or below; one positive field is
        // enough to keep it.
        if (order.siAmount <= 0 && order.siPrice <= 0 && order.siPersonID <= 0 && order.siReserved <= 0) continue;
        // past every record whose amount is not greater; greater ones move up one place
        SI32 at = count;
        // The strict comparison stops at an equal amount, which keeps equal offers in table order.
        while (at > 0 && sorted[at - 1].siAmount > order.siAmount) {
            sorted[at] = sorted[at - 1];
            m_siOrderIndex[at] = m_siOrderIndex[at - 1];
            --at;
        }
        sorted[at] = order;
        // The slot in the client's table is kept because Buy must name the offer by that slot, not
        // by its sorted row.
        m_siOrderIndex[at] = i;
        ++count;
    }
    return count;
}

// Rows are added without gaps, so list row n is sorted record n and also entry n of the order
// index. Skipping or reordering a row here would make Buy name a different offer.
void CNAcuTradeBuyDlg::ShowOrders(const std::array<sWorldMoneyOffer, kWorldMoneyOfferCount>& sorted) {
    CListBox* list = Control<CListBox>(ID_LIST);
    if (!list) return;
    list->Clear();
    for (const sWorldMoneyOffer& order : sorted) {
        if (order.siAmount <= 0 && order.siPrice <= 0 && order.siPersonID <= 0 && order.siReserved <= 0) break;
        sListBoxItem row;
        row.SetText(0, Commas(order.siAmount).c_str());
        row.SetText(1, Commas(order.siPrice).c_str());
        // A negative result means the row was not added, so filling stops there.
        if (list->AddItem(&row) < 0) break;
    }
    list->m_uiTextFormat = kLeftText;
    list->Refresh();
}

// Sorting and showing go together: the sort rewrites the order index, and a list left from an
// earlier sort would no longer match it.
void CNAcuTradeBuyDlg::Refresh() {
    std::array<sWorldMoneyOffer, kWorldMoneyOfferCount> sorted;
    SortOrders(sorted);
    ShowOrders(sorted);
}

// Turns the selected row into a table slot. In the example at SortOrders, choosing the first row,
// amount 20, sends position 1. No selection leaves row at -1 and gives a notice.
void CNAcuTradeBuyDlg::Buy() {
    CListBox* list = Control<CListBox>(ID_LIST);
    SI16 row = -1, column = -1;
    if (list) list->GetSelectedIndex(&row, &column);
    if (row < 0 || row >= kWorldMoneyOfferCount) return Notice(1898, 1868);
    const SI32 index = m_siOrderIndex[row];
    if (index < 0 || index >= kWorldMoneyOfferCount) return;
    const SI64 amount = Typed(ID_AMOUNT);
    if (amount <= 0) return FocusOn(ID_AMOUNT);
    sWorldMoneyTradeMsg body{};
    body.siPosition = index;
    body.siAmount = amount;
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_WORLDMONEY_TRADE>(body);
}

void CNAcuTradeBuyDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == ID_BUY && event == EVENT_BUTTON_CLICKED) Buy();
}

// ---- the withdraw page ----

void CNAcuTradeWithdrawDlg::Build(CDialogController* parent) {
    static const std::vector<sControlRow> rows{
        {"statictext", "statictext_NONAME1", 550},   {"statictext", "statictext_NONAME2", 551},
        {"statictext", "statictext_NONAME3", 552},   {"editbox", "editbox_saveacu", ID_SAVED},
        {"editbox", "editbox_withdrawacu", ID_AMOUNT}, {"button", "button_withdraw", ID_WITHDRAW},
        {"listbox", "listbox_tradeaculist", ID_LIST}, {"outline", "outline_NONAME1", 557},
    };
    BuildPage(parent, kPageId, "DLG_NAcuTrade_Withdraw.ddf", "dialog_acutrade_withdraw", rows);
    if (CListBox* list = Control<CListBox>(ID_LIST)) {
        list->SetColumn(0, 120, GetTxtFromMgr(1564));
        // The outer columns are fixed at 120 and 50, and the middle one takes the rest: a list 400
        // wide gives it 230.
        list->SetColumn(1, static_cast<SI16>(list->m_siWidth - 170), GetTxtFromMgr(8120));
        list->SetColumn(2, 50, GetTxtFromMgr(6147));
    }
    if (CEditBox* box = Control<CEditBox>(ID_AMOUNT)) {
        box->SetReadOnly(false);
        box->SetDigitsOnly(true);
    }
    // Until SetWithdrawInfo brings a figure, the saved amount is 0 and Withdraw sends nothing.
    DialogHost().SendBytes(GAMEMSG_REQUEST_ACUTRADE_SAVEDACU, nullptr, 0);
}

// Stores the data without redrawing, so the caller must refresh the page afterwards. Null records
// keep the earlier ones; otherwise the pointer must cover the whole record array, as its full size
// is copied.
void CNAcuTradeWithdrawDlg::SetWithdrawInfo(SI64 saved, const UI8* records) {
    m_siSaved = saved;
    if (records) std::memcpy(m_clRecords.data(), records, sizeof m_clRecords);
}

void CNAcuTradeWithdrawDlg::Refresh() {
    SetText(Control<CControllerObj>(ID_SAVED), std::to_string(m_siSaved).c_str());
    CListBox* list = Control<CListBox>(ID_LIST);
    if (!list) return;
    list->Clear();
    cltCommonLogic* client = ClientLogic();
    const cltItemManager* items = client ? MainManager<cltItemManager>(client) : nullptr;
    for (const sAcuTradeRecord& record : m_clRecords) {
        // Empty records are skipped rather than ending the loop, so used ones may follow a gap.
        if (record.IsEmpty()) continue;
        char date[128] = {};
        // The year is stored as an offset from 2000, so 24 shows as 2024. If formatting fails, the
        // date is blanked and the row still appears.
        if (!FormatDataText(date, sizeof date, GetTxtFromMgr(1644),
                            {record.uiYear + 2000, SI32(record.uiMonth), SI32(record.uiDay)}))
            date[0] = '\0';
        // A record without an item, or one whose name is not found, gets an empty middle column.
        const char* name = items && record.siItemUnique > 0 ? items->GetName(record.siItemUnique) : nullptr;
        sListBoxItem row;
        row.SetText(0, date);
        row.SetText(1, name ? name : "");
        row.SetText(2, Commas(record.siAcu).c_str());
        if (list->AddItem(&row) < 0) break;
    }
    list->Refresh();
}

void CNAcuTradeWithdrawDlg::Withdraw() {
    const SI64 amount = Typed(ID_AMOUNT);
    // The amount must lie between 1 and the saved figure; anything else is dropped without a
    // notice. The saved figure is not lowered here and changes only through SetWithdrawInfo.
    if (m_siSaved <= 0 || amount <= 0 || amount > m_siSaved) return;
    const sAcuWithdrawMsg body{amount};
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_ACUTRADE_WITHDRAW>(body);
}

void CNAcuTradeWithdrawDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == ID_WITHDRAW && event == EVENT_BUTTON_CLICKED) Withdraw();
}

// ---- the passport page ----

void CNAcuTradePassportDlg::Build(CDialogController* parent) {
    static const std::vector<sControlRow> rows{
        {"statictext", "statictext_NONAME1", 532},      {"statictext", "statictext_NONAME2", 533},
        {"statictext", "statictext_NONAME3", 534},      {"statictext", "statictext_NONAME4", 535},
        {"statictext", "statictext_NONAME5", 536},      {"statictext", "statictext_NONAME6", 537},
        {"statictext", "statictext_portrait", ID_PORTRAIT}, {"statictext", "statictext_servername", ID_SERVER},
        {"statictext", "statictext_day", ID_DAY},       {"statictext", "statictext_period", ID_PERIOD},
        {"statictext", "statictext_issueacu", ID_ISSUE_ACU}, {"statictext", "statictext_extendacu", ID_EXTEND_ACU},
        {"button", "button_extend", ID_EXTEND},         {"button", "button_issue", ID_ISSUE},
        {"editbox", "editbox_name", ID_NAME},           {"editbox", "editbox_notice1", ID_NOTICE1},
        {"editbox", "editbox_notice2", ID_NOTICE2},     {"outline", "outline_NONAME1", 549},
    };
    BuildPage(parent, kPageId, "DLG_NAcuTrade_Passport.ddf", "dialog_acutrade_passport", rows);
    // Comes after BuildPage because it fills controls that exist only from then on.
    Init();
}

void CNAcuTradePassportDlg::Init() {
    const cltCharClient* me = questdialogs::Me(ClientLogic());
    if (CControllerObj* portrait = Control<CControllerObj>(ID_PORTRAIT); portrait && me)
        portrait->m_siImageFrame = static_cast<SI16>(me->GetKind() - 1);
    // The prices shown come from the same constants that Issue and Extend test, so text and check
    // cannot drift apart.
    SetText(Control<CControllerObj>(ID_ISSUE_ACU), std::to_string(kIssueAcu).c_str());
    SetText(Control<CControllerObj>(ID_EXTEND_ACU), std::to_string(kExtendAcu).c_str());
    if (CEditBox* name = Control<CEditBox>(ID_NAME)) {
        name->SetReadOnly(false);
        name->Clear();
        // One byte beyond the name length is for the terminating zero.
        name->SetBufferSize(kNameBytes + 1);
    }
    SetText(Control<CControllerObj>(ID_NOTICE1), GetTxtFromMgr(8822));
    SetText(Control<CControllerObj>(ID_NOTICE2), GetTxtFromMgr(8823));
    // The name has just been cleared, so the button starts disabled; OnNameChanged enables it once
    // the text is valid.
    if (CButton* issue = Control<CButton>(ID_ISSUE)) issue->Enable(false);
}

// The text is converted to UTF-16 first, so a multibyte character is judged as a whole and not by
// its single bytes, some of which could pass as letters. "A1b" passes; "A b" fails on the space.
// Null, empty text and a conversion that yields nothing are refused.
bool CNAcuTradePassportDlg::IsValidName(const char* name) {
    if (!name || !name[0]) return false;
    std::u16string wide = platform::AnsiToUtf16(name);
    if (wide.size() > kWideNameLimit) wide.resize(kWideNameLimit);
    if (wide.empty()) return false;
    for (char16_t c : wide)
        if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))) return false;
    return true;
}

void CNAcuTradePassportDlg::OnNameChanged() {
    CEditBox* name = Control<CEditBox>(ID_NAME);
    if (CButton* issue = Control<CButton>(ID_ISSUE)) issue->Enable(name && IsValidName(name->GetText()));
}

// Refuses in order: a passport already valid, less acu held than the issue price, then a bad name.
// The name is tested again here although the button follows it, so the request does not depend on
// the button's state.
void CNAcuTradePassportDlg::Issue() {
    cltCharClient* me = questdialogs::Me(ClientLogic());
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    if (!person) return;
    if (Passport(*person).IsValid()) return Notice(5614, 8839);
    if (person->clWorldMoney.siWorldMoney < kIssueAcu) return Notice(6261, 6262);
    CEditBox* box = Control<CEditBox>(ID_NAME);
    const char* name = box ? box->GetText() : nullptr;
    // IsValidName also refuses null, so the copy below has real text to read.
    if (!IsValidName(name)) {
        FocusOn(ID_NAME);
        return Notice(836, 8822);
    }
    sAcuPassportIssueMsg body{};
    // The body starts zeroed and the copy stops one byte short of the field, so the name is
    // terminated even when it is cut.
    std::strncpy(body.szName, name, sizeof body.szName - 1);
    cltMsg msg = RequestMsg<GAMEMSG_REQUEST_ACUTRADE_ISSUEPASSPORT>(body);
    me->SendNetMsg(msg);
}

// The reverse of Issue: a passport must already be valid. The price is checked before asking, and
// the request waits for the confirmation.
void CNAcuTradePassportDlg::Extend() {
    cltCommonLogic* client = ClientLogic();
    const cltPersonInfo* person = Person();
    if (!client || !person) return;
    if (!Passport(*person).IsValid()) return Notice(8838, 8840);
    if (person->clWorldMoney.siWorldMoney < kExtendAcu) return Notice(6261, 6262);
    sMsgBox box{};
    box.Set(GetParent() ? GetParent() : this, GetTxtFromMgr(8821), GetTxtFromMgr(8835), 1, MSG_EXTEND);
    // The request has no body, so the box carries no data and the message number alone tells
    // RetMsgBox what was confirmed.
    DialogHost().PushMsgBox(&box, nullptr, 0);
}

void CNAcuTradePassportDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8*, SI16) {
    if (ok && msgNumber == MSG_EXTEND) DialogHost().SendBytes(GAMEMSG_REQUEST_ACUTRADE_EXTENDPASSPORT, nullptr, 0);
}

void CNAcuTradePassportDlg::Refresh() {
    cltCommonLogic* client = ClientLogic();
    const cltPersonInfo* person = Person();
    if (!client || !person) return;
    const cltTradeServerOrderInfo passport = Passport(*person);
    // Without a valid passport the page is left as it is, so a refresh does not erase a name being
    // typed for a new one.
    if (!passport.IsValid()) return;
    // One byte longer than the field, so a name that fills the field completely still ends in a
    // zero.
    char name[sizeof passport.szName + 1] = {};
    std::memcpy(name, passport.szName, sizeof passport.szName);
    SetText(Control<CControllerObj>(ID_NAME), name);
    // Service areas other than these two look the server up with an empty nation code.
    const char* nation = client->IsWhereServiceArea(ConstServiceArea_English) ? "eng"
                         : client->IsWhereServiceArea(ConstServiceArea_Japan) ? "jpn"
                                                                               : "";
    char server[21] = {};
    cltCommonLogic::GetServerName(nation, client->siServerNumber, server);
    // Forces an end to the text, whatever the call wrote into the last byte.
    server[sizeof server - 1] = '\0';
    SetText(Control<CControllerObj>(ID_SERVER), server);
    // The order record's count and price fields hold day values in a passport: the count fills the
    // day label and the price the period label.
    SetText(Control<CControllerObj>(ID_DAY), DayText(passport.siCount).c_str());
    SetText(Control<CControllerObj>(ID_PERIOD), DayText(passport.siPrice).c_str());
}

void CNAcuTradePassportDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == ID_NAME && event == EVENT_EDITBOX_CHANGE) return OnNameChanged();
    if (event != EVENT_BUTTON_CLICKED) return;
    if (controlId == ID_ISSUE) Issue();
    else if (controlId == ID_EXTEND) Extend();
}

// ---- the window ----

CNAcuTradeParentDlg::CNAcuTradeParentDlg() = default;

CNAcuTradeParentDlg::~CNAcuTradeParentDlg() {
    // the pages leave the window before it goes
    m_pSell.reset();
    m_pBuy.reset();
    m_pWithdraw.reset();
    m_pPassport.reset();
    m_clControls.Clear();
}

// Gives null for a tab out of range and for a page that does not exist, as before Create; callers
// test for it.
cltAcuTradePage* CNAcuTradeParentDlg::Page(SI32 tab) const {
    switch (tab) {
        case TAB_SELL: return m_pSell.get();
        case TAB_BUY: return m_pBuy.get();
        case TAB_WITHDRAW: return m_pWithdraw.get();
        case TAB_PASSPORT: return m_pPassport.get();
        default: return nullptr;
    }
}

// The window and its controls come first because the pages are created as its children. Each page
// is then built and hidden, so that SelectTab leaves just one visible.
void CNAcuTradeParentDlg::Create() {
    if (questdialogs::ClosedByToggle(this, m_bBuilt)) return;
    static const std::vector<sControlRow> rows{
        {"statictext", "statictext_portrait", 499},   {"editbox", "editbox_notice", ID_NOTICE},
        {"outline", "outline_NONAME1", 501},          {"outline", "outline_NONAME2", 502},
        {"statictext", "statictext_NONAME2", 503},    {"statictext", "statictext_NONAME3", 504},
        {"statictext", "statictext_NONAME4", 505},    {"editbox", "editbox_exchangerate", ID_RATE},
        {"editbox", "editbox_haveacu", ID_HAVE},      {"button", "button_sell", ID_TAB_SELL},
        {"button", "button_buy", ID_TAB_BUY},         {"button", "button_withdraw", ID_TAB_WITHDRAW},
        {"button", "button_passport", ID_TAB_PASSPORT}, {"button", "button_refresh", ID_REFRESH},
        {"button", "button_close", ID_CLOSE},
    };
    CInterfaceFactory factory;
    const std::string file = LayoutFile("DLG_NAcuTrade_Parent.ddf");
    questdialogs::CreateFromLayout(this, factory, file.c_str(), kIndex, "dialog_acutrade_parent",
                                   &questdialogs::ForwardEvent<CNAcuTradeParentDlg>, 200, 60, 420, 420);
    m_clControls.Build(this, factory, rows);
    if (CEditBox* notice = Control<CEditBox>(ID_NOTICE)) notice->SetText(GetTxtFromMgr(6146));

    m_pSell.reset(new (std::nothrow) CNAcuTradeSellDlg());
    m_pBuy.reset(new (std::nothrow) CNAcuTradeBuyDlg());
    m_pWithdraw.reset(new (std::nothrow) CNAcuTradeWithdrawDlg());
    m_pPassport.reset(new (std::nothrow) CNAcuTradePassportDlg());
    // The allocations give null on failure instead of throwing. All four pages are tested before
    // any is built, so the window is deleted rather than run with a page missing.
    if (!m_pSell || !m_pBuy || !m_pWithdraw || !m_pPassport) {
        DeleteDialog();
        return;
    }
    m_pSell->Build(this);
    m_pSell->Show(false);
    m_pBuy->Build(this);
    m_pBuy->Show(false);
    m_pWithdraw->Build(this);
    m_pWithdraw->Show(false);
    m_pPassport->Build(this);
    m_pPassport->Show(false);
    SelectTab(TAB_SELL);
    // No rate is known yet, and 0 leaves the rate box alone while the acu held and the pages are
    // filled from the data at hand.
    Refresh(0);
    DialogHost().SendBytes(GAMEMSG_REQUEST_WORLDMONEY_LIST, nullptr, 0);
}

void CNAcuTradeParentDlg::SelectTab(SI32 tab) {
    if (tab < TAB_SELL || tab > TAB_PASSPORT) return;
    m_siTab = tab;
    for (SI32 i = TAB_SELL; i <= TAB_PASSPORT; ++i) {
        // The tab buttons' ids run in the same order as the tabs, so tab 2 gives 510, the withdraw
        // button. Renumbering either set would break this and the reverse step in OnEvent.
        if (CButton* button = Control<CButton>(static_cast<SI16>(ID_TAB_SELL + i))) {
            button->m_uiTextColor = i == tab ? kCurrentTab : kOtherTab;
            button->m_siFontWeight = i == tab ? kBold : kNormal;
            button->Refresh();
        }
        if (cltAcuTradePage* page = Page(i)) page->Show(i == tab);
    }
}

// The acu held is redrawn even when the rate is zero or below, so a call without a rate still
// updates the balance.
void CNAcuTradeParentDlg::SetExchangeRate(SI64 rate) {
    if (rate > 0)
        if (CEditBox* shown = Control<CEditBox>(ID_RATE)) shown->SetText(Commas(rate, GetTxtFromMgr(kMoneyUnit)).c_str());
    const cltPersonInfo* person = Person();
    if (CEditBox* have = Control<CEditBox>(ID_HAVE); have && person)
        have->SetText(Commas(person->clWorldMoney.siWorldMoney).c_str());
}

// Hidden pages are refreshed too, which is why SelectTab can show a page without refreshing it.
void CNAcuTradeParentDlg::Refresh(SI64 rate) {
    SetExchangeRate(rate);
    for (SI32 i = TAB_SELL; i <= TAB_PASSPORT; ++i)
        if (cltAcuTradePage* page = Page(i)) page->Refresh();
}

void CNAcuTradeParentDlg::SetWithdrawInfo(SI64 saved, const UI8* records) {
    // Data that arrives while there is no withdraw page is dropped.
    if (!m_pWithdraw) return;
    m_pWithdraw->SetWithdrawInfo(saved, records);
    m_pWithdraw->Refresh();
}

// Only sends the requests; nothing on screen changes until new data is handed to the window.
void CNAcuTradeParentDlg::RequestRefresh() {
    DialogHost().SendBytes(GAMEMSG_REQUEST_WORLDMONEY_LIST, nullptr, 0);
    if (m_pWithdraw) DialogHost().SendBytes(GAMEMSG_REQUEST_ACUTRADE_SAVEDACU, nullptr, 0);
}

// Both pages put their boxes under this window, so their message numbers must differ: 0 and 1 are
// the only way to tell whose answer it is. Refusals are passed on as well, and the page ignores
// them.
void CNAcuTradeParentDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    if (msgNumber == CNAcuTradeSellDlg::MSG_SELL && m_pSell) m_pSell->RetMsgBox(ok, msgNumber, data, dataLength);
    else if (msgNumber == CNAcuTradePassportDlg::MSG_EXTEND && m_pPassport)
        m_pPassport->RetMsgBox(ok, msgNumber, data, dataLength);
}

void CNAcuTradeParentDlg::OnEvent(SI32 event, SI32 controlId) {
    if (event != EVENT_BUTTON_CLICKED) return;
    // The id's distance from the first tab button is the tab, so 509 selects tab 1, the buy page.
    if (controlId >= ID_TAB_SELL && controlId <= ID_TAB_PASSPORT) return SelectTab(controlId - ID_TAB_SELL);
    if (controlId == ID_REFRESH) return RequestRefresh();
    // Control id 0 closes the window just as the close button does. Deletion is the last step, so
    // no member is used after it.
    if (controlId == 0 || controlId == ID_CLOSE) DeleteDialog();
}
